// FSS4.RTF and the F4REPORT 0.7 file of the 2015 edition where they differ from the 2016 form:
// the title page, table 5's row 6 and table 6 by column in the print, run unchecked from the
// window; the 0.7 file's schema, title, section children and value kinds, and its golden file.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fss/FssCalc15a/Edition.h"
#include "forms/fss/FssCalc15a/Print.h"
#include "forms/fss/FssCalc15a/Tables.h"
#include "forms/fss/FssCalc15a/tests/FssCalc15aFixture.h"
#include "forms/fss/common/F4Report.h"
#include "forms/fss/common/tests/F4GoldenFile.h"
#include "forms/fss/common/tests/FssOutputFixture.h"
#include "forms/fss/common/tests/FssPrinted.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/Cp1251.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sys/stat.h>

namespace fsscalc15a {
namespace {

using fss::f2016::TPrintValues;
using TRows = std::vector<std::vector<std::string>>;

// The whole document over Values and the lists, as LibreOffice's text; Flat gets its flat XML.
std::string DocumentPrinted(const TTempFolder &Folder, const TPrintValues &Values,
                            const fss::f2016::TPrintLists &Lists, std::string *Flat = nullptr) {
  return fss::FssDocumentPrinted(
      Folder, [&](TRtfPage &Page) { fss::f2016::DocumentWrite(Page, PrintPages(), Values, Lists); },
      Flat);
}

// The pages of the ticks numbered from 1 without gaps, both numbers boxed in every head, tables
// 6 and 7 always, table 5 in a landscape section of its own and table 10 last; each page on a
// sheet of its own, the lists of foreign workers and patents filling most of their pages.
TEST(FssCalc15aPrint, PagesOfTheTicksNumberedWithoutGaps) {
  TRows workers = {{"ЛИ", "ВЭЙ", "", "", "", "156"}};
  TRows patents = {
      {"7700123", "Ремонт обуви", "05", "20150701", "", "250.00", "", "250.00", "", ""}};
  for (int n = 2; n <= 40; ++n)
    workers.push_back({"ИВАНОВ", "ПЕТР", "СЕРГЕЕВИЧ", "771234567859", "112-233-445 95", "156"});
  for (int n = 2; n <= 30; ++n)
    patents.push_back({"77001" + StrPadLeft(StrOfInt(n), '0', 2), "Ремонт обуви", "05", "20150701",
                       "20151231", "250.00", "", "250.00", "", ""});
  const struct {
    std::set<std::string> Ticked;
    std::vector<std::string> Pages;
    size_t Landscape;
    std::vector<std::string> Order;
    std::vector<std::string> Gone;
  } cases[] = {
      {{},
       {"001", "002", "003", "004", "005"},
       0,
       {"РАСЧЕТ", "Таблица 1\n", "Таблица 3\n", "Таблица 6\n", "Таблица 7\n"},
       {"Таблица 2\n", "Таблица 3.1\n", "Таблица 5\n", "Таблица 8\n", "Таблица 10\n"}},
      {{"R1T2ok", "R1T31ok", "R1T42ok", "R1T43ok", "R1T44ok", "R1T45ok", "R1T5ok", "R2T8ok",
        "R2T9ok", "R2T10ok"},
       {"001", "002", "003", "004", "005", "006", "007", "008", "009", "010", "011", "012", "013",
        "014"},
       1,
       {"Таблица 1\n", "Таблица 2\n", "Таблица 3\n", "Таблица 3.1\n", "\n1\nЛИ ВЭЙ\n\n\n156\n",
        "Таблица 4\n", "Таблица 4.1\n", "Таблица 4.2\n", "Таблица 4.3\n", "\n7700123\n",
        "Таблица 5\n", "Таблица 6\n", "Таблица 7\n", "Таблица 8\n", "Таблица 9\n", "Таблица 10\n"},
       {"Таблица 6.1"}},
      // Table 8's tick alone brings the page of tables 8 and 9.
      {{"R2T8ok"},
       {"001", "002", "003", "004", "005", "006"},
       0,
       {"Таблица 6\n", "Таблица 7\n", "Таблица 8\n", "Таблица 9\n"},
       {"Таблица 10\n"}},
  };
  for (const auto &c : cases) {
    TTempFolder folder;
    TPrintValues values = {{"StrNum", "0101234567"}, {"ОБСП", "12"}, {"DocDate", "20151015"}};
    for (const std::string &t : c.Ticked)
      values[t] = "1";
    std::string flat;
    const std::string text = DocumentPrinted(
        folder, values, {.Rows31 = workers, .Rows43 = patents, .Rows61 = {}, .Totals43 = {}},
        &flat);
    const std::vector<std::string> lines = OfficeLines(text);
    EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3), c.Pages) << testing::PrintToString(c.Ticked);
    EXPECT_EQ(OfficeBoxesAfter(lines, "Регистрационный номер страхователя", 21),
              std::vector<std::string>(c.Pages.size(), "0101234567/1200000000"));
    EXPECT_EQ(TextsMissingInOrder(text, c.Order), "") << testing::PrintToString(c.Ticked);
    for (const std::string &gone : c.Gone)
      EXPECT_EQ(text.find(gone), std::string::npos) << gone;
    EXPECT_EQ(OfficeLandscapeSections(flat), c.Landscape);
    EXPECT_EQ(TOffice::Sheets(folder / "FSS4.RTF"), int(c.Pages.size()))
        << testing::PrintToString(c.Ticked);
  }
}

// The title page of the 2015 form: the order without amendments, the OKVED code beside the
// INN, the address in five framed lines (the region's part as it stands, the city and the
// settlement apart), the working disabled and the hazardous headcounts.
TEST(FssCalc15aPrint, TitlePageWithItsCodesAddressAndHeadcounts) {
  TTempFolder folder;
  const TPrintValues values = {{"StrNum", "7701234567"},
                               {"Kod_Podch", "77011"},
                               {"НКР", "2"},
                               {"ПЕР", "09"},
                               {"Year", "2015"},
                               {"NAME", "ООО \"Ромашка\""},
                               {"INN", "7707083893"},
                               {"OKVED", " 85.11.1"},
                               {"KPP", "773601001"},
                               {"РИ", "101000"},
                               {"РР", "77"},
                               {"РРН", "Москва"},
                               {"РГН", "Зеленоград"},
                               {"РГС", "г"},
                               {"РПН", "Крюково"},
                               {"РПС", "п"},
                               {"РУН", "Ленина"},
                               {"РУС", "ул"},
                               {"РД", "5"},
                               {"Шифр1", "71"},
                               {"Шифр2", "1"},
                               {"ЧСЛ", "12"},
                               {"ЖЕН", "5"},
                               {"ИНВ", "2"},
                               {"ВРУС", "3"},
                               {"DocDate", "20151015"}};
  const std::string text = DocumentPrinted(folder, values, {});
  const std::vector<std::string> lines = OfficeLines(text);
  EXPECT_EQ(OfficeRunsMissing(
                lines, {{"Приложение 1", "к приказу Фонда социального страхования",
                         "Российской Федерации от 26.02.2015 №59",
                         "Представляется на бумажном носителе не позднее 20-го"},
                        {"ООО \"Ромашка\""},
                        {"ИНН",          "0", "0", "7", "7", "0", "7", "0", "8", "3", "8", "9", "3",
                         "Код по ОКВЭД", "8", "5", ".", "1", "1", ".", "1"},
                        {"101000", "Адрес регистрации", "Шифр страхователя", "0", "7", "1", "/",
                         "0", "1", "/", "0", "0"},
                        {"77"},
                        {"Зеленоград г"},
                        {"Крюково п"},
                        {"Ленина ул"},
                        {"5", "корпус (строение)", "квартира (офис)"},
                        {"Численность работников", "12", "Расчет представлен на"},
                        {"женщин", "5"},
                        {"работающих инвалидов", "2", "работающих, занятых на работах с вредными и",
                         "(или) опасными производственными факторами", "3"},
                        {"Достоверность и полноту сведений, указанных в настоящем"}}),
            "");
  EXPECT_EQ(OfficeBoxesAfter(lines, "Номер корректировки", 3), std::vector<std::string>{"002"});
  EXPECT_EQ(text.find("(в ред."), std::string::npos);
  EXPECT_EQ(text.find("Москва"), std::string::npos);
  EXPECT_EQ(text.find("субъект"), std::string::npos);
  // The date of signing in boxes 284 and 283 wide by turns, the tenth ending at 4962.
  const std::string rtf = FileBytes(folder / "FSS4.RTF");
  EXPECT_NE(rtf.find("\\cellx2694 "), std::string::npos);
  EXPECT_NE(rtf.find("\\cellx4962 "), std::string::npos);
  EXPECT_EQ(rtf.find("\\cellx4967 "), std::string::npos);
}

