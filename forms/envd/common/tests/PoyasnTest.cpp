// The explanatory note as LibreOffice reads it: the period, the year, the entrepreneur's name
// and INN, four register blocks a page with filler blocks up to the fourth, and the deduction
// used now.
#include "forms/envd/common/Poyasn.h"
#include "forms/common/RtfPage.h"
#include "framework/storage/LxFile.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace envd {
namespace {

std::string Packed(const std::string &Text) {
  std::string packed;
  for (char c : Text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
      packed += c;
  return packed;
}

size_t Count(const std::string &Text, const std::string &What) {
  size_t n = 0;
  for (size_t at = Text.find(What); at != std::string::npos; at = Text.find(What, at + 1))
    ++n;
  return n;
}

std::string Written(const TTempFolder &Tmp, const TDeclValues &V) {
  const std::string rtf = Tmp / "Poyasn.rtf";
  TLxFile file;
  file.FileAssign(rtf);
  file.Rewrite();
  file.Open();
  EXPECT_TRUE(file.Error.Ok());
  TRtfPage page(file);
  page.HeadWrite(PoyasnHead);
  PoyasnBodyWrite(page, V);
  page.EndWrite();
  file.Close();
  EXPECT_TRUE(file.Error.Ok());
  return rtf;
}

TEST(Poyasn, FiveRegistersOnTwoPages) {
  TTempFolder tmp;
  TDeclValues v;
  v.Sender.Type = "2";
  v.Sender.Name0 = " Иванов ";
  v.Sender.Name1 = "Иван";
  v.Sender.Name2 = "Иванович";
  v.Sender.INN = "500100732259";
  v.Period = "22";
  v.NoteYear = "2018";
  v.NoteTotal = "54321";
  for (int n = 1; n <= 5; ++n)
    v.Kkt.push_back({"Модель-" + std::to_string(n), "Москва {зал}", "ZN" + std::to_string(n),
                     "RN" + std::to_string(n), n == 5 ? "" : "20180301",
                     "1800" + std::to_string(n)});
  const std::string rtf = Written(tmp, v);
  const std::string text = Packed(TOffice::Text(rtf));
  EXPECT_NE(text.find("Пояснительнаязаписка"), std::string::npos) << text;
  EXPECT_NE(text.find("Налоговыйпериод(код)22Отчетныйгод2018"), std::string::npos) << text;
  EXPECT_NE(text.find("ИвановИванИванович"), std::string::npos);
  EXPECT_NE(text.find("500100732259ИНН"), std::string::npos);
  for (int n = 1; n <= 5; ++n) {
    EXPECT_NE(text.find("Модель-" + std::to_string(n) + "Москва{зал}"), std::string::npos) << n;
    EXPECT_NE(text.find("ZN" + std::to_string(n)), std::string::npos) << n;
    EXPECT_NE(text.find("1800" + std::to_string(n)), std::string::npos) << n;
  }
  // A register without a date shows none.
  EXPECT_EQ(Count(text, "01.03.2018"), 4u);
  // Five blocks and three fillers.
  EXPECT_EQ(Count(text, "ЗаводскойномермоделиККТ"), 8u);
  EXPECT_NE(text.find("заналоговыйпериод54321"), std::string::npos);
  // One page break: the fifth block opens the second page.
  EXPECT_EQ(Count(TOffice::Flat(rtf), "fo:break-before=\"page\""), 1u);
  EXPECT_EQ(TOffice::Sheets(rtf), 2);
}

TEST(Poyasn, OrganisationWithoutRegisters) {
  TTempFolder tmp;
  TDeclValues v;
  v.Sender.Type = "1";
  v.Sender.Name0 = "Иванов";
  v.Sender.INN = "7701234560";
  const std::string text = Packed(TOffice::Text(Written(tmp, v)));
  EXPECT_EQ(text.find("Иванов"), std::string::npos);
  EXPECT_NE(text.find("ФИОИндивидуальногопредпринимателя7701234560ИНН"), std::string::npos) << text;
  EXPECT_EQ(Count(text, "ЗаводскойномермоделиККТ"), 4u);
}

// A register kept without its model and address still gives its cell the paragraph break
// between the two; only a filler block's cell is empty.
TEST(Poyasn, RegisterWithoutModelOrAddressKeepsItsTwoLines) {
  TTempFolder tmp;
  TDeclValues v;
  v.Sender.Type = "2";
  v.Kkt.push_back({"", "", "ZN1", "RN1", "20180301", "1000"});
  TLxFile file;
  file.FileAssign(Written(tmp, v));
  file.OpenRead();
  const std::string rtf = file.StrRead(int(file.Size()));
  file.Close();
  EXPECT_EQ(Count(rtf, "\\par \\cell }"), 1u);
}

} // namespace
} // namespace envd
