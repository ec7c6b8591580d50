/*
 * Supplies the defaults and the field mapping of a settings card that holds the viewer program and
 * the templates folder. CardLoad tries the current card, then returns to the defaults and reads
 * the older card from the same file. The default templates folder is PathShabl, so CommandLineRead
 * has to run before the defaults are set.
 */
#include "launcher/IniMUse.h"

#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "launcher/HeadVar.h"
#include "platform/os/OsPath.h"
#include "platform/os/OsSystem.h"

namespace tolm {

// Writer's own names first; Debian's core package gives only the suite's launchers, which
// open an RTF file in Writer by its type.
const std::vector<std::string> ViewerSearchPaths = {
    "usr/bin/lowriter",
    "usr/lib/libreoffice/program/swriter",
    "opt/libreoffice/program/swriter",
    "usr/local/bin/lowriter",
    "usr/bin/libreoffice",
    "usr/bin/soffice",
    "usr/bin/loffice",
    "usr/lib/libreoffice/program/soffice",
    "opt/libreoffice/program/soffice",
};

const char *const ViewerOpener = "xdg-open";

namespace {
const char *const OlderCardCode = "Локальные";
} // namespace

// ViewerSearch joins paths by plain appending, so a given folder gets its closing separator here:
// /srv/root leads to /srv/root/usr/bin/lowriter.
TIniMUse::TIniMUse(const std::string &systemFolder)
    : SystemFolder(systemFolder.empty() ? OsSystemFolder() : PathSlashAdd(systemFolder)) {
  CardCode = "Настройки машины";
  ViewerSearch();
}

TIniMUse::~TIniMUse() {
  ViewerProgram.clear();
  TemplatesFolder.clear();
}

void TIniMUse::FieldsDefine(TLxIni &, TLxBase &record) {
  record.FieldSet("ПФ", "Просмотр и печать (файл)");
  record.FieldSet("ПШ", "Папка шиблонов");
}

void TIniMUse::DefaultsSet(TLxIni &) {
  ViewerSearch();
  TemplatesFolder = PathShabl;
}

void TIniMUse::ValuesRead(TLxIni &, TLxBase &record) {
  // Trimming turns the blank that ValuesWrite stores for an empty program back into an empty text.
  ViewerProgram = StrTrim(record.FieldGet("ПФ", ViewerProgram));
  TemplatesFolder = StrTrim(record.FieldGet("ПШ", TemplatesFolder));
}

void TIniMUse::ValuesWrite(TLxIni &, TLxBase &record) {
  // An empty program is kept as one blank, so the card says "the default" rather than nothing.
  const std::string viewer = StrTrim(ViewerProgram);
  record.FieldSet("ПФ", viewer.empty() ? " " : viewer);
  record.FieldSet("ПШ", StrTrim(TemplatesFolder));
}

bool TIniMUse::CardLoad() {
  if (TLxIni::CardLoad())
    return true;
  DefaultsSetCall();
  if (FileName().empty())
    return false;
  bool ok = false;
  BaseControl(false, false, false);
  TLxBase base;
  base.FileNameSet(FileName());
  if (base.BaseOpen()) {
    if (base.RecordGo(1) && base.RecordFind("К", OlderCardCode) && base.View()) {
      // The fallback here is empty, not the viewer the search found, while the templates folder
      // falls back to its default.
      ViewerProgram = StrTrim(base.FieldGet("ПФ", ""));
      TemplatesFolder = StrTrim(base.FieldGet("ПШ", TemplatesFolder));
      ok = true;
    }
    base.BaseClose();
  }
  return ok && base.Error.Ok();
}

void TIniMUse::ViewerSearch() {
  // Set first, so that it remains when no path exists; it is a bare name without SystemFolder.
  ViewerProgram = ViewerOpener;
  for (const std::string &path : ViewerSearchPaths)
    if (OsFileExists(SystemFolder + path)) {
      ViewerProgram = SystemFolder + path;
      return;
    }
}

} // namespace tolm
