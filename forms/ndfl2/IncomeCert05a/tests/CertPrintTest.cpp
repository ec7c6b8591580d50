// The printed certificate of the 2005 form, read back through LibreOffice: the order of 2005,
// the number counted from the parameters' first number, the sex, the incomes two a row (a
// month-13 line only among the deductions), the transfers and the chief accountant; an
// entrepreneur's INN alone; braces and backslashes printed as typed. And in the RTF: values at
// the margin after an underlined tab, the person's labels lined on their sides only, the rate
// not underlined and every table row on its own definition.
#include "forms/common/RtfPage.h"
#include "forms/ndfl2/IncomeCert05a/Print.h"
#include "forms/ndfl2/IncomeCert05a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/CertRtf.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QTest>
#include <gtest/gtest.h>

namespace incomecert05a {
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
                    const ndfl2::TSection &Section) {
  TTempFolder tmp;
  Print(Report, Person, Section, tmp / "NDFL2.rtf");
  return TOffice::Text(tmp / "NDFL2.rtf");
}

std::string H(const std::string &Text) {
  std::string r;
  RtfTextHexEscape(Text, r);
  return r;
}

TEST(CertPrint2005, TheFormOf2005) {
  ndfl2::TCertRtfReport report;
  report.Year = "2005";
  report.OfficeFns = "7701";
  report.Inn = "7707083893";
  report.Kpp = "770701001";
  report.Agent = "ООО {РОМАШКА}";
  report.FirstNumber = 101;
  report.Accountant = "СИДОРОВА А.И.";
  ndfl2::TCertRtfPerson person;
  person.Number = "5";
  person.Surname = "ОРЛОВА";
  person.Name = "ОЛЬГА";
  person.Patronymic = "ОЛЕГОВНА";
  person.Status = "1";
  person.Sex = "2";
  person.Address[3] = "77";
  person.Address[16] = "АРБАТ";
  person.Address[17] = "УЛ";
  person.Transfers = {{"45286555000", "18210102021011000110", "260"}};
  ndfl2::TSection wages;
  wages.RateCode = "П";
  wages.Values = {{"НС%", "13"}, {"УУ", "2000.00"}, {"НИ", "260"}, {"СИУс", "400.00"}};
  wages.Lines = {{"1", "2000", "1000.00", "", ""},
                 {"2", "2000", "1000.00", "", ""},
                 {"13", "", "", "103", "400.00"}};
  const std::string text = Printed(report, person, wages);
  for (const char *part :
       {"Утверждена приказом ФНС России от 25.11.2005 № САЭ-3-04/616@",
        "СПРАВКА О ДОХОДАХ ФИЗИЧЕСКОГО ЛИЦА за 2005 год № 105 в ИМНС 7701",
        "7707083893 / 770701001", "ООО {РОМАШКА}", "ОРЛОВА ОЛЬГА ОЛЕГОВНА", "Код региона 77",
        "Улица АРБАТ УЛ", "3. Доходы, облагаемые по ставке 13%", "1000.00", "103", "400.00",
        "45286555000", "18210102021011000110", "260", "СИДОРОВА А.И.", "М.П."})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;

  // An entrepreneur's INN stands alone.
  report.Entrepreneur = true;
  report.Kpp = "";
  const std::string own = Printed(report, person, wages);
  EXPECT_EQ(own.find("7707083893 /"), std::string::npos) << own;
  EXPECT_NE(own.find("предпринимателя) 7707083893"), std::string::npos) << own;
}

TEST(CertPrint2005, TabStopsAndLinesInTheRtf) {
  TTempFolder tmp;
  ndfl2::TCertRtfPerson person;
  person.Status = "1";
  person.Address[7] = "ХИМКИНСКИЙ";
  person.Address[16] = "АРБАТ";
  person.Address[17] = "УЛ";
  ndfl2::TSection wages;
  wages.Values = {{"НС%", "13"}, {"УУ", "2000.00"}, {"УО", "1600.00"}, {"СИн", "77"}};
  wages.Lines = {{"1", "2000", "1000.00", "", ""},
                 {"2", "2000", "1000.00", "", ""},
                 {"3", "2000", "1000.00", "", ""}};
  Print({}, person, wages, tmp / "NDFL2.rtf");
  const std::string rtf = FileBytes(tmp / "NDFL2.rtf");
  EXPECT_NE(rtf.find("\\tx425\\tqr\\tx10206\\f1\\fs18 4.2.\\tab " +
                     H("Номер уведомления, подтверждающего право на имущественный налоговый "
                       "вычет ") +
                     "{\\ul\\tab}{\\b\\ul 77}"),
            std::string::npos);
  EXPECT_NE(rtf.find("\\tx426\\tqr\\tx4961\\tx5103\\tqr\\tx10206\\f1\\fs18 5.1.\\tab " +
                     H("Общая сумма дохода ") + "{\\ul\\tab}{\\b\\ul 2000.00}\\tab 5.2. " +
                     H("Облагаемая сумма дохода ") + "{\\ul\\tab}{\\b\\ul 1600.00}"),
            std::string::npos);
  EXPECT_EQ(rtf.find("\\tldul"), std::string::npos);
  const std::string label = "\\clvertalc\\clbrdrl\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10\\cellx";
  for (const char *edge : {"1701", "3969", "6521", "9640"})
    EXPECT_NE(rtf.find(label + edge), std::string::npos) << edge;
  EXPECT_NE(rtf.find(H("по ставке ") + "{\\b 13}%"), std::string::npos);
  // A name without its abbreviation keeps the blank that joins them; the street has both.
  EXPECT_NE(rtf.find(H(" Район ") + "{\\b\\ul ХИМКИНСКИЙ }"), std::string::npos);
  EXPECT_NE(rtf.find(H("Улица ") + "{\\b\\ul АРБАТ УЛ}"), std::string::npos);
  // The person's row, section 3's heading and two rows, 4.1's heading and one row, table 6's
  // heading and one row: each on its own definition.
  EXPECT_EQ(TextCount(rtf, "\\trowd"), 8u);
  EXPECT_EQ(TextCount(rtf, "\\lastrow"), 0u);
  EXPECT_EQ(rtf.find("\\s1"), std::string::npos);
}

