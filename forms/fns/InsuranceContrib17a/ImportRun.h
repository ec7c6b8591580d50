#pragma once
// The import of the calculation from the maker's funds and personnel products, without its
// window: a person of DedUzav.LXB with his personnel card becomes month lists of payments,
// bases and contributions, which are then added to appendices 1, 2 and 9 and to section 3.
// The targets are collected here and handed to the calculation window only when the run is
// over, so that a run that stops leaves the window as it was (decision 12).
#include "forms/common/FundsReaders.h"
#include "forms/common/RowStore.h"
#include "forms/fns/InsuranceContrib17a/HeadVar.h"

#include <array>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace insurancecontrib17a {

// The months of a run: the period index P (0 the first quarter .. 3 the year), the last month
// PEnd, the months before the last quarter PBefore, and the dates "YYYYMMDD" of the year, of
// the months before the quarter (empty in the first quarter) and of the quarter's months.
struct TImportPeriod {
  std::string Year;
  int P = 0, PEnd = 3, PBefore = 0;
  std::string YearStart, BeforeStart, BeforeEnd, PeriodEnd;
  std::array<std::string, 3> MStart, MEnd;
  static TImportPeriod Of(const std::string &Year, int P);
};

// The columns of the form in the order the import adds them.
enum TColumn { ColY, ColB, ColQ, Col1, Col2, Col3, ColCount };
// Their suffixes in the names of appendix 2's edits and in appendix 1's keys.
inline constexpr std::array<const char *, ColCount> Appendix2Suffixes{"y",  "b",  "q",
                                                                      "m1", "m2", "m3"};
inline constexpr std::array<const char *, ColCount> Appendix1Suffixes{"Y", "B", "Q", "1", "2", "3"};

// The month lists of a person, one line a month from January to PEnd.
enum TMonthList {
  ListPay,      // payments
  ListExempt,   // exempt from pension and medical contributions
  ListContract, // contract payments exempt from social insurance
  ListOps,      // pension base up to the limit
  ListOpsOver,  // ... above it
  ListOss,      // social insurance base up to the limit
  ListOssOver,  // ... above it
  ListVOps,     // pension contributions on the base up to the limit
  ListVOpsOver, // ... above it
  ListVOms,     // medical contributions
  ListVOss,     // social insurance contributions
  ListCount
};

// The personnel lines of a person: the names for the fund, INN, SNILS, birth date,
// citizenship, sex, the document's kind, series and number, the employment in the quarter and
// the three insurance flags.
enum TOrdelLine { OrdelCount = 15, OrdelEmployment = 11, OrdelOps = 12, OrdelOms, OrdelOss };

struct TImportPerson {
  std::string Code;     // КФ
  std::string Veskv;    // ТРФ, the funds product's contributions code
  std::string Category; // the payer category of that code
  std::string Tariff;   // the form's tariff code of that code
  std::array<std::vector<std::string>, ListCount> Months;
  std::array<std::string, OrdelCount> Ordel;
  bool Found = false; // the personnel card was there
  bool EmpY = false, EmpB = false, Emp1 = false, Emp2 = false, Emp3 = false, EmpQ = false;

  // A temporarily staying foreigner: the category begins with "ВП" in either case.
  bool Foreigner() const;
  bool Employed(TColumn C) const;
};

// The sum of the first N lines of a list; empty for N below 1.
std::string ListSumFirst(const std::vector<std::string> &List, int N);
// A column of a month list: Y and B the sums to the period's end and to the quarter, Q their
// difference, the months their lines.
std::string ColumnOf(const std::vector<std::string> &List, TColumn C, const TImportPeriod &P);

// The funds card: payments, exempt sums (the groups of each kind summed month by month) and
// contract payments (every "ФСС" group of kind "9.3.2", summed month by month as well), each
// list PEnd lines; the person starts afresh.
void PersonFundsTake(const TDedUzavPerson &Card, const TImportPeriod &P, TImportPerson &Out);
// The personnel card (null when there is none): the lines, the employment flags and the
// insurance flags. Names written for the fund are logged and noted in Notice.
void PersonnelTake(const TForeignRecord *Card, const TImportPeriod &P, TImportPerson &Out,
                   std::string &Notice);
// The bases up to and above the limits and the contributions at the rates, month by month
// from January, each month the difference of two rounded running figures.
void PersonBasesCompute(TImportPerson &Person, const std::string &PensionLimit,
                        const std::string &SocialLimit, const TTariffRates &Rates);

// What a run gives the calculation window.
class TImportTargets {
public:
  TImportTargets();

  // Appendix 9 (foreigners only), section 3, then appendices 1 and 2, as a run takes them.
  void PersonAdd(const TImportPerson &Person, const TImportPeriod &P);
  void Appendix9Add(const TImportPerson &Person, const TImportPeriod &P);
  void Appendix1Add(const TImportPerson &Person, const TImportPeriod &P);
  void Appendix2Add(const TImportPerson &Person, const TImportPeriod &P);
  void Section3Add(const TImportPerson &Person, const TImportPeriod &P);

  // Rows in the keys' order of R1P1Keys, R1P9Keys and R3Keys, in the order they were opened.
  std::vector<TRowStore::TRow> R1P1, R1P9, R3;
  // Appendix 2's edits by name ("EditR1P2s020y"): what the run added to them (empty: nothing).
  std::map<std::string, std::string> R1P2;

  static std::string Value(const TRowStore::TRow &Row, const TRowKeys &Keys,
                           const std::string &Key);

private:
  TRowKeys FR1P1Keys, FR1P9Keys, FR3Keys;
  std::unordered_map<std::string, int> FR1P1Index, FR1P9Index, FR3Index;
  std::unordered_map<std::string, size_t> FByTariff, FByCode9, FByCode3;
  int FPersons = 0;
};

} // namespace insurancecontrib17a
