#pragma once
// The scroll area a window puts around its fields. It only scrolls: it takes no focus, so the
// window opens in its first field and Tab passes the area by (a scroll area takes focus of its
// own, and a window opened on it showed nothing focused and took no typing).
class QScrollArea;
class QWidget;

// A new area that sizes the widget it is given to itself.
QScrollArea *LxFieldsScroll(QWidget *Parent = nullptr);
// The same for an area made elsewhere (a subclass of its own).
void LxFieldsScrollSet(QScrollArea &Area);
