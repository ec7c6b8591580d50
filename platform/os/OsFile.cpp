#include "platform/os/OsFile.h"

#include "platform/os/OsPath.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

TOsFile::~TOsFile() { Close(); }

bool TOsFile::OpenWith(const std::string &name, int flags, TShare share) {
  Close();
  int fd = ::open(OsNativePath(name).c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0) {
    Error = errno;
    return false;
  }
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    Error = EISDIR;
    return false;
  }
  int lock = share == TShare::Exclusive ? LOCK_EX : LOCK_SH;
  if (::flock(fd, lock | LOCK_NB) != 0) {
    Error = errno;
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
  if (::ftruncate(Fd, 0) != 0) {
    Pos = -1;
    Error = errno;
    Close();
    return false;
  }
  return true;
}

bool TOsFile::CreateNew(const std::string &name) {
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
  if (Fd >= 0 && pos >= 0 && pos == Pos)
    return true;
  if (Fd < 0 || pos < 0 || ::lseek(Fd, pos, SEEK_SET) < 0) {
    Error = Fd < 0 ? EBADF : (pos < 0 ? EINVAL : errno);
    Pos = -1;
    return false;
  }
  Pos = pos;
  return true;
}

bool TOsFile::SeekEnd() {
  off_t end = Fd < 0 ? -1 : ::lseek(Fd, 0, SEEK_END);
  if (end < 0) {
    Error = Fd < 0 ? EBADF : errno;
    Pos = -1;
    return false;
  }
  Pos = end;
  return true;
}

int64_t TOsFile::Position() const {
  if (Fd < 0)
    return -1;
  return Pos >= 0 ? Pos : ::lseek(Fd, 0, SEEK_CUR);
}

int64_t TOsFile::Size() const {
  struct stat st;
  if (Fd < 0 || ::fstat(Fd, &st) != 0)
    return -1;
  return st.st_size;
}

int64_t TOsFile::Read(void *buf, int64_t count) {
  if (Fd < 0) {
    Error = EBADF;
    return -1;
  }
  int64_t done = 0;
  while (done < count) {
    ssize_t n = ::read(Fd, static_cast<char *>(buf) + done, count - done);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      Error = errno;
      Pos = -1;
      return -1;
    }
    if (n == 0)
      break;
    done += n;
  }
  if (Pos >= 0)
    Pos += done;
  return done;
}

int64_t TOsFile::Write(const void *buf, int64_t count) {
  if (Fd < 0) {
    Error = EBADF;
    return -1;
  }
  int64_t done = 0;
  while (done < count) {
    ssize_t n = ::write(Fd, static_cast<const char *>(buf) + done, count - done);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      Error = errno;
      Pos = -1;
      return -1;
    }
    done += n;
  }
  if (Pos >= 0)
    Pos += done;
  return done;
}

bool TOsFile::Truncate() {
  int64_t pos = Position();
  if (pos < 0 || ::ftruncate(Fd, pos) != 0) {
    Error = Fd < 0 ? EBADF : errno;
    return false;
  }
  return true;
}

bool TOsFile::Flush() { return Fd >= 0 && ::fdatasync(Fd) == 0; }

int64_t TOsFile::TimeGet() const {
  struct stat st;
  if (Fd < 0 || ::fstat(Fd, &st) != 0)
    return -1;
  return int64_t(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

bool TOsFile::TimeSet(int64_t unixMs) {
  if (Fd < 0)
    return false;
  timespec ts[2];
  ts[0].tv_sec = 0;
  ts[0].tv_nsec = UTIME_OMIT;
  ts[1].tv_sec = unixMs / 1000;
  ts[1].tv_nsec = (unixMs % 1000) * 1000000;
  if (::futimens(Fd, ts) != 0) {
    Error = errno;
    return false;
  }
  return true;
}
