#pragma once
// The pack editor of the section-6 registers. TFormRegisterJob is the dialog, one frame for
// both registers: the initial one (TFormIhodJob) shows the report's period in four boxes, the
// corrective one (TFormKrktJob) a year, a period list, the corrected registration number and
// the additional sum. TRegisterJob moves a pack card into the dialog and back, renames the
// pack's card file with its number and offers to delete it with the pack.
#include "forms/pfr/common/legacy/PackFileJob.h"
#include "forms/pfr/common/section6/RegisterUse.h"
#include "forms/pfr/common/section6/Section6Edition.h"
#include "framework/ui/LxForm.h"

#include <array>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace pfr {

class TFormRegisterJob : public TLxFormMain {
  Q_OBJECT
public:
  TFormRegisterJob(TSection6Edition &Edition, bool Corrective, QWidget *Owner = nullptr);

  TSection6Edition &Edition;
  const bool Corrective;
  // The register's record access, for the uniqueness of the number; set by the list view.
  TRegisterUse *Use = nullptr;
  // The number the pack had when the dialog opened; empty for a new pack.
  std::string PachOld;

  QLineEdit *EditPach = nullptr, *EditYear = nullptr, *EditPachSum = nullptr,
            *EditPachNach = nullptr, *EditKol = nullptr;
  QLineEdit *EditKorrRNR = nullptr, *EditPachDon = nullptr;
  QComboBox *ComboBoxSv, *ComboBoxPeriod = nullptr;
  QLabel *LabelKorrRNR = nullptr, *LabelKorrRNRinfo = nullptr;
  QGroupBox *GroupBoxPeriod;
  // Initial editor: 1 квартал, 1 полугодие, 9 месяцев, год.
  std::array<QCheckBox *, 4> CheckBoxPeriod = {};
  QCheckBox *CheckBoxEn;
  QPushButton *BitBtnOK, *BitBtnCancel;

  void ComboBoxSvChange();
  void CheckBoxEnClick();
  void EditYearExit();
  // The period code of the ticked box or chosen item; empty for none.
  std::string PeriodCode() const;
  // Shows the period: ticks its box or chooses its item.
  void PeriodShow(const std::string &Period);
  // The checks on "Сохранить"; the first that fails shows its box and takes the focus.
  bool RegisterCheck();

protected:
  void showEvent(QShowEvent *event) override;

private:
  // A failed check: its box, the focus.
  bool Refuse(const std::string &Text, QWidget *Focus);
  // Whether a pack of the register file other than Code carries the number.
  bool NumberTaken(const std::string &File, const TRegisterTable &Table, const std::string &Number,
                   const std::string &Code);
};

class TFormIhodJob : public TFormRegisterJob {
  Q_OBJECT
public:
  explicit TFormIhodJob(TSection6Edition &Edition, QWidget *Owner = nullptr)
      : TFormRegisterJob(Edition, false, Owner) {}
};
class TFormKrktJob : public TFormRegisterJob {
  Q_OBJECT
public:
  explicit TFormKrktJob(TSection6Edition &Edition, QWidget *Owner = nullptr)
      : TFormRegisterJob(Edition, true, Owner) {}
};

class TRegisterJob : public pfrlegacy::TPackFileJob {
public:
  explicit TRegisterJob(TSection6Edition &Edition);
  TSection6Edition &Edition;

  int FormShow(int32_t Kind, TLxForm *Form, bool IsNew) override;
  void RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  void FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;

protected:
  // The pack's card file, by its number.
  std::string PackFileOf(TLxBase &Record) override;
};
using TIhodJob = TRegisterJob;
using TKrktJob = TRegisterJob;

// A new pack's number: the counter plus one, or the next after it whose card file is not
// there, five characters.
std::string Section6PackNumberNew(TSection6Edition &Edition);

} // namespace pfr
