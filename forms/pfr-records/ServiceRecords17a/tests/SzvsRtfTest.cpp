// The print file SZVS.RTF as LibreOffice reads it: the ODV-1 statement with its counts, amounts
// and manager on a portrait page, then the SZV-STAZH pages on landscape ones with one line a
// period, seven lines on the first page and sixteen on each later one.
#include "forms/pfr-records/ServiceRecords17a/SzvsRtf.h"
#include "forms/common/RtfPage.h"
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "forms/pfr/common/ServicePeriodText.h"
#include "platform/os/OsPath.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace {

using namespace servicerecords17a;

class SzvsRtfTest : public testing::Test {
protected:
  std::string Written(const TSzvsReport &Report, const std::string &Name = "SZVS.RTF") {
    const std::string file = Dir / Name;
    EXPECT_TRUE(RtfFileWrite(file, [&Report](TRtfPage &Page) { SzvsRtf(Page, Report); }));
    return file;
  }
  static std::string Periods(std::vector<std::pair<const char *, const char *>> Dates) {
    std::vector<TServicePeriod> list;
    for (const auto &[start, finish] : Dates) {
      TServicePeriod p{};
      p[spStart] = start;
      p[spFinish] = finish;
      list.push_back(p);
    }
    return pfrrecords::ServicePeriodsText(list);
  }
  static TSzvsReport Report(int Persons, int PeriodsEach = 1) {
    TSzvsReport r;
    r.RegNum = "087-001-123456";
    r.InsurerType = "1";
    r.NameK = "ООО Ромашка";
    r.Inn = "7707083893";
    r.Kpp = "770701001";
    r.Period = "0";
    r.Year = "2017";
    r.FormType = "0";
    r.SzvsFormType = "0";
    r.DateText = "15.01.2018";
    r.Manager[mgPosition] = "Генеральный директор";
    r.Manager[mgSurname] = "Сидоров";
    r.Manager[mgName] = "Петр";
    r.Manager[mgPatronymic] = "Ильич";
    for (int i = 0; i < Persons; ++i) {
      std::vector<std::pair<const char *, const char *>> dates;
      for (int k = 0; k < PeriodsEach; ++k)
        dates.push_back({"20170101", ""});
      r.Persons.push_back(
          {"Фамилия" + std::to_string(i + 1), "Имя", "Отчество", "112-233-445 95", Periods(dates)});
    }
    return r;
  }
  TTempFolder Dir;
};

TEST_F(SzvsRtfTest, TheStatementThenTheFormOnItsSidePages) {
  TSzvsReport r = Report(8);
  r.Odv = {{KeySzvsCount, "8"}, {"ИСХД", "3"},    {"ДКУ", "Справка"}, {"ДКУК", "2"},
           {"НСТХ", "100.50"},  {"КТРФ", "7.25"}, {"ВНАК", "42.00"}};
  r.Persons[1][pfPeriods] = Periods({{"20150712", "20171231"}});
  const std::string file = Written(r);
  const std::string text = TOffice::Text(file);
  for (const char *value : {"Форма ОДВ-1", "ООО Ромашка", "Справка", "100.50", "7.25", "42.00",
                            "Генеральный директор", "Сидоров П. И.", "Форма СЗВ-СТАЖ", "Фамилия8",
                            "Уволен", "01.01.2017", "31.12.2017", "Расшифровка подписи"})
    EXPECT_NE(text.find(value), std::string::npos) << value;
  // Boxed values stand one character a cell, a line each.
  auto boxed = [](const std::string &Value) {
    std::string lines;
    for (char c : Value)
      lines += std::string(lines.empty() ? "" : "\n") + c;
    return lines;
  };
  EXPECT_EQ(TextCount(text, boxed("087-001-123456")), 4u) << "ODV-1, the title, two page heads";
  EXPECT_NE(text.find("Стр.\n" + boxed("00002")), std::string::npos);
  EXPECT_EQ(text.find(boxed("00003")), std::string::npos);
  EXPECT_EQ(TextCount(text, "Уволен"), 1u);
  // The approval line and the headings of sections 4 and 5: one paragraph each, its lines
  // broken inside it.
  const std::string bytes = FileBytes(file);
  for (const char *par :
       {"\\fs14 Утверждена постановлением Правления ПФР\\line от 11 января 2017 г. N 3п\\par }",
        "\\fs18 4. Сведения о начисленных (уплаченных) страховых взносах\\line  на обязательное "
        "пенсионное страхование\\par }",
        "\\fs18 5. Сведения об уплаченных пенсионных взносах в\\line  соответствии с "
        "пенсионными договорами досрочного\\line  негосударственного пенсионного "
        "обеспечения:\\par }"})
    EXPECT_NE(bytes.find(par), std::string::npos) << par;
  // "X" in the box after "Исходная" of ODV-1 and of SZV-STAZH, in no other box.
  EXPECT_EQ(TextCount(text, "X"), 2u);
  const size_t odv = text.find("Исходная");
  ASSERT_NE(odv, std::string::npos);
  const size_t next = text.find_first_not_of(" \t\r\n", odv + std::string("Исходная").size());
  ASSERT_NE(next, std::string::npos);
  EXPECT_EQ(text[next], 'X');

  // The first page stands upright, the SZV-STAZH pages lie on their side.
  const std::string pdf = OfficeConvert(file, "pdf", ".pdf", Dir / "pdf");
  std::string info;
  ASSERT_EQ(ToolRun({"pdfinfo", "-f", "1", "-l", "9", pdf}, info), 0) << info;
  std::vector<std::pair<double, double>> sizes;
  std::istringstream lines(info);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("Page", 0) == 0 && line.find("size:") != std::string::npos) {
      double w = 0, h = 0;
      std::sscanf(line.substr(line.find("size:") + 5).c_str(), "%lf x %lf", &w, &h);
      sizes.push_back({w, h});
    }
  // The statement's sheet, then the form's two pages, the second begun by the print.
  ASSERT_EQ(sizes.size(), 3u) << info;
  EXPECT_LT(sizes[0].first, sizes[0].second);
  for (size_t i = 1; i < sizes.size(); ++i)
    EXPECT_GT(sizes[i].first, sizes[i].second) << "page " << i + 1;
}

