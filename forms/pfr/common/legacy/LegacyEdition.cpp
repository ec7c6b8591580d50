#include "forms/pfr/common/legacy/LegacyEdition.h"

#include "framework/output/HeadVar.h"

namespace pfrlegacy {

const THeadVar &TLegacyEdition::Globals() const {
  static const THeadVarFss plain;
  return plain;
}

} // namespace pfrlegacy
