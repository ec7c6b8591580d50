// The 2010 calculation's print "RSV1.RTF" from a window that is not shown, written through its
// "Пе&чать" button, handed to a recording viewer and read back by LibreOffice: the title page
// with the fund's numbers, sections 1 and 2 on one page or two, section 3, the four pages of
// section 4 and the section 5 page with its texts held in hexadecimal escapes.
#include "forms/pfr/PfrCalc10a/Print.h"
#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc10a/Check.h"
#include "forms/pfr/PfrCalc10a/Edition.h"
#include "forms/pfr/PfrCalc10a/FormMain.h"
#include "forms/pfr/PfrCalc14a/tests/Rows.h"
#include "forms/pfr/common/PfrRtf.h"
#include "forms/pfr/common/tests/CalcPrintFixture.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <set>
#include <tuple>

namespace pfrcalc10a {
namespace {

using pfrcalc14a::RowAdd;

kit::THost &PrintHost() {
  static kit::THost host(Edition(PrintHost));
  return host;
}

// Of the first row definition of an RTF holding Marker: its left edge and its cells' right
// edges.
std::pair<int, std::vector<int>> RowGeometry(const std::string &Rtf, const std::string &Marker) {
  const size_t at = Rtf.find(Marker);
  if (at == std::string::npos)
    return {};
  const size_t def = Rtf.rfind("\\trowd", at);
  const std::string row = Rtf.substr(def, Rtf.find("\\pard", def) - def);
  std::pair<int, std::vector<int>> g;
  for (size_t left = row.find("\\trleft"); left != std::string::npos;
       left = row.find("\\trleft", left + 1))
    g.first = std::atoi(row.c_str() + left + 7);
  for (size_t edge = row.find("\\cellx"); edge != std::string::npos;
       edge = row.find("\\cellx", edge + 1))
    g.second.push_back(std::atoi(row.c_str() + edge + 6));
  return g;
}

class Print10Test : public pfr::TCalcPrintFixture<TFormMain> {
protected:
  Print10Test()
      : TCalcPrintFixture(PrintHost(), {"РСВ-1", "\\ \\1", "2010", "12", "000", "20110214", "1"},
                          "20110214", BitBtnPrintClick) {
    Form->RadioButtonUL->setChecked(true);
    Form->ComboBoxPeriod->setCurrentIndex(3);
    Form->ComboBoxPlat->setCurrentIndex(1);
    Form->Combo("ComboBoxTarif")->setCurrentIndex(2);
    Form->Combo("ComboBoxKod")->setCurrentIndex(0);
    Set({{"FirmName", "Рога & {Копыта}"},
         {"NumPFR", "087-012-000123"},
         {"NumKorrect", "000"},
         {"Year", "2010"},
         {"NumTFOMS", "450001234567"},
         {"INN", "7701234560"},
         {"KPP", "770101001"},
         {"OGRN", "1027700132195"},
         {"OKATO", "45286555000"},
         {"OKVED", "22.12.1"},
         {"OKPO", "12345678"},
         {"OKOPF", "65"},
         {"OKFS", "16"},
         {"Tel", "495-12345678901234"},
         {"Z_Face", "3"},
         {"Page", "009"},
         {"List", "000"},
         {"FIO1", "Петров Петр Петрович"},
         {"Doc", "Доверенность 12"},
         {"Date", "14.02.2011"},
         {"RaschKod", "77"},
         {"FIO2", "Сидорова"}});
  }
};

// The title page: every value a character a box as typed, the address as held, the signer's
// category and date; the fund officer's fields never printed; the page heads numbered on.
TEST_F(Print10Test, TitlePage) {
  AddressSet({{"РИ", "101000"},
              {"РРН", "Москва"},
              {"РРС", "г"},
              {"РУН", "Ленина"},
              {"РУС", "ул"},
              {"РД", "5"},
              {"РК", "14"}});
  const std::vector<std::string> lines = Print();
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3), Pages(9)) << Utf8(Text);
  EXPECT_EQ(Sheets(), 9);
  EXPECT_EQ(
      OfficeRunsMissing(
          lines,
          {{"Приложение", "к Приказу Минздравсоцразвития России", "от 12 ноября 2009 г. N 894н"},
           {"Форма РСВ-1 ПФР"},
           {"Регистрационный номер в ПФР", "0", "8", "7", "-", "0", "1", "2", "-", "0", "0", "0",
            "1", "2", "3", "Стр.", "0", "0", "1"},
           {"РАСЧЕТ"},
           {"Номер корректировки", "0", "0", "0", "Отчетный период (код)", "1", "2",
            "Календарный год", "2", "0", "1", "0"},
           {"Рога & {Копыта}"},
           {"Регистрационный",
            "номер в ТФОМС",
            "4",
            "5",
            "0",
            "0",
            "0",
            "1",
            "2",
            "3",
            "4",
            "5",
            "6",
            "7",
            "Код по ОКАТО",
            "4",
            "5",
            "2",
            "8",
            "6",
            "5",
            "5",
            "5",
            "0",
            "0",
            "0"},
           // Ten characters of an organisation's INN fill the first ten boxes.
           {"ИНН", "7", "7", "0", "1", "2", "3", "4", "5", "6", "0", "Код по ОКВЭД", "2", "2", ".",
            "1", "2", ".", "1"},
           {"КПП", "7", "7", "0", "1", "0", "1", "0", "0", "1", "Код по ОКПО", "1", "2", "3", "4",
            "5", "6", "7", "8"},
           {"Код по ОКОПФ", "6", "5"},
           // A telephone of 18 characters prints its first 15.
           {"Номер контактного телефона", "4", "9", "5", "-", "1", "2", "3", "4", "5", "6", "7",
            "8", "9", "0", "1", "Код по ОКФС", "1", "6"},
           {"Почтовый индекс", "101000", "Адрес регистрации"},
           {"Регион", "Москва г"},
           {"Улица", "Ленина ул"},
           {"Дом", "5", "Корпус (строение)", "Квартира (офис)", "14"},
           {"Количество застрахованных лиц", "3", "Среднесписочная численность", "Код тарифа", "0",
            "3"},
           {"На", "0", "0", "9", "страницах"},
           {"2", "1 - плательщик страховых взносов"},
           {"Петров Петр Петрович"},
           {"Подпись", "Дата", "1", "4", ".", "0", "2", ".", "2", "0", "1", "1"},
           {"Документ, подтверждающий полномочия представителя", "Доверенность 12"},
           {"<*>  Далее - ФФОМС."},
           {"<***> Указывается дата представления расчета лично или через представителя"},
           {"Стр.", "0", "0", "2"}}),
      "")
      << Utf8(Text);
  // The telephone's 16th character and the fund officer's entries do not appear.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Сидорова"), 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "77"), 0);
  // A brace of a value is escaped in the file; a value's letters stay bytes, the page's own
  // texts are hexadecimal escapes.
  const std::string rtf = FileBytes(File());
  // The document opens with the right-to-left language and font beside its own defaults.
  EXPECT_EQ(rtf.rfind("{\\rtf1\\adeflang1025\\ansi\\ansicpg1251\\uc1\\adeff0\\deff0", 0), 0u)
      << rtf.substr(0, 80);
  EXPECT_NE(rtf.find("Рога & \\{Копыта\\}"), std::string::npos);
  EXPECT_NE(rtf.find("Доверенность 12"), std::string::npos);
  const std::string fio = "(\\'d4. \\'c8. \\'ce.)";
  EXPECT_NE(rtf.find("\\'d0\\'c0\\'d1\\'d7\\'c5\\'d2"), std::string::npos); // "РАСЧЕТ"
  EXPECT_NE(rtf.find(fio), std::string::npos);
  EXPECT_EQ(rtf.find("РАСЧЕТ"), std::string::npos);
  EXPECT_EQ(rtf.find("(Ф. И. О.)"), std::string::npos);
}

