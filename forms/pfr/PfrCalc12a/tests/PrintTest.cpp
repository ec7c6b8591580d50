// The 2012 calculation's print "RSV1.RTF" from a window that is not shown, written through its
// "Пе&чать" button, handed to a recording viewer and read back by LibreOffice: the title page of
// the 2012 order, section 1 in three columns, a page a tariff record, section 3 with one
// certificate a person, and sections 4 and 5 of 2012, each page only when its box is ticked.
#include "forms/pfr/PfrCalc12a/Print.h"
#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc12a/Edition.h"
#include "forms/pfr/PfrCalc12a/FormMain.h"
#include "forms/pfr/PfrCalc14a/tests/Rows.h"
#include "forms/pfr/common/CalcPrintEarly.h"
#include "forms/pfr/common/tests/CalcPrintFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <regex>

namespace pfrcalc12a {
namespace {

using pfrcalc14a::RowAdd;

kit::THost &PrintHost() {
  static kit::THost host(Edition(PrintHost));
  return host;
}

class Print12Test : public pfr::TCalcPrintFixture<TFormMain> {
protected:
  Print12Test()
      : TCalcPrintFixture(PrintHost(), {"РСВ-1", "\\ \\1", "2012", "12", "0", "20130214", "1"},
                          "20130214", BitBtnPrintClick) {
    Untick();
    Set({{"FirmName", "Рога & Копыта"},
         {"NumPFR", "087-001-123456"},
         {"NumKorrect", "0"},
         {"Year", "2012"},
         {"Pach", "1"},
         {"INN", "7701234560"},
         {"KPP", "77010100"},
         {"OGRN", "1027700132195"},
         {"OKATO", "46234501000"},
         {"Tel", "4951234567"},
         {"Z_Face", "12"},
         {"List", ""},
         {"FIO1", "Петров Петр"}});
    Form->RadioButtonUL->setChecked(true);
    Form->ComboBoxPeriod->setCurrentIndex(3);
  }
  // A fresh window with no section ticked.
  void Renew() {
    Make();
    Untick();
  }
};

// The title page of the 2012 order with the window's values, the document's own date, the
// address as held; section 1 in three columns by 2012's row names; with no tariff record and
// nothing ticked the document ends after section 1, without an empty page.
TEST_F(Print12Test, TitlePageAndSection1) {
  AddressSet(StreetAddress());
  Set({{"Date", "01.01.2013"},
       {"1_100_3", "-1500"},
       {"1_110_4", "12.345"},
       {"1_144_5", "7"},
       {"1_11B_3", "999"}});
  const std::vector<std::string> lines = Print();
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3), Pages(2)) << Utf8(Text);
  EXPECT_EQ(Sheets(), 2);
  EXPECT_EQ(
      OfficeRunsMissing(
          lines,
          {{"Представляется (нарастающим итогом) до 15-го числа"},
           {"Приложение №1", "к Приказу Минздравсоцразвития России", "от 15.03.2012 №232н"},
           {"Форма РСВ-1 ПФР"},
           {"Регистрационный номер ПФР", "0", "8", "7", "-", "0", "0", "1", "-", "1", "2", "3", "4",
            "5", "6", "Стр.", "0", "0", "1"},
           {"РАСЧЕТ"},
           {"Номер корректировки", "0", "0", "0", "Отчетный период (код)", "1", "2",
            "Календарный год", "2", "0", "1", "2"},
           {"Рога & Копыта"},
           {"ИНН",          "7", "7", "0", "1", "2", "3", "4", "5", "6", "0", "-", "-",
            "Код по ОКАТО", "4", "6", "2", "3", "4", "5", "0", "1", "0", "0", "0"},
           // Eight characters of the KPP and a dash in the ninth box.
           {"КПП", "7", "7", "0", "1", "0", "1", "0", "0", "-", "Код по ОКВЭД"},
           {"ОГРН (ОГРНИП)", "1", "0", "2", "7", "7", "0", "0", "1", "3", "2", "1", "9", "5", "-",
            "-"},
           {"Почтовый индекс", "101000", "Адрес регистрации"},
           {"Регион", "Москва г"},
           {"Улица", "Ленина ул"},
           {"Количество застрахованных лиц", "0", "0", "0", "0", "1", "2"},
           {"Петров Петр"},
           {"Подпись", "Дата", "1", "4", ".", "0", "2", ".", "2", "0", "1", "3"},
           {"<*> Указывается дата представления расчета лично или через представителя"},
           {"Стр.", "0", "0", "2"},
           {"Раздел 1. Расчет по начисленным и уплаченным страховым взносам"},
           {"(руб. коп.)"},
           {"Наименование показателя", "Код строки",
            "Страховые взносы на обязательное пенсионное страхование",
            "Страховые взносы на обязательное медицинское страхование", "страховая часть",
            "накопительная часть"},
           {"1", "2", "3", "4", "5"},
           {"Остаток страховых взносов, подлежащих уплате на начало расчетного периода", "100",
            "-1500.00", "0.00", "0.00"},
           {"Начислено страховых взносов с начала расчетного периода", "110", "0.00", "12.35",
            "0.00"},
           {"в том числе за последние три месяца отчетного периода", "1 месяц", "111"},
           {"итого (с.111+с.112+с.113)", "114"},
           {"Доначислено страховых взносов с начала расчетного периода", "120"},
           {"итого (с.141+с.142+с.143)", "144", "0.00", "0.00", "7.00"},
           {"за предыдущие расчетные периоды", "145"},
           {"Остаток страховых взносов, подлежащих уплате на конец расчетного периода", "150"},
           {"Достоверность и полноту сведений, указанных на данной странице, подтверждаю"}}),
      "")
      << Utf8(Text);
  // The shared name of the month rows once for 111 to 113 and once for 141 to 144; the earlier
  // periods' rows are not printed.
  EXPECT_EQ(Count(lines, "в том числе за последние три месяца отчетного периода"), 2u);
  EXPECT_EQ(Count(lines, "999"), 0u);
  const std::string rtf = FileBytes(File());
  EXPECT_EQ(Occurrences(rtf, "\\page"), 1u);
  // Russian by default, Arabic the right-to-left default.
  for (const char *word : {"{\\rtf1\\adeflang1025\\ansi\\ansicpg1251", "\\deff0", "\\deflang1049",
                           "Tahoma;", "ConsPlusNonformat;", "\\paperw11906"})
    EXPECT_NE(rtf.find(word), std::string::npos) << word;
  // The 2012 head names the right-to-left language 1025 beside Russian.
  EXPECT_EQ(rtf.rfind("{\\rtf1\\adeflang1025\\ansi\\ansicpg1251\\uc1\\adeff0\\deff0", 0), 0u)
      << rtf.substr(0, 80);
}

