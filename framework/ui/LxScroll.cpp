/*
 * Sets up scroll areas for fields, new or ready-made, through one shared routine.
 */
#include "framework/ui/LxScroll.h"

#include <QScrollArea>

QScrollArea *LxFieldsScroll(QWidget *Parent) {
  auto *area = new QScrollArea(Parent);
  LxFieldsScrollSet(*area);
  return area;
}

void LxFieldsScrollSet(QScrollArea &Area) {
  Area.setWidgetResizable(true);
  Area.setFocusPolicy(Qt::NoFocus);
}
