// The ADV-6-2 inventory: its file from a small list of two categories with initial,
// corrective, cancelling and debt packs held against its golden file and read by xmllint;
// the grouping and numbering rules as a table; a pack record that cannot be read; the list
// as the register's view gives it; the print read back through LibreOffice.
#include "forms/pfr-records/common/packs/ADV62Rtf.h"
#include "forms/pfr-records/common/packs/ADV62Xml.h"
#include "forms/pfr/common/legacy/KardView.h"
#include "forms/pfr/common/legacy/PackXml.h"
#include "forms/pfr/common/legacy/tests/LegacyFixture.h"
#include "forms/pfr/common/legacy/tests/WindowFixture.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QDialog>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using namespace pfrpacks;
using namespace pfrlegacy;
using TFields = std::vector<std::pair<std::string, std::string>>;

TScriptedUser &User() { return TScriptedUser::Get(); }

// A line of the register's list: its type code, debt mark and pack record; Unread: the
// record cannot be read.
struct TLine {
  int32_t Kind;
  std::string Debt;
  TFields Record;
  bool Unread = false;
};

TAdv62List ListOf(const std::vector<TLine> &Lines, const std::string &Initial = "5",
                  const std::string &Corr = "3") {
  TAdv62List l;
  l.Lines = int(Lines.size());
  l.Pack = [Lines](int Line, int32_t &Kind, std::string &Debt) {
    Kind = Lines[size_t(Line)].Kind;
    Debt = Lines[size_t(Line)].Debt;
    return true;
  };
  l.Read = [Lines](int Line, TLxBInfo &Record) {
    if (Lines[size_t(Line)].Unread)
      return false;
    for (const auto &[k, v] : Lines[size_t(Line)].Record)
      Record.FieldSet(k, v);
    return true;
  };
  l.InitialCount = Initial;
  l.CorrCount = Corr;
  return l;
}

TFields Pack(const char *Number, const char *Category, const char *SN, const char *SU,
             const char *NN, const char *NU, const char *Count, const char *Debt = "") {
  return {{"ПАЧ", Number}, {"КАТ", Category}, {"СНЧ", SN},    {"СУП", SU},
          {"ННЧ", NN},     {"НУП", NU},       {"КОЛ", Count}, {"Долг", Debt}};
}

// Two categories; a debt pack inside the first group; the first category again after the
// others (sorted by another column); corrective, cancelling and untyped packs.
const std::vector<TLine> Register = {
    {0, "", Pack("00001", "НР", "100.009", "50.00", "30.00", "30.00", "2")},
    {0, "Д", Pack("Dolg1", "НР", "999.00", "999.00", "999.00", "999.00", "9", "1")},
    {0, "", Pack("00002", "НР", "200.00", "", "10.5", "10.50", "3")},
    {0, "", Pack("00003", "ВЖНР", "1.00", "1.00", "0.50", "0.50", "1")},
    {1, "", Pack("00004", "НР", "100.009", "5", "", "1.255", "")},
    {2, "", Pack("00006", "НР", "", "", "", "", "1")},
    {-1, "", Pack("00007", "ВЖНР", "7", "", "", "", "1")},
    {0, "", Pack("00008", "НР", "10.00", "10.00", "0", "", "")},
};

TAdv62Requisites Requisites() {
  return {.Year = " 2013 ",
          .RegNumber = "087-001-000001",
          .Pack = "00005",
          .INN = "7701000001",
          .KPP = "770101001",
          .Forma = "ооо",
          .Name = "Ромашка & <Лютик>",
          .ShortName = "Ромашка & Ко",
          .Date = "15.04.2013",
          .Quarter = "1",
          .BossJob = "Директор",
          .BossName = "Иванов И. И."};
}

// Each element Tag of a built file as its number, its row type's first letter and its
// category.
std::vector<std::string> Elements(const std::vector<std::string> &lines, const char *Tag) {
  std::vector<std::string> out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (StrTrim(lines[i]) != std::string("<") + Tag + ">")
      continue;
    const auto value = [&](size_t j) {
      const std::string l = StrTrim(lines[j]);
      const size_t open = l.find('>'), close = l.rfind("</");
      return l.substr(open + 1, close - open - 1);
    };
    const std::string type = value(i + 2);
    std::string e = value(i + 1) + " " +
                    (type == "ПО ПАЧКЕ"       ? "П"
                     : type == "ПО КАТЕГОРИИ" ? "К"
                                              : "С");
    if (type != "ПО СТРАХОВАТЕЛЮ")
      e += " " + value(i + 3);
    out.push_back(e);
  }
  return out;
}

