#pragma once
// The calculation window "Расчет": the sender and form-description tabs, section 1 with its
// inner pages and appendices, section 2 with its farm members, section 3 with one card per
// insured person, and the bottom bar. The calculation is the settings card "Основные" of the
// document folder's Main.LXB; the four lists are repeated groups of that card.
#include "forms/common/HostEdition.h"
#include "forms/common/RowStore.h"
#include "forms/fns/common/TaxCardClose.h"
#include "forms/fns/common/TaxSender.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxForm.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class TCheckRun;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QResizeEvent;
class QTabWidget;
class QTimer;
class TLxBase;
class TLxIni;
class TLxMaster;

namespace kit {
class THost;
}

namespace insurancecontrib17a {

std::unique_ptr<TLxBUse> RecordMake();
// The host's window hook: true when the calculation was saved.
bool RunWindow(kit::THost &Host, TLxBUse &Record, TDocValues &Values);

// The repeated groups of the card, keys in stored order.
TRowKeys R1P1Keys(); // 97: the tariff code, then subsections 1.1 and 1.2 by six columns
TRowKeys R1P9Keys();
TRowKeys R2P1Keys();
TRowKeys R3Keys();

// A help button that flashes red ten times to draw the eye to its explanations: the timer
// ticks at 100 and 120 ms in turn, the tick after the twentieth gives the button its colour
// back. The calculation's title page and the section 3 card each have one.
class THelpBlink {
public:
  THelpBlink(QPushButton *Button, QObject *Owner);
  void Start();
  void Tick();
  QPushButton *const Button;
  QTimer *const Timer;
  int Count = 0;
};

// A column of one of the four lists and the key whose value it shows ("" for none).
struct TListColumn {
  std::string Key;
  TLxColLiColumn Column;
};
const std::vector<TListColumn> &R1P1Columns();
const std::vector<TListColumn> &R1P9Columns();
const std::vector<TListColumn> &R2P1Columns();
const std::vector<TListColumn> &R3Columns();
std::vector<TLxColLiColumn> ColumnsOf(const std::vector<TListColumn> &Table);
std::vector<TRowCell> CellsOf(const std::vector<TListColumn> &Table);

// How a stored field of the sections is read and written.
enum class TFieldKind {
  Text,    // an edit's trimmed text
  Amount,  // two decimals when left
  Integer, // the integer it holds when left
  TextBox, // the text of an editable combo box
  Code,    // the code of the chosen item
  Flag,    // a presence mark: "1" or absent
};

struct TStoredField {
  std::string Key;
  QWidget *Control;
  TFieldKind Kind;
};

class TFormMain : public TLxFormMain {
public:
  TFormMain(kit::THost &Host, TLxIni &Ini, TDocValues &Values);
  ~TFormMain() override;

  // Loads the card, shows the window and writes the card when the user accepted it.
  bool RunReport();
  void LoadFields(TLxBase &Record);
  void SaveFields(TLxBase &Record);

  // Change marking: while the lock is above 0 changes are not marked.
  uint32_t ChangeLockCount = 0;
  bool Changed = false;
  void ChangeLockUp();
  void ChangeLockDown();
  void ChangedMark();
  void ChangedClear();

  // Every edit's exit normalising, in component order.
  void EditsExitRun();
  // A presence mark shows or hides its panel.
  void CheckBoxR_okClick(QCheckBox *Box);
  // The place code decides sections 1 and 2; Change also ticks them.
  void ComboBoxKodPlaceEnter();
  void ComboBoxKodPlaceChange();

  void BitBtnOKClick();
  // "&Импорт": the import dialog over this calculation.
  void BitBtnImportClick();
  // "Фа&йл": the check, then the file window over the calculation as it stands.
  void BitBtnFileClick();
  // The check of the calculation; true when it passed or every finding was kept.
  bool CheckReport();
  void CheckAppendix2(TCheckRun &Run);
  void CheckSection1(TCheckRun &Run);
  void CheckSections23(TCheckRun &Run);
  // The share of Part in Base in percent, two decimals; a zero base gives "0.00" for a zero
  // part, else "100.00".
  static std::string ShareOf(const std::string &Base, const std::string &Part);

