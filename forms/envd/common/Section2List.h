#pragma once
// The Section 2 page list of the declaration window: one row per page on the kit's
// repeated-group store, the columns the list shows (nine with the rate, eight without) and the
// other values in the store's per-key lists, which move with every add, delete and sort of a
// row. Pages are added, edited and recalculated through the page editor.
#include "forms/envd/common/D060Edition.h"
#include "forms/envd/common/PageList.h"

#include <vector>

namespace envd {

class TSection2List : public TPageList {
public:
  TSection2List(QWidget *Panel, const TD060Edition &Edition);
  ~TSection2List() override;

  TPage Page(int Row) const;
  void PageSet(int Row, const TPage &Page);
  int Add(const TPage &Page);
  // The pages as the list shows them; as they were added.
  std::vector<TPage> Shown() const;
  std::vector<TPage> Added() const;
  // The sum of line 110 of every page.
  std::string TaxTotal() const;

private:
  std::unique_ptr<TPageEditor> Editor(int Row, bool Added) override;
  void Put(int Row, TPageEditor &Editor) override;
  bool Differs(int Row, TPageEditor &Editor) const override;
  const TD060Edition &Edition;
};

} // namespace envd
