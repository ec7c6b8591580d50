#pragma once
// The Section 2 page editor "Раздел 2": one activity at one place for one quarter. Its buttons
// compute each line from the ones above; "Сохранить" closes only when the page check passes
// or the user keeps what it found. The window stores nothing: the page list fills it and
// takes the page back. The address is edited in the address directory's window.
#include "forms/envd/common/PageEditor.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace envd {

class TFormStranica : public TPageEditor {
public:
  TFormStranica(QWidget *Owner, const TPageEdition &Edition);

  void PageSet(const TPage &Page);
  TPage Page() const;

  // The activity rule: name, indicator and the base yield of the code chosen.
  void ActivityChange() override;
  void K1Click();
  // "Дней в месяце": full months; the computation keeps the days already entered.
  void DaysClick(bool KeepDays = false);
  void MonthsClick();
  void Line100Click();
  void Line105Click();
  void Line110Click();
  void CalcClick() override;
  std::string Line100Compute() const;
  std::string Line110Compute() const;
  bool PageCheck();

  QLabel *LabelActivity, *LabelIndicator;
  QLineEdit *EditR2s040k3, *EditR2s050k3, *EditR2s060k3;
  std::array<QLineEdit *, 3> EditInd, EditDay, EditLen, EditBase;
  QLineEdit *EditR2s100k3, *EditR2s105k3 = nullptr, *EditR2s110k3;
  QPushButton *ButtonR2s050k2, *ButtonR2day, *ButtonR2sNNNk4, *ButtonR2s100k2,
      *ButtonR2s105k2 = nullptr, *ButtonR2s110k2;

protected:
  bool KeyPreview(QWidget *Control, QKeyEvent *Event) override;

private:
  const TPageEdition &Edition;
  TPage FPage; // the values the window has no control for
};

} // namespace envd
