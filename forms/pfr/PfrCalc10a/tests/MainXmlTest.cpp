// The 2010 calculation's exchange file against golden files written from the format: a legal
// entity of 2010 with sections 1 to 5, a 4.1 person and rows 430 to 437, and an individual of
// 2011, byte for byte, checked by xmllint; the value rules and the conditions of its blocks.
#include "forms/pfr/PfrCalc10a/MainXml.h"
#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc10a/Edition.h"
#include "forms/pfr/PfrCalc10a/FormMain.h"
#include "forms/pfr/PfrCalc14a/tests/Rows.h"
#include "forms/pfr/common/tests/CalcXmlFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <map>

namespace pfrcalc10a {
namespace {

using pfrcalc14a::RowAdd;

// Builds one host on the first call and hands the same one to the fixture and to the forms that
// ValueRules and OptionalBlocks create, so what a test changes in the host outlives that test.
// Edition gets the function itself, not its result: the static is still being constructed at that
// point, and calling XmlHost() again before it is finished would be undefined behaviour.
kit::THost &XmlHost() {
  static kit::THost host(Edition(XmlHost));
  return host;
}

// Each test fills the controls of Form as a user would, then takes one of two ways: Compare for a
// whole file against its golden copy, or Built for the lines, which After and Has examine one rule
// at a time.
class MainXml10Test : public pfr::TCalcXmlFixture<TFormMain, TSpisXml> {
protected:
  MainXml10Test()
      : TCalcXmlFixture(XmlHost(), {"РСВ-1", "", "2010", "12", "000", "20110214", "1"},
                        "PfrCalc10a") {}
  // Looks for Part within single lines, so a text that runs over a line end is not found. Leading
  // blanks in Part count, which lets OptionalBlocks check indentation, and a tag cut short such as
  // "<СуммаВсегоСначалаРасчетногоПериода>1500<" matches too.
  static bool Has(const std::vector<std::string> &Lines, const std::string &Part) {
    return std::any_of(Lines.begin(), Lines.end(),
                       [&Part](const std::string &l) { return l.find(Part) != std::string::npos; });
  }
  void Choose(const char *Combo, int Index) { Form->Combo(Combo)->setCurrentIndex(Index); }
};

TEST_F(MainXml10Test, ALegalEntityOf2010WithEverySection) {
  TFormMain &f = *Form;
  f.RadioButtonUL->setChecked(true);
  Set({{"FirmName", "Рога & Копыта"},
       {"NumPFR", "087-001-000123"},
       {"NumKorrect", "000"},
       {"Year", "2010"},
       {"Pach", "1"},
       {"NumTFOMS", "450001234567"},
       {"INN", "7701234560"},
       {"KPP", "770101001"},
       {"OGRN", "1027700132195"},
       {"OKATO", "45286555000"},
       {"OKVED", "22.12"},
       {"OKPO", "12345678"},
       {"OKOPF", "65"},
       {"OKFS", "16"},
       {"Tel", "495-1234567"},
       {"Z_Face", "3"},
       {"Sr_Chisl", "2"},
       {"Page", "009"},
       {"List", "000"},
       {"FIO1", "Петров Петр Петрович"},
       {"Doc", "Доверенность 12"},
       {"Date", "14.02.2011"},
       {"1_100_3", "-12.50"},
       {"1_100_4", "-0.40"},
       {"1_110_3", "1234.56"},
       {"1_110_5", "1234.49"},
       {"1_114_3", "1234.56"},
       {"1_130_3", "1222"},
       {"1_140_3", "1000"},
       {"1_150_3", "222"},
       {"2_200_3", "10000.50"},
       {"2_201_3", "10000.50"},
       {"2_220_3", "10000"},
       {"2_230_3", "10000"},
       {"2_241_3", "1400"},
       {"2_242_3", "600"},
       {"2_243_3", "110"},
       {"2_244_3", "200"},
       {"3_300_3", "5000"},
       {"3_301_3", "5000"},
       {"3_341_3", "700"},
       {"4_421_3", "10"},
       {"4_422_3", "9"},
       {"4_423_3", "90"},
       {"4_3_430_3", "1500000"},
       {"4_3_431_3", "1400000.6"},
       {"4_3_432_3", "93.33"},
       {"4_3_433_3", "12"},
       {"4_3_434_3", " 01.02.2010 "},
       {"4_3_434_4", "АО-17"},
       {"4_4_435_3", "800000"},
       {"4_4_436_3", "600000"},
       {"4_4_437_3", "75"},
       {"5_510_3", "300"},
       {"5_520_3", "300"}});
  // Indexes count from zero: 0 gives period code 03 in ValueRules, and 3 prints as 12 in
  // PrintTest.
  f.ComboBoxPeriod->setCurrentIndex(3);
  // The signer's code in the file is the index plus one, so this is signer 2, the representative.
  // The text in "Doc" depends on it: with index 0 the block for the representative's document is
  // left out.
  f.ComboBoxPlat->setCurrentIndex(1);
  Choose("ComboBoxTarif", 0);
  Choose("ComboBoxKod", 0);
  AddressSet({{"РИ", "101000"},
              {"РРН", "Москва"},
              {"РРС", "г"},
              {"РУН", "Ленина"},
              {"РУС", "ул"},
              {"РД", "5"},
              {"РК", "14"}});
  // "П4_У" and "П4_у" are two different columns that differ only in the letter's case, so the keys
  // must keep their case. Dates are held as year, month, day: 20100115 is 15.01.2010.
  RowAdd(*f.List31, {{"П4_Ф", "Кузнецов"},
                     {"П4_И", "Олег"},
                     {"П4_О", "Иванович"},
                     {"П4_Д1", "20100115"},
                     {"П4_Д2", "20110131"},
                     {"П4_У", "5000"},
                     {"П4_у", "3000"},
                     {"П4_3", "2000.5"}});
  // The name follows from the cells set above: the year, the fund's number and pack 1 widened to
  // 00001. Changing any of them here calls for a golden file of another name.
  Compare("PFR-700-Y-2010-ORG-087-001-000123-DCK-00001-DPT-000000-DCK-00000.XML");
}

// No section cell and no list row is filled, so this covers the file with its optional parts at
// rest. KPP is not set because an individual's file has no such element; the "OGRN" cell is still
// filled, and for an individual the file carries ОГРНИП.
TEST_F(MainXml10Test, AnIndividualOf2011) {
  TFormMain &f = *Form;
  f.RadioButtonFL->setChecked(true);
  // "NumTFOMS" holds only blanks, which counts as not filled: its element is left out and not
  // written empty.
  Set({{"FirmName", "Иванова Мария Ивановна"},
       {"NumPFR", "087-001-000124"},
       {"NumKorrect", "001"},
       {"Year", "2011"},
       {"Pach", "2"},
       {"NumTFOMS", "  "},
       {"INN", "500100732259"},
       {"OGRN", "304500100000125"},
       {"OKATO", "46231501000"},
       {"OKVED", "93.02"},
       {"Tel", "8-496-1234567"},
       {"Z_Face", "1"},
       {"Sr_Chisl", "1"},
       {"Page", "008"},
       {"List", "000"},
       {"FIO1", "Иванова Мария Ивановна"},
       {"Date", "14.02.2012"}});
  f.ComboBoxPeriod->setCurrentIndex(0);
  f.ComboBoxPlat->setCurrentIndex(0);
  Choose("ComboBoxTarif", 1);
  Choose("ComboBoxKod", 1);
  AddressSet({{"РИ", "141400"}, {"РРН", "Московская"}, {"РРС", "обл"}});
  Compare("PFR-700-Y-2011-ORG-087-001-000124-DCK-00002-DPT-000000-DCK-00000.XML");
}

// The value rules of the 2010 file, one case each: the line after the one named.
TEST_F(MainXml10Test, ValueRules) {
  // Cells go over the common values set in the loop. Plat is the index of the signer's combo box,
  // with -1 for no choice.
  struct TCase {
    const char *What;
    std::map<std::string, std::string> Cells;
    bool Individual;
    int Plat;
    std::string Line, Next;
  };
  // Neighbouring lines are compared, not mere presence, so a case also fixes the order of the
  // elements. Names split at blanks: "ли вэй сан мин" gives ЛИ, ВЭЙ and the rest joined as САН
  // МИН. Sums round to whole roubles with halves away from zero, so -12.50 gives -13, while -0.40
  // gives a plain 0 and not "-0".
  const std::vector<TCase> cases = {
      {"three words of a person",
       {{"FirmName", "иванов иван иванович"}},
       true,
       0,
       "<ФИОфизическогоЛица>",
       "<Фамилия>ИВАНОВ</Фамилия>"},
      {"two words: an empty patronymic",
       {{"FirmName", "иванов иван"}},
       true,
       0,
       "<Имя>ИВАН</Имя>",
       "<Отчество></Отчество>"},
      {"four words: the last two the patronymic",
       {{"FirmName", "ли вэй сан мин"}},
       true,
       0,
       "<Имя>ВЭЙ</Имя>",
       "<Отчество>САН МИН</Отчество>"},
      {"an organisation's name escaped and in capitals",
       {{"FirmName", "Рога & <Копыта>"}},
       false,
       0,
       "<КалендарныйГод>2010</КалендарныйГод>",
       "<НаименованиеОрганизации>РОГА &amp; &lt;КОПЫТА&gt;</НаименованиеОрганизации>"},
      {"a filled TFOMS number as typed",
       {{"NumTFOMS", " 45 "}},
       false,
       0,
       "<НаименованиеОрганизации>РОМАШКА</НаименованиеОрганизации>",
       "<РегистрационныйНомерТФОМС> 45 </РегистрационныйНомерТФОМС>"},
      {"a blank TFOMS number left out",
       {{"NumTFOMS", "   "}},
       false,
       0,
       "<НаименованиеОрганизации>РОМАШКА</НаименованиеОрганизации>",
       "<ИНН></ИНН>"},
      {"the year as typed in the document",
       {{"Year", " 2010 "}},
       false,
       0,
       "<КодОтчетногоПериода>03</КодОтчетногоПериода>",
       "<КалендарныйГод> 2010 </КалендарныйГод>"},
      {"signer 1: no representative's document",
       {},
       false,
       0,
       "<ЛицоПодтверждающееСведения>1</ЛицоПодтверждающееСведения>",
       "<ФИОлицаПодтверждающегоСведения>"},
      {"signer 2: the representative's document",
       {{"Doc", "Дов. 1"}},
       false,
       1,
       "<ДокументПодтверждающийПолномочияПредставителя>",
       "<НаименованиеУдостоверяюшего>Дов. 1</НаименованиеУдостоверяюшего>"},
      {"no signer chosen", {}, false, -1, "<СтраховыеВзносыТФОМС>0</СтраховыеВзносыТФОМС>", ""},
      {"-0.40 loses its sign",
       {{"1_100_3", "-0.40"}},
       false,
       0,
       "<КодСтроки>100</КодСтроки>",
       "<ОПСстраховаяЧасть>0</ОПСстраховаяЧасть>"},
      {"-12.50 rounds away from zero",
       {{"1_100_3", "-12.50"}},
       false,
       0,
       "<КодСтроки>100</КодСтроки>",
       "<ОПСстраховаяЧасть>-13</ОПСстраховаяЧасть>"},
      {"all address parts empty",
       {},
       false,
       0,
       "<ТипАдреса>РОССИЙСКИЙ</ТипАдреса>",
       "<Индекс></Индекс>"},
      {"an empty district", {}, false, 0, "</Регион>", "<Район />"},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.What);
    // A new form for each case, since a case sets only a few cells and would otherwise inherit
    // those of the one before. The new form is built before the assignment destroys the old one,
    // so both exist for a moment.
    Form = std::make_unique<TFormMain>(XmlHost(), Ini, Values);
    Form->CalcDefaultsSet();
    (c.Individual ? Form->RadioButtonFL : Form->RadioButtonUL)->setChecked(true);
    // These must come before the case's own cells, which replace them; the other way round " 2010
    // " would be lost. Several cases rely on them as the line to search from, such as РОМАШКА, or
    // as the line expected, such as the empty ИНН.
    Set({{"FirmName", "Ромашка"}, {"Year", "2010"}, {"INN", ""}});
    Set(c.Cells);
    Form->ComboBoxPeriod->setCurrentIndex(0);
    Form->ComboBoxPlat->setCurrentIndex(c.Plat);
    AddressSet({});
    const std::vector<std::string> lines = Built();
    // With no signer chosen the code written is 0, the index -1 plus one, and it is looked for
    // anywhere in the file.
    if (c.Plat < 0)
      EXPECT_TRUE(Has(lines, "<ЛицоПодтверждающееСведения>0</ЛицоПодтверждающееСведения>"));
    else
      EXPECT_EQ(After(lines, c.Line), c.Next);
    // Checked for every case whatever its subject: the representative's document goes with index 1
    // alone, ОГРНИП with an individual and КПП with an organisation.
    EXPECT_EQ(Has(lines, "ДокументПодтверждающийПолномочияПредставителя"), c.Plat == 1);
    EXPECT_EQ(Has(lines, "<ОГРНИП>"), c.Individual);
    EXPECT_EQ(Has(lines, "<КПП>"), !c.Individual);
  }
}

// The pack number in the file's name and in "ИмяФайла"; the year trimmed in the name only; a
// registration number of twelve bare digits dashed in the name and in its element.
TEST_F(MainXml10Test, FileNames) {
  // The pack takes exactly five digits: "7" is filled with zeros to 00007, "123456" keeps its last
  // five as 23456, and an empty one gives 00000. The bare number is trimmed and then split 3-3-6,
  // so 087001000123 becomes 087-001-000123.
  const struct {
    const char *Number, *Pack, *Part;
  } cases[] = {{"087-001-000123", "7", "-DCK-00007-"},
               {"087-001-000123", "123456", "-DCK-23456-"},
               {"087-001-000123", "", "-DCK-00000-"},
               {" 087001000123 ", "1", "-DCK-00001-"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.Number) + " " + c.Pack);
    // One form serves all passes because each sets the same three cells anew.
    Set({{"NumPFR", c.Number}, {"Year", " 2010 "}, {"Pach", c.Pack}});
    const std::vector<std::string> lines = Built();
    const std::string name =
        std::string("PFR-700-Y-2010-ORG-087-001-000123") + c.Part + "DPT-000000-DCK-00000.XML";
    EXPECT_TRUE(Has(lines, "<ИмяФайла>" + name + "</ИмяФайла>"));
    EXPECT_TRUE(Has(lines, "<РегистрационныйНомерПФР>087-001-000123</РегистрационныйНомерПФР>"));
  }
  // The year trimmed alone, neither filled nor cut to four digits.
  Set({{"NumPFR", "087-001-000123"}, {"Year", " 02010 "}, {"Pach", "7"}});
  EXPECT_TRUE(Has(Built(), "<ИмяФайла>PFR-700-Y-02010-ORG-087-001-000123-DCK-00007-DPT-000000-DCK-"
                           "00000.XML</ИмяФайла>"));
}

