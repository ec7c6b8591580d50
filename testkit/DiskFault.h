#pragma once
// A disk that fails on purpose: the k-th file operation after arming (a write, a truncation, a
// creation, a lock for writing, a rename or a delete, in this program or any module it loads)
// fails as the system would, once. Runs of an operation with k = 1, 2, ... reach every step.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

enum class TDiskFaultKind { NoSpace, IoError, ShortWrite }; // ShortWrite: half, then "no space"

namespace DiskFault {
void Arm(int k, TDiskFaultKind kind);
void Disarm();
bool Hit();    // the armed fault has struck
int Counted(); // operations counted since arming
// Runs `operation` with the fault at k = 1, 2, ... until a run hits no fault, calling `after`
// with k after each run that the fault struck (the fault is disarmed by then); answers the
// number of operations of the whole run.
template <class TOp, class TAfter> int EveryStep(TDiskFaultKind kind, TOp operation, TAfter after) {
  for (int k = 1;; ++k) {
    Arm(k, kind);
    operation();
    const bool hit = Hit();
    const int counted = Counted();
    Disarm();
    if (!hit)
      return counted;
    after(k);
  }
}

// Whether a run showed a box (its caption and text) that the sound run did not: it was told.
inline bool ToldApart(const std::vector<std::string> &boxes,
                      const std::vector<std::string> &sound) {
  return std::any_of(boxes.begin(), boxes.end(), [&](const std::string &b) {
    return std::find(sound.begin(), sound.end(), b) == sound.end();
  });
}
} // namespace DiskFault
