// The 2013 edition of Form-4: the 2014 form's window without table 3's row 8 and table 4.5 but
// with OKATO, its numbers read and written by the older rules, the check's gate and the ratios
// where the 2013 form differs, the import under "AccrualsDed.LXB", the next-period button that
// is switched off, its host row and the kind changes it serves.
#include "forms/common/Host.h"
#include "forms/common/HostEdition.h"
#include "forms/common/PayrollReaders.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/ModulesOrder.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fss/FssCalc13a/Edition.h"
#include "forms/fss/FssCalc13a/Tables.h"
#include "forms/fss/FssCalc13a/tests/FssCalc13aFixture.h"
#include "forms/fss/common/tests/FssFormLook.h"
#include "forms/fss/common/tests/FssImportFixture.h"
#include "forms/fss/common/tests/FssWindowFixture.h"
#include "framework/modules/LxExport.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <regex>

namespace fsscalc13a {
namespace {

class FssCalc13aWindow : public fss::TFssWindowFixture {
protected:
  FssCalc13aWindow()
      : TFssWindowFixture(TestHost(), ReportEdition(),
                          {"4-ФСС", "", "2013", "09 / ", "0", "20131015", "1"}) {}
};

// Each row list of the window writes "Ожидайте..." over itself while its columns are built.
TEST_F(FssCalc13aWindow, RowListsWaitWhileTheirColumnsAreBuilt) { fss::FormListsWaitExpect(*Form); }

// The 2013 form's presence boxes each stand alone on their panel PanelR<s>T<t>ok across the top
// of their tab, and show the table or list below only while ticked.
TEST_F(FssCalc13aWindow, PresenceBoxesOnTheirOwnPanels) {
  fss::FormPresencePanelsExpect(*Form, {"R1T2", "R1T31", "R1T4", "R1T41", "R1T42", "R1T43", "R1T44",
                                        "R1T5", "R2T8", "R2T9", "R2T10"});
}

// The 2013 form opens with the focus on its tabs.
// The 2013 form asks before closing only after a change of the organisation, not of a value typed.
TEST_F(FssCalc13aWindow, CloseAsksOnlyAfterTheOrganisation) {
  CloseAsksOnlyAfterTheOrganisationExpect();
}

TEST_F(FssCalc13aWindow, OpensWithTheFocusOnItsTabs) { EXPECT_EQ(OpenedFocus(), "PageControl1"); }

// Импорт pressed by its key from a field ends with the focus on its button, also when the
// sources are missing.
TEST_F(FssCalc13aWindow, ImportEndsOnItsButton) {
  EXPECT_EQ(FocusAfterImportFrom("EditKolRab"), "BitBtnImport");
}

// The 2013 form's table 5 as its labels word it: "В том числе" over the five kinds, the heads
// with their breaks.
TEST_F(FssCalc13aWindow, Table5HeadedAsTheFormsLabels) {
  fss::FormTable5HeadsAsLabelledExpect(*Form);
}

TEST_F(FssCalc13aWindow, Table6HeadedAsTheFormsGroups) { fss::FormTable6HeadsGroupedExpect(*Form); }

// Every count of cases, maternity's too, and of recipients by its caption; table 4.2's
// register entry by its name, its date and number each by its own caption.
TEST_F(FssCalc13aWindow, CountsAndRegisterEntryCaptionedCellByCell) {
  fss::FormTable2CountsCaptionedExpect(*Form, {1, 2, 3, 4});
  fss::FormRegister42CaptionedExpect(*Form);
}

// The KPP's verdict by the 2013 form's rule: a code beginning with "00" passes, a small letter
// fails.
TEST_F(FssCalc13aWindow, KppCheckedByTheFormsRule) {
  EXPECT_EQ(KppVerdict("007701001"), "Ошибок нет");
  EXPECT_EQ(KppVerdict("7701a1001"), "Неверный символ \"a\" в позиции: 5");
  EXPECT_EQ(KppVerdict("7701A1001"), "Ошибок нет");
}

// The window opens on the document's period number and year as the register gives them
// ("06 / 2", "2013"), the card's requisites as it holds them: nothing tidies the title
// (the correction number, the headcount left empty) before the check.
TEST_F(FssCalc13aWindow, OpensOnTheDocumentsPeriodAsGiven) {
  EXPECT_EQ(OpenedTexts({"4-ФСС", "", "2013", "06 / 2", "0", "20130715", "1"},
                        {"EditPromRas", "EditYear", "EditNomKorr", "EditKolRab"}),
            (std::vector<std::string>{"2", "2013", "000", ""}));
  EXPECT_EQ(User().Pending(), 0u);
}

// The 2013 title page: the address line led by "Адрес по КЛАДР" in its caption's place, the
// clear button after the line; the representative's document label "Label119", shown with its
// field for the representative only (neither for the insurer nor the successor).
TEST_F(FssCalc13aWindow, AddressLineAndSignerDocLabelAsTheForm) {
  fss::FormAddressAndSignerDocExpect(*Form, "Label119", {false, true, false});
}

// The 2013 form's tables 1 and 7 stand as two blocks side by side (rows 1 to 11 and 12 to 20;
// 1 to 9 and 10 to 16), table 2's accrual codes in Panel1 under the table, and the legal-form
// pair on a line of its own with no caption before it.
TEST_F(FssCalc13aWindow, TwoBlockTablesCodesPanelAndPayerPairAsTheForm) {
  fss::FormBlocksCodesAndPayerExpect(*Form, "Panel1", "", false, false);
}

// The title page of the 2013 form: the name only from the card, the hints of the registration
// number, the organisation and the address's clear button; the numbers take digits only, the KPP
// its own characters, the telephone anything.
TEST_F(FssCalc13aWindow, TitleFieldsAsTheFormHasThem) {
  fss::TFssReport &r = *Form;
  EXPECT_EQ(r.PageControl1->widget(0)->objectName(), QStringLiteral("TabSheetMain"));
  EXPECT_NE(r.findChild<QPushButton *>(QStringLiteral("ButtonARus")), nullptr);
  fss::FormFieldsLookExpect(r,
                            {{"EditName", true, false, ""},
                             {"EditFirm", true, false, "Наименование организации"},
                             {"EditARus", true, false, ""},
                             {"EditStrNum", false, false, "Регистрационный номер страхователя"},
                             {"EditStrNumObos", false, false, "Регистрационный номер страхователя"},
                             {"BitBtnARusClear", false, false, "Стереть адрес по КЛАДР"}});
  // The row buttons' totals light green, table 6's line 1 white though its button fills it.
  fss::FormColoursExpect(r, {"ComboBoxPeriod", "ComboBoxUpoln", "ComboBoxLikvid"},
                         {{"EditR1T1s8c3", "#c0dcc0"},
                          {"EditR1T1s2c1d2", "#c0dcc0"},
                          {"EditR1T1s10c3", "#c0dcc0"},
                          {"EditR2T7s15c3", "#c0dcc0"},
                          {"EditR1T5s7c4", "#d4d0c8"},
                          {"EditR1T3s1B", "#d4d0c8"},
                          // Row 4's previous period, which its button "4" fills too.
                          {"EditR1T3s4B", "#d4d0c8"},
                          {"EditR2T6s1Bc3", "#d4d0c8"},
                          {"EditR2T6s2c3", "#c0dcc0"},
                          {"EditR2T6s1c3", ""},
                          {"EditR2T6s1c5", ""},
                          {"EditNS3", "#d4d0c8"},
                          {"EditR1T1s1c3", ""}});
  // The title page's headings word for word, the form's misprints kept.
  EXPECT_EQ(fss::FormLabel(r, "LabelTop0"), "РАСЧЕТ");
  EXPECT_EQ(
      fss::FormLabel(r, "LabelTop1"),
      "по начисленным и уплаченным страховым взносам на обязательное социальное страхование на "
      "случай временной нетркдоспособности и в связи с материнством  и по обязательному "
      "социальному страхованию от несчатсных случаев на производстве и профессиональных "
      "заболеваний, а также по расходам на выплату страхового обеспечения");
  fss::FormTypingExpect(r, {{"EditStrNum", "01-23 45", "012345"},
                            {"EditStrNumObos", "0 1", "01"},
                            {"EditKod_Podch", "1/2", "12"},
                            {"EditINN", "77a0-1 2", "77012"},
                            {"EditOGRN", "10x2", "102"},
                            {"EditOKATO", "45 2a", "452"},
                            {"EditYear", "2O13", "213"},
                            {"EditNomKorr", "0-1", "01"},
                            {"EditPromRas", "1.", "1"},
                            {"EditStr", "3a", "3"},
                            {"EditKopDoc", "-4", "4"},
                            {"EditKolRab", "1,5", "15"},
                            {"EditWomen", "7x", "7"},
                            {"EditInval", "-2", "2"},
                            {"EditRabVred", "3 ", "3"},
                            {"EditKPP", "7707AB001X", "7707AB001"},
                            {"EditKPP", "77A7", "777"},
                            {"EditKPP", "7707ab0012", "7707ab001"},
                            {"EditOKVED", "52,11", "52.11"},
                            {"EditR2OKVED", "52,1", "52.1"},
                            {"EditTelIsp", "495,1 a", "495,1 a"}});
}

// Every open cell of the tables takes the characters of its class on this form: counts digits
// only, amounts and percentages two decimals, the two tariffs one decimal and any, the dates as
// "DD.MM.YYYY", the payment orders' numbers and the register's number anything.
TEST_F(FssCalc13aWindow, EveryCellTakesTheCharactersOfItsClass) {
  fss::TFssReport &r = *Form;
  enum TClass { Amount, Count, Tariff1, Tariff, Date, Text };
  const auto classOf = [](const std::string &Name) {
    const std::regex cell(R"(EditR[12]T(\d+)s(\d+)(B?)([ck])(\d+)(.*))");
    std::smatch m;
    if (!std::regex_match(Name, m, cell))
      return Amount;
    const int t = std::stoi(m[1]), row = std::stoi(m[2]), col = std::stoi(m[5]);
    const std::string rest = m[6];
    if (rest.starts_with("pd") || (t == 42 && row == 5 && col == 3) || (t == 6 && col == 8))
      return Date;
    if (rest.starts_with("pn") || rest.starts_with("m") || (t == 42 && row == 5 && col == 4))
      return Text;
    if (!m[3].str().empty() || !rest.empty())
      return Amount;
    if (t == 6 && col == 6)
      return Tariff1;
    if (t == 6 && col == 10)
      return Tariff;
    const bool count = (t == 2 && (col == 1 || col == 3)) || (t == 4 && row <= 2) ||
                       (t == 41 && row <= 2) || (t == 42 && row == 1) || (t == 5 && col % 3 != 2) ||
                       (t == 6 && (col == 7 || col == 9)) || (t == 8 && col == 3) || t == 9 ||
                       t == 10;
    return count ? Count : Amount;
  };
  const char *shown[] = {"-1.23", "1234", "-1.2", "-1.234", "12", "-1,234a"};
  int seen[6] = {};
  for (QLineEdit *e : r.findChildren<QLineEdit *>()) {
    const std::string name = QtToCp(e->objectName());
    if (!(name.starts_with("EditR1T") || name.starts_with("EditR2T")) || e->isReadOnly() ||
        !e->isEnabled())
      continue;
    const TClass c = classOf(name);
    ++seen[c];
    e->clear();
    e->setCursorPosition(0);
    QTest::keyClicks(e, QStringLiteral("-1,234a"));
    EXPECT_EQ(QtToCp(e->text()), shown[c]) << name;
  }
  // Each class has its cells on this form.
  for (int c = Amount; c <= Text; ++c)
    EXPECT_GT(seen[c], 0) << c;
  // Table 2's total of days is a read-only shaded cell of the 2013 form, which the focus still
  // reaches: only the card fills it, and it stays as the card has it.
  auto *days = static_cast<QLineEdit *>(r.Control("EditR1T2s12c3"));
  EXPECT_TRUE(days->isReadOnly());
  EXPECT_TRUE(days->isEnabled());
  // In the grey of the table's other fixed cells and of the previous periods.
  fss::FormColoursExpect(
      r, {},
      {{"EditR1T2s12c3", "#d4d0c8"}, {"EditR2T8s9c3", "#d4d0c8"}, {"EditR1T1s1B", "#d4d0c8"}});
  // The form's "X" of table 2's federal column in rows 5 and 6 is closed too.
  for (const char *x : {"EditR1T2s5c5", "EditR1T2s6c5"})
    EXPECT_FALSE(r.Control(x)->isEnabled()) << x;
  TLxBase card;
  card.FieldSet("T2s12c3", "X");
  r.LoadFields(card);
  EXPECT_EQ(r.Cell("T2s12c3"), "X");
  TLxBase saved;
  r.SaveFields(saved);
  EXPECT_EQ(saved.FieldGet("T2s12c3", ""), "X");
}

// The tables read as the form: table 3 named to its row 7 beside its cells and buttons, no row 8;
// the window fits the screen.
TEST_F(FssCalc13aWindow, TablesReadAsTheFormAndFitTheScreen) {
  fss::TFssReport &r = *Form;
  fss::FormLookShow(r, "13a");
  EXPECT_EQ(fss::FormLabel(r, "LabelR1T3s4c1"),
            "Итого база для начисления страховых взносов (стр.1-стр.2-стр.3)");
  EXPECT_EQ(fss::FormLabel(r, "LabelR1T3s7c1").substr(0, 40),
            "сумма выплат и иных вознаграждений члена");
  EXPECT_EQ(fss::FormControl(r, "LabelR1T3s8c1"), nullptr);
  // Table 4.2's page noted with the 2013 form's footnote, not the 2014 one.
  EXPECT_TRUE(fss::FormPageHasLabel(
      r, "TabSheetR1T42",
      "<*> В соответствии с пунктом 9 Положения о государственной аккредитации организаций, "
      "осуществляющих деятельность в области информационных технологий, утвержденного "
      "постановлением Правительства Российской Федерации от 6 ноября 2007 г.№ 758 «О "
      "государственной аккредитации организаций, осуществляющих деятельность в области "
      "информационных технологий» (Собрание законодательства Российской Федерации, 2007, № 46, "
      "ст.5597; 2009, № 12, ст. 1429; 2001, №3, ст.542)."));
  QWidget *cell = fss::FormControl(r, "EditR1T3s7c3");
  ASSERT_NE(cell, nullptr);
  fss::FormTabOf(r, cell);
  EXPECT_TRUE(fss::SameLineBefore(fss::FormControl(r, "LabelR1T3s7c1"),
                                  fss::FormControl(r, "LabelR1T3s7c2")));
  EXPECT_TRUE(fss::SameLineBefore(fss::FormControl(r, "LabelR1T3s7c2"), cell));
  // The title page's continued fields after their "/", its own captions.
  fss::FormTabOf(r, fss::FormControl(r, "EditStrNum"));
  EXPECT_TRUE(fss::SameLineBefore(fss::FormControl(r, "EditStrNum"),
                                  fss::FormControl(r, "EditStrNumObos")));
  EXPECT_EQ(fss::FormLabel(r, "LabelOGRN"), "ОГРН (ОГРННП)");
  EXPECT_EQ(fss::FormLabel(r, "LabelWomen"), "женщин");
  EXPECT_TRUE(fss::FormControl(r, "TabSheetR1T1")->isAncestorOf(fss::FormControl(r, "EditOKVED")));
  // Table 1's OKVED with its caption on their own panel.
  ASSERT_NE(fss::FormControl(r, "PanelR1T1OKVED"), nullptr);
  EXPECT_TRUE(
      fss::FormControl(r, "PanelR1T1OKVED")->isAncestorOf(fss::FormControl(r, "EditOKVED")));
  EXPECT_TRUE(
      fss::FormControl(r, "PanelR1T1OKVED")->isAncestorOf(fss::FormControl(r, "LabelOKVED")));
  // The sections' titles above tables 1 and 6, table 1's codes under "Код строк".
  EXPECT_EQ(fss::FormLabel(r, "LabelR1T1_Top0").substr(0, 40),
            "РАЗДЕЛ I. РАСЧЕТ ПО НАЧИСЛЕННЫМ, УПЛАЧЕН");
  EXPECT_EQ(fss::FormLabel(r, "LabelR1T1_Top2"), "Таблица 1");
  EXPECT_EQ(fss::FormLabel(r, "LabelR2T6_Top1"), "БАЗА ДЛЯ НАЧИСЛЕНИЯ СТРАХОВЫХ ВЗНОСОВ");
  // Tables 4.1, 4.2 and 4.4: the sub-heading "_Top2", the number "_Top3".
  EXPECT_EQ(fss::FormLabel(r, "LabelR1T41_Top2").substr(0, 30), "Для организаций, уставной капи");
  EXPECT_EQ(fss::FormLabel(r, "LabelR1T41_Top3"), "Таблица 4.1");
  EXPECT_EQ(fss::FormLabel(r, "LabelR1T42_Top3"), "Таблица 4.2");
  EXPECT_EQ(fss::FormLabel(r, "LabelR1T44_Top3"), "Таблица 4.4");
  EXPECT_TRUE(fss::FormPageHasLabel(r, "TabSheetR1T1", "Код строк"));
  // Table 3.1's buttons with their glyphs.
  for (const char *name : {"PanelR1T31LxMasterBitBtnAdd", "PanelR1T31LxMasterBitBtnEdit",
                           "PanelR1T31LxMasterBitBtnDel"}) {
    const auto *b = qobject_cast<QPushButton *>(fss::FormControl(r, name));
    ASSERT_NE(b, nullptr) << name;
    EXPECT_FALSE(b->icon().isNull()) << name;
  }
  // The line codes of tables 4 to 4.4 under "Код строки".
  for (const char *page :
       {"TabSheetR1T4", "TabSheetR1T41", "TabSheetR1T42", "TabSheetR1T43", "TabSheetR1T44"}) {
    EXPECT_TRUE(fss::FormPageHasLabel(r, page, "Код строки")) << page;
    EXPECT_FALSE(fss::FormPageHasLabel(r, page, "Код строк")) << page;
  }
  // Table 1's lines 10 and 13 under a caption "в том числе" of their own, above each.
  for (const char *row : {"10", "13"}) {
    EXPECT_EQ(fss::FormLabel(r, std::string("LabelR1T1s") + row + "c1"),
              "за счет превышения расходов")
        << row;
  }
  {
    QWidget *page = fss::FormControl(r, "TabSheetR1T1");
    fss::FormTopOf(r, "LabelR1T1s10c1"); // shows the window
    fss::FormTabOf(r, fss::FormControl(r, "EditR1T1s10c3"));
    const auto at = [page](const QWidget *W) { return W->mapTo(page, QPoint(0, 0)); };
    // By block: the left one's first.
    std::vector<std::pair<int, int>> among;
    for (const QLabel *l : page->findChildren<QLabel *>())
      if (QtToCp(l->text()) == "в том числе")
        among.push_back({at(l).x(), at(l).y()});
    std::ranges::sort(among);
    ASSERT_EQ(among.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
      const std::string row = i == 0 ? "10" : "13", before = i == 0 ? "9" : "12";
      EXPECT_GT(among[i].second, at(fss::FormControl(r, "LabelR1T1s" + before + "c1")).y()) << row;
      EXPECT_LT(among[i].second, at(fss::FormControl(r, "LabelR1T1s" + row + "c1")).y()) << row;
    }
  }
  // Table 8's sums headed without their unit.
  EXPECT_TRUE(fss::FormPageHasLabel(r, "TabSheetR2T8", "Сумма"));
  EXPECT_FALSE(fss::FormPageHasLabel(r, "TabSheetR2T8", "Сумма (руб., коп.)"));
  // Both tables' payment orders under one caption.
  for (const char *page : {"TabSheetR1T1", "TabSheetR2T7"}) {
    EXPECT_TRUE(fss::FormPageHasLabel(r, page, "дата, N платеж. поруч.")) << page;
    EXPECT_FALSE(fss::FormPageHasLabel(r, page, "дата, № платеж. поруч")) << page;
  }
  // The women beside their field, the disabled and harmful-work counts under " из них :".
  EXPECT_EQ(fss::FormLabel(r, "LabelWomen"), "женщин");
  EXPECT_TRUE(fss::FormPageHasLabel(r, "TabSheetMain", " из них :"));
  // Table 6's heads with the form's word breaks.
  for (const char *head :
       {"Размер страхового тарифа в соответстии с классом профессио- нального риска (%)",
        "Скидка к страхо- вому тарифу", "дата установ- ления"})
    EXPECT_TRUE(fss::FormPageHasLabel(r, "TabSheetR2T6", head)) << head;
  // Table 5's heads with their word breaks too.
  for (const char *head :
       {"число получа- телей", "коли- чество дней, выплат, пособий", "коли- чество дней"})
    EXPECT_TRUE(fss::FormPageHasLabel(r, "TabSheetR1T5", head)) << head;
  // Table 6's payments' columns under their group's head, the three months under "В том числе:".
  for (const char *head : {"Выплаты и иные вознаграждения в пользу работников", "В том числе:"})
    EXPECT_TRUE(fss::FormPageHasLabel(r, "TabSheetR2T6", head)) << head;
  // Row 8's caption spells out its sum in its hint.
  EXPECT_EQ(QtToCp(fss::FormControl(r, "LabelR1T1s8c1")->toolTip()),
            "(стр.1 + стр.2 + стр.3 + стр.4 + стр.5 + стр.6 + стр.7)");
  // List 3.1's page headed by the table's number, as printed.
  EXPECT_TRUE(fss::FormPageHasLabel(r, "TabSheetR1T31", "Таблица 3.1"));
  // Table 2's accrual codes under the import panel's caption.
  EXPECT_TRUE(fss::FormPageHasLabel(
      r, "TabSheetR1T2", "Начисления, по которым импортируются данные из программы \"Мирван\""));
  EXPECT_LE(r.minimumSizeHint().width(), 1366);
  EXPECT_LE(r.minimumSizeHint().height(), 768);
}

// Table 10 of the 2013 form is the workplaces' attestation: its title, heads and lines as that
// form words them, not the later form's special assessment.
TEST_F(FssCalc13aWindow, Table10OfTheAttestation) {
  fss::TFssReport &r = *Form;
  for (const auto &[name, text] : std::vector<std::pair<const char *, const char *>>{
           {"LabelR2T10_Top0",
            "СВЕДЕНИЯ О РЕЗУЛЬТАТАХ АТТЕСТАЦИИ РАБОЧИХ МЕСТ ПО УСЛОВИЯМ ТРУДА И ПРОВЕДЕННЫХ "
            "ОБЯЗАТЕЛЬНЫХ ПРЕДВАРИТЕЛЬНЫХ И ПЕРИОДИЧЕСКИХ МЕДИЦИНСКИХ ОСМОТРОВ РАБОТНИКОВ НА "
            "НАЧАЛО ГОДА"},
           {"LabelR2T10_Top1", "Таблица 10"},
           {"LabelR2T10s_c3", "Общее количество рабочих мест страхователя, подлежащих аттестации"},
           {"LabelR2T10s_c456", "Количество рабочих мест, на которых проведена аттестация "
                                "рабочих мест по условиям труда на начало года"},
           {"LabelR2T10s_c56", "в том числе к вредным и опасным классам условий труда"},
           {"LabelR2T10s_c5", "3 класс"},
           {"LabelR2T10s_c6", "4 класс"},
           {"LabelR2T10s1c1", "Аттестация рабочих мест по условиям труда"},
           {"LabelR2T10s2c1", "Проведение обязательных предварительных и периодических "
                              "медицинских осмотров (обследований) работников"}})
    EXPECT_EQ(fss::FormLabel(r, name), text) << name;
}

// The window of 2013: the 2014 pages less table 4.5, eleven switches, table 3 to its row 7,
// the OKATO field stored under its key, the print button "Доку&мент" and "&Импорт".
TEST_F(FssCalc13aWindow, PagesSwitchesAndOkato) {
  fss::TFssReport &r = *Form;
  TLxBase empty;
  r.LoadFields(empty);
  std::vector<std::string> tabs;
  for (int i = 0; i < r.PageControl1->count(); ++i)
    tabs.push_back(QtToCp(r.PageControl1->tabText(i)));
  EXPECT_EQ(tabs, (std::vector<std::string>{"Ти&тульный", "Раздел 1 (Таб.&1)", "Таб.&2", "Таб.&3",
                                            "Таб.3.1", "Таб.&4", "Таб.4.1", "Таб.4.2", "Таб.4.3",
                                            "Таб.4.4", "Таб.&5", "Раздел 2.(Таб.&6)", "Таб.&7",
                                            "Таб.&8", "Таб.&9", "Таб.1&0"}));
  EXPECT_EQ(ReportEdition().Ticks.size(), 11u);
  EXPECT_EQ(r.Control("CheckBoxR1T45ok"), nullptr);
  EXPECT_EQ(r.RowList("R1T45"), nullptr);
  EXPECT_NE(fss::CellEdit(&r, "T3s7c6"), nullptr);
  EXPECT_EQ(fss::CellEdit(&r, "T3s8c3"), nullptr);
  EXPECT_EQ(r.findChild<QPushButton *>(QStringLiteral("ButtonR1T3s8c2")), nullptr);
  auto *print = r.findChild<QPushButton *>(QStringLiteral("BitBtnRtf"));
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(QtToCp(print->text()), "Доку&мент");
  EXPECT_EQ(QtToCp(print->toolTip()), "Формирование и просмотр документа");
  EXPECT_EQ(QtToCp(r.BitBtnImport->text()), "&Импорт");
  std::vector<std::string> hints;
  for (QPushButton *b :
       {r.BitBtnOK, r.BitBtnCancel, r.BitBtnImport, r.BitBtnXml, r.BitBtnCheck, r.BitBtnNext})
    hints.push_back(QtToCp(b->toolTip()));
  EXPECT_EQ(hints, (std::vector<std::string>{
                       "Завершить и сохранить все изменения", "Завершить с отменой всех изменений",
                       "Импорт данных из программы \"Страхвес\"", "Формирование XML-файла",
                       "Проверка отчетности", "Установить следующий период"}));
  EXPECT_EQ(static_cast<QComboBox *>(r.Control("ComboBoxPeriod"))->count(), 4);

  TextSet(r.Control("EditOKATO"), "45286560000");
  r.CellPut("T3s7c3", "10.00");
  r.RowList("R1T31")->Store.Add(
      {"ИВАНОВ", "ИВАН", "", "20130110", "", "100.00", "", "", "", "100.00"});
  TLxBase card;
  r.SaveFields(card);
  EXPECT_EQ(card.FieldGet("OKATO", ""), "45286560000");
  EXPECT_EQ(card.FieldGet("T3s7c3", ""), "10.00");
  EXPECT_EQ(card.FieldGet("П3_1_Ф", ""), "ИВАНОВ");
  auto again = Make();
  again->LoadFields(card);
  EXPECT_EQ(again->Title("OKATO"), "45286560000");
  EXPECT_EQ(again->RowList("R1T31")->Store.Count(), 1);
}

// The card as the 2013 window reads and writes it: a presence mark ticks on any text but
// blanks ("0" and " 1 " too); blank cells and clear marks leave the card; keys the form does
// not know stay; table 8's fixed cells show "X"; a signer item the box has not is saved as -1.
TEST_F(FssCalc13aWindow, CardAsTheFormReadsAndWritesIt) {
  fss::TFssReport &r = *Form;
  TLxBase card;
  for (const auto &[key, value] :
       std::vector<std::pair<const char *, const char *>>{{"StrNum", "7701234567"},
                                                          {"ГОД", "2013"},
                                                          {"R1T2ok", "0"},
                                                          {"R1T4ok", " 1 "},
                                                          {"R1T41ok", "  "},
                                                          {"R2T10ok", "1"},
                                                          {"УЧН", "7"},
                                                          {"T1s1c3", "100.00"},
                                                          {"Чужой", "остается"}})
    card.FieldSet(key, value);
  r.LoadFields(card);
  const struct {
    const char *Key;
    bool Ticked;
  } ticks[] = {{"R1T2ok", true},
               {"R1T4ok", true},
               {"R1T41ok", false},
               {"R1T42ok", false},
               {"R2T10ok", true}};
  for (const auto &t : ticks)
    EXPECT_EQ(r.Ticked(t.Key), t.Ticked) << t.Key;
  EXPECT_EQ(r.Title("StrNum"), "7701234567");
  for (const char *fixed : {"T8s9c3", "T8s10c3"})
    EXPECT_EQ(r.Cell(fixed), "X") << fixed;
  EXPECT_EQ(r.Title("УЧН"), "-1");
  fss::CellEdit(&r, "T1s1c3")->setText(QStringLiteral("   "));
  static_cast<QCheckBox *>(r.Control("CheckBoxR1T2ok"))->setChecked(false);
  r.SaveFields(card);
  EXPECT_EQ(card.FieldCount("T1s1c3"), 0);
  EXPECT_EQ(card.FieldCount("R1T2ok"), 0);
  EXPECT_EQ(card.FieldCount("R1T41ok"), 0);
  EXPECT_EQ(card.FieldGet("R1T4ok", ""), "1");
  EXPECT_EQ(card.FieldGet("УЧН", ""), "-1");
  EXPECT_EQ(card.FieldGet("Year", ""), "2013");
  EXPECT_EQ(card.FieldGet("Чужой", ""), "остается");
}

// The 2013 window reads the legal form and the signer's place as their stored texts stand,
// where it trims the title's texts.
TEST_F(FssCalc13aWindow, LegalFormAndSignerReadAsTheyStand) {
  LegalFormAndSignerReadAsTheyStandExpect();
}

// The 2013 form keeps its month names once a table, shown in every movement row.
TEST_F(FssCalc13aWindow, MonthNamesOnceATable) { fss::MonthNamesOnceATableExpect(*Form); }

// Table 3.1's "Добавить" with a person selected opens "Раздел 3.1" on a copy of that row; its
// Сохранить adds a second person, keeps the first, sorts by surname and marks the report changed.
TEST_F(FssCalc13aWindow, Table31AddStartsFromTheSelectedPerson) {
  fss::TFssReport &r = *Form;
  TLxBase empty;
  r.LoadFields(empty);
  fss::TFssRowList &list = *r.RowList("R1T31");
  list.Store.Add({"ИВАНОВ", "ИВАН", "", "20130315", "20150315", "300.00", "100.00", "50.00",
                  "50.00", "100.00"});
  list.Show();
  list.List->selectRow(0);
  std::string caption, name, date;
  User().In("FormSmall").Then([&](QDialog *d) {
    caption = QtToCp(d->windowTitle());
    name = QtToCp(d->findChild<QLineEdit *>(QStringLiteral("EditName0"))->text());
    date = QtToCp(d->findChild<QLineEdit *>(QStringLiteral("EditSDate1"))->text());
    d->findChild<QLineEdit *>(QStringLiteral("EditName0"))->setText(CpToQt("АНТОНОВ"));
    ClickButton(d, "BitBtnOK");
  });
  ClickButton(&r, "PanelR1T31LxMasterBitBtnAdd");
  EXPECT_EQ(caption + "|" + name + "|" + date, "Раздел 3.1|ИВАНОВ|15.03.2013");
  const auto rows = list.Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][0] + " " + rows[0][3] + " " + rows[1][0], "АНТОНОВ 20130315 ИВАНОВ");
  EXPECT_TRUE(r.Modified);
  EXPECT_EQ(User().Pending(), 0u);
}

