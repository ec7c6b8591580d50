#include "forms/envd/common/Stranica.h"
#include "forms/envd/common/LineDialog.h"

#include "framework/storage/D060Cnst.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace envd {

namespace {

// Digits, backspace and one point (a comma becomes one), at most one digit after it.
void RateKeys(QWidget *Edit, char &Key) {
  // Setting Key to 0 drops the keystroke; any other value left in it goes on to the edit.
  auto *e = static_cast<QLineEdit *>(Edit);
  if (Key == ',')
    Key = '.';
  const std::string text = TextOf(e);
  const size_t point = text.find('.');
  if (Key == '.') {
    // A second point is accepted only when the selection holds the first one, which typing will
    // replace: in "7.5" with ".5" selected a point gives "7.".
    if (point != std::string::npos && e->selectedText().indexOf(QLatin1Char('.')) < 0)
      Key = 0;
    return;
  }
  if (Key == '\b')
    return;
  if (Key < '0' || Key > '9') {
    Key = 0;
    return;
  }
  // In "7.5" with the cursor at the end, 3 - 1 = 2 is above 1 and the digit is dropped; in "7."
  // the difference is 1 and it is accepted. Digits before the point are not limited, nor is typing
  // over a selection.
  if (point != std::string::npos && !e->hasSelectedText() && size_t(e->cursorPosition()) > point &&
      text.size() - point > 1)
    Key = 0;
}

} // namespace

