#pragma once
// The Section 2 page list of the 2012 and 2013 forms: one row per page on the kit's
// repeated-group store under those forms' 38 keys, the columns " Код ", " ОКУН ", " Адрес ", the
// municipal code, " К1 ", " К2 ", " Нал. база ", " Сумма "; pages are added, edited and
// recalculated through the 2013 page editor.
#include "forms/common/RowStore.h"
#include "forms/envd/common/Page13.h"

#include <functional>
#include <memory>
#include <vector>

class QWidget;
class THeadVar;
class TLxMaster;

namespace envd {

class TFormStranicaOf2013;

class TSection2ListOf2013 {
public:
  // Okato: the 2012 form's column and page editor.
  TSection2ListOf2013(QWidget *Panel, bool Okato);
  ~TSection2ListOf2013();

  std::unique_ptr<TLxMaster> Master;
  std::unique_ptr<TRowStore> Store;

  std::function<std::string()> YearOf, PeriodOf;
  std::function<std::string(const std::string &Year)> K1Of;
  std::function<bool(TAddressParts &Parts)> OnAddress;
  const THeadVar *Globals = nullptr;
  // A page added, edited or deleted by the user.
  std::function<void()> OnChanged;

  TPage13 Page(int Row) const;
  void PageSet(int Row, const TPage13 &Page);
  int Add(const TPage13 &Page);
  // The pages as the list shows them.
  std::vector<TPage13> Shown() const;
  // The totals of lines 100 and 110.
  std::string BaseTotal() const;
  std::string TaxTotal() const;

  void AddClick();
  void EditClick();
  void DeleteClick();
  // Every page through its editor's "Расчет", the base yield of its code first; true when a
  // value changed.
  bool Recalculate();
  // Every page's K1 (the next period's).
  void K1Set(const std::string &K1);

private:
  std::unique_ptr<TFormStranicaOf2013> Editor(const TPage13 *From);
  const bool FOkato;
};

} // namespace envd
