// The templates file: its reading over hand-written files, its writing byte for byte against
// golden files, the names compared by the cp1251 case rules, a file that cannot be read, and
// the dialog's save and deletion as the user runs them.
#include "forms/receipts/Receipts09a/Templates.h"
#include "forms/receipts/Receipts09a/FormShabl.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QListWidget>
#include <gtest/gtest.h>

namespace receipts09a {
namespace {

// Returned as raw bytes, so a comparison with it also covers line ends and the encoding of the
// Russian text.
std::string Golden(const std::string &Name) {
  return FileBytes(SourceFolder() + "/forms/receipts/Receipts09a/tests/data/" + Name);
}

// Builds a full set of sixteen values from the few a test names; the rest stay empty. A key that
// TemplateKeys lacks is dropped without a failure, so a misspelt key here shows up only as an
// empty value in the comparison.
TTemplateValues ValuesOf(std::initializer_list<std::pair<const char *, const char *>> Pairs) {
  TTemplateValues v;
  for (const auto &[key, value] : Pairs)
    for (size_t k = 0; k < TemplateSize; ++k)
      if (std::string(TemplateKeys[k]) == key)
        v[k] = value;
  return v;
}

// Each case feeds raw lines to TemplatesParse. In the first, "KBK = 182 ; code" gives "182",
// "kbk=lower" is passed over because keys are compared exactly, the second Sum wins with "20", and
// "Bank=Банк=1" is split at its first equals sign. An empty line ends a template, a comment line
// does not. Without that empty line a second header is ignored while its values still land in the
// open template: Sum becomes "2", KBK stays "1" and the name stays "Первый".
TEST(Receipts09aTemplates, ParseOverHandWrittenFiles) {
  const struct {
    const char *Case;
    std::vector<std::string> Lines;
    TTemplates Expected;
  } cases[] = {
      {"comments, foreign keys, any order, blanks",
       {"; the user's own", "  [ УСН 6% ] ; kind", "KBK = 182 ; code", "; between", "Foo=bar",
        "kbk=lower", "Sum=10", "Sum = 20", "  Bank=Банк=1  ", "", "[Второй]", "Ind=7", ""},
       {{"УСН 6%", ValuesOf({{"KBK", "182"}, {"Sum", "20"}, {"Bank", "Банк=1"}})},
        {"Второй", ValuesOf({{"Ind", "7"}})}}},
      {"no trailing empty line",
       {"[Последний]", "KOD=12"},
       {{"Последний", ValuesOf({{"KOD", "12"}})}}},
      {"two templates without a separator read as one",
       {"[Первый]", "Sum=1", "KBK=1", "[Второй]", "Sum=2", ""},
       {{"Первый", ValuesOf({{"Sum", "2"}, {"KBK", "1"}})}}},
      {"a header without its bracket; lines before any header",
       {"Sum=5", "text", "[Без скобки", "107=КВ.01.2015"},
       {{"Без скобки", ValuesOf({{"107", "КВ.01.2015"}})}}},
      {"an empty file", {}, {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Case);
    const TTemplates got = TemplatesParse(c.Lines);
    // Must stop the test on a mismatch, since the loop below indexes Expected by the size of the
    // parsed list.
    ASSERT_EQ(got.size(), c.Expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].Name, c.Expected[i].Name);
      EXPECT_EQ(got[i].Values, c.Expected[i].Values);
    }
  }
}

// The trailing slash makes no difference: K0000001 and KVIT are both dropped, which leaves
// /data/Data/.
TEST(Receipts09aTemplates, FileFolderIsTheDocumentFoldersGrandparent) {
  EXPECT_EQ(TemplatesFileOf("/data/Data/KVIT/K0000001/"), "/data/Data/Receipts09a.ini");
  EXPECT_EQ(TemplatesFileOf("/data/Data/KVIT/K0000001"), "/data/Data/Receipts09a.ini");
}

TEST(Receipts09aTemplates, MissingFileIsWrittenWithTheBuiltInsAndReadBack) {
  TTempFolder tmp;
  const std::string file = tmp / "Receipts09a.ini";
  TTemplates t;
  ASSERT_TRUE(TemplatesLoad(file, t));
  // Compared before anything else is saved, so these are the bytes TemplatesLoad itself wrote for
  // the missing file.
  EXPECT_EQ(HexOf(FileBytes(file)), HexOf(Golden("builtin.ini")));
  ASSERT_EQ(t.size(), BuiltInKinds.size());
  EXPECT_EQ(t[3].Name, "ПФР Страховая часть");
  EXPECT_EQ(t[3].Values, TemplatesBuiltIn()[3].Values);
  // Formatting what was read gives the same file again.
  std::string again;
  // TemplatesFormat gives lines without their ends, so CR LF is added after each one, the last
  // included.
  for (const std::string &line : TemplatesFormat(t))
    again += line + "\r\n";
  EXPECT_EQ(again, Golden("builtin.ini"));
}

TEST(Receipts09aTemplates, StoreComparesNamesByCaseRules) {
  TTemplates t = {{"УСН 6%", ValuesOf({{"Sum", "1"}})},
                  {"ЕНВД", ValuesOf({{"Sum", "2"}})},
                  {"енвд", ValuesOf({{"Sum", "3"}})}};
  // Two equal names are both updated, in place, a name differing only in case too.
  TemplateStore(t, "Енвд", ValuesOf({{"Sum", "9"}}));
  ASSERT_EQ(t.size(), 3u);
  // Both entries also take the new spelling of the name, not only the values.
  for (size_t i : {1u, 2u}) {
    EXPECT_EQ(t[i].Name, "Енвд");
    // Position 3 is where Sum stands in TemplateKeys; reordering the keys breaks these checks.
    EXPECT_EQ(t[i].Values[3], "9");
  }
  EXPECT_EQ(t[0].Values[3], "1");
  EXPECT_EQ(TemplateFind(t, "усн 6%"), 0);
  TemplateStore(t, "Новый", ValuesOf({{"Sum", "4"}}));
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[3].Name, "Новый");
  EXPECT_EQ(TemplateFind(t, "Нет такого"), -1);
}

