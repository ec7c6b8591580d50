// RSV2.RTF of the 2012 form as LibreOffice reads it: the title page's boxes and the payer's
// address rows, section 1 with row 145 in two decimals, 41 members on three section 2 pages
// with the header repeated and the total on the third, the section 3 page by year only when
// it is ticked, and the pages numbered in order.
#include "forms/pfr/PfrFarmCalc12a/Print.h"
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "forms/pfr/PfrFarmCalc12a/tests/FormFixture.h"
#include "forms/pfr/common/PfrRtf.h"
#include "testkit/Office.h"

#include <QCheckBox>

#include <regex>

namespace pfrfarmcalc12a {
namespace {

using namespace pfrfarm;

class PfrFarm12aPrintTest : public test::TFormFixture {
protected:
  PfrFarm12aPrintTest() {
    Put({{"EditNumPFR", "087-001-000123"},
         {"EditNumKorrect", "7"},
         {"EditYear", "2013"},
         {"EditNamePlatF", "Иванов"},
         {"EditNamePlatI", "Иван"},
         {"EditNamePlatO", "Иванович"},
         {"EditINN", "7701234567"},
         {"EditOGRNIP", "304500116000157"},
         {"EditSNILS", "112-233-445 95"},
         {"EditList", ""}});
    KhimkiPut();
  }
  // Members named in the order the list sorts them, numbered with two digits.
  void Members(int Count) {
    for (int i = 0; i < Count; ++i)
      Form->List(ListMembers)
          .Store()
          .Add({"Член" + StrPadLeft(StrOfInt(i + 1), '0', 2), "Иван", "Иванович", "112-233-445 95",
                "1960", "20130101", "20131231", "32479.20", "0.00", "3185.46"});
  }
  // The document's lines as LibreOffice reads them.
  std::vector<std::string> Printed() {
    const std::string rtf = Job + "RSV2.RTF";
    EXPECT_TRUE(
        RtfFileWrite(rtf, [this](TRtfPage &Page) { FarmPrintWrite(*Form, Page, CalcPrintWrite); }));
    return OfficeLines(TOffice::Text(rtf));
  }
  // The first boxes after Label, empty when there are none.
  static std::string First(const std::vector<std::string> &Lines, const std::string &Label,
                           size_t Boxes) {
    const std::vector<std::string> b = OfficeBoxesAfter(Lines, Label, Boxes);
    return b.empty() ? std::string() : b.front();
  }
  static size_t Count(const std::vector<std::string> &Lines, const std::string &Line) {
    return size_t(std::count(Lines.begin(), Lines.end(), Line));
  }
};

TEST_F(PfrFarm12aPrintTest, FortyOneMembersTakeThreePagesAndSection3ByYearFollows) {
  Members(41);
  Form->CellPut("145", "3", "1234.5");
  Form->CellPut("145", "4", "-15");
  static_cast<QCheckBox *>(Form->Control("CheckBoxR3ok"))->setChecked(true);
  Form->List(ListRazdel3).Store().Add({"13", "1200", "300.00", "150.5"});
  const std::vector<std::string> lines = Printed();
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3),
            (std::vector<std::string>{"001", "002", "003", "004", "005", "006"}));
  EXPECT_EQ(TOffice::Sheets(Job + "RSV2.RTF"), 6);
  EXPECT_EQ(First(lines, "Номер корректировки", 3), "007");
  EXPECT_EQ(First(lines, "ИНН", 12), "7701234567--");
  EXPECT_EQ(First(lines, "ОГРНИП", 15), "304500116000157");
  EXPECT_EQ(First(lines, "Дата", 10), "10.02.2014");
  // The address, each part whole in its box; no district, no block.
  EXPECT_EQ(OfficeRunsMissing(
                lines, {{"почтовый индекс", "141400", "Адрес"},
                        {"регион", "Московская обл"},
                        {"район", "город", "Химки г", "населенный пункт", "улица", "Мира ул"},
                        {"дом", "3", "корпус (строение)", "квартира (офис)", "15"}}),
            "");
  EXPECT_EQ(OfficeRunsMissing(lines, {{"в том числе за предыдущие расчетные периоды", "145",
                                       "1234.50", "-15.00", "0.00"}}),
            "");
  // Section 2's header on each of its three pages, the 41st member alone on the third with
  // the total; section 3 on a page of its own.
  EXPECT_EQ(Count(lines, "№ п/п"), 4u);
  EXPECT_EQ(OfficeRunsMissing(lines, {{"Член20"},
                                      {"№ п/п"},
                                      {"Член40"},
                                      {"№ п/п"},
                                      {"Член41"},
                                      {"Итого", "1331647.20", "0.00", "130603.86"}}),
            "");
  EXPECT_EQ(OfficeRunsMissing(lines, {{"год", "страховая часть", "накопительная часть"},
                                      {"1", "0013", "1200.00", "300.00", "150.50"},
                                      {"Итого доначислено", "1200.00", "300.00", "150.50"}}),
            "");
}

