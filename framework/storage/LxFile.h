#pragma once
// The file object under every file the suite reads or writes byte by byte. It never throws:
// a failed step sets a bit, and while any bit is set every later transfer, Size and Truncate
// does nothing, so a caller runs a sequence of steps and looks at the bits once.
#include "platform/os/OsFile.h"

#include <cstdint>
#include <string>
#include <vector>

// Error bits.
enum : int32_t {
  LxErrCreate = 1,
  LxErrOpen = 2,
  LxErrClose = 4,
  LxErrSeek = 16,
  LxErrRead = 32,
  LxErrWrite = 64,
  LxErrTruncate = 128
};

// The reason of a failed step that is no error of the system's: the file's bytes make no sense
// (cut short, links or record ends overwritten).
inline constexpr int LxReasonDamaged = -1;

// A reason (an errno, LxReasonDamaged) in the words a box shows it; empty for 0.
std::string LxReasonText(int reason);

class TLxFileError {
public:
  bool Failed() const { return Bits != 0; }
  bool Ok() const { return Bits == 0; }
  void Clear() { Bits = 0; }
  // Keeps only the bits of m (callers clear the bits of the step about to run).
  void Mask(int32_t m) { Bits &= m; }
  TLxFileError &BitSet(int32_t b) {
    Bits |= b;
    return *this;
  }

  int32_t Bits = 0;
};

class TLxFile {
public:
  TLxFile() = default;
  virtual ~TLxFile();
  TLxFile(const TLxFile &) = delete;
  TLxFile &operator=(const TLxFile &) = delete;

  // Close, clear all bits, take the name.
  void FileNameSet(const std::string &name);
  void FileAssign(const std::string &name) { FileNameSet(name); }
  const std::string &FileName() const { return FFileName; }
  bool Exists() const;

  // Makes the file empty and leaves it closed; bit 1 when that fails. A file held by another
  // opener is refused, never wiped under it.
  void Rewrite();
  // Starts writing the whole file anew without touching it: the content goes to a temporary
  // file beside it, left open here, and CloseReplace puts it in place. The old file is held
  // meanwhile, so one held elsewhere is refused (bit 1) as by Rewrite.
  void RewriteAside();
  // Ends RewriteAside: when no bit is set the content is flushed to the disk and renamed into
  // place in one step; otherwise, or when that fails (bit 4), the temporary is removed and
  // the old file stays whole. A fault or a kill thus leaves the old file or the new one.
  bool CloseReplace();
  // Mode: access (0 read-only, 2 read-write) plus sharing (16 exclusive). Bit 2 on failure.
  void OpenMode(int mode);
  void Open() { OpenMode(18); }
  void OpenRead() { OpenMode(16); }
  // Closes when open; the bits stay. A file begun by RewriteAside is dropped, the old kept.
  void Close();
  // Closes only when no bit is set; otherwise sets bit 4 and leaves the file open.
  void CloseOk();
  bool Opened() const { return FOpen; }

  // Clears the seek, read and write bits and seeks from the start; bit 16 when the position
  // reached differs.
  void Seek(int64_t position);
  // 0 when closed or in error.
  int64_t Size();
  // Cuts the file at the current position; bit 128 on failure.
  void Truncate();
  // The platform handle of the open file, the writes held back flushed first.
  TOsFile &Handle() {
    Flush();
    return Stream;
  }
  // Until the file closes, writes are gathered and handed to the system in large pieces
  // (for a file written from start to end, such as a print); any other step flushes them
  // first, and a write that fails there sets bit 64 as a direct one would.
  void WritesGather() { FGather = true; }

  // Writes; a short write puts the position back and sets bit 64.
  void StrWrite(const std::string &text);
  // The text followed by CR LF, as one write.
  void StrLineWrite(const std::string &text);
  // The text filled on the right with Fill to N bytes, or cut to its first N.
  void StrPadWrite(const std::string &text, int n, char fill);
  void IntWrite(int32_t value);
  void Int16Write(int16_t value);
  void ByteWrite(uint8_t value);
  void CharWrite(char value);
  // Pieces of 200 characters, each followed by CR LF, then the rest followed by CR LF.
  void TextLinesWrite(const std::string &text);

  // Reads; a failed read puts the position back and sets bit 32. StrRead gives fewer bytes
  // at the end of the file without an error; the fixed-size reads fail there.
  std::string StrRead(int n);
  int32_t IntRead();
  int16_t Int16Read();
  uint8_t ByteRead();
  char CharRead();

  // Copies the file to Target with the source's file date. TargetBits gets the target's bits,
  // -1 when the source could not be opened.
  bool CopyTo(const std::string &target, int32_t &targetBits);

  TLxFileError Error;
  // Why the last step that set a bit failed: the system's errno, LxReasonDamaged, or 0 when
  // not known. A new name clears it.
  int Reason = 0;
  // Reason as a line of a box (its words and a line break), empty when not known.
  std::string ReasonLine() const;
  // How many bytes of the last failed write reached the file before it failed.
  int64_t WriteReached = 0;
  // For tests: the n-th write from now on fails as a full disk would, writing nothing
  // (0: none).
  int32_t WriteFailing = 0;
  // For tests: how many writes in a row fail from that one on.
  int32_t WriteFailingRun = 1;
  // For tests: reads that touch the file's bytes from ReadBadFrom up to ReadBadTo fail, as
  // over a damaged sector.
  int64_t ReadBadFrom = -1, ReadBadTo = -1;
  // For tests: every read-write open and every creation in this module fails with this errno,
  // as on a read-only folder, whoever runs the program (0: none).
  static inline int OpenRefused = 0;

private:
  bool Ready() const { return FOpen && Error.Ok(); }
  void Failed(int32_t bit, int reason);
  bool ReadBad(int64_t count) const;
  void Transfer(const void *data, int64_t count);
  bool Fetch(void *data, int64_t count);
  void Flush();

  bool FOpen = false;
  bool FGather = false;
  std::string FGathered;
  TOsFile Stream;
  std::string FFileName;
  // While RewriteAside writes: the temporary's name and the old file, held.
  std::string FAside;
  TOsFile FReplaced;
};

// Removes a file that no other program holds: it is emptied in place first, so a file held
// elsewhere is refused and never unlinked under its holder. A missing file counts as removed.
bool LxFileRemoveFree(const std::string &Name);

// The lines of a text file as the platform's text loading gives them: CR LF, LF or CR end a
// line, and a break at the end adds no empty line. Read-only, shared with other readers;
// false when the file cannot be read.
bool FileLinesRead(const std::string &name, std::vector<std::string> &lines);
