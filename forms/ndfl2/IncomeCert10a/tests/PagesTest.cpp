// The 2010 editor's own pages: a card loaded shows the rates book's percent and every computed
// value, and is saved back at its keys; the keys that move between the pages and "*" that takes
// a computed value; a line added through the line editor with the income code picked from
// Profit.mod, twelve months from the grid, and the rate chosen anew.
#include "forms/ndfl2/IncomeCert10a/tests/EditorFixture.h"
#include "forms/ndfl2/common/CodeRefs.h"
#include "forms/ndfl2/common/FormP050Job.h"
#include "forms/ndfl2/common/FormStavka.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiModal.h"
#include "testkit/ScriptedUser.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <map>

namespace incomecert10a {
namespace {

using ndfl2::TFormP050Job;
using ndfl2::TSectionLine;

struct Pages10aTest : TEditorFixture {
  Pages10aTest() { LxMsgInstall(); }
  ~Pages10aTest() override { EXPECT_EQ(User().Pending(), 0u); }
  static TScriptedUser &User() { return TScriptedUser::Get(); }
  // The row of a code picker found by typing its code, and chosen.
  static TScriptedUser::TStep Picked(const char *Code) {
    return [Code](QDialog *d) {
      ndfl2::TDBF_View *l = static_cast<ndfl2::TFormDBF_ *>(d)->ListView();
      QTest::keyClick(l->ListBox, Code[0]); // opens the quick search
      l->EditSearch->setText(QString::fromLatin1(Code));
      ClickButton(d, "BitBtnOK");
    };
  }
  // The row of a reference book's chooser found by its code.
  static TScriptedUser::TStep Chosen(const char *Code) {
    return [Code](QDialog *d) {
      TypeInto(d, "EditSearch", Code);
      ClickButton(d, "BitBtnOK");
    };
  }
};

TEST_F(Pages10aTest, ACardShownWithItsComputedValuesAndSavedBack) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  Load(editor, Person,
       {{"НС%", "99"}, {"СИд", "20100231"}, {"НПв", "5"}, {"НД+", "7"}, {"УО", "6100.00"}});
  ndfl2::TOneRatePages &p = *editor.OneRate;
  EXPECT_EQ(Text(p.EditPDTax), "13") << "the rates book's percent, not the stored one";
  EXPECT_EQ(Text(p.EditRightDate), "") << "a notice date that is no date";
  const std::pair<const char *, const char *> shown[] = {
      {"EditSumFullCalc", "35000.00"}, {"EditSumFreeCalc", "31000.00"},
      {"EditSumStdCalc", "4800.00"},   {"EditSumHouseCalc", "20000.00"},
      {"EditSumOtherCalc", "0.00"},    {"EditSumCalc", "6200.00"},
      {"EditTaxCountCalc", "793"},     {"EditTaxCalc", "806"},
      {"EditTaxPerechCalc", "806"},    {"EditTaxPlus", "0"},
      {"EditTaxMinus", "0"},           {"EditTaxReBack", "5"}};
  for (const auto &[name, value] : shown)
    EXPECT_EQ(Text(static_cast<QLineEdit *>(ChildNamed(&editor, name))), value) << name;
  EXPECT_TRUE(ChildNamed(&editor, "EditTaxReBack")->isHidden());
  EXPECT_TRUE(p.BitBtnPDJoin->isEnabled()) << "the letter П";

  // The computed values follow what is typed, the actual ones only what is typed.
  p.Entered("СИУс")->setText(QStringLiteral("30000.00"));
  EXPECT_EQ(Text(p.ComputedEdit("СИУи")), "1000.00") << "the cap: 31000.00 - 30000.00";
  EXPECT_EQ(Text(p.ComputedEdit("УО")), "0.00");
  // Above the free income the caps stay at nothing: no negative deduction is asked for.
  p.Entered("СИУс")->setText(QStringLiteral("32000.00"));
  EXPECT_EQ(Text(p.ComputedEdit("СИУи")), "0.00");
  EXPECT_EQ(Text(p.ComputedEdit("СИУп")), "0.00");
  p.Entered("СИУс")->setText(QStringLiteral("30000.00"));
  p.Entered("НУ")->setText(QStringLiteral("900"));
  EXPECT_EQ(Text(p.Entered("НД-")), "94");
  EXPECT_EQ(Text(p.ComputedEdit("НП")), "900");

