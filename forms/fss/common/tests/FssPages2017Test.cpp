// The 2017 pages of FSS4.RTF as an edition without the budget box and without rows 1.1 and
// 14.1 of table 2 has them, read back by LibreOffice.
#include "forms/fss/common/FssPages2017.h"
#include "forms/fss/common/Fss2017.h"
#include "forms/fss/common/FssPages2016.h"
#include "framework/storage/LxFile.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <functional>
#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace fss {
namespace {

// The 2017 pages of a test: with or without the budget box and rows 1.1 and 14.1, under
// Headings; the 2017 form's tables, no spacer after the title, the address lines as their parts
// join.
TFss2017Pages PagesOf(bool Budget, bool Rows11, std::vector<THeading> Headings) {
  // Designated initializers must keep the order in which TFss2017Pages declares its members, so a
  // new field goes in at its declared place. Only the three parameters vary between tests.
  // Headings is taken by value and moved in.
  return {.Budget = Budget,
          .Rows11 = Rows11,
          .Headings = std::move(Headings),
          .Table1Bands = {},
          .Table1Names = {},
          .Table1Months = "в том числе за последние три месяца отчетного периода",
          .Table2Names = {},
          .Table2OrderHeadAlign = RtfAlignCentre,
          .Table2HeadCodeVAlign = 2,
          .Table2Among10Declared = 0,
          .Table3Names = {},
          .Table4Names = {},
          .ClosePars = 4,
          .Table5Head = {},
          .Table5Names = {},
          .Table5LineReused = false,
          .Table11RowsReused = false,
          .Table3RowsReused = false,
          .Table1RowsReused = false,
          .Table2RowsReused = false,
          .Order = {"Приложение 1"},
          .TopGap = false,
          .AddressWhole = false,
          .DisabledCaption = "Численность работающих инвалидов",
          .Address = {.LineHeight = 0, .HouseLed = false},
          .SignSheetsAlign = RtfAlignLeft,
          .HeadcountGaps = true,
          .PostcodeRowEnd = 7086,
          .LandscapeBreakJoined = false,
          .LandscapeEndSplit = false,
          .ParAfterBreak = true};
}

// Built once on the first call and shared by the layout tests below, so the returned reference
// stays valid for the whole run.
const TFss2017Pages &Family2017() {
  static const TFss2017Pages p = PagesOf(true, true, f2017::Headings());
  return p;
}

// Each call rewrites FSS4.RTF in Folder, so one folder serves several prints in turn; the returned
// text is a copy that a later print leaves alone.
std::string Printed(const TTempFolder &Folder, const TFss2017Pages &Pages) {
  const std::string rtf = Folder / "FSS4.RTF";
  TLxFile file;
  file.FileAssign(rtf);
  file.Rewrite();
  file.Open();
  EXPECT_TRUE(file.Error.Ok());
  TRtfPage page(file);
  // The sums of rows 1.1 and 14.1 are passed even when Pages leaves those rows out, so their
  // absence from the text shows that the rows themselves are gone and not just their values. Each
  // sum differs, which ties it to its row.
  Fss2017Write(page, Pages,
               {{"Budv", "2"},
                {"OGRN", "1027700000000"},
                {"T7s1_1c3", "11.11"},
                {"T7s14_1c3", "14.14"},
                {"T7s2c3", "22.22"}},
               {});
  // The file is closed before LibreOffice opens the same path.
  file.Close();
  std::string text;
  // Without carriage returns the tests can match a whole cell as "\n1.1\n".
  for (char c : TOffice::Text(rtf))
    if (c != '\r')
      text += c;
  return text;
}

TEST(FssPages2017, BudgetBoxAndRowsOneOneOnlyWhereTheEditionHasThem) {
  TTempFolder folder;
  const std::string full =
      Printed(folder, PagesOf(true, true, {{"", "LabelR2T7_Top1", "Таблица 2"}}));
  EXPECT_EQ(TextsMissingInOrder(full, {"Бюджетная организация\n2\n", "\n1 - Федеральный бюджет;\n",
                                       "\n2 - Бюджет субъекта Российской Федерации;\n3 - Бюджет "
                                       "муниципального образования;\n",
                                       "\nТаблица 2\n", "\n1.1\n11.11\n", "\n14.1\n14.14\n",
                                       "\n2\n22.22\n"}),
            "");
  // The same values as in the first print, OGRN included: its 13 digits 1027700000000 come out
  // behind two zeros, hence the boxes 0, 0, 1, 0, 2, 7 expected below.
  const std::string without =
      Printed(folder, PagesOf(false, false, {{"", "LabelR2T7_Top1", "Таблица 2"}}));
  // The line breaks around 1.1 and 14.1 limit the match to a cell of its own; a bare "1.1" would
  // also be found inside "11.11".
  for (const char *gone :
       {"Бюджетная организация", "Федеральный бюджет", "\n1.1\n", "11.11", "\n14.1\n", "14.14"})
    EXPECT_EQ(without.find(gone), std::string::npos) << gone;
  // The OGRN's boxes stand on, and so does the rest of table 2.
  EXPECT_EQ(TextsMissingInOrder(
                without, {"ОГРН (ОГРНИП)\n0\n0\n1\n0\n2\n7", "\nТаблица 2\n", "\n2\n22.22\n"}),
            "");
}

// The empty paragraphs between the blocks of the 2015 to 2017 forms' pages, the page heads' own
// included, are of 5 points.
TEST(FssPages2017, EmptyParagraphsOfFivePoints) {
  TTempFolder folder;
  // Gives the distinct sizes of the empty paragraphs in half-points, so 5 points read as "10".
  // Comparing with a set of one fails on a second size and also when no empty paragraph is found.
  const auto sizes = [&folder](const std::function<void(TRtfPage &)> &Write) {
    const std::string rtf = folder / "FSS4.RTF";
    {
      TLxFile file;
      file.FileAssign(rtf);
      file.Rewrite();
      file.Open();
      TRtfPage page(file);
      Write(page);
      file.Close();
    }
    const std::string bytes = FileBytes(rtf);
    std::set<std::string> found;
    // Matches a line such as "\fs10 \par }" with no text between size and paragraph mark, and
    // captures "10".
    const std::regex empty("\n\\\\fs([0-9]+) \\\\par \\}");
    // The iterator refers to both bytes and empty, so both must be named objects that outlive the
    // loop.
    for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), empty);
         it != std::sregex_iterator(); ++it)
      found.insert((*it)[1]);
    return found;
  };
  const std::map<std::string, std::string> values = {{"StrNum", "0101234567"}, {"R2T10ok", "1"}};
  EXPECT_EQ(sizes([&](TRtfPage &Page) { Fss2017Write(Page, Family2017(), values, {}); }),
            std::set<std::string>{"10"});
  EXPECT_EQ(sizes([&](TRtfPage &Page) { f2016::DocumentWrite(Page, {}, values, {}); }),
            std::set<std::string>{"10"});
}

