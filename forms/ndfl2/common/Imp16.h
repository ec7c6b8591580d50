#pragma once
// The import of certificates from the payroll product: the persons chosen in the personnel
// product's picker are computed by the payroll totals module, and every person gets one new
// certificate, numbered on from a start number, with his particulars from his personnel card,
// his status at the end of the imported period and one rate section per rate the module
// answers. The protocol window shows each step; it closes once the run has ended.
#include "framework/output/EFFile.h"

#include <cstdint>
#include <string>
#include <vector>

class TDllPayTotalsNDFL215;
class TFormPeop;
class TLxBInfo;

namespace ndfl2 {

class TFormP050;
class TI050Use;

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

// A rate the module answers, as a section: its rate code (empty: the rate is skipped) and the
// protocol lines it gives with the certificate number Number.
struct TRateMapped {
  std::string Code;
  std::vector<std::string> Lines;
};
TRateMapped RateMap(bool Resident, const std::string &Rate, int32_t Number);

class TFormImp16 : public TFormEFFile {
public:
  TFormImp16(TFormP050 &ListWindow, TFormPeop &Picker, TI050Use &Params, int32_t MonthMax);

  TFormP050 &ListWindow;
  TFormPeop &Picker;
  TI050Use &Params;
  bool NoIncomeLoad = false;
  int32_t MonthMax = 12;
  bool Finished = true, AbortRequested = false;
  // What the last run did.
  int32_t Added = 0, NotAdded = 0;

  void FormCloseQuery(bool &CanClose) override;
  void BitBtnCancelClick() override;
  int ModalShow() override;
  void ProgressReset() override;
  // Loads the payroll totals module from the payroll product's own folder and runs the import.
  void FileBuild() override;
  void ImportRun(TDllPayTotalsNDFL215 &Dll);

private:
  // A protocol line, also logged: a person's line with four blanks before it, a rate's with
  // "    - " in place of its three leading blanks.
  void Say(const std::string &Line, bool Person = false);
  void Show(const std::string &Line);
  void Closing(const std::string &Text);
  // One person; Number moves on when his certificate was written.
  void PersonRun(TDllPayTotalsNDFL215 &Dll, const std::string &Code, int32_t &Number);
};

// The list window's import command: the persons picker of the personnel product's cards of
// the document's year, then the protocol window over the chosen persons. Years before
// YearFrom are refused.
void P050ImportRun(TFormP050 &List, TI050Use &Params, const std::string &YearFrom);

} // namespace ndfl2