// Block K of the title page: one row of two cells under the head, each cell holding tables of
// its own nested in it, at the edges the form gives within the cell; the signer's texts in 7
// points, the fund's in the table's centred 8, every text centred but the category's lines.
TEST_F(Print10Test, TheTitlePagesBlockKNestsItsTablesInItsTwoCells) {
  Print();
  const std::string rtf = FileBytes(File());
  const size_t head = rtf.find(pfr::RtfHexEscaped("Сведения о предоставлении расчета"));
  ASSERT_NE(head, std::string::npos);
  const size_t body = rtf.find("\\trowd", head), end = rtf.find("\\row}", body);
  ASSERT_NE(end, std::string::npos);
  // The body row's two cells, then everything up to its end nested in them.
  EXPECT_EQ(RowGeometry(rtf.substr(body, end - body), "\\trowd"),
            std::make_pair(-57, std::vector<int>{4706, 9667}));
  std::vector<std::pair<int, std::vector<int>>> nested;
  std::vector<std::string> rows;
  for (size_t at = rtf.find("\\nesttableprops", body); at < end;
       at = rtf.find("\\nesttableprops", at + 1)) {
    rows.push_back(rtf.substr(at, rtf.find("\\nestrow", at) - at));
    nested.push_back(RowGeometry(rows.back(), "\\trowd"));
  }
  const std::vector<int> dates = {2580, 2807, 3034, 3261, 3488, 3715, 3942, 4169, 4396, 4623};
  std::vector<int> sign = {935, 1616, 2353};
  sign.insert(sign.end(), dates.begin(), dates.end());
  const std::vector<std::pair<int, std::vector<int>>> form = {
      {5, {374, 4626}},
      {5, {374, 4626}},
      {-57, {4634}},
      {-57, sign},
      {-57, sign},
      {-57, {4634}},
      {-57, {1985, 2212, 2439, 2836, 3063, 3290, 3517, 4764}},
      {-57, {3289, 3516, 3743, 3970, 4764}},
      {-57, {2495, 2722, 2949, 3176, 3403, 3630, 3857, 4084, 4311, 4538, 4765}},
      {-57, {2892, 3176, 4776}},
      {-57, {2892, 3176, 4776}}};
  EXPECT_EQ(nested, form);
  // The sides drawn of the cell of a nested row that ends at Edge, as "tlbr".
  const auto sides = [&rows](size_t Row, int Edge) {
    const std::string &r = rows.at(Row);
    const size_t at = r.find("\\cellx" + std::to_string(Edge) + " ");
    const std::string cell = r.substr(r.rfind("\\clvert", at), at - r.rfind("\\clvert", at));
    std::string drawn;
    for (const char *side : {"t", "l", "b", "r"})
      if (cell.find(std::string("\\clbrdr") + side + "\\brdrs") != std::string::npos)
        drawn += side;
    return drawn;
  };
  // The fund's "страницах" has its left line only, "листах" none: the boxes draw their own.
  EXPECT_EQ(sides(6, 4764), "l");
  EXPECT_EQ(sides(7, 4764), "");
  EXPECT_EQ(sides(7, 3289), "");
  // The signer's cell ends after the representative's document, before the fund's first row.
  const size_t doc = rtf.find("Доверенность 12\\nestcell", body);
  const size_t cellEnd = rtf.find("\\cell}", doc);
  EXPECT_LT(cellEnd, rtf.find(pfr::RtfHexEscaped("Данный расчет представлен (код)"), body));
  // A text's paragraph: its alignment, size, and whether it stands in a nested cell.
  const auto layout = [&rtf, body](const char *Text) {
    // A cell's text stands on a line of its own after its format, a paragraph's right after.
    size_t at = rtf.find(" \r\n" + pfr::RtfHexEscaped(Text) + "\\", body);
    if (at == std::string::npos)
      at = rtf.find(" " + pfr::RtfHexEscaped(Text) + "\\par}", body);
    if (at == std::string::npos)
      return std::make_tuple(std::string(), 0, false);
    const size_t pard = rtf.rfind("\\pard", at);
    const std::string par = rtf.substr(pard, at - pard);
    const std::string align = par.find("\\qc") != std::string::npos   ? "qc"
                              : par.find("\\qr") != std::string::npos ? "qr"
                                                                      : "ql";
    return std::make_tuple(align, std::atoi(par.c_str() + par.rfind("\\fs") + 3),
                           par.find("\\itap2") != std::string::npos);
  };
  const struct {
    const char *Text;
    const char *Align;
    int Size;
    bool Nested;
  } texts[] = {{"1 - плательщик страховых взносов", "ql", 14, true},
               {"2 - представитель плательщика страховых взносов", "ql", 14, true},
               {"(фамилия, имя, отчество полностью)", "qc", 14, false},
               {"Подпись", "qc", 14, true},
               {"Дата", "qc", 14, true},
               {"МП", "qc", 14, true},
               {"Документ, подтверждающий полномочия представителя", "qc", 14, false},
               {"Данный расчет представлен (код)", "qc", 16, true},
               {"на", "qc", 16, true},
               {"страницах", "qc", 16, true},
               {"с приложением подтверждающих документов или их копий на", "qc", 16, true},
               {"листах", "qc", 16, true},
               {"Дата представления расчета <***>", "qc", 16, true},
               {"(Ф. И. О.)", "qc", 16, true},
               {"(Подпись)", "qc", 16, true}};
  for (const auto &t : texts)
    EXPECT_EQ(layout(t.Text), std::make_tuple(std::string(t.Align), t.Size, t.Nested))
        << Utf8(t.Text);
  EXPECT_EQ(Sheets(), 9);
}