class Adv62Test : public ::testing::Test {
protected:
  Adv62Test() {
    LxMsgInstall();
    Edition.XmlProgram = "ТОЛМ: PERSRECORDS64_13A";
    Edition.XmlVersion = "2014.03.31";
    Edition.Rules.XmlNamespace = false;
  }
  ~Adv62Test() override {
    EXPECT_EQ(User().Pending(), 0u);
    User().Reset();
  }
  pfrlegacy::test::TTestEdition Edition;

  // Builds the file over List; Check sees the built window, Boxes scripts the boxes of the
  // build. The result of the window.
  int Run(const TAdv62List &List, const std::function<void(TADV62Xml &)> &Check,
          const std::function<void()> &Boxes = {}) {
    TADV62Xml window(Edition);
    window.Requisites = Requisites();
    window.PackList = List;
    if (Check)
      User().In("ADV62Xml").Then([&Check](QDialog *d) {
        auto *w = static_cast<TADV62Xml *>(d);
        ASSERT_TRUE(EFFileBuiltWait(w));
        Check(*w);
        ClickButton(d, "BitBtnCancel");
      });
    if (Boxes)
      Boxes();
    return window.ModalShow();
  }
};

TEST_F(Adv62Test, FileEqualsItsGoldenFile) {
  const std::string golden = "PFR-700-Y-2013-ORG-087-001-000001-DCK-00005-DPT-000000-DCK-00000.XML";
  const int result = Run(ListOf(Register), [&](TADV62Xml &w) {
    EXPECT_EQ(w.BuildState(), TFormEFFile::TBuild::Done);
    w.SaveDialogInit();
    EXPECT_EQ(w.SaveDialog1.FileName, golden);
    EXPECT_EQ(w.SaveDialog1.InitialDir, Edition.PathJob());
    ASSERT_TRUE(w.FileSaveQuiet());
  });
  EXPECT_EQ(result, mrCancel);
  const std::string file = Edition.PathJob() + golden;
  std::string out;
  EXPECT_EQ(ToolRun({"xmllint", "--noout", file}, out), 0) << out;
  // Read back in its declared encoding, the escaped name is the typed one.
  EXPECT_EQ(ToolRun({"xmllint", "--xpath", "string(//НаименованиеОрганизации)", file}, out), 0);
  EXPECT_EQ(QString::fromStdString(out).trimmed(), CpToQt("РОМАШКА & <ЛЮТИК>"));
  EXPECT_EQ(FileBytes(file),
            FileBytes(SourceFolder() + "/forms/pfr-records/common/packs/tests/data/" + golden));
}

TEST_F(Adv62Test, GroupsAndNumbersOfTheTables) {
  const struct {
    const char *Name;
    std::vector<TLine> Lines;
    std::vector<std::string> Initial, Corrective; // "number type category" of each element
  } cases[] = {
      {"two categories of two packs",
       {{0, "", Pack("1", "НР", "1", "1", "1", "1", "1")},
        {0, "", Pack("2", "НР", "1", "1", "1", "1", "1")},
        {0, "", Pack("3", "ВЖНР", "1", "1", "1", "1", "1")},
        {0, "", Pack("4", "ВЖНР", "1", "1", "1", "1", "1")}},
       {"1 П НР", "2 П НР", "3 К НР", "4 П ВЖНР", "5 П ВЖНР", "6 К ВЖНР", "7 С"},
       {}},
      {"only corrective packs: no initial element, not even a total",
       {{1, "", Pack("1", "НР", "1", "1", "1", "1", "1")}},
       {},
       {"1 П НР", "2 К НР", "3 С"}},
      {"a debt pack starts no group, one inside a group gets no element",
       {{0, "Д", Pack("1", "НР", "1", "1", "1", "1", "1", "1")},
        {0, "", Pack("2", "НР", "1", "1", "1", "1", "1")},
        {0, "Д", Pack("3", "НР", "1", "1", "1", "1", "1", "1")}},
       {"1 П НР", "2 К НР", "3 С"},
       {}},
      {"a debt pack alone gives no element",
       {{0, "Д", Pack("1", "НР", "1", "1", "1", "1", "1", "1")}},
       {},
       {}},
      {"a category split by another sort",
       {{0, "", Pack("1", "НР", "1", "1", "1", "1", "1")},
        {2, "", Pack("2", "НР", "1", "1", "1", "1", "1")},
        {0, "", Pack("3", "НР", "1", "1", "1", "1", "1")}},
       {"1 П НР", "2 К НР", "3 П НР", "4 К НР", "5 С"},
       {"1 П НР", "2 К НР", "3 С"}},
      {"an untyped pack among the corrective ones",
       {{-1, "", Pack("1", "ВЖНР", "1", "1", "1", "1", "1")}},
       {},
       {"1 П ВЖНР", "2 К ВЖНР", "3 С"}},
  };
  for (const auto &c : cases) {
    std::vector<std::string> lines;
    Run(ListOf(c.Lines), [&lines](TADV62Xml &w) { lines = w.Lines; });
    EXPECT_EQ(Elements(lines, "СведенияОбИсходныхСведениях"), c.Initial) << c.Name;
    EXPECT_EQ(Elements(lines, "СведенияОкорректирующихСведениях"), c.Corrective) << c.Name;
  }
}

