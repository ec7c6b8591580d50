// Where the focus stands after a section 2 block's import: the block shown, its code list
// focused, the import button pressed without taking the focus itself (as its accelerator presses
// it), the box the import ends with answered.
#pragma once

#include "forms/pfr/common/FormRazdel2.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "testkit/ScriptedUser.h"

#include <QPushButton>

#include <string>

namespace pfr {

struct TImportFocus {
  // The object name of the control with the focus after the import.
  std::string After;
  bool EnabledAfter = false;
};

inline TImportFocus ImportFocusOf(TFormRazdel2 &Form, const std::string &Box) {
  TImportFocus r;
  TScriptedUser &user = TScriptedUser::Get();
  const auto name = [](QWidget *W) { return W ? W->objectName().toStdString() : std::string(); };
  user.In("FormRazdel2").Then([&](QDialog *d) {
    ChildNamed(d, "ComboBoxR2KodTarif")->setFocus();
    user.In(Box).Answer(mrOK);
    auto *import = static_cast<QPushButton *>(ChildNamed(d, "BitBtnImport"));
    import->click();
    r.After = name(d->focusWidget());
    r.EnabledAfter = import->isEnabled();
    d->done(mrCancel);
  });
  UiModalShow(&Form);
  return r;
}

} // namespace pfr
