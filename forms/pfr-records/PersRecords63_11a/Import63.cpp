/*
 * Brings people from the personnel cards into the open pack, together with their payroll records
 * for the pack's year. PersonsImport63 reads the payroll index, shows a picker with one row per
 * person and tariff, and hands the chosen codes and tariffs to PersonsImport63Run. That function
 * corrects a person already in the pack's file or adds a new one, through the same editor for all.
 * The payroll index and the picker must live until the run ends, because the callbacks refer to
 * them.
 */
#include "forms/pfr-records/PersRecords63_11a/Import63.h"

#include "forms/common/ForeignBase.h"
#include "forms/pfr/common/ImportProgress.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"

#include <QLabel>

namespace persrecords63_11a {

using namespace pfrlegacy;

// Payroll is kept by reference in RowsOf, so it must outlive the descriptor, while Fits is copied
// into each column that needs it.
TFormPeopDescriptor PeopTariffDescriptor(const TDedUzavIndex &Payroll,
                                         std::function<bool(const std::string &Tariff)> Fits) {
  TFormPeopDescriptor d = PeopInsuredDescriptor();
  // A row gets the mark "0" only if the person has a pension number and the row's tariff fits the
  // pack; otherwise the mark is empty. The tariff column shows the plus image by the same tariff
  // test, but without looking at the number.
  d.Columns = {
      PeopMarkColumn([Fits](TPeopCard &Card) {
        return !StrTrim(Card.Field("ФПФН")).empty() && Fits(Card.RowValue) ? std::string("0")
                                                                           : std::string();
      }),
      PeopNumberColumn("Таб.номер", TLxWidthKind::WeightOverCaption, 10, " 0000 "),
      PeopNameColumn("Фамилия", "ФФ", true),
      PeopNameColumn("Имя", "ФИ", false),
      PeopNameColumn("Отчество", "ФО", false),
      {.Column = {.WidthKind = TLxWidthKind::WeightOverCaption,
                  .Width = 20,
                  .Caption = " 000-000-000 00 ",
                  .HeaderText = "Номер свидетельства ПФР",
                  .Storage = TLxStorage::Shown,
                  .CellAlign = TLxAlign::Center},
       .Field = "ФПФН"},
      {.Column = {.WidthKind = TLxWidthKind::Caption,
                  .Caption = " Тариф ",
                  .HeaderText = "Тариф",
                  .Storage = TLxStorage::Hooked,
                  .CellAlign = TLxAlign::Center},
       .Value = [](TPeopCard &Card) { return Card.RowValue; },
       .Image = [Fits](const std::string &Tariff) { return Fits(Tariff) ? int(ppPlus) : -1; },
       .Text = [](const std::string &Tariff) { return Tariff; }},
      PeopSpacerColumn(),
  };
  // Gives one row per payroll record, so someone with two tariffs appears twice and each can be
  // chosen by itself. Without records a single empty tariff is returned, which keeps the person in
  // the list.
  d.RowsOf = [&Payroll](TPeopCard &Card) {
    std::vector<std::string> tariffs;
    if (const auto *records = Payroll.RecordsOf(Card.Field("К")))
      for (const TForeignRecord &r : *records)
        tariffs.push_back(r.Field("ТРФ"));
    if (tariffs.empty())
      tariffs.emplace_back();
    return tariffs;
  };
  // Counted from zero, 6 is the tariff column: mark, number, three names, pension number, tariff.
  // Adding a column before it means changing this index, or the import receives another column's
  // values.
  d.ResultColumns = {6};
  d.Allow = d.Stag = false;
  return d;
}

// Codes and Tariffs run in parallel, entry i of both describing one chosen row. A missing tariff
// counts as empty. Returns how many cards were added or corrected, 0 if the base check fails.
int PersonsImport63Run(const TImport63 &Import, const std::vector<std::string> &Codes,
                       const std::vector<std::string> &Tariffs, const TDedUzavIndex &Payroll,
                       const std::function<bool(const std::string &, TLxBInfo &)> &CardGet) {
  TSpisJob &job = Import.Job;
  TSpisUse &use = job.SpisUse();
  if (!use.BaseControl(true, true, true))
    return 0;
  // Maps a key of names and pension number to the card's code for the people already in the file;
  // this decides between correcting and adding.
  TPersonCodes codes = PersonCodesRead(use.FileName());
  // One editor fills every person's card.
  TLxForm *editor = nullptr;
  Import.View.EditFormCreate(0, editor);
  Import.View.UpdateBegin();
  int written = 0;
  TLxBInfo items;
  for (size_t i = 0; i < Codes.size(); ++i) {
    items.ItemsClear();
    // A personnel card that cannot be read is skipped and logged (fault mended: it went in as
    // a person without name or number).
    if (!CardGet(Codes[i], items)) {
      LogWrite(0, "  Импорт: личная карточка " + Codes[i] + " не прочитана, пропущена");
      continue;
    }
    TForeignRecord card;
    card.Take(items);
    const std::string tariff = i < Tariffs.size() ? Tariffs[i] : "";
    // The first record with the chosen tariff is taken. If none matches, the payroll part stays as
    // constructed and the person is still imported.
    TDedUzavPerson payroll;
    if (const auto *records = Payroll.RecordsOf(Codes[i]))
      for (const TForeignRecord &r : *records)
        if (r.Field("ТРФ") == tariff) {
          payroll.Take(r.Items());
          break;
        }
    const std::string number = StrTrim(card.Field("ФПФН"));
    const std::string names = StrTrim(card.Field("ФФ")) + " " + StrTrim(card.Field("ФИ")) + " " +
                              StrTrim(card.Field("ФО"));
    const std::string key = PersonKey(StrTrim(card.Field("ФФ")), StrTrim(card.Field("ФИ")),
                                      StrTrim(card.Field("ФО")), number);
    const auto known = codes.find(key);
    const bool found = known != codes.end();
    std::string code = found ? known->second : std::string();
    // The job gets pointers to locals of this pass, so they are cleared right after the call,
    // whether it succeeded or not.
    job.PersonCard = &card;
    job.PersonnelRecord = &payroll;
    int32_t error = 0;
    // The view's permission is asked first, and a refusal skips the card operation and counts as a
    // failure like any other.
    const bool ok = found ? Import.View.EditAllowed(0) && job.ItemEditAuto(0, code, error, editor)
                          : Import.View.AddAllowed(0) && job.ItemAdd(0, code, error, editor, true);
    job.PersonCard = nullptr;
    job.PersonnelRecord = nullptr;
    const char *what = found ? "исправление" : "добавление";
    LogWrite(0, " (" + number + ") " + names + (found ? " - исправление" : "") +
                    (ok ? "" : (found ? " НЕ выполнено" : " - добавление НЕ выполнено")));
    // A newly added person joins the map at once. If the same person was chosen with two tariffs,
    // the first row adds the card and the second corrects it, with no duplicate.
    if (ok) {
      ++written;
      if (!found)
        codes.emplace(key, code);
    } else if (MsgOKCancel("Внимание",
                           "\r(" + number + ")\r" + names + "\r\r" + StrFirstUpper(what) +
                               " НЕ выполнено!\r\rСообщите обслуживающему персоналу.\r",
                           "Продолжить", "Прервать") != mrOK)
      break;
    pfrrecords::ProgressPositionShow(Import.Progress, i, Codes.size());
  }
  // Reached after a break as well, so the editor is freed and the UpdateBegin above gets its
  // UpdateEnd on either way out of the loop.
  Import.View.EditFormFree(0, editor);
  if (Import.Progress)
    Import.Progress->clear();
  Import.View.ListLoad(false, false, false, false);
  Import.View.LineSelectInRange(0);
  Import.View.UpdateEnd();
  return written;
}

// Returns whether the user confirmed the choice, not whether anything was written: true is
// possible with no card imported.
bool PersonsImport63(const TImport63 &Import, QWidget *Owner) {
  LogWrite(0, "Импорт...");
  TLegacyEdition &edition = Import.Job.Edition;
  const TSpisUse &use = Import.Job.SpisUse();
  TDedUzavIndex payroll;
  // Read by the pack's year, and used twice: for the picker's tariff rows and for the records
  // imported.
  payroll.Read(YearFile(edition.Vesk10Data(), use.PackYear, "DedUzav.LXB"));
  const auto fits = [&edition, &use](const std::string &Tariff) {
    return edition.TariffFits(use.PackYear, Tariff, use.PackCategory);
  };
  // The picker keeps a reference to the folder: it must outlive the picker.
  const std::string ordel = edition.OrdelData();
  TFormPeop peop(PeopTariffDescriptor(payroll, fits), edition.Globals(), ordel, Owner);
  peop.List->PeriodStart = use.PeriodBegin;
  peop.List->PeriodEnd = use.PeriodEnd;
  peop.List->Year = use.PackYear;
  peop.List->Category = use.PackCategory;
  // A cancelled choice imports nobody; the list is read again and the import logged complete.
  const bool chosen = peop.CardsImportShow() == mrOK;
  // ImportValues holds one list per result column, and the tariff is the only one, hence index 0.
  // The picker also serves the personnel cards during the run.
  PersonsImport63Run(
      Import, chosen ? peop.ImportCodes : std::vector<std::string>{},
      !chosen || peop.ImportValues.empty() ? std::vector<std::string>{} : peop.ImportValues[0],
      payroll,
      [&peop](const std::string &Code, TLxBInfo &Card) { return peop.CardGet(Code, Card); });
  LogWrite(0, "Импорт завершен");
  return chosen;
}

} // namespace persrecords63_11a