TFormStranica::TFormStranica(QWidget *Owner, const TPageEdition &Edition)
    : TPageEditor(Owner), Edition(Edition) {
  setObjectName(QStringLiteral("FormStranica"));
  setWindowTitle(CpToQt("Раздел 2"));
  KeyPreviewEnable();
  auto *layout = new QVBoxLayout(this);
  auto *grid = new QGridLayout;
  layout->addLayout(grid);
  // Every field shows upper case.
  const TPageGrid g{this, grid, true};
  int row = 0;

  g.Label("010 Код вида предпринимательской деятельности", row, 0);
  ComboBoxR2s010k3 = g.Activities(row, 1);
  LabelIndicator = g.Label("", row, 2, 3);
  LabelIndicator->setObjectName(QStringLiteral("LabelIndicator"));
  LabelActivity = g.Label("", ++row, 0, 5);
  LabelActivity->setObjectName(QStringLiteral("LabelActivity"));
  g.Label("020 Адрес места осуществления деятельности", ++row, 0);
  EditARus = g.Edit("EditARus", row, 1, {});
  EditARus->setReadOnly(true);
  // Placed a second time to stretch the address over columns 1 to 3.
  grid->addWidget(EditARus, row, 1, 1, 3);
  AddressButtonsMake(g, ++row, 1);
  g.Label("030 Код ОКТМО", ++row, 0);
  ComboBoxR2s030k3 = g.Places(row, 1);
  g.Label("040 Базовая доходность в месяц на единицу физического показателя", ++row, 0);
  EditR2s040k3 = g.Edit("EditR2s040k3", row, 1, EditKeyDigits);
  g.Label("050 Коэффициент К1", ++row, 0);
  EditR2s050k3 = g.Edit("EditR2s050k3", row, 1, EditKeyDecimal);
  ButtonR2s050k2 = g.Button("ButtonR2s050k2", "050", row, 2);
  g.Label("060 Корректирующий коэффициент К2", ++row, 0);
  EditR2s060k3 = g.Edit("EditR2s060k3", row, 1, EditKeyDecimal);
  ++row;
  g.Label("Физический показатель", row, 1);
  g.Label("Дней", row, 2);
  ButtonR2day = g.Button("ButtonR2day", "Дней в месяце", row, 3);
  ButtonR2sNNNk4 = g.Button("ButtonR2sNNNk4", ">", row, 4);
  // One row per month: the caption, then the object names of the indicator, days of activity, days
  // of the month and base edits.
  const char *months[3][5] = {
      {"070 Первый месяц", "EditR2s070k2", "EditR2s070day", "EditR2s070len", "EditR2s070k4"},
      {"080 Второй месяц", "EditR2s080k2", "EditR2s080day", "EditR2s080len", "EditR2s080k4"},
      {"090 Третий месяц", "EditR2s090k2", "EditR2s090day", "EditR2s090len", "EditR2s090k4"}};
  for (size_t m = 0; m < 3; ++m) {
    g.Label(months[m][0], ++row, 0);
    EditInd[m] = g.Edit(months[m][1], row, 1, EditKeyDigits);
    EditDay[m] = g.Edit(months[m][2], row, 2, EditKeyDigits);
    // The days of activity read "<days> из <days of the month>".
    auto *days = new QHBoxLayout;
    days->setContentsMargins(0, 0, 0, 0);
    // The days edit has to leave its grid cell before it joins the "из" label in a box that takes
    // over that cell.
    grid->removeWidget(EditDay[m]);
    days->addWidget(EditDay[m]);
    QLabel *of = new QLabel(CpToQt("из"), this);
    // The names follow the line codes: m = 1 gives 70 + 10 = 80, hence "LabelR2s080of".
    of->setObjectName(QStringLiteral("LabelR2s0%1of").arg(70 + 10 * int(m)));
    days->addWidget(of);
    grid->addLayout(days, row, 2);
    EditLen[m] = g.Edit(months[m][3], row, 3, EditKeyDigits);
    EditBase[m] = g.Edit(months[m][4], row, 4, EditKeyDigits);
  }
  g.Label("100 Налоговая база за налоговый период", ++row, 0);
  EditR2s100k3 = g.Edit("EditR2s100k3", row, 1, EditKeyDigits);
  ButtonR2s100k2 = g.Button("ButtonR2s100k2", "100", row, 2);
  // Without the rate line its edit and button stay null, so every use of them elsewhere has to
  // test for that.
  if (Edition.RateLine) {
    g.Label("105 Ставка налога (%)", ++row, 0);
    EditR2s105k3 = g.Edit("EditR2s105k3", row, 1, RateKeys);
    // Leaving the field rewrites the typed rate in the form RateShown gives it.
    EditExitSet(EditR2s105k3, [](QWidget *E) { TextSet(E, RateShown(TextOf(E))); });
    ButtonR2s105k2 = g.Button("ButtonR2s105k2", "105", row, 2);
    connect(ButtonR2s105k2, &QPushButton::clicked, this, [this] { Line105Click(); });
  }
  g.Label("110 Сумма исчисленного единого налога за налоговый период", ++row, 0);
  EditR2s110k3 = g.Edit("EditR2s110k3", row, 1, EditKeyDigits);
  ButtonR2s110k2 = g.Button("ButtonR2s110k2", "110", row, 2);
  BitBtnCalc = g.Button("BitBtnCalc", "Рас&чет", ++row, 1);
  HintSet(BitBtnCalc, "Перерасчет раздела");
  layout->addWidget(LxSaveCancelPanel(this, [this] { return PageCheck(); }));
  // The lookup goes by object name and must follow the creation of the save panel; Line110Click
  // moves the focus to the button found.
  BitBtnOK = findChild<QPushButton *>(QStringLiteral("BitBtnOK"));
  // Each line's caption on one line; the activity's name and indicator wrap under them.
  CaptionsWhole(this, grid, 0, QWIDGETSIZE_MAX);

  connect(ButtonR2s050k2, &QPushButton::clicked, this, [this] { K1Click(); });
  connect(ButtonR2day, &QPushButton::clicked, this, [this] { DaysClick(); });
  connect(ButtonR2sNNNk4, &QPushButton::clicked, this, [this] { MonthsClick(); });
  connect(ButtonR2s100k2, &QPushButton::clicked, this, [this] { Line100Click(); });
  connect(ButtonR2s110k2, &QPushButton::clicked, this, [this] { Line110Click(); });
  CommonBind();
}

