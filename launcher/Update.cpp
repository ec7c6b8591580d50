#include "launcher/Update.h"

#include "framework/modules/DllKinds10a.h"
#include "framework/modules/LxDll.h"
#include "framework/modules/LxDllUse.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxDir.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxInfo.h"
#include "launcher/HeadVar.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"

#include <QWidget>
#include <algorithm>

namespace tolm {

namespace {

const std::string Rule = std::string(30, '=');
const std::string Sep(1, OsPathSep);

std::string Not(bool ok) { return ok ? "" : "НЕ "; }

// A marker or protocol file: lines ended by CR LF, written beside it and renamed into place,
// so that a failure leaves the old file or the new one.
bool TextFileWrite(const std::string &name, const std::vector<std::string> &lines) {
  TLxFile f;
  f.FileNameSet(name);
  f.RewriteAside();
  for (const std::string &line : lines)
    f.StrWrite(line + "\r\n");
  return f.CloseReplace();
}

void MarkerWrite(const std::string &name) { TextFileWrite(PathData + name, {"Выполнено"}); }
bool MarkerExists(const std::string &name) { return OsFileExists(PathData + name); }

bool FileCopy(const std::string &from, const std::string &to) {
  TLxFile f;
  f.FileNameSet(from);
  int32_t bits = 0;
  return f.CopyTo(to, bits);
}

// A module that may be loaded, here or by another program, is never written in place: the
// new file is written beside it and renamed over it, so whoever maps the old one keeps it.
bool ModuleReplace(const std::string &from, const std::string &to) {
  const std::string fresh = to + ".new";
  if (OsFileExists(fresh))
    OsFileDelete(fresh);
  if (FileCopy(from, fresh) && OsFileRename(fresh, to))
    return true;
  OsFileDelete(fresh);
  return false;
}

// The date of a module file's version entry; empty when it cannot be loaded (the user sees
// the missing-module box) or has no such entry.
std::string ModuleVersion(const std::string &path, const std::string &name) {
  TLxDll dll;
  dll.Candidates = {path};
  dll.MsgText = LxDllMissingText(name);
  std::string version;
  if (dll.LoadWarn()) {
    version = dll.VersionGet();
    dll.Unload();
  }
  return version;
}

std::vector<std::string> Visible(std::vector<std::string> names) {
  names.erase(std::remove_if(names.begin(), names.end(),
                             [](const std::string &n) { return n.empty() || n[0] == '.'; }),
              names.end());
  return names;
}

} // namespace

// The protocol of one update: its lines, most of them also written to the log indented.
struct TLordUpdate::TProtocol {
  std::vector<std::string> Lines;
  void Add(const std::string &line) {
    Lines.push_back(line);
    LogWrite(0, "  " + line);
  }
  void AddOnly(const std::string &line) { Lines.push_back(line); }
};

std::string ProtocolFolderName(const std::string &Folder, const std::string &TodayYMD) {
  const std::string day = StrDelLeft(TodayYMD, 2);
  // Counted wider than the numbers read, so that one above the highest is always there.
  int64_t next = 0;
  for (const std::string &name : OsFolderList(Folder, true, false))
    if (StrLeft(name, 6) == day)
      next = std::max(next, int64_t(IntOfStr(StrBeforeChar(StrDelLeft(name, 6), '.'))) + 1);
  const std::string number = std::to_string(next);
  return day + (number.size() < 2 ? StrPadLeft(number, '0', 2) : number);
}

bool UpdateModuleName(const std::string &Name) {
  const std::string lower = StrToLower(Name);
  const bool ending = (lower.size() > 3 && StrRight(lower, 3) == ".so") ||
                      (lower.size() > 4 && StrRight(lower, 4) == ".dll");
  return ending && LxDllNameBare(Name);
}

void TLordUpdate::Status(const std::string &text) {
  if (OnStatus)
    OnStatus(text);
}

// ---- Rename passes ---------------------------------------------------------------------------

bool TLordUpdate::DocFileRename(const std::string &Folder, const std::string &Subfolder,
                                const std::string &OldName, const std::string &NewName,
                                bool &PassResult) {
  const std::string at = Folder + Subfolder;
  if (OsFileExists(at + NewName)) {
    OsFileDelete(at + OldName);
    return true;
  }
  if (!OsFileExists(at + OldName))
    return true;
  if (OsFileRename(at + OldName, at + NewName))
    return true;
  LogWrite(0, "  " + Subfolder + OldName + " - НЕ переименован");
  PassResult = false;
  return false;
}

void TLordUpdate::Renamed(const std::string &OldName, const std::string &NewName,
                          bool Ok) const {
  LogWrite(0, "\"" + OldName + "\" => \"" + NewName + "\" - " + Not(Ok) + "переименован");
}

bool TLordUpdate::CatalogueFileMove(const std::string &NewName, const std::string &OldName) {
  if (OsFileExists(NewName)) {
    LogWrite(0, "\"" + NewName + "\" - существует");
    if (OsFileExists(OldName))
      OsFileDelete(OldName);
    return true;
  }
  if (OsFileExists(OldName)) {
    const bool ok = OsFileRename(OldName, NewName);
    Renamed(OldName, NewName, ok);
    return ok;
  }
  LogWrite(0, "\"" + OldName + "\" - НЕ существует");
  return true;
}

// A pass that succeeded leaves its marker; either way the log says how it ended.
static bool PassEnd(const std::string &pass, bool result) {
  if (result)
    MarkerWrite("Modify" + pass + "._OK");
  LogWrite(0, "Модификация файлов (вариант " + pass + ") " + Not(result) + "выполнена");
  LogWrite(0, "Модификация файлов (вариант " + pass + ") завершена");
  return result;
}

bool TLordUpdate::Pass00() {
  LogWrite(0, "Модификация файлов (вариант 00)...");
  bool result = CatalogueFileMove(FileVeveLxB, FileVeveOldLxB);
  LogWrite(0, "Обрабатывается каталог: " + PathData);
  for (const std::string &name : Visible(OsFolderList(PathData, true, false))) {
    Status("Модификация-00: " + name);
    const std::string sub = name + Sep;
    const bool kinds = DocFileRename(PathData, sub, "Vid_.LXB", "Veve.LXB", result);
    const bool docs = DocFileRename(PathData, sub, "Doc_.LXB", "Doca.LXB", result);
    if (kinds && docs)
      LogWrite(0, "  \"" + sub + "\" - успешно");
    ProcessMessages();
  }
  Status("");
  return PassEnd("00", result);
}

bool TLordUpdate::Pass01() {
  LogWrite(0, "Модификация файлов (вариант 01)...");
  const bool result = CatalogueFileMove(FileVeveLxB, FileVeveAppLxB) &&
                      CatalogueFileMove(FileFirmLxB, FileFirmAppLxB);
  return PassEnd("01", result);
}

bool TLordUpdate::Pass02() {
  LogWrite(0, "Модификация файлов (вариант 02)...");
  for (const char *n : {"00", "01"}) {
    const std::string from = PathData + "Modify" + n + ".txt",
                      to = PathData + "Modify" + n + "._OK";
    if (OsFileExists(from))
      OsFileRename(from, to);
  }
  return PassEnd("02", MarkerExists("Modify00._OK") && MarkerExists("Modify01._OK"));
}

bool TLordUpdate::RenamePasses() {
  struct TPass {
    bool (TLordUpdate::*Run)();
    std::vector<const char *> Markers;
  };
  const TPass passes[] = {
      {&TLordUpdate::Pass00, {"Modify00.txt", "Modify00._OK"}},
      {&TLordUpdate::Pass01, {"Modify01.txt", "Modify01._OK"}},
      {&TLordUpdate::Pass02, {"Modify02._OK"}},
  };
  int attempted = 0, done = 0;
  for (const TPass &pass : passes) {
    if (attempted != done)
      break;
    ++attempted;
    const bool marked = std::any_of(pass.Markers.begin(), pass.Markers.end(), MarkerExists);
    if (marked || (this->*pass.Run)())
      ++done;
  }
  return attempted == done;
}

// ---- Update installation ---------------------------------------------------------------------

void TLordUpdate::ModuleStep(TProtocol &P, const std::string &Folder, const std::string &Name,
                             const std::string &ProtocolFolder, bool &Installed) {
  const std::string source = Folder + Name, target = PathUpdateDll + Name;
  Status(source);
  bool done = false;
  P.Add("Модуль: " + Name);
  std::string installed;
  if (OsFileExists(target)) {
    installed = ModuleVersion(target, Name);
    P.Add("  ... версия установленного модуля: " + installed);
    P.Add("  ... резервная копия " + Not(FileCopy(target, ProtocolFolder + Name)) + "создана");
  }
  const std::string fresh = ModuleVersion(source, Name);
  P.Add("  ... версия модуля-обновления: " + fresh);
  // Versions compare as texts: an empty one (no version entry, or a file that did not load)
  // is below any other, so it replaces an installed module only when the user says so.
  bool replace = true;
  if (fresh < installed) {
    replace = MsgOKCancel("Внимание!",
                          "\rМодуль: " + Name + "\rВерсия установленного модуля: " + installed +
                              "\rВерсия модуля-обновления: " + fresh + "\r" +
                              "\rДействительно выполнить замену" +
                              "\rболее нового установленного модуля" + "\rболее старым модулем?\r" +
                              "\rЕсли не уверены в своих действиях," +
                              "\rобратитесь к обслуживающему персоналу или" +
                              "\rнажмите \"Нет\" и следуйте дальнейшим указаниям." + "\r",
                          "Заменить", "Нет") == mrOK;
    if (!replace) {
      const bool drop =
          MsgOKCancel("Внимание!",
                      "\rМодуль: " + Name + "\r" + "\rБолее новый модуль не будет заменен" +
                          "\rболее старым, однако предложение его" +
                          "\rзаменить будет появляться при каждом" +
                          "\rпоследующем запуске программы.\r" +
                          "\rЧтобы окончательно отказаться от установки" +
                          "\rданного обновления, нажмите \"Удалить\"." +
                          "\rЕсли не уверены в своих действиях," +
                          "\rобратитесь к обслуживающему персоналу или" +
                          "\rнажмите кнопку \"Отменить\"." + "\r",
                      "Удалить", "Отменить") == mrOK;
      done = drop;
      P.Add(drop ? "  ... отказ от обновления" : "  ... пропущен");
    }
  }
  if (replace) {
    done = ModuleReplace(source, target);
    P.Add("  ... " + Not(done) + "обновлен");
  }
  if (done)
    OsFileDelete(source);
  Installed = Installed && done;
}

void TLordUpdate::KindsStep(TProtocol &P, const std::string &Folder,
                            const std::string &ProtocolFolder, bool &Installed) {
  const std::string source = Folder + "Veve.LXB";
  bool done = false;
  P.Add("Файл видов документов: Veve.LXB");
  P.Add("  ... резервная копия " + Not(FileCopy(FileVeveLxB, ProtocolFolder + "Veve.LXB")) +
        "создана");
  if (TLxDllUse use(Kinds); use) {
    try {
      if (Kinds->VersionGet() < "20070615") {
        MsgOK("Внимание!",
              "\rСтарая версия модуля \"Kinds10a.dll\"!\r\rОбратитесь к обслуживающему "
              "персоналу.\r",
              "Да");
      } else {
        done = UpdateKindCardsRead(source, [&](const std::string &Name, const std::string &Code,
                                               const TKindCardValues &Values) {
          P.Add("  Вид документа: " + Name);
          std::string code;
          LogWrite(10, "Lord: _Update: DllKinds10a.UpdateCard...");
          const bool ok = Kinds->UpdateCardAny(" ", Code, Values, code);
          LogWrite(10, "Lord: _Update: DllKinds10a.UpdateCard Done");
          P.Add("  ... " + Not(ok) + "обновлен; код (" + code + ")");
          return ok;
        });
      }
    } catch (const std::exception &e) {
      done = false;
      LogWrite(0, std::string("Lord: _Update: ошибка обновления видов документов: ") + e.what());
    } catch (...) {
      done = false;
      LogWrite(0, "Lord: _Update: ошибка обновления видов документов");
    }
  }
  if (done) {
    OsFileDelete(source);
  } else {
    P.Add("Справочник видов документов НЕ обновлен");
    P.Add("Сообщите об этом обслуживающему персоналу!");
  }
  Installed = Installed && done;
}

bool UpdateKindCardsRead(const std::string &File, const TKindCardVisit &Visit) {
  TLxBase base;
  base.FileNameSet(File);
  if (!base.BaseOpen())
    return false;
  bool all = true;
  for (bool more = base.RecordGo(1) && base.RecordNext(); more; more = base.RecordNext()) {
    // Viewed from the place the list led to, as every reader of another program's record file
    // walks it: the walk goes on along the list's own links, not those of the slot the record
    // begins with, and a list that runs into a record's chain ends as damaged.
    base.PosSave();
    const bool loaded = base.View();
    base.PosRestore();
    if (!loaded) {
      all = false;
      break;
    }
    if (base.FieldCount("К") > 0) {
      TKindCardValues values;
      for (size_t k = 0; k < KindCardKeys.size(); ++k)
        values[k] = base.FieldGet(KindCardKeys[k], "");
      all = Visit(base.FieldGet("Н", ""), base.FieldGet("К", ""), values) && all;
    }
    ProcessMessages();
  }
  // Taken before the close, whose writes clear the bits of the reads: a walk that a damaged
  // link stopped has read only a part of the file.
  all = all && base.Error.Ok();
  return base.BaseClose() && all;
}

void TLordUpdate::StarterStep(TProtocol &P, const std::string &Source, const std::string &Target,
                              const std::string &What, bool &Installed) {
  P.Add("Установочный справочник " + What + "...");
  bool done = true;
  if (!OsFileExists(Target)) {
    done = FileCopy(Source, Target);
    P.AddOnly("- " + Not(done) + "скопирован");
    LogWrite(0, "  - \"" + Source + "\" => \"" + Target + "\" " + Not(done) + "скопирован");
  }
  // A starter file that stays is not reported deleted: it would be offered again.
  if (done)
    done = OsFileDelete(Source);
  P.Add("- " + Not(done) + "удален");
  Installed = Installed && done;
  P.Add("Установочный справочник " + What + " обработан");
}

bool TLordUpdate::UpdateFolderInstall(const std::string &Name) {
  Status(Name + Sep);
  LogWrite(0, "Прием обновления \"" + Name + "\"...");
  bool installed = false;
  const std::string protocolName = ProtocolFolderName(PathUpdateLog, YMDToday(""));
  std::string protocolFolder = PathUpdateLog;
  if (!FolderResolve(protocolFolder, protocolName, true, true))
    return true; // left for the next start
  const std::string folder = PathUpdate + Name + Sep;
  TProtocol p;
  p.Add("Протокол обновления от " + YMDToday(""));
  p.Add(Rule);
  p.Add("Исходная папка: " + folder);
  const std::string info = folder + "Info.txt";
  if (!OsFileExists(info)) {
    p.Add("НЕТ файла информации об обновлении \"Info.txt\"");
    p.Add("Сообщите об этом обслуживающему персоналу!");
  } else if (InfoFileAsk(info, "Выполнить", "Отменить", info) == mrOK) {
    installed = true;
    for (const std::string &file : OsFolderList(folder, false, true))
      if (UpdateModuleName(file))
        ModuleStep(p, folder, file, protocolFolder, installed);
    // The starter catalogue goes first: the kinds update would otherwise create the kinds
    // file, and the starter would then be dropped as not needed.
    if (OsFileExists(folder + "Veve.1st"))
      StarterStep(p, folder + "Veve.1st", FileVeveLxB, "видов документов", installed);
    if (OsFileExists(folder + "Veve.LXB"))
      KindsStep(p, folder, protocolFolder, installed);
    if (OsFileExists(folder + "Firm.1st"))
      StarterStep(p, folder + "Firm.1st", FileFirmLxB, "организаций", installed);
  }
  p.Add(Rule);
  p.Add(installed ? "Обновление выполнено успешно" : "Обновление НЕ выполнено!");
  p.Add(Rule);
  const std::string log = protocolFolder + "Log.txt";
  TextFileWrite(log, p.Lines);
  InfoShow(log, "Закрыть", p.Lines);
  LogWrite(0, "  Протокол в папке: " + protocolName);
  LogWrite(0, "Прием обновления \"" + Name + "\" завершен");
  if (installed) {
    // The first file that stays ends the clean-up and keeps the folder, without a word.
    bool emptied = true;
    for (const std::string &file : OsFolderList(folder, false, true))
      if (!(emptied = OsFileDelete(folder + file)))
        break;
    if (emptied && !OsFolderDelete(folder))
      MsgOK("Внимание!",
            "\rПапка обновления\r\"" + folder + "\"" + "\rНЕ удалена!\r" +
                "\rСообщите об этом обслуживающему персоналу." +
                "\rПри последующих запусках возможно появление" +
                "\rсообщения об ошибке в данной папке." + "\r",
            "Да");
  }
  return installed;
}

bool TLordUpdate::UpdatesInstall() {
  LogWrite(0, "Прием обновлений...");
  if (Form)
    Form->setEnabled(false);
  bool result = true;
  Status("Проверка наличия обновлений...");
  std::vector<std::string> folders = Visible(OsFolderList(PathUpdate, true, false));
  std::sort(folders.begin(), folders.end());
  for (const std::string &name : folders)
    LogWrite(0, "- папка обновления: " + name);
  Status("");
  for (const std::string &name : folders)
    if (!UpdateFolderInstall(name))
      result = false;
  Status("");
  LogWrite(0, "Прием обновлений завершен");
  if (Form)
    Form->setEnabled(true);
  return result;
}

} // namespace tolm
