#include "platform/ui/UiCtrlChars.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QValidator>
#include <algorithm>

namespace {

// A memo's document holds its line breaks as paragraph separators.
bool Dropped(QChar c, bool Lines) {
  const char16_t u = c.unicode();
  if (Lines && (u == u'\t' || u == u'\n' || u == u'\r' || u == 0x2028 || u == 0x2029))
    return false;
  return u < 0x20 || u == 0x7F;
}

// Every change of a one-line edit, the user's and the program's, passes its validator: this
// one takes the control characters out and accepts the rest.
class TCtrlCharsValidator : public QValidator {
public:
  using QValidator::QValidator;
  State validate(QString &Input, int &Pos) const override {
    QString kept;
    kept.reserve(Input.size());
    int pos = Pos;
    for (qsizetype k = 0; k < Input.size(); ++k) {
      if (!Dropped(Input.at(k), false))
        kept.append(Input.at(k));
      else if (k < Pos)
        --pos;
    }
    if (kept.size() != Input.size()) {
      Input = kept;
      Pos = pos;
    }
    return Acceptable;
  }
  void fixup(QString &Input) const override { Input = UiCtrlCharsDropped(Input, false); }
};

// A memo has no validator: what a change brought in is taken out after it, once the edit that
// made it has finished.
void MemoClean(QTextDocument *Document) {
  QTextCursor cursor(Document);
  bool editing = false;
  for (QTextBlock block = Document->begin(); block.isValid(); block = block.next()) {
    const QString text = block.text();
    for (qsizetype k = text.size() - 1; k >= 0; --k) {
      if (!Dropped(text.at(k), true))
        continue;
      if (!editing) {
        cursor.beginEditBlock();
        editing = true;
      }
      cursor.setPosition(block.position() + int(k));
      cursor.deleteChar();
    }
  }
  if (editing)
    cursor.endEditBlock();
}

void MemoWatch(QObject *Memo, QTextDocument *Document) {
  if (!Document || Document->property("TolmCtrlChars").toBool())
    return;
  Document->setProperty("TolmCtrlChars", true);
  QObject::connect(Document, &QTextDocument::contentsChange, Memo,
                   [Document](int From, int, int Added) {
                     if (Added <= 0)
                       return;
                     // The piece brought in, read once: a large file shown is one change.
                     QTextCursor piece(Document);
                     piece.setPosition(From);
                     piece.setPosition(std::min(From + Added, Document->characterCount() - 1),
                                       QTextCursor::KeepAnchor);
                     const QString added = piece.selectedText();
                     if (std::any_of(added.begin(), added.end(),
                                     [](QChar c) { return Dropped(c, true); }))
                       QTimer::singleShot(0, Document, [Document] { MemoClean(Document); });
                   });
}

class TCtrlCharsFilter : public QObject {
public:
  explicit TCtrlCharsFilter(QObject *Parent) : QObject(Parent), Validator(this) {}
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    // Before a control shows or takes the focus: nothing reaches it earlier from the user.
    if (Event->type() != QEvent::Polish && Event->type() != QEvent::FocusIn)
      return false;
    if (auto *edit = qobject_cast<QLineEdit *>(Watched)) {
      // A spin box's edit has its own validator, which lets only its numbers in.
      if (!edit->validator())
        edit->setValidator(&Validator);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(Watched)) {
      MemoWatch(memo, memo->document());
    } else if (auto *rich = qobject_cast<QTextEdit *>(Watched)) {
      MemoWatch(rich, rich->document());
    }
    return false;
  }

private:
  TCtrlCharsValidator Validator;
};

} // namespace

QString UiCtrlCharsDropped(const QString &Text, bool Lines) {
  QString kept;
  kept.reserve(Text.size());
  for (QChar c : Text)
    if (!Dropped(c, Lines))
      kept.append(c);
  return kept;
}

void UiCtrlCharsFilterInstall(QApplication *App) {
  App->installEventFilter(new TCtrlCharsFilter(App));
}
