// The organisations card store in this program: its new file, the searches by values with
// their cache order, the updates of the holder's values, membership and the display name.
#include "catalogues/orgs/common/MainUse.h"
#include "catalogues/orgs/common/MainCard.h"
#include "catalogues/orgs/tests/OrgsFiles.h"
#include "framework/storage/LxIndUs.h"
#include "platform/os/OsPath.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsFile.h"
#include "testkit/TestKit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace orgs;
using testing::ElementsAre;

namespace {

using TItems = std::vector<std::pair<std::string, std::string>>;

class TMainUseTest : public testing::Test {
protected:
  void SetUp() override {
    // The folder is new for each test, so BaseControl finds no file under this name and creates
    // it.
    Use.FileNameSet(Name);
    ASSERT_TRUE(Use.BaseControl(false, false, false));
  }
  // Appends records as another program would.
  void Append(const std::vector<TItems> &records) {
    // Writes through a handle of its own, so nothing enters the cache of Use and the first read of
    // an appended card comes from the file.
    TLxBase base;
    base.FileNameSet(Name);
    ASSERT_TRUE(base.BaseOpen());
    for (const TItems &items : records) {
      // Clears the items of the previous record, which would otherwise be written again with this
      // one.
      base.ItemsClear();
      for (const auto &[n, v] : items)
        base.ItemAdd(n, v);
      ASSERT_TRUE(base.Append());
    }
    ASSERT_TRUE(base.BaseClose());
  }
  // Tells two outcomes apart: "нет" means the read succeeded but the card lacks the key, leaving
  // the preset text, and "ошибка" means the read itself failed.
  std::string Value(const std::string &code, const std::string &key) {
    std::string value = "нет";
    return Use.CardValueGet(0, code, key, value) ? value : "ошибка";
  }