// Table 6 by column under the section's OKVED code, row 1's rates once over the five rows;
// table 5 with the funeral benefit's row 6 and its total over rows 6 to 8.
TEST(FssCalc15aPrint, Table6ByColumnAndTable5WithRow6) {
  TTempFolder folder;
  const TPrintValues values = {
      {"R1T5ok", "1"},        {"T5s6c3", "4"},          {"T5s6c5", "16000.00"},
      {"T5s9c5", "16000.00"}, {"R2OKVED", "85.11.1"},   {"T6s1c3", "30000.00"},
      {"T6s1c4", "5000.00"},  {"T6s1c5", "700.00"},     {"T6s1c6", "0.2"},
      {"T6s1c7", "10"},       {"T6s1c8", "01.01.2015"}, {"T6s1c9", "5"},
      {"T6s1c10", "0.21"},    {"T6s3c3", "10000.00"},   {"T6s5c5", "300.00"},
      {"T6s1Bc3", "20000.00"}};
  const std::string text = DocumentPrinted(folder, values, {});
  EXPECT_EQ(
      TextsMissingInOrder(
          text, {"Таблица 5\n", "коли- чество дней, выплат, пособий\n",
                 "\nСоциальное пособие на погребение или возмещение стоимости гарантированного "
                 "перечня услуг по погребению\n6\n4\n\n16000.00\n",
                 "\nОплата дополнительных выходных дней для ухода за детьми-инвалидами\n7\n",
                 "ВСЕГО (строки 1 - 3,  6 - 8)\n9\n", "16000.00\n",
                 "РАЗДЕЛ II. РАСЧЕТ ПО НАЧИСЛЕННЫМ", "Код по ОКВЕД\n8\n5\n.\n1\n1\n.\n1\n",
                 "Таблица 6\nБАЗА ДЛЯ НАЧИСЛЕНИЯ СТРАХОВЫХ ВЗНОСОВ\n",
                 "Наименование показателя\nКод строки\nВыплаты и иные вознаграждения в пользу "
                 "работников\n",
                 "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n",
                 "Всего с начала расчетного периода\n1\n30000.00\n5000.00\n700.00\n0.2\n10\n01.01."
                 "2015\n5\n0.21\n",
                 "В том числе за последние три месяца отчетного периода\n2\n",
                 "В том числе:\nза 1 месяц\n3\n10000.00\n", "за 3 месяц\n5\n\n\n300.00\n",
                 "Таблица 7\n"}),
      "");
  // The previous period's base is not printed.
  EXPECT_EQ(text.find("20000.00"), std::string::npos);
}

// The table pages' layout where this form gives it: the page heads' lines; table 1's code caption
// left-aligned, line 6's values centred, the names of lines 10 and 11 at the foot and lines 13 and
// 14 on the right half's edges; table 2's lines as high as their text under one row definition,
// their names in 10 pt; table 3's heads and its eight lines 2 cm high; table 6's code caption
// left-aligned and its resulting tariff's head without "в рублях"; table 7's payment orders' head
// left-aligned.
TEST(FssCalc15aPrint, TablePagesLaidOutAsTheFormGivesThem) {
  TTempFolder folder;
  const std::string rtf = folder / "FSS4.RTF";
  ASSERT_TRUE(RtfFileWrite(rtf, [](TRtfPage &Page) {
    fss::f2016::DocumentWrite(Page, PrintPages(),
                              {{"R1T2ok", "1"},
                               {"T1s2c1d1", "201.01"},
                               {"T1s6c1d1", "601.01"},
                               {"T1s10c3", "1010.00"},
                               {"T1s13c3", "1013.00"},
                               {"T1s14c3", "1014.00"},
                               {"T2s16c3", "216"},
                               {"T3s8c6", "806.06"}},
                              {});
  }));
  const std::string bytes = FileBytes(rtf);
  // Every page head: "Стр." between lines left and right, the "/" too.
  EXPECT_EQ(fss::SidesAt(bytes, "Таблица 1", "Стр.", 8799), "lr");
  EXPECT_EQ(fss::SidesAt(bytes, "Таблица 1", "Стр.", 5392), "lr");
  EXPECT_EQ(fss::SidesAt(bytes, "Таблица 1", "Стр.", 2268), "r");
  EXPECT_EQ(fss::AlignOf(bytes, "РАЗДЕЛ I.", "Код по ОКВЕД"), "\\ql");
  EXPECT_EQ(fss::CellsOf(bytes, "РАЗДЕЛ I.", "201.01"),
            "c1985 b3119 b3544 b4678 c4961 c6946 c8080 b8505 b9639");
  EXPECT_EQ(fss::CellsOf(bytes, "РАЗДЕЛ I.", "601.01"), "c1985 c3119 b3544 b4678 c9639");
  EXPECT_EQ(fss::CellsOf(bytes, "РАЗДЕЛ I.", "1010.00"), "c709 b3119 b3544 b4678 c9639");
  // Lines 13 and 14 end on the right half's edges, "в том числе" beside them.
  for (const char *sum : {"1013.00", "1014.00"})
    EXPECT_EQ(fss::CellsOf(bytes, "РАЗДЕЛ I.", sum),
              "c3119 b3544 b4678 c4961 c5670 c8080 b8505 b9639")
        << sum;
  // Table 2's page up to its foot: the three head rows and one definition for the lines.
  EXPECT_EQ(fss::RowDefsBetween(bytes, "Таблица 2", "Достоверность"), 4u);
  EXPECT_EQ(fss::RowDefOf(bytes, "Таблица 2", "216"), "0: 4536 5103 6237 7938 9639");
  // The column numbers stand in five cells of their own under the merged heads: under the
  // heads' own cells "1" to "3" would fall into the merges and vanish from the sheet.
  EXPECT_EQ(fss::CellDefsOf(bytes, "Таблица 2", "\n1\\cell }"),
            "-c4536/tlbr -c5103/tlbr -c6237/tlbr -c7938/tlbr -c9639/tlbr");
  EXPECT_NE(bytes.find("\\fs20 Пособия по временной", bytes.find("Таблица 2")), std::string::npos);
  // Table 3's page: the heads merged over two rows with their own number row, and one
  // definition at least 2 cm high for its eight lines.
  EXPECT_EQ(fss::RowDefsBetween(bytes, "Таблица 3", "Достоверность"), 4u);
  EXPECT_EQ(fss::CellDefsOf(bytes, "Таблица 3", "Наименование показателя"),
            "fc3402/tlbr fc3969/tlbr fc5386/tlbr -c9639/tlbr");
  EXPECT_EQ(fss::CellDefsOf(bytes, "Таблица 3", "1 месяц"),
            "cc3402/tlbr cc3969/tlbr cc5386/tlbr -c6804/tlbr -c8221/tlbr -c9639/tlbr");
  EXPECT_EQ(fss::RowDefOf(bytes, "Таблица 3", "806.06"), "1134: 3402 3969 5386 6804 8221 9639");
  EXPECT_EQ(fss::AlignOf(bytes, "РАЗДЕЛ II.", "Код по ОКВЕД"), "\\ql");
  EXPECT_NE(bytes.find("(надбавки) (%) (заполняется с двумя десятичными знаками после запятой)"),
            std::string::npos);
  EXPECT_EQ(bytes.find("заполняется в рублях"), std::string::npos);
  EXPECT_EQ(fss::AlignOf(bytes, "Таблица 7", "дата"), "\\ql");
}

// Tables 8 and 9 each under one row definition, the lines marked "из них" indented; table 10's
// three head rows merged as the form has them, its two lines 1701 high under one definition, the
// note below the foot.
TEST(FssCalc15aPrint, Tables8To10UnderTheirRowDefinitions) {
  TTempFolder folder;
  const std::string rtf = folder / "FSS4.RTF";
  ASSERT_TRUE(RtfFileWrite(rtf, [](TRtfPage &Page) {
    fss::f2016::DocumentWrite(Page, PrintPages(),
                              {{"R2T9ok", "1"},
                               {"R2T10ok", "1"},
                               {"T8s2c4", "802.00"},
                               {"T8s11c4", "811.00"},
                               {"T9s5c3", "905"},
                               {"T10s2k8", "1028"}},
                              {});
  }));
  const std::string bytes = FileBytes(rtf);
  EXPECT_EQ(fss::RowDefsBetween(bytes, "Таблица 8", "Таблица 9"), 1u);
  EXPECT_EQ(fss::RowDefOf(bytes, "Таблица 8", "811.00"), "284: 4820 5670 7371 9639");
  EXPECT_EQ(fss::RowDefsBetween(bytes, "Таблица 9", "Достоверность"), 1u);
  EXPECT_EQ(fss::RowDefOf(bytes, "Таблица 9", "905"), "284: 4820 5670 9639");
  for (const auto &[after, name] : std::vector<std::pair<const char *, const char *>>{
           {"Таблица 8", "из них:\\par по внешнему совместительству"},
           {"Таблица 8", "пострадавшим в другой"},
           {"Таблица 9", "из них: со смертельным"},
           {"Таблица 9", "в том числе пострадавших"}}) {
    const size_t at = fss::TextAfter(bytes, after, name), par = bytes.rfind("\\pard", at);
    EXPECT_NE(bytes.substr(par, at - par).find("\\li284\\ri0\\intbl"), std::string::npos) << name;
  }
  EXPECT_EQ(fss::CellDefsOf(bytes, "Таблица 10", "Наименование показателя"),
            "fc2268/tlbr fc2835/tlbr fc3827/tlbr -c6804/tlbr fc8222/tlbr fc9639/tlbr");
  EXPECT_EQ(fss::CellDefsOf(bytes, "Таблица 10", "всего"),
            "cc2268/tlbr cc2835/tlbr cc3827/tlbr fc4819/tlbr -c6804/tlbr cc8222/tlbr cc9639/tlbr");
  EXPECT_EQ(fss::RowDefsBetween(bytes, "Таблица 10", "Достоверность"), 5u);
  EXPECT_EQ(fss::RowDefOf(bytes, "Таблица 10", "1028"),
            "1701: 2268 2835 3827 4819 5811 6804 8222 9639");
  EXPECT_EQ(fss::SizeOf(bytes, "Таблица 10", "3 класс"), "14");
  EXPECT_LT(fss::TextAfter(bytes, "Таблица 10", "(Дата)"),
            fss::TextAfter(bytes, "Таблица 10", "* и (или) в соответствии со статьей 27"));
}

