#pragma once
// The runs of the bottom buttons of the 2017 Form-4 windows over an edition's table: the check
// (title normalised, page count, correction notice, the period gate, the ratios), the XML file,
// FSS4.RTF and the import from the funds product.
#include "forms/fss/common/F4Report.h"
#include "forms/fss/common/FssCheck.h"
#include "forms/fss/common/FssNextPeriod.h"
#include "forms/fss/common/FssPages2017.h"
#include "forms/fss/common/FssRowCalc.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

struct TXmlData;

namespace fss {

struct TImportEdition;

class TFssReport;

// A period the edition refuses, with the box's text ("Внимание!", "Отмена").
struct TGateRow {
  std::function<bool(int Year, int Period)> Refuses;
  std::string Text;
};

struct TFssRunEdition {
  std::vector<TGateRow> Gate;
  // The box that names a correction report.
  bool CorrectionNotice;
  // A later year the box asks to look for an update in; 0: none.
  int UpdateFromYear = 0;
  const std::vector<TRatioSection> *Ratios = nullptr;
  // How the check writes its listing.
  TCheckLook CheckLook;
  const TF4Edition *F4 = nullptr;
  const TFss2017Pages *Print = nullptr;
  // The import: the opening notice, the table 2 cells the previous-period tick clears, the
  // start-of-period accrual with its difference box, the previous-period copies made at the
  // end (target, source) and the edition's last steps.
  // The import of the persons' figures (FssImportRun); none: that import refuses.
  const TImportEdition *Import = nullptr;
  std::string ImportText = {};
  std::vector<std::string> ImportPreviousCleared = {};
  bool ImportStartAccrual;
  std::vector<std::pair<std::string, std::string>> ImportPreviousCopies = {};
  std::function<void(TFssReport &)> ImportClose = {};
  // Whether the import ends by leaving every field, each put in its form (empty amounts
  // "0.00"); otherwise the cells stand as the import wrote them.
  bool ImportNormalised;
  // The row buttons the import presses.
  const TRowCalcTable *RowCalcs = nullptr;
  const TCellTable *Cells = nullptr;
  // The form's number of pages; none: the 2017 forms' count.
  std::function<int(const TFssReport &)> PageCount = {};
  // Whether the check sets the number of pages (with its box).
  bool PageCountSet;
  // Whether the print runs the check first (the XML file always does), and the document it
  // writes of the window; none: the 2017 pages of Print.
  bool PrintChecks;
  // Whether "Печать..." opens every print, before its check, and a closing line ends it however
  // it ended: "Печать завершена" (a refused check too), "Печать не выполнена" for a file that
  // could not be made; otherwise they frame a shown file.
  bool PrintLogAlways;
  // The bottom button disabled while the file's window is open (the focus comes back to the
  // control that had it); empty: none.
  std::string XmlDisables;
  std::function<void(TRtfPage &, const TFssReport &)> PrintWrite = {};
};

// The next period of the window, table 1.1 carrying its bases (or starting a year without
// them); moved on opening, the window can be left only by saving. Marks: the move marks the
// report changed (an edition whose step only prepares the window passes false). Recounts: which
// lists have their totals recounted (an emptied list then counting "0") and are sorted again;
// the others are only shown again.
enum class TNextRecount {
  None,    // every list only shown again
  All,     // table 1.1 and every other list
  Carrying // only the lists whose rows carry a column into the next period
};
void FssNextPeriodRun2017(TFssReport &R, const TNextPeriodEdition &Edition,
                          const TFssNewerForm &Newer, bool Automatic, bool Marks,
                          TNextRecount Recounts);

bool FssCheckRun(TFssReport &R, const TFssRunEdition &E, bool Show);
// What the XML file reads of the window: every value by key, the table 1.1 rows as "П61", the
// rows of the edition's further lists under their names ("R1T31").
TXmlData FssXmlDataOf(const TFssReport &Report);
void FssXmlRun(TFssReport &R, const TFssRunEdition &E);
void FssPrintRun(TFssReport &R, const TFssRunEdition &E);
void FssImportRun(TFssReport &R, const TFssRunEdition &E);

} // namespace fss
