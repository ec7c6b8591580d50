/*
 * Implements the locked file handle on POSIX calls. Every open goes through OpenWith, which sets
 * Fd only once the flock is held, so an open object owns both the descriptor and its lock until
 * Close. Pos is the object's own offset: Seek and SeekEnd place it, Read and Write start at it and
 * move it on, and Truncate cuts the file there. Writing steps first ask OsFaultAsk whether they
 * are to fail on purpose.
 */
#include "platform/os/OsFile.h"

#include "platform/os/Cp1251.h"
#include "platform/os/OsFault.h"
#include "platform/os/OsPath.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

TOsFile::~TOsFile() { Close(); }

bool TOsFile::OpenWith(const std::string &name, int flags, TShare share) {
  // The object's previous file and its lock are given up even when the new open then fails.
  Close();
  // An existing file is opened by its name as given, and only when that is missing is one
  // looked for in another case. A file about to be created is looked for first.
  int fd = -1;
  if (flags & O_CREAT) {
    // Asked before the open, so an injected failure leaves no new file behind.
    if (const int fault = OsFaultAsk(TOsFaultOp::Create, 0, nullptr)) {
      Error = fault;
      return false;
    }
    fd = ::open(OsNativePath(name).c_str(), flags | O_CLOEXEC, 0666);
    Error = errno;
  } else {
    const std::string exact = Utf8OfCp1251(name);
    fd = ::open(exact.c_str(), flags | O_CLOEXEC, 0666);
    Error = errno;
    if (fd < 0) {
      const std::string native = OsNativePath(name);
      // A second attempt under the same name could only repeat the first, so it is skipped.
      if (native != exact) {
        fd = ::open(native.c_str(), flags | O_CLOEXEC, 0666);
        Error = errno;
      }
    }
  }
  if (fd < 0)
    return false;
  // Opening a folder for writing fails by itself; for reading it must be refused here.
  struct stat st;
  if ((flags & O_ACCMODE) == O_RDONLY && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    Error = EISDIR;
    return false;
  }
  // Shared locks coexist with each other but not with an exclusive one. LOCK_NB makes a conflict
  // fail at once instead of waiting for the holder.
  int lock = share == TShare::Exclusive ? LOCK_EX : LOCK_SH;
  const int fault = (flags & O_ACCMODE) != O_RDONLY ? OsFaultAsk(TOsFaultOp::Lock, 0, nullptr) : 0;
  if (fault || ::flock(fd, lock | LOCK_NB) != 0) {
    // Saved before close, which may overwrite errno.
    Error = fault ? fault : errno;
    ::close(fd);
    return false;
  }
  Fd = fd;
  Pos = 0;
  Error = 0;
  return true;
}

bool TOsFile::OpenRead(const std::string &name, TShare share) {
  return OpenWith(name, O_RDONLY, share);
}

bool TOsFile::OpenReadWrite(const std::string &name, TShare share) {
  return OpenWith(name, O_RDWR, share);
}

bool TOsFile::Rewrite(const std::string &name) {
  if (!OpenWith(name, O_RDWR | O_CREAT, TShare::Exclusive))
    return false;
  const int fault = OsFaultAsk(TOsFaultOp::Truncate, 0, nullptr);
  if (fault || ::ftruncate(Fd, 0) != 0) {
    Pos = -1;
    Error = fault ? fault : errno;
    Close();
    return false;
  }
  return true;
}

bool TOsFile::CreateNew(const std::string &name) {
  // O_EXCL makes the check for an existing file and the creation one step, so of two programs
  // creating the same name only one succeeds.
  return OpenWith(name, O_RDWR | O_CREAT | O_EXCL, TShare::Exclusive);
}

void TOsFile::Close() {
  if (Fd >= 0) {
    ::close(Fd); // closing the description drops its lock
    Fd = -1;
    Pos = -1;
  }
}

bool TOsFile::Seek(int64_t pos) {
  if (Fd < 0 || pos < 0) {
    Error = Fd < 0 ? EBADF : EINVAL;
    return false;
  }
  // The end of the file is not checked: a read from beyond it moves 0 bytes, and a write there
  // leaves a gap that reads as zeros.
  Pos = pos;
  return true;
}

