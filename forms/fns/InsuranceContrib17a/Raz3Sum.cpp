/*
 * Builds and runs the modal editor of one payer category's sums: a grid of five rows by six
 * columns, where the quarter and year columns and the computed contributions follow from the other
 * cells. The grid cells are the only store of the amounts; they are found by object name and read
 * and written as text. A change in a cell refreshes its row's totals, and a change in the
 * payments, base or contracts also recomputes the contributions from the base and the category's
 * rate. Run sets the year and month before it shows the window, since the rate and the base limit
 * depend on them. The base may not exceed the year's limit when the window is accepted, and one
 * button trims it to fit.
 */
#include "forms/fns/InsuranceContrib17a/Raz3Sum.h"

#include "forms/fns/InsuranceContrib17a/Calc.h"
#include "forms/fns/InsuranceContrib17a/EditorButtons.h"
#include "forms/fns/InsuranceContrib17a/HeadVar.h"
#include "framework/modules/DllRefBooks10a.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <vector>

namespace insurancecontrib17a {

namespace {

// The row and column keys are glued into the object names of the cells: row "B" and column "2"
// give "EditB2". Cell looks them up by that name, so a key changed here must change in each call
// that spells it out.
const char *const Rows[] = {"A", "B", "D", "VCalc", "V"};
// Matched to Rows by index, so both lists must keep the same order and length.
const char *const RowCaptions[] = {"Суммы доходов всего",
                                   "База для начисления страховых взносов (не превышающая "
                                   "предел): всего",
                                   "в т.ч. по договорам", "Суммы взносов ОПС автоматич. исчислены",
                                   "суммы для расчета"};
// "0" is the previous period, "1" to "3" the months, "4" the quarter and "Y" the year; the last
// two are filled by RowTotals.
const char *const Columns[] = {"0", "1", "2", "3", "4", "Y"};

// The pension rates of the payer categories in 2017 and 2018 (null: not listed that year).
struct TCategoryRate {
  std::vector<const char *> Categories;
  // A null leaves the rate empty in CategoryOpsRate, which differs from the listed rate "0".
  const char *Rate2017, *Rate2018;
};
// A code stands in one line only. For example "ХО" gives "8" for 2017 and "13" for 2018, while
// "КЛН" gives no rate for 2017.
const std::vector<TCategoryRate> CategoryRates = {
    {{"НР", "ВЖНР", "ВПНР"}, "22", "22"},
    {{"ХО", "ВЖХО", "ВПХО", "ТВЭЗ", "ВЖТЗ", "ВПТЗ"}, "8", "13"},
    {{"ОДИТ", "ВЖИТ", "ВПИТ"}, "8", "8"},
    {{"АНМ", "ВЖАН", "ВПАН"}, nullptr, "8"},
    {{"ЧЭС", "ВЖЭС", "ВПЭС"}, "0", "0"},
    {{"ПНЭД", "ВЖЭД", "ВПЭД", "АСБ", "ВЖСБ", "ВПСБ"}, "20", "20"},
    {{"ИЦС", "ВЖЦС", "ВПЦС"}, "14", "14"},
    {{"КРС", "ВЖКС", "ВПКС", "ТОР", "ВЖТР", "ВПТР", "СПВЛ", "ВЖВЛ", "ВПВЛ"}, "6", "6"},
    {{"КЛН", "ВЖКЛ", "ВПКЛ"}, nullptr, "6"},
};

} // namespace

TFormRaz3Sum::TFormRaz3Sum(QWidget *Owner) : TLxFormMain(Owner) {
  setObjectName(QStringLiteral("FormRaz3Sum"));
  setWindowTitle(CpToQt("Суммы доходов и иных вознаграждений..."));
  auto *layout = new QVBoxLayout(this);
  auto *ctgr = new QHBoxLayout;
  layout->addLayout(ctgr);
  ButtonCtgr = LxButtonAdd(this, ctgr, "ButtonCtgr", "Категори&я плательщика");
  EditCtgr = new QLineEdit(this);
  EditCtgr->setObjectName(QStringLiteral("EditCtgr"));
  EditCtgr->setReadOnly(true);
  ctgr->addWidget(EditCtgr, 1);
  BitBtnCtgrClear = LxButtonAdd(this, ctgr, "BitBtnCtgrClear", "X");
  auto *grid = FGrid = new QGridLayout;
  layout->addLayout(grid);
  // The six amount columns share the width alike.
  for (int c = 1; c <= 6; ++c)
    grid->setColumnStretch(c, 1);
  const char *const headers[] = {"Предыдущий период", "", "", "", "Квартал", "Год"};
  for (int c = 0; c < 6; ++c) {
    auto *h = new QLabel(CpToQt(headers[c]), this);
    // Only the three month headings get a name, Label1 to Label3, because Run finds them by it to
    // write the month names.
    h->setObjectName(c >= 1 && c <= 3 ? CpToQt("Label" + StrOfInt(c)) : QString());
    grid->addWidget(h, 0, c + 1);
  }
  for (int r = 0; r < 5; ++r) {
    grid->addWidget(new QLabel(CpToQt(RowCaptions[r]), this), r + 1, 0);
    for (int c = 0; c < 6; ++c) {
      auto *e = new QLineEdit(this);
      e->setObjectName(CpToQt(std::string("Edit") + Rows[r] + Columns[c]));
      e->setAlignment(Qt::AlignRight);
      EditorSumRoom(e);
      const std::string row = Rows[r], col = Columns[c];
      // Computed cells refuse typing but still take values through CellSet.
      e->setReadOnly(row == "VCalc" || col == "4" || col == "Y");
      EditExitSet(e, [](QWidget *Edit) { EditAmountNormalize(Edit); });
      // The keys: "*" or "+" moves on; "*" in the months copies the month before (A1: 0.00),
      // in B0 and D0 the row above, in V the computed value.
      EditKeyPressSet(e, [this, row, col](QWidget *Edit, char &Key) {
        if (Key != '*' && Key != '+') {
          EditKeyAmount(Edit, Key);
          return;
        }
        // "+" skips this block and only moves on. For example "*" in A3 takes the text of A2.
        if (Key == '*') {
          if (row == "A" && col == "1")
            CellSet("A", "1", "0.00");
          else if (row == "A" && (col == "2" || col == "3"))
            CellSet("A", col, CellText("A", StrOfInt(IntOfStr(col) - 1)));
          else if (row == "B" && col == "0")
            CellSet("B", "0", CellText("A", "0"));
          else if (row == "D" && col == "0")
            CellSet("D", "0", CellText("B", "0"));
          else if (row == "V")
            CellSet("V", col, CellText("VCalc", col));
        }
        Key = 0;
        FocusNext(Edit);
      });
      // RowTotals writes into the same row and so raises this signal again. That ends by itself:
      // the totals depend only on columns 0 to 3, and a line edit doesn't signal when its text
      // stays the same. VCalc and V are left out of the recomputing because the contributions
      // don't depend on them.
      connect(e, &QLineEdit::textChanged, this, [this, row] {
        RowTotals(row);
        if (row == "A" || row == "B" || row == "D")
          VCalcCompute();
      });
      grid->addWidget(e, r + 1, c + 1);
    }
  }
  auto *buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  // The copy buttons stand beside the grid, as tall as the rows they reach.
  BitBtnB = LxButtonMake(this, "BitBtnB", "&2", "Суммы \"всего\" скопировать в \"базу\"");
  BitBtnX = LxButtonAdd(this, buttons, "BitBtnX", "&3. Контроль предела базы",
                        "Проверить и исправить превышение предела базы");
  BitBtnD = LxButtonMake(this, "BitBtnD", "&4", "Суммы \"базы\" скопировать в \"по договорам\"");
  BitBtnV = LxButtonMake(this, "BitBtnV", "&5.", "Рассчитать \"Суммы взносов ОПС\"");
  for (QPushButton *b : {BitBtnB, BitBtnD, BitBtnV})
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding); // the sums take the width
  layout->addWidget(
      EditorButtonsPanel(this, [this] { return BitBtnOKClick(); },
                         {.CancelRight = 8, .SaveBesideCancel = false, .SaveDefault = true}));
  connect(ButtonCtgr, &QPushButton::clicked, this, [this] { ButtonCtgrClick(); });
  connect(BitBtnCtgrClear, &QPushButton::clicked, this, [this] { BitBtnCtgrClearClick(); });
  connect(BitBtnB, &QPushButton::clicked, this, [this] { Copy("A", "B"); });
  connect(BitBtnD, &QPushButton::clicked, this, [this] { Copy("B", "D"); });
  connect(BitBtnV, &QPushButton::clicked, this, [this] { Copy("VCalc", "V"); });
  connect(BitBtnX, &QPushButton::clicked, this, [this] { BitBtnXClick(); });
  PrevPeriodArrange();
}

