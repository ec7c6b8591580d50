#pragma once
// The access object of one DBF table: its file and key field, a full scan with hooks, lookups
// of one value by key, key tests on a caller's table object and the deletion of matching
// records. Every operation opens the table for its own length. TMOD_Use looks keys up only
// among the rows of a dated reference file (.mod) valid on its date.
#include "forms/common/Dbf.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>

// One import run's memory of the tables it found missing: each is named once, and every
// later operation on it answers its default without a box, where a box at each look-up would
// ask the user the same question hundreds of times in one run.
class TDbfRun {
public:
  // True when the file is there; for a missing one the box comes the first time only.
  bool Present(const std::string &FileName);
  const std::set<std::string> &Missing() const { return FMissing; }

private:
  std::set<std::string> FMissing;
};

class TDBF_Use {
public:
  TDBF_Use() = default;
  virtual ~TDBF_Use() = default;
  TDBF_Use(const TDBF_Use &) = delete;
  TDBF_Use &operator=(const TDBF_Use &) = delete;

  virtual void FileNameSet(const std::string &Name) { FFileName = Name; }
  const std::string &FileName() const { return FFileName; }
  void KeyFieldSet(const std::string &Name) { KeyField = Name; }
  // The table is there to be read (tested without opening it).
  bool Available() const;

  // Scan hooks, each run by its caller: the event when set, the virtual operation otherwise.
  virtual void ScanBegin(TRERuve & /*Table*/) {}
  virtual void ScanOpened(TRERuve & /*Table*/) {}
  virtual void ScanRecord(TRERuve & /*Table*/) {}
  virtual void ScanEnd(TRERuve & /*Table*/) {}
  virtual void ScanClosed(TRERuve &Table);
  std::function<void(TRERuve &)> OnScanBegin, OnScanOpened, OnScanRecord, OnScanEnd, OnScanClosed;
  void ScanBeginCall(TRERuve &Table);
  void ScanOpenedCall(TRERuve &Table);
  void ScanRecordCall(TRERuve &Table);
  void ScanEndCall(TRERuve &Table);
  void ScanClosedCall(TRERuve &Table);

  // Every live record through ScanRecord, pending messages processed after each; a hook that
  // sets Stop ends it, and so does a record that cannot be read (the close's box tells it).
  virtual void Scan();
  // The named field of the first live record whose key field equals Key; Default otherwise.
  virtual void FindFieldOfKey(const std::string &Key, const std::string &Field, std::string &Text,
                              const std::string &Default);
  // The key of the first live record whose named field equals Value; Default otherwise.
  virtual void FindKeyOfField(const std::string &Field, const std::string &Value, std::string &Key,
                              const std::string &Default);
  // Whether a live record of Table (opened on this object's file) has the key Value. On true
  // Table holds that record's values; on false it holds none, so no other record's values
  // can be taken for the person's.
  virtual bool KeyExists(TRERuve &Table, const std::string &Value);
  // As KeyExists, a record matching only when its field YEAR equals Year too.
  bool KeyOfYearExists(TRERuve &Table, const std::string &Key, const std::string &Year);
  // Marks deleted every record whose named field equals Value; true when no error was met.
  virtual bool RecordsOfFieldDelete(const std::string &Field, const std::string &Value);
  // The file changed since the last complete scan: its date or size differ from those seen
  // then (true for an object never scanned). Reads the file's directory entry only: the
  // table is not opened, so a list watching it never holds it against its writer.
  bool FileChangedCheck() const;

  std::string KeyField = "CODE";
  bool Stop = false;
  std::string ChosenCode;
  TD_Class Stamp; // the file's date at the last complete scan
  // When set, a missing table is named once per run instead of at every operation.
  TDbfRun *Run = nullptr;

  // What record N of an open table is: live (then read), deleted, or one that cannot be read
  // (or is past the records), whose failure is left for the table's close. A walk or search
  // passes over a deleted record only: an unreadable one may be the record looked for.
  enum class TRecord { Live, Deleted, Unreadable };
  static TRecord RecordAt(TRERuve &Table, int32_t N);
  // Visits live records of an open table from record 1; Visit answers false to stop. A record
  // that cannot be read ends the visit too, its failure left for the table's close.
  static void LiveRecords(TRERuve &Table, const std::function<bool()> &Visit);

protected:
  // Opens Table on this object's file; false (without a box) for a table the run knows missing.
  bool TableOpen(TRERuve &Table);
  // The named field of the first live record whose MatchField equals MatchValue and that
  // Valid (when given) accepts; Default otherwise.
  void Lookup(const std::string &MatchField, const std::string &MatchValue,
              const std::string &Field, std::string &Text, const std::string &Default,
              const std::function<bool(const TRERuve &)> &Valid);

private:
  bool KeyFind(TRERuve &Table, const std::string &Key, const std::string *Year);

  std::string FFileName;
  int64_t ScanTimeMs = -1, ScanSize = -1;
};

// A dated reference file: a row counts on Date (YYYYMMDD) unless its START is after it or
// its FINISH before it (texts compared byte by byte; an empty bound is open).
class TMOD_Use : public TDBF_Use {
public:
  explicit TMOD_Use(const std::string &Date = "") : Date(Date) {}
  void FindFieldOfKey(const std::string &Key, const std::string &Field, std::string &Text,
                      const std::string &Default) override;
  bool ValidOn(const TRERuve &Table) const;

  std::string Date;
};
