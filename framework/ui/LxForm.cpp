/*
 * Gives the suite's windows their shared behaviour: key preview, hints on a status bar, the font,
 * buttons that answer Enter, file dialog filters and a chain of bitmaps. Key and hint handling
 * rest on Qt event filters: one on the application hands a window its key presses, another turns
 * status tip events into OnHint calls, and a third sits on a button. HintSet feeds the second, as
 * the tip it stores comes back as an event and ends in ApplicationEventsHint. Texts are held in
 * cp1251 and converted by CpToQt and QtToCp where they meet Qt.
 */
#include "framework/ui/LxForm.h"

#include "framework/storage/LxStr.h"
#include "platform/os/Cp1251.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>

TLxForm::TLxForm(QWidget *Owner) : QDialog(Owner) {}

TLxForm::~TLxForm() {
  delete FKeyPreview;
  Code.clear();
}

void TLxForm::ButtonsUpdate(int) {}

void TLxForm::reject() { done(mrCancel); }

void TLxForm::setVisible(bool visible) {
  // Fitted just on the change from hidden to shown; a repeated setVisible(true) leaves the size
  // alone.
  if (visible && !isVisible())
    UiMaximisedFit(this);
  QDialog::setVisible(visible);
}

namespace {

// The application's key presses for the controls of one window, handed to the window first.
class TLxKeyPreviewHook : public QObject {
public:
  TLxKeyPreviewHook(TLxForm *Form, std::function<bool(QWidget *, QKeyEvent *)> Preview)
      : QObject(Form), Form(Form), Preview(std::move(Preview)) {
    qApp->installEventFilter(this);
  }
  ~TLxKeyPreviewHook() override { qApp->removeEventFilter(this); }

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    // An application filter also sees events sent to objects that are not widgets, such as the
    // native window object; the type test keeps them out of the cast below.
    if (Event->type() != QEvent::KeyPress || !Watched->isWidgetType())
      return false;
    auto *control = static_cast<QWidget *>(Watched);
    // A dialog opened over Form is a window of its own, so its keys are not previewed here. True
    // from Preview swallows the key before the control gets it.
    return control->window() == Form && Preview(control, static_cast<QKeyEvent *>(Event));
  }

private:
  TLxForm *Form;
  std::function<bool(QWidget *, QKeyEvent *)> Preview;
};

// Enter on a focused button presses that button, as the keyboard does on every button of the
// suite's windows; without it Qt hands the key to the window's default button, so tabbing to
// "Отмена" and pressing Enter would answer the other way.
class TLxButtonEnter : public QObject {
public:
  explicit TLxButtonEnter(QPushButton *Button) : QObject(Button), Button(Button) {
    Button->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    if (Watched != Button || Event->type() != QEvent::KeyPress)
      return false;
    const auto *key = static_cast<QKeyEvent *>(Event);
    // Enter on the numeric keypad carries KeypadModifier, so that one is masked out; with Shift,
    // Ctrl or Alt held the key goes on as usual.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !Button->isEnabled())
      return false;
    Button->click();
    // The key ends here, otherwise the dialog would go on to press its default button as well.
    return true;
  }

private:
  QPushButton *Button;
};

} // namespace

void TLxForm::KeyPreviewEnable() {
  // One hook serves the window however often this is called; a second one would preview each key
  // twice.
  if (!FKeyPreview && qApp)
    FKeyPreview = new TLxKeyPreviewHook(
        this, [this](QWidget *Control, QKeyEvent *Event) { return KeyPreview(Control, Event); });
}

bool TLxForm::KeyPreview(QWidget *, QKeyEvent *) { return false; }

void TLxForm::FocusRelease() {
  if (QWidget *f = focusWidget())
    f->clearFocus();
}

void TLxForm::FocusNext(QWidget *Control) {
  // focusNextChild steps from the control that has the focus, so Control must get it first. With
  // null or the window itself the step starts from wherever the focus is.
  if (Control && Control != this && !Control->hasFocus())
    Control->setFocus(Qt::OtherFocusReason);
  focusNextChild();
}

TLxApplicationEvents::TLxApplicationEvents(QObject *Owner) : QObject(Owner) {
  setObjectName(QStringLiteral("ApplicationEventsLx"));
  if (qApp)
    qApp->installEventFilter(this);
}

TLxApplicationEvents::~TLxApplicationEvents() {
  if (qApp)
    qApp->removeEventFilter(this);
}

