/*
 * Collects changes to the claim and busy counters of cards, each card named by file, kind and
 * code, and writes them to the data files. Execute first tries the cards through each file's
 * index, then reads the files record by record for what is left. Pending holds what is still to
 * do: a written change has zero deltas and is dropped, one that keeps its deltas failed, and one
 * whose card was not found is kept with zero deltas. Applied records what each write really moved,
 * from which RunWhole takes a partly done run back.
 */
#include "framework/storage/LxBCnt.h"

#include "framework/storage/LxBase.h"
#include "framework/storage/LxIndx.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"

#include <algorithm>
#include <climits>
#include <iterator>

namespace {

void Log(const std::string &text) { LogWrite(20, "LxBCnt: " + text); }
std::string StampText(const TD_Class &s) { return s.TextGet('.', " ", ':', '.'); }

// Gives the text's number in the list, or -1 when it is absent and add is false. New texts go to
// the end, so numbers given out earlier stay valid.
int32_t IndexOf(std::vector<std::string> &list, const std::string &text, bool add) {
  auto it = std::find(list.begin(), list.end(), text);
  if (it != list.end())
    return int32_t(it - list.begin());
  if (!add)
    return -1;
  list.push_back(text);
  return int32_t(list.size() - 1);
}

// A counter as CounterAdd counts on from it.
int64_t CounterOf(TLxBInfo &card, const std::string &field) {
  // A negative value counts as 0. The wide result lets a delta be added without overflow.
  return std::max(IntOfStr(card.FieldGet(field, "")), 0);
}

} // namespace

// Adds the deltas to the card under the current record; Where names the pass in the log. What
// the counters moved by (a counter stops at 0) is kept, so that the move can be taken back.
bool TLxBCnt::Apply(TLxBase &base, TLxBCntChange &change, const std::string &where) {
  if (!base.Edit())
    return false;
  Log(where + " Edit=OK");
  // Read before the counters change, since the real move is the difference: a counter of 1 with a
  // delta of -3 stops at 0 and has moved by -1.
  const int64_t claim = CounterOf(base, LxCardClaim), busy = CounterOf(base, LxCardBusy);
  CounterAdd(base, LxCardClaim, change.ClaimDelta);
  CounterAdd(base, LxCardBusy, change.BusyDelta);
  TLxBCntChange moved = change;
  moved.ClaimDelta = int32_t(CounterOf(base, LxCardClaim) - claim);
  moved.BusyDelta = int32_t(CounterOf(base, LxCardBusy) - busy);
  // When the write fails the change keeps its deltas and nothing enters Applied, so it can be
  // tried again.
  if (!base.Update())
    return false;
  // Zero deltas are the sign by which Settle drops the change as done.
  change.ClaimDelta = 0;
  change.BusyDelta = 0;
  Applied.push_back(moved);
  Log(where + " Update=OK");
  return true;
}

bool FieldFirstRead(TLxBase &base, const std::string &field, std::string &value) {
  if (!base.FieldRead(field, value))
    return false;
  // Cuts the value at its first NUL; without one, find gives npos and the whole value stays.
  value.resize(std::min(value.size(), value.find('\0')));
  return true;
}

// ---- Counter fields ----------------------------------------------------------------------------

bool CounterNotZero(TLxBInfo &card, const std::string &field) {
  // A negative stored value counts as not zero here, although CounterAdd counts on from 0 for it.
  return IntOfStr(card.FieldGet(field, "")) != 0;
}

void CounterAdd(TLxBInfo &card, const std::string &field, int32_t delta) {
  // A counter is stored only above 0: a damaged card's other value is counted on from none, so
  // a claim added to it claims the card; the count stays one that reads back.
  const int64_t old = CounterOf(card, field);
  // A counter of 2 with a delta of -5 gives 0, which is stored as an empty value.
  const int64_t now = std::clamp<int64_t>(old + delta, 0, INT32_MAX);
  card.FieldLimit(field, 1);
  card.FieldSet(field, now > 0 ? std::to_string(now) : std::string());
}

bool CardClaimed(TLxBInfo &card) { return CounterNotZero(card, LxCardClaim); }
bool CardBusy(TLxBInfo &card) { return CounterNotZero(card, LxCardBusy); }
void CardBusyDown(TLxBInfo &card) { CounterAdd(card, LxCardBusy, -1); }
bool CardEditLocked(TLxBInfo &card) { return CounterNotZero(card, LxCardEditLock); }
void CardEditLockUp(TLxBInfo &card) { CounterAdd(card, LxCardEditLock, 1); }
void CardEditLockDown(TLxBInfo &card) { CounterAdd(card, LxCardEditLock, -1); }

