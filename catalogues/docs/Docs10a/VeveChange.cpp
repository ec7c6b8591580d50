// Изменить вид of the document card window: the kind's change module lists the kinds the
// document may become, the user picks one, the module converts the document's files, and the
// card moves to the new kind.
#include "catalogues/common/CardRef.h"
#include "catalogues/docs/Docs10a/DocOpen.h"
#include "catalogues/docs/Docs10a/HeadVar.h"
#include "catalogues/docs/Docs10a/MainCard.h"
#include "catalogues/docs/common/DocChange.h"
#include "catalogues/docs/common/MainUse.h"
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

// The card follows its converted files at once; a card that cannot be written keeps the new
// kind in the window for Сохранить.
void KindMove(TFormMainCard &Card, THeadVarItem &Slot, const std::string &NewCode) {
  const std::string oldCode = Card.VeveCode;
  if (docs::KindWrite(Card.Store, Card.Code, Slot.FileVeve, oldCode, NewCode)) {
    if (Card.VeveCodeMoved.empty())
      Card.VeveCodeMoved = oldCode;
    Slot.Use->CardCopyToFile(CardRefNone + Card.Code, Slot.DocaFile);
  }
  Card.VeveRef = CardRefNone + NewCode;
  Card.VeveCode = NewCode;
}

// The kinds the module offers, asked about with their names.
bool KindsOffer(TFormMainCard &Card, THeadVarItem &Slot, TMyDll &Dll) {
  std::string current;
  docs::TKindOffer offer;
  offer.Listed = [&] { Card.Kinds().CardNameGet(Card.VeveRef, "", current); };
  offer.Current = Card.VeveCode;
  offer.FileVeve = Slot.FileVeve;
  offer.NoCaption = "Нет";
  offer.Question = [&](const std::string &Code) {
    std::string name;
    Card.Kinds().CardNameGet(CardRefNone + Code, "", name);
    return CR + "Заменить вид документа" + CR + "(" + Card.VeveCode + ") " + Q + current + Q + CR +
           "на" + CR + "(" + Code + ") " + Q + name + Q + "?" + CR;
  };
  offer.Changed = [&](const std::string &Code) {
    KindMove(Card, Slot, Code);
    Card.KindChangedApply();
    CardCopiesWrite(Card, Slot);
    Card.BitBtnVeveChange->setEnabled(false);
    DocumentChanged(Card, Card.BitBtnOpen);
  };
  return docs::KindsOffer(Dll, offer);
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
    TMyDll dll;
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