// A new 2013 report opens with its cells empty, the fixed "X" of tables 8 and 10 and table 10's
// counts "0" (its stored cells are made whole numbers by every load).
TEST_F(FssCalc13aWindow, NewReportOpensWithItsCellsEmpty) {
  TDocValues v = {"4-ФСС", "", "2013", "09 / ", "0", "20131015", "1"};
  std::string shown;
  User().In("FormMain").Then([&shown](QDialog *d) {
    for (const char *name :
         {"EditR1T1s1c3", "EditR2T7s1c3", "EditR2T8s9c3", "EditR2T10s2k8", "EditR2T10s2k3"})
      shown += QtToCp(d->findChild<QLineEdit *>(QString::fromLatin1(name))->text()) + "|";
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(TestHost().Execute(v));
  EXPECT_EQ(shown, "||X|0|X|");
  EXPECT_EQ(User().Pending(), 0u);
}

// The 2013 form's signer is the card's sender only: nobody while the card names none, not
// its head.
using FssCalc13aWindowSigner = fss::TSignerCase<FssCalc13aWindow>;
TEST_F(FssCalc13aWindowSigner, SignerIsTheCardsSenderOnly) {
  EXPECT_EQ(SignersShown(TestHost(), Values), (std::vector<std::string>{"", "Петров Петр"}));
}

// Choosing the organisation the report already has takes its card's requisites again, over
// what the title page holds, and marks the report changed; the card's busy mark stays one.
TEST_F(FssCalc13aWindow, TheSameOrganisationChosenAgainRefillsTheTitlePage) {
  SameOrganisationRefillsExpect();
}

// Without the address directory the 2013 window says so at each build of the address line and
// at the address entry, and leaves the line as it was.
TEST_F(FssCalc13aWindow, WithoutTheAddressDirectoryTheAddressLineSaysSo) {
  AddressLineWithoutTheDirectoryExpect();
}

// The verdicts of the taxpayer number and the KPP show in the status bar too; a person's KPP
// is not checked and leaves the bar as it was.
TEST_F(FssCalc13aWindow, NumberVerdictsInTheStatusBar) {
  fss::TFssReport &r = *Form;
  const auto bar = [&r] { return QtToCp(r.StatusBarLx->currentMessage()); };
  r.RadioButtonUL->setChecked(true);
  r.EditINN->setText(QStringLiteral("123"));
  EXPECT_EQ(bar(), "Неверная длина");
  r.EditKPP->setText(QStringLiteral("7701A1001"));
  EXPECT_EQ(bar(), "Ошибок нет");
  r.EditINN->setText(QStringLiteral("7707083893"));
  EXPECT_EQ(bar(), "Ошибок нет");
  r.RadioButtonFL->setChecked(true);
  r.StatusBarLx->showMessage(QStringLiteral("-"));
  r.EditKPP->setText(QStringLiteral("12"));
  EXPECT_EQ(bar(), "-");
}

// The older number rules in the window: a cell left reads its digits one by one ("1 234,56"
// is 123456) and keeps "-0.00"; a row button adds by the same rules and rounds halves up.
TEST_F(FssCalc13aWindow, NumbersByTheOlderRules) {
  fss::TFssReport &r = *Form;
  TLxBase empty;
  r.LoadFields(empty);
  const struct {
    const char *Typed, *Left, *Sum;
  } cases[] = {{"1 234,56", "123456.00", "123456.00"},
               {"-0.001", "-0.00", "-0.00"},
               {"0.125", "0.13", "0.13"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Typed);
    QLineEdit *month = fss::CellEdit(&r, "T7s2c1Sym1");
    ASSERT_NE(month, nullptr);
    month->setText(CpToQt(c.Typed));
    r.CellPut("T7s2c1Sym2", "");
    r.CellPut("T7s2c1Sym3", "");
    // "за три месяца" adds the months as they are typed.
    ClickButton(&r, "ButtonR2T7s2c1d2");
    EXPECT_EQ(r.Cell("T7s2c1d2"), c.Sum);
    r.EditsNormalize();
    EXPECT_EQ(r.Cell("T7s2c1Sym1"), c.Left);
  }
}

// Table 8's "7" copies row 8's texts as they stand, an empty one as empty, and does not mark
// the report.
TEST_F(FssCalc13aWindow, Table8Row7CopiesRow8) {
  fss::TFssReport &r = *Form;
  TLxBase empty;
  r.LoadFields(empty);
  for (const char *row8 : {"12.5", ""}) {
    SCOPED_TRACE(row8);
    fss::CellEdit(&r, "T8s8c3")->setText(CpToQt(row8));
    fss::CellEdit(&r, "T8s8c4")->setText(CpToQt(row8));
    fss::CellEdit(&r, "T8s7c3")->setText(QStringLiteral("9"));
    ClickButton(&r, "ButtonR2T8s7c2");
    EXPECT_EQ(r.Cell("T8s7c3"), row8);
    EXPECT_EQ(r.Cell("T8s7c4"), row8);
  }
  EXPECT_FALSE(r.Modified);
}

// "Сл. период" is switched off: its box and nothing else.
TEST_F(FssCalc13aWindow, NextPeriodChangesNothing) {
  fss::TFssReport &r = *Form;
  TLxBase empty;
  r.LoadFields(empty);
  r.CellPut("T1s19c3", "5.00");
  const std::map<std::string, std::string> before = r.ValuesByKey();
  std::string caption, text, button;
  User().In("Сообщение").Then([&](QDialog *b) {
    caption = QtToCp(b->windowTitle());
    text = BoxText(b);
    if (auto *cancel = b->findChild<QPushButton *>(QStringLiteral("CancelButton")))
      button = QtToCp(cancel->text());
    b->done(mrCancel);
  });
  ClickButton(&r, "BitBtnNext");
  EXPECT_EQ(text, "\rВременно отключено!\r");
  EXPECT_EQ(button, "Отменить");
  EXPECT_EQ(r.ValuesByKey(), before);
  EXPECT_FALSE(r.Modified);
  EXPECT_EQ(User().Pending(), 0u);
}

// Only 2013 from its half-year on: an earlier report with text A, a later year with text B.
TEST_F(FssCalc13aWindow, CheckGate) {
  fss::TFssReport &r = *Form;
  TLxBase empty;
  r.LoadFields(empty);
  const struct {
    const char *Year, *Period;
    bool Refused;
    const char *Text;
  } gates[] = {
      {"2013", "03", true,
       "\rДанная форма применяется,\rначиная с отчетности за 2 квартал 2013 года!\r\rПриказ "
       "Министерства труда и социальной\rзащиты России от 19.03.2013 №107н.\r"},
      {"2012", "12", true, "\rДанная форма применяется,\r"},
      {"2013", "06", false, ""},
      {"2013", "12", false, ""},
      {"2014", "03", true,
       "\rНачиная с отчетности за 1 квартал 2014 года\rдолжна применяться новая "
       "форма!\r\rПриказ Министерства труда и социальной\rзащиты России от 11.02.2014 №94н.\r"}};
  for (const auto &g : gates) {
    SCOPED_TRACE(std::string(g.Year) + "/" + g.Period);
    r.TitleSet("ГОД", g.Year);
    r.TitleSet("ПЕР", g.Period);
    std::string text;
    if (g.Refused)
      User().In("Внимание!").Then([&text](QDialog *b) {
        text = BoxText(b);
        b->done(mrCancel);
      });
    else
      User().In("Ошибки").Then([&text](QDialog *w) {
        text = "ran";
        w->done(mrCancel);
      });
    EXPECT_FALSE(ReportEdition().Check(r, false));
    if (g.Refused)
      EXPECT_TRUE(text.starts_with(g.Text)) << text;
    else
      EXPECT_EQ(text, "ran");
    EXPECT_EQ(User().Pending(), 0u);
  }
}

using TV = std::map<std::string, std::string>;

// The 2013 check's report over values by key, read by the edition's number rules.
struct TChecked {
  explicit TChecked(TV Values) : V(std::move(Values)) {
    V.emplace("ГОД", "2013");
    V.emplace("ПЕР", "06");
    check.Run(Ratios(), {.Get = [this](const std::string &K) { return V[K]; },
                         .NumRules = &NumRulesDigitsSigned});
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
  TV V;
  fss::TFssCheck check{fss::f2014::CheckLook()};
};

// The title's year and period of 2013; table 1's month against the cipher's rate within a
// rouble at both bounds (061), each month's ratio naming its own column; 091 by the register's
// date; 121, 151 and, in this form, 171 with none; the rates read by the older rules ("1 000,00" is
// 100000).
TEST(FssCalc13aCheck, TitleAndRates) {
  TChecked title(TV{});
  EXPECT_TRUE(title.Line(true, "2013", "=", "2013"));
  EXPECT_TRUE(title.Line(true, "06", ">=", "06"));
  // The registration number counts its typed digits: a leading 0 is one of its ten.
  for (auto [number, passed, verdict] :
       {std::tuple{"0123456789", true, "ЗАПОЛНЕН (10 цифр)"}, {"123456789", false, "НЕ 10 ЦИФР"}}) {
    TChecked c(TV{{"StrNum", number}});
    EXPECT_TRUE(c.Line(passed, number, "=", verdict)) << number;
  }
  const auto base = [](TV V) {
    V.emplace("T3s4c4", "100000.00");
    return V;
  };
  for (auto [sum, passed] :
       {std::pair{"2398.99", false}, {"2399.00", true}, {"2401.00", true}, {"2401.01", false}}) {
    TChecked c(base({{"Шифр1", "061"}, {"T1s2c1Sym1", sum}}));
    EXPECT_TRUE(c.Line(passed, sum, ">=", "2399.00")) << sum;
    EXPECT_TRUE(c.Line(passed, sum, "<=", "2401.00")) << sum;
  }
  // Each month's ratio names its own column of table 3.
  const TChecked months(base({{"Шифр1", "061"}}));
  fss::RateMonthColumnsExpect(months.check.Passed, months.check.Failed);
  TChecked typed(TV{{"Шифр1", "061"}, {"T3s4c4", "1 000,00"}, {"T1s2c1Sym1", "2400.00"}});
  EXPECT_TRUE(typed.Line(true, "2400.00", "<=", "2401.00"));
  // 091 in the half-year with the register's date 15.06.2013: April and May at 2.9 % and 2.4 %,
  // June at 2.0 %.
  TChecked by91(TV{{"Шифр1", "091"},
                   {"T42s5c3", "15.06.2013"},
                   {"T3s4c4", "1000.00"},
                   {"T3s4c6", "1000.00"},
                   {"T1s2c1Sym1", "29.00"},
                   {"T1s2c1Sym3", "20.00"}});
  EXPECT_TRUE(by91.Line(true, "29.00", ">=", "28.00"));
  EXPECT_TRUE(by91.Line(true, "20.00", "<=", "21.00"));
  for (const char *cipher : {"121", "151", "171"}) {
    TChecked zero(TV{{"Шифр1", cipher}, {"T1s2c1Sym3", "5.00"}, {"T3s4c6", "1000.00"}});
    EXPECT_TRUE(zero.Line(false, "5.00", "=", "0")) << cipher;
    EXPECT_FALSE(zero.Line(false, "5.00", ">=", "4.00")) << cipher;
  }
}

// What the 2013 form's ratios have not: table 3's row 8 (its numbers run 17, 19 to 25), table
// 4.5 and the harmful-work ratios of table 10; table 4.4's year column numbered "1" again.
TEST(FssCalc13aCheck, SectionsOfTheOlderForm) {
  std::vector<std::string> table3, table10, table44;
  bool patents = false;
  for (const fss::TRatioSection &s : Ratios()) {
    const std::string head = s.Heading.empty() ? "" : StrTrim(s.Heading[0]);
    patents = patents || head.find("4.5") != std::string::npos;
    for (const fss::TRatio &r : s.Ratios) {
      if (head.starts_with("Таблица 3. "))
        table3.push_back(StrTrim(r.No));
      if (head.starts_with("Таблица 10."))
        table10.push_back(StrTrim(r.No));
      if (head.starts_with("Таблица 4.4."))
        table44.push_back(StrTrim(r.No));
    }
  }
  EXPECT_FALSE(patents);
  ASSERT_GE(table3.size(), 8u);
  EXPECT_EQ(std::vector<std::string>(table3.end() - 8, table3.end()),
            (std::vector<std::string>{"17", "19", "20", "21", "22", "23", "24", "25"}));
  EXPECT_EQ(table10, (std::vector<std::string>{"1", "2", "3"}));
  std::vector<std::string> numbers44(8, "1");
  for (const char *n : {"2", "3", "4", "1", "1", "1", "1", "6", "7", "8"})
    numbers44.push_back(n);
  EXPECT_EQ(table44, numbers44);
  // Table 3 row 7 is 0 unless the cipher is 131.
  TChecked row7(TV{{"Шифр1", "061"}, {"T3s7c3", "5.00"}});
  EXPECT_TRUE(row7.Line(false, "5.00", "=", "0"));
}

// The report as the 2013 form lays it out: its headings line for line (not centred anew),
// table 9's "<=" over two label lines, table 1's previous periods of ratios 18 and 19 one blank
// wider, the ratios from table 3.1 on numbered flush left; table 4.2's least share is 30 per
// cent, not the 2014 form's 7.
TEST(FssCalc13aCheck, ReportLaidOutAsTheForm) {
  const std::string bar(1, '\xA6');
  const auto has = [](const std::vector<std::string> &List, std::vector<std::string> Block) {
    return std::search(List.begin(), List.end(), Block.begin(), Block.end()) != List.end();
  };
  TChecked all(TV{{"R1T31ok", "1"},
                  {"R1T4ok", "1"},
                  {"R1T41ok", "1"},
                  {"R1T42ok", "1"},
                  {"R1T43ok", "1"},
                  {"R1T44ok", "1"},
                  {"T9s2c3", "1"}});
  const std::vector<std::string> &p = all.check.Passed;
  EXPECT_TRUE(
      has(p, {"      Раздел I. Расчет по начисленным, уплаченным страховым взносам      " + bar,
              "        на обязательное социальное страхование на случай временной       " + bar,
              "               нетрудоспособности и в связи с материнством               " + bar,
              "                       и произведенными расходами                        " + bar,
              std::string(83, '-'),
              " Таблица 1. \"Расчеты по обязательному социальному страхованию на случай  " + bar}));
  EXPECT_TRUE(
      has(p, {"Таблица 4.1. \"Расчет соответствия условий на право применения пониженного" + bar,
              "   тарифа для уплаты страховых взносов плательщиками страховых взносов,  " + bar,
              "  указанными в пункте 3 части 1 статьи 58 Федерального закона от 24 июля " + bar}));
  EXPECT_TRUE(has(
      p, {"   Таблица 9. \"Численность пострадавших (застрахованных) по страховым    " + bar,
          "              случаям, произошедшим (впервые установленным)              " + bar,
          "                      в отчетном периоде (человек)\"                       " + bar}));
  EXPECT_TRUE(
      has(p, {"                            с начала года\"                               " + bar}));
  EXPECT_TRUE(
      has(p, {"                 осмотрам работников на начало года\"                     " + bar}));
  const std::string row9 = "  " + bar + "       " + bar;
  EXPECT_TRUE(has(p, {"3 " + bar + "       " + bar + "Ф-4 раздел 2 табл. 9 строка " + bar + "< " +
                          bar + "Ф-4 раздел 2 табл. 9 строки 4 " + bar,
                      row9 + "5 графы 3                   " + bar + "= " + bar +
                          "графы 3                       " + bar}));
  // Ratio 1 fails (1 against an empty row 1): its lines go with it.
  EXPECT_TRUE(has(all.check.Failed, {row9 + "2 графы 3                   " + bar + "= " + bar +
                                     "графы 3                       " + bar}));
  // Table 7 numbers its one-digit ratios right-aligned, table 8 beside it flush left.
  for (const std::string &line : {" 1" + bar + "       " + bar + "Таблица 7 строка 1 графа 3  " +
                                      bar + "= " + bar + "а) Если расчет за 1-й квартал:" + bar,
                                  " 6" + bar + "       " + bar + "Ф-4 раздел 2 табл. 7 строка " +
                                      bar + "= " + bar + "Ф-4 раздел 2 табл. 7 сумма    " + bar,
                                  "1 " + bar + "       " + bar + "Ф-4 раздел 2 табл. 8 строки " +
                                      bar + ">=" + bar + "Ф-4 раздел 2 табл. 8 сумма    " + bar})
    EXPECT_TRUE(std::find(p.begin(), p.end(), line) != p.end() ||
                std::find(all.check.Failed.begin(), all.check.Failed.end(), line) !=
                    all.check.Failed.end())
        << line;
  for (const char *row : {"10", "11"})
    EXPECT_TRUE(has(p, {row9 + "                            " + bar + "  " + bar +
                        "таблица 1 строка " + row + " графа 3 за " + bar}))
        << row;
  for (const auto &[share, passed] : {std::pair{"29", false}, {"30", true}}) {
    TChecked c(
        TV{{"R1T42ok", "1"}, {"Шифр1", "091"}, {"T42s5c3", "30.09.2012"}, {"T42s1c3", share}});
    EXPECT_TRUE(c.Line(passed, share, ">=", "30")) << share;
    const auto &list = passed ? c.check.Passed : c.check.Failed;
    EXPECT_TRUE(has(list, {"2 " + bar + "       " + bar + "Таблица 4.2 строка 1 графа 3" + bar +
                           ">=" + bar + "30, если показатель титульного" + bar}));
  }
}

// The 2013 ratios on the cases the form's rules decide: code 071's two-part rate, code 081's
// zero, the second cipher part of 121, table 6's rate with its discount, table 7's excess,
// table 5's crossed-out cells adding nothing, table 4.4's year group in the year's report,
// table 6's disabled persons and table 9's "<=" at equality.
TEST(FssCalc13aCheck, RatiosOnTheFormsCases) {
  const struct {
    TV Values;
    bool Passed;
    const char *Left, *Rel, *Right;
  } cases[] = {
      {{{"Шифр1", "071"}, {"T3s4c4", "100000"}, {"T3s5c4", "20000"}, {"T1s2c1Sym1", "2800.00"}},
       true,
       "2800.00",
       ">=",
       "2799.00"},
      {{{"Шифр1", "071"}, {"T3s4c4", "100000"}, {"T3s5c4", "20000"}, {"T1s2c1Sym1", "2800.00"}},
       true,
       "2800.00",
       "<=",
       "2801.00"},
      {{{"Шифр1", "081"}, {"T1s2c1Sym1", "0.00"}}, true, "0.00", "=", "0"},
      {{{"Шифр1", "081"}, {"T1s2c1Sym1", "0.01"}}, false, "0.01", "=", "0"},
      {{{"Шифр1", "121"}, {"Шифр2", "01"}}, true, "01", "=", "01"},
      {{{"Шифр1", "121"}}, false, "", "=", "01"},
      {{{"T6s1c6", "2.9"}, {"T6s1c7", "10"}, {"T6s1c10", "2.61"}}, true, "2.61", "=", "2.61"},
      {{{"T6s1c6", "2.9"}, {"T6s1c7", "10"}, {"T6s1c10", "2.6"}}, false, "2.6", "=", "2.61"},
      {{{"T7s14c3", "100"}, {"T7s8c3", "80"}, {"T7s9c3", "20"}}, true, "20", "=", "20"},
      {{{"T7s14c3", "80"}, {"T7s8c3", "100"}}, true, "", "=", "0"},
      {{{"T5s1c18", "1"}, {"T5s2c18", "2"}, {"T5s7c18", "3"}}, true, "3", "=", "3"},
      {{{"R1T44ok", "1"}, {"ПЕР", "12"}, {"T44s2c4", "5"}},
       true,
       "5",
       "=",
       "ПРОВЕРКА НЕ ТРЕБУЕТСЯ"},
      {{{"R1T44ok", "1"}, {"ПЕР", "09"}, {"T44s2c4", "5"}}, false, "5", "=", "0"},
      {{{"T6s1c4", "100"}}, false, "100", "=", "0"},
      {{{"T9s2c3", "5"}, {"T9s1c3", "5"}}, true, "5", "<=", "5"},
  };
  for (const auto &c : cases) {
    const TChecked checked(c.Values);
    EXPECT_TRUE(checked.Line(c.Passed, c.Left, c.Rel, c.Right))
        << c.Left << " " << c.Rel << " " << c.Right;
  }
}

// Tables 1 to 3 of the 2013 check: each ratio's last label line with its value line, in the
// list of its verdict. Table 2's women ratios drop their value when not required, table 3's
// zero rows give way to the headcount of the disabled and to their own cipher, the row sums
// add the previous period after the first quarter, the fixed "X" of table 2 adds nothing, and
// table 1 takes only the excess of row 8 over row 18.
TEST(FssCalc13aCheck, Tables1To3ConditionsAndOperands) {
  const std::string bar(1, '\xA6');
  const auto label = [&bar](const std::string &No, const std::string &Left, const std::string &Rel,
                            const std::string &Right) {
    return No + bar + "       " + bar + Left + std::string(28 - Left.size(), ' ') + bar + Rel +
           bar + Right + std::string(30 - Right.size(), ' ') + bar;
  };
  const auto more = [&label](const std::string &Right) { return label("  ", "", "  ", Right); };
  const auto value = [&bar](bool Passed, const std::string &Left, const std::string &Rel,
                            const std::string &Right) {
    return "  " + bar + "       " + bar + std::string(28 - Left.size(), ' ') + Left + bar + Rel +
           bar + Right + std::string(30 - Right.size(), ' ') + bar + (Passed ? "ИСТИНА" : "ОШИБКА");
  };
  const std::string none = "ПРОВЕРКА НЕ ТРЕБУЕТСЯ";
  const std::string women6 =
      label("  ", "показатель \"число случаев\"", "  ", "листа \"из них: женщин\" = 0");
  const std::string inval16 = more("инвалидов\"=0");
  const std::string row6 =
      label("19", "Таблица 3 строка 6 графа 3", "= ", "0, если 1-я часть шифра НЕ=141");
  const std::string sums6 = more("сумма граф 4, 5, 6 по строке 6");
  const std::string ratio26 = more("б) Если стр.8 <= стр.18:");
  const std::string zero = more("0");
  const std::string previous15 = more("таблица 1 строка 15 графа 3 за");
  const std::string previous = more("предыдущий отчетный период");
  const struct {
    TV Values;
    std::vector<std::string> Lines;
    bool Passed;
  } cases[] = {
      {{{"ЖЕН", "5"}, {"T2s3c1", "2"}}, {women6, value(true, "", "= ", none)}, true},
      {{{"T2s3c1", "2"}}, {women6, value(false, "2", "= ", "0")}, false},
      {{{"T2s1c5", "10"}, {"T2s5c5", "X"}, {"T2s6c5", "X"}, {"T2s7c5", "5"}, {"T2s12c5", "15"}},
       {label("  ", "12 графы 5", "  ", "строк 1, 3, 7, 10, 11 графы 5"),
        value(true, "15", "= ", "15")},
       true},
      {{{"ИНВ", "3"}, {"T3s5c3", "7"}}, {inval16, value(true, "7", "= ", none)}, true},
      {{{"T3s5c3", "7"}}, {inval16, value(false, "7", "= ", "0")}, false},
      {{{"Шифр1", "141"}, {"T3s6c3", "7"}}, {row6, value(true, "7", "= ", none)}, true},
      {{{"Шифр1", "061"}, {"T3s6c3", "7"}}, {row6, value(false, "7", "= ", "0")}, false},
      {{{"ПЕР", "09"},
        {"T3s6B", "100.00"},
        {"T3s6c4", "10.00"},
        {"T3s6c5", "20.00"},
        {"T3s6c6", "30.00"},
        {"T3s6c3", "160.00"}},
       {sums6, value(true, "160.00", "= ", "160.00")},
       true},
      {{{"ПЕР", "09"}, {"T3s6c4", "10.00"}, {"T3s6c3", "110.00"}},
       {sums6, value(false, "110.00", "= ", "10.00")},
       false},
      {{{"T1s8c3", "500.00"}, {"T1s18c3", "200.00"}, {"T1s19c3", "300.00"}},
       {ratio26, zero, value(true, "300.00", "= ", "300.00")},
       true},
      {{{"T1s8c3", "200.00"}, {"T1s18c3", "200.00"}, {"T1s19c3", "5.00"}},
       {ratio26, zero, value(false, "5.00", "= ", "0")},
       false},
      {{{"T1s15c3", "40.00"}, {"T2s12c4", "41.00"}},
       {label("22", "Таблица 1 строка 15 графа 3", "= ", "Таблица 2 строка 12 графа 4"),
        value(false, "40.00", "= ", "41.00")},
       false},
      {{{"T1s15c1d1", "7.00"}, {"T1s15B", "8.00"}},
       {previous15, previous, value(false, "7.00", "= ", "8.00")},
       false},
      {{{"T1s20c3", "3.00"}, {"T1s19c3", "2.00"}},
       {label("27", "Таблица 1 строка 20 графа 3", "<=", "Таблица 1 строка 19 графа 3"),
        value(false, "3.00", "<=", "2.00")},
       false},
      {{{"T1s8c3", "10"}, {"T1s9c3", "5"}, {"T1s18c3", "12"}, {"T1s19c3", "2"}},
       {label("  ", "по графе 3", "  ", "по графе 3"), value(false, "15", "= ", "14")},
       false},
  };
  for (const auto &c : cases) {
    const TChecked checked(c.Values);
    const auto &list = c.Passed ? checked.check.Passed : checked.check.Failed;
    EXPECT_NE(std::search(list.begin(), list.end(), c.Lines.begin(), c.Lines.end()), list.end())
        << c.Lines.back();
  }
}

// The host row: its version and no marker lines of its own in the log.
TEST(FssCalc13aHost, VersionAndLog) {
  std::string version(9, '\0');
  TestHost().VersionYYYYMMDD(version.data());
  EXPECT_EQ(std::string(version.c_str()), "20140331");
  EXPECT_EQ(TestHost().Edition().Rules.VersionLine, kit::TVersionLine::None);
  EXPECT_EQ(TestHost().Edition().LogPrefix, "FssCalc13a: ");
  EXPECT_EQ(TestHost().Edition().PrintFile, "FSS4.RTF");
}

// The module's log as written: LogEnable and LogDisable add no marker line of their own, so
// the log holds only what was written between them.
TEST_F(FssCalc13aWindow, LogHasNoMarkerLinesOfItsOwn) {
  TestHost().LogDefine();
  TestHost().LogEnable();
  LogWrite(0, "Проба");
  TestHost().LogDisable();
  std::vector<std::string> lines;
  for (std::string line : LxSplit(LogText(), '\n')) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (const size_t at = line.find("FssCalc13a: "); at != std::string::npos)
      lines.push_back(line.substr(at));
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"FssCalc13a: (0) Проба"}));
}