// The 2010 edition: its own program in the head, a debt pack may start a group and a pack
// without an information type is an initial one.
class Adv62Of2010Test : public Adv62Test {
protected:
  Adv62Of2010Test() {
    Edition.XmlProgram = "ТОЛМ: PERSRECORDS6_10A";
    Edition.XmlVersion = "2013.03.29";
    Edition.Rules.Adv62DebtStartsGroup = true;
    Edition.Rules.Adv62UntypedInitial = true;
    Edition.Rules.Adv62ProgressNext = false;
  }
  int Run2010(const TAdv62List &List, const std::function<void(TADV62Xml &)> &Check) {
    TADV62Xml window(Edition);
    window.Requisites = Requisites();
    window.Requisites.Year = "2010";
    window.Requisites.Quarter = "2";
    window.Requisites.Date = "15.01.2011";
    window.PackList = List;
    User().In("ADV62Xml").Then([&Check](QDialog *d) {
      auto *w = static_cast<TADV62Xml *>(d);
      ASSERT_TRUE(EFFileBuiltWait(w));
      Check(*w);
      ClickButton(d, "BitBtnCancel");
    });
    return window.ModalShow();
  }
};

TEST_F(Adv62Of2010Test, FileEqualsItsGoldenFile) {
  // A debt pack inside the first group; a sum of three decimals shown as stored and cut in
  // the subtotal.
  const std::vector<TLine> packs = {
      {0, "", Pack("00001", "НР", "1234.567", "1000.00", "300.00", "300.00", "2")},
      {0, "", Pack("00002", "НР", "100.00", "", "10.5", "10.50", "1")},
      {0, "Д", Pack("Dolg1", "НР", "999.00", "999.00", "999.00", "999.00", "9", "1")},
      {0, "", Pack("00003", "ХО", "50.00", "50.00", "15.00", "15.00", "1")},
      {1, "", Pack("00004", "НР", "12.346", "5", "", "1.256", "2")},
  };
  const std::string golden = "PFR-700-Y-2010-ORG-087-001-000001-DCK-00005-DPT-000000-DCK-00000.XML";
  Run2010(ListOf(packs, "4", "1"), [&](TADV62Xml &w) {
    w.SaveDialogInit();
    EXPECT_EQ(w.SaveDialog1.FileName, golden);
    ASSERT_TRUE(w.FileSaveQuiet());
  });
  const std::string file = Edition.PathJob() + golden;
  std::string out;
  EXPECT_EQ(ToolRun({"xmllint", "--noout", file}, out), 0) << out;
  EXPECT_EQ(FileBytes(file),
            FileBytes(SourceFolder() + "/forms/pfr-records/common/packs/tests/data/" + golden));
}

