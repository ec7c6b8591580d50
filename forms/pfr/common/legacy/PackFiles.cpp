#include "forms/pfr/common/legacy/PackFiles.h"

#include "forms/pfr/common/PfrCodes.h"
#include "framework/output/EFFile.h"
#include "framework/storage/LxBFollow.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDir.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxKey.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"

#include <array>
#include <map>
#include <span>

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

// The split stopped at pack PackNumber: a card or a new pack's file could not take a card; a
// split that stopped says so (house decision 7).
void SplitStoppedShow(const std::string &PackNumber) {
  MsgCancel("Внимание",
            CR + "Карточку пачки " + PackNumber + " не удалось перенести!" + CR + CR +
                "Разделение пачки прекращено." + CR,
            "Отмена");
}

// Moves up to PackCardsMax cards that follow the current record of Source into Target; the
// source stays on its record.
bool CardsMove(TLxBase &Source, TLxBase &Target, int32_t &Moved) {
  return CardsMoveIf(Source, Target, PackCardsMax, nullptr, Moved);
}

} // namespace

TPackRecordNew PackRecordOf(TKardUse &Kard, const TPackSource &Source, const std::string &Pack,
                            bool Debt) {
  return PackRecordFrom(Kard, Source, Pack, Debt);
}

void PackNotCreatedShow(const char *Stopped) { NotCreatedShow(Stopped); }

