// FSS4.RTF of the 2010 form as LibreOffice reads it: the four page numbers, the title page's
// boxes (the registration number, the SNILS with its dashes in gap cells, the counts brought to
// their boxes, the code of the confirming person), the address in value cells, the
// representative's document line, section 1 and 3 in two decimals, the head's periods, the
// members as stored with the list's totals; the document line's parts; and "Пе&чать" handing
// the file to the viewer or saying that it cannot write it.
#include "forms/pfr/PfrFarmCalc10a/Print.h"
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "forms/pfr/PfrFarmCalc10a/tests/FormFixture.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsFile.h"
#include "platform/os/OsPath.h"
#include "testkit/Office.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <regex>

namespace pfrfarmcalc10a {
namespace {

using namespace pfrfarm;

// A fixed text as the print holds it: each Cyrillic letter a hexadecimal escape.
std::string Hex(const std::string &Text) {
  std::string r;
  RtfTextHexEscape(Text, r);
  return r;
}

const char *const SnilsLabel = "СНИЛС (страховой номер индивидуального лицевого счета)";

class PfrFarm10aPrintTest : public test::TFormFixture {
protected:
  PfrFarm10aPrintTest() {
    test::Passing(*Form);
    KhimkiPut();
  }
  void Signer(int Index) {
    static_cast<QComboBox *>(Form->Control("ComboBoxPlat"))->setCurrentIndex(Index);
  }
  // The document's lines as LibreOffice reads them.
  std::vector<std::string> Printed() {
    const std::string rtf = Job + "FSS4.RTF";
    EXPECT_TRUE(RtfFileWrite(rtf, [this](TRtfPage &Page) {
      WriteTitlePageTop(*Form, Page);
      WriteTitlePageMiddle(*Form, Page);
      WriteSection1Page(*Form, Page);
      WriteMembersAndSection3(*Form, Page);
    }));
    return OfficeLines(TOffice::Text(rtf));
  }
  static std::string First(const std::vector<std::string> &Lines, const std::string &Label,
                           size_t Boxes) {
    const std::vector<std::string> b = OfficeBoxesAfter(Lines, Label, Boxes);
    return b.empty() ? std::string() : b.front();
  }
  void Click(const char *Button) {
    auto *b = qobject_cast<QPushButton *>(Form->Control(Button));
    ASSERT_NE(b, nullptr) << Button;
    b->click();
  }
};

TEST_F(PfrFarm10aPrintTest, TheFourPagesOfARepresentativesCalculation) {
  Signer(1);
  Put({{"EditDoc", "ПАСПОРТ РОССИИ"},
       {"EditD_Ser1", "12"},
       {"EditD_Ser2", ""},
       {"EditD_Num", "567890"},
       {"EditD_Date", "01.02.2003"},
       {"EditD_Vidan", "ОВД"}});
  Form->CellPut("100", "3", "1234.567");
  Form->CellPut("110", "4", "0.005");
  Form->CellPut("510", "3", "-5");
  Form->CellPut("530", "4", "12.5");
  Form->List(ListPeriods).Store().Add({"20100101", "20100630"});
  Form->List(ListPeriods).Store().Add({"2010", "20101231"});
  Form->List(ListMembers)
      .Store()
      .Add({"Сидоров", "", "Семенович", "112-233-445 95", "1962", "20100301", "", "1500", "1500.5",
            "", "12"});
  const std::vector<std::string> lines = Printed();
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3),
            (std::vector<std::string>{"001", "002", "003", "004"}));
  // The pages of LibreOffice's layout, as its PDF holds them: the title page keeps its
  // footnotes.
  const std::string pdf = OfficeConvert(Job + "FSS4.RTF", "pdf", ".pdf", Job + "pdf");
  ASSERT_FALSE(pdf.empty());
  std::smatch pages;
  const std::string tree = FileBytes(pdf);
  ASSERT_TRUE(std::regex_search(tree, pages, std::regex("/Type\\s*/Pages\\b[^>]*/Count ([0-9]+)")))
      << "no page tree";
  EXPECT_EQ(pages[1].str(), "4");
  EXPECT_EQ(First(lines, "Регистрационный номер в ПФР", 14), "087-001-000123");
  // The SNILS's blank stands in its gap cell, which the reader gives as an empty line.
  EXPECT_EQ(First(lines, SnilsLabel, 13), "112-233-44595");
  EXPECT_EQ(First(lines, "Код по ОКВЭД", 5), "01.11");
  EXPECT_EQ(First(lines, "Номер корректировки", 3), "000");
  EXPECT_EQ(First(lines, "Календарный год", 4), "2010");
  EXPECT_EQ(OfficeRunsMissing(lines, {{"почтовый индекс", "141400", "Адрес регистрации"},
                                      {"регион", "Московская обл"},
                                      {"город", "Химки г"},
                                      {"улица", "Мира ул"},
                                      {"дом", "3", "корпус (строение)", "квартира (офис)", "15"}}),
            "");
  EXPECT_EQ(OfficeRunsMissing(lines, {{"Документ, подтверждающий полномочия представителя",
                                       "ПАСПОРТ РОССИИ 12 567890 Выдан 01.02.2003 ОВД"}}),
            "");
  // Section 1 and 3 in two decimals, an empty amount as 0.00.
  EXPECT_EQ(OfficeRunsMissing(lines, {{"100", "1234.57", "0.00", "0.00", "0.00"},
                                      {"110", "0.00", "0.01", "0.00", "0.00"},
                                      {"510", "-5.00", "0.00"},
                                      {"530", "0.00", "12.50"}}),
            "");
  // The periods in the list's order, a start that is no date as stored.
  EXPECT_EQ(
      OfficeRunsMissing(lines, {{"1", "01.01.2010", "30.06.2010"}, {"2", "2010", "31.12.2010"}}),
      "");
  // The members as stored, the name without the missing part's blank, then the totals.
  EXPECT_EQ(OfficeRunsMissing(lines,
                              {{"1", "Петров Петр Петрович", "112-233-445 95", "1970", "01.01.2010",
                                "31.12.2010", "7274.40", "3117.60", "571.56", "1039.20"},
                               {"2", "Сидоров Семенович", "112-233-445 95", "1962", "01.03.2010",
                                "1500", "1500.5", "12"},
                               {"Итого выплат", "8774.40", "4618.10", "571.56", "1051.20"}}),
            "");
}

