/*
 * Runs one document card, in which the kind decides nearly everything else: its fields, the
 * organisations module and the plug-ins that open or convert the document. The window owns its
 * organisations module, while the module's name, parameter and saved parameter line lie in the
 * shared HeadVar() state, so binding and release must stay paired. Opening and change of kind both
 * pass through DocumentPrepare before a plug-in is loaded, and then write its results into the
 * edit boxes. A reference and its code (VeveRef with VeveCode, FirmRef with FirmCode) are changed
 * together throughout.
 */
#include "catalogues/docs/Docs07a/MainCard.h"

#include "catalogues/common/CardRef.h"
#include "catalogues/docs/Docs07a/HeadVar.h"
#include "catalogues/docs/common/DocChange.h"
#include "catalogues/docs/common/DocFolder.h"
#include "catalogues/docs/common/MainUse.h"
#include "catalogues/docs/common/NameSuffix.h"
#include "framework/modules/MyDll.h"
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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <array>

namespace docs07a {

namespace {

const std::string CR = "\r";
const std::string Q = "\"";
const char *const Attention = "Внимание!";

} // namespace

// FOrgs is made only after the base constructor has finished, so nothing that constructor runs may
// call Orgs().
TFormMainCard::TFormMainCard(QWidget *Owner, TLxBUseIt *Use)
    : TDocCard(Owner, Use, HeadVar().IconPng,
               // The older card's date box knows no step keys.
               {.DateCaption = "Дата", .NameOpen = '(', .NameClose = ')', .DateSteps = false}),
      FOrgs(std::make_unique<TDllOrgs07a>()) {}

// Released here because FOrgs still exists; by the time the base destructor runs it is gone.
TFormMainCard::~TFormMainCard() { FirmModuleRelease(); }

TDllKinds07a &TFormMainCard::Kinds() { return docs07a::Kinds(); }

std::string TFormMainCard::KindName() {
  std::string group, name;
  Kinds().FindNamesOfCard(VeveRef, group, name, 1024);
  return name;
}

// The data folder is one for the whole register and does not depend on the kind, so this never
// refuses.
bool TFormMainCard::DataFolder(std::string &Path) {
  Path = HeadVar().PathData;
  return true;
}

bool TFormMainCard::KindGet(docs::TKindKey Key, std::string &Value) {
  // The order must follow docs::TKindKey, as the key is the index: key 0 calls FindYearOfCard. A
  // key added there without a getter here would leave a null entry, and calling through it is
  // undefined. Key is not range-checked, so kkCount itself must not be passed.
  static const std::array<bool (TDllKinds07a::*)(const std::string &, std::string &), docs::kkCount>
      getters = {&TDllKinds07a::FindYearOfCard,       &TDllKinds07a::FindYearAttrOfCard,
                 &TDllKinds07a::FindPeriodOfCard,     &TDllKinds07a::FindPeriodAttrOfCard,
                 &TDllKinds07a::FindStatusOfCard,     &TDllKinds07a::FindStatusAttrOfCard,
                 &TDllKinds07a::FindNumberAttrOfCard, &TDllKinds07a::FindPMaskOfCard,
                 &TDllKinds07a::FindDllChangeOfCard};
  return (Kinds().*getters[Key])(VeveRef, Value);
}

bool TFormMainCard::KindChoose(std::string &Ref) {
  return Kinds().ExecuteCard("Справочник видов документов", Ref);
}

std::string TFormMainCard::FileVeve() { return HeadVar().FileVeve; }

bool TFormMainCard::FolderExists(const std::string &Folder, std::string &Path) {
  return DocFolderExists(Folder, Path);
}

bool TFormMainCard::FolderCreate(const std::string &Folder, std::string &Path, bool Quiet) {
  return DocFolderCreate(Folder, Path, Quiet);
}

// ---- Access guard -------------------------------------------------------------------------------

// Esc presses Отменить; once an opening has disabled it Esc does nothing, as the older card
// gives its Cancel role to no other button (a dialog would take Esc to closing all the same).
void TFormMainCard::keyPressEvent(QKeyEvent *Event) {
  // Only Esc without modifiers is swallowed; with Shift or Ctrl held it goes on to the base class
  // like other keys.
  if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier &&
      !BitBtnCancel->isEnabled()) {
    Event->accept();
    return;
  }
  docs::TDocCard::keyPressEvent(Event);
}

// ---- Window life --------------------------------------------------------------------------------

// ---- Loading and saving -------------------------------------------------------------------------

void TFormMainCard::NumberAdvance() {
  // Every saved card keeps the organisation's next number above its own (none counts 0).
  const int32_t n = IntOfStr(StrTrim(TextOf(EditNumber)));
  std::string next;
  Orgs().FindNumberOfCard(FirmRef, next);
  // The stored number is raised but never lowered. With 41 on the card, a stored 41 is less than
  // 42 and becomes 42, while a stored 50 stays.
  if (IntOfStr(next) < n + 1)
    Orgs().UpdateNumberOfCard(FirmRef, StrOfInt(n + 1));
}