// Places the copy buttons and the tab order to suit PrevComputed. It runs in the constructor and
// again in each Run, so it has to work on a grid that is already arranged.
void TFormRaz3Sum::PrevPeriodArrange() {
  // The buttons end at the row of D: from row 1 they span 3 rows, from row 2 they span 2.
  const int top = PrevComputed ? 1 : 2; // the grid's row of A, or of B
  int column = 7;
  for (QPushButton *b : {BitBtnB, BitBtnD, BitBtnV}) {
    // Taken out first, otherwise a repeated call would leave the button in the layout twice.
    FGrid->removeWidget(b);
    FGrid->addWidget(b, top, column++, 4 - top, 1);
  }
  std::vector<QWidget *> order;
  // Without PrevComputed the previous period's column is walked from top to bottom first, and the
  // rows after it then start at the first month.
  if (!PrevComputed)
    for (const char *r : Rows)
      order.push_back(Cell(r, "0"));
  const auto row = [&](const char *Row) {
    for (const char *c : Columns)
      if (PrevComputed || std::string(c) != "0")
        order.push_back(Cell(Row, c));
  };
  row("A");
  order.push_back(BitBtnB);
  row("B");
  order.push_back(BitBtnX);
  order.push_back(BitBtnD);
  row("D");
  row("VCalc");
  order.push_back(BitBtnV);
  row("V");
  // setTabOrder links just two widgets, so the whole chain is made pair by pair, from the first to
  // the last.
  for (size_t i = 1; i < order.size(); ++i)
    setTabOrder(order[i - 1], order[i]);
}

