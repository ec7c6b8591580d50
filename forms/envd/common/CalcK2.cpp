/*
 * Turns the days typed for three months into a period coefficient and multiplies it by the
 * normative K2, refreshing the results as the user types. The month captions, MonthDays,
 * FileSuffix and starting texts are left for the opener to fill. A change in an input edit runs
 * EditK2Change, which writes the ratios, EditKp and EditK2new. The edits' texts are the shared
 * state: the coefficient is read back from its own text, and BitBtnRtfClick prints from the same
 * edits. The window only returns a result code, so the new K2 is there for the opener to take.
 */
#include "forms/envd/common/CalcK2.h"

#include "forms/common/RtfPage.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace envd {

namespace {

// The older plug-ins' number writing: digits around the first point, halves up.
const TLxNumRules &Numbers = NumRulesDigits;

// A read-only edit also refuses focus, so Tab and the mouse pass over it, and it takes the
// window's background colour. The program can still set its text, and doing so still emits
// textChanged.
QLineEdit *EditMake(QWidget *Owner, const char *Name, bool ReadOnly) {
  auto *edit = new QLineEdit(Owner);
  edit->setObjectName(QString::fromLatin1(Name));
  if (ReadOnly) {
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setStyleSheet(QStringLiteral("QLineEdit { background: palette(window); }"));
  }
  return edit;
}

QLabel *LabelMake(QWidget *Owner, const char *Name, const std::string &Caption) {
  auto *label = new QLabel(CpToQt(Caption), Owner);
  label->setObjectName(QString::fromLatin1(Name));
  return label;
}

// A month's ratio of days of activity to its length. A sheet's month row without a month from
// "01" to "12" gives a length of 0: dividing by it printed an infinite ratio and K2, so such a
// month counts 0 (fault mended).
long double Ratio(int Days, int Length) {
  // The cast keeps the fraction: 15 days of 30 give 0.5, where integer division would give 0.
  return Length > 0 ? static_cast<long double>(Days) / Length : 0.0L;
}

} // namespace

// No calculation runs while the window is built, so the ratio labels show "___" until the first
// text change. MonthDays is a plain array whose change signals nothing: set it before the edits'
// texts, or call EditK2Change afterwards, or the ratios rest on the old lengths.
TFormCalcK2::TFormCalcK2(QWidget *Owner, std::string Folder, std::string Viewer)
    : TLxFormMain(Owner), FFolder(std::move(Folder)), FViewer(std::move(Viewer)) {
  setObjectName(QStringLiteral("FormCalcK2"));
  setWindowTitle(CpToQt("Расчет К2"));
  setMinimumSize(520, 400);
  resize(520, 400);
  auto *layout = new QVBoxLayout(this);
  auto *grid = new QGridLayout;
  layout->addLayout(grid);
  EditOKATO = EditMake(this, "EditOKATO", true);
  EditAddr = EditMake(this, "EditAddr", true);
  grid->addWidget(LabelMake(this, "LabelOKATO", "ОКАТО"), 0, 0);
  grid->addWidget(EditOKATO, 0, 1);
  grid->addWidget(LabelMake(this, "LabelAddr", "Адрес"), 1, 0);
  grid->addWidget(EditAddr, 1, 1, 1, 4);
  static const char *const NumNames[] = {"LabelNum1", "LabelNum2", "LabelNum3"};
  static const char *const EditNames[] = {"EditNum1", "EditNum2", "EditNum3"};
  static const char *const RatioNames[] = {"Label1", "Label2", "Label3"};
  for (size_t k = 0; k < 3; ++k) {
    LabelNum[k] = LabelMake(this, NumNames[k], "Месяц");
    EditNum[k] = EditMake(this, EditNames[k], false);
    EditKeyPressSet(EditNum[k], EditKeyDigits);
    LabelRatio[k] = LabelMake(this, RatioNames[k], "___");
    grid->addWidget(LabelNum[k], int(k) + 2, 0);
    grid->addWidget(EditNum[k], int(k) + 2, 1);
    grid->addWidget(LabelRatio[k], int(k) + 2, 2);
  }
  EditKp = EditMake(this, "EditKp", true);
  EditK2 = EditMake(this, "EditK2", false);
  EditK2new = EditMake(this, "EditK2new", true);
  // These three rows share grid rows 2 to 4 with the months, standing to their right in columns 3
  // and 4.
  const std::pair<const char *, QLineEdit *> right[] = {
      {"Коэффициент периода", EditKp}, {"К2 нормативный", EditK2}, {"К2 расчетный", EditK2new}};
  for (int k = 0; k < 3; ++k) {
    grid->addWidget(new QLabel(CpToQt(right[k].first), this), k + 2, 3);
    grid->addWidget(right[k].second, k + 2, 4);
    EditKeyPressSet(right[k].second, EditKeyDecimal);
  }
  auto *calendars = new QHBoxLayout;
  layout->addLayout(calendars, 1);
  static const char *const CalendarNames[] = {"MonthCalendar1", "MonthCalendar2", "MonthCalendar3"};
  for (size_t k = 0; k < 3; ++k) {
    MonthCalendar[k] = new QCalendarWidget(this);
    MonthCalendar[k]->setObjectName(QString::fromLatin1(CalendarNames[k]));
    // Disabled because the calendars only show the months; a day picked there would enter no
    // calculation.
    MonthCalendar[k]->setEnabled(false);
    MonthCalendar[k]->setNavigationBarVisible(false);
    // The three months side by side within the window's 520 pixels: no column of week numbers,
    // and no calendar wider than its share.
    MonthCalendar[k]->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    MonthCalendar[k]->setMinimumWidth(0);
    MonthCalendar[k]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    calendars->addWidget(MonthCalendar[k]);
  }
  auto *bar = new QHBoxLayout;
  layout->addLayout(bar);
  BitBtnRtf = LxButtonAdd(this, bar, "BitBtnRtf", "Пе&чать",
                          "Сформировать лист расчета для просмотра и печати");
  bar->addStretch(1);
  BitBtnOK = LxButtonAdd(this, bar, "BitBtnOK", "Принять", "Принять новое значение К2");
  BitBtnOK->setDefault(true);
  BitBtnCancel = LxButtonAdd(this, bar, "BitBtnCancel", "Отменить", "Отменить расчет К2");
  connect(BitBtnRtf, &QPushButton::clicked, this, [this] { BitBtnRtfClick(); });
  // Neither closing button stores anything: the opener tells them apart by the result code, and
  // the new value stays in EditK2new.
  connect(BitBtnOK, &QPushButton::clicked, this, [this] { done(mrOK); });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
  // EditKp is connected although it is read-only, so setting it from outside also refreshes K2;
  // this is why EditK2Change needs its FChanging guard. EditK2new is left out because it is output
  // only.
  for (QLineEdit *edit : {EditNum[0], EditNum[1], EditNum[2], EditKp, EditK2})
    connect(edit, &QLineEdit::textChanged, this, [this] { EditK2Change(); });
}

