#pragma once
// The control-ratio check of the Form-4 editions: every check is written as rows of a
// fixed-width text table, into the list of the passed or of the failed checks, under the
// heading of its section; the edition's ratios are rows of tables, each with its label cells
// and a rule that gives the value rows and the outcome.
#include "framework/storage/LxStr.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fss {

// One value row: the compared value, the relation and what it is compared with.
struct TRatioValue {
  std::string Value = {}, Rel = {}, Expected = {};
};

// One check as it is written.
struct TRatioCheck {
  std::string No = {}, Indicator = {}, Rel = {}, Label = {};
  std::vector<std::string> PreLabel = {}; // label rows as they stand, in place of the cells
  // Further label rows after the check's own: an indicator that the rule looked at and its
  // value.
  std::vector<std::pair<std::string, std::string>> Shown = {};
  bool ShownRight = false; // those indicators right-aligned in their column
  std::vector<TRatioValue> Values = {};
  bool Passed = true;
  // The separator line after the check; without it the next check's lines follow directly.
  bool RuleAfter = true;
};

// What the rules read: cell texts by key and the table 1.1 rows.
struct TRatioValues {
  std::function<std::string(const std::string &Key)> Get;
  std::vector<std::vector<std::string>> Rows = {};
  std::function<std::string(const std::vector<std::string> &Row, const std::string &Key)> RowGet =
      {};
  // The edition's row lists by name: rows in list order, values in key order.
  std::map<std::string, std::vector<std::vector<std::string>>> Lists = {};
  // Their bottom lines as the window shows them, by column (an emptied list counts "0").
  std::map<std::string, std::vector<std::string>> Totals = {};
  // How the rules' sums and products read and write numbers.
  const TLxNumRules *NumRules = &NumRulesStandard;
  const TLxNumRules &Num() const { return *NumRules; }
};

// A row of an edition's table: its label cells and its rule, which fills the value rows and
// the outcome (a rule that says no check leaves "ПРОВЕРКА НЕ ТРЕБУЕТСЯ" and passes). A row
// with Each gives its checks itself (one for each table row, say).
struct TRatio {
  std::string No = {}, Indicator = {}, Rel = {}, Label = {};
  std::function<void(const TRatioValues &, TRatioCheck &)> Rule = {};
  std::function<std::vector<TRatioCheck>(const TRatioValues &)> Each = {};
  std::vector<std::string> PreLabel = {};
  // false: written into its list but counted in neither, so it never decides the outcome.
  bool Counted = true;
  // Written only when its rule checks something (not "ПРОВЕРКА НЕ ТРЕБУЕТСЯ" alone).
  bool OnlyWhenApplies = false;
  bool RuleAfter = true; // as TRatioCheck has it
};

struct TRatioSection {
  std::vector<std::string> Heading; // pre-formatted lines; one text is centred
  // The heading of the part of the form the section belongs to (centred), written once into
  // each list before the first check of any of its sections; empty: none. Lines that end with
  // the bar, parted by line breaks, stand as they are.
  std::string Outer = {};
  std::function<bool(const TRatioValues &)> When = {};
  std::vector<TRatio> Ratios = {};
  bool Centred = true;
};

// Rule helpers. Numbers compare exactly by value, an empty or non-numeric text as 0, by the
// edition's comparison: signed (the 2017 forms) or the older forms' unsigned one.
using TNumCompare = int32_t (*)(const std::string &, const std::string &);
bool RatioHolds(const std::string &Value, const std::string &Rel, const std::string &Expected,
                TNumCompare Compare = NumStrCompareSigned);
void RatioCompare(TRatioCheck &Check, const std::string &Value, const std::string &Expected,
                  TNumCompare Compare = NumStrCompareSigned);
// The texts themselves, trimmed: equal passes.
void RatioTextEquals(TRatioCheck &Check, const std::string &Value, const std::string &Expected);
void RatioNoCheck(TRatioCheck &Check, const std::string &Value);
// Passes within Tolerance of E: two value rows, >= E - Tolerance and <= E + Tolerance.
void RatioWithin(TRatioCheck &Check, const std::string &Value, const std::string &E,
                 const std::string &Tolerance, TNumCompare Compare = NumStrCompareSigned,
                 const TLxNumRules &Num = NumRulesStandard);
// Within one rouble.
void RatioWithinRouble(TRatioCheck &Check, const std::string &Value, const std::string &E);
// The trimmed text is exactly Count digits: its value row says Filled, Wrong or "НЕ ЗАПОЛНЕН".
void RatioDigits(TRatioCheck &Check, const std::string &Text, size_t Count,
                 const std::string &Filled, const std::string &Wrong);

inline constexpr char RatioNoCheckText[] = "ПРОВЕРКА НЕ ТРЕБУЕТСЯ";

// How an edition's check writes its outcome: the words of a value row that holds and of one
// that fails, and the errors' window 600 pixels wide in place of 620.
struct TCheckLook {
  std::string Passed, Failed;
  bool Ask600;
  // Whether a value row's values longer than their columns are cut (the left one keeps its last
  // 28 characters, the right one its first 30); otherwise they widen the row.
  bool CutValues;
  // The column header line; empty: the family's.
  std::string Head;
  // Whether the lines a cell is cut into are trimmed of blanks at both ends (so that a text
  // never shows a blank before its first word on a line).
  bool TrimPieces;
  // Whether a value row written by its cells wraps a longer value onto further lines, each
  // with the verdict, while one under fixed label rows is cut as CutValues cuts it.
  bool WrapValues;
};
// The words of the 2015 to 2017 forms' listings.
inline constexpr char CheckPassed[] = "ВЕРНО", CheckFailed[] = "ОШИБКА";

class TFssCheck {
public:
  explicit TFssCheck(const TCheckLook &Look);
  TCheckLook Look;
  // The rows of one check into its list, under its section's heading.
  void Add(const TRatioCheck &Check, bool Counted = true);
  void SectionBegin(const TRatioSection &Section);
  void Run(const std::vector<TRatioSection> &Sections, const TRatioValues &Values);
  // The outcome shown: the passed list when Show and nothing failed, the failed list as a
  // question ("Продолжить"); true when the caller may go on.
  bool Show(bool Show);

  std::vector<std::string> Passed, Failed;
  int PassedCount = 0, FailedCount = 0;

  // The rows of a check as written (label rows, value rows, the rule).
  static std::vector<std::string> RowsOf(const TRatioCheck &Check, const TCheckLook &Look);
  // A cell cut into lines of Width: at a line break, else after the last blank within it;
  // with Trim each line and the rest after it lose their blanks at both ends.
  static std::vector<std::string> Wrap(const std::string &Text, size_t Width, bool Trim = false);

private:
  std::vector<std::string> FHeading;
  unsigned FHeadingIn = 0; // 1 passed list, 2 failed list
  std::string FOuter;
  std::map<std::string, unsigned> FOuterIn;
};

} // namespace fss
