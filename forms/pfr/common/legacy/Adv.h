#pragma once
// The inventory windows of a legacy pack: TFormAdv63 (ADV-6-3) for the SZV-6-1 and SZV-6-2
// packs, TFormAdv65 (ADV-6-5) for the SZV-6-4 packs, one window over its edition flag. The
// person list fills it; the window shows the pack's period, type, count and sums, takes a
// note, reads the settings card of Adv63.LXB and prints the inventory. Nothing typed in it is
// stored.
#include "forms/pfr/common/legacy/LegacyEdition.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxForm.h"

#include <array>
#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TLxFile;

namespace pfrlegacy {

// What the print button hands the document: marks "X" or " ", the corrected year.
struct TAdvMarks {
  std::array<std::string, 4> Period{" ", " ", " ", " "};
  std::string Half2010 = " ", Year2010 = " ";
  std::string Initial = " ", Corrective = " ", Cancelling = " ";
  std::array<std::string, 4> CorrPeriod{" ", " ", " ", " "};
  std::string CorrYear;
};

class TFormAdv : public TLxFormMain {
public:
  TFormAdv(TLegacyEdition &Edition, bool Nova, QWidget *Owner = nullptr);
  ~TFormAdv() override;

  TLegacyEdition &Edition;
  const bool Nova; // the ADV-6-5 edition
  std::string CategoryCode;
  std::string PackNumber; // ADV-6-5: names the print file
  std::unique_ptr<TLxIni> Ini;

  std::array<QCheckBox *, 4> CheckBoxPeriod, CheckBoxPeriodK; // 3, 6, 9, 12 months
  QCheckBox *CheckBoxIs, *CheckBoxKr, *CheckBoxOt;
  QLineEdit *EditYear, *EditYearK, *Edit2, *Edit3, *Edit4, *Edit5;
  QLineEdit *EditSN, *EditSU, *EditNN, *EditNU;
  QLineEdit *EditPachSum = nullptr, *EditPachStd = nullptr, *EditPachUxx = nullptr;
  QComboBox *ComboBoxDg = nullptr;
  QLabel *LabelYearK;
  QPushButton *BButtonRTF, *BitBtnCancel;

  // Names Adv63.LXB, makes it ready, reads its card and shows the window; nothing when the
  // file cannot be made ready.
  void Execute();
  // The period box of Months (3, 6, 9, 12) of a group checked through the click rules.
  void PeriodTick(bool Corrected, int32_t Months);
  // The kind of the pack ("исходные" ...) as the type boxes.
  void KindTick(const std::string &Kind);
  void CorrPeriodEnable();
  // The print values of the boxes.
  TAdvMarks Marks() const;
  // The print file: ADV63.rtf, or the pack number as four digits + "_A65.rtf".
  std::string PrintFileName() const;
  // "Документ": the inventory written and shown.
  void BButtonRTFClick();

private:
  void PeriodClick(bool Corrected, int Index, bool Checked);
  void TypeClick(QCheckBox *Box, bool Checked);
  void IniFieldsDefine(TLxBase &Record);
  void IniValuesRead(TLxBase &Record);
  bool FBusy = false;
};

class TFormAdv63 : public TFormAdv {
public:
  explicit TFormAdv63(TLegacyEdition &Edition, QWidget *Owner = nullptr)
      : TFormAdv(Edition, false, Owner) {}
};
class TFormAdv65 : public TFormAdv {
public:
  explicit TFormAdv65(TLegacyEdition &Edition, QWidget *Owner = nullptr)
      : TFormAdv(Edition, true, Owner) {}
};

// The inventory documents of the window's edition, into the open file.
void ADV63RtfWrite(const TFormAdv &Form, TLxFile &File, const TAdvMarks &Marks);
void ADV65RtfWrite(const TFormAdv &Form, TLxFile &File, const TAdvMarks &Marks);

} // namespace pfrlegacy
