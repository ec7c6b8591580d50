#include "forms/fss/common/FssImport.h"

#include "forms/common/PersonnelReaders.h"
#include "framework/storage/LxStr.h"

namespace fss {

namespace {

// Sums of one person over months From to To (1-based; none when To < From).
long double Pays(const TDedUzavPerson &P, const std::string &Key, int From, int To) {
  long double s = 0;
  for (int m = From; m <= To; ++m)
    s += FloatOfStr(P.Month(Key, m));
  return s;
}
long double Frees(const std::vector<TMonthGroup> &Groups, int From, int To) {
  long double s = 0;
  for (const TMonthGroup &g : Groups)
    for (int m = From; m <= To; ++m)
      s += FloatOfStr(g.Months[size_t(m - 1)]);
  return s;
}

} // namespace

bool FssImportRead(const TImportEdition &E, const TImportSources &Sources, int Period,
                   bool Previous, TImportResult &Out) {
  Out = {};
  TFundsSettings rates;
  if (!rates.Read(Sources.Init, E.InitRule))
    return false;
  // The personnel cards only name the persons: read once, and optional.
  TPersonnelCards cards(Sources.Personnel);
  cards.Load();
  const int m3 = Period, p0 = Period - 3;
  std::map<std::string, long double> sums;
  const auto add = [&](const std::string &Row, const std::string &Column, long double V) {
    sums[E.Prefix + Row + E.Middle + Column] += V;
  };
  long double prevBase = 0, prevDisabled = 0;
  std::vector<std::string> log;
  const bool read = TDedUzavFile(Sources.DedUzav).ForEachPerson([&](const TDedUzavPerson &P) {
    const std::string code = P.Code(), tariff = P.Tariff();
    const TForeignRecord *card = cards.CardOf(code);
    log.push_back(
        " " +
        (card ? PersonnelCardText(*card) : "Кода (" + code + ") нет в БД программы \"ОРДЕЛ\"!") +
        " \"" + tariff + "\" (K=" + code + ")");
    const std::vector<TMonthGroup> free = P.Groups(E.FreeKindKey, E.FreeMonthKey);
    const long double payTo = Pays(P, E.PaysKey, 1, m3), freeTo = Frees(free, 1, m3);
    const long double payPrev = Pays(P, E.PaysKey, 1, p0), freePrev = Frees(free, 1, p0);
    const bool disabled = tariff == E.DisabledTariff;
    add(E.PayRow, E.TotalColumn, payTo);
    add(E.FreeRow, E.TotalColumn, freeTo);
    if (disabled)
      add(E.DisabledRow, E.TotalColumn, payTo - freeTo);
    for (size_t k = 0; k < E.MonthColumns.size(); ++k) {
      const int m = m3 - 2 + int(k);
      const long double pay = Pays(P, E.PaysKey, m, m), fr = Frees(free, m, m);
      add(E.PayRow, E.MonthColumns[k], pay);
      add(E.FreeRow, E.MonthColumns[k], fr);
      if (disabled)
        add(E.DisabledRow, E.MonthColumns[k], pay - fr);
    }
    if (Previous) {
      add(E.PayRow, E.PreviousColumn, payPrev);
      add(E.FreeRow, E.PreviousColumn, freePrev);
    }
    prevBase += payPrev - freePrev;
    if (disabled)
      prevDisabled += payPrev - freePrev;
    return true;
  });
  if (!read)
    return false;
  Out.Rate = rates.Value("ФСС");
  Out.RateDisabled = rates.Value("ФССИНВ");
  for (const std::string &row : {E.PayRow, E.FreeRow, E.DisabledRow}) {
    std::vector<std::string> columns = E.MonthColumns;
    columns.push_back(E.TotalColumn);
    for (const std::string &c : columns)
      Out.Cells[E.Prefix + row + E.Middle + c] = StrOfFloat(2, sums[E.Prefix + row + E.Middle + c]);
    if (Previous && row != E.DisabledRow)
      Out.Cells[E.Prefix + row + E.Middle + E.PreviousColumn] =
          StrOfFloat(2, sums[E.Prefix + row + E.Middle + E.PreviousColumn]);
  }
  Out.PrevBase = StrOfFloat(2, prevBase);
  Out.PrevDisabled = StrOfFloat(2, prevDisabled);
  Out.Log = std::move(log);
  return true;
}

std::string FssAccrual(const std::string &Rate, const std::string &RateDisabled,
                       const std::string &Base, const std::string &Disabled) {
  const long double d = FloatOfStr(Disabled);
  return StrOfFloat(2, FloatOfStr(Rate) *
                           (FloatOfStr(Base) - d + d * FloatOfStr(RateDisabled) / 100) / 100);
}

} // namespace fss
