// The 2011 edition's outputs: FSS4.RTF with all ten pages on every print, unchecked, and the
// 0.3 file (the title with its classifier codes, table 4 of nine rows and table 4.1 of five
// lines, one attribute a line) checked against its golden file.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "forms/fss/FssCalc11a/Edition.h"
#include "forms/fss/FssCalc11a/Print.h"
#include "forms/fss/FssCalc11a/Tables.h"
#include "forms/fss/FssCalc11a/Xml.h"
#include "forms/fss/common/F4Report.h"
#include "forms/fss/common/tests/F4GoldenFile.h"
#include "forms/fss/common/tests/FssOutputFixture.h"
#include "forms/fss/common/tests/FssPrinted.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <gtest/gtest.h>

namespace fsscalc11a {
namespace {

kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

using fss::f2014::TPrintPage;
using enum fss::f2014::TPrintLead;

// The ten pages whatever the ticks say: the title first, table 5 in its landscape section and
// tables 6 and 7 straight after it.
TEST(FssCalc11aPrint, TenPagesWhateverTheTicks) {
  using P = TPrintPage;
  using S = std::vector<fss::f2014::TPrintStep>;
  const S all{{Nothing, P::Title},    {Break, P::Table1},     {Break, P::Table2},
              {Break, P::Table3},     {Break, P::Table31},    {Break, P::Table4},
              {Break, P::Table41},    {Landscape, P::Table5}, {Nothing, P::Tables6And7},
              {Break, P::Tables8And9}};
  EXPECT_EQ(fss::f2014::PrintSequence([](const std::string &) { return false; }, PrintFlags()),
            all);
  EXPECT_EQ(fss::f2014::PrintSequence([](const std::string &) { return true; }, PrintFlags()), all);
}

// The document of Values through LibreOffice: its text, and the flat XML in Flat.
std::string Printed(const fss::f2014::TPrintValues &Values, std::string *Flat = nullptr) {
  TTempFolder folder;
  const fss::f2014::TPrintLists lists{
      .Rows31 = {{"ИВАНОВ", "ИВАН", "ИВАНОВИЧ", "19700315", "", "1500", "", "", "", ""}},
      .Rows45 = {},
      .Totals31 = {"", "", "", "", "", "1500", "", "", "", ""},
      .Totals45 = {}};
  return fss::FssDocumentPrinted(
      folder, [&](TRtfPage &Page) { fss::f2014::DocumentWrite(Page, PrintFlags(), Values, lists); },
      Flat);
}

// Ten pages numbered 001 to 010 in every head, table 5 alone in the landscape section with
// table 6 portrait again after it, the title's classifier codes in their boxes and table 3's
// and table 4's values.
TEST(FssCalc11aPrint, TenPagesAndTheirValues) {
  const fss::f2014::TPrintValues values = {
      {"StrNum", "1234567890"}, {"DocDate", "20120115"}, {"OKATO", "45286555000"},
      {"OKPO", "00032537"},     {"OKOPF", "65"},         {"OKFS", "16"},
      {"INN", "7701234567"},    {"T3s1c3", "30123.45"},  {"T3s5c6", "777.00"},
      {"T4s9c6", "81.5"},       {"T41s5c4", "А-17"},     {"T5s1c3", "5"}};
  std::string flat;
  const std::string text = Printed(values, &flat);
  const std::vector<std::string> lines = OfficeLines(text);
  std::vector<std::string> pages;
  for (int p = 1; p <= 10; ++p)
    pages.push_back(StrPadLeft(StrOfInt(p), '0', 3));
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3), pages);
  EXPECT_EQ(OfficeLandscapeSections(flat), 1u);
  EXPECT_NE(text.find("Приложение 1 к Приказу Минздавсоцпазвития России от 28.02.2011 №156н"),
            std::string::npos);
  EXPECT_EQ(OfficeBoxesAfter(lines, "Код по ОКАТО", 11), std::vector<std::string>{"45286555000"});
  // Blank boxes do not reach the text: the codes as long as their values.
  EXPECT_EQ(OfficeBoxesAfter(lines, "Код по ОКПО", 8), std::vector<std::string>{"00032537"});
  EXPECT_EQ(OfficeBoxesAfter(lines, "Код по ОКОПФ", 2), std::vector<std::string>{"65"});
  EXPECT_EQ(OfficeBoxesAfter(lines, "Код по ОКФС", 2), std::vector<std::string>{"16"});
  for (const char *shown :
       {"30123.45", "777.00", "81.5", "А-17", "ИВАНОВ", "Таблица 3.1", "Таблица 4.1", "Таблица 5",
        "Таблица 9", "I. Для общественных организация инвалидов",
        "Удельный вес зарплаты инвалидов, % (стр.8/стр.7)*100",
        "Сведения о выписке из реестра аккредитованных организаций",
        "пониженного тарифа  страховых взносов, установленного частью 2 статьи 58 федеральгог",
        "производящими выплаты инвалидам, облагаемые по пониженному тарифу."})
    EXPECT_NE(text.find(shown), std::string::npos) << shown;
  for (const char *absent :
       {"Таблица 4.2", "Таблица 4.3", "являющимся инвалидами I, II или III группы.", "Таблица 4.4",
        "Таблица 4.5", "Таблица 10"})
    EXPECT_EQ(text.find(absent), std::string::npos) << absent;
  // Table 3 to its row 5.
  EXPECT_EQ(text.find("сумма выплат и иных вознаграждений, производимых физическим лицам в связи "
                      "с осуществлением фармацевтической"),
            std::string::npos);
}

// The ten pages on ten sheets, with every cell filled to its widest too; table 3.1 runs onto one
// more sheet with 60 persons.
TEST(FssCalc11aPrint, EachPageOnASheetOfItsOwn) {
  TTempFolder folder;
  fss::f2014::TPrintValues values = {{"StrNum", "0101234567"}, {"DocDate", "20120115"}};
  const auto sheets = [&](const fss::f2014::TPrintLists &Lists) {
    fss::FssDocumentPrinted(folder, [&](TRtfPage &Page) {
      fss::f2014::DocumentWrite(Page, PrintFlags(), values, Lists);
    });
    return TOffice::Sheets(folder / "FSS4.RTF");
  };
  EXPECT_EQ(sheets({}), 10);
  fss::CellsFilled(values, Cells(), std::vector<const char *>{});
  EXPECT_EQ(sheets({}), 10);
  EXPECT_EQ(sheets({.Rows31 = fss::DisabledRows(60), .Rows45 = {}, .Totals31 = {}, .Totals45 = {}}),
            11);
}

