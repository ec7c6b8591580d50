#include "forms/fss/common/FssImport.h"

#include "forms/common/PersonnelReaders.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fss {

namespace {

// Sums of one person over months From to To (1-based; none when To < From); months outside the
// year (no period chosen) hold nothing.
long double Pays(const TDedUzavPerson &P, const std::string &Key, int From, int To) {
  long double s = 0;
  for (int m = std::max(From, 1); m <= std::min(To, 12); ++m)
    s += FloatOfStr(P.Month(Key, m));
  return s;
}
long double Frees(const std::vector<TMonthGroup> &Groups, int From, int To) {
  long double s = 0;
  for (const TMonthGroup &g : Groups)
    for (int m = std::max(From, 1); m <= std::min(To, 12); ++m)
      s += FloatOfStr(g.Months[size_t(m - 1)]);
  return s;
}

} // namespace

bool FssImportRead(const TImportEdition &E, const TImportSources &Sources, int Period,
                   bool Previous, TImportResult &Out) {
  Out = {};
  TFundsSettings rates;
  if (!rates.Read(Sources.Init, E.InitRule) && E.RatesRequired)
    return false;
  if (E.PersonnelRequired && !OsFileExists(Sources.Personnel))
    return false;
  // The personnel cards only name the persons: read once.
  TPersonnelCards cards(Sources.Personnel);
  // A personnel file that is there but does not open is a source the import could not read
  // (house decision 12).
  if (!cards.Load() && cards.Available()) {
    Out.Unopened = Sources.Personnel;
    return false;
  }
  const int m3 = Period, p0 = Period - 3;
  std::map<std::string, long double> sums;
  const auto add = [&](const std::string &Row, const std::string &Column, long double V) {
    sums[E.Prefix + Row + E.Middle + Column] += V;
  };
  long double prevBase = 0, prevDisabled = 0;
  std::vector<std::string> log;
  const bool read = TDedUzavFile(Sources.DedUzav).ForEachPerson([&](const TDedUzavPerson &P) {
    const std::string code = P.Code(), tariff = P.Tariff();
    log.push_back(FssImportLogLine(cards.CardOf(code), code, tariff));
    // Without a period no month is read and no cell gains anything.
    if (Period <= 0)
      return true;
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
      if (disabled)
        add(E.DisabledRow, E.PreviousColumn, payPrev - freePrev);
    }
    prevBase += payPrev - freePrev;
    if (disabled)
      prevDisabled += payPrev - freePrev;
    return true;
  });
  if (!read) {
    if (TForeignBase(Sources.DedUzav).Available())
      Out.Unopened = Sources.DedUzav;
    return false;
  }
  Out.Rate = rates.Value("ФСС");
  Out.RateDisabled = rates.Value("ФССИНВ");
  // Only the cells a person added to: the others stay as the import emptied them.
  if (Previous && E.DisabledPreviousWhole)
    sums[E.Prefix + E.DisabledRow + E.Middle + E.PreviousColumn] = prevDisabled;
  for (const auto &[key, sum] : sums)
    Out.Cells[key] = StrOfFloat(2, sum);
  Out.PrevBase = StrOfFloat(2, prevBase);
  Out.PrevDisabled = StrOfFloat(2, prevDisabled);
  Out.Log = std::move(log);
  return true;
}

void FssImportUnopenedTell(const std::string &File) {
  LogWrite(0, " Импорт не выполнен: не открывается " + File);
  MsgCancelTextLast("Внимание!", "Отмена",
                    "\rНе удалось открыть файл:\r" + OsNativePath(File) + "\r");
}

std::string FssImportLogLine(const TForeignRecord *Card, const std::string &Code,
                             const std::string &Tariff) {
  return " " +
         (Card ? PersonnelCardText(*Card) : "Кода (" + Code + ") нет в БД программы \"ОРДЕЛ\"!") +
         " \"" + Tariff + "\" (K=" + Code + ")";
}

