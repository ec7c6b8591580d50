// The 2011 edition of Form-4: its number rules, the window without presence marks, the row
// buttons of table 5, the check's year gate, header and ratios, the import over the 2011 base
// limit, its host row and a card that the 2012 module opens after the kind change.
#include "forms/common/Host.h"
#include "forms/common/HostEdition.h"
#include "forms/common/PayrollReaders.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fss/FssCalc11a/Check.h"
#include "forms/fss/FssCalc11a/Edition.h"
#include "forms/fss/FssCalc11a/Tables.h"
#include "forms/fss/FssCalc12a/Edition.h"
#include "forms/fss/common/Fss2014Check.h"
#include "forms/fss/common/tests/FssFormLook.h"
#include "forms/fss/common/tests/FssImportFixture.h"
#include "forms/fss/common/tests/FssWindowFixture.h"
#include "framework/modules/MyDll.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxFile.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace fsscalc11a {
namespace {

std::string MemoText(QDialog *D) {
  auto *memo = D->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain"));
  return memo ? QtToCp(memo->toPlainText()) : std::string();
}

kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}
kit::THost &Host12a() {
  static kit::THost host(fsscalc12a::Edition(Host12a));
  return host;
}

// Digits read one by one ("1 234,5" is 12345), halves up, and a "-" only while a digit other
// than 0 remains.
TEST(FssCalc11aNumbers, DigitsUnsignedZero) {
  const TLxNumRules &n = *ReportEdition().NumRules;
  EXPECT_EQ(n.StrOfFloat(2, n.FloatOfStr("1 234,5")), "12345.00");
  EXPECT_EQ(n.StrOfFloat(2, n.FloatOfStr("-0.004")), "0.00");
  EXPECT_EQ(n.StrOfFloat(2, n.FloatOfStr("0.125")), "0.13");
  EXPECT_EQ(n.StrOfFloat(2, n.FloatOfStr("-2.5")), "-2.50");
}

// The stored format: the form's table keys (the month names among them), and the accrual code
// lists of table 2 kept for the import; the "X" cells are not stored.
TEST(FssCalc11aCells, StoredKeys) {
  const std::string expected =
      "T1s1c3 T1s2c1d1 T1s2c1d2 T1m1 T1m2 T1m3 T1s2c1Sym1 T1s2c1Sym2 T1s2c1Sym3 T1s2c3 "
      "T1s3c1d1 T1s3c1d2 T1s3c1Sym1 T1s3c1Sym2 T1s3c1Sym3 T1s3c3 T1s4c3 T1s5c1d1 T1s5c1d2 "
      "T1s5c1Sym1 T1s5c1Sym2 T1s5c1Sym3 T1s5c3 T1s6c1d1 T1s6c1d2 T1s6c1Sym1 T1s6c1Sym2 "
      "T1s6c1Sym3 T1s6c3 T1s7c3 T1s8c3 T1s9c3 T1s10c3 T1s11c3 T1s12c3 T1s13c3 T1s14c3 "
      "T1s15c1d1 T1s15c1d2 T1s15c1Sym1 T1s15c1Sym2 T1s15c1Sym3 T1s15c3 T1s16c1d1 T1s16c1d2 "
      "T1s16c1pd1 T1s16c1pd2 T1s16c1pd3 T1s16c1pn1 T1s16c1pn2 T1s16c1pn3 T1s16c1Sym1 "
      "T1s16c1Sym2 T1s16c1Sym3 T1s16c3 T1s17c3 T1s18c3 T1s19c3 T1s20c3 T2s1c1 T2s1c3 T2s1c4 "
      "T2s1c5 T2s2c1 T2s2c3 T2s2c4 T2s2c5 T2s3c3 T2s3c4 T2s3c5 T2s4c1 T2s4c3 T2s4c4 T2s4c5 "
      "T2s5c3 T2s5c4 T2s6c3 T2s6c4 T2s7c1 T2s7c3 T2s7c4 T2s7c5 T2s8c1 T2s8c3 T2s8c4 T2s8c5 "
      "T2s9c1 T2s9c3 T2s9c4 T2s9c5 T2s10c3 T2s10c4 T2s10c5 T2s11c3 T2s11c4 T2s11c5 T2s12c3 "
      "T2s12c4 T2s12c5 T3s1c3 T3s1c4 T3s1c5 T3s1c6 T3s2c3 T3s2c4 T3s2c5 T3s2c6 T3s3c3 T3s3c4 "
      "T3s3c5 T3s3c6 T3s4c3 T3s4c4 T3s4c5 T3s4c6 T3s5c3 T3s5c4 T3s5c5 T3s5c6 T4s1c3 T4s1c4 "
      "T4s1c5 T4s1c6 T4s2c3 T4s2c4 T4s2c5 T4s2c6 T4s3c3 T4s3c4 T4s3c5 T4s3c6 T4s4c3 T4s4c4 "
      "T4s4c5 T4s4c6 T4s5c3 T4s5c4 T4s5c5 T4s5c6 T4s6c3 T4s6c4 T4s6c5 T4s6c6 T4s7c3 T4s7c4 "
      "T4s7c5 T4s7c6 T4s8c3 T4s8c4 T4s8c5 T4s8c6 T4s9c3 T4s9c4 T4s9c5 T4s9c6 T41s1c3 T41s2c3 "
      "T41s3c3 T41s4c3 T41s5c3 T41s5c4 T5s1c3 T5s1c4 T5s1c5 T5s1c6 T5s1c7 T5s1c8 T5s1c9 "
      "T5s1c10 T5s1c11 T5s1c12 T5s1c13 T5s1c14 T5s1c15 T5s1c16 T5s1c17 T5s1c18 T5s1c19 T5s1c20 "
      "T5s2c3 T5s2c4 T5s2c5 T5s2c6 T5s2c7 T5s2c8 T5s2c9 T5s2c10 T5s2c11 T5s2c15 T5s2c16 "
      "T5s2c17 T5s2c18 T5s2c19 T5s2c20 T5s3c3 T5s3c4 T5s3c5 T5s3c6 T5s3c7 T5s3c8 T5s3c9 "
      "T5s3c10 T5s3c11 T5s3c15 T5s3c16 T5s3c17 T5s4c3 T5s4c4 T5s4c5 T5s4c6 T5s4c7 T5s4c8 "
      "T5s4c9 T5s4c10 T5s4c11 T5s4c15 T5s4c16 T5s4c17 T5s5c3 T5s5c4 T5s5c5 T5s5c6 T5s5c7 "
      "T5s5c8 T5s5c9 T5s5c10 T5s5c11 T5s5c15 T5s5c16 T5s5c17 T5s6c3 T5s6c4 T5s6c5 T5s6c6 "
      "T5s6c7 T5s6c8 T5s6c9 T5s6c10 T5s6c11 T5s6c15 T5s6c16 T5s6c17 T5s7c3 T5s7c5 T5s7c6 "
      "T5s7c8 T5s7c9 T5s7c11 T5s7c12 T5s7c14 T5s7c15 T5s7c17 T5s7c18 T5s7c20 T6s1c3 T6s1c4 "
      "T6s1c5 T6s1c6 T6s1c7 T6s1c8 T6s1c9 T6s1c10 T6s2c3 T6s2c4 T6s2c5 T6s3c3 T6s3c4 T6s3c5 "
      "T6s4c3 T6s4c4 T6s4c5 T6s5c3 T6s5c4 T6s5c5 T7s1c3 T7s2c1d1 T7s2c1d2 T7m1 T7m2 T7m3 "
      "T7s2c1Sym1 T7s2c1Sym2 T7s2c1Sym3 T7s2c3 T7s3c3 T7s4c3 T7s5c3 T7s6c3 T7s7c3 T7s8c3 "
      "T7s9c3 T7s10c3 T7s11c1d1 T7s11c1d2 T7s11c1Sym1 T7s11c1Sym2 T7s11c1Sym3 T7s11c3 "
      "T7s12c1d1 T7s12c1d2 T7s12c1pd1 T7s12c1pd2 T7s12c1pd3 T7s12c1pn1 T7s12c1pn2 T7s12c1pn3 "
      "T7s12c1Sym1 T7s12c1Sym2 T7s12c1Sym3 T7s12c3 T7s13c3 T7s14c3 T7s15c3 T7s16c3 T8s1c3 "
      "T8s1c4 T8s2c3 T8s2c4 T8s3c3 T8s3c4 T8s4c3 T8s4c4 T8s5c3 T8s5c4 T8s6c3 T8s6c4 T8s7c3 "
      "T8s7c4 T8s8c3 T8s8c4 T8s9c3 T8s9c4 T8s10c3 T8s10c4 T9s1c3 T9s2c3 T9s3c3 T9s4c3 T9s5c3 ";
  std::set<std::string> stored, want;
  std::string codes;
  for (const fss::TCellKey &c : Cells()) {
    if (c.Kind == fss::TCellKind::Dash)
      continue;
    if (c.Key.starts_with("T2NS"))
      codes += c.Key + " ";
    else
      EXPECT_TRUE(stored.insert(c.Key).second) << c.Key;
  }
  for (size_t at = 0, end; (end = expected.find(' ', at)) != std::string::npos; at = end + 1)
    want.insert(expected.substr(at, end - at));
  EXPECT_EQ(want.size(), 339u);
  EXPECT_EQ(stored, want);
  EXPECT_EQ(codes, "T2NS1 T2NS2 T2NS3 T2NS4 T2NS5 T2NS6 T2NS8 T2NS9 T2NS10 T2NS11 ");
  const auto kind = [](const std::string &Key) {
    for (const fss::TCellKey &c : Cells())
      if (c.Key == Key)
        return c.Kind;
    return fss::TCellKind::Text;
  };
  EXPECT_EQ(kind("T2s5c5"), fss::TCellKind::Dash);
  EXPECT_EQ(kind("T5s7c4"), fss::TCellKind::Dash);
  EXPECT_EQ(kind("T4s5c3"), fss::TCellKind::Integer);
  EXPECT_EQ(kind("T41s5c3"), fss::TCellKind::Date);
}

class FssCalc11aWindow : public fss::TFssWindowFixture {
protected:
  FssCalc11aWindow()
      : TFssWindowFixture(TestHost(), ReportEdition(),
                          {"4-ФСС", "", "2011", "12 / ", "0", "20120115", "1"}) {}
};

// Each row list of the window writes "Ожидайте..." over itself while its columns are built.
// The 2011 form reads the legal form and the signer's place as the integers their stored
// texts begin with, as they stand: " 1" is the legal entity.
TEST_F(FssCalc11aWindow, LegalFormAndSignerReadAsStored) {
  fss::LegalFormAndSignerReadAsStoredExpect(*Form);
}

TEST_F(FssCalc11aWindow, RowListsWaitWhileTheirColumnsAreBuilt) { fss::FormListsWaitExpect(*Form); }

// The KPP's verdict by the 2011 form's rule: a code beginning with "00" passes, a small letter
// fails.
// The 2011 form opens with the focus on its registration number.
TEST_F(FssCalc11aWindow, OpensWithTheFocusOnTheRegistrationNumber) {
  EXPECT_EQ(OpenedFocus(), "EditStrNum");
}

// Импорт pressed by its key from a field ends with the focus on its button, also when the
// sources are missing.
TEST_F(FssCalc11aWindow, ImportEndsOnItsButton) {
  EXPECT_EQ(FocusAfterImportFrom("EditKolRab"), "BitBtnImport");
}

TEST_F(FssCalc11aWindow, KppCheckedByTheFormsRule) {
  EXPECT_EQ(KppVerdict("007701001"), "Ошибок нет");
  EXPECT_EQ(KppVerdict("7701a1001"), "Неверный символ \"a\" в позиции: 5");
  EXPECT_EQ(KppVerdict("7701A1001"), "Ошибок нет");
}

// The window opens on the document's period number and year as the register gives them
// ("06 / 2", "2011"), the card's requisites as it holds them: nothing tidies the title
// (the correction number, the headcount left empty) before the check.
TEST_F(FssCalc11aWindow, OpensOnTheDocumentsPeriodAsGiven) {
  EXPECT_EQ(OpenedTexts({"4-ФСС", "", "2011", "06 / 2", "0", "20120115", "1"},
                        {"EditPromRas", "EditYear", "EditNomKorr", "EditKolRab"}),
            (std::vector<std::string>{"2", "2011", "000", ""}));
  EXPECT_EQ(User().Pending(), 0u);
}

