#pragma once
// The one QApplication of a process; the one created here shows Qt's own texts in Russian.
class QApplication;

// For programs: creates the application from the command line.
QApplication *UiAppStart(int &argc, char **argv);
// For modules: the host's application, or, when the process has none, one created here (as
// each library on the original platform carried its own application object). Also hooks this
// module's "process pending messages" to the application.
QApplication *UiAppEnsure();