  TLxBase saved;
  editor.FormToRecord(saved);
  const std::pair<const char *, const char *> kept[] = {
      {"НСк", "П"},       {"НС%", "13"},     {"СИд", "none"},      {"СИн", "125"},
      {"НПв", "5"},       {"НД+", "0"},      {"НД-", "94"},        {"НУ", "900"},
      {"УУ", "35000.00"}, {"УО", "6100.00"}, {"СИУс", "30000.00"}, {"СтавКол", "none"}};
  for (const auto &[key, value] : kept)
    EXPECT_EQ(saved.FieldGet(key, "none"), value) << key;
  // The lines in the order the list shows them: by month.
  std::vector<std::string> months, deductions;
  saved.TabsClear();
  for (const char *key : {"ДВМ", "ДВк"})
    saved.TabAdd(key);
  for (bool more = saved.TabsLink(); more; more = saved.TabsLinkNext()) {
    months.push_back(saved.TabFieldGet("ДВМ", ""));
    deductions.push_back(StrTrim(saved.TabFieldGet("ДВк", "")));
  }
  EXPECT_EQ(months, (std::vector<std::string>{"1", "2", "13", "13"}));
  EXPECT_EQ(deductions, (std::vector<std::string>{"", "503", "103", "311"}));
}

// The identity documents' book is read at the first day of the report year: a 2010 certificate
// names its passport, and its check finds nothing wrong with the code.
TEST_F(Pages10aTest, ThePassportOfA2010Certificate) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  Load(editor, Person);
  EXPECT_EQ(Text(static_cast<QLineEdit *>(ChildNamed(&editor, "EditDoc"))),
            "Паспорт гражданина Российской Федерации");
  std::vector<std::string> lines;
  int error = 0, warning = 0;
  editor.CertificateCheck(lines, error, warning);
  for (const std::string &line : lines)
    EXPECT_EQ(line.find("кода документа"), std::string::npos) << line;
  EXPECT_EQ(QtToCp(editor.Edit("EditNumber")->toolTip()), "Номер справки о доходах");
  // The names are kept in capitals as they are typed.
  editor.Edit("EditName1")->setText(CpToQt("ольга"));
  EXPECT_EQ(Text(editor.Edit("EditName1")), "ОЛЬГА");
}

// The keys that move on go from the last field of a page to the next page; "*" in a sum or a
// tax takes its computed twin and moves on, in a field without one it is dropped.
TEST_F(Pages10aTest, KeysBetweenThePages) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  Load(editor, Person, {{"УУ", "1.00"}});
  ndfl2::TOneRatePages &p = *editor.OneRate;
  User().In("FormP050Job").Then([&](QDialog *w) {
    const struct {
      QWidget *Page, *From;
      const char *Key;
      QWidget *PageAfter, *To; // none: the next field
    } cases[] = {
        {editor.TabSheetMain, editor.EditAOther, "+", p.TabSheetPD, p.PD->List->ListBox},
        {p.TabSheetPD, p.MemoPD, "~", p.TabSheetSum, p.Entered("УУ")},
        {p.TabSheetSum, p.EditRightFNS, "`", p.TabSheetTax, p.Entered("НИ")},
        {p.TabSheetTax, p.Entered("НД-"), "ё", editor.TabSheetMain, editor.Edit("EditNumber")},
        {editor.TabSheetMain, editor.Edit("EditName"), "Ё", editor.TabSheetMain, nullptr},
        {p.TabSheetSum, p.Entered("УУ"), "*", p.TabSheetSum, nullptr},
        {p.TabSheetTax, p.Entered("НД+"), "*", p.TabSheetTax, p.Entered("НД+")},
    };
    for (const auto &c : cases) {
      SCOPED_TRACE(c.From->objectName().toStdString());
      editor.PageControl1->setCurrentWidget(c.Page);
      c.From->setFocus();
      // A key typed as its text, as a Cyrillic one comes.
      QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, CpToQt(c.Key));
      QApplication::sendEvent(c.From, &key);
      EXPECT_EQ(editor.PageControl1->currentWidget(), c.PageAfter);
      if (c.To)
        EXPECT_EQ(w->focusWidget(), c.To);
      else
        EXPECT_NE(w->focusWidget(), c.From);
    }
    EXPECT_EQ(Text(p.Entered("УУ")), "35000.00") << "the computed total income";
    EXPECT_EQ(Text(p.Entered("НД+")), "0");
    EXPECT_EQ(Text(editor.Edit("EditName")), "ОРЛОВ") << "the key is not typed";
    ClickButton(w, "BitBtnCancel");
  });
  EXPECT_EQ(UiModalShow(&editor), mrCancel);
}

