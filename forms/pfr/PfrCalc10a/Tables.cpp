/*
 * Describes the form as data: its row and column codes, title keys, storing order and window
 * pages. For sections 2, 3 and 4.2 StoreOrder and Pages build on the same row lists and prefixes,
 * so a cell such as "2_216_3" has one key in the window and in the stored document. The row and
 * key lists are built at the first call and shared by reference, while StoreOrder and Pages return
 * a new vector at each call.
 */
#include "forms/pfr/PfrCalc10a/Tables.h"

#include "forms/pfr/PfrCalc10a/PrintPages.h"
#include "forms/pfr/common/CalcTables.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/ui/LxKeys.h"

namespace pfrcalc10a {

namespace {

using KA = pfr::TTitleKind;
using P = pfr::TCalcPage;
using SS = pfr::TStoreStep;

// Section 4.3 has a second column only in row 434 (the register entry's number).
bool Absent43(const std::string &Row, const std::string &Column) {
  // Of the ten places in the grid of five rows by two columns this drops four, column 4 of rows
  // 430 to 433; the six left are the keys StoreOrder lists for the section.
  return Column == "4" && Row != "434";
}

// Row 434 holds the register entry's date (a date cell) and its number (any keys); the
// rest are amounts.
void Cells43(QLineEdit *Edit, const std::string &Row, const std::string &Column) {
  if (Row != "434")
    pfr::CellAmountTyped(Edit, Row, Column);
  else if (Column == "3")
    pfr::CellDate(Edit, Heads434[0]);
}

// The previous period's column stands after the total, before the three months, as on the
// form; the total is its sum with them.
std::vector<std::string> WithB() { return {"3", "B", "4", "5", "6"}; }

// The heads over a page's names, codes, total, previous period and months.
std::vector<std::string> HeadsWithB(const char *Total) {
  // Two heads for name and code, then five in the order of WithB: Total over 3, the previous
  // period over B, the months over 4, 5 and 6. A column added there needs its head here at the
  // same place.
  return {"Наименование показателя",
          "Код строки",
          Total,
          "Предыдущий период",
          "1 месяц",
          "2 месяц",
          "3 месяц"};
}

} // namespace

// Here 11B and 14B are row codes, not column B; StoreOrder's pass over column B does not take in
// section 1.
const std::vector<std::string> &Section1Rows() {
  static const std::vector<std::string> rows = {"100", "110", "11B", "111", "112", "113",
                                                "114", "120", "130", "140", "14B", "141",
                                                "142", "143", "144", "150"};
  return rows;
}

// Column B is left out because StoreOrder stores it in a step of its own; added here, its cells
// would be listed twice.
const std::vector<std::string> &Columns() {
  static const std::vector<std::string> columns = {"3", "4", "5", "6"};
  return columns;
}

// Storing, the page and the rounding all read this list, so a code added here reaches the three
// together; the same holds for Rows3.
const std::vector<std::string> &Rows2() {
  static const std::vector<std::string> rows = {"200", "201", "202", "210", "211", "212",
                                                "214", "215", "216", "217", "218", "220",
                                                "221", "230", "241", "242", "243", "244"};
  return rows;
}

const std::vector<std::string> &Rows3() {
  static const std::vector<std::string> rows = {
      "300", "301", "302", "310", "311", "312", "314", "315", "316", "317", "318", "320",
      "321", "330", "341", "342", "343", "344", "350", "351", "352", "360", "361", "362",
      "363", "364", "365", "370", "371", "380", "391", "392", "393", "394"};
  return rows;
}

// The shares 423, 426 and 429 are stored and shown with the rest. The rounding has its own list
// without them, so a counted row added here must be added there too.
const std::vector<std::string> &Rows42() {
  static const std::vector<std::string> rows = {"421", "422", "423", "424", "425",
                                                "426", "427", "428", "429"};
  return rows;
}

// A position is not the code: counted from 0, "10" stands at 9, but "36" at 10 and "51" at 11.
const std::vector<std::string> &TariffItems() {
  static const std::vector<std::string> items = {"01", "02", "03", "04", "05", "06",
                                                 "07", "08", "09", "10", "36", "51"};
  return items;
}

// Two keys differ only in the case of the last letter, П4_У for the total and П4_у for the
// previous period, so they must be compared with case kept.
const TRowGroup &Group41() {
  static const TRowGroup g = [] {
    TRowGroup r;
    for (const char *key :
         {"П4_Ф", "П4_И", "П4_О", "П4_Д1", "П4_Д2", "П4_У", "П4_у", "П4_1", "П4_2", "П4_3"})
      r.Keys.push_back({key});
    return r;
  }();
  return g;
}

const std::vector<pfr::TTitleKey> &TitleKeys() {
  static const std::vector<pfr::TTitleKey> keys = [] {
    std::vector<pfr::TTitleKey> k = {
        {"Firm", "EditFirm", KA::Text},
        {"FirmName", "EditFirmName", KA::Text},
        {"ULFL", "RadioButtonUL", KA::PayerUL},
        {"NumPFR", "EditNumPFR", KA::Text},
        {"NumKorrect", "EditNumKorrect", KA::Text},
        {"Period", "ComboBoxPeriod", KA::Period},
        {"Year", "EditYear", KA::Text},
        {"Pach", "EditPach", KA::Text},
        {"NumTFOMS", "EditNumTFOMS", KA::Text},
        {"INN", "EditINN", KA::Text},
        {"KPP", "EditKPP", KA::Text},
        {"OGRN", "EditOGRN", KA::Text},
        {"Tel", "EditTel", KA::Text},
        {"OKATO", "EditOKATO", KA::Text},
        {"OKVED", "EditOKVED", KA::Text},
        {"OKPO", "EditOKPO", KA::Text},
        {"OKOPF", "EditOKOPF", KA::Text},
        {"OKFS", "EditOKFS", KA::Text},
    };
    // An address part's name serves both as the stored key and as the name of its control.
    for (const char *part : AddressPartKeys)
      k.push_back({part, part, KA::Address});
    for (const pfr::TTitleKey &t : std::vector<pfr::TTitleKey>{
             {"Z_Face", "EditZ_Face", KA::TextClear},
             {"Sr_Chisl", "EditSr_Chisl", KA::TextClear},
             {"Tarif", "ComboBoxTarif", KA::Item},
             {"Page", "EditPage", KA::Text},
             {"List", "EditList", KA::Text},
             // The index as stored: one of no item leaves the category unchosen, which the
             // check then names.
             {"Plat", "ComboBoxPlat", KA::IndexOrNone},
             {"FIO1", "EditFIO1", KA::Text},
             {"Date", "EditDate", KA::Text},
             {"Doc", "EditDoc", KA::TextClear},
             {"RaschKod", "EditRaschKod", KA::TextClear},
             {"RaschPage", "EditRaschPage", KA::TextClear},
             {"DocList", "EditDocList", KA::TextClear},
             {"DateRasch", "EditDateRasch", KA::TextClear},
             {"FIO2", "EditFIO2", KA::TextClear},
             // Section 2's tariff, stored after section 1.
             {"Kod", "ComboBoxKod", KA::Item},
         })
      k.push_back(t);
    return k;
  }();
  return keys;
}

// Derived from TitleKeys, so a key added there is saved in its place without a change here. Kod is
// dropped because StoreOrder names it in a separate step after section 1.
const std::vector<std::string> &TitleSaveOrder() {
  static const std::vector<std::string> order = [] {
    std::vector<std::string> o;
    for (const pfr::TTitleKey &t : TitleKeys())
      if (std::string(t.Key) != "Kod")
        o.push_back(t.Key);
    return o;
  }();
  return order;
}

std::vector<pfr::TStoreStep> StoreOrder() {
  // Column B of the three sections gathered into one step: 18 rows of section 2, 34 of section 3
  // and 9 of 4.2 give 61 keys, from "2_200_B" on.
  std::vector<std::string> previous;
  for (const auto &[prefix, rows] :
       {std::pair{"2_", &Rows2()}, std::pair{"3_", &Rows3()}, std::pair{"4_", &Rows42()}})
    for (const std::string &key : pfr::CalcGrid(prefix, *rows, "_", {"B"}))
      previous.push_back(key);
  // Row 434 is added by hand because it alone has column 4; a full grid would list cells that
  // Absent43 keeps off the page.
  std::vector<std::string> keys43 = pfr::CalcGrid("4_3_", {"430", "431", "432", "433"}, "_", {"3"});
  keys43.insert(keys43.end(), {"4_3_434_3", "4_3_434_4"});
  return {
      {SS::Section1},
      {SS::Title, {}, {}, {"Kod"}},
      {SS::Cells, {"", pfr::CalcGrid("2_", Rows2(), "_", Columns())}},
      {SS::Cells, {"", pfr::CalcGrid("3_", Rows3(), "_", Columns())}},
      {SS::Cells, {"", pfr::CalcGrid("4_", Rows42(), "_", Columns())}},
      {SS::Cells, {"", keys43}},
      {SS::Cells, {"", pfr::CalcGrid("4_4_", {"435", "436", "437"}, "_", {"3"})}},
      {SS::Cells, {"", pfr::CalcGrid("5_", {"510", "520", "530"}, "_", {"3", "4"})}},
      {.Kind = SS::List, .Name = "R31", .BlankEmpty = true},
      {SS::Cells, {"", previous}},
      // The sheet box of section 2 is stored too: the page count of the check and the print
      // read it, and kept only in the window it would be lost at each opening.
      {SS::Box, {}, "CheckBox2", {"List2"}},
  };
}

std::vector<pfr::TCalcPage> Pages() {
  const auto grid = [](const char *Name, const char *Caption, const char *Prefix,
                       std::vector<std::string> Rows, std::vector<std::string> Cols) {
    // Prefix, row, Mid and column have to give the key that StoreOrder lists: "2_", "216", "_" and
    // "3" make "2_216_3".
    return P{.Kind = P::Grid,
             .Name = Name,
             .Caption = Caption,
             .Rows = std::move(Rows),
             .Columns = std::move(Cols),
             .Mid = "_",
             .Cells = pfr::CellAmountTyped,
             .Prefix = Prefix,
             .Always = true};
  };
  // A grid with column B whose column 3 is a total: with 100 in B and 10, 20 and 30 in the months
  // it stands at 160.
  const auto totalled = [&grid](const char *Name, const char *Caption, const char *Prefix,
                                std::vector<std::string> Rows, const char *Total) {
    P p = grid(Name, Caption, Prefix, std::move(Rows), WithB());
    p.Totals = true;
    p.Heads = HeadsWithB(Total);
    return p;
  };
  const char *sinceYear = "Всего с начала расчетного периода";
  P section2 = totalled("2", "Раздел &2", "2_", Rows2(), sinceYear);
  section2.TariffCombo = "ComboBoxKod";
  // The box's name must match the one in StoreOrder's Box step, as the combo's name above must
  // match the Kod entry of TitleKeys.
  section2.Boxes = {{"CheckBox2", "Лист", true, "Раздел печатать на отдельном листе"}};
  P section43 =
      grid("7", "Раздел 4.3 (&6)", "4_3_", {"430", "431", "432", "433", "434"}, {"3", "4"});
  section43.Absent = Absent43;
  section43.Cells = Cells43;
  section43.Heads = {std::begin(Heads43), std::end(Heads43)};
  section43.RowHeads = {{"434", {std::begin(Heads434), std::end(Heads434)}}};
  P section44 = grid("8", "Раздел 4.4 (&7)", "4_4_", {"435", "436", "437"}, {"3"});
  section44.Heads = {std::begin(Heads44), std::end(Heads44)};
  section44.Memo = Memo44Text();
  P section5 = grid("6", "Раздел 5 (&8)", "5_", {"510", "520", "530"}, {"3", "4"});
  section5.Heads = {std::begin(Heads5), std::end(Heads5)};
  // The vector's order is that of the form, but Name is not the section's number: 4.2 is page "5",
  // 4.3 is "7", 4.4 is "8" and section 5 is "6". The character after & in a caption is the
  // shortcut and differs again, so page "7" has the shortcut 6.
  return {
      {.Kind = P::Title, .Name = "Main", .Caption = "Ти&тульный", .Mid = {}, .Cells = nullptr},
      {.Kind = P::Section1,
       .Name = "1",
       .Caption = "Раздел &1",
       .Mid = {},
       .Cells = nullptr,
       .Heads = {"Наименование показателя", "Код строки", "Страховая часть", "Накопительная часть",
                 "ФФОМС", "ТФОМС"}},
      section2,
      totalled("3", "Раздел &3", "3_", Rows3(), sinceYear),
      {.Kind = P::List,
       .Name = "4",
       .Caption = "Раздел &4.1",
       .Mid = {},
       .Cells = nullptr,
       .PanelNames = {"Panel4_1"}},
      totalled("5", "Раздел 4.2 (&5)", "4_", Rows42(), sinceYear),
      section43,
      section44,
      section5,
  };
}

} // namespace pfrcalc10a