// The 2011 form's frame and signers: the head's rows as high as their text, the attestation of
// every page in 8 pt over empty lines (no date), the title's legend of two signers in 8 pt and
// the fund's code in five boxes around its "/".
TEST(FssCalc11aPrint, FrameAndSignersOfTheForm) {
  std::string flat;
  const std::vector<std::string> lines = OfficeLines(
      Printed({{"StrNum", "1234567890"}, {"DocDate", "20120115"}, {"УЧН", "1"}}, &flat));
  const std::string attestation =
      "Достоверность и полноту сведений, указанных на данной странице, подтверждаю";
  size_t pages = 0;
  for (auto at = std::ranges::find(lines, attestation); at != lines.end();
       at = std::find(at + 1, lines.end(), attestation)) {
    ++pages;
    ASSERT_NE(at + 1, lines.end());
    EXPECT_EQ(*(at + 1), "(Подпись)");
  }
  EXPECT_EQ(pages, 9u);
  EXPECT_TRUE(OfficeRunStyled(flat, attestation, "fo:font-size=\"8pt\""));
  EXPECT_TRUE(OfficeRunStyled(flat, "2 - уполномоченный представитель страхователя",
                              "fo:font-size=\"8pt\""));
  const auto legend = std::ranges::find(lines, "2 - уполномоченный представитель страхователя");
  ASSERT_NE(legend, lines.end());
  EXPECT_EQ(std::vector<std::string>(legend - 2, legend + 3),
            (std::vector<std::string>{"2", "1 - страхователь,",
                                      "2 - уполномоченный представитель страхователя",
                                      "Данный расчет представлен (код)", "/"}));
  EXPECT_EQ(std::ranges::find(lines, "3 - правопреемник"), lines.end());
  // The title has no termination mark: the name's box follows the period's legend.
  EXPECT_EQ(std::ranges::find(lines, "Прекращение деятельности"), lines.end());
  // Table 3.1's persons with their amounts as the list holds them, the totals in two decimals.
  const fss::f2014::TPrintLists lists{
      .Rows31 = {{"ИВАНОВ", "ИВАН", "", "20110315", "", " 1500 ", "", "100.5", "", ""},
                 {"ПЕТРОВ", "", "", "", "", "250.25", "", "200", "", ""}},
      .Rows45 = {},
      .Totals31 = {"", "", "", "", "", "1750.25", "", "300.5", "", ""},
      .Totals45 = {}};
  TTempFolder listed;
  const std::vector<std::string> list = OfficeLines(fss::FssDocumentPrinted(
      listed, [&](TRtfPage &Page) { fss::f2014::DocumentWrite(Page, PrintFlags(), {}, lists); }));
  const auto first = std::ranges::find(list, "ИВАНОВ ИВАН");
  ASSERT_NE(first, list.end());
  EXPECT_EQ(std::vector<std::string>(first, first + 11),
            (std::vector<std::string>{"ИВАНОВ ИВАН", "15.03.2011", "1500", "100.5", "2", "ПЕТРОВ",
                                      "250.25", "200", "Итого выплат", "1750.25", "300.50"}));
  // Table 2's line 3 has no count of cases on this form: its code follows its name.
  const auto maternity = std::ranges::find(lines, "По беременности и родам");
  ASSERT_NE(maternity, lines.end());
  EXPECT_EQ(*(maternity + 1), "3");
  TTempFolder folder;
  ASSERT_TRUE(RtfFileWrite(folder / "FSS4.RTF", [&](TRtfPage &Page) {
    fss::f2014::DocumentWrite(Page, PrintFlags(), {}, {});
  }));
  const std::string rtf = FileBytes(folder / "FSS4.RTF");
  EXPECT_EQ(fss::RowDefOf(rtf, "\\rtf1", "Регистрационный номер страхователя").substr(0, 7),
            "0: 2268");
  EXPECT_EQ(fss::RowDefOf(rtf, "\\rtf1", "Код подчиненности"), "0: 2268 2552 2836 3120 3404 3688");
  EXPECT_EQ(fss::RowDefOf(rtf, "Таблица 1", "(Подпись)"), "0: 2268 3969 5670 7371 9639");
  EXPECT_EQ(fss::RowDefOf(rtf, "Данный расчет представлен (код)", "\\row"),
            "0: 567 851 5103 8221 8505 8788 9072 9355 9639");
}

// The 2011 table 3.1 as its page lays it out: the certificate's head over its two dates, the
// total's head down two rows, persons in 8 pt with the name left and the amounts right, the
// totals bold; a date of seven characters or of month 13 prints an empty cell, the previous
// amount never; without persons the totals read 0.00.
TEST(FssCalc11aPrint, Table31PageAsTheFormLaysItOut) {
  const fss::f2014::TPrintLists lists{
      .Rows31 = {{"ПЕТРОВ", "", "ПЕТРОВИЧ", "2011031", "20111301", "100.5", "77", "50", "", ""}},
      .Rows45 = {},
      .Totals31 = {"", "", "", "", "", "100.5", "77", "50", "", ""},
      .Totals45 = {}};
  TTempFolder folder;
  const std::vector<std::string> lines = OfficeLines(fss::FssDocumentPrinted(
      folder, [&](TRtfPage &Page) { fss::f2014::DocumentWrite(Page, PrintFlags(), {}, lists); }));
  const std::string rtf = FileBytes(folder / "FSS4.RTF"), page = "Таблица 3.1";
  EXPECT_EQ(fss::CellDefsOf(rtf, page, "N п/п"), "fc567/tlbr fc3402/tlbr fc5103/tlbr -c9639/tlbr");
  EXPECT_EQ(fss::CellDefsOf(rtf, page, "всего с начала расчетного периода"),
            "cc567/tlbr cc3402/tlbr cc5103/tlbr fc6237/tlbr -c9639/tlbr");
  EXPECT_EQ(fss::CellDefsOf(rtf, page, "дата выдачи"), "cc567/tlbr cc3402/tlbr -c4253/tlbr "
                                                       "-c5103/tlbr cc6237/tlbr -c7371/tlbr "
                                                       "-c8505/tlbr -c9639/tlbr");
  EXPECT_EQ(fss::CellDefsOf(rtf, page, "Итого выплат"),
            "-c5103/tlbr -c6237/tlbr -c7371/tlbr -c8505/tlbr -c9639/tlbr");
  const struct {
    const char *Text, *Look;
  } looks[] = {
      {"Сведения, необходимые для применения плательщиками", "qc fs20 b"},
      {"Таблица 3.1", "qr fs16"},
      {"Справка учреждения медико-социальной экспертизы, ВТЭК", "qc fs12"},
      {"ПЕТРОВ ПЕТРОВИЧ", "ql fs16"},
      {"100.5", "qr fs16"},
      {"Итого выплат", "qr fs16 b"},
      {"100.50", "qr fs16 b"},
      {"<*> Представляется плательщиками страховых взносов, производящими выплаты", "ql fs12"}};
  for (const auto &l : looks)
    EXPECT_EQ(fss::LookOf(rtf, "", l.Text), l.Look) << l.Text;
  const auto person = std::ranges::find(lines, "ПЕТРОВ ПЕТРОВИЧ");
  ASSERT_NE(person, lines.end());
  EXPECT_EQ(std::vector<std::string>(person - 1, person + 8),
            (std::vector<std::string>{"1", "ПЕТРОВ ПЕТРОВИЧ", "100.5", "50", "Итого выплат",
                                      "100.50", "50.00", "0.00", "0.00"}));
  TTempFolder empty;
  const std::vector<std::string> none = OfficeLines(fss::FssDocumentPrinted(
      empty, [&](TRtfPage &Page) { fss::f2014::DocumentWrite(Page, PrintFlags(), {}, {}); }));
  const auto total = std::ranges::find(none, "Итого выплат");
  ASSERT_NE(total, none.end());
  EXPECT_EQ(*(total - 1), "8");
  EXPECT_EQ(std::vector<std::string>(total + 1, total + 5), (std::vector<std::string>(4, "0.00")));
}