void TFormStranica::PageSet(const TPage &P) {
  // The whole page is kept so that Page() can hand back values that have no control.
  FPage = P;
  // findText gives -1 for a code that is not in the list, which clears the choice; Page() then
  // returns an empty code.
  ComboBoxR2s010k3->setCurrentIndex(ComboBoxR2s010k3->findText(CpToQt(StrTrim(P[pvCode]))));
  ComboTextSet(ComboBoxR2s030k3, P[pvOktmo]);
  // Set after the code, so the stored yield is what remains even if choosing the code has filled
  // in another.
  TextSet(EditR2s040k3, P[pvBaseYield]);
  TextSet(EditR2s050k3, P[pvK1]);
  TextSet(EditR2s060k3, P[pvK2]);
  for (size_t m = 0; m < 3; ++m) {
    // The three months' values lie next to each other in the page, so the first month's index plus
    // m reaches each of them.
    TextSet(EditInd[m], P[pvInd1 + m]);
    TextSet(EditDay[m], P[pvDays1 + m]);
    TextSet(EditLen[m], P[pvLen1 + m]);
    TextSet(EditBase[m], P[pvBase1 + m]);
  }
  TextSet(EditR2s100k3, P[pvBase]);
  // Where the edition has no rate line, the stored rate stays in FPage and passes through Page()
  // unchanged.
  if (EditR2s105k3)
    TextSet(EditR2s105k3, P[pvRate]);
  TextSet(EditR2s110k3, P[pvTax]);
  FAddress = PageAddress(P);
  AddressShow();
}

TPage TFormStranica::Page() const {
  // Starting from the loaded page and overwriting what is on screen keeps the remaining values.
  TPage p = FPage;
  p[pvCode] = ComboBoxR2s010k3->currentIndex() < 0 ? std::string() : ComboText(ComboBoxR2s010k3);
  // The code as typed: the check counted it so, and the list keeps it so.
  p[pvOktmo] = QtToCp(ComboBoxR2s030k3->currentText());
  p[pvBaseYield] = TextTrimmedOf(EditR2s040k3);
  p[pvK1] = TextTrimmedOf(EditR2s050k3);
  p[pvK2] = TextTrimmedOf(EditR2s060k3);
  for (size_t m = 0; m < 3; ++m) {
    p[pvInd1 + m] = TextTrimmedOf(EditInd[m]);
    p[pvDays1 + m] = TextTrimmedOf(EditDay[m]);
    p[pvLen1 + m] = TextTrimmedOf(EditLen[m]);
    p[pvBase1 + m] = TextTrimmedOf(EditBase[m]);
  }
  p[pvBase] = TextTrimmedOf(EditR2s100k3);
  if (EditR2s105k3)
    p[pvRate] = TextTrimmedOf(EditR2s105k3);
  p[pvTax] = TextTrimmedOf(EditR2s110k3);
  PageAddressSet(p, FAddress);
  return p;
}

// True swallows the key, so none of these characters can be typed into a field of this window.
bool TFormStranica::KeyPreview(QWidget *, QKeyEvent *Event) {
  // "+", "`", "~" and "Ё" move on as Tab would, before a field's own filter sees them.
  const QString t = Event->text();
  if (t == QStringLiteral("+") || t == QStringLiteral("`") || t == QStringLiteral("~") ||
      t == QString(QChar(0x0401)) || t == QString(QChar(0x0451))) {
    focusNextChild();
    return true;
  }
  return false;
}

// The combo index is used directly in both D060 tables, so the list must hold the codes in the
// tables' order. With nothing chosen, the texts, hints and yield are cleared. A base yield typed
// by hand is overwritten.
void TFormStranica::ActivityChange() {
  const int i = ComboBoxR2s010k3->currentIndex();
  const std::string indicator = i < 0 ? std::string() : D060Indicators[size_t(i)];
  LabelActivity->setText(CpToQt(i < 0 ? std::string() : D060Activities[size_t(i)]));
  LabelIndicator->setText(CpToQt(indicator));
  TextSet(EditR2s040k3, i < 0 ? std::string() : BaseYieldOf(ComboText(ComboBoxR2s010k3)));
  for (QLineEdit *e : EditInd)
    HintSet(e, indicator);
}

void TFormStranica::K1Click() {
  // Without a K1Of function the field is emptied, which also discards a typed coefficient.
  TextSet(EditR2s050k3, K1Of ? K1Of(FYear) : std::string());
  EditR2s060k3->setFocus();
}

void TFormStranica::DaysClick(bool KeepDays) {
  TPage p = Page();
  // PageDaysSet changes only the copy; the month lengths and days are then taken from it, and the
  // other fields stay as they are.
  PageDaysSet(p, FYear, FQuarter, KeepDays);
  for (size_t m = 0; m < 3; ++m) {
    TextSet(EditLen[m], p[pvLen1 + m]);
    TextSet(EditDay[m], p[pvDays1 + m]);
  }
  ButtonR2sNNNk4->setFocus();
}

