#pragma once
// The SZV-STAZH report with its ODV-1 statement as its file and its print read it: the SZV-M
// values of the title, the manager, the ODV-1 counts and amounts, the SZV-STAZH form type, and
// the persons, whose last value is their periods text.
#include "forms/pfr-records/common/SzvmFile.h"

#include <map>
#include <string>

namespace servicerecords17a {

using pfrrecords::TPerson;
// The person's periods text stands where the SZV-M person has the INN.
inline constexpr int pfPeriods = pfrrecords::pfInn;

enum TManagerField : int { mgPosition, mgSurname, mgName, mgPatronymic, mgCount };

struct TSzvsReport : pfrrecords::TSzvmReport {
  std::string Manager[mgCount];
  std::string SzvsFormType; // "0", "1", "2"
  // The ODV-1 values by their record keys ("СТЖД" the SZV-STAZH count, "НСТХ" ...).
  std::map<std::string, std::string> Odv;
  std::string OdvValue(const std::string &Key) const;
};

inline constexpr char KeySzvsCount[] = "СТЖД";

} // namespace servicerecords17a