// The fund's half of the 2012 title page: "Данный расчет представлен (код)" is followed by three
// boxed cells, the row still ending at the right edge of the page's table.
TEST_F(Print12Test, TitlePageSubmittedCodeInThreeBoxes) {
  Print();
  const std::string rtf = FileBytes(File());
  const size_t text = rtf.find("Данный расчет представлен (код)");
  ASSERT_NE(text, std::string::npos);
  const size_t row = rtf.rfind("\\trowd", text), end = rtf.find("\\row", text);
  ASSERT_NE(row, std::string::npos);
  // The cells' right edges and whether each is boxed on its four sides.
  std::vector<std::pair<int, bool>> cells;
  size_t from = row;
  for (size_t at; (at = rtf.find("\\cellx", from)) < end; from = at + 6) {
    const std::string borders = rtf.substr(from, at - from);
    const bool boxed = borders.find("\\clbrdrt\\brdrs") != std::string::npos &&
                       borders.find("\\clbrdrb\\brdrs") != std::string::npos &&
                       borders.find("\\clbrdrl\\brdrs") != std::string::npos &&
                       borders.find("\\clbrdrr\\brdrs") != std::string::npos;
    cells.push_back({std::atoi(rtf.c_str() + at + 6), boxed});
  }
  ASSERT_GE(cells.size(), 5u) << rtf.substr(row, text - row);
  const std::vector<std::pair<int, bool>> fund(cells.end() - 5, cells.end());
  EXPECT_EQ(fund, (std::vector<std::pair<int, bool>>{
                      {8221, false}, {8505, true}, {8788, true}, {9072, true}, {9639, false}}))
      << rtf.substr(row, text - row);
}

// The cells of the print's row that holds Text: right edge, boxed on its four sides, text, and
// the sides drawn ("t", "l", "b", "r" in this order).
struct TCellOf {
  int Edge;
  bool Boxed;
  std::string Text;
  std::string Sides;
  bool operator==(const TCellOf &) const = default;
};
std::vector<TCellOf> RowCellsAt(const std::string &Rtf, const std::string &Text) {
  const size_t text = Rtf.find(Text);
  if (text == std::string::npos)
    return {};
  const size_t row = Rtf.rfind("\\trowd", text), end = Rtf.find("\\row", text);
  std::vector<TCellOf> cells;
  size_t from = row, last = row;
  for (size_t at; (at = Rtf.find("\\cellx", from)) < end; from = at + 6) {
    const std::string borders = Rtf.substr(from, at - from);
    std::string sides;
    for (const char *side : {"t", "l", "b", "r"})
      if (borders.find(std::string("\\clbrdr") + side + "\\brdrs") != std::string::npos)
        sides += side;
    cells.push_back({std::atoi(Rtf.c_str() + at + 6), sides == "tlbr", "", sides});
    last = Rtf.find(' ', at + 6);
  }
  // The texts: each "\cell" ends one; control words, groups and line breaks are no text.
  std::string body = Rtf.substr(last, end - last);
  body = std::regex_replace(body, std::regex("\\\\cell(?!x)"), "\x01");
  body = std::regex_replace(body, std::regex("\\\\[a-z]+-?[0-9]* ?|[{}\r\n]"), "");
  size_t cell = 0, start = body.find_first_not_of(' ');
  for (size_t i = start; i < body.size() && cell < cells.size(); ++i)
    if (body[i] == '\x01')
      ++cell;
    else if (body[i] != ' ' || !cells[cell].Text.empty())
      cells[cell].Text += body[i];
  return cells;
}

