// The 2014 edition of Form-4: its cells and their kinds, the window's title, marks and lists
// loaded and saved, the disabled persons' dialog, its host row and the kind changes it serves.
#include "forms/common/Host.h"
#include "forms/common/HostEdition.h"
#include "forms/common/PayrollReaders.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/ModulesOrder.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fss/FssCalc14a/Edition.h"
#include "forms/fss/FssCalc14a/Tables.h"
#include "forms/fss/FssCalc14a/tests/FssCalc14aFixture.h"
#include "forms/fss/common/Fss2014Check.h"
#include "forms/fss/common/tests/FssFormLook.h"
#include "forms/fss/common/tests/FssImportFixture.h"
#include "forms/fss/common/tests/FssWindowFixture.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace fsscalc14a {
namespace {

// The 2014 form's cells by table: what each row holds, of which kind, and the fixed "X" cells;
// keys of the 2015 and 2016 forms' other rows are not the window's.
TEST(FssCalc14aCells, KindsByTable) {
  const auto kind = [](const std::string &Key) -> std::string {
    for (const fss::TCellKey &c : Cells())
      if (c.Key == Key)
        return std::to_string(int(c.Kind));
    return "-";
  };
  using enum fss::TCellKind;
  const struct {
    const char *Key;
    int Kind; // -1: not a cell of the window
  } cells[] = {
      {"T1s20c3", int(Amount)},
      {"T1s16c1pd3", int(Date)},
      {"T1m1", int(Text)},
      {"T1s4B", -1},
      {"T2s1c1", int(Integer)},
      {"T2s5c1", -1},
      {"T2s5c5", int(Dash)},
      {"T2s12c3", int(Text)},
      {"T2s12c5", int(Amount)},
      {"T2s13c4", -1},
      {"T3s8B", int(Amount)},
      {"T4s2c6", int(Integer)},
      {"T4s3c3", int(Amount)},
      {"T41s1c3", int(Integer)},
      {"T41s6c6", int(Amount)},
      {"T42s5c3", int(Date)},
      {"T43s3c3", int(Amount)},
      {"T44s5c4", int(Amount)},
      {"T5s1c3", int(Integer)},
      {"T5s1c20", int(Amount)},
      {"T5s2c12", int(Dash)},
      {"T5s2c18", int(Integer)},
      {"T5s3c18", int(Dash)},
      {"T5s7c4", int(Dash)},
      {"T5s7c5", int(Amount)},
      {"T5s8c5", -1},
      {"T6s1c6", int(Tariff)},
      {"T6s1Bc5", int(Amount)},
      {"T6s1k3", -1},
      {"T7s16c3", int(Amount)},
      {"T7s11c1Sym2", int(Amount)},
      {"T7s12c1pn1", int(Text)},
      {"T7s15c1d1", -1},
      {"T7s17c3", -1},
      {"T8s9c3", int(FixedX)},
      {"T8s11c3", -1},
      {"T8s10c4", int(Amount)},
      {"T9s5c3", int(Integer)},
      {"T10s2k8", int(Integer)},
  };
  for (const auto &c : cells)
    EXPECT_EQ(kind(c.Key), c.Kind < 0 ? "-" : std::to_string(c.Kind)) << c.Key;
  std::set<std::string> keys;
  for (const fss::TCellKey &c : Cells())
    EXPECT_TRUE(keys.insert(c.Key).second) << c.Key;
}

class FssCalc14aWindow : public fss::TFssWindowFixture {
protected:
  FssCalc14aWindow()
      : TFssWindowFixture(TestHost(), ReportEdition(),
                          {"4-ФСС", "", "2014", "06 / ", "0", "20140715", "1"}) {}
  QComboBox *Combo(const char *Name) const { return static_cast<QComboBox *>(Form->Control(Name)); }
  // The errors window's text as "Пров&ерить" shows it, closed with Отменить.
  std::string CheckButtonErrors() {
    std::string errors;
    User().In("Ошибки").Then([&errors](QDialog *w) {
      errors = QtToCp(w->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain"))->toPlainText());
      w->done(mrCancel);
    });
    Form->BitBtnCheck->click();
    EXPECT_EQ(User().Pending(), 0u);
    return errors;
  }
};

// Each row list of the window writes "Ожидайте..." over itself while its columns are built.
TEST_F(FssCalc14aWindow, RowListsWaitWhileTheirColumnsAreBuilt) { fss::FormListsWaitExpect(*Form); }

// The 2014 form's presence boxes each stand alone on their panel PanelR<s>T<t>ok at the top of
// their tab, and show the table or list below only while ticked.
TEST_F(FssCalc14aWindow, PresenceBoxesOnTheirOwnPanels) {
  fss::FormPresencePanelsExpect(*Form, {"R1T2", "R1T31", "R1T4", "R1T41", "R1T42", "R1T43", "R1T44",
                                        "R1T45", "R1T5", "R2T8", "R2T9", "R2T10"});
}

// The 2014 form's table 1 stands as two blocks side by side (rows 1 to 11 and 12 to 20), table 7
// as the form and its print have it (1 to 9 and 10 to 16), table 2's accrual codes in Panel1
// under the table, and the legal-form pair to the right of the registration number, no caption
// before it.
TEST_F(FssCalc14aWindow, TwoBlockTablesCodesPanelAndPayerPairAsTheForm) {
  fss::FormBlocksCodesAndPayerExpect(*Form, "Panel1", "", false, true);
}

// The KPP's verdict by the 2014 form's rule: a code beginning with "00" is refused, a small letter
// fails too.
// The 2014 form opens with the focus on its tabs.
// The 2014 form's table 3 scrolls in ScrollBox4, as the form names it.
TEST_F(FssCalc14aWindow, TableThreeAreaNamedAsTheForm) {
  fss::FormTableAreasExpect(*Form, {{"ScrollBox4", "EditR1T3s1c3"}});
}

// The 2014 form asks before closing after a value the user typed (the house's change mark) or a
// change of the organisation, not after a value the program set.
TEST_F(FssCalc14aWindow, CloseAsksOnlyAfterTheOrganisation) {
  CloseAsksOnlyAfterTheOrganisationExpect();
}

TEST_F(FssCalc14aWindow, OpensWithTheFocusOnItsTabs) { EXPECT_EQ(OpenedFocus(), "PageControl1"); }

// Импорт pressed by its key from a field ends with the focus on its button, also when the
// sources are missing.
TEST_F(FssCalc14aWindow, ImportEndsOnItsButton) {
  EXPECT_EQ(FocusAfterImportFrom("EditKolRab"), "BitBtnImport");
}

// Choosing the organisation the 2014 report already has refills its title page and marks it.
TEST_F(FssCalc14aWindow, TheSameOrganisationChosenAgainRefillsTheTitlePage) {
  SameOrganisationRefillsExpect();
}

// An organisation chosen in the 2014 window fills the INN and the KPP as its card holds them,
// and each is checked as it stands: a blank after the digits is an error.
TEST_F(FssCalc14aWindow, ChosenOrganisationsNumbersCheckedAsTheyFillTheTitle) {
  ChosenCardNumbersCheckedAsTheyStandExpect();
}

// Without the address directory the 2014 window says so at each build of the address line and
// at the address entry, and leaves the line as it was.
TEST_F(FssCalc14aWindow, WithoutTheAddressDirectoryTheAddressLineSaysSo) {
  AddressLineWithoutTheDirectoryExpect();
}

TEST_F(FssCalc14aWindow, CountsUnderTheirColumnsHead) {
  // The 2014 window heads table 2's counts as one column and captions none of them by itself
  // (table 4.2's register date and number are captioned as the print heads them).
  EXPECT_TRUE(
      fss::FormPageHasLabel(*Form, "TabSheetR1T2", "Число случаев (количество получателей)"));
  for (const char *label : {"LabelR1T2s1a", "LabelR1T2s7a"})
    EXPECT_EQ(Form->Control(label), nullptr) << label;
  EXPECT_EQ(fss::FormLabel(*Form, "LabelR1T2s1c1"), "По временной нетрудоспособности");
}

TEST_F(FssCalc14aWindow, KppCheckedByTheFormsRule) {
  EXPECT_EQ(KppVerdict("007701001"), "Не может начинаться с \"00\"");
  EXPECT_EQ(KppVerdict("7701a1001"), "Неверный символ \"a\" в позиции: 5");
  EXPECT_EQ(KppVerdict("7701A1001"), "Ошибок нет");
}

// The window opens on the document's period number and year as the register gives them
// ("06 / 2", "14"), the card's requisites as it holds them: nothing tidies the title
// (the correction number, the headcount left empty) before the check.
TEST_F(FssCalc14aWindow, OpensOnTheDocumentsPeriodAsGiven) {
  EXPECT_EQ(OpenedTexts({"4-ФСС", "", "14", "06 / 2", "0", "20140715", "1"},
                        {"EditPromRas", "EditYear", "EditNomKorr", "EditKolRab"}),
            (std::vector<std::string>{"2", "14", "000", ""}));
  EXPECT_EQ(User().Pending(), 0u);
  // Leaving the headcount puts it alone in its form; the correction number has no exit.
  fss::TFssReport &r = *Form;
  for (const auto &[name, text] : std::vector<std::pair<const char *, const char *>>{
           {"EditNomKorr", "1"}, {"EditYear", "14"}, {"EditKolRab", "012"}})
    static_cast<QLineEdit *>(r.Control(name))->setText(QString::fromLatin1(text));
  for (const char *name : {"EditKolRab", "EditNomKorr", "EditYear"})
    EditExitRun(static_cast<QLineEdit *>(r.Control(name)));
  EXPECT_EQ(r.Title("ЧСЛ") + "|" + r.Title("НКР") + "|" + r.Title("ГОД"), "12|1|14");
}

// Every table tab reads as the form: the names and codes of its rows beside their cells, the
// row buttons in their rows, the months under tables 1 and 7's rows, the title page's headings
// centred; the window fits the screen.
TEST_F(FssCalc14aWindow, TablesReadAsTheFormAndFitTheScreen) {
  fss::TFssReport &r = *Form;
  fss::FormTablesTicked(r);
  fss::FormLookShow(r, "14a");
  fss::FormLinesExpect(
      r,
      {
          {"LabelR1T1s4c1",
           "Начислено страховых взносов страхователем за прошлые расчетные периоды", "EditR1T1s4c3",
           "LabelR1T1s4c2"},
          {"LabelR1T1s9c1", "", "EditR1T1s9c3", "ButtonR1T1s9c2"},
          {"LabelR1T2s12c1", "Итого (сумма строк 1+3+5+6+7+10+11)", "EditR1T2s12c4",
           "ButtonR1T2s12c2"},
          {"LabelR1T3s8c1", "", "EditR1T3s8c3", "LabelR1T3s8c2"},
          {"LabelR1T41s6c1", "Удельный вес зарплаты инвалидов, % (стр.5 / стр.4) x 100",
           "EditR1T41s6c3", "ButtonR1T41s6c2"},
          {"LabelR1T42s5c1", "", "EditR1T42s5c4", "LabelR1T42s5c2"},
          {"LabelR1T5s7c1", "ВСЕГО (1+2+3+6)", "EditR1T5s7c3", "ButtonR1T5s7c2"},
          {"LabelR2T6s2c1", "В том числе за последние три месяца отчетного периода", "EditR2T6s2c5",
           "ButtonR2T6s2c2"},
          {"LabelR2T7s14c1", "Всего (сумма строк 10+11+12+13)", "EditR2T7s14c3", "ButtonR2T7s14c2"},
          {"LabelR2T8s10c1", "Всего расходов (сумма стр. 1, 4, 7, 9)", "EditR2T8s10c4",
           "ButtonR2T8s10c2"},
          {"LabelR2T8s8c1", "из них: пострадавшим в другой организации", "EditR2T8s8c4",
           "LabelR2T8s8c2"},
          {"LabelR2T9s2c1", "из них: со смертельным исходом", "EditR2T9s2c3", "LabelR2T9s2c2"},
          {"LabelR2T10s2c1",
           "Проведение обязательных предварительных и периодических медицинских осмотров "
           "работников",
           "EditR2T10s2k8", "LabelR2T10s2c2"},
      });
  // Row 8's caption spells out its sum in its hint.
  EXPECT_EQ(QtToCp(fss::FormControl(r, "LabelR1T1s8c1")->toolTip()),
            "(стр.1 + стр.2 + стр.3 + стр.4 + стр.5 + стр.6 + стр.7)");
  // Table 3 ends at row 8 of the patents' payments; table 7's row 12 holds the orders' months.
  EXPECT_EQ(fss::FormLabel(r, "LabelR1T3s8c1").substr(0, 40),
            "сумма выплат и иных вознаграждений, прои");
  EXPECT_NE(fss::FormControl(r, "EditR2T7s12c1pd1"), nullptr);
  // Row 16's payment orders under the form's own caption.
  const QLabel *orders = nullptr;
  for (const QLabel *l : fss::FormControl(r, "TabSheetR1T1")->findChildren<QLabel *>())
    if (!orders && QtToCp(l->text()) == "дата, N платеж. поруч.")
      orders = l;
  ASSERT_NE(orders, nullptr);
  fss::FormTabOf(r, fss::FormControl(r, "EditR1T1s16c1pd1"));
  EXPECT_TRUE(
      fss::SameLineBefore(const_cast<QLabel *>(orders), fss::FormControl(r, "EditR1T1s16c1pd1")));
  // The titles, numbers and notes of the tables above and below their cells.
  for (const auto &[name, text] :
       {std::pair{"LabelTop0", "РАСЧЕТ"},
        {"LabelR1T1_Top1", "РАСЧЕТЫ ПО ОБЯЗАТЕЛЬНОМУ СОЦИАЛЬНОМУ СТРАХОВАНИЮ НА СЛУЧАЙ ВРЕМЕННОЙ "
                           "НЕТРУДОСПОСОБНОСТИ И В СВЯЗИ С МАТЕРИНСТВОМ"},
        {"LabelR1T1_Top2", "Таблица 1"},
        {"LabelR2T6_Top1", "БАЗА ДЛЯ НАЧИСЛЕНИЯ СТРАХОВЫХ ВЗНОСОВ"},
        {"LabelR2T6_Top2", "Таблица 6"},
        {"LabelR1T3_Top0", "РАСЧЕТ БАЗЫ ДЛЯ НАЧИСЛЕНИЯ СТРАХОВЫХ ВЗНОСОВ"},
        {"LabelR1T3_Top1", "Таблица 3"},
        {"LabelR1T41_Top3", "Таблица 4.1"},
        {"LabelR1T41_Top2", "Для организаций, уставной капитал которых полностью состоит из "
                            "вкладов общественных организаций инвалидов"},
        {"LabelR1T42_Top3", "Таблица 4.2"},
        {"LabelR1T44_Top3", "Таблица 4.4"},
        {"LabelR2T9_Top1", "Таблица 9"},
        {"LabelR1T5_Down1", "<**> Социальное пособие на погребение или возмещение стоимости "
                            "гарантированного перечня услуг по погребению"}})
    EXPECT_EQ(fss::FormLabel(r, name), text) << name;
  EXPECT_EQ(fss::FormLabel(r, "LabelTop1").substr(0, 40),
            "по начисленным и уплаченным страховым вз");
  fss::TitleHeadingsCentredExpect(r);
  // The sections' titles above tables 1 and 6.
  EXPECT_TRUE(fss::FormLabel(r, "LabelR1T1_Top0")
                  .starts_with("РАЗДЕЛ I. РАСЧЕТ ПО НАЧИСЛЕННЫМ, УПЛАЧЕННЫМ СТРАХОВЫМ ВЗНОСАМ"));
  EXPECT_TRUE(fss::FormLabel(r, "LabelR1T1_Top0").ends_with("И ПРОИЗВЕДЕННЫМ РАСХОДАМ"));
  EXPECT_TRUE(fss::FormLabel(r, "LabelR2T6_Top0")
                  .starts_with("Раздел II. РАСЧЕТ ПО НАЧИСЛЕННЫМ, УПЛАЧЕННЫМ СТРАХОВЫМ ВЗНОСАМ"));
  EXPECT_TRUE(fss::FormLabel(r, "LabelR2T6_Top0").ends_with("НА ВЫПЛАТУ СТРАХОВОГО ОБЕСПЕЧЕНИЯ"));
  // The women's count under two labels: " из них :", then "женщин" beside the field.
  EXPECT_EQ(fss::FormLabel(r, "LabelWomen"), " из них :");
  std::vector<std::string> beside;
  for (QLabel *l : fss::FormControl(r, "EditWomen")->parentWidget()->findChildren<QLabel *>())
    beside.push_back(QtToCp(l->text()));
  EXPECT_EQ(beside, std::vector<std::string>{"женщин"});
  // The continued fields stand after their "/" on the title page; the OKVED codes above
  // tables 1 and 6.
  fss::FormTabOf(r, fss::FormControl(r, "EditStrNum"));
  EXPECT_TRUE(fss::SameLineBefore(fss::FormControl(r, "EditStrNum"),
                                  fss::FormControl(r, "EditStrNumObos")));
  EXPECT_TRUE(
      fss::SameLineBefore(fss::FormControl(r, "EditShifr2"), fss::FormControl(r, "EditShifr3")));
  EXPECT_TRUE(fss::FormControl(r, "TabSheetR1T1")->isAncestorOf(fss::FormControl(r, "EditOKVED")));
  // Table 1's lines 10 and 13 after a caption "в том числе" of its own.
  EXPECT_EQ(fss::FormLabel(r, "LabelR1T1s10c1"), "за счет превышения расходов");
  EXPECT_EQ(fss::FormLabel(r, "LabelR1T1s13c1"), "за счет превышения расходов");
  EXPECT_TRUE(fss::FormPageHasLabel(r, "TabSheetR1T1", "в том числе"));
  // Table 8's sums headed without their unit, which the print adds.
  EXPECT_TRUE(fss::FormPageHasLabel(r, "TabSheetR2T8", "Сумма"));
  EXPECT_FALSE(fss::FormPageHasLabel(r, "TabSheetR2T8", "Сумма (руб., коп.)"));
  // On the page's top panel.
  ASSERT_NE(fss::FormControl(r, "PanelR1T1OKVED"), nullptr);
  EXPECT_TRUE(
      fss::FormControl(r, "PanelR1T1OKVED")->isAncestorOf(fss::FormControl(r, "EditOKVED")));
  EXPECT_TRUE(
      fss::FormControl(r, "TabSheetR2T6")->isAncestorOf(fss::FormControl(r, "EditR2OKVED")));
  auto *memo = qobject_cast<QPlainTextEdit *>(fss::FormControl(r, "MemoR1T43"));
  ASSERT_NE(memo, nullptr);
  EXPECT_TRUE(QtToCp(memo->toPlainText()).starts_with("<*> К плательщикам страховых взносов"));
  // The box holds the 47 lines that the print takes; grey, read down its vertical scroll bar.
  EXPECT_EQ(memo->document()->blockCount(), 47);
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_TRUE(fss::FormFieldGrey(r, "MemoR1T43"));
  EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(fss::FormBottomRow(r),
            (std::vector<std::string>{"BitBtnNext Сл. &период", "BitBtnImport И&мпорт",
                                      "BitBtnCheck Пров&ерить", "BitBtnRtf Пе&чать",
                                      "BitBtnXml XML-Фа&йл", "BitBtnOK Сохранить",
                                      "BitBtnCancel Отменить"}));
  EXPECT_EQ(QtToCp(fss::FormControl(r, "BitBtnRtf")->toolTip()),
            "Формирование и просмотр документа");
  // The nine "за три месяца" buttons of tables 1 and 7 with their hint.
  for (const char *b : {"ButtonR1T1s2c1d2", "ButtonR1T1s3c1d2", "ButtonR1T1s5c1d2",
                        "ButtonR1T1s6c1d2", "ButtonR1T1s15c1d2", "ButtonR1T1s16c1d2",
                        "ButtonR2T7s2c1d2", "ButtonR2T7s11c1d2", "ButtonR2T7s12c1d2"})
    EXPECT_EQ(QtToCp(fss::FormControl(r, b)->toolTip()), "Рассчитать сумму за отчетный квартал")
        << b;
  EXPECT_LE(r.minimumSizeHint().width(), 1366);
  EXPECT_LE(r.minimumSizeHint().height(), 768);
}

// The 2014 form loads its headcounts as the card holds them, trimmed only.
TEST_F(FssCalc14aWindow, HeadcountsLoadedAsStored) { fss::HeadcountsLoadedAsStoredExpect(*Form); }

// The 2014 form's table 10 tab carries the footnote of its "*" under the cells, as the printed
// table does.
TEST_F(FssCalc14aWindow, Table10NotedUnderItsCells) {
  fss::TFssReport &r = *Form;
  fss::FormTablesTicked(r);
  fss::FormTabOf(r, fss::FormControl(r, "EditR2T10s2k8"));
  EXPECT_EQ(fss::FormLabel(r, "LabelR2T10down0"),
            "* и (или) в соответствии со статьей 27 Федерального закона от 28 декабря 2013 г. "
            "№426-ФЗ (\"Российская газета\" от 30 декабря 2013 г. №295) результаты аттестации "
            "рабочих мест по условиям труда.");
  ASSERT_NE(fss::FormControl(r, "LabelR2T10down0"), nullptr);
  EXPECT_TRUE(
      fss::FormControl(r, "TabSheetR2T10")->isAncestorOf(fss::FormControl(r, "LabelR2T10down0")));
  fss::FormLinesTopDownExpect(r, {"LabelR2T10_Top0", "EditR2T10s2k8", "LabelR2T10down0"});
  // The classes 3 and 4 under their own head.
  EXPECT_EQ(fss::FormLabel(r, "LabelR2T10s_c56"),
            "в том числе отнесенных к вредным и опасным условиям труда");
  EXPECT_EQ(fss::FormLabel(r, "LabelR2T10s_c5"), "3 класс");
  EXPECT_EQ(fss::FormLabel(r, "LabelR2T10s_c6"), "4 класс");
}

// A row's caption and code and the table's column heads go by the form's names: Label + the row's
// stem + c1 and c2, Label + the table + s_c + the form's column, each head over its column's cells
// and a head over several columns named after all of them.
TEST_F(FssCalc14aWindow, RowLabelsAndColumnHeadsGoByTheFormsNames) {
  fss::TFssReport &r = *Form;
  fss::FormTablesTicked(r);
  fss::FormTabOf(r, fss::FormControl(r, "EditR1T3s1c3"));
  for (const char *old :
       {"LabelR1T3s1Name", "LabelR1T3s1Code", "TabSheetR1T3_Head0", "TabSheetR1T3_Group0"})
    EXPECT_EQ(fss::FormControl(r, old), nullptr) << old;
  EXPECT_TRUE(fss::SameLineBefore(fss::FormControl(r, "LabelR1T3s1c1"),
                                  fss::FormControl(r, "LabelR1T3s1c2")));
  EXPECT_EQ(fss::FormLabel(r, "LabelR1T3s1c2"), "1");
  EXPECT_EQ(fss::FormLabel(r, "LabelR1T3s_c1"), "Наименование показателя");
  EXPECT_EQ(fss::FormLabel(r, "LabelR1T3s_c2"), "Код строки");
  EXPECT_EQ(fss::FormLabel(r, "LabelR1T3s_c456"),
            "В том числе за последние три месяца отчетного периода");
  const auto span = [&r](const std::string &Name) {
    QWidget *w = fss::FormControl(r, Name);
    const int left = w ? w->mapTo(&r, QPoint(0, 0)).x() : -1;
    return std::pair{left, left + (w ? w->width() : 0)};
  };
  for (const char *column : {"3", "4", "5", "6"}) {
    SCOPED_TRACE(column);
    const auto [left, right] = span(std::string("LabelR1T3s_c") + column);
    const auto [cellLeft, cellRight] = span(std::string("EditR1T3s1c") + column);
    ASSERT_GE(left, 0);
    ASSERT_GE(cellLeft, 0);
    EXPECT_LE(left, (cellLeft + cellRight) / 2);
    EXPECT_GE(right, (cellLeft + cellRight) / 2);
  }
}

// A new card: the correction number "000", the first signer, the four quarters, no mark
// ticked, the fixed cells "X"; the window's tabs and their marks as the form has them.
TEST_F(FssCalc14aWindow, NewCardDefaults) {
  fss::TFssReport &r = *Form;
  TLxBase empty;
  r.LoadFields(empty);
  EXPECT_EQ(r.Title("НКР"), "000");
  EXPECT_EQ(QtToCp(Combo("ComboBoxUpoln")->currentText()), "1-страхователь");
  EXPECT_EQ(r.Title("УЧН"), "0");
  EXPECT_EQ(Combo("ComboBoxPeriod")->count(), 4);
  EXPECT_EQ(r.Cell("T2s5c5") + r.Cell("T5s7c4") + r.Cell("T8s9c3"), "XXX");
  // Table 2's total of days is a read-only cell of the 2014 form as its other markers (open to
  // the focus, not grey), empty without the card's value.
  auto *days = static_cast<QLineEdit *>(r.Control("EditR1T2s12c3"));
  EXPECT_TRUE(days->isReadOnly());
  EXPECT_TRUE(days->isEnabled());
  EXPECT_FALSE(fss::FormFieldGrey(r, "EditR1T2s12c3"));
  EXPECT_EQ(r.Cell("T2s12c3"), "");
  for (const char *x : {"EditR1T2s5c5", "EditR1T2s6c5"})
    EXPECT_FALSE(r.Control(x)->isEnabled()) << x;
  // Table 10's fixed cells stay "X" when left and are not stored; its stored cells are "0".
  for (const char *fixed : {"T10s1k7", "T10s1k8", "T10s2k3", "T10s2k6"}) {
    QLineEdit *e = fss::CellEdit(&r, fixed);
    ASSERT_NE(e, nullptr) << fixed;
    EXPECT_TRUE(e->isReadOnly()) << fixed;
  }
  // The load itself makes the stored cells whole numbers: "12.7" gives "12", none "0".
  EXPECT_EQ(r.Cell("T10s2k3") + r.Cell("T10s1k3") + r.Cell("T10s2k8"), "X00");
  {
    TLxBase card;
    card.FieldSet("T10s1k4", "12.7");
    r.LoadFields(card);
    EXPECT_EQ(r.Cell("T10s1k4") + "|" + r.Cell("T10s1k3"), "12|0");
    r.LoadFields(empty);
  }
  r.EditsNormalize();
  EXPECT_EQ(r.Cell("T10s2k3") + r.Cell("T10s1k3") + r.Cell("T10s2k8"), "X00");
  TLxBase stored;
  r.SaveFields(stored);
  EXPECT_EQ(stored.FieldGet("T10s2k3", "(absent)") + stored.FieldGet("T10s1k3", ""), "(absent)0");
  // The accrual codes of table 2's import start as the form gives them; the clear button beside one
  // empties it.
  EXPECT_EQ(r.Cell("T2NS1") + "|" + r.Cell("T2NS3") + "|" + r.Cell("T2NS2"), "3,26|42|");
  EXPECT_EQ(r.Control("EditNS7"), nullptr);
  EXPECT_FALSE(r.Control("ButtonNS1")->isEnabled());
  ClickButton(&r, "BitBtnNS3Clear");
  EXPECT_EQ(r.Cell("T2NS3"), "");
  std::vector<std::string> tabs;
  for (int i = 0; i < r.PageControl1->count(); ++i)
    tabs.push_back(QtToCp(r.PageControl1->tabText(i)));
  EXPECT_EQ(tabs, (std::vector<std::string>{"Ти&тульный", "Раздел 1 (Таб.&1)", "Таб.&2", "Таб.&3",
                                            "Таб.3.1", "Таб.&4", "Таб.4.1", "Таб.4.2", "Таб.4.3",
                                            "Таб.4.4", "Таб.4.5", "Таб.&5", "Раздел 2.(Таб.&6)",
                                            "Таб.&7", "Таб.&8", "Таб.&9", "Таб.1&0"}));
  int marks = 0;
  for (const fss::TTitleKey &t : ReportEdition().Ticks) {
    auto *box = static_cast<QCheckBox *>(r.Control(t.Control));
    ASSERT_NE(box, nullptr) << t.Control;
    EXPECT_FALSE(box->isChecked()) << t.Control;
    ++marks;
  }
  EXPECT_EQ(marks, 12);
  EXPECT_EQ(r.Control("CheckBoxBefOK")->isVisible(), false);
}

// A new report opens with its cells empty, but the fixed "X" and table 10's counts "0"; saved
// past its check's errors, an untouched cell leaves no item in the card.
TEST_F(FssCalc14aWindow, NewReportOpensWithItsCellsEmpty) {
  TDocValues v = {"4-ФСС", "", "2014", "06 / ", "0", "20140715", "1"};
  std::string shown;
  User()
      .In("FormMain")
      .Then([&shown](QDialog *d) {
        for (const char *name : {"EditR1T1s1c3", "EditR1T3s1c4", "EditR2T10s1k3", "EditR1T2s5c5"})
          shown += QtToCp(d->findChild<QLineEdit *>(QString::fromLatin1(name))->text()) + "|";
        ClickButton(d, "BitBtnOK");
      })
      .In("Ошибки")
      .Answer(mrOK);
  EXPECT_TRUE(TestHost().Execute(v));
  EXPECT_EQ(shown, "||0|X|");
  EXPECT_EQ(User().Pending(), 0u);
  const std::map<std::string, std::string> card = FixtureCardRead(Job + "Main.LXB", "Основные");
  ASSERT_FALSE(card.empty());
  EXPECT_FALSE(card.contains("T1s1c3"));
  EXPECT_EQ(card.at("T10s1k3"), "0");
  EXPECT_EQ(card.at("ЧСЛ"), "0");
}

// The number after the period opens as the register gives it ("03 / 1") and comes back after
// Сохранить as the check leaves it, two digits ("03 / 01"), in the card as well.
TEST_F(FssCalc14aWindow, PeriodNumberComesBackAsTheCheckTidiesIt) {
  TDocValues v = {"4-ФСС", "", "2014", "03 / 1", "0", "20140715", "1"};
  std::string shown;
  User()
      .In("FormMain")
      .Then([&shown](QDialog *d) {
        const auto *period = d->findChild<QComboBox *>(QStringLiteral("ComboBoxPeriod"));
        shown = QtToCp(period->currentText()) + "|" +
                QtToCp(d->findChild<QLineEdit *>(QStringLiteral("EditPromRas"))->text());
        ClickButton(d, "BitBtnOK");
      })
      .In("Ошибки")
      .Answer(mrOK);
  EXPECT_TRUE(TestHost().Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(shown, "03|1");
  EXPECT_EQ(v[dvPeriod], "03 / 01");
  EXPECT_EQ(FixtureCardRead(Job + "Main.LXB", "Основные")["МЕЖ"], "01");
}

// Execute derives the names of the system folder's reference files and of the address
// directory's tables before its window opens, with the document's.
TEST_F(FssCalc14aWindow, RunDerivesTheReferenceAndAddressFileNames) {
  THeadVar &g = TestHost().Globals();
  g.PathARus = g.PathSystem + "ARus/";
  std::vector<std::string> names;
  for (const char *file :
       {"Document.cod", "Status.cod", "Country.cod", "Profit.mod", "Deduct.mod", "IncomTax.mod"})
    names.push_back(g.PathSystem + file);
  for (const char *file : {"SocrBase.dbf", "Rg", "Dt", "Ct", "Tn", "St"})
    names.push_back(g.PathARus + file);
  EXPECT_EQ(RunFileNames(), names);
}

// The title's key filters: digits only for the registration number, the KPP's letters A to F
// only as its 5th and 6th characters, a comma of an OKVED code typed as a point; table 6's
// tariff takes one decimal; the fields only the card fills, and the title's hints (the address's
// clear button a picture with its hint alone).
TEST_F(FssCalc14aWindow, TitleKeyFilters) {
  fss::TFssReport &r = *Form;
  const auto typed = [&r](const char *Name, const char *Keys) {
    auto *e = static_cast<QLineEdit *>(r.Control(Name));
    e->clear();
    QTest::keyClicks(e, QString::fromLatin1(Keys));
    return QtToCp(e->text());
  };
  EXPECT_EQ(typed("EditStrNum", "01-23 45"), "012345");
  EXPECT_EQ(typed("EditKPP", "7707AB001X"), "7707AB001");
  EXPECT_EQ(typed("EditKPP", "77A7"), "777");
  EXPECT_EQ(typed("EditOKVED", "52,11"), "52.11");
  EXPECT_EQ(typed("EditR2OKVED", "52,1"), "52.1");
  EXPECT_EQ(typed("EditTelIsp", "495,1"), "495,1");
  EXPECT_EQ(typed("EditINN", "77a07"), "7707");
  EXPECT_EQ(typed("EditStrNumObos", "1 2"), "12");
  // The markers and totals white as the typed cells.
  fss::FormColoursExpect(r, {"ComboBoxPeriod", "ComboBoxUpoln", "ComboBoxLikvid"},
                         {{"EditR1T5s7c4", ""}, {"EditR1T1s8c3", ""}});
  // The name only from the card; the organisation's name and the address line grey.
  EXPECT_TRUE(static_cast<QLineEdit *>(r.Control("EditName"))->isReadOnly());
  for (const auto &[name, grey] : {std::pair{"EditFirm", true},
                                   {"EditARus", true},
                                   {"EditName", false},
                                   {"EditNS1", true},
                                   {"EditNS11", true}})
    EXPECT_EQ(fss::FormFieldGrey(r, name), grey) << name;
  for (const auto &[name, hint] : std::vector<std::pair<const char *, const char *>>{
           {"EditStrNum", "Регистрационный номер страхователя"},
           {"EditStrNumObos", "Регистрационный номер страхователя"},
           {"EditFirm", "Наименование организации"},
           {"BitBtnARusClear", "Стереть адрес по КЛАДР"}})
    EXPECT_EQ(QtToCp(r.Control(name)->toolTip()), hint) << name;
  EXPECT_EQ(static_cast<QPushButton *>(r.Control("BitBtnARusClear"))->text(), QString());
  EXPECT_EQ(typed("EditR2T6s1c6", "0.25"), "0.2");
  EXPECT_EQ(typed("EditR2T6s1c6", "1.2.3"), "1.2");
}

// The title page's lines from the top as the form lays them: the correction number's line under
// the subordination code, with the period, its number, the year and the termination mark after
// it, each after its caption; then the name, the codes, the telephone before the cipher, the
// address, the headcount's line with its three parts, the pages' line with the documents' sheets,
// and the signer last; the Tab key walks them so.
TEST_F(FssCalc14aWindow, TitleLinesInTheFormsOrder) {
  fss::TFssReport &r = *Form;
  fss::FormLinesTopDownExpect(r, {"EditStrNum", "RadioButtonUL", "EditKod_Podch", "EditNomKorr",
                                  "EditName", "EditINN", "EditKPP", "EditOGRN", "EditTelIsp",
                                  "EditShifr1", "EditARus", "EditKolRab", "EditStr",
                                  "ComboBoxUpoln", "EditNameRuk", "EditDocUpoln"});
  // The headcount's and the pages' lines left to right, each part after its caption.
  const auto labelled = [&r](const char *Text) -> QWidget * {
    for (QLabel *l : r.Control("ScrollBoxMain")->findChildren<QLabel *>())
      if (QtToCp(l->text()) == Text)
        return l;
    return nullptr;
  };
  for (const std::vector<QWidget *> &parts : std::vector<std::vector<QWidget *>>{
           {r.Control("EditKolRab"), labelled(" из них :"), labelled("женщин"),
            r.Control("EditWomen"), labelled("работающих инвалидов"), r.Control("EditInval"),
            labelled("работающих, занятых на работах с вредными и (или) опасными "
                     "производственными факторами"),
            r.Control("EditRabVred")},
           {r.Control("EditStr"), labelled("стр."),
            labelled("с приложением подтверждающих документов или их копий на"),
            r.Control("EditKopDoc"), labelled("листах")}})
    for (size_t i = 1; i < parts.size(); ++i)
      EXPECT_TRUE(fss::SameLineBefore(parts[i - 1], parts[i])) << i;
  EXPECT_EQ(fss::FormLabel(r, "LabelKolRab"), "Численность работников");
  EXPECT_EQ(fss::FormLabel(r, "LabelStr"), "Расчет представлен на ");
  // The page stays within a common screen's width: the long captions wrap.
  EXPECT_LE(r.Control("EditRabVred")->mapTo(&r, QPoint(0, 0)).x() +
                r.Control("EditRabVred")->width(),
            r.width());
  // The address line uncaptioned: "Адрес по КЛАДР", the line, its clear button.
  fss::FormAddressLedByItsButtonExpect(r);
  EXPECT_EQ(fss::FormTopOf(r, "EditStrNumObos"), fss::FormTopOf(r, "EditStrNum"));
  // One line, left to right: each field after its caption.
  std::vector<QWidget *> line;
  for (const char *name :
       {"EditNomKorr", "ComboBoxPeriod", "EditPromRas", "EditYear", "ComboBoxLikvid"})
    line.push_back(r.Control(name));
  for (size_t i = 1; i < line.size(); ++i)
    EXPECT_TRUE(fss::SameLineBefore(line[i - 1], line[i])) << i;
  for (const auto &[caption, field] : {std::pair{"Отчетный период", "ComboBoxPeriod"},
                                       {"Календарный год", "EditYear"},
                                       {"Прекращение деятельности", "ComboBoxLikvid"}}) {
    const QLabel *label = nullptr;
    for (QLabel *l : r.Control("EditNomKorr")->parentWidget()->findChildren<QLabel *>())
      if (QtToCp(l->text()) == caption)
        label = l;
    ASSERT_NE(label, nullptr) << caption;
    EXPECT_TRUE(fss::SameLineBefore(const_cast<QLabel *>(label), r.Control(field))) << caption;
  }
  EXPECT_EQ(fss::FormTopOf(r, "EditShifr3"), fss::FormTopOf(r, "EditShifr1"));
  EXPECT_EQ(r.Control("EditYear")->nextInFocusChain(), r.Control("ComboBoxLikvid"));
  EXPECT_EQ(r.Control("ComboBoxLikvid")->nextInFocusChain(), r.Control("EditName"));
  EXPECT_EQ(r.Control("EditOGRN")->nextInFocusChain(), r.Control("EditTelIsp"));
}

// Table 1's OKVED stands on its own panel at the top of the tab, above the scroll box that
// carries the section's heading and the table.
TEST_F(FssCalc14aWindow, Table1OkvedOnItsTopPanel) {
  fss::TFssReport &r = *Form;
  QWidget *panel = r.Control("PanelR1T1OKVED"), *scroll = r.Control("ScrollBoxR1T1");
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(scroll, nullptr);
  EXPECT_TRUE(panel->isAncestorOf(r.Control("EditOKVED")));
  EXPECT_EQ(panel->parentWidget(), r.Control("TabSheetR1T1"));
  r.PageControl1->setCurrentWidget(r.Control("TabSheetR1T1"));
  r.show();
  QCoreApplication::processEvents();
  EXPECT_LE(panel->geometry().bottom(), scroll->geometry().top());
  EXPECT_EQ(fss::FormLabel(r, "LabelOKVED"), "ОКВЭД");
}

// The organisation block stands on its own panel at the top of the title page, above the scroll
// box of the title's lines.
TEST_F(FssCalc14aWindow, OrganisationBlockOnItsTopPanel) {
  fss::TFssReport &r = *Form;
  QWidget *panel = r.Control("PanelFirmExt"), *scroll = r.Control("ScrollBoxMain");
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(panel->parentWidget(), r.Control("TabSheetMain"));
  for (const char *name : {"BitBtnFirm", "EditFirm", "BitBtnFirmClear"})
    EXPECT_EQ(r.Control(name)->parentWidget(), panel) << name;
  r.show();
  QCoreApplication::processEvents();
  EXPECT_LE(panel->geometry().bottom(), scroll->geometry().top());
}

// A new card holds tables 1, 7 and 8 row by row, each row's cells together, the month names
// with row 2; the year after the registration numbers, each list's rows after the table before
// its tab, section II's OKVED after table 5 and the marks last.
TEST_F(FssCalc14aWindow, CardHoldsTablesRowByRow) {
  fss::TFssReport &r = *Form;
  for (const fss::TCellKey &c : r.Edition.Cells)
    if (c.Kind != fss::TCellKind::Dash && c.Kind != fss::TCellKind::FixedX)
      r.CellPut(c.Key, "1");
  for (const char *key : {"OGRN", "ГОД", "OKVED", "R2OKVED", "УЛЧ"})
    r.TitleSet(key, "1");
  r.RowList("R1T31")->Store.Add({"ИВАНОВ", "ИВАН", "", "20140110", "", "100.00"});
  r.Address.fill("1");
  r.RowList("R1T45")->Store.Add({"7700123"});
  static_cast<QCheckBox *>(r.Control("CheckBoxR2T10ok"))->setChecked(true);
  TLxBase card;
  r.SaveFields(card);
  std::vector<std::string> items;
  for (bool at = card.ItemFirst(); at; at = card.ItemNext())
    items.push_back(card.ItemNameGet());
  const auto next = [&items](const std::string &Key) {
    const auto at = std::ranges::find(items, Key);
    return at == items.end() || at + 1 == items.end() ? std::string("(none)") : *(at + 1);
  };
  EXPECT_EQ(next("OGRN"), "Year");
  EXPECT_EQ(next("Year"), "НКР");
  EXPECT_EQ(next("УЛЧ"), "РС");
  EXPECT_EQ(next("T3s8B"), "П3_1_Ф");
  EXPECT_TRUE(next("T44s5c4").starts_with("П45_")) << next("T44s5c4");
  EXPECT_EQ(next("T5s7c20"), "R2OKVED");
  EXPECT_EQ(next("R2OKVED"), "T6s1c3");
  EXPECT_EQ(items.back(), "R2T10ok");
  for (const std::string table : {"T1", "T7", "T8"}) {
    SCOPED_TRACE(table);
    std::vector<int> rows;
    for (bool at = card.ItemFirst(); at; at = card.ItemNext()) {
      const std::string key = card.ItemNameGet();
      if (key.starts_with(table + "m"))
        rows.push_back(2);
      else if (key.starts_with(table + "s"))
        rows.push_back(IntOfStr(key.substr(table.size() + 1)));
    }
    EXPECT_GT(rows.size(), 10u);
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
  }
  EXPECT_EQ(card.FieldGet("T1m1", "") + "|" + card.FieldGet("T1s20c3", ""), "1|1.00");
}

// Saved and loaded again: the signer by its place under "УЧН", the title's digits as typed,
// the cells of both sections, a mark stored "0" ticking its box, the rows of both lists; a key
// of another edition stays in the card.
TEST_F(FssCalc14aWindow, CardRoundTrip) {
  fss::TFssReport &r = *Form;
  TLxBase card;
  card.FieldSet("Upoln", "2");
  card.FieldSet("УЧН", "2");
  card.FieldSet("НКР", "01");
  card.FieldSet("R1T4ok", "0");
  card.FieldSet("R2T9ok", "1");
  r.LoadFields(card);
  EXPECT_EQ(QtToCp(Combo("ComboBoxUpoln")->currentText()), "3-правопреемник");
  // The representative's document line only for the representative (or no signer).
  r.show();
  for (auto [item, shown] : {std::pair{0, false}, {1, true}, {2, false}, {-1, true}}) {
    Combo("ComboBoxUpoln")->setCurrentIndex(item);
    EXPECT_EQ(r.Control("EditDocUpoln")->isVisible(), shown) << item;
    EXPECT_EQ(r.Control("LabelDocUpoln")->isVisible(), shown) << item;
  }
  r.hide();
  EXPECT_EQ(r.Title("НКР"), "01");
  EXPECT_TRUE(r.Ticked("R1T4ok"));
  EXPECT_FALSE(r.Ticked("R1T5ok"));
  Combo("ComboBoxUpoln")->setCurrentIndex(1);
  const std::vector<std::pair<const char *, const char *>> cells = {
      {"T1s16c1pd1", "15.04.2014"}, {"T2s12c3", "X"},  {"T4s1c3", "2"},       {"T41s6c6", "60.00"},
      {"T5s7c20", "20.00"},         {"T6s1c6", "0.2"}, {"T6s1Bc3", "100.00"}, {"T7s12c1pn2", "17"},
      {"T8s10c4", "10.00"},         {"T10s1k3", "3"}};
  for (const auto &[key, value] : cells)
    r.CellPut(key, value);
  r.RowList("R1T31")->Store.Add(
      {"ИВАНОВ", "ИВАН", "", "20140110", "", "100.00", "", "", "", "100.00"});
  r.RowList("R1T45")->Store.Add({"7700123"});
  r.SaveFields(card);
  EXPECT_EQ(card.FieldGet("УЧН", "") + " " + card.FieldGet("Upoln", ""), "1 2");
  EXPECT_EQ(card.FieldGet("R1T4ok", ""), "1");
  EXPECT_EQ(card.FieldGet("T5s7c4", "(absent)"), "(absent)");
  for (const auto &[key, value] : cells)
    EXPECT_EQ(card.FieldGet(key, ""), value) << key;
  EXPECT_EQ(card.FieldGet("П3_1_Ф", "") + " " + card.FieldGet("П3_1_Д1", "") + " " +
                card.FieldGet("П3_1_3", "") + " " + card.FieldGet("П45_н", ""),
            "ИВАНОВ 20140110 100.00 7700123");
  auto again = Make();
  again->LoadFields(card);
  for (const auto &[key, value] : cells)
    EXPECT_EQ(again->Cell(key), value) << key;
  EXPECT_EQ(again->Title("УЧН"), "1");
  EXPECT_EQ(again->RowList("R1T31")->Store.Count(), 1);
  EXPECT_TRUE(again->Ticked("R2T9ok"));
}

// The 2014 window reads the legal form and the signer's place as their stored texts stand.
TEST_F(FssCalc14aWindow, LegalFormAndSignerReadAsTheyStand) {
  LegalFormAndSignerReadAsTheyStandExpect();
}

// Table 3.1's dialog: the kit's disabled-person dialog captioned "Раздел 3.1"; names in
// capitals, the dates stored as YYYYMMDD and shown as typed, the total by "<"; the row marks
// the window changed.
TEST_F(FssCalc14aWindow, DisabledPersonAdded) {
  fss::TFssReport &r = *Form;
  TLxBase empty;
  r.LoadFields(empty);
  std::string caption;
  std::vector<std::string> sums;
  User().In("FormSmall").Then([&caption, &sums](QDialog *d) {
    caption = QtToCp(d->windowTitle());
    // Each amount beside its caption.
    for (const char *f : {"EditSumVsego", "EditBefore", "EditMonth1", "EditMonth2", "EditMonth3"})
      for (QLabel *l : d->findChildren<QLabel *>())
        if (l->buddy() == d->findChild<QWidget *>(QString::fromLatin1(f)))
          sums.push_back(QtToCp(l->text()));
    TypeInto(d, "EditName0", "петров");
    TypeInto(d, "EditSDate1", "10.01.2014");
    TypeInto(d, "EditSDate2", "31.02.2014");
    TypeInto(d, "EditBefore", "100");
    TypeInto(d, "EditMonth1", "50.5");
    ClickButton(d, "ButtonCalc");
    ClickButton(d, "BitBtnOK");
  });
  r.RowList("R1T31")->Add();
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(caption, "Раздел 3.1");
  EXPECT_EQ(sums, (std::vector<std::string>{"Всего с начала расчетного периода",
                                            "Предыдущий период", "1 месяц", "2 месяц", "3 месяц"}));
  EXPECT_TRUE(r.Modified);
  TLxBase card;
  r.SaveFields(card);
  // An empty value of a row is one blank in the card.
  EXPECT_EQ(card.FieldGet("П3_1_Ф", "") + "|" + card.FieldGet("П3_1_Д1", "") + "|" +
                card.FieldGet("П3_1_Д2", "") + "|" + card.FieldGet("П3_1_У", "") + "|" +
                card.FieldGet("П3_1_у", ""),
            "ПЕТРОВ|20140110| |150.50|100.00");
}

// A date the calendar does not have is refused as its field is left, with the field's name,
// and cleared; a real one stays.
TEST_F(FssCalc14aWindow, DisabledPersonsImpossibleDateRefusedAsItsFieldIsLeft) {
  fss::TFssReport &r = *Form;
  TLxBase empty;
  r.LoadFields(empty);
  std::string told, left, kept;
  User().In("FormSmall").Then([&](QDialog *d) {
    User().In("Внимание!").Then([&told](QDialog *b) {
      told = BoxText(b);
      b->done(mrOK);
    });
    auto *start = d->findChild<QLineEdit *>(QStringLiteral("EditSDate1"));
    auto *end = d->findChild<QLineEdit *>(QStringLiteral("EditSDate2"));
    TypeInto(d, "EditSDate1", "10.01.2014");
    EditExitRun(start);
    TypeInto(d, "EditSDate2", "31.02.2014");
    EditExitRun(end);
    kept = QtToCp(start->text());
    left = QtToCp(end->text());
    ClickButton(d, "BitBtnCancel");
  });
  r.RowList("R1T31")->Add();
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(told, "\rДата указана неверно!\r\"Дата окончания\"\r");
  EXPECT_EQ(left, "");
  EXPECT_EQ(kept, "10.01.2014");
}

// The dialog's date notes read "___" until their dates change: an empty Add, and a copied row
// without an end date, leave them so; a loaded date shows its weekday, a typed one its rule.
TEST_F(FssCalc14aWindow, DisabledPersonsDateNotesUntilTheirDatesChange) {
  fss::TFssReport &r = *Form;
  TLxBase empty;
  r.LoadFields(empty);
  fss::TFssRowList &list = *r.RowList("R1T31");
  std::vector<std::string> notes;
  const auto note = [&notes](QDialog *D, const char *Name) {
    notes.push_back(QtToCp(D->findChild<QLabel *>(QString::fromLatin1(Name))->text()));
  };
  const auto both = [&note](QDialog *D) {
    note(D, "LabelSDate1Info");
    note(D, "LabelSDate2Info");
  };
  User().In("FormSmall").Then([&](QDialog *d) {
    both(d);
    TypeInto(d, "EditName0", "ИВАНОВ");
    TypeInto(d, "EditSDate1", "10.01.2014");
    ClickButton(d, "BitBtnOK");
  });
  list.Add();
  list.List->selectRow(0);
  User().In("FormSmall").Then([&](QDialog *d) {
    both(d);
    TypeInto(d, "EditSDate2", "31.02.2014");
    note(d, "LabelSDate2Info");
    ClickButton(d, "BitBtnCancel");
  });
  list.Add();
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(notes,
            (std::vector<std::string>{"___", "___", WeekdayNameOfDate("10.01.2014", "ДД.ММ.ГГГГ"),
                                      "___", "ДД.ММ.ГГГГ"}));
}

// The lists of tables 3.1 and 4.5 headed as the form heads them, the master's buttons
// "Добавить", "Исправить" and "Удалить".
TEST_F(FssCalc14aWindow, ListsHeadedAsTheForm) {
  fss::TFssReport &r = *Form;
  TLxBase empty;
  r.LoadFields(empty);
  const auto heads = [&r](const char *List) {
    std::vector<std::string> h;
    auto *list = r.findChild<QTableWidget *>(CpToQt(List));
    for (int c = 0; list && c < list->columnCount(); ++c)
      h.push_back(QtToCp(list->horizontalHeaderItem(c)->text()));
    return h;
  };
  // The picture's column 0 and the filler after the last column have no head.
  EXPECT_EQ(heads("ListR1T31"),
            (std::vector<std::string>{"", " Фамилия ", " Имя ", " Отчество ", "Дата выдачи",
                                      "Дата окончания", "ВСЕГО", "Предыдущий", "1 месяц", "2 месяц",
                                      "3 месяц", ""}));
  EXPECT_EQ(heads("ListR1T45"),
            (std::vector<std::string>{"", " № патента ", " Вид деятельности ", " Код вида ",
                                      "Дата начала", "Дата окончания", "ВСЕГО", "Предыдущий",
                                      "1 месяц", "2 месяц", "3 месяц", ""}));
  for (const char *list : {"R1T31", "R1T45"})
    EXPECT_EQ(fss::RowListButtons(r, list),
              (std::vector<std::string>{"Добавить", "Исправить", "Удалить"}))
        << list;
  // List 3.1's page headed by the table's title and number, noted with its footnote, as printed.
  EXPECT_TRUE(fss::FormPageHasLabel(r, "TabSheetR1T31", "Таблица 3.1"));
  EXPECT_TRUE(fss::FormPageHasLabel(
      r, "TabSheetR1T31",
      "Сведения, необходимые для применения пониженного тарифа для уплаты страховых взносов "
      "плательщиками страховых взносов, указанными в пункте 3 части 1 статьи 58 Федерального "
      "закона от 24 июля 2009 г. № 212-ФЗ <*>"));
}

// List 4.5's tab carries the table's number and title above the list and its footnote below it,
// in the words of its printed page; they stay while the list is hidden.
TEST_F(FssCalc14aWindow, List45HeadedAndNotedAsItsPage) {
  fss::TFssReport &r = *Form;
  EXPECT_EQ(fss::FormLabel(r, "LabelR1T45_Top0"), "Таблица 4.5");
  EXPECT_EQ(fss::FormLabel(r, "LabelR1T45_Top1"),
            "Сведения, необходимые для применения пониженного тарифа страховых взносов "
            "плательщиками страховых взносов, указанными в пункте 14 части 1 статьи 58 "
            "Федерального закона от 24 июля 2009 г. №212-ФЗ<*>");
  EXPECT_EQ(fss::FormLabel(r, "LabelR1T45_Down0"),
            "<*> Представляется плательщиками страховых взносов – индивидуальными "
            "предпринимателями, применяющими патентную систему налогообложения, за исключением "
            "индивидуальных предпринимателей, осуществляющих виды предпринимательской "
            "деятельности, указанные в подпунктах 19, 45 - 47 пункта 2 статьи 346.43 Налогового "
            "кодекса Российской Федерации, производящими выплаты и иные вознаграждения "
            "физическим лицам.");
  r.PageControl1->setCurrentWidget(r.Control("TabSheetR1T45"));
  static_cast<QCheckBox *>(r.Control("CheckBoxR1T45ok"))->setChecked(true);
  const int tick = fss::FormTopOf(r, "PanelR1T45ok"), list = fss::FormTopOf(r, "PanelR1T45");
  EXPECT_LT(tick, fss::FormTopOf(r, "LabelR1T45_Top0"));
  EXPECT_LT(fss::FormTopOf(r, "LabelR1T45_Top0"), fss::FormTopOf(r, "LabelR1T45_Top1"));
  EXPECT_LT(fss::FormTopOf(r, "LabelR1T45_Top1"), list);
  EXPECT_GT(fss::FormTopOf(r, "LabelR1T45_Down0"), list);
  static_cast<QCheckBox *>(r.Control("CheckBoxR1T45ok"))->setChecked(false);
  EXPECT_FALSE(r.Control("PanelR1T45")->isVisible());
  QWidget *title = r.Control("LabelR1T45_Top1");
  EXPECT_TRUE(title && title->isVisible());
}

// The 2014 lists open with their column of row marks, and the disabled persons' dates show as
// stored, with the characters moved.
TEST_F(FssCalc14aWindow, ListsMarkTheirRowsAndShowTheDatesAsStored) {
  const std::vector<std::string> person = {"ПЕТРОВ", "", "", "20140110", "", "100.00"};
  fss::FormListRowMarksExpect(*Form, *Form->RowList("R1T31"), person);
  fss::FormListDatesMovedExpect(*Form->RowList("R1T31"), 4, person);
}

// The 2014 lists of disabled persons and patents give their width to the columns by the
// form's shares; the dates' columns keep their samples' widths.
TEST_F(FssCalc14aWindow, ListsShareTheirWidthByTheFormsParts) {
  for (const char *list : {"R1T31", "R1T45"})
    fss::FormListSharesExpect(*Form, *Form->RowList(list), {15, 10, 10, 0, 0, 10, 10, 10, 10, 10});
}

// The row buttons: sums on the texts or with two decimals, the positive parts of tables 1 and 7
// in pairs, the shares of tables 4 to 4.4 with a zero base, table 3's totals and table 6's row 1.
TEST_F(FssCalc14aWindow, RowButtons) {
  const struct {
    std::vector<std::pair<const char *, const char *>> Cells;
    const char *Button;
    std::vector<std::pair<const char *, const char *>> Then;
  } cases[] = {
      {{{"T1s2c1d1", "100"}, {"T1s2c1d2", "20.5"}}, "ButtonR1T1s2c2", {{"T1s2c3", "120.50"}}},
      {{}, "ButtonR1T1s8c2", {{"T1s8c3", "0.00"}}},
      {{{"T1s8c3", "100.00"}, {"T1s18c3", "150.00"}, {"T1s11c3", "7.00"}},
       "ButtonR1T1s10c2",
       {{"T1s10c3", "50.00"}, {"T1s11c3", "0.00"}}},
      {{{"T1s8c3", "100.00"}, {"T1s18c3", "150.00"}, {"T1s10c3", "7.00"}},
       "ButtonR1T1s11c2",
       {{"T1s11c3", "50.00"}, {"T1s10c3", "0.00"}}},
      {{{"T1s8c3", "100.00"}, {"T1s18c3", "150.00"}}, "ButtonR1T1s19c2", {{"T1s19c3", "0.00"}}},
      {{{"T1s8c3", "200.00"}, {"T1s18c3", "150.00"}}, "ButtonR1T1s19c2", {{"T1s19c3", "50.00"}}},
      {{{"T1s8c3", "200.00"}, {"T1s18c3", "150.00"}, {"T1s10c3", "7.00"}},
       "ButtonR1T1s10c2",
       {{"T1s10c3", "0.00"}, {"T1s11c3", "0.00"}}},
      {{{"T1s10c3", "1.50"}, {"T1s11c3", "2"}}, "ButtonR1T1s9c2", {{"T1s9c3", "3.50"}}},
      {{{"T7s8c3", "100.00"}, {"T7s14c3", "100.00"}, {"T7s15c3", "9.00"}},
       "ButtonR2T7s15c2",
       {{"T7s9c3", "0.00"}, {"T7s15c3", "0.00"}}},
      {{{"T7s8c3", "100.00"}, {"T7s14c3", "150.00"}},
       "ButtonR2T7s9c2",
       {{"T7s9c3", "50.00"}, {"T7s15c3", "0.00"}}},
      {{{"T7s8c3", "200.00"}, {"T7s14c3", "150.00"}},
       "ButtonR2T7s9c2",
       {{"T7s9c3", "0.00"}, {"T7s15c3", "50.00"}}},
      {{{"T7s10c3", "1"}, {"T7s11c3", "2"}, {"T7s12c3", "3"}, {"T7s13c3", "4"}},
       "ButtonR2T7s14c2",
       {{"T7s14c3", "10.00"}}},
      {{{"T7s11c1Sym1", "1"}, {"T7s11c1Sym2", "2"}, {"T7s11c1Sym3", "3.25"}},
       "ButtonR2T7s11c1d2",
       {{"T7s11c1d2", "6.25"}}},
      {{{"T4s2c4", "5"}, {"T4s1c5", "4"}, {"T4s2c5", "1"}},
       "ButtonR1T4s3c2",
       {{"T4s3c3", "0.00"}, {"T4s3c4", "100.00"}, {"T4s3c5", "25.00"}}},
      {{{"T41s4c6", "8"}, {"T41s5c6", "2"}}, "ButtonR1T41s6c2", {{"T41s6c6", "25.00"}}},
      {{{"T44s1c3", "200"}, {"T44s2c3", "10"}, {"T44s3c3", "20"}, {"T44s4c3", "20"}},
       "ButtonR1T44s5c2",
       {{"T44s5c3", "25.00"}}},
      {{{"T3s2B", "100"}, {"T3s2c4", "10"}, {"T3s2c5", "20"}, {"T3s2c6", "30"}},
       "ButtonR1T3s2c3",
       {{"T3s2c3", "160.00"}}},
      {{{"T3s1B", "100"}, {"T3s2B", "30"}, {"T3s3B", "20"}},
       "ButtonR1T3s4c2",
       {{"T3s4B", "50.00"}}},
      {{{"T2s8c1", "1"}, {"T2s9c1", "2"}, {"T2s8c4", "1.5"}},
       "ButtonR1T2s7c2",
       {{"T2s7c1", "3"}, {"T2s7c4", "1.50"}}},
      {{{"T2s1c5", "10"}, {"T2s3c5", "5"}}, "ButtonR1T2s12c2", {{"T2s12c5", "15.00"}}},
      {{{"T5s1c3", "1"}, {"T5s2c3", "2"}, {"T5s3c3", "3"}, {"T5s6c3", "4"}},
       "ButtonR1T5s7c2",
       {{"T5s7c3", "10"}, {"T5s7c4", "X"}}},
      {{{"T6s1Bc3", "100"}, {"T6s2c3", "50"}}, "ButtonR2T6s1c2", {{"T6s1c3", "150.00"}}},
      {{{"T6s3c4", "1"}, {"T6s4c4", "2"}, {"T6s5c4", "3"}}, "ButtonR2T6s2c2", {{"T6s2c4", "6.00"}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Button);
    auto r = Make();
    TLxBase empty;
    r->LoadFields(empty);
    for (const auto &[key, value] : c.Cells)
      r->CellPut(key, value);
    ClickButton(r.get(), c.Button);
    for (const auto &[key, value] : c.Then)
      EXPECT_EQ(r->Cell(key), value) << key;
  }
  // Typed and not yet left: a sum of the texts keeps their decimals, a two-decimal sum two; a
  // share's base typed "-0" is zero.
  auto r = Make();
  TLxBase empty;
  r->LoadFields(empty);
  for (const auto &[key, value] :
       std::vector<std::pair<const char *, const char *>>{{"T1s2c1d1", "100"},
                                                          {"T1s2c1d2", "20.5"},
                                                          {"T1s1c3", "1"},
                                                          {"T1s4c3", "2"},
                                                          {"T41s4c6", "-0"},
                                                          {"T41s5c6", "2"}})
    fss::CellEdit(r.get(), key)->setText(CpToQt(value));
  ClickButton(r.get(), "ButtonR1T1s2c2");
  ClickButton(r.get(), "ButtonR1T1s8c2");
  ClickButton(r.get(), "ButtonR1T41s6c2");
  EXPECT_EQ(r->Cell("T1s2c3") + " " + r->Cell("T1s8c3"), "120.5 123.50");
  EXPECT_EQ(r->Cell("T41s6c6"), "100.00");
}

// The next quarter of the year: the period moved, the correction number "0", the totals of
// tables 1, 3 and 7 and table 6's row 1 carried, a list row's total into its previous period
// and the lists' totals counted again; nothing marks the window; "12" has no next quarter.
TEST_F(FssCalc14aWindow, NextPeriod) {
  fss::TFssReport &r = *Form;
  TLxBase empty;
  r.LoadFields(empty);
  r.TitleSet("ПЕР", "09");
  r.TitleSet("НКР", "002");
  r.TitleSet("ГОД", "14");
  for (const auto &[key, value] :
       std::vector<std::pair<const char *, const char *>>{{"T1s2c3", "20.00"},
                                                          {"T3s8c3", "30.00"},
                                                          {"T6s1c3", "600.00"},
                                                          {"T6s1c5", "50.00"},
                                                          {"T7s11c3", "70.00"},
                                                          {"T7s12c3", "80.00"}})
    r.CellPut(key, value);
  r.RowList("R1T31")->Store.Add({"ИВАНОВ", "", "", "", "", "1500.00", "100.00"});
  std::string asked;
  User().In("Внимание!").Then([&asked](QDialog *b) {
    asked = BoxText(b);
    b->done(mrOK);
  });
  ClickButton(&r, "BitBtnNext");
  EXPECT_EQ(asked, "\rУстановленный период: \"09\"\rСледующий возможный: \"12\"\rУстановить "
                   "следущий период?\r");
  EXPECT_EQ(r.PeriodCode(), "12");
  EXPECT_EQ(r.Title("НКР"), "0");
  // The step stays within the year and leaves the year field as typed.
  EXPECT_EQ(r.Title("ГОД"), "14");
  for (const auto &[key, value] :
       std::vector<std::pair<const char *, const char *>>{{"T1s2B", "20.00"},
                                                          {"T1s2c1d1", "20.00"},
                                                          {"T3s8B", "30.00"},
                                                          {"T6s1Bc3", "600.00"},
                                                          {"T6s1Bc5", "50.00"},
                                                          {"T7s11B", "70.00"},
                                                          {"T7s11c1d1", "70.00"},
                                                          {"T7s12c1d1", "80.00"},
                                                          {"T6s1c3", "600.00"}})
    EXPECT_EQ(r.Cell(key), value) << key;
  EXPECT_EQ(r.RowList("R1T31")->Store.Value(0, "П3_1_у"), "1500.00");
  // Both lists count their totals again: table 4.5's empty list reads its count "0", as after
  // its last row is deleted; table 3.1's its one row.
  EXPECT_EQ(r.RowList("R1T45")->TotalsShown().front(), "0");
  EXPECT_EQ(r.RowList("R1T31")->TotalsShown().front(), "1");
  EXPECT_FALSE(r.Modified);
  std::string last;
  User().In("Сообщение").Then([&last](QDialog *b) {
    last = BoxText(b);
    b->done(mrOK);
  });
  ClickButton(&r, "BitBtnNext");
  EXPECT_EQ(last, "\rНет следующего отчетного периода!\r");
  EXPECT_EQ(r.PeriodCode(), "12");
  EXPECT_EQ(User().Pending(), 0u);
}

using TV = std::map<std::string, std::string>;

// The check's report over values by key: the lines of the passed and of the failed checks.
struct TChecked {
  explicit TChecked(std::map<std::string, std::string> Values,
                    std::map<std::string, std::vector<std::vector<std::string>>> Lists = {})
      : V(std::move(Values)) {
    V.emplace("ГОД", "2014");
    V.emplace("ПЕР", "03");
    check.Run(fss::f2014::Ratios(),
              {.Get = [this](const std::string &K) { return V[K]; }, .Lists = std::move(Lists)});
  }
  // Whether any line of both lists holds Text.
  bool Has(const std::string &Text) const {
    for (const auto *list : {&check.Passed, &check.Failed})
      for (const std::string &l : *list)
        if (l.find(Text) != std::string::npos)
          return true;
    return false;
  }
  // Whether a value line of the list reads Left (right-aligned), Rel, Right and the word.
  bool Line(bool Passed, const std::string &Left, const std::string &Rel,
            const std::string &Right) const {
    const std::string bar(1, '\xA6');
    const std::string l = std::string(28 - std::min<size_t>(28, Left.size()), ' ') + Left;
    const std::string r = Right + std::string(30 - std::min<size_t>(30, Right.size()), ' ');
    const std::string line = "  " + bar + "       " + bar + l + bar + Rel +
                             (Rel.size() < 2 ? " " : "") + bar + r + bar +
                             (Passed ? "ИСТИНА" : "ОШИБКА");
    const auto &list = Passed ? check.Passed : check.Failed;
    return std::find(list.begin(), list.end(), line) != list.end();
  }
  std::map<std::string, std::string> V;
  fss::TFssCheck check{fss::f2014::CheckLook()};
};

// A check's rows as the report writes them: the description lines of its cells, the value line
// with "ИСТИНА" or "ОШИБКА", its values cut to their columns.
TEST(FssCalc14aCheck, ReportRows) {
  TChecked c(TV{{"StrNum", "101234567"}});
  const std::string bar(1, '\xA6');
  const std::vector<std::string> rows = {
      "  " + bar + "       " + bar + "Показатель поля             " + bar + "= " + bar +
          "10 цифр                       " + bar,
      "  " + bar + "       " + bar + "\"Регистрационный номер      " + bar + "  " + bar +
          "                              " + bar,
      "  " + bar + "       " + bar + "страхователя\"               " + bar + "  " + bar +
          "                              " + bar,
      "  " + bar + "       " + bar + "                   101234567" + bar + "= " + bar +
          "НЕ 10 ЦИФР                    " + bar + "ОШИБКА"};
  const auto at =
      std::search(c.check.Failed.begin(), c.check.Failed.end(), rows.begin(), rows.end());
  EXPECT_NE(at, c.check.Failed.end());
  // The head of the title page stands once above it.
  EXPECT_EQ(std::count_if(c.check.Failed.begin(), c.check.Failed.end(),
                          [](const std::string &L) {
                            return L.find("Информационные показатели титульного листа") !=
                                   std::string::npos;
                          }),
            1);
  EXPECT_EQ(c.check.Failed[0].substr(0, 4), "№№" + bar + "П");
  // Values longer than their columns are cut: the left keeps its last 28 characters, the right
  // its first 30.
  const std::string left = "1234567890" + std::string(25, '5'), right = std::string(31, 'x');
  const std::vector<std::string> cut = fss::TFssCheck::RowsOf(
      {.Values = {{left, "=", right}}, .Passed = false}, fss::f2014::CheckLook());
  ASSERT_GE(cut.size(), 2u);
  EXPECT_EQ(cut[cut.size() - 2], "  " + bar + "       " + bar + left.substr(left.size() - 28) +
                                     bar + "= " + bar + right.substr(0, 30) + bar + "ОШИБКА");
}

// Every section head of the 2014 listing word for word, each line its words centred in 73
// characters and the bar, once above the checks of its table.
TEST(FssCalc14aCheck, SectionHeadsAsTheFormWordsThem) {
  TChecked all(TV{{"R1T2ok", "1"},
                  {"R1T31ok", "1"},
                  {"R1T4ok", "1"},
                  {"R1T41ok", "1"},
                  {"R1T42ok", "1"},
                  {"R1T43ok", "1"},
                  {"R1T44ok", "1"},
                  {"R1T45ok", "1"},
                  {"R1T5ok", "1"},
                  {"R2T8ok", "1"},
                  {"R2T9ok", "1"},
                  {"R2T10ok", "1"}});
  const std::vector<std::vector<std::string>> heads = {
      {"Информационные показатели титульного листа"},
      {"Раздел I. Расчет по начисленным, уплаченным страховым взносам",
       "на обязательное социальное страхование на случай временной",
       "нетрудоспособности и в связи с материнством", "и произведенными расходами"},
      {"Таблица 1. \"Расчеты по обязательному социальному страхованию на случай",
       "временной нетрудоспособности и в связи с материнством\""},
      {"Таблица 2. \"Расходы по обязательному социальному страхованию на случай",
       "временной нетрудоспособности и в связи с материнством\""},
      {"Таблица 3. \"Расчет базы для начисления страховых взносов\""},
      {"Таблица 3.1. \"Сведения, необходимые для применения плательщиками",
       "страховых взносов пониженного тарифа страховых взносов, установленного",
       "частью 2 статьи 58 Федерального закона от 24 июля 2009 г. N 212-ФЗ\""},
      {"Таблица 4. \"Расчет соответствия условий на право применения пониженного",
       "тарифа для уплаты страховых взносов плательщиками страховых взносов -",
       "общественными организациями инвалидов,  указанными в пункте 3 части 1",
       "статьи 58 Федерального закона от 24 июля 2009 г. N 212-ФЗ\""},
      {"Таблица 4.1. \"Расчет соответствия условий на право применения пониженного",
       "тарифа для уплаты страховых взносов плательщиками страховых взносов,",
       "указанными в пункте 3 части 1 статьи 58 Федерального закона от 24 июля",
       "2009 г. N 212-ФЗ. Для организаций, уставный капитал которых полностью",
       "состоит из вкладов общественных организаций инвалидов\"."},
      {"Таблица 4.2. \"Расчет соответствия условий на право применения пониженного",
       "тарифа для уплаты страховых взносов плательщиками страховых взносов,",
       "указанными в пункте 6 части 1 статьи 58 Федерального закона от 24 июля",
       "2009 г. N 212-ФЗ.  Для организаций, осуществляющих деятельность в области",
       "информационных технологий\"."},
      {"Таблица 4.3. \"Расчет соответствия условий на право применения пониженного",
       "тарифа для уплаты страховых взносов плательщиками страховых взносов,",
       "указанными в пункте 8 части 1 статьи 58 Федерального закона от 24 июля",
       "2009 г. N 212-ФЗ\"."},
      {"Таблица 4.4. \"Расчет соответствия условий на право применения пониженного",
       "тарифа для уплаты страховых взносов плательщиками страховых взносов,",
       "указанными в пункте 11 части 1 статьи 58 Федерального закона от 24 июля",
       "2009 г. N 212-ФЗ.  Для некоммерческих организаций\"."},
      {"Таблица 4.5. \"Сведения, необходимые для применения пониженного тарифа",
       "страховых взносов плательщиками страховых взносов, указанными в пункте 14",
       "части 1 статьи 58 Федерального закона от 24 июля 2009 г. № 212-ФЗ"},
      {"Таблица 5. \"Расшифровка выплат, произведенных за счет средств,",
       "финансируемых из федерального бюджета\""},
      {"Раздел II. Расчет по начисленным, уплаченным страховым взносам",
       "на обязательное социальное страхование от несчастных случаев",
       "на производстве и профессиональных заболеваний и расходов",
       "на выплату социального обеспечения"},
      {"Таблица 6. \"База для начисления страховых взносов\""},
      {"Таблица 7. \"Расчеты по обязательному социальному страхованию",
       "от несчастных случаев на производстве и профессиональных заболеваний\""},
      {"Таблица 8. \"Расходы по обязательному социальному страхованию",
       "от несчастных случаев на производстве и профессиональных заболеваний", "с начала года\""},
      {"Таблица 9. \"Численность пострадавших (застрахованных) по страховым",
       "случаям, произошедшим (впервые установленным)", "в отчетном периоде (человек)\""},
      {"Таблица 10. \"Сведения по аттестации рабочих мест по условиям труда и",
       "проведенным обязательным  предварительным и периодическим  медицинским",
       "осмотрам работников на начало года\""},
  };
  std::vector<std::string> lines = all.check.Passed;
  lines.insert(lines.end(), all.check.Failed.begin(), all.check.Failed.end());
  for (const auto &head : heads) {
    std::vector<std::string> block;
    for (const std::string &words : head) {
      ASSERT_LE(words.size(), 73u) << words;
      const size_t left = 73 - words.size();
      // Centred: the blanks on the left and right differ by one at most.
      const auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string &L) {
        return L.size() == 74 && L.back() == '\xA6' && L.find(words) != std::string::npos &&
               StrTrim(L.substr(0, 73)) == words &&
               (L.find(words) == left / 2 || L.find(words) == (left + 1) / 2);
      });
      EXPECT_NE(it, lines.end()) << words;
    }
  }
}

// The title page's checks: the registration number and the subordination code by their digits,
// the cipher's codes, its second part, and the women's and disabled persons' conditions.
TEST(FssCalc14aCheck, TitlePage) {
  const struct {
    std::map<std::string, std::string> Values;
    bool Passed;
    const char *Left, *Rel, *Right;
  } cases[] = {
      {{{"StrNum", "1101234567"}}, true, "1101234567", "=", "ЗАПОЛНЕН (10 цифр)"},
      // Mended: a number beginning with 0 keeps its ten digits.
      {{{"StrNum", "0101234567"}}, true, "0101234567", "=", "ЗАПОЛНЕН (10 цифр)"},
      {{{"StrNum", ""}}, false, "", "=", "НЕ ЗАПОЛНЕН"},
      {{{"Kod_Podch", "12011"}}, true, "12011", "=", "ЗАПОЛНЕН (5 цифр)"},
      // Mended: a code of the regions 01 to 09 keeps its five digits.
      {{{"Kod_Podch", "02011"}}, true, "02011", "=", "ЗАПОЛНЕН (5 цифр)"},
      {{{"Kod_Podch", "2011"}}, false, "2011", "=", "НЕ 5 ЦИФР"},
      {{{"Шифр1", "032"}}, true, "032", "=", "032"},
      {{{"Шифр1", "033"}}, false, "033", "=", "НЕВЕРЕН"},
      {{{"Шифр1", "141"}, {"Шифр2", "02"}}, true, "02", "=", "02"},
      {{{"Шифр1", "141"}, {"Шифр2", "01"}}, false, "01", "=", "02"},
      {{{"Шифр1", "032"}, {"Шифр2", "07"}}, true, "07", "=", "ПРОВЕРКА НЕ ТРЕБУЕТСЯ"},
      {{{"ЖЕН", "5"}, {"ЧСЛ", "4"}}, false, "5", "<=", "4"},
      {{{"ЖЕН", "0"}, {"T2s3c1", "1"}}, false, "0", ">", "0"},
      {{{"ИНВ", "0"}, {"T3s5c3", "0.00"}}, true, "0", ">", "ПРОВЕРКА НЕ ТРЕБУЕТСЯ"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.Left) + " " + c.Right);
    EXPECT_TRUE(TChecked(c.Values).Line(c.Passed, c.Left, c.Rel, c.Right));
  }
}

// Table 1's contributions of each month against the cipher's rate within a rouble: cipher 061
// at 2.4 % of table 3's base (each month's ratio naming its own column), cipher 071 at 2.9 %
// and 2.4 %, cipher 091 by the register's date against each month's end, cipher 121 none; the other
// variants need no check.
TEST(FssCalc14aCheck, Table1Rates) {
  const auto base = [](std::map<std::string, std::string> V) {
    V.emplace("T3s4c4", "100000.00");
    return V;
  };
  for (auto [sum, passed] : {std::pair{"2399.00", true}, {"2401.00", true}, {"2401.01", false}}) {
    TChecked c(base({{"Шифр1", "061"}, {"T1s2c1Sym1", sum}}));
    EXPECT_TRUE(c.Line(passed, sum, ">=", "2399.00")) << sum;
    EXPECT_TRUE(c.Line(passed, sum, "<=", "2401.00")) << sum;
    EXPECT_TRUE(c.Line(true, sum, ">=", "ПРОВЕРКА НЕ ТРЕБУЕТСЯ")) << sum;
  }
  // Each month's ratio names its own column of table 3.
  const TChecked months(base({{"Шифр1", "061"}}));
  fss::RateMonthColumnsExpect(months.check.Passed, months.check.Failed);
  TChecked mixed(TV{{"Шифр1", "071"},
                    {"T3s4c5", "100000.00"},
                    {"T3s5c5", "40000.00"},
                    {"T1s2c1Sym2", "2700.00"}});
  EXPECT_TRUE(mixed.Line(true, "2700.00", ">=", "2699.00"));
  EXPECT_TRUE(mixed.Line(true, "2700.00", "<=", "2701.00"));
  // 091 in the half-year with the register's date 15.06.2014: April and May at 2.9 % and 2.4 %,
  // June at 2.0 %.
  TChecked by91(TV{{"Шифр1", "091"},
                   {"ПЕР", "06"},
                   {"T42s5c3", "15.06.2014"},
                   {"T3s4c4", "1000.00"},
                   {"T3s4c6", "1000.00"},
                   {"T1s2c1Sym1", "29.00"},
                   {"T1s2c1Sym3", "20.00"}});
  EXPECT_TRUE(by91.Line(true, "29.00", ">=", "28.00"));
  EXPECT_TRUE(by91.Line(true, "20.00", "<=", "21.00"));
  EXPECT_FALSE(by91.Line(false, "29.00", ">=", "19.00"));
  TChecked zero(TV{{"Шифр1", "121"}, {"T1s2c1Sym3", "5.00"}});
  EXPECT_TRUE(zero.Line(false, "5.00", "=", "0"));
}

// Tables 1 to 3: the first quarter's start of row 2 is 0 whatever the previous period held;
// row 9 is row 18 less row 8 when above it; table 2 needs no women's rows when there are women;
// table 3's row 6 is 0 for every cipher but 141, its totals by months and the previous period.
TEST(FssCalc14aCheck, Tables1To3) {
  EXPECT_TRUE(TChecked(TV{{"T1s2c1d1", "5.00"}, {"T1s2B", "5.00"}}).Line(false, "5.00", "=", "0"));
  EXPECT_TRUE(TChecked(TV{{"ПЕР", "06"}, {"T1s2c1d1", "5.00"}, {"T1s2B", "5.00"}})
                  .Line(true, "5.00", "=", "5.00"));
  TChecked debt(TV{{"T1s18c3", "500.00"}, {"T1s8c3", "300.00"}, {"T1s9c3", "100.00"}});
  EXPECT_TRUE(debt.Line(false, "100.00", "=", "200.00"));
  // "стр.18 > стр.8" as every relation of the check compares: two negative rows as texts.
  TChecked negative(TV{{"T1s18c3", "-5.00"}, {"T1s8c3", "-3.00"}, {"T1s9c3", "-2.00"}});
  EXPECT_TRUE(negative.Line(true, "-2.00", "=", "-2.00"));
  EXPECT_TRUE(TChecked(TV{{"ЖЕН", "0"}, {"T2s3c3", "4"}}).Line(false, "4", "=", "0"));
  EXPECT_TRUE(
      TChecked(TV{{"ЖЕН", "2"}, {"T2s3c3", "4"}}).Line(true, "", "=", "ПРОВЕРКА НЕ ТРЕБУЕТСЯ"));
  EXPECT_TRUE(TChecked(TV{{"Шифр1", "071"}, {"T3s6c3", "1.00"}}).Line(false, "1.00", "=", "0"));
  EXPECT_TRUE(TChecked(TV{{"Шифр1", "141"}, {"T3s6c3", "1.00"}})
                  .Line(true, "1.00", "=", "ПРОВЕРКА НЕ ТРЕБУЕТСЯ"));
  EXPECT_TRUE(TChecked(TV{{"ПЕР", "06"},
                          {"T3s1c3", "10.00"},
                          {"T3s1B", "4.00"},
                          {"T3s1c4", "1.00"},
                          {"T3s1c5", "2.00"},
                          {"T3s1c6", "3.00"}})
                  .Line(true, "10.00", "=", "10.00"));
  // 100 and 100.00 are one number; an empty field is 0.
  EXPECT_TRUE(
      TChecked(TV{{"T1s15c3", "100"}, {"T2s12c4", "100.00"}}).Line(true, "100", "=", "100.00"));
}

// Tables 3.1 to 10: a table whose box is clear writes nothing; the shares of tables 4 to 4.4
// with a zero base; table 4.2 by cipher 091's register date against 1 October of the year
// before, its row 5 filled only for 091; the lists' dates by line and their totals against
// table 3; table 6's tariff, table 7's balance and table 10 by the harmful work's headcount.
TEST(FssCalc14aCheck, Tables31To10) {
  EXPECT_FALSE(TChecked(TV{{"T4s1c3", "5"}}).Has("Таблица 4 строка 1 графа 3"));
  EXPECT_TRUE(
      TChecked(TV{{"R1T4ok", "1"}, {"Шифр1", "032"}, {"T4s1c3", "5"}}).Line(false, "5", "=", "0"));
  EXPECT_TRUE(TChecked(TV{{"R1T4ok", "1"}, {"Шифр1", "61"}, {"T4s1c3", "5"}})
                  .Line(true, "5", "=", "ПРОВЕРКА НЕ ТРЕБУЕТСЯ"));
  for (auto [share, passed] : {std::pair{"66.67", true}, {"66.670", true}, {"66.7", false}})
    EXPECT_TRUE(TChecked(TV{{"R1T4ok", "1"}, {"T4s1c3", "3"}, {"T4s2c3", "2"}, {"T4s3c3", share}})
                    .Line(passed, share, "=", "66.67"))
        << share;
  EXPECT_TRUE(TChecked(TV{{"R1T41ok", "1"}, {"T41s5c4", "5"}}).Line(false, "", "=", "100.00"));
  // 091 with an empty date: early; 01.10.2013 in a 2014 report: late.
  TChecked early(TV{{"R1T42ok", "1"}, {"Шифр1", "091"}, {"T42s1c3", "5"}, {"T42s1c4", "5"}});
  EXPECT_TRUE(early.Line(false, "5", ">=", "7"));
  EXPECT_TRUE(early.Line(true, "5", ">=", "ПРОВЕРКА НЕ ТРЕБУЕТСЯ"));
  EXPECT_TRUE(early.Line(false, "", ":", "ПОЛЕ ОБЯЗАТЕЛЬНО К ЗАПОЛНЕНИЮ"));
  TChecked late(TV{{"R1T42ok", "1"},
                   {"Шифр1", "091"},
                   {"T42s5c3", "01.10.2013"},
                   {"T42s1c4", "8"},
                   {"ЧСЛ", "8"},
                   {"T42s1c3", "1"}});
  EXPECT_TRUE(late.Line(true, "8", "=", "8"));
  EXPECT_TRUE(late.Line(true, "1", ">=", "ПРОВЕРКА НЕ ТРЕБУЕТСЯ"));
  EXPECT_TRUE(late.Line(true, "01.10.2013", ":", "ПОЛЕ ОБЯЗАТЕЛЬНО К ЗАПОЛНЕНИЮ"));
  EXPECT_TRUE(late.Has(std::string(1, '\xA6') + "                        Дата" +
                       std::string(1, '\xA6') + "= " + std::string(1, '\xA6') + "01.10.2013"));
  EXPECT_TRUE(TChecked(TV{{"R1T42ok", "1"}, {"Шифр1", "032"}, {"T42s5c4", "17"}})
                  .Line(false, "17", ":", "ПОЛЕ НЕ ДОЛЖНО БЫТЬ ЗАПОЛНЕНО"));
  // Mended: a register entry of blanks is no entry for cipher 091.
  EXPECT_TRUE(TChecked(TV{{"R1T42ok", "1"}, {"Шифр1", "091"}, {"T42s5c4", "   "}})
                  .Line(false, "   ", ":", "ПОЛЕ ОБЯЗАТЕЛЬНО К ЗАПОЛНЕНИЮ"));
  // The lists: an end date before the issue date fails, an empty one holds; the totals.
  TChecked disabled(TV{{"R1T31ok", "1"}, {"T3s5c3", "150.00"}},
                    {{"R1T31",
                      {{"А", "", "", "20140110", "20131231", "100.00"},
                       {"Б", "", "", "20140110", "", "50.00"}}}});
  EXPECT_TRUE(disabled.Line(false, "31.12.2013", ">=", "10.01.2014"));
  EXPECT_TRUE(disabled.Line(true, "", ">=", "10.01.2014"));
  EXPECT_TRUE(disabled.Line(true, "150.00", "=", "150.00"));
  EXPECT_TRUE(TChecked(TV{{"T3s5c4", "1.00"}}).Line(false, "", "=", "1.00"));
  TChecked patents(TV{{"R1T45ok", "1"}},
                   {{"R1T45", {{"77", "", "", "20130101", "20141231", "0.00"}}}});
  EXPECT_TRUE(patents.Line(false, "2013", "=", "2014"));
  EXPECT_TRUE(patents.Line(true, "2014", "=", "2014"));
  EXPECT_TRUE(TChecked(TV{{"R1T44ok", "1"}, {"ПЕР", "12"}, {"T44s1c4", "3"}})
                  .Line(true, "3", "=", "ПРОВЕРКА НЕ ТРЕБУЕТСЯ"));
  EXPECT_TRUE(TChecked(TV{{"T6s1c6", "0.20"}, {"T6s1c7", "40"}, {"T6s1c10", "0.12"}})
                  .Line(true, "0.12", "=", "0.12"));
  EXPECT_TRUE(TChecked(TV{{"ИНВ", "2"}, {"T6s1c4", "9.00"}, {"T6s1c3", "9.00"}})
                  .Line(true, "9.00", "=", "9.00"));
  EXPECT_TRUE(TChecked(TV{{"T7s14c3", "100"}, {"T7s8c3", "60"}, {"T7s9c3", "40"}})
                  .Line(true, "40", "=", "40"));
  EXPECT_TRUE(TChecked(TV{{"T7s14c3", "60"}, {"T7s8c3", "100"}}).Line(true, "", "=", "0"));
  EXPECT_TRUE(TChecked(TV{{"ВРУС", "3"}, {"T10s2k7", "0"}}).Line(false, "0", ">", "0"));
  // Table 5's rows without their box; table 8's ratios.
  EXPECT_TRUE(TChecked(TV{{"T5s3c4", "5"}, {"T5s4c4", "2"}}).Line(false, "5", "=", "2"));
  EXPECT_TRUE(
      TChecked(TV{{"T8s1c4", "1.00"}, {"T8s2c4", "2.00"}}).Line(false, "1.00", ">=", "2.00"));
}

// The window's check: the title tidied first; only 2014 passes the gate, each other year with
// its box; with failures the errors' window decides (Отменить keeps the window open).
TEST_F(FssCalc14aWindow, CheckGateAndErrors) {
  fss::TFssReport &r = *Form;
  TLxBase empty;
  r.LoadFields(empty);
  const struct {
    const char *Year, *Shown, *Text;
  } gates[] = {{"14", "0014", "начиная с отчетности за 1 квартал 2014 года!"},
               {"2013", "2013", "№94н."},
               {"2015", "2015", "должна применяться новая форма!"}};
  for (const auto &g : gates) {
    r.TitleSet("ГОД", g.Year);
    std::string text;
    User().In("Внимание!").Then([&text](QDialog *b) {
      text = BoxText(b);
      b->done(mrCancel);
    });
    EXPECT_FALSE(ReportEdition().Check(r, true)) << g.Year;
    EXPECT_NE(text.find(g.Text), std::string::npos) << text;
    EXPECT_EQ(r.Title("ГОД"), g.Shown);
  }
  EXPECT_EQ(r.Title("ЧСЛ") + "|" + r.Title("МЕЖ") + "|" + r.Title("НКР"), "0||000");
  r.TitleSet("ГОД", "2014");
  User().In("Ошибки").Answer(mrCancel);
  EXPECT_FALSE(ReportEdition().Check(r, false));
  User().In("Ошибки").Answer(mrOK);
  EXPECT_TRUE(ReportEdition().Check(r, false));
  // "Пров&ерить" stays disabled while its check shows the findings.
  bool enabled = true;
  User().In("Ошибки").Then([&](QDialog *w) {
    enabled = r.BitBtnCheck->isEnabled();
    w->done(mrCancel);
  });
  r.BitBtnCheck->click();
  EXPECT_FALSE(enabled);
  EXPECT_TRUE(r.BitBtnCheck->isEnabled());
  EXPECT_EQ(User().Pending(), 0u);
}

// A report in which every check holds: "Пров&ерить" lists them all under "Результаты проверки"
// with "ИСТИНА" and the one button "Закрыть"; the silent check of saving and of the file shows
// nothing and lets the caller go on.
TEST_F(FssCalc14aWindow, CheckWithoutErrorsListsEveryCheckOrNothing) {
  fss::TFssReport &r = *Form;
  TLxBase empty;
  r.LoadFields(empty);
  for (const auto &[key, value] : std::vector<std::pair<const char *, const char *>>{
           {"StrNum", "1234567890"}, {"Kod_Podch", "12345"}, {"ГОД", "2014"}, {"Шифр1", "032"}})
    r.TitleSet(key, value);
  std::string memo, close;
  bool okShown = true;
  User().In("Результаты проверки").Then([&](QDialog *w) {
    memo = QtToCp(w->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain"))->toPlainText());
    okShown = w->findChild<QPushButton *>(QStringLiteral("BitBtnOK"))->isVisible();
    close = QtToCp(w->findChild<QPushButton *>(QStringLiteral("BitBtnCancel"))->text());
    w->done(mrCancel);
  });
  r.BitBtnCheck->click();
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(close, "Закрыть");
  EXPECT_FALSE(okShown);
  EXPECT_EQ(memo.find("ОШИБКА"), std::string::npos);
  // 198 checks with the boxes of tables 4 to 4.5 clear, 24 of them ranges of two value lines.
  size_t values = 0;
  for (size_t at = memo.find("ИСТИНА"); at != std::string::npos; at = memo.find("ИСТИНА", at + 1))
    ++values;
  EXPECT_EQ(values, 222u);
  // The title page's first check and the last of tables 3 and 10 (no harmful work) are there.
  const std::string bar(1, '\xA6'), cells = bar + "       " + bar;
  for (const std::string &line :
       {"\n  " + cells + "                  1234567890" + bar + "= " + bar +
            "ЗАПОЛНЕН (10 цифр)            " + bar + "ИСТИНА",
        "\n28" + cells + "Таблица 3 строка 8 графа 3  " + bar + "<=" + bar,
        "\n4 " + cells + "Таб.10 стр.2 гр.7           " + bar + "= " + bar})
    EXPECT_NE(memo.find(line), std::string::npos) << line;
  EXPECT_TRUE(ReportEdition().Check(r, false));
  EXPECT_EQ(User().Pending(), 0u);
}

// The subordination code's value row shows the field as typed, a blank the card left after it
// included; its digits alone are counted.
TEST_F(FssCalc14aWindow, CheckShowsTheSubordinationCodeAsTyped) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ГОД", "2014");
  r.TitleSet("Kod_Podch", "1234 ");
  const std::string errors = CheckButtonErrors();
  const std::string bar(1, '\xA6');
  EXPECT_NE(errors.find(" 1234 " + bar + "= " + bar + "НЕ 5 ЦИФР"), std::string::npos) << errors;
}

// "Пров&ерить" numbers its ratios as the 2014 form prints them: the title page's flush left,
// tables 1 to 3 and table 7 right-aligned, every other table from 3.1 on flush left (table 4.4's
// year ratio too).
TEST_F(FssCalc14aWindow, CheckNumbersTheRatiosAsTheForm) {
  fss::TFssReport &r = *Form;
  TLxBase empty;
  r.LoadFields(empty);
  r.TitleSet("ГОД", "2014");
  r.TitleSet("ЖЕН", "5");
  static_cast<QCheckBox *>(r.Control("CheckBoxR1T44ok"))->setChecked(true);
  for (const auto &[key, value] :
       std::vector<std::pair<const char *, const char *>>{{"T1s1c3", "1.00"},
                                                          {"T3s5c3", "1.00"},
                                                          {"T3s5c4", "1.00"},
                                                          {"T44s1c4", "1.00"},
                                                          {"T7s1c3", "1.00"},
                                                          {"T8s10c4", "1.00"}})
    r.CellPut(key, value);
  const std::string errors = CheckButtonErrors();
  const std::string bar(1, '\xA6'), no = bar + "       " + bar;
  for (const std::string &line : {"1 " + no + "Показатель поля \"из них:    " + bar + "<=" + bar,
                                  " 1" + no + "Таблица 1 строка 1 графа 3  " + bar + "= " + bar,
                                  "3 " + no + "Ф-4 раздел 1 табл. 3.1      " + bar + "= " + bar,
                                  "5 " + no + "Таблица 4.4 строка 1 графа 4" + bar + "= " + bar,
                                  " 1" + no + "Таблица 7 строка 1 графа 3  " + bar + "= " + bar,
                                  "7 " + no + "Ф-4 раздел 2 табл. 8 строки " + bar + "= " + bar})
    EXPECT_NE(errors.find("\n" + line), std::string::npos) << line;
}

// The host row: the version, the two lines after enabling the log.
TEST(FssCalc14aHost, Version) {
  std::string version(9, '\0');
  TestHost().VersionYYYYMMDD(version.data());
  EXPECT_EQ(std::string(version.c_str()), "20150403");
  EXPECT_EQ(TestHost().Edition().Rules.VersionLine, kit::TVersionLine::TwoLines);
  EXPECT_EQ(TestHost().Edition().Rules.LogClosing, ':');
  EXPECT_EQ(TestHost().Edition().LogPrefix, "FssCalc14a: ");
}

class FssCalc14aImport : public fss::TFssImportFixture {
protected:
  FssCalc14aImport()
      : TFssImportFixture(TestHost(), ReportEdition(),
                          {"4-ФСС", "", "2014", "06 / ", "0", "20140715", "1"}, "2014", "06") {}
  // The persons of the half-year: one above the limit from May, a disabled person with a
  // personnel card and the fund's sick pay, a disabled person without a card.
  bool PersonsMake() {
    return DedUzavMake(Funds + "DedUzav.LXB",
                       {{"1",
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
                         {{"ИТ", MonthValues({{1, "5000"}, {4, "10000"}})}},
                         {{"ФССк", "9.1.01.1", "ФСС", MonthValues({{4, "2000"}})},
                          {"ФССк", "2.1", "ФСС", MonthValues({{1, "1000"}})}},
                         {}},
                        {"9", "03", {{"ИТ", MonthValues({{6, "1000"}})}}, {}, {}}}) &&
           PersonnelMainMake(Staff + "Main.LXB", {{{"К", "2"},
                                                   {"ФФ", "Петров"},
                                                   {"ФИ", "Петр"},
                                                   {"ФО", "Петрович"},
                                                   {"иДН", "20130101"},
                                                   {"иДК", "20140531"},
                                                   {"иДН", "20140101"},
                                                   {"иДК", "20141231"}}});
  }
  // The fund's benefits 3, 26, 42, 50, 60, 61 and 99 (1000 is none) and five months of totals;
  // February's file is missing.
  bool PayrollMake() {
    std::vector<std::pair<std::string, std::string>> kinds = {{"1000", "1.1"}};
    for (const char *k : {"3", "26", "42", "50", "60", "61", "99"})
      kinds.push_back({k, " 9.1.01.1 "});
    const std::map<int, std::vector<TPayTotal>> months = {
        {1, {{"3", "10", "5", "1000"}, {"60", "11", "", "500"}, {"1000", "10", "", "99999"}}},
        {3,
         {{"60", "11", "", "500"},
          {"26", "12", "3", "600"},
          {"99", "10", "", "1"},
          {"61", "13", "", "300"}}},
        {4, {{"42", "14", "140", "50000"}, {" 60", " 12", "", "500"}, {"50", "15", "", "100"}}},
        {5, {{"61", "13", "", "300"}}},
        {6, {}}};
    bool made = AccrualKindsMake(Payroll + "NaUd.LXB", kinds);
    for (const auto &[m, totals] : months)
      made = made && PayTotalsMake(PayTotalsFile(Tmp / "Mirvan/Data", "2014", m), totals);
    return made;
  }
  // Row 5 counts code 50 twice, rows 8 and 9 take 60 and 61; the list of row 10 holds a blank.
  void ListsSet() {
    for (const auto &[key, value] : std::vector<std::pair<const char *, const char *>>{
             {"T2NS5", "50,50"}, {"T2NS8", "60"}, {"T2NS9", "61"}, {"T2NS10", "3, 26"}})
      Form->CellPut(key, value);
  }
};

// The half-year of 2014: tables 1 and 3 by the persons (the base above 624000 from May, the
// contributions by the scale of each tariff, the fund's sick pay in row 15, the disabled in row
// 5 and in list 3.1 with the disability group holding the period's end), table 2 by the
// accrual code lists (cases and days in rows 1 and 3 with their part-timers' rows, payments
// counted, a code written twice counted twice, recipients of rows 8 and 9 once each, row 7
// their sum, the emptied cells left empty where nothing came); every month of totals has its box,
// read or missing, the benefit no row lists a box a record.
TEST_F(FssCalc14aImport, HalfYearFromThreeProducts) {
  fss::TFssReport &r = *Form;
  ASSERT_TRUE(PersonsMake());
  ASSERT_TRUE(PayrollMake());
  ListsSet();
  for (const auto &[key, value] : std::vector<std::pair<const char *, const char *>>{
           {"T2s10c3", "5"}, {"T2s1c5", "3.00"}, {"T2s12c4", "7.00"}, {"T3s4c3", "4.00"}})
    r.CellPut(key, value);
  r.RowList("R1T31")->Store.Add({"СТАРЫЙ"});
  r.Modified = false;
  const std::vector<std::string> boxes = Import();
  // A box after every month of totals, read or missing; month 3's unlisted benefit before its.
  EXPECT_EQ(boxes, (std::vector<std::string>{": /PayTotals01.lxb", ": /PayTotals02.lxb",
                                             "Ошибка !!! :  Не указана строка куда записывать-99",
                                             ": /PayTotals03.lxb", ": /PayTotals04.lxb",
                                             ": /PayTotals05.lxb", ": /PayTotals06.lxb",
                                             "Сообщение: \rИмпорт данных завершен.\r"}));
  const std::vector<std::pair<const char *, const char *>> cells = {
      {"T1m1", "Апрель"},       {"T7m2", "Май"},         {"T1m3", "Июнь"},
      {"T3s1c3", "816000.00"},  {"T3s1c4", "310000.00"}, {"T3s1c5", "100000.00"},
      {"T3s1c6", "101000.00"},  {"T3s2c3", "3000.00"},   {"T3s2c4", "2000.00"},
      {"T3s2c5", "0.00"},       {"T3s3c3", "176000.00"}, {"T3s3c4", "0.00"},
      {"T3s3c5", "76000.00"},   {"T3s3c6", "100000.00"}, {"T3s5c3", "13000.00"},
      {"T3s5c4", "8000.00"},    {"T3s5c5", "0.00"},      {"T3s5c6", "1000.00"},
      {"T3s4c3", ""},           {"T1s15c1d1", "0.00"},   {"T1s15c1Sym1", "2000.00"},
      {"T1s15c3", "2000.00"},   {"T1s2c1d1", "8796.00"}, {"T1s2c1Sym1", "8892.00"},
      {"T1s2c1Sym2", "696.00"}, {"T1s2c1Sym3", "24.00"}, {"T1s2c3", "18408.00"},
      {"T2s1c1", "2"},          {"T2s1c3", "8.00"},      {"T2s1c4", "1600.00"},
      {"T2s1c5", ""},           {"T2s2c1", ""},          {"T2s2c4", ""},
      {"T2s3c1", "1"},          {"T2s3c3", "140.00"},    {"T2s3c4", "50000.00"},
      {"T2s5c3", "2"},          {"T2s5c4", "200.00"},    {"T2s5c5", ""},
      {"T2s6c5", ""},           {"T2s7c1", "3"},         {"T2s7c3", "5.00"},
      {"T2s7c4", "2100.00"},    {"T2s8c1", "2"},         {"T2s8c3", "3"},
      {"T2s8c4", "1500.00"},    {"T2s9c1", "1"},         {"T2s9c3", "2"},
      {"T2s9c4", "600.00"},     {"T2s10c3", ""},         {"T2s12c4", "7.00"}};
  for (const auto &[key, value] : cells)
    EXPECT_EQ(r.Cell(key), value) << key;
  std::vector<std::vector<std::string>> rows = r.RowList("R1T31")->Rows();
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{
                      {"", "", "", "", "", "1000.00", "0.00", "0.00", "0.00", "1000.00"},
                      {"Петров", "Петр", "Петрович", "20140101", "20141231", "12000.00", "4000.00",
                       "8000.00", "0.00", "0.00"}}));
  EXPECT_FALSE(r.Modified);
  EXPECT_FALSE(EnabledWhileRunning);
  EXPECT_TRUE(r.BitBtnImport->isEnabled());
  // Run twice, the window is the same.
  const std::map<std::string, std::string> once = r.ValuesByKey();
  Import();
  EXPECT_EQ(r.ValuesByKey(), once);
  EXPECT_EQ(r.RowList("R1T31")->Store.Count(), 2);
}

