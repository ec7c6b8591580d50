/*
 * Supplies the shared document job with the slot's card files and filter references, or empty file
 * names when the slot is gone.
 */
#include "catalogues/docs/Docs10a/MainJob.h"

#include "catalogues/docs/Docs10a/HeadVar.h"

namespace docs10a {

TMainJob::TMainJob(int32_t Clone, docs::TMainUse *Store) : TDocJob(Store), Clone(Clone) {}

std::string TMainJob::FileVeve() {
  const THeadVarItem *slot = CloneSlot(Clone);
  return slot ? slot->FileVeve : "";
}

std::string TMainJob::FileFirm() {
  const THeadVarItem *slot = CloneSlot(Clone);
  return slot ? slot->FileFirm : "";
}

void TMainJob::FilterRefs(std::string &Veve, std::string &Firm) {
  if (const THeadVarItem *slot = CloneSlot(Clone)) {
    Veve = slot->CardVeveCode.empty() ? "" : slot->CardVeve;
    Firm = slot->CardFirmCode.empty() ? "" : slot->CardFirm;
  }
}

} // namespace docs10a