// The 2015 form's table 1: the lines of the same layout as the line before them go under its
// row definition, and the page reads in LibreOffice as it would with a definition a line.
TEST(FssCalc15aPrint, Table1LinesOfSameLayoutUnderTheDefinitionBefore) {
  fss::Table1LinesDefinedExpect(
      [](TRtfPage &Page, const TPrintValues &Values) {
        fss::f2016::DocumentWrite(Page, PrintPages(), Values, {});
      },
      fss::Table1LinesReused);
  // Each cell of the table its own text.
  TPrintValues values;
  for (int n = 1; n <= 20; ++n)
    for (const char *cell : {"c3", "c1d1", "c1d2", "c1Sym1", "c1Sym2", "c1Sym3"})
      values["T1s" + StrOfInt(n) + cell] = "T1s" + StrOfInt(n) + cell;
  for (const char *cell : {"pd1", "pd2", "pd3", "pn1", "pn2", "pn3"})
    values[std::string("T1s16c1") + cell] = cell;
  fss::f2016::TPrintPages each = PrintPages();
  each.Table1RowsReused = false;
  TTempFolder reused, own;
  EXPECT_EQ(DocumentPrinted(reused, values, {}), fss::FssDocumentPrinted(own, [&](TRtfPage &Page) {
              fss::f2016::DocumentWrite(Page, each, values, {});
            }));
}

// Table 1's line 6 sub-line values declare their 1134 at their edge 3119 on the 2015 form.
TEST(FssCalc15aPrint, Table1Line6ValuesDeclareTheirWidth) {
  fss::Table1Line6DeclaredExpect(
      [](TRtfPage &Page, const TPrintValues &Values) {
        fss::f2016::DocumentWrite(Page, PrintPages(), Values, {});
      },
      "1134");
}

// The 2015 form's table 7: the lines of the same layout as the line before them go under its
// row definition.
TEST(FssCalc15aPrint, Table7LinesOfSameLayoutUnderTheDefinitionBefore) {
  fss::Table7LinesDefinedExpect(
      [](TRtfPage &Page, const TPrintValues &Values) {
        fss::f2016::DocumentWrite(Page, PrintPages(), Values, {});
      },
      "Таблица 7", fss::Table7LinesOfSameLayout);
}

// The 2015 form's table 6: row 5 under row 4's definition, row 1's tariff merged down over the
// five rows all the same.
TEST(FssCalc15aPrint, Table6Row5UnderRow4sDefinition) {
  TTempFolder folder;
  const std::string rtf = folder / "FSS4.RTF";
  ASSERT_TRUE(RtfFileWrite(rtf, [](TRtfPage &Page) {
    fss::f2016::DocumentWrite(Page, PrintPages(),
                              {{"T6s1c6", "2.20"}, {"T6s4c3", "40.00"}, {"T6s5c3", "50.00"}}, {});
  }));
  const std::string bytes = FileBytes(rtf);
  EXPECT_TRUE(fss::RowDefinedOf(bytes, "Таблица 6", "40.00"));
  EXPECT_FALSE(fss::RowDefinedOf(bytes, "Таблица 6", "50.00"));
  EXPECT_EQ(OfficeCellSpan(TOffice::Flat(rtf), "2.20", true), "5");
}

// The window over a document of the given date.
class FssCalc15aOutput : public fss::TFssOutputFixture {
protected:
  explicit FssCalc15aOutput(const char *Date = "20151015")
      : TFssOutputFixture(TestHost(), ReportEdition(),
                          {"4-ФСС", "", "2015", "09 / ", "0", Date, "1"}, F4Edition()) {}
};

// Печать writes the window as it stands, without a check, and starts the viewer with the file:
// both numbers in every head, the title's values, table 3, the foreign workers, table 5
// landscape.
TEST_F(FssCalc15aOutput, PrintRunsUncheckedAndStartsTheViewer) {
  fss::TFssReport &r = *Form;
  const std::string viewed = Tmp / "started", rtf = Job + "FSS4.RTF";
  ArgsNoterWrite(Tmp.Path(), "viewer");
  TestHost().Globals().Print = Tmp / "viewer";
  ASSERT_TRUE(r.BitBtnPrint->isEnabled());
  r.TitleSet("StrNum", "0101234567");
  r.TitleSet("Kod_Podch", "1201177");
  r.EditName->setText(CpToQt("ООО Ромашка"));
  r.CellPut("T3s1c3", "20000.00");
  r.CellPut("T6s1c3", "30000.00");
  Tick("CheckBoxR1T31ok");
  Tick("CheckBoxR1T5ok");
  r.RowList("R1T31")->Store.Add({"ЛИ", "ВЭЙ", "", "771234567859", "112-233-445 95", "156"});
  r.RowList("R1T31")->Store.Add({"ПАК", "ЮН", "СУ", "", "", "410"});
  ClickButton(&r, "BitBtnRtf");
  ASSERT_TRUE(QTest::qWaitFor([&] { return OsFileExists(viewed); }, 5000));
  EXPECT_NE(FileBytes(viewed).find("FSS4.RTF"), std::string::npos);
  const std::string text = TOffice::Text(rtf);
  const std::vector<std::string> lines = OfficeLines(text);
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3),
            (std::vector<std::string>{"001", "002", "003", "004", "005", "006", "007"}));
  EXPECT_EQ(TOffice::Sheets(rtf), 7); // each page on a sheet of its own
  EXPECT_EQ(OfficeBoxesAfter(lines, "Регистрационный номер страхователя", 21),
            std::vector<std::string>(7, "0101234567/0000000000"));
  // The subordination code cut to its first five in every head.
  EXPECT_EQ(OfficeBoxesAfter(lines, "Код подчиненности", 5), std::vector<std::string>(7, "12011"));
  // A blank in each of the fund's two code boxes.
  EXPECT_EQ(fss::FundCodeBoxesOf(FileBytes(rtf)), (std::vector<std::string>{" ", " "}));
  EXPECT_EQ(OfficeRunsMissing(lines, {{"ООО Ромашка"},
                                      {"Таблица 3"},
                                      {"Суммы выплат и иных вознаграждений, начисленных в пользу",
                                       "1", "20000.00"},
                                      {"Таблица 3.1"},
                                      {"1", "ЛИ ВЭЙ", "771234567859", "112-233-445 95", "156"},
                                      {"2", "ПАК ЮН СУ", "410"},
                                      {"Таблица 5"},
                                      {"Таблица 6"},
                                      {"30000.00"}}),
            "");
  EXPECT_EQ(OfficeLandscapeSections(TOffice::Flat(rtf)), 1u);
  // Table 5's landscape page is headed as a portrait one, "Стр." and its boxes in their place.
  const std::string bytes = FileBytes(rtf);
  const std::string landscape = bytes.substr(bytes.find("\\lndscpsxn"));
  EXPECT_TRUE(
      fss::RowDefOf(landscape, "Регистрационный", "Стр.").ends_with(" 8232 8799 9083 9367 9651"))
      << fss::RowDefOf(landscape, "Регистрационный", "Стр.");
  EXPECT_EQ(User().Pending(), 0u);
}

