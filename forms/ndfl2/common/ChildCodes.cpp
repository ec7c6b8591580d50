/*
 * Moves old child deduction codes to their new ones, in a list of yearly sums or in rows of twelve
 * monthly amounts, and returns protocol texts of what was changed. The number of children is not
 * given anywhere: both passes get it by dividing the sum by the sum due for one child. They share
 * the rate table and edit the caller's container in place, appending entries for the second and
 * further children. The yearly pass goes on to visit what it appended, while the monthly pass
 * stops at the rows it was called with.
 */
#include "forms/ndfl2/common/ChildCodes.h"

#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"

#include <algorithm>

namespace ndfl2 {

namespace {

// A deduction per child and year: the codes of the first, the second and the further children,
// the sum of one of the first two, the sum a year's deduction is counted in.
struct TChildRow {
  int32_t Code;
  const char *First, *Second, *Further;
  const char *Each;
  // PerChild is the sum of one month, so twelve of them make Each (12 * 1000 = 12000); Further1
  // covers a whole year.
  double PerChild, Further1;
};
const TChildRow ChildRows[] = {
    {108, "114", "115", "116", "12000", 1000, 36000},
    {110, "118", "119", "120", "24000", 2000, 72000},
    {111, "122", "123", "124", "24000", 2000, 72000},
};

// A deduction whose sum is rated anew: the code it becomes, the sums of its old and new rate.
struct TRateRow {
  int32_t Code;
  const char *New;
  double From, To;
};
const TRateRow RateRows[] = {
    {109, "117", 2000, 3000}, {112, "121", 4000, 6000}, {113, "125", 4000, 6000}};

// 114 to 125 and the codes they move to.
const char *const Renumbered[] = {"126", "127", "128", "129", "134", "136",
                                  "138", "140", "142", "144", "146", "148"};

std::string Whole(double Value) { return StrOfFloat(0, Value); }
std::string Quoted(const std::string &Code, const std::string &Sum) {
  return "\"" + Code + "=" + Sum + "\"";
}

} // namespace

bool ChildChangeAsk() {
  return MsgOKCancelTextLast("Внимание!", "Изменять", "Оставлять",
                             "\rИзменять суммы стандартных вычетов\rдля третьего и последующих "
                             "детей,\rа также для детей-инвалидов?\rИли оставлять их без "
                             "изменений?\r") == mrOK;
}

std::vector<std::string> ChildCodesReplace(TNoMonthDeductions &D, TChildCodeRows Rows,
                                           bool Change) {
  std::vector<std::string> texts;
  for (size_t i = 0; i < D.size(); ++i) {
    // Copies, not references: the appends below may reallocate D, and the old code and sum are
    // still needed for the text.
    const std::string code = D[i].first, a = D[i].second;
    const int32_t c = IntOfStr(code);
    const std::string was = "Вычет: " + Quoted(code, a) + "=>";
    bool done = false;
    for (const TChildRow &r : ChildRows) {
      if (r.Code != c)
        continue;
      done = true;
      // Child-months in the year's sum: 24000 under 108 gives 24.
      const int32_t q = IntOfStr(Whole(FloatOfStr(a) / r.PerChild));
      // Only full years can be split. 18000 under 108 is 18 child-months, which could be shared
      // out in several ways, so the whole sum stays under the first code.
      if (!Change || q % 12 != 0) {
        D[i].first = r.First;
        texts.push_back(was + Quoted(r.First, a) + " ИСПРАВЬТЕ!");
        break;
      }
      const int32_t p = q / 12;
      std::string text = was + "Детей=\"" + StrOfInt(p) + "\"";
      if (p >= 1) {
        D[i] = {r.First, r.Each};
        text += "=>" + Quoted(r.First, r.Each);
      }
      if (p >= 2) {
        D.emplace_back(r.Second, r.Each);
        text += ", " + Quoted(r.Second, r.Each);
      }
      if (p >= 3) {
        // All children after the second share one entry: 48000 under 108 gives p = 4, hence
        // 114=12000, 115=12000 and 116=72000.
        const std::string s = Whole((p - 2) * r.Further1);
        D.emplace_back(r.Further, s);
        text += ", " + Quoted(r.Further, s);
      }
      texts.push_back(text + " ПРОВЕРЬТЕ!");
      break;
    }
    for (const TRateRow &r : RateRows)
      if (!done && r.Code == c) {
        done = true;
        const std::string s = Change ? Whole(FloatOfStr(a) / r.From * r.To) : a;
        D[i] = {r.New, s};
        texts.push_back(was + Quoted(r.New, s) + (Change ? " ПРОВЕРЬТЕ!" : " ИСПРАВЬТЕ!"));
      }
    // Reached by appended entries too: with renumbering, 108=24000 ends as 114=12000, rewritten in
    // place, and 127=12000, appended as 115 and then moved.
    if (!done && Rows == TChildCodeRows::ChildrenRenumbered && c >= 114 && c <= 125) {
      const std::string to = Renumbered[c - 114];
      D[i].first = to;
      texts.push_back(was + Quoted(to, a) + " ПРОВЕРЬТЕ!");
    }
  }
  return texts;
}

namespace {

// A monthly child deduction: the codes of the first, second and further children, the sum of
// one of the first two a month, the further child's sum, the second's when it is not due.
struct TMonthChildRow {
  int32_t Code;
  const char *First, *Second, *Further;
  int32_t PerChild, Further1;
  const char *SecondNotDue;
};
// The further child's sum here is a monthly one: twelve times 3000 is the 36000 of the yearly
// table.
const TMonthChildRow MonthChildRows[] = {
    {108, "114", "115", "116", 1000, 3000, "0"},
    {110, "118", "119", "120", 2000, 6000, "0"},
    {111, "122", "123", "124", 2000, 6000, ""},
};

std::string Pair(const std::string &Code, const std::string &Amount) {
  return "\"" + Code + "=" + Amount + "\"";
}

// The row of Code appended (at index Row) when it is not there yet.
size_t ChildRowOf(std::vector<TZDedRow> &Rows, size_t &Row, const char *Code, size_t Of) {
  // Index 0 can stand for "not appended yet" because the source row already exists, so an appended
  // row never lands there. An index is kept since a later append may move the rows.
  if (Row == 0) {
    TZDedRow r;
    r.Code = Code;
    r.Rus = Rows[Of].Rus;
    r.Ded2 = Rows[Of].Ded2;
    Rows.push_back(r);
    Row = Rows.size() - 1;
  }
  return Row;
}

} // namespace

std::vector<std::string> ChildCodesMonthly(std::vector<TZDedRow> &Rows, bool Change,
                                           bool NotDueZero) {
  std::vector<std::string> protocol;
  // Taken before any append, so the rows added for second and further children are not converted
  // again.
  const size_t count = Rows.size();
  for (size_t i = 0; i < count; ++i) {
    const int32_t code = IntOfStr(Rows[i].Code);
    const std::string old = StrOfInt(code);
    const auto rate = std::find_if(std::begin(RateRows), std::end(RateRows),
                                   [code](const TRateRow &r) { return r.Code == code; });
    const auto child = std::find_if(std::begin(MonthChildRows), std::end(MonthChildRows),
                                    [code](const TMonthChildRow &r) { return r.Code == code; });
    if (rate == std::end(RateRows) && child == std::end(MonthChildRows))
      continue;
    const std::string now = rate != std::end(RateRows) ? rate->New : child->First;
    Rows[i].Code = now;
    // Set before the split, as the appended rows copy both marks from this row.
    Rows[i].Rus = "П";
    Rows[i].Ded2 = "С";
    if (!Change) {
      protocol.push_back("Вычет: \"" + old + "\"=>\"" + now + "\" ИСПРАВЬТЕ!");
      continue;
    }
    if (rate != std::end(RateRows)) {
      for (size_t m = 0; m < 12; ++m) {
        std::string &amount = Rows[i].Months[m];
        const std::string rated = StrOfFloat(0, FloatOfStr(amount) / rate->From * rate->To);
        // The line is built before the amount is overwritten, since it shows both values.
        protocol.push_back("Месяц:" + StrOfInt(int32_t(m + 1)) + " Вычет: " + Pair(old, amount) +
                           "=>" + Pair(now, rated) + " ПРОВЕРЬТЕ!");
        amount = rated;
      }
      continue;
    }
    // The highest number of children seen up to the current month, not that of the whole year. It
    // never falls, so a lower n later means that children have dropped out, counted from the
    // first.
    int32_t most = 0;
    size_t second = 0, further = 0;
    for (size_t m = 0; m < 12; ++m) {
      const std::string amount = Rows[i].Months[m];
      // Integer division; a remainder stays in the first child's row, from which the other shares
      // are subtracted.
      const int32_t n = IntOfStr(amount) / child->PerChild;
      most = std::max(most, n);
      std::string line = "Месяц:" + StrOfInt(int32_t(m + 1)) + " Вычет: " + Pair(old, amount) +
                         "=>Детей=\"" + StrOfInt(n) + "\"";
      if (most > 2) {
        TZDedRow &t = Rows[ChildRowOf(Rows, further, child->Further, i)];
        // The further children keep their share longest. After a month of 3000 under 108, a month
        // of 2000 has n = 2 and most = 3: k = 1, so 116 gets 3000, 115 gets 1000 and 114 is left
        // with 0.
        const int32_t k = std::min(n, most - 2);
        t.Months[m] = StrOfInt(k * child->Further1);
        Rows[i].Months[m] = NumStrSub(Rows[i].Months[m], StrOfInt(k * child->PerChild));
        line += "=>" + Pair(child->Further, t.Months[m]);
      }
      if (most > 1) {
        TZDedRow &s = Rows[ChildRowOf(Rows, second, child->Second, i)];
        // The second child is due until two have dropped out: with most = 3 and n = 1 only the
        // third remains.
        s.Months[m] = most - n < 2 ? StrOfInt(child->PerChild)
                      : NotDueZero ? std::string("0")
                                   : child->SecondNotDue;
        Rows[i].Months[m] = NumStrSub(Rows[i].Months[m], s.Months[m]);
        line += (most > 2 ? ", " : "=>") + Pair(child->Second, s.Months[m]);
      }
      if (most > 0)
        line += (most > 1 ? ", " : "=>") + Pair(child->First, Rows[i].Months[m]);
      protocol.push_back(line + " ПРОВЕРЬТЕ!");
    }
  }
  return protocol;
}

} // namespace ndfl2
