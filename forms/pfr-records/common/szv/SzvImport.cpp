/*
 * Fills the person list in bulk, either from personnel cards marked in a picker or from a text
 * file. Both ways take the persons now listed, or none if the user has them removed, build a
 * complete new vector and hand it to PersonsPut, which replaces the list in one step. Until then
 * the list itself is untouched, so a cancelled dialog or an unreadable file leaves it as it was.
 * The text way first merges the lines into that vector by names and numbers, and logs the outcome
 * afterwards.
 */
#include "forms/pfr-records/common/szv/SzvImport.h"

#include "forms/common/PersonnelReaders.h"
#include "forms/pfr/common/ImportProgress.h"
#include "framework/output/EFFile.h"
#include "framework/output/HeadVar.h"
#include "framework/output/Peop.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxDir.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxInfo.h"
#include "framework/ui/LxMaster.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QLabel>
#include <map>
#include <tuple>

namespace pfrrecords {

namespace {

std::string PersonLogText(const std::vector<std::string> &F) {
  return "  \"" + F[pfSnils] + "\" (" + F[pfInn] + ") \"" + F[pfSurname] + " " + F[pfName] + " " +
         F[pfPatronymic] + "\"";
}

// The widget that had the focus may have been hidden or disabled in the meantime; the focus then
// goes to the fallback, if there is one.
void FocusBack(QWidget *Focused, QWidget *Otherwise) {
  if (Focused && Focused->isVisible() && Focused->isEnabled())
    Focused->setFocus();
  else if (Otherwise)
    Otherwise->setFocus();
}

} // namespace

void CardsImportNotice() {
  MsgOKTextLast("Внимание!", "Продолжить",
                "\rДоступны для импорта только сведения о\rзастрахованных лицах, у которых:\r- "
                "корректно указан СНИЛС;\r- имеется запись о стаже в отчетном периоде.\r\rЕсли "
                "требуется выбрать иного сотрудника,\rнапример без записей о стаже,\rто нужно "
                "выделить строку с этим сотрудником\rи нажать кнопку \"Разрешить\".\r");
}

// Rows must hold the complete list, kept persons included, because the store is cleared first.
void PersonsPut(const TSzvImportWindow &W, const std::vector<TPerson> &Rows) {
  W.List->Store().Clear();
  W.List->RowsAppend(Rows);
  if (W.Progress)
    W.Progress->clear();
  W.Modified();
}

// With ";" as first character, ";A;B" gives "A", "B" and three empty fields, while ";A;;C" keeps
// the second one empty and puts "C" third.
std::vector<std::string> TextLineFields(const std::string &Line) {
  if (Line.empty())
    return {};
  std::vector<std::string> fields(pfCount);
  const char sep = Line[0];
  size_t from = 1;
  // from may equal the line's length after a closing separator; substr then yields an empty field,
  // and the loop ends at the break.
  for (int f = 0; f < pfCount && from <= Line.size(); ++f) {
    const size_t end = Line.find(sep, from);
    fields[size_t(f)] = Line.substr(from, end == std::string::npos ? end : end - from);
    if (end == std::string::npos)
      break;
    from = end + 1;
  }
  return fields;
}

// An empty number says nothing against a match, so two numbers conflict when both are filled and
// differ.
bool TextsCompatible(const std::string &A, const std::string &B) {
  return A == B || A.empty() || B.empty();
}

void TextLinesMerge(std::vector<TPerson> &Listed, const std::vector<std::string> &Lines,
                    std::vector<std::string> &Log) {
  // The listed persons by their names, each name in list order.
  using TNames = std::tuple<std::string, std::string, std::string>;
  // Positions are kept rather than pointers, since Listed grows during the merge and may move its
  // elements.
  std::map<TNames, std::vector<size_t>> byNames;
  for (size_t i = 0; i < Listed.size(); ++i)
    byNames[{Listed[i][pfSurname], Listed[i][pfName], Listed[i][pfPatronymic]}].push_back(i);
  for (const std::string &line : Lines) {
    const std::vector<std::string> f = TextLineFields(line);
    if (f.empty())
      continue;
    // Several persons can share the same names, so each is tried in list order and the first with
    // compatible numbers takes the line. Names not met before get an empty entry here, and the
    // line goes on to be added.
    std::vector<size_t> &same = byNames[{f[pfSurname], f[pfName], f[pfPatronymic]}];
    bool merged = false;
    for (size_t i : same) {
      TPerson &p = Listed[i];
      if (!TextsCompatible(p[pfSnils], f[pfSnils]) || !TextsCompatible(p[pfInn], f[pfInn]))
        continue;
      // A listed person with INN "77" and no SNILS, met by a line with SNILS "123" and no INN,
      // ends up with both; a number already there is kept.
      if (p[pfSnils].empty())
        p[pfSnils] = f[pfSnils];
      if (p[pfInn].empty())
        p[pfInn] = f[pfInn];
      // One log entry is pushed for each line that has fields, merged or added; PersonsTextLoad
      // pairs entries with lines by that count.
      Log.push_back(PersonLogText(f) + " повтор");
      merged = true;
      break;
    }
    if (merged)
      continue;
    Log.push_back(PersonLogText(f));
    TPerson added(pfCount);
    for (int k = 0; k < pfCount; ++k)
      added[size_t(k)] = StrTrim(f[size_t(k)]);
    // A later line finds him under the names as the list now holds them.
    byNames[{added[pfSurname], added[pfName], added[pfPatronymic]}].push_back(Listed.size());
    Listed.push_back(std::move(added));
  }
}

// The card is reached through a callback by key, so this conversion does not depend on where the
// card comes from.
TPerson PersonOfCard(const std::function<std::string(const std::string &)> &Field,
                     std::string &Notice) {
  TPerson p(pfCount);
  const std::array<std::string, 3> names = PfrNamesTake(Field, "  ", Notice);
  for (int k = 0; k < 3; ++k)
    p[size_t(k)] = names[size_t(k)];
  p[pfSnils] = StrTrim(Field("ФПФН"));
  p[pfInn] = StrTrim(Field("ФИНН"));
  return p;
}

void PersonsImport(const TSzvImportWindow &W, const THeadVarFss &Globals, const std::string &Year,
                   const std::string &Month) {
  LogWrite(0, " Импорт...");
  // The answer is merely remembered: the listed persons go when the picker is confirmed and
  // PersonsPut runs, so cancelling the picker keeps them even after "Удалить".
  bool empty = false;
  if (W.List->Count() > 0 &&
      MsgOKCancelTextLast("Внимание", "Удалить", "Оставить",
                          "\rУдалить уже имеющиеся сведения\rо застрахованных лицах?\r") == mrOK) {
    LogWrite(0, "  \"Удалить уже имеющиеся сведения?\" = \"УДАЛИТЬ\"");
    empty = true;
  }
  CardsImportNotice();
  // The leading "\r" guarantees a character for the pop_back below; if no name part was noted, the
  // string is empty after it and no box is shown.
  std::string notes = "\r";
  {
    TFormPeop peop(Globals, W.Window);
    const int year = IntOfStr(Year), month = IntOfStr(Month);
    peop.List->PeriodStart = MonthStartYMD(year, month, "");
    peop.List->PeriodEnd = MonthEndYMD(year, month, "");
    peop.List->Year = Year;
    if (peop.CardsImportShow() == mrOK) {
      std::vector<TPerson> rows;
      if (!empty)
        rows = PersonsShown(W.List->Store());
      const size_t n = peop.ImportCodes.size();
      for (size_t i = 0; i < n; ++i) {
        TLxBInfo card;
        // A card that cannot be fetched is passed over without a row, and the import goes on with
        // the next one.
        if (peop.CardGet(peop.ImportCodes[i], card)) {
          TPerson p = PersonOfCard(
              [&card](const std::string &Key) { return card.FieldGet(Key, ""); }, notes);
          LogWrite(0, "  + \"" + PersonFullName(p) + "\"");
          rows.push_back(std::move(p));
          ProgressShow(W.Progress, i, n);
        }
      }
      PersonsPut(W, rows);
    }
  }
  notes.pop_back();
  if (!notes.empty())
    InfoSizedTextShow("Особые ФИО для ПФР...", "Закрыть", 520, 400, "", notes);
  LogWrite(0, " Импорт завершен");
}

void PersonsTextLoad(const TSzvImportWindow &W, QWidget *Button, const std::string &LogFolder) {
  LogWrite(0, "Загрузка из текстового файла...");
  // Taken before the button is disabled, because Qt moves the focus away from a widget that gets
  // disabled.
  QWidget *focused = QApplication::focusWidget();
  Button->setEnabled(false);
  // The destructor restores the button and the focus and logs the end on each return below. The
  // button is enabled before FocusBack, which would otherwise refuse it as the focus target.
  struct TDone {
    QWidget *Focused, *Button;
    ~TDone() {
      Button->setEnabled(true);
      FocusBack(Focused, Button);
      LogWrite(0, "Загрузка из текстового файла завершена");
    }
  } done{focused, Button};

  std::string folder = LogFolder;
  if (!FolderResolve(folder, "../Temp", true, true))
    return;
  TLxOpenDialog dialog;
  dialog.Title = "Загрузка из текстового файла...";
  dialog.Filter = "(*.txt) Текстовый файл|*.txt|(*.*) Все файлы|*.*";
  dialog.DefaultExt = "txt";
  dialog.InitialDir = folder;
  if (!dialog.Execute(W.Window))
    return;
  std::vector<std::string> lines;
  // A file that cannot be read is named in a box of our own (house decision 7).
  if (!FileLinesRead(dialog.FileName, lines)) {
    MsgCancelTextLast("Внимание!", "Отмена",
                      "\rНе удалось прочитать файл:\r\"" + dialog.FileName + "\"\r");
    return;
  }
  std::vector<TPerson> listed = PersonsShown(W.List->Store());
  if (!listed.empty() &&
      MsgOKCancelTextLast("Внимание", "Удалить", "Оставить",
                          "\rУдалить уже имещиеся сведения\rо застрахованных лицах?\r") == mrOK)
    listed.clear();
  std::vector<std::string> log;
  TextLinesMerge(listed, lines, log);
  // The progress counts the file's lines, empty ones among them, as the user sees the file;
  // the merge left a log line for each line that holds a person.
  size_t logged = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!TextLineFields(lines[i]).empty() && logged < log.size())
      LogWrite(0, log[logged++]);
    ProgressShow(W.Progress, i, lines.size());
  }
  PersonsPut(W, listed);
}

} // namespace pfrrecords
