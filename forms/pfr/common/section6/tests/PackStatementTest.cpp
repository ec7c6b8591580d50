// The pack statement read back through LibreOffice and, where a piece is fixed, as RTF: the
// person rows with their periods, the totals and the category sums of the cards that could be
// read, the title by the pack's type, the progress label, and the 2014 edition's differences.
#include "forms/pfr/common/section6/PackStatement.h"
#include "forms/pfr/common/legacy/tests/PrintListFixture.h"
#include "forms/pfr/common/section6/tests/Section6Fixture.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxStr.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace pfr::test {
namespace {

// A line of the card list: its cells by column and its card (none: cannot be read).
using TLine = pfrlegacy::test::TPrintRow;

// A category group of a card: КАТ, then В Б Д Х of the earlier months and months 1 to 3.
TCardItems Category(const std::string &Code, const std::vector<std::string> &Sums) {
  TCardItems items = {{"КАТ", Code}};
  for (size_t i = 0; i < CategoryKeys.size() - 1; ++i)
    items.push_back({CategoryKeys[i + 1], i < Sums.size() ? Sums[i] : ""});
  return items;
}
TCardItems Joined(std::vector<TCardItems> Parts) {
  TCardItems all;
  for (const TCardItems &p : Parts)
    all.insert(all.end(), p.begin(), p.end());
  return all;
}
TCardItems Period(const std::string &Start, const std::string &End, const std::string &Codes) {
  // Codes: СТ, СО, СС, СС1, СС2, ССп, СД, СД1, СД2, СДс, СДк separated by "|".
  TCardItems items = {{"С1", Start}, {"С2", End}};
  std::string rest = Codes;
  for (size_t k = 2; k < StagKeys.size(); ++k) {
    const size_t bar = rest.find('|');
    items.push_back({StagKeys[k], rest.substr(0, bar)});
    rest = bar == std::string::npos ? "" : rest.substr(bar + 1);
  }
  return items;
}

class PackStatementTest : public TSection6Test {
protected:
  std::vector<TLine> Lines;
  TPackStatementData Data;
  std::vector<int> Unread;
  PackStatementTest() {
    Data.Pack.InfoType = 0;
    Data.Pack.PackNumber = "17";
    Data.Year = "2015";
    Data.Period = "06";
    Data.FirmName = "ООО {Ромашка}";
  }
  std::string File() const { return Edition.PathJob() + "00017Ved.rtf"; }
  // The RTF as written.
  std::string Rtf(const TPackStatementEdition &E = PackStatement2015) {
    Data.List = pfrlegacy::test::PrintListOfRows(Lines);
    TLxFile f;
    f.FileNameSet(File());
    f.Rewrite();
    f.Open();
    TRtfPage page(f);
    Unread = PackStatementRtfWrite(page, Data, E);
    f.Close();
    EXPECT_TRUE(f.Error.Ok());
    return FileBytes(File());
  }
  std::vector<std::string> Text(const TPackStatementEdition &E = PackStatement2015) {
    Rtf(E);
    return OfficeLines(TOffice::Text(File()));
  }
  static std::string Between(const std::string &Text, const std::string &From,
                             const std::string &To) {
    const size_t a = Text.find(From);
    const size_t b = a == std::string::npos ? a : Text.find(To, a + From.size());
    return b == std::string::npos ? "<missing>" : Text.substr(a, b + To.size() - a);
  }

