#pragma once
// The cp1251 text of a control that shows one: an edit field, a label, a memo, a button, a
// group box's title or a list's shown item (a list that takes no typing takes only the text of
// one of its items).
// Every window reads and sets its texts through these, so text meets Qt in one place. Any
// other control reads as empty and ignores a set (and stops a test run that tries).
#include <QPalette>
#include <string>

class QComboBox;
class QWidget;

std::string TextOf(const QWidget *Edit);
// The text without leading and trailing blanks; the edit keeps what was typed.
std::string TextTrimmedOf(const QWidget *Edit);
// An edit the user is not typing in shows the text set from its start.
void TextSet(QWidget *Edit, const std::string &Text);
// The edit is at least as wide as it must be to show Longest whole.
void EditWidthFit(QWidget *Edit, const std::string &Longest);
// The width a list's drop-down needs to show every entry whole: the longest entry with its
// picture, the entry's margins, the list's frame and, when it scrolls, its bar.
int ComboDropWidth(const QComboBox *Combo);
// The list's drop-down is at least that wide, in any style and face it is shown in (a style
// may otherwise open it no wider than the closed box).
void ComboDropWhole(QComboBox *Combo);
// Trims the edit's own text and answers it.
std::string TextTrim(QWidget *Edit);

// The background of an edit field: money green ($C0DCC0) marks a computed line, window an open
// one, button face a closed one, scroll bar grey ($C8C8C8) one that is shut off. Set through the
// palette's Base role.
enum class TLxFieldColour { MoneyGreen, Window, ButtonFace, ScrollBar };
void EditColourSet(QWidget *Edit, TLxFieldColour Colour);
// A label's text in red, or in the window's text colour again; through the palette, so the label
// keeps the window's font, and a disabled one its grey.
void LabelRedSet(QWidget *Label, bool Red);
// A colour of the standard palette of the widget's style, which the style builds anew on every
// ask: editors set their fields' colours by the hundred.
QColor LxStandardColour(const QWidget *Widget, QPalette::ColorRole Role);
