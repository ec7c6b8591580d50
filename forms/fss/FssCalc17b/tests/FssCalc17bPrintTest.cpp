// FSS4.RTF of the 2017.07 edition as LibreOffice reads it: the page heads with the
// registration number and the page number in boxes, the name, table 1.1 spread over landscape
// pages of 15 rows, and each table's text in the order of its layout, a merged cell's caption
// standing once beside the sub-lines it spans.
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "forms/fss/FssCalc17b/Print.h"
#include "forms/fss/common/tests/FssPrinted.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxStr.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace fsscalc17b {
namespace {

const std::map<std::string, std::string> Values = {{"StrNum", "01012345"},
                                                   {"Kod_Podch", "011"},
                                                   {"NAME", "ООО \"Ромашка\" {и} \\Сын"},
                                                   {"DocDate", "20171015"},
                                                   {"T7s2c3", "1234.56"},
                                                   {"T7s19c3", "777.01"},
                                                   {"T7s13c3", "13.00"},
                                                   {"T7s15c1Sym1", "15.01"},
                                                   {"T7s16c1pn1", "42"},
                                                   {"T7s11c3", "11.00"},
                                                   {"T6s1k3", "1234.5"},
                                                   {"T6s1k6", "66.00"},
                                                   {"T6s9k3", "0.20"},
                                                   {"T8s2c4", "8.02"},
                                                   {"T9s2c3", "1"},
                                                   {"T10s1k3", "5"},
                                                   {"T10s2k8", "4"},
                                                   {"R2T61ok", "1"},
                                                   {"R2T8ok", "1"},
                                                   {"R2T10ok", "1"},
                                                   {"T7s16c1pd1", "05.10.2017"},
                                                   {"INN", "7701234567"},
                                                   {"НКР", "000"},
                                                   {"ПЕР", "09"},
                                                   {"Year", "2017"},
                                                   {"Upoln", "1"},
                                                   {"УЛЧ", "Доверенность"},
                                                   {"ЧСЛ", "10"},
                                                   {"ИНВ", "12"},
                                                   {"ВРУС", "105"},
                                                   {"РИ", "101000"},
                                                   {"РГН", "Москва"},
                                                   {"РГС", "г"},
                                                   {"РУН", "Тверская"},
                                                   {"РУС", "ул"},
                                                   {"РД", "7"},
                                                   {"РО", "2"},
                                                   {"РК", "115"}};

// The document of Values with 16 rows of table 1.1, as LibreOffice's text, one cell or
// paragraph a line ("\n" between them).
class FssCalc17bPrint : public testing::Test {
protected:
  static void SetUpTestSuite() {
    Folder = new TTempFolder;
    Rtf = *Folder / "FSS4.RTF";
    std::vector<std::vector<std::string>> rows;
    for (int n = 1; n <= 16; ++n)
      rows.push_back(
          {"02000000" + StrPadLeft(StrOfInt(n), '0', 2), "7701234567", "01.11", "3", "100.00"});
    TLxFile file;
    file.FileAssign(Rtf);
    file.Rewrite();
    file.Open();
    ASSERT_TRUE(file.Error.Ok());
    TRtfPage page(file);
    Fss4Write(page, Values, rows);
    file.Close();
    Text = new std::string;
    for (char c : TOffice::Text(Rtf))
      if (c != '\r')
        *Text += c;
    Flat = new std::string(TOffice::Flat(Rtf));
  }
  static void TearDownTestSuite() {
    delete Flat;
    delete Text;
    delete Folder;
  }
  // The text of a table's page: from its number to the attestation under it.
  static std::string PageOf(const std::string &Number) {
    const size_t from = Text->find("\n" + Number + "\n");
    EXPECT_NE(from, std::string::npos) << Number;
    const size_t to = Text->find("Достоверность и полноту", from);
    return from == std::string::npos ? std::string() : Text->substr(from, to - from);
  }
  static inline TTempFolder *Folder = nullptr;
  static inline std::string Rtf;
  static inline std::string *Text = nullptr;
  static inline std::string *Flat = nullptr; // LibreOffice's own document, as laid out
};

// The text without blanks and line breaks, as the boxes' characters read one after another.
std::string Packed(const std::string &Text) {
  std::string packed;
  for (char c : Text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
      packed += c;
  return packed;
}

// Texts found in Text one after another; each may begin with the line break that the one before
// ends with.
std::string Follow(const std::string &Text, std::vector<std::string> Texts) {
  for (size_t i = 0; i + 1 < Texts.size(); ++i)
    if (Texts[i].ends_with('\n') && Texts[i + 1].starts_with('\n'))
      Texts[i].pop_back();
  return TextsMissingInOrder(Text, Texts);
}

// Lines of Text equal to Line.
size_t LinesOf(const std::string &Text, const std::string &Line) {
  return TextCount("\n" + Text + "\n", "\n" + Line + "\n");
}

TEST_F(FssCalc17bPrint, PagesHeadedAndTitleFilled) {
  const std::string text = Packed(*Text);
  // Short numbers are filled with "0" boxes.
  EXPECT_NE(text.find("Регистрационныйномерстрахователя0101234500"), std::string::npos) << text;
  EXPECT_NE(text.find("Кодподчиненности01100"), std::string::npos);
  EXPECT_NE(text.find("ООО\"Ромашка\"{и}\\Сын"), std::string::npos);
  // The title page: correction, period with an empty request number, year; a 10-digit INN
  // with two leading "0" boxes; the authority document only for a representative.
  EXPECT_NE(text.find("Номеркорректировки000Отчетныйпериод(код)09/Календарныйгод2017"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("ИНН007701234567"), std::string::npos);
  EXPECT_EQ(text.find("Доверенность"), std::string::npos);
  EXPECT_NE(text.find("15.10.2017"), std::string::npos);
  // The address and the counts stand whole in their one cell each.
  for (const char *whole :
       {"101000Адресрегистрации", "городМоскваг", "улицаТверскаяул", "дом7корпус(строение)2",
        "квартира(офис)115", "Среднесписочнаячисленностьработников10",
        "Численностьработающихинвалидов12", "работахсвреднымии(или)опасными105"})
    EXPECT_NE(text.find(whole), std::string::npos) << whole;
  // The address lines as high as their text; "дом" captions the house at 10 pt.
  const std::string bytes = FileBytes(Rtf);
  for (const char *line : {"субъект", "улица"})
    EXPECT_EQ(fss::RowHeightOf(bytes, "Адрес регистрации", line), "0") << line;
  EXPECT_EQ(fss::CellsOf(bytes, "улица", "корпус (строение)"),
            "c1134 c2835 c4819 c6520 c8221 c9639");
  EXPECT_EQ(fss::SizeOf(bytes, "улица", "дом"), "20");
  // Seven pages: title, table 1, two of table 1.1, table 2, tables 3 and 4, table 5.
  for (int p = 1; p <= 7; ++p)
    EXPECT_NE(text.find("Стр." + StrPadLeft(StrOfInt(p), '0', 3)), std::string::npos) << p;
  EXPECT_EQ(text.find("Стр.008"), std::string::npos);
  EXPECT_EQ(TOffice::Sheets(Rtf), 7); // each page on a sheet of its own
  // As laid out, the pages of table 1.1 lie on their side.
  EXPECT_EQ(TextCount(*Flat, "style:print-orientation=\"landscape\""), 1u);
  EXPECT_EQ(TextCount(*Flat, "style:print-orientation=\"portrait\""), 1u);
  // Rows 1 to 15 stand on page 3, row 16 on page 4, numbered on.
  const size_t page4 = text.find("Стр.004"), row15 = text.find("0200000015"),
               row16 = text.find("160200000016");
  ASSERT_NE(row16, std::string::npos);
  EXPECT_LT(row15, page4);
  EXPECT_GT(row16, page4);
  EXPECT_LT(row16, text.find("Стр.005"));
}

// A document without tables 1.1, 3 to 5: title, table 1 and table 2, each on a sheet of its
// own.
TEST(FssCalc17bSheets, SmallDocumentOneSheetAPage) {
  TTempFolder folder;
  const std::string rtf = folder / "FSS4.RTF";
  ASSERT_TRUE(RtfFileWrite(rtf, [](TRtfPage &Page) {
    Fss4Write(Page, {{"StrNum", "0101234500"}, {"DocDate", "20171015"}}, {});
  }));
  // Both breaks open the next page with an empty 1-pt paragraph, and each page keeps to its
  // sheet all the same.
  EXPECT_EQ(TextCount(FileBytes(rtf), "\\fs2 \r\n\\par \\page \\par}\r\n"), 2u);
  EXPECT_EQ(TextCount(FileBytes(rtf), "\\page"), 2u);
  EXPECT_EQ(TOffice::Sheets(rtf), 3);
}

// The 2017.07 title page leaves an empty paragraph between the form's title and the row of the
// correction number, and still keeps to one sheet: seven pages, seven sheets. The signature
// block's "листах" stands as its cell's paragraph, centred.
TEST_F(FssCalc17bPrint, TitleFollowedByAnEmptyParagraphOnOneSheet) {
  const std::string bytes = FileBytes(Rtf);
  const size_t title = bytes.find("\\b\\fs16 по начисленным и уплаченным");
  ASSERT_NE(title, std::string::npos);
  const size_t next = bytes.find("\\pard", title);
  ASSERT_LT(next, bytes.find("\\trowd", title));
  const size_t par = bytes.find("\\par", next + 5);
  EXPECT_EQ(bytes.substr(bytes.rfind(' ', par - 1) + 1, par - bytes.rfind(' ', par - 1) - 1), "");
  EXPECT_EQ(TOffice::Sheets(Rtf), 7);
  // "листах" left-aligned after the attachments' boxes, centred in the signature block.
  EXPECT_EQ(fss::AlignOf(bytes, "документов или их копий на", "листах"), "\\ql");
  EXPECT_EQ(fss::AlignOf(bytes, "указанных в настоящем расчете", "листах"), "\\qc");
  // An empty paragraph after the pages' row, after the sheets' row and after the block.
  EXPECT_EQ(fss::ParsAfterRow(bytes, "Расчет представлен на", "стр."), 1u);
  EXPECT_EQ(fss::ParsAfterRow(bytes, "Численность работающих инвалидов", "листах"), 1u);
  EXPECT_EQ(fss::ParsAfterRow(bytes, "работах с вредными", "производственными факторами"), 1u);
}

TEST_F(FssCalc17bPrint, TableOneWithItsMergedHead) {
  const std::string t = PageOf("Таблица 1");
  EXPECT_EQ(Follow(*Text, {"РАСЧЕТ ПО НАЧИСЛЕННЫМ, УПЛАЧЕННЫМ СТРАХОВЫМ ВЗНОСАМ", "\nТаблица 1\n"}),
            "");
  // The first three columns stand once beside both head rows; row 1 as typed.
  EXPECT_EQ(Follow(t, {"\nНаименование показателя\nКод строки\nВсего с начала расчетного периода\n"
                       "в том числе за последние три месяца отчетного периода\n\n\n\n1 месяц\n"
                       "2 месяц\n3 месяц\n1\n2\n3\n4\n5\n6\n",
                       "\nСумма выплат и иных вознаграждений\n1\n1234.5\n\n\n66.00\n",
                       "Размер страхового тарифа с учетом скидки (надбавки) (%)\n9\n0.20\n"}),
            "");
  EXPECT_EQ(LinesOf(t, "Код строки"), 1u);
}

TEST_F(FssCalc17bPrint, TableOneOneHeadSpansItsColumns) {
  const std::string t = PageOf("Таблица 1.1");
  const std::string five(5, '\n'), seven(7, '\n');
  EXPECT_EQ(
      Follow(t, {"\nN п/п\nРегистрационный номер принимающей организации в ФСС РФ\n"
                 "ИНН принимающей организации\nОКВЭД принимающей организации\n"
                 "Численность временно направленных работников\n"
                 "База для начисления страховых взносов\n",
                 "(заполняется с двумя десятичными знаками после запятой)\n" + five +
                     "всего с начала расчетного периода\nв т.ч. инвалиды\n"
                     "В том числе за последние три месяца отчетного периода\n\n\n" +
                     seven + "1 месяц\n2 месяц\n3 месяц\n\n\n" + seven +
                     "всего\nв т.ч. инвалиды\nвсего\nв т.ч. инвалиды\nвсего\nв т.ч. инвалиды\n"
                     "\n\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n",
                 "\n1\n0200000001\n7701234567\n01.11\n3\n100.00\n"}),
      "");
  EXPECT_EQ(LinesOf(t, "N п/п"), 1u);
  EXPECT_EQ(LinesOf(t, "в т.ч. инвалиды"), 4u);
  // Its landscape section begins after a 1-pt paragraph whose size and break share a line.
  EXPECT_NE(FileBytes(Rtf).find("{\r\n\\fs2 \\par \\sect }\\sectd \\lndscpsxn"), std::string::npos);
  // It ends with the 1-pt size on its own line before the section break, and so the empty
  // paragraph after it.
  EXPECT_NE(
      FileBytes(Rtf).find("{\r\n\\fs2 \r\n\\sect }\\sectd \\linex0\\headery709\\footery709"
                          "\\colsx708\r\n\\endnhere\\sectlinegrid360\\sectdefaultcl"
                          "\\sectrsid991324\\sftnbj \r\n\\pard \\plain \\ql \\li0\\ri0"
                          "\\widctlpar\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0{\r\n"
                          "\\fs2 \r\n\\par }\r\n"),
      std::string::npos);
}

TEST_F(FssCalc17bPrint, TableTwoSubLinesBesideTheirMergedRows) {
  const std::string t = PageOf("Таблица 2");
  EXPECT_EQ(
      Follow(
          t,
          {"\nНаименование показателя\nКод строки\nСумма\n\nНаименование показателя\nКод строки\n"
           "Сумма\n1\n2\n3\n\n1\n2\n3\n",
           // Rows 1 and 12, then 13 and 14 beside row 1's merged cells.
           "\nЗадолженность за плательщиком страховых взносов на начало расчетного периода\n1\n\n"
           "\nЗадолженность за территориальным органом Фонда на начало расчетного периода\n12\n\n"
           "\n\n\n\nв том числе\nза счет превышения расходов\n13\n13.00\n\n\n\n\n\n"
           "за счет переплаты страховых взносов\n14\n\n",
           "\n1.1\n", "\n14.1\n",
           // Rows 2 and 15 with their code and sum once, the sub-lines beside them.
           "\nНачислено страховых взносов\n2\n1234.56\n\n"
           "Расходы по обязательному социальному страхованию\n15\n\n"
           "на начало отчетного периода\n\n\n\n\nна начало отчетного периода\n\n",
           "\n1 месяц\n\n\n\n\n1 месяц\n15.01\n",
           // Row 16's payment orders beside rows 5 and 6.
           "\nУплачено страховых взносов\n16\n\n",
           "\nНе принятые к зачету расходы\n5\n\n\nза последние три месяца отчетного периода\n\n",
           "\nдата\n№ плат. поруч.\n\n\n\n\n\n\n05.10.2017\n42\n\n",
           "\nПолучено от территориального органа Фонда\n6\n\n", "\nСписанная сумма задолженности",
           "\n17\n", "\n18\n", "\n19\n777.01\n", "\nв том числе недоимка\n20\n",
           // Rows 10 and 11 under one "в том числе", nothing on their right.
           "\nв том числе\nза счет превышения расходов\n10\n\n\n\n\n\n\n"
           "за счет переплаты страховых взносов\n11\n11.00\n"}),
      "");
  // As laid out: the code and sum of rows 2 and 15 span their six lines, those of row 16 its
  // seven.
  EXPECT_EQ(TextCount(*Flat, "table:number-rows-spanned=\"6\""), 4u);
  EXPECT_EQ(TextCount(*Flat, "table:number-rows-spanned=\"7\""), 2u);
  EXPECT_EQ(LinesOf(t, "в том числе"), 2u);
  EXPECT_EQ(LinesOf(t, "Начислено страховых взносов"), 1u);
  EXPECT_EQ(LinesOf(t, "Уплачено страховых взносов"), 1u);
}

// FssCalc17b table 2 on its cell edges: row 10's "в том числе" 879 wide from -28 and its caption
// up to the name column's edge 3119 (so that code and sum stand under those above), and the
// payment orders' date, number and sum in the right name column.
TEST_F(FssCalc17bPrint, TableTwoSplitCellsOnTheNameColumnsEdges) {
  const std::string bytes = FileBytes(Rtf);
  EXPECT_EQ(fss::CellsOf(bytes, "в том числе недоимка", "за счет превышения расходов"),
            "c851 c3119 b3544 b4678 c4961 c8080 c8505 c9639");
  // Rows 10 and 11 declare their caption 2296 wide, rows 13 and 14 theirs 2268.
  for (const char *caption :
       {"за счет превышения расходов", "за счет переплаты страховых взносов"}) {
    EXPECT_EQ(fss::DeclaredWidthOf(bytes, "в том числе недоимка", caption, 3119), "2296");
    EXPECT_EQ(fss::DeclaredWidthOf(bytes, "Таблица 2", caption, 8080), "2268");
  }
  EXPECT_EQ(fss::RowDefOf(bytes, "Таблица 2", "№ плат. поруч."),
            "284: 3119 3544 4678 4961 6095 8080 8505 9639");
  EXPECT_EQ(fss::RowDefOf(bytes, "№ плат. поруч.", "05.10.2017"),
            "284: 3119 3544 4678 4961 6095 6946 8080 8505 9639");
}

// The 2017.07 form's table 2: every line under a row definition of its own.
TEST(FssCalc17bPrintRows, Table2LinesEachUnderADefinitionOfItsOwn) {
  fss::Table7LinesDefinedExpect(
      [](TRtfPage &Page, const std::map<std::string, std::string> &Values) {
        Fss4Write(Page, Values, {});
      },
      "Таблица 2", std::string(std::string(fss::Table7LinesOfSameLayoutWithRows11).size(), '+'));
}

// The 2017.07 form's table 2: each code and sum at the foot of its cell, the cells that continue
// a merge too.
TEST(FssCalc17bPrintRows, Table2CodesAndSumsAtTheirCellsFoot) {
  TTempFolder folder;
  const std::string rtf = folder / "FSS4.RTF";
  ASSERT_TRUE(
      RtfFileWrite(rtf, [](TRtfPage &Page) { Fss4Write(Page, fss::Table7FootValues, {}); }));
  fss::Table7CodesAtFootExpect(FileBytes(rtf), "Таблица 2");
}

TEST_F(FssCalc17bPrint, TablesThreeToFiveWithTheirNumbersAndFootnote) {
  const std::string t3 = PageOf("Таблица 3");
  EXPECT_EQ(Follow(t3, {"\nНаименование статей\nКод строки\nКоличество дней\n"
                        "Сумма (руб., коп.)\n1\n2\n3\n4\n",
                        "\nВременная нетрудоспособность\n1\n",
                        "\nиз них:\nв пользу работающих по внешнему совместительству"
                        "\n2\n\n8.02\n",
                        "\nТаблица 4\n", "\nЧисленность пострадавших человек\n1\n2\n3\n",
                        "\nиз них: со смертельным исходом\n2\n1\n"}),
            "");
  const std::string t5 = PageOf("Таблица 5");
  EXPECT_EQ(
      Follow(t5,
             {"\nНаименование показателя\nКод строки\nОбщее количество рабочих мест страхователя\n"
              "Количество рабочих мест, в отношении которых проведена специальная оценка",
              "\nКоличество работников, прошедших обязательные предварительные и периодические "
              "медицинские осмотры\n\n\n\nвсего\nиз них отнесенных к вредным",
              "\n\n\n\n\n3 класс\n4 класс\n\n\n1\n2\n3\n4\n5\n6\n7\n8\n",
              "\nСпециальная оценка условий труда\n1\n5\n\n\n\nX\nX\n",
              "\nМедицинские осмотры\n2\nX\nX\nX\nX\n\n4\n"}),
      "");
  EXPECT_EQ(LinesOf(t5, "Код строки"), 1u);
  EXPECT_EQ(LinesOf(t5, "всего"), 1u);
  EXPECT_EQ(Follow(*Text, {"\nТаблица 5\n", "Достоверность и полноту",
                           "* В соответствии со статьей 27 Федерального закона от "
                           "28 декабря 2013 г. №426-ФЗ"}),
            "");
}

} // namespace
} // namespace fsscalc17b
