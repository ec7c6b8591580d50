// The launcher's program block: the application titled "ТОЛМ", its main window, and the
// message loop.
#include "framework/ui/LxMsg.h"
#include "launcher/Lord.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"

#include <QApplication>

int main(int argc, char **argv) {
  QApplication *app = UiAppStart(argc, argv);
  QGuiApplication::setApplicationName(CpToQt("ТОЛМ"));
  LxMsgInstall();
  int result = 0;
  {
    tolm::TFormLord lord;
    lord.show();
    result = app->exec();
  }
  return result;
}
