#pragma once
// The run of one document: the calculation window over the document's card with the pack
// registers of its folder.
#include "forms/common/HostEdition.h"
#include "forms/pfr/PfrCalc15a/FormMain.h"
#include "forms/pfr/common/section6/CalcRegisters.h"

class TLxBUse;

namespace kit {
class THost;
}

namespace pfrcalc15a {

inline constexpr char CalcCaption[] = "ПФР Расчет (РСВ-1 ПФР) (2015) (Версия 2017.02.15)";

using pfr::PackRegisterOf;

// The host's window hook: true when the card was written, Values then holding what goes back.
bool RunCalc(kit::THost &Host, TLxBUse &Record, TDocValues &Values);

} // namespace pfrcalc15a
