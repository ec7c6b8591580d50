#pragma once
// The outside import module Importer06a: the register's files and folders go in, then its own
// window runs (TDllCard::Execute).
#include "framework/modules/DllCard.h"

#include <string>

class TDllImporter06a : public TDllCard {
public:
  void PathApplicationSet(const std::string &S) { ProcStrCall("PathApplicationSet", S); }
  void PathDataSet(const std::string &S) { ProcStrCall("PathDataSet", S); }
  void FileFirmLxBSet(const std::string &S) { ProcStrCall("FileFirmLxBSet", S); }
  void FileVeveLxBSet(const std::string &S) { ProcStrCall("FileVeveLxBSet", S); }
};
