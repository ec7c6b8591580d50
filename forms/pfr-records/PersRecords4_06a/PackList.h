#pragma once
// The pack list, the centre of the report: the packs of Pachki.LXB with add, edit, delete
// and unlock, opening a pack (an SZV-4 pack in its person list, the ADV-11 pack in the
// statement window) and the split of an SZV-4 pack by 200 cards. The highest pack number is
// the document's number, the counter new packs take theirs from.
#include "forms/pfr-records/PersRecords4_06a/Edition.h"
#include "forms/pfr-records/PersRecords4_06a/Split.h"
#include "framework/ui/LxListWindow.h"

namespace pfrrecords {
class TKardView;
}

namespace persrecords4_06a {

class TFormKard : public TLxListWindow {
  Q_OBJECT
public:
  explicit TFormKard(TSzv4Doc &Doc);

  TSzv4Doc &Doc;
  pfrrecords::TKardView *View;
  QPushButton *BitBtnAdd, *BitBtnEdit, *BitBtnDel, *BitBtnUnlock, *BitBtnSplit;
  TLxListCommand CmdAdd, CmdEdit, CmdDel, CmdUnlock;

  // Choosing on, then the list; whether it closed with OK.
  bool ExecuteChoose(bool ToolBarShown, bool ResultShown, bool EditShown);
  // The document's number := the highest pack number of the list ("0" for none).
  void PackNumberMaxSet();
  // The row of the list as the pack operations take it; false for none.
  bool RowOf(int Row, TPackRow &Pack) const;

  void ButtonsRefresh(int32_t Kind, bool FromList) override;
  void OKRun() override;
  void ItemChosenHandle(int Row, int32_t Kind, const std::string &Code) override;
  bool ListPrepare() override;

  void BitBtnSplitClick();
  // Opens the pack of the row: its person list, or the ADV-11 statement with the counts and
  // sums of every other pack.
  void PackOpen(int Row);

private:
  void Framed(const std::function<void()> &Work);
};

} // namespace persrecords4_06a