// A representative's document with a long issuer fills the title page to its foot; where the
// machine has only the face that setup installs for Arial (DejaVu, wider than Arial), its
// captions wrap more, and the footnotes must still stay on the title page: four sheets.
TEST_F(PfrFarm10aPrintTest, TheTitlePageKeepsItsFootnotesWithTheSetupsFaceToo) {
  Signer(1);
  Put({{"EditDoc", "ПАСПОРТ РОССИИ"},
       {"EditD_Ser1", "46"},
       {"EditD_Ser2", "05"},
       {"EditD_Num", "567890"},
       {"EditD_Date", "01.02.2003"},
       {"EditD_Vidan", "Отделом внутренних дел города Химки Московской области"}});
  Form->List(ListMembers)
      .Store()
      .Add({"Сидоров", "Семен", "Семенович", "112-233-445 95", "1962", "20100101", "20101231",
            "1500", "1500.5", "1", "12"});
  Printed();
  const auto sheets = [this](const std::string &Folder) {
    const std::string pdf = OfficeConvert(Job + "FSS4.RTF", "pdf", ".pdf", Folder);
    std::smatch pages;
    const std::string tree = FileBytes(pdf);
    return std::regex_search(tree, pages, std::regex("/Type\\s*/Pages\\b[^>]*/Count ([0-9]+)"))
               ? pages[1].str()
               : std::string("no page tree");
  };
  EXPECT_EQ(sheets(Job + "pdf"), "4");
  const std::string dejavu = "/usr/share/fonts/truetype/dejavu";
  if (!OsFolderExists(dejavu))
    GTEST_SKIP() << "no " << dejavu;
  // A font set of that face alone, as on a machine that has nothing more.
  const std::string conf = Job + "fonts.conf";
  FileBytesWrite(conf, "<?xml version=\"1.0\"?>\n<fontconfig><dir>" + dejavu + "</dir><cachedir>" +
                           Job + "fontcache</cachedir></fontconfig>\n");
  const char *before = std::getenv("FONTCONFIG_FILE");
  const std::string kept = before ? before : "";
  setenv("FONTCONFIG_FILE", conf.c_str(), 1);
  const std::string only = sheets(Job + "dejavu");
  before ? setenv("FONTCONFIG_FILE", kept.c_str(), 1) : unsetenv("FONTCONFIG_FILE");
  EXPECT_EQ(only, "4");
}

