/*
 * Controls what can be typed into single-line edits and tidies the text when the focus leaves. A
 * hook object, one per edit, watches its events: typed, pasted and input method characters go one
 * by one to the filter, and a character the filter changed is sent to the edit as a new key press.
 * The key functions judge a character by the edit's text, selection and caret at that moment, so
 * each must reach the edit before the next is judged. The normalisers parse the text and write it
 * back in standard form.
 */
#include "framework/ui/LxKeys.h"

#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <algorithm>

namespace {

// What a filter sees of the edit.
struct TEditState {
  // Held in the one-byte code page, so that byte counts here agree with the edit's character
  // positions.
  std::string Text, Selected;
  int Caret = 0, SelLength = 0, Length = 0;
};

bool StateOf(QWidget *edit, TEditState &s) {
  auto *e = qobject_cast<QLineEdit *>(edit);
  if (!e)
    return false;
  s.Text = QtToCp(e->text());
  s.Selected = QtToCp(e->selectedText());
  s.SelLength = static_cast<int>(s.Selected.size());
  // A typed character replaces the selection from its start, while the cursor may stand at either
  // end of it.
  s.Caret = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
  s.Length = static_cast<int>(s.Text.size());
  return true;
}

bool IsDigit(char k) { return k >= '0' && k <= '9'; }
bool HasPoint(const std::string &t) { return t.find('.') != std::string::npos; }

// Digits, backspace and a leading minus; points by the decimal rule when allowed.
void NumberKey(QWidget *edit, char &key, bool point, bool amount) {
  TEditState s;
  if (!StateOf(edit, s))
    return;
  if (key == KeyBackspace)
    return;
  // Caret is the start of a selection, so a minus typed over a wholly selected text passes.
  if (key == '-') {
    if (s.Caret != 0)
      key = 0;
    return;
  }
  // A point already in the text blocks another unless the selection covers it: in "1.5" with ".5"
  // selected, a comma gives "1.".
  if (point && (key == ',' || key == '.')) {
    key = '.';
    if (HasPoint(s.Text) && !HasPoint(s.Selected))
      key = 0;
    return;
  }
  if (!IsDigit(key)) {
    key = 0;
    return;
  }
  if (amount) {
    // The position counts from 1, so Caret >= p means after the point. In "12.3" p is 3 and 4 - 3
    // = 1, so one more decimal passes; in "12.34" 5 - 3 = 2 and it is refused. Before the point,
    // or over a selection, this test does not apply.
    const int p = StrCharPos(s.Text, '.');
    if (p > 0 && !HasPoint(s.Selected) && s.Caret >= p && s.SelLength == 0 && s.Length - p > 1)
      key = 0;
    // The sums pass through an 80-bit float kept to 18 significant digits: an amount takes
    // no more whole digits than leave room for two decimals and a sum of such amounts.
    std::string after = s.Text;
    // Builds the text as it would stand after the key, so that replaced digits are not counted.
    after.replace(std::min(size_t(s.Caret), after.size()), size_t(s.SelLength), 1, key);
    const size_t whole = std::min(after.find('.'), after.size());
    // The minus and leading zeros do not count as whole digits: in "-00123.45" first is 3 and
    // whole is 6, which makes three digits. A sixteenth is refused.
    const size_t first = after.find_first_not_of("-0");
    if (key != 0 && first < whole && whole - first > size_t(LxAmountWholeDigitsMax))
      key = 0;
  }
}

// The hook object on one edit: its filter and its normaliser.
class TEditHook : public QObject {
public:
  // The edit is the parent and so destroys the hook with itself.
  explicit TEditHook(QLineEdit *edit) : QObject(edit), Edit(edit) {
    setObjectName(QStringLiteral("LxEditHook"));
    edit->installEventFilter(this);
  }
  // Finds the edit's hook by name or makes one, so a filter and a normaliser set separately end up
  // in the same object.
  static TEditHook *Of(QLineEdit *edit) {
    auto *h =
        edit->findChild<TEditHook *>(QStringLiteral("LxEditHook"), Qt::FindDirectChildrenOnly);
    return h ? h : new TEditHook(edit);
  }

