#pragma once
// The user's press of a button that opens a window of its own: focused and clicked; once that
// window has closed, whether the pressing window is active again and which control has the focus.
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <string>

namespace usnbook {

struct TActiveAgain {
  bool Active = false;
  std::string Focus;
};

inline TActiveAgain PressedAndActiveAgain(QWidget *Window, const char *Button) {
  auto *button = static_cast<QPushButton *>(ChildNamed(Window, Button));
  button->setFocus();
  button->click();
  for (int i = 0; i < 3; ++i)
    QApplication::processEvents();
  const QWidget *focus = QApplication::focusWidget();
  return {Window->isActiveWindow(), focus ? QtToCp(focus->objectName()) : ""};
}

} // namespace usnbook
