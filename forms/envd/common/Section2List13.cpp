/*
 * Keeps the pages of these forms in a store whose rows are read and written by position. Value13
 * gives the order of a row's own values, and the address parts follow them; RowOf() and Page() are
 * inverses that both rely on this layout and on PageKeys13 having the same order. The base class
 * drives adding, editing and recalculating through the overrides here, which differ from a plain
 * page list in the K1 of a new page and in the step run before a recalculation.
 */
#include "forms/envd/common/Section2List13.h"

#include "forms/envd/common/D060Change.h"
#include "forms/envd/common/LineDialog.h"
#include "forms/envd/common/Stranica13.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"

#include <QLineEdit>

namespace envd {

namespace {

// The page values under the 2013 keys in their stored order; -1 is the OKUN list.
const int Value13[] = {pvCode, -1,      pvOktmo, pvBaseYield, pvInd1, pvInd2,
                       pvInd3, pvDays1, pvDays2, pvDays3,     pvLen1, pvLen2,
                       pvLen3, pvK1,    pvK2,    pvBase,      pvTax};
// Also the index of the first address part: the own values take 0 to 16, so part i stands at 17 +
// i in both PageKeys13 and a row.
constexpr size_t OwnCount = std::size(Value13);

TRowGroup PageGroup13() {
  TRowGroup g;
  for (const std::string &k : PageKeys13)
    g.Keys.push_back({k});
  // One cell for each column set in OnFill, in the same order; the empty first one belongs to the
  // picture column.
  g.Cells = {{},
             {.Key = "П2_010"},
             {.Key = "П2_015"},
             {.Of =
                  [](const TRowStore &S, int Row) {
                    TAddressParts parts;
                    for (size_t i = 0; i < parts.size(); ++i)
                      parts[i] = S.Value(Row, PageKeys13[OwnCount + i]);
                    return PageListAddress(parts, true);
                  }},
             {.Key = "П2_030"},
             {.Key = "П2_080"},
             {.Key = "П2_090"},
             {.Key = "П2_100"},
             {.Key = "П2_110"}};
  return g;
}

TRowStore::TRow RowOf(const TPage13 &P) {
  TRowStore::TRow r;
  for (int v : Value13)
    r.push_back(v < 0 ? P.Okun : P.Page[size_t(v)]);
  for (int i = 0; i < AddressPartCount; ++i)
    r.push_back(P.Page[size_t(pvAddress + i)]);
  return r;
}

} // namespace

TSection2ListOf2013::TSection2ListOf2013(QWidget *Panel, bool Okato, int NumberType)
    : TPageList(Panel), FOkato(Okato) {
  // The store and OnFill come before Bind(), which wraps OnFill and fills the list straight away.
  Store = std::make_unique<TRowStore>(PageGroup13(), Master.get());
  Master->OnFill = [Okato, number = NumberType](TLxMaster *, TLxColLi *l) {
    // The count of pages stands at the right under the left-aligned codes.
    TLxColLiColumn code =
        ListColumn(" Код ", {0, " Код "}, TLxAlign::Left, vtText, TLxTotalMode::Rows);
    code.TotalAlign = TLxAlign::Right;
    l->ColumnsSet({{.Width = 16, .Storage = TLxStorage::Hooked, .CellImage = 2},
                   code,
                   ListColumn(" ОКУН ", {20, Code11}, TLxAlign::Left, vtText),
                   ListColumn(" Адрес ", {50, Code11}, TLxAlign::Left, vtText),
                   ListColumn(Okato ? " ОКАТО " : " ОКТМО ", {0, Code11}, TLxAlign::Left, vtText),
                   ListColumn(" К1 ", {0, " 9.9999 "}, TLxAlign::Right, number),
                   ListColumn(" К2 ", {0, " 9.999 "}, TLxAlign::Right, number),
                   ListColumn(" Нал. база ", {15, Amount9}, TLxAlign::Right, number,
                              TLxTotalMode::DecimalSum),
                   ListColumn(" Сумма ", {10, Amount9}, TLxAlign::Right, number,
                              TLxTotalMode::DecimalSum)});
  };
  Bind();
}

TSection2ListOf2013::~TSection2ListOf2013() = default;

TPage13 TSection2ListOf2013::Page(int Row) const {
  TPage13 p;
  // The row is fetched once and then read by index, so a change to the order in RowOf() has to be
  // made here too.
  const TRowStore::TRow r = Store->Row(Row);
  // Both branches are strings that can be assigned to, so the conditional picks the target: entry
  // 1 of the row goes to Okun, entry 2 to Page[pvOktmo].
  for (size_t k = 0; k < OwnCount; ++k)
    (Value13[k] < 0 ? p.Okun : p.Page[size_t(Value13[k])]) = r[k];
  for (int i = 0; i < AddressPartCount; ++i)
    p.Page[size_t(pvAddress + i)] = r[OwnCount + size_t(i)];
  return p;
}

void TSection2ListOf2013::PageSet(int Row, const TPage13 &Page) {
  Store->Replace(Row, RowOf(Page));
}

int TSection2ListOf2013::Add(const TPage13 &Page) { return Store->Add(RowOf(Page)); }

std::vector<TPage13> TSection2ListOf2013::Shown() const {
  std::vector<TPage13> pages;
  for (int row : Store->Order())
    pages.push_back(Page(row));
  return pages;
}

std::string TSection2ListOf2013::BaseTotal() const { return Total("П2_100"); }

std::string TSection2ListOf2013::TaxTotal() const { return Total("П2_110"); }

std::unique_ptr<TPageEditor> TSection2ListOf2013::Editor(int Row, bool Added) {
  auto e = std::make_unique<TFormStranicaOf2013>(Master->PanelMain->window(), FOkato);
  EditorPrepare(*e);
  e->Globals = Globals;
  if (Row >= 0)
    e->PageSet(Page(Row));
  // This has to follow PageSet(), which would otherwise put back the K1 of the page being copied.
  // An edited page keeps its own K1. With no K1Of set, a new page's field is emptied.
  if (Added)
    TextSet(e->EditR2s080k3, K1Of ? K1Of(YearOf ? YearOf() : std::string()) : std::string());
  return e;
}

void TSection2ListOf2013::Put(int Row, TPageEditor &E) {
  const TPage13 p = static_cast<TFormStranicaOf2013 &>(E).Page();
  if (Row < 0)
    Add(p);
  else
    PageSet(Row, p);
}

bool TSection2ListOf2013::Differs(int Row, TPageEditor &E) const {
  const TPage13 after = static_cast<TFormStranicaOf2013 &>(E).Page(), before = Page(Row);
  // Each member is compared by name, so a value added to TPage13 outside Page has to be added
  // here, or Recalculate() won't store a change in it.
  return after.Page != before.Page || after.Okun != before.Okun;
}

void TSection2ListOf2013::Recompute(TPageEditor &E) {
  // The calculation reads the base yield, so the yield of the code is refreshed first; in the
  // other order the tax would come from the yield stored with the page.
  E.ActivityChange();
  E.CalcClick();
}

void TSection2ListOf2013::K1Set(const std::string &K1) {
  // Only K1 is written: base and tax keep their values until the pages are recalculated. The list
  // is refilled once, after the last row.
  for (int row = 0; row < Store->Count(); ++row)
    Store->ValueSet(row, "П2_080", K1);
  Store->ListFill();
}

} // namespace envd
