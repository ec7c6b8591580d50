#pragma once
// The ADV-11 statement of a pack: four tables of sums in the pack's number + "Adv.LXB" (one
// settings card "АДВ-11"), the row editor TFormAdvStart, the accrued sums taken from the
// SZV-4 packs, the debt at the end worked out, the check, and the card saved on "Сохранить".
#include "forms/pfr-records/PersRecords4_06a/AdvCalc.h"
#include "forms/pfr-records/PersRecords4_06a/StatementFiles.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxForm.h"

#include <array>
#include <memory>
#include <string>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TLxMaster;
class TRowStore;

namespace persrecords4_06a {

struct TSzv4Doc;
class TAdvFileWindow;

// The row editor: the accrual sign (Edit5) or the year (Edit1), whichever the table uses, and
// the three whole sums.
class TFormAdvStart : public QDialog {
  Q_OBJECT
public:
  explicit TFormAdvStart(QWidget *Owner = nullptr);
  QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5;
  QPushButton *BitBtnOK, *BitBtnCancel;
  // The key given, and not every sum zero unless the user keeps it so.
  bool RowCheck();

protected:
  void showEvent(QShowEvent *Event) override;
};

// What the pack list passes in.
struct TAdvPassed {
  std::string PackNumber, TariffCode, ExtraSum, SavingsSum, InsuranceSum, PersonsCount, PacksCount;
};

class TFormADV : public TLxFormMain {
  Q_OBJECT
public:
  explicit TFormADV(TSzv4Doc &Doc, QWidget *Owner = nullptr);
  ~TFormADV() override;

  TSzv4Doc &Doc;
  TLxIni Settings;
  TAdvPassed Passed;
  QLineEdit *EditPachCount, *EditPeopCount, *EditKod, *EditVed;
  QComboBox *ComboBox1;
  QTabWidget *PageControl1;
  QPushButton *BitBtnNormalize, *BButtonRTF, *BitBtnFile, *BitBtnXml, *BitBtnOK, *BitBtnCancel,
      *BitBtnNach, *BitBtnCalc;
  std::array<std::unique_ptr<TLxMaster>, AdvTableCount> Masters;
  std::array<std::unique_ptr<TRowStore>, AdvTableCount> Tables;

  void FileNameSet(const std::string &Name) { Settings.FileNameSet(Name); }
  // Loads the card, shows the passed values, asks about a changed count of persons and shows
  // the window; "Сохранить" saves the card after the check, and a failed save keeps it open.
  void Execute(const TAdvPassed &Passed);

  // A table as its rows stand, in display order, and the table replaced by rows.
  TAdvTable Table(int Index) const;
  void TableSet(int Index, const TAdvTable &Rows);

  bool StatementCheck();
  void AccruedTake();
  void DebtEndCalc();
  void Normalize();
  // No row other than SkipRow has Key.
  bool RowKeyUnique(int Index, const std::string &Key, int SkipRow) const;
  void RowAdd(int Index);
  void RowEdit(int Index);
  void RowDelete(int Index);
  void BitBtnOKClick();
  // The statement's flat file and XML file, each after the check.
  void BitBtnFileClick();
  void BitBtnXmlClick();
  // "Доку&мент": after the check, the statement printed into the pack's "AD11.rtf" and shown.
  void BButtonRTFClick();
  // A list as shown, with its totals row's texts.
  TAdvList List(int Index) const;

protected:
  void showEvent(QShowEvent *Event) override;

private:
  void FileRun(TAdvFileWindow &Window, const std::string &Separator);
  // The editor until the row is taken or cancelled; true with Row filled.
  bool RowRun(int Index, TAdvRow &Row, int SkipRow);
};

} // namespace persrecords4_06a
