/*
 * Reads and marks one table through a TRERuve that each operation opens and closes itself.
 * Lookups, key tests and deletions walk the live records with LiveRecords; Scan has its own loop,
 * because it also processes messages and obeys Stop. Both classify a record through RecordAt and
 * end at an unreadable one, leaving DbfClose to report it. ScanClosed keeps the file's time and
 * size, which FileChangedCheck later compares with the directory entry.
 */
#include "forms/common/DbfUse.h"

#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"

bool TDbfRun::Present(const std::string &FileName) {
  if (OsFileExists(FileName))
    return true;
  // insert answers true only for a name not yet in the set, which limits the box to the first
  // miss. The file is tested anew on each call, so one that appears during the run is used.
  if (FMissing.insert(FileName).second)
    MsgCancel("RERuve - Сообщение", "\rОшибка открытия Базы Даных!\r" + FileName + "\r", "Отмена");
  return false;
}

bool TDBF_Use::Available() const { return !FFileName.empty() && OsFileExists(FFileName); }

void TDBF_Use::ScanClosed(TRERuve &Table) {
  Stamp = Table.Stamp;
  ScanTimeMs = OsFileTimeGet(FFileName);
  ScanSize = OsFileSize(FFileName);
}

void TDBF_Use::ScanBeginCall(TRERuve &Table) {
  OnScanBegin ? OnScanBegin(Table) : ScanBegin(Table);
}
void TDBF_Use::ScanOpenedCall(TRERuve &Table) {
  OnScanOpened ? OnScanOpened(Table) : ScanOpened(Table);
}
void TDBF_Use::ScanRecordCall(TRERuve &Table) {
  OnScanRecord ? OnScanRecord(Table) : ScanRecord(Table);
}
void TDBF_Use::ScanEndCall(TRERuve &Table) { OnScanEnd ? OnScanEnd(Table) : ScanEnd(Table); }
// An event replaces the virtual operation: with OnScanClosed set, the time and size for
// FileChangedCheck are renewed only if the event calls ScanClosed itself.
void TDBF_Use::ScanClosedCall(TRERuve &Table) {
  OnScanClosed ? OnScanClosed(Table) : ScanClosed(Table);
}

bool TDBF_Use::TableOpen(TRERuve &Table) {
  Table.FileNameSet(FFileName);
  // Without a Run a missing file is not tested here and goes to DbfOpen, which asks with its retry
  // box.
  if (FFileName.empty() || (Run && !Run->Present(FFileName)))
    return false;
  return Table.DbfOpen();
}

TDBF_Use::TRecord TDBF_Use::RecordAt(TRERuve &Table, int32_t N) {
  if (!Table.RecordSeek(N))
    return TRecord::Unreadable;
  if (Table.RecordDeleted())
    return TRecord::Deleted;
  // RecordDeleted answers false for a failed read too; RecordRead then tells a live record from an
  // unreadable one.
  return Table.RecordRead() ? TRecord::Live : TRecord::Unreadable;
}

void TDBF_Use::LiveRecords(TRERuve &Table, const std::function<bool()> &Visit) {
  for (int32_t n = 1; n <= Table.RecordCount; ++n) {
    const TRecord record = RecordAt(Table, n);
    if (record == TRecord::Deleted)
      continue;
    // A record that cannot be read may be the one looked for: the walk ends there, and the
    // close tells the failure, rather than answer a later record's values or none.
    if (record == TRecord::Unreadable || !Visit())
      break;
  }
}

void TDBF_Use::Scan() {
  // Cleared at the start, so only a Stop set during this scan, by a hook or a processed message,
  // ends it.
  Stop = false;
  TRERuve table;
  table.FileNameSet(FFileName);
  ScanBeginCall(table);
  // ScanBegin has already run when the open fails, but no later hook follows; a hook pair must not
  // count on ScanEnd.
  if (!TableOpen(table))
    return;
  ScanOpenedCall(table);
  // Messages are let through after every record, deleted ones too, so a long run of deleted
  // records neither freezes the window nor outlasts a stop asked meanwhile.
  for (int32_t n = 1; n <= table.RecordCount; ++n) {
    const TRecord record = RecordAt(table, n);
    // A record that cannot be read ends the scan and its failure is told by the close, where
    // passing over it would leave a table read in part reported as read whole (the next
    // seek clears the failure).
    if (record == TRecord::Unreadable)
      break;
    if (record == TRecord::Live)
      ScanRecordCall(table);
    ProcessMessages();
    if (Stop)
      break;
  }
  // Runs after a stop or an unreadable record as well, while the table is still open; ScanClosed
  // follows once the file is released.
  ScanEndCall(table);
  table.DbfClose();
  ScanClosedCall(table);
}

