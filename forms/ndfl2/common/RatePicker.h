#pragma once
// The tax rates of the System folder's IncomTax.mod valid at a date (its key INFO, the rate
// letter): the list shows each rate's TAXVAL with "%" and its letter, and the window hands the
// chosen letter back through its table object (the 2005 and 2006 forms).
#include "forms/ndfl2/common/CodeRefs.h"

#include <string>

namespace ndfl2 {

class TDTaxView : public TMOD_View {
public:
  explicit TDTaxView(QWidget *Panel);
  void ColumnsDefine() override;
  void RecordCellsAdd(TRERuve &Record) override;
};

class TFormDTax : public TFormDBF_ {
public:
  TFormDTax(const std::string &IncomTaxMod, QWidget *Owner = nullptr);
  // Shown on the rates valid at Date (YYYYMMDD); true when one was chosen, its letter then
  // in Table().ChosenCode.
  bool Execute(const std::string &Date);
  TDTaxView &List() const { return static_cast<TDTaxView &>(*ListView()); }
  TDBF_Use &Table() const { return *ListView()->Table; }

private:
  std::string FileName;
};

// The percent of a rate letter in IncomTax.mod at Date: its TAXVAL, "?" when the book has no
// such letter valid then.
std::string RatePercentOf(const std::string &IncomTaxMod, const std::string &Date,
                          const std::string &Letter);

} // namespace ndfl2
