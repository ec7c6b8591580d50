#pragma once
// Section 6.6 of an initial person card: the earlier periods for which corrective or
// cancelling information on the person goes with this report. TFormCrimKorr edits one row
// (year, period code by the year's table, three sums); the import gathers the person's rows
// from the document's corrective packs and its legacy packs of 2010 to 2013.
#include "forms/common/RowStore.h"
#include "framework/ui/LxForm.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;

namespace pfr {

// The items ("code - text") of the period box for the year of a corrected period.
std::span<const char *const> KorrPeriodItems(const std::string &Year);

class TFormCrimKorr : public TLxFormMain {
  Q_OBJECT
public:
  explicit TFormCrimKorr(QWidget *Owner = nullptr);
  QLineEdit *EditYear, *EditOps, *EditStr, *EditNak;
  QComboBox *ComboBoxPeriod;
  QPushButton *BitBtnOK, *BitBtnCancel;

  // A row (year, period code, three sums) into the controls and back.
  void RowSet(const TRowStore::TRow &Row);
  TRowStore::TRow Row() const;
  bool Execute();

protected:
  void showEvent(QShowEvent *event) override;

private:
  // The period box refilled for the year typed; the chosen period is lost.
  void EditYearChange();
  int32_t FYear = -1;
};

class TCrimUse;

// The corrective and legacy registers that an initial pack's context must hold, with packs in
// either list; false after the box that says what is missing (the lack of packs also logged
// when Logged).
bool CorrectionRegistersReady(const TCrimUse &Use, bool Logged);

// What one pack gives for the person: its year and period code, and either the additional
// pension insurance (a corrective pack) or the insurance and funded parts (a legacy pack).
struct TKorrFound {
  std::string Year, Period, Ops, Ins, Fund;
  bool Legacy = false;
};

// The rows of the findings in their order. A finding whose year and period a row has already
// raises the duplicate question: "Суммировать" adds it to that row, "Добавить" makes a row.
std::vector<TRowStore::TRow> KorrRowsOf(const std::vector<TKorrFound> &Found);
// The closing check over the rows in the order the list shows them: a line for every row
// followed by one of the same year and period; empty when there is none.
std::string KorrDuplicateLines(const std::vector<TRowStore::TRow> &Rows);

} // namespace pfr
