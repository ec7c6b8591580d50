#pragma once
// What one edition of the book differs in from the other, and the document that the book's
// windows work on while Execute runs.
#include "framework/modules/MyDll.h"

#include <string>

class THeadVar;
namespace kit {
class THost;
}

namespace usnbook {

// The main window's year gate.
enum class TYearGate {
  RefuseBefore2017, // a year below 2017 is refused (text A)
  AskAbove2017,     // a year above 2017 asks whether to go on (text B)
};

// Every rule is decided by each edition's own file: no member has a default.
struct TBookEdition {
  std::string Module;  // "SimpleBook17a"
  std::string Caption; // of the main window
  bool YearLabel;      // "Рабочий год: " + the year above the buttons
  TYearGate Gate;
  bool Section5; // the trade fee
  // After a Shift step of a document number its digits are selected.
  bool StepSelects;
};

// The open document: the plug-in's globals (folders, viewer), its host (the organisations
// module; none in tests that need none) and the document values that Execute gives back.
struct TBookDoc {
  const TBookEdition &Edition;
  THeadVar &G;
  kit::THost *Host;
  TDocValues &Values;
  std::string DocName; // the first value, as the register passed it

  const std::string &Year() const { return Values[dvYear]; }
  // A print file of the document folder: its path, the year and Suffix ("_R1.rtf"), every
  // double quote removed; it becomes the module's last print file.
  std::string PrintFile(const std::string &Suffix) const;
};

} // namespace usnbook
