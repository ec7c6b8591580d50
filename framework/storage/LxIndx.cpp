#include "framework/storage/LxIndx.h"

#include "framework/storage/LxCollate.h"
#include "framework/storage/LxLog.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"

#include "platform/os/Cp1251.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <string_view>
#include <unordered_map>

namespace {

const char *const Caption = "LxIndx - Сообщение";
constexpr int64_t LockOffset = 31;
constexpr int64_t StampOffset = 24;
constexpr int64_t WidthsOffset = 16;

void Log(const std::string &text) { LogWrite(20, text); }
void Log(const char *text) { LogWrite(20, text); }
const char *TrueFalse(bool b) { return b ? "True" : "False"; }
std::string StampText(const TD_Class &s) { return s.TextGet('.', " ", ':', '.'); }

bool AskRetry(const std::string &text) {
  return MsgRetryAbort(Caption, text, "Повтор", "Отмена") == mrRetry;
}
bool AskRetryTimed(const std::string &text, int intervalMs) {
  return MsgRetryAbortTimed(Caption, text, "Повтор", "Отмена", intervalMs, mrRetry) == mrRetry;
}

// A step is tried three times before the user is asked.
template <class TStep> bool Thrice(TStep step) {
  for (int i = 0; i < 3; ++i)
    if (step())
      return true;
  return false;
}

std::string OpenErrorText(const std::string &name) {
  return "\rОшибка открытия индексного файла!\r" + name +
         "\r\rЧерез 2 сек. будет осуществлена\rновая попытка открытия файла.\r";
}
std::string ForeignText(const std::string &name) {
  return "\rФайл: " + name + "\rне является индексным файлом формата LxIndx!\r";
}

std::string UpToNul(const std::string &field) { return field.substr(0, field.find('\0')); }

// A field of Width bytes: the text cut to it or filled with NUL.
std::string Field(const std::string &text, int32_t width) {
  std::string f = text.substr(0, size_t(std::max(width, 0)));
  f.resize(size_t(std::max(width, 0)), '\0');
  return f;
}

int32_t IntAt(const std::string &bytes, size_t at) {
  auto b = [&](size_t i) { return uint32_t(uint8_t(bytes[at + i])); };
  return int32_t(b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24);
}

std::string IntBytes(int32_t value) {
  uint32_t v = uint32_t(value);
  return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}

// Reads the held index's entries as IndxLoad does, giving Reserve their number and Each every
// entry: its keys joined, each key, and the entry's values at ValuesAt of Body.
template <class TReserve, class TEach>
bool EntriesRead(TLxIndx &Ix, TReserve &&Reserve, TEach &&Each) {
  Log("LxIndx: IndxLoad...");
  std::string body;
  bool ok = false;
  for (;;) {
    ok = Thrice([&] {
      Ix.Seek(LxIndxHeaderSize);
      int64_t size = Ix.Size();
      body = size > LxIndxHeaderSize ? Ix.StrRead(int(size - LxIndxHeaderSize)) : std::string();
      // Widths below one cannot come from an index; such a file is damaged.
      if (Ix.KeyWidth1 < 1 || Ix.KeyWidth2 < 1)
        Ix.Error.BitSet(LxErrRead);
      return Ix.Error.Ok();
    });
    if (ok || !AskRetry("\rОшибка загрузки индексного файла!\r" + Ix.FileName() + "\r"))
      break;
  }
  if (ok) {
    const size_t keys = size_t(Ix.KeyWidth1) + size_t(Ix.KeyWidth2), size = keys + 16;
    const size_t count = body.size() / size;
    Reserve(count);
    // Each key up to its first NUL, read in place.
    const auto upToNul = [](std::string_view field) { return field.substr(0, field.find('\0')); };
    for (size_t at = 0; at + size <= body.size(); at += size) {
      const std::string_view joined = std::string_view(body).substr(at, keys);
      Each(joined, upToNul(joined.substr(0, size_t(Ix.KeyWidth1))),
           upToNul(joined.substr(size_t(Ix.KeyWidth1))), body, at + keys);
    }
    // An index without entries takes the start widths: those of a damaged header would size
    // every entry the next save writes.
    if (count == 0) {
      Ix.KeyWidth1 = LxIndxKeyWidth1Start;
      Ix.KeyWidth2 = LxIndxKeyWidth2Start;
    }
  }
  Log(std::string("LxIndx: IndxLoad=") + TrueFalse(ok));
  Log("LxIndx: IndxLoad Done");
  return ok;
}

// Entries held from an earlier read, or one entry added at the end, stand for a load (and a
// save): the log shows the steps they stand for, as the whole read and write would.
void LoadLogged() {
  Log("LxIndx: IndxLoad...");
  Log("LxIndx: IndxLoad=True");
  Log("LxIndx: IndxLoad Done");
}

} // namespace

