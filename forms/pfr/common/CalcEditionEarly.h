#pragma once
// What the RSV-1 forms of 2010 to 2013 share beyond the family's window: the host table of
// their plug-ins and the run's preparation; of 2012 and 2013 also the title page of OGRN, OKATO
// and the address, the pages from section 3.2 to section 5 and the page count of the print.
#include "forms/common/HostEdition.h"
#include "forms/common/KindConverter.h"
#include "forms/pfr/common/CalcForm.h"

#include <vector>

class TLxBUse;

namespace kit {
class THost;
}

namespace pfr {

class TCalcHeadVar;
struct TCalcRows;

// The host table of a plug-in of either form: the card "Основные" of Main.LXB, the
// calculation's globals, RSV1.RTF, the reference books and the address directory bound quietly,
// the edition's window Run and its kind converter Hooks made at the first use (none for a
// plug-in that converts no kind), with the edition's version, log prefix and rules; RunLog: the
// window's run logs the document's block (TCalcSwitches::RunLog), also when it cannot open, the
// period as the window takes it (TCalcSwitches::PeriodPadded).
kit::THostEdition CalcHostEditionEarly(const std::string &Version, const std::string &LogPrefix,
                                       const kit::THostRules &Rules, kit::THost &(*HostOf)(),
                                       bool (*Run)(kit::THost &, TLxBUse &, TDocValues &),
                                       TKindHooks (*Hooks)(TCalcHeadVar &), bool RunLog,
                                       bool PeriodPadded);
// The names of the run's files and the products' folders, looked up only.
void CalcRunPrepare(kit::THost &Host);

// A kind change of either form that is refused: Text in its box, then the false.
TKindPair CalcKindRefusedEarly(const std::string &From, const std::string &To,
                               const std::string &Text);
// A conversion of either form by Steps. A folder without Main.LXB or a file without the card
// has nothing to convert: the kind changes after the box that asks the user to check the
// document. Any other failure keeps the file and the kind, and says so.
TKindPair CalcKindConvertedEarly(const std::string &From, const std::string &To,
                                 std::vector<TKindStep> Steps);

// The title page's lists, keys and rules of both forms.
void CalcTitleOfAddress(TCalcEdition &Edition);
// The pages "Раздел 3.2" to "Раздел &5".
std::vector<TCalcPage> CalcPagesFrom32To5();
// The rest of a 2012 or 2013 window after its pages up to 3.1: the pages from 3.2 on, the
// title page, the store order, section 1 with its row buttons computed by Rows, the lists, and
// the pages' captions.
struct TCalcEarlyParts {
  std::vector<TStoreStep> Order;
  const std::vector<std::string> &Rows1, &Columns1;
  bool (*Fixed1)(const std::string &Row, const std::string &Column);
  std::vector<TRowButton> (*RowButtons)(const std::string &Section);
  const TCalcRows &(*Rows)();
  std::function<void(TCalcForm &, const std::map<std::string, QWidget *> &Panels)> ListsMake;
  std::vector<TCalcCaption> Captions;
};
void CalcEditionEarlyFinish(TCalcEdition &Edition, TCalcEarlyParts Parts);
// The print's pages: title and section 1, one a section 2 record, one a section ticked; Extra
// more.
int CalcPageCountEarly(TCalcForm &Form, int Extra);

} // namespace pfr
