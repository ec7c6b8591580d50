/*
 * Runs the add, edit, delete and unlock of one card in a record file, with the forms and messages
 * the user sees. The job closes its file before it shows a form or a question, then opens it again
 * and checks afresh, so each operation is a series of short steps. During an edit a lock counter
 * written into the card keeps other editors out while the file is closed. Add and edit share
 * FormRun, which sets busy marks around the form and hands back the claims for the caller to apply
 * once the card is written. Hooks fill the forms and records, and Use supplies the file name,
 * codes, wording and cache that all operations depend on.
 */
#include "framework/ui/LxBJobIt.h"

#include "framework/storage/D_Class.h"

#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIndUs.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxForm.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <algorithm>
#include <initializer_list>

namespace {

const std::string CR = "\r";
const std::string Q = "\"";

// The record file and its index, both named after the card file.
struct TJobFiles {
  // Only the names are set here. Each operation opens and closes Base itself, and until then Base
  // serves as a record in memory.
  explicit TJobFiles(const std::string &Name) {
    Base.FileNameSet(Name);
    Index.BaseNameSet(Name);
  }
  TLxBase Base;
  TLxIndUs Index;
};

// The counters of a card, from its first values.
struct TCardMarks {
  // All marks start false, so a card that was never read looks free. Test whether the card was
  // found before relying on Free().
  bool Claimed = false, Locked = false, Busy = false;
  bool Free() const { return !Claimed && !Locked && !Busy; }
};

// Works on the items already loaded into Card, so a View or ViewFields of the current record has
// to come first.
TCardMarks MarksOf(TLxBase &Card) {
  return {CardClaimed(Card), CardEditLocked(Card), CardBusy(Card)};
}

// Reads only the named counters of the current record.
TCardMarks MarksRead(TLxBase &Card, std::initializer_list<std::string> Fields) {
  // Each name is followed by a NUL, the last one too: "A" and "B" give A, NUL, B, NUL. The NUL is
  // added as a char because a "\0" literal would append nothing. A counter that is not named is
  // not loaded, so its mark in the result means nothing, and a failed read gives the same
  // all-false marks as a free card.
  std::string names;
  for (const std::string &f : Fields)
    names += f + '\0';
  return Card.ViewFields(names, true) ? MarksOf(Card) : TCardMarks();
}

// The claim or the busy part of the changes of one counter added to another.
void ChangesCopy(const TLxBCnt &From, TLxBCnt &To, bool Claims, bool Busy) {
  // File, kind and code are asked of From, the counter that holds the change. The part not wanted
  // goes over as a zero delta, so To can be run without moving it.
  for (const TLxBCntChange &c : From.Changes())
    To.ChangeAdd(From.FileOf(c), From.KindOf(c), From.CodeOf(c), Claims ? c.ClaimDelta : 0,
                 Busy ? c.BusyDelta : 0);
}

// Holds remedies 1 and 2 of the list. It starts and ends with a line break, so callers put it
// straight after their heading and continue with their own item 3.
std::string RemedyWait(const std::string &Genitive) {
  return CR + "1) Закройте лишние экземпляры программы;" + CR + "2) Дождитесь освобождения " +
         Genitive + "," + CR + "если ведется работа по сети;" + CR;
}

} // namespace

TLxBJobIt::TLxBJobIt() = default;
TLxBJobIt::~TLxBJobIt() = default;

// ---- Hooks ------------------------------------------------------------------------------------

void TLxBJobIt::FormCaptionSet(int32_t, TLxForm *Form, const std::string &Caption) {
  // A job may run without a form, in which case there is no caption to set.
  if (Form)
    Form->setWindowTitle(CpToQt(Caption));
}

// Without a form the answer is mrNone, which callers treat like a cancel: an add stops and an edit
// only takes its lock down again.
int TLxBJobIt::FormShow(int32_t, TLxForm *Form, bool) { return Form ? UiModalShow(Form) : mrNone; }

// An automatic job needs an override or an OnFormAuto handler that answers mrOK. With this default
// nothing is added, and an edit writes no new values.
int TLxBJobIt::FormAuto(int32_t, TLxForm *, bool) { return mrNone; }

void TLxBJobIt::RecordNew(int32_t Kind, TLxBase &Record, TLxForm *, bool) {
  Use->CardNewCall(Kind, Record);
}