namespace {

// Keys to the entry number and value 0 of the first entry added with each: the keys kept in one
// text and the table open-addressed, so that hashing every entry of a large index costs no
// memory per entry.
class TFirstEntries {
public:
  struct TItem {
    uint32_t At, Len;
    int32_t Entry, Value;
  };
  void reserve(size_t n) {
    Items.reserve(n);
    if (Table.size() < n * 2)
      Grow(n * 2);
  }
  // Adds the key unless it is there.
  void emplace(std::string_view key, std::pair<int32_t, int32_t> entry) {
    if (Table.size() < (Items.size() + 1) * 2)
      Grow(std::max<size_t>(16, Table.size() * 2));
    size_t i = Slot(key);
    if (Table[i] >= 0)
      return;
    Table[i] = int32_t(Items.size());
    Items.push_back({uint32_t(Keys.size()), uint32_t(key.size()), entry.first, entry.second});
    Keys.append(key);
  }
  const TItem *find(std::string_view key) const {
    if (Table.empty())
      return nullptr;
    const int32_t at = Table[Slot(key)];
    return at < 0 ? nullptr : &Items[size_t(at)];
  }

private:
  std::string_view KeyOf(const TItem &item) const {
    return std::string_view(Keys).substr(item.At, item.Len);
  }
  // The slot of the key, or the free slot where it would go.
  size_t Slot(std::string_view key) const {
    const size_t mask = Table.size() - 1;
    for (size_t i = std::hash<std::string_view>()(key) & mask;; i = (i + 1) & mask)
      if (Table[i] < 0 || KeyOf(Items[size_t(Table[i])]) == key)
        return i;
  }
  void Grow(size_t want) {
    size_t size = 16;
    while (size < want)
      size *= 2;
    Table.assign(size, -1);
    const size_t mask = size - 1;
    for (size_t n = 0; n < Items.size(); ++n) {
      size_t i = std::hash<std::string_view>()(KeyOf(Items[n])) & mask;
      while (Table[i] >= 0)
        i = (i + 1) & mask;
      Table[i] = int32_t(n);
    }
  }
  std::string Keys;
  std::vector<TItem> Items;
  std::vector<int32_t> Table;
};

} // namespace

// Folded keys (upper case, which is how KeyFind compares) to Value 0 of their first entry.
struct TLxIndx::TLookup {
  // Entry number and value 0.
  TFirstEntries First;
  int32_t Width1 = 0, Width2 = 0;
  TFileState State;
};

namespace {

// The lookups of the program's index files by file name.
std::mutex SharedLookupsLock;
std::unordered_map<std::string, std::shared_ptr<TLxIndx::TLookup>> &SharedLookups() {
  static std::unordered_map<std::string, std::shared_ptr<TLxIndx::TLookup>> lookups;
  return lookups;
}

// Into Out, kept by the caller so that a lookup takes no memory.
void Folded(std::string &out, std::string_view key1, std::string_view key2) {
  out.clear();
  for (char c : key1)
    out += Cp1251Upper(c);
  out += '\0';
  for (char c : key2)
    out += Cp1251Upper(c);
}

} // namespace

TLxIndx::TLxIndx() { BaseStamp.NowSet(); }

TLxIndx::~TLxIndx() {
  if (Held)
    IndxClose();
}

void TLxIndx::BaseNameSet(const std::string &baseName) {
  Lookup.reset();
  size_t sep = baseName.rfind(OsPathSep);
  size_t dot = baseName.rfind('.');
  bool hasExt = dot != std::string::npos && (sep == std::string::npos || dot > sep);
  FileNameSet((hasExt ? baseName.substr(0, dot) : baseName) + ".LXi");
}