// The import's log as the form writes it: each disabled person's line, then the text of the last
// person with a code; no lines of its own around them.
TEST_F(FssCalc14aImport, LoggedAsTheFormLogsIt) {
  ASSERT_TRUE(PersonsMake());
  ASSERT_TRUE(PayrollMake());
  const std::vector<std::string> lines = ImportLogged("FssCalc14a");
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "....................", "Версия=\"20150403\"",
                " Импорт.Раздел41 \"Петров Петр Петрович\" 20140101-20141231 perG=v1Vl+v2Vl+v3Vl",
                " Импорт.Раздел41 \"  \" - perG=v1Vl+v2Vl+v3Vl",
                " Кода (9) нет в БД программы \"ОРДЕЛ\"!", "::::::::::::::::::::"}));
}

// The first quarter has no month before it: the start of the period is 0 and a list row's
// previous column 0.00; a disability group ending before the period's end gives no dates.
TEST_F(FssCalc14aImport, FirstQuarterAndAGroupEndedBefore) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ПЕР", "03");
  ASSERT_TRUE(
      DedUzavMake(Funds + "DedUzav.LXB",
                  {{"2", "03", {{"ИТ", MonthValues({{1, "1000"}, {3, "2000"}})}}, {}, {}}}));
  ASSERT_TRUE(PersonnelMainMake(
      Staff + "Main.LXB",
      {{{"К", "2"}, {"ФФ", "Петров"}, {"иДН", "20140101"}, {"иДК", "20140330"}}}));
  ASSERT_TRUE(PayrollMake());
  Import();
  for (const auto &[key, value] :
       std::vector<std::pair<const char *, const char *>>{{"T1m1", "Январь"},
                                                          {"T1s2c1d1", "0.00"},
                                                          {"T1s2c1Sym1", "24.00"},
                                                          {"T1s2c3", "72.00"},
                                                          {"T3s5c3", "3000.00"},
                                                          {"T2s1c1", "2"}})
    EXPECT_EQ(r.Cell(key), value) << key;
  EXPECT_EQ(r.RowList("R1T31")->Rows(),
            (std::vector<std::vector<std::string>>{
                {"Петров", "", "", "", "", "3000.00", "0.00", "1000.00", "0.00", "2000.00"}}));
}

