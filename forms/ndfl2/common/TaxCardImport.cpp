#include "forms/ndfl2/common/TaxCardImport.h"

#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"

namespace ndfl2 {

std::string TaxCardYear(const std::string &Folder) {
  TDBF_Use ini;
  ini.FileNameSet(Folder + "People.ini");
  if (!ini.Available())
    return "?";
  TRERuve table;
  table.FileNameSet(ini.FileName());
  if (!table.DbfOpen())
    return "";
  std::string year;
  if (table.RecordSeek(1) && !table.RecordDeleted() && table.RecordRead())
    year = StrTrim(table.FieldValue("YEAR"));
  table.DbfClose();
  return year;
}

TTaxCardTables::TTaxCardTables(const std::string &Folder, const std::string &Year,
                               const std::string &DocYear, const std::string &ProfitMod,
                               const std::string &DeductMod)
    : FCurrent(Year == DocYear) {
  const std::string ext = FCurrent ? ".dbf" : ".dba";
  TDBF_Use tax, carry;
  TZProUse pro;
  TZDedUse ded;
  const std::pair<TDBF_Use *, const char *> tables[] = {
      {&tax, "Tax"}, {&carry, "Carry"}, {&pro, "Profit"}, {&ded, "Deduct"}};
  // The books' rows valid on the first day of the report year.
  TMOD_Use profit(DocYear + "0101"), deduct(DocYear + "0101");
  profit.FileNameSet(ProfitMod);
  deduct.FileNameSet(DeductMod);
  // Every table and book is there and opens before a person is imported: the missing ones
  // named in one box, and no certificate made of a part of the sources (house decisions 7 and
  // 12). A table that does not open has told it in its own box.
  std::string missing;
  for (const auto &[use, name] : tables) {
    use->FileNameSet(Folder + name + ext);
    use->Run = &FRun;
  }
  int opened = 0;
  for (TDBF_Use *use : {&tax, &carry, static_cast<TDBF_Use *>(&pro), static_cast<TDBF_Use *>(&ded),
                        static_cast<TDBF_Use *>(&profit), static_cast<TDBF_Use *>(&deduct)}) {
    if (!use->Available())
      missing += use->FileName() + "\r";
    use->OnScanOpened = [&opened](TRERuve &) { ++opened; };
  }
  if (!missing.empty()) {
    MsgCancel("RERuve - Сообщение", "\rОшибка открытия Базы Даных!\r" + missing, "Отмена");
    FComplete = false;
    return;
  }
  const TModRows profitRows(profit, ProfitModFields), deductRows(deduct, DeductModFields);
  // Each table is read whole before the first person, not once a person: one that does not open
  // as a table then stops the run before any certificate is made (house decision 12). A person's
  // record is the first live one of his key (and, in the archive, of the document's year), as a
  // search from the top finds it.
  const std::string *year = FCurrent ? nullptr : &DocYear;
  const auto firsts = [year](TDBF_Use &Use,
                             const std::function<void(const std::string &, TRERuve &)> &Take) {
    std::set<std::string> seen;
    Use.OnScanRecord = [&](TRERuve &Table) {
      std::string key, y;
      Table.FieldValueOfName(Use.KeyField, key);
      Table.FieldValueOfName("YEAR", y);
      if ((!year || y == *year) && seen.insert(key).second)
        Take(key, Table);
    };
    Use.Scan();
    Use.OnScanRecord = nullptr;
  };
  firsts(tax, [this](const std::string &Key, TRERuve &Table) {
    std::map<std::string, std::string> &columns = FTax[Key];
    for (const char *prefix : {"INCOME", "INCINC", "INCDEP"})
      for (int32_t m = 1; m <= 12; ++m) {
        const std::string column = prefix + StrOfInt(m);
        columns[column] = Table.FieldValue(column);
      }
  });
  firsts(carry, [this](const std::string &Key, TRERuve &) { FCarry.insert(Key); });
  pro.TablesByKeyLoad(year, profitRows, FIncomes);
  ded.TablesByKeyLoad(year, deductRows, FDeductions);
  FComplete = opened == 6;
}

TTaxCardPerson TTaxCardTables::PersonLoad(const std::string &Number) const {
  TTaxCardPerson p;
  if (const auto at = FTax.find(Number); at != FTax.end())
    p.Tax = at->second;
  p.InCarry = FCarry.count(Number) > 0;
  if (const auto at = FIncomes.find(StrTrim(Number)); at != FIncomes.end())
    p.Incomes = at->second;
  if (const auto at = FDeductions.find(StrTrim(Number)); at != FDeductions.end())
    p.Deductions = at->second;
  return p;
}

namespace {

// The protocol's rate of a resident's section letter; none for a letter without a line.
const char *RateShown(const std::string &Letter) {
  static const std::map<std::string, const char *> rates = {{"П", "13"}, {"Д", "9"}, {"В", "35"}};
  const auto at = rates.find(Letter);
  return at == rates.end() ? nullptr : at->second;
}

} // namespace

TTaxCardOutcome TaxCardPersonRun(const std::string &Shown, bool Resident, TTaxCardPerson &Person,
                                 bool Change, bool NoDataLoad, int32_t Number, bool SumsCut,
                                 bool DeductionsLogged, bool ChildCodes, bool EachRate,
                                 bool NotDueZero, bool NumberShown) {
  TTaxCardOutcome out;
  const auto say = [&out](const std::string &Protocol, const std::string &Log) {
    out.Protocol.push_back(Protocol);
    out.Log.push_back(Log);
  };
  std::string letters;
  if (Resident) {
    say(Shown + " - Резидент", "    " + Shown + " - Резидент");
    if (ChildCodes)
      for (const std::string &line : ChildCodesMonthly(Person.Deductions, Change, NotDueZero))
        say("     " + line, "      " + line);
    letters = TaxCardLetters(Person.Incomes, Person.Deductions);
    if (Person.Incomes.empty() && Person.Deductions.empty()) {
      if (!NoDataLoad) {
        say("   нет доходов и вычетов", "    - нет доходов и вычетов");
        return out;
      }
      say("   нет доходов и вычетов: загрузим по ставке 13%",
          "    - нет доходов и вычетов: загрузим по ставке 13%");
      letters = "П";
    }
  } else {
    say(Shown + " - Нерезидент", "    " + Shown + " - Нерезидент");
    letters = "Б";
  }
  for (const char letter : letters) {
    if (const char *rate = Resident ? RateShown(std::string(1, letter)) : "30") {
      const std::string line = std::string("по ставке ") + rate + "%" +
                               (NumberShown ? " (N=" + StrOfInt(Number) + ")" : std::string());
      say("   " + line, "    - " + line);
    }
    // Every letter is a certificate of its own, with or without its line.
    if (EachRate)
      ++Number;
  }
  const auto tax = [&Person](const std::string &Column) {
    const auto at = Person.Tax.find(Column);
    return at == Person.Tax.end() ? std::string() : at->second;
  };
  std::vector<std::string> log;
  out.Sources = TaxCardSources(letters, Resident, Person.Incomes, Person.Deductions, tax, SumsCut,
                               DeductionsLogged ? &log : nullptr);
  out.Log.insert(out.Log.end(), log.begin(), log.end());
  return out;
}

} // namespace ndfl2