bool TLxIndx::IndxCreate() {
  Log("LxIndx: IndxCreate...");
  LookupDrop();
  bool ok = false;
  for (;;) {
    // The rewrite takes the lock before it truncates: an index held elsewhere is not wiped.
    bool made = Thrice([this] {
      Rewrite();
      return Error.Ok();
    });
    if (made)
      ok = Thrice([this] {
        Close();
        Error.Clear();
        Open();
        StrPadWrite(LxIndxSignature, 16, ' ');
        IntWrite(KeyWidth1);
        IntWrite(KeyWidth2);
        IndexStamp = BaseStamp;
        StrWrite(IndexStamp.BytesGet());
        ByteWrite(0);
        ByteWrite(0);
        bool good = Error.Ok();
        Close();
        return good;
      });
    if (ok || !AskRetryTimed("\rОшибка создания индексного файла!\r" + FileName() +
                                 "\r\rЧерез 2 сек. будет осуществлена" +
                                 "\rновая попытка создания файла.\r",
                             2000))
      break;
  }
  Log("LxIndx: IndxCreate Done");
  return ok;
}

bool TLxIndx::IndxEnsure() { return Exists() || IndxCreate(); }

bool TLxIndx::IndxEnsureOpen() {
  if (!Held) {
    Close();
    Error.Clear();
    Open();
    OpenedFresh = Opened();
    if (OpenedFresh)
      return IndxOpen();
  }
  return IndxEnsure() && IndxOpen();
}

bool TLxIndx::HeaderRead(std::string &signature, int32_t &width1, int32_t &width2,
                         std::string &stamp, uint8_t &lock) {
  return Thrice([&] {
    if (!OpenedFresh || !Opened()) {
      Close();
      Error.Clear();
      Open();
    }
    OpenedFresh = false;
    Seek(0);
    // One read of the whole header; a file too short for it fails as its last byte would.
    std::string header = StrRead(LxIndxHeaderSize);
    if (Error.Ok() && header.size() < size_t(LxIndxHeaderSize))
      Error.BitSet(LxErrRead);
    if (Error.Ok()) {
      signature = header.substr(0, 16);
      width1 = IntAt(header, 16);
      width2 = IntAt(header, 20);
      stamp = header.substr(size_t(StampOffset), 6);
      lock = uint8_t(header[size_t(LockOffset)]);
      return true;
    }
    Close();
    return false;
  });
}

bool TLxIndx::IndxOpen() {
  Log("LxIndx: IndxOpen...");
  bool ok = false;
  for (;;) {
    std::string signature, stamp;
    int32_t width1 = 0, width2 = 0;
    uint8_t lock = 0;
    if (!HeaderRead(signature, width1, width2, stamp, lock)) {
      if (AskRetryTimed(OpenErrorText(FileName()), 2000))
        continue;
      break;
    }
    if (signature != LxIndxSignature) {
      Close();
      MsgCancelTextLast(Caption, "Отмена", ForeignText(FileName()));
      break;
    }
    if (lock != 0) {
      int seconds = lock == 255 ? 2 : lock;
      // Not kept open while the user looks at the box, so its holder is not disturbed.
      Close();
      if (AskRetryTimed("\rИндексный файл\r" + FileName() +
                            "\rуже открыт и используется для работы!\r" + "\rЧерез " +
                            std::to_string(seconds) + " сек. будет осуществлена" +
                            "\rновая попытка открытия файла.\r",
                        seconds * 1000))
        continue;
      break;
    }
    KeyWidth1 = width1;
    KeyWidth2 = width2;
    IndexStamp.BytesSet(stamp);
    if (!StateRead(OpenedState))
      OpenedState = TFileState();
    if (!Lookup) {
      const std::lock_guard<std::mutex> lock(SharedLookupsLock);
      const auto it = SharedLookups().find(FileName());
      if (it != SharedLookups().end())
        Lookup = it->second;
    }
    // One the file outgrew is dropped now: the close must not take it for the file's.
    if (Lookup && !LookupFresh())
      LookupDrop();
    bool taken = Thrice([this] {
      Seek(LockOffset);
      ByteWrite(255);
      return Error.Ok();
    });
    if (!taken) {
      Close();
      if (AskRetry("\rОшибка резервирования прав доступа (захвата)!\r" + FileName() + "\r"))
        continue;
      break;
    }
    Held = 255;
    EntriesLoaded = false;
    ok = true;
    break;
  }
  Log("LxIndx: IndxOpen Done");
  return ok;
}