// Every row's first cell starts at the row's left edge and is as wide as the form gives it: the
// registration row and the correction row from -57 (3062 and 2482 wide), the code grid from -28
// (1191), and the cells after it run on by their widths.
TEST_F(PfrFarm10aPrintTest, PfrFarmCalc10aRowsFirstCellsTakeTheirWidthsFromTheRowsEdge) {
  Printed();
  const std::string rtf = FileBytes(Job + "FSS4.RTF");
  const struct {
    const char *Caption, *Left, *Edges;
  } rows[] = {
      {"Регистрационный номер в ПФР", "\\trleft-57", "\\cellx3005"},
      {"Номер корректировки", "\\trleft-57", "\\cellx2425"},
      {"Регистрационный номер в ТФОМС", "\\trleft-28", "\\cellx1163"},
  };
  for (const auto &r : rows) {
    const size_t at = rtf.find(Hex(r.Caption));
    ASSERT_NE(at, std::string::npos) << r.Caption;
    const size_t row = rtf.rfind("\\trowd", at);
    const std::string def = rtf.substr(row, rtf.find("\\pard", row) - row);
    EXPECT_NE(def.find(r.Left), std::string::npos) << r.Caption;
    const size_t first = def.find("\\cellx");
    EXPECT_EQ(def.substr(first, def.find_first_not_of("0123456789", first + 6) - first), r.Edges)
        << r.Caption;
  }
  // The registration number's fourteen boxes of 340 after its caption, then "Стр." of 567.
  const size_t reg =
      rtf.find("\\trowd", rtf.rfind("\\trowd", rtf.find(Hex("Регистрационный номер в ПФР"))));
  EXPECT_NE(rtf.substr(reg, 4000).find("\\cellx7765"), std::string::npos);
  EXPECT_NE(rtf.substr(reg, 4000).find("\\cellx8332"), std::string::npos);
}

// The attestations of pages 2, 3 and 4: the row of the date over its line takes the height its
// text needs, no fixed one.
TEST_F(PfrFarm10aPrintTest, PfrFarmCalc10aAttestationDateRowsTakeTheirTextsHeight) {
  Printed();
  const std::string rtf = FileBytes(Job + "FSS4.RTF");
  std::vector<std::string> heights;
  for (size_t at = rtf.find("10.02.2011"); at != std::string::npos;
       at = rtf.find("10.02.2011", at + 1)) {
    const size_t row = rtf.rfind("\\trowd", at);
    const size_t h = rtf.find("\\trrh", row);
    heights.push_back(rtf.substr(h, rtf.find_first_not_of("0123456789", h + 5) - h));
  }
  EXPECT_EQ(heights, std::vector<std::string>(3, "\\trrh0"));
}

