#pragma once
// dBASE III tables of the payroll product and its reference files (.dbf, .dba, .mod and the
// year file People.ini). TRERuve reads the header, the field descriptors and one record at a
// time straight from the file, values in code page 866 handed out in 1251; its only write is
// a record's deletion mark. TDbfWriter makes such tables.
#include "framework/storage/D_Class.h"
#include "framework/storage/LxFile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TDbfField {
  std::string Name; // at most 10 characters, upper case
  char Type = 'C';
  uint8_t Length = 0;
  uint8_t Decimals = 0;
  int32_t Offset = 0; // in the record; the deletion mark is byte 0
};

struct TDbfReadBad {
  std::string File;
  int64_t From = -1, To = -1;
};

class TRERuve : public TLxFile {
public:
  // Opens with exclusive sharing and reads header and descriptors; the retry box while the
  // file cannot be opened or read, the refusal box for a file that is not a dBASE III table.
  bool DbfOpen();
  // Closes; the close box and false when a read, write or positioning failure is recorded,
  // a record's failed read among them even when a later seek cleared its bit.
  bool DbfClose();

  // The number (from 1) of the first field of that name, any case; 0 when none.
  int32_t FieldNumberFind(const std::string &Name) const;
  // Positions on record N (from 1); false past the record count, the current record kept.
  bool RecordSeek(int32_t N);
  // Reads the current record: its mark and every field's value, blanks trimmed.
  bool RecordRead();
  // The current record's first byte is not a blank.
  bool RecordDeleted();
  // Writes "*" over the current record's first byte.
  bool RecordDelete();
  // The N-th value of the record read, in code page 1251; empty for 0 and past the fields.
  void FieldValueGet(int32_t N, std::string &Text) const;
  void FieldValueOfName(const std::string &Name, std::string &Text) const;
  std::string FieldValue(const std::string &Name) const;
  // Empties the record values, so no earlier record's values are handed out.
  void ValuesClear() { RecordHeld = false; }
  // The fields' bytes of the record read, so that another object of the same table hands out
  // its values later.
  const std::string &RecordTextGet() const { return RecordText; }
  void RecordTextSet(std::string Text) {
    RecordText = std::move(Text);
    RecordHeld = true;
  }

  int32_t Year = 1999, Month = 1, Day = 1;
  int32_t RecordCount = 0;
  int32_t HeaderSize = 0;
  int32_t RecordSize = 0;
  std::vector<TDbfField> Fields;
  int32_t Current = 0;
  char DeletionMark = ' ';
  TD_Class Stamp; // the file's modification time at the last open
  // For tests: every table of this file opened from now on reads those bytes as over a
  // damaged sector (ReadBadFrom, ReadBadTo), so the readers that open their own tables meet it.
  static inline TDbfReadBad ReadBadOnOpen;

private:
  bool FieldsRead();
  bool Position(int32_t N);
  // Record N's bytes out of a block of records read ahead (a scan reads the file once).
  bool RecordBytes(int32_t N, std::string_view &Bytes);
  void BlockReset();
  static constexpr int32_t BlockBytes = 64 * 1024;
  static constexpr int32_t JumpBytes = 4 * 1024;
  std::string Block;
  int32_t BlockFirst = 0, BlockCount = 0;
  // The fields' bytes of the record last read (866, after the mark; shorter at the end of the
  // file), each value cut and trimmed when asked for: a scan's hook reads a few of them.
  std::string RecordText;
  bool RecordHeld = false;
  // The reason of the first record read that failed since the open (0: none), and that
  // record: a read of it again that succeeds takes the failure back, one of another record
  // keeps it (-1).
  int RecordReadFailure = 0;
  int32_t RecordReadFailedAt = 0;
};

// A field name from its stored bytes: up to, not including, the first byte below 32.
std::string FieldNameCut(const std::string &Text);

// The modification time of a file as a stamp (local time).
TD_Class DbfFileStamp(const std::string &FileName);

// Makes a dBASE III table: values given in code page 1251 are stored in 866, text fields
// left-aligned and numeric ones right-aligned, both blank-filled and cut to the field.
class TDbfWriter {
public:
  struct TRow {
    std::vector<std::string> Values;
    bool Deleted = false;
  };

  std::vector<TDbfField> Fields;
  std::vector<TRow> Rows;
  // The date of the last update in the header.
  int32_t Year = 2013, Month = 1, Day = 1;
  // The end-of-file byte 26 after the last record.
  bool EndMarker = true;

  void FieldAdd(const std::string &Name, char Type, uint8_t Length, uint8_t Decimals = 0);
  void RowAdd(const std::vector<std::string> &Values, bool Deleted = false);
  std::string Bytes() const;
  bool Write(const std::string &FileName) const;
};
