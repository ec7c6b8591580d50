#pragma once
// PfrCalc15a's edition of the legacy packs: the report values and pack counters of the
// module's report holder, the folders and viewer of its globals.
#include "forms/pfr/PfrCalc15a/HeadVar.h"
#include "forms/pfr/common/legacy/LegacyEdition.h"

namespace pfrcalc15a {

class TLegacy15a : public pfrlegacy::TLegacyEdition {
public:
  explicit TLegacy15a(const THeadVar &Head) : Head(Head) {}
  const THeadVar &Head;

  pfr::TPfrReport &Report() override;
  std::string PathJob() const override { return Head.PathJob; }
  std::string PathSystem() const override { return Head.PathSystem; }
  std::string PathLog() const override { return Head.PathLog; }
  std::string Print() const override { return Head.Print; }
  std::string OrdelData() const override { return Head.PathOrdelData; }
  std::string Vesk10Data() const override { return Head.PathVesk10Data; }
  const ::THeadVar &Globals() const override { return Head; }
};

} // namespace pfrcalc15a
