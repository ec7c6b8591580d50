#pragma once
// The editor of one section 2.1 tariff block: the tariff code, five columns of the block's
// rows, the buttons that compute the base and contribution rows at the tariff's rates, the
// block's check and the import of the year's payments from the funds and personnel products.
// What an edition's block has and how its rates and checks read is its TRazdel2Edition.
#include "forms/pfr/common/CalcPrint.h"
#include "forms/pfr/common/PfrRowDialog.h"
#include "framework/storage/LxStr.h"

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class QComboBox;
class QPlainTextEdit;
class THeadVar;
class THeadVarFss;

namespace pfr {

// The category and rates of a tariff code in a year.
struct TTariffRates {
  std::string Category, Pension, Pension2, Above, Above2, Medical;
};

class TFormRazdel2;

enum class TSumPlace { BeforeTotal, AfterTotal, RowEnd };

struct TRazdel2Edition {
  // The block's rows in storage order, those kept but not shown, the person counts.
  std::vector<std::string> Rows, Hidden, Counts;
  // The code list.
  std::vector<const char *> TariffItems;
  // The number a row shows where it differs from its name.
  std::vector<std::pair<std::string, std::string>> Printed;
  // The copy buttons: target row from source row.
  std::vector<std::pair<const char *, const char *>> Copies;
  // The medical base: 214 := 210 less these rows.
  std::vector<const char *> MedicalLess;
  // The rates of a code in a year; false, with the memo's text as the category, for a year
  // the table does not cover.
  bool (*RatesOf)(const std::string &Year, const std::string &Code, TTariffRates &Rates);
  // The years of the earlier forms, told when a rate button meets one.
  int OtherFormFirst, OtherFormLast;
  // The code validity warning of a year and code; empty: the code is valid.
  std::function<std::string(int Year, int Code, const std::string &Text)> CodeWarning;
  // The person count checks: the payments row, the count row and the count's printed number.
  std::vector<std::tuple<const char *, const char *, const char *>> PersonsChecks;
  // The pension base limit of a year.
  std::string (*Limit)(const std::string &Year);
  // Whether the product's tariff code fits the block's code in the year.
  bool (*Fits)(const THeadVar &Head, const std::string &Year, const std::string &Code,
               const std::string &Rsv);
  // The family's import logs each person read by its description alone; false: with the
  // product's tariff and card code. Either way " завершено" follows at level 1 for every person
  // read, taken or not.
  bool ImportLogPlain;
  // The family's import logs "Импорт..." as it starts and "Импорт завершен" as it ends.
  bool ImportLogFramed;
  // The family's import puts the medical excess over the limit into row 213 (a year up to 2014)
  // and counts the persons paid in row 216; read only without ImportRun.
  bool MedicalExcess, Count216;
  std::string Footnote;
  // How the block's cells, sums and products read and write their decimal texts.
  TLxNumRules Numbers;
  // The checks' zero: the cell written with its own decimals by Numbers equals zero written
  // so; false: the cell's text equals "0" as a decimal text.
  bool ZeroRounded;
  // The rows with a button of their own; empty: 204 to 206 and every row from 210 on.
  std::vector<std::string> Computed = {};
  // The edition's own buttons, run before the family's; false: not one of them.
  std::function<bool(TFormRazdel2 &Form, const std::string &Name)> RowRun = {};
  // The memo's rate text of the dialog's year and code; unset: the family's lines.
  std::function<std::string(const std::string &Year, const std::string &Code)> RatesMemo = {};
  // Whether the block imports from the funds and personnel products, and the edition's own
  // import (unset: the family's person loop).
  bool Import = true;
  std::function<void(TFormRazdel2 &Form, const THeadVarFss *Head)> ImportRun = {};
  // The dialog's caption.
  const char *Caption = "Раздел 2.1";
  // The block as the form words it: its heading, the caption of each row beside its code and
  // the heads of the row groups above their first rows; none: the rows show their codes only.
  const char *Heading = nullptr;
  std::vector<std::pair<std::string, std::string>> RowCaptions = {}, GroupHeads = {};
  // A block saved with no code chosen takes "01"; false: it keeps none.
  bool CodeDefault01;
  // A new block's cells open empty and are shown as they are; false: "0.00" and "0", every
  // cell rewritten as its amount or count when the dialog opens.
  bool CellsEmpty;
  // The code list's caption, with its access key where the form gives one.
  const char *CodeCaption;
  // The block in the two levels of the earlier forms, from the table its print writes: the
  // heads of the groups ("LabelR2b" ...), the shared caption of a run of rows
  // ("LabelR2s201k1a") beside each row's own ("k1b"), a single row's caption ("k1"); with the
  // heading on "LabelR2a" and the column heads and numbers on their named labels.
  const TCalcGroups21 *Groups = nullptr;
  // The formula captions under the captions of their rows: row, label, text.
  std::vector<std::tuple<const char *, const char *, const char *>> Formulas = {};
  // The hints of the row buttons ("ButtonR2s271k2" ...).
  std::vector<std::pair<const char *, const char *>> Hints = {};
  // The code list yellow; the total column of the amount rows money green; a splitter between
  // the rows and the rate memo, which lets the user size the memo.
  bool CodeYellow;
  bool TotalGreen;
  bool MemoSplitter;
  // Tab runs through a row as the period's sums are typed: its button, the previous period,
  // the three months, its "<" button, then the total; false: the cells in the order they stand.
  bool TabTotalLast;
  // The import button takes the focus as the import starts and has it again at the end; false:
  // the control that had the focus gets it back.
  bool ImportFocused;
  // The name of the scroll box that holds the worded rows.
  const char *ScrollBox;
  // The heading scrolls with the rows, at the top of the scroll box; false: it stays above it.
  bool HeadingScrolls;
  // The footnote under the last row, in the scroll box, so that the rate memo runs along the
  // bottom just above the buttons; false: the footnote between the memo and the buttons.
  bool FootnoteInRows;
  // "Отменить" this many pixels from the bottom panel's right edge, "Сохранить" 4 left of it.
  int CancelRight;
  // Where a row's "<" stands: between the row's code and its total, between the total and the
  // previous period, or after the row's last month.
  TSumPlace SumPlace;
};

// A lookup answered once per code and kept for the command: the tariff book is read for each
// distinct code, not for each card or person.
std::function<bool(const std::string &Code, std::string &Value)>
LookupKept(std::function<bool(const std::string &Code, std::string &Value)> Lookup);

// One base of a contribution row: its text in a column ("k3" ...) and its rate in percent.
struct TContributionBase {
  std::function<std::string(const std::string &Column)> Of;
  std::string Rate;
};
// A contribution row from its bases: the total and the previous period rounded on their own,
// the months as differences of the rounded running totals.
void ContributionRun(TFormRazdel2 &Form, const std::vector<TContributionBase> &Bases,
                     const std::string &Target);

// Whether Code is one of the edition's tariff codes.
bool TariffCodeKnownIn(const TRazdel2Edition &Edition, const std::string &Code);

class TFormRazdel2 : public TFormPfrRow {
public:
  // Head: the folders of the products the import reads.
  TFormRazdel2(const TRazdel2Edition &Edition, const THeadVarFss *Head = nullptr);

