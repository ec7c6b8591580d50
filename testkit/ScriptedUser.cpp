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
#include <gtest/gtest.h>

#ifndef TOLM_TEST_OUTPUT
#define TOLM_TEST_OUTPUT "/tmp/tolm-test-output"
#endif

TScriptedUser &TScriptedUser::Get() {
  static TScriptedUser user;
  return user;
}

TScriptedUser &TScriptedUser::Then(TStep step) {
  Steps.push_back(std::move(step));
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
}

size_t TScriptedUser::Pending() const { return Steps.size(); }

int ScriptedModalRun(QDialog *dialog) {
  auto &user = TScriptedUser::Get();
  user.Captions.push_back(QtToCp(dialog->windowTitle()));
  if (user.Steps.empty()) {
    ADD_FAILURE() << "unexpected window: " << dialog->windowTitle().toStdString();
    return 2;
  }
  TScriptedUser::TStep step = std::move(user.Steps.front());
  user.Steps.erase(user.Steps.begin());
  QPointer<QDialog> guard(dialog);
  QTimer::singleShot(0, dialog, [guard, step] {
    if (guard)
      step(guard.data());
  });
  QTimer guardTimer;
  guardTimer.setSingleShot(true);
  QObject::connect(&guardTimer, &QTimer::timeout, dialog, [guard] {
    if (guard && guard->isVisible()) {
      ADD_FAILURE() << "window left open: " << guard->windowTitle().toStdString();
      guard->done(0);
    }
  });
  guardTimer.start(user.GuardMs);
  return dialog->exec();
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

void TypeInto(QWidget *parent, const std::string &name, const std::string &text) {
  if (auto *e = qobject_cast<QLineEdit *>(ChildNamed(parent, name)))
    e->setText(CpToQt(text));
  else
    ADD_FAILURE() << name << " is not an edit";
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
