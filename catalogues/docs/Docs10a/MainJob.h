#pragma once
// The card job of the register: moves a document card or a group between its record and its
// window, and keeps the claims and busy marks of the kind, the organisation and the groups
// that the card refers to.
#include "catalogues/docs/common/DocJob.h"

#include <cstdint>
#include <string>

namespace docs {
class TMainUse;
}

namespace docs10a {

class TMainJob : public docs::TDocJob {
public:
  TMainJob(int32_t Clone, docs::TMainUse *Store);

  std::string FileVeve() override;
  std::string FileFirm() override;
  void FilterRefs(std::string &Veve, std::string &Firm) override;

  int32_t Clone;
};

} // namespace docs10a
