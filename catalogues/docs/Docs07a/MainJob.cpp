#include "catalogues/docs/Docs07a/MainJob.h"

#include "catalogues/docs/Docs07a/MainCard.h"
#include "catalogues/docs/common/MainUse.h"
#include "catalogues/docs/common/NameSuffix.h"
#include "catalogues/orgs/common/CardRef.h"
#include "catalogues/orgs/common/Groups.h"
#include "framework/storage/D_Class.h"
#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QLineEdit>
#include <QPushButton>

namespace docs07a {

namespace {

TGrpPanel *PanelOf(TLxForm *Form) {
  auto *editor = dynamic_cast<TFormMainJob *>(Form);
  return editor ? editor->Panel : nullptr;
}

template <class TEach> void RowsEach(TGrpPanel &Panel, TEach &&Each) {
  for (int row = 0; row < Panel.RowCount(); ++row)
    Each(row, Panel.RowCode(row));
}

std::string Trimmed(QLineEdit *Edit) { return StrTrim(QtToCp(Edit->text())); }
void TextSet(QLineEdit *Edit, const std::string &Text) { Edit->setText(CpToQt(Text)); }

// The counter changes of the kind and the organisation a card window refers to.
void CardRefsChange(const TFormMainCard &Card, TLxBCnt &Counter, int32_t Claim, int32_t Busy) {
  const THeadVar &state = HeadVar();
  Counter.ChangeAdd(state.FileVeve, docs::KeyCode, Card.VeveCode, Claim, Busy);
  Counter.ChangeAdd(state.FileFirm, docs::KeyCode, Card.FirmCode, Claim, Busy);
}

// The groups of the panel, each refreshed from the card store.
void GroupsChange(TLxBUseIt &Use, TGrpPanel &Panel, TLxBCnt &Counter, int32_t Claim, int32_t Busy) {
  const std::string file = Use.FileName(), key = Use.CodeKeyGetCall(docs::KindGroup);
  RowsEach(Panel,
           [&](int, const std::string &Code) { Counter.ChangeAdd(file, key, Code, Claim, Busy); });
}

} // namespace

TMainJob::TMainJob(docs::TMainUse *Store) { Use = Store; }

void TMainJob::RecordNew(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::RecordNew(Kind, Record, Form, Auto);
  const bool copy = Auto && !Prepared.Items().empty();
  if (copy)
    Record.ItemsCopyFrom(Prepared);
  Record.FieldSet(docs::KeyMember, GroupCurrent);
  const THeadVar &state = HeadVar();
  if (Kind != docs::KindCard || copy)
    return;
  if (!state.CardVeveCode.empty())
    Record.FieldSet(docs::KeyVeve, state.CardVeve);
  if (!state.CardFirmCode.empty())
    Record.FieldSet(docs::KeyFirm, state.CardFirm);
}

void TMainJob::RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::RecordToForm(Kind, Record, Form, Auto);
  if (auto *card = dynamic_cast<TFormMainCard *>(Form))
    card->CardLoad(Record);
  else if (auto *group = dynamic_cast<TFormMainGrp *>(Form)) {
    TextSet(group->EditClaim, StrTrim(Record.FieldGet(LxCardClaim, "")));
    TextSet(group->EditName, StrTrim(Record.FieldGet(docs::KeyName, "")));
  }
  if (TGrpPanel *panel = PanelOf(Form))
    for (const TLxBInfoList &item : Record.Items())
      if (item.Name == docs::KeyMember)
        panel->RowAdd(item.Value, item.Value);
}

