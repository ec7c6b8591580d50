#include "framework/storage/D060Use.h"
#include "framework/storage/D060Cnst.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace {

struct TD060Test : ::testing::Test {
  TTempFolder Tmp;
  std::string Name = Tmp / "Main.LXB";
  TD060Use Use;
  TScriptedPrompt User;

  void SetUp() override { Use.FileNameSet(Name); }
  void Fill(const TItems &items) {
    Use.MainRecord->ItemsClear();
    for (auto &[n, v] : items)
      Use.MainRecord->ItemAdd(n, v);
  }
  int MainCount() {
    TLxBase base;
    base.FileNameSet(Name);
    EXPECT_TRUE(base.BaseOpen());
    int count = 0;
    for (bool more = base.RecordGo(1); more && base.RecordFind("К", "Основные");)
      ++count;
    EXPECT_TRUE(base.BaseClose());
    return count;
  }
};

TEST_F(TD060Test, SaveAppendsOnceAndRewritesAfterwards) {
  EXPECT_FALSE(Use.MainLoad()); // creates the file with its dictionary
  EXPECT_EQ(RecordText(*Use.MainRecord), "");
  Fill({{"П1_010", "5"}, {"Д_Год", "2017"}, {"П1_010", "7"}, {"~ПЕРЕРАСЧЕТ!", "1"}});
  ASSERT_TRUE(Use.MainSave());
  EXPECT_EQ(RecordsDump(Name), std::vector<std::string>{"П1_010=5 П1_010=7 Д_Год=2017 "
                                                        "~ПЕРЕРАСЧЕТ!=1 К=Основные"});
  Fill({{"К", "Основные"}, {"Ф_ИНН", "7701234567"}});
  ASSERT_TRUE(Use.MainSave());
  EXPECT_EQ(RecordsDump(Name), std::vector<std::string>{"К=Основные Ф_ИНН=7701234567"});
  EXPECT_EQ(MainCount(), 1);

  Fill({{"X", "stale"}});
  ASSERT_TRUE(Use.MainLoad());
  EXPECT_EQ(RecordText(*Use.MainRecord), "К=Основные Ф_ИНН=7701234567");

  TLxBase base;
  base.FileNameSet(Name);
  ASSERT_TRUE(base.BaseOpen() && base.RecordGo(1) && base.View());
  EXPECT_EQ(base.Items().size(), 7u);
  EXPECT_EQ(base.FieldGet("К", ""), "Код");
  EXPECT_EQ(base.FieldGet("Ф_*", ""), "Информация об отправителе");
  EXPECT_EQ(base.FieldGet("П3_*", ""), "Показатели Раздела 3");
  EXPECT_EQ(base.FieldGet("~ПЕРЕРАСЧЕТ!", ""), "Необходимость перерасчета");
  ASSERT_TRUE(base.BaseClose());
  EXPECT_EQ(User.Calls.size(), 0u);
}

// The main record is found but cannot be prepared for rewriting (its slot chain leads out of
// the file): the save fails and leaves no second main record.
TEST_F(TD060Test, RecordThatCannotBeEditedFailsTheSave) {
  EXPECT_FALSE(Use.MainLoad());
  auto pos = RecordsAppend(Name, {{{"К", "Основные"}, {"П2_Вид", std::string(300, 'x')}}});
  std::string bytes = FileBytes(Name);
  bytes.replace(size_t(48 + pos[0] + 12), 4, Int32Bytes(1 << 20)); // NextSlot of its first slot
  FileBytesWrite(Name, bytes);

  Fill({{"П1_010", "1"}});
  EXPECT_FALSE(Use.MainSave());
  EXPECT_EQ(MainCount(), 1);
}

// A new declaration has no main record yet; one that is there but cannot be read is told
// apart, so that the editor does not save defaults over it.
TEST_F(TD060Test, LoadStateTellsMissingFromUnreadable) {
  EXPECT_EQ(Use.MainLoadState(), TD060Use::TLoad::Missing);
  auto pos = RecordsAppend(Name, {{{"К", "Основные"}, {"Ф_ЮН", std::string(300, 'x')}}});
  Fill({{"X", "stale"}});
  EXPECT_EQ(Use.MainLoadState(), TD060Use::TLoad::Read);
  EXPECT_EQ(Use.MainRecord->FieldGet("Ф_ЮН", ""), std::string(300, 'x'));

  std::string bytes = FileBytes(Name);
  bytes.replace(size_t(48 + pos[0] + 12), 4, Int32Bytes(1 << 20)); // NextSlot of its first slot
  FileBytesWrite(Name, bytes);
  EXPECT_EQ(Use.MainLoadState(), TD060Use::TLoad::Failed);
}