// The disability dates go by the year field as it reads (its period's last day "20150631"), the
// first group holding that day giving them, while the sources stay under the document's year.
TEST_F(FssCalc14aImport, DisabilityDatesByTheYearFieldSourcesByTheDocumentsYear) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ГОД", "2015");
  ASSERT_TRUE(DedUzavMake(Funds + "DedUzav.LXB",
                          {{"2", "03", {{"ИТ", MonthValues({{4, "1000"}})}}, {}, {}}}));
  ASSERT_TRUE(PersonnelMainMake(Staff + "Main.LXB", {{{"К", "2"},
                                                      {"ФФ", "Петров"},
                                                      {"иДН", "20140101"},
                                                      {"иДК", "20141231"},
                                                      {"иДН", "20150101"},
                                                      {"иДК", "20150631"},
                                                      {"иДН", "20140601"},
                                                      {"иДК", "20160101"}}}));
  ASSERT_TRUE(PayrollMake());
  Import();
  EXPECT_EQ(r.RowList("R1T31")->Rows(), (std::vector<std::vector<std::string>>{
                                            {"Петров", "", "", "20150101", "20150631", "1000.00",
                                             "0.00", "1000.00", "0.00", "0.00"}}));
}

// Without the funds product's persons or the personnel product's cards the import is refused
// with the box and the window stays; a file that is there but does not open (the personnel
// cards too) ends it with its name; a missing scale leaves the contributions 0, a missing
// accrual kinds file table 2 without entries, each of them named once before the month boxes.
TEST_F(FssCalc14aImport, EachSourceMissingOrUnopened) {
  fss::TFssReport &r = *Form;
  const std::string refused = "Внимание!: \rНет Баз Данных программ\r\"Сотрин\" и \"Страхвес\"!\r";
  const std::string end = "Сообщение: \rИмпорт данных завершен.\r";
  const auto unopened = [](const std::string &File) {
    return "Внимание!: \rНе удалось открыть файл:\r" + OsNativePath(File) + "\r";
  };
  const std::string unlisted = "Ошибка !!! :  Не указана строка куда записывать-99";
  // The month boxes of the half-year, month 3's unlisted benefit before its box, the end box.
  const auto months = [&](std::vector<std::string> Boxes, bool Unlisted) {
    for (int m = 1; m <= 6; ++m) {
      if (m == 3 && Unlisted)
        Boxes.push_back(unlisted);
      Boxes.push_back(": /PayTotals0" + std::to_string(m) + ".lxb");
    }
    Boxes.push_back(end);
    return Boxes;
  };
  const struct {
    std::string File;
    bool Damaged;
    std::vector<std::string> Boxes;
    const char *T3s1c3, *T1s2c3, *T2s1c1, *Surname;
  } cases[] = {
      {Funds + "DedUzav.LXB", false, {refused}, "1.00", "5.00", "4", "СТАРЫЙ"},
      {Funds + "DedUzav.LXB",
       true,
       {unopened(Funds + "DedUzav.LXB")},
       "1.00",
       "5.00",
       "4",
       "СТАРЫЙ"},
      {Payroll + "PayTotals03.LXB",
       true,
       {unopened(Payroll + "PayTotals03.LXB")},
       "1.00",
       "5.00",
       "4",
       "СТАРЫЙ"},
      {Staff + "Main.LXB", false, {refused}, "1.00", "5.00", "4", "СТАРЫЙ"},
      {Staff + "Main.LXB", true, {unopened(Staff + "Main.LXB")}, "1.00", "5.00", "4", "СТАРЫЙ"},
      {System + "FssTax.LXB", false, months({": " + OsNativePath(System + "FssTax.LXB")}, true),
       "816000.00", "0.00", "2", "Петров"},
      {Payroll + "NaUd.LXB", false, months({": " + OsNativePath(Payroll + "NaUd.LXB")}, false),
       "816000.00", "18408.00", "0", "Петров"},
  };
  ListsSet();
  for (const auto &c : cases) {
    ASSERT_TRUE(PersonsMake());
    ASSERT_TRUE(PayrollMake());
    ModuleCopy("System/FssTax.LXB", System + "FssTax.LXB");
    std::filesystem::remove(OsNativePath(c.File));
    if (c.Damaged)
      std::ofstream(OsNativePath(c.File)) << "not a record file";
    r.CellPut("T3s1c3", "1.00");
    r.CellPut("T1s2c3", "5.00");
    r.CellPut("T2s1c1", "4");
    r.RowList("R1T31")->Store.Clear();
    r.RowList("R1T31")->Store.Add({"СТАРЫЙ"});
    r.Modified = false;
    std::vector<std::string> boxes = Import();
    // A damaged file has the record engine's own box first.
    if (c.Damaged && !boxes.empty() && boxes.front().starts_with("LxBase"))
      boxes.erase(boxes.begin());
    EXPECT_EQ(boxes, c.Boxes) << c.File;
    EXPECT_EQ(r.Cell("T3s1c3"), c.T3s1c3) << c.File;
    EXPECT_EQ(r.Cell("T1s2c3"), c.T1s2c3) << c.File;
    EXPECT_EQ(r.Cell("T2s1c1"), c.T2s1c1) << c.File;
    std::vector<std::vector<std::string>> rows = r.RowList("R1T31")->Rows();
    std::sort(rows.begin(), rows.end());
    ASSERT_FALSE(rows.empty()) << c.File;
    EXPECT_EQ(rows.back()[0], c.Surname) << c.File;
    EXPECT_FALSE(r.Modified) << c.File;
    EXPECT_TRUE(r.BitBtnImport->isEnabled()) << c.File;
  }
}