// The confirmation block's text cells stand at their top, the signer's name in its two-row
// cell among them; its boxes (the signer's code) are centred.
TEST_F(PfrFarm10aPrintTest, PfrFarmCalc10aConfirmationTextsAtTheTopOfTheirCells) {
  Printed();
  const std::string rtf = FileBytes(Job + "FSS4.RTF");
  const auto firstCell = [&rtf](const std::string &Text) {
    const size_t at = rtf.find(Text);
    if (at == std::string::npos)
      return std::string("missing");
    const size_t row = rtf.rfind("\\trowd", at);
    const size_t v = rtf.find("\\clvert", row);
    return rtf.substr(v, 10);
  };
  const struct {
    std::string Text;
    const char *VAlign;
  } cells[] = {
      {Hex("Достоверность и полноту сведений, указанных в настоящем расчете, подтверждаю"),
       "\\clvertalt"},
      {"Иванов Иван Иванович \\cell", "\\clvertalt"},
      {Hex("(фамилия, имя, отчество полностью)"), "\\clvertalt"},
      {"1 - плательщик страховых взносов", "\\clvertalc"},
  };
  for (const auto &c : cells)
    EXPECT_EQ(firstCell(c.Text), c.VAlign) << c.Text;
  // The date rows' boxes, the empty ones and the "." ones too, stay centred.
  for (const char *caption : {"Дата представления расчета***", "Подпись"}) {
    const size_t at = rtf.find(Hex(caption));
    ASSERT_NE(at, std::string::npos) << caption;
    const size_t row = rtf.rfind("\\trowd", at);
    const std::string def = rtf.substr(row, rtf.find("\\pard", row) - row);
    const std::regex box("\\\\clvert(al[tcb]) \\\\clbrdrt\\\\brdrdash\\\\brdrw10 "
                         "\\\\clbrdrl\\\\brdrdash\\\\brdrw10 "
                         "\\\\clbrdrb\\\\brdrdash\\\\brdrw10 "
                         "\\\\clbrdrr\\\\brdrdash");
    std::vector<std::string> aligns;
    for (auto m = std::sregex_iterator(def.begin(), def.end(), box); m != std::sregex_iterator();
         ++m)
      aligns.push_back((*m)[1]);
    EXPECT_EQ(aligns, std::vector<std::string>(10, "alc")) << caption;
  }
}

// The print's own texts hold each Cyrillic letter as the escape of its byte, on every page; the
// values (the payer's and a member's names, the signer combo's two item texts) stay bytes.
TEST_F(PfrFarm10aPrintTest, PfrFarmCalc10aFixedTextsAsEscapesValuesAsBytes) {
  Form->List(ListMembers).Store().Add(test::Member);
  Printed();
  const std::string rtf = FileBytes(Job + "FSS4.RTF");
  for (const char *fixed :
       {"к приказу Минздравсоцразвития России", "Регистрационный номер в ПФР", "Расчет",
        "(фамилия, имя, отчество плательщика страховых взносов)", "почтовый индекс",
        "Заполняется работником ПФР",
        "Раздел 1. Расчет по начисленным и уплаченным страховым взносам", "Наименование показателя",
        "Итого выплат", "На страховую часть пенсии", "Уплачено с начала расчетного периода"}) {
    EXPECT_NE(rtf.find(Hex(fixed)), std::string::npos) << fixed;
    EXPECT_EQ(rtf.find(fixed), std::string::npos) << fixed;
  }
  for (const char *value : {"Иванов Иван Иванович", "Петров Петр Петрович", "Химки",
                            "1 - плательщик страховых взносов\\par ",
                            "2 - представитель плательщика страховых взносов\\cell"})
    EXPECT_NE(rtf.find(value), std::string::npos) << value;
}

// Each value brought to its boxes: the year, the registration number, the correction, the
// members, pages and sheets, and the code of the confirming person with no item chosen.
TEST_F(PfrFarm10aPrintTest, ValuesAreBroughtToTheirBoxes) {
  const struct {
    const char *Year, *NumPFR, *Korrect, *Number, *Page, *List;
    int Signer;
    const char *WantedYear, *WantedNumPFR, *WantedKorrect, *WantedNumber, *WantedPage, *WantedList,
        *WantedCode;
  } cases[] = {
      {"10", "087-001-00012345", "1234", "12", "4", "", -1, "10", "087-001-000123", "234", "000012",
       "004", "000", "0"},
      {"2011", "087-001", "5", "1234567", "12", "3", 1, "2011", "087-001", "005", "234567", "012",
       "003", "2"},
  };
  for (const auto &c : cases) {
    Put({{"EditYear", c.Year},
         {"EditNumPFR", c.NumPFR},
         {"EditNumKorrect", c.Korrect},
         {"EditNumber", c.Number},
         {"EditPage", c.Page},
         {"EditList", c.List}});
    Signer(c.Signer);
    const std::vector<std::string> lines = Printed();
    // A shorter value leaves its last boxes empty; the reader then goes on to the next text.
    const auto boxes = [&lines](const char *Label, const std::string &Wanted) {
      return First(lines, Label, std::string(Wanted).size());
    };
    EXPECT_EQ(boxes("Календарный год", c.WantedYear), c.WantedYear) << c.Year;
    EXPECT_EQ(boxes("Регистрационный номер в ПФР", c.WantedNumPFR), c.WantedNumPFR) << c.Year;
    EXPECT_EQ(boxes("Номер корректировки", c.WantedKorrect), c.WantedKorrect) << c.Year;
    EXPECT_EQ(boxes("Количество членов крестьянских (фермерских) хозяйств", c.WantedNumber),
              c.WantedNumber)
        << c.Year;
    EXPECT_EQ(boxes("На", c.WantedPage), c.WantedPage) << c.Year;
    EXPECT_EQ(boxes("с приложением подтверждающих документов или их копий на", c.WantedList),
              c.WantedList)
        << c.Year;
    // Both items whichever is chosen, after the code box.
    EXPECT_EQ(OfficeRunsMissing(lines, {{"Сведения о представлении расчета", c.WantedCode,
                                         "1 - плательщик страховых взносов",
                                         "2 - представитель плательщика страховых взносов"}}),
              "")
        << c.Year;
  }
}

