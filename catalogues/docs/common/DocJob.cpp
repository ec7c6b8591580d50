#include "catalogues/docs/common/DocJob.h"

#include "catalogues/common/CardRef.h"
#include "catalogues/common/Groups.h"
#include "catalogues/docs/common/DocCard.h"
#include "catalogues/docs/common/MainUse.h"
#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace docs {

namespace {

// Every group row of the panel: its row and its group code.
template <class TEach> void RowsEach(TGrpPanel &Panel, TEach &&Each) {
  for (int row = 0; row < Panel.RowCount(); ++row)
    Each(row, Panel.RowCode(row));
}

std::string TrimmedText(QLineEdit *Edit) { return StrTrim(QtToCp(Edit->text())); }

} // namespace

TDocJob::TDocJob(TMainUse *Store) { Use = Store; }

TGrpPanel *TDocJob::PanelOf(TLxForm *Form) {
  auto *editor = dynamic_cast<TFormMainJob *>(Form);
  return editor ? editor->Panel : nullptr;
}

void TDocJob::CardRefsChange(const TDocCard &Card, TLxBCnt &Counter, int32_t Claim, int32_t Busy) {
  Counter.ChangeAdd(FileVeve(), KeyCode, Card.VeveCode, Claim, Busy);
  Counter.ChangeAdd(FileFirm(), KeyCode, Card.FirmCode, Claim, Busy);
}

void TDocJob::GroupsChange(TGrpPanel &Panel, TLxBCnt &Counter, int32_t Claim, int32_t Busy) {
  const std::string file = Use->FileName(), key = Use->CodeKeyGetCall(KindGroup);
  RowsEach(Panel,
           [&](int, const std::string &Code) { Counter.ChangeAdd(file, key, Code, Claim, Busy); });
}

void TDocJob::RecordNew(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  // Not the shared group job's: a copy's items replace the new record, its group follows them.
  TLxBVisItJobIt::RecordNew(Kind, Record, Form, Auto);
  const bool copy = Auto && !Prepared.Items().empty();
  if (copy)
    Record.ItemsCopyFrom(Prepared);
  Record.FieldSet(KeyMember, GroupCurrent);
  if (Kind != KindCard || copy)
    return;
  std::string veve, firm;
  FilterRefs(veve, firm);
  if (!veve.empty())
    Record.FieldSet(KeyVeve, veve);
  if (!firm.empty())
    Record.FieldSet(KeyFirm, firm);
}

void TDocJob::RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  orgs::TMainJobGrp::RecordToForm(Kind, Record, Form, Auto);
  // A copy's claim box shows the source's claim, and the new card holds none in the file yet:
  // compared with the box as it opened, the claim shown would be dropped on saving.
  if (auto *editor = dynamic_cast<TFormMainJob *>(Form);
      editor && Auto && !Prepared.Items().empty())
    editor->ClaimShown.clear();
  if (auto *card = dynamic_cast<TDocCard *>(Form))
    card->CardLoad(Record);
  else if (auto *group = dynamic_cast<TFormMainGrp *>(Form)) {
    // A group's boxes show В and Н as stored, unlike a card's; the claim is still compared
    // trimmed on save, so one left as shown is not written.
    if (group->EditClaim)
      group->EditClaim->setText(CpToQt(Record.FieldGet(LxCardClaim, "")));
    group->EditName->setText(CpToQt(Record.FieldGet(KeyName, "")));
  }
}

void TDocJob::FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::FormToRecord(Kind, Record, Form, Auto);
  // The claim box, then the card's fields or the group's name, the groups last: a new item
  // holds them in that order.
  ClaimWrite(Record, Form);
  if (auto *card = dynamic_cast<TDocCard *>(Form))
    card->CardSave(Record);
  else if (auto *group = dynamic_cast<TFormMainGrp *>(Form)) {
    Record.FieldUnique(KeyName);
    Record.FieldSet(KeyName, TrimmedText(group->EditName));
  }
  GroupsWrite(Record, Form);
}

int TDocJob::FormShow(int32_t Kind, TLxForm *Form, bool IsNew) {
  if (auto *card = dynamic_cast<TDocCard *>(Form)) {
    // Kind, organisation and folder of an existing card change only through Открыть and
    // Изменить вид.
    for (QPushButton *button : {card->ButtonVeve, card->ButtonFirm})
      button->setEnabled(IsNew && button->isEnabled());
    card->ButtonInfoPName->setEnabled(IsNew);
    card->BitBtnOpen->setEnabled(!IsNew);
    (IsNew ? card->BitBtnOK : card->BitBtnOpen)->setDefault(true);
  }
  return TLxBVisItJobIt::FormShow(Kind, Form, IsNew);
}

int TDocJob::FormAuto(int32_t Kind, TLxForm *Form, bool IsNew) {
  // The copy of a document is shown: its kind and organisation are the source's.
  if (auto *card = dynamic_cast<TDocCard *>(Form)) {
    card->ButtonVeve->setEnabled(false);
    card->ButtonFirm->setEnabled(false);
  }
  return FormShow(Kind, Form, IsNew);
}

void TDocJob::ClaimsBefore(int32_t /*Kind*/, TLxForm *Form, TLxBCnt &CounterLater,
                           TLxBCnt &CounterNow, bool /*Auto*/, bool IsNew) {
  if (TGrpPanel *panel = PanelOf(Form)) {
    panel->List->UpdateBegin();
    RowsEach(*panel, [&](int Row, const std::string &Code) {
      std::string name;
      Use->CardValueDefGetCall(KindGroup, Code, KeyName, "", name);
      panel->List->CellSet(1, Row, name);
    });
    panel->List->UpdateEnd();
    panel->List->Sort();
    GroupsChange(*panel, CounterNow, 0, 1);
    if (!IsNew)
      GroupsChange(*panel, CounterLater, -1, 0);
  }
  auto *card = dynamic_cast<TDocCard *>(Form);
  if (!card)
    return;
  CardRefsChange(*card, CounterNow, 0, 1);
  if (!IsNew)
    CardRefsChange(*card, CounterLater, -1, 0);
}

void TDocJob::ClaimsAfter(int32_t /*Kind*/, TLxForm *Form, int ModalResult, TLxBCnt &CounterLater,
                          bool /*Auto*/, bool /*IsNew*/) {
  const int32_t claim = ModalResult == mrOK ? 1 : 0;
  if (!claim)
    CounterLater.Clear();
  if (TGrpPanel *panel = PanelOf(Form))
    GroupsChange(*panel, CounterLater, claim, -1);
  auto *card = dynamic_cast<TDocCard *>(Form);
  if (card)
    CardRefsChange(*card, CounterLater, claim, -1);
  // A change of kind already moved the card's claim when it wrote the new kind.
  if (card && claim && !card->VeveCodeMoved.empty()) {
    CounterLater.ChangeAdd(FileVeve(), KeyCode, card->VeveCodeMoved, 1, 0);
    CounterLater.ChangeAdd(FileVeve(), KeyCode, card->VeveCode, -1, 0);
  }
}

void TDocJob::RecordDeleteBefore(int32_t Kind, TLxBase &Record, TLxBCnt *Counter) {
  if (!Counter)
    return;
  if (Kind == KindCard)
    for (const auto &[file, key] : {std::pair{FileVeve(), KeyVeve}, std::pair{FileFirm(), KeyFirm}})
      Counter->ChangeAdd(file, KeyCode, CardRefCode(StrTrim(Record.FieldGet(key, ""))), -1, 0);
  orgs::TMainJobGrp::RecordDeleteBefore(Kind, Record, Counter);
}

} // namespace docs
