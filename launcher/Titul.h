#pragma once
// The launcher's splash window: the product's picture, name and version. It fades out and in
// on a timer while the long start-up steps run, shows what start-up is doing in its status
// line, and fades out and closes when start-up is over. Where the window system cannot blend,
// it shows without fading.
#include <QWidget>

class QLabel;
class QStatusBar;
class QTimer;

namespace tolm {

class TFormTitul : public QWidget {
public:
  explicit TFormTitul(QWidget *owner = nullptr);

  QWidget *PanelTitul;
  QLabel *ImageTitul, *ImageLxBase;
  QLabel *LabelName, *LabelVersion, *LabelNameExt, *LabelVersionCur;
  QStatusBar *StatusBarTitul;
  QTimer *TimerBlend;

  enum : int { phWait = 0, phFadeOut = 1, phFadeIn = 2, phClose = 3 };
  int Phase = phWait;
  int Delay = 0;     // ticks of a wait
  int Countdown = 0; // ticks left in the wait
  int AlphaBlendValue = 255;
  bool AlphaBlend = false;

  void FormCreate();
  void BlendStart();
  bool IsWaiting() const { return Phase == phWait; }
  // Starts the fade-out from full opacity, unless a fade is under way.
  void Settle();
  // Fades out and closes.
  void Finish();
  void FormClick();
  void TimerBlendTimer();

protected:
  void mousePressEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

private:
  void BlendApply();
};

} // namespace tolm
