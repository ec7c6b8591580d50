#pragma once
// Table 1.1 of Form-4, the organisations that received the insurer's workers: its rows on the
// kit's repeated-group store, the list that shows them and the row dialog TFormRazdel61
// ("Таблица 6.1"). Editions that carry the table link it.
#include "forms/common/RowStore.h"
#include "forms/fss/common/FssCells.h"
#include "forms/fss/common/FssRowList.h"
#include "framework/ui/LxForm.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QTableWidget;
class QPushButton;

namespace fss {

// The keys in storage order, each with its kind (the list's columns 1 to 16).
const TCellTable &Razdel61Keys();
// The list's column captions, 1 to 16.
const std::vector<std::string> &Razdel61Captions();
// The row values with their numbers formatted as their kinds.
std::vector<std::string> Razdel61Normalized(const std::vector<std::string> &Row);

class TFormRazdel61 : public TLxForm {
public:
  explicit TFormRazdel61(QWidget *Owner = nullptr);
  // The sixteen values in key order.
  void ValuesSet(const std::vector<std::string> &Values);
  std::vector<std::string> Values() const;
  // Normalises every field (unless told not to: the 2016.07 form shows them as filled), shows
  // the dialog; true on Сохранить.
  bool Execute(bool NormaliseFirst = true);
  void ButtonCalcClick();
  void ButtonInvClick();
  void EditsNormalize();

private:
  std::vector<QLineEdit *> Edits;
};

// Table 6.1 (17's table 1.1) as a row list over its dialog.
class TRazdel61 : public TFssRowList {
public:
  // Look, SelectAdded, the lead and the filler column as the edition's list has them (none: the
  // order of adding, no totals, an added row selected, the marks in the side head).
  explicit TRazdel61(QWidget *Panel, bool NormaliseFirst = true,
                     std::vector<TFssListColumn> Look = {}, bool SelectAdded = true,
                     TListLead Lead = TListLead::SideHead, bool FillerColumn = false);
};

} // namespace fss
