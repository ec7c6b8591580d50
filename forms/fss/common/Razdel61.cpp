/*
 * Defines the table of organisations that receive seconded workers: its columns, the dialog that
 * edits one row and the list that ties both to the common row list. One order of sixteen columns
 * runs through everything, so keys, captions, dialog fields and row values are matched by position
 * alone. A row enters the dialog as texts, is normalised on saving and comes back to the list as
 * texts; cancelling leaves it as it was.
 */
#include "forms/fss/common/Razdel61.h"

#include "forms/fss/common/FssCaption.h"

#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fss {

// Positions are used as numbers elsewhere: 0 to 3 describe the organisation, 4 and 5 are the
// totals, 6 and 7 the previous period, 8 to 13 the three months, 14 and 15 the tariffs. From 4 to
// 13 an even position is a base and the odd one after it the disabled workers' part. Keys
// differing in letter case, such as П61_У and П61_у, are different columns.
const TCellTable &Razdel61Keys() {
  static const TCellTable keys = {
      {"П61_ФСС", TCellKind::Text},  {"П61_ИНН", TCellKind::Text},  {"П61_ОКВЭД", TCellKind::Text},
      {"П61_Ч", TCellKind::Integer}, {"П61_У", TCellKind::Amount},  {"П61_И", TCellKind::Amount},
      {"П61_у", TCellKind::Amount},  {"П61_и", TCellKind::Amount},  {"П61_у1", TCellKind::Amount},
      {"П61_и1", TCellKind::Amount}, {"П61_у2", TCellKind::Amount}, {"П61_и2", TCellKind::Amount},
      {"П61_у3", TCellKind::Amount}, {"П61_и3", TCellKind::Amount}, {"П61_%", TCellKind::Tariff1},
      {"П61_%%", TCellKind::Amount},
  };
  return keys;
}

// One caption for each key, in the same order; a key added or moved there needs the same change
// here.
const std::vector<std::string> &Razdel61Captions() {
  static const std::vector<std::string> c = {"Рег.№ ФСС организации",
                                             "ИНН организации",
                                             "ОКВЭД организации",
                                             "Численность",
                                             "База",
                                             "База(инв.)",
                                             "Пред.",
                                             "Пред.(инв.)",
                                             "1 месяц",
                                             "1 месяц(инв.)",
                                             "2 месяц",
                                             "2 месяц(инв.)",
                                             "3 месяц",
                                             "3 месяц(инв.)",
                                             "%",
                                             "% итог."};
  return c;
}

namespace {

// The dialog's field of each key, with its caption (the disabled workers' part of a base stands
// beside it, under its group's caption).
struct TDialogField {
  // Becomes the object name of the field, by which it can be found among the dialog's children.
  const char *Name;
  // An empty caption means that no label is made, as for the disabled workers' fields.
  const char *Caption;
};
// Indexed by key position in the constructor, so it must have at least as many entries as
// Razdel61Keys.
const TDialogField DialogFields[] = {
    {"EditFSSNum", "Рег. номер ФСС"},
    {"EditINN", "ИНН"},
    {"EditOKVED", "ОКВЭД"},
    {"EditCount", "Численность временно направленных работников"},
    {"EditSumVsego", "Всего с начала расчетного периода"},
    {"EditInvVsego", ""},
    {"EditBefore", "Предыдущий период"},
    {"EditInvBefore", ""},
    {"EditMonth1", "1 месяц"},
    {"EditInv1", ""},
    {"EditMonth2", "2 месяц"},
    {"EditInv2", ""},
    {"EditMonth3", "3 месяц"},
    {"EditInv3", ""},
    {"EditTarif", "Размер страхового тарифа в соответствии с классом профессионального риска (%)"},
    {"EditTarifItog", "Размер страхового тарифа с учетом скидки (надбавки) (%) (с двумя знаками "
                      "после запятой)"},
};

// Changes the key in place: a comma turns into a point and then passes, so typing "62,01" gives
// "62.01". Characters other than digits, points and Backspace become 0. The number and place of
// points are not checked.
void DigitsOrPoint(QWidget *, char &Key) {
  if (Key == ',')
    Key = '.';
  if (Key != KeyBackspace && Key != '.' && (Key < '0' || Key > '9'))
    Key = 0;
}

} // namespace

