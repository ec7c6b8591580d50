#pragma once
// The row dialog of the farm calculations' lists: a member's (or a recalculated person's)
// names, insurance number, birth year, period and sums, with "Рас&чет" computing the sums for
// the period. An edition gives its field rows, its sum fields, its check and its calculator.
#include "forms/pfr/common/PfrRowDialog.h"
#include "forms/pfr/common/farm/FarmList.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QPushButton;

namespace pfrfarm {

class TFarmMain;
class TFormSmallRaschet;

struct TFarmRaschetEdition {
  pfr::TPfrRowEdition Rows;
  // The sum edits: amount keys; when SumsNormalized, rewritten with two decimals when left, else
  // kept as typed.
  std::vector<std::string> Sums;
  bool SumsNormalized;
  // The date edits: their notes show the weekday.
  std::vector<std::pair<std::string, std::string>> Dates; // edit, note label
  // Сохранить 4 pixels from the bottom panel's left edge, Отменить 4 from its right; else
  // both stand at the right.
  bool OKAtLeft;
  // Where "Рас&чет" stands on the field grid.
  int CalcLine;
  std::function<bool(TFormSmallRaschet &)> Check;
  std::function<void(TFormSmallRaschet &)> Calc;
};

class TFormSmallRaschet : public pfr::TFormPfrRow {
public:
  TFormSmallRaschet(const char *Name, const TFarmRaschetEdition &Edition);

  const TFarmRaschetEdition &Edition;
  // The report year, four digits, set before the dialog is shown.
  std::string ReportYear;
  QPushButton *BitBtnCalc;

  bool ValuesCheck() override;
  void BitBtnCalcClick();

  // For the edition's check and calculator.
  using TFormPfrRow::Edit;
  using TFormPfrRow::GoesBack;
  using TFormPfrRow::Normalized;
  using TFormPfrRow::Refused;
  using TFormPfrRow::RefusedOK;
  using TFormPfrRow::Text;
  using TFormPfrRow::Trimmed;
  // The field's date as "YYYYMMDD", Default when it is no valid date.
  std::string Ymd(const std::string &Name, const std::string &Default);

protected:
  void Prepare() override;
};

// A row dialog's date: shown "DD.MM.YYYY", kept "YYYYMMDD" (no valid date: empty).
void FarmRowDateLoad(TLxField &Field, TLxBInfo &Record);
void FarmRowDateSave(TLxField &Field, TLxBInfo &Record);

// The member dialog's rows before its sums: names, insurance number, birth year and period,
// with "Рас&чет" on line 5; Sums follow from line 8.
std::vector<TLxFieldRow> FarmMemberRows(std::initializer_list<TLxFieldRow> Sums);
// The member list's columns before the sums, the birth year's share of the free width
// YearWeight (0: exactly its sample's width), then Sums.
std::vector<TFarmColumn> FarmMemberColumns(int YearWeight, std::initializer_list<TFarmColumn> Sums);

// The member dialog's check of what every edition asks: after trimming the names, insurance
// number, birth year, period and Sums, each of the first six required and then each of Needed
// (an edit and its text); with InYear both dates must also lie in the report year.
bool FarmMemberNeeded(TFormSmallRaschet &D, bool InYear, const std::vector<std::string> &Sums,
                      const std::vector<std::pair<std::string, std::string>> &Needed = {});
// The member list's row editor: the member dialog with the report year of the window's
// EditYear, with leading zeros to four places.
std::function<bool(TFarmMain &, TLxBInfo &)> FarmMemberEditor(const TFarmRaschetEdition &Dialog);

// The insurance number's note in the row dialogs: the format while the text is no number yet,
// else the check's message.
void FarmRowSnils(TLxField &Field);

} // namespace pfrfarm
