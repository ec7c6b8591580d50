#include "catalogues/docs/Docs10a/MainJob.h"

#include "catalogues/docs/Docs10a/HeadVar.h"
#include "catalogues/docs/Docs10a/MainCard.h"
#include "catalogues/docs/common/MainUse.h"
#include "catalogues/orgs/common/CardRef.h"
#include "catalogues/orgs/common/Groups.h"
#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QLineEdit>
#include <QPushButton>

namespace docs10a {

namespace {

// The membership panel of an editor; none for a plain form.
TGrpPanel *PanelOf(TLxForm *Form) {
  auto *editor = dynamic_cast<TFormMainJob *>(Form);
  return editor ? editor->Panel : nullptr;
}

// Every group row of the panel: its row and its group code.
template <class TEach> void RowsEach(TGrpPanel &Panel, TEach &&Each) {
  for (int row = 0; row < Panel.RowCount(); ++row)
    Each(row, Panel.RowCode(row));
}

std::string Trimmed(QLineEdit *Edit) { return StrTrim(QtToCp(Edit->text())); }

// The counter changes of the kind and the organisation a card window refers to.
void CardRefsChange(const THeadVarItem &Slot, const TFormMainCard &Card, TLxBCnt &Counter,
                    int32_t Claim, int32_t Busy) {
  Counter.ChangeAdd(Slot.FileVeve, docs::KeyCode, Card.VeveCode, Claim, Busy);
  Counter.ChangeAdd(Slot.FileFirm, docs::KeyCode, Card.FirmCode, Claim, Busy);
}

} // namespace

TMainJob::TMainJob(int32_t Clone, docs::TMainUse *Store) : Clone(Clone) { Use = Store; }

void TMainJob::RecordNew(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  // Not the shared group job's: a copy's items replace the new record, its group follows them.
  TLxBVisItJobIt::RecordNew(Kind, Record, Form, Auto);
  const bool copy = Auto && !Prepared.Items().empty();
  if (copy)
    Record.ItemsCopyFrom(Prepared);
  Record.FieldSet(docs::KeyMember, GroupCurrent);
  const THeadVarItem *slot = CloneSlot(Clone);
  if (Kind != docs::KindCard || !slot || copy)
    return;
  if (!slot->CardVeveCode.empty())
    Record.FieldSet(docs::KeyVeve, slot->CardVeve);
  if (!slot->CardFirmCode.empty())
    Record.FieldSet(docs::KeyFirm, slot->CardFirm);
}

void TMainJob::RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  orgs::TMainJobGrp::RecordToForm(Kind, Record, Form, Auto);
  if (auto *card = dynamic_cast<TFormMainCard *>(Form))
    card->CardLoad(Record);
  else if (auto *group = dynamic_cast<TFormMainGrp *>(Form))
    group->EditName->setText(CpToQt(StrTrim(Record.FieldGet(docs::KeyName, ""))));
}

void TMainJob::FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  if (auto *card = dynamic_cast<TFormMainCard *>(Form))
    card->CardSave(Record);
  else if (auto *group = dynamic_cast<TFormMainGrp *>(Form)) {
    Record.FieldUnique(docs::KeyName);
    Record.FieldSet(docs::KeyName, Trimmed(group->EditName));
  }
  orgs::TMainJobGrp::FormToRecord(Kind, Record, Form, Auto);
}

int TMainJob::FormShow(int32_t Kind, TLxForm *Form, bool IsNew) {
  if (auto *card = dynamic_cast<TFormMainCard *>(Form)) {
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

int TMainJob::FormAuto(int32_t Kind, TLxForm *Form, bool IsNew) {
  // The copy of a document is shown: its kind and organisation are the source's.
  if (auto *card = dynamic_cast<TFormMainCard *>(Form)) {
    card->ButtonVeve->setEnabled(false);
    card->ButtonFirm->setEnabled(false);
  }
  return FormShow(Kind, Form, IsNew);
}

void TMainJob::ClaimsBefore(int32_t Kind, TLxForm *Form, TLxBCnt &CounterLater, TLxBCnt &CounterNow,
                            bool Auto, bool IsNew) {
  if (TGrpPanel *panel = PanelOf(Form)) {
    const std::string file = Use->FileName(), key = Use->CodeKeyGetCall(docs::KindGroup);
    panel->List->UpdateBegin();
    RowsEach(*panel, [&](int Row, const std::string &Code) {
      std::string name;
      Use->CardValueDefGetCall(docs::KindGroup, Code, docs::KeyName, "", name);
      panel->List->CellSet(1, Row, name);
      CounterNow.ChangeAdd(file, key, Code, 0, 1);
      if (!IsNew)
        CounterLater.ChangeAdd(file, key, Code, -1, 0);
    });
    panel->List->UpdateEnd();
    panel->List->Sort();
  }
  const THeadVarItem *slot = CloneSlot(Clone);
  auto *card = dynamic_cast<TFormMainCard *>(Form);
  if (!card || !slot)
    return;
  CardRefsChange(*slot, *card, CounterNow, 0, 1);
  if (!IsNew)
    CardRefsChange(*slot, *card, CounterLater, -1, 0);
}

void TMainJob::ClaimsAfter(int32_t Kind, TLxForm *Form, int ModalResult, TLxBCnt &CounterLater,
                           bool Auto, bool IsNew) {
  const int32_t claim = ModalResult == mrOK ? 1 : 0;
  if (!claim)
    CounterLater.Clear();
  if (TGrpPanel *panel = PanelOf(Form)) {
    const std::string file = Use->FileName(), key = Use->CodeKeyGetCall(docs::KindGroup);
    RowsEach(*panel, [&](int, const std::string &Code) {
      CounterLater.ChangeAdd(file, key, Code, claim, -1);
    });
  }
  const THeadVarItem *slot = CloneSlot(Clone);
  auto *card = dynamic_cast<TFormMainCard *>(Form);
  if (card && slot)
    CardRefsChange(*slot, *card, CounterLater, claim, -1);
  // A change of kind already moved the card's claim when it wrote the new kind.
  if (card && slot && claim && !card->VeveCodeMoved.empty()) {
    CounterLater.ChangeAdd(slot->FileVeve, docs::KeyCode, card->VeveCodeMoved, 1, 0);
    CounterLater.ChangeAdd(slot->FileVeve, docs::KeyCode, card->VeveCode, -1, 0);
  }
}

void TMainJob::RecordDeleteBefore(int32_t Kind, TLxBase &Record, TLxBCnt *Counter) {
  const THeadVarItem *slot = CloneSlot(Clone);
  if (!Counter || !slot)
    return;
  if (Kind == docs::KindCard)
    for (const auto &[file, key] :
         {std::pair{slot->FileVeve, docs::KeyVeve}, std::pair{slot->FileFirm, docs::KeyFirm}})
      Counter->ChangeAdd(file, docs::KeyCode, CardRefCode(StrTrim(Record.FieldGet(key, ""))), -1,
                         0);
  orgs::TMainJobGrp::RecordDeleteBefore(Kind, Record, Counter);
}

} // namespace docs10a
