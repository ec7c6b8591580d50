/*
 * Describes the 2017 forms as data: cells, pages, title fields, headings, row buttons, carries
 * into the next period and the rows of the F4REPORT file. The switches in TForm choose between
 * variants, so one set of functions serves several editions. The cell key ties the parts together:
 * a key from Cells must be spelled alike in Pages, RowCalcs, Carries and AccidentAttrs. The form's
 * tables 1 to 5 keep the key prefixes T6s to T10s. The 2016 file editions also use the title,
 * accident and table 1.1 attributes, so a change to those reaches both years.
 */
#include "forms/fss/common/Fss2017.h"

#include "forms/fss/common/Fss2016.h"
#include "forms/fss/common/FssPages2017.h"

namespace fss::f2017 {

namespace {

std::vector<std::string> Numbers(int From, int To) { return KindNumbers(From, To); }

// Takes rows 1_1 and 14_1 out when the form does not have them and keeps the order of the rest.
std::vector<std::string> Without11(const TForm &F, std::vector<std::string> Rows) {
  if (!F.Rows11)
    std::erase_if(Rows, [](const std::string &R) { return R == "1_1" || R == "14_1"; });
  return Rows;
}

} // namespace

// The order is the one the window shows, which is why 1_1 stands after 1 and 14_1 after 14. Cells
// and Pages both build table 2 from this list, so a row added here needs a caption as well.
std::vector<std::string> Table2Rows(const TForm &F) {
  return Without11(F, {"1",  "1_1", "2",  "3",  "4",    "5",  "6",  "7",  "8",  "9",  "10",
                       "11", "12",  "13", "14", "14_1", "15", "16", "17", "18", "19", "20"});
}

// Names each cell of the form with the kind that governs it. Rate is the kind of the resulting
// tariff in T6s9k3, left to the edition. The keys are put together from prefix, row, middle part
// and column: the first grid gives T6s1k3, T6s1kB, T6s1k4 and so on to T6s4k6.
TCellTable Cells(const TForm &F, TCellKind Rate) {
  const auto one = [](std::string Key, TCellKind Kind) { return TCellTable{{Key, Kind}}; };
  TCellTable cells = fss::CellTables({
      // Table 1.
      CellGrid("T6s", Numbers(1, 4), "k", {"3", "B", "4", "5", "6"}, TCellKind::Amount),
      one("T6s5k3", TCellKind::Tariff),
      one("T6s6k3", TCellKind::Integer),
      one("T6s7k3", TCellKind::Integer),
      one("T6s8k3", TCellKind::Date),
      one("T6s9k3", Rate),
      // Table 2.
      CellGrid("T7s", Table2Rows(F), "c3", {""}, TCellKind::Amount),
      CellGrid("T7s", Without11(F, {"1", "1_1", "2", "12", "13", "14", "14_1", "15", "16"}), "B",
               {""}, TCellKind::Amount),
      CellGrid("T7s", {"2", "15", "16"}, "c1", {"d1", "d2", "Sym1", "Sym2", "Sym3"},
               TCellKind::Amount),
      CellGrid("T7m", {"1", "2", "3"}, "", {""}, TCellKind::Text),
      CellGrid("T7s16c1pd", {"1", "2", "3"}, "", {""}, TCellKind::Date),
      CellGrid("T7s16c1pn", {"1", "2", "3"}, "", {""}, TCellKind::Text),
      // Table 3: days and sums; the days of rows 9 to 11 are a fixed "X".
      CellGrid("T8s", Numbers(1, 8), "c", {"3"}, TCellKind::Integer),
      CellGrid("T8s", {"9", "10", "11"}, "c", {"3"}, TCellKind::FixedX),
      CellGrid("T8s", Numbers(1, 11), "c", {"4"}, TCellKind::Amount),
      // Tables 4 and 5.
      CellGrid("T9s", Numbers(1, 5), "c", {"3"}, TCellKind::Integer),
      CellGrid("T10s1k", {"3", "4", "5", "6"}, "", {""}, TCellKind::Integer),
      CellGrid("T10s2k", {"7", "8"}, "", {""}, TCellKind::Integer),
      // The places neither row fills: a read-only "X", never stored.
      CellGrid("T10s1k", {"7", "8"}, "", {""}, TCellKind::Dash),
      CellGrid("T10s2k", {"3", "4", "5", "6"}, "", {""}, TCellKind::Dash),
  });
  // Only the field name of the date cells changes here; their keys stay, so whatever looks a cell
  // up by its key still finds it.
  if (F.TablesFromOne)
    for (TCellKey &c : cells)
      if (c.Kind == TCellKind::Date)
        c.Name = CellFieldName(c.Key, 5);
  return cells;
}

// Gives the place of a key's group: a key that fits a group gets that group's rank plus one, which
// leaves 0 free for the title page. There are six groups, so a presence flag such as R2T8ok gets 7
// and comes last.
int CardOrder(const std::string &Key) {
  static const std::vector<std::vector<std::string>> order = {
      {"Year"},  {AddressPartKeys.begin(), AddressPartKeys.end()},
      {"LIKV"},  {"R2OKVED", "T6s*", "T6Inv", "T6Budjet"},
      {"П61_*"}, {"T7s*", "T7m*", "T8s*", "T9s*", "T10s*"}};
  // The groups are tried before the "ok" ending, so a key that fits a group keeps its place there
  // whatever it ends with.
  if (const int rank = KeyRank(order, Key); rank >= 0)
    return rank + 1;
  // The title page first, the presence flags last.
  return Key.ends_with("ok") ? int(order.size()) + 1 : 0;
}

// Each entry ties a stored key to its control on the window, the kind of the value and a caption.
// Budv is removed after the list is built, when the form has no budget field, so the order of the
// others is the same in both variants.
std::vector<TTitleKey> TitleKeys(const TForm &F) {
  // clang-format off
  std::vector<TTitleKey> keys = {
      {"ULFL", "RadioButtonUL", TTitleKind::PayerUL, ""},
      {"StrNum", "EditStrNum", TTitleKind::RegNum10, "Регистрационный номер страхователя"},
      {"ОБСП", "EditStrNumObos", TTitleKind::Text, "Регистрационный номер обособленного подразделения"},
      {"БОСС", "EditNameRuk", TTitleKind::Text, "Ф.И.О. подписывающего"},
      {"Kod_Podch", "EditKod_Podch", TTitleKind::Text, "Код подчиненности"},
      {"НКР", "EditNomKorr", TTitleKind::Pad3, "Номер корректировки"},
      {"ПЕР", "ComboBoxPeriod", TTitleKind::Period, "Отчетный период (код)"},
      {"МЕЖ", "EditPromRas", TTitleKind::Pad2OrEmpty, "Номер обращения за выделением средств"},
      {"ГОД", "EditYear", TTitleKind::Pad4, "Календарный год"},
      {"INN", "EditINN", TTitleKind::Text, "ИНН"},
      {"KPP", "EditKPP", TTitleKind::Text, "КПП"},
      {"OGRN", "EditOGRN", TTitleKind::Text, "ОГРН"},
      {"TelIsp", "EditTelIsp", TTitleKind::Text, "Телефон"},
      {"Email", "EditEmail", TTitleKind::Text, "E-mail"},
      {"ЧСЛ", "EditKolRab", TTitleKind::Integer, "Среднесписочная численность работников"},
      {"ИНВ", "EditInval", TTitleKind::Integer, "Численность: работающих инвалидов"},
      {"ВРУС", "EditRabVred", TTitleKind::Integer, "Численность работников, занятых на работах с вредными и (или) опасными производственными факторами"},
      {"СТЦ", "EditStr", TTitleKind::Text, "Количество страниц"},
      {"ДКУ", "EditKopDoc", TTitleKind::Text, "Количество листов подтверждающих документов"},
      {"Budv", "ComboBoxBudv", TTitleKind::Combo, "Бюджетная организация"},
      {"Upoln", "ComboBoxUpoln", TTitleKind::Combo, "Подписывает"},
      {"УЛЧ", "EditDocUpoln", TTitleKind::Text, "Документ, подтверждающий полномочия представителя"},
      {"R2OKVED", "EditR2OKVED", TTitleKind::Text, "Код по ОКВЭД"},
  };
  // clang-format on
  if (!F.Budget)
    std::erase_if(keys, [](const TTitleKey &K) { return K.Key == "Budv"; });
  // Runs on the finished list, after Budv may have gone.
  TitleFiltersSet(keys);
  return keys;
}

namespace {

// A row's caption on the window: its code and the caption the form gives it.
std::string RowCaption(int Table, const std::string &Row) {
  // Table is the form's own number from 1 to 5, not the one in the cell keys: table 2 has the T7s
  // cells.
  return "стр. " + Row + "  " + fss::Fss2017RowCaption(Table, Row);
}

} // namespace

// Builds the rows of the five tables first and then the pages that hold them. Within a row the
// keys stand in the order of the page's Heads after the first, empty one, so a column moved in one
// must be moved in the other: in table 1 the second head is the previous period and the second key
// is kB.
std::vector<TCellPage> Pages(const TForm &F, const TCellTable &Cells, const TPageLayout &Layout) {
  std::vector<TCellRow> t1;
  for (const std::string r : {"1", "2", "3", "4"})
    t1.push_back({RowCaption(1, r),
                  {"T6s" + r + "k3", "T6s" + r + "kB", "T6s" + r + "k4", "T6s" + r + "k5",
                   "T6s" + r + "k6"}});
  // These rows have a single value, in column 3.
  for (const std::string r : {"5", "6", "7", "8", "9"})
    t1.push_back({RowCaption(1, r), {"T6s" + r + "k3"}});
  std::vector<TCellRow> t2;
  // Makes the printed code from the row's key, 14_1 becoming 14.1. It works on a copy, because the
  // cell keys below still need the underscore.
  const auto code = [](std::string R) {
    for (char &c : R)
      if (c == '_')
        c = '.';
    return R;
  };
  for (const std::string &r : Table2Rows(F)) {
    // Cells decides whether there is a previous-period cell. A row without one, such as row 3,
    // gets an empty key, which keeps that column's place in the row.
    TCellRow row{RowCaption(2, code(r)), {"T7s" + r + "c3"}};
    if (CellKindOf(Cells, "T7s" + r + "B") == TCellKind::Amount)
      row.Keys.push_back("T7s" + r + "B");
    else
      row.Keys.push_back("");
    // The five extra keys go under the start of the period, the last three months together and the
    // single months.
    if (r == "2" || r == "15" || r == "16")
      for (const char *c : {"d1", "d2", "Sym1", "Sym2", "Sym3"})
        row.Keys.push_back("T7s" + r + "c1" + c);
    // The months' names beside rows 2 and 15, row 2's the stored ones.
    if (r == "2" || r == "15")
      row.CaptionKeys = {"T7m1", "T7m2", "T7m3"};
    t2.push_back(row);
  }
  t2.push_back({"плат. поруч. (дата)", {"T7s16c1pd1", "T7s16c1pd2", "T7s16c1pd3"}});
  t2.push_back({"плат. поруч. (№)", {"T7s16c1pn1", "T7s16c1pn2", "T7s16c1pn3"}});
  std::vector<TCellRow> t3, t4;
  // Rows 9 to 11 are laid out like the others; their days cell is the fixed "X" from Cells.
  for (const std::string &r : KindNumbers(1, 11))
    t3.push_back({RowCaption(3, r), {"T8s" + r + "c3", "T8s" + r + "c4"}});
  for (const std::string &r : KindNumbers(1, 5))
    t4.push_back({RowCaption(4, r), {"T9s" + r + "c3"}});
  // Both rows take all six columns to stay aligned. The places a row does not use are the dash
  // cells of Cells: columns 7 and 8 in row 1, columns 3 to 6 in row 2.
  const auto t5Keys = [](const std::string &Row) {
    std::vector<std::string> k;
    for (const char *c : {"3", "4", "5", "6", "7", "8"})
      k.push_back("T10s" + Row + "k" + c);
    return k;
  };
  const std::vector<TCellRow> t5 = {{RowCaption(5, "1"), t5Keys("1")},
                                    {RowCaption(5, "2"), t5Keys("2")}};
  // The page names are the ones Headings uses to place its lines, and the tick boxes are those of
  // TickKeys, so a renamed page or box must be renamed there too. In Heads the column number and
  // its text are divided by a line break; the ampersand in a caption marks the shortcut key.
  return {
      {.Name = "TabSheetT1",
       .Caption = "Таблица &1",
       .Heads = {"", "3\nВсего с начала расчетного периода", "Пред.\nза предыдущий отчетный период",
                 "4\n1 месяц", "5\n2 месяц", "6\n3 месяц"},
       .Rows = t1,
       .Ticks = {"CheckBoxR2T6Inv", "Л&ьгота 60%", "CheckBoxR2T6Budjet",
                 "Частичное финансирование из б&юджета"},
       .Layout = Layout},
      {.Name = "TabSheetT2",
       .Caption = "Таблица &2",
       .Heads = {"", "3\nСумма", "Пред.\nза предыдущий отчетный период",
                 "на начало отчетного периода", "за последние три месяца отчетного периода",
                 "1 месяц", "2 месяц", "3 месяц"},
       .Rows = t2,
       .Layout = Layout},
      {.Name = "TabSheetT3",
       .Caption = "Таблица &3",
       .Tick = "CheckBoxR2T8ok",
       .Heads = {"", "3\nКоличество дней", "4\nСумма (руб., коп.)"},
       .Rows = t3,
       .Layout = Layout},
      {.Name = "TabSheetT4",
       .Caption = "Таблица &4",
       .Tick = "CheckBoxR2T9ok",
       .Heads = {"", "3\nЧисленность пострадавших человек"},
       .Rows = t4,
       .Layout = Layout},
      {.Name = "TabSheetT5",
       .Caption = "Таблица &5",
       .Tick = "CheckBoxR2T10ok",
       .Heads = {"", "3\nОбщее количество рабочих мест страхователя", "4\nвсего", "5\n3 класс",
                 "6\n4 класс",
                 "7\nКоличество работников, занятых на работах с вредными и (или) опасными "
                 "производственными факторами, подлежащих обязательным предварительным и "
                 "периодическим медицинским осмотрам",
                 "8\nКоличество работников, прошедших обязательные предварительные и "
                 "периодические медицинские осмотры"},
       .Rows = t5,
       .Layout = Layout},
  };
}

// Each entry is the page, the label on it and the text. The list is made on the first call and
// shared after that. TabSheetR2T61 is named here although Pages does not build it.
const std::vector<THeading> &Headings() {
  // clang-format off
  static const std::vector<THeading> headings = {
      {TitlePageName, "LabelTop0", "РАСЧЕТ"},
      // The 2017 forms' own title (fault mended: the older forms' title, of temporary disability
      // insurance too and with its misprints, misnamed the calculation on its paper).
      {TitlePageName, "LabelTop1", "по начисленным и уплаченным страховым взносам на обязательное социальное страхование от несчастных случаев на производстве и профессиональных заболеваний, а также по расходам на выплату страхового обеспечения"},
      {"TabSheetT1", "LabelR2T6_Top0", "РАСЧЕТ ПО НАЧИСЛЕННЫМ, УПЛАЧЕННЫМ СТРАХОВЫМ ВЗНОСАМ НА ОБЯЗАТЕЛЬНОЕ СОЦИАЛЬНОЕ СТРАХОВАНИЕ ОТ НЕСЧАСТНЫХ СЛУЧАЕВ НА ПРОИЗВОДСТВЕ И ПРОФЕССИОНАЛЬНЫХ ЗАБОЛЕВАНИЙ"},
      {"TabSheetT1", "LabelR2T6_Top2", "Таблица 1"},
      {"TabSheetT1", "LabelR2T6_Top1", "РАСЧЕТ БАЗЫ ДЛЯ НАЧИСЛЕНИЯ СТРАХОВЫХ ВЗНОСОВ"},
      {"TabSheetR2T61", "LabelR2T61_Top0", "Таблица 1.1"},
      {"TabSheetR2T61", "LabelR2T61_Top1", "СВЕДЕНИЯ НЕОБХОДИМЫЕ ДЛЯ ИСЧИСЛЕНИЯ СТРАХОВЫХ ВЗНОСОВ СТРАХОВАТЕЛЯМИ, УКАЗАННЫМИ В ПУНКТЕ 2.1 СТАТЬИ 22 ФЕДЕРАЛЬНОГО ЗАКОНА ОТ 24 ИЮЛЯ 1998 Г. №125-ФЗ"},
      {"TabSheetT2", "LabelR2T7_Top1", "Таблица 2"},
      {"TabSheetT2", "LabelR2T7_Top0", "РАСЧЕТЫ ПО ОБЯЗАТЕЛЬНОМУ СОЦИАЛЬНОМУ СТРАХОВАНИЮ ОТ НЕСЧАСТНЫХ СЛУЧАЕВ НА ПРОИЗВОДСТВЕ И ПРОФЕССИОНАЛЬНЫХ ЗАБОЛЕВАНИЙ"},
      {"TabSheetT3", "LabelR2T8_Top1", "Таблица 3"},
      {"TabSheetT3", "LabelR2T8_Top0", "РАСХОДЫ ПО ОБЯЗАТЕЛЬНОМУ СОЦИАЛЬНОМУ СТРАХОВАНИЮ ОТ НЕСЧАСТНЫХ СЛУЧАЕВ НА ПРОИЗВОДСТВЕ И ПРОФЕССИОНАЛЬНЫХ ЗАБОЛЕВАНИЙ"},
      {"TabSheetT4", "LabelR2T9_Top1", "Таблица 4"},
      {"TabSheetT4", "LabelR2T9_Top0", "ЧИСЛЕННОСТЬ ПОСТРАДАВШИХ (ЗАСТРАХОВАННЫХ) В СВЯЗИ СО СТРАХОВЫМИ СЛУЧАЯМИ В ОТЧЕТНОМ ПЕРИОДЕ "},
      {"TabSheetT5", "LabelR2T10_Top1", "Таблица 5"},
      {"TabSheetT5", "LabelR2T10_Top0", "СВЕДЕНИЯ О РЕЗУЛЬТАТАХ ПРОВЕДЕННОЙ СПЕЦИАЛЬНОЙ ОЦЕНКИ УСЛОВИЙ ТРУДА И ПРОВЕДЕННЫХ ОБЯЗАТЕЛЬНЫХ ПРЕДВАРИТЕЛЬНЫХ И ПЕРИОДИЧЕСКИХ МЕДИЦИНСКИХ ОСМОТРОВ РАБОТНИКОВ НА НАЧАЛО ГОДА"},
      {"TabSheetT5", "LabelR2T10down0", "* В соответствии со статьей 27 Федерального закона от 28 декабря 2013 г. №426-ФЗ \"О специальной оценке условий труда\" результаты проведенной до дня его вступления в силу аттестации рабочих мест по условиям труда действительны в течение пяти лет со дня ее завершения"},
  };
  // clang-format on
  return headings;
}

// Ties the stored flags to their tick boxes. The file uses the same flags: AccidentAttrs leaves
// out tables 3, 4 and 5 unless R2T8ok, R2T9ok and R2T10ok are "1", and DogovRow asks for R2T61ok.
const std::vector<TTitleKey> &TickKeys() {
  static const std::vector<TTitleKey> keys = {
      {"T6Inv", "CheckBoxR2T6Inv", TTitleKind::Tick},
      {"T6Budjet", "CheckBoxR2T6Budjet", TTitleKind::Tick},
      {"R2T61ok", "CheckBoxR2T61ok", TTitleKind::Tick},
      {"R2T8ok", "CheckBoxR2T8ok", TTitleKind::Tick},
      {"R2T9ok", "CheckBoxR2T9ok", TTitleKind::Tick},
      {"R2T10ok", "CheckBoxR2T10ok", TTitleKind::Tick},
  };
  return keys;
}

const std::vector<std::string> &AddressKeys() {
  static const std::vector<std::string> keys = {"РС",  "РСН", "РИ",  "РР",  "РРН", "РРС", "РЙ",
                                                "РЙН", "РЙС", "РГ",  "РГН", "РГС", "РП",  "РПН",
                                                "РПС", "РУ",  "РУН", "РУС", "РД",  "РО",  "РК"};
  return keys;
}

// Lists the sums behind the row buttons. Several entries may name the same button, which then
// fills several cells. Own holds the edition's additional entries and is placed between the
// quarter sums of table 2 and its row 12.
TRowCalcTable RowCalcs(const TRowCalcTable &Own) {
  TRowCalcTable t;
  // Table 1: a row's total from the previous period and the months.
  for (const std::string r : {"1", "2", "3", "4"}) {
    // With 100 in T6s1kB and 10, 20 and 30 in the months, the button of row 1 puts 160 into
    // T6s1k3.
    const std::string p = "T6s" + r + "k";
    t.push_back({.Button = "ButtonR2T6s" + r + "k3",
                 .Target = p + "3",
                 .Operands = {Plus(p + "B"), Plus(p + "4"), Plus(p + "5"), Plus(p + "6")},
                 .Focus = "EditR2" + p + "3"});
  }
  // Row 3 is row 1 less row 2, column by column, all on one button: 500 less 120 gives 380.
  for (const std::string c : {"3", "4", "5", "6"})
    t.push_back({.Button = "ButtonR2T6s3k2",
                 .Target = "T6s3k" + c,
                 .Operands = {Plus("T6s1k" + c), Less("T6s2k" + c)}});
  // The fifth target of the same button. The previous period is calculated only while
  // CheckBoxBefOK is ticked, so without the tick the button leaves that cell alone.
  t.push_back({.Button = "ButtonR2T6s3k2",
               .Target = "T6s3kB",
               .Operands = {Plus("T6s1kB"), Less("T6s2kB")},
               .IfTicked = "CheckBoxBefOK"});
  // Table 2.
  for (const std::string r : {"2", "15", "16"}) {
    // Two buttons for each row, the second reading what the first wrote. Months of 10, 20 and 30
    // give 60 in d2; with 100 in d1 the second then gives 160 in c3. Pressed alone, the second
    // adds whatever d2 holds at that moment.
    const std::string p = "T7s" + r + "c1";
    t.push_back({.Button = "ButtonR2T7s" + r + "c1d2",
                 .Target = p + "d2",
                 .Operands = {Plus(p + "Sym1"), Plus(p + "Sym2"), Plus(p + "Sym3")},
                 .Float = true,
                 .Hint = "Рассчитать сумму за отчетный квартал"});
    t.push_back({.Button = "ButtonR2T7s" + r + "c2",
                 .Target = "T7s" + r + "c3",
                 .Operands = {Plus(p + "d1"), Plus(p + "d2")}});
  }
  t.insert(t.end(), Own.begin(), Own.end());
  // Row 12 is the sum of its two parts, rows 13 and 14.
  t.push_back({.Button = "ButtonR2T7s12c2",
               .Target = "T7s12c3",
               .Operands = {Plus("T7s13c3"), Plus("T7s14c3")}});
  // Table 3.
  for (const std::string c : {"3", "4"}) {
    // Each button of this loop has two entries, one for the days in column 3 and one for the sums
    // in column 4, so both columns are filled together.
    t.push_back({.Button = "ButtonR2T8s1c2",
                 .Target = "T8s1c" + c,
                 .Operands = {Plus("T8s2c" + c), Plus("T8s3c" + c)},
                 .Focus = "EditR2T8s5c3",
                 .Hint = "Рассчитать (стр.2 + стр.3)"});
    t.push_back({.Button = "ButtonR2T8s4c2",
                 .Target = "T8s4c" + c,
                 .Operands = {Plus("T8s5c" + c), Plus("T8s6c" + c)},
                 .Focus = "EditR2T8s8c3",
                 .Hint = "Рассчитать (стр.5 + стр.6)"});
    // A single operand makes the sum a copy: row 7 takes the value of row 8.
    t.push_back({.Button = "ButtonR2T8s7c2",
                 .Target = "T8s7c" + c,
                 .Operands = {Plus("T8s8c" + c)},
                 .Focus = "EditR2T8s9c4",
                 .Hint = "Рассчитать (стр.8)"});
  }
  // Column 4 alone, as the days of rows 9 to 11 are a fixed "X". Rows 1, 4 and 7 are themselves
  // results of the buttons above, so those have to be run first: 300, 200, 100 and 50 in rows 1,
  // 4, 7 and 9 give 650.
  t.push_back({.Button = "ButtonR2T8s10c2",
               .Target = "T8s10c4",
               .Operands = {Plus("T8s1c4"), Plus("T8s4c4"), Plus("T8s7c4"), Plus("T8s9c4")},
               .Focus = "ButtonR2T8s11c2",
               .Hint = "Рассчитать (стр.1+4+7+9)"});
  // Reads row 10, so it belongs after that row's button, which is also where that button moves the
  // focus.
  t.push_back({.Button = "ButtonR2T8s11c2",
               .Target = "T8s11c4",
               .Operands = {Plus("T8s10c4")},
               .Focus = "PageControl1",
               .Hint = "Скопировать стр.10 в стр.11"});
  // Table 4.
  t.push_back({.Button = "ButtonR2T9s4c2",
               .Target = "T9s4c3",
               .Operands = {Plus("T9s1c3"), Plus("T9s3c3")},
               .Hint = "Рассчитать (стр.1+3)"});
  return t;
}

// Adds to an edition what the 2017 windows have in common. The signer's document field is open for
// item 1 and while nothing is chosen, which a negative index stands for. The budget tick is added
// to the controls already disabled, so the edition's own entries stay.
void WindowLookSet(TFssEdition &E) {
  E.ARusClearHint = "Стереть адрес по КЛАДР";
  E.SignerDocEnabled = [](int Item) { return Item == 1 || Item < 0; };
  E.Disabled.push_back("CheckBoxR2T6Budjet");
}

// The buttons are named as the 2016 forms name theirs, so their captions read the same way.
std::string RowCalcCaption(const std::string &Button) { return f2016::RowCalcCaption(Button); }

namespace {

// Puts the lists one after another without sorting or removing repeats. The result is built in a
// list of its own, so a caller may pass a list and assign the result back to it, as the loops
// below do.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> Parts) {
  std::vector<std::string> all;
  for (const auto &p : Parts)
    all.insert(all.end(), p.begin(), p.end());
  return all;
}

std::vector<std::string> Section1Of16bMake() {
  const auto grid = KindKeyGrid;
  const std::vector<std::string> months = {"Sym1", "Sym2", "Sym3"};
  // Row 2 is written out by hand because the names of the months, T1m1 to T1m3, stand between its
  // quarter total and its month sums. The loop for rows 3, 5, 6 and 15 has nothing in between.
  std::vector<std::string> t1 = {"T1s1c3", "T1s1B", "T1s2c1d1", "T1s2c1d2", "T1m1", "T1m2", "T1m3"};
  t1 = Join({t1, grid("T1s2c1", {""}, "", months), {"T1s2c3", "T1s2B"}});
  for (const std::string r : {"3", "5", "6", "15"})
    t1 = Join({t1,
               grid("T1s" + r + "c1", {""}, "", Join({{"d1", "d2"}, months})),
               {"T1s" + r + "c3", "T1s" + r + "B"}});
  t1 = Join({t1, {"T1s4c3"}, grid("T1s", Numbers(7, 11), "c", {"3"})});
  for (const std::string r : {"12", "13", "14"})
    t1 = Join({t1, {"T1s" + r + "c3", "T1s" + r + "B"}});
  // Row 16 has the dates and numbers of its three payment orders before the month sums.
  t1 = Join({t1,
             {"T1s16c1d1", "T1s16c1d2"},
             grid("T1s16c1", {""}, "", {"pd1", "pd2", "pd3", "pn1", "pn2", "pn3"}),
             grid("T1s16c1", {""}, "", months),
             {"T1s16c3", "T1s16B"},
             grid("T1s", Numbers(17, 20), "c", {"3"})});
  // The rows differ in the columns they have: rows 3 and 4 lack column 5, rows 7 and 8 have
  // columns 3 and 4, rows 12 and 14 lack column 1, and rows 13, 15 and 16 have columns 4 and 5.
  // The T2NS numbers pass from 8 to 10.
  std::vector<std::string> t2 =
      Join({grid("T2s", {"1", "2", "5", "6", "9", "10", "11"}, "c", {"1", "3", "4", "5"}),
            grid("T2s", {"3", "4"}, "c", {"1", "3", "4"}), grid("T2s", {"7", "8"}, "c", {"3", "4"}),
            grid("T2s", {"12", "14"}, "c", {"3", "4", "5"}),
            grid("T2s", {"13", "15", "16"}, "c", {"4", "5"}), grid("T2NS", Numbers(1, 8), "", {""}),
            grid("T2NS", Numbers(10, 14), "", {""})});
  // For each row the four columns 3 to 6 and then its previous-period cell.
  std::vector<std::string> t3;
  for (const std::string &r : Numbers(1, 8))
    t3 = Join({t3, grid("T3s" + r + "c", {""}, "", Numbers(3, 6)), {"T3s" + r + "B"}});
  const std::vector<std::string> t4 =
      Join({grid("T4s", Numbers(1, 3), "c", Numbers(3, 6)),
            grid("T41s", Numbers(1, 6), "c", Numbers(3, 6)),
            grid("T42s", Numbers(1, 5), "c", {"3", "4"}), grid("T43s", Numbers(1, 3), "c", {"3"}),
            grid("T44s", Numbers(1, 5), "c", {"3", "4"})});
  // Row 3 goes from column 11 straight to 15. Rows 4 to 6 do the same and end at column 17.
  std::vector<std::string> t5 =
      Join({grid("T5s", {"1", "2"}, "c", Numbers(3, 20)),
            grid("T5s3c", {""}, "", Join({Numbers(3, 11), Numbers(15, 20)}))});
  for (const std::string r : {"4", "5", "6"})
    t5 = Join({t5, grid("T5s" + r + "c", {""}, "", Join({Numbers(3, 11), Numbers(15, 17)}))});
  t5 = Join({t5,
             grid("T5s7c", {""}, "", Numbers(3, 5)),
             {"T5s8c5"},
             grid("T5s9c", {""}, "",
                  {"3", "5", "6", "8", "9", "11", "12", "14", "15", "17", "18", "20"})});
  return Join(
      {{"R1T2ok", "R1T31ok", "R1T42ok", "R1T43ok", "R1T44ok", "R1T45ok", "R1T5ok", "OKVED"},
       t1,
       t2,
       t3,
       {"П3_1_Ф", "П3_1_И", "П3_1_О", "П3_1_Н", "П3_1_С", "П3_1_Г"},
       t4,
       {"П45_н", "П45_в", "П45_к", "П45_д1", "П45_д2", "П45_У", "П45_1", "П45_2", "П45_3", "П45_у"},
       t5});
}

} // namespace

