#pragma once
// A record file known by its name, held only around each piece of work: every operation makes
// its own TLxBase, opens it, works and closes it. A batch of such operations (an import that
// adds or changes many cards) runs them inside HoldRun, which holds the file once for all. It makes
// sure the file exists and can be used, creating it with its system and first records, and keeps
// its record cache in step with the file by the header stamp. Descendants describe their file
// through the hooks; each hook has an event that, when assigned, runs in place of the virtual
// operation.
#include "framework/storage/D_Class.h"
#include "framework/storage/LxBCache.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TLxBase;
class TLxIndUs;

// The cache of a record use: snapshots are looked up by the code and the group field.
class TLxBUseCache : public TLxBCache {
public:
  char CodeField = 'К';
  char GroupField = 'Г';
};

class TLxBUse {
public:
  TLxBUse();
  virtual ~TLxBUse();
  TLxBUse(const TLxBUse &) = delete;
  TLxBUse &operator=(const TLxBUse &) = delete;

  // Takes the name and clears the cache.
  void FileNameSet(const std::string &name);
  const std::string &FileName() const { return FFileName; }
  bool FileExists() const;

  // Hooks. SysRecordDefine gets system record n (1 .. SysRecordCount) in base's item list,
  // empty for a new record; FirstRecordDefine gets an empty item list for first record n of a
  // new file; IndexDefine gets the index before the index of a new file is built.
  virtual void SysRecordsDefined(TLxBase & /*base*/) {}
  virtual void SysRecordDefine(TLxBase & /*base*/, int32_t /*n*/) {}
  virtual void FirstRecordsDefined(TLxBase & /*base*/) {}
  virtual void FirstRecordDefine(TLxBase & /*base*/, int32_t /*n*/) {}
  virtual void IndexDefine(TLxIndUs & /*index*/) {}

  std::function<void(TLxBase &)> OnSysRecordsDefined;
  std::function<void(TLxBase &, int32_t)> OnSysRecordDefine;
  std::function<void(TLxBase &)> OnFirstRecordsDefined;
  std::function<void(TLxBase &, int32_t)> OnFirstRecordDefine;
  std::function<void(TLxIndUs &)> OnIndexDefine;

  void SysRecordsDefinedCall(TLxBase &base);
  void SysRecordDefineCall(TLxBase &base, int32_t n);
  void FirstRecordsDefinedCall(TLxBase &base);
  void FirstRecordDefineCall(TLxBase &base, int32_t n);
  void IndexDefineCall(TLxIndUs &index);

  // Rewrites the system records; true when the file was opened and no step failed.
  bool SysRecordsUpdate();
  // Appends the first records of a new file and builds its index; true when the file was
  // opened and every record written (the index is rebuilt later when its build failed).
  bool FirstRecordsAdd();
  // Makes sure the file exists and can be used. (false, false, false) only creates a missing
  // file; (true, true, true) also tests its header, offers to free a file left held and
  // rewrites the system records.
  bool BaseControl(bool checkHeader, bool testHold, bool rewriteSysRecords);
  // The header stamp differs from StampSeen; false when it cannot be read.
  bool StampChanged();

  bool CacheActive() const { return CacheCount != 0; }
  void CacheEnable();
  void CacheClear();
  void CacheCodeFieldSet(char letter) { Cache.CodeField = letter; }
  void CacheGroupFieldSet(char letter) { Cache.GroupField = letter; }
  // Brings the snapshots in line with the file that another program changed.
  bool FindCacheUpdate();
  // After this object's own open and close: a moved stamp brings the cache in line (or clears
  // it when that fails); StampSeen follows the file.
  void CacheKeepInStep();

