// The 2006 certificate editor: the rate's percent from IncomTax.mod ("?" for a letter it lacks,
// the tax then at 0), the chain of computed sums and taxes with the form's rounding, the taxes
// page with the past years' taxes counted into the debts and without the other deductions and
// the tax transferred, the hidden sex set by the patronymic; the document kind and citizenship
// named through DbfAccess08a, and what the check finds without it; where the first finding
// sends the user.
#include "forms/common/Dbf.h"
#include "forms/ndfl2/IncomeCert06a/Tables.h"
#include "forms/ndfl2/IncomeCert06a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/FormP050Job.h"
#include "forms/ndfl2/common/FormStavka.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/OneRatePages.h"
#include "forms/ndfl2/common/P050Use.h"
#include "forms/ndfl2/common/tests/CheckFocus.h"
#include "forms/ndfl2/common/tests/EditorButtons.h"
#include "forms/ndfl2/common/tests/GridNames.h"
#include "framework/modules/DllDbfAccess08a.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "outside/SystemBooks/SystemBooks.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"
#include "testkit/ScriptedUser.h"
#include "testkit/WindowFit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <array>
#include <map>

namespace incomecert06a {
namespace {

using ndfl2::TFormP050Job;

class Editor06aTest : public TDocumentFixture {
protected:
  Editor06aTest() {
    LxMsgInstall();
    TestHost().Globals().Year = "2008";
    Use.FileNameSet(Job + "People.LXB");
    EXPECT_TRUE(Use.BaseControl(false, false, false));
    Params.ParamsLoad();
    for (const auto &[file, code, name] :
         {std::tuple{"Document.cod", "21", "Паспорт гражданина Российской Федерации"},
          {"Country.cod", "643", "РОССИЯ"}}) {
      TDbfWriter t;
      t.FieldAdd("CODE", 'C', 3);
      t.FieldAdd("NAME", 'C', 60);
      t.RowAdd({code, name});
      EXPECT_TRUE(t.Write(System + file));
    }
  }
  ~Editor06aTest() override { DbfAccessDrop(); }
  ndfl2::THeadVarNdfl2 &G() { return TestHost().GlobalsAs<ndfl2::THeadVarNdfl2>(); }
  // The DBF access module of the list window, loaded from the SysDll folder.
  void DbfAccessLoad() {
    G().DllDbfAccess08aAlarm();
    TDllDbfAccess08a *d = G().DllDbfAccess08a();
    d->CandidatesSysAdd(SysDll, App, "DbfAccess08a.dll");
    ASSERT_TRUE(d->LoadQuiet());
    d->CloneParamSet("");
    EXPECT_NE(d->Alarm(), 0);
    Loaded = true;
  }
  void DbfAccessDrop() {
    if (!Loaded)
      return;
    G().DllDbfAccess08a()->Retreat();
    G().DllDbfAccess08a()->Unload();
    G().DllDbfAccess08aRetreat();
    Loaded = false;
  }
  // The System folder's Profit.mod and Deduct.mod as the suite ships them; the name of each
  // code by its file's name and the code.
  std::map<std::string, std::string> ShippedBooksWrite() {
    std::map<std::string, std::string> names;
    for (const systembooks::TDbfBook &b : systembooks::DbfBooks()) {
      const std::string file = b.FileName;
      if (file != "Profit.mod" && file != "Deduct.mod")
        continue;
      TDbfWriter t;
      for (const auto &c : b.Columns)
        t.FieldAdd(c.Name, c.Type, c.Length);
      for (const auto &r : b.Rows) {
        t.RowAdd(std::vector<std::string>(r.begin(), r.end()));
        names[file + r[0]] = r[1];
      }
      EXPECT_TRUE(t.Write(System + file));
    }
    return names;
  }
  static void Load(TFormP050Job &Editor, const TItems &Items) {
    TLxBase card;
    for (const auto &[key, value] : Items)
      card.ItemAdd(key, value);
    Editor.RecordToForm(card);
  }
  static std::string Text(QWidget *Edit) { return QtToCp(static_cast<QLineEdit *>(Edit)->text()); }
  static std::string Named(TFormP050Job &Editor, const char *Name) {
    return Text(ChildNamed(&Editor, Name));
  }