// The page frame of every page: the registration number and the subordination code filled
// with "0" on the right or cut to their boxes.
TEST(FssCalc11aPrint, PageFrameBoxes) {
  const struct {
    std::string Number, Subordination, Boxes, SubBoxes;
  } cases[] = {
      {"12345", "123", "1234500000", "12300"},
      {"", "", "0000000000", "00000"},
      {"12345678901", "1234567", "1234567890", "12345"},
  };
  for (const auto &c : cases) {
    const std::vector<std::string> lines =
        OfficeLines(Printed({{"StrNum", c.Number}, {"Kod_Podch", c.Subordination}}));
    std::vector<std::string> heads;
    for (const std::string &b : OfficeBoxesAfter(lines, "Регистрационный номер страхователя", 21))
      heads.push_back(b.substr(0, 10));
    EXPECT_EQ(heads, std::vector<std::string>(10, c.Boxes)) << c.Number;
    EXPECT_EQ(OfficeBoxesAfter(lines, "Код подчиненности", 5),
              std::vector<std::string>(10, c.SubBoxes))
        << c.Subordination;
  }
}

// The 2011 pages in their cells: the title's code rows, tables 4 and 4.1 with their group and
// register rows.
// The fund's three empty sheet boxes stand left-aligned, bold, size 20, and "листах" after
// them right-aligned in 8 pt.
TEST(FssCalc11aPrint, FundSheetBoxesLeftAligned) {
  TTempFolder folder;
  ASSERT_TRUE(RtfFileWrite(folder / "FSS4.RTF", [&](TRtfPage &Page) {
    fss::f2014::DocumentWrite(Page, PrintFlags(), {{"StrNum", "1234567890"}}, {});
  }));
  const std::string rtf = FileBytes(folder / "FSS4.RTF");
  const size_t sign = rtf.find("Данный расчет представлен (код)");
  ASSERT_NE(sign, std::string::npos);
  const std::string half = rtf.substr(sign);
  const std::string label = "документов или их копий на\\cell }";
  size_t at = half.find(label);
  ASSERT_NE(at, std::string::npos);
  at += label.size();
  for (int box = 0; box < 3; ++box) {
    at = half.find("\\cell", at + 1);
    const size_t par = half.rfind("\\pard", at);
    EXPECT_EQ(fss::LookOf(half.substr(par), "\\pard", "\\cell"), "ql fs20 b") << box;
  }
  EXPECT_EQ(fss::LookOf(half, label, "листах"), "qr fs16");
}

// Each empty cell of the title page in its row's style: the 8- and 6-pt rows keep their height.
TEST(FssCalc11aPrint, TitleEmptyCellsInTheirRowsStyle) {
  TTempFolder folder;
  ASSERT_TRUE(RtfFileWrite(folder / "FSS4.RTF", [&](TRtfPage &Page) {
    fss::f2014::DocumentWrite(Page, PrintFlags(), {{"StrNum", "1234567890"}}, {});
  }));
  const std::string rtf = FileBytes(folder / "FSS4.RTF");
  const std::string page = rtf.substr(0, rtf.find("\\page"));
  std::vector<size_t> cells;
  for (size_t at = page.find("\\cell"); at != std::string::npos; at = page.find("\\cell", at + 1))
    if (page.compare(at, 6, "\\cellx") != 0)
      cells.push_back(at);
  // The look of the cell Offset cells from the one holding Text, searched from After.
  const auto look = [&](const std::string &After, const std::string &Text, int Offset) {
    const size_t at = page.find(Text + "\\cell", page.find(After));
    const auto c = std::find(cells.begin(), cells.end(), at + Text.size());
    if (at == std::string::npos || c == cells.end())
      return std::string("missing ") + Text;
    const size_t cell = *(c + Offset);
    return fss::LookOf(page.substr(page.rfind("\\pard", cell)), "\\pard", "\\cell");
  };
  const std::string fund = "Данный расчет представлен (код)";
  const struct {
    std::string After, Text;
    std::vector<int> Offsets;
    const char *Look;
  } cases[] = {
      {"", "(000-исходная, 001 и т.д.-номер корректировки)", {1}, "qc fs12"},
      {"", "Код по ОКАТО", {-1}, "qc fs16"},
      {"", "Код по ОКВЭД", {-1}, "qc fs16"},
      {"", "Код по ОКПО", {-1}, "qc fs16"},
      {"", "Код по ОКОПФ", {-1}, "qc fs16"},
      {"", "Код по ОКФС", {-1}, "qc fs16"},
      {"", "Шифр страхователя", {-1}, "qc fs16"},
      {"", "Расчет представлен на", {-1}, "qr fs16"},
      {"", "из них:", {1, 2, 4}, "qr fs16"},
      {"", "документов или их копий на", {-1}, "qr fs16"},
      {"", "работающих, занятых на работах с вредными и", {1, 2, 3}, "qr fs16"},
      {"", "2 - уполномоченный представитель страхователя", {-2}, "qc fs16 b"},
      {fund, "с приложением подтверждающих", {-1, 1}, "qr fs16"},
      {fund, "документов или их копий на", {-1}, "qr fs16"},
      {fund, "представителя страхователя)", {1}, "qc fs12"},
      {fund, "Подпись", {1}, "qc fs16"},
      {fund, "Дата", {11, 12}, "qr fs16"},
      {fund, "М.П.", {-1, 1}, "qc fs16"},
      {fund, "Дата представления", {1}, "qr fs16"},
      {fund, "Документ, подтверждающий полномочия представителя", {-1, 1}, "qc fs16"},
      {fund, "расчета", {14, 15, 16, 17, 18}, "qr fs16"},
      {fund, "(Ф.И.О.)", {-2, -1, 1, 3}, "qc fs12"},
  };
  for (const auto &c : cases)
    for (int offset : c.Offsets)
      EXPECT_EQ(look(c.After, c.Text, offset), c.Look) << c.Text << " " << offset;
  // Empties among values keep the values' style.
  EXPECT_EQ(look("", "работающих инвалидов", 2), "qc fs20 b");
  EXPECT_EQ(look(fund, "Документ, подтверждающий полномочия представителя", 3), "qc fs20 b");
}

