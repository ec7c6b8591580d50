// The 2013 calculation's exchange file against golden files written from the format: a legal
// entity with every section and an individual, byte for byte, checked by xmllint; and the
// edge cases of the 2013 title page and signer.
#include "forms/pfr/PfrCalc13a/MainXml.h"
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/pfr/PfrCalc13a/Edition.h"
#include "forms/pfr/PfrCalc13a/FormMain.h"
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

namespace pfrcalc13a {
namespace {

using pfrcalc14a::RowAdd;

// The host is made on the first call and shared by the tests of this file. Edition gets the
// function itself, not its result: while the static's initialiser runs there is no host yet, and
// calling XmlHost() at that point would enter the same initialisation again.
kit::THost &XmlHost() {
  static kit::THost host(Edition(XmlHost));
  return host;
}

// A test fills the form through the fixture's Set, Tick and AddressSet and through RowAdd on the
// lists. It then either takes the finished lines from Built() and looks into them, or hands a
// golden file's name to Compare.
class MainXml13Test : public pfr::TCalcXmlFixture<TFormMain, TSpisXml> {
protected:
  // These values describe the document the form is opened for; the tests still put the year into
  // its cell themselves.
  MainXml13Test()
      : TCalcXmlFixture(XmlHost(), {"РСВ-1", "", "2013", "09", "0", "20131114", "12"},
                        "PfrCalc13a") {}
  // Compares whole lines, leading blanks included. A wanted element at another depth therefore
  // fails, and an unwanted one is caught only if the case spells its indent exactly as the file
  // would.
  static bool Has(const std::vector<std::string> &Lines, const std::string &Line) {
    return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
  }
};

TEST_F(MainXml13Test, ALegalEntityWithEverySection) {
  TFormMain &f = *Form;
  // The figures of section 1 agree with one another: 1_130_3 is 10.00 + 220.00 = 230.00, and
  // 1_150_3 is that less the 200.00 of 1_140_3, so 30.00. Likewise 226500 is 75.5 percent of
  // 300000. The ampersand in the firm name has to leave escaped for the file to be well formed.
  Set({{"FirmName", "Рога & Копыта"},
       {"NumPFR", "087-001-000123"},
       {"NumKorrect", "000"},
       {"Year", "2013"},
       {"Pach", "00012"},
       {"INN", "7701234560"},
       {"KPP", "770101001"},
       {"OGRN", "1027700132195"},
       {"OKATO", "46234501000"},
       {"OKVED", "22.12"},
       {"Tel", "495-1234567"},
       {"Z_Face", "3"},
       {"Sr_Chisl", "2"},
       {"Page", "000012"},
       {"List", "000"},
       {"FIO1", "Петров Петр Петрович"},
       {"UpolnUL", "ООО Учет"},
       {"Doc", "Доверенность 12"},
       {"Date", "14.11.2013"},
       {"1_100_3", "10.00"},
       {"1_110_3", "220.00"},
       {"1_110_4", "60.00"},
       {"1_110_7", "51.00"},
       {"1_111_3", "220.00"},
       {"1_114_3", "220.00"},
       {"1_121_3", "2.00"},
       {"1_130_3", "230.00"},
       {"1_140_3", "200.00"},
       {"1_145_3", "5.00"},
       {"1_150_3", "30.00"},
       {"R22s280k3", "1000.00"},
       {"R22s283k3", "1000.00"},
       {"R22s284k3", "90.00"},
       {"R22s285k3", "1"},
       {"R36s361k3", "300000"},
       {"R36s362k3", "226500"},
       {"R36s363k3", "75.5"},
       {"R35s351k3", "01.03.2010"},
       {"R35s351k4", "ПИ-77"}});
  // The period is chosen by its position in the list, not by its code as NextPeriodTest does with
  // ComboCodeFind, so reordering the list would move this test to another period.
  f.ComboBoxPeriod->setCurrentIndex(2);
  // TitleAndSignerEdges covers positions 0 and 2, where the representative's document must not
  // appear. Position 1 between them is left to this golden file, with UpolnUL and Doc filled.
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
  // The boxes let the optional sections into the file; filled cells and rows are not enough to
  // rely on. The 2.1 blocks of List21 have no box here and go out without one, as
  // ZeroAmountsAreWrittenNotLeftOut shows.
  Tick({"R22ok", "R31ok", "R35ok", "R36ok", "R4ok", "R5ok"});
  RowAdd(*f.List21, {{"Kod", "01"},
                     {"R2S201K3", "1000.00"},
                     {"R2S201K4", "300.00"},
                     {"R2S240K3", "1000.00"},
                     {"R2S250K3", "220.00"},
                     {"R2S260K3", "3"}});
  // R31_Д1 and R31_Д2 are lists with a separator before the first date as well, matched by
  // position. This person has two spans: 20130110 to 20130630 and 20130701 to 20131231.
  RowAdd(*f.List31, {{"R31_Ф", "Кузнецов"},
                     {"R31_И", "Олег"},
                     {"R31_О", "Иванович"},
                     {"R31_Д1", ";20130110;20130701"},
                     {"R31_Д2", ";20130630;20131231"},
                     {"R31_У", "900"},
                     {"R31_3", "300"}});
  // List34 holds the R35 rows, whatever its number suggests. The shares come from the sum of the
  // incomes: 3000 and 1000 make 4000, so the two activities have 75 and 25 percent.
  RowAdd(*f.List34, {{"R35_Н", "Издание газет"}, {"R35_Э", "22.12"}, {"R35_У", "3000"}});
  RowAdd(*f.List34, {{"R35_Н", "Реклама"}, {"R35_Э", "74.40"}, {"R35_У", "1000"}});
  RowAdd(*f.List4, {{"R4_Осн", "1"},
                    {"R4_Г", "2013"},
                    {"R4_М", "03"},
                    {"R4_ПФс", "7.00"},
                    {"R4_ПФс568000", "0.00"},
                    {"R4_ПФн", "0.00"},
                    {"R4_ПФч1", "0.00"},
                    {"R4_ПФч2", "0.00"},
                    {"R4_ОМС", "0.00"}});
  RowAdd(*f.List5, {{"R5_Ф", "Сидоров"},
                    {"R5_И", "Иван"},
                    {"R5_О", "Ильич"},
                    {"R5_М1", "ст-1"},
                    {"R5_Д1", "20130301"},
                    {"R5_М2", "оч-2"},
                    {"R5_Д2", "20130901"},
                    {"R5_У", "100"},
                    {"R5_3", "60"}});
  RowAdd(*f.List501, {{"R501_Д", "20130115"}, {"R501_М", "м-7"}});
  // The name is built from the cells: the year 2013, the NumPFR value and the Pach value 00012.
  // Changing one of these above means renaming the golden file too.
  Compare("PFR-700-Y-2013-ORG-087-001-000123-DCK-00012-DPT-000000-DCK-00000.XML");
}

// The short counterpart of the legal entity: no KPP, no boxes ticked and no rows in the lists, and
// an address that goes from the region straight to the street, with no district, town or
// settlement between.
TEST_F(MainXml13Test, AnIndividualWithAnAddressOfStreetOnly) {
  TFormMain &f = *Form;
  f.RadioButtonFL->setChecked(true);
  Set({{"FirmName", "Иванова Мария Ивановна"},
       {"NumPFR", "087-001-000124"},
       {"NumKorrect", "1"},
       {"Year", "2013"},
       {"Pach", "7"},
       {"INN", "500100732259"},
       {"OGRN", "304500100000125"},
       {"OKATO", "46231501000"},
       {"OKVED", "93.02"},
       {"Page", "8"},
       {"FIO1", "Иванова Мария Ивановна"},
       {"Date", "14.11.2013"}});
  f.ComboBoxPeriod->setCurrentIndex(2);
  f.ComboBoxKorrTip->setCurrentIndex(1);
  AddressSet({{"РИ", "141400"},
              {"РРН", "Московская"},
              {"РРС", "обл"},
              {"РУН", "Центральная"},
              {"РУС", "ул"},
              {"РД", "3"}});
  // Pach was typed as 7 and stands in the name as 00007, so the number is padded to five digits.
  Compare("PFR-700-Y-2013-ORG-087-001-000124-DCK-00007-DPT-000000-DCK-00000.XML");
}

// The title page and signer rules of the 2013 file, one case each.
TEST_F(MainXml13Test, TitleAndSignerEdges) {
  // Plat and Likvid are positions in their combo boxes, not codes. Present and Absent hold whole
  // lines with their indent, as Has needs them.
  struct TCase {
    const char *What;
    TCells Cells;
    int Plat, Likvid;
    std::vector<std::string> Present, Absent;
  };
  // Position 0 of Plat goes out as code 1, so position 2 is the code 3 of the third case. In the
  // last case the name is cut at single blanks: the first ends the surname, the second at once
  // ends an empty first name, and the rest, "Петр Петрович", becomes the patronymic in capitals.
  const std::vector<TCase> cases = {
      {"correction number as three digits",
       {{"NumKorrect", "7"}},
       0,
       0,
       {"<НомерКорректировки>007</НомерКорректировки>"},
       {}},
      {"a blank termination, code 1: no representative",
       {{"UpolnUL", "ООО Учет"}, {"Doc", "Доверенность"}},
       0,
       0,
       {"<ЛицоПодтверждающееСведения>1</ЛицоПодтверждающееСведения>"},
       {"    <НаименованиеОрганизацииПредставителя>ООО Учет</НаименованиеОрганизацииПредставителя>",
        "    <ДокументПодтверждающийПолномочияПредставителя>"}},
      {"code 3 has no representative either",
       {{"Doc", "Доверенность"}},
       2,
       1,
       {"  <ПрекращениеДеятельности>Л</ПрекращениеДеятельности>"},
       {"    <ДокументПодтверждающийПолномочияПредставителя>"}},
      {"a double blank in the signer's name",
       {{"FIO1", "Петров  Петр Петрович"}},
       0,
       0,
       {"      <Фамилия>ПЕТРОВ</Фамилия>", "      <Имя></Имя>",
        "      <Отчество>ПЕТР ПЕТРОВИЧ</Отчество>"},
       {}},
  };
  // The cases share one form, so the order matters: defaults, then the common cells, then the
  // case's own. The later Set wins, which is how the last case replaces the common FIO1 with its
  // own.
  for (const TCase &c : cases) {
    Form->CalcDefaultsSet();
    Set({{"FirmName", "Ромашка"}, {"Year", "2013"}, {"FIO1", "Петров Петр Петрович"}});
    Set(c.Cells);
    // Both positions are set even when they are 0, so the 2 and 1 of the third case cannot carry
    // over into the fourth.
    Form->ComboBoxPlat->setCurrentIndex(c.Plat);
    Form->ComboBoxLikvid->setCurrentIndex(c.Likvid);
    const std::vector<std::string> lines = Built();
    for (const std::string &l : c.Present)
      EXPECT_TRUE(Has(lines, l)) << c.What << ": " << l;
    for (const std::string &l : c.Absent)
      EXPECT_FALSE(Has(lines, l)) << c.What << ": " << l;
    // With no termination chosen the element must be missing altogether. The search is for its
    // bare name inside a line, so an empty element or one at another depth fails as well.
    if (c.Likvid == 0) {
      EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string &l) {
        return l.find("ПрекращениеДеятельности") != std::string::npos;
      })) << c.What;
    }
  }
}

