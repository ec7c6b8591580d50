// The printed certificates of the 2013 form, NDFL2.rtf, read back through LibreOffice: the
// order of 2010 as amended in 2013, the agent and the person, a page a rate section with its
// month table, the deductions of the resident rate only, the totals and the sender's signature;
// under sign 2 the taxes withheld are left empty.
#include "forms/common/RtfPage.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/ndfl2/IncomeCert13a/Tables.h"
#include "forms/ndfl2/IncomeCert13a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/CertRtf10.h"
#include "forms/ndfl2/common/CertWalk.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/tests/LongPrints.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/Cp1251.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"
#include <QAction>
#include <QLabel>
#include <functional>
#include <memory>
#include <set>

namespace incomecert13a {
namespace {

bool Has(const std::string &Text, const std::string &Part) {
  return Text.find(Part) != std::string::npos;
}

TEST(CertPrint2013, AmountsOfTheTables) {
  const std::pair<const char *, const char *> cases[] = {
      {"", "0.00"}, {"1234.5", "1234.50"}, {"150", "150.00"}, {"abc", "0.00"}};
  for (const auto &[text, shown] : cases)
    EXPECT_EQ(ndfl2::CertAmount2(text), shown) << text;
}

// A certificate written directly: three month lines give two rows, the second with an empty
// group; a section of dividends has no section 4; the second section's page is "Страница 2";
// sign 2 leaves the taxes withheld empty.
TEST(CertPrint2013, PagesOfTheSections) {
  TTempFolder tmp;
  ndfl2::TCertRtfReport report;
  report.Year = "2014";
  report.Office = "7702";
  report.Inn = "7707083893";
  report.Kpp = "770701001";
  report.Agent = "ООО Ромашка";
  report.Oktmo = "45382000";
  report.SenderJob = "Бухгалтер";
  report.SenderName = "СИДОРОВА А.И.";
  ndfl2::TCertRtfPerson person;
  person.Number = "007";
  person.Sign = "2";
  person.Surname = "Орлов";
  person.Name = "Олег";
  person.Status = "1";
  person.ResidenceCountry = "000";
  ndfl2::TSection wages, dividends;
  wages.RateCode = "П";
  wages.Values = {{"НС%", "13"},  {"УУ", "3000.00"}, {"НИ", "390"},      {"НУ", "390"},
                  {"НД+", "390"}, {"СИн", "125"},    {"СИд", "20140203"}};
  wages.Lines = {{"1", "2000", "1000", "", ""},
                 {"2", "2000", "1234.5", "", "0"},
                 {"3", "2000", "", "", "150"},
                 {"13", "", "", "311", "500"}};
  dividends.RateCode = "Д";
  dividends.Values = {{"НС%", "9"}};
  dividends.Lines = {{"5", "1010", "100", "", ""}};
  TOpenerStandIn opener;
  ASSERT_TRUE(RtfPrintRun({.FileName = tmp / "NDFL2.rtf", .Viewer = ""}, [&](TRtfPage &Page) {
    ndfl2::CertRtf10HeadWrite(Page);
    ndfl2::CertRtf10Write(Page, report, person, {wages, dividends}, ndfl2::CertRtf10Layout2013,
                          "10.02.2015");
    Page.EndWrite();
  }));
  const std::string text = TOffice::Text(tmp / "NDFL2.rtf");
  for (const char *part : {"Приложение N 1 к приказу ФНС России от 17.11.2010 №ММВ-7-3/611@",
                           "от 14.11.2013 №ММВ-7-3/501@)",
                           "СПРАВКА О ДОХОДАХ ФИЗИЧЕСКОГО ЛИЦА за 2014 год № 7 от "
                           "10.02.2015 признак 2",
                           "в ИФНС (код) 7702",
                           "7707083893 / 770701001",
                           "ООО Ромашка",
                           "1.3. ОКТМО 45382000",
                           "2.2. Фамилия, Имя, Отчество Орлов Олег",
                           "2.9. Адрес в стране проживания: Код страны  Адрес",
                           "3. Доходы, облагаемые по ставке 13%",
                           "1234.50",
                           "150.00",
                           "311",
                           "500.00",
                           "4.2.",
                           "125",
                           "03.02.2014",
                           "Страница 2",
                           "3. Доходы, облагаемые по ставке 9%",
                           "Налоговый агент \tБухгалтер",
                           "СИДОРОВА А.И.",
                           "М.П."})
    EXPECT_TRUE(Has(text, part)) << part << "\n" << text;
  // Section 4 once, for the resident rate; 5.4 empty, 5.7 given.
  const size_t second = text.find("Страница 2");
  EXPECT_EQ(text.find("4. Стандартные", second), std::string::npos) << text;
  EXPECT_TRUE(Has(text, "Сумма налога удержанная\t\n")) << text;
  EXPECT_TRUE(Has(text, "не удержанная налоговым агентом\t390")) << text;
  // A sheet a section.
  EXPECT_EQ(TOffice::Sheets(tmp / "NDFL2.rtf"), 2);
  // The month table's groups and the deductions' pairs parted by 30-twip lines: the right of
  // the fifth month cell and the left of the sixth in both sections' tables, the six sides
  // between the four pairs of the one section 4.
  const std::string rtf = FileBytes(tmp / "NDFL2.rtf");
  size_t thick = 0;
  for (size_t at = rtf.find("\\brdrw30 "); at != std::string::npos;
       at = rtf.find("\\brdrw30 ", at + 1))
    ++thick;
  EXPECT_EQ(thick, 2u * 2u + 6u);
  const std::string fifth = "\\clbrdrr\\brdrs\\brdrw30 \\cltxlrtb\\clwWidth1588\\cellx5103 "
                            "\\clvertalc \\clbrdrt\\brdrs\\brdrw10 \\clbrdrl\\brdrs\\brdrw30 ";
  EXPECT_TRUE(Has(rtf, fifth));
  // "Код" over "дохода" and over "вычета" in the month table and in section 4's.
  std::string code, income, deduction;
  RtfTextEscape("Код", code);
  RtfTextEscape("дохода", income);
  RtfTextEscape("вычета", deduction);
  EXPECT_EQ(TextCount(rtf, code + "\\line " + income), 2u * 2u);
  EXPECT_EQ(TextCount(rtf, code + "\\line " + deduction), 2u * 2u + 4u);
  // The three names joined by single blanks as the editor holds them, an empty patronymic too.
  std::string label, names;
  RtfTextEscape("2.2. Фамилия, Имя, Отчество ", label);
  RtfTextEscape("Орлов Олег ", names);
  EXPECT_TRUE(Has(rtf, label + "{\\b\\ul " + names + "}")) << rtf;

  // An organisation without its KPP: its INN and the " / " all the same.
  report.Kpp.clear();
  ASSERT_TRUE(RtfPrintRun({.FileName = tmp / "NoKpp.rtf", .Viewer = ""}, [&](TRtfPage &Page) {
    ndfl2::CertRtf10HeadWrite(Page);
    ndfl2::CertRtf10Write(Page, report, person, {wages}, ndfl2::CertRtf10Layout2013, "10.02.2015");
    Page.EndWrite();
  }));
  EXPECT_TRUE(Has(FileBytes(tmp / "NoKpp.rtf"), "7707083893 / }"));
}

// The address's name and abbreviation pairs keep their blank when a part is empty, and the
// position of the sender stands from 1701 on the first signature line's underline, as the
// surname does from 6804; an empty position still leaves its line ending at 4536.
TEST(CertPrint2013, AddressPairsAndTheSignatureOnTheFormsPlaces) {
  TTempFolder tmp;
  ndfl2::TCertRtfReport report;
  report.Year = "2014";
  report.SenderJob = "Бухгалтер";
  report.SenderName = "СИДОРОВА";
  ndfl2::TCertRtfPerson person;
  person.Number = "1";
  person.Sign = "1";
  const auto at = [](const char *Key) {
    return size_t(std::find_if(AddressPartKeys.begin(), AddressPartKeys.end(),
                               [Key](const char *K) { return std::string(K) == Key; }) -
                  AddressPartKeys.begin());
  };
  person.Address[at("РЙН")] = "Центральный";
  person.Address[at("РГН")] = "Москва";
  person.Address[at("РГС")] = "г";
  ndfl2::TSection wages;
  wages.RateCode = "П";
  wages.Values = {{"НС%", "13"}};
  TOpenerStandIn opener;
  const auto print = [&](const std::string &Name) {
    EXPECT_TRUE(RtfPrintRun({.FileName = tmp / Name, .Viewer = ""}, [&](TRtfPage &Page) {
      ndfl2::CertRtf10HeadWrite(Page);
      ndfl2::CertRtf10Write(Page, report, person, {wages}, ndfl2::CertRtf10Layout2013,
                            "10.02.2015");
      Page.EndWrite();
    }));
    return tmp / Name;
  };
  const std::string file = print("NDFL2.rtf");
  const std::string text = TOffice::Text(file);
  EXPECT_TRUE(Has(text, "район Центральный  город Москва г населенный пункт ")) << text;
  EXPECT_TRUE(Has(text, "улица   дом  корпус  квартира")) << text;
  // The words' left edges on the sheet, in twips from the left margin of 993.
  const auto left = [&tmp](const std::string &File, const std::string &Word) {
    const std::string pdf = OfficeConvert(File, "pdf", ".pdf", tmp / "office/");
    std::string boxes;
    EXPECT_EQ(ToolRun({"pdftotext", "-bbox", "-enc", "UTF-8", pdf, "-"}, boxes), 0);
    const size_t w = boxes.rfind("\">", boxes.find(">" + Utf8OfCp1251(Word) + "</word>"));
    const size_t x = boxes.rfind("xMin=\"", w);
    return w == std::string::npos || x == std::string::npos
               ? -1
               : int(std::atof(boxes.c_str() + x + 6) * 20 + 0.5) - 993;
  };
  EXPECT_NEAR(left(file, "Бухгалтер"), 1701, 20);
  EXPECT_NEAR(left(file, "СИДОРОВА"), 6804, 20);
  // The empty position: its tab to 1701 and the underlined one to 4536 both there.
  report.SenderJob.clear();
  const std::string rtf = FileBytes(print("Empty.rtf"));
  std::string agent;
  RtfTextEscape("Налоговый агент ", agent);
  EXPECT_TRUE(Has(rtf, agent + "\\tab {\\b\\ul \\tab }")) << rtf;
}

// One person and a list of four, each of a year of three rates: a sheet a page of the form.
TEST(CertPrint2013, AYearOfThreeRatesASheetAPage) {
  ndfl2::YearSheetsCheck(PrintWriter, {1, 1, 1}, "М.П.");
}

// The registers of 150 certificates run over their sheets, each row whole.
TEST(CertPrint2013, LongRegistersFillTheirSheets) {
  TTempFolder tmp;
  ndfl2::RegistersFlowCheck(tmp.Path(), Reestr, "2013");
}

class CertPrintTest : public TDocumentFixture {
protected:
  // The document opened, the list printed and closed: whether NDFL2.rtf went to the viewer.
  bool ListPrinted() {
    TOpenerStandIn opener;
    TDocValues values = NewValues();
    User().In("FormI050Job").Press("BitBtnOK").In("FormP050").Then([](QDialog *w) {
      ClickButton(w, "BitBtnPrint");
      ClickButton(w, "BitBtnCancel");
    });
    return TestHost().Execute(values) && opener.WasOpened(Job + "NDFL2.rtf");
  }
  // The document opened and renumbered from 5, the list window handed to AtList first and the
  // closing box to AtDone; whether the document was kept.
  bool Renumbered(const std::function<void(ndfl2::TFormP050 &)> &AtList,
                  const std::function<void(QDialog *)> &AtDone) {
    TDocValues values = NewValues();
    User()
        .In("FormI050Job")
        .Press("BitBtnOK")
        .In("FormP050")
        .Then([&AtList](QDialog *w) {
          AtList(static_cast<ndfl2::TFormP050 &>(*w));
          TypeInto(w, "EditRenum", "5");
          ClickButton(w, "BitBtnRenum");
          ClickButton(w, "BitBtnCancel");
        })
        .In("Внимание")
        .Answer(mrOK)
        .In("Сообщение")
        .Then(AtDone);
    return TestHost().Execute(values);
  }
};

// The list's print: every certificate once, each starting on a page of its own, in one file.
TEST_F(CertPrintTest, ListPrintOfThe2013Form) {
  RecordsAppend(Job + "People.LXB", {{{"К", "Код"}},
                                     {{"К", "1"},
                                      {"ФН", "1"},
                                      {"ФФ", "Аксенов"},
                                      {"СтавКол", "1"},
                                      {"0_НСк", "П"},
                                      {"0_НС%", "13"},
                                      {"0_ДВМ", "1"},
                                      {"0_ДВК", "2000"},
                                      {"0_ДВУ", "10000"},
                                      {"0_ДВк", " "},
                                      {"0_ДВу", " "},
                                      {"0_УУ", "10000.00"}},
                                     {{"К", "2"}, {"ФН", "2"}, {"ФФ", "Борисов"}}});
  ASSERT_TRUE(ListPrinted());
  const std::string text = TOffice::Text(Job + "NDFL2.rtf");
  // The editor that fills the print holds the names in capitals.
  for (const char *part : {"АКСЕНОВ", "БОРИСОВ", "10000.00", "Налоговый агент \tГлавный бухгалтер"})
    EXPECT_TRUE(Has(text, part)) << part << "\n" << text;
  const size_t first = text.find("Приложение N 1");
  EXPECT_NE(text.find("Приложение N 1", first + 1), std::string::npos) << text;
  // The head's style sheet: heading 1 and the table style "Table Grid" of single 10-twip lines.
  const std::string rtf = FileBytes(Job + "NDFL2.rtf");
  for (const char *style :
       {"\\keepn\\widctlpar\\outlinelevel0\\b\\fs24\\lang1049 \\sbasedon0 \\snext0 heading 1;}",
        "{\\*\\ts15\\tsrowd\\trbrdrt\\brdrs\\brdrw10 \\trbrdrl\\brdrs\\brdrw10 "
        "\\trbrdrb\\brdrs\\brdrw10 "
        "\\trbrdrr\\brdrs\\brdrw10 \\trbrdrh\\brdrs\\brdrw10 \\trbrdrv\\brdrs\\brdrw10 "
        "\\sbasedon11 "
        "\\snext15 Table Grid;}"})
    EXPECT_TRUE(Has(rtf, style)) << style;
}

// A certificate of two rates, on two lines of the list; More adds to its items.
TItems TwoRates(const TItems &More = {}) {
  TItems card = {{"К", "1"},     {"ФН", "1"},     {"ФФ", "Аксенов"}, {"СтавКол", "2"},
                 {"0_НСк", "П"}, {"0_НС%", "13"}, {"1_НСк", "Д"},    {"1_НС%", "9"}};
  card.insert(card.end(), More.begin(), More.end());
  return card;
}

// The list's print counts its progress by the lines shown: a certificate of two rates stands on
// two lines and is printed once. Its sign differs from the report's, so the editor that fills
// the print stops on its notice, while the first line's progress shows.
TEST_F(CertPrintTest, ProgressByTheLinesShown) {
  RecordsAppend(Job + "People.LXB", {{{"К", "Код"}}, TwoRates({{"ФPr", "2"}})});
  TOpenerStandIn opener;
  TDocValues values = NewValues();
  QLabel *progress = nullptr;
  std::vector<std::string> shown;
  User()
      .In("FormI050Job")
      .Press("BitBtnOK")
      .In("FormP050")
      .Then([&](QDialog *w) {
        progress = static_cast<ndfl2::TFormP050 &>(*w).LabelProgress;
        ClickButton(w, "BitBtnPrint");
        shown.push_back("after:" + QtToCp(progress->text()));
        ClickButton(w, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then([&](QDialog *box) {
        shown.push_back(QtToCp(progress->text()));
        box->done(mrOK);
      });
  ASSERT_TRUE(TestHost().Execute(values));
  EXPECT_TRUE(opener.WasOpened(Job + "NDFL2.rtf"));
  EXPECT_EQ(shown, (std::vector<std::string>{"1 / 2", "after:"}));
  const std::string text = TOffice::Text(Job + "NDFL2.rtf");
  EXPECT_EQ(text.find("Приложение N 1", text.find("Приложение N 1") + 1), std::string::npos)
      << "printed once\n"
      << text;
}

// Sorted by the rate, the lines of two certificates of two rates each alternate: each person's
// certificate is still printed once, not at every run of his lines.
TEST_F(CertPrintTest, ASortThatPartsTheLinesPrintsEachCertificateOnce) {
  TItems second = TwoRates();
  for (auto &[key, value] : second)
    if (key == "К" || key == "ФН")
      value = "2";
    else if (key == "ФФ")
      value = "Борисов";
  RecordsAppend(Job + "People.LXB", {{{"К", "Код"}}, TwoRates(), second});
  TOpenerStandIn opener;
  TDocValues values = NewValues();
  std::vector<std::string> codes;
  User().In("FormI050Job").Press("BitBtnOK").In("FormP050").Then([&](QDialog *w) {
    auto &list = static_cast<ndfl2::TFormP050 &>(*w);
    list.View->HeaderSectionClick(1);
    list.View->HeaderSectionClick(2);
    list.View->HeaderSectionClick(8);
    for (int line = 0; line < list.View->ListBox->Lines.Count(); ++line) {
      int32_t kind = 0;
      std::string code;
      list.View->ItemCode.EntryGet(list.View->RowOfLine(line), kind, code);
      codes.push_back(code);
    }
    ClickButton(w, "BitBtnPrint");
    ClickButton(w, "BitBtnCancel");
  });
  ASSERT_TRUE(TestHost().Execute(values));
  ASSERT_EQ(codes, (std::vector<std::string>{"1", "2", "1", "2"}));
  ASSERT_TRUE(opener.WasOpened(Job + "NDFL2.rtf"));
  const std::string text = TOffice::Text(Job + "NDFL2.rtf");
  EXPECT_EQ(TextCount(text, "Приложение N 1"), 2u) << text;
  for (const char *name : {"АКСЕНОВ", "БОРИСОВ"})
    EXPECT_EQ(TextCount(text, name), 1u) << name << "\n" << text;
  EXPECT_EQ(TextCount(text, "Страница 2"), 2u) << "each with both sections\n" << text;
}

// Renumbering counts its progress by the lines shown too; a certificate of two rates on two
// adjacent lines takes one number.
TEST_F(CertPrintTest, RenumberingByTheLinesShown) {
  RecordsAppend(Job + "People.LXB",
                {{{"К", "Код"}}, TwoRates(), {{"К", "2"}, {"ФН", "2"}, {"ФФ", "Борисов"}}});
  QLabel *progress = nullptr;
  std::string shown;
  ASSERT_TRUE(Renumbered([&](ndfl2::TFormP050 &List) { progress = List.LabelProgress; },
                         [&](QDialog *Box) {
                           shown = QtToCp(progress->text());
                           Box->done(mrOK);
                         }));
  EXPECT_EQ(shown, "3 / 3");
  std::set<std::string> numbers;
  for (const char *card : {"1", "2"})
    numbers.insert(FixtureCardRead(Job + "People.LXB", card, "К").at("ФН"));
  EXPECT_EQ(numbers, (std::set<std::string>{"5", "6"}));
}

// What a label shows each time it is painted, a text once for each change.
class TPaintedTexts : public QObject {
public:
  explicit TPaintedTexts(QLabel &Label) : Label(Label) { Label.installEventFilter(this); }
  std::vector<std::string> Texts;

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    if (Watched == &Label && Event->type() == QEvent::Paint) {
      const std::string text = QtToCp(Label.text());
      if (!text.empty() && (Texts.empty() || Texts.back() != text))
        Texts.push_back(text);
    }
    return false;
  }

private:
  QLabel &Label;
};

// While renumbering, the progress counts the list's lines one by one as they are shown, and the
// cards take their numbers in that order, whatever order the file keeps them in.
TEST_F(CertPrintTest, RenumberingProgressLineByLine) {
  RecordsAppend(Job + "People.LXB", {{{"К", "Код"}},
                                     {{"К", "2"}, {"ФН", "2"}, {"ФФ", "Борисов"}},
                                     TwoRates(),
                                     {{"К", "3"}, {"ФН", "3"}, {"ФФ", "Васильев"}}});
  std::unique_ptr<TPaintedTexts> painted;
  std::vector<std::string> shownOrder;
  ASSERT_TRUE(Renumbered(
      [&](ndfl2::TFormP050 &List) {
        painted = std::make_unique<TPaintedTexts>(*List.LabelProgress);
        shownOrder = ndfl2::CertificatesInOrder(*List.View);
      },
      [](QDialog *Box) { Box->done(mrOK); }));
  EXPECT_EQ(painted->Texts, (std::vector<std::string>{"1 / 4", "2 / 4", "3 / 4", "4 / 4"}));
  ASSERT_EQ(shownOrder.size(), 3u);
  std::vector<std::string> numbers;
  for (const std::string &card : shownOrder)
    numbers.push_back(FixtureCardRead(Job + "People.LXB", card, "К").at("ФН"));
  EXPECT_EQ(numbers, (std::vector<std::string>{"5", "6", "7"}));
}

// The 2013 form writes nothing at all for a list without certificates.
TEST_F(CertPrintTest, EmptyListLeavesTheFileEmpty) {
  ASSERT_TRUE(PrintWriter.EmptyWhenNone);
  FileBytesWrite(Job + "NDFL2.rtf", "old");
  ASSERT_TRUE(ListPrinted());
  EXPECT_EQ(FileBytes(Job + "NDFL2.rtf"), "");
}

// Unticking "Отображать панель адреса" in the 2013 list hides the address panel; ticking it
// shows it again.
TEST_F(CertPrintTest, TheAddressPanelHiddenWithItsMenuItem) {
  std::vector<std::string> seen;
  TDocValues values = NewValues();
  User().In("FormI050Job").Press("BitBtnOK").In("FormP050").Then([&seen](QDialog *w) {
    auto &list = static_cast<ndfl2::TFormP050 &>(*w);
    const auto panel = [&] { seen.push_back(list.PanelARus->isVisibleTo(w) ? "shown" : "hidden"); };
    panel();
    list.MenuServiceARusEnable->setChecked(false);
    panel();
    list.MenuServiceARusEnable->setChecked(true);
    panel();
    ClickButton(w, "BitBtnCancel");
  });
  ASSERT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(seen, (std::vector<std::string>{"shown", "hidden", "shown"}));
}

} // namespace
} // namespace incomecert13a
