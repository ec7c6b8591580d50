#pragma once
// The window of one document card: its kind and organisation chosen in their catalogues, the
// kind's defaults and the visibility of its fields, the folder proposed from the kind's
// pattern, and the check of the card before it is saved or used.
#include "catalogues/orgs/common/GroupEditor.h"

#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class TDllKinds10a;
class TDllOrgs08a;
class TLxBInfo;

namespace docs10a {

struct THeadVarItem;

class TFormMainCard : public TFormMainJob {
  Q_OBJECT
public:
  TFormMainCard(QWidget *Owner, int32_t Clone, TLxBUseIt *Use);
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
  // Открыть and Изменить вид get their handlers with the opening of a document in its form
  // plug-in and the change of its kind.
  QPushButton *BitBtnOpen;
  // Открыть: the document in its kind's form plug-in, the values it gives back into the boxes.
  void BitBtnOpenClick();
  // Изменить вид: the document's files converted by its kind's change module, the card moved
  // to the new kind.
  void BitBtnVeveChangeClick();
  // The kind the card was opened with when a change of kind has already written the new kind
  // and moved its claim; empty while none did.
  std::string VeveCodeMoved;

  // The card's kind and organisation: references and their codes.
  std::string VeveRef, VeveCode;
  std::string FirmRef, FirmCode;

  // The re-entry guard of the buttons: a handler runs only while the flag is on, and keeps
  // it off while it runs.
  bool AccessEnabled(const std::string &Caption);
  void AccessDisable();
  void AccessEnable();

  // The card's values into the boxes, and back (see the job).
  void CardLoad(TLxBInfo &Record);
  void CardSave(TLxBInfo &Record);

  // The kind's name, defaults, visibility and folder pattern applied to the boxes.
  void KindApply(bool Changed, bool Reset);
  // The organisations module and its parameter that the card's kind names.
  void FirmModuleDefine();
  // The organisation's name, and its next number when it changed or none is given.
  void FirmApply(bool Changed);
  // The card's organisation becomes that of the reference: its busy mark moves there at
  // once, its name is shown and, when NumberPropose, its next number too.
  void FirmTake(const std::string &Ref, bool NumberPropose);
  // Name given and unique, folder given, inside the data folder and free, folder made.
  bool CardCheck();

  // Сохранить: the date, the card check, then the stamps of the save.
  bool Check() override;
  void ButtonVeveClick();
  void ButtonFirmClick();
  void ButtonInfoPNameClick();
  // "*" today, "+" and "-" a day on or back; other keys through the date filter.
  void EditDateKeyPress(char &Key);

  // The slot's kinds and organisations catalogues; unloaded stand-ins answer nothing while
  // the slot has none.
  TDllKinds10a &Kinds();
  TDllOrgs08a &Orgs();
  THeadVarItem *Slot();

  // Refused while a handler runs; asks first when the document was changed beyond recall.
  void done(int Result) override;

protected:
  void showEvent(QShowEvent *event) override;

private:
  void FormActivate();
  // The kind's value attribute: 0 hidden, 1 read-only, 2 editable, other values leave it.
  void FieldShow(QLabel *Label, QLineEdit *Edit, const std::string &Attr);
  // The chooser of the kind, without the guard.
  void VeveChoose();
  // The busy mark moved from one card to another of a catalogue file, at once.
  void BusyMove(const std::string &File, const std::string &OldCode, const std::string &NewCode);
  bool NameCheck();
  bool FolderCheck();
  bool Warn(const std::string &Text, QWidget *Focus);
  std::string Word(int32_t Form);

  bool FAccess = true;
  bool FActivated = false;
};

} // namespace docs10a