// The payer signs: the document cell stays empty although the document's edits hold text.
TEST_F(PfrFarm10aPrintTest, ThePayersDocumentCellStaysEmpty) {
  Put({{"EditD_Num", "567890"}});
  const std::vector<std::string> lines = Printed();
  const auto at =
      std::find(lines.begin(), lines.end(), "Документ, подтверждающий полномочия представителя");
  ASSERT_NE(at, lines.end());
  ASSERT_NE(at + 1, lines.end());
  EXPECT_EQ(*(at + 1), "____________");
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "ПАСПОРТ РОССИИ 567890 Выдан"), lines.end());
}

// A representative's document: the line trims only its composed ends, so a blank a part keeps
// at its end stays inside the line, and an empty date leaves two blanks before the issuer.
TEST_F(PfrFarm10aPrintTest, TheRepresentativesDocumentLineKeepsThePartsBlanks) {
  Signer(1);
  Put({{"EditDoc", "ПАСПОРТ РОССИИ"},
       {"EditD_Ser1", "12 "},
       {"EditD_Ser2", ""},
       {"EditD_Num", "567890"},
       {"EditD_Date", ""},
       {"EditD_Vidan", "ОВД"}});
  Printed();
  const std::string rtf = FileBytes(Job + "FSS4.RTF");
  EXPECT_NE(rtf.find("ПАСПОРТ РОССИИ 12  567890 Выдан  ОВД\\cell"), std::string::npos);
}

// Seventy members: the member table flows from page 3 onto further sheets without its header,
// the members in the list's order, every sheet of the table but its last filled; page 3's
// attestation after the table, page 4 (section 3) on a sheet of its own. The member rows take
// the body's row definition as the form gives it, with no keep mark: a row may break at a
// sheet's end like any row of the table.
TEST_F(PfrFarm10aPrintTest, ALongMemberTableFlowsAndPageFourStartsItsOwnSheet) {
  TRowStore &members = Form->List(ListMembers).Store();
  members.Clear();
  std::vector<std::vector<std::string>> rows;
  for (int n = 1; n <= 70; ++n) {
    const std::string three = StrPadLeft(StrOfInt(n), '0', 3);
    members.Add({"Член" + three, "Имя", "Отчество", "100-200-" + three + " 00", "1970", "20100101",
                 "20101231", "100", "50", "", ""});
    rows.push_back({"Член" + three + " Имя Отчество"});
  }
  Printed();
  const std::string bytes = FileBytes(Job + "FSS4.RTF");
  const size_t numbers = bytes.rfind("\\trowd", bytes.find("Член001"));
  ASSERT_NE(numbers, std::string::npos);
  EXPECT_EQ(bytes.substr(numbers, bytes.find("\\pard", numbers) - numbers).find("\\trkeep"),
            std::string::npos);
  const std::vector<TOfficeSheet> sheets = TOffice::SheetsRead(Job + "FSS4.RTF");
  ASSERT_GE(sheets.size(), 5u);
  size_t last = 2;
  while (last < sheets.size() && TextCount(sheets[last].Text, "Итого выплат") == 0)
    ++last;
  ASSERT_LT(last, sheets.size() - 1);
  // The sheets of page 3 and of its table's flow.
  const std::vector<TOfficeSheet> table(sheets.begin() + 2, sheets.begin() + long(last) + 1);
  EXPECT_GE(table.size(), 2u);
  EXPECT_EQ(OfficeFlowFault(table, OfficeRowsPerSheet(table, rows), 1134, 600), "");
  for (size_t s = 1; s < table.size(); ++s)
    EXPECT_EQ(TextCount(table[s].Text, "страховая часть"), 0u) << s;
  std::string after;
  for (size_t s = last; s + 1 < sheets.size(); ++s)
    after += sheets[s].Text;
  EXPECT_EQ(TextsMissingInOrder(after, {"Итого выплат", "Достоверность и полноту сведений",
                                        "* Представляется главами крестьянских"}),
            "");
  EXPECT_EQ(TextsMissingInOrder(sheets.back().Text,
                                {"Регистрационный номер в ПФР", "Раздел 3. Сведения о состоянии",
                                 "* Представляется плательщиками страховых взносов"}),
            "");
  EXPECT_EQ(TextCount(sheets.back().Text, "Член"), 0u);
}