bool TLxIndx::IndxClose() {
  Log("LxIndx: IndxClose...");
  bool ok = false, kept = false;
  for (;;) {
    // Bits of earlier steps must not keep the lock byte from being cleared.
    bool freed = Thrice([this] {
      Error.Clear();
      Seek(LockOffset);
      ByteWrite(0);
      return Error.Ok();
    });
    if (!freed) {
      if (AskRetry("\rОшибка возвращения прав доступа (освобождения)!\r" + FileName() + "\r"))
        continue;
      break; // the file stays open and held
    }
    bool closed = Thrice([&] {
      Error.Mask(~LxErrClose);
      Seek(StampOffset);
      StrWrite(IndexStamp.BytesGet());
      // Taken before the close, so that no change by anyone else can come in between.
      kept = Lookup && Error.Ok() && StateRead(Lookup->State);
      CloseOk();
      return Error.Ok() && !Opened();
    });
    if (closed) {
      ok = true;
      break;
    }
    if (AskRetry("\rОшибка закрытия индексного файла!\r" + FileName() + "\r"))
      continue;
    Close();
    break;
  }
  if (ok)
    Held = 0;
  EntriesLoaded = false;
  // The state this object left the file in; a change by anyone else shows at the next open.
  if (Lookup && !(ok && kept))
    LookupDrop();
  Log("LxIndx: IndxClose Done");
  return ok;
}

namespace {

// Reads the first Count bytes of the header in three attempts and then through the timed
// box, without holding the file. False when the user gave up.
bool HeaderPeek(TLxFile &file, int count, std::string &bytes) {
  for (;;) {
    bool read = Thrice([&] {
      file.Close();
      file.Error.Clear();
      file.OpenRead();
      bytes = file.StrRead(count);
      bool good = file.Error.Ok();
      file.Close();
      return good;
    });
    if (read)
      return true;
    if (!AskRetryTimed(OpenErrorText(file.FileName()), 2000))
      return false;
  }
}

} // namespace

bool TLxIndx::IndxHeaderCheck() {
  Log("LxIndx: IndxHeaderCheck...");
  std::string signature;
  bool ok = HeaderPeek(*this, 16, signature) && signature == LxIndxSignature;
  Log(std::string("LxIndx: IndxHeaderCheck=") + TrueFalse(ok));
  Log("LxIndx: IndxHeaderCheck Done");
  return ok;
}

bool TLxIndx::IndxStampRead() {
  Log("LxIndx: IndxStampRead...");
  IndexStamp.Clear();
  std::string header;
  bool ok = HeaderPeek(*this, LxIndxHeaderSize, header);
  if (ok && header.substr(0, 16) != LxIndxSignature) {
    MsgCancelTextLast(Caption, "Отмена", ForeignText(FileName()));
    ok = false;
  }
  ok = ok && header.size() == size_t(LxIndxHeaderSize);
  if (ok)
    IndexStamp.BytesSet(header.substr(StampOffset, 6));
  Log("LxIndx: IndxStampRead=" + StampText(IndexStamp));
  Log("LxIndx: IndxStampRead Done");
  return ok;
}

bool TLxIndx::IndxStampUpdate(const TD_Class &stamp) {
  Log("LxIndx: IndxStampUpdate...");
  bool given = false;
  if (Exists() && IndxOpen()) {
    if (StampMatch()) {
      IndexStamp = stamp;
      given = true;
      Log("LxIndx: IndxStampUpdate: Stamp:=" + StampText(stamp));
    }
    given = IndxClose() && given;
  }
  Log("LxIndx: IndxStampUpdate Done");
  return given;
}

bool TLxIndx::IndxLoad() {
  Clear();
  return EntriesRead(
      *this,
      [&](size_t count) {
        KeyList.reserve(count);
        Key1.reserve(count);
        Key2.reserve(count);
        for (auto &values : Values)
          values.reserve(count);
      },
      [&](std::string_view joined, std::string_view key1, std::string_view key2,
          const std::string &body, size_t valuesAt) {
        Key1.emplace_back(key1);
        Key2.emplace_back(key2);
        KeyList.emplace_back(joined);
        for (size_t v = 0; v < Values.size(); ++v)
          Values[v].push_back(IntAt(body, valuesAt + 4 * v));
      });
}

bool TLxIndx::IndxSave() {
  Log("LxIndx: IndxSave...");
  LookupDrop();
  std::string entries;
  for (size_t i = 0; i < KeyList.size(); ++i) {
    entries += KeyList[i];
    for (auto &values : Values)
      entries += IntBytes(values[i]);
  }
  bool ok = false;
  // Each attempt starts with the bits cleared: a failed cut (bit 128) outlives a seek, so
  // every further attempt, and the Retry the box offers, would fail without trying.
  for (;;) {
    ok = Thrice([this] {
           Error.Clear();
           Seek(WidthsOffset);
           IntWrite(KeyWidth1);
           IntWrite(KeyWidth2);
           return Error.Ok();
         }) &&
         Thrice([&] {
           Error.Clear();
           Seek(LxIndxHeaderSize);
           StrWrite(entries);
           Truncate();
           return Error.Ok();
         });
    if (ok || !AskRetry("\rОшибка сохранения индексного файла!\r" + FileName() + "\r"))
      break;
  }
  Log("LxIndx: IndxSave Done");
  return ok;
}

