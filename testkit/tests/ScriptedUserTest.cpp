// The scripted user: a step that names its window takes that window only; another window
// fails the test at once, naming both, and is answered Cancel unshown, like the windows still
// open.
#include "testkit/ScriptedUser.h"
#include "framework/ui/LxMsg.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace probe {

// A window of a deliverable, its class in the deliverable's namespace.
class TFormProbe : public QDialog {
  Q_OBJECT
public:
  TFormProbe() {
    setObjectName(QStringLiteral("FormProbe"));
    setWindowTitle(CpToQt("Проба"));
  }
  int Shown = 0;
  // How long the window lets events run as it is shown, as a window loading a long list does.
  int LoadMs = 0;

protected:
  void showEvent(QShowEvent *event) override {
    ++Shown;
    QDialog::showEvent(event);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < LoadMs)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
};

} // namespace probe

namespace {

std::string Utf8(const std::string &cp1251) { return CpToQt(cp1251).toStdString(); }

// The windows the cases show; each answers the modal result.
int ProbeShown = 0;
int ProbeLoadingShow(int LoadMs) {
  probe::TFormProbe form;
  form.LoadMs = LoadMs;
  const int result = UiModalShow(&form);
  ProbeShown = form.Shown;
  return result;
}
int ProbeShow() { return ProbeLoadingShow(0); }
int BoxShow(const std::string &caption) { return MsgOKCancel(caption, "\rТекст\r", "Да", "Нет"); }
int AttentionShow() { return BoxShow("Внимание!"); }

class ScriptedUserTest : public ::testing::Test {
protected:
  void SetUp() override {
    LxMsgInstall();
    User().Reset();
    User().GuardMs = 60000;
  }
  void TearDown() override {
    EXPECT_EQ(User().Pending(), 0u);
    User().Reset();
    User().GuardMs = 20000;
  }
  static TScriptedUser &User() { return TScriptedUser::Get(); }
};

TEST_F(ScriptedUserTest, NamedStepTakesItsWindowByNameClassOrCaption) {
  struct TCase {
    const char *Window;
    std::function<int()> Show;
  } cases[] = {
      {"FormProbe", ProbeShow},         // object name
      {"probe::TFormProbe", ProbeShow}, // class
      {"TFormProbe", ProbeShow},        // class without its namespace
      {"Проба", ProbeShow},             // caption
      {"Внимание!", AttentionShow},     // a message box by its caption
      {"TFormLxMsg", AttentionShow},    // any message box
      {"", ProbeShow},                  // an unnamed step takes any window
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(Utf8(c.Window));
    if (*c.Window)
      User().In(c.Window);
    User().Answer(mrOK);
    EXPECT_EQ(c.Show(), mrOK);
    EXPECT_EQ(User().Pending(), 0u);
  }
}

TEST_F(ScriptedUserTest, AnotherWindowFailsAtOnceNamingBoth) {
  struct TCase {
    const char *Window;
    std::function<int()> Show;
    std::string Failure;
  } cases[] = {
      {"FormOther", ProbeShow,
       "step 1 expects window \"FormOther\", but \"FormProbe\" (probe::TFormProbe) \"Проба\""},
      {"Вопрос", AttentionShow,
       "step 1 expects window \"Вопрос\", but \"FormLxMsg\" (TFormLxMsg) \"Внимание!\""},
      {"FormProbe", AttentionShow,
       "step 1 expects window \"FormProbe\", but \"FormLxMsg\" (TFormLxMsg) \"Внимание!\""},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(Utf8(c.Window));
    bool ran = false;
    User().In(c.Window).Then([&ran](QDialog *d) {
      ran = true;
      d->done(mrOK);
    });
    int result = 0;
    QElapsedTimer clock;
    clock.start();
    ProbeShown = 0;
    EXPECT_NONFATAL_FAILURE(result = c.Show(), Utf8(c.Failure));
    EXPECT_LT(clock.elapsed(), 5000) << "not left to the guard";
    EXPECT_EQ(result, mrCancel);
    EXPECT_FALSE(ran);
    EXPECT_EQ(ProbeShown, 0) << "a refused window is never shown";
    User().Reset();
  }
}

TEST_F(ScriptedUserTest, RefusedWindowDropsTheScriptAndCancelsTheWindowsStillOpen) {
  // The probe's step opens a box and leaves the probe open; the box is not the one expected.
  bool later = false;
  User()
      .In("FormProbe")
      .Then([](QDialog *) { AttentionShow(); })
      .In("Вопрос")
      .Answer(mrOK)
      .Then([&later](QDialog *d) {
        later = true;
        d->done(mrOK);
      });
  int result = 0;
  QElapsedTimer clock;
  clock.start();
  EXPECT_NONFATAL_FAILURE(result = ProbeShow(),
                          Utf8("step 2 expects window \"Вопрос\", but \"FormLxMsg\" (TFormLxMsg) "
                               "\"Внимание!\" appeared; answered Cancel, with 1 window(s) still "
                               "open, and 2 step(s) dropped"));
  EXPECT_LT(clock.elapsed(), 5000) << "the probe is not left to the guard";
  EXPECT_EQ(result, mrCancel);
  EXPECT_EQ(ProbeShown, 1);
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_FALSE(later);
}

// A window that lets events run while it is being shown is not yet the modal window: its step
// waits until it is, as the user waits for the window to appear.
TEST_F(ScriptedUserTest, StepWaitsUntilItsWindowIsTheActiveModalOne) {
  std::string modal = "none";
  User().In("FormProbe").Then([&modal](QDialog *d) {
    if (QWidget *w = QApplication::activeModalWidget())
      modal = QtToCp(w->objectName());
    d->done(mrOK);
  });
  EXPECT_EQ(ProbeLoadingShow(200), mrOK);
  EXPECT_EQ(ProbeShown, 1);
  EXPECT_EQ(modal, "FormProbe");
}

// A window's guard clock stands while a window it opened runs: a long inner dialog does not
// make the outer one count as left open, but a window that is really left open still does.
TEST_F(ScriptedUserTest, GuardCountsOnlyTheTimeAWindowIsOnTop) {
  User().GuardMs = 300;
  // Three boxes of 200 ms each keep the probe open for 600 ms, never on top for long.
  const auto slowOK = [](QDialog *b) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 200)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    b->done(mrOK);
  };
  User()
      .In("FormProbe")
      .Then([](QDialog *d) {
        int result = 0;
        for (int i = 0; i < 3; ++i)
          result = BoxShow("Внимание!");
        d->done(result);
      })
      .In("Внимание!")
      .Then(slowOK)
      .In("Внимание!")
      .Then(slowOK)
      .In("Внимание!")
      .Then(slowOK);
  EXPECT_EQ(ProbeShow(), mrOK);

  User().In("FormProbe").Wait();
  int result = -1;
  EXPECT_NONFATAL_FAILURE(result = ProbeShow(), "window left open");
  EXPECT_EQ(result, 0);
}

} // namespace

#include "ScriptedUserTest.moc"
