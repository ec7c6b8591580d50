#pragma once
// The one modal point: every modal window of the suite, message boxes included, is shown
// through UiModalShow. Nothing else may block.
//
// A test program answers these windows with a scripted user: it exports the C function
// "TolmScriptedModal" (int (void *dialog)), which every module of the process finds here; it
// shows the dialog itself and answers its result, or answers UiModalNotScripted to let the
// dialog run as usual.
#include <climits>

class QDialog;

inline constexpr int UiModalNotScripted = INT_MIN;

int UiModalShow(QDialog *dialog);
