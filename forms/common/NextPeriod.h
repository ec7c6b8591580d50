#pragma once
// The next reporting period: a report of one period becomes the report of the next. An
// edition gives its successor table (which period follows which, in which years, and whether
// the year turns) and its carry tables (which values carry over into the previous-period keys
// within a year, which reset or take the closing balance at the turn of the year). The command
// asks, moves the period and year, then carries the values; it works on the window or record
// it is given and saves nothing.
#include "framework/storage/LxStr.h"

#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QWidget;
class TLxBInfo;

// One row of the successor table: Period of a year from YearFrom to YearTo (0: no bound) is
// followed by Next, YearStep years later.
struct TPeriodStep {
  std::string Period = {};
  int YearFrom = 0, YearTo = 0;
  std::string Next = {};
  int YearStep = 0;
};

struct TPeriodPoint {
  std::string Code = {}, Name = {};
  std::string YearText = {}; // as the window shows it
  int Year = 0;
};

struct TPeriodMove {
  TPeriodPoint From = {}, To = {};
  bool NewYear = false;
};

// The successor of a period by the table: the first row of its code whose years hold the year.
// To gets the next code and year (its text at least four digits); false when there is none.
bool PeriodNextFind(const std::vector<TPeriodStep> &Steps, const TPeriodPoint &From,
                    TPeriodPoint &To);

// What a carry rule does to its target key.
enum class TCarryAct {
  Copy,   // the first source's text as it stands
  Add,    // the sum of the sources (decimal texts, an empty one counting as 0)
  ZeroOf, // 0 written with the first source's decimals: "0.00" for "12.50", "0" for "12"
  Set,    // the rule's text ("0.00", or empty)
};
enum class TCarryWhen { Always, InYear, NewYear };

// One row of a carry table. With Rows, "*" in the keys stands for each row in turn.
struct TCarryRule {
  TCarryWhen When = TCarryWhen::Always;
  std::string Target = {};
  TCarryAct Act = TCarryAct::Copy;
  std::vector<std::string> Sources = {};
  std::string Text = {};
  std::vector<std::string> Rows = {};
};
using TCarryTable = std::vector<TCarryRule>;

// The values a carry works on, by key: a window's fields, a record, one entry of a store.
struct TCarryValues {
  std::function<std::string(const std::string &Key)> Get = {};
  std::function<void(const std::string &Key, const std::string &Value)> Set = {};
};

// The rows of the table that apply, in table order (a later row sees what an earlier one set).
void CarryApply(const TCarryTable &Table, bool NewYear, const TCarryValues &Values,
                const TLxNumRules &Rules = NumRulesStandard);

// The fields of a record's item list (a missing one reads as empty).
TCarryValues CarryValuesOfRecord(TLxBInfo &Record);
// The edits of a window named Prefix + key.
TCarryValues CarryValuesOfEdits(QWidget *Window, const std::string &Prefix);

// How the boxes name the periods.
enum class TPeriodWording {
  Items, // "03"; at the year's end "12 - 2015" and "03 - 2016"
  Named, // (21) "1 квартал-2018", and the no-successor message names the period
};

// An edition's next-period command; its wording and number rules have no defaults, so that
// every edition names them.
struct TNextPeriodEdition {
  std::vector<TPeriodStep> Steps = {};
  TCarryTable Carry = {};
  TPeriodWording Wording;
  // Shown when no period is chosen; empty: the window's first period is chosen instead.
  std::string NoPeriodText;
  std::string MessageCaption;
  std::string MessageButton; // of the no-period and no-successor messages
  TLxNumRules Rules;
};

// The window the command works on.
struct TNextPeriodHost {
  // The chosen period and the year; false when no period is chosen.
  std::function<bool(TPeriodPoint &Current)> Current = {};
  // Chooses the first period (editions without a no-period message).
  std::function<void()> FirstChoose = {};
  // The name of the period item of a code.
  std::function<std::string(const std::string &Code)> NameOf = {};
  // Puts the new period and year into the window (and resets what the edition resets).
  std::function<void(const TPeriodMove &Move)> Apply = {};
  // The values the carry table works on.
  TCarryValues Values = {};
  // The edition's own steps after the carry (stores, lists, closing messages).
  std::function<void(const TPeriodMove &Move)> After = {};
};

// Whether the command moved the report. Automatic: no question within a year (the turn of the
// year is always asked).
bool NextPeriodRun(const TNextPeriodEdition &Edition, TNextPeriodHost &Host,
                   bool Automatic = false);

// A host over the window's period combo box (items "code - name") and year edit: Current,
// FirstChoose, NameOf and an Apply that selects the new period and writes the year.
TNextPeriodHost NextPeriodHostOf(QComboBox *Period, QWidget *Year);

// The question and messages of the command, as the wording gives them.
std::string NextPeriodAskText(TPeriodWording Wording, const TPeriodMove &Move);
std::string NextPeriodNoneText(TPeriodWording Wording, const TPeriodPoint &From);
