#pragma once
// The end the system asks for (SIGTERM at a log-out or shutdown, SIGHUP when the terminal goes):
// the program ends as its windows closed without saving would. The handler only notes the
// signal; the application's loop then answers every window from the innermost out with its
// "no" or cancel path (a question whether to save answered No), lets each caller release what
// it holds (busy marks, locks), closes the remaining windows and leaves the main loop with
// 128 + the signal's number. Windows asked for meanwhile are answered so, unshown.
class QApplication;
class QDialog;

// Programs: installed by the app start.
void UiEndingSignalsInstall(QApplication *App);
// Whether an end was asked; every module of the process sees it (it is the application's).
bool UiEnding();
// The answer a window gets while the program ends: a message box the first of No, Abort,
// Cancel, OK, Yes it offers; Qt's own dialogs Rejected; every other window Cancel.
int UiEndingAnswer(QDialog *Dialog);
// Starts the end as the signal Signal would (SIGTERM's road without the signal).
void UiEndingBegin(int Signal);
// For a test program that goes on after an end: the end forgotten.
void UiEndingReset();
