#pragma once
// The row dialog of a disabled person in the pension and social insurance calculations: the
// person's names typed in capitals, the issue and end dates of the medical and social expert
// commission's certificate, the payments since the start of the period, of the earlier
// months and of the last three months. Its "<" adds the total up; "Сохранить" checks nothing.
#include "framework/ui/LxFieldRows.h"
#include "framework/ui/LxForm.h"

#include <array>
#include <string>
#include <vector>

class QPushButton;
class TLxBInfo;

namespace kit {

// What a form's dialog differs in: its caption, its size, the record keys of its ten fields
// (surname, name, patronymic, issue date, end date, total, earlier, months 1 to 3) and whether
// the sums' heading breaks after "по каждому" onto a second line; whether a date's note keeps
// its "___" until the date changes (a row loaded with no date leaves it), or reads the date's
// weekday rule from the opening.
struct TSmallDisabledEdition {
  const char *Caption;
  int Width, Height;
  std::array<const char *, 10> Keys;
  bool SumsTwoLines;
  bool NotesUntilChanged;
};

class TFormSmallDisabled : public TLxFormMain {
public:
  explicit TFormSmallDisabled(const TSmallDisabledEdition &Edition);

  const TSmallDisabledEdition &Edition;
  TLxFieldRows Fields;
  QWidget *PanelMain;
  QPushButton *ButtonCalc, *BitBtnOK, *BitBtnCancel;

  // The row's values into the fields (dates as DD.MM.YYYY), shown modally; true, with the
  // fields written back into Row (dates as YYYYMMDD, empty when not valid), after "Сохранить".
  bool Execute(TLxBInfo &Row);
  // EditSumVsego := month 1 + (month 2 + (month 3 + earlier)).
  void ButtonCalcClick();
  // The amounts with two decimals, then OK.
  void BitBtnOKClick();

private:
  std::vector<TLxFieldRow> FRows;
};

// The names of the five amount fields in key order.
extern const std::array<const char *, 5> SmallDisabledAmounts;

} // namespace kit