// ---- Kind and organisation ----------------------------------------------------------------------

void TFormMainCard::FirmModuleRelease() {
  // The parameter line goes back while the module is still bound, so this has to come before
  // Unload. The destructor calls this too, as does the first binding, when no module has been
  // loaded yet.
  TDllOrgs07a &orgs = Orgs();
  orgs.ParamSet(HeadVar().DllFirmParamSaved);
  orgs.MainLxBFree();
  orgs.LogDisable();
  orgs.Unload();
}

void TFormMainCard::FirmModuleDefine() {
  THeadVar &state = HeadVar();
  // Cleared first because the getter's answer is not checked: a kind that names no module must not
  // inherit the previous kind's, and falls to the default below.
  state.DllFirm.clear();
  Kinds().FindDllFirmOfCard(VeveRef, state.DllFirm);
  if (state.DllFirm.empty())
    state.DllFirm = "Orgs07a.dll";
  state.DllFirmParam.clear();
  Kinds().FindDllFirmParamOfCard(VeveRef, state.DllFirmParam);

  // The old module has to go before its candidates are replaced and before DllFirmParamSaved is
  // overwritten, since the release gives that saved line back.
  FirmModuleRelease();
  TDllOrgs07a &orgs = Orgs();
  const std::string &module = state.DllFirm;
  // The module's three places under the application folder and its missing-module text; a
  // module named by data must be a bare file name, any other names none (house decision 2).
  orgs.Candidates.clear();
  orgs.CandidatesAppAdd(state.PathApp, module);
  if (!orgs.LoadWarn())
    return;
  // The module's own line is read before the kind's parameter replaces it. In the other order the
  // kind's parameter would be saved and later given back as the module's own.
  state.DllFirmParamSaved.clear();
  orgs.ParamGet(state.DllFirmParamSaved, 1024);
  orgs.ParamSet(state.DllFirmParam);
  state.HandOn(orgs);
  orgs.FileMainLxBSet(state.FileFirm);
  orgs.MainLxBCreate();
}

void TFormMainCard::FirmApply(bool Changed) {
  std::string group, name;
  Orgs().FindNamesOfCard(FirmRef, group, name, 1024);
  TextSet(EditFirm, name);
  // A number already in the box survives while the organisation stays the same: a card numbered 17
  // keeps 17 when only the name is refreshed. The number fetched here is a proposal; the
  // catalogue's count moves in NumberAdvance.
  if (Changed || TextOf(EditNumber).empty()) {
    std::string next;
    Orgs().FindNumberOfCard(FirmRef, next);
    TextSet(EditNumber, next);
  }
}

// ---- The check ----------------------------------------------------------------------------------

// ---- Handlers -----------------------------------------------------------------------------------

void TFormMainCard::FirmKindFirst() {
  // Organisations are looked up through the module that the kind names, so the kind has to be
  // chosen before one can be.
  AccessEnable();
  ButtonVeveClick();
}

void TFormMainCard::FirmChoose(std::string &Ref) {
  if (Orgs().ExecuteCard("Справочник организаций", Ref)) {
    const std::string code = CardRefCode(Ref);
    // A move that cannot be written keeps the organisation it had (house decision 13).
    if (!BusyMove(HeadVar().FileFirm, FirmCode, code))
      return;
    // Compared before FirmCode is overwritten. Choosing the same organisation again gives false,
    // so FirmApply leaves a filled number box alone.
    const bool changed = code != FirmCode;
    FirmRef = Ref;
    FirmCode = code;
    FirmApply(changed);
  }
}

// ---- Opening and change of kind -----------------------------------------------------------------

void TFormMainCard::CardCopiesWrite() {
  const THeadVar &state = HeadVar();
  // Their results are not checked: the plug-in works on without them.
  Kinds().CardCopyToFile(VeveRef, state.VeveFile);
  // The namespace is spelled out because plain Orgs() would be the member, the window's own
  // module, and not the register's shared one.
  docs07a::Orgs().CardCopyToFile(FirmRef, state.FirmFile);
}

namespace {

// What a plug-in of the card is handed, with its parameter.
TFormSettings FormSettings(const std::string &Param) {
  const THeadVar &state = HeadVar();
  return FormSettingsOf(state, Param, state.LogPath, state.LogLevel, state.IconPng);
}

// The access flag off while a handler runs, on again whatever happened.
struct TAccessHold {
  TFormMainCard &Card;
  explicit TAccessHold(TFormMainCard &C) : Card(C) { Card.AccessDisable(); }
  ~TAccessHold() { Card.AccessEnable(); }
};

} // namespace

bool TFormMainCard::DocumentPrepare(TKindGetter Module, TKindGetter Param, std::string &M,
                                    std::string &P) {
  // The folder is defined before the catalogue cards are copied, as they go into it. A failed
  // check stops here with nothing copied and M and P untouched.
  if (!CardCheck() || !DocFolderDefine(TextOf(EditInfoPName)))
    return false;
  CardCopiesWrite();
  return (Kinds().*Module)(VeveRef, M) && (Kinds().*Param)(VeveRef, P);
}