  ndfl2::TI050Use Params{ParamsTable};
  ndfl2::TP050Use Use{PeopleDictionary};
  bool Loaded = false;
  // A resident with a document, a citizenship and a wage of January at "П".
  const TItems Person = {{"К", "1"},          {"ФН", "1"},        {"ФФ", "ОРЛОВ"},
                         {"ФИ", "ОЛЕГ"},      {"ФО", "ОЛЕГОВИЧ"}, {"ФИНН", "500100732259"},
                         {"ФДр", "19800115"}, {"ФМ", "21"},       {"ФМн", "45 01 123456"},
                         {"ФС", "1"},         {"ФГ", "643"},      {"НСк", "П"},
                         {"ДВМ", "1"},        {"ДВК", "2000"},    {"ДВУ", "10000.00"},
                         {"ДВк", " "},        {"ДВу", " "},       {"УУ", "10000.00"},
                         {"УО", "10000.00"},  {"НИ", "1300"},     {"НУ", "1300"}};
};

// Lines of month, income code and sum, deduction code and sum; an empty cell stored as a blank.
TItems Lines(std::initializer_list<std::array<const char *, 5>> Rows) {
  TItems items;
  for (const auto &r : Rows)
    for (size_t i = 0; i < 5; ++i)
      items.emplace_back((const char *[]){"ДВМ", "ДВК", "ДВУ", "ДВк", "ДВу"}[i],
                         *r[i] ? r[i] : " ");
  return items;
}

// The card without its lines, with Lines and More's values set or added.
TItems With(TItems Items, const TItems &More, const TItems &NewLines = {}) {
  if (!NewLines.empty()) {
    std::erase_if(Items, [](const auto &I) { return I.first.rfind("ДВ", 0) == 0; });
    Items.insert(Items.end(), NewLines.begin(), NewLines.end());
  }
  for (const auto &[key, value] : More) {
    bool set = false;
    for (auto &[k, v] : Items)
      if (k == key && !set) {
        v = value;
        set = true;
      }
    if (!set)
      Items.emplace_back(key, value);
  }
  return Items;
}

// The chain as the editor computes it: the rate of the letter, the tax of "П" on the taxable
// sum with halves rounded away from zero, any other letter's line by line, the deductions'
// caps, and a free income below nothing.
TEST_F(Editor06aTest, TheChainOfComputedValues) {
  struct TCase {
    const char *Name;
    TItems Changes;
    std::vector<std::pair<const char *, const char *>> Computed;
    TItems Lines = {};
  };
  const TCase cases[] = {
      {"13 % of 10000.00", {}, {{"EditPDTax", "13"}, {"EditTaxCountCalc", "1300"}}},
      {"13 % of 100.50 is 13.065", {{"УО", "100.50"}}, {{"EditTaxCountCalc", "13"}}},
      {"13 % of 103.85 is 13.5005", {{"УО", "103.85"}}, {{"EditTaxCountCalc", "14"}}},
      {"a letter the book lacks", {{"НСк", "Ж"}}, {{"EditPDTax", "?"}, {"EditTaxCountCalc", "0"}}},
      {"no letter yet", {{"НСк", ""}}, {{"EditPDTax", "?"}, {"EditTaxCountCalc", "0"}}},
      {"standard deductions above the free income",
       {{"УУ", "1500.00"}},
       {{"EditSumFreeCalc", "1500.00"}, {"EditSumStdCalc", "1500.00"}},
       Lines({{"1", "2000", "1500.00", "", ""}, {"13", "", "", "103", "2000.00"}})},
      // The caps floored at zero: no negative deduction is asked for.
      {"a negative free income",
       {},
       {{"EditSumFreeCalc", "-2000.00"},
        {"EditSumStdCalc", "0.00"},
        {"EditSumHouseCalc", "0.00"},
        {"EditSumCalc", "0.00"}},
       Lines({{"1", "2000", "10000.00", "503", "12000.00"},
              {"13", "", "", "103", "400.00"},
              {"13", "", "", "311", "300.00"}})},
      {"confirmed standard deductions above the free income",
       {{"СИУс", "12000.00"}},
       {{"EditSumStdCalc", "10000.00"}, {"EditSumHouseCalc", "0.00"}},
       Lines({{"1", "2000", "10000.00", "", ""},
              {"13", "", "", "103", "12000.00"},
              {"13", "", "", "311", "300.00"}})},
      // "Д" at 9 %: each line's tax rounded before it is added, the year's line left out.
      {"9 % line by line",
       {{"НСк", "Д"}},
       {{"EditPDTax", "9"}, {"EditTaxCountCalc", "95"}},
       Lines({{"1", "2000", "1000.00", "", ""},
              {"2", "2000", "55.55", "", ""},
              {"13", "", "", "103", "500.00"}})},
  };
  // Every field and the lines memo, as a fresh editor shows them.
  const auto shown = [](TFormP050Job &Editor) {
    std::vector<std::string> texts;
    for (const QLineEdit *e : Editor.findChildren<QLineEdit *>())
      texts.push_back(QtToCp(e->objectName()) + "=" + QtToCp(e->text()));
    texts.push_back("memo=" + QtToCp(Editor.OneRate->MemoPD->toPlainText()));
    return texts;
  };
  std::vector<std::vector<std::string>> fresh;
  for (const TCase &c : cases) {
    TFormP050Job editor(TestHost(), CertEditor, Params, Use);
    Load(editor, With(Person, c.Changes, c.Lines));
    for (const auto &[name, value] : c.Computed)
      EXPECT_EQ(Named(editor, name), value) << c.Name << ": " << name;
    EXPECT_EQ(editor.OneRate->BitBtnPDJoin->isEnabled(), editor.OneRate->RateLetter == "П")
        << c.Name << ": joining is for П only";
    fresh.push_back(shown(editor));
  }
  // A file's check loads card after card into one hidden editor: each shows as it does alone.
  TFormP050Job kept(TestHost(), CertEditor, Params, Use);
  for (int round = 0; round < 2; ++round)
    for (size_t i = 0; i < std::size(cases); ++i) {
      Load(kept, With(Person, cases[i].Changes, cases[i].Lines));
      EXPECT_EQ(shown(kept), fresh[i]) << cases[i].Name;
    }
}

// The 2006 taxes page: the computed taxes read-only and grey, the two debts read-only on the
// face of an edit, as the typed taxes stand.
TEST_F(Editor06aTest, TheDebtsReadOnlyNotGrey) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  Load(editor, Person);
  std::vector<std::string> seen;
  for (const char *name : {"EditTaxCountCalc", "EditTaxCalc", "EditTaxCount", "EditTaxToFNS",
                           "EditTaxPlus", "EditTaxMinus"}) {
    const auto *e = static_cast<QLineEdit *>(ChildNamed(&editor, name));
    const QPalette &p = e->palette();
    const bool grey =
        p.color(QPalette::Active, QPalette::Base) == p.color(QPalette::Active, QPalette::Button);
    seen.push_back(std::string(name) + (e->isReadOnly() ? " read-only" : "") +
                   (grey ? " grey" : ""));
  }
  EXPECT_EQ(seen,
            (std::vector<std::string>{"EditTaxCountCalc read-only grey",
                                      "EditTaxCalc read-only grey", "EditTaxCount", "EditTaxToFNS",
                                      "EditTaxPlus read-only", "EditTaxMinus read-only"}));
}

// The taxes page: the past years' taxes are there, in the page's group box, and count into the
// debts; the other deductions and the tax transferred are not; the card keeps none of them.
TEST_F(Editor06aTest, TheTaxesPageAndTheDebts) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  Load(editor, With(Person, {{"НИ", "100"}, {"НУ", "80"}}));
  ndfl2::TOneRatePages &p = *editor.OneRate;
  EXPECT_EQ(Text(p.Entered("НД+")), "20") << "no stored debts: they follow the taxes";
  EXPECT_EQ(Text(p.Entered("НД-")), "0");
  for (const char *gone : {"EditSumOther", "EditSumOtherCalc", "EditTaxPerech"})
    EXPECT_EQ(editor.findChild<QWidget *>(QString::fromLatin1(gone)), nullptr) << gone;
  // The page's one group box without a caption holds the taxes in the form's order, the debts
  // last; the pages carry no hints of their own.
  const auto boxes = p.TabSheetTax->findChildren<QGroupBox *>();
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_TRUE(boxes[0]->title().isEmpty());
  for (QWidget *page : {p.TabSheetPD, p.TabSheetSum, p.TabSheetTax})
    EXPECT_TRUE(editor.PageControl1->tabToolTip(editor.PageControl1->indexOf(page)).isEmpty())
        << QtToCp(page->objectName());
  auto *grid = static_cast<QGridLayout *>(boxes[0]->layout());
  ASSERT_NE(grid, nullptr);
  int last = -1;
  for (const char *key : {"НИ", "НУ", "НПв", "НПз", "НПу", "Нфнс", "НД+", "НД-"}) {
    EXPECT_EQ(p.Entered(key)->parentWidget(), boxes[0]) << key;
    int row = -1, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(p.Entered(key)), &row, &column, &rows, &columns);
    EXPECT_GT(row, last) << key;
    last = row;
  }
  for (const char *shown : {"EditTaxReBack", "EditTaxRePass", "EditTaxRe", "EditTaxToFNS"}) {
    QWidget *e = ChildNamed(&editor, shown);
    EXPECT_FALSE(e->isHidden()) << shown;
    EXPECT_TRUE(e->isEnabled()) << shown;
  }
  const struct {
    const char *Count, *Tax, *ReBack, *RePass, *Re, *ToFns, *Plus, *Minus;
  } debts[] = {{"1300", "1000", "0", "0", "0", "300", "0", "0"},
               {"1300", "1000", "100", "0", "50", "0", "250", "0"},
               {"1300", "1300", "0", "40", "0", "0", "0", "40"}};
  for (const auto &d : debts) {
    const std::pair<const char *, const char *> typed[] = {{"НИ", d.Count},   {"НУ", d.Tax},
                                                           {"НПв", d.ReBack}, {"НПз", d.RePass},
                                                           {"НПу", d.Re},     {"Нфнс", d.ToFns}};
    for (const auto &[key, value] : typed)
      p.Entered(key)->setText(CpToQt(value));
    EXPECT_EQ(Text(p.Entered("НД+")), d.Plus) << d.Count << " " << d.Tax;
    EXPECT_EQ(Text(p.Entered("НД-")), d.Minus) << d.Count << " " << d.Tax;
  }
  TLxBase saved;
  editor.FormToRecord(saved);
  EXPECT_EQ(saved.FieldGet("НПз", "-"), "40");
  EXPECT_EQ(saved.FieldGet("НД-", "-"), "40");
  for (const char *key : {"СИУп", "НП", "ФPr", "ФTN"})
    EXPECT_EQ(saved.FieldGet(key, "-"), "-") << key;
}

