/*
 * Prints the report as RTF: a portrait statement first, then a landscape form with the table of
 * persons and their periods. The fixed parts are lists of paragraphs, gaps and rows built once and
 * kept; their changing cells hold only an index into the value vector V, which Write passes along
 * with them. TSzvsPrint fills the common values when it is made, and refills the page number and
 * the table line as it goes. Count and Limit measure the current landscape page in table lines and
 * decide where Break closes it with a signature and opens the next.
 */
#include "forms/pfr-records/ServiceRecords17a/SzvsRtf.h"

#include "forms/common/RtfPage.h"
#include "forms/pfr/common/ServicePeriodText.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

#include <span>
#include <variant>

namespace servicerecords17a {

namespace {

// A4 portrait, margins 1134 and 567, Arial by default, Normal at 10 pt.
const TRtfHeadEdition SzvsHead{.DefaultFont = 1,
                               .Fonts = RtfFontsTimesArial(),
                               .Page = RtfA4Portrait,
                               .NormalSize = 20,
                               .ExtraStyles = "",
                               .WhiteAgain = false,
                               .Title = "",
                               .TitleHex = false,
                               .InfoStats = "",
                               .WhiteOnly = false,
                               .PageNumberSize = 0,
                               .DefaultTab = 708,
                               .ViewScale = 100,
                               .ColumnGap = 708,
                               .TextFont = -1,
                               .Associated = false,
                               .GeneratorVersion = "11.0.5604",
                               .InfoVersion = 24689,
                               .XmlNamespaces = ""};

using pfrrecords::TPeriodClipped;
using pfrrecords::TYearBounds;

// The values the rows show.
enum TValue : int {
  // Each name is an index into V. Values that belong together must stay neighbours, because the
  // code reaches them by adding an offset to the first of them.
  vRegNum,
  vInn,
  vKpp,
  vNameK,
  vPeriod,
  vYear,
  // These three, and the three vSzvs ones below, stand in the order of the form type digits "0",
  // "1" and "2".
  vOdv0,
  vOdv1,
  vOdv2,
  vSzvs0,
  vSzvs1,
  vSzvs2,
  vPosition,
  vManager,
  vDate,
  vPage,
  vOther, // "Иные документы:" and their name
  vCountSzvs,
  vCountIsh,
  vCountKorr,
  vCountOther,
  // Row r and column c are at vSums + r * 4 + c, so the paid amount of the second row (r = 1, c =
  // 2) is vSums + 6.
  vSums,              // twelve amounts, row by row: start, accrued, paid, end
  vPaid = vSums + 12, // the three paid in the year
  vLine = vPaid + 3,  // the fourteen cells of a person line
  vCount = vLine + 14
};

constexpr int L = RtfAlignLeft, R = RtfAlignRight, C = RtfAlignCentre;
// The sides are flags joined with |, as in LR | T for a cell open at the bottom.
constexpr int T = RtfTop, B = RtfBottom, LR = RtfSideLines, All = RtfSides, No = RtfNoSides;

// A cell with a label.
TRtfRun Lab(int Width, int Sides, std::string Text = {}, int Align = L, int Size = 18) {
  return {.Width = Width,
          .Sides = Sides,
          .Text = std::move(Text),
          .Align = Align,
          .Size = Size,
          .Bold = false};
}
// A cell with a value, bold 10 pt unless told.
TRtfRun Val(int Width, int Sides, int Value, int Align = C, int Size = 20, bool Bold = true) {
  // Only the index is kept here, and the text is taken from V when the row is written. That is why
  // one kept row can print other values on each page.
  return {.Width = Width,
          .Sides = Sides,
          .Value = Value,
          .Whole = true,
          .Align = Align,
          .Size = Size,
          .Bold = Bold};
}
// Count boxes of a value, alternately 284 and 283 wide from the box At of its run of boxes.
TRtfRun Boxes(int Count, int Value, int At = 0, int Sides = All) {
  // At changes only which width comes first: from an even place 284 then 283, from an odd place
  // 283 then 284. Each pair is thus 567 wide.
  return {.Count = Count,
          .Width = At % 2 ? 283 : 284,
          .Pairs = true,
          .Second = At % 2 ? 284 : 283,
          .Sides = Sides,
          .Value = Value};
}
// The registration number's 14 boxes: the 4th and the 8th stand where its dashes are.
void RegNumBoxes(std::vector<TRtfRun> &Runs) {
  // Each run is told its place, so the widths go on alternating across the five runs: 284, 283,
  // 284, then 283, then 284 again. They add up to 3969, the same as the undivided 14 boxes of
  // RegNumRow.
  Runs.push_back(Boxes(3, vRegNum));
  Runs.push_back(Boxes(1, vRegNum, 3, LR));
  Runs.push_back(Boxes(3, vRegNum, 4));
  Runs.push_back(Boxes(1, vRegNum, 7, LR));
  Runs.push_back(Boxes(6, vRegNum, 8));
}
// The forms' cell edges are the sums of their widths from 0, the row starting at -28.
TRtfBoxRow Row(int Height, std::vector<TRtfRun> Runs, int ParAfter = 0) {
  TRtfBoxRow row{.Height = Height, .Runs = std::move(Runs), .ParAfter = ParAfter};
  row.EdgesFrom = 0;
  return row;
}
// The number in the statement and in the form's page head leaves its dash places open; the
// form's title block boxes all 14 places.
TRtfBoxRow RegNumRow(std::vector<TRtfRun> Before, const std::vector<TRtfRun> &After,
                     bool DashPlaces = true) {
  if (DashPlaces)
    RegNumBoxes(Before);
  else
    Before.push_back(Boxes(14, vRegNum));
  // Before is taken by value because the boxes and the cells after them are added to it.
  Before.insert(Before.end(), After.begin(), After.end());
  return Row(340, std::move(Before));
}
// A row of 57 twips drawing the sides of a frame, in 2 pt.
TRtfBoxRow FrameRow(const std::vector<std::pair<int, int>> &Cells) {
  std::vector<TRtfRun> runs;
  // Text sizes are in half-points, so 4 is the 2 pt. A larger font in these empty cells could
  // stretch the low row.
  for (const auto &[width, sides] : Cells)
    runs.push_back(Lab(width, sides, "", L, 4));
  return Row(57, std::move(runs));
}
// Columns of boxed cells with texts of one size.
TRtfBoxRow TextRow(int Height, std::span<const int> Widths, std::span<const char *const> Texts,
                   int Size, int Align = C) {
  // The widths decide the number of cells; a cell without a text stays empty. A null among the
  // texts is not allowed, as each becomes a std::string.
  std::vector<TRtfRun> runs;
  for (size_t i = 0; i < Widths.size(); ++i)
    runs.push_back(Lab(Widths[i], All, i < Texts.size() ? Texts[i] : "", Align, Size));
  return Row(Height, std::move(runs));
}

// A paragraph, a gap, or a row.
struct TPar {
  // Only the pointer is kept, and the pieces live until the program ends, so the text has to be a
  // literal or live as long.
  const char *Text;
  TRtfText Format;
};
struct TGap {
  int Size;
};
using TPiece = std::variant<TPar, TGap, TRtfBoxRow>;

// Exact: the gaps, and those after rows, exactly their size tall, so that each page of the
// landscape form, its lines, sections and signature comes out on one sheet.
void Write(TRtfPage &Page, std::span<const TPiece> Pieces, const std::vector<std::string> &V,
           bool Exact = false) {
  // The pieces are written in their order. The last branches may use std::get because the other
  // two kinds have been ruled out by then.
  for (const TPiece &piece : Pieces) {
    if (const auto *par = std::get_if<TPar>(&piece))
      Page.TextParWrite(par->Text, par->Format);
    else if (const auto *gap = std::get_if<TGap>(&piece))
      Page.ParWrite(gap->Size, Exact);
    else if (const TRtfBoxRow &row = std::get<TRtfBoxRow>(piece); Exact && row.ParAfter > 0) {
      // The gap is taken off a copy and written by itself, exactly tall. The piece is shared by
      // all pages and must not change.
      TRtfBoxRow alone = row;
      alone.ParAfter = 0;
      Page.BoxRowWrite(alone, V);
      Page.ParWrite(row.ParAfter, true);
    } else
      Page.BoxRowWrite(row, V);
  }
}

TRtfText Text(int Size, int Align = L, bool Bold = false, bool Underline = false) {
  return {.Size = Size, .Bold = Bold, .Align = Align, .Underline = Underline};
}
// A paragraph whose "\n" break its lines.
TRtfText Lines(int Size, int Align = L) {
  TRtfText t = Text(Size, Align);
  // Needed wherever a text contains "\n"; the plain Text format leaves this off.
  t.LineBreaks = true;
  return t;
}

// Used on the portrait statement and at the foot of each landscape page. The three signature cells
// and the two gaps between them add up to 9639, as do the four cells of the date row.
const std::vector<TPiece> &Signature() {
  static const std::vector<TPiece> pieces = {
      TGap{18},
      Row(284, {Val(3969, B, vPosition), Lab(567, No), Lab(1701, B), Lab(567, No),
                Val(2835, B, vManager)}),
      Row(0,
          {Lab(3969, T, "Наименование должности руководителя", C, 14), Lab(567, No, "", C, 14),
           Lab(1701, T, "Подпись", C, 14), Lab(567, No, "", C, 14),
           Lab(2835, T, "Расшифровка подписи", C, 14)},
          10),
      Row(284, {Lab(1134, No, "Дата"), Val(1701, B, vDate), Lab(1701, No, "М.П."), Lab(5103, No)}),
      Row(0, {Lab(1134, No, "", C, 14), Lab(1701, T, "(ДД.ММ.ГГГГ)", C, 14),
              Lab(1701, No, "(при наличии)", C, 14), Lab(5103, No, "", C, 14)}),
  };
  return pieces;
}

// The ODV-1 statement's type rows: the type's name and its "X".
TRtfBoxRow OdvTypeRow(const char *Name, int Value) {
  // The box shows what V holds at Value: an "X" for the chosen type, nothing for the others.
  return Row(340, {Lab(5103, RtfRight), Lab(284, RtfLeft), Lab(2268, RtfRight, Name),
                   Boxes(1, Value), Lab(284, LR), Lab(1417, No)});
}
// Draws a strip of the frame around the three types: T opens it at the top, No carries its sides
// between two rows, and B closes it.
TRtfBoxRow OdvFrame(int Sides) {
  return FrameRow({{5103, RtfRight}, {3119, LR | Sides}, {1417, RtfLeft}});
}

// Built on the first call and then reused for each report, so nothing of a report may be put into
// it except as an index into V.
const std::vector<TPiece> &Odv() {
  static const std::vector<TPiece> pieces = [] {
    // Each of the four width tables in this function adds up to 9639, so the tables end at one
    // right edge. For example 6804 + 2835 here, and 567 + 8 * 1134 for the last. A width changed
    // in one column has to be made up in another.
    const int docs[] = {6804, 2835};
    const char *const docsHead[] = {
        "Наименование входящего документа",
        "Количество застрахованных лиц, на которых представлены сведения, чел."};
    const int sums[] = {2835, 1701, 1701, 1701, 1701};
    const char *const sumsHead[] = {"", "Задолженность на начало отчетного периода, руб. коп.",
                                    "Начислено страховых взносов, руб. коп.",
                                    "Уплачено страховых взносов, руб. коп.",
                                    "Задолженность на конец отчетного периода, руб. коп."};
    const int paid[] = {2835, 2268, 2268, 2268};
    const char *const paidHead[] = {"Уплачено в календарном году", "На страховую пенсию",
                                    "На накопительную пенсию", "По тарифу страховых взносов"};
    const int early[] = {567, 1134, 1134, 1134, 1134, 1134, 1134, 1134, 1134};
    const char *const earlyHead[] = {
        "N п/п",
        "Наименование структурного подразделения по штатному расписанию",
        "Наименование профессии, должности по штатному расписанию",
        "Кол-во раб. мест по штат. расписанию",
        "Кол-во фактически работающих",
        "Характер фактически выполняемых работ и дополнительные условия труда",
        "Наименование первичных документов, подтверждающих занятость в особых условиях",
        "Код особых условий труда/выслуги лет по Классификатору",
        "Код позиции Списков N 1 и 2, \"малого\" списка"};
    const char *const numbers[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // In the period row the cells left of the types add up to 2835 + 284 + 283 + 1134 + 567 =
    // 5103, the width of the first cell in OdvFrame and OdvTypeRow. This keeps the left line of
    // the frame straight.
    std::vector<TPiece> p = {
        TPar{"Утверждена постановлением Правления ПФР\nот 11 января 2017 г. N 3п", Lines(14, R)},
        TPar{"Форма ОДВ-1", Text(20, L, false, true)},
        TPar{"Сведения по страхователю, передаваемые в ПФР для ведения индивидуального "
             "(персонифицированного) учета",
             Text(20, C, true)},
        TGap{10},
        TPar{"1. Реквизиты страхователя, передающего документы:", Text(18)},
        RegNumRow({Lab(3402, RtfRight, "Регистрационный номер в ПФР")}, {Lab(2268, RtfLeft)}),
        TGap{6},
        Row(340,
            {Lab(567, RtfRight, "ИНН"), Boxes(12, vInn), Lab(1134, LR, "КПП", C), Boxes(9, vKpp),
             Lab(1984, RtfLeft)},
            6),
        Row(340, {Lab(2835, No, "Наименование (краткое)"), Val(6804, B, vNameK, L)}),
        TGap{6},
        OdvFrame(T),
        Row(340, {Lab(2835, RtfRight, "2. Отчетный период (код):"), Boxes(1, vPeriod), Lab(283, LR),
                  Boxes(4, vYear), Lab(567, LR, "год"), Lab(284, RtfLeft),
                  Lab(2268, RtfRight, "Исходная"), Boxes(1, vOdv0), Lab(284, LR), Lab(1417, No)}),
        OdvFrame(No),
        OdvTypeRow("Корректирующая", vOdv1),
        OdvFrame(No),
        OdvTypeRow("Отменяющая", vOdv2),
        OdvFrame(B),
        TGap{6},
        TPar{"3. Перечень входящих документов", Text(18)},
        TextRow(284, docs, docsHead, 14),
    };
    const int counts[] = {vCountSzvs, vCountIsh, vCountKorr, vCountOther};
    // Runs in step with counts. The null marks the row of other documents, whose name is a value
    // of the report and not a fixed caption.
    const char *const names[] = {OdvSzvsCaption, OdvIshCaption, OdvKorrCaption, nullptr};
    for (int i = 0; i < 4; ++i)
      p.push_back(
          Row(284, {names[i] ? Lab(6804, All, names[i]) : Val(6804, All, vOther, L, 18, false),
                    Val(2835, All, counts[i])}));
    p.push_back(TGap{10});
    p.push_back(TPar{"4. Данные в целом по страхователю:", Text(18)});
    p.push_back(TextRow(284, sums, sumsHead, 14));
    for (int r = 0; r < 3; ++r) {
      std::vector<TRtfRun> runs = {Lab(2835, All, OdvSumCaptions[r])};
      for (int c = 0; c < 4; ++c)
        runs.push_back(Val(1701, All, vSums + r * 4 + c));
      p.push_back(Row(284, std::move(runs)));
    }
    p.push_back(TGap{8});
    p.push_back(TPar{"Расшифровка графы \"Уплачено\" по периодам, за которые была произведена "
                     "уплата страховых взносов",
                     Text(18)});
    p.push_back(TextRow(284, paid, paidHead, 14));
    p.push_back(Row(284, {Lab(2835, All, "Всего, в том числе:"), Val(2268, All, vPaid),
                          Val(2268, All, vPaid + 1), Val(2268, All, vPaid + 2)}));
    // These two rows are printed with open cells; no value of the report goes into them.
    for (int i = 0; i < 2; ++i)
      p.push_back(Row(
          284, {Lab(2835, All, "за ____ год"), Lab(2268, All), Lab(2268, All), Lab(2268, All)}));
    p.push_back(TGap{10});
    p.push_back(TPar{"5. Основание для отражения данных о периодах работы застрахованного лица в "
                     "условиях, дающих право на досрочное назначение пенсии в соответствии со "
                     "статьей 30 Федерального закона от 28.12.2013 N 400-ФЗ \"О страховых "
                     "пенсиях\"",
                     Text(18, 3)});
    p.push_back(TextRow(284, early, earlyHead, 12));
    p.push_back(TextRow(142, early, numbers, 12));
    // No texts are passed, so TextRow draws nine empty cells under the numbers.
    p.push_back(TextRow(284, early, {}, 12));
    p.push_back(TGap{10});
    for (const char *label : {"Общее количество рабочих мест в особых условиях труда по штату",
                              "Количество фактически работающих в особых условиях труда"})
      p.push_back(Row(284, {Lab(5954, No, label), Lab(1417, B), Lab(2268, No)}));
    return p;
  }();
  return pieces;
}

// The SZV-STAZH pages.
const std::vector<TPiece> &PageHead() {
  // The page number is read from V at vPage, so Head has to set it before writing these pieces.
  static const std::vector<TPiece> pieces = {
      RegNumRow({Lab(3402, RtfRight, "Регистрационный номер ПФР", R)},
                {Lab(851, LR, "Стр.", R), Boxes(5, vPage)}),
      TGap{6},
      Row(340, {Lab(1984, RtfRight, "ИНН"), Boxes(12, vInn), Lab(851, LR, "КПП"), Boxes(9, vKpp)},
          6),
  };
  return pieces;
}

// Written once, on the first landscape page. The cells of the type block are split to fit the
// frame beside it: in the number's row 1417 + 284 + 1701 + 284 + 283 = 3969, the frame's own
// width.
const std::vector<TPiece> &SzvsTitle() {
  static const std::vector<TPiece> pieces = {
      TPar{"Форма СЗВ-СТАЖ", Text(20, L, false, true)},
      TPar{"Сведения о страховом стаже застрахованных лиц", Text(20, L, true)},
      TGap{10},
      Row(284,
          {Lab(10206, RtfRight, "1. Сведения о страхователе"), Lab(3969, T | LR, "Тип сведений:")}),
      RegNumRow({Lab(3402, RtfRight, "Регистрационный номер в ПФР", R)},
                {Lab(2835, LR), Lab(1417, LR, "Исходная - ", R), Boxes(1, vSzvs0),
                 Lab(1701, LR, "Дополняющая - ", R), Boxes(1, vSzvs1), Lab(283, LR)},
                false),
      FrameRow({{10206, RtfRight}, {3969, LR}}),
      Row(340, {Lab(1984, RtfRight, "ИНН"), Boxes(12, vInn), Lab(851, LR, "КПП"), Boxes(9, vKpp),
                Lab(1418, LR), Lab(2268, LR, "Назначение пенсии -", R), Boxes(1, vSzvs2),
                Lab(1417, LR)}),
      FrameRow({{10206, RtfRight}, {3969, LR | B}}),
      TGap{6},
      Row(340, {Lab(2835, No, "Наименование (краткое)"), Val(11340, B, vNameK, L)}, 10),
      TPar{"2. Отчетный период", Text(18)},
      Row(340, {Lab(2268, RtfRight, "Календарный год"), Boxes(4, vYear)}, 10),
      TPar{"3. Сведения о периодах работы застрахованных лиц", Text(18)},
  };
  return pieces;
}

// The person table's columns by their right edges.
constexpr int Edges[14] = {283,  1984, 3402,  5103,  6379,  7371,  8363,
                           9072, 9923, 10773, 12332, 13041, 14600, 15593};
// The first column has no left neighbour and is measured from 0. Column 1 is 1984 - 283 = 1701
// wide.
int Width(int Col) { return Edges[Col] - (Col ? Edges[Col - 1] : 0); }

const std::vector<TPiece> &TableHead() {
  static const std::vector<TPiece> pieces = [] {
    // A heading alone spans both heading rows; a pair's heading spans its two columns.
    const char *const alone[14] = {"N п/п",
                                   "Фамилия",
                                   "Имя",
                                   "Отчество",
                                   "СНИЛС",
                                   nullptr,
                                   nullptr,
                                   "Террито-риальные условия (код)",
                                   "Особые условия труда (код)",
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   "Сведения об увольнении застрахован-ного лица"};
    const char *const pairs[3] = {"Период работы", "Исчисление страхового стажа",
                                  "Условия досрочного назначения страховой пенсии"};
    const char *const split[6] = {"с дд.мм.гггг",    "по дд.мм.гггг",
                                  "Основание (код)", "Дополнительные сведения",
                                  "Основание (код)", "Дополнительные сведения"};
    std::vector<TRtfRun> first, second, numbers;
    // part counts the split columns and pair the headings over them. Columns 5 and 6 are the first
    // two: at 5 part becomes 1 and only the lower row gets a cell, at 6 it becomes 2 and the upper
    // row gets "Период работы", 992 + 992 = 1984 wide. The upper row ends with 11 cells and the
    // lower with 14.
    int pair = 0, part = 0;
    for (int c = 0; c < 14; ++c) {
      numbers.push_back(Lab(Width(c), All, StrOfInt(c + 1), C, 12));
      if (alone[c]) {
        TRtfRun top = Lab(Width(c), All, alone[c], C, 12);
        // 1 begins a cell merged downwards and 2 continues it. The empty lower cell must still be
        // there, or the cells after it would move left.
        top.Merge = 1;
        first.push_back(top);
        TRtfRun below = Lab(Width(c), All, "", C, 12);
        below.Merge = 2;
        second.push_back(below);
        continue;
      }
      second.push_back(Lab(Width(c), All, split[part++], C, 12));
      if (part % 2 == 0)
        first.push_back(Lab(Width(c - 1) + Width(c), All, pairs[pair++], C, 12));
    }
    // The 6 pt headings at 6 pt lines: with the font's own the first page that holds one line,
    // sections 4 and 5 and the signature runs onto another sheet.
    std::vector<TPiece> rows = {Row(142, first), Row(142, second), Row(142, numbers)};
    for (TPiece &row : rows)
      std::get<TRtfBoxRow>(row).ExactLines = true;
    return rows;
  }();
  return pieces;
}

// The third row of TableHead, repeated at the top of a page where the table goes on. It depends on
// the order of the rows there.
const TRtfBoxRow &NumbersRow() { return std::get<TRtfBoxRow>(TableHead()[2]); }

// One row serves all lines of the table: its cells point at vLine to vLine + 13, which are
// refilled before each writing. Columns 1 to 3, the parts of the name, are set to the left and the
// others centred.
const TRtfBoxRow &LineRow() {
  static const TRtfBoxRow row = [] {
    std::vector<TRtfRun> runs;
    for (int c = 0; c < 14; ++c)
      runs.push_back(Val(Width(c), All, vLine + c, c >= 1 && c <= 3 ? L : C, 16));
    return Row(426, runs);
  }();
  return row;
}

// One framed line of sections 4 and 5: the texts in their cells, then "да" and "нет" boxes.
void FramedLine(std::vector<TPiece> &P, const std::vector<std::pair<int, std::string>> &Texts) {
  std::vector<std::pair<int, int>> top, bottom;
  std::vector<TRtfRun> runs;
  for (const auto &[width, text] : Texts) {
    top.push_back({width, LR | T});
    bottom.push_back({width, LR | B});
    // runs is empty only for the first text, so that one gets both side lines and a second text
    // gets none. Otherwise a line would cut through the sentence the two cells form.
    runs.push_back(Lab(width, Texts.size() == 1 || runs.empty() ? LR : No, text));
  }
  // The width of the answer block, equal to the five cells added to runs below: 567 + 284 + 567 +
  // 283 + 284 = 1985.
  top.push_back({1985, LR | T});
  bottom.push_back({1985, LR | B});
  runs.insert(runs.end(), {Lab(567, No, "да -", R), Lab(284, All), Lab(567, No, "нет -", R),
                           Lab(283, All), Lab(284, No)});
  P.push_back(FrameRow(top));
  P.push_back(Row(340, runs));
  P.push_back(FrameRow(bottom));
}

const std::vector<TPiece> &Section4() {
  static const std::vector<TPiece> pieces = [] {
    std::vector<TPiece> p = {
        TPar{"4. Сведения о начисленных (уплаченных) страховых взносах\n на обязательное "
             "пенсионное страхование",
             Lines(18)}};
    FramedLine(p, {{7654, "Страховые взносы на обязательное пенсионное страхование за период, "
                          "указанный в графе \"Период работы\", начислены (уплачены):"}});
    FramedLine(p, {{7654, "Страховые взносы по дополнительному тарифу за период, указанный в "
                          "графе \"Период работы\", начислены:"}});
    return p;
  }();
  return pieces;
}

const std::vector<TPiece> &Section5() {
  static const std::vector<TPiece> pieces = [] {
    std::vector<TPiece> p = {TPar{"5. Сведения об уплаченных пенсионных взносах в\n соответствии с "
                                  "пенсионными договорами досрочного\n негосударственного "
                                  "пенсионного обеспечения:",
                                  Lines(18)}};
    // The two widths add up to 7654, the width of the single text in section 4, so the answer
    // boxes of both sections stand under each other.
    FramedLine(p,
               {{3685, "пенсионные взносы за период"}, {3969, "с _______ по _______, уплачены:"}});
    FramedLine(p, {{3685, ""}, {3969, "с _______ по _______"}});
    return p;
  }();
  return pieces;
}

std::string X(bool B) { return B ? "X" : ""; }

std::string ShownDate(const std::string &Ymd) { return YMDToDateText(Ymd, YMDToDateTextRaw(Ymd)); }

// Prints one report once. It keeps references to the page and the report, so both have to outlive
// it. V gets its full size at the start and is never resized, which keeps the pointers into it
// valid.
class TSzvsPrint {
public:
  TSzvsPrint(TRtfPage &Page, const TSzvsReport &Report) : Page(Page), Rep(Report), V(vCount) {
    const bool organisation = Rep.InsurerType == "1";
    V[vRegNum] = Rep.RegNum;
    V[vInn] = Rep.Inn;
    // The КПП is printed only for insurer type "1". For another type a value left in the report is
    // not shown and its boxes stay empty.
    V[vKpp] = organisation ? Rep.Kpp : "";
    V[vNameK] = Rep.NameK;
    V[vPeriod] = Rep.Period;
    V[vYear] = Rep.Year;
    for (int i = 0; i < 3; ++i) {
      // The digit is the offset: form type "1" puts the "X" at vOdv0 + 1 and clears the other two.
      // A type outside "0" to "2" marks no box.
      V[vOdv0 + i] = X(Rep.FormType == StrOfInt(i));
      V[vSzvs0 + i] = X(Rep.SzvsFormType == StrOfInt(i));
    }
    V[vPosition] = Rep.Manager[mgPosition];
    V[vManager] =
        ManagerSigned(Rep.Manager[mgSurname], Rep.Manager[mgName], Rep.Manager[mgPatronymic]);
    V[vDate] = Rep.DateText;
    // The incoming documents and the totals paid in the year as their fields stand; only the
    // debts, accruals and payments of section 4 print trimmed.
    V[vOther] = "Иные документы: " + Rep.OdvShown("ДКУ");
    V[vCountSzvs] = Rep.OdvShown(KeySzvsCount);
    V[vCountIsh] = Rep.OdvShown("ИСХД");
    V[vCountKorr] = Rep.OdvShown("КОРД");
    V[vCountOther] = Rep.OdvShown("ДКУК");
    const char *const columns[] = {"Н", "П", "У", "К"};
    // A key is the column's letter and the row's suffix. With r = 1 and c = 2 it is "УНАК", and
    // its amount goes to vSums + 6. The totals below use "В" in the same way, as in "ВСТХ" for the
    // first.
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 4; ++c)
        V[vSums + r * 4 + c] = Rep.OdvValue(std::string(columns[c]) + OdvSumSuffixes[r]);
      V[vPaid + r] = Rep.OdvShown(std::string("В") + OdvSumSuffixes[r]);
    }
  }

