#include "forms/fss/FssCalc12a/Print.h"

namespace fsscalc12a {

namespace {

// The accreditation's footnote of table 4.2 as the form words it.
const char *const Table42Note =
    "<*> В соответствии с пунктом 9 Положения о государственной аккредитации организаций, "
    "осуществляющих деятельность в области информационных технологий, утвержденного постановлением "
    "Правительства Российской Федерации от 6 ноября 2007 г.№ 758 «О государственной аккредитации "
    "организаций, осуществляющих деятельность в области информационных технологий» (Собрание "
    "законодательства Российской Федерации, 2007, № 46, ст.5597; 2009, № 12, ст. 1429; 2001, №3, "
    "ст.542).";

} // namespace

// The family's 2012 pages with the footnote of table 4.2.
const fss::f2014::TPrintFlags &PrintFlags() {
  static const fss::f2014::TPrintFlags flags = [] {
    fss::f2014::TPrintFlags f = fss::f2014::Flags2012();
    f.Table42Note = Table42Note;
    return f;
  }();
  return flags;
}

} // namespace fsscalc12a
