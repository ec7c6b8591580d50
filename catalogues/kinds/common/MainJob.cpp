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

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <memory>

namespace kinds {

namespace {

const std::string KeyName = "Н";

TFormMainCard *CardForm(int32_t Kind, TLxForm *Form) {
  return Kind == KindCard ? dynamic_cast<TFormMainCard *>(Form) : nullptr;
}

TFormMainGrp *GrpForm(int32_t Kind, TLxForm *Form) {
  return Kind == KindGroup ? dynamic_cast<TFormMainGrp *>(Form) : nullptr;
}

// Building the editor costs several adds: made anew for each one, a run of automatic adds (the
// update step, an import) spent most of its time on editors never shown, the fault this
// mends. The adds of a loaded module share one per instance and generation.
struct TAutoKept {
  QPointer<TFormMainCard> Form;
  bool Busy = false;
  TAutoKept() = default;
  TAutoKept(const TAutoKept &) = delete;
  TAutoKept &operator=(const TAutoKept &) = delete;
  ~TAutoKept() {
    // Past the application's end its widgets can no longer be let go.
    if (QCoreApplication::instance())
      delete Form.data();
  }
};

// The editor of one automatic add, as a new one would be: the kept one, or one of its own
// while another add holds that.
class TAutoEditor {
public:
  TAutoEditor(int32_t Clone, TMainUse &Use, bool Older) {
    static TAutoKept kept;
    if (kept.Busy) {
      FOwn = std::make_unique<TFormMainCard>(nullptr, Clone, &Use, Older);
      FForm = FOwn.get();
      return;
    }
    if (!kept.Form || kept.Form->Clone != Clone || kept.Form->Older != Older) {
      delete kept.Form.data();
      kept.Form = new TFormMainCard(nullptr, Clone, &Use, Older);
    } else {
      kept.Form->StoreSet(&Use);
      kept.Form->AutoReset();
    }
    FKept = &kept;
    FKept->Busy = true;
    FForm = kept.Form.data();
  }
  ~TAutoEditor() {
    if (FKept)
      FKept->Busy = false;
  }
  TAutoEditor(const TAutoEditor &) = delete;
  TAutoEditor &operator=(const TAutoEditor &) = delete;
  TFormMainCard *Form() const { return FForm; }

private:
  TAutoKept *FKept = nullptr;
  std::unique_ptr<TFormMainCard> FOwn;
  TFormMainCard *FForm = nullptr;
};

} // namespace

void TMainJob::RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  orgs::TMainJobGrp::RecordToForm(Kind, Record, Form, Auto);
  if (TFormMainCard *card = CardForm(Kind, Form))
    card->CardLoad(Record);
  else if (TFormMainGrp *grp = GrpForm(Kind, Form))
    grp->EditName->setText(CpToQt(StrTrim(Record.FieldGet(KeyName, ""))));
}

void TMainJob::FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::FormToRecord(Kind, Record, Form, Auto);
  for (const std::string &key : {LxCardClaim, KeyName})
    Record.FieldUnique(key);
  // A given code, then the claim box, then the kind's other fields and the groups last: a new
  // item holds them in that order.
  TFormMainCard *card = CardForm(Kind, Form);
  if (card)
    if (const std::string code = TextTrimmedOf(card->Fields.Edit("EditCode")); !code.empty())
      Record.FieldSet("К", code);
  ClaimWrite(Record, Form);
  if (card)
    card->CardSave(Record);
  else if (TFormMainGrp *grp = GrpForm(Kind, Form))
    Record.FieldSet(KeyName, TextTrimmedOf(grp->EditName));
  GroupsWrite(Record, Form);
}

void TMainJob4Auto::RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  if (Kind == KindCard) {
    if (!Code.empty())
      Record.FieldSet("К", Code);
    // Given values are trimmed as the boxes are after the load: a three-state box cannot be
    // trimmed, and an attribute given with blanks (" 2 ") would pass as a value it cannot show
    // and be written as absent, hiding the field the caller asked to show (the fault this
    // mends).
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
  // The claims of its groups follow in the claims after the form and move only with the
  // written card: raised here at once, an add whose write then fails would leave its groups
  // claimed by a card that does not exist.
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
  // The update step may meet a catalogue that has no file yet: made first with its first
  // records, so that the card lookup below does not fail on a missing file and the new card
  // finds its root group.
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
  TAutoEditor editor(Clone, Use, Older);
  std::string code = exists ? Code : std::string();
  int32_t error = 0;
  const bool done = exists ? job.ItemEditAuto(KindCard, code, error, editor.Form())
                           : job.ItemAddAuto(KindCard, code, error, editor.Form());
  if (done)
    NewCode = code;
  return done;
}

} // namespace kinds