// Counts of a 2.1 block are rounded, those of 2.2 cut; no box of section 3: no section 3.
// The date of filling goes out as typed, but escaped: a pasted "&" or "<" keeps the file valid.
TEST_F(MainXml13Test, TheDateOfFillingIsEscaped) {
  // The text is no valid date, so the expected line also shows that the cell is not parsed. Each
  // special character is replaced once: an ampersand replaced after the "<" would turn "&lt;" into
  // "&amp;lt;".
  Set({{"FirmName", "Ромашка"}, {"Year", "2013"}, {"Date", "14.11.2013 <&>"}});
  const std::vector<std::string> lines = Built();
  EXPECT_TRUE(Has(lines, "<ДатаЗаполнения>14.11.2013 &lt;&amp;&gt;</ДатаЗаполнения>"));
}

// The same 3.6 goes into both counts, so the two ways of making it whole show side by side: 4 in
// row 260, 3 in row 285.
TEST_F(MainXml13Test, CountsAndAbsentSections) {
  Set({{"FirmName", "Ромашка"}, {"Year", "2013"}, {"R22s285k3", "3.6"}});
  Tick({"R22ok"});
  RowAdd(*Form->List21, {{"Kod", "01"}, {"R2S260K3", "3.6"}});
  const std::vector<std::string> lines = Built();
  // Gives the line after the row's code. Row 260 lies one level deeper, inside a 2.1 block, hence
  // 12 blanks against 10. A missing row gives an empty string, so the comparison fails with a
  // readable message.
  const auto at = [&](const std::string &Code) {
    const auto it = std::find(lines.begin(), lines.end(),
                              std::string(Code == "260" ? 12 : 10, ' ') + "<КодСтроки>" + Code +
                                  "</КодСтроки>");
    return it == lines.end() ? std::string() : *(it + 1);
  };
  EXPECT_EQ(at("260"), "            <КоличествоЗЛ_Всего>4</КоличествоЗЛ_Всего>");
  EXPECT_EQ(at("285"), "          <КоличествоЗЛ_Всего>3</КоличествоЗЛ_Всего>");
  EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string &l) {
    return l.find("Раздел3РасчетНаПравоПримененияПониженногоТарифа") != std::string::npos;
  }));
}