// Печать lays out the pages of tables 3.1 to 4.3 as the 2015 form has them: table 3.1's lines
// and table 4.3's patents under their numbers row's definition, table 4's four lines at least
// 2 cm under one definition and its register line apart under a head bordered only towards its
// cells, table 4.2's lines under its head's 284, table 4.3's heads merged over three rows and
// its total under a cell drawn only above and on the right; the names left, the codes and
// numbers centred, the sums right, the notes after the foot.
TEST_F(FssCalc15aOutput, Tables31To43LaidOutAsTheFormGivesThem) {
  fss::TFssReport &r = *Form;
  ArgsNoterWrite(Tmp.Path(), "viewer");
  TestHost().Globals().Print = Tmp / "viewer";
  for (const char *tick : {"CheckBoxR1T31ok", "CheckBoxR1T42ok", "CheckBoxR1T43ok",
                           "CheckBoxR1T44ok", "CheckBoxR1T45ok"})
    Tick(tick);
  Cells({{"T42s1c3", "11"},
         {"T42s4c4", "44.40"},
         {"T42s5c3", "15.02.2015"},
         {"T43s2c3", "432.00"},
         {"T44s5c4", "75.00"}});
  r.RowList("R1T31")->Store.Add({"ЛИ", "ВЭЙ", "", "771234567859", "112-233-445 95", "156"});
  r.RowList("R1T45")->Store.Add({"7700123", "Няня", "12", "20150101", "20151231", "750.00", "99.99",
                                 "250.00", "250.00", "250.00"});
  r.RowList("R1T45")->Store.Add(
      {"7700124", "Ремонт", "", "", "", "1.00", "", "2.00", "3.00", "4.00"});
  r.RowList("R1T45")->Show();
  ClickButton(&r, "BitBtnRtf");
  const std::string rtf = Job + "FSS4.RTF";
  ASSERT_TRUE(QTest::qWaitFor([&] { return OsFileExists(Tmp / "started"); }, 5000));
  const std::string bytes = FileBytes(rtf);
  fss::PagesDefinedExpect(bytes, {{"Таблица 3.1\\par", "N п/п", "++="},
                                  {"Таблица 4\\par", "Наименование показателя", "+=+===++"},
                                  {"Таблица 4.1\\par", "Наименование показателя", "+=+=="},
                                  {"Таблица 4.2\\par", "Наименование показателя", "+======"},
                                  {"Таблица 4.3\\par", "№ п/п", "++++==+"}});
  // Table 3.1: five cells as high as their text, the name left, the rest centred, 10 pt.
  EXPECT_EQ(fss::RowDefOf(bytes, "Таблица 3.1\\par", "N п/п"), "0: 567 5103 6804 8505 9639");
  EXPECT_EQ(fss::LookOf(bytes, "Таблица 3.1\\par", "ЛИ ВЭЙ"), "ql fs20");
  EXPECT_EQ(fss::LookOf(bytes, "Таблица 3.1\\par", "112-233-445 95"), "qc fs20");
  EXPECT_EQ(fss::LookOf(bytes, "Таблица 3.1\\par", "Гражданство"), "qc fs12");
  // Table 4.
  EXPECT_EQ(fss::RowDefOf(bytes, "Таблица 4\\par", "Код строки"), "284: 3402 3969 6804 9639");
  EXPECT_EQ(fss::RowDefOf(bytes, "Таблица 4\\par", "44.40"), "1134: 3402 3969 6804 9639");
  EXPECT_EQ(fss::LookOf(bytes, "Таблица 4\\par", "(чел.)"), "ql fs16");
  EXPECT_EQ(fss::LookOf(bytes, "Таблица 4\\par", "44.40"), "qc fs20");
  EXPECT_EQ(fss::CellDefsOf(bytes, "Таблица 4\\par", "Дата записи в реестре"),
            "-c3402/b -c3969/br -c6804/tlbr -c9639/tlbr");
  EXPECT_EQ(fss::RowDefOf(bytes, "Таблица 4\\par", "15.02.2015"), "1134: 3402 3969 6804 9639");
  EXPECT_LT(bytes.find("(Дата)", bytes.find("Таблица 4\\par")),
            bytes.find("** В соответствии с пунктом 9", bytes.find("Таблица 4\\par")));
  // Table 4.1: its second line indented by half a centimetre, the memo after the foot.
  EXPECT_EQ(fss::RowDefOf(bytes, "Таблица 4.1\\par", "432.00"), "1134: 4536 5103 9639");
  EXPECT_EQ(fss::LookOf(bytes, "Таблица 4.1\\par", "из них: сумма доходов"), "ql li284 fs16");
  EXPECT_EQ(fss::LookOf(bytes, "Таблица 4.1\\par", "я.10) производство стальной проволоки"),
            "ql fs12");
  // Table 4.2 and only its first note.
  EXPECT_EQ(fss::RowDefOf(bytes, "Таблица 4.2\\par", "75.00"), "284: 5670 6237 7938 9639");
  EXPECT_EQ(fss::LookOf(bytes, "Таблица 4.2\\par", "* При определении объема доходов"), "ql fs12");
  // Table 4.3.
  EXPECT_EQ(fss::CellDefsOf(bytes, "Таблица 4.3\\par", "№ патента"),
            "fc284/tlbr fc1844/tlbr fc3545/tlbr fc5529/tlbr -c9639/tlbr");
  EXPECT_EQ(fss::CellDefsOf(bytes, "Таблица 4.3\\par", "всего с начала расчетного периода"),
            "cc284/tlbr cc1844/tlbr cc3545/tlbr cc5529/tlbr fc6663/tlbr -c9639/tlbr");
  EXPECT_EQ(fss::CellDefsOf(bytes, "Таблица 4.3\\par", "дата начала действия"),
            "cc284/tlbr cc1844/tlbr cc3545/tlbr -c4537/tlbr -c5529/tlbr cc6663/tlbr -c7655/tlbr "
            "-c8647/tlbr -c9639/tlbr");
  EXPECT_EQ(fss::CellDefsOf(bytes, "Таблица 4.3\\par", "Итого выплат"),
            "-c5529/tr -c6663/tlbr -c7655/tlbr -c8647/tlbr -c9639/tlbr");
  EXPECT_EQ(fss::LookOf(bytes, "Таблица 4.3\\par", "12 - Няня"), "ql fs18");
  EXPECT_EQ(fss::LookOf(bytes, "Таблица 4.3\\par", "31.12.2015"), "qc fs18");
  EXPECT_EQ(fss::LookOf(bytes, "Таблица 4.3\\par", "750.00"), "qr fs18");
  EXPECT_EQ(fss::LookOf(bytes, "Таблица 4.3\\par", "Итого выплат"), "qr fs18");
  EXPECT_EQ(fss::LookOf(bytes, "Таблица 4.3\\par", "751.00"), "qr fs18 b");
  EXPECT_EQ(
      fss::HeadLooksOf(bytes, "Таблица 4.3\\par", "всего с начала расчетного периода", "3 месяц"),
      std::vector<std::string>(15, "qc fs12"));
  EXPECT_NE(bytes.find(" - Ремонт\\cell"), std::string::npos);
  EXPECT_EQ(bytes.find("99.99"), std::string::npos);
}

// Table 3.1 names a foreign worker by the parts of the name with the blanks around each removed,
// one blank between those present, as stored with blanks after them or without a patronymic.
TEST_F(FssCalc15aOutput, Table31NamesWithOneBlankBetweenTheParts) {
  const std::string rtf = Table31Printed({{"ЛИ ", " ВЭЙ ", "", "771234567859", "", "156"},
                                          {"ПАК", "ЮН ", "СУ ", "", "", "410"},
                                          {" КИМ ", "", "", "", "", "410"}});
  for (const char *name : {"\nЛИ ВЭЙ\\cell", "\nПАК ЮН СУ\\cell", "\nКИМ\\cell"})
    EXPECT_NE(rtf.find(name), std::string::npos) << name;
}

// Table 1's left half below the right half's last line stands in its own columns on the sheet:
// the sums of lines 6 to 11 under those of lines 1 to 5, not stretched to the page's right edge.
TEST_F(FssCalc15aOutput, Table1LeftLinesBelowTheRightHalfKeepTheirColumns) {
  Cells({{"T1s4c3", "404.04"}, {"T1s6c3", "606.06"}, {"T1s7c3", "707.07"}, {"T1s11c3", "111.11"}});
  ASSERT_FALSE(PrintedThrough("BitBtnRtf").empty());
  const std::vector<TOfficeSheet> sheets = TOffice::SheetsRead(Job + "FSS4.RTF");
  ASSERT_GE(sheets.size(), 2u);
  // The column of Text on its line of table 1's sheet.
  const auto column = [&](const std::string &Text) {
    const std::string &page = sheets[1].Text;
    const size_t at = page.find(Text);
    return at == std::string::npos ? std::string::npos : at - (page.rfind('\n', at) + 1);
  };
  const size_t line4 = column("404.04");
  ASSERT_NE(line4, std::string::npos);
  for (const char *sum : {"606.06", "707.07", "111.11"}) {
    const size_t at = column(sum);
    ASSERT_NE(at, std::string::npos) << sum;
    EXPECT_LE(at > line4 ? at - line4 : line4 - at, 2u) << sum;
  }
}

// The columns of the table cell whose paragraph holds exactly Text in a flat XML, first to last
// but one; {-1, -1} when no cell holds it.
std::pair<int, int> CellColumns(const std::string &Flat, const std::string &Text) {
  const size_t at = Flat.find(">" + Utf8OfCp1251(Text) + "<");
  if (at == std::string::npos)
    return {-1, -1};
  int first = -1;
  for (size_t c = Flat.find('<', Flat.rfind("<table:table-row", at) + 1); c < at;
       c = Flat.find('<', c + 1))
    if (Flat.compare(c, 17, "<table:table-cell") == 0 ||
        Flat.compare(c, 25, "<table:covered-table-cell") == 0)
      ++first;
  return {first, first + IntOfStr(OfficeCellSpan(Flat, Text, false))};
}