void TLxBJobIt::RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool) {
  if (!Form)
    return;
  // Only the kind and the code reach the form here; the remaining fields are up to an override or
  // a handler.
  Form->Kind = Kind;
  Form->Code = Record.FieldGet(Use->CodeKeyGetCall(Kind), "");
}

// Copies nothing by default, so an added card would hold just its code and a saved edit would keep
// the old values.
void TLxBJobIt::FormToRecord(int32_t, TLxBase &, TLxForm *, bool) {}

// Goes together with CounterFree, which uses delete. A hook that makes the counter in another way
// has to replace both.
void TLxBJobIt::CounterCreate(int32_t, TLxBCnt *&Counter) { Counter = new TLxBCnt; }

void TLxBJobIt::CounterFree(int32_t, TLxBCnt *&Counter) {
  delete Counter;
  Counter = nullptr;
}

// ItemDelete creates the counter, passes it to these two hooks and frees it, but never runs it.
// Claims that the deleted card held on other cards are released only if the hooks do so.
void TLxBJobIt::RecordDeleteBefore(int32_t, TLxBase &, TLxBCnt *) {}
void TLxBJobIt::RecordDeleteAfter(int32_t, TLxBase &, TLxBCnt *) {}
// Fills two counters: CounterNow is run before the form opens, while CounterLater is split after
// it, its busy part run at once and its claims kept for a written card.
void TLxBJobIt::ClaimsBefore(int32_t, TLxForm *, TLxBCnt &, TLxBCnt &, bool, bool) {}
void TLxBJobIt::ClaimsAfter(int32_t, TLxForm *, int, TLxBCnt &, bool, bool) {}

// In this and the following Call methods an assigned handler replaces the method of the same name;
// it does not run in addition to it. Operations must go through the Call methods, or handlers
// would be passed over.
void TLxBJobIt::FormCaptionSetCall(int32_t Kind, TLxForm *Form, const std::string &Caption) {
  OnFormCaptionSet ? OnFormCaptionSet(Kind, Form, Caption) : FormCaptionSet(Kind, Form, Caption);
}

int TLxBJobIt::FormShowCall(int32_t Kind, TLxForm *Form, bool IsNew) {
  return OnFormShow ? OnFormShow(Kind, Form, IsNew) : FormShow(Kind, Form, IsNew);
}

int TLxBJobIt::FormAutoCall(int32_t Kind, TLxForm *Form, bool IsNew) {
  return OnFormAuto ? OnFormAuto(Kind, Form, IsNew) : FormAuto(Kind, Form, IsNew);
}

void TLxBJobIt::RecordNewCall(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  OnRecordNew ? OnRecordNew(this, Kind, Record, Form, Auto) : RecordNew(Kind, Record, Form, Auto);
}

void TLxBJobIt::RecordToFormCall(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  OnRecordToForm ? OnRecordToForm(this, Kind, Record, Form, Auto)
                 : RecordToForm(Kind, Record, Form, Auto);
}

void TLxBJobIt::FormToRecordCall(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  OnFormToRecord ? OnFormToRecord(this, Kind, Record, Form, Auto)
                 : FormToRecord(Kind, Record, Form, Auto);
}

void TLxBJobIt::CounterCreateCall(int32_t Kind, TLxBCnt *&Counter) {
  OnCounterCreate ? OnCounterCreate(Kind, Counter) : CounterCreate(Kind, Counter);
}

void TLxBJobIt::CounterFreeCall(int32_t Kind, TLxBCnt *&Counter) {
  OnCounterFree ? OnCounterFree(Kind, Counter) : CounterFree(Kind, Counter);
}

void TLxBJobIt::RecordDeleteBeforeCall(int32_t Kind, TLxBase &Record, TLxBCnt *Counter) {
  OnRecordDeleteBefore ? OnRecordDeleteBefore(Kind, Record, Counter)
                       : RecordDeleteBefore(Kind, Record, Counter);
}

void TLxBJobIt::RecordDeleteAfterCall(int32_t Kind, TLxBase &Record, TLxBCnt *Counter) {
  OnRecordDeleteAfter ? OnRecordDeleteAfter(Kind, Record, Counter)
                      : RecordDeleteAfter(Kind, Record, Counter);
}