  void ThreeLines() {
    Lines = {
        {{{2, "Иванов"},
          {3, "Иван"},
          {4, "Иванович"},
          {5, "112-233-445 95"},
          {6, "300.00"},
          {7, "250.00"},
          {8, "50.00"},
          {9, "50.00"},
          {10, "55.00"}},
         Joined({Category("НР", {"10", "10", "0", "0", "100", "100", "", "", "", "", "", "", "0",
                                 "0", "0", "0"}),
                 Category("НР", {"", "", "", "", "200", "150", "50", "50"}),
                 Period("20150401", "", "РКС|||||||||1.5|"),
                 Period("2015041", "20150630", "|ЗП12А|||||||||23200000-1754б")})},
        {{{2, "Петров"},
          {3, "Пётр"},
          {5, "222-333-444 55"},
          {6, "1000.00"},
          {7, "1000.00"},
          {10, "220.00"}},
         {}},
        {{{2, "Сидорова"}, {3, "Анна"}, {4, "Петровна"}, {6, "40.00"}, {7, "40.00"}, {10, "8.80"}},
         Joined(
             {Category("ВЖНР", {"5", "", "", "", "0", "", "", "", "", "", "", "", "40", "40"})})},
    };
  }
};

TEST_F(PackStatementTest, PersonRowsTotalsAndCategoriesCoverTheReadCardsOnly) {
  ThreeLines();
  const std::vector<std::string> lines = Text();
  // The card of line 2 cannot be read: it is named for the notice.
  EXPECT_EQ(Unread, std::vector<int>{2});
  EXPECT_EQ(
      OfficeRunsMissing(
          lines, {{"Ведомость отчетного периода: 2015.06 по пачке: 00017"},
                  {"ООО {Ромашка}"},
                  {"N п/п", "Ф.И.О.", "СНИЛС", "Сумма всего", "База (до предела)",
                   "в т.ч. по договорам", "База (сверх предела)", "Начислено (до предела)", "Стаж"},
                  {"1", "Иванов Иван Иванович", "112-233-445 95", "300.00", "250.00", "50.00",
                   "50.00", "55.00", "(01.04.2015-  .  .    )\tРКС         1.5",
                   "(  .  .    -30.06.2015)\t ЗП12А         23200000-1754б"},
                  {"2", "Петров Пётр", "222-333-444 55", "1000.00", "1000.00", "220.00"},
                  {"3", "Сидорова Анна Петровна", "40.00", "40.00", "8.80"},
                  {"ИТОГО", "340.00", "290.00", "50.00", "50.00", "63.80"},
                  {"Сумма всего", "База (до предела)", "в т.ч. по договорам",
                   "База (сверх предела)", "Количество"},
                  {"НР", "Пред.", "10.00", "10.00", "0.00", "0.00", "1"},
                  {"1 месяц", "300.00", "250.00", "50.00", "50.00", "2"},
                  {"2 месяц", "0.00", "0.00", "0.00", "0.00", "0"},
                  {"3 месяц", "0.00", "0.00", "0.00", "0.00", "0"},
                  {"Всего", "310.00", "260.00", "50.00", "50.00"},
                  {"ВЖНР", "Пред.", "5.00", "0.00", "0.00", "0.00", "1"},
                  {"1 месяц", "0.00", "0.00", "0.00", "0.00", "0"},
                  {"2 месяц", "0.00", "0.00", "0.00", "0.00", "0"},
                  {"3 месяц", "40.00", "40.00", "0.00", "0.00", "1"},
                  {"Всего", "45.00", "40.00", "0.00", "0.00"}}),
      "");
  EXPECT_EQ(TOffice::Sheets(File()), 1);
}

TEST_F(PackStatementTest, AnEmptyListGivesTheHeadsAndAZeroTotalRow) {
  const std::vector<std::string> lines = Text();
  EXPECT_EQ(OfficeRunsMissing(lines, {{"Стаж", "ИТОГО", "0.00", "0.00", "0.00", "0.00", "0.00",
                                       "Сумма всего", "База (до предела)", "в т.ч. по договорам",
                                       "База (сверх предела)", "Количество"}}),
            "");
  EXPECT_EQ(lines.back(), "Количество");
}

TEST_F(PackStatementTest, TheTitleNamesTheCorrectedPeriodOfACorrectiveOrCancellingPack) {
  const std::string head = "\\f1\\fs20 Ведомость отчетного периода: {\\b 2015.06} по пачке: {\\b "
                           "00017}";
  const std::string tail = "\\par {\\b\\ul ООО \\{Ромашка\\}}\\par \\par }";
  const struct {
    int32_t Type;
    std::string Year, Period, Part;
  } cases[] = {{0, "2015", "06", ""},
               {-1, "", "", ""},
               {1, "2014", "3", " (Корректирующие за период: {\\b 2014.03})"},
               {2, "2013", "06", " (Отменяющие за период: {\\b 2013.06})"}};
  for (const auto &c : cases) {
    Data.Pack.InfoType = c.Type;
    Data.Pack.PackYear = c.Year;
    Data.Pack.PackPeriod = c.Period;
    EXPECT_EQ(Between(Rtf(), "\\f1\\fs20 ", "\\par }"), head + c.Part + tail) << c.Type;
  }
}

TEST_F(PackStatementTest, TheProgressCountsTheLinesAndClearsAtTheEnd) {
  ThreeLines();
  std::vector<std::pair<int, int>> seen;
  Data.Progress = [&seen](int Line, int Count) { seen.push_back({Line, Count}); };
  Rtf();
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}, {0, 0}}));
}

