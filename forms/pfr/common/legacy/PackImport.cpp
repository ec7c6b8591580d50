#include "forms/pfr/common/legacy/PackImport.h"

#include "forms/common/FundsReaders.h"
#include "forms/pfr-records/common/SzvImport.h"
#include "forms/pfr/common/PfrCodes.h"
#include "framework/output/Peop.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxBVisIt.h"
#include "platform/prompt/Prompt.h"

#include <QLabel>
#include <memory>

namespace pfrlegacy {

bool TDedUzavIndex::Read(const std::string &FileName) {
  FByCode.clear();
  const TDedUzavFile file(FileName);
  return file.ForEachPerson([this](const TDedUzavPerson &Person) {
    const TForeignRecord &r = Person.Record();
    if (r.Items().FieldCount("КФ") != 0 && r.Items().FieldCount("ТРФ") != 0)
      FByCode[r.Field("КФ")].push_back(r);
    return true;
  });
}

const TForeignRecord *
TDedUzavIndex::TariffRecord(const std::string &Code,
                            const std::function<bool(const std::string &)> &Fits) const {
  const auto it = FByCode.find(Code);
  if (it == FByCode.end())
    return nullptr;
  for (const TForeignRecord &r : it->second)
    if (Fits(r.Field("ТРФ")))
      return &r;
  return nullptr;
}

namespace {

// One person through the card job: the card of the same four names and number refreshed
// (its debts carried over), else a new card. True when the card was written.
bool PersonWrite(const TPersonsImport &Import, TLxBInfo &Person) {
  TSpisJob &job = Import.Job;
  TPackUse &use = job.PackUse();
  const std::string fam = StrTrim(Person.FieldGet("ФФ", "")),
                    im = StrTrim(Person.FieldGet("ФИ", "")),
                    ot = StrTrim(Person.FieldGet("ФО", "")),
                    srn = StrTrim(Person.FieldGet("ФПФН", ""));
  std::string code;
  const bool found = use.CodeOfValuesFind(
      0, "\rФАМ\r" + fam + "\rИМЯ\r" + im + "\rОТЧ\r" + ot + "\rСРН\r" + srn, code);
  if (found) {
    std::string debt;
    for (const char *key : {"ДСЧ", "ДНЧ"}) {
      use.CardValueDefGet(0, code, key, "", debt);
      Person.ItemAdd(std::string("~") + key + "!", debt);
    }
  }
  if (found ? !Import.View.EditAllowed(0) : !Import.View.AddAllowed(0))
    return false;
  // The view's editor, or the pack's own where the view makes no card editor.
  TLxForm *form = nullptr;
  Import.View.EditFormCreate(0, form);
  std::unique_ptr<TFormSpisJob> own;
  TLxForm *editor = form;
  if (!dynamic_cast<TFormSpisJob *>(form)) {
    own.reset(PersonEditorMake(job));
    editor = own.get();
  }
  int32_t error = 0;
  const bool written =
      found ? job.ItemEditAuto(0, code, error, editor) : job.ItemAdd(0, code, error, editor, true);
  Import.View.EditFormFree(0, form);
  return written;
}

} // namespace

bool PersonsImportRun(const TPersonsImport &Import, const std::vector<std::string> &Codes,
                      const std::function<bool(const std::string &, TLxBInfo &)> &CardGet) {
  TSpisJob &job = Import.Job;
  TPackUse &use = job.PackUse();
  TDedUzavIndex tariffs;
  tariffs.Read(Import.DedUzavFile);
  auto fits = [&](const std::string &Tariff) {
    return pfr::TariffOfCategoryCheck(use.PackYear, Tariff, Import.CategoryCode);
  };
  Import.View.UpdateBegin();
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
    payroll.ItemsClear();
    if (const TForeignRecord *r = tariffs.TariffRecord(Codes[i], fits))
      payroll.ItemsCopyFrom(r->Items());
    job.Person = &person;
    job.Payroll = &payroll;
    job.CategoryCode = Import.CategoryCode;
    job.InfoKind = Import.InfoKind;
    const bool written = PersonWrite(Import, person);
    job.Person = nullptr;
    job.Payroll = nullptr;
    if (!written) {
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
  if (peop.CardsImportShow() != mrOK)
    return false;
  if (Import.DedUzavFile.empty())
    Import.DedUzavFile = YearFile(edition->Vesk10Data(), use.PackYear, "DedUzav.LXB");
  return PersonsImportRun(
      Import, peop.ImportCodes,
      [&peop](const std::string &Code, TLxBInfo &Card) { return peop.CardGet(Code, Card); });
}

} // namespace pfrlegacy
