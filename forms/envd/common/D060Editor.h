#pragma once
// What the one-form declaration editors of 2012 to 2018 share over the tax declaration edit
// cycle: the document's values into the sender, the read, load and save of the record
// "Основные", Section 1 by municipal code with its line dialog and its spread of the tax
// payable, the wiring of the Section 2 page list, and the bottom bar with "След. &период".
#include "forms/common/HostEdition.h"
#include "forms/common/RowStore.h"
#include "forms/envd/common/D060Edition.h"
#include "forms/envd/common/Section1.h"
#include "forms/fns/common/TaxDeclEdit.h"
#include "framework/storage/D060Use.h"
#include "platform/ui/UiApp.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLineEdit;
class QPushButton;
class TLxBase;
class TLxColLi;
class TLxMaster;

namespace fns {
class TTaxSender;
}
namespace kit {
class THost;
}

namespace envd {

class TPageList;
struct TSmallEdition;

// The period and place lists of the 2015-2018 forms; the 2012 and 2013 forms have the last
// period "50" after the fourth quarter and two more places of a foreign organisation.
extern const std::vector<const char *> D060Periods, D060Places;
extern const std::vector<const char *> D060Periods13, D060Places13;

class TD060Editor : public fns::TTaxDeclEdit {
public:
  // Small: the Section 1 line dialog of the form.
  TD060Editor(kit::THost &Host, const TD060Edition &Edition, TD060Use &Use, TDocValues &Values,
              const TSmallEdition &Small);
  ~TD060Editor() override;

  // Opens, shows and saves the declaration; false when it was not saved. A main record that is
  // there but cannot be read is reported and the window does not open.
  bool EditCycle();
  virtual void Load(TLxBase &Record) = 0;
  virtual void Save(TLxBase &Record) = 0;

  // Section 1.
  void Section1Add();
  void Section1Edit();
  void Section1Delete();
  virtual void BitBtnPeriodClick() = 0;

  // Opening a declaration marked for recalculation: every section computed again.
  virtual void RecalculateAll() = 0;

  std::string Year() const;
  std::string Period() const;
  std::string K1Of(const std::string &Year) const;

  kit::THost &Host;
  const TD060Edition &Edition;
  const std::string FileGuid;
  std::unique_ptr<TLxMaster> MasterR1;
  std::unique_ptr<TRowStore> R1;
  QPushButton *BitBtnFile = nullptr, *BitBtnPeriod = nullptr;

protected:
  virtual fns::TTaxSender &TaxSender() const = 0;
  // "Рас&чет из Разделов 2 и 3": line 010's total and the tax payable spread over Section 1's
  // rows by each page's share; a Section 3 without the total says so.
  void Section1Spread(const std::vector<TPageTax> &Pages, QLineEdit *Total, QLineEdit *Payable);
  // Section 1's list on Panel, its rows in a store of Group, with the columns Fill makes and
  // the line dialog behind its buttons.
  void Section1ListMake(QWidget *Panel, TRowGroup Group,
                        std::function<void(TLxMaster *, TLxColLi *)> Fill);
  // The page list given the window's year, period, K1 table and address directory; its user
  // edits mark the declaration.
  void PageListBind(TPageList &List);
  // The bar: the file button running File, "След. &период" right after it; the check and the
  // save bound.
  void DeclBarBind(std::function<void()> File);
  // The first activation: the first tab, the tax office field focused, then Extra.
  void FirstActivateSet(std::function<void()> Extra = {});
  // A record converted from another kind is computed again as it opens; the mark goes from the
  // record in memory, from the file at the next save.
  void RecalculatedIfMarked(TLxBase &Record);

  // No stored period: the first of the list (2012 and 2013 forms).
  bool PeriodFirstByDefault = false;
  // The record takes the register card's year before it is loaded (the 2017 and 2018 forms).
  bool YearIntoRecord = false;
  // The main record holds no declaration yet: the window opens as the card filled it.
  bool NewDocument = false;
  TD060Use &Use;
  TDocValues &Values;

private:
  void ExecuteValuesPut();
  const TSmallEdition &FSmall;
  // The year and period stored with a declaration another kind converted: the recalculation
  // that opening it makes counts the days of the document's own period. Counted in the card's
  // year, a February of 2015 worked in full would read as 28 of 29 days and be taxed in part.
  std::string OwnYear, OwnPeriod;
};

// The host's window hook of an editor class: true when the declaration was saved.
template <class TEditor>
bool D060EditorRun(kit::THost &Host, const TD060Edition &Edition, TLxBUse &Record,
                   TDocValues &Values) {
  UiAppEnsure();
  TEditor form(Host, Edition, static_cast<TD060Use &>(Record), Values);
  return form.EditCycle();
}

} // namespace envd
