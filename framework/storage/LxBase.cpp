#include "framework/storage/LxBase.h"

#include "framework/storage/LxLog.h"
#include "platform/prompt/Prompt.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace {

const char Caption[] = "LxBase - Сообщение";
const char RetryCaption[] = "Повтор";
const char CancelCaption[] = "Отмена";
const size_t SignatureSize = 32;
const size_t SignatureTextSize = sizeof(LxBaseSignature) - 1;
const int ModeRead = 16;      // read-only, exclusive
const int ModeReadWrite = 18; // read-write, exclusive
const int32_t LockOffset = 47;
const int32_t StampOffset = 40;
// Read-ahead blocks: a jump reads the smallest, each further step in the same direction
// doubles it up to a chunk. A window holds at most AheadChunksMax chunks; a larger file is
// walked through a window that moves on, its few chunks used again while they are still in
// the processor's cache (filling fresh memory costs more than reading the file's bytes).
const int64_t AheadMin = 4096;
// A jump on by no more than this reads the bytes it passes over too: the window then holds
// both runs of slots that a walk takes by turns (the first slots of rewritten cards and the
// slots they grew into at the end of the file), where two windows would each drop the other.
const int64_t AheadBridge = 64 * 1024;
const int64_t AheadChunk = 1 << 20;
const size_t AheadChunksMax = 2;

// Chunks given back by closed holds, for the next hold of this thread: fresh memory costs
// more to fill than the file's bytes cost to read.
const size_t ChunkPoolMax = 16;
thread_local std::vector<std::unique_ptr<char[]>> ChunkPool;

// What this thread's holds left of each file they closed: the file's state at the close, the
// first slot of its last record, and the run of appends it belongs to (the epoch names the
// run, Appended holds the first slots of its records in order, an update's as its negative). A hold
// continues the run only when it finds the file exactly as the last close left it; anything else
// starts a new one.
struct TTrail {
  uint64_t Epoch = 0;
  TOsFileStat Stat;
  std::string Stamp;
  int32_t Last = -1;
  std::vector<int32_t> Appended;
  uint64_t Close = 0; // names the close that left it
};
// The free chain that the last close of a hold that had loaded one left, so that the next
// hold of that file, finding it as it was left, need not walk a chain a split made long.
struct TFreeKept {
  std::string File;
  uint64_t Close = 0;
  std::vector<TLxBRecList> Chain;
  std::unordered_set<int32_t> At;
  bool Indexed = false;
  TLxBRec System;
};
const size_t TrailFilesMax = 256;
const size_t TrailAppendsMax = size_t(1) << 18; // a longer run starts again
thread_local std::unordered_map<std::string, TTrail> Trails;
thread_local uint64_t TrailEpochs = 0;
thread_local uint64_t TrailCloses = 0;
thread_local TFreeKept FreeKept;

std::unique_ptr<char[]> ChunkTake() {
  if (ChunkPool.empty())
    return std::unique_ptr<char[]>(new char[size_t(AheadChunk)]);
  auto chunk = std::move(ChunkPool.back());
  ChunkPool.pop_back();
  return chunk;
}

void Put32(std::string &s, int32_t v) {
  uint32_t u = uint32_t(v);
  for (int i = 0; i < 4; ++i)
    s += char(uint8_t(u >> (8 * i)));
}

int32_t Get32(const char *p) {
  const auto *b = reinterpret_cast<const unsigned char *>(p);
  return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                 uint32_t(b[3]) << 24);
}

std::string LinksOf(const TLxBRec &rec) {
  std::string s;
  s.reserve(LxBaseLinkSize);
  Put32(s, rec.PrevSlot);
  Put32(s, rec.PrevRecord);
  Put32(s, rec.NextRecord);
  Put32(s, rec.NextSlot);
  return s;
}

void LinksSet(TLxBRec &rec, const char *p) {
  rec.PrevSlot = Get32(p);
  rec.PrevRecord = Get32(p + 4);
  rec.NextRecord = Get32(p + 8);
  rec.NextSlot = Get32(p + 12);
}

const char *Bool(bool b) { return b ? "True" : "False"; }

// A name or a value as the record format can hold it: up to its first NUL.
std::string_view StorableView(const std::string &text) {
  return std::string_view(text).substr(0, text.find('\0'));
}

// Whether a slot's data, cut or padded with NULs to the size of Piece, is Piece.
bool DataIs(const std::string &data, std::string_view piece) {
  const size_t n = std::min(data.size(), piece.size());
  return std::string_view(data).substr(0, n) == piece.substr(0, n) &&
         piece.find_first_not_of('\0', n) == std::string_view::npos;
}

// True when names, a run of names each followed by NUL, holds the name.
bool Listed(const std::string &names, const std::string &name) {
  std::string key = name + '\0';
  return names.compare(0, key.size(), key) == 0 || names.find('\0' + key) != std::string::npos;
}

// Strikes the name from a run of names each followed by NUL.
void Strike(std::string &names, const std::string &name) {
  std::string key = name + '\0';
  size_t at = names.compare(0, key.size(), key) == 0 ? 0 : names.find('\0' + key);
  if (at == std::string::npos)
    return;
  if (at != 0)
    ++at;
  names.erase(at, key.size());
}

// The NUL-ended pieces of a record's data, fetched slot by slot only as far as they are read.
// The first slot's data is read where it stands; it must outlive the tokens.
template <class TFetch> class TTokens {
public:
  TTokens(std::string_view first, TFetch fetch) : Buf(first), Fetch(std::move(fetch)) {}
  // False at the end of the chain (a piece cut off there is dropped) or on a read error.
  bool Token(std::string &out) {
    out.clear();
    for (;;) {
      size_t nul = Buf.find('\0', At);
      if (nul != std::string_view::npos) {
        out.append(Buf.substr(At, nul - At));
        At = nul + 1;
        return true;
      }
      out.append(Buf.substr(At));
      Own.clear();
      Buf = std::string_view();
      At = 0;
      if (!Fetch(Own))
        return false;
      Buf = Own;
    }
  }

  // Whether the slot read last holds nothing but NUL past the piece read last.
  bool RestEmpty() const { return Buf.find_first_not_of('\0', At) == std::string_view::npos; }

private:
  std::string Own;
  std::string_view Buf;
  size_t At = 0;
  TFetch Fetch;
};

template <class TFetch> TTokens<TFetch> Tokens(std::string_view first, TFetch fetch) {
  return TTokens<TFetch>(first, std::move(fetch));
}

// Reads the values of a group up to its end; false when the chain ended inside it, or when
// the group has no value: the writer stores an empty value as a blank, so a name followed at
// once by the group's end is a record overwritten (bytes without a NUL over its first slot run
// its name on into the NULs that ended it), not a record without what a reader looks for.
template <class TTok> bool GroupSkip(TTok &tokens) {
  std::string value;
  for (bool first = true; tokens.Token(value); first = false)
    if (value.empty())
      return !first;
  return false;
}

// Reads groups into the item list: only listed names when a filter is given, and with
// firstOnly each listed name from its first group only, stopping when all were found. True
// when the record ended at its end marker (or the filter had all it wanted), false when its
// slots ran out first.
template <class TTok>
bool GroupsRead(TTok &tokens, TLxBInfo &items, const std::string *filter, bool firstOnly) {
  std::string wanted = filter ? *filter : std::string();
  std::string name, value;
  for (;;) {
    if (filter && firstOnly && wanted.empty())
      return true;
    if (!tokens.Token(name))
      return false;
    if (name.empty())
      return true;
    bool take = !filter || Listed(wanted, name);
    if (!take) {
      if (!GroupSkip(tokens))
        return false;
      continue;
    }
    if (filter && firstOnly)
      Strike(wanted, name);
    for (bool first = true;; first = false) {
      if (!tokens.Token(value) || (first && value.empty()))
        return false; // cut, or a group without values (GroupSkip)
      if (value.empty())
        break;
      items.ItemAdd(name, value);
    }
  }
}

// The first group whose name is listed: its name and its values joined by NUL. Ended, when
// given, is set when the record's end marker was read.
template <class TTok>
bool GroupFind(TTok &tokens, const std::string &names, std::string &name, std::string &text,
               bool *ended = nullptr) {
  std::string value;
  for (;;) {
    if (!tokens.Token(name))
      return false;
    if (name.empty()) {
      if (ended)
        *ended = true;
      return false;
    }
    if (!Listed(names, name)) {
      if (!GroupSkip(tokens))
        return false;
      continue;
    }
    text.clear();
    for (bool first = true;; first = false) {
      if (!tokens.Token(value) || (first && value.empty()))
        return false; // cut, or a group without values (GroupSkip)
      if (value.empty())
        return true;
      if (!first)
        text += '\0';
      text += value;
    }
  }
}

// Whether a slot's data holds nothing but NUL from At on.
bool Rest(std::string_view data, size_t at) {
  return data.find_first_not_of('\0', at) == std::string_view::npos;
}

// The tokens of one slot's data, each ended by NUL; one cut off at the slot's end is none.
struct TSlotTokens {
  explicit TSlotTokens(std::string_view Data) : Data(Data) {}
  // The next token into Piece; false when none ends in the slot.
  bool Next() {
    const size_t nul = Data.find('\0', At);
    if (nul == std::string_view::npos)
      return false;
    Piece = Data.substr(At, nul - At);
    At = nul + 1;
    return true;
  }
  std::string_view Data, Piece;
  size_t At = 0;
};