// The 2013 file writes every amount, a zero one too: section 1's five contributions of an empty
// row, a block's empty sums and a section 4 line's zero amounts stand as "0.00".
TEST_F(MainXml13Test, ZeroAmountsAreWrittenNotLeftOut) {
  // Row 110 has a figure while row 100 is left without one, so the zeros expected below for row
  // 100 come from empty cells.
  Set({{"FirmName", "Ромашка"}, {"Year", "2013"}, {"1_110_3", "5.00"}});
  Tick({"R4ok"});
  RowAdd(*Form->List21, {{"Kod", "01"}});
  RowAdd(*Form->List4, {{"R4_Осн", "1"},
                        {"R4_Г", "2013"},
                        {"R4_М", "01"},
                        {"R4_ПФс", "0.00"},
                        {"R4_ПФс568000", "0.00"},
                        {"R4_ПФн", "0.00"},
                        {"R4_ПФч1", "0.00"},
                        {"R4_ПФч2", "0.00"},
                        {"R4_ОМС", "7.00"}});
  const std::vector<std::string> lines = Built();
  // Cuts Count lines out of the file, beginning with the first that equals Line; fewer come back
  // if the file ends sooner, none if the line is not found.
  const auto from = [&lines](const std::string &Line, size_t Count) {
    auto it = std::find(lines.begin(), lines.end(), Line);
    std::vector<std::string> r;
    for (; it != lines.end() && r.size() < Count; ++it)
      r.push_back(*it);
    return r;
  };
  const std::string e8(8, ' ');
  EXPECT_EQ(
      from(e8 + "<КодСтроки>100</КодСтроки>", 6),
      (std::vector<std::string>{
          e8 + "<КодСтроки>100</КодСтроки>", e8 + "<ОПСстраховаяЧасть>0.00</ОПСстраховаяЧасть>",
          e8 + "<ОПСнакопительнаяЧасть>0.00</ОПСнакопительнаяЧасть>",
          e8 + "<ОПСстраховаяЧастьПоДопТар1>0.00</ОПСстраховаяЧастьПоДопТар1>",
          e8 + "<ОПСстраховаяЧастьПоДопТар2>0.00</ОПСстраховаяЧастьПоДопТар2>",
          e8 + "<СтраховыеВзносыОМС>0.00</СтраховыеВзносыОМС>"}));
  const std::string e12(12, ' '), e14(14, ' ');
  // The amount is the third line taken: it stands two lines below the row's code and, with 14
  // blanks against 12, one level deeper.
  EXPECT_EQ(from(e12 + "<КодСтроки>201</КодСтроки>", 3)[2],
            e14 + "<СуммаВсегоСначалаРасчетногоПериода>0.00</СуммаВсегоСначалаРасчетногоПериода>");
  const std::string e10(10, ' ');
  // Eight lines are the opening tag, six amounts and the closing tag, so a dropped, added or
  // reordered amount shows up. Only the last amount is not zero.
  const std::vector<std::string> sums = from(e8 + "<СуммаДоначисленныхСтраховыхВзносов>", 8);
  EXPECT_EQ(sums,
            (std::vector<std::string>{
                e8 + "<СуммаДоначисленныхСтраховыхВзносов>",
                e10 + "<ОПСстраховаяЧасть>0.00</ОПСстраховаяЧасть>",
                e10 + "<ОПСстраховаяЧастьСвышеПределаБазы>0.00</ОПСстраховаяЧастьСвышеПределаБазы>",
                e10 + "<ОПСнакопительнаяЧасть>0.00</ОПСнакопительнаяЧасть>",
                e10 + "<ОПСстраховаяЧастьПоДопТар1>0.00</ОПСстраховаяЧастьПоДопТар1>",
                e10 + "<ОПСстраховаяЧастьПоДопТар2>0.00</ОПСстраховаяЧастьПоДопТар2>",
                e10 + "<СтраховыеВзносыОМС>7.00</СтраховыеВзносыОМС>",
                e8 + "</СуммаДоначисленныхСтраховыхВзносов>"}));
}