// The page head: the number's characters as typed, a shorter one leaving boxes empty and a
// longer one cut after 14; section 2 on a page of its own only with "Лист" ticked.
TEST_F(Print10Test, PageHeadsAndTheSection2Page) {
  struct TCase {
    const char *Number;
    bool Sheet;
    std::vector<std::string> Head;
  };
  const TCase cases[] = {
      {"087-012-000123",
       true,
       {"Регистрационный номер в ПФР", "0", "8", "7", "-", "0", "1", "2", "-", "0", "0", "0", "1",
        "2", "3", "Стр."}},
      {"0870120001",
       false,
       {"Регистрационный номер в ПФР", "0", "8", "7", "0", "1", "2", "0", "0", "0", "1", "Стр."}},
      {"087-012-00012345",
       true,
       {"Регистрационный номер в ПФР", "0", "8", "7", "-", "0", "1", "2", "-", "0", "0", "0", "1",
        "2", "3", "Стр."}},
  };
  // The box says what it does.
  EXPECT_EQ(QtToCp(Form->Box("CheckBox2")->toolTip()), "Раздел печатать на отдельном листе");
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Number);
    Set({{"NumPFR", c.Number}});
    Form->Box("CheckBox2")->setChecked(c.Sheet);
    const std::vector<std::string> lines = Print();
    EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3), Pages(c.Sheet ? 9 : 8)) << Utf8(Text);
    EXPECT_EQ(Sheets(), c.Sheet ? 9 : 8);
    EXPECT_EQ(OfficeRunsMissing(lines, {c.Head}), "") << Utf8(Text);
    // Section 2 follows section 1 on page 002 or starts page 003.
    const std::vector<std::string> section2 = {
        "Стр.", "0", "0", c.Sheet ? "3" : "2",
        "Раздел 2. Расчет страховых взносов по тарифу, установленному для плательщика страховых "
        "взносов"};
    const std::vector<std::string> section1 = {
        "Стр.", "0", "0", "2", "Раздел 1. Расчет по начисленным и уплаченным страховым взносам"};
    EXPECT_EQ(OfficeRunsMissing(lines, {section1}), "") << Utf8(Text);
    if (c.Sheet)
      EXPECT_EQ(OfficeRunsMissing(lines, {section2}), "") << Utf8(Text);
    else
      EXPECT_NE(OfficeRunsMissing(lines, {{"Стр.", "0", "0", "3", section2.back()}}), "");
  }
}

