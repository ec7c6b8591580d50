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
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

namespace envd {

namespace {

std::vector<std::string> MemoLines(const QPlainTextEdit *Memo) {
  std::vector<std::string> lines;
  const QString text = Memo->toPlainText();
  if (text.isEmpty())
    return lines;
  for (const QString &line : text.split(QLatin1Char('\n')))
    lines.push_back(QtToCp(line));
  return lines;
}

void MemoLinesSet(QPlainTextEdit *Memo, const std::vector<std::string> &Lines) {
  std::string text;
  for (size_t i = 0; i < Lines.size(); ++i)
    text += (i ? "\n" : "") + Lines[i];
  Memo->setPlainText(CpToQt(text));
}

void FocusIfCan(QWidget *W) {
  if (W->isEnabled())
    W->setFocus();
}

} // namespace

TFormStranicaOf2013::TFormStranicaOf2013(QWidget *Owner, bool Okato)
    : TLxFormMain(Owner), FOkato(Okato) {
  QGridLayout *grid =
      LineDialogFrame(this, "FormStranica", "Раздел 2", [this] { return PageCheck(); });
  setMinimumSize(600, 480);
  resize(600, 600);
  int row = grid->rowCount();
  const auto label = [this, grid](const std::string &Text, int Row, int Col, int Span = 1) {
    auto *l = new QLabel(CpToQt(Text), this);
    l->setWordWrap(true);
    grid->addWidget(l, Row, Col, 1, Span);
    return l;
  };
  const auto edit = [this, grid](const char *Name, int Row, int Col, TLxKeyFilter Keys) {
    auto *e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(Name));
    EditUpperCaseSet(e);
    EditKeyPressSet(e, std::move(Keys));
    grid->addWidget(e, Row, Col);
    return e;
  };
  const auto button = [this, grid](const char *Name, const char *Caption, int Row, int Col) {
    QPushButton *b = LxButtonMake(this, Name, Caption, "");
    b->setAutoDefault(false);
    grid->addWidget(b, Row, Col);
    return b;
  };