// The 2013 file reads an activity's income by its digits for its share as for its income and the
// total: "1 000" beside "1000" is half of 2000.
TEST_F(MainXml13Test, TheSharesOf35ReadTheIncomeByItsDigits) {
  // Were "1 000" read only up to its blank, it would count as 1, and the shares would come to
  // about 0.1 and 99.9 instead of 50 and 50.
  Set({{"FirmName", "Ромашка"}, {"Year", "2013"}});
  Tick({"R35ok"});
  RowAdd(*Form->List34, {{"R35_Н", "Издание газет"}, {"R35_Э", "22.12"}, {"R35_У", "1 000"}});
  RowAdd(*Form->List34, {{"R35_Н", "Радио"}, {"R35_Э", "92.20"}, {"R35_У", "1000"}});
  const std::vector<std::string> lines = Built();
  const std::string e10(10, ' ');
  // Both activities must give the same line, hence the count of 2: the incomes have two decimals,
  // the shares five.
  EXPECT_EQ(
      std::count(lines.begin(), lines.end(), e10 + "<ДоходыПоВидуЭД>1000.00</ДоходыПоВидуЭД>"), 2);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), e10 + "<ДоляДохода>50.00000</ДоляДохода>"), 2);
  EXPECT_TRUE(
      Has(lines, e10 + "<ИтогоПоВсемВидамДеятельности>2000.00</ИтогоПоВсемВидамДеятельности>"));
}

