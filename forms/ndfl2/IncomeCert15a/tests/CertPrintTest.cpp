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

// Drives the certificate printing by two routes and checks the RTF it leaves on disk. Two tests
// hand filled-in structures straight to the RTF writer inside RtfPrintRun, then search the raw
// bytes, where control words and blanks count. The third stores a person card, walks the
// parameters window and the list with a scripted user, and searches mainly the text LibreOffice
// extracts. On both routes the head, the certificate and EndWrite, or the whole scripted session,
// must have finished before the file is read.
TEST(CertPrint2015, BarcodeGlyphsOfTheChosenFont) {
  struct TCase {
    int32_t Choice;
    const char *Cell;
  };
  // Each expected cell runs up to its \cell, so the glyphs must be the cell's whole content. RTF
  // counts \fs in half-points: choices 1 and 2 give 36-point glyphs in fonts 36 and 37, each
  // framed by its own mark, while choice 0 leaves an empty 9-point cell.
  const TCase cases[] = {{1, "\\f36\\fs72 :DJJA*iabi:\\cell }"},
                         {2, "\\f37\\fs72 !3990-iabi!\\cell }"},
                         {0, "\\f1\\fs18 \\cell }"}};
  for (const TCase &c : cases) {
    // A failed search reports only string positions, so the trace is what tells which choice
    // broke.
    SCOPED_TRACE(c.Choice);
    // A new folder for each choice keeps a file printed for the previous one from satisfying the
    // search.
    TTempFolder tmp;
    ndfl2::TCertRtfReport report;
    report.Barcode = c.Choice;
    TOpenerStandIn opener;
    ASSERT_TRUE(RtfPrintRun({.FileName = tmp / "NDFL2.rtf", .Viewer = ""}, [&](TRtfPage &Page) {
      ndfl2::CertRtfHeadWrite(Page);
      // An empty person and no sections are enough here, because the barcode cell is written
      // regardless of them.
      ndfl2::CertRtfWrite(Page, report, {}, {}, PrintLayout);
      Page.EndWrite();
    }));
    const std::string rtf = FileBytes(tmp / "NDFL2.rtf");
    EXPECT_NE(rtf.find(c.Cell), std::string::npos);
    EXPECT_EQ(rtf.find("jabf"), std::string::npos) << "the 2017 form's glyphs";
  }
}

// The agent and the person on tab-stop lines, each value underlined up to its stop, the status
// a row of cells of the table style; the form's name and code in the title's cell; the 2015
// notice cells and margins.
TEST(CertPrint2015, TheAgentAndThePersonOnTabStops) {
  TTempFolder tmp;
  ndfl2::TCertRtfReport report;
  report.Oktmo = "45382000";
  report.Phone = "4951234567";
  report.Inn = "7707083893";
  report.Kpp = "770701001";
  report.Agent = "ООО Ромашка";
  report.Year = "2015";
  report.Date = "01.02.2016";
  ndfl2::TCertRtfPerson person;
  // The title prints this number without its leading zeros: "007" is expected below as "7".
  person.Number = "007";
  person.Inn = "500100732259";
  person.Surname = "Петров";
  person.Name = "Иван";
  person.Patronymic = "Ильич";
  person.Status = "1";
  person.Born = "15.01.1980";
  person.Citizen = "643";
  person.DocCode = "21";
  person.DocNumber = "45 01 123456";
  person.Address[2] = "141400";
  person.Address[3] = "50";
  person.Address[10] = "Химки";
  person.Address[11] = "г";
  person.Address[18] = "3";
  // The code "000" counts as no country: the country line is expected with an empty value.
  person.ResidenceCountry = "000";
  ndfl2::TSection s;
  s.RateCode = "П";
  s.Values = {{"НС%", "13"}};
  // The values are the notice's kind, office, number and date. The checks below cover the widths
  // of the notice's cells, not these values.
  s.Notices = {{"1", "7701", "12", "20160301"}};
  TOpenerStandIn opener;
  ASSERT_TRUE(RtfPrintRun({.FileName = tmp / "NDFL2.rtf", .Viewer = ""}, [&](TRtfPage &Page) {
    ndfl2::CertRtfHeadWrite(Page, PrintLayout);
    ndfl2::CertRtfWrite(Page, report, person, {s}, PrintLayout);
    Page.EndWrite();
  }));
  const std::string rtf = FileBytes(tmp / "NDFL2.rtf");
  const auto has = [&rtf](const std::string &Part) { return rtf.find(Part) != std::string::npos; };
  // The parts are looked for independently, so their order here proves nothing about their order
  // in the file. \cellx is a cell's right edge and \clwWidth its width, so the notice row must add
  // up: 3969 + 1134 = 5103, + 1134 = 6237, + 567 = 6804, + 1134 = 7938. Changing one width moves
  // every edge after it.
  const std::string lines[] = {
      "\\tx2835\\tx5670\\tx7938\\tqr\\tx10348",
      "Код по ОКТМО {\\b\\ul 45382000\\tab }  Телефон {\\b\\ul 4951234567\\tab }  ИНН "
      "{\\b\\ul 7707083893\\tab }  КПП {\\b\\ul 770701001\\tab }\\par }",
      "Налоговый агент {\\b\\ul ООО Ромашка\\tab }",
      "ИНН в Российской федерации {\\b\\ul 500100732259\\tab }  ИНН в стране гражданства "
      "{\\b\\ul \\tab }",
      "Фамилия {\\b\\ul Петров\\tab }  Имя {\\b\\ul Иван\\tab }  Отчество <*> {\\b\\ul "
      "Ильич\\tab }",
      "Код документа, удостоверяющего личность {\\b\\ul 21\\tab }  Серия и номер документа "
      "{\\b\\ul 45 01 123456\\tab }",
      "Почтовый индекс {\\b\\ul 141400\\tab }  Код субъекта {\\b\\ul 50\\tab }",
      "Район {\\b\\ul  \\tab }  Город {\\b\\ul Химки г\\tab }",
      "  Дом {\\b\\ul 3\\tab }",
      "Код страны проживания: {\\b\\ul \\tab }  Адрес {\\b\\ul \\tab }",
      // The status row of the table style, its values above a line.
      "\\ts15\\trgaph57\\trleft-57",
      "\\clbrdrb\\brdrs\\brdrw10 \\clbrdrr\\brdrnone \\cltxlrtb\\clwWidth567\\cellx3402",
      "{\\*\\ts15\\tsrowd",
      "\\b\\f1\\fs16 Форма 2-НДФЛ\\par \\b0 Код формы по КНД 1151078\\cell \\row }",
      // The title's year, number and date underlined as they stand, the date with one blank.
      "\\par за {\\b\\f1\\fs18\\ul 2015}{\\b0\\f1\\fs18  \\'e3\\'ee\\'e4 \\'b9 }"
      "{\\b\\f1\\fs18\\ul 7}{\\b0\\f1\\fs18  от }{\\b\\f1\\fs18\\ul 01.02.2016 }",
      "\\margl993\\margr567\\margt567\\margb851",
      // The appendix's line without an empty one after it.
      "\\f1\\fs14 Приложение N 1 к приказу ФНС России от 30.10.2015 №ММВ-7-11/485@\\par }",
      // The notice's caption, "N", its number, "Дата", its date, "Код ИФНС" and the office.
      "\\cellx3969 ",
      "\\clwWidth1134\\cellx5103 ",
      "\\clwWidth1134\\cellx6237 ",
      "\\clwWidth567\\cellx6804 ",
      "\\clwWidth1134\\cellx7938 ",
  };
  for (const std::string &part : lines)
    EXPECT_TRUE(has(part)) << part;
  // Not the 2017 form's rows of cells.
  for (const char *absent : {"Форма по КНД 1151078", "\\trrh992"})
    EXPECT_FALSE(has(absent)) << absent;
  EXPECT_EQ(TOffice::Sheets(tmp / "NDFL2.rtf"), 1);
}

