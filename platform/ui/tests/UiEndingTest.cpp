#include "platform/ui/UiEnding.h"
#include "platform/ui/UiModal.h"
#include "testkit/ScriptedUser.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A message box as the suite's shows one: its buttons carry their results.
struct TBox : QDialog {
  explicit TBox(const std::vector<int> &Results) {
    for (int r : Results) {
      auto *b = new QPushButton(this);
      b->setProperty("LxResult", r);
      connect(b, &QPushButton::clicked, this, [this, r] { done(r); });
    }
  }
};

// A window whose cancel asks whether to save, as the forms do: the question is answered while
// the program ends, and the window closes by what the answer says.
struct TForm : QDialog {
  int Asked = -1;
  bool Saved = false;
  void reject() override {
    TBox question({6, 7, 2});
    Asked = UiModalShow(&question);
    if (Asked == 6)
      Saved = true;
    if (Asked != 2)
      done(2);
  }
};

struct TEndingReset {
  ~TEndingReset() { UiEndingReset(); }
};

TEST(UiEnding, SigTermClosesTheWindowsFromTheInnermostOutWithoutSaving) {
  TEndingReset reset;
  TForm form;
  TBox notice({1});
  int noticed = -1, held = -1, formResult = -1, later = -1;
  auto &user = TScriptedUser::Get();
  user.Then([&](QDialog *) {
    // The form, and a box over it that the user has not answered when the signal comes.
    held = UiModalShow(&notice);
    // Asked for by the caller once the box is gone: never shown.
    QFileDialog files;
    later = UiModalShow(&files);
  });
  user.Then([&](QDialog *) { ::raise(SIGTERM); });
  formResult = UiModalShow(&form);
  noticed = held;
  EXPECT_TRUE(UiEnding());
  EXPECT_EQ(noticed, 1);               // a box of OK alone: OK
  EXPECT_EQ(form.Asked, 7);            // "save?" answered No
  EXPECT_FALSE(form.Saved);
  EXPECT_EQ(formResult, 2);            // the form's own cancel
  EXPECT_EQ(later, int(QDialog::Rejected));
  EXPECT_EQ(user.Pending(), 0u);
  // Boxes asked for meanwhile pick their no, abort or cancel, never their yes.
  for (const auto &[offered, answer] : std::vector<std::pair<std::vector<int>, int>>{
           {{6, 7}, 7}, {{4, 3}, 3}, {{1, 2}, 2}, {{6}, 6}, {{4, 2, 3}, 3}}) {
    TBox box(offered);
    EXPECT_EQ(UiModalShow(&box), answer);
  }
}

// With no window open the main loop ends with 128 + the signal's number.
TEST(UiEnding, TheMainLoopEndsWithTheSignalsCode) {
  TEndingReset reset;
  QTimer::singleShot(0, [] { ::raise(SIGHUP); });
  QTimer::singleShot(5000, [] { QCoreApplication::exit(-1); });
  EXPECT_EQ(QCoreApplication::exec(), 128 + SIGHUP);
}

// A test program goes on after an end that came with no main loop running: once the end is
// forgotten, a window shown modally runs its own loop until it is closed, as before the end.
TEST(UiEnding, AfterTheResetAModalWindowRunsItsLoopAgain) {
  {
    TEndingReset reset;
    TForm form;
    auto &user = TScriptedUser::Get();
    user.Reset();
    user.Then([](QDialog *) { ::raise(SIGTERM); });
    UiModalShow(&form);
    // The end closes the remaining windows and asks the main loop, which is not running, to end.
    QTest::qWait(100);
  }
  EXPECT_FALSE(UiEnding());
  TScriptedUser::Get().Reset();
  TScriptedUser::Get().Wait();
  QDialog later;
  QTimer::singleShot(200, &later, [&later] { later.done(9); });
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(UiModalShow(&later), 9);
  EXPECT_GE(clock.elapsed(), 150);
}

} // namespace
