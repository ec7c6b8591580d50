#pragma once
// The calculation window of the RSV-1 2015 form: the title page, section 1, sections 2.1 to
// 2.5, 3.1 to 3.3, 4, 5 and the section 6 page on one page control, loaded from and saved to
// the card "Основные" of Main.LXB, run by CalcRun with the document values.
#include "forms/common/HostEdition.h"
#include "forms/common/OrgChoice.h"
#include "forms/pfr/PfrCalc15a/Lists.h"
#include "forms/pfr/common/PfrReport.h"
#include "framework/ui/LxForm.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TLxBInfo;
class TLxIni;

namespace kit {
class THost;
}

namespace pfrcalc15a {

// One pack of a register's list as the calculation file lists it: its number, base,
// contributions and persons; of a corrective pack the recalculated sum, of a legacy pack the
// insurance and funded parts; the corrected year and period from its card.
struct TPackLine {
  std::string Pach = {}, Sum = {}, Nach = {}, Kol = {}, Ndo = {}, Snch = {}, Nnch = {}, God = {},
              Per = {};
};

// A pack register the window loads before it shows: its list read again, its highest pack
// number chained into the report's numbering, its line count.
struct TPackRegister {
  std::string Name = {};
  std::function<bool()> ListReload = {};
  // PackNumberMax := the larger of PackNumberBase and the register's highest pack number.
  std::function<void()> PackNumberMaxSet = {};
  std::function<int()> Lines = {};
  // The register's window, shown by its section 2.5 button.
  std::function<void()> Show = {};
  // The total of its persons column, and the page after which the print numbers its pages.
  std::function<int()> Persons = {};
  std::function<void(int)> PagesBeforeSet = {};
  // The packs of its list in the list's order.
  std::function<std::vector<TPackLine>()> Packs = {};
};

class TFormMain : public TLxFormMain {
public:
  TFormMain(kit::THost &Host, TLxIni &Ini, TDocValues &Values);
  ~TFormMain() override;

  // Loads the card, shows the window modally and saves on "Сохранить"; true when the card
  // was written, Values then holding what goes back to the register.
  bool CalcRun();
  void CalcValuesRead(TLxBInfo &Record);
  void CalcValuesWrite(TLxBInfo &Record);
  void CalcDefaultsSet();
  void FirmFieldsFill(bool Full);
  void AddressClear();

  // The check before "Сохранить", "Пе&чать" and "Фа&йл"; none: every check passes.
  std::function<bool(TFormMain &, bool Full)> Check;
  bool CheckAll() { return !Check || Check(*this, true); }

  // Controls by object name.
  QWidget *Control(const std::string &Name) const;
  QLineEdit *Edit(const std::string &Name) const;
  QCheckBox *Box(const std::string &Name) const;
  QComboBox *Combo(const std::string &Name) const;
  // The text of the edit "Edit" + Key, trimmed, and its new text.
  std::string Cell(const std::string &Key) const;
  void CellSet(const std::string &Key, const std::string &Text);
  // The presence box CheckBox + Ok is ticked.
  bool Ticked(const std::string &Ok) const;
  std::string PeriodCode() const;

  // The field rules.
  void EditNumKorrectExit();
  void EditYearExit();
  void EditPachExit();
  void EditPageExit();
  void EditListExit();
  void EditINNChange();
  void EditKPPChange();
  void RadioButtonULEnter();
  void ComboBoxPlatChange();
  void CheckBoxR__okClick(const std::string &BoxName);

  void BitBtnOKClick();
  void BitBtnFirmClick();
  void BitBtnFirmClearClick();
  void MarkModified() { Modified = true; }
  bool Modified = false;

  // The registers of initial ("Ihod"), legacy ("Kard") and corrective ("Krkt") packs, in
  // that order; a register by its name, null when the window has none of it.
  std::vector<TPackRegister> Registers;
  TPackRegister *RegisterOf(const std::string &Name);
  // The chain of step "pack maximum": the next number from EditPach, through every register.
  void PackNumbersChain();

  kit::THost &Host;
  TDocValues &Values;
  pfr::TPfrReport &Report;
  kit::TOrgChoice Firm;
  std::unique_ptr<TSectionList> List21, List24, List4, List5, List501;

  QTabWidget *PageControl1;
  QLineEdit *EditFirm, *EditYear, *EditPach, *EditNumKorrect, *EditPage, *EditList, *EditDate;
  QLineEdit *EditINN, *EditKPP, *EditARus;
  QComboBox *ComboBoxPeriod, *ComboBoxKorrTip, *ComboBoxLikvid, *ComboBoxPlat;
  QRadioButton *RadioButtonUL, *RadioButtonFL;
  QPushButton *BitBtnOK, *BitBtnCancel, *BitBtnPrint, *BitBtnFile, *BitBtnNextPeriod;
  QLabel *LabelINN, *LabelINNInfo, *LabelKPP, *LabelKPPInfo, *LabelDateInfo;

  // Hooks of the bottom buttons and of "Вз&ять начисления из Разделов 2"; none: disabled.
  std::function<void(TFormMain &)> OnPrint, OnFile, OnNextPeriod;

protected:
  void done(int Result) override;

private:
  QWidget *TitlePageMake();
  QWidget *Section1PageMake();
  QWidget *GridPageMake(const std::string &Section, const std::vector<std::string> &Rows,
                        const std::vector<std::string> &Columns, const std::string &Mid, bool Body);
  QWidget *ListPageMake(const std::string &Name, const std::string &Ok,
                        std::vector<QWidget *> &Panels, int Count);
  QWidget *Section25PageMake();
  void ListsMake(QWidget *Panel21, QWidget *Panel24, QWidget *Panel4, QWidget *Panel5,
                 QWidget *Panel501);
  void TitleRead(TLxBInfo &Record, const std::string &Key);
  void TitleWrite(TLxBInfo &Record, const std::string &Key);
  void DocumentValuesShow();

  TLxIni &Ini;
  std::map<std::string, QWidget *> FControls;
};

// The integer value of Text written with at least Width digits, filled with "0"; a longer
// number keeps its last Width digits.
std::string PaddedNumber(const std::string &Text, size_t Width);

} // namespace pfrcalc15a