// The sex: hidden and disabled, still kept, set by the patronymic.
TEST_F(Editor06aTest, TheHiddenSexFollowsThePatronymic) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  Load(editor, With(Person, {{"ФП", "2"}}));
  auto *sex = static_cast<QComboBox *>(ChildNamed(&editor, "ComboBoxSex"));
  EXPECT_TRUE(sex->isHidden());
  EXPECT_FALSE(sex->isEnabled());
  EXPECT_EQ(sex->currentIndex(), 1);
  const std::pair<const char *, int> endings[] = {{" ИВАНОВИЧ ", 0}, {"ИВАНОВНА", 1}, {"ОГЛЫ", 0},
                                                  {"ПЕТРОВИЧ", 0},   {"КЫЗЫ", 1},     {"ДЖОН", 1}};
  QLineEdit *patronymic = editor.Edit("EditName2");
  for (const auto &[text, index] : endings) {
    patronymic->setText(CpToQt(text));
    EditExitRun(patronymic); // leaving the field trims it in place
    EXPECT_EQ(sex->currentIndex(), index) << text;
    EXPECT_EQ(QtToCp(patronymic->text()), StrTrim(text));
  }
  TLxBase saved;
  editor.FormToRecord(saved);
  EXPECT_EQ(saved.FieldGet("ФП", ""), "2");
  // A stored sex outside the two items takes the nearest one and is saved as that, not "0".
  for (const auto &[stored, back] : {std::pair{"3", "2"}, {"0", "1"}, {"Ж", "1"}}) {
    Load(editor, With(Person, {{"ФП", stored}}));
    TLxBase card;
    editor.FormToRecord(card);
    EXPECT_EQ(card.FieldGet("ФП", ""), back) << stored;
  }
}