  label("Код вида предпринимательской деятельности", row, 0);
  label("010", row, 1);
  ComboBoxR2s010k3 = new QComboBox(this);
  ComboBoxR2s010k3->setObjectName(QStringLiteral("ComboBoxR2s010k3"));
  for (int i = 1; i <= D060ActivityCount; ++i)
    ComboBoxR2s010k3->addItem(CpToQt(StrPadLeft(StrOfInt(i), '0', 2)));
  ComboBoxR2s010k3->setCurrentIndex(-1);
  grid->addWidget(ComboBoxR2s010k3, row, 2);
  LabelRem = label("", ++row, 0, 4);
  LabelRem->setObjectName(QStringLiteral("LabelRem"));
  label("Коды оказываемых услуг по ОКУН", ++row, 0);
  label("015", row, 1);
  MemoR2s015k3 = new QPlainTextEdit(this);
  MemoR2s015k3->setObjectName(QStringLiteral("MemoR2s015k3"));
  MemoR2s015k3->setMaximumHeight(80);
  grid->addWidget(MemoR2s015k3, row, 2);
  ButtonOKUN = button("ButtonOKUN", "Справочная информация по кодам ОКУН", row, 3);
  label("Адрес места осуществления предпринимательской деятельности (код стр.020)", ++row, 0);
  ButtonARus = button("ButtonARus", "&2. Адрес в России", row, 2);
  BitBtnARusClear = button("BitBtnARusClear", "X", row, 3);
  HintSet(BitBtnARusClear, "Очистить поля адреса");
  EditARus = edit("EditARus", ++row, 0, {});
  EditARus->setReadOnly(true);
  grid->addWidget(EditARus, row, 0, 1, 4);
  label(FOkato ? "Код ОКАТО" : "Код ОКТМО", ++row, 0);
  label("030", row, 1);
  ComboBoxR2s030k3 = new QComboBox(this);
  ComboBoxR2s030k3->setObjectName(QStringLiteral("ComboBoxR2s030k3"));
  ComboBoxR2s030k3->setEditable(true);
  EditKeyPressSet(ComboBoxR2s030k3->lineEdit(), EditKeyDigits);
  grid->addWidget(ComboBoxR2s030k3, row, 2);
  label("Базовая доходность на единицу физического показателя в месяц (руб.)", ++row, 0);
  label("040", row, 1);
  EditR2s040k3 = edit("EditR2s040k3", row, 2, EditKeyDigits);
  LabelRem2 = label("", ++row, 0, 4);
  LabelRem2->setObjectName(QStringLiteral("LabelRem2"));
  label("Дней", ++row, 0);
  label("Всего в месяце", row, 2);
  const char *months[3][6] = {{"ButtonR2s050k1", "Величина физического показателя за 1 месяц",
                               "EditR2s050day", "EditR2s050len", "050", "EditR2s050k3"},
                              {"ButtonR2s060k1", "Величина физического показателя за 2 месяц",
                               "EditR2s060day", "EditR2s060len", "060", "EditR2s060k3"},
                              {"ButtonR2s070k1", "Величина физического показателя за 3 месяц",
                               "EditR2s070day", "EditR2s070len", "070", "EditR2s070k3"}};
  for (size_t m = 0; m < 3; ++m) {
    auto *line = new QGridLayout;
    grid->addLayout(line, ++row, 0, 1, 4);
    QPushButton *b = LxButtonMake(this, months[m][0], months[m][1], "");
    b->setAutoDefault(false);
    line->addWidget(b, 0, 0);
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
    line->addWidget(EditDay[m], 0, 1);
    line->addWidget(new QLabel(CpToQt("из"), this), 0, 2);
    line->addWidget(EditLen[m], 0, 3);
    line->addWidget(new QLabel(CpToQt(months[m][4]), this), 0, 4);
    line->addWidget(EditInd[m], 0, 5);
    connect(b, &QPushButton::clicked, this, [this, m] { MonthClick(int(m)); });
  }
  label("Корректирующий коэффициент К1", ++row, 0);
  ButtonR2s080k2 = button("ButtonR2s080k2", "080", row, 1);
  EditR2s080k3 = edit("EditR2s080k3", row, 2, EditKeyDecimal);
  label("Корректирующий коэффициент К2", ++row, 0);
  label("090", row, 1);
  EditR2s090k3 = edit("EditR2s090k3", row, 2, EditKeyDecimal);
  label("Налоговая база (руб.) (стр.040 * стр.080 * стр.090 * (стр.050 + стр.060 + стр.070))",
        ++row, 0);
  ButtonR2s100k2 = button("ButtonR2s100k2", "100", row, 1);
  EditR2s100k3 = edit("EditR2s100k3", row, 2, EditKeyDigits);
  label("Сумма исчисленного налога на вмененный доход (руб.) за налоговй период (стр.100 * "
        "15/100)",
        ++row, 0);
  ButtonR2s110k2 = button("ButtonR2s110k2", "110", row, 1);
  EditR2s110k3 = edit("EditR2s110k3", row, 2, EditKeyDigits);
  BitBtnCalc = button("BitBtnCalc", "Рас&чет", ++row, 0);
  HintSet(BitBtnCalc, "Перерасчет раздела");
  BitBtnOK = findChild<QPushButton *>(QStringLiteral("BitBtnOK"));

  connect(ComboBoxR2s010k3, &QComboBox::currentIndexChanged, this, [this] { ActivityChange(); });
  connect(ButtonOKUN, &QPushButton::clicked, this, [this] { OkunHelpClick(); });
  connect(ButtonR2s080k2, &QPushButton::clicked, this, [this] { K1Click(); });
  connect(ButtonR2s100k2, &QPushButton::clicked, this, [this] { Line100Click(); });
  connect(ButtonR2s110k2, &QPushButton::clicked, this, [this] { Line110Click(); });
  connect(BitBtnCalc, &QPushButton::clicked, this, [this] { CalcClick(); });
  connect(ButtonARus, &QPushButton::clicked, this, [this] { AddressClick(); });
  connect(BitBtnARusClear, &QPushButton::clicked, this, [this] { AddressClear(); });
}

void TFormStranicaOf2013::YearSet(const std::string &Year) {
  FYear = Year;
  BaseYieldYearSet(Year);
}

void TFormStranicaOf2013::PeriodSet(const std::string &Period) {
  FQuarter = QuarterOfPeriod(Period);
}

void TFormStranicaOf2013::PageSet(const TPage13 &P13) {
  const TPage &p = P13.Page;
  ComboBoxR2s010k3->setCurrentIndex(ComboBoxR2s010k3->findText(CpToQt(p[pvCode])));
  MemoLinesSet(MemoR2s015k3, OkunCodes(P13.Okun));
  ComboTextSet(ComboBoxR2s030k3, p[pvOktmo]);
  TextSet(EditR2s040k3, p[pvBaseYield]);
  for (size_t m = 0; m < 3; ++m) {
    TextSet(EditInd[m], p[pvInd1 + m]);
    TextSet(EditDay[m], p[pvDays1 + m]);
    TextSet(EditLen[m], p[pvLen1 + m]);
  }
  TextSet(EditR2s080k3, p[pvK1]);
  TextSet(EditR2s090k3, p[pvK2]);
  TextSet(EditR2s100k3, p[pvBase]);
  TextSet(EditR2s110k3, p[pvTax]);
  FAddress = PageAddress(p);
  AddressShow();
}

