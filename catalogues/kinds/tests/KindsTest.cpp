// The kinds catalogue as its callers meet it: the built Kinds10a module driven through its
// wrapper, its windows answered by the scripted user, its card files read back record by
// record.
#include "catalogues/kinds/common/DllKinds10a.h"
#include "catalogues/kinds/common/MainUse.h"
#include "framework/storage/LxBase.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TItems = std::vector<std::pair<std::string, std::string>>;

// Every record of a record file from record 1 on, items as they are stored.
std::vector<TItems> Records(const std::string &name) {
  std::vector<TItems> records;
  TLxBase base;
  base.FileNameSet(name);
  if (!base.BaseOpen()) {
    ADD_FAILURE() << "cannot open " << name;
    return records;
  }
  for (bool more = base.RecordGo(1); more; more = base.RecordNext()) {
    base.View();
    TItems items;
    for (const TLxBInfoList &i : base.Items())
      items.emplace_back(i.Name, i.Value);
    records.push_back(items);
  }
  base.BaseClose();
  return records;
}

// A record file written as another program would: the records in order.
void FileWrite(const std::string &name, const std::vector<TItems> &records) {
  TLxBase base;
  base.FileNameSet(name);
  ASSERT_TRUE(base.BaseCreate());
  ASSERT_TRUE(base.BaseOpen());
  for (const TItems &items : records) {
    base.ItemsClear();
    for (const auto &[n, v] : items)
      base.ItemAdd(n, v);
    ASSERT_TRUE(base.Append());
  }
  ASSERT_TRUE(base.BaseClose());
}

// The record of a card or group: the one whose code field holds the code.
TItems RecordOf(const std::vector<TItems> &records, const std::string &key,
                const std::string &code) {
  for (const TItems &r : records)
    for (const auto &[n, v] : r)
      if (n == key && v == code)
        return r;
  ADD_FAILURE() << "no record " << key << "=" << code;
  return {};
}

std::string Field(const TItems &record, const std::string &key) {
  for (const auto &[n, v] : record)
    if (n == key)
      return v;
  return "<none>";
}

// Values of a kind card by key; the keys not given are empty.
TKindCardValues Values(const std::map<std::string, std::string> &given) {
  TKindCardValues values;
  for (size_t k = 0; k < KindCardKeys.size(); ++k)
    if (auto it = given.find(KindCardKeys[k]); it != given.end())
      values[k] = it->second;
  return values;
}

class KindsTest : public testing::Test {
protected:
  KindsTest() {
    TScriptedUser::Get().Reset();
    Kinds.Candidates = {TreeFolder() + "Tolm/Dll/Kinds10a.dll"};
    EXPECT_TRUE(Kinds.LoadQuiet());
    Kinds.PathAppSet(Tmp.Path());
    Kinds.FileMainLxBSet(File);
    EXPECT_EQ(Kinds.Alarm(), 1);
  }
  ~KindsTest() override {
    Kinds.Retreat();
    Kinds.Unload();
    EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
  }

  // Adds a kind card through the newest entry point; its code.
  std::string Add(const std::string &Group, const std::string &Code,
                  const std::map<std::string, std::string> &Given) {
    std::string code;
    EXPECT_TRUE(Kinds.UpdateCardCall("AddCard", Group, Code, Values(Given), code));
    return code;
  }

  TTempFolder Tmp;
  const std::string File = Tmp / "Veve.LXB";
  TDllKinds10a Kinds;
};

} // namespace

TEST_F(KindsTest, NewCardFileHoldsTheDictionaryAndTheRoot) {
  kinds::TMainUse use;
  use.FileNameSet(Tmp / "New.LXB");
  ASSERT_TRUE(use.BaseControl(false, false, false));
  const auto records = Records(Tmp / "New.LXB");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_THAT(
      records[0],
      ElementsAre(
          testing::Pair("К", "Код"), testing::Pair("Г", "Группа"),
          testing::Pair("Н", "Наименование"), testing::Pair("П", "Принадлежность группам"),
          testing::Pair("МВ", "Модуль вида документа"),
          testing::Pair("Мв", "Модуль вида документа (параметр)"),
          testing::Pair("МВи", "Модуль изменения вида документа"),
          testing::Pair("Мви", "Модуль изменения вида документа (параметр)"),
          testing::Pair("МФ", "Модуль организации"),
          testing::Pair("Мф", "Модуль организации (параметр)"),
          testing::Pair("ШИП", "Шаблон имен папок"), testing::Pair("ДГ", "Год документа"),
          testing::Pair("Дг", "Год документа (атрибут)"), testing::Pair("ДП", "Период документа"),
          testing::Pair("Дп", "Период документа (атрибут)"),
          testing::Pair("ДС", "Статус документа"),
          testing::Pair("Дс", "Статус документа (атрибут)"),
          testing::Pair("Дн", "Номер документа (атрибут)"), testing::Pair("НК", "Комментарий"),
          testing::Pair("НД", "Имя для документов"),
          testing::Pair("П1", "Период действия (начало)"),
          testing::Pair("П2", "Период действия (конец)"),
          testing::Pair("НО", "Наименование (официалньое)"), testing::Pair("В", "Востребованность"),
          testing::Pair("И", "Исправление"), testing::Pair("З", "Занятость")));
  EXPECT_THAT(records[1],
              ElementsAre(testing::Pair("Г", " "), testing::Pair("Н", "Виды документов"),
                          testing::Pair("П", " "), testing::Pair("В", "1")));
}

