#pragma once
// The editor of one member of a farm household for appendix 1 to section 2: names, numbers,
// year of birth, the period of membership and the pension and medical contributions, fixed
// yearly sums prorated by full months and by the days of partial months.
#include "framework/ui/LxFieldRows.h"
#include "framework/ui/LxForm.h"

#include <string>
#include <vector>

class QPushButton;

namespace insurancecontrib17a {

class TFormRaz2P1 : public TLxFormMain {
public:
  explicit TFormRaz2P1(QWidget *Owner = nullptr);

  // The ten values in the order of the appendix keys, dates as YYYYMMDD.
  void ValuesSet(const std::vector<std::string> &Values);
  std::vector<std::string> ValuesGet();
  bool Run(const std::string &Year);
  // The contributions of the member in the calculation year; with ShowList the lines of the
  // computation are shown. Years outside 2017-2018 give empty texts.
  void ContributionsCalc(bool ShowList, std::string &OPS, std::string &OMS);
  void Button090Click();
  // The checks of "Сохранить"; true when the editor may close.
  bool BitBtnOKClick();

  std::string Year;
  TLxFieldRows Fields;
  QPushButton *Button090;
};

} // namespace insurancecontrib17a
