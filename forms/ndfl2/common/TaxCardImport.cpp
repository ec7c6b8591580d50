#include "forms/ndfl2/common/TaxCardImport.h"

#include "framework/storage/LxStr.h"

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
    : FCurrent(Year == DocYear), FDocYear(DocYear) {
  const std::string ext = FCurrent ? ".dbf" : ".dba";
  const std::pair<TDBF_Use *, const char *> tables[] = {
      {&FTax, "Tax"}, {&FCarry, "Carry"}, {&FPro, "Profit"}, {&FDed, "Deduct"}};
  for (const auto &[use, name] : tables) {
    use->FileNameSet(Folder + name + ext);
    use->Run = &FRun;
  }
  // The books' rows valid on the first day of the report year.
  TMOD_Use profit(DocYear + "0101"), deduct(DocYear + "0101");
  profit.FileNameSet(ProfitMod);
  deduct.FileNameSet(DeductMod);
  FProfit = std::make_unique<TModRows>(profit, ProfitModFields);
  FDeduct = std::make_unique<TModRows>(deduct, DeductModFields);
}

TTaxCardPerson TTaxCardTables::PersonLoad(const std::string &Number) {
  TTaxCardPerson p;
  const auto exists = [this, &Number](TDBF_Use &Use, TRERuve &Table) {
    return FCurrent ? Use.KeyExists(Table, Number) : Use.KeyOfYearExists(Table, Number, FDocYear);
  };
  TRERuve tax, carry;
  if (exists(FTax, tax))
    for (const char *prefix : {"INCOME", "INCINC", "INCDEP"})
      for (int32_t m = 1; m <= 12; ++m) {
        const std::string column = prefix + StrOfInt(m);
        p.Tax[column] = tax.FieldValue(column);
      }
  p.InCarry = exists(FCarry, carry);
  FPro.TableClear();
  FDed.TableClear();
  if (FCurrent) {
    FPro.TableLoad(Number, *FProfit);
    FDed.TableLoad(Number, *FDeduct);
  } else {
    FPro.TableOfYearLoad(Number, FDocYear, *FProfit);
    FDed.TableOfYearLoad(Number, FDocYear, *FDeduct);
  }
  p.Incomes = FPro.Rows;
  p.Deductions = FDed.Rows;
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
                                 bool Change, bool NoDataLoad, int32_t Number) {
  TTaxCardOutcome out;
  const auto say = [&out](const std::string &Protocol, const std::string &Log) {
    out.Protocol.push_back(Protocol);
    out.Log.push_back(Log);
  };
  std::string letters;
  if (Resident) {
    say(Shown + " - Резидент", "    " + Shown + " - Резидент");
    for (const std::string &line : ChildCodesMonthly(Person.Deductions, Change))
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
  for (const char letter : letters)
    if (const char *rate = Resident ? RateShown(std::string(1, letter)) : "30") {
      const std::string line = std::string("по ставке ") + rate + "% (N=" + StrOfInt(Number) + ")";
      say("   " + line, "    - " + line);
    }
  const auto tax = [&Person](const std::string &Column) {
    const auto at = Person.Tax.find(Column);
    return at == Person.Tax.end() ? std::string() : at->second;
  };
  std::vector<std::string> log;
  out.Sources = TaxCardSources(letters, Resident, Person.Incomes, Person.Deductions, tax, &log);
  out.Log.insert(out.Log.end(), log.begin(), log.end());
  return out;
}

} // namespace ndfl2
