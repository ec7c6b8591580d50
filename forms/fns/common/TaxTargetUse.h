#pragma once
// Section 3 of a special-regime tax declaration: the target use of property, works, services
// and money received as charity, target receipts or target financing. A tab with a presence
// box and a list of rows, each row edited in the card TFormRazdel3, kept as repeated items of
// the declaration's main record (a row group of the kit's store). A form gives the list's
// headers, the card's help file and whether the card warns about empty dates.
#include "forms/common/CheckRunner.h"
#include "forms/common/RowStore.h"
#include "framework/ui/LxForm.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class THeadVar;
class TLxBInfo;
class TLxMaster;
struct TLxColLiColumn;

namespace fns {

// The keys of a row, in the order of storing: code, date of receipt and date of use as
// YYYYMMDD, the sum, the sums used in time, whose term runs, and used otherwise.
extern const std::vector<std::string> TaxTargetUseKeys;

// A form's own rule for column N (1 to 7) of the list, over the list's: weights 5, 10, 10 and
// 12, the code sorted as text.
using TTaxTargetColumns = void (*)(size_t N, TLxColLiColumn &Column);

struct TTaxTargetUseForm {
  // The seven headers of the list's columns 1 to 7.
  std::vector<std::string> Headers;
  // The card's help file in the templates' "..\Dll" folder: "SimpleDecl15a_R3.rtf".
  std::string HelpFile;
  // The card warns about an empty date of receipt and an empty term of use.
  bool DateWarnings;
  // The caption of the presence box.
  std::string Presence;
  // The card's captions carry the form's column numbers: "(1) Код вида поступлений".
  bool CardNumbers;
  // The list's columns, where the form gives them their own widths and sorts (none: plain
  // weights).
  TTaxTargetColumns Columns;
};

// The row card.
class TFormRazdel3 : public TLxFormMain {
public:
  TFormRazdel3(const THeadVar &Globals, const TTaxTargetUseForm &Form);

  QLineEdit *EditKodVid, *EditDate1, *EditDate2, *EditSumA, *EditSumI, *EditSumT, *EditSumZ;
  QLabel *LabelDate1, *LabelDate2;
  QPushButton *BitBtnHelp, *BitBtnOK, *BitBtnCancel;

  // The seven values in the order of TaxTargetUseKeys, the dates as DD.MM.YYYY.
  void ValuesSet(const std::vector<std::string> &Values);
  // The values with the dates as YYYYMMDD (empty when not valid).
  std::vector<std::string> Values() const;
  // Prepares the card and shows it; true when closed with "Сохранить".
  bool Execute();
  bool CardCheck();
  void HelpClick();

private:
  void Normalise();
  const THeadVar &Globals;
  const TTaxTargetUseForm &Form;
};

class TTaxTargetUse {
public:
  // The tab's title, footnote, presence box and list are built on Tab.
  TTaxTargetUse(QWidget *Tab, const THeadVar &Globals, TTaxTargetUseForm Form);
  ~TTaxTargetUse();

  QCheckBox *CheckBoxR3ok;
  QWidget *PanelR3;
  std::unique_ptr<TLxMaster> Master;
  std::unique_ptr<TRowStore> Store;
  // Every row added, changed or deleted, and every click of the presence box.
  std::function<void()> OnChanged;

  void Load(TLxBInfo &Record);
  void Save(TLxBInfo &Record) const;
  void RowAdd();
  void RowEdit();
  void RowDelete();
  // The rows in the order the list shows them, values in key order.
  std::vector<TRowStore::TRow> Rows() const;
  // The finding of a section ticked present with no row.
  TCheckRule EmptyCheck(const std::string &Page) const;

private:
  bool CardRun(std::vector<std::string> &Values);
  void Changed();
  const THeadVar &Globals;
  const TTaxTargetUseForm Form;
};

} // namespace fns