TEST(Receipts09aTemplates, UnreadableFileIsToldAndNeverRewritten) {
  TTempFolder tmp;
  const std::string file = tmp / "Receipts09a.ini";
  OsFolderCreate(file); // a folder of the file's name: it exists and cannot be read
  TScriptedPrompt prompt;
  prompt.Answer(mrCancel);
  // Starts with an entry so that the check for an empty list proves a failed load clears what the
  // caller passed in.
  TTemplates t = {{"старый", {}}};
  EXPECT_FALSE(TemplatesLoad(file, t));
  EXPECT_TRUE(t.empty());
  ASSERT_EQ(prompt.Calls.size(), 1u);
  EXPECT_EQ(prompt.Calls[0].Caption, "Внимание!");
  EXPECT_NE(prompt.Calls[0].Text.find(file), std::string::npos);
  EXPECT_TRUE(OsFolderExists(file));
  // A write that fails is told too.
  prompt.Answer(mrCancel);
  EXPECT_FALSE(TemplatesSave(file, TemplatesBuiltIn()));
  // Calls keeps growing through the test: one box from the load and one from the save.
  EXPECT_EQ(prompt.Calls.size(), 2u);
}

// The scripted user is one shared object, so the destructor checks that no scripted step was left
// unplayed and then resets it, which keeps leftovers out of the next test.
class Receipts09aShablTest : public testing::Test {
protected:
  ~Receipts09aShablTest() override {
    EXPECT_EQ(User().Pending(), 0u);
    User().Reset();
  }
  static TScriptedUser &User() { return TScriptedUser::Get(); }
  static std::vector<std::string> Names(QDialog *d) {
    auto *list = static_cast<QListWidget *>(ChildNamed(d, "ListBoxName"));
    std::vector<std::string> names;
    for (int i = 0; i < list->count(); ++i)
      names.push_back(QtToCp(list->item(i)->text()));
    return names;
  }
  // Declared before File, whose initialiser uses it; members are initialised in the order of
  // declaration.
  TTempFolder Tmp;
  const std::string File = Tmp / "Receipts09a.ini";
};