TEST_F(KindsTest, ModuleAnswersItsVersionAndKeepsItsParameterLine) {
  std::string version;
  Kinds.VersionYYYYMMDD(version);
  EXPECT_EQ(version, "20131206");
  Kinds.CloneParamSet("-N:2 /x");
  std::string param;
  Kinds.CloneParamGet(param, 4);
  EXPECT_EQ(param, "-N:2");
}

// Each generation of the update writes its own values and leaves the later ones alone.
TEST_F(KindsTest, UpdateGenerationsWriteTheirValuesUnderLetterCodes) {
  const struct {
    const char *Entry, *Code;
    bool DocValues, Title;
  } cases[] = {
      {"UpdateCard", "RSV1", false, false},
      {"UpdateCard110920", "СЗВМ", true, false},
      {"UpdateCard131206", "F4a17", true, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Entry);
    const auto given = Values({{"Н", std::string("Вид ") + c.Code},
                               {"МВ", "Form.dll"},
                               {"Мв", "-P"},
                               {"МФ", "Orgs08a.dll"},
                               {"Мф", "-N:2"},
                               {"МВи", "Change.dll"},
                               {"Мви", "-C"},
                               {"ШИП", "F4\\F4_"},
                               {"Дг", "2"},
                               {"ДГ", "2017"},
                               {"Дп", "1"},
                               {"ДП", "09"},
                               {"Дс", "0"},
                               {"ДС", "1"},
                               {"Дн", "2"},
                               {"НК", "Приказ"},
                               {"НД", "Расчет"},
                               {"П1", "20170101"},
                               {"П2", "20171231"},
                               {"НО", "Форма 4-ФСС"}});
    std::string code = "ignored";
    ASSERT_TRUE(Kinds.UpdateCardCall(c.Entry, "", c.Code, given, code));
    EXPECT_EQ(code, c.Code);
    const TItems card = RecordOf(Records(File), "К", c.Code);
    for (size_t k = 0; k < KindCardKeys.size(); ++k) {
      const bool written =
          int(k) < KindCardValues16 || (int(k) < KindCardValues19 && c.DocValues) || c.Title;
      EXPECT_EQ(Field(card, KindCardKeys[k]), written ? given[k] : "<none>") << KindCardKeys[k];
    }
    EXPECT_EQ(Field(card, "П"), " ");
    std::string text = "old";
    EXPECT_TRUE(Kinds.FindPMaskOfCard(std::string("\\ \\") + c.Code, text));
    EXPECT_EQ(text, "F4\\F4_");
  }
  // Every new card claims the root once.
  EXPECT_EQ(Field(Records(File)[1], "В"), "4");
}

TEST_F(KindsTest, UpdateOfAnExistingCardRewritesItsFieldsAndKeepsCodeAndGroups) {
  FileWrite(File, {{{"К", "Код"}},
                   {{"Г", " "}, {"Н", "Виды документов"}, {"П", " "}, {"В", "1"}},
                   {{"Г", "5"}, {"Н", "ПФР"}, {"П", " "}, {"В", "1"}},
                   {{"К", "RSV"},
                    {"Н", "Старое"},
                    {"П", "5"},
                    {"НО", "Старое официальное"},
                    {"НД", "Документ"},
                    {"МВ", "Old.dll"}}});
  std::string code;
  ASSERT_TRUE(Kinds.UpdateCardCall(
      "UpdateCard131206", "", "RSV",
      Values({{"Н", "Новое"}, {"МВ", "New.dll"}, {"НО", "Новое официальное"}}), code));
  EXPECT_EQ(code, "RSV");
  const auto records = Records(File);
  ASSERT_EQ(records.size(), 4u);
  const TItems card = RecordOf(records, "К", "RSV");
  EXPECT_EQ(Field(card, "Н"), "Новое");
  EXPECT_EQ(Field(card, "НО"), "Новое официальное");
  EXPECT_EQ(Field(card, "МВ"), "New.dll");
  EXPECT_EQ(Field(card, "НД"), "<none>"); // an empty value removes the field
  EXPECT_EQ(Field(card, "П"), "5");
  EXPECT_EQ(Field(card, "И"), "<none>");
  // The group's claim neither rises nor falls.
  EXPECT_EQ(Field(RecordOf(records, "Г", "5"), "В"), "1");
  EXPECT_EQ(Field(RecordOf(records, "Г", " "), "В"), "1");

  // The oldest generation leaves what it does not know.
  ASSERT_TRUE(Kinds.UpdateCardCall("UpdateCard", "", "RSV", Values({{"Н", "Третье"}}), code));
  EXPECT_EQ(Field(RecordOf(Records(File), "К", "RSV"), "НО"), "Новое официальное");
}

