// The page viewer of the barcode print: shows the PDF named by its argument until closed.
#include "barcode/PdfView.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"

#include <QApplication>

int main(int argc, char **argv) {
  QApplication *app = UiAppStart(argc, argv);
  QGuiApplication::setApplicationName(CpToQt("ТОЛМ: Просмотр штрих-кода"));
  const QStringList all = QCoreApplication::arguments();
  TFormPdfView form;
  if (all.size() < 2 || !form.FileOpen(QtToCp(all[1])))
    return 2;
  form.show();
  QObject::connect(&form, &QDialog::finished, app, &QCoreApplication::quit);
  return app->exec();
}
