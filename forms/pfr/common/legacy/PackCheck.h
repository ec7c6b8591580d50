#pragma once
// The checks of a pack header before it is saved: the first that fails names its box text
// and the control that takes the focus; the dialog stays open.
#include "forms/pfr/common/legacy/KardUse.h"
#include "forms/pfr/common/legacy/LegacyEdition.h"

#include <cstdint>
#include <functional>
#include <string>

namespace pfrlegacy {

// The header as the dialog holds it: the pack number already normalised, the ticked period
// box as months (0 none), empty texts for nothing chosen.
struct TPackHeader {
  std::string Code = {}; // the edited pack's code, empty for a new pack
  bool Debt = false;
  std::string PackNumber = {}, InfoType = {}, Year = {}, Category = {}, Form = {}, Contract = {};
  int32_t Period = 0;
};

struct TPackCheckFailure {
  int No = 0; // 0: every check passed
  std::string Text;
  std::string Focus; // objectName of the control
};

// Whether the category has an entry valid on 1 January of the year (the category book).
using TCategoryValid = std::function<bool(const std::string &Year, const std::string &Category)>;

// The boxes the packs registers' header checks share, for a header.
struct TPackCheckTexts {
  std::string NumberMissing, NumberTaken, YearBefore2010, CategoryMissing, CategoryInvalid,
      PeriodMissing, YearAfterReport, PeriodNotBefore, HalfYears2010, SelfModeYear;
};
TPackCheckTexts PackCheckTextsOf(const TPackHeader &Header);
// Whether another pack of the register has the header's number.
bool PackNumberTaken(const TPackHeader &Header, TKardUse &Kard);

TPackCheckFailure PackHeaderCheck(const TPackHeader &Header, TLegacyEdition &Edition,
                                  TKardUse &Kard, const TCategoryValid &CategoryValid);

} // namespace pfrlegacy
