/*
 * Decides whether a period may be reported on this form and whether a pack number may change, and
 * moves the person file along with the number. The checks show their own box and answer with a
 * bool, so a caller can keep the old values when one says no. PersonFileFree only looks at the
 * disk; PersonFileRename does the move and tests the target once more, so it stands on its own if
 * it is called without the first.
 */
#include "forms/pfr-records/common/dsv3/Dsv3Rekv.h"

#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"

namespace pfrrecords {

namespace {

const char *const NewFormNotice = "\rС сентября 2016 года действует\rНОВАЯ форма отчетности!\r"
                                  "\rПостановление Правления ПФР\rот 09.06.2016 №482п.\r";

// An empty old number counts as no change: a register that gets its first number has no file to
// move.
bool NumberChanged(const std::string &Old, const std::string &New) {
  return !Old.empty() && NumStrCompare(Old, New) != 0;
}

// The separator put in front makes sure there is one to find, so a name without a folder comes
// back whole.
std::string NameOnly(const std::string &File) {
  return StrAfterLastChar(OsPathSep + File, OsPathSep);
}

} // namespace

TDsv3Period Dsv3PeriodOf(int Year, int MonthIndex) {
  // With months from 0, September 2016 is (2016, 8) and refused, August is (2016, 7) and asked
  // about; (2017, 0) is refused by its year alone.
  if (Year > 2016 || (Year == 2016 && MonthIndex >= 8))
    return TDsv3Period::Refused;
  if (Year == 2016 && MonthIndex == 7)
    return TDsv3Period::Asked;
  return TDsv3Period::Valid;
}

bool Dsv3PeriodCheck(int Year, int MonthIndex) {
  switch (Dsv3PeriodOf(Year, MonthIndex)) {
  case TDsv3Period::Refused:
    MsgOK("Внимание!", NewFormNotice, "Вернуться");
    return false;
  case TDsv3Period::Asked:
    // mrOK stands for the first button, "Вернуться", so the period is kept on the other answer.
    return MsgOKCancel("Внимание!",
                       std::string(NewFormNotice) +
                           "\rВозможно, что за август 2016 года\rдопускается предоставить "
                           "старую\r(открываемую в данный момент).\r",
                       "Вернуться", "Оставить так") != mrOK;
  case TDsv3Period::Valid:
    break;
  }
  return true;
}

std::string Dsv3PersonFile(const std::string &Folder, const std::string &Pack) {
  return PathSlashAdd(Folder) + Pack + "Spis.LXB";
}

bool PersonFileFree(const std::string &Folder, const std::string &Old, const std::string &New) {
  if (!NumberChanged(Old, New) || !OsFileExists(Dsv3PersonFile(Folder, Old)) ||
      !OsFileExists(Dsv3PersonFile(Folder, New)))
    return true;
  MsgOK("Внимание!",
        "\rСведения пачки \"" + New + "\" уже есть:\r\"" + NameOnly(Dsv3PersonFile(Folder, New)) +
            "\"\r\rУкажите другой номер пачки.\r",
        "Вернуться");
  return false;
}

bool PersonFileRename(const std::string &Folder, const std::string &Old, const std::string &New) {
  if (!NumberChanged(Old, New))
    return true;
  const std::string from = Dsv3PersonFile(Folder, Old), to = Dsv3PersonFile(Folder, New);
  LogWrite(0, "Изменен номер пачки: \"" + Old + "\" => \"" + New + "\"");
  // Nothing to move is a success: the number may change before the register has a person file.
  if (!OsFileExists(from)) {
    LogWrite(0, "- \"" + from + "\" НЕ существует");
    return true;
  }
  // Never onto another register's rows: the file in the way stays, and so does the number
  // (fault mended: the file of the new number was deleted first, and the rows of the register
  // that had that pack number were lost without a word).
  const bool ok = !OsFileExists(to) && OsFileRename(from, to);
  const std::string line = " \"" + to + "\" <= \"" + NameOnly(from) + "\"";
  if (ok) {
    LogWrite(1, line);
    return true;
  }
  LogWrite(0, line + " ошибка");
  MsgOK("Внимание",
        "\rОшибка переименования файла:\r\"" + NameOnly(from) + "\" в \"" + NameOnly(to) + "\"!\r",
        "Продолжить");
  return false;
}

} // namespace pfrrecords