  const TRazdel2Edition &Edition;
  std::string Year, Period = "03";
  // The year the rates take where it is not Year (the document's, not the typed one); empty:
  // Year.
  std::string RatesYear = {};
  const std::string &YearOfRates() const { return RatesYear.empty() ? Year : RatesYear; }
  QComboBox *ComboBoxR2KodTarif;
  QPlainTextEdit *MemoKodTarifInfo;
  QPushButton *BitBtnImport;

  std::string Cell(const std::string &Row, const std::string &Column);
  void CellSet(const std::string &Row, const std::string &Column, const std::string &Value);
  // Every cell empty and left: amounts "0.00", counts "0".
  void CellsClear();
  void CellsNormalize();
  // An amount cell written with two decimals as the edition reads and writes them.
  void AmountNormalize(QWidget *Edit) const;
  bool TariffRatesGet(TTariffRates &Rates, bool Ask);
  void ComboBoxR2KodTarifChange();
  // The row buttons by name ("ButtonR2s205k2", "ButtonR2s200" ...); false for no such button.
  bool RowButtonRun(const std::string &Name);
  void BitBtnImportClick();
  bool ValuesCheck() override;

protected:
  void Prepare() override;

private:
  void ImportRun();
  // After a row's button: the next shown row's button, or its first cell when it has none.
  void NextRowFocus(const std::string &Row);
  bool CountRow(const std::string &Row) const;
  bool Shown(const std::string &Row) const;
  const THeadVarFss *Head;
};

} // namespace pfr
