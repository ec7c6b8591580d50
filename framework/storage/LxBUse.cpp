#include "framework/storage/LxBUse.h"

#include "framework/storage/LxBPlaces.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIndUs.h"
#include "framework/storage/LxLog.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <unordered_map>
#include <vector>

namespace {

void Log(const std::string &text) { LogWrite(20, text); }

// A record file object and an index object over one record file.
struct TFiles {
  explicit TFiles(const std::string &name) {
    Base.FileNameSet(name);
    Index.BaseNameSet(name);
  }
  TLxBase Base;
  TLxIndUs Index;
};

} // namespace

struct TLxBUse::THeldCodes {
  uint64_t Serial = 0;
  int Searches = 0;
  bool Read = false;
  TLxBPlaces Places;
};

TLxBUse::TLxBUse() = default;

TLxBUse::~TLxBUse() = default;

void TLxBUse::FileNameSet(const std::string &name) {
  FFileName = name;
  CacheClear();
}

bool TLxBUse::FileExists() const { return OsFileExists(FFileName); }

void TLxBUse::SysRecordsDefinedCall(TLxBase &base) {
  if (OnSysRecordsDefined)
    OnSysRecordsDefined(base);
  else
    SysRecordsDefined(base);
}

void TLxBUse::SysRecordDefineCall(TLxBase &base, int32_t n) {
  if (OnSysRecordDefine)
    OnSysRecordDefine(base, n);
  else
    SysRecordDefine(base, n);
}

void TLxBUse::FirstRecordsDefinedCall(TLxBase &base) {
  if (OnFirstRecordsDefined)
    OnFirstRecordsDefined(base);
  else
    FirstRecordsDefined(base);
}

void TLxBUse::FirstRecordDefineCall(TLxBase &base, int32_t n) {
  if (OnFirstRecordDefine)
    OnFirstRecordDefine(base, n);
  else
    FirstRecordDefine(base, n);
}

void TLxBUse::IndexDefineCall(TLxIndUs &index) {
  if (OnIndexDefine)
    OnIndexDefine(index);
  else
    IndexDefine(index);
}

bool TLxBUse::SysRecordsUpdate() {
  FSysRecordsReason = 0;
  if (FFileName.empty())
    return false;
  TFiles f(FFileName);
  if (!f.Base.BaseOpen()) {
    FSysRecordsReason = f.Base.Reason;
    return false;
  }
  f.Index.BaseStamp = f.Base.Stamp;
  bool ok = true;
  for (int32_t n = 1; n <= SysRecordCount; ++n) {
    bool exists = f.Base.RecordGo(n);
    // A walk broken by a read error has not told whether record n exists: it may, and is
    // then skipped as one that cannot be prepared. An append would add a second one behind it
    // once the fault passed.
    if (!exists && f.Base.Error.Failed()) {
      ok = false;
      FSysRecordsReason = f.Base.Reason;
      continue;
    }
    if (exists && !f.Base.Edit()) {
      ok = false; // a record that cannot be prepared is left as it is
      FSysRecordsReason = f.Base.Reason;
      continue;
    }
    if (!exists)
      f.Base.ItemsClear();
    SysRecordDefineCall(f.Base, n);
    const bool written = exists ? f.Base.Update() : f.Base.Append();
    if (!written && ok)
      FSysRecordsReason = f.Base.Reason;
    ok = written && ok;
  }
  ok = ok && f.Base.Error.Ok();
  if (IndexUse)
    f.Index.IndxStampUpdate(f.Base.Stamp);
  ok = f.Base.BaseClose() && ok;
  CacheKeepInStep();
  SysRecordsDefinedCall(f.Base);
  return ok;
}

bool TLxBUse::FirstRecordsAdd() {
  FSysRecordsReason = 0;
  if (FFileName.empty())
    return false;
  TFiles f(FFileName);
  IndexDefineCall(f.Index);
  if (!f.Base.BaseOpen()) {
    FSysRecordsReason = f.Base.Reason;
    return false;
  }
  f.Index.BaseStamp = f.Base.Stamp;
  bool ok = true;
  for (int32_t n = 1; ok && n <= FirstRecordCount; ++n) {
    f.Base.ItemsClear();
    FirstRecordDefineCall(f.Base, n);
    f.Base.ItemsGroup();
    ok = f.Base.Append();
  }
  if (!ok)
    FSysRecordsReason = f.Base.Reason;
  if (IndexUse && f.Base.RecordGo(SysRecordCount))
    f.Index.IndxBuild(f.Base);
  ok = f.Base.BaseClose() && ok;
  CacheKeepInStep();
  FirstRecordsDefinedCall(f.Base);
  return ok;
}

