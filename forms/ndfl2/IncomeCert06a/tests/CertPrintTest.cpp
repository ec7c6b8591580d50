// The printed certificate of the 2006 form, read back through LibreOffice: the approval note,
// the title numbered from the parameters' first number with the tax office, the agent with its
// OKATO and telephone, the incomes two entries a row (the odd one completed), the deductions of
// the year, the taxes of past years, the sender's signature with his initials, and a value
// holding braces and a backslash printed as it stands; and the RTF itself: the heading style of
// the note and the title, the tab stops and underlined gaps of the lines whose value stands at
// the margin, the lines of the person's row and the tables' one row definition for their data.
#include "forms/common/RtfPage.h"
#include "forms/ndfl2/IncomeCert06a/Print.h"
#include "forms/ndfl2/common/CertRtf.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/tests/StoreFiles.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace incomecert06a {
namespace {

void Print(const ndfl2::TCertRtfReport &Report, const ndfl2::TCertRtfPerson &Person,
           const ndfl2::TSection &Section, const std::string &File) {
  TOpenerStandIn opener;
  EXPECT_TRUE(RtfPrintRun({.FileName = File, .Viewer = ""}, [&](TRtfPage &Page) {
    PrintWriter.Head(Page);
    PrintWriter.Write(Page, Report, Person, {Section});
    Page.EndWrite();
  }));
}

std::string Printed(const ndfl2::TCertRtfReport &Report, const ndfl2::TCertRtfPerson &Person,
                    const ndfl2::TSection &Section, const std::string &File) {
  Print(Report, Person, Section, File);
  return TOffice::Text(File);
}

// The paragraph of the RTF (from its "\pard" on) that holds Part.
std::string ParagraphOf(const std::string &Rtf, const std::string &Part) {
  const size_t at = Rtf.find(Part);
  if (at == std::string::npos)
    return "";
  const size_t begin = Rtf.rfind("\\pard", at);
  return Rtf.substr(begin, Rtf.find("\\par", at) - begin);
}

// A fixed text as the print writes it: cp1251 letters as escapes.
std::string H(const std::string &Text) {
  std::string r;
  RtfTextHexEscape(Text, r);
  return r;
}

struct TSample {
  ndfl2::TCertRtfReport Report;
  ndfl2::TCertRtfPerson Person;
  ndfl2::TSection Wages;
};

TSample Sample() {
  TSample r;
  ndfl2::TCertRtfReport &report = r.Report;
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
  ndfl2::TCertRtfPerson &person = r.Person;
  person.Number = "5";
  person.Surname = "ОРЛОВ";
  person.Name = "ОЛЕГ";
  person.Patronymic = "ОЛЕГОВИЧ";
  person.Status = "1";
  person.Citizen = "643";
  person.Address[2] = "141400";
  // A district without its abbreviation.
  person.Address[7] = "ЛЕНИНСКИЙ";
  person.ResidenceCountry = "0";
  ndfl2::TSection &wages = r.Wages;
  wages.RateCode = "П";
  wages.Values = {{"НС%", "13"}, {"УУ", "3000.00"}, {"НИ", "390"}, {"НПз", "7"}};
  wages.Lines = {{"1", "2000", "1000.00", "", ""},
                 {"2", "2000", "1000.00", "", ""},
                 {"3", "2760", "1000.00", "503", "1000.00"},
                 {"13", "", "", "103", "400.00"}};
  wages.Values.push_back({"СИн", "77"});
  return r;
}

TEST(CertPrint2006, TheFormAsPrinted) {
  TTempFolder tmp;
  const TSample sample = Sample();
  const std::string text = Printed(sample.Report, sample.Person, sample.Wages, tmp / "NDFL2.rtf");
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
  // A name is printed with the blank before its abbreviation, empty or not.
  std::string district;
  RtfTextEscape("ЛЕНИНСКИЙ ", district);
  EXPECT_NE(FileBytes(tmp / "NDFL2.rtf").find(district + "}"), std::string::npos);
  // ЖС "0" prints no country code.
  EXPECT_NE(text.find("Код страны  Адрес"), std::string::npos) << text;
  EXPECT_EQ(text.find("6. Сведения о перечислении"), std::string::npos);
  // The third income completes the second row of section 3 with an empty entry: the data rows
  // on their one definition are read as rows of ten cells.
  const std::vector<std::string> lines = OfficeLines(text);
  const auto third = std::find(lines.begin(), lines.end(), "2760");
  ASSERT_NE(third, lines.end()) << text;
  ASSERT_GE(third - lines.begin(), 1);
  EXPECT_EQ(std::vector<std::string>(third - 1, std::min(third + 4, lines.end())),
            (std::vector<std::string>{"3", "2760", "1000.00", "503", "1000.00"}));
  const std::string flat = TOffice::Flat(tmp / "NDFL2.rtf");
  // The person's row, section 3's heading and two data rows, 4.1's heading and one data row.
  EXPECT_EQ(TextCount(flat, "<table:table-row"), 6u) << flat;
  EXPECT_FALSE(OfficeRunBold(flat, "Форма 2-НДФЛ")) << "the heading style's bold stays off";
  EXPECT_TRUE(OfficeRunStyled(flat, "13", "style:text-underline-style=\"solid\""));
}

TEST(CertPrint2006, TabStopsLinesAndSizesInTheRtf) {
  TTempFolder tmp;
  const TSample sample = Sample();
  Print(sample.Report, sample.Person, sample.Wages, tmp / "NDFL2.rtf");
  const std::string rtf = FileBytes(tmp / "NDFL2.rtf");
  EXPECT_NE(rtf.find("heading 1;}"), std::string::npos);
  EXPECT_NE(rtf.find("Table Grid;}"), std::string::npos);
  EXPECT_NE(ParagraphOf(rtf, H("Утверждена")).find("\\s1\\keepn\\qr\\outlinelevel0\\f1\\fs14\\b0 "),
            std::string::npos)
      << ParagraphOf(rtf, H("Утверждена"));
  EXPECT_NE(ParagraphOf(rtf, H("СПРАВКА")).find("\\s1\\keepn\\qc\\outlinelevel0\\f1\\fs18"),
            std::string::npos);
  EXPECT_NE(ParagraphOf(rtf, H("1.3. ОКАТО")).find("\\tx5103\\f1\\fs18 "), std::string::npos);
  // A value at the margin: a left tab after the number, the right tab at 10206, and the value
  // after an underlined tab.
  struct TLine {
    std::string Label, Tabs, Gap;
  };
  for (const TLine &l :
       {TLine{H("Номер уведомления"), "\\tx425\\tqr\\tx10206\\f1", " {\\ul\\tab}{\\b\\ul 77}"},
        TLine{"5.1.\\tab " + H("Общая"), "\\tx425\\tqr\\tx10206\\f1",
              " {\\ul\\tab}{\\b\\ul 3000.00}"},
        TLine{H("Сумма, зачтенная"), "\\tx425\\tqr\\tx10206\\f1", " {\\ul\\tab}{\\b\\ul 7}"},
        TLine{H("Дата выдачи уведомления"), "\\tx426\\tqr\\tx4961\\tx5103\\tqr\\tx10206\\f1",
              H("уведомления ") + "{\\ul\\tab}{\\b\\ul }\\tab 4.4."},
        TLine{H("Налоговый агент"), "\\tqr\\tx4536\\tx6663\\tx6804\\tqr\\tx10206\\f1",
              H("агент ") + "{\\ul\\tab}{\\b\\ul " + H("")}}) {
    const std::string par = ParagraphOf(rtf, l.Label);
    EXPECT_NE(par.find(l.Tabs), std::string::npos) << l.Label << ": " << par;
    EXPECT_NE(par.find(l.Gap), std::string::npos) << l.Label << ": " << par;
  }
  EXPECT_EQ(rtf.find("\\tldul"), std::string::npos);
  const std::string end =
      "\\pard\\plain\\ql{\\f1\\fs18 " + std::string(14, ' ') + H("М.П.") + "\\par }\r\n}\r\n";
  ASSERT_GE(rtf.size(), end.size());
  EXPECT_EQ(rtf.substr(rtf.size() - end.size()), end);
  // The form's texts as escapes, the values as cp1251 text: the person's name, and the agent's
  // with its braces and backslash escaped.
  EXPECT_EQ(rtf.find("Утверждена"), std::string::npos);
  EXPECT_NE(rtf.find(H("2.2. Фамилия, Имя, Отчество ") + "{\\b\\ul ОРЛОВ ОЛЕГ ОЛЕГОВИЧ}"),
            std::string::npos);
  EXPECT_NE(rtf.find("{\\b\\ul ООО \\{Ромашка\\}\\\\Юг}"), std::string::npos);
  // In the tables the values are bold only: 4.1's deduction of the year too.
  for (const char *value : {"103", "400.00"}) {
    EXPECT_NE(rtf.find(std::string("{\\b ") + value + "}"), std::string::npos) << value;
    EXPECT_EQ(rtf.find(std::string("{\\b\\ul ") + value + "}"), std::string::npos) << value;
  }
  // Labels of the person's row lined on their sides (the first on its right alone), values
  // boxed.
  const std::string label = "\\clvertalc\\clbrdrl\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10\\cellx";
  const std::string box = "\\clvertalc\\clbrdrt\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10"
                          "\\clbrdrl\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10\\cellx";
  EXPECT_NE(rtf.find("\\trowd\\trgaph57\\trleft-57\\clvertalc\\clbrdrr\\brdrs\\brdrw10\\cellx1701" +
                     box + "2268" + label + "3969" + box + "4536" + label + "6521" + box + "7655" +
                     label + "9640" + box + "10222"),
            std::string::npos);
  // Three rows of section 3 and two of 4.1 on four definitions: the person's row, each table's
  // heading row and one last-row definition for section 3's data rows, while 4.1's data rows
  // go on with their heading row's; each row ended in a bold 9 pt group.
  EXPECT_EQ(TextCount(rtf, "\\trowd"), 4u);
  EXPECT_EQ(TextCount(rtf, "\\lastrow"), 1u);
  EXPECT_EQ(TextCount(rtf, "\\pard\\plain\\intbl{\\b\\f1\\fs18 \\row}"), 5u);
  const size_t deductionHead = rtf.find("\\cellx851");
  ASSERT_NE(deductionHead, std::string::npos);
  EXPECT_EQ(rtf.find("\\trowd", deductionHead), std::string::npos);
  const size_t incomeHead = rtf.find("cellx10206", rtf.find("\\trowd", rtf.find("cellx10222")));
  EXPECT_NE(rtf.find("\\intbl\\qc\\f1\\fs14 " + H("Месяц") + "\\cell", incomeHead),
            std::string::npos);
  EXPECT_NE(rtf.find("\\brdrw30\\cellx5103\\clvertalc\\clbrdrt\\brdrs\\brdrw10\\clbrdrb\\brdrs"
                     "\\brdrw10\\clbrdrl\\brdrs\\brdrw30"),
            std::string::npos);
}

// A sheet a certificate, as the form prints: one alone; in a list of three, the last with an
// income of every month at two codes and eight deductions of the year, each on its own sheet.
TEST(CertPrint2006, ASheetACertificate) {
  const TSample sample = Sample();
  const ndfl2::TCertRtfReport &report = sample.Report;
  const ndfl2::TCertRtfPerson &person = sample.Person;
  const ndfl2::TSection &wages = sample.Wages;
  ndfl2::TSection full = wages;
  full.Lines.clear();
  for (int m = 1; m <= 12; ++m)
    for (const char *code : {"2000", "2010"})
      full.Lines.push_back({std::to_string(m), code, "1000.00", m % 2 ? "103" : "", "400.00"});
  for (int k = 0; k < 8; ++k)
    full.Lines.push_back({"13", "", "", "10" + std::to_string(k), "400.00"});
  TTempFolder tmp;
  TOpenerStandIn opener;
  ASSERT_TRUE(RtfPrintRun({.FileName = tmp / "One.rtf", .Viewer = ""}, [&](TRtfPage &Page) {
    PrintWriter.Head(Page);
    PrintWriter.Write(Page, report, person, {wages});
    Page.EndWrite();
  }));
  EXPECT_EQ(TOffice::Sheets(tmp / "One.rtf"), 1);
  ASSERT_TRUE(RtfPrintRun({.FileName = tmp / "List.rtf", .Viewer = ""}, [&](TRtfPage &Page) {
    PrintWriter.Head(Page);
    PrintWriter.Write(Page, report, person, {wages});
    ndfl2::CertRtfPageWrite(Page);
    PrintWriter.Write(Page, report, person, {wages});
    ndfl2::CertRtfPageWrite(Page);
    PrintWriter.Write(Page, report, person, {full});
    Page.EndWrite();
  }));
  EXPECT_EQ(TOffice::Sheets(tmp / "List.rtf"), 3);
}

} // namespace
} // namespace incomecert06a
