#pragma once
// The window of one document card of the older register: the kind chosen in Kinds07a, and the
// organisation chosen in the organisations module that the kind names, which the window binds
// for itself with the kind's parameter (the numbering field) and lets go with the module's
// own parameter line given back. The kind's defaults and field visibility, the folder
// proposed from the kind's pattern, the check before the card is saved or used, opening the
// document in its form plug-in and the change of its kind.
#include "catalogues/docs/common/DocCard.h"
#include "framework/modules/DllKinds07a.h"

#include <cstdint>
#include <memory>
#include <string>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class TDllOrgs07a;
class TLxBInfo;

namespace docs07a {

class TFormMainCard : public docs::TDocCard {
  Q_OBJECT
public:
  TFormMainCard(QWidget *Owner, TLxBUseIt *Use);
  ~TFormMainCard() override;

  std::string KindName() override;
  // This generation's kinds name no documents: the name box never takes a name from the kind.
  std::string KindDocName() override { return ""; }
  bool KindGet(docs::TKindKey Key, std::string &Value) override;
  bool DataFolder(std::string &Path) override;
  // Binds the organisations module that the card's kind names.
  void FirmModuleDefine() override;
  // The organisation's name, and its next number when it changed or none is given.
  void FirmApply(bool Changed) override;
  void NumberAdvance() override;

  void FirmKindFirst() override;
  void FirmChoose(std::string &Ref) override;
  void BitBtnOpenClick() override;
  void BitBtnVeveChangeClick() override;
  bool KindChoose(std::string &Ref) override;
  std::string FileVeve() override;
  bool FolderExists(const std::string &Folder, std::string &Path) override;
  bool FolderCreate(const std::string &Folder, std::string &Path, bool Quiet) override;

  // The register's shared kinds catalogue, and the window's own organisations module.
  TDllKinds07a &Kinds();
  TDllOrgs07a &Orgs() { return *FOrgs; }

protected:
  // After an opening or a change of kind Отменить is disabled and keeps the Cancel role:
  // Esc then does nothing (the window frame's close still asks).
  void keyPressEvent(QKeyEvent *Event) override;

private:
  // Lets the bound organisations module go, its parameter line given back.
  void FirmModuleRelease();
  // The kind and organisation cards written into the document folder by the register's
  // shared modules.
  void CardCopiesWrite();
  // What opening and the change of kind share: the card checked, its folder defined and the
  // catalogue cards copied into it; then the kind's module M and its parameter P.
  using TKindGetter = bool (TDllKinds07a::*)(const std::string &, std::string &);
  bool DocumentPrepare(TKindGetter Module, TKindGetter Param, std::string &M, std::string &P);

  std::unique_ptr<TDllOrgs07a> FOrgs;
};

} // namespace docs07a