TPage13 TFormStranicaOf2013::Page() const {
  TPage13 r;
  TPage &p = r.Page;
  p[pvCode] = ComboBoxR2s010k3->currentIndex() < 0 ? std::string() : ComboText(ComboBoxR2s010k3);
  // Each line followed by a comma, the trailing commas then cut.
  for (const std::string &line : OkunLinesKept(MemoLines(MemoR2s015k3)))
    r.Okun += StrTrim(line) + ",";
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
  QTextCursor c = MemoR2s015k3->textCursor();
  c.movePosition(QTextCursor::Start);
  MemoR2s015k3->setTextCursor(c);
  return UiModalShow(this) == mrOK;
}

void TFormStranicaOf2013::showEvent(QShowEvent *Event) {
  TLxFormMain::showEvent(Event);
  if (FShown)
    return;
  FShown = true;
  ActivityChange();
  FocusIfCan(ComboBoxR2s010k3);
}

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

void TFormStranicaOf2013::MonthClick(int Month) {
  const int month = IntOfStr(FQuarter) * 3 - 2 + Month;
  const std::string end = MonthEndYMD(IntOfStr(FYear), month, "31");
  const std::string length = end.substr(end.size() - 2);
  TextSet(EditLen[size_t(Month)], length);
  TextSet(EditDay[size_t(Month)], length);
  FocusIfCan(Month < 2 ? static_cast<QWidget *>(ButtonMonth[size_t(Month + 1)]) : EditDay[0]);
}

void TFormStranicaOf2013::K1Click() {
  TextSet(EditR2s080k3, K1Of ? K1Of(FYear) : std::string());
  FocusIfCan(EditR2s090k3);
}

void TFormStranicaOf2013::Line100Click() {
  TextSet(EditR2s100k3, PageTaxBase13(Page().Page));
  FocusIfCan(ButtonR2s110k2);
}

void TFormStranicaOf2013::Line110Click() {
  TextSet(EditR2s110k3, PageTax13(TextOf(EditR2s100k3)));
  FocusIfCan(BitBtnOK);
}

void TFormStranicaOf2013::CalcClick() {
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
  QWidget *focused = QApplication::focusWidget();
  ButtonOKUN->setEnabled(false);
  std::string folder = Globals ? Globals->PathShabl : std::string();
  const std::string up = std::string("..") + OsPathSep + "Dll";
  std::string dll = folder;
  if (OsFolderExists(dll + up) && FolderResolve(dll, up, false, true))
    folder = dll;
  if (!folder.empty() && folder.back() != OsPathSep)
    folder += OsPathSep;
  const std::string file = StrCharsRemove(folder + "ImputedDecl12aOKUN.rtf", "\"");
  if (!OsFileExists(file)) {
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

void TFormStranicaOf2013::AddressClick() {
  if (OnAddress && OnAddress(FAddress)) {
    AddressShow();
    FocusIfCan(ComboBoxR2s030k3);
  }
}

void TFormStranicaOf2013::AddressClear() {
  // The codes of country, region, district, city, settlement and street stay.
  for (int i : {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17, 18, 19, 20})
    FAddress[size_t(i)].clear();
  AddressShow();
  FocusIfCan(ButtonARus);
}

void TFormStranicaOf2013::AddressShow() { TextSet(EditARus, AddressLine(FAddress)); }

bool TFormStranicaOf2013::PageCheck() {
  const std::vector<std::string> okun = OkunLinesKept(MemoLines(MemoR2s015k3));
  MemoLinesSet(MemoR2s015k3, okun);
  for (const TPageFinding &f : PageFindings13(Page().Page, okun, FOkato)) {
    const bool back =
        f.Ask ? MsgOKCancelTextLast("Внимание!", "Вернуться", "Оставить так", f.Text) == mrOK
              : (MsgOKTextLast("Внимание!", "Вернуться", f.Text), true);
    if (back) {
      if (auto *w = findChild<QWidget *>(QString::fromLatin1(f.Focus.c_str())))
        w->setFocus();
      return false;
    }
  }
  return true;
}

} // namespace envd
