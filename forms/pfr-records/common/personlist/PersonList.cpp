/*
 * Works on the persons of a pack: checks the loaded rows before output, deletes or renumbers cards
 * in the person file, and brings in persons with sums from two other data folders. The check sees
 * only the rows handed to it, while deletion and renumbering go to the stored cards. An import
 * runs in two stages: the reading stage joins payroll totals to personnel cards by person code,
 * then the adding stage numbers the entries and passes each to the caller's Add. Refusals are
 * shown in a box and logged here, so callers need only the returned result.
 */
#include "forms/pfr-records/common/personlist/PersonList.h"

#include "forms/common/PersonnelReaders.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxSameValues.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"

namespace pfrrecords {

namespace {

const std::string Max = StrOfInt(PackDocumentsMax);

// Each part trimmed, joined by single blanks; an empty part keeps its blanks.
std::string NamesJoined(const std::vector<std::string> &Parts) {
  std::string text;
  // The blank goes in before every part but the first, whatever the part holds: "A", "", "B" gives
  // "A", two blanks, "B".
  for (size_t i = 0; i < Parts.size(); ++i)
    text += (i ? " " : "") + StrTrim(Parts[i]);
  return text;
}

// The other product's folder is looked up, and its absence named (house decision 4).
bool FolderMissing(const std::string &Folder) {
  // An empty path counts as missing without asking the file system. True means missing, so a
  // caller can chain two folders with || and name only the first one absent.
  if (!Folder.empty() && OsFolderExists(Folder))
    return false;
  MsgOK("Внимание!", "\rИмпорт невозможен!\rНе найдена папка данных:\r\"" + Folder + "\"\r",
        "Вернуться");
  LogWrite(0, "- не найдена папка данных \"" + Folder + "\"");
  return true;
}

// A source file that is missing or does not read is named, and nothing is imported (house
// decisions 7 and 12: the import had said it was done with no rows added).
bool FileUnread(const std::string &File) {
  // Called once a read has failed; whether the file exists only chooses the wording. The result is
  // always true, so that "!Read && FileUnread" both reports and refuses.
  const bool missing = !OsFileExists(File);
  MsgOK("Внимание!",
        std::string("\rИмпорт невозможен!\r") +
            (missing ? "Не найден файл данных:" : "Не прочитан файл данных:") + "\r\"" + File +
            "\"\r",
        "Вернуться");
  LogWrite(0, std::string(missing ? "- не найден файл данных \"" : "- не прочитан файл данных \"") +
                  File + "\"");
  return true;
}

} // namespace

std::string PersonListRowText(const TPersonListRow &Row) {
  return "(" + Row.Number + ") " + Row.Surname + " " + Row.Name + " " + Row.Patronymic;
}

// Only tells: the caller does the counting and the refusing. Count appears in the box alone, so a
// LogLine that needs it must already hold it.
void PackOverfullTell(int Count, const std::string &LogLine) {
  MsgOK("Внимание!",
        "\rДокументов в пачке: " + StrOfInt(Count) + "\rПачка должна быть разделена на несколько!" +
            "\r(Максимальное количество документов в пачке: " + Max + ")\r" +
            "\rДля этого нужно завершить работу с пачкой" + "\rи нажать кнопку \"по " + Max +
            "\".\r",
        "Да");
  LogWrite(0, LogLine);
}

bool RegisterCheck(const std::vector<TPersonListRow> &Rows) {
  bool ok = true;
  // The rows sharing a number are looked up by it, in the order of a walk over every pair.
  std::vector<std::string> numbers;
  // Kept parallel to Rows, because the indexes the walk hands back are used on Rows directly.
  numbers.reserve(Rows.size());
  for (const TPersonListRow &row : Rows)
    numbers.push_back(row.Snils);
  const bool walked = SameValuePairsWalk(numbers, [&](size_t I, size_t J) {
    const TPersonListRow &a = Rows[I], &b = Rows[J];
    // Set before the question is asked, so a user who continues through every pair still gets
    // false at the end.
    ok = false;
    LogWrite(0, "Дублирование СНИЛС \"" + a.Snils + "\" " + PersonListRowText(a) + " = " +
                    PersonListRowText(b));
    return MsgOKCancel("Внимание!",
                       "\rОбнаружено совпадение страховых номеров!\r\"" + a.Snils + "\" " + "\r" +
                           PersonListRowText(a) + "\r" + PersonListRowText(b) + "\r" +
                           "\rДля продолжения проверки нажмите \"Продолжить\"," +
                           "\rДля прекращения - \"Остановить\".\r",
                       "Продолжить", "Остановить") == mrOK;
  });
  if (!walked)
    return false;
  // The size is looked at only when no number is repeated. A pack of 200 rows passes, 201 is
  // refused.
  if (ok && int(Rows.size()) > PackDocumentsMax) {
    PackOverfullTell(int(Rows.size()), "Документов в пачке больше, чем " + Max);
    return false;
  }
  return ok;
}

bool ZeroCardsRemove(const std::string &FileName, const std::vector<std::string> &SumKeys,
                     int Total, const std::function<void(int, int)> &Progress, int &Removed) {
  // Cleared before the file is opened, so a failed open reports no deletions. After a later
  // failure it still counts the cards already deleted, which nothing here restores.
  Removed = 0;
  TLxBase base;
  base.FileNameSet(FileName);
  if (!base.BaseOpen())
    return false;
  bool ok = true;
  int kept = 0;
  // Record 1 is the field dictionary.
  if (base.RecordFirst())
    while (base.RecordNext()) {
      if (Progress)
        Progress(kept + 1, Total);
      if (!base.View()) {
        ok = false;
        break;
      }
      // One non-zero sum keeps the card. SumKeys must not be empty: with no key to test, this
      // stays true and every card is deleted.
      bool zero = true;
      for (const std::string &key : SumKeys)
        zero = zero && !NumStrNonZero(base.FieldGet(key, ""));
      if (!zero) {
        ++kept;
        continue;
      }
      if (!base.Delete()) {
        ok = false;
        break;
      }
      ++Removed;
      --Total;
    }
  // The end of the loop alone does not tell the end of the file from an error, so the base's error
  // state is asked too, before the close.
  ok = ok && base.Error.Ok();
  base.BaseClose();
  return ok;
}

bool CardsRenumber(TLxBUseIt &Use, const TPersonListEdition &Edition,
                   const std::vector<std::string> &Codes, int Start,
                   const std::function<void(int, int)> &Progress) {
  // The flag run records that the pass has started, which HoldRun's own result cannot tell; ok
  // gathers the failures of single cards.
  bool ok = true, run = false;
  const auto renumber = [&] {
    run = true;
    for (size_t i = 0; i < Codes.size(); ++i) {
      TLxBInfo card;
      // The card is read back only after a successful update, so the log shows the stored values.
      // A failed card still uses up its number: with Start 5 and the second of three failing, the
      // third gets 7.
      if (Use.CardValueUpdateCall(KindCard, Codes[i], Edition.NumberKey,
                                  StrOfInt(Start + int(i))) &&
          Use.CardGetCall(KindCard, Codes[i], card))
        LogWrite(1, " (" + card.FieldGet(Edition.NumberKey, "") + ") " +
                        card.FieldGet(Edition.SurnameKey, "") + " " +
                        card.FieldGet(Edition.NameKey, "") + " " +
                        card.FieldGet(Edition.PatronymicKey, ""));
      else
        ok = false;
      if (Progress)
        Progress(int(i) + 1, int(Codes.size()));
    }
    return true;
  };
  // Held once, the file is read once for the cards' places, not searched for every card.
  if (Codes.empty() || !OsFileExists(Use.FileName()) || (!Use.HoldRun(renumber) && !run))
    renumber();
  return ok;
}

std::vector<TPersonImportEntry> PersonImportEntries(const std::vector<TPayTotal> &Totals,
                                                    const TPersonnelCards &Cards,
                                                    const std::string &Accrual) {
  std::vector<TPersonImportEntry> entries;
  for (const TPayTotal &total : Totals) {
    if (total.Accrual != Accrual)
      continue;
    TPersonImportEntry e;
    e.Code = total.Person;
    e.Sum = total.Sum;
    // Every entry of a code gets its person: one with two totals records is named twice (fault
    // mended: the second row came in without a name or insurance number, a row nobody can tell).
    if (const TForeignRecord *card = Cards.CardOf(e.Code)) {
      e.Surname = card->Field("ФФ");
      e.Name = card->Field("ФИ");
      e.Patronymic = card->Field("ФО");
      e.Snils = card->Field("ФПФН");
    }
    entries.push_back(std::move(e));
  }
  return entries;
}

bool PersonImportRead(const std::string &PayrollData, const std::string &PersonnelData,
                      const std::string &Year, int Month, const std::string &Accrual,
                      std::vector<TPersonImportEntry> &Entries) {
  // Emptied first, so a refusal never leaves entries of an earlier import. True with no entries
  // means both files were read but no total had this accrual.
  Entries.clear();
  if (FolderMissing(PayrollData) || FolderMissing(PersonnelData))
    return false;
  std::vector<TPayTotal> totals;
  const std::string totalsFile = PayTotalsFile(PayrollData, Year, Month);
  if (!PayTotalsRead(totalsFile, totals) && FileUnread(totalsFile))
    return false;
  const std::string personsFile = PathSlashAdd(PersonnelData) + Year + OsPathSep + "Main.LXB";
  TPersonnelCards cards(personsFile);
  if (!cards.Load() && FileUnread(personsFile))
    return false;
  Entries = PersonImportEntries(totals, cards, Accrual);
  return true;
}

int PersonImportAdd(
    const std::vector<TPersonImportEntry> &Entries, int Start,
    const std::function<bool(const TPersonImportEntry &Entry, const std::string &Number)> &Add) {
  int added = 0;
  for (size_t i = 0; i < Entries.size(); ++i) {
    const TPersonImportEntry &e = Entries[i];
    // The number follows the entry's place, not the count added: with Start 10 and the second
    // entry failing, the third still gets 12.
    const std::string number = StrOfInt(Start + int(i));
    const std::string text = "(" + number + ") " + NamesJoined({e.Surname, e.Name, e.Patronymic});
    const bool ok = Add(e, number);
    LogWrite(0, " " + text + (ok ? "" : " - добавление НЕ выполнено"));
    if (ok)
      ++added;
    else if (MsgOKCancel("Внимание",
                         "\r" + text + "\rДобавление НЕ выполнено!\r" +
                             "\rСообщите обслуживающему персоналу.\r",
                         "Продолжить", "Прервать") != mrOK)
      break;
    // Lets waiting window events run between adds, so the program keeps responding during a long
    // import.
    ProcessMessages();
  }
  return added;
}

} // namespace pfrrecords