// The title page of the 2011 form: the name only from the card; the organisation's name and the
// address line grey; the address's clear button with its hint; the headings centred.
TEST_F(FssCalc11aWindow, TitleFieldsAsTheFormHasThem) {
  fss::TFssReport &r = *Form;
  EXPECT_NE(r.findChild<QPushButton *>(QStringLiteral("ButtonARus")), nullptr);
  fss::FormFieldsLookExpect(r, {{"EditName", true, false, ""},
                                {"EditFirm", true, true, ""},
                                {"EditARus", true, true, ""},
                                {"BitBtnARusClear", false, false, "Стереть адрес по КЛАДР"}});
  fss::FormColoursExpect(
      r, {"ComboBoxPeriod", "ComboBoxUpoln"},
      {{"EditR1T1s8c3", "#c0dcc0"}, {"EditNS3", "#d4d0c8"}, {"EditR1T1s1c3", ""}});
  // The title page's headings word for word, the form's misprints kept.
  EXPECT_EQ(fss::FormLabel(r, "LabelTop0"), "РАСЧЕТ");
  EXPECT_EQ(
      fss::FormLabel(r, "LabelTop1"),
      "по начисленным и уплаченным страховым взносам на обязательное социальное страхование на "
      "случай временной нетркдоспособности и в связи с материнством  и по обязательному "
      "социальному страхованию от несчатсных случаев на производстве и профессиональных "
      "заболеваний, а также по расходам на выплату страхового обеспечения");
  fss::TitleHeadingsCentredExpect(r);
  // The numbers, codes and counts take digits only, the KPP its own characters, the OKVED code,
  // the cipher and the telephone anything.
  fss::FormTypingExpect(r, {{"EditStrNum", "01-23 45", "012345"},
                            {"EditKod_Podch", "1/2", "12"},
                            {"EditINN", "77a0-1 2", "77012"},
                            {"EditOKATO", "45 2a", "452"},
                            {"EditYear", "2O12", "212"},
                            {"EditKolRab", "1,5", "15"},
                            {"EditKPP", "7707AB001X", "7707AB001"},
                            {"EditOKVED", "52,11 a", "52,11 a"},
                            {"EditNomKorr", "0 1a", "01"},
                            {"EditPromRas", "2-", "2"},
                            {"EditOKPO", "12 3", "123"},
                            {"EditStr", "1.5", "15"},
                            {"EditKopDoc", "3a", "3"},
                            {"EditInval", "-2", "2"},
                            {"EditShifr1", " 7a1", " 7a1"},
                            {"EditTelIsp", "+7 (495)", "+7 (495)"}});
}

// The 2011 title page: the address line led by "Адрес по КЛАДР" in its caption's place, the
// clear button after the line; the representative's document label "Label119", shown with its
// field for the representative only.
TEST_F(FssCalc11aWindow, AddressLineAndSignerDocLabelAsTheForm) {
  fss::FormAddressAndSignerDocExpect(*Form, "Label119", {false, true});
}

// The 2011 form's tables 1 and 7 stand as two blocks side by side (rows 1 to 11 and 12 to 20;
// 1 to 9 and 10 to 16), table 2's accrual codes in a panel under the table headed by Label86,
// and the legal-form pair on a line of its own with no caption before it.
TEST_F(FssCalc11aWindow, TwoBlockTablesCodesPanelAndPayerPairAsTheForm) {
  fss::FormBlocksCodesAndPayerExpect(*Form, "", "Label86", false, false);
}

// The title page's lines from the top as the 2011 form lays them: the person's kind, the
// numbers and codes, the cipher and the name, the correction number, the period and the year,
// the address, the counts, the signer, the telephone last; the Tab key walks them so.
TEST_F(FssCalc11aWindow, TitleLinesInTheFormsOrder) {
  fss::TFssReport &r = *Form;
  fss::FormLinesTopDownExpect(
      r,
      {"RadioButtonUL", "EditStrNum",   "EditKod_Podch",  "EditINN",  "EditKPP",    "EditOGRN",
       "EditOKOPF",     "EditOKATO",    "EditOKPO",       "EditOKFS", "EditOKVED",  "EditShifr1",
       "EditName",      "EditNomKorr",  "ComboBoxPeriod", "EditYear", "EditARus",   "EditKolRab",
       "EditWomen",     "EditInval",    "EditRabVred",    "EditStr",  "EditKopDoc", "ComboBoxUpoln",
       "EditNameRuk",   "EditDocUpoln", "EditTelIsp"});
  EXPECT_EQ(fss::FormTopOf(r, "EditStrNumObos"), fss::FormTopOf(r, "EditStrNum"));
  EXPECT_EQ(fss::FormTopOf(r, "EditPromRas"), fss::FormTopOf(r, "ComboBoxPeriod"));
  EXPECT_EQ(r.Control("EditShifr3")->nextInFocusChain(), r.Control("EditName"));
  EXPECT_EQ(r.Control("EditYear")->nextInFocusChain(), r.Control("ButtonARus"));
  EXPECT_EQ(r.Control("ButtonARus")->nextInFocusChain(), r.Control("EditARus"));
}

// The 2011 tabs read as the form: its own tables 4 and 4.1 (the register's date and number in
// line 5), table 3 to its row 5, no previous periods; the titles and notes as the form words
// them; the rows' names, codes or row buttons and cells on one line; 1366x768.
TEST_F(FssCalc11aWindow, TablesReadAsTheFormAndFitTheScreen) {
  fss::TFssReport &r = *Form;
  fss::FormLookShow(r, "11a");
  fss::FormLinesExpect(
      r,
      {{"LabelR1T1s20c1", "в том числе недоимка", "EditR1T1s20c3", "LabelR1T1s20c2"},
       {"LabelR1T1s18c1", "Всего (стр. 12+15+16+17)", "EditR1T1s18c3", "ButtonR1T1s18c2"},
       {"LabelR1T3s5c1",
        "из них: сумма выплат и иных вознаграждений физическим лицам, являющимся инвалидами I, "
        "II, III группы",
        "EditR1T3s5c6", "LabelR1T3s5c2"},
       {"LabelR1T4s9c1", "Удельный вес зарплаты инвалидов, % (стр.8/стр.7)*100", "EditR1T4s9c6",
        "ButtonR1T4s9c2"},
       {"LabelR1T4s4c1", "Среднесписочная численность, всего (чел.)", "EditR1T4s4c3",
        "LabelR1T4s4c2"},
       {"LabelR1T41s4c1", "", "EditR1T41s4c3", "ButtonR1T41s4c2"},
       {"LabelR1T41s5c1",
        "Сведения о выписке из реестра аккредитованных организаций, осуществляющих деятельность в "
        "области информационных технологий (***)",
        "EditR1T41s5c4", "LabelR1T41s5c2"},
       {"LabelR1T5s7c1", "ВСЕГО (1+2+3+6)", "EditR1T5s7c3", "ButtonR1T5s7c2"},
       {"LabelR2T6s5c1", "за 3 месяц", "EditR2T6s5c5", "LabelR2T6s5c2"},
       {"LabelR2T7s13c1", "Списанная сумма задолженности страхователя", "EditR2T7s13c3",
        "LabelR2T7s13c2"},
       {"LabelR2T8s10c1", "Всего расходов (сумма стр. 1, 4, 7, 9)", "EditR2T8s10c4",
        "ButtonR2T8s10c2"},
       {"LabelR2T9s5c1",
        "в том числе пострадавших (застрахованных) по случаям, закончившимся только временной "
        "нетрудоспособностью",
        "EditR2T9s5c3", "LabelR2T9s5c2"}});
  EXPECT_EQ(fss::FormControl(r, "LabelR1T3s6c1"), nullptr);
  EXPECT_NE(fss::FormControl(r, "EditR1T41s5c3"), nullptr);
  for (const char *page : {"TabSheetR1T1", "TabSheetR1T3", "TabSheetR2T7"})
    EXPECT_FALSE(fss::FormPageHasLabel(r, page, "Предыдущий период")) << page;
  EXPECT_TRUE(fss::FormPageHasLabel(r, "TabSheetR1T1", "Код строк"));
  // The women beside their field, the disabled and harmful-work counts under " из них :".
  EXPECT_EQ(fss::FormLabel(r, "LabelWomen"), "женщин");
  EXPECT_TRUE(fss::FormPageHasLabel(r, "TabSheetMain", " из них :"));
  EXPECT_TRUE(fss::FormPageHasLabel(r, "TabSheetR1T1", "дата, N платеж. поруч."));
  // The groups' captions across the tables: table 2's payments, table 4's two kinds of
  // organisation.
  EXPECT_TRUE(fss::FormPageHasLabel(r, "TabSheetR1T2", "ВЫПЛАТА ПОСОБИЙ"));
  // Table 2's codes under the import panel's caption, table 6's payments grouped, its months
  // under "В том числе:", table 5's heads with their word breaks.
  for (const auto &[page, text] :
       {std::pair{"TabSheetR1T2",
                  "Начисления, по которым импортируются данные из программы \"Мирван\""},
        {"TabSheetR2T6", "Выплаты и иные вознаграждения в пользу работников"},
        {"TabSheetR2T6", "В том числе:"},
        {"TabSheetR2T6",
         "Размер страхового тарифа в соответстии с классом профессио- нального риска (%)"},
        {"TabSheetR2T6", "Скидка к страхо- вому тарифу"},
        {"TabSheetR1T5", "число получа- телей"},
        {"TabSheetR1T5", "коли- чество дней, выплат, пособий"}})
    EXPECT_TRUE(fss::FormPageHasLabel(r, page, text)) << text;
  for (const char *group :
       {"I. Для общественных организация инвалидов (в том числе созданных как союзы "
        "общественных организаций инвалидов)",
        "II. Для организаций, уставной капитал которых полностью состоит из вкладов "
        "общественных организаций инвалидов"})
    EXPECT_TRUE(fss::FormPageHasLabel(r, "TabSheetR1T4", group)) << group;
  for (const auto &[name, text] :
       {std::pair{"LabelR1T1_Top0",
                  "РАЗДЕЛ I. РАСЧЕТ ПО НАЧИСЛЕННЫМ, УПЛАЧЕННЫМ СТРАХОВЫМ ВЗНОСАМ НА ОБЯЗАТЕЛЬНОЕ "
                  "СОЦИАЛЬНОЕ СТРАХОВАНИЕ НА СЛУЧАЙ ВРЕМЕННОЙ НЕТРУДОСПОСОБНОСТИ С В СВЯЗИ С "
                  "МАТЕРИНСТВОМ И ПРОИЗВОДСТВЕННЫМИ РАСХОДАМИ"},
        {"LabelR1T1_Top1", "РАСЧЕТЫ ПО ОБЯЗАТЕЛЬНОМУ СОЦИАЛЬНОМУ СТРАХОВАНИЮ НА СЛУЧАЙ ВРЕМЕННОЙ "
                           "НЕТРУДОСПОСОБНОСТИ И В СВЯЗИ С МАТЕРИНСТВОМ"},
        {"LabelR1T3_Top0", "РАСЧЕТ БАЗЫ ДЛЯ НАЧИСЛЕНИЯ СТРАХОВЫХ ВЗНОСОВ"},
        {"LabelR1T4_Top0", "Расчет соответствия условий на право применения плательщиками "
                           "страховых взносов пониженного тарифа страховых взносов, установленного "
                           "частью 2 ст. 58 ФЗ от 24 июля 2009г. №212-ФЗ"},
        {"LabelR1T4_Top1", "Таблица 4"},
        {"LabelR1T41_Top1", "Таблица 4.1"},
        {"LabelR1T5_Top1", "Таблица 5"},
        {"LabelR2T6_Top2", "Таблица 6"},
        {"LabelR2T9_Top0", "ЧИСЛЕННОСТЬ ПОСТРАДАВШИХ (ЗАСТРАХОВАННЫХ) ПО СТРАХОВЫМ СЛУЧАЯМ, "
                           "ПРОИЗОШЕДШИМ (ВПЕРВЫЕ УСТАНОВЛЕННЫМ) В ОТЧЕТНОМ ПЕРИОДЕ "},
        {"LabelR1T31_Top0",
         "Сведения, необходимые для применения плательщиками страховых взносов пониженного "
         "тарифа  страховых взносов, установленного частью 2 статьи 58 федеральгог закона от 24 "
         "июля 2009г № 212-ФЗ <*>"},
        {"LabelR1T31_Top1", "Таблица 3.1"},
        {"LabelR1T31_Down0", "<*> Представляется плательщиками страховых взносов, производящими "
                             "выплаты инвалидам, облагаемые по пониженному тарифу."},
        {"LabelTop0", "РАСЧЕТ"}})
    EXPECT_EQ(fss::FormLabel(r, name), text) << name;
  EXPECT_EQ(fss::FormLabel(r, "LabelR1T41_Down3").substr(0, 6), "<***> ");
  // The title page's classifier codes in the form's order, its own words.
  std::vector<std::string> codes;
  for (const fss::TTitleKey &t : ReportEdition().Title)
    if (t.Key.starts_with("OK") && t.Key != "OKVED")
      codes.push_back(t.Key);
  EXPECT_EQ(codes, (std::vector<std::string>{"OKOPF", "OKATO", "OKPO", "OKFS"}));
  for (const auto &[name, text] : {std::pair{"LabelOKOPF", "ОКОПФ"},
                                   {"LabelOKPO", "ОКПО"},
                                   {"LabelOKFS", "ОКФС"},
                                   {"LabelOGRN", "ОГРН (ОГРННП)"},
                                   {"LabelWomen", "женщин"}})
    EXPECT_EQ(fss::FormLabel(r, name), text) << name;
  EXPECT_EQ(fss::FormControl(r, "LabelR1T42_Top0"), nullptr);
  fss::FormTabOf(r, fss::FormControl(r, "EditStrNum"));
  EXPECT_FALSE(fss::FormControl(r, "ComboBoxLikvid")->isVisible());
  // The bottom row in the form's order, the closing buttons first: no next period, each button
  // with its hint.
  EXPECT_EQ(fss::FormBottomRow(r),
            (std::vector<std::string>{"BitBtnOK Сохранить", "BitBtnCancel Отменить",
                                      "BitBtnRtf Доку&мент", "BitBtnImport &Импорт",
                                      "BitBtnXml XML-Фа&йл", "BitBtnCheck Про&верить"}));
  std::vector<std::string> hints;
  for (const char *b : {"BitBtnOK", "BitBtnCancel", "BitBtnRtf", "BitBtnXml", "BitBtnCheck"})
    hints.push_back(QtToCp(fss::FormControl(r, b)->toolTip()));
  EXPECT_EQ(hints, (std::vector<std::string>{"Завершить и сохранить все изменения",
                                             "Завершить с отменой всех изменений",
                                             "Формирование и просмотр документа",
                                             "Формирование XML-файла", "Проверка отчетности"}));
  // Their panel has its own hint, shown over the gaps between them.
  QWidget *panel = fss::FormControl(r, "PanelDown");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isAncestorOf(fss::FormControl(r, "BitBtnCheck")));
  EXPECT_EQ(QtToCp(panel->toolTip()), "Кнопки завершения");
  EXPECT_EQ(QtToCp(panel->statusTip()), "Кнопки завершения");
  EXPECT_LE(r.minimumSizeHint().width(), 1366);
  EXPECT_LE(r.minimumSizeHint().height(), 768);
}

