#pragma once
// The card job both registers run: a document card or a group moved between its record and
// its window, the copy of a document started from prepared items, and the claims and busy
// marks of the kind, the organisation and the groups the card refers to. The membership rows,
// their П values and the item's claim counter are the shared group job's. A generation gives
// its catalogue files and the filters that preset a new card.
#include "catalogues/common/MainJob.h"
#include "framework/storage/LxBInfo.h"

#include <cstdint>
#include <string>

class TGrpPanel;

namespace docs {

class TDocCard;
class TMainUse;

class TDocJob : public orgs::TMainJobGrp {
public:
  explicit TDocJob(TMainUse *Store);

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

  // The generation's kinds and organisations card files, and the references its filters
  // give a new card (empty: none).
  virtual std::string FileVeve() = 0;
  virtual std::string FileFirm() = 0;
  virtual void FilterRefs(std::string &Veve, std::string &Firm) = 0;

  // The group the list shows; new items belong to it.
  std::string GroupCurrent = " ";
  // The copy of a document: an automatic add starts from these items (the source card without
  // its code, groups, folder, date, number and stamps) in place of an empty card.
  TLxBInfo Prepared;

protected:
  static TGrpPanel *PanelOf(TLxForm *Form);
  // The counter changes of the kind and the organisation a card window refers to.
  void CardRefsChange(const TDocCard &Card, TLxBCnt &Counter, int32_t Claim, int32_t Busy);
  // The counter changes of the groups of the panel.
  void GroupsChange(TGrpPanel &Panel, TLxBCnt &Counter, int32_t Claim, int32_t Busy);
};

} // namespace docs
