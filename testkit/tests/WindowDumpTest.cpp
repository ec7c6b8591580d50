// The window dump: a framework window's controls, pages and scroll areas as lines in order,
// with their own states and the tab order; the boxes the steps meet, with their kind, text and
// buttons.
#include "testkit/WindowDump.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/LxMsg.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// The parent must already have a layout, since the edit is appended to parent->layout() without a
// check. The parent owns the edit, and the pointer returned serves for further settings such as a
// tool tip.
QLineEdit *EditMake(QWidget *parent, const char *name, const char *text) {
  auto *e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  e->setText(CpToQt(text));
  parent->layout()->addWidget(e);
  return e;
}

// Needs a layout on the parent, as EditMake does. A plain label takes no Tab focus, so LabelINN
// counts in the dump's order but is absent from the expected tab stops.
QLabel *LabelMake(QWidget *parent, const char *name, const char *text) {
  auto *l = new QLabel(CpToQt(text), parent);
  l->setObjectName(QString::fromLatin1(name));
  parent->layout()->addWidget(l);
  return l;
}

// A framework main form with two pages, the second scrolled, a disabled and a hidden control.
class TFormProbe : public TLxFormMain {
public:
  // The order of creation matters here: Qt's focus chain follows it, and the form test compares
  // the tab stops with a fixed list.
  TFormProbe() {
    setObjectName(QStringLiteral("FormProbe"));
    setWindowTitle(CpToQt("Проба"));
    auto *box = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    box->addWidget(PageControl1);
    // Made without a parent; addTab below reparents the page into the tab control, which then owns
    // it.
    auto *sheet1 = new QWidget;
    sheet1->setObjectName(QStringLiteral("TabSheet1"));
    // The constructor installs the layout on the page, so the pointer need not be kept. It must
    // come before the Make calls, which add to that layout.
    new QVBoxLayout(sheet1);
    LabelMake(sheet1, "LabelINN", "ИНН:");
    EditMake(sheet1, "EditINN", "7701234567")->setToolTip(CpToQt("ИНН организации"));
    EditMake(sheet1, "EditKPP", "770101001")->setEnabled(false);
    EditMake(sheet1, "EditName", "ООО \"Ромашка\"");
    PageControl1->addTab(sheet1, CpToQt("Организация"));
    auto *sheet2 = new QWidget;
    sheet2->setObjectName(QStringLiteral("TabSheet2"));
    new QVBoxLayout(sheet2);
    auto *scroll = new QScrollArea(sheet2);
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    sheet2->layout()->addWidget(scroll);
    auto *inner = new QWidget;
    inner->setObjectName(QStringLiteral("PanelRows"));
    new QVBoxLayout(inner);
    EditMake(inner, "EditSum", "12.50");
    // The panel gets its layout and edit before setWidget, because the scroll area sizes a panel
    // that was never resized from its size hint at that moment.
    scroll->setWidget(inner);
    PageControl1->addTab(sheet2, CpToQt("Суммы"));
    BitBtnOK = new QPushButton(CpToQt("Сохранить"), this);
    BitBtnOK->setObjectName(QStringLiteral("BitBtnOK"));
    box->addWidget(BitBtnOK);
    auto *hidden = new QPushButton(CpToQt("Скрытая"), this);
    hidden->setObjectName(QStringLiteral("BitBtnHidden"));
    // An explicit hide survives the showing of the form. That makes this button hidden in its own
    // right, unlike EditSum, which is merely on a page not in front.
    hidden->hide();
    box->addWidget(hidden);
    box->addWidget(StatusBarLx);
  }
  QTabWidget *PageControl1;
  QPushButton *BitBtnOK;
};

// The scripted user is one object shared by all tests, so it is reset on both sides of each case.
class WindowDumpTest : public ::testing::Test {
protected:
  void SetUp() override {
    LxMsgInstall();
    User().Reset();
  }
  // Pending is checked before Reset, so a step whose window never appeared fails its test instead
  // of being dropped silently.
  void TearDown() override {
    EXPECT_EQ(User().Pending(), 0u);
    User().Reset();
  }
  static TScriptedUser &User() { return TScriptedUser::Get(); }
};

