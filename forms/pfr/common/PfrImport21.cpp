#include "forms/pfr/common/PfrImport21.h"

#include "framework/storage/LxStr.h"

#include <vector>

namespace pfr {

namespace {

enum { Col3, ColPrev, Col4 };

void Add(TImport21Row &Row, int Column, const std::string &Value) {
  Row[size_t(Column)] = NumStrAdd(Row[size_t(Column)], Value);
}

void Count(TImport21Sums &Sums, const std::string &Row, int Column) { Add(Sums[Row], Column, "1"); }

} // namespace

bool Import21PersonAdd(const TDedUzavPerson &Person, const TImport21 &Import, TImport21Sums &Sums) {
  const std::string tariff = StrTrim(Person.Tariff("01"));
  if (Import.Fits && !Import.Fits(tariff))
    return false;
  const int before = Import.Months - 3;
  // The column of month I (1 to 12) of the period.
  const auto column = [before](int I) { return I <= before ? ColPrev : Col4 + I - before - 1; };
  TImport21Sums own;
  const bool medicalExcess = Import.MedicalExcess && Import.Year <= 2014;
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
  for (const TMonthGroup &g : Person.Groups("ПФРФк", "ПФРФ"))
    exempt(g, StrTrim(g.Kind).rfind("8.", 0) == 0 ? "202" : "201");
  for (const TMonthGroup &g : Person.Groups("ФОк", "ФО")) {
    const std::string kind = StrTrim(g.Kind);
    if (kind.rfind("8.", 0) == 0)
      exempt(g, "212");
    else if (kind.rfind("9.1.", 0) == 0 || kind.rfind("9.2.", 0) == 0)
      exempt(g, "211");
    else {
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
    for (int c = ColPrev; c < Import21Columns; ++c) {
      running = NumStrAdd(running, base(c));
      const std::string excess = NumStrSub(running, Import.Limit);
      if (NumStrCompareSigned(excess, "0") > 0) {
        own[Into][size_t(c)] = excess;
        running = Import.Limit;
        above[size_t(c)] = true;
      }
    }
    const std::string excess3 = NumStrSub(base(Col3), Import.Limit);
    if (NumStrCompareSigned(excess3, "0") > 0) {
      own[Into][size_t(Col3)] = excess3;
      above[size_t(Col3)] = true;
    }
    return above;
  };
  const std::array<bool, Import21Columns> above = excessOf("201", "202", "203");
  const std::string stay = StrToUpper(tariff.size() >= 2 ? tariff.substr(tariff.size() - 2) : "");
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

} // namespace pfr