// The 2005 form underlines every value it does not say otherwise of: the deductions of item 4.1
// and the transfers of table 6 bold and underlined; section 3's lines bold only.
TEST(CertPrint2005, DeductionsAndTransfersUnderlinedTheIncomesNot) {
  TTempFolder tmp;
  ndfl2::TCertRtfPerson person;
  person.Transfers = {{"45286555000", "18210102021011000110", "260"}};
  ndfl2::TSection wages;
  wages.Values = {{"НС%", "13"}};
  wages.Lines = {{"1", "2000", "1000.00", "", ""}, {"13", "", "", "103", "400.00"}};
  Print({}, person, wages, tmp / "NDFL2.rtf");
  const std::string rtf = FileBytes(tmp / "NDFL2.rtf");
  for (const char *value : {"103", "400.00", "45286555000", "18210102021011000110", "260"})
    EXPECT_NE(rtf.find(std::string("{\\b\\ul ") + value + "}"), std::string::npos) << value;
  for (const char *value : {"2000", "1000.00"}) {
    EXPECT_NE(rtf.find(std::string("{\\b ") + value + "}"), std::string::npos) << value;
    EXPECT_EQ(rtf.find(std::string("{\\b\\ul ") + value + "}"), std::string::npos) << value;
  }
  // Cells at 9 pt, the deductions centred and right-aligned in their pairs.
  EXPECT_NE(rtf.find("\\qc\\f1\\fs18 {\\b\\ul 103}"), std::string::npos);
  EXPECT_NE(rtf.find("\\qr\\f1\\fs18 {\\b\\ul 400.00}"), std::string::npos);
}

