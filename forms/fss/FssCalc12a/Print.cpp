#include "forms/fss/FssCalc12a/Print.h"

namespace fsscalc12a {

namespace {

// The order of 28.02.2011 at the top of the title page, its wording as the form prints it.
const fss::f2016::TPrintPages &TitlePages() {
  static const fss::f2016::TPrintPages pages = [] {
    fss::f2016::TPrintPages p = fss::f2014::TitlePages();
    p.Order = {"Приложение 1 к Приказу Минздавсоцпазвития России от 28.02.2011 №156н"};
    return p;
  }();
  return pages;
}

const char *const Section2Title =
    "Раздел II. РАСЧЕТ ПО НАЧИСЛЕННЫМ, УПЛАЧЕННЫМ СТРАХОВЫМ ВЗНОСАМ НА ОБЯЗАТЕЛЬНОЕ СОЦИАЛЬНОЕ "
    "СТРАХОВАНИЕ ОТ НЕСЧАСТНЫХ СЛУЧАЕВ НА ПРОИЗВОДСТВЕ И ПРОФЕССИОНАЛЬНЫХ ЗАБОЛЕВАНИЙ И РАСХОДОВ "
    "НА ВЫПЛАТУ СТРАХОВОГО ОБЕСПЕЧЕНИЯ";

} // namespace

// The OKATO row, table 3 to its row 7, the OKVED code on the title page only, table 6 in
// roubles, the 2012 wording of tables 3, 3.1, 4, 4.1 and 8; no table 4.5 and no table 10.
const fss::f2014::TPrintFlags &PrintFlags() {
  static const fss::f2014::TPrintFlags flags{.Okato = true,
                                             .Table3Rows = 7,
                                             .Table45 = false,
                                             .Table10Note = false,
                                             .Title = &TitlePages(),
                                             .OkvedBands = false,
                                             .Table6 = {.Unit = "(руб.)", .Section = Section2Title},
                                             .Wording2012 = true};
  return flags;
}

} // namespace fsscalc12a