// The title key and cells that a form has only through its switches: Budv with Budget, rows 1_1
// and 14_1 with Rows11. A change to what those switches add belongs here too.
const std::vector<std::string> &Keys17bOnly() {
  static const std::vector<std::string> keys = {"Budv", "T7s1_1c3", "T7s1_1B", "T7s14_1c3",
                                                "T7s14_1B"};
  return keys;
}

// The list is put together once, on the first call, and the same object is returned after that.
const std::vector<std::string> &Section1Of16b() {
  static const std::vector<std::string> keys = Section1Of16bMake();
  return keys;
}

// A star in the target stands for each entry of Rows, and the same entry is put into the source.
// Within the year row 1 of table 1 thus takes T6s1kB from T6s1k3. In table 2 the total of rows 2,
// 15 and 16 goes to two places, the previous period and the start of the period in c1d1. At the
// year's end the balance in row 19 opens row 1, and rows 9, 10 and 11 open rows 12, 13 and 14.
TCarryTable Carries(const TForm &F) {
  TCarryTable t = {
      // Within a year: the totals become the previous period's.
      {.When = TCarryWhen::InYear,
       .Target = "T6s*kB",
       .Sources = {"T6s*k3"},
       .Rows = {"1", "2", "3", "4"}},
      {.When = TCarryWhen::InYear,
       .Target = "T7s*B",
       .Sources = {"T7s*c3"},
       .Rows = {"1", "2", "12", "13", "14", "15", "16"}},
      {.When = TCarryWhen::InYear,
       .Target = "T7s*c1d1",
       .Sources = {"T7s*c3"},
       .Rows = {"2", "15", "16"}},
      // At the year's end: the closing balances open the new year.
      {.When = TCarryWhen::NewYear,
       .Target = "T6s*kB",
       .Act = TCarryAct::Set,
       .Rows = {"1", "2", "3", "4"}},
      {.When = TCarryWhen::NewYear, .Target = "T7s1c3", .Sources = {"T7s19c3"}},
      {.When = TCarryWhen::NewYear, .Target = "T7s12c3", .Sources = {"T7s9c3"}},
      {.When = TCarryWhen::NewYear, .Target = "T7s13c3", .Sources = {"T7s10c3"}},
      {.When = TCarryWhen::NewYear, .Target = "T7s14c3", .Sources = {"T7s11c3"}},
      {.When = TCarryWhen::NewYear,
       .Target = "T7s*B",
       .Sources = {"T7s*c3"},
       .Rows = {"1", "12", "13", "14"}},
      {.When = TCarryWhen::NewYear,
       .Target = "T7s*",
       .Act = TCarryAct::Set,
       .Rows = Without11(F, {"1_1c3", "1_1B", "14_1c3", "14_1B", "2B", "15B", "16B", "2c1d1",
                             "15c1d1", "16c1d1"})},
  };
  return t;
}