// The 2012 title page prints every character of the OKVED code and of the dates in a box, the
// document's date with its points in the third and sixth, the fund's date left empty; the
// telephone's label is a caption of 8 points.
TEST_F(Print12Test, TitlePageCodesAndDatesInBoxesAndTheTelephoneAsACaption) {
  Set({{"OKVED", "74.20.1"}});
  Print();
  const std::string rtf = FileBytes(File());
  const auto boxesAfter = [&rtf](const std::string &Label, size_t Count) {
    const std::vector<TCellOf> cells = RowCellsAt(rtf, Label);
    auto at = std::find_if(cells.begin(), cells.end(),
                           [&Label](const TCellOf &C) { return C.Text == Label; });
    std::vector<std::pair<bool, std::string>> boxes;
    for (auto c = at == cells.end() ? at : at + 1; c != cells.end() && boxes.size() < Count; ++c)
      boxes.push_back({c->Boxed, c->Text});
    return boxes;
  };
  using TBoxes = std::vector<std::pair<bool, std::string>>;
  const auto boxed = [](std::initializer_list<const char *> Texts) {
    TBoxes b;
    for (const char *t : Texts)
      b.push_back({true, t});
    return b;
  };
  EXPECT_EQ(boxesAfter("Код по ОКВЭД", 8), boxed({"7", "4", ".", "2", "0", ".", "1", ""}));
  EXPECT_EQ(boxesAfter("Дата", 10), boxed({"1", "4", ".", "0", "2", ".", "2", "0", "1", "3"}));
  EXPECT_EQ(boxesAfter("Дата представления расчета <*>", 10), TBoxes(10, {true, ""}));
  const size_t tel = rtf.find("Номер контактного телефона");
  ASSERT_NE(tel, std::string::npos);
  EXPECT_EQ(rtf.substr(rtf.rfind("\\fs", tel), 6), "\\fs16 ");
}

// The 2012 title page puts the head's, the representative's and the authority document's names
// on lines to sign on, not in boxes.
TEST_F(Print12Test, TitlePageNamesOnUnderlinedCells) {
  Set({{"UpolnUL", "ООО Представитель"}, {"Doc", "Доверенность 5"}});
  Print();
  const std::string rtf = FileBytes(File());
  for (const char *name : {"Петров Петр", "ООО Представитель", "Доверенность 5"}) {
    const std::vector<TCellOf> cells = RowCellsAt(rtf, name);
    const auto at = std::find_if(cells.begin(), cells.end(),
                                 [name](const TCellOf &C) { return C.Text == name; });
    ASSERT_NE(at, cells.end()) << name;
    EXPECT_EQ(at->Sides, "b") << name;
  }
}

// The 2012 title page's legal head and address rows stand at the page's left edge of -56 with
// cell gaps of 28 as every other row, their cells' right edges where the form has them.
TEST_F(Print12Test, TitlePageHeadAndAddressRowsAtTheRowsEdge) {
  AddressSet({{"РИ", "101000"}, {"РД", "1"}});
  Print();
  const std::string rtf = FileBytes(File());
  for (const auto &[text, edge] :
       std::vector<std::pair<std::string, int>>{{"Представляется (нарастающим итогом)", 5287},
                                                {"Почтовый индекс", 2041},
                                                {"Регион", 2057},
                                                {"Улица", 2057},
                                                {"Квартира (офис)", 935}}) {
    SCOPED_TRACE(text);
    const size_t at = rtf.find(text);
    ASSERT_NE(at, std::string::npos);
    const size_t row = rtf.rfind("\\trowd", at);
    const std::string def = rtf.substr(row, rtf.find("\\cellx", row) - row);
    EXPECT_NE(def.find("\\trgaph28\\trrh"), std::string::npos) << def;
    EXPECT_NE(def.find("\\trleft-56\\"), std::string::npos) << def;
    EXPECT_EQ(def.find("\\trgaph57"), std::string::npos) << def;
    const std::vector<TCellOf> cells = RowCellsAt(rtf, text);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.front().Edge, edge);
  }
}

// The 2012 registration address prints its values as the page's other values, bold 10 pt.
TEST_F(Print12Test, TitlePageAddressValuesBold10) {
  std::map<std::string, std::string> address = StreetAddress();
  address["РО"] = "2";
  AddressSet(address);
  Print();
  const std::string rtf = FileBytes(File());
  const size_t from = rtf.find("Почтовый индекс"), to = rtf.find("Количество застрахованных лиц");
  ASSERT_LT(from, to);
  const std::string block = rtf.substr(from, to - from);
  for (const char *value : {"101000", "Москва г", "Ленина ул", "1", "2", "5"}) {
    SCOPED_TRACE(value);
    EXPECT_NE(block.find(std::string("{\r\n\\b\\f1\\fs20 \r\n") + value + "\\cell }"),
              std::string::npos);
  }
}