  void Run() {
    Page.HeadWrite(SzvsHead);
    Page.PageCounter = 1;
    Write(Page, Odv(), V);
    Write(Page, Signature(), V);
    Page.LandscapeBeginWrite();
    // The landscape form has page numbers of its own: Persons raises the counter to 1 before the
    // first head is written.
    Page.PageCounter = 0;
    Persons();
    // The closing gap exactly its size tall too, as the form's own: a last page that is full
    // would otherwise push it onto a sheet of its own.
    Page.ParWrite(6, true);
    Page.EndWrite();
  }

private:
  void Head() {
    // Five digits for the five boxes of the page head, so page 3 is shown as "00003".
    V[vPage] = StrPadLeft(StrOfInt(Page.PageCounter), '0', 5);
    Write(Page, PageHead(), V, true);
  }
  // The signature, the page break and the next page's head.
  void Break() {
    Write(Page, Signature(), V, true);
    Page.PageWrite();
    ++Page.PageCounter;
    Head();
    // The new page starts with no lines used and with the limit for later pages, which carry
    // neither the title nor the full table heading. The numbers row is left to the caller, because
    // Room also comes here when no table follows.
    Count = 0;
    Limit = SzvsPageLines;
  }
  void Line() { Page.BoxRowWrite(LineRow(), V); }
  void LineClear(int From) {
    // From 5 the number, the name and the SNILS stay and only the period is cleared; from 0 the
    // whole line is.
    for (int c = From; c < 14; ++c)
      V[size_t(vLine + c)].clear();
  }
  // A period's cells 6 to 14.
  void PeriodPut(const TServicePeriod &P, const TYearBounds &Year) {
    // The period is cut to the report's year first, so the dates shown and the dismissal mark come
    // from the clipped period, the codes from the stored one.
    const TPeriodClipped c = pfrrecords::ServicePeriodClip(P, Year);
    std::string *v = &V[size_t(vLine)];
    v[5] = ShownDate(c.Start);
    v[6] = ShownDate(c.Finish);
    v[7] = P[spTer];
    v[8] = P[spWork];
    v[9] = P[spStav];
    // The parts are joined without trimming, so a missing part still leaves its blank.
    v[10] = P[spStM] + " " + P[spStD] + " " + P[spStPr];
    v[11] = P[spVys];
    v[12] = P[spVysM] + " " + P[spVysD] + " " + P[spVysSt];
    v[13] = c.Dismissed ? "Уволен" : "";
  }
  // After the table and after section 4: a gap while lines are left, else a new page.
  void Room() {
    // Three free lines are enough: with a limit of 20, a count of 17 gives the gap and a count of
    // 18 a new page.
    if (Limit - Count > 2)
      Page.ParWrite(10, true);
    else
      Break();
  }

