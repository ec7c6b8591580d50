#pragma once
// What the stored calculations of the RSV-1 editions share: the title keys with their
// controls, the section 2.5 head keys, section 1 with its cells that do not apply, the list
// groups of sections 4 and 5 and line 501, and the items of the title page's lists. The card
// "Основные" of Main.LXB holds them; the conversions between kinds read the same keys.
#include "forms/common/RowStore.h"
#include "forms/pfr/common/CalcForm.h"
#include "forms/pfr/common/PfrRowDialog.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pfr {

// The title keys in load order; the save writes them in CalcTitleSaveOrder.
const std::vector<TTitleKey> &CalcTitleKeys();
// The pages every edition opens with: title, section 1, sections 2.1 to 2.4 and the packs of
// 2.5; each edition's section 3 and later pages follow them.
std::vector<TCalcPage> CalcPagesHead();
// The section 6 page of the forms from 2014: what section 6 is and where its packs are listed.
TCalcPage CalcPageOfSection6();
// The section 3 pages of rows 321 to 375 that the 2013 and 2014 forms share, each under the
// caption the edition numbers it with, in that order; Memo36 stands beside rows 361 to 363.
// The list pages of sections 4 and 5 (the students and the register).
std::vector<TCalcPage> CalcPagesOf4And5();
std::vector<TCalcPage> CalcPagesOfSection3(const std::array<const char *, 6> &Captions,
                                           const char *Memo36);
const std::vector<std::string> &CalcTitleSaveOrder();
// The footnote of the 2012 and 2013 forms' section 3.6 beside rows 361 to 363, a line each.
extern const char *const CalcMemoR36Text;
// The title keys of the 2012 and 2013 forms: OGRN, OKATO and the 21 address parts, without
// the kind of correction; saved with the date after the signer.
const std::vector<TTitleKey> &CalcTitleKeysOfAddress();
const std::vector<std::string> &CalcTitleSaveOrderOfAddress();
// The organisation's short name, form and head of the section 2.5 page, absent keeping the
// control's text.
const std::vector<std::string> &CalcSection25Keys();

// Section 1: rows top to bottom, column suffixes left to right; the sixteen cells that do not
// apply show "Х" and are never stored.
const std::vector<std::string> &CalcSection1Rows();
const std::vector<std::string> &CalcSection1Columns();
bool CalcSection1Fixed(const std::string &Row, const std::string &Column);

// Sections 2.2 and 2.3, stored before the 2.4 group.
const std::vector<TCellSection> &CalcSections2();
// The column suffixes of a section 2 block ("K3", "K3b", "K4", "K5", "K6").
const std::vector<std::string> &CalcColumns2();
// Rows and group of a section 2.4 entry: its ground and form, then 25 rows.
const std::vector<std::string> &CalcRows24();
const TRowGroup &CalcGroup24();
// Rows whose cells count persons read "0" in a new entry, the others "0.00".
TRowKeys CalcBlockKeys(const std::string &Prefix, const std::vector<std::string> &Rows,
                       const std::vector<std::string> &Counts);
// The keys Prefix + row + Mid + column, row by row.
std::vector<std::string> CalcGrid(const std::string &Prefix, const std::vector<std::string> &Rows,
                                  const std::string &Mid, const std::vector<std::string> &Columns);
// Several grids' names, one after the other.
std::vector<std::string> CalcGridsJoined(std::initializer_list<std::vector<std::string>> Grids);

// The card's steps of the 2012 and 2013 forms from section 3.1 on: 3.1 to 3.8 with their
// lists, sections 4 and 5 and line 501.
std::vector<TStoreStep> CalcStoreOrderOfSection3();

const TRowGroup &CalcGroup4();
const TRowGroup &CalcGroup5();
const TRowGroup &CalcGroup501();

const std::vector<std::string> &CalcPeriodItems();
const std::vector<std::string> &CalcLikvidItems();
const std::vector<std::string> &CalcPlatItems();

// A dialog of the family editing one row given as a record.
template <class TDialog> TRowEditor RowDialog() {
  return [](TLxBInfo &Row) {
    TDialog form;
    return form.Execute(Row);
  };
}

// Row 351 of section 3.5 as a form words it: its name, then the heads of the date and the number
// above their cells.
struct TRow351Words {
  const char *Name, *Date, *Number;
};

