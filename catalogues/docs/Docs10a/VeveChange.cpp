// Изменить вид of the document card window: the kind's change module lists the kinds the
// document may become, the user picks one, the module converts the document's files, and the
// card moves to the new kind.
#include "catalogues/docs/Docs10a/DocOpen.h"
#include "catalogues/docs/Docs10a/HeadVar.h"
#include "catalogues/docs/Docs10a/MainCard.h"
#include "catalogues/docs/common/MainUse.h"
#include "catalogues/orgs/common/CardRef.h"
#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QLineEdit>
#include <QPushButton>

namespace docs10a {

namespace {

const std::string CR = "\r";
const std::string Q = "\"";

// The card follows its converted files at once: its new kind is written and the claim and
// busy marks move to that kind. When the card cannot be written only the busy mark moves and
// the new kind waits in the window for Сохранить.
void KindMove(TFormMainCard &Card, THeadVarItem &Slot, const std::string &NewCode) {
  const std::string oldCode = Card.VeveCode;
  const std::string ref = CardRefNone + NewCode;
  const bool written =
      !Card.Code.empty() && Card.Store &&
      Card.Store->CardValueUpdateCall(docs::KindCard, Card.Code, docs::KeyVeve, ref);
  const int32_t claim = written ? 1 : 0;
  TLxBCnt counter;
  counter.ChangeAdd(Slot.FileVeve, docs::KeyCode, oldCode, -claim, -1);
  counter.ChangeAdd(Slot.FileVeve, docs::KeyCode, NewCode, claim, 1);
  counter.Run();
  if (written) {
    if (Card.VeveCodeMoved.empty())
      Card.VeveCodeMoved = oldCode;
    Slot.Use->CardCopyToFile(CardRefNone + Card.Code, Slot.DocaFile);
  } else {
    LogWrite(0, "Вид документа (" + NewCode + ") в карточку документа НЕ записан");
  }
  Card.VeveRef = ref;
  Card.VeveCode = NewCode;
}

// The kinds the module offers, each asked about until one is converted into; true when the
// module offered any that the catalogue holds.
bool KindsOffer(TFormMainCard &Card, THeadVarItem &Slot, docs::TMyDll &Dll) {
  LogWrite(10, "VeveChangePossible...");
  std::string list;
  Dll.VeveChangePossible(Card.VeveCode, CR, list);
  LogWrite(10, "VeveChangePossible=" + Q + list + Q);
  std::string current;
  Card.Kinds().CardNameGet(Card.VeveRef, "", current);
  bool possible = false;
  int asked = 0, unknown = 0;
  while (!list.empty()) {
    possible = true;
    std::string item;
    StrSplitChar(item, list, CR[0]);
    if (item.empty())
      continue;
    // A kind the catalogue does not hold would leave the document without a form to open.
    if (item.find('\\') != std::string::npos || !CardKnown(Slot.FileVeve, item)) {
      LogWrite(0, "Вид документа (" + item + ") не найден в справочнике видов документов");
      ++unknown;
      continue;
    }
    std::string name;
    Card.Kinds().CardNameGet(CardRefNone + item, "", name);
    ++asked;
    if (MsgYesNo("Внимание",
                 CR + "Заменить вид документа" + CR + "(" + Card.VeveCode + ") " + Q + current + Q +
                     CR + "на" + CR + "(" + item + ") " + Q + name + Q + "?" + CR,
                 "Заменить", "Нет") != mrYes)
      continue;
    if (!Dll.VeveChange(Card.VeveCode, item)) {
      MsgOK("Сообщение", CR + "Вид документа НЕ изменен!" + CR, "OK");
      continue;
    }
    MsgOK("Сообщение", CR + "Вид документа изменен!" + CR, "OK");
    KindMove(Card, Slot, item);
    Card.KindApply(false, true);
    CardCopiesWrite(Card, Slot);
    Card.BitBtnVeveChange->setEnabled(false);
    DocumentChanged(Card, Card.BitBtnOpen);
    break;
  }
  // Kinds offered that are none of the catalogue's leave nothing to change into.
  return possible && (asked > 0 || unknown == 0);
}

} // namespace

void TFormMainCard::BitBtnVeveChangeClick() {
  if (!AccessEnabled("Изменить вид"))
    return;
  AccessDisable();
  struct TRestore {
    TFormMainCard &Card;
    ~TRestore() { Card.AccessEnable(); }
  } restore{*this};

  THeadVarItem *slot = Slot();
  if (!slot || !CardCheck() || !DocFolderDefine(Clone, QtToCp(EditInfoPName->text())))
    return;
  CardCopiesWrite(*this, *slot);
  std::string module, param;
  if (!KindModuleGet(*this, *slot, true, module, param))
    return;

  bool possible = false;
  if (!module.empty()) {
    docs::TMyDll dll;
    dll.CandidatesChangeAdd(slot->PathApp, module);
    if (dll.LoadWarn()) {
      dll.SettingsHand(FormSettingsOf(*slot, param));
      possible = KindsOffer(*this, *slot, dll);
      dll.LogDisable();
      dll.Unload();
    }
  }
  if (!possible)
    MsgOK("Сообщение", CR + "Изменить вид документа невозможно!" + CR, "OK");
}

} // namespace docs10a
