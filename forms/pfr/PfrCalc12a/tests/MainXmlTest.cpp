// The 2012 calculation's exchange file against golden files written from the format: a legal
// entity with two tariff records and the lists of sections 3.1, 3.5, 4 and 5, and an individual,
// byte for byte, checked by xmllint; and the value rules of the 2012 file.
#include "forms/pfr/PfrCalc12a/MainXml.h"
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/pfr/PfrCalc12a/Edition.h"
#include "forms/pfr/PfrCalc12a/FormMain.h"
#include "forms/pfr/PfrCalc14a/tests/Rows.h"
#include "forms/pfr/common/tests/CalcXmlFixture.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <map>

namespace pfrcalc12a {
namespace {

using pfrcalc14a::RowAdd;

// The host is a function-local static, built on the first call and shared by the tests below.
// Edition receives the function itself, not the host, because the host is still under construction
// then; calling the function from within that construction would re-enter the static's
// initialisation, which C++ leaves undefined.
kit::THost &XmlHost() {
  static kit::THost host(Edition(XmlHost));
  return host;
}

// Ties the shared fixture to this form and its exchange file writer. The tests fill Form through
// Set, Tick, AddressSet and RowAdd, then either compare the whole file with a golden one (Compare)
// or look at single lines of it (Built with After or Has).
class MainXml12Test : public pfr::TCalcXmlFixture<TFormMain, TSpisXml> {
protected:
  MainXml12Test()
      : TCalcXmlFixture(XmlHost(), {"РСВ-1", "", "2012", "12", "0", "20130214", "1"},
                        "PfrCalc12a") {}
  // Matches a whole line, leading blanks included, so the expected text must carry the file's
  // indentation. It says nothing of where the line stands; After is used where the neighbour
  // matters.
  static bool Has(const std::vector<std::string> &Lines, const std::string &Line) {
    return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
  }
};

TEST_F(MainXml12Test, ALegalEntityWithEverySection) {
  TFormMain &f = *Form;
  // The figures agree with each other, and an edit should keep them so: in column 3, row 100
  // (10.00) plus row 110 (440.00) gives 450.00 in row 130, less 400.00 in row 140 leaves 50.00 in
  // row 150. In 3.3, 11 of 20 is 55 percent and 60000 of 100000 is 60 percent.
  Set({{"FirmName", "Рога & Копыта"},
       {"NumPFR", "087-001-123456"},
       {"NumKorrect", "0"},
       {"Year", "2012"},
       {"Pach", "1"},
       {"INN", "7701234560"},
       {"KPP", "770101001"},
       {"OGRN", "1027700132195"},
       {"OKATO", "46234501000"},
       {"OKVED", "22.12"},
       {"Tel", "495-1234567"},
       {"Z_Face", "3"},
       {"Sr_Chisl", "2"},
       {"Page", "12"},
       {"List", "0"},
       {"FIO1", "Петров Петр Петрович"},
       {"UpolnUL", "ООО Учет"},
       {"Doc", "Доверенность 12"},
       {"Date", "14.02.2013"},
       {"1_100_3", "10.00"},
       {"1_110_3", "440.00"},
       {"1_110_4", "120.00"},
       {"1_110_5", "102.00"},
       {"1_111_3", "440.00"},
       {"1_114_3", "440.00"},
       {"1_130_3", "450.00"},
       {"1_140_3", "400.00"},
       {"1_145_3", "5.00"},
       {"1_150_3", "50.00"},
       {"R33s331k3", "20"},
       {"R33s332k3", "11"},
       {"R33s333k3", "55"},
       {"R33s334k3", "100000"},
       {"R33s335k3", "60000"},
       {"R33s336k3", "60"},
       {"R35s351k3", "01.03.2010"},
       {"R35s351k4", "ПИ-77"}});
  // Combo box indexes count from zero, so 3 selects the fourth period and 1 the second entry of
  // the other box.
  f.ComboBoxPeriod->setCurrentIndex(3);
  f.ComboBoxPlat->setCurrentIndex(1);
  AddressSet({{"РИ", "143180"},
              {"РРН", "Московская"},
              {"РРС", "обл"},
              {"РЙН", "Одинцовский"},
              {"РЙС", "р-н"},
              {"РГН", "Звенигород"},
              {"РГС", "г"},
              {"РПН", "Дютьково"},
              {"РПС", "д"},
              {"РУН", "Лесная"},
              {"РУС", "ул"},
              {"РД", "5"},
              {"РО", "2"},
              {"РК", "14"}});
  Tick({"R31ok", "R33ok", "R35ok", "R4ok", "R5ok"});
  // The two tariff records fill different rows, so the golden file covers both sets: code 01 has
  // 201, 240 and 260, code 03 has 202, 241, 271 and 276. Each has 220.00 in row 250, and together
  // they make the 440.00 of row 110 in section 1.
  RowAdd(*f.List21, {{"Kod", "01"},
                     {"R2S201K3", "1000.00"},
                     {"R2S201K4", "300.00"},
                     {"R2S240K3", "1000.00"},
                     {"R2S250K3", "220.00"},
                     {"R2S260K3", "3"}});
  RowAdd(*f.List21, {{"Kod", "03"},
                     {"R2S202K3", "1000.00"},
                     {"R2S241K3", "1000.00"},
                     {"R2S250K3", "220.00"},
                     {"R2S271K3", "1000.00"},
                     {"R2S276K3", "51.00"}});
  // List records hold dates as eight digits, year first, while form fields such as R35s351k3 hold
  // them with points. R31_1 and R31_2 are not given here.
  RowAdd(*f.List31, {{"R31_Ф", "Кузнецов"},
                     {"R31_И", "Олег"},
                     {"R31_О", "Иванович"},
                     {"R31_Д1", "20120110"},
                     {"R31_Д2", "20130131"},
                     {"R31_У", "900"},
                     {"R31_3", "300"}});
  // Despite its name, List34 holds the activities of 3.5, as the R35_ keys show. The rows carry
  // sums without shares: 3000 and 1000 make 4000, so the shares are 75 and 25 percent.
  RowAdd(*f.List34, {{"R35_Н", "Издание газет"}, {"R35_Э", "22.12"}, {"R35_У", "3000"}});
  RowAdd(*f.List34, {{"R35_Н", "Реклама"}, {"R35_Э", "74.40"}, {"R35_У", "1000"}});
  RowAdd(*f.List4, {{"R4_Г", "2012"},
                    {"R4_М", "03"},
                    {"R4_ПФс", "7.00"},
                    {"R4_ПФн", "0.00"},
                    {"R4_ОМС", "1.50"}});
  RowAdd(*f.List5, {{"R5_Ф", "Сидоров"},
                    {"R5_И", "Иван"},
                    {"R5_О", "Ильич"},
                    {"R5_М1", "ст-1"},
                    {"R5_Д1", "20120301"},
                    {"R5_М2", "оч-2"},
                    {"R5_Д2", "20120901"},
                    {"R5_У", "100"},
                    {"R5_3", "60"}});
  RowAdd(*f.List501, {{"R501_Д", "20120115"}, {"R501_М", "м-7"}});
  // The golden file's name follows the form's values: NumPFR stands in the middle, and Pach "1"
  // appears as DCK-00001. The individual's test below has Pach "2" and so DCK-00002.
  Compare("PFR-700-Y-2012-ORG-087-001-123456-DCK-00001-DPT-000000-DCK-00000.XML");
}

// The bare counterpart of the test above: no KPP, no ticked section and no list rows.
TEST_F(MainXml12Test, AnIndividualWithTheEmptyAddressForms) {
  TFormMain &f = *Form;
  f.RadioButtonFL->setChecked(true);
  Set({{"FirmName", "Иванова Мария Ивановна"},
       {"NumPFR", "087-001-123457"},
       {"NumKorrect", "1"},
       {"Year", "2012"},
       {"Pach", "2"},
       {"INN", "500100732259"},
       {"OGRN", "304500100000125"},
       {"OKATO", "46231501000"},
       {"OKVED", "93.02"},
       {"Page", "3"},
       {"FIO1", "Иванова Мария Ивановна"},
       {"Date", "14.02.2013"}});
  f.ComboBoxPeriod->setCurrentIndex(3);
  // Only the index and the region are given; the remaining address parts stay empty, and the
  // golden file fixes how they are written.
  AddressSet({{"РИ", "141400"}, {"РРН", "Московская"}, {"РРС", "обл"}});
  Compare("PFR-700-Y-2012-ORG-087-001-123457-DCK-00002-DPT-000000-DCK-00000.XML");
}

// The value rules of the 2012 file, one case each: the line after the one named.
TEST_F(MainXml12Test, ValueRules) {
  // Cells go into the form, and Record, when not empty, becomes a row of List21. Next must equal
  // the line after Line exactly, blanks included.
  struct TCase {
    const char *What;
    TCells Cells;
    TCells Record;
    std::string Line, Next;
  };
  // Traced: " 12" gives 0, since reading stops at the blank before any digit; "1234" keeps its
  // last three digits, 234; "2.5" becomes 3. The 1.49 in K4 is not looked at, as only the line
  // right after the row code is compared. "Петров" is written in capitals, and the first name's
  // element is still there, empty.
  const std::vector<TCase> cases = {
      {"Integer stops at a leading blank",
       {{"Z_Face", " 12"}},
       {},
       "</АдресРегистрации>",
       "<КоличествоЗЛ>0</КоличествоЗЛ>"},
      {"the correction number cut to three digits",
       {{"NumPFR", "087-001-123456"}, {"NumKorrect", "1234"}},
       {},
       "<РегистрационныйНомерПФР>087-001-123456</РегистрационныйНомерПФР>",
       "<НомерКорректировки>234</НомерКорректировки>"},
      {"row 260 is whole, rounded half up",
       {},
       {{"Kod", "01"}, {"R2S260K3", "2.5"}, {"R2S260K4", "1.49"}},
       "            <КодСтроки>260</КодСтроки>",
       "            <КоличествоЗЛ_Всего>3</КоличествоЗЛ_Всего>"},
      {"a signer's name without a blank is a surname alone",
       {{"FIO1", "Петров"}},
       {},
       "      <Фамилия>ПЕТРОВ</Фамилия>",
       "      <Имя></Имя>"},
  };
  // Each case gets a new form, so cells and rows of an earlier case cannot leak into it. The
  // common values are set before the case's own, which lets a case replace them, as the first does
  // with Z_Face.
  for (const TCase &c : cases) {
    // The new form is built before the assignment destroys the old one, so for a moment both exist
    // over the same host, Ini and Values.
    Form = std::make_unique<TFormMain>(XmlHost(), Ini, Values);
    Form->CalcDefaultsSet();
    Set({{"FirmName", "Ромашка"}, {"Year", "2012"}, {"Z_Face", "1"}});
    Set(c.Cells);
    if (!c.Record.empty())
      RowAdd(*Form->List21, c.Record);
    const std::vector<std::string> lines = Built();
    EXPECT_EQ(After(lines, c.Line), c.Next) << c.What;
  }
}

// The 2012 file's own shapes: no row 121 and three contributions in section 1, a block per
// tariff record without 2.2 and 2.3, section 4 without a basis, shares of a zero total.
TEST_F(MainXml12Test, ShapesOf2012) {
  Set({{"FirmName", "Ромашка"}, {"Year", "2012"}});
  Tick({"R35ok", "R4ok"});
  RowAdd(*Form->List21, {{"Kod", "01"}});
  RowAdd(*Form->List34, {{"R35_Н", "Радио"}, {"R35_У", "0"}});
  RowAdd(*Form->List4, {{"R4_Г", "2012"}, {"R4_М", "3"}, {"R4_ПФс", "7"}});
  const std::vector<std::string> lines = Built();
  // Searches for a part of a line, unlike Has, so "ПоДопТар" rules out every element whose name
  // contains it.
  const auto none = [&lines](const std::string &Part) {
    return std::none_of(lines.begin(), lines.end(), [&Part](const std::string &l) {
      return l.find(Part) != std::string::npos;
    });
  };
  EXPECT_TRUE(none("<КодСтроки>121</КодСтроки>"));
  EXPECT_TRUE(none("<КодСтроки>261</КодСтроки>"));
  EXPECT_TRUE(none("ПоДопТар"));
  EXPECT_TRUE(none("Раздел2_2"));
  EXPECT_TRUE(none("ОснованиеДляДоначисленияСВ"));
  // This check and the next fix the order within a row of section 1: the code, the insurance part,
  // the funded part, then the medical contribution.
  EXPECT_EQ(After(lines, "        <КодСтроки>100</КодСтроки>"),
            "        <ОПСстраховаяЧасть>0.00</ОПСстраховаяЧасть>");
  EXPECT_EQ(After(lines, "        <ОПСнакопительнаяЧасть>0.00</ОПСнакопительнаяЧасть>"),
            "        <СтраховыеВзносыОМС>0.00</СтраховыеВзносыОМС>");
  EXPECT_EQ(After(lines, "    <Раздел2РасчетПоТарифу>"), "        <КодТарифа>01</КодТарифа>");
  // Section 4 passes the list's text through: month "3" gets no leading zero and the sum "7" no
  // decimals, whereas section 1 writes amounts with two.
  EXPECT_EQ(After(lines, "        <Месяц>3</Месяц>"),
            "        <ОПСстраховаяЧасть>7</ОПСстраховаяЧасть>");
  // The only activity has a sum of 0, so the total is 0 as well; the share then comes out as zero
  // with five decimals.
  EXPECT_TRUE(Has(lines, "          <ДоляДохода>0.00000</ДоляДохода>"));
}

// The 2012 file leaves no amount out: a zero or empty section 1 cell is written as "0.00", a zero
// section 4 sum as the list holds it, each in its place between its neighbours.
TEST_F(MainXml12Test, ZeroAmountsOf2012WrittenInFull) {
  // The kinds of zero in section 1: "0", "0.00", cells not set at all, and "0.001", which two
  // decimals turn into 0.00. The 12 in 1_120_5 is the one amount that stays above zero.
  Set({{"FirmName", "Ромашка"},
       {"Year", "2012"},
       {"1_120_3", "0"},
       {"1_120_4", "0.00"},
       {"1_120_5", "12"},
       {"1_145_4", "0.001"}});
  Tick({"R4ok"});
  // R4_ПФн is left out on purpose: it is expected as an empty element, while "0" and "0.00" keep
  // their own spelling.
  RowAdd(*Form->List4, {{"R4_Г", "2012"}, {"R4_М", "3"}, {"R4_ПФс", "0"}, {"R4_ОМС", "0.00"}});
  const std::vector<std::string> lines = Built();
  // The pairs overlap, the Next of one being the Line of another, so together they pin a run of
  // lines. In section 4 the sum is "0", which sets its lines apart from the "0.00" of section 1.
  const struct {
    const char *Line, *Next;
  } cases[] = {
      {"        <КодСтроки>120</КодСтроки>", "        <ОПСстраховаяЧасть>0.00</ОПСстраховаяЧасть>"},
      {"        <ОПСстраховаяЧасть>0.00</ОПСстраховаяЧасть>",
       "        <ОПСнакопительнаяЧасть>0.00</ОПСнакопительнаяЧасть>"},
      {"        <КодСтроки>145</КодСтроки>", "        <ОПСстраховаяЧасть>0.00</ОПСстраховаяЧасть>"},
      {"        <Месяц>3</Месяц>", "        <ОПСстраховаяЧасть>0</ОПСстраховаяЧасть>"},
      {"        <ОПСстраховаяЧасть>0</ОПСстраховаяЧасть>",
       "        <ОПСнакопительнаяЧасть></ОПСнакопительнаяЧасть>"},
      {"        <ОПСнакопительнаяЧасть></ОПСнакопительнаяЧасть>",
       "        <СтраховыеВзносыОМС>0.00</СтраховыеВзносыОМС>"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(After(lines, c.Line), c.Next) << c.Line;
  EXPECT_TRUE(Has(lines, "        <СтраховыеВзносыОМС>12.00</СтраховыеВзносыОМС>"));
  // Each of the fifteen rows of section 1 keeps its zero funded part.
  const auto from =
      std::find(lines.begin(), lines.end(), "    <Раздел1РасчетПоНачисленнымУплаченным>");
  // The search starts at from, so a missing opening tag makes both iterators the end, and the
  // single assertion below covers either tag. It has to come before the count, which needs a
  // closed range.
  const auto to = std::find(from, lines.end(), "    </Раздел1РасчетПоНачисленнымУплаченным>");
  ASSERT_NE(to, lines.end());
  // The funded part is column 4, where this test sets just 1_120_4 and 1_145_4, both written as
  // 0.00; hence all fifteen rows match. A nonzero value in that column would lower the count.
  EXPECT_EQ(std::count_if(from, to,
                          [](const std::string &l) {
                            return StrTrim(l) ==
                                   "<ОПСнакопительнаяЧасть>0.00</ОПСнакопительнаяЧасть>";
                          }),
            15);
}

// Subsections 3.2, 3.4, 3.6, 3.7 and 3.8 as the file writes them, line by line: counts as
// integers of their leading digits, amounts with two decimals, shares with five, the register
// entries trimmed; 3.1, 3.3 and 3.5 left out with their boxes.
TEST_F(MainXml12Test, ReducedTariffSubsectionsLineByLine) {
  // The keys end in k3 to k6 in 3.2, 3.4 and 3.6 but in c3 and c4 in 3.7 and 3.8. Cells not set
  // are deliberate and must come out as zeros of their row's form: 0, 0.00 or 0.00000.
  Set({{"FirmName", "Ромашка"},    {"Year", "2012"},
       {"R32s321k3", "40.7"},      {"R32s321k4", "41"},
       {"R32s321k5", "42"},        {"R32s321k6", "x"},
       {"R32s322k3", "32"},        {"R32s323k3", "80.000004"},
       {"R32s323k6", "78.5"},      {"R34s341k3", "1000"},
       {"R34s341k4", "2000.005"},  {"R34s342k3", "950"},
       {"R34s342k4", "1900"},      {"R34s343k3", "95"},
       {"R34s343k4", "95"},        {"R34s344k3", "7"},
       {"R34s344k4", "8"},         {"R34s345k3", " 01.02.2011 "},
       {"R34s345k4", " 123 "},     {"R36s361k3", "500"},
       {"R36s362k3", "400"},       {"R36s363k3", "80"},
       {"R37s371c3", "10"},        {"R37s371c4", "20"},
       {"R37s372c3", "1"},         {"R37s373c4", "2"},
       {"R37s374c3", "3"},         {"R37s375c3", "70"},
       {"R37s375c4", "71.123456"}, {"R38s381c3", "300"},
       {"R38s381c4", "400"},       {"R38s382c3", "270"},
       {"R38s382c4", "360"},       {"R38s383c3", "90"},
       {"R38s383c4", "90"},        {"R38s384c3", "25"},
       {"R38s384c4", "26"},        {"R38s385c3", " 05.05.2012"},
       {"R38s385c4", "Т-9 "}});
  Tick({"R32ok", "R34ok", "R36ok", "R37ok", "R38ok"});
  const std::vector<std::string> lines = Built();
  const auto from = std::find(lines.begin(), lines.end(),
                              "    <Раздел3РасчетНаПравоПримененияПониженногоТарифа>");
  const auto to =
      std::find(from, lines.end(), "    </Раздел3РасчетНаПравоПримененияПониженногоТарифа>");
  // Also guards the from + 1 at the end, which would be invalid if the opening tag were not found.
  ASSERT_NE(to, lines.end());
  // Builds one expected row: its element, the row code, then the name and value pairs in the order
  // given. The indentation is part of the expected text.
  const auto row = [](const char *Name, const char *Code,
                      std::vector<std::pair<const char *, const char *>> Values) {
    std::vector<std::string> r = {std::string("        <") + Name + ">",
                                  std::string("          <КодСтроки>") + Code + "</КодСтроки>"};
    for (const auto &[e, v] : Values)
      r.push_back(std::string("          <") + e + ">" + v + "</" + e + ">");
    r.push_back(std::string("        </") + Name + ">");
    return r;
  };
  const char *prev = "СуммаДоходаПоПредшествующему", *curr = "СуммаДоходаПоТекущему",
             *sprev = "ДоляДоходаПоПредшествующему", *scurr = "ДоляДоходаПоТекущему";
  std::vector<std::string> want;
  // Appends to want, so the order of the calls below is the order in which the file must hold the
  // subsections.
  const auto block = [&want](const char *Name, std::vector<std::vector<std::string>> Rows) {
    want.push_back(std::string("      <") + Name + ">");
    for (const auto &r : Rows)
      want.insert(want.end(), r.begin(), r.end());
    want.push_back(std::string("      </") + Name + ">");
  };
  // Traced: "40.7" is cut to 40, not rounded; "x" has no leading digits and gives 0; "80.000004"
  // becomes 80.00000.
  block("Раздел3_2_ДляОбщественныхОрганизацийИнвалидов",
        {row("ЧисленностьЧленовОрганизации", "321",
             {{"КоличествоЗЛ_Всего", "40"},
              {"КоличествоЗЛ_1месяц", "41"},
              {"КоличествоЗЛ_2месяц", "42"},
              {"КоличествоЗЛ_3месяц", "0"}}),
         row("ЧисленностьИнвалидов", "322",
             {{"КоличествоЗЛ_Всего", "32"},
              {"КоличествоЗЛ_1месяц", "0"},
              {"КоличествоЗЛ_2месяц", "0"},
              {"КоличествоЗЛ_3месяц", "0"}}),
         row("УдельныйВесЧисленности", "323",
             {{"УдельныйВес_Всего", "80.00000"},
              {"УдельныйВес_1месяц", "0.00000"},
              {"УдельныйВес_2месяц", "0.00000"},
              {"УдельныйВес_3месяц", "78.50000"}})});
  // The amount 2000.005 rounds up to 2000.01, and the blanks around the register's date and number
  // are gone.
  block("Раздел3_4_ДляОрганизацийИТ",
        {row("СуммаДоходовПоНКвсего", "341", {{prev, "1000.00"}, {curr, "2000.01"}}),
         row("СуммаДоходовИТизНих", "342", {{prev, "950.00"}, {curr, "1900.00"}}),
         row("ДоляДоходовИТ", "343", {{sprev, "95.00000"}, {scurr, "95.00000"}}),
         row("ЧисленностьРаботниковИТ", "344",
             {{"КоличествоЗЛпоПредшествующему", "7"}, {"КоличествоЗЛпоТекущему", "8"}}),
         row("СведенияОвыпискеИзРеестраИТорганизаций", "345",
             {{"ДатаЗаписиВреестре", "01.02.2011"}, {"НомерЗаписиВреестре", "123"}})});
  block("Раздел3_6_ДляОрганизацийПрименяющихУСН",
        {row("СуммаДоходаПоСтатье346_15НКвсего", "361", {{"СуммаДохода", "500.00"}}),
         row("СуммаДоходаПоСтатье58ИзНих", "362", {{"СуммаДохода", "400.00"}}),
         row("ДоляДоходаПоСтатье58", "363", {{"ДоляДохода", "80.00000"}})});
  // Rows 372 to 374 each have one of their two columns set, so a swap of the previous and the
  // current year would show. The share 71.123456 rounds to 71.12346.
  block("Раздел3_7_ДляНекоммерческихОрганизацийПрименяющихУСН",
        {row("СуммаДоходовВсего", "371", {{prev, "10.00"}, {curr, "20.00"}}),
         row("СуммаДоходовВвидеЦелевыхПоступлений", "372", {{prev, "1.00"}, {curr, "0.00"}}),
         row("СуммаДоходовВвидеГрантов", "373", {{prev, "0.00"}, {curr, "2.00"}}),
         row("СуммаДоходовОтОсуществленияОпределенныхВЭД", "374", {{prev, "3.00"}, {curr, "0.00"}}),
         row("ДоляДоходов", "375", {{sprev, "70.00000"}, {scurr, "71.12346"}})});
  block("Раздел3_8_ДляОрганизацийОказывающихИнжиниринговыеУслуги",
        {row("СуммаДоходовПоНКвсего", "381", {{prev, "300.00"}, {curr, "400.00"}}),
         row("СуммаДоходовОтИнжинирингаИзНих", "382", {{prev, "270.00"}, {curr, "360.00"}}),
         row("ДоляДоходовИнжиниринг", "383", {{sprev, "90.00000"}, {scurr, "90.00000"}}),
         row("СредняяЧисленностьРаботниковИнжиниринг", "384",
             {{"КоличествоЗЛпоПредшествующему", "25"}, {"КоличествоЗЛпоТекущему", "26"}}),
         row("СведенияОполученииЗаключенияПоТВОЭЗ", "385",
             {{"ДатаПолученияПоложЗаключения", "05.05.2012"}, {"НомерЗаключения", "Т-9"}})});
  // Compares everything strictly between the section's tags as one list, so an extra subsection, a
  // missing line or a changed order fails as well as a wrong value.
  EXPECT_EQ(std::vector<std::string>(from + 1, to), want);
}

} // namespace
} // namespace pfrcalc12a
