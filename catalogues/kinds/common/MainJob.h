#pragma once
// The card jobs of the kinds catalogue: TMainJob moves kind cards and groups between their records
// and their editors and keeps the claims and busy marks of the groups they belong to; TMainJob4Auto
// adds or updates a kind card from given values without showing its editor.
#include "catalogues/common/MainJob.h"
#include "framework/modules/DllKinds10a.h"

#include <cstdint>
#include <string>

namespace kinds {

class TMainUse;

// The groups of an item are the shared group job's; this one adds the fields of kind cards and
// groups.
class TMainJob : public orgs::TMainJobGrp {
public:
  void RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  void FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
};

class TMainJob4Auto : public TMainJob {
public:
  // The code and the values of the card, the first ValueCount of KindCardKeys.
  std::string Code;
  TKindCardValues Values;
  int ValueCount = 0;

  void RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  int FormAuto(int32_t Kind, TLxForm *Form, bool IsNew) override;
  // An update keeps the card's groups and their claims.
  void ClaimsAfter(int32_t Kind, TLxForm *Form, int ModalResult, TLxBCnt &CounterLater, bool Auto,
                   bool IsNew) override;
};

// Adds a kind card in Group (the root when empty) with the code and the first Count values,
// or, with Update, rewrites the card of that code when it exists. An add refuses a code that
// a card has already. NewCode is the card's code on true. Older: through the older
// generation's editor.
bool KindCardAuto(TMainUse &Use, int32_t Clone, const std::string &Group, const std::string &Code,
                  const TKindCardValues &Values, int Count, bool Update, std::string &NewCode,
                  bool Older = false);

} // namespace kinds
