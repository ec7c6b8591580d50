#include "forms/fns/common/TaxDeclEdit.h"

#include "forms/fns/common/TaxCardClose.h"

#include "forms/common/OrgChoice.h"
#include "forms/fns/common/TaxSender.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/ui/LxScroll.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>

namespace fns {

bool TaxDeclRead(TD060Use &Use, bool &IsNew) {
  const TD060Use::TLoad state = Use.MainLoadState();
  // A record that is there but cannot be read opens no window: a save of the empty window
  // would replace what the record holds.
  if (state == TD060Use::TLoad::Failed) {
    const std::string why = LxReasonText(Use.Reason());
    MsgCancelTextLast("Внимание!", "Отмена",
                      "\rОшибка чтения декларации:\r\"" + Use.FileName() + "\"!\r" +
                          (why.empty() ? "" : why + "\r") +
                          "\rПовторите попытку после устранения причин.\r");
    return false;
  }
  IsNew = state != TD060Use::TLoad::Read || !Use.MainRecord->ItemFind("Д_Д");
  return true;
}

TTaxDeclEdit::TTaxDeclEdit(QWidget *Owner) : TLxFormMain(Owner) {}

namespace {

struct TDocBack {
  std::string Firm, Year, Period, Date, Status;
};

std::function<bool()> SaveOf(TD060Use &Use, TDocValues &Values,
                             std::function<void(TLxBase &)> Store, std::function<TDocBack()> Back) {
  return [&Use, &Values, Store = std::move(Store), Back = std::move(Back)] {
    Store(*Use.MainRecord);
    if (!Use.MainSave())
      return false;
    const TDocBack b = Back();
    Values[dvFirm] = b.Firm;
    Values[dvYear] = b.Year;
    Values[dvPeriod] = b.Period;
    Values[dvDate] = b.Date;
    Values[dvStatus] = b.Status;
    return true;
  };
}

} // namespace

void TTaxDeclEdit::SaveBind(TD060Use &Use, TDocValues &Values, std::function<void(TLxBase &)> Store,
                            const TTaxSender &Sender) {
  OnSave = SaveOf(Use, Values, std::move(Store), [&Sender] {
    return TDocBack{.Firm = Sender.Firm.Ref(),
                    .Year = Sender.FieldText("EditYear"),
                    .Period = Sender.PeriodCode(),
                    .Date = Sender.DateYmd(),
                    .Status = Sender.FieldText("EditNum")};
  });
}

TTaxFrame TaxFrameBuild(QWidget &Window, const std::string &Caption, int Width, int Height) {
  Window.setObjectName(QStringLiteral("FormD060"));
  Window.setWindowTitle(CpToQt(Caption));
  if (const QScreen *screen = QGuiApplication::primaryScreen())
    Window.resize(std::min(screen->size().width(), Width),
                  std::min(screen->size().height(), Height));
  TTaxFrame f{
      .Layout = new QVBoxLayout(&Window), .Pages = new QTabWidget(&Window), .Bar = new QHBoxLayout};
  f.Pages->setObjectName(QStringLiteral("PageControl1"));
  f.Layout->addWidget(f.Pages, 1);
  f.Layout->addLayout(f.Bar);
  return f;
}

namespace {

// A tab's content that scrolls up and down only: the area is as wide as its content asks.
class TTabScroll : public QScrollArea {
public:
  using QScrollArea::QScrollArea;
  QSize minimumSizeHint() const override { return Wide(QScrollArea::minimumSizeHint()); }
  QSize sizeHint() const override { return Wide(QScrollArea::sizeHint()); }

private:
  QSize Wide(QSize Size) const {
    if (widget())
      Size.setWidth(widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() +
                    2 * frameWidth());
    return Size;
  }
};

} // namespace

QWidget *TaxPageAdd(QTabWidget &Pages, const char *Name, const std::string &Caption, bool Scroll) {
  auto *sheet = new QWidget(&Pages);
  sheet->setObjectName(QString::fromLatin1(Name));
  Pages.addTab(sheet, CpToQt(Caption));
  if (!Scroll)
    return sheet;
  auto *layout = new QVBoxLayout(sheet);
  layout->setContentsMargins(0, 0, 0, 0);
  auto *scroll = new TTabScroll(sheet);
  LxFieldsScrollSet(*scroll);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setFrameShape(QFrame::NoFrame);
  layout->addWidget(scroll);
  auto *content = new QWidget(scroll);
  scroll->setWidget(content);
  return content;
}

void TaxCombosNarrow(QTabWidget &Pages) {
  for (QComboBox *c : Pages.findChildren<QComboBox *>()) {
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(24);
    ComboDropWhole(c);
  }
}

void TTaxDeclEdit::FrameBuild(const std::string &DocName, int Width, int Height) {
  const TTaxFrame f = TaxFrameBuild(*this, "Декларация: " + DocName, Width, Height);
  PageControl1 = f.Pages;
  BottomBar = f.Bar;
}

QWidget *TTaxDeclEdit::PageAdd(const char *Name, const std::string &Caption) {
  return TaxPageAdd(*PageControl1, Name, Caption, PagesScroll);
}

bool TTaxDeclEdit::EditRun(kit::TOrgChoice &Firm) {
  FSaved = false;
  FActivated = false;
  Firm.Hold();
  UiModalShow(this);
  Firm.Release();
  return FSaved;
}

const TDeclButtonsPlace DeclButtonsByFile = {
    [](int BarWidth, int FileWidth) { return std::min(100, (BarWidth - FileWidth - 28) / 3); }, 8,
    4};
const TDeclButtonsPlace DeclButtonsHalves = {
    [](int BarWidth, int) { return std::min((BarWidth - 24) / 2, 110); }, 8, 8};

QPushButton *TTaxDeclEdit::DeclBarMake(QBoxLayout *Bar, std::function<void()> File) {
  QPushButton *file = LxButtonAdd(this, Bar, "BitBtnFile", "Ф&айл",
                                  "Формирование и запись файла на магнитный носитель");
  Bar->addStretch(1);
  BitBtnOK = LxButtonAdd(this, Bar, "BitBtnOK", "Сохранить", "Закрыть и сохранить все изменения");
  BitBtnCancel =
      LxButtonAdd(this, Bar, "BitBtnCancel", "Отменить", "Закрыть с отменой всех изменений");
  FBar = Bar;
  FFile = file;
  connect(file, &QPushButton::clicked, this, [File = std::move(File)] { File(); });
  connect(BitBtnOK, &QPushButton::clicked, this, [this] { SaveClick(); });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { CancelClick(); });
  return file;
}