// A line of contracts in March: its code picked among the income codes of П valid in 2010, the
// list sorted by month, the names of its codes in the memo, and the income total following.
TEST_F(Pages10aTest, ALineAddedWithItsCodePicked) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  Load(editor, Person);
  ndfl2::TOneRatePages &p = *editor.OneRate;
  std::vector<std::string> listed;
  std::string month, copied;
  User()
      .In("FormP050JPDJ")
      .Then([&](QDialog *l) {
        month = QtToCp(static_cast<QComboBox *>(ChildNamed(l, "ComboBoxMonth"))->currentText());
        for (const char *edit : {"EditPro", "EditProSum", "EditDed", "EditDedSum"})
          copied += QtToCp(static_cast<QLineEdit *>(ChildNamed(l, edit))->text()) + ";";
        TypeInto(l, "EditDed", "");
        TypeInto(l, "EditDedSum", "");
        ClickButton(l, "ButtonPro");
        TypeInto(l, "EditProSum", "700");
        ClickButton(l, "BitBtnOK");
      })
      .In("Виды доходов")
      .Then([&](QDialog *d) {
        listed = static_cast<ndfl2::TFormDPro *>(d)->List().Codes;
        Picked("2010")(d);
      });
  p.PD->List->LineSelect(1); // February: the new line starts in March
  ClickButton(p.TabSheetPD, "BitBtnPDAdd");
  EXPECT_EQ(month, "03 - Март");
  EXPECT_EQ(copied, "2760;5000.00;503;4000.00;") << "the codes and sums of February";
  EXPECT_EQ(listed, (std::vector<std::string>{"2000", "2760", "2010"}));
  ASSERT_EQ(p.Lines.size(), 5u);
  EXPECT_EQ(p.Lines.back(), (TSectionLine{"3", "2010", "700.00", "", ""}));
  EXPECT_EQ(p.PD->List->RowSelected(), 4);
  EXPECT_EQ(QtToCp(p.MemoPD->toPlainText()), "Доход: 2010 - Договоры\nВычет:  - ");
  EXPECT_EQ(Text(p.ComputedEdit("УУ")), "35700.00");
  EXPECT_EQ(Text(p.Entered("УУ")), "35000.00");
}

// The 2010 line editor carries its hints, and the memo names both codes of the selected line,
// the one not given too.
TEST_F(Pages10aTest, TheLineEditorsHintsAndTheMemosTwoLines) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  Load(editor, Person);
  ndfl2::TOneRatePages &p = *editor.OneRate;
  std::map<std::string, std::string> hints;
  User().In("FormP050JPDJ").Then([&](QDialog *l) {
    for (const char *name :
         {"GroupBoxMonth", "GroupBoxPro", "GroupBoxDed", "ButtonPro", "ButtonDed", "EditPro",
          "EditDedSum", "BitBtnLoad", "BitBtnSave", "BitBtnOK", "BitBtnCancel"})
      hints[name] = QtToCp(ChildNamed(l, name)->toolTip());
    ClickButton(l, "BitBtnCancel");
  });
  p.PD->List->LineSelect(3); // the property deduction of no month
  EXPECT_EQ(QtToCp(p.MemoPD->toPlainText()), "Доход:  - \nВычет: 311 - Имущественный");
  ClickButton(p.TabSheetPD, "BitBtnPDAdd");
  EXPECT_EQ(hints, (std::map<std::string, std::string>{
                       {"GroupBoxMonth", "Месяц получения дохода"},
                       {"GroupBoxPro", "Информация о доходе"},
                       {"GroupBoxDed", "Информация о вычете"},
                       {"ButtonPro", "Выбор кода из справочника"},
                       {"ButtonDed", "Выбор кода из справочника"},
                       {"EditPro", "Поле ручного ввода кода"},
                       {"EditDedSum", "Поле суммы"},
                       {"BitBtnLoad", "Восстановить ранее запомненные значения"},
                       {"BitBtnSave", "Запомнить значения для последующего восстановления"},
                       {"BitBtnOK", "Завершить и сохранить все изменения"},
                       {"BitBtnCancel", "Завершить с отменой всех изменений"}}));
}