// A page a tariff record in the list's order, the code in its two boxes, 2012's row names,
// row 260 in whole persons; the pages numbered on over 0, 1 and 2 records.
TEST_F(Print12Test, Section2PageARecord) {
  for (int records = 0; records <= 2; ++records) {
    SCOPED_TRACE(records);
    Renew();
    if (records > 0)
      RowAdd(*Form->List21,
             {{"Kod", "01"}, {"R2S201K3", "1000.5"}, {"R2S250K4", "220.111"}, {"R2S260K3", "3"}});
    if (records > 1)
      RowAdd(*Form->List21, {{"Kod", "03"}, {"R2S276K3", "5"}});
    const std::vector<std::string> lines = Print();
    EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3), Pages(2 + records)) << Utf8(Text);
    EXPECT_EQ(Sheets(), 2 + records);
    const std::string title = "Раздел 2. Расчет страховых взносов по тарифу";
    EXPECT_EQ(Count(lines, title), size_t(records));
    EXPECT_EQ(Occurrences(FileBytes(File()), "\\page"), size_t(1 + records));
    if (records == 0)
      continue;
    EXPECT_EQ(OfficeRunsMissing(
                  lines,
                  {{"Стр.", "0", "0", "3"},
                   {title, "Код тарифа", "0", "1"},
                   {"(руб. коп.)"},
                   {"Наименование показателя", "Код строки", "Всего с начала расчетного периода",
                    "В том числе за последние три месяца отчетного периода", "1 месяц"},
                   {"1", "2", "3", "4", "5", "6"},
                   {"На обязательное пенсионное страхование"},
                   {"Сумма выплат и иных вознаграждений, начисленных в пользу физических лиц",
                    "1966 г.р. и старше", "201", "1000.50", "0.00", "0.00", "0.00"},
                   {"База для начисления страховых взносов на обязательное пенсионное",
                    "1966 г.р. и старше (с.201+с.203-с.211-с.213- с.221-с.223-с.231-с.233)", "240"},
                   {"Начислено страховых взносов на обязательное пенсионное страхование",
                    "страховая часть (с.240*тариф+с.241*тариф)", "250", "0.00", "220.11"},
                   {"Количество физических лиц, по которым величина базы превысила предел", "260",
                    "3", "0", "0", "0"},
                   {"На обязательное медицинское страхование"},
                   {"Начислено страховых взносов на обязательное медицинское страхование "
                    "(с.275*тариф)",
                    "276", "0.00"}}),
              "")
        << Utf8(Text);
    if (records == 2) {
      EXPECT_EQ(OfficeRunsMissing(lines, {{title, "Код тарифа", "0", "1"},
                                          {"Стр.", "0", "0", "4"},
                                          {title, "Код тарифа", "0", "3"},
                                          {"276", "5.00"}}),
                "")
          << Utf8(Text);
    }
    // No row 261 in 2012.
    EXPECT_EQ(Count(lines, "261"), 0u);
  }
}

// The 2012 tariff page's title row within the form's 9639: the heading from 1701 to 7938,
// "Код тарифа" to 9072 with its right side line, the code's two boxes to 9356 and 9639.
TEST_F(Print12Test, Section2TitleRowWithinTheForm) {
  RowAdd(*Form->List21, {{"Kod", "07"}});
  Print();
  const std::string rtf = FileBytes(File());
  const size_t label = rtf.find("Код тарифа\\cell");
  ASSERT_NE(label, std::string::npos);
  const size_t row = rtf.rfind("\\trowd", label);
  const std::string title = rtf.substr(row, rtf.find("\\row", label) - row);
  EXPECT_EQ(pfr::RtfRowsGeometry(title)[0].Edges, (std::vector<int>{1701, 7938, 9072, 9356, 9639}))
      << title;
  EXPECT_NE(title.find("\\trrh340"), std::string::npos) << title;
  // Both boxes framed on all four sides, the code bold 10 pt.
  EXPECT_EQ(Occurrences(title, "\\clbrdrt\\brdrs\\brdrw10 \\clbrdrl\\brdrs\\brdrw10 "
                               "\\clbrdrb\\brdrs\\brdrw10 \\clbrdrr\\brdrs\\brdrw10 "),
            2u);
  EXPECT_NE(rtf.find("{\r\n\\b\\f1\\fs20 \r\n0\\cell 7\\cell }", label), std::string::npos);
}

