// The printed certificates, NDFL2.rtf, read back through LibreOffice: from the list every
// certificate once in the order shown, a page for each rate with its number from the second on,
// the person, the monthly sums and the totals; from the editor the certificate as it is typed.
// The barcode is glyph text of a barcode font the document declares.
#include "forms/common/RtfPage.h"
#include "forms/ndfl2/IncomeCert17a/Tables.h"
#include "forms/ndfl2/IncomeCert17a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/CertRtf.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/FormP050Job.h"
#include "forms/ndfl2/common/P050View.h"
#include "forms/ndfl2/common/tests/LongPrints.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxMaster.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"

#include <QLineEdit>
#include <QTest>

namespace incomecert17a {
namespace {

using TCard = std::vector<std::pair<std::string, std::string>>;

// Whether the run that holds exactly Text (cp1251) is bold by its own style or its paragraph's:
// the styles of the runs before it in the paragraph are not its own.
bool OwnRunBold(const std::string &Flat, const std::string &Text) {
  const size_t at = Flat.find(">" + CpToQt(Text).toStdString() + "<");
  if (at == std::string::npos)
    return false;
  const std::string key = "text:style-name=\"";
  const auto bold = [&Flat, &key](size_t Name) {
    const size_t from = Name + key.size();
    const std::string name = Flat.substr(from, Flat.find('"', from) - from);
    const size_t style = Flat.find("<style:style style:name=\"" + name + "\"");
    return style != std::string::npos &&
           Flat.substr(style, Flat.find("</style:style>", style) - style)
                   .find("fo:font-weight=\"bold\"") != std::string::npos;
  };
  return bold(Flat.rfind(key, at)) || bold(Flat.rfind("<text:p " + key, at) + 8);
}

size_t Count(const std::string &Text, const std::string &Part) {
  size_t n = 0;
  for (size_t at = Text.find(Part); at != std::string::npos; at = Text.find(Part, at + 1))
    ++n;
  return n;
}

// Selects the list's line of the card with Code.
void CardSelect(QDialog *List, const std::string &Code) {
  auto &list = *static_cast<ndfl2::TFormP050 *>(List);
  for (int line = 0; line < list.View->ListBox->Lines.Count(); ++line) {
    int32_t kind;
    std::string code;
    list.View->ItemCode.EntryGet(list.View->RowOfLine(line), kind, code);
    if (code == Code)
      list.View->LineSelect(line);
  }
}

// Every group the document opens it closes, and none before it is opened.
bool Balanced(const std::string &Rtf) {
  int depth = 0;
  for (size_t i = 0; i < Rtf.size(); ++i) {
    if (Rtf[i] == '\\')
      ++i;
    else if (Rtf[i] == '{')
      ++depth;
    else if (Rtf[i] == '}' && --depth < 0)
      return false;
  }
  return depth == 0;
}

TEST(CertPrint, BarcodeGlyphsOfTheChosenFont) {
  struct TCase {
    int32_t Choice;
    const char *Cell;
  };
  const TCase cases[] = {{1, "\\f36\\fs72 :DJJA*jabf:\\cell }"},
                         {2, "\\f37\\fs72 !3990-jabf!\\cell }"},
                         {0, "\\f1\\fs18 \\cell }"},
                         {7, "\\f1\\fs18 \\cell }"}};
  for (const TCase &c : cases) {
    TTempFolder tmp;
    ndfl2::TCertRtfReport report;
    report.Barcode = c.Choice;
    TOpenerStandIn opener;
    ASSERT_TRUE(RtfPrintRun({.FileName = tmp / "NDFL2.rtf", .Viewer = ""}, [&](TRtfPage &Page) {
      ndfl2::CertRtfHeadWrite(Page);
      ndfl2::CertRtfWrite(Page, report, {}, {});
      Page.EndWrite();
    }));
    const std::string rtf = FileBytes(tmp / "NDFL2.rtf");
    EXPECT_TRUE(Balanced(rtf)) << c.Choice;
    EXPECT_NE(rtf.find("{\\f36\\fnil\\fcharset2"), std::string::npos);
    EXPECT_NE(rtf.find("{\\f37\\fnil\\fcharset0"), std::string::npos);
    EXPECT_NE(rtf.find(c.Cell), std::string::npos) << c.Choice;
  }
}

std::string SectionPrint(const ndfl2::TSection &Section) {
  TTempFolder tmp;
  TOpenerStandIn opener;
  EXPECT_TRUE(RtfPrintRun({.FileName = tmp / "NDFL2.rtf", .Viewer = ""}, [&](TRtfPage &Page) {
    ndfl2::CertRtfHeadWrite(Page);
    ndfl2::CertRtfWrite(Page, {}, {}, {Section});
    Page.EndWrite();
  }));
  return FileBytes(tmp / "NDFL2.rtf");
}

// The deductions of no month in rows of four pairs (and a row of empty pairs when none), the
// social and property notices only under the rate "П", a row of each kind even when none is
// given, the advance payments' notice under every rate.
TEST(CertPrint, DeductionsAndNoticesOfARate) {
  const std::string social = "Уведомление, подтверждающее право на социальный налоговый вычет:",
                    property =
                        "Уведомление, подтверждающее право на имущественный налоговый вычет:",
                    advance = "Уведомление, подтверждающее право на уменьшение налога на "
                              "фиксированные авансовые платежи:";
  const auto deductions = [](int Count) {
    std::vector<ndfl2::TSectionLine> lines = {{"1", "2000", "10000", "", ""}};
    for (int k = 0; k < Count; ++k)
      lines.push_back({"13", "", "", "31" + std::to_string(k), "100"});
    return lines;
  };
  const std::vector<ndfl2::TSectionNotice> all = {{"2", "7701", "S1", "20170301"},
                                                  {"1", "7702", "P1", "20170302"},
                                                  {"3", "7703", "A1", "20170303"},
                                                  {"2", "7704", "S2", "20170304"}};
  struct TCase {
    const char *Name;
    const char *Rate;
    int Deductions;
    std::vector<ndfl2::TSectionNotice> Notices;
    int DeductionRows; // with the head row; 0: no section 4
    size_t Social, Property, Advance;
  };
  const TCase cases[] = {
      {"six deductions: two rows", "П", 6, all, 3, 2, 1, 1},
      {"four deductions: one row", "П", 4, {}, 2, 1, 1, 1},
      {"none: a row of empty pairs", "П", 0, {}, 2, 1, 1, 1},
      {"another rate: the advance payments only", "Н", 2, all, 0, 0, 0, 1},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    ndfl2::TSection s;
    s.RateCode = c.Rate;
    s.Values = {{"НС%", "13"}};
    s.Lines = deductions(c.Deductions);
    s.Notices = c.Notices;
    const std::string rtf = SectionPrint(s);
    EXPECT_TRUE(Balanced(rtf));
    const size_t heading = rtf.find("4. Стандартные, социальные и имущественные налоговые вычеты");
    if (c.DeductionRows == 0) {
      EXPECT_EQ(heading, std::string::npos);
    } else {
      ASSERT_NE(heading, std::string::npos);
      EXPECT_EQ(Count(rtf.substr(heading, rtf.find(social) - heading), "\\row }"),
                size_t(c.DeductionRows));
      EXPECT_EQ(rtf.find("\\b\\f1\\fs18 100.00\\cell }", heading) != std::string::npos,
                c.Deductions > 0);
    }
    EXPECT_EQ(Count(rtf, social), c.Social);
    EXPECT_EQ(Count(rtf, property), c.Property);
    EXPECT_EQ(Count(rtf, advance), c.Advance);
    // The notice of advance payments with its number, date and office.
    for (const char *part : {"A1\\cell }", "03.03.2017\\cell }", "7703\\cell }"})
      EXPECT_EQ(rtf.find(part) != std::string::npos, !c.Notices.empty()) << part;
  }
}

// A rate without income lines: the income table is its head alone, and the deductions' heading
// and table follow it outside it, a sheet for the whole certificate.
TEST(CertPrint, ARateWithoutIncomes) {
  ndfl2::TSection s;
  s.RateCode = "П";
  s.Values = {{"НС%", "13"}};
  s.Lines = {{"13", "", "", "311", "5000"}};
  TTempFolder tmp;
  TOpenerStandIn opener;
  ASSERT_TRUE(RtfPrintRun({.FileName = tmp / "NDFL2.rtf", .Viewer = ""}, [&](TRtfPage &Page) {
    ndfl2::CertRtfHeadWrite(Page);
    ndfl2::CertRtfWrite(Page, {}, {}, {s});
    Page.EndWrite();
  }));
  const std::string rtf = FileBytes(tmp / "NDFL2.rtf");
  EXPECT_EQ(rtf.find("\\irow1"), std::string::npos);
  // The heading a paragraph of its own: the table before it closed.
  const std::string flat = TOffice::Flat(tmp / "NDFL2.rtf");
  const QByteArray heading =
      CpToQt("4. Стандартные, социальные и имущественные налоговые вычеты").toUtf8();
  const size_t at = flat.find(heading.toStdString());
  ASSERT_NE(at, std::string::npos);
  const size_t opened = flat.rfind("<table:table ", at);
  ASSERT_NE(opened, std::string::npos);
  EXPECT_NE(flat.find("</table:table>", opened), std::string::npos);
  EXPECT_LT(flat.find("</table:table>", opened), at);
  EXPECT_EQ(TOffice::Sheets(tmp / "NDFL2.rtf"), 1);
}

// The income table's halves and the deductions' pairs parted by a line of 30 twips; a notice's
// caption centred in its row's height, its values at the foot of their cells.
TEST(CertPrint, TheTablesLinesAndTheNoticesCells) {
  ndfl2::TSection s;
  s.RateCode = "П";
  s.Values = {{"НС%", "13"}};
  s.Lines = {{"1", "2000", "10000", "", ""}};
  const std::string rtf = SectionPrint(s);
  const std::string thick = "\\brdrs\\brdrw30 ";
  const size_t income = rtf.find("3. Доходы"), deductions = rtf.find("4. Стандартные");
  ASSERT_NE(deductions, std::string::npos);
  const std::pair<size_t, const char *> edges[] = {{income, "\\cellx5103"},
                                                   {deductions, "\\cellx2552"},
                                                   {deductions, "\\cellx5103"},
                                                   {deductions, "\\cellx7655"}};
  for (const auto &[from, edge] : edges) {
    const size_t at = rtf.find(edge, from);
    ASSERT_NE(at, std::string::npos) << edge;
    const size_t right = rtf.rfind("\\clbrdrr", at);
    EXPECT_EQ(rtf.compare(right + 8, thick.size(), thick), 0) << edge;
    const size_t left = rtf.find("\\clbrdrl", at);
    EXPECT_EQ(rtf.compare(left + 8, thick.size(), thick), 0) << edge;
  }
  EXPECT_EQ(Count(rtf, "\\brdrw30 "), 4u + 6u);
  EXPECT_NE(rtf.find("\\trowd \\irow0\\irowband0\\ts11\\trgaph57\\trleft-57"), std::string::npos);
  EXPECT_NE(rtf.find("\\trowd \\irow1\\irowband1\\lastrow \\ts11\\trgaph57\\trleft-57"),
            std::string::npos);
  const size_t notice = rtf.rfind("\\cellx3969", rtf.find("Уведомление"));
  ASSERT_NE(notice, std::string::npos);
  const size_t row = rtf.rfind("\\trowd", notice);
  EXPECT_EQ(Count(rtf.substr(row, notice - row), "\\clvertalc"), 1u);
  EXPECT_EQ(Count(rtf.substr(notice, rtf.find("\\cellx10206", notice) - notice), "\\clvertalb"),
            6u);
}

// The title's cell: on the first page the heading, the year's line and the sign line; on a
// later page, after "Страница 2", the heading and the year's line only.
TEST(CertPrint, TitleLinesOfTheFirstAndALaterPage) {
  TTempFolder tmp;
  ndfl2::TCertRtfReport report;
  report.Year = "2017";
  report.Date = "01.02.2018";
  ndfl2::TSection s;
  s.RateCode = "П";
  s.Values = {{"НС%", "13"}};
  ndfl2::TCertRtfPerson person;
  person.Number = "7";
  person.Sign = "1";
  TOpenerStandIn opener;
  ASSERT_TRUE(RtfPrintRun({.FileName = tmp / "NDFL2.rtf", .Viewer = ""}, [&](TRtfPage &Page) {
    ndfl2::CertRtfHeadWrite(Page);
    ndfl2::CertRtfWrite(Page, report, person, {s, s});
    Page.EndWrite();
  }));
  const std::string rtf = FileBytes(tmp / "NDFL2.rtf");
  EXPECT_TRUE(Balanced(rtf));
  const auto titleCell = [&rtf](size_t From) {
    const size_t at = rtf.find("СПРАВКА О ДОХОДАХ", From);
    return rtf.substr(at, rtf.find("\\row", at) - at);
  };
  const std::string first = titleCell(0), later = titleCell(rtf.find("Страница 2"));
  EXPECT_EQ(Count(first, "\\par"), 2u) << first;
  EXPECT_NE(first.find("Признак "), std::string::npos);
  EXPECT_EQ(Count(later, "\\par"), 1u) << later;
  EXPECT_EQ(later.find("Признак"), std::string::npos);
  EXPECT_NE(later.find("{\\b\\f1\\fs18\\ul  01.02.2018  }"), std::string::npos) << later;
}

// One person and a list of four, each of a year of three rates: the resident rate's page of
// 36 income lines, 11 deductions and four notices is taller than its sheet at the form's row
// heights, and its signatory goes on to a second sheet; each further rate's page a sheet of
// its own, each page ending with the signatory's line.
TEST(CertPrint, AYearOfThreeRatesOnTheSheetsOfItsPages) {
  ndfl2::YearSheetsCheck(ndfl2::CertRtfWriterOf(ndfl2::CertRtfHeadLayout), {2, 1, 1}, "(подпись)");
}

// The registers of 150 certificates run over their sheets, each row whole.
TEST(CertPrint, LongRegistersFillTheirSheets) {
  TTempFolder tmp;
  ndfl2::RegistersFlowCheck(tmp.Path(), Reestr, "2017");
}

// A resident of three rates, shown apart by the sort, and a cancelling certificate.
const std::vector<TCard> Cards = {
    {{"К", "Код"}},
    {{"К", "1"},
     {"ФН", "007"},
     {"ФФ", "Петров"},
     {"ФИ", "Иван"},
     {"ФО", "Ильич"},
     {"ФИНН", "500100732259"},
     {"ФС", "1"},
     {"ФДр", "19800115"},
     {"ФГ", "643"},
     {"ФМ", "21"},
     {"ФМн", "45 01 123456"},
     {"СтавКол", "3"},
     {"0_НСк", "П"},
     {"0_НС%", "13"},
     {"0_ДВМ", "1"},
     {"0_ДВК", "2000"},
     {"0_ДВУ", "10000"},
     {"0_ДВк", ""},
     {"0_ДВу", ""},
     {"0_ДВМ", "13"},
     {"0_ДВК", ""},
     {"0_ДВУ", ""},
     {"0_ДВк", "311"},
     {"0_ДВу", "5000"},
     {"0_УВЕт", "1"},
     {"0_УВЕф", "7701"},
     {"0_УВЕн", "77"},
     {"0_УВЕд", "20170310"},
     {"0_УУ", "10000.00"},
     {"0_УО", "5000.00"},
     {"0_НИ", "650"},
     {"0_НУ", "650"},
     {"1_НСк", "Д"},
     {"1_НС%", "13"},
     {"1_ДВМ", "5"},
     {"1_ДВК", "1010"},
     {"1_ДВУ", "300.75"},
     {"1_УУ", "300.75"},
     {"2_НСк", "В"},
     {"2_НС%", "35"},
     {"2_ДВМ", "6"},
     {"2_ДВК", "2610"},
     {"2_ДВУ", "999.99"},
     {"2_УУ", "999.99"}},
    {{"К", "2"}, {"ФН", "2"}, {"ФФ", "Сидоров"}, {"ФИ", "Петр"}, {"Nk", "99"}}};

class CertPrintTest : public TDocumentFixture {};

TEST_F(CertPrintTest, ListPrintEachCertificateOnceAPageARate) {
  RecordsAppend(Job + "People.LXB", Cards);
  TOpenerStandIn opener;
  TDocValues values = NewValues();
  User().In("FormI050Job").Press("BitBtnOK").In("FormP050").Then([](QDialog *w) {
    auto &list = *static_cast<ndfl2::TFormP050 *>(w);
    for (int column : {1, 2, 8})
      list.View->HeaderSectionClick(column);
    ClickButton(w, "BitBtnPrint");
    ClickButton(w, "BitBtnCancel");
  });
  ASSERT_TRUE(TestHost().Execute(values));
  ASSERT_TRUE(opener.WasOpened(Job + "NDFL2.rtf"));
  const std::string text = TOffice::Text(Job + "NDFL2.rtf");
  EXPECT_EQ(Count(text, "СПРАВКА О ДОХОДАХ ФИЗИЧЕСКОГО ЛИЦА"), 4u) << "three pages and one";
  EXPECT_EQ(TOffice::Sheets(Job + "NDFL2.rtf"), 4) << "a sheet a page";
  EXPECT_EQ(Count(text, "Ильич"), 1u) << "the person on the first page only\n" << text;
  for (const char *part :
       {"Страница 2", "Страница 3", "500100732259", "45 01 123456", "7", "10000.00", "5000.00",
        "300.75", "999.99", "Сидоров", "15.01.1980", "1. Данные о налоговом агенте", "7707083893",
        "ООО РОМАШКА", "4. Стандартные, социальные и имущественные налоговые вычеты", "311",
        "10.03.2017", "5. Общие суммы дохода и налога"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
  EXPECT_EQ(Count(text, "Страница 4"), 0u);
  // The signatory's label is two paragraphs of its cell, on every page.
  EXPECT_EQ(Count(text, "агента),2 - "), 0u) << text;
  EXPECT_EQ(Count(text, "правопреемник налогового агента),\n2 - представитель налогового агента"),
            4u)
      << text;
  // The cancelling certificate, sorted first, stands first; Петров's pages follow.
  EXPECT_LT(text.find("Сидоров"), text.find("Ильич"));
  // The title's words between its values in the label's font and size only: on each page they
  // keep the heading's bold, not its underline.
  const std::string rtf = FileBytes(Job + "NDFL2.rtf");
  EXPECT_EQ(Count(rtf, " }{\\f1\\fs18  \\'e3\\'ee\\'e4 \\'b9 }{\\b\\f1\\fs18\\ul  "), 4u);
  EXPECT_EQ(Count(rtf, " }{\\f1\\fs18  от }{\\b\\f1\\fs18\\ul  "), 4u);
  // The font table: the text fonts' script variants by the form's numbers, 178 to 196.
  const std::string fonts = rtf.substr(0, rtf.find("{\\colortbl"));
  const std::pair<int, int> variants[] = {{180, 0},   {178, 238}, {181, 161}, {182, 162},
                                          {183, 177}, {184, 178}, {185, 186}, {186, 163}};
  for (const auto &[number, charset] : variants)
    for (const auto &[step, family] : {std::pair{0, "froman"}, std::pair{10, "fswiss"}})
      EXPECT_EQ(Count(fonts, "{\\f" + std::to_string(number + step) + "\\" + family + "\\fcharset" +
                                 std::to_string(charset) + "\\fprq2 "),
                1u)
          << number + step;
  for (const char *beyond : {"{\\f179\\", "{\\f187\\", "{\\f189\\", "{\\f197\\", "{\\f198\\"})
    EXPECT_EQ(Count(fonts, beyond), 0u) << beyond;
  // The first section's page and its column gap.
  EXPECT_EQ(Count(rtf, "\\sectd \\linex0\\headery397\\footery397\\colsx709\\endnhere"), 1u);
  // The style sheet: Normal at 10 pt, heading 1 bold at 12 pt, the paragraph font, the plain and
  // the gridded table.
  const std::string styles = rtf.substr(rtf.find("{\\stylesheet"));
  for (const char *style :
       {"\\fs20\\lang1049", "Normal;", "\\b\\fs24\\lang1049 \\sbasedon0 \\snext0 heading 1;",
        "Default Paragraph Font;", "Normal Table;",
        "\\trbrdrv\\brdrs\\brdrw10 \\sbasedon11 \\snext15 Table Grid;"})
    EXPECT_NE(styles.substr(0, styles.find("{\\info")).find(style), std::string::npos) << style;
}

// Notices of one kind print in the order their list shows them, by date, whatever order the
// card stored them in: the 2017 list print and the editor's print of the card alike.
TEST_F(CertPrintTest, NoticesOfAKindInTheOrderOfTheirDates) {
  TItems card = Cards[1];
  card.insert(card.begin() + 24, {{"0_УВЕт", "2"},
                                  {"0_УВЕф", "7704"},
                                  {"0_УВЕн", "S4"},
                                  {"0_УВЕд", "20170304"},
                                  {"0_УВЕт", "2"},
                                  {"0_УВЕф", "7702"},
                                  {"0_УВЕн", "S2"},
                                  {"0_УВЕд", "20170302"}});
  RecordsAppend(Job + "People.LXB", {Cards[0], card});
  TOpenerStandIn opener;
  TDocValues values = NewValues();
  User().In("FormI050Job").Press("BitBtnOK").In("FormP050").Then([](QDialog *w) {
    ClickButton(w, "BitBtnPrint");
    ClickButton(w, "BitBtnCancel");
  });
  ASSERT_TRUE(TestHost().Execute(values));
  ASSERT_TRUE(opener.WasOpened(Job + "NDFL2.rtf"));
  const std::string text = TOffice::Text(Job + "NDFL2.rtf");
  const size_t second = text.find("02.03.2017"), fourth = text.find("04.03.2017"),
               property = text.find("10.03.2017");
  ASSERT_NE(second, std::string::npos) << text;
  ASSERT_NE(fourth, std::string::npos) << text;
  EXPECT_LT(second, fourth) << text;
  EXPECT_LT(text.find("S2"), text.find("S4"));
  // Social notices, kind 2, stand before the property notice of kind 1.
  EXPECT_LT(fourth, property);
}

TEST_F(CertPrintTest, EditorPrintsTheCertificateAsTyped) {
  RecordsAppend(Job + "People.LXB", Cards);
  TOpenerStandIn opener;
  TDocValues values = NewValues();
  User()
      .In("FormI050Job")
      .Press("BitBtnOK")
      .In("FormP050")
      .Then([](QDialog *w) {
        // The cancelling certificate, card 2.
        CardSelect(w, "2");
        ClickButton(w, "BitBtnEdit");
        ClickButton(w, "BitBtnCancel");
      })
      .In("FormP050Job")
      .Then([](QDialog *w) {
        TypeInto(w, "EditName", "Сидоренко {ред}");
        ClickButton(w, "BitBtnPrint");
        ClickButton(w, "BitBtnCancel");
      })
      .In("Результаты проверки")
      .Answer(mrCancel); // "Оставить так": the warnings do not stop the print
  ASSERT_TRUE(TestHost().Execute(values));
  ASSERT_TRUE(opener.WasOpened(Job + "NDFL2.rtf"));
  const std::string text = TOffice::Text(Job + "NDFL2.rtf");
  EXPECT_EQ(Count(text, "СПРАВКА О ДОХОДАХ ФИЗИЧЕСКОГО ЛИЦА"), 1u);
  EXPECT_NE(text.find("Сидоренко {ред}"), std::string::npos) << text;
  // The sign line follows the title's closed paragraph: its labels stand plain, its values bold,
  // where "год №" and " от " keep the title's bold inside it.
  const std::string flat = TOffice::Flat(Job + "NDFL2.rtf");
  for (const char *label : {"Признак ", "номер корректировки ", "в ИФНС (код) "})
    EXPECT_FALSE(OwnRunBold(flat, label)) << label;
  for (const char *bold : {"год № ", "1 ", "99 ", "7701 "})
    EXPECT_TRUE(OwnRunBold(flat, bold)) << bold;
}

// The editor's print carries a rate section's totals as the user left them in its window,
// unsaved, and as entered: a total typed over the one its lines give is printed as typed.
TEST_F(CertPrintTest, EditorPrintsTheSectionTotalsAsEnteredUnsaved) {
  RecordsAppend(Job + "People.LXB", Cards);
  TOpenerStandIn opener;
  TDocValues values = NewValues();
  std::string computed;
  User()
      .In("FormI050Job")
      .Press("BitBtnOK")
      .In("FormP050")
      .Then([](QDialog *w) {
        CardSelect(w, "1");
        ClickButton(w, "BitBtnEdit");
        ClickButton(w, "BitBtnCancel");
      })
      .In("FormP050Job")
      .Then([](QDialog *w) {
        auto &editor = *static_cast<ndfl2::TFormP050Job *>(w);
        TLxColLi &sections = *editor.SectionList->ColLi;
        for (int line = 0; line < sections.ListBox->Lines.Count(); ++line)
          if (sections.RowOfLine(line) == 0)
            sections.LineSelect(line);
        QTest::keyClick(sections.ListBox, Qt::Key_Space);
        ClickButton(w, "BitBtnPrint");
        ClickButton(w, "BitBtnCancel");
      })
      .In("FormStavka")
      .Then([&computed](QDialog *d) {
        computed = QtToCp(static_cast<QLineEdit *>(ChildNamed(d, "EditSumFullCalc"))->text());
        TypeInto(d, "EditSumFull", "12345.67");
        TypeInto(d, "EditTaxPerech", "649");
        ClickButton(d, "BitBtnOK");
      })
      .In("Результаты проверки")
      .Answer(mrCancel);
  ASSERT_TRUE(TestHost().Execute(values));
  ASSERT_TRUE(opener.WasOpened(Job + "NDFL2.rtf"));
  EXPECT_EQ(computed, "10000.00");
  const std::string text = TOffice::Text(Job + "NDFL2.rtf");
  // The first rate's totals, each value in the cell after its label.
  const auto after = [&text](const std::string &Label) {
    const size_t at = text.find(Label + "\n");
    return at == std::string::npos
               ? std::string()
               : text.substr(at + Label.size() + 1,
                             text.find('\n', at + Label.size() + 1) - (at + Label.size() + 1));
  };
  EXPECT_EQ(after("Общая сумма дохода"), "12345.67") << text;
  EXPECT_EQ(after("Сумма налога перечисленная"), "649") << text;
  EXPECT_EQ(after("Налоговая база"), "5000.00") << "as stored";
  // Nothing was saved: the card keeps its stored totals.
  EXPECT_EQ(FileBytes(Job + "People.LXB").find("12345.67"), std::string::npos);
}

// A certificate opened in the 2017 editor shows each rate by the rates book's name and remark of
// 1 January, whatever the card held.
TEST_F(CertPrintTest, TheRatesNamedByTheBookOnOpening) {
  std::vector<TItems> cards = {Cards[0], Cards[1]};
  for (auto &[key, value] : cards[1])
    if (key == "0_НС%")
      value = "99";
  cards[1].push_back({"0_НС%й", "старое"});
  RecordsAppend(Job + "People.LXB", cards);
  std::vector<std::string> names;
  TDocValues values = NewValues();
  User()
      .In("FormI050Job")
      .Press("BitBtnOK")
      .In("FormP050")
      .Then([](QDialog *w) {
        static_cast<ndfl2::TFormP050 *>(w)->View->LineSelect(0);
        ClickButton(w, "BitBtnEdit");
        ClickButton(w, "BitBtnCancel");
      })
      .In("FormP050Job")
      .Then([&names](QDialog *w) {
        for (const ndfl2::TSection &s : static_cast<ndfl2::TFormP050Job *>(w)->Sections)
          names.push_back(s.Value("НС%") + " " + s.Value("НС%й"));
        ClickButton(w, "BitBtnCancel");
      });
  ASSERT_TRUE(TestHost().Execute(values));
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0], "13 Налоговые резиденты");
}

// A double click in the 2017 list remembers the row's certificate: the list selects it again.
TEST_F(CertPrintTest, DoubleClickRemembersTheCertificate) {
  RecordsAppend(Job + "People.LXB", Cards);
  std::string remembered, shown;
  TDocValues values = NewValues();
  User().In("FormI050Job").Press("BitBtnOK").In("FormP050").Then([&](QDialog *w) {
    auto &list = *static_cast<ndfl2::TFormP050 *>(w);
    list.View->LineSelect(0);
    int32_t kind;
    list.View->ItemCode.EntryGet(list.View->RowOfLine(0), kind, shown);
    QTest::mouseDClick(list.View->ListBox->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
    remembered = list.CardCode;
    ClickButton(w, "BitBtnCancel");
  });
  ASSERT_TRUE(TestHost().Execute(values));
  EXPECT_FALSE(shown.empty());
  EXPECT_EQ(remembered, shown);
}

} // namespace
} // namespace incomecert17a
