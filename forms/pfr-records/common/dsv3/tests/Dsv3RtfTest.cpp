// The printed DSV-3 register in both layouts as LibreOffice reads it: the requisites, the rows,
// the 2016 layout's whole roubles against the 2011 layout's kopecks, and the totals.
#include "forms/pfr-records/common/dsv3/Dsv3Rtf.h"
#include "forms/common/RtfPage.h"
#include "framework/storage/LxStr.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <cctype>
#include <gtest/gtest.h>

namespace {

using namespace pfrrecords;

const std::vector<TDsv3Row> TwoPersons = {
    {"7", "ПЕТРОВ", "ПЁТР", "ПЕТРОВИЧ", "112-233-445 95", "1499.60", ""},
    {"3", "КУЗНЕЦОВ", "ОЛЕГ", "", "123-456-789 64", "200.70", "50.25"},
};

// Writes the register of Rows into File.
void Write(TDsv3Print Layout, const std::string &File,
           const std::vector<TDsv3Row> &Rows = TwoPersons) {
  TDsv3Requisites q;
  q.RegNumber = "087-001-000123";
  q.Inn = "7701234567";
  q.Kpp = "770101001";
  q.ShortName = "ООО {Ромашка}";
  q.OrderNumber = "12";
  q.OrderDate = "10.03.2016";
  q.OrderDone = "11.03.2016";
  q.PaymentYear = "2016";
  q.Date = "15.03.2016";
  q.BookJob = "Главный бухгалтер";
  q.BookName[0] = "СИДОРОВА", q.BookName[1] = "АННА", q.BookName[2] = "ПЕТРОВНА";
  q.BossJob = "Директор";
  q.BossName[0] = "ИВАНОВ", q.BossName[1] = "ИВАН", q.BossName[2] = "ИВАНОВИЧ";
  TLxFile f;
  f.FileNameSet(File);
  f.Rewrite();
  f.Open();
  TRtfPage page(f);
  Dsv3Rtf(page, Layout, q, Rows);
  f.CloseOk();
  EXPECT_TRUE(f.Error.Ok());
  f.Close();
}

std::string Printed(TDsv3Print Layout, const std::string &File) {
  Write(Layout, File);
  return TOffice::Text(File);
}

// The amount's paragraph follows the totals row at once, in either layout.
TEST(Dsv3RtfTest, BothLayoutsPutTheAmountRightUnderTheTotals) {
  TTempFolder tmp;
  for (const TDsv3Print layout : {TDsv3Print::Layout2016, TDsv3Print::Layout2011}) {
    const std::string file = tmp / "register.rtf";
    Write(layout, file);
    const std::string rtf = FileBytes(file);
    const size_t totals = rtf.find("\\row", rtf.find("В С Е Г О"));
    const size_t amount = rtf.find("Общая сумма перечисленных средств");
    ASSERT_NE(totals, std::string::npos);
    ASSERT_NE(amount, std::string::npos);
    // No paragraph ends between them (a \\pard only starts one).
    const std::string between = rtf.substr(totals + 4, amount - totals - 4);
    size_t ends = 0;
    for (size_t at = between.find("\\par"); at != std::string::npos;
         at = between.find("\\par", at + 1))
      ends +=
          at + 4 >= between.size() || !std::isalpha(static_cast<unsigned char>(between[at + 4]));
    EXPECT_EQ(ends, 0u) << rtf.substr(totals, amount - totals);
  }
}

// Each layout's rows stand at its own left edge with its own gap, and only the register's
// table (head, numbers, two persons, totals) carries row borders, not the signatures.
TEST(Dsv3RtfTest, RowsStandAtTheirLayoutsEdgeAndOnlyTheTableHasRowBorders) {
  TTempFolder tmp;
  const struct {
    TDsv3Print Layout;
    const char *Row;
  } cases[] = {{TDsv3Print::Layout2016, "\\trowd \\trgaph28\\trrh0\\trleft-56"},
               {TDsv3Print::Layout2011, "\\trowd \\trgaph57\\trrh0\\trleft-57"}};
  for (const auto &c : cases) {
    const std::string file = tmp / "register.rtf";
    Write(c.Layout, file);
    const std::string rtf = FileBytes(file);
    std::vector<std::string> rows;
    // Each row from its first definition on; a definition given again at its end is no row.
    for (size_t at = rtf.find("\\trowd"); at != std::string::npos;
         at = rtf.find("\\trowd", rtf.find("\\row ", at))) {
      const std::string def = rtf.substr(at, rtf.find("\\cellx", at) - at);
      rows.push_back(std::string(def.starts_with(c.Row) ? "edge" : "moved") +
                     (def.find("\\trbrdrt") != std::string::npos ? " bordered" : ""));
    }
    ASSERT_GT(rows.size(), 5u) << c.Row;
    std::vector<std::string> expected(rows.size(), "edge");
    std::fill_n(expected.begin(), 5, "edge bordered");
    EXPECT_EQ(rows, expected) << c.Row;
  }
}

// The 2011 layout gives the persons' and the totals rows' definition again before \row, its
// register table an automatic preferred width (\trftsWidth1) and its signature rows the width of
// the whole row; the 2016 layout does none of these.
TEST(Dsv3RtfTest, The2011RowsRepeatTheirDefinitionAndItsSignaturesTakeTheWholeWidth) {
  TTempFolder tmp;
  const struct {
    TDsv3Print Layout;
    std::vector<std::string> Rows;
  } cases[] = {{TDsv3Print::Layout2016, std::vector<std::string>(11, "once 3")},
               {TDsv3Print::Layout2011,
                {"once 1", "once 1", "again 1", "again 1", "again 1", "once wide 3", "once wide 3",
                 "once wide 3", "once wide 3", "once wide 3", "once wide 3"}}};
  for (const auto &c : cases) {
    const std::string file = tmp / "register.rtf";
    Write(c.Layout, file);
    const std::string rtf = FileBytes(file);
    std::vector<std::string> rows;
    for (size_t from = 0, at = rtf.find("\\row "); at != std::string::npos;
         from = at + 5, at = rtf.find("\\row ", at + 5)) {
      const std::string row = rtf.substr(from, at - from);
      const std::string tail = row.substr(row.rfind("\\cell }"));
      const size_t kind = row.find("\\trftsWidth", row.find("\\trowd"));
      rows.push_back(std::string(tail.find("\\trowd") != std::string::npos ? "again" : "once") +
                     (row.find("\\trwWidth10677") != std::string::npos ? " wide" : "") + " " +
                     (kind == std::string::npos ? "-" : row.substr(kind + 11, 1)));
    }
    EXPECT_EQ(rows, c.Rows) << int(c.Layout);
  }
}

// Each layout's head declares its own fonts: the 2016 one Times New Roman, Arial, Courier New
// and the Japanese font with its vertical variant; the 2011 one Times New Roman and Arial only.
TEST(Dsv3RtfTest, EachLayoutsHeadDeclaresItsFonts) {
  TTempFolder tmp;
  const struct {
    TDsv3Print Layout;
    std::vector<std::string> Fonts;
  } cases[] = {
      {TDsv3Print::Layout2016,
       {"\\f0\\froman\\fcharset204", "\\f1\\fswiss\\fcharset204", "\\f2\\fmodern\\fcharset204",
        "\\f11\\fmodern\\fcharset128", "\\f36\\fmodern\\fcharset128"}},
      {TDsv3Print::Layout2011, {"\\f0\\froman\\fcharset204", "\\f1\\fswiss\\fcharset204"}}};
  for (const auto &c : cases) {
    const std::string file = tmp / "register.rtf";
    Write(c.Layout, file);
    const std::string rtf = FileBytes(file);
    // The Cyrillic fonts of the table, in their order.
    std::vector<std::string> fonts;
    for (size_t at = rtf.find("{\\f", rtf.find("\\fonttbl"));
         at != std::string::npos && at < rtf.find("{\\colortbl"); at = rtf.find("{\\f", at + 1)) {
      const std::string entry = rtf.substr(at + 1, rtf.find("\\fprq", at) - at - 1);
      if (entry.find("fcharset204") != std::string::npos ||
          entry.find("fcharset128") != std::string::npos)
        fonts.push_back(entry);
    }
    EXPECT_EQ(fonts, c.Fonts) << int(c.Layout);
    EXPECT_NE(rtf.find("\\deff1"), std::string::npos); // Arial
  }
}

TEST(Dsv3RtfTest, BothLayoutsReadBackWithTheirSumsAndTotals) {
  TTempFolder tmp;
  EXPECT_EQ(Dsv3PrintFile(tmp / "", " 7"), tmp / "00007DSV3.rtf");
  struct TCase {
    TDsv3Print Layout;
    std::vector<const char *> Shown, Absent;
  };
  const TCase cases[] = {
      {TDsv3Print::Layout2016,
       {"Реестр", "Реквизиты работодателя", "1500", "201", "1701", "50", "1751 рублей",
        "(наименование должности руководителя)"},
       {"1499.60", "200.70", "50.25"}},
      {TDsv3Print::Layout2011,
       {"РЕЕСТР", "Реквизиты страхователя", "Дата исполнения платежного поручения: 11.03.2016",
        "1499.60", "200.70", "1700.30", "50.25", "1750.55", "Должность главного бухгалтера"},
       {"1701", "рублей"}},
  };
  for (const TCase &c : cases) {
    const bool y2016 = c.Layout == TDsv3Print::Layout2016;
    SCOPED_TRACE(y2016 ? "2016" : "2011");
    const std::string text = Printed(c.Layout, Dsv3PrintFile(tmp / "", y2016 ? "1" : "2"));
    for (const char *value :
         {"Форма ДСВ-3", "087-001-000123", "7701234567", "770101001", "ООО {Ромашка}",
          "Платежное поручение № 12 от 10.03.2016", "Период уплаты 2016", "ПЕТРОВ ПЁТР ПЕТРОВИЧ",
          "КУЗНЕЦОВ ОЛЕГ", "112-233-445 95", "В С Е Г О", "Главный бухгалтер", "СИДОРОВА А.П.",
          "Директор", "ИВАНОВ И.И.", "15.03.2016", "М.П."})
      EXPECT_NE(text.find(value), std::string::npos) << value;
    for (const char *value : c.Shown)
      EXPECT_NE(text.find(value), std::string::npos) << value;
    for (const char *value : c.Absent)
      EXPECT_EQ(text.find(value), std::string::npos) << value;
    // The first column counts the lines shown, not the stored numbers.
    EXPECT_EQ(text.find("\n7\n"), std::string::npos);
    // Two persons' register on one sheet.
    EXPECT_EQ(TOffice::Sheets(Dsv3PrintFile(tmp / "", y2016 ? "1" : "2")), 1);
  }
}

// The 2011 layout leaves two empty lines between the head's signature and the seal's place, and
// the seal's three before the date, as LibreOffice reads the print.
TEST(Dsv3RtfTest, The2011SealStandsTwoLinesUnderTheSignatures) {
  TTempFolder tmp;
  std::string text = Printed(TDsv3Print::Layout2011, tmp / "register.rtf");
  std::erase(text, '\r');
  EXPECT_NE(text.find("ИВАНОВ И.И.\n\n\nМ.П.\n\n\n15.03.2016\nдата"), std::string::npos) << text;
}

// A register of 150 persons runs over its sheets: the table's head on the first sheet only, each
// person's line on one sheet in the order shown, every sheet but the last filled to its foot,
// and the totals, the amount and the signatures after the last person.
TEST(Dsv3RtfTest, ALongRegisterFillsItsSheetsAndEndsWithTheSignatures) {
  TTempFolder tmp;
  std::vector<TDsv3Row> rows;
  std::vector<std::vector<std::string>> lines;
  for (int n = 1; n <= 150; ++n) {
    const std::string three = StrPadLeft(StrOfInt(n), '0', 3);
    rows.push_back({StrOfInt(n), "ФАМИЛИЯ" + three, "ИМЯ", "ОТЧЕСТВО", "100-200-" + three + " 00",
                    "100", "50"});
    lines.push_back({"ФАМИЛИЯ" + three + " ИМЯ ОТЧЕСТВО", "100-200-" + three + " 00"});
  }
  for (TDsv3Print layout : {TDsv3Print::Layout2016, TDsv3Print::Layout2011}) {
    const bool y2016 = layout == TDsv3Print::Layout2016;
    SCOPED_TRACE(y2016 ? "2016" : "2011");
    const std::string file = Dsv3PrintFile(tmp / "", y2016 ? "1" : "2");
    Write(layout, file, rows);
    const std::vector<TOfficeSheet> sheets = TOffice::SheetsRead(file);
    ASSERT_GE(sheets.size(), 3u);
    EXPECT_EQ(TextsMissingInOrder(sheets[0].Text, {"Форма ДСВ-3", "Период уплаты 2016",
                                                   "застрахованного лица", "ФАМИЛИЯ001"}),
              "");
    // The 2011 head's two rows are marked to repeat on every sheet, which LibreOffice's reader
    // of RTF does not do; the 2016 head stands once.
    EXPECT_EQ(TextCount(FileBytes(file), "\\trhdr"), y2016 ? 0u : 2u);
    for (size_t s = 1; s < sheets.size(); ++s)
      EXPECT_EQ(TextCount(sheets[s].Text, "застрахованного лица"), 0u) << s;
    EXPECT_EQ(OfficeFlowFault(sheets, OfficeRowsPerSheet(sheets, lines), 1134, 300), "");
    EXPECT_EQ(TextsMissingInOrder(sheets.back().Text,
                                  {"ФАМИЛИЯ150", y2016 ? "15000" : "15000.00",
                                   y2016 ? "7500" : "7500.00", "Общая сумма перечисленных средств",
                                   y2016 ? "22500 рублей" : "22500.00", "СИДОРОВА А.П.",
                                   "ИВАНОВ И.И.", "М.П."}),
              "");
  }
}

} // namespace
