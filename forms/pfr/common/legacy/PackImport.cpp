/*
 * Brings persons from the personnel cards into a pack's person file. The picker yields card codes;
 * for each the run reads the personal card, adds the pack's contract and the first fitting tariff
 * record, lends both to the card job and lets its automatic fill write the card. Two indexes are
 * built once per run, tariff records by card code and the pack's cards by a four-field key, so
 * that a lookup costs no pass over a file. A new card joins the second index as soon as it is
 * written, so a person met twice in one run is refreshed the second time.
 */
#include "forms/pfr/common/legacy/PackImport.h"

#include "forms/common/FundsReaders.h"
#include "forms/common/PersonnelReaders.h"
#include "forms/pfr/common/ImportProgress.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/Rates.h"
#include "framework/output/Peop.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxBVisIt.h"
#include "platform/prompt/Prompt.h"

#include <QLabel>
#include <memory>
#include <unordered_map>

namespace pfrlegacy {

// Clearing first makes a repeated Read replace the index instead of adding to it.
bool TDedUzavIndex::Read(const std::string &FileName) {
  FByCode.clear();
  const TDedUzavFile file(FileName);
  return file.ForEachPerson([this](const TDedUzavPerson &Person) {
    const TForeignRecord &r = Person.Record();
    // Without КФ there is no key to file the record under, and without ТРФ no tariff to test, so
    // such a record stays out; the walk is answered true either way.
    if (r.Items().FieldCount("КФ") != 0 && r.Items().FieldCount("ТРФ") != 0)
      FByCode[r.Field("КФ")].push_back(r);
    return true;
  });
}

// The pointer leads into the index itself and holds only until the next Read, which clears the
// map.
const std::vector<TForeignRecord> *TDedUzavIndex::RecordsOf(const std::string &Code) const {
  const auto it = FByCode.find(Code);
  return it == FByCode.end() ? nullptr : &it->second;
}

const TForeignRecord *
TDedUzavIndex::TariffRecord(const std::string &Code,
                            const std::function<bool(const std::string &)> &Fits) const {
  // The scan stops at the first fit: for records with the tariffs A, B, B and a test that accepts
  // B, the second record is the answer. Like RecordsOf, it points into the index.
  const auto it = FByCode.find(Code);
  if (it == FByCode.end())
    return nullptr;
  for (const TForeignRecord &r : it->second)
    if (Fits(r.Field("ТРФ")))
      return &r;
  return nullptr;
}

std::string PersonKey(const std::string &Fam, const std::string &Im, const std::string &Ot,
                      const std::string &Srn) {
  // The separators keep the field borders visible: without them "АБ" + "В" and "А" + "БВ" would
  // give the same key and two persons would share one card.
  return Fam + '\r' + Im + '\r' + Ot + '\r' + Srn;
}

TPersonCodes PersonCodesRead(const std::string &FileName) {
  TPersonCodes codes;
  TForeignBase(FileName).ForEach([&codes](TLxBase &Card) {
    // Records without К have no code to refresh by and are left out. emplace does not overwrite an
    // entry, which is what lets the first of several equal cards win.
    if (Card.FieldCount("К") != 0)
      codes.emplace(PersonKey(Card.FieldGet("ФАМ", ""), Card.FieldGet("ИМЯ", ""),
                              Card.FieldGet("ОТЧ", ""), Card.FieldGet("СРН", "")),
                    Card.FieldGet("К", ""));
    return true;
  });
  return codes;
}

namespace {

// One person through the card job: the card of the same four fields refreshed (its debts
// carried over), else a new card. True when the card was written.
bool PersonWrite(const TPersonsImport &Import, TPersonCodes &Codes, TLxForm *Editor,
                 TLxBInfo &Person) {
  TSpisJob &job = Import.Job;
  TPackUse &use = job.PackUse();
  // The personal card keeps in ФФ, ФИ, ФО and ФПФН what the pack's card keeps in ФАМ, ИМЯ, ОТЧ and
  // СРН. The order has to match PersonCodesRead, or known persons would be added again.
  const std::string key =
      PersonKey(StrTrim(Person.FieldGet("ФФ", "")), StrTrim(Person.FieldGet("ФИ", "")),
                StrTrim(Person.FieldGet("ФО", "")), StrTrim(Person.FieldGet("ФПФН", "")));
  const auto known = Codes.find(key);
  const bool found = known != Codes.end();
  std::string code = found ? known->second : std::string();
  // The debts are read before the job writes the card and travel inside Person as ~ДСЧ! and ~ДНЧ!;
  // a new card gets no such items.
  if (found) {
    std::string debt;
    for (const char *debtKey : {"ДСЧ", "ДНЧ"}) {
      use.CardValueDefGet(0, code, debtKey, "", debt);
      Person.ItemAdd(std::string("~") + debtKey + "!", debt);
    }
  }
  // A refusal by the view counts as not written, so it ends the whole import and not just this
  // person.
  if (found ? !Import.View.EditAllowed(0) : !Import.View.AddAllowed(0))
    return false;
  int32_t error = 0;
  const bool written =
      found ? job.ItemEditAuto(0, code, error, Editor) : job.ItemAdd(0, code, error, Editor, true);
  // A failed card stays out of the index, which would otherwise hold a code with no card behind
  // it.
  if (written && !found)
    Codes.emplace(key, code);
  return written;
}

} // namespace

bool PersonsImportRun(const TPersonsImport &Import, const std::vector<std::string> &Codes,
                      const std::function<bool(const std::string &, TLxBInfo &)> &CardGet) {
  TSpisJob &job = Import.Job;
  TPackUse &use = job.PackUse();
  TDedUzavIndex tariffs;
  // A missing DedUzav.LXB does not stop the import: the index is empty, no record fits, and the
  // cards are filled with an empty Payroll.
  tariffs.Read(Import.DedUzavFile);
  // The edition's own rule decides where the job has an edition, the common check elsewhere. Year
  // and category are the same for the whole run; only the tariff changes between calls.
  auto fits = [&](const std::string &Tariff) {
    const TLegacyEdition *edition = job.Place.Edition;
    return edition ? edition->TariffFits(use.PackYear, Tariff, Import.CategoryCode)
                   : pfr::TariffOfCategoryCheck(use.PackYear, Tariff, Import.CategoryCode);
  };
  // The pack's cards are first looked into for the first person read, where that person is
  // looked up; a pack without its person file has none, and the first card written makes it.
  TPersonCodes codes;
  bool codesRead = false;
  // One editor fills every person's card (each fill starts from empty controls): the view's
  // own, or the pack's where the view makes no card editor.
  TLxForm *form = nullptr;
  Import.View.EditFormCreate(0, form);
  std::unique_ptr<TFormSpisJob> own;
  TLxForm *editor = form;
  // The cast also gives null for a null form, so a view without an editor and one with another
  // kind of editor both lead to the pack's own. That one belongs to the local pointer, while the
  // view's form goes back through EditFormFree.
  if (!dynamic_cast<TFormSpisJob *>(form)) {
    own.reset(PersonEditorMake(job));
    editor = own.get();
  }
  Import.View.UpdateBegin();
  // Lives until the function returns and so spans every fill of the loop.
  const TVozPfHold rates(job.Place.VozPfFile());
  bool all = true;
  TLxBInfo person, payroll;
  for (size_t i = 0; i < Codes.size(); ++i) {
    person.ItemsClear();
    if (!CardGet(Codes[i], person)) {
      LogWrite(0, "  Импорт: личная карточка " + Codes[i] + " не прочитана, пропущена");
      pfrrecords::ProgressShow(Import.Progress, i, Codes.size());
      continue;
    }
    if (use.HasContract())
      person.ItemAdd("ДГВ", use.PackContract);
    // Emptied for each person, or one without a fitting tariff would be filled from the record of
    // the person before.
    payroll.ItemsClear();
    if (const TForeignRecord *r = tariffs.TariffRecord(Codes[i], fits))
      payroll.ItemsCopyFrom(r->Items());
    // The job borrows these two local objects for a single PersonWrite; both pointers are reset
    // right after it, so the job does not keep them beyond the run.
    job.Person = &person;
    job.Payroll = &payroll;
    job.CategoryCode = Import.CategoryCode;
    job.InfoKind = Import.InfoKind;
    if (!codesRead) {
      codesRead = true;
      codes = PersonCodesRead(use.FileName());
    }
    const bool written = PersonWrite(Import, codes, editor, person);
    job.Person = nullptr;
    job.Payroll = nullptr;
    if (!written) {
      // The stop names the person whose card was not written (house decision 7).
      MsgCancel("Внимание!",
                "\rИмпорт остановлен: не записаны сведения\rо застрахованном лице\r" +
                    StrTrim(person.FieldGet("ФФ", "")) + " " + StrTrim(person.FieldGet("ФИ", "")) +
                    " " + StrTrim(person.FieldGet("ФО", "")) + " (" +
                    StrTrim(person.FieldGet("ФПФН", "")) + ")!\r",
                "Отмена");
      all = false;
      break;
    }
    pfrrecords::ProgressShow(Import.Progress, i, Codes.size());
  }
  // Reached after a stop too, because the loop breaks and does not return: the editor is freed,
  // and the list is reloaded with the cards written so far before UpdateEnd closes the update
  // begun above.
  Import.View.EditFormFree(0, form);
  if (Import.Progress)
    Import.Progress->clear();
  Import.View.ListLoad(false, false, false, false);
  Import.View.LineSelectInRange(0);
  Import.View.UpdateEnd();
  return all;
}

bool PersonsImport(TPersonsImport Import, QWidget *Owner) {
  TPackUse &use = Import.Job.PackUse();
  TLegacyEdition *edition = Import.Job.Place.Edition;
  // The picker takes its globals and folders from the edition, so without one nothing is shown.
  if (!edition)
    return false;
  const std::string ordel = edition->OrdelData();
  TFormPeop peop(PeopInsuredDescriptor(), edition->Globals(), ordel, Owner);
  peop.List->PeriodCountMax = use.ServiceRecordMax;
  peop.List->SpecialWanted = use.FormFull;
  peop.List->PeriodStart = use.PeriodBegin;
  peop.List->PeriodEnd = use.PeriodEnd;
  peop.List->Year = use.PackYear;
  peop.List->Category = Import.CategoryCode;
  // The persons whose debts the last period left come marked.
  if (const TDebtLists *debts = Import.Debts)
    peop.List->MarkedFirst = [debts](TPeopCard &Card) {
      return debts->Find(StrTrim(Card.Field("ФПФН"))) >= 0;
    };
  if (peop.CardsImportShow() != mrOK)
    return false;
  // Import was taken by value; the file name filled in here stays in this call's copy.
  if (Import.DedUzavFile.empty())
    Import.DedUzavFile = YearFile(edition->Vesk10Data(), use.PackYear, "DedUzav.LXB");
  // The picker object must outlive the run, since its CardGet supplies the cards.
  return PersonsImportRun(
      Import, peop.ImportCodes,
      [&peop](const std::string &Code, TLxBInfo &Card) { return peop.CardGet(Code, Card); });
}

} // namespace pfrlegacy
