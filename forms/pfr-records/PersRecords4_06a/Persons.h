#pragma once
// The person cards of an SZV-4 pack, number + "Spis.LXB": one card an insured person with
// the two contribution sums, the leave durations, the address and any number of service
// periods (groups of thirteen fields led by С1). The pack's form says whom the pack takes.
#include "forms/pfr/common/legacy/PackUse.h"
#include "framework/modules/DllServicePeriods08a.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TLxBInfo;

namespace persrecords4_06a {

// The person keys of a card, in dictionary order (the periods follow).
extern const std::vector<std::string> PersonKeys;
// The period group's keys in their order, С1 first.
extern const std::array<const char *, ServicePeriodValueCount> PeriodKeys;

class TSpisUse : public pfrlegacy::TPackUse {
public:
  TSpisUse();
  bool FormFullOf(const std::string &Form) const override { return Form == "СЗВ-4-1"; }
  bool HasContract() const override { return false; }

  // The most service periods within the report period a person of this pack may have (-1
  // any), and whether the person must have special service data or must not.
  int32_t PeriodCountMax = -1;
  bool SpecialWanted = true;
  // As the pack's form wants them: СЗВ-4-1 any number and special data, else one and none.
  void FormSet(const std::string &Form);
};

TSpisUse *SpisUseAlarm();
void SpisUseRetreat();
TSpisUse *SpisUse();

// Adds the file's ССЧ and СНЧ to the two running sums, each addition written with the longer
// decimals of its two operands. False, the sums unchanged, without a file name or a file; false
// too when the file reports an error, every card that could be read added.
bool SpisSumsAdd(TSpisUse &Use, std::string &InsuranceSum, std::string &SavingsSum);

// The periods of a card, group by group (trimmed; a code with fewer values gives empty ones),
// and the card's periods replaced by these, every value present (an empty one a blank).
std::vector<TServicePeriod> CardPeriodsRead(TLxBInfo &Card);
void CardPeriodsWrite(TLxBInfo &Card, const std::vector<TServicePeriod> &Periods);

// Whether the period [Start, End] (an empty end: PeriodEnd) touches [PeriodBegin, PeriodEnd],
// compared as texts.
bool PeriodWithin(const TServicePeriod &Period, const std::string &PeriodBegin,
                  const std::string &PeriodEnd);

} // namespace persrecords4_06a