void TTaxDeclEdit::BarAfterFile(QPushButton *Button) {
  FBar->insertWidget(FBar->indexOf(FFile) + 1, Button);
  QWidget::setTabOrder(FFile, Button);
  QWidget::setTabOrder(Button, BitBtnOK);
}

void TTaxDeclEdit::FileRun(const std::function<void()> &Show) {
  if (FFile)
    FFile->setFocus();
  if (RefusedStop())
    return;
  if (OnCheck && !OnCheck())
    return;
  if (FFile)
    FFile->setEnabled(false);
  Show();
  if (FFile) {
    FFile->setEnabled(true);
    FFile->setFocus();
  }
}

void TTaxDeclEdit::ButtonsPlaceSet(const TDeclButtonsPlace &Place) {
  if (!FBar)
    return;
  FPlace = &Place;
  FBar->removeWidget(BitBtnOK);
  FBar->removeWidget(BitBtnCancel);
  ButtonsArrange();
}

void TTaxDeclEdit::ButtonsArrange() {
  if (!FPlace)
    return;
  // The layout has given the bar its place by now; the two buttons take the file button's
  // top and height.
  if (layout())
    layout()->activate();
  const QRect bar = FBar->geometry();
  const int w = std::max(0, FPlace->Width(bar.width(), FFile->width()));
  const int cancel = bar.x() + bar.width() - w - FPlace->CancelGap;
  BitBtnCancel->setGeometry(cancel, FFile->y(), w, FFile->height());
  BitBtnOK->setGeometry(cancel - FPlace->OkGap - w, FFile->y(), w, FFile->height());
}

void TTaxDeclEdit::resizeEvent(QResizeEvent *Event) {
  TLxFormMain::resizeEvent(Event);
  ButtonsArrange();
}

void TTaxDeclEdit::showEvent(QShowEvent *Event) {
  TLxFormMain::showEvent(Event);
  ButtonsArrange();
  // The mark is cleared at the first showing only, not after each dialog the window opens:
  // otherwise edits made before a message box closed without the question and were lost. The
  // first tab and the focus on the tabs likewise: after a list's card, the file window or
  // the organisations catalogue the user stays where he was, not sent back to the sender; and
  // a check's finding keeps the tab and field it shows, which the activation that follows its
  // box would otherwise take away (the offending field never shown).
  if (FActivated)
    return;
  FActivated = true;
  if (OnFirstActivate)
    OnFirstActivate();
  Modified = false;
}

void TTaxDeclEdit::SaveClick() {
  if (BitBtnOK)
    BitBtnOK->setFocus();
  if (RefusedStop())
    return;
  if (OnCheck && !OnCheck())
    return;
  // The record is written while the window is open, so a failed write keeps the window with
  // the user's values (house decision 8).
  if (OnSave && !OnSave())
    return;
  FSaved = true;
  Modified = false;
  done(mrOK);
}

void TTaxDeclEdit::ValueRefused(QWidget *Back) {
  // The press of the button that took the focus from the editor comes right after the box:
  // the refusal holds for it alone, not for a later press.
  FRefused = true;
  FRefusedBack = Back;
  QTimer::singleShot(0, this, [this] { FRefused = false; });
}

bool TTaxDeclEdit::RefusedStop() {
  if (!FRefused)
    return false;
  FRefused = false;
  if (FRefusedBack)
    FRefusedBack->setFocus();
  return true;
}

void TTaxDeclEdit::CancelClick() {
  if (BitBtnCancel)
    BitBtnCancel->setFocus();
  done(mrCancel);
}

void TTaxDeclEdit::done(int Result) {
  if (!TaxCloseKept(Result, Modified, BitBtnOK))
    TLxFormMain::done(Result);
}

void TTaxDeclEdit::reject() { CancelClick(); }

} // namespace fns
