#pragma once
// The payroll totals stand-ins' data: the file PayTotals.txt of a year folder of the payroll
// product's data folder (DataFile.md beside this source describes it), and the answers made of
// it in the texts the callers decode.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace paytotals {

inline constexpr char DataFileName[] = "PayTotals.txt";

// One line of the file: its kind and the fields after it.
struct TLine {
  std::string Kind;
  std::vector<std::string> Fields;
  // The field at K, empty when the line is shorter.
  const std::string &At(size_t K) const;
};

// The kind of the data line that makes the NDFL616 set fail: its fields name the fault
// ("Calculate", "Get", "Size", "Length") and, for the last two, the number answered.
inline constexpr char KindFault616[] = "6СБОЙ";
// The kind of the data line that makes the NDFL2 set fail: "Calculate" (it answers 0) or
// "Size" and the number NDFL2MemorySizeOfKOrdelTax answers for every person it has figures of.
inline constexpr char KindFault2[] = "2СБОЙ";
// The kind of the data line that makes the NDFL215 set answer otherwise: "Select" or
// "Calculate" and the number NDFL215Select or NDFL215Calculate answers.
inline constexpr char KindFault215[] = "215СБОЙ";

struct TPayData {
  std::vector<TLine> Lines;
  // The places in Lines of each person's lines, in the order of the file, so that the
  // answers for one person do not read the lines of all.
  std::unordered_map<std::string, std::vector<size_t>> PersonLines;
  // The person's lines; none for a person the file does not name.
  std::vector<const TLine *> Of(const std::string &Person) const;
};

// False when the file is missing or cannot be read; empty lines and lines beginning "#" are
// passed over.
bool DataRead(const std::string &FileName, TPayData &Out);

// The persons the file knows: every code that one of its person lines names.
bool PersonKnown(const TPayData &Data, const std::string &Person);
// Whether the person stands under the OKTMO and KPP told (an empty text takes every one).
bool PersonUnder(const TPayData &Data, const std::string &Person, const std::string &OKTMO,
                 const std::string &KPP);
// The person's rates up to the month, in the order of their first line.
std::vector<std::string> RatesOf(const TPayData &Data, const std::string &Person, int32_t Month);

// The answers, each with separators that none of its values holds.
std::string RatesText(const std::vector<std::string> &Rates);
std::string NDFL215Text(const TPayData &Data, const std::string &Person, const std::string &Rate,
                        int32_t Month);
std::string NDFL2Text(const TPayData &Data, const std::string &Person, const std::string &Rate,
                      int32_t Month);
// Every header of the period ending with the month; empty when there is none.
std::string NDFL616Text(const TPayData &Data, int32_t Month);

} // namespace paytotals
