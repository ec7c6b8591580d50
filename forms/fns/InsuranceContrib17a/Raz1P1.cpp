/*
 * Builds and runs a modal editor for the figures of one tariff code. P1Rows and P1Columns drive
 * the layout, the field names and the order of Values and ValuesSet; the fields themselves hold
 * the entry. The buttons compute from the fields' text and write back into them: the months feed
 * the quarter, the quarter feeds the year, and row 050 feeds row 060. Year, PrevComputed and the
 * values are to be set before Run. Saving passes through EntryCheck, whose encoded position
 * PositionFocus turns back into a field.
 */
#include "forms/fns/InsuranceContrib17a/Raz1P1.h"

#include "forms/fns/InsuranceContrib17a/Calc.h"
#include "forms/fns/InsuranceContrib17a/EditorButtons.h"
#include "forms/fns/InsuranceContrib17a/HeadVar.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxInfo.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxScroll.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>

namespace insurancecontrib17a {

// clang-format off
const std::vector<TP1Row> P1Rows = {
    {1, "010", "KAll", "Количество застрахованных лиц, всего (чел.)", true},
    {1, "020", "KBas", "Количество физических лиц, с выплат которым начислены страховые взносы, всего (чел.)", true},
    {1, "021", "KExt", "в том числе в размере, превышающем предельную величину базы для начисления страховых взносов на ОПС (чел.)", true},
    {1, "030", "SAll", "Сумма выплат и иных вознаграждений, исчисленных в пользу физических лиц", false},
    {1, "040", "SNot", "Сумма, не подлежащая обложению страховыми взносами", false},
    {1, "050", "SBas", "База для исчисления страховых взносов", false},
    {1, "051", "SExt", "в том числе: в размере, превышающем предельную величину базы для исчисления страховых взносов на ОПС", false},
    {1, "060", "VAll", "Исчислено страховых взносов", false},
    {1, "061", "VBas", "в том числе: с базы, не превышающей предельную величину базы для исчисления страховых взносов на ОПС", false},
    {1, "062", "VExt", "с базы, превышающей предельную величину базы для исчисления страховых взносов на ОПС", false},
    {2, "010", "KAll", "Количество застрахованных лиц, всего (чел.)", true},
    {2, "020", "KBas", "Количество физических лиц, с выплат которым начислены страховые взносы, всего (чел.)", true},
    {2, "030", "SAll", "Сумма выплат и иных вознаграждений, исчисленных в пользу физических лиц", false},
    {2, "040", "SNot", "Сумма, не подлежащая обложению страховыми взносами", false},
    {2, "050", "SBas", "База для исчисления страховых взносов", false},
    {2, "060", "VAll", "Исчислено страховых взносов", false},
};

const char *const TariffItems[] = {
    "01 - Плательщики страховых взносов, находящиеся на общей системе налогообложения и применяющие основной тариф страховых взносов",
    "02 - Плательщики страховых взносов, применяющие упрощенную систему налогообложения и основной тариф страховых взносов",
    "03 - Плательщики страховых взносов, уплачивающие единый налог на вмененный доход и применяющие основной тариф страховых взносов",
    "04 - Хозяйственные общества и партнерства, применяющие результаты интеллектуальной деятельности",
    "05 - Организации и индивидуальные предприниматели - резиденты технико-внедренческой или туристско-рекреационной особой экономической зоны",
    "06 - Организации, осуществляющие деятельность в области информационных технологий",
    "07 - Плательщики страховых взносов, производящие выплаты членам экипажей судов, зарегистрированных в Российском международном реестре судов",
    "08 - Плательщики страховых взносов, применяющие упрощенную систему налогообложения и осуществляющие льготные виды деятельности",
    "09 - Аптечные организации и индивидуальные предприниматели, уплачивающие единый налог на вмененный доход",
    "10 - Некоммерческие организации, применяющие упрощенную систему налогообложения",
    "11 - Благотворительные организации, применяющие упрощенную систему налогообложения",
    "12 - Индивидуальные предприниматели, применяющие патентную систему налогообложения",
    "13 - Участники проекта по осуществлению исследований, разработок и коммерциализации их результатов (инновационный центр)",
    "14 - Участники свободной экономической зоны на территориях Республики Крым и города Севастополя",
    "15 - Резиденты территории опережающего социально-экономического развития",
    "16 - Резиденты свободного порта Владивосток",
    "17 - Резиденты особой экономической зоны в Калининградской области",
    "18 - Организации, производящие и распространяющие анимационную аудиовизуальную продукцию",
};
// clang-format on

const char *const P1Columns[6] = {"y", "b", "q", "m1", "m2", "m3"};

namespace {

// Runs parallel to P1Columns, not to PositionColumns: the constructor takes the caption and the
// field name by the same index, so index 1 is the previous period in both. Reordering one array
// alone would put captions over the wrong fields.
const char *const Headers[6] = {"Всего с начала расчетного периода",
                                "Предыдущий период",
                                "Всего",
                                "1 месяц",
                                "2 месяц",
                                "3 месяц"};
// The column of a position (0 previous period, 1 to 5 гр.1 to гр.5) and its editor suffix.
const char *const PositionColumns[6] = {"b", "y", "q", "m1", "m2", "m3"};

std::string Quoted(const std::string &V) { return "\"" + V + "\""; }

int Signed(const std::string &A, const std::string &B) { return NumStrCompareSigned(A, B); }

// Amounts add up over months and periods, while one person can be counted in several months, so
// the rows of counts get no summing buttons.
bool HasButtons(const TP1Row &R) { return !R.Count; }

} // namespace

TFormRaz1P1::TFormRaz1P1(QWidget *Owner) : TLxFormMain(Owner) {
  setObjectName(QStringLiteral("FormRaz1P1"));
  setWindowTitle(CpToQt("Раздел 1. Приложение 1."));
  resize(1000, 700);
  setWindowState(windowState() | Qt::WindowMaximized);
  auto *layout = new QVBoxLayout(this);
  auto *head = new QLabel(CpToQt("Приложение 1 Расчет сумм страховых взносов на обязательное "
                                 "пенсионное и медицинское страхование к разделу 1"),
                          this);
  head->setWordWrap(true);
  layout->addWidget(head);
  auto *kod = new QHBoxLayout;
  kod->setObjectName(QStringLiteral("PanelKod"));
  layout->addLayout(kod);
  ButtonKodTarif = LxButtonAdd(this, kod, "ButtonKodTarif", "Код тари&фа");
  ComboBoxKodTarif = new QComboBox(this);
  ComboBoxKodTarif->setObjectName(QStringLiteral("ComboBoxKodTarif"));
  // Adding the first item selects it and would already signal a change, so the handler is
  // connected only near the constructor's end, when MemoKodTarifInfo exists.
  for (const char *item : TariffItems)
    ComboBoxKodTarif->addItem(CpToQt(item));
  ComboBoxKodTarif->setCurrentIndex(0);
  ComboBoxKodTarif->setEnabled(false);
  // The longest descriptions read whole in the drop-down, as in the rates below.
  ComboDropWhole(ComboBoxKodTarif);
  kod->addWidget(ComboBoxKodTarif, 1);
  MemoKodTarifInfo = new QPlainTextEdit(this);
  MemoKodTarifInfo->setObjectName(QStringLiteral("MemoKodTarifInfo"));
  MemoKodTarifInfo->setReadOnly(true);
  // The rates and the subsections share the height by a splitter the user drags.
  auto *splitter = new QSplitter(Qt::Vertical, this);
  splitter->setObjectName(QStringLiteral("Splitter1"));
  splitter->setChildrenCollapsible(false);
  layout->addWidget(splitter, 1);
  splitter->addWidget(MemoKodTarifInfo);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  splitter->addWidget(PageControl1);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({140, 560});
  for (int sub : {1, 2}) {
    auto *sheet = new QWidget(PageControl1);
    sheet->setObjectName(sub == 1 ? QStringLiteral("TabSheetP11") : QStringLiteral("TabSheetP12"));
    PageControl1->addTab(sheet, CpToQt(sub == 1 ? "Подраздел 1.&1" : "Подраздел 1.&2"));
    auto *sl = new QVBoxLayout(sheet);
    auto *heading = new QLabel(
        CpToQt(sub == 1 ? "Подраздел 1.1 Расчет сумм взносов на обязательное пенсионное страхование"
                        : "Подраздел 1.2 Расчет сумм взносов на обязательное медицинское "
                          "страхование"),
        sheet);
    // The heading wraps to the page's width.
    heading->setWordWrap(true);
    sl->addWidget(heading);
    auto *scroll = LxFieldsScroll(sheet);
    auto *inner = new QWidget(scroll);
    scroll->setWidget(inner);
    sl->addWidget(scroll, 1);
    auto *grid = new QGridLayout(inner);
    // The fields take the even grid columns 2 to 12, leaving the odd one after each for its "<"
    // button; the first month (c = 3) lands in column 8.
    for (int c = 0; c < 6; ++c)
      grid->addWidget(new QLabel(CpToQt(Headers[c]), inner), 0, 2 + 2 * c);
    int line = 1;
    for (const TP1Row &r : P1Rows) {
      if (r.Sub != sub)
        continue;
      auto *label = new QLabel(CpToQt(std::string(r.Code) + " " + r.Caption), inner);
      label->setWordWrap(true);
      grid->addWidget(label, line, 0);
      for (int c = 0; c < 6; ++c) {
        // This name is the field's only address: Edit builds the same string to find it.
        // Subsection 1, row 030, first month gives "EditP11s030m1", so a change of the pattern
        // must be made in both places.
        const std::string name = "P1" + StrOfInt(sub) + "s" + r.Code + P1Columns[c];
        auto *e = new QLineEdit(inner);
        e->setObjectName(CpToQt("Edit" + name));
        e->setAlignment(Qt::AlignRight);
        EditorSumRoom(e);
        if (r.Count) {
          EditKeyPressSet(e, EditKeyDigits);
          EditExitSet(e, [](QWidget *Edit) { EditIntegerNormalize(Edit); });
        } else {
          EditKeyPressSet(e, EditKeyAmount);
          EditExitSet(e, [](QWidget *Edit) { EditAmountNormalize(Edit); });
        }
        grid->addWidget(e, line, 2 + 2 * c);
        const std::string col = P1Columns[c];
        // Only the year and the quarter are sums of other columns in their row, so only they get a
        // button.
        if (HasButtons(r) && (col == "y" || col == "q")) {
          QPushButton *b = LxButtonMake(inner, ("Button" + name).c_str(), "<", {});
          b->setMaximumWidth(24);
          // The click comes long after this loop has ended, so the handler gets its own copies of
          // the row code and of the column's first letter, 'y' or 'q'.
          const std::string row = r.Code;
          const char which = col[0];
          connect(b, &QPushButton::clicked, this,
                  [this, sub, row, which] { ColumnSum(sub, row, which); });
          grid->addWidget(b, line, 3 + 2 * c);
        }
      }
      if (std::string(r.Code) == "050" || std::string(r.Code) == "060") {
        QPushButton *b = LxButtonMake(
            inner, ("ButtonP1" + StrOfInt(sub) + "s" + r.Code + "a2").c_str(), r.Code, {});
        const bool is050 = std::string(r.Code) == "050";
        connect(b, &QPushButton::clicked, this, [this, sub, is050] {
          if (is050)
            Row050(sub);
          else
            Row060(sub);
        });
        grid->addWidget(b, line, 1);
      }
      ++line;
    }
  }
  layout->addWidget(
      EditorButtonsPanel(this, [this] { return BitBtnOKClick(); },
                         {.CancelRight = 8, .SaveBesideCancel = true, .SaveDefault = false}));
  connect(ButtonKodTarif, &QPushButton::clicked, this, [this] { ButtonKodTarifClick(); });
  connect(ComboBoxKodTarif, &QComboBox::currentIndexChanged, this,
          [this] { ComboBoxKodTarifChange(); });
  // Counts read "0" and amounts "0.00" from the start.
  for (QLineEdit *e : findChildren<QLineEdit *>())
    EditExitRun(e);
}

// Searches the whole tree under the form, so a field is found on the hidden tab too. The row must
// be the three-digit code with its leading zeros; a combination without a field, such as row 051
// in subsection 2, gives null.
QLineEdit *TFormRaz1P1::Edit(int Sub, const std::string &Row, const std::string &Column) const {
  return findChild<QLineEdit *>(CpToQt("EditP1" + StrOfInt(Sub) + "s" + Row + Column));
}

std::string TFormRaz1P1::Text(int Sub, const std::string &Row, const std::string &Column) const {
  QLineEdit *e = Edit(Sub, Row, Column);
  return e ? TextTrimmedOf(e) : std::string();
}

void TFormRaz1P1::TextSet(int Sub, const std::string &Row, const std::string &Column,
                          const std::string &Value) {
  // The qualifier reaches the global helper; without it the name would resolve to this
  // four-argument method.
  if (QLineEdit *e = Edit(Sub, Row, Column))
    ::TextSet(e, Value);
}

std::string TFormRaz1P1::TariffCode() const {
  std::string code;
  ComboCodeGet(ComboBoxKodTarif, "", code);
  return code;
}

// An empty row leaves the form as it is, and a row that is too short leaves the remaining fields
// untouched. Element 0 is the tariff code, then come six columns for each P1Rows entry: the first
// month of row 030 in subsection 1 is element 1 + 3 * 6 + 3 = 22, and the last figure is element
// 96.
void TFormRaz1P1::ValuesSet(const std::vector<std::string> &Row) {
  if (Row.empty())
    return;
  ComboBoxKodTarif->setCurrentIndex(ComboCodeFind(ComboBoxKodTarif, Row[0]));
  size_t k = 1;
  for (const TP1Row &r : P1Rows)
    for (const char *col : P1Columns) {
      if (k < Row.size())
        TextSet(r.Sub, r.Code, col, Row[k]);
      ++k;
    }
}

// Walks P1Rows and P1Columns exactly as ValuesSet does; the two loops must stay alike, or saved
// figures would come back in other fields.
std::vector<std::string> TFormRaz1P1::Values() const {
  std::vector<std::string> row = {TariffCode()};
  for (const TP1Row &r : P1Rows)
    for (const char *col : P1Columns)
      row.push_back(Text(r.Sub, r.Code, col));
  return row;
}

bool TFormRaz1P1::Run(bool ChooseTariff) {
  if (ChooseTariff)
    ButtonKodTarifClick();
  // Called explicitly, as no signal comes when the code set is the one already selected, and a
  // signal that came before Year was set would have shown the rates without the year.
  ComboBoxKodTarifChange();
  // The tariff code when it is open to change, else its button.
  if (ComboBoxKodTarif->isEnabled())
    ComboBoxKodTarif->setFocus();
  else
    ButtonKodTarif->setFocus();
  PageControl1->setCurrentIndex(0);
  return UiModalShow(this) == mrOK;
}

void TFormRaz1P1::ButtonKodTarifClick() {
  ComboBoxKodTarif->setEnabled(true);
  ComboBoxKodTarif->setStyleSheet(QStringLiteral("background-color: yellow"));
  ComboBoxKodTarif->setFocus();
}

void TFormRaz1P1::ComboBoxKodTarifChange() {
  TTariffRates r;
  // A code without rates leaves the memo with r.Description alone. The base limits in the rate
  // lines come by year, so a change of Year needs this method to run again.
  const bool known = THeadVar::TariffRatesOfCode(Year, TariffCode(), r, false);
  std::vector<std::string> lines;
  if (known) {
    std::string pension, social;
    THeadVar::PensionBaseLimit(Year, pension);
    THeadVar::SocialBaseLimit(Year, social);
    if (!r.Description.empty())
      lines.push_back(r.Description);
    std::string text;
    ComboTextGet(ComboBoxKodTarif, "", text);
    lines.insert(
        lines.end(),
        {"ОПС (по " + pension + "р.): " + r.RateOPS + "%",
         "ОПС (свыше " + pension + "р.): " + r.RateOPSOver + "%", "ОМС: " + r.RateOMS + "%",
         "ОМС временно пребывающие иностранцы: 0%", "ОСС (по " + social + "р.): " + r.RateOSS + "%",
         "ОСС (свыше " + social + "р.): 0%",
         "ОСС временно пребывающие иностранцы (по " + social + "р.): " + r.RateOSSForeign + "%",
         "ОСС временно пребывающие иностранцы (свыше " + social + "р.): 0%", text});
  } else
    lines.push_back(r.Description);
  std::string all;
  for (const std::string &l : lines)
    all += (all.empty() ? "" : "\n") + l;
  MemoKodTarifInfo->setPlainText(CpToQt(all));
  MemoKodTarifInfo->moveCursor(QTextCursor::Start);
}

// Reads the fields as they stand and overwrites the sum. With months 100.00, 200.00 and 50.00 the
// quarter becomes 350.00; with 1000.00 in the previous period the year becomes 1350.00. The year
// takes the quarter from its field, so the quarter has to be summed first.
void TFormRaz1P1::ColumnSum(int Sub, const std::string &Row, char Column) {
  if (Column == 'q')
    TextSet(Sub, Row, "q",
            NumStrSum3(Text(Sub, Row, "m1"), Text(Sub, Row, "m2"), Text(Sub, Row, "m3")));
  else
    TextSet(Sub, Row, "y", NumStrAdd(Text(Sub, Row, "b"), Text(Sub, Row, "q")));
}

// Subtracts row 040 from row 030 column by column, the year and the quarter included, so these are
// not added up from the months: the sums in rows 030 and 040 must be up to date. 1000.00 and
// 150.00 give 850.00.
void TFormRaz1P1::Row050(int Sub) {
  for (const char *col : P1Columns) {
    if (std::string(col) == "b" && !PrevComputed)
      continue;
    TextSet(Sub, "050", col, NumStrSub(Text(Sub, "030", col), Text(Sub, "040", col)));
  }
  // Row 051, the part above the base limit, cannot be derived from the totals in rows 030 and 040,
  // so the user is told it was not computed. Row060 reads it, so it should be entered before that
  // button is pressed.
  if (Sub == 1)
    MsgOKTextLast("Внимание!", "Продолжить", "\rСтр.051 не рассчитана! Нет сведений!\r");
}

namespace {

// The contributions of a row from its base columns, written into the row's fields (the
// previous period only with the flag), and the notice when the total differs from the direct
// computation on the total base.
struct TRowOut {
  std::function<void(const std::string &Col, const std::string &Value)> Set;
  bool Prev;
};

// The year and the quarter come from the same calculation as the months and are written even
// without the flag; only the previous period's field is then spared.
void ColumnsPut(const TColumns &C, const TRowOut &Out) {
  if (Out.Prev)
    Out.Set("b", C.B);
  Out.Set("m1", C.M1);
  Out.Set("m2", C.M2);
  Out.Set("m3", C.M3);
  Out.Set("q", C.Q);
  Out.Set("y", C.Y);
}

// Contributions rounded period by period can differ slightly from the rate applied once to the
// year's base. The notice only tells of it and changes no field. Callers read the total from its
// field, so the row must be written first.
void TotalNotice(const std::string &Row, const std::string &Total, const std::string &Direct) {
  if (NumStrCompareSigned(Total, Direct) != 0)
    MsgOKTextLast("Внимание!", "Продолжить",
                  "\rСтр." + Row + " \"Всего с начала расчетного периода\"\rОТЛИЧАЕТСЯ от " +
                      "расчетного значения!\r\r\"" + Total + "<>" + Direct + "\"\r");
}

} // namespace

void TFormRaz1P1::Row060(int Sub) {
  TTariffRates r;
  // A code without rates ends the press with the fields unchanged.
  if (!THeadVar::TariffRatesOfCode(Year, TariffCode(), r, false))
    return;
  const auto out = [this, Sub](const std::string &Row) {
    return TRowOut{[this, Sub, Row](const std::string &Col, const std::string &V) {
                     TextSet(Sub, Row, Col, V);
                   },
                   PrevComputed};
  };
  const auto months = [this, Sub](const std::function<std::string(const char *)> &Base) {
    return std::array<std::string, 3>{Base("m1"), Base("m2"), Base("m3")};
  };
  if (Sub == 2) {
    const TColumns c = RunningContrib(r.RateOMS, Text(2, "050", "b"),
                                      months([this](const char *m) { return Text(2, "050", m); }));
    ColumnsPut(c, out("060"));
    TotalNotice("060", Text(2, "060", "y"), ContribOf(r.RateOMS, Text(2, "050", "y")));
    return;
  }
  const TColumns over = RunningContrib(r.RateOPSOver, Text(1, "051", "b"),
                                       months([this](const char *m) { return Text(1, "051", m); }));
  ColumnsPut(over, out("062"));
  TotalNotice("062", Text(1, "062", "y"), ContribOf(r.RateOPSOver, Text(1, "051", "y")));
  // Row 051 is contained in row 050, so the part within the limit is their difference, taken
  // separately in each column.
  const auto below = [this](const char *Col) {
    return NumStrSub(Text(1, "050", Col), Text(1, "051", Col));
  };
  const TColumns base = RunningContrib(r.RateOPS, below("b"), months(below));
  ColumnsPut(base, out("061"));
  const std::string direct061 = ContribOf(r.RateOPS, below("y"));
  TotalNotice("061", Text(1, "061", "y"), direct061);
  // Reads 061 and 062 back from their fields, so both must have been written above. Without the
  // flag the previous period of all three rows stays as entered.
  for (const char *col : P1Columns) {
    if (std::string(col) == "b" && !PrevComputed)
      continue;
    TextSet(1, "060", col, NumStrAdd(Text(1, "061", col), Text(1, "062", col)));
  }
  // The comparison value adds the two direct results, as the parts have different rates and row
  // 050 cannot be multiplied by one.
  TotalNotice("060", Text(1, "060", "y"),
              NumStrAdd(direct061, ContribOf(r.RateOPSOver, Text(1, "051", "y"))));
}

// Gathers the findings of all checks instead of stopping at the first. Position belongs to the
// first finding in the order of the calls at the end of the method, which need not be the topmost
// field.
int TFormRaz1P1::EntryCheck(int &Position, std::string &Out, int Indent) {
  Position = 0;
  bool found = false;
  const std::string pad(size_t(Indent), ' ');
  const auto finding = [&](const std::vector<std::string> &Lines, int Sub, int Row, int Col) {
    for (const std::string &l : Lines)
      Out += pad + l + "\r";
    // Subsection 1, row 050, first month gives 1000 + 500 + 3 = 1503. Column numbers up to 5 and
    // row codes up to 062 keep the parts from running into each other, and PositionFocus depends
    // on that.
    if (!found)
      Position = Sub * 1000 + Row * 10 + Col;
    found = true;
  };
  const auto t = [this](int Sub, const std::string &Row, const char *Col) {
    return Text(Sub, Row, Col);
  };
  const auto head = [](int Sub, const std::string &Row) {
    return "Подразд.1." + StrOfInt(Sub) + " стр." + Row;
  };
  // A deviation that rounding may explain is still a finding; these lines only help the user judge
  // it.
  const auto rounding = [](const std::string &Deviation) {
    return std::vector<std::string>{"  Возможно расхождение, связанное с округлениями при расчете,",
                                    "  равное (по примерной оценке) 0.01 * (Кол-во сотрудников).",
                                    "  Сейчас расхождение = " + Quoted(Deviation) + "."};
  };
  // The year includes the quarter, so it may equal but not fall below it. For the rows of counts
  // this is the only ratio checked.
  const auto checkA = [&](int Sub, const std::string &Row) {
    if (Signed(t(Sub, Row, "y"), t(Sub, Row, "q")) < 0)
      finding({head(Sub, Row) + " значение гр.1 = " + Quoted(t(Sub, Row, "y")),
               "  НЕ МОЖЕТ БЫТЬ МЕНЬШЕ гр.2 = " + Quoted(t(Sub, Row, "q")) + "."},
              Sub, IntOfStr(Row), 1);
  };
  const auto checkC = [&](int Sub, const std::string &Row, bool Round) {
    const std::string sum = NumStrSum3(t(Sub, Row, "m1"), t(Sub, Row, "m2"), t(Sub, Row, "m3"));
    if (Signed(t(Sub, Row, "q"), sum) == 0)
      return;
    std::vector<std::string> lines = {
        head(Sub, Row) + " значение гр.2 = " + Quoted(t(Sub, Row, "q")),
        "  ДОЛЖНО БЫТЬ РАВНО гр.3+гр.4+гр.5 = " +
            Quoted(t(Sub, Row, "m1") + "+" + t(Sub, Row, "m2") + "+" + t(Sub, Row, "m3")) + " = " +
            Quoted(sum) + "."};
    if (Round)
      for (const std::string &l : rounding(NumStrSub(t(Sub, Row, "q"), sum)))
        lines.push_back(l);
    finding(lines, Sub, IntOfStr(Row), 2);
  };
  // checkA runs even when the sum is right: with a previous period of -100.00 and a quarter of
  // 500.00 the year 400.00 adds up, yet is below the quarter. One wrong year can thus bring two
  // findings.
  const auto checkB = [&](int Sub, const std::string &Row, bool Round) {
    const std::string sum = NumStrAdd(t(Sub, Row, "b"), t(Sub, Row, "q"));
    if (Signed(t(Sub, Row, "y"), sum) != 0) {
      std::vector<std::string> lines = {
          head(Sub, Row) + " значение гр.1 = " + Quoted(t(Sub, Row, "y")),
          "  ДОЛЖНО БЫТЬ РАВНО \"пред.период\"+гр.2 = " +
              Quoted(t(Sub, Row, "b") + "+" + t(Sub, Row, "q")) + " = " + Quoted(sum) + "."};
      if (Round)
        for (const std::string &l : rounding(NumStrSub(t(Sub, Row, "y"), sum)))
          lines.push_back(l);
      finding(lines, Sub, IntOfStr(Row), 1);
    }
    checkA(Sub, Row);
  };
  // Columns of the row-to-row ratios: previous period (with the flag), гр.3 to гр.5, гр.2, гр.1.
  std::vector<int> columns;
  if (PrevComputed)
    columns.push_back(0);
  // Within one check the months come before the quarter and the year, so a wrong month is reported
  // ahead of the totals it spoils.
  for (int c : {3, 4, 5, 2, 1})
    columns.push_back(c);
  const auto label = [](int Col) {
    return Col == 0 ? std::string("\"пред.период\"") : StrOfInt(Col);
  };
  const auto checkD = [&](int Sub) {
    for (int c : columns) {
      const char *col = PositionColumns[c];
      const std::string diff = NumStrSub(t(Sub, "030", col), t(Sub, "040", col));
      if (Signed(t(Sub, "050", col), diff) != 0)
        finding({"Подразд.1." + StrOfInt(Sub) + " гр." + label(c) +
                     " значение стр.050 = " + Quoted(t(Sub, "050", col)),
                 "  ДОЛЖНО БЫТЬ РАВНО стр.030-стр.040 = (" + t(Sub, "030", col) + " - " +
                     t(Sub, "040", col) + ") = " + Quoted(diff) + ".",
                 "  Разница = (" + t(Sub, "050", col) + " - " + diff +
                     ") = " + NumStrSub(t(Sub, "050", col), diff) + "."},
                Sub, 50, c);
    }
  };
  // A part may not exceed its whole. Zero passes first, so 0.00 is accepted even where the limit
  // row is negative, say -50.00.
  const auto checkE = [&](const std::string &Row, const std::string &Limit) {
    for (int c : columns) {
      const char *col = PositionColumns[c];
      if (!NumStrIsZero(t(1, Row, col)) && Signed(t(1, Row, col), t(1, Limit, col)) > 0)
        finding(
            {"Подразд.1.1 гр." + label(c) + " значение стр." + Row + " = " + Quoted(t(1, Row, col)),
             "  НЕ МОЖЕТ БЫТЬ БОЛЬШЕ стр." + Limit + " = " + Quoted(t(1, Limit, col)) + "."},
            1, IntOfStr(Row), c);
    }
  };
  const auto checkH = [&] {
    for (int c : columns) {
      const char *col = PositionColumns[c];
      const std::string sum = NumStrAdd(t(1, "061", col), t(1, "062", col));
      const std::string dev = NumStrSub(t(1, "060", col), sum);
      if (!NumStrIsZero(dev))
        finding({"Подразд.1.1 гр." + label(c) + " значение стр.060 = " + Quoted(t(1, "060", col)),
                 "  ДОЛЖНО БЫТЬ РАВНО стр.061+стр.062 = " +
                     Quoted(t(1, "061", col) + " + " + t(1, "062", col)) + " = " + Quoted(sum) +
                     ".",
                 "  Сейчас расхождение = " + Quoted(dev) + "."},
                1, 60, c);
    }
  };
  // Values put in by ValuesSet or still being typed may not have been through their exit handler,
  // so it is run first; the checks then read, and the messages quote, the normalized text.
  for (QLineEdit *e : findChildren<QLineEdit *>())
    EditExitRun(e);
  for (const char *row : {"010", "020", "021"})
    checkA(1, row);
  for (const char *row : {"030", "040", "050", "051"}) {
    checkC(1, row, false);
    checkB(1, row, false);
  }
  checkD(1);
  checkE("051", "050");
  for (const char *row : {"060", "061", "062"}) {
    checkC(1, row, true);
    checkB(1, row, true);
    if (std::string(row) != "060")
      checkE(row, "060");
  }
  checkH();
  for (const char *row : {"010", "020"})
    checkA(2, row);
  for (const char *row : {"030", "040", "050"}) {
    checkC(2, row, false);
    checkB(2, row, false);
  }
  checkD(2);
  checkC(2, "060", true);
  checkB(2, "060", true);
  return found ? -1 : 1;
}

// Undoes the encoding of EntryCheck: 1503 gives subsection 1, row 50 and column 3; padding makes
// the row "050" and PositionColumns makes the column "m1". The remainder by 6 keeps a last digit
// of 6 to 9 inside the array. A position without a field, such as 0, only brings up the first tab.
void TFormRaz1P1::PositionFocus(int Position) {
  const int sub = Position / 1000, row = Position % 1000 / 10, col = Position % 10;
  PageControl1->setCurrentIndex(sub == 2 ? 1 : 0);
  if (QLineEdit *e = Edit(sub, StrPadLeft(StrOfInt(row), '0', 3), PositionColumns[col % 6]))
    e->setFocus();
}

bool TFormRaz1P1::BitBtnOKClick() {
  int position = 0;
  std::string text = "\r";
  // The question is asked only when there were findings. Returning to the form is the mrOK answer;
  // any other lets the editor close with the figures as they are.
  if (EntryCheck(position, text, 0) == 1 ||
      InfoSizedTextAsk("Внимание!", "Вернуться", "Оставить так", 720, 560, "", text) != mrOK)
    return true;
  PositionFocus(position);
  return false;
}

} // namespace insurancecontrib17a
