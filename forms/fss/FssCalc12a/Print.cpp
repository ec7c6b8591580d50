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

} // namespace

// The OKATO row, table 3 to its row 7; no table 4.5 and no table 10.
const fss::f2014::TPrintFlags &PrintFlags() {
  static const fss::f2014::TPrintFlags flags{.Okato = true,
                                             .Table3Rows = 7,
                                             .Table45 = false,
                                             .Table10Note = false,
                                             .Title = &TitlePages()};
  return flags;
}

} // namespace fsscalc12a