// The main data remembered in the parameters, the sex with them, and put back into another
// certificate.
TEST_F(Editor06aTest, TheMainDataRememberedAndRestored) {
  DbfAccessLoad();
  Params.FileNameSet(Job + "Init.LXB");
  ASSERT_TRUE(Params.BaseControl(false, false, false));
  ASSERT_TRUE(Params.ParamsSave());
  {
    TFormP050Job editor(TestHost(), CertEditor, Params, Use);
    Load(editor, With(Person, {{"ФП", "2"}, {"ФС", "2"}}));
    User().In("Сообщение").Answer(mrOK).In("Внимание!").Answer(mrCancel); // no address
    editor.BitBtnMainSaveClick();
    EXPECT_EQ(User().Pending(), 0u);
  }
  ndfl2::TI050Use stored{ParamsTable};
  stored.FileNameSet(Job + "Init.LXB");
  ASSERT_TRUE(stored.ParamsLoad());
  EXPECT_EQ(stored.Text("ХФФ"), "ОРЛОВ");
  EXPECT_EQ(stored.Text("ХФП"), "1");
  EXPECT_EQ(stored.Text("ХФС"), "1");
  EXPECT_EQ(stored.Text("ХФМ"), "21");
  TFormP050Job editor(TestHost(), CertEditor, stored, Use);
  Load(editor, {{"К", "2"}, {"ФН", "2"}});
  editor.MainDataRestore();
  EXPECT_EQ(Named(editor, "EditName"), "ОРЛОВ");
  EXPECT_EQ(static_cast<QComboBox *>(ChildNamed(&editor, "ComboBoxSex"))->currentIndex(), 1);
  EXPECT_EQ(Named(editor, "EditDoc"), "Паспорт гражданина Российской Федерации");
  EXPECT_EQ(Named(editor, "EditNumber"), "2") << "the number is never remembered";
}

std::vector<std::string> Findings(TFormP050Job &Editor, int &Error, int &Warning) {
  std::vector<std::string> lines;
  Editor.CertificateCheck(lines, Error, Warning);
  return lines;
}

// "Сохранить" on a certificate without a number, the field never entered: the findings name it
// "()" and the card keeps no number, as no rule of this form reads it.
TEST_F(Editor06aTest, ACertificateWithoutANumberKeepsNone) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TItems card = With(Person, {{"ФИНН", "500100732250"}});
  std::erase_if(card, [](const auto &I) { return I.first == "ФН"; });
  Load(editor, card);
  std::string heading;
  User()
      .In("FormP050Job")
      .Then([](QDialog *e) {
        ChildNamed(e, "EditName")->setFocus();
        ClickButton(e, "BitBtnOK");
      })
      .In("Результаты проверки")
      .Then([&heading](QDialog *d) {
        heading = StrBeforeChar(
            QtToCp(d->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain"))->toPlainText()),
            '\n');
        d->done(mrCancel); // "Оставить так"
      });
  EXPECT_EQ(UiModalShow(&editor), mrOK);
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(heading, "() ОРЛОВ ОЛЕГ ОЛЕГОВИЧ");
  TLxBase saved;
  editor.FormToRecord(saved);
  EXPECT_EQ(saved.FieldGet("ФН", "-"), "-");
}

// The codes named through the DBF access module; without it the names are empty and the
// check reports the document's code and the citizenship.
TEST_F(Editor06aTest, CodesNamedThroughTheDbfAccessModule) {
  {
    DbfAccessLoad();
    TFormP050Job editor(TestHost(), CertEditor, Params, Use);
    Load(editor, Person);
    EXPECT_EQ(Named(editor, "EditDoc"), "Паспорт гражданина Российской Федерации");
    EXPECT_EQ(Named(editor, "EditCitizen"), "РОССИЯ");
    int error = -1, warning = -1;
    EXPECT_EQ(Findings(editor, error, warning), std::vector<std::string>{});
    DbfAccessDrop();
  }
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  Load(editor, Person);
  EXPECT_EQ(Named(editor, "EditDoc"), "");
  EXPECT_EQ(Named(editor, "EditCitizen"), "");
  int error = -1, warning = -1;
  EXPECT_EQ(Findings(editor, error, warning),
            (std::vector<std::string>{"(1) ОРЛОВ ОЛЕГ ОЛЕГОВИЧ",
                                      "  - Нет такого кода документа в справочнике",
                                      "  - Не указано гражданство"}));
  EXPECT_EQ(error, 0);
  EXPECT_EQ(warning, 5);
}