// The cells' right edges of both forms are the sums of their widths from 0 while each row
// starts at -28: the person table's columns end at 283 ... 15593, ODV-1's first row at 3402
// and its boxes 284 and 283 wide after it.
TEST_F(SzvsRtfTest, BothFormsCellEdgesRunFromZero) {
  const std::string bytes = FileBytes(Written(Report(2)));
  std::vector<std::vector<int>> rows;
  const std::regex cellx("\\\\cellx(-?[0-9]+)");
  for (size_t at = bytes.find("\\trowd"); at != std::string::npos;) {
    const size_t next = bytes.find("\\trowd", at + 1);
    const std::string row = bytes.substr(at, next == std::string::npos ? next : next - at);
    EXPECT_NE(row.find("\\trleft-56"), std::string::npos);
    std::vector<int> edges;
    for (auto m = std::sregex_iterator(row.begin(), row.end(), cellx); m != std::sregex_iterator();
         ++m)
      edges.push_back(std::stoi((*m)[1]));
    rows.push_back(edges);
    at = next;
  }
  const std::vector<int> table = {283,  1984, 3402,  5103,  6379,  7371,  8363,
                                  9072, 9923, 10773, 12332, 13041, 14600, 15593};
  EXPECT_NE(std::ranges::find(rows, table), rows.end()) << "the column numbers' row";
  ASSERT_FALSE(rows.empty());
  ASSERT_GE(rows[0].size(), 4u);
  EXPECT_EQ(std::vector<int>(rows[0].begin(), rows[0].begin() + 4),
            (std::vector<int>{3402, 3686, 3969, 4253}))
      << "ODV-1's registration number row";
}

// The registration number's 4th and 8th boxes draw only their sides in the statement and the
// form's page head, and are whole boxes in the form's title block.
TEST_F(SzvsRtfTest, TheNumbersDashPlacesOpenOnlyInTheStatementAndThePageHead) {
  const std::string bytes = FileBytes(Written(Report(1)));
  const std::string open = "\\clbrdrt\\brdrnone \\clbrdrl\\brdrs\\brdrw10 "
                           "\\clbrdrb\\brdrnone \\clbrdrr\\brdrs\\brdrw10 ";
  struct TCase {
    const char *Label;
    size_t Open;
  } cases[] = {{"Регистрационный номер в ПФР\\cell", 2},
               {"Регистрационный номер ПФР\\cell", 2},
               {"Регистрационный номер в ПФР\\cell", 0}};
  size_t from = 0;
  for (const TCase &c : cases) {
    const size_t at = bytes.find(c.Label, from);
    ASSERT_NE(at, std::string::npos) << c.Label;
    const std::string row =
        bytes.substr(bytes.rfind("\\trowd", at), at - bytes.rfind("\\trowd", at));
    EXPECT_EQ(TextCount(row, open + "\\cltxlrtb\\clwWidth283\\cellx4536 ") +
                  TextCount(row, open + "\\cltxlrtb\\clwWidth283\\cellx5670 "),
              c.Open)
        << c.Label << " at " << at;
    from = at + 1;
  }
}

// Page breaks of the SZV-STAZH part: one a full page of lines, and one before a section that
// finds two lines or fewer left.
TEST_F(SzvsRtfTest, SevenLinesOnTheFirstPageSixteenOnTheOthers) {
  struct TCase {
    int Persons, PeriodsEach;
    size_t Breaks;
  } cases[] = {{0, 1, 0}, {1, 1, 0}, {2, 1, 1}, {8, 1, 1}, {23, 1, 2}, {3, 3, 1}};
  for (const TCase &c : cases) {
    const std::string file =
        Written(Report(c.Persons, c.PeriodsEach),
                "p" + std::to_string(c.Persons) + "x" + std::to_string(c.PeriodsEach) + ".rtf");
    EXPECT_EQ(TextCount(FileBytes(file), "\\page "), c.Breaks)
        << c.Persons << " x " << c.PeriodsEach;
    // The statement's sheet and a sheet a page of the form: no page runs onto another.
    EXPECT_EQ(TOffice::Sheets(file), int(2 + c.Breaks)) << c.Persons << " x " << c.PeriodsEach;
  }
  // A person with three periods: the number and the names on the first line only.
  const std::string text = TOffice::Text(Written(Report(1, 3), "three.rtf"));
  EXPECT_EQ(TextCount(text, "Фамилия1"), 1u);
  EXPECT_EQ(TextCount(text, "01.01.2017"), 3u);
}

TEST(SzvsManagerTest, SurnameAndInitials) {
  const std::vector<std::array<std::string, 4>> cases = {
      {"Сидоров", "Петр", "Ильич", "Сидоров П. И."},
      {" Сидоров ", "Петр", "", "Сидоров П."},
      {"Ли", "Ю", "Ильич", "Ли Ю И."},
      {"", "", "", ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ManagerSigned(c[0], c[1], c[2]), c[3]) << c[0];
}

} // namespace
