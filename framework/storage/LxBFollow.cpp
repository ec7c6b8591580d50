#include "framework/storage/LxBFollow.h"

#include "framework/storage/LxBase.h"

#include <algorithm>

bool TLxBFollow::Run(TLxBase &Base, int32_t SysRecords, const std::function<void()> &Restart,
                     const std::function<void(TLxBase &)> &Visit,
                     const std::function<void(TLxBase &)> &Revisit) {
  const uint64_t epoch = Base.TrailEpoch();
  const size_t count = Base.TrailCount();
  const auto visited = [&](TLxBase &Record) {
    if (++Records > SysRecords)
      Visit(Record);
    else
      SysSlots.push_back(Record.Pos);
  };
  if (Follows(Base, SysRecords)) {
    // Appended records follow the last one: the first of them may still be system records.
    bool followed = true;
    for (size_t i = Count; i < count && followed; ++i) {
      const int32_t at = Base.TrailAt(i);
      const bool edited = Base.TrailEdited(i);
      followed = at > 0 && (!edited || Revisit) && Base.SlotGo(at);
      if (!followed)
        break;
      if (!edited)
        visited(Base);
      else if (std::find(SysSlots.begin(), SysSlots.end(), at) == SysSlots.end())
        Revisit(Base);
      // A visit that met a read error ends the walk: the next step's seek would clear the bit.
      followed = Base.Error.Ok();
    }
    Known = followed && Base.Error.Ok();
    if (Known) {
      Count = count;
      return true;
    }
    if (Base.Error.Failed())
      return false;
  }
  Known = false;
  Restart();
  Records = 0;
  SysSlots.clear();
  for (bool more = Base.SystemSlotGo(); more && Base.RecordNext(); more = Base.Error.Ok())
    visited(Base); // a read error it met ends the walk, before the next seek clears the bit
  if (Base.Error.Failed())
    return false;
  Known = epoch != 0;
  File = Base.FileName();
  Sys = SysRecords;
  Epoch = epoch;
  Count = count;
  return true;
}

bool TLxBFollow::Follows(const TLxBase &Base, int32_t SysRecords) const {
  const uint64_t epoch = Base.TrailEpoch();
  return Known && epoch != 0 && Epoch == epoch && Count <= Base.TrailCount() && Sys == SysRecords &&
         File == Base.FileName();
}

void TLxBFollow::RemovedAdopt(const TLxBase &Base) {
  Epoch = Base.TrailEpoch();
  Count = Base.TrailCount();
  --Records;
  Known = Known && Epoch != 0 && Records >= Sys;
}
