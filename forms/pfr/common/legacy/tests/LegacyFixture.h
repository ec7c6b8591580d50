#pragma once
// An edition of the legacy packs over a fresh document folder and a report of its own, as a
// plug-in's edition hands them over.
#include "forms/pfr/common/legacy/LegacyEdition.h"
#include "testkit/TestKit.h"

namespace pfrlegacy::test {

class TTestEdition : public TLegacyEdition {
public:
  TTempFolder Folder;
  pfr::TPfrReport Values;
  pfr::TPfrReport &Report() override { return Values; }
  std::string PathJob() const override { return Folder.Path(); }
  std::string PathSystem() const override { return Folder.Path(); }
  std::string Print() const override { return ""; }
  std::string OrdelData() const override { return ""; }
  std::string Vesk10Data() const override { return ""; }
};

} // namespace pfrlegacy::test
