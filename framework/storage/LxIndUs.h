#pragma once
#include "framework/storage/LxIndx.h"

// The index of a card file: key 1 is the name of the record's key field, key 2 its value.
class TLxIndUs : public TLxIndx {
public:
  TLxIndUs();
  bool IndxBuild(TLxBase &recordFile) override;

  // Finds the record whose first group of Key is exactly Code in a held record file and
  // makes it current: through the index when it matches the record file's stamp and the
  // entry leads to a record that holds the code, otherwise by reading the records after
  // record AfterRecord.
  bool RecordLocate(TLxBase &recordFile, const std::string &key, const std::string &code,
                    int32_t afterRecord);

  // Field names, each followed by NUL.
  std::string FieldList;
};

// The slot at Position is the first slot of a record in the record list, made current. The
// data of a freed slot stays on disk, so a position that outlived its record must not be taken
// for it.
bool RecordHeadAt(TLxBase &file, int32_t position);
