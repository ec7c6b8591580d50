#pragma once
// Whether the scroll areas around a window's fields keep out of the focus.
#include <string>
#include <vector>

class QWidget;

// The scroll areas around a window's fields that take the focus, each as its objectName (its
// class when it has none): "focus " and the one the window's focus is on, then "stop " and each
// that Tab can stop on, on any page; empty when the focus passes them by. Lists, tables and
// memos scroll too, but are controls of their own: they are not counted.
std::vector<std::string> ScrollFocusStops(QWidget *window);
