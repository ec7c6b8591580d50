#pragma once
// The Section 2 page editor "Раздел 2": one activity at one place for one quarter. Its buttons
// compute each line from the ones above; "Сохранить" closes only when the page check passes
// or the user keeps what it found. The window stores nothing: the page list fills it and
// takes the page back. The address is edited in the address directory's window.
#include "forms/envd/common/Page.h"
#include "framework/ui/LxForm.h"

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace envd {

class TFormStranica : public TLxFormMain {
public:
  TFormStranica(QWidget *Owner, const TPageEdition &Edition);

  void YearSet(const std::string &Year);
  void PeriodSet(const std::string &Period);
  void QuarterSet(const std::string &Quarter) { FQuarter = Quarter; }
  // The K1 of a year, the edition's table.
  std::function<std::string(const std::string &Year)> K1Of;
  // The address directory's window over the parts; true when they were taken back.
  std::function<bool(TAddressParts &Parts)> OnAddress;

  void PageSet(const TPage &Page);
  TPage Page() const;
  bool Execute();

  // The activity rule: name, indicator and the base yield of the code chosen.
  void ActivityChange();
  void K1Click();
  // "Дней в месяце": full months; the computation keeps the days already entered.
  void DaysClick(bool KeepDays = false);
  void MonthsClick();
  void Line100Click();
  void Line105Click();
  void Line110Click();
  void CalcClick();
  void AddressClick();
  void AddressClear();
  void AddressShow();
  std::string Line100Compute() const;
  std::string Line110Compute() const;
  bool PageCheck();

  QComboBox *ComboBoxR2s010k3, *ComboBoxR2s030k3;
  QLabel *LabelActivity, *LabelIndicator;
  QLineEdit *EditARus, *EditR2s040k3, *EditR2s050k3, *EditR2s060k3;
  std::array<QLineEdit *, 3> EditInd, EditDay, EditLen, EditBase;
  QLineEdit *EditR2s100k3, *EditR2s105k3 = nullptr, *EditR2s110k3;
  QPushButton *ButtonARus, *BitBtnARusClear, *ButtonR2s050k2, *ButtonR2day, *ButtonR2sNNNk4,
      *ButtonR2s100k2, *ButtonR2s105k2 = nullptr, *ButtonR2s110k2, *BitBtnCalc, *BitBtnOK;

protected:
  void showEvent(QShowEvent *Event) override;
  void keyPressEvent(QKeyEvent *Event) override;

private:
  const TPageEdition &Edition;
  std::string FYear, FQuarter = "1";
  TAddressParts FAddress;
  TPage FPage; // the values the window has no control for
  bool FShown = false;
};

} // namespace envd