// The indicator pages of section 3 only when ticked, their values by each row's form and the
// tabs' texts; the 3.1 list with one certificate a person, a date that is none as stored.
TEST_F(Print12Test, Section3PagesWhenTicked) {
  const char *const heading3 = "Раздел 3. Расчет соответствия условий на право применения "
                               "пониженного тарифа для уплаты страховых взносов";
  PageCases({
      // 3.3 without 3.2: counts, a share and money; its earlier periods' column not printed.
      {{"R33ok"},
       {{"R33s331k3", "12"}, {"R33s331k3b", "77"}, {"R33s333k3", "66.6667"}, {"R33s334k4", "5"}},
       {{heading3},
        {"3.3. Расчет соответствия условий на право применения пониженного тарифа"},
        {"Для организаций, уставный капитал которых полностью состоит из вкладов"},
        {"Среднесписочная численность, всего (чел.)", "331", "12", "0", "0", "0"},
        {"333", "66.66670", "0.00000"},
        {"334", "0.00", "5.00"},
        {"<*> Представляется организациями, уставный капитал которых полностью состоит"}},
       {"3.2. ", "77"}},
      // 3.4: income in whole roubles, the register entry as typed, only trimmed.
      {{"R34ok"},
       {{"R34s341k3", "1500000.60"}, {"R34s345k3", " 01.02.2012 "}, {"R34s345k4", "x 12"}},
       {{"3.4. Расчет соответствия условий на право применения пониженного тарифа"},
        {"Для организаций, осуществляющих деятельность в области информационных технологий"},
        {"341", "1500001", "0"},
        {"Дата записи в реестре аккредитованных организаций",
         "№ записи в реестре аккредитованных организаций"},
        {"345", "01.02.2012", "x 12"},
        {"<*> В соответствии с пунктом 9 Положения о государственной аккредитации"}},
       {}},
      // 3.6: values as typed, an empty one an empty cell; 3.7 and 3.8 by their captions.
      {{"R36ok", "R37ok", "R38ok"},
       {{"R36s361k3", " 1 000 "}, {"R37s375c3", "50"}, {"R38s385c3", "01.03.2012"}},
       {{"3.6. Расчет соответствия условий на право применения пониженного тарифа"},
        {"361", "1 000", "из них: сумма доходов, определяемая в целях применения ч. 1.4", "362",
         "Доля доходов, определяемая в целях применения ч. 1.4"},
        {"3.7. Расчет соответствия условий на право применения пониженного тарифа"},
        {"Для некоммерческих организаций (за исключением государственных (муниципальных)"},
        {"375", "50.00000"},
        {"<*> При определении объема доходов организации для проверки соответствия"},
        {"Для организаций, оказывающих инжиниринговые услуги, за исключением организаций"},
        {"Дата получения положительного заключения", "№"},
        {"385", "01.03.2012"},
        {"<*> Информация о наличии у организации, оказывающей инжиниринговые услуги"}},
       {}},
  });
}

// The lists of 3.1 and 3.5: one certificate a person, a stored date that is none printed as it
// stands; the activities' shares of their total, the register as typed; 3.5's footnotes.
TEST_F(Print12Test, ListsOf31And35) {
  Tick({"R31ok", "R35ok"});
  RowAdd(*Form->List31, {{"R31_Ф", "Кузнецов"},
                         {"R31_И", "Иван"},
                         {"R31_Д1", "20120115"},
                         {"R31_Д2", "bad"},
                         {"R31_У", "3000"},
                         {"R31_у", "111"},
                         {"R31_1", "1000.5"}});
  RowAdd(*Form->List34, {{"R35_Н", "Издание газет"}, {"R35_Э", "22.12"}, {"R35_У", "250000"}});
  RowAdd(*Form->List34, {{"R35_Н", "Радио"}, {"R35_Э", "92.20"}, {"R35_У", "750000"}});
  Set({{"R35s351k3", "01.03.2010"}});
  const std::vector<std::string> lines = Print();
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3), Pages(4)) << Utf8(Text);
  EXPECT_EQ(Sheets(), 4);
  EXPECT_EQ(
      OfficeRunsMissing(
          lines,
          {{"3.1. Сведения, необходимые для применения пониженного тарифа для уплаты страховых"},
           {"1", "Кузнецов Иван", "15.01.2012", "bad", "3000.00", "1000.50", "0.00", "0.00"},
           {"Итого выплат", "3000.00", "1000.50", "0.00", "0.00"},
           {"3.5. Расчет соответствия условий на право применения пониженного тарифа"},
           {"Для организаций и индивидуальных предпринимателей, осуществляющих производство"},
           {"Издание газет (код ОКВЕД 22.12)", "250000", "25.00000"},
           {"Итого по всем видам деятельности", "1000000", "100%"},
           {"Сведения из реестра СМИ <**>", "351", "01.03.2010"},
           {"- деятельность в области организации отдыха и развлечений, культуры и спорта в "
            "части деятельности в области радиовещания"},
           {"<**> Реестр плательщиков страховых взносов - российских организаций"}}),
      "")
      << Utf8(Text);
  // The previous periods' sum is not printed.
  EXPECT_EQ(Count(lines, "111.00"), 0u);
}

// Section 4 of 2012: year and month filled with zeros, three amounts and their totals; section
// 5's students, a missing certificate as "от", and the 501 register's name once.
// The 2012 print reads a stored amount by its digits alone on either side of the first point and
// writes a minus sign whenever it is below zero: section 1 and a section 4 line with its total.
TEST_F(Print12Test, AmountsAreReadByTheirDigits) {
  Tick({"R4ok"});
  Set({{"1_110_3", "1 200"}, {"1_110_4", "-0.001"}});
  RowAdd(*Form->List4, {{"R4_Г", "2012"}, {"R4_М", "1"}, {"R4_ПФс", "1 000.5"}});
  RowAdd(*Form->List4, {{"R4_Г", "2012"}, {"R4_М", "2"}, {"R4_ПФс", "2,5"}});
  const std::vector<std::string> lines = Print();
  EXPECT_EQ(OfficeRunsMissing(
                lines, {{"110", "1200.00", "-0.00", "0.00"}, {"1000.50"}, {"25.00"}, {"1025.50"}}),
            "")
      << Utf8(Text);
}

