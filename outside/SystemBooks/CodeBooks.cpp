// The code tables of the System folder, dBASE III tables in code page 866 as the payroll
// product's tools make them. The public code lists come from the shared tables (outside/codes)
// and keep there the rows these tables have a place for; the regions are these tables' own. A
// row whose values were not known for certain is left out.
#include "outside/SystemBooks/SystemBooks.h"
#include "outside/codes/Codes.h"

#include <span>
#include <utility>

namespace systembooks {

namespace {

// The subjects of the Russian Federation with their codes, named as the Constitution
// (article 65) names them; the autonomous districts merged into other subjects by 2008 are
// left out.
const TDbfBook Region{"Region.cod",
                      {{"CODE", 'C', 2}, {"NAME", 'C', 60}},
                      {
                          {"01", "Республика Адыгея (Адыгея)"},
                          {"02", "Республика Башкортостан"},
                          {"03", "Республика Бурятия"},
                          {"04", "Республика Алтай"},
                          {"05", "Республика Дагестан"},
                          {"06", "Республика Ингушетия"},
                          {"07", "Кабардино-Балкарская Республика"},
                          {"08", "Республика Калмыкия"},
                          {"09", "Карачаево-Черкесская Республика"},
                          {"10", "Республика Карелия"},
                          {"11", "Республика Коми"},
                          {"12", "Республика Марий Эл"},
                          {"13", "Республика Мордовия"},
                          {"14", "Республика Саха (Якутия)"},
                          {"15", "Республика Северная Осетия - Алания"},
                          {"16", "Республика Татарстан (Татарстан)"},
                          {"17", "Республика Тыва"},
                          {"18", "Удмуртская Республика"},
                          {"19", "Республика Хакасия"},
                          {"20", "Чеченская Республика"},
                          {"21", "Чувашская Республика - Чувашия"},
                          {"22", "Алтайский край"},
                          {"23", "Краснодарский край"},
                          {"24", "Красноярский край"},
                          {"25", "Приморский край"},
                          {"26", "Ставропольский край"},
                          {"27", "Хабаровский край"},
                          {"28", "Амурская область"},
                          {"29", "Архангельская область"},
                          {"30", "Астраханская область"},
                          {"31", "Белгородская область"},
                          {"32", "Брянская область"},
                          {"33", "Владимирская область"},
                          {"34", "Волгоградская область"},
                          {"35", "Вологодская область"},
                          {"36", "Воронежская область"},
                          {"37", "Ивановская область"},
                          {"38", "Иркутская область"},
                          {"39", "Калининградская область"},
                          {"40", "Калужская область"},
                          {"41", "Камчатский край"},
                          {"42", "Кемеровская область"},
                          {"43", "Кировская область"},
                          {"44", "Костромская область"},
                          {"45", "Курганская область"},
                          {"46", "Курская область"},
                          {"47", "Ленинградская область"},
                          {"48", "Липецкая область"},
                          {"49", "Магаданская область"},
                          {"50", "Московская область"},
                          {"51", "Мурманская область"},
                          {"52", "Нижегородская область"},
                          {"53", "Новгородская область"},
                          {"54", "Новосибирская область"},
                          {"55", "Омская область"},
                          {"56", "Оренбургская область"},
                          {"57", "Орловская область"},
                          {"58", "Пензенская область"},
                          {"59", "Пермский край"},
                          {"60", "Псковская область"},
                          {"61", "Ростовская область"},
                          {"62", "Рязанская область"},
                          {"63", "Самарская область"},
                          {"64", "Саратовская область"},
                          {"65", "Сахалинская область"},
                          {"66", "Свердловская область"},
                          {"67", "Смоленская область"},
                          {"68", "Тамбовская область"},
                          {"69", "Тверская область"},
                          {"70", "Томская область"},
                          {"71", "Тульская область"},
                          {"72", "Тюменская область"},
                          {"73", "Ульяновская область"},
                          {"74", "Челябинская область"},
                          {"75", "Забайкальский край"},
                          {"76", "Ярославская область"},
                          {"77", "г. Москва"},
                          {"78", "г. Санкт-Петербург"},
                          {"79", "Еврейская автономная область"},
                          {"83", "Ненецкий автономный округ"},
                          {"86", "Ханты-Мансийский автономный округ - Югра"},
                          {"87", "Чукотский автономный округ"},
                          {"89", "Ямало-Ненецкий автономный округ"},
                      }};

// The shared code lists in the tables' columns. The rate letters: NDFLRUS for residents,
// NDFLNOT for non-residents ("Д" and "д" the dividends'). NDFL2DED: of a deduction its group,
// "С" standard, "И" property, or the digit of the one kind of income it is made from alone
// ("1" gifts, "3" material aid, "8" the aid at a birth); of an income the groups of the
// deductions that go with it: that digit, or else "СИ" for an income taxed as wages.
using codes::TDeduction;
using codes::TTaxedAs;

const std::pair<TTaxedAs, const char *> ResidentLetters[] = {
    {TTaxedAs::WageRates, "П"},
    {TTaxedAs::PrizeRates, "В"},
    {TTaxedAs::DividendRates, "Д"},
    {TTaxedAs::ResidentRate, "П"},
};
const std::pair<TTaxedAs, const char *> NonResidentLetters[] = {
    {TTaxedAs::WageRates, "Б"},
    {TTaxedAs::PrizeRates, "Б"},
    {TTaxedAs::DividendRates, "д"},
};
const std::pair<TDeduction, const char *> Groups[] = {
    {TDeduction::Standard, "С"},    {TDeduction::Property, "И"}, {TDeduction::Gifts, "1"},
    {TDeduction::MaterialAid, "3"}, {TDeduction::BirthAid, "8"},
};

const char *IncomeGroups(const codes::TNdflCode &Income) {
  const char *own = codes::LettersOf(Groups, Income.Deduction);
  return *own || Income.TaxedAs != TTaxedAs::WageRates ? own : "СИ";
}

TDbfBook Country() {
  TDbfBook book{"Country.cod", {{"CODE", 'C', 3}, {"NAME", 'C', 40}}, {}};
  for (const codes::TCodeName &c : codes::Countries())
    book.Rows.push_back({c.Code, c.Name});
  return book;
}

// Kinds of identity documents, without their period: the table has no place for it.
TDbfBook Document() {
  TDbfBook book{"Document.cod", {{"CODE", 'C', 2}, {"NAME", 'C', 120}}, {}};
  for (const codes::TCodeName &d : codes::DocumentCodes())
    book.Rows.push_back({d.Code, d.Name});
  return book;
}

// Profit.mod (the incomes, with the non-residents' letter) and Deduct.mod.
TDbfBook NdflTable(const char *FileName, std::span<const codes::TNdflCode> Codes, bool Incomes) {
  TDbfBook book{FileName,
                {{"CODE", 'C', uint8_t(Incomes ? 4 : 3)},
                 {"NAME", 'C', 200},
                 {"START", 'C', 8},
                 {"FINISH", 'C', 8},
                 {"NDFLRUS", 'C', 1}},
                {}};
  if (Incomes)
    book.Columns.push_back({"NDFLNOT", 'C', 1});
  book.Columns.push_back({"NDFL2DED", 'C', 5});
  for (const codes::TNdflCode &c : Codes) {
    if (c.Kept != codes::TKept::Both)
      continue;
    std::vector<const char *> row = {c.Code, c.Name, c.From, c.To,
                                     codes::LettersOf(ResidentLetters, c.TaxedAs)};
    if (Incomes)
      row.push_back(codes::LettersOf(NonResidentLetters, c.TaxedAs));
    row.push_back(Incomes ? IncomeGroups(c) : codes::LettersOf(Groups, c.Deduction));
    book.Rows.push_back(row);
  }
  return book;
}

// The rates by their letters (INFO), TAXVAL the rate in per cent.
TDbfBook IncomTax() {
  TDbfBook book{"IncomTax.mod",
                {{"INFO", 'C', 1},
                 {"TAXVAL", 'C', 2},
                 {"NAME", 'C', 60},
                 {"START", 'C', 8},
                 {"FINISH", 'C', 8}},
                {}};
  for (const codes::TRate &r : codes::Rates())
    if (r.Kept == codes::TKept::Both)
      book.Rows.push_back({r.Letter, r.Percent, r.Name, r.From, r.To});
  return book;
}

} // namespace

const std::vector<TDbfBook> &DbfBooks() {
  static const std::vector<TDbfBook> Books{Country(),
                                           Document(),
                                           Region,
                                           NdflTable("Profit.mod", codes::IncomeCodes(), true),
                                           NdflTable("Deduct.mod", codes::DeductionCodes(), false),
                                           IncomTax()};
  return Books;
}

} // namespace systembooks
