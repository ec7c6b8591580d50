// FSS4.RTF of the 2017 (first half-year) edition as LibreOffice reads it: the order of 2016 on
// the title page, no budget box, table 2 without rows 1.1 and 14.1, and 16 rows of table 1.1 on
// two landscape pages.
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "forms/fss/FssCalc17a/Tables.h"
#include "forms/fss/common/tests/FssPrinted.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxStr.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace fsscalc17a {
namespace {

// The edition's document over the values and table 1.1's rows, written into Rtf.
void Write(const std::string &Rtf, const std::map<std::string, std::string> &Values,
           const std::vector<std::vector<std::string>> &Rows) {
  TLxFile file;
  file.FileAssign(Rtf);
  file.Rewrite();
  file.Open();
  ASSERT_TRUE(file.Error.Ok());
  TRtfPage page(file);
  fss::Fss2017Write(page, PrintPages(), Values, Rows);
  file.Close();
}

TEST(FssCalc17aPrint, OrderOf2016AndTheFormsTables) {
  TTempFolder folder;
  const std::string rtf = folder / "FSS4.RTF";
  const std::map<std::string, std::string> values = {
      {"StrNum", "1234567890"}, {"Kod_Podch", "12345"}, {"NAME", "ООО Ромашка"},
      {"DocDate", "20170714"},  {"ПЕР", "06"},          {"Year", "2017"},
      {"НКР", "000"},           {"T7s1c3", "11.11"},    {"T7s14c3", "14.14"},
      {"T7s2c3", "22.22"},      {"R2T61ok", "1"},       {"R2T8ok", "1"},
      {"R2T10ok", "1"},         {"Budv", "2"},          {"T7s1_1c3", "1.01"}};
  std::vector<std::vector<std::string>> rows;
  for (int n = 1; n <= 16; ++n)
    rows.push_back(
        {"02000000" + StrPadLeft(StrOfInt(n), '0', 2), "7701234560", "01.11", "3", "100.00"});
  Write(rtf, values, rows);
  std::string text;
  for (char c : TOffice::Text(rtf))
    if (c != '\r')
      text += c;
  EXPECT_EQ(TextsMissingInOrder(text, {"Приложение 1", "к приказу Фонда социального страхования",
                                       "Российской Федерации от 26.09.2016 №381"}),
            "");
  for (const char *gone : {"07.06.2017 №275", "Бюджетная организация", "Федеральный бюджет",
                           "\n1.1\n", "1.01", "\n14.1\n"})
    EXPECT_EQ(text.find(gone), std::string::npos) << gone;
  // Table 1's rows as this form words them.
  EXPECT_EQ(
      TextsMissingInOrder(text, {"В том числе за последние три месяца отчетного периода",
                                 "в соответствии со статьей 20.1", "статьей 20.2",
                                 "Итого база для начисления страховых взносов (стр. 1 - стр. "
                                 "2)",
                                 "Скидка к страховому тарифу (%)", "Дата установления надбавки\n"}),
      "");
  // And table 2's.
  for (const char *name :
       {"Начислено взносов по результатам проверок",
        "Задолженность за страхователем на конец отчетного периода",
        "Всего (сумма строк 12+15+16+17)",
        // tables 3, 4 and 5
        "Справочно: начисленные и невыплаченные пособия", "ВСЕГО пострадавших (стр.1+3)",
        "Общее количество рабочих мест плательщика страховых взносов",
        "(аттестации рабочих мест по условиям труда)*"})
    EXPECT_NE(text.find(name), std::string::npos) << name;
  // Without the budget box the KPP and OGRN rows end blank: no legend rows, no budget cells.
  const std::string bytes = FileBytes(rtf);
  // "листах" left-aligned after the attachments' boxes, right-aligned in the signature block.
  EXPECT_EQ(fss::AlignOf(bytes, "документов или их копий на", "листах"), "\\ql");
  EXPECT_EQ(fss::AlignOf(bytes, "указанных в настоящем расчете", "листах"), "\\qr");
  // The period's legend in the form's words ("средствна"); an empty paragraph after the title.
  EXPECT_NE(text.find("средствна выплату страхового обеспечения"), std::string::npos);
  const size_t title = bytes.find("\\b\\fs16 по начисленным и уплаченным");
  ASSERT_NE(title, std::string::npos);
  const size_t next = bytes.find("\\pard", title);
  EXPECT_LT(next, bytes.find("\\trowd", title));
  const size_t par = bytes.find("\\par", next + 5);
  EXPECT_EQ(bytes.substr(bytes.rfind(' ', par - 1) + 1, par - bytes.rfind(' ', par - 1) - 1), "");
  EXPECT_EQ(bytes.find("\\cellx6811 "), std::string::npos);
  // Rows 1 and 2 in their order; row 14 stands in the right half.
  EXPECT_EQ(TextsMissingInOrder(text, {"\n1\n11.11\n", "\n2\n22.22\n"}), "");
  EXPECT_NE(text.find("\n14\n14.14\n"), std::string::npos);
  // Seven pages, numbered in order: title, table 1, two of table 1.1, table 2, tables 3 and 4,
  // table 5.
  std::string packed;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n')
      packed += c;
  for (int p = 1; p <= 7; ++p)
    EXPECT_NE(packed.find("Стр." + StrPadLeft(StrOfInt(p), '0', 3)), std::string::npos) << p;
  EXPECT_EQ(packed.find("Стр.008"), std::string::npos);
  EXPECT_EQ(TOffice::Sheets(rtf), 7); // each page on a sheet of its own
  EXPECT_LT(packed.find("Стр.004"), packed.find("160200000016"));
  EXPECT_LT(packed.find("0200000015"), packed.find("Стр.004"));
  const std::string flat = TOffice::Flat(rtf);
  EXPECT_EQ(TextCount(flat, "style:print-orientation=\"landscape\""), 1u);
}

// The 2017 form's table 2: the lines of the same layout as the line before them go under its
// row definition.
TEST(FssCalc17aPrint, Table2LinesOfSameLayoutUnderTheDefinitionBefore) {
  fss::Table7LinesDefinedExpect(
      [](TRtfPage &Page, const std::map<std::string, std::string> &Values) {
        fss::Fss2017Write(Page, PrintPages(), Values, {});
      },
      "Таблица 2", fss::Table7LinesOfSameLayout);
}

// A document without tables 1.1, 3 to 5: title, table 1 and table 2, each on a sheet of its
// own.
TEST(FssCalc17aPrint, SmallDocumentOneSheetAPage) {
  TTempFolder folder;
  const std::string rtf = folder / "FSS4.RTF";
  ASSERT_TRUE(RtfFileWrite(rtf, [](TRtfPage &Page) {
    fss::Fss2017Write(Page, PrintPages(), {{"StrNum", "1234567890"}, {"DocDate", "20170714"}}, {});
  }));
  // Both breaks open the next page with an empty 1-pt paragraph; each page keeps to its sheet.
  EXPECT_EQ(TextCount(FileBytes(rtf), "\\fs2 \r\n\\par \\page \\par}\r\n"), 2u);
  EXPECT_EQ(TOffice::Sheets(rtf), 3);
}

// The title page's address lines stand trimmed as a whole, the city's and the locality's pairs
// each trimmed; the disabled persons' count under the window's caption.
TEST(FssCalc17aPrint, AddressLinesTrimmedAndTheDisabledCountAsTheWindowCaptionsIt) {
  TTempFolder folder;
  const std::string rtf = folder / "FSS4.RTF";
  const std::map<std::string, std::string> values = {
      {"DocDate", "20170714"}, {"ПЕР", "06"},      {"Year", "2017"}, {"РРН", ""},
      {"РРС", "обл"},          {"РГН", "Москва"},  {"РГС", ""},      {"РПН", ""},
      {"РПС", "пос"},          {"РУН", "Ленина "}, {"РУС", ""},      {"ИНВ", "2"}};
  Write(rtf, values, {});
  const std::string bytes = FileBytes(rtf);
  for (const char *cell : {"\nобл\\cell", "\nМосква пос\\cell", "\nЛенина\\cell",
                           "\nЧисленность: работающих инвалидов\\cell"})
    EXPECT_NE(bytes.find(cell), std::string::npos) << cell;
  for (const char *gone : {"\n обл", "Москва  пос", "Ленина \\cell"})
    EXPECT_EQ(bytes.find(gone), std::string::npos) << gone;
  // The address lines 284 high; "дом" captions the house.
  EXPECT_EQ(fss::RowHeightOf(bytes, "Адрес регистрации", "субъект"), "284");
  EXPECT_EQ(fss::RowHeightOf(bytes, "Адрес регистрации", "улица"), "284");
  EXPECT_EQ(fss::CellsOf(bytes, "улица", "корпус (строение)"),
            "c1134 c2835 c4819 c6520 c8221 c9639");
}

// The 2017 title page's headcount block stands closed, its rows one under another, and one
// empty paragraph follows its last row.
TEST(FssCalc17aPrint, HeadcountBlockClosedWithOneSpacerAfterIt) {
  TTempFolder folder;
  const std::string rtf = folder / "FSS4.RTF";
  Write(rtf, {{"DocDate", "20170714"}, {"ЧСЛ", "10"}, {"ИНВ", "2"}, {"ВРУС", "4"}}, {});
  const std::string bytes = FileBytes(rtf);
  EXPECT_EQ(fss::ParsAfterRow(bytes, "Расчет представлен на", "стр."), 0u);
  EXPECT_EQ(fss::ParsAfterRow(bytes, "Численность: работающих инвалидов", "листах"), 0u);
  EXPECT_EQ(fss::ParsAfterRow(bytes, "работах с вредными", "производственными факторами"), 1u);
}

} // namespace
} // namespace fsscalc17a
