#include "forms/envd/common/Stranica13.h"

#include "forms/envd/common/LineDialog.h"
#include "framework/output/HeadVar.h"
#include "framework/output/LxRun.h"
#include "framework/storage/D060Cnst.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxDir.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

namespace envd {

namespace {

// An empty memo gives no lines at all, where splitting an empty text would give one empty line.
// Blank lines inside the text are kept here; both callers pass the result through OkunLinesKept.
std::vector<std::string> MemoLines(const QPlainTextEdit *Memo) {
  std::vector<std::string> lines;
  const QString text = Memo->toPlainText();
  if (text.isEmpty())
    return lines;
  for (const QString &line : text.split(QLatin1Char('\n')))
    lines.push_back(QtToCp(line));
  return lines;
}

// Breaks go between the lines only: "a" and "b" become two lines with none after them, and an
// empty list empties the memo.
void MemoLinesSet(QPlainTextEdit *Memo, const std::vector<std::string> &Lines) {
  std::string text;
  for (size_t i = 0; i < Lines.size(); ++i)
    text += (i ? "\n" : "") + Lines[i];
  Memo->setPlainText(CpToQt(text));
}

// A disabled target leaves the focus where it is.
void FocusIfCan(QWidget *W) {
  if (W->isEnabled())
    W->setFocus();
}

} // namespace

TFormStranicaOf2013::TFormStranicaOf2013(QWidget *Owner, bool Okato)
    : TPageEditor(Owner), FOkato(Okato) {
  // PageCheck is only wrapped in a callback here. It reads widgets created further down, so it
  // must not run before the constructor has finished.
  QGridLayout *grid =
      LineDialogFrame(this, "FormStranica", "Раздел 2", [this] { return PageCheck(); },
                      {.Numbers = true, .Scrolled = true});
  setMinimumSize(600, 480);
  resize(600, 600);
  // The first row below what the frame has already put in the grid. From here on ++row opens a new
  // row, while a plain row adds to the current one.
  int row = grid->rowCount();
  const TPageGrid g{this, grid, true};

  g.Label("Код вида предпринимательской деятельности", row, 0);
  g.Label("010", row, 1);
  ComboBoxR2s010k3 = g.Activities(row, 2);
  // Left empty here; ActivityChange writes the activity's wording into it.
  LabelRem = g.Label("", ++row, 0, 4);
  LabelRem->setObjectName(QStringLiteral("LabelRem"));
  g.Label("Коды оказываемых услуг по ОКУН", ++row, 0);
  g.Label("015", row, 1);
  MemoR2s015k3 = new QPlainTextEdit(this);
  MemoR2s015k3->setObjectName(QStringLiteral("MemoR2s015k3"));
  MemoR2s015k3->setMaximumHeight(80);
  grid->addWidget(MemoR2s015k3, row, 2);
  // The help button under the codes, so that the lines keep to the window's width.
  ButtonOKUN = LxButtonMake(this, "ButtonOKUN", "Справочная информация по кодам ОКУН", "");
  ButtonOKUN->setAutoDefault(false);
  grid->addWidget(ButtonOKUN, ++row, 2, 1, 2);
  g.Label("Адрес места осуществления предпринимательской деятельности (код стр.020)", ++row, 0);
  AddressButtonsMake(g, row, 2);
  // The read-only address line with its clear button beside it.
  EditARus = g.Edit("EditARus", ++row, 0, {});
  EditARus->setReadOnly(true);
  grid->addWidget(EditARus, row, 0, 1, 3);
  // removeWidget takes the clear button out of its earlier cell without deleting it, so it can be
  // placed again in column 3, to the right of the address line that spans columns 0 to 2.
  grid->removeWidget(BitBtnARusClear);
  grid->addWidget(BitBtnARusClear, row, 3);
  setTabOrder(EditARus, BitBtnARusClear);
  g.Label(FOkato ? "Код ОКАТО" : "Код ОКТМО", ++row, 0);
  g.Label("030", row, 1);
  ComboBoxR2s030k3 = g.Places(row, 2);
  // The digit filter goes on the line edit inside the combo box, which exists only while the box
  // is editable.
  EditKeyPressSet(ComboBoxR2s030k3->lineEdit(), EditKeyDigits);
  g.Label("Базовая доходность на единицу физического показателя в месяц (руб.)", ++row, 0);
  g.Label("040", row, 1);
  EditR2s040k3 = g.Edit("EditR2s040k3", row, 2, EditKeyDigits);
  // The titles "Дней" and "Всего в месяце" stand over the month rows' columns of days and
  // month lengths.
  auto *monthRows = new QGridLayout;
  grid->addLayout(monthRows, ++row, 0, 1, 4);
  monthRows->addWidget(new QLabel(CpToQt("Дней"), this), 0, 1);
  monthRows->addWidget(new QLabel(CpToQt("Всего в месяце"), this), 0, 3);
  // For each month: button name, button caption, day field, month length field, printed line code,
  // indicator field. The loop picks these by position, so reordering the columns means changing
  // its indexes too.
  const char *months[3][6] = {{"ButtonR2s050k1", "Величина физического показателя за 1 месяц",
                               "EditR2s050day", "EditR2s050len", "050", "EditR2s050k3"},
                              {"ButtonR2s060k1", "Величина физического показателя за 2 месяц",
                               "EditR2s060day", "EditR2s060len", "060", "EditR2s060k3"},
                              {"ButtonR2s070k1", "Величина физического показателя за 3 месяц",
                               "EditR2s070day", "EditR2s070len", "070", "EditR2s070k3"}};
  for (size_t m = 0; m < 3; ++m) {
    QGridLayout *line = monthRows;
    // Row 0 holds the two titles, so month 0 goes to row 1.
    const int r = int(m) + 1;
    QPushButton *b = LxButtonMake(this, months[m][0], months[m][1], "");
    b->setAutoDefault(false);
    line->addWidget(b, r, 0);
    ButtonMonth[m] = b;
    EditDay[m] = new QLineEdit(this);
    EditLen[m] = new QLineEdit(this);
    EditInd[m] = new QLineEdit(this);
    const std::array<std::pair<QLineEdit *, const char *>, 3> edits = {
        std::pair{EditDay[m], months[m][2]},
        {EditLen[m], months[m][3]},
        {EditInd[m], months[m][5]}};
    for (const auto &[e, name] : edits) {
      e->setObjectName(QString::fromLatin1(name));
      EditUpperCaseSet(e);
      EditKeyPressSet(e, EditKeyDigits);
    }
    // Days hold two digits: narrow, they leave the indicator on the screen.
    for (QLineEdit *e : {EditDay[m], EditLen[m]})
      e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    line->addWidget(EditDay[m], r, 1);
    line->addWidget(new QLabel(CpToQt("из"), this), r, 2);
    line->addWidget(EditLen[m], r, 3);
    line->addWidget(new QLabel(CpToQt(months[m][4]), this), r, 4);
    line->addWidget(EditInd[m], r, 5);
    // m is captured by value, because a click comes after the loop variable is gone.
    connect(b, &QPushButton::clicked, this, [this, m] { MonthClick(int(m)); });
  }
  // The indicator's name between the months and K1.
  LabelRem2 = g.Label("", ++row, 0, 4);
  LabelRem2->setObjectName(QStringLiteral("LabelRem2"));
  g.Label("Корректирующий коэффициент К1", ++row, 0);
  ButtonR2s080k2 = g.Button("ButtonR2s080k2", "080", row, 1);
  EditR2s080k3 = g.Edit("EditR2s080k3", row, 2, EditKeyDecimal);
  g.Label("Корректирующий коэффициент К2", ++row, 0);
  g.Label("090", row, 1);
  EditR2s090k3 = g.Edit("EditR2s090k3", row, 2, EditKeyDecimal);
  g.Label("Налоговая база (руб.) (стр.040 * стр.080 * стр.090 * (стр.050 + стр.060 + стр.070))",
        ++row, 0);
  ButtonR2s100k2 = g.Button("ButtonR2s100k2", "100", row, 1);
  EditR2s100k3 = g.Edit("EditR2s100k3", row, 2, EditKeyDigits);
  g.Label("Сумма исчисленного налога на вмененный доход (руб.) за налоговй период (стр.100 * "
        "15/100)",
        ++row, 0);
  ButtonR2s110k2 = g.Button("ButtonR2s110k2", "110", row, 1);
  EditR2s110k3 = g.Edit("EditR2s110k3", row, 2, EditKeyDigits);
  // "Рас&чет" at the left of the bottom bar, "Сохранить" and "Отменить" at its right.
  BitBtnOK = findChild<QPushButton *>(QStringLiteral("BitBtnOK"));
  auto *bar = static_cast<QHBoxLayout *>(BitBtnOK->parentWidget()->layout());
  BitBtnCalc = LxButtonMake(BitBtnOK->parentWidget(), "BitBtnCalc", "Рас&чет", "Перерасчет раздела");
  BitBtnCalc->setAutoDefault(false);
  // takeAt passes ownership of the layout item behind BitBtnOK to the caller, hence the delete.
  delete bar->takeAt(bar->indexOf(BitBtnOK) + 1);
  bar->insertWidget(0, BitBtnCalc);
  // Index 1 is right behind BitBtnCalc at 0, so the stretch pushes the buttons after it to the
  // right edge.
  bar->insertStretch(1, 1);
  LineDialogBarLast(this);
  // Of the bar only "Рас&чет" has a hint here.
  LineDialogBarUnhinted(this);

  connect(ButtonOKUN, &QPushButton::clicked, this, [this] { OkunHelpClick(); });
  connect(ButtonR2s080k2, &QPushButton::clicked, this, [this] { K1Click(); });
  connect(ButtonR2s100k2, &QPushButton::clicked, this, [this] { Line100Click(); });
  connect(ButtonR2s110k2, &QPushButton::clicked, this, [this] { Line110Click(); });
  CommonBind();
}

void TFormStranicaOf2013::PageSet(const TPage13 &P13) {
  const TPage &p = P13.Page;
  // A code that is not in the list makes findText return -1, which clears the selection; Page then
  // returns an empty code.
  ComboBoxR2s010k3->setCurrentIndex(ComboBoxR2s010k3->findText(CpToQt(p[pvCode])));
  MemoLinesSet(MemoR2s015k3, OkunCodes(P13.Okun));
  ComboTextSet(ComboBoxR2s030k3, p[pvOktmo]);
  TextSet(EditR2s040k3, p[pvBaseYield]);
  // Adding m to pvInd1, pvDays1 and pvLen1 relies on the three months' indexes following one
  // another in TPage.
  for (size_t m = 0; m < 3; ++m) {
    TextSet(EditInd[m], p[pvInd1 + m]);
    TextSet(EditDay[m], p[pvDays1 + m]);
    TextSet(EditLen[m], p[pvLen1 + m]);
  }
  TextSet(EditR2s080k3, p[pvK1]);
  TextSet(EditR2s090k3, p[pvK2]);
  TextSet(EditR2s100k3, p[pvBase]);
  TextSet(EditR2s110k3, p[pvTax]);
  // EditARus is read-only, so the address is kept in FAddress, and Page takes it from there rather
  // than from the displayed text.
  FAddress = PageAddress(p);
  AddressShow();
}

// Builds a new page instead of changing the one given to PageSet, so an entry that has neither a
// field nor an address part here is left at its default.
TPage13 TFormStranicaOf2013::Page() const {
  TPage13 r;
  TPage &p = r.Page;
  p[pvCode] = ComboBoxR2s010k3->currentIndex() < 0 ? std::string() : ComboText(ComboBoxR2s010k3);
  // Each line followed by a comma, the trailing commas then cut.
  for (const std::string &line : OkunLinesKept(MemoLines(MemoR2s015k3)))
    r.Okun += StrTrim(line) + ",";
  // back() needs a non-empty string, so emptiness is tested first. Lines "1" and "2" give "1,2,"
  // and then "1,2"; no lines give an empty list.
  while (!r.Okun.empty() && r.Okun.back() == ',')
    r.Okun.pop_back();
  p[pvOktmo] = ComboText(ComboBoxR2s030k3);
  p[pvBaseYield] = TextTrimmedOf(EditR2s040k3);
  for (size_t m = 0; m < 3; ++m) {
    p[pvInd1 + m] = TextTrimmedOf(EditInd[m]);
    p[pvDays1 + m] = TextTrimmedOf(EditDay[m]);
    p[pvLen1 + m] = TextTrimmedOf(EditLen[m]);
  }
  p[pvK1] = TextTrimmedOf(EditR2s080k3);
  p[pvK2] = TextTrimmedOf(EditR2s090k3);
  p[pvBase] = TextTrimmedOf(EditR2s100k3);
  p[pvTax] = TextTrimmedOf(EditR2s110k3);
  PageAddressSet(p, FAddress);
  return r;
}

bool TFormStranicaOf2013::Execute() {
  // textCursor returns a copy, so the moved cursor has to be set back before the memo shows its
  // first line.
  QTextCursor c = MemoR2s015k3->textCursor();
  c.movePosition(QTextCursor::Start);
  MemoR2s015k3->setTextCursor(c);
  return TPageEditor::Execute();
}

// The selected index is also the index into D060Indicators and the argument of D060Activity, so
// the box must list the activities in the order of those tables. The yield is looked up by the
// code's text instead. With nothing selected, the labels, hints and yield stay as they were.
void TFormStranicaOf2013::ActivityChange() {
  const int i = ComboBoxR2s010k3->currentIndex();
  if (i < 0)
    return;
  const std::string indicator = D060Indicators[size_t(i)];
  LabelRem->setText(CpToQt(D060Activity(i, TD060Wording::Of2012)));
  LabelRem2->setText(CpToQt(indicator));
  TextSet(EditR2s040k3, BaseYieldOf(ComboText(ComboBoxR2s010k3)));
  for (QLineEdit *e : EditInd)
    HintSet(e, indicator);
  ButtonOKUN->setEnabled(OkunActivity(ComboText(ComboBoxR2s010k3)));
}

// Enters a fully worked month: the days worked equal the month's length. Month counts from 0 to 2
// within the quarter.
void TFormStranicaOf2013::MonthClick(int Month) {
  // Quarter 2 with Month 1 gives 2 * 3 - 2 + 1 = 5, May; quarter 1 with Month 0 gives 1, January.
  const int month = IntOfStr(FQuarter) * 3 - 2 + Month;
  const std::string end = MonthEndYMD(IntOfStr(FYear), month, "31");
  // The length is the day at the end of the date text, so February 2013 gives "28".
  const std::string length = end.substr(end.size() - 2);
  TextSet(EditLen[size_t(Month)], length);
  TextSet(EditDay[size_t(Month)], length);
  // The focus walks along the month buttons and after the third goes to the first month's day
  // field.
  FocusIfCan(Month < 2 ? static_cast<QWidget *>(ButtonMonth[size_t(Month + 1)]) : EditDay[0]);
}

void TFormStranicaOf2013::K1Click() {
  // Without a K1Of callback the field is emptied, so an old coefficient does not stay behind.
  TextSet(EditR2s080k3, K1Of ? K1Of(FYear) : std::string());
  FocusIfCan(EditR2s090k3);
}

void TFormStranicaOf2013::Line100Click() {
  // Page() collects the fields as they stand, so values just typed count as well.
  TextSet(EditR2s100k3, PageTaxBase13(Page().Page));
  FocusIfCan(ButtonR2s110k2);
}

void TFormStranicaOf2013::Line110Click() {
  TextSet(EditR2s110k3, PageTax13(TextOf(EditR2s100k3)));
  FocusIfCan(BitBtnOK);
}

// The order follows the dependencies: yield and K1 go into the base, the base into the tax. With
// no activity selected, the yield already in the field is used.
void TFormStranicaOf2013::CalcClick() {
  // Line100Click and Line110Click both move the focus, so the user's place is remembered here and
  // restored at the end.
  QWidget *focused = QApplication::focusWidget();
  if (ComboBoxR2s010k3->currentIndex() >= 0)
    TextSet(EditR2s040k3, BaseYieldOf(ComboText(ComboBoxR2s010k3)));
  TextSet(EditR2s080k3, K1Of ? K1Of(FYear) : std::string());
  Line100Click();
  Line110Click();
  if (focused)
    focused->setFocus();
}

void TFormStranicaOf2013::OkunHelpClick() {
  // Taken before the button is disabled, since a focused widget loses the focus when it is
  // disabled.
  QWidget *focused = QApplication::focusWidget();
  ButtonOKUN->setEnabled(false);
  const std::string folder = FolderResolvedOrBase(Globals ? Globals->PathShabl : std::string(),
                                                  std::string("..") + OsPathSep + "Dll");
  const std::string file = StrCharsRemove(folder + "ImputedDecl12aOKUN.rtf", "\"");
  if (!OsFileExists(file)) {
    // Wrapping serves the message only; the existence test and the viewer use the unbroken path.
    std::string wrapped;
    TextWrap(file, 40, std::string(1, OsPathSep) + "_", wrapped, "\r");
    MsgCancelTextLast("Внимание", "Отмена", "\rНе найден файл справки:\r" + wrapped + "\r");
  } else {
    FileOpenInViewer(Globals ? Globals->Print : std::string(), file);
  }
  ButtonOKUN->setEnabled(true);
  if (focused)
    focused->setFocus();
}

// Findings are shown one at a time. The first that sends the user back ends the check with false
// and the later ones are not shown; true means there were none or the user kept each of them.
bool TFormStranicaOf2013::PageCheck() {
  const std::vector<std::string> okun = OkunLinesKept(MemoLines(MemoR2s015k3));
  // The kept lines go back into the memo before the check, so the user sees the codes that are
  // checked, and they stay there even when the check fails.
  MemoLinesSet(MemoR2s015k3, okun);
  for (const TPageFinding &f : PageFindings13(Page().Page, okun, FOkato)) {
    // mrOK belongs to "Вернуться", so OK means going back to edit. A finding without Ask offers no
    // choice: the comma expression shows the message and yields true.
    const bool back =
        f.Ask ? MsgOKCancelTextLast("Внимание!", "Вернуться", "Оставить так", f.Text) == mrOK
              : (MsgOKTextLast("Внимание!", "Вернуться", f.Text), true);
    if (back) {
      // Focus holds an object name, which ties the findings to the names set in the constructor.
      // If no child has that name, the focus is not moved, but the check still fails.
      if (auto *w = findChild<QWidget *>(QString::fromLatin1(f.Focus.c_str())))
        w->setFocus();
      return false;
    }
  }
  return true;
}

} // namespace envd