TEST_F(Adv62Of2010Test, DebtAndUntypedPacksInTheGroups) {
  const struct {
    const char *Name;
    std::vector<TLine> Lines;
    std::vector<std::string> Initial, Corrective;
  } cases[] = {
      {"a group of debt packs only gets its subtotal of zeros and a number",
       {{0, "", Pack("1", "НР", "1", "1", "1", "1", "1")},
        {0, "Д", Pack("Dolg1", "ХО", "9", "9", "9", "9", "9", "1")},
        {0, "", Pack("2", "ВЖНР", "1", "1", "1", "1", "1")}},
       {"1 П НР", "2 К НР", "3 К ХО", "4 П ВЖНР", "5 К ВЖНР", "6 С"},
       {}},
      {"an untyped pack is initial, not corrective",
       {{-1, "", Pack("1", "НР", "1", "1", "1", "1", "1")},
        {1, "", Pack("2", "НР", "1", "1", "1", "1", "1")}},
       {"1 П НР", "2 К НР", "3 С"},
       {"1 П НР", "2 К НР", "3 С"}},
  };
  for (const auto &c : cases) {
    std::vector<std::string> lines;
    Run2010(ListOf(c.Lines), [&lines](TADV62Xml &w) { lines = w.Lines; });
    EXPECT_EQ(Elements(lines, "СведенияОбИсходныхСведениях"), c.Initial) << c.Name;
    EXPECT_EQ(Elements(lines, "СведенияОкорректирующихСведениях"), c.Corrective) << c.Name;
  }
  // The debt group's subtotal adds nothing.
  std::vector<std::string> lines;
  Run2010(ListOf(cases[0].Lines), [&lines](TADV62Xml &w) { lines = w.Lines; });
  const auto at = std::find(lines.begin(), lines.end(), "    <КодКатегории>ХО</КодКатегории>");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(*(at + 2), "      <Начислено>0.00</Начислено>");
  EXPECT_EQ(*(at + 9), "    <КоличествоЗЛ>0</КоличествоЗЛ>");
}

// While the packs are walked the label shows the row just done and the last row, both counted
// from 0: of four rows the last is 3.
TEST_F(Adv62Of2010Test, ProgressShowsTheRowIndexAndTheLastRowIndex) {
  TAdv62List list = ListOf({{0, "", Pack("1", "НР", "1", "1", "1", "1", "1")},
                            {0, "", Pack("2", "НР", "1", "1", "1", "1", "1")},
                            {0, "", Pack("3", "ХО", "1", "1", "1", "1", "1")},
                            {1, "", Pack("4", "НР", "1", "1", "1", "1", "1")}});
  std::vector<std::string> shown;
  TADV62Xml *window = nullptr;
  const auto read = list.Read;
  list.Read = [&](int Line, TLxBInfo &Record) {
    if (window)
      shown.push_back(StrOfInt(Line) + ":" + QtToCp(window->LabelProgress->text()));
    return read(Line, Record);
  };
  TADV62Xml xml(Edition);
  window = &xml;
  xml.Requisites = Requisites();
  xml.PackList = list;
  User().In("ADV62Xml").Then([](QDialog *d) {
    ASSERT_TRUE(EFFileBuiltWait(d));
    ClickButton(d, "BitBtnCancel");
  });
  xml.ModalShow();
  // A row that starts a group is read for its category and as a pack, the row ending a group
  // once more.
  EXPECT_EQ(shown, (std::vector<std::string>{"0:Заголовок файла", "0:Заголовок файла", "1:0/3",
                                             "2:1/3", "2:1/3", "2:1/3", "3:2/3", "3:2/3"}));
}

TEST_F(Adv62Test, APackRecordThatCannotBeReadStopsTheBuild) {
  const struct {
    const char *Name;
    std::vector<TLine> Lines;
    const char *Box;
  } cases[] = {
      {"starting a group",
       {{0, "", Pack("1", "НР", "1", "1", "1", "1", "1"), true}},
       "Ошибка(1) работы с БД!"},
      {"inside a group",
       {{0, "", Pack("1", "НР", "1", "1", "1", "1", "1")},
        {0, "", Pack("2", "НР", "1", "1", "1", "1", "1"), true}},
       "Ошибка(2) работы с БД!"},
  };
  for (const auto &c : cases) {
    std::string box;
    User().In("ADV62Xml").Wait();
    User().In("Внимание!").Then([&box](QDialog *d) {
      box = BoxText(d);
      ClickButton(d, "CancelButton");
    });
    User().In("Внимание").Then([](QDialog *d) {
      EXPECT_NE(BoxText(d).find("Формирование сведений ОТМЕНЕНО!"), std::string::npos);
      ClickButton(d, "CancelButton");
    });
    // The window closes by itself: nothing can be saved.
    EXPECT_EQ(Run(ListOf(c.Lines), {}), mrCancel) << c.Name;
    EXPECT_NE(box.find(c.Box), std::string::npos) << c.Name << ": " << box;
    EXPECT_NE(box.find("Сообщите обслуживающему персоналу"), std::string::npos) << c.Name;
    EXPECT_EQ(User().Pending(), 0u) << c.Name;
  }
}