// GoogleTest does not allow TEST and TEST_F in one suite, so the fixture test needs a suite name
// other than CertPrint2015.
class CertPrintTest : public TDocumentFixture {};

TEST_F(CertPrintTest, ListPrintOfThe2015Form) {
  // The "0_" keys belong to the single section that "СтавКол" announces. The five "0_ДВ" keys
  // repeat once per line, so their order matters and the card cannot be built from a map; a lone
  // blank fills a value the line lacks. The sums agree: 10000 income less the 5000 deduction
  // leaves 5000, and 13% of that is 650.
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
  // The steps are queued before Execute, which shows these windows modally. Cancel after printing
  // closes the list, and without it Execute would not return.
  User().In("FormI050Job").Press("BitBtnOK").In("FormP050").Then([](QDialog *w) {
    ClickButton(w, "BitBtnPrint");
    ClickButton(w, "BitBtnCancel");
  });
  ASSERT_TRUE(TestHost().Execute(values));
  ASSERT_TRUE(opener.WasOpened(Job + "NDFL2.rtf"));
  const std::string text = TOffice::Text(Job + "NDFL2.rtf");
  // The card holds "Петров", yet "ПЕТРОВ" is expected; the direct test above prints the name as
  // given, so the capitals arise before the writer. The signatory, the year and the date are not
  // on the card either and come from the document's own parameters.
  for (const char *part :
       {"Приложение N 1 к приказу ФНС России от 30.10.2015 №ММВ-7-11/485@", "ПЕТРОВ", "ИЛЬИЧ",
        "500100732259", "141400", "Химки г", "Мира ул", "Код страны проживания:", "398", "АЛМАТЫ",
        "10000.00", "5000.00", "650",
        "4. Стандартные, социальные, инвестиционные и имущественные налоговые вычеты",
        "Налоговый агент (1 - налоговый агент, 2 - уполномоченный представитель):",
        "Петров Петр Петрович", "Отчество <*>", "за 2016 год № 7 от 15.02.2017 "})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  for (const char *absent : {"в ред. Приказа ФНС России от 17.01.2018", "реорганизованной"})
    EXPECT_EQ(text.find(absent), std::string::npos) << absent;
  // The first section's page and its column gap.
  EXPECT_NE(FileBytes(Job + "NDFL2.rtf")
                .find("\\sectd \\linex0\\headery397\\footery397\\colsx709\\endnhere"),
            std::string::npos);
  // One certificate of one rate: one sheet.
  EXPECT_EQ(TOffice::Sheets(Job + "NDFL2.rtf"), 1);
}

} // namespace
} // namespace incomecert15a