// Table 6's head rows at 6 pt throughout, their continued cells too.
TEST(FssCalc11aPrint, Table6HeadRowsSmallThroughout) {
  TTempFolder folder;
  ASSERT_TRUE(RtfFileWrite(folder / "FSS4.RTF", [&](TRtfPage &Page) {
    fss::f2014::DocumentWrite(Page, PrintFlags(), {{"StrNum", "1234567890"}}, {});
  }));
  const std::string rtf = FileBytes(folder / "FSS4.RTF");
  const size_t from = rtf.find("на которые начисляются страховые взносы");
  ASSERT_NE(from, std::string::npos);
  const size_t to = rtf.find("\\row", rtf.find("процент (%)", from));
  size_t start = rtf.rfind("\\row", from);
  ASSERT_NE(start, std::string::npos);
  int cells = 0;
  for (size_t at = rtf.find("\\cell", start); at < to; at = rtf.find("\\cell", at + 1)) {
    if (rtf.compare(at, 6, "\\cellx") == 0)
      continue;
    ++cells;
    EXPECT_EQ(fss::LookOf(rtf.substr(rtf.rfind("\\pard", at)), "\\pard", "\\cell"), "qc fs12")
        << cells;
  }
  EXPECT_EQ(cells, 18); // heading rows 2 and 3: 8 and 10 cells
}

