#pragma once
// The calculation window: the sender and title tabs, Section 1 with its rate blocks and lines
// 060 to 090, Section 2 with its lines, the special database bar of the import, and the
// commands of the bottom bar. The calculation is the settings card "Основные" of the document
// folder's Main.LXB.
#include "forms/common/HostEdition.h"
#include "forms/common/RowStore.h"
#include "forms/fns/IncomeCalc16a/Calc.h"
#include "forms/fns/common/TaxCardClose.h"
#include "forms/fns/common/TaxSender.h"
#include "framework/ui/LxForm.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TLxBase;
class TLxIni;
class TLxMaster;

namespace kit {
class THost;
}

namespace incomecalc16a {

std::unique_ptr<TLxBUse> RecordMake();
// The host's window hook: true when the calculation was saved.
bool RunWindow(kit::THost &Host, TLxBUse &Record, TDocValues &Values);

class TFormD060 : public TLxFormMain {
public:
  TFormD060(kit::THost &Host, TLxIni &Ini, TDocValues &Values);
  ~TFormD060() override;

  bool ModalRun();
  void ValuesToForm(TLxBase &Record);
  void FormToValues(TLxBase &Record);
  // What the XML file reads.
  TCalcValues CalcValues() const;
  bool CalcCheck();

  void LoadingBegin() { ++LoadingDepth; }
  void LoadingEnd() {
    if (LoadingDepth > 0)
      --LoadingDepth;
  }
  void ModifiedSet() {
    if (LoadingDepth == 0)
      Modified = true;
  }
  void ModifiedClear() {
    if (LoadingDepth == 0)
      Modified = false;
  }

  // Section commands.
  void Section1Add();
  void Section1Edit();
  void Section1Delete();
  void Section2Add();
  void Section2Edit();
  void Section2Delete();
  void Section2Split();
  void Section2Merge();
  // Bottom bar.
  void BitBtnOKClick();
  void BitBtnFileClick();
  void BitBtnImportClick();
  void BitBtnZeroClick();
  void BitBtnPeriodClick();
  // The import from the payroll totals module with the payroll database folder of a special
  // database, empty for the current one.
  void ImportMirvan(const std::string &Folder);
  // Lines 060 to 090 as the integers they begin with.
  void LinesNormalise();

  std::vector<TRateBlock> Section1() const;
  std::vector<TDateLine> Section2() const;
  void Section1Put(const std::vector<TRateBlock> &Blocks, bool Clear);
  void Section2Put(const std::vector<TDateLine> &Lines, bool Clear);

  bool Modified = false;
  int LoadingDepth = 0;
  const std::string FileGuid;

  QTabWidget *PageControl1;
  std::unique_ptr<fns::TTaxSender> Sender;
  std::unique_ptr<TLxMaster> MasterR1, MasterR2;
  std::unique_ptr<TRowStore> R1, R2;
  TRowSideList<std::string> Comments;
  QLineEdit *Edit060, *Edit070, *Edit080, *Edit090;
  QPushButton *BitBtnSeparate, *BitBtnMerge;
  QWidget *PanelBD;
  QComboBox *ComboBoxBD;
  QPushButton *BitBtnFile = nullptr, *BitBtnImport = nullptr, *BitBtnZero = nullptr,
              *BitBtnPeriod = nullptr, *BitBtnOK = nullptr, *BitBtnCancel = nullptr;

protected:
  void done(int Result) override;
  void reject() override;
  // The bottom bar's buttons take their widths from the bar's.
  void resizeEvent(QResizeEvent *Event) override;

private:
  void ExecuteValuesPut();
  void MastersBind();
  void R2Buttons();

  kit::THost &Host;
  TLxIni &Ini;
  TDocValues &Values;
  std::unique_ptr<fns::TTaxCardBind> CardBind;
};

} // namespace incomecalc16a