// A new certificate with a month's deduction typed before its income: the computed deductions
// stay at 0.00, so the save's check asks for none below nothing.
TEST_F(Editor06aTest, NoNegativeDeductionBeforeTheIncome) {
  DbfAccessLoad();
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  Load(editor, With(Person, {{"УУ", "0.00"}, {"УО", "0.00"}, {"НИ", "0"}, {"НУ", "0"}},
                    Lines({{"1", "", "", "503", "1200.00"},
                           {"13", "", "", "103", "400.00"},
                           {"13", "", "", "311", "300.00"}})));
  EXPECT_EQ(Named(editor, "EditSumFullCalc"), "0.00");
  EXPECT_EQ(Named(editor, "EditSumFreeCalc"), "-1200.00");
  EXPECT_EQ(Named(editor, "EditSumStdCalc"), "0.00");
  EXPECT_EQ(Named(editor, "EditSumHouseCalc"), "0.00");
  EXPECT_EQ(Named(editor, "EditSumCalc"), "0.00");
  int error = -1, warning = -1;
  for (const std::string &line : Findings(editor, error, warning)) {
    EXPECT_EQ(line.find("Сумма стандартных вычетов"), std::string::npos) << line;
    EXPECT_EQ(line.find("Сумма имущественных вычетов"), std::string::npos) << line;
  }
}

// The lines' findings in their order, each a warning of code 10; a month's deduction without an
// income code is no error.
TEST_F(Editor06aTest, TheLinesFindings) {
  DbfAccessLoad();
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  Load(editor, With(Person, {{"УУ", "1000.00"}},
                    Lines({{"1", "2000", "1000.00", "", ""},
                           {"2", "", "", "503", "100.00"},
                           {"3", "2760", "-5.00", "103", "0.00"}})));
  int error = -1, warning = -1;
  const auto lines = Findings(editor, error, warning);
  const std::vector<std::string> expected = {
      "  - Месяц (2) Обнаружен вычет, сумма которого (100.00) превышает сумму дохода ()",
      "  - Месяц (3) Код вычета (103) не соответствует коду дохода (2760)",
      "  - Месяц (3) Обнаружена отрицательная сумма дохода (-5.00)",
      "  - Месяц (3) Обнаружен нулевой вычет"};
  for (const std::string &line : expected)
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  for (const std::string &line : lines)
    EXPECT_EQ(line.find("Не указан \"Код дохода\""), std::string::npos) << line;
  EXPECT_EQ(error, 0);
  EXPECT_EQ(warning, 10);
}

// The names missing: the heading and two errors, no "Оставить так", the main page and the
// surname; the rate missing sends to the lines page's rate button.
TEST_F(Editor06aTest, TheFirstFindingsPageAndField) {
  DbfAccessLoad();
  {
    TFormP050Job editor(TestHost(), CertEditor, Params, Use);
    Load(editor, With(Person, {{"ФФ", ""}, {"ФИ", ""}}));
    int error = -1, warning = -1;
    const auto lines = Findings(editor, error, warning);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "(1)   ОЛЕГОВИЧ");
    EXPECT_EQ(lines[1], "  ? Не указана фамилия физического лица");
    EXPECT_EQ(lines[2], "  ? Не указано имя физического лица");
    EXPECT_EQ(error, 1);
    ndfl2::CheckFocusExpect(ndfl2::CheckFocusOf(editor, editor.OneRate->TabSheetTax, mrOK),
                            "TabSheetMain", "EditName", nullptr);
  }
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  Load(editor, With(Person, {{"НСк", ""}}));
  ndfl2::CheckFocusExpect(ndfl2::CheckFocusOf(editor, editor.TabSheetMain, mrOK), "TabSheetPD",
                          "ButtonPDTax", nullptr);
}

// A warning's "Вернуться" sends to its page and field; "Оставить так" saves.
TEST_F(Editor06aTest, TheFirstWarningsPageAndField) {
  DbfAccessLoad();
  struct TCase {
    TItems Changes;
    int Answer;
    const char *Page, *Focus; // no page: it closes; no focus: the lines list
  };
  const TCase cases[] = {
      {{{"ФО", ""}}, mrOK, "TabSheetMain", "EditName2"},
      {{{"ФДр", "19803115"}}, mrOK, "TabSheetMain", "EditDateBorn"},
      {{{"ФМ", "99"}}, mrOK, "TabSheetMain", "ButtonDoc"},
      {{{"ФМн", "4501 123456"}}, mrOK, "TabSheetMain", "EditDocNum"},
      {{{"ДВУ", "-5.00"}}, mrOK, "TabSheetPD", nullptr},
      {{{"УУ", "9000.00"}}, mrOK, "TabSheetSum", "EditSumFull"},
      {{{"СИн", "125"}}, mrOK, "TabSheetSum", "EditRightNum"},
      {{{"НИ", "1200"}}, mrOK, "TabSheetTax", "EditTaxCount"},
      {{{"ФО", ""}}, mrCancel, nullptr, nullptr},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(std::string(c.Changes[0].first) + " " + c.Changes[0].second);
    TFormP050Job editor(TestHost(), CertEditor, Params, Use);
    Load(editor, With(Person, c.Changes));
    const bool main = c.Page && std::string(c.Page) == "TabSheetMain";
    ndfl2::CheckFocusExpect(
        ndfl2::CheckFocusOf(editor, main ? editor.OneRate->TabSheetTax : editor.TabSheetMain,
                            c.Answer),
        c.Page, c.Focus, editor.OneRate->PD->List->ListBox);
  }
}

