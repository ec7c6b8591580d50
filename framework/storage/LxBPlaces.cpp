#include "framework/storage/LxBPlaces.h"

#include "framework/storage/LxBase.h"
#include "framework/storage/LxIndUs.h"

void TLxBPlaces::Take(const std::string &Code, int32_t At) {
  // A later card of a code is behind the first in the list: a search stops at the first.
  if (!Positions.try_emplace(Code, At).second)
    Repeated.insert(Code);
}

bool TLxBPlaces::Read(TLxBase &Base, int32_t SysRecords) {
  Positions.clear();
  Repeated.clear();
  Epoch = Base.TrailEpoch();
  Count = Base.TrailCount();
  std::string value;
  for (bool more = Base.RecordGo(SysRecords); more && Base.RecordNext();)
    if (Base.FieldRead(Key, value) && Base.RecordIs(Key, value))
      Take(value, Base.Pos);
  if (Base.Error.Failed())
    Epoch = 0;
  return Epoch != 0;
}

// The records appended since are each behind every one known, so the first of their code only
// when none came before. A record changed in place that still stands under its code changes
// nothing; any other change is read anew.
bool TLxBPlaces::Follow(TLxBase &Base, int32_t SysRecords) {
  if (!Follows(Base))
    return Read(Base, SysRecords);
  std::string value;
  for (; Count < Base.TrailCount(); ++Count) {
    const int32_t at = Base.TrailAt(Count);
    const bool read =
        at > 0 && RecordHeadAt(Base, at) && Base.FieldRead(Key, value) && Base.RecordIs(Key, value);
    if (!Base.TrailEdited(Count)) {
      if (read)
        Take(value, at);
      else if (at <= 0 || Base.Error.Failed())
        return Read(Base, SysRecords);
      continue;
    }
    const auto it = read ? Positions.find(value) : Positions.end();
    if (it == Positions.end() || it->second != at)
      return Read(Base, SysRecords);
  }
  return true;
}

TLxBPlaces::TAt TLxBPlaces::Find(TLxBase &Base, int32_t SysRecords, const std::string &Code) {
  const auto it = Positions.find(Code);
  if (it == Positions.end()) {
    Base.RecordGo(SysRecords);
    return TAt::Absent;
  }
  if (RecordHeadAt(Base, it->second) && Base.RecordIs(Key, Code))
    return TAt::Found;
  Epoch = 0;
  Base.RecordGo(SysRecords);
  return TAt::Unknown;
}

bool TLxBPlaces::Follows(const TLxBase &Base) const {
  return Epoch != 0 && Epoch == Base.TrailEpoch() && Count <= Base.TrailCount();
}

bool TLxBPlaces::InStep(const TLxBase &Base) const {
  return Epoch != 0 && Epoch == Base.TrailEpoch() && Count == Base.TrailCount();
}

void TLxBPlaces::Removed(const TLxBase &Base, const std::string &Code, int32_t First) {
  const auto it = Positions.find(Code);
  if (it == Positions.end() || it->second != First || Repeated.count(Code)) {
    Epoch = 0;
    return;
  }
  Positions.erase(it);
  Epoch = Base.TrailEpoch();
  Count = Base.TrailCount();
}
