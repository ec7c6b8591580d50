/*
 * Turns a percentage rate and bases into contribution amounts held as decimal texts.
 * RunningContrib calls ContribOf on each cumulative base, and ColumnsAdd joins two such results.
 */
#include "forms/fns/InsuranceContrib17a/Calc.h"

#include "framework/storage/LxStr.h"

namespace insurancecontrib17a {

std::string ContribOf(const std::string &Rate, const std::string &Base) {
  return StrOfFloat(2, FloatOfStr(Rate) * FloatOfStr(Base) / 100);
}

TColumns RunningContrib(const std::string &Rate, const std::string &Prev,
                        const std::array<std::string, 3> &Months) {
  TColumns c;
  c.B = ContribOf(Rate, Prev);
  std::string base = Prev, sum = c.B;
  std::string *month[3] = {&c.M1, &c.M2, &c.M3};
  for (size_t k = 0; k < 3; ++k) {
    base = NumStrAdd(base, Months[k]);
    // At 22 percent, Prev 0 and months of 0.02 each, the cumulative contributions are 0.00, 0.01
    // and 0.01, so the months get 0.00, 0.01 and 0.00.
    const std::string next = ContribOf(Rate, base);
    *month[k] = NumStrSub(next, sum);
    sum = next;
  }
  c.Q = NumStrSub(sum, c.B);
  c.Y = sum;
  return c;
}

TColumns ColumnsAdd(const TColumns &A, const TColumns &B) {
  return {NumStrAdd(A.B, B.B),   NumStrAdd(A.M1, B.M1), NumStrAdd(A.M2, B.M2),
          NumStrAdd(A.M3, B.M3), NumStrAdd(A.Q, B.Q),   NumStrAdd(A.Y, B.Y)};
}

} // namespace insurancecontrib17a
