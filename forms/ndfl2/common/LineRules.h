#pragma once
// The rules of one income and deduction line as its editor accepts it: the codes and sums
// normalised, then twelve rules in order. The editor shows the first finding and stops there;
// a finding that asks fails only when the user goes back.
#include "forms/ndfl2/common/Recount.h"

#include <string>
#include <vector>

class QString;
class QWidget;

namespace ndfl2 {

// A code as the books write it: its integer in Width digits with leading zeros (the last
// Width of a longer one); empty for 0 or no digits. Income codes have 4, deduction codes 3.
std::string CodeNormalize(const std::string &Text, int Width);
// A sum with two decimals; empty for nothing.
std::string SumNormalize(const std::string &Text);
// The codes and sums of the line normalised.
void LineNormalize(TSectionLine &Line);

struct TLineFinding {
  int Rule;
  std::string Text;
  bool Ask;          // "Вернуться" / "Оставить так"
  const char *Focus; // the control the user is sent to
};

// The rules of the codes against the rate and each other (3 to 5), which every editor of
// codes keeps; each asks.
std::vector<TLineFinding> CodeFindings(const std::string &IncomeCode,
                                       const std::string &DeductionCode, const std::string &Rate,
                                       const TCodeBooks &Books);
// The rules an edition's line editor runs, by number in their order: 1 a month line without
// an income code, 2 a line of no month without a deduction code, 3 to 5 the codes, 6 to 12
// the sums; 0 a line with neither code. And the classes of the deductions offered for a line
// of no month.
struct TLineRules {
  std::vector<int> Rules;
  const char *NoMonthFilter;
  // The month list's item of no month, where the edition words it otherwise.
  const char *NoMonthItem;
  // The keys that move on as Tab does in the line editor and the grid.
  const char *MoveKeys;
  // In the grid "*" in a month's deduction takes that month's income (else the month before's).
  bool GridIncomeStar;
  // The grid's "/" in a month's deduction takes that month's income, and its legend tells the
  // two keys; without it "/" is no key of the grid and no legend is shown.
  bool GridSlash;
  // A line added opens on its sum with the text selected, as an edited one does.
  bool AddOnSum;
  // The grid's groups and its code buttons and edits carry their hints.
  bool GridHints;
  // The grid's function buttons and remembered-value buttons carry theirs too.
  bool GridButtonHints;
  // The grid opens at least 480 wide, as wide as the books' longest names need, and at least
  // 483 high (else at its content's size).
  bool GridSized;
  // The grid's code names stand on the window's face colour, as its computed fields do.
  bool GridNamesGrey;
  // The grid's check asks only for a code, of the income or of the deduction (else the income
  // code, the codes' rules, the signs and totals of the sums and deductions above incomes).
  bool GridCodesOnly;
  // The line editor's groups, buttons and edits carry their hints.
  bool EditorHints;
  // The memo names both codes of the selected line, an empty one too (else only those given).
  bool MemoBothCodes;
  // Tab passes over the code names and the remembered-value buttons of the line editor and the
  // grid, and over the grid's totals.
  bool TabsShort;
  // The line editor is at least 480 wide and 300 high, its height fixed (else at its content's
  // size).
  bool EditorSized;
  // The grid's deduction code button takes the focus once an income code is chosen (else after
  // the income picker however it closed).
  bool GridFocusOnChoice;
  // The months taken from the grid leave the list's last line selected (else the line of the
  // last month taken).
  bool GridLastLine;
  // The grid opens on the screen's middle (else centred over the editor that owns it).
  bool GridOnScreen;
  // The line editor opens on the screen's middle too (else centred over the section window).
  bool EditorOnScreen;
};
// The head edition's twelve rules; the 2013 form's nine steps, the first of them rule 0.
extern const TLineRules LineRulesHead, LineRules2013;
// The 2010 form's: no rule of the codes, a deduction of no month standard, property or other.
extern const TLineRules LineRules2010;
// The 2010 form's, with the edition's choice of the line the grid's months leave selected.
TLineRules LineRules2010Of(bool GridLastLine);

// Text is one of the rules' keys that move on.
bool LineMoveKey(const TLineRules &Rules, const QString &Text);

// Every rule the normalised line fails, in the order of the rules.
std::vector<TLineFinding> LineFindings(const TSectionLine &Line, const std::string &Rate,
                                       const TCodeBooks &Books,
                                       const TLineRules &Rules = LineRulesHead);

// A line dialog of the certificate editor takes the editor's font style, bold or plain, as it
// opens.
void OwnerFontStyleTake(QWidget &Dialog);

} // namespace ndfl2