// The 2013 file reads a stored amount by its digits alone on either side of the first point:
// blanks and commas are skipped, in section 1 and in the total of section 4.
TEST_F(MainXml13Test, AmountsAreReadByTheirDigits) {
  Set({{"FirmName", "Ромашка"}, {"Year", "2013"}, {"1_110_3", "1 200"}});
  Tick({"R4ok"});
  // The total follows from the digits: "1 000.5" is read as 1000.5, and "2,5" as 25, because its
  // comma is skipped and not taken for a decimal point. Together they make 1025.50.
  RowAdd(*Form->List4, {{"R4_Осн", "1"}, {"R4_Г", "2013"}, {"R4_М", "01"}, {"R4_ПФс", "1 000.5"}});
  RowAdd(*Form->List4, {{"R4_Осн", "1"}, {"R4_Г", "2013"}, {"R4_М", "02"}, {"R4_ПФс", "2,5"}});
  const std::vector<std::string> lines = Built();
  // Counts by substring, so the indent does not matter here, unlike in Has.
  const auto count = [&lines](const std::string &Element) {
    return std::count_if(lines.begin(), lines.end(), [&Element](const std::string &l) {
      return l.find(Element) != std::string::npos;
    });
  };
  const auto row110 = std::find_if(lines.begin(), lines.end(), [](const std::string &l) {
    return StrTrim(l) == "<КодСтроки>110</КодСтроки>";
  });
  // An assertion that ends the test, since the next line reads the entry after row110.
  ASSERT_NE(row110, lines.end());
  EXPECT_EQ(StrTrim(*(row110 + 1)), "<ОПСстраховаяЧасть>1200.00</ОПСстраховаяЧасть>");
  // A line goes out as the list holds it, its total as read.
  EXPECT_EQ(count("<ОПСстраховаяЧасть>1 000.5</ОПСстраховаяЧасть>"), 1);
  EXPECT_EQ(count("<ОПСстраховаяЧасть>1025.50</ОПСстраховаяЧасть>"), 1);
}

} // namespace
} // namespace pfrcalc13a
