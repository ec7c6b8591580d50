/*
 * Counts calls of TolmOsFault while a fault is armed and answers an error code for the k-th one, 0
 * for the others.
 */
#include "testkit/DiskFault.h"

#include <atomic>
#include <cerrno>

namespace {
std::atomic<int> Target{0}, Seen{0};
std::atomic<bool> Struck{false};
std::atomic<TDiskFaultKind> Kind{TDiskFaultKind::NoSpace};
} // namespace

namespace DiskFault {
void Arm(int k, TDiskFaultKind kind) {
  Kind = kind;
  Seen = 0;
  Struck = false;
  // Stored last: a positive Target starts the counting, so the kind and the counters must be fresh
  // by then.
  Target = k;
}
void Disarm() { Target = 0; }
bool Hit() { return Struck; }
int Counted() { return Seen; }
} // namespace DiskFault

// Found by every copy of the file layer in this program and its modules (platform/os/OsFault.h).
extern "C" __attribute__((visibility("default"))) int TolmOsFault(int op, int64_t count,
                                                                  int64_t *allowed) {
  if (Target <= 0)
    return 0;
  if (++Seen != Target)
    return 0;
  Struck = true;
  // Disarms itself, so one arming strikes once and Seen stays at k.
  Target = 0;
  switch (Kind.load()) {
  case TDiskFaultKind::IoError:
    return EIO;
  case TDiskFaultKind::ShortWrite:
    if (op == 1 && allowed)
      *allowed = count / 2;
    return ENOSPC;
  case TDiskFaultKind::NoSpace:
  default:
    return ENOSPC;
  }
}
