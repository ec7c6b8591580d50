#pragma once
// The chooser of one row of a code table, shared by the stand-ins' classifiers: a grid of the
// rows with their column captions, a search line that moves to the first row one of whose cells
// begins with the typed text (letter case ignored), and the buttons to choose or cancel.
#include "framework/ui/LxForm.h"

#include <string>
#include <vector>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace outside {

using TCodeRows = std::vector<std::vector<std::string>>;

class TFormCodeChoose : public TLxFormMain {
public:
  // Current: the row selected when the window opens, -1 for none.
  TFormCodeChoose(const std::string &Caption, const std::vector<std::string> &Headers,
                  const TCodeRows &Rows, int Current);
  // The selected row, -1 for none.
  int Chosen() const;

  QLineEdit *EditSearch;
  QTableWidget *GridCodes;
  QPushButton *BitBtnOK, *BitBtnCancel;

private:
  void Search();
  void Choose();
  TCodeRows FRows;
};

// Shows the chooser modally; the chosen row, or -1 when the user cancelled.
int CodeChoose(const std::string &Caption, const std::vector<std::string> &Headers,
               const TCodeRows &Rows, int Current);

} // namespace outside
