#pragma once
// The window of one document card: its kind and organisation chosen in their catalogues, the
// kind's defaults and the visibility of its fields, the folder proposed from the kind's
// pattern, and the check of the card before it is saved or used.
#include "catalogues/docs/common/DocCard.h"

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

class TFormMainCard : public docs::TDocCard {
  Q_OBJECT
public:
  TFormMainCard(QWidget *Owner, int32_t Clone, TLxBUseIt *Use);
  ~TFormMainCard() override;

  void BitBtnOpenClick() override;
  void BitBtnVeveChangeClick() override;

  std::string KindName() override;
  std::string KindDocName() override;
  bool KindGet(docs::TKindKey Key, std::string &Value) override;
  bool DataFolder(std::string &Path) override;
  // The organisations module and its parameter that the card's kind names.
  void FirmModuleDefine() override;
  // The organisation's name, and its next number when it changed or none is given.
  void FirmApply(bool Changed) override;
  void NumberAdvance() override;
  // The card's organisation becomes that of the reference: its busy mark moves there at
  // once, its name is shown and, when NumberPropose, its next number too.
  void FirmTake(const std::string &Ref, bool NumberPropose);
  void FirmKindFirst() override;
  void FirmChoose(std::string &Ref) override;

  bool KindChoose(std::string &Ref) override;
  std::string FileVeve() override;
  bool FolderExists(const std::string &Folder, std::string &Path) override;
  bool FolderCreate(const std::string &Folder, std::string &Path, bool Quiet) override;

  // The slot's kinds and organisations catalogues; unloaded stand-ins answer nothing while
  // the slot has none.
  TDllKinds10a &Kinds();
  TDllOrgs08a &Orgs();
  THeadVarItem *Slot();
};

} // namespace docs10a
