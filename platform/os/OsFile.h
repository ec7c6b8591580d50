#pragma once
// A file handle with Windows sharing: an exclusive open admits no other opener at all, in
// this process or another (an flock on the open file description, taken at once).
#include <cstdint>
#include <string>

// What the system tells of an open file: its identity, size and times (in nanoseconds).
struct TOsFileStat {
  uint64_t Dev = 0, Ino = 0;
  int64_t Size = -1, Modified = 0, Changed = 0;
  bool operator==(const TOsFileStat &) const = default;
};

class TOsFile {
public:
  enum class TShare { Exclusive, Read }; // Read: other readers may open it too

  TOsFile() = default;
  ~TOsFile();
  TOsFile(const TOsFile &) = delete;
  TOsFile &operator=(const TOsFile &) = delete;

  // Opens an existing file; fails when it is missing or held by another opener.
  bool OpenRead(const std::string &name, TShare share = TShare::Exclusive);
  bool OpenReadWrite(const std::string &name, TShare share = TShare::Exclusive);
  // Deletes and creates anew: takes the exclusive lock first and then truncates in place, so
  // a file held elsewhere fails like an open does and is never wiped.
  bool Rewrite(const std::string &name);
  // Creates a file that does not exist yet; fails when it exists.
  bool CreateNew(const std::string &name);
  void Close();
  bool IsOpen() const { return Fd >= 0; }

  bool Seek(int64_t pos);
  bool SeekEnd();
  int64_t Position() const;
  int64_t Size() const;
  // Transfers; answer the number of bytes moved, -1 on failure.
  int64_t Read(void *buf, int64_t count);
  int64_t Write(const void *buf, int64_t count);
  // Cuts the file at the current position.
  bool Truncate();
  bool Flush();
  // Modification time in milliseconds since 1970 (-1 on failure).
  int64_t TimeGet() const;
  bool StatGet(TOsFileStat &st) const;
  bool TimeSet(int64_t unixMs);
  // The errno of the last failed step.
  int LastError() const { return Error; }

private:
  bool OpenWith(const std::string &name, int flags, TShare share);
  int Fd = -1;
  // Where the next transfer goes (-1 while closed). Transfers name their offset (pread,
  // pwrite), so a seek and a position query cost no call; the descriptor's own offset moves
  // only for a file that cannot seek.
  int64_t Pos = -1;
  int Error = 0;
};