// The grid needs the rate; then "*" repeats January's income and takes a month's income as its
// deduction, and each month that holds a sum becomes a line.
TEST_F(Pages10aTest, MonthsFromTheGrid) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  Load(editor, Person, {{"НСк", ""}});
  ndfl2::TOneRatePages &p = *editor.OneRate;
  std::string told;
  User().In("Внимание!").Then([&told](QDialog *b) {
    told = BoxText(b);
    b->done(mrOK);
  });
  ClickButton(p.TabSheetPD, "BitBtnPDAddMonth");
  EXPECT_EQ(told, "\rНужно определить ставку налога!\r");

  Load(editor, Person);
  User().In("Добавление доходов и вычетов по месяцам").Then([](QDialog *g) {
    TypeInto(g, "EditPro", "2760");
    TypeInto(g, "EditDed", "503");
    TypeInto(g, "EditProSum1", "1000.00");
    for (const char *edit : {"EditProSum2", "EditDedSum2"}) {
      QWidget *e = ChildNamed(g, edit);
      e->setFocus();
      QTest::keyClicks(e, QStringLiteral("*"));
    }
    ClickButton(g, "BitBtnOK");
  });
  ClickButton(p.TabSheetPD, "BitBtnPDAddMonth");
  ASSERT_EQ(p.Lines.size(), 6u);
  EXPECT_EQ(p.Lines[4], (TSectionLine{"1", "2760", "1000.00", "", ""}));
  EXPECT_EQ(p.Lines[5], (TSectionLine{"2", "2760", "1000.00", "503", "1000.00"}));
  EXPECT_EQ(Text(p.ComputedEdit("УУ")), "37000.00");
  // The list sorted, its last line (a deduction of the year, after the months) is selected.
  TLxColLi &list = *p.PD->List;
  EXPECT_EQ(list.LineSelected(), list.ListBox->Lines.Count() - 1);
  EXPECT_EQ(p.Lines[size_t(list.RowSelected())].Month, "13");
}

// A rate chosen anew while the card holds lines is told once; merging is for П only.
TEST_F(Pages10aTest, TheRateChosenAnew) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  Load(editor, Person);
  ndfl2::TOneRatePages &p = *editor.OneRate;
  std::string told;
  User().In("Ставки налога...").Then(Chosen("Д")).In("Внимание!").Then([&told](QDialog *b) {
    told = BoxText(b);
    b->done(mrOK);
  });
  ClickButton(p.TabSheetPD, "ButtonPDTax");
  EXPECT_EQ(p.RateLetter, "Д");
  EXPECT_EQ(Text(p.EditPDTax), "9");
  EXPECT_NE(told.find("Ставка налога изменена!"), std::string::npos) << told;
  EXPECT_FALSE(p.BitBtnPDJoin->isEnabled());
  // Line by line at 9 %: 30000.00 and 5000.00 - 4000.00.
  EXPECT_EQ(Text(p.ComputedEdit("НИ")), "2790");
}

