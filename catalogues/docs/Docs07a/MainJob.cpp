#include "catalogues/docs/Docs07a/MainJob.h"

#include "catalogues/common/CardRef.h"
#include "catalogues/common/Groups.h"
#include "catalogues/docs/Docs07a/MainCard.h"
#include "catalogues/docs/common/MainUse.h"
#include "catalogues/docs/common/NameSuffix.h"
#include "framework/storage/D_Class.h"
#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QLineEdit>
#include <QPushButton>

namespace docs07a {

TMainJob::TMainJob(docs::TMainUse *Store) : TDocJob(Store) {}

std::string TMainJob::FileVeve() { return HeadVar().FileVeve; }

std::string TMainJob::FileFirm() { return HeadVar().FileFirm; }

void TMainJob::FilterRefs(std::string &Veve, std::string &Firm) {
  const THeadVar &state = HeadVar();
  Veve = state.CardVeveCode.empty() ? "" : state.CardVeve;
  Firm = state.CardFirmCode.empty() ? "" : state.CardFirm;
}

// ---- The automatic add --------------------------------------------------------------------------

TMainJob4Auto::TMainJob4Auto(docs::TMainUse *Store, const TAutoValues &Values)
    : TMainJob(Store), Values(Values) {
  GroupCurrent = Values.Group.empty() ? " " : Values.Group;
}

void TMainJob4Auto::RecordNew(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TMainJob::RecordNew(Kind, Record, Form, Auto);
  if (Kind != KindCard)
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

int TMainJob4Auto::FormAuto(int32_t Kind, TLxForm *Form, bool /*IsNew*/) {
  auto *card = dynamic_cast<TFormMainCard *>(Form);
  if (Kind != KindCard || !card)
    return mrCancel;
  for (QLineEdit *edit : {card->EditName, card->EditNumber, card->EditInfoPName})
    TextSet(edit, TextTrim(edit));
  std::string name = TextTrim(card->EditName), code;
  if (name.empty())
    name = "Автодобавление при импорте документов";
  while (Use->CodeOfValueFindCall(KindCard, docs::KeyName, name, code) && code != card->Code)
    name = docs::SuffixNext(name);
  TextSet(card->EditName, name);

  if (TextTrim(card->EditInfoPName).empty())
    card->ButtonInfoPNameClick();
  std::string folder = TextTrim(card->EditInfoPName), path;
  for (;;) {
    code.clear();
    const bool used =
        Use->CodeOfValueFindCall(KindCard, docs::KeyFolder, folder, code) && code != card->Code;
    if (!used && !DocFolderExists(folder, path))
      break;
    folder = docs::SuffixNext(folder);
  }
  TextSet(card->EditInfoPName, folder);
  // A card whose folder cannot be made below the data folder could never be opened: the add
  // fails and says so (house decisions 3 and 7).
  if (!DocFolderCreate(folder, path, true)) {
    LogWrite(0, "Папка документа \"" + folder + "\" не создана: документ не добавлен");
    return mrCancel;
  }

  TD_Class now;
  now.NowSet();
  const std::string stamp = now.TextGet('.', " ", ':', '.');
  if (TextTrim(card->EditInfoCreate).empty())
    TextSet(card->EditInfoCreate, stamp);
  else {
    TextSet(card->EditInfoModify, stamp);
    TextSet(card->EditInfoModifyCount, StrOfInt(IntOfStr(TextTrim(card->EditInfoModifyCount)) + 1));
  }
  return mrOK;
}

void TMainJob4Auto::ClaimsBefore(int32_t /*Kind*/, TLxForm * /*Form*/, TLxBCnt & /*CounterLater*/,
                                 TLxBCnt & /*CounterNow*/, bool /*Auto*/, bool /*IsNew*/) {}

// The claims on the kind, the organisation and the groups go with the claims after the form,
// which move only with the written card: raised at once in FormAuto, an add whose write then
// fails would leave them claimed by a card that does not exist.
void TMainJob4Auto::ClaimsAfter(int32_t /*Kind*/, TLxForm *Form, int ModalResult,
                                TLxBCnt &CounterLater, bool /*Auto*/, bool /*IsNew*/) {
  if (ModalResult != mrOK)
    return;
  if (TGrpPanel *panel = PanelOf(Form))
    GroupsChange(*panel, CounterLater, 1, 0);
  if (auto *card = dynamic_cast<TFormMainCard *>(Form))
    CardRefsChange(*card, CounterLater, 1, 0);
}

bool CardAddAuto(const TAutoValues &Values, std::string &Code) {
  TCataloguesRun run;
  if (!run.Ready())
    return false;
  LogWrite(0, "Автоматическое добавление документа...");
  bool added = false;
  {
    TStoreHeld store;
    // The card file made sure of first, as the window's run does: found unusable only by the
    // job's write, the card's folder would already stand below the data folder without a card.
    if (HeadVar().Use->BaseControl(true, true, true)) {
      TMainJob4Auto job(HeadVar().Use.get(), Values);
      TFormMainCard card(nullptr, HeadVar().Use.get());
      std::string code;
      int32_t error = 0;
      added = job.ItemAddAuto(KindCard, code, error, &card);
      if (added)
        Code = code;
    }
  }
  LogWrite(0, "Автоматическое добавление документа завершено");
  return added;
}

} // namespace docs07a
