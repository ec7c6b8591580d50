// The reference books that the build lays into the tree's System folder: read back by the
// suite's own lookups, checked against the base limits and category tables the forms hold,
// and each dBASE table read by an office suite and compared with the table it was made from.
#include "outside/SystemBooks/SystemBooks.h"
#include "forms/common/DbfUse.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "platform/os/Cp1251.h"
#include "platform/os/OsPath.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using TRow = std::map<std::string, std::string>;

std::string SystemFolder() { return TreeFolderCopy("System/"); }

// Record 1 of a book, or every record after it.
std::vector<TRow> Records(const std::string &Book, bool Dictionary) {
  TLxBase base;
  base.FileNameSet(SystemFolder() + Book);
  std::vector<TRow> rows;
  EXPECT_TRUE(base.BaseOpen()) << Book;
  bool more = base.RecordGo(1);
  if (!Dictionary)
    more = more && base.RecordNext();
  for (; more; more = !Dictionary && base.RecordNext()) {
    EXPECT_TRUE(base.View());
    TRow row;
    for (const auto &item : base.Items())
      row[item.Name] = item.Value;
    rows.push_back(row);
  }
  EXPECT_TRUE(base.BaseClose());
  return rows;
}

std::string Field(const TRow &Row, const char *Key) {
  auto it = Row.find(Key);
  return it == Row.end() ? std::string() : it->second;
}

// The years a row's period of validity covers (a year or a whole date at each end).
std::vector<int> YearsOf(const TRow &Row) {
  std::vector<int> years;
  for (int y = IntOfStr(Field(Row, "СТР").substr(0, 4));
       y <= IntOfStr(Field(Row, "КОН").substr(0, 4)); ++y)
    years.push_back(y);
  return years;
}

std::string Year(int y) { return std::to_string(y); }

long double Num(const std::string &Text) { return FloatOfStr(Text); }

// A fixed sum is the rate applied to the band below it, to the kopeck.
void ExpectSum(const std::string &Fixed, long double Expected, const std::string &What) {
  EXPECT_LT(std::fabs(double(Num(Fixed) - Expected)), 0.005) << What << ": " << Fixed;
}

THeadVarFss &Globals() {
  static THeadVarFss globals;
  globals.PathSystem = SystemFolder();
  return globals;
}

// ---- The dictionary record

TEST(SystemBooksTest, RecordOneOfEveryBookCaptionsEveryKeyAndIsNeverFound) {
  for (const systembooks::TRecordBook &book : systembooks::RecordBooks()) {
    const std::vector<TRow> dictionary = Records(book.FileName, true);
    ASSERT_EQ(dictionary.size(), 1u) << book.FileName;
    std::set<std::string> keys;
    for (const systembooks::TRecordKey &key : book.Keys) {
      keys.insert(key.Key);
      EXPECT_NE(Field(dictionary[0], key.Key), "") << book.FileName << " " << key.Key;
    }
    // Its first day of validity sorts after every date, so a reader that scans from record 1
    // never takes it for a row.
    EXPECT_GT(StrPadRight(Field(dictionary[0], "СТР"), '0', 8), "99999999") << book.FileName;
    // Every key a row uses is in the dictionary.
    for (const TRow &row : Records(book.FileName, false))
      for (const auto &[key, value] : row)
        EXPECT_TRUE(keys.count(key)) << book.FileName << " " << key;
  }
  // The dictionary's own tariff code names a key, not a tariff.
  const std::string caption = Field(Records("Ktrf.LXB", true)[0], "КОД");
  std::string value;
  for (const char *date : {"20100101", "20160101", "99999999"})
    EXPECT_FALSE(Globals().FindFieldOfTariff(date, caption, "КАТ", value)) << date;
}

// ---- The tariff book through the suite's lookups

