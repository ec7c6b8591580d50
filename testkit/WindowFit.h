#pragma once
// Whether a shown window gives its captions the room they need.
#include <string>
#include <vector>

class QWidget;

// The visible labels and buttons of a shown window that have less room than their text
// needs, each as its objectName, ": " and its text (cp1251); empty when every one fits.
std::vector<std::string> CutTexts(QWidget *window);

// The edit fields of a window whose text room is narrower than their text, each as its
// objectName, ": " and its text (cp1251); empty when every one shows its text whole.
std::vector<std::string> CutEdits(QWidget *window);
