/*
 * Shows the real message boxes and answers them through the scripted user: a step is queued, the
 * routine is called, and its return value is compared with the code of the button used. One table
 * runs the routines through clicks, Enter, Escape and closing from the frame, and checks the
 * layout on the way. Further tests cover the timed box, growth with the text and a screenshot. The
 * last two check the text wrapping functions, which need no window.
 */
#include "framework/ui/tests/LxMsgTest.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using LxMsgTest = TLxMsgTest;

// Hidden buttons are left out, and the names are sorted so that the order in which the box made
// its buttons does not matter.
std::vector<std::string> VisibleButtons(QDialog *d) {
  std::vector<std::string> names;
  for (auto *b : d->findChildren<QPushButton *>())
    if (b->isVisible())
      names.push_back(b->objectName().toStdString());
  std::sort(names.begin(), names.end());
  return names;
}

// One row of the table. An empty Second means a box with one button; its SecondResult is then 0
// and is not checked.
struct TRoutineCase {
  const char *Name;
  std::function<int()> Call; // shows the box with caption "Заголовок" and text "\rТекст\r"
  std::string First, Second; // object names of the buttons used
  std::string FirstCaption, SecondCaption;
  // Escape answers as the refusing button where there are two, 7 for MsgYesNo, and as the only
  // button otherwise, 1 for MsgOK.
  int FirstResult, SecondResult, EscResult;
};

// Each "\r" becomes a line break in the label, so this text is expected back as "\nТекст\n".
const std::string Cap = "Заголовок", Txt = "\rТекст\r";

// A TextLast routine takes the same arguments with the text moved to the end, so its row expects
// the same results as the row before it. The timed box gets 60000 milliseconds, long enough for
// the scripted answers to come before its timer.
std::vector<TRoutineCase> RoutineCases() {
  return {
      {"MsgOK", [] { return MsgOK(Cap, Txt, "Ладно"); }, "OKButton", "", "Ладно", "", 1, 0, 1},
      {"MsgOKTextLast", [] { return MsgOKTextLast(Cap, "Ладно", Txt); }, "OKButton", "", "Ладно",
       "", 1, 0, 1},
      {"MsgCancel", [] { return MsgCancel(Cap, Txt, "Закрыть"); }, "CancelButton", "", "Закрыть",
       "", 2, 0, 2},
      {"MsgCancelTextLast", [] { return MsgCancelTextLast(Cap, "Закрыть", Txt); }, "CancelButton",
       "", "Закрыть", "", 2, 0, 2},
      {"MsgOKCancel", [] { return MsgOKCancel(Cap, Txt, "Да", "Отмена"); }, "OK2Button",
       "Cancel2Button", "Да", "Отмена", 1, 2, 2},
      {"MsgOKCancelTextLast", [] { return MsgOKCancelTextLast(Cap, "Да", "Отмена", Txt); },
       "OK2Button", "Cancel2Button", "Да", "Отмена", 1, 2, 2},
      {"MsgYesNo", [] { return MsgYesNo(Cap, Txt, "Удалить", "Вернуться"); }, "YesButton",
       "NoButton", "Удалить", "Вернуться", 6, 7, 7},
      {"MsgYesNoTextLast", [] { return MsgYesNoTextLast(Cap, "Удалить", "Вернуться", Txt); },
       "YesButton", "NoButton", "Удалить", "Вернуться", 6, 7, 7},
      {"MsgRetryAbort", [] { return MsgRetryAbort(Cap, Txt, "Повторить", "Отменить"); },
       "RetryButton", "AbortButton", "Повторить", "Отменить", 4, 3, 3},
      {"MsgRetryAbortTimed",
       [] { return MsgRetryAbortTimed(Cap, Txt, "Повтор", "Отмена", 60000, 4); }, "RetryButton",
       "AbortButton", "Повтор", "Отмена", 4, 3, 3},
  };
}

