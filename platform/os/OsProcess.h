#pragma once
// Starting other programs: always from an argument vector, never through a shell.
#include <string>
#include <vector>

// Splits a command line the way the original platform's C runtime did: blanks separate
// arguments, double quotes group and are removed, backslashes are literal unless they stand
// before a quote (2n backslashes and a quote give n backslashes and toggle quoting; 2n+1 give
// n backslashes and a literal quote); "" inside quotes is a literal quote. The first argument,
// the program, ends at the next blank or, when quoted, at the closing quote.
std::vector<std::string> OsCommandLineSplit(const std::string &commandLine);
// Starts Args[0] (searched on PATH when it has no separator) with the rest as its arguments,
// without waiting. Answers false when the program could not be started.
bool OsProcessStart(const std::vector<std::string> &args, const std::string &folder = {});
// Starts a program and waits for it; answers its exit code, or -1.
int OsProcessRun(const std::vector<std::string> &args, const std::string &folder = {});
// Opens a file or folder with the desktop's default program (xdg-open); false when the opener
// is missing or soon says that it found no program for the file.
bool OsShellOpen(const std::string &file);