// Whether a record's first group of Name is exactly Value alone, told from its first slot's
// data: 1 it is, 0 it is not, -1 when the answer lies in a later slot, -2 when a group before
// the answer has no value (a damaged record, GroupSkip).
// With the record's end marker met first, End is set past it.
int FirstGroupIs(std::string_view data, std::string_view name, std::string_view value,
                 size_t &end) {
  TSlotTokens tokens(data);
  std::string_view &piece = tokens.Piece;
  auto token = [&] { return tokens.Next(); };
  for (;;) {
    if (!token())
      return -1;
    if (piece.empty()) {
      end = tokens.At;
      return 0;
    }
    const bool sought = piece == name;
    if (!token())
      return -1;
    if (piece.empty())
      return -2;
    if (sought) {
      if (piece != value)
        return 0;
      if (!token())
        return -1;
      return piece.empty() ? 1 : 0;
    }
    do {
      if (!token())
        return -1;
    } while (!piece.empty());
  }
}

// Where a record's data ends: after the empty name that closes its groups; npos when the data
// holds no such end yet.
size_t GroupsEnd(std::string_view data) {
  TSlotTokens tokens(data);
  for (;;) {
    if (!tokens.Next())
      return std::string_view::npos;
    if (tokens.Piece.empty())
      return tokens.At;
    do {
      if (!tokens.Next())
        return std::string_view::npos;
    } while (!tokens.Piece.empty());
  }
}

} // namespace

struct TLxBase::THeader {
  std::string Signature;
  int32_t RecordSize = 0;
  std::string Stamp;
  uint8_t Lock = 0;
};

TLxBase::TLxBase() { SignatureSet(LxBaseSignature); }

TLxBase::~TLxBase() {
  if (Held && Opened())
    BaseClose();
}

void TLxBase::SignatureSet(const std::string &signature) {
  Signature = signature.substr(0, SignatureSize);
  Signature.resize(SignatureSize, ' ');
  HeaderSize = LxBaseHeaderSize;
}

void TLxBase::RecordSizeSet(int32_t n) {
  RecordSize = std::clamp(n, LxBaseRecordSizeMin, LxBaseRecordSizeMax);
  DataSize = RecordSize - LxBaseLinkSize;
}

// ---- Header and whole-file operations -------------------------------------------------------

bool TLxBase::HeaderGood(const THeader &h) const {
  // A slot size outside the range is refused like a foreign file: clamping it would put
  // every slot at the wrong offset (house decision 9).
  return h.Signature.compare(0, SignatureTextSize, LxBaseSignature) == 0 &&
         h.RecordSize >= LxBaseRecordSizeMin && h.RecordSize <= LxBaseRecordSizeMax;
}

// Up to three attempts at opening and reading the header, then the timed open-error box;
// Retry starts again. On success the file is left open. Without full only the signature and
// the slot size are read, and a short file is no error.
bool TLxBase::HeaderRead(THeader &h, int mode, bool full) {
  const int bytes = full ? LxBaseHeaderSize : int(SignatureSize) + 4;
  for (;;) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      Error.Clear();
      Reason = 0;
      OpenMode(mode);
      std::string raw = StrRead(bytes);
      if (Error.Ok() && full && raw.size() < size_t(bytes)) {
        Error.BitSet(LxErrRead);
        Reason = LxReasonDamaged; // shorter than a header
      }
      if (Error.Ok()) {
        h.Signature = raw.substr(0, SignatureSize);
        h.RecordSize = raw.size() >= SignatureSize + 4 ? Get32(raw.data() + SignatureSize)
                                                       : LxBaseRecordSizeMin;
        if (full) {
          h.Stamp = raw.substr(StampOffset, 6);
          h.Lock = uint8_t(raw[LockOffset]);
        }
        return true;
      }
      Close();
    }
    if (!AskTimed("\rОшибка открытия Базы Данных!\r" + FileName() + "\r" + ReasonLine(), "открытия",
                  2))
      return false;
  }
}

// The header, refused with its box when it is not one of ours; the file stays open only
// when it is.
bool TLxBase::HeaderTake(THeader &h, int mode) {
  if (!HeaderRead(h, mode, true))
    return false;
  if (HeaderGood(h))
    return true;
  Close(); // before the box, as the lock's box does
  MsgCancelTextLast(Caption, CancelCaption,
                    "\rФайл: " + FileName() + "\rне является Базой Данных формата LxBase!\r");
  return false;
}

void TLxBase::HeaderAdopt(const THeader &h) {
  SignatureSet(h.Signature);
  RecordSizeSet(h.RecordSize);
  // Slots stand on a grid of the slot size: a file cut inside its last slot (a write broken
  // off) ends, for the slots added next, where that slot would have ended.
  const int64_t end = std::max<int64_t>(Size() - LxBaseHeaderSize, 0);
  EndPos = int32_t((end + RecordSize - 1) / RecordSize * RecordSize);
  Stamp.BytesSet(h.Stamp);
}

// Every box of a failed step names the file and, on a line of its own after the name, what
// the system gave as the reason (a full disk, a read-only folder, a damaged file): without it
// the user cannot tell a fault to mend from one that passes, nor give up on a damaged file
// knowing it is damaged.
bool TLxBase::Ask(const std::string &text) {
  return MsgRetryAbort(Caption, text, RetryCaption, CancelCaption) == mrRetry;
}

// The timed retry box: it answers Retry by itself after the seconds it names.
bool TLxBase::AskTimed(const std::string &head, const char *attempt, int seconds) {
  std::string text = head + "\rЧерез " + std::to_string(seconds) +
                     " сек. будет осуществлена\rновая попытка " + attempt + " Базы Данных.\r";
  return MsgRetryAbortTimed(Caption, text, RetryCaption, CancelCaption, seconds * 1000, mrRetry) ==
         mrRetry;
}

// Up to three attempts at writing the lock byte.
bool TLxBase::LockWrite(uint8_t value) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    Seek(LockOffset);
    ByteWrite(value);
    if (Opened() && Error.Ok())
      return true;
  }
  return false;
}

bool TLxBase::BaseCreate() {
  LogWrite(20, "LxBase: BaseCreate...");
  FreeChainClear();
  Trails.erase(FileName());
  bool done = false;
  for (;;) {
    bool made = false;
    for (int attempt = 0; attempt < 3 && !made; ++attempt) {
      Close();
      Error.Clear();
      Rewrite();
      made = Error.Ok();
    }
    for (int attempt = 0; made && attempt < 3 && !done; ++attempt) {
      Error.Clear();
      Open();
      Stamp.NowSet();
      std::string bytes = Signature;
      Put32(bytes, RecordSize);
      Put32(bytes, 0);
      bytes += Stamp.BytesGet();
      bytes += std::string(2, '\0');
      bytes += std::string(size_t(RecordSize), '\0'); // the system slot
      StrWrite(bytes);
      done = Error.Ok();
      Close();
    }
    if (done)
      break;
    if (!AskTimed("\rОшибка создания Базы Данных!\r" + FileName() + "\r" + ReasonLine(), "создания",
                  2))
      break;
  }
  LogWrite(20, "LxBase: BaseCreate Done");
  return done;
}

bool TLxBase::BaseOpen() {
  LogWrite(20, "LxBase: BaseOpen...");
  Pos = 0;
  Rec = TLxBRec();
  WalkReset();
  AheadDrop();
  LinksKeptClear();
  LastKnown = -1;
  FreeChainClear();
  bool held = false, found = false;
  TOsFileStat stat;
  std::string stamp;
  for (;;) {
    THeader h;
    if (!HeaderTake(h, ModeReadWrite))
      break;
    stamp = h.Stamp;
    if (h.Lock != 0) {
      // A holder that ended without releasing: wait n seconds (2 for the usual 255). Closed
      // before the box, not after it: held open while the box waits, the file shut every
      // other program out, which met the open error in place of this box.
      Close();
      if (AskTimed("\rБаза Данных\r" + FileName() + "\rуже открыта и используется для работы!\r",
                   "открытия", h.Lock == 255 ? 2 : h.Lock))
        continue;
      break;
    }
    HeaderAdopt(h);
    // Taken before the lock byte is written, as the last close left the file.
    found = Handle().StatGet(stat);
    held = LockWrite(255);
    if (held)
      break;
    Close();
    if (!Ask("\rОшибка резервирования прав доступа (захвата)!\r" + FileName() + "\r" +
             ReasonLine()))
      break;
  }
  if (held) {
    Held = 255;
    TrailJoin(found ? &stat : nullptr, stamp);
  }
  LogWrite(20, "LxBase: BaseOpen Done");
  return held;
}

