#pragma once
// The scripted user at the modal point: every modal window shown by this test program or by
// any module it loaded is handed to the next step of the script, after it has appeared.
// A step acts on the window (types, presses a button); a window that a step leaves open keeps
// running (its own timers may close it) and is closed with result 0 and a test failure after
// a guard interval. A window without a step fails the test and is answered Cancel unshown.
// A step may name the window it expects (In); another window fails the test at once, naming
// both: it is answered Cancel unshown, so are the windows still open, and the rest of the
// script is dropped, so that the test ends quickly.
#include "testkit/WindowDump.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

class QTimer;
class QWidget;

class TScriptedUser {
public:
  using TStep = std::function<void(QDialog *)>;
  static TScriptedUser &Get();

  // Names the window that the next step expects: its object name, its class (with or without
  // its namespace) or its caption (cp1251; message boxes are told apart by their caption).
  TScriptedUser &In(const std::string &window);
  TScriptedUser &Then(TStep step);
  // Presses the button with this object name.
  TScriptedUser &Press(const std::string &button);
  // Closes the window with a modal result.
  TScriptedUser &Answer(int result);
  // Leaves the window alone (its timer answers).
  TScriptedUser &Wait();
  void Reset();
  size_t Pending() const;

  // Captions (cp1251) of the windows shown so far.
  std::vector<std::string> Captions;
  // Every window shown so far, in the order shown: its facts as it came to the modal point,
  // and its dump as its step began when DumpWindows is set (or TOLM_WINDOW_DUMP names a file).
  struct TSeen {
    std::string Name, Class, Caption;
    TBoxFacts Box; // Kind empty: not a message box
    int Result = 0;
    std::vector<std::string> Dump;
  };
  std::vector<TSeen> Seen;
  bool DumpWindows = false;
  // The message boxes among them, each as its TBoxFacts::Line.
  std::vector<std::string> BoxLines() const;
  // How long a window may stay on top with no window above it before it counts as left open;
  // the clock of a window stands while a window it opened runs.
  int GuardMs = 20000;
  // Called with each scripted window as it opens, once it is the modal window and before its
  // step acts (a look at the window as the user first sees it).
  std::function<void(QDialog *)> OnOpen;

  // Whether Window is the innermost of the scripted windows open, or none is open.
  bool Innermost(const QDialog *Window) const {
    return Running.empty() || Running.back() == Window;
  }

private:
  friend int ScriptedModalRun(QDialog *dialog);
  struct TScripted {
    std::string Window; // empty: any window
    TStep Step;
  };
  std::vector<TScripted> Steps;
  std::string NextWindow;
  size_t Taken = 0;
  std::vector<QPointer<QDialog>> Running; // the scripted windows open, innermost last
  std::vector<QTimer *> Guards;           // their guard clocks, in the same order
};

int ScriptedModalRun(QDialog *dialog);

// Helpers for steps.
// The child widget with this object name; fails the test when there is none.
QWidget *ChildNamed(QWidget *parent, const std::string &name);
void ClickButton(QWidget *parent, const std::string &name);
void TypeInto(QWidget *parent, const std::string &name, const std::string &cp1251Text);
// The text of a label child (cp1251).
std::string LabelText(QWidget *parent, const std::string &name);
// The text of a message box (cp1251), its line breaks "\r" as the system writes them.
std::string BoxText(QWidget *box);
// Saves a picture of a window into the test-output folder, answering the file name.
std::string SaveScreenshot(QWidget *window, const std::string &name);
// One notch of the wheel (Delta 120 away from the user, -120 towards) over the middle of a
// widget, as the window system delivers it: a spontaneous event to its window, which hands it
// to the widget under the pointer and on to its parents.
void WheelTurn(QWidget *over, int Delta);
