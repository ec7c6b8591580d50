/*
 * Lists the organisation store's cards and groups in a catalogue window and returns the reference
 * chosen there. CardChoose builds the window around a generation's job, binds the store and the
 * card editor's maker, and then runs the choice. The list reads the store through the job, so the
 * job's store pointer must be set before records can show. The list's view owns that job and also
 * hands it the current group whenever an editor is about to open.
 */
#include "catalogues/orgs/common/OrgsWindow.h"

#include "catalogues/common/CatPictures.h"
#include "catalogues/common/GroupEditor.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiIcon.h"
#include "platform/ui/UiText.h"

#include <QAction>
#include <QPushButton>

namespace orgs {

// ---- TMainView --------------------------------------------------------------------------------

TMainView::TMainView(QWidget *Panel, std::unique_ptr<TMainJobGrp> Job)
    : TCatView(Panel), MainJob(std::move(Job)) {
  MainJob->VisIt = this;
  // The parameter Job hides the inherited member and is empty after the move, hence this-> and
  // MainJob. The member is a plain alias: a store set through MainJob is seen through Job too.
  this->Job = MainJob.get();
}

void TMainView::ColumnsDefine() {
  TextShow("Ожидайте...");
  // RecordLoad fills these columns by position, 0 to 3; the last one gets no cell. A change of
  // order here needs the same change there.
  ColumnsSet({
      KindColumn(),
      {.Storage = TLxStorage::Shown},
      NameColumn(),
      {.WidthKind = TLxWidthKind::WeightOverCaption,
       .Width = 20,
       .Caption = "0000000000 / 000000000",
       .SortMode = TLxSortMode::AscendingOrOff,
       .ImageAsc = 0,
       .ImageDesc = 1,
       .HeaderText = "ИНН",
       .HeaderAlign = TLxAlign::Center,
       .Storage = TLxStorage::Shown},
      {.Width = 10},
  });
}

void TMainView::RecordLoad(TLxBase &Record) {
  if (!(ShowAll || InCurrentGroup(Record, false)) || !Job || !Job->Use)
    return;
  const std::string cardKey = Job->Use->CodeKeyGetCall(KindCard),
                    groupKey = Job->Use->CodeKeyGetCall(KindGroup);
  int32_t kind;
  // The card key is tested first, so a record holding both keys lists as a card; one with neither
  // is not listed.
  if (Record.FieldCount(cardKey) > 0)
    kind = KindCard;
  else if (Record.FieldCount(groupKey) > 0)
    kind = KindGroup;
  else
    return;
  // ИНН 7707083893 with КПП 770701001 shows as "7707083893 / 770701001"; without a КПП the ИНН
  // stands alone, and without an ИНН the text begins with " / ".
  std::string inn = Record.FieldGet("ИНН", "");
  const std::string kpp = Record.FieldGet("КПП", "");
  if (!kpp.empty())
    inn += " / " + kpp;
  // The entry and its row are added only past the early returns, so a skipped record leaves
  // neither.
  ItemCode.EntryAdd(kind, Record.FieldGet(kind == KindCard ? cardKey : groupKey, ""));
  CellAdd(0, kind == KindCard ? LetterCard : LetterGroup);
  CellAdd(1, LockLetter(Record));
  CellAdd(2, Record.FieldGet("Н", ""));
  CellAdd(3, inn);
  RowAdd();
}

void TMainView::EditFormCreate(int32_t Kind, TLxForm *&EditForm) {
  MainJob->CurrentGroup = CurrentGroup;
  if (Kind == KindGroup) {
    auto *group = new TFormMainGrp;
    group->Clone = Form ? Form->Clone : -1;
    group->StoreSet(MainJob->Use);
    EditForm = group;
  } else {
    // With no maker, or one that returns null, EditForm ends up null and the icon step is skipped.
    EditForm = CardFormMake ? CardFormMake() : nullptr;
    if (!EditForm)
      return;
  }
  EditForm->setWindowIcon(Form ? Form->windowIcon() : QIcon());
}

// ---- TFormMain --------------------------------------------------------------------------------

// The catalogue's file is checked whole as the window opens, as every catalogue's start: a
// file left held by a program that ended is offered for freeing. The buttons keep their short
// captions, and only the item commands' menu items vanish while disabled.
const TCatWindowRules OrgsWindowRules = {
    .StoreCheckFull = true, .ButtonsTakeTexts = false, .AddItemsHide = false, .SearchNamed = true};

TFormMain::TFormMain(std::unique_ptr<TMainJobGrp> Job, QWidget *Owner)
    : TCatWindow(OrgsWindowRules, Owner) {
  // Да is no default button: Enter chooses through its menu item, while the list has the
  // focus, so that Enter on the group chooser picks no card.
  const struct {
    TLxListCommand &Command;
    const char *Hint;
  } hints[] = {{CmdOK, "Выбрать карточку"}, {CmdCancel, "Отказаться от выбора карточки"}};
  for (const auto &h : hints) {
    h.Command.Tool->setToolTip(CpToQt(h.Hint));
    h.Command.Tool->setStatusTip(CpToQt(h.Hint));
    HintSet(h.Command.Button, h.Hint);
  }
  View = new TMainView(PanelMain, std::move(Job));
  CatViewSet(View);
}

void TFormMain::StoreBind(TMainUse *Store, const std::string &IconPng) {
  // RecordLoad and the group editor take the store from the job, so it is set here besides the
  // window's own StoreSet.
  View->MainJob->Use = Store;
  StoreSet(Store);
  if (!IconPng.empty())
    setWindowIcon(UiIconOfPng(IconPng.data(), int32_t(IconPng.size())));
}

void TFormMain::ButtonsRefresh(int32_t Kind, bool FromList) {
  // The base refresh runs first, so that the icon set below is the one that stays.
  TCatWindow::ButtonsRefresh(Kind, FromList);
  BitBtnItemUnlock->setIcon(
      CatIconMake(Kind == KindGroup ? TCatPicture::Group : TCatPicture::Card));
}

bool CardChoose(TMainUse *Store, const std::string &IconPng, std::unique_ptr<TMainJobGrp> Job,
                std::function<TLxForm *()> CardFormMake, const std::string &Caption,
                std::string &Ref) {
  // The view's constructor dereferences the job, so a null one must stop here; Ref is left
  // unchanged.
  if (!Store || !Job)
    return false;
  LxMsgInstall();
  TFormMain form(std::move(Job));
  form.StoreBind(Store, IconPng);
  form.View->CardFormMake = std::move(CardFormMake);
  return form.RefChoose(Caption, Ref);
}

} // namespace orgs
