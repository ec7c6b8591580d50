#pragma once
// The pack header editors of the packs registers. TPackEditor is what every register's editor
// has (number, category, year, information type, the box that opens the fields fixed once a
// pack exists); TKardJob runs the register's editor, moving a pack record into it and back, and
// offers to delete the person file of a deleted pack; TFormKardJob is the legacy packs' editor
// with its checks and calculators.
#include "forms/pfr/common/legacy/KardUse.h"
#include "forms/pfr/common/legacy/LegacyEdition.h"
#include "forms/pfr/common/legacy/PackCheck.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxBVisIt.h"
#include "framework/ui/LxForm.h"

#include <array>
#include <map>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QVBoxLayout;
class TDllRefBooks10a;

namespace pfrlegacy {

// The roles of the sum edits of a page: typed in, worked out, percentages.
enum class TKardSumRole { Entry, Result, Percent };

// One sum edit of a page by its record key (the previous-report page stores "ы" + key).
struct TKardSumEdit {
  const char *Key, *Name;
  TKardSumRole Role;
};
// The 22 edits of a page in their order: payments, debt at start, current period; first the
// insurance part, then the funded part.
std::span<const TKardSumEdit> KardSumEdits();

// Payment distribution of one part: the payment total pays the debt at start first, then the
// current accrual; what is left over is an overpayment, what stays unpaid a debt.
struct TKardPayment {
  std::string DebtPaid, CurrentPaid, Overpaid, DebtLeft;
};
// Rules: how the edition reads and writes the decimal texts.
TKardPayment KardPaymentSplit(std::string Total, std::string Debt, std::string Current,
                              const TLxNumRules &Rules = NumRulesStandard);
// paid / accrued x 100 with twelve decimals, 0 for nothing accrued.
std::string KardPercent(const std::string &Paid, const std::string &Accrued,
                        const TLxNumRules &Rules = NumRulesStandard);

// The category book of the pack editors (Category.LXB of the system folder) on 1 January of
// the year: whether the category has an entry then, and the chooser opened on the category
// (true, Category replaced, when the user picked one). A missing module says so: false.
bool CategoryValidIn(TLegacyEdition &Edition, const std::string &Year, const std::string &Category);
bool CategoryChoose(TLegacyEdition &Edition, const std::string &Year, std::string &Category);
// The box of a renumbered pack whose person file is at the new number already; empty when
// there is none (or the number did not change).
std::string PackFileTakenText(TLegacyEdition &Edition, const std::string &OldNumber,
                              const std::string &NewNumber);
// Gives the person file of a renumbered pack its new name (logged); when it cannot, the box
// says so and the answer is false: the pack keeps its old number with its cards. OldQuoted:
// the log line quotes the old name too.
bool PackFileRenameTold(TLegacyEdition &Edition, const std::string &Form,
                        const std::string &OldNumber, const std::string &NewNumber,
                        bool OldQuoted = true);

// After a pack's card Code was deleted (nothing when the delete was refused and the card is
// still there): unless another card of the register has its number (or, without
// WithoutFile, the file is gone), the question asks whether the person file goes too; a file
// another user holds stays.
void PackFileDeleteOffer(TLxBUseIt &Use, int32_t Kind, const std::string &Code,
                         const std::string &PackNumber, const std::string &File,
                         const std::string &Question, bool WithoutFile);

// A packs register's pack editor: its number, category (chosen from the book of the year), year
// and information type, "Разрешить исправление" that opens the fields fixed once a pack exists,
// "Сохранить" after the checks and "Отменить". Each register's editor lays out and moves its
// own fields.
class TPackEditor : public TLxFormMain {
  Q_OBJECT
public:
  explicit TPackEditor(TLegacyEdition &Edition, QWidget *Owner = nullptr);

  TLegacyEdition &Edition;
  TKardUse *Use = nullptr; // the register's; set by the list view
  // The pack number the edited record had (empty for a new pack).
  std::string PachOld;

  QCheckBox *CheckBoxEn = nullptr;
  QPushButton *BitBtnOK = nullptr, *BitBtnCancel = nullptr, *ButtonKt = nullptr;
  QLineEdit *EditPach = nullptr, *EditKt = nullptr, *EditYear = nullptr;
  QComboBox *ComboBoxSv = nullptr;

  // The fields fixed once a pack exists, opened or closed.
  virtual void FixedFieldsEnable(bool On) = 0;
  // The fields open as the editor is shown: those of a new pack only.
  virtual void ShownFieldsEnable(bool IsNew) { FixedFieldsEnable(IsNew); }
  virtual void ComboBoxSvChange() = 0;
  // The checks on "Сохранить": the first that fails shows its box and takes the focus.
  virtual bool PackCheck() = 0;
  // The values of a new pack record before it fills the editor.
  virtual void RecordNew(TLxBase & /*Record*/) {}
  // The pack record into the boxes and back.
  virtual void RecordToForm(TLxBase &Record) = 0;
  virtual void FormToRecord(TLxBase &Record) = 0;

