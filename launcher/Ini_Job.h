#pragma once
// The machine settings dialog (Настройка): the viewer program of the printed RTF files and
// the templates folder of the barcode printer.
#include "framework/ui/LxForm.h"

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tolm {

class TIniMUse;

class TFormIni_Job : public TLxFormMain {
  Q_OBJECT
public:
  // Settings: the launcher's settings object, loaded again and saved by the dialog.
  explicit TFormIni_Job(TIniMUse &Settings, QWidget *Owner = nullptr);

  QLabel *LabelPrint, *LabelTDP;
  QPushButton *ButtonPrintRem, *ButtonPrintWord, *ButtonPrint, *ButtonTDP;
  QLineEdit *EditPrint, *EditTDP;
  QPushButton *BitBtnOK, *BitBtnCancel;

  // Loads the settings, shows them and stores them on "Сохранить"; false when the dialog
  // was cancelled or the card could not be saved.
  bool Execute();

  void BitBtnOKClick();
  void ButtonPrintClick();
  void ButtonTDPClick();
  void ButtonPrintRemClick();
  void ButtonPrintWordClick();

private:
  TIniMUse &Ini;
};

// Runs the file-open dialog "OpenDialog1": Filter in the form "text|patterns|text|patterns",
// FilterIndex from 1. FileName goes in as the start (its folder part the start folder) and
// is the chosen file on true.
bool OpenDialogRun(QWidget *Owner, const std::string &Title, const std::string &Filter,
                   int FilterIndex, std::string &FileName);

} // namespace tolm
