/*
 * Defines the field dictionary of a person card, totals the contribution sums of a whole file and
 * turns a card's repeated period fields into rows and back. Reading and writing periods both go by
 * PeriodKeys, whose order is also the index order of a TServicePeriod. The dictionary feeds both
 * the TSpisUse constructor and PersonKeys, so a change to its field groups reaches both.
 */
#include "forms/pfr-records/PersRecords4_06a/Persons.h"

#include "forms/pfr/common/legacy/PersonFields.h"
#include "framework/modules/LxDllShared.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"

#include <algorithm>

namespace persrecords4_06a {

namespace {

// The two contribution sums and the leave durations, between the head and the address.
// clang-format off
constexpr pfrlegacy::TPackField PersonSums[] = {
    {"ССЧ", "Страховая часть"}, {"СНЧ", "Накопительная часть"},
    {"ГБЛ", "больничный год"}, {"МБЛ", "больничный месяц"}, {"ДБЛ", "больничный день"},
    {"ГОТ", "отпуск год"}, {"МОТ", "отпуск месяц"}, {"ДОТ", "отпуск день"},
};
// clang-format on

// The person's keys, then one service-period group.
std::span<const pfrlegacy::TPackField> CardFields() {
  // Static because the returned span only points into the vector, which has to outlive every
  // caller.
  static const std::vector<pfrlegacy::TPackField> fields =
      pfrlegacy::FieldsJoined({pfrlegacy::PersonHeadFields, PersonSums, pfrlegacy::AddressFields,
                               pfrlegacy::ServicePeriodFields});
  return fields;
}

TLxDllShared<TSpisUse> &Shared() {
  static TLxDllShared<TSpisUse> shared;
  return shared;
}

} // namespace

// Cuts the period group off by its length from the end, so ServicePeriodFields must stay the last
// group in CardFields.
const std::vector<std::string> PersonKeys = [] {
  std::vector<std::string> keys;
  const std::span<const pfrlegacy::TPackField> fields = CardFields();
  for (const pfrlegacy::TPackField &f :
       fields.first(fields.size() - std::size(pfrlegacy::ServicePeriodFields)))
    keys.emplace_back(f.Key);
  return keys;
}();

// Position k here is value k of a period, and spStart and spFinish index the same array;
// reordering the keys would put values under the wrong fields.
const std::array<const char *, ServicePeriodValueCount> PeriodKeys = {
    "С1", "С2", "СТ", "СО", "СС", "СС1", "СС2", "ССп", "СД", "СД1", "СД2", "СДс", "СДк"};

TSpisUse::TSpisUse() : TPackUse(CardFields()) {}

// The limits are set only when this is called, so call it again whenever the form changes. Until
// then a new object has the СЗВ-4-1 values.
void TSpisUse::FormSet(const std::string &Form) {
  const bool full = FormFullOf(Form);
  PeriodCountMax = full ? -1 : 1;
  SpecialWanted = full;
}

TSpisUse *SpisUseAlarm() { return Shared().Alarm(); }
void SpisUseRetreat() { Shared().Retreat(); }
TSpisUse *SpisUse() { return Shared().Dll(); }

// The sums are not reset here, so calls for several files can build one total. After a read error
// they may already hold part of this file.
bool SpisSumsAdd(TSpisUse &Use, std::string &InsuranceSum, std::string &SavingsSum) {
  if (Use.FileName().empty() || !OsFileExists(Use.FileName()))
    return false;
  TLxBase base;
  base.FileNameSet(Use.FileName());
  if (!base.BaseOpen())
    return false;
  // Every card that loads adds its sums, even when another one could not be read; a card's
  // read error is remembered, since the next step of the walk clears it.
  bool ok = true;
  for (bool more = base.RecordGo(Use.SysRecordCount) && base.RecordNext(); more;
       more = base.RecordNext()) {
    if (base.View()) {
      InsuranceSum = NumStrAdd(InsuranceSum, base.FieldGet("ССЧ", ""));
      SavingsSum = NumStrAdd(SavingsSum, base.FieldGet("СНЧ", ""));
    }
    ok = ok && base.Error.Ok();
  }
  // Catches an error from the step that ended the loop, which the check inside the body does not
  // see.
  ok = ok && base.Error.Ok();
  const bool closed = base.BaseClose();
  Use.StampSeen = base.Stamp;
  return ok && closed;
}

// Collects each key's values as a column, then turns the columns into rows by occurrence number.
// With three С1 and two С2 values there are three periods, the third with an empty С2.
std::vector<TServicePeriod> CardPeriodsRead(TLxBInfo &Card) {
  std::array<std::vector<std::string>, ServicePeriodValueCount> values;
  size_t count = 0;
  for (size_t k = 0; k < PeriodKeys.size(); ++k) {
    for (bool more = Card.ItemFind(PeriodKeys[k]); more; more = Card.ItemFindNext(PeriodKeys[k]))
      values[k].push_back(StrTrim(Card.ItemValueGet()));
    count = std::max(count, values[k].size());
  }
  std::vector<TServicePeriod> periods(count);
  for (size_t k = 0; k < PeriodKeys.size(); ++k)
    for (size_t i = 0; i < values[k].size(); ++i)
      periods[i][k] = values[k][i];
  return periods;
}

void CardPeriodsWrite(TLxBInfo &Card, const std::vector<TServicePeriod> &Periods) {
  // The old values go first, since ItemAdd appends and would otherwise leave the new periods
  // behind the old ones.
  for (const char *key : PeriodKeys)
    Card.FieldLimit(key, 0);
  // Empty values are written too: reading pairs values by occurrence, so a skipped one would move
  // later values into an earlier period.
  for (const TServicePeriod &p : Periods)
    for (size_t k = 0; k < PeriodKeys.size(); ++k)
      Card.ItemAdd(PeriodKeys[k], p[k]);
}

// Text order equals date order only while all dates share one fixed-width, year-first form such as
// YYYYMMDD.
bool PeriodWithin(const TServicePeriod &Period, const std::string &PeriodBegin,
                  const std::string &PeriodEnd) {
  const std::string s = StrTrim(Period[spStart]);
  std::string e = StrTrim(Period[spFinish]);
  if (e.empty())
    e = PeriodEnd;
  const auto in = [](const std::string &a, const std::string &x, const std::string &b) {
    return a <= x && x <= b;
  };
  // Overlap holds when either report bound lies in the period or either period bound lies in the
  // report, ends included. For the report 20060101 to 20060630, a period 20051201 to 20060101
  // passes the first test, while 20050101 to 20051231 fails all four. An empty start sorts before
  // every date and so acts as open.
  return in(s, PeriodBegin, e) || in(s, PeriodEnd, e) || in(PeriodBegin, s, PeriodEnd) ||
         in(PeriodBegin, e, PeriodEnd);
}

} // namespace persrecords4_06a