// Each routine: its caption, text, buttons and their places, and the answer of each button,
// Enter (the first button has the focus), Esc and the window frame.
TEST_F(LxMsgTest, EveryRoutineAnswersItsButtonsEnterEscAndClose) {
  auto &user = TScriptedUser::Get();
  for (const auto &c : RoutineCases()) {
    SCOPED_TRACE(c.Name);
    // The reference to the row is still valid when the step runs, because the step is used up by
    // the call in the same pass of the loop.
    user.Then([&c](QDialog *d) {
      EXPECT_EQ(QtToCp(d->windowTitle()), Cap);
      EXPECT_EQ(LabelText(d, "Label1"), "\nТекст\n");
      std::vector<std::string> expected{c.First};
      if (!c.Second.empty())
        expected.push_back(c.Second);
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(VisibleButtons(d), expected);
      auto *label = d->findChild<QLabel *>(QStringLiteral("Label1"));
      auto *first = d->findChild<QPushButton *>(QString::fromStdString(c.First));
      // The button row begins 8 below the label, is 26 high and leaves 8 under it. In the width of
      // 360 a single button of 120 starts at (360 - 120) / 2 = 120; two start at 40 and 200, with
      // gaps of 40 on both sides and between them.
      const int y = label->y() + label->height() + 8;
      EXPECT_EQ(d->width(), 360);
      EXPECT_EQ(first->geometry(), QRect(c.Second.empty() ? 120 : 40, y, 120, 26));
      EXPECT_EQ(QtToCp(first->text()), c.FirstCaption);
      // Every button carries its glyph, the retry box's too.
      EXPECT_FALSE(first->icon().isNull());
      // If the box is not the active window, hasFocus is false, but the dialog still knows which
      // widget would take the focus.
      EXPECT_TRUE(first->hasFocus() || d->focusWidget() == first);
      EXPECT_EQ(d->height(), y + 26 + 8);
      if (!c.Second.empty()) {
        auto *second = d->findChild<QPushButton *>(QString::fromStdString(c.Second));
        EXPECT_EQ(second->geometry(), QRect(200, y, 120, 26));
        EXPECT_EQ(QtToCp(second->text()), c.SecondCaption);
        EXPECT_FALSE(second->icon().isNull());
      }
      ClickButton(d, c.First);
    });
    EXPECT_EQ(c.Call(), c.FirstResult);
    if (!c.Second.empty()) {
      user.Press(c.Second);
      EXPECT_EQ(c.Call(), c.SecondResult);
    }
    user.Then([](QDialog *d) { KeyToFocus(d, Qt::Key_Return); });
    EXPECT_EQ(c.Call(), c.FirstResult) << "Enter";
    user.Then([](QDialog *d) { KeyToFocus(d, Qt::Key_Escape); });
    EXPECT_EQ(c.Call(), c.EscResult) << "Esc";
    // Closing from the frame gives mrCancel for each routine, even where Escape gives another
    // code, such as 7 for MsgYesNo.
    user.Then([](QDialog *d) { d->close(); });
    EXPECT_EQ(c.Call(), mrCancel) << "closed from the frame";
  }
}

TEST_F(LxMsgTest, TimedBoxPressesRetryAfterItsIntervalUnlessAbortComesFirst) {
  auto &user = TScriptedUser::Get();
  // This step leaves the box unanswered, so only its own timer can end it.
  user.Wait();
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(MsgRetryAbortTimed("LxBase - Сообщение", "\rФайл занят\r", "Повтор", "Отмена", 2000, 4),
            mrRetry);
  // The lower bound allows for a timer that fires slightly early, the upper one for a slow
  // machine.
  EXPECT_GE(clock.elapsed(), 1900);
  EXPECT_LT(clock.elapsed(), 5000);

  user.Then([](QDialog *d) {
    QTest::qWait(100);
    ClickButton(d, "AbortButton");
  });
  clock.restart();
  EXPECT_EQ(MsgRetryAbortTimed("LxBase - Сообщение", "\rФайл занят\r", "Повтор", "Отмена", 2000, 4),
            mrAbort);
  // An answer well before the interval of 2000 shows that the button, not the timer, ended the
  // box.
  EXPECT_LT(clock.elapsed(), 1900);
  // The next box of the same kind starts without the previous timer.
  user.Press("RetryButton");
  EXPECT_EQ(MsgRetryAbort("Внимание!", "\rЕще раз\r", "Повтор", "Отмена"), mrRetry);
}

