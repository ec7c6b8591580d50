#pragma once
// The import from the payroll product's tax-card tables: each person chosen in the personnel
// product's picker gets a certificate whose rate sections come from his rows of the tables of
// the personal-card program's year (the current ones or the archive's rows of the document's
// year), numbered on from the parameters' first number.
#include "forms/ndfl2/common/ImpProtocol.h"

#include <functional>

namespace ndfl2 {

// What an edition's tax-card import does: the 2010 form asks nothing, keeps the child codes,
// keeps the person's own sign and writes a certificate for each rate letter.
struct TTaxCardEdition {
  // The child deductions' question and their codes of the form (else kept as given).
  bool ChildCodes;
  // A certificate for each rate letter (else one with every letter).
  bool EachRate;
  // The person takes the parameters' sign (else keeps his own).
  bool SignSet;
  // A second child's month not due is "0" for every child code (ChildCodesMonthly).
  bool NotDueZero;
  // Each certificate takes the person's own number (his card's ФН), the rate lines name no
  // number, and a person without rows is never loaded at 13% (the 2006 form).
  bool OwnNumbers;
  // A month's sum of the tables counts only when, cut to two decimals, it is not "0.00" (else
  // when it is not zero as written).
  bool SumsCut;
  // The log takes a line per deduction looked at for the month-13 lines.
  bool DeductionsLogged;
  TPickerRow Picker;
  // Shown before the picker; none: nothing.
  std::function<void()> Notice;
};

class TFormP050Imp : public TFormImpProtocol {
public:
  TFormP050Imp(TFormP050 &ListWindow, TFormPeop &Picker, TI050Use &Params,
               const TTaxCardEdition &Edition);

  // The question of the child deductions, then the run. Writes no file.
  void FileBuild() override;

private:
  // One person, the Index-th chosen; Number moves on with each certificate his run tries to add.
  void PersonRun(class TTaxCardTables &Tables, size_t Index, bool Change, int32_t &Number);
  const TTaxCardEdition Edition;
};

// The list window's command "Импорт данных": the edition's notice and picker, then the window
// over the chosen.
void P050TaxCardImportRun(TFormP050 &List, TI050Use &Params, const TTaxCardEdition &Edition);

} // namespace ndfl2
