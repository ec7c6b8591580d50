// The printed certificate of the 2010 form, read back through LibreOffice: the order of 2010
// without amendments, the OKATO under 1.3, and the number counted from the parameters' first
// certificate number.
#include "forms/common/RtfPage.h"
#include "forms/ndfl2/IncomeCert10a/Tables.h"
#include "forms/ndfl2/common/CertRtf.h"
#include "forms/ndfl2/common/tests/LongPrints.h"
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

// A full year of three rates for one person and for a list of four: a sheet a page of the
// form, each with its title, its page number and the agent's seal.
TEST(CertPrint2010, AYearOfThreeRatesASheetAPage) {
  ndfl2::YearSheetsCheck(PrintWriter, {1, 1, 1}, "М.П.");
}

// The register of a saved file of 150 certificates runs over its sheets, each row whole; the
// totals and the signatures after the last.
TEST(CertPrint2010, ALongRegisterFillsItsSheets) {
  TTempFolder tmp;
  const std::vector<ndfl2::TReestrCard> cards = ndfl2::ManyCards(150);
  ndfl2::TReestrLists lists;
  for (const ndfl2::TReestrCard &c : cards) {
    lists.Numbers.push_back(c.Number);
    lists.Names.push_back(c.Name);
    lists.Rates.push_back("13");
    lists.Incomes.push_back(c.Rates[0].Income);
    lists.TaxComputed.push_back("130");
    lists.TaxWithheld.push_back("130");
  }
  ndfl2::TReestrHead head;
  head.Year = "2010";
  head.Office = "7701";
  head.AgentName = "ООО Ромашка";
  ndfl2::RegisterFlowCheck(tmp / "Reestr.rtf", ndfl2::CardRows(cards), 1134,
                           {"Отчество150", "Итого", "19500", "Подпись налогового агента"},
                           [&](TRtfPage &Page) { ndfl2::ReestrListsWrite(Page, head, lists); });
}

} // namespace
} // namespace incomecert10a
