#pragma once
// The column list's sorting and search rules, free of any window: number keys, the sorted sets
// of a column's distinct values, the header-click table and the quick-search match.
#include <string>
#include <vector>

// Value types of a column.
enum : int {
  vtText = 0,
  vtCode = 1,
  vtDate = 2, // "DD.MM.YYYY"
  vtInteger = 3,
  vtDecimal = 4,
  vtAmount = 5,
};

// A number text made comparable as text: digits kept, the first "," or "." a point, a leading
// "-" a blank (the number negative, its digits complemented to 9 - d), all else dropped.
std::string SortKeyOfNumber(const std::string &Text);
// A number key aligned to the column's widths, so that keys compare in numeric order.
std::string NumKeyAlign(std::string IntPart, std::string FracPart, int IntWidth, int FracWidth);
// The number text a key stands for ("-12", "1.50"), for matching what the user types.
std::string NumKeyText(const std::string &Key);
// Number of decimal digits of n (1 for 0 and below).
int LxDigitsOf(int n);

// The sorted set of a column's distinct values in their normal form (compared case-
// sensitively). Values arrive one by one while a list is filled; they are normalised, merged
// and sorted when the set is next read, so that filling stays linear.
class TLxSortValues {
public:
  int ValueType = vtText;

  void Add(const std::string &Value);
  void Clear();
  int Count();
  const std::vector<std::string> &Entries();
  // The value in normal form at the set's current widths.
  std::string Normal(const std::string &Value) const;
  // Position of a normal form in the set; without CaseSensitive the values that differ only
  // in case share the position of the first of them.
  int Position(const std::string &NormalValue, bool CaseSensitive);

private:
  std::string Raw(const std::string &Value) const; // normal form before alignment
  std::string Align(const std::string &raw) const; // aligned to the current widths
  void Settle();
  std::vector<std::string> FEntries, FPending; // settled entries; raw values not yet merged
  int FWidth = 0, FFrac = 0;                   // code length, or number key widths
  int FSettledWidth = 0, FSettledFrac = 0;     // widths the settled entries are aligned to
};

// How a click on a column's header changes its sort order.
enum class TLxSortMode : int {
  None = 0,             // not sortable
  Ascending = 1,        // always ascending
  Descending = -1,      // always descending
  AscendingOrOff = 2,   // ascending and unsorted in turn
  DescendingOrOff = -2, // descending and unsorted in turn
  Cycle = 3,            // ascending, descending, unsorted
  Flip = 4,             // ascending and descending in turn
};

// The order a column sorts the lines in.
enum class TLxSortOrder : int { None = 0, Ascending = 1, Descending = -1 };

// The new sort order of a column after a click on its header; Changed tells whether it counts
// as a change (which re-sorts the list).
TLxSortOrder LxSortOrderNext(TLxSortMode SortMode, TLxSortOrder SortOrder, bool &Changed);
// Whether a sorted set's entry matches the typed search text. A number matches by the number its
// key stands for: the keys themselves are zero-filled to the column's widths and a negative
// one's digits complemented, so "12" typed would never find the key "012", nor "-1" " 98".
bool LxSearchMatches(int ValueType, const std::string &Entry, const std::string &Typed,
                     bool CaseSensitive);