bool TLxBase::BaseClose() {
  LogWrite(20, "LxBase: BaseClose...");
  // Another program may change the file after the close: nothing read is kept but the trail,
  // which the next hold follows only when it finds the file as this close leaves it.
  const int32_t last = LastKnown;
  // Every operation saves the chain whole or drops it: a chain left is the file's.
  const bool keep = TrailHeld && ReadAhead && !FreeChain.empty() &&
                    !FreeChain.front().HeaderDirty && !FreeChain.back().HeaderDirty;
  TFreeKept kept;
  if (keep) {
    kept.Chain = std::move(FreeChain);
    kept.At = std::move(FreeAt);
    kept.Indexed = FreeIndexed;
    kept.System = SystemOnDisk;
  }
  AheadDrop();
  LinksKeptClear();
  LastKnown = -1;
  FreeChainClear();
  bool ok = false, found = false;
  TOsFileStat stat;
  for (;;) {
    // A close that failed leaves bit 4, which no seek clears: the Retry's writes would be
    // skipped and the "освобождения" box come back for ever.
    Error.Mask(~LxErrClose);
    if (!LockWrite(0)) {
      if (Ask("\rОшибка возвращения прав доступа (освобождения)!\r" + FileName() + "\r" +
              ReasonLine()))
        continue;
      break; // the file stays open and held
    }
    for (int attempt = 0; attempt < 3 && !ok; ++attempt) {
      // The close bit cleared before the write, not after it: the bit of a failed attempt
      // skipped the next one's write, which then closed as if the stamp were written.
      Error.Mask(~LxErrClose);
      Seek(StampOffset);
      StrWrite(Stamp.BytesGet());
      found = Error.Ok() && Handle().StatGet(stat);
      CloseOk();
      ok = !Opened();
    }
    if (ok)
      break;
    if (Ask("\rОшибка закрытия Базы Данных!\r" + FileName() + "\r" + ReasonLine()))
      continue;
    Close();
    break;
  }
  const uint64_t closed = TrailLeave(ok && found ? &stat : nullptr, last);
  if (closed != 0 && keep) {
    kept.File = FileName();
    kept.Close = closed;
    FreeKept = std::move(kept);
  } else if (FreeKept.File == FileName())
    FreeKept = TFreeKept();
  if (ok)
    Held = 0;
  LogWrite(20, "LxBase: BaseClose Done");
  return ok;
}

bool TLxBase::BaseCheckHeader() {
  LogWrite(20, "LxBase: BaseCheckHeader...");
  THeader h;
  bool ok = HeaderRead(h, ModeRead, false) && HeaderGood(h);
  Close();
  LogWrite(20, std::string("LxBase: BaseCheckHeader=") + Bool(ok));
  LogWrite(20, "LxBase: BaseCheckHeader Done");
  return ok;
}

bool TLxBase::BaseStampRead() {
  LogWrite(20, "LxBase: BaseStampRead...");
  Stamp.Clear();
  THeader h;
  bool ok = HeaderTake(h, ModeRead);
  Close();
  if (ok)
    Stamp.BytesSet(h.Stamp);
  LogWrite(20, "LxBase: BaseStampRead=" + Stamp.TextGet('.', " ", ':', '.'));
  LogWrite(20, "LxBase: BaseStampRead Done");
  return ok;
}

bool TLxBase::BaseHoldCheck() {
  LogWrite(20, "LxBase: BaseHoldCheck...");
  THeader h;
  bool ok = HeaderTake(h, ModeRead);
  Close();
  bool held = ok && h.Lock != 0;
  LogWrite(20, std::string("LxBase: BaseHoldCheck=") + Bool(held));
  LogWrite(20, "LxBase: BaseHoldCheck Done");
  return held;
}

bool TLxBase::BaseHoldFree() {
  LogWrite(20, "LxBase: BaseHoldFree...");
  THeader h;
  bool ok = HeaderTake(h, ModeReadWrite);
  if (ok) {
    HeaderAdopt(h);
    if (h.Lock == 0)
      Close();
    else
      ok = BaseClose();
  }
  LogWrite(20, std::string("LxBase: BaseHoldFree=") + Bool(ok));
  LogWrite(20, "LxBase: BaseHoldFree Done");
  return ok;
}

// ---- Slot steps ------------------------------------------------------------------------------

// Runs a seek and its transfer until it succeeds or the user gives up in the retry box.
template <class TText, class TStep> bool TLxBase::RetriedTold(TText &&text, TStep &&step) {
  for (;;) {
    if (!Opened()) {
      Error.BitSet(LxErrSeek);
      return false;
    }
    Reason = 0;
    if (step())
      return true;
    if (!Ask(std::string("\r") + text() + FileName() + "\r" + ReasonLine()))
      return false;
  }
}

template <class TStep> bool TLxBase::Retried(const char *text, TStep &&step) {
  return RetriedTold([text] { return text; }, step);
}

bool TLxBase::SlotReadAt(int32_t position, TLxBRec &rec, bool withData) {
  const int64_t at = int64_t(LxBaseHeaderSize) + position;
  // Want bytes from From on (fewer only at the end of the file, but never fewer than Least)
  // handed to Take; false when the read failed.
  const auto read = [&](int64_t from, int64_t want, int64_t least, const auto &take) {
    int64_t got = 0;
    const char *p = AheadRead(from, want, got);
    std::string raw;
    if (!p) {
      Seek(from);
      raw = StrRead(int(want));
      if (Error.Failed())
        return false;
      p = raw.data();
      got = int64_t(raw.size());
    }
    if (got < least) {
      Damaged(); // the file ends inside the slot's links
      return false;
    }
    take(p, got);
    return true;
  };
  const auto links = [&](const char *p, int64_t) { LinksSet(rec, p); };
  const auto header = [&] { return read(at, LxBaseLinkSize, LxBaseLinkSize, links); };
  bool done = false;
  if (!withData)
    done = Retried("Ошибка чтения заголовка записи!\r",
                   [&] { return LinksFromKept(position, rec) || header(); });
  else {
    // The whole slot in one transfer where it goes well; one that failed is read again as
    // the link header and then the data part, each under its own box.
    done = Opened() && read(at, RecordSize, LxBaseLinkSize, [&](const char *p, int64_t got) {
             LinksSet(rec, p);
             rec.Data.assign(p + LxBaseLinkSize, size_t(got - LxBaseLinkSize));
           });
    done = done ||
           (Retried("Ошибка чтения заголовка записи!\r", header) &&
            Retried("Ошибка чтения данных записи!\r", [&] {
              return read(at + LxBaseLinkSize, DataSize, 0,
                          [&](const char *p, int64_t got) { rec.Data.assign(p, size_t(got)); });
            }));
  }
  if (!done)
    return false;
  // A slot cut short by the end of the file is damaged, not a record that ends where the cut
  // fell: the search and the view would read it apart, and a save would add a second card.
  if (withData && rec.Data.size() < size_t(DataSize)) {
    Damaged();
    return false;
  }
  return true;
}

// A slot's links, its data cut or padded to the slot's size, or both, onto Bytes.
void TLxBase::SlotBytesAdd(std::string &Bytes, const TLxBRec &rec, bool header, bool data) const {
  if (header)
    Bytes += LinksOf(rec);
  if (data) {
    Bytes.append(rec.Data, 0, size_t(DataSize));
    Bytes.resize(Bytes.size() + size_t(DataSize) - std::min(rec.Data.size(), size_t(DataSize)),
                 '\0');
  }
}

bool TLxBase::SlotWriteAt(int32_t position, const TLxBRec &rec, bool header, bool data) {
  if (!header && !data)
    return true;
  std::string bytes;
  bytes.reserve(size_t(RecordSize));
  SlotBytesAdd(bytes, rec, header, data);
  return BytesWrite(int64_t(LxBaseHeaderSize) + position + (header ? 0 : LxBaseLinkSize), bytes,
                    !data     ? "Ошибка сохранения заголовка записи!\r"
                    : !header ? "Ошибка сохранения данных записи!\r"
                              : nullptr,
                    [&] {
                      if (header)
                        LinksKeep(position, bytes.data());
                    });
}

// One transfer of slot bytes; Kept keeps the links it wrote, once it went well.
bool TLxBase::BytesWrite(int64_t at, const std::string &bytes, const char *message,
                         const std::function<void()> &Kept) {
  if (!Appending)
    TrailBreak();
  // Whole slots go in one transfer; the box names the part of the slot the failure met, as
  // the header and data writes apart would.
  const auto told = [&] {
    if (message)
      return message;
    return WriteReached % RecordSize < LxBaseLinkSize ? "Ошибка сохранения заголовка записи!\r"
                                                      : "Ошибка сохранения данных записи!\r";
  };
  return RetriedTold(told, [&] {
    WriteReached = 0;
    Seek(at);
    StrWrite(bytes);
    if (Error.Failed()) {
      AheadDrop(); // what reached the file is not known
      LinksKeptClear();
      return false;
    }
    AheadWrote(at, bytes);
    Kept();
    return true;
  });
}

bool TLxBase::SlotGo(int32_t position) {
  WalkReset();
  FromSystem = position == 0;
  bool ok = Retried(
      position == 0 ? "Ошибка поиска системной строки!\r" : "Ошибка позиционирования!\r", [&] {
        // While reading ahead every transfer seeks for itself: the seek is only its bits.
        if (ReadAhead && Held && position >= 0)
          Error.Mask(~(LxErrSeek | LxErrRead | LxErrWrite));
        else
          Seek(int64_t(LxBaseHeaderSize) + position);
        return Error.Ok();
      });
  if (ok)
    Pos = position;
  return ok;
}

bool TLxBase::SlotHeaderRead() { return LinksRead(Pos, Rec); }

inline bool TLxBase::LinksRead(int32_t position, TLxBRec &rec) {
  const int64_t off = int64_t(LxBaseHeaderSize) + position - AheadStart;
  if (ReadAhead && Held && off >= 0 && off + LxBaseLinkSize <= AheadLen &&
      off % AheadChunk + LxBaseLinkSize <= AheadChunk && Opened()) {
    Error.Mask(~(LxErrSeek | LxErrRead | LxErrWrite));
    if (Error.Ok()) {
      LinksSet(rec, AheadChunks[size_t(off / AheadChunk)].get() + off % AheadChunk);
      return true;
    }
  }
  return SlotReadAt(position, rec, false);
}

