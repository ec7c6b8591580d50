/*
 * Describes the Section 3 report as table rows and fills the data they read. TaxTargetUseRows and
 * TaxTargetUseData must agree on the "R3" group and the total keys, while the reorganisation part
 * just wraps a single shared row.
 */
#include "forms/fns/common/TaxXmlParts.h"

#include "forms/common/XmlValueRules.h"
#include "forms/fns/common/TaxEnvelope.h"
#include "forms/fns/common/TaxTargetUse.h"
#include "framework/storage/LxStr.h"

namespace fns {

namespace {

using R = TXmlRule;

// In the order of the sums in a row: entry s totals the value at position 3 + s.
const char *const Totals[] = {"R3.SumA", "R3.SumI", "R3.SumT", "R3.SumZ"};

} // namespace

TXmlTable TaxReorgRows() { return {TaxReorgRow()}; }

TXmlTable TaxTargetUseRows(const std::string &Presence, bool TermFirst) {
  std::vector<TXmlAttr> row = {{"КодВидПост", "R3_Код"},
                               XmlDateOfYmd("ДатаПост", "R3_ГМД1"),
                               {"СумДенСред", "R3_SumA", R::Number},
                               {"СумИспСрок", "R3_SumI", R::IfNotZero},
                               XmlDateOfYmd("СрокИсп", "R3_ГМД2"),
                               {"СумИспНеСрок", "R3_SumT", R::IfNotZero},
                               {"СумНеИспСрок", "R3_SumZ", R::IfNotZero}};
  // Positions 3 and 4 are the sum used in time and the term of use.
  if (TermFirst)
    std::swap(row[3], row[4]);
  // clang-format off
  return {
      {.Level = 6, .Name = "ОтчетИсп",
       .Attrs = {{"СумДенСредИт", Totals[0], R::Number}, {"СумИспСрокИт", Totals[1], R::IfNotZero},
                 {"СумИспНеСрокИт", Totals[2], R::IfNotZero}, {"СумНеИспСрокИт", Totals[3], R::IfNotZero}},
       .When = XmlIfEquals(Presence, "1"), .KeepOpen = true},
      {.Level = 8, .Name = "ОтчетИспКод", .Attrs = row, .Each = "R3"},
  };
  // clang-format on
}

void TaxTargetUseData(const std::vector<std::vector<std::string>> &Rows, TXmlData &Data) {
  std::vector<std::string> totals(4);
  for (const std::vector<std::string> &row : Rows) {
    TXmlData item;
    for (size_t k = 0; k < TaxTargetUseKeys.size() && k < row.size(); ++k)
      item.Values[TaxTargetUseKeys[k]] = row[k];
    // A short row adds what it has: five values reach only the first two totals.
    for (size_t s = 0; s < 4 && 3 + s < row.size(); ++s)
      totals[s] = NumStrAdd(totals[s], row[3 + s]);
    // Rows are appended, so a second call on the same Data would repeat them, while the totals are
    // overwritten.
    Data.Groups["R3"].push_back(std::move(item));
  }
  for (size_t s = 0; s < 4; ++s)
    Data.Values[Totals[s]] = totals[s];
}

} // namespace fns
