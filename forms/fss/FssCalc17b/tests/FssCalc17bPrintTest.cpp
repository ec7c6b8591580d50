// FSS4.RTF of the 2017.07 edition as LibreOffice reads it: the page heads with the
// registration number and the page number in boxes, the name, table 2's values, and table 1.1
// spread over landscape pages of 15 rows.
#include "forms/fss/FssCalc17b/Print.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxStr.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace fsscalc17b {
namespace {

// The text without blanks and line breaks, as the boxes' characters read one after another.
std::string Packed(const std::string &Text) {
  std::string packed;
  for (char c : Text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
      packed += c;
  return packed;
}

TEST(FssCalc17bPrint, PagesHeadedAndTablesFilled) {
  TTempFolder tmp;
  const std::string rtf = tmp / "FSS4.RTF";
  const std::map<std::string, std::string> values = {{"StrNum", "01012345"},
                                                     {"Kod_Podch", "011"},
                                                     {"NAME", "ООО \"Ромашка\" {и} \\Сын"},
                                                     {"DocDate", "20171015"},
                                                     {"T7s2c3", "1234.56"},
                                                     {"T7s19c3", "777.01"},
                                                     {"T6s1k3", "1234.5"},
                                                     {"R2T61ok", "1"},
                                                     {"R2T8ok", "1"},
                                                     {"R2T10ok", "1"},
                                                     {"T7s16c1pd1", "05.10.2017"},
                                                     {"INN", "7701234567"},
                                                     {"НКР", "000"},
                                                     {"ПЕР", "09"},
                                                     {"Year", "2017"},
                                                     {"Upoln", "1"},
                                                     {"УЛЧ", "Доверенность"}};
  std::vector<std::vector<std::string>> rows;
  for (int n = 1; n <= 16; ++n)
    rows.push_back(
        {"02000000" + StrPadLeft(StrOfInt(n), '0', 2), "7701234567", "01.11", "3", "100.00"});
  {
    TLxFile file;
    file.FileAssign(rtf);
    file.Rewrite();
    file.Open();
    ASSERT_TRUE(file.Error.Ok());
    TRtfPage page(file);
    Fss4Write(page, values, rows);
    file.Close();
  }
  const std::string text = Packed(TOffice::Text(rtf));
  // Short numbers are filled with "0" boxes.
  EXPECT_NE(text.find("Регистрационныйномерстрахователя0101234500"), std::string::npos) << text;
  EXPECT_NE(text.find("Кодподчиненности01100"), std::string::npos);
  EXPECT_NE(text.find("ООО\"Ромашка\"{и}\\Сын"), std::string::npos);
  // The title page: correction, period with an empty request number, year; a 10-digit INN
  // with two leading "0" boxes; the authority document only for a representative.
  EXPECT_NE(text.find("Номеркорректировки000Отчетныйпериод(код)09/Календарныйгод2017"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("ИНН007701234567"), std::string::npos);
  EXPECT_EQ(text.find("Доверенность"), std::string::npos);
  EXPECT_NE(text.find("1234.56"), std::string::npos);
  EXPECT_NE(text.find("777.01"), std::string::npos);
  EXPECT_NE(text.find("1234.5"), std::string::npos);
  EXPECT_NE(text.find("15.10.2017"), std::string::npos);
  EXPECT_NE(text.find("05.10.2017"), std::string::npos);
  // Seven pages: title, table 1, two of table 1.1, table 2, tables 3 and 4, table 5.
  for (int p = 1; p <= 7; ++p)
    EXPECT_NE(text.find("Стр." + StrPadLeft(StrOfInt(p), '0', 3)), std::string::npos) << p;
  EXPECT_EQ(text.find("Стр.008"), std::string::npos);
  // Rows 1 to 15 stand on page 3, row 16 on page 4.
  const size_t page4 = text.find("Стр.004"), row15 = text.find("0200000015"),
               row16 = text.find("0200000016");
  ASSERT_NE(row16, std::string::npos);
  EXPECT_LT(row15, page4);
  EXPECT_GT(row16, page4);
  EXPECT_LT(row16, text.find("Стр.005"));
}

} // namespace
} // namespace fsscalc17b