bool TLxBase::SlotDataRead() {
  return Retried("Ошибка чтения данных записи!\r", [&] {
    int64_t got = 0;
    if (const char *p =
            AheadRead(int64_t(LxBaseHeaderSize) + Pos + LxBaseLinkSize, DataSize, got)) {
      Rec.Data.assign(p, size_t(got));
      return true;
    }
    Seek(int64_t(LxBaseHeaderSize) + Pos + LxBaseLinkSize);
    std::string data = StrRead(DataSize);
    if (Error.Failed())
      return false;
    Rec.Data = std::move(data);
    return true;
  });
}

bool TLxBase::SlotRead() { return SlotReadAt(Pos, Rec, true); }
// A caller's own slot writes may relink anything: the last record is looked for again.
bool TLxBase::SlotHeaderWrite() {
  LastKnown = -1;
  FreeChainClear();
  return SlotWriteAt(Pos, Rec, true, false);
}

bool TLxBase::SlotDataWrite() { return SlotWriteAt(Pos, Rec, false, true); }

bool TLxBase::SlotWrite() {
  LastKnown = -1;
  FreeChainClear();
  return SlotWriteAt(Pos, Rec, true, true);
}

// ---- Read-ahead ------------------------------------------------------------------------------

// Serves a read as the file would: the seek, read and write bits cleared first, and nothing
// read while another bit is set.
const char *TLxBase::AheadRead(int64_t at, int64_t want, int64_t &got) {
  if (!ReadAhead || !Held || !Opened())
    return nullptr;
  auto inside = [&] {
    int64_t end = AheadStart + AheadLen;
    return at >= AheadStart && at < end && (at + want <= end || AheadEof);
  };
  if (!inside() && (!AheadFill(at, want) || !inside()))
    return nullptr;
  Error.Mask(~(LxErrSeek | LxErrRead | LxErrWrite));
  if (Error.Failed())
    return nullptr;
  got = std::min(want, AheadStart + AheadLen - at);
  const int64_t off = at - AheadStart, in = off % AheadChunk;
  const char *chunk = AheadChunks[size_t(off / AheadChunk)].get();
  if (in + got <= AheadChunk)
    return chunk + in;
  const int64_t first = AheadChunk - in;
  std::memcpy(AheadJoin, chunk + in, size_t(first));
  std::memcpy(AheadJoin + first, AheadChunks[size_t(off / AheadChunk) + 1].get(),
              size_t(got - first));
  return AheadJoin;
}

bool TLxBase::AheadFill(int64_t at, int64_t want) {
  if (Error.Failed() || want > LxBaseRecordSizeMax)
    return false;
  const int64_t end = AheadStart + AheadLen;
  const int64_t limit = int64_t(AheadChunksMax) * AheadChunk;
  const bool onward = AheadLen > 0 && !AheadEof && at >= AheadStart &&
                      at <= end + std::max(AheadBlock, AheadBridge);
  if (onward && at + want - AheadStart <= limit) {
    AheadBlock = std::min(AheadBlock * 2, AheadChunk);
    return AheadExtend(std::min(std::max(at + want, end + AheadBlock), AheadStart + limit));
  }
  // Elsewhere, or on past the limit: a new window. Going on or stepping back before this
  // one, the block keeps growing (back, it lies before the slot); a jump takes a little
  // before the slot too, where the neighbours a record is checked against lie.
  const bool backward = AheadLen > 0 && at < AheadStart && at + AheadBlock >= AheadStart;
  AheadBlock = onward || backward ? std::min(AheadBlock * 2, AheadChunk) : AheadMin;
  const int64_t start =
      std::max<int64_t>(LxBaseHeaderSize, backward ? at + want - AheadBlock : at - AheadMin / 8);
  AheadDrop();
  AheadStart = start;
  return AheadExtend(std::max(at + want, start + AheadBlock));
}

// Reads on from the window's end up to Until (or the end of the file).
bool TLxBase::AheadExtend(int64_t until) {
  TOsFile &file = Handle();
  while (AheadStart + AheadLen < until && !AheadEof) {
    const size_t index = size_t(AheadLen / AheadChunk);
    const int64_t in = AheadLen % AheadChunk;
    if (index == AheadChunks.size())
      AheadChunks.push_back(ChunkTake());
    const int64_t n = std::min(AheadChunk - in, until - AheadStart - AheadLen);
    int64_t got =
        file.Seek(AheadStart + AheadLen) ? file.Read(AheadChunks[index].get() + in, n) : -1;
    if (got < 0) {
      AheadDrop();
      return false;
    }
    AheadLen += got;
    AheadEof = got < n;
  }
  return true;
}

// Puts bytes into the window at file offset At, taking chunks as it grows.
void TLxBase::AheadPut(int64_t at, const char *data, int64_t n) {
  while (n > 0) {
    const int64_t off = at - AheadStart, in = off % AheadChunk;
    const size_t index = size_t(off / AheadChunk);
    while (index >= AheadChunks.size())
      AheadChunks.push_back(ChunkTake());
    const int64_t part = std::min(n, AheadChunk - in);
    std::memcpy(AheadChunks[index].get() + in, data, size_t(part));
    at += part;
    data += part;
    n -= part;
  }
}

// A write that went to the file: the window takes the bytes it covers, and grows with bytes
// written right at its end when it reaches the end of the file.
void TLxBase::AheadWrote(int64_t at, const std::string &bytes) {
  if (AheadLen == 0 && !AheadEof)
    return;
  const int64_t n = int64_t(bytes.size()), end = AheadStart + AheadLen;
  const int64_t from = std::max(at, AheadStart), to = std::min(at + n, end);
  if (from < to)
    AheadPut(from, bytes.data() + (from - at), to - from);
  if (at + n <= end || !AheadEof)
    return;
  if (at >= AheadStart && at <= end &&
      at + n - AheadStart <= int64_t(AheadChunksMax) * AheadChunk) {
    AheadPut(end, bytes.data() + (end - at), at + n - end);
    AheadLen = at + n - AheadStart;
  } else {
    AheadEof = false; // the file now goes on past the window
  }
}

void TLxBase::LinksKeep(int32_t position, const char *bytes) {
  // The slot of the same place, else the one written longest ago.
  TLinksKept *slot = &LinksKept[0];
  for (TLinksKept &k : LinksKept) {
    if (k.At == position) {
      slot = &k;
      break;
    }
    if (k.Age < slot->Age)
      slot = &k;
  }
  slot->At = position;
  slot->Age = ++LinksAge;
  std::memcpy(slot->Bytes, bytes, size_t(LxBaseLinkSize));
}

void TLxBase::LinksKeptClear() {
  LinksKept.fill(TLinksKept());
  LinksAge = 0;
}

// Served as the window serves a read (see AheadRead): only while held, where nobody else
// writes the file.
bool TLxBase::LinksFromKept(int32_t position, TLxBRec &rec) {
  if (!ReadAhead || !Held || !Opened())
    return false;
  for (const TLinksKept &k : LinksKept)
    if (k.At == position) {
      Error.Mask(~(LxErrSeek | LxErrRead | LxErrWrite));
      if (Error.Failed())
        return false;
      LinksSet(rec, k.Bytes);
      return true;
    }
  return false;
}

void TLxBase::AheadDrop() {
  for (auto &chunk : AheadChunks)
    if (ChunkPool.size() < ChunkPoolMax)
      ChunkPool.push_back(std::move(chunk));
  AheadChunks.clear();
  AheadStart = 0;
  AheadLen = 0;
  AheadEof = false;
}

// ---- Walks -----------------------------------------------------------------------------------

void TLxBase::Damaged() {
  Error.BitSet(LxErrRead);
  Reason = LxReasonDamaged;
  LogWrite(20, "LxBase: damaged slot chain in " + FileName());
}

// A link leading out of the file, or into the middle of a slot, is a read error, not a place
// to go: a write there would land on the links of other slots.
inline bool TLxBase::LinkValid(int32_t link) {
  if (link > 0 && link < EndPos && link % RecordSize == 0)
    return true;
  Damaged();
  return false;
}

// The guard of every walk along slot links, so that a damaged file can neither hang nor
// lead a reader astray: true when the walk may follow the link. A link out of the file is a
// read error; a sound chain takes fewer steps in one direction than the file has slots, so
// reaching that many means a cycle. Turning round starts the count again.
inline bool TLxBase::WalkStep(TWalk &walk, int32_t link, int dir) {
  if (!LinkValid(link))
    return false;
  if (walk.Dir != dir) {
    walk.Dir = dir;
    walk.Steps = 0;
  }
  // As many steps as the file has slots: Steps * RecordSize reaches EndPos.
  if (int64_t(++walk.Steps) * std::max(RecordSize, 1) >= EndPos) {
    Damaged();
    return false;
  }
  return true;
}

void TLxBase::WalkReset() {
  RecordWalk = TWalk();
  SlotWalk = TWalk();
  ListReached = -1;
  ListFrom = 0;
}

// A block of zeros (one a crash left unwritten, say) over a record's first slot reads as the
// list's last record, an empty one, and every record behind it would be taken as missing, or
// lost to an append linked behind it. The first slot of a record behind another links back to
// it; one whose back link was set to the system slot by a removal broken off keeps its data,
// and a record of no items links back too.
bool TLxBase::ZeroedBehindRecord(int32_t from, int32_t position, const TLxBRec &rec,
                                 bool dataRead) {
  if (from == 0 || rec.PrevSlot != 0 || rec.PrevRecord != 0 || rec.NextRecord != 0 ||
      rec.NextSlot != 0)
    return false;
  if (dataRead && !Rest(rec.Data, 0))
    return false;
  if (!dataRead) {
    TLxBRec slot;
    if (!SlotReadAt(position, slot, true) || !Rest(slot.Data, 0))
      return false;
  }
  Damaged();
  return true;
}