TEST_F(WindowDumpTest, FormShowsEveryControlOfEveryPageInOrderWithStatesAndTabOrder) {
  TFormProbe form;
  TWindowDump d;
  // The dump is taken inside the step, while the form is on screen; after UiModalShow returns, the
  // shown states would be different. The step must call done, or the modal loop goes on.
  User().In("FormProbe").Then([&d](QDialog *w) {
    d = WindowDump(w);
    w->done(mrOK);
  });
  EXPECT_EQ(UiModalShow(&form), mrOK);

  // If the step never ran, d is still empty, and the assertion stops the test before front() is
  // called on an empty list.
  ASSERT_FALSE(d.Widgets.empty());
  EXPECT_EQ(d.Widgets.front().Name, "FormProbe");
  // The literal is compared unconverted: the dump keeps texts in the same code page that CpToQt
  // reads.
  EXPECT_EQ(d.Widgets.front().Text, "Проба");
  // The framework's bold 8-point face stands on the window's line.
  EXPECT_NE(d.Widgets.front().Line.find("bold"), std::string::npos) << d.Text();

  // Pages carry their tab's title; a control of the page not shown is still there, unshown.
  const TWidgetFacts *sheet2 = d.Find("TabSheet2");
  ASSERT_NE(sheet2, nullptr) << d.Text();
  EXPECT_EQ(sheet2->Text, "Суммы");
  // Qt really parents a page to a stacked widget inside the tab control; the dump names the tab
  // control instead.
  EXPECT_EQ(sheet2->Parent, "PageControl1");
  const TWidgetFacts *sum = d.Find("EditSum");
  ASSERT_NE(sum, nullptr) << "the scroll area's content is walked\n" << d.Text();
  EXPECT_EQ(sum->Parent, "PanelRows");
  // Visible is the control's own state, Shown whether it can be seen now. EditSum on the second
  // page is visible but not shown; BitBtnHidden below is not even visible.
  EXPECT_TRUE(sum->Visible);
  EXPECT_FALSE(sum->Shown);
  EXPECT_NE(sum->Line.find(" unshown"), std::string::npos);

  const TWidgetFacts *inn = d.Find("EditINN");
  ASSERT_NE(inn, nullptr);
  EXPECT_EQ(inn->Class, "QLineEdit");
  EXPECT_EQ(inn->Text, "7701234567");
  EXPECT_EQ(inn->Hint, "ИНН организации");
  EXPECT_TRUE(inn->Shown);
  EXPECT_GT(inn->Geometry.width(), 0);
  // rfind with position 0 tests for a prefix. The quotes inside the name stand unescaped between
  // the outer ones.
  EXPECT_EQ(d.Line("EditName").rfind("EditName QLineEdit \"ООО \"Ромашка\"\" geo=", 0), 0u);
  EXPECT_TRUE(d.Before("LabelINN", "EditINN"));
  EXPECT_TRUE(d.Before("PageControl1", "EditINN"));
  EXPECT_FALSE(d.Before("EditSum", "EditINN"));

  const TWidgetFacts *kpp = d.Find("EditKPP");
  ASSERT_NE(kpp, nullptr);
  EXPECT_FALSE(kpp->Enabled);
  EXPECT_NE(kpp->Line.find(" disabled"), std::string::npos);
  const TWidgetFacts *hidden = d.Find("BitBtnHidden");
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(hidden->Visible);
  EXPECT_NE(hidden->Line.find(" hidden"), std::string::npos);

  // Tab visits the tab bar, the first page's enabled edits, the second page's scroll area and
  // its edit, and the button; the disabled and the hidden control are no stops.
  const std::vector<std::string> tabs = {"PageControl1", "EditINN", "EditName",
                                         "ScrollBox1",   "EditSum", "BitBtnOK"};
  EXPECT_EQ(d.TabOrder, tabs) << d.Text();
  EXPECT_EQ(d.TabNext("EditINN"), "EditName");
  // The order is a ring, so the last stop leads back to the first; a control that is no stop gives
  // an empty name.
  EXPECT_EQ(d.TabNext("BitBtnOK"), "PageControl1");
  EXPECT_EQ(d.TabNext("EditKPP"), "");
  // Tab counts from zero: PageControl1 is 0, EditINN is 1.
  EXPECT_EQ(inn->Tab, 1);
  EXPECT_NE(d.Lines().back().find("tab order: PageControl1 EditINN"), std::string::npos);
}

// A three-state box has three states in the dump too.
TEST_F(WindowDumpTest, ThreeStateBoxesShowWhichStateTheyHold) {
  QWidget window;
  window.setObjectName(QStringLiteral("Window"));
  auto *box = new QVBoxLayout(&window);
  const struct {
    const char *Name;
    Qt::CheckState State;
    const char *Fact;
  } cases[] = {{"CheckBoxOff", Qt::Unchecked, " unchecked"},
               {"CheckBoxGrey", Qt::PartiallyChecked, " partial"},
               {"CheckBoxOn", Qt::Checked, " checked"}};
  for (const auto &c : cases) {
    auto *check = new QCheckBox(&window);
    check->setObjectName(QString::fromLatin1(c.Name));
    check->setTristate(true);
    check->setCheckState(c.State);
    box->addWidget(check);
  }
  window.show();
  const TWindowDump d = WindowDump(&window);
  for (const auto &c : cases) {
    const std::string line = d.Line(c.Name);
    // The leading space matters: "unchecked" contains "checked" but not " checked", so the box
    // that is on cannot pass with the line of one that is off.
    EXPECT_NE(line.find(c.Fact), std::string::npos) << line;
    // Searched without the space, so that neither "checked" nor "unchecked" may stand on the
    // partial box's line.
    if (c.State == Qt::PartiallyChecked) {
      EXPECT_EQ(line.find("checked"), std::string::npos) << line;
    }
  }
}

