#pragma once
// The lines of a declaration's section as the form prints them: the caption, the line code in
// a column of its own and the value with its buttons, optionally under the form's numbered
// column heads.
#include <string>
#include <utility>
#include <vector>

class QBoxLayout;
class QLabel;
class QVBoxLayout;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace envd {

// A section's tab laid out top to bottom under its wrapped heading.
QVBoxLayout *SectionHeaded(QWidget *Tab, const char *Head);
// The panel a section's list stands on, taking the tab's free height.
QWidget *SectionPanel(QWidget *Tab, QBoxLayout *Layout, const char *Name);

class TSectionLines {
public:
  struct TButton {
    const char *Name, *Caption;
    QPushButton **Made;
  };
  // Heads: "Показатели", "Код строки", "Значения показателей" numbered 1 to 3; Roubles:
  // "(в рублях)" above them.
  TSectionLines(QWidget *Tab, QBoxLayout *Layout, bool Heads, bool Roubles = false);
  // A caption that begins with its three-digit line code shows the code in the code column
  // (unless the line's buttons stand there); answers the line's row.
  int Caption(const std::string &Text, bool CodeShown = true);
  // A control beside its caption.
  void Add(QWidget *Control, const std::string &Caption);
  // An edit beside its caption, its buttons in the code column; the caption and code grey with
  // it.
  QLineEdit *Line(const char *Name, const std::string &Caption, std::vector<TButton> Buttons = {});
  // A widget across the three columns.
  void Span(QWidget *Widget);
  QGridLayout *Grid;

private:
  QWidget *Tab;
  std::vector<QLabel *> Labels; // the last caption's labels
};

} // namespace envd