// The window of 2011: its caption, no presence marks, two signers (the document line hidden by
// a change of the list only), table 1's parts disabled,
// a negative amount that rounds to nothing written without its "-".
TEST_F(FssCalc11aWindow, NewCard) {
  fss::TFssReport &r = *Form;
  TLxBase empty;
  r.LoadFields(empty);
  EXPECT_EQ(QtToCp(r.windowTitle()), "Форма-4 ФСС");
  EXPECT_TRUE(ReportEdition().Ticks.empty());
  // List 3.1 stands on its page without a presence mark.
  EXPECT_EQ(r.findChild<QWidget *>(QStringLiteral("CheckBoxR1T31ok")), nullptr);
  EXPECT_NE(r.findChild<QWidget *>(QStringLiteral("PanelR1T31")), nullptr);
  auto *signers = static_cast<QComboBox *>(r.Control("ComboBoxUpoln"));
  ASSERT_EQ(signers->count(), 2);
  EXPECT_EQ(QtToCp(signers->itemText(1)), "2-уполномоченный представитель");
  // The representative's document line stands shown after the load with the insurer chosen;
  // only a change of the list hides it for the insurer.
  QWidget *doc = r.Control("EditDocUpoln");
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(signers->currentIndex(), 0);
  EXPECT_FALSE(doc->isHidden());
  signers->setCurrentIndex(1);
  EXPECT_FALSE(doc->isHidden());
  signers->setCurrentIndex(0);
  EXPECT_TRUE(doc->isHidden());
  for (const char *b : {"ButtonR1T1s10c2", "ButtonR1T1s11c2"}) {
    QWidget *w = r.findChild<QWidget *>(CpToQt(b));
    ASSERT_NE(w, nullptr) << b;
    EXPECT_FALSE(w->isEnabled()) << b;
  }
  EXPECT_EQ(r.Cell("T8s9c3") + r.Cell("T8s10c3"), "XX");
  EXPECT_EQ(QtToCp(r.findChild<QWidget *>(QStringLiteral("BitBtnImport"))->toolTip()),
            "Импорт данных из программы \"Карточки ВЕСК\"");
  // The document and the file are both written.
  for (const char *b : {"BitBtnRtf", "BitBtnXml"}) {
    QWidget *w = r.findChild<QWidget *>(CpToQt(b));
    ASSERT_NE(w, nullptr) << b;
    EXPECT_TRUE(w->isEnabled()) << b;
  }
  // The classifier codes of the 2011 title around OKATO.
  for (const char *c : {"EditOKOPF", "EditOKATO", "EditOKPO", "EditOKFS"})
    EXPECT_NE(r.findChild<QWidget *>(CpToQt(c)), nullptr) << c;
  fss::CellEdit(&r, "T1s1c3")->setText(QStringLiteral("-0.004"));
  r.EditsNormalize();
  EXPECT_EQ(r.Cell("T1s1c3"), "0.00");
}

// A row button of the 2011 form fills its cells and moves no focus: table 5's "3" and table
// 8's "1", "4", "7" and "10" leave it in the cell it was in.
TEST_F(FssCalc11aWindow, RowButtonsKeepTheFocus) {
  fss::RowButtonsKeepTheFocusExpect(*Form, fss::RowButtonsFocus2014);
}

