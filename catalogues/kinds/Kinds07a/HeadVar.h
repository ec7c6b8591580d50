#pragma once
// The module-wide state of Kinds07a: the older catalogue state with the application folder,
// and the card store of this generation, whose dictionary holds the older fifteen kind
// fields and whose single-card copy keeps the card as it stands.
#include "catalogues/common/OlderCatalogue.h"
#include "catalogues/kinds/common/MainUse.h"

#include <string>

namespace kinds07a {

class TMainUse : public kinds::TMainUse {
public:
  // The older kind fields after the counters.
  void SysRecordDefine(TLxBase &base, int32_t n) override;
  // Writes the kind card of the reference into a new card file: the dictionary, the root
  // group and the card with all its items, its groups and counters included. Refuses as the
  // newer copy does (a card it does not hold: house decision 7).
  bool CardCopy(const std::string &Ref, const std::string &FileName);
};

class TCatalogue : public older::TOlderCatalogue {
public:
  TCatalogue();
  // Where the module pickers of the kind card editor start.
  std::string PathApplication;
  std::unique_ptr<TLxBUseIt> StoreMake() override;
};
TCatalogue &Catalogue();

} // namespace kinds07a