TEST(PfrFarm10aDocumentLine, EmptyPartsAddNoBlankButTheDatesDoes) {
  const struct {
    const char *Doc, *Ser1, *Ser2, *Num, *Date, *Vidan, *Line;
  } cases[] = {
      {"ПАСПОРТ РОССИИ", "12", "", "567890", "01.02.2003", "ОВД",
       "ПАСПОРТ РОССИИ 12 567890 Выдан 01.02.2003 ОВД"},
      {"ПАСПОРТ РОССИИ", "45", "06", "123456", "", "ОВД", "ПАСПОРТ РОССИИ 45 06 123456 Выдан  ОВД"},
      {"ПАСПОРТ РОССИИ", "", "", "123456", "", "", "ПАСПОРТ РОССИИ 123456 Выдан"},
      {"", "", "", "", "", "", "Выдан"},
      {"ВОЕННЫЙ  БИЛЕТ", "", "", "", "02.03.2004", "", "ВОЕННЫЙ  БИЛЕТ Выдан 02.03.2004"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(DocumentLine(c.Doc, c.Ser1, c.Ser2, c.Num, c.Date, c.Vidan), c.Line) << c.Line;
}

// "Пе&чать" checks, writes FSS4.RTF and hands it to the viewer as one argument; a file held
// by another opener is reported and not shown, and the button is usable again.
TEST_F(PfrFarm10aPrintTest, ThePrintButtonShowsTheFileOrSaysItCannotWriteIt) {
  ArgsNoterWrite(Job, "viewer");
  test::FormHost().Globals().Print = Job + "viewer";
  auto *print = qobject_cast<QPushButton *>(Form->Control("BitBtnPrint"));
  ASSERT_NE(print, nullptr);
  EXPECT_TRUE(print->isEnabled());
  Click("BitBtnPrint");
  EXPECT_TRUE(QTest::qWaitFor([&] { return OsFileExists(Job + "started"); }, 10000));
  EXPECT_EQ(FileBytes(Job + "started"), Job + "FSS4.RTF\n");
  ASSERT_TRUE(OsFileDelete(Job + "started"));
  // The last writer closed the document.
  const std::string written = FileBytes(Job + "FSS4.RTF");
  EXPECT_EQ(written.substr(written.size() - 3), "}\r\n");
  TOsFile holder;
  ASSERT_TRUE(holder.OpenRead(Job + "FSS4.RTF"));
  std::string box;
  User().In("Внимание!").Then([&box](QDialog *d) {
    box = BoxText(d);
    d->done(mrCancel);
  });
  Click("BitBtnPrint");
  EXPECT_EQ(box, "\rОшибка создания файла:\r" + Job + "FSS4.RTF\rФайл занят другой программой.\r");
  EXPECT_FALSE(OsFileExists(Job + "started"));
  EXPECT_TRUE(print->isEnabled());
  test::FormHost().Globals().Print.clear();
}

} // namespace
} // namespace pfrfarmcalc10a
