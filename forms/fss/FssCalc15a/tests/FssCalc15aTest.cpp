// The 2015 edition of Form-4 where it differs from the 2016 form: table 6 by column in the
// window and the card, the budget tick not stored, its host row and the kind change it serves.
#include "forms/common/Host.h"
#include "forms/common/HostEdition.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fss/FssCalc15a/Edition.h"
#include "forms/fss/FssCalc15a/Tables.h"
#include "forms/fss/FssCalc15a/tests/FssCalc15aFixture.h"
#include "forms/fss/common/Fss2014.h"
#include "forms/fss/common/Fss2016Edition.h"
#include "forms/fss/common/tests/FssFormLook.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>

namespace fsscalc15a {
namespace {

// Table 6 holds the year's, the previous period's, the quarter's and each month's base,
// disabled and exempt sums by column, and the rates in row 1; nothing else of the window
// changes.
TEST(FssCalc15aCells, TableSixByColumnInRecordOrder) {
  std::vector<std::string> table6;
  for (const fss::TCellKey &c : Cells())
    if (c.Key.starts_with("T6s"))
      table6.push_back(c.Key);
  EXPECT_EQ(table6, (std::vector<std::string>{"T6s1c3",  "T6s1c4", "T6s1c5",  "T6s1c6",  "T6s1c7",
                                              "T6s1c8",  "T6s1c9", "T6s1c10", "T6s1Bc3", "T6s1Bc4",
                                              "T6s1Bc5", "T6s2c3", "T6s2c4",  "T6s2c5",  "T6s3c3",
                                              "T6s3c4",  "T6s3c5", "T6s4c3",  "T6s4c4",  "T6s4c5",
                                              "T6s5c3",  "T6s5c4", "T6s5c5"}));
  const struct {
    const char *Key;
    fss::TCellKind Kind;
  } kinds[] = {{"T6s1c3", fss::TCellKind::Amount},  {"T6s1c6", fss::TCellKind::Tariff},
               {"T6s1c7", fss::TCellKind::Integer}, {"T6s1c8", fss::TCellKind::Date},
               {"T6s1c9", fss::TCellKind::Integer}, {"T6s1c10", fss::TCellKind::Decimal},
               {"T6s1Bc5", fss::TCellKind::Amount}, {"T6s5c4", fss::TCellKind::Amount},
               {"T5s6c3", fss::TCellKind::Integer}, {"T5s6c5", fss::TCellKind::Amount},
               {"T5s6c17", fss::TCellKind::Amount}, {"T5s6c12", fss::TCellKind::Dash},
               {"T5s6c20", fss::TCellKind::Dash}};
  for (const auto &k : kinds)
    EXPECT_EQ(fss::CellKindOf(Cells(), k.Key), k.Kind) << k.Key;
  // The other tables keep the 2016 form's keys (in this form's order), with the funeral
  // benefit this form still has: table 5 row 6 before row 7 and its federal column in table 2
  // row 14.
  std::vector<std::string> others, family, funeral;
  for (const fss::TCellKey &c : Cells())
    if (!c.Key.starts_with("T6s"))
      (c.Key.starts_with("T5s6") ? funeral : others).push_back(c.Key);
  for (const fss::TCellKey &c : fss::f2016::WindowCells())
    if (!c.Key.starts_with("T6s"))
      family.push_back(c.Key);
  std::sort(others.begin(), others.end());
  std::sort(family.begin(), family.end());
  EXPECT_EQ(others, family);
  EXPECT_EQ(funeral.size(), 18u);
  EXPECT_EQ(funeral.front(), "T5s6c3");
  const auto at = [](const std::string &Key) {
    for (size_t i = 0; i < Cells().size(); ++i)
      if (Cells()[i].Key == Key)
        return i;
    return Cells().size();
  };
  EXPECT_EQ(at("T5s6c3"), at("T5s5c20") + 1);
  EXPECT_EQ(at("T5s7c3"), at("T5s6c20") + 1);
  EXPECT_EQ(fss::CellKindOf(Cells(), "T2s14c5"), fss::TCellKind::Amount);
  EXPECT_EQ(fss::CellKindOf(fss::f2016::WindowCells(), "T2s14c5"), fss::TCellKind::Dash);
  EXPECT_EQ(fss::CellKindOf(Cells(), "T5s6c12"), fss::TCellKind::Dash);
  // Keys a card holds by table, the accrual codes with table 2; 400 with "T6Inv".
  // Table: the key's "T" and table number up to the first letter after it.
  const auto keyed = [](const std::string &Table) {
    return std::count_if(Cells().begin(), Cells().end(), [&Table](const fss::TCellKey &c) {
      const size_t end = c.Key.find_first_not_of("0123456789", 1);
      return c.Kind != fss::TCellKind::Dash && (Table == "T" || c.Key.substr(0, end) == Table);
    });
  };
  const std::pair<const char *, long> counts[] = {{"T1", 69}, {"T2", 63}, {"T5", 97},
                                                  {"T6", 23}, {"T7", 51}, {"T", 399}};
  for (const auto &[prefix, count] : counts)
    EXPECT_EQ(keyed(prefix), count) << prefix;
  // No row button reads or fills a table 6 cell of the 2016 layout, none waits for a tick.
  const auto ownSix = [](const std::string &Key) {
    return !Key.starts_with("T6s") ||
           std::any_of(fss::f2014::Table6Cells().begin(), fss::f2014::Table6Cells().end(),
                       [&Key](const fss::TCellKey &C) { return C.Key == Key; });
  };
  for (const fss::TRowCalc &c : RowCalcs()) {
    EXPECT_TRUE(ownSix(c.Target)) << c.Button;
    for (const fss::TRowOperand &o : c.Operands)
      EXPECT_TRUE(ownSix(o.Key)) << c.Button << " " << o.Key;
    EXPECT_EQ(c.IfTicked, "") << c.Button;
  }
}

// The tables read as the form, and the window fits 1366x768 with its bottom row on it.

// The gauge steps once each part of the file is written; the window repaints at its labels and
// after the first and last steps, so a step between shows with the label that follows it.
TEST_F(FssCalc15aWindow, XmlGaugeStepsAfterEachPart) {
  fss::Form2016XmlStepsExpect(*Form, F4Edition(), Job, false, "<F4INFO/>", false);
}

// Each row list of the window writes "Ожидайте..." over itself while its columns are built.
// The 2015 form reads the legal form and the signer's place as the integers their stored
// texts begin with, as they stand: " 1" is the legal entity.
TEST_F(FssCalc15aWindow, LegalFormAndSignerReadAsStored) {
  fss::LegalFormAndSignerReadAsStoredExpect(*Form);
}

TEST_F(FssCalc15aWindow, RowListsWaitWhileTheirColumnsAreBuilt) { fss::FormListsWaitExpect(*Form); }

// The 2015 form's legal-form pair stands on its own line, captioned by its two buttons alone.
TEST_F(FssCalc15aWindow, PayerPairOnItsOwnLineWithoutACaption) {
  fss::FormLookShow(*Form);
  fss::FormPayerLineExpect(*Form, false);
}

TEST_F(FssCalc15aWindow, TablesReadAsTheFormAndFitTheScreen) {
  fss::TFssReport &r = *Form;
  fss::FormTablesTicked(r);
  fss::FormLookShow(r, "15a");
  fss::FormLinesExpect(
      r,
      {
          {"LabelR1T2s14c1",
           "Социальное пособие на погребение или возмещение стоимости гарантированного перечня "
           "услуг "
           "по погребению",
           "EditR1T2s14c5", "LabelR1T2s14c2"},
          {"LabelR1T5s6c1",
           "Социальное пособие на погребение или возмещение стоимости гарантированного перечня "
           "услуг "
           "по погребению",
           "EditR1T5s6c3", "LabelR1T5s6c2"},
          {"LabelR1T5s9c1", "ВСЕГО (строки 1 - 3,  6 - 8)", "EditR1T5s9c3", "ButtonR1T5s9c2"},
          {"LabelR2T6s1c1", "Всего с начала расчетного периода", "EditR2T6s1c3", "ButtonR2T6s1c2"},
          {"LabelR2T6s2c1", "В том числе за последние три месяца отчетного периода", "EditR2T6s2c5",
           "ButtonR2T6s2c2"},
      });
  // Table 6's head of the resulting tariff as the print words it on this form.
  EXPECT_EQ(fss::FormLabel(r, "LabelR2T6s_c10"),
            "Размер страхового тарифа с учетом скидки (надбавки) (%) (заполняется с двумя "
            "десятичными знаками после запятой)");
  EXPECT_EQ(fss::FormBottomRow(r),
            (std::vector<std::string>{"BitBtnNext Сл. &период", "BitBtnImport И&мпорт",
                                      "BitBtnCheck Пров&ерить", "BitBtnRtf Пе&чать",
                                      "BitBtnXml XML-Ф&айл", "BitBtnOK Сохранить",
                                      "BitBtnCancel Отменить"}));
  EXPECT_LE(r.minimumSizeHint().width(), 1366);
  EXPECT_LE(r.minimumSizeHint().height(), 768);
  EXPECT_EQ(QtToCp(r.PageControl1->tabText(0)), "Ти&тульный");
  EXPECT_EQ(fss::FormLabel(r, "LabelTop0"), "РАСЧЕТ");
  // The months' names stand beside each row of months, read-only: the import fills them.
  r.CellPut("T1m2", "Май");
  auto *row5 = qobject_cast<QLineEdit *>(fss::FormControl(r, "EditR1T1s5c1m2"));
  ASSERT_NE(row5, nullptr);
  EXPECT_EQ(QtToCp(row5->text()), "Май");
  EXPECT_TRUE(row5->isReadOnly());
  EXPECT_TRUE(qobject_cast<QLineEdit *>(fss::FormControl(r, "EditR1T1s2c1m2"))->isReadOnly());
  EXPECT_EQ(fss::FormLabel(r, "LabelTop1").substr(0, 40),
            "по начисленным и уплаченным страховым вз");
  // The headcounts stand on the title page as this form words them.
  for (const auto &[name, text] : {std::pair{"LabelKolRab", "Численность работников"},
                                   {"LabelWomen", "женщин"},
                                   {"LabelInval", "работающих инвалидов"},
                                   {"LabelNomKorr", "Номер корректиковки"}})
    EXPECT_EQ(fss::FormLabel(r, name), text) << name;
  EXPECT_TRUE(fss::FormControl(r, "TabSheetMain")->isAncestorOf(fss::FormControl(r, "EditInval")));
  EXPECT_TRUE(
      fss::FormControl(r, "TabSheetR2T6")->isAncestorOf(fss::FormControl(r, "EditR2OKVED")));
}

// The organisation's name and the address's clear button carry the form's hints.
// The title page's names, the fields only the card fills and the characters each field takes.
// The 2015 form's rate of table 6 (row 1 column 6): one decimal, a digit over a selection taken.
TEST_F(FssCalc15aWindow, RateTakesADigitOverASelection) {
  fss::FormRateOverSelectionExpect(*Form, "T6s1c6");
}

// The 2015 form opens with the focus on its tabs.
TEST_F(FssCalc15aWindow, OpensWithTheFocusOnItsTabs) { EXPECT_EQ(OpenedFocus(), "PageControl1"); }

// Импорт pressed by its key from a field gives the focus back to the field.
TEST_F(FssCalc15aWindow, ImportGivesTheFocusBack) {
  EXPECT_EQ(FocusAfterImportFrom("EditKolRab"), "EditKolRab");
}

TEST_F(FssCalc15aWindow, TitleFieldsTakeTheFormsCharacters) { fss::FormTitle2016Expect(*Form); }

// The 2015 window's buttons with their captions and hints as the form gives them: table 1's
// quarter buttons without a hint, table 7's with one, the debts' buttons with their rows.
TEST_F(FssCalc15aWindow, ButtonsCaptionedAndHintedAsTheForm) {
  const struct {
    const char *Name, *Caption, *Hint;
  } cases[] = {
      {"BitBtnNext", "Сл. &период", "Установить следующий период"},
      {"BitBtnImport", "И&мпорт", "Импорт данных из программы \"Страхвес\""},
      {"BitBtnCheck", "Пров&ерить", "Проверка отчетности"},
      {"ButtonR1T1s2c1d2", "за три месяца", ""},
      {"ButtonR2T7s2c1d2", "за три месяца", "Рассчитать сумму за отчетный квартал"},
      {"ButtonR1T1s3c2", "3 ", ""},
      {"ButtonR1T1s9c2", "9", "(стр.10 + стр.11)"},
      {"ButtonR1T1s19c2", "19", "(стр.8 - стр.18), если > 0"},
      {"ButtonR1T1s10c2", "10", "(стр.18 - стр.8), если > 0"},
      {"ButtonR2T7s9c2", "9", "Расчет (стр.18-стр.8, если >=0)"},
      {"ButtonR2T7s11c2", "11", "(стр.18 - стр.8), если > 0"},
      {"ButtonR1T3s4c2", "4", "Расчет стр.1-2-3"},
      {"ButtonR1T5s3c2", "3", "Расчет (стр.4+5)"},
      {"ButtonR2T8s11c2", "11", "Скопировать стр.10 в стр.11"},
      {"ButtonR2T9s4c2", "4", "Рассчитать (стр.1+3)"},
  };
  for (const auto &c : cases) {
    auto *b = Form->findChild<QAbstractButton *>(CpToQt(c.Name));
    ASSERT_NE(b, nullptr) << c.Name;
    EXPECT_EQ(QtToCp(b->text()), c.Caption) << c.Name;
    EXPECT_EQ(QtToCp(b->toolTip()), c.Hint) << c.Name;
  }
}

// The registration number has its label alone: no hint, nor on the status line.
TEST_F(FssCalc15aWindow, TitleHintsAsTheForm) {
  for (const auto &[name, hint] : std::vector<std::pair<const char *, const char *>>{
           {"EditFirm", "Наименование организации"},
           {"EditStrNum", ""},
           {"BitBtnARusClear", "Стереть адрес по КЛАДР"},
           {"EditStrNumObos", "Регистрационный номер обособленного подразделения ЗДЕСЬ НЕ "
                              "ЗАПОЛНЯЕТСЯ"}}) {
    QWidget *w = Form->findChild<QWidget *>(CpToQt(name));
    ASSERT_NE(w, nullptr) << name;
    EXPECT_EQ(QtToCp(w->toolTip()), hint) << name;
    EXPECT_EQ(QtToCp(w->statusTip()), hint) << name;
  }
}

// A card of an older edition with the signer's place alone opens with that item and is saved
// with its code and its place.
TEST_F(FssCalc15aWindow, SignerStoredByCodeAndPlace) {
  TLxBase card;
  card.FieldSet("УЧН", "1");
  Form->LoadFields(card);
  TLxBase saved;
  Form->SaveFields(saved);
  EXPECT_EQ(saved.FieldGet("Upoln", ""), "2");
  EXPECT_EQ(saved.FieldGet("УЧН", ""), "1");
}

// A run logs the document around its window: "Отчет..." with the values and the folders, then
// "Отчет закрыт" with the values again, also when the window is left without saving.
TEST_F(FssCalc15aWindow, RunLogsTheDocumentAroundItsWindow) {
  const std::vector<std::string> lines = CancelledRunLogged("FssCalc15a: ");
  const auto opened = std::find(lines.begin(), lines.end(), "0) Отчет...");
  ASSERT_NE(opened, lines.end());
  ASSERT_GE(lines.end() - opened, 28);
  EXPECT_EQ(opened[3], "0) - Организация: Ромашка");
  EXPECT_EQ(opened[5], "0) - Период: 03 / ");
  EXPECT_TRUE(opened[18].starts_with("1) PathOrdelData="));
  EXPECT_EQ(opened[19], "0) Отчет закрыт");
  const std::vector<std::string> again(opened + 20, opened + 28), block(opened + 1, opened + 9);
  EXPECT_EQ(again, block);
}

// Table 1's buttons "9" and "19" of this form: each its own debt, not below zero; "9" splits
// the fund's debt into rows 10 and 11 by the quarter's uncovered accruals.
TEST_F(FssCalc15aWindow, TableOneDebtsByTheirOwnButtons) {
  fss::TFssReport &r = *Form;
  struct TCase {
    const char *Name, *Button;
    std::vector<std::pair<const char *, const char *>> Cells, Expected;
  };
  const TCase cases[] = {
      {"the payer owes",
       "ButtonR1T1s19c2",
       {{"T1s8c3", "250.00"}, {"T1s18c3", "100.00"}, {"T1s9c3", "7.00"}, {"T1s20c3", "8.00"}},
       {{"T1s19c3", "150.00"}, {"T1s9c3", "7.00"}, {"T1s20c3", "8.00"}}},
      {"the payer owes nothing",
       "ButtonR1T1s19c2",
       {{"T1s8c3", "100.00"}, {"T1s18c3", "250.00"}},
       {{"T1s19c3", "0.00"}}},
      {"expenses within the accruals",
       "ButtonR1T1s9c2",
       {{"T1s8c3", "100.00"}, {"T1s18c3", "250.00"}, {"T1s19c3", "9.00"}},
       {{"T1s9c3", "150.00"}, {"T1s10c3", "150.00"}, {"T1s11c3", "0.00"}, {"T1s19c3", "9.00"}}},
      {"expenses above the accruals",
       "ButtonR1T1s9c2",
       {{"T1s8c3", "100.00"},
        {"T1s18c3", "250.00"},
        {"T1s2c1d2", "60.00"},
        {"T1s15c1d2", "100.00"},
        {"T1s2c1Sym1", "20.00"},
        {"T1s15c1Sym1", "10.00"},
        {"T1s2c1Sym2", "20.00"},
        {"T1s15c1Sym2", "15.00"},
        {"T1s2c1Sym3", "20.00"},
        {"T1s15c1Sym3", "75.00"},
        {"T1s16c1d2", "40.00"}},
       {{"T1s9c3", "150.00"}, {"T1s11c3", "25.00"}, {"T1s10c3", "125.00"}}},
      {"paid less than uncovered",
       "ButtonR1T1s9c2",
       {{"T1s8c3", "300.00"},
        {"T1s18c3", "250.00"},
        {"T1s2c1d2", "10.00"},
        {"T1s15c1d2", "20.00"},
        {"T1s2c1Sym1", "10.00"},
        {"T1s16c1d2", "4.00"}},
       {{"T1s9c3", "0.00"}, {"T1s11c3", "-6.00"}, {"T1s10c3", "6.00"}}},
  };
  for (const TCase &c : cases) {
    for (const fss::TCellKey &k : Cells())
      if (k.Key.starts_with("T1s"))
        r.CellPut(k.Key, "");
    for (const auto &[key, value] : c.Cells)
      r.CellPut(key, value);
    ClickButton(&r, c.Button);
    for (const auto &[key, value] : c.Expected)
      EXPECT_EQ(r.Cell(key), value) << c.Name << " " << key;
  }
  // Table 7's balance buttons fill their rows; no row button marks the report.
  r.CellPut("T7s8c3", "100.00");
  r.CellPut("T7s18c3", "250.00");
  ClickButton(&r, "ButtonR2T7s9c2");
  EXPECT_EQ(r.Cell("T7s9c3"), "150.00");
  EXPECT_FALSE(r.Modified);
}

// The debts of tables 1 and 7 keep the decimals of the texts they were computed from (a card's
// "3.5" less "1" is "2.5"); only table 7's arrears are put in their two decimals.
TEST_F(FssCalc15aWindow, DebtsAsComputedFromTheCellsTexts) {
  fss::TFssReport &r = *Form;
  const struct {
    const char *Button;
    std::vector<std::pair<const char *, const char *>> Cells, Expected;
  } cases[] = {
      {"ButtonR1T1s9c2",
       {{"T1s8c3", "1"}, {"T1s18c3", "3.5"}},
       // Row 10 is row 9 less row 11's "0.00".
       {{"T1s9c3", "2.5"}, {"T1s10c3", "2.50"}, {"T1s11c3", "0.00"}}},
      {"ButtonR1T1s19c2", {{"T1s8c3", "3.5"}, {"T1s18c3", "1"}}, {{"T1s19c3", "2.5"}}},
      {"ButtonR2T7s10c2",
       {{"T7s18c3", "5"}, {"T7s8c3", "2"}, {"T7s11c3", "9"}},
       {{"T7s10c3", "3"}, {"T7s11c3", "0.00"}}},
      {"ButtonR2T7s11c2",
       {{"T7s18c3", "5"}, {"T7s8c3", "2"}, {"T7s10c3", "9"}},
       {{"T7s11c3", "3"}, {"T7s10c3", "0.00"}}},
      {"ButtonR2T7s9c2",
       {{"T7s18c3", "5"}, {"T7s8c3", "2"}, {"T7s19c3", "9"}, {"T7s20c3", "9"}},
       {{"T7s9c3", "3"}, {"T7s19c3", "0.00"}, {"T7s20c3", "0.00"}}},
      {"ButtonR2T7s19c2",
       {{"T7s18c3", "2"}, {"T7s8c3", "12"}, {"T7s2c1Sym3", "4"}},
       {{"T7s9c3", "0.00"}, {"T7s19c3", "10"}, {"T7s20c3", "6.00"}}},
      {"ButtonR2T7s19c2",
       {{"T7s18c3", "2"}, {"T7s8c3", "12"}, {"T7s2c1Sym3", "14"}},
       {{"T7s19c3", "10"}, {"T7s20c3", "0.00"}}},
  };
  for (const auto &c : cases) {
    // The texts as a card gives them, not yet put in their forms.
    for (const auto &[key, value] : c.Cells)
      fss::CellEdit(&r, key)->setText(QString::fromLatin1(value));
    ClickButton(&r, c.Button);
    for (const auto &[key, value] : c.Expected)
      EXPECT_EQ(r.Cell(key), value) << c.Button << " " << key;
  }
}

// The window shows table 6 by column; the budget tick is there, disabled and not stored.
TEST_F(FssCalc15aWindow, TableSixCellsAndTheBudgetTick) {
  fss::TFssReport &r = *Form;
  for (const char *name : {"EditR2T6s1c3", "EditR2T6s1c10", "EditR2T6s1Bc5", "EditR2T6s5c5"})
    EXPECT_NE(r.findChild<QLineEdit *>(QString::fromLatin1(name)), nullptr) << name;
  for (const char *name : {"EditR2T6s1k3", "EditR2T6s9k3", "EditR2T6s1kB"})
    EXPECT_EQ(r.findChild<QLineEdit *>(QString::fromLatin1(name)), nullptr) << name;
  // The tariff by risk class takes one decimal, the tariff with discount or surcharge any.
  for (const auto &[name, typed] : {std::pair{"EditR2T6s1c6", "0.2"}, {"EditR2T6s1c10", "0.25"}}) {
    auto *edit = r.findChild<QLineEdit *>(QString::fromLatin1(name));
    ASSERT_NE(edit, nullptr) << name;
    QTest::keyClicks(edit, QStringLiteral("0.25"));
    EXPECT_EQ(QtToCp(edit->text()), typed) << name;
  }
  // Table 4.3's payment columns as the form heads them.
  for (const auto &l : ReportEdition().RowLists)
    if (l.Columns.Name == "R1T45") {
      EXPECT_EQ(l.Columns.Captions[5], "ВСЕГО");
      EXPECT_EQ(l.Columns.Captions[6], "Предыдущий");
    }
  QWidget *budget = r.Control("CheckBoxR2T6Budjet");
  ASSERT_NE(budget, nullptr);
  EXPECT_FALSE(budget->isEnabled());
  EXPECT_EQ(r.Control("CheckBoxR2T61ok"), nullptr);
  EXPECT_EQ(r.Razdel61, nullptr);
}

// The lists of tables 3.1 and 4.3 are headed as the 2015 form heads them, and a column is
// never narrower than the text the form keeps it wide enough for, shown whole.
TEST_F(FssCalc15aWindow, ListsHeadedAsTheFormAndAsWideAsItKeepsThem) {
  const struct {
    const char *List;
    std::vector<std::string> Heads;
    std::vector<std::pair<int, const char *>> Least;
    // Columns as wide as their sample exactly (heads narrower than it).
    std::vector<std::pair<int, const char *>> Exact;
  } lists[] = {
      // Columns as the form numbers them: the picture's column 0 and the filler after the last
      // without a head.
      {"R1T31",
       {"", " Фамилия ", " Имя ", " Отчество ", "ИНН", "СНИЛС", "Гражданство", ""},
       {{1, " ШШШШШШШ "}, {2, " ШШШШШШШШШ "}, {4, " 000000000000 "}, {5, " 000-000-000 00 "}},
       {{4, " 000000000000 "}, {5, " 000-000-000 00 "}}},
      {"R1T45",
       {"", " № патента ", " Вид деятельности ", " Код вида ", "Дата начала", "Дата окончания",
        "ВСЕГО", "Предыдущий", "1 месяц", "2 месяц", "3 месяц", ""},
       {{1, " ШШШШШШШШШШШШШ "}, {5, " 00.00.0000 "}, {6, " 000000 "}, {10, " 00000 "}},
       {}}};
  for (const auto &l : lists) {
    const fss::TFssRowList *list = Form->RowList(l.List);
    ASSERT_NE(list, nullptr) << l.List;
    std::vector<std::string> heads;
    for (int c = 0; c < list->List->columnCount(); ++c)
      heads.push_back(QtToCp(list->List->horizontalHeaderItem(c)->text()));
    EXPECT_EQ(heads, l.Heads) << l.List;
    const QFontMetrics metrics(list->List->horizontalHeader()->font());
    for (const auto &[column, least] : l.Least)
      EXPECT_GE(list->List->columnWidth(column), metrics.horizontalAdvance(CpToQt(least)))
          << l.List << " " << column;
    // Exactly as wide as a cell needs to show the sample whole, between the list's grid lines.
    for (const auto &[column, sample] : l.Exact) {
      QStyleOptionViewItem cell;
      cell.initFrom(list->List);
      cell.widget = list->List;
      cell.font = list->List->font();
      cell.features = QStyleOptionViewItem::HasDisplay;
      cell.text = CpToQt(sample);
      const int need = list->List->style()
                           ->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), list->List)
                           .width() +
                       (list->List->showGrid() ? 1 : 0);
      EXPECT_EQ(list->List->columnWidth(column), need) << l.List << " " << column;
    }
  }
}

