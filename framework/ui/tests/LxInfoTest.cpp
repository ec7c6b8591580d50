/*
 * Runs the LxInfo message windows the way a user would and checks what they show and answer. The
 * calls are modal, so a step is queued on TScriptedUser beforehand; it receives the open dialog,
 * checks it and has to end it before the call can return. The answer is then compared with mrOK or
 * mrCancel. Filling the memo and fitting the width are tested on a TFormLxInfo built directly, and
 * splitting text into lines needs no window at all.
 */
#include "framework/ui/LxInfo.h"
#include "framework/ui/tests/LxMsgTest.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

using LxInfoTest = TLxMsgTest;

// The memo's lines come back joined by "\n", so an empty first line shows as a leading "\n". The
// dialog must have a child with the object name MemoMain.
std::string MemoText(QDialog *d) {
  return QtToCp(d->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain"))->toPlainText());
}

// Looks the button up by object name, hidden ones included; the callers use the result at once, so
// the name has to exist in the dialog.
QPushButton *Button(QDialog *d, const char *name) {
  return d->findChild<QPushButton *>(QString::fromLatin1(name));
}

// The first character, whatever it is, becomes the separator, as ";a;b" shows. A separator at the
// end closes the last line and opens no new one: "|" gives no lines and "||" gives one empty line.
TEST(LxInfo, SeparatorLedTextSplitsIntoLines) {
  const struct {
    std::string Text;
    std::vector<std::string> Lines;
  } cases[] = {
      {"|Первая строка||Третья строка|", {"Первая строка", "", "Третья строка"}},
      {"", {}},
      {"|", {}},
      {";a;b", {"a", "b"}},
      {"||", {""}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(InfoLinesOfText(c.Text), c.Lines) << c.Text;
}

// The memo holds every line in order, empty lines before the first text included, after the
// lines it already shows.
TEST_F(LxInfoTest, MemoHoldsEveryLineInOrder) {
  // Each case runs on a memo that is untouched, holds "x" or holds one empty line. The last is the
  // hard one: an empty document already has one block, so it looks the same as a document with a
  // single empty line, and the form has to tell them apart.
  const std::vector<std::vector<std::string>> cases = {
      {"", "x"}, {"", "", "a", "", "b", ""}, {"a"}, {"a", "", ""}, {"Ошибка! {x}", "\tb"}};
  for (const auto &lines : cases)
    for (const std::vector<std::string> &before :
         {std::vector<std::string>{}, std::vector<std::string>{"x"}, std::vector<std::string>{""}}) {
      TFormLxInfo form;
      form.LinesAdd(before);
      // Adding no lines must leave no trace, neither an extra block nor a lost empty line.
      form.LinesAdd({});
      form.LinesAdd(lines);
      std::vector<std::string> want = before, shown;
      want.insert(want.end(), lines.begin(), lines.end());
      for (QTextBlock b = form.MemoMain->document()->begin(); b.isValid(); b = b.next())
        shown.push_back(QtToCp(b.text()));
      EXPECT_EQ(shown, want) << lines.size() << before.size();
      // The cursor ends at the start however often lines were added, so the memo does not open at
      // its last line.
      EXPECT_EQ(form.MemoMain->textCursor().position(), 0);
    }
}

TEST_F(LxInfoTest, TextShowKeepsLeadingEmptyLines) {
  TScriptedUser::Get().Then([](QDialog *d) {
    // In "||x" the first bar names the separator and the second closes an empty line, which leaves
    // two lines, "" and "x".
    EXPECT_EQ(MemoText(d), "\nx");
    d->reject();
  });
  InfoTextShow("Сообщение", "Закрыть", "||x");
}

TEST_F(LxInfoTest, ShowHasOneButtonThatEnterAndEscPress) {
  auto &user = TScriptedUser::Get();
  user.Then([](QDialog *d) {
    EXPECT_EQ(QtToCp(d->windowTitle()), "Ошибки проверки");
    EXPECT_EQ(MemoText(d), "Первая строка\n\nТретья строка");
    // With one button the OK button still exists, hidden and disabled, so it is found by name and
    // its state is checked.
    EXPECT_FALSE(Button(d, "BitBtnOK")->isVisible());
    EXPECT_FALSE(Button(d, "BitBtnOK")->isEnabled());
    EXPECT_EQ(QtToCp(Button(d, "BitBtnCancel")->text()), "Закрыть");
    EXPECT_EQ(d->size(), QSize(480, 300));
    SaveScreenshot(d, "LxInfo-Show");
    KeyToFocus(d, Qt::Key_Return);
  });
  InfoTextShow("Ошибки проверки", "Закрыть", "|Первая строка||Третья строка|");
  user.Then([](QDialog *d) { KeyToFocus(d, Qt::Key_Escape); });
  InfoShow("Сообщение", "Закрыть", {"одна"});
  EXPECT_EQ(user.Captions, (std::vector<std::string>{"Ошибки проверки", "Сообщение"}));
}

TEST_F(LxInfoTest, AskAnswersItsButtonsEnterAndEsc) {
  auto &user = TScriptedUser::Get();
  const std::vector<std::string> lines{"Установить обновление?"};
  user.Then([](QDialog *d) {
    EXPECT_TRUE(Button(d, "BitBtnOK")->isVisible());
    EXPECT_EQ(QtToCp(Button(d, "BitBtnOK")->text()), "Установить");
    EXPECT_EQ(QtToCp(Button(d, "BitBtnCancel")->text()), "Отмена");
    KeyToFocus(d, Qt::Key_Return); // the memo does not take Enter
  });
  EXPECT_EQ(InfoAsk("Обновление", "Установить", "Отмена", lines), mrOK);
  user.Then([](QDialog *d) { KeyToFocus(d, Qt::Key_Escape); });
  EXPECT_EQ(InfoAsk("Обновление", "Установить", "Отмена", lines), mrCancel);
  // Tabbed to "Отмена", Enter presses it, not the default button; on "Установить" that one.
  for (const auto &[name, answer] :
       std::vector<std::pair<const char *, int>>{{"BitBtnCancel", mrCancel}, {"BitBtnOK", mrOK}}) {
    user.Then([name](QDialog *d) {
      Button(d, name)->setFocus();
      QTest::keyClick(Button(d, name), Qt::Key_Return);
    });
    EXPECT_EQ(InfoAsk("Обновление", "Установить", "Отмена", lines), answer) << name;
  }
  user.Press("BitBtnCancel");
  EXPECT_EQ(InfoTextAsk("Обновление", "Да", "Нет", "|a|b"), mrCancel);
  user.Press("BitBtnOK");
  EXPECT_EQ(InfoWideAsk("Обновление", "Да", "Нет", lines), mrOK);
  // Closing the window by its frame counts as a refusal and answers mrCancel.
  user.Then([](QDialog *d) { d->close(); });
  EXPECT_EQ(InfoAsk("Обновление", "Да", "Нет", lines), mrCancel);
}

TEST_F(LxInfoTest, SizesFontsAndResizing) {
  auto &user = TScriptedUser::Get();
  // The font is copied out, so it outlives the temporary form. It is the reference for a window
  // asked for with an empty font name.
  const QFont designed = TFormLxInfo().MemoMain->font();
  user.Then([&designed](QDialog *d) {
    // The call below passes width 0 and height 500: the zero falls back to 480, and the height is
    // taken as given.
    EXPECT_EQ(d->size(), QSize(480, 500));
    EXPECT_EQ(d->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain"))->font(), designed);
    // Resizing keeps Cancel at the right edge and OK at the left, never below 480 x 300.
    d->resize(700, 400);
    QApplication::processEvents();
    auto *panel = d->findChild<QWidget *>(QStringLiteral("PanelDown"));
    // QRect::right() is the last column inside, hence the extra 1: with a 4 pixel margin, a panel
    // 700 wide puts the button's right edge at 695.
    EXPECT_EQ(Button(d, "BitBtnCancel")->geometry().right(), panel->width() - 1 - 4);
    EXPECT_EQ(Button(d, "BitBtnOK")->geometry().topLeft(), QPoint(4, 4));
    d->resize(200, 100);
    QApplication::processEvents();
    EXPECT_GE(d->width(), 480);
    EXPECT_GE(d->height(), 300);
    d->accept();
  });
  InfoSizedAsk("Размер", "OK", "Отмена", 0, 500, "", {"x"});
  user.Then([](QDialog *d) {
    EXPECT_EQ(d->size(), QSize(620, 400));
    auto *memo = d->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain"));
    EXPECT_EQ(memo->font().family(), QStringLiteral("Courier New"));
    d->accept();
  });
  InfoWideShow("Широкое", "Закрыть", {"1234567890"});
}

// A check's table in the wide window: its last column ("Результат") shows whole with no
// sideways scrolling, also where the screen draws the memo's font larger than the window was
// laid out for; the window keeps its height and grows only as wide as the table.
TEST_F(LxInfoTest, TheWideWindowShowsATableLineWhole) {
  const std::string bar(1, '\xA6');
  const std::string head = "№№" + bar + "Период " + bar + " Показатели сопоставляемые  " + bar +
                           "  " + bar + "с котор.произв. сопоставление " + bar + "Результат";
  for (int points : {8, 11}) {
    TFormLxInfo form;
    // The order matters: SizeSet chooses the font family, the point size is changed on top of it,
    // and the lines must be in the memo before WidthFit can measure them.
    form.SizeSet(620, 400, "Courier New");
    QFont f = form.MemoMain->font();
    f.setPointSize(points);
    form.MemoMain->setFont(f);
    // The rule has 83 dashes, as many as the heading has characters, so in a fixed-pitch font both
    // lines are equally wide.
    form.LinesAdd({head, std::string(83, '-')});
    form.WidthFit();
    form.show();
    QApplication::processEvents();
    // A scroll bar maximum of 0 means there is nothing to scroll to sideways.
    EXPECT_EQ(form.MemoMain->horizontalScrollBar()->maximum(), 0) << points;
    EXPECT_GE(form.width(), 620);
    // The upper bound stops the window from growing without need: at most 60 pixels beyond the
    // heading's drawn width, or 620 when the table is narrower.
    EXPECT_LE(form.width(),
              std::max(620, form.MemoMain->fontMetrics().horizontalAdvance(CpToQt(head)) + 60));
    EXPECT_EQ(form.height(), 400);
  }
}

// The wide questions: both buttons, the fixed-pitch memo, and the size of each variant.
TEST_F(LxInfoTest, WideAsksOfBothSizes) {
  auto &user = TScriptedUser::Get();
  const struct {
    int (*Ask)(const std::string &, const std::string &, const std::string &,
               const std::vector<std::string> &);
    QSize Size;
    const char *Press;
    int Result;
  } cases[] = {
      {InfoWideAsk, QSize(620, 400), "BitBtnOK", mrOK},
      {InfoWideAsk600, QSize(600, 400), "BitBtnOK", mrOK},
      {InfoWideAsk600, QSize(600, 400), "BitBtnCancel", mrCancel},
  };
  for (const auto &c : cases) {
    // Capturing the case by reference is enough, because the step runs inside the Ask call of the
    // same pass.
    user.Then([&c](QDialog *d) {
      EXPECT_EQ(d->size(), c.Size);
      EXPECT_EQ(QtToCp(d->windowTitle()), "Ошибки");
      EXPECT_EQ(MemoText(d), "Ошибка 1\nОшибка 2");
      EXPECT_EQ(d->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain"))->font().family(),
                QStringLiteral("Courier New"));
      EXPECT_EQ(QtToCp(Button(d, "BitBtnOK")->text()), "Продолжить");
      EXPECT_EQ(QtToCp(Button(d, "BitBtnCancel")->text()), "Отменить");
      ClickButton(d, c.Press);
    });
    EXPECT_EQ(c.Ask("Ошибки", "Продолжить", "Отменить", {"Ошибка 1", "Ошибка 2"}), c.Result);
  }
}

TEST_F(LxInfoTest, FileAskShowsTheFileAndRefusesAMissingOne) {
  TTempFolder dir;
  // The file mixes "\r\n", "\n" and lone "\r", and each ends one line. The leading "\r\n" gives an
  // empty first line; of the two "\r" at the end, the first closes "печать" and the second closes
  // an empty line, so the memo holds five lines.
  FileBytesWrite(dir / "Info.txt", "\r\nВерсия 2\r\nИсправлено:\nпечать\r\r");
  TScriptedUser::Get().Then([](QDialog *d) {
    EXPECT_EQ(MemoText(d), "\nВерсия 2\nИсправлено:\nпечать\n");
    ClickButton(d, "BitBtnOK");
  });
  EXPECT_EQ(InfoFileAsk("Обновление", "Установить", "Отмена", dir / "Info.txt"), mrOK);
  // No window and no error for a file that is not there.
  EXPECT_EQ(InfoFileAsk("Обновление", "Установить", "Отмена", dir / "Missing.txt"), mrCancel);
}

} // namespace