bool CardsMoveIf(TLxBase &Source, TLxBase &Target, int32_t Max,
                 const std::function<bool(TLxBInfo &Card)> &Fits, int32_t &Moved) {
  Moved = 0;
  Source.PosSave();
  bool ok = true;
  while ((Max == 0 || Moved < Max) && Source.RecordNext()) {
    if (Fits && !(Source.View() && Fits(Source))) {
      // The card stays: the scan goes on after it.
      Source.PosDrop();
      Source.PosSave();
      continue;
    }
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

std::string PackFileName(const TLegacyEdition &Edition, const std::string &PackNumber) {
  return Edition.PathJob() + PackNumber + "Spis.LXB";
}

std::string PackNumberFreeOf(TLegacyEdition &Edition, bool Debt, int32_t &Number,
                             const std::function<std::string(const std::string &)> &FileOf) {
  pfr::TPfrReport &report = Edition.Report();
  Number = IntOfStr(Debt ? report.DebtPackNumberMax : report.PackNumberMax);
  // A number whose person file is left over (a deleted pack's, kept) is passed by (fault
  // mended: the split deleted that file first, the persons the user had kept with it, and a
  // file filled as it stood took the new pack's cards beside them).
  std::string name;
  do {
    ++Number;
    name = Debt ? pfr::DebtPackName(Number) : pfr::PackNumberFormat(Number);
  } while (OsFileExists(FileOf(name)));
  return name;
}

std::string PackNumberFree(TLegacyEdition &Edition, bool Debt, int32_t &Number) {
  return PackNumberFreeOf(Edition, Debt, Number, [&Edition](const std::string &Name) {
    return PackFileName(Edition, Name);
  });
}

TPackRename PackFileMove(const std::string &From, const std::string &To, bool OldQuoted,
                         bool MoveLogged) {
  if (From == To)
    return TPackRename::Same;
  if (!OsFileExists(From)) {
    LogWrite(0, "- \"" + From + "\" НЕ существует");
    return TPackRename::NoFile;
  }
  // Never onto another file (fault mended: it was deleted first, another pack's persons with it).
  if (OsFileExists(To) || OsFolderExists(To)) {
    LogWrite(0, "- \"" + To + "\" существует");
    return TPackRename::TargetExists;
  }
  // Held while it moves: a file another user has open is refused.
  TLxFile held;
  held.FileNameSet(From);
  held.Open();
  const bool renamed = held.Opened() && OsFileRename(From, To);
  held.Close();
  const std::string quote = OldQuoted ? "\"" : "";
  if (MoveLogged)
    LogWrite(renamed ? 1 : 0, "- \"" + To + "\" <= " + quote +
                                  From.substr(From.find_last_of(OsPathSep) + 1) + quote +
                                  (renamed ? "" : " ошибка"));
  return renamed ? TPackRename::Renamed : TPackRename::Failed;
}

TPackRename PackFileRename(const TLegacyEdition &Edition, const std::string &OldNumber,
                           const std::string &NewNumber) {
  // The debt pack's turn logs the rename in its own line.
  return PackFileMove(PackFileName(Edition, OldNumber), PackFileName(Edition, NewNumber), true,
                      false);
}

void PackFileDeleteHeld(const std::string &File) {
  TLxFile held;
  held.FileNameSet(File);
  held.Open();
  if (held.Opened())
    OsFileDelete(File);
  held.Close();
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

const TPackKind &LegacyPackKind() {
  static const TPackKind kind{.Known = FormKnown,
                              .UseOf = PackUseMake,
                              .CardAdd =
                                  [](TKardUse &Kard, const TPackSource &Source,
                                     const std::string &Pack, bool Debt, std::string &Code) {
                                    int32_t kind = 0;
                                    return PackRecordAdd(Kard, kind, Code,
                                                         PackRecordFrom(Kard, Source, Pack, Debt));
                                  },
                              .Refusal = CR + "Только для пачек СЗВ-6-1 (-2, -4)!" + CR,
                              .CopyJoin = CR,
                              .SplitLogsNewPack = false};
  return kind;
}

bool CardsSplit(const std::string &File, int32_t SysRecords, const std::string &PackNumber,
                const TSplitPackMake &Make, int32_t &Made) {
  Made = 0;
  TLxBase source;
  source.FileNameSet(File);
  if (!source.BaseOpen())
    return false;
  bool ok = source.RecordGo(SysRecords);
  for (int32_t i = 0; ok && i < PackCardsMax; ++i)
    ok = source.RecordNext();
  // Source stands on the last card that stays; each round moves the next 200.
  while (ok && source.RecordNext() && source.RecordPrior()) {
    std::string target;
    std::function<void()> drop;
    if (!Make(target, drop))
      break;
    TLxBase file;
    file.FileNameSet(target);
    if (!file.BaseOpen()) {
      // Without a Drop the new pack stays, and the refresh gives it its file.
      if (drop) {
        drop();
        NotCreatedShow("Разделение пачки прекращено.");
      } else
        SplitStoppedShow(PackNumber);
      ok = false;
      break;
    }
    int32_t moved = 0;
    ok = CardsMove(source, file, moved);
    ok = file.BaseClose() && ok;
    if (moved > 0)
      ++Made;
    else if (drop) {
      // Nothing moved: a split that failed at a new pack's first card left that pack empty
      // in the list, with its empty file.
      drop();
      OsFileDelete(target);
    }
    if (!ok)
      SplitStoppedShow(PackNumber);
  }
  source.BaseClose();
  return Made > 0 && ok;
}

bool PackSplit(TKardUse &Kard, TLegacyEdition &Edition, const TPackSource &Source,
               std::vector<std::string> &New, const TPackKind &Kind) {
  New.clear();
  if (Source.Code.empty())
    return false;
  if (!Kind.Known(Source.Form) || Source.Debt) {
    MsgCancel("Внимание!", Kind.Refusal, "Отменить");
    return false;
  }
  std::unique_ptr<TPackUse> use = Kind.UseOf(Source.Form);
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
  int32_t made = 0;
  const bool ok = CardsSplit(
      use->FileName(), use->SysRecordCount, Source.PackNumber,
      [&](std::string &File, std::function<void()> &) {
        int32_t number = 0;
        std::string code;
        const std::string pack = PackNumberFree(Edition, false, number);
        if (!Kind.CardAdd(Kard, Source, pack, false, code)) {
          NotCreatedShow("Разделение пачки прекращено.");
          return false;
        }
        if (Kind.SplitLogsNewPack)
          LogWrite(0, " Пачка (" + pack + ") создана");
        Edition.Report().PackNumberMax = StrOfInt(number);
        std::unique_ptr<TPackUse> target = Kind.UseOf(Source.Form);
        target->FileNameSet(PackFileName(Edition, pack));
        File = target->FileName();
        // A new pack stays whatever its file gives: the refresh makes a missing person file.
        New.push_back(pack);
        if (!target->BaseControl(true, true, true)) {
          SplitStoppedShow(Source.PackNumber);
          return false;
        }
        return true;
      },
      made);
  return ok;
}

bool CardsAppendRecoded(const std::string &Target, const std::string &Source, int32_t SysRecords,
                        TLxKey &Codes, TLxBFollow &Seen) {
  TLxBase target, source;
  target.FileNameSet(Target);
  source.FileNameSet(Source);
  if (!target.BaseOpen())
    return false;
  // Codes marked once stay marked: a walk of every card again only adds what is new.
  std::string code;
  Seen.Run(
      target, SysRecords, [] {},
      [&](TLxBase &Card) {
        if (Card.FieldRead("К", code))
          Codes.CodeUsedAdd(code);
      });
  const bool opened = source.BaseOpen();
  bool ok = opened;
  for (bool more = ok && source.RecordGo(SysRecords) && source.RecordNext(); more;
       more = source.RecordNext()) {
    // A card that cannot be read would be lost with its pack: the pack stays.
    if (!source.View()) {
      LogWrite(0, " ОШИБКА чтения БД \"" + source.FileName() + "\"");
      ok = false;
      break;
    }
    const std::string free = Codes.CodeFreeGet();
    if (free.empty()) {
      LogWrite(0, " Нет больше кодов карточек!");
      MsgCancel("Внимание!", CR + "Нет больше кодов карточек!" + CR, "Отмена");
      break;
    }
    source.FieldSet("К", free);
    source.ItemsMoveTo(target);
    if (!target.Append()) {
      ok = false;
      break;
    }
    Codes.CodeUsedAdd(free);
  }
  ok = (!opened || source.BaseClose()) && ok;
  return target.BaseClose() && ok && target.Error.Ok() && (!opened || source.Error.Ok());
}

bool FileCopyNew(const std::string &File, const std::string &Target) {
  if (OsFileExists(Target) || OsFolderExists(Target))
    return false;
  TLxFile source;
  source.FileNameSet(File);
  int32_t bits = 0;
  return source.CopyTo(Target, bits);
}

bool PackFileCopyAs(QWidget *Owner, const std::string &From, const TCopyAsTexts &Texts,
                    const std::string &Filter, const std::string &DefaultExt) {
  TLxSaveDialog save;
  save.Filter = Filter;
  save.DefaultExt = DefaultExt;
  save.FileName = From;
  if (!save.Execute(Owner))
    return false;
  if (save.FileName == From) {
    MsgCancel("Сообщение", CR + Texts.Itself + CR, "Отмена");
    return false;
  }
  // Never over another file: a copy only lands on a new name (fault mended: the dialog asks
  // nothing, and the copy overwrote whatever file it named, another pack's persons too).
  const bool copied = FileCopyNew(From, save.FileName);
  const std::string line = CR + Texts.Done + " \"" + save.FileName + "\" ";
  if (copied)
    MsgOK("Сообщение", line + "выполнено." + CR, "Да");
  else
    MsgCancel("Сообщение", line + "НЕ выполнено." + CR, "Отмена");
  return copied;
}

namespace {

bool PackCopyMake(TKardUse &Kard, TLegacyEdition &Edition, const TPackSource &Source,
                  std::string &NewNumber, const TPackKind &Kind) {
  if (Source.Code.empty())
    return false;
  if (!Kind.Known(Source.Form)) {
    MsgCancel("Внимание!", Kind.Refusal, "Отменить");
    return false;
  }
  const std::string file = PackFileName(Edition, Source.PackNumber);
  LogWrite(0, " Пачка:" + Source.PackNumber);
  if (!OsFileExists(file) || MsgOKCancel("Внимание",
                                         CR + "Выполнить копирование пачки (" + Source.PackNumber +
                                             ")" + Kind.CopyJoin + "в новую пачку?" + CR,
                                         "Выполнить", "Отменить") != mrOK)
    return false;
  pfr::TPfrReport &report = Edition.Report();
  const int32_t number =
      IntOfStr(Source.Debt ? report.DebtPackNumberMax : report.PackNumberMax) + 1;
  const std::string pack = Source.Debt ? pfr::DebtPackName(number) : pfr::PackNumberFormat(number);
  const std::string target = PackFileName(Edition, pack);
  // The copy overwrote a person file left at the new number, which may hold another pack's
  // cards: such a file is never replaced.
  if (OsFileExists(target) || OsFolderExists(target)) {
    MsgCancel("Внимание",
              CR + "Файл сведений пачки " + pack + " уже существует:" + CR + "\"" + pack +
                  "Spis.LXB\"" + CR + CR + "Копирование отменено." + CR,
              "Отмена");
    LogWrite(0, " Копирование карточек в новую пачку ОТМЕНЕНО");
    return false;
  }
  std::string code;
  if (!Kard.BaseControl(false, false, false) ||
      !Kind.CardAdd(Kard, Source, pack, Source.Debt, code)) {
    NotCreatedShow("Копирование отменено.");
    LogWrite(0, " Копирование карточек в новую пачку ОТМЕНЕНО");
    return false;
  }
  LogWrite(0, " Пачка (" + pack + ") создана");
  (Source.Debt ? report.DebtPackNumberMax : report.PackNumberMax) = StrOfInt(number);
  // The new pack stays whatever the copy gives: the refresh makes a missing person file.
  NewNumber = pack;
  const bool copied = FileCopyNew(file, target);
  LogWrite(0, std::string(" Копирование ") + (copied ? "" : "НЕ ") + "выполнено");
  if (!copied)
    MsgCancel("Внимание", CR + "Копирование НЕ выполнено" + CR, "Отмена");
  else
    MsgOK("Сообщение", CR + "Копирование в пачку \"" + pack + "\" выполнено." + CR, "Продолжить");
  return copied;
}

} // namespace

bool PackCopy(TKardUse &Kard, TLegacyEdition &Edition, const TPackSource &Source,
              std::string &NewNumber, const TPackKind &Kind) {
  NewNumber.clear();
  return PackCopyMake(Kard, Edition, Source, NewNumber, Kind);
}

std::string PackSaveFolder(const TLegacyEdition &Edition) {
  std::string folder = Edition.PathLog();
  if (folder.empty() || !FolderResolve(folder, "../Temp", true, true))
    return "";
  return folder;
}

bool SavedFilesWrite(const std::string &Folder, const std::string &PackNumber,
                     std::span<const TSavedCopy> Copies,
                     const std::function<bool(const std::string &Copy)> &Stamp) {
  // The save folder is shared by every document; the plain copy overwrote another
  // document's saved pack of this number without a word, so it is replaced only with the
  // user's consent.
  for (const TSavedCopy &c : Copies)
    if (OsFileExists(Folder + c.To)) {
      if (MsgOKCancel("Внимание",
                      CR + "В каталоге \"" + Folder + "\"" + CR + "уже сохранена пачка " +
                          PackNumber + "!" + CR + CR + "Заменить ее?" + CR,
                      "Заменить", "Отменить") != mrOK)
        return false;
      break;
    }
  // Each copy under a passing name first, so a copy broken off half-way replaces nothing.
  const auto passing = [&Folder](const TSavedCopy &c) { return Folder + "~" + c.To; };
  bool ok = true;
  size_t made = 0;
  for (const TSavedCopy &c : Copies) {
    OsFileDelete(passing(c));
    ok = FileCopyNew(c.From, passing(c));
    LogWrite(0, " \"" + c.To + "\" <= \"" + c.From + "\"" + (ok ? "" : " НЕ скопирован"));
    if (!ok)
      break;
    ++made;
  }
  if (ok && Stamp)
    ok = Stamp(passing(Copies.back()));
  // What was copied is kept, the save said to be incomplete (a document folder without one of
  // the files still saves the others, and the restore goes on without it); a file of an
  // earlier save that this one did not replace goes, so the set never mixes two saves (fault
  // mended: the restore took one save's cards with another save's sums and period).
  for (size_t i = 0; i < Copies.size(); ++i) {
    const std::string target = Folder + Copies[i].To;
    if (i < made && OsFileRename(passing(Copies[i]), target))
      continue;
    if (i < made)
      ok = false; // made, but it could not take its name
    OsFileDelete(passing(Copies[i]));
    if (made > 0)
      OsFileDelete(target);
  }
  return ok;
}

bool PackSave(TLegacyEdition &Edition, const std::string &PackNumber) {
  const std::string folder = PackSaveFolder(Edition);
  if (folder.empty() || PackNumber.empty())
    return false;
  LogWrite(0, "Сохранение пачки в каталоге \"" + folder + "\"...");
  const std::string job = Edition.PathJob();
  const TSavedCopy copies[] = {{job + PackNumber + "Spis.LXB", PackNumber + "Spis.LXB"},
                               {job + "Pachki.LXB", PackNumber + "Pachki.LXB"},
                               {job + "Rekv.LXB", PackNumber + "Rekv.LXB"}};
  const bool ok = SavedFilesWrite(folder, PackNumber, copies, nullptr);
  MsgOK("Сообщение", CR + "Сохранение пачки " + (ok ? "" : "НЕ ") + "выполнено!" + CR,
        "Продолжить");
  LogWrite(0, "Сохранение пачки в каталоге \"" + folder + "\" завершено");
  return ok;
}

namespace {

// The sums a restore carries from the saved files into the pack record.
constexpr const char *RestoreSums[] = {"СН",  "СУ",  "НН",  "НУ",  "ПС",  "ПН",  "СНд",
                                       "СУд", "ННд", "НУд", "ПСд", "ПНд", "СПп", "СУп",
                                       "НПп", "НУп", "УСп", "УНп", "ОСп", "ОНп"};
// A card's amounts and the previous-report fields that take them.
constexpr std::pair<const char *, const char *> CardOldSums[] = {
    {"ССЧ", "ыССЧ"}, {"СНЧ", "ыСНЧ"}, {"УСЧ", "ыУСЧ"}, {"УНЧ", "ыУНЧ"}, {"ДСЧ", "ыДСЧ"},
    {"ДНЧ", "ыДНЧ"}, {"уСЧ", "ыуСЧ"}, {"уНЧ", "ыуНЧ"}, {"дСЧ", "ыдСЧ"}, {"дНЧ", "ыдНЧ"}};
// What a cancelling pack zeroes, and the differences every card gets.
constexpr const char *CancelZeroed[] = {"ССЧ", "СНЧ", "УСЧ", "УНЧ", "уСЧ", "уНЧ", "дСЧ", "дНЧ"};
constexpr std::array<const char *, 3> CardDiffs[] = {{"донС", "ССЧ", "ыССЧ"},
                                                     {"донН", "СНЧ", "ыСНЧ"},
                                                     {"доуС", "УСЧ", "ыУСЧ"},
                                                     {"доуН", "УНЧ", "ыУНЧ"}};

using TValues = std::map<std::string, std::string>;

// The first record after the system record whose Key is Value, read into Values for Keys.
void SavedValuesRead(const std::string &File, const char *Key, const std::string &Value,
                     std::span<const char *const> Keys, bool Trim, TValues &Values) {
  if (!OsFileExists(File))
    return;
  TLxBase base;
  base.FileNameSet(File);
  if (!base.BaseOpen())
    return;
  for (bool more = base.RecordGo(1) && base.RecordNext(); more; more = base.RecordNext())
    if (base.View() && base.FieldGet(Key, "") == Value) {
      for (const char *k : Keys) {
        const std::string v = base.FieldGet(k, Values[k]);
        Values[k] = Trim ? StrTrim(v) : v;
      }
      break;
    }
  base.BaseClose();
}

// Carries every card's amounts into its previous-report fields (and zeroes a cancelling
// pack's current ones); false when a card could not be taken or written.
bool CardSumsPass(const std::string &File, bool Cancel) {
  TLxBase base;
  base.FileNameSet(File);
  if (!base.BaseOpen())
    return false;
  bool ok = base.RecordGo(1);
  while (ok && base.RecordNext()) {
    if (!base.Edit()) {
      LogWrite(0, " ОШИБКА чтения БД \"" + File + "\"");
      ok = false;
      break;
    }
    for (const auto &[now, old] : CardOldSums)
      base.FieldSet(old, StrTrim(base.FieldGet(now, "")));
    if (Cancel)
      for (const char *k : CancelZeroed)
        base.FieldSet(k, "0.00");
    for (const auto &d : CardDiffs)
      base.FieldSet(d[0],
                    NumStrSub(StrTrim(base.FieldGet(d[1], "")), StrTrim(base.FieldGet(d[2], ""))));
    ok = base.Update();
  }
  ok = base.BaseClose() && ok && base.Error.Ok();
  return ok;
}

} // namespace

bool SavedPackOf(const std::string &Chosen, std::string &Folder, std::string &Prefix) {
  const size_t slash = Chosen.find_last_of('/');
  const std::string name = slash == std::string::npos ? Chosen : Chosen.substr(slash + 1);
  Folder = slash == std::string::npos ? "" : Chosen.substr(0, slash + 1);
  for (const char *end : {"Spis.LXB", "Rekv.LXB", "Pachki.LXB"}) {
    const size_t n = std::string(end).size();
    if (name.size() >= n && name.compare(name.size() - n, n, end) == 0) {
      Prefix = name.substr(0, name.size() - n);
      return true;
    }
  }
  MsgCancel("Внимание!",
            CR + "Выбирать нужно файл, заканчивающийся" + CR +
                "\"Spis.LXB\", \"Rekv.LXB\" или \"Pachki.LXB\"!" + CR,
            "Отмена");
  return false;
}

bool PackRestore(TKardUse &Kard, TLegacyEdition &Edition, const std::string &Chosen,
                 std::string &NewNumber) {
  NewNumber.clear();
  std::string folder, prefix;
  if (!SavedPackOf(Chosen, folder, prefix))
    return false;
  TValues v = {{"КАТ", "НР"}, {"ФРМ", "СЗВ-6-1"}, {"ГОД", "2011"}, {"ПЕР", "3"}, {"ДГВ", ""}};
  for (const char *k : RestoreSums)
    v[k] = "0";
  for (const char *k : {"ПС", "ПСд", "ПНд"})
    v[k] = "";
  const char *const periodKeys[] = {"ГОД", "ПЕР", "ДГВ"};
  const char *const packKeys[] = {"КАТ", "ФРМ", "ГОД", "ПЕР", "ДГВ"};
  SavedValuesRead(folder + prefix + "Rekv.LXB", "К", "Реквизиты и параметры", periodKeys, false, v);
  SavedValuesRead(folder + prefix + "Rekv.LXB", "К", "Реквизиты и параметры", RestoreSums, true, v);
  SavedValuesRead(folder + prefix + "Pachki.LXB", "ПАЧ", prefix, packKeys, false, v);
  SavedValuesRead(folder + prefix + "Pachki.LXB", "ПАЧ", prefix, RestoreSums, true, v);

  const pfr::TPfrReport &report = Edition.Report();
  if (Edition.Rules.RestorePeriodRefusals && NumStrCompare(v["ГОД"], report.ReportYear) == 0 &&
      NumStrCompare(v["ПЕР"], report.ReportPeriod) == 0) {
    MsgCancel("Внимание!",
              CR + "\"Корректирующая\" или \"Отменяющая\" пачка" + CR +
                  "может быть только за предыдущие периоды," + CR + CR + "а указан Год=\"" +
                  v["ГОД"] + "\" Период=\"" + v["ПЕР"] + "\"." + CR,
              "Отменить");
    return false;
  }
  if (Edition.Rules.RestorePeriodRefusals && NumStrCompare(v["ГОД"], "2013") > 0) {
    MsgCancel("Внимание!",
              CR + "\"Корректирующая\" или \"Отменяющая\" пачка" + CR +
                  "может быть только за предыдущие периоды" + CR + CR +
                  "2013-го и предыдущих годов," + CR + CR + "а указан Год=\"" + v["ГОД"] + "\"." +
                  CR + CR + "Для " + v["ГОД"] + " года нужно воспользоваться кнопкой" + CR +
                  "\"2.5.2. Перечень пачек... (с 2014 года)\"!" + CR,
              "Отменить");
    return false;
  }
  int32_t kind = -1;
  if (MsgYesNo("Внимание", CR + "Восстановить пачку в виде \"Корректирующей\"?" + CR, "Да",
               "Нет") == mrYes)
    kind = 1;
  else if (MsgYesNo("Внимание", CR + "Восстановить пачку в виде \"Отменяющей\"?" + CR, "Да",
                    "Нет") == mrYes)
    kind = 2;
  else {
    MsgCancel("Внимание",
              CR + "Пачка может быть восстановлена только" + CR +
                  "в виде \"Корректирующей\" или \"Отменяющей\"!" + CR,
              "Отмена");
    LogWrite(0, " Не указано \"Корректирующая\" или \"Отменяющая\". Восстановление пачки "
                "ОТМЕНЕНО.");
    return false;
  }
  if (kind == 2 && (Edition.Rules.RestoreCancelAnyForm || v["ФРМ"] == "СЗВ-6-1"))
    v["ФРМ"] = "СЗВ-6-2";

  int32_t number = 0, added = 0;
  std::string code;
  // A person file left at the next number may hold another pack's cards: it is never replaced,
  // the first number without one is taken.
  const std::string pack = PackNumberFree(Edition, false, number);
  if (!Kard.BaseControl(false, false, false) ||
      !PackRecordAdd(Kard, added, code,
                     {.Pach = pack,
                      .Kat = v["КАТ"],
                      .Frm = v["ФРМ"],
                      .Svd = PackKindTexts[kind],
                      .Npp = StrOfInt(Kard.ItemCount(0) + 1),
                      .God = v["ГОД"],
                      .Per = v["ПЕР"],
                      .Dgv = v["ДГВ"]})) {
    NotCreatedShow("Восстановление отменено.");
    LogWrite(0, " Копирование карточек в новую пачку ОТМЕНЕНО");
    return false;
  }
  LogWrite(0, " Пачка (" + pack + ") создана");
  Edition.Report().PackNumberMax = StrOfInt(number);
  const std::string file = PackFileName(Edition, pack);
  bool ok = FileCopyNew(folder + prefix + "Spis.LXB", file);
  LogWrite(0, std::string(" Копирование ") + (ok ? "" : "НЕ ") + "выполнено");
  if (ok) {
    // A register that tells packs apart without their period did not write it with the pack.
    for (const char *k : {"ГОД", "ПЕР"})
      Kard.CardValueUpdate(0, code, k, v[k]);
    // A corrective pack's twenty sums first, then for both kinds the same under the old keys.
    if (kind == 1)
      for (const char *k : RestoreSums)
        Kard.CardValueUpdate(0, code, k, v[k]);
    for (const char *k : RestoreSums)
      Kard.CardValueUpdate(0, code, std::string("ы") + k, v[k]);
    const std::string tail = kind == 2 ? CR + "А для \"отменяющих\" сведений текущие суммы" + CR +
                                             "начислений и уплаты нужно еще и обнулить." + CR + CR +
                                             "Выполнить указанные операции?" + CR
                                       : CR + CR + "Выполнить копирование сумм?" + CR;
    if (MsgOKCancel("Внимание",
                    CR + "Суммы начислений и уплаты \"исходных\" сведений" + CR +
                        "нужно скопировать в поля \"предыдущего отчета\"." + tail,
                    "Выполнить", "Отменить") == mrOK) {
      LogWrite(0, " Корректировка/копирование сумм...");
      ok = CardSumsPass(file, kind == 2);
      LogWrite(0,
               std::string(" Корректировка/копирование сумм ") + (ok ? "" : "НЕ ") + "выполнено");
      if (!ok)
        MsgCancel("Внимание", CR + "Корректировка/копирование сумм НЕ выполнено!" + CR, "Отмена");
    }
  }
  NewNumber = pack;
  if (!ok) {
    // The new pack stays; the refresh gives it an empty person file when the copy failed.
    LogWrite(0, " Восстановление пачки НЕ выполнено");
    MsgCancel("Внимание", CR + "Восстановление НЕ выполнено." + CR, "Отмена");
    return false;
  }
  LogWrite(0, " Восстановление пачки \"" + pack + "\" выполнено");
  MsgOK("Сообщение", CR + "Восстановление пачки \"" + pack + "\" выполнено." + CR, "Продолжить");
  if (MsgOKCancel("Внимание",
                  CR + "Удалить сохраненную пачку \"" + prefix + "\"?" + CR + CR +
                      "Рекомендуется \"Удалить\", кроме ситуации," + CR +
                      "когда пачку нужно будет восстанавливать еще раз" + CR +
                      "(например, в качестве \"" + (kind == 2 ? "Корректирующей" : "Отменяющей") +
                      "\")." + CR + "В этом случае нажмите \"Не удалять\"." + CR,
                  "Удалить", "Не удалять") != mrOK)
    LogWrite(0, " Выбрано пользователем: \"Не удалять\" сохраненные пачки");
  // Only a set in the save folder is deleted: a file chosen elsewhere may be a live pack's own
  // (the document folder's person file), which "Удалить" would lose.
  else if (folder == PackSaveFolder(Edition))
    for (const char *end : {"Spis.LXB", "Rekv.LXB", "Pachki.LXB"})
      OsFileDelete(folder + prefix + end);
  return true;
}

} // namespace pfrlegacy
