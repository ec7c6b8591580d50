// The barcode printing program: prints one electronic report file with its PDF417 barcode
// through the tax service's print object and ends.
#include "barcode/LordTDP.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"

#include <QApplication>

int main(int argc, char **argv) {
  QApplication *app = UiAppStart(argc, argv);
  QGuiApplication::setApplicationName(CpToQt("ТОЛМ: Печать со штрих-кодом"));
  LxMsgInstall();
  std::vector<std::string> args;
  const QStringList all = QCoreApplication::arguments();
  for (qsizetype k = 1; k < all.size(); ++k)
    args.push_back(QtToCp(all[k]));
  tolmtdp::TForm1 form(std::move(args));
  form.show();
  return app->exec();
}