class FssCalc13aImport : public fss::TFssImportFixture {
protected:
  FssCalc13aImport()
      : TFssImportFixture(TestHost(), ReportEdition(),
                          {"4-ФСС", "", "2013", "09 / ", "0", "20131015", "1"}, "2013", "06") {}
  // One person of 100000 a month crosses the base of 568000 in April; a sick pay in April, a
  // maternity benefit in May.
  bool SourcesMake(const std::string &KindsFile) {
    bool made = DedUzavMake(Funds + "DedUzav.LXB", {{"1",
                                                     "01",
                                                     {{"ИТ", MonthValues({{1, "100000"},
                                                                          {2, "100000"},
                                                                          {3, "100000"},
                                                                          {4, "300000"},
                                                                          {5, "100000"},
                                                                          {6, "100000"}})}},
                                                     {},
                                                     {}}}) &&
                PersonnelMainMake(Staff + "Main.LXB", {{{"К", "1"}, {"ФФ", "Сидоров"}}}) &&
                AccrualKindsMake(Payroll + KindsFile,
                                 {{"3", "9.1.01.1"}, {"42", "9.1.01.1"}, {"1000", "1.1"}});
    const std::map<int, std::vector<TPayTotal>> months = {{4, {{"3", "1", "5", "1000"}}},
                                                          {5, {{"42", "1", "140", "60000"}}}};
    for (int m = 1; m <= 6; ++m)
      made = made && PayTotalsMake(PayTotalsFile(Tmp / "Mirvan/Data", "2013", m),
                                   months.contains(m) ? months.at(m) : std::vector<TPayTotal>{});
    return made;
  }
};