// ---- TLxBCnt -----------------------------------------------------------------------------------

TLxBCnt::TLxBCnt() = default;

TLxBCnt::~TLxBCnt() = default;

// The name lists stay, so numbers already given to files, kinds and codes keep their meaning.
void TLxBCnt::Clear() {
  Pending.clear();
  Applied.clear();
}

// Changes to the same card are summed into one entry, and an entry whose sums are both 0 is
// removed: a claim of 1 followed by -1 leaves nothing to write. A call with an empty name or
// without a delta is ignored.
void TLxBCnt::ChangeAdd(const std::string &file, const std::string &kind, const std::string &code,
                        int32_t claimDelta, int32_t busyDelta) {
  if (file.empty() || kind.empty() || code.empty() || (claimDelta == 0 && busyDelta == 0))
    return;
  TLxBCntChange key;
  key.File = IndexOf(Files, file, true);
  key.Kind = IndexOf(Kinds, kind, true);
  key.Code = IndexOf(Codes, code, true);
  auto it = std::find_if(Pending.begin(), Pending.end(), [&](const TLxBCntChange &c) {
    return c.File == key.File && c.Kind == key.Kind && c.Code == key.Code;
  });
  if (it == Pending.end())
    it = Pending.insert(Pending.end(), key);
  it->ClaimDelta += claimDelta;
  it->BusyDelta += busyDelta;
  if (it->Zero())
    Pending.erase(it);
}

std::string TLxBCnt::ChangeText(const TLxBCntChange &c) const {
  return "(" + KindOf(c) + ")=\"" + CodeOf(c) + "\"";
}

std::string TLxBCnt::DeltaText(const TLxBCntChange &c) const {
  return ChangeText(c) + " Claim=" + StrOfInt(c.ClaimDelta) + " Busy=" + StrOfInt(c.BusyDelta);
}

bool TLxBCnt::FilePending(int32_t file) const {
  return std::any_of(Pending.begin(), Pending.end(),
                     [file](const TLxBCntChange &c) { return c.File == file; });
}

// Moves all of a file's remaining changes out of Pending. Left and Kept keep the deltas and differ
// only in the log text; Missing zeroes them, by which MissingShow later tells an absent card from
// a failed write.
void TLxBCnt::RestAside(int32_t file, TChanges &aside, TRest how) {
  for (auto it = Pending.begin(); it != Pending.end();) {
    // Taken before the splice, after which the iterator belongs to the other list and would step
    // on through that one.
    auto next = std::next(it);
    if (it->File == file) {
      std::string claim = StrOfInt(it->ClaimDelta), busy = StrOfInt(it->BusyDelta);
      std::string text = "ИФ Остатки p^=";
      if (how == TRest::Left)
        text += DeltaText(*it);
      else if (how == TRest::Missing) {
        text += ChangeText(*it) + " Claim(" + claim + "):=0 Busy(" + busy + "):=0";
        it->ClaimDelta = 0;
        it->BusyDelta = 0;
      } else
        text += ChangeText(*it) + " Claim(" + claim + ") Busy(" + busy + ")";
      Log(text);
      aside.splice(aside.end(), Pending, it);
    }
    it = next;
  }
}

// Takes the change out of Pending in either case: dropped when written, otherwise set aside for
// the next pass. The caller must have its next iterator before calling.
void TLxBCnt::Settle(TChanges::iterator change, TChanges &aside, const std::string &where) {
  if (change->Zero()) {
    Log(where + " Dispose(p)");
    Pending.erase(change);
  } else {
    Log(where + " vlist=p");
    aside.splice(aside.end(), Pending, change);
  }
}

// The index gets the data file's name before its own is asked for, and the file's stamp only once
// the file is open, for StampMatch to compare with. FileClose is due only after a true result.
bool TLxBCnt::FileOpen(int32_t file, TLxBase &base, TLxIndx &index) {
  base.FileNameSet(Files[size_t(file)]);
  index.BaseNameSet(base.FileName());
  Log("БД=" + base.FileName());
  Log("ИФ=" + index.FileName());
  if (!base.Exists() || !base.BaseOpen())
    return false;
  Log("БД открыта");
  Log("БД Stamp=" + StampText(base.Stamp));
  index.BaseStamp = base.Stamp;
  return true;
}

