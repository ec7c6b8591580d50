#pragma once
// The period list of an entry section: one row per card and always 19 total rows, one for each
// month, each quarter, the half-year, the nine months and the year. A total row carries a sort
// key in the date column ("90.MM.YYYY" after a month's days, "95." after it for a quarter,
// "99." for the half-year, nine months and year) that places it right after the last entry of
// its period, so one sort by date puts the list in book order. After every sort the entries
// are numbered and the totals computed, in one pass, from the entries of the working year.
#include "forms/usn-book/common/BookEntries.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace usnbook {

// The 19 total rows in the order they are added: sort key prefix ("90.01"), caption.
struct TTotalRow {
  const char *Key, *Caption;
};
extern const std::array<TTotalRow, 19> TotalRows;
inline constexpr int TotalRowCount = 19;
// The total rows an entry of month M (1 to 12) counts in.
std::vector<int> TotalRowsOfMonth(int Month);
// A date column text that marks a total row.
inline bool IsTotalKey(const std::string &Text) { return !Text.empty() && Text[0] == '9'; }

class TPeriodTotalsView : public TLxBVisIt {
public:
  TPeriodTotalsView(QWidget *Panel, const TEntrySection &Section, const TBookDoc &Doc);
  ~TPeriodTotalsView() override;

  const TEntrySection &Section;
  const TBookDoc &Doc;
  std::unique_ptr<TEntryUse> Use;
  std::unique_ptr<TEntryJob> EntryJob;
  bool ChooseOn = true;

  // The columns of the amounts (and the total) in the list: 5 on.
  int AmountColumns() const { return int(EntryListKeys(Section).size()); }

  void ColumnsDefine() override;
  void Clear() override;
  void RecordLoad(TLxBase &Record) override;
  void CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) override;
  void CellImageGet(int Col, int Row, int &Image) override;
  void RowDraw(const std::string &LineText, const QRect &Rect) override;
  void Sort() override;
  void ListBoxDblClick() override;
  bool ChooseAllowed(int32_t Kind) override;
  bool AddAllowed(int32_t Kind) override { return Kind == 0; }
  bool EditAllowed(int32_t Kind) override { return Kind == 0; }
  bool DeleteAllowed(int32_t Kind) override { return Kind == 0; }
  bool UnlockAllowed(int32_t Kind) override { return Kind == 0; }
  void EditFormCreate(int32_t Kind, TLxForm *&Form) override;
  void EditFormFree(int32_t Kind, TLxForm *&Form) override;

  void TotalRowsAdd(const std::string &Year4);
  void RowsNumber();
  void TotalsCompute();
  // A new card, started as a copy of the selected row; the selected card edited.
  void CardAdd();
  void CardEdit();
  // The trimmed content texts of the entry lines, sorted, without duplicates.
  std::vector<std::string> ContentsGather();
};

} // namespace usnbook