TEST(SystemBooksTest, TariffBookAnswersTheLookups) {
  const struct {
    const char *Date, *Code, *Field;
    bool Found;
    const char *Value;
  } cases[] = {
      // a year at each end covers the whole year: filled with "0" and "9"
      {"20100101", "01", "PFRF", true, "20"},
      {"20101231", "01", "PFRF", true, "20"},
      {"20110101", "01", "PFRF", true, "26"},
      {"20160101", "01", "РСВ", true, "01"},
      {"20161231", "03", "РСВ", true, "03"},
      {"20100601", "03", "КАТ", true, "ОЗОИ"},
      {"20130101", "03", "КАТ", true, "ООИ"},
      {"20150101", "03", "КАТ", true, "НР"},
      {"20170101", "01", "СВЗ", true, "01"},
      {"20180101", "01ВП", "КАТ", true, "ВПНР"},
      {"20180101", "01ВП", "FSS", true, "1.8"},
      {"20150101", "01ВЖ", "КАТ", true, "ВЖНР"},
      {"20120101", "01И", "КАТ", true, "ВПНР"},
      // no tariff before 2010 or after 2018; codes are compared exactly
      {"20091231", "01", "РСВ", false, "-"},
      {"20190101", "01", "СВЗ", false, "-"},
      {"20150101", "1", "РСВ", false, "-"},
      {"20150101", "01ВП ", "РСВ", false, "-"},
      {"20120101", "01ВП", "РСВ", false, "-"},
  };
  for (const auto &c : cases) {
    std::string value = "-";
    EXPECT_EQ(Globals().FindFieldOfTariff(c.Date, c.Code, c.Field, value), c.Found)
        << c.Date << " " << c.Code;
    EXPECT_EQ(value, c.Value) << c.Date << " " << c.Code << " " << c.Field;
  }
  std::string pfrf, foms, fss;
  ASSERT_TRUE(Globals().FindRatesOfTariff("20160101", "01", pfrf, foms, fss));
  EXPECT_EQ(pfrf + " " + foms + " " + fss, "22 5.1 2.9");
}

// The payer categories and the codes each year's tables of the pension and contribution forms
// know: a category not in the year's table would be taken for an ordinary payer.
TEST(SystemBooksTest, TariffCategoriesAreThoseOfTheirYears) {
  const std::set<std::string> y2010{"НР", "СХ", "ОЗОИ", "ЕСХН", "УСЕН"};
  const std::set<std::string> y2011{"НР",   "СХ",   "ЕСХН", "ООИ",  "ХМН", "ХО",
                                    "ТВЭЗ", "ОДИТ", "СМИ",  "ПНЭД", "ИЦС"};
  std::set<std::string> y2012 = y2011;
  y2012.insert({"СДП", "ДП", "АСБ", "ЧЭС", "ИНЖУ", "ВЖНР", "ВПНР", "ВЖОИ", "ВПОИ"});
  // The 2017 calculation: the categories its tariff codes allow.
  const std::map<std::string, std::set<std::string>> y2017{{"01", {"НР", "ВЖНР", "ВПНР"}},
                                                           {"04", {"ХО", "ВЖХО", "ВПХО"}}};
  // The pension forms' tariff number of a category; the foreign citizens' forms end their
  // code with ВЖ or ВП from 2013.
  const std::map<std::string, int> number{
      {"НР", 1}, {"ВЖНР", 1}, {"ВПНР", 1}, {"ОЗОИ", 3}, {"ООИ", 3}};
  for (const TRow &row : Records("Ktrf.LXB", false)) {
    const std::string code = Field(row, "КОД"), category = Field(row, "КАТ");
    for (int y : YearsOf(row)) {
      const std::string what = Year(y) + " " + code + " " + category;
      if (y >= 2017) {
        ASSERT_TRUE(y2017.count(Field(row, "СВЗ"))) << what;
        EXPECT_TRUE(y2017.at(Field(row, "СВЗ")).count(category)) << what;
        EXPECT_EQ(Field(row, "РСВ"), "") << what;
        continue;
      }
      const std::set<std::string> &known = y == 2010 ? y2010 : y == 2011 ? y2011 : y2012;
      EXPECT_TRUE(known.count(category)) << what;
      ASSERT_TRUE(number.count(category)) << what;
      const int rsv = IntOfStr(Field(row, "РСВ"));
      // From 2015 the ordinary tariff may also be given as 03.
      EXPECT_TRUE(rsv == number.at(category) || (y >= 2015 && number.at(category) == 1 && rsv == 3))
          << what;
      EXPECT_EQ(category.rfind("В", 0) == 0, code.size() > 2) << what;
    }
  }
}

// ---- The scales at each year's base limit

