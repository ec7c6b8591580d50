#pragma once
// The import dialog "Импорт...": the calculation's appendices 1, 2 and 9 and its section 3
// from the funds product's DedUzav.LXB and the personnel product's Main.LXB of the report
// year, with the choice of a special database when the products list one. The month lists
// show the person the run is at.
#include "forms/fns/InsuranceContrib17a/ImportRun.h"
#include "framework/ui/LxForm.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace insurancecontrib17a {

class TFormMain;

class TFormImpKKV : public TLxForm {
public:
  TFormImpKKV(THeadVar &Globals, QWidget *Owner = nullptr);

  // The special databases' choice, then the dialog until it closes.
  void DialogShow();
  // The year as four digits and its base limits.
  void EditYearExit();
  // The category and tariff code of the contributions code shown.
  void EditVeskvChange();
  // One run over the cards of the year.
  void BitBtnGoClick();

  TFormMain *MainForm = nullptr;

  QWidget *PanelChDir;
  QComboBox *ComboBoxChDir, *ComboBox1;
  QLineEdit *EditYear, *EditVeskv, *EditKodTarif, *EditCtgr, *EditKod;
  QPushButton *BitBtnGo, *BitBtnCancel;
  QLabel *LabelPFRF, *LabelFSS;
  QProgressBar *Gauge1;
  // The month lists in the order of TMonthList.
  std::vector<QListWidget *> MonthLists;
  QListWidget *ListBoxOrdel;
  QRadioButton *RadioButton1, *RadioButton2;

protected:
  // Escape and the title bar's close do nothing while a run holds "Закрыть" disabled.
  void reject() override;

private:
  // The run after the folders were chosen; false when it stopped before the targets changed.
  bool Run();
  bool YearServed();
  // The person's lists and card code; with Codes also his contributions code, category and
  // tariff code, which a person takes only after his personnel card.
  void PersonShow(const TImportPerson &Person, bool Codes);
  void TargetsPut(const TImportTargets &Targets);
  // Category and tariff code of a contributions code, read from the tariff book once a run.
  const std::pair<std::string, std::string> &KtrfOf(const std::string &Year,
                                                    const std::string &Code);

  THeadVar &Globals;
  std::string FClosing;
  std::vector<std::string> FChoices;
  std::unordered_map<std::string, std::pair<std::string, std::string>> FKtrf;
};

} // namespace insurancecontrib17a
