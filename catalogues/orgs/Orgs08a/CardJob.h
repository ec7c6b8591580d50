#pragma once
// The card job of the organisations catalogue: every field of a card or group between its
// record and its editor (the groups it belongs to kept by the shared group job), and the
// automatic add of a card from given values without showing its editor.
#include "catalogues/common/MainJob.h"

#include <array>
#include <string>

namespace orgs08a {

class TMainJob : public orgs::TMainJobGrp {
public:
  // The card's fields, or the group's name, besides the groups the item belongs to.
  void RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  void FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
};

// Тип, ЮН, ФФ, ФИ, ФО, ИНН, КПП, ОГРН of a card added without its editor.
using TAutoValues = std::array<std::string, 8>;

class TMainJob4Auto : public TMainJob {
public:
  TAutoValues Values;
  void RecordNew(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  int FormAuto(int32_t Kind, TLxForm *Form, bool IsNew) override;
};

// Adds a card to the group of an active clone from the values, through an editor that is
// never shown; Code gets the new card's code.
bool CardAddAuto(int32_t Clone, const std::string &Group, const TAutoValues &Values,
                 std::string &Code);

} // namespace orgs08a
