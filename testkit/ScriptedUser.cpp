#include "testkit/ScriptedUser.h"

#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

#ifndef TOLM_TEST_OUTPUT
#define TOLM_TEST_OUTPUT "/tmp/tolm-test-output"
#endif

TScriptedUser &TScriptedUser::Get() {
  static TScriptedUser user;
  return user;
}

namespace {

// The class of a window without the namespace of the deliverable that declares it.
QString ClassShort(const QObject *window) {
  const QString name = QString::fromLatin1(window->metaObject()->className());
  return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

bool WindowIs(const QDialog *window, const std::string &expected) {
  const QString name = CpToQt(expected);
  return name == window->objectName() ||
         name == QString::fromLatin1(window->metaObject()->className()) ||
         name == ClassShort(window) || name == window->windowTitle();
}

// How a failure names a window: object name, class and caption.
std::string WindowNamed(const QDialog *window) {
  return "\"" + window->objectName().toStdString() + "\" (" + window->metaObject()->className() +
         ") \"" + window->windowTitle().toStdString() + "\"";
}

std::string Utf8(const std::string &cp1251) { return CpToQt(cp1251).toStdString(); }

} // namespace

TScriptedUser &TScriptedUser::In(const std::string &window) {
  NextWindow = window;
  return *this;
}

TScriptedUser &TScriptedUser::Then(TStep step) {
  Steps.push_back({std::move(NextWindow), std::move(step)});
  NextWindow.clear();
  return *this;
}

TScriptedUser &TScriptedUser::Press(const std::string &button) {
  return Then([button](QDialog *d) { ClickButton(d, button); });
}

TScriptedUser &TScriptedUser::Answer(int result) {
  return Then([result](QDialog *d) { d->done(result); });
}

TScriptedUser &TScriptedUser::Wait() {
  return Then([](QDialog *) {});
}

void TScriptedUser::Reset() {
  Steps.clear();
  Captions.clear();
  Seen.clear();
  DumpWindows = false;
  NextWindow.clear();
  Taken = 0;
}

size_t TScriptedUser::Pending() const { return Steps.size(); }

std::vector<std::string> TScriptedUser::BoxLines() const {
  std::vector<std::string> lines;
  for (const TSeen &s : Seen)
    if (!s.Box.Kind.empty())
      lines.push_back(s.Box.Line());
  return lines;
}

namespace {

// A step begins once its window is the innermost of the scripted windows open: a box that the
// window shows as it opens is answered first, as a user answers it before turning to the window.
// A window that does work while it is being shown (a list loaded as it opens) lets events run
// before it is the modal window; the user waits for it, up to ModalWaitMs.
constexpr int ModalWaitMs = 5000;

// The window as the step meets it, into the record of the windows seen.
void StepDump(QDialog *window, size_t seen, size_t taken) {
  auto &user = TScriptedUser::Get();
  const bool file = std::getenv("TOLM_WINDOW_DUMP") != nullptr;
  if ((!user.DumpWindows && !file) || seen >= user.Seen.size())
    return;
  if (user.DumpWindows)
    user.Seen[seen].Dump = WindowDump(window).Lines();
  if (file)
    WindowDumpAppend(window, "step " + std::to_string(taken) + " " + user.Seen[seen].Class + " \"" +
                                 user.Seen[seen].Caption + "\"");
}

void StepBegin(QPointer<QDialog> guard, TScriptedUser::TStep step, size_t taken, size_t seen,
               int delay, int waited = 0) {
  QTimer::singleShot(
      delay, guard.data(), [guard, step = std::move(step), taken, seen, delay, waited]() mutable {
        if (!guard)
          return;
        if (!TScriptedUser::Get().Innermost(guard.data())) {
          StepBegin(guard, std::move(step), taken, seen, 10);
          return;
        }
        // A window that loads what it shows once it is on the screen is waited for, as a user
        // waits for its list; a box it asks meanwhile is answered.
        if (guard->property("TolmOpening").toBool()) {
          StepBegin(guard, std::move(step), taken, seen, 10, waited);
          return;
        }
        // The script acts by direct calls, which a modal window beneath does not stop: a window a
        // user could not reach (shown before its modal run, say) fails here.
        QWidget *modal = QApplication::activeModalWidget();
        if (modal != guard.data() && waited < ModalWaitMs) {
          StepBegin(guard, std::move(step), taken, seen, 10, waited + delay);
          return;
        }
        if (modal != guard.data())
          ADD_FAILURE() << "step " << taken << " acts on " << WindowNamed(guard.data())
                        << ", which is not the active modal window (that is "
                        << (modal ? "\"" + modal->objectName().toStdString() + "\" (" +
                                        modal->metaObject()->className() + ")"
                                  : std::string("none"))
                        << ")";
        StepDump(guard.data(), seen, taken);
        if (TScriptedUser::Get().OnOpen)
          TScriptedUser::Get().OnOpen(guard.data());
        if (guard)
          step(guard.data());
      });
}

} // namespace

int ScriptedModalRun(QDialog *dialog) {
  auto &user = TScriptedUser::Get();
  user.Captions.push_back(QtToCp(dialog->windowTitle()));
  const size_t seen = user.Seen.size();
  user.Seen.push_back({QtToCp(dialog->objectName()),
                       dialog->metaObject()->className(),
                       user.Captions.back(),
                       BoxFacts(dialog),
                       2,
                       {}}); // Cancel until it answers
  if (user.Steps.empty()) {
    ADD_FAILURE() << "unexpected window: " << WindowNamed(dialog);
    return 2;
  }
  const std::string expected = user.Steps.front().Window;
  if (!expected.empty() && !WindowIs(dialog, expected)) {
    ADD_FAILURE() << "step " << user.Taken + 1 << " expects window \"" << Utf8(expected)
                  << "\", but " << WindowNamed(dialog) << " appeared; answered Cancel, with "
                  << user.Running.size() << " window(s) still open, and " << user.Steps.size()
                  << " step(s) dropped";
    // The script no longer fits what runs: let the code under test unwind at once.
    user.Steps.clear();
    for (auto it = user.Running.rbegin(); it != user.Running.rend(); ++it)
      if (*it)
        (*it)->done(2);
    return 2;
  }
  TScriptedUser::TStep step = std::move(user.Steps.front().Step);
  user.Steps.erase(user.Steps.begin());
  ++user.Taken;
  QPointer<QDialog> guard(dialog);
  StepBegin(guard, std::move(step), user.Taken, seen, 0);
  QTimer guardTimer;
  guardTimer.setSingleShot(true);
  QObject::connect(&guardTimer, &QTimer::timeout, dialog, [guard] {
    if (guard && guard->isVisible()) {
      ADD_FAILURE() << "window left open: " << WindowNamed(guard.data());
      guard->done(0);
    }
  });
  if (!user.Guards.empty())
    user.Guards.back()->stop();
  guardTimer.start(user.GuardMs);
  user.Running.push_back(guard);
  user.Guards.push_back(&guardTimer);
  const int result = dialog->exec();
  if (seen < user.Seen.size())
    user.Seen[seen].Result = result;
  user.Guards.pop_back();
  user.Running.pop_back();
  if (!user.Guards.empty())
    user.Guards.back()->start(user.GuardMs);
  return result;
}

QWidget *ChildNamed(QWidget *parent, const std::string &name) {
  QWidget *w = parent ? parent->findChild<QWidget *>(CpToQt(name)) : nullptr;
  if (!w)
    ADD_FAILURE() << "no child named " << name;
  return w;
}

void ClickButton(QWidget *parent, const std::string &name) {
  if (auto *b = qobject_cast<QAbstractButton *>(ChildNamed(parent, name)))
    b->click();
  else
    ADD_FAILURE() << name << " is not a button";
}

void WheelTurn(QWidget *over, int Delta) {
  QWidget *window = over->window();
  ASSERT_NE(window->windowHandle(), nullptr) << "the window is not shown";
  const QPointF at = over->mapTo(window, QPointF(over->width() / 2.0, over->height() / 2.0));
  QWheelEvent event(at, window->mapToGlobal(at), QPoint(), QPoint(0, Delta), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&event);
  QCoreApplication::instance()->notify(window->windowHandle(), &event);
}

void TypeInto(QWidget *parent, const std::string &name, const std::string &text) {
  if (auto *e = qobject_cast<QLineEdit *>(ChildNamed(parent, name)))
    e->setText(CpToQt(text));
  else
    ADD_FAILURE() << name << " is not an edit";
}

std::string BoxText(QWidget *box) {
  auto *label = box->findChild<QLabel *>(QStringLiteral("Label1"));
  std::string text = label ? QtToCp(label->text()) : std::string();
  std::replace(text.begin(), text.end(), '\n', '\r');
  return text;
}

std::string LabelText(QWidget *parent, const std::string &name) {
  if (auto *l = qobject_cast<QLabel *>(ChildNamed(parent, name)))
    return QtToCp(l->text());
  return {};
}

std::string SaveScreenshot(QWidget *window, const std::string &name) {
  QString dir = QString::fromUtf8(TOLM_TEST_OUTPUT "/screenshots");
  QDir().mkpath(dir);
  QString file = dir + QLatin1Char('/') + QString::fromUtf8(name.c_str()) + QStringLiteral(".png");
  window->grab().save(file);
  return file.toStdString();
}

// The scripted user's hook, found by the modal point of this program and of every module it
// loads: a program that uses the scripted user (a test, a benchmark) exports it.
extern "C" __attribute__((visibility("default"))) int TolmScriptedModal(void *dialog) {
  return ScriptedModalRun(static_cast<QDialog *>(dialog));
}
