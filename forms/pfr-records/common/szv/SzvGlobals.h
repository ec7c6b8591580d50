#pragma once
// The module values of the pension fund's single-form plug-ins: the funds family's globals
// with the plug-in's print file, the products root and the personnel data folder that the
// persons picker reads, and the log lines of the folders that Execute writes.
#include "framework/output/HeadVar.h"

#include <memory>
#include <string>

namespace pfrrecords {

class TSzvGlobals : public THeadVarFss {
public:
  explicit TSzvGlobals(const std::string &PrintFile);

  // The other products' folders, only looked up (a missing one is never made and opens the
  // document all the same; the import that needs it says it is missing: house decision 4).
  void ProductFoldersFind();
  // The folder lines of the open document's log block, at level 1.
  void PathsLog() const;
};

// The globals of a plug-in whose print file is PrintFile ("SZVM.RTF").
std::unique_ptr<THeadVar> SzvGlobalsMake(const std::string &PrintFile);

} // namespace pfrrecords
