/*
 * Sorts the person cards of a pack by a test on each card, and merges packs of one category into
 * the first of them. A move reads the whole source pack and notes whether it holds cards that
 * match and cards that do not; that pair of answers decides between leaving the pack alone, moving
 * the matching cards into a new pack and changing the pack's own card. The tests are plain
 * functions reached through the move rows, so the analysis and the moving step apply the same one.
 * A merge checks the list, groups it, asks once and then appends pack after pack. Pack cards and
 * person files are separate stores, so the order of steps decides what a failure leaves behind.
 */
#include "forms/pfr-records/common/packs/PackMoves.h"

#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/PackUse.h"
#include "framework/storage/LxBFollow.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxKey.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>
#include <array>

namespace pfrpacks {

using namespace pfrlegacy;

namespace {

const std::string CR = "\r";

// An absent field reaches NumStrIsZero as an empty string, so that function decides whether a
// missing sum counts as zero. CardIsUnpaidDebt2010 settles the blank case itself.
bool Zero(TLxBInfo &Card, const char *Key) { return NumStrIsZero(Card.FieldGet(Key, "")); }

// The service periods of a card: the n-th value of each field belongs to the n-th period.
constexpr std::array<const char *, 13> ServiceKeys = {
    "С1", "С2", "СТ", "СО", "СС", "СС1", "СС2", "ССп", "СД", "СД1", "СД2", "СДс", "СДк"};
using TPeriod = std::array<std::string, ServiceKeys.size()>;

// Turns the card's per-field lists into periods by position alone. With two values of С1 and one
// of СТ the result is two periods, and the second has an empty СТ. A card with none of the fields
// gives an empty vector.
std::vector<TPeriod> PeriodsOf(TLxBInfo &Card) {
  std::vector<TPeriod> periods;
  for (size_t k = 0; k < ServiceKeys.size(); ++k) {
    size_t n = 0;
    for (bool more = Card.ItemFind(ServiceKeys[k]); more;
         more = Card.ItemFindNext(ServiceKeys[k]), ++n) {
      // A later field may have more values than the fields before it, so the list grows here as
      // well; the places not filled stay empty strings.
      if (periods.size() <= n)
        periods.resize(n + 1);
      // Trimming makes a value of blanks empty, which AnyOf takes as not present. The blank value
      // still uses up its place n, so the values after it stay with their periods.
      periods[n][k] = StrTrim(Card.ItemValueGet());
    }
  }
  return periods;
}

// The value of a period by its field name.
const std::string &Of(const TPeriod &P, const char *Key) {
  // The keys are C strings, so one side is made a std::string to compare the text and not the
  // pointers.
  for (size_t k = 0; k < ServiceKeys.size(); ++k)
    if (std::string(ServiceKeys[k]) == Key)
      return P[k];
  // Static because a reference to it is returned. A key outside ServiceKeys therefore reads as an
  // empty value.
  static const std::string none;
  return none;
}

bool AnyOf(const TPeriod &P, std::initializer_list<const char *> Keys) {
  for (const char *k : Keys)
    if (!Of(P, k).empty())
      return true;
  return false;
}

// Label may be null, and then nothing is shown. processEvents lets the label repaint inside a long
// loop, but it also delivers other waiting events, so their handlers can run between two cards.
void Progress(QLabel *Label, const std::string &Text) {
  if (!Label)
    return;
  Label->setText(CpToQt(Text));
  QCoreApplication::processEvents();
}

} // namespace

// A card passes when the four sums and the listed fields are zero, it has no С1 at all and at
// least one of ДСЧ and ДНЧ is not zero. ДСЧ of 120.50 with zeros elsewhere passes; one nonzero Ч1
// beside it makes the card fail.
bool CardIsUnpaidDebt(TLxBInfo &Card) {
  if (!Zero(Card, "ССЧ") || !Zero(Card, "СНЧ") || Card.ItemFind("С1") || !Zero(Card, "УСЧ") ||
      !Zero(Card, "УНЧ"))
    return false;
  for (const char *k : {"Ч1",  "Ч2",  "Ч3",  "ЧК",  "Чд1", "Чд2", "Чд3", "ЧдК", "Чх1", "Чх2", "Чх3",
                        "ЧхК", "Ч11", "Ч12", "Ч13", "Ч1К", "Ч21", "Ч22", "Ч23", "Ч2К", "Чс1", "Чс2",
                        "Чс3", "ЧсК", "Чн1", "Чн2", "Чн3", "ЧнК", "Чя1", "Чя2", "Чя3", "ЧяК"})
    if (!Zero(Card, k))
      return false;
  // Without this last condition a card holding nothing but zeros would be taken for a debt.
  return NumStrNonZero(Card.FieldGet("ДСЧ", "")) || NumStrNonZero(Card.FieldGet("ДНЧ", ""));
}

bool CardIsUnpaidDebt2010(TLxBInfo &Card) {
  // A blank value counts as zero.
  const auto zero = [&Card](const char *Key) {
    // The trimmed value is tested for emptiness first, so the answer for a blank does not depend
    // on NumStrIsZero.
    const std::string v = StrTrim(Card.FieldGet(Key, ""));
    return v.empty() || NumStrIsZero(v);
  };
  for (const char *k : {"ССЧ", "СНЧ", "УСЧ", "УНЧ"})
    if (!zero(k))
      return false;
  // zero is negated for the two debt sums, so a card where both are blank has no debt and fails.
  return !Card.ItemFind("С1") && (!zero("ДСЧ") || !zero("ДНЧ"));
}

// The comparison is exact: other letter case or a surrounding blank in ДГВ makes the card fail.
bool CardIsCivilContract(TLxBInfo &Card) {
  return Card.FieldGet("ДГВ", "") == "гражданско-правовой";
}

// One period with one of these fields filled is enough. The СС group is in the list too, so a card
// can pass both this test and CardHasInsuranceServiceOnly.
bool CardHasSpecialService(TLxBInfo &Card) {
  for (const TPeriod &p : PeriodsOf(Card))
    if (AnyOf(p, {"СТ", "СО", "СС", "СС1", "СС2", "ССп", "СД", "СД1", "СД2", "СДс", "СДк"}))
      return true;
  return false;
}

// Both lists are checked within one period, and the first period that fits decides for the card. A
// period with СС alone passes the card even when another period has СТ; a period with both СС and
// СТ does not count.
bool CardHasInsuranceServiceOnly(TLxBInfo &Card) {
  for (const TPeriod &p : PeriodsOf(Card))
    if (!AnyOf(p, {"СТ", "СО", "СД", "СД1", "СД2", "СДс", "СДк"}) &&
        AnyOf(p, {"СС", "СС1", "СС2", "ССп"}))
      return true;
  return false;
}

// A single period may hold С1 and С2 and nothing else. Two periods fail even when both are plain,
// because the size must be exactly one.
bool CardFitsForm62(TLxBInfo &Card) {
  const std::vector<TPeriod> periods = PeriodsOf(Card);
  return periods.empty() ||
         (periods.size() == 1 && !AnyOf(periods[0], {"СТ", "СО", "СС", "СС1", "СС2", "ССп", "СД",
                                                     "СД1", "СД2", "СДс", "СДк"}));
}

// The table is built on the first call and lives until the program ends, so references to its rows
// may be kept. The values are positional and must follow the field order of TPackMoveRow; a field
// added in the middle there shifts each row here.
const std::vector<TPackMoveRow> &PackMoveRows() {
  // clang-format off
  static const std::vector<TPackMoveRow> rows = {
      {TPackMove::Debt, "BitBtnDolg", "Неоплаченные долги", "\"Неоплаченные долги\"", " ОСТАВИТЬ=",
       " ПЕРЕМЕЩАТЬ=",
       "\rВыполнить перемещение подходящих карточек\rв новую пачку \"Неоплаченные долги\"?\r",
       " Пачка \"Неоплаченные долги\" (Dolg", CardIsUnpaidDebt, "СЗВ-6-4", {"СЗВ-6-4"}, "", "\r", false, false, false},
      {TPackMove::Contract, "BitBtnDogovor", "Гражданско-правовой договор",
       "\"гражданско-правовой\"", " Оставить=", " Перемещать=",
       "\rВыполнить перемещение подходящих карточек\rв новую пачку с типом договора:\r"
       "\"гражданско-правовой\"?\r",
       " Пачка \"гражданско-правовой\" (", CardIsCivilContract, "СЗВ-6-4", {"СЗВ-6-4"}, "", "\r", false, false, false},
      {TPackMove::Special, "BitBtnLgot", "Льготный стаж", "со льготными стажами", " Оставить=",
       " Перемещать=",
       "\rВыполнить перемещение подходящих карточек\rв новую пачку со льготными стажами?\r",
       " Пачка со льготными стажами (", CardHasSpecialService, "СЗВ-6-4", {"СЗВ-6-4"}, "", "\r", false, false, false},
      {TPackMove::Insurance, "BitBtnDeti", "Страховой стаж", "со страховыми стажами", " Оставить=",
       " Перемещать=",
       "\rВыполнить перемещение подходящих карточек\rв новую пачку со страховыми стажами?\r",
       " Пачка со страховыми стажами (", CardHasInsuranceServiceOnly, "СЗВ-6-4", {"СЗВ-6-4"},
       "Переместить подходящие карточки в пачку только со страховыми стажами (ДЕТИ, ДЕКРЕТ и "
       "т.п.)", "\r", false, false, false},
  };
  // clang-format on
  return rows;
}

// Form62 has no row in this table and would get the first one, Debt. That move has to come with
// its own row through the PackMoveRun overload that takes one.
const TPackMoveRow &PackMoveRowOf(TPackMove Move) {
  for (const TPackMoveRow &r : PackMoveRows())
    if (r.Move == Move)
      return r;
  return PackMoveRows().front();
}

namespace {

// The debt member's whole-pack step: the person file renamed to the next debt number first
// (never onto a file there), then the four fields of the pack card (fault mended: a person
// file already under the new name was deleted with its persons, and a card changed before a
// failed rename was left with a number whose file is not there).
bool DebtPackTurn(TKardUse &Kard, TLegacyEdition &Edition, const TPackSource &Source,
                  const TPackMoveRow &Row, std::string &NewNumber) {
  LogWrite(1, " Замена типа формы на \"Неоплаченные долги\"...");
  int32_t number = 0;
  // NewNumber is filled before the rename is tried, so the caller's string may hold the new number
  // even when the result is Failed.
  NewNumber = PackNumberFree(Edition, true, number);
  const TPackRename renamed = PackFileRename(Edition, Source.PackNumber, NewNumber);
  // Any outcome other than Renamed ends the step before the pack card is touched.
  bool ok = renamed == TPackRename::Renamed;
  LogWrite(0, " Переименование \"" + PackFileName(Edition, Source.PackNumber) + "\" => \"" +
                  PackFileName(Edition, NewNumber) + "\" " + (ok ? "" : "НЕ ") + "выполнено");
  if (!ok)
    MsgCancel("Сообщение",
              CR + "Переименование в файл \"" + PackFileName(Edition, NewNumber) +
                  "\" НЕ выполнено." + CR,
              "Продолжить");
  bool updated = ok;
  // The number goes last on purpose of order: the chain stops at the first failed update, so when
  // Долг, ФРМ or СВД cannot be written, ПАЧ still names the old file, which is the name the rename
  // below gives back.
  for (const auto &[key, value] : std::initializer_list<std::pair<const char *, std::string>>{
           {"Долг", "1"}, {"ФРМ", Row.Form}, {"СВД", ""}, {"ПАЧ", NewNumber}})
    updated = updated && Kard.CardValueUpdate(0, Source.Code, key, value);
  // A pack card that could not be changed keeps its person file under its own number.
  if (ok && !updated)
    PackFileRename(Edition, NewNumber, Source.PackNumber);
  // From here ok stands for the rename and the card together, so the highest debt number and the
  // success box follow a complete turn only.
  ok = updated;
  if (ok) {
    Edition.Report().DebtPackNumberMax = StrOfInt(number);
    MsgOK("Сообщение",
          CR + "Тип формы пачки (" + Source.PackNumber + ") изменен на \"Неоплаченные долги\"." +
              CR,
          "Продолжить");
  }
  LogWrite(0, std::string(" Замена типа формы на \"Неоплаченные долги\" ") + (ok ? "" : "НЕ ") +
                  "выполнена");
  return ok;
}

// The SZV-6-2 member's whole-pack step: the pack's form only.
bool FormPackTurn(TKardUse &Kard, const TPackSource &Source, const TPackMoveRow &Row) {
  LogWrite(1, std::string(" Замена типа формы на ") + Row.Form + "...");
  // The number stays the same, so no person file has to be renamed and a failure leaves nothing to
  // undo.
  const bool ok = Kard.CardValueUpdate(0, Source.Code, "ФРМ", Row.Form);
  if (ok)
    MsgOK("Сообщение",
          CR + "Тип формы пачки (" + Source.PackNumber + ") изменен на \"" + Row.Form + "\"." + CR,
          "Продолжить");
  LogWrite(0, std::string(" Замена типа формы на \"") + Row.Form + "\" " + (ok ? "" : "НЕ ") +
                  "выполнена");
  return ok;
}

// Like FormPackTurn this writes one field of the pack card, here the contract type; the form, the
// number and the person file stay as they are.
bool ContractPackTurn(TKardUse &Kard, const TPackSource &Source) {
  LogWrite(1, " Замена типа договора на \"гражданско-правовой\"...");
  const bool ok = Kard.CardValueUpdate(0, Source.Code, "ДГВ", "гражданско-правовой");
  if (ok)
    MsgOK("Сообщение",
          CR + "Тип формы пачки (" + Source.PackNumber + ") изменен на \"гражданско-правовой\"." +
              CR,
          "Продолжить");
  LogWrite(0, std::string(" Замена типа договора на \"гражданско-правовой\" ") + (ok ? "" : "НЕ ") +
                  "выполнена");
  return ok;
}

// The moving step: a new pack of the next number without a person file, the matching cards
// appended to its file and only then taken from the source.
TPackMoved CardsToNewPack(TKardUse &Kard, TLegacyEdition &Edition, const TPackSource &Source,
                          const TPackMoveRow &Row, QLabel *Label, int32_t Count,
                          std::string &NewNumber) {
  Progress(Label, "Ожидайте...");
  const bool debt = Row.Move == TPackMove::Debt;
  int32_t number = 0, kind = 0;
  // Debt packs and ordinary packs have separate highest numbers in the report, so debt is passed
  // here and again picks the field to raise below. NewNumber is the number as pack text, number
  // the plain integer for the log and that field.
  NewNumber = PackNumberFree(Edition, debt, number);
  // The record is made with the source pack at hand; the assignments that follow replace what must
  // differ in the new pack.
  TPackRecordNew record = PackRecordOf(Kard, Source, NewNumber, debt);
  record.Frm = Row.Form;
  if (debt)
    record.Svd.clear();
  else if (Row.Move == TPackMove::Form62)
    record.Svd = "исходные";
  std::string ignored;
  // The contract type is set only when the source card's ГОД can be read. The call serves as a
  // check, and the value it reads is not used.
  if (Row.Move == TPackMove::Contract && Kard.CardValueDefGet(0, Source.Code, "ГОД", "", ignored))
    record.Dgv = "гражданско-правовой";
  std::string code;
  // The register record comes before any work on the files, so a refusal here leaves the source
  // pack's person file unopened and its cards in place.
  if (!PackRecordAdd(Kard, kind, code, record)) {
    PackNotCreatedShow("Перемещение карточек прекращено.");
    LogWrite(0, std::string(" Перемещение карточек в пачку ") + Row.Target + " ПРЕКРАЩЕНО");
    return TPackMoved::Refused;
  }
  // The highest number is raised only after the record exists, so a refused pack does not use up a
  // number in the report.
  LogWrite(0, Row.Created + StrOfInt(number) + ") создана");
  (debt ? Edition.Report().DebtPackNumberMax : Edition.Report().PackNumberMax) = StrOfInt(number);
  // The new pack's person file takes the catalogue of its form's cards.
  const std::unique_ptr<TPackUse> target = PackUseMake(Row.Form);
  target->FileNameSet(PackFileName(Edition, NewNumber));
  TLxBase file, source;
  file.FileNameSet(target->FileName());
  source.FileNameSet(PackFileName(Edition, Source.PackNumber));
  // The new pack has no person file yet, so BaseControl has to run before the file is opened; when
  // it fails, BaseOpen is not tried.
  bool ok = target->BaseControl(true, true, true) && file.BaseOpen();
  int32_t moved = 0;
  if (ok && source.BaseOpen()) {
    LogWrite(1, std::string(" Перемещение карточек в пачку ") + Row.Target + "...");
    // Each card read shows its place among those the analysis counted.
    int32_t n = 0;
    const auto test = [&](TLxBInfo &Card) {
      Progress(Label, "Обработка: " + StrOfInt(++n) + " / " + StrOfInt(Count));
      return Row.Test(Card);
    };
    // RecordGo steps over the system records first, so that the test is given person cards.
    ok = source.RecordGo(target->SysRecordCount) && CardsMoveIf(source, file, 0, test, moved);
    // BaseClose stands on the left of the && so that it runs even after a failed move. A close
    // that fails turns the whole move into a failure.
    ok = source.BaseClose() && ok;
    LogWrite(0, std::string(" Перемещение карточек в пачку ") + Row.Target + " завершено");
  } else
    ok = false;
  file.BaseClose();
  Progress(Label, "");
  if (!ok) {
    // A move that stopped says so (house decision 7). The new pack stays: the refresh makes its
    // person file when it could not be made.
    MsgCancel("Внимание",
              CR + "Карточку пачки " + Source.PackNumber + " не удалось перенести!" + CR + CR +
                  "Перемещение карточек прекращено." + CR,
              "Отмена");
    return TPackMoved::Failed;
  }
  return TPackMoved::Moved;
}

} // namespace

// Kept apart from PackMoveRun because a row with EndLogAfterRecount does not get this line there,
// and whoever recounts the packs needs the same text.
std::string PackMoveEndText(const TPackMoveRow &Row) {
  return std::string("Перемещение подходящих карточек в пачку ") + Row.Target + " завершено";
}

TPackMoved PackMoveRun(TKardUse &Kard, TLegacyEdition &Edition, const TPackSource &Source,
                       TPackMove Move, QLabel *Label, std::string &NewNumber) {
  return PackMoveRun(Kard, Edition, Source, PackMoveRowOf(Move), Label, NewNumber);
}

// Decides by two flags, go for a matching card and keep for one that is not. With 3 of 10 cards
// matching both are set and the 3 go to a new pack; with 10 of 10 only go is set and the pack
// itself is changed; with none the user is told there is nothing to move. Cancelling a question
// leaves the result at Nothing.
TPackMoved PackMoveRun(TKardUse &Kard, TLegacyEdition &Edition, const TPackSource &Source,
                       const TPackMoveRow &Row, QLabel *Label, std::string &NewNumber) {
  const TPackMoveRow &row = Row;
  const TPackMove Move = Row.Move;
  LogWrite(0, std::string("Перемещение подходящих карточек в пачку ") + row.Target + "...");
  TPackMoved result = TPackMoved::Nothing;
  // result is captured by reference, so finish returns what it holds at the time of the call. The
  // early exits therefore give Nothing, and each exit passes the same end line.
  const auto finish = [&] {
    if (!row.EndLogAfterRecount)
      LogWrite(0, PackMoveEndText(row));
    return result;
  };
  // A pack without a code, of a form the row does not take, or already a debt pack ends here with
  // no box shown; the log has just the start and end lines.
  if (Source.Code.empty() || std::ranges::find(Row.Sources, Source.Form) == Row.Sources.end() ||
      Source.Debt)
    return finish();
  const std::unique_ptr<TPackUse> use = PackUseMake(Source.Form);
  use->FileNameSet(PackFileName(Edition, Source.PackNumber));
  TLxBase base;
  base.FileNameSet(use->FileName());
  // A missing person file is not reported as an error: the move ends with Nothing and without a
  // box.
  if (!OsFileExists(use->FileName()) || !base.BaseOpen())
    return finish();
  Progress(Label, "Анализ информации...");
  LogWrite(1, " Анализ пачки (" + Source.PackNumber + ")...");
  int32_t count = 0;
  bool keep = false, go = false;
  // RecordGo stands on the system records and the first RecordNext reaches the first card. If
  // either fails the loop is skipped and both flags stay false.
  for (bool more = base.RecordGo(use->SysRecordCount) && base.RecordNext(); more;
       more = base.RecordNext())
    if (base.View()) {
      // The loop runs on after both flags are set, because the full count is the total that
      // CardsToNewPack shows in its progress.
      ++count;
      Progress(Label, "Анализ информации: " + StrOfInt(count));
      (row.Test(base) ? go : keep) = true;
    }
  // The file has to be closed before the steps below, which open it again or rename it. A failed
  // close makes the analysis unusable, and no question is asked.
  const bool read = base.BaseClose();
  LogWrite(0,
           " Анализ пачки (" + Source.PackNumber + ") завершен=" + (read ? "успешно" : "НЕУДАЧНО"));
  Progress(Label, "");
  if (!read)
    return finish();
  LogWrite(0, " Записей=" + StrOfInt(count) + row.Keep + (keep ? "есть" : "НЕТ") + row.Go +
                  (go ? "есть" : "НЕТ"));
  // An empty pack leaves both flags false. With EmptyWhole off it ends here as NoCards; with it
  // on, it passes this test and the keep branch and is offered as a whole pack.
  if (!go && (keep || !row.EmptyWhole)) {
    const std::string none = std::string(" НЕТ карточек для пачки ") + row.Target;
    if (!row.NoCardsLogAfterBox)
      LogWrite(0, none);
    MsgOK("Внимание",
          CR + "Ни одной карточки текущей пачки (" + Source.PackNumber + ")" + CR +
              "перемещать не нужно." + CR,
          "Продолжить");
    if (row.NoCardsLogAfterBox)
      LogWrite(0, none);
    result = TPackMoved::NoCards;
  } else if (keep) {
    // NewNumber is written inside CardsToNewPack, so it keeps the caller's value when the user
    // declines.
    if (MsgOKCancel("Внимание", row.Question, "Выполнить", "Отменить") == mrOK)
      result = CardsToNewPack(Kard, Edition, Source, row, Label, count, NewNumber);
  } else if (Move == TPackMove::Debt) {
    if (MsgOKCancel("Внимание",
                    CR + "Все карточки текущей пачки (" + Source.PackNumber + ")" + CR +
                        "подходят для пачки \"Неоплаченные долги\"." + CR + CR +
                        "Изменить тип формы пачки на" + Row.TurnJoin + "\"Неоплаченные долги\"?" +
                        CR,
                    "Изменить", "Отменить") == mrOK)
      result = DebtPackTurn(Kard, Edition, Source, Row, NewNumber) ? TPackMoved::WholePack
                                                                   : TPackMoved::Failed;
  } else if (Move == TPackMove::Form62) {
    if (MsgOKCancel("Внимание",
                    CR + "Все карточки текущей пачки (" + Source.PackNumber + ")" + CR +
                        "подходят для пачки СЗВ-6-2." + CR + CR +
                        "Изменить тип формы пачки на \"СЗВ-6-2\"?" + CR,
                    "Изменить", "Отменить") == mrOK)
      result = FormPackTurn(Kard, Source, Row) ? TPackMoved::WholePack : TPackMoved::Failed;
  } else if (Move == TPackMove::Contract) {
    if (MsgOKCancel("Внимание",
                    CR + "Все карточки текущей пачки (" + Source.PackNumber + ")" + CR +
                        "подходят для пачки \"гражданско-правовой\"." + CR + CR +
                        "Изменить тип договора пачки на" + CR + "\"гражданско-правовой\"?" + CR,
                    "Изменить", "Отменить") == mrOK)
      result = ContractPackTurn(Kard, Source) ? TPackMoved::WholePack : TPackMoved::Failed;
  } else {
    // The special and insurance moves have no field of the pack card to change, so a pack that
    // matches whole stays as it is and the result remains Nothing.
    LogWrite(0, " НЕ требуется каких-дибо действий");
    MsgOK("Внимание",
          CR + "Все карточки текущей пачки (" + Source.PackNumber + ")" + CR +
              "подходят для пачки " + row.Target + "." + CR + CR +
              "Каких-либо действий не требуется!" + CR,
          "Продолжить");
  }
  return finish();
}

std::vector<TMergeGroup> MergeGroupsOf(const std::vector<TMergeRow> &Rows,
                                       const std::vector<std::string> &Forms) {
  // Groups stand in the order their categories first appear. Rows A/1, B/2, A/3 give A with packs
  // 1 and 3, then B with pack 2. The first pack listed in a category becomes the result of
  // PacksMerge, so the order of Rows matters.
  std::vector<TMergeGroup> groups;
  for (const TMergeRow &r : Rows) {
    if (std::find(Forms.begin(), Forms.end(), r.Form) == Forms.end())
      continue;
    auto g = std::find_if(groups.begin(), groups.end(),
                          [&](const TMergeGroup &G) { return G.Category == r.Category; });
    // Inserting can move the vector's storage, so g takes the iterator that insert returns.
    if (g == groups.end())
      g = groups.insert(groups.end(), {r.Category, {}, {}});
    // Packs and Codes grow together: the same index means the same pack in both, and PacksMerge
    // relies on it.
    g->Packs.push_back(r.PackNumber);
    g->Codes.push_back(r.Code);
  }
  return groups;
}

namespace {

std::string Joined(const std::vector<std::string> &Texts) {
  std::string s;
  for (const std::string &t : Texts)
    s += (s.empty() ? "" : ", ") + t;
  return s;
}

// Appends the cards of Pack's person file to the result pack's under codes no card of the
// result has; the pack's own file is not changed. Seen follows the result's cards over the
// group's packs.
bool PackAppend(TLegacyEdition &Edition, TLxKey &Codes, TLxBFollow &Seen, const std::string &Result,
                const std::string &Pack) {
  return CardsAppendRecoded(PackFileName(Edition, Result), PackFileName(Edition, Pack),
                            TNovaUse().SysRecordCount, Codes, Seen);
}

} // namespace

// The extern declaration in the header gives this constant external linkage; without it a const at
// namespace scope would be local to this file.
const TPackMerge PackMergeSzv64{
    .Form = "СЗВ-6-4", .NoPacks = "\rНет пачек \"СЗВ-6-1 (-2, -4)\"!\r", .RefusalEndLogged = true};

// The return value tells whether the totals are to be recounted, not whether the merge succeeded:
// it is also true when no pack fits, when the user declines and when an append fails.
bool PacksMerge(TKardUse &Kard, TLegacyEdition &Edition, const std::vector<TMergeRow> &Rows,
                const std::function<void(const std::string &Code)> &Delete,
                const TPackMerge &Merge) {
  const std::string &Form = Merge.Form;
  LogWrite(0, "Объединение пачек...");
  const auto done = [](bool Result) {
    LogWrite(0, "Объединение пачек завершено");
    return Result;
  };
  // The whole list is checked before anything is changed, and a pack counts here even when its
  // form would keep it out of the groups. The default Kind of -1 passes.
  for (const TMergeRow &r : Rows)
    if (r.Kind > 0) {
      MsgCancel("Внимание!",
                CR + "Перед объединением пачек нужно удалить" + CR +
                    "\"корректирующие\" и \"отменяющие\" пачки!" + CR,
                "Отмена");
      return Merge.RefusalEndLogged ? done(false) : false;
    }
  const std::vector<TMergeGroup> groups = MergeGroupsOf(Rows, Edition.Rules.PackForms);
  // Only the refusal for corrective packs leaves the totals unrefreshed.
  if (groups.empty()) {
    MsgCancel("Сообщение", Merge.NoPacks, "Отмена");
    return done(true);
  }
  std::string question = CR + "Объединить данные пачек по категориям:";
  for (const TMergeGroup &g : groups) {
    LogWrite(0, " \"" + g.Category + "\": " + Joined(g.Packs));
    question += CR + g.Category + ": " + Joined(g.Packs);
  }
  if (MsgOKCancel("Внимание", question + CR, "Да", "Нет") != mrOK)
    return done(true);
  // One code source serves all groups, while seen below starts anew for each, because it follows
  // the cards of one result pack.
  TLxKey codes(1, 32, '0', '9');
  for (const TMergeGroup &g : groups) {
    const std::string &result = g.Packs.front();
    LogWrite(0, " Объединенная пачка-результат: \"" + result + "\"");
    MsgOK("Сообщение", CR + "Объединенная пачка-результат: \"" + result + "\"" + CR, "Продолжить");
    bool ok = true;
    TLxBFollow seen;
    // Index 0 is the result itself. A category with a single pack skips the loop and still has its
    // form changed below.
    for (size_t i = 1; ok && i < g.Packs.size(); ++i) {
      const std::string &pack = g.Packs[i];
      LogWrite(0, " \"" + result + "\"=\"" + result + "\"+\"" + pack + "\"");
      ok = PackAppend(Edition, codes, seen, result, pack);
      // Leaving before the box and Delete keeps a pack whose cards were not all appended from
      // being offered for deletion. Packs appended earlier in the group have already been passed
      // to Delete.
      if (!ok)
        break;
      MsgOK("Внимание", CR + "Пачка \"" + pack + "\" не нужна." + CR + "Ее можно удалить." + CR,
            "Продолжить");
      LogWrite(0, " Пачка \"" + pack + "\" не нужна");
      if (Delete)
        Delete(g.Codes[i]);
    }
    // The result pack keeps its old form after a failed append, and the next category is still
    // merged.
    if (!ok)
      continue;
    ok = Kard.CardValueUpdate(0, g.Codes.front(), "ФРМ", Form);
    const std::string text =
        "Тип формы пачки \"" + result + "\" " + (ok ? "" : "НЕ ") + "изменен на \"" + Form + "\"";
    LogWrite(0, " " + text);
    MsgOK("Внимание", CR + text + "." + CR, "Продолжить");
  }
  return done(true);
}

} // namespace pfrpacks
