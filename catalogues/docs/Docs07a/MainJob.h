#pragma once
// The card job of the older register: moves a document card or a group between its record and
// its window and keeps the claims and busy marks of the kind, the organisation and the groups
// that the card refers to; and the job of a document card added without a window.
#include "catalogues/docs/Docs07a/HeadVar.h"
#include "catalogues/docs/common/DocJob.h"

#include <cstdint>
#include <string>

namespace docs07a {

class TMainJob : public docs::TDocJob {
public:
  explicit TMainJob(docs::TMainUse *Store);

  std::string FileVeve() override;
  std::string FileFirm() override;
  void FilterRefs(std::string &Veve, std::string &Firm) override;
};

// A document card completed without showing its window, from given values.
class TMainJob4Auto : public TMainJob {
public:
  TMainJob4Auto(docs::TMainUse *Store, const TAutoValues &Values);

  void RecordNew(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  // Name and folder made free, the folder made, the card stamped; a folder that cannot be
  // made below the data folder refuses the card.
  int FormAuto(int32_t Kind, TLxForm *Form, bool IsNew) override;
  // No busy marks; one claim on the kind, the organisation and the groups, moved with the card.
  void ClaimsBefore(int32_t Kind, TLxForm *Form, TLxBCnt &CounterLater, TLxBCnt &CounterNow,
                    bool Auto, bool IsNew) override;
  void ClaimsAfter(int32_t Kind, TLxForm *Form, int ModalResult, TLxBCnt &CounterLater, bool Auto,
                   bool IsNew) override;

  TAutoValues Values;
};

} // namespace docs07a
