// The F4REPORT files of the 2014 form (0.6) and the 2013 form (0.5): the title, section I with
// the payment orders of table 1, the disabled persons of table 3.1 and the patents of table 4.5
// whatever their switches, then table 5 and section II with the orders of table 7.
#include "forms/fss/common/Fss2014.h"
#include "forms/fss/common/Fss2016.h"

namespace fss::f2014 {

namespace {

using TNames = std::vector<std::pair<const char *, const char *>>;

// Attrs is read while To grows, so the two must be different vectors. Taking it by const reference
// lets callers pass a braced list or another function's result directly.
void Append(std::vector<TXmlAttr> &To, const std::vector<TXmlAttr> &Attrs) {
  To.insert(To.end(), Attrs.begin(), Attrs.end());
}

// Attributes by (name, key), each of one writer.
std::vector<TXmlAttr> Of(TXmlAttr (*Writer)(std::string, std::string), const TNames &Names) {
  // The writer is a plain function pointer, so one list can only hold attributes of the same kind;
  // mixed kinds are listed one by one and joined with Append. The order of the pairs is kept in
  // the result.
  std::vector<TXmlAttr> a;
  for (const auto &[name, key] : Names)
    a.push_back(Writer(name, key));
  return a;
}

// A row of tables 4 and 4.1: the total and three months as Name, Name1, Name2, Name3.
std::vector<TXmlAttr> Months(TXmlAttr (*Writer)(std::string, std::string), const std::string &Name,
                             const std::string &Row) {
  std::vector<TXmlAttr> a;
  // Column 3 holds the total and gets the bare name, the months get the column less 3. For "IOO_C"
  // and "T4s1" this gives IOO_C from T4s1c3, IOO_C1 from T4s1c4 and so on up to IOO_C3 from
  // T4s1c6.
  for (int c = 3; c <= 6; ++c)
    a.push_back(Writer(c == 3 ? Name : Name + StrOfInt(c - 3), Row + "c" + StrOfInt(c)));
  return a;
}

// No window is at hand here: the result only pairs attribute names with cell keys and writers, and
// the values are looked up later. Of the column, only its Okato flag matters to the title.
std::vector<TXmlAttr> Title(const TXmlColumn &C) {
  std::vector<TXmlAttr> a = {
      F4Text("REG_NUM", "StrNum"),   F4Text("DOP_NUM", "ОБСП"),   F4Text("KPS_NUM", "Kod_Podch"),
      F4Int("YEAR_NUM", "Year"),     F4Int("QUART_NUM", "ПЕР"),   F4IntNonZero("NumCorr", "НКР"),
      F4IntIfTyped("NumDot", "МЕЖ"), F4Tick("LIKV", "LIKV"),      F4Text("NAME", "NAME"),
      F4Text("INN", "INN"),          F4TextIfTyped("KPP", "KPP"), F4TextIfTyped("OGRN", "OGRN")};
  // The list is built in pieces so that OKATO, in an edition that has it, falls between OGRN and
  // PHONE; without it those two are neighbours.
  if (C.Okato)
    a.push_back(F4TextIfTyped("OKATO", "OKATO"));
  Append(a, {F4TextIfTyped("PHONE", "TelIsp"), F4TextIfTyped("CADDR", "CADDR"),
             F4Text("TaxType", "Шифр1"), F4TextIfTyped("TaxType2", "Шифр2"),
             F4TextIfTyped("TaxType3", "Шифр3")});
  Append(a, Of(F4IntNonZero,
               {{"T1R1C2", "ЧСЛ"}, {"T1R2C2", "ЖЕН"}, {"T1R4C2", "ИНВ"}, {"T1R6C2", "ВРУС"}}));
  Append(a, {F4ItemNumber("Upoln", "УЧН"), F4Text("CEO", "БОСС"), F4DateYMD("CRE_DATE", "DocDate"),
             F4TextNonEmpty("UpolnDoc", "УЛЧ")});
  return a;
}

// All of section I's tables up to 4.4 go into the attributes of a single element, so the order of
// the Append calls is the order of the tables within it.
std::vector<TXmlAttr> Section1(const TXmlColumn &C) {
  std::vector<TXmlAttr> a = {F4TextIfTyped("OKVED", "OKVED")};
  Append(a, f2016::Table1Attrs());
  // The attribute names do not follow the form's row numbers, so go by the first string of each
  // entry: row 3 is S3R4, row 4 is S3R41 and row 10 is S3R3.
  Append(a, f2016::Table2Attrs({{"1", "S3QCase", "S3R1C1", "S3R1C2", "S3R1C3"},
                                {"2", "S3QCase2", "S3R2C1", "S3R2C2", "S3R2C3"},
                                {"3", "S3QCase4", "S3R4C1", "S3R4C2", "S3R4C3"},
                                {"4", "S3QCase3", "S3R41C1", "S3R41C2", "S3R41C3"},
                                {"5", "", "S3R5C1", "S3R5C2", ""},
                                {"6", "", "S3R6C1", "S3R6C2", ""},
                                {"7", "S3RCP7", "", "", ""},
                                {"8", "S3RCP71", "S3R71C1", "S3R71C2", "S3R71C3"},
                                {"9", "S3RCP72", "S3R72C1", "S3R72C2", "S3R72C3"},
                                {"10", "", "S3R3C1", "S3R3C2", "S3R3C3"},
                                {"11", "", "S3R8C1", "S3R8C2", "S3R8C3"}}));
  // Here too names and rows part ways: row 3 is written as S4 and row 5 as S3.
  TNames t3 = {{"1", "S1"}, {"2", "S2"}, {"3", "S4"}, {"5", "S3"},
               {"6", "S6"}, {"7", "S7"}, {"8", "S8"}};
  // pop_back drops whatever stands last, so row 8 has to remain the final entry of the list; a row
  // added behind it would be dropped in its place.
  if (!C.Table3Row8)
    t3.pop_back();
  Append(a, f2016::Table3Attrs(t3));
  Append(a, Months(F4IntNonZero, "IOO_C", "T4s1"));
  Append(a, Months(F4IntNonZero, "IOO_CI", "T4s2"));
  Append(a, Months(F4IntNonZero, "IUK_C", "T41s1"));
  Append(a, Months(F4IntNonZero, "IUK_CI", "T41s2"));
  Append(a, Months(F4Sum, "IUK_S", "T41s4"));
  Append(a, Months(F4Sum, "IUK_SI", "T41s5"));
  Append(a, f2016::Tables42To44Attrs());
  return a;
}

// Tables 7 to 10 of section II; tables 9 and 10 only while ticked.
std::vector<TXmlAttr> Tables7To10() {
  // The numbers in the names are not the rows of the table: row 4 goes to T7R13C1 and row 5 to
  // T7R11C1. A new row has to be matched by its cell key.
  std::vector<TXmlAttr> a =
      Of(F4Sum, {{"T7R1C1", "T7s1c3"},       {"T7R3C1", "T7s2c1d1"},     {"T7R5C1", "T7s2c1Sym1"},
                 {"T7R6C1", "T7s2c1Sym2"},   {"T7R7C1", "T7s2c1Sym3"},   {"T7R9C1", "T7s3c3"},
                 {"T7R13C1", "T7s4c3"},      {"T7R11C1", "T7s5c3"},      {"T7R16C1", "T7s6c3"},
                 {"T7R17C61", "T7s7c3"},     {"T7R18C1", "T7s9c3"},      {"T7R19C1", "T7s10c3"},
                 {"T7R21C1", "T7s11c1d1"},   {"T7R23C1", "T7s11c1Sym1"}, {"T7R24C1", "T7s11c1Sym2"},
                 {"T7R25C1", "T7s11c1Sym3"}, {"T7R27C1", "T7s12c1d1"},   {"T7R29C1", "T7s12c1Sym1"},
                 {"T7R30C1", "T7s12c1Sym2"}, {"T7R31C1", "T7s12c1Sym3"}, {"T7R38C1", "T7s13c3"},
                 {"T7R34C1", "T7s15c3"},     {"T7R35C1", "T7s16c3"}});
  const TNames t8 = {{"T6R3", "1"},  {"T6R13", "2"}, {"T6R4", "3"}, {"T6R8", "4"},
                     {"T6R14", "5"}, {"T6R9", "6"},  {"T6R5", "7"}, {"T6R6", "8"}};
  // Each row yields two attributes, a whole number from column 3 and a sum from column 4: the pair
  // T6R13 and 2 gives T6R13C1 from T8s2c3 and T6R13C2 from T8s2c4.
  for (const auto &[name, row] : t8) {
    const std::string n = name, k = std::string("T8s") + row;
    Append(a, {F4IntNonZero(n + "C1", k + "c3"), F4Sum(n + "C2", k + "c4")});
  }
  // Row 9 stays out of the loop because only its column 4 is written.
  a.push_back(F4Sum("T6R10C2", "T8s9c4"));
  const std::pair<const char *, TNames> ticked[] = {
      {"R2T9ok", {{"M1", "T9s1c3"}, {"M2", "T9s2c3"}, {"M3", "T9s3c3"}, {"M5", "T9s5c3"}}},
      {"R2T10ok",
       {{"ATT_C1", "T10s1k3"},
        {"ATT_C2", "T10s1k4"},
        {"ATT_CL3", "T10s1k5"},
        {"ATT_CL4", "T10s1k6"},
        {"MED_C1", "T10s2k7"},
        {"MED_C2", "T10s2k8"}}}};
  // The tick is not known while the list is built, so the condition travels with each attribute.
  // Of returns a fresh vector that the loop keeps alive, which is why its elements can be moved
  // from.
  for (const auto &[tick, names] : ticked)
    for (TXmlAttr &t : Of(F4IntNonZero, names))
      a.push_back(F4When(std::move(t), tick, "1"));
  return a;
}

} // namespace

// Describes the file as a list of entries whose order is the order of the output, so elements,
// orders, labels and gauge steps must be added in sequence. The column supplies what differs
// between editions.
TF4Edition F4EditionOf(const TXmlColumn &C) {
  std::vector<TXmlAttr> info = f2016::Table5Attrs(true, false);
  Append(info, f2016::Table6ColumnAttrs());
  Append(info, Tables7To10());
  TXmlTable t = {
      F4RootPlain(),   F4Label("Титул", 2),    {.Level = 2, .Name = "TITLE", .Attrs = Title(C)},
      F4Step(2, true), F4Label("Раздел I", 2), {.Level = 2, .Name = "F4INF1", .Attrs = Section1(C)},
  };
  // The orders have to be added here, straight after F4INF1 and ahead of the disabled persons; the
  // same call further down serves table 7 after F4INFO.
  f2016::PaymentOrders(t, "T1s16c1");
  // The disabled persons behind table 3 row 5, whatever the switch of table 3.1.
  t.push_back({.Level = 4,
               .Name = "F4INVAL",
               .Attrs = {F4Text("LNAME", "П3_1_Ф"), F4Text("FNAME", "П3_1_И"),
                         F4Text("MNAME", "П3_1_О"), F4DateYMD("MSEDATE", "П3_1_Д1"),
                         F4DateYMDNonEmpty("MSEDATEF", "П3_1_Д2"), F4Sum("S", "П3_1_У"),
                         F4Sum("S1", "П3_1_1"), F4Sum("S2", "П3_1_2"), F4Sum("S3", "П3_1_3")},
               .Each = "R1T31"});
  // The patents depend on the edition alone. Like the disabled persons they are tied to a row list
  // through Each, here R1T45, where the persons use the R1T31 that the import fills.
  if (C.Patents)
    t.push_back({.Level = 4,
                 .Name = "F4PAT",
                 .Attrs = {F4Text("NUM", "П45_н"), F4Int("ID_WPAT", "П45_к"),
                           F4DateYMD("MSEDATE", "П45_д1"), F4DateYMD("MSEDATEF", "П45_д2"),
                           F4Sum("S", "П45_У"), F4Sum("S1", "П45_1"), F4Sum("S2", "П45_2"),
                           F4Sum("S3", "П45_3")},
                 .Each = "R1T45"});
  // The gauge goes on once each part is written, and the window repaints after every step.
  t.push_back(F4Step(2, true));
  t.push_back(F4Label("Раздел II и таблица 5", 2));
  // The attributes gathered at the top are moved away here, so anything to be added to info must
  // come before this point.
  t.push_back({.Level = 2, .Name = "F4INFO", .Attrs = std::move(info)});
  f2016::PaymentOrders(t, "T7s12c1");
  t.push_back(F4Step(2, true));
  // No element stands between this label and the step after it: the part adds a caption and a
  // gauge step but no data.
  t.push_back(F4Label("Самостоятельные классификационные единицы", 2));
  t.push_back(F4Step(2, true));
  // Steps comes from the column and is not counted from the F4Step entries above, so adding or
  // removing one of them does not change it.
  return {.Version = C.Version,
          .Table = std::move(t),
          .Steps = C.Steps,
          .NumRules = C.NumRules,
          .LineMode = TFormEFFile::TLineMode::Current,
          .FirstStepShown = true,
          .MinWidth = 440}; // the framework window's
}

} // namespace fss::f2014