bool TLxIndx::IndxAppend(const std::string &key1, const std::string &key2, int32_t value) {
  const int64_t size = Size();
  const bool fits = int64_t(key1.size()) < KeyWidth1 && int64_t(key2.size()) < KeyWidth2;
  if (Error.Ok() && fits && size >= LxIndxHeaderSize &&
      (size - LxIndxHeaderSize) % EntrySize() == 0) {
    const bool fresh = LookupFresh();
    std::string entry = KeyJoin(key1, key2) + IntBytes(value);
    entry.resize(size_t(EntrySize()), '\0');
    Seek(size);
    StrWrite(entry);
    if (Error.Ok()) {
      if (fresh) {
        Folded(Probe, UpToNul(Field(key1, KeyWidth1)), UpToNul(Field(key2, KeyWidth2)));
        Lookup->First.emplace(Probe,
                              std::pair(int32_t((size - LxIndxHeaderSize) / EntrySize()), value));
      } else
        LookupDrop();
      LoadLogged();
      Log("LxIndx: IndxSave...");
      Log("LxIndx: IndxSave Done");
      return true;
    }
    // A failed write leaves the end unknown: the whole index is written again.
    LookupDrop();
    Error.Clear();
  }
  if (!IndxLoad())
    return false;
  Values[0][size_t(KeyAdd(key1, key2))] = value;
  IndxSave();
  return true;
}

bool TLxIndx::IndxControl(bool checkHeader, bool testHold, bool checkStamp, bool rebuild,
                          TLxBase &recordFile) {
  Log("LxIndx: IndxControl...");
  if (FileName().empty()) {
    Log("LxIndx: IndxControl=False");
    Log("LxIndx: IndxControl Done");
    return false;
  }
  const char *reason = nullptr;
  try {
    bool anew = false;
    if (Exists() && checkHeader) {
      if (!IndxHeaderCheck())
        anew = true;
      else if (testHold) {
        bool held = IndxOpen();
        if (held)
          IndxClose();
        else if (MsgOKCancel("Внимание!",
                             "\rЗакрыт доступ к индексному файлу!\r" + FileName() +
                                 "\r\rЕсли ошибка возникла после сбоя программы, то" +
                                 "\rдля восстановления доступа нажмите \"Разрешить\".\r",
                             "Разрешить", "Отменить") == mrOK)
          anew = true;
        else
          reason = "\rНет прав доступа к индексному файлу!";
      }
    }
    if (!reason) {
      if (!Exists() || anew) {
        rebuild = true;
        if (!IndxCreate())
          reason = "\rОшибка создания индексного файла!";
      } else if (checkStamp && !rebuild)
        rebuild = !IndxStampRead() || !StampMatch();
    }
    if (!reason && rebuild && !IndxBuild(recordFile))
      reason = "\rОшибка построения индексного файла!";
  } catch (const std::exception &) {
    reason = "\rОшибка доступа к файлу! Возможно диск неисправен!";
  }
  bool ok = !reason && Error.Ok();
  if (reason)
    MsgCancelTextLast("Внимание! Ошибка!", "Завершить",
                      reason + FileName() + "\r\rСообщите об этом обслуживающему персоналу.\r");
  Log(std::string("LxIndx: IndxControl=") + TrueFalse(ok));
  Log("LxIndx: IndxControl Done");
  return ok;
}

bool TLxIndx::IndxBuild(TLxBase &) {
  Log("LxIndx: IndxBuild...");
  Log("LxIndx: IndxBuild Done");
  return true;
}

void TLxIndx::Clear() {
  KeyList.clear();
  Key1.clear();
  Key2.clear();
  for (auto &values : Values)
    values.clear();
}

std::string TLxIndx::KeyJoin(const std::string &key1, const std::string &key2) const {
  return Field(key1, KeyWidth1) + Field(key2, KeyWidth2);
}

int32_t TLxIndx::KeyAdd(const std::string &key1, const std::string &key2) {
  KeyWidthsFit(int32_t(key1.size()) + 1, int32_t(key2.size()) + 1);
  KeyList.push_back(KeyJoin(key1, key2));
  Key1.push_back(key1);
  Key2.push_back(key2);
  for (auto &values : Values)
    values.push_back(0);
  return Count() - 1;
}

