// The printed certificate of the 2006 form, read back through LibreOffice: the approval note,
// the title numbered from the parameters' first number with the tax office, the agent with its
// OKATO and telephone, the incomes two entries a row (the odd one completed), the deductions of
// the year, the taxes of past years, the sender's signature with his initials, and a value
// holding braces and a backslash printed as it stands.
#include "forms/common/RtfPage.h"
#include "forms/ndfl2/IncomeCert06a/Print.h"
#include "framework/storage/tests/StoreFiles.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace incomecert06a {
namespace {

std::string Printed(const ndfl2::TCertRtfReport &Report, const ndfl2::TCertRtfPerson &Person,
                    const ndfl2::TSection &Section, const std::string &File) {
  TOpenerStandIn opener;
  EXPECT_TRUE(RtfPrintRun({.FileName = File, .Viewer = ""}, [&](TRtfPage &Page) {
    PrintWriter.Head(Page);
    PrintWriter.Write(Page, Report, Person, {Section});
    Page.EndWrite();
  }));
  return TOffice::Text(File);
}

TEST(CertPrint2006, TheFormAsPrinted) {
  TTempFolder tmp;
  ndfl2::TCertRtfReport report;
  report.Year = "2008";
  report.OfficeFns = "7702";
  report.Inn = "7707083893";
  report.Kpp = "770701001";
  report.Agent = "ООО {Ромашка}\\Юг";
  report.Okato = "45286555000";
  report.Phone = "495-1234567";
  report.SenderJob = "Бухгалтер";
  report.SenderName = "Сидорова";
  report.SenderName1 = "Анна";
  report.FirstNumber = 101;
  ndfl2::TCertRtfPerson person;
  person.Number = "5";
  person.Surname = "ОРЛОВ";
  person.Name = "ОЛЕГ";
  person.Patronymic = "ОЛЕГОВИЧ";
  person.Status = "1";
  person.Citizen = "643";
  person.Address[2] = "141400";
  person.ResidenceCountry = "0";
  ndfl2::TSection wages;
  wages.RateCode = "П";
  wages.Values = {{"НС%", "13"}, {"УУ", "3000.00"}, {"НИ", "390"}, {"НПз", "7"}};
  wages.Lines = {{"1", "2000", "1000.00", "", ""},
                 {"2", "2000", "1000.00", "", ""},
                 {"3", "2760", "1000.00", "503", "1000.00"},
                 {"13", "", "", "103", "400.00"}};
  const std::string text = Printed(report, person, wages, tmp / "NDFL2.rtf");
  for (const char *part :
       {"Утверждена приказом ФНС России от 13.10.2006 № САЭ-3-04/706@",
        "Форма 2-НДФЛ",
        "СПРАВКА О ДОХОДАХ ФИЗИЧЕСКОГО ЛИЦА за 2008 год № 105 от ",
        " в ИФНС № 7702",
        "1.1. ИНН/КПП для организации или ИНН для физического лица 7707083893 / 770701001",
        "ООО {Ромашка}\\Юг",
        "1.3. ОКАТО 45286555000",
        "1.4. Телефон 495-1234567",
        "2.2. Фамилия, Имя, Отчество ОРЛОВ ОЛЕГ ОЛЕГОВИЧ",
        "почтовый индекс 141400",
        "3. Доходы, облагаемые по ставке 13%",
        "2760",
        "503",
        "103",
        "400.00",
        "5.6.",
        "Налоговый агент",
        "Бухгалтер",
        "Сидорова А..",
        "М.П."})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  // ЖС "0" prints no country code.
  EXPECT_NE(text.find("Код страны  Адрес"), std::string::npos) << text;
  EXPECT_EQ(text.find("6. Сведения о перечислении"), std::string::npos);
}

} // namespace
} // namespace incomecert06a
