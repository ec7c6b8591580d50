#include "forms/envd/common/Section3Of2013.h"

#include "framework/storage/LxStr.h"

namespace envd {

namespace {

const TLxNumRules &Num = NumRulesDigitsSigned;

} // namespace

std::string Half020(const TSection3Of2013 &S) {
  return Num.StrOfFloat(0, Num.FloatOfStr(S.L020) / 2);
}

std::string Line050Of2013(const TSection3Of2013 &S) {
  const std::string sum = Num.NumStrAdd(S.L030, S.L040);
  const std::string half = Half020(S);
  // With 020 = 1000, 030 = 300 and 040 = 400 the sum 700 exceeds the half 500, so the result is
  // 1000 - 500 = 500.
  return NumStrCompare(sum, half) <= 0 ? sum : Num.NumStrSub(S.L020, half);
}

std::string Line050Full(const TSection3Of2013 &S) {
  const std::string sum = Num.NumStrAdd(S.L030, S.L040);
  return NumStrCompare(sum, S.L020) <= 0 ? sum : S.L020;
}

bool FullReductionAllowed(const std::string &Type, const std::string &Year) {
  return StrTrim(Type) == "2" && IntOfStr(StrTrim(Year)) >= 2013;
}

std::string Line060Of2013(const TSection3Of2013 &S) {
  const std::string rest = Num.NumStrSub(S.L020, S.L050);
  // A text below zero begins with "-", which sorts below every digit.
  return NumStrCompare(rest, "0") < 0 ? std::string("0") : rest;
}

void Section3Compute2013(TSection3Of2013 &S, const std::string &Total100,
                         const std::string &Total110) {
  S.L010 = Total100;
  S.L020 = Total110;
  S.L050 = Line050Of2013(S);
  S.L060 = Line060Of2013(S);
}

} // namespace envd