// Sections 1 to 5 with the values as typed, the shared names once a group, the 4.1 list with
// its totals, the section 5 page's texts held in hexadecimal escapes and read as Cyrillic.
TEST_F(Print10Test, SectionPages) {
  Set({{"1_100_3", "-1500"},
       {"1_114_4", " 1 234,5"},
       {"1_144_6", "7"},
       {"1_11B_3", "999"},
       {"2_201_3", "1000"},
       {"2_244_6", "12.5"},
       {"3_301_3", "500"},
       {"3_394_3", "9"},
       {"4_421_3", "10"},
       {"4_3_430_3", "1500000"},
       {"4_3_434_3", " 01.02.2010 "},
       {"4_4_437_3", "75.00000"},
       {"5_510_3", "-1500"},
       {"5_530_4", "{7}"}});
  RowAdd(*Form->List31, {{"П4_Ф", "Кузнецов"},
                         {"П4_И", "Олег"},
                         {"П4_Д1", "20100115"},
                         {"П4_Д2", "bad"},
                         {"П4_У", "5000.00"},
                         {"П4_у", "3333.33"},
                         {"П4_3", "2000.50"}});
  const std::vector<std::string> lines = Print();
  EXPECT_EQ(
      OfficeRunsMissing(
          lines,
          {{"Раздел 1. Расчет по начисленным и уплаченным страховым взносам (в рублях)"},
           {"Наименование показателя", "Код строки",
            "Страховые взносы на обязательное пенсионное страхование",
            "Страховые взносы на обязательное медицинское страхование", "Страховая часть",
            "Накопительная часть", "ФФОМС", "ТФОМС", "1", "2", "3", "4", "5", "6"},
           {"Остаток страховых взносов, подлежащих уплате на начало отчетного периода", "100",
            "-1500"},
           {"В том числе за последние три месяца отчетного периода", "1 месяц", "111"},
           {"Итого (с.111+с.112+ с.113)", "114", "1 234,5"},
           {"Итого (с.141+с.142+", "с.143)", "144", "7"},
           {"Код тарифа:", "0", "1"},
           {"Сумма выплат и иных вознаграждений, начисленных в пользу физических лиц, в "
            "соответствии со ст. 7",
            "Всего (с.201", "+с.202)", "200", "1966 г. р. и старше", "201", "1000"},
           {"Суммы, не подлежащие обложению страховыми взносами:",
            "В соответствии с ч. 1,2 ст. 9 Федерального закона от 24 июля 2009 г. N 212-ФЗ"},
           {"ТФОМС", "244", "12.5"},
           {"Раздел 3. Расчет страховых взносов по пониженному тарифу в отношении отдельных"},
           {"В отношении выплат в пользу работников, являющихся инвалидами I, II и III групп"},
           {"1966 г. р. и старше", "301", "500"},
           {"В отношении выплат в пользу работников, занятых в деятельности, облагаемой ЕНВД"},
           {"ТФОМС", "394", "9"},
           {"<*> Представляется плательщиками страховых взносов, производящими выплаты"},
           {"Раздел 4. Основания для применения пониженного тарифа"},
           {"1", "Кузнецов Олег", "15.01.2010", "bad", "5000.00", "2000.50"},
           {"Итого выплат", "5000.00"},
           {"I. Для общественных организаций инвалидов (в том числе созданных как союзы"},
           {"Численность членов организации, всего (чел.)", "421", "10"},
           {"4.3. Расчет соответствия условий на право применения пониженного тарифа"},
           {"430", "1500000"},
           {"434", "01.02.2010"},
           {"4.4. Расчет соответствия условия на право применения плательщиками страховых взносов"},
           {"437", "75.00000"},
           {"а) производство пищевых продуктов (код ОКВЭД 15.1 - 15.8);"},
           {"статьи 58 Федерального закона от 24 июля 2009 г. № 212-ФЗ."},
           {"Раздел 5. Сведения о состоянии задолженности (переплаты) на обязательное пенсионное"},
           {"(в рублях)"},
           {"Наименование показателя", "Код строки", "На страховую часть пенсии",
            "На накопительную часть пенсии"},
           {"Остаток задолженности на начало расчетного периода (+) задолженность, (-) "
            "переплата",
            "510", "-1500"},
           {"530", "{7}"},
           {"Достоверность и полноту сведений, указанных на данной странице, подтверждаю"},
           {"14.02.2011", "(Подпись)", "(Дата)"},
           {"<*> Представляется плательщиком страховых взносов при наличии задолженности"}}),
      "")
      << Utf8(Text);
  // The earlier periods' rows and the 4.1 list's previous sum are not printed.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "999"), 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "3333.33"), 0);
  const std::string rtf = FileBytes(File());
  // The tables stand where the form puts them: the title page's rows, the page head, section
  // 5 and the signature block 57 twips left of the margin, the sections' tables 28, each cell
  // to its edge.
  const struct {
    const char *Marker;
    int Left;
    std::vector<int> Edges;
  } tables[] = {{"\\trowd", -57, {5287, 9797}},
                {"\\trrh454",
                 -57,
                 {4109, 4345, 4581, 4817, 5154, 5390, 5626, 5862, 6199, 6435, 6671, 6907, 7143,
                  7379, 7615, 9005, 9241, 9477, 9713}},
                {"\\cellx2381",
                 -57,
                 {2381, 2608, 2835, 3062, 5614, 5841, 6068, 8790, 9017, 9244, 9471, 9698}},
                {"\\cellx1436", -28, {1436, 3078, 3475, 5103, 6734, 8199, 9748}},
                {"\\cellx3969", -28, {3969, 5103, 9639}},
                {"\\cellx3553", -57, {3553, 4115, 6732, 9695}},
                {"\\cellx3227", -57, {3227, 6459, 9744}}};
  for (const auto &t : tables) {
    const auto [left, edges] = RowGeometry(rtf, t.Marker);
    EXPECT_EQ(left, t.Left) << t.Marker;
    EXPECT_EQ(edges, t.Edges) << t.Marker;
  }
  // Section 1's row 144 keeps room for its two lines; the rows around it take their text's.
  EXPECT_EQ(pfr::RtfCellLayout(rtf, "144").Height, 750);
  EXPECT_EQ(pfr::RtfCellLayout(rtf, "114").Height, 0);
  EXPECT_EQ(pfr::RtfCellLayout(rtf, "150").Height, 0);
  // "Раздел 5" of the last page in escapes; the document closed once.
  EXPECT_NE(rtf.find("\\'d0\\'e0\\'e7\\'e4\\'e5\\'eb 5"), std::string::npos);
  EXPECT_EQ(rtf.find("Раздел 5"), std::string::npos);
  EXPECT_EQ(rtf.substr(rtf.size() - 3), "}\r\n");
}