// The accrual kinds are read under the 2013 form's own name "AccrualsDed.LXB" only: a year
// folder holding the older "NaUd.LXB" alone imports no benefit, and the box names the file the
// form looked for. The base above 568000 from April on.
TEST_F(FssCalc13aImport, AccrualKindsUnderTheFormsNameAndTheLimit) {
  fss::TFssReport &r = *Form;
  const struct {
    const char *Kinds;
    bool Read;
  } cases[] = {{"AccrualsDed.LXB", true}, {"NaUd.LXB", false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Kinds);
    std::filesystem::remove(OsNativePath(Payroll + "AccrualsDed.LXB"));
    std::filesystem::remove(OsNativePath(Payroll + "NaUd.LXB"));
    ASSERT_TRUE(SourcesMake(c.Kinds));
    const std::vector<std::string> boxes = Import();
    ASSERT_FALSE(boxes.empty());
    EXPECT_TRUE(boxes.back().starts_with("Сообщение: \rИмпорт данных завершен.")) << boxes.back();
    // One box a month of totals read, January to June, then the end; the missing kinds first.
    std::vector<std::string> shown;
    if (!c.Read)
      shown.push_back(": " + OsNativePath(Payroll + "AccrualsDed.LXB"));
    for (int m = 1; m <= 6; ++m)
      shown.push_back(": /PayTotals0" + StrOfInt(m) + ".lxb");
    EXPECT_EQ(std::vector<std::string>(boxes.begin(), boxes.end() - 1), shown);
    for (const auto &[key, value] :
         std::vector<std::pair<const char *, const char *>>{{"T1m1", "Апрель"},
                                                            {"T3s1c3", "800000.00"},
                                                            {"T3s3c3", "232000.00"},
                                                            {"T3s3c4", "32000.00"},
                                                            {"T3s3c5", "100000.00"},
                                                            {"T3s3c6", "100000.00"}})
      EXPECT_EQ(r.Cell(key), value) << key;
    // Without the kinds no accrual counts: rows 1 and 3 hold only their sub-rows' zeros.
    const struct {
      const char *Key, *Read, *Unread;
    } benefits[] = {{"T2s1c1", "1", "0"},
                    {"T2s1c3", "5.00", "0.00"},
                    {"T2s1c4", "1000.00", "0.00"},
                    {"T2s3c3", "140.00", "0.00"},
                    {"T2s3c4", "60000.00", "0.00"}};
    for (const auto &b : benefits)
      EXPECT_EQ(r.Cell(b.Key), c.Read ? b.Read : b.Unread) << b.Key;
    // The 2013 form's import counts no maternity cases: row 3's count stays emptied.
    EXPECT_EQ(r.Cell("T2s3c1"), "");
    // The crossed-out budget cells of rows 5 and 6 are emptied with the rest of table 2.
    EXPECT_EQ(r.Cell("T2s5c5") + r.Cell("T2s6c5"), "");
  }
}