bool TLxBUse::BaseControl(bool checkHeader, bool testHold, bool rewriteSysRecords) {
  if (FFileName.empty())
    return false;
  if (FHold)
    return true; // held here, so it exists and is usable
  const char *reason = nullptr;
  int cause = 0; // the system's reason, where one is known
  bool result = true;
  try {
    TLxBase base;
    base.FileNameSet(FFileName);
    if (!base.Exists()) {
      result = base.BaseCreate();
      cause = base.Reason;
      // The creation is done only when its records are written: a file without its dictionary
      // would take its first card for one (and first records appended behind a dictionary that
      // failed would be taken for it), a failure reported as success. The half-made file holds
      // nothing but what failed, and goes: the next call would find it and answer it usable.
      if (result) {
        CacheClear();
        result = SysRecordsUpdate() && FirstRecordsAdd();
        cause = FSysRecordsReason;
        if (!result)
          LxFileRemoveFree(FFileName);
      }
      if (!result)
        reason = "\rОшибка создания файла базы данных!\rВозможно на диске нет свободного места"
                 "\rили диск неисправен!";
    } else if (!checkHeader)
      CacheKeepInStep();
    else {
      result = base.BaseCheckHeader();
      // A header the user gave up reading (the file open in another program, a disk fault)
      // leaves the bit of the failed step: told as a foreign file, a sound file would pass
      // for one that is no record file (a plainly wrong result).
      if (!result && base.Error.Failed()) {
        reason = "\rОшибка доступа к файлу! Возможно диск неисправен!";
        cause = base.Reason;
      } else if (!result)
        reason = "\rФайл не является Базой Данных!";
      else if (testHold) {
        if (base.BaseOpen()) {
          base.BaseClose();
          CacheKeepInStep();
        } else if (base.BaseHoldCheck()) {
          result = MsgOKCancel("Внимание!",
                               "\rЗакрыт доступ к Базе Данных!\r\rЕсли ошибка возникла после "
                               "сбоя программы, то\rдля восстановления доступа нажмите "
                               "\"Разрешить\".\r",
                               "Разрешить", "Отменить") == mrOK &&
                   base.BaseHoldFree();
          if (result)
            CacheKeepInStep();
          else
            reason = "\rОшибка восстановления доступа к Базе Данных!";
        } else
          // In use elsewhere and the user gave up waiting: the file cannot be used now, and the
          // work must not go on as if it could (house decision 7). The user made that choice in
          // the engine's own box, so no further box follows.
          result = false;
      }
      // The rewrite's own answer: it works on a file object of its own, whose failed steps
      // the checking object's bits never show (a failure reported as success).
      if (result && rewriteSysRecords && !SysRecordsUpdate()) {
        result = false;
        reason = "\rОшибка корректировки структуры Базы Данных!";
        cause = FSysRecordsReason;
      }
    }
  } catch (const std::exception &) {
    result = false;
    reason = "\rОшибка доступа к файлу! Возможно диск неисправен!";
  }
  // The texts name no file and no cause: both follow, each on a line of its own, so that the
  // user can tell which document and what to mend.
  if (reason) {
    const std::string why = LxReasonText(cause);
    MsgCancel("Системная ошибка",
              std::string(reason) + "\r" + FFileName + (why.empty() ? "" : "\r" + why) +
                  "\r\rСообщите об этом обслуживающему персоналу.\r",
              "Завершить");
  }
  return result;
}

bool TLxBUse::OpenAndFind(TLxBase &base, const std::string &key, const std::string &code,
                          bool &found) {
  found = false;
  FReadFailed = false;
  FReason = 0;
  if (FFileName.empty() || !BaseControl(false, false, false))
    return false;
  base.FileNameSet(FFileName);
  if (!base.BaseOpen()) {
    FReason = base.Reason;
    return false;
  }
  return Find(base, key, code, found);
}