void TMainJob::FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::FormToRecord(Kind, Record, Form, Auto);
  if (auto *card = dynamic_cast<TFormMainCard *>(Form))
    card->CardSave(Record);
  else if (auto *group = dynamic_cast<TFormMainGrp *>(Form)) {
    for (const std::string &key : {LxCardClaim, docs::KeyName})
      Record.FieldUnique(key);
    Record.FieldSet(LxCardClaim, Trimmed(group->EditClaim));
    Record.FieldSet(docs::KeyName, Trimmed(group->EditName));
  }
  if (TGrpPanel *panel = PanelOf(Form)) {
    Record.FieldLimit(docs::KeyMember, 0);
    RowsEach(*panel, [&](int, const std::string &Code) {
      if (!Code.empty())
        Record.ItemAdd(docs::KeyMember, Code);
    });
  }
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
    panel->List->UpdateBegin();
    RowsEach(*panel, [&](int Row, const std::string &Code) {
      std::string name;
      Use->CardValueDefGetCall(docs::KindGroup, Code, docs::KeyName, "", name);
      panel->List->CellSet(1, Row, name);
    });
    panel->List->UpdateEnd();
    panel->List->Sort();
    GroupsChange(*Use, *panel, CounterNow, 0, 1);
    if (!IsNew)
      GroupsChange(*Use, *panel, CounterLater, -1, 0);
  }
  auto *card = dynamic_cast<TFormMainCard *>(Form);
  if (!card)
    return;
  CardRefsChange(*card, CounterNow, 0, 1);
  if (!IsNew)
    CardRefsChange(*card, CounterLater, -1, 0);
}

void TMainJob::ClaimsAfter(int32_t Kind, TLxForm *Form, int ModalResult, TLxBCnt &CounterLater,
                           bool Auto, bool IsNew) {
  const int32_t claim = ModalResult == mrOK ? 1 : 0;
  if (!claim)
    CounterLater.Clear();
  if (TGrpPanel *panel = PanelOf(Form))
    GroupsChange(*Use, *panel, CounterLater, claim, -1);
  auto *card = dynamic_cast<TFormMainCard *>(Form);
  if (card)
    CardRefsChange(*card, CounterLater, claim, -1);
  // A change of kind already moved the card's claim when it wrote the new kind.
  if (card && claim && !card->VeveCodeMoved.empty()) {
    CounterLater.ChangeAdd(HeadVar().FileVeve, docs::KeyCode, card->VeveCodeMoved, 1, 0);
    CounterLater.ChangeAdd(HeadVar().FileVeve, docs::KeyCode, card->VeveCode, -1, 0);
  }
}

void TMainJob::RecordDeleteBefore(int32_t Kind, TLxBase &Record, TLxBCnt *Counter) {
  if (!Counter)
    return;
  const THeadVar &state = HeadVar();
  if (Kind == docs::KindCard)
    for (const auto &[file, key] :
         {std::pair{state.FileVeve, docs::KeyVeve}, std::pair{state.FileFirm, docs::KeyFirm}})
      Counter->ChangeAdd(file, docs::KeyCode, CardRefCode(StrTrim(Record.FieldGet(key, ""))), -1,
                         0);
  for (const TLxBInfoList &item : Record.Items())
    if (item.Name == docs::KeyMember)
      Counter->ChangeAdd(Use->FileName(), docs::KeyGroup, item.Value, -1, 0);
}

void TMainJob::RecordDeleteAfter(int32_t Kind, TLxBase &Record, TLxBCnt *Counter) {
  if (Counter)
    Counter->Run();
}

// ---- The automatic add --------------------------------------------------------------------------

TMainJob4Auto::TMainJob4Auto(docs::TMainUse *Store, const TAutoValues &Values)
    : TMainJob(Store), Values(Values) {
  GroupCurrent = Values.Group.empty() ? " " : Values.Group;
}

