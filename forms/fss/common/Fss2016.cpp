/*
 * Supplies the data one report form is built from: its cells, window pages, calculation buttons,
 * list columns, headings and ratio checks. String keys such as "T1s2c3" tie these parts together:
 * the cell tables decide which keys exist, FormPages places the ones it finds, RowCalcs names them
 * as targets and operands, and the check rules read them through TRatioValues. Section II comes
 * largely from f2017, and the same four switches are turned off wherever that code is called, so
 * those calls must stay in step. Presence flags such as "R1T2ok" feed the When conditions of the
 * optional tables. The lookup lists kept as function-local statics are filled on first use and
 * then shared.
 */
#include "forms/fss/common/Fss2016.h"

#include "forms/common/KindConverter.h"
#include "forms/fss/common/Fss2017.h"
#include "forms/fss/common/FssPages2014.h"
#include "forms/fss/common/FssRatioKit.h"
#include "forms/fss/common/FssRowDialogs.h"
#include "forms/fss/common/Razdel61.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

#include <algorithm>
#include <functional>
#include <map>

namespace fss::f2016 {

namespace {

// Row numbers come back as text because cell keys are joined from strings; the short name keeps
// the grids below readable as row ranges.
std::vector<std::string> Numbers(int From, int To) { return KindNumbers(From, To); }

// Table 5: the count columns of each group of three (count, count, amount).
TCellKind Table5Kind(int Column) {
  // The groups start at column 3, so the amounts are columns 5, 8, 11, 14, 17 and 20, which leave
  // remainder 2. Column 3 leaves 0 and column 4 leaves 1, and both are counts.
  return Column % 3 == 2 ? TCellKind::Amount : TCellKind::Integer;
}

// Makes one cell per listed column under the key "T5s<row>c<column>". With Dash set, each listed
// column gets the dash kind whatever its place in the group, so a row of mixed cells takes two
// calls with lists that do not overlap; a column in both lists would put the same key into the
// table twice.
TCellTable Table5Row(const std::string &Row, const std::vector<int> &Columns, bool Dash = false) {
  TCellTable t;
  for (int c : Columns)
    t.push_back({"T5s" + Row + "c" + StrOfInt(c), Dash ? TCellKind::Dash : Table5Kind(c)});
  return t;
}

// Both ends are included, so Range(3, 5) gives 3, 4, 5. A From above To gives an empty list.
std::vector<int> Range(int From, int To) {
  std::vector<int> v;
  for (int i = From; i <= To; ++i)
    v.push_back(i);
  return v;
}

// A is taken by value, so the caller's list stays as it was; x12 below is used again after being
// joined. The order is kept and repeated numbers are not removed.
std::vector<int> Join(std::vector<int> A, const std::vector<int> &B) {
  A.insert(A.end(), B.begin(), B.end());
  return A;
}

// Table 2's row: its count cells (columns 1 and 3), amounts (4 and 5) and the fixed "X" cells.
TCellTable Table2Row(const std::string &Row, std::initializer_list<int> Columns,
                     std::initializer_list<int> Dashes = {}) {
  // Table2Row("7", {3, 4}, {5}) gives "T2s7c3" as a count, "T2s7c4" as an amount and "T2s7c5" as a
  // dash. Column 1 is in neither list, so row 7 has no such cell at all, which is different from
  // having a dash there.
  TCellTable t;
  // The four columns are walked in a fixed order, so the cells come out by column whatever the
  // order of the arguments. A column named in both lists is taken as an open cell, since Columns
  // is looked at first.
  for (int c : {1, 3, 4, 5}) {
    const std::string key = "T2s" + Row + "c" + StrOfInt(c);
    if (std::find(Columns.begin(), Columns.end(), c) != Columns.end())
      t.push_back({key, c <= 3 ? TCellKind::Integer : TCellKind::Amount});
    else if (std::find(Dashes.begin(), Dashes.end(), c) != Dashes.end())
      t.push_back({key, TCellKind::Dash});
  }
  return t;
}

} // namespace

// Lists section I's cells table by table. A key has to be here before it can appear on a page:
// FormPages leaves a blank place for a key it cannot find, and drops a line none of whose cells
// exist unless the line is a heading.
TCellTable Section1Cells() {
  // Wraps a single cell as a table of its own, for places where neighbouring cells of one row
  // differ in kind and a grid of one kind will not do.
  const auto one = [](std::string Key, TCellKind Kind) { return TCellTable{{Key, Kind}}; };
  // A grid's key is prefix, row, middle and ending joined together, so "T1s", "2", "c1" and "d1"
  // make "T1s2c1d1". An ending list of {""} means one cell per row with nothing added.
  std::vector<TCellTable> parts = {
      // Table 1.
      CellGrid("T1s", Numbers(1, 20), "c3", {""}, TCellKind::Amount),
      CellGrid("T1s", {"1", "2", "3", "5", "6", "12", "13", "14", "15", "16"}, "B", {""},
               TCellKind::Amount),
      CellGrid("T1s", {"2", "3", "5", "6", "15", "16"}, "c1", {"d1", "d2", "Sym1", "Sym2", "Sym3"},
               TCellKind::Amount),
      CellGrid("T1m", {"1", "2", "3"}, "", {""}, TCellKind::Text),
      CellGrid("T1s16c1pd", {"1", "2", "3"}, "", {""}, TCellKind::Date),
      CellGrid("T1s16c1pn", {"1", "2", "3"}, "", {""}, TCellKind::Text),
  };
  // Table 2, row by row.
  for (const char *r : {"1", "2", "5", "6", "9", "10", "11"})
    parts.push_back(Table2Row(r, {1, 3, 4, 5}));
  // In rows 3 and 4 column 5, the part paid from the federal budget, is a dash, while the count,
  // the days and the total stay open.
  parts.push_back(Table2Row("3", {1, 3, 4}, {5}));
  parts.push_back(Table2Row("4", {1, 3, 4}, {5}));
  // Rows 7 and 8 have no column 1 cell, so no count is shown beside their names; they keep columns
  // 3 and 4 and a dash in column 5.
  parts.push_back(Table2Row("7", {3, 4}, {5}));
  parts.push_back(Table2Row("8", {3, 4}, {5}));
  parts.push_back(Table2Row("12", {3, 4, 5}));
  // Row 13 has amounts but no number of days, hence the dash in column 3. Rows 15 and 16, the
  // totals, are laid out the same way below.
  parts.push_back(Table2Row("13", {4, 5}, {3}));
  parts.push_back(Table2Row("14", {3, 4}, {5}));
  parts.push_back(Table2Row("15", {4, 5}, {3}));
  parts.push_back(Table2Row("16", {4, 5}, {3}));
  // One text cell per accrual code. The numbers come from the same function as the buttons of
  // AccrualCodeButtons, so each clearing button finds its cell.
  parts.push_back(CellGrid("T2NS", AccrualCodeNumbers(), "", {""}, TCellKind::Text));
  // Table 3.
  parts.push_back(
      CellGrid("T3s", Numbers(1, 8), "", {"c3", "c4", "c5", "c6", "B"}, TCellKind::Amount));
  // Table 4: row 1 counts, row 5 the register's date and entry number.
  parts.push_back(CellGrid("T42s1c", {"3", "4"}, "", {""}, TCellKind::Integer));
  // Row 4 is the percentage of row 3 in row 2 but is held as an amount like the two rows it is
  // worked out from.
  parts.push_back(CellGrid("T42s", Numbers(2, 4), "c", {"3", "4"}, TCellKind::Amount));
  // Row 5 mixes kinds, a date in column 3 and free text in column 4, so its cells are added one at
  // a time. The checks read the date from this key to choose the rate for cipher 091.
  parts.push_back(one("T42s5c3", TCellKind::Date));
  parts.push_back(one("T42s5c4", TCellKind::Text));
  // Tables 4.1 and 4.2.
  parts.push_back(CellGrid("T43s", Numbers(1, 3), "c3", {""}, TCellKind::Amount));
  // Column 3 and column 4 are filled for the five rows; row 5 is the share of rows 2 to 4 in row
  // 1.
  parts.push_back(CellGrid("T44s", Numbers(1, 5), "c", {"3", "4"}, TCellKind::Amount));
  // Table 5: columns 12 to 14 of rows 2 to 5 and 18 to 20 of rows 3 to 5 are the window's "X".
  const std::vector<int> x12 = {12, 13, 14}, x18 = {18, 19, 20};
  // Row 1 is the one row with all eighteen columns, 3 to 20, open.
  parts.push_back(Table5Row("1", Range(3, 20)));
  // Columns 12 to 14 are left out here and added as dashes by the next call, so the two lists
  // together cover 3 to 20 once each.
  parts.push_back(Table5Row("2", Join(Range(3, 11), Range(15, 20))));
  parts.push_back(Table5Row("2", x12, true));
  for (const char *r : {"3", "4", "5"}) {
    // Rows 3 to 5 stay open in columns 3 to 11 and 15 to 17, twelve columns in all. RowCalcs and
    // Table5Ratios use the same twelve when they set row 3 against rows 4 and 5.
    parts.push_back(Table5Row(r, Join(Range(3, 11), Range(15, 17))));
    parts.push_back(Table5Row(r, Join(x12, x18), true));
  }
  // Key row 6 does not exist: the form's rows 6, 7 and 8 are kept under keys 7, 8 and 9. Row 7 is
  // open in the first group only, columns 3 to 5.
  parts.push_back(Table5Row("7", {3, 4, 5}));
  parts.push_back(Table5Row("7", Range(6, 20), true));
  // Row 8 holds a single open cell, the amount in column 5; its two counts and the columns from 6
  // on are dashes. That is why the total of column 5 takes in row 8 and the total of column 3 does
  // not.
  parts.push_back(Table5Row("8", {5}));
  parts.push_back(Table5Row("8", Join({3, 4}, Range(6, 20)), true));
  // The total row has no second count: in each group of three the middle column, 4, 7, 10, 13, 16
  // or 19, is a dash. The total buttons and checks for row 9 skip the same six columns.
  parts.push_back(Table5Row("9", {3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18, 20}));
  parts.push_back(Table5Row("9", {4, 7, 10, 13, 16, 19}, true));
  return CellTables(parts);
}

TCellTable Cells(TCellKind Rate) {
  return CellTables(
      {Section1Cells(),
       f2017::Cells({.Budget = false, .Rows11 = false, .Table1 = false, .TablesFromOne = false},
                    Rate)});
}

// Gives a key's place in the card as the number of the group its pattern stands in. Keys of one
// group get the same rank, so their order among themselves has to come from the caller. A key that
// no pattern covers ranks after the last group.
int CardOrder(const std::string &Key) {
  // Built on the first call and reused after that, since the order is the same for each key asked
  // about.
  static const std::vector<std::vector<std::string>> order = [] {
    std::vector<std::vector<std::string>> o;
    // Each title key forms a group of its own and so has a fixed place, unlike the table cells
    // below, which share a group for each table or pair of tables.
    for (const char *k : {"ULFL",  "StrNum", "ОБСП",  "БОСС",   "Kod_Podch", "INN", "KPP",
                          "OGRN",  "Year",   "НКР",   "ПЕР",    "МЕЖ",       "ГОД", "OKVED",
                          "Шифр1", "Шифр2",  "Шифр3", "TelIsp", "Email",     "ЧСЛ", "ЖЕН",
                          "ИНВ",   "ВРУС",   "СТЦ",   "ДКУ",    "Upoln",     "УЧН", "УЛЧ"})
      o.push_back({k});
    // The address parts make a single group, so they stay together between the title fields and
    // "LIKV" but are not ranked against one another.
    o.push_back({AddressPartKeys.begin(), AddressPartKeys.end()});
    // The loop variable is a copy, which lets each list be moved into the result.
    for (std::vector<std::string> l :
         std::vector<std::vector<std::string>>{{"LIKV"},
                                               {"T1s*", "T1m*"},
                                               {"T2s*", "T2NS*"},
                                               {"T3s*"},
                                               {"П3_1_*"},
                                               // Tables 4 and 4.1 where the form has them.
                                               {"T4s*", "T41s*", "T42s*", "T43s*", "T44s*"},
                                               {"П45_*"},
                                               {"T5s*"},
                                               {"R2OKVED", "T6s*"},
                                               {"T6Inv", "T6Budjet"},
                                               {"П61_*"},
                                               {"T7s*", "T7m*", "T8s*", "T9s*", "T10s*"}})
      o.push_back(std::move(l));
    return o;
  }();
  // The presence flags close the card.
  const int rank = KeyRank(order, Key);
  // A negative rank means that no pattern matched. Such a key gets the number of groups, one more
  // than the highest real rank, and so sorts last.
  return rank < 0 ? int(order.size()) : rank;
}

// Takes the f2017 title fields, adds this form's own and then changes wording and placement. The
// order matters: the words and places below name fields such as "Шифр1", "OKVED" and "ЖЕН", which
// are in the list only after the insertions.
std::vector<TTitleKey> TitleKeys() {
  std::vector<TTitleKey> keys =
      f2017::TitleKeys({.Budget = false, .Rows11 = false, .Table1 = false, .TablesFromOne = false});
  // Puts new fields directly behind a named one. The named key must already be in the list,
  // because the insertion point is one step past the entry found and an absent key leaves no entry
  // to step from.
  const auto after = [&keys](const std::string &Key, std::vector<TTitleKey> Added) {
    auto it =
        std::find_if(keys.begin(), keys.end(), [&Key](const TTitleKey &K) { return K.Key == Key; });
    // Added goes in as a block in its own order, so the cipher's parts 1, 2 and 3 follow "OGRN" in
    // that sequence. The insertion can move the whole list in memory, so the iterator is looked up
    // afresh on each call.
    keys.insert(it + 1, Added.begin(), Added.end());
  };
  // The cipher's parts are typed freely and put in their forms by the check alone.
  after("OGRN", {{.Key = "Шифр1",
                  .Control = "EditShifr1",
                  .Kind = TTitleKind::Pad3,
                  .Caption = "Шифр 1",
                  .CheckOnly = true},
                 {.Key = "Шифр2",
                  .Control = "EditShifr2",
                  .Kind = TTitleKind::Pad2OrEmpty,
                  .Caption = "Шифр 2",
                  .CheckOnly = true},
                 {.Key = "Шифр3",
                  .Control = "EditShifr3",
                  .Kind = TTitleKind::Pad2OrEmpty,
                  .Caption = "Шифр 3",
                  .CheckOnly = true}});
  // Placed behind the headcount "ЧСЛ" because it is a part of it; TitleRatios checks that it does
  // not exceed the headcount.
  after("ЧСЛ", {{"ЖЕН", "EditWomen", TTitleKind::Integer, "из них: женщин"}});
  // Follows "УЛЧ" in the list but names table 1's tab as its page, so the field is shown there and
  // not on the title page.
  after("УЛЧ", {{"OKVED", "EditOKVED", TTitleKind::Text, "ОКВЭД", false, {}, "TabSheetR1T1"}});
  // The title page as the 2016.07 form words it; section II's codes stand above table 6.
  TitleWordsSet(keys, {{"ОБСП", "/"},
                       {"БОСС", "Ф.И.О. руководителя, ИП, ФЛ, представителя страхователя"},
                       {"НКР", "Номер корректиров."},
                       {"ПЕР", "Отчетный период"},
                       {"МЕЖ", "/"},
                       {"OGRN", "ОГРН (ОГРНИП)"},
                       {"TelIsp", "Номер телефона"},
                       {"Email", "e-mail"},
                       {"Шифр1", "Шифр страхователя"},
                       {"Шифр2", "/"},
                       {"Шифр3", "/"},
                       {"ЖЕН", " из них : женщин"},
                       {"СТЦ", "Расчет представлен на"},
                       {"ДКУ", "с приложением подтверждающих документов или их копий на"},
                       {"Upoln", "Достоверность и полноту сведений, указанных в настоящем "
                                 "расчете, подтверждаю"},
                       {"R2OKVED", "ОКВЭД"},
                       {"ИНВ", "Численность работающих инвалидов"}});
  // Entries fill in just the members they name: a page for the three fields that stand with table
  // 6, a hint for the two registration numbers, or a word to follow the field for the two sheet
  // counts.
  TitlePlacesSet(
      keys, {{.Key = "R2OKVED", .Page = "TabSheetR2T6"},
             {.Key = "ИНВ", .Page = "TabSheetR2T6"},
             {.Key = "ВРУС", .Page = "TabSheetR2T6"},
             {.Key = "StrNum",
              .Hint = "Регистрационный номер страхователя (или обособленного подразделения)"},
             {.Key = "ОБСП",
              .Hint = "Регистрационный номер обособленного подразделения ЗДЕСЬ НЕ ЗАПОЛНЯЕТСЯ"},
             {.Key = "СТЦ", .After = "стр."},
             {.Key = "ДКУ", .After = "листах"}});
  // Runs last, over the finished list, so the fields inserted above are covered as well.
  TitleFiltersSet(keys);
  return keys;
}

// Pairs each flag with its check box. Apart from the two of table 6, the control is named
// "CheckBox" plus the key, so "R1T2ok" belongs to "CheckBoxR1T2ok"; FormTables writes that name
// out as the Tick of the page, and the two spellings must stay equal.
const std::vector<TTitleKey> &TickKeys() {
  static const std::vector<TTitleKey> keys = [] {
    // The keys of these two lack the "R2" that their controls carry, so they cannot be made by the
    // rule used for the others and are written out in full.
    std::vector<TTitleKey> k = {{"T6Inv", "CheckBoxR2T6Inv", TTitleKind::Tick},
                                {"T6Budjet", "CheckBoxR2T6Budjet", TTitleKind::Tick}};
    for (const std::string &key : Section1Optional())
      k.push_back({key, "CheckBox" + key, TTitleKind::Tick});
    for (const char *key : {"R2T61ok", "R2T8ok", "R2T9ok", "R2T10ok"})
      k.push_back({key, std::string("CheckBox") + key, TTitleKind::Tick});
    return k;
  }();
  return keys;
}

// Flags of section I's tables that may be left out. The numbers in the keys are not the printed
// ones: "R1T42ok" is table 4, "R1T43ok" is 4.1, "R1T44ok" is 4.2 and "R1T45ok" is 4.3, as the
// headings below show.
const std::vector<std::string> &Section1Optional() {
  static const std::vector<std::string> keys = {"R1T2ok",  "R1T31ok", "R1T42ok", "R1T43ok",
                                                "R1T44ok", "R1T45ok", "R1T5ok"};
  return keys;
}

// Adds the cipher's three parts and the activity code to the common list. Each entry pairs a
// window control with a member function of TDllOrgs08a, and the control names have to match those
// given in TitleKeys.
const std::vector<TCardField> &CardFields() {
  static const std::vector<TCardField> fields = [] {
    // The common fields are put into a local vector first, and the four additions go to that
    // vector.
    std::vector<TCardField> f = FssCardFields();
    f.push_back({"EditShifr1", &TDllOrgs08a::FindFSSshifr1OfCard});
    f.push_back({"EditShifr2", &TDllOrgs08a::FindFSSshifr2OfCard});
    f.push_back({"EditShifr3", &TDllOrgs08a::FindFSSshifr3OfCard});
    f.push_back({"EditOKVED", &TDllOrgs08a::FindOKVEDOfCard});
    return f;
  }();
  return fields;
}

namespace {

// A table's cells grouped by row ("T1s2..." row 2); the keys without a row (the month labels,
// the accrual codes) make one row of their own under Other.
std::vector<TCellRow> RowsOf(const TCellTable &Cells, const std::string &Table,
                             const std::string &Other) {
  // Rows come out in the order their first cell appears in the cell table. The map remembers where
  // each row number was put, so cells of one row that lie apart, such as a row's open cells and
  // the dashes added by a later call, still end up in one row.
  std::vector<TCellRow> rows;
  std::map<std::string, size_t> at;
  TCellRow other{Other, {}};
  // The closing "s" keeps table numbers apart: for table "1" the prefix is "T1s", which "T10s1k3"
  // does not start with.
  const std::string prefix = "T" + Table + "s";
  for (const TCellKey &c : Cells) {
    if (c.Key.starts_with(prefix)) {
      // The row number is the run of digits after the prefix: "T5s9c12" gives "9". If the digits
      // run to the end of the key, end is npos and substr simply takes what is left.
      const size_t end = c.Key.find_first_not_of("0123456789", prefix.size());
      const std::string row = c.Key.substr(prefix.size(), end - prefix.size());
      // First cell of this row: its index is noted before the push, when the size is still the
      // index the new row will have.
      if (!at.contains(row)) {
        at[row] = rows.size();
        rows.push_back({"стр. " + row, {}});
      }
      rows[at[row]].Keys.push_back(c.Key);
    } else if (c.Key.starts_with("T" + Table) &&
               c.Key.find_first_not_of("0123456789", 1) == Table.size() + 1) {
      // Reached when the digits after "T" are exactly the table's number but no "s" follows. For
      // table "1" that lets in "T1m2" and keeps out "T10k3", whose first non-digit stands one
      // place further on; for table "2" it lets in "T2NS5".
      other.Keys.push_back(c.Key);
    }
  }
  // The row of remaining keys comes last, and is added only when it holds something, so a table
  // without such keys gets no empty line.
  if (!other.Keys.empty())
    rows.push_back(other);
  return rows;
}

} // namespace

// Makes one page per entry of Pages, in that order, and gives each a copy of Layout. Unlike
// FormPages it takes its lines from the cell keys themselves, so a page whose table has no cells
// still appears, with no rows.
std::vector<TCellPage> PagesOf(const TCellTable &Cells, const std::vector<TPageRow> &Pages,
                               const TPageLayout &Layout) {
  std::vector<TCellPage> out;
  for (const TPageRow &p : Pages)
    out.push_back({.Name = p.Name,
                   .Caption = p.Caption,
                   .Tick = p.Tick,
                   .Rows = RowsOf(Cells, p.Table, p.Other),
                   .Layout = Layout});
  return out;
}

// Turns the written description of a form into window pages and fits it to the cells that exist.
// Each column pattern holds a "*" that is replaced by the line's row number. Places without a cell
// stay blank, and lines without cells are left out, so one description can serve cell tables that
// differ in their rows.
std::vector<TCellPage> FormPages(const TCellTable &Cells, const std::vector<TFormPage> &Pages,
                                 const TPageLayout &Layout) {
  // Looks for the key alone and not for its kind, so a dash counts as present and is shown in its
  // column.
  const auto has = [&Cells](const std::string &Key) {
    return std::any_of(Cells.begin(), Cells.end(),
                       [&Key](const TCellKey &C) { return C.Key == Key; });
  };
  // Replaces the first "*" only: "T1s*c3" with row "8" becomes "T1s8c3". A pattern without a star,
  // such as "T1m2", comes back unchanged and so means the same cell for each line.
  const auto of = [](std::string Pattern, const std::string &Row) {
    if (const size_t at = Pattern.find('*'); at != std::string::npos)
      Pattern.replace(at, 1, Row);
    return Pattern;
  };
  std::vector<TCellPage> out;
  for (const TFormPage &p : Pages) {
    TCellPage page{
        .Name = p.Name, .Caption = p.Caption, .Tick = p.Tick, .Heads = p.Heads, .Layout = Layout};
    // Column 0 is the line's name and column 1 its code, which is why the key lists below begin
    // with an empty entry and the group positions count from the name.
    page.CodeColumn = 1;
    page.Groups = p.Groups;
    page.CellCaptions = p.CellCaptions;
    for (const TFormLine &l : p.Lines) {
      // The single empty key holds the place of the code column, so the first entry of Columns
      // lands in column 2, the first one with figures.
      TCellRow row{l.Name, {""}, l.Code, l.Sub};
      bool any = false;
      // Cells shown beside the line's name. Finding one counts as a sign of life, so a line whose
      // sole cell stands here is not dropped below.
      for (const std::string &c : p.NameColumns)
        if (const std::string key = of(c, l.Row); has(key)) {
          row.CaptionKeys.push_back(key);
          any = true;
        }
      for (const std::string &c : p.Columns) {
        const std::string key = of(c, l.Row);
        any = any || has(key);
        row.Keys.push_back(has(key) ? key : "");
      }
      // A line with no cell in any column is left out together with its sub-lines, unless it is a
      // heading, which has no cells by nature.
      if (!any && !l.Heading)
        continue;
      page.Rows.push_back(row);
      // Sub-lines follow their row directly. Each is tested by its own key, so the month lines of
      // table 1 appear under rows 2, 3, 5, 6, 15 and 16 and under no others.
      for (const TFormSub &sub : p.Subs) {
        const std::string key = of(sub.Key, l.Row);
        if (!has(key))
          continue;
        // A sub-line has no code, hence the empty first key, and its figure stands in the first
        // figure column under that of its row.
        TCellRow line{sub.Caption, {"", key}, "", true};
        // The row's own cells beside the caption, else the table's.
        for (const std::string &k : sub.CaptionKeys)
          if (k.find('*') != std::string::npos && has(of(k, l.Row)))
            line.CaptionKeys.push_back(of(k, l.Row));
        // Row 16 of table 1 has "T1s16c1pd1" and "T1s16c1pn1", so those two cells go beside the
        // caption for a payment order. Row 2 has neither, keeps the plain caption and goes on to
        // the fallback below.
        if (!line.CaptionKeys.empty())
          line.Caption = sub.OwnCaption;
        // The fallback takes the keys without a star, which belong to the table and not to a row:
        // for table 1 the month label "T1m1", shown by each row that has no payment order cells.
        if (line.CaptionKeys.empty())
          for (const std::string &k : sub.CaptionKeys)
            if (k.find('*') == std::string::npos && has(k))
              line.CaptionKeys.push_back(k);
        page.Rows.push_back(line);
      }
    }
    out.push_back(page);
  }
  return out;
}

namespace {

// Lines coded 1 to the count of Names over the key rows of the same numbers.
std::vector<TFormLine> Numbered(const std::vector<std::string> &Names,
                                const std::vector<int> &Subs = {}) {
  std::vector<TFormLine> lines;
  for (size_t i = 0; i < Names.size(); ++i) {
    const std::string n = StrOfInt(int(i + 1));
    lines.push_back(
        {n, Names[i], n, std::find(Subs.begin(), Subs.end(), int(i + 1)) != Subs.end()});
  }
  return lines;
}

// Puts the star for the row between prefix and column: "T3s" and "c4" make "T3s*c4", which
// FormPages fills in line by line.
std::vector<std::string> Patterns(const std::string &Prefix,
                                  std::initializer_list<const char *> Columns) {
  std::vector<std::string> v;
  for (const char *c : Columns)
    v.push_back(Prefix + "*" + c);
  return v;
}

// The lines under a row of tables 1 and 7: the amount at the start of the period, the
// quarter's, and each month's beside its name (or the payment order's date and number).
std::vector<TFormSub> MonthSubs(const std::string &Table) {
  // Table is "T1" or "T7", so the first pattern becomes "T1s*c1d1" or "T7s*c1d1". FormPages adds a
  // sub-line just for rows that have the cell.
  std::vector<TFormSub> subs = {{"на начало отчетного периода", Table + "s*c1d1"},
                                {"за последние три месяца отчетного периода", Table + "s*c1d2"}};
  // Each month offers three caption cells: the payment order's date and number, which carry a star
  // and belong to the row, and the month's label, which has none and belongs to the table.
  // FormPages uses the label when the row has neither of the other two.
  for (const char *m : {"1", "2", "3"})
    subs.push_back({"",
                    Table + "s*c1Sym" + m,
                    {Table + "s*c1pd" + m, Table + "s*c1pn" + m, Table + "m" + m},
                    "дата, N платеж. поруч."});
  return subs;
}

// The settlements of tables 1 and 7: twenty lines named by Name, "в том числе" before the parts
// of lines 9 and 12.
std::vector<TFormLine> Settlements(const std::function<std::string(const std::string &)> &Name) {
  // Name is asked for the caption of each line number given as text, so tables 1 and 7 share the
  // layout while keeping their own wording.
  std::vector<TFormLine> lines;
  for (int i = 1; i <= 20; ++i) {
    const std::string n = StrOfInt(i);
    const bool sub = i == 10 || i == 11 || i == 13 || i == 14 || i == 20;
    std::string name = Name(n);
    if (i == 10 || i == 13)
      name = "в том числе: " + name;
    lines.push_back({n, name, n, sub});
  }
  return lines;
}

// The last two heads belong to the patterns "c3" and "B" in that order; both tables that use this
// list pass their patterns the same way round.
const std::vector<std::string> SettlementHeads = {"Наименование показателя", "Код строки", "Сумма",
                                                  "Предыдущий период"};

// Covers the tables whose heads and names can be taken as TableTexts gives them and whose codes
// run from 1. The number of Columns has to match the heads after the first two.
TFormPage PlainPage(const char *Name, const char *Caption, const char *Tick,
                    const std::string &Prefix, std::initializer_list<const char *> Columns,
                    const std::vector<int> &Subs = {}) {
  const TTableTexts t = TableTexts(Prefix);
  return {Name, Caption, Tick, t.Head, Patterns(Prefix, Columns), Numbered(t.Names, Subs)};
}

} // namespace

// Moves the count from a column of its own to a cell beside the line's name. It works by position:
// column pattern 0 must be the count and head 2 its caption, with at least five heads in place. A
// second call on the same page would take away the days column.
void Table2CountsBesideNames(TFormPage &Table2, const std::vector<TTable2Line> &Lines) {
  Table2.Columns.erase(Table2.Columns.begin());
  Table2.Heads.erase(Table2.Heads.begin() + 2);
  // After the removal the heads are name, code, days, total, federal part and codes, so index 3 is
  // the total. Its word for expenses moves to the group head, which covers two columns starting at
  // 3.
  Table2.Heads[3] = "Всего";
  Table2.Groups.push_back({"Расходы", 3, 2});
  Table2.NameColumns = {"T2s*c1"};
  // A null Count means the line has no count and so gets no caption. Lines are numbered from 1, so
  // entry 0 describes "T2s1c1".
  for (size_t i = 0; i < Lines.size(); ++i)
    if (Lines[i].Count) {
      // "(число случаев " of the print is "число случаев" beside the cell.
      const std::string count = Lines[i].Count;
      // Drops the opening bracket and the blanks at the end. With "(cases " the last non-blank is
      // at index 5, and five characters from index 1 are "cases"; the length equals that index
      // because one character is skipped in front.
      Table2.CellCaptions.push_back(
          {"T2s" + StrOfInt(int(i + 1)) + "c1", count.substr(1, count.find_last_not_of(' '))});
    }
}

// Describes the pages of the tables with fixed lines in their tab order; the tables kept as lists
// of rows, 3.1 and 4.3, come from RowListPages. Print has a say only in table 5, where it picks
// the lines and column parts.
std::vector<TFormPage> FormTables(const TPrintPages &Print) {
  std::vector<TFormPage> pages;
  // Table 1.
  pages.push_back({"TabSheetR1T1", "Раздел 1 (Таб.&1)", "", SettlementHeads,
                   Patterns("T1s", {"c3", "B"}), Settlements(Table1Name), MonthSubs("T1")});
  // Table 2 with the accrual codes beside their lines.
  TFormPage t2{
      "TabSheetR1T2",
      "Таб.&2",
      "CheckBoxR1T2ok",
      {"Наименование статей расходов", "Код строки", "Число случаев (количество получателей)",
       "Количество дней, выплат, пособий", "Расходы: всего",
       "в т. ч. выплаты за счет средств, финансируемых из федерального бюджета", "Коды начислений"},
      Patterns("T2s", {"c1", "c3", "c4", "c5"}),
      {}};
  t2.Columns.push_back("T2NS*");
  const std::vector<TTable2Line> &lines2 = Table2Lines();
  for (size_t i = 0; i < lines2.size(); ++i) {
    std::string name;
    // A name comes in printed pieces, which are joined by single blanks with none in front of the
    // first.
    for (const char *part : lines2[i].Name)
      name += (name.empty() ? "" : " ") + std::string(part);
    const std::string n = StrOfInt(int(i + 1));
    t2.Lines.push_back({n, name, n, lines2[i].Sub});
  }
  // Called while the page still has its seven heads and the count as its first column, which is
  // what the function counts on.
  Table2CountsBesideNames(t2, lines2);
  pages.push_back(t2);
  // Table 3; rows 5 to 8 stand under "из них:".
  {
    // The texts are copied into a local object, so the words put in front of the fifth name stay
    // on this page.
    TTableTexts t = TableTexts("T3s");
    if (t.Names.size() > 4)
      t.Names[4] = "из них: " + t.Names[4];
    // Head 3 is left out of the list of heads and used for the group instead. The group starts at
    // column 3 and spans three columns, which are "c4", "c5" and "c6", as columns 0 to 2 are name,
    // code and total.
    pages.push_back(
        {"TabSheetR1T3",
         "Таб.&3",
         "",
         {t.Head[0], t.Head[1], t.Head[2], t.Head[4], t.Head[5], t.Head[6], "Предыдущий период"},
         Patterns("T3s", {"c3", "c4", "c5", "c6", "B"}),
         Numbered(t.Names, {5, 6, 7, 8}),
         {},
         {{t.Head[3], 3, 3}}});
  }
  // Tables 4, 4.1 and 4.2; table 4's line 5 is the register's date and number, each captioned as
  // the page prints it.
  TFormPage t4 = PlainPage("TabSheetR1T42", "Таб.&4", "CheckBoxR1T42ok", "T42s", {"c3", "c4"}, {3});
  // Added after the numbered lines because its name and its two captioned cells, a date and a
  // text, come from elsewhere than the table's texts.
  t4.Lines.push_back({"5", RegisterName(), "5"});
  t4.CellCaptions = f2014::RegisterCaptions("T42s5c");
  pages.push_back(t4);
  pages.push_back(PlainPage("TabSheetR1T43", "Таб.4.1", "CheckBoxR1T43ok", "T43s", {"c3"}, {2}));
  pages.push_back(
      PlainPage("TabSheetR1T44", "Таб.4.2", "CheckBoxR1T44ok", "T44s", {"c3", "c4"}, {2, 3, 4}));
  // Table 5: its lines are the window's rows they name.
  {
    // Starts with the two heads in front of the figures; the loop below adds a head and a pattern
    // side by side, so the two lists grow in step.
    TFormPage t5{
        "TabSheetR1T5", "Таб.&5", "CheckBoxR1T5ok", {"Наименование статей", "Код строки"}, {}, {}};
    const std::vector<std::string> groups = Table5GroupCaptions();
    for (int g = 1; g <= 6; ++g) {
      // Group g starts at column 3 * g - 1: 2 for the first, 5 for the second and 17 for the
      // sixth. The first group is the total and has no caption of its own in groups, so the second
      // takes entry 0 and five captions are needed.
      t5.Groups.push_back({g == 1 ? std::string("Всего") : groups[size_t(g - 2)], 3 * g - 1, 3});
      for (const std::string &part : Table5Parts(Print, g)) {
        t5.Heads.push_back(part);
        // The column number is read off the patterns made so far: with none yet it is c3, and the
        // fourth pattern is c6. Each group must bring three parts, or the later columns would
        // slide out from under their group heads and c20 would not be the last.
        t5.Columns.push_back("T5s*c" + StrOfInt(int(t5.Columns.size()) + 3));
      }
    }
    const std::vector<TTable5Line> &lines5 = Table5Lines(Print);
    // The key row is the line's position, while the code shown is the line's own Row. They differ
    // after row 5, as there are no cells "T5s6...": the seventh line fills "T5s7c3" and is the
    // form's row 6.
    for (size_t i = 0; i < lines5.size(); ++i)
      t5.Lines.push_back(
          {StrOfInt(int(i + 1)), lines5[i].Name, lines5[i].Row,
           lines5[i].Name.starts_with("в том числе") || lines5[i].Name.starts_with("по уходу")});
    pages.push_back(t5);
  }
  // Section II: table 6.
  {
    // Here the previous period stands straight after the total, unlike in table 3 where it is
    // last. The months therefore begin at column 4, and the group is given as 4, 3 to sit over
    // "k4", "k5" and "k6".
    TFormPage t6{"TabSheetR2T6",
                 "Раздел 2.(Таб.&6)",
                 "",
                 {"Наименование показателя", "Код строки", "Всего с начала расчетного периода",
                  "Предыдущий период", "1 месяц", "2 месяц", "3 месяц"},
                 Patterns("T6s", {"k3", "kB", "k4", "k5", "k6"}),
                 Numbered(Section2Pages().Table1Names, {4}),
                 {},
                 {{Section2Pages().Table1Months, 4, 3}}};
    pages.push_back(t6);
  }
  // Table 7.
  pages.push_back({"TabSheetR2T7", "Таб.&7", "", SettlementHeads, Patterns("T7s", {"c3", "B"}),
                   Settlements([](const std::string &Code) {
                     // Captions worded differently for this form are looked up first; a line
                     // without one falls back to the 2017 form's caption for the same code.
                     const auto &own = Section2Pages().Table2Names;
                     const auto it = own.find(Code);
                     return it != own.end() ? it->second : Fss2017RowCaption(2, Code);
                   }),
                   MonthSubs("T7")});
  // Tables 8 and 9.
  pages.push_back(
      PlainPage("TabSheetR2T8", "Таб.&8", "CheckBoxR2T8ok", "T8s", {"c3", "c4"}, {2, 3, 5, 6, 8}));
  // The window captions table 8's sums without their unit (the print adds it).
  pages.back().Heads[3] = "Сумма";
  pages.push_back(PlainPage("TabSheetR2T9", "Таб.&9", "CheckBoxR2T9ok", "T9s", {"c3"}, {2, 5}));
  // Table 10: the workplaces assessed and the workers examined.
  {
    // Head 3 becomes the group over columns 3 to 5, which hold "k4", "k5" and "k6", so it is
    // missing from the list of heads. The eight heads match the name, the code and the six
    // patterns.
    const std::vector<std::string> &h = Section2Pages().Table5Head;
    pages.push_back({"TabSheetR2T10",
                     "Таб.1&0",
                     "CheckBoxR2T10ok",
                     {h[0], h[1], h[2], h[4], h[5] + ": 3 класс", "4 класс", h[6], h[7]},
                     Patterns("T10s", {"k3", "k4", "k5", "k6", "k7", "k8"}),
                     Numbered(Section2Pages().Table5Names),
                     {},
                     {{h[3], 3, 3}}});
  }
  return pages;
}

// Builds the pages and then adds to table 6 what the general description has no room for: two
// check boxes, each given as control name and caption. The control names are the ones TickKeys
// ties to "T6Inv" and "T6Budjet".
std::vector<TCellPage> Pages(const TCellTable &Cells, const TPageLayout &Layout,
                             const TPrintPages &Print) {
  std::vector<TCellPage> out = FormPages(Cells, FormTables(Print), Layout);
  for (TCellPage &page : out)
    if (page.Name == "TabSheetR2T6")
      page.Ticks = {"CheckBoxR2T6Inv", "Л&ьгота 60%", "CheckBoxR2T6Budjet",
                    "Частичное финансирование из б&юджета"};
  return out;
}

namespace {

// Operands to be added, one per row: "T1s", {"13", "14"} and "c3" give "T1s13c3" plus "T1s14c3".
std::vector<TRowOperand> Keys(const std::string &Prefix, std::initializer_list<const char *> Rows,
                              const std::string &Suffix) {
  std::vector<TRowOperand> o;
  for (const char *r : Rows)
    o.push_back(Plus(Prefix + r + Suffix));
  return o;
}

// The row's total since the start of the period: the previous period and the three months.
void SinceStart(TRowCalcTable &T, const std::string &Button, const std::string &Row,
                const char *Col, const char *Before, std::initializer_list<const char *> Months,
                const std::string &Focus) {
  // For row "T3s1" the target is "T3s1c3" and the operands are "T3s1B", "T3s1c4", "T3s1c5" and
  // "T3s1c6". With 100 before and months of 10, 20 and 30 the total is 160.
  std::vector<TRowOperand> o = {Plus(Row + Before)};
  for (const char *m : Months)
    o.push_back(Plus(Row + m));
  T.push_back({.Button = Button, .Target = Row + Col, .Operands = o, .Focus = Focus});
}

// The "за три месяца" and row buttons of the months' rows of tables 1 and 7.
void MonthRows(TRowCalcTable &T, const std::string &Section, const std::string &Table,
               std::initializer_list<const char *> Rows) {
  // Each row gets two buttons that build on one another. For row 2 of table 1 the first puts the
  // three months into "T1s2c1d2", and the second adds that cell to "T1s2c1d1" and writes "T1s2c3",
  // so the quarter has to be worked out before the row total is right.
  for (const char *r : Rows) {
    const std::string p = Table + "s" + r + "c1";
    T.push_back({.Button = "Button" + Section + p + "d2",
                 .Target = p + "d2",
                 .Operands = {Plus(p + "Sym1"), Plus(p + "Sym2"), Plus(p + "Sym3")},
                 .Float = true,
                 // The forms hint table 7's quarter buttons only.
                 .Hint = Table == "T7" ? "Рассчитать сумму за отчетный квартал" : ""});
    // This button is named after column 2, where it stands, though it writes column 3.
    // RowCalcCaption reads the row number out of the name, so the form of the name matters.
    T.push_back({.Button = "Button" + Section + Table + "s" + r + "c2",
                 .Target = Table + "s" + r + "c3",
                 .Operands = {Plus(p + "d1"), Plus(p + "d2")}});
  }
}

// Each column of Columns: Target row := the rows' sum.
void ColumnSums(TRowCalcTable &T, const std::string &Button, const std::string &Table,
                const std::string &Target, std::initializer_list<const char *> Rows,
                const std::vector<std::string> &Columns, const std::string &Focus = {},
                bool Float = false, const std::string &Hint = {}) {
  // All the columns share one button name, so a single button stands for the whole target row.
  // With one source row the entry has one operand, and RowCalcs later turns it into a copy unless
  // Float is set.
  for (const std::string &c : Columns) {
    std::vector<TRowOperand> o;
    for (const char *r : Rows)
      o.push_back(Plus(Table + "s" + r + c));
    T.push_back({.Button = Button,
                 .Target = Table + "s" + Target + c,
                 .Operands = o,
                 .Float = Float,
                 .Focus = Focus,
                 .Hint = Hint});
  }
}

} // namespace

// Lists what each calculation button writes and from which cells. A button may own several
// entries, one for each cell it fills, so entries must be looked up by name and not taken as one
// per button. The entries are independent of the pages and meet them only through the cell keys
// and control names.
TRowCalcTable RowCalcs() {
  TRowCalcTable t;
  // Table 1.
  MonthRows(t, "R1", "T1", {"2", "3", "5", "6", "15", "16"});
  t.push_back({.Button = "ButtonR1T1s8c2",
               .Target = "T1s8c3",
               .Operands = Keys("T1s", {"1", "2", "3", "4", "5", "6", "7"}, "c3"),
               .Float = true});
  t.push_back({.Button = "ButtonR1T1s12c2",
               .Target = "T1s12c3",
               .Operands = Keys("T1s", {"13", "14"}, "c3"),
               .Float = true});
  t.push_back({.Button = "ButtonR1T1s18c2",
               .Target = "T1s18c3",
               .Operands = Keys("T1s", {"12", "15", "16", "17"}, "c3"),
               .Hint = "(стр.12 + стр.15 + стр.16 + стр.17)"});
  // Table 2.
  ColumnSums(t, "ButtonR1T2s9c2", "T2", "9", {"10", "11"}, {"c1", "c3", "c4", "c5"},
             "EditR1T2s12c3");
  // Rows 2, 4 and 6 are parts of the rows before them, and rows 10 and 11 are inside row 9, so
  // they are not added again. Check 29 of Table2Ratios uses the same nine rows.
  t.push_back({.Button = "ButtonR1T2s15c2",
               .Target = "T2s15c4",
               .Operands = Keys("T2s", {"1", "3", "5", "7", "8", "9", "12", "13", "14"}, "c4"),
               .Focus = "ButtonR1T2s16c2"});
  // The same button fills column 5 as well. Row 14 is missing from this sum, as its column 5 is a
  // dash.
  t.push_back({.Button = "ButtonR1T2s15c2",
               .Target = "T2s15c5",
               .Operands = Keys("T2s", {"1", "3", "5", "7", "8", "9", "12", "13"}, "c5"),
               .Focus = "ButtonR1T2s16c2"});
  // Row 16 takes over row 15. Each of the two entries has a single operand, so the pass at the end
  // of the function makes them copies.
  ColumnSums(t, "ButtonR1T2s16c2", "T2", "16", {"15"}, {"c4", "c5"}, "PageControl1");
  // Table 3: row 4 is 1 - 2 - 3; each row's total since the start of the period.
  for (const char *c : {"c3", "c4", "c5", "c6"})
    t.push_back({.Button = "ButtonR1T3s4c2",
                 .Target = std::string("T3s4") + c,
                 .Operands = {Plus(std::string("T3s1") + c), Less(std::string("T3s2") + c),
                              Less(std::string("T3s3") + c)},
                 .Float = true,
                 .Hint = "Расчет стр.1-2-3"});
  // The previous-period cell is handled apart from the four columns above because it alone depends
  // on the check box: without the tick the button is to leave it as it is.
  t.push_back({.Button = "ButtonR1T3s4c2",
               .Target = "T3s4B",
               .Operands = {Plus("T3s1B"), Less("T3s2B"), Less("T3s3B")},
               .IfTicked = "CheckBoxBefOK"});
  // Row 4 column 3 can thus be reached by two buttons, "ButtonR1T3s4c2" down the column and
  // "ButtonR1T3s4c3" along the row. They agree when the cells they draw on agree.
  for (const std::string &r : Numbers(1, 8))
    SinceStart(t, "ButtonR1T3s" + r + "c3", "T3s" + r, "c3", "B", {"c4", "c5", "c6"}, "");
  // Tables 4 to 4.2: shares in per cent; a zero base is told by the signed comparison with
  // "0" (the older forms' reading of "-" as zero is theirs alone).
  for (const char *c : {"c3", "c4"})
    t.push_back({.Button = "ButtonR1T42s4c2",
                 .Target = std::string("T42s4") + c,
                 .Operands = {Plus(std::string("T42s3") + c)},
                 .Denominator = {Plus(std::string("T42s2") + c)},
                 .ZeroAtOwnDecimals = false});
  // Row 2 as a percentage of row 1, so 84 out of 120 gives 70, the least that check 5 of
  // Table41Ratios accepts for cipher 121.
  t.push_back({.Button = "ButtonR1T43s3c2",
               .Target = "T43s3c3",
               .Operands = {Plus("T43s2c3")},
               .Denominator = {Plus("T43s1c3")},
               .ZeroAtOwnDecimals = false});
  for (const char *c : {"c3", "c4"})
    t.push_back({.Button = "ButtonR1T44s5c2",
                 .Target = std::string("T44s5") + c,
                 .Operands = Keys("T44s", {"2", "3", "4"}, c),
                 .Denominator = {Plus(std::string("T44s1") + c)},
                 .ZeroAtOwnDecimals = false});
  // Table 5.
  std::vector<std::string> c5;
  // The twelve columns in which rows 3 to 5 are open. Columns 12 to 14 and 18 to 20 are dashes
  // there and have nothing to add.
  for (int c : Join(Range(3, 11), Range(15, 17)))
    c5.push_back("c" + StrOfInt(c));
  ColumnSums(t, "ButtonR1T5s3c2", "T5", "3", {"4", "5"}, c5, "EditR1T5s7c3", false,
             "Расчет (стр.4+5)");
  // One button fills the whole total row, but the rows that count differ by column, since many
  // cells are dashes. Each call below names the rows for its own columns and adds entries to the
  // same button.
  const auto t5 = [&t](std::initializer_list<const char *> Rows, std::initializer_list<int> C) {
    std::vector<std::string> cols;
    for (int c : C)
      cols.push_back("c" + StrOfInt(c));
    ColumnSums(t, "ButtonR1T5s9c2", "T5", "9", Rows, cols, "PageControl1", false,
               "Расчет (стр.1+2+3+6+7)");
  };
  // In column 3 key row 8 is a dash and is left out. The hint names the printed rows, where key
  // row 7 is row 6.
  t5({"1", "2", "3", "7"}, {3});
  // In column 5 key row 8 joins in: its amount there is the one open cell it has.
  t5({"1", "2", "3", "7", "8"}, {5});
  // From column 6 on key rows 7 and 8 are dashes, so only the first three rows are left to add.
  t5({"1", "2", "3"}, {6, 8, 9, 11, 14, 15, 17});
  // Only row 1 has a figure in column 12, so the entry has one operand and ends up as a copy: an
  // empty cell gives an empty total and not a zero.
  t5({"1"}, {12});
  // Rows 3 to 5 are dashes in columns 18 to 20, which leaves rows 1 and 2.
  t5({"1", "2"}, {18, 20});
  // Table 6.
  for (const char *k : {"k3", "kB", "k4", "k5", "k6"})
    t.push_back({.Button = "ButtonR2T6s3k2",
                 .Target = std::string("T6s3") + k,
                 .Operands = {Plus(std::string("T6s1") + k), Less(std::string("T6s2") + k)},
                 .IfTicked = std::string(k) == "kB" ? "CheckBoxBefOK" : ""});
  // Row 3's total, like row 4's in table 3, has two buttons: "ButtonR2T6s3k2" takes row 2 from row
  // 1, and "ButtonR2T6s3k3" adds the previous period and the months.
  for (const std::string &r : Numbers(1, 4))
    SinceStart(t, "ButtonR2T6s" + r + "k3", "T6s" + r, "k3", "kB", {"k4", "k5", "k6"},
               "EditR2T6s" + r + "k3");
  // Table 7.
  MonthRows(t, "R2", "T7", {"2", "15", "16"});
  t.push_back({.Button = "ButtonR2T7s8c2",
               .Target = "T7s8c3",
               .Operands = Keys("T7s", {"1", "2", "3", "4", "5", "6", "7"}, "c3"),
               .Float = true,
               .Hint = "Рассчитать"});
  t.push_back({.Button = "ButtonR2T7s12c2",
               .Target = "T7s12c3",
               .Operands = Keys("T7s", {"13", "14"}, "c3")});
  t.push_back({.Button = "ButtonR2T7s18c2",
               .Target = "T7s18c3",
               .Operands = Keys("T7s", {"12", "15", "16", "17"}, "c3"),
               .Hint = "Рассчитать"});
  // Table 8.
  ColumnSums(t, "ButtonR2T8s1c2", "T8", "1", {"2", "3"}, {"c3", "c4"}, "EditR2T8s5c3", false,
             "Рассчитать (стр.2 + стр.3)");
  // Rows 5 and 6 go into row 4 just as 2 and 3 go into row 1. The focus then skips row 7, which
  // has a button of its own, and goes to row 8.
  ColumnSums(t, "ButtonR2T8s4c2", "T8", "4", {"5", "6"}, {"c3", "c4"}, "EditR2T8s8c3", false,
             "Рассчитать (стр.5 + стр.6)");
  // Row 7 takes row 8's texts as they stand.
  for (const char *c : {"c3", "c4"})
    t.push_back({.Button = "ButtonR2T8s7c2",
                 .Target = std::string("T8s7") + c,
                 .Operands = {Plus(std::string("T8s8") + c)},
                 .Focus = "EditR2T8s9c4",
                 .Hint = "Рассчитать (стр.8)",
                 .Copied = true});
  // Only column 4 is totalled, and only from the four main rows; 2, 3, 5, 6 and 8 are already
  // inside 1, 4 and 7.
  ColumnSums(t, "ButtonR2T8s10c2", "T8", "10", {"1", "4", "7", "9"}, {"c4"}, "ButtonR2T8s11c2",
             false, "Рассчитать (стр.1+4+7+9)");
  // One source row makes this a copy of row 10. Check 8 of Tables8To10Ratios lets the user lower
  // the figure afterwards but not raise it.
  ColumnSums(t, "ButtonR2T8s11c2", "T8", "11", {"10"}, {"c4"}, "PageControl1", false,
             "Скопировать стр.10 в стр.11");
  // Table 9.
  ColumnSums(t, "ButtonR2T9s4c2", "T9", "4", {"1", "3"}, {"c3"}, "", false, "Рассчитать (стр.1+3)");
  // A single cell is copied, not summed: an empty one stays empty (table 2 row 16, table 5
  // column 12, table 8 rows 7 and 11).
  for (TRowCalc &c : t)
    if (c.Operands.size() == 1 && c.Denominator.empty() && !c.Float && !c.Operands[0].Minus)
      c.Copied = true;
  // The pass above has to come after the last entry is added, since one pushed later would be
  // summed and not copied. It leaves alone entries with a denominator, because a share needs its
  // arithmetic, those with Float set, and a single operand that is subtracted.
  return t;
}

// Works out a button's text from its name. The special names are tested first; what remains shows
// the row number, the digits after the first "s" behind the table number.
std::string RowCalcCaption(const std::string &Button) {
  if (Button.ends_with("c1d2"))
    return "за три месяца";
  // The "<" beside a row's total since the start of the period.
  if ((Button.starts_with("ButtonR1T3s") && Button.ends_with("c3")) ||
      (Button.starts_with("ButtonR2T6s") && Button.ends_with("k3")))
    return "<";
  // Key row 9 of table 5 is the form's row 8, so the number in the name would be the wrong one to
  // show.
  if (Button == "ButtonR1T5s9c2")
    return "8";
  // The general rule would give "3" without the blank that this button's text carries.
  if (Button == "ButtonR1T1s3c2")
    return "3 ";
  // In "ButtonR1T42s4c2" the "s" is at index 11 and the next non-digit at 13, so one character
  // from index 12 gives "4". For "ButtonR2T8s10c2" the same steps give the two digits of "10".
  // Starting at 7 passes over the word "Button" and the "R".
  const size_t s = Button.find('s', 7);
  const size_t end = Button.find_first_not_of("0123456789", s + 1);
  return Button.substr(s + 1, end - s - 1);
}

namespace {

// A dialog run over a row's values.
template <class TDialog, class... TArgs>
std::function<bool(QWidget *, std::vector<std::string> &)> DialogOf(TArgs... Args) {
  // The arguments are captured by value, because the dialog is built anew on each run, long after
  // DialogOf has returned.
  return [Args...](QWidget *Owner, std::vector<std::string> &Values) {
    TDialog dialog(Args..., Owner);
    // The values must be put in before the dialog runs and are read back only when it is accepted.
    // On refusal Values is left as it was and false tells the caller that nothing changed.
    dialog.ValuesSet(Values);
    if (!dialog.Execute())
      return false;
    Values = dialog.Values();
    return true;
  };
}

} // namespace

// Describes the list of foreign workers. Keys, Captions and Look go together by position, six of
// each, so a new column needs an entry at the same place in all three. Table31Ratios finds the
// rows under the name "R1T31" and reads them by index, names at 0 to 2 and citizenship at 5, so
// the order of the columns matters there too.
TFssRowColumns List31() {
  TCellTable keys;
  for (const char *k : {"П3_1_Ф", "П3_1_И", "П3_1_О", "П3_1_Н", "П3_1_С", "П3_1_Г"})
    keys.push_back({k, TCellKind::Text});
  return {.Name = "R1T31",
          .Keys = keys,
          .Captions = {" Фамилия ", " Имя ", " Отчество ", "ИНН", "СНИЛС", "Гражданство"},
          .Dialog = DialogOf<TFormSmallForeigner>(),
          .Look = {{true, true, false, TLxTotalMode::Rows, " ШШШШШШШ ", {}, false, 25},
                   {true, true, false, TLxTotalMode::None, " ШШШШШШШШШ ", {}, false, 20},
                   {.Clickable = true, .Sorted = true, .Share = 20},
                   {true, false, false, TLxTotalMode::None, " 000000000000 "},
                   {true, false, false, TLxTotalMode::None, " 000-000-000 00 "},
                   {.Total = TLxTotalMode::DecimalSum, .Share = 35}},
          .SelectAdded = false,
          .PictureColumn = true,
          .FillerColumn = true};
}

// Describes the list of patents, the table printed as 4.3 but named "R1T45". Table43Ratios reads
// its rows by index: the code at 2, the dates at 3 and 4, the total at 5 and the months at 7 to 9.
// Moving a column means changing those numbers. The keys "П45_У" and "П45_у" differ only in the
// case of the last letter: the first is the total, the second the previous period's figure, and
// Carry links the two.
TFssRowColumns List43() {
  return {
      .Name = "R1T45",
      .Keys = {{"П45_н", TCellKind::Text},
               {"П45_в", TCellKind::Text},
               {"П45_к", TCellKind::Text},
               {"П45_д1", TCellKind::Date},
               {"П45_д2", TCellKind::Date},
               {"П45_У", TCellKind::Amount},
               {"П45_у", TCellKind::Amount},
               {"П45_1", TCellKind::Amount},
               {"П45_2", TCellKind::Amount},
               {"П45_3", TCellKind::Amount}},
      .Captions = {" № патента ", " Вид деятельности ", " Код вида ", "Дата начала",
                   "Дата окончания", "ВСЕГО", "Предыдущий", "1 месяц", "2 месяц", "3 месяц"},
      .Dialog = DialogOf<TFormPatent>(std::string("Раздел 4.3")),
      .Carry = {{"П45_у", "П45_У"}},
      .Look = {{true, true, false, TLxTotalMode::Rows, " ШШШШШШШШШШШШШ ", {}, false, 15},
               {.Clickable = true, .Sorted = true, .Share = 10},
               {.Clickable = true, .Sorted = true, .Share = 10},
               {true, true, false, TLxTotalMode::None, " 00.00.0000 "},
               {true, true, false, TLxTotalMode::None, " 00.00.0000 "},
               {.Total = TLxTotalMode::DecimalSum, .Least = " 000000 ", .Right = true, .Share = 10},
               {.Total = TLxTotalMode::DecimalSum, .Least = " 00000 ", .Right = true, .Share = 10},
               {.Total = TLxTotalMode::DecimalSum, .Least = " 00000 ", .Right = true, .Share = 10},
               {.Total = TLxTotalMode::DecimalSum, .Least = " 00000 ", .Right = true, .Share = 10},
               {.Total = TLxTotalMode::DecimalSum, .Least = " 00000 ", .Right = true, .Share = 10}},
      .SelectAdded = false,
      .PictureColumn = true,
      .FillerColumn = true};
}

std::vector<TFssListColumn> List61Look() {
  // Every column sorts on a header click, none from the start; column 4 as numbers. The heads
  // stand between blanks, each column as wide as its sample at least.
  std::vector<TFssListColumn> l(16, {.Clickable = true});
  // The first column's footer counts the rows; it is not a sum of its texts.
  l[0].Total = TLxTotalMode::Rows;
  l[3].Numeric = true;
  // Indexes 4 to 13 are the ten money columns and get a sum in the footer. The tariffs at 14 and
  // 15 do not, as a sum of percentages would mean nothing.
  for (size_t c = 4; c <= 13; ++c)
    l[c].Total = TLxTotalMode::DecimalSum;
  // The captions are taken by index, so there must be at least sixteen of them.
  const std::vector<std::string> &captions = Razdel61Captions();
  // Samples for the first four columns only; the ones after them take a common sample for amounts
  // or for percentages.
  const std::vector<std::string> samples = {"0000000000", "000000000000", "99.99.99", "0000"};
  for (size_t c = 0; c < l.size(); ++c) {
    // The count at index 3 and the tariffs from 14 on are narrow: their heads get no blanks around
    // them and they take no share of the spare width.
    const bool plain = c == 3 || c >= 14;
    l[c].Head = plain ? captions[c] : " " + captions[c] + " ";
    // Column 2 gives " 99.99.99 " from the list, column 7 gives " 0000000.00 " as an amount and
    // column 15 gives " 00.00% " as a tariff.
    l[c].Least = " " + (c < samples.size() ? samples[c] : c < 14 ? "0000000.00" : "00.00%") + " ";
    l[c].Right = c >= 3; // the count, the bases and the tariffs
    // The count and the tariffs as wide as their samples, the others by their shares.
    l[c].Share = plain ? 0 : c == 0 ? 15 : 10;
  }
  return l;
}

// Each entry is a tab, a control on it and the text the control shows. The list is built once and
// handed out by reference.
const std::vector<THeading> &Headings() {
  // clang-format off
  static const std::vector<THeading> h = {
      {"TabSheetR1T1", "LabelR1T1_Top0",
       "РАЗДЕЛ I. РАСЧЕТ ПО НАЧИСЛЕННЫМ, УПЛАЧЕННЫМ СТРАХОВЫМ ВЗНОСАМ НА ОБЯЗАТЕЛЬНОЕ СОЦИАЛЬНОЕ СТРАХОВАНИЕ НА СЛУЧАЙ ВРЕМЕННОЙ НЕТРУДОСПОСОБНОСТИ И В СВЯЗИ С МАТЕРИНСТВОМ И ПРОИЗВЕДЕННЫМ РАСХОДАМ"},
      {"TabSheetR1T1", "LabelR1T1_Top1",
       "РАСЧЕТЫ ПО ОБЯЗАТЕЛЬНОМУ СОЦИАЛЬНОМУ СТРАХОВАНИЮ НА СЛУЧАЙ ВРЕМЕННОЙ НЕТРУДОСПОСОБНОСТИ И В СВЯЗИ С МАТЕРИНСТВОМ"},
      {"TabSheetR1T1", "LabelR1T1_Top2",
       "Таблица 1"},
      {"TabSheetR1T2", "LabelR1T2_Top0",
       "РАСХОДЫ ПО ОБЯЗАТЕЛЬНОМУ СОЦИАЛЬНОМУ СТРАХОВАНИЮ НА СЛУЧАЙ ВРЕМЕННОЙ НЕТРУДОСПОСОБНОСТИ И В СВЯЗИ С МАТЕРИНСТВОМ И РАСХОДЫ, ОСУЩЕСТВЛЯЕМЫЕ В СООТВЕТСТВИИ С ЗАКОНОДАТЕЛЬСТВОМ РОССИЙСКОЙ ФЕДЕРАЦИИ ЗА СЧЕТ МЕЖБЮДЖЕТНЫХ ТРАНСФЕРТОВ ИЗ ФЕДЕРАЛЬНОГО БЮДЖЕТА, ПРЕДОСТАВЛЯЕМЫХ БЮДЖЕТУ ФОНДА СОЦИАЛЬНОГО СТРАХОВАНИЯ РОССИЙСКОЙ ФЕДЕРАЦИИ"},
      {"TabSheetR1T2", "LabelR1T2_Top1",
       "Таблица 2"},
      {"TabSheetR1T3", "LabelR1T3_Top0",
       "РАСЧЕТ БАЗЫ ДЛЯ НАЧИСЛЕНИЯ СТРАХОВЫХ ВЗНОСОВ"},
      {"TabSheetR1T3", "LabelR1T3_Top1",
       "Таблица 3"},
      {"TabSheetR1T31", "LabelR1T31_Top0",
       "СВЕДЕНИЯ ОБ ИНОСТРАННЫХ ГРАЖДАНАХ И ЛИЦАХ БЕЗ ГРАЖДАНСТВА, ВРЕМЕННО ПРЕБЫВАЮЩИХ В РОССИЙСКОЙ ФЕДЕРАЦИИ"},
      {"TabSheetR1T31", "LabelR1T31_Top1",
       "Таблица 3.1"},
      {"TabSheetR1T42", "LabelR1T42_Top0",
       "ПРАВО ПРИМЕНЕНИЯ ПОНИЖЕННОГО ТАРИФА СТРАХОВЫХ ВЗНОСОВ ПЛАТЕЛЬЩИКАМИ СТРАХОВЫХ ВЗНОСОВ (СТРАХОВАТЕЛЯМИ), УКАЗАННЫМИ В ПУНКТЕ 6 ЧАСТИ 1 СТАТЬИ 58 ФЕДЕРАЛЬНОГО ЗАКОНА ОТ 24 ИЮЛЯ 2009 Г. №212-ФЗ"},
      {"TabSheetR1T42", "LabelR1T42_Top2",
       "ДЛЯ ОРГАНИЗАЦИЙ, ОСУЩЕСТВЛЯЮЩИХ ДЕЯТЕЛЬНОСТЬ В ОБЛАСТИ ИНФОРМАЦИОННЫХ ТЕХНОЛОГИЙ (ЗА ИСКЛЮЧЕНИЕМ ОРГАНИЗАЦИЙ, ЗАКЛЮЧИВШИХ С ОРГАНАМИ УПРАВЛЕНИЯ ОСОБЫМИ ЭКОНОМИЧЕСКИМИ ЗОНАМИ СОГЛАШЕНИЯ ОБ ОСУЩЕСТВЛЕНИИ ТЕХНИКО-ВНЕДРЕНЧЕСКОЙ ДЕЯТЕЛЬНОСТИ И ПРОИЗВОДЯЩИХ ВЫПЛАТЫ ФИЗИЧЕСКИМ ЛИЦАМ, РАБОТАЮЩИМ В ТЕХНИКО-ВНЕДРЕНЧЕСКОЙ ОСОБОЙ ЭКОНОМИЧЕСКОЙ ЗОНЕ ИЛИ ПРОМЫШЛЕННО-ПРОИЗВОДСТВЕННОЙ ОСОБОЙ ЭКОНОМИЧЕСКОЙ ЗОНЕ)"},
      {"TabSheetR1T42", "LabelR1T42_Top3",
       "Таблица 4"},
      {"TabSheetR1T42", "LabelR1T42_Down0",
       "* Собрание законодательства Российской Федерации, 2000, № 32, ст. 3340; 2002, № 22, ст. 2026."},
      {"TabSheetR1T42", "LabelR1T42_Down1",
       "** В соответствии с пунктом 9 Положения о государственной аккредитации организаций, осуществляющих деятельность в области информационных технологий, утвержденного постановлением Правительства Российской Федерации от 6 ноября 2007 г. №758 «О государственной аккредитации организаций, осуществляющих деятельность в области информационных технологий» (Собрание законодательства Российской Федерации, 2007, №46, ст.5597; 2009, №12, ст.1429; 2011, №3, ст.542)."},
      {"TabSheetR1T43", "LabelR1T43_Top0",
       "РАСЧЕТ СООТВЕТСТВИЯ УСЛОВИЙ НА ПРАВО ПРИМЕНЕНИЯ ПОНИЖЕННОГО ТАРИФА СТРАХОВЫХ ВЗНОСОВ ПЛАТЕЛЬЩИКАМИ СТРАХОВЫХ ВЗНОСОВ (СТРАХОВАТЕЛЯМИ), УКАЗАННЫМИ В ПУНКТЕ 8 ЧАСТИ 1 СТАТЬИ 58 ФЕДЕРАЛЬНОГО ЗАКОНА ОТ 24 ИЮЛЯ 2009 Г. №212-ФЗ*"},
      {"TabSheetR1T43", "LabelR1T43_Top1",
       "Таблица 4.1"},
      {"TabSheetR1T44", "LabelR1T44_Top0",
       "РАСЧЕТ СООТВЕТСТВИЯ УСЛОВИЙ НА ПРАВО ПРИМЕНЕНИЯ ПОНИЖЕННОГО ТАРИФА СТРАХОВЫХ ВЗНОСОВ ПЛАТЕЛЬЩИКАМИ СТРАХОВЫХ ВЗНОСОВ (СТРАХОВАТЕЛЯМИ), УКАЗАННЫМИ В ПУНКТЕ 11 ЧАСТИ 1 СТАТЬИ 58 ФЕДЕРАЛЬНОГО ЗАКОНА ОТ 24 ИЮЛЯ 2009 Г. №212-ФЗ"},
      {"TabSheetR1T44", "LabelR1T44_Top2",
       "ДЛЯ НЕКОММЕРЧЕСКИХ ОРГАНИЗАЦИЙ (ЗА ИСКЛЮЧЕНИЕМ ГОСУДАРСТВЕННЫХ (МУНИЦИПАЛЬНЫХ) УЧРЕЖДЕНИЙ), ЗАРЕГИСТРИРОВАННЫХ В УСТАНОВЛЕННОМ ПОРЯДКЕ, ПРИМЕНЯЮЩИХ УПРОЩЕННУЮ СИСТЕМУ НАЛОГООБЛОЖЕНИЯ И ОСУЩЕСТВЛЯЮЩИХ ДЕЯТЕЛЬНОСТЬ В ОБЛАСТИ СОЦИАЛЬНОГО ОБСЛУЖИВАНИЯ НАСЕЛЕНИЯ, НАУЧНЫХ ИССЛЕДОВАНИЙ И РАЗРАБОТОК, ОБРАЗОВАНИЯ, ЗДРАВООХРАНЕНИЯ, КУЛЬТУРЫ И ИСКУССТВА (ДЕЯТЕЛЬНОСТЬ ТЕАТРОВ, БИБЛИОТЕК, МУЗЕЕВ И АРХИВОВ) И МАССОВОГО СПОРТА (ЗА ИСКЛЮЧЕНИЕМ ПРОФЕССИОНАЛЬНОГО)"},
      {"TabSheetR1T44", "LabelR1T44_Top3",
       "Таблица 4.2"},
      {"TabSheetR1T44", "LabelR1T44_Down0",
       "* При определении объема доходов организации для проверки соответствия выполнению условий, установленных частью 5.1 статьи 58 Федерального закона от 24 июля 2009 г. №212-ФЗ, учитываются целевые поступления и гранты, поступившие и не использованные организацией по итогам предыдущих расчетных периодов."},
      {"TabSheetR1T45", "LabelR1T45_Top0",
       "Таблица 4.3"},
      {"TabSheetR1T45", "LabelR1T45_Top1",
       "СВЕДЕНИЯ, НЕОБХОДИМЫЕ ДЛЯ ПРИМЕНЕНИЯ ПОНИЖЕННОГО ТАРИФА СТРАХОВЫХ ВЗНОСОВ ПЛАТЕЛЬЩИКАМИ СТРАХОВЫХ ВЗНОСОВ (СТРАХОВАТЕЛЯМИ), УКАЗАННЫМИ В ПУНКТЕ 14 ЧАСТИ 1 СТАТЬИ 58 ФЕДЕРАЛЬНОГО ЗАКОНА ОТ 24 ИЮЛЯ 2009 Г. №212-ФЗ"},
      {"TabSheetR1T45", "LabelR1T45_Down0",
       "* Собрание законодательства Российской Федерации, 2000, №32, ст.3340; 2014, №30, ст.4245; №48, ст.6663."},
      {"TabSheetR1T5", "LabelR1T5_Top0",
       "РАСШИФРОВКА ВЫПЛАТ, ПРОИЗВЕДЕННЫХ ЗА СЧЕТ СРЕДСТВ, ФИНАНСИРУЕМЫХ ИЗ ФЕДЕРАЛЬНОГО БЮДЖЕТА"},
      {"TabSheetR1T5", "LabelR1T5_Top1",
       "Таблица 5"},
      {"TabSheetR1T5", "LabelR1T5_Down4",
       "* Собрание законодательства Российской Федерации, 2007, №1, ст.18; 2009, №7, ст.781; №30, ст.3739; 2010, №40, ст.4969; №50, ст.6601; 2011, №9, ст.1208; №27, ст.3880; №49, ст.7017; №49, ст.7057; 2012, №53, ст.7601; 2013, №14, ст.1644; №27, ст.3477; №30, ст.4076; №48, ст.6165; 2014, №14, ст.1551; №26, ст.3394, 3398; №30, ст.4217; №49, ст.6915, 6916; 2015, №1, ст.48."},
      {"TabSheetR2T6", "LabelR2T6_Top0",
       "РАЗДЕЛ II. РАСЧЕТ ПО НАЧИСЛЕННЫМ, УПЛАЧЕННЫМ СТРАХОВЫМ ВЗНОСАМ НА ОБЯЗАТЕЛЬНОЕ СОЦИАЛЬНОЕ СТРАХОВАНИЕ ОТ НЕСЧАСТНЫХ СЛУЧАЕВ НА ПРОИЗВОДСТВЕ И ПРОФЕССИОНАЛЬНЫХ ЗАБОЛЕВАНИЙ И РАСХОДОВ НА ВЫПЛАТУ СТРАХОВОГО ОБЕСПЕЧЕНИЯ"},
      {"TabSheetR2T6", "LabelR2T6_Top1",
       "РАСЧЕТ БАЗЫ ДЛЯ НАЧИСЛЕНИЯ СТРАХОВЫХ ВЗНОСОВ"},
      {"TabSheetR2T6", "LabelR2T6_Top2",
       "Таблица 6"},
      {"TabSheetR2T61", "LabelR2T61_Top0",
       "Таблица 6.1"},
      {"TabSheetR2T61", "LabelR2T61_Top1",
       "СВЕДЕНИЯ НЕОБХОДИМЫЕ ДЛЯ ИСЧИСЛЕНИЯ СТРАХОВЫХ ВЗНОСОВ СТРАХОВАТЕЛЯМИ, УКАЗАННЫМИ В ПУНКТЕ 2.1 СТАТЬИ 22 ФЕДЕРАЛЬНОГО ЗАКОНА ОТ 24 ИЮЛЯ 1998 Г. №125-ФЗ"},
      {"TabSheetR2T7", "LabelR2T7_Top0",
       "РАСЧЕТЫ ПО ОБЯЗАТЕЛЬНОМУ СОЦИАЛЬНОМУ СТРАХОВАНИЮ ОТ НЕСЧАСТНЫХ СЛУЧАЕВ НА ПРОИЗВОДСТВЕ И ПРОФЕССИОНАЛЬНЫХ ЗАБОЛЕВАНИЙ"},
      {"TabSheetR2T7", "LabelR2T7_Top1",
       "Таблица 7"},
      {"TabSheetR2T8", "LabelR2T8_Top0",
       "РАСХОДЫ ПО ОБЯЗАТЕЛЬНОМУ СОЦИАЛЬНОМУ СТРАХОВАНИЮ ОТ НЕСЧАСТНЫХ СЛУЧАЕВ НА ПРОИЗВОДСТВЕ И ПРОФЕССИОНАЛЬНЫХ ЗАБОЛЕВАНИЙ"},
      {"TabSheetR2T8", "LabelR2T8_Top1",
       "Таблица 8"},
      {"TabSheetR2T9", "LabelR2T9_Top0",
       "ЧИСЛЕННОСТЬ ПОСТРАДАВШИХ (ЗАСТРАХОВАННЫХ) ПО СТРАХОВЫМ СЛУЧАЯМ, ПРОИЗОШЕДШИМ (ВПЕРВЫЕ УСТАНОВЛЕННЫМ) В ОТЧЕТНОМ ПЕРИОДЕ "},
      {"TabSheetR2T9", "LabelR2T9_Top1",
       "Таблица 9"},
      {"TabSheetR2T10", "LabelR2T10_Top0",
       "СВЕДЕНИЯ О РЕЗУЛЬТАТАХ ПРОВЕДЕННОЙ СПЕЦИАЛЬНОЙ ОЦЕНКИ УСЛОВИЙ ТРУДА И ПРОВЕДЕННЫХ ОБЯЗАТЕЛЬНЫХ ПРЕДВАРИТЕЛЬНЫХ И ПЕРИОДИЧЕСКИХ МЕДИЦИНСКИХ ОСМОТРОВ РАБОТНИКОВ НА НАЧАЛО ГОДА"},
      {"TabSheetR2T10", "LabelR2T10_Top1",
       "Таблица 10"},
      {"TabSheetR2T10", "LabelR2T10down0",
       "* и (или) в соответствии со статьей 27 Федерального закона от 28 декабря 2013 г. №426-ФЗ результаты аттестации рабочих мест по условиям труда."},
  };
  // clang-format on
  static const std::vector<THeading> all = [] {
    // The list above has static storage, so the lambda can read it without a capture, and it is
    // declared first, so it is filled before this copy is made.
    std::vector<THeading> v = h;
    // Table 4.1's notes on the activities, in the tab's memo below the table.
    std::string notes;
    // The lines are joined by line breaks with none in front of the first, so the memo does not
    // open with an empty line.
    for (const std::string &line : ActivityNotes())
      notes += (notes.empty() ? "" : "\n") + line;
    v.push_back({"TabSheetR1T43", "MemoR1T43", notes});
    return v;
  }();
  return all;
}

std::vector<std::string> AccrualCodeNumbers() {
  std::vector<std::string> n = KindNumbers(1, 8);
  for (const std::string &m : KindNumbers(10, 14))
    n.push_back(m);
  return n;
}

// This form's own set of codes; the overload below does the work and can be given another list.
std::vector<TFssEdition::TOwnButton> AccrualCodeButtons() {
  return AccrualCodeButtons(AccrualCodeNumbers());
}

std::vector<TFssEdition::TOwnButton> AccrualCodeButtons(const std::vector<std::string> &Numbers) {
  std::vector<TFssEdition::TOwnButton> b;
  // Each code adds two buttons, "ButtonNS5" and "BitBtnNS5Clear" for code 5, so the result holds
  // twice as many entries as Numbers.
  for (const std::string &n : Numbers) {
    b.push_back({"ButtonNS" + n, "Начисления", "TabSheetR1T2", [](TFssReport &) {}});
    // The number is captured by value, as the handler is called when the loop variable is long
    // gone. A reference would be left dangling.
    b.push_back({"BitBtnNS" + n + "Clear", "", "TabSheetR1T2", [n](TFssReport &R) {
                   R.CellPut("T2NS" + n, "");
                   // Where the record keeps the codes, the user's edit marks the report, as
                   // typing them does, lest it be lost on Отменить without the closing question
                   // (lost edits); codes the record does not keep lose nothing.
                   if (CellKeyOf(R.Edition.Cells, "T2NS" + n).Stored)
                     R.MarkModified();
                 }});
  }
  return b;
}

// The pages whose rows the user adds and removes. They are kept out of FormTables because that
// describes pages with a fixed set of lines.
std::vector<TFssEdition::TRowListPage> RowListPages() {
  return {{"TabSheetR1T31", "Таб.3.1", "TabSheetR1T3", List31(), true},
          {"TabSheetR1T45", "Таб.4.3", "TabSheetR1T44", List43(), true}};
}

// Used as the outer heading by the checks of section I's tables and by the activity code's checks
// in TitleRatios, which keeps the wording the same in each.
const char *const HeadingR1 =
    "Раздел I. Расчет по начисленным, уплаченным страховым взносам на обязательное социальное "
    "страхование на случай временной нетрудоспособности и в связи с материнством и "
    "произведенным расходам";

// How far a month's contribution may lie from the computed one: 1 for up to 200 people, above that
// one two-hundredth of the headcount. 500 people give 2.5.
std::string Table1Tolerance(const std::string &Headcount) {
  const int n = IntOfStr(Headcount);
  if (n <= 200)
    return "1";
  // The divisor is a floating-point number on purpose: whole-number division would turn 500 / 200
  // into 2.
  const std::string t = StrOfFloat(2, n / 200.0L);
  // Keeps the result from falling below 1, whatever rounding to two decimals does just above 200.
  return NumStrCompare(t, "1") < 0 ? "1" : t;
}

namespace {

// The rate cases of the contributions: the cipher's codes, the rate, the rows of table 3 taken
// off the base and the case's letter.
struct TRateCase {
  // The cipher's first part as numbers, so a field that holds "051" matches 51.
  std::vector<int> Codes;
  // Kept as text because it is printed in the check's label as it stands and turned into a number
  // only for the sum.
  const char *Rate;
  // Rows of table 3 subtracted from row 4. Base handles none, one or two; a third would not be
  // subtracted though the label would print it. An empty list also means that the extra 1.8% on
  // row 8 does not apply.
  std::vector<const char *> Off;
  const char *Label;
};

// A code must stand in one case only: Table1Expected uses the first case that matches and
// Table1Monthly labels the check by the last, so a repeated code could show one rule and compute
// by another. Code 91 is not here because its rate depends on a date, nor are the codes of
// ZeroCode.
const std::vector<TRateCase> &RateCases() {
  static const std::vector<TRateCase> cases = {
      {{51, 101},
       "2.0",
       {"8"},
       "а) Если показатель титульного листа \"Шифр, часть 1\" = 051, 101:"},
      {{71}, "2.9", {"8"}, "б) Если показатель титульного листа \"Шифр, часть 1\" = 071:"},
      {{131}, "2.9", {"6", "8"}, "е) Если показатель титульного листа \"Шифр, часть 1\" = 131:"},
      {{141}, "2.9", {"5", "8"}, "ж) Если показатель титульного листа \"Шифр, часть 1\" = 141:"},
      {{171}, "2.9", {"7", "8"}, "ж) Если показатель титульного листа \"Шифр, часть 1\" = 171:"},
      {{181, 191, 201},
       "1.5",
       {},
       "и) Если показатель титульного листа \"Шифр, часть 1\" = 181, 191, 201:"},
  };
  return cases;
}

// Codes whose contribution must be zero. They are tested before the rate cases, and their check
// allows no tolerance.
bool ZeroCode(int Code) { return Code == 81 || Code == 121 || Code == 151 || Code == 161; }

// The register date as its cell holds it: YYYYMMDD, empty when it is not a valid "DD.MM.YYYY".
std::string RegisterYMD(const TRatioValues &V) { return DateTextToYMD(V.Get("T42s5c3"), ""); }

// The last day of the month (YYYYMMDD) and whether the register date lies after it.
std::pair<std::string, bool> RegisterAfter(const TRatioValues &V, int Month) {
  // "ПЕР" is the number of the period's last month and Month runs from 1 to 3, so for "09" and
  // Month 1 this is 9 - 3 + 1 = 7, the end of July.
  const std::string last =
      MonthEndYMD(IntOfStr(V.Get("ГОД")), IntOfStr(V.Get("ПЕР")) - 3 + Month, "");
  const std::string entered = RegisterYMD(V);
  // Dates written as YYYYMMDD sort as text in the order of time, so a plain comparison will do. An
  // empty date counts as not after, which gives cipher 091 the lower rate.
  return {last, !entered.empty() && entered > last};
}

// The part of the contribution base that bears the main rate, for one column of table 3: row 4
// less the rows in Off. With row 4 at 1000, row 6 at 100 and row 8 at 200, Off {"6", "8"} gives
// 700.
std::string Base(const TRatioValues &V, const std::string &Col,
                 const std::vector<const char *> &Off) {
  const auto r = [&V, &Col](const char *Row) {
    return V.Get(std::string("T3s") + Row + "c" + Col);
  };
  // With nothing to take off, the cell's text is handed back as it stands and no arithmetic
  // touches it.
  if (Off.empty())
    return r("4");
  if (Off.size() == 1)
    return NumStrSub(r("4"), r(Off[0]));
  return NumStrDiff3(r("4"), r(Off[0]), r(Off[1]));
}

std::vector<TRatioCheck> Table1Monthly(const TRatioValues &V) {
  std::vector<TRatioCheck> checks;
  const int code = IntOfStr(V.Get("Шифр1"));
  const std::string t = Table1Tolerance(V.Get("ЧСЛ"));
  for (int m = 1; m <= 3; ++m) {
    // Month 1 of the quarter is column 4 of table 3, month 3 is column 6.
    const std::string col = StrOfInt(m + 3);
    const std::string value = V.Get("T1s2c1Sym" + StrOfInt(m));
    TRatioCheck c{"4", "Табл.1 стр.2 гр.1 \"" + StrOfInt(m) + " месяц\"", "="};
    // The zero codes are dealt with first and compared exactly; the tolerance is meant for a
    // computed amount and would let small sums through here.
    if (ZeroCode(code)) {
      c.Label = "в) Если показатель титульного листа \"Шифр, часть 1\" = 081, 121, 151, 161:\r0";
      RatioCompare(c, value, "0", NumStrCompare);
      checks.push_back(c);
      continue;
    }
    // An empty answer means the cipher has no rule, and the month then gets no check. The test
    // also protects what follows: past it the code is either 91 or in RateCases, so rc is not null
    // where it is used.
    const std::string e = Table1Expected(V, m);
    if (e.empty())
      continue;
    // Points into the static list of cases, so the pointer stays good after the loop.
    const TRateCase *rc = nullptr;
    for (const TRateCase &x : RateCases())
      if (std::find(x.Codes.begin(), x.Codes.end(), code) != x.Codes.end())
        rc = &x;
    std::string rule;
    if (code == 91) {
      // The date is compared with the end of each month in turn, so within one quarter the first
      // month may fall under the lower rate and the next under the higher.
      const auto [last, after] = RegisterAfter(V, m);
      rule = after ? "д) Если показатель титульного листа \"Шифр, часть 1\" = 091 и дата Табл.4 "
                     "стр.5 гр.3 > последней даты месяца:"
                   : "г) Если показатель титульного листа \"Шифр, часть 1\" = 091 и дата Табл.4 "
                     "стр.5 гр.3 <= последней даты месяца:";
      rule += "\rИз Табл.3 гр." + col + " ((" + (after ? "2.9" : "2.0") +
              "% * (стр.4 - стр.8)) + (1.8% * стр.8)) +/-" + t;
      // The two dates that decided between the rules are shown with the check, so the user can see
      // why that rate was taken.
      c.Shown = {{"Последняя дата месяца", YMDToDateText(last, "")},
                 {"Табл.4 стр.5 гр.3", V.Get("T42s5c3")}};
    } else if (rc->Off.empty()) {
      rule = std::string(rc->Label) + "\rИз Табл.3 гр." + col + " (1.5% * стр.4) +/-" + t;
    } else {
      // Spells out the base for the label from the same list Base subtracts: Off {"6", "8"} reads
      // "стр.4 - стр.6 - стр.8".
      std::string off = "стр.4";
      for (const char *o : rc->Off)
        off += std::string(" - стр.") + o;
      rule = std::string(rc->Label) + "\rИз Табл.3 гр." + col + " ((" + rc->Rate + "% * (" + off +
             ")) + (1.8% * стр.8)) +/-" + t;
    }
    c.Label = rule;
    // The amount may differ from the expected one by up to t either way, the same t that the label
    // prints.
    RatioWithin(c, value, e, t, NumStrCompare);
    checks.push_back(c);
  }
  return checks;
}

} // namespace

// Gives a month's contribution from table 3. For cipher 071, with 1000 in row 4 and 200 in row 8,
// the base is 800 and the result is (1.8 * 200 + 2.9 * 800) / 100 = 26.80. An unknown cipher gives
// an empty text, which callers must tell apart from "0".
std::string Table1Expected(const TRatioValues &V, int Month) {
  const int code = IntOfStr(V.Get("Шифр1"));
  if (ZeroCode(code))
    return "0";
  const std::string col = StrOfInt(Month + 3);
  const long double r8 = FloatOfStr(V.Get("T3s8c" + col));
  if (code == 91) {
    // Cipher 091 has no fixed rate: 2.9 for a month that ended before the register date, otherwise
    // 2.0. The base leaves out row 8, which bears its own 1.8%.
    const char *rate = RegisterAfter(V, Month).second ? "2.9" : "2.0";
    return StrOfFloat(2, (1.8L * r8 + FloatOfStr(rate) * FloatOfStr(Base(V, col, {"8"}))) / 100);
  }
  for (const TRateCase &c : RateCases())
    if (std::find(c.Codes.begin(), c.Codes.end(), code) != c.Codes.end()) {
      const long double d = FloatOfStr(Base(V, col, c.Off));
      // The cases with an empty Off, ciphers 181, 191 and 201, pay 1.5% on the whole of row 4 and
      // nothing extra on row 8: 1000 gives 15.
      return c.Off.empty() ? StrOfFloat(2, 1.5L * d / 100)
                           : StrOfFloat(2, (1.8L * r8 + FloatOfStr(c.Rate) * d) / 100);
    }
  // No rule for this cipher; Table1Monthly takes the empty text as a sign to make no check.
  return {};
}

// Gathers the checks of table 1. The small lambdas at the top each return a rule, and the list
// then pairs numbers and labels with those rules. Check 4 is the exception: its entry has an Each
// function that makes the checks itself.
TRatioSection Table1Ratios() {
  // The rule keeps the bare pointers, so the arguments must be string literals or live as long;
  // the rule is called after this function has returned.
  const auto cmp = [](const char *A, const char *B) {
    return [A, B](const TRatioValues &v, TRatioCheck &c) {
      RatioCompare(c, v.Get(A), v.Get(B), NumStrCompare);
    };
  };
  // The opening balance must be 0 in the first quarter, period "03", and in later periods equal
  // the previous report's figure kept in the row's "B" cell.
  const auto start = [](std::string Row) {
    return [Row](const TRatioValues &v, TRatioCheck &c) {
      RatioCompare(c, v.Get("T1s" + Row + "c1d1"),
                   v.Get("ПЕР") == "03" ? std::string("0") : v.Get("T1s" + Row + "B"),
                   NumStrCompare);
    };
  };
  // A row's total has to equal its two parts, the balance at the start and the amount for the last
  // three months: the same sum the row's button writes.
  const auto parts = [](std::string Row) {
    return [Row](const TRatioValues &v, TRatioCheck &c) {
      RatioCompare(c, v.Get("T1s" + Row + "c3"),
                   NumStrAdd(v.Get("T1s" + Row + "c1d1"), v.Get("T1s" + Row + "c1d2")),
                   NumStrCompare);
    };
  };
  const auto sum = [](const TRatioValues &v, std::initializer_list<const char *> Rows) {
    std::string s = "0";
    for (const char *r : Rows)
      s = NumStrAdd(s, v.Get(std::string("T1s") + r + "c3"));
    return s;
  };
  // Row Target equals the sum of Rows, column 3.
  const auto sumOf = [](const char *Target, std::initializer_list<const char *> Rows) {
    // The row list is copied into a vector because the array behind an initializer_list ends with
    // the call, while the rule runs later.
    const std::vector<const char *> rows = Rows;
    return [Target, rows](const TRatioValues &v, TRatioCheck &c) {
      std::string s = "0";
      for (const char *r : rows)
        s = NumStrAdd(s, v.Get(std::string("T1s") + r + "c3"));
      RatioCompare(c, v.Get(std::string("T1s") + Target + "c3"), s, NumStrCompare);
    };
  };
  // Asks for a zero in Row only when A and B are both zero; in the other case the value is shown
  // unchecked. A and B are listed with the check each time, so the reason is visible either way.
  const auto zeroIf = [](const char *Row, const char *A, const char *B) {
    return [Row, A, B](const TRatioValues &v, TRatioCheck &c) {
      const std::string a = std::string("T1s") + A + "c3", b = std::string("T1s") + B + "c3";
      c.Shown = {{std::string("Табл.1 стр.") + A + " гр.3", v.Get(a)},
                 {std::string("Табл.1 стр.") + B + " гр.3", v.Get(b)}};
      if (NumStrIsZero(v.Get(a)) && NumStrIsZero(v.Get(b)))
        RatioCompare(c, v.Get(std::string("T1s") + Row + "c3"), "0", NumStrCompare);
      else
        RatioNoCheck(c, v.Get(std::string("T1s") + Row + "c3"));
    };
  };
  // Ends in the middle of a phrase: startRow adds the row number and the rest. "\r" parts the
  // lines of a label.
  const std::string q1 =
      "а) Если расчет за 1-й квартал:\r0\rб) Если расчет за другой период:\rТабл.1 стр.";
  const std::string partsLabel =
      " гр.1 \"на начало отчетного периода\" + сумма \"за последние три месяца отчетного периода\"";
  // decltype names the closure type that start returns. Calls of one lambda yield the same type
  // whatever the row, so the rule can be taken without wrapping it first. Capturing by reference
  // is enough here, since startRow itself is used only while this function runs.
  const auto startRow = [&](const char *No, const char *Row, decltype(start("")) Rule) {
    return TRatio{No, std::string("Табл.1 стр.") + Row + " гр.1 \"на начало отчетного периода\"",
                  "=", q1 + Row + " гр.3 за предыдущий отчетный период", Rule};
  };
  const auto partsRow = [&](const char *No, const char *Row, decltype(parts("")) Rule) {
    return TRatio{No, std::string("Табл.1 стр.") + Row + " гр.3", "=",
                  std::string("Табл.1 стр.") + Row + partsLabel, Rule};
  };
  std::vector<TRatio> r = {
      {"1", "Табл.1 стр.1 гр.3", "=",
       "а) Если расчет за 1-й квартал:\rТабл.1 стр.19 гр.3 за предыдущий расчетный период\rб) Если "
       "расчет за другой период:\rТабл.1 стр.1 гр.3 за предыдущий отчетный период",
       cmp("T1s1c3", "T1s1B")},
      startRow("2", "2", start("2")),
      partsRow("3", "2", parts("2")),
      {.Each = Table1Monthly},
      startRow("5", "3", start("3")),
      partsRow("6", "3", parts("3")),
      startRow("7", "5", start("5")),
      partsRow("8", "5", parts("5")),
      startRow("9", "6", start("6")),
      partsRow("10", "6", parts("6")),
      {"11", "Табл.1 стр.8 гр.3", "=", "Табл.1 по гр.3 сумма стр.(1..7)",
       sumOf("8", {"1", "2", "3", "4", "5", "6", "7"})},
      {"12", "Табл.1 стр.9 гр.3", "=",
       "а) если в Табл.1 по гр.3 (стр.18 > стр.8)\rТабл.1 гр.3 (стр.18 - стр.8)\rб) если в Табл.1 "
       "по гр.3 (стр.18 <= стр.8)\r0",
       [](const TRatioValues &v, TRatioCheck &c) {
         const bool more = NumStrCompare(v.Get("T1s18c3"), v.Get("T1s8c3")) > 0;
         RatioCompare(c, v.Get("T1s9c3"), more ? NumStrSub(v.Get("T1s18c3"), v.Get("T1s8c3")) : "0",
                      NumStrCompare);
       }},
      {"13", "Табл.1 стр.9 гр.3", "=", "Табл.1 по гр.3 (стр.10 + стр.11)",
       sumOf("9", {"10", "11"})},
      {"14", "Табл.1 стр.10 гр.3", "=", "0, если в Табл.1 по гр.3 стр.13=0 и стр.15=0",
       zeroIf("10", "13", "15")},
      {"15", "Табл.1 стр.11 гр.3", "=", "0, если в Табл.1 по гр.3 стр.14=0 и стр.16=0",
       zeroIf("11", "14", "16")},
      {"16", "Табл.1 стр.12 гр.3", "=",
       "а) Если расчет за 1-й квартал:\rТабл.1 стр.9 гр.3 за предыдущий расчетный период\rб) Если "
       "за другой период:\rТабл.1 стр.12 гр.3 за предыдущий отчетный период",
       cmp("T1s12c3", "T1s12B")},
      {"17", "Табл.1 стр.12 гр.3", "=", "Табл.1 по гр.3 (стр.13 + стр.14)",
       sumOf("12", {"13", "14"})},
      {"18", "Табл.1 стр.13 гр.3", "=",
       "а) Если расчет за 1-й квартал:\rТабл.1 стр.10 гр.3 за предыдущий расчетный период\rб) Если "
       "расчет за другой период:\rТабл.1 стр.13 гр.3 за предыдущий отчетный период",
       cmp("T1s13c3", "T1s13B")},
      {"19", "Табл.1 стр.14 гр.3", "=",
       "а) Если расчет за 1-й квартал:\rТабл.1 стр.11 гр.3 за предыдущий расчетный период\rб) Если "
       "расчет за другой период:\rТабл.1 стр.14 гр.3 за предыдущий отчетный период",
       cmp("T1s14c3", "T1s14B")},
      startRow("20", "15", start("15")),
      partsRow("21", "15", parts("15")),
      {"22", "Табл.1 стр.15 гр.3", "=", "Табл.2 стр.15 гр.4",
       [](const TRatioValues &v, TRatioCheck &c) {
         // When table 2 is switched off its figure is replaced by an empty text, so a value left
         // in the hidden table does not take part.
         RatioCompare(c, v.Get("T1s15c3"),
                      v.Get("R1T2ok").empty() ? std::string() : v.Get("T2s15c4"), NumStrCompare);
       }},
      startRow("23", "16", start("16")),
      partsRow("24", "16", parts("16")),
      {"25", "Табл.1 стр.18 гр.3", "=", "Табл.1 по гр.3 сумма стр.(12 + 15 + 16 + 17)",
       sumOf("18", {"12", "15", "16", "17"})},
      {"26", "Табл.1 стр.19 гр.3", "=",
       "а) если в Табл.1 по гр.3 (стр.8 > стр.18)\rТабл.1 гр.3 (стр.8 - стр.18)\rб) если в Табл.1 "
       "по гр.3 (стр.8 <= стр.18)\r0",
       [](const TRatioValues &v, TRatioCheck &c) {
         const bool more = NumStrCompare(v.Get("T1s8c3"), v.Get("T1s18c3")) > 0;
         RatioCompare(c, v.Get("T1s19c3"),
                      more ? NumStrSub(v.Get("T1s8c3"), v.Get("T1s18c3")) : "0", NumStrCompare);
       }},
      {"27", "Табл.1 стр.20 гр.3", "<=", "Табл.1 стр.19 гр.3", cmp("T1s20c3", "T1s19c3")},
      {"28", "Табл.1 по гр.3 (стр.8 + стр.9)", "=", "Табл.1 по гр.3 (стр.18 + стр.19)",
       [sum](const TRatioValues &v, TRatioCheck &c) {
         RatioCompare(c, sum(v, {"8", "9"}), sum(v, {"18", "19"}), NumStrCompare);
       }},
  };
  return {.Heading = {"Таблица 1. \"Расчеты по обязательному социальному страхованию на случай "
                      "временной нетрудоспособности и в связи с материнством\""},
          .Outer = HeadingR1,
          .Ratios = r};
}

// Gathers the checks of table 2, mostly through small makers that take a row and column as text
// and build both the label and the rule from them, so the two cannot name different cells.
TRatioSection Table2Ratios() {
  const auto key = [](const char *Row, const char *Col) {
    return std::string("T2s") + Row + "c" + Col;
  };
  // Only column 1 gets words after its number, since its cell is captioned as a count of cases in
  // the window.
  const auto name = [](const char *Row, const char *Col) {
    const std::string c = Col;
    return std::string("Таб.2 стр.") + Row + " гр." + c +
           (c == "1" ? std::string(" \"число случаев\"") : std::string());
  };
  // Row A against row B of the same column.
  const auto against = [key, name](const char *No, const char *A, const char *Rel, const char *B,
                                   const char *Col) {
    // Used for rows that are a part of the row before: row 2 may not exceed row 1, nor 4 exceed 3,
    // nor 6 exceed 5, column by column.
    return TRatio{No, name(A, Col), Rel, name(B, Col),
                  [key, A, B, Col](const TRatioValues &v, TRatioCheck &c) {
                    RatioCompare(c, v.Get(key(A, Col)), v.Get(key(B, Col)), NumStrCompare);
                  }};
  };
  // Column 5 of a row against column 5 of table 5, read only when table 5 is present.
  const auto table5 = [key](const char *No, const char *Row, const char *Shown,
                            const char *Table5Key) {
    // Ties the federal-budget amount of a row to the matching row of table 5. The printed row and
    // the cell key are passed apart, because they differ after row 5. If table 5 is switched off,
    // an empty text is compared, so leftovers in it are not read.
    return TRatio{No, std::string("Таб.2 стр.") + Row + " гр.5", "=",
                  std::string("Таб.5 стр.") + Shown + " гр.5",
                  [key, Row, Table5Key](const TRatioValues &v, TRatioCheck &c) {
                    RatioCompare(c, v.Get(key(Row, "5")),
                                 v.Get("R1T5ok").empty() ? std::string() : v.Get(Table5Key),
                                 NumStrCompare);
                  }};
  };
  // Row 3 is 0 unless table 3.1 holds foreign workers.
  const auto row3 = [key, name](const char *No, const char *Col) {
    return TRatio{No, name("3", Col), "=", "0, Если в Таб.3.1 нет записей",
                  [key, Col](const TRatioValues &v, TRatioCheck &c) {
                    // Both conditions are needed: rows may remain in table 3.1 after its flag is
                    // cleared, and the flag may be set over an empty list. In both cases row 3 has
                    // to be 0.
                    if (!v.Get("R1T31ok").empty() && IntOfStr(v.Get(Table31RowsKey)) > 0)
                      RatioNoCheck(c, v.Get(key("3", Col)));
                    else
                      RatioCompare(c, v.Get(key("3", Col)), "0", NumStrCompare);
                  }};
  };
  const auto sumOf = [key](const char *Col, std::vector<const char *> Rows) {
    // The rule owns copies of the row list and of key; it outlives the call that made it.
    return [key, Col, Rows](const TRatioValues &v) {
      std::string s = "0";
      for (const char *r : Rows)
        s = NumStrAdd(s, v.Get(key(r, Col)));
      return s;
    };
  };
  const auto total = [key, sumOf](const char *No, const char *Row, const char *Col,
                                  std::vector<const char *> Rows, const char *Indicator,
                                  const char *Rel, const char *Label) {
    return TRatio{
        No, Indicator, Rel, Label,
        [key, Row, Col, of = sumOf(Col, std::move(Rows))](const TRatioValues &v, TRatioCheck &c) {
          RatioCompare(c, v.Get(key(Row, Col)), of(v), NumStrCompare);
        }};
  };
  const char *recipients = "Таб.2 стр.9 гр.1 \"количество получателей\"";
  std::vector<TRatio> r = {
      table5("1", "1", "1", "T5s1c5"),
      against("2", "2", "<=", "1", "1"),
      against("3", "2", "<=", "1", "3"),
      against("4", "2", "<=", "1", "4"),
      against("5", "2", "<=", "1", "5"),
      row3("6", "1"),
      row3("7", "3"),
      row3("8", "4"),
      against("9", "4", "<=", "3", "1"),
      against("10", "4", "<=", "3", "3"),
      against("11", "4", "<=", "3", "4"),
      table5("12", "5", "2", "T5s2c5"),
      against("13", "6", "<=", "5", "1"),
      against("14", "6", "<=", "5", "3"),
      against("15", "6", "<=", "5", "4"),
      against("16", "6", "<=", "5", "5"),
      total("17", "9", "1", {"10", "11"}, recipients,
            "<=", "Таб.2 сумма строк 10 и 11 по гр.1 \"количество получателей\""),
      {"18", recipients, ">=", "Таб.2 стр.10 гр.1 \"количество получателей\"",
       [key](const TRatioValues &v, TRatioCheck &c) {
         RatioCompare(c, v.Get(key("9", "1")), v.Get(key("10", "1")), NumStrCompare);
       }},
      {"19", recipients, ">=", "Таб.2 стр.11 гр.1 \"количество получателей\"",
       [key](const TRatioValues &v, TRatioCheck &c) {
         RatioCompare(c, v.Get(key("9", "1")), v.Get(key("11", "1")), NumStrCompare);
       }},
      total("20", "9", "3", {"10", "11"}, "Таб.2 стр.9 гр.3", "=",
            "Таб.2 сумма строк 10 и 11 по гр.3"),
      total("21", "9", "4", {"10", "11"}, "Таб.2 стр.9 гр.4", "=",
            "Таб.2 сумма строк 10 и 11 по гр.4"),
      total("22", "9", "5", {"10", "11"}, "Таб.2 стр.9 гр.5", "=",
            "Таб.2 сумма строк 10 и 11 по гр.5"),
      table5("23", "9", "3", "T5s3c5"),
      table5("24", "10", "4", "T5s4c5"),
      table5("25", "11", "5", "T5s5c5"),
      // Rows 6 and 7 of table 5 are its cells 7 and 8.
      table5("26", "12", "6", "T5s7c5"),
      {"27", "Таб.2 стр.13 гр.5", "=", "0, если Таб.2 стр.12 гр.5 = 0",
       [key](const TRatioValues &v, TRatioCheck &c) {
         // Row 13 is tied down only when row 12 has no amount; with an amount there the value is
         // shown without a verdict.
         if (NumStrIsZero(v.Get(key("12", "5"))))
           RatioCompare(c, v.Get(key("13", "5")), "0", NumStrCompare);
         else
           RatioNoCheck(c, v.Get(key("13", "5")));
       }},
      table5("28", "13", "7", "T5s8c5"),
      total("29", "15", "4", {"1", "3", "5", "7", "8", "9", "12", "13", "14"}, "Таб.2 стр.15 гр.4",
            "=", "Таб.2 сумма строк 1, 3, 5, 7, 8, 9, 12, 13, 14 по гр.4"),
      total("30", "15", "5", {"1", "5", "9", "12", "13"}, "Таб.2 стр.15 гр.5", "=",
            "Таб.2 сумма строк 1, 5, 9, 12, 13 по гр.5"),
  };
  return {.Heading = {"Таблица 2. \"Расходы по обязательному социальному страхованию на случай "
                      "временной нетрудоспособности и в связи с материнством и расходы, "
                      "осуществляемые в соответствии с законодательством Российской Федерации "
                      "за счет межбюджетных трансфертов из федерального бюджета, "
                      "предоставляемых бюджету Фонда социального страхования Российской "
                      "Федерации\""},
          .Outer = HeadingR1,
          .When = [](const TRatioValues &v) { return !v.Get("R1T2ok").empty(); },
          .Ratios = r};
}

namespace {

// A pre-formatted label line: number, indicator and relation cells, the text compared with.
std::string CheckLine(const std::string &No, const std::string &Indicator, const std::string &Rel,
                      const std::string &Label) {
  // Fills up with blanks on the right to the width of the column. A text that is already as wide
  // or wider is left whole, so it pushes the bars after it along and is not cut.
  const auto right = [](std::string T, size_t W) {
    return T.size() >= W ? T : T + std::string(W - T.size(), ' ');
  };
  return right(No, 2) + "¦       ¦" + right(Indicator, 28) + "¦" + right(Rel, 2) + "¦" +
         right(Label, 30) + "¦";
}

} // namespace

// Gathers the checks of table 3. The label lines are drawn in advance as table rows with bars, and
// each maker returns a check with its number already inside those lines, so the numbers worked out
// in the loops below show in the print.
TRatioSection Table3Ratios() {
  const auto key = [](const std::string &Row, const std::string &Col) {
    return "T3s" + Row + "c" + Col;
  };
  const auto nn = [](int No) { return StrPadLeft(StrOfInt(No), ' ', 2); };
  const auto cell = [](const std::string &Row, const std::string &Col) {
    return "Таблица 3 строка " + Row + " графа " + Col;
  };
  // [=] copies the helper lambdas and the row into the rule, which is called after this function
  // has ended; references to them would be left dangling.
  const auto atLeast0 = [=](int No, const std::string &Row) {
    return TRatio{
        .Rel = ">=",
        .Rule = [=](const TRatioValues &v,
                    TRatioCheck &c) { RatioCompare(c, v.Get(key(Row, "3")), "0", NumStrCompare); },
        .PreLabel = {CheckLine(nn(No), cell(Row, "3"), ">=", "0")}};
  };
  // The total is its months, after the first quarter with the previous period's.
  const auto months = [=](int No, const std::string &Row) {
    std::vector<std::string> lines = {
        CheckLine(nn(No), cell(Row, "3"), "= ", "а) Если расчет за 1-й квартал:")};
    // The remaining label lines leave number, indicator and relation blank, so they read as a
    // continuation of the first.
    for (const std::string &l :
         {std::string("таблица 3 сумма граф 4, 5, 6"), "по строке " + Row,
          std::string("б) Если за другой период:"), "таблица 3 строка " + Row + " графа 3 за",
          std::string("предыдущий отчетный период +"), "сумма граф 4, 5, 6 по строке " + Row})
      lines.push_back(CheckLine("", "", "", l));
    return TRatio{.Rel = "=",
                  .Rule =
                      [=](const TRatioValues &v, TRatioCheck &c) {
                        // With months of 10, 20 and 30 the first quarter expects 60. In a later
                        // period with 100 in the "B" cell it expects 160.
                        std::string e = NumStrSum3(v.Get(key(Row, "4")), v.Get(key(Row, "5")),
                                                   v.Get(key(Row, "6")));
                        if (v.Get("ПЕР") != "03")
                          e = NumStrAdd(e, v.Get("T3s" + Row + "B"));
                        RatioCompare(c, v.Get(key(Row, "3")), e, NumStrCompare);
                      },
                  .PreLabel = lines};
  };
  // Row 4 is the base after deductions, row 1 less rows 2 and 3, and is checked for the total and
  // for each month by itself.
  const auto difference = [=](int No, const std::string &Col) {
    return TRatio{
        .Rel = "=",
        .Rule =
            [=](const TRatioValues &v, TRatioCheck &c) {
              RatioCompare(
                  c, v.Get(key("4", Col)),
                  NumStrDiff3(v.Get(key("1", Col)), v.Get(key("2", Col)), v.Get(key("3", Col))),
                  NumStrCompare);
            },
        .PreLabel = {CheckLine(nn(No), cell("4", Col), "= ", "(Стр.1 - Стр.2 - Стр.3) гр." + Col)}};
  };
  // Rows 5 to 7 are 0 unless the cipher is the row's own; row 8 unless table 3.1 holds rows.
  const auto zero = [=](int No, const std::string &Row, std::vector<std::string> Labels,
                        std::function<bool(const TRatioValues &)> Free) {
    // Labels must hold at least one text: the first stands on the numbered line, the others on
    // lines of their own below it.
    std::vector<std::string> lines = {CheckLine(nn(No), cell(Row, "3"), "= ", Labels[0])};
    for (size_t i = 1; i < Labels.size(); ++i)
      lines.push_back(CheckLine("", "", "", Labels[i]));
    return TRatio{.Rel = "=",
                  .Rule =
                      [=](const TRatioValues &v, TRatioCheck &c) {
                        // Free tells that the row is allowed a figure, and then the value is shown
                        // without a verdict. Otherwise it must be 0.
                        if (Free(v))
                          RatioNoCheck(c, v.Get(key(Row, "3")));
                        else
                          RatioCompare(c, v.Get(key(Row, "3")), "0", NumStrCompare);
                      },
                  .PreLabel = lines};
  };
  const auto cipher = [](const char *Code) {
    // Both sides are read as numbers, so leading zeros in the cipher field make no difference.
    return [Code](const TRatioValues &v) { return IntOfStr(v.Get("Шифр1")) == IntOfStr(Code); };
  };
  const auto belowRow4 = [=](int No, const std::string &Row) {
    return TRatio{.Rel = "<=",
                  .Rule =
                      [=](const TRatioValues &v, TRatioCheck &c) {
                        RatioCompare(c, v.Get(key(Row, "3")), v.Get("T3s4c3"), NumStrCompare);
                      },
                  .PreLabel = {CheckLine(nn(No), cell(Row, "3"), "<=", cell("4", "3"))}};
  };
  std::vector<TRatio> r;
  // Rows 1 to 4 take two numbers each: row 1 has checks 1 and 2, row 4 has 7 and 8.
  for (int row = 1; row <= 4; ++row) {
    r.push_back(atLeast0(2 * row - 1, StrOfInt(row)));
    r.push_back(months(2 * row, StrOfInt(row)));
  }
  // Columns 3 to 6 take numbers 9 to 12, following on from the eight above.
  for (int col = 3; col <= 6; ++col)
    r.push_back(difference(col + 6, StrOfInt(col)));
  // The order matters: entry 0 is for row 5, entry 3 for row 8. Rows 5, 6 and 7 are each open to
  // one cipher, and row 8 depends on table 3.1 having rows.
  const std::vector<std::pair<std::vector<std::string>, std::function<bool(const TRatioValues &)>>>
      zeros = {
          {{"0, если \"Шифр страхователя,", "1-я часть\" НЕ=141"}, cipher("141")},
          {{"0, если 1-я часть шифра НЕ=131"}, cipher("131")},
          {{"0, если 1-я часть шифра НЕ=171"}, cipher("171")},
          {{"0, если в Таб.3.1 нет записей"},
           [](const TRatioValues &v) {
             return !v.Get("R1T31ok").empty() && IntOfStr(v.Get(Table31RowsKey)) > 0;
           }},
      };
  for (int row = 5; row <= 8; ++row) {
    // Four checks per row starting at 13, so row 5 has 13 to 16 and row 8 has 25 to 28. A check
    // added to an earlier group would need this base moved.
    const int no = 13 + 4 * (row - 5);
    const std::string rs = StrOfInt(row);
    r.push_back(atLeast0(no, rs));
    r.push_back(zero(no + 1, rs, zeros[size_t(row - 5)].first, zeros[size_t(row - 5)].second));
    r.push_back(months(no + 2, rs));
    r.push_back(belowRow4(no + 3, rs));
  }
  return {.Heading = {"Таблица 3. \"Расчет базы для начисления страховых взносов\""},
          .Outer = HeadingR1,
          .Ratios = r};
}

namespace {

// Fills up with blanks in front, so the text ends at the column's edge; a longer text is returned
// whole, as in PadR.
std::string PadL(const std::string &T, size_t W) {
  return T.size() >= W ? T : std::string(W - T.size(), ' ') + T;
}
std::string PadR(const std::string &T, size_t W) {
  return T.size() >= W ? T : T + std::string(W - T.size(), ' ');
}
// A further label line: only the text compared with.
std::string MoreLine(const std::string &Label) {
  return "  ¦       ¦" + std::string(28, ' ') + "¦  ¦" + PadR(Label, 30) + "¦";
}
// A line that shows a value used by the check: the name is pushed against the relation column and
// the value follows after "=".
std::string ShownLine(const std::string &Name, const std::string &Value) {
  return "  ¦       ¦" + PadL(Name, 28) + "¦= ¦" + PadR(Value, 30) + "¦";
}

// The register date against the first of October of the previous year; an empty or invalid
// date is early.
struct TRegister {
  // Both dates are texts of the form YYYYMMDD, which lets them be compared as they are.
  std::string Date, Oct1;
  bool Early;
};
// For a report of 2016 the boundary is 20151001, as the year is taken down by one before the month
// is set.
TRegister RegisterOf(const TRatioValues &V) {
  TRegister r{RegisterYMD(V), MonthStartYMD(IntOfStr(V.Get("ГОД")) - 1, 10, ""), false};
  // An empty text sorts before any date, so a missing register date counts as early and the column
  // 3 checks apply. A date on the first of October itself is not early.
  r.Early = r.Date < r.Oct1;
  return r;
}
// The checks of table 4 turn on this one cipher: with it the figures are required, without it they
// must be zero or empty.
bool Cipher91(const TRatioValues &V) { return IntOfStr(V.Get("Шифр1")) == 91; }

} // namespace

// Makes the checks from the rows of the list, two for each person, so their number is known only
// when the values are there.
TRatioSection Table31Ratios() {
  // The citizenship code of every row, then in a second pass whether it is above 0 for a
  // named person.
  const auto each = [](const TRatioValues &v) {
    std::vector<TRatioCheck> out;
    // Without a list under this name there is nothing to check and the result is empty.
    const auto it = v.Lists.find("R1T31");
    if (it == v.Lists.end())
      return out;
    const std::vector<std::vector<std::string>> &rows = it->second;
    // A row may hold fewer values than the list has columns; a missing one is read as empty.
    const auto cell = [](const std::vector<std::string> &Row, size_t Col) {
      return Col < Row.size() ? Row[Col] : std::string();
    };
    const auto at = [](size_t N) { return "Таб.3.1 стр." + StrOfInt(int(N)) + " гр.5"; };
    for (size_t n = 1; n <= rows.size(); ++n) {
      // Index 5, counted from 0, is the citizenship column, the last of the six keys in List31.
      const std::string code = cell(rows[n - 1], 5);
      TRatioCheck c;
      c.PreLabel = {"1 ¦       ¦" + PadR(at(n), 28) + "¦  ¦" +
                    PadR("Выбирается из справочника", 30) + "¦"};
      c.Values = {{code, "", std::string("ПРОВЕРАЕТСЯ ТОЛЬКО ДЛИНА (3 ЦИФРЫ)").substr(0, 30)}};
      // Three digits as typed (fault mended: read as a number, a country's code with a
      // leading zero such as "051" kept two digits and was refused).
      const std::string digits = StrTrim(code);
      // "051" passes; "51" fails by its length and "5a1" by its letter. Blanks around the code are
      // ignored.
      c.Passed = digits.size() == 3 &&
                 std::ranges::all_of(digits, [](char C) { return C >= '0' && C <= '9'; });
      out.push_back(c);
    }
    // A loop of its own, so that the checks numbered 1 for all rows come before those numbered 2.
    for (size_t n = 1; n <= rows.size(); ++n) {
      const std::vector<std::string> &row = rows[n - 1];
      const std::string code = cell(row, 5);
      TRatioCheck c;
      c.Rel = ">";
      c.PreLabel = {"2 ¦       ¦" + PadR(at(n), 28) + "¦> ¦" +
                    PadR("0, если стр." + StrOfInt(int(n)) + " гр.2 > 0", 30) + "¦"};
      // A row with surname, first name and patronymic all empty names nobody, so its code is shown
      // without a verdict.
      if (cell(row, 0).empty() && cell(row, 1).empty() && cell(row, 2).empty())
        RatioNoCheck(c, code);
      else
        RatioCompare(c, code, "0", NumStrCompare);
      out.push_back(c);
    }
    return out;
  };
  // The heading lines carry their own blanks and closing bar, which is why Centred is turned off;
  // the other sections with ready-drawn headings do the same.
  return {
      .Heading = {"      Таблица 3.1. \"Сведения, об иностранных гражданах и лицах без       ¦",
                  "        гражданства, временно пребывающих в Российской Федерации\"        ¦"},
      .Outer = HeadingR1,
      .When = [](const TRatioValues &v) { return !v.Get("R1T31ok").empty(); },
      .Ratios = {{.Each = each}},
      .Centred = false};
}

// Gathers the checks of table 4. For cipher 091 the register date picks the column: an early date
// puts the demands on column 3, a later one on column 4. For other ciphers rows 1 to 3 must be
// zero and row 5 empty.
TRatioSection Table4Ratios() {
  const auto key = [](const std::string &Row, const std::string &Col) {
    return "T42s" + Row + "c" + Col;
  };
  // The cipher, the register date and the first of October under the check's own lines.
  const auto dates = [](const TRatioValues &v, TRatioCheck &c) {
    // These lines are added when the rule runs, because they show values of the report that are
    // not known while the list is built.
    const TRegister r = RegisterOf(v);
    c.PreLabel.push_back(ShownLine("Шифр", v.Get("Шифр1")));
    c.PreLabel.push_back(ShownLine("Дата", YMDToDateText(r.Date, r.Date)));
    c.PreLabel.push_back(ShownLine("01.10 предыдущего года", YMDToDateText(r.Oct1, r.Oct1)));
  };
  // Checked for cipher 091 only, and only for an early (or only a late) register date.
  const auto dated = [=](const std::string &Rel, const std::string &Cell, bool Early,
                         std::function<std::string(const TRatioValues &)> Expected,
                         std::vector<std::string> Lines) {
    // Take a report for 2016 and cipher 091: a register date of 15.03.2014 is early, so checks
    // with Early true are made and those with false are shown unchecked. A date of 15.12.2015
    // turns this round.
    return TRatio{.Rel = Rel,
                  .Rule =
                      [=](const TRatioValues &v, TRatioCheck &c) {
                        // Comes before the decision, so the cipher and the two dates are printed
                        // even when the check does not apply.
                        dates(v, c);
                        if (!Cipher91(v) || RegisterOf(v).Early != Early)
                          RatioNoCheck(c, v.Get(Cell));
                        else
                          RatioCompare(c, v.Get(Cell), Expected(v), NumStrCompare);
                      },
                  .PreLabel = std::move(Lines)};
  };
  const auto fixed = [](const char *Value) {
    return [Value](const TRatioValues &) { return std::string(Value); };
  };
  const std::vector<std::string> datedRegister = {MoreLine("дата в табл.4 стр.5 гр.3")};
  const auto firstOf = [](const std::string &No, const std::string &Indicator,
                          const std::string &Rel, const std::string &Label) {
    return PadR(No, 2) + "¦       ¦" + PadL(Indicator, 28) + "¦" + PadR(Rel, 2) + "¦" +
           PadR(Label, 30) + "¦";
  };
  const std::vector<std::string> title = {MoreLine("листа \"шифр страхователя, 1-я"),
                                          MoreLine("часть\"=091 и дата в табл.4.")};
  const auto join = [](std::vector<std::string> A, const std::vector<std::string> &B) {
    A.insert(A.end(), B.begin(), B.end());
    return A;
  };
  std::vector<TRatio> r;
  // Covers rows 1 to 3 in both columns, six checks under the same number 1. For cipher 091 they
  // step aside in favour of the dated checks below.
  for (const char *row : {"1", "2", "3"})
    for (const char *col : {"3", "4"})
      r.push_back({.Rel = "=",
                   .Rule =
                       [cell = key(row, col)](const TRatioValues &v, TRatioCheck &c) {
                         if (Cipher91(v))
                           RatioNoCheck(c, v.Get(cell));
                         else
                           RatioCompare(c, v.Get(cell), "0", NumStrCompare);
                       },
                   .PreLabel = {firstOf("1", std::string("Таб.4 стр.") + row + " гр." + col, "=",
                                        "0, если \"Шифр, ч.1\" НЕ=091")}});
  // An early register date asks for at least 7 people in column 3.
  r.push_back(dated(">=", "T42s1c3", true, fixed("7"),
                    join({firstOf("2", "Таб.4 стр.1 гр.3", ">=", "7, если \"Шифр, ч.1\"=091 и")},
                         join(datedRegister, {MoreLine("< 01.10 пред. года")}))));
  // A later date asks for the same 7 in column 4.
  r.push_back(dated(">=", "T42s1c4", false, fixed("7"),
                    join({firstOf("3", "Таб.4 стр.1 гр.4", ">=", "7, если \"Шифр, ч.1\"=091 и")},
                         join(datedRegister, {MoreLine(">= 01.10 пред. года")}))));
  // For a later date column 4 must also equal the headcount on the title page, so this figure is
  // held by two checks at once.
  r.push_back(dated(
      "=", "T42s1c4", false, [](const TRatioValues &v) { return v.Get("ЧСЛ"); },
      join({firstOf("4", "Таб.4 стр.1 гр.4", "= ", "\"Численность работников\","),
            MoreLine("если \"Шифр, ч.1\"=091 и")},
           join(datedRegister, {MoreLine(">= 01.10 пред. года")}))));
  for (const char *row : {"2", "3"})
    r.push_back(dated(">", key(row, "3"), true, fixed("0"),
                      join({firstOf("5", std::string("Табл.4 стр.") + row + " гр.3", ">",
                                    "0, если показатель титульного")},
                           join(title, {MoreLine("стр.5 гр.3 < 01.10 пред. года")}))));
  for (const char *row : {"2", "3"})
    r.push_back(dated(">", key(row, "4"), false, fixed("0"),
                      join({firstOf("6", std::string("Табл.4 стр.") + row + " гр.4", ">",
                                    "0, если показатель титульного")},
                           join(title, {MoreLine("стр.5 гр.3 >= 01.10 пред. года")}))));
  // The part in row 3 may not exceed the whole in row 2. This holds for each cipher, so there is
  // no test of it here.
  for (const char *col : {"3", "4"})
    r.push_back(
        {.Rel = "<=",
         .Rule =
             [=](const TRatioValues &v, TRatioCheck &c) {
               RatioCompare(c, v.Get(key("3", col)), v.Get(key("2", col)), NumStrCompare);
             },
         .PreLabel = {PadR("7", 2) + "¦       ¦" + PadL(std::string("Табл.4 стр.3 гр.") + col, 28) +
                      "¦<=¦" + PadL(std::string("Табл.4 стр.2 гр.") + col, 30)}});
  for (const char *col : {"3", "4"})
    r.push_back(
        {.Rel = "=",
         .Rule =
             [=](const TRatioValues &v, TRatioCheck &c) {
               // Builds a small calculation of row 3 over row 2 in the same column and has
               // RowCalcValue read the cells through v.Get, so the share is not worked out by
               // separate arithmetic here.
               TRowCalc share;
               share.Operands = {Plus(key("3", col))};
               share.Denominator = {Plus(key("2", col))};
               RatioCompare(c, v.Get(key("4", col)), RowCalcValue(share, v.Get), NumStrCompare);
             },
         .PreLabel = {PadR("8", 2) + "¦       ¦" + PadL(std::string("Табл.4 стр.4 гр.") + col, 28) +
                          "¦= ¦" + PadL(std::string("Для таблицы 4 графы ") + col + ":", 30),
                      MoreLine("((Стр.3 / Стр.2)*100)")}});
  // The share must reach 90 for cipher 091, in column 3 for an early date and, in the next check,
  // in column 4 for a later one.
  r.push_back(dated(">=", "T42s4c3", true, fixed("90"),
                    join({"9 ¦       ¦Таблица 4 строка 4 графа 3  ¦>=¦90, если показатель "
                          "титульного¦"},
                         join(title, {MoreLine("стр.5 гр.3 < 01.10 пред. года")}))));
  r.push_back(dated(">=", "T42s4c4", false, fixed("90"),
                    join({"10¦       ¦Таблица 4 строка 4 графа 4  ¦>=¦90, если показатель "
                          "титульного¦"},
                         join(title, {MoreLine("стр.5 гр.3 >= 01.10 пред. года")}))));
  // The register's date and entry: required for cipher 091, else empty.
  for (const char *col : {"3", "4"})
    r.push_back(
        {.Rel = ":",
         .Rule =
             [=](const TRatioValues &v, TRatioCheck &c) {
               c.PreLabel.push_back(ShownLine("Шифр", v.Get("Шифр1")));
               // Blanks count as empty (fault mended: taken as filled, a register entry of
               // blanks passed for cipher 091 and the file then carried no entry).
               const std::string t = StrTrim(v.Get(key("5", col)));
               // Row 5's date and entry number are both required for cipher 091 and both forbidden
               // otherwise.
               const bool required = Cipher91(v);
               c.Values = {
                   {t, ":",
                    required ? "ПОЛЕ ОБЯЗАТЕЛЬНО К ЗАПОЛНЕНИЮ" : "ПОЛЕ НЕ ДОЛЖНО БЫТЬ ЗАПОЛНЕНО"}};
               // Passes in two cases: required and filled, or not required and empty. The
               // comparison of the two flags covers both.
               c.Passed = required != t.empty();
             },
         .PreLabel = {std::string("11¦       ¦Таблица 4 строка 5 графа ") + col +
                          "  ¦: ¦ПОЛЕ НЕ ДОЛЖНО БЫТЬ ЗАПОЛНЕНО,¦",
                      MoreLine("если показатель титульного"),
                      MoreLine("листа \"шифр страхователя, 1-я"), MoreLine("часть\" <> 091"),
                      MoreLine("ПОЛЕ ОБЯЗАТЕЛЬНО К ЗАПОЛНЕНИЮ,"),
                      MoreLine("если показатель титульного"),
                      MoreLine("листа \"шифр страхователя, 1-я"), MoreLine("часть\" = 091")}});
  return {.Heading = {" Таблица 4. \"Расчет соответствия условий на право применения "
                      "пониженного ¦",
                      "тарифа страховых взносов плательщиками страховых "
                      "взносов(страхователями),¦",
                      "  указанными в пункте 6 части 1 статьи 58 Федерального закона от 24 "
                      "июля ¦",
                      "2009 г. N 212-ФЗ.  Для организаций, осуществляющих деятельность в "
                      "области¦",
                      "                       информационных технологий\".                    "
                      "   ¦"},
          .Outer = HeadingR1,
          .When = [](const TRatioValues &v) { return !v.Get("R1T42ok").empty(); },
          .Ratios = r,
          .Centred = false};
}

namespace {

// A check of one cell: its lines, its relation and what it is compared with; checked only
// when Applies says so (none: always).
TRatio CellRatio(std::vector<std::string> Lines, const std::string &Rel, const std::string &Cell,
                 std::function<std::string(const TRatioValues &)> Expected,
                 std::function<bool(const TRatioValues &)> Applies = {}) {
  return {.Rel = Rel,
          .Rule =
              [=](const TRatioValues &v, TRatioCheck &c) {
                // Applies is tested for being set before it is called, because calling an empty
                // std::function throws. Without a condition the comparison is made each time.
                if (Applies && !Applies(v))
                  RatioNoCheck(c, v.Get(Cell));
                else
                  RatioCompare(c, v.Get(Cell), Expected(v), NumStrCompare);
              },
          .PreLabel = std::move(Lines)};
}

// Makes a limit that does not depend on the report fit the place of one that does.
std::function<std::string(const TRatioValues &)> Fixed(const char *Value) {
  return [Value](const TRatioValues &) { return std::string(Value); };
}

// The share Part of Whole in per cent, as the row buttons compute it.
std::string ShareOf(const std::string &Whole, const std::string &Part) {
  // The keys "p" and "w" exist only in this call: the lookup answers "p" with Part and anything
  // else with Whole. Mind the order of the arguments, the whole first.
  TRowCalc share;
  share.Operands = {Plus("p")};
  share.Denominator = {Plus("w")};
  return RowCalcValue(share, [&](const std::string &K) { return K == "p" ? Part : Whole; });
}

// Is turns the condition round: CipherIs(121, false) holds for each cipher other than 121. The
// pair of calls with true and false lets one cell have opposite demands.
std::function<bool(const TRatioValues &)> CipherIs(int Code, bool Is) {
  return [Code, Is](const TRatioValues &v) { return (IntOfStr(v.Get("Шифр1")) == Code) == Is; };
}

// The middle line of the cipher conditions in tables 4.1 and 4.2; the line after it names the
// code.
const std::string TitleLine2 = MoreLine("листа \"шифр страхователя, 1-я");

} // namespace

// Gathers the checks of table 4.1. Cipher 121 must have figures above 0 and a share of at least
// 70, other ciphers must have zeros; the order of rows 1 and 2 and the arithmetic of row 3 are
// checked for all.
TRatioSection Table41Ratios() {
  std::vector<TRatio> r;
  for (const char *row : {"1", "2"})
    r.push_back(CellRatio({std::string("1 ¦       ¦Таблица 4.1 строка ") + row +
                               " графа 3¦= ¦0, если показатель титульного ¦",
                           TitleLine2, MoreLine("часть\" НЕ=121")},
                          "=", std::string("T43s") + row + "c3", Fixed("0"), CipherIs(121, false)));
  for (const char *row : {"1", "2"})
    r.push_back(CellRatio({std::string("2 ¦       ¦Таблица 4.1 строка ") + row +
                               " графа 3¦> ¦0, если показатель титульного ¦",
                           TitleLine2, MoreLine("часть\" = 121")},
                          ">", std::string("T43s") + row + "c3", Fixed("0"), CipherIs(121, true)));
  r.push_back(
      CellRatio({"3 ¦       ¦Таблица 4.1 строка 2 графа 3¦<=¦Таблица 4.1 строка 1 графа 3  ¦"},
                "<=", "T43s2c3", [](const TRatioValues &v) { return v.Get("T43s1c3"); }));
  // Row 2 goes in as the part and row 1 as the whole, so 84 of 120 is expected to show as 70.
  r.push_back(
      CellRatio({"4 ¦       ¦Таблица 4.1 строка 3 графа 3¦= ¦Для таблицы 4.1 графы 3:      ¦",
                 MoreLine("(стр.2 / стр.1)*100")},
                "=", "T43s3c3",
                [](const TRatioValues &v) { return ShareOf(v.Get("T43s1c3"), v.Get("T43s2c3")); }));
  r.push_back(
      CellRatio({"5 ¦       ¦Таблица 4.1 строка 3 графа 3¦>=¦70, если показатель титульного¦",
                 TitleLine2, MoreLine("часть\" = 121")},
                ">=", "T43s3c3", Fixed("70"), CipherIs(121, true)));
  return {.Heading = {"Таблица 4.1. \"Расчет соответствия условий на право применения "
                      "пониженного¦",
                      "тарифа страховых взносов плательщиками страховых "
                      "взносов(страхователями),¦",
                      "  указанными в пункте 8 части 1 статьи 58 Федерального закона от 24 "
                      "июля ¦",
                      "                           2009 г. N 212-ФЗ\".                          "
                      "  ¦"},
          .Outer = HeadingR1,
          .When = [](const TRatioValues &v) { return !v.Get("R1T43ok").empty(); },
          .Ratios = r,
          .Centred = false};
}

// Gathers the checks of table 4.2, which turn on cipher 151. Column 3 carries the demands for a
// figure above 0 and a share of 70; column 4 has none of its own beyond the sums.
TRatioSection Table42Ratios() {
  const auto key = [](const std::string &Row, const std::string &Col) {
    return "T44s" + Row + "c" + Col;
  };
  // The sum of rows 2, 3 and 4, used both as a lower limit for row 1 and as the part in the share
  // of row 5.
  const auto others = [key](const std::string &Col) {
    return [key, Col](const TRatioValues &v) {
      return NumStrSum3(v.Get(key("2", Col)), v.Get(key("3", Col)), v.Get(key("4", Col)));
    };
  };
  std::vector<TRatio> r;
  for (const char *row : {"1", "2", "3", "4"})
    for (const char *col : {"3", "4"})
      r.push_back(CellRatio({std::string("1 ¦       ¦Таблица 4.2 строка ") + row + " графа " + col +
                                 "¦= ¦0, если показатель титульного ¦",
                             TitleLine2, MoreLine("часть\" НЕ= 151")},
                            "=", key(row, col), Fixed("0"), CipherIs(151, false)));
  r.push_back(
      CellRatio({"2 ¦       ¦Таблица 4.2 строка 1 графа 3¦> ¦0, если показатель титульного ¦",
                 TitleLine2, MoreLine("часть\" = 151")},
                ">", "T44s1c3", Fixed("0"), CipherIs(151, true)));
  r.push_back(
      CellRatio({"3 ¦       ¦Таблица 4.2 строка 1 графа 3¦>=¦Таб.4.2 графа 3: (Стр.2+3+4)  ¦"},
                ">=", "T44s1c3", others("3")));
  r.push_back(
      CellRatio({"4 ¦       ¦Таблица 4.2 строка 1 графа 4¦>=¦Таб.4.2 графа 4: (Стр.2+3+4)  ¦"},
                ">=", "T44s1c4", others("4")));
  // The current period's figures stay empty until the year's report.
  for (const char *row : {"1", "2", "3", "4"})
    r.push_back(CellRatio({std::string("1 ¦       ¦Таблица 4.2 строка ") + row +
                           " графа 4¦= ¦0, если расчет не за год      ¦"},
                          "=", key(row, "4"), Fixed("0"),
                          [](const TRatioValues &v) { return v.Get("ПЕР") != "12"; }));
  // Rows 2 to 4 of 20, 30 and 40 with 100 in row 1 are expected to give 90 in row 5.
  const auto share = [key, others](const std::string &Col) {
    return [key, Col, of = others(Col)](const TRatioValues &v) {
      return ShareOf(v.Get(key("1", Col)), of(v));
    };
  };
  r.push_back(
      CellRatio({"6 ¦       ¦Таблица 4.2 строка 5 графа 3¦= ¦Для таблицы 4.2 графы 3:      ¦",
                 MoreLine("((стр.2+3+4) / стр.1)*100")},
                "=", "T44s5c3", share("3")));
  r.push_back(
      CellRatio({"7 ¦       ¦Таблица 4.2 строка 5 графа 3¦>=¦70, если показатель титульного¦",
                 TitleLine2, MoreLine("часть\" = 151")},
                ">=", "T44s5c3", Fixed("70"), CipherIs(151, true)));
  r.push_back(
      CellRatio({"8 ¦       ¦Таблица 4.2 строка 5 графа 4¦= ¦Для таблицы 4.2 графы 4:      ¦",
                 MoreLine("((стр.2+3+4) / стр.1)*100")},
                "=", "T44s5c4", share("4")));
  return {.Heading = {"Таблица 4.2. \"Расчет соответствия условий на право применения "
                      "пониженного¦",
                      "тарифа страховых взносов плательщиками страховых "
                      "взносов(страхователями),¦",
                      " указанными в пункте 11 части 1 статьи 58 Федерального закона от 24 "
                      "июля ¦",
                      "           2009 г. N 212-ФЗ.  Для некоммерческих организаций\".        "
                      "   ¦"},
          .Outer = HeadingR1,
          .When = [](const TRatioValues &v) { return !v.Get("R1T44ok").empty(); },
          .Ratios = r,
          .Centred = false};
}

// Makes the checks of table 4.3 from its rows and then, over the whole list, four on the totals
// and two on the number of rows. Those six are made even when the list is empty or absent, unlike
// in Table31Ratios, as an empty list can itself be wrong for cipher 171.
TRatioSection Table43Ratios() {
  // Each patent's code, years and dates, then the list's totals against table 3 row 7 and
  // its number of rows against the cipher.
  const auto each = [](const TRatioValues &v) {
    std::vector<TRatioCheck> out;
    const auto it = v.Lists.find("R1T45");
    // The rows are copied so that an absent list can be replaced by an empty one and the code
    // below needs no second path.
    const std::vector<std::vector<std::string>> rows =
        it == v.Lists.end() ? std::vector<std::vector<std::string>>{} : it->second;
    const auto cell = [](const std::vector<std::string> &Row, size_t Col) {
      return Col < Row.size() ? Row[Col] : std::string();
    };
    // Turns 20160315 into 15.03.2016. A text shorter than eight characters is shown as it is,
    // which also keeps substr within bounds.
    const auto shown = [](const std::string &Ymd) {
      return Ymd.size() < 8 ? Ymd
                            : Ymd.substr(6, 2) + "." + Ymd.substr(4, 2) + "." + Ymd.substr(0, 4);
    };
    const std::string year = v.Get("ГОД");
    for (size_t n = 1; n <= rows.size(); ++n) {
      const std::vector<std::string> &row = rows[n - 1];
      const std::string at = " строка " + StrOfInt(int(n));
      TRatioCheck code{"1", "Таб.4.3 гр.3" + at, "",
                       "Должен принадлежать множеству кодов видов предпринимательской "
                       "деятельности (номера подпунктов пункта 2 статьи 346.43 Налогового "
                       "кодекса Российской Федерации), согласно 212-ФЗ от 24.07.2009 статья 58 "
                       "часть 1 пункт 14"};
      code.Values = {{cell(row, 2), "=", "ПРОВЕРКА СЧИТАЕТСЯ УСПЕШНОЙ"}};
      out.push_back(code);
      for (size_t col : {3u, 4u}) {
        TRatioCheck y{"2", "Таб.4.3 гр." + StrOfInt(int(col) + 1) + at, "",
                      "Принадлежит расчетному периоду"};
        // The first four characters of a stored date are its year. An empty date gives an empty
        // text, which does not match a year that is filled in.
        const std::string p = cell(row, col).substr(0, 4);
        y.Values = {{p, "=", year}};
        y.Passed = p == year;
        out.push_back(y);
      }
      TRatioCheck dates{"3", "Таб.4.3 гр.5" + at, ">=", "Таб.4.3 гр.4" + at};
      const std::string start = cell(row, 3), end = cell(row, 4);
      dates.Values = {{shown(end), ">=", shown(start)}};
      // The end may be the same day as the start. An empty end passes here, as it is already
      // judged by the check on its year.
      dates.Passed = end.empty() || end >= start;
      out.push_back(dates);
    }
    // The first number is the index in the row, the second the column number shown. Index 6, the
    // previous period's figure, is passed over because table 3 is compared by total and months.
    const std::pair<size_t, const char *> totals[] = {{5, "6"}, {7, "7"}, {8, "8"}, {9, "9"}};
    int no = 7;
    for (const auto &[col, shownCol] : totals) {
      std::string sum;
      // The sum starts as the first row's own text, so a list of one patent is compared as typed,
      // and an empty list gives an empty sum and not "0".
      for (const std::vector<std::string> &row : rows)
        sum = sum.empty() ? cell(row, col) : NumStrAdd(sum, cell(row, col));
      TRatioCheck t{StrOfInt(no), std::string("Таб.4.3 \"Итого\" гр.") + shownCol, "=",
                    "Таб.3 стр.7 гр." + StrOfInt(no - 4)};
      // Numbers 7 to 10 less 4 give columns 3 to 6 of table 3: the total at index 5 meets
      // "T3s7c3", the last month at index 9 meets "T3s7c6".
      RatioCompare(t, sum, v.Get("T3s7c" + StrOfInt(no - 4)), NumStrCompare);
      out.push_back(t);
      ++no;
    }
    const std::string count = StrOfInt(int(rows.size()));
    const bool is171 = IntOfStr(v.Get("Шифр1")) == 171;
    TRatioCheck none{"11", "Таб.4.3 количество строк по порядку", "=",
                     "0, если расчет за 1-й квартал и \"Шифр ч.1\" НЕ= 171"};
    // Check 11 asks for an empty list only in the first quarter and only without cipher 171;
    // otherwise the count is just shown.
    if (v.Get("ПЕР") != "03" || is171)
      RatioNoCheck(none, count);
    else
      RatioCompare(none, count, "0", NumStrCompare);
    out.push_back(none);
    TRatioCheck some{"12", "Таб.4.3 количество строк по порядку", ">",
                     "0, если \"Шифр ч.1\" = 171"};
    // Cipher 171 claims the patent rate, so at least one row must be there.
    if (!is171)
      RatioNoCheck(some, count);
    else
      RatioCompare(some, count, "0", NumStrCompare);
    out.push_back(some);
    return out;
  };
  return {.Heading = {"Таблица 4.3. \"Сведения, необходимые для применения пониженного тарифа "
                      "страховых взносов плательщиками страховых взносов (страхователями), "
                      "указанными в пункте 14 части 1 статьи 58 Федерального закона от 24 "
                      "июля 2009 г. N 212-ФЗ\""},
          .Outer = HeadingR1,
          .When = [](const TRatioValues &v) { return !v.Get("R1T45ok").empty(); },
          .Ratios = {{.Each = each}}};
}

// Gathers the checks of table 5. Own replaces the built-in list of totals when it is not empty,
// and TotalRow is the number printed for the total row; the cells themselves are read from key row
// 9 either way.
TRatioSection Table5Ratios(const std::vector<TTable5Total> &Own, const std::string &TotalRow) {
  // The form's rows 6, 7 and 8 are the cells of rows 7, 8 and 9.
  const auto key = [](const char *Row, int Col) {
    return std::string("T5s") + Row + "c" + StrOfInt(Col);
  };
  const auto nn = [](int No) { return PadR(StrOfInt(No), 2); };
  // The indicator and the label each on two lines: the column under the indicator.
  const auto twoLines = [nn](int No, const char *Row, const std::string &Rel, int Col,
                             const std::string &Label, const std::string &Label2) {
    // The first line ends with the word for the column and its number stands on the second, as
    // both do not fit into the 28 places of the indicator.
    return std::vector<std::string>{nn(No) + "¦       ¦Ф-4 табл. 5 строка " + Row + " графа  ¦" +
                                        PadR(Rel, 2) + "¦" + PadR(Label, 30) + "¦",
                                    "  ¦       ¦" + PadR(StrOfInt(Col), 28) + "¦  ¦" +
                                        PadR(Label2, 30) + "¦"};
  };
  std::vector<TRatio> r;
  int no = 0;
  // In the columns of recipients one person may stand in both row 4 and row 5, so row 3 need not
  // equal their sum. It is held between the larger of the two and the sum: 5 and 3 allow 5 to 8.
  const std::vector<int> recipients = {3, 6, 9, 15};
  // The twelve columns in which rows 3 to 5 are open. The others, 12 to 14 and 18 to 20, are
  // dashes and are left out.
  for (int col : {3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 17}) {
    const std::string c = StrOfInt(col);
    const auto both = [key, col](const TRatioValues &v) {
      return NumStrAdd(v.Get(key("4", col)), v.Get(key("5", col)));
    };
    const bool counted = std::find(recipients.begin(), recipients.end(), col) != recipients.end();
    r.push_back(CellRatio(twoLines(++no, "3", counted ? "<=" : "= ", col,
                                   "Ф-4 табл. 5 сумма строк 4 и 5", "графы " + c),
                          counted ? "<=" : "=", key("3", col), both));
    // Columns that must equal the sum are done; only the recipients' columns go on to the two
    // lower limits.
    if (!counted)
      continue;
    for (const char *row : {"4", "5"}) {
      const std::string other = std::string("Ф-4 табл. 5 строка ") + row + " графа " + c;
      ++no;
      // With a one-digit column the indicator is exactly 28 characters long and fits on one line.
      // Column 15 would be one too many, so it takes the form with two lines.
      const std::vector<std::string> lines =
          c.size() == 1 ? std::vector<std::string>{nn(no) + "¦       ¦" +
                                                   PadR("Ф-4 табл. 5 строка 3 графа " + c, 28) +
                                                   "¦>=¦" + PadR(other, 30) + "¦"}
                        : twoLines(no, "3", ">=", col, other, "");
      r.push_back(CellRatio(lines, ">=", key("3", col), [key, row, col](const TRatioValues &v) {
        return v.Get(key(row, col));
      }));
    }
  }
  // Row 8, the total, by the rows it adds up.
  using TTotal = TTable5Total;
  const std::string of123 = "Ф-4 табл. 5 сумма строк 1, 2,";
  // The first twelve columns use numbers 1 to 20, one each and two more for each of the four
  // recipients' columns, so the totals start at 21. Rows holds key rows while the labels speak of
  // printed ones: keys 7 and 8 are rows 6 and 7.
  std::vector<TTotal> totals = {{3, {"1", "2", "3", "7"}, of123, "3, 6 графы 3"},
                                {5, {"1", "2", "3", "7", "8"}, of123, "3, 6, 7 графы 5"}};
  for (int col : {6, 8, 9, 11})
    totals.push_back({col, {"1", "2", "3"}, of123, "3 графы " + StrOfInt(col)});
  // In this group row 1 is the only row the total is compared with, so no sum is formed.
  for (int col : {12, 14})
    totals.push_back({col, {"1"}, "Ф-4 табл. 5 строка 1 графа " + StrOfInt(col), ""});
  for (int col : {15, 17})
    totals.push_back({col, {"1", "2", "3"}, of123, "3 графы " + StrOfInt(col)});
  for (int col : {18, 20})
    totals.push_back({col, {"1", "2"}, "Ф-4 табл. 5 сумма строк 1 и 2", "графы " + StrOfInt(col)});
  // A caller's list takes the place of the default as a whole; the two are not merged.
  if (!Own.empty())
    totals = Own;
  for (const TTotal &t : totals)
    r.push_back(CellRatio(twoLines(++no, TotalRow.c_str(), "= ", t.Col, t.Label, t.Label2), "=",
                          key("9", t.Col), [key, t](const TRatioValues &v) {
                            // Against one row the total shows that row's text as it stands.
                            if (t.Rows.size() == 1)
                              return v.Get(key(t.Rows.front(), t.Col));
                            // The sum starts from "0", so several empty rows give a zero, whereas
                            // the single-row path above gives an empty text for an empty cell.
                            std::string s = "0";
                            for (const char *row : t.Rows)
                              s = NumStrAdd(s, v.Get(key(row, t.Col)));
                            return s;
                          }));
  return {
      .Heading = {"     Таблица 5. \"Расшифровка выплат, произведенных за счет средств,      ¦",
                  "                 финансируемых из федерального бюджета\"                  ¦"},
      .Outer = HeadingR1,
      .When = [](const TRatioValues &v) { return !v.Get("R1T5ok").empty(); },
      .Ratios = r,
      .Centred = false};
}

// The counterpart of HeadingR1 for the checks of section II.
const char *const HeadingR2 =
    "Раздел II. Расчет по начисленным, уплаченным страховым взносам на обязательное социальное "
    "страхование от несчастных случаев на производстве и профессиональных заболеваний и "
    "расходов на выплату страхового обеспечения";

// Has f2017 build the checks of section II, passes it this form's table numbers and label texts,
// then changes two rules and packs the four groups as sections. The switches are the ones used for
// the cells, so no check refers to a cell this form lacks.
std::vector<TRatioSection> Tables6To7Ratios() {
  // The 2017 form's checks under this form's numbers, compared unsigned, none of the
  // contributions counted; the start of the period shows no previous-period line.
  const std::string q1 = "а) Если расчет за 1-й квартал:\rТабл.7 ";
  // Builds the two-case label of a check that compares with an earlier report. It holds q1 by
  // reference, which is fine as it is called only inside this function.
  const auto previous = [&q1](const std::string &No, const std::string &Q1,
                              const std::string &Row) {
    return f2017::TLabelOwn{No, "а)",
                            q1 + Q1 + " гр.3 за предыдущий расчетный период\rб) Если " +
                                (No == "11" ? "" : "расчет ") + "за другой период:\rТабл.7 стр." +
                                Row + " гр.3 за предыдущий отчетный период"};
  };
  f2017::TSectionTwoRatios two = f2017::SectionTwoRatios(
      {.Form = {.Budget = false, .Rows11 = false, .Table1 = false, .TablesFromOne = false},
       .Year = {},
       .RoubleCounted = false,
       .ShownRight = false,
       .ReportOnce = false, // only the ratios: the 2016 forms head their sections themselves
       // A contribution whose case does not hold shows both its bounds as not required.
       .BothBoundsUnchecked = true,
       .Labels =
           {previous("1", "\"Задолженность за страхователем\" (стр.15 - 2014 г., стр.19 - 2015 г.)",
                     "1"),
            previous("11", "стр.9", "12"),
            previous("13", "стр.10 \"за счет превышения расходов\" (с 2015 г.)", "13"),
            previous("14", "стр.11 \"за счет переплаты взносов\" (с 2015 г.)", "14"),
            {"5", "б)",
             "а) Если раздел \"СКЕ/ИФ\" и таблица 6.1 ОТСУТСТВУЮТ и признак \"Льгота 60%\" "
             "установлен:\rИз табл.6 ((0.6 * стр.3 гр.3) * стр.9 / 100) +/- 1 рубль"}},
       .Base = "6",
       .List = "6.1",
       .Settle = "7",
       .Expenses = "8",
       .Survey = "10",
       .MonthColumns = "3+4+5",
       .Compare = NumStrCompare});
  // Table 6.1's sums over all rows start from an empty text: an empty list shows no sum.
  const auto listSum = [](const char *Column, const char *Limit) {
    return [Column, Limit](const TRatioValues &v, TRatioCheck &c) {
      // With no rows the loop does not run and the sum stays empty. Rows come from v.Rows, and
      // RowGet finds the value by column key.
      std::string sum;
      for (const std::vector<std::string> &row : v.Rows)
        sum = NumStrAdd(sum, v.RowGet(row, Column));
      RatioCompare(c, sum, v.Get(Limit), NumStrCompare);
    };
  };
  // The rules are picked out by the number shown, so a change in f2017's numbering of this list
  // would have to be followed here. The labels and relations of the two stay as they were built.
  for (TRatio &r : two.List)
    if (r.No == "1")
      r.Rule = listSum("П61_У", "T6s3k3");
    else if (r.No == "6")
      r.Rule = listSum("П61_И", "T6s4k3");
  // The first section has no heading of its own, just the outer one. Table 6.1 alone depends on a
  // flag; tables 6 and 7 belong to the form without a tick.
  return {
      {.Heading = {}, .Outer = HeadingR2, .Ratios = two.Opening},
      {.Heading = {"Таблица 6. \"База для начисления страховых взносов\""},
       .Outer = HeadingR2,
       .Ratios = two.Base},
      {.Heading = {"Таблица 6.1. \"Сведения, необходимые для исчисления страховых взносов "
                   "страхователями, указанными в пункте 2.1 статьи 22 Федерального закона от 24 "
                   "июля 1998 г. N 125-ФЗ\""},
       .Outer = HeadingR2,
       .When = [](const TRatioValues &v) { return !v.Get("R2T61ok").empty(); },
       .Ratios = two.List},
      {.Heading = {"Таблица 7. \"Расчеты по обязательному социальному страхованию от несчастных "
                   "случаев на производстве и профессиональных заболеваний\""},
       .Outer = HeadingR2,
       .Ratios = two.Settle},
  };
}

// Gathers the checks of tables 8, 9 and 10, each its own section that is skipped when its flag is
// empty. Most go through CellRatio and differ only in cells, relation and label.
std::vector<TRatioSection> Tables8To10Ratios() {
  // Cell A against the sum of Bs; against one cell, its text as it stands.
  const auto sumOf = [](std::vector<const char *> Bs) {
    return [Bs](const TRatioValues &v) {
      // Against one cell an empty text stays empty; the summing path would turn it into "0".
      if (Bs.size() == 1)
        return v.Get(Bs[0]);
      std::string s = "0";
      for (const char *b : Bs)
        s = NumStrAdd(s, v.Get(b));
      return s;
    };
  };
  // Draws the indicator over two lines, the rows first and the column below, and passes the same
  // relation to label and rule.
  const auto t8 = [sumOf](const char *No, const char *Rel, const char *Cell,
                          std::vector<const char *> Bs, const std::string &Row,
                          const std::string &Col, const std::string &Label,
                          const std::string &Label2) {
    return CellRatio(
        {PadR(No, 2) + "¦       ¦Ф-4 раздел 2 табл. 8 строки ¦" + PadR(Rel, 2) + "¦" +
             PadR(Label, 30) + "¦",
         "  ¦       ¦" + PadR(Row + " графы " + Col, 28) + "¦  ¦" + PadR(Label2, 30) + "¦"},
        Rel, Cell, sumOf(std::move(Bs)));
  };
  // Rows 1, 4 and 7 may exceed their parts, as the parts need not cover everything, while row 10
  // must equal its four rows and row 11 may be at most row 10.
  const std::vector<TRatio> r8 = {
      t8("1", ">=", "T8s1c3", {"T8s2c3", "T8s3c3"}, "1", "3", "Ф-4 раздел 2 табл. 8 сумма",
         "строк (2, 3) графы 3"),
      t8("2", ">=", "T8s1c4", {"T8s2c4", "T8s3c4"}, "1", "4", "Ф-4 раздел 2 табл. 8 сумма",
         "строк (2, 3) графы 4"),
      t8("3", ">=", "T8s4c3", {"T8s5c3", "T8s6c3"}, "4", "3", "Ф-4 раздел 2 табл. 8 сумма",
         "строк (5, 6) графы 3"),
      t8("4", ">=", "T8s4c4", {"T8s5c4", "T8s6c4"}, "4", "4", "Ф-4 раздел 2 табл. 8 сумма",
         "строк (5, 6) графы 4"),
      t8("5", ">=", "T8s7c3", {"T8s8c3"}, "7", "3", "Ф-4 раздел 2 табл. 8 строки 8", "графы 3"),
      t8("6", ">=", "T8s7c4", {"T8s8c4"}, "7", "4", "Ф-4 раздел 2 табл. 8 строки 8", "графы 4"),
      t8("7", "=", "T8s10c4", {"T8s1c4", "T8s4c4", "T8s7c4", "T8s9c4"}, "10", "4",
         "Ф-4 раздел 2 табл. 8 сумма", "строк (1, 4, 7, 9) графы 4"),
      t8("8", "<=", "T8s11c4", {"T8s10c4"}, "11", "4", "Ф-4 раздел 2 табл. 8 строки 10", "графы 4"),
  };
  const auto t9 = [sumOf](const char *No, const char *Rel, const char *Cell,
                          std::vector<const char *> Bs, const std::string &Row,
                          const std::string &Label, const std::string &Label2) {
    return CellRatio({PadR(No, 2) + "¦       ¦Ф-4 раздел 2 табл. 9 строка ¦" + PadR(Rel, 2) + "¦" +
                          PadR(Label, 30) + "¦",
                      "  ¦       ¦" + PadR(Row + " графы 3", 28) + "¦  ¦" + PadR(Label2, 30) + "¦"},
                     Rel, Cell, sumOf(std::move(Bs)));
  };
  // Rows 2 and 5 are parts and are limited by rows 1 and 4; row 4 is the exact sum of rows 1 and
  // 3.
  const std::vector<TRatio> r9 = {
      t9("1", "<=", "T9s2c3", {"T9s1c3"}, "2", "Ф-4 раздел 2 табл. 9 строки 1", "графы 3"),
      t9("2", "=", "T9s4c3", {"T9s1c3", "T9s3c3"}, "4", "Ф-4 раздел 2 табл. 9 сумма",
         "строк (1, 3) графы 3"),
      t9("3", "<=", "T9s5c3", {"T9s4c3"}, "5", "Ф-4 раздел 2 табл. 9 строки 4", "графы 3"),
  };
  // Left open at the end: check 4 adds "=0" and check 5 ">0", the two cases that set opposite
  // demands on the same cell.
  const std::string harmful = "Если показатель \"Численность работников, занятых на работах с "
                              "вредными и (или) опасными производственными факторами\" ";
  const std::vector<TRatio> r10 = {
      CellRatio({"1 ¦       ¦Таб.10 стр.1 гр.3           ¦>=¦Таб.10 стр.1 гр.4             ¦"},
                ">=", "T10s1k3", sumOf({"T10s1k4"})),
      CellRatio({"2 ¦       ¦Таб.10 стр.1 гр.4           ¦>=¦Таб.10 стр.1 (гр.5 + гр.6)    ¦"},
                ">=", "T10s1k4", sumOf({"T10s1k5", "T10s1k6"})),
      CellRatio({"3 ¦       ¦Таб.10 стр.2 гр.7           ¦>=¦Таб.10 стр.2 гр.8             ¦"},
                ">=", "T10s2k7", sumOf({"T10s2k8"})),
      {"4", "Таб.10 стр.2 гр.7", "=", harmful + "=0:\r0",
       [](const TRatioValues &v, TRatioCheck &c) {
         // Checks 4 and 5 share out the cases: with no workers in harmful conditions the examined
         // count must be 0, with some it must be above 0. For a given headcount at most one of the
         // two gives a verdict.
         if (!NumStrIsZero(v.Get("ВРУС")))
           RatioNoCheck(c, v.Get("T10s2k7"));
         else
           RatioCompare(c, v.Get("T10s2k7"), "0", NumStrCompare);
       }},
      {"5", "Таб.10 стр.2 гр.7", ">", harmful + ">0:\r0",
       [](const TRatioValues &v, TRatioCheck &c) {
         if (NumStrCompare(v.Get("ВРУС"), "0") <= 0)
           RatioNoCheck(c, v.Get("T10s2k7"));
         else
           RatioCompare(c, v.Get("T10s2k7"), "0", NumStrCompare);
       }},
  };
  // Tick is a literal, so keeping the bare pointer in the returned condition is enough.
  const auto present = [](const char *Tick) {
    return [Tick](const TRatioValues &v) { return !v.Get(Tick).empty(); };
  };
  return {
      {.Heading = {"      Таблица 8. \"Расходы по обязательному социальному страхованию       ¦",
                   "  от несчастных случаев на производстве и профессиональных заболеваний\"  ¦"},
       .Outer = HeadingR2,
       .When = present("R2T8ok"),
       .Ratios = r8,
       .Centred = false},
      {.Heading = {"   Таблица 9. \"Численность пострадавших (застрахованных) в связи со      ¦",
                   "                 страховыми случаями в отчетном периоде\"                 ¦"},
       .Outer = HeadingR2,
       .When = present("R2T9ok"),
       .Ratios = r9,
       .Centred = false},
      {.Heading = {"   Таблица 10. \"Сведения о результатах проведенной специальной оценки    ¦",
                   "       условий труда и проведенных обязательных предварительных и        ¦",
                   "      периодических медицинских осмотров работников на начало года\"      ¦"},
       .Outer = HeadingR2,
       .When = present("R2T10ok"),
       .Ratios = r10,
       .Centred = false},
  };
}

// Gathers the checks of the title page. Year is the one year the report may be made for; it is
// captured by value because the rule runs later.
std::vector<TRatioSection> TitleRatios(const std::string &Year) {
  const auto cipher = [](const TRatioValues &v) { return IntOfStr(v.Get("Шифр1")); };
  // Starts from the registration checks shared with the 2017 form and adds this form's own behind
  // them.
  std::vector<TRatio> title = f2017::RegistrationRatios();
  // The entries are built in a temporary vector that lives until the loop ends, which allows each
  // one to be moved out of it.
  for (TRatio &r : std::vector<TRatio>{
           {.Rule =
                [](const TRatioValues &v, TRatioCheck &c) {
                  // The value row shows the field as typed.
                  ratio::SubordinationLength(c, v);
                },
  .PreLabel = {"  ¦       ¦Показатель поля \"Код        ¦= ¦5 цифр                        ¦",
               "  ¦       ¦подчиненности\"              ¦  ¦                              ¦"}},
           {.Rel = "=",
           .Rule = [Year](const TRatioValues &v,
                          TRatioCheck &c) { RatioCompare(c, v.Get("ГОД"), Year, NumStrCompare); },
           .PreLabel = {"  ¦       ¦Показатель поля \"Год\"       ¦= ¦" +
                        StrPadRight(Year, ' ', 30) + "¦"}},
           {.Rel = "=",
           .Rule =
                [cipher](const TRatioValues &v, TRatioCheck &c) {
                  // These fourteen are the codes of RateCases, those of ZeroCode, and 91. A code
                  // added here without a rule for its contribution would pass this check, while
                  // Table1Monthly would make no check for it.
                  static const int known[] = {51,  71,  81,  91,  101, 121, 131,
                                              141, 151, 161, 171, 181, 191, 201};
                  const bool ok =
                      std::find(std::begin(known), std::end(known), cipher(v)) != std::end(known);
                  // A known cipher is compared with itself and so passes; an unknown one is set
                  // against a word it cannot equal, and that word is what the user sees beside the
                  // value.
                  RatioTextEquals(c, v.Get("Шифр1"), ok ? v.Get("Шифр1") : "НЕВЕРЕН");
                },
           .PreLabel =
                {"  ¦       ¦Показатель поля \"Шифр\"      ¦= ¦071,051,081,091,101,121,131,  ¦",
                 "  ¦       ¦                            ¦  ¦141,151,161,171,181,191,201   ¦"}},
           {"1", "Показатель \"из них: женщин\"",
            "<=", "Показатель \"Среднесписочная численность работников\"",
            [](const TRatioValues &v, TRatioCheck &c) {
              // The number of women is a part of the headcount and may equal it.
              RatioCompare(c, v.Get("ЖЕН"), v.Get("ЧСЛ"), NumStrCompare);
            }},
           {"2", "Показатель \"шифр страхователя, 2-я часть\"", "=",
            "a) Если показатель \"Шифр страхователя, 1-я часть\" = 121, 151, 161:\r01\rб) Если "
            "показатель \"Шифр страхователя, 1-я часть\" = 141:\r02",
            [cipher](const TRatioValues &v, TRatioCheck &c) {
              c.Shown = {{"Показатель \"шифр страхователя, 1-я часть\"", v.Get("Шифр1")}};
              const int p = cipher(v);
              // The second part of the cipher is fixed by the first: 121, 151 and 161 need "01",
              // 141 needs "02", and with the rest the field is shown unchecked. It is compared as
              // text, so "1" does not do for "01".
              if (p == 121 || p == 151 || p == 161)
                RatioTextEquals(c, v.Get("Шифр2"), "01");
              else if (p == 141)
                RatioTextEquals(c, v.Get("Шифр2"), "02");
              else
                RatioNoCheck(c, v.Get("Шифр2"));
              // Changes only the sign printed between the two values, after the verdict is in. It
              // relies on the branches above having put at least one entry into Values.
              c.Values[0].Rel = ":";
            }},
       })
    title.push_back(std::move(r));
  const std::vector<TRatio> okved = {
      {"1", "\"Код по ОКВЭД\"", ":",
       "a) Если показатель титульного листа \"шифр страхователя, 1-я часть\"=121 или "
       "=151:\rПоле обязательно к заполнению\rб) Если показатель титульного листа \"шифр "
       "страхователя, 1-я часть\"НЕ=121 и НЕ=151:\rПоле не обязательно к заполнению",
       [cipher](const TRatioValues &v, TRatioCheck &c) {
         c.Shown = {{"Показатель \"шифр страхователя, 1-я часть\"", v.Get("Шифр1")}};
         const bool must = cipher(v) == 121 || cipher(v) == 151;
         c.Values = {{v.Get("OKVED"), ":",
                      must ? "ОБЯЗАТЕЛЬНО К ЗАПОЛНЕНИЮ" : "НЕ ОБЯЗАТЕЛЬНО К ЗАПОЛНЕНИЮ"}};
         // Passes when the code is not required or when it is filled in; blanks alone do not count
         // as filled in.
         c.Passed = !must || !StrTrim(v.Get("OKVED")).empty();
       }},
      {"2", "\"Код по ОКВЭД\"", "=",
       "a) Если показатель титульного листа \"шифр страхователя, 1-я часть\" = 121:\rДолжен "
       "принадлежать множеству кодов, перечисленных в примечании к таблице 4.1, согласно "
       "212-ФЗ от 24.07.2009 статья 58 часть 1 пункт 8",
       [cipher](const TRatioValues &v, TRatioCheck &c) {
         c.Shown = {{"Показатель \"шифр страхователя, 1-я часть\"", v.Get("Шифр1")}};
         // The membership named in the label concerns cipher 121 alone, so for others the value is
         // shown without a verdict.
         if (cipher(v) != 121) {
           RatioNoCheck(c, v.Get("OKVED"));
           return;
         }
         c.Values = {{v.Get("OKVED"), "=", "УКАЗАН"}};
         c.Passed = !StrTrim(v.Get("OKVED")).empty();
       }},
  };
  return {
      {.Heading = {"               Информационные показатели титульного листа                ¦"},
       .Ratios = title,
       .Centred = false},
      {.Heading = {}, .Outer = HeadingR1, .Ratios = okved},
  };
}

// Counts the pages of the report. With two ticks in section I, table 6.1 with 16 rows, table 8 or
// 9 present and no table 10 it gives 5 + 2 + 2 + 1 = 10.
int PageCount(const std::vector<bool> &Section1Ticks, bool Table61, int Rows61, bool Table8Or9,
              bool Table10) {
  int pages = 5 + int(std::count(Section1Ticks.begin(), Section1Ticks.end(), true));
  // Table 6.1 holds fifteen rows to a page: 15 rows take one page and 16 take two. An empty list
  // still takes one, as the table is printed with its head, and the test for 0 keeps the division
  // away from a negative number.
  if (Table61)
    pages += (Rows61 > 0 ? (Rows61 - 1) / 15 : 0) + 1;
  // Tables 8 and 9 share a page, so one flag covers both, while table 10 has its own.
  return pages + (Table8Or9 ? 1 : 0) + (Table10 ? 1 : 0);
}

} // namespace fss::f2016
