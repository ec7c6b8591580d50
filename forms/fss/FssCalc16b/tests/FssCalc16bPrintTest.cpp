// FSS4.RTF as the 2016.07 edition prints it: the title page read back by LibreOffice (the
// order lines of this form and the window's caption of the headcount), and the layout of the
// table pages where this form gives it: table 1's alignments, table 2's one row definition,
// table 7's payment orders' head.
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "forms/fss/FssCalc16b/Print.h"
#include "forms/fss/common/tests/FssPrinted.h"
#include "framework/storage/LxFile.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace fsscalc16b {
namespace {

TEST(FssCalc16bPrint, TitlePageNamesTheOrdersOfThe2016Form) {
  TTempFolder folder;
  const std::string rtf = folder / "FSS4.RTF";
  TLxFile file;
  file.FileAssign(rtf);
  file.Rewrite();
  file.Open();
  ASSERT_TRUE(file.Error.Ok());
  TRtfPage page(file);
  const fss::f2016::TPrintValues values = {{"StrNum", "7701234567"}, {"ЧСЛ", "3"}};
  fss::TFssPrint print(page, fss::f2016::PageValuesOf(values));
  page.HeadWrite(fss::FssRtfHead);
  fss::f2016::TitlePageWrite(print, PrintPages(), values);
  page.EndWrite();
  file.Close();
  const std::string text = TOffice::Text(rtf);
  EXPECT_EQ(TextsMissingInOrder(text, {"Приложение 1", "к приказу Фонда социального страхования",
                                       "Российской Федерации от 26.02.2015 №59",
                                       "(в ред. приказа Фонда от 04.07.2016 №260)", "Форма-4 ФСС",
                                       "РАСЧЕТ", fss::f2016::Top1Order59,
                                       "Среднесписочная численность работников", "3"}),
            "");
  EXPECT_EQ(text.find("26.09.2016"), std::string::npos);
  // The form's title under "РАСЧЕТ": centred, bold, 8 pt, as the window's title page has it.
  const std::string bytes = FileBytes(rtf);
  EXPECT_EQ(fss::AlignOf(bytes, "\\b\\fs20 РАСЧЕТ\\par", fss::f2016::Top1Order59), "\\qc");
  EXPECT_NE(bytes.find("\\b\\fs16 " + std::string(fss::f2016::Top1Order59) + "\\par }"),
            std::string::npos);
  // The address lines at least 284 high; "дом" captions the house, the captions at 10 pt.
  EXPECT_EQ(fss::RowHeightOf(bytes, "Адрес регистрации", "субъект"), "284");
  EXPECT_EQ(fss::RowHeightOf(bytes, "Адрес регистрации", "улица"), "284");
  EXPECT_EQ(fss::CellsOf(bytes, "улица", "корпус (строение)"),
            "c1134 c2835 c4819 c6520 c8221 c9639");
  EXPECT_EQ(fss::SizeOf(bytes, "улица", "дом"), "20");
  EXPECT_EQ(fss::SizeOf(bytes, "улица", "квартира (офис)"), "20");
}

// The title page's "город" line: the city and the locality each as the region is formed (the
// name, a blank, the abbreviation, trimmed), joined by one blank.
TEST(FssCalc16bPrint, TitleCityAndLocalityJoinedByOneBlank) {
  const struct {
    const char *City, *CityKind, *Place, *PlaceKind, *Line;
  } cases[] = {{"Москва", "", "Зеленоград", "", "Москва Зеленоград"},
               {"", "", "Сосновка", " д ", "Сосновка д"},
               {"Москва", "г", "", "", "Москва г"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Line);
    TTempFolder folder;
    const std::string rtf = folder / "FSS4.RTF";
    ASSERT_TRUE(RtfFileWrite(rtf, [&](TRtfPage &Page) {
      const fss::f2016::TPrintValues values = {
          {"РГН", c.City}, {"РГС", c.CityKind}, {"РПН", c.Place}, {"РПС", c.PlaceKind}};
      fss::TFssPrint print(Page, fss::f2016::PageValuesOf(values));
      fss::f2016::TitlePageWrite(print, PrintPages(), values);
    }));
    const std::string bytes = FileBytes(rtf);
    EXPECT_EQ(fss::CellsOf(bytes, "город", c.Line), "c1134 c9639");
    EXPECT_NE(bytes.find("\n" + std::string(c.Line) + "\\cell }"), std::string::npos);
  }
}

// The RTF of the whole document over Values.
std::string DocumentRtf(const TTempFolder &Folder, const fss::f2016::TPrintValues &Values) {
  const std::string rtf = Folder / "FSS4.RTF";
  EXPECT_TRUE(RtfFileWrite(
      rtf, [&](TRtfPage &Page) { fss::f2016::DocumentWrite(Page, PrintPages(), Values, {}); }));
  return FileBytes(rtf);
}

// Table 3.1 names a foreign worker with one blank between the parts present, as stored with
// blanks after them or without a patronymic.
TEST(FssCalc16bPrint, Table31NamesWithOneBlankBetweenTheParts) {
  TTempFolder folder;
  const std::string rtf = folder / "FSS4.RTF";
  fss::f2016::TPrintLists lists;
  lists.Rows31 = {{"ЛИ ", " ВЭЙ ", "", "771234567859", "", "156"},
                  {"ПАК", "ЮН ", "СУ ", "", "", "410"}};
  ASSERT_TRUE(RtfFileWrite(rtf, [&](TRtfPage &Page) {
    fss::f2016::DocumentWrite(Page, PrintPages(), {{"R1T31ok", "1"}}, lists);
  }));
  const std::string bytes = FileBytes(rtf);
  for (const char *name : {"\nЛИ ВЭЙ\\cell", "\nПАК ЮН СУ\\cell"})
    EXPECT_NE(bytes.find(name), std::string::npos) << name;
}

// Table 1: the code's caption left-aligned; the start-of-period and month values of lines 2, 3
// and 5 at the foot of their cells, line 6's centred; the name of line 10 at the foot, line 11's
// centred.
// Table 2: the sixteen lines under one row definition of 567. Table 7: the payment orders'
// head left-aligned.
TEST(FssCalc16bPrint, TablePagesLaidOutAsTheFormGivesThem) {
  TTempFolder folder;
  const std::string rtf = DocumentRtf(folder, {{"R1T2ok", "1"},
                                               {"T1s2c1d1", "201.01"},
                                               {"T1s15c1d1", "215.01"},
                                               {"T1s6c1d1", "601.01"},
                                               {"T1s6c1Sym2", "602.02"},
                                               {"T1s10c3", "1010.00"},
                                               {"T1s11c3", "1111.00"},
                                               {"T2s1c3", "21"},
                                               {"T2s16c3", "216"}});
  EXPECT_EQ(fss::AlignOf(rtf, "РАЗДЕЛ I.", "Код по ОКВЕД"), "\\ql");
  const struct {
    const char *Text, *Cells;
  } rows[] = {
      {"201.01", "c1985 b3119 b3544 b4678 c4961 c6946 c8080 b8505 b9639"},
      {"601.01", "c1985 c3119 b3544 b4678 c9639"},
      {"602.02", "c1985 c3119 b3544 b4678 c9639"},
      {"1010.00", "c709 b3119 b3544 b4678 c9639"},
      {"1111.00", "c709 c3119 b3544 b4678 c9639"},
  };
  for (const auto &r : rows)
    EXPECT_EQ(fss::CellsOf(rtf, "РАЗДЕЛ I.", r.Text), r.Cells) << r.Text;
  // Table 2's page up to its foot: the three head rows and one definition for the lines.
  EXPECT_EQ(fss::RowDefsBetween(rtf, "Таблица 2", "Достоверность"), 4u);
  EXPECT_EQ(fss::RowDefOf(rtf, "Таблица 2", "216"), "567: 4536 5103 6237 7938 9639");
  EXPECT_NE(rtf.find("\\fs18 Пособия по временной", rtf.find("Таблица 2")), std::string::npos);
  EXPECT_EQ(fss::AlignOf(rtf, "Таблица 7", "№ плат. поруч."), "\\ql");
  EXPECT_EQ(fss::AlignOf(rtf, "Таблица 7", "дата"), "\\ql");
  // Table 1's head lines in 6 pt, their gap included.
  EXPECT_TRUE(fss::Table1HeadLinesInSixPoints(rtf));
}

// The 2016.07 form's table 1: every line under a row definition of its own.
TEST(FssCalc16bPrint, Table1LinesEachUnderADefinitionOfItsOwn) {
  fss::Table1LinesDefinedExpect(
      [](TRtfPage &Page, const fss::f2016::TPrintValues &Values) {
        fss::f2016::DocumentWrite(Page, PrintPages(), Values, {});
      },
      std::string(std::string(fss::Table1LinesOfSameLayout).size(), '+'));
}

// Table 1's line 6 sub-line values stand at their edge 3119, at 1162 as the form declares them.
TEST(FssCalc16bPrint, Table1Line6ValuesDeclareTheirWidth) {
  fss::Table1Line6DeclaredExpect(
      [](TRtfPage &Page, const fss::f2016::TPrintValues &Values) {
        fss::f2016::DocumentWrite(Page, PrintPages(), Values, {});
      },
      "1162");
}

// The 2016.07 form's table 7: every line under a row definition of its own.
TEST(FssCalc16bPrint, Table7LinesEachUnderADefinitionOfItsOwn) {
  fss::Table7LinesDefinedExpect(
      [](TRtfPage &Page, const fss::f2016::TPrintValues &Values) {
        fss::f2016::DocumentWrite(Page, PrintPages(), Values, {});
      },
      "Таблица 7", std::string(std::string(fss::Table7LinesOfSameLayout).size(), '+'));
}

// And table 6's, lines 2 to 4 and 6 to 9 too, laid out as the line before them.
TEST(FssCalc16bPrint, Table6LinesEachUnderADefinitionOfItsOwn) {
  TTempFolder folder;
  const std::string rtf = folder / "FSS4.RTF";
  ASSERT_TRUE(RtfFileWrite(rtf, [](TRtfPage &Page) {
    fss::f2016::DocumentWrite(Page, PrintPages(), {{"T6s2k3", "2002.00"}}, {});
  }));
  EXPECT_EQ(fss::RowsDefinedAfter(FileBytes(rtf), "Таблица 6"), "++++++++++++");
}

// Every page head: the insurer's number boxed as the field shows it (not trimmed, filled with
// "0" or cut to ten), then the empty cell before the subdivision's number, plain 10 pt.
TEST(FssCalc16bPrint, PageHeadBoxesTheNumberAsShown) {
  const struct {
    const char *Typed, *Boxed;
  } cases[] = {{"", "0000000000"}, {"770123456789", "7701234567"}, {" 77012", " 770120000"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Typed);
    TTempFolder folder;
    const std::string rtf = DocumentRtf(folder, {{"StrNum", c.Typed}, {"ОБСП", "12"}});
    const size_t from = rtf.find("Регистрационный номер страхователя\\cell }");
    ASSERT_NE(from, std::string::npos);
    const std::string head = rtf.substr(from, rtf.find("Стр.", from) - from);
    // The paragraphs of the row after its label: the boxes, the empty cell, the subdivision's.
    std::vector<std::string> pars;
    for (size_t at = head.find("\\pard"); at != std::string::npos;) {
      const size_t next = head.find("\\pard", at + 1);
      pars.push_back(head.substr(at, next == std::string::npos ? next : next - at));
      at = next;
    }
    ASSERT_GE(pars.size(), 3u);
    // One character a box: "c\\cell c\\cell ... c\\cell }".
    const size_t body = pars[0].find("\\b\\fs20 \r\n") + 10;
    std::string boxed = pars[0].substr(body, pars[0].find('}', body) - body);
    for (size_t at; (at = boxed.find("\\cell ")) != std::string::npos;)
      boxed.erase(at, 6);
    EXPECT_EQ(boxed, c.Boxed);
    EXPECT_NE(pars[1].find("{\r\n\\fs20 \r\n\\cell }"), std::string::npos) << pars[1];
    EXPECT_NE(pars[2].find("\\b\\fs20 \r\n1\\cell 2\\cell "), std::string::npos) << pars[2];
  }
}

} // namespace
} // namespace fsscalc16b
