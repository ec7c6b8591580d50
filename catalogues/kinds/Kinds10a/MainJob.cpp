#include "catalogues/kinds/Kinds10a/MainJob.h"

#include "catalogues/kinds/Kinds10a/MainCard.h"
#include "catalogues/kinds/common/MainUse.h"
#include "catalogues/orgs/common/Groups.h"
#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"

#include <QLineEdit>

namespace kinds10a {

namespace {

const std::string KeyMember = "П", KeyName = "Н";

TFormMainCard *CardForm(int32_t Kind, TLxForm *Form) {
  return Kind == 0 ? dynamic_cast<TFormMainCard *>(Form) : nullptr;
}

TFormMainGrp *GrpForm(int32_t Kind, TLxForm *Form) {
  return Kind == 1 ? dynamic_cast<TFormMainGrp *>(Form) : nullptr;
}

// The membership panel of an editor; none for a plain form.
TGrpPanel *PanelOf(TLxForm *Form) {
  auto *editor = dynamic_cast<TFormMainJob *>(Form);
  return editor ? editor->Panel : nullptr;
}

// Calls Each for every group row of the panel: the row and its group code.
template <class TEach> void RowsEach(TGrpPanel &Panel, TEach &&Each) {
  for (int row = 0; row < Panel.RowCount(); ++row)
    Each(row, Panel.RowCode(row));
}

} // namespace

void TMainJob::RecordNew(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::RecordNew(Kind, Record, Form, Auto);
  Record.ItemAdd(KeyMember, CurrentGroup);
}

void TMainJob::RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::RecordToForm(Kind, Record, Form, Auto);
  if (TFormMainCard *card = CardForm(Kind, Form)) {
    card->CardLoad(Record);
  } else if (TFormMainGrp *grp = GrpForm(Kind, Form)) {
    grp->EditName->setText(CpToQt(StrTrim(Record.FieldGet(KeyName, ""))));
    grp->EditClaim->setText(CpToQt(StrTrim(Record.FieldGet(LxCardClaim, ""))));
  }
  // Each row shows its code until the names are read as the editor opens.
  if (TGrpPanel *panel = PanelOf(Form))
    for (const TLxBInfoList &item : Record.Items())
      if (item.Name == KeyMember)
        panel->RowAdd(item.Value, item.Value);
}

void TMainJob::FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::FormToRecord(Kind, Record, Form, Auto);
  if (TFormMainCard *card = CardForm(Kind, Form)) {
    card->CardSave(Record);
  } else if (TFormMainGrp *grp = GrpForm(Kind, Form)) {
    for (const std::string &key : {LxCardClaim, KeyName})
      Record.FieldUnique(key);
    Record.FieldSet(LxCardClaim, StrTrim(QtToCp(grp->EditClaim->text())));
    Record.FieldSet(KeyName, StrTrim(QtToCp(grp->EditName->text())));
  }
  if (TGrpPanel *panel = PanelOf(Form)) {
    Record.FieldLimit(KeyMember, 0);
    RowsEach(*panel, [&](int, const std::string &Code) {
      if (!Code.empty())
        Record.ItemAdd(KeyMember, Code);
    });
  }
}

// The groups listed while the editor is open are busy once each; when the item is written,
// each group of the old membership loses a claim and each of the new one gains one. An
// automatic job opens no editor: only the claims move.
void TMainJob::ClaimsBefore(int32_t Kind, TLxForm *Form, TLxBCnt &CounterLater, TLxBCnt &CounterNow,
                            bool Auto, bool IsNew) {
  TGrpPanel *panel = PanelOf(Form);
  if (!panel)
    return;
  const std::string file = Use->FileName(), key = Use->CodeKeyGetCall(1);
  panel->List->UpdateBegin();
  RowsEach(*panel, [&](int Row, const std::string &Code) {
    std::string name;
    Use->CardValueDefGetCall(1, Code, KeyName, "", name);
    panel->List->CellSet(1, Row, name);
    if (!Auto)
      CounterNow.ChangeAdd(file, key, Code, 0, 1);
    if (!IsNew)
      CounterLater.ChangeAdd(file, key, Code, -1, 0);
  });
  panel->List->UpdateEnd();
  panel->List->TotalsRecount();
  panel->List->Sort();
}

void TMainJob::ClaimsAfter(int32_t Kind, TLxForm *Form, int ModalResult, TLxBCnt &CounterLater,
                           bool Auto, bool IsNew) {
  TGrpPanel *panel = PanelOf(Form);
  if (!panel)
    return;
  const std::string file = Use->FileName(), key = Use->CodeKeyGetCall(1);
  RowsEach(*panel, [&](int, const std::string &Code) {
    CounterLater.ChangeAdd(file, key, Code, ModalResult == mrOK ? 1 : 0, Auto ? 0 : -1);
  });
}

void TMainJob::RecordDeleteBefore(int32_t Kind, TLxBase &Record, TLxBCnt *Counter) {
  if (!Counter)
    return;
  for (const TLxBInfoList &item : Record.Items())
    if (item.Name == KeyMember)
      Counter->ChangeAdd(Use->FileName(), Use->CodeKeyGetCall(1), item.Value, -1, 0);
}

void TMainJob::RecordDeleteAfter(int32_t Kind, TLxBase &Record, TLxBCnt *Counter) {
  if (Counter)
    Counter->Run();
}

void TMainJob4Auto::RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  if (Kind == 0) {
    if (!Code.empty())
      Record.FieldSet("К", Code);
    for (int k = 0; k < ValueCount; ++k)
      Record.FieldSet(KindCardKeys[size_t(k)], StrTrim(Values[size_t(k)]));
  }
  TMainJob::RecordToForm(Kind, Record, Form, Auto);
}

int TMainJob4Auto::FormAuto(int32_t Kind, TLxForm *Form, bool IsNew) {
  TFormMainCard *card = CardForm(Kind, Form);
  if (!card)
    return mrNone;
  card->BoxesTrim();
  // The claims of its groups follow in the claims after the form, applied with the card.
  return mrOK;
}

bool KindCardAuto(kinds::TMainUse &Use, int32_t Clone, const std::string &Group,
                  const std::string &Code, const TKindCardValues &Values, int Count, bool Update,
                  std::string &NewCode) {
  // The update step may meet a catalogue that has no file yet.
  if (!Use.BaseControl(false, false, false))
    return false;
  const bool exists = !Code.empty() && Use.CardExistsCall(0, Code);
  // Two cards of one code would make the second one unreachable.
  if (exists && !Update)
    return false;
  UiAppEnsure();
  TMainJob4Auto job;
  job.Use = &Use;
  job.CurrentGroup = Group.empty() ? " " : Group;
  job.Code = Code;
  job.Values = Values;
  job.ValueCount = Count;
  TFormMainCard form(nullptr, Clone, &Use);
  std::string code = exists ? Code : std::string();
  int32_t error = 0;
  const bool done =
      exists ? job.ItemEditAuto(0, code, error, &form) : job.ItemAddAuto(0, code, error, &form);
  if (done)
    NewCode = code;
  return done;
}

} // namespace kinds10a