  TLxKeyFilter Filter;
  TLxEditExit Exit;

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    // A key press sent by Replay has been filtered already; it must reach the edit untouched or it
    // would be filtered again.
    if (Replaying)
      return false;
    switch (event->type()) {
    case QEvent::KeyPress:
      return Filter && KeyPress(static_cast<QKeyEvent *>(event));
    case QEvent::ContextMenu:
      return Filter && ContextMenu(static_cast<QContextMenuEvent *>(event));
    case QEvent::InputMethod:
      return Filter && InputMethod(static_cast<QInputMethodEvent *>(event));
    case QEvent::FocusOut: {
      auto reason = static_cast<QFocusEvent *>(event)->reason();
      // An edit that loses the focus because it is being destroyed is no edit any more: its
      // normaliser would read and write a half-destroyed control.
      const bool alive = qobject_cast<QLineEdit *>(static_cast<QObject *>(Edit)) != nullptr;
      // A popup menu or a switch to another window takes the focus only for a while; the user has
      // not left the field.
      if (Exit && alive && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
        Exit(Edit);
      return false;
    }
    default:
      return false;
    }
  }

private:
  bool KeyPress(QKeyEvent *event) {
    // Tested before the modifiers, as the paste shortcut would otherwise pass to the edit and
    // insert unfiltered text.
    if (event->matches(QKeySequence::Paste)) {
      TextType(QApplication::clipboard()->text());
      return true;
    }
    const QString text = event->text();
    if (text.size() != 1 || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
      return false;
    const QChar ch = text.at(0);
    if (ch.unicode() < 32 && ch.unicode() != KeyBackspace)
      return false; // Enter, Esc, Tab: the window's keys
    const char typed = QtToCp(text).at(0);
    char key = typed;
    Filter(Edit, key);
    if (key == 0)
      return true;
    // An unchanged character goes on as the original event; a changed one is swallowed here and
    // replaced.
    if (key == typed)
      return false;
    Replay(event->key(), key);
    return true;
  }

  // Each character as if typed at the caret.
  void TextType(const QString &text) {
    for (char typed : QtToCp(text)) {
      // The cast matters: Cyrillic letters lie above 127 and would be negative as signed char, so
      // they would be dropped with the control characters.
      if (static_cast<unsigned char>(typed) < 32)
        continue;
      char key = typed;
      // The filter sees the text with the earlier characters already in it. Pasting "12,345" into
      // an empty amount edit gives "12.34": the comma becomes a point and the third decimal is
      // refused.
      Filter(Edit, key);
      if (key != 0)
        Replay(Qt::Key_unknown, key);
    }
  }

  void Replay(int qtKey, char key) {
    QKeyEvent replacement(QEvent::KeyPress, qtKey, Qt::NoModifier, CpToQt(std::string(1, key)));
    Replaying = true;
    // sendEvent returns after the edit has handled the event, so the flag covers this key press
    // alone.
    QCoreApplication::sendEvent(Edit, &replacement);
    Replaying = false;
  }

  bool ContextMenu(QContextMenuEvent *event) {
    QMenu *menu = Edit->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString pasteKeys =
        QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    // The paste item is known by the shortcut shown after the tab, since its caption depends on
    // the language. Its own handler is cut off first, or the text would also go in unfiltered.
    for (QAction *a : menu->actions())
      if (!pasteKeys.isEmpty() && a->text().endsWith(pasteKeys)) {
        a->disconnect();
        connect(a, &QAction::triggered, this,
                [this] { TextType(QApplication::clipboard()->text()); });
      }
    menu->popup(event->globalPos());
    return true;
  }

  bool InputMethod(QInputMethodEvent *event) {
    // Only plain committed text is filtered; unfinished composition and replacements are left to
    // the edit.
    if (event->commitString().isEmpty() || !event->preeditString().isEmpty() ||
        event->replacementLength() != 0)
      return false;
    TextType(event->commitString());
    return true;
  }

  QLineEdit *Edit;
  bool Replaying = false;
};

} // namespace

void EditKeyDigits(QWidget *Edit, char &Key) {
  if (qobject_cast<QLineEdit *>(Edit) && Key != KeyBackspace && !IsDigit(Key))
    Key = 0;
}

void EditKeyInteger(QWidget *Edit, char &Key) { NumberKey(Edit, Key, false, false); }
void EditKeyDecimal(QWidget *Edit, char &Key) { NumberKey(Edit, Key, true, false); }
void EditKeyAmount(QWidget *Edit, char &Key) { NumberKey(Edit, Key, true, true); }

void EditKeyRate(QWidget *Edit, char &Key) {
  // Refused here because NumberKey would accept a minus at the start.
  if (Key == '-') {
    Key = 0;
    return;
  }
  TEditState s;
  if (!StateOf(Edit, s))
    return;
  // Read before NumberKey, which may clear Key. In "5.5" p is 2 and 3 - 2 = 1, so a digit after
  // the point is refused; in "5." the difference is 0 and it passes.
  const bool digit = IsDigit(Key);
  NumberKey(Edit, Key, true, false);
  const int p = StrCharPos(s.Text, '.');
  if (digit && p > 0 && !HasPoint(s.Selected) && s.Caret >= p && s.SelLength == 0 &&
      s.Length - p > 0)
    Key = 0;
}

void EditKeyKPP(QWidget *Edit, char &Key) {
  TEditState s;
  if (!StateOf(Edit, s) || Key == KeyBackspace)
    return;
  // Nine characters at most: a full edit takes a key only over a selection.
  if (s.Length > 8 && s.Length - s.SelLength > 8) {
    Key = 0;
    return;
  }
  if (IsDigit(Key))
    return;
  const bool hex = (Key >= 'A' && Key <= 'F') || (Key >= 'a' && Key <= 'f');
  // The letters A to F pass only as the fifth or sixth character; elsewhere digits alone do.
  if (!hex || (s.Caret != 4 && s.Caret != 5))
    Key = 0;
}

// Keeps the shape 31.12.2024 by caret position: points at 2 and 5, digits elsewhere, ten
// characters in all. After "31" a digit is refused and a comma becomes the point.
void DateKeyFilter(QWidget *Edit, char &Key) {
  TEditState s;
  if (!StateOf(Edit, s) || Key == KeyBackspace)
    return;
  const bool full = s.Length == 10 && s.SelLength == 0;
  if (Key == ',' || Key == '.') {
    Key = '.';
    if (full || (s.Caret != 2 && s.Caret != 5))
      Key = 0;
  } else if (IsDigit(Key)) {
    if (full || s.Caret == 2 || s.Caret == 5)
      Key = 0;
  } else {
    Key = 0;
  }
}

void EditIntegerNormalize(QWidget *Edit) {
  if (qobject_cast<QLineEdit *>(Edit))
    TextSet(Edit, StrOfInt(IntOfStr(TextOf(Edit))));
}

void EditAmountNormalize(QWidget *Edit) {
  if (qobject_cast<QLineEdit *>(Edit))
    TextSet(Edit, StrOfFloat(2, FloatOfStr(TextOf(Edit))));
}

void EditDecimalNormalize(QWidget *Edit) {
  if (qobject_cast<QLineEdit *>(Edit)) {
    const std::string text = TextOf(Edit);
    // Keeps as many decimals as NumStrDecimals finds in the text, where an amount has a fixed two.
    TextSet(Edit, StrOfFloat(NumStrDecimals(text), FloatOfStr(text)));
  }
}

void EditKeyPressSet(QLineEdit *Edit, TLxKeyFilter Filter) {
  if (!Edit)
    return;
  TEditHook::Of(Edit)->Filter = std::move(Filter);
  // A drop is not among the events the hook filters, so it is turned off.
  Edit->setAcceptDrops(false);
}

void EditExitSet(QLineEdit *Edit, TLxEditExit Normalize) {
  if (Edit)
    TEditHook::Of(Edit)->Exit = std::move(Normalize);
}

void EditExitRun(QLineEdit *Edit) {
  if (!Edit)
    return;
  // Only looks for a hook, where Of would create one for an edit that has none.
  auto *h = Edit->findChild<TEditHook *>(QStringLiteral("LxEditHook"), Qt::FindDirectChildrenOnly);
  if (h && h->Exit)
    h->Exit(Edit);
}

void EditUpperCaseSet(QLineEdit *Edit) {
  if (!Edit)
    return;
  QObject::connect(Edit, &QLineEdit::textChanged, Edit, [Edit](const QString &Text) {
    const QString upper = CpToQt(StrToUpper(QtToCp(Text)));
    // setText below raises textChanged again; this test ends that second round.
    if (upper == Text)
      return;
    // setText moves the cursor to the end, which would disturb typing in the middle of the text.
    const int caret = Edit->cursorPosition();
    Edit->setText(upper);
    Edit->setCursorPosition(caret);
  });
}
