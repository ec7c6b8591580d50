#include "forms/envd/common/Section2List.h"

#include "forms/envd/common/D060Values.h"
#include "forms/envd/common/LineDialog.h"
#include "forms/envd/common/Stranica.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMaster.h"
#include "platform/prompt/Prompt.h"

#include <algorithm>

namespace envd {

namespace {

// The list's columns: the rate between the base and the tax where the page has line 105.
TRowGroup PageGroup(const TPageEdition &Edition) {
  TRowGroup g{.Keys = PageRowKeys(Edition)};
  g.Cells = {{},
             {.Key = PageKeys[pvCode]},
             {.Of =
                  [](const TRowStore &S, int Row) {
                    TAddressParts parts;
                    for (int i = 0; i < AddressPartCount; ++i)
                      parts[size_t(i)] = S.Value(Row, PageKeys[size_t(pvAddress + i)]);
                    return PageListAddress(parts);
                  }},
             {.Key = PageKeys[pvOktmo]},
             {.Key = PageKeys[pvK1]},
             {.Key = PageKeys[pvK2]},
             {.Key = PageKeys[pvBase]}};
  if (Edition.RateLine)
    g.Cells.push_back({.Key = PageKeys[pvRate]});
  g.Cells.push_back({.Key = PageKeys[pvTax]});
  return g;
}

TRowStore::TRow RowOf(const TRowStore &Store, const TPage &Page) {
  TRowStore::TRow r;
  for (const TRowKey &k : Store.Group().Keys)
    r.push_back(
        Page[size_t(std::find(PageKeys.begin(), PageKeys.end(), k.Key) - PageKeys.begin())]);
  return r;
}

} // namespace

TSection2List::TSection2List(QWidget *Panel, const TD060Edition &Edition)
    : Master(std::make_unique<TLxMaster>(Panel)), Edition(Edition) {
  Store = std::make_unique<TRowStore>(PageGroup(Edition.Page), Master.get());
  Master->OnFill = [rate = Edition.Page.RateLine](TLxMaster *, TLxColLi *l) {
    std::vector<TLxColLiColumn> columns = {
        {.Width = 16, .Storage = TLxStorage::Hooked, .CellImage = 2},
        ListColumn(" Код ", 5, TLxAlign::Left, vtText, TLxTotalMode::Rows),
        ListColumn(" Адрес ", rate ? 75 : 70, TLxAlign::Left, vtText),
        ListColumn(" ОКТМО ", 12, TLxAlign::Left, vtText),
        ListColumn(" К1 ", 6, TLxAlign::Right, vtDecimal),
        ListColumn(" К2 ", 6, TLxAlign::Right, vtDecimal),
        ListColumn(" Нал. база ", 15, TLxAlign::Right, vtDecimal, TLxTotalMode::DecimalSum)};
    if (rate)
      columns.push_back(ListColumn(" % ", 5, TLxAlign::Right, vtDecimal));
    columns.push_back(
        ListColumn(" Сумма ", 10, TLxAlign::Right, vtDecimal, TLxTotalMode::DecimalSum));
    l->ColumnsSet(columns);
  };
  Master->OnAdd = [this](TLxMaster *) { AddClick(); };
  Master->OnEdit = [this](TLxMaster *) { EditClick(); };
  Master->OnDelete = [this](TLxMaster *) { DeleteClick(); };
  Master->Fill();
}

TSection2List::~TSection2List() = default;

TPage TSection2List::Page(int Row) const {
  TPage p;
  for (size_t i = 0; i < p.size(); ++i)
    p[i] = Store->Value(Row, PageKeys[i]);
  return p;
}

void TSection2List::PageSet(int Row, const TPage &Page) {
  Store->Replace(Row, RowOf(*Store, Page));
}

int TSection2List::Add(const TPage &Page) { return Store->Add(RowOf(*Store, Page)); }

std::vector<TPage> TSection2List::Shown() const {
  std::vector<TPage> pages;
  for (int row : Store->Order())
    pages.push_back(Page(row));
  return pages;
}

std::vector<TPage> TSection2List::Added() const {
  std::vector<TPage> pages;
  for (int row = 0; row < Store->Count(); ++row)
    pages.push_back(Page(row));
  return pages;
}

std::string TSection2List::TaxTotal() const {
  std::string total;
  for (const std::string &t : Store->Values(PageKeys[pvTax]))
    total = NumStrAdd(total, t);
  return total;
}

std::unique_ptr<TFormStranica> TSection2List::Editor(const TPage *From) {
  auto e = std::make_unique<TFormStranica>(Master->PanelMain->window(), Edition.Page);
  e->YearSet(YearOf ? YearOf() : std::string());
  const std::string period = PeriodOf ? PeriodOf() : std::string();
  e->PeriodSet(period.empty() ? std::string("21") : period);
  e->K1Of = K1Of;
  e->OnAddress = OnAddress;
  if (From)
    e->PageSet(*From);
  return e;
}

void TSection2List::AddClick() {
  const int row = Master->ColLi->RowSelected();
  const TPage from = row >= 0 ? Page(row) : TPage{};
  auto e = Editor(row >= 0 ? &from : nullptr);
  if (!e->Execute())
    return;
  Add(e->Page());
  if (OnChanged)
    OnChanged();
}

void TSection2List::EditClick() {
  const int row = Master->ColLi->RowSelected();
  if (row < 0)
    return;
  const TPage from = Page(row);
  auto e = Editor(&from);
  if (!e->Execute())
    return;
  PageSet(row, e->Page());
  if (OnChanged)
    OnChanged();
}

void TSection2List::DeleteClick() {
  const int row = Master->ColLi->RowSelected();
  if (row < 0 || !RowDeleteAsked())
    return;
  Store->Delete(row);
  if (OnChanged)
    OnChanged();
}

bool TSection2List::Recalculate() {
  bool changed = false;
  for (int row : Store->Order()) {
    const TPage before = Page(row);
    auto e = Editor(&before);
    e->CalcClick();
    const TPage after = e->Page();
    if (after != before) {
      changed = true;
      PageSet(row, after);
    }
  }
  return changed;
}

} // namespace envd
