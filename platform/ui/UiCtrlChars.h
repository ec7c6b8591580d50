#pragma once
// Control characters kept out of the edits: whatever is typed, pasted, dropped or set into a
// one-line edit loses every character below a blank (and DEL); a multi-line memo keeps its
// line breaks and tabs and loses the rest. Exchange files cannot hold such characters, and a
// text pasted from another program brings them along unseen.
class QApplication;
class QString;

// Installed on the application by the app start, beside its other filters.
void UiCtrlCharsFilterInstall(QApplication *App);

// The text without the characters that a one-line edit (Lines false) or a memo (Lines true)
// drops.
QString UiCtrlCharsDropped(const QString &Text, bool Lines);