TEST_F(PfrFarm12aPrintTest, WithoutMembersAndAnUntickedSection3ThreePagesRemain) {
  Form->List(ListRazdel3).Store().Add({"2012", "1200", "300.00", "150.5"});
  const std::vector<std::string> lines = Printed();
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3), (std::vector<std::string>{"001", "002", "003"}));
  EXPECT_EQ(TOffice::Sheets(Job + "RSV2.RTF"), 3);
  EXPECT_EQ(Count(lines, "№ п/п"), 1u);
  EXPECT_EQ(Count(lines, "Итого"), 1u);
  EXPECT_EQ(Count(lines, "Итого доначислено"), 0u);
}

// Every text of the 2012 print stands in Arial: the title page's fund heading on its two lines,
// a member's row and the totals.
TEST_F(PfrFarm12aPrintTest, PfrFarmCalc12aPrintIsInArialWithTheFundsHeadingOnTwoLines) {
  Members(1);
  const std::vector<std::string> lines = Printed();
  // Each run names its font itself: a reader that takes \\plain back to font 0 (Times New
  // Roman) still finds Arial.
  EXPECT_FALSE(
      std::regex_search(FileBytes(Job + "RSV2.RTF"), std::regex(R"(\{(\\b)?\\fs[0-9]+ )")));
  const std::string flat = TOffice::Flat(Job + "RSV2.RTF");
  for (const char *text : {"Заполняется работником ПФР", "Сведения о представлении расчета",
                           "Член01", "32479.20", "Итого"}) {
    EXPECT_TRUE(OfficeRunStyled(flat, text, "style:font-name=\"Arial\"")) << text;
    EXPECT_TRUE(OfficeRunBold(flat, text)) << text;
  }
  EXPECT_EQ(OfficeRunsMissing(lines,
                              {{"Заполняется работником ПФР", "Сведения о представлении расчета"}}),
            "");
}

// The totals rows of the 2012 print: the members' 567 twips high, section 3's 284, and their
// borders.
TEST_F(PfrFarm12aPrintTest, PfrFarmCalc12aTotalsRowsTakeTheirHeights) {
  Members(1);
  static_cast<QCheckBox *>(Form->Control("CheckBoxR3ok"))->setChecked(true);
  Form->List(ListRazdel3).Store().Add({"2012", "1200", "300.00", "150.5"});
  Printed();
  const std::string rtf = FileBytes(Job + "RSV2.RTF");
  // The height of the row that holds Text.
  const auto height = [&rtf](const std::string &Text) {
    const size_t at = rtf.find(" " + Text + "\\cell");
    const size_t row = rtf.rfind("\\trowd", at);
    const size_t h = rtf.find("\\trrh", row);
    return at == std::string::npos || row == std::string::npos || h > at
               ? -1
               : IntOfStr(rtf.substr(h + 5, rtf.find_first_not_of("-0123456789", h + 5) - h - 5));
  };
  EXPECT_EQ(height("Итого"), 567);
  EXPECT_EQ(height("Итого доначислено"), 284);
  // Section 3's "Итого доначислено" is lined above and on its right only; the members' "Итого"
  // all round.
  const auto firstCell = [&rtf](const std::string &Text) {
    const size_t at = rtf.find(" " + Text + "\\cell");
    const size_t row = rtf.rfind("\\trowd", at);
    const size_t start = rtf.find("\\clvertalc", row);
    return rtf.substr(start, rtf.find("\\cellx", start) - start);
  };
  const std::string s3 = firstCell("Итого доначислено"), s2 = firstCell("Итого");
  for (const char *side : {"\\clbrdrt\\brdrs", "\\clbrdrr\\brdrs"}) {
    EXPECT_NE(s3.find(side), std::string::npos) << side;
    EXPECT_NE(s2.find(side), std::string::npos) << side;
  }
  for (const char *side : {"\\clbrdrl\\brdrs", "\\clbrdrb\\brdrs"}) {
    EXPECT_EQ(s3.find(side), std::string::npos) << side;
    EXPECT_NE(s2.find(side), std::string::npos) << side;
  }
}