class FssCalc14aChange : public FssCalc14aWindow {
protected:
  std::string File() const { return Job + "Main.LXB"; }
};

// A 2013 document may become a 2014 or a 2012 one, a 2014 one a 2013 one; each of the three
// keeps its card as it stands and says so; every other pair answers false.
TEST_F(FssCalc14aChange, KindsUnconverted) {
  std::string list;
  EXPECT_TRUE(TestHost().VeveChangePossible("FssCalc13a", "\r", list));
  EXPECT_EQ(list, "FssCalc14a\rFssCalc12a");
  EXPECT_TRUE(TestHost().VeveChangePossible("FssCalc14a", "\r", list));
  EXPECT_EQ(list, "FssCalc13a");
  list = "as was";
  for (const char *other : {"FssCalc15a", "FssCalc12a", "fsscalc14a"})
    EXPECT_FALSE(TestHost().VeveChangePossible(other, "\r", list)) << other;
  EXPECT_EQ(list, "as was");
  std::filesystem::remove(OsNativePath(File()));
  ASSERT_TRUE(FundsInitMake(File(), {{"T2s3c1", "3"}, {"НКР", "001"}}));
  const std::string before = FileBytes(File());
  for (auto [from, to] : {std::pair{"FssCalc13a", "FssCalc14a"},
                          {"FssCalc13a", "FssCalc12a"},
                          {"FssCalc14a", "FssCalc13a"}}) {
    std::string notice;
    User().In("Сообщение").Then([&notice](QDialog *b) {
      notice = BoxText(b);
      b->done(mrOK);
    });
    EXPECT_TRUE(TestHost().VeveChange(from, to)) << from << " " << to;
    EXPECT_EQ(notice, "\rДанные не были преобразованы,\rно \"Вид документа\" изменен.\r\r"
                      "Проверьте правильность заполнения документа!\r");
  }
  for (auto [from, to] : {std::pair{"FssCalc14a", "FssCalc12a"},
                          {"FssCalc14a", "FssCalc15a"},
                          {"FssCalc12a", "FssCalc13a"}})
    EXPECT_FALSE(TestHost().VeveChange(from, to)) << from << " " << to;
  EXPECT_EQ(FileBytes(File()), before);
  EXPECT_EQ(User().Pending(), 0u);
}