// The 2015 lists of tables 3.1 and 4.3 open with their column of row marks.
TEST_F(FssCalc15aWindow, ListsMarkTheirRowsInANarrowFirstColumn) {
  fss::FormListRowMarksExpect(*Form, *Form->RowList("R1T31"),
                              {"ИВАНОВ", "ИВАН", "", "", "", "860"});
  fss::FormListRowMarksExpect(*Form, *Form->RowList("R1T45"),
                              {"1", "", "", "20150101", "20151231", "100.00"});
}

// The 2015 lists of foreign workers and patents give their width to the columns by the form's
// shares; the samples' columns keep theirs.
TEST_F(FssCalc15aWindow, ListsShareTheirWidthByTheFormsParts) {
  fss::FormListSharesExpect(*Form, *Form->RowList("R1T31"), {25, 20, 20, 0, 0, 35});
  fss::FormListSharesExpect(*Form, *Form->RowList("R1T45"), {15, 10, 10, 0, 0, 10, 10, 10, 10, 10});
}

// The 2015 patents' list shows its dates as stored, with the characters moved.
TEST_F(FssCalc15aWindow, PatentDatesShownAsStored) {
  fss::FormListDatesMovedExpect(*Form->RowList("R1T45"), 3,
                                {"1", "", "", "", "20151231", "100.00"});
}

