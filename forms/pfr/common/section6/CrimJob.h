#pragma once
// The person card editor of a section-6 pack: TFormCrimJob with its four lists (6.4 category
// sums, 6.6 corrections, 6.7 additional tariffs, 6.8 periods of service), the accrual of 6.5
// and the check on "Сохранить"; TCrimJob moves a card into the dialog and back. The pack's
// information type locks what the dialog shows; the edition says whether the card has the
// dismissed mark.
#include "forms/common/RowStore.h"
#include "forms/pfr/common/section6/CrimRates.h"
#include "forms/pfr/common/section6/CrimUse.h"
#include "forms/pfr/common/section6/Section6Edition.h"
#include "framework/modules/DllServicePeriods08a.h"
#include "framework/ui/LxBVisIt.h"
#include "framework/ui/LxForm.h"

#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class TLxBInfo;
class TDedUzavPerson;
class TLxMaster;

namespace pfr {

// A list of six lines an entry (kinds 0 earlier months, 1 to 3 the months of the quarter,
// 4 the quarter, 5 the year) over the entries' parallel value lists: the entry's code, then
// Amounts values per period. Line n belongs to entry n div 6; the group number of column 0
// grows with the entries, so the list keeps that order.
class TSixRowList {
public:
  TSixRowList(TLxMaster &Master, TRowGroup Group, int Amounts, TSection6Edition &Edition);
  TLxMaster &Master;
  TRowStore Store;
  TRowSideList<int> Groups;
  const int Amounts;
  TSection6Edition &Edition;

  // Entries read from the card are numbered 0, 1, ...
  void Load(TLxBInfo &Record);
  void Save(TLxBInfo &Record) const { Store.Save(Record); }
  // The list's lines anew; the selection kept on Line.
  void Fill(int Line = -1);
  // The entry of the selected line; -1 for none.
  int EntrySelected() const;
  // A period's amounts of an entry (Period 0..3), and the quarter and year.
  std::vector<std::string> PeriodOf(int Entry, int Period) const;
  void Add(const TRowStore::TRow &Values);
  void Replace(int Entry, const TRowStore::TRow &Values);
  void Delete(int Entry);
  // Column 1: the kind's name, the months after the report's period; amounts two decimals.
  void CellText(int Col, int Row, std::string &Text) const;
};

class TFormCrimJob : public TLxFormMain {
  Q_OBJECT
public:
  explicit TFormCrimJob(TSection6Edition &Edition, QWidget *Owner = nullptr);
  ~TFormCrimJob() override;

  TSection6Edition &Edition;
  // The pack's card access; set by the list view, not owned.
  TCrimUse *CardUse = nullptr;
  int32_t InfoType = 0;

  std::unique_ptr<TLxMaster> MasterStag, MasterSum, MasterDoptar, MasterKorr;
  std::unique_ptr<TSixRowList> Sums, Doptars;
  std::unique_ptr<TRowStore> Stags, Korrs;

  QTabWidget *PageControl;
  QWidget *TabSheetMain, *TabSheet2, *TabSheetKorr, *TabSheetDoptar;
  QLineEdit *EditTbn, *EditSNILS, *EditFio, *EditIm, *EditOt;
  QLabel *LabelSNILSinfo, *LabelNold, *LabelKorr, *LabelKorrRNRinfo, *LabelIKO;
  QCheckBox *CheckBoxFire = nullptr; // none in an edition without the dismissed mark
  QComboBox *ComboBoxIKO, *ComboBoxKorrPeriod;
  QGroupBox *GroupBoxMainKorr, *GroupBoxKorr;
  QLineEdit *EditKorrYear, *EditKorrRNR, *EditNach, *EditNold, *EditDon;
  QPushButton *BitBtnNach, *BitBtnDon, *BitBtnKorrImport, *BitBtnOK, *BitBtnCancel;
  QWidget *PanelKorrImport;

  // The pack's type shown and locked with its corrected period.
  void InfoTypeLock(int32_t Type);
  void ComboBoxIKOChange();
  void EditSNILSChange();
  void EditKorrRNRChange();
  // True when the dialog may close; every finding may be overruled.
  bool CardCheck();
  // The accrued sum of the category entries in the pack's year; empty when none has a rate.
  std::string AccrualCompute(bool Messages) const;
  void BitBtnNachClick();
  void BitBtnDonClick();

  void SumAdd();
  void SumEdit();
  void SumDelete();
  void DoptarAdd();
  void DoptarEdit();
  void DoptarDelete();
  // Section 6.6: its rows by hand, and the import of the person's rows from the document's
  // corrective and legacy packs.
  void KorrAdd();
  void KorrEdit();
  void KorrDelete();
  void BitBtnKorrImportClick();

  void StagAdd();
  void StagEdit();
  void StagDelete();

  // The automatic fill of the import: the person's data and periods of service in the
  // quarter, the year's payments by month merged into the category's 6.4 entry, the accrual.
  void AutoFill(TLxBInfo &Person, const TDedUzavPerson &Payments);

  // The card into the controls and back.
  void CardToForm(TLxBInfo &Card, bool Auto);
  void FormToCard(TLxBInfo &Card);

protected:
  void showEvent(QShowEvent *event) override;

private:
  // What the corrective packs, then the legacy packs, in the order their lists show them,
  // hold for the person of the insurance number.
  std::vector<struct TKorrFound> KorrFind(const std::string &Snils);
  // The year and period the sums dialog names its months by.
  void SumPeriod(std::string &Year, std::string &Period) const;
  // Runs the sums dialog until its category is not another entry's; false when cancelled.
  bool SumRun(class TFormCrimSum &Dialog, int Entry);
  // The outside editor over the period, then the date warnings; false when given up.
  bool StagRun(TServicePeriod &Period, int Skip);
  std::vector<TServicePeriod> StagPeriods() const;
  // A "Вернуться" / "Оставить так" warning; true for "Вернуться".
  static bool Back(const std::string &Text);
};

class TCrimJob : public TLxBVisItJobIt {
public:
  // The person's records of the card import, for one automatic add or change; not owned.
  TLxBInfo *PersonRecord = nullptr;
  TLxBInfo *DedUzavRecord = nullptr;

  // An automatic add or change is saved at once.
  int FormAuto(int32_t Kind, TLxForm *Form, bool IsNew) override;
  void RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  void FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
};

} // namespace pfr
