#pragma once
// The import of the Form-4 editions from the maker's funds product (Init.LXB with the rates,
// DedUzav.LXB with every person's monthly payments and exempt sums) with the persons named
// from the personnel product's Main.LXB. Every source is read before anything in the window
// changes: a missing or unreadable rates card or persons file leaves the window as it was.
// The sums land in an edition's table 1 keys; the window then derives the accruals.
#include "forms/common/FundsReaders.h"

#include <map>
#include <string>
#include <vector>

namespace fss {

// Where the sums go: Prefix + row + Middle + column.
struct TImportEdition {
  TFundsSettingsRule InitRule = TFundsSettingsRule::MainCard;
  std::string Prefix = "T6s", Middle = "k";
  std::string PayRow = "1", FreeRow = "2", DisabledRow = "4";
  std::string TotalColumn = "3", PreviousColumn = "B";
  std::vector<std::string> MonthColumns = {"4", "5", "6"};
  std::string DisabledTariff = "03"; // ТРФ of the working disabled
  std::string PaysKey = "ИТ", FreeKindKey = "ТРк", FreeMonthKey = "ТР";
};

struct TImportSources {
  std::string Init, DedUzav, Personnel; // full file names
};

struct TImportResult {
  std::string Rate, RateDisabled;           // ФСС and ФССИНВ as the card gives them
  std::map<std::string, std::string> Cells; // table 1 cells by key, two decimals
  std::string PrevBase, PrevDisabled;       // the bases through the previous period
  std::vector<std::string> Log;             // one line a person
};

// Reads the sources for the period code (3, 6, 9 or 12); false with nothing in Out when the
// rates card or the persons file is missing or unreadable. Previous: the previous period's
// columns are summed too.
bool FssImportRead(const TImportEdition &Edition, const TImportSources &Sources, int Period,
                   bool Previous, TImportResult &Out);

// The accrual on a base at Rate %, the disabled part counting RateDisabled %.
std::string FssAccrual(const std::string &Rate, const std::string &RateDisabled,
                       const std::string &Base, const std::string &Disabled);

} // namespace fss
