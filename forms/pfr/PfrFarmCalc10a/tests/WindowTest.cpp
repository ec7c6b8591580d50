// The 2010 form's window over the farm library: its six tabs, the card's keys written and read
// back (sums left as typed), button 110's roads, the buttons of sections 1 and 3, the period
// dialog's proposals and checks, and the yearly step.
#include "forms/pfr/PfrFarmCalc10a/Periods.h"
#include "forms/pfr/PfrFarmCalc10a/tests/FormFixture.h"
#include "forms/pfr/common/farm/tests/CardOrder.h"
#include "forms/pfr/common/farm/tests/GridShown.h"
#include "forms/pfr/common/tests/CalcRunFixture.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxDate.h"
#include "framework/ui/LxText.h"
#include "testkit/WindowDump.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <filesystem>

namespace pfrfarmcalc10a::test {
namespace {

using pfrfarm::TFarmMain;

class PfrFarm10aWindowTest : public TFormFixture {};

TEST_F(PfrFarm10aWindowTest, TabsAndButtonsOfThe2010Form) {
  std::vector<std::string> tabs;
  for (int i = 0; i < Form->PageControl1->count(); ++i)
    tabs.push_back(QtToCp(Form->PageControl1->tabText(i)));
  EXPECT_EQ(tabs, (std::vector<std::string>{"Главная", "Раздел &1", "Раздел &2.1", "Раздел 2.2",
                                            "Раздел &3", "СЗВ-&6"}));
  EXPECT_EQ(QtToCp(Form->BitBtnNextPeriod->text()), "След. пер&иод");
  EXPECT_EQ(QtToCp(Form->windowTitle()), "РСВ-2");
  for (const char *name : {"Edit100_6", "Edit150_3", "Edit510_3", "Edit530_4", "Button110_2",
                           "Button520_2", "Button530_2", "EditNumTFOMS", "BitBtnSZV61Xml"})
    EXPECT_NE(Form->Control(name), nullptr) << name;
  EXPECT_EQ(Form->Control("Edit510_5"), nullptr);
  // Nothing stored: the sums stay empty, the defaults show.
  EXPECT_EQ(Form->Cell("100", "3"), "");
  EXPECT_EQ(Form->Text("EditPage"), "4");
  EXPECT_EQ(Form->Text("EditDoc"), "ПАСПОРТ РОССИИ");
}

// The signature's date and signer carry their hints, the date's kept when its weekday shows.
TEST_F(PfrFarm10aWindowTest, PfrFarmCalc10aSignatureFieldsHinted) {
  Form->TextPut("EditDatePlat", "10.02.2011");
  const std::pair<const char *, const char *> hints[] = {{"EditDatePlat", "Дата"},
                                                         {"ComboBoxPlat", "Выбрать лицо"}};
  for (const auto &[field, hint] : hints)
    EXPECT_EQ(QtToCp(Form->Control(field)->toolTip()), hint) << field;
}

// The title page as the form lays it out: the address line inside the scroll box with the
// key fields, between the year of birth and the members' count (which a chosen address
// focuses), and the counts of pages and sheets on one line, in the form's words.
TEST_F(PfrFarm10aWindowTest, PfrFarmCalc10aTitleHoldsTheAddressAndOneLineOfCounts) {
  Form->resize(700, 580);
  Form->show();
  const TWindowDump d = WindowDump(Form.get());
  auto *panel = Form->findChild<QWidget *>(QStringLiteral("PanelTitle"));
  ASSERT_NE(panel, nullptr);
  for (const char *name : {"ButtonARus", "EditARus", "BitBtnARusClear"}) {
    auto *w = Form->findChild<QWidget *>(CpToQt(name));
    ASSERT_NE(w, nullptr) << name;
    EXPECT_TRUE(panel->isAncestorOf(w)) << name;
  }
  EXPECT_EQ(d.TabNext("EditYearBorn"), "ButtonARus");
  EXPECT_EQ(d.TabNext("ButtonARus"), "EditARus");
  EXPECT_EQ(d.TabNext("EditARus"), "BitBtnARusClear");
  EXPECT_EQ(d.TabNext("BitBtnARusClear"), "EditNumber");
  const auto top = [panel](const char *Name) {
    auto *w = panel->findChild<QWidget *>(CpToQt(Name));
    return w ? w->mapTo(panel, QPoint(0, 0)) : QPoint(-1, -1);
  };
  EXPECT_LT(top("EditYearBorn").y(), top("EditARus").y());
  EXPECT_LT(top("EditARus").y(), top("EditNumber").y());

  // "На" [EditPage] "страницах" "с приложением ..." [EditList] "листах", left to right.
  const char *line[] = {"LabelPage", "EditPage", "LabelPageAfter",
                        "LabelList", "EditList", "LabelListAfter"};
  for (size_t i = 1; i < std::size(line); ++i) {
    EXPECT_EQ(top(line[i]).y(), top(line[0]).y()) << line[i];
    EXPECT_LT(top(line[i - 1]).x(), top(line[i]).x()) << line[i];
  }
  EXPECT_EQ(d.Find("LabelPage")->Text, "На");
  EXPECT_EQ(d.Find("LabelPageAfter")->Text, "страницах");
  EXPECT_EQ(d.Find("LabelList")->Text, "с приложением подтверждающих документов или их копий на");
  EXPECT_EQ(d.Find("LabelListAfter")->Text, "листах");
  EXPECT_EQ(d.TabNext("EditNumber"), "EditPage");
  EXPECT_EQ(d.TabNext("EditPage"), "EditList");
  EXPECT_EQ(d.TabNext("EditList"), "ComboBoxPlat");
}

// At the window's opening size the title's fields stand whole inside the scroll box's width:
// its long captions break into lines rather than push the fields out, and the signer's choice
// shows its longest item whole.
TEST_F(PfrFarm10aWindowTest, PfrFarmCalc10aTitleFieldsReadWholeAtTheOpeningWidth) {
  Form->resize(700, 580);
  Form->show();
  auto *panel = Form->findChild<QWidget *>(QStringLiteral("PanelTitle"));
  ASSERT_NE(panel, nullptr);
  auto *area = qobject_cast<QScrollArea *>(panel->parentWidget()->parentWidget());
  ASSERT_NE(area, nullptr);
  QCoreApplication::processEvents();
  const int seen = area->viewport()->width();
  EXPECT_LE(panel->width(), seen);
  for (QWidget *w : panel->findChildren<QWidget *>()) {
    if (!qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w) &&
        !qobject_cast<QPushButton *>(w))
      continue;
    EXPECT_LE(w->mapTo(panel, QPoint(w->width(), 0)).x(), seen) << QtToCp(w->objectName());
    EXPECT_GE(w->width(), 40) << QtToCp(w->objectName());
  }
  auto *plat = Form->findChild<QComboBox *>(QStringLiteral("ComboBoxPlat"));
  ASSERT_NE(plat, nullptr);
  plat->setCurrentIndex(1);
  QCoreApplication::processEvents();
  EXPECT_GE(plat->width(), plat->minimumSizeHint().width());
  EXPECT_GE(plat->width(), plat->fontMetrics().horizontalAdvance(plat->currentText()));
  EXPECT_EQ(area->horizontalScrollBar()->isVisible(), false);
}

// Sections 1 and 3 of the 2010 form read as the form: their titles, the heads over the columns,
// the column numbers and the row captions beside the cells, the row buttons with their hints;
// the window fits a 1366x768 screen.
TEST_F(PfrFarm10aWindowTest, SectionsOneAndThreeShowTheFormsHeadsBesideTheirCells) {
  using pfrfarm::test::TextsNotShown;
  EXPECT_EQ(TextsNotShown(*Form, "TabSheetR1",
                          {"Раздел 1. Расчет по начисленным и уплаченным страховым взносам",
                           "Наименование показателя", "Код строки",
                           "Страховые взносы на обязательное пенсионное страхование",
                           "Страховые взносы на обязательное медицинское страхование",
                           "Страховая часть", "Накопительная часть", "ФФОМС", "ТФОМС", "1", "6",
                           "Всего к уплате\n(с. 100 + с. 110 + с. 120)", "100"}),
            std::vector<std::string>());
  EXPECT_EQ(TextsNotShown(*Form, "TabSheetR3", {"На страховую\nчасть пенсии", "4", "510"}),
            std::vector<std::string>());
  const std::pair<const char *, const char *> hints[] = {
      {"Button110_2", "Расчет начислений"},
      {"Button130_2", "Всего к уплате"},
      {"Button140_2", "Копирование значений из с.130"},
      {"Button520_2", "Копирование значений из с.510"}};
  for (const auto &[button, hint] : hints)
    EXPECT_EQ(QtToCp(Form->Control(button)->toolTip()), hint) << button;
  pfrfarm::test::FitsTheScreen(*Form);
  pfrfarm::test::CountsCaptioned(*Form);
  pfrfarm::test::ButtonsFollowTheSelection(*Form);
}

TEST_F(PfrFarm10aWindowTest, CardKeysWrittenAndReadBack) {
  Put({{"EditNumTFOMS", "45000123"}, {"EditYear", "2010"}, {"EditSN", "10.5"}});
  Form->CellPut("100", "6", "12.5");
  Form->CellPut("150", "3", "-3");
  Form->CellPut("510", "4", "0.01");
  Form->List(ListPeriods).Store().Add({"20100101", "20100630"});
  Form->List(ListPeriods).Store().Add({"20100901", "20101231"});
  Form->List(ListMembers)
      .Store()
      .Add({"Петров", "Петр", "Петрович", "112-233-445 95", "1970", "20100101", "20101231",
            "7274.40", "3117.60", "571.56", "1039.20"});
  TLxBase card;
  Form->ValuesSave(card);
  EXPECT_EQ(card.FieldGet("NumTFOMS", ""), "45000123");
  // Sums are written as typed.
  EXPECT_EQ(card.FieldGet("100_6", ""), "12.5");
  EXPECT_EQ(card.FieldGet("150_3", ""), "-3");
  EXPECT_EQ(card.FieldGet("510_4", ""), "0.01");
  EXPECT_EQ(card.FieldGet("SN", ""), "10.5");
  EXPECT_EQ(card.FieldGet("П22_Т", ""), "1039.20");

  Form = std::make_unique<TFarmMain>(FormHost(), Edition10a(), Ini, Values);
  Form->ValuesLoad(card);
  EXPECT_EQ(Form->Text("EditNumTFOMS"), "45000123");
  EXPECT_EQ(Form->Cell("100", "6"), "12.5");
  EXPECT_EQ(Form->Cell("510", "4"), "0.01");
  EXPECT_EQ(Form->Cell("520", "3"), "");
  ASSERT_EQ(Form->List(ListPeriods).Store().Count(), 2);
  EXPECT_EQ(Form->List(ListPeriods).Value(1, "П21_Д1"), "20100901");
  EXPECT_EQ(Form->List(ListMembers).Total(11), "1039.20");
}

// A new card holds the title's keys in the order the 2010 form writes them, not in the order
// the title shows its fields.
TEST_F(PfrFarm10aWindowTest, PfrFarmCalc10aANewCardHoldsTheTitleKeysInTheFormsOrder) {
  test::Passing(*Form);
  static_cast<QComboBox *>(Form->Control("ComboBoxPlat"))->setCurrentIndex(1);
  Put({{"EditDoc", "ПАСПОРТ"},
       {"EditD_Ser1", "45"},
       {"EditD_Ser2", "01"},
       {"EditD_Num", "123456"},
       {"EditD_Date", "01.03.2005"},
       {"EditD_Vidan", "ОВД Химки"}});
  KhimkiPut();
  Form->CellPut("100", "3", "1.00");
  const std::vector<std::string> order = {
      "Pach",      "NumPFR",   "NumKorrect", "Year",   "NamePlatF", "NamePlatI", "NamePlatO",
      "NumTFOMS",  "OGRNIP",   "SNILS",      "NumTel", "INN",       "OKATO",     "OKVED",
      "YearBorn",  "Number",   "Page",       "List",   "Plat",      "NamePlat0", "NamePlat1",
      "NamePlat2", "DatePlat", "Doc",        "D_Ser1", "D_Ser2",    "D_Num",     "D_Date",
      "D_Vidan",   "РИ",       "100_3",      "П22_И0"};
  TLxBase card;
  Form->ValuesSave(card);
  EXPECT_EQ(pfrfarm::test::KeysInOrder(card, order), order);
}

TEST_F(PfrFarm10aWindowTest, Row110OfMembersOrOfTheHead) {
  Put({{"EditYear", "2010"}, {"EditYearBorn", "1970"}});
  std::vector<std::string> shown;

  // Both sections filled: refused, nothing changes.
  Form->List(ListPeriods).Store().Add({"20100101", "20101231"});
  Form->List(ListMembers)
      .Store()
      .Add({"Петров", "Петр", "Петрович", "112-233-445 95", "1970", "20100101", "20101231",
            "7274.40", "3117.60", "571.56", "1039.20"});
  Shown(shown);
  Form->RowButtonRun("110");
  EXPECT_EQ(shown.back(), "\rДолжен быть заполнен либо Раздел 2.1 либо 2.2!\r");
  EXPECT_EQ(Form->Cell("110", "3"), "");
  // A refused button changed nothing: the report stays unmarked.
  EXPECT_FALSE(Form->Modified);

  // Members only: their totals without a window.
  Form->List(ListPeriods).Store().Clear();
  Form->RowButtonRun("110");
  EXPECT_EQ(Form->Cell("110", "3"), "7274.40");
  EXPECT_EQ(Form->Cell("110", "6"), "1039.20");
  EXPECT_TRUE(Form->Modified);

  // The head's two periods with common totals.
  Form->List(ListMembers).Store().Clear();
  Form->List(ListPeriods).Store().Add({"20100315", "20100331"});
  Form->List(ListPeriods).Store().Add({"20100401", "20101120"});
  Shown(shown);
  Form->RowButtonRun("110");
  EXPECT_NE(shown.back().find("Период-1: 15.03.2010-31.03.2010"), std::string::npos);
  EXPECT_NE(shown.back().find("Период-2: 01.04.2010-20.11.2010"), std::string::npos);
  EXPECT_NE(shown.back().find("ИТОГО ТФОМС="), std::string::npos);
  EXPECT_EQ(Form->Cell("110", "3"), "4979.97");

  // No period: the notice, then the whole year.
  Form->List(ListPeriods).Store().Clear();
  Shown(shown);
  Shown(shown);
  Form->RowButtonRun("110");
  EXPECT_EQ(shown[shown.size() - 2], "\rНе указан стажевой период!\r");
  EXPECT_NE(shown.back().find("Нет ни одного периода стажа - берется весь год!"),
            std::string::npos);
  EXPECT_EQ(Form->Cell("110", "3"), "7274.40");
  EXPECT_EQ(Form->Cell("110", "4"), "3117.60");
  EXPECT_EQ(Form->Cell("110", "5"), "571.56");
  EXPECT_EQ(Form->Cell("110", "6"), "1039.20");

  // A year the form does not calculate.
  Put({{"EditYear", "2014"}});
  Shown(shown);
  Form->RowButtonRun("110");
  EXPECT_EQ(shown.back(), "\rРасчет ведется только для годов с 2010 по 2013!\r");
}

TEST_F(PfrFarm10aWindowTest, SumButtonsOfSectionsOneAndThree) {
  Form->CellPut("100", "3", "1.5");
  Form->CellPut("110", "3", "10");
  Form->CellPut("120", "6", "0.25");
  Form->RowButtonRun("130");
  EXPECT_EQ(Form->Cell("130", "3"), "11.5");
  EXPECT_EQ(Form->Cell("130", "6"), "0.25");
  Form->RowButtonRun("140");
  EXPECT_EQ(Form->Cell("140", "3"), "11.5");
  Form->CellPut("130", "4", "100.5");
  Form->CellPut("140", "4", "");
  Form->CellPut("130", "5", "100.50");
  Form->CellPut("140", "5", "0.5");
  Form->RowButtonRun("150");
  EXPECT_EQ(Form->Cell("150", "4"), "100.5");
  EXPECT_EQ(Form->Cell("150", "5"), "100.00");
  Form->CellPut("510", "3", "500");
  Form->CellPut("510", "4", "20.10");
  Form->RowButtonRun("520");
  EXPECT_EQ(Form->Cell("520", "4"), "20.10");
  Form->CellPut("520", "3", "600");
  Form->RowButtonRun("530");
  EXPECT_EQ(Form->Cell("530", "3"), "-100");
  EXPECT_EQ(Form->Cell("530", "4"), "0.00");
  // The row buttons are the user's own change: closing must ask about it.
  EXPECT_TRUE(Form->Modified);
}

TEST_F(PfrFarm10aWindowTest, PeriodProposalsAndDatesCheck) {
  Put({{"EditYear", "2010"}});
  TLxBase row;
  PeriodPropose(*Form, row);
  EXPECT_EQ(row.FieldGet("П21_Д1", ""), "20100101");
  EXPECT_EQ(row.FieldGet("П21_Д2", ""), "20101231");
  // The template is the selected row.
  Form->List(ListPeriods).Store().Add({"20100101", "20100630"});
  Form->List(ListPeriods).List().RowSelect(0);
  TLxBase after;
  after.FieldSet("П21_Д1", "20100101");
  after.FieldSet("П21_Д2", "20100630");
  PeriodPropose(*Form, after);
  EXPECT_EQ(after.FieldGet("П21_Д1", ""), "20100701");
  EXPECT_EQ(after.FieldGet("П21_Д2", ""), "20101231");

  struct TCase {
    const char *Begin, *End, *Text;
  };
  const TCase cases[] = {
      {"", "31.12.2010", "\rНе указана \"Дата начала периода\"!\r"},
      {"31.02.2010", "31.12.2010", "\r\"Дата начала периода\" указана неверно!\r"},
      {"01.01.2009", "31.12.2010", "\rОтчетный год: 2010!\r"},
      {"01.01.2010", "", "\rНе указана \"Дата окончания периода\"!\r"},
      {"01.01.2010", "32.12.2010", "\r\"Дата окончания периода\" указана неверно!\r"},
      {"01.01.2010", "01.01.2011", "\rОтчетный год: 2010!\r"},
      {"01.07.2010", "30.06.2010", "\r\"Дата окончания периода\" меньше \"Даты начала\"!\r"},
      {"01.07.2010", "01.07.2010", nullptr},
      // Taken as they stand: a blank is not empty, and a date with one about it is no date.
      {" ", "31.12.2010", "\r\"Дата начала периода\" указана неверно!\r"},
      {"01.07.2010", "31.12.2010 ", "\r\"Дата окончания периода\" указана неверно!\r"},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Begin + std::string("-") + c.End);
    TFormSmallPeriod d;
    d.ReportYear = "2010";
    TextSet(d.Fields.Edit("EditDateBegin"), c.Begin);
    TextSet(d.Fields.Edit("EditDateEnd"), c.End);
    std::vector<std::string> shown;
    if (c.Text)
      Shown(shown);
    EXPECT_EQ(d.DatesCheck(), c.Text == nullptr);
    if (c.Text) {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0], c.Text);
    }
    EXPECT_EQ(TextOf(d.Fields.Edit("EditDateBegin")), c.Begin);
    EXPECT_EQ(TextOf(d.Fields.Edit("EditDateEnd")), c.End);
    if (std::string(c.End) == "31.12.2010 ") {
      EXPECT_EQ(QtToCp(d.findChild<QLabel *>(QStringLiteral("LabelDateEndInfo"))->text()),
                "ДД.ММ.ГГГГ");
    }
  }
}

