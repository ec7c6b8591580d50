/*
 * Moves bytes between callers and a TOsFile while collecting failures as bits in Error. Writes
 * pass through Transfer, which sends them at once or gathers them for Flush; fixed-size reads pass
 * through Fetch, and StrRead does its own. Each of these asks Ready, so after a failure the calls
 * do nothing until the bits are cleared. RewriteAside and CloseReplace work as a pair: the first
 * writes to a temporary file while holding the old one, the second renames it into place, and a
 * plain Close in between drops it.
 */
#include "framework/storage/LxFile.h"

#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

// Windows clears the read-only attribute before replacing a file; here that is the owner's
// write permission.
void WritableMake(const std::string &name) {
  std::string native = OsNativePath(name);
  struct stat st;
  // A chmod that fails is not reported here; it is left to the open that follows in the caller.
  if (::stat(native.c_str(), &st) == 0 && S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR))
    ::chmod(native.c_str(), st.st_mode | S_IWUSR);
}

} // namespace

std::string LxReasonText(int reason) {
  switch (reason) {
  case 0:
    return std::string();
  case LxReasonDamaged:
    return "Файл поврежден: его данные обрываются или искажены.";
  case ENOSPC:
  case EDQUOT:
    return "На диске нет свободного места.";
  case EROFS:
    return "Папка доступна только для чтения: запись в нее невозможна.";
  case EACCES:
  case EPERM:
    return "Нет прав на запись: файл или папка доступны только для чтения.";
  case EIO:
    return "Ошибка ввода-вывода: возможно, диск неисправен.";
  case ENOENT:
  case ENOTDIR:
    return "Файл или папка не найдены.";
  case EWOULDBLOCK:
    return "Файл занят другой программой.";
  case EISDIR:
    return "Указана папка, а не файл.";
  case EMFILE:
  case ENFILE:
    return "Открыто слишком много файлов.";
  case EFBIG:
    return "Файл слишком велик.";
  default:
    return "Системная ошибка " + std::to_string(reason) + ".";
  }
}

std::string TLxFile::ReasonLine() const {
  const std::string text = LxReasonText(Reason);
  return text.empty() ? text : text + "\r";
}

void TLxFile::Failed(int32_t bit, int reason) {
  Error.BitSet(bit);
  Reason = reason;
}

bool TLxFile::ReadBad(int64_t count) const {
  const int64_t at = Stream.Position();
  // The range is half open. With ReadBadFrom 100, a read of 10 bytes at 90 ends just before it and
  // passes, while one of 11 bytes fails.
  return ReadBadFrom >= 0 && at < ReadBadTo && at + count > ReadBadFrom;
}

TLxFile::~TLxFile() { Close(); }

void TLxFile::FileNameSet(const std::string &name) {
  Close();
  Error.Clear();
  Reason = 0;
  FFileName = name;
}

bool TLxFile::Exists() const { return OsFileExists(FFileName); }

void TLxFile::Rewrite() {
  Close();
  Error.Clear();
  if (Exists())
    WritableMake(FFileName);
  // A local handle does the emptying, so Stream and FOpen are not touched and the caller has to
  // open the file before writing to it.
  TOsFile created;
  if (OpenRefused)
    Failed(LxErrCreate, OpenRefused);
  else if (!created.Rewrite(FFileName))
    Failed(LxErrCreate, created.LastError());
}

void TLxFile::RewriteAside() {
  Close();
  Error.Clear();
  if (Exists()) {
    WritableMake(FFileName);
    if (!FReplaced.OpenReadWrite(FFileName, TOsFile::TShare::Exclusive)) {
      Failed(LxErrCreate | LxErrOpen, FReplaced.LastError()); // made neither empty nor open
      return;
    }
  }
  // In the same folder as the target, so that the rename stays within one file system, where it
  // replaces the name in one step.
  const std::string aside = FFileName + ".tmp";
  const bool stale = OsFileExists(aside); // left by a writer that stopped, or being written
  if (!Stream.Rewrite(aside)) {
    if (!stale)
      OsFileDelete(aside); // made before its lock or truncation failed
    FReplaced.Close();
    Failed(LxErrCreate | LxErrOpen, Stream.LastError()); // made neither empty nor open
    return;
  }
  FAside = aside;
  FOpen = true;
}

