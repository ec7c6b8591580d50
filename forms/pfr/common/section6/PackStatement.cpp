/*
 * Writes the statement of a pack as an RTF document. PackStatementRtfWrite sets the order:
 * document head, title, head of the person table, body, end. The body goes through the print list
 * once, writing a row for each person while it gathers the totals and the category sums from the
 * person cards, and puts both out after the last person. A TPackStatementEdition chooses between
 * the two layouts through flags and function pointers, so the writers share one path. Table rows
 * rely on the row definition written last, which makes the order of the calls binding.
 */
#include "forms/pfr/common/section6/PackStatement.h"

#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/PfrRtf.h"
#include "forms/pfr/common/PfrXml.h"
#include "forms/pfr/common/section6/CrimPeriods.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

#include <array>

namespace pfr {

namespace {

// The right edges of the nine cells of the person table and of the category table.
constexpr std::array<int, 9> Edges = {283, 3402, 4536, 5670, 6804, 7938, 9072, 10206, 15592};

// Turns right edges into widths, beginning at -28, the same left edge that is passed to the page:
// the first cell is 283 + 28 = 311 wide, the second 3402 - 283 = 3119. Both tables share the edges
// and differ only in their borders.
void RowDefWrite(TRtfPage &Page, const std::array<int, 9> &Sides) {
  std::vector<TRtfCell> cells;
  int left = -28;
  for (size_t i = 0; i < Edges.size(); ++i) {
    cells.push_back({.Width = Edges[i] - left, .Sides = Sides[i]});
    left = Edges[i];
  }
  Page.RowDefWrite(0, cells, -28, "");
}

constexpr std::array<int, 9> Boxed = {RtfSides, RtfSides, RtfSides, RtfSides, RtfSides,
                                      RtfSides, RtfSides, RtfSides, RtfSides};
// Cell 8 open to the right, cell 9 with its left line only.
constexpr std::array<int, 9> CategorySides = {
    RtfSides, RtfSides, RtfSides, RtfSides,
    RtfSides, RtfSides, RtfSides, RtfTop | RtfLeft | RtfBottom,
    RtfLeft};

// The payment kinds of a category group and the columns of its months.
constexpr int Kinds = 4, Columns = 4;
// Column 0 holds the sums labelled "Пред." and columns 1 to 3 the months. Counts has one number
// for each column: the card groups of this category that had a payment in it.
struct TCategory {
  std::string Code;
  std::array<std::array<std::string, Kinds>, Columns> Sums; // [column][В Б Д Х]
  std::array<int, Columns> Counts{};
};

// The category of the code, added with its sums at "0.00" or, AsStored, empty; Added tells.
TCategory &CategoryOf(std::vector<TCategory> &Categories, const std::string &Code, bool AsStored,
                      bool &Added) {
  // The search is linear and new codes go to the end, so categories are printed in the order in
  // which the cards first name them. The returned reference points into the vector and lasts only
  // until the next category is added.
  Added = false;
  for (TCategory &c : Categories)
    if (c.Code == Code)
      return c;
  Added = true;
  TCategory c{.Code = Code, .Sums = {}, .Counts = {}};
  for (auto &column : c.Sums)
    column.fill(AsStored ? "" : "0.00");
  Categories.push_back(c);
  return Categories.back();
}

// The four kinds summed over the columns.
std::array<std::string, Kinds> AllColumns(const TCategory &C) {
  // Adds across the columns for each kind: 10, 20, 30 and 40 in one kind give 100. Counts are not
  // summed, and the "Всего" lines carry none.
  std::array<std::string, Kinds> all;
  for (int k = 0; k < Kinds; ++k)
    all[size_t(k)] = NumStrSum4(C.Sums[0][size_t(k)], C.Sums[1][size_t(k)], C.Sums[2][size_t(k)],
                                C.Sums[3][size_t(k)]);
  return all;
}

const char *const ColumnLabels[Columns] = {"Пред.", "1 месяц", "2 месяц", "3 месяц"};

void CategoryTableWrite(TRtfPage &Page, const std::vector<TCategory> &Categories) {
  PackCategoriesHeadWrite(Page);
  // Gives nine cells: three leading ones, the four kinds, the count and an empty last one. The
  // number must match the row definition set by PackCategoriesHeadWrite.
  const auto row = [&Page](const std::string &Code, const std::string &Label,
                           const std::array<std::string, Kinds> &Sums, const std::string &Count) {
    std::vector<TRtfCellText> cells = {{RtfAlignLeft, 16, false, ""},
                                       {RtfAlignLeft, 16, true, Code},
                                       {RtfAlignLeft, 16, false, Label}};
    for (const std::string &s : Sums)
      cells.push_back({RtfAlignRight, 16, false, s});
    cells.push_back({RtfAlignRight, 16, false, Count});
    cells.push_back({RtfAlignLeft, 16, false, ""});
    Page.TextCellsWrite(cells);
  };
  for (size_t i = 0; i < Categories.size(); ++i) {
    const TCategory &c = Categories[i];
    // An empty row parts two categories; it too needs all nine cells.
    if (i > 0)
      Page.TextCellsWrite(std::vector<TRtfCellText>(9, {RtfAlignLeft, 16, false, ""}));
    for (int col = 0; col < Columns; ++col)
      row(col == 0 ? c.Code : "", ColumnLabels[col], c.Sums[size_t(col)],
          StrOfInt(c.Counts[size_t(col)]));
    row("", "Всего", AllColumns(c), "");
  }
}

// A paragraph of values two tabs apart.
void TabbedParWrite(TRtfPage &Page, bool Bold, const std::vector<std::string> &Values) {
  // The paragraph text begun by RtfParBegin is completed by the closing "\\par }" below. The
  // separator is left out while text is still empty, so the first value must not be empty; both
  // calls put a label there.
  std::string par, format, text;
  RtfParBegin(true, RtfAlignLeft, 0, 0, false, par);
  RtfCharFormat(Bold, Bold, false, 0, true, 16, format);
  for (const std::string &v : Values)
    text += (text.empty() ? "" : "\\tab \\tab ") + RtfEscaped(v);
  Page.Put(par + format + text + "\\par }");
}

// The form without a table: the code in bold, then one line for each column with its label, four
// sums and count, then the bold total line without a count.
void CategoryParsWrite(TRtfPage &Page, const std::vector<TCategory> &Categories) {
  for (const TCategory &c : Categories) {
    std::string par;
    RtfParBegin(true, RtfAlignLeft, 0, 0, false, par);
    Page.Put(par + "\\b\\fs16 \\par " + RtfEscaped(c.Code) + "\\par }");
    for (int col = 0; col < Columns; ++col) {
      std::vector<std::string> values = {ColumnLabels[col]};
      values.insert(values.end(), c.Sums[size_t(col)].begin(), c.Sums[size_t(col)].end());
      values.push_back(StrOfInt(c.Counts[size_t(col)]));
      TabbedParWrite(Page, false, values);
    }
    std::vector<std::string> all = {"Всего"};
    for (const std::string &s : AllColumns(c))
      all.push_back(s);
    TabbedParWrite(Page, true, all);
  }
}

TRtfHeadEdition Head2014() {
  return {.DefaultFont = 1,
          .Fonts = PfrRtfFontsMincho(),
          .Page = {16838, 11906, 567, 567, 567, 567, 709, 709},
          .NormalSize = 24,
          .ExtraStyles =
              "{\\s3\\ql \\li0\\ri0\\sb240\\sa60\\keepn\\widctlpar\\outlinelevel2\\b\\f1\\fs26 "
              "\\sbasedon0 \\snext0 heading 3;}"
              "{\\s15\\qj \\fi567\\li0\\ri0\\sb120\\widctlpar\\f2\\fs20 \\sbasedon0 \\snext15 "
              "\\slink16 Plain Text;}{\\*\\cs16 \\additive \\f2 \\slink15 Plain Text Char;}",
          .WhiteAgain = true,
          .Title = "",
          .TitleHex = false,
          .InfoStats = "",
          .WhiteOnly = false,
          .PageNumberSize = 0,
          .DefaultTab = 708,
          .ViewScale = 148,
          .ColumnGap = 708,
          .TextFont = -1,
          .Associated = false,
          .GeneratorVersion = "11.0.5604",
          .InfoVersion = 24689,
          .XmlNamespaces = ""};
}

} // namespace

// Built during static initialisation, so PfrRtfFontsMincho must not depend on objects of other
// source files that may not be ready yet.
const TRtfHeadEdition PackStatementHead2014 = Head2014();
void PackStatementHead2014Write(TRtfPage &Page) { Page.HeadWrite(PackStatementHead2014); }

// Sums start at "0.00" and the codes are trimmed before they are compared, so "A" and "A " fall
// into one category.
const TPackStatementEdition PackStatement2015 = {.HeadWrite = RtfLandscapeHeadWrite,
                                                 .TitleSpaced = true,
                                                 .TotalParAfter = true,
                                                 .CategoryTable = true,
                                                 .CategoriesAsStored = false,
                                                 .CategoryTrimmed = true,
                                                 .MonthPaid = AmountNonZero};
// Here codes are compared as stored, so "A" and "A " stay two categories, and the first group of a
// category shows its values as the card holds them, a blank one as blank.
const TPackStatementEdition PackStatement2014 = {.HeadWrite = PackStatementHead2014Write,
                                                 .TitleSpaced = false,
                                                 .TotalParAfter = false,
                                                 .CategoryTable = false,
                                                 .CategoriesAsStored = true,
                                                 .CategoryTrimmed = false,
                                                 .MonthPaid = NumStrNonZeroRounded};

void PackPersonsHeadWrite(TRtfPage &Page) {
  // The person rows below take this definition; the table runs over the sheets it needs.
  RowDefWrite(Page, Boxed);
  std::vector<TRtfCellText> cells;
  for (const char *c :
       {"N п/п", "Ф.И.О.", "СНИЛС", "Сумма всего", "База (до предела)", "в т.ч. по договорам",
        "База (сверх предела)", "Начислено (до предела)", "Стаж"})
    cells.push_back({RtfAlignCentre, 12, false, c});
  Page.TextCellsWrite(cells);
}

// Replaces the row definition of the person table, so it may be called only after the last person
// row and the "ИТОГО" row have been written.
void PackCategoriesHeadWrite(TRtfPage &Page) {
  RowDefWrite(Page, CategorySides);
  std::vector<TRtfCellText> cells;
  for (const char *c : {"", "", "", "Сумма всего", "База (до предела)", "в т.ч. по договорам",
                        "База (сверх предела)", "Количество", ""})
    cells.push_back({RtfAlignCentre, 12, false, c});
  Page.TextCellsWrite(cells);
}

void PackStatementTitleWrite(TRtfPage &Page, const TPackStatementData &Data,
                             const TPackStatementEdition &Edition) {
  const TCrimContext &pack = Data.Pack;
  std::string par;
  RtfParBegin(true, RtfAlignCentre, 0, 0, false, par);
  std::string title = par + "\\f1\\fs20 " + RtfEscaped("Ведомость отчетного периода: ") + "{\\b " +
                      RtfEscaped(Data.Year + "." + Data.Period) + "}" + RtfEscaped(" по пачке: ") +
                      "{\\b " + RtfEscaped(PackNumberTextFormat(pack.PackNumber)) + "}";
  // Other types get no bracket. The pack's own period is padded to two digits, so 2014 and "3"
  // show as "2014.03", while the period of the report above is printed as given.
  if (pack.InfoType == 1 || pack.InfoType == 2)
    title +=
        RtfEscaped(pack.InfoType == 1 ? " (Корректирующие за период:" : " (Отменяющие за период:") +
        " {\\b " + RtfEscaped(pack.PackYear + "." + StrPadLeft(pack.PackPeriod, '0', 2)) + "})";
  Page.Put(title + "\\par {\\b\\ul " + RtfEscaped(Data.FirmName) + "}\\par " +
           (Edition.TitleSpaced ? "\\par " : "") + "}");
}

// Returns the 1-based numbers of the lines whose card could not be read. Such a line is still
// printed from the list, with its period cell empty, but it adds nothing to the totals or the
// categories, so the caller should tell the user when the result is not empty.
std::vector<int> PackStatementBodyWrite(TRtfPage &Page, const TPackStatementData &Data,
                                        const TPackStatementEdition &Edition) {
  const pfrlegacy::TPrintList &list = Data.List;
  std::vector<int> unread;
  std::array<std::string, 5> totals;
  totals.fill("0.00");
  std::vector<TCategory> categories;
  for (int line = 0; line < list.Lines; ++line) {
    if (Data.Progress)
      Data.Progress(line + 1, list.Lines);
    const auto c = [&](int Col) { return StrTrim(list.Cell(line, Col)); };
    std::string periods;
    TLxBase card;
    if (list.CardRead && list.CardRead(line, card)) {
      for (const std::vector<std::string> &g : CrimGroupsOf(card, CategoryKeys)) {
        bool added = false;
        // A card may hold several groups, and groups with the same code are added together. The
        // reference is used only within this pass, before a further category can move the vector.
        TCategory &category = CategoryOf(categories, Edition.CategoryTrimmed ? StrTrim(g[0]) : g[0],
                                         Edition.CategoriesAsStored, added);
        for (int col = 0; col < Columns; ++col) {
          for (int k = 0; k < Kinds; ++k) {
            std::string &sum = category.Sums[size_t(col)][size_t(k)];
            // Entry 0 of a group is the code and the sums follow column by column: column 2, kind
            // 3 is entry 1 + 2 * 4 + 3 = 12. The last one read is entry 16, so a group must have
            // at least 17 entries.
            const std::string value = StrTrim(g[size_t(1 + col * Kinds + k)]);
            // added holds for the whole first group, so in the as-stored edition its values are
            // taken over unchanged; later groups of the code are summed onto them.
            sum = added && Edition.CategoriesAsStored ? value : NumStrAdd(sum, value);
          }
          // Only the first kind of the column decides whether the group counts as paid; the test
          // for "not zero" is the edition's own.
          if (Edition.MonthPaid(g[size_t(1 + col * Kinds)]))
            ++category.Counts[size_t(col)];
        }
      }
      for (const std::vector<std::string> &g : CrimGroupsOf(card, StagKeys)) {
        // One line for each period of service: both dates in brackets, a tab, then the remaining
        // entries parted by spaces. The last entry is added after the loop so that no space
        // trails.
        periods += (periods.empty() ? "(" : "\n(") + YMDToDateText(StrTrim(g[0]), "  .  .    ") +
                   "-" + YMDToDateText(StrTrim(g[1]), "  .  .    ") + ")\t";
        for (size_t k = 2; k + 1 < g.size(); ++k)
          periods += StrTrim(g[k]) + " ";
        periods += StrTrim(g.back());
      }
      for (size_t i = 0; i < totals.size(); ++i)
        totals[i] = NumStrAdd(totals[i], c(6 + int(i)));
    } else
      unread.push_back(line + 1);
    // Eight cells from the list; the periods make the ninth, as the person table's definition
    // requires. The cells are written one by one, so the row has to be closed by hand with "\\row"
    // below.
    const std::vector<TRtfCellText> cells = {
        {RtfAlignCentre, 14, false, StrOfInt(line + 1)},
        {RtfAlignLeft, 14, false, c(2) + " " + c(3) + " " + c(4)},
        {RtfAlignLeft, 14, false, c(5)},
        {RtfAlignRight, 14, false, c(6)},
        {RtfAlignRight, 14, true, c(7)},
        {RtfAlignRight, 14, false, c(8)},
        {RtfAlignRight, 14, false, c(9)},
        {RtfAlignRight, 14, true, c(10)}};
    for (const TRtfCellText &cell : cells)
      Page.LinesCellWrite(cell);
    Page.LinesCellWrite({RtfAlignLeft, 14, false, periods}, ";1560");
    std::string end;
    RtfParBegin(true, RtfAlignRight, 0, 0, true, end);
    Page.Put(end + "\\fs14 \\row }");
  }
  // Three leading cells, five totals and an empty last cell make nine again, so the row fits the
  // person table, whose definition still holds here.
  std::vector<TRtfCellText> total = {{RtfAlignLeft, 14, true, ""},
                                     {RtfAlignLeft, 14, true, "ИТОГО"},
                                     {RtfAlignLeft, 14, true, ""}};
  for (const std::string &t : totals)
    total.push_back({RtfAlignRight, 14, true, t});
  total.push_back({RtfAlignLeft, 14, true, ""});
  Page.TextCellsWrite(total);
  if (Edition.TotalParAfter) {
    std::string par;
    RtfParBegin(true, RtfAlignRight, 0, 0, false, par);
    Page.Put(par + "\\par }");
  }
  if (Edition.CategoryTable)
    CategoryTableWrite(Page, categories);
  else
    CategoryParsWrite(Page, categories);
  // A call with 0 of 0 marks the end of the progress, as the lines themselves are counted from 1.
  if (Data.Progress)
    Data.Progress(0, 0);
  return unread;
}

std::vector<int> PackStatementRtfWrite(TRtfPage &Page, const TPackStatementData &Data,
                                       const TPackStatementEdition &Edition) {
  Edition.HeadWrite(Page);
  PackStatementTitleWrite(Page, Data, Edition);
  PackPersonsHeadWrite(Page);
  std::vector<int> unread = PackStatementBodyWrite(Page, Data, Edition);
  RtfEndWrite(Page);
  return unread;
}

} // namespace pfr