// The limit of the social insurance base from the framework's table; of the pension base from
// the personal records' tables.
std::string SocialLimit(int y) {
  std::string limit;
  THeadVarFss::InsuranceBaseLimit(Year(y), limit);
  return limit;
}
std::string PensionLimit(int y) {
  static const std::map<int, std::string> Limits{
      {2010, "415000"}, {2011, "463000"}, {2012, "512000"}, {2013, "568000"}};
  return Limits.count(y) ? Limits.at(y) : "?";
}

// The contribution scale of a tariff: its FSS rate names the scale's kind; up to the limit the
// rate, above it the fixed sum the limit gives.
TEST(SystemBooksTest, SocialScaleOfEveryTariffBreaksAtTheYearsLimit) {
  int checked = 0;
  for (const TRow &row : Records("Ktrf.LXB", false)) {
    const std::string kind = Field(row, "FSS");
    if (kind.empty())
      continue;
    for (int y : YearsOf(row)) {
      const std::string date = Year(y) + "0101", what = Year(y) + " " + Field(row, "КОД");
      const std::string limit = SocialLimit(y);
      std::string rate, fixed, min;
      ASSERT_TRUE(Globals().FindRatesOfScale(StrPadLeft(limit + ".00", '0', 15), "TaxFSS", date,
                                             kind, rate, fixed, min))
          << what;
      EXPECT_EQ(rate, kind) << what;
      EXPECT_EQ(Num(min), 0) << what;
      ASSERT_TRUE(Globals().FindRatesOfScale(StrPadLeft(limit + ".01", '0', 15), "TaxFSS", date,
                                             kind, rate, fixed, min))
          << what;
      if (Num(kind) != 0) {
        EXPECT_EQ(min, limit) << what;
        EXPECT_EQ(Num(rate), 0) << what;
        ExpectSum(fixed, Num(limit) * Num(kind) / 100, what);
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

// The scales read by the person's tariff code: each pair of bands meets at the limit of every
// year it covers, the rate below is the tariff's and the fixed sum above is the rate's.
TEST(SystemBooksTest, TariffScalesBreakAtTheYearsLimit) {
  const struct {
    const char *Book, *Rate, *Fixed;
  } books[] = {{"TaxFSS15.LXB", "ФСС", "СФСС"}, {"FssTax.LXB", "ФСС", "СФСС"}};
  for (const auto &b : books) {
    const std::vector<TRow> rows = Records(b.Book, false);
    ASSERT_FALSE(rows.empty()) << b.Book;
    for (size_t i = 0; i < rows.size(); ++i) {
      const TRow &band = rows[i];
      const std::string code = Field(band, "ПРД"), max = Field(band, "МАКС");
      if (max.empty())
        continue;
      ASSERT_LT(i + 1, rows.size()) << b.Book;
      const TRow &above = rows[i + 1];
      for (int y : YearsOf(band)) {
        const std::string what = std::string(b.Book) + " " + Year(y) + " " + code;
        EXPECT_EQ(max, SocialLimit(y)) << what;
        EXPECT_EQ(Field(above, "МИНС"), max) << what;
        EXPECT_EQ(Field(above, "ПРД"), code) << what;
        EXPECT_EQ(YearsOf(above), YearsOf(band)) << what;
        ExpectSum(Field(above, b.Fixed), Num(max) * Num(Field(band, b.Rate)) / 100, what);
        std::string pfrf, foms, fss;
        ASSERT_TRUE(Globals().FindRatesOfTariff(Year(y) + "0101", code, pfrf, foms, fss)) << what;
        EXPECT_EQ(Field(band, b.Rate), fss) << what;
      }
    }
  }
}

// The pension scale: from 2010 the bands of a tariff meet at the year's pension limit and the
// insurance and funded rates add up to the tariff's; the regressive scale of 2008 and 2009
// goes on without a step from band to band.
TEST(SystemBooksTest, PensionScaleBreaksAtTheYearsLimit) {
  const std::vector<TRow> rows = Records("VozPf.LXB", false);
  int tariffBands = 0, regressiveBands = 0;
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    const TRow &band = rows[i], &above = rows[i + 1];
    if (Field(band, "МАКС").empty())
      continue;
    const std::string code = Field(band, "ПРД");
    EXPECT_EQ(Field(above, "ПРД"), code);
    EXPECT_EQ(Field(above, "РНЧ") + Field(above, "РКН"), Field(band, "РНЧ") + Field(band, "РКН"));
    const long double max = Num(Field(band, "МАКС"));
    const long double start = Num(Field(band, "МИНС")) == 0 ? 0 : Num(Field(rows[i - 1], "МАКС"));
    for (const char *part : {"СХВ", "НАК"}) {
      const std::string fixedKey = std::string("С") + part;
      ExpectSum(Field(above, fixedKey.c_str()),
                Num(Field(band, fixedKey.c_str())) + (max - start) * Num(Field(band, part)) / 100,
                code + " " + Field(band, "СТР") + " " + part);
    }
    if (code == "НР") {
      EXPECT_EQ(Num(Field(above, "МИНС")), max + 1);
      ++regressiveBands;
      continue;
    }
    for (int y : YearsOf(band)) {
      const std::string what = Year(y) + " " + code + " " + Field(band, "РНЧ");
      EXPECT_EQ(Field(band, "МАКС"), PensionLimit(y)) << what;
      EXPECT_EQ(Field(above, "МИНС"), Field(band, "МАКС")) << what;
      std::string pfrf, foms, fss;
      ASSERT_TRUE(Globals().FindRatesOfTariff(Year(y) + "0101", code, pfrf, foms, fss)) << what;
      EXPECT_EQ(Num(Field(band, "СХВ")) + Num(Field(band, "НАК")), Num(pfrf)) << what;
      ++tariffBands;
    }
  }
  EXPECT_EQ(regressiveBands, 4);
  EXPECT_EQ(tariffBands, 16);
}

// ---- The code tables through the payroll import's lookups

// The dated tables answer at 1 January of a year the letters and groups the imports pair
// incomes and deductions by (a deduction of its own shares the rate letter and group of its
// income); a code outside its period, or kept in the reference books module only, answers
// the default.
TEST(SystemBooksTest, CodeTablesAnswerTheLookupsAtTheirDates) {
  const struct {
    const char *File, *Date, *Key, *Field, *Value;
  } cases[] = {
      {"Profit.mod", "20130101", "1010", "NDFLRUS", "Д"},
      {"Profit.mod", "20130101", "1010", "NDFLNOT", "д"},
      {"Profit.mod", "20130101", "1010", "NDFL2DED", ""},
      {"Profit.mod", "20060101", "2000", "NDFLNOT", "Б"},
      {"Profit.mod", "20130101", "2010", "NDFL2DED", "СИ"},
      {"Profit.mod", "20130101", "2720", "NDFL2DED", "1"},
      {"Deduct.mod", "20130101", "501", "NDFL2DED", "1"},
      {"Deduct.mod", "20130101", "501", "NDFLRUS", "П"},
      {"Profit.mod", "20130101", "2762", "NDFL2DED", "8"},
      {"Deduct.mod", "20130101", "508", "NDFL2DED", "8"},
      {"Profit.mod", "20150101", "2300", "NDFLRUS", "-"}, // from 2016
      {"Profit.mod", "20160101", "2300", "NDFLRUS", "П"},
      {"Profit.mod", "20130101", "2740", "NDFLRUS", "-"}, // the module's only
      {"Deduct.mod", "20110101", "108", "NDFL2DED", "С"},
      {"Deduct.mod", "20120101", "108", "NDFL2DED", "-"}, // ended with 2011
      {"Deduct.mod", "20130101", "114", "NDFL2DED", "С"},
      {"Deduct.mod", "20130101", "311", "NDFL2DED", "И"},
      {"Deduct.mod", "20180101", "320", "NDFL2DED", "-"}, // the module's only
      {"IncomTax.mod", "20060101", "Д", "TAXVAL", "9"},
      {"IncomTax.mod", "20150101", "Д", "TAXVAL", "13"},
      {"IncomTax.mod", "20060101", "Б", "TAXVAL", "30"},
      {"IncomTax.mod", "20130101", "п", "TAXVAL", "-"}, // the module's only
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.File) + " " + c.Date + " " + c.Key + " " + c.Field);
    TMOD_Use table(c.Date);
    table.FileNameSet(SystemFolder() + c.File);
    table.KeyFieldSet(std::string(c.File) == "IncomTax.mod" ? "INFO" : "CODE");
    std::string value;
    table.FindFieldOfKey(c.Key, c.Field, value, "-");
    EXPECT_EQ(value, c.Value);
  }
  // The undated tables of the documents and the countries.
  for (const auto &[file, code, name] :
       {std::tuple{"Document.cod", "21", "Паспорт гражданина Российской Федерации"},
        std::tuple{"Document.cod", "08",
                   "Временное удостоверение, выданное взамен военного билета"},
        std::tuple{"Country.cod", "643", "РОССИЯ"}, std::tuple{"Country.cod", "250", "ФРАНЦИЯ"}}) {
    TDBF_Use table;
    table.FileNameSet(SystemFolder() + file);
    std::string value;
    table.FindFieldOfKey(code, "NAME", value, "-");
    EXPECT_EQ(value, name) << file << " " << code;
  }
}

// ---- The dBASE tables as an office suite reads them

// The cells of one line of the office suite's CSV (comma, double quotes).
std::vector<std::string> CsvCells(const std::string &Line) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (size_t i = 0; i < Line.size(); ++i) {
    const char c = Line[i];
    if (quoted && c == '"' && i + 1 < Line.size() && Line[i + 1] == '"')
      cells.back() += Line[++i];
    else if (c == '"')
      quoted = !quoted;
    else if (c == ',' && !quoted)
      cells.emplace_back();
    else
      cells.back() += c;
  }
  return cells;
}