// Saved and loaded again: table 6 by column with its rates and date, section I and table 7
// under the 2016 keys, the relief tick; a budget key of another form stays as the card holds it.
TEST_F(FssCalc15aWindow, CardKeepsTableSixByColumn) {
  fss::TFssReport &r = *Form;
  const std::vector<std::pair<const char *, const char *>> cells = {
      {"T1s1c3", "100.00"},    {"T6s1c3", "30000.00"},   {"T6s1c6", "0.2"},
      {"T6s1c7", "10"},        {"T6s1c8", "01.02.2015"}, {"T6s1c10", "0.18"},
      {"T6s1Bc3", "20000.00"}, {"T6s5c5", "15.00"},      {"T7s2c1Sym1", "20.00"}};
  for (const auto &[key, value] : cells)
    r.CellPut(key, value);
  static_cast<QCheckBox *>(r.Control("CheckBoxR2T6Inv"))->setChecked(true);
  TLxBase card;
  card.FieldSet("T6Budjet", "1");
  r.SaveFields(card);
  for (const auto &[key, value] : cells)
    EXPECT_EQ(card.FieldGet(key, ""), value) << key;
  EXPECT_EQ(card.FieldGet("T6Inv", ""), "1");
  EXPECT_EQ(card.FieldGet("T6s1k3", "(absent)"), "(absent)");
  EXPECT_EQ(card.FieldGet("T6Budjet", ""), "1");
  fss::TFssReport again(TestHost(), ReportEdition(), static_cast<TLxIni &>(*Record), Values);
  again.LoadFields(card);
  for (const auto &[key, value] : cells)
    EXPECT_EQ(again.Cell(key), value) << key;
  EXPECT_TRUE(static_cast<QCheckBox *>(again.Control("CheckBoxR2T6Inv"))->isChecked());
}