// The sources are read under the document's year: a year typed into the field and not yet
// checked leaves the import on the 2013 folder.
TEST_F(FssCalc13aImport, SourcesUnderTheDocumentsYear) {
  fss::TFssReport &r = *Form;
  ASSERT_TRUE(SourcesMake("AccrualsDed.LXB"));
  r.TitleSet("ГОД", "2014");
  const std::vector<std::string> boxes = Import();
  ASSERT_FALSE(boxes.empty());
  EXPECT_TRUE(boxes.back().starts_with("Сообщение: \rИмпорт данных завершен.")) << boxes.back();
  EXPECT_EQ(r.Cell("T3s1c3"), "800000.00");
}

// Without the personnel product's cards the import is refused as without the funds product's
// persons: the box, the log line, and the window as it was.
TEST_F(FssCalc13aImport, RefusedWithoutThePersonnelCards) {
  fss::TFssReport &r = *Form;
  ASSERT_TRUE(SourcesMake("AccrualsDed.LXB"));
  std::filesystem::remove(OsNativePath(Staff + "Main.LXB"));
  r.CellPut("T3s1c3", "1.00");
  WindowHost.LogDefine();
  WindowHost.LogEnable();
  EXPECT_EQ(Import(), (std::vector<std::string>{
                          "Внимание!: \rНет Баз Данных программ\r\"Сотрин\" и \"Страхвес\"!\r"}));
  WindowHost.LogDisable();
  EXPECT_NE(LogText().find("FssCalc13a: (0)  Нет БД программ \"Сотрин\" и \"Страхвес\""),
            std::string::npos);
  EXPECT_EQ(r.Cell("T3s1c3"), "1.00");
  EXPECT_EQ(r.Cell("T1m1"), "");
}

