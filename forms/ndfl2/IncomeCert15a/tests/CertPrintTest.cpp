// The printed certificates of the 2015 form, NDFL2.rtf, read back through LibreOffice: the 2015
// appendix, the person with his address in Russia and abroad, the sums and totals and the
// agent's signatory line; the barcode glyphs of the 2015 form in the font chosen.
#include "forms/common/RtfPage.h"
#include "forms/ndfl2/IncomeCert15a/Tables.h"
#include "forms/ndfl2/IncomeCert15a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/CertRtf.h"
#include "forms/ndfl2/common/FormP050.h"
#include "framework/storage/tests/StoreFiles.h"
#include "testkit/Office.h"

namespace incomecert15a {
namespace {

TEST(CertPrint2015, BarcodeGlyphsOfTheChosenFont) {
  struct TCase {
    int32_t Choice;
    const char *Cell;
  };
  const TCase cases[] = {{1, "\\f36\\fs72 :DJJA*iabi:\\cell }"},
                         {2, "\\f37\\fs72 !3990-iabi!\\cell }"},
                         {0, "\\f1\\fs18 \\cell }"}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Choice);
    TTempFolder tmp;
    ndfl2::TCertRtfReport report;
    report.Barcode = c.Choice;
    TOpenerStandIn opener;
    ASSERT_TRUE(RtfPrintRun({.FileName = tmp / "NDFL2.rtf", .Viewer = ""}, [&](TRtfPage &Page) {
      ndfl2::CertRtfHeadWrite(Page);
      ndfl2::CertRtfWrite(Page, report, {}, {}, PrintLayout);
      Page.EndWrite();
    }));
    const std::string rtf = FileBytes(tmp / "NDFL2.rtf");
    EXPECT_NE(rtf.find(c.Cell), std::string::npos);
    EXPECT_EQ(rtf.find("jabf"), std::string::npos) << "the 2017 form's glyphs";
  }
}

class CertPrintTest : public TDocumentFixture {};

TEST_F(CertPrintTest, ListPrintOfThe2015Form) {
  RecordsAppend(Job + "People.LXB", {{{"К", "Код"}},
                                     {{"К", "1"},
                                      {"ФН", "7"},
                                      {"ФФ", "Петров"},
                                      {"ФИ", "Иван"},
                                      {"ФО", "Ильич"},
                                      {"ФИНН", "500100732259"},
                                      {"ФС", "1"},
                                      {"ФДр", "19800115"},
                                      {"ФГ", "643"},
                                      {"ФМ", "21"},
                                      {"ФМн", "45 01 123456"},
                                      {"РИ", "141400"},
                                      {"РР", "50"},
                                      {"РГН", "Химки"},
                                      {"РГС", "г"},
                                      {"РУН", "Мира"},
                                      {"РУС", "ул"},
                                      {"РД", "3"},
                                      {"РК", "12"},
                                      {"ЖС", "398"},
                                      {"ЖА", "АЛМАТЫ"},
                                      {"СтавКол", "1"},
                                      {"0_НСк", "П"},
                                      {"0_НС%", "13"},
                                      {"0_ДВМ", "1"},
                                      {"0_ДВК", "2000"},
                                      {"0_ДВУ", "10000"},
                                      {"0_ДВк", " "},
                                      {"0_ДВу", " "},
                                      {"0_ДВМ", "13"},
                                      {"0_ДВК", " "},
                                      {"0_ДВУ", " "},
                                      {"0_ДВк", "311"},
                                      {"0_ДВу", "5000"},
                                      {"0_УУ", "10000.00"},
                                      {"0_УО", "5000.00"},
                                      {"0_НИ", "650"},
                                      {"0_НУ", "650"}}});
  TOpenerStandIn opener;
  TDocValues values = NewValues();
  User().In("FormI050Job").Press("BitBtnOK").In("FormP050").Then([](QDialog *w) {
    ClickButton(w, "BitBtnPrint");
    ClickButton(w, "BitBtnCancel");
  });
  ASSERT_TRUE(TestHost().Execute(values));
  ASSERT_TRUE(opener.WasOpened(Job + "NDFL2.rtf"));
  const std::string text = TOffice::Text(Job + "NDFL2.rtf");
  for (const char *part :
       {"Приложение N 1 к приказу ФНС России от 30.10.2015 №ММВ-7-11/485@", "Петров", "Ильич",
        "500100732259", "141400", "Химки г", "Мира ул", "Код страны проживания:", "398", "АЛМАТЫ",
        "10000.00", "5000.00", "650",
        "4. Стандартные, социальные, инвестиционные и имущественные налоговые вычеты",
        "Налоговый агент (1 - налоговый агент, 2 - уполномоченный представитель):",
        "Петров Петр Петрович", "Отчество <*>"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  for (const char *absent : {"в ред. Приказа ФНС России от 17.01.2018", "реорганизованной"})
    EXPECT_EQ(text.find(absent), std::string::npos) << absent;
}

} // namespace
} // namespace incomecert15a