bool TLxBUse::Find(TLxBase &base, const std::string &key, const std::string &code, bool &found) {
  bool known = false;
  found = HeldFind(base, key, code, known);
  if (!known) {
    found = base.RecordGo(SysRecordCount) && base.RecordFind(key, code);
    // In a file whose every record holds the key, one without it is a record whose bytes were
    // overwritten, maybe the one sought.
    if (!found && KeyInEveryRecord && base.Error.Ok() && !RecordsKeyed(base, key)) {
      base.Error.BitSet(LxErrRead);
      base.Reason = LxReasonDamaged;
    }
  }
  // A walk that met a read error has not seen every record: its "not there" is no answer, and
  // the close, whose seek clears the read bit, must not turn it into one.
  FReadFailed = base.Error.Failed();
  if (FReadFailed) {
    found = false;
    FReason = base.Reason;
  }
  return !FReadFailed;
}

void TLxBUse::SearchEnded(const TLxBase &base) {
  FReadFailed = base.Error.Failed();
  FReason = FReadFailed ? base.Reason : 0;
}

bool TLxBUse::RecordsKeyed(TLxBase &base, const std::string &key) const {
  std::string value;
  for (bool more = base.RecordGo(SysRecordCount) && base.RecordNext(); more;
       more = base.RecordNext())
    if (!base.FieldRead(key, value))
      return false;
  return base.Error.Ok();
}

bool TLxBUse::HeldFind(TLxBase &base, const std::string &key, const std::string &code,
                       bool &known) {
  known = false;
  if (&base != FHold)
    return false;
  if (!FHeldCodes)
    FHeldCodes = std::make_unique<THeldCodes>();
  THeldCodes &held = *FHeldCodes;
  if (held.Serial != FHoldSerial || held.Places.CodeKey() != key) {
    held = THeldCodes();
    held.Serial = FHoldSerial;
    held.Places = TLxBPlaces(key);
  }
  // A hold that looks up one record reads no more of the file than the search does.
  if (!held.Read && ++held.Searches < 2)
    return false;
  held.Read = true;
  if (!held.Places.Follow(base, SysRecordCount))
    return false;
  const TLxBPlaces::TAt at = held.Places.Find(base, SysRecordCount, code);
  known = at != TLxBPlaces::TAt::Unknown;
  return at == TLxBPlaces::TAt::Found;
}

TLxBase *TLxBUse::WorkOpen(TLxBase &own) {
  if (FHold)
    return FHold;
  own.FileNameSet(FFileName);
  return own.BaseOpen() ? &own : nullptr;
}

bool TLxBUse::WorkClose(TLxBase &base) { return &base == FHold || base.BaseClose(); }

bool TLxBUse::HoldRun(const std::function<bool()> &work) {
  if (FHold)
    return work();
  if (FFileName.empty() || !BaseControl(false, false, false))
    return false;
  TLxBase base;
  base.FileNameSet(FFileName);
  if (!base.BaseOpen())
    return false;
  FHold = &base;
  ++FHoldSerial;
  bool ok = false;
  try {
    ok = work();
  } catch (...) {
    FHold = nullptr;
    base.BaseClose();
    throw;
  }
  FHold = nullptr;
  ok = base.BaseClose() && ok;
  CacheKeepInStep();
  return ok;
}

bool TLxBUse::SysRecordsComplete(TLxBase &base) {
  int32_t count = 0;
  if (base.SystemSlotGo())
    while (count < SysRecordCount && base.RecordNext())
      ++count;
  if (base.Error.Failed())
    return false;
  for (int32_t n = count + 1; n <= SysRecordCount; ++n) {
    base.ItemsClear();
    SysRecordDefineCall(base, n);
    if (!base.Append())
      return false;
  }
  return true;
}

bool TLxBUse::RecordRewrite(TLxBase &base, bool found, const std::function<void(TLxBase &)> &fill) {
  bool searched = found || base.Error.Ok();
  bool prepared = found && base.Edit();
  // A new record goes behind the system records: in a list that lost them it would be taken
  // for one, and never be found again.
  if (!found) {
    searched = searched && SysRecordsComplete(base);
    base.ItemsClear();
  }
  fill(base);
  base.ItemsGroup();
  return found ? prepared && base.Update() : searched && base.Append();
}