// Builds a list for each table and joins them at the end: table 1 if the form asks for it, table 2
// in any case, and tables 3 to 5 with their ticks as conditions. The conditions are kept in the
// attributes, so they are decided when the file is written and not when this list is made.
std::vector<TXmlAttr> AccidentAttrs(const TForm &F) {
  const auto sums = [](std::vector<std::pair<std::string, std::string>> Pairs) {
    std::vector<TXmlAttr> a;
    for (auto &[name, key] : Pairs)
      a.push_back(F4Sum(name, key));
    return a;
  };
  // Puts the same condition on every attribute of a table. The tables share one element, so a
  // condition on the element would take the others with it.
  const auto when = [](std::vector<TXmlAttr> Attrs, const std::string &Tick) {
    for (TXmlAttr &a : Attrs)
      a = F4When(std::move(a), Tick, "1");
    return Attrs;
  };
  // Rows 2, 3 and 4 of table 1, each with its total and three months: T1R3C2 is the total of row 3
  // and C1 to C3 are its months. Row 1 has no attribute of its own; it is the sum of rows 2 and 3.
  std::vector<TXmlAttr> info = sums({{"NC", "T6s2k3"},
                                     {"NC1", "T6s2k4"},
                                     {"NC2", "T6s2k5"},
                                     {"NC3", "T6s2k6"},
                                     {"T1R3C2", "T6s3k3"},
                                     {"C1", "T6s3k4"},
                                     {"C2", "T6s3k5"},
                                     {"C3", "T6s3k6"},
                                     {"T1R5C2", "T6s4k3"},
                                     {"I1", "T6s4k4"},
                                     {"I2", "T6s4k5"},
                                     {"I3", "T6s4k6"}});
  const std::vector<TXmlAttr> rates = {
      F4Dec("RATE_MIS", "T6s5k3", 1),     F4IntNonZero("RATE_DEC", "T6s6k3"),
      F4IntNonZero("RATE_INC", "T6s7k3"), F4DateDMYNonEmpty("INC_DATE", "T6s8k3"),
      F4Tick("IS_INV", "T6Inv"),          F4Tick("IS_BUDJET", "T6Budjet")};
  // Rows 2, 15 and 16 give the start of the period and the single months; their quarter sums and
  // totals are not written. Rows 8, 10, 13 and 18 have no attribute.
  std::vector<TXmlAttr> t2 =
      sums({{"T7R1C1", "T7s1c3"},       {"T7R41C1", "T7s1_1c3"},    {"T7R3C1", "T7s2c1d1"},
            {"T7R5C1", "T7s2c1Sym1"},   {"T7R6C1", "T7s2c1Sym2"},   {"T7R7C1", "T7s2c1Sym3"},
            {"T7R9C1", "T7s3c3"},       {"T7R13C1", "T7s4c3"},      {"T7R11C1", "T7s5c3"},
            {"T7R16C1", "T7s6c3"},      {"T7R17C61", "T7s7c3"},     {"T7R18C1", "T7s9c3"},
            {"T7R39C1", "T7s11c3"},     {"T7R19C1", "T7s12c3"},     {"T7R40C1", "T7s14c3"},
            {"T7R42C1", "T7s14_1c3"},   {"T7R21C1", "T7s15c1d1"},   {"T7R23C1", "T7s15c1Sym1"},
            {"T7R24C1", "T7s15c1Sym2"}, {"T7R25C1", "T7s15c1Sym3"}, {"T7R27C1", "T7s16c1d1"},
            {"T7R29C1", "T7s16c1Sym1"}, {"T7R30C1", "T7s16c1Sym2"}, {"T7R31C1", "T7s16c1Sym3"},
            {"T7R38C1", "T7s17c3"},     {"T7R34C1", "T7s19c3"},     {"T7R35C1", "T7s20c3"}});
  std::vector<TXmlAttr> t3;
  const std::pair<const char *, const char *> t3rows[] = {
      {"T6R3", "1"},  {"T6R13", "2"}, {"T6R4", "3"}, {"T6R8", "4"},
      {"T6R14", "5"}, {"T6R9", "6"},  {"T6R5", "7"}, {"T6R6", "8"}};
  // Each row writes its days as C1 and its sum as C2: row 2 gives T6R13C1 from T8s2c3 and T6R13C2
  // from T8s2c4. Rows 9 and 11 follow with the sum alone, since their days are a fixed "X", and
  // row 10 is not written.
  for (const auto &[attr, row] : t3rows) {
    t3.push_back(F4IntNonZero(std::string(attr) + "C1", std::string("T8s") + row + "c3"));
    t3.push_back(F4Sum(std::string(attr) + "C2", std::string("T8s") + row + "c4"));
  }
  t3.push_back(F4Sum("T6R10C2", "T8s9c4"));
  t3.push_back(F4Sum("T6R11C2", "T8s11c4"));
  // Row 4, which its button makes from rows 1 and 3, has no attribute.
  const std::vector<TXmlAttr> t4 = {F4IntNonZero("M1", "T9s1c3"), F4IntNonZero("M2", "T9s2c3"),
                                    F4IntNonZero("M3", "T9s3c3"), F4IntNonZero("M5", "T9s5c3")};
  // These are the six cells of table 5 that take numbers; the dash cells of both rows stay out.
  const std::vector<TXmlAttr> t5 = {
      F4IntNonZero("ATT_C1", "T10s1k3"),  F4IntNonZero("ATT_C2", "T10s1k4"),
      F4IntNonZero("ATT_CL3", "T10s1k5"), F4IntNonZero("ATT_CL4", "T10s1k6"),
      F4IntNonZero("MED_C1", "T10s2k7"),  F4IntNonZero("MED_C2", "T10s2k8")};
  // The rows are found by attribute name, so the two names must stay the same as in the list
  // above.
  if (!F.Rows11)
    std::erase_if(t2, [](const TXmlAttr &A) { return A.Name == "T7R41C1" || A.Name == "T7R42C1"; });
  if (!F.Table1)
    info.clear();
  // The order of the parts is the order of the attributes in the element. Without table 1 its sums
  // were cleared above, and its rates are replaced here by an empty list.
  for (const auto &part : {F.Table1 ? rates : std::vector<TXmlAttr>{}, t2, when(t3, "R2T8ok"),
                           when(t4, "R2T9ok"), when(t5, "R2T10ok")})
    info.insert(info.end(), part.begin(), part.end());
  return info;
}

