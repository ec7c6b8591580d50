/*
 * Raises word-wrapped labels to their full height, then enlarges the window where its layout needs
 * more.
 */
#include "forms/pfr/common/WrappedCaptions.h"

#include <QLabel>
#include <QLayout>
#include <algorithm>

namespace pfr {

void WrappedCaptionsFit(QWidget *Window) {
  for (QLabel *l : Window->findChildren<QLabel *>())
    if (l->wordWrap())
      l->setMinimumHeight(l->heightForWidth(l->width()));
  if (!Window->layout())
    return;
  // The label heights must be set before this, so that the total below counts them.
  Window->layout()->activate();
  const int tall = Window->layout()->totalMinimumSize().height();
  Window->setMinimumHeight(std::max(Window->minimumHeight(), tall));
  if (Window->height() < tall)
    Window->resize(Window->width(), tall);
}

} // namespace pfr
