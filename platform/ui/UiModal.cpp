#include "platform/ui/UiModal.h"

#include <QDialog>
#include <dlfcn.h>

int UiModalShow(QDialog *dialog) {
  using THook = int (*)(void *);
  static const THook hook = reinterpret_cast<THook>(::dlsym(RTLD_DEFAULT, "TolmScriptedModal"));
  if (!dialog)
    return 0;
  if (hook) {
    int r = hook(dialog);
    if (r != UiModalNotScripted)
      return r;
  }
  return dialog->exec();
}
