#pragma once
// The import of the Form-4 editions from the maker's funds product (Init.LXB with the rates,
// DedUzav.LXB with every person's monthly payments and exempt sums) with the persons named
// from the personnel product's Main.LXB. Every source is read before anything in the window
// changes: a missing or unreadable source that the import needs leaves the window as it was.
// The sums land in an edition's table 1 keys; the window then derives the accruals.
#include "forms/common/FundsReaders.h"
#include "framework/storage/LxStr.h"

class THeadVarFss;

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fss {

// Where the sums go: Prefix + row + Middle + column.
struct TImportEdition {
  // Which card of the rates file Init.LXB gives the rates.
  TFundsSettingsRule InitRule;
  std::string Prefix = "T6s", Middle = "k";
  std::string PayRow = "1", FreeRow = "2", DisabledRow = "4";
  std::string TotalColumn = "3", PreviousColumn = "B";
  std::vector<std::string> MonthColumns = {"4", "5", "6"};
  std::string DisabledTariff = "03"; // ТРФ of the working disabled
  std::string PaysKey = "ИТ", FreeKindKey = "ТРк", FreeMonthKey = "ТР";
  // Whether the import is refused without the rates card (otherwise the rates stay empty, the
  // tariff then counting as 0), and without the personnel file, which only names the persons.
  bool RatesRequired, PersonnelRequired;
  // Whether the sources lie under the year field's year (taken as the document's year first);
  // otherwise under the document's year, which the window's year field changes only by the check
  // and by OK.
  bool YearFromField;
  // Whether, with the previous period summed, the disabled persons' row takes that period's
  // base once every person is read ("0.00" without a disabled person), or only from the disabled
  // persons as they come (left empty without one).
  bool DisabledPreviousWhole;
};

struct TImportSources {
  std::string Init, DedUzav, Personnel; // full file names
};

struct TImportResult {
  std::string Rate, RateDisabled;           // ФСС and ФССИНВ as the card gives them
  std::map<std::string, std::string> Cells; // the table 1 cells a person added to, two decimals
  std::string PrevBase, PrevDisabled;       // the bases through the previous period
  std::vector<std::string> Log;             // one line a person
  std::string Unopened; // on a refusal: the source that is there but could not be read
};

// Reads the sources for the period code (3, 6, 9 or 12); false with nothing in Out when the
// persons file, or a source the edition requires, is missing or unreadable (Unopened set alone
// when a file is there but could not be read). Previous: the previous period's columns are
// summed too.
bool FssImportRead(const TImportEdition &Edition, const TImportSources &Sources, int Period,
                   bool Previous, TImportResult &Out);

// The accrual on a base at Rate %, the disabled part counting RateDisabled %.
std::string FssAccrual(const std::string &Rate, const std::string &RateDisabled,
                       const std::string &Base, const std::string &Disabled);

// A person's figures of the two-section forms' import.
enum class TImportFigure {
  Pays,         // the payments ("ИТ")
  Free,         // not subject to the contributions (the "ФССк" groups)
  Benefit,      // of them the sick pay (the groups of the sick-pay kind)
  AccidentFree, // not subject to the accident insurance (the "ТРк" groups)
  AccidentBase, // the payments less those not subject to the accident insurance
  Contribution, // the contributions by the scale
  AboveLimit,   // the base above the yearly limit
  WithinLimit,  // the payments less those not subject to the contributions and the excess
  Taxed,        // the payments less those not subject to the contributions, the excess kept
};

// Where one figure lands: its value at a marker month (0 the month before the quarter, 1 to 3
// the quarter's months), the month's own or the total since January; only for persons of
// Tariff when one is given.
struct TImportTarget {
  TImportFigure Figure;
  int Marker;
  bool Total;
  std::string Key;
  std::string Tariff = {};
};

// A figure's targets: its total since January at the quarter's end (Total) and before it
// (Start, none when empty), and its three months; only for persons of Tariff when one is given.
void ImportTargetRow(std::vector<TImportTarget> &Targets, TImportFigure Figure,
                     const std::string &Total, const std::vector<std::string> &Months,
                     const std::string &Start = {}, const std::string &Tariff = {});

// The two-section forms' import (2016): each person's sums from the start of the year to the
// month before the quarter and to each of its months, the part of the base above the yearly
// limit, the contribution by the person's tariff scale; the sums land in tables 1, 3 and 6.
struct TImportSections {
  // Which record of the rates card Init.LXB gives the rates.
  TFundsSettingsRule InitRule;
  std::string Limit;                   // the yearly base limit
  std::string SickSubset = "9.1.01.1"; // the ФССк kind of the sick-pay expenses (table 1 row 15)
  // The book of the scale looked up by the tariff's kind (unused with TariffScaleBook).
  std::string ScaleBook;
  // Tariffs whose base goes to a row of its own: table 3 ("T3s" + row + "c") or table 6.
  struct TTariffRow {
    std::string Tariff, Row;
    bool Accident = false; // table 6 (base less the accident exclusions), else table 3
  };
  std::vector<TTariffRow> TariffRows;
  // The scale read by the person's tariff code once, before any person (the 2011-2015 forms);
  // empty: the scale of the tariff's kind in ScaleBook, looked up for each person.
  std::string TariffScaleBook;
  // An edition's own layout in place of the 2016 forms' (with no tariff rows then).
  std::vector<TImportTarget> Targets;
  // Whether the funds product's rates card Init.LXB is read (the 2014 and older forms take no
  // rate from it), and whether the import is refused without it, or goes on with an empty rate
  // (a card that is there but does not open refuses it either way).
  bool Rates;
  bool RatesRequired;
  // Whether a missing tariff scale only leaves the contributions empty (it is then named in
  // Missing); a scale that is there but does not open still refuses the import.
  bool ScaleOptional;
  // Whether a person's contribution is charged on the base as it stands, a negative base giving
  // a negative contribution, or on its absolute value, the text the scale is searched with.
  bool SignedBase;
  // The tariff whose persons make the rows of the disabled persons' list (none: no rows).
  std::string DisabledTariff;
  // How a person's log line reads: with the tariff and " (K=code)" for every person, or
  // (the older forms) the card's text alone for a person with a code, before or after the
  // disabled person's line, or (Last) once after every person, the text of the last person with
  // a code (a lone blank when none had one).
  enum class TPersonLog { Tagged, Plain, PlainAfter, Last };
  TPersonLog PersonLog;
  // How the sources' amounts are read and the sums written.
  const TLxNumRules *NumRules;
  // Whether the import is refused without the personnel product's cards of the year, as it is
  // without the persons file (every form of 2011 to 2016.07); otherwise the cards only name the
  // persons.
  bool PersonnelRequired;
};

// A row of the disabled persons' list: the personnel card's names, the disability group in
// force at the period's end (YYYYMMDD as read, empty without one), and the base less the
// exempt sums since January at the quarter's end and before it, and in its three months.
struct TImportDisabled {
  std::string Surname, Name, Patronymic, Start, End;
  long double Total = 0, Previous = 0;
  std::array<long double, 3> Months{};
};

struct TImportSectionsResult {
  std::string Rate, RateDisabled; // ФСС and ФССИНВ of the rates card
  // What each cell gains, by key: columns 3 to 6 and (with Previous) the "B" cells.
  std::map<std::string, long double> Adds;
  int Persons = 0;
  std::vector<std::string> Log; // one line a person
  std::vector<TImportDisabled> Disabled;
  std::vector<std::string> Missing; // optional sources that are not there (full names)
  std::string Unopened;             // on a refusal: the source that is there but did not open
};

// Reads the sources for the period code text (anything but "06", "09", "12" is the first
// quarter) and the document's Year; a disability certificate counts when it holds the period's
// last day of CertificateYear (as text). False with nothing in Out when the rates card or the
// persons file is missing or unreadable (Unopened set alone when a file is there but did not
// open). A person's tariff is looked up on 1 January of TariffYear, the text as it stands
// (none: Year padded to four digits).
bool FssImportSectionsRead(const TImportSections &Edition, const TImportSources &Sources,
                           const std::string &Period, const std::string &Year,
                           const std::string &CertificateYear, bool Previous,
                           const THeadVarFss &Books, TImportSectionsResult &Out,
                           const std::optional<std::string> &TariffYear = {});

// An import ended by a source that is there but does not open: its log line and the box that
// names the file (house decisions 7 and 12).
void FssImportUnopenedTell(const std::string &File);

// The log line of a person: the personnel card's name, or the notice that it is missing.
std::string FssImportLogLine(const TForeignRecord *Card, const std::string &Code,
                             const std::string &Tariff);

// The payroll product's totals in table 2: the kinds of the accrual kinds file whose class is
// the fund's benefit, each month's totals of those kinds, by the accrual code lists of the
// rows.
struct TPayrollRow {
  std::string Codes; // the cell of the row's comma-separated code list ("T2NS1")
  std::string Count; // counted once a total (empty: none)
  std::string Days;  // the days ПРМ added, or counted when DaysCounted
  bool DaysCounted;
  std::string Sum; // the sum СУМ added
  bool Recipients; // Count counts each person (КОД) once in the import
};
// After the months: Target := its own value (unless Replaced) + the Sources, an integer or an
// amount with two decimals.
struct TPayrollDerived {
  std::string Target;
  std::vector<std::string> Sources;
  bool Integer;
  bool Replaced;
};
struct TPayrollEdition {
  std::string KindsFile = "NaUd.LXB"; // the edition's name of the accrual kinds file
  std::vector<TPayrollRow> Rows;      // tried in order: the first whose list names the code
  std::vector<TPayrollDerived> Derived;
  const TLxNumRules *NumRules = &NumRulesStandard; // how the totals are read and written
  // Whether a total no row takes, while every row's list is empty, is told once for each entry
  // of its code among the benefit kinds, or once.
  bool UnlistedEachKind = false;
};
struct TPayrollResult {
  std::map<std::string, std::string> Cells; // what the rows hold, by key
  std::vector<std::string> Unlisted;        // the code of each benefit total no row lists
  std::vector<int> UnlistedMonth;           // the month of each of them
  std::vector<std::string> Missing;         // files that are not there (full names)
  std::string Unopened;                     // on a refusal: the file that did not open
};
// Reads the accrual kinds and the totals of months 1 to Months (at most 12) of the payroll
// product's data folder for Year; Codes gives a row's code list by its cell. A missing file is
// named in Missing and passed over; false, with Unopened, when one is there but does not open.
bool FssPayrollRead(const TPayrollEdition &Edition, const std::string &Folder,
                    const std::string &Year, int Months,
                    const std::function<std::string(const std::string &Cell)> &Codes,
                    TPayrollResult &Out);

} // namespace fss