TEST(FssCalc11aPrint, TablesInTheirCells) {
  fss::f2014::TPrintValues values = {{"StrNum", "1234567890"}};
  for (const char *key : {"T1s1c3", "T1s6c1d1", "T1s7c3", "T2s1c3", "T3s1c3", "T4s1c3", "T4s4c3",
                          "T41s1c3", "T41s5c3", "T5s1c3", "T6s1c3", "T7s1c3", "T8s1c3", "T9s1c3"})
    values[key] = std::string("v") + key;
  TTempFolder folder;
  const std::string rtf = folder / "FSS4.RTF";
  ASSERT_TRUE(RtfFileWrite(
      rtf, [&](TRtfPage &Page) { fss::f2014::DocumentWrite(Page, PrintFlags(), values, {}); }));
  const std::string text = FileBytes(rtf);
  const auto edges = [](int From, int Count) {
    std::string r;
    for (int c = 0; c < Count; ++c)
      r += " " + StrOfInt(From += 284);
    return r;
  };
  const std::string months = "3402 3969 5387 6804 8222 9639";
  const struct {
    const char *After, *Text;
    std::string Row;
  } cases[] = {
      {"\\rtf1", "Код по ОКПО",
       "0: 1134" + edges(1134, 9) + " 5677 6527" + edges(6527, 10) + " 9651"},
      {"\\rtf1", "Код по ОКОПФ", "0: 1134" + edges(1134, 15) + " 5677 6527 6811 7095 9651"},
      {"\\rtf1", "Код по ОКФС",
       "0: 1134" + edges(1134, 15) + " 5677 6527" + edges(6527, 4) + " 9651"},
      {"\\rtf1", "Номер корректировки",
       "0: 1701" + edges(1701, 3) + " 5388" + edges(5388, 5) + " 8509" + edges(8509, 4)},
      {"\\rtf1", "ИНН",
       "0: 1134" + edges(1134, 12) + " 5677 6527 6811 7095 7379 7663 7947 8231 8515 8799 9651"},
      {"\\rtf1", "Адрес регистрации", "0: 567 2268 5386 5669 7086" + edges(7086, 9)},
      {"\\rtf1", "Численность работников", "0: 3969 5103 5386 8221 8505 8788 9072 9639"},
      {"Таблица 1", "Наименование показателя", "0: 3119 3544 4678 4961 8080 8505 9639"},
      {"Таблица 1", "vT1s1c3", "0: 3119 3544 4678 4961 8080 8505 9639"},
      {"Таблица 1", "vT1s7c3", "0: 3119 3544 4678 9639"},
      {"Таблица 2", "Наименование статей", "0: 4536 5103 6237 9639"},
      {"Таблица 2", "vT2s1c3", "0: 4536 5103 6237 7938 9639"},
      {"Таблица 4", "Наименование показателя", "284: 3402 3969 5387 9639"},
      {"Таблица 4", "I. Для общественных", "567: 9639"},
      {"Таблица 4", "vT4s1c3", "567: " + months},
      {"Таблица 4", "II. Для организаций", "567: 9639"},
      {"Таблица 4", "vT4s4c3", "567: " + months},
      {"Таблица 4.1", "Наименование показателя", "284: 3402 3969 9639"},
      {"Таблица 4.1", "vT41s1c3", "284: 3402 3969 9639"},
      {"Таблица 4.1", "Дата записи в реестре", "284: 3402 3969 6804 9639"},
      {"Таблица 4.1", "vT41s5c3", "284: 3402 3969 6804 9639"},
      {"Таблица 3", "Наименование показателя", "0: 2268 2835 4536 9639"},
      {"Таблица 3", "vT3s1c3", "0: 2268 2835 4536 6237 7938 9639"},
      {"Таблица 5", "Наименование статей", "284: 1701 2098 4366 15706"},
      {"Таблица 5", "vT5s1c3",
       "567: 1701 2098 2665 3232 4366 4933 5500 6634 7201 7768 8902 9469 "
       "10036 11170 11737 12304 13438 14005 14572 15706"},
      {"Таблица 6", "Наименование показателя", "284: 1701 2126 5528 6379 7088 8505 9639"},
      {"Таблица 6", "vT6s1c3", "284: 1701 2126 3260 4394 5528 6379 7088 7797 8505 9639"},
      {"Таблица 7", "Наименование показателя", "284: 3119 3544 4678 4961 8080 8505 9639"},
      {"Таблица 7", "vT7s1c3", "284: 3119 3544 4678 4961 8080 8505 9639"},
      {"Таблица 8", "Наименование статей", "284: 4820 5670 7371 9639"},
      {"Таблица 8", "vT8s1c3", "284: 4820 5670 7371 9639"},
      {"Таблица 9", "Наименование показателя", "284: 4820 5670 9639"},
      {"Таблица 9", "vT9s1c3", "284: 4820 5670 9639"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(fss::RowDefOf(text, c.After, c.Text), c.Row) << c.After << " / " << c.Text;
  // Line 6's values stand at the foot of their cells, as those of lines 2, 3 and 5.
  EXPECT_EQ(fss::CellsOf(text, "Таблица 1", "vT1s6c1d1").substr(0, 11), "c1985 b3119");
  // Page 8 alone in the landscape section; the section after it takes the portrait defaults.
  const size_t landscape = text.find("\\lndscpsxn"), portrait = text.find("\\sectd ", landscape);
  ASSERT_NE(portrait, std::string::npos);
  EXPECT_EQ(text.find("\\lndscpsxn", landscape + 1), std::string::npos);
  const std::string page8 = text.substr(landscape, portrait - landscape);
  EXPECT_NE(page8.find("vT5s1c3"), std::string::npos);
  EXPECT_EQ(page8.find("vT41s5c3"), std::string::npos);
  EXPECT_EQ(text.find("pgwsxn", portrait), std::string::npos);
  EXPECT_NE(text.find("vT6s1c3", portrait), std::string::npos);
}

// The 2011 form's tables 1 and 6: table 1's lines of the same layout as the line before them
// under its row definition; table 6's row 5 under row 4's, its cells being row 4's.
TEST(FssCalc11aPrint, Table1And6LinesOfSameLayoutUnderTheDefinitionBefore) {
  fss::Table1And6DefinedExpect(
      [](TRtfPage &Page, const fss::f2014::TPrintValues &Values) {
        fss::f2014::DocumentWrite(Page, PrintFlags(), Values, {});
      },
      true);
}

// Table 1's line 6 sub-line values declare their 1134 at their edge 3119 on the 2011 form.
TEST(FssCalc11aPrint, Table1Line6ValuesDeclareTheirWidth) {
  fss::Table1Line6DeclaredExpect(
      [](TRtfPage &Page, const fss::f2014::TPrintValues &Values) {
        fss::f2014::DocumentWrite(Page, PrintFlags(), Values, {});
      },
      "1134");
}

// The 2011 form's table 7: the lines whose cells repeat the line before them go under its row
// definition, and LibreOffice still reads each sum merged down over its sub-lines.
TEST(FssCalc11aPrint, Table7LinesOfSameLayoutUnderTheDefinitionBefore) {
  fss::Table7LinesDefinedExpect(
      [](TRtfPage &Page, const fss::f2014::TPrintValues &Values) {
        fss::f2014::DocumentWrite(Page, PrintFlags(), Values, {});
      },
      "Таблица 7", fss::Table7LinesOfSameLayout2014, fss::Table7Spans2014);
}

// The 2011 form's tables 8 and 9: each table's rows under the one definition before its heads.
TEST(FssCalc11aPrint, Tables8And9EachUnderOneDefinition) {
  fss::Tables8And9DefinedExpect([](TRtfPage &Page, const fss::f2014::TPrintValues &Values) {
    fss::f2014::DocumentWrite(Page, PrintFlags(), Values, {});
  });
}

// The 2011 form's section I pages: table 2's lines under its numbers' definition; tables 3, 4
// and 4.1 with a definition where a row's cells change (table 4's groups and first lines,
// table 4.1's register entry); the form has no tables 4.2 to 4.4.
TEST(FssCalc11aPrint, SectionOneTablesUnderTheDefinitionBefore) {
  EXPECT_EQ(fss::SectionOneRowsDefined([](TRtfPage &Page, const fss::f2014::TPrintValues &Values) {
              fss::f2014::DocumentWrite(Page, PrintFlags(), Values, {});
            }),
            (std::vector<std::string>{"+++============", "+++=====", "+++++==++=====", "+=====+=",
                                      "missing", "missing", "missing"}));
}

class FssCalc11aOutput : public fss::TFssOutputFixture {
protected:
  FssCalc11aOutput()
      : TFssOutputFixture(TestHost(), ReportEdition(),
                          {"4-ФСС", "", "2011", "12 / ", "0", "20120115", "1"}, F4Edition()) {}
};

// The two head lines of tables 1 and 7 are 6 pt throughout, the empty gap between the halves
// included; the lines below them are 8 pt.
TEST_F(FssCalc11aOutput, HeadLinesAndTheirGapInSixPoints) {
  ASSERT_FALSE(PrintedThrough("BitBtnRtf").empty());
  const std::string rtf = FileBytes(Job + "FSS4.RTF");
  for (const char *table : {"Таблица 1", "Таблица 7"})
    EXPECT_TRUE(fss::HeadLinesInSixPoints(rtf, table)) << table;
}

// Table 1's cells continuing a merge keep their column's place: names centred, codes, sums
// and the left sub-values at the foot.
TEST_F(FssCalc11aOutput, Table1MergesKeepTheirColumnsAlignment) {
  const std::string rtf = PrintedThrough("BitBtnRtf").empty() ? "" : FileBytes(Job + "FSS4.RTF");
  ASSERT_FALSE(rtf.empty());
  const std::string gap = " -c4961/lr ";
  const struct {
    const char *After, *Text;
    std::string Cells;
  } cases[] = {
      {"Таблица 1", "за счет превышения расходов",
       "cc3119/tlbr cb3544/tlbr cb4678/tlbr" + gap + "fc5670/tlbr -c8080/tlbr -b8505/tlbr " +
           "-b9639/tlbr"},
      {"Таблица 1", "за счет переплаты страховых взносов",
       "cc3119/tlbr cb3544/tlbr cb4678/tlbr" + gap + "cc5670/tlbr -c8080/tlbr -b8505/tlbr " +
           "-b9639/tlbr"},
      {"Таблица 1", "на начало отчетного периода",
       "-c1985/tlbr -b3119/tlbr cb3544/tlbr cb4678/tlbr" + gap +
           "-c6946/tlbr -c8080/tlbr cb8505/tlbr cb9639/tlbr"},
      {"Таблица 1", "№ платеж. поруч",
       "cc1985/tlbr cb3119/tlbr cb3544/tlbr cb4678/tlbr" + gap +
           "-c6095/tlbr -c8080/tlbr cb8505/tlbr cb9639/tlbr"},
      {"Таблица 1", "в том числе недоимка",
       "-c1985/tlbr -b3119/tlbr cb3544/tlbr cb4678/tlbr" + gap +
           "fc8080/tlbr fb8505/tlbr fb9639/tlbr"},
      {"в том числе недоимка", "2 месяц",
       "-c1985/tlbr -b3119/tlbr cb3544/tlbr cb4678/tlbr" + gap +
           "cc8080/tlbr cb8505/tlbr cb9639/tlbr"},
      {"Получено от территориального органа", "1 месяц",
       "-c1985/tlbr -b3119/tlbr cb3544/tlbr cb4678/tlbr -c9639/-"},
      {"Задолженность за территориальным органом Фонда на конец",
       "за счет переплаты страховых взносов",
       "cc709/tlbr -b3119/tlbr -b3544/tlbr -b4678/tlbr -c9639/-"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(fss::CellDefsOf(rtf, c.After, c.Text), c.Cells) << c.After << " / " << c.Text;
}

// Table 7's codes and sums stand at the foot in every line, where they continue a merge too.
TEST_F(FssCalc11aOutput, Table7CodesAndSumsAtTheFootInEveryLine) {
  const std::string rtf = PrintedThrough("BitBtnRtf").empty() ? "" : FileBytes(Job + "FSS4.RTF");
  ASSERT_FALSE(rtf.empty());
  const std::string gap = " -c4961/lr ";
  const struct {
    const char *Text;
    std::string Cells;
  } cases[] = {
      {"на начало отчетного периода", "-c1985/tlbr -c3119/tlbr cb3544/tlbr cb4678/tlbr" + gap +
                                          "-c6946/tlbr -c8080/tlbr cb8505/tlbr cb9639/tlbr"},
      {"№ плат. поруч.", "cc3119/tlbr cb3544/tlbr cb4678/tlbr" + gap +
                             "-c6095/tlbr -c8080/tlbr cb8505/tlbr " + "cb9639/tlbr"},
      {"Списанная сумма задолженности страхователя",
       "cc3119/tlbr cb3544/tlbr cb4678/tlbr" + gap + "-c8080/tlbr -b8505/tlbr -b9639/tlbr"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(fss::CellDefsOf(rtf, "Таблица 7", c.Text), c.Cells) << c.Text;
}

// "Доку&мент" writes the window as it stands though the check would fail, and starts the
// viewer with the file: all ten pages though no tick is set.
TEST_F(FssCalc11aOutput, PrintRunsUncheckedAndStartsTheViewer) {
  const std::string rtf = Job + "FSS4.RTF";
  ASSERT_TRUE(Form->BitBtnPrint->isEnabled());
  EXPECT_EQ(QtToCp(Form->BitBtnPrint->text()), "Доку&мент");
  Titles({{"StrNum", "12345"}});
  // Table 3 row 5 without the disabled persons behind it: the check would refuse.
  Cells({{"T3s5c3", "2000.00"}});
  const std::string text = PrintedThrough("BitBtnRtf");
  ASSERT_FALSE(text.empty());
  const std::vector<std::string> lines = OfficeLines(text);
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3).size(), 10u);
  EXPECT_EQ(OfficeBoxesAfter(lines, "Регистрационный номер страхователя", 10),
            std::vector<std::string>(10, "1234500000"));
  EXPECT_NE(text.find("2000.00"), std::string::npos);
  EXPECT_EQ(OfficeLandscapeSections(TOffice::Flat(rtf)), 1u);
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_TRUE(Form->BitBtnPrint->isEnabled());
}

// FssCalc11a's table 3.1 through "Доку&мент": each name joined from the inside out, the surname
// as its dialog stored it, so the blank typed after it stays before the first name.
TEST_F(FssCalc11aOutput, Table31NamesJoinedFromTheInsideOut) {
  Form->RowList("R1T31")->Store.Add({"ЮРЬЕВ ", "ЮРИЙ", "", "", "", "", "", "", "", ""});
  Form->RowList("R1T31")->Store.Add({"АНТОНОВ", "", " АНТОНОВИЧ ", "", "", "", "", "", "", ""});
  ASSERT_FALSE(PrintedThrough("BitBtnRtf").empty());
  const std::string bytes = FileBytes(Job + "FSS4.RTF");
  EXPECT_NE(bytes.find("ЮРЬЕВ  ЮРИЙ\\cell"), std::string::npos);
  EXPECT_NE(bytes.find("\nАНТОНОВ АНТОНОВИЧ\\cell"), std::string::npos);
}

// The grid pages through "Доку&мент": a line of the same cells as the line above it goes under
// that line's row definition (tables 3, 4, 4.1 and 5); table 4's group rows and their first
// lines, and table 4.1's register head, open definitions of their own.
TEST_F(FssCalc11aOutput, GridLinesOfSameLayoutUnderTheDefinitionBefore) {
  ASSERT_FALSE(PrintedThrough("BitBtnRtf").empty());
  fss::PagesDefinedExpect(FileBytes(Job + "FSS4.RTF"),
                          {{"Таблица 3\\par", "Наименование показателя", "+++====="},
                           {"Таблица 4\\par", "Наименование показателя", "+++++==++====="},
                           {"Таблица 4.1\\par", "Наименование показателя", "+=====+="},
                           {"Таблица 5\\par", "Наименование статей", "+++++======"}});
}

// The 2011 title as "Доку&мент" prints it: the telephone's caption in 8 pt as the other codes'
// captions, and an empty paragraph between the period's legends and the name's box, the form
// having no termination row between them.
TEST_F(FssCalc11aOutput, TitleTelephoneCaptionAndTheGapUnderTheLegends) {
  Titles({{"TelIsp", "4951234567"}});
  const std::string text = PrintedThrough("BitBtnRtf");
  ASSERT_FALSE(text.empty());
  const std::string rtf = FileBytes(Job + "FSS4.RTF");
  for (const char *caption : {"Номер контактного телефона", "ОГРН (ОГРНИП)", "Код по ОКФС"})
    EXPECT_EQ(fss::LookOf(rtf, "", caption), "qc fs16") << caption;
  const size_t legend = rtf.find("средствна выплату страхового обеспечения)");
  ASSERT_NE(legend, std::string::npos);
  const std::string between = rtf.substr(legend, rtf.find("\\trowd", legend) - legend);
  EXPECT_NE(between.find("{\r\n\\fs12 \\par }"), std::string::npos) << between;
  // As LibreOffice sets it.
  EXPECT_TRUE(OfficeRunStyled(TOffice::Flat(Job + "FSS4.RTF"), "Номер контактного телефона",
                              "fo:font-size=\"8pt\""));
}

// The page heads box the registration number as the field shows it: the card's blank before
// it takes the first box; the title page's own rows box it trimmed.
// The 2011 form's "XML-Фа&йл" greys no button while its file window is open.
TEST_F(FssCalc11aOutput, NoButtonOffWhileTheFileWindowIsOpen) {
  EXPECT_EQ(ButtonWhileXmlOpen("BitBtnRtf"), "on, on");
  EXPECT_EQ(ButtonWhileXmlOpen("BitBtnXml"), "on, on");
}

// The 2011 form's file window opens at 480x360 and goes no narrower than 400.
TEST_F(FssCalc11aOutput, FileWindowAsItsBuildSizesIt) {
  EXPECT_EQ(fss::FormXmlWindowSize(*Form), "480x360, at least 400x300");
}

TEST_F(FssCalc11aOutput, PageHeadsBoxTheNumberAsTheFieldShowsIt) {
  Titles({{"StrNum", " 12345"}, {"OKATO", " 45"}});
  ASSERT_FALSE(PrintedThrough("BitBtnRtf").empty());
  const std::string rtf = FileBytes(Job + "FSS4.RTF");
  EXPECT_EQ(fss::BoxesAfter(rtf, "Таблица 1", "Регистрационный номер страхователя", 10),
            (std::vector<std::string>{"", "1", "2", "3", "4", "5", "0", "0", "0", "0"}));
  EXPECT_EQ(fss::BoxesAfter(rtf, "", "Код по ОКАТО", 11),
            (std::vector<std::string>{"4", "5", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
}

// The value forms of the 0.3 file, a case a row: the codes the 2011 title adds, the
// subordination code's first four characters, the unsigned digit rules of the amounts and
// table 4 and 4.1 by the 2011 rows.
TEST_F(FssCalc11aOutput, ValueFormats) {
  ValueCasesCheck({
      {"OKOPF", "", "TITLE", "OKOPF", "-", true},
      {"OKOPF", "065", "TITLE", "OKOPF", "65", true},
      {"OKFS", "16", "TITLE", "OKFS", "16", true},
      {"OKPO", "", "TITLE", "OKPO", "-", true},
      {"OKPO", "00032537", "TITLE", "OKPO", "00032537", true},
      {"ПЕР", "03", "TITLE", "QUART_NUM", "3", true},
      {"Kod_Podch", "12345", "TITLE", "WRO", "1234", true},
      {"Kod_Podch", "12345", "TITLE", "KPS_NUM", "12345", true},
      {"Kod_Podch", "", "TITLE", "WRO", "0", true},
      {"ЧСЛ", "0", "TITLE", "T1R1C2", "-", true},
      {"ЧСЛ", "", "TITLE", "T1R1C2", "-", true},
      // An integer is read from the trimmed text: a typed blank before it does not make it 0.
      {"ЧСЛ", " 12", "TITLE", "T1R1C2", "12", true},
      {"МЕЖ", " 3", "TITLE", "NumDot", "3", true},
      // A field of blanks is written, with an empty value.
      {"OKVED", "  ", "TITLE", "OKVED", "", true},
      {"OKVED", "", "TITLE", "OKVED", "-", true},
      {"НКР", "000", "TITLE", "NumCorr", "-", true},
      {"НКР", "002", "TITLE", "NumCorr", "2", true},
      {"T1s1c3", "1 234,5", "F4INF1", "S2R1", "12345.00", false},
      {"T1s1c3", "-12.345", "F4INF1", "S2R1", "-12.35", false},
      {"T1s1c3", "0.995", "F4INF1", "S2R1", "1.00", false},
      {"T1s1c3", "-0.001", "F4INF1", "S2R1", "0.00", false},
      {"T1s1c3", "", "F4INF1", "S2R1", "0.00", false},
      {"T2s1c1", "0", "F4INF1", "S3QCase", "0", false},
      {"T4s4c3", "17", "F4INF1", "IUK_C", "17", false},
      {"T4s8c6", "250", "F4INF1", "IUK_SI3", "250.00", false},
      {"T41s1c3", "9", "F4INF1", "IT_WRK_CNT", "9", false},
      {"T41s5c3", "", "F4INF1", "IT_ACC_DT", "-", false},
      {"T41s5c3", "05.03.2011", "F4INF1", "IT_ACC_DT", "2011-03-05", false},
      {"T6s1c6", "1.25", "F4INFO", "RATE_MIS", "1.3", false},
  });
  // The 2012 form's tables 4.2 to 4.4 have no attributes here.
  Renew();
  const std::vector<std::string> lines = Built();
  EXPECT_EQ(lines[1], "<?F4FORM version=\"0.3\"?>");
  for (const char *later : {"OKV_S1", "CUL_SP1"})
    EXPECT_EQ(Attr(lines, "F4INF1", later), "-") << later;
}

// F4INF1's children: only an order, only list rows, or neither; a person with zero sums and no
// end date written without S, S1 to S3 and MSEDATEF.
// A title field holding only a blank counts as filled: its attribute is written, trimmed to
// nothing; an empty field writes none.
TEST_F(FssCalc11aOutput, BlankFieldsWriteTheirAttributes) {
  const struct {
    const char *Control, *Attr, *Blank;
  } cases[] = {
      {"EditTelIsp", "PHONE", ""}, {"EditOKPO", "OKPO", ""},       {"EditOKVED", "OKVED", ""},
      {"EditOKOPF", "OKOPF", "0"}, {"EditShifr3", "TaxType3", ""}, {"EditPromRas", "NumDot", "0"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(Attr(TypedBuilt(c.Control, " "), "TITLE", c.Attr), c.Blank) << c.Control;
    EXPECT_EQ(Attr(TypedBuilt(c.Control, ""), "TITLE", c.Attr), "-") << c.Control;
  }
}

TEST_F(FssCalc11aOutput, SectionOneChildren) {
  SectionOneChildrenCheck({"ИВАНОВ", "ИВАН", "", "20100101", "", "0", "", "0", "", ""},
                          {"    <F4INVAL", "      LNAME=\"ИВАНОВ\"", "      FNAME=\"ИВАН\"",
                           "      MNAME=\"\"", "      MSEDATE=\"2010-01-01\"", "    />"});
}

// What the progress panel shows each time the build lets the window repaint: each label as its
// part begins, the gauge one further once the part is written, and the first and last steps.
TEST_F(FssCalc11aOutput, ProgressStepsAfterEachPart) {
  EXPECT_EQ(ProgressShown(),
            (std::vector<std::string>{"Заголовок файла 0/5", "Заголовок файла 1/5", "Титул 1/5",
                                      "Раздел I 2/5", "Раздел II и таблица 5 3/5",
                                      "Самостоятельные классификационные единицы 4/5",
                                      "Самостоятельные классификационные единицы 5/5", " 5/5"}));
}

// Dates are rearranged by the places of their characters, a blank inside one too: nothing
// checks or mends them on the way into the file.
TEST_F(FssCalc11aOutput, DatesRearrangedByPlace) {
  Form->RowList("R1T31")->Store.Add(
      {"ИВАНОВ", "ИВАН", "", "2010 315", "2012031", "0", "", "0", "0", ""});
  Cells({{"T1s16c1pn1", "117"}, {"T1s16c1pd1", "05. 3.2011"}});
  const std::vector<std::string> lines = Built();
  EXPECT_EQ(Attr(lines, "F4INVAL", "MSEDATE"), "2010- 3-15");
  EXPECT_EQ(Attr(lines, "F4INVAL", "MSEDATEF"), "2012-03-1");
  EXPECT_EQ(Attr(lines, "PAYM_ORDER", "DT"), "2011- 3-05");
}

// The file of 2011's year: OKPO and OKOPF, one disabled person, table 1's order, "&", "<" and a
// double quote in the name; saved as the prescribed name, as xmllint reads it.
TEST_F(FssCalc11aOutput, XmlFileMatchesItsGoldenFile) {
  Titles({{"StrNum", "1234567890"},
          {"ОБСП", "0000000000"},
          {"Kod_Podch", "12011"},
          {"ГОД", "2011"},
          {"ПЕР", "12"},
          {"INN", "7707083893"},
          {"KPP", "773601001"},
          {"OGRN", "1027700132195"},
          {"OKOPF", "47"},
          {"OKATO", "45286555000"},
          {"OKPO", "00032537"},
          {"TelIsp", "4951234567"},
          {"OKVED", "85.11.1"},
          {"Шифр1", "071"},
          {"Шифр2", "01"},
          {"Шифр3", "00"},
          {"ЧСЛ", "12"},
          {"ЖЕН", "5"},
          {"ИНВ", "1"},
          {"БОСС", "Петров Петр Петрович"}});
  Form->EditName->setText(CpToQt("ООО \"Ромашка\" & <Сын>"));
  Cells({{"T1s1c3", "1 234,5"},
         {"T1s2c1d1", "580.00"},
         {"T1s2c1Sym1", "290.00"},
         {"T1s16c1d1", "580.00"},
         {"T1s16c1Sym1", "290.00"},
         {"T1s16c1pn1", "117"},
         {"T1s16c1pd1", "15.11.2011"},
         {"T2s1c1", "2"},
         {"T2s1c3", "14"},
         {"T2s1c4", "7000.00"},
         {"T3s1c3", "30000"},
         {"T3s1c4", "10000"},
         {"T3s5c3", "1000"},
         {"T4s1c3", "3"},
         {"T4s4c3", "12"},
         {"T41s5c3", "05.03.2011"},
         {"T41s5c4", "77-1"},
         {"T5s1c6", "1"},
         {"T5s1c8", "5000"},
         {"T6s1c3", "30000"},
         {"T6s1c6", "0.2"},
         {"T6s3c3", "10000"},
         {"T7s2c1Sym1", "20.00"},
         {"T8s1c3", "1"},
         {"T8s1c4", "150.00"},
         {"T9s1c3", "4"}});
  Form->RowList("R1T31")->Store.Add({"ИВАНОВ", "ИВАН", "ИВАНОВИЧ", "20100315", "20120315",
                                     "1000.00", "", "500.00", "500.00", ""});
  fss::F4GoldenFileCheck(*Form, F4Edition(), Job, "1234567890_2011_12.xml",
                         "forms/fss/FssCalc11a/tests/data/");
}

// The head rows of tables 3, 3.1, 4 and 5 in 6 pt throughout, their continued (empty) cells too:
// an 8-pt mark would make a head row of one 6-pt line taller.
TEST(FssCalc11aPrint, HeadRowsContinuedCellsInSixPoints) {
  TTempFolder folder;
  ASSERT_TRUE(RtfFileWrite(folder / "FSS4.RTF", [](TRtfPage &Page) {
    fss::f2014::DocumentWrite(Page, PrintFlags(), {}, {});
  }));
  const std::string rtf = FileBytes(folder / "FSS4.RTF");
  const auto count = [](const std::string &Text, const std::string &What) {
    size_t n = 0;
    for (size_t at = Text.find(What); at != std::string::npos; at = Text.find(What, at + 1))
      ++n;
    return n;
  };
  const std::vector<std::pair<std::string, size_t>> tables = {
      {"Таблица 3\\par", 3}, {"Таблица 3.1\\par", 6}, {"Таблица 4\\par", 3}, {"Таблица 5\\par", 5}};
  for (const auto &[table, continued] : tables) {
    const size_t from = rtf.find(table), to = rtf.find("\r\n1\\cell ", from);
    ASSERT_NE(to, std::string::npos) << table;
    const std::string heads = rtf.substr(from, to - from);
    EXPECT_EQ(count(heads, "{\r\n\\fs12 \r\n\\cell }"), continued) << table;
    EXPECT_EQ(count(heads, "{\r\n\\fs16 \r\n\\cell }"), 0u) << table;
  }
}

// The 2011 form's pages after a break open with their empty 1-pt line, as its break writes it,
// and each comes out on a sheet of its own.
TEST_F(FssCalc11aOutput, PagesAfterABreakOpenWithTheirOnePointLine) {
  EXPECT_EQ(BreaksPrinted({}), "pages 10, breaks 7, opened 7");
}

} // namespace
} // namespace fsscalc11a