// One element for each row of the list П61, and none at all unless the tick R2T61ok is set. Some
// keys differ only in the case of a letter: П61_У is the total in FOT_P, while П61_у1 is the first
// month in C1.
TXmlRow DogovRow() {
  return {.Level = 2,
          .Name = "F4DOGOV",
          .Attrs = {F4Text("REG_NUM_P", "П61_ФСС"), F4Text("INN_P", "П61_ИНН"),
                    F4Text("OKVED_P", "П61_ОКВЭД"), F4Int("WRK_P", "П61_Ч"),
                    F4Sum("FOT_P", "П61_У"), F4Sum("FOTINV_P", "П61_И"), F4Sum("C1", "П61_у1"),
                    F4Sum("I1", "П61_и1"), F4Sum("C2", "П61_у2"), F4Sum("I2", "П61_и2"),
                    F4Sum("C3", "П61_у3"), F4Sum("I3", "П61_и3"), F4Dec("RATE_MIS_P", "П61_%", 1),
                    F4Dec("MIS_ALL_P", "П61_%%", 2)},
          .When = XmlIfEquals("R2T61ok", "1"),
          .Each = "П61"};
}

// The address line goes out whenever its field holds text: blanks write it empty.
std::vector<TXmlAttr> TitleHeadAttrs() {
  // F4Edition and the 2016 F4EditionOf both begin their title with this list and put their own
  // counts and codes after it, so an attribute added here appears in the files of both years.
  return {F4Text("REG_NUM", "StrNum"),
          F4Text("KPS_NUM", "Kod_Podch"),
          F4Int("YEAR_NUM", "Year"),
          F4IntPad("QUART_NUM", "ПЕР", 2),
          F4IntNonZero("NumCorr", "НКР"),
          F4IntNonZero("NumDot", "МЕЖ"),
          F4Tick("LIKV", "LIKV"),
          F4Text("NAME", "NAME"),
          F4Text("INN", "INN"),
          F4KppPadNonZero("KPP", "KPP"),
          F4TextNonEmpty("OGRN", "OGRN"),
          F4TextNonEmpty("PHONE", "TelIsp"),
          F4TextIfTyped("CADDR", "CADDR"),
          F4TextNonEmpty("EMAIL", "Email")};
}