std::vector<std::string> Razdel61Normalized(const std::vector<std::string> &Row) {
  return RowNormalized(Razdel61Keys(), Row);
}

// Builds the fields from the key table in a grid of five columns: captions in 0, bases in 1,
// disabled workers' parts in 3, and the "<" buttons in 2 and 4.
TFormRazdel61::TFormRazdel61(QWidget *Owner) : TLxForm(Owner) {
  setObjectName(QStringLiteral("FormRazdel61"));
  setWindowTitle(CpToQt("Таблица 6.1"));
  resize(440, 420);
  auto *layout = new QVBoxLayout(this);
  auto *heading = new QLabel(CpToQt("Сведения о принимающей организации"), this);
  heading->setObjectName(QStringLiteral("LabelTop"));
  layout->addWidget(heading);
  auto *grid = new QGridLayout;
  layout->addLayout(grid);
  // The organisation's four fields on rows of their own, the bases and their disabled workers'
  // parts side by side under their groups (row 4), then the two tariffs.
  const int bases = 4;
  for (size_t i = 0; i < Razdel61Keys().size(); ++i) {
    const TCellKey &key = Razdel61Keys()[i];
    // Registration number, INN and count are digits; the OKVED digits and points.
    QLineEdit *edit = CellEditMake(this, key);
    edit->setObjectName(QString::fromLatin1(DialogFields[i].Name));
    // The first four fields get a filter here, with position 2, the OKVED, taking points as well;
    // the others keep what CellEditMake gave them.
    if (i <= 3)
      EditKeyPressSet(edit, i == 2 ? TLxKeyFilter(DigitsOrPoint) : TLxKeyFilter(EditKeyDigits));
    const int n = int(i);
    // True for positions 4 to 13, the ten fields that stand two to a row.
    const bool paired = n >= bases && n < bases + 10;
    // Row 4 is left free for the group captions. Positions 4 and 5 share row 5, positions 12 and
    // 13 share row 9, and the tariffs at 14 and 15 take rows 10 and 11.
    const int row = n < bases ? n : paired ? bases + 1 + (n - bases) / 2 : n - 4;
    // Within a pair the odd position goes to the right: 4 lands in column 1 and 5 in column 3.
    const int column = paired && n % 2 == 1 ? 3 : 1;
    if (*DialogFields[i].Caption) {
      // The long captions wrap; the dialog grows as tall as their lines need.
      grid->addWidget(new TWrappedCaption(CpToQt(DialogFields[i].Caption), this), row, 0);
    }
    // The bases as wide as the list's sample, so that both columns fit the dialog.
    if (paired)
      EditWidthFit(edit, "0000000.00");
    // A single field spans columns 1 to 4; a paired one keeps to its own column, which leaves the
    // column beside it free for a button.
    grid->addWidget(edit, row, column, 1, paired ? 1 : 4);
    // Keeps Edits in key order, on which the loading, reading, normalising and summing by index
    // depend.
    Edits.push_back(edit);
  }
  // Each group caption spans its field column and the button column next to it.
  const std::pair<const char *, int> groups[] = {{"База для начисления страховых взносов", 1},
                                                 {"в т.ч. инвалиды", 3}};
  for (const auto &[caption, column] : groups) {
    grid->addWidget(new TWrappedCaption(CpToQt(caption), this), bases, column, 1, 2);
  }
  auto *calc = LxButtonMake(this, "ButtonCalc", "<", "");
  auto *inv = LxButtonMake(this, "ButtonInv", "<", "");
  // The "<" buttons as narrow as their sign, beside their fields.
  for (QPushButton *b : {calc, inv})
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("<")) + 16);
  // The buttons stand in the row of the totals, the fields they fill; the other pairs have none.
  grid->addWidget(calc, bases + 1, 2);
  grid->addWidget(inv, bases + 1, 4);
  connect(calc, &QPushButton::clicked, this, [this] { ButtonCalcClick(); });
  connect(inv, &QPushButton::clicked, this, [this] { ButtonInvClick(); });
  auto *bottom = new QHBoxLayout;
  bottom->setSpacing(4);
  bottom->addStretch(1);
  layout->addLayout(bottom);
  auto *ok = LxButtonAdd(this, bottom, "BitBtnOK", "Сохранить");
  auto *cancel = LxButtonAdd(this, bottom, "BitBtnCancel", "Отменить");
  // Normalised before closing, so that Values, read by the caller afterwards, returns formatted
  // numbers even for a field that still had the focus.
  connect(ok, &QPushButton::clicked, this, [this] {
    EditsNormalize();
    done(mrOK);
  });
  connect(cancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

// Fields beyond the end of a short row are emptied, so nothing from an earlier filling remains;
// surplus values are ignored.
void TFormRazdel61::ValuesSet(const std::vector<std::string> &Values) {
  for (size_t i = 0; i < Edits.size(); ++i)
    TextSet(Edits[i], i < Values.size() ? Values[i] : "");
}

// Returns one trimmed text for each field in key order, the form in which the row list takes a row
// back.
std::vector<std::string> TFormRazdel61::Values() const {
  std::vector<std::string> v;
  for (QLineEdit *e : Edits)
    v.push_back(TextTrimmedOf(e));
  return v;
}

// Text fields are left as typed, so leading zeros in a registration number or INN survive.
void TFormRazdel61::EditsNormalize() {
  for (size_t i = 0; i < Edits.size(); ++i) {
    const TCellKind kind = Razdel61Keys()[i].Kind;
    if (kind != TCellKind::Text)
      TextSet(Edits[i], CellNormalized(kind, TextOf(Edits[i])));
  }
}

// NormaliseFirst decides whether the user sees the numbers already formatted on opening or just as
// the row held them. Closing by anything but the save button's result counts as a cancel.
bool TFormRazdel61::Execute(bool NormaliseFirst) {
  if (NormaliseFirst)
    EditsNormalize();
  return UiModalShow(this) == mrOK;
}

// Fills the total from the previous period and the three months, the even positions 6 to 12. With
// 100.00 before and months of 10.00, 20.00 and 30.00 it becomes 160.00, replacing whatever was
// typed there.
void TFormRazdel61::ButtonCalcClick() {
  const auto v = [this](int i) { return TextTrimmedOf(Edits[size_t(i)]); };
  TextSet(Edits[4], CellNormalized(TCellKind::Amount, NumStrSum4(v(6), v(8), v(10), v(12))));
  // Moves on to the second button, so that both sums can be made in a row from the keyboard; the
  // total's own field is the fallback.
  if (auto *next = findChild<QPushButton *>(QStringLiteral("ButtonInv")); next && next->isEnabled())
    next->setFocus();
  else
    Edits[4]->setFocus();
}

// The same sum over the odd positions 7 to 13, the disabled workers' parts, written to position 5.
// The focus then goes to the first tariff, the next field to fill.
void TFormRazdel61::ButtonInvClick() {
  const auto v = [this](int i) { return TextTrimmedOf(Edits[size_t(i)]); };
  TextSet(Edits[5], CellNormalized(TCellKind::Amount, NumStrSum4(v(7), v(9), v(11), v(13))));
  Edits[14]->setFocus();
}

// Passes everything to the common list. Lead turns into two flags: SideHead sets neither,
// PictureColumn sets the first, and EmptyColumn sets both, since the empty lead is still a column
// 0. Carry is left empty, so code that goes by the Carry pairs finds nothing to carry in this
// list.
TRazdel61::TRazdel61(QWidget *Panel, bool NormaliseFirst, std::vector<TFssListColumn> Look,
                     bool SelectAdded, TListLead Lead, bool FillerColumn)
    : TFssRowList(Panel, {.Name = "R2T61",
                          .Keys = Razdel61Keys(),
                          .Captions = Razdel61Captions(),
                          .Dialog =
                              [NormaliseFirst](QWidget *Owner, std::vector<std::string> &Values) {
                                // A new dialog for each edit, so no text is left over from the row
                                // edited before.
                                TFormRazdel61 dialog(Owner);
                                dialog.ValuesSet(Values);
                                // Values is not touched on this path, which is what keeps the
                                // caller's row unchanged after a cancel.
                                if (!dialog.Execute(NormaliseFirst))
                                  return false;
                                Values = dialog.Values();
                                return true;
                              },
                          .Look = std::move(Look),
                          .SelectAdded = SelectAdded,
                          .PictureColumn = Lead != TListLead::SideHead,
                          .FillerColumn = FillerColumn,
                          .LeadEmpty = Lead == TListLead::EmptyColumn}) {}

} // namespace fss