void TLxBCnt::FileClose(TLxBase &base) {
  Log("БД Stamp:=" + StampText(base.Stamp));
  base.BaseClose();
  Log("БД закрыта");
}

// Pass 1: each file's changes through its index, when the index matches the file.
void TLxBCnt::PassIndex(TChanges &aside) {
  // Each turn handles the file of the first change and ends with RestAside, which takes out
  // whatever that file has left, so the loop ends even when no file can be opened.
  while (!Pending.empty()) {
    const int32_t file = Pending.front().File;
    TLxBase base;
    TLxIndx index;
    if (FileOpen(file, base, index)) {
      if (index.Exists() && index.IndxOpen()) {
        Log("ИФ открыт");
        Log("ИФ Stamp=" + StampText(index.IndexStamp));
        // The entries are read once for the program while the index stays as it left it.
        if (index.StampMatch() && index.IndxHash()) {
          Log("ИФ загружен");
          for (auto it = Pending.begin(); it != Pending.end();) {
            auto next = std::next(it);
            if (it->File == file) {
              Log("ИФ p^=" + DeltaText(*it));
              int32_t entry = -1, position = 0;
              // The entry stays -1 for a change without deltas, so no record is read for it.
              if (!it->Zero())
                index.EntryFind(KindOf(*it), CodeOf(*it), entry, position);
              std::string code;
              if (entry >= 0) {
                Log("ИФ Index=" + StrOfInt(entry));
                // A freed slot still holds its card: the record engine refuses to edit it.
                if (base.SlotGo(position) && FieldFirstRead(base, KindOf(*it), code) &&
                    code == CodeOf(*it)) {
                  Log("ИФ View=OK, Code=Data");
                  if (Apply(base, *it, "ИФ"))
                    index.IndexStamp = base.Stamp;
                }
              }
              Settle(it, aside, "ИФ");
            }
            it = next;
          }
        }
        Log("ИФ Stamp:=" + StampText(index.IndexStamp));
        index.IndxClose();
        Log("ИФ закрыт");
      }
      FileClose(base);
    }
    RestAside(file, aside, TRest::Left);
    ProcessMessages();
  }
  // Hands the unfinished changes to the next pass and leaves aside empty for it.
  Pending.swap(aside);
}

// Pass 2: each file read record by record for the changes left.
void TLxBCnt::PassScan(TChanges &aside) {
  Log("Execute Standard");
  while (!Pending.empty()) {
    const int32_t file = Pending.front().File;
    TLxBase base;
    TLxIndx index;
    if (!FileOpen(file, base, index)) {
      // A file that cannot be opened says nothing about its cards, so the deltas stay and the
      // changes are reported as errors, not as missing cards.
      RestAside(file, aside, TRest::Kept);
      ProcessMessages();
      continue;
    }
    bool more = base.RecordGo(1) && base.RecordNext();
    // Stops as soon as the file has no change left, so the rest of it is not read.
    for (; more && FilePending(file); more = more && base.RecordNext())
      for (int32_t kind = 0; more && kind < int32_t(Kinds.size()); ++kind) {
        std::string code;
        if (!FieldFirstRead(base, Kinds[size_t(kind)], code)) {
          // A damaged record ends the walk: the next read's seek would clear the bit.
          more = base.Error.Ok();
          continue;
        }
        // Looked up without adding, or every code in the file would enter Codes. A code not in the
        // list gives -1 and cannot belong to a change.
        int32_t codeNo = IndexOf(Codes, code, false);
        auto it = std::find_if(Pending.begin(), Pending.end(), [&](const TLxBCntChange &c) {
          return c.File == file && c.Kind == kind && c.Code == codeNo;
        });
        if (codeNo < 0 || it == Pending.end())
          continue;
        Log("БД p^=" + DeltaText(*it));
        if (!it->Zero())
          Apply(base, *it, "БД");
        // A change that could not be written also leaves Pending here, so a later record with the
        // same code is not tried for it in this pass.
        Settle(it, aside, "БД");
      }
    // A walk cut short by a file error proves nothing about the cards it did not reach.
    RestAside(file, aside, base.Error.Ok() ? TRest::Missing : TRest::Kept);
    index.IndxStampUpdate(base.Stamp);
    FileClose(base);
    ProcessMessages();
  }
  Pending.swap(aside);
}

