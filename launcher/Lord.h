#pragma once
// The launcher's main window: start-up (folders, log, update markers, the three catalogue
// modules, rename passes and updates), then the user's choice of document kind, organisation
// and filters, handed to the documents register by Открыть.
#include "framework/ui/LxForm.h"

#include <QPointer>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDllDocs10a;
class TDllKinds10a;
class TDllOrgs08a;

namespace tolm {

class TFormTitul;
class TIniMUse;

// The wrappers of the three catalogue modules, each created by the first Alarm of its use
// count and destroyed by the last Retreat; null while nobody uses it.
TDllKinds10a *DllKinds10a();
TDllOrgs08a *DllOrgs08a();
TDllDocs10a *DllDocs10a();
void DllKinds10aAlarm();
void DllKinds10aRetreat();
void DllOrgs08aAlarm();
void DllOrgs08aRetreat();
void DllDocs10aAlarm();
void DllDocs10aRetreat();
// The organisations-module parameter of the chosen kind.
extern std::string OrgsParam;

class TFormLord : public TLxFormMain {
  Q_OBJECT
public:
  // CommandLineRead: works out the folders; the program's own command line when empty.
  explicit TFormLord(std::function<bool()> CommandLineRead = {}, QWidget *Owner = nullptr);
  ~TFormLord() override;

  bool NotReady = true;
  std::string CardVeve; // the chosen kind as a card reference
  std::string CardFirm; // the chosen organisation
  QPointer<QWidget> SavedFocus;
  QPointer<TFormTitul> Titul;
  TIniMUse *IniMUse = nullptr;

  QPushButton *BitBtnVeveGroup, *BitBtnVeveGroupClear, *BitBtnVeve, *BitBtnVeveClear;
  QPushButton *BitBtnFirmGroup, *BitBtnFirmGroupClear, *BitBtnFirm, *BitBtnFirmClear;
  QLineEdit *EditVeveGroup, *EditVeve, *EditFirmGroup, *EditFirm;
  QLabel *LabelNameLeft, *LabelNameMiddle, *LabelYearMiddle, *LabelPeriodMiddle, *LabelStatusMiddle,
      *LabelPNameMiddle, *LabelDateMiddle, *LabelDMY;
  QLineEdit *EditNameLeft, *EditNameMiddle, *EditYearMiddle, *EditPeriodMiddle, *EditStatusMiddle,
      *EditPNameMiddle, *EditDateMiddle;
  QCheckBox *CheckBoxDMYStart, *CheckBoxDMYFinish;
  QLineEdit *EditDMYStart, *EditDMYFinish;
  QPushButton *BitBtnDoc, *BitBtnOptions, *BitBtnClose;

  void FormCreate();
  void FormShow();
  void FormActivate();
  void FormHide();
  void FormDeactivate();
  void FormClose();
  void FormDestroy();

  void BitBtnVeveClick();
  void BitBtnVeveGroupClick();
  void BitBtnVeveClearClick();
  void BitBtnVeveGroupClearClick();
  void BitBtnFirmClick();
  void BitBtnFirmGroupClick();
  void BitBtnFirmClearClick();
  void BitBtnFirmGroupClearClick();
  void BitBtnDocClick();
  void BitBtnOptionsClick();
  void BitBtnCloseClick();
  void CheckBoxDMYStartClick();
  void CheckBoxDMYFinishClick();

  void KindShow();
  void OrgShow();
  void ControlsDisable();
  void ControlsEnable();

protected:
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;
  void changeEvent(QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  // Esc and the frame close the program like Выход.
  void reject() override;

private:
  void FormLayout();
  void ModulesSetUp();
  void UpdateMarkersRead();
  void KindChoose(bool Group);
  void FirmChoose(bool Group);
  void RangeEditSet(QCheckBox *Box, QLineEdit *Edit);
  std::vector<QWidget *> LockedControls() const;
  void ControlsLock(bool Enabled);

  std::function<bool()> FCommandLineRead;
  bool FClosed = false;
  bool FDestroyed = false;
};

// The text a clear button leaves of a card reference: its group path with the separator.
std::string CardRefClear(const std::string &Ref);
// The reference a group chooser leaves: a chosen card's group path, else Ref unchanged.
std::string CardRefGroupOf(const std::string &Ref, const std::string &Chosen);

} // namespace tolm
