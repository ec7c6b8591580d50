#include "forms/pfr/PfrCalc12a/Captions.h"

#include "forms/pfr/common/CalcPrintEarly.h"

#include <algorithm>

namespace pfrcalc12a {

namespace {

// The 3.5 tab's footnotes stand under its list as the form reads them: "<*>" with its four
// kinds of activity, then "<**>" of the register.
void Footnotes35Order(std::vector<pfr::TCalcCaption> &C) {
  static const char *const order[] = {"LabelR35down0", "LabelR35down1", "LabelR35down2",
                                      "LabelR35down3", "LabelR35down4", "LabelR35down6"};
  const auto rank = [](const pfr::TCalcCaption &Caption) {
    const auto at = std::find_if(std::begin(order), std::end(order), [&](const char *Name) {
      return std::string(Name) == Caption.Control;
    });
    return at == std::end(order) ? -1 : int(at - std::begin(order));
  };
  std::vector<pfr::TCalcCaption> notes;
  std::copy_if(C.begin(), C.end(), std::back_inserter(notes),
               [&](const pfr::TCalcCaption &Caption) { return rank(Caption) >= 0; });
  std::stable_sort(
      notes.begin(), notes.end(),
      [&](const pfr::TCalcCaption &A, const pfr::TCalcCaption &B) { return rank(A) < rank(B); });
  auto next = notes.begin();
  for (pfr::TCalcCaption &c : C)
    if (rank(c) >= 0)
      c = *next++;
}

} // namespace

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
    // The 3.1 tab's "<*>" note is the footnote of its title: under the list, as it prints.
    for (pfr::TCalcCaption &caption : c)
      if (std::string(caption.Control) == "LabelR31c")
        caption.Foot = true;
    Footnotes35Order(c);
    c.push_back({"TabSheetR4", "LabelR4a",
                 "Раздел 4. Суммы доначисленных страховых взносов с начала расчетного периода"});
    const auto &five = pfr::CalcCaptions5Early();
    c.insert(c.end(), five.begin(), five.end());
    return c;
  }();
  return captions;
}

} // namespace pfrcalc12a