TEST_F(Print12Test, Sections4And5) {
  Tick({"R4ok", "R5ok"});
  RowAdd(*Form->List4,
         {{"R4_Г", "12"}, {"R4_М", "3"}, {"R4_ПФс", "10.5"}, {"R4_ПФн", "1"}, {"R4_ОМС", "2"}});
  RowAdd(*Form->List5, {{"R5_Ф", "Сидоров"},
                        {"R5_И", "Петр"},
                        {"R5_М1", "15"},
                        {"R5_Д1", "20120901"},
                        {"R5_Д2", "bad"},
                        {"R5_У", "500"}});
  for (const char *n : {"1", "2"})
    RowAdd(*Form->List501, {{"R501_Д", "20120110"}, {"R501_М", n}});
  const std::vector<std::string> lines = Print();
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3), Pages(4)) << Utf8(Text);
  EXPECT_EQ(Sheets(), 4);
  EXPECT_EQ(
      OfficeRunsMissing(
          lines, {{"Раздел 4. Суммы доначисленных страховых взносов с начала расчетного периода"},
                  {"№ п/п", "Период, за который выявлены и доначислены страховые взносы",
                   "Сумма доначисленных страховых взносов (руб. коп.)", "год", "месяц"},
                  {"1", "2", "3", "4", "5", "6"},
                  {"1", "0012", "03", "10.50", "1.00", "2.00"},
                  {"Итого доначислено", "10.50", "1.00", "2.00"},
                  {"Раздел 5. Седения, необходимые для применения положений пункта 1 части 3"},
                  {"1", "Сидоров Петр", "15 от 01.09.2012", "от", "500.00"},
                  {"Итого выплат", "500.00"},
                  {"Сведения из реестра молодежных и детских общественных объединений", "501",
                   "10.01.2012", "1", "10.01.2012", "2"},
                  {"<*> Документы, подтверждающие членство в студенческом отряде"},
                  {"<**> Информация представляется на основании положений части 9.1"}}),
      "")
      << Utf8(Text);
  EXPECT_EQ(Count(lines, "501"), 1u);
  // No basis column in 2012.
  EXPECT_EQ(Count(lines, "Основание для доначисления"), 0u);
}

// The 2012 list pages' data cells: 3.1 bold 8 pt, 3.5 and section 4 regular 10 pt, section 5
// regular 8 pt; every total row bold; counts and amounts right, the rest centred.
TEST_F(Print12Test, ListPagesDataCellsOf2012) {
  Tick({"R31ok", "R35ok", "R4ok", "R5ok"});
  RowAdd(*Form->List31, {{"R31_Ф", "Кузнецов"}, {"R31_Д1", "20120115"}, {"R31_У", "31"}});
  RowAdd(*Form->List34, {{"R35_Н", "Радио"}, {"R35_Э", "92.20"}, {"R35_У", "350"}});
  RowAdd(*Form->List4, {{"R4_Г", "2012"}, {"R4_М", "4"}, {"R4_ПФс", "4.1"}});
  RowAdd(*Form->List5, {{"R5_Ф", "Сидоров"}, {"R5_М1", "15"}, {"R5_У", "5.1"}});
  Print();
  const std::string rtf = FileBytes(File());
  struct TCase {
    const char *Page, *Text, *Align;
    int Size;
    bool Bold;
  };
  const TCase cases[] = {{"3.1. Сведения", "Кузнецов", "\\ql", 16, true},
                         {"3.1. Сведения", "15.01.2012", "\\qc", 16, true},
                         {"3.1. Сведения", "31.00", "\\qr", 16, true},
                         {"3.5. Расчет", "Радио (код ОКВЕД 92.20)", "\\ql", 20, false},
                         {"3.5. Расчет", "350", "\\qr", 20, false},
                         {"3.5. Расчет", "100.00000", "\\qr", 20, false},
                         {"3.5. Расчет", "Итого по всем видам деятельности", "\\qr", 20, true},
                         {"Раздел 4. Суммы", "2012", "\\qc", 20, false},
                         {"Раздел 4. Суммы", "04", "\\qc", 20, false},
                         {"Раздел 4. Суммы", "4.10", "\\qr", 20, false},
                         {"Раздел 4. Суммы", "Итого доначислено", "\\qr", 20, true},
                         {"Раздел 5. Седения", "Сидоров", "\\ql", 16, false},
                         {"Раздел 5. Седения", "15 от", "\\qc", 16, false},
                         {"Раздел 5. Седения", "5.10", "\\qr", 16, false},
                         {"Раздел 5. Седения", "Итого выплат", "\\qr", 16, true}};
  for (const TCase &c : cases) {
    const size_t page = rtf.find(c.Page);
    ASSERT_NE(page, std::string::npos) << c.Page;
    const pfr::TCellLayout cell = pfr::RtfCellLayout(rtf, c.Text, page);
    EXPECT_EQ(cell.Align, c.Align) << c.Text;
    EXPECT_EQ(cell.Size, c.Size) << c.Text;
    EXPECT_EQ(cell.Bold, c.Bold) << c.Text;
  }
}

