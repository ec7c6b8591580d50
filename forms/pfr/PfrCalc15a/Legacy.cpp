/*
 * Gives the legacy packs the shared report and this program's XML name and version.
 */
#include "forms/pfr/PfrCalc15a/Legacy.h"

namespace pfrcalc15a {

TLegacy15a::TLegacy15a(THeadVar &Head) : Head(Head) {
  XmlProgram = "ТОЛМ: PFRCALC15A";
  XmlVersion = "2017.02.15";
}

pfr::TPfrReport &TLegacy15a::Report() { return pfr::PfrReport(); }

} // namespace pfrcalc15a