void TFormStranica::MonthsClick() {
  TPage p = Page();
  // The bases are computed from the fields as they stand, so the yield, coefficients, indicators
  // and days should be filled in first.
  PageMonthsCompute(p);
  for (size_t m = 0; m < 3; ++m)
    TextSet(EditBase[m], p[pvBase1 + m]);
  ButtonR2s100k2->setFocus();
}

// Returns the value without touching the field, which lets PageCheck compare it with what was
// typed.
std::string TFormStranica::Line100Compute() const { return PageLine100(Page()); }

std::string TFormStranica::Line110Compute() const { return PageLine110(Edition, Page()); }

void TFormStranica::Line100Click() {
  TextSet(EditR2s100k3, Line100Compute());
  if (ButtonR2s105k2 && NumStrIsZero(TextOf(EditR2s105k3)))
    ButtonR2s105k2->setFocus();
  else
    ButtonR2s110k2->setFocus();
}

void TFormStranica::Line105Click() {
  // Always fills in 15 per cent, whatever was typed before.
  TextSet(EditR2s105k3, RateShown("15"));
  ButtonR2s110k2->setFocus();
}

void TFormStranica::Line110Click() {
  TextSet(EditR2s110k3, Line110Compute());
  BitBtnOK->setFocus();
}

void TFormStranica::CalcClick() {
  // Remembered first because the steps below move the focus; it is null when no widget of the
  // application has it.
  QWidget *focused = QApplication::focusWidget();
  ActivityChange();
  K1Click();
  // Days of activity already typed stay (only a missing or impossible count becomes the full
  // month): a recalculation must not silently drop what the user entered.
  DaysClick(true);
  MonthsClick();
  Line100Click();
  Line110Click();
  if (focused)
    focused->setFocus();
}

bool TFormStranica::PageCheck() {
  const char *caption = "Внимание!";
  // True means that the user chose to go back, and the focus is already on the field or button to
  // correct; PageCheck must then return false. "Оставить так" gives false and the check goes on.
  const auto back = [caption](const std::string &Text, QWidget *Focus) {
    if (MsgOKCancelTextLast(caption, "Вернуться", "Оставить так", Text) != mrOK)
      return false;
    Focus->setFocus();
    return true;
  };
  // A missing activity, like an empty code below, cannot be kept: the message offers only the way
  // back.
  if (ComboBoxR2s010k3->currentIndex() < 0) {
    MsgOKTextLast(caption, "Вернуться", "\rНе указан \"Код вида деятельности\"\r");
    ComboBoxR2s010k3->setFocus();
    return false;
  }
  // Blanks count: a code of blanks alone is asked about, not missing.
  const std::string oktmo = QtToCp(ComboBoxR2s030k3->currentText());
  if (oktmo.empty()) {
    MsgOKTextLast(caption, "Вернуться", "\rНе указан \"Код ОКТМО\"\r");
    ComboBoxR2s030k3->setFocus();
    return false;
  }
  // The length is tested before asking, so a code of 8 or 11 characters brings up no question.
  if (oktmo.size() != 8 && oktmo.size() != 11 &&
      back("\r\"Код ОКТМО\" должен состоять из 8 или 11 знаков,\rа указано: \"" + oktmo + "\"!\r",
           ComboBoxR2s030k3))
    return false;
  // Computed anew from the current fields, so changing an indicator after pressing "100" shows up
  // here as a difference.
  const std::string l100 = TextTrimmedOf(EditR2s100k3), c100 = Line100Compute();
  if (NumStrCompareSigned(l100, c100) != 0) {
    if (back("\rВ строке 100 сумма не соответствует расчетной:\r\r" + l100 + " <> " + c100 +
                 "\r\rНажмите кнопку \"100\" для автоматического расчета.\r",
             ButtonR2s100k2))
      return false;
    return true;
  }
  const std::string l110 = TextTrimmedOf(EditR2s110k3), c110 = Line110Compute();
  if (NumStrCompareSigned(l110, c110) != 0 &&
      back("\rВ строке 110 сумма не соответствует расчетной:\r\r" + l110 + " <> " + c110 +
               "\r\rНажмите кнопку \"110\" для автоматического расчета.\r",
           ButtonR2s110k2))
    return false;
  return true;
}

} // namespace envd
