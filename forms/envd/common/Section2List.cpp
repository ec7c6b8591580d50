/*
 * Ties the page values of an edition to the store and the visible list. A TPage is indexed by the
 * pv constants while a store row follows the group's keys, and PageKeys translates between them:
 * RowOf() turns a page into a row, Page() reads one back. The base class runs adding, editing and
 * recalculating, and calls Editor(), Put() and Differs() here for the steps that need the concrete
 * editor.
 */
#include "forms/envd/common/Section2List.h"

#include "forms/envd/common/D060Values.h"
#include "forms/envd/common/LineDialog.h"
#include "forms/envd/common/Stranica.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMaster.h"

#include <algorithm>

namespace envd {

namespace {

// The list's columns: the rate between the base and the tax where the page has line 105.
TRowGroup PageGroup(const TD060Edition &Edition) {
  TRowGroup g{.Keys = PageRowKeys(Edition.Page)};
  // Cells and the columns set in OnFill match by position, the empty first cell belonging to the
  // picture column. A cell added or moved here needs the same change there, or values appear under
  // the wrong heading.
  g.Cells = {{},
             {.Key = PageKeys[pvCode]},
             {.Of =
                  [house = Edition.ListHouseAsName](const TRowStore &S, int Row) {
                    TAddressParts parts;
                    for (int i = 0; i < AddressPartCount; ++i)
                      parts[size_t(i)] = S.Value(Row, PageKeys[size_t(pvAddress + i)]);
                    return PageListAddress(parts, house);
                  }},
             {.Key = PageKeys[pvOktmo]},
             {.Key = PageKeys[pvK1]},
             {.Key = PageKeys[pvK2]},
             {.Key = PageKeys[pvBase]}};
  if (Edition.Page.RateLine)
    g.Cells.push_back({.Key = PageKeys[pvRate]});
  g.Cells.push_back({.Key = PageKeys[pvTax]});
  return g;
}

// Every key of the group has to occur in PageKeys: the position found is the index into Page, and
// a miss would index past the last key.
TRowStore::TRow RowOf(const TRowStore &Store, const TPage &Page) {
  TRowStore::TRow r;
  for (const TRowKey &k : Store.Group().Keys)
    r.push_back(
        Page[size_t(std::find(PageKeys.begin(), PageKeys.end(), k.Key) - PageKeys.begin())]);
  return r;
}

} // namespace

TSection2List::TSection2List(QWidget *Panel, const TD060Edition &Edition)
    : TPageList(Panel), Edition(Edition) {
  // Bind() wraps the OnFill set below and fills the list at once, so the store and OnFill both
  // have to be in place before it. The edition is kept by reference for later editors and has to
  // outlive the list.
  Store = std::make_unique<TRowStore>(PageGroup(Edition), Master.get());
  Master->OnFill = [rate = Edition.Page.RateLine, number = ListNumberType(Edition)](TLxMaster *, TLxColLi *l) {
    std::vector<TLxColLiColumn> columns = {
        {.Width = 16, .Storage = TLxStorage::Hooked, .CellImage = 2},
        ListColumn(" Код ", {0, " Код "}, TLxAlign::Left, vtText, TLxTotalMode::Rows),
        ListColumn(" Адрес ", {rate ? 75 : 70, Code11}, TLxAlign::Left, vtText),
        ListColumn(" ОКТМО ", {0, Code11}, TLxAlign::Left, vtText),
        ListColumn(" К1 ", {0, " 9.9999 "}, TLxAlign::Right, number),
        ListColumn(" К2 ", {0, " 9.999 "}, TLxAlign::Right, number),
        ListColumn(" Нал. база ", {15, Amount9}, TLxAlign::Right, number,
                   TLxTotalMode::DecimalSum)};
    if (rate)
      columns.push_back(ListColumn(" % ", {0, " 99.9 "}, TLxAlign::Right, number));
    columns.push_back(
        ListColumn(" Сумма ", {10, Amount9}, TLxAlign::Right, number, TLxTotalMode::DecimalSum));
    l->ColumnsSet(columns);
  };
  Bind();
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

// Order() yields store row numbers, not screen positions, so each can go straight to Page().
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

// Without pages this is an empty string, not "0", because Total() starts from an empty one.
std::string TSection2List::TaxTotal() const { return Total(PageKeys[pvTax]); }

// Row is the page to load, not the place to save. When adding, it is the selected page, and Put()
// later gets -1, so the copy becomes a new row. The copy keeps all the values of its source.
std::unique_ptr<TPageEditor> TSection2List::Editor(int Row, bool) {
  auto e = std::make_unique<TFormStranica>(Master->PanelMain->window(), Edition.Page);
  EditorPrepare(*e);
  if (Row >= 0)
    e->PageSet(Page(Row));
  return e;
}

// The cast holds because the base class passes in only editors that Editor() made.
void TSection2List::Put(int Row, TPageEditor &E) {
  const TPage p = static_cast<TFormStranica &>(E).Page();
  if (Row < 0)
    Add(p);
  else
    PageSet(Row, p);
}

// Values are compared as text, so a number merely written differently, such as "1.0" for "1",
// counts as a change.
bool TSection2List::Differs(int Row, TPageEditor &E) const {
  return static_cast<TFormStranica &>(E).Page() != Page(Row);
}

} // namespace envd
