/*
 * Draws a frameless splash window and moves it through a cycle of waiting, fading out, jumping to
 * the corner of the primary screen and fading in again, until it is told to fade away and close.
 * One timer drives everything: each tick advances the current phase by one step and then applies
 * the opacity. BlendStart must come first, since it alone starts the timer; Finish only switches
 * the phase and leaves the closing to later ticks. Clicks and key presses run a tick by hand, so
 * they share the phase, countdown and opacity with the timer.
 */
#include "launcher/Titul.h"

#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace tolm {

namespace {

const QColor Green(0, 128, 0);

// Window systems whose windows can be made translucent; elsewhere the splash shows without
// fading.
bool BlendSupported() {
  const QString name = QGuiApplication::platformName();
  return name == QLatin1String("xcb") || name == QLatin1String("windows") ||
         name == QLatin1String("cocoa");
}

QLabel *LabelMake(QWidget *parent, const char *name, const char *caption, const char *family,
                  int pixels) {
  // The caption passes through CpToQt, while the object and font names are read as Latin-1 and so
  // must stay ASCII.
  auto *label = new QLabel(CpToQt(caption), parent);
  label->setObjectName(QString::fromLatin1(name));
  QFont f(QString::fromLatin1(family));
  f.setPixelSize(pixels);
  f.setBold(true);
  f.setItalic(true);
  label->setFont(f);
  QPalette pal = label->palette();
  pal.setColor(QPalette::Window, Green);
  pal.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(pal);
  // Without the filled background the green Window colour of the palette would not be painted
  // behind the text.
  label->setAutoFillBackground(true);
  return label;
}

// The product's picture: a green field with a sheet of a report on it.
QPixmap PictureTitul(QSize size) {
  QPixmap pix(size);
  QPainter p(&pix);
  QLinearGradient g(0, 0, 0, size.height());
  g.setColorAt(0, QColor(230, 245, 230));
  g.setColorAt(1, QColor(40, 140, 60));
  p.fillRect(pix.rect(), g);
  p.setPen(QPen(QColor(30, 90, 40), 2));
  p.setBrush(Qt::white);
  const QRect sheet(36, 24, 92, 118);
  p.drawRect(sheet);
  // With the sheet's top at 24 and bottom at 141, the lines run from y = 40 to y = 124 in steps of
  // 12, eight in all.
  for (int y = sheet.top() + 16; y < sheet.bottom() - 10; y += 12)
    p.drawLine(sheet.left() + 12, y, sheet.right() - 12, y);
  return pix;
}

// The small picture of the corner: the storage engine's mark on a clear ground.
QPixmap PictureLxBase() {
  QPixmap pix(150, 50);
  // A new pixmap holds undefined pixels, so it is cleared before the text is drawn.
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(22);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(30, 90, 40));
  p.drawText(pix.rect(), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("LxBase"));
  return pix;
}

} // namespace

// Not kept above other windows: the questions of a first start come while it is shown.
TFormTitul::TFormTitul(QWidget *owner) : QWidget(owner, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("FormTitul"));
  setFixedSize(352, 233);
  setFocusPolicy(Qt::StrongFocus);
  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  PanelTitul = new QWidget(this);
  PanelTitul->setObjectName(QStringLiteral("PanelTitul"));
  StatusBarTitul = new QStatusBar(this);
  StatusBarTitul->setObjectName(QStringLiteral("StatusBarTitul"));
  StatusBarTitul->setSizeGripEnabled(false);
  lay->addWidget(PanelTitul, 1);
  lay->addWidget(StatusBarTitul);

  // The layout has not run yet, so the panel's height is worked out from the status bar's size
  // hint. The panel's children are placed by hand from w and h.
  const int w = width(), h = height() - StatusBarTitul->sizeHint().height();
  PanelTitul->setFixedSize(w, h);
  ImageTitul = new QLabel(PanelTitul);
  ImageTitul->setObjectName(QStringLiteral("ImageTitul"));
  ImageTitul->setGeometry(0, 0, w, h);
  ImageTitul->setAlignment(Qt::AlignCenter);
  ImageTitul->setScaledContents(true);
  ImageTitul->setPixmap(PictureTitul(QSize(w, h)));
  ImageLxBase = new QLabel(PanelTitul);
  ImageLxBase->setObjectName(QStringLiteral("ImageLxBase"));
  ImageLxBase->setGeometry(w - 150 - 4, 4, 150, 50);
  ImageLxBase->setPixmap(PictureLxBase());

  LabelName = LabelMake(PanelTitul, "LabelName", "ТОЛМ", "Times New Roman", 24);
  LabelNameExt = LabelMake(PanelTitul, "LabelNameExt", "Отчётность в фонды и налоговые органы",
                           "Times New Roman", 13);
  LabelVersion = LabelMake(PanelTitul, "LabelVersion", " Версия ", "Arial", 12);
  LabelVersionCur = LabelMake(PanelTitul, "LabelVersionCur", "", "Arial", 12);
  LabelVersionCur->setVisible(false);
  LabelVersionCur->setEnabled(false);
  // The sizes must be settled before the moves below, which stack the captions upwards from the
  // bottom edge, each placed by the height of the one beneath it.
  for (QLabel *l : {LabelName, LabelNameExt, LabelVersion})
    l->adjustSize();
  LabelVersion->move(4, h - LabelVersion->height() - 4);
  LabelNameExt->move((w - LabelNameExt->width()) / 2,
                     LabelVersion->y() - LabelNameExt->height() - 4);
  LabelName->move((w - LabelName->width()) / 2, LabelNameExt->y() - LabelName->height());

  TimerBlend = new QTimer(this);
  TimerBlend->setObjectName(QStringLiteral("TimerBlend"));
  TimerBlend->setInterval(100);
  connect(TimerBlend, &QTimer::timeout, this, [this] { TimerBlendTimer(); });

  UiScreenCentre(this);
  FormCreate();
}