// Table 5's "3" adds rows 4 and 5, its "7" rows 1, 2, 3 and 6; row 19 and table 8's sums on the
// decimal texts; the shares of tables 4 and 4.1 (a zero base gives "100.00" over a part, "0.00"
// over none).
TEST_F(FssCalc11aWindow, RowButtons) {
  const struct {
    std::vector<std::pair<const char *, const char *>> Cells;
    const char *Button;
    std::vector<std::pair<const char *, const char *>> Then;
  } cases[] = {
      {{{"T5s4c5", "10"}, {"T5s5c5", "2.5"}, {"T5s4c3", "1"}, {"T5s5c3", "2"}},
       "ButtonR1T5s3c2",
       {{"T5s3c5", "12.5"}, {"T5s3c3", "3"}}},
      // Sums of decimal texts as computed, with their operands' decimals.
      {{{"T1s8c3", "250.5"}, {"T1s18c3", "100"}}, "ButtonR1T1s19c2", {{"T1s19c3", "150.5"}}},
      {{{"T8s2c3", "5"}, {"T8s3c3", "7"}, {"T8s2c4", "10.50"}, {"T8s3c4", "2.25"}},
       "ButtonR2T8s1c2",
       {{"T8s1c3", "12"}, {"T8s1c4", "12.75"}}},
      {{{"T5s1c5", "1"}, {"T5s2c5", "2"}, {"T5s3c5", "3"}, {"T5s6c5", "4.25"}},
       "ButtonR1T5s7c2",
       {{"T5s7c5", "10.25"}}},
      {{{"T4s4c3", "4"}, {"T4s5c3", "1"}, {"T4s7c4", "3"}, {"T4s8c4", "1"}},
       "ButtonR1T4s6c2",
       {{"T4s6c3", "25.00"}, {"T4s6c4", "0.00"}, {"T4s9c4", ""}}},
      {{{"T4s7c4", "3"}, {"T4s8c4", "1"}}, "ButtonR1T4s9c2", {{"T4s9c4", "33.33"}}},
      {{{"T41s3c3", "3"}}, "ButtonR1T41s4c2", {{"T41s4c3", "100.00"}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Button);
    auto r = Make();
    TLxBase empty;
    r->LoadFields(empty);
    for (const auto &[key, value] : c.Cells)
      fss::CellEdit(r.get(), key)->setText(CpToQt(value));
    ClickButton(r.get(), c.Button);
    for (const auto &[key, value] : c.Then)
      EXPECT_EQ(r->Cell(key), value) << key;
  }
}

// The row buttons of this form with its hints (none where it gives none); table 3's column 3
// and table 6's row 1 are typed, without a button.
TEST_F(FssCalc11aWindow, RowButtonsCaptionedAsTheForm) {
  fss::TFssReport &r = *Form;
  const struct {
    const char *Button, *Caption, *Hint;
  } buttons[] = {
      {"ButtonR1T1s2c1d2", "за три месяца", "Рассчитать сумму за отчетный квартал"},
      {"ButtonR1T1s3c2", "3 ", ""},
      {"ButtonR1T1s8c2", "8", "Сумма (стр.1+2+3+4+5+6+7)"},
      {"ButtonR1T1s9c2", "9", "Сумма (стр.10+11)"},
      {"ButtonR1T1s10c2", "10", ""},
      {"ButtonR1T1s12c2", "12", "Сумма (стр. 13+14)"},
      {"ButtonR1T1s18c2", "18", "Сумма (стр. 12+15+16+17)"},
      {"ButtonR1T1s19c2", "19", "Расчет (стр.8-18, если >0"},
      {"ButtonR1T2s7c2", "7", "Сумма стр.8+9"},
      {"ButtonR1T2s12c2", "12", "Сумма стр.1+3+5+6+7+10+11"},
      {"ButtonR1T3s4c2", "4", "Расчет стр.1-2-3"},
      {"ButtonR1T4s3c2", "3", ""},
      {"ButtonR1T41s4c2", "4", ""},
      {"ButtonR1T5s3c2", "3", "Расчет (стр.4+5)"},
      {"ButtonR1T5s7c2", "7", "Расчет (стр.1+2+3+6)"},
      {"ButtonR2T6s2c2", "2", "Рассчитать ежемесячное пособие по уходу за ребенком"},
      {"ButtonR2T7s11c1d2", "за три месяца", "Рассчитать сумму за отчетный квартал"},
      {"ButtonR2T7s8c2", "8", "Рассчитать"},
      {"ButtonR2T7s9c2", "9", "Расчет (стр.14-стр.8, если >=0)"},
      {"ButtonR2T7s15c2", "15", "Расчет (стр.8-стр.14, если >=0)"},
      {"ButtonR2T8s7c2", "7", "Рассчитать (стр.8)"},
      {"ButtonR2T9s4c2", "4", "Рассчитать (стр.1+3)"},
  };
  for (const auto &b : buttons) {
    auto *w = qobject_cast<QPushButton *>(fss::FormControl(r, b.Button));
    ASSERT_NE(w, nullptr) << b.Button;
    EXPECT_EQ(QtToCp(w->text()) + "|" + QtToCp(w->toolTip()), std::string(b.Caption) + "|" + b.Hint)
        << b.Button;
    // The status line shows the form's own hint too.
    EXPECT_EQ(QtToCp(w->statusTip()), b.Hint) << b.Button;
  }
  for (const char *none : {"ButtonR1T3s1c3", "ButtonR1T3s5c3", "ButtonR2T6s1c2"})
    EXPECT_EQ(fss::FormControl(r, none), nullptr) << none;
}

// 2011 and earlier pass; 2012 goes to the new form with its box.
TEST_F(FssCalc11aWindow, YearGate) {
  const struct {
    const char *Year;
    bool Passes;
  } cases[] = {{"2011", true}, {"0000", true}, {"2012", false}, {"2013", false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Year);
    std::string box;
    User().In("Внимание!").Then([&box](QDialog *b) {
      box = BoxText(b);
      b->done(mrCancel);
    });
    EXPECT_EQ(YearGate(c.Year), c.Passes);
    if (!c.Passes)
      EXPECT_EQ(box, "\rНачиная с отчетности за 1 квартал 2012 года\rдолжна применяться новая "
                     "форма!\r\rПриказ Минздравсоцразвития России от 12.03.2012 №216н.\r");
    else
      EXPECT_EQ(box, "");
    User().Reset();
  }
}

// The ratio of a step (1 to 130) over the given values and table 3.1 rows.
fss::TRatioCheck RunStep(int Step, const std::map<std::string, std::string> &Values,
                         size_t ListRows = 0) {
  fss::TRatioValues v{.Get =
                          [&Values](const std::string &K) {
                            const auto it = Values.find(K);
                            return it == Values.end() ? std::string() : it->second;
                          },
                      .NumRules = &NumRulesDigits};
  for (size_t i = 0; i < ListRows; ++i)
    v.Lists["R1T31"].push_back(
        {"А", "Б", "В", "20110101", "", "100.00", "", "30.00", "30.00", "40.00"});
  int n = 0;
  for (const fss::TRatioSection &s : Ratios())
    for (const fss::TRatio &r : s.Ratios)
      if (++n == Step) {
        fss::TRatioCheck c{r.No, r.Indicator, r.Rel, r.Label, r.PreLabel};
        r.Rule(v, c);
        return c;
      }
  ADD_FAILURE() << "no step " << Step;
  return {};
}

TEST(FssCalc11aCheck, OneHundredAndThirtyInTenGroups) {
  size_t n = 0;
  for (const fss::TRatioSection &s : Ratios())
    n += s.Ratios.size();
  EXPECT_EQ(n, 130u);
  EXPECT_EQ(Ratios().size(), 10u);
  // Every description line is the report's 74 characters wide.
  for (const fss::TRatioSection &s : Ratios())
    for (const fss::TRatio &r : s.Ratios)
      for (const std::string &l : r.PreLabel)
        EXPECT_EQ(l.size(), 74u) << l;
}

// Section I's heading in the lines the form lays it out, before table 1's first ratio.
TEST(FssCalc11aCheck, SectionHeadingLaidOutAsTheForm) {
  const std::string bar(1, '\xA6');
  std::map<std::string, std::string> v{{"ГОД", "2011"}, {"ПЕР", "06"}};
  fss::TFssCheck check{CheckLook()};
  check.Run(Ratios(), {.Get = [&v](const std::string &K) { return v[K]; }});
  const std::vector<std::string> block = {
      "      Раздел I. Расчет по начисленным, уплаченным страховым взносам      " + bar,
      "        на обязательное социальное страхование на случай временной       " + bar,
      "               нетрудоспособности и в связи с материнством               " + bar,
      "                       и произведенными расходами                        " + bar};
  EXPECT_NE(std::search(check.Passed.begin(), check.Passed.end(), block.begin(), block.end()),
            check.Passed.end());
}

TEST(FssCalc11aCheck, SpotRatios) {
  const struct {
    int Step;
    std::map<std::string, std::string> Values;
    size_t Rows;
    bool Passed;
    const char *Left, *Right;
  } cases[] = {
      {1, {}, 0, false, "", "НЕ ЗАПОЛНЕН"},
      {1, {{"StrNum", "0123456789"}}, 0, true, "0123456789", "ЗАПОЛНЕН (10 цифр)"},
      {2, {{"Kod_Podch", "1234"}}, 0, false, "1234", "НЕ 5 ЦИФР"},
      // Mended: a code of the regions 01 to 09 keeps its five digits.
      {2, {{"Kod_Podch", "01011"}}, 0, true, "01011", "ЗАПОЛНЕН (5 цифр)"},
      {3, {{"ГОД", "0000"}}, 0, false, "0000", "2011"},
      {4, {{"Шифр1", "121"}}, 0, false, "121", "НЕВЕРЕН"},
      {4, {{"Шифр1", "081"}}, 0, true, "081", "081"},
      {8, {{"ЖЕН", "0"}}, 0, true, "0", fss::RatioNoCheckText},
      {8, {{"ЖЕН", "0"}, {"T2s3c3", "5"}}, 0, false, "0", "0"},
      // The limit of code 032: 1.9 per cent of the base and a rouble.
      {13,
       {{"Шифр1", "032"}, {"T3s4c3", "100000"}, {"T1s2c3", "1901.00"}},
       0,
       true,
       "1901.00",
       "1901.00"},
      {13,
       {{"Шифр1", "032"}, {"T3s4c3", "100000"}, {"T1s2c3", "1901.01"}},
       0,
       false,
       "1901.01",
       "1901.00"},
      // Another code's limit does not apply: passed, the limit shown.
      {15,
       {{"Шифр1", "032"}, {"T3s4c3", "100000"}, {"T1s2c3", "5000"}},
       0,
       true,
       "5000",
       "1901.00"},
      {18, {{"Шифр1", "081"}, {"T1s2c3", "1.00"}}, 0, false, "1.00", "0.00"},
      {21, {{"Шифр1", "121"}, {"T1s2c3", "5"}}, 0, true, "5", "0"},
      {23, {{"T1s18c3", "100"}, {"T1s8c3", "250"}, {"T1s9c3", "0"}}, 0, true, "0", "0"},
      {23, {{"T1s18c3", "250"}, {"T1s8c3", "100"}, {"T1s9c3", "150"}}, 0, true, "150", "150"},
      {48, {{"ЖЕН", "3"}, {"T2s3c3", "7"}}, 0, true, "7", "7"},
      // List 3.1 against table 3 row 5.
      {67, {{"T3s5c3", "200.00"}}, 2, true, "200.00", "200.00"},
      {70, {{"T3s5c6", "40.00"}}, 2, false, "80.00", "40.00"},
      {71, {{"Шифр1", "051"}, {"ИНВ", "2"}}, 0, false, "", "2"},
      {71, {{"Шифр1", "041"}, {"ИНВ", "2"}}, 0, true, "", ""},
      {72, {{"Шифр1", "041"}}, 0, true, "", "0"},
      {105,
       {{"T6s1c6", "0.2"}, {"T6s1c7", "10"}, {"T6s1c9", "0"}, {"T6s1c10", "0.18"}},
       0,
       true,
       "0.18",
       "0.18"},
      {128, {{"T9s2c3", "3"}, {"T9s1c3", "2"}}, 0, false, "3", "2"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Step);
    const fss::TRatioCheck r = RunStep(c.Step, c.Values, c.Rows);
    EXPECT_EQ(r.Passed, c.Passed);
    ASSERT_EQ(r.Values.size(), 1u);
    EXPECT_EQ(r.Values[0].Value, c.Left);
    EXPECT_EQ(r.Values[0].Expected, c.Right);
  }
}

// The report under this form's header (no point after "котор"), the title's block, a ratio's
// own lines; the family's header stays as it was.
TEST_F(FssCalc11aWindow, ReportHeaderAndBlocks) {
  fss::TFssReport &r = *Form;
  TLxBase empty;
  r.LoadFields(empty);
  r.TitleSet("ГОД", "2011");
  r.CellPut("T9s2c3", "3");
  std::string errors;
  User().In("Ошибки").Then([&errors](QDialog *w) {
    errors = MemoText(w);
    w->done(mrCancel);
  });
  EXPECT_FALSE(ReportEdition().Check(r, false));
  EXPECT_EQ(User().Pending(), 0u);
  const std::string head = "№№¦Период ¦ Показатели сопоставляемые  ¦  ¦с котор произв. "
                           "сопоставление ¦Результат";
  EXPECT_EQ(head.size(), 83u);
  EXPECT_EQ(errors.substr(0, head.size()), head);
  EXPECT_NE(errors.find("               Информационные показатели титульного листа"),
            std::string::npos);
  EXPECT_NE(errors.find("1 ¦квартал¦Ф-4 раздел 2 табл. 9 строка ¦< ¦"), std::string::npos);
  EXPECT_NE(errors.find("     Раздел II. Расчет по начисленным, уплаченным страховым взносам"),
            std::string::npos);
  fss::TFssCheck family(fss::f2014::CheckLook());
  EXPECT_NE(family.Passed.front().find("с котор.произв."), std::string::npos);
}

// The 2011 check counts table 3.1 by the total under the surname: once the last person was
// deleted the list counts "0", and step 71 shows that "0" (a list read without persons shows
// none).
TEST_F(FssCalc11aWindow, CheckCountsTheEmptiedListAsZero) {
  fss::FormCheckCountsEmptiedListExpect(*Form, ReportEdition(), "2011");
}

class FssCalc11aImport : public fss::TFssImportFixture {
protected:
  FssCalc11aImport()
      : TFssImportFixture(TestHost(), ReportEdition(),
                          {"4-ФСС", "", "2011", "09 / ", "0", "20111015", "1"}, "2011", "09") {}
};

// Nine months of 2011 at 60000 a month cross 463000 in August; a disabled person of tariff
// "03" goes into table 3's row 5 and the list with the dates of the group that holds the
// period's end; the report is not marked changed by it.
TEST_F(FssCalc11aImport, BaseAcrossTheLimit) {
  fss::TFssReport &r = *Form;
  std::map<int, std::string> above, small;
  for (int m = 1; m <= 9; ++m) {
    above[m] = "60000";
    small[m] = "1000";
  }
  ASSERT_TRUE(
      DedUzavMake(Funds + "DedUzav.LXB", {{"1", "01", {{"ИТ", MonthValues(above)}}, {}, {}},
                                          {"2", "03", {{"ИТ", MonthValues(small)}}, {}, {}}}));
  ASSERT_TRUE(PersonnelMainMake(Staff + "Main.LXB", {{{"К", "2"},
                                                      {"ФФ", "Петров"},
                                                      {"ФИ", "Петр"},
                                                      {"ФО", "Петрович"},
                                                      {"иДН", "20110101"},
                                                      {"иДК", "20121231"}}}));
  ASSERT_TRUE(
      AccrualKindsMake(Payroll + AccrualKindsNaUd, {{"42", "9.1.01.1"}, {"77", "9.1.01.1"}}));
  // A maternity benefit of August onto row 3; code 77 has no row of table 2.
  const std::map<int, std::vector<TPayTotal>> months = {
      {8, {{"42", "1", "140", "60000"}, {"77", "1", "", "500"}}}};
  for (int m = 1; m <= 9; ++m)
    ASSERT_TRUE(PayTotalsMake(PayTotalsFile(Tmp / "Mirvan/Data", "2011", m),
                              months.contains(m) ? months.at(m) : std::vector<TPayTotal>{}));
  // One box a month of totals read, August's unlisted total before its own.
  std::vector<std::string> expected;
  for (int m = 1; m <= 9; ++m) {
    if (m == 8)
      expected.push_back("Ошибка !!! :  Не указана строка куда записывать-77");
    expected.push_back(": /PayTotals0" + StrOfInt(m) + ".lxb");
  }
  expected.push_back("Сообщение: \rИмпорт данных завершен.\r");
  r.Modified = false;
  EXPECT_EQ(Import(), expected);
  // The import's fill, list included, leaves the change mark: the close asks nothing.
  EXPECT_FALSE(r.Modified);
  EXPECT_EQ(r.Cell("T2s3c4"), "60000.00");
  // Days as the totals made them, with two decimals; row 3 has no count of cases.
  EXPECT_EQ(r.Cell("T2s3c3"), "140.00");
  // 540000 + 9000; 77000 above the limit: 17000 in August, 60000 in September.
  const std::vector<std::pair<const char *, const char *>> cells = {
      {"T3s1c3", "549000.00"}, {"T3s3c3", "77000.00"}, {"T3s3c4", "0.00"},
      {"T3s3c5", "17000.00"},  {"T3s3c6", "60000.00"}, {"T3s5c3", "9000.00"},
      {"T1m1", "Июль"},        {"T2s5c5", ""},         {"T2s6c5", ""}};
  for (const auto &[key, value] : cells)
    EXPECT_EQ(r.Cell(key), value) << key;
  ASSERT_EQ(r.RowList("R1T31")->Rows().size(), 1u);
  EXPECT_EQ(r.RowList("R1T31")->Rows()[0][3], "20110101");
}

// A disabled person above the year's limit: table 3's row 5 and the list take the whole base,
// the excess over 463000 not taken off (row 3 still shows it).
TEST_F(FssCalc11aImport, DisabledPersonsBaseKeepsItsExcess) {
  fss::TFssReport &r = *Form;
  std::map<int, std::string> above;
  for (int m = 1; m <= 9; ++m)
    above[m] = "60000";
  ASSERT_TRUE(
      DedUzavMake(Funds + "DedUzav.LXB", {{"2", "03", {{"ИТ", MonthValues(above)}}, {}, {}}}));
  ASSERT_TRUE(PersonnelMainMake(Staff + "Main.LXB", {{{"К", "2"}, {"ФФ", "Петров"}}}));
  ASSERT_TRUE(AccrualKindsMake(Payroll + AccrualKindsNaUd, {{"42", "9.1.01.1"}}));
  for (int m = 1; m <= 9; ++m)
    ASSERT_TRUE(PayTotalsMake(PayTotalsFile(Tmp / "Mirvan/Data", "2011", m), {}));
  const std::vector<std::string> boxes = Import();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back(), "Сообщение: \rИмпорт данных завершен.\r");
  for (const auto &[key, value] : std::vector<std::pair<const char *, const char *>>{
           {"T3s3c3", "77000.00"}, {"T3s5c3", "540000.00"}, {"T3s5c6", "60000.00"}})
    EXPECT_EQ(r.Cell(key), value) << key;
  ASSERT_EQ(r.RowList("R1T31")->Rows().size(), 1u);
  EXPECT_EQ(r.RowList("R1T31")->Rows()[0][5], "540000.00");
}

// The log of an import holds its persons only, as the form logs them: no line of the run
// around them; nothing for a person without a code.
TEST_F(FssCalc11aImport, PersonsOnlyLogged) {
  LoggedPersonsMake(7);
  ASSERT_TRUE(AccrualKindsMake(Payroll + AccrualKindsNaUd, {{"3", "9.1.01.1"}}));
  const std::vector<std::string> lines = ImportLogged("FssCalc11a");
  EXPECT_EQ(lines, (std::vector<std::string>{
                       " (7) Петров Петр Петрович",
                       " Импорт.Раздел41 \"Петров Петр Петрович\" - perG=v1Vl+v2Vl+v3Vl",
                       " Кода (9) нет в БД программы \"ОРДЕЛ\"!"}));
}

