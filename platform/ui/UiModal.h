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
class QWidget;

inline constexpr int UiModalNotScripted = INT_MIN;

int UiModalShow(QDialog *dialog);

// A window that asks to open maximised covers its screen's available area already before it
// is shown: where no window manager maximises it (a kiosk, a remote session), it would open
// at its design size. UiModalShow does it for every modal window; a window shown without it
// calls it before its show (a window already visible is left as it is).
void UiMaximisedFit(QWidget *window);

// A window smaller than its layout's least size (a size given in pixels for another face, a
// height fixed below what its rows need) grows to it before it shows, so that no control is
// squeezed below its own least size; a window already visible is left as it is. UiModalShow
// does it for every modal window.
void UiLeastSizeFit(QWidget *window);

// The maximised show of a window that is not modal: maximised, fitted to the screen, shown.
void UiShowMaximised(QWidget *window);

// Places a window of its present size in the middle of the primary screen, as a window
// designed "centred on the screen" opens (a dialog would otherwise open over its owner).
void UiScreenCentre(QWidget *window);