void TLxBJobIt::ClaimsBeforeCall(int32_t Kind, TLxForm *Form, TLxBCnt &CounterLater,
                                 TLxBCnt &CounterNow, bool Auto, bool IsNew) {
  OnClaimsBefore ? OnClaimsBefore(this, Kind, Form, CounterLater, CounterNow, Auto, IsNew)
                 : ClaimsBefore(Kind, Form, CounterLater, CounterNow, Auto, IsNew);
}

void TLxBJobIt::ClaimsAfterCall(int32_t Kind, TLxForm *Form, int ModalResult, TLxBCnt &CounterLater,
                                bool Auto, bool IsNew) {
  OnClaimsAfter ? OnClaimsAfter(this, Kind, Form, ModalResult, CounterLater, Auto, IsNew)
                : ClaimsAfter(Kind, Form, ModalResult, CounterLater, Auto, IsNew);
}

// ---- Common parts -----------------------------------------------------------------------------

std::string TLxBJobIt::Word(int32_t Kind, int Form) {
  // Forms follow the Russian cases as the messages use them: 0 nominative, 1 genitive, 2 dative, 3
  // accusative. Form 0 gets a capital because it opens a sentence.
  std::string word = Use->WordFormGetCall(Kind, Form);
  return Form == 0 ? StrFirstUpper(word) : word;
}

// Without an AccessCode, or with AccessAny, every code passes. Otherwise the code has to begin
// with AccessCode: with "12" and a length of 2, "1234" passes and "1305" is refused. Action only
// tells ActionImpossible what was refused: 2 is edit, 3 delete, 4 unlock.
bool TLxBJobIt::AccessAllowed(int32_t Kind, const std::string &Code, int Action) {
  if (Use->AccessCode.empty() || Use->AccessAny ||
      StrLeft(Code, Use->AccessCodeLength) == Use->AccessCode)
    return true;
  Use->ActionImpossible(Kind, Code, Action);
  return false;
}

bool TLxBJobIt::RecordFind(TLxBase &Record, TLxIndUs &Index, const std::string &Code,
                           const std::string &CodeKey) {
  return Use->CardLocate(Record, Index, Code, CodeKey);
}

// After a change of a card in place: an index that matched the file before goes on matching.
void TLxBJobIt::IndexStampGive(TLxIndUs &Index, TLxBase &Record) {
  if (Use->IndexUse)
    Index.IndxStampUpdate(Record.Stamp);
}

// The job writes a card through its own open of the file. A use that was in step with the file
// when the job opened it stays so: the card's snapshot takes what was written and the use takes
// the job's stamp, where its next lookup would read every snapshot again, as after another
// program's change.
void TLxBJobIt::UseFollow(const TD_Class &Opened, TLxBase &Record, const std::string &Key,
                          const std::string &Code) {
  // Opened is the file's stamp from before the job wrote. If the use had last seen another one,
  // the file holds changes it does not know, so StampSeen stays old and the use will notice them.
  if (Use->StampSeen.Compare(Opened) != 0)
    return;
  TLxBase *snapshot = nullptr;
  if (Use->CacheActive() && Use->Cache.Find(Key, Code, snapshot)) {
    // A snapshot from another position does not belong to the record just written, so it is
    // dropped and not overwritten. Neither call names the card, so both have to stay right after
    // the Find.
    if (snapshot->Pos == Record.Pos)
      Use->Cache.Update(Record, false);
    else
      Use->Cache.Delete();
  }
  Use->StampSeen = Record.Stamp;
}

