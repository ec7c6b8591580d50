#include "catalogues/kinds/common/MainJob.h"

#include "catalogues/common/GroupEditor.h"
#include "catalogues/kinds/common/MainCard.h"
#include "catalogues/kinds/common/MainUse.h"
#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"

#include <QLineEdit>

namespace kinds {

namespace {

const std::string KeyName = "Н";

TFormMainCard *CardForm(int32_t Kind, TLxForm *Form) {
  return Kind == KindCard ? dynamic_cast<TFormMainCard *>(Form) : nullptr;
}

TFormMainGrp *GrpForm(int32_t Kind, TLxForm *Form) {
  return Kind == KindGroup ? dynamic_cast<TFormMainGrp *>(Form) : nullptr;
}

} // namespace

void TMainJob::RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  orgs::TMainJobGrp::RecordToForm(Kind, Record, Form, Auto);
  if (TFormMainCard *card = CardForm(Kind, Form))
    card->CardLoad(Record);
  else if (TFormMainGrp *grp = GrpForm(Kind, Form))
    grp->EditName->setText(CpToQt(StrTrim(Record.FieldGet(KeyName, ""))));
}

void TMainJob::FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  for (const std::string &key : {LxCardClaim, KeyName})
    Record.FieldUnique(key);
  if (TFormMainCard *card = CardForm(Kind, Form))
    card->CardSave(Record);
  else if (TFormMainGrp *grp = GrpForm(Kind, Form))
    Record.FieldSet(KeyName, TextTrimmedOf(grp->EditName));
  orgs::TMainJobGrp::FormToRecord(Kind, Record, Form, Auto);
}

void TMainJob4Auto::RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  if (Kind == KindCard) {
    if (!Code.empty())
      Record.FieldSet("К", Code);
    for (int k = 0; k < ValueCount; ++k)
      Record.FieldSet(KindCardKeys[size_t(k)], StrTrim(Values[size_t(k)]));
  }
  TMainJob::RecordToForm(Kind, Record, Form, Auto);
}

int TMainJob4Auto::FormAuto(int32_t Kind, TLxForm *Form, bool /*IsNew*/) {
  TFormMainCard *card = CardForm(Kind, Form);
  if (!card)
    return mrNone;
  card->BoxesTrim();
  // The claims of its groups follow in the claims after the form, applied with the card.
  return mrOK;
}

void TMainJob4Auto::ClaimsAfter(int32_t Kind, TLxForm *Form, int ModalResult, TLxBCnt &CounterLater,
                                bool Auto, bool IsNew) {
  if (IsNew)
    TMainJob::ClaimsAfter(Kind, Form, ModalResult, CounterLater, Auto, IsNew);
}

bool KindCardAuto(TMainUse &Use, int32_t Clone, const std::string &Group, const std::string &Code,
                  const TKindCardValues &Values, int Count, bool Update, std::string &NewCode,
                  bool Older) {
  // The update step may meet a catalogue that has no file yet.
  if (!Use.BaseControl(false, false, false))
    return false;
  const bool exists = !Code.empty() && Use.CardExistsCall(KindCard, Code);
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
  TFormMainCard form(nullptr, Clone, &Use, Older);
  std::string code = exists ? Code : std::string();
  int32_t error = 0;
  const bool done = exists ? job.ItemEditAuto(KindCard, code, error, &form)
                           : job.ItemAddAuto(KindCard, code, error, &form);
  if (done)
    NewCode = code;
  return done;
}

} // namespace kinds
