/*
 * Each resize resets the label's minimum height to fit its wrapped text.
 */
#include "forms/fss/common/FssCaption.h"

namespace fss {

TWrappedCaption::TWrappedCaption(const QString &Text, QWidget *Parent) : QLabel(Text, Parent) {
  setWordWrap(true);
}

void TWrappedCaption::resizeEvent(QResizeEvent *Event) {
  QLabel::resizeEvent(Event);
  // Widening can lower the minimum again; heightForWidth() may return -1.
  if (const int h = heightForWidth(width()); h > 0 && h != minimumHeight())
    setMinimumHeight(h);
}

} // namespace fss