// The next quarter carries tables 1, 3 and 7, table 6's row 1 into its previous-period columns
// and the patents' totals; the window is not marked changed; "12" has no next period.
TEST_F(FssCalc15aWindow, NextPeriodCarriesTableSixRowOne) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ГОД", "2015");
  r.TitleSet("ПЕР", "03");
  r.TitleSet("НКР", "002");
  const std::vector<std::pair<const char *, const char *>> cells = {
      {"T1s2c3", "20.00"}, {"T3s8c3", "30.00"},  {"T6s1c3", "600.00"}, {"T6s1c4", "40.00"},
      {"T6s1c5", "50.00"}, {"T6s3c3", "200.00"}, {"T7s16c3", "70.00"}};
  for (const auto &[key, value] : cells)
    r.CellPut(key, value);
  r.RowList("R1T45")->Store.Add({"77001", "", "", "", "", "500.00", "100.00"});
  // Cells the move does not carry stay as they stand: "3.5" typed, an empty one empty.
  fss::CellEdit(&r, "T8s1c4")->setText(QStringLiteral("3.5"));
  std::string question;
  User().In("Внимание!").Then([&question](QDialog *b) {
    question = BoxText(b);
    b->done(mrOK);
  });
  ReportEdition().NextPeriod(r, false);
  EXPECT_EQ(question, "\rУстановленный период: \"03\"\rСледующий возможный: \"06\"\rУстановить "
                      "следущий период?\r");
  EXPECT_EQ(r.PeriodCode(), "06");
  EXPECT_EQ(r.Title("НКР"), "0");
  EXPECT_EQ(r.Title("ГОД"), "2015");
  const std::vector<std::pair<const char *, const char *>> carried = {
      {"T1s2B", "20.00"},   {"T1s2c1d1", "20.00"}, {"T3s8B", "30.00"},  {"T6s1Bc3", "600.00"},
      {"T6s1Bc4", "40.00"}, {"T6s1Bc5", "50.00"},  {"T7s16B", "70.00"}, {"T7s16c1d1", "70.00"},
      {"T6s3c3", "200.00"}, {"T6s1c3", "600.00"}};
  for (const auto &[key, value] : carried)
    EXPECT_EQ(r.Cell(key), value) << key;
  EXPECT_EQ(r.RowList("R1T45")->Store.Value(0, "П45_у"), "500.00");
  EXPECT_EQ(r.Cell("T8s1c4"), "3.5");
  EXPECT_EQ(r.Cell("T9s1c3"), "");
  EXPECT_FALSE(r.Modified);
  r.TitleSet("ПЕР", "12");
  std::string last;
  User().In("Сообщение").Then([&last](QDialog *b) {
    last = BoxText(b);
    b->done(mrOK);
  });
  ReportEdition().NextPeriod(r, false);
  EXPECT_EQ(last, "\rНет следующего отчетного периода!\r");
  EXPECT_EQ(r.PeriodCode(), "12");
  // From the empty period the first quarter follows; a carried text goes over as it stands.
  r.TitleSet("ПЕР", "");
  fss::CellEdit(&r, "T1s1c3")->setText(QStringLiteral("12.5"));
  User().In("Внимание!").Then([&question](QDialog *b) {
    question = BoxText(b);
    b->done(mrOK);
  });
  ReportEdition().NextPeriod(r, false);
  EXPECT_EQ(question, "\rУстановленный период: \"\"\rСледующий возможный: \"03\"\rУстановить "
                      "следущий период?\r");
  EXPECT_EQ(r.PeriodCode(), "03");
  EXPECT_EQ(r.Cell("T1s1B"), "12.5");
}

// The move recounts the patents' totals: an empty list then counts "0", where one just read
// shows none.
TEST_F(FssCalc15aWindow, NextPeriodRecountsThePatents) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ПЕР", "06");
  fss::TFssRowList &patents = *r.RowList("R1T45");
  ASSERT_FALSE(patents.TotalsShown().empty());
  EXPECT_EQ(patents.TotalsShown()[0], "");
  User().In("Внимание!").Answer(mrOK);
  ReportEdition().NextPeriod(r, false);
  EXPECT_EQ(User().Pending(), 0u);
  ASSERT_EQ(r.PeriodCode(), "09");
  EXPECT_EQ(patents.TotalsShown()[0], "0");
  EXPECT_FALSE(r.Modified);
}

// Without a chosen period the step only says so under "Сообщение" with "Вернуться" and chooses
// none; a cancelled question changes nothing: period, correction number and carried cells stay.
TEST_F(FssCalc15aWindow, NextPeriodRefusedWithoutAPeriodAndWhenCancelled) {
  fss::TFssReport &r = *Form;
  r.ComboBoxPeriod->setCurrentIndex(-1);
  std::string text, button;
  User().In("Сообщение").Then([&](QDialog *b) {
    text = BoxText(b);
    for (QPushButton *p : b->findChildren<QPushButton *>())
      if (p->isVisible())
        button = QtToCp(p->text());
    b->done(mrOK);
  });
  ReportEdition().NextPeriod(r, false);
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(text, "\rНе указан текущий отчетный период!\r");
  EXPECT_EQ(button, "Вернуться");
  EXPECT_EQ(r.ComboBoxPeriod->currentIndex(), -1);
  r.TitleSet("ПЕР", "06");
  r.TitleSet("НКР", "002");
  r.CellPut("T1s1c3", "5.00");
  User().In("Внимание!").Answer(mrCancel);
  ReportEdition().NextPeriod(r, false);
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(r.PeriodCode(), "06");
  EXPECT_EQ(r.Title("НКР"), "002");
  EXPECT_EQ(r.Cell("T1s1B"), "");
  EXPECT_FALSE(r.Modified);
}

// The row buttons of this form where the family's differ: table 6 by column, table 3 row 4
// with its previous period, the funeral benefit in the totals of tables 2 and 5.
TEST_F(FssCalc15aWindow, RowButtonsOfThisForm) {
  fss::TFssReport &r = *Form;
  const struct {
    const char *Button;
    std::vector<std::pair<const char *, const char *>> Cells;
    const char *Target, *Value;
  } cases[] = {
      {"ButtonR2T6s1c2", {{"T6s1Bc3", "100"}, {"T6s2c3", "50.5"}}, "T6s1c3", "150.50"},
      {"ButtonR2T6s2c2", {{"T6s3c4", "1"}, {"T6s4c4", "2"}, {"T6s5c4", "3"}}, "T6s2c4", "6.00"},
      {"ButtonR1T3s4c2",
       {{"T3s1B", "10.00"}, {"T3s2B", "3.00"}, {"T3s3B", "1.00"}},
       "T3s4B",
       "6.00"},
      {"ButtonR1T2s15c2", {{"T2s1c5", "1.00"}, {"T2s14c5", "2.00"}}, "T2s15c5", "3.00"},
      {"ButtonR1T5s9c2", {{"T5s1c3", "1"}, {"T5s6c3", "2"}, {"T5s7c3", "3"}}, "T5s9c3", "6"},
      {"ButtonR1T5s9c2", {{"T5s6c6", "4"}, {"T5s7c6", "5"}}, "T5s9c6", "4"},
      // Column 12 is row 1's copy, an empty one too; row 2 is no part of it.
      {"ButtonR1T5s9c2", {{"T5s1c12", "7.5"}, {"T5s2c12", "1"}}, "T5s9c12", "7.5"},
      {"ButtonR1T5s9c2", {{"T5s1c12", ""}}, "T5s9c12", ""},
      // Sums of decimal texts keep the operands' decimals, two-decimal sums always have two.
      {"ButtonR1T1s2c2", {{"T1s2c1d1", ""}, {"T1s2c1d2", ""}}, "T1s2c3", "0"},
      {"ButtonR1T1s12c2", {{"T1s13c3", ""}, {"T1s14c3", ""}}, "T1s12c3", "0.00"},
      {"ButtonR2T7s12c2", {{"T7s13c3", "12"}, {"T7s14c3", "3.5"}}, "T7s12c3", "15.5"},
      {"ButtonR1T1s18c2", {{"T1s12c3", "100.00"}}, "T1s18c3", "100.00"},
      {"ButtonR2T9s4c2", {{"T9s1c3", "2"}, {"T9s3c3", "1"}}, "T9s4c3", "3"},
      {"ButtonR1T44s5c2", {{"T44s1c3", "200"}, {"T44s2c3", "50"}}, "T44s5c3", "25.00"},
      {"ButtonR1T44s5c2", {{"T44s1c3", "0"}, {"T44s2c3", "5"}}, "T44s5c3", "100.00"},
  };
  for (const auto &c : cases) {
    // As typed, before the cell is left.
    for (const auto &[key, value] : c.Cells)
      fss::CellEdit(&r, key)->setText(QString::fromLatin1(value));
    auto *button = r.findChild<QPushButton *>(QString::fromLatin1(c.Button));
    ASSERT_NE(button, nullptr) << c.Button;
    button->click();
    EXPECT_EQ(r.Cell(c.Target), c.Value) << c.Button;
  }
  EXPECT_EQ(QtToCp(r.findChild<QPushButton *>(QStringLiteral("ButtonR1T5s9c2"))->text()), "9");
}

// The cipher's parts stay as typed when a field is left, at a load and on a fill from the card;
// the check puts them in their forms (three digits, two, an empty one left empty).
TEST_F(FssCalc15aWindow, CipherPutInItsFormByTheCheckAlone) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ГОД", "2014");
  r.TitleSet("Шифр1", "71");
  r.TitleSet("Шифр2", "1");
  r.TitleSet("Шифр3", "");
  r.TitleSet("НКР", "5");
  r.EditsNormalize();
  EXPECT_EQ(r.Title("НКР"), "005");
  EXPECT_EQ(r.Title("Шифр1"), "71");
  EXPECT_EQ(r.Title("Шифр2"), "1");
  User().In("Внимание!").Answer(mrCancel);
  EXPECT_FALSE(ReportEdition().Check(r, false));
  EXPECT_EQ(r.Title("Шифр1"), "071");
  EXPECT_EQ(r.Title("Шифр2"), "01");
  EXPECT_EQ(r.Title("Шифр3"), "");
}

// The check serves 2015 only, its gate after the title is normalised; it leaves the number of
// pages as typed and names no correction.
TEST_F(FssCalc15aWindow, CheckGateAndNoPageCount) {
  fss::TFssReport &r = *Form;
  EXPECT_TRUE(r.BitBtnCheck->isEnabled());
  const struct {
    const char *Year;
    std::string Text;
  } gates[] = {{"2014", "\rДанная форма применяется,\rначиная с отчетности за 1 квартал 2015 "
                        "года!\r\rПриказ ФСС России от 26.02.2015 №59.\r"},
               {"2016", "\rДанная форма НЕ применяется,\rначиная с отчетности за 1 квартал 2016 "
                        "года!\r\rПриказ ФСС России от 25.02.2016 №54.\r"}};
  for (const auto &g : gates) {
    r.TitleSet("ГОД", g.Year);
    r.TitleSet("НКР", "5");
    std::string text;
    User().In("Внимание!").Then([&text](QDialog *b) {
      text = BoxText(b);
      b->done(mrCancel);
    });
    EXPECT_FALSE(ReportEdition().Check(r, false)) << g.Year;
    EXPECT_EQ(text, g.Text) << g.Year;
    EXPECT_EQ(r.Title("НКР"), "005") << g.Year;
  }
  r.TitleSet("ГОД", "2015");
  r.TitleSet("СТЦ", "7");
  User().In("Ошибки").Answer(mrCancel);
  EXPECT_FALSE(ReportEdition().Check(r, false));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(r.Title("СТЦ"), "7");
  EXPECT_EQ(Values[dvYear], "2015");
}

