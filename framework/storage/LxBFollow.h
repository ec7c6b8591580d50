#pragma once
// A reader that keeps what it gathered from the records of a file in step across holds: the
// first run visits every record after the system records, and later runs only those appended
// since, while this thread's holds did nothing else to the file (its trail, see LxBase.h).
// So a caller that looks at every card before each add reads each card once.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TLxBase;

class TLxBFollow {
public:
  // Brings the reader in line with Base, which is held: Restart runs first when every record
  // is to be visited again (the caller drops what it gathered), then Visit on each record not
  // visited yet, positioned on it, in file order (Visit reads, leaving the position where it
  // is). False on a file error: the next run then starts again.
  // A record changed in place since is given to Revisit (positioned on it, system records
  // left out); without Revisit such a change makes the run start again.
  bool Run(TLxBase &Base, int32_t SysRecords, const std::function<void()> &Restart,
           const std::function<void(TLxBase &)> &Visit,
           const std::function<void(TLxBase &)> &Revisit = {});
  // The next run visits every record again.
  void Forget() { Known = false; }
  // Whether a run on Base, which is held, would visit only records appended since the last.
  bool Follows(const TLxBase &Base, int32_t SysRecords) const;
  // After a run of this hold and then its removal of one record the reader had visited, the
  // caller having taken back what it gathered of it: the reader goes on from the file as it is
  // now.
  void RemovedAdopt(const TLxBase &Base);

private:
  bool Known = false;
  std::string File;
  int32_t Sys = 0;
  uint64_t Epoch = 0;
  size_t Count = 0;
  int32_t Records = 0;           // system records included
  std::vector<int32_t> SysSlots; // the first slots of the system records
};
