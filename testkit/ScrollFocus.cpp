/*
 * Lists the scroll areas that hold or accept the focus; one area can appear under both prefixes.
 */
#include "testkit/ScrollFocus.h"

#include "platform/ui/UiText.h"

#include <QCoreApplication>
#include <QScrollArea>

std::vector<std::string> ScrollFocusStops(QWidget *window) {
  const auto name = [](const QWidget *w) {
    return w->objectName().isEmpty() ? std::string(w->metaObject()->className())
                                     : QtToCp(w->objectName());
  };
  std::vector<std::string> stops;
  // Events still queued may move the focus, so they run before it is read.
  QCoreApplication::processEvents();
  if (auto *focus = qobject_cast<QScrollArea *>(window->focusWidget()))
    stops.push_back("focus " + name(focus));
  for (const QScrollArea *area : window->findChildren<QScrollArea *>())
    if (area->focusPolicy() & Qt::TabFocus)
      stops.push_back("stop " + name(area));
  return stops;
}
