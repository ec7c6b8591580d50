/*
 * Sets up the globals of one plug-in around its print file name and writes its working folders to
 * the log; SzvReportFramed has the folders looked up before it logs them.
 */
#include "forms/pfr-records/common/szv/SzvGlobals.h"

#include "framework/storage/LxLog.h"

#include <utility>

namespace pfrrecords {

TSzvGlobals::TSzvGlobals(const std::string &PrintFile) { PrintFileNameSet(PrintFile); }

void TSzvGlobals::ProductFoldersFind() { ProductFoldersSet(); }

void TSzvGlobals::PathsLog() const {
  const std::pair<const char *, const std::string TSzvGlobals::*> lines[] = {
      {"PathApplication=", &TSzvGlobals::PathApplication},
      {"PathSystem=", &TSzvGlobals::PathSystem},
      {"PathARus=", &TSzvGlobals::PathARus},
      {"PathJob=", &TSzvGlobals::PathJob},
      {"PathLxsoft=", &TSzvGlobals::PathProducts},
      {"PathMirvMain=", &TSzvGlobals::PathMain},
      {"PathMirvPeople=", &TSzvGlobals::PathPeople},
      {"PathMirvTaxcard=", &TSzvGlobals::PathTaxCard},
      {"PathOrdel=", &TSzvGlobals::PathOrdel},
      {"PathOrdelData=", &TSzvGlobals::PathOrdelData},
  };
  // Each row pairs a caption with a pointer to a member, so a further folder needs one more row in
  // the table and no change here.
  for (const auto &[key, folder] : lines)
    LogWrite(1, key + this->*folder);
}

std::unique_ptr<THeadVar> SzvGlobalsMake(const std::string &PrintFile) {
  return std::make_unique<TSzvGlobals>(PrintFile);
}

} // namespace pfrrecords