// Returns the form's answer and adds the claim changes to Claims without running them. The caller
// runs them only after its own write has succeeded.
int TLxBJobIt::FormRun(int32_t Kind, TLxForm *Form, bool Auto, bool IsNew, TLxBCnt &Claims) {
  // later holds the changes for after the form, now the marks to set before it, and unmarked
  // receives the marks from now that could not be set.
  TLxBCnt later, now, unmarked;
  ClaimsBeforeCall(Kind, Form, later, now, Auto, IsNew);
  now.RunLeaving(unmarked);
  const int result = Auto ? FormAutoCall(Kind, Form, IsNew) : FormShowCall(Kind, Form, IsNew);
  // Comes before later is split below, so the hook can still change it according to the form's
  // answer.
  ClaimsAfterCall(Kind, Form, result, later, Auto, IsNew);
  // Busy marks follow the form; claims move only with the card, so a card that is not
  // written leaves the cards it refers to as they were (claimed whatever the form answered,
  // they counted a reference that no card holds). A mark that could not be made is
  // not released: that would take away another editor's.
  TLxBCnt busy;
  ChangesCopy(later, busy, false, true);
  for (const TLxBCntChange &u : unmarked.Changes())
    for (const TLxBCntChange &c : busy.Changes())
      if (c.BusyDelta < 0 && busy.FileOf(c) == unmarked.FileOf(u) &&
          busy.KindOf(c) == unmarked.KindOf(u) && busy.CodeOf(c) == unmarked.CodeOf(u)) {
        // Cancels as much of the release as was never marked. With a failed mark of 1, a release
        // of -1 becomes 0 and a release of -2 becomes -1; the min keeps the sum from rising above
        // zero.
        busy.ChangeAdd(busy.FileOf(c), busy.KindOf(c), busy.CodeOf(c), 0,
                       std::min(u.BusyDelta, -c.BusyDelta));
        // Each failed mark is set off against one release. Leaving at once also avoids walking on
        // through the changes of busy after adding to them.
        break;
      }
  ChangesCopy(later, Claims, true, false);
  busy.Run();
  return result;
}

// ---- Add --------------------------------------------------------------------------------------

bool TLxBJobIt::ItemAdd(int32_t Kind, std::string &Code, int32_t &Error, TLxForm *Form, bool Auto) {
  // Code is output only. Error keeps -1 on every return before the card file is opened, a
  // cancelled form included; later it carries the error bits of the file.
  Code.clear();
  Error = -1;
  if (!Use || Use->FileName().empty())
    return false;
  const std::string key = Use->CodeKeyGetCall(Kind);
  const std::string genitive = Word(Kind, 1);
  TJobFiles f(Use->FileName());
  // The file is not open yet: f.Base is just a record in memory that takes the starting values and
  // passes them to the form.
  RecordNewCall(Kind, f.Base, Form, Auto);
  RecordToFormCall(Kind, f.Base, Form, Auto);
  FormCaptionSetCall(Kind, Form, "Добавление " + genitive);
  TLxBCnt claims;
  if (FormRun(Kind, Form, Auto, true, claims) != mrOK)
    return false;

  // A card file that cannot be made usable (one that cannot be created, say) has told why;
  // no code can be made in it, so the add ends there.
  if (!Use->BaseControl(false, false, false))
    return false;
  bool appended = false;
  // An import adds its cards in the use's hold, when it runs one, through the held file.
  TLxBase *base = &f.Base;
  // Goes round again only while no code could be made and the user chooses to retry. An append
  // that fails with a code in hand ends the loop, and the result below reports it.
  for (;;) {
    if (TLxBase *open = Use->WorkOpen(f.Base)) {
      // May be the file held by the use and not f.Base. The pointer outlives the loop because the
      // error is read from the file that was really used.
      base = open;
      const TD_Class opened = base->Stamp;
      // The code is made only now, after the form was accepted and with the file open, so it rests
      // on the current content and a cancelled form uses up no code.
      Code = Use->CodeNewGetCall(Kind, *base);
      if (!Code.empty() && base->RecordGo(Use->SysRecordCount)) {
        base->ItemsClear();
        // Set before the hook so that FormToRecord can see the new code or replace it. That is why
        // Code is read back afterwards.
        base->FieldSet(key, Code);
        FormToRecordCall(Kind, *base, Form, Auto);
        Code = base->FieldGet(key, "");
        base->ItemsGroup();
        // The index is given the stamp from before the append, so StampMatch tells whether it was
        // in step until now. An index that was already behind gets neither the entry nor the new
        // stamp, and so still shows as out of step.
        f.Index.BaseStamp = base->Stamp;
        appended = base->Append();
        if (appended && Use->IndexUse && f.Index.IndxEnsureOpen()) {
          // The entry goes at the end of the index; its other entries are not read.
          if (f.Index.StampMatch() && f.Index.IndxAppend(key, Code, base->Pos))
            f.Index.IndexStamp = base->Stamp;
          f.Index.IndxClose();
        }
      }
      // In the use's hold the use follows its own file; an add through this open tells it.
      if (Use->WorkClose(*base) && appended && base != Use->Hold())
        UseFollow(opened, *base, key, Code);
    }
    if (!Code.empty() || MsgRetryAbort("Системная ошибка",
                                       CR + "Невозможно сформировать код " + genitive + "!" + CR +
                                           "Ошибка может появиться только от" + CR +
                                           "системной нестабильности или сбоя." + CR + CR +
                                           "Добавление " + genitive + " будет отменено!" + CR +
                                           "Повторите добавление после устранения причин." + CR,
                                       "Повторить", "Отменить") != mrRetry)
      break;
  }
  // The card now exists, so the cards it refers to may count it.
  if (appended)
    claims.Run();
  Error = base->Error.Bits;
  return appended && base->Error.Ok() && !Code.empty();
}