bool TLxApplicationEvents::eventFilter(QObject *, QEvent *event) {
  if (event->type() == QEvent::StatusTip) {
    std::string tip = QtToCp(static_cast<QStatusTipEvent *>(event)->tip());
    // A repeated tip is not reported again. An empty tip after a non-empty one counts as a change,
    // which is how an old hint gets cleared. Hint is set before OnHint runs because the handler
    // reads it from there.
    if (tip != Hint) {
      Hint = std::move(tip);
      if (OnHint)
        OnHint();
    }
  }
  return false;
}

// The Windows fonts come first, for a machine that has them; then Liberation Sans, which stands
// in for Arial here with Arial's metrics (the prints take it so too). With none of them the
// window keeps the font it was made with.
const std::vector<std::string> LxFormFontNames = {"Microsoft Sans Serif", "MS Sans Serif", "Arial",
                                                  "Liberation Sans"};

// The outer loop runs over the preferences, so their order decides, not that of the installed
// list: {"ARIAL", "MS Sans Serif"} gives "MS Sans Serif", and {"ARIAL"} alone gives "ARIAL".
std::string LxFormFontChoose(const std::vector<std::string> &installed) {
  for (const auto &want : LxFormFontNames) {
    const std::string key = Cp1251UpperStr(want);
    for (const auto &have : installed)
      if (Cp1251UpperStr(have) == key)
        return have;
  }
  return {};
}

void LxFormFontSet(QWidget *form) {
  std::vector<std::string> installed;
  for (const QString &family : QFontDatabase::families())
    installed.push_back(QtToCp(family));
  const std::string name = LxFormFontChoose(installed);
  if (!name.empty()) {
    QFont f = form->font();
    f.setFamilies({CpToQt(name)});
    f.setPointSize(8);
    f.setBold(true);
    form->setFont(f);
  }
}

TLxFormMain::TLxFormMain(QWidget *Owner) : TLxForm(Owner) {
  // Set before the status bar is made, so that the bar inherits the font.
  LxFormFontSet(this);
  ApplicationEventsLx = new TLxApplicationEvents(this);
  ApplicationEventsLx->OnHint = [this] { ApplicationEventsHint(); };
  StatusBarLx = new QStatusBar(this);
  StatusBarLx->setObjectName(QStringLiteral("StatusBarLx"));
  StatusBarLx->setSizeGripEnabled(false);
  StatusBarLx->clearMessage();
  // The layouts of descendants keep above the bar.
  setContentsMargins(0, 0, 0, StatusBarLx->sizeHint().height());
  StatusBarLx->setGeometry(0, height() - StatusBarLx->sizeHint().height(), width(),
                           StatusBarLx->sizeHint().height());
}

TLxFormMain::~TLxFormMain() {
  delete StatusBarLx;
  delete ApplicationEventsLx;
}

bool TLxFormMain::HintShowAllowed() { return isActiveWindow(); }

// Every TLxFormMain listens to the tips of the whole application, so HintShowAllowed decides which
// window shows them.
void TLxFormMain::ApplicationEventsHint() {
  if (HintShowAllowed())
    StatusBarLx->showMessage(CpToQt(ApplicationEventsLx->Hint));
}

void TLxFormMain::resizeEvent(QResizeEvent *event) {
  TLxForm::resizeEvent(event);
  const int h = StatusBarLx->sizeHint().height();
  // The bar is in no layout and has to be moved by hand: with h = 20 a window 400 high puts it at
  // y = 380.
  StatusBarLx->setGeometry(0, height() - h, width(), h);
}