TEST_F(PackStatementTest, The2014StatementDiffersInHeadTitleTotalAndCategorySums) {
  ThreeLines();
  const std::string rtf2015 = Rtf(), rtf2014 = Rtf(PackStatement2014);
  // Its head: the Japanese faces beside the three, a second white, its two styles.
  for (const char *piece :
       {"{\\f11\\froman\\fcharset128\\fprq1{\\*\\panose 02020609040205080304}MS Mincho{\\*\\falt ",
        "{\\f36\\fmodern\\fcharset128\\fprq1{\\*\\panose 02020609040205080304}@MS Mincho;}",
        "{\\f49\\froman\\fcharset238\\fprq2 Times New Roman CE;}",
        "{\\f77\\fmodern\\fcharset163\\fprq1 Courier New (Vietnamese);}",
        "\\red192\\green192\\blue192;\\red255\\green255\\blue255;}", "heading 3;}"}) {
    EXPECT_NE(rtf2014.find(piece), std::string::npos) << piece;
    EXPECT_EQ(rtf2015.find(piece), std::string::npos) << piece;
  }
  // The organisation's name ends the title; no paragraph after the total row.
  EXPECT_NE(rtf2014.find("{\\b\\ul ООО \\{Ромашка\\}}\\par }"), std::string::npos);
  EXPECT_NE(Between(rtf2015, "63.80", "\\par }").find("\\qr"), std::string::npos);
  EXPECT_EQ(Between(rtf2014, "63.80", "\\par }").find("\\qr"), std::string::npos);
  // The category sums as lines of values two tabs apart, not as a table; each category's from
  // its first group's texts as stored, an empty one staying empty until a second group adds.
  const std::vector<std::string> lines = OfficeLines(TOffice::Text(File()));
  EXPECT_EQ(OfficeRunsMissing(lines, {{"НР", "Пред.\t\t10\t\t10\t\t0\t\t0\t\t1",
                                       "1 месяц\t\t300\t\t250\t\t50\t\t50\t\t2",
                                       "2 месяц\t\t0\t\t0\t\t0\t\t0\t\t0",
                                       "3 месяц\t\t0\t\t0\t\t0\t\t0\t\t0",
                                       "Всего\t\t310\t\t260\t\t50\t\t50", "ВЖНР",
                                       "Пред.\t\t5\t\t\t\t\t\t\t\t1",
                                       "1 месяц\t\t0\t\t\t\t\t\t\t\t0",
                                       "2 месяц\t\t\t\t\t\t\t\t\t\t0",
                                       "3 месяц\t\t40\t\t40\t\t\t\t\t\t1",
                                       "Всего\t\t45\t\t40\t\t0\t\t0"}}),
            "");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Количество"), 0);
}

// A pack of 100 persons, two periods of service each, runs over its landscape sheets in both
// editions: the head row once, on the first sheet; each person's row whole on one sheet in the
// order shown; every sheet but the last filled; the total row and the category sums after the
// last person.
TEST_F(PackStatementTest, AHundredPersonsFillTheirSheetsWithEachRowWhole) {
  std::vector<std::vector<std::string>> rows;
  for (int n = 1; n <= 100; ++n) {
    const std::string three = StrPadLeft(StrOfInt(n), '0', 3);
    const std::string day = YMDPlusDays("20150101", n - 1, "");
    const std::string shown = YMDToDateText(day, "");
    Lines.push_back({{{2, "Фамилия" + three},
                      {3, "Имя"},
                      {4, "Отчество"},
                      {5, "100-200-" + three + " 00"},
                      {6, "300.00"},
                      {7, "250.00"},
                      {8, "0.00"},
                      {9, "50.00"},
                      {10, "55.00"}},
                     Joined({Category("НР", {"", "", "", "", "300", "250", "", "50"}),
                             Period("20150101", day, "РКС|||||||||1.5|"),
                             Period(day, "20150630", "|ЗП12А|||||||||")})});
    rows.push_back({"Фамилия" + three + " Имя Отчество", "100-200-" + three + " 00",
                    "(01.01.2015-" + shown + ")", "(" + shown + "-30.06.2015)"});
  }
  for (const TPackStatementEdition *edition : {&PackStatement2015, &PackStatement2014}) {
    SCOPED_TRACE(edition == &PackStatement2015 ? "2015" : "2014");
    Rtf(*edition);
    const std::vector<TOfficeSheet> sheets = TOffice::SheetsRead(File());
    ASSERT_GE(sheets.size(), 3u);
    EXPECT_EQ(TextsMissingInOrder(sheets[0].Text, {"Ведомость отчетного периода", "ООО {Ромашка}",
                                                   "Начислено", "Фамилия001"}),
              "");
    for (size_t s = 1; s < sheets.size(); ++s)
      EXPECT_EQ(TextCount(sheets[s].Text, "Начислено"), 0u) << s;
    EXPECT_EQ(OfficeFlowFault(sheets, OfficeRowsPerSheet(sheets, rows), 567, 500), "");
    EXPECT_EQ(TextsMissingInOrder(sheets.back().Text, {"Фамилия100", "ИТОГО", "30000.00",
                                                       "25000.00", "5500.00", "НР", "Всего"}),
              "");
  }
}

} // namespace
} // namespace pfr::test