// ---- Edit -------------------------------------------------------------------------------------

bool TLxBJobIt::ItemEdit(int32_t Kind, std::string &Code, int32_t &Error, TLxForm *Form,
                         bool Auto) {
  // Code goes in and out: a saved form may change it. Error stays -1 when the edit is refused
  // before the file is opened.
  Error = -1;
  if (!Use || Use->FileName().empty() || Code.empty() || !AccessAllowed(Kind, Code, 2))
    return false;
  const std::string key = Use->CodeKeyGetCall(Kind);
  if (!Use->BaseControl(false, false, false))
    return false;
  TJobFiles f(Use->FileName());

  // Lock step.
  bool locked = false, taken = false;
  // The first of two short opens. It raises the lock counter and closes the file again, so others
  // can work on other cards while the form is shown.
  if (f.Base.BaseOpen()) {
    const TD_Class opened = f.Base.Stamp;
    if (RecordFind(f.Base, f.Index, Code, key)) {
      std::string lock;
      f.Base.FieldRead(LxCardEditLock, lock);
      locked = IntOfStr(lock) != 0;
      // The form is filled only after the lock has been written, so the user never edits values of
      // a card this job does not hold.
      if (!locked && f.Base.Edit()) {
        CardEditLockUp(f.Base);
        if (f.Base.Update()) {
          RecordToFormCall(Kind, f.Base, Form, Auto);
          taken = true;
          IndexStampGive(f.Index, f.Base);
        }
      }
    }
    if (f.Base.BaseClose() && taken)
      UseFollow(opened, f.Base, key, Code);
  }
  Error = f.Base.Error.Bits;
  // Without a lock of either kind the card was not found or could not be written. That ends the
  // edit with no message from here; only a lock held by someone else is explained below.
  if (f.Base.Error.Failed() || (!locked && !taken))
    return false;
  if (locked) {
    MsgOK("Внимание!",
          CR + Word(Kind, 0) + " исправляется другим пользователем!" + CR + CR +
              "Способы устранения ошибки:" + RemedyWait(Word(Kind, 1)) +
              "3) Разрешите доступ вручную, если был сбой." + CR,
          "OK");
    return false;
  }

  FormCaptionSetCall(Kind, Form, "Исправление " + Word(Kind, 1));
  TLxBCnt claims;
  // The card is locked in the file from here on, so every path has to reach the unlock step; a
  // return in between would leave it locked.
  const int result = FormRun(Kind, Form, Auto, false, claims);

  // Unlock step: the lock goes down also after a cancelled form. A saved form whose write
  // cannot be done keeps its values while the user may try again (house decision 8).
  bool updated = false;
  for (;;) {
    bool held = f.Base.BaseOpen(), found = false;
    if (held) {
      const TD_Class opened = f.Base.Stamp;
      // The form may change the code, but the use's snapshot is still filed under the old one,
      // which UseFollow needs to find it.
      const std::string was = Code;
      found = RecordFind(f.Base, f.Index, Code, key);
      if (found && f.Base.Edit()) {
        // Lock and new values go out in one Update, so no other user can find the card unlocked
        // with the old values. After a cancel only the lock changes.
        CardEditLockDown(f.Base);
        if (result == mrOK) {
          FormToRecordCall(Kind, f.Base, Form, Auto);
          Code = f.Base.FieldGet(key, "");
        }
        f.Base.ItemsGroup();
        updated = f.Base.Update();
        if (updated)
          IndexStampGive(f.Index, f.Base);
      }
      if (f.Base.BaseClose() && updated)
        UseFollow(opened, f.Base, key, was);
    }
    // Asking again makes sense only for a saved form whose card may still be there. The loop ends
    // without a question once the card is written, after a cancel, or when the file opened but the
    // card is gone.
    if (updated || result != mrOK || (held && !found) ||
        MsgRetryAbort("Внимание!",
                      CR + "Невозможно сохранить исправление " + Word(Kind, 1) + "!" + CR +
                          "База Данных занята или недоступна." + CR + CR + "Нажмите " + Q +
                          "Повторить" + Q + " для новой попытки." + CR +
                          "При отказе исправления будут потеряны," + CR + "а доступ к " +
                          Word(Kind, 2) + " останется закрытым" + CR +
                          "до разблокирования вручную." + CR,
                      "Повторить", "Отменить") != mrRetry)
      break;
  }
  Error = f.Base.Error.Bits;
  // A cancelled form also sets updated, through the lock alone, so the answer has to be tested too
  // before claims are moved.
  const bool saved = updated && result == mrOK && f.Base.Error.Ok();
  if (saved)
    claims.Run();
  return saved;
}