// Where the cell that holds Text stands in Rtf (its text begins a line or follows a blank).
size_t CellAt(const std::string &Rtf, const std::string &Text, size_t From = 0) {
  size_t at = Rtf.find(Text + "\\cell", From);
  while (at != std::string::npos && at > 0 && Rtf[at - 1] != ' ' && Rtf[at - 1] != '\n')
    at = Rtf.find(Text + "\\cell", at + 1);
  return at;
}

// The right edges and heights of the row definitions from the one that holds Text on: Rows
// rows, each "height: edge edge ...".
std::vector<std::string> RowsFrom(const std::string &Rtf, const std::string &Text, int Rows) {
  std::vector<std::string> out;
  const size_t at = CellAt(Rtf, Text);
  if (at == std::string::npos)
    return {"missing " + Text};
  size_t row = Rtf.rfind("\\trowd", at);
  for (int i = 0; i < Rows && row != std::string::npos; ++i) {
    const size_t next = Rtf.find("\\trowd", row + 1);
    const std::string def = Rtf.substr(row, Rtf.find("\\pard", row) - row);
    const std::regex height(R"(\\trrh(-?[0-9]+))"), edge(R"(\\cellx(-?[0-9]+))");
    std::smatch m;
    std::string line = std::regex_search(def, m, height) ? m[1].str() + ":" : "?:";
    for (auto it = std::sregex_iterator(def.begin(), def.end(), edge); it != std::sregex_iterator();
         ++it)
      line += " " + (*it)[1].str();
    out.push_back(line);
    row = next;
  }
  return out;
}

// The title page of the 2012 form: each row's cells end on the edges the form gives, from the
// margin (the rows begin 28 twips left of it); the form gives these rows no height, so each is
// as high as its text, and the page stays one sheet.
TEST_F(PfrFarm12aPrintTest, PfrFarmCalc12aTitleRowsEndOnTheFormsEdges) {
  Members(1);
  Printed();
  const std::string rtf = FileBytes(Job + "RSV2.RTF");
  const struct {
    const char *Text;
    std::vector<int> Edges; // the first edges of the row, in order
  } rows[] = {
      {"Номер корректировки", {1985, 2268, 2552, 2835, 5670, 5954, 6237, 8505}},
      {"Прекращение деятельности", {9355, 9639}},
      {"ИНН", {851}},
      {"Код по ОКАТО", {1134}},
      {"СНИЛС (страховой номер индивидуального лицевого счета)", {2835}},
      {"Номер контактного телефона", {2835}},
      {"почтовый индекс", {1418, 3119, 9639}},
      {"регион", {1418, 9639}},
      {"дом", {1418, 3119, 4820, 6521, 8222, 9639}},
      {"Количество членов крестьянского (фермерского) хозяйства", {5103}},
      {"На", {567, 851, 1134, 1418, 2268, 8221, 8505, 8788, 9072, 9639}},
      {"Данный расчет представлен (код)", {256, 5103}},
      {"Достоверность и полноту сведений, указанных в настоящем расчете, подтверждаю",
       {5103, 9639}},
      {"(фамилия, имя, отчество полностью)", {5103}},
      {"Подпись", {851}},
      {"Дата представления расчета <*>", {5103, 6804}},
  };
  for (const auto &r : rows) {
    const std::vector<std::string> found = RowsFrom(rtf, r.Text, 1);
    ASSERT_EQ(found.size(), 1u) << r.Text;
    std::string want;
    for (int e : r.Edges)
      want += " " + StrOfInt(e);
    const std::string edges = found[0].substr(found[0].find(':') + 1);
    EXPECT_EQ(edges.substr(0, want.size()), want) << r.Text << ": " << found[0];
    EXPECT_EQ(found[0].substr(0, found[0].find(':')), "0") << r.Text;
  }
  // The two rows it gives a height keep theirs.
  for (const auto &[text, height] :
       {std::pair{"Регистрационный номер ПФР", "340"}, std::pair{"Иванов Иван Иванович", "425"}}) {
    const std::vector<std::string> found = RowsFrom(rtf, text, 1);
    ASSERT_EQ(found.size(), 1u) << text;
    EXPECT_EQ(found[0].substr(0, found[0].find(':')), height) << text;
  }
  EXPECT_EQ(TOffice::Sheets(Job + "RSV2.RTF"), 3);
}