// The 2012 section 1 prints the window's captions of its rows, the months' names left as the
// rest of the name column; the column numbers' row as tall as its line.
TEST_F(Print12Test, Section1NamesOfTheWindowMonthsLeftNumbersOfTheirLine) {
  const std::vector<std::string> lines = Print();
  EXPECT_EQ(OfficeRunsMissing(
                lines, {{"в том числе за последние три месяца отчетного периода", "1 месяц", "111"},
                        {"итого (с.111+с.112+с.113)", "114"},
                        {"итого (с.141+с.142+с.143)", "144"},
                        {"за предыдущие расчетные периоды", "145"}}),
            "")
      << Utf8(Text);
  const std::string rtf = FileBytes(File());
  const size_t page = rtf.find("Раздел 1. Расчет");
  ASSERT_NE(page, std::string::npos);
  for (const char *month : {"1 месяц", "2 месяц", "3 месяц"})
    EXPECT_EQ(pfr::RtfCellLayout(rtf, month, page).Align, "\\ql") << month;
  EXPECT_EQ(pfr::RtfCellLayout(rtf, "1", page).Height, 0);
}

// The 2012 section 1 page puts its unit line right under its title, and only the foot's own
// spacer between the table and the foot.
TEST_F(Print12Test, Section1SpacersOnlyWhereTheFormHasThem) {
  Print();
  const std::string rtf = FileBytes(File());
  const size_t page = rtf.find("Раздел 1. Расчет");
  ASSERT_NE(page, std::string::npos);
  const size_t unit = rtf.find("(руб. коп.)", page);
  const size_t foot = rtf.find("Достоверность и полноту сведений, указанных на данной", page);
  ASSERT_NE(unit, std::string::npos);
  ASSERT_NE(foot, std::string::npos);
  const std::string spacer = "\\fs12 \\par";
  EXPECT_EQ(Occurrences(rtf.substr(page, unit - page), spacer), 0u);
  const size_t lastRow = rtf.rfind("\\row", foot);
  EXPECT_EQ(Occurrences(rtf.substr(lastRow, foot - lastRow), spacer), 1u);
}

// The 2012 3.6 page's table stands on the edge of the other tables, its columns ending at 5670,
// 6804 and 9639 inside the text width, its rows 284 high, the values as typed, bold 10 pt and
// right-aligned as every indicator's.
TEST_F(Print12Test, Section36TableOnTheOtherTablesEdges) {
  Tick({"R36ok"});
  Set({{"R36s361k3", " 1 000 "}, {"R36s363k3", "8.09717"}});
  Print();
  const std::string page = pfr::RtfPage36(FileBytes(File()));
  ASSERT_FALSE(page.empty());
  EXPECT_EQ(pfr::RtfRowsGeometry(page),
            std::vector<pfr::TRowGeometry>(5, {.Left = -56, .Edges = {5670, 6804, 9639}}));
  for (const char *value : {"1 000", "8.09717"}) {
    EXPECT_NE(page.find(std::string("{\\b\\f1\\fs20 ") + value + "\\cell }"), std::string::npos)
        << value;
    const pfr::TCellLayout cell = pfr::RtfCellLayout(page, value);
    EXPECT_EQ(cell.Align, "\\qr") << value;
    EXPECT_EQ(cell.Height, 284) << value;
  }
}

// The 2012 list pages: the 3.1 heads and column numbers in 8 pt; 3.5's register row with its two
// cells 2268 wide from 5103 and its name and code in the first half, its values as typed.
TEST_F(Print12Test, ListPagesHeadsAndTheMediaRegisterOf2012) {
  Tick({"R31ok", "R35ok"});
  RowAdd(*Form->List31, {{"R31_Ф", "Иванов"}, {"R31_У", "10"}});
  RowAdd(*Form->List34, {{"R35_Н", "Радио"}, {"R35_У", "10"}});
  Set({{"R35s351k3", "01.03.2010"}, {"R35s351k4", "ПИ-77"}});
  Print();
  const std::string rtf = FileBytes(File());
  const size_t at31 = rtf.find("3.1. Сведения");
  ASSERT_NE(at31, std::string::npos);
  const std::string page31 = rtf.substr(at31, rtf.find("Итого выплат", at31) - at31);
  for (const char *head : {"№ п/п", "Дата выдачи", "3 месяц", "8"}) {
    EXPECT_NE(page31.find(std::string("{\\f1\\fs16 ") + head + "\\cell }"), std::string::npos)
        << head;
    EXPECT_EQ(pfr::RtfCellLayout(page31, head).Align, "\\qc") << head;
  }
  EXPECT_EQ(page31.find("\\fs14"), std::string::npos);
  const size_t total = rtf.find("Итого по всем видам деятельности");
  ASSERT_NE(total, std::string::npos);
  const std::string register35 = rtf.substr(total, rtf.find("Достоверность", total) - total);
  const std::vector<pfr::TRowGeometry> rows = pfr::RtfRowsGeometry(register35);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (pfr::TRowGeometry{.Left = -56, .Edges = {5103, 7371, 9639}}));
  EXPECT_EQ(rows[1], (pfr::TRowGeometry{.Left = -56, .Edges = {4536, 5103, 7371, 9639}}));
  for (const char *text : {"Дата внесения в реестр СМИ", "№ записи в реестре СМИ"})
    EXPECT_EQ(pfr::RtfCellLayout(register35, text).Align, "\\qc") << text;
  for (const char *value : {"01.03.2010", "ПИ-77"})
    EXPECT_NE(register35.find(std::string(value) + "\\cell"), std::string::npos) << value;
}

} // namespace
} // namespace pfrcalc12a