// True only when every change was written. What is left stays in Pending, so calling it again
// retries just that.
bool TLxBCnt::Execute() {
  Log("Execute...");
  TChanges aside;
  PassIndex(aside);
  PassScan(aside);
  Log("Execute Done");
  return Pending.empty();
}

// Shows the pending changes that have zero deltas, or those that do not, one message each, and
// returns how many there were.
int32_t TLxBCnt::Show(bool zero, const std::string &caption) {
  int32_t count = 0;
  for (const TLxBCntChange &c : Pending)
    if (c.Zero() == zero) {
      MsgOK(caption, KindOf(c) + ":" + CodeOf(c) + "\r" + FileOf(c), "");
      ++count;
    }
  return count;
}

int32_t TLxBCnt::RestShow() { return Show(false, "Ошибка!"); }

int32_t TLxBCnt::MissingShow() { return Show(true, "Нет карточки!"); }

bool TLxBCnt::ExecuteAsk(const std::string &errorText, const std::string &missingText) {
  // Cleared once and not on each retry, so Applied covers the writes of all attempts.
  Applied.clear();
  for (;;) {
    if (Execute())
      return true;
    // Retry is offered only when a change still has deltas; a card that was not found gives only
    // the message below.
    if (RestShow() > 0 && MsgRetryAbort("Внимание!", errorText, "Повтор", "Отмена") == mrRetry)
      continue;
    if (MissingShow() > 0)
      MsgOK("Внимание!", missingText, "Отмена");
    return false;
  }
}

bool TLxBCnt::Run() {
  return ExecuteAsk("\rОшибка изменения счетчиков!\r\rСкорее всего произошла файловая ошибка."
                    "\r\rНажмите \"Повтор\" для повторения операции.\rЕсли ошибка не исчезает,"
                    "\rсообщите обслуживающему персоналу\rи выполняйте их рекомендации.\r",
                    "\rОбнаружены несуществующие коды карточек!\r\rТакая ошибка может возникать "
                    "только при\rкаком-либо программном или аппаратном сбое.\r\rСообщите об "
                    "ошибке\rобслуживающему персоналу\rи выполняйте их рекомендации.\r");
}

void TLxBCnt::Unapplied(const TLxBCnt &Wanted, TLxBCnt &Left) const {
  // A change still pending was not written (a file error, or a card its file lacks).
  for (const TLxBCntChange &w : Wanted.Pending) {
    bool pending = false;
    // Compared by text, because the numbers in a change belong to the name lists of its own
    // object.
    for (const TLxBCntChange &c : Pending)
      pending = pending || (FileOf(c) == Wanted.FileOf(w) && KindOf(c) == Wanted.KindOf(w) &&
                            CodeOf(c) == Wanted.CodeOf(w));
    if (pending)
      Left.ChangeAdd(Wanted.FileOf(w), Wanted.KindOf(w), Wanted.CodeOf(w), w.ClaimDelta,
                     w.BusyDelta);
  }
}

// A Sign of -1 gives the opposite changes. They are added to what To already holds for the same
// card and may cancel it.
void TLxBCnt::CopyTo(TLxBCnt &To, int32_t Sign) const {
  for (const TLxBCntChange &c : Pending)
    To.ChangeAdd(FileOf(c), KindOf(c), CodeOf(c), Sign * c.ClaimDelta, Sign * c.BusyDelta);
}

bool TLxBCnt::RunLeaving(TLxBCnt &Left) {
  TLxBCnt wanted;
  // Copied before the run, which removes or zeroes entries in Pending and would leave nothing to
  // compare with.
  CopyTo(wanted, 1);
  if (Run())
    return true;
  Unapplied(wanted, Left);
  return false;
}

bool TLxBCnt::RunWhole() {
  if (Run())
    return true;
  // What was written is taken back by what it moved, so a counter that stopped at 0 is
  // not raised above the value it had.
  TLxBCnt back;
  // The busy counter that went from 1 to 0 under a delta of -3 is raised by 1, back to 1, and not
  // by 3. Several writes to one card are summed by ChangeAdd.
  for (const TLxBCntChange &c : Applied)
    back.ChangeAdd(FileOf(c), KindOf(c), CodeOf(c), -c.ClaimDelta, -c.BusyDelta);
  Applied.clear();
  // Execute is called and not Run, so taking back puts no question to the user; the result stays
  // false in either case.
  back.Execute();
  return false;
}
