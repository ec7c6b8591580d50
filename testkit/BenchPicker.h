#pragma once
// The benchmarks' user at the person picker, for a program that times what the "Импорт"
// button runs: the picker is shown, every person it lets be marked is marked, and OK is
// pressed. Include it in one source of the benchmark (built with ENABLE_EXPORTS, so that the
// modal point finds the answer); every other modal show is not scripted.
#include "framework/output/Peop.h"
#include "platform/ui/UiModal.h"

#include <QDialog>

extern "C" __attribute__((visibility("default"))) int TolmScriptedModal(void *Dialog) {
  auto *picker = dynamic_cast<TFormPeop_ *>(static_cast<QDialog *>(Dialog));
  if (!picker)
    return UiModalNotScripted;
  picker->show();
  picker->BitBtnSelectAllClick();
  picker->BitBtnOKClick();
  picker->hide();
  return picker->result();
}
