/*
 * Shows the modal list of documents for one slot and answers the shared register window's
 * questions from that slot. RegisterWindowShow builds a TFormMain on the slot's store; its
 * ListShow checks that both catalogues are loaded, holds them active through TCataloguesUp and
 * runs the list. The view filters cards, names kinds, resolves document folders and creates the
 * edit windows. It looks the slot up by index on each call, while the store is a borrowed pointer
 * that must outlive the window.
 */
#include "catalogues/docs/Docs10a/DocsWindow.h"

#include "catalogues/common/GroupEditor.h"
#include "catalogues/common/Groups.h"
#include "catalogues/docs/Docs10a/HeadVar.h"
#include "catalogues/docs/Docs10a/MainCard.h"
#include "framework/modules/LxDllUse.h"
#include "framework/storage/LxLog.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiText.h"

#include <array>
#include <optional>

namespace docs10a {

// Execute shows this window.
TRegisterShow RegisterShow = &RegisterWindowShow;

namespace {

const std::string Q = "\"";

// The catalogues the window needs, raised in this order and lowered in the reverse one.
struct TCatalogue {
  TLxDll *Module;
  const char *Name;
};
std::array<TCatalogue, 2> Catalogues(THeadVarItem &Slot) {
  return {{{Slot.KindsModule.get(), "Виды документов"}, {Slot.OrgsModule.get(), "Организации"}}};
}

// The catalogues held active while the window runs, lowered in the reverse order however it
// ends.
class TCataloguesUp {
public:
  explicit TCataloguesUp(THeadVarItem &Slot) : FCatalogues(Catalogues(Slot)) {
    LogWrite(1, "Подъем основных модулей...");
    for (size_t i = 0; i < FCatalogues.size(); ++i) {
      LogWrite(1, " " + Q + FCatalogues[i].Name + Q);
      // If raising a catalogue throws, this object's destructor does not run, but the uses already
      // made are members and are still released.
      FUses[i].emplace(FCatalogues[i].Module);
    }
    LogWrite(1, "Подъем основных модулей выполнен");
  }
  ~TCataloguesUp() {
    LogWrite(1, "Отбой основных модулей...");
    // The test comes before the decrement, so the unsigned index visits 1, then 0, and ends there.
    for (size_t i = FUses.size(); i-- > 0;) {
      LogWrite(1, " " + Q + FCatalogues[i].Name + Q);
      FUses[i].reset();
    }
    LogWrite(1, "Отбой основных модулей завершен");
  }
  TCataloguesUp(const TCataloguesUp &) = delete;
  TCataloguesUp &operator=(const TCataloguesUp &) = delete;

private:
  std::array<TCatalogue, 2> FCatalogues;
  std::array<std::optional<TLxDllUse>, 2> FUses;
};

} // namespace

TMainView::TMainView(QWidget *Panel, int32_t Clone, docs::TMainUse *Store)
    : TRegisterView(Panel, Store), Clone(Clone), MainJob(Clone, Store) {
  MainJob.VisIt = this;
  Job = &MainJob;
}

bool TMainView::CardPasses(TLxBase &Record) {
  const THeadVarItem *slot = CloneSlot(Clone);
  if (!slot || !docs::TextFiltersPass(Record, *slot))
    return false;
  // The dates come before the organisation and the kind, whose group filters ask the modules.
  const std::string date = Record.FieldGet(docs::KeyDate, "");
  // An empty DateMiddle is found at position 0 and so filters nothing.
  if (YMDToDateTextRaw(date).find(slot->DateMiddle) == std::string::npos)
    return false;
  // Padding to eight digits lets a text comparison order the dates: a start of 2015 becomes
  // 20150000 and a finish of 2015 becomes 20159999, which takes in the whole year. An empty bound
  // becomes 00000000 or 99999999 and stays open. A card without a date counts as 00000000, so a
  // start of 2015 drops it, while a finish alone lets it pass.
  const std::string ymd = StrPadRight(StrTrim(date), '0', 8);
  if ((!slot->YMDStart.empty() || !slot->YMDFinish.empty()) &&
      (ymd < StrPadRight(slot->YMDStart, '0', 8) || ymd > StrPadRight(slot->YMDFinish, '9', 8)))
    return false;
  return docs::RefFiltersPass(Record, *slot, slot->OrgsModule.get(), slot->KindsModule.get());
}

std::string TMainView::KindName(const std::string &Veve) {
  const THeadVarItem *slot = CloneSlot(Clone);
  std::string group, name;
  if (slot && slot->KindsModule)
    slot->KindsModule->FindNamesOfCard(Veve, group, 1024, name);
  return name;
}

bool TMainView::FolderDefine(const std::string &Folder) { return DocFolderDefine(Clone, Folder); }

bool TMainView::FolderCreate(const std::string &Folder, std::string &Path, bool Quiet) {
  return DocFolderCreate(Clone, Folder, Path, Quiet);
}

bool TMainView::FolderExists(const std::string &Folder, std::string &Path) {
  return DocFolderExists(Clone, Folder, Path);
}

std::string TMainView::DocaFile() {
  const THeadVarItem *slot = CloneSlot(Clone);
  return slot ? slot->DocaFile : "";
}

void TMainView::EditFormCreate(int32_t Kind, TLxForm *&EditForm) {
  // Set again for each edit window; the job would otherwise keep the group of the previous edit.
  MainJob.GroupCurrent = CurrentGroup;
  if (Kind == KindGroup) {
    auto *group = new TFormMainGrp;
    group->Clone = Clone;
    group->StoreSet(Store);
    EditForm = group;
  } else {
    EditForm = new TFormMainCard(nullptr, Clone, Store);
  }
  EditForm->setWindowIcon(Form ? Form->windowIcon() : QIcon());
}

TFormMain::TFormMain(int32_t Clone, docs::TMainUse *Store)
    : TRegisterForm(Store, HeadVar().IconPng,
                    [Clone, Store](QWidget *Panel) { return new TMainView(Panel, Clone, Store); },
                    {.CopyNeedsAdd = true}) {
  this->Clone = Clone;
}

int TFormMain::ListShow(bool ToolBarShown, bool ResultShown, bool EditShown) {
  THeadVarItem *slot = CloneSlot(Clone);
  if (!slot || !slot->KindsModule || !slot->OrgsModule)
    return mrNone;
  // Both are checked before either is raised, so a missing one ends the call with nothing to
  // lower.
  for (const TCatalogue &c : Catalogues(*slot))
    if (!LxDllReady(c.Module)) {
      LogWrite(0, " " + Q + c.Name + Q + " НЕ загружены");
      return mrNone;
    }
  // This local must live across the modal call below: its destructor lowers the catalogues once
  // the list returns or throws.
  TCataloguesUp up(*slot);
  return TRegisterForm::ListShow(ToolBarShown, ResultShown, EditShown);
}

bool RegisterWindowShow(int32_t Index, THeadVarItem &Slot, const std::string &Caption) {
  if (!Slot.Use)
    return false;
  LxMsgInstall();
  TFormMain form(Index, Slot.Use.get());
  form.setWindowTitle(CpToQt(Caption));
  form.Chooser->Path = CardRefPath(CardRefNone);
  form.View->Choose = false;
  form.Kind = -1;
  // The result is dropped: true says that the slot had a store, even if a catalogue was missing
  // and no list appeared.
  form.ListShow(true, true, true);
  return true;
}

} // namespace docs10a