namespace pfrcalc12a {
namespace {

// A 2012 page foot keeps its own spacer alone: section 1's and section 4's foot straight under
// an empty paragraph; the indicator pages run the register's rows on under row 344 or 384 and
// put the footnote straight under the foot.
TEST_F(Print12Test, PageFeetOf2012WithTheirOwnSpacerAlone) {
  Tick({"R34ok", "R38ok", "R4ok"});
  Print();
  const std::string rtf = FileBytes(File());
  const char *const foot = "Достоверность и полноту сведений, указанных на данной странице";
  const struct {
    std::vector<const char *> Texts;
    std::vector<size_t> Gaps;
  } pages[] = {
      {{"Остаток страховых взносов, подлежащих уплате на конец", foot}, {1}},
      {{"Средняя численность работников <*>/", "Дата записи в реестре аккредитованных",
        "Сведения из реестра аккредитованных", foot, "<*> В соответствии с пунктом 9"},
       {0, 0, 1, 0}},
      {{"Средняя численность работников (чел.)", "Дата получения положительного",
        "Сведения о получении положительного", foot, "<*> Информация о наличии"},
       {0, 0, 1, 0}},
      {{"Итого доначислено", foot}, {1}},
  };
  for (const auto &p : pages) {
    SCOPED_TRACE(p.Texts.front());
    // The empty paragraphs between each text and the next, the page's texts in their order.
    std::vector<size_t> gaps;
    size_t at = rtf.find(p.Texts.front());
    ASSERT_NE(at, std::string::npos);
    for (size_t i = 1; i < p.Texts.size(); ++i) {
      const size_t to = rtf.find(p.Texts[i], at);
      ASSERT_NE(to, std::string::npos) << p.Texts[i];
      gaps.push_back(Occurrences(rtf.substr(at, to - at), "\\fs12 \\par }"));
      at = to;
    }
    EXPECT_EQ(gaps, p.Gaps);
  }
}

} // namespace
} // namespace pfrcalc12a

namespace pfrcalc12a {
namespace {

// The list pages of 2012 run their register rows on under the totals and give their footnotes
// straight under the page foot; section 4, with none, goes on to the next page: no empty
// paragraph between any of them.
TEST_F(Print12Test, ListPagesRegisterAndFootnotesWithoutGaps) {
  Tick({"R31ok", "R35ok", "R4ok", "R5ok"});
  Print();
  const std::string rtf = FileBytes(File());
  const auto caption = [](const char *Control) {
    return std::string(pfr::CalcCaptionIn(CalcEdition().Captions, Control)).substr(0, 12);
  };
  const std::string foot = "Достоверность и полноту сведений", signed_ = "(Дата)";
  // Each page: a text on it, the texts that follow it, the empty paragraphs before each (the
  // foot's own spacer alone before the foot).
  const struct {
    std::string Page;
    std::vector<std::string> Texts;
    std::vector<size_t> Gaps;
  } pages[] = {{"Дата окончания действия", {foot, signed_, caption("LabelR31c")}, {1, 0, 0}},
               {"Итого по всем видам деятельности",
                {"Дата внесения в реестр СМИ", foot, signed_, caption("LabelR35down0")},
                {0, 1, 0, 0}},
               {"Итого доначислено", {foot, signed_, "\\page"}, {1, 0, 0}},
               {"подтверждающие очную форму обучения",
                {"Итого выплат", "Дата записи в реестре", foot, signed_, caption("LabelR5down0")},
                {0, 0, 1, 0, 0}}};
  for (const auto &p : pages) {
    SCOPED_TRACE(p.Page);
    size_t at = rtf.find(p.Page);
    ASSERT_NE(at, std::string::npos);
    std::vector<size_t> gaps;
    for (const std::string &t : p.Texts) {
      const size_t to = rtf.find(t, at);
      ASSERT_NE(to, std::string::npos) << t;
      gaps.push_back(Occurrences(rtf.substr(at, to - at), "\\fs12 \\par }"));
      at = to;
    }
    EXPECT_EQ(gaps, p.Gaps);
  }
}

// The 2012 form has no section 2.5: no tab, no box, none of its print.
TEST_F(Print12Test, The2012FormPrintsNoSection25) { Section25AbsentExpect(); }

} // namespace
} // namespace pfrcalc12a
