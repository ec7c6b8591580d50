// The print of an entrepreneur with edge values, written straight from the lists' values.
#include "forms/headcount/Headcount07a/SredRtf.h"
#include "forms/common/RtfPage.h"
#include "forms/headcount/Headcount07a/tests/PrintCells.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace headcount07a {
namespace {

TEST(SredRtf, EntrepreneurWithEdgeValues) {
  TReportValues v{std::vector<std::string>(ServiceRows.size()),
                  std::vector<std::string>(SenderRows.size()),
                  std::vector<std::string>(IndicatorRows.size())};
  v.F[fType] = "2";
  v.F[fOfficeCode] = "51";
  v.F[fSurname] = "Иванов";
  v.F[fName] = "Иван";
  v.F[fPatronymic] = "Иванович";
  v.F[fINN] = "500100732259";
  v.F[fHeadSurname] = "Петров"; // an entrepreneur has no head
  v.F[fAgentDoc] = "Доверенность {1}";
  v.S[sDate] = "20.01.2016";
  v.I[iDate] = "31.02.2016";
  v.I[iHeadcount] = "1234567";
  TTempFolder tmp;
  TLxFile file;
  file.FileNameSet(tmp / "Sred.rtf");
  file.Rewrite();
  file.Open();
  TRtfPage page(file);
  SredRtf(page, v);
  file.Close();
  ASSERT_TRUE(file.Error.Ok());
  const TPrintCells print(TOffice::Text(tmp / "Sred.rtf"));
  EXPECT_EQ(print.After("ИНН", 12), "500100732259") << print.Text;
  EXPECT_EQ(print.After("КПП", 9), std::string(9, ' '));
  EXPECT_EQ(print.After("Код", 4), "  51");
  EXPECT_TRUE(print.Has("Иванов Иван Иванович"));
  EXPECT_EQ(print.After("Среднесписочная численность по состоянию на", 10), "  .  .    ");
  EXPECT_EQ(print.After("составляет", 6), "234567");
  EXPECT_EQ(print.After("Руководитель", 1), "");
  EXPECT_EQ(print.After("Дата", 10), std::string(10, ' '));
  EXPECT_EQ(print.After("Дата", 10, 2), "20.01.2016");
  // The representative's document dates his block; braces print as typed.
  EXPECT_EQ(print.After("Дата", 10, 3), "20.01.2016");
  EXPECT_TRUE(print.Has("Доверенность {1}"));
  // The return is one page: the signature rows' cells stand where their rows begin, so
  // "Подпись" is not squeezed into a column of letters that pushes the foot onto a second sheet.
  EXPECT_EQ(TOffice::Sheets(tmp / "Sred.rtf"), 1);
  // The tables start where the form places them: the page head at -28 (10803 wide), the
  // recipient and taxpayer rows at 539, the date and headcount rows at 1106.
  const std::vector<std::string> rows = RtfRowPlaces(FileBytes(tmp / "Sred.rtf"));
  ASSERT_GT(rows.size(), 12u);
  EXPECT_EQ(rows[0], "-28 28: 284 2269 2553 7940 10775");
  EXPECT_EQ(rows[4], "-28 28: 6804 10773");
  EXPECT_EQ(rows[6], "539 28: 1984 8504 9071 9354 9638 9921 10205");
  EXPECT_EQ(rows[7], "539 28: 10206");
  EXPECT_EQ(rows[9], "1106 28: 6237 6520 6804 6917 7200 7484 7597 7880 8164 8447 8731");
  EXPECT_EQ(rows[11], "1106 28: 2552 2835 3119 3402 3686 3969 4253 5671");
}

TEST(SredRtf, DateBoxes) {
  const std::pair<const char *, const char *> cases[] = {
      {"01.01.2016", "01.01.2016"}, {"01/01/2016", "01.01.2016"}, {"01.01/2016", "  .  .    "},
      {"31.02.2016", "  .  .    "}, {"", "  .  .    "},           {"1.1.2016", "  .  .    "}};
  for (const auto &[date, boxes] : cases)
    EXPECT_EQ(SredDateBoxes(date), boxes) << date;
}

} // namespace
} // namespace headcount07a