// ---- Delete -----------------------------------------------------------------------------------

bool TLxBJobIt::ItemDelete(int32_t Kind, const std::string &Code, int32_t &Error) {
  // A true result means the card is no longer there, whether this call removed it or it was
  // already missing.
  Error = -1;
  if (!Use || Use->FileName().empty() || Code.empty() || !AccessAllowed(Kind, Code, 3))
    return false;
  const std::string key = Use->CodeKeyGetCall(Kind);
  TJobFiles f(Use->FileName());
  // Needed only here, since deleting is the one operation in this class that builds the index
  // anew.
  Use->IndexDefineCall(f.Index);
  TLxBCnt *counter = nullptr;
  // Created before any file work and freed near the end. Keep returns out of the stretch between,
  // or the counter would be left behind.
  CounterCreateCall(Kind, counter);
  bool answer = false;
  if (Use->BaseControl(false, false, false)) {
    // Check step.
    bool found = false;
    TCardMarks marks;
    // A file that could not be held (the user gave up waiting for another holder) tells
    // nothing of the card: it is not called missing.
    const bool held = f.Base.BaseOpen();
    if (held) {
      // The whole card is viewed, not just its counters, because the question takes the card's
      // title from f.Base after the file is closed.
      found = RecordFind(f.Base, f.Index, Code, key);
      if (found && f.Base.View())
        marks = MarksOf(f.Base);
      f.Base.BaseClose();
    }
    // Stays false for a missing or occupied card, which is explained below. It is true when the
    // file could not be opened or the user declines.
    bool quiet = !held; // no message follows
    if (found && marks.Free()) {
      quiet = MsgYesNo("Внимание",
                       CR + "Производить удаление " + Word(Kind, 1) + CR + "(" +
                           Use->CardTitleGetCall(Kind, f.Base) + ")?" + CR,
                       "Да", "Нет") != mrYes;
      // Delete step: another user may have changed the card while the question was shown.
      if (!quiet && f.Base.BaseOpen()) {
        found = RecordFind(f.Base, f.Index, Code, key);
        if (found) {
          // The marks from the check step may be out of date, so they are read again within the
          // same open that deletes.
          marks = MarksRead(f.Base, {LxCardClaim, LxCardEditLock, LxCardBusy});
          if (marks.Free() && f.Base.Edit()) {
            // Runs while the card's fields are still loaded, the last chance for the hook to note
            // which cards it refers to.
            RecordDeleteBeforeCall(Kind, f.Base, counter);
            // A card is deleted by writing it back with no items. An entry has to leave the index,
            // so a new stamp is not enough and the index is rebuilt.
            f.Base.ItemsClear();
            answer = f.Base.Update();
            if (Use->IndexUse && f.Base.RecordGo(Use->SysRecordCount))
              f.Index.IndxBuild(f.Base);
          }
        }
        f.Base.BaseClose();
        // Called with the file closed, after every delete step that opened it, even if the card
        // was gone or occupied and nothing was deleted.
        RecordDeleteAfterCall(Kind, f.Base, counter);
      }
    }
    if (!quiet && f.Base.Error.Ok()) {
      if (!found) {
        MsgOK("Внимание", CR + Word(Kind, 0) + " уже отсутствует!" + CR, "OK");
        // The card is gone, which is what the user wanted, so this counts as success.
        answer = true;
      } else if (!marks.Free()) {
        std::string reason, remedy;
        // A claim is named before a lock or a busy mark and offers no manual unlocking: it ends
        // only when the data that uses the card is changed or removed.
        if (marks.Claimed) {
          reason = Word(Kind, 0) + " используется в прочих данных.";
          remedy = CR + "Исключите использование " + Word(Kind, 1) + "," + CR +
                   "удалив данные, использующие " + Word(Kind, 3) + "," + CR + "или исправив их." +
                   CR;
        } else {
          reason = Word(Kind, 0) + (marks.Locked ? " исправляется другим пользователем."
                                                 : " используется другим пользователем.");
          remedy = RemedyWait(Word(Kind, 1)) + "3) Если по сети работа не ведется или был сбой," +
                   CR + "то разблокируйте " + Word(Kind, 3) + " вручную." + CR;
        }
        MsgOK("Внимание",
              CR + "Удалить " + Word(Kind, 3) + " невозможно!" + CR + reason + CR + CR +
                  "Способы устранения ошибки:" + remedy,
              "OK");
      }
    }
    answer = answer && f.Base.Error.Ok();
    Error = f.Base.Error.Bits;
  }
  CounterFreeCall(Kind, counter);
  // Runs whatever the outcome. The use first tries to bring its cache up to date with a changed
  // file, and clears it only if that fails.
  if (Use->CacheActive() && Use->StampChanged() && !Use->FindCacheUpdate())
    Use->CacheClear();
  return answer;
}