// The declaration's record damaged wherever a slot boundary falls: cut there, or one of its
// slots overwritten or zeroed, with its key group first and with it last (as the save writes it, so
// a search reads the whole record before it knows). Every copy fails the load, never passing for a
// new declaration, and the save then adds no second record.
TEST_F(TD060Test, DamagedRecordFailsTheLoadWhereverTheKeyGroupLies) {
  const TItems values = {{"Ф_ЮН", std::string(150, 'x')}, {"П1_010", std::string(200, '5')}};
  for (const bool keyFirst : {true, false}) {
    SCOPED_TRACE(keyFirst ? "key first" : "key last");
    OsFileDelete(Name);
    EXPECT_EQ(Use.MainLoadState(), TD060Use::TLoad::Missing);
    TItems record = values;
    record.insert(keyFirst ? record.begin() : record.end(), {"К", "Основные"});
    RecordsAppend(Name, {record});
    ASSERT_EQ(Use.MainLoadState(), TD060Use::TLoad::Read);
    const std::string whole = FileBytes(Name);
    TLxBase base;
    base.FileNameSet(Name);
    ASSERT_TRUE(base.BaseOpen() && base.RecordGo(2));
    std::vector<int32_t> slots;
    for (bool more = true; more; more = base.SlotNext())
      slots.push_back(base.Pos);
    ASSERT_TRUE(base.BaseClose());
    ASSERT_GE(slots.size(), 3u);
    std::vector<std::pair<std::string, std::string>> copies;
    for (const int32_t slot : slots) {
      copies.push_back({"cut at " + std::to_string(slot), whole.substr(0, size_t(48 + slot))});
      std::string bytes = whole;
      for (size_t i = 0; i < size_t(base.RecordSize); ++i)
        bytes[size_t(48 + slot) + i] = char(i * 37 + 11);
      copies.push_back({"overwritten at " + std::to_string(slot), bytes});
      copies.push_back({"zeroed at " + std::to_string(slot),
                        whole.substr(0, size_t(48 + slot)) +
                            std::string(size_t(base.RecordSize), '\0') +
                            whole.substr(size_t(48 + slot + base.RecordSize))});
    }
    for (const auto &[what, bytes] : copies) {
      SCOPED_TRACE(what);
      FileBytesWrite(Name, bytes);
      EXPECT_EQ(Use.MainLoadState(), TD060Use::TLoad::Failed);
      EXPECT_FALSE(Use.MainLoad());
      EXPECT_TRUE(Use.ReadFailed());
      Fill({{"П1_010", "1"}});
      EXPECT_FALSE(Use.MainSave());
      EXPECT_EQ(FileBytes(Name).substr(48), bytes.substr(48));
    }
  }
  EXPECT_EQ(User.Calls.size(), 0u);
}

TEST_F(TD060Test, WithoutFileName) {
  TD060Use unnamed;
  unnamed.MainRecord->ItemAdd("A", "1");
  EXPECT_FALSE(unnamed.MainLoad());
  EXPECT_TRUE(unnamed.MainRecord->Items().empty());
  EXPECT_FALSE(unnamed.MainSave());
}

TEST(D060Cnst, ActivitiesAndTheirIndicators) {
  EXPECT_STREQ(D060Activities[0], "Оказание бытовых услуг");
  EXPECT_STREQ(D060Activities[12],
               "Распространение наружной рекламы с использованием рекламных конструкций (за "
               "исключением рекламных конструкций с автоматической сменой изображения и "
               "электроных табло)");
  EXPECT_STREQ(D060Activities[21], "Реализация товаров с использованием торговых автоматов");
  EXPECT_STREQ(D060Indicators[3], "Общая площадь стоянки (в квадратных метрах)");
  EXPECT_STREQ(D060Indicators[7], "Торговое место");
  EXPECT_STREQ(D060Indicators[21], "Торговый автомат");
}

// The 2012 and 2013 forms word codes 11, 12, 15 and 16 otherwise; every other code and the
// later forms keep the common wording.
TEST(D060Cnst, ActivitiesOfThe2012And2013Forms) {
  const struct {
    int Index;
    const char *Of2012;
  } rows[] = {
      {10, "Оказание услуг общественного питания через объекты организации общественного "
           "питания, имеющие залы обслуживания посетителей"},
      {11, "Оказание услуг общественного питания через объекты организации общественного "
           "питания, НЕ имеющие залов обслуживания посетителей"},
      {14, "Распространение наружной рекламы посредством электронных табло"},
      {15, "Размещение рекламы на транспортных средствах"},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.Index);
    EXPECT_STREQ(D060Activity(r.Index, TD060Wording::Of2012), r.Of2012);
    EXPECT_STRNE(D060Activity(r.Index, TD060Wording::Of2015), r.Of2012);
    EXPECT_STREQ(D060Activity(r.Index, TD060Wording::Of2015), D060Activities[size_t(r.Index)]);
  }
  for (int i : {0, 9, 12, 13, 16, 19, 21}) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(D060Activity(i, TD060Wording::Of2012), D060Activities[size_t(i)]);
  }
}

} // namespace