// The list switches each edition decides in its own file; no defaults, so an edition that
// leaves one out does not build. A list an edition makes of its own columns sorts by them.
struct TCalcListSwitches {
  // A new section 2.1 block opens empty, not as a copy of the selected one.
  bool AddEmpty21;
  // Every list of the window shows its bottom header with its counts and sums.
  bool TotalsShown;
  // The 2.4 list of CalcList24Make: the one column of the ground code, sorted, with the number
  // of blocks right-aligned under it and no filler after it, "01" shown for a block read without
  // its code (it holds "1"), a new block starting empty; false: code, ground and rows 240 and 244,
  // unsorted.
  bool List24CodeOnly;
  // Row 351 of CalcList35Make beside its name and code, the register's heads over its cells;
  // none: each cell with a caption of its own.
  const TRow351Words *List35Row351;
  // The 3.5 activities' name and code sort once their heads are clicked, the names counted at
  // the foot.
  bool List35Toggled;
  // The section 4 list of CalcLists4And5Make by year and month, ground and code switchable, its
  // rows counted under its first three columns, its totals shown.
  bool List4Sorted;
  // The lists of CalcLists5Make: the students by their names, the certificates switchable, the
  // students counted and totalled; the register by its date, its number switchable.
  bool List5Sorted;
  // The amount columns' feet of every list the window has keep the most decimals among their
  // values ("100.5" and "200" give "300.5"); false: two decimals.
  bool TotalsDecimal;
  // The 2.1 list and the section lists (3.1, 3.4, 4, 5 and row 501) take no Insert, Space or
  // Delete while a mouse button is held; the 2.4 list takes them whatever the mouse does.
  bool KeysIdleWithMouseButton;
};
// The columns with their amounts' feet summed as the edition's lists sum them.
std::vector<TListColumn> CalcColumnsSummed(std::vector<TListColumn> Columns,
                                           const TCalcListSwitches &Lists);
// Applies the switches to the lists the edition made.
void CalcListsSwitch(TCalcForm &Form, const TCalcListSwitches &Lists);

// The section 2.4 list over an edition's group and dialog.
std::unique_ptr<TSectionList> CalcList24Make(QWidget *Panel, const TRowGroup &Group,
                                             TRowEditor Editor, const TCalcListSwitches &Lists);
// The lists of sections 4 and 5 and of line 501 with their columns and dialogs.
void CalcLists4And5Make(TCalcForm &Form, const std::map<std::string, QWidget *> &Panels,
                        const TPfrRowEdition &Razdel4, const TCalcListSwitches &Lists);
// The activity list of the mass media's reduced tariff (name, OKVED code, income) and its
// register entry, row 351 (date and number), on the panels PanelR35Master and PanelR35Data.
const TRowGroup &CalcGroup35();
const TCellSection &CalcSection351();
// IncomeDecimals: the dialog's income as it leaves its edit (0: whole roubles).
void CalcList35Make(TCalcForm &Form, const std::map<std::string, QWidget *> &Panels,
                    const TPfrRowEdition &Dialog, int IncomeDecimals,
                    const TCalcListSwitches &Lists);
// The 2.1 list of the 2012 and 2013 forms on PanelR2: the tariff code over the list's whole free
// width, never narrower than seven wide letters, no closing column after it.
void CalcList21Early(TCalcForm &Form, const std::map<std::string, QWidget *> &Panels,
                     const TRowGroup &Group, TRowEditor Editor);
// The lists of section 5 and line 501 alone.
void CalcLists5Make(TCalcForm &Form, const std::map<std::string, QWidget *> &Panels,
                    const TCalcListSwitches &Lists);
// The same lists as the 2012 and 2013 forms sort them: the students by their names, the
// register by its date, the other columns on a click of their heads, the students counted at the
// foot of their surnames.
// A column's share of the list's width over the text it is never narrower than; a negative
// share: exactly as wide as the text.
struct TListWidth {
  int Weight;
  const char *Sample;
};
// Students, Register: the widths of the lists' columns in their order; none: the family's.
void CalcLists5Early(TCalcForm &Form, const std::map<std::string, QWidget *> &Panels,
                     const TCalcListSwitches &Lists, const std::vector<TListWidth> &Students,
                     const std::vector<TListWidth> &Register);

} // namespace pfr
