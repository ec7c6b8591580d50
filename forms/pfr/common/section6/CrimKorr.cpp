/*
 * Lets the user edit one correction row, made of year, period code and three sums, in a modal
 * dialog, and turns what was found for a person in other packs into such rows. The year leads the
 * dialog: changing it rebuilds the period list, so a row is loaded year first. A caller loads a
 * row, runs the dialog and reads the row back when it was confirmed. The free functions below
 * serve the import: one checks that there is anything to search, one builds rows and asks about
 * repeated periods, one lists the repeats left in a finished table.
 */
#include "forms/pfr/common/section6/CrimKorr.h"

#include "forms/pfr/common/legacy/Kard.h"
#include "forms/pfr/common/legacy/KardView.h"
#include "forms/pfr/common/section6/CrimUse.h"
#include "forms/pfr/common/section6/Register.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

namespace pfr {

namespace {

const std::string CR = "\r";

// A period code has a meaning only together with its year: 3 is nine months in 2011 to 2013 but
// the first quarter in the list used from 2014.
constexpr const char *Periods2010[] = {"1 - полугодие", "2 - год"};
constexpr const char *Periods2011[] = {"1 - 1 квартал", "2 - полугодие", "3 - 9 месяцев",
                                       "4 - год"};
constexpr const char *PeriodsFrom2014[] = {"3 - 1 квартал", "6 - полугодие", "9 - 9 месяцев",
                                           "0 - год"};

// The row's sums in key order after year and period.
enum { KorrYear, KorrPeriod, KorrOps, KorrIns, KorrFund };

QLineEdit *EditOf(QWidget *Parent, const char *Name) {
  auto *e = new QLineEdit(Parent);
  e->setObjectName(QString::fromLatin1(Name));
  return e;
}

std::string Amount(const std::string &Text) { return StrTrim(StrOfFloat(2, FloatOfStr(Text))); }

// Year and period alone form the key, the sums take no part. Both rows must hold at least these
// two cells, as they are indexed unchecked.
bool SamePeriod(const TRowStore::TRow &A, const TRowStore::TRow &B) {
  return NumStrCompare(A[KorrYear], B[KorrYear]) == 0 &&
         NumStrCompare(A[KorrPeriod], B[KorrPeriod]) == 0;
}

} // namespace

// Any year outside 2010 to 2013 gets the last list, 2009 as well as 2014. The span points at
// static arrays, so it stays valid after the return.
std::span<const char *const> KorrPeriodItems(const std::string &Year) {
  const int32_t year = IntOfStr(StrTrim(Year));
  if (year == 2010)
    return Periods2010;
  if (year >= 2011 && year <= 2013)
    return Periods2011;
  return PeriodsFrom2014;
}

TFormCrimKorr::TFormCrimKorr(QWidget *Owner) : TLxFormMain(Owner) {
  setObjectName(QStringLiteral("FormCrimKorr"));
  setWindowTitle(CpToQt("Информация о корректирующих сведениях..."));
  setMinimumSize(460, 280);
  auto *layout = new QVBoxLayout(this);
  auto *head = new QLabel(CpToQt("Период, за который производится корректировка сведений"), this);
  head->setAlignment(Qt::AlignCenter);
  layout->addWidget(head);
  auto *grid = new QGridLayout;
  layout->addLayout(grid);
  EditYear = EditOf(this, "EditYear");
  EditKeyPressSet(EditYear, EditKeyDigits);
  // Leaving the field rewrites the year as a number padded to four digits: 11 becomes 0011, no
  // century is added.
  EditExitSet(EditYear, [](QWidget *e) {
    auto *edit = static_cast<QLineEdit *>(e);
    TextSet(edit, StrPadLeft(StrOfInt(IntOfStr(StrTrim(TextOf(edit)))), '0', 4));
  });
  ComboBoxPeriod = new QComboBox(this);
  ComboBoxPeriod->setObjectName(QStringLiteral("ComboBoxPeriod"));
  grid->addWidget(new QLabel(CpToQt("Год"), this), 0, 0);
  grid->addWidget(EditYear, 0, 1);
  grid->addWidget(new QLabel(CpToQt("Отчетный период (код)"), this), 1, 0);
  grid->addWidget(ComboBoxPeriod, 1, 1);
  auto *sums = new QLabel(CpToQt("Суммы перерасчета страховых взносов (руб. коп.)"), this);
  sums->setAlignment(Qt::AlignCenter);
  grid->addWidget(sums, 2, 0, 1, 2);
  const std::pair<const char *, const char *> amounts[] = {
      {"EditOps", "на обязательное пенсионное страхование с 2014 г."},
      {"EditStr", "на финансирование страховой пенсии"},
      {"EditNak", "на финансирование накопительной пенсии"}};
  // Runs parallel to the names above: entry i receives the field built from amounts[i], so both
  // must keep the same order.
  QLineEdit **edits[] = {&EditOps, &EditStr, &EditNak};
  for (int i = 0; i < 3; ++i) {
    QLineEdit *e = EditOf(this, amounts[i].first);
    e->setAlignment(Qt::AlignRight);
    EditKeyPressSet(e, EditKeyAmount);
    EditExitSet(e, EditAmountNormalize);
    grid->addWidget(new QLabel(CpToQt(amounts[i].second), this), 3 + i, 0);
    grid->addWidget(e, 3 + i, 1);
    *edits[i] = e;
  }
  connect(EditYear, &QLineEdit::textChanged, this, [this] { EditYearChange(); });
  // No change signal has come yet, so the list for the still empty year is filled by hand.
  EditYearChange();
  // "Отменить" 8 pixels from the panel's right edge.
  layout->addWidget(LxSaveCancelPanelAt(
      this,
      [this] {
        // Saving can happen while a field still has the focus, so the exit handlers are run here
        // and the row is read in its normalized form.
        for (QLineEdit *e : {EditYear, EditOps, EditStr, EditNak})
          EditExitRun(e);
        return true;
      },
      8));
  layout->addWidget(StatusBarLx);
  // Looked up by object name, so this must follow the creation of the button panel.
  BitBtnOK = findChild<QPushButton *>(QStringLiteral("BitBtnOK"));
  BitBtnCancel = findChild<QPushButton *>(QStringLiteral("BitBtnCancel"));
}

void TFormCrimKorr::EditYearChange() {
  // Writing the year in full names the same year: the period chosen stays (fault mended: the
  // padding of an empty or short year on leaving or saving dropped the period just chosen).
  const int32_t year = IntOfStr(StrTrim(TextOf(EditYear)));
  // The count test lets the very first call through, whatever FYear holds then.
  if (ComboBoxPeriod->count() > 0 && year == FYear)
    return;
  FYear = year;
  ComboBoxPeriod->clear();
  for (const char *item : KorrPeriodItems(TextOf(EditYear)))
    ComboBoxPeriod->addItem(CpToQt(item));
  // Qt selects the first item added to an empty box; clearing that makes the period a deliberate
  // choice. A move from 2012 to 2013 drops the choice too, though the list is the same.
  ComboBoxPeriod->setCurrentIndex(-1);
}

// The year must be set before the period, because its change signal rebuilds the list and clears
// the selection. Cells missing from a short row count as empty, so an empty row blanks the dialog.
void TFormCrimKorr::RowSet(const TRowStore::TRow &Row) {
  const auto at = [&Row](size_t i) { return i < Row.size() ? Row[i] : std::string(); };
  TextSet(EditYear, at(KorrYear));
  ComboBoxPeriod->setCurrentIndex(ComboCodeFind(ComboBoxPeriod, at(KorrPeriod)));
  TextSet(EditOps, at(KorrOps));
  TextSet(EditStr, at(KorrIns));
  TextSet(EditNak, at(KorrFund));
}

// The cells follow the order of the enum above; with no period chosen its cell is empty.
TRowStore::TRow TFormCrimKorr::Row() const {
  std::string period;
  if (ComboBoxPeriod->currentIndex() >= 0)
    ComboCodeGet(ComboBoxPeriod, "", period);
  return {TextOf(EditYear), period, TextOf(EditOps), TextOf(EditStr), TextOf(EditNak)};
}

void TFormCrimKorr::showEvent(QShowEvent *event) {
  TLxFormMain::showEvent(event);
  // In the middle of the screen, not over the editor wherever it was moved.
  if (!event->spontaneous())
    UiScreenCentre(this);
}

// After a cancel the fields still hold what was typed, so the row should be read only on true.
bool TFormCrimKorr::Execute() {
  EditYear->setFocus();
  return UiModalShow(this) == mrOK;
}

bool CorrectionRegistersReady(const TCrimUse &Use, bool Logged) {
  // Both pointers are tested before the counts below go through them. The first one missing is
  // reported and ends the check.
  for (const auto &[there, name] : {std::pair{Use.VFormKard != nullptr, "VFormKard"},
                                    std::pair{Use.VFormKrkt != nullptr, "VFormKrkt"}})
    if (!there) {
      MsgCancelTextLast("Внимание", "Отменить",
                        CR + "Внутренняя ошибка!" + CR + "Не определен " + name + CR);
      return false;
    }
  // One filled register is enough to go on. Logged adds only the log line; the message appears
  // either way.
  if (Use.VFormKrkt->View->ItemCode.Count() == 0 && Use.VFormKard->View->ItemCode.Count() == 0) {
    if (Logged)
      LogWrite(0, "  Нет корректирующих/отменяющих пачек!");
    MsgCancelTextLast("Внимание", "Отменить", CR + "Нет корректирующих/отменяющих пачек!" + CR);
    return false;
  }
  return true;
}

// A legacy find fills the insurance and funded sums, any other find the first sum, the rest being
// 0.00. If the user agrees to merge, 100 from a corrective pack and 50 and 20 from a legacy one
// for the same period give one row with 100, 50 and 20.
std::vector<TRowStore::TRow> KorrRowsOf(const std::vector<TKorrFound> &Found) {
  std::vector<TRowStore::TRow> rows;
  for (const TKorrFound &f : Found) {
    TRowStore::TRow row = {f.Year, f.Period, f.Legacy ? "0.00" : Amount(f.Ops),
                           f.Legacy ? Amount(f.Ins) : "0.00", f.Legacy ? Amount(f.Fund) : "0.00"};
    // Finds the first row of the period. If the user kept two apart, a third find is asked about
    // again and can only be merged into the first.
    auto same = std::find_if(rows.begin(), rows.end(),
                             [&row](const TRowStore::TRow &r) { return SamePeriod(r, row); });
    if (same != rows.end() &&
        MsgOKCancel("Внимание!",
                    CR + "Обнаружены дублирующиеся периоды:" + CR + "Год=\"" + (*same)[KorrYear] +
                        "\" Период=\"" + (*same)[KorrPeriod] + "\"" + CR + CR +
                        "Сотрудник отражен в нескольких" + CR +
                        "корректирующих (отменяющих) пачках," + CR +
                        "относящихся к одному и тому же периоду." + CR + CR +
                        "Нажмите \"Суммировать\" (рекомендуется)," + CR +
                        "чтобы корректирующие (отменяющие) сведения" + CR +
                        "были просуммированы и отразились" + CR + "единой строкой." + CR + CR +
                        "Нажмите \"Добавить\" (если уверены)," + CR +
                        "чтобы корректирующие (отменяющие) сведения" + CR +
                        "из разных пачек отразились в разных строках." + CR,
                    "Суммировать", "Добавить") == mrOK) {
      // Only the columns this kind of pack carries are added to; the others keep what earlier
      // finds put there.
      if (f.Legacy) {
        (*same)[KorrIns] = StrTrim(NumStrAdd(f.Ins, (*same)[KorrIns]));
        (*same)[KorrFund] = StrTrim(NumStrAdd(f.Fund, (*same)[KorrFund]));
      } else
        (*same)[KorrOps] = StrTrim(NumStrAdd(f.Ops, (*same)[KorrOps]));
      continue;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// Compares neighbours only, so repeats show up when rows of one period stand together; three such
// rows give two lines. Writing the bound as i + 1 keeps an empty table from wrapping the unsigned
// size.
std::string KorrDuplicateLines(const std::vector<TRowStore::TRow> &Rows) {
  std::string lines;
  for (size_t i = 0; i + 1 < Rows.size(); ++i)
    if (SamePeriod(Rows[i], Rows[i + 1]))
      lines += "Год=\"" + Rows[i][KorrYear] + "\" Период=\"" + Rows[i][KorrPeriod] + "\"" + CR;
  return lines;
}

} // namespace pfr
