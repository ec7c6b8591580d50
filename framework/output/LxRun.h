#pragma once
// Starting outside programs: the RTF viewer, the barcode printing program. A program is
// started from an argument vector, never through a shell (house decision 6): Program is one
// argument even with blanks in its path, Params is split by the command-line rules of the
// original platform.
#include <string>
#include <vector>

// The window show modes that callers pass; a desktop without them shows the program normally.
inline constexpr int ShowModeHide = 0;
inline constexpr int ShowModeNormal = 1;

// Results below this mean the start failed.
inline constexpr int CommandRunFailedBelow = 32;

// Starts Program with Params without waiting. Answers 33 on success, otherwise a failure
// code below 32 (2 program not found, 3 its folder not found, 11 not a program), which
// ShowError reports in a box. A Program named with ".exe" that is not there is looked for
// without that ending, as the suite's programs are named on this platform.
int CommandRunShow(const std::string &Program, const std::string &Params, bool ShowError,
                   int ShowMode);
int CommandRun(const std::string &Program, const std::string &Params, bool ShowError);
// The same start from an argument vector already split (Args[0] the program); Shown is the
// command as the error box names it.
int CommandRunArgs(const std::vector<std::string> &Args, const std::string &Shown, bool ShowError);

// The shell's open action: the desktop's default program for the file.
bool ShellOpen(const std::string &FileName);
// The lines of a box about a file that could not be shown that say where the viewer is set.
extern const char *const ViewerWhereSet;

// A printed file in the viewer program, or with the shell's open action when none is set.
// Answers whether it was handed over; a failure is shown in a box that names the file (the
// viewer's through CommandRun's own box), where the system let the shell's failure pass
// unsaid (house decision 7: a step that failed says so).
bool FileOpenInViewer(const std::string &Viewer, const std::string &FileName);
