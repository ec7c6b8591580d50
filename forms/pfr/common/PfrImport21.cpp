/*
 * Turns the payments of the funds product's persons into the rows of a tariff block, five columns
 * to a row. Amounts stay decimal texts and go through the NumStr functions. ImportSourcesRead has
 * to succeed first, as it fills the TImportSources read later. The persons then go one by one into
 * Import21PersonAdd or ImportAgePersonAdd, which work out a person's figures apart and add them to
 * the shared TImport21Sums after the fit test. DisabledPersonsImport walks the same persons but
 * returns a record for each one that fits.
 */
#include "forms/pfr/common/PfrImport21.h"

#include "framework/output/HeadVar.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"

#include <vector>

namespace pfr {

namespace {

// Indexes of a TImport21Row: Col3 (0) is the period's total, ColPrev (1) the months before the
// last three, Col4 (2) the first of the last three, with the other two at Col4 + 1 and Col4 + 2.
// The loops that start at ColPrev rely on this order to go through the period in time.
enum { Col3, ColPrev, Col4 };

void Add(TImport21Row &Row, int Column, const std::string &Value) {
  Row[size_t(Column)] = NumStrAdd(Row[size_t(Column)], Value);
}

void Count(TImport21Sums &Sums, const std::string &Row, int Column) { Add(Sums[Row], Column, "1"); }

} // namespace

// S is filled in steps: the two paths before the check, the cards and persons after it. A false
// result can therefore leave S partly filled, so its contents count after true alone.
bool ImportSourcesRead(const THeadVarFss *Head, const std::string &Year, TImportSources &S,
                       const TImportSourcesTexts &Texts) {
  const std::string year = StrTrim(Year);
  S.Funds =
      Head && !Head->PathVesk10Data.empty() ? Head->PathVesk10Data + year + "/DedUzav.LXB" : "";
  S.Personnel =
      Head && !Head->PathOrdelData.empty() ? Head->PathOrdelData + year + "/Main.LXB" : "";
  std::vector<std::string> missing;
  // A path is empty when Head is null or its folder is not set; the box then shows the year's
  // folder, such as "Data/2014", in place of a file name.
  for (const std::string &f : {S.Funds, S.Personnel})
    if (f.empty() || !OsFileExists(f))
      missing.push_back(f.empty() ? std::string("Data/") + year : f);
  if (!missing.empty()) {
    // Each missing source named in the one box (house decision 12).
    std::string names;
    for (const std::string &m : missing)
      names += m + "\r";
    MsgCancelTextLast("Внимание!", "Отмена", Texts.Missing + "\r" + names);
    LogWrite(0, Texts.Log);
    return false;
  }
  S.Cards = std::make_unique<TPersonnelCards>(S.Personnel);
  S.Persons.clear();
  // The funds file is read after the cards have loaded; when they fail, && skips it. The box below
  // names both files because the one result does not tell which of them failed.
  const bool read =
      S.Cards->Load() && TDedUzavFile(S.Funds).ForEachPerson([&](const TDedUzavPerson &P) {
        S.Persons.push_back(P);
        return true;
      });
  if (!read) {
    // An unreadable source is named too, before anything changes (house decision 12).
    MsgCancelTextLast("Внимание!", "Отмена",
                      "\rНе удалось открыть файлы:\r" + S.Funds + "\r" + S.Personnel + "\r");
    LogWrite(0, " Импорт не выполнен: файлы не открываются");
    return false;
  }
  return true;
}

// The person's rows are built in own, since the excess, the changed row 211 and the counts depend
// on this person's figures and not on the block's running sums.
bool Import21PersonAdd(const TDedUzavPerson &Person, const TImport21 &Import, TImport21Sums &Sums) {
  const std::string tariff = StrTrim(Person.Tariff("01"));
  if (Import.Fits && !Import.Fits(tariff))
    return false;
  // With 9 months, before is 6: months 1 to 6 share ColPrev and months 7, 8 and 9 get columns 2, 3
  // and 4. With 3 months, before is 0 and ColPrev receives nothing.
  const int before = Import.Months - 3;
  // The column of month I (1 to 12) of the period.
  const auto column = [before](int I) { return I <= before ? ColPrev : Col4 + I - before - 1; };
  TImport21Sums own;
  const bool medicalExcess = Import.MedicalExcess && Import.Year <= 2014;
  // Row 213 joins the list when the medical excess is wanted; otherwise the merge below does not
  // create it in Sums.
  std::vector<const char *> rows = {"200", "201", "202", "203", "211", "212"};
  if (medicalExcess)
    rows.push_back("213");
  for (const char *row : rows)
    own[row] = {};
  std::array<bool, Import21Columns> paid{};
  for (int i = 1; i <= Import.Months; ++i) {
    const std::string pay = Person.Month("ИТ", i);
    Add(own["200"], column(i), pay);
    Add(own["200"], Col3, pay);
    if (NumStrNonZero(pay)) {
      // A person counts at most once in each column.
      paid[size_t(Col3)] = true;
      paid[size_t(column(i))] = true;
    }
  }
  const auto exempt = [&](const TMonthGroup &G, const char *Row) {
    for (int i = 1; i <= Import.Months; ++i) {
      Add(own[Row], column(i), G.Months[size_t(i - 1)]);
      Add(own[Row], Col3, G.Months[size_t(i - 1)]);
    }
  };
  // Exemption codes are tested as the funds product holds them, untrimmed.
  for (const TMonthGroup &g : Person.Groups("ПФРФк", "ПФРФ"))
    exempt(g, g.Kind.rfind("8.", 0) == 0 ? "202" : "201");
  for (const TMonthGroup &g : Person.Groups("ФОк", "ФО")) {
    const std::string &kind = g.Kind;
    if (kind.rfind("8.", 0) == 0)
      exempt(g, "212");
    else if (kind.rfind("9.1.", 0) == 0 || kind.rfind("9.2.", 0) == 0)
      exempt(g, "211");
    else {
      // The groups before this one keep their amounts in rows 211 and 212, those after it are not
      // read. ImportAgePersonAdd goes on with the next group instead.
      if (Import.MedicalFault)
        Import.MedicalFault();
      break;
    }
  }
  // The running base over the previous period and the three months against the limit.
  const auto excessOf = [&own, &Import](const char *Less1, const char *Less2, const char *Into) {
    const auto base = [&](int C) {
      return NumStrSub(NumStrSub(own["200"][size_t(C)], own[Less1][size_t(C)]),
                       own[Less2][size_t(C)]);
    };
    std::array<bool, Import21Columns> above{};
    std::string running;
    // Once over the limit, running is set back to it, so a later month shows its own part and not
    // the earlier excess again. With a limit of 568000, 500000 before and months of 50000, 40000
    // and 30000, running reaches 590000 in the second month: 22000 is excess, and the third
    // month's 30000 is excess in full.
    for (int c = ColPrev; c < Import21Columns; ++c) {
      running = NumStrAdd(running, base(c));
      const std::string excess = NumStrSub(running, Import.Limit);
      if (NumStrCompareSigned(excess, "0") > 0) {
        own[Into][size_t(c)] = excess;
        running = Import.Limit;
        above[size_t(c)] = true;
      }
    }
    // The total is compared by itself: in the same example 620000 - 568000 = 52000, which is 22000
    // + 30000.
    const std::string excess3 = NumStrSub(base(Col3), Import.Limit);
    if (NumStrCompareSigned(excess3, "0") > 0) {
      own[Into][size_t(Col3)] = excess3;
      above[size_t(Col3)] = true;
    }
    return above;
  };
  // Needs rows 201 and 202 complete. The columns it returns feed the count of row 208; those of
  // the medical call below are dropped.
  const std::array<bool, Import21Columns> above = excessOf("201", "202", "203");
  const std::string stay = StrToUpper(tariff.size() >= 2 ? tariff.substr(tariff.size() - 2) : "");
  // All that row 212 leaves of the payments becomes exempt here, which makes the medical base 200
  // - 211 - 212 zero. It has to come before the medical excess, which reads row 211.
  if (stay == "ВП" || (Import.Year <= 2014 && stay == "ВЖ"))
    for (int c = 0; c < Import21Columns; ++c)
      own["211"][size_t(c)] = NumStrSub(own["200"][size_t(c)], own["212"][size_t(c)]);
  if (medicalExcess)
    excessOf("211", "212", "213");
  for (const char *row : rows)
    for (int c = 0; c < Import21Columns; ++c)
      Add(Sums[row], c, own[row][size_t(c)]);
  for (int c = 0; c < Import21Columns; ++c) {
    Add(Sums["210"], c, own["200"][size_t(c)]);
    if (paid[size_t(c)]) {
      Count(Sums, "207", c);
      if (Import.Count216)
        Count(Sums, "216", c);
    }
    if (above[size_t(c)])
      Count(Sums, "208", c);
  }
  return true;
}

// The months are aligned to the period's end: with 6, months 1 to 3 go into ColPrev and 4, 5 and 6
// into the last three columns. With 0 months MonthValue is not called and the row stays at "0.00".
TImport21Row PeriodColumns(const std::function<std::string(int Month)> &MonthValue, int Months) {
  TImport21Row r{"0.00", "0.00", "0.00", "0.00", "0.00"};
  const int before = Months - 3;
  for (int m = 1; m <= Months; ++m) {
    const std::string v = MonthValue(m);
    Add(r, Col3, v);
    if (m <= before)
      Add(r, ColPrev, v);
    else if (m - before >= 1 && m - before <= 3)
      Add(r, Col4 + m - before - 1, v);
  }
  return r;
}

namespace {

TImport21Row Minus(const TImport21Row &A, const TImport21Row &B) {
  TImport21Row r;
  for (size_t c = 0; c < r.size(); ++c)
    r[c] = NumStrSub(A[c], B[c]);
  return r;
}

// The excess of a base over the limit: the total's own, the previous period's, then each
// month's part beyond what the months before it left free. Above tells the columns with one.
TImport21Row ExcessOf(const TImport21Row &Base, const std::string &Limit,
                      std::array<bool, Import21Columns> &Above) {
  // For a limit of 568000 and a base of 600000 before, then 10000, 0 and 5000, the excess is
  // 32000, 10000, 0 and 5000, and the total's is 47000. The month of 0 only reaches the limit, so
  // Above stays false for it.
  TImport21Row x{"0.00", "0.00", "0.00", "0.00", "0.00"};
  Above = {};
  const auto over = [&Limit](const std::string &V) {
    return NumStrCompareSigned(NumStrSub(V, Limit), "0") > 0;
  };
  if (over(Base[size_t(Col3)])) {
    x[size_t(Col3)] = NumStrSub(Base[size_t(Col3)], Limit);
    Above[size_t(Col3)] = true;
  }
  std::string running;
  for (int c = ColPrev; c < Import21Columns; ++c) {
    running = c == ColPrev ? Base[size_t(c)] : NumStrAdd(running, Base[size_t(c)]);
    if (over(running)) {
      x[size_t(c)] = NumStrSub(running, Limit);
      running = Limit;
      Above[size_t(c)] = true;
    }
  }
  return x;
}

} // namespace

// The payments are split twice, for pension and for medical, into exempt, deducted, excess and
// remaining base. The pension parts go into the rows of one group of persons, the medical ones
// into 272 to 275.
bool ImportAgePersonAdd(const TDedUzavPerson &Person, const std::string &BirthDate,
                        const TImportAge &Import, TImport21Sums &Sums) {
  // As the funds program holds it: the stay mark is its last two characters and the rate line's
  // category must equal it; the fit test reads its number itself.
  const std::string tariff = Person.Tariff("01");
  if (Import.Fits && !Import.Fits(tariff))
    return false;
  const int months = Import.Months;
  const TImport21Row zero{"0.00", "0.00", "0.00", "0.00", "0.00"};
  const TImport21Row paid =
      PeriodColumns([&Person](int M) { return Person.Month("ИТ", M); }, months);
  TImport21Row exempt = zero, deducted = zero, medicalExempt = zero, medicalDeducted = zero;
  const auto add = [months](TImport21Row &Into, const TMonthGroup &G) {
    const TImport21Row v = PeriodColumns([&G](int M) { return G.Months[size_t(M - 1)]; }, months);
    for (size_t c = 0; c < Into.size(); ++c)
      Into[c] = NumStrAdd(Into[c], v[c]);
  };
  // Exemption codes are tested as the funds product holds them, untrimmed.
  for (const TMonthGroup &g : Person.Groups("ФОк", "ФО")) {
    const std::string &kind = g.Kind;
    // A code that fits neither branch is added to no row, so its amount stays in the medical base.
    if (kind.rfind("9.1.", 0) == 0 || kind.rfind("9.2.", 0) == 0)
      add(medicalExempt, g);
    else if (kind.rfind("8.", 0) == 0)
      add(medicalDeducted, g);
    else if (Import.MedicalFault)
      Import.MedicalFault();
  }
  for (const TMonthGroup &g : Person.Groups("ПФРФк", "ПФРФ"))
    add(g.Kind.rfind("8.", 0) == 0 ? deducted : exempt, g);
  std::array<bool, Import21Columns> over{}, unused{};
  // Taking the excess out of base afterwards keeps paid = exempt + deducted + excess + base in
  // each column. With a limit of 568000, 600000 paid, 10000 exempt and 2000 deducted leave 588000,
  // which splits into 20000 of excess and a base of 568000.
  TImport21Row base = Minus(Minus(paid, exempt), deducted);
  const TImport21Row excess = ExcessOf(base, Import.Limit, over);
  base = Minus(base, excess);
  TImport21Row medical = Minus(Minus(paid, medicalExempt), medicalDeducted);
  const TImport21Row medicalExcess = ExcessOf(medical, Import.Limit, unused);
  medical = Minus(medical, medicalExcess);
  const bool foreign = Import.Foreign && Import.Foreign(tariff);
  if (foreign) {
    // The medical base moves into the exempt row, so row 271 still equals 272 + 273 + 274 with 275
    // at zero. The excess stays the one found from the ordinary base above.
    medicalExempt = Minus(Minus(paid, medicalDeducted), medicalExcess);
    medical = zero;
  }
  const auto post = [&Sums](const char *Row, const TImport21Row &V) {
    TImport21Row &into = Sums[Row];
    for (size_t c = 0; c < V.size(); ++c)
      into[c] = NumStrAdd(into[c], V[c]);
  };
  post("271", paid);
  post("272", medicalExempt);
  post("273", medicalDeducted);
  post("274", medicalExcess);
  post("275", medical);
  const long double rate = Import.FundedRate ? Import.FundedRate(StrTrim(BirthDate), tariff) : 0.0L;
  // The row numbers stand in the order of values below: paid, exempt, deducted, excess, base. A
  // change in one list has to be made in all of them. The older and the staying group share row
  // 240.
  const char *const older[] = {"201", "211", "221", "231", "240"};
  const char *const younger[] = {"202", "212", "222", "232", "241"};
  const char *const staying[] = {"203", "213", "223", "233", "240"};
  // The foreigner's mark goes before the rate. A missing FundedRate gives 0 and so the older
  // group. With a negative rate the medical rows are already posted and the counts below still
  // run.
  const char *const *rows = foreign ? staying : rate == 0 ? older : rate > 0 ? younger : nullptr;
  if (rows) {
    const TImport21Row *values[] = {&paid, &exempt, &deducted, &excess, &base};
    for (int i = 0; i < 5; ++i)
      post(rows[i], *values[i]);
  }
  // The persons paid: once in a column when any of its months holds a payment above 0.
  std::array<bool, Import21Columns> paidAny{};
  for (int m = 1; m <= months; ++m)
    if (NumStrCompareSigned(Person.Month("ИТ", m), "0") > 0) {
      paidAny[size_t(Col3)] = true;
      const int before = months - 3;
      if (m <= before)
        paidAny[size_t(ColPrev)] = true;
      else if (m - before >= 1 && m - before <= 3)
        paidAny[size_t(Col4 + m - before - 1)] = true;
    }
  for (int c = 0; c < Import21Columns; ++c) {
    if (Import.CountPaid && paidAny[size_t(c)])
      Count(Sums, "260", c);
    // Row 260 changes its meaning with CountPaid, so the persons over the pension limit move to
    // 261 when it is set.
    if (over[size_t(c)])
      Count(Sums, Import.CountPaid ? "261" : "260", c);
  }
  return true;
}

std::vector<std::pair<std::string, std::string>> CertificatesAt(const TForeignRecord &Card,
                                                                const std::string &End) {
  std::vector<std::pair<std::string, std::string>> found;
  // The text comparison follows time as long as both dates have the same year-first form as End. A
  // group with an empty иДК is left out, since an empty text sorts before End.
  for (const std::vector<std::string> &g : Card.Groups({"иДН", "иДК"}))
    if (g[0] <= End && g[1] >= End)
      found.push_back({g[0], g[1]});
  return found;
}

std::vector<TDisabledPerson>
DisabledPersonsImport(const TImportSources &Sources, const std::string &Year,
                      const std::string &Period,
                      const std::function<bool(const std::string &Tariff)> &Fits) {
  std::vector<TDisabledPerson> found;
  // The bound is compared as text and not read as a date, so day 31 serves for any month: "2014"
  // and "09" give "20140931", which no day of September exceeds.
  const std::string end = StrTrim(Year) + Period + "31";
  const int months = IntOfStr(Period);
  for (const TDedUzavPerson &p : Sources.Persons) {
    // The category and the card code as the funds program holds them, as the section 2 import
    // reads them.
    if (Fits && !Fits(p.Tariff("01")))
      continue;
    TDisabledPerson d;
    // A person without a code is logged here and keeps an empty Text, so the check after the
    // branches writes nothing more. Otherwise Text holds the card's text or the message that the
    // code was not found, the latter also when Cards is null. The person stays in the result in
    // all these cases.
    const std::string code = p.Code();
    if (code.empty())
      LogWrite(0, " Нет кода карточки программы \"Сотрин\"!");
    else if (const TForeignRecord *card = Sources.Cards ? Sources.Cards->CardOf(code) : nullptr) {
      d.Text = PersonnelCardText(*card);
      d.Surname = card->Field("ФФ");
      d.Name = card->Field("ФИ");
      d.Patronymic = card->Field("ФО");
      d.Certificates = CertificatesAt(*card, end);
    } else
      d.Text = "Кода (" + code + ") нет в БД программы \"Сотрин\"!";
    if (!d.Text.empty())
      LogWrite(0, " " + d.Text);
    d.Paid = PeriodColumns([&p](int M) { return p.Month("ИТ", M); }, months);
    for (int m = 1; m <= months; ++m)
      d.Months.push_back(p.Month("ИТ", m));
    found.push_back(std::move(d));
  }
  return found;
}

} // namespace pfr
