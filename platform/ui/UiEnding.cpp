#include "platform/ui/UiEnding.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>

namespace {

// The modal results of the platform.
constexpr int ResultOK = 1, ResultCancel = 2, ResultAbort = 3, ResultYes = 6, ResultNo = 7;
// The application's property that holds the signal: one per process, whichever module's copy
// of this layer looks.
const char *const EndingProperty = "TolmEnding";
// The result a message box's button gives, as the box sets it.
const char *const ButtonResult = "LxResult";
// Ticks a window may refuse its cancel before it is closed by the dialog's own done.
constexpr int RefusalsAllowed = 50;

int SignalPipe[2] = {-1, -1};

void SignalNoted(int Signal) {
  // Only what a handler may do: one byte into the pipe, errno as it was.
  const int saved = errno;
  const char byte = char(Signal);
  [[maybe_unused]] const ssize_t n = ::write(SignalPipe[1], &byte, 1);
  errno = saved;
}

int BoxAnswer(QDialog *Dialog, bool &IsBox);

class TEnding : public QObject {
public:
  explicit TEnding(QObject *Parent) : QObject(Parent), Timer(this) {
    Timer.setInterval(10);
    connect(&Timer, &QTimer::timeout, this, &TEnding::Tick);
  }
  void Begin() {
    if (!Timer.isActive())
      Timer.start();
  }
  void Stop() { Timer.stop(); }

private:
  void Tick() {
    if (!UiEnding()) {
      Timer.stop();
      return;
    }
    if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
      if (dialog != Current) {
        Current = dialog;
        Refused = 0;
      }
      bool box = false;
      BoxAnswer(dialog, box);
      const int answer = UiEndingAnswer(dialog);
      if (++Refused > RefusalsAllowed)
        dialog->QDialog::done(answer); // a window that keeps refusing is closed all the same
      else if (box)
        dialog->done(answer);
      else
        dialog->reject(); // the window's own cancel: Esc, the frame's close
      return;
    }
    // No window runs modally: the rest close, and the main loop ends.
    Timer.stop();
    QApplication::closeAllWindows();
    const int signal = qApp->property(EndingProperty).toInt();
    QCoreApplication::exit(128 + signal);
  }

  QTimer Timer;
  QPointer<QDialog> Current;
  int Refused = 0;
};

TEnding *Ending() {
  static QPointer<TEnding> ending;
  if (!ending && QCoreApplication::instance())
    ending = new TEnding(QCoreApplication::instance());
  return ending;
}

// The first of these results among the buttons a box shows.
int BoxAnswer(QDialog *Dialog, bool &IsBox) {
  IsBox = false;
  int best = -1;
  const int order[] = {ResultNo, ResultAbort, ResultCancel, ResultOK, ResultYes};
  for (QPushButton *b : Dialog->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly)) {
    const QVariant result = b->property(ButtonResult);
    if (result.isNull())
      continue;
    IsBox = true;
    // A box shows the buttons it offers; the others it hid.
    if ((b->isHidden() && b->testAttribute(Qt::WA_WState_ExplicitShowHide)) || !b->isEnabled())
      continue;
    for (int rank = 0; rank < int(std::size(order)); ++rank)
      if (order[rank] == result.toInt() && (best < 0 || rank < best))
        best = rank;
  }
  return best < 0 ? ResultCancel : order[best];
}

} // namespace

bool UiEnding() {
  const QCoreApplication *app = QCoreApplication::instance();
  return app && app->property(EndingProperty).toInt() != 0;
}

int UiEndingAnswer(QDialog *Dialog) {
  bool box = false;
  const int answer = BoxAnswer(Dialog, box);
  if (box)
    return answer;
  const char *name = Dialog->metaObject()->className();
  return name[0] == 'Q' ? int(QDialog::Rejected) : ResultCancel;
}

void UiEndingBegin(int Signal) {
  QCoreApplication *app = QCoreApplication::instance();
  if (!app || Signal <= 0)
    return;
  if (!UiEnding())
    app->setProperty(EndingProperty, Signal);
  if (TEnding *e = Ending())
    e->Begin();
}

void UiEndingReset() {
  QCoreApplication *app = QCoreApplication::instance();
  if (!app)
    return;
  app->setProperty(EndingProperty, 0);
  if (TEnding *e = Ending())
    e->Stop();
  // The end's exit, asked while no main loop ran, stays standing and ends every later loop (each
  // modal window's) at once; only a main loop's own end takes it back.
  QTimer::singleShot(0, app, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

void UiEndingSignalsInstall(QApplication *App) {
  if (SignalPipe[0] >= 0)
    return;
  if (::pipe2(SignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
    return;
  auto *notifier = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, App);
  QObject::connect(notifier, &QSocketNotifier::activated, App, [] {
    char byte = 0;
    int signal = 0;
    while (::read(SignalPipe[0], &byte, 1) == 1)
      if (!signal)
        signal = static_cast<unsigned char>(byte);
    UiEndingBegin(signal);
  });
  struct sigaction action {};
  action.sa_handler = SignalNoted;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int s : {SIGTERM, SIGHUP})
    ::sigaction(s, &action, nullptr);
}
