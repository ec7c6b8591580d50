#pragma once
// The income and deduction codes of the certificates from the dated books of the System folder
// (Profit.mod, Deduct.mod): the list of the rows valid at a date, its two descendants that
// filter by the rate letter and the deduction groups, and the two picker windows over them.
#include "forms/ndfl2/common/DbfPicker.h"
#include "forms/ndfl2/common/Recount.h"

#include <memory>
#include <string>

namespace ndfl2 {

class TModRows;

// The rows of a dated book valid at Date (YYYYMMDD).
class TMOD_View : public TDBF_View {
public:
  explicit TMOD_View(QWidget *Panel);
  std::string KeyField = "CODE";
  std::string Date;
  // A record becomes a row only when valid at the date.
  void RecordLoad(TRERuve &Record) override;
  // The record's code into Codes; descendants add its cells.
  virtual void RecordCellsAdd(TRERuve &Record);
  // START and FINISH (empty: open) compared byte by byte with Date.
  virtual bool RecordValidAt(TRERuve &Record, const std::string &Start, const std::string &Finish);
};

// The rows of a code book with the rate attribute: the code, its name and "Атр." (or "%"), the
// value of RateField, with a hyphen and the value of GroupField when that field is named.
class TMODRateView : public TMOD_View {
public:
  TMODRateView(QWidget *Panel, const char *AttributeHeader);
  std::string RateField = "NDFLRUS", GroupField = "NDFL2DED", RateLetter;
  void ColumnsDefine() override;
  void RecordCellsAdd(TRERuve &Record) override;

protected:
  // The record's rate letter is the one asked for, when one is.
  bool RateMatches(TRERuve &Record) const;

private:
  const char *AttributeHeader;
};

// Income codes: valid, and of the rate letter asked for.
class TDProView : public TMODRateView {
public:
  explicit TDProView(QWidget *Panel) : TMODRateView(Panel, "Атр.") {}
  bool RecordValidAt(TRERuve &Record, const std::string &Start, const std::string &Finish) override;
};

// Deduction codes: valid, and (unless ShowAll) of the rate letter and (unless AllByRate) of a
// group among Groups.
class TDDedView : public TMODRateView {
public:
  explicit TDDedView(QWidget *Panel) : TMODRateView(Panel, "%") {}
  std::string Groups;
  bool RecordValidAt(TRERuve &Record, const std::string &Start, const std::string &Finish) override;
};

// The picker of an income code of the book ProfitMod; the code to start on and the one chosen
// are the table object's ChosenCode.
class TFormDPro : public TFormDBF_ {
public:
  TFormDPro(const std::string &ProfitMod, QWidget *Owner = nullptr);
  int Prepare(const std::string &Date, const std::string &RateField, const std::string &RateLetter,
              const std::string &GroupField);
  bool Execute(const std::string &Date, const std::string &RateField, const std::string &RateLetter,
               const std::string &GroupField);
  TDProView &List() const { return static_cast<TDProView &>(*ListView()); }
  TDBF_Use &Table() const { return *ListView()->Table; }

private:
  std::string FileName;
};

// The picker of a deduction code of the book DeductMod, with its two switches.
class TFormDDed : public TFormDBF_ {
public:
  TFormDDed(const std::string &DeductMod, QWidget *Owner = nullptr);
  int Prepare(const std::string &Date, const std::string &RateField, const std::string &RateLetter,
              const std::string &GroupField, const std::string &Groups);
  bool Execute(const std::string &Date, const std::string &RateField, const std::string &RateLetter,
               const std::string &GroupField, const std::string &Groups);
  TDDedView &List() const { return static_cast<TDDedView &>(*ListView()); }
  TDBF_Use &Table() const { return *ListView()->Table; }

private:
  std::string FileName;
};

// The code books of a certificate over Profit.mod and Deduct.mod at Date: the tax attribute is
// the rate letter of the person's residency (NDFLRUS, a non-resident's NDFLNOT), the reduction
// attribute the deduction groups (NDFL2DED: an income's allowed ones, a deduction's own kind);
// the choosers are the pickers above, filtered by groups for a resident only. Each book's
// valid rows are read once.
class TDbfCodes : public TCodeBooks {
public:
  TDbfCodes(std::string ProfitMod, std::string DeductMod, std::string Date, bool Resident);
  ~TDbfCodes() override;
  std::string IncomeTax(const std::string &Code) const override;
  std::string IncomeReduction(const std::string &Code) const override;
  std::string DeductionTax(const std::string &Code) const override;
  std::string DeductionReduction(const std::string &Code) const override;
  std::string IncomeName(const std::string &Code) const override;
  std::string DeductionName(const std::string &Code) const override;
  // The caption is the picker's own.
  bool IncomeChoose(const std::string &Caption, const std::string &Rate,
                    std::string &Code) const override;
  bool DeductionChoose(const std::string &Caption, const std::string &Rate,
                       const std::string &Filter, std::string &Code) const override;

private:
  const std::string FProfitMod, FDeductMod, FDate;
  const bool FResident;
  std::unique_ptr<TModRows> FProfit, FDeduct;
};

// The deduction groups a line's deduction picker asks for: "СИ9" for a line of the whole year
// (month "00"), else the groups its income code allows, "?" when it allows none.
std::string DeductionGroupsOf(const std::string &Month, const std::string &IncomeGroups);

} // namespace ndfl2