// A sheet a certificate, as the form prints: one alone; in a list of three, the last with an
// income of every month at two codes and eight deductions of the year, each on its own sheet.
TEST(CertPrint2005, ASheetACertificate) {
  ndfl2::TCertRtfReport report;
  report.Year = "2005";
  report.Accountant = "СИДОРОВА А.И.";
  ndfl2::TCertRtfPerson person;
  person.Surname = "ОРЛОВА";
  person.Sex = "2";
  person.Transfers = {{"45286555000", "18210102021011000110", "260"},
                      {"45286555000", "18210102021011000110", "130"}};
  ndfl2::TSection wages;
  wages.RateCode = "П";
  wages.Values = {{"НС%", "13"}, {"УУ", "2000.00"}, {"НИ", "260"}};
  wages.Lines = {{"1", "2000", "1000.00", "", ""}, {"13", "", "", "103", "400.00"}};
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

// A certificate printed from its editor, opened from the list of a document whose parameters
// name the tax office 7713; Edit types into the editor before its print, Then answers what the
// print shows.
class CertPrint05aList : public TDocumentFixture {
protected:
  void PrintFromTheEditor(const std::function<void(TScriptedUser &)> &Then = {},
                          const std::function<void(QDialog *)> &Edit = {}) {
    ASSERT_TRUE(BooksWrite());
    RecordsAppend(Job + "People.LXB", {{{"К", "Код"}},
                                       {{"К", "1"},
                                        {"ФН", "1"},
                                        {"ФФ", "ОРЛОВА"},
                                        {"НСк", "П"},
                                        {"НС%", "13"},
                                        {"ДВМ", "1"},
                                        {"ДВК", "2000"},
                                        {"ДВУ", "1000.00"},
                                        {"ДВк", " "},
                                        {"ДВу", " "}}});
    TDocValues values = NewValues();
    User()
        .In("FormI050Job")
        .Then(ParamsTyped)
        .In("FormP050")
        .Then([](QDialog *w) {
          for (QWidget *l : w->findChildren<QWidget *>())
            if (l->objectName().endsWith(QStringLiteral("LxColLiListBox")))
              QTest::keyClick(l, Qt::Key_Home);
          ClickButton(w, "BitBtnEdit");
          ClickButton(w, "BitBtnCancel");
        })
        .In("FormP050Job")
        .Then([Edit](QDialog *e) {
          if (Edit)
            Edit(e);
          ClickButton(e, "BitBtnPrint");
          ClickButton(e, "BitBtnCancel");
        });
    if (Then)
      Then(User());
    ASSERT_TRUE(TestHost().Execute(values));
  }
};

// The editor's print takes the tax office the 2005 parameters window keeps (its one office, ФНС).
TEST_F(CertPrint05aList, TheTitleNamesTheTaxOfficeOfTheParameters) {
  TOpenerStandIn opener;
  PrintFromTheEditor();
  ASSERT_TRUE(opener.WasOpened(Job + "NDFL2.rtf"));
  const std::string text = TOffice::Text(Job + "NDFL2.rtf");
  EXPECT_NE(text.find("за 2005 год № 1 в ИМНС 7713"), std::string::npos) << text;
}

// The notice date is printed as the editor shows it, also one that is no date (the card would
// not keep it).
TEST_F(CertPrint05aList, TheNoticeDateAsTheEditorShowsIt) {
  TOpenerStandIn opener;
  PrintFromTheEditor({}, [](QDialog *e) { TypeInto(e, "EditRightDate", "31.02.2005"); });
  const std::string text = TOffice::Text(Job + "NDFL2.rtf");
  const size_t label = text.find("Дата выдачи уведомления"), date = text.find("31.02.2005");
  ASSERT_NE(date, std::string::npos) << text;
  EXPECT_LT(label, date);
  EXPECT_LT(date, text.find("4.4. Код налогового органа"));
}

// The editor's print on the form's page: A4 with its margins, Arial of the Cyrillic set for every
// text, CR LF line ends, and the heavy lines that part the halves of table 3, the pairs of table
// 4.1 and the halves of table 6, on both cells beside each line.
TEST_F(CertPrint05aList, ThePageFontsAndHeavyLinesOfThePrint) {
  TOpenerStandIn opener;
  PrintFromTheEditor();
  const std::string rtf = FileBytes(Job + "NDFL2.rtf");
  for (const char *part :
       {"{\\rtf1\\ansi\\ansicpg1251", "\\deff1", "\\deflang1049", "{\\f0\\froman\\fcharset204",
        "Times New Roman;}", "{\\f1\\fswiss\\fcharset204", "Arial;}", "\\paperw11906",
        "\\paperh16838", "\\margl993", "\\margr567", "\\margt567", "\\margb851", "\\headery397",
        "\\footery397"})
    EXPECT_NE(rtf.find(part), std::string::npos) << part;
  const size_t body = rtf.find("\\pard");
  ASSERT_NE(body, std::string::npos);
  EXPECT_EQ(rtf.find("\\f0", body), std::string::npos) << "a text in Times New Roman";
  EXPECT_EQ(TextCount(rtf, "\n"), TextCount(rtf, "\r\n"));
  // Each heavy line is the right edge of the cell before it and the left edge of the one after,
  // in the heading and the one row of each table: one line in tables 3 and 6, three in 4.1.
  const std::string before = "\\clbrdrr\\brdrs\\brdrw30\\cellx",
                    after = "\\clbrdrl\\brdrs\\brdrw30\\clbrdrr\\brdrs\\brdrw10\\cellx";
  for (const auto &[edge, next] : {std::pair{"5103", "5670"},
                                   {"2552", "3402"},
                                   {"5103", "5954"},
                                   {"7655", "8505"},
                                   {"5103", "6350"}}) {
    EXPECT_GE(TextCount(rtf, before + edge + "\\"), 2u) << edge;
    EXPECT_EQ(TextCount(rtf, after + next + "\\"), 2u) << next;
  }
  EXPECT_EQ(TextCount(rtf, "brdrw30"), 2u * 2u * (1u + 3u + 1u));
}

// A print that cannot make its file names the file whole, however long its name.
TEST_F(CertPrint05aList, AFailedPrintNamesTheFileWhole) {
  ASSERT_TRUE(OsFolderCreate(Job + "NDFL2.rtf"));
  ASSERT_GT((Job + "NDFL2.rtf").size(), 40u);
  std::string box;
  PrintFromTheEditor([&box](TScriptedUser &user) {
    user.In("Внимание!").Then([&box](QDialog *d) {
      box = QtToCp(ChildNamed(d, "Label1")->property("text").toString());
      d->done(mrCancel);
    });
  });
  // The box shows its line breaks as new lines.
  EXPECT_EQ(box, "\nОшибка создания файла:\n" + Job + "NDFL2.rtf\nУказана папка, а не файл.\n");
}

} // namespace
} // namespace incomecert05a
