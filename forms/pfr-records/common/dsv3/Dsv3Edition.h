#pragma once
// The two editions of the DSV-3 register: one program whose edition table names what each
// plug-in writes differently (its version, the program in the file's head, the namespace on
// the file's root, the print layout and the kinds it converts).
#include "forms/common/HostEdition.h"

#include <string>
#include <utility>
#include <vector>

namespace pfrrecords {

// The register's print: the 2016 layout rounds the employee's sums to roubles, the 2011 one
// keeps the kopecks.
enum class TDsv3Print { Layout2016, Layout2011 };

struct TDsv3Edition {
  std::string Name;           // the module's name without extension: "ExtraContrib16a"
  std::string Version;        // what VersionYYYYMMDD gives: "20161028"
  kit::THostRules Host;       // the entry points' log lines and organisations module
  std::string ProgramName;    // "НазваниеПрограммы" of the file's head
  std::string ProgramVersion; // "Версия" of the file's head
  bool Xmlns;                 // the file's root carries the fund's namespace
  TDsv3Print Print;
  // The kinds a document may be converted between (kind, new kind); both editions keep the
  // same files, so a change converts nothing.
  std::vector<std::pair<std::string, std::string>> Changes;
};

extern const TDsv3Edition Dsv3Edition16a;
extern const TDsv3Edition Dsv3Edition13a;

} // namespace pfrrecords
