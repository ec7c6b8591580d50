#pragma once
// The editor of one imputed income tax declaration, TFormD060: the sender and form
// description tabs, Section 1 by OKTMO, the Section 2 pages, Section 3 with the
// cash-register deduction and its register list, over the tax declaration edit cycle. The
// declaration is the record "Основные" of the document folder's Main.LXB, read when the window
// opens and written by "Сохранить" while it is open. An edition gives its texts and tables.
#include "forms/common/HostEdition.h"
#include "forms/common/NextPeriod.h"
#include "forms/common/RowStore.h"
#include "forms/envd/common/D060Edition.h"
#include "forms/envd/common/D060Editor.h"
#include "forms/envd/common/D060Values.h"
#include "forms/fns/common/TaxSender.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class TCheckRun;
class TD060Use;
class TLxBUse;
class TLxBase;
class TLxMaster;

namespace kit {
class THost;
}

namespace envd {

class TFormKKTitem;
class TSection2List;

// "След. &период" of the family's editors: the edition's next-period table over the sender's
// period and year, the correction number reset to "0", then After.
void D060NextPeriodRun(const TD060Edition &Edition, fns::TTaxSender &Sender,
                       std::function<void(const TPeriodMove &Move)> After);

// The host's window hook of an edition: true when the declaration was saved.
bool D060Run(kit::THost &Host, const TD060Edition &Edition, TLxBUse &Record, TDocValues &Values);

class TFormD060 : public TD060Editor {
public:
  TFormD060(kit::THost &Host, const TD060Edition &Edition, TD060Use &Use, TDocValues &Values);
  ~TFormD060() override;

  void Load(TLxBase &Record) override;
  void Save(TLxBase &Record) override;
  TDeclValues DeclValues() const;
  TSection3 R3Values() const;
  bool CheckDeclaration();
  bool CheckSection3Of2017(TCheckRun &Run, const TSection3 &S, const std::string &Year);
  bool CheckSection3Of2018(TCheckRun &Run, const TSection3 &S, const std::string &Year);
  bool CheckSection1(TCheckRun &Run, const std::vector<TPage> &Pages, const TSection3 &S);

  // Section 1.
  void BitBtnR1CalcClick();
  // Section 3 and the deduction.
  void FeatureApply();
  // Section 3's memo shows the chosen line 005 item (empty when none).
  void FeatureMemoShow();
  void Button010Click();
  void Button040Click();
  void BitBtnR3CalcClick();
  void ButtonKktClick();
  // The 2018 form's Section 3 and Section 4.
  void EditR3s010k3Change();
  void Button050Click();
  void KktChoiceShow();
  void KktCarryOver();
  std::string KktTotalNow() const;
  void Timer1Timer();
  void KktAdd();
  void KktEdit();
  void KktDelete();
  void BitBtnKKTrtfClick();
  // Bottom bar.
  void BitBtnFileClick();
  void BitBtnPeriodClick() override;
  // The load-time recalculation of a converted declaration: pages, Section 3, Section 1.
  void RecalculateAll() override;

  std::unique_ptr<fns::TTaxSender> Sender;
  std::unique_ptr<TLxMaster> MasterKKT;
  std::unique_ptr<TRowStore> Kkt;
  std::unique_ptr<TSection2List> R2;
  QComboBox *ComboBoxR3s005k3;
  // The 2017 deduction fields and the "ККТ" button exist in the 2017 form only, line 050, the
  // tax before the expenses and the Section 4 controls in the 2018 form only; the forms without
  // the deduction have neither its tab, its list (MasterKKT, Kkt) nor its note button.
  QLineEdit *EditR3s010k3, *EditR3s020k3, *EditR3s030k3,
      *EditR3KKT1k3 = nullptr, *EditR3KKT2k3 = nullptr, *EditR3KKT3k3 = nullptr, *EditR3s040k3,
      *EditR3s050k3 = nullptr, *EditR3Befk3 = nullptr;
  QPushButton *ButtonR3s010k2, *ButtonR3s040k2, *ButtonR3s050k2 = nullptr, *ButtonR3KKTk2 = nullptr,
                                                *BitBtnR3Calc = nullptr, *BitBtnR1Calc,
                                                *BitBtnR2Calc, *BitBtnKKTrtf = nullptr;
  QLabel *LabelR3Remark = nullptr, *LabelKKTtop = nullptr, *LabelKKTbottom = nullptr;
  QWidget *PanelKKT = nullptr, *PanelKKTbottom = nullptr;
  QRadioButton *RadioButtonKKTall = nullptr, *RadioButtonKKTsum = nullptr;
  // The notices above the tabs and their blink: Timer1Tag counts the ticks.
  std::vector<QLabel *> LabelTop;
  QTimer *Timer1 = nullptr;
  int Timer1Tag = 0;
  // The field of the tax payable: line 040 of the 2017 form, line 050 of the 2018 one.
  QLineEdit *EditPayable() const { return Edition.Section4 ? EditR3s050k3 : EditR3s040k3; }
  QPlainTextEdit *MemoR3 = nullptr;

protected:
  fns::TTaxSender &TaxSender() const override { return *Sender; }

private:
  std::string KktTotal() const;
  std::string KktSum(const char *Key) const;
  bool KktDialogRun(TFormKKTitem &D, const std::string &Others);
};

} // namespace envd