bool KeyTyped(const QKeyEvent *Event, char Key) {
  // Key is a cp1251 character, as every text here: "\xA8" is "Ё", not Latin-1's diaeresis.
  return Event->text() == CpToQt(std::string(1, Key)) &&
         !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

void StatusLineShow(QWidget *Within, const std::string &Text) {
  // The walk goes past window borders: from a plain dialog it continues to the dialog's parent, so
  // the nearest TLxFormMain above shows the text. HintShowAllowed is not asked and the stored Hint
  // stays as it was.
  for (QWidget *w = Within; w; w = w->parentWidget())
    if (auto *form = qobject_cast<TLxFormMain *>(w)) {
      form->StatusBarLx->showMessage(CpToQt(Text));
      return;
    }
}

void HintSet(QWidget *control, const std::string &hint) {
  control->setToolTip(CpToQt(hint));
  control->setStatusTip(CpToQt(hint));
}

// The filter is a child of Button and is freed with it, so no pointer is kept.
void LxButtonTakesEnter(QPushButton *Button) { new TLxButtonEnter(Button); }

QPushButton *LxButtonMake(QWidget *Parent, const char *Name, const std::string &Caption,
                          const std::string &Hint) {
  auto *b = new QPushButton(CpToQt(Caption), Parent);
  b->setObjectName(QString::fromLatin1(Name));
  // Push buttons in a QDialog are auto-default by default, and one with the focus would take over
  // as the default button.
  b->setAutoDefault(false);
  LxButtonTakesEnter(b);
  HintSet(b, Hint);
  return b;
}

QPushButton *LxButtonAdd(QWidget *Parent, QLayout *Layout, const char *Name,
                         const std::string &Caption, const std::string &Hint) {
  QPushButton *b = LxButtonMake(Parent, Name, Caption, Hint);
  Layout->addWidget(b);
  return b;
}

QWidget *LxSaveCancelPanel(QDialog *Form, std::function<bool()> Save) {
  return LxSaveCancelPanelAt(Form, std::move(Save), 4);
}

// The panel belongs to Form but is not placed in it; the caller puts the returned widget into a
// layout.
QWidget *LxSaveCancelPanelAt(QDialog *Form, std::function<bool()> Save, int CancelRight) {
  auto *panel = new QWidget(Form);
  panel->setObjectName(QStringLiteral("PanelButtons"));
  HintSet(panel, "Кнопки завершения");
  auto *buttons = new QHBoxLayout(panel);
  buttons->setContentsMargins(4, 4, CancelRight, 4);
  QPushButton *ok =
      LxButtonAdd(panel, buttons, "BitBtnOK", "Сохранить", "Завершить и сохранить все изменения");
  buttons->addStretch(1);
  QPushButton *cancel =
      LxButtonAdd(panel, buttons, "BitBtnCancel", "Отменить", "Завершить с отменой всех изменений");
  ok->setDefault(true);
  // Save runs on each click; when it answers false the window stays open with its contents, ready
  // for another try.
  QObject::connect(ok, &QPushButton::clicked, Form, [Form, Save = std::move(Save)] {
    if (Save())
      Form->done(mrOK);
  });
  QObject::connect(cancel, &QPushButton::clicked, Form, [Form] { Form->done(mrCancel); });
  return panel;
}

QStringList LxFileFilters(const std::string &Filter) {
  QStringList filters;
  std::string rest = Filter, description, pattern;
  // Each pass takes one description and its patterns: "Тексты|*.txt; *.csv|Все|*.*" gives "Тексты
  // (*.txt *.csv)" and "Все (*.*)". An empty Filter gives an empty list.
  while (!rest.empty()) {
    StrSplitChar(description, rest, '|');
    StrSplitChar(pattern, rest, '|');
    filters << CpToQt(description + " (" + StrCharReplace(StrCharsRemove(pattern, " "), ';', ' ') +
                      ")");
  }
  return filters;
}

TLxImageList::~TLxImageList() { Clear(); }

void TLxImageList::Clear() {
  // The chain is unhooked from Head before it is freed, so a second Clear, as from the destructor,
  // finds nothing. Head's own bitmap is left alone.
  ImageEntry *e = Head.Next;
  Head.Next = nullptr;
  while (e) {
    ImageEntry *next = e->Next;
    if (e->Owned)
      delete e->Bitmap;
    delete e;
    e = next;
  }
}

// The new entry is not linked to what precedes it: the caller stores the result in Head.Next or in
// the previous entry's Next, or else ImageGet and Clear do not reach it. Adding c, then b before
// c, then a before b, each with Index 0, ends as a = 0, b = 1, c = 2. With Owned true the list
// deletes Bitmap, so a bitmap shared by several entries may be owned by one at most.
TLxImageList::ImageEntry *TLxImageList::ImageAdd(int Index, QPixmap *Bitmap, bool Owned,
                                                 int TransparentColor, ImageEntry *Next) {
  auto *e = new ImageEntry{Index, Bitmap, Owned, TransparentColor, Next};
  int n = Index;
  for (ImageEntry *p = Next; p; p = p->Next)
    p->Index = ++n;
  return e;
}

void TLxImageList::ImageGet(int Index, QPixmap *&Bitmap, int &TransparentColor) const {
  // Both results are set before the search, so they are defined on every way out. The bitmap stays
  // the list's or its owner's; the caller must not delete it, and an owned one is gone after
  // Clear.
  Bitmap = nullptr;
  TransparentColor = 0;
  if (Index == -1)
    return;
  for (const ImageEntry *p = Head.Next; p; p = p->Next)
    if (p->Index == Index) {
      Bitmap = p->Bitmap;
      TransparentColor = p->TransparentColor;
      return;
    }
}
