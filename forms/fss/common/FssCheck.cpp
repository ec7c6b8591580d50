/*
 * Evaluates control ratios and lays each check out as rows of a fixed-width text table, in the
 * list of the passed or of the failed checks. Run walks the sections: SectionBegin holds a
 * section's headings back, each ratio's rule fills a TRatioCheck, and Add picks the list, writes
 * the headings that list still lacks and appends the rows from RowsOf. The Ratio helpers set both
 * the printed value rows and the Passed flag that decides the list. Show comes last and goes by
 * the two counters, not by the lists, which hold a column header from the start.
 */
#include "forms/fss/common/FssCheck.h"

#include "framework/storage/LxStr.h"
#include "framework/ui/LxInfo.h"
#include "platform/prompt/Prompt.h"

#include <algorithm>

namespace fss {

namespace {

const char Bar = '\xA6';
// 83 is the full row: the five widths make 69, their five bars 74, and the nine letters of the
// header's last word fill the rest.
const std::string Rule(83, '-');
// The cells: number, period, indicator, relation, compared with.
const size_t Widths[] = {2, 7, 28, 2, 30};

// A longer text comes back uncut, so it pushes the bars after it to the right.
std::string PadRight(const std::string &T, size_t W) {
  return T.size() >= W ? T : T + std::string(W - T.size(), ' ');
}
std::string PadLeft(const std::string &T, size_t W) {
  return T.size() >= W ? T : std::string(W - T.size(), ' ') + T;
}

std::string HeadRow() {
  return std::string("№№") + Bar + "Период " + Bar + " Показатели сопоставляемые  " + Bar + "  " +
         Bar + "с котор.произв. сопоставление " + Bar + "Результат";
}

// 73 is the five label columns with the four bars between them, so the closing bar falls in line
// with the last one of a cell row. A 10-character line gets 31 blanks before it and 32 after.
std::vector<std::string> CentredLines(const std::string &Text, bool Trim = false) {
  std::vector<std::string> lines;
  for (const std::string &l : TFssCheck::Wrap(Text, 73, Trim)) {
    // Unsigned subtraction: it relies on Wrap never giving a line longer than 73.
    const size_t left = (73 - l.size()) / 2;
    lines.push_back(PadRight(std::string(left, ' ') + l, 73) + Bar);
  }
  return lines;
}

// A part's heading as its lines: laid out already when they end with the bar, else centred.
std::vector<std::string> OuterLines(const std::string &Text, bool Trim) {
  if (Text.empty() || Text.back() != Bar)
    return CentredLines(Text, Trim);
  std::vector<std::string> lines;
  for (size_t from = 0; from <= Text.size();) {
    // The last line has no break after it; the end of the text then stands in for one, and from
    // moves past the size, which ends the loop.
    const size_t at = std::min(Text.find('\r', from), Text.size());
    lines.push_back(Text.substr(from, at - from));
    from = at + 1;
  }
  return lines;
}

} // namespace

namespace {

// The cut that trims: the piece of Width, taken back to its last blank or line break when it
// ends inside a word, ended at its first line break; the piece and the rest trimmed, line
// breaks at the front of the rest dropped.
std::vector<std::string> WrapTrimmed(const std::string &Text, size_t Width) {
  std::vector<std::string> lines;
  // Breaks are dropped together with blanks between them, so empty lines inside the text disappear
  // here, while the plain cut in Wrap keeps them.
  const auto rest0 = [](std::string R) {
    R = StrTrim(R);
    while (!R.empty() && R.front() == '\r')
      R = StrTrim(R.substr(1));
    return R;
  };
  std::string rest = StrTrim(Text);
  while (!rest.empty()) {
    std::string piece = rest.substr(0, Width);
    rest.erase(0, piece.size());
    // A piece followed by a blank or a break already ends at a word's end and stays whole. With
    // Width 5, "abc defgh" gives the piece "abc d" before an "e", so it goes back to "abc" and
    // "defgh" becomes the next line.
    if (!rest.empty() && rest.front() != '\r' && rest.front() != ' ') {
      const size_t at = piece.find_last_of("\r ");
      if (at != std::string::npos) {
        rest = piece.substr(at) + rest;
        piece.erase(at);
      }
    }
    if (const size_t brk = piece.find('\r'); brk != std::string::npos) {
      rest = piece.substr(brk + 1) + rest;
      piece.erase(brk);
    }
    lines.push_back(StrTrim(piece));
    rest = rest0(rest);
  }
  return lines;
}

} // namespace

// An empty text gives no lines at all, which the callers see as a cell of no height. Width must be
// above zero, since the loops advance by cutting off up to Width characters.
std::vector<std::string> TFssCheck::Wrap(const std::string &Text, size_t Width, bool Trim) {
  if (Trim)
    return WrapTrimmed(Text, Width);
  std::vector<std::string> lines;
  std::string rest = Text;
  while (!rest.empty()) {
    const size_t brk = rest.find('\r');
    // A break right at Width still counts, as the line before it is exactly Width long.
    if (brk != std::string::npos && brk <= Width) {
      lines.push_back(rest.substr(0, brk));
      rest.erase(0, brk + 1);
      continue;
    }
    if (rest.size() <= Width) {
      lines.push_back(rest);
      break;
    }
    // The search includes position Width itself, so a word that ends exactly at the edge is kept:
    // "ab cd ef" at 5 gives "ab cd" and "ef". A word with no blank to cut at is split hard at
    // Width.
    size_t cut = rest.rfind(' ', Width);
    if (cut == std::string::npos || cut == 0) {
      lines.push_back(rest.substr(0, Width));
      rest.erase(0, Width);
    } else {
      lines.push_back(rest.substr(0, cut));
      rest.erase(0, cut + 1);
    }
  }
  return lines;
}

bool RatioHolds(const std::string &Value, const std::string &Rel, const std::string &Expected,
                TNumCompare Compare) {
  const int c = Compare(Value, Expected);
  if (Rel == "=")
    return c == 0;
  if (Rel == ">=")
    return c >= 0;
  if (Rel == "<=")
    return c <= 0;
  if (Rel == ">")
    return c > 0;
  if (Rel == "<")
    return c < 0;
  // A relation other than these five, an empty one included, counts as holding.
  return true;
}

// Check.Rel must be set beforehand, as Run does from the table row; value rows already in the
// check are replaced, not added to.
void RatioCompare(TRatioCheck &Check, const std::string &Value, const std::string &Expected,
                  TNumCompare Compare) {
  Check.Values = {{Value, Check.Rel, Expected}};
  Check.Passed = RatioHolds(Value, Check.Rel, Expected, Compare);
}

void RatioTextEquals(TRatioCheck &Check, const std::string &Value, const std::string &Expected) {
  Check.Values = {{Value, Check.Rel, Expected}};
  Check.Passed = StrTrim(Value) == StrTrim(Expected);
}

// Run recognises a check that does not apply by this very text in Expected, so the two must stay
// the same.
void RatioNoCheck(TRatioCheck &Check, const std::string &Value) {
  Check.Values = {{Value, Check.Rel, RatioNoCheckText}};
  Check.Passed = true;
}

void RatioWithin(TRatioCheck &Check, const std::string &Value, const std::string &E,
                 const std::string &Tolerance, TNumCompare Compare, const TLxNumRules &Num) {
  // Both bounds are included: E 100.00 with tolerance 1.00 accepts 99.00 to 101.00. Passed belongs
  // to the whole check, so when one bound fails both rows carry the failing verdict.
  const std::string low = Num.NumStrSub(E, Tolerance), high = Num.NumStrAdd(E, Tolerance);
  Check.Values = {{Value, ">=", low}, {Value, "<=", high}};
  Check.Passed = RatioHolds(Value, ">=", low, Compare) && RatioHolds(Value, "<=", high, Compare);
}

void RatioWithinRouble(TRatioCheck &Check, const std::string &Value, const std::string &E) {
  RatioWithin(Check, Value, E, "1.00");
}

void RatioDigits(TRatioCheck &Check, const std::string &Text, size_t Count,
                 const std::string &Filled, const std::string &Wrong) {
  const std::string t = StrTrim(Text);
  // Length and characters are both tested, so with Count 10 a text of nine digits gets Wrong, as
  // does one of ten with a letter in it.
  const bool digits = t.size() == Count && t.find_first_not_of("0123456789") == std::string::npos;
  Check.Values = {{t, "=", t.empty() ? "НЕ ЗАПОЛНЕН" : digits ? Filled : Wrong}};
  Check.Passed = digits;
}

TFssCheck::TFssCheck(const TCheckLook &Look) : Look(Look) {
  const std::string head = Look.Head.empty() ? HeadRow() : Look.Head;
  Passed = {head, Rule};
  Failed = {head, Rule};
}

namespace {

// Label rows of five cells, each wrapped in its width, until every cell is used up.
void LabelRowsAdd(const std::vector<std::string> &Texts, std::vector<std::string> &Rows, bool Trim,
                  bool IndicatorRight = false) {
  // Texts may hold at most as many cells as Widths has. The tallest cell sets the number of rows
  // and shorter ones are filled with blanks; if all are empty no row is added.
  std::vector<std::vector<std::string>> cells;
  size_t height = 0;
  for (size_t i = 0; i < Texts.size(); ++i) {
    cells.push_back(TFssCheck::Wrap(Texts[i], Widths[i], Trim));
    height = std::max(height, cells.back().size());
  }
  for (size_t r = 0; r < height; ++r) {
    std::string row;
    for (size_t i = 0; i < cells.size(); ++i)
      row += (i == 2 && IndicatorRight ? PadLeft : PadRight)(r < cells[i].size() ? cells[i][r] : "",
                                                             Widths[i]) +
             Bar;
    Rows.push_back(row);
  }
}

} // namespace

std::vector<std::string> TFssCheck::RowsOf(const TRatioCheck &C, const TCheckLook &Look) {
  // Ready label rows replace the wrapped cells entirely, so No, Indicator, Rel and Label are not
  // printed then.
  std::vector<std::string> rows = C.PreLabel;
  if (rows.empty())
    LabelRowsAdd({C.No, "", C.Indicator, C.Rel, C.Label}, rows, Look.TrimPieces);
  for (const auto &[indicator, value] : C.Shown)
    LabelRowsAdd({"", "", indicator, "=", value}, rows, Look.TrimPieces, C.ShownRight);
  const std::string &verdict = C.Passed ? Look.Passed : Look.Failed;
  for (const TRatioValue &v : C.Values) {
    if (Look.WrapValues && C.PreLabel.empty()) {
      std::vector<std::string> lines;
      LabelRowsAdd({"", "", v.Value, v.Rel, v.Expected}, lines, Look.TrimPieces, true);
      // Three empty texts wrap to nothing; a blank row is put in so that the verdict still
      // appears.
      if (lines.empty())
        lines.push_back(std::string(2, ' ') + Bar + std::string(7, ' ') + Bar +
                        std::string(28, ' ') + Bar + "  " + Bar + std::string(30, ' ') + Bar);
      for (const std::string &line : lines)
        rows.push_back(line + verdict);
      continue;
    }
    const bool cut = Look.CutValues || Look.WrapValues;
    rows.push_back(
        std::string(2, ' ') + Bar + std::string(7, ' ') + Bar +
        (cut ? StrPadLeft(v.Value, ' ', 28) : PadLeft(v.Value, 28)) + Bar + PadRight(v.Rel, 2) +
        Bar + (cut ? StrPadRight(v.Expected, ' ', 30) : PadRight(v.Expected, 30)) + Bar + verdict);
  }
  if (C.RuleAfter)
    rows.push_back(Rule);
  return rows;
}

void TFssCheck::SectionBegin(const TRatioSection &Section) {
  // Only the section's own heading starts afresh. FOuterIn is kept across sections, so a part's
  // heading shared by several of them is not repeated in a list.
  FHeading.clear();
  FHeadingIn = 0;
  FOuter = Section.Outer;
  if (Section.Centred)
    for (const std::string &h : Section.Heading) {
      const std::vector<std::string> lines = CentredLines(h, Look.TrimPieces);
      FHeading.insert(FHeading.end(), lines.begin(), lines.end());
    }
  else
    FHeading = Section.Heading;
}

void TFssCheck::Add(const TRatioCheck &Check, bool Counted) {
  std::vector<std::string> &list = Check.Passed ? Passed : Failed;
  // One bit for each list: a heading goes in just before the first check that lands there. A
  // section whose checks all pass thus leaves no heading among the failed ones.
  const unsigned bit = Check.Passed ? 1 : 2;
  if (!FOuter.empty() && !(FOuterIn[FOuter] & bit)) {
    const std::vector<std::string> lines = OuterLines(FOuter, Look.TrimPieces);
    list.insert(list.end(), lines.begin(), lines.end());
    list.push_back(Rule);
    FOuterIn[FOuter] |= bit;
  }
  if (!FHeading.empty() && !(FHeadingIn & bit)) {
    list.insert(list.end(), FHeading.begin(), FHeading.end());
    list.push_back(Rule);
    FHeadingIn |= bit;
  }
  const std::vector<std::string> rows = RowsOf(Check, Look);
  list.insert(list.end(), rows.begin(), rows.end());
  // An uncounted failure stands in the failed list, but alone it does not make Show ask.
  if (Counted)
    ++(Check.Passed ? PassedCount : FailedCount);
}

// Lists and counters are added to, not cleared, so several runs on one object give one joint
// outcome.
void TFssCheck::Run(const std::vector<TRatioSection> &Sections, const TRatioValues &Values) {
  for (const TRatioSection &s : Sections) {
    if (s.When && !s.When(Values))
      continue;
    SectionBegin(s);
    for (const TRatio &r : s.Ratios) {
      // Checks made by Each bring their own labels and are always counted; the ratio's Rule,
      // Counted and OnlyWhenApplies are not looked at.
      if (r.Each) {
        for (const TRatioCheck &c : r.Each(Values))
          Add(c);
        continue;
      }
      // A ratio without a Rule keeps Passed true and has no value rows, so it is written as labels
      // only among the passed.
      TRatioCheck c{r.No, r.Indicator, r.Rel, r.Label, r.PreLabel};
      c.RuleAfter = r.RuleAfter;
      if (r.Rule)
        r.Rule(Values, c);
      // One row with a real comparison is enough to keep the check. A check with no value rows
      // also meets this test and is left out.
      if (r.OnlyWhenApplies && std::all_of(c.Values.begin(), c.Values.end(), [](const auto &V) {
            return V.Expected == RatioNoCheckText;
          }))
        continue;
      Add(c, r.Counted);
    }
  }
}

bool TFssCheck::Show(bool Show) {
  // The Show argument only silences the passed list; with a counted failure the question is put
  // regardless, and only mrOK lets the caller go on.
  if (FailedCount == 0) {
    if (PassedCount == 0)
      Passed.push_back("Сообщений нет");
    if (Show)
      InfoWideShow("Результаты проверки", "Закрыть", Passed);
    return true;
  }
  return (Look.Ask600 ? InfoWideAsk600 : InfoWideAsk)("Ошибки", "Продолжить", "Отменить", Failed) ==
         mrOK;
}

} // namespace fss
