/*
 * Prints section 6 person cards as RTF, two pages to a card: 6.1 to 6.6 on the first, 6.7 and 6.8
 * on the second. Section6PagesWrite reads the card of each list line and passes a TForm, which
 * writes, and a TCardForm, which holds the data, through the Block functions in form order. Names
 * and the accrued sum come from the list, the repeated groups from the card. TForm remembers the
 * last row definition, so code that writes a definition past it must make it forget. The pack's
 * type decides which blocks stay blank or zero.
 */
#include "forms/pfr/common/section6/CrimRtf.h"

#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/PfrRtf.h"
#include "forms/pfr/common/PfrXml.h"
#include "forms/pfr/common/section6/CrimPeriods.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"

namespace pfr {

// The 6.7 heading and its heads of payments are the family's own lines.
const TSection6PrintTexts Section6PrintTexts2015 = {.Unit = "(руб. коп.)",
                                                    .Heading67 = nullptr,
                                                    .Work67 = {},
                                                    .Territorial = "Территориальные условия (код)"};

// Block66 reads the two Corrections values and Block68 the two ServiceHead values; a height of 0
// leaves the row's height automatic.
const TSection6PrintRows Section6PrintRows2015 = {.CorrectionsParAfter = true,
                                                  .CorrectionNumbersHeight = 0,
                                                  .ServiceHeadHeight = 284,
                                                  .ServiceHeadHex = false};

namespace {

// Sizes in half-points.
constexpr int Value = 20, Label = 16, Caption = 12, Period = 18;
constexpr int L = RtfAlignLeft, R = RtfAlignRight, C = RtfAlignCentre;

// A cell of a row definition: its width, drawn sides and vertical merge.
struct TCellOf {
  int Width;
  int Sides = RtfSides;
  int Merge = 0;
};
using TCells = std::vector<TCellOf>;

// One card's form: rows whose definition is written only when it differs from the last one.
class TForm {
public:
  explicit TForm(TRtfPage &Page) : Page(Page) {}
  TRtfPage &Page;

