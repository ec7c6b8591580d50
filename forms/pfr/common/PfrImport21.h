#pragma once
// One person of the funds product's DedUzav.LXB added into the sums of a section 2.1 tariff
// block: the months into the previous period and the last three, the pension and medical
// exemptions, the running base against the limit. Whether a person belongs to the block is
// the edition's fit test.
#include "forms/common/FundsReaders.h"

#include <array>
#include <functional>
#include <map>
#include <string>

namespace pfr {

// The columns of a section 2 row: the total, the previous period, months 1 to 3 of the last
// three.
inline constexpr int Import21Columns = 5;
using TImport21Row = std::array<std::string, Import21Columns>;

// The block's sums by row: "200", "201", "202", "203", "210", "211", "212", "213" amounts,
// "207", "208", "216" person counts.
using TImport21Sums = std::map<std::string, TImport21Row>;

struct TImport21 {
  int Months = 3;          // of the period: 3, 6, 9 or 12
  std::string Limit = "0"; // the pension base limit of the year
  int Year = 0;
  // Whether the person's tariff code of the funds product fits the block.
  std::function<bool(const std::string &Tariff)> Fits;
  // The medical excess over the limit into row 213 for a year up to 2014 (not counted); the
  // medical persons' count of row 216.
  bool MedicalExcess = false, Count216 = true;
  // A medical exemption code outside "8.", "9.1." and "9.2.": told, and the person's medical
  // exemptions read no further.
  std::function<void()> MedicalFault;
};

// Adds the person to Sums; false, Sums unchanged, when the fit test refuses the person.
bool Import21PersonAdd(const TDedUzavPerson &Person, const TImport21 &Import, TImport21Sums &Sums);

} // namespace pfr
