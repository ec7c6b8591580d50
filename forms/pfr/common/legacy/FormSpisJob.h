#pragma once
// The person card editors of the legacy packs: TFormSpisJob for the SZV-6-1 and SZV-6-2 packs,
// TFormNovaJob for the SZV-6-4 packs, one window whose edition follows the pack's file object
// (the contract type, no address and the larger calculation tab of SZV-6-4). The card job
// TSpisJob runs it by hand or, for the import, without showing it: the card is then filled
// from the person's personnel card and payroll record.
#include "forms/pfr/common/legacy/PackUse.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/modules/DllServicePeriods08a.h"
#include "framework/ui/LxBVisIt.h"
#include "framework/ui/LxFieldRows.h"
#include "framework/ui/LxForm.h"

#include <memory>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TLxBInfo;
class TLxMaster;
class TRowStore;

namespace pfrlegacy {

// What the editors reach beyond the card file: the edition's folders (the address
// directory's Init.LXB in the document folder, VozPf.LXB in the system folder) and the two
// outside modules, which may be missing (their buttons then change nothing).
struct TPersonEditorPlace {
  TLegacyEdition *Edition = nullptr;
  TDllAddrDir08a *AddrDir = nullptr;
  TDllServicePeriods08a *ServicePeriods = nullptr;
  // The rate book of the contributions computed from a payroll record.
  std::string VozPfFile() const;
};

// The insurance number of a person card before it is saved: a wrong number, then another card
// of the person file with it, each box with "Вернуться" and "Оставить так"; false when the
// user went back. Code is the edited card's (empty for a new one).
bool PersonNumberCheck(const std::string &FileName, const std::string &Code,
                       const std::string &Number);

// The card job of a pack's person list. Person and Payroll are set by the import for one
// person (not owned); the automatic add or edit always saves.
class TSpisJob : public TLxBVisItJobIt {
public:
  TLxBInfo *Person = nullptr;
  TLxBInfo *Payroll = nullptr;
  std::string CategoryCode, InfoKind;
  TPersonEditorPlace Place;

  int FormAuto(int32_t Kind, TLxForm *Form, bool IsNew) override;
  void RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  void FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;

  TPackUse &PackUse() const { return static_cast<TPackUse &>(*Use); }
};
using TNovaJob = TSpisJob;

// A button of groups 5.1 and 8.1: the edits it reads and fills, the pack sums of the share
// (the paid one follows the accrued one) and where the focus goes.
struct TSumButton {
  const char *Button, *Total, *Current, *Debt, *Focus;
};
struct TShareButton {
  const char *Button, *Debt, *Current, *PaidDebt, *PaidCurrent, *Total;
  int SumDebt, SumCurrent;
  const char *Focus;
};

class TFormSpisJob : public TLxFormMain {
public:
  // The window of Use's edition; Use and Place outlive it.
  TFormSpisJob(TPackUse &Use, const TPersonEditorPlace &Place, QWidget *Owner = nullptr);
  ~TFormSpisJob() override;

  TPackUse &Use;
  const TPersonEditorPlace Place;
  const bool Nova; // the SZV-6-4 edition
  std::string InfoKind;
  TAddressParts AddressParts;
  std::unique_ptr<TLxMaster> Periods;
  std::unique_ptr<TRowStore> PeriodLists;

  // The card's values into the controls, the controls into the card. The import's fill
  // starts from empty controls, so one window serves a whole import.
  void CardToForm(TLxBInfo &Card);
  void ImportToForm(TLxBInfo &Person, TLxBInfo &Payroll);
  void CalcAmountsShow(bool Imported);
  void FormToCard(TLxBInfo &Card);
  // Every control, the address and the periods emptied.
  void Clear();

  void FormActivate();
  // The enabling and the sums by the pack's information type; again whenever an outside module's
  // window returns the editor to the front.
  void KindEnablingApply();
  // After the address directory or the periods module.
  void ModuleReturned();
  // The save check; true when the window may close with OK.
  bool BitBtnOKClick();
  void EditPFNChange();
  void ButtonARusClick();
  // The paid shares and the "=" sums of groups 5.1 and 8.1, the differences.
  void ShareRun(const TShareButton &Button);
  void SumRun(const TSumButton &Button);
  void BitBtnDonClick();
  void BitBtnDouClick();
  // The calculation tab.
  void ButtonCalcQClick();
  void ButtonCalcYClick();
  void ButtonCalcClick();
  void BitBtnSumToStdUxxClick();
  void BitBtn1Click();
  void BitBtn2Click();
  // The service periods.
  void PeriodAdd();
  void PeriodEdit();
  void PeriodDelete();

  QLineEdit *Edit(const std::string &Name) { return Fields.Edit(Name); }
  std::string Text(const std::string &Name);
  void TextPut(const std::string &Name, const std::string &Text);

  TLxFieldRows Fields;
  QTabWidget *PageControl;
  QWidget *TabSheetMain, *TabSheetStag, *TabSheetCalc;
  QGroupBox *GroupBoxAccrued, *GroupBoxPaid, *GroupBoxRan, *GroupBoxRau;
  QPushButton *ButtonARus, *BitBtnOK, *BitBtnCancel, *ButtonCalc, *ButtonCalcQ,
      *ButtonCalcY = nullptr, *BitBtnSumToStdUxx = nullptr, *BitBtn1, *BitBtn2;
  QLineEdit *EditAdr;
  QComboBox *ComboBoxDg = nullptr;
  QLabel *LabelPFNInfo, *LabelS, *LabelN, *LabelA;
  QPlainTextEdit *MemoCalc;

protected:
  void showEvent(QShowEvent *Event) override;

private:
  // The service-period module's editor over Period, then the warnings; false when the user
  // gave up. Skip is the edited row (-1 for a new period).
  bool PeriodRun(TServicePeriod &Period, int Skip);
  // The warnings of one period; false at the first "Вернуться".
  bool PeriodWarnings(const TServicePeriod &Period, int Skip, bool ByBound = false);
  std::vector<TServicePeriod> PeriodRows() const;
  void AddressShow();
  // The card's or the person record's 21 address parts, trimmed unless the edition keeps them.
  void AddressPartsTake(TLxBInfo &Card);
  void DifferencesCompute();
  bool Shown = false;
};

// The SZV-6-4 window is the same engine over a TNovaUse.
using TFormNovaJob = TFormSpisJob;

// The editor of the job's pack, for a list view's EditFormCreate; owned by the caller.
TFormSpisJob *PersonEditorMake(TSpisJob &Job);

// The entry of a list window: adds (Code empty) or edits the card Code of the job's file in
// its editor; true when the card was saved, Code then naming it.
bool PersonCardRun(TSpisJob &Job, std::string &Code);

} // namespace pfrlegacy