  void Par() {
    pfr::RtfParWrite(Page);
    // Text outside the table comes between the rows, so the next row has to write its definition
    // again even when it equals the last one.
    FLast.clear();
  }
  void Text(const std::string &Text, int Size = Value, bool Bold = true, int Align = C) {
    Page.TextParWrite(Text, {.Size = Size, .Bold = Bold, .Align = Align});
    FLast.clear();
  }
  // The parameter hides the method of the same name, hence the call through this.
  void Title(const std::string &Text) { this->Text(Text); }
  void Define(int Height, const TCells &Cells) {
    // Height, widths, sides and merges all enter the key, so a change in any one of them brings a
    // new definition, while value rows over the same columns share the first one's.
    std::string key = StrOfInt(Height);
    for (const TCellOf &c : Cells)
      key += ";" + StrOfInt(c.Width) + "," + StrOfInt(c.Sides) + "," + StrOfInt(c.Merge);
    if (key == FLast)
      return;
    FLast = key;
    // Each cell keeps its own width; the right edges run from the page's left margin.
    std::vector<TRtfCell> cells;
    for (const TCellOf &c : Cells)
      cells.push_back({.Width = c.Width, .Sides = c.Sides, .Merge = c.Merge});
    Page.RowDefWrite(Height, cells, -28, {}, true, 0);
  }
  void Row(int Height, const TCells &Cells, const std::vector<TRtfCellText> &Texts) {
    Define(Height, Cells);
    CellsWrite(Texts);
  }
  // Fills a row under the definition already in force. Pass one text per defined cell, blank ones
  // included, because the count is not checked here. Block68 calls this directly after writing its
  // definitions itself.
  void CellsWrite(const std::vector<TRtfCellText> &Texts) {
    for (const TRtfCellText &t : Texts)
      Page.LinesCellWrite(t);
    Page.TextCellsWrite({});
  }
  // Captions of one size, centred; Hex: their letters as hexadecimal escapes.
  void Captions(int Height, const TCells &Cells, const std::vector<std::string> &Texts,
                int Size = Caption, bool Bold = false, bool Hex = false) {
    std::vector<TRtfCellText> t;
    for (const std::string &s : Texts)
      t.push_back({.Align = C, .Size = Size, .Bold = Bold, .Text = s, .Hex = Hex});
    Row(Height, Cells, t);
  }
  // Cells numbered 1 to Cells.size(), in a row of Height (0: automatic).
  void Numbers(const TCells &Cells, int Size = Caption, bool Bold = false, int Height = 0) {
    std::vector<std::string> n;
    for (size_t i = 1; i <= Cells.size(); ++i)
      n.push_back(StrOfInt(int32_t(i)));
    Captions(Height, Cells, n, Size, Bold);
  }
  // For callers that have put a definition on the page without Define: the remembered key no
  // longer describes the page, and a matching row would wrongly go without its definition.
  void Forget() { FLast.clear(); }

private:
  std::string FLast;
};

TCells Plain(std::initializer_list<int> Widths) {
  TCells cells;
  for (int w : Widths)
    cells.push_back({w});
  return cells;
}

// The characters of Text, one a cell.
std::vector<TRtfCellText> Chars(const std::string &Text) {
  // Splits by char, which suits the digits, dashes and spaces passed here; a letter of several
  // bytes would be torn across cells.
  std::vector<TRtfCellText> cells;
  for (char ch : Text)
    cells.push_back({C, Value, true, std::string(1, ch)});
  return cells;
}

std::string Mark(bool On) { return On ? "X" : " "; }

// "Отчетный период (код)" with its box, "Календарный год" with the four digits of the year.
void PeriodRowWrite(TForm &F, const std::string &Code, const std::string &YearDigits) {
  // The row has seven cells, three for these texts and four for the year, so YearDigits must be
  // exactly four characters long. Callers pad with zeros or pass four spaces for an empty year.
  std::vector<TRtfCellText> t = {{R, Value, false, "Отчетный период (код)"},
                                 {C, Value, true, Code},
                                 {R, Value, false, "Календарный год"}};
  for (const TRtfCellText &c : Chars(YearDigits))
    t.push_back(c);
  F.Row(284, {{4536, RtfRight}, {284}, {3685, RtfSideLines}, {284}, {283}, {284}, {283}}, t);
}

const char *const TotalLabel =
    "Всего с начала расчетного периода, в том числе за последние три месяца отчетного периода:";
const char *const MonthLabels[] = {"1 месяц", "2 месяц", "3 месяц"};

// The pack and the card as one form reads them.
struct TCardForm {
  const TSection6Data &Data;
  TLxBInfo &Card;
  int Line;
  // 0 is initial, 1 corrective and 2 cancelling, as the boxes of 6.3 mark them. Any other value
  // marks no box and counts as neither corrected nor cancelling.
  int32_t Type() const { return Data.Pack.InfoType; }
  bool Cancelling() const { return Type() == 2; }
  bool Corrected() const { return Type() == 1 || Type() == 2; }
  std::string Cell(int Col) const { return Data.List.Cell(Line, Col); }
};

void Block61(TForm &F, const TCardForm &K) {
  F.Title("6.1. Сведения о застрахованном лице");
  const TCells cols = Plain({2552, 2551, 2552, 1984});
  F.Captions(284, cols, {"Фамилия", "Имя", "Отчество", "СНИЛС"}, Label);
  F.Numbers(cols, Label);
  std::vector<TRtfCellText> values;
  // List columns 2 to 5 follow the order of the captions above: surname, first name, patronymic,
  // СНИЛС.
  for (int col = 2; col <= 5; ++col)
    values.push_back({C, Value, true, K.Cell(col)});
  F.Row(284, cols, values);
  // A negative column number means the list has no dismissal column, and the row is left out.
  // Otherwise any text but blanks in the column puts an X in the box.
  if (K.Data.DismissedColumn >= 0)
    F.Row(284, {{3969, RtfRight}, {284}, {5386, RtfLeft}},
          {{R, Label, false, "Сведения об увольнении застрахованного лица"},
           {C, Value, true, StrTrim(K.Cell(K.Data.DismissedColumn)).empty() ? "" : "X"},
           {L, Label, false, ""}});
  F.Par();
}

void Block62(TForm &F, const TCardForm &K) {
  F.Title("6.2. Отчетный период");
  // The remainder turns the year's 12 into the form's code 0 and leaves 3, 6 and 9 as they are.
  PeriodRowWrite(F, StrOfInt(IntOfStr(K.Data.ReportPeriod) % 12),
                 StrPadLeft(K.Data.ReportYear, '0', 4));
  F.Row(284, {{5670, RtfNoSides}, {3969, RtfNoSides}},
        {{R, Label, false, "(3 - I квартал, 6 - полугодие, 9 - 9 месяцев, 0 - год)"},
         {L, Label, false, ""}});
  F.Par();
}

void Block63(TForm &F, const TCardForm &K) {
  F.Title("6.3. Тип корректировки сведений");
  const int32_t type = K.Type();
  F.Row(284,
        {{284, RtfRight},
         {283},
         {1701, RtfSideLines},
         {284},
         {2268, RtfSideLines},
         {283},
         {4536, RtfLeft}},
        {{L, Value, false, ""},
         {C, Value, true, Mark(type == 0)},
         {L, Value, false, "- исходная"},
         {C, Value, true, Mark(type == 1)},
         {L, Value, false, "- корректирующая"},
         {C, Value, true, Mark(type == 2)},
         {L, Value, false, "- отменяющая"}});
  if (K.Data.TypeRowsApart)
    F.Par();
  const pfr::TCrimContext &p = K.Data.Pack;
  // Only corrective and cancelling packs name the period they correct. An initial pack prints an
  // empty code and four spaces, which keep the four year boxes in place.
  PeriodRowWrite(F, K.Corrected() ? pfr::PfrPeriodCode(p.PackYear, p.PackPeriod) : "",
                 K.Corrected() ? StrPadLeft(p.PackYear, '0', 4) : "    ");
  if (K.Data.TypeRowsApart)
    F.Par();
  // The two dashes of a number 999-999-999999 fall into the narrow cells between side lines.
  TCells cells = {{2835, RtfRight}};
  // Fourteen cells for fourteen characters: in 123-456-789012 the dashes stand at positions 3 and
  // 7, counted from 0.
  for (int i = 0; i < 14; ++i)
    cells.push_back({i % 2 == 0 ? 283 : 284, i == 3 || i == 7 ? RtfSideLines : RtfSides});
  cells.push_back({2835, RtfLeft});
  std::vector<TRtfCellText> t = {
      {R, Label, false, "Регистрационный номер ПФР в корректируемый период"}};
  // Padding and then cutting gives exactly 14 characters whatever the length of the number, so the
  // texts match the cells. For an initial pack all of them are spaces.
  const std::string number =
      StrPadRight(K.Corrected() ? p.CorrRegNumber : std::string(), ' ', 14).substr(0, 14);
  for (const TRtfCellText &c : Chars(number))
    t.push_back(c);
  t.push_back({L, Label, false, ""});
  F.Row(340, cells, t);
  F.Par();
}

void Block64(TForm &F, const TCardForm &K) {
  F.Title("6.4. Сведения о сумме выплат и иных вознаграждений,");
  F.Text("начисленных в пользу физического лица");
  F.Text(K.Data.Texts.Unit, Label, false, R);
  // Two rows make one heading. Merge 1 opens a cell that runs down and Merge 2 below continues it
  // with an empty text, so the widths of such cells must agree in both rows. The 3402 cell is
  // split below into two of 1701.
  F.Captions(284,
             {{1418, RtfSides, 1},
              {567, RtfSides, 1},
              {850, RtfSides, 1},
              {1701, RtfSides, 1},
              {3402},
              {1701, RtfSides, 1}},
             {"", "Код строки", "Код категории застрахованного лица",
              "Сумма выплат и иных вознаграждений, начисленных в пользу физического лица",
              "База для начисления страховых взносов на обязательное пенсионное страхование с "
              "сумм выплат и иных вознаграждений, не превышающих предельную величину базы для "
              "начисления страховых взносов",
              "Сумма выплат и иных вознаграждений, превышающая предельную величину базы для "
              "начисления страховых взносов"});
  F.Captions(284,
             {{1418, RtfSides, 2},
              {567, RtfSides, 2},
              {850, RtfSides, 2},
              {1701, RtfSides, 2},
              {1701},
              {1701},
              {1701, RtfSides, 2}},
             {"", "", "", "", "всего", "в том числе по гражданско-правовым договорам", ""});
  const TCells cols = Plain({1418, 567, 850, 1701, 1701, 1701, 1701});
  F.Numbers(cols);
  // The row codes grow from this number: the first category gets 400 for its total and 401 to 403
  // for the months, the second 410 to 413.
  int base = 40;
  for (const std::vector<std::string> &g : pfr::CrimGroupsOf(K.Card, pfr::CategoryKeys)) {
    // g: КАТ, then В Б Д Х of the earlier months, month 1, month 2, month 3.
    const auto sum = [&g](int Month, int Kind) { return StrTrim(g[size_t(1 + Month * 4 + Kind)]); };
    // Month 0 stands for the earlier months, and a group needs 17 values. sum(2, 3), the last kind
    // of month 2, reads g[1 + 8 + 3] = g[12].
    const std::string category = StrTrim(g[0]);
    // A cancelling card keeps its categories and row codes but prints 0.00 for every amount,
    // whatever the card holds.
    const auto row = [&](const std::string &Text, const std::string &Code,
                         const std::vector<std::string> &Amounts) {
      std::vector<TRtfCellText> t = {
          {L, Caption, false, Text}, {C, Caption, false, Code}, {C, Value, true, category}};
      for (const std::string &a : Amounts)
        t.push_back({R, Value, true, K.Cancelling() ? "0.00" : pfr::PfrMoney(a)});
      F.Row(284, cols, t);
    };
    std::vector<std::string> totals;
    // The total row covers the earlier months as well as the three of the quarter, so it can
    // exceed the sum of the month rows under it.
    for (int kind = 0; kind < 4; ++kind)
      totals.push_back(NumStrSum4(sum(0, kind), sum(1, kind), sum(2, kind), sum(3, kind)));
    row(TotalLabel, StrOfInt(base) + "0", totals);
    for (int k = 1; k <= 3; ++k)
      row(MonthLabels[k - 1], StrOfInt(base) + StrOfInt(k),
          {sum(k, 0), sum(k, 1), sum(k, 2), sum(k, 3)});
    ++base;
  }
  F.Par();
}

void Block65(TForm &F, const TCardForm &K) {
  F.Title("6.5. Сведения о начисленных страховых взносах");
  F.Text("Начислено  страховых  взносов на обязательное пенсионное страхование за последние три "
         "месяца отчетного периода с сумм выплат и иных вознаграждений, не превышающих "
         "предельную величину базы для начисления страховых взносов:",
         Value, false);
  F.Par();
  // List column 10 holds the accrued sum with a point as separator: 1234.50 prints as 1234 roubles
  // and 50 kopecks. A cancelling card passes an empty amount instead.
  const std::string amount = K.Cancelling() ? "" : StrTrim(K.Cell(10));
  F.Row(284, {{3119, RtfRight}, {1701}, {850, RtfSideLines}, {567}, {3402, RtfLeft}},
        {{L, Value, false, ""},
         {R, Value, true, StrBeforeChar(amount, '.')},
         {L, Value, false, "- руб."},
         {R, Value, true, StrAfterChar(amount, '.')},
         {L, Value, false, "- коп."}});
  F.Par();
}

void Block66(TForm &F, const TCardForm &K) {
  F.Title("6.6. Информация о корректирующих сведениях");
  // Both headings end in the same five column widths, which the number row and the value rows
  // below rely on. The split one has three levels, its left cell merged over the first two and its
  // middle cell over the last two.
  if (K.Data.CorrectionsSplit) {
    F.Captions(284, {{2835, RtfSides, 1}, {6804}},
               {"Период, за который производится корректировка сведений",
                "Суммы перерасчета страховых взносов (руб. коп.)"});
    F.Captions(
        284, {{2835, RtfSides, 2}, {2268, RtfSides, 1}, {4536}},
        {"", "на обязательное пенсионное страхование с 2014 г.", "за периоды 2010 - 2013 гг."});
    F.Captions(284, {{1701}, {1134}, {2268, RtfSides, 2}, {2268}, {2268}},
               {"отчетный период (код)", "год", "", "на финансирование страховой пенсии",
                "на финансирование накопительной пенсии"});
  } else {
    F.Captions(284, Plain({2835, 6804}),
               {"Период, за который производится корректировка сведений",
                "Сумма доначисленных страховых взносов (руб. коп.)"});
    F.Captions(284, Plain({1701, 1134, 2268, 2268, 2268}),
               {"отчетный период (код)", "год", "на обязательное пенсионное страхование с 2014 г.",
                "на страховую часть", "на накопительную часть"});
  }
  const TCells cols = Plain({1701, 1134, 2268, 2268, 2268});
  F.Numbers(cols, Caption, false, K.Data.Rows.CorrectionNumbersHeight);
  // Corrections accompany initial packs only; for other types the table ends after its column
  // numbers.
  if (K.Type() == 0) {
    // Starting from 0.00 makes the closing row print zeros when the card has no corrections.
    std::array<std::string, 3> totals = {"0.00", "0.00", "0.00"};
    for (const std::vector<std::string> &g : pfr::CrimGroupsOf(K.Card, pfr::KorrKeys)) {
      // g: коГ, коП, коУ, коС, коН.
      std::vector<TRtfCellText> t = {{C, Value, true, StrTrim(g[1])},
                                     {C, Value, true, StrTrim(g[0])}};
      // The sums start at g[2], after year and period. The two cells above print them in the
      // opposite order, period first, as the heading has it.
      for (size_t i = 0; i < totals.size(); ++i) {
        const std::string v = StrTrim(g[2 + i]);
        t.push_back({R, Value, true, pfr::PfrMoney(v)});
        totals[i] = NumStrAdd(totals[i], v);
      }
      F.Row(284, cols, t);
    }
    std::vector<TRtfCellText> t = {{R, Value, true, "Итого"}};
    for (const std::string &total : totals)
      t.push_back({R, Value, true, pfr::PfrMoney(total)});
    F.Row(284, Plain({2835, 2268, 2268, 2268}), t);
  }
  // When no paragraph follows the table, the definition is dropped by hand, so the next row writes
  // its own.
  if (K.Data.Rows.CorrectionsParAfter)
    F.Par();
  else
    F.Forget();
}

void Block67(TForm &F, const TCardForm &K) {
  static const char *const Lines[] = {
      "6.7. Сведения о сумме выплат и иных вознаграждений в ",
      "пользу физического лица, занятого на соответствующих видах работ,",
      "с сумм которых начислены страховые взносы по дополнительному тарифу",
      "в соответствии с частями 1, 2 и 2.1 статьи 58.3 Федерального закона",
      "от 24 июля 2009 г. № 212-ФЗ \"О страховых взносах в Пенсионный фонд",
      "Российской Федерации, Фонд социального страхования Российской Федерации,",
      "Федеральный фонд обязательного медицинского страхования\""};
  F.Par();
  // A null heading selects the built-in lines above. The two column texts further down fall back
  // in the same way, each on its own, to the wording built from work and law.
  if (K.Data.Texts.Heading67)
    F.Text(K.Data.Texts.Heading67);
  else
    for (const char *line : Lines)
      F.Text(line);
  F.Text(K.Data.Texts.Unit, Label, false, R);
  const std::string work = "Сумма выплат и иных вознаграждений, начисленных в пользу "
                           "физического лица, занятого на видах работ, указанных в ";
  const std::string law = " части 1 статьи 27 Федерального закона от 17 декабря 2001 г. "
                          "№ 173-ФЗ \"О трудовых пенсиях в Российской Федерации\"";
  const TCells cols = Plain({2835, 567, 1134, 2552, 2551});
  F.Captions(284, cols,
             {"", "Код строки", "Код специальной оценки условий труда",
              K.Data.Texts.Work67[0] ? K.Data.Texts.Work67[0] : work + "пункте 1" + law,
              K.Data.Texts.Work67[1] ? K.Data.Texts.Work67[1] : work + "пунктах 2 - 18" + law});
  F.Numbers(cols);
  // A cancelling card gets the heading and the column numbers but no rows.
  if (!K.Cancelling()) {
    // Codes run as in 6.4: 700 with 701 to 703 for the first group, 710 with 711 to 713 for the
    // next.
    int base = 70;
    for (const std::vector<std::string> &g : pfr::CrimGroupsOf(K.Card, pfr::DoptarKeys)) {
      // g: Дк, then Д1 Д2 of the earlier months, month 1, month 2, month 3.
      const std::string code = StrTrim(g[0]);
      // A group needs nine values, the code and four pairs. at(3, 1), the second amount of month
      // 3, reads g[1 + 6 + 1] = g[8].
      const auto at = [&g](int Month, int Part) { return g[size_t(1 + Month * 2 + Part)]; };
      const auto trimmed = [&at](int Month, int Part) { return StrTrim(at(Month, Part)); };
      F.Row(
          284, cols,
          {{L, Caption, false, TotalLabel},
           {C, Caption, false, StrOfInt(base) + "0"},
           {C, Value, true, code},
           {R, Value, true,
            pfr::PfrMoney(NumStrSum4(trimmed(0, 0), trimmed(1, 0), trimmed(2, 0), trimmed(3, 0)))},
           {R, Value, true,
            pfr::PfrMoney(
                NumStrSum4(trimmed(0, 1), trimmed(1, 1), trimmed(2, 1), trimmed(3, 1)))}});
      // A month with both amounts zero keeps its label and row code but leaves the other cells
      // blank. One nonzero amount is enough to print the code and both amounts. The total row
      // above prints its code in either case.
      for (int k = 1; k <= 3; ++k) {
        // By the stored amounts, as the pack's file judges them.
        const bool any = NumStrNonZero(at(k, 0)) || NumStrNonZero(at(k, 1));
        F.Row(284, cols,
              {{L, Caption, false, MonthLabels[k - 1]},
               {C, Caption, false, StrOfInt(base) + StrOfInt(k)},
               {C, Value, true, any ? code : ""},
               {R, Value, true, any ? pfr::PfrMoney(trimmed(k, 0)) : ""},
               {R, Value, true, any ? pfr::PfrMoney(trimmed(k, 1)) : ""}});
      }
      ++base;
    }
  }
}

// The widths add up to 9639, as do those of the other rows in the blocks, which gives the tables a
// common right edge. Change one width only together with another, and with the merged heading
// cells over it.
const std::initializer_list<int> PeriodWidths = {284, 992, 992, 1134, 993, 1134, 1559, 1134, 1417};
// The 3686 cell spans the fifth to seventh period columns, 993 + 1134 + 1559, to make room for the
// СДк text.
const std::initializer_list<int> PositionWidths = {284, 992, 992, 1134, 3686, 1134, 1417};

// DD.MM.YYYY of a YYYYMMDD text.
std::string Dotted(const std::string &YMD) {
  // Too short a text, the empty one included, comes back unchanged, since substr would throw on a
  // start past its end. 20150331 becomes 31.03.2015.
  if (YMD.size() < 8)
    return YMD;
  return YMD.substr(6, 2) + "." + YMD.substr(4, 2) + "." + YMD.substr(0, 4);
}

void Block68(TForm &F, const TCardForm &K) {
  F.Title("6.8. Период работы за последние три месяца отчетного периода");
  const bool hex = K.Data.Rows.ServiceHeadHex;
  F.Captions(K.Data.Rows.ServiceHeadHeight,
             {{284, RtfSides, 1},
              {992, RtfSides, 1},
              {992, RtfSides, 1},
              {1134, RtfSides, 1},
              {993, RtfSides, 1},
              {2693},
              {2551}},
             {"№ п/п", "Начало периода с (дд.мм.гггг)", "Конец периода\nпо (дд.мм.гггг)",
              K.Data.Texts.Territorial, "Особые условия труда (код)", "Исчисление страхового стажа",
              "Условия досрочного назначения трудовой пенсии"},
             Caption, false, hex);
  F.Captions(0,
             {{284, RtfSides, 2},
              {992, RtfSides, 2},
              {992, RtfSides, 2},
              {1134, RtfSides, 2},
              {993, RtfSides, 2},
              {1134},
              {1559},
              {1134},
              {1417}},
             {"", "", "", "", "", "основание (код)", "дополнительные сведения", "основание (код)",
              "дополнительные сведения"},
             Caption, false, hex);
  F.Numbers(Plain(PeriodWidths), Caption, true);
  if (!K.Cancelling()) {
    const pfr::TCrimContext &p = K.Data.Pack;
    // Tells whether the period row's definition is the one in force. F cannot tell, because the
    // two definitions below are written past it.
    bool defined = false;
    int n = 0;
    for (const pfr::TCrimPeriod &period :
         pfr::CrimQuarterPeriods(K.Card, p.QuarterStart, p.QuarterEnd)) {
      const auto v = [&period](const char *Key) { return period.Value(Key); };
      if (!defined) {
        PeriodRowDefWrite(F.Page);
        defined = true;
      }
      // СС1 brings its own comma, so an empty one leaves none in front. СС1 10, СС2 5 and a filled
      // ССп give "10,5", a line break and then ССп; the break is added only with text on both
      // sides of it.
      std::string hours = (v("СС1").empty() ? "" : v("СС1") + ",") + v("СС2");
      if (!hours.empty() && !v("ССп").empty())
        hours += "\n";
      hours += v("ССп");
      // The same joining for three parts: 1, 2 and 3 give "1,2,3", and without СД1 the text is
      // "2,3".
      const std::string years = (v("СД1").empty() ? "" : v("СД1") + ",") +
                                (v("СД2").empty() ? "" : v("СД2") + ",") + v("СДс");
      F.CellsWrite({{C, Period, false, StrOfInt(++n)},
                    {C, Period, true, Dotted(period.Start)},
                    {C, Period, true, Dotted(period.End)},
                    {C, Period, true, v("СТ")},
                    {C, Period, true, v("СО")},
                    {C, Period, true, v("СС")},
                    {C, Period, true, hours},
                    {C, Period, true, v("СД")},
                    {C, Period, true, years}});
      // A filled СДк takes a second row under its period, with other cell widths and no number of
      // its own, so n counts periods and not rows.
      if (!v("СДк").empty()) {
        PositionRowDefWrite(F.Page);
        F.CellsWrite({{C, Period, false, ""},
                      {C, Period, false, ""},
                      {C, Period, false, ""},
                      {C, Period, false, ""},
                      {C, Period, true, v("СДк")},
                      {C, Period, false, ""},
                      {C, Period, false, ""}});
        // The position row's definition is now in force, so the next period has to write its own
        // again.
        defined = false;
      }
    }
    // F still remembers the row of column numbers, though a position row may have been defined
    // since.
    F.Forget();
  }
  F.Par();
}

// The temporary form remembers nothing, so the definition is written on every call, even one equal
// to the last on the page. A caller's own TForm does not learn of it.
void RowDefOf(TRtfPage &Page, std::initializer_list<int> Widths) {
  TForm form(Page);
  form.Define(0, Plain(Widths));
}

} // namespace

void PeriodRowDefWrite(TRtfPage &Page) { RowDefOf(Page, PeriodWidths); }

void PositionRowDefWrite(TRtfPage &Page) { RowDefOf(Page, PositionWidths); }

// Unread is emptied first and then receives the numbers, counted from 1, of the list lines whose
// card could not be read. Such a line prints nothing and the rest go on.
void Section6PagesWrite(TRtfPage &Page, const TSection6Data &Data, std::vector<int> &Unread) {
  Unread.clear();
  int32_t counter = Data.Pack.FirstPageNumber;
  for (int line = 0; line < Data.List.Lines; ++line) {
    TLxBase card;
    // Without a CardRead function every line counts as unread.
    if (!Data.List.CardRead || !Data.List.CardRead(line, card)) {
      Unread.push_back(line + 1);
      continue;
    }
    // Holds references to Data and card, so it must not outlive this turn of the loop.
    const TCardForm k{Data, card, line};
    TForm f(Page);
    // Testing the counter and not the line keeps a blank page from the front when the first cards
    // are unread: the break comes only after a page has been written.
    if (counter != Data.Pack.FirstPageNumber)
      pfr::RtfPageWrite(Page);
    pfr::RtfPageHeadWrite(Page, Data.RegNumber, counter);
    f.Par();
    f.Text("Раздел 6. Сведения о сумме выплат и иных вознаграждений и страховом стаже "
           "застрахованного лица");
    f.Par();
    for (void (*block)(TForm &, const TCardForm &) :
         {Block61, Block62, Block63, Block64, Block65, Block66})
      block(f, k);
    f.Par();
    f.Par();
    pfr::RtfPageFootWrite(Page);
    ++counter;

    // Foot, break and head go to Page directly and leave the memory of f as it was; the paragraph
    // that opens Block67 clears it before the next row.
    pfr::RtfPageWrite(Page);
    pfr::RtfPageHeadWrite(Page, Data.RegNumber, counter);
    Block67(f, k);
    if (Data.TariffsParAfter)
      f.Par();
    Block68(f, k);
    pfr::RtfPageFootWrite(Page);
    ++counter;
  }
}

} // namespace pfr