TEST_F(LxMsgTest, BoxInTheSystemFaceGrowsInHeightOnlyAndStaysCentred) {
  auto &user = TScriptedUser::Get();
  int emptyHeight = 0, oneHeight = 0, manyHeight = 0;
  // Makes a step that stores the box height in the given variable, checks the box and closes it.
  // The variables are locals of the test and outlive the queued steps.
  auto measure = [](int &height) {
    return [&height](QDialog *d) {
      height = d->height();
      EXPECT_EQ(d->width(), 360);
      const QRect s = QGuiApplication::primaryScreen()->geometry();
      // On a screen 1920 wide, for example, x is (1920 - 360) / 2 = 780.
      EXPECT_EQ(d->x(), (s.width() - d->width()) / 2);
      EXPECT_EQ(d->y(), (s.height() - d->height()) / 2);
      auto *label = d->findChild<QLabel *>(QStringLiteral("Label1"));
      EXPECT_GT(label->height(), 0);
      EXPECT_EQ(label->font().family(), QStringLiteral("System"));
      // Owned characters, not a literal in the module's read-only data (see the box's ctor).
      EXPECT_NE(label->font().families().value(0).data_ptr().d_ptr(), nullptr);
      EXPECT_EQ(label->font().pixelSize(), 13);
      EXPECT_GE(d->findChild<QPushButton *>(QStringLiteral("OKButton"))->y(),
                label->y() + label->height());
      d->accept();
    };
  };
  // Steps are used in the order they are queued, so they must match the three MsgOK calls below.
  user.Then(measure(emptyHeight)).Then(measure(oneHeight)).Then(measure(manyHeight));
  MsgOK("Сообщение", "", "OK");
  MsgOK("Сообщение", "Одна строка", "OK");
  std::string many;
  for (int k = 0; k < 12; ++k)
    many += "\rСтрока сообщения номер " + std::to_string(k);
  many += " и очень длинная строка, которую окно переносит по словам, не становясь шире\r";
  MsgOK("Сообщение", many, "OK");
  // An empty text takes the room of one line. For the long text, ten pixels for each of the twelve
  // lines is a low bound with a font of 13 pixels.
  EXPECT_EQ(emptyHeight, oneHeight);
  EXPECT_GT(manyHeight, oneHeight + 12 * 10);
}

TEST_F(LxMsgTest, ScreenshotOfATwoButtonBox) {
  std::string file;
  TScriptedUser::Get().Then([&file](QDialog *d) {
    file = SaveScreenshot(d, "LxMsg-YesNo");
    ClickButton(d, "NoButton");
  });
  EXPECT_EQ(MsgYesNo("Внимание!",
                     "\rУдалить документ?\rДокумент будет удален вместе с его папкой.\r", "Удалить",
                     "Вернуться"),
            mrNo);
  // The image is read back after the box has closed, which proves that the file was written and
  // can be decoded.
  EXPECT_FALSE(QImage(QString::fromStdString(file)).isNull());
}

TEST(TextWrap, Cases) {
  const std::string hundred(100, 'x');
  std::string blanks;
  // Each word with its blank takes 9 characters, so four fit into 40 as 36 and a fifth would make
  // 45. Ten words therefore split into four, four and two.
  for (int k = 0; k < 10; ++k)
    blanks += "word" + std::to_string(k) + "___ ";
  // A break character stays at the end of its piece, so the pieces joined together give the text
  // again. Where no break character lies within the width, the piece is cut at the width: 100
  // letters at 40 give 40, 40 and 20.
  struct TCase {
    std::string Text;
    int Width;
    std::string Breaks, Expected;
  } cases[] = {
      {hundred, 40, " ",
       std::string(40, 'x') + "|" + std::string(40, 'x') + "|" + std::string(20, 'x')},
      {"aaa bbb ccc ddd", 8, " ", "aaa bbb |ccc ddd"},
      // the piece ends after the last blank within its first 40 characters
      {blanks, 40, " ",
       "word0___ word1___ word2___ word3___ |word4___ word5___ word6___ word7___ |word8___ "
       "word9___ "},
      {"/home/user/Отчеты/PFR_700_0_2017_01_AAA/file.xml", 20, "/_",
       "/home/user/Отчеты/|PFR_700_0_2017_01_|AAA/file.xml"},
      {"short", 40, " ", "short"},
      {"", 40, " ", ""},
      {"abcdef", 0, "", "a|b|c|d|e|f"}, // a width below 1 counts as 1
      {"ab cd", 3, " ", "ab |cd"},
  };
  for (const auto &c : cases) {
    // The old content shows that the result is replaced, not appended to, even when the text is
    // empty.
    std::string result = "old";
    TextWrap(c.Text, c.Width, c.Breaks, result, "|");
    EXPECT_EQ(result, c.Expected) << c.Text << " at " << c.Width;
  }
}

// The variant with one break character: a folder separator does not end a piece.
TEST(TextWrap, FileNameWrapBreaksAfterItsCharacterOnly) {
  std::string result = "old";
  // The first 20 characters hold no "_", so the piece is cut after "PF", with a Cyrillic letter
  // counting as one. The next 20 have their last "_" at position 16, and the remaining 12 fit
  // whole.
  FileNameWrap("/home/user/Отчеты/PFR_700_0_2017_01_AAA/file.xml", 20, '_', result, "|");
  EXPECT_EQ(result, "/home/user/Отчеты/PF|R_700_0_2017_01_|AAA/file.xml");
  FileNameWrap("", 20, '_', result, "|");
  EXPECT_EQ(result, "");
}

} // namespace
