#pragma once
// LibreOffice in headless mode, the reader nobody here wrote that checks our RTF prints and
// DBF tables. A missing LibreOffice fails the test, never skips it: scripts/setup.sh installs it.
#include <string>
#include <vector>

// Converts File into Folder to Format (e.g. "txt:Text", "fodt", "csv:..."), with Args before
// the file (an input filter) and a profile of this test program's own, so parallel test
// programs never share one. Answers the converted file's name (File's name with Ending in
// Folder), or "" after a test failure.
std::string OfficeConvert(const std::string &File, const std::string &Format,
                          const std::string &Ending, const std::string &Folder,
                          const std::vector<std::string> &Args = {});