TEST_F(PfrFarm10aWindowTest, NextYearFrom2011AndRefusedFrom2012) {
  Put({{"EditYear", "2011"},
       {"EditNumKorrect", "002"},
       {"EditSU", "5.00"},
       {"EditSN", "7.00"},
       {"EditPach", "7"}});
  // Line 150's text is carried as it stands, not given two decimals.
  Form->CellPut("150", "3", "10.5");
  Form->CellPut("150", "6", "-2.00");
  Form->CellPut("140", "4", "3.00");
  Form->CellPut("110", "3", "8.00");
  std::vector<std::string> shown;
  Shown(shown, mrOK);
  Form->Edition.NextPeriod(*Form);
  EXPECT_EQ(shown.back(), "\rПеревести расчет на следующий период:\r2012 год?\r");
  EXPECT_EQ(Form->Text("EditYear"), "2012");
  EXPECT_EQ(Form->Text("EditNumKorrect"), "000");
  EXPECT_EQ(Form->Cell("100", "3"), "10.5");
  EXPECT_EQ(Form->Cell("100", "6"), "-2.00");
  EXPECT_EQ(Form->Cell("140", "4"), "");
  EXPECT_EQ(Form->Cell("110", "3"), "8.00");
  EXPECT_EQ(Form->Text("EditSU"), "");
  EXPECT_EQ(Form->Text("EditSN"), "7.00");
  // Only the correction number and the year are normalised; the pack number stays.
  EXPECT_EQ(Form->Text("EditPach"), "7");

  Shown(shown);
  Form->Edition.NextPeriod(*Form);
  EXPECT_TRUE(shown.back().starts_with("\rНевозможно перевести расчет\rна следующий период!\r"));
  EXPECT_NE(shown.back().find("28.12.2012 №638"), std::string::npos);
  EXPECT_EQ(Form->Text("EditYear"), "2012");
}

