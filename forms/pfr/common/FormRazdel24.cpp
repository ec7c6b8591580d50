/*
 * Builds the table of labels and cells for a sheet of section 2.4 and runs the dialog over it.
 * Grid() makes the field rows once, together with lists of the row codes and of the amount and
 * person-count cells. The 2015 edition uses those rows directly and the 2014 edition a copy with a
 * few texts swapped, so cell names and storage keys are the same in both. The constructor,
 * EditsReset and Prepare walk the cell lists to normalize cells, while the three radio buttons
 * stand outside the table and are stored by ExtraLoad and ExtraSave.
 */
#include "forms/pfr/common/FormRazdel24.h"

#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <deque>

namespace pfr {

namespace {

const char *const Grounds[] = {
    "1 - указанных пп.1 п.1 ст.30 ФЗ от 28.12.2013 N400-ФЗ \"О страховых пенсиях\";",
    "2 - указанных пп.2-18 п.1 ст.30 ФЗ от 28.12.2013 N400-ФЗ \"О страховых пенсиях\"."};

// The index is the block number in Grid(): entry 0 heads rows 240 to 245, entry 4 heads rows 264
// to 269. Reordering the entries would put the captions over other blocks' rows.
const char *const Classes[] = {"Класс условий труда - опасный, подкласс условий труда - 4",
                               "Класс условий труда - вредный, подкласс условий труда - 3.4",
                               "Класс условий труда - вредный, подкласс условий труда - 3.3",
                               "Класс условий труда - вредный, подкласс условий труда - 3.2",
                               "Класс условий труда - вредный, подкласс условий труда - 3.1"};

// The rows of a block by their offset from its first row, with the form's captions.
struct TBlockRow {
  // Offset 2 is not used, so the first block has 240, 241, 243, 244 and 245 but no 242.
  int Offset;
  const char *Caption; // "%1" and "%2": the block's payments and exempt rows
  // Decides both the key filter of the row's cells and the list they join: true gives digits and
  // integer normalizing, false gives amounts.
  bool Persons;
};
const TBlockRow BlockRows[] = {
    {0,
     "Сумма выплат и иных вознаграждений, начисленных в пользу физических лиц в соответствии "
     "со статьей 7 Федерального закона от 24 июля 2009 г. N 212-ФЗ",
     false},
    {1,
     "Суммы, не подлежащие обложению страховыми взносами в соответствии со статьей 9 "
     "Федерального закона от 24 июля 2009 г. N 212-ФЗ",
     false},
    {3, "База для начисления страховых взносов по дополнительному тарифу (с. %1 - с. %2)", false},
    {4, "Начислено страховых взносов по дополнительному тарифу, всего", false},
    {5,
     "Количество физических лиц, с выплат и иных вознаграждений которым начислены страховые "
     "взносы по дополнительному тарифу (чел.)",
     true},
};

// Edit ends the widget name and Key the storage key. Row 240 in the first column is the widget
// "EditR24s240k3" stored under "R24S240K3".
struct TColumn {
  const char *Edit, *Key, *Caption;
};
// The order matters: entries 0 and 1 get full heads of their own, entries 2 to 4 stand under the
// shared head of the months, and entry c lands in grid column c + 2.
const TColumn Columns[] = {{"k3", "K3", "Всего с начала расчетного периода"},
                           {"k3b", "K3b", "Предыдущий период"},
                           {"k4", "K4", "1 месяц"},
                           {"k5", "K5", "2 месяц"},
                           {"k6", "K6", "3 месяц"}};

// Rows holds bare pointers into Texts. A deque is used because appending to it never moves the
// strings already there; in a vector, growth would move them and leave the pointers of short
// strings dangling. A copy of a whole TGrid would still point into the Texts of its source.
struct TGrid {
  std::deque<std::string> Texts; // the rows' names live here
  std::vector<TLxFieldRow> Rows;
  std::vector<std::string> RowCodes, Amounts, Persons;
  const char *Keep(std::string Text) { return Texts.emplace_back(std::move(Text)).c_str(); }
};

// The function-local static is built on the first call, so the constants further down can use it
// in their own initializers, and it lives to the end of the program as the text pointers require.
const TGrid &Grid() {
  static const TGrid grid = [] {
    TGrid g;
    g.Rows.push_back({.Name = "ComboBoxOsn",
                      .Label = "LabelOsn",
                      .Caption = "Код основания ",
                      .Line = 0,
                      .Span = 5,
                      .Kind = TLxFieldKind::Combo,
                      .Items = Grounds,
                      .Key = "R24Osn",
                      .Load = PfrComboCodeLoad,
                      .Save = PfrComboCodeSave});
    // The heads over the name, the code and each column, as the print reads them; the three
    // months under one head of their own.
    int line = 2;
    const TLxFieldRow heads[] = {
        {.Label = "LabelR24sAk1", .Caption = "Наименование показателя", .Line = line, .Column = 0},
        {.Label = "LabelR24sAk2", .Caption = "Код  строки ", .Line = line},
        {.Label = "LabelR24sAk3", .Caption = Columns[0].Caption, .Line = line, .Column = 2},
        {.Label = "LabelR24sAk3b", .Caption = Columns[1].Caption, .Line = line, .Column = 3},
        {.Label = "LabelR24sAk456",
         .Caption = "в том числе за последние три месяца отчетного периода",
         .Line = line,
         .Column = 4,
         .Span = 3}};
    g.Rows.insert(g.Rows.end(), std::begin(heads), std::end(heads));
    ++line;
    // The three months take columns 4 to 6, exactly the span of the head placed one line above
    // them.
    for (int c = 2; c < 5; ++c)
      g.Rows.push_back({.Label = g.Keep(std::string("LabelR24sB") + Columns[c].Edit),
                        .Caption = Columns[c].Caption,
                        .Line = line,
                        .Column = c + 2});
    ++line;
    for (int b = 0; b < 5; ++b) {
      g.Rows.push_back({.Label = g.Keep("LabelR24K" + StrOfInt(b)),
                        .Caption = Classes[b],
                        .Line = line++,
                        .Column = 0,
                        .Span = 7});
      // Blocks start six numbers apart: 240, 246, 252, 258, 264.
      const int first = 240 + 6 * b;
      for (const TBlockRow &r : BlockRows) {
        const std::string row = StrOfInt(first + r.Offset);
        g.RowCodes.push_back(row);
        // The template is shared by the five blocks, so the marks are replaced in a copy. In the
        // second block "(с. %1 - с. %2)" becomes "(с. 246 - с. 247)"; captions without marks pass
        // through unchanged.
        std::string caption = r.Caption;
        for (const auto &[mark, value] : {std::pair{"%1", first}, {"%2", first + 1}})
          if (const size_t at = caption.find(mark); at != std::string::npos)
            caption.replace(at, 2, StrOfInt(value));
        // The row's name, then its code, beside its cells.
        g.Rows.push_back({.Label = g.Keep("LabelR24s" + row + "k1"),
                          .Caption = g.Keep(caption),
                          .Line = line,
                          .Column = 0});
        g.Rows.push_back({.Label = g.Keep("LabelR24s" + row + "k2"),
                          .Caption = g.Keep(row),
                          .Line = line,
                          .Column = 1});
        for (int c = 0; c < 5; ++c) {
          // The same name goes into the field row and into one of the two lists; the form later
          // finds the widget by it, so the two must stay equal.
          const std::string name = "EditR24s" + row + Columns[c].Edit;
          (r.Persons ? g.Persons : g.Amounts).push_back(name);
          g.Rows.push_back({.Name = g.Keep(name),
                            .Line = line,
                            .Column = c + 2,
                            .Keys = r.Persons ? EditKeyDigits : EditKeyAmount,
                            .Key = g.Keep("R24S" + row + Columns[c].Key)});
        }
        ++line;
      }
    }
    return g;
  }();
  return grid;
}

} // namespace

const TPfrRowEdition Razdel24Edition2015{"FormRazdel24", 0, 0, Grid().Rows};
const std::vector<std::string> Razdel24RowCodes = Grid().RowCodes;

namespace {

// The 2014 form names the grounds by the law on labour pensions and heads the months in its
// own words.
const char *const Grounds2014[] = {
    "1 - указанных пп.1 п.1 ст.27 ФЗ от 17.12.2001 N173-ФЗ \"О трудовых пенсиях в Российской "
    "Федерации\";",
    "2 - указанных пп.2-18 п.1 ст.27 ФЗ от 17.12.2001 N173-ФЗ \"О трудовых пенсиях в Российской "
    "Федерации\"."};

// Only the vector of rows is copied; its texts still belong to the static Grid(), which outlives
// it. Name and Label are tested before the comparison because a label row has no Name, and a
// std::string must not be made from a null pointer.
const std::vector<TLxFieldRow> &Rows2014() {
  static const std::vector<TLxFieldRow> rows = [] {
    std::vector<TLxFieldRow> r = Grid().Rows;
    for (TLxFieldRow &row : r)
      if (row.Name && std::string(row.Name) == "ComboBoxOsn")
        row.Items = Grounds2014;
      else if (row.Label && std::string(row.Label) == "LabelR24sAk456")
        row.Caption = "В том числе за последние три месяца отчетного периода";
    return r;
  }();
  return rows;
}

} // namespace

const TPfrRowEdition Razdel24Edition2014{"FormRazdel24", 0, 0, Rows2014()};

// Finds the row by its name label, "243" by "LabelR24s243k1". The caption returned already has the
// block's row numbers filled in, and an unknown code gives an empty string.
std::string Razdel24RowName(const TPfrRowEdition &Edition, const std::string &Row) {
  const std::string label = "LabelR24s" + Row + "k1";
  for (const TLxFieldRow &r : Edition.Rows)
    if (r.Label && label == r.Label && r.Caption)
      return r.Caption;
  return "";
}

TFormRazdel24::TFormRazdel24(const TPfrRowEdition &Edition) : TFormPfrRow("FormRazdel24", Edition) {
  auto *box = new QGroupBox(CpToQt("Раздел 2.4 заполнен на основании:"), PanelMain);
  box->setObjectName(QStringLiteral("GroupBoxRez"));
  auto *lay = new QVBoxLayout(box);
  const char *const names[] = {"RadioButton1", "RadioButton2", "RadioButton3"};
  const char *const captions[] = {"результатов спецоценки", "результатов аттестации рабочих мест",
                                  "результатов спецоцеки и результатов аттестации рабочих мест"};
  QRadioButton *radios[3];
  for (int i = 0; i < 3; ++i) {
    // The buttons share the box as parent, which makes them mutually exclusive without a button
    // group.
    radios[i] = new QRadioButton(CpToQt(captions[i]), box);
    radios[i]->setObjectName(QString::fromLatin1(names[i]));
    lay->addWidget(radios[i]);
  }
  RadioButton1 = radios[0];
  RadioButton2 = radios[1];
  RadioButton3 = radios[2];
  Fields.Place(box, 0, 1, 1, 6);
  Fields.TabOrderSet();
  ButtonsPlace(8);
  RowsScroll();
  // The lists come from Grid() whichever edition is passed, which works because the 2014 rows keep
  // the same cell names.
  ExitsSet(Grid().Amounts, EditAmountNormalize);
  ExitsSet(Grid().Persons, EditIntegerNormalize);
  // Picking a ground, the one chosen already included, names it in the status line.
  QComboBox *ground = Fields.Combo("ComboBoxOsn");
  const auto groundShow = [this, ground] { StatusBarLx->showMessage(ground->currentText()); };
  // Both signals are needed: currentIndexChanged is silent when the current item is picked again,
  // and activated is silent when code changes the index. A new pick by the user fires both and
  // just shows the same text twice.
  connect(ground, &QComboBox::currentIndexChanged, this, groundShow);
  connect(ground, &QComboBox::activated, this, groundShow);
  EditsReset();
}

// Clears everything before normalizing, so the zeros come from the same normalizers that run when
// a cell is left. The ground and the radio buttons are not touched.
void TFormRazdel24::EditsReset() {
  for (const auto *names : {&Grid().Amounts, &Grid().Persons})
    for (const std::string &name : *names)
      Edit(name)->clear();
  Normalized(Grid().Amounts, EditAmountNormalize);
  Normalized(Grid().Persons, EditIntegerNormalize);
}

// Unlike EditsReset, this fills only the empty cells and leaves loaded values as they are.
void TFormRazdel24::Prepare() {
  // A new sheet reads zeros where it holds nothing.
  for (const std::string &name : Grid().Amounts)
    if (Text(name).empty())
      EditAmountNormalize(Edit(name));
  for (const std::string &name : Grid().Persons)
    if (Text(name).empty())
      EditIntegerNormalize(Edit(name));
  // The sheet takes the whole screen.
  setWindowState(windowState() | Qt::WindowMaximized);
  Fields.Combo("ComboBoxOsn")->setFocus();
}

void TFormRazdel24::ExtraLoad(TLxBInfo &Row) {
  if (!Row.ItemFirst()) {
    // A new sheet comes with nothing and has no basis chosen; a stored one whose basis is not
    // 2 or 3, empty included, takes the first.
    for (QRadioButton *radio : {RadioButton1, RadioButton2, RadioButton3}) {
      // Qt refuses to uncheck the checked button of an auto-exclusive set, so exclusivity is
      // lifted for the moment of clearing and restored at once.
      radio->setAutoExclusive(false);
      radio->setChecked(false);
      radio->setAutoExclusive(true);
    }
    return;
  }
  const int32_t basis = IntOfStr(StrTrim(Row.FieldGet("R24Rez", "")));
  (basis == 2 ? RadioButton2 : basis == 3 ? RadioButton3 : RadioButton1)->setChecked(true);
}

// Writes the number that ExtraLoad reads back. With no button checked it would write "1", but
// ValuesCheck refuses that state.
void TFormRazdel24::ExtraSave(TLxBInfo &Row) {
  Row.FieldSet("R24Rez", RadioButton2->isChecked() ? "2" : RadioButton3->isChecked() ? "3" : "1");
}

// Tests the two choices that may still be open on a new sheet, the ground first, and stops at the
// first one missing. Index -1 means that no ground is selected.
bool TFormRazdel24::ValuesCheck() {
  QComboBox *ground = Fields.Combo("ComboBoxOsn");
  if (ground->currentIndex() < 0)
    return RefusedOK("Внимание!", "\r\"Код основания\" должен быть указан!\r", ground);
  if (!RadioButton1->isChecked() && !RadioButton2->isChecked() && !RadioButton3->isChecked())
    return RefusedOK("Внимание!", "\rНужно выбрать \"Основание заполнения\"!\r", RadioButton1);
  return true;
}

} // namespace pfr
