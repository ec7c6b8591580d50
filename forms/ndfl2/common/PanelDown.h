#pragma once

#include <QHBoxLayout>
#include <QLayout>

namespace ndfl2 {

// The row of "OK" and "Cancel" at a window's foot: both to the right, Cancel 8 pixels from
// the window's right edge and OK 4 pixels left of it. Outer is the window's own layout.
inline QHBoxLayout *PanelDownLayout(QLayout &Outer) {
  const QMargins m = Outer.contentsMargins();
  Outer.setContentsMargins(m.left(), m.top(), 8, m.bottom());
  auto *down = new QHBoxLayout;
  down->setSpacing(4);
  down->addStretch(1);
  return down;
}

} // namespace ndfl2
