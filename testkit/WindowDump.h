#pragma once
// The dump of a window: one line per widget, parents before their children and children in
// their order, then the tab order; lines a reader sets beside the controls a form should have
// and a test asserts on.
//
//   TWindowDump d = WindowDump(form);              // a shown window, its tabs and scroll areas
//   const TWidgetFacts *e = d.Find("EditINN");      // e->Text, e->Hint, e->Enabled ...
//   EXPECT_EQ(d.TabNext("EditKPP"), "EditINN");     // Tab from EditKPP lands on EditINN
//   EXPECT_TRUE(d.Before("LabelINN", "EditINN"));   // LabelINN comes first among its siblings
//   std::cout << d.Text();                          // every line, UTF-8, for a reader
//
// Boxes and windows the steps show: with TScriptedUser::Get().DumpWindows set (or the
// environment variable TOLM_WINDOW_DUMP naming a file, which gets every dump appended in
// UTF-8), each window the modal point shows is dumped as its step begins; TScriptedUser::Seen
// keeps, for every window shown, its caption, its message box facts (BoxFacts: kind, text,
// buttons) and the result it answered.
//
// A line: indentation by depth, the objectName (or "(unnamed)"), the class, the text in
// double quotes (a line break written \r, as the system writes it), then key=value facts
// where they apply: hint, status, geo=x,y,WxH (in the parent), font, align, tab=N (the
// place among the tab stops), and the states "disabled", "hidden" (the widget's own), "greyed"
// (enabled but in a disabled parent), "unshown" (its own state visible, off the screen now).
// Texts are cp1251 throughout, converted by the platform's one conversion.
#include <QRect>
#include <string>
#include <vector>

class QWidget;

struct TWidgetFacts {
  std::string Name;   // objectName; empty for an unnamed widget
  std::string Class;  // meta-object class name, with its namespace
  std::string Parent; // the nearest named ancestor's objectName (the window's for its own)
  int Depth = 0;      // 0 for the window
  std::string Text;   // caption, label, edit text, current item, title of a tab page
  std::string Hint;   // tool tip
  std::string Status; // status tip
  std::string Extra;  // class facts: items, columns, check state, read-only, length, mask ...
  QRect Geometry;     // in the parent
  bool Enabled = true, Visible = true; // own states, as the form sets them
  bool Shown = true;                   // on the screen now
  int Tab = -1;                        // place among the tab stops; -1: not a tab stop
  std::string Line;                    // the dump line, unindented
};

struct TWindowDump {
  std::vector<TWidgetFacts> Widgets;
  // Names of the tab stops in the order Tab visits them with every page shown in turn: the
  // enabled focus-by-Tab widgets whose own state and whose parents' are visible.
  std::vector<std::string> TabOrder;

  // The widget of this objectName (cp1251), null when none.
  const TWidgetFacts *Find(const std::string &Name) const;
  // Its line, unindented; empty when none.
  std::string Line(const std::string &Name) const;
  // The tab stop after Name, from the last back to the first; empty when Name is none.
  std::string TabNext(const std::string &Name) const;
  // Whether A comes before B in the dump (parent before child, siblings in order).
  bool Before(const std::string &A, const std::string &B) const;
  // Every line indented by depth, then a "tab order:" line; cp1251.
  std::vector<std::string> Lines() const;
  // The lines joined with "\n", converted to UTF-8.
  std::string Text() const;
};

TWindowDump WindowDump(QWidget *window);

// For each shown button of a window with a status line ("StatusBarLx") whose tool tip the
// line does not tell while the mouse is over it: "objectName: what the line tells" (cp1251).
// The window is made the active one first, as only that one tells hints.
std::vector<std::string> StatusLineMisses(QWidget *window);
// What the status line of Control's window tells while the mouse is over Control (cp1251), the
// window made the active one first.
std::string StatusLineOver(QWidget *Control);

// What a message box shows: its kind from its visible buttons ("OK", "Cancel", "OK/Cancel",
// "Yes/No", "Retry/Abort"), its icon ("none" where it has none), its caption and text (line
// breaks "\r"), its buttons' captions and objectNames from left to right and the interval of
// its auto-press (0: none). For a window that is no message box, Kind is empty.
struct TBoxFacts {
  std::string Kind, Icon, Caption, Text;
  std::vector<std::string> Buttons, ButtonNames;
  int AutoMs = 0;
  // "Kind [icon] \"caption\" \"text\" buttons=[A|B]", cp1251.
  std::string Line() const;
};
TBoxFacts BoxFacts(QWidget *box);

// Appends the dump of Window to the file named by TOLM_WINDOW_DUMP under a heading line with
// the running test's name and Heading (cp1251); nothing when the variable is not set.
void WindowDumpAppend(QWidget *window, const std::string &Heading);
