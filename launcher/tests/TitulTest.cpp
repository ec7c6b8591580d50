/*
 * Checks the frameless launcher window by its visible state: size and labels, the cycle of waiting
 * and fading, the early end of a wait, and closing. The cycle tests start it with BlendStart and
 * then call the timer's handler by hand, so phase and opacity can be compared after an exact
 * number of ticks. The last test lets the real timer run through the event loop instead. Loops
 * over cases build a new form each time, so no phase carries over.
 */
#include "launcher/Titul.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/WindowFit.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using tolm::TFormTitul;

void Ticks(TFormTitul &t, int n) {
  for (int k = 0; k < n; ++k)
    t.TimerBlendTimer();
}

TEST(Titul, WindowAndLabels) {
  TFormTitul t;
  EXPECT_EQ(t.size(), QSize(352, 233));
  EXPECT_TRUE(t.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(LabelText(&t, "LabelName"), "ТОЛМ");
  EXPECT_EQ(LabelText(&t, "LabelVersion"), " Версия ");
  EXPECT_FALSE(t.LabelVersionCur->isVisibleTo(&t));
  EXPECT_FALSE(t.LabelVersionCur->isEnabled());
  EXPECT_EQ(t.ImageLxBase->size(), QSize(150, 50));
  EXPECT_EQ(t.TimerBlend->interval(), 100);
  EXPECT_FALSE(t.TimerBlend->isActive());
  EXPECT_EQ(t.Delay, 10);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(t.geometry().center(), screen.center()) << "centred";
  t.show();
  SaveScreenshot(&t, "Titul");
  EXPECT_EQ(CutTexts(&t), std::vector<std::string>());
}

// Wait 10 ticks, fade out in 13, move to the corner and fade in in 13, wait again.
TEST(Titul, CycleOfWaitingAndFading) {
  TFormTitul t;
  t.show();
  t.BlendStart();
  EXPECT_TRUE(t.TimerBlend->isActive());
  Ticks(t, 9);
  EXPECT_TRUE(t.IsWaiting());
  Ticks(t, 1);
  EXPECT_EQ(t.Phase, TFormTitul::phFadeOut);
  EXPECT_EQ(t.AlphaBlendValue, 255);
  EXPECT_TRUE(t.AlphaBlend);
  const QPoint centred = t.pos();
  // A fade-out tick takes 20 off the opacity: 255 - 12 * 20 = 15. The thirteenth would pass zero
  // and is held at 0.
  Ticks(t, 12);
  EXPECT_EQ(t.AlphaBlendValue, 15);
  EXPECT_EQ(t.Phase, TFormTitul::phFadeOut);
  Ticks(t, 1);
  EXPECT_EQ(t.AlphaBlendValue, 0);
  EXPECT_EQ(t.Phase, TFormTitul::phFadeIn);
  EXPECT_EQ(t.pos(), centred);
  // The move waits for the first fade-in tick, when the window is still at opacity 0, so the jump
  // is not seen. That tick also adds 20; twelve more would give 260, held at 255.
  Ticks(t, 1);
  EXPECT_EQ(t.pos(), QGuiApplication::primaryScreen()->geometry().topLeft());
  EXPECT_EQ(t.AlphaBlendValue, 20);
  Ticks(t, 12);
  EXPECT_EQ(t.AlphaBlendValue, 255);
  EXPECT_TRUE(t.IsWaiting());
  EXPECT_EQ(t.Countdown, 10);
  EXPECT_DOUBLE_EQ(t.windowOpacity(), 1.0);
}

TEST(Titul, ClickOrKeyEndsTheWaitAtOnce) {
  for (int how = 0; how < 3; ++how) {
    TFormTitul t;
    t.show();
    t.BlendStart();
    if (how == 0)
      QTest::mouseClick(t.LabelName, Qt::LeftButton);
    else if (how == 1)
      QTest::mouseClick(t.ImageTitul, Qt::LeftButton, {}, QPoint(5, 5));
    else
      QTest::keyClick(&t, Qt::Key_Space);
    EXPECT_EQ(t.Phase, TFormTitul::phFadeOut) << how;
    EXPECT_FALSE(t.IsWaiting());
  }
}

TEST(Titul, FinishFadesOutFromWhereItIs) {
  struct TCase {
    int TicksBefore; // after BlendStart
    int Blend;       // the value closing starts from
    // Closing goes down by 10 a tick, half the step of the cycle: 255 takes 26 ticks, 175 takes
    // 18, 60 takes 6.
    int Closing;     // ticks the closing takes
  } cases[] = {
      {0, 255, 26},         // waiting: set to full opacity first
      {14, 175, 18},        // fading out
      {10 + 13 + 3, 60, 6}, // fading in
  };
  for (const auto &c : cases) {
    TFormTitul t;
    t.show();
    t.BlendStart();
    // 14 ticks are 10 of waiting and 4 of fading out: 255 - 4 * 20 = 175.
    Ticks(t, c.TicksBefore);
    t.Finish();
    EXPECT_EQ(t.Phase, TFormTitul::phClose);
    EXPECT_EQ(t.AlphaBlendValue, c.Blend) << c.TicksBefore;
    Ticks(t, c.Closing - 1);
    EXPECT_TRUE(t.isVisible()) << c.TicksBefore;
    Ticks(t, 1);
    EXPECT_FALSE(t.isVisible()) << c.TicksBefore;
    EXPECT_FALSE(t.TimerBlend->isActive());
  }
}

// The launcher's use: the first wait lasts about a second of real time.
TEST(Titul, FirstWaitRunsOnTheTimer) {
  TFormTitul t;
  t.show();
  QElapsedTimer clock;
  clock.start();
  t.BlendStart();
  while (t.IsWaiting() && clock.elapsed() < 10000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  // Ten ticks of 100 ms make a second; 900 leaves room for a timer that fires slightly early.
  EXPECT_GE(clock.elapsed(), 900);
  EXPECT_EQ(t.Phase, TFormTitul::phFadeOut);
  t.Settle(); // fading already: no change
  EXPECT_EQ(t.Phase, TFormTitul::phFadeOut);
  t.Finish();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !t.isVisible(); }, 10000));
}

} // namespace
