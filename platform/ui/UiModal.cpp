#include "platform/ui/UiModal.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <dlfcn.h>

void UiMaximisedFit(QWidget *window) {
  if (!window || !window->isWindow() || !(window->windowState() & Qt::WindowMaximized))
    return;
  QScreen *screen = window->screen();
  if (!screen)
    screen = QGuiApplication::primaryScreen();
  if (screen)
    window->setGeometry(screen->availableGeometry());
}

int UiModalShow(QDialog *dialog) {
  using THook = int (*)(void *);
  static const THook hook = reinterpret_cast<THook>(::dlsym(RTLD_DEFAULT, "TolmScriptedModal"));
  if (!dialog)
    return 0;
  UiMaximisedFit(dialog);
  if (hook) {
    int r = hook(dialog);
    if (r != UiModalNotScripted)
      return r;
  }
  return dialog->exec();
}