namespace {

// A person's values of the month before the quarter and of the quarter's three months.
using TFour = std::array<long double, 4>;

struct TMonthSums {
  TFour Month{}, Total{}; // the month's value and the total from January through it
};

// A sum as the window holds it: written with two decimals and read back, so that each addition
// of the import is rounded to kopecks as the form's own running sums are.
long double Kopecks(long double X, const TLxNumRules &Num) {
  return Num.FloatOfStr(Num.StrOfFloat(2, X));
}

// The sums of the groups (all of them, or those of Kind only) for the months m[0..3]: each group's
// running sum since January taken month by month up to Read, its month's value and the running
// sum added at each marker month.
TMonthSums GroupSums(const std::vector<TMonthGroup> &Groups, const std::array<int, 4> &M, int Read,
                     const TLxNumRules &Num, const std::string *Kind = nullptr) {
  TMonthSums s;
  for (const TMonthGroup &g : Groups) {
    if (Kind && g.Kind != *Kind)
      continue;
    long double line = 0;
    for (int m = 1; m <= std::min(Read, 12); ++m) {
      const long double v = Num.FloatOfStr(g.Months[size_t(m - 1)]);
      line = Kopecks(line + v, Num);
      for (size_t k = 0; k < 4; ++k)
        if (M[k] == m) {
          s.Month[k] = Kopecks(s.Month[k] + v, Num);
          s.Total[k] = Kopecks(s.Total[k] + line, Num);
        }
    }
  }
  return s;
}

} // namespace

