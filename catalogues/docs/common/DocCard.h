#pragma once
// The document card window both registers show: its controls, the re-entry guard of its
// buttons, the question before it closes on changes that cannot be undone, the kind's field
// visibility, the kinds chooser with its busy mark, and the checks of the name and folder
// before the card is saved. What a generation keeps (its catalogues, where its data folder
// and card files are, the bracket pair of a name's numbering suffix) it gives through hooks.
#include "catalogues/common/GroupEditor.h"

#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class TLxBInfo;

namespace docs {

// What the card window reads from its kind's card.
enum TKindKey {
  kkYear,
  kkYearAttr,
  kkPeriod,
  kkPeriodAttr,
  kkStatus,
  kkStatusAttr,
  kkNumberAttr,
  kkPMask,
  kkChange,
  kkCount
};

class TDocCard : public TFormMainJob {
  Q_OBJECT
public:
  // What the generations' card windows word apart; each generation sets every field.
  struct TRules {
    const char *DateCaption; // the date box's label
    // The brackets of the numbering suffix that makes a taken name free.
    char NameOpen, NameClose;
    // The date box steps by "*", "+" and "-"; off, they go through the date filter as any key.
    bool DateSteps;
  };
  TDocCard(QWidget *Owner, TLxBUseIt *Use, const std::string &IconPng, const TRules &Rules);
  ~TDocCard() override;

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
  // The kind the card was opened with when a change of kind has already written the new kind
  // and moved its claim; empty while none did.
  std::string VeveCodeMoved;
  // The name the card put into the name box for its kind.
  std::string NameProposed;
  std::string FirmRef, FirmCode;

  // The re-entry guard of the buttons: a handler runs only while the flag is on, and keeps
  // it off while it runs.
  bool AccessEnabled(const std::string &Caption);
  void AccessDisable();
  void AccessEnable();

  // The card's values into the boxes, and back (see the job).
  void CardLoad(TLxBInfo &Record);
  void CardSave(TLxBInfo &Record);

  // Name given and unique, folder given, inside the data folder and free, folder made.
  bool CardCheck();
  // Сохранить: the date, the card check, then the stamps of the save.
  bool Check() override;
  void ButtonVeveClick();
  void ButtonInfoPNameClick();
  // "*" today, "+" and "-" a day on or back (while DateSteps holds); other keys through the
  // date filter.
  void EditDateKeyPress(char &Key);

  // The generation's hooks.
  // The organisations module and its parameter that the card's kind names.
  virtual void FirmModuleDefine() = 0;
  // The organisation's name, and its next number when it changed or none is given.
  virtual void FirmApply(bool Changed) = 0;
  // The organisation's next number kept above the saved card's.
  virtual void NumberAdvance() = 0;
  // The kind's name (and the name it gives an unnamed document), defaults, visibility and
  // folder pattern applied to the boxes.
  void KindApply(bool Changed, bool Reset);
  // The new kind after a change of kind: its name, visibility and attributes; the document
  // keeps its year, period and status (the correction number), which its files were made for.
  void KindChangedApply();

  // The generation's hooks on the kind: its name, the name an empty name box takes from it
  // (each generation decides; empty: none), a value of its card, and the data folder its
  // pattern is proposed in.
  virtual std::string KindName() = 0;
  virtual std::string KindDocName() = 0;
  virtual bool KindGet(TKindKey Key, std::string &Value) = 0;
  virtual bool DataFolder(std::string &Path) = 0;
  // Организация: asks for the kind first when none is chosen, else the organisations chooser.
  void ButtonFirmClick();
  // The kinds chooser when the organisation is asked for before any kind, the guard off;
  // it leaves the guard on.
  virtual void FirmKindFirst() = 0;
  // The organisations chooser on Ref, and the chosen organisation taken.
  virtual void FirmChoose(std::string &Ref) = 0;
  // Открыть: the document in its kind's form plug-in, the values it gives back into the boxes.
  virtual void BitBtnOpenClick() = 0;
  // Изменить вид: the document's files converted by its kind's change module.
  virtual void BitBtnVeveChangeClick() = 0;
  // The kinds chooser on Ref; false when nothing was chosen.
  virtual bool KindChoose(std::string &Ref) = 0;
  // The kinds card file.
  virtual std::string FileVeve() = 0;
  // The document folder below the data folder: looked up, or made (asking unless Quiet).
  virtual bool FolderExists(const std::string &Folder, std::string &Path) = 0;
  virtual bool FolderCreate(const std::string &Folder, std::string &Path, bool Quiet) = 0;

  // Refused while a handler runs; asks first when the document was changed beyond recall.
  void done(int Result) override;

protected:
  void showEvent(QShowEvent *event) override;

  // The kind's value attribute: 0 hidden, 1 read-only, 2 editable, other values leave it.
  void FieldShow(QLabel *Label, QLineEdit *Edit, const std::string &Attr);
  // The busy mark moved from one card to another of a catalogue file, at once, both or
  // neither; false (the user was told) when it could not be written: the caller keeps its
  // old card (house decision 13), also where a plug-in gave back another one.
  bool BusyMove(const std::string &File, const std::string &OldCode, const std::string &NewCode);
  bool Warn(const std::string &Text, QWidget *Focus);
  std::string Word(int32_t Form);
  // The chooser of the kind, without the guard.
  void VeveChoose();

  const TRules Rules;

private:
  // Runs at the first show and each time the window is active again after a window it opened
  // (a chooser, a box, the form plug-in, the close question), before the step that opened that
  // window goes on, so that step's own focus still wins.
  void FormActivate() override;
  bool NameCheck();
  bool FolderCheck();

  bool FAccess = true;
  bool FActivated = false;
  bool FActivating = false;
  bool FApplying = false;
};

} // namespace docs
