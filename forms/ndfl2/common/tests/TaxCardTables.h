#pragma once
// The payroll product's tax-card tables as the import tests write them: text fields of ten
// characters (or Width), a row a record; and the tables of person 11, a resident paid under the
// income codes 2000 ("П") and 1010 ("Д") with the child deduction 109 of 2000 a month.
#include "forms/common/Dbf.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ndfl2 {

using TTaxCardRow = std::vector<std::string>;

inline bool TaxCardTableWrite(const std::string &File, const TTaxCardRow &Fields,
                              const std::vector<TTaxCardRow> &Rows, uint8_t Width = 10) {
  TDbfWriter t;
  for (const std::string &f : Fields)
    t.FieldAdd(f, 'C', Width);
  for (TTaxCardRow r : Rows) {
    r.resize(Fields.size());
    t.RowAdd(r);
  }
  return t.Write(File);
}

// Head followed by Prefix1 .. Prefix12.
inline TTaxCardRow TaxCardMonthly(TTaxCardRow Head, const std::string &Prefix) {
  for (int m = 1; m <= 12; ++m)
    Head.push_back(Prefix + std::to_string(m));
  return Head;
}

// Person's row of code Code with Amount in every month.
inline TTaxCardRow TaxCardRowOf(const char *Person, const char *Code, const char *Amount) {
  TTaxCardRow r = {Person, Code};
  r.resize(14, Amount);
  return r;
}

// The code books in System, the tables of person 11 in Card and the personal-card program's
// Year in People.
inline bool TaxCardElevenMake(const std::string &System, const std::string &Card,
                              const std::string &People, const std::string &Year) {
  const TTaxCardRow book = {"CODE", "NDFLRUS", "NDFLNOT", "NDFL2DED", "START", "FINISH"};
  TTaxCardRow tax = {"11"};
  tax.resize(37, "130");
  return TaxCardTableWrite(System + "Profit.mod", book,
                           {{"2000", "П", "Б", ""}, {"1010", "Д", "Д", ""}}) &&
         TaxCardTableWrite(System + "Deduct.mod", book, {{"109", "П", "", "С"}}) &&
         TaxCardTableWrite(
             Card + "Tax.dbf",
             TaxCardMonthly(TaxCardMonthly(TaxCardMonthly({"CODE"}, "INCOME"), "INCINC"), "INCDEP"),
             {tax}) &&
         TaxCardTableWrite(Card + "Carry.dbf", {"CODE"}, {{"11"}}) &&
         TaxCardTableWrite(
             Card + "Profit.dbf", TaxCardMonthly({"CODE", "PROFITC"}, "PROFIT"),
             {TaxCardRowOf("11", "2000", "10000.00"), TaxCardRowOf("11", "1010", "500.00")}) &&
         TaxCardTableWrite(Card + "Deduct.dbf", TaxCardMonthly({"CODE", "DEDUCTC"}, "DEDUCT"),
                           {TaxCardRowOf("11", "109", "2000")}) &&
         TaxCardTableWrite(People + "People.ini", {"YEAR"}, {{Year}});
}

// Person 11's only income row in Card: 2000 at 10000.00 a month but 0.004 in February and
// 0.01 in March.
inline bool TaxCardCentsMake(const std::string &Card) {
  TTaxCardRow income = TaxCardRowOf("11", "2000", "10000.00");
  income[2 + 1] = "0.004";
  income[2 + 2] = "0.01";
  return TaxCardTableWrite(Card + "Profit.dbf", TaxCardMonthly({"CODE", "PROFITC"}, "PROFIT"),
                           {income});
}

// The months of the lines of the certificate at "П" in People (codes 0 to 5).
inline std::vector<std::string> TaxCardMonthsOfP(const std::string &People) {
  for (const char *code : {"0", "1", "2", "3", "4", "5"})
    if (const auto card = FixtureCardRead(People, code);
        card.count("НСк") && card.at("НСк") == "П")
      return FixtureCardItems(People, code, "ДВМ");
  return {};
}

// Person 11's personnel card (Иванов Иван, card 1) holding one notice of the tax office of the
// right to a property deduction, dated Date (YYYYMMDD).
inline TFixtureItems TaxCardPersonWithNotice(const char *Date) {
  return {{"К", "1"},    {"ФН", "11"},     {"ФФ", "Иванов"}, {"ФИ", "Иван"},
          {"УВЕт", "1"}, {"УВЕф", "7701"}, {"УВЕн", "12"},   {"УВЕд", Date}};
}

} // namespace ndfl2