// The log of the persons read: a disabled person's line, then the card's text; nothing for a
// person without a code.
TEST_F(FssCalc13aImport, PersonsLoggedAsTheFormLogsThem) {
  LoggedPersonsMake(4);
  ASSERT_TRUE(AccrualKindsMake(Payroll + "AccrualsDed.LXB", {{"3", "9.1.01.1"}}));
  const std::vector<std::string> lines = ImportLogged("FssCalc13a", true);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       " Импорт.Раздел41 \"Петров Петр Петрович\" - perG=v1Vl+v2Vl+v3Vl",
                       " (7) Петров Петр Петрович", " Кода (9) нет в БД программы \"ОРДЕЛ\"!"}));
}

// The accrual lists are read as typed: a blank before or after the list belongs to its first or
// last code, which then matches no accrual, and each such accrual gets its box in its month.
TEST_F(FssCalc13aImport, AccrualListsReadWithTheirBlanks) {
  fss::TFssReport &r = *Form;
  ASSERT_TRUE(SourcesMake("AccrualsDed.LXB"));
  fss::CellEdit(&r, "T2NS1")->setText(QStringLiteral(" 3,26"));
  fss::CellEdit(&r, "T2NS3")->setText(QStringLiteral("42 "));
  const std::vector<std::string> boxes = Import();
  std::vector<std::string> shown;
  for (int m = 1; m <= 6; ++m) {
    if (m == 4)
      shown.push_back("Ошибка !!! :  Не указана строка куда записывать-3");
    if (m == 5)
      shown.push_back("Ошибка !!! :  Не указана строка куда записывать-42");
    shown.push_back(": /PayTotals0" + StrOfInt(m) + ".lxb");
  }
  shown.push_back("Сообщение: \rИмпорт данных завершен.\r");
  EXPECT_EQ(boxes, shown);
  for (const char *key : {"T2s1c3", "T2s1c4", "T2s3c3", "T2s3c4"})
    EXPECT_EQ(r.Cell(key), "0.00") << key;
}

