#pragma once
// What the Section 2 page editors of every form share: the activity code and the municipal
// code lists, the address line with its directory and clear buttons, the year and quarter the
// computations read, the first show, and the grid their lines are laid out on.
#include "forms/envd/common/Page.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/LxKeys.h"

#include <functional>
#include <string>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace envd {

// The grid a page editor lays its lines on; Upper: its fields show upper case.
struct TPageGrid {
  QWidget *Form;
  QGridLayout *Grid;
  bool Upper = false;
  QLabel *Label(const std::string &Text, int Row, int Col, int Span = 1) const;
  QLineEdit *Edit(const char *Name, int Row, int Col, TLxKeyFilter Keys) const;
  QPushButton *Button(const char *Name, const char *Caption, int Row, int Col) const;
  // The activity codes "01" ... with none chosen (ComboBoxR2s010k3); the municipal code, typed
  // or chosen (ComboBoxR2s030k3).
  QComboBox *Activities(int Row, int Col) const;
  QComboBox *Places(int Row, int Col) const;
};

class TPageEditor : public TLxFormMain {
public:
  explicit TPageEditor(QWidget *Owner);

  void YearSet(const std::string &Year);
  void PeriodSet(const std::string &Period);
  void QuarterSet(const std::string &Quarter) { FQuarter = Quarter; }
  // The K1 of a year, the edition's table.
  std::function<std::string(const std::string &Year)> K1Of;
  // The address directory's window over the parts; true when they were taken back.
  std::function<bool(TAddressParts &Parts)> OnAddress;

  // Shown modally: true when saved.
  virtual bool Execute();
  // The activity rule: its texts and the base yield of the code chosen.
  virtual void ActivityChange() = 0;
  // "Рас&чет": every line from the ones above.
  virtual void CalcClick() = 0;
  void AddressClick();
  void AddressClear();
  void AddressShow();

  QComboBox *ComboBoxR2s010k3 = nullptr, *ComboBoxR2s030k3 = nullptr;
  QLineEdit *EditARus = nullptr;
  QPushButton *ButtonARus = nullptr, *BitBtnARusClear = nullptr, *BitBtnCalc = nullptr,
              *BitBtnOK = nullptr;

protected:
  // The address buttons (ButtonARus, BitBtnARusClear) at Row from Col.
  void AddressButtonsMake(const TPageGrid &Grid, int Row, int Col);
  // The controls of every editor bound: the activity list, the address buttons, "Рас&чет".
  void CommonBind();
  void showEvent(QShowEvent *Event) override;

  std::string FYear, FQuarter = "1";
  TAddressParts FAddress;

private:
  bool FShown = false;
};

} // namespace envd
