#pragma once
// The entry points of the pension fund's single-form plug-ins on the kit's host: one table a
// plug-in names its module, version, caption, window and the kinds it converts, and the host
// edition follows from it. Each plug-in's Exports.cpp holds its table and its module-wide
// host.
#include "forms/common/HostEdition.h"
#include "forms/pfr-records/common/szv/SzvPersons.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kit {
class THost;
}

namespace pfrrecords {

struct TSzvEdition;
// The window of a document: runs the editor over the record and answers whether it saved.
using TSzvWindow = std::function<bool(kit::THost &Host, TLxBUse &Record, TDocValues &Values,
                                      const TSzvEdition &Edition)>;

// Every rule a plug-in's entry-point and window Parts word is a field without a default: each
// plug-in's Exports.cpp decides each.
struct TSzvEdition {
  std::string Name;      // the module's name without extension: "MonthlyRecords17a"
  std::string Version;   // "20180620"
  std::string Caption;   // of the window: "ПФР СЗВ-М (2016) (Версия 2018.06.20)"
  std::string PrintFile; // "SZVM.RTF"
  // The kinds a document may be converted between (kind, new kind); the record keys of both
  // stay the same, so a conversion only changes the register's kind.
  std::vector<std::pair<std::string, std::string>> Changes;
  TSzvWindow Window;
  // The person editor's validation of the edition.
  const TPersonRules *Rules;
  // The rules of the entry points: the log's lines, the organisations module.
  kit::THostRules Host;
  // The address directory: a missing module passes without a message; activated or not.
  bool AddrDirQuiet;
  bool AddrDirAlarm;
};

// The host edition of a plug-in: Host gives the plug-in's module-wide host.
kit::THostEdition SzvHostEdition(const TSzvEdition &Edition, kit::THost &(*Host)());

} // namespace pfrrecords
