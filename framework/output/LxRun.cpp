#include "framework/output/LxRun.h"

#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/os/OsProcess.h"
#include "platform/prompt/Prompt.h"

#include <vector>

const char *const ViewerWhereSet =
    "\rПрограмма просмотра и печати задается\rкнопкой \"Настройка\" главного окна Tolm.\r";

namespace {
constexpr int StartedResult = 33;
constexpr int FileNotFound = 2, PathNotFound = 3, BadFormat = 11;

// Programs here carry no ".exe": a name given with it runs the file without it, unless a file
// of that very name exists (as the loader maps ".dll" to ".so").
std::string ProgramOnThisPlatform(const std::string &program) {
  const bool hasFolder = program.find(OsPathSep) != std::string::npos;
  if (StrToLower(StrRight(program, 4)) != ".exe" || (hasFolder && OsFileExists(program)))
    return program;
  return StrDelRight(program, 4);
}

int FailureOf(const std::string &program) {
  if (program.find(OsPathSep) == std::string::npos)
    return FileNotFound;
  if (!OsFolderExists(StrBeforeLastChar(program, OsPathSep) + OsPathSep))
    return PathNotFound;
  return OsFileExists(program) ? BadFormat : FileNotFound;
}
} // namespace

int CommandRunArgs(const std::vector<std::string> &Args, const std::string &Shown, bool ShowError) {
  std::vector<std::string> args = Args;
  if (args.empty())
    args.emplace_back();
  args[0] = ProgramOnThisPlatform(args[0]);
  int result = StartedResult;
  if (args[0].empty() || !OsProcessStart(args))
    result = FailureOf(args[0]);
  if (result < CommandRunFailedBelow && ShowError)
    MsgOK("Внимание!",
          "\rОшибка выполнения команды:\r" + Shown + "\r" + "\r" + "(" + StrOfInt(result) + ")" +
              "\r",
          "OK");
  return result;
}

// The show mode has no meaning for a Linux program's window.
int CommandRunShow(const std::string &Program, const std::string &Params, bool ShowError,
                   int /*ShowMode*/) {
  std::vector<std::string> args{Program};
  // The parameters split as the program's own start-up code would split them.
  std::vector<std::string> params = OsCommandLineSplit("x " + Params);
  args.insert(args.end(), params.begin() + 1, params.end());
  return CommandRunArgs(args, Program + " " + Params, ShowError);
}

int CommandRun(const std::string &Program, const std::string &Params, bool ShowError) {
  return CommandRunShow(Program, Params, ShowError, ShowModeNormal);
}

bool ShellOpen(const std::string &FileName) { return OsShellOpen(FileName); }

bool FileOpenInViewer(const std::string &Viewer, const std::string &FileName) {
  if (!Viewer.empty())
    return CommandRun(Viewer, "\"" + FileName + "\"", true) >= CommandRunFailedBelow;
  if (ShellOpen(FileName))
    return true;
  // A file the desktop could not open does not pass unseen: the box says so and where the
  // viewer is set (house decision 7: a step that failed says so).
  MsgCancelTextLast("Внимание!", "Отмена",
                    "\rОшибка открытия файла:\r" + FileName + "\r" + ViewerWhereSet);
  return false;
}
