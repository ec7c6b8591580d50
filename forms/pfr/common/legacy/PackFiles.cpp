#include "forms/pfr/common/legacy/PackFiles.h"

#include "forms/pfr/common/PfrCodes.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDir.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"

namespace pfrlegacy {

namespace {

const std::string CR = "\r";

bool FormKnown(const std::string &Form) {
  return Form == "СЗВ-6-1" || Form == "СЗВ-6-2" || Form == "СЗВ-6-4";
}

void NotCreatedShow(const char *Stopped) {
  MsgCancel("Внимание",
            CR + "Новая пачка не была создана!" + CR + CR + Stopped + CR +
                "Сообщите об этом обслуживающему персоналу!" + CR,
            "Отмена");
}

// A new pack record made from the listed pack: its category, form and type from the list,
// its year, period and contract from the pack record.
TPackRecordNew PackRecordFrom(TKardUse &Kard, const TPackSource &Source, const std::string &Pack,
                              bool Debt) {
  TPackRecordNew record = {.Pach = Pack,
                           .Kat = Source.Category,
                           .Frm = Source.Form,
                           .Svd = PackKindTextOfCell(Source.KindCell),
                           .Npp = StrOfInt(Kard.ItemCount(0) + 1),
                           .Debt = Debt};
  Kard.CardValueDefGet(0, Source.Code, "ГОД", "", record.God);
  Kard.CardValueDefGet(0, Source.Code, "ПЕР", "", record.Per);
  Kard.CardValueDefGet(0, Source.Code, "ДГВ", "", record.Dgv);
  return record;
}

// Moves up to PackCardsMax cards that follow the current record of Source into Target; the
// source stays on its record. A card is removed only after its copy was appended; false when
// a card could not be taken, appended or removed.
bool CardsMove(TLxBase &Source, TLxBase &Target, int32_t &Moved) {
  Moved = 0;
  Source.PosSave();
  bool ok = true;
  while (Moved < PackCardsMax && Source.RecordNext()) {
    if (!Source.Edit()) {
      ok = false;
      break;
    }
    Source.ItemsMoveTo(Target);
    if (!Target.Append()) {
      Target.ItemsMoveTo(Source); // the card stays where it was
      ok = false;
      break;
    }
    if (!Source.Update()) {
      ok = false;
      break;
    }
    ++Moved;
    Source.PosPeek();
  }
  Source.PosRestore();
  return ok;
}

} // namespace

std::string PackFileName(const TLegacyEdition &Edition, const std::string &PackNumber) {
  return Edition.PathJob() + PackNumber + "Spis.LXB";
}

std::string PackNumberFree(TLegacyEdition &Edition, bool Debt, int32_t &Number) {
  pfr::TPfrReport &report = Edition.Report();
  Number = IntOfStr(Debt ? report.DebtPackNumberMax : report.PackNumberMax);
  std::string name;
  do {
    ++Number;
    name = Debt ? pfr::DebtPackName(Number) : pfr::PackNumberFormat(Number);
  } while (OsFileExists(PackFileName(Edition, name)));
  return name;
}

TPackRename PackFileRename(const TLegacyEdition &Edition, const std::string &OldNumber,
                           const std::string &NewNumber) {
  const std::string from = PackFileName(Edition, OldNumber), to = PackFileName(Edition, NewNumber);
  if (from == to)
    return TPackRename::Same;
  if (!OsFileExists(from)) {
    LogWrite(0, "- \"" + from + "\" НЕ существует");
    return TPackRename::NoFile;
  }
  if (OsFileExists(to) || OsFolderExists(to)) {
    LogWrite(0, "- \"" + to + "\" существует");
    return TPackRename::TargetExists;
  }
  // Held while it moves: a file another user has open is refused.
  TLxFile held;
  held.FileNameSet(from);
  held.Open();
  const bool renamed = held.Opened() && OsFileRename(from, to);
  held.Close();
  LogWrite(renamed ? 1 : 0,
           "- \"" + to + "\" <= \"" + OldNumber + "Spis.LXB\"" + (renamed ? "" : " ошибка"));
  return renamed ? TPackRename::Renamed : TPackRename::Failed;
}

std::unique_ptr<TPackUse> PackUseMake(const std::string &Form) {
  if (PackIsNova(Form))
    return std::make_unique<TNovaUse>();
  return std::make_unique<TSpisUse>();
}

std::string PackKindTextOfCell(const std::string &KindCell) {
  const int32_t kind = IntOfStr(KindCell);
  return PackKindTexts[kind == 1 || kind == 2 ? kind : 0];
}

bool PackSplit(TKardUse &Kard, TLegacyEdition &Edition, const TPackSource &Source,
               std::vector<std::string> &New) {
  New.clear();
  if (Source.Code.empty())
    return false;
  if (!FormKnown(Source.Form) || Source.Debt) {
    MsgCancel("Внимание!", CR + "Только для пачек СЗВ-6-1 (-2, -4)!" + CR, "Отменить");
    return false;
  }
  std::unique_ptr<TPackUse> use = PackUseMake(Source.Form);
  use->FileNameSet(PackFileName(Edition, Source.PackNumber));
  if (!OsFileExists(use->FileName()))
    return false;
  if (use->CardCountGet() <= PackCardsMax) {
    MsgOK("Сообщение",
          CR + "Документов в пачке не больше " + StrOfInt(PackCardsMax) + CR +
              "Разделять ее не нужно!" + CR,
          "OK");
    return false;
  }
  TLxBase source;
  source.FileNameSet(use->FileName());
  if (!source.BaseOpen())
    return false;
  bool ok = source.RecordGo(use->SysRecordCount);
  for (int32_t i = 0; ok && i < PackCardsMax; ++i)
    ok = source.RecordNext();
  // Source stands on the last card that stays; each round moves the next 200.
  while (ok && source.RecordNext() && source.RecordPrior()) {
    int32_t number = 0, kind = 0;
    std::string code;
    const std::string pack = PackNumberFree(Edition, false, number);
    const TPackRecordNew record = PackRecordFrom(Kard, Source, pack, false);
    if (!PackRecordAdd(Kard, kind, code, record)) {
      NotCreatedShow("Разделение пачки прекращено.");
      break;
    }
    Edition.Report().PackNumberMax = StrOfInt(number);
    std::unique_ptr<TPackUse> target = PackUseMake(Source.Form);
    target->FileNameSet(PackFileName(Edition, pack));
    TLxBase file;
    file.FileNameSet(target->FileName());
    if (!target->BaseControl(true, true, true) || !file.BaseOpen()) {
      // No pack without its person file.
      Kard.CardDelete(0, code);
      NotCreatedShow("Разделение пачки прекращено.");
      break;
    }
    int32_t moved = 0;
    ok = CardsMove(source, file, moved);
    ok = file.BaseClose() && ok;
    if (moved == 0) {
      // Nothing moved: neither an empty pack nor its file stays behind.
      Kard.CardDelete(0, code);
      OsFileDelete(target->FileName());
    } else
      New.push_back(pack);
    if (!ok)
      MsgCancel("Внимание",
                CR + "Карточку пачки " + Source.PackNumber + " не удалось перенести!" + CR + CR +
                    "Разделение пачки прекращено." + CR,
                "Отмена");
  }
  source.BaseClose();
  return !New.empty() && ok;
}

bool FileCopyNew(const std::string &File, const std::string &Target) {
  if (OsFileExists(Target) || OsFolderExists(Target))
    return false;
  TLxFile source;
  source.FileNameSet(File);
  int32_t bits = 0;
  return source.CopyTo(Target, bits);
}

bool PackCopy(TKardUse &Kard, TLegacyEdition &Edition, const TPackSource &Source,
              std::string &NewNumber) {
  NewNumber.clear();
  LogWrite(0, "Копирование карточек в новую пачку...");
  if (Source.Code.empty())
    return false;
  if (!FormKnown(Source.Form)) {
    MsgCancel("Внимание!", CR + "Только для пачек СЗВ-6-1 (-2, -4)!" + CR, "Отменить");
    return false;
  }
  const std::string file = PackFileName(Edition, Source.PackNumber);
  LogWrite(0, " Пачка:" + Source.PackNumber);
  if (!OsFileExists(file) || MsgOKCancel("Внимание",
                                         CR + "Выполнить копирование пачки (" + Source.PackNumber +
                                             ")" + CR + "в новую пачку?" + CR,
                                         "Выполнить", "Отменить") != mrOK)
    return false;
  int32_t number = 0, kind = 0;
  std::string code;
  const std::string pack = PackNumberFree(Edition, Source.Debt, number);
  if (!PackRecordAdd(Kard, kind, code, PackRecordFrom(Kard, Source, pack, Source.Debt))) {
    NotCreatedShow("Копирование отменено.");
    LogWrite(0, " Копирование карточек в новую пачку ОТМЕНЕНО");
    return false;
  }
  LogWrite(0, " Пачка (" + pack + ") создана");
  (Source.Debt ? Edition.Report().DebtPackNumberMax : Edition.Report().PackNumberMax) =
      StrOfInt(number);
  const bool copied = FileCopyNew(file, PackFileName(Edition, pack));
  LogWrite(0, std::string(" Копирование ") + (copied ? "" : "НЕ ") + "выполнено");
  if (!copied) {
    Kard.CardDelete(0, code); // no pack without its cards
    MsgCancel("Внимание", CR + "Копирование НЕ выполнено" + CR, "Отмена");
  } else {
    NewNumber = pack;
    MsgOK("Сообщение", CR + "Копирование в пачку \"" + pack + "\" выполнено." + CR, "Продолжить");
  }
  LogWrite(0, "Копирование карточек в новую пачку завершено");
  return copied;
}

std::string PackSaveFolder(const TLegacyEdition &Edition) {
  std::string folder = Edition.PathLog();
  if (folder.empty() || !FolderResolve(folder, "../Temp", true, true))
    return "";
  return folder;
}

bool PackSave(TLegacyEdition &Edition, const std::string &PackNumber) {
  const std::string folder = PackSaveFolder(Edition);
  if (folder.empty() || PackNumber.empty())
    return false;
  LogWrite(0, "Сохранение пачки в каталоге \"" + folder + "\"...");
  const std::string job = Edition.PathJob();
  const std::pair<std::string, std::string> copies[] = {
      {job + PackNumber + "Spis.LXB", PackNumber + "Spis.LXB"},
      {job + "Pachki.LXB", PackNumber + "Pachki.LXB"},
      {job + "Rekv.LXB", PackNumber + "Rekv.LXB"}};
  // The save folder is shared by every document: a saved pack of this number is replaced
  // only with the user's consent.
  bool ok = true;
  for (const auto &[from, to] : copies)
    if (OsFileExists(folder + to)) {
      ok = MsgOKCancel("Внимание",
                       CR + "В каталоге \"" + folder + "\"" + CR + "уже сохранена пачка " +
                           PackNumber + "!" + CR + CR + "Заменить ее?" + CR,
                       "Заменить", "Отменить") == mrOK;
      break;
    }
  for (const auto &[from, to] : copies) {
    if (!ok)
      break;
    OsFileDelete(folder + to);
    ok = FileCopyNew(from, folder + to);
    LogWrite(0, " \"" + to + "\" <= \"" + from + "\"" + (ok ? "" : " НЕ скопирован"));
  }
  MsgOK("Сообщение", CR + "Сохранение пачки " + (ok ? "" : "НЕ ") + "выполнено!" + CR,
        "Продолжить");
  LogWrite(0, "Сохранение пачки в каталоге \"" + folder + "\" завершено");
  return ok;
}

} // namespace pfrlegacy