// Each source left out in turn: without the funds product's persons the import is refused and
// the window keeps its values; a missing scale, accrual kinds file or month is named once and the
// rest is imported.
TEST_F(FssCalc11aImport, EachSourceMissing) {
  const struct {
    const char *Missing;
    bool Completes;
  } cases[] = {{"Vesk10/Data/2011/DedUzav.LXB", false},
               {"System/FssTax.LXB", true},
               {"Mirvan/Data/2011/NaUd.LXB", true},
               {"Mirvan/Data/2011/PayTotals05.LXB", true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Missing);
    ASSERT_TRUE(DedUzavMake(Funds + "DedUzav.LXB",
                            {{"1", "01", {{"ИТ", MonthValues({{1, "1000"}})}}, {}, {}}}));
    ASSERT_TRUE(PersonnelMainMake(Staff + "Main.LXB", {{{"К", "1"}, {"ФФ", "Сидоров"}}}));
    ASSERT_TRUE(AccrualKindsMake(Payroll + AccrualKindsNaUd, {{"42", "9.1.01.1"}}));
    for (int m = 1; m <= 9; ++m)
      ASSERT_TRUE(PayTotalsMake(PayTotalsFile(Tmp / "Mirvan/Data", "2011", m), {}));
    ModuleCopy("System/FssTax.LXB", System + "FssTax.LXB");
    std::filesystem::remove(OsNativePath(Tmp / c.Missing));
    Form->CellPut("T3s1c3", "5.00");
    const std::vector<std::string> boxes = Import();
    // A month is named by its own box ("/PayTotals05.lxb"), a file by the box of the missing.
    const std::string name = std::filesystem::path(c.Missing).stem().string();
    size_t named = 0;
    for (const std::string &b : boxes)
      named += b.find(name) != std::string::npos ? 1 : 0;
    if (c.Completes) {
      EXPECT_EQ(named, 1u);
      ASSERT_FALSE(boxes.empty());
      EXPECT_EQ(boxes.back(), "Сообщение: \rИмпорт данных завершен.\r");
      EXPECT_EQ(Form->Cell("T3s1c3"), "1000.00");
    } else {
      // The form's own words for the missing persons.
      EXPECT_EQ(boxes, (std::vector<std::string>{
                           "Внимание!: \rНет БД программ \"ОРДЕЛ\" и \"Карточки ВЕСК10\"!\r"}));
      EXPECT_EQ(Form->Cell("T3s1c3"), "5.00");
    }
  }
}

// The sources are read under the document's year, a year typed and not yet checked leaving the
// import on the 2011 folders; the certificates are matched against the year field as it reads,
// the first group holding its period end ("20120931") winning and one without an end never.
TEST_F(FssCalc11aImport, SourcesUnderTheDocumentsYearCertificatesByTheYearField) {
  fss::TFssReport &r = *Form;
  ASSERT_TRUE(DedUzavMake(Funds + "DedUzav.LXB",
                          {{"2", "03", {{"ИТ", MonthValues({{9, "1000"}})}}, {}, {}}}));
  ASSERT_TRUE(PersonnelMainMake(Staff + "Main.LXB", {{{"К", "2"},
                                                      {"ФФ", "Петров"},
                                                      {"иДН", "20100101"},
                                                      {"иДК", ""},
                                                      {"иДН", "20110101"},
                                                      {"иДК", "20111231"},
                                                      {"иДН", "20120101"},
                                                      {"иДК", "20121231"},
                                                      {"иДН", "20120201"},
                                                      {"иДК", "20121231"}}}));
  ASSERT_TRUE(AccrualKindsMake(Payroll + AccrualKindsNaUd, {{"42", "9.1.01.1"}}));
  for (int m = 1; m <= 9; ++m)
    ASSERT_TRUE(PayTotalsMake(PayTotalsFile(Tmp / "Mirvan/Data", "2011", m), {}));
  static_cast<QLineEdit *>(r.Control("EditYear"))->setText(QStringLiteral("2012"));
  const std::vector<std::string> boxes = Import();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back(), "Сообщение: \rИмпорт данных завершен.\r");
  EXPECT_EQ(r.Cell("T3s1c3"), "1000.00");
  EXPECT_EQ(r.Cell("T3s5c3"), "1000.00");
  ASSERT_EQ(r.RowList("R1T31")->Rows().size(), 1u);
  const std::vector<std::string> row = r.RowList("R1T31")->Rows()[0];
  EXPECT_EQ(row[3] + "-" + row[4], "20120101-20121231");
}

TEST(FssCalc11aHost, TheBuiltModule) {
  TMyDll form;
  form.Candidates = {TreeFolder() + "Tolm/Dll/FssCalc11a.dll"};
  ASSERT_TRUE(form.LoadQuiet());
  for (const char *entry : {"VersionYYYYMMDD", "ParamSet", "PathSystemSet", "FileFirmLxBSet",
                            "Execute", "VeveChangePossible", "VeveChange"})
    EXPECT_TRUE(form.ProcExists(entry)) << entry;
  std::string version, list;
  form.VersionYYYYMMDD(version);
  EXPECT_EQ(version, "20120331");
  EXPECT_TRUE(form.VeveChangePossible("FssCalc11a", "|", list));
  EXPECT_EQ(list, "FssCalc12a");
  form.Unload();
  EXPECT_EQ(TestHost().Edition().Rules.VersionLine, kit::TVersionLine::None);
  EXPECT_EQ(TestHost().Edition().LogPrefix, "FssCalc11a: ");
}

// Сохранить past the check while another program holds Main.LXB: the write fails, the window
// stays open with the user's values and the card is untouched.
// A new card holds the OKVED code and the year after the organisation's codes, before the
// correction number.
TEST_F(FssCalc11aWindow, NewCardHoldsTheYearAfterTheCodes) {
  fss::TFssReport &r = *Form;
  for (const char *key : {"OKFS", "OKVED", "ГОД", "НКР"})
    r.TitleSet(key, "1");
  TLxBase card;
  r.SaveFields(card);
  std::vector<std::string> items;
  for (bool at = card.ItemFirst(); at; at = card.ItemNext())
    if (const std::string k = card.ItemNameGet();
        k == "OKFS" || k == "OKVED" || k == "Year" || k == "НКР" || k == "ГОД")
      items.push_back(k);
  EXPECT_EQ(items, (std::vector<std::string>{"OKFS", "OKVED", "Year", "НКР", "ГОД"}));
}

TEST_F(FssCalc11aWindow, FailedSaveKeepsTheWindow) {
  const std::string main = Job + "Main.LXB";
  std::filesystem::remove(OsNativePath(main));
  ASSERT_TRUE(FundsInitMake(main, {{"НКР", "001"}}));
  const std::string before = FileBytes(main);
  Renew();
  fss::TFssReport &r = *Form;
  TLxBase empty;
  r.LoadFields(empty);
  r.TitleSet("ГОД", "2011");
  r.CellPut("T1s1c3", "15.00");
  TLxFile holder;
  holder.FileAssign(main);
  holder.Open();
  ASSERT_TRUE(holder.Opened());
  User().In("Ошибки").Answer(mrOK); // past the errors
  for (int i = 0; i < 2; ++i)       // the open given up
    User().In("LxBase - Сообщение").Answer(mrCancel);
  std::string told;
  User().In("Внимание!").Then([&told](QDialog *d) {
    told = BoxText(d);
    d->done(mrCancel);
  });
  ClickButton(&r, "BitBtnOK");
  User().Reset();
  holder.Close();
  EXPECT_NE(r.result(), mrOK);
  EXPECT_EQ(r.Cell("T1s1c3"), "15.00");
  EXPECT_EQ(told,
            "\rОшибка записи файла:\r" + main +
                "\rФайл занят другой программой.\rПовторите попытку после устранения причин.\r");
  EXPECT_EQ(FileBytes(main), before);
}

// A card saved by the 2011 window, opened by the 2012 one after the kind change: the keys both
// forms keep come back as they were.
TEST_F(FssCalc11aWindow, CardOpenedBy2012) {
  fss::TFssReport &r = *Form;
  TLxBase empty;
  r.LoadFields(empty);
  const std::vector<std::pair<const char *, const char *>> title = {
      {"StrNum", "1234567890"}, {"Kod_Podch", "12345"}, {"OKATO", "45286560000"},
      {"Шифр1", "071"},         {"ЧСЛ", "12"},          {"НКР", "001"}};
  const std::vector<std::pair<const char *, const char *>> cells = {
      {"T1s2c3", "1500.00"}, {"T3s5c3", "9000.00"}, {"T5s7c5", "10.25"}, {"T9s1c3", "2"}};
  for (const auto &[key, value] : title)
    r.TitleSet(key, value);
  for (const auto &[key, value] : cells)
    r.CellPut(key, value);
  TLxBase card;
  r.SaveFields(card);
  fss::TFssReport later(Host12a(), fsscalc12a::ReportEdition(), static_cast<TLxIni &>(*Record),
                        Values);
  later.LoadFields(card);
  for (const auto &[key, value] : title)
    EXPECT_EQ(later.Title(key), value) << key;
  for (const auto &[key, value] : cells)
    EXPECT_EQ(later.Cell(key), value) << key;
}

// A new 2011 report saved past its check's errors: the check leaves an untouched cell empty, so
// the card holds no item of it; table 6's tariff typed "2" leaves its field as typed.
TEST_F(FssCalc11aWindow, CheckLeavesCellsAsTypedAndTheTariffAsItsDecimals) {
  fss::FormOpensAndSavesEmpty(TestHost(), {"4-ФСС", "", "2011", "12 / ", "0", "20120115", "1"},
                              Job + "Main.LXB",
                              {.Cells = {"T1s1c3"},
                               .Shown = {""},
                               .Tariff = "T6s1c6",
                               .Absent = "T1s1c3",
                               .Boxes = {"Ошибки"}});
}

// The 2011 form's cells as it colours them: every total a row button fills on light green, those
// of the balance rows' own buttons too; the crossed-out "X" cells grey; the typed ones white.
// Table 3.1's totals line: a card read without persons shows no totals; deleting the last
// person recounts them, the count then "0" and the sums empty.
TEST_F(FssCalc11aWindow, Table31EmptiedCountsZero) {
  fss::TFssReport &r = *Form;
  fss::TFssRowList &list = *r.RowList("R1T31");
  const auto filled = [](const std::vector<std::string> &Totals) {
    std::vector<std::string> f;
    for (const std::string &t : Totals)
      if (!t.empty())
        f.push_back(t);
    return f;
  };
  EXPECT_EQ(filled(list.TotalsShown()), std::vector<std::string>{});
  TLxBase card;
  for (const auto &[key, value] : std::vector<std::pair<const char *, const char *>>{
           {"П3_1_Ф", "ПЕТРОВ"}, {"П3_1_У", "100.00"}, {"П3_1_1", "30.00"}})
    card.ItemAdd(key, value);
  r.LoadFields(card);
  const std::vector<std::string> one = list.TotalsShown();
  ASSERT_FALSE(one.empty());
  EXPECT_EQ(filled(one),
            (std::vector<std::string>{"1", "100.00", "0.00", "30.00", "0.00", "0.00"}));
  list.List->selectRow(0);
  User().In("Внимание!").Answer(mrOK);
  ClickButton(&r, "PanelR1T31LxMasterBitBtnDel");
  EXPECT_EQ(User().Pending(), 0u);
  ASSERT_EQ(list.Store.Count(), 0);
  const std::vector<std::string> none = list.TotalsShown();
  EXPECT_EQ(filled(none), std::vector<std::string>{"0"});
  // Under the surname, where the count stood.
  EXPECT_EQ(std::find(none.begin(), none.end(), "0") - none.begin(),
            std::find(one.begin(), one.end(), "1") - one.begin());
  // Read again without persons: no totals.
  TLxBase empty;
  r.LoadFields(empty);
  EXPECT_EQ(filled(list.TotalsShown()), std::vector<std::string>{});
}

// The 2011 form's table 5 as its labels word it: "В том числе" over the five kinds, the heads
// with their breaks.
TEST_F(FssCalc11aWindow, Table5HeadedAsTheFormsLabels) {
  fss::FormTable5HeadsAsLabelledExpect(*Form);
}

TEST_F(FssCalc11aWindow, Table6HeadedAsTheFormsGroups) { fss::FormTable6HeadsGroupedExpect(*Form); }

