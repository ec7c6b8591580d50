// The launcher's program block: the splash, then the command line and the folders.
#include "framework/ui/LxMsg.h"
#include "launcher/HeadVar.h"
#include "launcher/Titul.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char **argv) {
  QApplication *app = UiAppStart(argc, argv);
  QGuiApplication::setApplicationDisplayName(CpToQt("ТОЛМ"));
  LxMsgInstall();
  tolm::TFormTitul titul;
  titul.LabelVersion->setText(CpToQt(" Версия 2018.10.05 "));
  titul.LabelVersion->adjustSize();
  titul.show();
  titul.BlendStart();
  while (titul.IsWaiting())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  titul.Settle();
  const bool ready = tolm::CommandLineRead();
  titul.Finish();
  // The start ends when the splash has faded out and closed.
  app->exec();
  return ready ? 0 : 1;
}
