#include "forms/pfr/common/section6/CrimImport.h"

#include "forms/common/ForeignBase.h"
#include "forms/common/FundsReaders.h"
#include "forms/common/PersonnelReaders.h"
#include "forms/pfr/common/ImportProgress.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/PackImport.h"
#include "forms/pfr/common/section6/CrimJob.h"
#include "forms/pfr/common/section6/CrimUse.h"
#include "forms/pfr/common/section6/Section6Edition.h"
#include "framework/modules/DllRefBooks10a.h"
#include "framework/output/Peop.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxBVisIt.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QLabel>
#include <algorithm>
#include <memory>
#include <unordered_set>

namespace pfr {

namespace {

const std::string CR = "\r";

std::string Trimmed(TLxBInfo &Card, const char *Key) { return StrTrim(Card.FieldGet(Key, "")); }

// The search key of a personnel card.
std::string PersonKeyOf(TLxBInfo &Person) {
  return CrimSearchKey(Trimmed(Person, "ФФ"), Trimmed(Person, "ФИ"), Trimmed(Person, "ФО"),
                       Trimmed(Person, "ФПФН"));
}

// The search key of a personnel card from 2016 on: without an insurance number the names alone
// decide.
std::string PersonSearchKeyOf(TLxBInfo &Person) {
  return Trimmed(Person, "ФПФН").empty()
             ? CrimNamesKey(Trimmed(Person, "ФФ"), Trimmed(Person, "ФИ"), Trimmed(Person, "ФО"))
             : PersonKeyOf(Person);
}

// "ФФ ФИ ФО (ФПФН)" of a personnel card; the code when the card was not read.
std::string PersonText(TLxBInfo &Person, const std::string &Code) {
  if (Person.Items().empty())
    return "код карточки \"" + Code + "\"";
  return Trimmed(Person, "ФФ") + " " + Trimmed(Person, "ФИ") + " " + Trimmed(Person, "ФО") + " (" +
         Trimmed(Person, "ФПФН") + ")";
}

// The box that ends an import stopped at a person; the person is named only in the stops this
// import adds (house decision 7), the tariff walk's own box keeps its words.
void StopShow(const std::string &Person) {
  LogWrite(0, " ОШИБКА!");
  MsgCancelTextLast("Внимание!", "Отмена",
                    CR + "Произошла ошибка!" + CR + "Импорт сведений ПРЕРВАН!" + CR + CR +
                        (Person.empty() ? "" : Person + CR + CR) +
                        "Сообщите обслуживающему персоналу." + CR);
}

// A DedUzav.LXB or card file that is not there to be read: the box names it, and why; without
// the funds product's folder there is only the name.
void FileShow(const std::string &Path, bool Exists) {
  const std::string file = Path.empty() ? std::string("DedUzav.LXB") : Path;
  LogWrite(0, std::string(" Импорт не выполнен: ") + (Exists ? "не открывается " : "нет файла ") +
                  file);
  MsgCancelTextLast("Внимание!", "Отмена",
                    CR + (Exists ? "Не удалось открыть файл" : "Не найден файл") + CR + file + CR +
                        CR + "Импорт сведений не выполнен!" + CR);
}

// Both records handed to the job for one automatic change of the card Code, or a new card
// when Code is empty (Code then takes its code). True when the card was written.
bool CardWrite(const TCrimImport &Import, TLxForm *Editor, TLxBInfo &Person, TLxBInfo &Payments,
               std::string &Code) {
  const bool found = !Code.empty();
  if (found ? !Import.View.EditAllowed(0) : !Import.View.AddAllowed(0))
    return false;
  Import.Job.PersonRecord = &Person;
  Import.Job.DedUzavRecord = &Payments;
  int32_t error = 0;
  const bool written = found ? Import.Job.ItemEditAuto(0, Code, error, Editor)
                             : Import.Job.ItemAddAuto(0, Code, error, Editor);
  Import.Job.PersonRecord = nullptr;
  Import.Job.DedUzavRecord = nullptr;
  return written;
}

// Whether another user has the card open in the editor.
bool CardHeld(const TCrimImport &Import, const std::string &Code) {
  std::string lock;
  Import.Use.CardValueDefGet(0, Code, "И", "", lock);
  return !StrTrim(lock).empty();
}

// The person's earlier card, deleted once its replacement is written; a card that cannot be
// deleted, or that another user has open, stays, with a box.
void OldCardDelete(const TCrimImport &Import, TCrimCardKeys &Keys, const std::string &Key,
                   const std::string &Code, TLxBInfo &Person) {
  if (!CardHeld(Import, Code) && Import.Use.CardDelete(0, Code)) {
    Keys.Deleted(Key, Code);
    return;
  }
  MsgOKTextLast("Внимание!", "Продолжить",
                CR + Trimmed(Person, "ФФ") + Trimmed(Person, "ФИ") + Trimmed(Person, "ФО") + CR +
                    "(" + Trimmed(Person, "ФПФН") + ")" + CR + CR +
                    "Во время очистки произошла ошибка!" + CR + "Сведения могут быть НЕВЕРНЫМИ!" +
                    CR);
}

// One editor fills every card of a run; the list is updated once at its end.
class TRunFrame {
public:
  explicit TRunFrame(const TCrimImport &Import) : FImport(Import) {
    Import.View.EditFormCreate(0, Editor);
    Import.View.UpdateBegin();
  }
  ~TRunFrame() {
    FImport.View.EditFormFree(0, Editor);
    ListReload(FImport);
    FImport.View.UpdateEnd();
  }
  // The progress cleared, the list reloaded with its first line selected.
  static void ListReload(const TCrimImport &Import) {
    if (Import.Progress)
      Import.Progress->clear();
    Import.View.ListLoad(false, false, false, false);
    Import.View.LineSelectInRange(0);
  }
  TLxForm *Editor = nullptr;

private:
  const TCrimImport &FImport;
};

void ProgressSet(const TCrimImport &Import, const std::string &Text) {
  if (!Import.Progress)
    return;
  Import.Progress->setText(CpToQt(Text));
  ProcessMessages();
}

} // namespace

std::string CrimNamesKey(const std::string &Fam, const std::string &Im, const std::string &Ot) {
  return CR + "ФАМ" + CR + StrTrim(Fam) + CR + "ИМЯ" + CR + StrTrim(Im) + CR + "ОТЧ" + CR +
         StrTrim(Ot);
}

std::string CrimSearchKey(const std::string &Fam, const std::string &Im, const std::string &Ot,
                          const std::string &Snils) {
  return CrimNamesKey(Fam, Im, Ot) + CR + "СНИЛС" + CR + StrTrim(Snils);
}

void TCrimCardKeys::KeyAdd(const std::string &Key, const std::string &Code) {
  FCodes[Key].push_back(Code);
  FKeys[Code].push_back(Key);
}

bool TCrimCardKeys::Read(const std::string &FileName) {
  FCodes.clear();
  FKeys.clear();
  return TForeignBase(FileName).ForEach([this](TLxBase &Card) {
    if (Card.FieldCount("К") != 0) {
      const std::string code = Card.FieldGet("К", "");
      KeyAdd(CrimSearchKey(Card.FieldGet("ФАМ", ""), Card.FieldGet("ИМЯ", ""),
                           Card.FieldGet("ОТЧ", ""), Card.FieldGet("СНИЛС", "")),
             code);
      KeyAdd(CrimNamesKey(Card.FieldGet("ФАМ", ""), Card.FieldGet("ИМЯ", ""),
                          Card.FieldGet("ОТЧ", "")),
             code);
    }
    return true;
  });
}

std::string TCrimCardKeys::First(const std::string &Key) const {
  const auto it = FCodes.find(Key);
  return it == FCodes.end() || it->second.empty() ? std::string() : it->second.front();
}

void TCrimCardKeys::Added(const std::string &Key, const std::string &Code) { KeyAdd(Key, Code); }

void TCrimCardKeys::Deleted(const std::string &, const std::string &Code) {
  // Under its full key and its names' key alike.
  const auto keys = FKeys.find(Code);
  if (keys == FKeys.end())
    return;
  for (const std::string &key : keys->second) {
    std::vector<std::string> &codes = FCodes[key];
    codes.erase(std::remove(codes.begin(), codes.end(), Code), codes.end());
  }
  FKeys.erase(keys);
}

bool CrimCategoryImportRun(const TCrimImport &Import, const std::vector<std::string> &Codes,
                           const std::string &Category, const TCrimCategoryRules &Rules) {
  // A file that is there but held elsewhere would give every person empty sums: named before
  // any card changes (house decision 12).
  pfrlegacy::TDedUzavIndex payments;
  if (!payments.Read(Import.DedUzavFile) && TDedUzavFile(Import.DedUzavFile).Available()) {
    FileShow(Import.DedUzavFile, true);
    return false;
  }
  // Without the pack's cards every person would get a second one.
  TCrimCardKeys keys;
  if (!keys.Read(Import.Use.FileName())) {
    FileShow(Import.Use.FileName(), TForeignBase(Import.Use.FileName()).Available());
    return false;
  }
  const std::string year = Import.Use.PackYear;
  const auto fits = [&](const std::string &Tariff) {
    return Rules.TariffFits ? Rules.TariffFits(year, Tariff, Category)
                            : TariffOfCategoryCheck(year, Tariff, Category);
  };
  TRunFrame frame(Import);
  TLxBInfo person, record;
  for (size_t n = 0; n < Codes.size(); ++n) {
    person.ItemsClear();
    record.ItemsClear();
    if (!Import.CardGet(Codes[n], person)) {
      if (Rules.UnreadPassed)
        continue;
      person.ItemsClear();
      StopShow(PersonText(person, Codes[n]));
      return false;
    }
    person.FieldSet("КАТ", Category);
    if (const TForeignRecord *r = payments.TariffRecord(Codes[n], fits))
      record.ItemsCopyFrom(r->Items());
    const std::string key = PersonKeyOf(person);
    std::string code = keys.First(key);
    const bool found = !code.empty();
    if (!CardWrite(Import, frame.Editor, person, record, code)) {
      // A card that could not be written stops the import and says so (house decision 7).
      StopShow(PersonText(person, Codes[n]));
      return false;
    }
    if (!found)
      keys.Added(key, code);
    pfrrecords::ProgressShow(Import.Progress, n, Codes.size());
  }
  return true;
}

namespace {

bool TariffWalk(const TCrimImport &Import, const std::vector<std::string> &Codes);

} // namespace

bool CrimTariffImportRun(const TCrimImport &Import, const std::vector<std::string> &Codes) {
  // A stopped import has its error box alone: it is never told complete (a failure reported as
  // success mended).
  if (Codes.empty())
    TRunFrame::ListReload(Import);
  else if (!TariffWalk(Import, Codes))
    return false;
  // Told once the list shows the cards made.
  MsgOKTextLast("Сообщение", "OK",
                CR + "Импорт сведений завершен!" + CR + CR +
                    "Проверьте правильность заполнения реквизита" + CR +
                    "\"Уволен\" (в Разделе 6.1)!" + CR);
  return true;
}

namespace {

// The walk over the payment records of the marked persons, then the clean-up of those left
// without a record; false when it stopped, with its box shown.
bool TariffWalk(const TCrimImport &Import, const std::vector<std::string> &Codes) {
  const TDedUzavFile file(Import.DedUzavFile);
  std::vector<TDedUzavPerson> records;
  const bool read = file.ForEachPerson([&](const TDedUzavPerson &Record) {
    records.push_back(Record);
    ProgressSet(Import, "Подготовка: " + StrOfInt(int32_t(records.size())));
    return true;
  });
  if (!read) {
    FileShow(Import.DedUzavFile, file.Available());
    return false;
  }
  const std::unordered_set<std::string> chosen(Codes.begin(), Codes.end());
  // The cards this run made, by search key: a person's later records change them.
  std::unordered_map<std::string, std::string> made;
  TCrimCardKeys keys;
  if (!keys.Read(Import.Use.FileName())) {
    FileShow(Import.Use.FileName(), TForeignBase(Import.Use.FileName()).Available());
    return false;
  }
  const std::string date = Import.Use.PackYear + "0101";
  std::unordered_map<std::string, std::pair<bool, std::string>> categories;
  const auto categoryOf = [&](const std::string &Tariff, std::string &Category) {
    auto at = categories.find(Tariff);
    if (at == categories.end()) {
      std::string c;
      const bool found = FindCategoryOfTariff(Import.Globals, date, Tariff, c);
      at = categories.emplace(Tariff, std::make_pair(found, c)).first;
    }
    Category = at->second.second;
    return at->second.first;
  };
  // Each chosen person's last record: only once it is written is the person's new card whole.
  std::unordered_map<std::string, size_t> last;
  for (size_t k = 0; k < records.size(); ++k)
    if (records[k].Record().Items().FieldCount("КФ") != 0 && chosen.count(records[k].Code()))
      last[records[k].Code()] = k;
  // The old cards of the persons under way, by search key: they give way once the new card is.
  std::unordered_map<std::string, std::string> pending;
  TRunFrame frame(Import);
  const std::string total = StrOfInt(int32_t(records.size()));
  TLxBInfo person, payments;
  for (size_t k = 0; k < records.size(); ++k) {
    ProgressSet(Import, StrOfInt(int32_t(k + 1)) + " / " + total);
    const TDedUzavPerson &record = records[k];
    if (record.Record().Items().FieldCount("КФ") == 0 || !chosen.count(record.Code()))
      continue;
    const std::string code = record.Code();
    person.ItemsClear();
    std::string category;
    bool held = false;
    bool ok = categoryOf(record.Tariff(""), category) && Import.CardGet(code, person);
    if (ok) {
      person.FieldSet("КАТ", category);
      payments.ItemsClear();
      payments.ItemsCopyFrom(record.Record().Items());
      const std::string key = PersonSearchKeyOf(person);
      const auto own = made.find(key);
      std::string card = own == made.end() ? std::string() : own->second;
      // A person's old card gives way only to a written new one, and not while another user
      // has it open.
      const std::string old = own == made.end() ? keys.First(key) : std::string();
      held = !old.empty() && CardHeld(Import, old);
      ok = !held && CardWrite(Import, frame.Editor, person, payments, card);
      if (ok && own == made.end()) {
        made.emplace(key, card);
        pending.emplace(key, old);
      }
      if (ok && last[code] == k) {
        if (const auto at = pending.find(key); at != pending.end()) {
          if (!at->second.empty())
            OldCardDelete(Import, keys, key, at->second, person);
          pending.erase(at);
        }
      }
    }
    if (!ok) {
      // A person stopped with records still to come keeps the card it had: the new card,
      // holding only some of its records, goes.
      for (const auto &[under, old] : pending)
        Import.Use.CardDelete(0, made[under]);
      if (person.Items().empty())
        Import.CardGet(code, person);
      StopShow(held ? PersonText(person, code) : std::string());
      return false;
    }
  }
  // A marked person without a record of the year keeps no card; only after a walk that went
  // through, so that a stop never leaves a person without the card it had.
  for (size_t n = 0; n < Codes.size(); ++n) {
    ProgressSet(Import,
                "Очистка: " + StrOfInt(int32_t(n)) + " / " + StrOfInt(int32_t(Codes.size()) - 1));
    person.ItemsClear();
    if (!Import.CardGet(Codes[n], person))
      continue;
    const std::string key = PersonSearchKeyOf(person);
    const std::string old = made.count(key) ? std::string() : keys.First(key);
    if (!old.empty())
      OldCardDelete(Import, keys, key, old, person);
  }
  return true;
}

} // namespace

namespace {

// The category of a pack before 2016, chosen in the reference books' chooser and stored as
// the book returns it; empty when the module is missing or the user chose none.
std::string CategoryChoose(TSection6Edition &Edition, const std::string &Year) {
  // A module that is missing says so, whether or not its wrapper was ever made.
  TDllRefBooks10a *books = pfrlegacy::RefBooksAlarm(Edition);
  if (!books)
    return "";
  const std::string book = Edition.PathSystem() + "Category.LXB", date = Year + "0101";
  std::string k, category;
  books->FindKOfPeriodKod(book, date, "", "", k);
  if (books->PFRExecutePeriodK("Категории (" + Year + " год)", book, date, k))
    books->FindKodOf(book, k, "", category);
  books->Retreat();
  return category;
}

} // namespace

TCrimCategoryRules CrimCategoryRulesOf(const TSection6Edition &Edition) {
  return {.TariffFits =
              [&Base = Edition.Base](const std::string &Year, const std::string &Tariff,
                                     const std::string &Category) {
                return Base.TariffFits(Year, Tariff, Category);
              },
          .UnreadPassed = Edition.Table.UnreadPersonPassed};
}

void CrimImportCommand(const TCrimImport &Import, TSection6Edition &Edition, QWidget *Owner) {
  const char *const log = Edition.Table.PassTexts.ImportLog;
  if (log)
    LogWrite(0, std::string(log) + "...");
  TCrimUse &use = Import.Use;
  const bool tariffs = NumStrCompare(use.PackYear, "2016") >= 0;
  std::string category;
  if (!tariffs)
    category = CategoryChoose(Edition, use.PackYear);
  if (tariffs || !category.empty()) {
    // The picker keeps a reference to its folder.
    const std::string ordel = Edition.OrdelData();
    TFormPeop peop(PeopInsuredDescriptor(), Edition.Globals(), ordel, Owner);
    peop.List->PeriodCountMax = -1;
    peop.List->SpecialWanted = true;
    peop.List->PeriodStart = use.QuarterStart;
    peop.List->PeriodEnd = use.QuarterEnd;
    peop.List->Year = use.PackYear;
    peop.List->Category = category;
    if (peop.CardsImportShow() == mrOK) {
      TCrimImport run = Import;
      if (run.DedUzavFile.empty())
        run.DedUzavFile = YearFile(Edition.Vesk10Data(), use.PackYear, "DedUzav.LXB");
      // The personnel cards read once: each payment record reads its person's card.
      TPersonnelCards cards(YearFile(ordel, use.PackYear, "Main.LXB"));
      const bool loaded = cards.Load();
      run.CardGet = [&](const std::string &Code, TLxBInfo &Card) {
        if (!loaded)
          return peop.CardGet(Code, Card);
        const TForeignRecord *r = cards.CardOf(Code);
        if (r)
          Card.ItemsCopyFrom(r->Items());
        return r != nullptr;
      };
      if (tariffs)
        CrimTariffImportRun(run, peop.ImportCodes);
      else
        CrimCategoryImportRun(run, peop.ImportCodes, category, CrimCategoryRulesOf(Edition));
    }
  }
  if (log)
    LogWrite(0, std::string(log) + " завершена");
}

} // namespace pfr