// Every cell of the print is as wide as its right edge lies from the one before it, the first
// from the row's left edge: the page head's label 4166, the signature line 3284, the title
// page's rows from 57 left of the margin, the sections' tables from 28; section 5's cells give
// theirs in per cent.
TEST_F(Print10Test, EachCellAsWideAsItsEdgesApart) {
  Print();
  const std::string rtf = FileBytes(File());
  int rows = 0;
  std::set<int> lefts;
  for (size_t at = rtf.find("\\trowd"); at != std::string::npos; at = rtf.find("\\trowd", at + 1)) {
    const std::string def = rtf.substr(at, rtf.find("\\pard", at) - at);
    const size_t left = def.rfind("\\trleft");
    if (def.find("\\clwWidth") == std::string::npos || left == std::string::npos)
      continue;
    int edge = std::atoi(def.c_str() + left + 7);
    lefts.insert(edge);
    ++rows;
    for (size_t w = def.find("\\clwWidth"); w != std::string::npos;
         w = def.find("\\clwWidth", w + 1)) {
      const int width = std::atoi(def.c_str() + w + 9);
      const int right = std::atoi(def.c_str() + def.find("\\cellx", w) + 6);
      if (def.compare(w - 12, 12, "\\clftsWidth2") != 0) {
        EXPECT_EQ(width, right - edge) << "cell to " << right << " in row at " << at;
      }
      edge = right;
    }
  }
  EXPECT_GT(rows, 50);
  // The signer's category box of block K starts 5 right of its cell's edge.
  EXPECT_EQ(lefts, (std::set<int>{-57, -28, 5}));
  EXPECT_NE(rtf.find("\\clwWidth4166\\cellx4109 "), std::string::npos);
  EXPECT_NE(rtf.find("\\clwWidth3284\\cellx3227 "), std::string::npos);
}

