#pragma once
// What the card jobs of both generations of the organisations catalogue do with the groups an
// item belongs to: a new item starts in the current group, the П values become the rows of
// the editor's membership panel and come back from them, the groups listed are busy while the
// editor is open and their claims move with the item when it is written or deleted. The
// item's own claim counter goes between the record and the editor's EditClaim. The
// generations fill in only their own card fields.
#include "framework/ui/LxBVisIt.h"

#include <string>

namespace orgs {

class TMainJobGrp : public TLxBVisItJobIt {
public:
  // The group a new item belongs to at first.
  std::string CurrentGroup;

  void RecordNew(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  // After the inherited step: the membership rows from П, and the claim counter as the
  // editor shows it.
  void RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  // After the inherited step: the claim counter only when the user changed it, then all П
  // replaced by the rows' codes, in row order. The record is the item as the file holds it
  // now, so claims that others made while the editor was open stand otherwise.
  void FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  // The two halves of FormToRecord, for the catalogues that write the claim counter among
  // their own fields: a new item then holds it where they place it, its groups last.
  void ClaimWrite(TLxBase &Record, TLxForm *Form);
  void GroupsWrite(TLxBase &Record, TLxForm *Form);
  void RecordDeleteBefore(int32_t Kind, TLxBase &Record, TLxBCnt *Counter) override;
  void RecordDeleteAfter(int32_t Kind, TLxBase &Record, TLxBCnt *Counter) override;
  void ClaimsBefore(int32_t Kind, TLxForm *Form, TLxBCnt &CounterLater, TLxBCnt &CounterNow,
                    bool Auto, bool IsNew) override;
  void ClaimsAfter(int32_t Kind, TLxForm *Form, int ModalResult, TLxBCnt &CounterLater, bool Auto,
                   bool IsNew) override;
};

} // namespace orgs