bool TLxBase::RecordStep(bool forward) {
  if (!SlotHeaderRead())
    return false;
  // The list links records by their first slots: one that led into the middle of a chain
  // would have its slot read as a record, and the chain's first slot as the same one.
  if (Pos == ListReached && Pos != 0 && Rec.PrevSlot != 0) {
    Damaged();
    return false;
  }
  if (Pos == ListReached && (ZeroedBehindRecord(ListFrom, Pos, Rec, false) || Error.Failed()))
    return false;
  int32_t link = forward ? Rec.NextRecord : Rec.PrevRecord;
  if (link == 0) {
    if (forward && FromSystem)
      LastKnown = Pos;
    return false;
  }
  FromSystem = FromSystem && forward;
  SlotWalk = TWalk();
  if (!WalkStep(RecordWalk, link, forward ? 1 : -1))
    return false;
  ListFrom = forward ? Pos : 0;
  Pos = link;
  ListReached = link;
  return true;
}

bool TLxBase::SlotStep(bool forward) {
  if (!SlotHeaderRead())
    return false;
  int32_t link = forward ? Rec.NextSlot : Rec.PrevSlot;
  if (link == 0)
    return false;
  FromSystem = false;
  if (!WalkStep(SlotWalk, link, forward ? 1 : -1))
    return false;
  Pos = link;
  return true;
}

bool TLxBase::SystemSlotGo() { return SlotGo(0); }
bool TLxBase::SlotNext() { return SlotStep(true); }
bool TLxBase::SlotPrior() { return SlotStep(false); }
bool TLxBase::RecordNext() { return RecordStep(true); }
bool TLxBase::RecordPrior() { return RecordStep(false); }

bool TLxBase::SlotFirst() {
  SlotWalk = TWalk();
  while (SlotPrior()) {
  }
  return Error.Ok();
}

bool TLxBase::RecordFirst() { return SystemSlotGo() && RecordNext(); }

bool TLxBase::RecordLast() {
  if (!RecordFirst())
    return false;
  while (RecordNext()) {
  }
  return Error.Ok();
}

bool TLxBase::RecordGo(int32_t n) {
  if (!SystemSlotGo())
    return false;
  for (int32_t i = 0; i < n; ++i)
    if (!RecordNext())
      return false;
  return true;
}

// The current record's first slot, read whole into the current slot.
bool TLxBase::FirstSlotGo() {
  if (!SlotRead())
    return false;
  for (TWalk walk; Rec.PrevSlot != 0;) {
    if (!WalkStep(walk, Rec.PrevSlot))
      return false;
    FromSystem = false;
    Pos = Rec.PrevSlot;
    if (!SlotRead())
      return false;
  }
  return true;
}

// ---- Position stack --------------------------------------------------------------------------

void TLxBase::PosSave() { Saved.push_back({Pos, Rec, RecordWalk, SlotWalk}); }

void TLxBase::Pop() {
  Pos = Saved.back().Pos;
  Rec = std::move(Saved.back().Rec);
  RecordWalk = Saved.back().RecordWalk;
  SlotWalk = Saved.back().SlotWalk;
  Saved.pop_back();
}

bool TLxBase::PosRestore() {
  if (Saved.empty())
    return false;
  Pop();
  FromSystem = false;
  return true;
}

bool TLxBase::PosPeek() {
  if (Saved.empty())
    return false;
  Pos = Saved.back().Pos;
  Rec = Saved.back().Rec;
  RecordWalk = Saved.back().RecordWalk;
  SlotWalk = Saved.back().SlotWalk;
  FromSystem = false;
  return true;
}

void TLxBase::PosDrop() {
  if (!Saved.empty())
    Saved.pop_back();
}

void TLxBase::PosClear() { Saved.clear(); }

// ---- Direct readers --------------------------------------------------------------------------

// The record data that follows a slot: the next slots along NextSlot, read one by one only
// as far as a reader goes.
// With After, the link out of the last slot fetched is kept there.
auto TLxBase::SlotFetch(int32_t next, int32_t *after) {
  if (after)
    *after = next;
  return [this, next, after, prev = Pos, walk = TWalk()](std::string &data) mutable {
    if (next == 0)
      return false;
    TLxBRec slot;
    if (!WalkStep(walk, next) || !SlotReadAt(next, slot, true))
      return false;
    // A slot that does not link back belongs to another chain (a free one, say): its data is
    // not this record's, and would change under it.
    if (slot.PrevSlot != prev) {
      Damaged();
      return false;
    }
    data = std::move(slot.Data);
    prev = next;
    next = slot.NextSlot;
    if (after)
      *after = next;
    return true;
  };
}

// Whether the name is one of a run of names each followed by NUL, as Listed tells it.
bool ListedIn(std::string_view names, std::string_view name) {
  for (size_t at = 0, nul; (nul = names.find('\0', at)) != std::string_view::npos; at = nul + 1)
    if (names.substr(at, nul - at) == name)
      return true;
  return false;
}

// GroupFind over a first slot's data alone: 1 found (name and text set as GroupFind sets them),
// 0 the record ends first (End set past its end marker), -1 when the answer lies in a later
// slot (nothing set), -2 when a group before the answer has no value (GroupSkip).
int GroupFindIn(std::string_view data, const std::string &names, std::string &name,
                std::string &text, size_t &end) {
  TSlotTokens tokens(data);
  std::string_view &piece = tokens.Piece;
  auto token = [&] { return tokens.Next(); };
  for (;;) {
    if (!token())
      return -1;
    if (piece.empty()) {
      name.clear();
      end = tokens.At;
      return 0;
    }
    const std::string_view group = piece;
    const bool listed = ListedIn(names, group);
    const size_t values = tokens.At;
    for (bool first = true;; first = false) {
      if (!token())
        return -1;
      if (piece.empty() && first)
        return -2;
      if (piece.empty())
        break;
    }
    if (listed) {
      name.assign(group);
      // The values up to the group's end, each followed by NUL: joined by NUL.
      text.assign(data.substr(values, tokens.At - 1 - values));
      if (!text.empty())
        text.pop_back();
      return 1;
    }
  }
}

// The writer ends a record in its last slot, with NUL after the end marker: an end marker
// met before more data or more slots is a record whose key or first groups were overwritten,
// so a search cannot pass it as a record without what it looks for.
bool TLxBase::EndSound(bool rest, int32_t after) {
  if (rest && after == 0)
    return true;
  Damaged();
  return false;
}

bool TLxBase::ScanFirstOf(const std::string &names, std::string &name, std::string &text) {
  // Kept from scan to scan, so that reading a field of every record takes no memory.
  thread_local TLxBRec slot;
  if (!SlotReadAt(Pos, slot, true))
    return false;
  // Most records hold what is looked for in their first slot: read there in place.
  size_t end = 0;
  const int found = GroupFindIn(slot.Data, names, name, text, end);
  if (found == -2) {
    Damaged();
    return false;
  }
  if (found >= 0) {
    if (found == 0 && Pos != 0) // the system slot's NextSlot is the free chain's
      EndSound(Rest(slot.Data, end), slot.NextSlot);
    return found == 1 && Error.Ok();
  }
  // Reading on may ask the user, and a scan run meanwhile would refill the kept slot.
  const std::string first = slot.Data;
  int32_t after = 0;
  auto tokens = Tokens(first, SlotFetch(slot.NextSlot, &after));
  bool ended = false;
  const bool read = GroupFind(tokens, names, name, text, &ended);
  if (ended && Pos != 0)
    EndSound(tokens.RestEmpty(), after);
  // The chain ran out inside a name or a group: the record lost its end marker, and is no
  // record without the group (it may be the one sought).
  else if (!read && Pos != 0 && Error.Ok())
    Damaged();
  return read && Error.Ok();
}

bool TLxBase::FieldRead(const std::string &name, std::string &text) {
  std::string found;
  text.clear();
  return ScanFirstOf(name + '\0', found, text);
}

bool TLxBase::FieldReadFirstOf(const std::string &names, std::string &name, std::string &text) {
  name.clear();
  text.clear();
  return ScanFirstOf(names, name, text);
}

bool TLxBase::RecordFind(const std::string &name, const std::string &value) {
  TLxBRec slot;
  if (!SlotReadAt(Pos, slot, false))
    return false;
  std::string piece;
  for (;;) {
    if (slot.NextRecord == 0) {
      if (FromSystem)
        LastKnown = Pos;
      return false;
    }
    SlotWalk = TWalk();
    if (!WalkStep(RecordWalk, slot.NextRecord))
      return false;
    const int32_t from = Pos;
    Pos = slot.NextRecord;
    if (!SlotReadAt(Pos, Rec, true))
      return false;
    if (Rec.PrevSlot != 0) {
      Damaged(); // the list led into the middle of a record's chain
      return false;
    }
    if (ZeroedBehindRecord(from, Pos, Rec, true))
      return false;
    slot.NextRecord = Rec.NextRecord;
    const bool match = FirstGroupMatches(name, value, piece);
    if (Error.Failed())
      return false;
    if (match)
      return true;
  }
}

