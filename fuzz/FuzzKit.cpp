/*
 * Puts inputs on disk as files of one process-wide folder and judges what a reader did with them.
 * The first call of Folder() makes the folder and installs the prompt handler that fills Shown;
 * TInputFile gets there through FreshName before it writes its file, so boxes are answered by the
 * time a reader opens it. Each new TInputFile empties Shown, so its boxes have to be checked
 * before the next one is made. A failed check and a file that cannot be written both end in abort.
 */
#include "fuzz/FuzzKit.h"

#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/storage/LxBase.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fuzzkit {

namespace {

std::vector<TPromptCall> Shown;

// Removes the folder when the process ends normally; a finding aborts and leaves it to look at.
struct TFolder {
  std::string Path;
  TFolder() {
    const char *tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tolm-fuzz.XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and pattern holds the real
    // name afterwards.
    if (!::mkdtemp(pattern.data())) {
      std::perror("mkdtemp");
      std::abort();
    }
    Path = pattern + "/";
    PromptHandlerSet([](const TPromptCall &call) {
      // Boxes past the 64th are answered but not kept, so an input that causes endless boxes does
      // not fill the memory.
      if (Shown.size() < 64)
        Shown.push_back(call);
      return PromptGivingUpResult(call);
    });
    ProcessMessagesHandlerSet([] {});
  }
  ~TFolder() {
    // With an error code remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(Path, ec);
  }
};

} // namespace

void Fail(const char *File, int Line, const std::string &What) {
  std::fprintf(stderr, "\n==FINDING== %s:%d: %s\n", File, Line, What.c_str());
  std::fflush(stderr);
  std::abort();
}

const std::string &Folder() {
  static TFolder folder;
  return folder.Path;
}

const std::vector<TPromptCall> &Boxes() { return Shown; }
void BoxesClear() { Shown.clear(); }

bool BoxSeen(const std::string &Part) {
  for (const TPromptCall &call : Shown)
    if (call.Text.find(Part) != std::string::npos)
      return true;
  return false;
}

std::string Bytes(const uint8_t *Data, size_t Size) {
  return Size ? std::string(reinterpret_cast<const char *>(Data), Size) : std::string();
}

std::string FreshName(const std::string &Stem, const std::string &Ext) {
  static unsigned long long counter = 0;
  return Folder() + Stem + std::to_string(++counter) + Ext;
}

std::string Put(const std::string &Name, const std::string &Bytes) {
  std::ofstream out(Name, std::ios::binary | std::ios::trunc);
  out.write(Bytes.data(), std::streamsize(Bytes.size()));
  // Closed before the check, because buffered bytes may fail to be written only now.
  out.close();
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", Name.c_str());
    std::abort();
  }
  return Name;
}

std::string Read(const std::string &Name) {
  std::ifstream in(Name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void Remove(const std::string &Name) {
  std::error_code ec;
  std::filesystem::remove(Name, ec);
}

void Unchanged(const std::string &Name, const std::string &Bytes, const std::string &Reader) {
  const std::string now = Read(Name);
  if (now == Bytes)
    return;
  // Where one text is the beginning of the other, this ends at the shorter length: "abc" grown to
  // "abcd" gives 3.
  size_t at = 0;
  while (at < now.size() && at < Bytes.size() && now[at] == Bytes[at])
    ++at;
  Fail(__FILE__, __LINE__,
       Reader + " changed the file it reads: " + std::to_string(Bytes.size()) + " bytes became " +
           std::to_string(now.size()) + ", the first difference at byte " + std::to_string(at));
}

// The parameter is moved from first, so Put has to take this->Bytes. That works because Bytes is
// declared before Name and is therefore initialised before it.
TInputFile::TInputFile(std::string Bytes, const std::string &Stem, const std::string &Ext)
    : Bytes(std::move(Bytes)), Name(Put(FreshName(Stem, Ext), this->Bytes)) {
  BoxesClear();
}

TInputFile::~TInputFile() { Remove(Name); }

std::vector<std::string> Parts(const std::string &Input, size_t Count) {
  std::vector<std::string> parts;
  const std::string sep = PartSeparator;
  size_t from = 0;
  // Cuts at most Count - 1 times, so the last part keeps further separators: with Count 2,
  // "a\n--\nb\n--\nc" gives "a" and "b\n--\nc".
  while (parts.size() + 1 < Count) {
    const size_t at = Input.find(sep, from);
    if (at == std::string::npos)
      break;
    parts.push_back(Input.substr(from, at - from));
    from = at + sep.size();
  }
  parts.push_back(from <= Input.size() ? Input.substr(from) : std::string());
  parts.resize(Count);
  return parts;
}

std::string PartsJoin(const std::vector<std::string> &Parts) {
  std::string out;
  for (size_t i = 0; i < Parts.size(); ++i)
    out += (i ? PartSeparator : "") + Parts[i];
  return out;
}

bool RecordHeaderGood(const std::string &Bytes, uint8_t *Lock) {
  if (Bytes.size() < size_t(LxBaseHeaderSize))
    return false;
  const auto *b = reinterpret_cast<const unsigned char *>(Bytes.data());
  // The size is little-endian: bytes 32, 0, 0, 0 give 32. With the top bit set it turns negative
  // and fails the lower bound.
  const int32_t size = int32_t(uint32_t(b[32]) | uint32_t(b[33]) << 8 | uint32_t(b[34]) << 16 |
                               uint32_t(b[35]) << 24);
  if (Lock)
    *Lock = b[47];
  return Bytes.compare(0, sizeof(LxBaseSignature) - 1, LxBaseSignature) == 0 &&
         size >= LxBaseRecordSizeMin && size <= LxBaseRecordSizeMax;
}

bool RecordListWhole(const std::string &Name, bool Records) {
  TLxBase base;
  base.ReadAhead = false;
  base.FileNameSet(Name);
  if (!base.BaseOpen())
    return false;
  bool loaded = true;
  for (bool more = base.RecordGo(1) && base.RecordNext(); more && loaded; more = base.RecordNext())
    if (Records) {
      base.PosSave();
      loaded = base.View();
      base.PosRestore();
    }
  // The walk stops at the end of the list and on an error alike; only the error state tells them
  // apart.
  const bool whole = loaded && base.Error.Ok();
  base.BaseClose();
  return whole;
}

bool FixedCardFileMake(const std::string &Name) {
  std::vector<TFixtureItems> cards;
  for (int i = 1; i <= FixedCardCount; ++i)
    cards.push_back({{"К", std::to_string(i)},
                     {"Н", "Карточка " + std::to_string(i) + std::string(size_t(i) * 9, '.')},
                     {"Г", "Группа"}});
  if (!ForeignFileMake(Name, cards))
    return false;
  TLxBase base;
  base.FileNameSet(Name);
  if (!base.BaseOpen())
    return false;
  // BaseClose stands first in the check below, so the file is closed even when the removal failed.
  const bool removed = base.RecordGo(1) && base.RecordFind("К", "5") && base.Delete();
  if (!base.BaseClose() || !removed)
    return false;
  std::string bytes = Read(Name);
  // Written after the close, so nothing the engine stores on closing goes over it. The length 6 is
  // given because the last byte is a zero, at which a plain C string would end.
  bytes.replace(40, 6, std::string("\x07\xE8\x13\x0A\x2C\x00", 6));
  Put(Name, bytes);
  return true;
}

} // namespace fuzzkit
