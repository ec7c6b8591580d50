#pragma once
// The SZV-STAZH person editor: the person's names and SNILS (no INN) over the list of the
// person's periods of service, each period edited in the periods module's window. A new
// period is proposed after the listed ones; dates outside the year or inside another period
// are asked about before the period is taken.
#include "forms/pfr-records/common/szv/SzvPersons.h"
#include "forms/pfr/common/ServicePeriodText.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TLxMaster;
class TRowStore;

namespace servicerecords17a {

class TFormSmallRaschet : public pfrrecords::TFormSmallRaschet {
public:
  // ReportYear: the report's year, four digits, kept as the editor's Year.
  TFormSmallRaschet(QWidget *Owner, const pfrrecords::TPersonRules &Rules,
                    const std::string &ReportYear);
  ~TFormSmallRaschet() override;

  // The module's editor of one period; true when it gave back edited values.
  std::function<bool(TServicePeriod &Period)> PeriodExecute;

  void PeriodsLoad(const std::string &Text);
  // The periods in the order the list shows them, as the stored text.
  std::string PeriodsText() const;
  std::vector<TServicePeriod> Periods() const;
  // The person with the periods text as its fifth value, and back.
  pfrrecords::TPerson Person() const;
  void PersonSet(const pfrrecords::TPerson &Person);

  void PeriodAdd();
  void PeriodEdit();
  void PeriodDelete();

  TLxMaster &Master() { return *FMaster; }

private:
  // The module's editor over Period until its values are accepted (or it is cancelled).
  bool PeriodAsk(TServicePeriod &Period, int Skip);
  void ButtonsUpdate();
  std::unique_ptr<TLxMaster> FMaster;
  std::unique_ptr<TRowStore> FStore;
};

} // namespace servicerecords17a