// The first group of the name must be exactly name NUL value NUL NUL.
bool TLxBase::FirstGroupMatches(const std::string &name, const std::string &value,
                                std::string &piece) {
  size_t end = std::string::npos;
  const int first = FirstGroupIs(Rec.Data, name, value, end);
  if (first == -2) {
    Damaged();
    return false;
  }
  if (first >= 0) {
    if (end != std::string::npos)
      EndSound(Rest(Rec.Data, end), Rec.NextSlot);
    return first == 1;
  }
  int32_t after = 0;
  auto tokens = Tokens(Rec.Data, SlotFetch(Rec.NextSlot, &after));
  // The chain ran out inside a name or a group: the record lost its end marker, and a search
  // must not pass it as a record without the group (it may be the one sought).
  const auto cut = [&] {
    if (Error.Ok())
      Damaged();
    return false;
  };
  while (tokens.Token(piece)) {
    if (piece.empty()) {
      EndSound(tokens.RestEmpty(), after);
      return false;
    }
    if (piece == name) {
      if (!tokens.Token(piece))
        return cut();
      // A group without values, as the first slot alone tells it: no record the writer left,
      // and no match of an empty value.
      if (piece.empty()) {
        Damaged();
        return false;
      }
      if (piece != value)
        return false;
      if (!tokens.Token(piece))
        return cut();
      return piece.empty();
    }
    if (!GroupSkip(tokens))
      return cut();
  }
  return cut();
}

bool TLxBase::RecordIs(const std::string &name, const std::string &value) {
  if (Pos == 0 || !SlotReadAt(Pos, Rec, true) || Rec.PrevSlot != 0)
    return false;
  std::string piece;
  return FirstGroupMatches(name, value, piece) && Error.Ok();
}

// ---- Item list from and to slots -------------------------------------------------------------

void TLxBase::ItemsFromSlots() {
  ItemsClear();
  if (!RecordChain.empty()) {
    size_t next = 1;
    auto tokens = Tokens(RecordChain.front().Rec.Data, [&](std::string &data) {
      if (next >= RecordChain.size())
        return false;
      data = RecordChain[next++].Rec.Data;
      return true;
    });
    if (!GroupsRead(tokens, *this, nullptr, false) || next < RecordChain.size() ||
        !tokens.RestEmpty())
      Damaged(); // cut or overwritten, as ViewRead tells it
  }
  ItemFirst();
}

void TLxBase::ItemsToSlots() {
  // An append of no items still writes a record, its end marker alone: an append that answered
  // true with no record written and nothing new current would report a failure as success.
  if (Items().empty() && !RecordChain.empty()) {
    RecordUnlink();
    return;
  }
  // Adjacent items of one name form one group. A name or value is written up to a NUL it
  // may hold, an empty value as one blank, and an item without a name is left out: anything
  // else would cut the record short when it is read back.
  std::string bytes;
  bytes.reserve(RecordChain.size() * size_t(DataSize));
  std::string_view group;
  bool inGroup = false;
  for (auto &item : Items()) {
    const std::string_view name = StorableView(item.Name);
    std::string_view value = StorableView(item.Value);
    if (name.empty())
      continue;
    if (value.empty())
      value = " ";
    if (!inGroup || name != group) {
      if (inGroup)
        bytes += '\0';
      bytes += name;
      bytes += '\0';
      group = name;
      inGroup = true;
    }
    bytes += value;
    bytes += '\0';
  }
  if (inGroup)
    bytes += '\0';
  bytes += '\0'; // the end marker

  const size_t dataSize = size_t(DataSize);
  const size_t pieces = (bytes.size() + dataSize - 1) / dataSize;
  bytes.resize(pieces * dataSize, '\0');
  // A change that would rewrite the slots after the first in place could stop with some of
  // them new and some old. The record's new tail goes into other slots instead, and its one
  // first slot, written last in one transfer, switches from the old content to the new: a
  // failure on the way leaves the record as it was, a failure after it as it is now.
  Retired.clear();
  const auto piece = [&](size_t i) {
    return std::string_view(bytes).substr(i * dataSize, dataSize);
  };
  bool tailChanges = RecordChain.size() > 1 && RecordChain.size() != pieces;
  for (size_t i = 1; !tailChanges && i < RecordChain.size(); ++i)
    tailChanges = !DataIs(RecordChain[i].Rec.Data, piece(i));
  if (tailChanges) {
    Retired.assign(std::make_move_iterator(RecordChain.begin() + 1),
                   std::make_move_iterator(RecordChain.end()));
    RecordChain.resize(1);
  }
  for (size_t i = 0; i < pieces; ++i) {
    if (i < RecordChain.size()) {
      TLxBRecList &node = RecordChain[i];
      if (!DataIs(node.Rec.Data, piece(i))) {
        node.Rec.Data.assign(piece(i));
        node.DataDirty = true;
      }
      continue;
    }
    if (!FreeSlotTake()) {
      TLxBRecList fresh;
      fresh.Pos = EndPos;
      fresh.HeaderDirty = fresh.DataDirty = true;
      EndPos += RecordSize;
      RecordChain.push_back(std::move(fresh));
    }
    TLxBRecList &node = RecordChain[i];
    node.Rec.Data.assign(piece(i));
    if (i == 0) {
      node.Rec.PrevRecord = Prior ? Prior->Pos : 0;
      node.Rec.NextRecord = Next ? Next->Pos : 0;
      if (Prior) {
        Prior->Rec.NextRecord = node.Pos;
        Prior->HeaderDirty = true;
      }
      if (Next) {
        Next->Rec.PrevRecord = node.Pos;
        Next->HeaderDirty = true;
      }
    } else {
      TLxBRecList &before = RecordChain[i - 1];
      node.Rec.PrevSlot = before.Pos;
      before.Rec.NextSlot = node.Pos;
      before.HeaderDirty = true;
    }
  }
  TLxBRecList &last = RecordChain[pieces - 1];
  if (last.Rec.NextSlot != 0) {
    last.Rec.NextSlot = 0;
    last.HeaderDirty = true;
  }
  for (size_t i = pieces; i < RecordChain.size(); ++i)
    FreeSlotPut(RecordChain[i]);
  RecordChain.resize(pieces);
}

void TLxBase::RecordUnlink() {
  if (Prior) {
    Prior->Rec.NextRecord = Next ? Next->Pos : 0;
    Prior->HeaderDirty = true;
  }
  if (Next) {
    Next->Rec.PrevRecord = Prior ? Prior->Pos : 0;
    Next->HeaderDirty = true;
  }
  for (auto &node : RecordChain)
    FreeSlotPut(node);
  RecordChain.clear();
}

// ---- Chains ----------------------------------------------------------------------------------

void TLxBase::FreeChainClear() {
  FreeChain.clear();
  FreeAt.clear();
  FreeIndexed = false;
  FreeTaken = false;
}

bool TLxBase::FreeHas(int32_t position) {
  if (!FreeIndexed) {
    FreeAt.clear();
    for (const TLxBRecList &node : FreeChain)
      FreeAt.insert(node.Pos);
    FreeIndexed = true;
  }
  return FreeAt.count(position) != 0;
}

// While the file is held nobody else changes it and every change of this hold goes through
// the chains, so the free chain the last operation saved is the file's: a split or merge that
// frees thousands of slots then costs no walk of them on every write. A failed write, a
// caller's own slot write and the end of the hold drop it.
bool TLxBase::FreeChainLoad() {
  if (ReadAhead && Held && Opened() && !FreeChain.empty()) {
    FreeTaken = false;
    return true;
  }
  FreeChainClear();
  TLxBRecList node;
  if (!SlotReadAt(0, node.Rec, false))
    return false;
  SystemOnDisk = node.Rec;
  FreeChain.push_back(node);
  for (TWalk walk; node.Rec.NextSlot != 0;) {
    int32_t link = node.Rec.NextSlot;
    const int32_t before = node.Pos;
    if (!WalkStep(walk, link) || !SlotReadAt(link, node.Rec, false))
      return false;
    // A free slot belongs to no record and links back to the free slot before it: a slot of
    // the record list in the chain would be handed out over its data.
    if (node.Rec.PrevRecord != 0 || node.Rec.NextRecord != 0 || node.Rec.PrevSlot != before) {
      Damaged();
      return false;
    }
    node.Pos = link;
    FreeChain.push_back(node);
  }
  return true;
}

bool TLxBase::FreeSlotTake() {
  if (FreeChain.size() < 2)
    return false;
  TLxBRecList node = std::move(FreeChain.back());
  FreeChain.pop_back();
  if (FreeIndexed)
    FreeAt.erase(node.Pos);
  node.Rec = TLxBRec();
  node.HeaderDirty = node.DataDirty = true;
  RecordChain.push_back(std::move(node));
  FreeChain.back().Rec.NextSlot = 0;
  FreeChain.back().HeaderDirty = true;
  FreeTaken = true;
  return true;
}

void TLxBase::FreeSlotPut(const TLxBRecList &slot) {
  TLxBRecList node;
  node.Pos = slot.Pos;
  node.Rec.PrevSlot = FreeChain.back().Pos;
  node.HeaderDirty = node.DataDirty = true;
  FreeChain.back().Rec.NextSlot = node.Pos;
  FreeChain.back().HeaderDirty = true;
  if (FreeIndexed)
    FreeAt.insert(node.Pos);
  FreeChain.push_back(std::move(node));
  FreeTaken = false;
}

