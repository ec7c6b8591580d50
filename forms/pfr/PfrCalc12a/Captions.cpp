#include "forms/pfr/PfrCalc12a/Captions.h"

#include "forms/pfr/common/CalcPrintEarly.h"

namespace pfrcalc12a {

const std::vector<pfr::TCalcCaption> &Captions() {
  static const std::vector<pfr::TCalcCaption> captions = [] {
    // Section 1, which its print reads too, the section 3 pages of the 2012 order, the head
    // of section 4, section 5.
    std::vector<pfr::TCalcCaption> c = pfr::CalcCaptions1Early();
    c.insert(
        c.end(),
        {{"TabSheetR1", "LabelR1sAk5", "Страховые взносы на обязательное медицинское страхование"},
         // The earlier periods' rows are named, with no code.
         {"TabSheetR1", "LabelR1s11Bk1", "Предыдущий период"},
         {"TabSheetR1", "LabelR1s14Bk1", "Предыдущий период"},
         {"TabSheetR1", "LabelR1s114k1", "итого (с.111+с.112+с.113)"},
         {"TabSheetR1", "LabelR1s120k1",
          "Доначислено страховых взносов с начала расчетного периода"},
         {"TabSheetR1", "LabelR1s144k1b", "итого (с.141+с.142+с.143)"},
         {"TabSheetR1", "ButtonR1_R2", "Взять начисления из Разделов 2"},
         {"TabSheetR1", "LabelR1s_k1", "1"},
         {"TabSheetR1", "LabelR1s_k2", "2"},
         {"TabSheetR1", "LabelR1s150k1",
          "Остаток страховых взносов, подлежащих уплате на конец расчетного периода (+) "
          "задолженность, (-) переплата"}});
    // The fund's number on the title page is named by its hint too.
    c.push_back({"TabSheetMain", "EditNumPFR", "Регистрационный номер в ПФР",
                 "Регистрационный номер в ПФР"});
    const auto &three = pfr::CalcCaptions3Early();
    c.insert(c.end(), three.begin(), three.end());
    c.push_back({"TabSheetR4", "LabelR4a",
                 "Раздел 4. Суммы доначисленных страховых взносов с начала расчетного периода"});
    const auto &five = pfr::CalcCaptions5Early();
    c.insert(c.end(), five.begin(), five.end());
    return c;
  }();
  return captions;
}

} // namespace pfrcalc12a