class FssCalc15aImport : public FssCalc15aWindow {
protected:
  FssCalc15aImport() {
    std::filesystem::create_directories(OsNativePath(Year));
    std::filesystem::create_directories(OsNativePath(Staff));
    ModuleCopy("System/TaxFSS15.LXB", System + "TaxFSS15.LXB");
    TestHost().Globals().ProductFoldersSet({"Ordel/Data", "Vesk10/Data"});
    Form->TitleSet("ГОД", "2015");
    Form->TitleSet("ПЕР", "06");
    EXPECT_TRUE(FundsInitMake(Year + "Init.LXB", {{"ФСС", "0.2"}, {"ФССИНВ", "60"}}));
    EXPECT_TRUE(PersonnelMainMake(Staff + "Main.LXB", {{{"К", "1"}, {"ФФ", "Иванов"}}}));
  }
  // The boxes of the run: the rates card's name first, then the end or the refusal.
  std::vector<std::string> Import() {
    std::vector<std::string> boxes;
    const auto keep = [&boxes](QDialog *b) {
      boxes.push_back(QtToCp(b->windowTitle()) + ": " + BoxText(b));
      b->done(mrOK);
    };
    User().In("Собщение: Рабочий год").Then(keep).In("").Then(keep);
    ReportEdition().Import(*Form);
    User().Reset();
    return boxes;
  }
  const std::string Year = Tmp / "Vesk10/Data/2015/", Staff = Tmp / "Ordel/Data/2015/";
};

// The half-year: the base crosses 670000 in May, the contributions by the 2015 scale of each
// person's tariff, the working disabled also in column 4 of table 6, the sick pay into table 1
// row 15, table 7's months by table 6 rows 3 to 5; no row button is pressed, table 2 and the
// foreign workers are emptied.
TEST_F(FssCalc15aImport, HalfYearByTheTariffScaleAndTheLimit) {
  fss::TFssReport &r = *Form;
  ASSERT_TRUE(
      DedUzavMake(Year + "DedUzav.LXB", {{"1",
                                          "01",
                                          {{"ИТ", MonthValues({{1, "100000"},
                                                               {2, "100000"},
                                                               {3, "100000"},
                                                               {4, "300000"},
                                                               {5, "100000"},
                                                               {6, "100000"}})}},
                                          {},
                                          {}},
                                         {"2",
                                          "03",
                                          {{"ИТ", MonthValues({{4, "10000"}})}},
                                          {{"ФССк", "9.1.01.1", "ФСС", MonthValues({{4, "2000"}})},
                                           {"ТРк", "", "ТР", MonthValues({{4, "1000"}})}},
                                          {}}}));
  const std::vector<std::pair<const char *, const char *>> kept = {
      {"T1s2c1d2", "5.00"}, {"T7s2c1d1", "7.00"}, {"T6s2c3", "3.00"},
      {"T3s6c3", "6.00"},   {"T3s7c3", "4.00"},   {"T7s2c3", "8.00"}};
  for (const auto &[key, value] : kept)
    r.CellPut(key, value);
  r.CellPut("T2s1c4", "9.00");
  r.RowList("R1T31")->Store.Add({"ИВАНОВ"});
  const std::vector<std::string> boxes = Import();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], "Собщение: Рабочий год: " + OsNativePath(Year + "Init.LXB"));
  EXPECT_EQ(boxes[1], "Сообщение: \rИмпорт данных завершен.\r");
  const std::vector<std::pair<const char *, const char *>> cells = {{"T1m1", "Апрель"},
                                                                    {"T7m3", "Июнь"},
                                                                    {"T3s1c3", "810000.00"},
                                                                    {"T3s1c4", "310000.00"},
                                                                    {"T3s1c6", "100000.00"},
                                                                    {"T3s2c3", "2000.00"},
                                                                    {"T3s2c4", "2000.00"},
                                                                    {"T3s3c3", "130000.00"},
                                                                    {"T3s3c4", "0.00"},
                                                                    {"T3s3c5", "30000.00"},
                                                                    {"T3s3c6", "100000.00"},
                                                                    {"T1s15c1d1", "0.00"},
                                                                    {"T1s15c1Sym1", "2000.00"},
                                                                    {"T1s15c3", "2000.00"},
                                                                    {"T1s2c1d1", "8700.00"},
                                                                    {"T1s2c1Sym1", "8932.00"},
                                                                    {"T1s2c1Sym2", "2030.00"},
                                                                    {"T1s2c1Sym3", "0.00"},
                                                                    {"T1s2c3", "19662.00"},
                                                                    {"T6s1c3", "809000.00"},
                                                                    {"T6s1c4", "9000.00"},
                                                                    {"T6s1c5", "1000.00"},
                                                                    {"T6s3c3", "309000.00"},
                                                                    {"T6s3c4", "9000.00"},
                                                                    {"T6s4c4", "0.00"},
                                                                    {"T6s5c3", "100000.00"},
                                                                    {"T6s3c5", "1000.00"},
                                                                    {"T6s1c6", "0.2"},
                                                                    {"T7s2c1Sym1", "610.80"},
                                                                    {"T7s2c1Sym2", "200.00"},
                                                                    {"T2s3c5", "X"},
                                                                    {"T3s4c3", ""}};
  for (const auto &[key, value] : cells)
    EXPECT_EQ(r.Cell(key), value) << key;
  for (const auto &[key, value] : kept)
    EXPECT_EQ(r.Cell(key), value) << key;
  EXPECT_EQ(r.Cell("T2s1c4"), r.Cell("T2s2c4"));
  EXPECT_EQ(r.RowList("R1T31")->Store.Count(), 0);
  EXPECT_FALSE(r.Modified);
}

// The 2015 import from the window's button leaves the change mark alone: Отменить after it
// closes the window without asking.
TEST_F(FssCalc15aImport, ImportThenCancelClosesWithoutAsking) {
  ASSERT_TRUE(DedUzavMake(Year + "DedUzav.LXB",
                          {{"1", "01", {{"ИТ", MonthValues({{1, "1000"}})}}, {}, {}}}));
  const std::vector<std::string> shown = ImportedThenCancelled(
      [] { User().In("Собщение: Рабочий год").Answer(mrOK).In("Сообщение").Answer(mrOK); });
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[2], "Сообщение");
}

// The first quarter: the month before it is month 0, so the start of the period is 0; a base of
// exactly 670000 is not above the limit and takes the fixed sum of the scale. Without a period
// nothing is read.
TEST_F(FssCalc15aImport, FirstQuarterTheLimitAndNoPeriod) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ПЕР", "03");
  ASSERT_TRUE(
      DedUzavMake(Year + "DedUzav.LXB",
                  {{"1", "03", {{"ИТ", MonthValues({{1, "600000"}, {3, "70000"}})}}, {}, {}}}));
  Import();
  const std::vector<std::pair<const char *, const char *>> cells = {
      {"T1m1", "Январь"},        {"T1s2c1d1", "0.00"},    {"T1s2c1Sym1", "17400.00"},
      {"T1s2c1Sym3", "2030.00"}, {"T1s2c3", "19430.00"},  {"T3s3c3", "0.00"},
      {"T3s1c3", "670000.00"},   {"T6s1c4", "670000.00"}, {"T1s15c1d1", "0.00"}};
  for (const auto &[key, value] : cells)
    EXPECT_EQ(r.Cell(key), value) << key;
  // No period chosen: no month is read and the month captions are emptied.
  r.TitleSet("ПЕР", "");
  Import();
  for (const auto &[key, value] : std::vector<std::pair<const char *, const char *>>{
           {"T1m1", ""}, {"T3s1c3", "0.00"}, {"T1s2c3", "0.00"}, {"T6s1c4", "0.00"}})
    EXPECT_EQ(r.Cell(key), value) << key;
}

// The sources and the tariff scale are read under the document's year: a year typed into the
// field and not yet checked leaves the import on the 2015 folder and the 2015 scale.
TEST_F(FssCalc15aImport, SourcesUnderTheDocumentsYear) {
  fss::TFssReport &r = *Form;
  ASSERT_TRUE(DedUzavMake(Year + "DedUzav.LXB",
                          {{"1", "01", {{"ИТ", MonthValues({{4, "1000"}})}}, {}, {}}}));
  for (const char *typed : {"2016", "1990"}) {
    r.TitleSet("ГОД", typed);
    const std::vector<std::string> boxes = Import();
    ASSERT_FALSE(boxes.empty()) << typed;
    EXPECT_EQ(boxes.front(), "Собщение: Рабочий год: " + OsNativePath(Year + "Init.LXB")) << typed;
    EXPECT_EQ(r.Cell("T3s1c3"), "1000.00") << typed;
    EXPECT_EQ(r.Cell("T1s2c1Sym1"), "29.00") << typed;
    EXPECT_EQ(r.Cell("T6s1c6"), "0.2") << typed;
  }
}

// Each of the funds product's files, the scale and the personnel cards is read before anything
// changes: without one the import of the 2015 form is refused with the box, the cells stay and
// no end box follows; without the rates card it goes on, the rate left empty.
TEST_F(FssCalc15aImport, EachSourceMissingLeavesTheWindow) {
  fss::TFssReport &r = *Form;
  const auto persons = [this] {
    return DedUzavMake(Year + "DedUzav.LXB",
                       {{"1", "01", {{"ИТ", MonthValues({{4, "1000"}})}}, {}, {}}});
  };
  const std::string refused = "Внимание!: \rНет Баз Данных программ\r\"Сотрин\" и \"Страхвес\"!\r";
  const struct {
    std::string Missing;
    bool Imported;
  } cases[] = {{"", true},
               {Year + "Init.LXB", true},
               {Year + "DedUzav.LXB", false},
               {System + "TaxFSS15.LXB", false},
               {Staff + "Main.LXB", false}};
  for (const auto &c : cases) {
    ASSERT_TRUE(FundsInitMake(Year + "Init.LXB", {{"ФСС", "0.2"}}));
    ASSERT_TRUE(persons());
    ModuleCopy("System/TaxFSS15.LXB", System + "TaxFSS15.LXB");
    ASSERT_TRUE(PersonnelMainMake(Staff + "Main.LXB", {{{"К", "1"}, {"ФФ", "Иванов"}}}));
    if (!c.Missing.empty())
      std::filesystem::remove(OsNativePath(c.Missing));
    r.CellPut("T3s1c3", "1.00");
    r.Modified = false;
    const std::vector<std::string> boxes = Import();
    ASSERT_EQ(boxes.size(), 2u) << c.Missing;
    EXPECT_EQ(boxes[1] == refused, !c.Imported) << c.Missing;
    EXPECT_EQ(r.Cell("T3s1c3"), c.Imported ? "1000.00" : "1.00") << c.Missing;
    EXPECT_FALSE(r.Modified) << c.Missing;
    if (c.Imported) {
      EXPECT_EQ(r.Cell("T6s1c6"), c.Missing.empty() ? "0.2" : "") << c.Missing;
    }
  }
}

