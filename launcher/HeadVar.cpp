/*
 * Turns the launcher's arguments into the global folders, file names and log level.
 * CommandLineRead first clears the values, then collects the recognised keys into a map, and only
 * then walks two tables: Folders, whose rows are resolved one after another, and Files, whose
 * names are built from the folders. The rows point at the globals themselves, so a row can start
 * from a folder that an earlier row has just settled. The overload without parameters takes the
 * arguments from Qt, so the application object must exist by then.
 */
#include "launcher/HeadVar.h"

#include "framework/storage/LxDir.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <map>

namespace tolm {

std::string PathApplication, PathDefault, PathData;
std::string PathIniA, PathIniM, PathIniD, PathIniT, PathIniU;
std::string PathVeveLxB, PathFirmLxB;
std::string PathSystem, PathARus, PathSysDll;
std::string PathUpdate, PathUpdateLog, PathUpdateDll, PathShabl, PathLog;
std::string FileIniA, FileIniM, FileIniD, FileIniT, FileIniU;
std::string FileMainLxB, FileVeveLxB, FileFirmLxB;
std::string FileVeveOldLxB, FileVeveAppLxB, FileFirmAppLxB;
int32_t LogLevel = 0;

namespace {

// Compared with the key in upper case; an argument whose key is not listed is skipped without a
// message. HelpText names the same keys by hand, so a new key belongs in both.
const char *const Keys[] = {"1",  "2",  "?",   "A",   "D",   "F",   "R",  "S",
                            "V",  "IA", "ID",  "IM",  "IT",  "IU",  "DB", "FB",
                            "VB", "2L", "IAB", "IDB", "IMB", "ITB", "IUB"};

const char *const HelpText = "\rДопустимые параметры:\r"
                             "\"/?\" - данная подсказка;\r"
                             "\"/A - рабочей папкой является папка приложения\";\r"
                             "\"/D:<Имя папки Базы Данных>\";\r"
                             "\"/DB:<Код основного файла БД>\";\r"
                             "\r"
                             "\"/IA:<Имя папки настроек приложения>\";\r"
                             "\"/IAB:<Код настроек приложения>\";\r"
                             "\"/IM:<Имя папки настроек машины>\";\r"
                             "\"/IMB:<Код настроек машины>\";\r"
                             "\"/ID:<Имя папки настроек Базы Данных>\";\r"
                             "\"/IDB:<Код настроек Базы Данных>\";\r"
                             "\"/IT:<Имя папки настроек задачи>\";\r"
                             "\"/ITB:<Код настроек задачи>\";\r"
                             "\"/IU:<Имя папки настроек пользователя>\";\r"
                             "\"/IUB:<Код настроек пользователя>\"\r"
                             "\r"
                             "\"/V:<Имя папки файлов видов документов>\";\r"
                             "\"/VB:<Код файла видов документов>\";\r"
                             "\"/F:<Имя папки файлов организаций>\";\r"
                             "\"/FB:<Код файла организаций>\";\r"
                             "\"/S:<Имя папки справочников>\";\r"
                             "\"/R:<Имя папки справочника адресов России>\";\r"
                             "\"/1:<Имя Update-папки>\";\r"
                             "\"/2:<Имя Log-папки>\";\r"
                             "\"/2L:<Уровень протоколирования>\";\r";

// The folders in the order they are derived: the value, its start value, its key, the
// subfolder used when the key is absent, and the prefix letters that change its base.
struct TFolderRow {
  std::string *Value;
  const std::string *Start;
  const char *Key;
  const char *Sub;
  // A letter not listed here is still cut off the value but leaves the base at Start: *A\Base for
  // PathSystem means Base below PathApplication.
  const char *Letters;
};

// The order matters: Start must be PathApplication, PathDefault or the value of a row above,
// otherwise the row would start from a cleared string. PathData comes first because the letter D
// in later rows refers to it; PathARus and PathSysDll need PathSystem, and PathUpdateLog,
// PathShabl and PathLog need PathUpdate.
const TFolderRow Folders[] = {
    {&PathData, &PathDefault, "D", "Data", "AD"},
    {&PathIniA, &PathApplication, "IA", "", "*D"},
    {&PathIniM, &PathData, "IM", "", "*A"},
    {&PathIniD, &PathData, "ID", "", "*A"},
    {&PathIniT, &PathData, "IT", "", "*A"},
    {&PathIniU, &PathData, "IU", "", "*A"},
    {&PathVeveLxB, &PathData, "V", "", "*A"},
    {&PathFirmLxB, &PathData, "F", "", "*A"},
    {&PathSystem, &PathApplication, "S", "../System", "*D"},
    {&PathARus, &PathSystem, "R", "ARus", "*AD"},
    {&PathSysDll, &PathSystem, "", "../SysDll", ""},
    {&PathUpdate, &PathApplication, "1", "Update", "*D"},
    {&PathUpdateLog, &PathUpdate, "", "../UpdLog", ""},
    {&PathUpdateDll, &PathApplication, "", "Dll", ""},
    {&PathShabl, &PathUpdate, "", "../Shabl", ""},
    {&PathLog, &PathUpdate, "2", "../Log", "*AD"},
};

// The file names: the value, its folder, the name before the code, and the key of the code.
struct TFileRow {
  std::string *Value;
  const std::string *Folder;
  const char *Name;
  const char *CodeKey;
};

// With /VB:7 the three VB rows give Veve7.LXB and Vid_7.LXB in PathVeveLxB and Veve7.LXB in
// PathApplication; without the key the first is plain Veve.LXB.
const TFileRow Files[] = {
    {&FileIniA, &PathIniA, "Init", "IAB"},
    {&FileIniM, &PathIniM, "Init", "IMB"},
    {&FileIniD, &PathIniD, "Init", "IDB"},
    {&FileIniT, &PathIniT, "Init", "ITB"},
    {&FileIniU, &PathIniU, "Init", "IUB"},
    {&FileMainLxB, &PathData, "Main", "DB"},
    {&FileVeveLxB, &PathVeveLxB, "Veve", "VB"},
    {&FileFirmLxB, &PathFirmLxB, "Firm", "FB"},
    {&FileVeveOldLxB, &PathVeveLxB, "Vid_", "VB"},
    {&FileVeveAppLxB, &PathApplication, "Veve", "VB"},
    {&FileFirmAppLxB, &PathApplication, "Firm", "FB"},
};

void ValuesClear() {
  PathApplication.clear();
  PathDefault.clear();
  for (const auto &row : Folders)
    row.Value->clear();
  for (const auto &row : Files)
    row.Value->clear();
  LogLevel = 0;
}

// A user's folder value: a value such as *A\Base names its base folder by the letter and the
// folder below it by the rest; its "\" separators count as separators.
void ValueApply(const TFolderRow &row, const std::string &value, std::string &base,
                std::string &name) {
  name = value;
  if (value.size() >= 3 && value[0] == '*' && value[2] == '\\') {
    const char letter = CharToUpper(value[1]);
    name = StrTrim(StrDelLeft(value, 3));
    if (StrCharPos(row.Letters, letter) > 0) {
      // PathData cannot be based on itself, so D here means the Data folder under the start
      // folder: *D\Base becomes Data\Base below PathDefault.
      if (row.Value == &PathData && letter == 'D')
        name = "Data\\" + name;
      else if (letter == '*')
        base = PathDefault;
      else if (letter == 'A')
        base = PathApplication;
      else if (letter == 'D')
        base = PathData;
    }
  }
  // Done last, so that it also covers the backslash added after Data above.
  name = StrCharReplace(name, '\\', OsPathSep);
}

} // namespace

bool CommandLineRead(const std::vector<std::string> &Args, const std::string &AppFolder) {
  ValuesClear();
  std::map<std::string, std::string> given;
  for (const std::string &arg : Args) {
    if (arg.size() <= 1 || (arg[0] != '/' && arg[0] != '-'))
      continue;
    std::string key, value = StrDelLeft(arg, 1);
    // /D:Base splits into D and Base; /A has no colon, so the whole text is the key and the value
    // is empty.
    StrSplitChar(key, value, ':');
    key = StrToUpper(key);
    if (std::find(std::begin(Keys), std::end(Keys), key) == std::end(Keys))
      continue;
    // The globals were cleared on entry and nothing is derived yet, so after /? they stay empty.
    if (key == "?") {
      MsgOK("Сообщение", HelpText, "OK");
      return false;
    }
    // A repeated key keeps its last value.
    given[key] = value;
  }
  auto valueOf = [&](const char *key) {
    auto it = given.find(key);
    return it == given.end() ? std::string() : it->second;
  };

  PathApplication = AppFolder;
  // Only the presence of /A counts; a value after it is ignored.
  PathDefault = given.count("A") ? PathApplication : OsCurrentFolder();
  bool ok = true;
  for (const auto &row : Folders) {
    *row.Value = *row.Start;
    // A key given without text, such as /D:, counts as absent here, and the row falls back to its
    // subfolder.
    const std::string value = *row.Key ? valueOf(row.Key) : std::string();
    std::string base = *row.Start, name = row.Sub;
    if (!value.empty())
      ValueApply(row, value, base, name);
    else if (name.empty())
      continue; // neither key nor subfolder: the start value, untested
    // After the first failure ok stays false and FolderResolve is no longer called, so the later
    // rows keep the start values assigned above.
    if (ok && (ok = FolderResolve(base, name, true, false)))
      *row.Value = base;
  }

  // Runs even when a folder failed, so the names are filled in either way. Plain joining relies on
  // the folders ending with a separator.
  for (const auto &row : Files)
    *row.Value = *row.Folder + row.Name + valueOf(row.CodeKey) + ".LXB";
  if (const std::string level = valueOf("2L"); !level.empty())
    LogLevel = IntOfStr(level);
  return ok;
}

bool CommandLineRead() {
  std::vector<std::string> args;
  const QStringList all = QCoreApplication::arguments();
  // Element 0 is the program's own name.
  for (qsizetype k = 1; k < all.size(); ++k)
    args.push_back(QtToCp(all[k]));
  return CommandLineRead(args, OsProgramFolder());
}

} // namespace tolm