// Null when no cell has that name; CellText then gives an empty text and CellSet does nothing.
QLineEdit *TFormRaz3Sum::Cell(const std::string &Row, const std::string &Column) const {
  return findChild<QLineEdit *>(CpToQt("Edit" + Row + Column));
}

std::string TFormRaz3Sum::CellText(const std::string &Row, const std::string &Column) const {
  QLineEdit *e = Cell(Row, Column);
  return e ? TextTrimmedOf(e) : std::string();
}

void TFormRaz3Sum::CellSet(const std::string &Row, const std::string &Column,
                           const std::string &Value) {
  if (QLineEdit *e = Cell(Row, Column))
    TextSet(e, Value);
}

// With 50 in the previous period and 100, 200 and 300 in the months, the quarter becomes 600 and
// the year 650.
void TFormRaz3Sum::RowTotals(const std::string &Row) {
  const std::string q = NumStrSum3(CellText(Row, "1"), CellText(Row, "2"), CellText(Row, "3"));
  CellSet(Row, "4", q);
  CellSet(Row, "Y", NumStrAdd(CellText(Row, "0"), q));
}

// False means only that the year was refused. An unlisted category, or one without a rate that
// year, still returns true with an empty Rate, so a caller that needs a rate must test Rate too.
bool TFormRaz3Sum::CategoryOpsRate(const std::string &Category, std::string &Rate,
                                   bool ShowMessage) const {
  Rate.clear();
  const int32_t year = IntOfStr(Year);
  const std::string refusal = THeadVar::YearRefusal(Year);
  if (!refusal.empty()) {
    if (ShowMessage)
      MsgOKTextLast("Сообщение", "Отменить", "\r" + refusal + "\r");
    return false;
  }
  for (const TCategoryRate &r : CategoryRates)
    for (const char *c : r.Categories)
      if (Category == c) {
        // Each accepted year other than 2017 takes the second rate.
        const char *rate = year == 2017 ? r.Rate2017 : r.Rate2018;
        if (rate)
          Rate = rate;
      }
  if (Rate.empty() && ShowMessage)
    MsgOKTextLast("Сообщение", "Отменить", "\rНеизвестная категория! ТРЕБУЕТСЯ ОБНОВЛЕНИЕ!\r");
  return true;
}

// Fills only the previous period and the months; the totals follow from the cells' change signal.
// When the year is refused, the row keeps its earlier values.
void TFormRaz3Sum::VCalcCompute() {
  std::string rate;
  if (!CategoryOpsRate(TextTrimmedOf(EditCtgr), rate, false))
    return;
  const TColumns c = RunningContrib(rate, CellText("B", "0"),
                                    {CellText("B", "1"), CellText("B", "2"), CellText("B", "3")});
  CellSet("VCalc", "0", c.B);
  CellSet("VCalc", "1", c.M1);
  CellSet("VCalc", "2", c.M2);
  CellSet("VCalc", "3", c.M3);
}

