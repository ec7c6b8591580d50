#pragma once
// The card job of the organisations catalogue: every field of a card or group between its
// record and its editor, the claims and busy marks of the groups an item belongs to, and the
// automatic add of a card from given values without showing its editor.
#include "framework/ui/LxBVisIt.h"

#include <array>
#include <string>

namespace orgs08a {

class TMainJob : public TLxBVisItJobIt {
public:
  // The group a new item belongs to at first.
  std::string CurrentGroup;

  void RecordNew(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  void RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  void FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  void RecordDeleteBefore(int32_t Kind, TLxBase &Record, TLxBCnt *Counter) override;
  void RecordDeleteAfter(int32_t Kind, TLxBase &Record, TLxBCnt *Counter) override;
  // The groups listed while the editor is open are busy once each; when the item is written,
  // each group of the old membership loses a claim and each of the new one gains one.
  void ClaimsBefore(int32_t Kind, TLxForm *Form, TLxBCnt &CounterLater, TLxBCnt &CounterNow,
                    bool Auto, bool IsNew) override;
  void ClaimsAfter(int32_t Kind, TLxForm *Form, int ModalResult, TLxBCnt &CounterLater, bool Auto,
                   bool IsNew) override;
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