// The automatic certificate of an import: the person's card, the lines of its rate, every
// actual sum its computed value, then the import's taxes.
TEST_F(Pages10aTest, TheAutomaticCertificate) {
  TLxBase person;
  for (const auto &[key, value] : TItems{{"ФН", "7"},
                                         {"ФФ", "ПЕТРОВ"},
                                         {"ФИ", "ИВАН"},
                                         {"ФС", "1"},
                                         {"ФМс", "45 01"},
                                         {"ФМн", "123456"}})
    person.ItemAdd(key, value);
  ndfl2::TImportSource totals{
      .RateCode = "П",
      .Lines = {{"1", "2000", "30000.00", "", ""}, {"2", "2760", "5000.00", "503", "4000.00"}},
      .NoMonth = {{"103", "4800.00"}, {"311", "20000.00"}},
      .TaxCount = "",
      .Advance = "",
      .Withheld = "800",
      .NoticeNumber = "125",
      .NoticeDate = "03.02.2010",
      .NoticeOffice = "7701",
      .FromTotals = true,
      .Returned = "1",
      .Credited = "2",
      .RecalcWithheld = "3",
      .ToOffice = "4"};
  ndfl2::TImportSource card = {.RateCode = "Б",
                               .Lines = {{"3", "2000", "50000.00", "", ""}},
                               .NoMonth = {},
                               .TaxCount = "",
                               .Advance = "",
                               .Withheld = ""};
  struct TCase {
    const char *Name;
    ndfl2::TImportSource Source;
    std::vector<std::pair<const char *, const char *>> Saved;
  } cases[] = {
      {"from the totals module, without the computed tax",
       totals,
       {{"НСк", "П"},
        {"НС%", "13"},
        {"ФМн", "45 01 123456"},
        {"УУ", "35000.00"},
        {"СИУс", "4800.00"},
        {"СИУи", "20000.00"},
        {"УО", "6200.00"},
        {"НИ", "806"},
        {"НУ", "800"},
        {"НП", "800"},
        {"НД+", "6"},
        {"НД-", "0"},
        {"НПв", "1"},
        {"НПз", "2"},
        {"НПу", "3"},
        {"Нфнс", "4"},
        {"СИн", "125"},
        {"СИд", "20100203"}}},
      {"from the tax card at a rate without its columns",
       card,
       {{"НСк", "Б"},
        {"НС%", "30"},
        {"УУ", "50000.00"},
        {"УО", "50000.00"},
        {"НИ", "15000"},
        {"НУ", "0"},
        {"НП", "0"},
        {"НД+", "15000"},
        {"СИн", "none"}}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TFormP050Job editor(TestHost(), CertEditor, Params, Use);
    TLxBase fresh;
    editor.RecordNew(fresh);
    editor.RecordToForm(fresh);
    editor.FormAuto(person, {ndfl2::TImportSource{}, c.Source});
    TLxBase saved;
    editor.FormToRecord(saved);
    for (const auto &[key, value] : c.Saved)
      EXPECT_EQ(saved.FieldGet(key, "none"), value) << key;
    EXPECT_EQ(editor.OneRate->Lines.size(), c.Source.Lines.size() + c.Source.NoMonth.size());
  }
}

// The other deductions of the 2010 form are the year's lines of kind "9" and of no kind (a code
// the books lack among them); a kind of its own, as "М", counts in none.
TEST_F(Pages10aTest, OtherDeductionsOfKindNineAndOfNoKind) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TItems items = Person;
  for (const auto &[code, sum] :
       {std::pair{"501", "300.00"}, {"503", "200.00"}, {"601", "100.00"}, {"777", "50.00"}})
    items.insert(items.end(),
                 {{"ДВМ", "13"}, {"ДВК", " "}, {"ДВУ", " "}, {"ДВк", code}, {"ДВу", sum}});
  Load(editor, items);
  EXPECT_EQ(Text(static_cast<QLineEdit *>(ChildNamed(&editor, "EditSumOtherCalc"))), "450.00");
}

// The 2010 line editor and grid: Tab passes over the code names, the remembered-value buttons
// and the grid's totals; the codes and sums it reaches.
TEST_F(Pages10aTest, TabPassesOverTheNamesTotalsAndMemoryButtons) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  Load(editor, Person);
  ndfl2::TOneRatePages &p = *editor.OneRate;
  std::map<std::string, bool> tabbed;
  const auto look = [&tabbed](const char *Dialog, std::vector<const char *> Names) {
    return [&tabbed, Dialog, Names](QDialog *d) {
      for (const char *name : Names)
        tabbed[std::string(Dialog) + " " + name] =
            (ChildNamed(d, name)->focusPolicy() & Qt::TabFocus) != 0;
      ClickButton(d, "BitBtnCancel");
    };
  };
  User()
      .In("FormP050JPDJ")
      .Then(look("line", {"EditPro", "EditProInfo", "EditDedInfo", "EditDedSum", "BitBtnLoad",
                          "BitBtnSave"}))
      .In("FormP050JM12")
      .Then(look("grid", {"EditPro", "EditProInfo", "EditDedInfo", "EditProSum1",
                          "EditProSumResult", "EditDedSumResult", "BitBtnLoad", "BitBtnSave"}));
  ClickButton(p.TabSheetPD, "BitBtnPDAdd");
  ClickButton(p.TabSheetPD, "BitBtnPDAddMonth");
  EXPECT_EQ(tabbed, (std::map<std::string, bool>{{"line EditPro", true},
                                                 {"line EditProInfo", false},
                                                 {"line EditDedInfo", false},
                                                 {"line EditDedSum", true},
                                                 {"line BitBtnLoad", false},
                                                 {"line BitBtnSave", false},
                                                 {"grid EditPro", true},
                                                 {"grid EditProInfo", false},
                                                 {"grid EditDedInfo", false},
                                                 {"grid EditProSum1", true},
                                                 {"grid EditProSumResult", false},
                                                 {"grid EditDedSumResult", false},
                                                 {"grid BitBtnLoad", false},
                                                 {"grid BitBtnSave", false}}));
}

} // namespace
} // namespace incomecert10a