// The period's note under the title's codes stands in its own cell, to the left of the year's
// caption, not stretched under the year's boxes to the page's right edge.
TEST_F(FssCalc15aOutput, PeriodNoteEndsBeforeTheYear) {
  ASSERT_FALSE(PrintedThrough("BitBtnRtf").empty());
  const std::string flat = TOffice::Flat(Job + "FSS4.RTF");
  const auto note = CellColumns(flat, "(03 - I кв.; 06 - полугодие; 09 - 9 месяцев; 12 - год/01, "
                                      "02 и т.д. - при обращении за выделением необходимых "
                                      "средствна выплату страхового обеспечения)");
  const auto year = CellColumns(flat, "Календарный год");
  ASSERT_GE(note.first, 0);
  ASSERT_GE(year.first, 0);
  EXPECT_LE(note.second, year.second);
}

// Печать boxes the texts as the fields show them: the OKVED codes of table 1 and section II with
// the blank typed before them (the title page trims its own), cells with their blanks.
TEST_F(FssCalc15aOutput, PrintTakesTheFieldsAsTheyShowThem) {
  fss::TFssReport &r = *Form;
  ArgsNoterWrite(Tmp.Path(), "viewer");
  TestHost().Globals().Print = Tmp / "viewer";
  auto *okved = r.findChild<QLineEdit *>(QStringLiteral("EditOKVED"));
  ASSERT_NE(okved, nullptr);
  okved->setText(CpToQt(" 85.11.1"));
  auto *okved2 = r.findChild<QLineEdit *>(QStringLiteral("EditR2OKVED"));
  ASSERT_NE(okved2, nullptr);
  okved2->setText(CpToQt(" 85.11"));
  r.CellTextSet("T1s1c3", " 12.00");
  r.CellTextSet("T7s16c1pn1", " 117 ");
  ClickButton(&r, "BitBtnRtf");
  const std::string rtf = FileBytes(Job + "FSS4.RTF");
  // The texts of the N cells after Marker, the first Marker after After: each after its
  // paragraph's line, or after the blank that ends the "\\cell" before it.
  const auto cellsAfter = [&rtf](const std::string &After, const std::string &Marker, int N) {
    std::vector<std::string> texts;
    size_t at = rtf.find(Marker, rtf.find(After)) + Marker.size();
    for (int n = 0; n < N; ++n) {
      const size_t end = rtf.find("\\cell", at);
      std::string text = rtf.substr(at, end - at);
      text =
          text.find('\n') != std::string::npos ? text.substr(text.rfind('\n') + 1) : text.substr(1);
      texts.push_back(text);
      at = end + 5;
    }
    return texts;
  };
  EXPECT_EQ(cellsAfter("РАЗДЕЛ I.", "Код по ОКВЕД\\cell", 8),
            (std::vector<std::string>{" ", "8", "5", ".", "1", "1", ".", "1"}));
  EXPECT_EQ(cellsAfter("ИНН", "Код по ОКВЭД\\cell", 8),
            (std::vector<std::string>{"8", "5", ".", "1", "1", ".", "1", " "}));
  EXPECT_NE(rtf.find("\n 12.00\\cell"), std::string::npos);
  // Section II's code and table 7's payment order as typed too.
  EXPECT_EQ(cellsAfter("РАЗДЕЛ II.", "Код по ОКВЕД\\cell", 8),
            (std::vector<std::string>{" ", "8", "5", ".", "1", "1", " ", " "}));
  EXPECT_NE(rtf.find("\n 117 \\cell", rtf.find("Таблица 7")), std::string::npos);
}

// Every cell of tables 1, 2, 3, 6 and 7 that the window holds prints its text, typed as it
// stands; only the previous periods' cells ("B") are left out.
// Table 4's register entry: the window captions its date and number as Печать heads their
// columns, and names the line as Печать prints it.
TEST_F(FssCalc15aOutput, Table4RegisterCaptionedAsPrinted) {
  ArgsNoterWrite(Tmp.Path(), "viewer");
  TestHost().Globals().Print = Tmp / "viewer";
  fss::FormRegister42AsPrintedExpect(
      *Form, fss::PrintedThroughButton(*Form, Tmp / "started", Job + "FSS4.RTF"));
}

TEST_F(FssCalc15aOutput, PrintTakesEveryCellOfItsTablesButThePreviousPeriods) {
  CellsPrintedExpect({"T1s", "T2s", "T3s", "T6s", "T7s"}, {"CheckBoxR1T2ok"},
                     [](const std::string &Key) { return Key.find('B') != std::string::npos; },
                     {"T1s16c1pn3", "T2s16c5", "T3s8c6", "T6s5c5", "T7s16c1Sym3", "T7s16B"});
}

// Braces and backslashes typed into the fields print as themselves on every page that takes
// them: escaped in the file, the document whole for LibreOffice.
TEST_F(FssCalc15aOutput, PrintEscapesBracesAndBackslashes) {
  fss::TFssReport &r = *Form;
  ArgsNoterWrite(Tmp.Path(), "viewer");
  TestHost().Globals().Print = Tmp / "viewer";
  r.EditName->setText(CpToQt("ООО {Ромашка}\\1"));
  Tick("CheckBoxR1T2ok");
  // A cell of each page, its text a brace pair round its place in the list and a backslash.
  const char *const cells[] = {"T1s1c3", "T1s16c1pn1", "T2s1c3", "T3s1c3", "T6s1c3", "T7s16c1pn1"};
  const auto typed = [](size_t N) { return "{" + StrOfInt(int(N)) + "}\\"; };
  for (size_t n = 0; n < std::size(cells); ++n)
    r.CellTextSet(cells[n], typed(n));
  ClickButton(&r, "BitBtnRtf");
  const std::string rtf = Job + "FSS4.RTF", bytes = FileBytes(rtf);
  const std::vector<std::string> lines = OfficeLines(TOffice::Text(rtf));
  EXPECT_NE(bytes.find("ООО \\{Ромашка\\}\\\\1"), std::string::npos);
  EXPECT_NE(std::ranges::find(lines, "ООО {Ромашка}\\1"), lines.end());
  for (size_t n = 0; n < std::size(cells); ++n) {
    EXPECT_NE(bytes.find("\\{" + StrOfInt(int(n)) + "\\}\\\\"), std::string::npos) << cells[n];
    EXPECT_NE(std::ranges::find(lines, typed(n)), lines.end()) << cells[n];
  }
  EXPECT_EQ(TOffice::Sheets(rtf), 6); // the document whole: its six pages on six sheets
}

// A print file that cannot be made is reported, the viewer not started, the button enabled
// again.
TEST_F(FssCalc15aOutput, PrintThatCannotBeWrittenSaysSo) {
  fss::TFssReport &r = *Form;
  const std::string viewed = Tmp / "started";
  ArgsNoterWrite(Tmp.Path(), "viewer");
  TestHost().Globals().Print = Tmp / "viewer";
  ASSERT_TRUE(OsFolderCreate(Job + "FSS4.RTF"));
  std::string text;
  User().In("Внимание!").Then([&text](QDialog *b) {
    text = BoxText(b);
    b->done(mrCancel);
  });
  ClickButton(&r, "BitBtnRtf");
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_NE(text.find("Ошибка создания файла:"), std::string::npos) << text;
  EXPECT_FALSE(OsFileExists(viewed));
  EXPECT_TRUE(r.BitBtnPrint->isEnabled());
}

// An earlier read-only FSS4.RTF in the folder is replaced by the new print, which the viewer is
// started with.
TEST_F(FssCalc15aOutput, PrintReplacesAReadOnlyEarlierPrint) {
  const std::string viewed = Tmp / "started", rtf = Job + "FSS4.RTF";
  ArgsNoterWrite(Tmp.Path(), "viewer");
  TestHost().Globals().Print = Tmp / "viewer";
  FileBytesWrite(rtf, "old");
  ASSERT_EQ(::chmod(OsNativePath(rtf).c_str(), 0444), 0);
  ClickButton(Form.get(), "BitBtnRtf");
  ASSERT_TRUE(QTest::qWaitFor([&] { return OsFileExists(viewed); }, 5000));
  EXPECT_TRUE(FileBytes(rtf).starts_with("{\\rtf1"));
  EXPECT_EQ(TOffice::Sheets(rtf), 5);
  EXPECT_EQ(User().Pending(), 0u);
}

// A document date that is no date (30 February) leaves the date of every page's foot empty, and
// the title page's date of signing blank.
class FssCalc15aOutputNoDate : public FssCalc15aOutput {
protected:
  FssCalc15aOutputNoDate() : FssCalc15aOutput("20150230") {}
};

TEST_F(FssCalc15aOutputNoDate, PrintLeavesTheFootsDateEmpty) {
  ASSERT_FALSE(PrintedThrough("BitBtnRtf").empty());
  const std::string bytes = FileBytes(Job + "FSS4.RTF");
  EXPECT_EQ(bytes.find("30.02.2015"), std::string::npos);
  // The foot's date row of each page after the title: five empty cells.
  const std::string empty = "\n\\cell \\cell \\cell \\cell \\cell \\row }";
  size_t foots = 0;
  for (size_t at = bytes.find(empty); at != std::string::npos; at = bytes.find(empty, at + 1))
    ++foots;
  EXPECT_EQ(foots, 4u);
  // The title page's date of signing: its ten cells blank.
  EXPECT_EQ(fss::BoxesAfter(bytes, "Подпись", "Дата", 10), std::vector<std::string>(10, ""));
}

