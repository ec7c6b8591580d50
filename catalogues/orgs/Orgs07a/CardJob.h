#pragma once
// The card job of Orgs07a: the older field set of a card between its record and the editor,
// and the group editor's fields; the groups an item belongs to are the shared job's.
#include "catalogues/common/MainJob.h"

namespace orgs07a {

class TMainJob : public orgs::TMainJobGrp {
public:
  void RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  // Keys this generation does not know stay on the card as they are.
  void FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
};

} // namespace orgs07a
