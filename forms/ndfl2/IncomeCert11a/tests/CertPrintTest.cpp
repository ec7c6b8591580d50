// The printed certificates and registers of the 2011 form read back sheet by sheet through
// LibreOffice: a full year of three rates a sheet a page, and registers of many certificates
// running over their sheets with each row whole.
#include "forms/ndfl2/IncomeCert11a/Tables.h"
#include "forms/ndfl2/common/tests/LongPrints.h"
#include "framework/storage/LxStr.h"
#include "framework/storage/tests/StoreFiles.h"

#include <algorithm>
#include <sstream>

namespace incomecert11a {
namespace {

// One person and a list of four, each of a year of three rates.
TEST(CertPrint2011, AYearOfThreeRatesASheetAPage) {
  ndfl2::YearSheetsCheck(PrintWriter(), {1, 1, 1}, "М.П.");
  // The 2011 appendix line above the title.
  TTempFolder tmp;
  ndfl2::CertificatesPrint(PrintWriter(), tmp / "NDFL2.rtf", 1, ndfl2::YearOfThreeRates());
  EXPECT_NE(TOffice::Text(tmp / "NDFL2.rtf").find("06.12.2011"), std::string::npos);
}

// Each rate's totals are followed by one empty line, then the two lines of the signature (the
// first of underlines only) and the seal.
TEST(CertPrint2011, OneEmptyLineAfterTheTotals) {
  TTempFolder tmp;
  ndfl2::CertificatesPrint(PrintWriter(), tmp / "NDFL2.rtf", 1, ndfl2::YearOfThreeRates());
  std::vector<std::string> lines;
  std::istringstream in(TOffice::Text(tmp / "NDFL2.rtf"));
  for (std::string line; std::getline(in, line);)
    lines.push_back(StrTrim(line.substr(0, line.find('\t'))));
  const auto last = std::find(lines.rbegin(), lines.rend(), "5.7.");
  ASSERT_NE(last, lines.rend()) << ::testing::PrintToString(lines);
  EXPECT_EQ(std::vector<std::string>(last.base() - 1, lines.end()),
            (std::vector<std::string>{"5.7.", "", "", "Налоговый агент", "М.П."}));
}

TEST(CertPrint2011, LongRegistersFillTheirSheets) {
  TTempFolder tmp;
  ndfl2::RegistersFlowCheck(tmp.Path(), Reestr, "2011");
}

} // namespace
} // namespace incomecert11a