  // Makes the file usable (BaseControl with every check off) and opens Base on it; Found
  // tells whether a record after the system records has Code as its first group of Key, and
  // that record is then current. False when the file could not be made usable or opened, or
  // when the search met a read error (ReadFailed).
  bool OpenAndFind(TLxBase &base, const std::string &key, const std::string &code, bool &found);
  // The last OpenAndFind, RecordRead or RecordWrite of this object, or the last search of a
  // descendant's (a card store's queries and changes), met a read error (a file cut short or
  // overwritten): its answer that the record is not there is no answer. Kept after the file
  // is closed.
  bool ReadFailed() const { return FReadFailed; }
  // Why the last of them failed, as TLxFile keeps it (an errno, LxReasonDamaged), 0 when not
  // known; kept after the close too.
  int Reason() const { return FReason; }
  // Then writes the record: Fill puts the items into Base's item list (the found record's own
  // or an empty one), the items of one name are grouped, and the found record is rewritten
  // in place or a new one appended. A found record that cannot be prepared, and a search
  // broken by a file error, fail the write: neither may leave a second copy behind.
  bool RecordRewrite(TLxBase &base, bool found, const std::function<void(TLxBase &)> &fill);

  // One record of the file as a whole, found by its first group of Key being exactly Code
  // among the records after the system records. Both make the file usable first
  // (BaseControl with every check off), and with StampKept StampSeen follows the file.
  // RecordRead hands the record read to Take; true when it was found and read.
  bool RecordRead(const std::string &key, const std::string &code, bool stampKept,
                  const std::function<void(TLxBase &)> &take);
  // RecordWrite writes it through RecordRewrite.
  bool RecordWrite(const std::string &key, const std::string &code, bool stampKept,
                   const std::function<void(TLxBase &)> &fill);

  // Runs Work with the file made usable and held once: the record operations of this object
  // called inside it work in that hold instead of opening and closing the file around each
  // record, and no other program can change the file meanwhile. False, Work not run, when
  // the file could not be opened; otherwise Work's answer and that of the close. A hold
  // inside a hold is the same hold.
  bool HoldRun(const std::function<bool()> &work);
  // The held file while HoldRun runs, else null.
  TLxBase *Hold() const { return FHold; }
  // Counts the holds begun, so that what a piece of work learnt in one hold is not taken into
  // the next.
  uint64_t HoldSerial() const { return FHoldSerial; }
  // The file for one piece of work: the hold's when HoldRun runs, else Own opened; null when
  // it cannot be opened. WorkClose closes it unless it is the hold's.
  TLxBase *WorkOpen(TLxBase &own);
  bool WorkClose(TLxBase &base);

  int32_t SysRecordCount = 1;
  int32_t FirstRecordCount = 0;
  // The header stamp as it was after this object's last open or change.
  TD_Class StampSeen;
  TLxBUseCache Cache;
  uint32_t CacheCount = 1;
  // The file has an index that this object keeps in step.
  bool IndexUse = false;
  // Every record after the system records holds the key group that searches look for (a
  // settings card file, a document's record file): a search that finds no record of its code
  // and passes one without the key met a damaged record, and fails as on a read error.
  bool KeyInEveryRecord = false;

protected:
  // In the hold (Base is the held file), from its second search on: the record a search after
  // the system records finds for Code made current through the records' places, read in one
  // pass and followed along the hold's appends. Known false where they cannot tell (a search
  // outside a hold, the first one, a file error): then the caller searches.
  bool HeldFind(TLxBase &base, const std::string &key, const std::string &code, bool &known);
  // Around a search of a descendant's own in Base: the read error it met is kept as
  // ReadFailed and Reason, past the close whose seek clears the bit.
  void SearchBegun() {
    FReadFailed = false;
    FReason = 0;
  }
  void SearchEnded(const TLxBase &base);

private:
  // Appends the system records that the held file's list lacks; false when the list cannot be
  // read or an append fails.
  bool SysRecordsComplete(TLxBase &base);
  void RecordClose(TLxBase &base, bool stampKept);
  // Every record after the system records of the held Base has a group of Key; false at the
  // first that has none, or on a read error.
  bool RecordsKeyed(TLxBase &base, const std::string &key) const;
  bool Find(TLxBase &base, const std::string &key, const std::string &code, bool &found);
  struct THeldCodes;
  std::unique_ptr<THeldCodes> FHeldCodes;

  TLxBase *FHold = nullptr;
  uint64_t FHoldSerial = 0;

  std::string FFileName;
  bool FReadFailed = false;
  int FReason = 0;
  int FSysRecordsReason = 0; // why the last SysRecordsUpdate or FirstRecordsAdd failed, where known
  TD_Class StampLastRead;
  bool StampLastReadOk = false;
};
