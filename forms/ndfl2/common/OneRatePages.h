#pragma once
// The certificate of one rate in its editor: the rate with the income and deduction lines, the
// sums with the property notice, and the taxes, on three pages beside the person's. Each sum
// and tax is shown computed (the chain of OneRateRecount) beside the value the card keeps; the
// lines are edited over the code books of Profit.mod and Deduct.mod, whose rate letter is the
// person's residency's. The checks of the rate, the lines and the values send the user to the
// page and field of the first finding.
#include "forms/ndfl2/common/Recount.h"
#include "forms/ndfl2/common/Sections.h"
#include "forms/ndfl2/common/SingleRate.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace ndfl2 {

class TCertFindings;
class TCodeBooks;
class TDbfCodes;
class TFormP050Job;
class TP050JPDLines;
struct TStavkaRow;

// The code books of a residency over Profit.mod and Deduct.mod at Date, read once for every
// editor until one of the files changes.
std::shared_ptr<const TDbfCodes> OneRateBooks(const std::string &ProfitMod,
                                              const std::string &DeductMod, const std::string &Date,
                                              bool Resident);

// What a key did in the pages: not theirs, taken, or to be taken as a move to the next field.
enum class TOneRateKey { Ignored, Taken, Next };

class TOneRatePages {
public:
  // The pages go into the editor's page control after the person's.
  explicit TOneRatePages(TFormP050Job &Editor);
  ~TOneRatePages();

  // The section into the pages (the rate's percent from the rates book, every computed value
  // following); and the section as the pages hold it.
  void SectionSet(const TSection &Section);
  TSection Section() const;
  // The rate's percent of the letter from the rates book at the report year's first day.
  void RateShow();
  void ButtonPDTaxClick();
  // The computed values again.
  void Recount();
  const TOneRateComputed &Computed() const { return FComputed; }
  // The books of the residency the person page shows.
  const TCodeBooks &Books();

  // The automatic certificate of an import: the rate, the lines and the figures of Source,
  // every actual sum and the computed tax their computed values, then the taxes it gives.
  void FormAuto(const TImportSource &Source);

  // The checks of the rate, the lines and the values, after the person's.
  void Check(TCertFindings &Findings);
  // The page and field of the first finding of Code; false for a finding of the person page.
  bool Focus(bool IsError, int Code);
  // "+" (Star false) and "*" in Control.
  TOneRateKey Key(QWidget *Control, bool Star);

  // The edit of a card key ("УУ", "НИ", "СИн" ...) and its computed twin.
  QLineEdit *Entered(const std::string &Key) const;
  QLineEdit *ComputedEdit(const std::string &Key) const;

  std::string RateLetter;
  std::vector<TSectionLine> Lines;
  QWidget *TabSheetPD, *TabSheetSum, *TabSheetTax;
  QPushButton *ButtonPDTax, *BitBtnPDLoad, *BitBtnPDLoadAdd, *BitBtnPDAdd, *BitBtnPDEdit,
      *BitBtnPDDel, *BitBtnPDAddMonth, *BitBtnPDJoin, *BitBtnPDSave;
  QLineEdit *EditPDTax, *EditRightNum, *EditRightDate, *EditRightFNS;
  QLabel *LabelRightDateInfo;
  QPlainTextEdit *MemoPD;
  std::unique_ptr<TP050JPDLines> PD;

private:
  bool Resident() const;
  QWidget *ListBox() const;
  void ButtonsUpdate();
  TFormP050Job &Editor;
  // What the form's pages hold: the values it leaves out, its rates, its past years' taxes.
  const TStavkaRow &FRow;
  std::vector<std::pair<std::string, QLineEdit *>> FEntered, FComputedEdits;
  std::shared_ptr<const TDbfCodes> FBooks[2]; // non-resident, resident
  // The rate book's percents of the letters shown, read once for the editor (by book, date
  // and letter), as the code books are.
  std::map<std::string, std::string> FPercents;
  TOneRateComputed FComputed = {};
  bool FFilling = false;
};

} // namespace ndfl2