// Writes what is dirty of one node: the free chain writes link headers only. The system slot
// serves two chains; a write of it in one role keeps the other role's link as on disk, so
// the write orders hold for it too.
bool TLxBase::NodeSave(TLxBRecList &node, bool freeRole) {
  if (!node.HeaderDirty && !(node.DataDirty && !freeRole))
    return true;
  bool ok;
  if (node.Pos == 0) {
    TLxBRec links = SystemOnDisk;
    if (freeRole)
      links.NextSlot = node.Rec.NextSlot;
    else
      links.NextRecord = node.Rec.NextRecord;
    ok = SlotWriteAt(0, links, true, false);
    if (ok)
      SystemOnDisk = links;
  } else {
    ok = SlotWriteAt(node.Pos, node.Rec, node.HeaderDirty, node.DataDirty && !freeRole);
  }
  if (ok)
    node.HeaderDirty = node.DataDirty = false;
  return ok;
}

// Both chains are written from their end: a slot is linked in only after it was written.
// Slots are taken from and given to the end of the free chain only, so what changed is a run
// at its end: the walk stops at the first slot with nothing to write.
bool TLxBase::FreeChainSave() {
  for (auto it = FreeChain.rbegin(); it != FreeChain.rend() && it->HeaderDirty; ++it)
    if (!NodeSave(*it, true))
      return false;
  return true;
}

// From its end too; whole slots that lie one after another in the file (an appended card's)
// go in one write, a transfer each having cost a call into the system each.
bool TLxBase::RecordChainSave() {
  auto whole = [this](size_t i) {
    const TLxBRecList &n = RecordChain[i];
    return n.Pos != 0 && n.HeaderDirty && n.DataDirty;
  };
  for (size_t to = RecordChain.size(); to > 0;) {
    size_t from = to - 1;
    if (whole(from))
      while (from > 0 && whole(from - 1) &&
             int64_t(RecordChain[from - 1].Pos) + RecordSize == RecordChain[from].Pos)
        --from;
    if (!(to - from > 1 ? SlotsRunSave(from, to) : NodeSave(RecordChain[from], false)))
      return false;
    to = from;
  }
  return true;
}

// The chain's slots from..to-1, whole and side by side, as one write; the links kept are
// those the slot by slot writes from the end would have kept.
bool TLxBase::SlotsRunSave(size_t from, size_t to) {
  std::string bytes;
  bytes.reserve(size_t(RecordSize) * (to - from));
  for (size_t i = from; i < to; ++i)
    SlotBytesAdd(bytes, RecordChain[i].Rec, true, true);
  const bool ok =
      BytesWrite(int64_t(LxBaseHeaderSize) + RecordChain[from].Pos, bytes, nullptr, [&] {
                   for (size_t i = to; i-- > from;)
                     LinksKeep(RecordChain[i].Pos, bytes.data() + size_t(RecordSize) * (i - from));
                 });
  if (ok)
    for (size_t i = from; i < to; ++i)
      RecordChain[i].HeaderDirty = RecordChain[i].DataDirty = false;
  return ok;
}

bool TLxBase::ChainLoadFrom(const TLxBRec &first, int32_t position) {
  RecordChainClear();
  RecordChain.push_back(TLxBRecList{position, first, false, false});
  for (TWalk walk; RecordChain.back().Rec.NextSlot != 0;) {
    const int32_t from = RecordChain.back().Pos, link = RecordChain.back().Rec.NextSlot;
    TLxBRecList node;
    node.Pos = link;
    if (!WalkStep(walk, link) || !SlotReadAt(link, node.Rec, true))
      return false;
    if (node.Rec.PrevSlot != from) {
      Damaged(); // the slot belongs to another chain
      return false;
    }
    RecordChain.push_back(std::move(node));
  }
  return true;
}

bool TLxBase::NeighbourKeep(std::optional<TLxBRecList> &node, int32_t position) {
  node.reset();
  TLxBRecList kept;
  kept.Pos = position;
  if (position == 0 && !FreeChain.empty()) {
    kept.Rec = SystemOnDisk;
  } else {
    if (position != 0 && !LinkValid(position))
      return false;
    if (!SlotReadAt(position, kept.Rec, false))
      return false;
    if (position == 0)
      SystemOnDisk = kept.Rec;
  }
  node = std::move(kept);
  return true;
}

bool TLxBase::PriorKeep(int32_t position) { return NeighbourKeep(Prior, position); }
bool TLxBase::NextKeep(int32_t position) { return NeighbourKeep(Next, position); }
bool TLxBase::PriorSave() { return !Prior || NodeSave(*Prior, false); }
bool TLxBase::NextSave() { return !Next || NodeSave(*Next, false); }

// ---- Record operations -----------------------------------------------------------------------

bool TLxBase::ViewRead(const std::string *filter, bool firstOnly) {
  if (Pos == 0 || !FirstSlotGo())
    return false;
  ItemsClear();
  int32_t after = 0;
  auto tokens = Tokens(Rec.Data, SlotFetch(Rec.NextSlot, &after));
  const bool marked = GroupsRead(tokens, *this, filter, firstOnly);
  // The writer puts the end marker into the record's last slot and NUL after it: a marker
  // before more slots or before more data, or slots that run out before it, mean a record
  // overwritten or cut, whose rest is lost.
  if (!firstOnly && (!marked || after != 0 || !tokens.RestEmpty()))
    Damaged();
  ItemFirst();
  return Error.Ok();
}

bool TLxBase::View() { return ViewRead(nullptr, false); }

bool TLxBase::ViewText(std::string &text) {
  text.clear();
  if (Pos == 0 || !FirstSlotGo())
    return false;
  // Slots are fetched only until the groups end, as far as View reads them.
  text = Rec.Data;
  size_t end = GroupsEnd(text);
  auto fetch = SlotFetch(Rec.NextSlot);
  for (std::string more; end == std::string::npos && fetch(more);) {
    text += more;
    end = GroupsEnd(text);
  }
  if (end != std::string::npos)
    text.resize(end);
  return Error.Ok();
}

void TLxBase::ItemsOfText(std::string_view text, TLxBInfo &items) {
  items.ItemsClear();
  auto tokens = Tokens(text, [](std::string &) { return false; });
  GroupsRead(tokens, items, nullptr, false);
  items.ItemFirst();
}

std::string TLxBase::FieldOfText(std::string_view text, const std::string &name) {
  auto tokens = Tokens(text, [](std::string &) { return false; });
  std::string found, values;
  if (!GroupFind(tokens, std::string(name) + '\0', found, values))
    return std::string();
  return values.substr(0, values.find('\0'));
}

bool TLxBase::ViewFields(const std::string &names, bool firstOnly) {
  return ViewRead(&names, firstOnly);
}

// What every append starts from: the position saved, nothing kept of an earlier operation,
// the free chain loaded.
bool TLxBase::AppendStart() {
  Edited = false;
  PosSave();
  NextClear();
  PriorClear();
  RecordChainClear();
  WalkReset();
  if (FreeChainLoad())
    return true;
  Pop();
  return false;
}

bool TLxBase::Append() {
  if (!AppendStart())
    return false;
  // The last record as this hold knows it, else a walk from the system slot already read
  // with the free chain.
  if (!(ReadAhead && LastKnown >= 0 && LastTake(LastKnown))) {
    int32_t last = 0;
    TLxBRec links = SystemOnDisk;
    for (TWalk walk; links.NextRecord != 0;) {
      const int32_t from = last;
      last = links.NextRecord;
      if (!WalkStep(walk, last) || !LinksRead(last, links)) {
        Pop();
        return false;
      }
      if (links.PrevSlot != 0) {
        Damaged(); // the list led into the middle of a record's chain
        Pop();
        return false;
      }
      if (ZeroedBehindRecord(from, last, links, false) || Error.Failed()) {
        Pop();
        return false;
      }
    }
    if (last != 0 && FreeHas(last)) {
      Damaged(); // the last record is a free slot too: it would be handed out again
      Pop();
      return false;
    }
    Prior = TLxBRecList{last, last == 0 ? SystemOnDisk : links, false, false};
  }
  return AppendAfter();
}

bool TLxBase::LastTake(int32_t last) {
  return PriorKeep(last) && Prior->Rec.NextRecord == 0 &&
         (last == 0 || (Prior->Rec.PrevSlot == 0 && !FreeHas(last)));
}

bool TLxBase::AppendBehind(int32_t last) {
  if (!AppendStart())
    return false;
  if (!LastTake(last)) {
    Pop();
    return false;
  }
  return AppendAfter();
}

bool TLxBase::FreeSlotsRead(std::vector<int32_t> &positions) {
  positions.clear();
  bool ok = FreeChainLoad();
  if (ok)
    for (size_t i = 1; i < FreeChain.size(); ++i)
      positions.push_back(FreeChain[i].Pos);
  FreeChainClear();
  return ok;
}

// Appends the items as a new record behind the Prior neighbour.
bool TLxBase::AppendAfter() {
  int32_t endPos = EndPos;
  ItemsToSlots();
  Appending = true;
  bool ok = FreeTaken ? FreeChainSave() && RecordChainSave() && PriorSave()
                      : RecordChainSave() && FreeChainSave() && PriorSave();
  Appending = false;
  Stamp.NowSetAfter();
  if (ok) {
    PosDrop();
    Pos = RecordChain.front().Pos;
    Rec = RecordChain.front().Rec;
    LastKnown = Pos;
    FromSystem = true;
    if (TrailHeld)
      TrailOwn.push_back(Pos);
  } else {
    TrailBreak(); // some of its slots may have reached the file
    // Nothing links to the new slots before the last write: their place is free again.
    EndPos = endPos;
    LastKnown = -1;
    FreeChainClear();
    Pop();
  }
  return ok;
}

