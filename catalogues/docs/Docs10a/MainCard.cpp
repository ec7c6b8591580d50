#include "catalogues/docs/Docs10a/MainCard.h"

#include "catalogues/docs/Docs10a/HeadVar.h"
#include "catalogues/docs/common/DocFolder.h"
#include "catalogues/docs/common/MainUse.h"
#include "catalogues/docs/common/NameSuffix.h"
#include "catalogues/orgs/common/CardRef.h"
#include "framework/storage/D_Class.h"
#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiIcon.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace docs10a {

using docs::TextOf;
using docs::TextSet;
using docs::Trimmed;

namespace {

const std::string CR = "\r";
const std::string Q = "\"";
const char *const Attention = "Внимание!";

} // namespace

TFormMainCard::TFormMainCard(QWidget *Owner, int32_t Clone, TLxBUseIt *Use)
    : TDocCard(Owner, Use, HeadVar().IconPng, "&5. Дата") {
  this->Clone = Clone;
}

TFormMainCard::~TFormMainCard() = default;

THeadVarItem *TFormMainCard::Slot() { return CloneSlot(Clone); }

bool TFormMainCard::KindChoose(std::string &Ref) {
  return Slot() && Kinds().ExecuteCard("Справочник видов документов", Ref);
}

std::string TFormMainCard::FileVeve() {
  const THeadVarItem *slot = Slot();
  return slot ? slot->FileVeve : "";
}

bool TFormMainCard::FolderExists(const std::string &Folder, std::string &Path) {
  return DocFolderExists(Clone, Folder, Path);
}

bool TFormMainCard::FolderCreate(const std::string &Folder, std::string &Path, bool Quiet) {
  return DocFolderCreate(Clone, Folder, Path, Quiet);
}

TDllKinds10a &TFormMainCard::Kinds() {
  static TDllKinds10a none;
  THeadVarItem *slot = Slot();
  return slot && slot->KindsModule ? *slot->KindsModule : none;
}

TDllOrgs08a &TFormMainCard::Orgs() {
  static TDllOrgs08a none;
  THeadVarItem *slot = Slot();
  return slot && slot->OrgsModule ? *slot->OrgsModule : none;
}

// ---- Access guard -------------------------------------------------------------------------------

// ---- Window life --------------------------------------------------------------------------------

// ---- Loading and saving -------------------------------------------------------------------------

void TFormMainCard::NumberAdvance() {
  // A document numbered n moves the organisation's next number to n + 1 at least.
  const std::string number = StrTrim(TextOf(EditNumber));
  if (number.empty() || StrCharsKeep(number, "0123456789") != number)
    return;
  const int32_t n = IntOfStr(number);
  std::string next;
  if (THeadVarItem *slot = Slot())
    Orgs().CloneParamSet(slot->DllFirmParam);
  Orgs().FindNumberOfCard(FirmCode, next);
  if (IntOfStr(next) < n + 1)
    Orgs().UpdateNumberOfCard(FirmRef, StrOfInt(n + 1));
}

// ---- Kind and organisation ----------------------------------------------------------------------