bool TLxBUse::RecordRead(const std::string &key, const std::string &code, bool stampKept,
                         const std::function<void(TLxBase &)> &take) {
  TLxBase own;
  TLxBase &base = FHold ? *FHold : own;
  bool found = false;
  FReadFailed = false;
  FReason = 0;
  if (!(FHold ? Find(base, key, code, found) : OpenAndFind(base, key, code, found)))
    return false;
  bool read = found && base.View();
  FReadFailed = found && !read;
  if (FReadFailed)
    FReason = base.Reason;
  if (read)
    take(base);
  RecordClose(base, stampKept);
  return read && base.Error.Ok();
}

bool TLxBUse::RecordWrite(const std::string &key, const std::string &code, bool stampKept,
                          const std::function<void(TLxBase &)> &fill) {
  TLxBase own;
  TLxBase &base = FHold ? *FHold : own;
  bool found = false;
  FReason = 0;
  if (!(FHold ? Find(base, key, code, found) : OpenAndFind(base, key, code, found)))
    return false;
  // The record is found by its first group of Key alone: a second item of Key, which grouping
  // would join to it, would hide the record from every later search.
  bool written = RecordRewrite(base, found, [&](TLxBase &record) {
    fill(record);
    record.FieldUnique(key);
  });
  if (!written)
    FReason = base.Reason;
  RecordClose(base, stampKept);
  return written && base.Error.Ok();
}

void TLxBUse::RecordClose(TLxBase &base, bool stampKept) {
  WorkClose(base);
  if (stampKept)
    StampSeen = base.Stamp;
}

bool TLxBUse::StampChanged() {
  StampLastReadOk = false;
  if (FFileName.empty())
    return false;
  if (FHold) {
    // Held here: only this object changes it, and its own changes keep StampSeen.
    StampLastRead = FHold->Stamp;
    StampLastReadOk = true;
    return false;
  }
  TLxBase base;
  base.FileNameSet(FFileName);
  if (!base.BaseStampRead())
    return false;
  StampLastRead = base.Stamp;
  StampLastReadOk = true;
  return base.Stamp.Compare(StampSeen) != 0;
}

void TLxBUse::CacheEnable() {
  if (CacheCount == std::numeric_limits<uint32_t>::max())
    return;
  if (CacheCount++ == 0)
    CacheClear();
}

void TLxBUse::CacheClear() { Cache.Clear(); }

void TLxBUse::CacheKeepInStep() {
  bool changed = StampChanged();
  if (CacheActive() && changed) {
    if (FindCacheUpdate())
      return; // it has set StampSeen
    CacheClear();
  }
  if (StampLastReadOk)
    StampSeen = StampLastRead;
}

bool TLxBUse::FindCacheUpdate() {
  Log("LxBUse: FindCacheUpdate...");
  bool ok = false;
  TFiles f(FFileName);
  TLxBase &base = f.Base;
  if (!FFileName.empty() && CacheActive() && !Cache.Empty() && base.BaseOpen()) {
    if (base.HeaderSize != Cache.HeaderSize || base.RecordSize != Cache.RecordSize) {
      Log("LxBUse: FindCacheUpdate: Зафиксировано изменение HeaderSize или RecordSize");
      Cache.Clear();
      Cache.HeaderSize = base.HeaderSize;
      Cache.RecordSize = base.RecordSize;
      ok = true;
    } else {
      // A snapshot whose first slot is now free belongs to a record that was removed.
      std::vector<int32_t> free;
      base.FreeSlotsRead(free);
      std::sort(free.begin(), free.end());
      TLxBase *snapshot = nullptr;
      for (bool more = Cache.First(snapshot); more; more = Cache.Next(snapshot)) {
        // The size asked for each snapshot, not once: it is 0 after a load that failed, so
        // the snapshots behind it go too, and the next one's seek cannot clear the bit and
        // answer in step with the failed one kept.
        if (base.Size() < int64_t(snapshot->Pos) + base.HeaderSize + base.RecordSize ||
            std::binary_search(free.begin(), free.end(), snapshot->Pos)) {
          Cache.Delete();
          Cache.Prev(snapshot); // the visit goes on with the node that followed
        } else if (base.SlotGo(snapshot->Pos) && base.View())
          Cache.Update(base, true);
      }
      ok = base.Error.Ok();
    }
    // Nothing here changed the file: the index keeps the record-file stamp it starts with.
    if (IndexUse)
      f.Index.IndxStampUpdate(base.Stamp);
    base.BaseClose();
    StampSeen = base.Stamp;
  }
  Log("LxBUse: FindCacheUpdate Done");
  return ok;
}
