#pragma once
// The window of one document card of the older register: the kind chosen in Kinds07a, and the
// organisation chosen in the organisations module that the kind names, which the window binds
// for itself with the kind's parameter (the numbering field) and lets go with the module's
// own parameter line given back. The kind's defaults and field visibility, the folder
// proposed from the kind's pattern, the check before the card is saved or used, opening the
// document in its form plug-in and the change of its kind.
#include "catalogues/docs/Docs07a/DllKinds07a.h"
#include "catalogues/orgs/common/GroupEditor.h"

#include <cstdint>
#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class TDllOrgs07a;
class TLxBInfo;

namespace docs07a {

class TFormMainCard : public TFormMainJob {
  Q_OBJECT
public:
  TFormMainCard(QWidget *Owner, TLxBUseIt *Use);
  ~TFormMainCard() override;

  QLineEdit *EditName;
  QPushButton *ButtonVeve, *BitBtnVeveChange;
  QLineEdit *EditVeve;
  QPushButton *ButtonFirm;
  QLineEdit *EditFirm;
  QLabel *LabelYear, *LabelPeriod, *LabelStatus, *LabelNumber, *LabelDate;
  QLineEdit *EditYear, *EditPeriod, *EditStatus, *EditNumber, *EditDate;
  QWidget *PanelGroup;
  QPushButton *ButtonInfoPName;
  QLineEdit *EditInfoPName;
  QLineEdit *EditInfoCreate, *EditInfoModify, *EditInfoModifyCount;
  QPushButton *BitBtnOpen;

  // The card's kind and organisation: references and their codes.
  std::string VeveRef, VeveCode;
  // The kind the card had before a change of kind wrote the new one; its claim has moved.
  std::string VeveCodeMoved;
  std::string FirmRef, FirmCode;

  // The re-entry guard of the buttons: a handler runs only while the flag is on, and keeps
  // it off while it runs.
  bool AccessEnabled(const std::string &Caption);
  void AccessDisable();
  void AccessEnable();

  // The card's values into the boxes, and back with the advance of the organisation's next
  // number.
  void CardLoad(TLxBInfo &Record);
  void CardSave(TLxBInfo &Record);

  // The kind's defaults, visibility and folder pattern applied to the boxes.
  void KindApply(bool Changed, bool Reset);
  // Binds the organisations module that the card's kind names.
  void FirmModuleDefine();
  // The organisation's name, and its next number when it changed or none is given.
  void FirmApply(bool Changed);
  // Name given and unique, folder given, inside the data folder and free, folder made.
  bool CardCheck();

  // Сохранить: the date, the card check, then the stamps of the save.
  bool Check() override;
  void ButtonVeveClick();
  void ButtonFirmClick();
  void ButtonInfoPNameClick();
  void EditDateKeyPress(char &Key);
  void BitBtnOpenClick();
  void BitBtnVeveChangeClick();

  // The register's shared kinds catalogue, and the window's own organisations module.
  TDllKinds07a &Kinds();
  TDllOrgs07a &Orgs() { return *FOrgs; }

  // Refused while a handler runs; asks first when the document was changed beyond recall.
  void done(int Result) override;

protected:
  void showEvent(QShowEvent *event) override;

private:
  void FormActivate();
  // The kind's value attribute: 0 hidden, 1 read-only, 2 editable, other values leave it.
  void FieldShow(QLabel *Label, QLineEdit *Edit, const std::string &Attr);
  void VeveChoose();
  void BusyMove(const std::string &File, const std::string &OldCode, const std::string &NewCode);
  // Lets the bound organisations module go, its parameter line given back.
  void FirmModuleRelease();
  // The kind and organisation cards written into the document folder by the register's
  // shared modules.
  void CardCopiesWrite();
  // What opening and the change of kind share: the card checked, its folder defined and the
  // catalogue cards copied into it; then the kind's module M and its parameter P.
  using TKindGetter = bool (TDllKinds07a::*)(const std::string &, std::string &);
  bool DocumentPrepare(TKindGetter Module, TKindGetter Param, std::string &M, std::string &P);
  bool NameCheck();
  bool FolderCheck();
  bool Warn(const std::string &Text, QWidget *Focus);
  std::string Word(int32_t Form);

  std::unique_ptr<TDllOrgs07a> FOrgs;
  bool FAccess = true;
  bool FActivated = false;
};

} // namespace docs07a
