// The register of the certificates in both forms, read back through LibreOffice: the
// particulars of the tax agent, each certificate once in the order shown, the sums of every
// rate and their totals.
#include "forms/ndfl2/common/Reestr.h"
#include "forms/common/RtfPage.h"
#include "forms/ndfl2/IncomeCert17a/Tables.h"
#include "forms/ndfl2/IncomeCert17a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/P050View.h"
#include "forms/ndfl2/common/tests/ReestrMenuRead.h"
#include "framework/storage/tests/StoreFiles.h"
#include "testkit/Office.h"

namespace incomecert17a {
namespace {

using TCard = std::vector<std::pair<std::string, std::string>>;

// The text LibreOffice reads from the register written by Write.
std::string Printed(const std::string &File, const std::function<void(TRtfPage &)> &Write) {
  TOpenerStandIn opener;
  EXPECT_TRUE(RtfPrintRun({.FileName = File, .Viewer = ""}, Write));
  return TOffice::Text(File);
}

bool Has(const std::string &Text, const std::string &Part) {
  return Text.find(Part) != std::string::npos;
}

const ndfl2::TReestrHead Legal = {.Year = "2017",
                                  .Office = "7701",
                                  .Reestr = "12",
                                  .Date = "20180215",
                                  .FileXml = "NO_NDFL2_7701.xml",
                                  .AgentName = "ООО Ромашка",
                                  .AgentInn = "7707083893 / 770701001",
                                  .Oktmo = "45382000",
                                  .Priznak = "1"};

TEST(Reestr, BothFormsOfTwoCertificates) {
  TTempFolder tmp;
  const std::vector<ndfl2::TReestrCard> cards = {
      {"1",
       "Петров Иван Ильич",
       "19800115",
       {{"13", "100.5", "13", "13"}, {"35", "200.25", "70", "0"}}},
      {"2", "Сидоров Петр", "19750231", {}}};
  const std::string fns = Printed(tmp / "Reestr.rtf", [&](TRtfPage &Page) {
    ndfl2::ReestrNewWrite(Page, Legal, cards, Reestr);
  });
  for (const char *part :
       {"РЕЕСТР", "СВЕДЕНИЙ О ДОХОДАХ ФИЗИЧЕСКИХ ЛИЦ ЗА 2017 ГОД",
        "Реестр № 12 от 15.02.2018 в 7701", "к файлу NO_NDFL2_7701.xml",
        "Наименование налогового агента: ООО Ромашка",
        "ИНН налогового агента: 7707083893 / 770701001", "ОКТМО налогового агента: 45382000",
        "Признак представленных сведений: 1",
        "(Справок о доходах физических лиц по форме 2НДФЛ): 2", "Петров Иван Ильич", "15.01.1980",
        "31.02.1975", "Итого справок:", "Дата принятия в налоговом органе"})
    EXPECT_TRUE(Has(fns, part)) << part << "\n" << fns;
  EXPECT_EQ(TOffice::Sheets(tmp / "Reestr.rtf"), 1);
  const std::string sums = Printed(tmp / "Reestr.rtf", [&](TRtfPage &Page) {
    ndfl2::ReestrOldWrite(Page, Legal, cards, Reestr);
  });
  for (const char *part :
       {"НЕ ДЛЯ ПРЕДСТАВЛЕНИЯ В НАЛОГОВЫЙ ОРГАН", "Сведения за 2017 год в ИФНС 7701",
        "Файл: NO_NDFL2_7701.xml", "Налоговый агент: ООО Ромашка",
        "Количество представленных документов (Справок о доходах): 2", "100.5", "200.25", "300.75",
        "83", "исчисленная"})
    EXPECT_TRUE(Has(sums, part)) << part << "\n" << sums;
  EXPECT_FALSE(Has(sums, "Сидоров")) << "a certificate without sections gives no row";
  EXPECT_EQ(TOffice::Sheets(tmp / "Reestr.rtf"), 1);
}

// Both forms' tables stand 57 twips left of the margin with cell gaps of 57, their cells at the
// form's edges: the header rows (repeated on each page), a row a certificate or a rate, the total
// row over the merged first cells; heads at 6 pt, rows at 9 pt.
TEST(Reestr, TablesOfBothFormsAtTheFormsEdges) {
  TTempFolder tmp;
  const std::vector<ndfl2::TReestrCard> cards = {
      {"1", "Петров Иван Ильич", "19800115", {{"13", "100.5", "13", "13"}}}};
  TOpenerStandIn opener;
  struct TCase {
    const char *Name;
    std::function<void(TRtfPage &)> Write;
    std::vector<std::string> Rows;
    size_t Headers;
    const char *Head, *Cell;
  };
  const TCase cases[] = {
      {"for the tax office",
       [&](TRtfPage &Page) { ndfl2::ReestrNewWrite(Page, Legal, cards, Reestr); },
       {"-57 57: 850 8788 10206", "-57 57: 850 8788 10206", "-57 57: 8788 10206"},
       1,
       "\\fs12 № справки\\cell }",
       "\\fs18 Петров Иван Ильич\\cell }"},
      {"for the sums",
       [&](TRtfPage &Page) { ndfl2::ReestrOldWrite(Page, Legal, cards, Reestr); },
       {"-57 57: 850 4819 5386 6804 9640", "-57 57: 850 4819 5386 6804 8222 9640",
        "-57 57: 850 4819 5386 6804 8222 9640", "-57 57: 5386 6804 8222 9640"},
       2,
       "\\fs12 Ставка налога\\cell }",
       "\\fs18 100.5\\cell }"},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    ASSERT_TRUE(RtfPrintRun({.FileName = tmp / "Reestr.rtf", .Viewer = ""}, c.Write));
    const std::string rtf = FileBytes(tmp / "Reestr.rtf");
    EXPECT_EQ(RtfRowPlaces(rtf), c.Rows);
    size_t headers = 0;
    for (size_t at = rtf.find("\\trhdr"); at != std::string::npos; at = rtf.find("\\trhdr", at + 1))
      ++headers;
    EXPECT_EQ(headers, c.Headers) << "the header rows repeated on each page";
    EXPECT_NE(rtf.find(c.Head), std::string::npos);
    EXPECT_NE(rtf.find(c.Cell), std::string::npos);
  }
}

TEST(Reestr, EmptyListAndAnIndividualAgent) {
  TTempFolder tmp;
  ndfl2::TReestrHead head = Legal;
  head.AgentName = "Иванов Иван Иванович";
  head.AgentInn = "500100732259";
  const std::string fns = Printed(
      tmp / "Reestr.rtf", [&](TRtfPage &Page) { ndfl2::ReestrNewWrite(Page, head, {}, Reestr); });
  EXPECT_TRUE(Has(fns, "Наименование налогового агента: Иванов Иван Иванович")) << fns;
  EXPECT_TRUE(Has(fns, "ИНН налогового агента: 500100732259\n")) << fns;
  EXPECT_TRUE(Has(fns, "форме 2НДФЛ): 0")) << fns;
  const std::string sums = Printed(
      tmp / "Reestr.rtf", [&](TRtfPage &Page) { ndfl2::ReestrOldWrite(Page, head, {}, Reestr); });
  EXPECT_TRUE(Has(sums, "Итого")) << sums;
}

// From the list window, sorted by "%": the certificate of two rates stands apart in the list,
// and still counts once.
class ReestrWindowTest : public TDocumentFixture {};

TEST_F(ReestrWindowTest, EachCertificateOnceInTheOrderShown) {
  RecordsAppend(Job + "People.LXB", {{{"К", "Код"}},
                                     {{"К", "1"},
                                      {"ФН", "1"},
                                      {"ФФ", "Аксенов"},
                                      {"СтавКол", "2"},
                                      {"0_НС%", "13"},
                                      {"0_УУ", "100.5"},
                                      {"1_НС%", "35"},
                                      {"1_УУ", "200.25"}},
                                     {{"К", "2"},
                                      {"ФН", "2"},
                                      {"ФФ", "Борисов"},
                                      {"СтавКол", "1"},
                                      {"0_НС%", "30"},
                                      {"0_УУ", "7"}}});
  TOpenerStandIn opener;
  ndfl2::TReestrMenuRead read;
  TDocValues values = NewValues();
  User().In("FormI050Job").Press("BitBtnOK").In("FormP050").Then([&](QDialog *w) {
    auto &list = *static_cast<ndfl2::TFormP050 *>(w);
    for (int column : {1, 2, 8})
      list.View->HeaderSectionClick(column);
    ndfl2::ReestrMenuRead(w, Job, read);
    ClickButton(w, "BitBtnCancel");
  });
  ASSERT_TRUE(TestHost().Execute(values));
  const std::string &fns = read.Fns, &sums = read.Sums;
  EXPECT_TRUE(opener.WasOpened(Job + "Reestr.rtf"));
  EXPECT_TRUE(Has(fns, "форме 2НДФЛ): 2")) << fns;
  // Sorted by the rate as text: 13% (Аксенов), 30% (Борисов), 35% (Аксенов again).
  EXPECT_LT(fns.find("Аксенов"), fns.find("Борисов")) << fns;
  EXPECT_EQ(fns.find("Аксенов", fns.find("Аксенов") + 1), std::string::npos) << fns;
  EXPECT_TRUE(Has(sums, "307.75")) << sums;
  // The edition's menu: the order of 2011 with its amendment of 2014, the note of its text as
  // amended; the sums sheet unsigned.
  const std::string order = "Реестр к файлу для ФНС (Приказ ФНС России от 16.09.2011 "
                            "№ММВ-7-3/576@ [изменения: Приказ ФНС России от 08.12.2014 "
                            "№ММВ-7-11/617@])";
  EXPECT_EQ(read.Caption, order);
  EXPECT_EQ(read.Hints, order + "|Для проверки сумм");
  EXPECT_TRUE(Has(fns, "(в редакции Приказа ФНС России от 08.12.2014 №ММВ-7-11/617@)")) << fns;
  EXPECT_FALSE(Has(sums, "М.П.")) << sums;
  // The register's values stand bold, the year of its file's line among them.
  EXPECT_TRUE(Has(read.FnsRtf, "физических лиц за {\\b 2017} год)")) << read.FnsRtf;
  // Its style sheet: the page head's and foot's, the page number's and the table's styles.
  const std::string styles = read.FnsRtf.substr(0, read.FnsRtf.find("\\paperw"));
  for (const char *style : {"Normal;", "Default Paragraph Font;", "Normal Table;", "header;",
                            "footer;", "page number;", "Table Grid;"})
    EXPECT_TRUE(Has(styles, style)) << style;
  EXPECT_TRUE(Has(styles, "\\tqc\\tx4677\\tqr\\tx9355")) << styles;
}

} // namespace
} // namespace incomecert17a