bool TLxFile::CloseReplace() {
  if (!FOpen || FAside.empty()) {
    Close();
    return false;
  }
  Flush();
  // The content has to be on the disk before the rename; otherwise a power loss could leave the
  // new name on a file without its data.
  if (Error.Ok() && !Stream.Flush())
    Failed(LxErrWrite, Stream.LastError());
  if (Error.Ok()) {
    FGather = false;
    Stream.Close();
    FOpen = false;
    if (!OsFileRename(FAside, FFileName)) {
      // errno is read before the deletion, which may change it.
      Failed(LxErrClose, errno);
      OsFileDelete(FAside);
    }
    // Released after the rename, so that the old file stays held until its name belongs to the new
    // one.
    FReplaced.Close();
    FAside.clear();
    return Error.Ok();
  }
  Close();
  return false;
}

void TLxFile::OpenMode(int mode) {
  if (FOpen) {
    Close();
    Error.Clear();
  }
  // Bits other than the open bit survive when the file was closed: after a failed Rewrite the file
  // may open, but Ready stays false and transfers do nothing.
  Error.Mask(~LxErrOpen);
  // Sharing 0 (compatibility) and 16 admit no other opener; the others admit readers.
  int share = mode & 0xF0;
  // Mode 18 splits into sharing 16 and access 2, exclusive read-write; mode 32 into sharing 32 and
  // access 0, read-only beside other readers.
  TOsFile::TShare s =
      share == 0 || share == 16 ? TOsFile::TShare::Exclusive : TOsFile::TShare::Read;
  if ((mode & 3) != 0 && OpenRefused) {
    Failed(LxErrOpen, OpenRefused);
    return;
  }
  bool ok = (mode & 3) == 0 ? Stream.OpenRead(FFileName, s) : Stream.OpenReadWrite(FFileName, s);
  if (ok)
    FOpen = true;
  else
    Failed(LxErrOpen, Stream.LastError());
}

void TLxFile::Close() {
  if (!FOpen)
    return;
  // Has to come before FOpen is cleared, because Flush writes just when Ready; a failure here
  // still leaves its bit for the caller.
  Flush();
  FGather = false;
  Stream.Close();
  FOpen = false;
  if (!FAside.empty()) {
    OsFileDelete(FAside);
    FAside.clear();
    FReplaced.Close();
  }
}

void TLxFile::CloseOk() {
  if (!FOpen)
    return;
  Flush();
  if (Error.Ok())
    Close();
  else
    Error.BitSet(LxErrClose);
}

void TLxFile::Seek(int64_t position) {
  if (!FOpen)
    return;
  Flush();
  Error.Mask(~(LxErrSeek | LxErrRead | LxErrWrite));
  if (!Stream.Seek(position) || Stream.Position() != position)
    Failed(LxErrSeek, Stream.LastError());
}

int64_t TLxFile::Size() {
  // Gathered bytes must reach the file first, or the size would miss them.
  Flush();
  if (!Ready())
    return 0;
  int64_t size = Stream.Size();
  return size < 0 ? 0 : size;
}

void TLxFile::Truncate() {
  Flush();
  if (Ready() && !Stream.Truncate())
    Failed(LxErrTruncate, Stream.LastError());
}