void TDBF_Use::Lookup(const std::string &MatchField, const std::string &MatchValue,
                      const std::string &Field, std::string &Text, const std::string &Default,
                      const std::function<bool(const TRERuve &)> &Valid) {
  // Set first, so a failed open or a walk without a match leaves the default. A match whose Field
  // the table lacks gives an empty text instead.
  Text = Default;
  TRERuve table;
  if (FFileName.empty() || !TableOpen(table))
    return;
  const int32_t match = table.FieldNumberFind(MatchField);
  LiveRecords(table, [&] {
    std::string value;
    table.FieldValueGet(match, value);
    if (value != MatchValue || (Valid && !Valid(table)))
      return true;
    Text = table.FieldValue(Field);
    return false;
  });
  table.DbfClose();
}

void TDBF_Use::FindFieldOfKey(const std::string &Key, const std::string &Field, std::string &Text,
                              const std::string &Default) {
  Lookup(KeyField, Key, Field, Text, Default, {});
}

void TDBF_Use::FindKeyOfField(const std::string &Field, const std::string &Value, std::string &Key,
                              const std::string &Default) {
  Lookup(Field, Value, KeyField, Key, Default, {});
}

bool TDBF_Use::KeyExists(TRERuve &Table, const std::string &Value) {
  return KeyFind(Table, Value, nullptr);
}

bool TDBF_Use::KeyOfYearExists(TRERuve &Table, const std::string &Key, const std::string &Year) {
  return KeyFind(Table, Key, &Year);
}

// Year is null when the year does not matter. Table is closed on return but still hands out the
// matched record's values, since closing does not drop them.
bool TDBF_Use::KeyFind(TRERuve &Table, const std::string &Key, const std::string *Year) {
  bool found = false;
  if (TableOpen(Table)) {
    const int32_t key = Table.FieldNumberFind(KeyField);
    const int32_t year = Table.FieldNumberFind("YEAR");
    LiveRecords(Table, [&] {
      std::string k, y;
      Table.FieldValueGet(key, k);
      Table.FieldValueGet(year, y);
      found = k == Key && (!Year || y == *Year);
      return !found;
    });
    Table.DbfClose();
  }
  // The walk leaves the last live record it read in Table, a non-matching one here, so its values
  // are dropped.
  if (!found)
    Table.ValuesClear();
  return found;
}

bool TDBF_Use::RecordsOfFieldDelete(const std::string &Field, const std::string &Value) {
  TRERuve table;
  if (!TableOpen(table))
    return false;
  const int32_t field = table.FieldNumberFind(Field);
  bool written = true;
  LiveRecords(table, [&] {
    std::string value;
    table.FieldValueGet(field, value);
    // RecordDelete stands before written, so one failed mark does not keep later matches from
    // being marked.
    if (value == Value)
      written = table.RecordDelete() && written;
    return true;
  });
  // DbfClose comes first for the same reason: the table must be closed even when a mark failed.
  return table.DbfClose() && written;
}

bool TDBF_Use::FileChangedCheck() const {
  if (FFileName.empty() || !OsFileExists(FFileName))
    return false;
  // Either difference is enough: a rewrite that keeps the time but adds a record shows in the
  // size.
  return ScanTimeMs < 0 || OsFileTimeGet(FFileName) != ScanTimeMs ||
         OsFileSize(FFileName) != ScanSize;
}

// Both bounds are inclusive: on 20140315 a row with START 20140315 counts, one with FINISH
// 20140314 does not. With an empty Date only rows without a START count.
bool TMOD_Use::ValidOn(const TRERuve &Table) const {
  const std::string start = Table.FieldValue("START");
  const std::string finish = Table.FieldValue("FINISH");
  return !(!start.empty() && start > Date) && !(!finish.empty() && finish < Date);
}

void TMOD_Use::FindFieldOfKey(const std::string &Key, const std::string &Field, std::string &Text,
                              const std::string &Default) {
  // A key may stand in several rows for different periods; the walk passes over those not valid on
  // Date and takes the first that is. The inherited FindKeyOfField and KeyExists do not look at
  // Date.
  Lookup(KeyField, Key, Field, Text, Default, [this](const TRERuve &t) { return ValidOn(t); });
}