// Loads what an update of the current record needs: its neighbours, its slots, the free
// chain and its items.
bool TLxBase::Prepare() {
  Edited = false;
  PriorClear();
  NextClear();
  RecordChainClear();
  if (Pos == 0 || !FirstSlotGo())
    return false;
  PosSave();
  bool ok = FreeChainLoad() && PriorKeep(Rec.PrevRecord) &&
            (Rec.NextRecord == 0 || NextKeep(Rec.NextRecord)) && ChainLoadFrom(Rec, Pos);
  // A removal writes the next record's back link first and the previous record's forward
  // link last; one that stopped between the two leaves a back link past the record still in
  // the list. The list forward holds: the back links are put right from it.
  if (ok && Prior->Rec.NextRecord != Pos)
    ok = PriorRepair();
  if (ok && Next && Next->Rec.PrevRecord != Pos && Next->Rec.PrevRecord == Prior->Pos &&
      Next->Rec.PrevSlot == 0) {
    Next->Rec.PrevRecord = Pos;
    Next->HeaderDirty = true;
  }
  // The neighbours must link back to the record: a free slot or a damaged list is not
  // written into.
  if (ok && (Prior->Rec.NextRecord != Pos || (Next && Next->Rec.PrevRecord != Pos) ||
             (SystemOnDisk.NextRecord == Pos) != (Rec.PrevRecord == 0))) {
    Damaged();
    ok = false;
  }
  // Nor a record whose slots the free chain holds too: a change would hand them out again.
  for (size_t i = 0; ok && i < RecordChain.size(); ++i)
    if (FreeHas(RecordChain[i].Pos)) {
      Damaged();
      ok = false;
    }
  if (ok) {
    ItemsFromSlots();
    ok = Error.Ok();
  }
  if (!ok)
    FreeChainClear();
  Pop();
  return ok;
}

// The record before the current one found along the list from the system slot, and the
// record's back link set to it; false when the list does not reach the record.
bool TLxBase::PriorRepair() {
  int32_t at = 0;
  TLxBRec links = SystemOnDisk;
  for (TWalk walk; links.NextRecord != Pos;) {
    at = links.NextRecord;
    if (at == 0 || !WalkStep(walk, at) || !LinksRead(at, links)) {
      if (at == 0)
        Damaged();
      return false;
    }
    if (links.PrevSlot != 0) {
      Damaged(); // the list led into the middle of a record's chain
      return false;
    }
  }
  if (!PriorKeep(at))
    return false;
  Rec.PrevRecord = at;
  RecordChain.front().Rec.PrevRecord = at;
  RecordChain.front().HeaderDirty = true;
  return true;
}

bool TLxBase::Edit() {
  Edited = Prepare();
  return Edited;
}

// Writes the prepared record back; an empty item list removes it and the Prior neighbour
// (with forward the Next one, else the Prior) becomes current.
bool TLxBase::Store(bool forward) {
  Edited = false;
  bool removal = Items().empty();
  PosSave();
  ItemsToSlots();
  bool ok =
      NextSave() && PriorSave() &&
      (FreeTaken ? FreeChainSave() && RecordChainSave() : RecordChainSave() && FreeChainSave());
  // The old tail joins the free chain once the record has left it.
  if (ok && !Retired.empty()) {
    for (const TLxBRecList &slot : Retired)
      FreeSlotPut(slot);
    ok = FreeChainSave();
  }
  Retired.clear();
  Stamp.NowSetAfter();
  if (!ok) {
    LastKnown = -1;
    FreeChainClear();
  } else if (removal && !Next)
    LastKnown = Prior->Pos; // the last record went: the one before it is last now
  if (!removal) {
    Pop();
    return ok;
  }
  PosDrop();
  const TLxBRecList &now = forward && Next ? *Next : *Prior;
  Pos = now.Pos;
  Rec = now.Rec;
  ItemsClear();
  ItemsSpareFree();
  return ok;
}

bool TLxBase::Update() {
  if (!Edited)
    return false;
  // The record keeps its first slot and its place in the list: the run of appends goes on,
  // with the change as an entry of its own.
  // (An update that empties the record removes it.)
  const int32_t first = RecordChain.empty() || Items().empty() ? 0 : RecordChain.front().Pos;
  Appending = first > 0;
  const bool ok = Store(false);
  Appending = false;
  if (!ok || first <= 0)
    TrailBreak();
  else if (TrailHeld)
    TrailOwn.push_back(-first);
  return ok;
}

bool TLxBase::Remove(bool forward) {
  if (!Prepare())
    return false;
  ItemsClear();
  return Store(forward);
}

bool TLxBase::Delete() { return Remove(false); }
bool TLxBase::DeleteForward() { return Remove(true); }

bool TLxBase::CopyToFile(const std::string &fileName) {
  TLxBase target;
  target.FileNameSet(fileName);
  target.SignatureSet(Signature);
  target.RecordSizeSet(RecordSize);
  if (!target.BaseCreate() || !target.BaseOpen())
    return false;
  PosSave();
  TLxBRec system;
  bool ok = SlotReadAt(0, system, false);
  int32_t next = ok ? system.NextRecord : 0, last = 0, from = 0;
  for (TWalk walk; ok && next != 0; from = Pos) {
    ok = WalkStep(walk, next);
    if (!ok)
      break;
    Pos = next;
    ok = LinksRead(next, Rec) && Rec.PrevSlot == 0;
    if (!ok) {
      if (Error.Ok())
        Damaged(); // the list led into the middle of a record's chain
      break;
    }
    ok = !ZeroedBehindRecord(from, next, Rec, false) && Error.Ok();
    if (!ok)
      break;
    ok = View();
    if (!ok)
      break;
    next = Rec.NextRecord;
    ItemsMoveTo(target);
    // The target is new and held here: its last record is the one appended before.
    ok = target.AppendBehind(last);
    last = target.Pos;
  }
  Pop();
  ok = target.BaseClose() && ok;
  return ok;
}

// ---- Trail -------------------------------------------------------------------------------------

void TLxBase::TrailJoin(const TOsFileStat *stat, const std::string &stamp) {
  TrailHeld = true;
  TrailOwn.clear();
  const auto it = Trails.find(FileName());
  if (stat && it != Trails.end() && it->second.Stat == *stat && it->second.Stamp == stamp) {
    TrailRun = it->second.Epoch;
    TrailBefore = it->second.Appended.size();
    if (ReadAhead)
      LastKnown = it->second.Last;
    if (ReadAhead && FreeKept.File == FileName() && FreeKept.Close == it->second.Close &&
        !FreeKept.Chain.empty()) {
      FreeChain = std::move(FreeKept.Chain);
      FreeAt = std::move(FreeKept.At);
      FreeIndexed = FreeKept.Indexed;
      SystemOnDisk = FreeKept.System;
      FreeKept = TFreeKept();
    }
  } else {
    TrailRun = ++TrailEpochs;
    TrailBefore = 0;
  }
}

void TLxBase::TrailBreak() {
  if (!TrailHeld) {
    Trails.erase(FileName());
    return;
  }
  TrailRun = ++TrailEpochs;
  TrailBefore = 0;
  TrailOwn.clear();
}

uint64_t TLxBase::TrailLeave(const TOsFileStat *stat, int32_t last) {
  const bool held = TrailHeld;
  TrailHeld = false;
  if (!held || !stat) {
    Trails.erase(FileName());
    TrailOwn.clear();
    return 0;
  }
  auto it = Trails.find(FileName());
  if (it == Trails.end()) {
    if (Trails.size() >= TrailFilesMax)
      Trails.clear();
    it = Trails.emplace(FileName(), TTrail()).first;
  }
  TTrail &t = it->second;
  if (t.Epoch != TrailRun || t.Appended.size() != TrailBefore) {
    t.Epoch = TrailRun;
    t.Appended.clear();
    if (TrailBefore != 0)
      t.Epoch = ++TrailEpochs; // the appends before this hold are gone
  }
  t.Appended.insert(t.Appended.end(), TrailOwn.begin(), TrailOwn.end());
  if (t.Appended.size() > TrailAppendsMax) {
    t.Epoch = ++TrailEpochs;
    t.Appended.clear();
  }
  t.Stat = *stat;
  t.Stamp = Stamp.BytesGet();
  t.Last = last;
  t.Close = ++TrailCloses;
  TrailOwn.clear();
  return t.Close;
}

uint64_t TLxBase::TrailEpoch() const { return TrailHeld ? TrailRun : 0; }

size_t TLxBase::TrailCount() const { return TrailHeld ? TrailBefore + TrailOwn.size() : 0; }

int32_t TLxBase::TrailEntry(size_t i) const {
  if (!TrailHeld || i >= TrailCount())
    return 0;
  if (i >= TrailBefore)
    return TrailOwn[i - TrailBefore];
  const auto it = Trails.find(FileName());
  return it != Trails.end() && it->second.Epoch == TrailRun && i < it->second.Appended.size()
             ? it->second.Appended[i]
             : 0;
}

int32_t TLxBase::TrailAt(size_t i) const {
  const int32_t entry = TrailEntry(i);
  return entry == 0 ? -1 : entry < 0 ? -entry : entry;
}

bool TLxBase::TrailEdited(size_t i) const { return TrailEntry(i) < 0; }