// The caller sets RefBooks and fills the cells beforehand. True comes back only when the window
// closes with mrOK.
bool TFormRaz3Sum::Run(const std::string &Year_, const std::string &QuarterEndMonth_,
                       bool PrevComputed_) {
  if (!RefBooks || RefBooks->NotLoaded()) {
    if (RefBooks)
      RefBooks->MissingMessageShow();
    return false;
  }
  // From here on a nonzero Alarm is paired with the Retreat after the window closes, so a new
  // early return in between would have to call Retreat as well.
  if (RefBooks->Alarm() == 0)
    return false;
  PrevComputed = PrevComputed_;
  PrevPeriodArrange();
  Year = Year_;
  QuarterEndMonth = QuarterEndMonth_;
  const int32_t end = IntOfStr(QuarterEndMonth);
  // For a quarter ending in month 6 the headings become months 4, 5 and 6.
  for (int k = 1; k <= 3; ++k)
    if (auto *l = findChild<QLabel *>(CpToQt("Label" + StrOfInt(k))))
      TextSet(l, (k == 1 ? "&1. " : "") + MonthNameOfNumber(end - 3 + k));
  for (QLineEdit *e : findChildren<QLineEdit *>())
    EditExitRun(e);
  // Cells filled before this call were computed with the Year of that moment, so the row is
  // computed anew.
  VCalcCompute();
  const bool ok = UiModalShow(this) == mrOK;
  RefBooks->Retreat();
  return ok;
}

// Copies columns 0 to 3 and lets the totals follow. Without PrevComputed the previous period of
// the target row stays as entered.
void TFormRaz3Sum::Copy(const std::string &From, const std::string &To) {
  for (const char *col : {"0", "1", "2", "3"}) {
    if (std::string(col) == "0" && !PrevComputed)
      continue;
    CellSet(To, col, StrOfFloat(2, FloatOfStr(CellText(From, col))));
  }
}

void TFormRaz3Sum::BitBtnXClick() {
  // The limit is compared with this window's sums alone, which is of use only when the person has
  // one category.
  if (!SingleCategory) {
    MsgOKTextLast("Сообщение", "Отмена",
                  "\rЕсли указано несколько \"Категорий\",\rто \"Контроль предела базы\" в "
                  "данном окне\rНЕ РАБОТАЕТ!\r");
    return;
  }
  std::string limit;
  THeadVar::PensionBaseLimit(Year, limit);
  limit = StrOfFloat(2, FloatOfStr(limit));
  std::string total = "0.00";
  // Walks the periods in order, with total holding the base accepted so far, and cuts from each
  // what goes over the limit. With a limit of 1000 and a base of 700, 200, 300 and 50, the cells
  // become 700, 200, 100 and 0.
  for (const char *col : {"0", "1", "2", "3"}) {
    const std::string u = NumStrAdd(total, CellText("B", col));
    const std::string excess =
        NumStrCompareSigned(u, limit) > 0 ? NumStrSub(u, limit) : std::string("0.00");
    const std::string value = StrOfFloat(2, FloatOfStr(NumStrSub(NumStrSub(u, total), excess)));
    CellSet("B", col, value);
    total = NumStrAdd(total, value);
  }
}

void TFormRaz3Sum::ButtonCtgrClick() {
  // The book is opened as of January 1 of the year, so 2018 gives "20180101".
  const std::string book = PathSystem + "Category.LXB", date = Year + "0101";
  std::string k;
  // Looks up the key of the current category, which is then handed to the selection window.
  RefBooks->FindKOfPeriodKod(book, date, TextTrimmedOf(EditCtgr), "", k);
  if (RefBooks->PFRExecutePeriodK("Категории (" + Year + " год)", book, date, k)) {
    std::string code;
    RefBooks->FindKodOf(book, k, "", code);
    TextSet(EditCtgr, code);
  }
  // The category field has no change handler here, so whatever sets it must recompute the
  // contributions itself.
  VCalcCompute();
}

void TFormRaz3Sum::BitBtnCtgrClearClick() {
  TextSet(EditCtgr, "");
  VCalcCompute();
  MsgOKTextLast("Внимание!", "Продолжить",
                "\r\"Категория плательщика\"\rдолжна быть указана (выбрана из справочника)!\r");
}

bool TFormRaz3Sum::BitBtnOKClick() {
  // Brings the amounts to their normal form first, so that the year's base below is summed from
  // finished values.
  for (QLineEdit *e : findChildren<QLineEdit *>())
    EditExitRun(e);
  std::string limit;
  THeadVar::PensionBaseLimit(Year, limit);
  const std::string by = CellText("B", "Y");
  // A base equal to the limit passes. Otherwise the result is false and the focus goes to the
  // button that trims the base.
  if (NumStrCompareSigned(by, limit) > 0) {
    MsgOKTextLast("Внимание", "Вернуться",
                  "\r\"База для начисления страховых взносов\"\rПРЕВЫШАЕТ предел!\r\r" + by +
                      " > " + limit + "\r\rНажмите \"Контроль предела базы\".\r");
    BitBtnX->setFocus();
    return false;
  }
  return true;
}

} // namespace insurancecontrib17a
