#pragma once
// Wrappers of the payroll product's totals modules PayTotals16a and PayTotals08a: the calls of
// their income tax sets and the decoding of the texts they answer. Three grammars come back:
//
// - a rate list: its first character separates the rate texts that follow;
// - NDFL215 figures (both modules): the first character separates records, each record's own
//   first character separates its fields, and its first field is its kind;
// - NDFL2 figures (PayTotals08a): the first character separates records, a record is its kind
//   character, its field separator and the fields;
// - NDFL616 figures (PayTotals16a): the first character separates records, a record's first
//   character separates its items, read in pairs of kind and value, and a value's first
//   character separates its fields.
#include "framework/modules/LordDll.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The figures of one person at one rate in the NDFL215 form: lists 0..4 the monthly lines
// (month, income code, income sum, deduction code, deduction sum), lists 5 and 6 the
// deductions without a month (code, sum), texts 0..4 tax computed, fixed advance payments, tax
// withheld and two further values.
struct TNDFL215Figures {
  std::array<std::vector<std::string>, 7> Lists;
  std::array<std::string, 5> Texts;
};

// The same in the NDFL2 form: the seven lists as above, texts 0..2 the deduction notice
// (number, date, tax office), texts 3..8 tax computed, withheld, returned, credited, withheld
// by recalculation and passed to the tax office.
struct TNDFL2Figures {
  std::array<std::vector<std::string>, 7> Lists;
  std::array<std::string, 9> Texts;
};

// The non-empty rate texts of a rate list.
std::vector<std::string> PayTotalsRatesOf(const std::string &Text);
// Figures texts decoded; records of other kinds and empty records are passed over, a missing
// field reads as empty, the last record of a single kind wins.
void NDFL215FiguresOf(const std::string &Text, TNDFL215Figures &Out);
void NDFL2FiguresOf(const std::string &Text, TNDFL2Figures &Out);

// The NDFL616 text as three tables, each in the order read: the headers, the rate lines and
// the Section 2 lines of each header.
struct TNDFL616Header {
  std::string OKTMO, KPP, L060, L070, L080, L090;
};
struct TNDFL616Rate {
  int32_t Header = 0;
  std::string Rate, L020, L025, L030, L040, L045, L050;
};
struct TNDFL616Date {
  int32_t Header = 0;
  std::string D100, D110, D120, L130, L140, Comment;
};
struct TNDFL616Tables {
  std::vector<TNDFL616Header> Headers;
  std::vector<TNDFL616Rate> Rates;
  std::vector<TNDFL616Date> Dates;
};
TNDFL616Tables NDFL616Parse(const std::string &Text);

// The income tax set that both totals modules answer.
class TDllPayTotalsNDFL215 : public TLordDll {
public:
  void NDFL215SetMonthMax(int32_t Month) { ProcCloneIntCall("NDFL215SetMonthMax", Month); }
  // The persons as a tab, then every non-empty code followed by a tab; the module's answer.
  int32_t NDFL215Calculate(const std::vector<std::string> &Persons);
  void NDFL215Free() { ProcCloneCall("NDFL215Free"); }
  void NDFL215SetOKTMO(const std::string &S) { ProcCloneStrCall("NDFL215SetOKTMO", S); }
  void NDFL215SetKPP(const std::string &S) { ProcCloneStrCall("NDFL215SetKPP", S); }
  int32_t NDFL215Select() { return FuncCloneCall("NDFL215Select"); }
  // The person's rate list as the module gives it.
  bool NDFL215Tax(const std::string &Person, std::string &Text);
  // The same split; on false Rates is left as it was.
  bool NDFL215TaxList(const std::string &Person, std::vector<std::string> &Rates);
  // The figures text of the person at the rate; empty when the module has none.
  void NDFL215Result(const std::string &Person, const std::string &Rate, std::string &Text);
  // The figures decoded (logged at level 1 first); false when the module gave none.
  bool NDFL215Load(const std::string &Person, const std::string &Rate, TNDFL215Figures &Out);
};

// The largest result text a module may announce.
inline constexpr int32_t NDFL616SizeMax = 64 * 1024 * 1024;

class TDllPayTotals16a : public TDllPayTotalsNDFL215 {
public:
  // The period's figures of every OKTMO and KPP the module keeps; empty when it has none.
  void NDFL616Result(std::string &Text);
};

// The older module: the NDFL215 set of the 2015 edition and the NDFL2 set of the editions
// before it.
class TDllPayTotals08a : public TDllPayTotalsNDFL215 {
public:
  // The persons, each followed by Separator; the module's answer.
  int32_t NDFL2CalculateOfOrdel(const std::string &Separator,
                                const std::vector<std::string> &Persons);
  void NDFL2Free() { ProcCloneCall("NDFL2Free"); }
  // On false Rates is left as it was.
  bool NDFL2TaxOfKOrdel(const std::string &Person, std::vector<std::string> &Rates);
  int32_t NDFL2MemorySizeOfKOrdelTax(const std::string &Person, const std::string &Rate) {
    return FuncCloneStr2Call("NDFL2MemorySizeOfKOrdelTax", Person, Rate);
  }
  // Clears Out, then fills it; false when the module gave nothing or announced a size below 0
  // or above NDFL616SizeMax. The text is logged.
  bool NDFL2OfKOrdelTax(const std::string &Person, const std::string &Rate, TNDFL2Figures &Out);
};