void TFormMainCard::BitBtnOpenClick() {
  if (!AccessEnabled("Открыть"))
    return;
  // Taken only after the access test, since it turns off the very flag tested. Taken earlier, it
  // would make the handler refuse itself, and a refused click would switch access back on under a
  // handler still running.
  TAccessHold hold{*this};
  std::string module, param;
  if (!DocumentPrepare(&TDllKinds07a::FindDllMainOfCard, &TDllKinds07a::FindDllMainParamOfCard,
                       module, param))
    return;
  TMyDll dll;
  dll.CandidatesFormAdd(HeadVar().PathApp, module, VeveCode);
  if (!dll.LoadWarn())
    return;
  TDllLetGo unload{dll};
  dll.SettingsHand(FormSettings(param));
  // The order must match the dv indexes used below to read the results. The organisation travels
  // as its reference, not the name shown, and the date as YMD, turned back into box text on
  // return.
  TDocValues values = {TextOf(EditName),   FirmRef,
                       TextOf(EditYear),   TextOf(EditPeriod),
                       TextOf(EditStatus), DateTextToYMD(TextOf(EditDate), ""),
                       TextOf(EditNumber)};
  // A false answer leaves the boxes and the Cancel button as they were.
  if (!dll.Execute(values))
    return;
  TextSet(EditName, values[dvName]);
  const std::string &firm = values[dvFirm];
  // A move that cannot be written keeps the organisation it had (house decision 13).
  if (docs::FirmTakeable(HeadVar().FileFirm, FirmRef, firm) &&
      BusyMove(HeadVar().FileFirm, FirmCode, CardRefCode(firm))) {
    FirmRef = firm;
    FirmCode = CardRefCode(firm);
  }
  // The name only: the number comes back with the other values.
  std::string group, name;
  Orgs().FindNamesOfCard(FirmRef, group, name, 1024);
  TextSet(EditFirm, name);
  TextSet(EditYear, values[dvYear]);
  TextSet(EditPeriod, values[dvPeriod]);
  TextSet(EditStatus, values[dvStatus]);
  TextSet(EditDate, YMDToDateText(values[dvDate], ""));
  TextSet(EditNumber, values[dvNumber]);
  // Written a second time because the plug-in may have given back another organisation than the
  // one copied before it ran.
  CardCopiesWrite();
  BitBtnCancel->setEnabled(false);
  BitBtnOK->setFocus();
}

void TFormMainCard::BitBtnVeveChangeClick() {
  if (!AccessEnabled("Изменить вид"))
    return;
  TAccessHold hold{*this};
  std::string module, param;
  if (!DocumentPrepare(&TDllKinds07a::FindDllChangeOfCard, &TDllKinds07a::FindDllChangeParamOfCard,
                       module, param))
    return;

  // Stays false when the kind names no change module, when that module does not load, or when
  // KindsOffer answers false; all three end in the one message below.
  bool possible = false;
  if (!module.empty()) {
    TMyDll dll;
    dll.CandidatesChangeAdd(HeadVar().PathApp, module);
    if (dll.LoadWarn()) {
      TDllLetGo unload{dll};
      dll.SettingsHand(FormSettings(param));
      docs::TKindOffer offer;
      offer.Current = VeveCode;
      offer.FileVeve = HeadVar().FileVeve;
      offer.NoCaption = "Отменить";
      offer.Question = [this](const std::string &Code) {
        return CR + "Заменить вид документа " + Q + VeveCode + Q + " на " + Q + Code + Q + "?" + CR;
      };
      offer.Changed = [this](const std::string &Code) {
        // Inside this handler plain Code is the new kind's code and hides the member, so the
        // document's own code has to be written this->Code.
        const std::string oldCode = VeveCode;
        if (docs::KindWrite(Store, this->Code, HeadVar().FileVeve, oldCode, Code)) {
          // Only the first kind is remembered: after moves from A to B and then to C it still
          // holds A.
          if (VeveCodeMoved.empty())
            VeveCodeMoved = oldCode;
          HeadVar().Use->CardCopyToFile(CardRefNone + this->Code, HeadVar().DocaFile);
        }
        // The window takes the new kind whatever KindWrite answered. Both fields are set before
        // the calls below, because CardCopiesWrite copies the card that VeveRef points to.
        VeveRef = CardRefNone + Code;
        VeveCode = Code;
        KindChangedApply();
        CardCopiesWrite();
        BitBtnVeveChange->setEnabled(false);
        BitBtnCancel->setEnabled(false);
        BitBtnOpen->setFocus();
      };
      possible = docs::KindsOffer(dll, offer);
    }
  }
  // The plug-in's scope has closed by now, so its guard has already run when the message appears.
  if (!possible)
    MsgOK("Сообщение", CR + "Изменить вид документа невозможно!" + CR, "OK");
}

} // namespace docs07a
