#pragma once
// Long documents for the sheet tests of the certificates and their registers: a person's full
// year of three rates printed for several persons as the list prints them, and registers of
// many certificates whose rows run over their sheets. Each print is read back through
// LibreOffice sheet by sheet.
#include "forms/common/RtfPage.h"
#include "forms/ndfl2/common/CertRtf.h"
#include "forms/ndfl2/common/Reestr.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ndfl2 {

// The resident rate with three incomes every month of the year (one with a professional
// deduction), eleven deductions of the year and four notices; the dividends' rate paid every
// quarter and the non-resident's rate every month.
inline std::vector<TSection> YearOfThreeRates() {
  TSection resident, dividends, other;
  resident.RateCode = "П";
  resident.Values = {{"НС%", "13"},    {"УУ", "1234567.89"}, {"УО", "1200000.00"}, {"НИ", "156000"},
                     {"НУ", "156000"}, {"НП", "156000"},     {"НД-", "0"},         {"НД+", "0"},
                     {"СИн", "125"},   {"СИд", "20170203"},  {"СИк", "7701"}};
  for (int m = 1; m <= 12; ++m) {
    const std::string month = std::to_string(m);
    resident.Lines.push_back({month, "2000", std::to_string(95000 + m) + ".50", "", ""});
    resident.Lines.push_back({month, "2010", "12000.00", "601", "1500.00"});
    resident.Lines.push_back({month, "4800", std::to_string(300 + m) + ".25", "", ""});
  }
  for (const char *code :
       {"104", "105", "114", "115", "116", "117", "311", "312", "320", "324", "403"})
    resident.Lines.push_back({"13", "", "", code, "1400.00"});
  resident.Notices = {{"2", "7701", "S1", "20170301"},
                      {"1", "7702", "P1", "20170302"},
                      {"1", "7703", "P2", "20170402"},
                      {"3", "7704", "A1", "20170303"}};
  dividends.RateCode = "Д";
  dividends.Values = {{"НС%", "9"}, {"УУ", "40000.00"}, {"НИ", "3600"}, {"НУ", "3600"}};
  for (int m = 3; m <= 12; m += 3)
    dividends.Lines.push_back({std::to_string(m), "1010", "10000.00", "", ""});
  other.RateCode = "Н";
  other.Values = {{"НС%", "30"}, {"УУ", "120000.00"}, {"НИ", "36000"}, {"НУ", "36000"}};
  for (int m = 1; m <= 12; ++m)
    other.Lines.push_back({std::to_string(m), "2000", "10000.00", "", ""});
  return {resident, dividends, other};
}

// Count certificates of Sections, one a person, written by Writer into File one after
// another as the list's print writes them.
inline void CertificatesPrint(const TCertRtfWriter &Writer, const std::string &File, int Count,
                              const std::vector<TSection> &Sections) {
  TCertRtfReport report;
  report.Year = "2017";
  report.Office = "7702";
  report.Inn = "7707083893";
  report.Kpp = "770701001";
  report.Agent = "ООО Ромашка";
  report.Oktmo = "45382000";
  report.Okato = "45286555000";
  report.SenderJob = "Главный бухгалтер";
  report.SenderName = "СИДОРОВА А.И.";
  report.SignatorySign = "1";
  report.SignatoryName = "Сидорова Анна Ильинична";
  TOpenerStandIn opener;
  ASSERT_TRUE(RtfPrintRun({.FileName = File, .Viewer = ""}, [&](TRtfPage &Page) {
    Writer.Head(Page);
    for (int n = 1; n <= Count; ++n) {
      if (n > 1)
        CertRtfPageWrite(Page);
      TCertRtfPerson person;
      person.Number = std::to_string(n);
      person.Sign = "1";
      person.Inn = "500100732259";
      person.Surname = "Фамилия" + std::to_string(n);
      person.Name = "Иван";
      person.Patronymic = "Ильич";
      person.Status = "1";
      person.Born = "15.01.1980";
      person.Citizen = "643";
      person.DocCode = "21";
      person.DocNumber = "45 01 123456";
      Writer.Write(Page, report, person, Sections);
    }
    Page.EndWrite();
  }));
}

// Whether the sheets of Count certificates of rate pages each hold their pages of the form,
// Taken[k] sheets for the k-th rate's page (its lines may run on to a further sheet): as
// many sheets as that, a page's first sheet with the certificate's title once, its last with
// the foot Foot once, the pages after a certificate's first numbered in order, and no sheet
// holding a second page. Empty when so.
inline std::string CertSheetsFault(const std::vector<TOfficeSheet> &Sheets, int Count,
                                   const std::vector<int> &Taken, const std::string &Foot) {
  std::vector<std::pair<int, int>> pageOfSheet; // the page and the sheet of that page
  for (int n = 0; n < Count; ++n)
    for (size_t k = 0; k < Taken.size(); ++k)
      for (int s = 0; s < Taken[k]; ++s)
        pageOfSheet.push_back({int(k) + 1, s});
  std::string fault;
  if (Sheets.size() != pageOfSheet.size())
    fault +=
        std::to_string(Sheets.size()) + " sheets for " + std::to_string(pageOfSheet.size()) + "\n";
  for (size_t s = 0; s < Sheets.size() && s < pageOfSheet.size(); ++s) {
    const std::string &text = Sheets[s].Text;
    const auto [page, part] = pageOfSheet[s];
    const bool first = part == 0, last = part + 1 == Taken[size_t(page - 1)];
    const size_t numbers = first && page > 1 ? 1 : 0;
    if (TextCount(text, "СПРАВКА О ДОХОДАХ") != (first ? 1u : 0u) ||
        TextCount(text, Foot) != (last ? 1u : 0u) || TextCount(text, "Страница ") != numbers ||
        TextCount(text, "Страница " + std::to_string(page)) != numbers)
      fault += "sheet " + std::to_string(s + 1) + ":\n" + text + "\n";
  }
  return fault;
}