void TFormMainCard::KindApply(bool Changed, bool Reset) {
  TDllKinds10a &kinds = Kinds();
  THeadVarItem *slot = Slot();
  std::string group, name;
  kinds.FindNamesOfCard(VeveRef, group, 1024, name);
  TextSet(EditVeve, name);
  if (Trimmed(EditName).empty()) {
    std::string docName;
    kinds.CardDocNameGet(VeveRef, "", docName);
    if (docName.empty())
      kinds.CardNameGet(VeveRef, "", docName);
    TextSet(EditName, docName);
  }
  if (Changed || Trimmed(EditInfoPName).empty()) {
    std::string pattern;
    kinds.FindPMaskOfCard(VeveRef, pattern);
    TextSet(EditInfoPName, pattern.empty() || !slot
                               ? std::string()
                               : docs::DocFolderPropose(slot->PathData, pattern, ""));
  }

  std::string attr;
  if (kinds.FindYearAttrOfCard(VeveRef, attr))
    FieldShow(LabelYear, EditYear, attr);
  std::string year = TextOf(EditYear);
  if (Changed || Reset || year.empty()) {
    kinds.FindYearOfCard(VeveRef, year);
    TextSet(EditYear, year);
  } else {
    // The year is never left below the kind's.
    std::string kindYear;
    if (kinds.FindYearOfCard(VeveRef, kindYear) && IntOfStr(year) < IntOfStr(kindYear))
      TextSet(EditYear, kindYear);
  }

  const struct {
    QLabel *Label;
    QLineEdit *Edit;
    bool (TDllKinds10a::*Attr)(const std::string &, std::string &);
    bool (TDllKinds10a::*Value)(const std::string &, std::string &);
  } values[] = {
      {LabelPeriod, EditPeriod, &TDllKinds10a::FindPeriodAttrOfCard,
       &TDllKinds10a::FindPeriodOfCard},
      {LabelStatus, EditStatus, &TDllKinds10a::FindStatusAttrOfCard,
       &TDllKinds10a::FindStatusOfCard},
      // A kind has no default number.
      {LabelNumber, EditNumber, &TDllKinds10a::FindNumberAttrOfCard, nullptr},
  };
  for (const auto &v : values) {
    attr.clear();
    if ((kinds.*v.Attr)(VeveRef, attr))
      FieldShow(v.Label, v.Edit, attr);
    std::string value = TextOf(v.Edit);
    if (v.Value && (Changed || Reset || value.empty()) && (kinds.*v.Value)(VeveRef, value))
      TextSet(v.Edit, value);
  }

  std::string change;
  kinds.FindDllChangeOfCard(VeveRef, change);
  BitBtnVeveChange->setEnabled(!change.empty() && !ButtonVeve->isEnabled() &&
                               BitBtnOpen->isEnabled());
  if (Changed && !VeveCode.empty()) {
    FirmModuleDefine();
    FirmApply(true);
  }
}

void TFormMainCard::FirmModuleDefine() {
  THeadVarItem *slot = Slot();
  if (!slot)
    return;
  slot->DllFirm.clear();
  Kinds().FindDllFirmOfCard(VeveRef, slot->DllFirm);
  if (slot->DllFirm.empty())
    slot->DllFirm = "Orgs08a.dll";
  slot->DllFirmParam.clear();
  Kinds().FindDllFirmParamOfCard(VeveRef, slot->DllFirmParam);
}

void TFormMainCard::FirmApply(bool Changed) {
  std::string group, name;
  Orgs().FindNamesOfCard(FirmRef, group, name, 1024);
  TextSet(EditFirm, name);
  if (EditNumber->isVisibleTo(this) && (Changed || TextOf(EditNumber).empty())) {
    if (THeadVarItem *slot = Slot())
      Orgs().CloneParamSet(slot->DllFirmParam);
    std::string next;
    Orgs().FindNumberOfCard(FirmCode, next);
    TextSet(EditNumber, next);
  }
}

// ---- The check ----------------------------------------------------------------------------------

// ---- Handlers -----------------------------------------------------------------------------------

void TFormMainCard::ButtonFirmClick() {
  if (!AccessEnabled("Организация"))
    return;
  AccessDisable();
  THeadVarItem *slot = Slot();
  if (VeveCode.empty()) {
    MsgOK(Attention,
          CR + "Прежде нужно определиться с видом документа!" + CR +
              "Выберите вид документа из справочника." + CR,
          "Вернуться");
    VeveChoose();
    AccessEnable();
    ButtonFirm->setFocus();
    return;
  }
  std::string ref = FirmRef.empty() ? CardRefNone : FirmRef;
  if (slot) {
    Orgs().CloneParamSet(slot->DllFirmParam);
    if (Orgs().ExecuteCard("Справочник организаций", ref))
      FirmTake(ref, true);
  }
  AccessEnable();
  EditFirm->setFocus();
}

void TFormMainCard::FirmTake(const std::string &Ref, bool NumberPropose) {
  if (THeadVarItem *slot = Slot())
    BusyMove(slot->FileFirm, FirmCode, CardRefCode(Ref));
  FirmRef = Ref;
  FirmCode = CardRefCode(Ref);
  FirmApply(NumberPropose);
}

} // namespace docs10a
