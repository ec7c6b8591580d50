// Открыть of the document card window: the folder and card copies prepared, the kind's form
// plug-in loaded and handed its settings, its editor run with the seven document values, and
// what it gives back taken into the window.
#include "catalogues/docs/Docs10a/DocOpen.h"

#include "catalogues/common/CardRef.h"
#include "catalogues/docs/Docs10a/HeadVar.h"
#include "catalogues/docs/Docs10a/MainCard.h"
#include "catalogues/docs/common/DocChange.h"
#include "catalogues/docs/common/MainUse.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace docs10a {

namespace {

const std::string CR = "\r";
const std::string Q = "\"";

// The values it gives back: the organisation only when the catalogue holds it.
void ValuesTake(TFormMainCard &Card, const THeadVarItem &Slot, const TDocValues &Values) {
  TextSet(Card.EditName, Values[dvName]);
  const std::string &firm = Values[dvFirm];
  if (docs::FirmTakeable(Slot.FileFirm, Card.FirmRef, firm))
    Card.FirmTake(firm, false);
  else
    Card.FirmApply(false);
  TextSet(Card.EditYear, Values[dvYear]);
  TextSet(Card.EditPeriod, Values[dvPeriod]);
  TextSet(Card.EditStatus, Values[dvStatus]);
  TextSet(Card.EditDate, YMDToDateText(Values[dvDate], ""));
  TextSet(Card.EditNumber, Values[dvNumber]);
}

} // namespace

TFormSettings FormSettingsOf(const THeadVarItem &Slot, const std::string &Param) {
  const THeadVar &state = HeadVar();
  return ::FormSettingsOf(Slot, Param, state.LogPath, state.LogLevel, state.IconPng);
}

bool KindModuleGet(TFormMainCard &Card, const THeadVarItem &Slot, bool Change, std::string &Module,
                   std::string &Param) {
  TDllKinds10a &kinds = Card.Kinds();
  Module.clear();
  Param.clear();
  // The catalogue answers false for a field its card lacks, as for a card it lacks: a field the
  // kind lacks counts as empty, so a module without a parameter still runs and a kind without
  // a change module says the change is impossible, where stopping there would do nothing and
  // say nothing (house decision 7).
  const bool found = Change ? kinds.FindDllChangeOfCard(Card.VeveRef, Module)
                            : kinds.FindDllMainOfCard(Card.VeveRef, Module);
  if (!found && (kinds.NotLoaded() || !docs::CardKnown(Slot.FileVeve, Card.VeveCode)))
    return false;
  Change ? kinds.FindDllChangeParamOfCard(Card.VeveRef, Param)
         : kinds.FindDllMainParamOfCard(Card.VeveRef, Param);
  return true;
}

void CardCopiesWrite(TFormMainCard &Card, const THeadVarItem &Slot) {
  // Their results are not checked: the plug-in works on without them.
  Card.Kinds().CardCopyToFile(Card.VeveRef, Slot.VeveFile);
  Card.Orgs().CardCopyToFile(Card.FirmRef, Slot.FirmFile);
}

void DocumentChanged(TFormMainCard &Card, QWidget *Focus) {
  Card.BitBtnCancel->setEnabled(false);
  // Esc of the window presses Сохранить in place of Отменить.
  const QString name = QStringLiteral("CancelRoleSave");
  if (!Card.findChild<QObject *>(name, Qt::FindDirectChildrenOnly)) {
    QPushButton *save = Card.BitBtnOK;
    auto *hook = new TLxEventHook(&Card, [save](QEvent *Event) {
      if (Event->type() != QEvent::KeyPress)
        return false;
      const auto *key = static_cast<QKeyEvent *>(Event);
      if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
        return false;
      if (save->isEnabled())
        save->click();
      return true;
    });
    hook->setObjectName(name);
  }
  Focus->setFocus();
}

void TFormMainCard::BitBtnOpenClick() {
  if (!AccessEnabled("Открыть"))
    return;
  // Disabled, Открыть hands its focus on to the next button, where Enter then pressed Сохранить
  // and closed the window: a click that changes nothing gives it back (where a window opened
  // and closed, the card window's activation steps have given the name the focus already).
  const bool focused = focusWidget() == BitBtnOpen;
  BitBtnOpen->setEnabled(false);
  AccessDisable();
  // The window's activation steps after a box or the plug-in's window apply the kind while
  // Открыть is off, which takes Изменить вид off with it: it is given back with Открыть, as
  // opening changes no kind (the fault this mends: the kind could not be changed any more).
  struct TRestore {
    TFormMainCard &Card;
    QPointer<QWidget> Moved;
    const bool Change;
    ~TRestore() {
      Card.AccessEnable();
      Card.BitBtnOpen->setEnabled(true);
      Card.BitBtnVeveChange->setEnabled(Change);
      if (Moved && Card.focusWidget() == Moved)
        Card.BitBtnOpen->setFocus();
    }
  } restore{*this, focused ? focusWidget() : nullptr, BitBtnVeveChange->isEnabled()};

  THeadVarItem *slot = Slot();
  if (!slot || !CardCheck() || !DocFolderDefine(Clone, TextOf(EditInfoPName)))
    return;
  CardCopiesWrite(*this, *slot);
  std::string module, param;
  if (!KindModuleGet(*this, *slot, false, module, param))
    return;

  TMyDll dll;
  dll.CandidatesFormAdd(slot->PathApp, module, VeveCode);
  if (!dll.LoadWarn())
    return;
  struct TUnload {
    TMyDll &Dll;
    ~TUnload() {
      Dll.LogDisable();
      Dll.Unload();
    }
  } unload{dll};

  dll.SettingsHand(FormSettingsOf(*slot, param));
  LogWrite(0, " Папка шаблонов для TaxDocPrt: " + Q + slot->PathShabl + Q);
  TDocValues values = {TextOf(EditName),   FirmRef,
                       TextOf(EditYear),   TextOf(EditPeriod),
                       TextOf(EditStatus), DateTextToYMD(TextOf(EditDate), ""),
                       TextOf(EditNumber)};
  if (!dll.Execute(values))
    return;
  restore.Moved = nullptr;
  ValuesTake(*this, *slot, values);
  CardCopiesWrite(*this, *slot);
  DocumentChanged(*this, BitBtnOK);
}

} // namespace docs10a