  void Persons() {
    ++Page.PageCounter;
    Page.TextParWrite("Утверждена постановлением Правления ПФР от 11 января 2017 г. N 3п",
                      Text(14, R));
    Head();
    Write(Page, SzvsTitle(), V, true);
    Write(Page, TableHead(), V, true);
    const TYearBounds year = pfrrecords::YearBoundsOf(StrTrim(Rep.Year), false);
    Count = 0;
    // The first page has a limit of its own, as the title and the full heading share it with the
    // table.
    Limit = SzvsFirstPageLines;
    for (size_t i = 0; i < Rep.Persons.size(); ++i) {
      const TPerson &p = Rep.Persons[i];
      // Counts the person's line before it is written, so the tests below already include it.
      ++Count;
      std::string *v = &V[size_t(vLine)];
      v[0] = StrOfInt(int(i) + 1);
      // Without the list's marks: they are no part of the name (fault mended, SurnameUnmarked).
      v[1] = pfrrecords::SurnameUnmarked(p[pfrrecords::pfSurname]);
      v[2] = p[pfrrecords::pfName];
      v[3] = p[pfrrecords::pfPatronymic];
      v[4] = p[pfrrecords::pfSnils];
      // Clears what the last period of the person before left in the line. Without this a person
      // with no periods would be printed with someone else's dates.
      LineClear(5);
      bool first = true;
      // A line is written only when the next period comes, or after the loop. The first period
      // thus shares the line with the name, and a person without periods still gets one line.
      // Three periods give two lines inside the loop and one after it, and add 3 to Count.
      for (const TServicePeriod &period : pfrrecords::ServicePeriodsRead(p[pfPeriods])) {
        if (!first) {
          Line();
          // Tested only when another period is waiting, so the page is turned for a line that will
          // follow. Break sets Count to 0 and the increment below counts that line as the first.
          if (Count >= Limit) {
            Break();
            Page.BoxRowWrite(NumbersRow(), V);
          }
          ++Count;
          // The further lines of a person carry only a period, with no number or name.
          LineClear(0);
        }
        PeriodPut(period, year);
        first = false;
      }
      Line();
      // After the last person the page is not turned here, or the new one would begin with a
      // numbers row and no lines. Room decides about it instead.
      if (Count >= Limit && i + 1 < Rep.Persons.size()) {
        Break();
        Page.BoxRowWrite(NumbersRow(), V);
      }
    }
    Room();
    Write(Page, Section4(), V, true);
    // Section 4 is reckoned as three table lines, so that the next Room can tell whether section 5
    // still fits on this page.
    Count += 3;
    Room();
    Write(Page, Section5(), V, true);
    Write(Page, Signature(), V, true);
  }

  TRtfPage &Page;
  const TSzvsReport &Rep;
  std::vector<std::string> V;
  // Count is the number of lines used on the current page and Limit the number it may hold.
  int Count = 0, Limit = SzvsFirstPageLines;
};

// Each name part trimmed before its first letter is taken: a blank typed before a name would
// otherwise stand as its initial (fault mended).
std::string Initial(const std::string &Part) {
  const std::string p = StrTrim(Part);
  // An empty part stays empty, so that no lone dot is printed, and a single character is kept
  // without a dot. "Anna" gives "A.".
  return p.size() < 2 ? p : p.substr(0, 1) + ".";
}

} // namespace

std::string ManagerSigned(const std::string &Surname, const std::string &Name,
                          const std::string &Patronymic) {
  // The inner and outer trims remove the blanks that missing parts would leave. With the name
  // "Anna" and no surname or patronymic the result is "A.", and with all three empty it is empty.
  return StrTrim(StrTrim(Surname) + " " + StrTrim(Initial(Name) + " " + Initial(Patronymic)));
}

void SzvsRtf(TRtfPage &Page, const TSzvsReport &Report) { TSzvsPrint(Page, Report).Run(); }

} // namespace servicerecords17a