// Section 4.1's totals are those its foot shows, each payment read by its digits as in its own
// line.
TEST_F(MainXml10Test, TheListsTotalsAsItsFootShowsThem) {
  // The first payment column shows that the blank in "1 500.00" does not end the number: 1500.00 +
  // 2.50 = 1502.50, written as 1503. The last column shows that rounding comes after adding: 0.40
  // + 0.40 = 0.80 gives 1, whereas rounding each row first would give 0.
  RowAdd(*Form->List31, {{"П4_Ф", "Кузнецов"}, {"П4_У", "1 500.00"}, {"П4_3", "0.40"}});
  RowAdd(*Form->List31, {{"П4_Ф", "Иванов"}, {"П4_У", "2.50"}, {"П4_3", "0.40"}});
  const std::vector<std::string> lines = Built();
  // The total shares its element name with the persons' own lines, so it is found by its place
  // right after the opening of the totals.
  EXPECT_EQ(After(lines, "<ИтогоВыплат>"),
            "<СуммаВсегоСначалаРасчетногоПериода>1503</СуммаВсегоСначалаРасчетногоПериода>");
  EXPECT_TRUE(Has(lines, "<СуммаВсегоСначалаРасчетногоПериода>1500<"));
  EXPECT_TRUE(Has(lines, "<СуммаПоследние3месяц>1</СуммаПоследние3месяц>"));
}