TEST_F(KindsTest, AddCardAllocatesAnEmptyCodeAndRefusesATakenOne) {
  EXPECT_EQ(Add("", "", {{"Н", "Первый"}, {"ШИП", "A"}}), "0");
  EXPECT_EQ(Add(" ", "", {{"Н", "Второй"}, {"ШИП", "B"}}), "1");
  EXPECT_EQ(Add("", "ЕНВД", {{"Н", "Третий"}, {"ШИП", "C"}}), "ЕНВД");
  std::string code = "keep";
  EXPECT_FALSE(Kinds.UpdateCardCall("AddCard", "", "ЕНВД", Values({{"Н", "Дубль"}}), code));
  EXPECT_EQ(code, "keep");
  const auto records = Records(File);
  EXPECT_EQ(records.size(), 5u);
  EXPECT_EQ(Field(RecordOf(records, "К", "ЕНВД"), "Н"), "Третий");
  EXPECT_EQ(Field(records[1], "В"), "4");
}

// The attributes pass through the editor's three-state boxes: what they cannot show is
// written as absent.
TEST_F(KindsTest, AttributesPassThroughTheThreeStateBoxes) {
  const struct {
    const char *Given, *Stored;
  } cases[] = {{"0", "0"}, {"1", "1"}, {"2", "2"}, {" 2 ", "2"}, {"7", "0"}, {"", "0"}};
  int n = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Given);
    const std::string code = "K" + std::to_string(n++);
    Add("", code,
        {{"Н", code}, {"Дг", c.Given}, {"Дп", c.Given}, {"Дс", c.Given}, {"Дн", c.Given}});
    const TItems card = RecordOf(Records(File), "К", code);
    for (const char *key : {"Дг", "Дп", "Дс", "Дн"})
      EXPECT_EQ(Field(card, key), c.Stored) << key;
  }
}

TEST_F(KindsTest, GettersAnswerFieldsOfExistingCardsOnly) {
  FileWrite(File, {{{"К", "Код"}},
                   {{"Г", " "}, {"Н", "Виды документов"}, {"П", " "}, {"В", "2"}},
                   {{"Г", "5"}, {"Н", "ПФР"}, {"П", " "}, {"В", "2"}},
                   {{"К", "A"}, {"Н", "У корня"}, {"П", " "}, {"МФ", "Orgs08a.dll"}},
                   {{"К", "B"}, {"Н", "В группе"}, {"П", "5"}, {"П", "7"}, {"Дг", "1"}}});
  std::string text = "default";
  EXPECT_FALSE(Kinds.FindDllFirmOfCard("", text));
  EXPECT_FALSE(Kinds.FindDllFirmOfCard("\\ \\Z", text));
  EXPECT_FALSE(Kinds.FindDllFirmOfCard("\\ \\", text));
  EXPECT_FALSE(Kinds.FindYearAttrOfCard("\\ \\A", text)); // a card without the field
  EXPECT_EQ(text, "default");
  EXPECT_TRUE(Kinds.FindDllFirmOfCard("\\5\\A", text));
  EXPECT_EQ(text, "Orgs08a.dll");
  EXPECT_TRUE(Kinds.FindYearAttrOfCard("\\ \\5\\B", text));
  EXPECT_EQ(text, "1");

  // The field reader keeps the default for a card without the field.
  std::string name;
  Kinds.CardDocNameGet("\\ \\A", "Без имени", name);
  EXPECT_EQ(name, "Без имени");
  Kinds.CardNameGet("\\ \\B", "", name);
  EXPECT_EQ(name, "В группе");
  std::string cut = "xx";
  int32_t len = 3;
  auto reader = Kinds.Entry<TLxFuncCloneStr2Buf>("FindValueOfCardField");
  ASSERT_TRUE(reader);
  cut.resize(4);
  ASSERT_TRUE(reader(Kinds.Clone(), "\\ \\B", "Н", cut.data(), &len));
  EXPECT_EQ(len, 3);
  EXPECT_EQ(std::string(cut.c_str()), "В г");

  std::string group = "g", card = "c";
  EXPECT_TRUE(Kinds.FindNamesOfCard("\\ \\A", group, 1024, card));
  EXPECT_EQ(group, "Виды документов");
  EXPECT_EQ(card, "У корня");
  EXPECT_TRUE(Kinds.FindNamesOfCard("\\ \\5\\B", group, 1024, card));
  EXPECT_EQ(group, "ПФР");
  EXPECT_EQ(card, "В группе");
  group = "g";
  card = "c";
  EXPECT_FALSE(Kinds.FindNamesOfCard("\\9\\Z", group, 1024, card));
  EXPECT_EQ(group + card, "gc");

  EXPECT_TRUE(Kinds.IsCardInGroup("\\ \\A", " "));
  EXPECT_TRUE(Kinds.IsCardInGroup("\\ \\B", "7"));
  EXPECT_FALSE(Kinds.IsCardInGroup("\\ \\B", " "));
  EXPECT_FALSE(Kinds.IsCardInGroup("\\ \\B", ""));
  EXPECT_FALSE(Kinds.IsCardInGroup("\\ \\Z", " "));
}

