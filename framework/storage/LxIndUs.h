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
