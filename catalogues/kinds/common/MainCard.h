#pragma once
// The kind card editor of both generations: the name, official name, comment, folder-name pattern,
// internal code, name for documents and period of validity of a kind; the defaults of year,
// period and status and the three-state attributes of year, period, status and number; the
// group membership; the form, organisations and change modules with their parameters.
#include "catalogues/common/GroupEditor.h"

#include <string>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TLxBInfo;

namespace kinds {

class TMainUse;

// Controls of the module's windows, named and hinted.
QFrame *FrameMake(QWidget *Parent, const char *Name);
QLineEdit *EditMake(QWidget *Parent, const char *Name, const std::string &Hint);

// An attribute as a check box state: "0" unchecked, "1" greyed, "2" checked; any other value
// leaves the state as it is.
void AttrToCheckBox(const std::string &Value, QCheckBox *Box);
std::string AttrOfCheckBox(const QCheckBox *Box);

// Runs a file dialog through the modal point. Filter is "Description|pattern|..." with
// FilterIndex counted from 1; FileName goes in as the proposed name (a bare name or a full
// one) and is the chosen full name on true.
bool FileDialogRun(QWidget *Parent, bool Save, const std::string &Title, const std::string &Filter,
                   int FilterIndex, const std::string &Folder, std::string &FileName);

class TFormMainCard : public TFormMainJob {
  Q_OBJECT
public:
  // Older: the older generation's editor, without the official name, the name for documents
  // and the period of validity, whose keys it neither shows nor writes.
  TFormMainCard(QWidget *Owner, int32_t Clone, TMainUse *Store, bool Older = false);
  ~TFormMainCard() override;

  QLabel *LabelName, *LabelTitle, *LabelRem, *LabelPMask, *LabelCode, *LabelDocname;
  QLabel *LabelPeriodValid, *LabelPeriodValid1, *LabelPeriodValid2;
  QLineEdit *EditName, *EditTitle, *EditRem, *EditPMask, *EditCode, *EditDocname;
  QLineEdit *EditPeriodValid1, *EditPeriodValid2;
  QGroupBox *GroupBoxParams;
  QCheckBox *CheckBoxYear, *CheckBoxPeriod, *CheckBoxStatus, *CheckBoxNumber;
  QLineEdit *EditYear, *EditPeriod, *EditStatus;
  QCheckBox *CheckBoxAbsent, *CheckBoxView, *CheckBoxEdit;
  QTabWidget *PageControlMain;
  QWidget *TabSheetGroup, *TabSheetDll;
  QLineEdit *EditDllMain, *EditDllMainParam, *EditDllFirm, *EditDllFirmParam;
  QLineEdit *EditDllChange, *EditDllChangeParam;
  QPushButton *ButtonDllMain, *ButtonDllFirm, *ButtonDllChange;

  // The card's own fields into the boxes and back (the job moves the membership).
  void CardLoad(TLxBInfo &Record);
  void CardSave(TLxBInfo &Record);
  // Every box trimmed, as the automatic add leaves them.
  void BoxesTrim();
  // The code, name and pattern may be saved.
  bool Check() override;
  void ButtonDllClick(QLineEdit *Edit, const std::string &Title);

  // The folder the module pickers start in.
  std::string PathApp;
  const bool Older;

protected:
  void showEvent(QShowEvent *event) override;
};

} // namespace kinds