// ---- Unlock -----------------------------------------------------------------------------------

bool TLxBJobIt::ItemUnlock(int32_t Kind, const std::string &Code, int32_t &Error) {
  // Error stays -1 if the request is refused before the file is opened. A card that is missing or
  // has no marks gives false with no message.
  Error = -1;
  if (!Use || Use->FileName().empty() || Code.empty() || !AccessAllowed(Kind, Code, 4))
    return false;
  const std::string key = Use->CodeKeyGetCall(Kind);
  if (!Use->BaseControl(false, false, false))
    return false;
  TJobFiles f(Use->FileName());
  // Only the edit lock and the busy mark are read and lowered here. Claims stand for references
  // from other data, so unlocking leaves them alone.
  TCardMarks marks;
  bool found = false;
  if (f.Base.BaseOpen()) {
    found = RecordFind(f.Base, f.Index, Code, key);
    if (found)
      marks = MarksRead(f.Base, {LxCardEditLock, LxCardBusy});
    f.Base.BaseClose();
  }
  bool answer = false;
  if (found && (marks.Locked || marks.Busy)) {
    const std::string genitive = Word(Kind, 1), accusative = Word(Kind, 3);
    MsgOK("Внимание!",
          CR + Word(Kind, 0) + " исправляется или используется" + CR + "другим пользователем!" +
              CR + CR + "Способы устранения ошибки:" + RemedyWait(genitive) +
              "3) Разрешите доступ вручную, если был сбой." + CR,
          "OK");
    // The first message only explains; the marks change after this confirmation. The file was
    // closed meanwhile, so the card is found and its marks are read again before the write.
    if (MsgOKCancel("Внимание!",
                    CR + "Если ранее произошел сбой и " + accusative + CR +
                        "невозможно открыть для исправления или удалить," + CR +
                        "то для ручного восстановления доступа" + CR + "нажмите " + Q +
                        "Разрешить" + Q + ". " + CR + CR + "Возможно, это действие нужно будет" +
                        CR + "повторить несколько раз." + CR,
                    "Разрешить", "Отменить") == mrOK &&
        f.Base.BaseOpen()) {
      if (RecordFind(f.Base, f.Index, Code, key)) {
        marks = MarksRead(f.Base, {LxCardEditLock, LxCardBusy});
        if ((marks.Locked || marks.Busy) && f.Base.Edit()) {
          // Each mark is taken down once per call, and only if set, which is why the question
          // warns that the action may have to be repeated.
          if (marks.Locked)
            CardEditLockDown(f.Base);
          if (marks.Busy)
            CardBusyDown(f.Base);
          answer = f.Base.Update();
          if (answer)
            IndexStampGive(f.Index, f.Base);
        }
      }
      f.Base.BaseClose();
    }
  }
  Error = f.Base.Error.Bits;
  return answer && f.Base.Error.Ok();
}
