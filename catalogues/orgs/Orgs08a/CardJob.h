#pragma once
// The card job of the organisations catalogue: every field of a card or group between its
// record and its editor (the groups it belongs to kept by the shared group job). The automatic
// add of AddCard is the shared one of orgs/common/MainCard.h.
#include "catalogues/common/MainJob.h"

#include <string>

namespace orgs08a {

class TMainJob : public orgs::TMainJobGrp {
public:
  // The card's fields, or the group's name, besides the groups the item belongs to.
  void RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  void FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
};

} // namespace orgs08a