  // The order of these members matters: Name is built from Tmp, and Use, declared after both, is
  // destroyed before the folder.
  TTempFolder Tmp;
  const std::string Name = Tmp / "Firm.LXB";
  TMainUse Use;
  TScriptedPrompt User;
};

TEST_F(TMainUseTest, NewFileHoldsTheDictionaryAndTheRootGroup) {
  const std::vector<std::string> records = FileRecords(Name);
  EXPECT_THAT(records, ElementsAre(DictionaryRecord(), RootGroup));
  EXPECT_THAT(records[0], testing::StartsWith("К=Код Г=Группа Н=Наименование П=Принадлежность "
                                              "группам В=Востребованность И=Исправление "
                                              "З=Занятость Тип=Тип ЮН=Юридическое наименование"));
  EXPECT_THAT(records[0], testing::HasSubstr(" РНР=РНР ДН*=Начальный номер ОКАТО="));
  EXPECT_THAT(records[0], testing::EndsWith(" Фс3=ФСС (код шифр-3)"));
  EXPECT_TRUE(OsFileExists(Tmp / "Firm.LXi"));
  // Kind 1 gives the group key; other kinds, even an unknown 7, fall back to the card key.
  EXPECT_EQ(Use.CodeKeyGet(1), "Г");
  EXPECT_EQ(Use.CodeKeyGet(0), "К");
  EXPECT_EQ(Use.CodeKeyGet(7), "К");
}

TEST_F(TMainUseTest, WordForms) {
  // Form is the grammatical case from 0 to 5, plus 256 for the plural: 261 is 256 + 5, the
  // prepositional plural. Cases past 5, such as 6 and 262, give an empty word. Kind 5 is declined
  // like kind 0.
  const struct {
    int32_t Kind, Form;
    const char *Word;
  } cases[] = {{0, 0, "организация"},
               {0, 4, "организацией"},
               {0, 257, "организаций"},
               {0, 261, "организациях"},
               {1, 2, "группе"},
               {1, 257, "групп"},
               {5, 3, "организацию"},
               {1, 6, ""},
               {0, 262, ""}};
  for (const auto &c : cases)
    EXPECT_EQ(Use.WordFormGet(c.Kind, c.Form), c.Word) << c.Kind << " " << c.Form;
}

TEST_F(TMainUseTest, CodesOfValuesInCacheOrderThenFileOrder) {
  // Тип decides which search sees a card: 1 is a person, while 0, a missing Тип and the non-number
  // "x" all count as a legal entity.
  Append({{{"К", "1"}, {"Тип", "1"}, {"ФФ", "Иванов"}, {"ФИ", "Иван"}, {"ИНН", "1"}},
          {{"К", "2"}, {"ЮН", "Без типа"}, {"ИНН", "2"}},
          {{"Г", "5"}, {"Н", "Группа"}, {"П", " "}},
          {{"К", "3"}, {"Тип", "0"}, {"ЮН", "Альфа"}, {"ИНН", "3"}, {"КПП", "9"}},
          {{"К", "4"}, {"Тип", "x"}, {"ЮН", "Альфа"}}});
  // Each value has its own switch. Off means the value is ignored; on with an empty text means the
  // card's value must be empty as well.
  auto u = [&](bool useU, const std::string &un, bool useInn, const std::string &inn, bool useKpp,
               const std::string &kpp) {
    std::string code = "нет";
    CodeOfUValuesFind(Use, 0, useU, un, useInn, inn, useKpp, kpp, false, "", code);
    return code;
  };
  EXPECT_EQ(u(false, "", false, "", false, ""), "2"); // no Тип: a legal entity
  EXPECT_EQ(u(true, "Альфа", false, "", false, ""), "3");
  EXPECT_EQ(u(true, "Альфа", true, "3", true, ""), "нет"); // КПП 9 is not empty
  EXPECT_EQ(u(false, "", true, "1", false, ""), "нет");    // a person is never found
  EXPECT_EQ(u(true, "", false, "", false, ""), "нет");     // every card has a ЮН

  // A card read before stands first in the cache.
  EXPECT_EQ(Value("4", "ЮН"), "Альфа");
  // By file order alone the answers here would be 2 and 3, as in the same searches above.
  EXPECT_EQ(u(false, "", false, "", false, ""), "4");
  EXPECT_EQ(u(true, "Альфа", false, "", false, ""), "4");

  // One switch covers surname, first name and patronymic. The patronymic is passed empty, which
  // matches card 1 because it has no ФО.
  auto f = [&](bool useFio, const std::string &ff, const std::string &fi, bool useInn,
               const std::string &inn) {
    std::string code = "нет";
    CodeOfFValuesFind(Use, 0, useFio, ff, fi, "", useInn, inn, false, "", code);
    return code;
  };
  EXPECT_EQ(f(false, "", "", false, ""), "1");
  EXPECT_EQ(f(true, "Иванов", "Иван", true, "1"), "1");
  EXPECT_EQ(f(true, "Иванов", "", false, ""), "нет"); // the three names together
  EXPECT_EQ(f(false, "", "", true, "2"), "нет");      // no Тип is no person
}

TEST_F(TMainUseTest, HolderValuesUpdate) {
  Append({{{"К", "1"}, {"Тип", "1"}, {"ФФ", "Иванов"}, {"ОГРН", "304"}, {"И", "1"}}});
  // Reading first puts the card in the cache, so the checks after the update fail if only the file
  // was changed.
  EXPECT_EQ(Value("1", "ФФ"), "Иванов"); // now cached
  ASSERT_TRUE(UValuesUpdate(Use, 0, "1", "ИП Иванов", "5001", "", ""));
  EXPECT_EQ(Value("1", "Тип"), "0");
  EXPECT_EQ(Value("1", "ЮН"), "ИП Иванов");
  EXPECT_EQ(Value("1", "ФФ"), "Иванов");
  // The update was given an empty number, and that erases the old 304 instead of keeping it.
  EXPECT_EQ(Value("1", "ОГРН"), "нет");
  // Records 0 and 1 are the dictionary and the root group. Тип changed in its place, while ЮН and
  // ИНН, new to the card, went to the end.
  EXPECT_EQ(FileRecords(Name)[2], "К=1 Тип=0 ФФ=Иванов И=1 ЮН=ИП Иванов ИНН=5001");
  // Turning the card back into a person keeps ЮН but erases ИНН 5001, as the number passed here is
  // empty.
  ASSERT_TRUE(FValuesUpdate(Use, 0, "1", "Петров", "", "", "", "307"));
  EXPECT_EQ(Value("1", "Тип"), "1");
  EXPECT_EQ(Value("1", "ЮН"), "ИП Иванов");
  EXPECT_EQ(Value("1", "ФФ"), "Петров");
  EXPECT_EQ(Value("1", "ИНН"), "нет");
  // Neither an unknown code nor an empty one creates a card; both updates report failure.
  EXPECT_FALSE(UValuesUpdate(Use, 0, "2", "x", "", "", ""));
  EXPECT_FALSE(UValuesUpdate(Use, 0, "", "x", "", "", ""));
}

TEST_F(TMainUseTest, Membership) {
  // Card 2 lies in two groups through a repeated П, and card 3 has none, so it is not even in the
  // root.
  Append({{{"К", "1"}, {"П", " "}}, {{"К", "2"}, {"П", "55"}, {"П", "5"}}, {{"К", "3"}}});
  const struct {
    const char *Ref, *Group;
    bool In;
  } cases[] = {
      {"\\ \\1", " ", true},    {"\\ \\2", "5", true},  {"\\ \\5\\2", "55", true},
      {"\\ \\2", "555", false}, {"\\ \\2", " ", false}, {"\\ \\3", " ", false},
      {"\\ \\2", "", false},    {"\\ \\", " ", false},  {"", "5", false},
      {"\\ \\9", " ", false},   {"/5/2", "5", true},
  };
  for (const auto &c : cases)
    EXPECT_EQ(CardInGroup(Use, c.Ref, c.Group), c.In) << c.Ref << " " << c.Group;
}

TEST_F(TMainUseTest, DisplayNameAndNumbers) {
  Append({{{"К", "1"},
           {"Тип", "1"},
           {"ФФ", "Иванов"},
           {"ФО", "Иванович"},
           {"ИНН", "5001"},
           {"КПП", "9"}},
          {{"К", "2"}, {"ЮН", "Альфа"}, {"ИНН", "77"}, {"КПП", "770101001"}},
          {{"К", "3"}, {"Тип", "1"}, {"ФИ", "Иван"}},
          {{"К", "4"}, {"Тип", "2"}, {"ЮН", "Бета"}}});
  // The result only says whether the card exists: card 4 is found although neither text changes.
  // ИНН and КПП are joined by " / " for a legal entity.
  const struct {
    const char *Ref, *Name, *INN;
    bool Found;
  } cases[] = {
      {"\\ \\1", "Иванов Иванович", "5001", true}, // a person's КПП is not shown
      {"\\ \\2", "Альфа", "77 / 770101001", true},
      {"\\ \\3", "имя Иван", "инн", true}, // no surname: the caller's text stays
      {"\\ \\4", "имя", "инн", true},      // another Тип keeps the name
      {"\\ \\9", "имя", "инн", false},
  };
  for (const auto &c : cases) {
    // Both texts go in already filled, because a part the card lacks leaves them alone: card 3 has
    // no surname, so its first name is appended to "имя".
    std::string name = "имя", inn = "инн";
    EXPECT_EQ(MainNameINNFind(Use, c.Ref, name, inn), c.Found) << c.Ref;
    EXPECT_EQ(name, c.Name) << c.Ref;
    EXPECT_EQ(inn, c.INN) << c.Ref;
  }
}

TEST_F(TMainUseTest, AutomaticAddOfAPersonWithoutNames) {
  std::string code;
  // The leading "1" makes the card a person, and with all names empty the display name falls back
  // to a fixed text. The file holds no cards yet, so the code starts at 0.
  ASSERT_TRUE(MainCardAddAuto(Use, "", {"1", "", "", "", "", "", "", ""}, "ДН",
                              TMainKppPlace::AfterINN, code));
  EXPECT_EQ(code, "0");
  EXPECT_EQ(Value("0", "Н"), "Автодобавление при импорте документов");
  // The new card is in the index: its update finds it there and keeps the index in step.
  ASSERT_TRUE(Use.CardValueUpdate(0, "0", "ИНН", "1"));
  // Opens the index from disk on its own, so the checks see what was written and not what Use has
  // in memory.
  TLxIndUs index;
  index.BaseNameSet(Name);
  ASSERT_TRUE(index.IndxOpen() && index.IndxLoad());
  EXPECT_GE(index.KeyFind("К", "0"), 0);
  TLxBase base;
  base.FileNameSet(Name);
  ASSERT_TRUE(base.BaseStampRead());
  // The index is valid only for the state of the base whose stamp it carries, so it is handed the
  // stamp just read from the file to compare with its own.
  index.BaseStamp = base.Stamp;
  EXPECT_TRUE(index.StampMatch());
  EXPECT_TRUE(index.IndxClose());
}

TEST_F(TMainUseTest, AutomaticAddThatCannotBeWrittenClaimsNoGroup) {
  std::string code, before, claim;
  ASSERT_TRUE(Use.CardValueGet(1, " ", "В", before));
  // No group is given, so the card goes to the root, whose counter В rises by one.
  ASSERT_TRUE(MainCardAddAuto(Use, "", {"0", "Альфа", "", "", "", "", "", ""}, "ДН",
                              TMainKppPlace::AfterINN, code));
  Use.CacheClear(); // the claim was written within the stamp's millisecond
  ASSERT_TRUE(Use.CardValueGet(1, " ", "В", claim));
  const std::string raised = claim;
  EXPECT_EQ(IntOfStr(raised), IntOfStr(before) + 1);
  // Another program holds the file: every box is given up, the card is not written.
  TOsFile holder;
  ASSERT_TRUE(holder.OpenReadWrite(Name));
  // Answers each box by giving up; otherwise the add would go on asking about a file that stays
  // held.
  PromptHandlerSet([](const TPromptCall &call) { return PromptGivingUpResult(call); });
  std::string second = "нет";
  EXPECT_FALSE(MainCardAddAuto(Use, "", {"0", "Бета", "", "", "", "", "", ""}, "ДН",
                               TMainKppPlace::AfterINN, second));
  // The file is released and the handler reset before the read below, which needs the file again.
  holder.Close();
  PromptHandlerSet({});
  // Without this the counter could come from memory and hide what the failed add left in the file.
  Use.CacheClear();
  ASSERT_TRUE(Use.CardValueGet(1, " ", "В", claim));
  // A failed add must leave the counter at the value the first one set, or the root would count a
  // card that was never written.
  EXPECT_EQ(claim, raised);
}

} // namespace