// Table 5's row 6, which the print and the file read, is the window's: row 9's button adds it
// where it adds row 3, and it is kept in the card.
TEST_F(FssCalc15aOutput, Table5Row6InTheTotalAndTheCard) {
  fss::TFssReport &r = *Form;
  ASSERT_NE(r.Control("EditR1T5s6c3"), nullptr);
  for (const auto &[key, value] :
       std::vector<std::pair<const char *, const char *>>{{"T5s1c3", "1"},
                                                          {"T5s3c3", "2"},
                                                          {"T5s6c3", "4"},
                                                          {"T5s7c3", "8"},
                                                          {"T5s1c12", "3"},
                                                          {"T5s6c15", "5"}})
    r.CellPut(key, value);
  ClickButton(&r, "ButtonR1T5s9c2");
  EXPECT_EQ(r.Cell("T5s9c3"), "15");
  EXPECT_EQ(r.Cell("T5s9c15"), "5");
  EXPECT_EQ(r.Cell("T5s9c12"), "3");
  TLxBase card;
  r.SaveFields(card);
  EXPECT_EQ(card.FieldGet("T5s6c15", ""), "5");
  fss::TFssReport again(TestHost(), ReportEdition(), static_cast<TLxIni &>(*Record), Values);
  again.LoadFields(card);
  EXPECT_EQ(again.Cell("T5s6c3"), "4");
}

// The 0.7 file of a correction report for nine months of 2015: a liquidated insurer with "&",
// "<" and a double quote in its name, table 1's orders one with a date and one with a number
// only, two foreign workers, one patent, table 5 with row 6, table 6 by column and an order of
// table 7; saved under its prescribed name, as xmllint reads it.
TEST_F(FssCalc15aOutput, XmlFileMatchesItsGoldenFile) {
  fss::TFssReport &r = *Form;
  for (const auto &[key, value] :
       std::vector<std::pair<const char *, const char *>>{{"StrNum", "1234567890"},
                                                          {"Kod_Podch", "12011"},
                                                          {"ГОД", "2015"},
                                                          {"ПЕР", "09"},
                                                          {"НКР", "002"},
                                                          {"INN", "7707083893"},
                                                          {"KPP", "773601001"},
                                                          {"OGRN", "1027700132195"},
                                                          {"TelIsp", "4951234567"},
                                                          {"Email", "buh@romashka.ru"},
                                                          {"OKVED", "85.11.1"},
                                                          {"Шифр1", "071"},
                                                          {"Шифр2", "01"},
                                                          {"Шифр3", "00"},
                                                          {"ЧСЛ", "12"},
                                                          {"ЖЕН", "5"},
                                                          {"ИНВ", "1"},
                                                          {"ВРУС", "2"},
                                                          {"Upoln", "1"},
                                                          {"БОСС", "Петров Петр Петрович"},
                                                          {"R2OKVED", "85.11.1"}})
    r.TitleSet(key, value);
  r.EditName->setText(CpToQt("ООО \"Ромашка & <Сын>\""));
  r.ComboBoxLikvid->setCurrentIndex(1);
  for (const auto &[key, value] : std::vector<std::pair<const char *, const char *>>{
           {"T1s1c3", "1234.5"},      {"T1s2c1d1", "580.00"},    {"T1s2c1Sym1", "290.00"},
           {"T1s16c1d1", "580.00"},   {"T1s16c1Sym1", "290.00"}, {"T1s16c1pd1", "15.07.2015"},
           {"T1s16c1pn1", "117"},     {"T1s16c1pn2", "118"},     {"T1s16c1pd2", "14.08.2015"},
           {"T1s16c1Sym2", "290.00"}, {"T3s1c3", "30000"},       {"T3s1c4", "10000"},
           {"T3s8c3", "6000"},        {"T5s6c3", "1"},           {"T5s6c5", "5000"},
           {"T5s6c6", "1"},           {"T5s6c8", "5000"},        {"T6s1c3", "30000"},
           {"T6s1c6", "0.2"},         {"T6s1c8", "01.01.2015"},  {"T6s3c3", "10000"},
           {"T7s2c1Sym1", "20.00"},   {"T7s16c1Sym1", "20.00"},  {"T7s16c1pd1", "14.07.2015"},
           {"T7s16c1pn1", "120"}})
    r.CellPut(key, value);
  for (const char *tick : {"CheckBoxR1T31ok", "CheckBoxR1T45ok", "CheckBoxR1T5ok"})
    Tick(tick);
  r.RowList("R1T31")->Store.Add({"ЛИ", "ВЭЙ", "", "771234567859", "112-233-445 95", "156"});
  r.RowList("R1T31")->Store.Add({"ПАК", "ЮН", "СУ", "500100732259", "123-456-789 64", "410"});
  r.RowList("R1T45")->Store.Add({"7700123", "Няня", "12", "20150101", "20151231", "750.00", "",
                                 "250.00", "250.00", "250.00"});
  fss::F4GoldenFileCheck(r, F4Edition(), Job, "1234567890_2015_09.xml",
                         "forms/fss/FssCalc15a/tests/data/");
}

// F4INF1 has children for an order with only a number, for list 4.3 while ticked, not for list
// 3.1 with rows but its switch off; with none it ends with "/>". The budget tick is never
// written.
TEST_F(FssCalc15aOutput, SectionOneChildrenOnlyWhileTheirSourcesCount) {
  const struct {
    const char *Order, *Tick;
    bool Workers, Patents, Children;
  } cases[] = {
      {"117", nullptr, false, false, true},       {"", nullptr, true, false, false},
      {"", "CheckBoxR1T45ok", false, true, true}, {"", "CheckBoxR1T31ok", false, false, false},
      {"", nullptr, false, false, false},
  };
  for (const auto &c : cases) {
    Form = std::make_unique<fss::TFssReport>(TestHost(), ReportEdition(),
                                             static_cast<TLxIni &>(*Record), Values);
    fss::TFssReport &f = *Form;
    f.CellPut("T1s16c1pn1", c.Order);
    if (c.Tick)
      Tick(c.Tick);
    if (c.Workers)
      f.RowList("R1T31")->Store.Add({"ЛИ", "ВЭЙ", "", "", "", "156"});
    if (c.Patents)
      f.RowList("R1T45")->Store.Add({"7700123", "", "12", "", "", "", "", "", "", ""});
    const std::string line = LineOf("F4INF1");
    EXPECT_EQ(line.ends_with("/>"), !c.Children) << c.Order << " " << line;
    const std::vector<std::string> lines = Built();
    const auto has = [&lines](const char *Tag) {
      return std::any_of(lines.begin(), lines.end(), [Tag](const std::string &L) {
        return L.find(std::string("<") + Tag + " ") != std::string::npos;
      });
    };
    EXPECT_EQ(has("PAYM_ORDER"), *c.Order != 0);
    // An order given only its number: the empty date and sum.
    if (*c.Order) {
      EXPECT_NE(std::find(lines.begin(), lines.end(),
                          "    <PAYM_ORDER NUM=\"117\" DT=\"--\" SUM=\"0.00\"/>"),
                lines.end());
    }
    EXPECT_FALSE(has("F4INOST"));
    EXPECT_EQ(has("F4PAT"), c.Patents);
  }
  Tick("CheckBoxR2T6Inv");
  EXPECT_NE(LineOf("F4INFO").find(" IS_INV=\"1\""), std::string::npos);
  EXPECT_EQ(LineOf("F4INFO").find("IS_BUDJET"), std::string::npos);
}

