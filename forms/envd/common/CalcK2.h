#pragma once
// The K2 calculator of a 2007/2008 Section 2 sheet: the days of activity in each month of the
// quarter give the period coefficient and, with the normative K2, the K2 of the sheet; the
// calculation prints as a one-page RTF sheet in the document folder.
#include "framework/ui/LxForm.h"

#include <array>
#include <string>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;

namespace envd {

class TFormCalcK2 : public TLxFormMain {
public:
  // The sheet prints into Folder + "ENVD" + FileSuffix + ".rtf", shown with Viewer (empty: the
  // desktop's default program).
  TFormCalcK2(QWidget *Owner, std::string Folder, std::string Viewer);

  QLineEdit *EditOKATO, *EditAddr;
  std::array<QLabel *, 3> LabelNum, LabelRatio;
  std::array<QLineEdit *, 3> EditNum;
  QLineEdit *EditKp, *EditK2, *EditK2new;
  std::array<QCalendarWidget *, 3> MonthCalendar;
  QPushButton *BitBtnRtf, *BitBtnOK, *BitBtnCancel;
  // The lengths of the quarter's months; 0 for a month that is none (its ratio 0).
  std::array<int, 3> MonthDays = {28, 28, 28};
  std::string FileSuffix;

  // The ratios, the period coefficient and the calculated K2 from the edits.
  void EditK2Change();
  // The sheet into the document folder and to the viewer; false when it was not shown.
  bool BitBtnRtfClick();
  std::string SheetFileName() const;

protected:
  void showEvent(QShowEvent *Event) override;
  bool event(QEvent *Event) override;

private:
  std::string FFolder, FViewer;
  bool FChanging = false;
};

} // namespace envd
