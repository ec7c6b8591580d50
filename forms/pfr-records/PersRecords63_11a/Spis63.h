#pragma once
// The person cards of an SZV-6-3 pack, <pack number>Spis.LXB: one card a person with the
// payments of each month and the part on which contributions were charged. TSpisUse holds the
// open pack's context, TSpisJob fills the editor from a card or, for the import, from the
// person's personnel card and payroll record (the yearly base limit applied), and
// TFormSpisJob is the editor with its totals, calculator and keys.
#include "forms/common/FundsReaders.h"
#include "forms/pfr/common/legacy/LegacyEdition.h"
#include "forms/pfr/common/legacy/PackUse.h"
#include "framework/ui/LxBVisIt.h"
#include "framework/ui/LxForm.h"

#include <array>
#include <span>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TForeignRecord;

namespace persrecords63_11a {

// The person card's fields in the order of the field catalogue.
std::span<const pfrlegacy::TPackField> PersonFields63();
// "У01" ... "У12" (payments) and "у01" ... "у12" (of which taxable) of month 1 ... 12.
std::string MonthKey(bool Taxable, int Month);

class TSpisUse : public pfrlegacy::TPackUse {
public:
  TSpisUse();
  bool FormFullOf(const std::string &) const override { return false; }
  bool HasContract() const override { return true; }
};

// The calculator over the twelve "Сумма всего" months: each month set to F, raised by F (as
// decimal texts) or multiplied by F, every result written with two decimals.
enum class TMonthFun { Set, Add, Mul };
std::array<std::string, 12> MonthsFun(const std::array<std::string, 12> &Months, TMonthFun Fun,
                                      const std::string &F);
// A decimal text with two decimals, rounded half up.
std::string TwoDecimals(const std::string &Text);
// The total of twelve months, two decimals.
std::string MonthsTotal(const std::array<std::string, 12> &Months);

// The months of an imported person: the income of the payroll record (empty without one), the
// exempt sums of its ПФРФ groups, and the taxable part at the year's base limit.
struct TImportMonths {
  std::array<std::string, 12> Income, Taxable;
};
TImportMonths ImportMonths(const TDedUzavPerson *Payroll, const std::string &Limit, bool Unlimited);

class TFormSpisJob : public TLxFormMain {
  Q_OBJECT
public:
  explicit TFormSpisJob(pfrlegacy::TLegacyEdition &Edition, QWidget *Owner = nullptr);

  pfrlegacy::TLegacyEdition &Edition;
  TSpisUse *Use = nullptr; // the open pack's; set by the list view

  QTabWidget *PageControl;
  QLineEdit *EditTbn, *EditPFN, *EditFio, *EditIm, *EditOt, *EditFun;
  QLabel *LabelPFNInfo;
  std::array<QLineEdit *, 12> EditProSum, EditDedSum;
  QLineEdit *EditProSumResult, *EditDedSumResult;
  QPushButton *BitBtnFunSet, *BitBtnFunAdd, *BitBtnFunMul, *BitBtnOK, *BitBtnCancel;
  QPlainTextEdit *MemoCtgr;

  std::array<std::string, 12> Months(bool Taxable) const;
  void MonthsPut(bool Taxable, const std::array<std::string, 12> &Months);
  void TotalsCompute();
  void EditPFNChange();
  void Fun(TMonthFun Fun);
  // The memo of the pack's category and its limit in the pack's year.
  void CategoryShow(const std::string &Category);
  // The save check; true when the window may close with OK.
  bool CardCheck();

protected:
  void showEvent(QShowEvent *event) override;
  bool KeyPreview(QWidget *Control, QKeyEvent *Event) override;
};

class TSpisJob : public TLxBVisItJobIt {
public:
  explicit TSpisJob(pfrlegacy::TLegacyEdition &Edition) : Edition(Edition) {}
  pfrlegacy::TLegacyEdition &Edition;
  // Set by the import for one person (not owned): the personnel card and the payroll record
  // of the year and tariff (null when the person has none).
  const TForeignRecord *PersonCard = nullptr;
  const TDedUzavPerson *PersonnelRecord = nullptr;

  int FormAuto(int32_t Kind, TLxForm *Form, bool IsNew) override;
  void RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  void FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;

  TSpisUse &SpisUse() const { return static_cast<TSpisUse &>(*Use); }
};

} // namespace persrecords63_11a