  void CheckBoxEnClick();
  void EditYearExit();
  void ButtonKtClick();

protected:
  void showEvent(QShowEvent *event) override;
  // The row under the fields ("Разрешить исправление", "Сохранить" and "Отменить" with their
  // hints), the status bar, and the handlers of the shared boxes; made once the boxes exist.
  void ButtonsRowMake(QVBoxLayout *Main, const char *OkHint, const char *CancelHint);
};

class TFormKardJob : public TPackEditor {
  Q_OBJECT
public:
  TFormKardJob(TLegacyEdition &Edition, QWidget *Owner = nullptr);

  QCheckBox *CheckBoxDolg;
  QLineEdit *EditKol, *EditRNRcorr;
  QLabel *LabelPach, *LabelSv, *LabelRNRcorrInfo, *LabelYear, *LabelRNR, *LabelDgv;
  QComboBox *ComboBoxFr, *ComboBoxDg;
  QGroupBox *GroupBoxPeriod;
  std::array<QCheckBox *, 4> CheckBoxPeriod; // 1 квартал, 1 полугодие, 9 месяцев, год
  QLineEdit *EditPachSum, *EditPachStd, *EditPachUxx, *EditPachSN, *EditPachSU, *EditPachNN,
      *EditPachNU;
  QTabWidget *PageControl;
  // The two pages: 0 the current report's sums, 1 the previous report's.
  struct TPage {
    QWidget *Frame = nullptr;
    std::map<std::string, QLineEdit *> Edits; // by the current page's key
    // The column heads, by the key of the insurance part's edit under each.
    std::map<std::string, QLabel *> Heads;
    QPushButton *ButtonSEq = nullptr, *ButtonNEq = nullptr, *ButtonSDist = nullptr,
                *ButtonNDist = nullptr;
  };
  std::array<TPage, 2> Pages;

  // The ticked period as months (3, 6, 9, 12), 0 for none; the first ticked in box order.
  int32_t PeriodMonths() const;
  // Ticks the box of these months through the box rules (2010 has half-years only).
  void PeriodTick(int32_t Months);

  void FixedFieldsEnable(bool On) override;
  void ComboBoxSvChange() override;
  bool PackCheck() override;
  void RecordToForm(TLxBase &Record) override;
  void FormToRecord(TLxBase &Record) override;

  // The handlers.
  void CheckBoxDolgClick();
  void PeriodBoxClick(int Index, bool Checked);
  void EditRNRcorrChange();
  void PercentsCompute(int Page);
  void PaymentTotal(int Page, bool Funded);
  void PaymentDistribute(int Page, bool Funded);
  // The header as the checks read it.
  TPackHeader Header() const;
  // The checks of the header on "Сохранить" (Use set); an edition with other rules has its
  // own.
  virtual TPackCheckFailure HeaderCheck(const TPackHeader &Header);

private:
  // Enables a page and colours its edits, or disables it greyed, zeroing its 18 sums.
  void PageSet(int Page, const std::string &Caption, bool On, bool Zero);
  bool FPeriodBusy = false;
};

// What a packs register's pack editor is: the dialog its list makes, and the question asked
// after a pack's card was deleted while its person file stays.
struct TKardEditor {
  TPackEditor *(*Make)(TLegacyEdition &Edition);
  std::string DeleteQuestion;
  // The question is asked also when the pack has no person file.
  bool AskWithoutFile;
};
const TKardEditor &LegacyKardEditor();

// The card job of a packs register over its pack editor: the fixed fields open for a new pack
// only, the record moved by the editor, and after a pack's card was deleted the question
// whether its person file goes too.
class TKardJob : public TLxBVisItJobIt {
public:
  explicit TKardJob(TLegacyEdition &Edition, const TKardEditor &Editor = LegacyKardEditor())
      : Edition(Edition), Editor(Editor) {}
  TLegacyEdition &Edition;
  const TKardEditor &Editor;
  // The person file of the pack being deleted.
  std::string PersonFileName;

  int FormShow(int32_t Kind, TLxForm *Form, bool IsNew) override;
  void RecordNew(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  void RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  void FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  void RecordDeleteBefore(int32_t Kind, TLxBase &Record, TLxBCnt *Counter) override;
  void RecordDeleteAfter(int32_t Kind, TLxBase &Record, TLxBCnt *Counter) override;

private:
  std::string FDeletedCode, FDeletedPach;
};

} // namespace pfrlegacy