void TFormTitul::FormCreate() {
  Phase = phWait;
  // Counted in timer ticks: 10 ticks of 100 ms make a wait of about one second.
  Delay = 10;
}

void TFormTitul::BlendStart() {
  Phase = phWait;
  Countdown = Delay;
  TimerBlend->start();
}

// Ends the wait with the window fully opaque and ready to fade out. A fade already under way is
// left alone, so its opacity is not thrown back to 255.
void TFormTitul::Settle() {
  if (Phase == phFadeOut || Phase == phFadeIn)
    return;
  AlphaBlendValue = 255;
  AlphaBlend = true;
  BlendApply();
  // Paints at once instead of queueing the update for the event loop.
  repaint();
  Phase = phFadeOut;
}

void TFormTitul::Finish() {
  // From a wait this sets full opacity, and the closing fade then takes 26 ticks of 10. In the
  // middle of a fade it goes on from the opacity reached.
  Settle();
  Phase = phClose;
}

void TFormTitul::FormClick() {
  // During a wait the tick below brings the countdown to 0 and starts the fade at once. In the
  // other phases the call just adds one step.
  Countdown = 1;
  TimerBlendTimer();
}

void TFormTitul::TimerBlendTimer() {
  switch (Phase) {
  case phWait:
    if (--Countdown <= 0)
      Settle();
    break;
  case phFadeOut:
    // From 255 the value falls to 15 after 12 ticks, and the thirteenth clamps it to 0.
    AlphaBlendValue = std::max(0, AlphaBlendValue - 20);
    if (AlphaBlendValue == 0)
      Phase = phFadeIn;
    break;
  case phFadeIn:
    // True only on the first tick of this phase, so the window moves while it is transparent.
    // Without a primary screen the empty rectangle gives the position (0, 0).
    if (AlphaBlendValue == 0) {
      const QRect area =
          QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
      move(area.topLeft());
    }
    AlphaBlendValue += 20;
    if (AlphaBlendValue >= 255) {
      AlphaBlendValue = 255;
      Countdown = Delay;
      Phase = phWait;
    }
    break;
  case phClose:
    AlphaBlendValue = std::max(0, AlphaBlendValue - 10);
    if (AlphaBlendValue == 0) {
      TimerBlend->stop();
      close();
    }
    break;
  }
  BlendApply();
}

void TFormTitul::BlendApply() {
  // Where opacity is not supported the phases still run on the same count, so the window still
  // moves and closes on time.
  if (AlphaBlend && BlendSupported())
    setWindowOpacity(AlphaBlendValue / 255.0);
}

void TFormTitul::mousePressEvent(QMouseEvent *event) {
  QWidget *child = childAt(event->position().toPoint());
  // No child means the press hit the window itself. A press on the status bar does not advance the
  // phases and goes only to the base class.
  if (!child || child == PanelTitul || child == ImageTitul || child == ImageLxBase ||
      child == LabelName || child == LabelVersion)
    FormClick();
  QWidget::mousePressEvent(event);
}

void TFormTitul::keyPressEvent(QKeyEvent *event) {
  FormClick();
  QWidget::keyPressEvent(event);
}

} // namespace tolm