// One person's certificate and a list of four, each of YearOfThreeRates printed by Writer, on
// the sheets CertSheetsFault expects.
inline void YearSheetsCheck(const TCertRtfWriter &Writer, const std::vector<int> &Taken,
                            const std::string &Foot) {
  TTempFolder tmp;
  for (int count : {1, 4}) {
    CertificatesPrint(Writer, tmp / "NDFL2.rtf", count, YearOfThreeRates());
    EXPECT_EQ(CertSheetsFault(TOffice::SheetsRead(tmp / "NDFL2.rtf"), count, Taken, Foot), "")
        << count << " certificates";
  }
}

// A register's certificates: Count persons of one rate, every seventh with a name that wraps
// in its cell; and each one's row as the texts that stand once in a register: the first and
// the last word of the name.
inline std::vector<TReestrCard> ManyCards(int Count) {
  std::vector<TReestrCard> cards;
  for (int n = 1; n <= Count; ++n) {
    const std::string three = std::string(n < 10 ? "00" : n < 100 ? "0" : "") + std::to_string(n);
    const std::string name = "Фамилия" + three +
                             (n % 7 == 0 ? " Александра-Анастасия Константинопольская-"
                                           "Преображенская Отчество"
                                         : " Имя Отчество") +
                             three;
    cards.push_back({std::to_string(n),
                     name,
                     "198001" + std::string(n % 28 < 9 ? "0" : "") + std::to_string(n % 28 + 1),
                     {{"13", std::to_string(1000 + n) + ".50", "130", "130"}}});
  }
  return cards;
}
inline std::vector<std::vector<std::string>> CardRows(const std::vector<TReestrCard> &Cards) {
  std::vector<std::vector<std::string>> rows;
  for (const TReestrCard &c : Cards)
    rows.push_back({c.Name.substr(0, c.Name.find(' ')), c.Name.substr(c.Name.rfind(' ') + 1)});
  return rows;
}

// A register of Rows written by Write into File: over three sheets or more, each row whole on
// one sheet in order, every sheet of rows but the last filled to its bottom margin Margin, and
// the texts Last in order from the last row on (the signatures after the table may need a
// sheet of their own).
inline void RegisterFlowCheck(const std::string &File,
                              const std::vector<std::vector<std::string>> &Rows, int Margin,
                              const std::vector<std::string> &Last,
                              const std::function<void(TRtfPage &)> &Write) {
  TOpenerStandIn opener;
  ASSERT_TRUE(RtfPrintRun({.FileName = File, .Viewer = ""}, Write));
  std::vector<TOfficeSheet> sheets = TOffice::SheetsRead(File);
  std::vector<int> perSheet = OfficeRowsPerSheet(sheets, Rows);
  ASSERT_FALSE(perSheet.empty());
  std::string after;
  while (perSheet.size() > 1 && perSheet.back() == 0) {
    after = sheets.back().Text + after;
    perSheet.pop_back();
    sheets.pop_back();
  }
  ASSERT_GE(sheets.size(), 3u);
  // A row of a name over two lines is the tallest.
  EXPECT_EQ(OfficeFlowFault(sheets, perSheet, Margin, 600), "");
  EXPECT_EQ(TextsMissingInOrder(sheets.back().Text + after, Last), "");
}

// Both registers of an edition's Row, the tax service's and the sums check, of 150
// certificates written in Folder (its path ending in a separator), each flowing over its sheets as
// RegisterFlowCheck has it.
inline void RegistersFlowCheck(const std::string &Folder, const TReestrRow &Row,
                               const std::string &Year) {
  const std::vector<TReestrCard> cards = ManyCards(150);
  TReestrHead head;
  head.Year = Year;
  head.Office = "7701";
  head.Reestr = "12";
  head.Date = Year + "0210";
  head.FileXml = "NO_NDFL2_7701.xml";
  head.AgentName = "ООО Ромашка";
  head.AgentInn = "7707083893 / 770701001";
  {
    SCOPED_TRACE("the tax service's register");
    RegisterFlowCheck(Folder + "Reestr.rtf", CardRows(cards), 1134,
                      {"Отчество150", "Итого", "Дата представления в налоговый орган"},
                      [&](TRtfPage &Page) { ReestrNewWrite(Page, head, cards, Row); });
  }
  SCOPED_TRACE("the sums check");
  RegisterFlowCheck(Folder + "Sums.rtf", CardRows(cards), 1134, {"Отчество150", "Итого"},
                    [&](TRtfPage &Page) { ReestrOldWrite(Page, head, cards, Row); });
}

} // namespace ndfl2