TEST_F(FssCalc11aWindow, CountsAndRegisterEntryCaptionedCellByCell) {
  // The 2011 form counts no cases of maternity (row 3); row 7's count is computed.
  fss::FormTable2CountsCaptionedExpect(*Form, {1, 2, 4});
  fss::FormColoursExpect(*Form, {}, {{"EditR1T2s7c1", "#c0dcc0"}, {"EditR1T2s1c1", ""}});
  // Table 4.1's register entry: its date and number each by its own caption; the table's
  // fourth column has no head of its own.
  fss::FormCellCaptionsExpect(
      *Form,
      {{"LabelR1T41s5c3", "Дата записи в реестре акредитованных организаций", "EditR1T41s5c3"},
       {"LabelR1T41s5c4", "№ записи в реестре акредитованных организаций", "EditR1T41s5c4"}});
  EXPECT_EQ(fss::FormLabel(*Form, "LabelR1T41s_c4"), "");
}

TEST_F(FssCalc11aWindow, CalculatedAndCrossedOutCellsColoured) {
  // The 2011 form's row 3 of table 2 has no cell in its column 1, neither a count nor an "X";
  // the card keeps no key for it.
  EXPECT_EQ(Form->Control("EditR1T2s3c1"), nullptr);
  EXPECT_EQ(Form->Control("EditR1T2s5c1"), nullptr);
  // Tab passes over table 2's crossed-out cells; its typed cells take it.
  for (const auto &[cell, tab] : {std::pair{"EditR1T2s5c5", false},
                                  {"EditR1T2s6c5", false},
                                  {"EditR1T2s12c3", false},
                                  {"EditR1T2s5c4", true}})
    EXPECT_EQ(bool(Form->Control(cell)->focusPolicy() & Qt::TabFocus), tab) << cell;
  // Table 2's total of days: the form's "X" place, read-only and grey, though stored.
  EXPECT_TRUE(static_cast<QLineEdit *>(Form->Control("EditR1T2s12c3"))->isReadOnly());
  fss::FormColoursExpect(*Form, {},
                         {{"EditR1T2s12c3", "#d4d0c8"},
                          {"EditR1T1s9c3", "#c0dcc0"},
                          {"EditR1T1s10c3", "#c0dcc0"},
                          {"EditR1T1s11c3", "#c0dcc0"},
                          {"EditR1T1s19c3", "#c0dcc0"},
                          {"EditR2T7s9c3", "#c0dcc0"},
                          {"EditR2T7s15c3", "#c0dcc0"},
                          {"EditR1T5s7c3", "#c0dcc0"},
                          {"EditR1T2s5c5", "#d4d0c8"},
                          {"EditR1T5s7c4", "#d4d0c8"},
                          {"EditR2T8s9c3", "#d4d0c8"},
                          {"EditR1T1s1c3", ""},
                          {"EditR1T2s5c3", ""},
                          {"EditR1T1s2c1d1", ""}});
}

// The 2011 signer from the card's sender: his names joined by single blanks, a missing one
// leaving none over.
TEST_F(FssCalc11aWindow, SignerFromTheSenderJoinedBySingleBlanks) {
  SenderJoinedBySingleBlanksExpect();
}

} // namespace
} // namespace fsscalc11a

namespace fsscalc11a {
namespace {

// The sums, balances and copies of the row buttons: fixed two decimals where the form sums
// amounts, the operands' own decimals where it adds texts, a balance that never goes below
// zero, and the row buttons "10" and "11" of table 1 that fill nothing.
TEST_F(FssCalc11aWindow, RowButtonsSumAndBalanceAsTheForm) {
  const struct {
    std::vector<std::pair<const char *, const char *>> Cells;
    const char *Button;
    std::vector<std::pair<const char *, const char *>> Then;
  } cases[] = {
      {{{"T1s8c3", "1000.00"}, {"T1s18c3", "1500.00"}}, "ButtonR1T1s19c2", {{"T1s19c3", "0.00"}}},
      {{{"T1s8c3", "1500.00"}, {"T1s18c3", "1000.00"}}, "ButtonR1T1s19c2", {{"T1s19c3", "500.00"}}},
      {{{"T7s8c3", "1500.00"}, {"T7s14c3", "1000.00"}},
       "ButtonR2T7s9c2",
       {{"T7s9c3", "0.00"}, {"T7s15c3", "500.00"}}},
      {{{"T7s8c3", "1000.00"}, {"T7s14c3", "1000.00"}},
       "ButtonR2T7s15c2",
       {{"T7s9c3", "0.00"}, {"T7s15c3", "0.00"}}},
      {{{"T1s2c1Sym1", "1"}, {"T1s2c1Sym2", "2"}, {"T1s2c1Sym3", "3.5"}},
       "ButtonR1T1s2c1d2",
       {{"T1s2c1d2", "6.50"}}},
      {{{"T1s2c1d1", "1"}, {"T1s2c1d2", "2"}}, "ButtonR1T1s2c2", {{"T1s2c3", "3"}}},
      {{{"T1s1c3", "1"}, {"T1s4c3", "2"}, {"T1s7c3", "3"}}, "ButtonR1T1s8c2", {{"T1s8c3", "6.00"}}},
      {{{"T1s10c3", "1"}, {"T1s11c3", "2"}}, "ButtonR1T1s9c2", {{"T1s9c3", "3.00"}}},
      {{{"T1s13c3", "1"}, {"T1s14c3", "2"}}, "ButtonR1T1s12c2", {{"T1s12c3", "3.00"}}},
      {{{"T1s12c3", "1.5"}, {"T1s15c3", "2"}, {"T1s16c3", "3"}, {"T1s17c3", "4"}},
       "ButtonR1T1s18c2",
       {{"T1s18c3", "10.5"}}},
      {{{"T1s8c3", "1"}, {"T1s18c3", "5"}, {"T1s10c3", "7"}, {"T1s11c3", "8"}},
       "ButtonR1T1s10c2",
       {{"T1s10c3", "7"}, {"T1s11c3", "8"}}},
      {{{"T2s8c1", "2"}, {"T2s9c1", "3"}, {"T2s8c4", "1.5"}, {"T2s9c4", "2.25"}},
       "ButtonR1T2s7c2",
       {{"T2s7c1", "5"}, {"T2s7c4", "3.75"}}},
      {{{"T2s1c4", "1"}, {"T2s5c4", "2"}, {"T2s11c4", "3"}, {"T2s1c5", "4"}},
       "ButtonR1T2s12c2",
       {{"T2s12c4", "6.00"}, {"T2s12c5", "4.00"}}},
      {{{"T3s1c3", "10"}, {"T3s2c3", "3"}, {"T3s3c3", "2"}},
       "ButtonR1T3s4c2",
       {{"T3s4c3", "5.00"}}},
      {{{"T6s3c3", "1"}, {"T6s4c3", "2"}, {"T6s5c3", "3"}}, "ButtonR2T6s2c2", {{"T6s2c3", "6.00"}}},
      {{{"T7s10c3", "1"}, {"T7s11c3", "2"}, {"T7s12c3", "3"}, {"T7s13c3", "4.5"}},
       "ButtonR2T7s14c2",
       {{"T7s14c3", "10.5"}}},
      {{{"T8s8c3", "5"}, {"T8s8c4", "1.5"}},
       "ButtonR2T8s7c2",
       {{"T8s7c3", "5"}, {"T8s7c4", "1.5"}}},
      {{{"T8s5c3", "1"}, {"T8s6c3", "2"}}, "ButtonR2T8s4c2", {{"T8s4c3", "3"}}},
      {{{"T8s1c4", "1"}, {"T8s4c4", "2.5"}, {"T8s7c4", "3"}, {"T8s9c4", "4"}},
       "ButtonR2T8s10c2",
       {{"T8s10c4", "10.5"}}},
      {{{"T9s1c3", "1"}, {"T9s3c3", "2"}}, "ButtonR2T9s4c2", {{"T9s4c3", "3"}}},
      {{{"T4s1c3", "3"}, {"T4s2c3", "1"}}, "ButtonR1T4s3c2", {{"T4s3c3", "33.33"}}},
      // A base typed "-" is zero.
      {{{"T4s4c3", "-"}, {"T4s5c3", "1"}}, "ButtonR1T4s6c2", {{"T4s6c3", "100.00"}}},
      {{{"NS1", "3,26"}, {"NS3", "42"}}, "BitBtnNS3Clear", {{"NS3", ""}, {"NS1", "3,26"}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Button);
    auto r = Make();
    TLxBase empty;
    r->LoadFields(empty);
    // "NS3" is EditNS3; a table 6 to 9 cell is of section II.
    const auto edit = [&](const std::string &Key) {
      const char *section = Key[0] == 'N' ? "" : Key[1] >= '6' && Key[1] <= '9' ? "R2" : "R1";
      return qobject_cast<QLineEdit *>(fss::FormControl(*r, "Edit" + std::string(section) + Key));
    };
    for (const auto &[key, value] : c.Cells) {
      ASSERT_NE(edit(key), nullptr) << key;
      edit(key)->setText(CpToQt(value));
    }
    ClickButton(r.get(), c.Button);
    for (const auto &[key, value] : c.Then) {
      ASSERT_NE(edit(key), nullptr) << key;
      EXPECT_EQ(QtToCp(edit(key)->text()), value) << key;
    }
  }
}

} // namespace
} // namespace fsscalc11a

namespace fsscalc11a {
namespace {

// Table 2 from the month totals: an accrual code list read piece by piece as typed ("3, 26"
// holds " 26", not "26"), a line-8 recipient paid in three months counted once with three
// payments, days as amounts, and line 1 holding its part-timers' line 2.
TEST_F(FssCalc11aImport, Table2ByTheCodeListsAsTyped) {
  fss::TFssReport &r = *Form;
  ASSERT_TRUE(DedUzavMake(Funds + "DedUzav.LXB",
                          {{"1", "01", {{"ИТ", MonthValues({{1, "1000"}})}}, {}, {}}}));
  ASSERT_TRUE(PersonnelMainMake(Staff + "Main.LXB", {{{"К", "1"}, {"ФФ", "Сидоров"}}}));
  ASSERT_TRUE(AccrualKindsMake(
      Payroll + AccrualKindsNaUd,
      {{"3", "9.1.01.1"}, {"26", "9.1.01.1"}, {"5", "9.1.01.1"}, {"8", "9.1.01.1"}}));
  std::map<int, std::vector<TPayTotal>> months;
  for (int m = 7; m <= 9; ++m)
    months[m] = {{"8", "1", "", "100"}};
  months[7].push_back({"3", "2", "15", "300"});
  months[7].push_back({"5", "2", "4", "200.5"});
  months[8].push_back({"26", "2", "1", "50"});
  for (int m = 1; m <= 9; ++m)
    ASSERT_TRUE(PayTotalsMake(PayTotalsFile(Tmp / "Mirvan/Data", "2011", m),
                              months.contains(m) ? months.at(m) : std::vector<TPayTotal>{}));
  for (const auto &[key, value] : std::vector<std::pair<const char *, const char *>>{
           {"EditNS1", "3, 26"}, {"EditNS2", "5"}, {"EditNS8", "8"}})
    static_cast<QLineEdit *>(r.Control(key))->setText(CpToQt(value));
  const std::vector<std::string> boxes = Import();
  EXPECT_EQ(
      std::count(boxes.begin(), boxes.end(), "Ошибка !!! :  Не указана строка куда записывать-26"),
      1);
  for (const auto &[key, value] :
       std::vector<std::pair<const char *, const char *>>{{"T2s2c1", "1"},
                                                          {"T2s2c3", "4.00"},
                                                          {"T2s2c4", "200.50"},
                                                          {"T2s1c1", "2"},
                                                          {"T2s1c3", "19.00"},
                                                          {"T2s1c4", "500.50"},
                                                          {"T2s8c1", "1"},
                                                          {"T2s8c3", "3"},
                                                          {"T2s8c4", "300.00"},
                                                          {"T2s7c1", "1"},
                                                          {"T2s7c3", "3.00"},
                                                          {"T2s7c4", "300.00"}})
    EXPECT_EQ(r.Cell(key), value) << key;
}

} // namespace
} // namespace fsscalc11a

namespace fsscalc11a {
namespace {

// The first quarter has no month before it: the start of the period is 0.00 in table 1 and in
// the list's "Предыдущий" column, the month names those of January to March.
TEST_F(FssCalc11aImport, FirstQuarterStartsAtZero) {
  fss::TFssReport &r = *Form;
  ASSERT_TRUE(DedUzavMake(
      Funds + "DedUzav.LXB",
      {{"2", "03", {{"ИТ", MonthValues({{1, "1000"}, {2, "1000"}, {3, "1000"}})}}, {}, {}}}));
  ASSERT_TRUE(PersonnelMainMake(Staff + "Main.LXB", {{{"К", "2"}, {"ФФ", "Петров"}}}));
  ASSERT_TRUE(AccrualKindsMake(Payroll + AccrualKindsNaUd, {{"42", "9.1.01.1"}}));
  for (int m = 1; m <= 3; ++m)
    ASSERT_TRUE(PayTotalsMake(PayTotalsFile(Tmp / "Mirvan/Data", "2011", m), {}));
  static_cast<QComboBox *>(r.Control("ComboBoxPeriod"))->setCurrentIndex(0);
  const std::vector<std::string> boxes = Import();
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0], ": /PayTotals01.lxb");
  for (const auto &[key, value] :
       std::vector<std::pair<const char *, const char *>>{{"T1s15c1d1", "0.00"},
                                                          {"T1s2c1d1", "0.00"},
                                                          {"T3s1c3", "3000.00"},
                                                          {"T3s1c4", "1000.00"},
                                                          {"T3s5c3", "3000.00"},
                                                          {"T1s2c1m1", "Январь"},
                                                          {"T1s15c1m3", "Март"},
                                                          {"T7s11c1m2", "Февраль"}})
    EXPECT_EQ(r.Cell(key), value) << key;
  ASSERT_EQ(r.RowList("R1T31")->Rows().size(), 1u);
  const std::vector<std::string> row = r.RowList("R1T31")->Rows()[0];
  EXPECT_EQ(row[5] + "|" + row[6] + "|" + row[7], "3000.00|0.00|1000.00");
}

// The 2011 form charges the contributions on the base as it stands: a February storno that
// leaves the base since January at -2000 and then -1500 finds the 2.9 % bracket by the base's
// absolute value and charges -58.00 and -43.50, so the months give 29.00, -87.00 and 14.50.
TEST_F(FssCalc11aImport, NegativeBaseChargesANegativeContribution) {
  fss::TFssReport &r = *Form;
  ASSERT_TRUE(DedUzavMake(
      Funds + "DedUzav.LXB",
      {{"1", "01", {{"ИТ", MonthValues({{1, "1000"}, {2, "-3000"}, {3, "500"}})}}, {}, {}}}));
  ASSERT_TRUE(PersonnelMainMake(Staff + "Main.LXB", {{{"К", "1"}, {"ФФ", "Петров"}}}));
  ASSERT_TRUE(AccrualKindsMake(Payroll + AccrualKindsNaUd, {{"42", "9.1.01.1"}}));
  for (int m = 1; m <= 3; ++m)
    ASSERT_TRUE(PayTotalsMake(PayTotalsFile(Tmp / "Mirvan/Data", "2011", m), {}));
  static_cast<QComboBox *>(r.Control("ComboBoxPeriod"))->setCurrentIndex(0);
  ASSERT_EQ(Import().size(), 4u);
  for (const auto &[key, value] :
       std::vector<std::pair<const char *, const char *>>{{"T3s1c3", "-1500.00"},
                                                          {"T1s2c1d1", "0.00"},
                                                          {"T1s2c1Sym1", "29.00"},
                                                          {"T1s2c1Sym2", "-87.00"},
                                                          {"T1s2c1Sym3", "14.50"},
                                                          {"T1s2c3", "-43.50"},
                                                          {"T3s3c3", "0.00"}})
    EXPECT_EQ(r.Cell(key), value) << key;
}

} // namespace
} // namespace fsscalc11a

