/*
 * Builds two modal dialogs on one grid of amount edits and keeps the totals in step with the
 * entries. The base constructor creates the edits under names made from column letter and row
 * character, and later access goes through Edit by that name. A change in an input row runs
 * ColumnSum for its column, so typing, the copy buttons and PeriodSet all update the totals the
 * same way. The derived constructors fill PanelTop and count on the layout the base has already
 * built. Execute only shows the dialog and reports how it closed; the values stay in the widgets.
 */
#include "forms/pfr/common/section6/CrimAmounts.h"

#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/WrappedCaptions.h"
#include "framework/modules/DllRefBooks10a.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <algorithm>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QVBoxLayout>

namespace pfr {

namespace {

// Indexes 0 to 3 are the input rows, 4 and 5 the computed ones. The constructor's tests on r,
// Period and PeriodSet rely on this order, and RowCaptions runs parallel to it.
constexpr char Rows[] = {'0', '1', '2', '3', '4', 'Y'};
constexpr const char *RowCaptions[] = {"Предыдущий период", "&1 месяц", "2 месяц",
                                       "3 месяц",           "Квартал",  "Год"};
constexpr const char *DopItems[] = {" - <Нет>",           "О4 - Опасный 4",
                                    "В3.4 - Вредный 3.4", "В3.3 - Вредный 3.3",
                                    "В3.2 - Вредный 3.2", "В3.1 - Вредный 3.1"};

std::string Normalized(const std::string &Text) { return StrTrim(StrOfFloat(2, FloatOfStr(Text))); }

// Both base columns take this one pointer, as the constructor compares group headings by address,
// not by text.
const char *const BaseHeading = "База для начисления страховых взносов (не превышающая предел):";

} // namespace

// The sum of base and excess in a period stays as it was and only the split moves, so a second run
// changes nothing. With limit 1000 and bases 600, 300, 300, 100 without excess, the running totals
// are 600, 900, 1200 and 1100: the third period becomes 100 with excess 200, the fourth 0 with
// excess 100.
void BaseLimitApply(const std::string &Limit, std::array<std::string, 4> &Base,
                    std::array<std::string, 4> &Excess) {
  const std::string l = Normalized(Limit);
  std::string c = "0.00";
  for (size_t p = 0; p < 4; ++p) {
    // c carries only the base accepted so far, not the earlier excess, so once the limit is
    // reached each later period is measured from the limit itself.
    const std::string t = Normalized(NumStrSum3(c, Base[p], Excess[p]));
    Excess[p] = NumStrCompare(t, l) > 0 ? Normalized(NumStrSub(t, l)) : "0.00";
    Base[p] = Normalized(NumStrDiff3(t, c, Excess[p]));
    c = p == 0 ? Base[p] : Normalized(NumStrAdd(c, Base[p]));
  }
}

TFormCrimAmounts::TFormCrimAmounts(const char *Name, const std::string &Caption,
                                   std::vector<TAmountColumn> Cols, QWidget *Owner)
    : TLxFormMain(Owner), Columns(std::move(Cols)) {
  setObjectName(QString::fromLatin1(Name));
  setWindowTitle(CpToQt(Caption));
  setMinimumSize(460, 340);
  auto *layout = new QVBoxLayout(this);
  PanelTop = new QWidget(this);
  layout->addWidget(PanelTop);
  Body = layout;
  auto *grid = new QGridLayout;
  layout->addLayout(grid);
  // Grouped heads stand under their group's heading, the others span both head rows.
  const bool grouped = std::any_of(Columns.begin(), Columns.end(),
                                   [](const TAmountColumn &c) { return c.Group != nullptr; });
  // With a group, grid row 0 holds the group headings and row 1 the heads, so amounts start at
  // grid row 2; without one they start at row 1.
  const int top = grouped ? 2 : 1;
  for (size_t c = 0; c < Columns.size(); ++c) {
    auto *head = new QLabel(CpToQt(Columns[c].Header), this);
    head->setWordWrap(true);
    const char *group = Columns[c].Group;
    // Only the first column of a run makes the heading. For columns A, B, D, X with B and D
    // grouped it starts at grid column 2 and spans two, column 0 being taken by the row captions.
    if (group && (c == 0 || Columns[c - 1].Group != group)) {
      size_t span = 1;
      while (c + span < Columns.size() && Columns[c + span].Group == group)
        ++span;
      auto *heading = new QLabel(CpToQt(group), this);
      heading->setWordWrap(true);
      heading->setAlignment(Qt::AlignCenter);
      grid->addWidget(heading, 0, int(c) + 1, 1, int(span));
    }
    grid->addWidget(head, group ? 1 : 0, int(c) + 1, group ? 1 : top, 1);
  }
  for (int r = 0; r < 6; ++r) {
    auto *label = new QLabel(CpToQt(RowCaptions[r]), this);
    if (r < 4)
      LabelRow[size_t(r)] = label;
    grid->addWidget(label, r + top, 0);
    for (size_t c = 0; c < Columns.size(); ++c) {
      auto *e = new QLineEdit(this);
      // Edit finds the field again by this name, "EditB2" for column B and row 2, so the letters
      // must differ within one dialog.
      e->setObjectName(CpToQt(std::string("Edit") + Columns[c].Letter + Rows[r]));
      e->setAlignment(Qt::AlignRight);
      grid->addWidget(e, r + top, int(c) + 1);
      if (r >= 4) {
        // The computed rows skip the textChanged link below, so ColumnSum can write to them
        // without being called again.
        e->setReadOnly(true);
        continue;
      }
      EditKeyPressSet(e, EditKeyAmount);
      EditExitSet(e, EditAmountNormalize);
      const char letter = Columns[c].Letter;
      connect(e, &QLineEdit::textChanged, this, [this, letter] { ColumnSum(letter); });
    }
    // Done after the column loop, when the edit of row 1 exists. The buddy gives the caption's &
    // shortcut a field to focus, and it takes at least one column.
    if (r == 1)
      LabelRow[1]->setBuddy(Edit(Columns[0].Letter, '1'));
  }
  // "Отменить" 8 pixels from the panel's right edge.
  PanelBottom = LxSaveCancelPanelAt(
      this,
      [this] {
        // Rows ends with the two totals, so they are formatted after the inputs, whose rewriting
        // can run ColumnSum and set the totals anew.
        for (const TAmountColumn &c : Columns)
          for (char r : Rows)
            EditAmountNormalize(Edit(c.Letter, r));
        return true;
      },
      8);
  layout->addWidget(PanelBottom);
  layout->addWidget(StatusBarLx);
  BitBtnOK = findChild<QPushButton *>(QStringLiteral("BitBtnOK"));
  BitBtnCancel = findChild<QPushButton *>(QStringLiteral("BitBtnCancel"));
}

// Fitting comes before centring because it can change the size the centre is worked out from. A
// spontaneous show, such as restoring a minimised window, leaves the window where the user put it.
void TFormCrimAmounts::showEvent(QShowEvent *event) {
  TLxFormMain::showEvent(event);
  // The columns' heads wrap, and the dialog grows past its designed height to show them whole
  // (fault mended: at that height they were cut, hiding which amount a column takes).
  WrappedCaptionsFit(this);
  // In the middle of the screen, not over the editor wherever it was moved.
  if (!event->spontaneous())
    UiScreenCentre(this);
}

// Gives null when no edit has that column letter and row.
QLineEdit *TFormCrimAmounts::Edit(char Column, char Row) const {
  return findChild<QLineEdit *>(CpToQt(std::string("Edit") + Column + Row));
}

std::vector<std::string> TFormCrimAmounts::Period(int Row) const {
  std::vector<std::string> values;
  for (const TAmountColumn &c : Columns)
    values.push_back(TextTrimmedOf(Edit(c.Letter, Rows[Row])));
  return values;
}

// Too short a list clears the remaining columns, and surplus values are ignored. The totals are
// not set here, as they follow from the inputs' change signals.
void TFormCrimAmounts::PeriodSet(int Row, const std::vector<std::string> &Values) {
  // As the entry holds them: the two decimals come when a field is left or saved.
  for (size_t c = 0; c < Columns.size(); ++c)
    TextSet(Edit(Columns[c].Letter, Rows[Row]), c < Values.size() ? Values[c] : std::string());
}

// Runs on each text change, so also on half-typed amounts. With 100 in row 0 and 10, 20, 30 in the
// months, the quarter becomes 60 and the year 160.
void TFormCrimAmounts::ColumnSum(char Column) {
  const auto text = [&](char Row) { return TextTrimmedOf(Edit(Column, Row)); };
  const std::string quarter = NumStrSum3(text('1'), text('2'), text('3'));
  TextSet(Edit(Column, '4'), quarter);
  TextSet(Edit(Column, 'Y'), NumStrAdd(text('0'), quarter));
}

TFormCrimSum::TFormCrimSum(TSection6Edition &Edition, QWidget *Owner)
    : TFormCrimAmounts("FormCrimSum", "Суммы доходов и иных вознаграждений...",
                       {{'A', "Суммы доходов всего"},
                        {'B', "всего", BaseHeading},
                        {'D', "в т.ч. по договорам", BaseHeading},
                        {'X', "Суммы, превышающие предел базы"}},
                       Owner),
      Edition(Edition) {
  auto *top = new QHBoxLayout(PanelTop);
  EditCategory = new QLineEdit(PanelTop);
  EditCategory->setObjectName(QStringLiteral("EditCategory"));
  EditCategory->setReadOnly(true);
  // The category codes have up to four letters; the chosen one shows whole.
  EditWidthFit(EditCategory, "ШШШШ");
  top->addWidget(EditCategory);
  ButtonCategory = LxButtonAdd(PanelTop, top, "ButtonCategory", "Категория плательщика");
  Button2 = LxButtonAdd(PanelTop, top, "Button2", "&2", "Суммы \"всего\" скопировать в \"базу\"");
  Button4 =
      LxButtonAdd(PanelTop, top, "Button4", "&4", "Суммы \"базы\" скопировать в \"по договорам\"");
  Button3 = LxButtonAdd(PanelTop, top, "Button3", "&3. Контроль предела базы",
                        "Проверить и исправить превышение предела базы");
  connect(ButtonCategory, &QPushButton::clicked, this, [this] { ButtonCategoryClick(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

// Year is stored before the dialog opens because the category chooser and the limit control read
// it. Period is the number of the quarter's last month: "6" names the rows after months 4, 5 and
// 6. False stands both for missing reference books and for a dialog closed without saving.
bool TFormCrimSum::Execute(const std::string &TheYear, const std::string &Period) {
  TDllRefBooks10a *books = pfrlegacy::RefBooksAlarm(Edition);
  if (!books)
    return false;
  Year = TheYear;
  const int32_t p = IntOfStr(Period);
  // The new caption repeats the & so that row 1 keeps its shortcut.
  LabelRow[1]->setText(CpToQt("&1. " + MonthNameOfNumber(p - 2)));
  LabelRow[2]->setText(CpToQt(MonthNameOfNumber(p - 1)));
  LabelRow[3]->setText(CpToQt(MonthNameOfNumber(p)));
  EditCategory->setFocus();
  const bool ok = UiModalShow(this) == mrOK;
  books->Retreat();
  return ok;
}

void TFormCrimSum::ButtonCategoryClick() {
  TDllRefBooks10a *books = Edition.RefBooks();
  if (!books || books->NotLoaded())
    return;
  const std::string book = Edition.PathSystem() + "Category.LXB", date = Year + "0101";
  std::string k;
  // k enters the chooser as the entry of the code now shown and is turned back into a code
  // afterwards; if nothing is chosen the field keeps its text.
  books->FindKOfPeriodKod(book, date, TextOf(EditCategory), "", k);
  if (books->PFRExecutePeriodK("Категории (" + Year + " год)", book, date, k)) {
    std::string code;
    books->FindKodOf(book, k, "", code);
    TextSet(EditCategory, code);
  }
}

// Row 0 is left alone, as only the months of the quarter are copied.
void TFormCrimSum::Button2Click() {
  for (char r : {'1', '2', '3'}) {
    TextSet(Edit('B', r), TextOf(Edit('A', r)));
    EditAmountNormalize(Edit('B', r));
  }
}

// Copies the bases as they stand, so after Button3Click has cut them the reduced amounts are
// taken.
void TFormCrimSum::Button4Click() {
  for (char r : {'1', '2', '3'}) {
    TextSet(Edit('D', r), TextOf(Edit('B', r)));
    EditAmountNormalize(Edit('D', r));
  }
}

void TFormCrimSum::Button3Click() {
  // The running base is built from this grid alone, so amounts held in other entries of the card
  // would not count towards the limit.
  if (!LimitAllowed) {
    MsgCancel("Сообщение",
              "\rЕсли в Разделе 6.4 указано несколько \"Категорий\",\rто \"Контроль предела "
              "базы\" в данном окне\rНЕ РАБОТАЕТ!\r",
              "Отмена");
    return;
  }
  std::array<std::string, 4> base, excess;
  // All four periods are read before any is written, since the split of a month depends on the
  // periods before it. Columns A and D are not touched.
  for (size_t p = 0; p < 4; ++p) {
    base[p] = TextTrimmedOf(Edit('B', Rows[p]));
    excess[p] = TextTrimmedOf(Edit('X', Rows[p]));
  }
  BaseLimitApply(PensionBaseLimit(Year), base, excess);
  for (size_t p = 0; p < 4; ++p) {
    TextSet(Edit('B', Rows[p]), base[p]);
    TextSet(Edit('X', Rows[p]), excess[p]);
  }
}

TFormCrimDop::TFormCrimDop(QWidget *Owner)
    : TFormCrimAmounts(
          "FormCrimDop", "Суммы доходов и иных вознаграждений (дополнительный тариф)...",
          {{'A', "Сумма выплат и иных вознаграждений, начисленных в пользу физического лица, "
                 "занятого на видах работ, указанных в пункте 1 <*>"},
           {'B', "Сумма выплат и иных вознаграждений, начисленных в пользу физического лица, "
                 "занятого на видах работ, указанных в пунктах 2-18 <*>"}},
          Owner) {
  auto *top = new QHBoxLayout(PanelTop);
  top->addWidget(new QLabel(CpToQt("Код специальной оценки условий труда"), PanelTop));
  ComboBoxKod = new QComboBox(PanelTop);
  ComboBoxKod->setObjectName(QStringLiteral("ComboBoxKod"));
  for (const char *i : DopItems)
    ComboBoxKod->addItem(CpToQt(i));
  // An index of -1 shows the box with nothing selected, where Qt would otherwise preselect the
  // first item added.
  ComboBoxKod->setCurrentIndex(-1);
  top->addWidget(ComboBoxKod);
  auto *note = new QLabel(CpToQt("<*> части 1 статьи 30 Федерального закона от 28 декабря 2013 "
                                 "года N 400-ФЗ \"О страховых пенсиях\""),
                          this);
  note->setWordWrap(true);
  // Under the amounts, above the buttons.
  static_cast<QVBoxLayout *>(Body)->insertWidget(Body->indexOf(PanelBottom), note);
}

std::string TFormCrimDop::CodeGet() const {
  std::string code;
  ComboCodeGet(ComboBoxKod, "", code);
  return code;
}

void TFormCrimDop::CodeSet(const std::string &Code) {
  ComboBoxKod->setCurrentIndex(ComboCodeFind(ComboBoxKod, Code));
}

bool TFormCrimDop::Execute() {
  ComboBoxKod->setFocus();
  return UiModalShow(this) == mrOK;
}

} // namespace pfr
