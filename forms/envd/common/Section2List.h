#pragma once
// The Section 2 page list of the declaration window: one row per page on the kit's
// repeated-group store, the columns the list shows (nine with the rate, eight without) and the
// other values in the store's per-key lists, which move with every add, delete and sort of a
// row. Pages are added, edited and recalculated through the page editor.
#include "forms/common/RowStore.h"
#include "forms/envd/common/D060Edition.h"
#include "forms/envd/common/Page.h"

#include <functional>
#include <memory>
#include <vector>

class QWidget;
class TLxMaster;

namespace envd {

class TFormStranica;

class TSection2List {
public:
  TSection2List(QWidget *Panel, const TD060Edition &Edition);
  ~TSection2List();

  std::unique_ptr<TLxMaster> Master;
  std::unique_ptr<TRowStore> Store;

  // What the page editor is given: the window's year and period code, K1 of a year, the
  // address directory's window.
  std::function<std::string()> YearOf, PeriodOf;
  std::function<std::string(const std::string &Year)> K1Of;
  std::function<bool(TAddressParts &Parts)> OnAddress;
  // A page added, edited or deleted by the user.
  std::function<void()> OnChanged;

  TPage Page(int Row) const;
  void PageSet(int Row, const TPage &Page);
  int Add(const TPage &Page);
  // The pages as the list shows them; as they were added.
  std::vector<TPage> Shown() const;
  std::vector<TPage> Added() const;
  // The sum of line 110 of every page.
  std::string TaxTotal() const;

  void AddClick();
  void EditClick();
  void DeleteClick();
  // Every page computed anew as its editor's "Расчет" does; true when a value changed.
  bool Recalculate();

private:
  std::unique_ptr<TFormStranica> Editor(const TPage *From);
  const TD060Edition &Edition;
};

} // namespace envd