// Section 5's table: heads centred in 6 pt, "Код строки" in 5, the row names left in 8, the
// codes centred in 6 and the values right-aligned in 9 pt, as typed: escaped, but their letters
// in their own bytes, not in the fixed texts' hexadecimal escapes.
TEST_F(Print10Test, Section5CellsTakeTheirSizesAndAlignments) {
  Set({{"5_510_3", "-1500"}, {"5_520_4", "250.5"}, {"5_530_3", "{12} р"}});
  Print();
  const std::string rtf = FileBytes(File());
  const size_t page = rtf.find("\\cellx3553");
  ASSERT_NE(page, std::string::npos);
  // Each of the five rows gives its cells' preferred widths: 37.02, 5.76, 26.84 and 30.38 per
  // cent, in fiftieths.
  const std::string widths = "\\clftsWidth2\\clwWidth1851\\cellx3553";
  size_t rows = 0;
  for (size_t at = rtf.find(widths); at != std::string::npos;
       at = rtf.find(widths, at + 1), ++rows) {
    const std::string def = rtf.substr(at, rtf.find("\\pard", at) - at);
    EXPECT_NE(def.find("\\clftsWidth2\\clwWidth288\\cellx4115"), std::string::npos);
    EXPECT_NE(def.find("\\clftsWidth2\\clwWidth1342\\cellx6732"), std::string::npos);
    EXPECT_NE(def.find("\\clftsWidth2\\clwWidth1519\\cellx9695"), std::string::npos);
  }
  EXPECT_EQ(rows, 5u);
  const auto hex = [](const std::string &Text) { return pfr::RtfHexEscaped(Text); };
  const struct {
    std::string Text;
    const char *Align;
    int Size;
  } cells[] = {{hex("Наименование показателя"), "\\qc", 12},
               {hex("Код строки"), "\\qc", 10},
               {hex("На страховую часть пенсии"), "\\qc", 12},
               {hex("На накопительную часть пенсии"), "\\qc", 12},
               {"4", "\\qc", 12},
               {hex("Уплачено с начала расчетного периода"), "\\ql", 16},
               {"510", "\\qc", 12},
               {"-1500", "\\qr", 18},
               {"250.5", "\\qr", 18},
               {"\\{12\\} р", "\\qr", 18}};
  for (const auto &c : cells) {
    const pfr::TCellLayout l = pfr::RtfCellLayout(rtf, c.Text, page);
    EXPECT_EQ(l.Align, c.Align) << c.Text;
    EXPECT_EQ(l.Size, c.Size) << c.Text;
    EXPECT_FALSE(l.Bold) << c.Text;
  }
}

