/*
 * Computes rows 9, 10, 11, 19 and 20 of column 3 from the other rows, without touching the window.
 * The sign of row 18 less row 8 picks the side: rows 9 to 11, or rows 19 and 20. Mismatches become
 * messages and don't stop the result.
 */
#include "forms/fss/FssCalc17b/Split.h"

#include "framework/storage/LxStr.h"

namespace fsscalc17b {

namespace {

bool Negative(const std::string &T) { return NumStrCompareSigned(T, "0") < 0; }
std::string Abs(const std::string &T) { return NumStrSub("0", T); }

// The three normalisations of the part sums A and B with the carry C.
void BFirst(std::string &A, std::string &B, std::string &C) {
  // The old carry is dropped here, so callers must have subtracted it already. A 20 with B -30
  // leaves both empty and C 10; A 100 leaves 70 and no carry.
  C.clear();
  if (Negative(B)) {
    A = NumStrAdd(A, B);
    B.clear();
  }
  if (Negative(A)) {
    C = Abs(A);
    A.clear();
  }
}
void AFirst(std::string &A, std::string &B, std::string &C) {
  C.clear();
  if (Negative(A)) {
    B = NumStrAdd(B, A);
    A.clear();
  }
  if (Negative(B)) {
    C = Abs(B);
    B.clear();
  }
}
void BOnly(std::string &B, std::string &C) {
  C.clear();
  if (Negative(B)) {
    C = Abs(B);
    B.clear();
  }
}

} // namespace

TSplit SettlementSplit(const std::function<std::string(const std::string &Key)> &Get) {
  const auto row = [&Get](const std::string &R) { return Get("T7s" + R + "c3"); };
  TSplit s;
  std::string r9, r10, r11, r19, r20;
  const std::string d = NumStrSub(row("18"), row("8"));
  if (!Negative(d)) {
    r9 = d;
    if (NumStrCompareSigned(r9, "0") > 0) {
      std::string a = row("13");
      std::string b = NumStrSub(NumStrSub(NumStrAdd(row("14"), row("14_1")), row("1")), row("1_1"));
      std::string c;
      BFirst(a, b, c);
      // Each step takes the last carry off the next amount, so the order of steps affects the
      // parts.
      a = NumStrSub(NumStrSub(a, c), row("2"));
      AFirst(a, b, c);
      a = NumStrAdd(a, NumStrSub(row("15"), c));
      AFirst(a, b, c);
      b = NumStrAdd(b, NumStrSub(row("16"), c));
      BOnly(b, c);
      a = NumStrSub(NumStrSub(a, c), NumStrSum4(row("3"), row("4"), row("5"), row("6")));
      AFirst(a, b, c);
      b = NumStrSub(NumStrSub(b, c), row("7"));
      BFirst(a, b, c);
      b = NumStrAdd(b, NumStrSub(row("17"), c));
      BOnly(b, c);
      const std::string ab = NumStrAdd(a, b);
      // Each box's text between the line breaks that frame every message.
      if (NumStrCompareSigned(r9, ab) != 0)
        s.Messages.push_back("\r\rСтр.9 не равна сумме стр.10+11!\r" + r9 + " <> " + ab + " (" + a +
                             " + " + b + ")\r\r");
      // r19 is still empty on this side, so a carry left at the end is what gets reported.
      if (NumStrCompareSigned(r19, c) != 0)
        s.Messages.push_back("\r\rСтр.19 отличается от расчетной!\r" + r19 + " <> " + c + "\r\r");
      r10 = a;
      r11 = b;
    }
  } else {
    // Row 18 of 300 and row 8 of 500 give row 19 as 200; with 150 in T7s2c1Sym3, row 20 is 50.
    r19 = Abs(d);
    r20 = NumStrSub(r19, Get("T7s2c1Sym3"));
    if (Negative(r20))
      r20.clear();
  }
  s.Rows = {{"T7s9c3", r9}, {"T7s10c3", r10}, {"T7s11c3", r11}, {"T7s19c3", r19}, {"T7s20c3", r20}};
  return s;
}

} // namespace fsscalc17b
