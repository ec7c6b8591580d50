#pragma once
// The editor of one insured person's card of section 3: the card's number, correction number
// and date, the person's numbers, names, birth date, citizenship, sex, identity document and
// insured marks, and the payments by payer category of the quarter's months.
#include "forms/common/ModuleHold.h"
#include "forms/common/RowStore.h"
#include "forms/fns/InsuranceContrib17a/FormMain.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/modules/DllRefBooks10a.h"
#include "framework/ui/LxFieldRows.h"
#include "framework/ui/LxForm.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TLxMaster;

namespace kit {
class THost;
}

namespace insurancecontrib17a {

// One payer category of the person: its code and the payments, base, contracts and
// contributions of the previous period and of the three months, in that order.
struct TCategorySums {
  std::string Code;
  std::array<std::string, 16> Amounts;
};

// The monthly items of a card's six texts (month, category, payments, base, contracts,
// contributions): the rows of the months of the quarter ending in *QuarterEndMonth are shown,
// the others kept aside.
TRowGroup MonthGroup(const std::string *QuarterEndMonth);
// The categories of the shown rows, in the order of first appearance, then those that only
// rows kept aside name, without amounts; a later row of the same category and period replaces
// an earlier one.
std::vector<TCategorySums> MonthCategories(const TRowStore &Months, int QuarterEndMonth);
// The shown rows anew from the categories (months "0", E - 2, E - 1, E), the aside ones kept.
void MonthRowsPut(TRowStore &Months, const std::vector<TCategorySums> &Categories,
                  int QuarterEndMonth);

class TFormRaz3Sum;

class TFormRaz3 : public TLxFormMain {
public:
  TFormRaz3(kit::THost &Host, QWidget *Owner = nullptr);
  ~TFormRaz3() override;

  std::string Year, QuarterEndMonth, TitleKorr, TitleDate;
  bool PrevComputed = true;

  // The card's 27 values in the order of the section 3 keys.
  void ValuesSet(const std::vector<std::string> &Values);
  std::vector<std::string> ValuesGet();
  bool Run();
  // The checks of "Сохранить"; true when the card may be saved.
  bool ValuesCheck();

  // The categories and the sums editor over one of them (filled, run, read back); false when
  // it was cancelled or cannot run.
  std::vector<TCategorySums> Categories;
  bool SumsRun(TCategorySums &Sums, bool Single);
  void SumsAdd();
  void SumsEdit();
  void SumsDelete();
  // What the person's payments are shown and stored as: six rows per category.
  void SumsShow();

  void DocShow();
  void CitizenShow();
  void ButtonCitizenClick();
  void ButtonDocClick();
  void SexRule();
  void KorrApply(bool Changed);
  // The explanations of primary, correcting and cancelling cards; the button beside the
  // correction number blinks when the number is not 0.
  void BitBtnHelpClick();

  TLxFieldRows Fields;
  QPushButton *BitBtnHelp;
  std::unique_ptr<THelpBlink> HelpBlink;
  QTabWidget *PageControl1;
  QPushButton *ButtonCitizen, *ButtonDoc;
  std::unique_ptr<TLxMaster> MasterSum, MasterDoptar;
  std::unique_ptr<TRowStore> SumRows;
  std::string CitizenCode, DocCode;
  kit::TModuleHold<TDllAddrDir08a> AddrDir;
  kit::TModuleHold<TDllRefBooks10a> RefBooks;

protected:
  // The card opens on the screen's middle, not over the calculation that owns it.
  void showEvent(QShowEvent *Event) override;

private:
  kit::THost &Host;
  // The monthly items read; those of months outside the quarter stay aside and are written
  // back unchanged after the quarter's.
  TRowStore FMonths;
};

} // namespace insurancecontrib17a
