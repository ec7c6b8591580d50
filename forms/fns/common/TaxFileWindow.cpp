/*
 * Runs the building, saving and barcode steps of a declaration's file window, leaving the writing
 * to FileWrite. FileBuild keeps the id it answers, and SaveDialogInit makes the suggested name
 * from it, so the build has to come first.
 */
#include "forms/fns/common/TaxFileWindow.h"

#include "forms/common/BarcodeHandOff.h"
#include "framework/output/HeadVar.h"
#include "platform/ui/UiText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

namespace fns {

// Globals is held by reference and must outlive the window.
TTaxFileWindow::TTaxFileWindow(QWidget *Owner, const THeadVar &Globals,
                               std::optional<std::string> TaxOfficeName, TLineMode Mode)
    : TFormEFFile(Owner, Mode), TaxOfficeName(std::move(TaxOfficeName)), Globals(Globals) {
  MemoFile->setReadOnly(true);
  // Enabled with the saves once the file is built: before that it would hand an empty file on.
  BitBtnFNTaxDoc->show();
}

void TTaxFileWindow::SaveDialogInit() {
  // The base runs first so that the settings below have the last word.
  TFormEFFile::SaveDialogInit();
  SaveDialog1.Filter = "(*.xml) Файлы отчетности|*.xml|(*.*) Все файлы|*.*";
  SaveDialog1.InitialDir = Globals.PathJob;
  SaveDialog1.FileName = FileId + ".xml";
}

void TTaxFileWindow::ProgressReset() {
  TFormEFFile::ProgressReset();
  GaugeProgress->setMaximum(7);
}

void TTaxFileWindow::FileBuild() {
  LabelProgress->setText(CpToQt("Общие сведения служебной части"));
  FileId = FileWrite();
  GaugeProgress->setValue(GaugeProgress->value() + 1);
  // Lets the gauge repaint before control returns to the caller.
  QCoreApplication::processEvents();
}

void TTaxFileWindow::BitBtnFNTaxDocClick() {
  BarcodePrint(*this, {Globals.PathApplication, Globals.PathShabl, TaxOfficeName});
}

} // namespace fns