// The 2015 import names no person as it reads them: after the last one it logs a blank and the
// label of the last person with a code (here one whose code has no personnel card; the person
// without a code after it changes nothing).
TEST_F(FssCalc15aImport, LogsTheLastPersonWithACodeOnce) {
  ASSERT_TRUE(
      DedUzavMake(Year + "DedUzav.LXB", {{"1", "03", {{"ИТ", MonthValues({{4, "1000"}})}}, {}, {}},
                                         {"9", "01", {{"ИТ", MonthValues({{4, "700"}})}}, {}, {}},
                                         {"", "01", {{"ИТ", MonthValues({{4, "500"}})}}, {}, {}}}));
  WindowHost.LogDefine();
  WindowHost.LogEnable();
  Import();
  WindowHost.LogDisable();
  std::vector<std::string> lines;
  const std::string mark = "FssCalc15a: (0) ";
  for (std::string line : LxSplit(LogText(), '\n')) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (const size_t at = line.find(mark); at != std::string::npos)
      lines.push_back(line.substr(at + mark.size()));
  }
  // Without the log's own opening and closing lines.
  ASSERT_GE(lines.size(), 2u);
  lines = std::vector<std::string>(lines.begin() + 1, lines.end() - 1);
  EXPECT_EQ(lines, (std::vector<std::string>{"Импорт...", " Кода (9) нет в БД программы \"ОРДЕЛ\"!",
                                             "Импорт завершен"}));
  EXPECT_EQ(Form->Cell("T3s1c3"), "2200.00");
}

class FssCalc15aChange : public FssCalc15aWindow {
protected:
  std::string File() const { return Job + "Main.LXB"; }
  // A Main.LXB whose card "Основные" holds the items in order (a key repeats for list rows).
  void MainWrite(const TFixtureItems &Items) {
    std::filesystem::remove(OsNativePath(File()));
    ASSERT_TRUE(FundsInitMake(File(), Items));
  }
  // The change, its notice kept.
  bool Change(const std::string &From, const std::string &To, std::string &Notice) {
    User().In("Сообщение").Then([&Notice](QDialog *b) {
      Notice = BoxText(b);
      b->done(mrOK);
    });
    return TestHost().VeveChange(From, To);
  }
};

// This module takes a 2014 document into the 2015 or the 2013 kind and a 2015 one back into
// the 2014 kind; the register's answer for the 2015 kind stays this module's.
TEST_F(FssCalc15aChange, ListsOfThe2014And2015Kinds) {
  std::string list;
  EXPECT_TRUE(TestHost().VeveChangePossible("FssCalc14a", "|", list));
  EXPECT_EQ(list, "FssCalc15a|FssCalc13a");
  EXPECT_TRUE(TestHost().VeveChangePossible("FssCalc15a", "\r", list));
  EXPECT_EQ(list, "FssCalc14a");
  list = "as was";
  for (const char *other : {"fsscalc14a", "FssCalc13a", "FssCalc16a"})
    EXPECT_FALSE(TestHost().VeveChangePossible(other, "\r", list)) << other;
  EXPECT_EQ(list, "as was");
  MainWrite({{"T6s1c3", "10.00"}});
  const std::string before = FileBytes(File());
  EXPECT_FALSE(TestHost().VeveChange("FssCalc15a", "FssCalc16a"));
  EXPECT_EQ(FileBytes(File()), before);
  std::string version(9, '\0');
  TestHost().VersionYYYYMMDD(version.data());
  EXPECT_EQ(std::string(version.c_str()), "20160329");
}

// A 2014 document into the 2015 form: the rows of tables 2, 3, 5 and 7 at their 2015 places,
// the correction number, the 2014 foreign workers and tables 4 and 4.1 gone; back into the
// 2014 form, the moved values stand where they stood. The patents, the switches and the
// other tables stay as the card holds them.
TEST_F(FssCalc15aChange, From2014To2015AndBack) {
  const TFixtureItems old2014 = {
      {"НКР", "002"},        {"T2s3c1", "3"},         {"T2s3c4", "30.00"},    {"T2s4c3", "4"},
      {"T2s5c3", "5"},       {"T2s6c4", "60.00"},     {"T2s9c5", "90.00"},    {"T2s10c3", "10"},
      {"T2s11c3", "11"},     {"T2s12c4", "120.00"},   {"T3s5c3", "50.00"},    {"T3s6c3", "60.00"},
      {"T3s8B", "80.00"},    {"T5s7c3", "7"},         {"T5s7c20", "20"},      {"T7s10c3", "100.00"},
      {"T7s11c3", "110.00"}, {"T7s11c1m1", "январь"}, {"T7s12c1d1", "12.00"}, {"T7s12B", "1.00"},
      {"T7s15c3", "150.00"}, {"T7s16c3", "160.00"},   {"T4s1c3", "1"},        {"T41s6c6", "6"},
      {"П3_1_Ф", "ИВАНОВ"},  {"П3_1_Ф", "ПЕТРОВ"},    {"П45_н", "7700123"},   {"R1T45ok", "1"},
      {"T6s1c3", "600.00"},  {"T1s1c3", "1.00"}};
  MainWrite(old2014);
  std::string notice;
  ASSERT_TRUE(Change("FssCalc14a", "FssCalc15a", notice));
  EXPECT_EQ(notice, "\rДанные преобразованы успешно,\rно некоторых сведений может "
                    "недоставать\r(например \"Таблица 3 строка 8\" и др., так как\rих нет в "
                    "документе предыдущего вида)\r\rПроверьте правильность заполнения "
                    "документа!\r");
  auto card = FixtureCardRead(File(), "Основные");
  const std::vector<std::pair<std::string, std::string>> now = {
      {"T2s5c1", "3"},        {"T2s5c4", "30.00"},   {"T2s6c3", "4"},       {"T2s7c3", "5"},
      {"T2s8c4", "60.00"},    {"T2s11c5", "90.00"},  {"T2s12c3", "10"},     {"T2s14c3", "11"},
      {"T2s15c4", "120.00"},  {"T3s5c3", "60.00"},   {"T3s7B", "80.00"},    {"T5s9c3", "7"},
      {"T5s9c20", "20"},      {"T7s12c3", "100.00"}, {"T7s15c3", "110.00"}, {"T7s15c1m1", "январь"},
      {"T7s16c1d1", "12.00"}, {"T7s16B", "1.00"},    {"T7s19c3", "150.00"}, {"T7s20c3", "160.00"},
      {"П45_н", "7700123"},   {"R1T45ok", "1"},      {"T6s1c3", "600.00"},  {"T1s1c3", "1.00"}};
  for (const auto &[key, value] : now)
    EXPECT_EQ(card[key], value) << key;
  for (const char *gone : {"НКР", "T2s3c1", "T2s4c3", "T2s12c4", "T3s8B", "T5s7c3", "T7s10c3",
                           "T7s11c1m1", "T7s12c1d1", "T4s1c3", "T41s6c6", "П3_1_Ф"})
    EXPECT_EQ(card.count(gone), 0u) << gone;
  ASSERT_TRUE(Change("FssCalc15a", "FssCalc14a", notice));
  card = FixtureCardRead(File(), "Основные");
  for (const auto &[key, value] : old2014) {
    // Gone on the way: the correction number, the 2014 lists and tables 4 and 4.1, and table
    // 3 row 5, which list A writes over with row 6.
    const std::string key_ = key;
    if (key_ == "НКР" || key_ == "T4s1c3" || key_ == "T41s6c6" || key_ == "П3_1_Ф" ||
        key_ == "T3s5c3")
      continue;
    EXPECT_EQ(card[key], value) << key;
  }
}

// A 2014 document into the 2013 form: the card as it stands, the unconverted notice.
TEST_F(FssCalc15aChange, From2014To2013KindOnly) {
  MainWrite({{"T2s3c1", "3"}, {"НКР", "001"}});
  const std::string before = FileBytes(File());
  std::string notice;
  ASSERT_TRUE(Change("FssCalc14a", "FssCalc13a", notice));
  EXPECT_EQ(notice, "\rДанные не были преобразованы,\rно \"Вид документа\" изменен.\r\r"
                    "Проверьте правильность заполнения документа!\r");
  EXPECT_EQ(FileBytes(File()), before);
}

// A card filled in every cell holds the form's 386 cell keys, 13 accrual codes and the
// disabled-persons tick, table by table in the form's order: table 2 row by row, table 3's
// previous periods after its months, table 4 column by column, the cells of a row of tables 1,
// 7 and 8 as listed, the "Льгота 60%" tick right after table 6.
TEST_F(FssCalc15aWindow, CardHoldsItsCellsInTheFormsOrder) {
  for (QLineEdit *e : Form->findChildren<QLineEdit *>())
    if ((e->objectName().startsWith(QStringLiteral("EditR")) ||
         e->objectName().startsWith(QStringLiteral("EditNS"))) &&
        e->text().isEmpty())
      e->setText(QStringLiteral("1"));
  Form->findChild<QCheckBox *>(QStringLiteral("CheckBoxR2T6Inv"))->setChecked(true);
  TLxBase card;
  Form->SaveFields(card);
  std::vector<std::string> keys;
  for (bool on = card.ItemFirst(); on; on = card.ItemNext())
    if (const std::string k = card.ItemNameGet(); k.starts_with("T"))
      keys.push_back(k);
  EXPECT_EQ(keys.size(), 400u);
  const auto at = [&keys](const std::string &Key) {
    return std::find(keys.begin(), keys.end(), Key) - keys.begin();
  };
  const auto run = [&](const std::vector<std::string> &Run) {
    std::vector<std::string> got;
    for (size_t i = at(Run.front()); i < keys.size() && got.size() < Run.size(); ++i)
      got.push_back(keys[i]);
    EXPECT_EQ(got, Run);
  };
  run({"T1s2c1d1", "T1s2c1d2", "T1m1", "T1m2", "T1m3", "T1s2c1Sym1", "T1s2c1Sym2", "T1s2c1Sym3",
       "T1s2c3", "T1s2B", "T1s3c1d1"});
  run({"T1s16c1d1", "T1s16c1d2", "T1s16c1pd1", "T1s16c1pd2", "T1s16c1pd3", "T1s16c1pn1",
       "T1s16c1pn2", "T1s16c1pn3", "T1s16c1Sym1", "T1s16c1Sym2", "T1s16c1Sym3", "T1s16c3", "T1s16B",
       "T1s17c3"});
  // Table 2 row by row: rows 3 and 4, without a federal column, between rows 2 and 5.
  run({"T2s2c5", "T2s3c1", "T2s3c3", "T2s3c4", "T2s4c1", "T2s4c3", "T2s4c4", "T2s5c1"});
  run({"T2s6c5", "T2s7c3", "T2s7c4", "T2s8c3", "T2s8c4", "T2s9c1"});
  run({"T2s11c5", "T2s12c3", "T2s12c4", "T2s12c5", "T2s13c4", "T2s13c5", "T2s14c3"});
  run({"T2s16c4", "T2s16c5", "T2NS1"});
  run({"T3s8c5", "T3s8c6", "T3s1B"});
  run({"T42s4c3", "T42s5c3", "T42s1c4"});
  run({"T6s5c5", "T6Inv", "T7s1c3", "T7s1B", "T7s2B", "T7s2c1d1", "T7s2c1d2", "T7m1"});
  run({"T7s16B", "T7s16c1d1"});
  run({"T8s1c3", "T8s1c4", "T8s2c3"});
  EXPECT_LT(at("T2s16c5"), at("T2NS1"));
  EXPECT_LT(at("T2NS14"), at("T3s1c3"));
  EXPECT_LT(at("T6Inv"), keys.size());
}