// The boxes of a value alternate 284 and 283 across its separators, and a run of an odd count
// starts with 283 where the form's edges ask for it: every row of the print ends on the page's
// right edge, none past it.
TEST_F(PfrFarm12aPrintTest, PfrFarmCalc12aRowsEndOnThePagesEdge) {
  Members(1);
  static_cast<QCheckBox *>(Form->Control("CheckBoxR3ok"))->setChecked(true);
  Form->List(ListRazdel3).Store().Add({"2012", "1200", "300.00", "150.5"});
  Printed();
  const std::string rtf = FileBytes(Job + "RSV2.RTF");
  const std::regex edge(R"(\\cellx(-?[0-9]+))");
  for (auto it = std::sregex_iterator(rtf.begin(), rtf.end(), edge); it != std::sregex_iterator();
       ++it)
    EXPECT_LE(IntOfStr((*it)[1].str()), 9639) << (*it).position();
  const struct {
    const char *Text;
    std::string Edges; // every edge of the row
  } rows[] = {
      {"Номер корректировки", " 1985 2268 2552 2835 5670 5954 6237 8505 8789 9072 9356 9639"},
      {"ИНН", " 851 1135 1418 1702 1985 2269 2552 2836 3119 3403 3686 3970 4253 5387 5670 5954 "
              "6237 6521 6804 7088 7371 7655 7938 8222 8505 8789 9072 9356 9639"},
      {"Код по ОКАТО", " 1134 1417 1701 1984 2268 2551 2835 3118 3402 3685 3969 4252 5953 6237 "
                       "6520 6804 7087 7371 7654 7938 8221 8505 9639"},
      {"СНИЛС (страховой номер индивидуального лицевого счета)",
       " 2835 3119 3402 3686 3969 4253 4536 4820 5103 5387 5670 5954 6237 6521 6804 9639"},
      {"Подпись", " 851 1701 2268 2552 2835 3119 3402 3686 3969 4253 4536 4820 5103 9639"},
      {"Дата представления расчета <*>",
       " 5103 6804 7088 7371 7655 7938 8222 8505 8789 9072 9356 9639"},
  };
  for (const auto &r : rows) {
    const std::vector<std::string> found = RowsFrom(rtf, r.Text, 1);
    ASSERT_EQ(found.size(), 1u) << r.Text;
    EXPECT_EQ(found[0].substr(found[0].find(':') + 1), r.Edges) << r.Text;
  }
  // The fund's "документов или их копий на" row, under "с приложением подтверждающих".
  const std::vector<std::string> sheets = RowsFrom(rtf, "с приложением подтверждающих", 2);
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_EQ(sheets[1], "0: 5103 7938 8221 8505 8788 9639");
}

