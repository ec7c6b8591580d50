/*
 * Checks that control characters never stay in the text of one-line edits and memos, whichever way
 * they come in. Each test builds its own window of three edits, feeds one of them through the
 * clipboard, key events or a setter, and compares what is left. The clipboard is shared by the
 * whole process, so a test fills it before it pastes.
 */
#include "platform/ui/UiCtrlChars.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A window shown with the edits a test pastes into.
struct TPasteWindow {
  // Declared first: the edits are created as its children and deleted with it.
  QWidget Window;
  QLineEdit *Edit = new QLineEdit(&Window);
  QPlainTextEdit *Memo = new QPlainTextEdit(&Window);
  QSpinBox *Spin = new QSpinBox(&Window);
  TPasteWindow() {
    auto *lay = new QVBoxLayout(&Window);
    lay->addWidget(Edit);
    lay->addWidget(Memo);
    lay->addWidget(Spin);
    Window.show();
    QCoreApplication::processEvents();
  }
};

void ClipboardSet(const QString &Text) { QGuiApplication::clipboard()->setText(Text); }

TEST(UiCtrlChars, OneLineEditDropsEveryControlCharacterPastedTypedOrSet) {
  TPasteWindow w;
  w.Edit->setFocus();
  w.Edit->setText(CpToQt("Иванов "));
  w.Edit->setCursorPosition(3);
  // The literals are split because a hex escape takes every hex digit after it: "\x01B" would be
  // the one character 0x1B.
  ClipboardSet(QStringLiteral("A\x01" "B\x07" "C\x1b" "E\t\r\n\x7f"));
  QTest::keyClick(w.Edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(QtToCp(w.Edit->text()), "ИваABCEнов ");
  // The cursor stood at 3 and four of the pasted characters stay: 3 + 4 = 7.
  EXPECT_EQ(w.Edit->cursorPosition(), 7);
  // The context menu's paste, a program's text and a typed control character alike.
  w.Edit->clear();
  w.Edit->paste();
  EXPECT_EQ(QtToCp(w.Edit->text()), "ABCE");
  w.Edit->setText(QStringLiteral("\x02x\x1fy"));
  EXPECT_EQ(QtToCp(w.Edit->text()), "xy");
  // Selects all, so that the typed "z" replaces "xy".
  QTest::keyClick(w.Edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(w.Edit, QStringLiteral("z"));
  QKeyEvent control(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\x03"));
  QCoreApplication::sendEvent(w.Edit, &control);
  EXPECT_EQ(QtToCp(w.Edit->text()), "z");
}

TEST(UiCtrlChars, MemoKeepsLineBreaksAndTabsOnly) {
  TPasteWindow w;
  w.Memo->setFocus();
  ClipboardSet(QStringLiteral("a\tb\r\nc\x01" "d\x1b"));
  QTest::keyClick(w.Memo, Qt::Key_V, Qt::ControlModifier);
  QCoreApplication::processEvents();
  // The pasted "\r\n" is one line break in the memo and reads back as "\n".
  EXPECT_EQ(w.Memo->toPlainText(), QStringLiteral("a\tb\ncd"));
  // Nothing to drop: the memo is left as the paste made it, its undo too.
  w.Memo->clear();
  w.Memo->insertPlainText(QStringLiteral("x\ty"));
  QCoreApplication::processEvents();
  EXPECT_EQ(w.Memo->toPlainText(), QStringLiteral("x\ty"));
  EXPECT_TRUE(w.Memo->document()->isUndoAvailable());
}

TEST(UiCtrlChars, SpinBoxKeepsItsOwnValidator) {
  TPasteWindow w;
  w.Spin->setFocus();
  QCoreApplication::processEvents();
  w.Spin->setValue(5);
  EXPECT_EQ(w.Spin->value(), 5);
  // With true the line break stays and only \x01 goes; with false both go.
  EXPECT_EQ(UiCtrlCharsDropped(QStringLiteral("1\x01" "2\n3"), true), QStringLiteral("12\n3"));
  EXPECT_EQ(UiCtrlCharsDropped(QStringLiteral("1\x01" "2\n3"), false), QStringLiteral("123"));
}

} // namespace