namespace fsscalc11a {
namespace {

// Saved through "Сохранить": each value trimmed of its blanks, an empty one without an item,
// the person kind and the signer as "0"/"1", the period by its item and its number made two
// digits by the check, the year twice; the document's period comes back as the window holds it.
TEST_F(FssCalc11aWindow, SavedCardAsTheWindowHoldsIt) {
  const std::string file = Job + "Main.LXB";
  std::filesystem::remove(OsNativePath(file));
  TScriptedUser &user = TScriptedUser::Get();
  user.In("FormMain").Then([](QDialog *d) {
    auto &r = *static_cast<fss::TFssReport *>(d);
    const auto edit = [&r](const char *Name) { return static_cast<QLineEdit *>(r.Control(Name)); };
    edit("EditOKVED")->setText(QStringLiteral("  85.1 "));
    edit("EditTelIsp")->setText(QStringLiteral("   "));
    edit("EditPromRas")->setText(QStringLiteral("2"));
    static_cast<QComboBox *>(r.Control("ComboBoxPeriod"))->setCurrentIndex(1);
    static_cast<QComboBox *>(r.Control("ComboBoxUpoln"))->setCurrentIndex(1);
    ClickButton(d, "RadioButtonFL");
    ClickButton(d, "BitBtnOK");
  });
  user.In("Ошибки").Answer(1);
  TDocValues v = {"4-ФСС", "", "2011", "12 / ", "0", "20120115", "1"};
  EXPECT_TRUE(TestHost().Execute(v));
  user.Reset();
  EXPECT_EQ(v[dvPeriod], "06 / 02");
  const std::map<std::string, std::string> card = FixtureCardRead(file, "Основные");
  ASSERT_FALSE(card.empty());
  for (const auto &[key, value] :
       std::vector<std::pair<const char *, const char *>>{{"OKVED", "85.1"},
                                                          {"ULFL", "1"},
                                                          {"УЧН", "1"},
                                                          {"ПЕР", "06"},
                                                          {"МЕЖ", "02"},
                                                          {"НКР", "000"},
                                                          {"ГОД", "2011"},
                                                          {"Year", "2011"}})
    EXPECT_EQ(card.count(key) ? card.at(key) : "(none)", value) << key;
  EXPECT_EQ(card.count("TelIsp"), 0u);
}

} // namespace
} // namespace fsscalc11a

