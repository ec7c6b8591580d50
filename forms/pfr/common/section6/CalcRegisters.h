#pragma once
// The three pack registers of a calculation window's section 2.5 over the document folder's
// files: initial packs (Ihod.LXB), legacy corrective packs of 2010 to 2013 (Pachki.LXB) and
// corrective packs from 2014 (Krkt.LXB), as the window reads them.
#include "forms/pfr/common/CalcForm.h"
#include "forms/pfr/common/CalcHeadVar.h"
#include "forms/pfr/common/legacy/Kard.h"
#include "forms/pfr/common/section6/Register.h"

#include <string>
#include <vector>

namespace pfr {

// A section 6 register as the calculation window reads it: its list, its packs in the list's
// order and their persons.
TPackRegister PackRegisterOf(const std::string &Name, TFormRegister &Form);

class TCalcRegisters {
public:
  TCalcRegisters(TSection6Edition &Section6, pfrlegacy::TLegacyEdition &Legacy,
                 const TCalcHeadVar &Head);
  TFormIhod Ihod;
  pfrlegacy::TFormKard Kard;
  TFormKrkt Krkt;
  // The window's registers in the order "Ihod", "Kard", "Krkt".
  std::vector<TPackRegister> Registers();
};

} // namespace pfr