bool FssImportSectionsRead(const TImportSections &E, const TImportSources &Sources,
                           const std::string &Period, const std::string &Year,
                           const std::string &CertificateYear, bool Previous,
                           const THeadVarFss &Books, TImportSectionsResult &Out,
                           const std::optional<std::string> &TariffYear) {
  Out = {};
  const TLxNumRules &Num = *E.NumRules;
  TImportSectionsResult got;
  const auto refuse = [&Out](const std::string &File) {
    Out.Unopened = File;
    return false;
  };
  TFundsSettings rates;
  if (E.Rates && !rates.Read(Sources.Init, E.InitRule)) {
    const bool opens = TForeignBase(Sources.Init).Available();
    if (E.RatesRequired)
      return opens ? refuse(Sources.Init) : false;
    // Otherwise, missing, unopened or without its record, the rate stays empty and the import
    // goes on.
  }
  if (!TForeignBase(Sources.DedUzav).Available())
    return false;
  if (E.PersonnelRequired && !TForeignBase(Sources.Personnel).Available())
    return false;
  THeadVarFss::TTariffScale tariffScale;
  bool scaled = !E.TariffScaleBook.empty();
  if (scaled) {
    const std::string scale = Books.PathSystem + E.TariffScaleBook + ".LXB";
    if (E.ScaleOptional && !TForeignBase(scale).Available()) {
      // Named with the other missing files, the contributions left empty as without the scale
      // (house decision 7: a step that failed says so).
      got.Missing.push_back(scale);
      scaled = false;
    } else if (!Books.TariffScaleRead(E.TariffScaleBook, tariffScale))
      return TForeignBase(scale).Available() ? refuse(scale) : false;
  }
  TPersonnelCards cards(Sources.Personnel);
  // A personnel file that is there but does not open is a source the import could not read,
  // not a person pass without names (house decisions 7 and 12).
  if (!cards.Load() && cards.Available())
    return refuse(Sources.Personnel);
  const int last = Period == "06" || Period == "09" || Period == "12" ? IntOfStr(Period) : 3;
  // Only the months of the period are read: none when it is not chosen.
  const int upTo = std::min(last, std::max(IntOfStr(Period), 0));
  const std::array<int, 4> m = {last - 3, last - 2, last - 1, last};
  const std::string day = StrPadRight(Year, '0', 4) + "0101",
                    tariffDay = TariffYear ? *TariffYear + "0101" : day;
  // A disability group counts when it holds the last day of the period (as text).
  const std::string periodEnd = CertificateYear + Period + "31";
  // Each person's value goes into its cell on its own, the cell rounded to kopecks each time.
  const auto add = [&got, &Num](const std::string &Key, long double V) {
    got.Adds[Key] = Kopecks(got.Adds[Key] + V, Num);
  };
  // Row: the total in column 3 (or k3), the months in 4 to 6, the start in "B".
  const auto addRow = [&](const std::string &Row, const std::string &Middle, const TFour &Months,
                          const TFour &Totals) {
    add(Row + Middle + "3", Totals[3]);
    for (size_t k = 1; k < 4; ++k)
      add(Row + Middle + StrOfInt(int(k) + 3), Months[k]);
    if (Previous)
      add(Row + (Middle == "k" ? "kB" : "B"), Totals[0]);
  };
  // Row 2 and 15 of table 1: the start of the period, the months, the quarter and the total.
  const auto addDetails = [&](const std::string &Row, const TFour &Months, const TFour &Totals) {
    add(Row + "c1d1", Totals[0]);
    for (size_t k = 1; k < 4; ++k)
      add(Row + "c1Sym" + StrOfInt(int(k)), Months[k]);
    add(Row + "c1d2", Totals[3] - Totals[0]);
    add(Row + "c3", Totals[3]);
  };
  std::string lastPlain = " ";
  const bool read = TDedUzavFile(Sources.DedUzav).ForEachPerson([&](const TDedUzavPerson &P) {
    const std::string code = P.Code(), tariff = P.Tariff();
    std::string pfrf, foms, scale;
    if (E.TariffScaleBook.empty())
      Books.FindRatesOfTariff(tariffDay, tariff, pfrf, foms, scale);
    using enum TImportSections::TPersonLog;
    const TForeignRecord *card = cards.CardOf(code);
    const std::string plain = " " + (card ? PersonnelCardText(*card)
                                          : "Кода (" + code + ") нет в БД программы \"ОРДЕЛ\"!");
    if (E.PersonLog == Tagged)
      got.Log.push_back(FssImportLogLine(card, code, tariff));
    else if (E.PersonLog == Plain && !code.empty())
      got.Log.push_back(plain);
    if (!code.empty())
      lastPlain = plain;
    // The older forms write it last, after the disabled person's line.
    struct TAfter {
      std::vector<std::string> &Log;
      std::string Line;
      ~TAfter() {
        if (!Line.empty())
          Log.push_back(Line);
      }
    } after{got.Log, E.PersonLog == PlainAfter && !code.empty() ? plain : std::string()};
    ++got.Persons;
    const std::array<std::string, 12> pays = P.Months("ИТ");
    TMonthSums t;
    long double paid = 0;
    for (int mm = 1; mm <= std::min(upTo, 12); ++mm) {
      const long double v = Num.FloatOfStr(pays[size_t(mm - 1)]);
      paid = Kopecks(paid + v, Num);
      for (size_t k = 0; k < 4; ++k)
        if (mm == m[k]) {
          t.Month[k] = v;
          t.Total[k] = paid;
        }
    }
    const std::vector<TMonthGroup> frees = P.Groups("ФССк", "ФСС");
    const TMonthSums e = GroupSums(frees, m, upTo, Num),
                     s = GroupSums(frees, m, upTo, Num, &E.SickSubset),
                     n = GroupSums(P.Groups("ТРк", "ТР"), m, upTo, Num);
    // The base above the limit since January, and what each month adds to it.
    TMonthSums x;
    std::string pf, spf, mins;
    TFour cc{};
    for (size_t k = 0; k < 4; ++k) {
      const long double base = Kopecks(t.Total[k] - e.Total[k], Num);
      if (NumStrCompare(Num.StrOfFloat(2, base), E.Limit) > 0) {
        x.Total[k] = Kopecks(base - Num.FloatOfStr(E.Limit), Num);
        x.Month[k] = k == 0 ? x.Total[k] : Kopecks(x.Total[k] - x.Total[k - 1], Num);
      }
      const std::string v = StrPadLeft(Num.StrOfFloat(2, std::fabs(base)), '0', 15);
      std::string a, b, c;
      if (!E.TariffScaleBook.empty()) {
        if (const THeadVarFss::TTariffScale::TStep *step =
                scaled ? tariffScale.Find(v, day, tariff) : nullptr) {
          pf = step->Rate;
          spf = step->Fixed;
          mins = step->Min;
        }
      } else if (Books.FindRatesOfScale(v, E.ScaleBook, day, scale, a, b, c)) {
        pf = a;
        spf = b;
        mins = c;
      }
      const std::string charged = E.SignedBase ? Num.StrOfFloat(2, base) : v;
      cc[k] = Num.FloatOfStr(
          Num.NumStrAdd(spf, Num.StrOfFloat(2, Num.FloatOfStr(Num.NumStrSub(charged, mins)) *
                                                   Num.FloatOfStr(pf) / 100)));
    }
    TMonthSums c;
    c.Total = cc;
    for (size_t k = 1; k < 4; ++k)
      c.Month[k] = Kopecks(cc[k] - cc[k - 1], Num);
    const auto less = [&Num](const TMonthSums &A, const TMonthSums &B) {
      TMonthSums d;
      for (size_t k = 0; k < 4; ++k) {
        d.Month[k] = Kopecks(A.Month[k] - B.Month[k], Num);
        d.Total[k] = Kopecks(A.Total[k] - B.Total[k], Num);
      }
      return d;
    };
    const TMonthSums taxed = less(t, e), within = less(taxed, x);
    if (!E.DisabledTariff.empty() && tariff == E.DisabledTariff) {
      TImportDisabled d;
      if (const TForeignRecord *card = cards.CardOf(code)) {
        d.Surname = card->Field("ФФ");
        d.Name = card->Field("ФИ");
        d.Patronymic = card->Field("ФО");
        for (const std::vector<std::string> &g : card->Groups({"иДН", "иДК"}))
          if (g[0] <= periodEnd && g[1] >= periodEnd) {
            d.Start = g[0];
            d.End = g[1];
            break;
          }
      }
      const TMonthSums b = less(t, e);
      d.Total = b.Total[3];
      d.Previous = b.Total[0];
      for (size_t k = 1; k < 4; ++k)
        d.Months[k - 1] = b.Month[k];
      got.Log.push_back(" Импорт.Раздел41 \"" + d.Surname + " " + d.Name + " " + d.Patronymic +
                        "\" " + d.Start + "-" + d.End + " perG=v1Vl+v2Vl+v3Vl");
      got.Disabled.push_back(std::move(d));
    }
    if (!E.Targets.empty()) {
      const TMonthSums base = less(t, n);
      const auto figure = [&](TImportFigure F) -> const TMonthSums & {
        switch (F) {
        case TImportFigure::Pays:
          return t;
        case TImportFigure::Free:
          return e;
        case TImportFigure::Benefit:
          return s;
        case TImportFigure::AccidentFree:
          return n;
        case TImportFigure::AccidentBase:
          return base;
        case TImportFigure::Contribution:
          return c;
        case TImportFigure::WithinLimit:
          return within;
        case TImportFigure::Taxed:
          return taxed;
        case TImportFigure::AboveLimit:
          break;
        }
        return x;
      };
      for (const TImportTarget &g : E.Targets)
        if (g.Tariff.empty() || g.Tariff == tariff) {
          const TMonthSums &f = figure(g.Figure);
          add(g.Key, (g.Total ? f.Total : f.Month)[size_t(g.Marker)]);
        }
      return true;
    }
    addRow("T3s1", "c", t.Month, t.Total);
    addRow("T3s2", "c", e.Month, e.Total);
    addRow("T3s3", "c", x.Month, x.Total);
    addDetails("T1s15", s.Month, s.Total);
    addDetails("T1s2", c.Month, c.Total);
    addRow("T6s1", "k", t.Month, t.Total);
    addRow("T6s2", "k", n.Month, n.Total);
    for (const TImportSections::TTariffRow &r : E.TariffRows) {
      if (r.Tariff != tariff)
        continue;
      const TMonthSums d = r.Accident ? less(t, n) : less(less(t, e), x);
      addRow((r.Accident ? "T6s" : "T3s") + r.Row, r.Accident ? "k" : "c", d.Month, d.Total);
    }
    return true;
  });
  if (!read)
    return refuse(Sources.DedUzav);
  if (E.PersonLog == TImportSections::TPersonLog::Last)
    got.Log.push_back(lastPlain);
  got.Rate = rates.Value("ФСС");
  got.RateDisabled = rates.Value("ФССИНВ");
  Out = std::move(got);
  return true;
}

void ImportTargetRow(std::vector<TImportTarget> &T, TImportFigure F, const std::string &Total,
                     const std::vector<std::string> &Months, const std::string &Start,
                     const std::string &Tariff) {
  if (!Start.empty())
    T.push_back({F, 0, true, Start, Tariff});
  for (size_t m = 0; m < Months.size(); ++m)
    T.push_back({F, int(m + 1), false, Months[m], Tariff});
  T.push_back({F, 3, true, Total, Tariff});
}

std::string FssAccrual(const std::string &Rate, const std::string &RateDisabled,
                       const std::string &Base, const std::string &Disabled) {
  const long double d = FloatOfStr(Disabled);
  return StrOfFloat(2, FloatOfStr(Rate) *
                           (FloatOfStr(Base) - d + d * FloatOfStr(RateDisabled) / 100) / 100);
}

} // namespace fss
