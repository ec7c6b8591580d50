#include "forms/fns/common/TaxDeclEdit.h"

#include "forms/common/OrgChoice.h"
#include "forms/common/ReportClose.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"

#include <QPushButton>

namespace fns {

TTaxDeclEdit::TTaxDeclEdit(QWidget *Owner) : TLxFormMain(Owner) {}

bool TTaxDeclEdit::EditRun(kit::TOrgChoice &Firm) {
  FSaved = false;
  FActivated = false;
  Firm.Hold();
  UiModalShow(this);
  Firm.Release();
  return FSaved;
}

void TTaxDeclEdit::showEvent(QShowEvent *Event) {
  TLxFormMain::showEvent(Event);
  if (FActivated)
    return;
  FActivated = true;
  if (OnFirstActivate)
    OnFirstActivate();
  Modified = false;
}

void TTaxDeclEdit::SaveClick() {
  if (BitBtnOK)
    BitBtnOK->setFocus();
  if (OnCheck && !OnCheck())
    return;
  if (OnSave && !OnSave())
    return;
  FSaved = true;
  Modified = false;
  done(mrOK);
}

void TTaxDeclEdit::CancelClick() {
  if (BitBtnCancel)
    BitBtnCancel->setFocus();
  done(mrCancel);
}

void TTaxDeclEdit::done(int Result) {
  if (Result != mrOK && Modified && kit::ReportChangesBack()) {
    if (BitBtnOK)
      BitBtnOK->setFocus();
    return;
  }
  TLxFormMain::done(Result);
}

void TTaxDeclEdit::reject() { CancelClick(); }

} // namespace fns