TEST_F(KindsTest, CardCopyPutsTheCardAtTheRootWithoutCounters) {
  FileWrite(File, {{{"К", "Код"}},
                   {{"Г", " "}, {"Н", "Виды документов"}, {"П", " "}, {"В", "1"}},
                   {{"Г", "5"}, {"Н", "ПФР"}, {"П", " "}, {"В", "2"}},
                   {{"К", "B"},
                    {"Н", "В группе"},
                    {"П", "5"},
                    {"П", "7"},
                    {"В", "3"},
                    {"И", "1"},
                    {"З", "2"},
                    {"МВ", "Form.dll"}}});
  const std::string copy = Tmp / "Copy.LXB";
  // An older copy is replaced whole.
  FileWrite(copy, {{{"К", "Код"}, {"МВ", "Модуль вида документа"}},
                   {{"Г", " "}, {"Н", "Виды документов"}},
                   {{"К", "Z"}, {"Н", "Прежний"}}});
  ASSERT_TRUE(Kinds.CardCopyToFile("\\ \\5\\B", copy));
  const auto records = Records(copy);
  ASSERT_EQ(records.size(), 3u);
  kinds::TMainUse fresh;
  fresh.FileNameSet(Tmp / "Fresh.LXB");
  ASSERT_TRUE(fresh.BaseControl(false, false, false));
  EXPECT_EQ(records[0], Records(Tmp / "Fresh.LXB")[0]);
  EXPECT_THAT(records[1],
              ElementsAre(testing::Pair("Г", " "), testing::Pair("Н", "Виды документов"),
                          testing::Pair("П", " "), testing::Pair("В", "2")));
  EXPECT_THAT(records[2], ElementsAre(testing::Pair("К", "B"), testing::Pair("Н", "В группе"),
                                      testing::Pair("П", " "), testing::Pair("МВ", "Form.dll")));

  EXPECT_FALSE(Kinds.CardCopyToFile("", copy));
  EXPECT_FALSE(Kinds.CardCopyToFile("\\ \\B", ""));
  EXPECT_FALSE(Kinds.CardCopyToFile("\\ \\Z", Tmp / "None.LXB"));
  EXPECT_FALSE(OsFileExists(Tmp / "None.LXB"));
}

// A copy never replaces the catalogue's own file nor the card file of other data.
TEST_F(KindsTest, CardCopyRefusesTheFilesOfTheCatalogues) {
  Add("", "A", {{"Н", "Вид"}});
  const std::string orgs = Tmp / "Firm.LXB", docs = Tmp / "Main.LXB";
  FileWrite(orgs, {{{"К", "Код"}, {"ИНН", "ИНН"}}, {{"Г", " "}, {"Н", "Организации"}}});
  FileWrite(docs, {{{"К", "Код"}, {"КВ", "Вид документа"}}, {{"Г", " "}, {"Н", "Документы"}}});
  const std::string kindsBefore = FileBytes(File), orgsBefore = FileBytes(orgs),
                    docsBefore = FileBytes(docs);
  for (const std::string &target : {File, Tmp / "veve.lxb", orgs, docs}) {
    SCOPED_TRACE(target);
    EXPECT_FALSE(Kinds.CardCopyToFile("\\ \\A", target));
  }
  EXPECT_EQ(FileBytes(File), kindsBefore);
  EXPECT_EQ(FileBytes(orgs), orgsBefore);
  EXPECT_EQ(FileBytes(docs), docsBefore);
  // Any other file is no data of the suite.
  FileBytesWrite(Tmp / "Text.LXB", "not a record file");
  EXPECT_TRUE(Kinds.CardCopyToFile("\\ \\A", Tmp / "Text.LXB"));
}
