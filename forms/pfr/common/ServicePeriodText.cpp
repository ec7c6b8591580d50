/*
 * Converts service periods to and from separated text and works out how they lie against a
 * reporting year. The first character of a text names its separator, which lets periods split at
 * one character hold name and value pairs split at another. Parsed periods then go through
 * clipping, the proposal for a new entry, the overlap questions or the selection for a year. Dates
 * are compared as YYYYMMDD texts, so their order as strings must equal their order in time; an
 * empty finish means an open period.
 */
#include "forms/pfr/common/ServicePeriodText.h"

#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

#include <algorithm>

namespace pfrrecords {

namespace {

// The pieces of Text after its first character, split at that character.
std::vector<std::string> Pieces(const std::string &Text) {
  // With a tab in front, "\tA\tB" gives "A" and "B". A separator at the end adds an empty last
  // piece, and a text of one character gives a single empty piece.
  std::vector<std::string> pieces;
  if (Text.empty())
    return pieces;
  const char sep = Text[0];
  size_t from = 1;
  for (;;) {
    const size_t at = Text.find(sep, from);
    pieces.push_back(Text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos)
      return pieces;
    from = at + 1;
  }
}

// Gives -1 for an unknown name, which the parser uses to skip the pair.
int NameIndex(const std::string &Name) {
  for (int i = 0; i < ServicePeriodValueCount; ++i)
    if (Name == ServicePeriodNames[i])
      return i;
  return -1;
}

} // namespace

// Only an empty text fails, and it leaves Period as it was. Otherwise old values are wiped, and of
// a repeated name the last value stays.
bool ServicePeriodParse(const std::string &Text, TServicePeriod &Period) {
  if (Text.empty())
    return false;
  Period = {};
  const std::vector<std::string> parts = Pieces(Text);
  // Names and values alternate; of three parts the third has no value and is left out.
  for (size_t k = 0; k + 1 < parts.size(); k += 2)
    if (const int i = NameIndex(parts[k]); i >= 0)
      Period[i] = parts[k + 1];
  return true;
}

// Empty values are omitted along with their names, so a period without values gives an empty text.
std::string ServicePeriodCompose(char Separator, const TServicePeriod &Period) {
  std::string text;
  for (int i = 0; i < ServicePeriodValueCount; ++i)
    if (!Period[i].empty())
      text += Separator + std::string(ServicePeriodNames[i]) + Separator + Period[i];
  return text;
}

std::vector<TServicePeriod> ServicePeriodsRead(const std::string &Text) {
  std::vector<TServicePeriod> periods;
  for (const std::string &piece : Pieces(Text)) {
    TServicePeriod p;
    // Empty pieces, as between two adjacent separators, fail to parse and add no period.
    if (ServicePeriodParse(piece, p))
      periods.push_back(p);
  }
  return periods;
}

std::string ServicePeriodsText(const std::vector<TServicePeriod> &Periods) {
  if (Periods.empty())
    return {};
  std::string text;
  for (size_t i = 0; i < Periods.size(); ++i) {
    // Trimming is done on a copy. A period left without values becomes an empty piece, which
    // ServicePeriodsRead drops again.
    TServicePeriod p = Periods[i];
    for (std::string &v : p)
      v = StrTrim(v);
    text += (i ? "\r" : "") + ServicePeriodCompose('\t', p);
  }
  return "\r" + text;
}

std::string ServicePeriodsShown(const std::string &Text) {
  const std::vector<std::string> pieces = Pieces(Text);
  if (pieces.empty())
    return {};
  // The offset passes the leading separator, the first piece and the separator after it: "\rX\r"
  // leaves nothing and counts as one record, "\rX\rY" leaves "Y". The size test goes first because
  // with a single piece the offset would lie past the end and substr would throw.
  if (pieces.size() > 1 && !Text.substr(pieces[0].size() + 2).empty())
    return "Несколько записей...";
  // A lone period with no value in it still shows as one: no start, and open.
  TServicePeriod p{};
  ServicePeriodParse(pieces[0], p);
  return YMDToDateText(p[spStart], "") + "-" + YMDToDateText(p[spFinish], "<Открыт>") +
         (ServicePeriodSpecial(p) ? " Особый" : "");
}

// "2013" gives 20130101 and 20131231. For a year that makes no date, the bounds are either its
// text with the day appended or empty, as TextWhenInvalid says.
TYearBounds YearBoundsOf(const std::string &Year, bool TextWhenInvalid) {
  const std::string text = StrTrim(Year);
  const int32_t y = IntOfStr(text);
  return {MonthStartYMD(y, 1, TextWhenInvalid ? text + "0101" : ""),
          MonthEndYMD(y, 12, TextWhenInvalid ? text + "1231" : "")};
}

// For 2013, a period from 20120315 with no finish becomes 20130101 to 20131231. The last member is
// true only when the finish itself is the year's last day; an open or later finish gives false.
TPeriodClipped ServicePeriodClip(const TServicePeriod &Period, const TYearBounds &Year) {
  const std::string &s = Period[spStart], &f = Period[spFinish];
  return {s.empty() || s < Year.Start ? Year.Start : s, f.empty() || f > Year.End ? Year.End : f,
          !f.empty() && f == Year.End};
}

TServicePeriod ServicePeriodProposal(const std::vector<TServicePeriod> &Periods,
                                     const TServicePeriod *Selected, const TYearBounds &Year) {
  TServicePeriod p{};
  if (Selected)
    p = *Selected;
  else
    p[spStart] = Year.Start;
  // With no periods, or with one still open, there is no day to continue from, so the selected
  // period or the year's start is offered as it stands.
  if (Periods.empty() || std::any_of(Periods.begin(), Periods.end(),
                                     [](const TServicePeriod &x) { return x[spFinish].empty(); }))
    return p;
  std::string latest;
  for (const TServicePeriod &x : Periods)
    latest = std::max(latest, x[spFinish]);
  // Continues the day after the latest finish: 20130331 gives 20130401. The other values of the
  // selected period are kept.
  p[spStart] = YMDPlusDays(latest, 1, latest);
  p[spFinish].clear();
  return p;
}

// An empty result means there is nothing to ask. Skip is the index of the period being edited, so
// that it is not compared with itself; an index outside the list skips none.
std::vector<std::string> ServicePeriodQuestions(const std::vector<TServicePeriod> &Periods,
                                                const TServicePeriod &Period, int Skip,
                                                const TYearBounds &Year, bool ByBound) {
  auto shown = [](const std::string &Ymd) { return YMDToDateText(Ymd, Ymd); };
  const std::string &start = Period[spStart], &finish = Period[spFinish];
  const std::string range = "(" + shown(Year.Start) + "-" + shown(Year.End) + ")\r";
  std::vector<std::string> starts, finishes;
  if (start < Year.Start || start > Year.End)
    starts.push_back("\rНачальная дата стажа (" + shown(start) +
                     ")\rнаходится вне отчетного периода\r" + range);
  if (!finish.empty() && (finish < Year.Start || finish > Year.End))
    finishes.push_back("\rКонечная дата стажа (" + shown(finish) +
                       ")\rнаходится вне отчетного периода\r" + range);
  // Without ByBound the two outside questions come first, then each period's two.
  std::vector<std::string> questions;
  if (!ByBound) {
    questions = starts;
    questions.insert(questions.end(), finishes.begin(), finishes.end());
    starts.clear();
    finishes.clear();
  }
  for (size_t i = 0; i < Periods.size(); ++i) {
    if (int(i) == Skip)
      continue;
    // Empty ends of the other period are replaced by the year's bounds for the comparison.
    const std::string rs = Periods[i][spStart].empty() ? Year.Start : Periods[i][spStart];
    const std::string re = Periods[i][spFinish].empty() ? Year.End : Periods[i][spFinish];
    const std::string other =
        "\rпринадлежит периоду другого стажа\r(" + shown(rs) + "-" + shown(re) + ")\r";
    std::vector<std::string> &onStart = ByBound ? starts : questions;
    std::vector<std::string> &onFinish = ByBound ? finishes : questions;
    // Both ends are inclusive: against 20130101 to 20130331, a start on 20130331 raises the
    // question and one on 20130401 does not.
    if (rs <= start && start <= re)
      onStart.push_back("\rНачальная дата стажа (" + shown(start) + ")" + other);
    if (!finish.empty() && rs <= finish && finish <= re)
      onFinish.push_back("\rКонечная дата стажа (" + shown(finish) + ")" + other);
  }
  // Without ByBound both lists are empty by now and nothing is added.
  questions.insert(questions.end(), starts.begin(), starts.end());
  questions.insert(questions.end(), finishes.begin(), finishes.end());
  return questions;
}

std::vector<TServicePeriod> ServicePeriodsOfYear(const std::vector<TServicePeriod> &Card,
                                                 const TYearBounds &Year) {
  // Empty if the day cannot be worked out; the test below checks for that, so an empty start does
  // not match it.
  const std::string nextYear = YMDPlusDays(Year.End, 1, "");
  // Only a start on the next 1 January, or a period begun by the year's end that runs past it,
  // means the person goes on working (fault mended: any later start or later open period counted,
  // so a person dismissed on 31 December and hired again some months on went out as not dismissed).
  const bool goesOn = std::any_of(Card.begin(), Card.end(), [&](const TServicePeriod &p) {
    const std::string &s = p[spStart], &f = p[spFinish];
    return (!nextYear.empty() && s == nextYear) || (s <= Year.End && (f.empty() || f > Year.End));
  });
  std::vector<TServicePeriod> taken;
  for (const TServicePeriod &p : Card) {
    const std::string &s = p[spStart];
    const std::string f = p[spFinish].empty() ? Year.End : p[spFinish];
    // Takes a period that starts within the year, or one that starts earlier and reaches the
    // year's first day. The start is passed on unclipped.
    if (!(s >= Year.Start && s <= Year.End) && !(s <= Year.Start && Year.Start <= f))
      continue;
    TServicePeriod t = p;
    // An empty finish tells that work goes on. For 2013, a finish of 20140215 is cleared in any
    // case, one of 20131231 only when goesOn holds.
    if (t[spFinish] > Year.End || (t[spFinish] == Year.End && goesOn))
      t[spFinish].clear();
    taken.push_back(t);
  }
  return taken;
}

} // namespace pfrrecords