// An empty 4.1 list prints its totals as the list's bottom line shows them: empty, not "0.00".
TEST_F(Print10Test, AnEmptySection41PrintsEmptyTotals) {
  const std::vector<std::string> lines = Print();
  const auto at = std::find(lines.begin(), lines.end(), "Итого выплат");
  ASSERT_NE(at, lines.end()) << Utf8(Text);
  ASSERT_NE(at + 1, lines.end());
  // The signature block follows at once.
  EXPECT_EQ(at[1].rfind("Достоверность и полноту сведений", 0), 0u) << at[1];
}

// The 4.1 list's foot sums each payment column with the most decimals typed in it, and the
// print's "Итого выплат" row shows those texts, right-aligned in 8 pt.
TEST_F(Print10Test, Section41TotalsKeepTheDecimalsTyped) {
  RowAdd(*Form->List31, {{"П4_Ф", "Кузнецов"},
                         {"П4_У", "1000"},
                         {"П4_у", "0.125"},
                         {"П4_1", "7"},
                         {"П4_2", "2.5"},
                         {"П4_3", "3"}});
  RowAdd(*Form->List31, {{"П4_Ф", "Андреев"},
                         {"П4_У", "250.5"},
                         {"П4_у", "1"},
                         {"П4_1", "5"},
                         {"П4_2", "1"},
                         {"П4_3", "4"}});
  TLxColLi &list = *Form->List31->Master().ColLi;
  EXPECT_FALSE(list.HeaderDown->isHidden());
  EXPECT_EQ(list.TotalGet(1), "2");
  const std::pair<int, const char *> foot[] = {
      {6, "1250.5"}, {7, "1.125"}, {8, "12"}, {9, "3.5"}, {10, "7"}};
  for (const auto &[column, total] : foot)
    EXPECT_EQ(list.TotalGet(column), total) << column;
  const std::vector<std::string> lines = Print();
  EXPECT_EQ(OfficeRunsMissing(lines, {{"Итого выплат", "1250.5", "12", "3.5", "7"}}), "")
      << Utf8(Text);
  const std::string rtf = FileBytes(File());
  const size_t at = rtf.find("Итого выплат");
  ASSERT_NE(at, std::string::npos);
  for (const char *total : {"1250.5", "12", "3.5", "7"}) {
    const pfr::TCellLayout cell = pfr::RtfCellLayout(rtf, total, at);
    EXPECT_EQ(cell.Align, "\\qr") << total;
    EXPECT_EQ(cell.Size, 16) << total;
  }
}

// The 4.1 foot reads a stored payment by its digits, as the 2010 cells do: "1 000" and "2,5"
// make 1025, which the print's "Итого выплат" row shows.
TEST_F(Print10Test, Section41TotalsReadTheDigitsOfAPayment) {
  RowAdd(*Form->List31, {{"П4_Ф", "Кузнецов"}, {"П4_У", "1 000"}});
  RowAdd(*Form->List31, {{"П4_Ф", "Андреев"}, {"П4_У", "2,5"}});
  EXPECT_EQ(Form->List31->Master().ColLi->TotalGet(6), "1025");
  EXPECT_EQ(OfficeRunsMissing(Print(), {{"Итого выплат", "1025"}}), "") << Utf8(Text);
}

// The payer's own category prints "1" in its box and the representative's document all the
// same.
TEST_F(Print10Test, ThePayersOwnCategoryPrintsTheDocumentAsTyped) {
  Form->ComboBoxPlat->setCurrentIndex(0);
  EXPECT_EQ(OfficeRunsMissing(Print(), {{"1", "1 - плательщик страховых взносов"},
                                        {"Документ, подтверждающий полномочия представителя",
                                         "Доверенность 12"}}),
            "")
      << Utf8(Text);
}

// Each page ends with a paragraph that holds only its break, with no empty one before it: of
// 6 points under the title page, sections 2 and 3 and page 4.1, of Arial 1 point under section 1
// and pages 4.2, 4.3 and 4.4; section 5 closes the document.
TEST_F(Print10Test, EachPageEndsWithAParagraphHoldingOnlyItsBreak) {
  Print();
  const std::string rtf = FileBytes(File());
  std::vector<std::string> breaks;
  for (size_t at = rtf.find("\\page "); at != std::string::npos; at = rtf.find("\\page ", at + 1)) {
    const size_t open = rtf.find('{', rtf.rfind("\\pard", at));
    breaks.push_back(rtf.substr(open + 1, at - open - 1));
    EXPECT_EQ(rtf.compare(at, 11, "\\page \\par}"), 0) << rtf.substr(at, 40);
  }
  const std::string six = "\\fs12 ", one = "\\f1\\fs2 ";
  EXPECT_EQ(breaks, (std::vector<std::string>{six, one, six, six, six, one, one, one}));
  EXPECT_EQ(Sheets(), 9);
}

