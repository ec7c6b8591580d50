#pragma once
// Key-press filters and exit normalisers of single-line edit fields. A filter gets the edit
// and the typed character (cp1251) and lets it pass, changes it, or swallows it by setting it
// to NUL; a normaliser rewrites the text when the user leaves the field. Both act only on a
// QLineEdit and do nothing for any other control.
#include <functional>
#include <string>

class QLineEdit;
class QWidget;

inline constexpr char KeyBackspace = 8;
// The whole digits an amount edit takes (EditKeyAmount).
inline constexpr int LxAmountWholeDigitsMax = 15;

void EditKeyDigits(QWidget *Edit, char &Key);
void EditKeyInteger(QWidget *Edit, char &Key);
void EditKeyDecimal(QWidget *Edit, char &Key);
void EditKeyAmount(QWidget *Edit, char &Key);
void EditKeyKPP(QWidget *Edit, char &Key);
// A rate in per cent: digits and one point (a comma becomes it), one digit after it, no minus.
void EditKeyRate(QWidget *Edit, char &Key);
void DateKeyFilter(QWidget *Edit, char &Key);

void EditIntegerNormalize(QWidget *Edit);
void EditAmountNormalize(QWidget *Edit);
void EditDecimalNormalize(QWidget *Edit);

using TLxKeyFilter = std::function<void(QWidget *Edit, char &Key)>;
using TLxEditExit = std::function<void(QWidget *Edit)>;

// Hangs a filter on the edit's key presses. Pasted text (keys, context menu) and input
// method text go through it character by character, as if typed; dropping text is off.
void EditKeyPressSet(QLineEdit *Edit, TLxKeyFilter Filter);
// Runs the normaliser whenever the edit loses the focus to another control.
void EditExitSet(QLineEdit *Edit, TLxEditExit Normalize);
// Runs the edit's normaliser now, as if it was left; nothing for an edit without one.
void EditExitRun(QLineEdit *Edit);
// The edit keeps its text in capitals (Ё included) however it comes: typed, pasted or set.
void EditUpperCaseSet(QLineEdit *Edit);
