#pragma once
// Whether a shown window gives its captions, headings and values the room they need.
#include <string>
#include <vector>

class QWidget;

// The visible texts of a shown window that have less room than they need, each as its
// objectName, ": " and its text (cp1251); empty when every one fits:
// - the window itself, larger than the screen (its size as the text);
// - a label or button narrower or lower than its text, a word-wrapped label lower than its
//   lines at its width;
// - a heading of a list, tree or table header whose section is narrower than its text with the
//   style's margins, or that the list drew elided;
// - a closed list box whose text area is narrower than the longest item it offers, but for a
//   list of "code - meaning" items whose face shows every code and whose drop-down is set to
//   show every item whole;
// - an edit, number or date field squeezed below its least size, or a read-only edit
//   narrower than its value.
std::vector<std::string> CutTexts(QWidget *window);

// The edit fields of a window whose text room is narrower than their text, each as its
// objectName, ": " and its text (cp1251); empty when every one shows its text whole.
std::vector<std::string> CutEdits(QWidget *window);

// CutTexts of the window with each page of its tab controls shown in turn (the page shown at
// the start is shown again at the end), each line of another page led by the page's caption
// and " / ".
std::vector<std::string> CutTextsOfPages(QWidget *window);

// While one lives, every window that the scripted user meets is looked at with
// CutTextsOfPages as it opens, before its step acts; Cuts gathers what was cut, each line led
// by the window's caption and " / ", each once. The file dialogs are the toolkit's own and are
// not looked at.
class TFitWatch {
public:
  TFitWatch();
  ~TFitWatch();
  TFitWatch(const TFitWatch &) = delete;
  TFitWatch &operator=(const TFitWatch &) = delete;
  std::vector<std::string> Cuts;
};
