#pragma once
// The module-wide state of Orgs07a: the older catalogue state with the numbering suffix taken
// from the parameter line, and the older field dictionary of its card file.
#include "catalogues/common/OlderCatalogue.h"
#include "catalogues/orgs/common/MainUse.h"

#include <span>
#include <string>

namespace orgs07a {

// The organisation fields of this generation, in the order of the header card.
std::span<const orgs::TMainCaption> MainCaptions07a();

class TCatalogue : public older::TOlderCatalogue {
public:
  TCatalogue();
  // The numbering field is ДН followed by it.
  std::string NumberSuffix;

  std::unique_ptr<TLxBUseIt> StoreMake() override;
  void ParamSet(const std::string &Line) override;
  std::string NumberKey() const { return orgs::MainNumberKey(NumberSuffix); }
};
TCatalogue &Catalogue();

} // namespace orgs07a
