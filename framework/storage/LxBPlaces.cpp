#include "framework/storage/LxBPlaces.h"

#include "framework/storage/LxBase.h"
#include "framework/storage/LxIndUs.h"

bool TLxBPlaces::CodeRead(TLxBase &Card, std::string &Code) const {
  return Card.FieldRead(Key, Code) && Card.RecordIs(Key, Code);
}

// The records appended since are each behind every one known, so the first of their code only
// when none came before. A record changed in place that still stands under its code changes
// nothing; any other change is read anew.
bool TLxBPlaces::Follow(TLxBase &Base, int32_t SysRecords) {
  std::string code;
  const auto restart = [&] {
    Positions.clear();
    Repeated.clear();
    Stale = false;
  };
  const auto visit = [&](TLxBase &Card) {
    // A later card of a code is behind the first in the list: a search stops at the first.
    if (CodeRead(Card, code) && !Positions.try_emplace(code, Card.Pos).second)
      Repeated.insert(code);
  };
  const auto revisit = [&](TLxBase &Card) {
    const auto it = CodeRead(Card, code) ? Positions.find(code) : Positions.end();
    Stale = Stale || it == Positions.end() || it->second != Card.Pos;
  };
  if (!Trail.Run(Base, SysRecords, restart, visit, revisit))
    return false;
  if (!Stale)
    return true;
  Trail.Forget();
  return Trail.Run(Base, SysRecords, restart, visit);
}

TLxBPlaces::TAt TLxBPlaces::Find(TLxBase &Base, int32_t SysRecords, const std::string &Code) {
  const auto it = Positions.find(Code);
  if (it == Positions.end()) {
    Base.RecordGo(SysRecords);
    return TAt::Absent;
  }
  if (RecordHeadAt(Base, it->second) && Base.RecordIs(Key, Code))
    return TAt::Found;
  Trail.Forget();
  Base.RecordGo(SysRecords);
  return TAt::Unknown;
}

void TLxBPlaces::Removed(const TLxBase &Base, const std::string &Code, int32_t First) {
  const auto it = Positions.find(Code);
  if (it == Positions.end() || it->second != First || Repeated.count(Code)) {
    Trail.Forget();
    return;
  }
  Positions.erase(it);
  Trail.RemovedAdopt(Base);
}
