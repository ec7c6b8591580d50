#pragma once
// The Section 2 page list of the 2012 and 2013 forms: one row per page on the kit's
// repeated-group store under those forms' 38 keys, the columns " Код ", " ОКУН ", " Адрес ", the
// municipal code, " К1 ", " К2 ", " Нал. база ", " Сумма "; pages are added, edited and
// recalculated through the 2013 page editor.
#include "forms/envd/common/Page13.h"
#include "forms/envd/common/PageList.h"

#include <vector>

class THeadVar;

namespace envd {

class TSection2ListOf2013 : public TPageList {
public:
  // Okato: the 2012 form's column and page editor.
  TSection2ListOf2013(QWidget *Panel, bool Okato, int NumberType);
  ~TSection2ListOf2013() override;

  // The templates folder and viewer of the page editor's OKUN help.
  const THeadVar *Globals = nullptr;

  TPage13 Page(int Row) const;
  void PageSet(int Row, const TPage13 &Page);
  int Add(const TPage13 &Page);
  // The pages as the list shows them.
  std::vector<TPage13> Shown() const;
  // The totals of lines 100 and 110.
  std::string BaseTotal() const;
  std::string TaxTotal() const;
  // Every page's K1 (the next period's).
  void K1Set(const std::string &K1);

private:
  // A new page takes K1 of the year, also when it starts as a copy.
  std::unique_ptr<TPageEditor> Editor(int Row, bool Added) override;
  void Put(int Row, TPageEditor &Editor) override;
  bool Differs(int Row, TPageEditor &Editor) const override;
  // The base yield of the page's code first, then "Расчет".
  void Recompute(TPageEditor &Editor) override;
  const bool FOkato;
};

} // namespace envd