// "&Закрыть" while the build walks the list: it stops after the current line, says so and
// closes the window; the corrective packs are not walked.
TEST_F(Adv62Test, ACloseDuringTheWalkStopsItAfterTheCurrentLine) {
  TADV62Xml window(Edition);
  window.Requisites = Requisites();
  window.PackList = ListOf(Register);
  std::vector<int> asked;
  const auto pack = window.PackList.Pack;
  window.PackList.Pack = [&](int Line, int32_t &Kind, std::string &Debt) {
    asked.push_back(Line);
    if (Line == 2)
      ClickButton(&window, "BitBtnCancel");
    return pack(Line, Kind, Debt);
  };
  std::string box;
  User().In("ADV62Xml").Wait();
  User().In("Внимание").Then([&box](QDialog *d) {
    box = BoxText(d);
    ClickButton(d, "CancelButton");
  });
  EXPECT_EQ(window.ModalShow(), mrCancel);
  EXPECT_EQ(box, "\rФормирование сведений ОТМЕНЕНО!\r");
  EXPECT_EQ(std::set<int>(asked.begin(), asked.end()), (std::set<int>{0, 1, 2}));
  // The group walked so far keeps its subtotal and the payer's total; nothing corrective.
  int initial = 0, corrective = 0;
  for (const std::string &l : window.Lines) {
    initial += StrTrim(l) == "<СведенияОбИсходныхСведениях>";
    corrective += StrTrim(l) == "<СведенияОкорректирующихСведениях>";
  }
  EXPECT_EQ(initial, 4); // two packs, the subtotal, the total
  EXPECT_EQ(corrective, 0);
  EXPECT_EQ(window.Lines.back(), "</ФайлПФР>");
}

