#include "platform/ui/UiModal.h"

#include "platform/ui/UiEnding.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>
#include <dlfcn.h>

void UiMaximisedFit(QWidget *window) {
  // A window already on the screen is left to whatever placed it: moving a window that a
  // window manager maximised would undo its maximising.
  if (!window || !window->isWindow() || window->isVisible() ||
      !(window->windowState() & Qt::WindowMaximized))
    return;
  QScreen *screen = window->screen();
  if (!screen)
    screen = QGuiApplication::primaryScreen();
  if (!screen)
    return;
  // Placing a window takes its maximised state away: it is asked for again over the new place.
  const Qt::WindowStates state = window->windowState();
  window->setGeometry(screen->availableGeometry());
  window->setWindowState(state);
}

namespace {

void LeastGrow(QWidget *window) {
  // A maximised window takes the screen's size; restored, the least size its form sets holds.
  if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
    return;
  // Measured as it will show: in its style's and its own faces.
  window->ensurePolished();
  // A page that scrolls only up and down keeps its rows' whole width beside its scroll bar.
  for (QScrollArea *area : window->findChildren<QScrollArea *>())
    if (area->widget() && area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
        area->widget()->layout()) {
      const int bar = area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                          ? 0
                          : area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
      area->setMinimumWidth(
          std::max(area->minimumWidth(),
                   area->widget()->minimumSizeHint().width() + bar + 2 * area->frameWidth()));
    }
  const QSize least = window->minimumSizeHint();
  if (!least.isValid() || (window->width() >= least.width() && window->height() >= least.height()))
    return;
  // Grown, not held: the least size the window itself sets (a form's 600 by 480) stays its own.
  window->setMaximumSize(window->maximumSize().expandedTo(least));
  window->resize(window->size().expandedTo(least));
}

// Grows the window again as it shows: only then have its pages and lists their own sizes.
class TLeastOnShow : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Show && watched == parent()) {
      LeastGrow(static_cast<QWidget *>(watched));
      deleteLater();
    }
    return false;
  }
};

} // namespace

void UiLeastSizeFit(QWidget *window) {
  if (!window || !window->isWindow() || window->isVisible() || !window->layout())
    return;
  LeastGrow(window);
  window->installEventFilter(new TLeastOnShow(window));
}

void UiShowMaximised(QWidget *window) {
  if (!window)
    return;
  window->setWindowState(window->windowState() | Qt::WindowMaximized);
  UiMaximisedFit(window);
  window->show();
}

void UiScreenCentre(QWidget *window) {
  QScreen *screen = QGuiApplication::primaryScreen();
  if (!window || !screen)
    return;
  const QRect area = screen->geometry();
  window->move(area.x() + (area.width() - window->width()) / 2,
               area.y() + (area.height() - window->height()) / 2);
}

namespace {

// A window without an owner gives nothing its activation back as it closes: the window that
// asked stayed inactive with no control holding the focus, and the keys went nowhere until the
// user clicked (fault mended). A window the modal one opened and left active keeps it.
void ActiveGiveBack(const QPointer<QWidget> &before, const QPointer<QDialog> &dialog) {
  // A dialog that deletes itself on closing is gone by now.
  if (!before || before.data() == dialog.data() || !before->isVisible() ||
      (dialog && dialog->isVisible()))
    return;
  QWidget *now = QApplication::activeWindow();
  if (now && now != dialog.data() && now->isVisible())
    return;
  before->activateWindow();
}

} // namespace

int UiModalShow(QDialog *dialog) {
  using THook = int (*)(void *);
  static const THook hook = reinterpret_cast<THook>(::dlsym(RTLD_DEFAULT, "TolmScriptedModal"));
  if (!dialog)
    return 0;
  // While the program ends nothing new is shown: the window gets its no or its cancel.
  if (UiEnding())
    return UiEndingAnswer(dialog);
  UiLeastSizeFit(dialog);
  UiMaximisedFit(dialog);
  const QPointer<QWidget> before = QApplication::activeWindow();
  const QPointer<QDialog> shown = dialog;
  int r = hook ? hook(dialog) : UiModalNotScripted;
  if (r == UiModalNotScripted)
    r = dialog->exec();
  ActiveGiveBack(before, shown);
  return r;
}