std::vector<std::string> CsvLines(const std::string &Text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < Text.size()) {
    size_t end = Text.find('\n', at);
    if (end == std::string::npos)
      end = Text.size();
    std::string line = Text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (!line.empty())
      lines.push_back(line);
    at = end + 1;
  }
  return lines;
}

void ExpectTableAsWritten(const systembooks::TDbfBook &Book, const std::string &Folder) {
  TTempFolder tmp;
  const std::string name = std::string(Book.FileName);
  const std::string table = tmp / (name.substr(0, name.rfind('.')) + ".dbf");
  FileBytesWrite(table, FileBytes(Folder + Book.FileName));
  // 30 is the office suite's number of code page 866.
  const std::string csv = OfficeConvert(table, "csv:Text - txt - csv (StarCalc):44,34,76", ".csv",
                                        tmp / "csv", {"--infilter=dBase:30"});
  ASSERT_FALSE(csv.empty()) << name;
  const std::vector<std::string> lines = CsvLines(Cp1251OfUtf8(FileBytes(csv)));
  ASSERT_FALSE(lines.empty()) << name;
  std::vector<std::string> header;
  for (const systembooks::TDbfColumn &column : Book.Columns)
    header.push_back(std::string(column.Name) + "," + column.Type + "," +
                     std::to_string(column.Length));
  EXPECT_EQ(CsvCells(lines[0]), header) << name;
  ASSERT_EQ(lines.size(), Book.Rows.size() + 1) << name;
  for (size_t r = 0; r < Book.Rows.size(); ++r) {
    std::vector<std::string> cells = CsvCells(lines[r + 1]);
    cells.resize(Book.Columns.size());
    EXPECT_EQ(cells, std::vector<std::string>(Book.Rows[r].begin(), Book.Rows[r].end()))
        << name << " row " << r + 1;
  }
}