TEST_F(WindowDumpTest, StepsRecordEachBoxWithItsKindTextButtonsAndAnswer) {
  User().DumpWindows = true;
  // The steps are queued before any box opens, and each blocking Msg call below uses up the next
  // one. Press takes a button's object name, not its caption.
  User()
      .In("Внимание!")
      .Press("NoButton")
      .In("Ошибка")
      .Answer(mrOK)
      .In("Повтор")
      .Press("RetryButton");
  EXPECT_EQ(MsgYesNo("Внимание!", "Удалить\rзапись?", "Да", "Нет"), mrNo);
  EXPECT_EQ(MsgOK("Ошибка", "Нет файла!", "Вернуться"), mrOK);
  EXPECT_EQ(MsgRetryAbortTimed("Повтор", "Файл занят", "Повтор", "Отказ", 60000, mrRetry), mrRetry);

  // A line break in a message is written as a backslash and an r, keeping one line per box, while
  // Box.Text below holds the raw character.
  const std::vector<std::string> boxes = {
      "Yes/No [none] \"Внимание!\" \"Удалить\\rзапись?\" buttons=[Да|Нет]",
      "OK [none] \"Ошибка\" \"Нет файла!\" buttons=[Вернуться]",
      "Retry/Abort [none] \"Повтор\" \"Файл занят\" buttons=[Повтор|Отказ] auto=60000ms"};
  EXPECT_EQ(User().BoxLines(), boxes);
  ASSERT_EQ(User().Seen.size(), 3u);
  // The reference stays good because no further box opens while it is in use.
  const auto &ask = User().Seen[0];
  EXPECT_EQ(ask.Class, "TFormLxMsg");
  EXPECT_EQ(ask.Box.ButtonNames, (std::vector<std::string>{"YesButton", "NoButton"}));
  EXPECT_EQ(ask.Box.Text, "Удалить\rзапись?");
  EXPECT_EQ(ask.Result, mrNo);
  EXPECT_EQ(User().Seen[2].Result, mrRetry);
  // The box's dump as the step met it: its buttons of this call shown, the others hidden.
  std::string yes, ok;
  // The two leading spaces are the indent of the box's direct children, and the space after the
  // name keeps longer names out. A button not found leaves its string empty, which the checks
  // below catch.
  for (const std::string &l : ask.Dump) {
    if (l.rfind("  YesButton ", 0) == 0)
      yes = l;
    if (l.rfind("  OKButton ", 0) == 0)
      ok = l;
  }
  EXPECT_NE(yes.find("\"Да\""), std::string::npos) << CpToQt(yes).toStdString();
  EXPECT_EQ(yes.find(" hidden"), std::string::npos) << yes;
  EXPECT_NE(ok.find(" hidden"), std::string::npos) << ok;
  EXPECT_NE(ask.Dump.back().find("YesButton NoButton"), std::string::npos) << ask.Dump.back();
}

TEST_F(WindowDumpTest, EnvironmentNamesAFileThatGetsEveryWindowShown) {
  TTempFolder folder;
  const std::string file = folder / "dump.txt";
  ::setenv("TOLM_WINDOW_DUMP", file.c_str(), 1);
  // The variable is set before the box opens and removed once it has closed, so windows of later
  // tests do not go to this file. DumpWindows is not set here.
  User().In("Внимание!").Press("YesButton");
  EXPECT_EQ(MsgYesNo("Внимание!", "Удалить?", "Да", "Нет"), mrYes);
  ::unsetenv("TOLM_WINDOW_DUMP");
  const std::string text = FileBytes(file);
  // The heading carries the running test's full name, the step's number from 1 and the window's
  // class.
  EXPECT_NE(text.find("== WindowDumpTest.EnvironmentNamesAFileThatGetsEveryWindowShown: step 1 "
                      "TFormLxMsg"),
            std::string::npos)
      << text;
  // Written in UTF-8 for a reader.
  EXPECT_NE(text.find(CpToQt("YesButton QPushButton \"Да\"").toStdString()), std::string::npos)
      << text;
}

// A button whose tool tip the status line does not tell is named; one with both is not.
TEST_F(WindowDumpTest, StatusLineMissesNameTheButtonsWhoseTipTheLineDoesNotTell) {
  TFormProbe form;
  HintSet(form.BitBtnOK, "Сохранить карточку");
  auto *tipOnly = new QPushButton(CpToQt("Только подсказка"), &form);
  tipOnly->setObjectName(QStringLiteral("BitBtnTip"));
  // setToolTip alone leaves the status tip empty. EditINN has such a tip too but is not expected
  // in the result, which is about buttons.
  tipOnly->setToolTip(CpToQt("Подсказка"));
  form.layout()->addWidget(tipOnly);
  // Shown without a modal loop, so no step is queued and TearDown finds none pending.
  form.show();
  EXPECT_EQ(StatusLineMisses(&form), std::vector<std::string>{"BitBtnTip: -"});
}

} // namespace