void TMainJob4Auto::RecordNew(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TMainJob::RecordNew(Kind, Record, Form, Auto);
  if (Kind != docs::KindCard)
    return;
  // Each value is set, so an empty one removes what the filters put there.
  const struct {
    const std::string &Key;
    std::string Value;
  } fields[] = {
      {docs::KeyName, StrTrim(Values.Name)},     {docs::KeyVeve, StrTrim(Values.Veve)},
      {docs::KeyFirm, StrTrim(Values.Firm)},     {docs::KeyYear, StrTrim(Values.Year)},
      {docs::KeyPeriod, StrTrim(Values.Period)}, {docs::KeyStatus, StrTrim(Values.Status)},
      {docs::KeyDate, StrTrim(Values.Date)},     {docs::KeyNumber, Values.Number},
  };
  for (const auto &f : fields)
    Record.FieldSet(f.Key, f.Value);
}

int TMainJob4Auto::FormAuto(int32_t Kind, TLxForm *Form, bool IsNew) {
  auto *card = dynamic_cast<TFormMainCard *>(Form);
  if (Kind != docs::KindCard || !card)
    return mrCancel;
  for (QLineEdit *edit : {card->EditName, card->EditNumber, card->EditInfoPName})
    TextSet(edit, Trimmed(edit));
  std::string name = Trimmed(card->EditName), code;
  if (name.empty())
    name = "Автодобавление при импорте документов";
  while (Use->CodeOfValueFindCall(docs::KindCard, docs::KeyName, name, code) && code != card->Code)
    name = docs::SuffixNext(name);
  TextSet(card->EditName, name);

  if (Trimmed(card->EditInfoPName).empty())
    card->ButtonInfoPNameClick();
  std::string folder = Trimmed(card->EditInfoPName), path;
  for (;;) {
    code.clear();
    const bool used = Use->CodeOfValueFindCall(docs::KindCard, docs::KeyFolder, folder, code) &&
                      code != card->Code;
    if (!used && !DocFolderExists(folder, path))
      break;
    folder = docs::SuffixNext(folder);
  }
  TextSet(card->EditInfoPName, folder);
  // A card whose folder cannot be made below the data folder could never be opened.
  if (!DocFolderCreate(folder, path, true)) {
    LogWrite(0, "Папка документа \"" + folder + "\" не создана: документ не добавлен");
    return mrCancel;
  }

  TD_Class now;
  now.NowSet();
  const std::string stamp = now.TextGet('.', " ", ':', '.');
  if (Trimmed(card->EditInfoCreate).empty())
    TextSet(card->EditInfoCreate, stamp);
  else {
    TextSet(card->EditInfoModify, stamp);
    TextSet(card->EditInfoModifyCount, StrOfInt(IntOfStr(Trimmed(card->EditInfoModifyCount)) + 1));
  }
  return mrOK;
}

void TMainJob4Auto::ClaimsBefore(int32_t Kind, TLxForm *Form, TLxBCnt &CounterLater,
                                 TLxBCnt &CounterNow, bool Auto, bool IsNew) {}

void TMainJob4Auto::ClaimsAfter(int32_t Kind, TLxForm *Form, int ModalResult, TLxBCnt &CounterLater,
                                bool Auto, bool IsNew) {
  if (ModalResult != mrOK)
    return;
  if (TGrpPanel *panel = PanelOf(Form))
    GroupsChange(*Use, *panel, CounterLater, 1, 0);
  if (auto *card = dynamic_cast<TFormMainCard *>(Form))
    CardRefsChange(*card, CounterLater, 1, 0);
}

bool CardAddAuto(const TAutoValues &Values, std::string &Code) {
  TCataloguesRun run;
  if (!run.Ready())
    return false;
  LogWrite(0, "Автоматическое добавление документа...");
  MainLxBCreate();
  bool added = false;
  if (HeadVar().Use->BaseControl(true, true, true)) {
    TMainJob4Auto job(HeadVar().Use.get(), Values);
    TFormMainCard card(nullptr, HeadVar().Use.get());
    std::string code;
    int32_t error = 0;
    added = job.ItemAddAuto(docs::KindCard, code, error, &card);
    if (added)
      Code = code;
  }
  MainLxBFree();
  LogWrite(0, "Автоматическое добавление документа завершено");
  return added;
}

} // namespace docs07a
