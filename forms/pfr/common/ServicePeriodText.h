#pragma once
// A person's periods of service as the SZV-STAZH report keeps them: the stored text (a
// separator-led list of periods, each a separator-led run of name/value pairs of the values
// that are not empty), the list's short display of it, the year's bounds that the file and
// the print clip a period to, the editor's proposal of a new period and the periods a
// personnel card gives for a year.
#include "framework/modules/DllServicePeriods08a.h"

#include <string>
#include <vector>

namespace pfrrecords {

// False for an empty text; otherwise the values named in it (the first character separates
// names and values; other names are ignored, a missing value is empty).
bool ServicePeriodParse(const std::string &Text, TServicePeriod &Period);
// Separator + name + separator + value for every value that is not empty, in value order.
std::string ServicePeriodCompose(char Separator, const TServicePeriod &Period);

// The periods of a stored text, its first character separating them; empty pieces skipped.
std::vector<TServicePeriod> ServicePeriodsRead(const std::string &Text);
// The stored text: empty without periods, else CR-led periods of trimmed values, TAB
// separating names and values.
std::string ServicePeriodsText(const std::vector<TServicePeriod> &Periods);

// The person list's cell: "Несколько записей..." for more than one period, else
// "DD.MM.YYYY-DD.MM.YYYY" ("<Открыт>" for an end that is no date) and " Особый".
std::string ServicePeriodsShown(const std::string &Text);

// The year's first and last day as YYYYMMDD; Default + "0101" / Default + "1231" when the
// year is not valid.
struct TYearBounds {
  std::string Start, End;
};
TYearBounds YearBoundsOf(const std::string &Year, bool TextWhenInvalid);

// A period as the file and the print give it: both ends within the year (an empty or earlier
// start is 1 January, an empty or later end 31 December); dismissed when its stored end is
// 31 December.
struct TPeriodClipped {
  std::string Start, Finish;
  bool Dismissed = false;
};
TPeriodClipped ServicePeriodClip(const TServicePeriod &Period, const TYearBounds &Year);

// The values the editor proposes for a new period: the selected period's (or 1 January),
// moved to the day after the latest end when every listed period has ended.
TServicePeriod ServicePeriodProposal(const std::vector<TServicePeriod> &Periods,
                                     const TServicePeriod *Selected, const TYearBounds &Year);

// The questions a new or edited period raises before it is taken, in the order they are
// asked: a start or a (filled) end outside the year, then for each other listed period
// (Skip: the edited one's index, -1 none) a start, then an end, lying within it (an empty
// start of a listed period counting as 1 January, an empty end as 31 December). Dates are
// shown DD.MM.YYYY, a text that is no date as it stands.
// ByBound: the start's questions first (outside the year, then within each listed period),
// then the end's, as a card's check on saving asks them.
std::vector<std::string> ServicePeriodQuestions(const std::vector<TServicePeriod> &Periods,
                                                const TServicePeriod &Period, int Skip,
                                                const TYearBounds &Year, bool ByBound = false);

// The periods of a personnel card (card order) that count for the year: those starting in
// it or covering its first day. A period ending after the year is open; one ending on
// 31 December stays closed (the person was dismissed) unless the person goes on working:
// a period starts on the next 1 January, or one begun by the year's end runs past it. Any
// later start is not enough: a person dismissed on 31 December and hired again in some later
// year would lose the dismissal in the file and the print.
std::vector<TServicePeriod> ServicePeriodsOfYear(const std::vector<TServicePeriod> &Card,
                                                 const TYearBounds &Year);

} // namespace pfrrecords