class FssCalc13aChange : public FssCalc13aWindow {
protected:
  std::string File() const { return Job + "Main.LXB"; }
};

// A 2013 card written anew by "Сохранить" holds its items in the form's order: "OKATO" after
// "OGRN" and "Year" before the correction number, the address after the signer, the persons of
// table 3.1 after table 3, "R2OKVED" before table 6, the marks last.
TEST_F(FssCalc13aChange, NewCardWrittenInTheFormsOrder) {
  fss::NewCardOrderExpect(TestHost(), {"4-ФСС", "", "2013", "06 / ", "0", "20130715", "1"}, File(),
                          {{"EditOKATO", "45000000"},
                           {"EditStrNumObos", "1"},
                           {"EditNomKorr", "1"},
                           {"EditR1T1s1c3", "1.00"},
                           {"EditR1T3s1c3", "2.00"},
                           {"EditR1T4s1c3", "3.00"},
                           {"EditR1T5s1c3", "4.00"},
                           {"EditR2T6s1c3", "5.00"},
                           {"EditR2T7s1c3", "6.00"}},
                          {"CheckBoxR1T31ok"}, {"Ошибки"},
                          {"ULFL",   "StrNum",  "ОБСП",   "INN",    "KPP",    "OGRN",   "OKATO",
                           "Year",   "НКР",     "ПЕР",    "ГОД",    "OKVED",  "Шифр1",  "ЧСЛ",
                           "УЧН",    "УЛЧ",     "РИ",     "T1s1c3", "T3s1c3", "П3_1_Ф", "T4s1c3",
                           "T5s1c3", "R2OKVED", "T6s1c3", "T7s1c3", "R1T31ok"});
}

// The module changes 2011 and 2012 documents: 2011 into 2012 unconverted and true, 2012 into
// 2011 refused and false, nothing else (2012 into 2013 false without a box).
TEST_F(FssCalc13aChange, ElevenAndTwelve) {
  std::string list;
  EXPECT_TRUE(TestHost().VeveChangePossible("FssCalc11a", "\r", list));
  EXPECT_EQ(list, "FssCalc12a");
  EXPECT_TRUE(TestHost().VeveChangePossible("FssCalc12a", "\r", list));
  EXPECT_EQ(list, "FssCalc11a");
  list = "as was";
  EXPECT_FALSE(TestHost().VeveChangePossible("FssCalc13a", "\r", list));
  EXPECT_EQ(list, "as was");
  std::filesystem::remove(OsNativePath(File()));
  ASSERT_TRUE(FundsInitMake(File(), {{"T2s3c1", "3"}, {"НКР", "001"}}));
  const std::string before = FileBytes(File());
  std::string notice, refusal;
  // The box's text and its one button, as the user sees them.
  const auto shown = [](QDialog *B) {
    std::string buttons;
    for (const QPushButton *p : B->findChildren<QPushButton *>())
      if (p->isVisible())
        buttons += "[" + QtToCp(p->text()) + "]";
    return buttons + BoxText(B);
  };
  User().In("Сообщение").Then([&notice, &shown](QDialog *b) {
    notice = shown(b);
    b->done(mrOK);
  });
  EXPECT_TRUE(TestHost().VeveChange("FssCalc11a", "FssCalc12a"));
  EXPECT_EQ(notice, "[Продолжить]\rДанные не были преобразованы,\rно \"Вид документа\" изменен.\r\r"
                    "Проверьте правильность заполнения документа!\r");
  User().In("Сообщение").Then([&refusal, &shown](QDialog *b) {
    refusal = shown(b);
    b->done(mrCancel);
  });
  EXPECT_FALSE(TestHost().VeveChange("FssCalc12a", "FssCalc11a"));
  EXPECT_EQ(refusal, "[Отмена]\rВременно отключено.\r");
  EXPECT_FALSE(TestHost().VeveChange("FssCalc12a", "FssCalc13a"));
  EXPECT_EQ(FileBytes(File()), before);
  EXPECT_EQ(User().Pending(), 0u);
}

// A new 2013 report saved past its check's errors: the check leaves an untouched cell empty, so
// the card holds no item of it; table 6's tariff typed "2" leaves its field as typed.
TEST_F(FssCalc13aWindow, CheckLeavesCellsAsTypedAndTheTariffAsItsDecimals) {
  fss::FormOpensAndSavesEmpty(TestHost(), {"4-ФСС", "", "2013", "09 / ", "0", "20131015", "1"},
                              Job + "Main.LXB",
                              {.Cells = {"T1s1c3"},
                               .Shown = {""},
                               .Tariff = "T6s1c6",
                               .Absent = "T1s1c3",
                               .Boxes = {"Ошибки"}});
}

// The 2013 form loads the title's headcounts as the card holds them, not put in a form.
TEST_F(FssCalc13aWindow, HeadcountsLoadedAsStored) { fss::HeadcountsLoadedAsStoredExpect(*Form); }

// The bottom row in the form's order: the closing buttons first, the next period last.
TEST_F(FssCalc13aWindow, BottomRowInTheFormsOrder) {
  Form->show();
  EXPECT_EQ(fss::FormBottomRow(*Form),
            (std::vector<std::string>{"BitBtnOK Сохранить", "BitBtnCancel Отменить",
                                      "BitBtnRtf Доку&мент", "BitBtnImport &Импорт",
                                      "BitBtnXml XML-Фа&йл", "BitBtnCheck Пров&ерить",
                                      "BitBtnNext Сл. &период"}));
  Form->hide();
}

// A row button of the 2013 form fills its cells and moves no focus: table 5's "3" and table
// 8's "1", "4", "7" and "10" leave it in the cell it was in.
TEST_F(FssCalc13aWindow, RowButtonsKeepTheFocus) {
  fss::RowButtonsKeepTheFocusExpect(*Form, fss::RowButtonsFocus2014);
}

// The 2013 form's row buttons, each on the cells the form names: the two-decimal sums ("3.50")
// beside the sums that keep the operands' decimals ("3.5"), the balances of tables 1 and 7 with
// "0.00" for the other side, the shares with an empty base, and the crossed-out cells of table 5
// that a button leaves alone.
// The quarter buttons "за три месяца": table 7's are hinted "Рассчитать сумму за отчетный
// квартал", table 1's carry no hint of their own.
TEST_F(FssCalc13aWindow, QuarterButtonsHintedOnlyInTableSeven) {
  const auto quarters = [this](const char *Page) {
    std::vector<std::string> hints;
    for (QPushButton *b : fss::FormControl(*Form, Page)->findChildren<QPushButton *>())
      if (QtToCp(b->text()) == "за три месяца")
        hints.push_back(QtToCp(b->toolTip()));
    return hints;
  };
  const std::vector<std::string> table1 = quarters("TabSheetR1T1"),
                                 table7 = quarters("TabSheetR2T7");
  ASSERT_FALSE(table1.empty());
  ASSERT_FALSE(table7.empty());
  for (const std::string &h : table1)
    EXPECT_EQ(h, "");
  for (const std::string &h : table7)
    EXPECT_EQ(h, "Рассчитать сумму за отчетный квартал");
}