void TLxFile::Transfer(const void *data, int64_t count) {
  if (!Ready())
    return;
  // WriteFailing 3 lets two writes pass and fails the third. With WriteFailingRun 2 the counter is
  // set to 1 again, so the fourth fails as well and the fifth passes.
  if (WriteFailing > 0 && --WriteFailing == 0) {
    if (WriteFailingRun > 1) {
      --WriteFailingRun;
      WriteFailing = 1;
    }
    // Writes gathered earlier count as done, so they go out before the simulated failure.
    Flush();
    WriteReached = 0;
    Failed(LxErrWrite, ENOSPC);
    return;
  }
  if (FGather) {
    FGathered.append(static_cast<const char *>(data), size_t(count));
    if (FGathered.size() >= 65536)
      Flush();
    return;
  }
  int64_t start = Stream.Position();
  if (Stream.Write(data, count) != count) {
    // Taken before the seek back, which may replace the last error. The bytes that did get through
    // stay in the file, and WriteReached tells how many.
    const int reason = Stream.LastError();
    WriteReached = Stream.Position() - start;
    Stream.Seek(start);
    Failed(LxErrWrite, reason ? reason : ENOSPC); // a short write: the disk is full
  }
}

void TLxFile::Flush() {
  if (FGathered.empty())
    return;
  const int64_t count = int64_t(FGathered.size());
  if (Ready()) {
    int64_t start = Stream.Position();
    if (Stream.Write(FGathered.data(), count) != count) {
      const int reason = Stream.LastError();
      WriteReached = Stream.Position() - start;
      Stream.Seek(start);
      Failed(LxErrWrite, reason ? reason : ENOSPC);
    }
  }
  // Emptied whether or not the write succeeded: after a failure the gathered bytes are dropped,
  // not tried again.
  FGathered.clear();
}

void TLxFile::StrWrite(const std::string &text) { Transfer(text.data(), int64_t(text.size())); }

void TLxFile::StrLineWrite(const std::string &text) {
  // Appends straight to the buffer without building a joined string. While a test failure is
  // pending the line goes through Transfer instead, where the countdown is kept.
  if (FGather && Ready() && WriteFailing <= 0) {
    FGathered.append(text).append("\r\n");
    if (FGathered.size() >= 65536)
      Flush();
    return;
  }
  StrWrite(text + "\r\n");
}

void TLxFile::StrPadWrite(const std::string &text, int n, char fill) {
  StrWrite(StrPadRight(text, fill, n));
}

void TLxFile::IntWrite(int32_t value) {
  uint32_t v = uint32_t(value);
  // The low byte goes first whatever the machine's byte order: 258 is written as 2, 1, 0, 0.
  const unsigned char b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
  Transfer(b, 4);
}

void TLxFile::Int16Write(int16_t value) {
  uint16_t v = uint16_t(value);
  const unsigned char b[2] = {uint8_t(v), uint8_t(v >> 8)};
  Transfer(b, 2);
}

void TLxFile::ByteWrite(uint8_t value) { Transfer(&value, 1); }

void TLxFile::CharWrite(char value) { Transfer(&value, 1); }

void TLxFile::TextLinesWrite(const std::string &text) {
  const size_t piece = 200;
  size_t pos = 0;
  // 450 bytes give lines of 200, 200 and 50. Exactly 200 give one line, as the comparison is
  // strict, and an empty text gives a lone CR LF.
  while (text.size() - pos > piece) {
    StrWrite(text.substr(pos, piece) + "\r\n");
    pos += piece;
  }
  StrWrite(text.substr(pos) + "\r\n");
}

// Reads exactly Count bytes; anything less puts the position back and sets bit 32.
bool TLxFile::Fetch(void *data, int64_t count) {
  // Pending writes go out first, so that the read starts at the position the caller expects.
  Flush();
  if (!Ready())
    return false;
  int64_t start = Stream.Position();
  const int64_t got = ReadBad(count) ? -1 : Stream.Read(data, count);
  if (got != count) {
    // Fewer bytes than a fixed-size value takes: the file ends inside it.
    const int reason = got >= 0 ? LxReasonDamaged : ReadBad(count) ? EIO : Stream.LastError();
    Stream.Seek(start);
    Failed(LxErrRead, reason);
    return false;
  }
  return true;
}