void TFormCalcK2::showEvent(QShowEvent *Event) {
  TLxFormMain::showEvent(Event);
  // Centred on the screen at the size it shows in, not over the sheet that opened it.
  UiScreenCentre(this);
  EditNum[0]->setFocus();
}

// Active again after a window it opened (the print's box) closed: its activation gives the first
// month's days the focus, as when it opened.
bool TFormCalcK2::event(QEvent *Event) {
  // The base class handles the event first, so that the focus set below has the last word. The
  // visibility test keeps a hidden window from moving its focus.
  const bool done = TLxFormMain::event(Event);
  if (Event->type() == QEvent::WindowUnblocked && isVisible())
    EditNum[0]->setFocus();
  return done;
}

// With months of 30, 31 and 30 days and 15, 31 and 30 days typed, the ratios are 0.5, 1 and 1,
// their sum 2.5 and the coefficient 0.83333. A normative K2 of 0.8 then gives 0.666664, shown as
// 0.667.
void TFormCalcK2::EditK2Change() {
  // Setting the period coefficient runs this again; that run gives the same texts.
  if (FChanging)
    return;
  FChanging = true;
  long double sum = 0;
  for (size_t k = 0; k < 3; ++k) {
    const long double r = Ratio(IntOfStr(QtToCp(EditNum[k]->text())), MonthDays[k]);
    LabelRatio[k]->setText(CpToQt(Numbers.StrOfFloat(5, r)));
    sum += r;
  }
  EditKp->setText(CpToQt(Numbers.StrOfFloat(5, sum / 3)));
  // Read back from the edit, so that K2 is the product of the coefficient as shown, not of its
  // unrounded value; the printed formula can then be checked by hand.
  const double kp = static_cast<double>(Numbers.FloatOfStr(QtToCp(EditKp->text())));
  EditK2new->setText(
      CpToQt(Numbers.StrOfFloat(3, Numbers.FloatOfStr(QtToCp(EditK2->text())) * kp)));
  FChanging = false;
}

// A suffix of "2" gives ENVD2.rtf and an empty one ENVD.rtf. Sheets with the same folder and
// suffix share one file name.
std::string TFormCalcK2::SheetFileName() const {
  return PathSlashAdd(FFolder) + "ENVD" + FileSuffix + ".rtf";
}