TEST_F(FssCalc13aWindow, RowButtonsByTheFormsRules) {
  fss::TFssReport &r = *Form;
  using TCells = std::vector<std::pair<const char *, const char *>>;
  const struct {
    const char *Button;
    TCells In, Out;
  } cases[] = {
      {"ButtonR1T1s2c1d2", {{"T1s2c1Sym1", "1.5"}, {"T1s2c1Sym2", "2"}}, {{"T1s2c1d2", "3.50"}}},
      {"ButtonR1T1s16c1d2", {{"T1s16c1Sym3", "1.5"}}, {{"T1s16c1d2", "1.50"}}},
      {"ButtonR1T1s3c2", {{"T1s3c1d1", "1.5"}, {"T1s3c1d2", "2"}}, {{"T1s3c3", "3.5"}}},
      {"ButtonR1T1s15c2", {{"T1s15c1d1", "1"}, {"T1s15c1d2", "2"}}, {{"T1s15c3", "3"}}},
      {"ButtonR1T1s8c2", {{"T1s1c3", "1.5"}, {"T1s7c3", "2"}}, {{"T1s8c3", "3.50"}}},
      {"ButtonR1T1s9c2", {{"T1s10c3", "1.5"}, {"T1s11c3", "2"}}, {{"T1s9c3", "3.50"}}},
      {"ButtonR1T1s10c2",
       {{"T1s18c3", "5.5"}, {"T1s8c3", "2"}, {"T1s11c3", "7"}},
       {{"T1s10c3", "3.5"}, {"T1s11c3", "0.00"}}},
      {"ButtonR1T1s10c2", {{"T1s18c3", "2"}, {"T1s8c3", "5.5"}}, {{"T1s10c3", "0.00"}}},
      {"ButtonR1T1s11c2",
       {{"T1s18c3", "5.5"}, {"T1s8c3", "2"}, {"T1s10c3", "7"}},
       {{"T1s11c3", "3.5"}, {"T1s10c3", "0.00"}}},
      {"ButtonR1T1s12c2", {{"T1s13c3", "1.5"}, {"T1s14c3", "2"}}, {{"T1s12c3", "3.50"}}},
      {"ButtonR1T1s18c2",
       {{"T1s12c3", "1.5"}, {"T1s15c3", "1"}, {"T1s16c3", "1"}, {"T1s17c3", "1"}},
       {{"T1s18c3", "4.5"}}},
      {"ButtonR1T1s19c2", {{"T1s8c3", "5.5"}, {"T1s18c3", "2"}}, {{"T1s19c3", "3.5"}}},
      {"ButtonR1T1s19c2", {{"T1s8c3", "2"}, {"T1s18c3", "5.5"}}, {{"T1s19c3", "0.00"}}},
      {"ButtonR1T2s7c2",
       {{"T2s8c1", "1"}, {"T2s9c1", "2"}, {"T2s8c3", "1.5"}, {"T2s9c4", "2"}, {"T2s9c5", "4"}},
       {{"T2s7c1", "3"}, {"T2s7c3", "1.5"}, {"T2s7c4", "2"}, {"T2s7c5", "4"}}},
      {"ButtonR1T2s12c2",
       {{"T2s1c4", "1.5"}, {"T2s11c4", "2"}, {"T2s2c4", "9"}, {"T2s1c5", "1"}, {"T2s5c5", "X"}},
       {{"T2s12c4", "3.50"}, {"T2s12c5", "1.00"}}},
      {"ButtonR1T3s4c2",
       {{"T3s1c3", "5.5"}, {"T3s2c3", "2"}, {"T3s1c6", "1"}, {"T3s1B", "5.5"}, {"T3s3B", "2"}},
       {{"T3s4c3", "3.50"}, {"T3s4c6", "1.00"}, {"T3s4B", "3.5"}}},
      {"ButtonR1T3s2c3", {{"T3s2B", "1.5"}, {"T3s2c4", "2"}, {"T3s2c6", "1"}}, {{"T3s2c3", "4.5"}}},
      {"ButtonR1T3s7c3", {{"T3s7B", "1"}, {"T3s7c5", "2"}}, {{"T3s7c3", "3"}}},
      {"ButtonR1T4s3c2",
       {{"T4s1c3", "4"}, {"T4s2c3", "1"}, {"T4s2c5", "1"}},
       {{"T4s3c3", "25.00"}, {"T4s3c4", "0.00"}, {"T4s3c5", "100.00"}}},
      {"ButtonR1T41s6c2", {{"T41s4c6", "8"}, {"T41s5c6", "2"}}, {{"T41s6c6", "25.00"}}},
      // A base typed "-" is zero.
      {"ButtonR1T41s6c2", {{"T41s4c6", "-"}, {"T41s5c6", "2"}}, {{"T41s6c6", "100.00"}}},
      {"ButtonR1T42s4c2", {{"T42s2c4", "3"}, {"T42s3c4", "1"}}, {{"T42s4c4", "33.33"}}},
      {"ButtonR1T43s3c2", {{"T43s1c3", "200"}, {"T43s2c3", "150"}}, {{"T43s3c3", "75.00"}}},
      {"ButtonR1T44s5c2",
       {{"T44s1c4", "10"}, {"T44s2c4", "1"}, {"T44s3c4", "2"}, {"T44s4c4", "2"}},
       {{"T44s5c4", "50.00"}}},
      {"ButtonR1T5s3c2",
       {{"T5s4c3", "1.5"}, {"T5s5c3", "2"}, {"T5s4c17", "1"}, {"T5s4c12", "1"}},
       {{"T5s3c3", "3.5"}, {"T5s3c17", "1"}, {"T5s3c12", "X"}}},
      {"ButtonR1T5s7c2",
       {{"T5s1c20", "1.5"}, {"T5s6c20", "2"}, {"T5s1c4", "1"}},
       {{"T5s7c20", "3.5"}, {"T5s7c4", "X"}}},
      {"ButtonR2T6s1c2", {{"T6s1Bc3", "1.5"}, {"T6s2c3", "2"}}, {{"T6s1c3", "3.50"}}},
      {"ButtonR2T6s2c2", {{"T6s3c5", "1.5"}, {"T6s5c5", "2"}}, {{"T6s2c5", "3.50"}}},
      {"ButtonR2T7s11c1d2",
       {{"T7s11c1Sym1", "1.5"}, {"T7s11c1Sym3", "2"}},
       {{"T7s11c1d2", "3.50"}}},
      {"ButtonR2T7s12c2", {{"T7s12c1d1", "1.5"}, {"T7s12c1d2", "2"}}, {{"T7s12c3", "3.5"}}},
      {"ButtonR2T7s8c2", {{"T7s1c3", "1.5"}, {"T7s7c3", "2"}}, {{"T7s8c3", "3.50"}}},
      {"ButtonR2T7s14c2", {{"T7s10c3", "1.5"}, {"T7s13c3", "2"}}, {{"T7s14c3", "3.5"}}},
      {"ButtonR2T7s9c2",
       {{"T7s14c3", "2"}, {"T7s8c3", "7.5"}},
       {{"T7s15c3", "5.5"}, {"T7s9c3", "0.00"}}},
      {"ButtonR2T7s15c2",
       {{"T7s14c3", "7.5"}, {"T7s8c3", "2"}},
       {{"T7s9c3", "5.5"}, {"T7s15c3", "0.00"}}},
      {"ButtonR2T8s1c2",
       {{"T8s2c3", "1"}, {"T8s3c4", "1.5"}},
       {{"T8s1c3", "1"}, {"T8s1c4", "1.5"}}},
      {"ButtonR2T8s4c2", {{"T8s5c4", "1.5"}, {"T8s6c4", "2"}}, {{"T8s4c4", "3.5"}}},
      {"ButtonR2T8s10c2",
       {{"T8s1c4", "1.5"}, {"T8s4c4", "1"}, {"T8s7c4", "1"}, {"T8s9c4", "1"}, {"T8s2c4", "9"}},
       {{"T8s10c4", "4.5"}}},
      {"ButtonR2T9s4c2", {{"T9s1c3", "1"}, {"T9s3c3", "2"}, {"T9s2c3", "9"}}, {{"T9s4c3", "3"}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Button);
    TLxBase empty;
    r.LoadFields(empty);
    for (const auto &[key, value] : c.In)
      fss::CellEdit(&r, key)->setText(CpToQt(value));
    ClickButton(&r, c.Button);
    for (const auto &[key, value] : c.Out)
      EXPECT_EQ(r.Cell(key), value) << key;
  }
  EXPECT_FALSE(r.Modified);
}

// The 2013 signer from the card's sender: his names joined by single blanks, a missing one
// leaving none over.
TEST_F(FssCalc13aWindow, SignerFromTheSenderJoinedBySingleBlanks) {
  SenderJoinedBySingleBlanksExpect();
}

// A date the calendar lacks is cleared where it is typed, and the box names the cell it
// cleared; a real date stays.
TEST_F(FssCalc13aWindow, ImpossibleDateRefusedWithItsFieldsName) {
  fss::FormDatesRefusedExpect(
      *Form, {
                 {"EditR1T42s5c3", "31.02.2013", "", "Таблица 4.2 строка 5 графа 3"},
                 {"EditR2T6s1c8", "00.00.0000", "", "Таблица 6 строка 1 графа 8"},
                 {"EditR2T7s12c1pd2", "30.02.2013", "",
                  "Таблица 7 строка 12 графа 1, дата платежного поручения 2"},
                 {"EditR1T1s16c1pd1", "28.02.2013", "28.02.2013", nullptr},
             });
}

} // namespace
} // namespace fsscalc13a

namespace fsscalc13a {
namespace {

// Table 2's accrual codes open as the form gives them, whatever a card holds, and are not saved.
TEST_F(FssCalc13aWindow, AccrualCodesStartAnewAtEachOpening) {
  fss::AccrualCodesStartAnewExpect(*Form);
}

} // namespace
} // namespace fsscalc13a

namespace fsscalc13a {
namespace {

// Execute binds the address directory before the organisations catalogue and lets it go after.
class FssCalc13aModules : public TKitFixture {};
TEST_F(FssCalc13aModules, AddressDirectoryBoundFirstAndLetGoLast) {
  HostGlobalsSet(TestHost().Globals(), Job);
  kittest::OutsideBoundFirstExpect(
      TestHost(), User(), {"4-ФСС", "", "2013", "09 / ", "0", "20131015", "1"},
      "FssCalc13a: ", [this] { return LogText(); }, {"AddrDir08a.dll"});
}

// A document whose record cannot be opened is logged around its failure, as a run left unsaved.
TEST_F(FssCalc13aModules, UnopenedDocumentLoggedAroundItsFailure) {
  HostGlobalsSet(TestHost().Globals(), Job);
  kittest::UnopenedDocumentLoggedExpect(TestHost(), User(),
                                        {"4-ФСС", "", "2013", "09 / ", "0", "20131015", "1"},
                                        "FssCalc13a: ", Job, [this] { return LogText(); });
}

} // namespace
} // namespace fsscalc13a