std::string TLxFile::StrRead(int n) {
  Flush();
  if (!Ready() || n <= 0)
    return std::string();
  int64_t start = Stream.Position();
  // No more room than the file has left, whatever N a caller asks for; a small read needs
  // no look at the size.
  const int small = 4096;
  // Asking for 100000 bytes at position 1000 of a 5000-byte file allocates 4000. A position past
  // the end, or a size that cannot be told, gives room 0.
  int64_t room = n <= small ? n : Stream.Size() - start;
  std::string s(size_t(room < n ? (room > 0 ? room : 0) : n), '\0');
  const bool bad = ReadBad(int64_t(s.size()));
  int64_t got = bad ? -1 : Stream.Read(s.data(), int64_t(s.size()));
  if (got < 0) {
    const int reason = bad ? EIO : Stream.LastError();
    Stream.Seek(start);
    Failed(LxErrRead, reason);
    return std::string();
  }
  // An empty answer can mean the end of the file or a failure; Error tells them apart.
  s.resize(size_t(got));
  return s;
}

int32_t TLxFile::IntRead() {
  unsigned char b[4];
  // A stored 0 and a failed read look the same to the caller, so Error has to be looked at as
  // well.
  if (!Fetch(b, 4))
    return 0;
  return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                 uint32_t(b[3]) << 24);
}

int16_t TLxFile::Int16Read() {
  unsigned char b[2];
  if (!Fetch(b, 2))
    return 0;
  return int16_t(uint16_t(b[0] | b[1] << 8));
}

uint8_t TLxFile::ByteRead() {
  uint8_t b = 0;
  return Fetch(&b, 1) ? b : 0;
}

char TLxFile::CharRead() {
  char c = 0;
  return Fetch(&c, 1) ? c : '\0';
}

bool TLxFile::CopyTo(const std::string &target, int32_t &targetBits) {
  targetBits = -1;
  OpenRead();
  if (!FOpen)
    return false;
  TLxFile to;
  to.FileNameSet(target);
  // Written beside the target and renamed into place: a full disk or a kill midway left half
  // a copy under the target's name.
  to.RewriteAside();
  const int piece = 16384;
  while (Error.Ok() && to.Error.Ok()) {
    std::string s = StrRead(piece);
    if (s.empty())
      break;
    to.StrWrite(s);
  }
  // The date is carried over after the last write, which would change it, and while the temporary
  // is still open.
  int64_t time = Stream.TimeGet();
  if (time >= 0 && to.Opened())
    to.Stream.TimeSet(time);
  to.CloseReplace();
  Close();
  targetBits = to.Error.Bits;
  return Error.Ok() && to.Error.Ok();
}

bool LxFileRemoveFree(const std::string &Name) {
  TLxFile file;
  file.FileNameSet(Name);
  if (!file.Exists())
    return true;
  file.Rewrite();
  return file.Error.Ok() && OsFileDelete(Name);
}

bool FileLinesRead(const std::string &name, std::vector<std::string> &lines) {
  TLxFile file;
  file.FileNameSet(name);
  file.OpenMode(32); // read-only, shared with other readers (sharing 32 denies writers only)
  if (file.Error.Failed())
    return false;
  const std::string text = file.StrRead(static_cast<int>(file.Size()));
  const bool ok = file.Error.Ok();
  file.Close();
  // Nothing has been added to lines up to here, so a failed read leaves them as they were. On
  // success the new lines go after those already there.
  if (!ok)
    return false;
  std::string line;
  for (size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      // The LF of a pair is skipped, or it would end a second, empty line. A text of a, CR LF, b,
      // LF, LF, c gives a, b, an empty line and c.
      if (c == '\r' && k + 1 < text.size() && text[k + 1] == '\n')
        ++k;
    } else {
      line += c;
    }
  }
  if (!line.empty())
    lines.push_back(line);
  return true;
}
