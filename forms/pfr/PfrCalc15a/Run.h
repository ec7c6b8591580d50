#pragma once
// The run of one document: the calculation window over the document's card with the pack
// registers of its folder.
#include "forms/common/HostEdition.h"
#include "forms/pfr/PfrCalc15a/FormMain.h"

class TLxBUse;

namespace kit {
class THost;
}
namespace pfr {
class TFormRegister;
}

namespace pfrcalc15a {

inline constexpr char CalcCaption[] = "ПФР Расчет (РСВ-1 ПФР) (2015) (Версия 2017.02.15)";

// A section 6 register as the calculation window reads it: its list, its packs in the list's
// order and their persons.
TPackRegister PackRegisterOf(const std::string &Name, pfr::TFormRegister &Form);

// The host's window hook: true when the card was written, Values then holding what goes back.
bool RunCalc(kit::THost &Host, TLxBUse &Record, TDocValues &Values);

} // namespace pfrcalc15a