// The heads of the section tables take the heights of the form: section 1's two rows 284 and
// its numbering row as high as its text, section 2's 284 and 170 with a numbering row of 170,
// section 3's head and numbering rows 284 and its rows of years, which the form gives no
// height, as high as their text.
TEST_F(PfrFarm12aPrintTest, PfrFarmCalc12aSectionHeadsTakeTheirHeights) {
  Members(1);
  static_cast<QCheckBox *>(Form->Control("CheckBoxR3ok"))->setChecked(true);
  Form->List(ListRazdel3).Store().Add({"2012", "1200", "300.00", "150.5"});
  Printed();
  const std::string rtf = FileBytes(Job + "RSV2.RTF");
  const auto heights = [&rtf](const std::string &Text, int Rows) {
    std::vector<std::string> h;
    for (const std::string &r : RowsFrom(rtf, Text, Rows))
      h.push_back(r.substr(0, r.find(':')));
    return h;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(heights("Наименование показателя", 4), (V{"284", "284", "0", "567"}));
  EXPECT_EQ(heights("Ф.И.О. члена крестьянского (фермерского) хозяйства", 4),
            (V{"284", "170", "170", "567"}));
  EXPECT_EQ(heights("Период, за который выявлены и доначислены страховые взносы", 5),
            (V{"284", "284", "284", "284", "0"}));
}

// The fund worker's "(Ф.И.О.)" and "(Подпись)" of the 2012 title page stand under its two
// signature lines: the caption row's cells end where the line row's do.
TEST_F(PfrFarm12aPrintTest, PfrFarmCalc12aWorkersCaptionsStandUnderTheirLines) {
  Printed();
  const std::string rtf = FileBytes(Job + "RSV2.RTF");
  const std::vector<std::string> rows =
      RowsFrom(rtf, "Документ, подтверждающий полномочия представителя", 3);
  ASSERT_EQ(rows.size(), 3u);
  const auto edges = [](const std::string &Row) { return Row.substr(Row.find(':') + 1); };
  // The representative's document box 142 to 4962, then the lines from 5387.
  EXPECT_EQ(edges(rows[1]).substr(0, 15), " 142 4962 5387 ") << rows[1];
  EXPECT_EQ(edges(rows[2]), edges(rows[1]).substr(9)) << rows[1] << " / " << rows[2];
}

// The 2012 title page parts its rows with an empty 6 pt paragraph, the address's rows, the
// captions under the two name boxes and the next rows of the confirmation halves too (the page
// stays one sheet), while the correction number's caption follows at once and the confirmation
// block's first two rows meet their spacer rows without one (the spacer row carries the rule
// between the halves on), and its boxed signer, representative and document stand centred as
// every box value does.
TEST_F(PfrFarm12aPrintTest, PfrFarmCalc12aTitleRowsPartedAndItsBoxedNamesCentred) {
  Put({{"EditNamePlat0", "Петров"},
       {"EditNamePlat1", "Петр"},
       {"EditNamePlat2", "Петрович"},
       {"EditUpolnUL", "ООО Нива"},
       {"EditUpolnDoc", "Доверенность 1"}});
  Printed();
  const std::string rtf = FileBytes(Job + "RSV2.RTF");
  const struct {
    const char *Upper, *Lower;
    bool Parted;
  } rows[] = {
      {"Календарный год", "(000 - исходная, 001-999 - номер корректировки)", false},
      {"(000 - исходная, 001-999 - номер корректировки)", "Прекращение деятельности", true},
      {"Прекращение деятельности", "Иванов Иван Иванович", true},
      {"Иванов Иван Иванович",
       "(фамилия, имя, отчество главы крестьянского (фермерского) хозяйства)", true},
      {"Номер контактного телефона", "почтовый индекс", true},
      {"почтовый индекс", "регион", true},
      {"регион", "район", true},
      {"улица", "дом", true},
      {"дом", "Количество членов крестьянского (фермерского) хозяйства", true},
      {"Количество членов крестьянского (фермерского) хозяйства", "На", true},
      {"На", "Достоверность и полноту сведений, указанных в настоящем расчете, подтверждаю", true},
      {"Сведения о представлении расчета", "Данный расчет представлен (код)", false},
      {"Данный расчет представлен (код)", "Петров Петр Петрович", false},
      {"Петров Петр Петрович", "(фамилия, имя, отчество полностью)", true},
      {"(фамилия, имя, отчество полностью)", "ООО Нива", true},
      {"ООО Нива", "с приложением подтверждающих", true},
      {"с приложением подтверждающих", "документов или их копий на", true},
      {"документов или их копий на", "Подпись", true},
      {"Подпись", "М.П.", true},
      {"М.П.", "Документ, подтверждающий полномочия представителя", true},
      {"Документ, подтверждающий полномочия представителя", "Доверенность 1", true},
      {"Доверенность 1", "(Ф.И.О.)", true},
  };
  size_t from = 0;
  for (const auto &r : rows) {
    // The pairs stand in the page's order, each found after the last: the sheet count's words
    // of row 14 recur in the fund's half.
    const size_t upper = CellAt(rtf, r.Upper, from), lower = CellAt(rtf, r.Lower, upper);
    ASSERT_NE(upper, std::string::npos) << r.Upper;
    ASSERT_NE(lower, std::string::npos) << r.Lower;
    const size_t end = rtf.find("\\row", upper), next = rtf.rfind("\\trowd", lower);
    ASSERT_LT(end, next) << r.Upper << " / " << r.Lower;
    const std::string gap = rtf.substr(end, next - end);
    EXPECT_EQ(gap.find("\\fs12 \\par") != std::string::npos, r.Parted)
        << r.Upper << " / " << r.Lower;
    from = upper;
  }
  for (const char *boxed : {"Петров Петр Петрович", "ООО Нива", "Доверенность 1"}) {
    const size_t at = CellAt(rtf, boxed);
    ASSERT_NE(at, std::string::npos) << boxed;
    const size_t par = rtf.rfind("\\pard", at);
    EXPECT_NE(rtf.substr(par, at - par).find("\\qc "), std::string::npos) << boxed;
  }
}

// The representative and the authority document are printed as they stand after the check, which
// leaves their blanks; the head's and the signer's names are trimmed.
TEST_F(PfrFarm12aPrintTest, PfrFarmCalc12aRepresentativeAndItsDocumentPrintAsTheyStand) {
  Put({{"EditUpolnUL", "  ООО Нива "}, {"EditUpolnDoc", "Доверенность 1  "}});
  Printed();
  const std::string rtf = FileBytes(Job + "RSV2.RTF");
  EXPECT_NE(rtf.find("  ООО Нива \\cell"), std::string::npos);
  EXPECT_NE(rtf.find("Доверенность 1  \\cell"), std::string::npos);
}

// The two spacer rows of the confirmation block draw only the line between its halves: bold
// 8 pt over empty cells, without a font of their own.
TEST_F(PfrFarm12aPrintTest, PfrFarmCalc12aSpacerRowsAsTheFormWritesThem) {
  Printed();
  const std::string rtf = FileBytes(Job + "RSV2.RTF");
  const std::string cells =
      "\\clvertalc \\clbrdrt\\brdrnone \\clbrdrl\\brdrnone \\clbrdrb\\brdrnone "
      "\\clbrdrr\\brdrs\\brdrw10 \\cltxlrtb\\clwWidth5131\\cellx5103 \r\n"
      "\\clvertalc \\clbrdrt\\brdrnone \\clbrdrl\\brdrs\\brdrw10 \\clbrdrb\\brdrnone "
      "\\clbrdrr\\brdrnone \\cltxlrtb\\clwWidth4536\\cellx9639 \r\n";
  std::vector<std::string> rows;
  for (size_t at = rtf.find(cells); at != std::string::npos; at = rtf.find(cells, at + 1)) {
    const size_t begin = rtf.rfind("\\trowd ", at), end = rtf.find("\\row }", at);
    ASSERT_NE(end, std::string::npos);
    rows.push_back(rtf.substr(begin, end + 6 - begin));
  }
  ASSERT_EQ(rows.size(), 2u);
  const std::string head = "\\trowd \\trgaph28\\trrh0\\trleft-56\\trftsWidth3\\trpaddl28"
                           "\\trpaddr28\\trpaddfl3\\trpaddfr3 \r\n\\trbrdrt",
                    tail = "{\r\n\\b\\fs16 \r\n\\cell \\cell \\row }";
  for (const std::string &row : rows) {
    EXPECT_EQ(row.substr(0, head.size()), head) << row;
    EXPECT_NE(row.find("\\qc "), std::string::npos) << row;
    EXPECT_EQ(row.substr(row.size() - tail.size()), tail) << row;
  }
}

} // namespace
} // namespace pfrfarmcalc12a
