#include "platform/ui/UiModal.h"

#include "platform/ui/UiEnding.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <dlfcn.h>

void UiMaximisedFit(QWidget *window) {
  // A window already on the screen is left to whatever placed it: moving a window that a
  // window manager maximised would undo its maximising.
  if (!window || !window->isWindow() || window->isVisible() ||
      !(window->windowState() & Qt::WindowMaximized))
    return;
  QScreen *screen = window->screen();
  if (!screen)
    screen = QGuiApplication::primaryScreen();
  if (!screen)
    return;
  // Placing a window takes its maximised state away: it is asked for again over the new place.
  const Qt::WindowStates state = window->windowState();
  window->setGeometry(screen->availableGeometry());
  window->setWindowState(state);
}

void UiShowMaximised(QWidget *window) {
  if (!window)
    return;
  window->setWindowState(window->windowState() | Qt::WindowMaximized);
  UiMaximisedFit(window);
  window->show();
}

void UiScreenCentre(QWidget *window) {
  QScreen *screen = QGuiApplication::primaryScreen();
  if (!window || !screen)
    return;
  const QRect area = screen->geometry();
  window->move(area.x() + (area.width() - window->width()) / 2,
               area.y() + (area.height() - window->height()) / 2);
}

int UiModalShow(QDialog *dialog) {
  using THook = int (*)(void *);
  static const THook hook = reinterpret_cast<THook>(::dlsym(RTLD_DEFAULT, "TolmScriptedModal"));
  if (!dialog)
    return 0;
  // While the program ends nothing new is shown: the window gets its no or its cancel.
  if (UiEnding())
    return UiEndingAnswer(dialog);
  UiMaximisedFit(dialog);
  if (hook) {
    int r = hook(dialog);
    if (r != UiModalNotScripted)
      return r;
  }
  return dialog->exec();
}
