#include "forms/ndfl2/common/ChildCodes.h"

#include "framework/storage/LxStr.h"

namespace ndfl2 {

namespace {

// A deduction per child and year: the codes of the first, the second and the further children,
// the sum of one of the first two, the sum a year's deduction is counted in.
struct TChildRow {
  int32_t Code;
  const char *First, *Second, *Further;
  const char *Each;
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

std::vector<std::string> ChildCodesReplace(TNoMonthDeductions &D, TChildCodeRows Rows) {
  std::vector<std::string> texts;
  for (size_t i = 0; i < D.size(); ++i) {
    const std::string code = D[i].first, a = D[i].second;
    const int32_t c = IntOfStr(code);
    const std::string was = "Вычет: " + Quoted(code, a) + "=>";
    bool done = false;
    for (const TChildRow &r : ChildRows) {
      if (r.Code != c)
        continue;
      done = true;
      const int32_t q = IntOfStr(Whole(FloatOfStr(a) / r.PerChild));
      if (q % 12 != 0) {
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
        const std::string s = Whole(FloatOfStr(a) / r.From * r.To);
        D[i] = {r.New, s};
        texts.push_back(was + Quoted(r.New, s) + " ПРОВЕРЬТЕ!");
      }
    if (!done && Rows == TChildCodeRows::ChildrenRenumbered && c >= 114 && c <= 125) {
      const std::string to = Renumbered[c - 114];
      D[i].first = to;
      texts.push_back(was + Quoted(to, a) + " ПРОВЕРЬТЕ!");
    }
  }
  return texts;
}

} // namespace ndfl2
