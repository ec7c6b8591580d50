/*
 * Ties the shared document card window to one slot of Docs10a, which is found anew by Clone on
 * each call. The kind governs the organisation's numbering: FirmModuleDefine stores the kind's
 * module name and parameter in the slot, and that parameter must reach the organisations module
 * before a number is read or raised. FirmChoose leads through FirmTake to FirmApply, which shows
 * the name and may propose a number. NumberAdvance moves the organisation's next number past the
 * one on the card.
 */
#include "catalogues/docs/Docs10a/MainCard.h"

#include "catalogues/common/CardRef.h"
#include "catalogues/docs/Docs10a/HeadVar.h"
#include "catalogues/docs/common/DocFolder.h"
#include "catalogues/docs/common/MainUse.h"
#include "catalogues/docs/common/NameSuffix.h"
#include "framework/storage/D_Class.h"
#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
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
#include <array>

namespace docs10a {

namespace {

const std::string CR = "\r";
const std::string Q = "\"";
const char *const Attention = "Внимание!";

} // namespace

TFormMainCard::TFormMainCard(QWidget *Owner, int32_t Clone, TLxBUseIt *Use)
    : TDocCard(Owner, Use, HeadVar().IconPng,
               {.DateCaption = "&5. Дата", .NameOpen = '[', .NameClose = ']', .DateSteps = true}) {
  this->Clone = Clone;
}

TFormMainCard::~TFormMainCard() = default;

THeadVarItem *TFormMainCard::Slot() { return CloneSlot(Clone); }

std::string TFormMainCard::KindName() {
  std::string group, name;
  Kinds().FindNamesOfCard(VeveRef, group, 1024, name);
  return name;
}

std::string TFormMainCard::KindDocName() {
  std::string name;
  // The document name of the kind is preferred; a kind without one falls back to its ordinary
  // name.
  Kinds().CardDocNameGet(VeveRef, "", name);
  if (name.empty())
    Kinds().CardNameGet(VeveRef, "", name);
  return name;
}

// Path is left as it came when the slot is gone.
bool TFormMainCard::DataFolder(std::string &Path) {
  const THeadVarItem *slot = Slot();
  if (slot)
    Path = slot->PathData;
  return slot != nullptr;
}

bool TFormMainCard::KindGet(docs::TKindKey Key, std::string &Value) {
  // Key is the index into this table, so the getters must stand in the order of TKindKey. If
  // kkCount grows without a getter added here, the last entry is a null member pointer, and
  // calling through it is undefined.
  static const std::array<bool (TDllKinds10a::*)(const std::string &, std::string &), docs::kkCount>
      getters = {&TDllKinds10a::FindYearOfCard,       &TDllKinds10a::FindYearAttrOfCard,
                 &TDllKinds10a::FindPeriodOfCard,     &TDllKinds10a::FindPeriodAttrOfCard,
                 &TDllKinds10a::FindStatusOfCard,     &TDllKinds10a::FindStatusAttrOfCard,
                 &TDllKinds10a::FindNumberAttrOfCard, &TDllKinds10a::FindPMaskOfCard,
                 &TDllKinds10a::FindDllChangeOfCard};
  return (Kinds().*getters[Key])(VeveRef, Value);
}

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
  // Only a number made wholly of digits counts: "15" goes on, while "15-2" or an empty field
  // leaves the numbering alone.
  if (number.empty() || StrCharsKeep(number, "0123456789") != number)
    return;
  const int32_t n = IntOfStr(number);
  std::string next;
  // The numbering of the card's kind, handed again: the module keeps the parameter the last
  // window of the slot gave it, another kind's when this card's number was loaded, and would
  // raise that kind's numbering in place of this one's (the fault this mends).
  if (THeadVarItem *slot = Slot())
    Orgs().CloneParamSet(slot->DllFirmParam);
  Orgs().FindNumberOfCard(FirmCode, next);
  // The next number is only ever raised: after document 15 a next number of 12 becomes 16, while
  // 20 stays, so entering an old document does not bring used numbers back.
  if (IntOfStr(next) < n + 1)
    Orgs().UpdateNumberOfCard(FirmRef, StrOfInt(n + 1));
}

// ---- Kind and organisation ----------------------------------------------------------------------

void TFormMainCard::FirmModuleDefine() {
  THeadVarItem *slot = Slot();
  if (!slot)
    return;
  // Cleared before the lookup, so that a kind which names no module cannot inherit the one of the
  // previous kind.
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
  // isVisibleTo also answers true while the window itself is not yet shown, so a number can be
  // proposed during loading. With Changed the proposal replaces what is in the field; without it
  // only an empty field is filled, and a number already on the card stays.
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

void TFormMainCard::FirmKindFirst() {
  VeveChoose();
  AccessEnable();
}

void TFormMainCard::FirmChoose(std::string &Ref) {
  if (THeadVarItem *slot = Slot()) {
    // Set before the catalogue opens, because the module is shared by the slot and may still hold
    // another kind's parameter.
    Orgs().CloneParamSet(slot->DllFirmParam);
    if (Orgs().ExecuteCard("Справочник организаций", Ref))
      FirmTake(Ref, true);
  }
}

void TFormMainCard::FirmTake(const std::string &Ref, bool NumberPropose) {
  // A move that cannot be written keeps the organisation it had (house decision 13).
  if (THeadVarItem *slot = Slot(); slot && !BusyMove(slot->FileFirm, FirmCode, CardRefCode(Ref)))
    return;
  // Both fields change only after the busy mark has moved, and before FirmApply, which reads the
  // name by FirmRef and the number by FirmCode.
  FirmRef = Ref;
  FirmCode = CardRefCode(Ref);
  FirmApply(NumberPropose);
}

} // namespace docs10a
