#pragma once
// The card job of the register: moves a document card or a group between its record and its
// window, and keeps the claims and busy marks of the kind, the organisation and the groups
// that the card refers to.
#include "catalogues/orgs/common/MainJob.h"
#include "framework/storage/LxBInfo.h"

#include <cstdint>
#include <string>

namespace docs {
class TMainUse;
}

namespace docs10a {

// The membership rows, their П values and the item's claim counter are the shared group job's.
class TMainJob : public orgs::TMainJobGrp {
public:
  TMainJob(int32_t Clone, docs::TMainUse *Store);

  void RecordNew(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  void RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  void FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  int FormShow(int32_t Kind, TLxForm *Form, bool IsNew) override;
  int FormAuto(int32_t Kind, TLxForm *Form, bool IsNew) override;
  // While the window is open its kind, organisation and groups are busy; a saved card holds
  // one claim on each of those it refers to when it is closed, moved from those it referred
  // to before.
  void ClaimsBefore(int32_t Kind, TLxForm *Form, TLxBCnt &CounterLater, TLxBCnt &CounterNow,
                    bool Auto, bool IsNew) override;
  void ClaimsAfter(int32_t Kind, TLxForm *Form, int ModalResult, TLxBCnt &CounterLater, bool Auto,
                   bool IsNew) override;
  void RecordDeleteBefore(int32_t Kind, TLxBase &Record, TLxBCnt *Counter) override;

  int32_t Clone;
  // The group the list shows; new items belong to it.
  std::string GroupCurrent = " ";
  // The copy of a document: an automatic add starts from these items (the source card without
  // its code, groups, folder, date, number and stamps) in place of an empty card.
  TLxBInfo Prepared;
};

} // namespace docs10a