// The date boxes of the title page are 284 and 283 wide by turns, the tenth ending at 4962.
TEST(FssPages2017, TitleDateBoxesByTurns) {
  TTempFolder folder;
  const std::map<std::string, std::string> values = {{"DocDate", "20171015"}};
  // The lambdas hold values by reference, so it must outlive this list.
  const std::vector<std::function<void(TRtfPage &)>> prints = {
      [&](TRtfPage &Page) { Fss2017Write(Page, Family2017(), values, {}); },
      [&](TRtfPage &Page) { f2016::DocumentWrite(Page, {}, values, {}); }};
  for (const auto &print : prints) {
    const std::string rtf = folder / "FSS4.RTF";
    {
      TLxFile file;
      file.FileAssign(rtf);
      file.Rewrite();
      file.Open();
      TRtfPage page(file);
      print(page);
      file.Close();
    }
    const std::string bytes = FileBytes(rtf);
    // A pair of boxes takes 284 + 283 = 567. From the second box's edge 2694, one pair more gives
    // 3261 and four pairs give 4962, the tenth's edge. The closing blank keeps a longer number
    // from matching.
    for (const char *edge : {"\\cellx2694 ", "\\cellx3261 ", "\\cellx4962 ", "\\cellx9639 "})
      EXPECT_NE(bytes.find(edge), std::string::npos) << edge;
    // Ten boxes of an even 284 would start at 4962 - 5 * 567 = 2127 and end at 2127 + 2840 = 4967.
    // The search covers the whole print, so no other table may have a cell edge there.
    EXPECT_EQ(bytes.find("\\cellx4967 "), std::string::npos);
  }
}

} // namespace
} // namespace fss