// A new 2014 report saved past its check's errors: the check leaves an untouched cell empty, so
// the card holds no item of it; table 6's tariff typed "2" leaves its field as typed.
TEST_F(FssCalc14aWindow, CheckLeavesCellsAsTypedAndTheTariffAsItsDecimals) {
  fss::FormOpensAndSavesEmpty(TestHost(), {"4-ФСС", "", "2014", "06 / ", "0", "20140715", "1"},
                              Job + "Main.LXB",
                              {.Cells = {"T1s1c3"},
                               .Shown = {""},
                               .Tariff = "T6s1c6",
                               .Absent = "T1s1c3",
                               .Boxes = {"Ошибки"}});
}

// The month lines of tables 1 and 7 on a new report: read-only boxes, empty until the import
// names the months, with no text of their own meanwhile; a name put in shows.
TEST_F(FssCalc14aWindow, MonthBoxesEmptyUntilNamed) {
  const QRegularExpression month(QStringLiteral("^EditR[12]T[17](s[0-9]+c1)?m([123])$"));
  int boxes = 0;
  for (QLineEdit *e : Form->findChildren<QLineEdit *>()) {
    const QRegularExpressionMatch m = month.match(e->objectName());
    if (!m.hasMatch())
      continue;
    ++boxes;
    EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
    EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    EXPECT_TRUE(e->placeholderText().isEmpty()) << e->objectName().toStdString();
  }
  // Rows 2, 3, 5, 6, 15 and 16 of table 1, rows 2, 11 and 12 of table 7.
  EXPECT_EQ(boxes, 27);
  Form->CellTextSet("T1m1", "Апрель");
  EXPECT_EQ(QtToCp(static_cast<QLineEdit *>(Form->Control("EditR1T1s15c1m1"))->text()), "Апрель");
  // The payment rows' month boxes stand beside the orders' date and number, and nothing names
  // those months or keeps them in the card.
  fss::FormLookShow(*Form);
  for (const auto &[order, month] : {std::pair{"EditR1T1s16c1pn1", "EditR1T1s16c1m1"},
                                     {"EditR2T7s12c1pn3", "EditR2T7s12c1m3"}}) {
    fss::FormTabOf(*Form, fss::FormControl(*Form, month));
    EXPECT_TRUE(fss::SameLineBefore(fss::FormControl(*Form, order), fss::FormControl(*Form, month)))
        << month;
  }
  EXPECT_TRUE(static_cast<QLineEdit *>(Form->Control("EditR1T1s16c1m1"))->text().isEmpty());
  static_cast<QLineEdit *>(Form->Control("EditR1T1s16c1m1"))->setText(QStringLiteral("x"));
  TLxBase card;
  Form->SaveFields(card);
  EXPECT_EQ(card.FieldGet("T1s16c1m1", "(absent)") + card.FieldGet("T1m1", ""), "(absent)Апрель");
}