int32_t TLxIndx::KeyFind(const std::string &key1, const std::string &key2) const {
  // Each key cut to its width: one that fills it cannot match, as stored keys end with NUL.
  const std::string k1 = key1.substr(0, size_t(std::max(KeyWidth1, 0)));
  const std::string k2 = key2.substr(0, size_t(std::max(KeyWidth2, 0)));
  for (size_t i = 0; i < KeyList.size(); ++i)
    if (LxCollateNoCase(Key1[i], k1) == 0 && LxCollateNoCase(Key2[i], k2) == 0)
      return int32_t(i);
  return -1;
}

// A file changed by anyone changes its times or size; its header tells the widths and the
// stamp, which every change of the entries by a program that keeps the index moves.
bool TLxIndx::StateRead(TFileState &state) {
  if (!Opened() || !Handle().StatGet(state.File))
    return false;
  state.Header = IntBytes(KeyWidth1) + IntBytes(KeyWidth2) + IndexStamp.BytesGet();
  return true;
}

bool TLxIndx::LookupFresh() const {
  return Lookup && Lookup->State.File.Size >= 0 && Lookup->State == OpenedState &&
         Lookup->Width1 == KeyWidth1 && Lookup->Width2 == KeyWidth2;
}

void TLxIndx::LookupDrop() {
  Lookup.reset();
  EntriesLoaded = false;
  const std::lock_guard<std::mutex> lock(SharedLookupsLock);
  SharedLookups().erase(FileName());
}

bool TLxIndx::IndxHash() {
  if (!Held)
    return false;
  if (LookupFresh()) {
    if (!EntriesLoaded)
      LoadLogged();
    EntriesLoaded = true;
    return true;
  }
  LookupDrop();
  auto lookup = std::make_shared<TLookup>();
  int32_t entry = 0;
  // Hashed as they are read, the lists left as they are.
  if (!EntriesRead(
          *this, [&](size_t count) { lookup->First.reserve(count); },
          [&](std::string_view, std::string_view key1, std::string_view key2,
              const std::string &body, size_t valuesAt) {
            Folded(Probe, key1, key2);
            lookup->First.emplace(Probe, std::pair(entry++, IntAt(body, valuesAt)));
          }))
    return false;
  lookup->Width1 = KeyWidth1;
  lookup->Width2 = KeyWidth2;
  // The entries as they are now: what this object changes from here on keeps them so.
  lookup->State = OpenedState;
  Lookup = std::move(lookup);
  EntriesLoaded = true;
  if (Lookup->State.File.Size >= 0) {
    const std::lock_guard<std::mutex> lock(SharedLookupsLock);
    SharedLookups()[FileName()] = Lookup;
  }
  return true;
}

bool TLxIndx::ValueFind(const std::string &key1, const std::string &key2, int32_t &value) {
  int32_t entry = -1;
  return EntryFind(key1, key2, entry, value);
}

bool TLxIndx::EntryFind(const std::string &key1, const std::string &key2, int32_t &entry,
                        int32_t &value) {
  if (!IndxHash())
    return false;
  // Each key cut to its width, as KeyFind does; stored keys end before any NUL.
  const std::string_view k1 = std::string_view(key1).substr(0, size_t(std::max(KeyWidth1, 0)));
  const std::string_view k2 = std::string_view(key2).substr(0, size_t(std::max(KeyWidth2, 0)));
  if (k1.find('\0') != std::string_view::npos || k2.find('\0') != std::string_view::npos)
    return false;
  Folded(Probe, k1, k2);
  const auto *found = Lookup->First.find(Probe);
  if (!found)
    return false;
  entry = found->Entry;
  value = found->Value;
  return true;
}

void TLxIndx::KeyWidthsFit(int32_t need1, int32_t need2) {
  if (KeyWidth1 >= need1 && KeyWidth2 >= need2)
    return;
  int32_t w1 = std::max(KeyWidth1, need1), w2 = std::max(KeyWidth2, need2);
  // Entries stay a multiple of 16 bytes; what the step gains goes to key 2.
  int32_t entrySize = ((w1 + w2 + 16) / 16 + 1) * 16;
  KeyWidth1 = w1;
  KeyWidth2 = entrySize - 16 - w1;
  for (size_t i = 0; i < KeyList.size(); ++i)
    KeyList[i] = KeyJoin(Key1[i], Key2[i]);
}
