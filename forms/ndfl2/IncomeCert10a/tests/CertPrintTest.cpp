// The printed certificate of the 2010 form, read back through LibreOffice: the order of 2010
// without amendments, the OKATO under 1.3, and the number counted from the parameters' first
// certificate number.
#include "forms/common/RtfPage.h"
#include "forms/ndfl2/IncomeCert10a/P050File.h"
#include "forms/ndfl2/IncomeCert10a/Tables.h"
#include "forms/ndfl2/common/CertRtf.h"
#include "forms/ndfl2/common/tests/LongPrints.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/tests/StoreFiles.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace incomecert10a {
namespace {

// The agent of the tests' certificates.
ndfl2::TCertRtfReport Report2010() {
  ndfl2::TCertRtfReport report;
  report.Year = "2010";
  report.Office = "7702";
  report.Inn = "7707083893";
  report.Kpp = "770701001";
  return report;
}

// One certificate of one rate printed into File as the editor prints it.
void Print(const ndfl2::TCertRtfReport &Report, const ndfl2::TCertRtfPerson &Person,
           const ndfl2::TSection &Section, const std::string &File) {
  TOpenerStandIn opener;
  ASSERT_TRUE(RtfPrintRun({.FileName = File, .Viewer = ""}, [&](TRtfPage &Page) {
    PrintWriter.Head(Page);
    PrintWriter.Write(Page, Report, Person, {Section});
    Page.EndWrite();
  }));
}

TEST(CertPrint2010, NumberFromTheFirstAndTheOkato) {
  TTempFolder tmp;
  ndfl2::TCertRtfReport report = Report2010();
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
  Print(report, person, wages, tmp / "NDFL2.rtf");
  const std::string text = TOffice::Text(tmp / "NDFL2.rtf");
  for (const char *part : {"Приложение N 1 к приказу ФНС России от 17.11.2010 №ММВ-7-3/611@",
                           "СПРАВКА О ДОХОДАХ ФИЗИЧЕСКОГО ЛИЦА за 2010 год № 6 от ",
                           "1.3. ОКАТО 45286555000", "2.2. Фамилия, Имя, Отчество Орлов Олег"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  for (const char *gone : {"в ред.", "ОКТМО", "45382000"})
    EXPECT_EQ(text.find(gone), std::string::npos) << gone;
  EXPECT_EQ(TOffice::Sheets(tmp / "NDFL2.rtf"), 1);
}

// The form's own grid, tab stops and lines: the sign apart from the title, the person's row and
// both tables at the form's widths, two-line code heads, the notice and the totals at their
// stops, the agent's signature after an empty line and the seal after another; thirteen months
// give seven income rows, five deductions of the year two rows of four pairs.
TEST(CertPrint2010, TheFormsGridTabStopsAndLines) {
  TTempFolder tmp;
  ndfl2::TCertRtfReport report = Report2010();
  report.FirstNumber = 101;
  report.SenderJob = "Директор";
  report.SenderName = "Петров";
  ndfl2::TCertRtfPerson person;
  person.Number = "3";
  person.Sign = "1";
  person.Status = "1";
  person.Born = "01.02.1970";
  person.Citizen = "643";
  ndfl2::TSection wages;
  wages.RateCode = "П";
  wages.Values = {{"НС%", "13"}, {"УУ", "3000.00"}, {"УО", "2000.00"}, {"НИ", "260"},
                  {"НУ", "260"}, {"НД+", "5"},      {"СИн", "77"},     {"СИфнс", "7701"}};
  for (int m = 1; m <= 12; ++m)
    wages.Lines.push_back({std::to_string(m), "2000", "250.00", "", ""});
  wages.Lines.push_back({"12", "2010", "10.00", "", ""});
  for (const char *code : {"103", "104", "108", "311", "312"})
    wages.Lines.push_back({"13", "", "", code, "400.00"});
  Print(report, person, wages, tmp / "NDFL2.rtf");
  const std::string rtf = FileBytes(tmp / "NDFL2.rtf");
  const auto has = [&rtf](const std::string &Part) {
    EXPECT_NE(rtf.find(Part), std::string::npos) << Part;
  };
  // The paragraph that holds Text sets exactly the tab stops Tabs.
  const auto at = [&rtf](const std::string &Tabs, const std::string &Text) {
    const size_t text = rtf.find(Text);
    ASSERT_NE(text, std::string::npos) << Text;
    const size_t par = rtf.rfind("\\pard", text);
    ASSERT_NE(par, std::string::npos);
    const std::string head = rtf.substr(par, text - par);
    const size_t first = head.find("\\tx"), last = head.rfind("\\tx");
    ASSERT_NE(first, std::string::npos) << Text;
    const size_t start = head.compare(first - 4, 4, "\\tqr") == 0 ? first - 4 : first;
    EXPECT_EQ(head.substr(start, head.find('\\', last + 1) - start), Tabs) << Text;
  };
  // Each table and the person's row: a gap of 57 twips, the first cell 57 wider than its edge.
  EXPECT_EQ(TextCount(rtf, "\\trowd \\trgaph57\\trleft-57"), TextCount(rtf, "\\trowd"));
  // The head's style sheet holds the table style "Table Grid".
  has("{\\*\\ts15\\tsrowd\\trbrdrt\\brdrs\\brdrw10 \\trbrdrl\\brdrs\\brdrw10 ");
  has("\\trbrdrv\\brdrs\\brdrw10 \\sbasedon11 \\snext15 Table Grid;}");
  has("\\clwWidth2892\\cellx2835 ");
  has("\\clbrdrb\\brdrs\\brdrw10 \\clbrdrr\\brdrnone \\cltxlrtb\\clwWidth567\\cellx3402 ");
  has("\\clwWidth3119\\cellx9640 ");
  has("\\clwWidth624\\cellx567 ");
  has("\\clwWidth1588\\cellx10206 ");
  has("\\clwWidth908\\cellx851 ");
  has("\\clwWidth851\\cellx5954 ");
  // The person's row draws no row lines of its own.
  const size_t person_row = rtf.find("\\clwWidth2892");
  ASSERT_NE(person_row, std::string::npos);
  const size_t person_def = rtf.rfind("\\trowd", person_row);
  EXPECT_EQ(rtf.substr(person_def, person_row - person_def).find("\\trbrdr"), std::string::npos);
  has("\\f1\\fs14 " + RtfEscaped("Код") + "\\line " + RtfEscaped("дохода") + "\\cell }");
  has("\\f1\\fs14 " + RtfEscaped("Код") + "\\line " + RtfEscaped("вычета") + "\\cell }");
  at("\\tx425\\tqr\\tx10206",
     "{\\f1\\fs18 4.2.\\tab " +
         RtfEscaped("Номер уведомления, подтверждающего право на имущественный налоговый вычет ") +
         "{\\b\\ul \\tab 77}");
  at("\\tx426\\tqr\\tx4961\\tx5103\\tqr\\tx10206", "{\\f1\\fs18 4.3.\\tab ");
  has(RtfEscaped("4.4. Код налогового органа, выдавшего уведомление  ") + "{\\b\\ul \\tab 7701}");
  at("\\tx426\\tqr\\tx10206", "{\\f1\\fs18 5.1.\\tab " + RtfEscaped("Общая сумма дохода ") +
                                  "\\tab {\\b\\ul 3000.00}\\par 5.2.\\tab " +
                                  RtfEscaped("Налоговая база") + "\\tab {\\b\\ul 2000.00}");
  at("\\tx425\\tqr\\tx10206", "{\\f1\\fs18 5.5.\\tab ");
  has(RtfEscaped("Сумма налога, не удержанная налоговым агентом") + "\\tab {\\b\\ul 5}");
  at("\\tqr\\tx4536\\tx6663\\tx6804\\tqr\\tx10206",
     "{\\f1\\fs18 " + RtfEscaped("Налоговый агент ") + "{\\b\\ul \\tab " + RtfEscaped("Директор") +
         "}  {\\ul \\tab }\\tab {\\b\\ul \\tab " + RtfEscaped("Петров") + "}");
  EXPECT_EQ(rtf.find("\\tx1701"), std::string::npos);
  // Heads, two data rows of incomes a pair of months each, seven of them, and two of pairs.
  EXPECT_EQ(TextCount(rtf, "\\row }"), 1u + 1u + 7u + 1u + 2u);

  const std::string text = TOffice::Text(tmp / "NDFL2.rtf");
  for (const char *part : {"Форма 2-НДФЛ Код формы по КНД 1151078", "№ 103 от ", "\n признак 1\n",
                           "5. Общие суммы дохода и налога по итогам налогового периода\n",
                           "Петров\n\n              М.П."})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  EXPECT_EQ(text.find("по ставке 13%\n5.1."), std::string::npos);
  EXPECT_EQ(TextCount(text, "признак"), 1u);
  EXPECT_EQ(TextCount(text, "Месяц"), 1u);
  EXPECT_EQ(TOffice::Sheets(tmp / "NDFL2.rtf"), 1);
}

// 1.1: an organisation's number and reason code with the slash between them, also when the code
// is missing; an entrepreneur's number alone, and the entrepreneur's name under 1.2.
TEST(CertPrint2010, TheAgentsNumberOfAnOrganisationAndOfAnEntrepreneur) {
  const struct {
    bool Entrepreneur;
    const char *Kpp, *Agent, *Line;
  } cases[] = {{false, "770701001", "ООО Ромашка", "7707083893 / 770701001"},
               {false, "", "ООО Ромашка", "7707083893 / \n"},
               {true, "", "Иванов Иван Иванович", "7707083893\n"}};
  for (const auto &c : cases) {
    TTempFolder tmp;
    ndfl2::TCertRtfReport report = Report2010();
    report.Entrepreneur = c.Entrepreneur;
    report.Kpp = c.Kpp;
    report.Agent = c.Agent;
    ndfl2::TCertRtfPerson person;
    person.Number = "1";
    ndfl2::TSection wages;
    wages.Values = {{"НС%", "13"}};
    Print(report, person, wages, tmp / "NDFL2.rtf");
    const std::string text = TOffice::Text(tmp / "NDFL2.rtf");
    EXPECT_NE(text.find(std::string("1.1. ИНН/КПП для организации или ИНН для физического лица ") +
                        c.Line),
              std::string::npos)
        << c.Line << "\n"
        << text;
    EXPECT_NE(text.find(std::string("физического лица\n") + c.Agent), std::string::npos) << text;
  }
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
  ndfl2::RegisterFlowCheck(
      tmp / "Reestr.rtf", ndfl2::CardRows(cards), 1134,
      {"Отчество150", "Итого", "19500", "Подпись налогового агента"},
      [&](TRtfPage &Page) { ndfl2::ReestrListsWrite(Page, head, lists, Register10); });
}

// Every 2010 certificate has its section 4 and its taxes withheld: a 9 % one under sign 2 too;
// the cells of the income and the deductions tables are the lines' values as held.
TEST(CertPrint2010, SectionFourAndTheTaxesWithheldOfEveryRateAndSign) {
  TTempFolder tmp;
  ndfl2::TCertRtfPerson person;
  person.Number = "1";
  person.Sign = "2";
  person.Surname = "Орлов";
  person.Status = "1";
  ndfl2::TSection dividends;
  dividends.RateCode = "Д";
  dividends.Values = {{"НС%", "9"}, {"УУ", "1000.5"}, {"УО", "1000.5"}, {"НИ", "90"}, {"НУ", "91"},
                      {"НП", "92"}, {"НД-", "93"},    {"НД+", "0"},     {"СИн", "17"}};
  dividends.Lines = {
      {"3", "1010", "1000.5", "", ""}, {"4", "", "", "601", ""}, {"13", "", "", "601", "100.5"}};
  Print(Report2010(), person, dividends, tmp / "NDFL2.rtf");
  const std::string text = TOffice::Text(tmp / "NDFL2.rtf");
  for (const char *part :
       {"4. Стандартные, социальные и имущественные налоговые вычеты",
        "4.1. Суммы предоставленных налогоплательщику налоговых вычетов", "100.5", "17",
        "Сумма налога удержанная \t91", "Сумма налога перечисленная\t92",
        "излишне удержанная налоговым агентом\t93"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  for (const char *absent : {"1000.50", "100.50"})
    EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
  // The deductions' table at its edges; the April line's empty sum stays empty.
  const std::string rtf = FileBytes(tmp / "NDFL2.rtf");
  for (const char *edge : {"\\cellx851 ", "\\cellx2552 ", "\\cellx7655 "})
    EXPECT_NE(rtf.find(edge), std::string::npos) << edge;
  EXPECT_EQ(rtf.find(" 0.00\\cell"), std::string::npos) << rtf;
}

} // namespace
} // namespace incomecert10a