// Every cell of section I, table 5 and section II filled: F4INF1 and F4INFO carry their
// attributes in the form's order, the fixed cells of each table (table 1's column 3 of its month
// rows, table 2's row 15, table 3's row 4, table 4's row 4, the shares of tables 4.1 and 4.2,
// table 5's columns 3 to 5, table 6's row 2, table 8's row 10, table 9's row 4) nowhere; table
// 2's switch is not consulted, those of tables 5, 8, 9 and 10 are; a new report writes none
// but the activity codes.
TEST_F(FssCalc15aOutput, SectionAttributesInTheFormsOrder) {
  std::vector<std::string> inf1 = {"OKVED", "S2R1"}, info;
  const auto add = [](std::vector<std::string> &To, std::initializer_list<const char *> Names) {
    To.insert(To.end(), Names.begin(), Names.end());
  };
  add(inf1, {"S2R3",    "Ch1",   "Ch2",   "Ch3",   "N0",      "N1",        "N2",   "N3",    "S2R2",
             "NRe0",    "NRe1",  "NRe2",  "S2R13", "S2F0",    "S2F1",      "S2F2", "S2R16", "S2N",
             "FssDebt", "S2R18", "S2R19", "S2R20", "S2R21",   "Re1",       "Re2",  "Re3",   "S2R27",
             "S2R29",   "S2R30", "S2R26", "S2R32", "InsDebt", "InsDelDebt"});
  // Table 2: the row's count, then its stem with C1, C2 and C3 as the row has them.
  const struct {
    const char *Count, *Stem, *Columns;
  } table2[] = {
      {"S3QCase", "S3R1", "345"},  {"S3QCase2", "S3R2", "345"}, {"S3QCase5", "S3R9", "34"},
      {"S3QCase6", "S3R10", "34"}, {"S3QCase4", "S3R4", "345"}, {"S3QCase3", "S3R41", "345"},
      {"", "S3R5", "34"},          {"", "S3R6", "34"},          {"S3RCP7", "S3R7", "345"},
      {"S3RCP71", "S3R71", "345"}, {"S3RCP72", "S3R72", "345"}, {"", "S3R3", "345"},
      {"", "S3R11", "45"},         {"", "S3R8", "345"},         {"", "S3R12", "45"}};
  for (const auto &r : table2) {
    if (*r.Count)
      inf1.push_back(r.Count);
    for (const char *c = r.Columns; *c; ++c)
      inf1.push_back(std::string(r.Stem) + "C" + char(*c - 2));
  }
  for (const char *stem : {"S1", "S2", "S4", "S6", "S7", "S8", "S9"})
    for (const char *suffix : {"", "_1", "_2", "_3"})
      inf1.push_back(std::string(stem) + suffix);
  add(inf1, {"IT_WRK_CNT", "IT2WRK_CNT", "IT_PRF_ALL", "IT2PRF_ALL", "IT_PRF_SPC", "IT2PRF_SPC",
             "IT_ACC_DT", "IT_ACC_NM", "OKV_S1", "OKV_S2", "CUL_SP1", "CUL_S1", "CUL_SP2", "CUL_S2",
             "CUL_SP3", "CUL_S3", "CUL_SP4", "CUL_S4"});
  // Table 5: form columns 6 to 20 by their names, the rows by theirs.
  const char *const t5names[] = {"C4", "C14", "C3",  "C6", "C16", "C5",  "C8", "C18",
                                 "C7", "C10", "C20", "C9", "C12", "C22", "C11"};
  const struct {
    const char *Name;
    std::vector<int> Columns;
  } table5[] = {{"R1", {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
                {"R2", {6, 7, 8, 9, 10, 11, 15, 16, 17, 18, 19, 20}},
                {"R3", {6, 9, 15}},
                {"R31", {6, 7, 8, 9, 10, 11, 15, 16, 17}},
                {"R32", {6, 7, 8, 9, 10, 11, 15, 16, 17}},
                {"R4", {6, 7, 8, 9, 10, 11, 15, 16, 17}}};
  for (const auto &r : table5)
    for (int c : r.Columns)
      info.push_back(std::string("T5") + r.Name + t5names[c - 6]);
  add(info, {"T5R5C", "T5R5C1", "T5R5C2", "T5R6C2"});
  const size_t table5End = info.size();
  add(info,
      {"OKVED",    "T1R3C2",  "T1R5C2",  "NC",       "C1",      "I1",       "NC1",      "C2",
       "I2",       "NC2",     "C3",      "I3",       "NC3",     "RATE_MIS", "RATE_DEC", "INC_DATE",
       "RATE_INC", "IS_INV",  "T7R1C1",  "T7R3C1",   "T7R5C1",  "T7R6C1",   "T7R7C1",   "T7R9C1",
       "T7R13C1",  "T7R11C1", "T7R16C1", "T7R17C61", "T7R18C1", "T7R39C1",  "T7R19C1",  "T7R40C1",
       "T7R21C1",  "T7R23C1", "T7R24C1", "T7R25C1",  "T7R27C1", "T7R29C1",  "T7R30C1",  "T7R31C1",
       "T7R38C1",  "T7R34C1", "T7R35C1"});
  const size_t table8Start = info.size();
  for (const char *n : {"3", "13", "4", "8", "14", "9", "5", "6"})
    for (const char *c : {"C1", "C2"})
      info.push_back(std::string("T6R") + n + c);
  add(info, {"T6R10C2", "T6R11C2", "M1", "M2", "M3", "M5", "ATT_C1", "ATT_C2", "ATT_CL3", "ATT_CL4",
             "MED_C1", "MED_C2"});

  // A new report: both elements without attributes but the activity codes.
  const auto names = [this](const char *Tag) {
    std::vector<std::string> n;
    const std::string line = LineOf(Tag);
    static const std::regex attr(" ([A-Za-z0-9_:]+)=\"[^\"]*\"");
    for (auto it = std::sregex_iterator(line.begin(), line.end(), attr);
         it != std::sregex_iterator(); ++it)
      n.push_back((*it)[1]);
    return n;
  };
  EXPECT_EQ(names("F4INF1"), std::vector<std::string>());
  EXPECT_EQ(names("F4INFO"), std::vector<std::string>());
  Titles({{"OKVED", "85.11.1"}, {"R2OKVED", "85.11.1"}});
  EXPECT_EQ(names("F4INF1"), std::vector<std::string>{"OKVED"});
  EXPECT_EQ(names("F4INFO"), std::vector<std::string>{"OKVED"});

  // Every cell of the window's tables 1 to 10 given "1", the dates a date.
  fss::TFssReport &r = *Form;
  for (const fss::TCellKey &c : r.Edition.Cells)
    if (c.Kind != fss::TCellKind::FixedX && c.Kind != fss::TCellKind::Dash)
      r.CellPut(c.Key, c.Kind == fss::TCellKind::Date ? "15.02.2015" : "1");
  for (const char *tick :
       {"CheckBoxR1T5ok", "CheckBoxR2T8ok", "CheckBoxR2T9ok", "CheckBoxR2T10ok", "CheckBoxR2T6Inv"})
    Tick(tick);
  EXPECT_EQ(names("F4INF1"), inf1);
  EXPECT_EQ(names("F4INFO"), info);
  // Each value of "1" in the kind its attribute has: counts as integers, sums with two decimals.
  const std::set<std::string> counts = {
      "IT_WRK_CNT", "IT2WRK_CNT", "T5R5C",  "T5R5C1", "RATE_DEC", "RATE_INC", "M1",     "M2",
      "M3",         "M5",         "ATT_C1", "ATT_C2", "ATT_CL3",  "ATT_CL4",  "MED_C1", "MED_C2"};
  const auto written = [&counts](const std::string &Name) -> std::string {
    const std::map<std::string, std::string> own = {
        {"OKVED", "85.11.1"},       {"IT_ACC_NM", "1"},  {"IT_ACC_DT", "2015-02-15"},
        {"INC_DATE", "2015-02-15"}, {"RATE_MIS", "1.0"}, {"IS_INV", "1"}};
    if (own.count(Name))
      return own.at(Name);
    const bool count =
        counts.count(Name) || Name.starts_with("S3QCase") || Name.starts_with("S3RCP") ||
        (Name.starts_with("S3R") && Name.ends_with("C1")) ||
        (Name.starts_with("T6R") && Name.ends_with("C1")) ||
        (Name.starts_with("T5R") && Name != "T5R5C2" && Name != "T5R6C2" &&
         !std::set<std::string>{"C3", "C5", "C7", "C9", "C11"}.count(Name.substr(Name.rfind('C'))));
    return count ? "1" : "1.00";
  };
  for (const char *tag : {"F4INF1", "F4INFO"}) {
    const std::string line = LineOf(tag);
    for (const std::string &name : names(tag))
      EXPECT_NE(line.find(" " + name + "=\"" + written(name) + "\""), std::string::npos)
          << tag << " " << name;
  }
  // Tables 5, 8, 9 and 10 switched off leave theirs out.
  for (const char *tick : {"CheckBoxR1T5ok", "CheckBoxR2T8ok", "CheckBoxR2T9ok", "CheckBoxR2T10ok"})
    static_cast<QCheckBox *>(Form->Control(tick))->setChecked(false);
  EXPECT_EQ(names("F4INFO"), std::vector<std::string>(info.begin() + long(table5End),
                                                      info.begin() + long(table8Start)));
}

// Integers written when not zero ("0", "00" left out), money when not zero, a text of blanks
// written empty, an empty period "0" in QUART_NUM and nothing in the file's name.
TEST_F(FssCalc15aOutput, AttributeKindsAndTheEmptyPeriod) {
  fss::TFssReport &r = *Form;
  const struct {
    const char *Key, *Typed, *Tag, *Attr, *Written; // none: the attribute left out
  } cases[] = {
      {"НКР", "0", "TITLE", "NumCorr", nullptr},
      {"НКР", "00", "TITLE", "NumCorr", nullptr},
      {"НКР", "5", "TITLE", "NumCorr", "5"},
      {"ВРУС", "0", "TITLE", "T1R6C2", nullptr},
      {"ВРУС", "4", "TITLE", "T1R6C2", "4"},
      {"T1s1c3", "", "F4INF1", "S2R1", nullptr},
      {"T1s1c3", "1500", "F4INF1", "S2R1", "1500.00"},
      {"T1s1c3", "-12.5", "F4INF1", "S2R1", "-12.50"},
      {"T6s1c6", "0", "F4INFO", "RATE_MIS", nullptr},
      {"T6s1c6", "0.2", "F4INFO", "RATE_MIS", "0.2"},
      {"OGRN", "   ", "TITLE", "OGRN", ""},
      {"OGRN", "1027700132195", "TITLE", "OGRN", "1027700132195"},
      // Table 2's funeral benefit of row 14 with its federal column, as rows 12 and 16.
      {"T2s14c5", "0", "F4INF1", "S3R8C3", nullptr},
      {"T2s14c5", "4000", "F4INF1", "S3R8C3", "4000.00"},
      {"T2s14c4", "6000", "F4INF1", "S3R8C2", "6000.00"},
  };
  for (const auto &c : cases) {
    if (std::string(c.Key).starts_with("T"))
      r.CellPut(c.Key, c.Typed);
    else
      r.TitleSet(c.Key, c.Typed);
    const std::string line = LineOf(c.Tag), attr = std::string(" ") + c.Attr + "=\"";
    ASSERT_FALSE(line.empty()) << c.Tag;
    if (c.Written)
      EXPECT_NE(line.find(attr + c.Written + "\""), std::string::npos)
          << c.Key << "=" << c.Typed << ": " << line;
    else
      EXPECT_EQ(line.find(attr), std::string::npos) << c.Key << "=" << c.Typed << ": " << line;
  }
  r.ComboBoxPeriod->setCurrentIndex(-1);
  r.TitleSet("StrNum", "1234567890");
  r.TitleSet("ГОД", "2015");
  EXPECT_NE(LineOf("TITLE").find(" QUART_NUM=\"0\""), std::string::npos);
  EXPECT_EQ(fss::F4FileName(r.Title("StrNum"), r.Title("ГОД"), r.PeriodCode()),
            "1234567890_2015_.xml");
}

// The 2015 title's fields written only with text count a blank as text: the attribute is
// written, trimmed to nothing (NumDot "0"); an empty field leaves it out. The e-mail counts
// only with more than blanks.
TEST_F(FssCalc15aOutput, BlankTitleFieldsWriteTheirAttributes) {
  const struct {
    const char *Control, *Attr, *Blank; // none: left out
  } cases[] = {
      {"EditKPP", "KPP", ""},         {"EditOGRN", "OGRN", ""},
      {"EditTelIsp", "PHONE", ""},    {"EditARus", "CADDR", ""},
      {"EditShifr2", "TaxType2", ""}, {"EditShifr3", "TaxType3", ""},
      {"EditPromRas", "NumDot", "0"}, {"EditEmail", "EMAIL", nullptr},
  };
  const auto title = [this](const char *Control, const char *Text) {
    for (const std::string &l : TypedBuilt(Control, Text))
      if (l.starts_with("  <TITLE "))
        return l;
    return std::string();
  };
  for (const auto &c : cases) {
    const std::string attr = " " + std::string(c.Attr) + "=\"", blank = title(c.Control, " ");
    ASSERT_FALSE(blank.empty()) << c.Control;
    if (c.Blank)
      EXPECT_NE(blank.find(attr + c.Blank + "\""), std::string::npos) << c.Control << ": " << blank;
    else
      EXPECT_EQ(blank.find(attr), std::string::npos) << c.Control << ": " << blank;
    EXPECT_EQ(title(c.Control, "").find(attr), std::string::npos) << c.Control;
  }
}

// XML-Файл from the window runs the check first: Отменить on its findings builds no file,
// Продолжить goes on; the file is built and saved from the dialog into the document folder; a
// name changed there is put back with its notice.
TEST_F(FssCalc15aOutput, XmlFileSavedUnderItsPrescribedNameOnly) {
  fss::TFssReport &r = *Form;
  r.TitleSet("StrNum", "1234567890");
  r.TitleSet("ГОД", "2015");
  r.TitleSet("ПЕР", "09");
  const std::string name = "1234567890_2015_09.xml";
  ASSERT_TRUE(OsFolderCreate(Job + "Отчеты"));
  User().In("Ошибки").Answer(mrCancel);
  ClickButton(&r, "BitBtnXml");
  EXPECT_EQ(User().Pending(), 0u);
  std::string notice;
  User()
      .In("Ошибки")
      .Answer(mrOK)
      .In("SpisXml")
      .Then([](QDialog *w) {
        auto *file = static_cast<TFormEFFile *>(w);
        ASSERT_TRUE(QTest::qWaitFor(
            [file] { return file->BuildState() != TFormEFFile::TBuild::Pending; }, 10000));
        EXPECT_EQ(file->BuildState(), TFormEFFile::TBuild::Done);
        ClickButton(w, "BitBtnSave");
        ClickButton(w, "BitBtnCancel");
      })
      .Then([&](QDialog *d) {
        auto *dialog = qobject_cast<QFileDialog *>(d);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(OsSuitePath(dialog->directory().absolutePath().toUtf8().toStdString()) + "/",
                  Job);
        ASSERT_FALSE(dialog->selectedFiles().isEmpty());
        EXPECT_TRUE(dialog->selectedFiles().first().endsWith(CpToQt(name)));
        dialog->selectFile(CpToQt(Job + "Отчеты/my.xml"));
        static_cast<QDialog *>(dialog)->accept();
      })
      .In("Внимание!")
      .Then([&notice](QDialog *b) {
        notice = BoxText(b);
        b->done(mrOK);
      })
      .In("Сообщение")
      .Answer(mrOK);
  ClickButton(&r, "BitBtnXml");
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_NE(notice.find("Имя файла не должно изменяться!"), std::string::npos) << notice;
  EXPECT_NE(FileBytes(Job + "Отчеты/" + name).find("<?F4FORM version=\"0.7\"?>"),
            std::string::npos);
  EXPECT_FALSE(OsFileExists(Job + "Отчеты/my.xml"));
}

// Закрыть while the file is built: the file is built to its end, then the cancellation is
// shown.
TEST_F(FssCalc15aOutput, CloseDuringTheBuildCancelsOnceBuilt) {
  fss::TSpisXml file(nullptr, F4Edition(), fss::FssXmlDataOf(*Form), "f.xml", Job);
  const std::string text = fss::CancelledBuildBox(file);
  std::vector<std::string> lines;
  file.LinesGet(lines);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "</F4REPORT>");
  EXPECT_NE(text.find("Формирование сведений ОТМЕНЕНО!"), std::string::npos) << text;
  EXPECT_EQ(User().Pending(), 0u);
}

// Печать writes the head rows of tables 5, 6, 7 and 10 each as one run at its size, centred:
// the continued cells below a merge and table 7's gap between its halves as well as the texts.
TEST_F(FssCalc15aOutput, HeadRowsOneRunAtTheirSize) {
  Tick("CheckBoxR1T5ok");
  Tick("CheckBoxR2T10ok");
  ASSERT_FALSE(PrintedThrough("BitBtnRtf").empty());
  const std::string rtf = FileBytes(Job + "FSS4.RTF");
  fss::HeadLooksExpect(
      rtf,
      {
          {"Таблица 5", "Чернобыльская АЭС", "расходы (сумма)", "qc fs12", 28},
          {"Таблица 6", "на которые начисляются страховые взносы", "процент (%)", "qc fs12", 18},
          {"Таблица 7", "Наименование показателя", "3\\cell", "qc fs12", 14},
          {"Таблица 10", "всего\\cell", "4 класс", "qc fs14", 15},
      });
  // Table 7's left half continuing its line 1 beside line 13: one left-aligned run with the gap
  // and the name, then the code and the sum centred.
  const std::string l13 = "за счет превышения расходов";
  EXPECT_EQ(fss::HeadLooksOf(rtf, "Таблица 7", l13, l13),
            (std::vector<std::string>{"ql fs16", "ql fs16", "ql fs16", "ql fs16", "ql fs16",
                                      "ql fs16", "qc fs16", "qc fs16"}));
}

// Table 6's tab and its printed page carry one title, the 2015 form's.
TEST_F(FssCalc15aOutput, Table6TitledAsItsTab) {
  const std::string title = "БАЗА ДЛЯ НАЧИСЛЕНИЯ СТРАХОВЫХ ВЗНОСОВ";
  EXPECT_EQ(fss::FormLabel(*Form, "LabelR2T6_Top1"), title);
  EXPECT_NE(PrintedThrough("BitBtnRtf").find("Таблица 6\n" + title + "\n(руб. коп.)\n"),
            std::string::npos);
}

// Table 1's two head lines are 6 pt throughout, the empty gap between the halves included;
// the lines below them are 8 pt.
TEST_F(FssCalc15aOutput, Table1HeadLinesAndTheirGapInSixPoints) {
  ASSERT_FALSE(PrintedThrough("BitBtnRtf").empty());
  EXPECT_TRUE(fss::Table1HeadLinesInSixPoints(FileBytes(Job + "FSS4.RTF")));
}

// The 2015 form's file window opens at 480x360 and goes no narrower than 400.
TEST_F(FssCalc15aOutput, FileWindowAsItsBuildSizesIt) {
  Form->TitleSet("ГОД", "2015");
  EXPECT_EQ(fss::FormXmlWindowSize(*Form), "480x360, at least 400x300");
}

} // namespace
} // namespace fsscalc15a