// The page is composed by a callback handed to RtfPrintRun. It holds the local helper by
// reference, so it is valid only while this method is running. Inside it the order of calls is the
// order on paper, from HeadWrite to EndWrite.
bool TFormCalcK2::BitBtnRtfClick() {
  const auto text = [](QLineEdit *E) { return StrTrim(QtToCp(E->text())); };
  return RtfPrintRun({.FileName = SheetFileName(), .Viewer = FViewer}, [&](TRtfPage &Page) {
    const TRtfHeadEdition head{.DefaultFont = 1,
                               .Fonts = RtfFontsTimesArial(),
                               .Page = {11906, 16838, 1134, 1134, 567, 567, 397, 397},
                               .NormalSize = 24,
                               .ExtraStyles = "",
                               .WhiteAgain = false,
                               .Title = "",
                               .TitleHex = false,
                               .InfoStats = "",
                               .WhiteOnly = false,
                               .PageNumberSize = 0,
                               .DefaultTab = 708,
                               .ViewScale = 100,
                               .ColumnGap = 708,
                               .TextFont = -1,
                               .Associated = false,
                               .GeneratorVersion = "11.0.5604",
                               .InfoVersion = 24689,
                               .XmlNamespaces = ""};
    Page.HeadWrite(head);
    const TRtfText centred{.Size = 20, .Bold = true, .Align = RtfAlignCentre};
    Page.TextParWrite("ОКАТО: " + text(EditOKATO), centred);
    Page.TextParWrite("Адрес: " + text(EditAddr), centred);
    Page.ParWrite(20);
    Page.ParWrite(20);
    // Defines one table row and must come before each TextCellsWrite, with as many widths as that
    // call has cells.
    const auto row = [&Page](const std::vector<int> &Widths) {
      std::vector<TRtfCell> cells;
      for (int w : Widths)
        cells.push_back({.Width = w, .Sides = RtfSides});
      // The row starts at -28, so the first width of 1871 ends at 1843.
      Page.RowDefWrite(284, cells, -28, "\\trqc");
    };
    // Right edges 1843, 3123, 5083, 6743.
    const std::vector<int> columns = {1871, 1280, 1960, 1660};
    const auto small = [](const char *Text) {
      return TRtfCellText{.Align = RtfAlignCentre, .Size = 16, .Text = Text};
    };
    row(columns);
    Page.TextCellsWrite({small("Месяц"), small("Календарных дней"),
                         small("Дней ведения предпринимательской деятельности"),
                         small("Соотношение (3)/(2)")});
    row(columns);
    // The column numbers are what the heading "(3)/(2)" above refers to.
    Page.TextCellsWrite({small("1"), small("2"), small("3"), small("4")});
    long double total = 0;
    for (size_t k = 0; k < 3; ++k) {
      const int days = IntOfStr(QtToCp(EditNum[k]->text()));
      const std::string ratio = Numbers.StrOfFloat(5, Ratio(days, MonthDays[k]));
      // Adds the ratios as printed, so that the column sums up on paper: three months at 1 day of
      // 30 print 0.03333 each and 0.09999 in total. EditK2Change sums the unrounded ratios
      // instead.
      total += Numbers.FloatOfStr(ratio);
      row(columns);
      Page.TextCellsWrite(
          {{.Align = RtfAlignLeft, .Size = 20, .Text = StrTrim(QtToCp(LabelNum[k]->text()))},
           {.Align = RtfAlignRight, .Size = 20, .Text = StrOfInt(MonthDays[k])},
           {.Align = RtfAlignRight, .Size = 20, .Text = StrOfInt(days)},
           {.Align = RtfAlignRight, .Size = 20, .Bold = true, .Text = ratio}});
    }
    // 5111 is 1871 + 1280 + 1960, the first three columns merged, so the total stands exactly
    // under the ratios.
    row({5111, 1660});
    Page.TextCellsWrite(
        {{.Align = RtfAlignCentre, .Size = 20, .Bold = true, .Text = "Квсего"},
         {.Align = RtfAlignRight, .Size = 20, .Bold = true, .Text = Numbers.StrOfFloat(5, total)}});
    const TRtfText plain{.Size = 20, .Align = RtfAlignCentre};
    // The results are taken from the window's texts and not calculated again, so the sheet shows
    // the same coefficient and K2 as the window.
    const std::pair<const char *, std::string> formulas[] = {
        {"Коэффициент, учитывающий фактический период ведения предпринимательской деятельности",
         "Кфп = Квсего/3 = " + text(EditKp)},
        {"Коэффициент К2, установленный нормативным правовым актом муниципального образования",
         "К2 = " + text(EditK2)},
        {"Коэффициент К2, применяемый при исчислении налоговой баз по ЕНВД",
         "К2нб = Кфп*К2 = " + text(EditK2new)}};
    for (const auto &[caption, formula] : formulas) {
      Page.ParWrite(20);
      Page.TextParWrite(caption, plain);
      Page.TextParWrite(formula, centred);
    }
    Page.EndWrite();
  });
}

} // namespace envd
