#pragma once
// The run of one document: the 2014 calculation window over the document's card with the pack
// registers of its folder.
#include "forms/common/HostEdition.h"

class TLxBUse;

namespace kit {
class THost;
}

namespace pfrcalc14a {

inline constexpr char CalcCaption[] = "ПФР Расчет (РСВ-1 ПФР) (2014) (Версия 2015.07.10)";
inline constexpr char LegacyProgram[] = "ТОЛМ: PFRCALC14A";
inline constexpr char LegacyVersion[] = "2015.07.10";

// The host's window hook: true when the card was written, Values then holding what goes back.
bool RunCalc(kit::THost &Host, TLxBUse &Record, TDocValues &Values);

} // namespace pfrcalc14a