TEST(SystemBooksTest, CodeTablesReadByAnOfficeSuiteAsTheirTables) {
  for (const systembooks::TDbfBook &book : systembooks::DbfBooks())
    ExpectTableAsWritten(book, SystemFolder());
}

TEST(SystemBooksTest, AddressTablesReadByAnOfficeSuiteAsTheirTablesSortedByCode) {
  for (const systembooks::TDbfBook &book : systembooks::AddressBooks()) {
    ExpectTableAsWritten(book, SystemFolder() + "ARus/");
    size_t code = 0;
    while (code < book.Columns.size() && std::string(book.Columns[code].Name) != "CODE")
      ++code;
    for (size_t r = 1; code < book.Columns.size() && r < book.Rows.size(); ++r)
      EXPECT_LT(std::string(book.Rows[r - 1][code]), std::string(book.Rows[r][code]))
          << book.FileName;
  }
  // The region of Moscow as the classifier keys it: its number, then the lower levels' zeros.
  const auto &regions = systembooks::AddressBooks()[1];
  ASSERT_EQ(std::string(regions.FileName), "Rg643.dbf");
  bool moscow = false;
  for (const auto &row : regions.Rows)
    moscow = moscow || (std::string(row[2]) == "7700000000000" && std::string(row[0]) == "Москва");
  EXPECT_TRUE(moscow);
}

} // namespace
