/*
 * Splits, copies, merges, saves and restores packs, keeping two stores in step: the pack's card in
 * a register and the card file that Edition.PackFile names by the pack's number. Where a new pack
 * is needed, RegisterPackAdd first writes its register card and raises the counter, and only then
 * is the card file made or copied. A failure in between therefore leaves a register card, which
 * the caller learns of through New or NewNumber. A restore relies on the file names and the кРНР
 * stamp that a save leaves. Questions and refusals go through modal boxes, steps to the log.
 */
#include "forms/pfr/common/section6/PackServices.h"

#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/PackFiles.h"
#include "forms/pfr/common/section6/CrimUse.h"
#include "forms/pfr/common/section6/RegisterJob.h"
#include "framework/storage/LxBFollow.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxKey.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"

namespace pfr {

namespace {

// Breaks the lines inside the texts of the message boxes.
const std::string CR = "\r";

void NotCreatedShow(const char *Stopped) { pfrlegacy::PackNotCreatedShow(Stopped); }

// The numbers of two packs are compared as numbers: "7" is pack 00007.
bool SamePack(const std::string &A, const std::string &B) {
  // A blank A matches nothing, so a card without a number is passed over whatever number a blank
  // text would convert to.
  return !StrTrim(A).empty() && IntOfStr(StrTrim(A)) == IntOfStr(StrTrim(B));
}

// The new pack card of a service taken back, with the card file it was given.
void PackDrop(TRegisterUse &Use, const std::string &Code) { Use.CardDelete(0, Code); }

std::string RegisterFileOf(TSection6Edition &Edition, bool Corrective) {
  return Corrective ? Edition.FileKrkt() : Edition.FileIhod();
}

// Walks the open register copy to its first card whose ПАЧ is Stem. False when none
// matches; Failed too when a ПАЧ could not be read.
bool SavedPackFind(TLxBase &Base, const std::string &Stem, bool &Failed) {
  // Reset here because the result has three outcomes: true with the base standing on the card,
  // false with Failed clear for "no such pack", and false with Failed set for a read error.
  Failed = false;
  for (bool more = Base.RecordGo(1) && Base.RecordNext(); more; more = Base.RecordNext()) {
    std::string pack;
    // FieldRead also returns false for an absent field. Only a set Error stops the walk; otherwise
    // pack stays empty, SamePack rejects it and the next card is tried.
    if (!Base.FieldRead("ПАЧ", pack) && !Base.Error.Ok()) {
      LogWrite(0, " ОШИБКА чтения БД \"" + Base.FileName() + "\"");
      Failed = true;
      return false;
    }
    if (SamePack(pack, Stem))
      return true;
  }
  // RecordNext gives false both at the end of the file and on an error, so only the error state
  // tells a finished search from a broken one.
  Failed = !Base.Error.Ok();
  return false;
}

// The Keys of the saved pack's card in its register copy read into Values; false when the
// copy cannot be opened or read, or holds no card of the pack.
bool SavedPackRead(const std::string &File, const std::string &Stem,
                   std::vector<std::pair<const char *, std::string>> &Values) {
  if (!OsFileExists(File))
    return false;
  TLxBase base;
  base.FileNameSet(File);
  if (!base.BaseOpen())
    return false;
  bool failed = false;
  const bool found = SavedPackFind(base, Stem, failed);
  // A key absent from the card leaves its value as the caller filled it, so Values must arrive
  // holding the defaults. Section6PackRestore relies on this for the year and the period.
  if (found)
    for (auto &[key, value] : Values) {
      std::string v;
      if (base.FieldRead(key, v))
        value = StrTrim(v);
      else if (!base.Error.Ok()) {
        LogWrite(0, " ОШИБКА чтения БД \"" + File + "\"");
        break;
      }
    }
  // Taken before the close, which clears the error: a field that could not be read must not
  // pass for one that is absent (the report's year and period).
  const bool read = found && base.Error.Ok();
  // BaseClose stands first in the condition so that the copy is closed even when the read has
  // failed.
  return base.BaseClose() && read;
}

// Every card of a restored corrective or cancelling pack: the accrued of the corrected report
// into Нпр, the difference into Ндо. False when a card could not be read or written.
bool AccruedCarry(const std::string &File, bool Cancel) {
  TLxBase base;
  base.FileNameSet(File);
  if (!base.BaseOpen())
    return false;
  // Skips the system records at the head of the card file, so that the first RecordNext lands on a
  // person card. The default TCrimUse is made only to ask for their count.
  bool ok = base.RecordGo(TCrimUse().SysRecordCount);
  while (ok && base.RecordNext()) {
    if (!base.Edit()) {
      LogWrite(0, " ОШИБКА чтения БД \"" + File + "\"");
      ok = false;
      break;
    }
    const std::string accrued = StrTrim(base.FieldGet("НАЧ", ""));
    base.FieldSet("Нпр", accrued);
    // Must use the value of НАЧ read above. With НАЧ at 150.00 a corrective pack gets Нпр 150.00
    // and a zero Ндо, since nothing differs yet, while a cancelling pack gets Нпр 150.00 and Ндо
    // -150.00, which takes the whole sum back.
    base.FieldSet("Ндо", NumStrSub(Cancel ? "0" : accrued, accrued));
    // A failed update ends the loop. Nothing here undoes the cards already changed, so the caller
    // must treat the file as partly converted.
    ok = base.Update();
  }
  return base.BaseClose() && ok && base.Error.Ok();
}

// The offer to delete a restored pack's saved files; only files of the save folder go (fault
// mended: a pack restored from a document folder took that pack's live card file with it).
void SavedDeleteOffer(TSection6Edition &Edition, const std::string &Folder,
                      const std::string &Stem) {
  // Folder is compared with the save folder as text, so it must come with its closing separator,
  // the way SavedStemOf cuts it. Both files of the pair go together, because a corrective restore
  // needs the register copy as well as the cards.
  if (MsgOKCancel("Внимание",
                  CR + "Удалить сохраненную пачку \"" + Stem + "\"?" + CR + CR +
                      "Рекомендуется \"Удалить\", кроме ситуации," + CR +
                      "когда пачку нужно будет восстанавливать еще раз." + CR +
                      "В этом случае нажмите \"Не удалять\"." + CR,
                  "Удалить", "Не удалять") != mrOK)
    LogWrite(0, " Выбрано пользователем: \"Не удалять\" сохраненные пачки");
  else if (Folder == pfrlegacy::PackSaveFolder(Edition))
    for (const char *end : {"s.LXB", "IKO.LXB"})
      OsFileDelete(Folder + Stem + end);
}

} // namespace

// Pack is filled only after the card has been read, so on false it keeps what it held. The texts
// are trimmed and the number is brought to the common format, since the services below build file
// names from it.
bool RegisterPackOf(TRegisterUse &Use, const std::string &Code, TRegisterPack &Pack) {
  TLxBInfo card;
  if (Code.empty() || !Use.CardGet(0, Code, card))
    return false;
  const auto value = [&card](const char *Key) { return StrTrim(card.FieldGet(Key, "")); };
  Pack.Code = Code;
  Pack.PackNumber = PackNumberTextFormat(value("ПАЧ"));
  Pack.Year = value("ГОД");
  Pack.Period = value("ПЕР");
  Pack.CorrRegNumber = value("кРНР");
  Pack.Type = pfrlegacy::PackKindOfText(value("СВД"));
  return true;
}

// Use.Corrective chooses the static_cast and must agree with the real class of Use, as the cast
// checks nothing. The initial register takes no corrected registration number, so CorrRegNumber is
// ignored there. Number is set even when the add fails; callers must go by the result.
bool RegisterPackAdd(TSection6Edition &Edition, TRegisterUse &Use, int32_t Type,
                     const std::string &Year, const std::string &Period,
                     const std::string &CorrRegNumber, std::string &Number, std::string &Code) {
  Number = Section6PackNumberNew(Edition);
  int32_t kind = -1;
  const bool added = Use.Corrective ? KrktPackRecordAdd(static_cast<TKrktUse &>(Use), kind, Code,
                                                        CorrRegNumber, Period, Year, Type, Number)
                                    : IhodPackRecordAdd(static_cast<TIhodUse &>(Use), kind, Code,
                                                        Period, Year, Type, Number);
  // The counter moves only after the card is written, so a failed add does not use up a number. It
  // is stored as a plain number: "00012" becomes "12".
  if (added)
    Edition.Report().PackNumberMax = StrOfInt(IntOfStr(Number));
  return added;
}

// New is emptied first and then grows as packs are made, so after a false result it still names
// the packs that stayed in the register and the caller has to refresh them.
bool Section6PackSplit(TSection6Edition &Edition, TRegisterUse &Use, const TRegisterPack &Pack,
                       std::vector<std::string> &New) {
  New.clear();
  if (Pack.Code.empty())
    return false;
  TCrimUse cards(Edition.Table.CrimFields);
  cards.FileNameSet(Edition.PackFile(Pack.PackNumber));
  if (!OsFileExists(cards.FileName()))
    return false;
  // The limit itself is still a whole pack: with a limit of 200, 200 cards are refused here and
  // 201 go on to be split.
  if (cards.CardCountGet() <= pfrlegacy::PackCardsMax) {
    MsgOK("Сообщение",
          CR + "Документов в пачке не больше " + StrOfInt(pfrlegacy::PackCardsMax) + CR +
              "Разделять ее не нужно!" + CR,
          "OK");
    return false;
  }
  // In the initial register the new packs get type 0 and no corrected number, whatever Pack holds.
  const int32_t type = Use.Corrective ? Pack.Type : 0;
  const std::string corr = Use.Corrective ? Pack.CorrRegNumber : "";
  int32_t made = 0;
  // The engine calls back for a target whenever it needs one. The callback makes the register card
  // and an empty card file, returns the path in File, and returns in Drop the way to take that
  // pack back.
  return pfrlegacy::CardsSplit(
      cards.FileName(), cards.SysRecordCount, Pack.PackNumber,
      [&](std::string &File, std::function<void()> &Drop) {
        std::string number, code;
        if (!RegisterPackAdd(Edition, Use, type, Pack.Year, Pack.Period, corr, number, code)) {
          NotCreatedShow("Разделение пачки прекращено.");
          return false;
        }
        TCrimUse target(Edition.Table.CrimFields);
        target.FileNameSet(Edition.PackFile(number));
        // Recorded before the card file is made, so that a pack whose file fails is still reported
        // to the caller.
        New.push_back(number);
        // A card file that cannot be made stops the split; the new pack stays, as what a stopped
        // service made does, and the engine has named the file's error.
        if (!target.BaseControl(true, true, true))
          return false;
        File = target.FileName();
        // number and code are locals of the callback and are captured by value, because Drop may
        // run after the callback has returned. Use and New belong to the caller of the split and
        // outlive it, so references are enough.
        Drop = [&Use, &New, code, number] {
          PackDrop(Use, code);
          std::erase(New, number);
        };
        return true;
      },
      made);
}

bool Section6PackCopy(TSection6Edition &Edition, TRegisterUse &Use, const TRegisterPack &Pack,
                      std::string &NewNumber) {
  NewNumber.clear();
  LogWrite(0, "Копирование карточек в новую пачку...");
  // The end line is the window's, after the packs are refreshed.
  const auto done = [](bool Result) { return Result; };
  if (Pack.Code.empty())
    return done(false);
  const std::string file = Edition.PackFile(Pack.PackNumber);
  LogWrite(0, " Пачка:" + Pack.PackNumber);
  // A missing card file ends the service before the question is put, and nothing has been added to
  // the register at this point.
  if (!OsFileExists(file) || MsgOKCancel("Внимание",
                                         CR + "Выполнить копирование пачки (" + Pack.PackNumber +
                                             ")" + CR + "в новую пачку?" + CR,
                                         "Выполнить", "Отменить") != mrOK)
    return done(false);
  std::string number, code;
  if (!RegisterPackAdd(Edition, Use, Use.Corrective ? Pack.Type : 0, Pack.Year, Pack.Period,
                       Use.Corrective ? Pack.CorrRegNumber : "", number, code)) {
    NotCreatedShow("Копирование отменено.");
    LogWrite(0, " Копирование карточек в новую пачку ОТМЕНЕНО");
    return done(false);
  }
  LogWrite(0, " Пачка (" + number + ") создана");
  // The new pack stays whatever the copy gives: the refresh makes its missing card file.
  NewNumber = number;
  const bool copied = pfrlegacy::FileCopyNew(file, Edition.PackFile(number));
  LogWrite(0, std::string(" Копирование ") + (copied ? "" : "НЕ ") + "выполнено");
  if (!copied) {
    MsgCancel("Внимание", CR + "Копирование НЕ выполнено" + CR, "Отмена");
    return done(false);
  }
  MsgOK("Сообщение", CR + "Копирование в пачку \"" + number + "\" выполнено." + CR, "Продолжить");
  return done(true);
}

bool Section6PacksMerge(TSection6Edition &Edition, const std::vector<TMergePack> &Packs,
                        const std::function<void(const std::string &Code)> &Delete) {
  LogWrite(0, "Объединение пачек...");
  // The end line is the window's, after the packs are refreshed.
  const auto done = [](bool Result) { return Result; };
  // With fewer than two packs there is nothing to append, and this test also guards the
  // Packs.front() below.
  if (Packs.size() < 2)
    return done(false);
  std::string joined;
  for (const TMergePack &p : Packs)
    joined += (joined.empty() ? "" : ", ") + PackNumberTextFormat(p.PackNumber);
  if (MsgOKCancel("Внимание", CR + "Объединить данные пачек:" + CR + joined + CR, "Да", "Нет") !=
      mrOK)
    return done(false);
  const std::string result = PackNumberTextFormat(Packs.front().PackNumber);
  LogWrite(0, " Объединенная пачка-результат: \"" + result + "\"");
  MsgOK("Сообщение", CR + "Объединенная пачка-результат: \"" + result + "\"" + CR, "Продолжить");
  // One code source serves the whole merge and is made before the loop; made anew for each pack,
  // it would start again with every append.
  TLxKey codes(1, 32, '0', '9');
  const int32_t sys = TCrimUse(Edition.Table.CrimFields).SysRecordCount;
  // Follows the result's cards over the packs, so each is read once.
  TLxBFollow seen;
  // Starts at 1 because pack 0 is the target. With packs 3, 4 and 5, a failure on 5 returns false
  // while the cards of 4 are already in 3 and pack 4 may be deleted; no step is rolled back.
  for (size_t i = 1; i < Packs.size(); ++i) {
    const std::string pack = PackNumberTextFormat(Packs[i].PackNumber);
    LogWrite(0, " \"" + result + "\"=\"" + result + "\"+\"" + pack + "\"");
    if (!pfrlegacy::CardsAppendRecoded(Edition.PackFile(result), Edition.PackFile(pack), sys, codes,
                                       seen))
      return done(false);
    MsgOK("Внимание", CR + "Пачка \"" + pack + "\" не нужна." + CR + "Ее можно удалить." + CR,
          "Продолжить");
    LogWrite(0, " Пачка \"" + pack + "\" не нужна");
    // Called only after the pack's cards were appended, so a pack whose append failed is not
    // offered. Delete may be empty. Packs is held by reference during the loop, so Delete must not
    // change that vector.
    if (Delete)
      Delete(Packs[i].Code);
  }
  return done(true);
}

bool Section6PackSave(TSection6Edition &Edition, bool Corrective, const std::string &PackNumber) {
  const std::string folder = pfrlegacy::PackSaveFolder(Edition);
  if (folder.empty())
    return false;
  LogWrite(0, "Сохранение пачки в каталоге \"" + folder + "\"...");
  // Ends without a box; only the log line above shows that a save was asked for.
  if (PackNumber.empty())
    return false;
  const std::string number = PackNumberTextFormat(PackNumber);
  // Each entry pairs a live file with its name in the save folder: pack 00012 gives "00012s.LXB"
  // and "00012IKO.LXB". SavedStemOf recognises these endings and Section6PackRestore rebuilds both
  // names from the stem, so the endings must change in all these places together.
  const pfrlegacy::TSavedCopy copies[] = {
      {Edition.PackFile(number), number + "s.LXB"},
      {RegisterFileOf(Edition, Corrective), number + "IKO.LXB"}};
  // The initial register's copy remembers the registration number the pack was reported under.
  const auto stamp = [&](const std::string &Copy) {
    TLxBase base;
    base.FileNameSet(Copy);
    if (!base.BaseOpen())
      return false;
    bool failed = false;
    if (SavedPackFind(base, number, failed)) {
      const std::string reg = Edition.Report().ReportRegNumber;
      failed = !base.Edit();
      if (!failed) {
        base.FieldSet("кРНР", reg);
        failed = !base.Update();
      }
      LogWrite(0, " Дозапись РНР=\"" + reg + "\"" + (failed ? " НЕ" : "") + " выполнена");
    }
    return base.BaseClose() && !failed && base.Error.Ok();
  };
  // A corrective pack is saved with an empty function, so its copy keeps the кРНР that its card
  // already carries.
  const bool ok = pfrlegacy::SavedFilesWrite(folder, number, copies,
                                             Corrective ? std::function<bool(const std::string &)>()
                                                        : std::function(stamp));
  MsgOK("Сообщение", CR + "Сохранение пачки " + (ok ? "" : "НЕ ") + "выполнено!" + CR,
        "Продолжить");
  // The end line is the window's, after the frame.
  return ok;
}

// Folder keeps its closing separator, so file names can be appended directly, and is empty when
// Chosen is a bare name. "00012IKO.LXB" gives the stem "00012". Folder is set even when the name
// is refused; Stem is not.
bool SavedStemOf(const std::string &Chosen, std::string &Folder, std::string &Stem) {
  const size_t slash = Chosen.find_last_of(OsPathSep);
  const std::string name = slash == std::string::npos ? Chosen : Chosen.substr(slash + 1);
  Folder = slash == std::string::npos ? "" : Chosen.substr(0, slash + 1);
  const auto ends = [&name](const std::string &End) {
    return name.size() >= End.size() &&
           name.compare(name.size() - End.size(), End.size(), End) == 0;
  };
  // Tested first because "Spis.LXB" itself ends in "s.LXB" and would otherwise pass as a card file
  // with the stem "Spi". The comparison is case-sensitive.
  if (!ends("Spis.LXB"))
    for (const std::string end : {"s.LXB", "IKO.LXB"})
      if (ends(end)) {
        Stem = name.substr(0, name.size() - end.size());
        return true;
      }
  MsgCancel("Внимание!",
            CR + "Выбирать нужно файл, заканчивающийся" + CR + "\"s.LXB\" или \"IKO.LXB\"!" + CR,
            "Отмена");
  return false;
}

bool Section6PackRestore(TSection6Edition &Edition, TRegisterUse &Use, const std::string &Chosen,
                         std::string &NewNumber) {
  NewNumber.clear();
  std::string folder, stem;
  if (!SavedStemOf(Chosen, folder, stem))
    return false;
  const TPfrReport &report = Edition.Report();
  const std::string cards = folder + stem + "s.LXB", copy = folder + stem + "IKO.LXB";
  // The initial register uses these values as they are and does not read the register copy; the
  // corrective one replaces them with those of the saved card.
  std::string year = report.ReportYear, period = report.ReportPeriod, corr;
  int32_t type = 0;
  if (Use.Corrective) {
    // The report's year and period stand in for fields the saved card lacks. The order of the
    // entries matters, as they are taken out by index below.
    std::vector<std::pair<const char *, std::string>> v = {
        {"ГОД", report.ReportYear}, {"ПЕР", report.ReportPeriod}, {"кРНР", ""}};
    if (!SavedPackRead(copy, stem, v)) {
      MsgCancel("Внимание",
                CR + "Не прочитаны реквизиты восстанавливаемой пачки!" + CR + CR +
                    "Восстановление прервано." + CR + "Сообщите об этом обслуживающему персоналу!" +
                    CR,
                "Отмена");
      LogWrite(0, " Восстановление пачки ПРЕРВАНО");
      return false;
    }
    year = v[0].second;
    period = v[1].second;
    corr = v[2].second;
    const std::string head = CR + "\"Корректирующая\" или \"Отменяющая\" пачка" + CR +
                             "может быть только за предыдущие периоды";
    // Refused only when year and period both match the report: the same period of another year, or
    // another period of the same year, goes on.
    if (NumStrCompare(year, report.ReportYear) == 0 &&
        NumStrCompare(period, report.ReportPeriod) == 0) {
      MsgCancel("Внимание!",
                head + "," + CR + CR + "а указан Год=\"" + year + "\" Период=\"" + period + "\"." +
                    CR,
                "Отменить");
      return false;
    }
    if (IntOfStr(year) < 2014) {
      MsgCancel("Внимание!",
                head + CR + CR + "2014-го и последующих годов," + CR + CR + "а указан Год=\"" +
                    year + "\"." + CR + CR + "Для " + year + " года нужно воспользоваться кнопкой" +
                    CR + "\"2.5.2. Перечень пачек... (по 2013 год)\"!" + CR,
                "Отменить");
      return false;
    }
    const std::string which = CR + "Пачку (" + stem + ") за период \"" + period + "-" + year + "\"";
    // Two questions stand for a choice of three: consent to the first gives type 1, consent to the
    // second type 2, and declining both leaves the service before anything was created.
    if (MsgOKCancel("Внимание!",
                    which + CR + "восстановить в качестве \"КОРРЕКТИРУЮЩЕЙ\"?" + CR + CR +
                        "Если нужна \"корректирующая\" пачка," + CR + "нажмите \"Выполнить\"." +
                        CR + CR + "Если нужна \"отменяющая\" пачка" + CR +
                        "или нужно ОТМЕНИТЬ данное действие," + CR + "нажмите \"Отменить\"." + CR,
                    "Выполнить", "Отменить") == mrOK)
      type = 1;
    else if (MsgOKCancel("Внимание!",
                         which + CR + "восстановить в качестве \"ОТМЕНЯЮЩЕЙ\"?" + CR + CR +
                             "Если нужна \"отменяющая\" пачка," + CR + "нажмите \"Выполнить\"." +
                             CR + CR + "Если нужно ОТМЕНИТЬ данное действие," + CR +
                             "нажмите \"Отменить\"." + CR,
                         "Выполнить", "Отменить") == mrOK)
      type = 2;
    else
      return false;
    // A number equal to the report's own is not a corrected number, so it is blanked. One that
    // differs, as after the firm's registration number has changed, is kept for the new pack.
    if (corr == report.ReportRegNumber)
      corr.clear();
  }
  std::string number, code;
  // The first lasting change. The checks and questions about the pack's period and type must stay
  // above it, so that declining leaves the register as it was.
  if (!RegisterPackAdd(Edition, Use, type, year, period, corr, number, code)) {
    NotCreatedShow(Use.Corrective ? "Восстановление отменено." : "Восстановление прервано.");
    LogWrite(0,
             Use.Corrective ? " Восстановление пачки ОТМЕНЕНО" : " Восстановление пачки ПРЕРВАНО");
    return false;
  }
  LogWrite(0, " Пачка (" + number + ") создана");
  const std::string file = Edition.PackFile(number);
  bool ok = pfrlegacy::FileCopyNew(cards, file);
  LogWrite(0, std::string(" Копирование ") + (ok ? "" : "НЕ ") + "выполнено");
  // The sums are carried in the new pack's file, never in the saved one, and only once the copy
  // has succeeded. Initial packs keep their cards unchanged.
  if (ok && Use.Corrective) {
    LogWrite(1, " Копирование \"Начислено\" в \"Начислено (прежнее)\"...");
    ok = AccruedCarry(file, type == 2);
    LogWrite(0, std::string(" Копирование \"Начислено\" в \"Начислено (прежнее)\" ") +
                    (ok ? "" : "НЕ ") + "выполнено");
    if (!ok)
      MsgCancel("Внимание",
                CR + "Копирование поля \"Начислено\" в поле" + CR +
                    "\"Указано в корректируемом отчете\"" + CR + "НЕ выполнено!" + CR,
                "Отмена");
  }
  if (!ok) {
    // What the restore made stays: the new pack, with whatever card file it got.
    NewNumber = number;
    LogWrite(0, " Восстановление пачки НЕ выполнено");
    MsgCancel("Внимание", CR + "Восстановление НЕ выполнено." + CR, "Отмена");
    return false;
  }
  NewNumber = number;
  LogWrite(0, " Восстановление пачки \"" + number + "\" выполнено");
  MsgOK("Сообщение", CR + "Восстановление пачки \"" + number + "\" выполнено." + CR, "Продолжить");
  // Offered last, after the new pack is complete, since the saved files are what a failed restore
  // would be repeated from.
  SavedDeleteOffer(Edition, folder, stem);
  return true;
}

} // namespace pfr