// Comes after the counts in the title. The document of the representative is written only when
// Upoln is "2".
std::vector<TXmlAttr> TitleSignAttrs() {
  return {F4IntNonZero("Upoln", "Upoln"), F4Text("CEO", "БОСС"), F4DateYMD("CRE_DATE", "DocDate"),
          F4When(F4Text("UpolnDoc", "УЛЧ"), "Upoln", "2")};
}

// Puts together the title, then the table of rows: the title, the calculation with its payment
// orders, and table 1.1, with a label and a step around each part. Steps and StepsShown come from
// the caller; the table itself holds four steps.
TF4Edition F4Edition(const std::string &Version, const TForm &F, int Steps, bool StepsShown) {
  const std::vector<TXmlAttr> info = AccidentAttrs(F);
  std::vector<TXmlAttr> title = TitleHeadAttrs();
  for (TXmlAttr &a :
       std::vector<TXmlAttr>{F4TextNonEmpty("OKVED", "R2OKVED"), F4Int("T1R1C2", "ЧСЛ"),
                             F4IntNonZero("T1R4C2", "ИНВ"), F4IntNonZero("T1R6C2", "ВРУС")})
    title.push_back(std::move(a));
  for (TXmlAttr &a : TitleSignAttrs())
    title.push_back(std::move(a));
  // Added for every form and taken out again below when the form has no budget field.
  title.push_back(F4IntNonZero("BO_IF", "Budv"));

  // The gauge steps once each part is written, after its label.
  TXmlTable t = {
      F4Root(),
      F4Label("Титул", 2),
      {.Level = 2, .Name = "TITLE", .Attrs = std::move(title)},
      F4Step(2, StepsShown),
      F4Label("Расчет", 2),
      {.Level = 2, .Name = "F4INFO", .Attrs = info},
  };
  // The orders follow F4INFO directly, as they carry a level but name no parent. The first reads
  // T7s16c1pd1, T7s16c1pn1 and T7s16c1Sym1.
  for (const std::string k : {"1", "2", "3"}) {
    const std::string pd = "T7s16c1pd" + k, pn = "T7s16c1pn" + k;
    t.push_back(
        {.Level = 4,
         .Name = "PAYM_ORDER",
         .Attrs = {F4Text("NUM", pn), F4DateDMY("DT", pd), F4SumAlways("SUM", "T7s16c1Sym" + k)},
         .When = [pd, pn](const TXmlScope &S) {
           // An order needs a date or a number; a month's sum alone writes none.
           return !S.Value(pd).empty() || !S.Value(pn).empty();
         }});
  }
  t.push_back(F4Step(2, StepsShown));
  t.push_back(F4Label("Самостоятельные классификационные единицы", 2));
  t.push_back(F4Step(2, StepsShown));
  t.push_back(F4Label("Таблица 1.1", 2));
  t.push_back(DogovRow());
  t.push_back(F4Step(2, StepsShown));
  // Index 2 is TITLE, after the root and the first label. A row put in before it would make this
  // line search another element and leave BO_IF in the title.
  if (!F.Budget)
    std::erase_if(t[2].Attrs, [](const TXmlAttr &A) { return A.Name == "BO_IF"; });
  // The first step follows StepsShown here, whereas the 2016 editions show it in every case.
  return {.Version = Version,
          .Table = std::move(t),
          .Steps = Steps,
          .NumRules = &NumRulesStandard,
          .LineMode = TFormEFFile::TLineMode::Current,
          .FirstStepShown = StepsShown,
          .MinWidth = 440}; // the framework window's
}

} // namespace fss::f2017
