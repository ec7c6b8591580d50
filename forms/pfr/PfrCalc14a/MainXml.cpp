/*
 * Describes the 2014 exchange file as a table that links element names to the rows and window
 * fields of the calculation. XmlEdition builds the table on its first call, and BitBtnFileClick
 * hands it with the main window to the shared file code. The table holds field keys rather than
 * amounts, so it does not depend on the document that is open.
 */
#include "forms/pfr/PfrCalc14a/MainXml.h"

#include "forms/pfr/PfrCalc14a/FormMain.h"
#include "framework/storage/LxStr.h"

namespace pfrcalc14a {

namespace {

using B = pfr::TCalcXmlBlock1;
using G = pfr::TCalcXmlGroup3;
using F = pfr::TCalcXmlForm;

// The four values of a 3.1 or 3.2 row: total and the three months, elements by their stem.
std::vector<std::pair<const char *, std::string>> Months(const char *const Names[4],
                                                         const std::string &Prefix) {
  // Pairs each element name with a window field key. The prefix "R32s321" gives R32s321k3 for the
  // total and R32s321k4 to R32s321k6 for the three months.
  std::vector<std::pair<const char *, std::string>> v;
  // The 4 in an array parameter is not enforced by the language, so an array passed as Names must
  // really have four entries.
  for (int i = 0; i < 4; ++i)
    v.emplace_back(Names[i], Prefix + "k" + StrOfInt(i + 3));
  return v;
}

// The order is fixed, total first and then months 1 to 3, because Months matches entry i with
// column i + 3. Swapped names would put one month's figure under another month's element.
const char *const Counts[] = {"КоличествоЗЛ_Всего", "КоличествоЗЛ_1месяц", "КоличествоЗЛ_2месяц",
                              "КоличествоЗЛ_3месяц"};
const char *const Weights[] = {"УдельныйВес_Всего", "УдельныйВес_1месяц", "УдельныйВес_2месяц",
                               "УдельныйВес_3месяц"};
// The money rows 334 and 335 take these names, in the same order of total and months.
const char *const Sums[] = {"СуммаВсегоСначалаРасчетногоПериода", "СуммаПоследние1месяц",
                            "СуммаПоследние2месяц", "СуммаПоследние3месяц"};

} // namespace

const pfr::TCalcXmlEdition &XmlEdition() {
  // The lambda lets the table be filled step by step and still be const afterwards. Order matters
  // in Section1: the accrued and the paid element each stand twice, before and after their inner
  // rows 110 to 114 and 140 to 144, so a new inner row belongs between the two.
  static const pfr::TCalcXmlEdition e = [] {
    // Every amount of sections 1 and 4 is written, a zero one too.
    pfr::TCalcXmlEdition r({.ZeroLeftOut = false,
                            .ActivityShare = "ДоляДоходовПоВидуЭД",
                            .Section5 = "Раздел5СведенияОВыплатахВпользуОбучающихся2014"});
    r.Document =
        "РАСЧЕТ_ПО_СТРАХОВЫМ_ВЗНОСАМ_НА_ОПС_И_ОМС_ПЛАТЕЛЬЩИКАМИ_ПРОИЗВОДЯЩИМИ_ВЫПЛАТЫ_ФЛ_2014";
    r.Envelope = {.Program = "ТОЛМ: PFRCALC14A",
                  .Version = "2015.07.10",
                  .PackAttrs = pfr::PfrPackSingle,
                  .Xmlns = false,
                  .HeaderIndented = true,
                  .Declaration = XmlDeclFunds};
    // clang-format off
    r.Section1 = {
        B{"ОстатокЗадолженностиНаНачалоРасчетногоПериода2014", 6, "100"},
        B{"НачисленоСначалаРасчетногоПериода2014", 6, nullptr},
        B{"ВсегоСначалаРасчетногоПериода2014", 8, "110", false},
        B{"ПоследниеТриМесяца1с2014", 8, "111", false},
        B{"ПоследниеТриМесяца2с2014", 8, "112", false},
        B{"ПоследниеТриМесяца3с2014", 8, "113", false},
        B{"ПоследниеТриМесяцаИтого2014", 8, "114", false},
        B{"НачисленоСначалаРасчетногоПериода2014", 6, ""},
        B{"ДоначисленоСначалаРасчетногоПериода2014всего", 6, "120"},
        B{"ДоначисленоСначалаРасчетногоПериода2014превышающие", 6, "121"},
        B{"ВсегоКуплате2014", 6, "130"},
        B{"УплаченоСначалаРасчетногоПериода2014", 6, nullptr},
        B{"ВсегоСначалаРасчетногоПериода2014", 8, "140"},
        B{"ПоследниеТриМесяца1с2014", 8, "141"},
        B{"ПоследниеТриМесяца2с2014", 8, "142"},
        B{"ПоследниеТриМесяца3с2014", 8, "143"},
        B{"ПоследниеТриМесяцаИтого2014", 8, "144"},
        B{"УплаченоСначалаРасчетногоПериода2014", 6, ""},
        B{"ОстатокЗадолженностиНаКонецРасчетногоПериода2014", 6, "150"},
    };
    // clang-format on
    r.Pension21 = "НаОбязательноеПенсионноеСтрахование2014";
    // These are the rows of the medical group in Groups21, one element for each, so a row added
    // there belongs here too.
    r.Medical21 = {
        {"СуммаВыплатИвознаграждений", "210", "210"},
        {"НеПодлежащиеОбложению", "211", "211"},
        {"СуммаРасходовПринимаемыхКвычету", "212", "212"},
        {"ПревышающиеПредельнуюВеличинуБазы", "213", "213"},
        {"БазаДляНачисленияСтраховыхВзносовНаОМС", "214", "214"},
        {"НачисленоНаОМС", "215", "215"},
    };
    r.Section3 = "Раздел3РасчетНаПравоПримененияПониженногоТарифа2014";
    // Field keys run one number ahead of the element names: 3_1 reads the R32 fields, 3_2 the R33
    // fields and 3_4 has R35ok. Matching them by equal numbers would take another subsection's
    // values. The 3_4 entry has no groups and sets a flag instead.
    r.Blocks3 = {
        {"Раздел3_1_ДляОбщественныхОрганизацийИнвалидов",
         "R32ok",
         {G{"ЧисленностьЧленовОрганизации", "321", Months(Counts, "R32s321"), F::Count},
          G{"ЧисленностьИнвалидов", "322", Months(Counts, "R32s322"), F::Count},
          G{"УдельныйВесЧисленности", "323", Months(Weights, "R32s323"), F::Share}}},
        {"Раздел3_2_ДляОрганизацийУставныйКапиталСостоитИзВкладовОбщОргИнвалидов",
         "R33ok",
         {G{"СреднесписочнаяЧисленность", "331", Months(Counts, "R33s331"), F::Count},
          G{"СреднесписочнаяЧисленностьИнвалидов", "332", Months(Counts, "R33s332"), F::Count},
          G{"УдельныйВесЧисленности", "333", Months(Weights, "R33s333"), F::Share},
          G{"ФондОплатыТруда", "334", Months(Sums, "R33s334"), F::Money, true},
          G{"ЗарплатаИнвалидов", "335", Months(Sums, "R33s335"), F::Money, true},
          G{"УдельныйВесЗарплатыИнвалидов", "336", Months(Weights, "R33s336"), F::Share}}},
        pfr::CalcXmlBlockIT(),
        {"Раздел3_4_ДляОрганизацийСМИ", "R35ok", {}, true},
    };
    // Appended last, so these blocks follow 3_4 in the list. The reference is not const, which
    // lets each block be moved rather than copied.
    for (pfr::TCalcXmlBlock3 &b : pfr::CalcXmlBlocksUSN())
      r.Blocks3.push_back(std::move(b));
    r.Section4 = "Раздел4СуммыДоначисленныхСтраховыхВзносов2014";
    return r;
  }();
  return e;
}

void BitBtnFileClick(TFormMain &Main) { pfr::CalcFileClick(Main, XmlEdition()); }

} // namespace pfrcalc14a