// The 2014 signer from the card's sender: his names joined by single blanks, a missing one
// leaving none over.
TEST_F(FssCalc14aWindow, SignerFromTheSenderJoinedBySingleBlanks) {
  SenderJoinedBySingleBlanksExpect();
}

} // namespace
} // namespace fsscalc14a

namespace fsscalc14a {
namespace {

// A 2014 card written anew by "Сохранить" holds its items in the form's order: "INN" to "OGRN"
// and "Year" before the correction number, the signer after the headcounts, each list after its
// table (3.1 after table 3, 4.5 after table 4.4), "R2OKVED" before table 6, the marks last.
TEST_F(FssCalc14aChange, NewCardWrittenInTheFormsOrder) {
  fss::NewCardOrderExpect(TestHost(), {"4-ФСС", "", "2014", "06 / ", "0", "20140715", "1"}, File(),
                          {{"EditR1T1s1c3", "1.00"},
                           {"EditR1T3s1c3", "2.00"},
                           {"EditR1T4s1c3", "3.00"},
                           {"EditR1T5s1c3", "4.00"},
                           {"EditR2T6s1c3", "5.00"},
                           {"EditR2T7s1c3", "6.00"}},
                          {"CheckBoxR1T31ok"}, {"Ошибки"},
                          {"ULFL",    "StrNum", "INN",    "KPP",     "OGRN",   "Year",  "НКР",
                           "ПЕР",     "ГОД",    "OKVED",  "Шифр1",   "ЧСЛ",    "УЧН",   "УЛЧ",
                           "РИ",      "T1s1c3", "T3s1c3", "П3_1_Ф",  "T4s1c3", "П45_н", "T5s1c3",
                           "R2OKVED", "T6s1c3", "T7s1c3", "T10s1k3", "R1T31ok"});
}

// The plug-in of the installed tree as the register calls it: its 22 entry points under the
// older names (PathLogSet, ApplicationDefineIcon), its version, its parameter given back, the
// kinds it offers (the 2013 form's documents into the 2014 and 2012 kinds, its own into the
// 2013 kind, no other) and its log opened and closed under its own name.
class FssCalc14aModule : public TKitFixture {};

TEST_F(FssCalc14aModule, EntryPointsAsTheRegisterCallsThem) {
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("FssCalc14a"));
  std::vector<const char *> entries = EntriesNoTemplates();
  entries.push_back("PathShablSet");
  EXPECT_EQ(EntriesDiffer(entries, {"LogPathSet", "AppIconDefine"}), "");
  std::string version;
  Form.VersionYYYYMMDD(version);
  EXPECT_EQ(version, "20150403");
  Form.ParamSet("Вид=4-ФСС");
  std::string param;
  Form.ParamGet(param, 1024);
  EXPECT_EQ(param, "Вид=4-ФСС");
  const struct {
    const char *Kind, *List;
  } offers[] = {{"FssCalc13a", "FssCalc14a\rFssCalc12a"},
                {"FssCalc14a", "FssCalc13a"},
                {"FssCalc12a", nullptr},
                {"FssCalc15a", nullptr}};
  for (const auto &o : offers) {
    std::string list = "kept";
    EXPECT_EQ(Form.VeveChangePossible(o.Kind, "\r", list), o.List != nullptr) << o.Kind;
    EXPECT_EQ(list, o.List ? o.List : "kept") << o.Kind;
  }
  Form.LogDisable();
  EXPECT_EQ(TextsMissingInOrder(LogText(), {"FssCalc14a: (0) ....................",
                                            "FssCalc14a: (0) Версия=\"20150403\"",
                                            "FssCalc14a: (0) ::::::::::::::::::::"}),
            "");
}

} // namespace
} // namespace fsscalc14a