// A payment column whose cells are all empty sums, in a list that has rows, to "0" (a sum of
// nothing with no decimals), which the foot and the print show; only an empty list is blank.
TEST_F(Print10Test, Section41EmptyPaymentColumnsTotalZero) {
  RowAdd(*Form->List31, {{"П4_Ф", "Кузнецов"}, {"П4_У", "1000.50"}});
  TLxColLi &list = *Form->List31->Master().ColLi;
  EXPECT_EQ(list.TotalGet(6), "1000.50");
  for (int column : {8, 9, 10})
    EXPECT_EQ(list.TotalGet(column), "0") << column;
  EXPECT_EQ(OfficeRunsMissing(Print(), {{"Итого выплат", "1000.50", "0", "0", "0"}}), "")
      << Utf8(Text);
}

// Section 3's table spans the text's full width, given as 100 per cent; every other table
// keeps its width in twips.
TEST_F(Print10Test, Section3TableSpansTheFullWidth) {
  Print();
  const std::string rtf = FileBytes(File());
  const size_t from = rtf.find("Раздел 3. Расчет"), to = rtf.find("Достоверность", from);
  ASSERT_NE(to, std::string::npos);
  size_t rows = 0;
  for (size_t at = rtf.find("\\trowd"); at != std::string::npos; at = rtf.find("\\trowd", at + 1)) {
    const std::string def = rtf.substr(at, rtf.find("\\trbrdrt", at) - at);
    if (at > from && at < to) {
      ++rows;
      EXPECT_NE(def.find("\\trftsWidth2"), std::string::npos) << def;
      EXPECT_NE(def.find("\\trwWidth5000 "), std::string::npos) << def;
    } else
      EXPECT_EQ(def.find("\\trwWidth"), std::string::npos) << def;
  }
  // The heads, the column numbers, the two groups' rows and the 34 lines.
  EXPECT_EQ(rows, 39u);
  EXPECT_EQ(Sheets(), 9);
}

} // namespace
} // namespace pfrcalc10a

namespace pfrcalc10a {
namespace {

// Under its title, pages 4.1 and 4.2 leave an empty 6 pt paragraph, pages 4.3 and 4.4 an empty
// line of their 8 pt heading, before the table.
TEST_F(Print10Test, Section4PagesLeaveTheirGapUnderTheTitle) {
  Print();
  const std::string rtf = FileBytes(File());
  // Each page by its title's start and the end of its last paragraph.
  const struct {
    const char *Start, *End, *Gap;
  } pages[] = {{"4. 1. Сведения", "N 212-ФЗ <*>\\par", "\\fs12 \\par"},
               {"4. 2. Расчет", "N 212-ФЗ <*>\\par", "\\fs12 \\par"},
               {"4.3. Расчет", "№ 212-ФЗ\\par", "\\b\\f1\\fs16 \\par"},
               {"4.4. Расчет", "№ 212-ФЗ\\par", "\\b\\f1\\fs16 \\par"}};
  for (const auto &page : pages) {
    const size_t start = rtf.find(page.Start);
    ASSERT_NE(start, std::string::npos) << page.Start;
    const size_t title = rtf.find(page.End, start) + std::string(page.End).size();
    const std::string gap = rtf.substr(title, rtf.find("\\trowd", title) - title);
    const size_t at = gap.find(page.Gap);
    ASSERT_NE(at, std::string::npos) << Utf8(page.Start) << "\n" << gap;
    // Only the one empty paragraph.
    EXPECT_EQ(gap.find("\\par }"), at + std::string(page.Gap).size() - 4)
        << Utf8(page.Start) << "\n"
        << gap;
    EXPECT_EQ(gap.find("\\par }", at + std::string(page.Gap).size()), std::string::npos)
        << Utf8(page.Start) << "\n"
        << gap;
  }
}

// The check runs before "Пе&чать" is disabled: its refusal leaves the button as it was and
// writes nothing.
TEST_F(Print10Test, TheCheckRunsBeforeThePrintButtonIsDisabled) {
  LxMsgInstall();
  Form->Check = CheckReport;
  TextSet(Form->EditYear, "2012");
  bool enabled = false;
  User().In("Внимание!").Then([this, &enabled](QDialog *d) {
    enabled = Form->BitBtnPrint->isEnabled();
    d->done(mrOK);
  });
  Form->BitBtnPrint->click();
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_TRUE(enabled);
  EXPECT_TRUE(Form->BitBtnPrint->isEnabled());
  EXPECT_FALSE(OsFileExists(File()));
}

} // namespace
} // namespace pfrcalc10a