// A new report opens with its cells empty (only the three title exits run) and keeps them so
// through its check: saved, an untouched cell leaves no item; the tariff typed "2" stays "2".
TEST_F(FssCalc15aChange, NewReportOpensAndSavesItsCellsEmpty) {
  fss::FormOpensAndSavesEmpty(TestHost(), {"4-ФСС", "", "2015", "03 / ", "0", "20150414", "1"},
                              File(),
                              {.Cells = {"T1s1c3", "T10s1k3"},
                               .Shown = {"", "0"},
                               .Tariff = "T6s1c6",
                               .Absent = "T1s1c3",
                               .Boxes = {"Ошибки"}});
}

// A new 2015 document saved unchanged holds, of the cells, only table 8's "X" of rows 9 to 11
// and table 10's six counts as "0"; the title its defaults (legal entity, correction "000",
// signer item 1 by code and place).
TEST_F(FssCalc15aChange, NewReportSavedUnchangedKeepsOnlyItsDefaults) {
  std::filesystem::remove(OsNativePath(File()));
  User().In("FormMain").Then([](QDialog *d) { ClickButton(d, "BitBtnOK"); });
  User().In("Ошибки").Answer(1);
  TDocValues v = {"4-ФСС", "", "2015", "03 / ", "0", "20150414", "1"};
  EXPECT_TRUE(TestHost().Execute(v));
  User().Reset();
  const std::map<std::string, std::string> card = FixtureCardRead(File(), "Основные");
  std::map<std::string, std::string> cells;
  for (const auto &[key, value] : card)
    if (key.starts_with("T"))
      cells[key] = value;
  EXPECT_EQ(cells, (std::map<std::string, std::string>{{"T8s9c3", "X"},
                                                       {"T8s10c3", "X"},
                                                       {"T8s11c3", "X"},
                                                       {"T10s1k3", "0"},
                                                       {"T10s1k4", "0"},
                                                       {"T10s1k5", "0"},
                                                       {"T10s1k6", "0"},
                                                       {"T10s2k7", "0"},
                                                       {"T10s2k8", "0"}}));
  for (const auto &[key, value] : std::vector<std::pair<const char *, const char *>>{
           {"ULFL", "0"}, {"НКР", "000"}, {"Upoln", "1"}, {"УЧН", "0"}, {"ПЕР", "03"}})
    EXPECT_EQ(card.count(key) ? card.at(key) : "", value) << key;
}

// Choosing the organisation the 2015 report already has refills its title page and marks it.
TEST_F(FssCalc15aWindow, TheSameOrganisationChosenAgainRefillsTheTitlePage) {
  SameOrganisationRefillsExpect();
}

// The 2015 signer from the card's sender: his names joined by single blanks, a missing one
// leaving none over.
TEST_F(FssCalc15aWindow, SignerFromTheSenderJoinedBySingleBlanks) {
  SenderJoinedBySingleBlanksExpect();
}

// An organisation chosen in the 2015 window fills the INN and the KPP as its card holds them,
// and each is checked as it stands: a blank after the digits is an error.
TEST_F(FssCalc15aWindow, ChosenOrganisationsNumbersCheckedAsTheyFillTheTitle) {
  ChosenCardNumbersCheckedAsTheyStandExpect();
}

// The 2015 lists take Insert, Space and Delete with no Shift, Ctrl or Alt held, a mouse button
// or not.
TEST_F(FssCalc15aWindow, ListKeysActWithAMouseButtonHeld) {
  fss::FormListKeysWithAMouseButtonExpect(*Form, {"FormSmall", "FormPatent"}, false);
}

// The 2015 title page's address line is captioned by its directory button, "Адрес по КЛАДР",
// with the clear button beside the line: no label "Адрес" of its own.
TEST_F(FssCalc15aWindow, AddressLineLedByItsDirectoryButton) {
  fss::FormAddressLedByItsButtonExpect(*Form);
}

// Without the address directory the 2015 window says so at each build of the address line and
// at the address entry, and leaves the line as it was.
TEST_F(FssCalc15aWindow, WithoutTheAddressDirectoryTheAddressLineSaysSo) {
  AddressLineWithoutTheDirectoryExpect();
}

// The foreign workers' list of the 2015 window: Add starts from the selected row, Delete asks
// first and only its "Удалить" removes the row and marks the report; Отменить then asks before
// the edits are dropped, and "Вернуться" keeps the window open on Сохранить.
TEST_F(FssCalc15aWindow, ListRowsCopiedAndDeletedAsTheFormAsks) {
  fss::TFssReport &r = *Form;
  r.show();
  fss::TFssRowList &list = *r.RowList("R1T31");
  list.Store.Add({"ИВАНОВ", "ИВАН", "", "", "", "051"});
  list.Show();
  list.List->selectRow(0);
  std::vector<std::string> copied;
  User().In("Раздел 3.1").Then([&copied](QDialog *d) {
    for (const char *name : {"EditName0", "EditName1", "EditGrazhdan"})
      copied.push_back(QtToCp(d->findChild<QLineEdit *>(QString::fromLatin1(name))->text()));
    d->done(mrCancel);
  });
  list.ButtonAdd->click();
  EXPECT_EQ(copied, (std::vector<std::string>{"ИВАНОВ", "ИВАН", "051"}));
  EXPECT_EQ(list.Store.Count(), 1);
  std::string question;
  User().In("Внимание!").Then([&question](QDialog *b) {
    question = BoxText(b);
    b->done(mrCancel);
  });
  list.ButtonDelete->click();
  EXPECT_EQ(question, "\rУдалить запись?\r");
  EXPECT_EQ(list.Store.Count(), 1);
  EXPECT_FALSE(r.Modified);
  User().In("Внимание!").Answer(mrOK);
  list.ButtonDelete->click();
  EXPECT_EQ(list.Store.Count(), 0);
  EXPECT_TRUE(r.Modified);
  EXPECT_FALSE(list.ButtonEdit->isEnabled());
  EXPECT_FALSE(list.ButtonDelete->isEnabled());
  User().In("Внимание!").Then([&question](QDialog *b) {
    question = BoxText(b);
    b->done(mrOK);
  });
  r.BitBtnCancel->click();
  EXPECT_EQ(question, "\rВ декларацию были внесены изменения!\rОтменить их или вернуться для "
                      "сохранения?\r");
  EXPECT_TRUE(r.isVisible());
  EXPECT_EQ(r.focusWidget(), r.BitBtnOK);
  EXPECT_EQ(User().Pending(), 0u);
}

// The 2015 form's signer is the card's sender only: nobody while the card names none, not
// its head.
using FssCalc15aWindowSigner = fss::TSignerCase<FssCalc15aWindow>;
TEST_F(FssCalc15aWindowSigner, SignerIsTheCardsSenderOnly) {
  EXPECT_EQ(SignersShown(TestHost(), Values), (std::vector<std::string>{"", "Петров Петр"}));
}

} // namespace
} // namespace fsscalc15a

