#pragma once
// The card list of the older personal-records plug-ins: the cards of one record file, the
// first column the card's state (edited, busy or normal), the others the edition's fields. The
// card operations leave the card they worked on in the owning window's Kind and Code, so the
// window selects it again. The packs of SZV-4 and the questionnaires of ADV-1 are editions.
#include "framework/output/Peop.h"
#include "framework/ui/LxBVisIt.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pfrrecords {

// The list's pictures are the pickers' first five (TPeopPicture): the sort arrows, a normal, an
// edited and a busy card.
struct TKardViewEdition {
  // Column 0 shows the state; the others hold Keys in order, then a spacer.
  std::vector<TLxColLiColumn> Columns;
  std::vector<std::string> Keys;
  // The editor of a card; the view frees it after the job.
  std::function<TLxForm *()> EditFormMake;
  // The bottom header shows the columns' totals.
  bool Totals;
  // What a computed column shows for its stored text; none: nothing.
  std::function<std::string(int Col, const std::string &Stored)> CellText{};
};

// A sorted text column of the list: its header centred, a click toggles it on and off.
TLxColLiColumn KardColumn(const char *Header, int Weight, bool Sorted);
// The same sorted as integers.
TLxColLiColumn KardNumberColumn(const char *Header, int Weight, bool Sorted);
// The same whose text the edition's CellText computes from the stored one.
TLxColLiColumn KardComputedColumn(const char *Header, int Weight, bool Sorted);
// The state column and the spacer.
TLxColLiColumn KardStateColumn();
TLxColLiColumn KardSpacerColumn();

class TKardView : public TLxBVisIt {
public:
  // The view owns its card job; the owner gives the job its record-use object.
  TKardView(QWidget *Panel, TKardViewEdition Edition, std::unique_ptr<TLxBVisItJobIt> Job);
  ~TKardView() override;

  const TKardViewEdition Edition;
  std::unique_ptr<TLxBVisItJobIt> KardJob;
  bool ChooseOn = true;

  void ColumnsDefine() override;
  void RecordLoad(TLxBase &Record) override;
  void CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) override;
  void CellImageGet(int Col, int Row, int &Image) override;
  void ListBoxDblClick() override;
  bool ChooseAllowed(int32_t Kind) override;
  void EditFormCreate(int32_t Kind, TLxForm *&EditForm) override;

  void CardChoose();
  void CardAdd();
  void CardEdit();
  void CardDelete();
  void CardUnlock();

private:
  // One card operation on the selected card.
  void CardRun(bool (TLxBVisIt::*Action)(int32_t &, std::string &, int32_t &));
};

} // namespace pfrrecords