TEST_F(Adv62Test, TheRegisterViewGivesKindsDebtsRecordsAndCounts) {
  QWidget panel;
  TKardView view(&panel, Edition);
  view.Use->FileNameSet(Edition.PathJob() + "Pachki.LXB");
  int32_t kind = -1;
  std::string code;
  const struct {
    const char *Pach, *Svd;
    bool Debt;
  } packs[] = {{"00002", "исходные", false},
               {"Dolg1", "исходные", true},
               {"00003", "корректирующие", false},
               {"00004", "", false}};
  for (const auto &p : packs)
    ASSERT_TRUE(PackRecordAdd(*view.Use, kind, code,
                              {.Pach = p.Pach,
                               .Kat = "НР",
                               .Frm = "СЗВ-6-4",
                               .Svd = p.Svd,
                               .Debt = p.Debt,
                               .God = "2013",
                               .Per = "3"}));
  view.ColumnsDefine();
  view.ListLoad(false, true, true, true);
  const TAdv62List list = Adv62ListOf(view);
  ASSERT_EQ(list.Lines, 4);
  std::map<std::string, std::pair<int32_t, bool>> seen;
  for (int line = 0; line < list.Lines; ++line) {
    std::string debt;
    ASSERT_TRUE(list.Pack(line, kind, debt));
    TLxBase record;
    ASSERT_TRUE(list.Read(line, record));
    seen[record.FieldGet("ПАЧ", "")] = {kind, !StrTrim(debt).empty()};
  }
  const std::map<std::string, std::pair<int32_t, bool>> expected = {
      {"00002", {0, false}}, {"Dolg1", {0, true}}, {"00003", {1, false}}, {"00004", {-1, false}}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(StrTrim(list.InitialCount), "2");
  EXPECT_EQ(StrTrim(list.CorrCount), "1");
}

// The print of the register's list, read back as LibreOffice gives its text.
std::vector<std::string> PrintLines(const TLegacyEdition &Edition, const TAdv62List &List,
                                    const TAdv62Marks &Marks, std::vector<int> &Unread) {
  const std::string name = Edition.PathJob() + "ADV62.rtf";
  {
    TLxFile file;
    file.FileNameSet(name);
    file.Rewrite();
    file.Open();
    ADV62RtfWrite(Edition, List, file, Requisites(), Marks, Unread);
    file.Close();
  }
  return OfficeLines(TOffice::Text(name));
}

TEST_F(Adv62Test, PrintShowsRequisitesTablesAndTotals) {
  TAdv62Marks marks;
  marks.Q1 = "X";
  std::vector<TLine> lines = Register;
  lines.push_back({0, "", Pack("00009", "НР", "1", "1", "1", "1", "1"), true});
  std::vector<int> unread;
  const std::vector<std::string> text = PrintLines(Edition, ListOf(lines), marks, unread);
  EXPECT_EQ(unread, std::vector<int>{9});
  const std::string file = "PFR-700-Y-2013-ORG-087-001-000001-DCK-";
  const std::string tail = "-DPT-000000-DCK-00000";
  EXPECT_EQ(
      OfficeRunsMissing(
          text, {{"Форма АДВ-6-2"},
                 {"ОПИСЬ СВЕДЕНИЙ, передаваемых страхователем в ПФР"},
                 {"Регистрационный номер в ПФР", "087-001-000001"},
                 {"Наименование (краткое)", "Ромашка & Ко", "документов", "5"},
                 {"ИНН", "7701000001", "КПП", "770101001"},
                 {"пачек документов", "3"},
                 {"I квартал", "X", "I полугодие"},
                 {"Календарного года", "2013"},
                 {"Сведения об исходных сведениях:"},
                 // Debt packs are printed, amounts as stored.
                 {"1", "НР", "100.009", "50.00", "30.00", "30.00", "2", file + "00001" + tail},
                 {"2", "НР", "999.00", "999.00", "999.00", "999.00", "9", file + "Dolg1" + tail},
                 {"3", "НР", "200.00", "10.5", "10.50", "3", file + "00002" + tail},
                 {"4", "ВЖНР", "1.00", "1.00", "0.50", "0.50", "1", file + "00003" + tail},
                 {"5", "НР", "10.00", "10.00", "0", file + "00008" + tail},
                 {"Итого по страхователю", "1310.01", "1060.00", "1040.00", "1040.00", "15", "5"},
                 {"Сведения о корректирующих (отменяющих) сведениях:"},
                 {"1", "НР", "100.009", "5", "1.255", file + "00004" + tail},
                 {"Итого по страхователю", "100.01", "5.00", "0.00", "1.26", "1", "2"},
                 {"Директор", "Иванов И. И."},
                 {"(должность)", "(Ф.  И. О)", "(подпись)"}}),
      "");
  // The untyped pack is in neither table.
  for (const std::string &l : text)
    EXPECT_EQ(l.find(file + "00007"), std::string::npos) << l;
  EXPECT_EQ(TOffice::Sheets(Edition.PathJob() + "ADV62.rtf"), 1);
  // The form's texts hold their letters as escapes of their codes, the values as typed.
  const std::string rtf = FileBytes(Edition.PathJob() + "ADV62.rtf");
  for (const char *fixed :
       {"ОПИСЬ СВЕДЕНИЙ", "Форма АДВ-6-2", "Итого по страхователю", "(подпись)"})
    EXPECT_EQ(rtf.find(fixed), std::string::npos) << fixed;
  for (const char *escaped : {"\\'ce\\'cf\\'c8\\'d1\\'dc \\'d1\\'c2\\'c5\\'c4\\'c5\\'cd\\'c8\\'c9",
                              "\\'c8\\'f2\\'ee\\'e3\\'ee", "\\'b9 \\'ef/\\'ef"})
    EXPECT_NE(rtf.find(escaped), std::string::npos) << escaped;
  for (const char *value : {"Ромашка & Ко", "Директор", "Иванов И. И.", "НР"})
    EXPECT_NE(rtf.find(value), std::string::npos) << value;
  // The period's boxes end their row; the year stands on a row of its own.
  const std::vector<std::string> places = RtfRowPlaces(rtf);
  const auto period =
      std::find(places.begin(), places.end(), "-57 28: 925 1208 2420 2696 3922 4225 4813 5108");
  ASSERT_NE(period, places.end()) << ::testing::PrintToString(places);
  EXPECT_EQ(*std::next(period), "-57 28: 1859 3104");
  // The form's row, its tables' columns and the signature end where the form measures them.
  for (const char *row :
       {"-57 28: 7293 14695", "-57 28: 1683 4301 5423 13598 14691",
        "-57 28: 374 1738 2929 4120 5311 6502 7895 14596", "-57 28: 3062 3196 8327 8461 9595"})
    EXPECT_NE(std::find(places.begin(), places.end(), row), places.end()) << row;
  // Every text in Arial, the head's captions and the values alike.
  const std::string flat = TOffice::Flat(Edition.PathJob() + "ADV62.rtf");
  for (const char *t :
       {"Форма АДВ-6-2", "Реквизиты страхователя:", "Итого по страхователю", "(должность)"})
    EXPECT_TRUE(OfficeRunStyled(flat, t, "style:font-name=\"Arial\"")) << t;
}

// An inventory of 90 initial and 20 corrective packs runs over its sheets: each pack's row whole
// on one sheet in the register's order, every sheet but the last filled, the corrective table
// and the signature after the last initial pack.
TEST_F(Adv62Test, ALongInventoryFillsItsSheets) {
  std::vector<TLine> lines;
  std::vector<std::vector<std::string>> rows;
  const std::string file = "PFR-700-Y-2013-ORG-087-001-000001-DCK-";
  for (int n = 1; n <= 110; ++n) {
    const std::string pack = StrPadLeft(StrOfInt(n + 10), '0', 5);
    const std::string sum = StrOfInt(1000 + n) + ".00", base = StrOfInt(5000 + n) + ".00";
    lines.push_back({n <= 90 ? 0 : 1, "",
                     Pack(pack.c_str(), "НР", sum.c_str(), base.c_str(), "1.00", "1.00", "1")});
    rows.push_back({sum, file + pack});
  }
  TAdv62Marks marks;
  marks.Q1 = "X";
  std::vector<int> unread;
  PrintLines(Edition, ListOf(lines, "90", "20"), marks, unread);
  EXPECT_TRUE(unread.empty());
  const std::vector<TOfficeSheet> sheets = TOffice::SheetsRead(Edition.PathJob() + "ADV62.rtf");
  ASSERT_GE(sheets.size(), 3u);
  EXPECT_EQ(TextsMissingInOrder(sheets[0].Text,
                                {"Форма АДВ-6-2", "Сведения об исходных сведениях:", "1001.00"}),
            "");
  EXPECT_EQ(OfficeFlowFault(sheets, OfficeRowsPerSheet(sheets, rows), 1134, 600), "");
  EXPECT_EQ(TextsMissingInOrder(sheets.back().Text,
                                {"Сведения о корректирующих (отменяющих) сведениях:", "1110.00",
                                 "Итого по страхователю", "Директор", "(подпись)"}),
            "");
}

TEST_F(Adv62Test, PrintWithoutCorrectivePacksEndsWithTheInitialTotal) {
  std::vector<int> unread;
  const std::vector<std::string> text =
      PrintLines(Edition, ListOf({}, "", "0"), TAdv62Marks{}, unread);
  EXPECT_TRUE(unread.empty());
  EXPECT_EQ(OfficeRunsMissing(text, {{"Итого по страхователю", "0.00", "0.00", "0.00", "0.00"}}),
            "");
  for (const std::string &l : text)
    EXPECT_EQ(l.find("корректирующих (отменяющих)"), std::string::npos) << l;
}

// A 2010 pack without an information type is an initial one in the print as in the file: its
// row and sums stand in the first table, the corrective pack alone in the second.
TEST_F(Adv62Of2010Test, PrintCountsAnUntypedPackAsInitialAsTheFileDoes) {
  const std::vector<TLine> packs = {
      {0, "", Pack("00001", "НР", "100.00", "50.00", "30.00", "30.00", "2")},
      {-1, "", Pack("00002", "НР", "7.00", "7.00", "1.00", "1.00", "1")},
      {1, "", Pack("00003", "НР", "5.00", "5.00", "", "", "1")},
  };
  std::vector<int> unread;
  const std::vector<std::string> text =
      PrintLines(Edition, ListOf(packs, "1", "1"), TAdv62Marks{}, unread);
  EXPECT_TRUE(unread.empty());
  const std::string file = "PFR-700-Y-2013-ORG-087-001-000001-DCK-";
  const std::string tail = "-DPT-000000-DCK-00000";
  EXPECT_EQ(OfficeRunsMissing(
                text, {{"Сведения об исходных сведениях:"},
                       {"1", "НР", "100.00", "50.00", "30.00", "30.00", "2", file + "00001" + tail},
                       {"2", "НР", "7.00", "7.00", "1.00", "1.00", "1", file + "00002" + tail},
                       {"Итого по страхователю", "107.00", "57.00", "31.00", "31.00", "3", "2"},
                       {"Сведения о корректирующих (отменяющих) сведениях:"},
                       {"1", "НР", "5.00", "5.00", "1", file + "00003" + tail},
                       {"Итого по страхователю", "5.00", "5.00", "0.00", "0.00", "1", "1"}}),
            "");
  EXPECT_EQ(std::count(text.begin(), text.end(), file + "00002" + tail), 1);
  // The file lists the same packs as initial ones.
  std::vector<std::string> lines;
  Run2010(ListOf(packs, "1", "1"), [&lines](TADV62Xml &w) { lines = w.Lines; });
  EXPECT_EQ(Elements(lines, "СведенияОбИсходныхСведениях"),
            (std::vector<std::string>{"1 П НР", "2 П НР", "3 К НР", "4 С"}));
}

// A person paying for himself reports the year: his pack of the year writes the months of the
// last quarter, whose amounts the card holds, never months before January.
TEST_F(Adv62Test, APersonsOwnYearPackWritesTheLastQuartersMonths) {
  class TSelfEdition : public pfrlegacy::test::TTestEdition {
  public:
    bool SelfMode() const override { return true; }
  } self;
  self.Values.ReportYearSet("2013");
  self.Values.ReportPeriodSet("12");
  TNovaUse use;
  use.FileNameSet(self.PathJob() + "00001Spis.LXB");
  pfrlegacy::test::PersonCardsWrite(use, {{{"ТБН", "1"},
                                           {"ФАМ", "Петров"},
                                           {"ИМЯ", "Пётр"},
                                           {"СРН", "112-233-445 95"},
                                           {"ДГВ", "трудовой"},
                                           {"Ч1", "100"},
                                           {"Ч2", "200"},
                                           {"Ч3", "300"},
                                           {"ЧК", "600"}}});
  use.PackKind = 0;
  use.PackContract = "трудовой";
  pfrlegacy::test::PackPeriodSet(use, "2013", "12");
  TNovaXml window(self, use);
  window.IsSzv64 = true;
  window.InfoKind = XmlInfoKindOf("исходные");
  window.CategoryCode = "ФЛ";
  window.PackNumber = "1";
  window.LineCount = 1;
  window.CardRead = [&use](int Line, TLxBInfo &Card) {
    return use.CardGet(0, StrOfInt(Line + 1), Card);
  };
  window.Total = [](int) { return std::string("600"); };
  std::vector<std::string> months;
  User().In("NovaXml").Then([&months](QDialog *d) {
    auto *w = static_cast<TNovaXml *>(d);
    ASSERT_TRUE(EFFileBuiltWait(w));
    for (const std::string &l : w->Lines)
      if (StrTrim(l).rfind("<Месяц>", 0) == 0)
        months.push_back(StrTrim(l));
    ClickButton(d, "BitBtnCancel");
  });
  window.ModalShow();
  EXPECT_EQ(months, (std::vector<std::string>{"<Месяц>10</Месяц>", "<Месяц>11</Месяц>",
                                              "<Месяц>12</Месяц>"}));
}

TEST_F(Adv62Test, APrintPassingOverUnreadPacksIsShownWithOneNotice) {
  TOpenerStandIn opener;
  std::vector<TLine> lines = Register;
  lines[2].Unread = true;
  lines[4].Unread = true;
  std::string notice;
  User().In("Сообщение").Then([&notice](QDialog *d) {
    notice = BoxText(d);
    ClickButton(d, "OKButton");
  });
  Adv62PrintRun(Edition, Requisites(), TAdv62Marks{}, ListOf(lines));
  EXPECT_TRUE(opener.WasOpened(Edition.PathJob() + "ADV62.rtf"));
  EXPECT_NE(notice.find("Не напечатаны пачки строк: 3, 5"), std::string::npos) << notice;
  // The readable packs are printed, the unread ones left out of the rows and the totals.
  const std::vector<std::string> text = OfficeLines(TOffice::Text(Edition.PathJob() + "ADV62.rtf"));
  EXPECT_EQ(OfficeRunsMissing(text, {{"Итого по страхователю", "1110.01", "1060.00", "1029.50",
                                      "1029.50", "12", "4"}}),
            "");
}

} // namespace