// The card's dates as typed and stored: an impossible birth date kept rearranged both ways, a
// stored one not of eight characters shown empty, a notice date not of ten characters dropped;
// a line of a deduction alone keeps its place with blanks in the income's keys.
TEST_F(Editor06aTest, TheCardsDateFormsAndALineOfADeductionAlone) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  const struct {
    const char *Typed, *Stored, *Shown;
  } borns[] = {{"31.02.1980", "19800231", "31.02.1980"},
               {"15.01.1980", "19800115", "15.01.1980"},
               {"1.2.1980", "", ""}};
  for (const auto &b : borns) {
    Load(editor, Person);
    ChildNamed(&editor, "EditDateBorn")->setProperty("text", CpToQt(b.Typed));
    TLxBase card;
    editor.FormToRecord(card);
    EXPECT_EQ(card.FieldGet("ФДр", "-"), *b.Stored ? b.Stored : "-") << b.Typed;
    Load(editor, With(Person, {{"ФДр", b.Stored}}));
    EXPECT_EQ(Named(editor, "EditDateBorn"), b.Shown) << b.Typed;
  }
  Load(editor, With(Person, {{"ФДр", "1980"}}));
  EXPECT_EQ(Named(editor, "EditDateBorn"), "");

  Load(editor, With(Person, {{"СИд", "20060201"}},
                    Lines({{"1", "2000", "10000.00", "", ""}, {"13", "", "", "311", "5000.00"}})));
  EXPECT_EQ(Named(editor, "EditRightDate"), "01.02.2006");
  ChildNamed(&editor, "EditRightDate")->setProperty("text", CpToQt("1.2.2006"));
  TLxBase card;
  editor.FormToRecord(card);
  EXPECT_EQ(card.FieldGet("СИд", "-"), "-");
  std::map<std::string, std::vector<std::string>> items;
  for (const auto &item : card.Items())
    if (std::string(item.Name).rfind("ДВ", 0) == 0)
      items[item.Name].push_back(item.Value);
  const std::map<std::string, std::vector<std::string>> expected = {{"ДВМ", {"1", "13"}},
                                                                    {"ДВК", {"2000", " "}},
                                                                    {"ДВУ", {"10000.00", " "}},
                                                                    {"ДВк", {" ", "311"}},
                                                                    {"ДВу", {" ", "5000.00"}}};
  EXPECT_EQ(items, expected);
}

// A certificate the 2010 form kept, opened and saved once in this form after the change of
// kind: what this form does not store (the personnel number, the sign, the other deductions,
// the tax of past years' income) stays in the card as it was, for the way back.
TEST_F(Editor06aTest, TheValuesOfThe2010FormSurviveASave) {
  const TItems kept = {{"ФTN", "000417"}, {"ФPr", "2"}, {"СИУп", "250.00"}, {"НП", "39"}};
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  for (const auto &[key, value] : With(Person, kept))
    card.ItemAdd(key, value);
  editor.RecordToForm(card);
  editor.FormToRecord(card);
  for (const auto &[key, value] : kept)
    EXPECT_EQ(card.FieldGet(key, "-"), value) << key;
  EXPECT_EQ(card.FieldGet("ФФ", "-"), "ОРЛОВ");
  EXPECT_EQ(card.FieldGet("НИ", "-"), "1300");
}

} // namespace
} // namespace incomecert06a

namespace incomecert06a {
namespace {

// The 2006 lines page hints its rate's percent and the panel of the lines.
TEST_F(Editor06aTest, TheLinesPagesHints) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  Load(editor, Person);
  EXPECT_EQ(QtToCp(ChildNamed(&editor, "EditPDTax")->toolTip()), "Ставка налога (в %)");
  EXPECT_EQ(QtToCp(ChildNamed(&editor, "PanelPD")->toolTip()), "Доходы и вычеты по видам");
  // The 2006 sums and taxes pages hint none of their edits.
  for (const char *name : {"EditSumFull", "EditSumFullCalc", "EditSum", "EditSumCalc",
                           "EditTaxCount", "EditTaxCountCalc", "EditTax", "EditTaxCalc"})
    EXPECT_EQ(QtToCp(ChildNamed(&editor, name)->toolTip()), "") << name;
}

// The 2006 line editor and grid: Tab reaches every field and button of theirs, the code names,
// the grid's totals and the remembered-value buttons too.
TEST_F(Editor06aTest, TabReachesEveryFieldOfTheLineEditorAndGrid) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  Load(editor, Person);
  std::vector<std::string> passed;
  const auto look = [&passed](std::vector<const char *> Names) {
    return [&passed, Names](QDialog *d) {
      for (const char *name : Names)
        if (!(ChildNamed(d, name)->focusPolicy() & Qt::TabFocus))
          passed.push_back(QtToCp(d->objectName()) + " " + name);
      ClickButton(d, "BitBtnCancel");
    };
  };
  TScriptedUser::Get()
      .In("FormP050JPDJ")
      .Then(look({"EditProInfo", "EditDedInfo", "BitBtnLoad", "BitBtnSave"}))
      .In("FormP050JM12")
      .Then(look({"EditProInfo", "EditDedInfo", "EditProSumResult", "EditDedSumResult",
                  "BitBtnLoad", "BitBtnSave"}));
  ClickButton(&editor, "BitBtnPDAdd");
  ClickButton(&editor, "BitBtnPDAddMonth");
  EXPECT_EQ(TScriptedUser::Get().Pending(), 0u) << "both dialogs opened";
  EXPECT_EQ(passed, std::vector<std::string>{});
}

