#pragma once
// The report check of a form window: an edition's checks are tables of rules, run in order.
// Every finding is shown on the spot: a refusal sends the user back to the field, a warning
// lets him go back ("Вернуться") or keep the value ("Оставить так"), a notice only informs.
// The first finding that is not kept ends the run with the page and field concerned in front;
// the run's answer tells whether saving, printing or writing the file may go on. Findings over
// many items can be gathered into one list (TCheckList) and shown as one window.
#include <functional>
#include <string>
#include <vector>

class QWidget;
class TLxColLi;

enum class TCheckKind { Refusal, Warning, Notice };

// Where a finding sends the user: the pages brought to the front (object names of tab pages,
// outer first), then the first control of Focus that can take the focus; for a list, its line
// Line is selected (clamped to the last one) and its list box focused.
struct TCheckTarget {
  std::vector<std::string> Pages = {};
  std::vector<std::string> Focus = {};
  TLxColLi *List = nullptr;
  int Line = -1;
};

// One finding as it is shown. A box text gets the style's outer line breaks; a list text is
// separator-led (its first character splits the rest into the window's lines).
struct TCheckFinding {
  TCheckKind Kind = TCheckKind::Refusal;
  std::string Text = {};
  TCheckTarget Target = {};
  bool List = false;
  int Width = 0, Height = 0; // the list window's size; 0 keeps the designed one
  std::string Caption = {};  // empty: the style's
};

// How an edition presents its findings.
struct TCheckStyle {
  std::string Caption = "Внимание!";
  std::string Back = "Вернуться";
  std::string Keep = "Оставить так";
  std::string Continue = "Продолжить";
  bool OuterBreaks = true;   // every box text begins and ends with a line break
  std::string ListFont = {}; // font of the list windows; empty keeps the designed one
};

class TCheckRun;
using TCheckTest = std::function<bool(TCheckRun &)>;
using TCheckText = std::function<std::string(TCheckRun &)>;
using TCheckStep = std::function<void(TCheckRun &)>;

// One row of an edition's check table. A step is reached when it has no guard, or while the
// run goes on and its guard holds; Before (the normalisation of the field) is done whenever
// the step is reached, the test only while the run goes on. A step with Walk in place of
// Fails reports its findings itself (one per item, say), stopping when the run stops.
struct TCheckRule {
  TCheckKind Kind = TCheckKind::Refusal;
  std::string Text = {}; // the message; TextOf composes it from the window instead
  TCheckTest Fails = {};
  TCheckTarget Target = {};
  TCheckStep Before = {};
  TCheckTest When = {};
  TCheckText TextOf = {};
  TCheckStep Walk = {};
  std::string Caption = {};
};
using TCheckTable = std::vector<TCheckRule>;

class TCheckRun {
public:
  TCheckRun(QWidget *Window, TCheckStyle Style = {});

  QWidget *Window;
  TCheckStyle Style;
  // Runs a change of the window that must not mark the document modified (the window's
  // change lock raised around it); without one the change just runs.
  std::function<void(const std::function<void()> &Change)> Quietly;

  // The outcome so far: true until a finding is not kept.
  bool Ok() const { return FOk; }
  // An area of the check: its steps in order, only while the run goes on.
  void Area(const TCheckTable &Rules);
  // Shows one finding as its kind says, sends the user to its target when he goes back, and
  // answers whether the run goes on.
  bool Report(const TCheckFinding &Finding);
  // The number of findings shown so far.
  int Shown() const { return FShown; }

  // Controls of the window by object name; a missing one is nullptr and reads as empty.
  QWidget *Control(const std::string &Name) const;
  std::string Text(const std::string &Name) const;
  // The selected item of a combo box, -1 for none; its code (the text before the first "-").
  int Index(const std::string &Name) const;
  std::string Code(const std::string &Name) const;
  bool Checked(const std::string &Name) const;
  // The edit's or combo box's text without leading and trailing blanks, set quietly.
  void Trim(const std::string &Name);
  // Brings the target's pages to the front and gives it the focus.
  void Navigate(const TCheckTarget &Target);

private:
  void Step(const TCheckRule &Rule);
  bool FOk = true;
  int FShown = 0;
};

// Table makers for the common steps.
TCheckStep CheckTrim(const std::string &Name);
TCheckTest CheckEmpty(const std::string &Name);
TCheckTest CheckNoSelection(const std::string &Name);
// A page and the control to focus there.
TCheckTarget CheckAt(const std::string &Page, const std::string &Focus);

// Whether a control can take the focus: visible, enabled and focusable.
bool ControlCanFocus(const QWidget *Control);

// Findings gathered over items (persons, rows, sections) for one list window. A heading is
// written once, before the first finding that follows it; a heading of a level replaces the
// pending ones of its level and below; an empty one writes nothing. Lines are joined with the
// separator (a line break).
class TCheckList {
public:
  void Head(int Level, const std::string &Line);
  void Error(const std::string &Line, int At = -1);
  void Warning(const std::string &Line, int At = -1);
  // A line under the pending headings that is neither.
  void Note(const std::string &Line);
  bool Empty() const { return FLines.empty(); }
  int Errors = 0, Warnings = 0;
  // The smallest item of an error and of a warning, -1 for none.
  int FirstError = -1, FirstWarning = -1;
  const std::vector<std::string> &Lines() const { return FLines; }
  // The separator-led text of the lines.
  std::string Text(char Separator = '\r') const;
  // The finding of the whole list: a refusal when an error was found, else a warning, with the
  // target's line at the first item concerned.
  TCheckFinding Finding(TCheckTarget Target) const;

private:
  void Flush();
  std::vector<std::string> FLines;
  std::vector<std::string> FPending;
};
