// The printed certificate of the 2010 form, read back through LibreOffice: the order of 2010
// without amendments, the OKATO under 1.3, and the number counted from the parameters' first
// certificate number.
#include "forms/common/RtfPage.h"
#include "forms/ndfl2/IncomeCert10a/Tables.h"
#include "forms/ndfl2/common/CertRtf.h"
#include "framework/storage/tests/StoreFiles.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace incomecert10a {
namespace {

TEST(CertPrint2010, NumberFromTheFirstAndTheOkato) {
  TTempFolder tmp;
  ndfl2::TCertRtfReport report;
  report.Year = "2010";
  report.Office = "7702";
  report.Inn = "7707083893";
  report.Kpp = "770701001";
  report.Agent = "ООО Ромашка";
  report.Oktmo = "45382000";
  report.Okato = "45286555000";
  report.FirstNumber = 5;
  ndfl2::TCertRtfPerson person;
  person.Number = "2";
  person.Sign = "1";
  person.Surname = "Орлов";
  person.Name = "Олег";
  person.Status = "1";
  ndfl2::TSection wages;
  wages.RateCode = "П";
  wages.Values = {{"НС%", "13"}, {"УУ", "3000.00"}, {"НИ", "390"}};
  wages.Lines = {{"1", "2000", "3000.00", "", ""}};
  TOpenerStandIn opener;
  ASSERT_TRUE(RtfPrintRun({.FileName = tmp / "NDFL2.rtf", .Viewer = ""}, [&](TRtfPage &Page) {
    PrintWriter.Head(Page);
    PrintWriter.Write(Page, report, person, {wages});
    Page.EndWrite();
  }));
  const std::string text = TOffice::Text(tmp / "NDFL2.rtf");
  for (const char *part : {"Приложение N 1 к приказу ФНС России от 17.11.2010 №ММВ-7-3/611@",
                           "СПРАВКА О ДОХОДАХ ФИЗИЧЕСКОГО ЛИЦА за 2010 год № 6 от ",
                           "1.3. ОКАТО 45286555000", "2.2. Фамилия, Имя, Отчество Орлов Олег"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  for (const char *gone : {"в ред.", "ОКТМО", "45382000"})
    EXPECT_EQ(text.find(gone), std::string::npos) << gone;
  EXPECT_EQ(TOffice::Sheets(tmp / "NDFL2.rtf"), 1);
}

} // namespace
} // namespace incomecert10a