// The 2006 grid's code names are read-only on the face colour; the codes and sums stay white.
TEST_F(Editor06aTest, TheGridsCodeNamesGrey) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  Load(editor, Person);
  std::vector<std::string> grey;
  TScriptedUser::Get().In("FormP050JM12").Then([&grey](QDialog *d) {
    for (const char *name : {"EditProInfo", "EditDedInfo", "EditPro", "EditDed", "EditProSum1"}) {
      const QWidget *e = ChildNamed(d, name);
      const QPalette &p = e->palette();
      const auto *line = qobject_cast<const QLineEdit *>(e);
      const auto *wrapped = qobject_cast<const QPlainTextEdit *>(e);
      const bool readOnly = line ? line->isReadOnly() : wrapped && wrapped->isReadOnly();
      if (p.color(QPalette::Active, QPalette::Base) == p.color(QPalette::Active, QPalette::Button))
        grey.push_back(std::string(name) + (readOnly ? " read-only" : ""));
    }
    ClickButton(d, "BitBtnCancel");
  });
  ClickButton(&editor, "BitBtnPDAddMonth");
  EXPECT_EQ(TScriptedUser::Get().Pending(), 0u) << "the grid opened";
  EXPECT_EQ(grey, (std::vector<std::string>{"EditProInfo read-only", "EditDedInfo read-only"}));
}

// The 2006 grid over the System folder's books as shipped: the name of every income and
// deduction code in force on 1 January 2006, typed in and left, reads whole beside its code.
TEST_F(Editor06aTest, TheGridsCodeNamesReadWhole) {
  const ndfl2::TGridCodes codes = ndfl2::ShippedBooksAt(System, "20060101");
  ASSERT_GT(codes.size(), 10u);
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  Load(editor, Person);
  std::string cut = "no grid";
  TScriptedUser::Get().In("FormP050JM12").Then(ndfl2::GridNamesStep(codes, cut));
  ClickButton(&editor, "BitBtnPDAddMonth");
  EXPECT_EQ(cut, "");
}

// The 2006 grid asks only for a code: with none its one box, with the income code the months
// go in as typed (a deduction above its month's income included), a line for each month with
// a sum and none for the others.
TEST_F(Editor06aTest, TheGridAsksOnlyForACode) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  Load(editor, Person);
  const std::vector<ndfl2::TSectionLine> before = editor.OneRate->Lines;
  std::vector<std::string> boxes;
  TScriptedUser::Get()
      .In("FormP050JM12")
      .Then([](QDialog *d) {
        ClickButton(d, "BitBtnOK"); // no code at all
        TypeInto(d, "EditPro", "2000");
        TypeInto(d, "EditProSum1", "1000.00");
        TypeInto(d, "EditProSum2", "1000.00");
        TypeInto(d, "EditDed", "503");
        TypeInto(d, "EditDedSum2", "2000.00");
        ClickButton(d, "BitBtnOK");
      })
      .In("Внимание!")
      .Then([&boxes](QDialog *d) {
        boxes.push_back(BoxText(d));
        d->done(1);
      });
  ClickButton(&editor, "BitBtnPDAddMonth");
  EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
  EXPECT_EQ(boxes, (std::vector<std::string>{"\rНе указан код дохода или вычета!\r\rУкажите код "
                                             "или выберите его из справочника.\r"}));
  std::vector<std::array<std::string, 5>> added;
  for (size_t i = before.size(); i < editor.OneRate->Lines.size(); ++i) {
    const ndfl2::TSectionLine &l = editor.OneRate->Lines[i];
    added.push_back({l.Month, l.IncomeCode, l.IncomeSum, l.DeductionCode, l.DeductionSum});
  }
  EXPECT_EQ(added,
            (std::vector<std::array<std::string, 5>>{{"1", "2000", "1000.00", "", ""},
                                                     {"2", "2000", "1000.00", "503", "2000.00"}}));
}

// The 2006 grid opens on the screen's middle, wherever the editor that owns it stands.
TEST_F(Editor06aTest, TheGridOpensOnTheScreensMiddle) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  Load(editor, Person);
  editor.move(260, 230);
  const QPoint middle = QGuiApplication::primaryScreen()->geometry().center();
  QPoint at;
  TScriptedUser::Get().In("FormP050JM12").Then([&at](QDialog *d) {
    at = QRect(d->pos(), d->size()).center();
    ClickButton(d, "BitBtnCancel");
  });
  ClickButton(&editor, "BitBtnPDAddMonth");
  EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
  EXPECT_LE((at - middle).manhattanLength(), 2)
      << "centred at " << at.x() << "," << at.y() << ", the screen's middle " << middle.x() << ","
      << middle.y();
}

