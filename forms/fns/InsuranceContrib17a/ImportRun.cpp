/*
 * Turns one person of the funds product, with his personnel card if he has one, into rows and sums
 * of the calculation. PersonFundsTake starts the person and fills the payment, exempt and contract
 * lists, PersonnelTake adds the personal lines and flags, and PersonBasesCompute derives bases and
 * contributions from those lists. The callers set the category before that last step and the
 * tariff before PersonAdd. TImportTargets then adds the finished person to its stores, finding
 * rows by tariff or card code, so that several cards can meet in one row.
 */
#include "forms/fns/InsuranceContrib17a/ImportRun.h"

#include "forms/common/PersonnelReaders.h"
#include "forms/fns/InsuranceContrib17a/FormMain.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"

#include <algorithm>

namespace insurancecontrib17a {

namespace {

// Brings a number text to two decimals; PersonBasesCompute gets its zero from it by passing an
// empty text.
std::string Fix2(const std::string &X) { return StrOfFloat(2, FloatOfStr(X)); }

const char Tab = '\t';

// A span [A, B] is touched by the period [S, E] (dates compared as texts).
bool Touched(const std::string &A, const std::string &B, const std::string &S,
             const std::string &E) {
  // Both ends are inclusive, and text order is date order only because the dates are YYYYMMDD. The
  // first half catches a period that begins inside the span, the second one that begins by its
  // first day and reaches it: for 20240401 to 20240430, a period 20240115 to 20240401 passes by
  // the second half.
  return (A <= S && S <= B) || (S <= A && A <= E);
}

// The monthly sums of the groups that Take accepts: the first group's values as they stand,
// each later one added to two decimals.
std::vector<std::string> GroupsSummed(const std::vector<TMonthGroup> &Groups, int PEnd,
                                      bool (*Take)(const std::string &Kind)) {
  std::vector<std::string> sums;
  bool first = true;
  for (const TMonthGroup &g : Groups) {
    if (!Take(g.Kind))
      continue;
    // Each accepted group needs at least PEnd months. The first one is copied as text, so its
    // blank months stay blank.
    for (int m = 0; m < PEnd; ++m) {
      const std::string &v = g.Months[size_t(m)];
      if (first)
        sums.push_back(v);
      else
        sums[size_t(m)] = StrOfFloat(2, FloatOfStr(sums[size_t(m)]) + FloatOfStr(v));
    }
    first = false;
  }
  // With no group accepted the list is empty here and becomes PEnd blank lines, which keeps later
  // access by month in range.
  sums.resize(size_t(PEnd));
  return sums;
}

std::unordered_map<std::string, int> IndexOf(const TRowKeys &Keys) {
  std::unordered_map<std::string, int> index;
  // A key that occurs twice keeps its first position, because emplace does not overwrite.
  for (size_t i = 0; i < Keys.size(); ++i)
    index.emplace(Keys[i].Key, int(i));
  return index;
}

std::string &At(TRowStore::TRow &Row, const std::unordered_map<std::string, int> &Index,
                const std::string &Key) {
  // An unknown key throws std::out_of_range here instead of opening an entry.
  return Row[size_t(Index.at(Key))];
}

void LineAdd(std::string &Line, const std::string &V) { Line = NumStrAdd(Line, V); }

} // namespace

TImportPeriod TImportPeriod::Of(const std::string &Year, int P) {
  TImportPeriod r;
  r.Year = Year;
  // An index outside 0 to 3 is pulled to the nearer end. P = 1 gives PEnd 6 and PBefore 3, so the
  // quarter's months are 4, 5 and 6.
  r.P = P < 0 ? 0 : P > 3 ? 3 : P;
  r.PEnd = 3 * r.P + 3;
  r.PBefore = 3 * r.P;
  const int y = IntOfStr(Year);
  r.YearStart = MonthStartYMD(y, 1, "");
  if (r.P > 0) {
    r.BeforeStart = r.YearStart;
    r.BeforeEnd = MonthEndYMD(y, r.PBefore, "");
  }
  for (int k = 0; k < 3; ++k) {
    r.MStart[size_t(k)] = MonthStartYMD(y, r.PBefore + k + 1, "");
    r.MEnd[size_t(k)] = MonthEndYMD(y, r.PBefore + k + 1, "");
  }
  r.PeriodEnd = r.MEnd[2];
  return r;
}

bool TImportPerson::Foreigner() const { return StrToUpper(StrLeft(Category, 2)) == "ВП"; }

bool TImportPerson::Employed(TColumn C) const {
  switch (C) {
  case ColY:
    return EmpY;
  case ColB:
    return EmpB;
  case ColQ:
    return EmpQ;
  case Col1:
    return Emp1;
  case Col2:
    return Emp2;
  case Col3:
    return Emp3;
  default:
    return false;
  }
}

std::string ListSumFirst(const std::vector<std::string> &List, int N) {
  // Stays an empty text, not 0.00, when there is nothing to add; a list shorter than N is summed
  // to its end.
  std::string sum;
  for (int i = 0; i < N && i < int(List.size()); ++i)
    sum = NumStrAdd(sum, List[size_t(i)]);
  return sum;
}

std::string ColumnOf(const std::vector<std::string> &List, TColumn C, const TImportPeriod &P) {
  const auto line = [&](int I) {
    return I >= 0 && I < int(List.size()) ? List[size_t(I)] : std::string();
  };
  switch (C) {
  case ColY:
    return ListSumFirst(List, P.PEnd);
  case ColB:
    return ListSumFirst(List, P.PBefore);
  case ColQ:
    // For P = 1 this is the first six lines less the first three.
    return NumStrSub(ListSumFirst(List, P.PEnd), ListSumFirst(List, P.PBefore));
  case Col1:
    // Lists count from 0, so PBefore is already the index of the quarter's first month: 3, which
    // is April, for P = 1.
    return line(P.PBefore);
  case Col2:
    return line(P.PBefore + 1);
  case Col3:
    return line(P.PBefore + 2);
  default:
    return "";
  }
}

void PersonFundsTake(const TDedUzavPerson &Card, const TImportPeriod &P, TImportPerson &Out) {
  // Wipes what an earlier person left in Out, category, tariff and personnel lines included, so
  // this call has to come before the others that fill the person.
  Out = TImportPerson();
  Out.Code = Card.Record().Field("КФ");
  Out.Veskv = Card.Record().Field("ТРФ");
  auto &pay = Out.Months[ListPay];
  // The card counts its months from 1, the list its lines from 0.
  for (int m = 1; m <= P.PEnd; ++m)
    pay.push_back(Card.Month("ИТ", m));
  Out.Months[ListExempt] =
      GroupsSummed(Card.Groups("ПФРФк", "ПФРФ"), P.PEnd, [](const std::string &) { return true; });
  // Every contract group counts: taking only the first overstated the social base.
  Out.Months[ListContract] = GroupsSummed(Card.Groups("ФССк", "ФСС"), P.PEnd,
                                          [](const std::string &Kind) { return Kind == "9.3.2"; });
  // Relies on the enum keeping the three source lists ahead of ListOps. The blanks hold the place
  // until PersonBasesCompute writes the figures.
  for (int l = ListOps; l < ListCount; ++l)
    Out.Months[size_t(l)].assign(size_t(P.PEnd), "");
}

void PersonnelTake(const TForeignRecord *Card, const TImportPeriod &P, TImportPerson &Out,
                   std::string &Notice) {
  // Cleared before the null test, so a person without a card keeps no lines or flags of an earlier
  // one. His codes and month lists are left alone.
  Out.Ordel.fill("");
  Out.EmpY = Out.EmpB = Out.Emp1 = Out.Emp2 = Out.Emp3 = Out.EmpQ = false;
  Out.Found = Card != nullptr;
  if (!Card)
    return;
  const auto field = [Card](const std::string &Key) { return Card->Field(Key); };
  const std::array<std::string, 3> names = PfrNamesTake(field, " ", Notice);
  for (size_t k = 0; k < 3; ++k)
    Out.Ordel[k] = names[k];
  const char *const lines[] = {"ФИНН", "ФПФН", "ФДр", "ФГ", "ФП", "ФМ", "ФМс", "ФМн"};
  for (size_t k = 0; k < std::size(lines); ++k)
    Out.Ordel[3 + k] = Card->Field(lines[k]);

  std::string s, e;
  for (const auto &g : Card->Groups(PersonnelEmploymentGroup)) {
    // A blank start counts as the first day of the year and a blank end as the last day of the
    // period; a group with both blank therefore touches each span tested below.
    s = StrTrim(g[0]);
    if (s.empty())
      s = P.YearStart;
    e = StrTrim(g[1]);
    if (e.empty())
      e = P.PeriodEnd;
    Out.EmpY = Out.EmpY || Touched(P.YearStart, P.PeriodEnd, s, e);
    Out.EmpB = Out.EmpB || (P.P > 0 && Touched(P.BeforeStart, P.BeforeEnd, s, e));
    Out.Emp1 = Out.Emp1 || Touched(P.MStart[0], P.MEnd[0], s, e);
    Out.Emp2 = Out.Emp2 || Touched(P.MStart[1], P.MEnd[1], s, e);
    Out.Emp3 = Out.Emp3 || Touched(P.MStart[2], P.MEnd[2], s, e);
    // EmpY needs no test, since each of these spans lies inside the year's. In the first quarter
    // EmpB stays false and the loop reads all groups.
    if (Out.EmpB && Out.Emp1 && Out.Emp2 && Out.Emp3)
      break;
  }
  if (Out.Emp1 || Out.Emp2 || Out.Emp3) {
    Out.EmpQ = true;
    Out.Ordel[OrdelEmployment] = YMDToDateTextRaw(s) + " - " + YMDToDateTextRaw(e);
  }

  std::array<std::string, 3> flags;
  for (const auto &g : Card->Groups(PersonnelInsuranceGroup)) {
    // Unlike employment, a blank start here becomes the first day of the quarter, as only groups
    // touching the quarter count.
    std::string fs = StrTrim(g[1]), fe = StrTrim(g[2]);
    if (fs.empty())
      fs = P.MStart[0];
    if (fe.empty())
      fe = P.PeriodEnd;
    if (!Touched(P.MStart[0], P.PeriodEnd, fs, fe))
      continue;
    for (size_t k = 0; k < 3; ++k) {
      // Across groups 1 outranks 2 in either order: 2 then 1 gives 1, and 1 then 2 stays 1. Other
      // values leave the flag as it was, blank at first.
      const std::string v = StrTrim(g[3 + k]);
      if (v == "1")
        flags[k] = "1";
      else if (v == "2" && flags[k] != "1")
        flags[k] = "2";
    }
    // No later group can change a flag that is 1.
    if (flags[0] == "1" && flags[1] == "1" && flags[2] == "1")
      break;
  }
  for (size_t k = 0; k < 3; ++k)
    Out.Ordel[OrdelOps + k] = flags[k];
}

void PersonBasesCompute(TImportPerson &Person, const std::string &PensionLimit,
                        const std::string &SocialLimit, const TTariffRates &Rates) {
  auto &m = Person.Months;
  // Read from the category, which has to be filled before this call.
  const bool vp = Person.Foreigner();
  const std::string zero = Fix2("");
  // Running figures since January: names with b are bases, those with v contributions, and a
  // closing X marks the part above a limit.
  std::string bOps = zero, bOpsX = zero, bOms = zero, bOss = zero, bOssX = zero;
  std::string vOps = zero, vOpsX = zero, vOms = zero, vOss = zero;
  const auto contrib = [](const std::string &Base, const std::string &Rate) {
    // Applied to the running base, so roundings do not pile up. A base of 100.10 a month at 22
    // percent runs 22.02, 44.04, 66.07, and the months get 22.02, 22.02 and 22.03; rounding each
    // month alone would total 66.06.
    return StrOfFloat(2, FloatOfStr(Base) * FloatOfStr(Rate) / 100);
  };
  // The payments list sets the number of months, and the others are brought to its length so that
  // index i is valid in each.
  const size_t n = m[ListPay].size();
  for (auto &list : m)
    list.resize(n);
  for (size_t i = 0; i < n; ++i) {
    // Last month's running figures, taken before the bases move: each line stored below is a new
    // figure less one of these.
    const std::string pOps = bOps, pOpsX = bOpsX, pOss = bOss, pOssX = bOssX;
    const std::string pvOps = vOps, pvOpsX = vOpsX, pvOms = vOms, pvOss = vOss;
    const std::string &pay = m[ListPay][i], &ex = m[ListExempt][i], &con = m[ListContract][i];
    bOps = NumStrAdd(bOps, NumStrSub(pay, ex));
    bOms = NumStrAdd(bOms, NumStrSub(pay, ex));
    // The social base loses contract payments as well, while the pension and medical bases lose
    // only the exempt sums.
    bOss = NumStrAdd(bOss, NumStrDiff3(pay, ex, con));
    // The excess moves to the upper part and the base is set back to the limit. With a limit of
    // 1000 and 600 a month, the lower part gets 600, 400, 0 and the upper part 0, 200, 600. The
    // medical base has no such step.
    if (NumStrCompareSigned(bOps, PensionLimit) > 0) {
      bOpsX = NumStrAdd(bOpsX, NumStrSub(bOps, PensionLimit));
      bOps = Fix2(PensionLimit);
    }
    m[ListOps][i] = NumStrSub(bOps, pOps);
    m[ListOpsOver][i] = NumStrSub(bOpsX, pOpsX);
    if (NumStrCompareSigned(bOss, SocialLimit) > 0) {
      bOssX = NumStrAdd(bOssX, NumStrSub(bOss, SocialLimit));
      bOss = Fix2(SocialLimit);
    }
    m[ListOss][i] = NumStrSub(bOss, pOss);
    m[ListOssOver][i] = NumStrSub(bOssX, pOssX);
    vOps = contrib(bOps, Rates.RateOPS);
    vOpsX = contrib(bOpsX, Rates.RateOPSOver);
    // For a foreigner medical contributions stay zero in all months, and the social contributions
    // below take their own rate.
    vOms = vp ? zero : contrib(bOms, Rates.RateOMS);
    vOss = contrib(bOss, vp ? Rates.RateOSSForeign : Rates.RateOSS);
    m[ListVOps][i] = NumStrSub(vOps, pvOps);
    m[ListVOpsOver][i] = NumStrSub(vOpsX, pvOpsX);
    m[ListVOms][i] = NumStrSub(vOms, pvOms);
    m[ListVOss][i] = NumStrSub(vOss, pvOss);
  }
}

// ---- targets ----------------------------------------------------------------------------------

TImportTargets::TImportTargets()
    : FR1P1Keys(R1P1Keys()), FR1P9Keys(R1P9Keys()), FR3Keys(R3Keys()),
      FR1P1Index(IndexOf(FR1P1Keys)), FR1P9Index(IndexOf(FR1P9Keys)), FR3Index(IndexOf(FR3Keys)) {}

std::string TImportTargets::Value(const TRowStore::TRow &Row, const TRowKeys &Keys,
                                  const std::string &Key) {
  // A missing key or a row shorter than the keys gives an empty text, where At would throw.
  for (size_t i = 0; i < Keys.size() && i < Row.size(); ++i)
    if (Keys[i].Key == Key)
      return Row[i];
  return "";
}

// The person must be complete: Section3Add indexes the month lists up to PEnd without checking
// their length.
void TImportTargets::PersonAdd(const TImportPerson &Person, const TImportPeriod &P) {
  if (Person.Foreigner())
    Appendix9Add(Person, P);
  Section3Add(Person, P);
  Appendix1Add(Person, P);
  Appendix2Add(Person, P);
}

void TImportTargets::Appendix9Add(const TImportPerson &Person, const TImportPeriod &P) {
  // The current size is the index a new row will get. For a known code emplace changes nothing and
  // returns the index of the row already open.
  auto [it, added] = FByCode9.emplace(Person.Code, R1P9.size());
  if (added)
    R1P9.emplace_back(FR1P9Keys.size());
  TRowStore::TRow &row = R1P9[it->second];
  // In the order of the first five personnel lines, which the loop pairs with them by index.
  const char *const names[] = {"R1P9F", "R1P9I", "R1P9O", "R1P9INN", "R1P9SNILS"};
  for (size_t k = 0; k < std::size(names); ++k)
    At(row, FR1P9Index, names[k]) = StrTrim(Person.Ordel[k]);
  At(row, FR1P9Index, "R1P9Gra") = StrTrim(Person.Ordel[6]);
  const std::vector<std::string> &pay = Person.Months[ListPay];
  const std::pair<const char *, TColumn> sums[] = {{"R1P9sB", ColB}, {"R1P9s1", Col1},
                                                   {"R1P9s2", Col2}, {"R1P9s3", Col3},
                                                   {"R1P9sQ", ColQ}, {"R1P9sY", ColY}};
  // A second card of the code replaces the row's sums.
  for (const auto &[key, column] : sums)
    At(row, FR1P9Index, key) = Fix2(ColumnOf(pay, column, P));
}

void TImportTargets::Appendix1Add(const TImportPerson &Person, const TImportPeriod &P) {
  auto [it, added] = FByTariff.emplace(Person.Tariff, R1P1.size());
  // A new tariff opens its row with zeros, 0 for counts and 0.00 for sums: R1P11KAllY has its
  // first K at index 5, R1P11SAllY has none.
  if (added) {
    TRowStore::TRow row(FR1P1Keys.size());
    for (size_t i = 1; i < FR1P1Keys.size(); ++i)
      row[i] = FR1P1Keys[i].Key.find('K') == 5 ? "0" : "0.00"; // counts "R1P1?K..."
    R1P1.push_back(std::move(row));
  }
  TRowStore::TRow &row = R1P1[it->second];
  At(row, FR1P1Index, "R1P1KodTarif") = Person.Tariff;
  // The key is a stem plus the column's suffix, so R1P11KAll with ColQ gives R1P11KAllQ. Stems
  // with R1P11 carry pension figures, those with R1P12 medical ones.
  const auto add = [&](const std::string &Key, TColumn C, const std::string &V) {
    LineAdd(At(row, FR1P1Index, Key + Appendix1Suffixes[size_t(C)]), V);
  };
  const auto &m = Person.Months;
  const auto col = [&](TMonthList L, TColumn C) { return ColumnOf(m[L], C, P); };
  // The base of a column: the payments less the exempt sums.
  const auto base = [&](TColumn C) { return NumStrSub(col(ListPay, C), col(ListExempt, C)); };
  const auto pension = [&](TColumn C) { return NumStrAdd(col(ListVOpsOver, C), col(ListVOps, C)); };
  for (int c = 0; c < ColCount; ++c) {
    const TColumn C = TColumn(c);
    const std::string pay = col(ListPay, C);
    // An employed person counts even without pay, and a paid one even without employment.
    if (Person.Employed(C) || NumStrNonZero(pay)) {
      add("R1P11KAll", C, "1");
      add("R1P12KAll", C, "1");
    }
    if (NumStrNonZero(pay)) {
      add("R1P11SAll", C, pay);
      add("R1P12SAll", C, pay);
    }
  }
  for (int c = 0; c < ColCount; ++c) {
    const std::string ex = col(ListExempt, TColumn(c));
    if (NumStrNonZero(ex)) {
      add("R1P11SNot", TColumn(c), ex);
      add("R1P12SNot", TColumn(c), ex);
    }
  }
  for (int c = 0; c < ColCount; ++c) {
    const TColumn C = TColumn(c);
    // The quarter's base is the year's less that of the months before, in line with ColumnOf.
    const std::string bas = C == ColQ ? NumStrSub(base(ColY), base(ColB)) : base(C);
    if (NumStrNonZero(bas)) {
      add("R1P11KBas", C, "1");
      add("R1P12KBas", C, "1");
      add("R1P11SBas", C, bas);
      add("R1P12SBas", C, bas);
    }
  }
  for (int c = 0; c < ColCount; ++c) {
    const std::string over = col(ListOpsOver, TColumn(c));
    if (NumStrNonZero(over)) {
      add("R1P11KExt", TColumn(c), "1");
      add("R1P11SExt", TColumn(c), over);
    }
  }
  for (int c = 0; c < ColCount; ++c) {
    const TColumn C = TColumn(c);
    // The total joins the contributions below and above the limit, which also go to their own
    // lines underneath.
    const std::string all = C == ColQ ? NumStrSub(pension(ColY), pension(ColB)) : pension(C);
    if (NumStrNonZero(all))
      add("R1P11VAll", C, all);
    if (const std::string v = col(ListVOps, C); NumStrNonZero(v))
      add("R1P11VBas", C, v);
    if (const std::string v = col(ListVOpsOver, C); NumStrNonZero(v))
      add("R1P11VExt", C, v);
  }
  for (int c = 0; c < ColCount; ++c)
    if (const std::string v = col(ListVOms, TColumn(c)); NumStrNonZero(v))
      add("R1P12VAll", TColumn(c), v);
}

void TImportTargets::Appendix2Add(const TImportPerson &Person, const TImportPeriod &P) {
  const auto &m = Person.Months;
  // The map opens an entry on first use and zero sums are skipped, so an edit the run does not
  // touch stays absent. Row 020 and column y give EditR1P2s020y.
  const auto add = [&](const char *Row, TMonthList L) {
    for (int c = 0; c < ColCount; ++c)
      if (const std::string v = ColumnOf(m[L], TColumn(c), P); NumStrNonZero(v))
        LineAdd(R1P2[std::string("EditR1P2s") + Row + Appendix2Suffixes[size_t(c)]], v);
  };
  for (int c = 0; c < ColCount; ++c)
    if (Person.Employed(TColumn(c)) || NumStrNonZero(ColumnOf(m[ListPay], TColumn(c), P)))
      LineAdd(R1P2[std::string("EditR1P2s010") + Appendix2Suffixes[size_t(c)]], "1");
  add("020", ListPay);
  // Row 030 takes both deductions: 100.00 exempt and 50.00 of contract payments make 150.00.
  add("030", ListExempt);
  add("030", ListContract);
  add("040", ListOssOver);
  add("050", ListOss);
  // Rows 051 to 054 are the parts of row 050 of the reduced tariffs.
  const std::pair<const char *, bool> parts[] = {{"051", Person.Tariff == "09"},
                                                 {"052", Person.Tariff == "07"},
                                                 {"053", Person.Tariff == "12"},
                                                 {"054", Person.Foreigner()}};
  // The tests are independent, so a foreigner with tariff 09 goes to both 051 and 054, besides row
  // 050.
  for (const auto &[row, takes] : parts)
    if (takes)
      add(row, ListOss);
  add("060", ListVOss);
}

void TImportTargets::Section3Add(const TImportPerson &Person, const TImportPeriod &P) {
  const auto &m = Person.Months;
  // Without employment or pay in the quarter there is no section 3 row, though the person may
  // still count in the appendices' year columns.
  if (!Person.EmpQ && !NumStrNonZero(ColumnOf(m[ListPay], ColQ, P)))
    return;
  auto [it, added] = FByCode3.emplace(Person.Code, R3.size());
  if (added) {
    TRowStore::TRow row(FR3Keys.size());
    // The number grows only when a row is opened, so a second card of the same code leaves no gap.
    At(row, FR3Index, "R3_Number") = StrOfInt(++FPersons);
    for (const char *k : {"R3_QSum", "R3_QOPS", "R3_QDgp", "R3_QVzn"})
      At(row, FR3Index, k) = "0.00";
    R3.push_back(std::move(row));
  }
  TRowStore::TRow &row = R3[it->second];
  // Overwrites: the personal data of a later card replace those of an earlier one, while the sums
  // further down are added.
  const auto set = [&](const char *Key, const std::string &V) { At(row, FR3Index, Key) = V; };
  const auto &o = Person.Ordel;
  set("R3_Korr", "0");
  set("R3_INN", StrTrim(o[3]));
  set("R3_SNILS", StrTrim(o[4]));
  set("R3_YMDBorn", StrTrim(o[5]));
  set("R3_Citizen", StrTrim(o[6]));
  set("R3_Sex", StrTrim(o[7]));
  set("R3_DocKod", StrTrim(o[8]));
  set("R3_DocSerNum", StrTrim(o[9] + " " + o[10]));
  // A flag the personnel card left blank is written as 1.
  const auto flag = [](const std::string &F) { return F.empty() ? std::string("1") : F; };
  set("R3_OPS", flag(o[OrdelOps]));
  set("R3_OMS", flag(o[OrdelOms]));
  set("R3_OSS", flag(o[OrdelOss]));
  set("R3_F", StrTrim(o[0]));
  set("R3_I", StrTrim(o[1]));
  set("R3_O", StrTrim(o[2]));
  LogWrite(0, " " + At(row, FR3Index, "R3_F") + " " + At(row, FR3Index, "R3_I") + " " +
                  At(row, FR3Index, "R3_O") + " \"" + Person.Veskv + "\" => \"" + Person.Category +
                  "\",\"" + Person.Tariff + "\"");
  LineAdd(At(row, FR3Index, "R3_QSum"), ColumnOf(m[ListPay], ColQ, P));
  LineAdd(At(row, FR3Index, "R3_QOPS"), ColumnOf(m[ListOps], ColQ, P));
  LineAdd(At(row, FR3Index, "R3_QDgp"), ColumnOf(m[ListContract], ColQ, P));
  LineAdd(At(row, FR3Index, "R3_QVzn"), ColumnOf(m[ListVOps], ColQ, P));

  // The month rows: six separator-led texts, item k of each together row k.
  const char *const keys[6] = {"R3_Q_Month", "R3_Q_Ctgr", "R3_Q_Sum",
                               "R3_Q_OPS",   "R3_Q_Dgp",  "R3_Q_Vzn"};
  const TMonthList sums[4] = {ListPay, ListOps, ListContract, ListVOps};
  std::array<std::string, 6> t, o6;
  std::array<char, 6> sep;
  // A row just opened has no month text yet. In an existing one the first character of each text
  // is its separator, remembered here and cut off before splitting.
  const bool fresh = At(row, FR3Index, keys[0]).empty();
  for (size_t k = 0; k < 6; ++k) {
    t[k] = At(row, FR3Index, keys[k]);
    sep[k] = fresh || t[k].empty() ? Tab : t[k][0];
    if (!fresh && !t[k].empty())
      t[k].erase(0, 1);
    o6[k] = std::string(1, sep[k]);
  }
  const std::string &category = Person.Category;
  // Months already handled for this category, each between tabs, so that a search for 1 does not
  // find 10.
  std::string seen(1, Tab);
  const auto seenHas = [&](const std::string &Month) {
    return seen.find(Tab + Month + Tab) != std::string::npos;
  };
  const auto append = [&](const std::array<std::string, 6> &Items) {
    for (size_t k = 0; k < 6; ++k)
      o6[k] += Items[k] + sep[k];
  };
  // Runs until all six texts are used up, taking one item from each per pass so that they stay in
  // step.
  while (std::any_of(t.begin(), t.end(), [](const std::string &s) { return !s.empty(); })) {
    std::array<std::string, 6> item;
    for (size_t k = 0; k < 6; ++k)
      StrSplitChar(item[k], t[k], sep[k]);
    if (std::all_of(item.begin(), item.end(), [](const std::string &s) { return s.empty(); }))
      continue;
    // Only the first row of a month in the person's own category takes his sums; other rows are
    // copied unchanged.
    if (item[1] == category && !seenHas(item[0])) {
      const int month = IntOfStr(item[0]);
      // Month 0 stands for all months before the quarter together.
      if (month == 0) {
        for (size_t k = 0; k < 4; ++k)
          item[2 + k] = NumStrAdd(item[2 + k], ListSumFirst(m[sums[k]], P.PBefore));
      } else if (month > P.PBefore && month <= P.PEnd) {
        for (size_t k = 0; k < 4; ++k)
          item[2 + k] = NumStrAdd(item[2 + k], m[sums[k]][size_t(month - 1)]);
      }
      seen += item[0] + Tab;
    }
    append(item);
  }
  // A category new to the row gets its own set. With P = 1 one card gives months 0, 4, 5, 6, and a
  // second card of another category appends the same four again, eight rows in all.
  if (!seenHas("0"))
    append({"0", category, ListSumFirst(m[sums[0]], P.PBefore), ListSumFirst(m[sums[1]], P.PBefore),
            ListSumFirst(m[sums[2]], P.PBefore), ListSumFirst(m[sums[3]], P.PBefore)});
  for (int month = P.PBefore + 1; month <= P.PEnd; ++month) {
    if (seenHas(StrOfInt(month)))
      continue;
    std::array<std::string, 6> item{StrOfInt(month), category};
    // Adding to 0.00 gives a blank month a figure.
    for (size_t k = 0; k < 4; ++k)
      item[2 + k] = NumStrAdd("0.00", m[sums[k]][size_t(month - 1)]);
    append(item);
  }
  for (size_t k = 0; k < 6; ++k) {
    // Drops the separator after the last item, leaving the leading one that the next card's pass
    // expects.
    o6[k].pop_back();
    At(row, FR3Index, keys[k]) = o6[k];
  }
}

} // namespace insurancecontrib17a