  // A control of the window by its objectName; null when there is none.
  QWidget *Field(const std::string &Name) const;
  std::string FieldText(const std::string &Name) const;
  void FieldTextSet(const std::string &Name, const std::string &Text);

  // The help button beside the correction number blinks red ten times when a correction
  // number other than 0 is typed; it shows the explanations.
  QPushButton *BitBtnHelp;
  std::unique_ptr<THelpBlink> HelpBlink;
  QTimer *TimerHelpBlink;
  void EditNumChange();
  void TimerHelpBlinkTimer() { HelpBlink->Tick(); }
  void BitBtnHelpClick();

  // Renumbers the section 3 cards from the start number of EditRenumR3, in list order.
  void R3Renumber();

  // The appendix 1 list: add (a new entry starts as a copy of the selected one), change and
  // delete; a tariff code that another entry has is refused with the editor kept open.
  void R1P1Add();
  void R1P1Edit();
  // The appendix 9 and section 2 appendix 1 lists: a new entry starts as a copy of the
  // selected one; duplicates are accepted.
  void R1P9Add();
  void R1P9Edit();
  void R2P1Add();
  void R2P1Edit();
  // The section 3 list: a new card starts as a copy of the selected one.
  void R3Add();
  void R3Edit();
  // Asks, then deletes the selected entry of a list.
  void ListDelete(TRowStore &Store);
  // The contributions of rows 060 of subsections 1.1 and 1.2 over every entry: year and months.
  std::array<std::string, 4> R1P11VznSums() const;
  std::array<std::string, 4> R1P12VznSums() const;
  // The calculation buttons of section 1 and of appendices 2, 5 and 6.
  void BitBtnR1_OPSClick();
  void BitBtnR1_OMSClick();
  void BitBtnR1_OSSClick();
  void R1P2ColumnY(const std::string &Row);
  void R1P2ColumnQ(const std::string &Row);
  void R1P2Row050();
  void R1P2Row060();
  void R1P2Row090();
  void R1P5Share();
  void R1P6Share();
  // "След. &период": the report of the next reporting period.
  void BitBtnPeriodClick();
  // The previous-period option is "1".
  bool PrevComputed() const;

  std::unique_ptr<fns::TTaxSender> Sender;
  QTabWidget *PageControl1, *PageControlR1;
  QCheckBox *CheckBoxR1ok, *CheckBoxR2ok;
  QLabel *LabelR1okMsg, *LabelR2okMsg;
  QComboBox *ComboBoxBefOK;
  std::unique_ptr<TLxMaster> MasterR1P1, MasterR1P9, MasterR2P1, MasterR3;
  std::unique_ptr<TRowStore> ListsR1P1, ListsR1P9, ListsR2P1, ListsR3;
  QLineEdit *EditRenumR3;
  QPushButton *BitBtnRenumR3;
  QPushButton *BitBtnFile, *BitBtnImport, *BitBtnZero, *BitBtnPeriod, *BitBtnOK, *BitBtnCancel;
  const std::string FileGuid;

protected:
  void done(int Result) override;
  void reject() override;
  void resizeEvent(QResizeEvent *Event) override;

private:
  void PagesBuild();
  void Section1Build(QWidget *Page);
  void Appendix2Build(QWidget *Page);
  void Section2Build(QWidget *Page);
  void ListsBuild();
  QLineEdit *StoredEdit(QWidget *Parent, const std::string &Key, TFieldKind Kind);
  void ExecuteValuesPut();

  kit::THost &Host;
  TLxIni &Ini;
  TDocValues &Values;
  std::unique_ptr<fns::TTaxCardBind> CardBind;
  // The stored fields of the sections in the order they are read and written.
  std::vector<TStoredField> FStored;
};

} // namespace insurancecontrib17a
