#pragma once
// The import of certificates from the payroll product: the persons chosen in the personnel
// product's picker are computed by the payroll totals module, and every person gets one new
// certificate, numbered on from a start number, with his particulars from his personnel card,
// his status at the end of the imported period and one rate section per rate the module
// answers. The protocol window shows each step; it closes once the run has ended.
#include "forms/ndfl2/common/ChildCodes.h"
#include "forms/ndfl2/common/ImpProtocol.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

class TDllPayTotalsNDFL215;
class TFormPeop;
class TLxBInfo;

namespace ndfl2 {

class TFormP050;
class TI050Use;
// The calls of the payroll totals module's set an import goes through.
class TTotalsCalls;

// One period of a personnel card's status history (ФСк, ФС1, ФС2), trimmed; an empty To runs
// on.
struct TStatusPeriod {
  std::string Code, From, To;
};
std::vector<TStatusPeriod> StatusHistoryOf(TLxBInfo &Card);
// The status at the end of month MonthMax of Year: the first period that covers that day, else
// among those ending in Year the one ending last (the later start on a tie); empty when none.
// A period beginning after that month never counts.
std::string PersonStatusGet(const std::vector<TStatusPeriod> &History, const std::string &Year,
                            int32_t MonthMax);

// A rate of the payroll module and the section it becomes: the residents' or the others',
// the rate's integer, a resident's "13d" for the dividends' rate; the section's code and the
// protocol's words.
struct TImpRate {
  bool Resident;
  int32_t Rate;
  bool Dividends;
  const char *Code, *Shown;
};

// What an edition's payroll import does otherwise.
struct TImpEdition {
  // The protocol window's name, as the edition's form names its class (without the "T").
  const char *WindowName;
  // The payroll totals module, as the texts name it; its object's kind.
  const char *Module;
  enum class TKind { PayTotals16a, PayTotals08a } Kind;
  // The box shown before a run, empty for none.
  std::string Warning;
  // A resident's "13d" is the dividends' rate (else the ordinary 13%).
  bool Dividends;
  // A rate of no row is taken at 13% (30% for a non-resident) only when the persons without
  // income are loaded, else it gives no section; or always.
  bool UnknownByNoIncomeLoad;
  // A rate of nothing is skipped with its own line.
  bool ZeroSkipped;
  // The child deductions of the resident's 13% put under the form's codes; false: kept.
  bool ChildCodes;
  TChildCodeRows ChildRows;
  // The rates and their sections; none: the head edition's.
  std::span<const TImpRate> Rates;
  // The older module's NDFL2 set: the persons' rates and figures without a choice by OKTMO and
  // KPP, the status as the personnel card keeps it, the numbers from the parameters' start
  // without a question, each rate's size in the log.
  bool Ndfl2Set;
  // The question "Изменять"/"Оставлять" before a run; its answer rates the child deductions
  // anew or keeps their sums.
  bool ChildQuestion;
  // A certificate for each of a person's rates, numbered on (the 2010 form); the person keeps
  // his own sign.
  bool EachRate;
  // Each certificate takes the person's own number (his card's ФН), the rate lines name no
  // number, and a person without income or at an unknown rate is never loaded at 13% or 30%
  // (the 2006 form).
  bool OwnNumbers;
  // A person whose rates the module cannot answer is passed over even when the persons without
  // income are loaded (the 2015 form).
  bool RatesRequired;
  // The protocol ends with the counts of the certificates added and not added.
  bool CountsShown;
  // The calculation counts as made when the low byte of the module's answer is not zero (the
  // 2015 form); else when the answer is. The older module's NDFL2 set always reads its low byte.
  bool CalculatedByLowByte;
};
// The head edition's import over PayTotals16a.
extern const TImpEdition ImpHeadEdition;
// The rates of the one-rate certificates (the 2006 and 2010 forms): a resident's 9, 13 and
// 35 % as "Д", "П", "В", a non-resident's 30 % as "Б".
extern const TImpRate ImpOneRateRates[4];

// A rate the module answers, as a section: its rate code (empty: the rate is skipped) and the
// protocol lines it gives with the certificate number Number.
struct TRateMapped {
  std::string Code;
  std::vector<std::string> Lines;
  // The rate the section is taken at: the module's, or the one an unknown rate is loaded at.
  std::string Rate = {};
};
TRateMapped RateMap(bool Resident, const std::string &Rate, int32_t Number,
                    const TImpEdition &Edition = ImpHeadEdition, bool NoIncomeLoad = true);

class TFormImp16 : public TFormImpProtocol {
public:
  TFormImp16(TFormP050 &ListWindow, TFormPeop &Picker, TI050Use &Params, int32_t MonthMax,
             const TImpEdition &Edition = ImpHeadEdition);

  int32_t MonthMax = 12;

  // Loads the payroll totals module from the payroll product's own folder and runs the import.
  void FileBuild() override;
  void ImportRun(TTotalsCalls &Calls);

private:
  // A protocol line, also logged: a person's line with four blanks before it, a rate's with
  // "    - " in place of its three leading blanks.
  void Say(const std::string &Line, bool Person = false);
  // One person; Number moves on with each certificate his run tries to add.
  void PersonRun(TTotalsCalls &Calls, const std::string &Code, int32_t &Number);
  const TImpEdition &Edition;
  bool ChildChange = true;
};

// What the list window's import command of an edition logs, refuses and opens.
struct TImportRun {
  const char *LogStart, *LogEnd; // " Импорт..."
  // The first year imported and the refusal of an earlier one (its text after the year's line).
  int32_t YearFrom;
  std::string Refusal;
  // The import of a document's year.
  const TImpEdition &(*EditionOf)(int32_t Year);
  // Shown once the year passed, before the picker; none: nothing.
  std::function<void()> Notice;
  TPickerRow Picker;
};

// The command "Импорт данных (Новый)" of the editions before 2017: from 2009 on, the
// edition's notice (none: nothing) and picker.
TImportRun ImportRunNew(const TImpEdition &(*EditionOf)(int32_t Year), const TPickerRow &Picker,
                        std::function<void()> Notice);

// The list window's import command: the persons picker of the personnel product's cards of
// the document's year, then the protocol window over the chosen persons. Years before
// YearFrom are refused.
void P050ImportRun(TFormP050 &List, TI050Use &Params, const std::string &YearFrom);
void P050ImportRun(TFormP050 &List, TI050Use &Params, const TImportRun &Run);

// The people picker of the personnel product's cards of the document's year (its log lines
// around it); when the user chose persons, Import runs over it inside the list's update
// bracket, logged as the import's execution.
void P050PickerRun(TFormP050 &List, const std::function<void(TFormPeop &)> &Import,
                   const TPickerRow &Row);

} // namespace ndfl2
