// The F4REPORT files of the 2016 forms: the title, section I with its payment orders, foreign
// workers and patents, table 5 and section II, then the 2016.07 form's table 6.1 rows.
#include "forms/fss/common/Fss2016.h"
#include "forms/fss/common/Fss2017.h"
#include "framework/storage/LxStr.h"

#include <algorithm>

namespace fss::f2016 {

namespace {

using TPairs = std::vector<std::pair<std::string, std::string>>;

// Turns each pair of attribute name and cell key into a sum attribute, in the order given. W
// decides how a sum is written; a caller that passes none gets the default writers.
std::vector<TXmlAttr> Sums(const TPairs &Pairs, const TF4Writers &W = {}) {
  std::vector<TXmlAttr> a;
  for (const auto &[name, key] : Pairs)
    a.push_back(W.Sum(name, key));
  return a;
}

void Append(std::vector<TXmlAttr> &To, const std::vector<TXmlAttr> &Attrs) {
  To.insert(To.end(), Attrs.begin(), Attrs.end());
}

// Each entry is the row, then the attribute names for columns 1, 3, 4 and 5. An empty name means
// that column has no attribute: row 13 gives columns 4 and 5, row 14 columns 3 and 4. The names
// must not be null, because Table2Attrs looks at their first character.
const std::vector<TTable2Attrs> Table2Rows = {
    {"1", "S3QCase", "S3R1C1", "S3R1C2", "S3R1C3"},
    {"2", "S3QCase2", "S3R2C1", "S3R2C2", "S3R2C3"},
    {"3", "S3QCase5", "S3R9C1", "S3R9C2", ""},
    {"4", "S3QCase6", "S3R10C1", "S3R10C2", ""},
    {"5", "S3QCase4", "S3R4C1", "S3R4C2", "S3R4C3"},
    {"6", "S3QCase3", "S3R41C1", "S3R41C2", "S3R41C3"},
    {"7", "", "S3R5C1", "S3R5C2", ""},
    {"8", "", "S3R6C1", "S3R6C2", ""},
    {"9", "S3RCP7", "S3R7C1", "S3R7C2", "S3R7C3"},
    {"10", "S3RCP71", "S3R71C1", "S3R71C2", "S3R71C3"},
    {"11", "S3RCP72", "S3R72C1", "S3R72C2", "S3R72C3"},
    {"12", "", "S3R3C1", "S3R3C2", "S3R3C3"},
    {"13", "", "", "S3R11C2", "S3R11C3"},
    {"14", "", "S3R8C1", "S3R8C2", ""},
    {"16", "", "", "S3R12C2", "S3R12C3"},
};

// Table 5's groups of three columns (recipients, days or payments, sum) by their first
// column, with the attribute numbers of the three.
struct TTable5Group {
  int Column;
  const char *Recipients, *Days, *Sum;
};
// The group at column 6 covers cells c6, c7 and c8, so row 1 writes T5R1C4 from T5s1c6, T5R1C14
// from T5s1c7 and T5R1C3 from T5s1c8.
const TTable5Group Table5Groups[] = {{6, "4", "14", "3"},
                                     {9, "6", "16", "5"},
                                     {12, "8", "18", "7"},
                                     {15, "10", "20", "9"},
                                     {18, "12", "22", "11"}};

} // namespace

// Writes row 1, then rows 2 to 6 from the list below, then the remaining rows. Rows 8, 10, 13 and
// 18 get no attribute. All sums go through W, so a caller can change how they are written without
// repeating the names.
std::vector<TXmlAttr> Table1Attrs(const TF4Writers &W) {
  std::vector<TXmlAttr> a = Sums({{"S2R1", "T1s1c3"}}, W);
  // The rows with a start of the period and three months.
  const std::pair<const char *, std::vector<const char *>> months[] = {
      {"2", {"S2R3", "Ch1", "Ch2", "Ch3"}},
      {"3", {"N0", "N1", "N2", "N3"}},
      {"4", {}},
      {"5", {"NRe0", "NRe1", "NRe2", "S2R13"}},
      {"6", {"S2F0", "S2F1", "S2F2", "S2R16"}}};
  // Each name goes with one cell: for row 2, S2R3 reads T1s2c1d1 and Ch1 reads T1s2c1Sym1. Row 4
  // has no months; its empty list marks the place where its single sum S2R2 goes, between rows 3
  // and 5.
  for (const auto &[row, names] : months) {
    if (names.empty()) {
      Append(a, Sums({{"S2R2", "T1s4c3"}}, W));
      continue;
    }
    const std::string p = std::string("T1s") + row + "c1";
    Append(a, Sums({{names[0], p + "d1"},
                    {names[1], p + "Sym1"},
                    {names[2], p + "Sym2"},
                    {names[3], p + "Sym3"}},
                   W));
  }
  // Rows 15 and 16 give the start of the period and the three months here; their quarter and
  // overall totals are not written.
  Append(a, Sums({{"S2N", "T1s7c3"},
                  {"FssDebt", "T1s9c3"},
                  {"S2R18", "T1s11c3"},
                  {"S2R19", "T1s12c3"},
                  {"S2R20", "T1s14c3"},
                  {"S2R21", "T1s15c1d1"},
                  {"Re1", "T1s15c1Sym1"},
                  {"Re2", "T1s15c1Sym2"},
                  {"Re3", "T1s15c1Sym3"},
                  {"S2R27", "T1s16c1d1"},
                  {"S2R29", "T1s16c1Sym1"},
                  {"S2R30", "T1s16c1Sym2"},
                  {"S2R26", "T1s16c1Sym3"},
                  {"S2R32", "T1s17c3"},
                  {"InsDebt", "T1s19c3"},
                  {"InsDelDebt", "T1s20c3"}},
                 W));
  return a;
}

// Columns 1 and 3 are written as counts, 4 and 5 as sums, and a column with an empty name is
// passed over. The cell key comes from the row: row 5 with C4 reads T2s5c4.
std::vector<TXmlAttr> Table2Attrs(const std::vector<TTable2Attrs> &Rows, const TF4Writers &W) {
  std::vector<TXmlAttr> a;
  for (const TTable2Attrs &r : Rows) {
    const std::string k = std::string("T2s") + r.Row + "c";
    if (*r.C1)
      a.push_back(W.Count(r.C1, k + "1"));
    if (*r.C3)
      a.push_back(W.Count(r.C3, k + "3"));
    if (*r.C4)
      a.push_back(W.Sum(r.C4, k + "4"));
    if (*r.C5)
      a.push_back(W.Sum(r.C5, k + "5"));
  }
  return a;
}

// One name serves four columns of a row: row 1 named S1 writes S1 from T3s1c3, then S1_1, S1_2 and
// S1_3 from T3s1c4, T3s1c5 and T3s1c6.
std::vector<TXmlAttr> Table3Attrs(const std::vector<std::pair<const char *, const char *>> &Rows,
                                  const TF4Writers &W) {
  std::vector<TXmlAttr> a;
  for (const auto &[row, name] : Rows) {
    const std::string k = std::string("T3s") + row + "c", n = name;
    Append(a,
           Sums({{n, k + "3"}, {n + "_1", k + "4"}, {n + "_2", k + "5"}, {n + "_3", k + "6"}}, W));
  }
  return a;
}

// Takes no writers, unlike the builders for tables 1, 2, 3 and 5, so the attributes of these
// tables are the same for every caller.
std::vector<TXmlAttr> Tables42To44Attrs() {
  std::vector<TXmlAttr> a;
  a.push_back(F4IntNonZero("IT_WRK_CNT", "T42s1c3"));
  a.push_back(F4IntNonZero("IT2WRK_CNT", "T42s1c4"));
  Append(a, Sums({{"IT_PRF_ALL", "T42s2c3"},
                  {"IT2PRF_ALL", "T42s2c4"},
                  {"IT_PRF_SPC", "T42s3c3"},
                  {"IT2PRF_SPC", "T42s3c4"}}));
  // A date cell holding only blanks (pasted: its keys take none) writes no date, not "--", which
  // is no date (house decision 11).
  a.push_back(F4DateDMYNonEmpty("IT_ACC_DT", "T42s5c3"));
  a.push_back(F4TextNonEmpty("IT_ACC_NM", "T42s5c4"));
  Append(a, Sums({{"OKV_S1", "T43s1c3"}, {"OKV_S2", "T43s2c3"}}));
  for (const char *r : {"1", "2", "3", "4"})
    Append(a, Sums({{std::string("CUL_SP") + r, std::string("T44s") + r + "c3"},
                    {std::string("CUL_S") + r, std::string("T44s") + r + "c4"}}));
  return a;
}

namespace {

std::vector<TXmlAttr> Section1(const TXmlEdition &E) {
  std::vector<TXmlAttr> a = {F4TextNonEmpty("OKVED", "OKVED")};
  Append(a, Table1Attrs());
  // A copy, because the edition may name column 5 of row 14 and the shared table must stay as it
  // is for the other editions. The name has to be set before Table2Attrs runs, which passes over
  // empty names.
  std::vector<TTable2Attrs> table2 = Table2Rows;
  if (E.Table2Row14Federal)
    for (TTable2Attrs &row : table2)
      if (std::string(row.Row) == "14")
        row.C5 = "S3R8C3";
  Append(a, Table2Attrs(table2));
  // Row 4 has no attribute in this list.
  Append(a, Table3Attrs({{"1", "S1"},
                         {"2", "S2"},
                         {"3", "S4"},
                         {"5", "S6"},
                         {"6", "S7"},
                         {"7", "S8"},
                         {"8", "S9"}}));
  Append(a, Tables42To44Attrs());
  return a;
}

// Table 5 while ticked: rows 1 and 2 in every group of theirs, rows 4 and 5 (the file's 31 and
// 32) and the 2015 form's row 6 (its 4) in the groups from column 6, 9 and 15, row 3's
// recipients, rows 7 and 8.
} // namespace

// Row6 adds row 6 under the file's number 4. Without Row7 the list ends before rows 7 and 8. Only
// the counts and sums of rows 1 to 6 go through W; rows 7 and 8 use the plain writers.
std::vector<TXmlAttr> Table5Attrs(bool Row6, bool Row7, const TF4Writers &W) {
  std::vector<TXmlAttr> a;
  const auto group = [&a, &W](const std::string &Row, const std::string &Name,
                              const TTable5Group &G) {
    // Row is the number in the cell key, Name the number in the file. Row 4 with the group at
    // column 9 writes T5R31C6 from T5s4c9, T5R31C16 from T5s4c10 and T5R31C5 from T5s4c11.
    const std::string k = "T5s" + Row + "c", n = "T5R" + Name + "C";
    a.push_back(W.Count(n + G.Recipients, k + StrOfInt(G.Column)));
    a.push_back(W.Count(n + G.Days, k + StrOfInt(G.Column + 1)));
    a.push_back(W.Sum(n + G.Sum, k + StrOfInt(G.Column + 2)));
  };
  for (const TTable5Group &g : Table5Groups)
    group("1", "1", g);
  // Row 2 has no group at column 12.
  for (const TTable5Group &g : Table5Groups)
    if (g.Column != 12)
      group("2", "2", g);
  // The attribute numbers 4, 6 and 10 are the recipients' numbers of the same columns in
  // Table5Groups; a change there has to be made here too.
  for (int c : {6, 9, 15})
    a.push_back(W.Count("T5R3C" + std::string(c == 6   ? "4"
                                              : c == 9 ? "6"
                                                       : "10"),
                        "T5s3c" + StrOfInt(c)));
  std::vector<std::pair<const char *, const char *>> rows = {{"4", "31"}, {"5", "32"}};
  if (Row6)
    rows.push_back({"6", "4"});
  for (const auto &[row, name] : rows)
    for (const TTable5Group &g : Table5Groups)
      if (g.Column == 6 || g.Column == 9 || g.Column == 15)
        group(row, name, g);
  if (!Row7)
    return a;
  a.push_back(F4IntNonZero("T5R5C", "T5s7c3"));
  a.push_back(F4IntNonZero("T5R5C1", "T5s7c4"));
  Append(a, Sums({{"T5R5C2", "T5s7c5"}, {"T5R6C2", "T5s8c5"}}));
  return a;
}

namespace {

// Table 5 while ticked.
std::vector<TXmlAttr> Table5(bool Row6) {
  // The tick is tested on each attribute and not on the element, because table 5 shares F4INFO
  // with the tables of section II, which must be written without it as well.
  std::vector<TXmlAttr> a = Table5Attrs(Row6, true);
  for (TXmlAttr &t : a)
    t = F4When(std::move(t), "R1T5ok", "1");
  return a;
}

} // namespace

// INC_DATE as IT_ACC_DT: a date cell of blanks writes no date (house decision 11).
std::vector<TXmlAttr> Table6ColumnAttrs() {
  // Here the months are rows 3 to 5. AccidentAttrs writes the same names from a table turned the
  // other way: C1 comes from T6s3c3 here and from T6s3k4 there. The two lists must therefore not
  // meet in one element, which F4EditionOf sees to through its Table1 switch.
  return {F4TextNonEmpty("OKVED", "R2OKVED"),
          F4Sum("T1R3C2", "T6s1c3"),
          F4Sum("T1R5C2", "T6s1c4"),
          F4Sum("NC", "T6s1c5"),
          F4Sum("C1", "T6s3c3"),
          F4Sum("I1", "T6s3c4"),
          F4Sum("NC1", "T6s3c5"),
          F4Sum("C2", "T6s4c3"),
          F4Sum("I2", "T6s4c4"),
          F4Sum("NC2", "T6s4c5"),
          F4Sum("C3", "T6s5c3"),
          F4Sum("I3", "T6s5c4"),
          F4Sum("NC3", "T6s5c5"),
          F4DecNonZero("RATE_MIS", "T6s1c6", 1),
          F4IntNonZero("RATE_DEC", "T6s1c7"),
          F4DateDMYNonEmpty("INC_DATE", "T6s1c8"),
          F4IntNonZero("RATE_INC", "T6s1c9")};
}

// Adds up to three orders to the element before them. With the prefix T1s16c1 the first reads its
// date from T1s16c1pd1, its number from T1s16c1pn1 and its sum from T1s16c1Sym1. A sum without
// date and number writes no order.
void PaymentOrders(TXmlTable &T, const std::string &Prefix) {
  for (const std::string k : {"1", "2", "3"}) {
    const std::string pd = Prefix + "pd" + k, pn = Prefix + "pn" + k;
    T.push_back(
        {.Level = 4,
         .Name = "PAYM_ORDER",
         .Attrs = {F4Text("NUM", pn), F4DateDMY("DT", pd), F4SumAlways("SUM", Prefix + "Sym" + k)},
         // A date or number field holding only blanks still writes its order.
         .When = [pd, pn](const TXmlScope &S) {
           // The keys are captured by copy, since the condition is evaluated after the loop's own
           // strings are gone. This k hides the loop's k and runs over the two full keys.
           for (const std::string &k : {pd, pn})
             if (!S.Value(k).empty() || !S.Value(F4TypedKey(k)).empty())
               return true;
           return false;
         }});
  }
}

namespace {

// The edition's writer in place of the one of the same name.
TXmlAttr Own(const TXmlEdition &E, TXmlAttr Attr) {
  // Matched by attribute name; the first match wins, and without one the standard attribute is
  // kept.
  auto it = std::find_if(E.Own.begin(), E.Own.end(),
                         [&Attr](const TXmlAttr &A) { return A.Name == Attr.Name; });
  return it == E.Own.end() ? Attr : *it;
}

// Replaces attributes in place, so their order holds. An own writer whose name is not in the list
// adds nothing.
std::vector<TXmlAttr> Owned(const TXmlEdition &E, std::vector<TXmlAttr> Attrs) {
  for (TXmlAttr &a : Attrs)
    a = Own(E, std::move(a));
  return Attrs;
}

} // namespace

// Builds the attribute lists first and then the table in the order of the file. Rows carry a level
// but name no parent, so the orders of T1s16 must directly follow F4INF1's part and those of T7s16
// must follow F4INFO.
TF4Edition F4EditionOf(const TXmlEdition &E) {
  const std::vector<TXmlAttr> counts = {F4IntNonZero("T1R4C2", "ИНВ"),
                                        F4IntNonZero("T1R6C2", "ВРУС")};
  // F4INFO gets table 5 first, then table 6, then the accident tables. An edition with a Table6
  // list of its own brings its own OKVED there, so the one below is added only when that list is
  // empty.
  std::vector<TXmlAttr> info = Table5(E.Table5Row6);
  if (E.Table6.empty()) {
    info.push_back(F4TextNonEmpty("OKVED", "R2OKVED"));
    if (!E.TitleCounts)
      Append(info, counts);
  }
  Append(info, E.Table6);
  // Table 1 of the accident attributes is asked for only when the edition has no Table6 list;
  // otherwise names such as C1 and NC would stand twice in F4INFO.
  Append(
      info,
      f2017::AccidentAttrs(
          {.Budget = false, .Rows11 = false, .Table1 = E.Table6.empty(), .TablesFromOne = false}));
  std::vector<TXmlAttr> title = f2017::TitleHeadAttrs();
  Append(title, {F4Text("TaxType", "Шифр1"), F4TextNonEmpty("TaxType2", "Шифр2"),
                 F4TextNonEmpty("TaxType3", "Шифр3"), F4Int("T1R1C2", "ЧСЛ"),
                 F4IntNonZero("T1R2C2", "ЖЕН")});
  if (E.TitleCounts)
    Append(title, counts);
  Append(title, f2017::TitleSignAttrs());
  // The gauge steps once each part is written, after its label.
  TXmlTable t = {
      F4Root(E.Schema),
      F4Label("Титул", 2),
      {.Level = 2, .Name = "TITLE", .Attrs = Owned(E, std::move(title))},
      F4Step(2, E.StepsShown),
      F4Label("Раздел I", 2),
      {.Level = 2, .Name = "F4INF1", .Attrs = Section1(E)},
  };
  PaymentOrders(t, "T1s16c1");
  // One element for each row of the foreign workers' list, while its tick is set. The edition's
  // own writers apply to this element and to TITLE; the patents below are written the same in
  // every edition.
  t.push_back(
      {.Level = 4,
       .Name = "F4INOST",
       .Attrs = Owned(E, {F4Text("LNAME", "П3_1_Ф"), F4Text("FNAME", "П3_1_И"),
                          F4TextNonEmpty("MNAME", "П3_1_О"), F4TextNonEmpty("INN", "П3_1_Н"),
                          F4TextNonEmpty("SNILS", "П3_1_С"), F4IntPad("GR", "П3_1_Г", 3)}),
       .When = XmlIfEquals("R1T31ok", "1"),
       .Each = "R1T31"});
  t.push_back(
      {.Level = 4,
       .Name = "F4PAT",
       .Attrs = {F4Text("NUM", "П45_н"), F4Int("ID_WPAT", "П45_к"), F4DateYMD("MSEDATE", "П45_д1"),
                 F4DateYMD("MSEDATEF", "П45_д2"), F4Sum("S", "П45_У"), F4Sum("S1", "П45_1"),
                 F4Sum("S2", "П45_2"), F4Sum("S3", "П45_3")},
       .When = XmlIfEquals("R1T45ok", "1"),
       .Each = "R1T45"});
  t.push_back(F4Step(2, E.StepsShown));
  t.push_back(F4Label("Раздел II и таблица 5", 2));
  t.push_back({.Level = 2, .Name = "F4INFO", .Attrs = std::move(info)});
  PaymentOrders(t, "T7s16c1");
  t.push_back(F4Step(2, E.StepsShown));
  t.push_back(F4Label("Самостоятельные классификационные единицы", 2));
  // Without table 6.1 this is the last step, which the window shows.
  t.push_back(F4Step(2, E.StepsShown || !E.Table61));
  // With table 6.1 the closing step moves behind its rows, so this one is shown whatever
  // StepsShown says.
  if (E.Table61) {
    t.push_back(F4Label("Раздел 6.1", 2));
    t.push_back(f2017::DogovRow());
    t.push_back(F4Step(2, true));
  }
  // The table holds four steps, or five with table 6.1. E.Steps is passed on as the edition gives
  // it and is not counted from the rows.
  return {.Version = E.Version,
          .Table = std::move(t),
          .Steps = E.Steps,
          .NumRules = &NumRulesStandard,
          .LineMode = TFormEFFile::TLineMode::Current,
          .FirstStepShown = true,
          .MinWidth = E.FileWindowMinWidth};
}

} // namespace fss::f2016