// The 2006 grid hints its groups, code buttons and edits, month fields and totals; its
// function and remembered-value buttons have none.
TEST_F(Editor06aTest, TheGridsHints) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  Load(editor, Person);
  std::vector<std::string> shown;
  TScriptedUser::Get().In("FormP050JM12").Then([&shown](QDialog *d) {
    for (const char *name :
         {"GroupBoxCode", "ButtonPro", "EditDed", "GroupBoxMonth", "EditProSum1", "EditDedSum12",
          "EditProSumResult", "GroupBoxFun", "EditFun", "BitBtnFunSet", "BitBtnFunAdd",
          "BitBtnFunMul", "BitBtnLoad", "BitBtnSave", "BitBtnOK", "BitBtnCancel"})
      shown.push_back(std::string(name) + ": " + QtToCp(ChildNamed(d, name)->toolTip()));
    ClickButton(d, "BitBtnCancel");
  });
  ClickButton(&editor, "BitBtnPDAddMonth");
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "GroupBoxCode: Коды доходов и вычетов",
                       "ButtonPro: Выбор кода из справочника",
                       "EditDed: Поле ручного ввода кода",
                       "GroupBoxMonth: Суммы по месяцам",
                       "EditProSum1: Сумма дохода за месяц",
                       "EditDedSum12: Сумма вычета за месяц",
                       "EditProSumResult: Сумма дохода всего",
                       "GroupBoxFun: Дополнительные функции",
                       "EditFun: Число-значение, используемая в дополнительных функциях",
                       "BitBtnFunSet: ",
                       "BitBtnFunAdd: ",
                       "BitBtnFunMul: ",
                       "BitBtnLoad: ",
                       "BitBtnSave: ",
                       "BitBtnOK: Завершить и сохранить суммы доходов и вычетов в таблице",
                       "BitBtnCancel: Отказаться от ввода доходов и вычетов по месяцам"}));
}

// The 2006 editor's foot buttons carry their hints; the foreign address is "Адрес про&жив.".
TEST_F(Editor06aTest, TheFootButtonsAndTheForeignAddress) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  const std::pair<const char *, const char *> hints[] = {
      {"BitBtnPrint", "Формирование и просмотр справки о доходах"},
      {"BitBtnOK", "Сохранить изменения и завершить работу с карточкой"},
      {"BitBtnCancel", "Завершить работу с карточкой без сохранения изменений"},
      {"BitBtnAOtherCountryClear", "Убрать значение страны проживания"}};
  for (const auto &[name, hint] : hints)
    EXPECT_EQ(QtToCp(ChildNamed(&editor, name)->toolTip()), hint) << name;
  EXPECT_EQ(QtToCp(static_cast<QLabel *>(ChildNamed(&editor, "LabelAOther"))->text()),
            "Адрес про&жив.");
  // Typed into capitals, as every edit of the main page.
  QTest::keyClicks(editor.EditAOther, QStringLiteral("almaty"));
  EXPECT_EQ(QtToCp(editor.EditAOther->text()), "ALMATY");
  QTest::keyClicks(ChildNamed(&editor, "EditDocNum"), QStringLiteral("ab 12"));
  EXPECT_EQ(Named(editor, "EditDocNum"), "AB 12");
}

// A print that cannot make its file names the file whole, however long its name.
TEST_F(Editor06aTest, AFailedPrintNamesTheFileWhole) {
  ASSERT_TRUE(OsFolderCreate(G().PathJob + "NDFL2.rtf"));
  ASSERT_GT((G().PathJob + "NDFL2.rtf").size(), 40u);
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  Load(editor, Person);
  std::string box;
  User().In("Внимание!").Then([&box](QDialog *d) {
    box = QtToCp(ChildNamed(d, "Label1")->property("text").toString());
    d->done(mrCancel);
  });
  editor.BitBtnPrintClick();
  // The box shows its line breaks as new lines.
  EXPECT_EQ(box,
            "\nОшибка создания файла:\n" + G().PathJob + "NDFL2.rtf\nУказана папка, а не файл.\n");
}

// The print takes the notice date as the editor shows it, also one that is no date (the card
// would not keep it), where it printed the card's form of it, empty for such a date.
TEST_F(Editor06aTest, ThePrintTakesTheNoticeDateAsShown) {
  TOpenerStandIn opener;
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  Load(editor, Person);
  for (const char *typed : {"03.02.2008", "31.02.2008"}) {
    TypeInto(&editor, "EditRightDate", typed);
    ClickButton(&editor, "BitBtnPrint");
    const std::string text = TOffice::Text(G().PathJob + "NDFL2.rtf");
    const size_t label = text.find("Дата выдачи уведомления"), date = text.find(typed);
    ASSERT_NE(date, std::string::npos) << typed << "\n" << text;
    EXPECT_LT(label, date) << typed;
    EXPECT_LT(date, text.find("4.4. Код налогового органа")) << typed;
  }
}

// The 2006 editor's buttons stand under its pages, in the window's own margins.
TEST_F(Editor06aTest, TheButtonsUnderThePagesOfThe2006Editor) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  ndfl2::EditorButtonsExpect(editor, false);
}

// The memo under the 2006 lines names a line's codes whole at the editor's opening size, the
// longest names of the books it ships too.
TEST_F(Editor06aTest, TheLinesMemoNamesTheLongestCodesWhole) {
  std::map<std::string, std::string> names = ShippedBooksWrite();
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  Load(editor, With(Person, {}, Lines({{"1", "2760", "1000.00", "503", "400.00"}})));
  editor.show();
  editor.PageControl1->setCurrentWidget(editor.OneRate->TabSheetPD);
  QCoreApplication::processEvents();
  QPlainTextEdit *memo = editor.OneRate->MemoPD;
  EXPECT_EQ(TextOf(memo), "Доход: 2760 - " + names["Profit.mod2760"] + "\nВычет: 503 - " +
                              names["Deduct.mod503"]);
  EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0) << "lines below the memo's room";
  std::string cuts;
  for (const std::string &cut : CutTextsOfPages(&editor))
    cuts += "\n" + cut;
  EXPECT_EQ(cuts, "");
}

} // namespace
} // namespace incomecert06a