// The optional blocks by the leading cells: the reduced tariff's parts by rows 300 and 350,
// section 4 by the list and rows 421, 424, 430 and 435; no line indented but those of 4.3 and
// 4.4; counts read as the integer their text begins with.
TEST_F(MainXml10Test, OptionalBlocks) {
  struct TCase {
    const char *What;
    std::map<std::string, std::string> Cells;
    std::vector<const char *> Present, Absent;
    size_t Indented;
  };
  // "3_300_4" alone opens nothing, as the condition looks at the row's leading cell. A value of
  // 0.01 is enough for the ЕНВД block although it would round to 0. In 4.3 the same element takes
  // two forms: row 430 is written with two decimals, row 431 as a whole number, 1.5 giving 2. The
  // count " 3" begins with a blank, so no 3 may appear from it, while the share 40.5 is written
  // with five decimals.
  const std::vector<TCase> cases = {
      {"nothing reduced", {{"3_300_4", "100"}}, {}, {"ПониженномуТарифу>", "Основания"}, 0},
      {"only ЕНВД",
       {{"3_350_3", "0.01"}},
       {"<РасчетПоВыплатамРаботникамЕНВД>", "<НачисленоСтраховыхВзносовВпользуРаботниковЕНВД>"},
       {"РаботникамИнвалидам", "Основания"},
       0},
      {"only 4.3",
       {{"4_3_430_3", "1500000"}, {"4_3_431_3", "1.5"}},
       {"      <РасчетСоответствияУсловийНаПравоПримененияПониженногоТарифаПоСтатье57>",
        "          <СуммаДохода>1500000.00</СуммаДохода>",
        "          <СуммаДохода>2</СуммаДохода>"},
       {"СведенияДляПримененияПониженногоТарифа", "ПоСтатьям57и58", "УСН"},
       23},
      {"only 4.4 and 4.2 of the organisations of the disabled",
       {{"4_4_435_3", "10"}, {"4_424_3", "5"}, {"4_425_4", " 3"}, {"4_4_437_3", "40.5"}},
       {"<ДляОрганизацийУставныйКапиталСостоитИзВкладовОбщОргИнвалидов>",
        "<КоличествоЗЛ_Всего>5</КоличествоЗЛ_Всего>",
        "          <ДоляДохода>40.50000</ДоляДохода>"},
       {"ДляОбщественныхОрганизацийИнвалидов", "ПоСтатье57>", "<КоличествоЗЛ_1месяц>3<"},
       14},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.What);
    // The conditions depend on cells being empty: row 430 left over from the 4.3 case would open
    // that block again in the 4.4 case.
    Form = std::make_unique<TFormMain>(XmlHost(), Ini, Values);
    Form->CalcDefaultsSet();
    Set(c.Cells);
    const std::vector<std::string> lines = Built();
    for (const char *p : c.Present)
      EXPECT_TRUE(Has(lines, p)) << p;
    for (const char *a : c.Absent)
      EXPECT_FALSE(Has(lines, a)) << a;
    // Has finds a text at any depth, so indentation is settled by counting: an extra or missing
    // indented line anywhere in the file changes the number, even in a block that the case does
    // not name.
    EXPECT_EQ(size_t(std::count_if(lines.begin(), lines.end(),
                                   [](const std::string &l) { return l.front() == ' '; })),
              c.Indented);
  }
}

} // namespace
} // namespace pfrcalc10a