bool TOsFile::SeekEnd() {
  off_t end = Fd < 0 ? -1 : ::lseek(Fd, 0, SEEK_END);
  if (end < 0) {
    Error = Fd < 0 ? EBADF : errno;
    return false;
  }
  Pos = end;
  return true;
}

int64_t TOsFile::Position() const { return Fd < 0 ? -1 : Pos; }

int64_t TOsFile::Size() const {
  TOsFileStat st;
  return StatGet(st) ? st.Size : -1;
}

int64_t TOsFile::Read(void *buf, int64_t count) {
  if (Fd < 0) {
    Error = EBADF;
    return -1;
  }
  char *to = static_cast<char *>(buf);
  int64_t done = 0;
  while (done < count) {
    ssize_t n = ::pread(Fd, to + done, size_t(count - done), off_t(Pos + done));
    // A pipe or the like has no offsets, so the transfer falls back to the descriptor's own stream
    // position.
    if (n < 0 && errno == ESPIPE)
      n = ::read(Fd, to + done, size_t(count - done));
    if (n < 0) {
      if (errno == EINTR)
        continue;
      Error = errno;
      // Pos stays where it was, though part of the buffer may already be filled.
      return -1;
    }
    // End of file is a short answer, not a failure: 20 bytes asked at offset 90 of a 100-byte file
    // answer 10 and leave Pos at 100.
    if (n == 0)
      break;
    done += n;
  }
  Pos += done;
  return done;
}

int64_t TOsFile::Write(const void *buf, int64_t count) {
  if (Fd < 0) {
    Error = EBADF;
    return -1;
  }
  const char *from = static_cast<const char *>(buf);
  int64_t allowed = 0;
  const int fault = OsFaultAsk(TOsFaultOp::Write, count, &allowed);
  const int64_t whole = count;
  // Limits the injected short write to 0..count. With count 100 and allowed 30, the loop writes 30
  // bytes, Pos moves by 30 and the call answers -1.
  if (fault)
    count = allowed < 0 ? 0 : allowed < count ? allowed : count;
  int64_t done = 0;
  while (done < count) {
    ssize_t n = ::pwrite(Fd, from + done, size_t(count - done), off_t(Pos + done));
    if (n < 0 && errno == ESPIPE)
      n = ::write(Fd, from + done, size_t(count - done));
    if (n < 0) {
      if (errno == EINTR)
        continue;
      Error = errno;
      Pos += done; // what was written before the failure stays written
      return -1;
    }
    done += n;
  }
  Pos += done;
  // If the allowance covered the whole write, nothing was cut short and the call succeeds.
  if (fault && done < whole) {
    Error = fault;
    return -1;
  }
  return done;
}

bool TOsFile::Truncate() {
  const int fault = Fd < 0 ? 0 : OsFaultAsk(TOsFaultOp::Truncate, 0, nullptr);
  if (Fd < 0 || fault || ::ftruncate(Fd, Pos) != 0) {
    Error = Fd < 0 ? EBADF : fault ? fault : errno;
    return false;
  }
  return true;
}

// fdatasync waits for the data and the metadata needed to read it back, such as a new size, but
// not for the times.
bool TOsFile::Flush() { return Fd >= 0 && ::fdatasync(Fd) == 0; }

int64_t TOsFile::TimeGet() const {
  struct stat st;
  if (Fd < 0 || ::fstat(Fd, &st) != 0)
    return -1;
  return int64_t(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

bool TOsFile::StatGet(TOsFileStat &out) const {
  struct stat st;
  if (Fd < 0 || ::fstat(Fd, &st) != 0)
    return false;
  out.Dev = uint64_t(st.st_dev);
  out.Ino = uint64_t(st.st_ino);
  out.Size = int64_t(st.st_size);
  out.Modified = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  out.Changed = int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  return true;
}

bool TOsFile::TimeSet(int64_t unixMs) {
  if (Fd < 0)
    return false;
  timespec ts[2];
  ts[0].tv_sec = 0;
  // Leaves the access time untouched; only the modification time is set.
  ts[0].tv_nsec = UTIME_OMIT;
  ts[1].tv_sec = unixMs / 1000;
  // The remainder in nanoseconds: 1500 ms becomes 1 s and 500000000 ns.
  ts[1].tv_nsec = (unixMs % 1000) * 1000000;
  if (::futimens(Fd, ts) != 0) {
    Error = errno;
    return false;
  }
  return true;
}
