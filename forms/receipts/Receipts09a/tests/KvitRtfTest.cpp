// The receipt's print read back by LibreOffice: both blocks with the same values, the amount
// in the form's way, braces and backslashes printed literally.
#include "forms/receipts/Receipts09a/KvitRtf.h"
#include "forms/common/RtfPage.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>
#include <map>

namespace receipts09a {
namespace {

size_t Count(const std::string &Text, const std::string &Part) {
  size_t n = 0;
  for (size_t at = Text.find(Part); at != std::string::npos; at = Text.find(Part, at + 1))
    ++n;
  return n;
}

std::string Printed(const std::string &File, const std::map<std::string, std::string> &Values) {
  TLxFile file;
  file.FileNameSet(File);
  file.Rewrite();
  file.Open();
  TRtfPage page(file);
  KvitRtf(page, [&Values](const std::string &Name) {
    const auto v = Values.find(Name);
    return v == Values.end() ? std::string() : v->second;
  });
  file.Close();
  EXPECT_TRUE(file.Error.Ok());
  return TOffice::Text(File);
}

TEST(Receipts09aKvit, BothBlocksHoldTheSameValues) {
  TTempFolder tmp;
  const std::string text = Printed(tmp / "Kvit.rtf", {{"EditName0", "Иванов Иван Иванович"},
                                                      {"EditAdress", "г. Н {корп. 2} \\ кв. 5"},
                                                      {"EditINN0", "770123456789"},
                                                      {"EditSum", "1500.00"},
                                                      {"EditKBK", "18210202030061000160"},
                                                      {"EditOKTMO", "45382000"},
                                                      {"Edit107", "КВ.04.2014"},
                                                      {"EditDate", "20.01.2015"},
                                                      {"EditForm", "ПД (налог)"}});
  EXPECT_EQ(Count(text, "Извещение"), 1u) << text;
  EXPECT_EQ(Count(text, "Квитанция"), 1u);
  EXPECT_EQ(Count(text, "Отметки банка"), 2u);
  for (const char *value :
       {"Иванов Иван Иванович", "г. Н {корп. 2} \\ кв. 5", "770123456789",
        "1500=", "18210202030061000160", "45382000", "КВ.04.2014", "20.01.2015", "ПД (налог)"})
    EXPECT_EQ(Count(text, value), 2u) << value << "\n" << text;
  EXPECT_EQ(Count(text, "1500.00"), 0u);
  EXPECT_LT(text.find("Извещение"), text.find("Квитанция"));
  // Both blocks on one sheet.
  EXPECT_EQ(TOffice::Sheets(tmp / "Kvit.rtf"), 1);
}

TEST(Receipts09aKvit, KeptAmountAndEmptyFields) {
  TTempFolder tmp;
  const std::string text = Printed(tmp / "Kvit.rtf", {{"EditSum", "606.20"}});
  EXPECT_EQ(Count(text, "606.20"), 2u) << text;
  EXPECT_EQ(Count(text, "Сумма"), 2u);
  EXPECT_EQ(Count(text, "Получатель"), 2u);
  EXPECT_EQ(TOffice::Sheets(tmp / "Kvit.rtf"), 1);
}

// The left column as the bank's form has it: the block's title merged down to the row of
// "Отметки банка" (row 11 of the notice, row 6 of the receipt), which starts a cell of its own
// merged down to the block's last row; the text stands in LibreOffice's cell, not under a merge.
TEST(Receipts09aKvit, TableFromItsLeftEdgeWithTitleAndBankMarksInTwoMergedCells) {
  TTempFolder tmp;
  Printed(tmp / "Kvit.rtf", {});
  // The merge flags of each row's left cell as written: F first of a merge, M merged.
  const std::string rtf = FileBytes(tmp / "Kvit.rtf");
  std::string flags;
  for (size_t at = rtf.find("\\trowd"); at != std::string::npos; at = rtf.find("\\trowd", at + 1)) {
    const std::string left = rtf.substr(at, rtf.find("\\cellx", at) - at);
    flags += left.find("\\clvmgf") != std::string::npos   ? 'F'
             : left.find("\\clvmrg") != std::string::npos ? 'M'
                                                          : '-';
  }
  EXPECT_EQ(flags, "FMMMMMMMMMFM"
                   "FMMMMFMMMMMM");
  // One table from -28: the left column 2835 wide, then the right part's cells of each row,
  // the last edge at 7627.
  const std::vector<std::string> rows = RtfRowPlaces(rtf);
  ASSERT_EQ(rows.size(), 24u);
  const std::string two = "2807 5217 7627";
  const std::vector<std::string> right = {
      "2807 5642 6946 7627", two, two, two, two, two, two, two, two, "2807 6211 7627",
      "2807 6211 6919 7627", two};
  for (size_t r = 0; r < rows.size(); ++r)
    EXPECT_EQ(rows[r], "-28 28: " + right[r % 12]) << r;
  // The rows LibreOffice's cell of a text spans.
  const std::string flat = TOffice::Flat(tmp / "Kvit.rtf");
  auto spans = [&flat](const char *Text, int Nth) { return OfficeCellSpan(flat, Text, true, Nth); };
  EXPECT_EQ(spans("Извещение", 1), "10");
  EXPECT_EQ(spans("Отметки банка", 1), "2");
  EXPECT_EQ(spans("Квитанция", 1), "5");
  EXPECT_EQ(spans("Отметки банка", 2), "7");
  EXPECT_TRUE(OfficeRunBold(flat, "Отметки банка"));
  EXPECT_TRUE(OfficeRunStyled(flat, "Отметки банка", "fo:text-align=\"center\""));
}

} // namespace
} // namespace receipts09a