// The file does not exist at first, so the dialog starts from the five built-in templates and the
// saved one becomes the sixth, at index 5. The blanks around the name are gone by the time it is
// listed.
TEST_F(Receipts09aShablTest, SaveUnderANewNameThenDeleteOne) {
  TFormShabl form(nullptr, File);
  form.NameSet("  Налог на имущество ");
  form.Pending = ValuesOf({{"Status", "02"},
                           {"Form", "ПД (налог)"},
                           {"Sum", "100.00"},
                           {"Bank", "Банк {1}"},
                           {"BIK", "044525000"},
                           {"Prin", "Казначейство"},
                           {"PrinAcc", "40101810000000000001"},
                           {"PrinINN", "7701000001"},
                           {"PrinKPP", "770101001"},
                           {"KBK", "18210601020041000110"},
                           {"107", "ГД.00.2014"},
                           {"106", "ТП"},
                           {"110", "НС"}});
  std::vector<std::string> after;
  TScriptedPrompt prompt;
  // One answer for the save's confirmation, one for the deletion's; both are queued before the
  // dialog runs.
  prompt.Answer(mrYes).Answer(mrYes);
  User().In("FormShabl").Then([&](QDialog *d) {
    ClickButton(d, "BitBtnOK");
    // Taken between the save and the deletion, so it still holds all six names.
    after = Names(d);
    static_cast<QListWidget *>(ChildNamed(d, "ListBoxName"))->setCurrentRow(2);
    ClickButton(d, "BitBtnDel");
    ClickButton(d, "BitBtnCancel");
  });
  form.TemplatesShow();
  ASSERT_EQ(prompt.Calls.size(), 2u);
  const std::string confirm = prompt.Calls[0].Text;
  EXPECT_EQ(prompt.Calls[1].Text, "\rДействительно удалить шаблон реквизитов\r\"ЕНВД\"?\r");
  // Values left unset in Pending are listed too, as empty quotes.
  for (const char *line : {"Наименование=\"Налог на имущество\"", "Индекс документа=\"\"",
                           "Статус=\"02\"", "Банк=\"Банк {1}\"", "110=\"НС\""})
    EXPECT_NE(confirm.find(line), std::string::npos) << confirm;
  ASSERT_EQ(after.size(), 6u);
  EXPECT_EQ(after[5], "Налог на имущество");
  EXPECT_EQ(HexOf(FileBytes(File)), HexOf(Golden("saved.ini")));
}

// "ОДИН" equals the stored "Один" by the case rules, so the save first asks about the existing
// name and then confirms the values; the third answer is for the deletion. The template is
// replaced in place, which is why the list shows a single name in its new spelling.
TEST_F(Receipts09aShablTest, SameNameAsksTwiceAndDeletingTheOnlyLeavesAnEmptyFile) {
  FileBytesWrite(File, "[Один]\r\nSum=1\r\n\r\n");
  TFormShabl form(nullptr, File);
  form.NameSet("ОДИН");
  form.Pending = ValuesOf({{"Sum", "5"}});
  std::vector<std::string> shown;
  TScriptedPrompt prompt;
  prompt.Answer(mrYes).Answer(mrYes).Answer(mrYes);
  User().In("FormShabl").Then([&](QDialog *d) {
    ClickButton(d, "BitBtnOK");
    shown = Names(d);
    static_cast<QListWidget *>(ChildNamed(d, "ListBoxName"))->setCurrentRow(0);
    ClickButton(d, "BitBtnDel");
    ClickButton(d, "BitBtnCancel");
  });
  form.TemplatesShow();
  ASSERT_EQ(prompt.Calls.size(), 3u);
  // Searching backwards from position 0 can match only at the start, so this tests how the text
  // begins.
  EXPECT_EQ(prompt.Calls[0].Text.rfind("\rТакое наименование уже есть!\r", 0), 0u);
  EXPECT_EQ(prompt.Calls[1].Text.rfind("\rСохраняются следующие реквизиты:\r", 0), 0u);
  EXPECT_EQ(shown, std::vector<std::string>{"ОДИН"});
  // Deleting the last template leaves no text behind, and the built-in templates are not put back
  // in its place.
  EXPECT_EQ(FileBytes(File), "");
  EXPECT_TRUE(form.Templates().empty());
}

} // namespace
} // namespace receipts09a
