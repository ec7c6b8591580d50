/*
 * Writes the calculation as an XML exchange file from two halves that meet by key. XmlTable lists
 * the document's elements once, in file order with a depth each, and holds no value of a form;
 * XmlData reads the open window into texts under keys, with one group of lines for the 4.1 list.
 * TSpisXml::BodyBuild hands both to PackWrite under the envelope. A key has to be spelled alike on
 * both sides, which Key() sees to for the numbered cells. Optional parts hang on flags that
 * XmlData sets and the table's conditions test.
 */
#include "forms/pfr/PfrCalc10a/MainXml.h"

#include "forms/pfr/PfrCalc10a/FormMain.h"
#include "forms/pfr/PfrCalc10a/Tables.h"
#include "forms/pfr/common/CalcXml.h"
#include "forms/pfr/common/PfrPackXml.h"
#include "forms/pfr/common/SectionList.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QRadioButton>

#include <array>

namespace pfrcalc10a {

using namespace pfr::xmlrows;

namespace {

// The compiler joins the two literals into one element name; a blank at the seam would spoil it.
const char *const Document = "РАСЧЕТ_ПО_СТРАХОВЫМ_ВЗНОСАМ_НА_ОПС_И_ОМС_ПЛАТЕЛЬЩИКАМИ_"
                             "ПРОИЗВОДЯЩИМИ_ВЫПЛАТЫ_ФЛ";

// ---------------------------------------------------------------------------------------------
// The values.

const TLxNumRules &Num = NumRulesDigits;

// An amount with Decimals decimals, a minus only where a digit other than 0 remains.
std::string Amount(const std::string &Text, int Decimals = AmountDecimals) {
  // The text is read into a number and written anew, so the decimals are as many as asked for,
  // however the cell was typed: 12.5 asked with five decimals goes out as 12.50000.
  return Num.StrOfFloat(Decimals, Num.FloatOfStr(Text));
}

// All three keys under the prefix are set at each call, even when a part of the name is empty.
// "Пл" is the prefix for the payer and "Под" for the signer; the table's leaves use the same two.
void NamesSet(TXmlData &D, const std::string &Prefix, const std::string &Name) {
  const std::array<std::string, 3> parts = pfr::PfrNameSplit(Name);
  D.Values[Prefix + "Фамилия"] = parts[0];
  D.Values[Prefix + "Имя"] = parts[1];
  D.Values[Prefix + "Отчество"] = parts[2];
}

// Flag and On share one mark: "1" switches a part on and an empty text leaves it off. Change the
// mark in one and the optional parts no longer follow their flags.
std::string Flag(bool On) { return On ? "1" : ""; }
const TXmlWhen On(const char *Key) { return XmlIfEquals(Key, "1"); }

// ---------------------------------------------------------------------------------------------
// The element rows of the sections.

const char *const Contributions1[] = {"ОПСстраховаяЧасть", "ОПСнакопительнаяЧасть",
                                      "СтраховыеВзносыФФОМС", "СтраховыеВзносыТФОМС"};
// These names serve twice: as element names and, for the 4.1 lines, as the keys of the values,
// with "Итого" put before them for the totals. Their order is that of columns 3 to 6.
const char *const Sums[] = {"СуммаВсегоСначалаРасчетногоПериода", "СуммаПоследние1месяц",
                            "СуммаПоследние2месяц", "СуммаПоследние3месяц"};
// In step with Sums by position: the whole period first, then the three last months.
const char *const Counts[] = {"КоличествоЗЛ_Всего", "КоличествоЗЛ_1месяц", "КоличествоЗЛ_2месяц",
                              "КоличествоЗЛ_3месяц"};
const char *const Weights[] = {"УдельныйВес_Всего", "УдельныйВес_1месяц", "УдельныйВес_2месяц",
                               "УдельныйВес_3месяц"};

// Section brings its own closing underscore. "2_", "201" and 3 give "2_201_3"; "4_3_", "430" and 3
// give "4_3_430_3". The form's cells bear the same names, so one key serves the cell, the value
// and the element.
std::string Key(const std::string &Section, const std::string &Row, int Column) {
  return Section + Row + "_" + StrOfInt(Column);
}

// A group of a row code and its four values of section Section under the element names Names;
// Inner: the values inside "РасчетСумм".
void Group(TXmlTable &T, int Depth, const char *Name, const std::string &Section, const char *Row,
           const char *const Names[4], bool Inner) {
  // With Inner the values sit one level deeper than the row code. A group at depth 3 has its code
  // and "РасчетСумм" at depth 4 and its four values at depth 5; without Inner the values stand
  // beside the code at depth 4.
  T.push_back(Node(Depth, 0, Name));
  T.push_back(Fixed(Depth + 1, 0, "КодСтроки", Row));
  const int at = Inner ? Depth + 2 : Depth + 1;
  if (Inner)
    T.push_back(Node(Depth + 1, 0, "РасчетСумм"));
  // Position 0 to 3 becomes column 3 to 6. The form's column B, the months before the last three,
  // has no element in the file.
  for (int c = 0; c < 4; ++c)
    T.push_back(Leaf(at, 0, Names[c], Key(Section, Row, c + 3).c_str()));
}
// A row of code Row with its values of columns 3 on under Names; Indent: the blanks before the
// row's node, its children two further in (none where the node has none).
void Coded(TXmlTable &T, int Depth, int Indent, const char *Name, const std::string &Section,
           const char *Row, std::initializer_list<const char *> Names) {
  // An indent of 8 gives the children 10; an indent of 0 stays 0 for them too, so that unindented
  // sections remain flush.
  const int inner = Indent ? Indent + 2 : 0;
  T.push_back(Node(Depth, Indent, Name));
  T.push_back(Fixed(Depth + 1, inner, "КодСтроки", Row));
  // The count of names decides how many columns are taken, from 3 on: one name reads column 3
  // alone, two names read columns 3 and 4.
  int c = 3;
  for (const char *n : Names)
    T.push_back(Leaf(Depth + 1, inner, n, Key(Section, Row, c++).c_str()));
}
// S(r) of section 1, T(s, r) of the other sections.
void S(TXmlTable &T, int Depth, const char *Name, const char *Row) {
  // In section 1 the four columns are the four contributions, not periods; the periods are its
  // rows. That is why it has names of its own and no inner "РасчетСумм".
  Group(T, Depth, Name, "1_", Row, Contributions1, false);
}
// For the sections whose columns are periods: the sum since the start, then each of the last three
// months.
void Tr(TXmlTable &T, int Depth, const char *Name, const std::string &Section, const char *Row) {
  Group(T, Depth, Name, Section, Row, Sums, true);
}

// A null Row marks a container, a bare node without a row code or values of its own. TableMake has
// to test for it before the code is used.
struct TNamedRow {
  const char *Name, *Row;
};

// The order here is the order in the file. TableMake finds the depth from the code, not from the
// position: 100 stands at depth 2, the container after it at 2, rows 110 to 114 at 3, and 120 and
// 130 are back at 2. A new row inside a container must therefore be added to InContainer as well.
const TNamedRow Block1[] = {
    {"ОстатокЗадолженностиНаНачалоРасчетногоПериода", "100"},
    {"НачисленоСначалаРасчетногоПериода", nullptr},
    {"ВсегоСначалаРасчетногоПериода", "110"},
    {"ПоследниеТриМесяца1", "111"},
    {"ПоследниеТриМесяца2", "112"},
    {"ПоследниеТриМесяца3", "113"},
    {"ПоследниеТриМесяцаИтого", "114"},
    {"ДоначисленоСначалаРасчетногоПериода", "120"},
    {"ВсегоКуплате", "130"},
    {"УплаченоСначалаРасчетногоПериода", nullptr},
    {"ВсегоСначалаРасчетногоПериода", "140"},
    {"ПоследниеТриМесяца1", "141"},
    {"ПоследниеТриМесяца2", "142"},
    {"ПоследниеТриМесяца3", "143"},
    {"ПоследниеТриМесяцаИтого", "144"},
    {"ОстатокЗадолженностиНаКонецРасчетногоПериода", "150"},
};
// Rows of a container (those after a row without code) are its children.
const char *const InContainer[] = {"111", "112", "113", "114", "141", "142", "143", "144"};
// The codes are compared as strings, since comparing the pointers would compare addresses. Row
// must not be null, as a std::string cannot be made from a null pointer; the caller sorts the
// containers out first.
bool Contained(const char *Row) {
  for (const char *r : InContainer)
    if (std::string(r) == Row)
      return true;
  return false;
}
// The containers' first rows hang inside them too.
bool First(const char *Row) { return std::string(Row) == "110" || std::string(Row) == "140"; }

// The tariff rows of sections 2 and 3: section 2 and the disabled employees' part of section 3
// name them alike, their codes 100 apart.
const char *const TariffNames[] = {
    "ВыплатыИвознаграждения_Всего",
    "ВыплатыИвознаграждения_1966старше",
    "ВыплатыИвознаграждения_1967моложе",
    "НеПодлежащиеОбложениюПоЧ1Ч2Ст9_Всего",
    "НеПодлежащиеОбложениюПоЧ1Ч2Ст9_1966старше",
    "НеПодлежащиеОбложениюПоЧ1Ч2Ст9_1967моложе",
    "НеПодлежащиеОбложениюПоП1Ч3Ст9_1966старше",
    "НеПодлежащиеОбложениюПоП1Ч3Ст9_1967моложе",
    "НеПодлежащиеОбложениюПоСт8_Всего",
    "НеПодлежащиеОбложениюПоСт8_1966старше",
    "НеПодлежащиеОбложениюПоСт8_1967моложе",
    "БазаДляНачисленияСтраховыхВзносовНаОПС_1966старше",
    "БазаДляНачисленияСтраховыхВзносовНаОПС_1967моложе",
    "БазаДляНачисленияСтраховыхВзносовНаОМС",
};
// Matched to TariffNames by position, as TariffRows3 is: position 8, counted from 0, is the total
// exempt under article 8, rows 216 and 316. The loops run by the length of TariffNames, 14, so a
// name added there needs a code in both lists, or the loop reads past their end.
const char *const TariffRows2[] = {"200", "201", "202", "210", "211", "212", "214",
                                   "215", "216", "217", "218", "220", "221", "230"};
const char *const TariffRows3[] = {"300", "301", "302", "310", "311", "312", "314",
                                   "315", "316", "317", "318", "320", "321", "330"};
// The ЕНВД part of section 3: no exempt amounts under item 1 of part 3 of article 9.
const TNamedRow Envd3[] = {
    {"ВыплатыИвознаграждения_Всего", "350"},
    {"ВыплатыИвознаграждения_1966старше", "351"},
    {"ВыплатыИвознаграждения_1967моложе", "352"},
    {"НеПодлежащиеОбложениюПоЧ1Ч2Ст9_Всего", "360"},
    {"НеПодлежащиеОбложениюПоЧ1Ч2Ст9_1966старше", "361"},
    {"НеПодлежащиеОбложениюПоЧ1Ч2Ст9_1967моложе", "362"},
    {"НеПодлежащиеОбложениюПоСт8_Всего", "363"},
    {"НеПодлежащиеОбложениюПоСт8_1966старше", "364"},
    {"НеПодлежащиеОбложениюПоСт8_1967моложе", "365"},
    {"БазаДляНачисленияСтраховыхВзносовНаОПС_1966старше", "370"},
    {"БазаДляНачисленияСтраховыхВзносовНаОПС_1967моложе", "371"},
    {"БазаДляНачисленияСтраховыхВзносовНаОМС", "380"},
};
// The order is that of the consecutive row codes: insurance, funded, federal, territorial, in
// section 2 the rows 241 to 244. The import fills these rows in the same order.
const char *const Charged[] = {"НачисленоНаОПСстраховая", "НачисленоНаОПСнакопительная",
                               "НачисленоФФОМС", "НачисленоТФОМС"};

// The four accrued contributions from row First on.
void ChargedRows(TXmlTable &T, int Depth, const char *Name, const std::string &Section, int First) {
  // Only the first code is given; the other three follow it by one each. The node has no
  // condition, so the parts of section 3 that may be absent write out their node and rows
  // themselves.
  T.push_back(Node(Depth, 0, Name));
  for (int i = 0; i < 4; ++i)
    Tr(T, Depth + 1, Charged[i], Section, StrOfInt(First + i).c_str());
}

// 4.2: counts, shares and sums of a row by its kind.
enum class T42 { Count, Share, Sum };
// The kind settles two things in rows42: which four names the values get, and whether they are
// wrapped in "РасчетСумм", which is done for sums alone.
struct TRow42 {
  const char *Name, *Row;
  T42 Kind;
};

// The rows are pushed in file order and the depth alone shows what belongs to what, so moving a
// row can hang it under another parent. A condition stands on the node of an optional part; the
// rows under it carry none.
TXmlTable TableMake() {
  TXmlTable t;
  // clang-format off
  Append(t, {
      Node(0, 0, Document),
        Fixed(1, 0, "НомерВпачке", "1"),
        Leaf(1, 0, "РегистрационныйНомерПФР", "NumPFR"),
        Leaf(1, 0, "НомерКорректировки", "NumKorrect"),
        Leaf(1, 0, "КодОтчетногоПериода", "Period"),
        Leaf(1, 0, "КалендарныйГод", "Year"),
        Node(1, 0, "ФИОфизическогоЛица", On("FL")),
          Leaf(2, 0, "Фамилия", "ПлФамилия"),
          Leaf(2, 0, "Имя", "ПлИмя"),
          Leaf(2, 0, "Отчество", "ПлОтчество"),
        Leaf(1, 0, "НаименованиеОрганизации", "FirmName", On("UL")),
        Leaf(1, 0, "РегистрационныйНомерТФОМС", "NumTFOMS", On("TFOMS")),
        Leaf(1, 0, "ИНН", "INN"),
        Leaf(1, 0, "КПП", "KPP", On("UL")),
        Leaf(1, 0, "ОГРН", "OGRN", On("UL")),
        Leaf(1, 0, "ОГРНИП", "OGRN", On("FL")),
        Leaf(1, 0, "КодПоОКАТО", "OKATO"),
        Leaf(1, 0, "КодПоОКВЭД", "OKVED"),
        Leaf(1, 0, "КодПоОКПО", "OKPO"),
        Leaf(1, 0, "КодПоОКОПФ", "OKOPF"),
        Leaf(1, 0, "КодПоОКФС", "OKFS"),
        Leaf(1, 0, "Телефон", "Tel"),
  });
  // clang-format on
  pfr::PfrAddress(t, 1, {.Element = "АдресРегистрации", .When = {}, .NameOrShort = true});
  Append(t,
         {Leaf(1, 0, "КоличествоЗЛ", "Z_Face"),
          Leaf(1, 0, "СреднесписочнаяЧисленность", "Sr_Chisl"),
          Leaf(1, 0, "КодУстановленногоТарифа", "Tarif"), Leaf(1, 0, "КоличествоСтраниц", "Page"),
          Leaf(1, 0, "КоличествоЛистовПриложения", "List")});

  // Block 1.
  t.push_back(Node(1, 0, "РасчетПоНачисленнымИуплаченнымСтраховымВзносам"));
  // A container's children come out one level deeper than the rows around it; both helpers are
  // asked only once the code is known not to be null.
  for (const TNamedRow &r : Block1) {
    if (!r.Row)
      t.push_back(Node(2, 0, r.Name));
    else
      S(t, Contained(r.Row) || First(r.Row) ? 3 : 2, r.Name, r.Row);
  }

  // Block 2.
  Append(t, {Node(1, 0, "РасчетСтраховыхВзносовПоУстановленномуТарифу"),
             Leaf(2, 0, "КодТарифа", "Kod"), Node(2, 0, "РасчетПоТарифу")});
  for (size_t i = 0; i < std::size(TariffNames); ++i)
    Tr(t, 3, TariffNames[i], "2_", TariffRows2[i]);
  ChargedRows(t, 2, "НачисленоСтраховыхВзносовПоТарифу", "2_", 241);

  // Block 3 with its two parts when their payments are there.
  t.push_back(Node(1, 0, "РасчетСтраховыхВзносовПоПониженномуТарифу", On("R3")));
  // R3 opens the section when either part has payments; each part then asks its own flag. R300 and
  // R350 each stand on two nodes, the calculation and the accrued contributions, so these appear
  // or vanish together.
  t.push_back(Node(2, 0, "РасчетПоВыплатамРаботникамИнвалидам", On("R300")));
  for (size_t i = 0; i < std::size(TariffNames); ++i)
    Tr(t, 3, TariffNames[i], "3_", TariffRows3[i]);
  t.push_back(Node(2, 0, "НачисленоСтраховыхВзносовВпользуРаботниковИнвалидов", On("R300")));
  // Rows 341 to 344, a hundred above those of section 2; the part below takes 391 to 394.
  for (int i = 0; i < 4; ++i)
    Tr(t, 3, Charged[i], "3_", StrOfInt(341 + i).c_str());
  t.push_back(Node(2, 0, "РасчетПоВыплатамРаботникамЕНВД", On("R350")));
  for (const TNamedRow &r : Envd3)
    Tr(t, 3, r.Name, "3_", r.Row);
  t.push_back(Node(2, 0, "НачисленоСтраховыхВзносовВпользуРаботниковЕНВД", On("R350")));
  for (int i = 0; i < 4; ++i)
    Tr(t, 3, Charged[i], "3_", StrOfInt(391 + i).c_str());

  // Block 4: 4.1 the disabled employees, 4.2 the organisations of the disabled.
  // clang-format off
  Append(t, {
      Node(1, 0, "ОснованияДляПримененияПониженногоТарифа", On("R4")),
        Node(2, 0, "СведенияДляПримененияПониженногоТарифа", On("R41")),
          Leaf(3, 0, "КоличествоРаботниковИнвалидов", "Persons"),
          Each(Node(3, 0, "СведенияОработникеИнвалиде"), "P41"),
            Leaf(4, 0, "НомерПП", "Н"),
            Node(4, 0, "ФИО"),
              Leaf(5, 0, "Фамилия", "Ф"),
              Leaf(5, 0, "Имя", "И"),
              Leaf(5, 0, "Отчество", "О"),
            Leaf(4, 0, "ДатаВыдачиСправки", "Д1"),
            Leaf(4, 0, "ДатаОкончанияДействия", "Д2"),
            Node(4, 0, "СуммыВыплатИвознаграждений"),
  });
  // clang-format on
  for (int i = 0; i < 4; ++i)
    t.push_back(Leaf(5, 0, Sums[i], Sums[i]));
  // A sibling of the employees' nodes and outside the repeated one, so it comes once, after the
  // last line. Its leaves use the "Итого" keys, which lie among the document's values and not in a
  // line's.
  t.push_back(Node(3, 0, "ИтогоВыплат"));
  for (int i = 0; i < 4; ++i)
    t.push_back(Leaf(4, 0, Sums[i], (std::string("Итого") + Sums[i]).c_str()));
  t.push_back(Node(2, 0,
                   "РасчетСоответствияУсловийНаПравоПримененияПониженногоТарифаПоСтатьям57и58",
                   On("R42")));
  // Each container has a flag of its own, so an organisation that fills only rows 421 to 423 gets
  // the first container without the second. The rows go at depth 4 under it.
  const auto rows42 = [&t](const char *Container, const char *Ok,
                           std::initializer_list<TRow42> Rows) {
    t.push_back(Node(3, 0, Container, On(Ok)));
    for (const TRow42 &r : Rows)
      Group(t, 4, r.Name, "4_", r.Row,
            r.Kind == T42::Count   ? Counts
            : r.Kind == T42::Share ? Weights
                                   : Sums,
            r.Kind == T42::Sum);
  };
  rows42("ДляОбщественныхОрганизацийИнвалидов", "R421",
         {{"ЧисленностьЧленовОрганизации", "421", T42::Count},
          {"ЧисленностьИнвалидов", "422", T42::Count},
          {"УдельныйВесЧисленности", "423", T42::Share}});
  rows42("ДляОрганизацийУставныйКапиталСостоитИзВкладовОбщОргИнвалидов", "R424",
         {{"СреднесписочнаяЧисленность", "424", T42::Count},
          {"СреднесписочнаяЧисленностьИнвалидов", "425", T42::Count},
          {"УдельныйВесЧисленности", "426", T42::Share},
          {"ФондОплатыТруда", "427", T42::Sum},
          {"ЗарплатаИнвалидов", "428", T42::Sum},
          {"УдельныйВесЗарплатыИнвалидов", "429", T42::Share}});

  // 4.3 and 4.4, the file's only indented lines.
  t.push_back(Node(2, 6, "РасчетСоответствияУсловийНаПравоПримененияПониженногоТарифаПоСтатье57",
                   On("R43")));
  Coded(t, 3, 8, "СуммаДоходаПоСтатье248НКвсего", "4_3_", "430", {"СуммаДохода"});
  Coded(t, 3, 8, "СуммаДоходаПоСтатье57ИзНих", "4_3_", "431", {"СуммаДохода"});
  Coded(t, 3, 8, "ДоляДоходаПоСтатье57", "4_3_", "432", {"ДоляДохода"});
  Coded(t, 3, 8, "СредняяЧисленностьРаботников", "4_3_", "433", {"КоличествоЗЛ"});
  // Two names, thus columns 3 and 4: the date of the register entry, then its number.
  Coded(t, 3, 8, "СведенияОвыпискеИзРеестраИТорганизаций", "4_3_", "434",
        {"ДатаЗаписиВреестре", "НомерЗаписиВреестре"});
  t.push_back(Node(
      2, 6, "РасчетСоответствияУсловийНаПравоПримененияПонижТарифаОтдКатегориямиПлательщиковУСН",
      On("R44")));
  Coded(t, 3, 8, "СуммаДоходаПоСтатье346_15НКвсего", "4_4_", "435", {"СуммаДохода"});
  Coded(t, 3, 8, "СуммаДоходаПоСтатье58ИзНих", "4_4_", "436", {"СуммаДохода"});
  Coded(t, 3, 8, "ДоляДоходаПоСтатье58", "4_4_", "437", {"ДоляДохода"});

  // Block 5, then the signer.
  t.push_back(Node(1, 0, "СведенияОзадолженностиПоСтраховымВзносамНаОПСпоСостояниюНа31.12.2009"));
  // Two names again, so columns 3 and 4 alone, here the insurance and the funded part; XmlData
  // gathers section 5 for just these two columns.
  for (const TNamedRow &r : {TNamedRow{"ОстатокЗадолженностиНаНачалоРасчетногоПериода", "510"},
                             TNamedRow{"УплаченоВотчетномПериоде", "520"},
                             TNamedRow{"ОстатокЗадолженностиНаКонецРасчетногоПериода", "530"}})
    Coded(t, 2, 0, r.Name, "5_", r.Row, {"ОПСстраховаяЧасть", "ОПСнакопительнаяЧасть"});
  // clang-format off
  Append(t, {
      Leaf(1, 0, "ЛицоПодтверждающееСведения", "Plat"),
      Node(1, 0, "ФИОлицаПодтверждающегоСведения"),
        Leaf(2, 0, "Фамилия", "ПодФамилия"),
        Leaf(2, 0, "Имя", "ПодИмя"),
        Leaf(2, 0, "Отчество", "ПодОтчество"),
      Node(1, 0, "ДокументПодтверждающийПолномочияПредставителя", XmlIfEquals("Plat", "2")),
        Leaf(2, 0, "НаименованиеУдостоверяюшего", "Doc"),
      Leaf(1, 0, "ДатаЗаполнения", "Date"),
  });
  // clang-format on
  return t;
}

// The cells of a section in columns From to To, as amounts with Decimals decimals.
void Cells(TXmlData &D, pfr::TCalcForm &F, const std::string &Section,
           const std::vector<std::string> &Rows, int From, int To, int Decimals = AmountDecimals) {
  for (const std::string &row : Rows)
    for (int c = From; c <= To; ++c) {
      // The value is stored under the cell's own key, so no table of pairs is needed between the
      // form and the file.
      const std::string key = Key(Section, row, c);
      D.Values[key] = Amount(F.Cell(key), Decimals);
    }
}

std::vector<std::string> RowsOf(std::initializer_list<const char *> Rows) {
  return std::vector<std::string>(Rows.begin(), Rows.end());
}

} // namespace

const pfr::TPfrEnvelope &XmlEnvelope() {
  static const pfr::TPfrEnvelope e{.Program = "ТОЛМ: PFRCALC10A",
                                   .Version = "2012.04.04",
                                   .PackAttrs = pfr::PfrPackSingle,
                                   .Xmlns = false,
                                   .HeaderIndented = false,
                                   .Declaration = XmlDeclFunds};
  return e;
}

const TXmlTable &XmlTable() {
  // Built at the first call and shared by later files: nothing of a form goes into it, as what
  // differs between documents is left to the flags.
  static const TXmlTable t = TableMake();
  return t;
}

// Reads the window's controls and cells as they stand, so an edit not yet saved goes into the file
// as well.
TXmlData XmlData(TFormMain &F) {
  TXmlData d;
  const auto text = [&F](const char *Edit) { return TextOf(F.Edit(Edit)); };
  // Exactly one of UL and FL is set. It chooses between the organisation's name with its KPP and
  // the person's split name, and between the elements "ОГРН" and "ОГРНИП", which share the one
  // value OGRN.
  const bool ul = F.RadioButtonUL->isChecked();
  d.Values["UL"] = Flag(ul);
  d.Values["FL"] = Flag(!ul);
  // Twelve bare digits, typed before the field's rule or stored so, go out dashed (house
  // decision 10).
  d.Values["NumPFR"] = F.RegNumber();
  for (const auto &[key, edit] : std::initializer_list<std::pair<const char *, const char *>>{
           {"NumKorrect", "EditNumKorrect"},
           {"Year", "EditYear"},
           {"NumTFOMS", "EditNumTFOMS"},
           {"INN", "EditINN"},
           {"KPP", "EditKPP"},
           {"OGRN", "EditOGRN"},
           {"OKATO", "EditOKATO"},
           {"OKVED", "EditOKVED"},
           {"OKPO", "EditOKPO"},
           {"OKOPF", "EditOKOPF"},
           {"OKFS", "EditOKFS"},
           {"Tel", "EditTel"},
           {"Z_Face", "EditZ_Face"},
           {"Sr_Chisl", "EditSr_Chisl"},
           {"Page", "EditPage"},
           {"List", "EditList"},
           {"Doc", "EditDoc"},
           {"Date", "EditDate"}})
    d.Values[key] = text(edit);
  // A combo box the form does not have gives an empty text instead of a null access; one with
  // nothing chosen gives an empty text too.
  const auto item = [](const QComboBox *C) { return C ? QtToCp(C->currentText()) : ""; };
  d.Values["Period"] = item(F.ComboBoxPeriod);
  d.Values["Tarif"] = item(F.Combo("ComboBoxTarif"));
  d.Values["Kod"] = item(F.Combo("ComboBoxKod"));
  // Has to follow the loop that fills NumTFOMS. A number of blanks alone counts as none, and its
  // element is then left out.
  d.Values["TFOMS"] = Flag(!StrTrim(d.Values["NumTFOMS"]).empty());
  const std::string name = text("EditFirmName");
  // Both forms of the name are set whatever the payer is, and the table's conditions pick one. The
  // whole name is put in capitals here, while the split below gets it as typed.
  d.Values["FirmName"] = StrToUpper(name);
  NamesSet(d, "Пл", name);
  pfr::PfrAddressValues(
      d,
      [&F](const char *Key) {
        // Address and AddressPartKeys run in step by position; a key that is not among them gives
        // an empty text.
        for (size_t i = 0; i < AddressPartKeys.size(); ++i)
          if (std::string(Key) == AddressPartKeys[i])
            return F.Address[i];
        return std::string();
      },
      false);
  // The item's place counted from 1: the first item gives 1, the second 2, and 2 is what opens the
  // element of the representative's document. With nothing chosen the index is -1 and the value 0.
  d.Values["Plat"] = StrOfInt(F.ComboBoxPlat->currentIndex() + 1);
  NamesSet(d, "Под", text("EditFIO1"));

  // The columns asked for here must cover those the table names: four for these sections, two for
  // section 5. A cell left out would have a leaf in the table and no value.
  Cells(d, F, "1_", Section1Rows(), 3, 6);
  Cells(d, F, "2_", Rows2(), 3, 6);
  Cells(d, F, "3_", Rows3(), 3, 6);
  Cells(d, F, "4_", RowsOf({"427", "428"}), 3, 6);
  Cells(d, F, "5_", RowsOf({"510", "520", "530"}), 3, 4);
  // The counts are read from the edits themselves, "Edit4_421_3" for the key "4_421_3", and pass
  // through an integer, so they never take the decimals of an amount.
  for (const char *row : {"421", "422", "424", "425"})
    for (int c = 3; c <= 6; ++c)
      d.Values[Key("4_", row, c)] = StrOfInt(IntOfStr(text(("Edit" + Key("4_", row, c)).c_str())));
  // The rows the table marks as shares; they need their own call because an amount's decimals
  // would not do for them.
  Cells(d, F, "4_", RowsOf({"423", "426", "429"}), 3, 6, 5);
  // 4.3 and 4.4: row 430 with kopecks, the shares with five decimals, the register as typed.
  Cells(d, F, "4_3_", RowsOf({"430"}), 3, 3, 2);
  Cells(d, F, "4_3_", RowsOf({"431", "433"}), 3, 3, 0);
  Cells(d, F, "4_3_", RowsOf({"432"}), 3, 3, 5);
  d.Values["4_3_434_3"] = F.Cell("4_3_434_3");
  d.Values["4_3_434_4"] = F.Cell("4_3_434_4");
  Cells(d, F, "4_4_", RowsOf({"435", "436"}), 3, 3, 0);
  Cells(d, F, "4_4_", RowsOf({"437"}), 3, 3, 5);

  // 4.1 as the list shows its lines.
  const TRowStore &s = F.List31->Store();
  // In step with Sums: the capital "П4_У" for the whole period, then the three months. The small
  // "П4_у", the months before them, is not sent.
  const char *const payments[] = {"П4_У", "П4_1", "П4_2", "П4_3"};
  // Numbers the lines from 1 in the list's order; its last value is also the count of persons and
  // decides whether 4.1 is written.
  int n = 0;
  for (int row : s.Order()) {
    TXmlData p;
    p.Values["Н"] = StrOfInt(++n);
    p.Values["Ф"] = StrToUpper(s.Value(row, "П4_Ф"));
    p.Values["И"] = StrToUpper(s.Value(row, "П4_И"));
    p.Values["О"] = StrToUpper(s.Value(row, "П4_О"));
    p.Values["Д1"] = StrTrim(YMDToDateText(s.Value(row, "П4_Д1"), ""));
    p.Values["Д2"] = StrTrim(YMDToDateText(s.Value(row, "П4_Д2"), ""));
    for (int i = 0; i < 4; ++i)
      p.Values[Sums[i]] = Amount(s.Value(row, payments[i]));
    d.Groups["P41"].push_back(std::move(p));
  }
  // The totals as the list's foot shows them under columns 6, 8, 9 and 10.
  const int footColumns[] = {6, 8, 9, 10};
  // Taken from the list's foot and rounded once, not added up from the rounded lines, so the two
  // can differ. Were amounts written whole, two lines of 10.40 would go out as 10 each and their
  // total of 20.80 as 21.
  for (int i = 0; i < 4; ++i)
    d.Values[std::string("Итого") + Sums[i]] =
        Amount(F.List31->Master().ColLi->TotalGet(footColumns[i]));
  d.Values["Persons"] = StrOfInt(n);

  // The optional blocks by the non-zero test of their leading cells.
  const auto present = [&F](const char *Key) { return Num.NumStrNonZeroRounded(F.Cell(Key)); };
  // Each part is judged by column 3 of its leading row, the sum since the start. A value that
  // rounds to zero counts as absent.
  d.Values["R300"] = Flag(present("3_300_3"));
  d.Values["R350"] = Flag(present("3_350_3"));
  d.Values["R3"] = Flag(present("3_300_3") || present("3_350_3"));
  // The 4.1 part depends on the list having lines, not on their amounts: an employee with no
  // payments still opens it.
  d.Values["R41"] = Flag(n != 0);
  d.Values["R421"] = Flag(present("4_421_3"));
  d.Values["R424"] = Flag(present("4_424_3"));
  d.Values["R42"] = Flag(present("4_421_3") || present("4_424_3"));
  // Row 430 alone decides: with it at zero the whole of 4.3 is left out, even if the register
  // entry in row 434 is filled.
  d.Values["R43"] = Flag(present("4_3_430_3"));
  d.Values["R44"] = Flag(present("4_4_435_3"));
  // Comes last because it reads the flags set above; one asked for earlier would still be empty
  // and count as off.
  d.Values["R4"] =
      Flag(n != 0 || d.Values["R42"] == "1" || d.Values["R43"] == "1" || d.Values["R44"] == "1");
  return d;
}

// Main is kept by reference, so the window has to outlive this object. In the initialiser the
// first Main is the member and the second the parameter.
TSpisXml::TSpisXml(TFormMain &Main, const std::string &Folder) : Main(Main) {
  setObjectName(QStringLiteral("SpisXml"));
  DocumentFolder = Folder;
}

void TSpisXml::BodyBuild() {
  // The name is made from the same RegNumber() that XmlData writes as NumPFR, so the file's name
  // and its contents carry one number.
  FileName = pfr::PfrCalcFileName(TextOf(Main.EditYear), Main.RegNumber(), TextOf(Main.EditPach));
  PackBegin("  ");
  // The window is read here, when the file is built, and not when the object was made.
  const TXmlData data = XmlData(Main);
  PackWrite(XmlEnvelope(), XmlTable(), data);
}

// CalcFileClick supplies the folder, so it is given a maker and not a finished object. The maker
// refers to Main, which must still be there whenever it is called.
void BitBtnFileClick(TFormMain &Main) {
  pfr::CalcFileClick(Main, [&Main](const std::string &Folder) {
    return std::make_unique<TSpisXml>(Main, Folder);
  });
}

} // namespace pfrcalc10a
