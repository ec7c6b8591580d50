#include "forms/envd/common/PageList.h"

#include "forms/envd/common/LineDialog.h"
#include "forms/envd/common/PageEditor.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMaster.h"

namespace envd {

TPageList::TPageList(QWidget *Panel) : Master(std::make_unique<TLxMaster>(Panel)) {}

TPageList::~TPageList() = default;

void TPageList::Bind() {
  Master->OnAdd = [this](TLxMaster *) { AddClick(); };
  Master->OnEdit = [this](TLxMaster *) { EditClick(); };
  Master->OnDelete = [this](TLxMaster *) { DeleteClick(); };
  Master->OnFill = ListFillWaiting(std::move(Master->OnFill));
  Master->Fill();
}

std::string TPageList::Total(const std::string &Key) const {
  std::string total;
  for (const std::string &t : Store->Values(Key))
    total = NumStrAdd(total, t);
  return total;
}

void TPageList::EditorPrepare(TPageEditor &E) const {
  E.YearSet(YearOf ? YearOf() : std::string());
  const std::string period = PeriodOf ? PeriodOf() : std::string();
  E.PeriodSet(period.empty() ? std::string("21") : period);
  E.K1Of = K1Of;
  E.OnAddress = OnAddress;
}

void TPageList::Recompute(TPageEditor &E) { E.CalcClick(); }

void TPageList::AddClick() {
  // A new page starts as a copy of the selected one.
  auto e = Editor(Master->ColLi->RowSelected(), true);
  if (!e->Execute())
    return;
  Put(-1, *e);
  if (OnChanged)
    OnChanged();
}

void TPageList::EditClick() {
  const int row = Master->ColLi->RowSelected();
  if (row < 0)
    return;
  auto e = Editor(row, false);
  if (!e->Execute())
    return;
  Put(row, *e);
  if (OnChanged)
    OnChanged();
}

void TPageList::DeleteClick() {
  const int row = Master->ColLi->RowSelected();
  if (row < 0 || !RowDeleteAsked())
    return;
  Store->Delete(row);
  if (OnChanged)
    OnChanged();
}

bool TPageList::Recalculate() {
  bool changed = false;
  // Every page once, in the order shown as the walk starts: a line's page re-read after each
  // re-sort could be passed over, or recalculated twice, when a page moves.
  for (int row : Store->Order()) {
    auto e = Editor(row, false);
    Recompute(*e);
    if (Differs(row, *e)) {
      changed = true;
      Put(row, *e);
    }
  }
  return changed;
}

} // namespace envd
