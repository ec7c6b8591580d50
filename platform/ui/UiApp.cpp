#include "platform/ui/UiApp.h"

#include "platform/prompt/Prompt.h"

#include <QApplication>
#include <cstdlib>

namespace {
void HookPump() {
  ProcessMessagesHandlerSet([] { QCoreApplication::processEvents(); });
}
} // namespace

QApplication *UiAppStart(int &argc, char **argv) {
  if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance())) {
    HookPump();
    return app;
  }
  auto *app = new QApplication(argc, argv);
  HookPump();
  return app;
}

QApplication *UiAppEnsure() {
  if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance())) {
    HookPump();
    return app;
  }
  // A caller without any window system gets windows that are never shown on a screen.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
      !std::getenv("QT_QPA_PLATFORM"))
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "Tolm";
  static char *argv[] = {name, nullptr};
  auto *app = new QApplication(argc, argv);
  HookPump();
  return app;
}