// The head signing himself takes his names as the card gives them, blanks kept, as his own
// fields do.
TEST_F(PfrFarm10aWindowTest, PfrFarmCalc10aTheHeadSigningTakesHisNamesAsTheCardGivesThem) {
  const std::string head = CardAdd("Иванов", {"Иванов", "Иван", "Иванович"});
  CardFieldsSet(head, {{"ФФ", " Иванов "}});
  TDocValues v = {"РСВ-2", head, "2010", "", "0", "20110210", "1"};
  User().In("FormMain").Then([](QDialog *d) {
    auto &f = static_cast<TFarmMain &>(*d);
    EXPECT_EQ(f.TextTyped("EditNamePlatF"), " Иванов ");
    EXPECT_EQ(f.TextTyped("EditNamePlat0"), " Иванов ");
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(FormHost().Execute(v));
  ASSERT_EQ(User().Pending(), 0u);
}

// The 2010 window opens with the register's pack and correction numbers as they came: only
// leaving a field pads it, so Сохранить refuses a pack number the register left empty rather
// than taking it as "00000".
TEST_F(PfrFarm10aWindowTest, RegisterNumbersShownAsTheyCameAndAnEmptyPackRefusedOnSave) {
  TDocValues v = {"РСВ-2", "", "2010", "", "2", "20110210", "7"};
  User().In("FormMain").Then([](QDialog *d) {
    auto &f = static_cast<TFarmMain &>(*d);
    EXPECT_EQ(f.Text("EditPach"), "7");
    EXPECT_EQ(f.Text("EditNumKorrect"), "2");
    EXPECT_EQ(f.Text("EditYear"), "2010");
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(FormHost().Execute(v));
  ASSERT_EQ(User().Pending(), 0u);

  v = {"РСВ-2", "", "2010", "", "0", "20110210", ""};
  std::string box, pack;
  User().In("FormMain").Then([&pack](QDialog *d) {
    auto &f = static_cast<TFarmMain &>(*d);
    TextSet(f.Edit("EditNumPFR"), "087-001-000123");
    ClickButton(d, "BitBtnOK");
    pack = f.Text("EditPach");
    ClickButton(d, "BitBtnCancel");
  });
  User().In("FormLxMsg").Then([&box](QDialog *m) {
    box = BoxText(m);
    m->done(mrOK);
  });
  EXPECT_FALSE(FormHost().Execute(v));
  ASSERT_EQ(User().Pending(), 0u);
  EXPECT_EQ(box, "\rНе указан \"Номер в пачке\"!\r");
  EXPECT_EQ(pack, "");
}

// Сохранить is the 2010 window's one default button: Enter typed into a field of the SZV-6 page
// runs the check and leaves every field of the page as it was, where Qt had made the first of
// the page's sums buttons, "Начислено", the dialog's default (with the lists' "Добавить" before
// it) and Enter pressed it.
TEST_F(PfrFarm10aWindowTest, EnterInAFieldPressesSaveOnly) {
  Form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  std::string defaults;
  for (QPushButton *b : Form->findChildren<QPushButton *>())
    if (b->isDefault())
      defaults += QtToCp(b->objectName()) + ";";
  EXPECT_EQ(defaults, "BitBtnOK;");
  QWidget *accrued = Form->Control("Button1");
  ASSERT_TRUE(accrued);
  Form->PageControl1->setCurrentIndex(5); // СЗВ-6
  ASSERT_TRUE(accrued->isVisible());
  auto *field = qobject_cast<QLineEdit *>(Form->Control("EditSN"));
  ASSERT_TRUE(field && field->isVisible());
  const auto texts = [&] {
    std::vector<std::string> all;
    for (QLineEdit *e : accrued->parentWidget()->findChildren<QLineEdit *>())
      all.push_back(QtToCp(e->text()));
    return all;
  };
  EXPECT_EQ(texts(), std::vector<std::string>(6, ""));
  std::string box;
  TScriptedUser::Get().Then([&box](QDialog *b) {
    box = BoxText(b);
    b->done(mrOK);
  });
  field->setFocus();
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
  // The check's first refusal, which shows the title page; the sums only as the check tidies.
  EXPECT_EQ(box, "\rНе указан \"Регистрационный номер в ПФР\"!\r");
  EXPECT_EQ(Form->PageControl1->currentIndex(), 0);
  EXPECT_EQ(texts(), (std::vector<std::string>{"0.00", "0.00", "0.00", "0.00", "", ""}));
  EXPECT_TRUE(Form->isVisible());
  Form->hide();
}

TEST_F(PfrFarm10aWindowTest, PfrFarmCalc10aARefusedCheckLeavesTheFocusOnItsField) {
  TDocValues v = {"РСВ-2", "", "2010", "", "0", "20110210", "7"};
  std::vector<std::string> boxes;
  pfrfarm::test::RefusalsLeaveTheFocusOn("EditNumPFR", Job + "FSS4.RTF", boxes);
  EXPECT_FALSE(FormHost().Execute(v));
  EXPECT_EQ(boxes, std::vector<std::string>(2, "\rНе указан \"Регистрационный номер в ПФР\"!\r"));
}

// Сохранить is the 2010 window's default button: Enter in a title field runs the check.
TEST_F(PfrFarm10aWindowTest, PfrFarmCalc10aEnterInAFieldSaves) {
  TDocValues v = {"РСВ-2", "", "2010", "", "0", "20110210", "7"};
  std::vector<std::string> boxes;
  pfrfarm::test::EnterInAFieldSaves("EditNumPFR", boxes);
  EXPECT_FALSE(FormHost().Execute(v));
  EXPECT_EQ(boxes, std::vector<std::string>{"\rНе указан \"Регистрационный номер в ПФР\"!\r"});
}

// A new document without an insurance number: the load refreshes seven notes, not the SNILS one,
// which keeps "___" (the signer's change leaves it too) until the number is typed.
TEST_F(PfrFarm10aWindowTest, PfrFarmCalc10aSnilsNoteUnsetUntilTheNumberChanges) {
  TDocValues v = {"РСВ-2", "", "2010", "", "0", "20110210", "7"};
  std::vector<std::string> notes;
  User().In("FormMain").Then([&notes](QDialog *d) {
    auto &f = static_cast<TFarmMain &>(*d);
    const auto note = [&](const char *Name) {
      notes.push_back(QtToCp(static_cast<QLabel *>(f.Control(Name))->text()));
    };
    for (const char *name : {"LabelNumTFOMSInfo", "LabelOGRNIPInfo", "LabelSNILSInfo",
                             "LabelINNInfo", "LabelD_DateInfo", "LabelDatePlatInfo"})
      note(name);
    static_cast<QComboBox *>(f.Control("ComboBoxPlat"))->setCurrentIndex(1);
    note("LabelSNILSInfo");
    TextSet(f.Edit("EditSNILS"), "112-233-445 95");
    note("LabelSNILSInfo");
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(FormHost().Execute(v));
  ASSERT_EQ(User().Pending(), 0u);
  EXPECT_EQ(notes, (std::vector<std::string>{"0", "0", "___", "Ошибка", "ДД.ММ.ГГГГ",
                                             WeekdayNameOfDate("10.02.2011", ""), "___",
                                             SNILSCheckMessage("112-233-445 95", 0)}));
}

// A click on a date column's header sorts the periods and the members by the date kept, not by
// the "DD.MM.YYYY" they show.
TEST_F(PfrFarm10aWindowTest, PfrFarmCalc10aDateColumnsSortByTheDateKept) {
  using V = std::vector<std::string>;
  EXPECT_EQ(pfrfarm::test::DatesSortedByClick(Form->List(ListPeriods), "П21_Д1", 1,
                                              {"20100401", "20100102"}),
            (V{"02.01.2010", "01.04.2010"}));
  EXPECT_EQ(pfrfarm::test::DatesSortedByClick(Form->List(ListMembers), "П22_Д2", 7,
                                              {"20101130", "20100305"}),
            (V{"05.03.2010", "30.11.2010"}));
}

// Without the address directory the 2010 form says so at every rebuild of the address line (the
// card's fill and the new document's load as it opens, the clear and the address buttons) and
// keeps the line as it was.
class PfrFarm10aAddressTest : public pfr::test::TCalcRunFixture {};

TEST_F(PfrFarm10aAddressTest, PfrFarmCalc10aWithoutTheAddressDirectoryTheAddressLineSaysSo) {
  const std::string head = CardAdd("Иванов", {"Иванов", "Иван", "Иванович"});
  CardFieldsSet(head, {{"РИ", "141400"}, {"РГН", "Химки"}, {"РГС", "г"}});
  const TAddressMissing seen = AddressMissingRun("PfrFarmCalc10a", "FormMain",
                                                 {"РСВ-2", head, "2010", "", "0", "20110210", "1"});
  EXPECT_EQ(seen.Opened, 2);
  EXPECT_EQ(seen.Missing, 4);
  EXPECT_EQ(seen.Line, "");
}

} // namespace
} // namespace pfrfarmcalc10a::test