namespace fsscalc15a {
namespace {

// The 2015 card as stored: a signer code no item has leaves nobody chosen and is saved as
// place -1 without a code; a payer kind that is no number is a legal entity; any non-blank
// switch sets it and is saved "1"; a Cyrillic "Х" in table 8's column 3 stays as stored; a cell
// of blanks and a key the form does not know leave the card as they were; the months'
// names of table 1 show row 2's on every row.
TEST_F(FssCalc15aWindow, CardLoadedAndSavedAsStored) {
  TLxBase card;
  for (const auto &[key, value] :
       std::vector<std::pair<const char *, const char *>>{{"Upoln", "7"},
                                                          {"ULFL", "x"},
                                                          {"R1T2ok", " 1 "},
                                                          {"R2T9ok", "0"},
                                                          {"T8s10c3", "Х"},
                                                          {"T1s1c3", "   "},
                                                          {"T2s3c5", "5.00"},
                                                          {"ПЕР", "05"},
                                                          {"T1m2", "Май"}})
    card.FieldSet(key, value);
  Form->LoadFields(card);
  EXPECT_EQ(Form->Title("ПЕР"), "");
  EXPECT_EQ(Form->Cell("T8s10c3"), "Х");
  EXPECT_EQ(Form->Cell("T8s9c3"), "X");
  EXPECT_EQ(Form->Cell("T1s1c3"), "");
  for (const char *month :
       {"EditR1T1s2c1m2", "EditR1T1s3c1m2", "EditR1T1s6c1m2", "EditR1T1s15c1m2"}) {
    auto *e = qobject_cast<QLineEdit *>(fss::FormControl(*Form, month));
    ASSERT_NE(e, nullptr) << month;
    EXPECT_EQ(QtToCp(e->text()), "Май") << month;
  }
  Form->SaveFields(card);
  for (const auto &[key, value] :
       std::vector<std::pair<const char *, const char *>>{{"Upoln", ""},
                                                          {"УЧН", "-1"},
                                                          {"ULFL", "0"},
                                                          {"R1T2ok", "1"},
                                                          {"R2T9ok", "1"},
                                                          {"T8s10c3", "Х"},
                                                          {"T8s9c3", "X"},
                                                          {"T1s1c3", ""},
                                                          {"T2s3c5", "5.00"},
                                                          {"ПЕР", ""},
                                                          {"T1m2", "Май"}})
    EXPECT_EQ(card.FieldGet(key, ""), value) << key;
}

// Leaving a field of the 2015 window: the correction number takes three digits (its last
// three), the number after the period two when typed, the year four; a money cell left empty
// shows "0.00" and "12,5" typed into it "12.50", a count "0", the tariff its typed decimals.
// No row button marks the report changed.
TEST_F(FssCalc15aWindow, FieldsLeftTakeTheirForms) {
  Form->show();
  const struct {
    const char *Name, *Typed, *Shown;
  } cases[] = {{"EditNomKorr", "1234", "234"}, {"EditNomKorr", "", "000"},
               {"EditPromRas", "", ""},        {"EditPromRas", "7", "07"},
               {"EditYear", "15", "0015"},     {"EditKolRab", "", "0"},
               {"EditR1T1s1c3", "", "0.00"},   {"EditR1T1s1c3", "12,5", "12.50"},
               {"EditR1T2s1c1", "", "0"},      {"EditR2T6s1c6", "0.2", "0.2"}};
  for (const auto &c : cases) {
    auto *e = qobject_cast<QLineEdit *>(fss::FormControl(*Form, c.Name));
    ASSERT_NE(e, nullptr) << c.Name;
    e->setFocus();
    e->clear();
    QTest::keyClicks(e, QString::fromLatin1(c.Typed));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(e, &out);
    EXPECT_EQ(QtToCp(e->text()), c.Shown) << c.Name << " " << c.Typed;
  }
  // The row buttons, the debts' own among them, leave the change mark as it was.
  Form->Modified = false;
  Form->findChild<QPushButton *>(QStringLiteral("ButtonR1T1s9c2"))->click();
  Form->findChild<QPushButton *>(QStringLiteral("ButtonR2T7s19c2"))->click();
  Form->findChild<QPushButton *>(QStringLiteral("ButtonR1T1s8c2"))->click();
  EXPECT_FALSE(Form->Modified);
}

// The register's period and status through a saved run of the 2015 window: "06" without a
// number opens "06" with the number empty and goes back as "06 / "; a code the list lacks opens
// the empty item, its number two digits; status 2 shows "002" and goes back as "2".
TEST_F(FssCalc15aWindow, RunTakesAndGivesBackPeriodAndStatus) {
  const struct {
    const char *Period, *Status, *Item, *Number, *Shown, *Back;
  } cases[] = {{"06", "2", "06", "", "002", "06 / "}, {"05/3", "0", "", "03", "000", " / 03"}};
  for (const auto &c : cases) {
    std::string item, number, shown;
    TScriptedUser &user = User();
    user.In("FormMain").Then([&](QDialog *d) {
      auto &r = *static_cast<fss::TFssReport *>(d);
      item = r.PeriodCode();
      number = r.Title("МЕЖ");
      shown = r.Title("НКР");
      ClickButton(d, "BitBtnOK");
    });
    user.In("Ошибки").Answer(1);
    TDocValues v = {"4-ФСС", "", "2015", c.Period, c.Status, "20150714", "1"};
    EXPECT_TRUE(TestHost().Execute(v)) << c.Period;
    user.Reset();
    EXPECT_EQ(item, c.Item) << c.Period;
    EXPECT_EQ(number, c.Number) << c.Period;
    EXPECT_EQ(shown, c.Shown) << c.Period;
    EXPECT_EQ(v[dvPeriod], c.Back) << c.Period;
    EXPECT_EQ(v[dvStatus], c.Status) << c.Period;
  }
}

// The 2015 title page's payer kind and signer: a person has no KPP (its field closed, its
// verdict cleared) and a twelve-digit INN, so a legal entity's ten digits are an error; the
// representative's document opens for item 2 only.
TEST_F(FssCalc15aWindow, PayerKindAndSignerOpenTheirFields) {
  fss::TFssReport &r = *Form;
  const auto label = [&r](const char *Name) {
    return QtToCp(qobject_cast<QLabel *>(fss::FormControl(r, Name))->text());
  };
  auto *kpp = qobject_cast<QLineEdit *>(fss::FormControl(r, "EditKPP"));
  ASSERT_NE(kpp, nullptr);
  r.findChild<QRadioButton *>(QStringLiteral("RadioButtonUL"))->click();
  r.EditINN->setText(QStringLiteral("7707083893"));
  kpp->setText(QStringLiteral("770701001"));
  EXPECT_NE(label("LabelINNInfo"), "Ошибка");
  EXPECT_NE(label("LabelKPPInfo"), "");
  EXPECT_TRUE(kpp->isEnabled());
  r.findChild<QRadioButton *>(QStringLiteral("RadioButtonFL"))->click();
  EXPECT_FALSE(kpp->isEnabled());
  EXPECT_EQ(QtToCp(kpp->text()), "770701001");
  EXPECT_EQ(label("LabelKPPInfo"), "");
  EXPECT_EQ(label("LabelINNInfo"), "Ошибка");
  auto *signer = r.findChild<QComboBox *>(QStringLiteral("ComboBoxUpoln"));
  auto *doc = fss::FormControl(r, "EditDocUpoln");
  ASSERT_NE(signer, nullptr);
  ASSERT_NE(doc, nullptr);
  for (const auto &[item, open] :
       std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}}) {
    signer->setCurrentIndex(item);
    EXPECT_EQ(doc->isEnabled(), open) << item;
  }
}

// The 2015 card's row lists: each row one item of every key, an empty value one blank (a
// surname list three long and a first-name list two long give three rows, the third nameless);
// table 4.3's amounts read "1000" as "1000.00" and are written so.
TEST_F(FssCalc15aWindow, RowListsStoredOneItemOfEveryKeyARow) {
  TLxBase card;
  for (const char *surname : {"Иванов", "Петров", "Сидоров"})
    card.ItemAdd("П3_1_Ф", surname);
  card.ItemAdd("П3_1_И", "Иван");
  card.ItemAdd("П3_1_И", "Петр");
  card.ItemAdd("П3_1_Г", "860");
  card.ItemAdd("П45_н", "77001");
  card.ItemAdd("П45_У", "1000");
  Form->LoadFields(card);
  const fss::TFssRowList *foreign = Form->RowList("R1T31");
  const fss::TFssRowList *patents = Form->RowList("R1T45");
  ASSERT_NE(foreign, nullptr);
  ASSERT_NE(patents, nullptr);
  ASSERT_EQ(foreign->Store.Count(), 3);
  ASSERT_EQ(patents->Store.Count(), 1);
  EXPECT_EQ(patents->Store.Value(0, "П45_У"), "1000.00");
  TLxBase saved;
  Form->SaveFields(saved);
  std::map<std::string, std::vector<std::string>> items;
  for (bool on = saved.ItemFirst(); on; on = saved.ItemNext())
    if (const std::string k = saved.ItemNameGet(); k.starts_with("П"))
      items[k].push_back(saved.ItemValueGet());
  for (const char *key : {"П3_1_Ф", "П3_1_И", "П3_1_О", "П3_1_Н", "П3_1_С", "П3_1_Г"})
    EXPECT_EQ(items[key].size(), 3u) << key;
  std::vector<std::string> names = items["П3_1_И"];
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{" ", "Иван", "Петр"}));
  EXPECT_EQ(items["П45_У"], std::vector<std::string>{"1000.00"});
  EXPECT_EQ(items["П45_у"], std::vector<std::string>{"0.00"});
}

// The 2015 title page's address line: the parts given, trimmed, joined by ", ", a name with
// its abbreviation after a blank, the house, block and flat behind "Д.", "КОРП." and "КВ.".
TEST_F(FssCalc15aWindow, AddressLineJoinsThePartsGiven) {
  const struct {
    std::vector<std::pair<int, const char *>> Parts;
    const char *Line;
  } cases[] = {
      {{{1, "Россия"}, {16, "Ленина"}, {17, "УЛ"}}, "Россия, Ленина УЛ"},
      {{{2, "101000"}, {10, " Москва "}, {18, "5"}, {19, "2"}, {20, "7"}},
       "101000, Москва, Д. 5, КОРП. 2, КВ. 7"},
  };
  std::vector<std::string> lines;
  // The address directory is bound while the host runs the window.
  User().In("FormMain").Then([&](QDialog *d) {
    auto &r = *static_cast<fss::TFssReport *>(d);
    for (const auto &c : cases) {
      r.Address = {};
      for (const auto &[at, text] : c.Parts)
        r.Address[size_t(at)] = text;
      r.AddressShow();
      lines.push_back(QtToCp(qobject_cast<QLineEdit *>(fss::FormControl(r, "EditARus"))->text()));
    }
    ClickButton(d, "BitBtnCancel");
  });
  TDocValues v = {"4-ФСС", "", "2015", "03 / ", "0", "20150414", "1"};
  EXPECT_FALSE(TestHost().Execute(v));
  User().Reset();
  EXPECT_EQ(lines, (std::vector<std::string>{cases[0].Line, cases[1].Line}));
}

} // namespace
} // namespace fsscalc15a

namespace fsscalc15a {
namespace {

// A 2015 card written anew by "Сохранить" holds its items in the form's order: the INN, KPP and
// OGRN and "Year" before the correction number, OKVED after the year, the signer after the
// headcounts, the address, then each list right after its table (3.1 after table 3, 4.3 after
// table 4.2), "R2OKVED" before table 6 and "Льгота 60%" after it, the presence marks last.
TEST_F(FssCalc15aChange, NewCardWrittenInTheFormsOrder) {
  fss::NewCardOrderExpect(TestHost(), {"4-ФСС", "", "2015", "03 / ", "0", "20150414", "1"}, File(),
                          {{"EditR1T1s1c3", "1.00"},
                           {"EditR1T3s1c3", "2.00"},
                           {"EditR1T42s1c3", "3.00"},
                           {"EditR1T5s1c3", "4.00"},
                           {"EditR2T6s1c3", "5.00"},
                           {"EditR2T7s1c3", "6.00"}},
                          {"CheckBoxR2T6Inv", "CheckBoxR1T31ok"}, {"Ошибки"},
                          {"ULFL",    "StrNum",  "INN",    "KPP",    "OGRN",    "Year",   "НКР",
                           "ПЕР",     "ГОД",     "OKVED",  "Шифр1",  "Email",   "ЧСЛ",    "Upoln",
                           "УЧН",     "УЛЧ",     "РИ",     "T1s1c3", "T3s1c3",  "П3_1_Ф", "П3_1_Г",
                           "T42s1c3", "П45_н",   "П45_3",  "T5s1c3", "R2OKVED", "T6s1c3", "T6Inv",
                           "T7s1c3",  "T10s1k3", "R1T31ok"});
}

} // namespace
} // namespace fsscalc15a