namespace fsscalc14a {
namespace {

// Table 2's accrual codes open as the form gives them, whatever a card holds, and are not saved.
TEST_F(FssCalc14aWindow, AccrualCodesStartAnewAtEachOpening) {
  fss::AccrualCodesStartAnewExpect(*Form);
}

} // namespace
} // namespace fsscalc14a

namespace fsscalc14a {
namespace {

// Execute binds the address directory before the organisations catalogue and lets it go after.
class FssCalc14aModules : public TKitFixture {};
TEST_F(FssCalc14aModules, AddressDirectoryBoundFirstAndLetGoLast) {
  HostGlobalsSet(TestHost().Globals(), Job);
  kittest::OutsideBoundFirstExpect(
      TestHost(), User(), {"4-ФСС", "", "2014", "06 / ", "0", "20140715", "1"},
      "FssCalc14a: ", [this] { return LogText(); }, {"AddrDir08a.dll"});
}

// A document whose record cannot be opened is logged around its failure, as a run left unsaved.
TEST_F(FssCalc14aModules, UnopenedDocumentLoggedAroundItsFailure) {
  HostGlobalsSet(TestHost().Globals(), Job);
  kittest::UnopenedDocumentLoggedExpect(TestHost(), User(),
                                        {"4-ФСС", "", "2014", "06 / ", "0", "20140715", "1"},
                                        "FssCalc14a: ", Job, [this] { return LogText(); });
}

} // namespace
} // namespace fsscalc14a