namespace fsscalc11a {
namespace {

// A 2011 card written anew by "Сохранить" holds each table row by row as the form lists its
// keys: table 1's row with its amounts, quarter, orders and months before its total, table 8's
// days beside their amounts.
TEST_F(FssCalc11aWindow, NewCardHoldsTheTablesRowByRow) {
  fss::NewCardOrderExpect(TestHost(), {"4-ФСС", "", "2011", "12 / ", "0", "20120115", "1"},
                          Job + "Main.LXB",
                          {{"EditR1T1s2c1d1", "1.00"},
                           {"EditR1T1s2c3", "1.00"},
                           {"EditR1T1s16c1pd1", "15.10.2011"},
                           {"EditR1T1s16c1Sym1", "1.00"},
                           {"EditR1T1s16c3", "1.00"},
                           {"EditR2T8s1c4", "1.00"},
                           {"EditR2T8s2c3", "1"}},
                          {}, {"Ошибки"},
                          {"ULFL", "OKVED", "Year", "T1s2c1d1", "T1s2c3", "T1s16c1pd1",
                           "T1s16c1Sym1", "T1s16c3", "T8s1c4", "T8s2c3"});
}

// The natural person: the KPP and its labels off and grey, its check gone; the taxpayer
// number then tested as twelve digits. Back to the organisation, both come back.
TEST_F(FssCalc11aWindow, NaturalPersonTurnsTheKppOff) {
  fss::TFssReport &r = *Form;
  static_cast<QLineEdit *>(r.Control("EditINN"))->setText(QStringLiteral("7707083893"));
  static_cast<QLineEdit *>(r.Control("EditKPP"))->setText(QStringLiteral("12"));
  ClickButton(&r, "RadioButtonFL");
  const auto label = [&r](const char *Name) { return fss::FormLabel(r, Name); };
  QWidget *kpp = r.Control("EditKPP");
  EXPECT_FALSE(kpp->isEnabled());
  EXPECT_FALSE(fss::FormControl(r, "LabelKPP")->isEnabled());
  EXPECT_FALSE(fss::FormControl(r, "LabelKPPInfo")->isEnabled());
  EXPECT_EQ(label("LabelKPPInfo"), "");
  EXPECT_EQ(QtToCp(kpp->toolTip()), "Код причины постановки на учет");
  EXPECT_EQ(kpp->palette().color(QPalette::Base), kpp->palette().color(QPalette::Button));
  EXPECT_EQ(label("LabelINNInfo"), "Ошибка");
  ClickButton(&r, "RadioButtonUL");
  EXPECT_TRUE(kpp->isEnabled());
  EXPECT_EQ(label("LabelINNInfo"), "Ошибок нет");
  EXPECT_EQ(label("LabelKPPInfo"), "Ошибка");
}

// A wrong taxpayer number under "Юридическое лицо" (the card's as the window opens, then typed):
// "Ошибка" and the label "ИНН" in red, in the window's own font; the message on the status line
// and in the number's hint. Put right, both labels take the window's text colour again.
TEST_F(FssCalc11aWindow, AWrongTaxNumberTurnsItsLabelsRed) {
  TDocValues v = Values;
  v[dvFirm] = CardAdd("Ромашка");
  std::map<std::string, std::string> shown;
  const auto look = [](QWidget *W) {
    const bool red = W->palette().color(QPalette::WindowText) == QColor(Qt::red);
    return std::string(red ? "red" : "normal") +
           (W->font() == W->parentWidget()->font() ? "" : " in another font");
  };
  User().In("FormMain").Then([&](QDialog *d) {
    auto *inn = d->findChild<QLineEdit *>(QStringLiteral("EditINN"));
    const auto labels = [&](const char *When) {
      for (const char *name : {"LabelINN", "LabelINNInfo"})
        shown[std::string(When) + name] = look(d->findChild<QWidget *>(QString::fromLatin1(name)));
      shown[std::string(When) + "hint"] = QtToCp(inn->toolTip());
      shown[std::string(When) + "status"] = QtToCp(d->findChild<QStatusBar *>()->currentMessage());
    };
    shown["number"] = QtToCp(inn->text());
    labels("opened ");
    TypeInto(d, "EditINN", "7707083894");
    labels("wrong ");
    TypeInto(d, "EditINN", "7707083893");
    labels("right ");
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(WindowHost.Execute(v));
  EXPECT_EQ(shown, (std::map<std::string, std::string>{
                       {"number", "7701234567"},
                       {"opened LabelINN", "red"},
                       {"opened LabelINNInfo", "red"},
                       {"opened hint", "Неверная контрольная сумма"},
                       {"opened status", "Ошибок нет"}, // the KPP's, checked after it
                       {"wrong LabelINN", "red"},
                       {"wrong LabelINNInfo", "red"},
                       {"wrong hint", "Неверная контрольная сумма"},
                       {"wrong status", "Неверная контрольная сумма"},
                       {"right LabelINN", "normal"},
                       {"right LabelINNInfo", "normal"},
                       {"right hint", "Индивидуальный номер налогоплательщика"},
                       {"right status", "Ошибок нет"},
                   }));
}

} // namespace
} // namespace fsscalc11a

namespace fsscalc11a {
namespace {

// The title page's life through the 2011 host: Отменить asks only after the organisation
// changed; the same organisation chosen again refills the page and keeps one busy mark; without
// the address directory each address step says so and keeps the line.
TEST_F(FssCalc11aWindow, CloseAsksOnlyAfterTheOrganisation) {
  CloseAsksOnlyAfterTheOrganisationExpect();
}
TEST_F(FssCalc11aWindow, SameOrganisationRefills) { SameOrganisationRefillsExpect(); }
TEST_F(FssCalc11aWindow, AddressLineWithoutTheDirectory) { AddressLineWithoutTheDirectoryExpect(); }
TEST_F(FssCalc11aWindow, ChosenCardNumbersCheckedAsTheyStand) {
  ChosenCardNumbersCheckedAsTheyStandExpect();
}

} // namespace
} // namespace fsscalc11a

namespace fsscalc11a {
namespace {

// The keys each cell kind of the 2011 pages takes: table 6's rate one decimal, its share free
// decimals, a count digits; the payment orders' numbers of tables 1 and 7 digits only, kept as
// typed (a leading 0 too) where the counts are rewritten as integers.
TEST_F(FssCalc11aWindow, CellKeysByTheirKind) {
  fss::TFssReport &r = *Form;
  TLxBase empty;
  r.LoadFields(empty);
  const struct {
    const char *Name, *Typed, *Shown, *Left;
  } cases[] = {
      {"EditR2T6s1c6", "1,25", "1.2", "1.2"},   {"EditR2T6s1c10", "0,125", "0.125", "0.125"},
      {"EditR2T6s1c7", "01a5", "015", "15"},    {"EditR1T1s16c1pn1", "01a2-3", "0123", "0123"},
      {"EditR2T7s12c1pn3", "N5 7", "57", "57"}, {"EditR1T41s5c4", "N 12-a", "N 12-a", "N 12-a"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    auto *e = r.findChild<QLineEdit *>(CpToQt(c.Name));
    ASSERT_NE(e, nullptr);
    e->clear();
    QTest::keyClicks(e, CpToQt(c.Typed));
    EXPECT_EQ(QtToCp(e->text()), c.Shown);
  }
  r.EditsNormalize();
  for (const auto &c : cases)
    EXPECT_EQ(QtToCp(r.findChild<QLineEdit *>(CpToQt(c.Name))->text()), c.Left) << c.Name;
}

} // namespace
} // namespace fsscalc11a

namespace fsscalc11a {
namespace {

// Table 3.1's "Добавить" with a person selected opens "Раздел 3.1" on a copy of that row: its
// Отменить adds nothing and leaves the report unchanged, its Сохранить adds the second person
// sorted by surname and marks the report changed.
TEST_F(FssCalc11aWindow, Table31AddStartsFromTheSelectedPerson) {
  fss::TFssReport &r = *Form;
  TLxBase empty;
  r.LoadFields(empty);
  fss::TFssRowList &list = *r.RowList("R1T31");
  list.Store.Add({"ИВАНОВ", "ИВАН", "", "20110315", "20130315", "300.00", "100.00", "50.00",
                  "50.00", "100.00"});
  list.Show();
  list.List->selectRow(0);
  r.Modified = false;
  std::string shown;
  User().In("FormSmall").Then([&](QDialog *d) {
    shown = QtToCp(d->windowTitle()) + "|" +
            QtToCp(d->findChild<QLineEdit *>(QStringLiteral("EditName0"))->text()) + "|" +
            QtToCp(d->findChild<QLineEdit *>(QStringLiteral("EditSDate1"))->text());
    ClickButton(d, "BitBtnCancel");
  });
  ClickButton(&r, "PanelR1T31LxMasterBitBtnAdd");
  EXPECT_EQ(shown, "Раздел 3.1|ИВАНОВ|15.03.2011");
  EXPECT_EQ(list.Rows().size(), 1u);
  EXPECT_FALSE(r.Modified);
  User().In("FormSmall").Then([](QDialog *d) {
    d->findChild<QLineEdit *>(QStringLiteral("EditName0"))->setText(CpToQt("АНТОНОВ"));
    ClickButton(d, "BitBtnOK");
  });
  ClickButton(&r, "PanelR1T31LxMasterBitBtnAdd");
  const auto rows = list.Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][0] + " " + rows[0][3] + " " + rows[1][0], "АНТОНОВ 20110315 ИВАНОВ");
  EXPECT_TRUE(r.Modified);
  EXPECT_EQ(User().Pending(), 0u);
}

// Table 3.1's list as the form has it: twelve columns, the card picture in a 16-pixel column 0
// without head or text, the ten data columns 1 to 10, an empty 10-pixel column 11; the totals
// stand under their own columns (the count under the surname, the sums under 6 to 10). Its row
// dialog heads the sums on two lines.
TEST_F(FssCalc11aWindow, Table31ListShowsTwelveColumns) {
  fss::TFssReport &r = *Form;
  TLxBase card;
  for (const auto &[key, value] : std::vector<std::pair<const char *, const char *>>{
           {"П3_1_Ф", "ИВАНОВ"}, {"П3_1_Д1", "20110315"}, {"П3_1_У", "300.00"}, {"П3_1_3", "7"}})
    card.ItemAdd(key, value);
  r.LoadFields(card);
  fss::TFssRowList &list = *r.RowList("R1T31");
  QTableWidget *l = list.List;
  std::vector<std::string> heads, cells, totals;
  for (int c = 0; c < l->columnCount(); ++c) {
    heads.push_back(QtToCp(l->horizontalHeaderItem(c)->text()));
    cells.push_back(l->item(0, c) ? QtToCp(l->item(0, c)->text()) : "");
    const QTableWidgetItem *t = list.Totals->item(0, c);
    totals.push_back(t ? QtToCp(t->text()) : "");
  }
  EXPECT_EQ(heads, (std::vector<std::string>{"", " Фамилия ", " Имя ", " Отчество ", "Дата выдачи",
                                             "Дата окончания", "ВСЕГО", "Предыдущий", "1 месяц",
                                             "2 месяц", "3 месяц", ""}));
  EXPECT_EQ(cells, (std::vector<std::string>{"", "ИВАНОВ", "", "", "15.03.2011", "", "300.00",
                                             "0.00", "0.00", "0.00", "7.00", ""}));
  EXPECT_EQ(totals, (std::vector<std::string>{"", "1", "", "", "", "", "300.00", "0.00", "0.00",
                                              "0.00", "7.00", ""}));
  ASSERT_NE(l->item(0, 0), nullptr);
  EXPECT_FALSE(l->item(0, 0)->icon().isNull());
  EXPECT_TRUE(l->verticalHeader()->isHidden());
  EXPECT_EQ(l->columnWidth(0), 16);
  EXPECT_EQ(l->columnWidth(11), 10);
  for (int c = 0; c < l->columnCount(); ++c)
    EXPECT_EQ(list.Totals->columnWidth(c), l->columnWidth(c)) << c;
  // The ascending mark heads the five sorted columns; a click on the surname's head turns its
  // sort and its mark off.
  const auto marks = [l] {
    std::string m;
    for (int c = 0; c < l->columnCount(); ++c)
      m += l->horizontalHeaderItem(c)->icon().isNull() ? '-' : '^';
    return m;
  };
  EXPECT_EQ(marks(), "-^^^^^------");
  l->horizontalHeader()->sectionClicked(1);
  EXPECT_EQ(marks(), "--^^^^------");
  l->horizontalHeader()->sectionClicked(1);
  l->selectRow(0);
  std::string heading;
  User().In("FormSmall").Then([&](QDialog *d) {
    heading = QtToCp(d->findChild<QLabel *>(QStringLiteral("LabelSums"))->text());
    ClickButton(d, "BitBtnCancel");
  });
  ClickButton(&r, "PanelR1T31LxMasterBitBtnEdit");
  EXPECT_EQ(heading, "Суммы выплат и иных вознаграждений по каждому\n"
                     "физическому лицу - инвалиду (руб.)");
  EXPECT_EQ(User().Pending(), 0u);
}

} // namespace
} // namespace fsscalc11a

namespace fsscalc11a {
namespace {

// A person's card opens the report as the natural person's: its name from the three parts,
// each trimmed and capitalised, an empty one skipped; the KPP off; the INN tested as twelve
// digits.
TEST_F(FssCalc11aWindow, PersonsCardOpensAsTheNaturalPerson) {
  TDocValues v = Values;
  v[dvFirm] = CardAdd("ИП Петров", {"  ПЕТРОВ ", "", "иВАНОВИЧ"});
  std::string shown;
  User().In("FormMain").Then([&shown](QDialog *d) {
    auto &r = static_cast<fss::TFssReport &>(*d);
    shown = TextOf(r.Control("EditName")) + "|" +
            (static_cast<QRadioButton *>(r.Control("RadioButtonFL"))->isChecked() ? "FL" : "UL") +
            "|" + (r.Control("EditKPP")->isEnabled() ? "KPP" : "-") + "|" +
            fss::FormLabel(r, "LabelKPPInfo") + "|" + fss::FormLabel(r, "LabelINNInfo");
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(TestHost().Execute(v));
  // The opening's fill leaves the report unchanged: Отменить asks nothing.
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(shown, "Петров Иванович|FL|-||Ошибка");
}

} // namespace
} // namespace fsscalc11a

namespace fsscalc11a {
namespace {

// The document's period and year win over the stored card's (its other values load); a period
// code not in the list, or none, opens on "03", the number after "/" as given.
TEST_F(FssCalc11aWindow, DocumentsPeriodOverTheCard) {
  const struct {
    const char *Period;
    bool Card;
    const char *Shown;
  } cases[] = {
      {"06 / 2", true, "06|2|2011|7"}, {"07 / 3", false, "03|3|2011|"}, {"", false, "03||2011|"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Period);
    const std::string main = Job + "Main.LXB";
    std::filesystem::remove(OsNativePath(main));
    if (c.Card) {
      ASSERT_TRUE(
          FundsInitMake(main, {{"ПЕР", "09"}, {"МЕЖ", "05"}, {"ГОД", "2010"}, {"ЧСЛ", "7"}}));
    }
    TDocValues v = Values;
    v[dvFirm] = CardAdd("Ромашка");
    v[dvPeriod] = c.Period;
    std::string shown;
    User().In("FormMain").Then([&shown](QDialog *d) {
      auto &r = static_cast<fss::TFssReport &>(*d);
      shown = QtToCp(static_cast<QComboBox *>(r.Control("ComboBoxPeriod"))->currentText()) + "|" +
              TextOf(r.Control("EditPromRas")) + "|" + TextOf(r.Control("EditYear")) + "|" +
              TextOf(r.Control("EditKolRab"));
      ClickButton(d, "BitBtnCancel");
    });
    EXPECT_FALSE(TestHost().Execute(v));
    User().Reset();
    EXPECT_EQ(shown, c.Shown);
  }
}

} // namespace
} // namespace fsscalc11a

namespace fsscalc11a {
namespace {

// "Про&верить" first brings the title's numbers into their form, whatever the check then says:
// the correction number and the cipher's first part three digits (a longer one its last three,
// one typed after a blank its digits), the year four and the document's year with it, an empty
// intermediate number or page count left empty (one of blanks tidied), the headcounts integers.
TEST_F(FssCalc11aWindow, CheckTidiesTheTitleFirst) {
  fss::TFssReport &r = *Form;
  TLxBase empty;
  r.LoadFields(empty);
  const std::vector<std::pair<const char *, const char *>> typed = {
      {"EditNomKorr", "1234"}, {"EditPromRas", ""},  {"EditYear", "11"},      {"EditShifr1", " 71"},
      {"EditShifr2", "5"},     {"EditShifr3", ""},   {"EditKolRab", "12abc"}, {"EditWomen", ""},
      {"EditStr", ""},         {"EditKopDoc", "007"}};
  for (const auto &[name, text] : typed)
    static_cast<QLineEdit *>(r.Control(name))->setText(CpToQt(text));
  User().In("Ошибки").Answer(mrCancel);
  ClickButton(&r, "BitBtnCheck");
  EXPECT_EQ(User().Pending(), 0u);
  std::string shown;
  for (const auto &[name, text] : typed)
    shown += TextOf(r.Control(name)) + "|";
  EXPECT_EQ(shown, "234||0011|071|05||12|0||7|");
  EXPECT_EQ(r.Values[dvYear], "0011");
  // A field of blanks is no empty field: it is tidied as well.
  for (const char *name : {"EditPromRas", "EditShifr3", "EditStr"})
    static_cast<QLineEdit *>(r.Control(name))->setText(QStringLiteral(" "));
  User().In("Ошибки").Answer(mrCancel);
  ClickButton(&r, "BitBtnCheck");
  EXPECT_EQ(TextOf(r.Control("EditPromRas")) + "|" + TextOf(r.Control("EditShifr3")) + "|" +
                TextOf(r.Control("EditStr")),
            "00|00|0");
}

} // namespace
} // namespace fsscalc11a

namespace fsscalc11a {
namespace {

// A year from 2012 on stops each of the check's buttons at the new form's box: Сохранить keeps
// the window open, XML-Файл opens no file window, Проверить lists nothing.
TEST_F(FssCalc11aWindow, YearGateOnEveryCheckButton) {
  fss::TFssReport &r = *Form;
  TLxBase empty;
  r.LoadFields(empty);
  for (const char *button : {"BitBtnOK", "BitBtnXml", "BitBtnCheck"}) {
    SCOPED_TRACE(button);
    static_cast<QLineEdit *>(r.Control("EditYear"))->setText(QStringLiteral("2012"));
    User().Reset();
    User().In("Внимание!").Answer(mrCancel);
    ClickButton(&r, button);
    EXPECT_EQ(User().Pending(), 0u);
    ASSERT_EQ(User().Seen.size(), 1u);
    EXPECT_EQ(User().Seen[0].Box.Buttons, std::vector<std::string>{"Отмена"});
    EXPECT_NE(r.result(), mrOK);
  }
  User().Reset();
}

} // namespace
} // namespace fsscalc11a

namespace fsscalc11a {
namespace {

// Table 2's accrual codes open as the form gives them, whatever a card holds, and are not saved.
TEST_F(FssCalc11aWindow, AccrualCodesStartAnewAtEachOpening) {
  fss::AccrualCodesStartAnewExpect(*Form);
}

// Table 4.1's three notes stand under the form's names, numbered from 1.
TEST_F(FssCalc11aWindow, Table41NotesNumberedFromOne) {
  const char *const marks[] = {"<*> ", "<**> ", "<***> "};
  for (int n = 1; n <= 3; ++n) {
    auto *note = qobject_cast<QLabel *>(Form->Control("LabelR1T41_Down" + StrOfInt(n)));
    ASSERT_NE(note, nullptr) << n;
    EXPECT_TRUE(QtToCp(note->text()).starts_with(marks[n - 1])) << n;
  }
  EXPECT_EQ(Form->Control("LabelR1T41_Down0"), nullptr);
}

} // namespace
} // namespace fsscalc11a
