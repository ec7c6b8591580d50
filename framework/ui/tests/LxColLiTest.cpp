/*
 * Exercises the column list from its plain rules up to what reaches the screen. Some tests feed
 * tables of cases to the collation, number key, header click, search, width and cell layout
 * functions; others put a real list on a panel, define columns, load rows inside an update, sort,
 * and read the values back. Reading goes from line to row to cell, because cells stay with their
 * row while sorting rearranges the lines. Strings hold one byte per letter, which the measuring
 * lambdas and the typed keys depend on. The drawing tests show their window first, so that there
 * is a laid out viewport to paint.
 */
#include "framework/ui/LxColLi.h"
#include "framework/storage/LxCollate.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

using Strings = std::vector<std::string>;

// A window with a host panel and a list on it; the list goes before its window.
struct TListWindow {
  QWidget Window;
  QWidget *Panel;
  std::unique_ptr<TLxColLi> List;

  // The panel's name matters: the list's inner widgets are named from it, as in
  // PanelListLxColLiScrollBox. Without margins the panel is as wide as the window, so the default
  // 404 is also the width the layout tests calculate with.
  explicit TListWindow(int width = 404, int height = 300) {
    Window.resize(width, height);
    Panel = new QWidget(&Window);
    Panel->setObjectName(QStringLiteral("PanelList"));
    auto *lay = new QVBoxLayout(&Window);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(Panel);
    List = std::make_unique<TLxColLi>(Panel);
  }
  // Waits for exposure and then handles pending events, so that layout and viewport sizes are
  // settled. A failed assertion returns from here, and the calling test goes on.
  void Show() {
    Window.show();
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    QApplication::processEvents();
  }
};

// A stored column as the owners define it: a weight of 100, totals at the right.
TLxColLiColumn Stored(TLxColLiColumn Column = {}) {
  // Overwrites these four fields whatever the caller passed: Stored({.Width = 5}) still has a
  // width of 100.
  Column.WidthKind = TLxWidthKind::Weight;
  Column.Width = 100;
  Column.TotalAlign = TLxAlign::Right;
  Column.Storage = TLxStorage::Shown;
  return Column;
}

// Appends to the rows already there. A row may have fewer cells than the list has columns; RowAdd
// closes it after its last cell.
void Rows(TLxColLi &l, const std::vector<Strings> &rows) {
  l.UpdateBegin();
  for (const Strings &r : rows) {
    for (size_t c = 0; c < r.size(); ++c)
      l.CellAdd(static_cast<int>(c), r[c]);
    l.RowAdd();
  }
  l.UpdateEnd();
}

// The values of a column in the order of the lines.
Strings Shown(TLxColLi &l, int col = 0) {
  // A missing cell comes out as a question mark, so it fails a comparison instead of passing for
  // an empty value.
  Strings out;
  for (int i = 0; i < l.ListBox->Lines.Count(); ++i) {
    std::string v;
    l.CellGet(col, l.RowOfLine(i), "?", v);
    out.push_back(v);
  }
  return out;
}

// Letter case decides only between texts that are otherwise equal, and then the small letter comes
// first: иванов before Иванов. Ё is a letter of its own between Е and Ж, so ёж comes after Ежевика
// on the first letter, although it is shorter.
TEST(LxCollate, OrdersCyrillicWithoutCaseThenByCase) {
  struct {
    const char *a, *b;
    int full, nocase;
  } cases[] = {
      {"а", "Б", -1, -1},        {"Е", "Ё", -1, -1},          {"Ёж", "Жук", -1, -1},
      {"ёж", "Ежевика", 1, 1},   {"иванов", "Иванов", -1, 0}, {"Иванов", "иванов", 1, 0},
      {"Ива", "иванов", -1, -1}, {"Zebra", "абв", -1, -1},    {"a", "B", -1, -1},
      {" 9", "10", -1, -1},      {"abc", "abc", 0, 0},
  };
  for (auto &c : cases) {
    EXPECT_EQ(LxCollate(c.a, c.b), c.full) << c.a << " " << c.b;
    // The swapped call has to give the exact opposite, which sorting relies on.
    EXPECT_EQ(LxCollate(c.b, c.a), -c.full) << c.a << " " << c.b;
    EXPECT_EQ(LxCollateNoCase(c.a, c.b), c.nocase) << c.a << " " << c.b;
  }
  EXPECT_TRUE(LxStartsNoCase("Иванов", "иВ"));
  EXPECT_TRUE(LxStartsNoCase("Ёлкин", "ё"));
  EXPECT_FALSE(LxStartsNoCase("Елкин", "ё"));
  EXPECT_FALSE(LxStartsNoCase("Ив", "Иван"));
}

// A key lets a plain text comparison order numbers. A negative number becomes a space, which sorts
// before the digits, followed by nine minus each digit: -12 gives 8 and 7, so a greater magnitude
// gives a smaller key. Letters, a plus, a second point and a second minus are dropped, and a comma
// becomes a point.
TEST(LxColLiSortRules, NumberKeys) {
  struct {
    const char *text, *key;
  } keys[] = {{"123", "123"},  {"-12", " 87"}, {"1,5", "1.5"}, {"1.2.3", "1.23"},
              {"-1-2", " 87"}, {"+7", "7"},    {"a1b", "1"},   {"", ""}};
  for (auto &k : keys)
    EXPECT_EQ(SortKeyOfNumber(k.text), k.key) << k.text;
  // Keys compare correctly only at equal widths. Positive ones are padded with zeros, negative
  // ones with nines after the space, nine being the complement of zero: 87 at width 4 becomes 987.
  // The space counts in the width. A key that is too long keeps its last characters, so 12345 at
  // width 3 gives 345.
  EXPECT_EQ(NumKeyAlign("7", "", 3, 0), "007");
  EXPECT_EQ(NumKeyAlign(" 87", "", 4, 0), " 987");
  EXPECT_EQ(NumKeyAlign(" 9", "4", 2, 2), " 9.49");
  EXPECT_EQ(NumKeyAlign("12345", "", 3, 0), "345");
  EXPECT_EQ(NumKeyAlign("7", "", 0, 0), "");
  // -.5 is -0.5: it sorts after -1.5 (" 8.4"), not before it.
  EXPECT_EQ(NumKeyAlign(" ", "4", 2, 1), " 9.4");
  EXPECT_EQ(NumKeyAlign(" 9", "4", 2, 1), " 9.4");
  // The way back: nine minus each digit of 987 is 012, which reads -12 without its leading zero
  // and with its sign. The last zero before the point stays, so 000 reads 0.
  EXPECT_EQ(NumKeyText(" 987"), "-12");
  EXPECT_EQ(NumKeyText("001.50"), "1.50");
  EXPECT_EQ(NumKeyText("000"), "0");
}

TEST(LxColLiSortRules, SortValuesAlignWhenAWiderValueArrives) {
  TLxSortValues decimal;
  // The keys of a set share one width, so 1.5 and 1.50 both become 01.50 and are kept once.
  decimal.ValueType = vtDecimal;
  for (const char *v : {"1.5", "1.25", "-0.5", "1.50"})
    decimal.Add(v);
  EXPECT_EQ(decimal.Entries(), (Strings{" 9.49", "01.25", "01.50"}));
  // -100 needs four characters before the point, so the keys already stored are widened too: 01.25
  // becomes 0001.25, and the key of -0.5 gets two more nines. The empty fraction of -100 is filled
  // with nines.
  decimal.Add("-100");
  EXPECT_EQ(decimal.Entries(), (Strings{" 899.99", " 999.49", "0001.25", "0001.50"}));

  TLxSortValues code;
  code.ValueType = vtCode;
  for (const char *v : {"10", "9", "100", "9"})
    code.Add(v);
  EXPECT_EQ(code.Entries(), (Strings{"  9", " 10", "100"}));

  TLxSortValues text;
  for (const char *v : {"Иванов", "иванов", "Петров"})
    text.Add(v);
  EXPECT_EQ(text.Entries(), (Strings{"иванов", "Иванов", "Петров"}));
  EXPECT_EQ(text.Position("Иванов", true), 1);
  EXPECT_EQ(text.Position("Иванов", false), 0); // case variants share a place
}

// A row gives the mode, the present order, the next order and whether the click changed it. Modes
// 1 and -1 hold one direction, 2 and -2 switch theirs on and off, 3 goes through ascending,
// descending and unsorted, 4 swaps the two directions, and 0 or 7 clears the order.
TEST(LxColLiSortRules, HeaderClickTable) {
  struct {
    int mode, order, next;
    bool changed;
  } rows[] = {
      {1, 0, 1, true},  {1, 1, 1, false}, {1, -1, 1, true}, {-1, 0, -1, true}, {-1, -1, -1, false},
      {2, 0, 1, true},  {2, 1, 0, true},  {2, -1, 0, true}, {-2, 0, -1, true}, {-2, -1, 0, true},
      {3, 0, 1, true},  {3, 1, -1, true}, {3, -1, 0, true}, {4, 0, 1, true},   {4, 1, -1, true},
      {4, -1, 1, true}, {0, 1, 0, true},  {0, 0, 0, false}, {7, -1, 0, true},
  };
  for (auto &r : rows) {
    bool changed = false;
    EXPECT_EQ(int(LxSortOrderNext(TLxSortMode(r.mode), TLxSortOrder(r.order), changed)), r.next)
        << r.mode << " " << r.order;
    EXPECT_EQ(changed, r.changed) << r.mode << " " << r.order;
  }
}

// The entry is a sort key, not what the user sees, so it is matched as the text it stands for. The
// key 987 with its leading space means -12 and matches -1 but not 12; 2017.09.01 is compared day
// first, as 01.09.2017. What is typed has to be the beginning of that text, and padding does not
// count.
TEST(LxColLiSortRules, SearchMatchesByValueType) {
  struct {
    int type;
    const char *entry, *typed;
    bool cs, match;
  } rows[] = {
      {vtText, "Иванов", "ив", false, true},
      {vtText, "Иванов", "ив", true, false},
      {vtText, "Иванов", "Ив", true, true},
      {vtCode, "  12", "1", false, true},
      {vtCode, "  12", "2", false, false},
      {vtDate, "2017.09.01", "01", false, true},
      {vtDate, "2017.09.01", "01.09.2", false, true},
      {vtDate, "2017.09.01", "01.08", false, false},
      {vtDate, "2017.09.01", "02", false, false},
      {vtInteger, "007", "7", false, true},
      {vtInteger, " 987", "-1", false, true},
      {vtInteger, " 987", "12", false, false},
      {vtDecimal, "01.50", "1.5", false, true},
      {vtAmount, "0012.50", "12.", false, true},
      {vtAmount, "0012.50", "2", false, false},
  };
  for (auto &r : rows)
    EXPECT_EQ(LxSearchMatches(r.type, r.entry, r.typed, r.cs), r.match)
        << r.type << " " << r.entry << " " << r.typed;
}

TEST(LxColLiTable, EveryFieldOfARowReachesItsColumn) {
  // Values that differ from the defaults and from each other, so that a field dropped or two
  // fields of one type exchanged on the way show.
  const TLxColLiColumn rows[] = {
      {.WidthKind = TLxWidthKind::WeightOverCaption,
       .Width = 7,
       .WidthChar = 'x',
       .Caption = "Образец",
       .SortMode = TLxSortMode::Flip,
       .ValueType = vtDate,
       .ImageAsc = 1,
       .ImageDesc = 2,
       .SortImagePos = ipRight,
       .SortOrder = TLxSortOrder::Descending,
       .CaptionSource = TLxCaptionSource::Translated,
       .HeaderText = "Заголовок",
       .HeaderAlign = TLxAlign::Right,
       .HeaderImage = 3,
       .HeaderImagePos = ipBeforeText,
       .TotalMode = TLxTotalMode::DecimalSum,
       .TotalAlign = TLxAlign::Center,
       .TotalImage = 4,
       .TotalImagePos = ipAfterText,
       .Storage = TLxStorage::Hooked,
       .CellImage = 5},
      {.WidthKind = TLxWidthKind::Chars,
       .Width = 3,
       .WidthChar = '0',
       .SortMode = TLxSortMode::DescendingOrOff,
       .ValueType = vtAmount,
       .ImageAsc = 6,
       .CaptionSource = TLxCaptionSource::None,
       .HeaderImagePos = ipAfterText,
       .TotalMode = TLxTotalMode::Rows,
       .TotalAlign = TLxAlign::Right,
       .TotalImagePos = ipBeforeText,
       .Storage = TLxStorage::Shown,
       .CellAlign = TLxAlign::Center,
       .CellImagePos = ipRight},
  };
  TLxColLiColumn chars = rows[1];
  chars.Caption = "fill"; // a sample is kept only by the kinds that measure it
  TListWindow w;
  TLxColLi &l = *w.List;
  l.ColumnsSet({rows[0], chars});
  ASSERT_TRUE(l.ColumnGet(0) && l.ColumnGet(1));
  // The list's own column item carries more than the description, so the cast limits the
  // comparison to the described fields.
  EXPECT_TRUE(static_cast<const TLxColLiColumn &>(*l.ColumnGet(0)) == rows[0]);
  EXPECT_TRUE(static_cast<const TLxColLiColumn &>(*l.ColumnGet(1)) == rows[1]);
  // The value type is handed on to the sort values, which build their keys by it.
  EXPECT_EQ(l.ColumnGet(0)->SortValues.ValueType, vtDate);
  EXPECT_EQ(l.ColumnGet(1)->SortValues.ValueType, vtAmount);
}

TEST(LxColLiTable, BuildsTheColumnsInTableOrderAndReplacesThem) {
  TListWindow w;
  TLxColLi &l = *w.List;
  l.ColumnsSet({Stored({.HeaderText = "a"}),
                Stored({.SortMode = TLxSortMode::Cycle, .HeaderText = "b"}),
                {.Width = 10, .HeaderText = "c"}});
  std::vector<std::pair<int, std::string>> columns;
  // Columns is the head of the chain and no column itself; the first column is Columns.Next.
  for (TLxColLiItem *c = l.Columns.Next; c; c = c->Next) {
    columns.emplace_back(c->Index, c->HeaderText);
    EXPECT_EQ(c->SectionTop, c->Index);
    EXPECT_EQ(c->SectionDown, c->Index);
  }
  EXPECT_EQ(columns, (std::vector<std::pair<int, std::string>>{{0, "a"}, {1, "b"}, {2, "c"}}));
  EXPECT_EQ(l.HeaderTop->Clickable, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(l.HeaderDown->SectionCount(), 3);
  Rows(l, {{"x", "y"}});
  // A new table drops the old columns with their rows.
  l.ColumnsSet({Stored({.HeaderText = "d"})});
  ASSERT_TRUE(l.ColumnGet(0));
  EXPECT_EQ(l.ColumnGet(0)->HeaderText, "d");
  EXPECT_FALSE(l.ColumnGet(1));
  EXPECT_EQ(l.HeaderTop->SectionCount(), 1);
  EXPECT_EQ(l.ListBox->Lines.Count(), 0);
  EXPECT_TRUE(l.ColumnGet(0)->Values.empty());
}

TEST(LxColLiLayout, WidthsOfWeightsAndCaptions) {
  // Ten pixels per byte keeps the arithmetic independent of the installed fonts.
  auto measure = [](const std::string &t) { return static_cast<int>(t.size()) * 10; };
  TListWindow w;
  TLxColLi &l = *w.List;
  using enum TLxWidthKind;
  // A weight of 0 counts as 1, hence the sum of 151 below.
  const auto weights = {TLxColLiColumn{.WidthKind = Weight, .Width = 100},
                        TLxColLiColumn{.WidthKind = Weight, .Width = 0},
                        TLxColLiColumn{.WidthKind = Weight, .Width = 50}};
  // Weights 100, 0 and 50 in 404 pixels: 388 free, weight sum 151.
  l.ColumnsSet(weights);
  // Each column has 4 pixels of edges and the panel 4 more, so 404 - 16 = 388 are free. The shares
  // are 388 * 100 / 151 = 256, 388 / 151 = 2 and 388 * 50 / 151 = 128, cut to whole pixels, and
  // each column gets its 4 on top.
  EXPECT_EQ(LxWidthsCompute(l.Columns.Next, 404, measure), (std::vector<int>{260, 6, 132}));
  // A kind-4 column narrower than its caption keeps the caption; the others share the rest.
  l.ColumnsSet({{.WidthKind = WeightOverCaption, .Width = 1, .Caption = "Наименование"},
                {.WidthKind = Weight, .Width = 9},
                {.WidthKind = Pixels, .Width = 30},
                {.WidthKind = Chars, .Width = 3, .WidthChar = 'W'}});
  // The caption's twelve letters need 120 pixels, far more than a weight of 1 in 10 would give, so
  // that column leaves the sharing and the weight of 9 takes the rest alone.
  std::vector<int> widths = LxWidthsCompute(l.Columns.Next, 404, measure);
  EXPECT_EQ(l.Columns.Next->MinWidth, 124);
  // Fixed: 4 + 4 + 34 + 34 + the caption's 120; 404 - 196 - 4 = 204 free for the weight 9.
  EXPECT_EQ(widths, (std::vector<int>{124, 208, 34, 34}));
  // A heading's least width: a share narrower keeps it as kind 4 keeps its caption, and the
  // other proportional columns share what is left, so the three still fit the 404 pixels; a
  // fixed column is widened to it.
  l.ColumnsSet(weights);
  // Column 1 is held at 40, so 404 - 4 - 40 - 8 = 352 remain for the weights 100 and 50. That is
  // 234 and 117, plus 4 each.
  EXPECT_EQ(LxWidthsCompute(l.Columns.Next, 404, measure, 0, {0, 40, 0}),
            (std::vector<int>{238, 40, 121}));
  l.ColumnsSet({{.WidthKind = Pixels, .Width = 30}, {.WidthKind = Weight, .Width = 1}});
  // 404 - 4 - 50 - 4 = 346 remain for the single weight, 350 with its edges.
  EXPECT_EQ(LxWidthsCompute(l.Columns.Next, 404, measure, 0, {50, 0}),
            (std::vector<int>{50, 350}));
  // The list applies the widths to both headers, and the main panel is their sum + 4.
  l.ColumnsSet(weights);
  // The list takes its width from the scroll box's viewport, which is settled only once the window
  // is shown.
  w.Show();
  ASSERT_EQ(l.ScrollBox->viewport()->width(), 404);
  l.WidthsCompute();
  for (TLxHeader *h : {l.HeaderTop, l.HeaderDown})
    EXPECT_EQ((std::vector<int>{h->sectionSize(0), h->sectionSize(1), h->sectionSize(2)}),
              (std::vector<int>{260, 6, 132}));
  EXPECT_EQ(l.PanelMain->width(), 402);
}

TEST(LxColLiLayout, ACharacterColumnOfNulsTakesTheRoomOfItsPictureOnly) {
  // Sixteen NULs, as the catalogues' kind column is sized: no glyph, so a picture column is as
  // wide as its picture, and a column without a picture takes no room beyond its edges.
  TListWindow w;
  TLxColLi &l = *w.List;
  using enum TLxWidthKind;
  l.ColumnsSet({{.WidthKind = Chars, .Width = 16, .CellImage = 2},
                {.WidthKind = Chars, .Width = 16},
                {.WidthKind = Chars, .Width = 3, .WidthChar = 'W', .CellImage = 2},
                {.WidthKind = Weight, .Width = 1}});
  w.Show();
  l.WidthsCompute();
  const int www = l.ListBox->fontMetrics().horizontalAdvance(QStringLiteral("WWW"));
  // With a sample no wider than the picture, the last check could not tell which of the two had
  // set the width.
  ASSERT_GT(www, LxPictureSize);
  EXPECT_EQ(l.HeaderTop->sectionSize(0), LxPictureSize + 4);
  EXPECT_EQ(l.HeaderTop->sectionSize(1), 4);
  // A sample wider than the picture keeps its own width.
  EXPECT_EQ(l.HeaderTop->sectionSize(2), www + 4);
}

TEST(LxColLiLayout, TextLosesItsEndAndPicturesKeepTheirSides) {
  auto measure = [](const std::string &t) { return static_cast<int>(t.size()) * 10; };
  std::string text = "Наименование показателя";
  // The text is shortened in place, and the return value is the area it is drawn in. Ten
  // characters fit into 100 pixels and three of them go to the dots, which leaves seven letters.
  QRect r = LxCellPlace(QRect(0, 0, 100, 16), text, TLxAlign::Left, nullptr, 0, measure);
  EXPECT_EQ(text, "Наимено...");
  EXPECT_EQ(r, QRect(0, 0, 100, 16));
  text = "Код";
  LxCellPlace(QRect(0, 0, 20, 16), text, TLxAlign::Left, nullptr, 0, measure);
  EXPECT_EQ(text, "..."); // clipped when drawn

  // Sort picture (outer) and header picture on one side: the sort picture lies further out.
  TLxPlacePicture pics[2] = {{QSize(16, 16), ipRight, {}}, {QSize(10, 30), ipRight, {}}};
  text = "Сумма";
  // The area ends at 210. The first picture takes 194 to 210 and the second 184 to 194, its height
  // cut from 30 to 16. The five letters keep their 50 pixels at the left.
  r = LxCellPlace(QRect(10, 2, 200, 16), text, TLxAlign::Left, pics, 2, measure);
  EXPECT_EQ(pics[0].Rect, QRect(194, 2, 16, 16));
  EXPECT_EQ(pics[1].Rect, QRect(184, 2, 10, 16)); // never taller than the area
  EXPECT_EQ(r, QRect(10, 2, 50, 16));
  // Right aligned: "after the text" is the right edge, "before" stands at the text.
  TLxPlacePicture two[2] = {{QSize(16, 16), ipAfterText, {}}, {QSize(8, 8), ipBeforeText, {}}};
  text = "12";
  // The picture after the text takes the last 16 pixels, from 84. The text is 20 wide and ends
  // there, so it starts at 64, and the picture before it starts at 56.
  r = LxCellPlace(QRect(0, 0, 100, 16), text, TLxAlign::Right, two, 2, measure);
  EXPECT_EQ(two[0].Rect.left(), 84);
  EXPECT_EQ(r.left(), 64);
  EXPECT_EQ(two[1].Rect.left(), 56);
  // Centred: the text with its inner pictures in the middle.
  TLxPlacePicture one[1] = {{QSize(10, 10), ipBeforeText, {}}};
  text = "ab";
  // Picture and text are 30 wide together, so they start at (100 - 30) / 2 = 35, and the text
  // follows at 45.
  r = LxCellPlace(QRect(0, 0, 100, 16), text, TLxAlign::Center, one, 1, measure);
  EXPECT_EQ(one[0].Rect.left(), 35);
  EXPECT_EQ(r.left(), 45);
}

TEST(LxColLiSort, NumbersCodesDatesAndTies) {
  using enum TLxSortOrder;
  // The type decides how 10, 9 and 100 are ordered: as codes they are padded, so 9 comes first; as
  // text they are compared character by character, so 9 comes last. Amounts are ordered by their
  // full fraction, 12.3 before 12.349, and dates by year before month and day. The cells still
  // show the values as they were given.
  struct {
    int type;
    TLxSortOrder order;
    Strings values, sorted;
  } cases[] = {
      {vtInteger, Ascending, {"7", "-12", "100", "0"}, {"-12", "0", "7", "100"}},
      {vtInteger, Descending, {"7", "-12", "100", "0"}, {"100", "7", "0", "-12"}},
      {vtDecimal, Ascending, {"1.5", "1.25", "-0.5"}, {"-0.5", "1.25", "1.5"}},
      {vtAmount, Ascending, {"12.349", "12.3", "-1"}, {"-1", "12.3", "12.349"}},
      {vtCode, Ascending, {"10", "9", "100"}, {"9", "10", "100"}},
      {vtText, Ascending, {"10", "9", "100"}, {"10", "100", "9"}},
      {vtDecimal, Ascending, {".5", ".25", "-.5", "-.25"}, {"-.5", "-.25", ".25", ".5"}},
      {vtDate,
       Ascending,
       {"01.01.2017", "31.12.2016", "15.06.2016"},
       {"15.06.2016", "31.12.2016", "01.01.2017"}},
      {vtText,
       Ascending,
       {"Яковлев", "ёлкин", "Елисеев", "Жуков"},
       {"Елисеев", "ёлкин", "Жуков", "Яковлев"}},
  };
  for (auto &c : cases) {
    TListWindow w;
    TLxColLi &l = *w.List;
    l.ColumnsSet(
        {Stored({.SortMode = TLxSortMode::Cycle, .ValueType = c.type, .SortOrder = c.order})});
    std::vector<Strings> rows;
    for (auto &v : c.values)
      rows.push_back({v});
    Rows(l, rows);
    l.Sort();
    EXPECT_EQ(Shown(l), c.sorted) << c.type << " " << int(c.order);
  }
}

TEST(LxColLiSort, TwoColumnsInChainOrderAndTiesInInsertionOrder) {
  TListWindow w;
  TLxColLi &l = *w.List;
  l.ColumnsSet({Stored({.SortMode = TLxSortMode::Cycle, .SortOrder = TLxSortOrder::Ascending}),
                Stored({.SortMode = TLxSortMode::Cycle,
                        .ValueType = vtInteger,
                        .SortOrder = TLxSortOrder::Descending}),
                Stored()});
  // Both А rows have the number 2 and keep their row order, b before d. Of the Б rows the one with
  // 5 comes first, and the two with 1 keep theirs, a before e.
  Rows(l, {{"Б", "1", "a"}, {"А", "2", "b"}, {"Б", "5", "c"}, {"А", "2", "d"}, {"Б", "1", "e"}});
  l.LineSelect(0); // row 0
  l.Sort();
  EXPECT_EQ(Shown(l, 2), (Strings{"b", "d", "c", "a", "e"}));
  EXPECT_EQ(l.RowSelected(), 0); // the selected row stays selected
  // The line's string ends in its row number; row 1 is the one with b.
  EXPECT_EQ(l.ListBox->Lines[0], "\\01\\1");
}

TEST(LxColLiSort, CaseVariantsTogetherUnlessCaseCountsAndASecondSortFromTheFirstsOrder) {
  struct {
    bool sensitive;
    Strings first, second; // the third column after the sort, then after the first descends
  } cases[] = {
      {false, {"d", "f", "a", "c", "b", "e"}, {"b", "e", "d", "f", "a", "c"}},
      {true, {"a", "f", "c", "d", "e", "b"}, {"b", "e", "d", "f", "c", "a"}},
  };
  // Without case the spellings of иванов form one group, ordered by descending number: d and f
  // with 5, then a and c with 3. With case each spelling is its own group, small letters first: a,
  // then f and c, then d.
  for (const auto &c : cases) {
    TListWindow w;
    TLxColLi &l = *w.List;
    l.CaseSensitive = c.sensitive;
    l.ColumnsSet({Stored({.SortMode = TLxSortMode::Cycle, .SortOrder = TLxSortOrder::Ascending}),
                  Stored({.SortMode = TLxSortMode::Cycle,
                          .ValueType = vtInteger,
                          .SortOrder = TLxSortOrder::Descending}),
                  Stored()});
    Rows(l, {{"иванов", "3", "a"},
             {"Петров", "1", "b"},
             {"Иванов", "3", "c"},
             {"ИВАНОВ", "5", "d"},
             {"петров", "1", "e"},
             {"Иванов", "5", "f"}});
    l.Sort();
    EXPECT_EQ(Shown(l, 2), c.first) << c.sensitive;
    // Setting the field does not rearrange the lines by itself; Sort has to follow.
    l.ColumnGet(0)->SortOrder = TLxSortOrder::Descending;
    l.Sort();
    EXPECT_EQ(Shown(l, 2), c.second) << c.sensitive;
  }
}

TEST(LxColLiSort, ALargeSetOrdersAsItsValuesCollate) {
  // More distinct values than a sort searches for each row: the rows come in the order of
  // their values, case variants together unless case counts, ties in row order, descending too.
  for (const bool sensitive : {false, true})
    for (const TLxSortOrder order : {TLxSortOrder::Ascending, TLxSortOrder::Descending}) {
      TListWindow w;
      TLxColLi &l = *w.List;
      l.CaseSensitive = sensitive;
      l.ColumnsSet({Stored({.SortMode = TLxSortMode::Cycle, .SortOrder = order}), Stored()});
      std::vector<Strings> rows;
      // 7919 and 6000 share no factor, so the 12,000 rows hold 6,000 different texts, each found
      // twice, at i and i + 6000: rows 0 and 6000 are both Аё0. These pairs put the order of ties
      // to the test.
      for (int i = 0; i < 12000; ++i)
        rows.push_back({std::string(i % 2 ? "а" : "А") + "ё" + std::to_string((i * 7919) % 6000),
                        std::to_string(i)});
      Rows(l, rows);
      l.Sort();
      std::vector<int> expected(rows.size());
      for (size_t i = 0; i < rows.size(); ++i)
        expected[i] = int(i);
      // For a descending order the comparison is turned round, not the finished result, because
      // ties have to stay in row order in both directions.
      std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
        const std::string &x = rows[size_t(a)][0], &y = rows[size_t(b)][0];
        const int c = sensitive ? LxCollate(x, y) : LxCollateNoCase(x, y);
        return order == TLxSortOrder::Ascending ? c < 0 : c > 0;
      });
      Strings want;
      for (int r : expected)
        want.push_back(std::to_string(r));
      EXPECT_EQ(Shown(l, 1), want) << sensitive << " " << int(order);
    }
}

TEST(LxColLiSort, HeaderClicksSortAndAreIgnoredInsideAnUpdate) {
  // Counts the sorts, which tells a click that sorted from one that left the order alone.
  struct TCounting : TLxColLi {
    using TLxColLi::TLxColLi;
    int Sorts = 0;
    void Sort() override {
      ++Sorts;
      TLxColLi::Sort();
    }
  };
  TListWindow w;
  // The panel goes to the counting list, so the plain list leaves it first.
  w.List.reset();
  auto list = std::make_unique<TCounting>(w.Panel);
  TCounting &l = *list;
  l.ColumnsSet(
      {Stored({.SortMode = TLxSortMode::Cycle, .ValueType = vtInteger, .HeaderText = "Сумма"}),
       Stored({.SortMode = TLxSortMode::Ascending, .HeaderText = "Код"})});
  Rows(l, {{"2", "b"}, {"10", "a"}, {"1", "c"}});
  w.Show();
  // Aims at the middle of the section, away from the edge, where a press would start a resize.
  auto click = [&](int section) {
    QPoint at(l.HeaderTop->sectionViewportPosition(section) + l.HeaderTop->sectionSize(section) / 2,
              10);
    QTest::mouseClick(l.HeaderTop->viewport(), Qt::LeftButton, {}, at);
  };
  click(0);
  EXPECT_EQ(Shown(l), (Strings{"1", "2", "10"}));
  click(0);
  EXPECT_EQ(Shown(l), (Strings{"10", "2", "1"}));
  click(0);
  EXPECT_EQ(l.Columns.Next->SortOrder, TLxSortOrder::None); // ascending, descending, unsorted
  // The click that turns sorting off calls Sort as well.
  EXPECT_EQ(l.Sorts, 3);
  click(1);
  click(1); // always ascending: a second click does not sort again
  EXPECT_EQ(l.Sorts, 4);
  EXPECT_EQ(Shown(l, 1), (Strings{"a", "b", "c"}));
  // A click inside an update is dropped, not postponed: the count is still 4 after UpdateEnd.
  l.UpdateBegin();
  l.HeaderSectionClick(0);
  l.UpdateEnd();
  EXPECT_EQ(l.Columns.Next->SortOrder, TLxSortOrder::None);
  EXPECT_EQ(l.Sorts, 4);
  list.reset();
}

// 3,000 numbers from 3000 down in a column sorted ascending as numbers.
void LongDescendingRows(TLxColLi &l) {
  l.ColumnsSet({Stored({.SortMode = TLxSortMode::Cycle,
                        .ValueType = vtInteger,
                        .SortOrder = TLxSortOrder::Ascending})});
  std::vector<Strings> rows;
  // Row i holds 3000 - i, so the ascending sort has to turn the whole list round.
  for (int i = 0; i < 3000; ++i)
    rows.push_back({std::to_string(3000 - i)});
  Rows(l, rows);
}

TEST(LxColLiSort, AReloadWhileTheSortYieldsWins) {
  TListWindow w;
  TLxColLi &l = *w.List;
  LongDescendingRows(l);
  // A list view's timer reloads the list while the sort lets the main loop work, as a long one
  // does.
  l.YieldMs = 0;
  bool reloaded = false;
  // The timer can fire only when events are processed, which here happens inside Sort.
  QTimer::singleShot(0, [&] {
    l.Clear();
    Rows(l, {{"5"}, {"4"}});
    reloaded = true;
  });
  l.Sort();
  // Had the timer not run within the sort, the checks below would prove nothing.
  ASSERT_TRUE(reloaded);
  EXPECT_EQ(l.ListBox->Lines.Count(), 2);
  // The new rows stand as they were loaded, 5 before 4: the interrupted sort wrote none of its
  // lines over them. The next Sort orders them.
  EXPECT_EQ(Shown(l), (Strings{"5", "4"}));
  l.Sort();
  EXPECT_EQ(Shown(l), (Strings{"4", "5"}));
}

// A walk lets the main loop in only once it has run for its time: a short reload or sort
// leaves the window's paint to its end.
TEST(LxColLiSort, AWalkYieldsOnlyAfterItsTime) {
  TListWindow w;
  TLxColLi &l = *w.List;
  LongDescendingRows(l);
  w.Show();
  int pumped = 0;
  bool gauge = false;
  // Set after Show, which processes events itself, so that a sort is the first thing that could
  // run it.
  QTimer::singleShot(0, [&] {
    ++pumped;
    gauge = l.PanelSort->isVisible();
  });
  // One hour, so this sort is finished long before it may yield.
  l.YieldMs = 60 * 60 * 1000;
  l.Sort();
  EXPECT_EQ(pumped, 0);
  EXPECT_EQ(Shown(l).front(), "1");
  // A sort that lets the main loop in shows its gauge meanwhile, and hides it at its end.
  l.YieldMs = 0;
  l.Sort();
  // The timer has been waiting since before the first sort and runs now, once, being single shot.
  EXPECT_EQ(pumped, 1);
  EXPECT_TRUE(gauge);
  EXPECT_TRUE(l.PanelSort->isHidden());
}

TEST(LxColLiRows, TotalsOfEveryKind) {
  TListWindow w;
  TLxColLi &l = *w.List;
  l.ColumnsSet({Stored({.TotalMode = TLxTotalMode::Rows}),
                Stored({.TotalMode = TLxTotalMode::IntegerSum}),
                Stored({.TotalMode = TLxTotalMode::DecimalSum}),
                Stored({.TotalMode = TLxTotalMode::AmountSum})});
  // A reference to the bottom header's texts, so each comparison reads the totals of that moment.
  const Strings &totals = l.HeaderDown->Texts;
  Rows(l, {{"x", "-7", "1.25", "2"}});
  EXPECT_EQ(totals, (Strings{"1", "-7", "1.25", "2.00"}));
  Rows(l, {{"y", "12abc", "2.5", "3.999"}});
  // The number at the start of 12abc counts, so -7 + 12 = 5. Amounts have two places and are cut,
  // not rounded: 2 + 3.999 gives 5.99.
  EXPECT_EQ(totals, (Strings{"2", "5", "3.75", "5.99"}));
  // CellSet leaves the totals alone; the recount takes every stored value from scratch.
  l.CellSet(2, 0, "2");
  l.CellSet(3, 0, "3");
  l.CellSet(1, 1, "3");
  EXPECT_EQ(totals[2], "3.75");
  l.TotalsRecount();
  // The changed cells give -7 + 3 = -4, 2 + 2.5 = 4.5 and 3 + 3.999, shown as 6.99.
  EXPECT_EQ(totals, (Strings{"2", "-4", "4.5", "6.99"}));
  l.Clear();
  EXPECT_EQ(totals, (Strings{"", "", "", ""}));
}

TEST(LxColLiRows, LineDeleteRenumbersTheRowsAfterIt) {
  TListWindow w;
  TLxColLi &l = *w.List;
  l.ColumnsSet({Stored()});
  Rows(l, {{"r0"}, {"r1"}, {"r2"}, {"r3"}, {"r4"}});
  l.Sort();
  l.LineSelect(2);
  l.LineDelete(2);
  EXPECT_EQ(Shown(l), (Strings{"r0", "r1", "r3", "r4"}));
  EXPECT_EQ(l.RowOfLine(2), 2);
  EXPECT_EQ(l.RowOfLine(3), 3);
  EXPECT_EQ(l.LineSelected(), 2);
  l.LineDelete(3);
  EXPECT_EQ(l.LineSelected(), 2); // the new last line
  EXPECT_EQ(Shown(l), (Strings{"r0", "r1", "r3"}));
  l.LineDelete(-1);
  EXPECT_EQ(l.ListBox->Lines.Count(), 3);
}

TEST(LxColLiRows, RowsAddedAfterASortAndRowSelect) {
  TListWindow w;
  TLxColLi &l = *w.List;
  l.ColumnsSet({Stored()});
  std::vector<Strings> rows;
  for (int i = 0; i < 12; ++i)
    rows.push_back({"v" + std::to_string(i)});
  Rows(l, rows);
  // Unpadded row numbers stand in text order until the next sort: row 10 before row 2.
  EXPECT_EQ(l.RowOfLine(2), 10);
  l.RowSelect(5);
  EXPECT_EQ(l.RowSelected(), 5);
  l.RowSelect(40); // no such row: the selection stays
  EXPECT_EQ(l.RowSelected(), 5);
  l.Sort();
  EXPECT_EQ(l.RowOfLine(2), 2);
  EXPECT_EQ(l.RowSelected(), 5);
  // -1 clears the selection, unlike the row number 40 above, which leaves it as it was.
  l.RowSelect(-1);
  EXPECT_EQ(l.LineSelected(), -1);
  std::string v;
  l.CellGet(0, 99, "none", v);
  EXPECT_EQ(v, "none");
  l.CellGet(7, 0, "none", v);
  EXPECT_EQ(v, "none");
}

TEST(LxColLiEvents, SelectionReachesTheRowThroughTheCallers) {
  TListWindow w;
  TLxColLi &l = *w.List;
  l.ColumnsSet({Stored()});
  Rows(l, {{"a"}, {"b"}, {"c"}});
  std::vector<int> rows;
  l.OnRowChange = [&](TLxColLi *sender, int row) {
    EXPECT_EQ(sender, &l);
    rows.push_back(row);
  };
  w.Show();
  l.ListBox->setFocus();
  // A selection made by code raises the event just as the keys and the mouse do.
  l.LineSelect(0);
  QTest::keyClick(l.ListBox, Qt::Key_Down);
  QTest::keyClick(l.ListBox, Qt::Key_End);
  QTest::keyClick(l.ListBox, Qt::Key_Down); // at the end: no change, no event
  QTest::mouseClick(l.ListBox->viewport(), Qt::LeftButton, {}, QPoint(20, 25));
  EXPECT_EQ(rows, (std::vector<int>{0, 1, 2, 1}));
  // Without a search, typing selects nothing: the list has no keyboard search of its own.
  QTest::keyClicks(l.ListBox, QStringLiteral("c"));
  EXPECT_EQ(l.RowSelected(), 1);
  EXPECT_FALSE(l.SearchActive());
}

// Keys typed where the focus is, as the user types them.
void Type(const std::string &text) {
  // The focus is looked up again for each letter, because the first one typed into the list opens
  // the search and moves the focus to its edit. Each byte is converted to one character.
  for (char c : text) {
    const QString t = CpToQt(std::string(1, c));
    QKeyEvent press(QEvent::KeyPress, t.at(0).toUpper().unicode(), Qt::NoModifier, t);
    QApplication::sendEvent(QApplication::focusWidget(), &press);
  }
}

void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

TEST(LxColLiEvents, EscInTheListReachesItsWindow) {
  QDialog dialog;
  auto *panel = new QWidget(&dialog);
  panel->setObjectName(QStringLiteral("PanelCards"));
  (new QVBoxLayout(&dialog))->addWidget(panel);
  {
    // The inner block ends the list's life before that of the dialog that holds its panel.
    TLxColLi l(panel);
    l.ColumnsSet(
        {Stored({.SortMode = TLxSortMode::AscendingOrOff, .SortOrder = TLxSortOrder::Ascending})});
    Rows(l, {{"a"}});
    l.SearchColumnSet(0);
    l.SearchEnable();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The search is enabled but not open, so there is nothing in the list to close and Esc goes on
    // to the dialog.
    QTest::keyClick(l.ListBox, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(l.SearchActive());
  }
}

// Five people sorted by surname without regard to case: иванов, Иванова, Ильин, Петров, Сидоров.
// The number column can be sorted too but starts unsorted.
struct TPeopleList : TListWindow {
  TPeopleList(int width = 404) : TListWindow(width) {
    TLxColLi &l = *List;
    l.ColumnsSet({Stored({.SortMode = TLxSortMode::AscendingOrOff,
                          .SortOrder = TLxSortOrder::Ascending,
                          .HeaderText = "Фамилия"}),
                  Stored({.SortMode = TLxSortMode::AscendingOrOff,
                          .ValueType = vtInteger,
                          .HeaderText = "Табель"})});
    Rows(l, {{"Петров", "7"},
             {"иванов", "-12"},
             {"Сидоров", "100"},
             {"Иванова", "3"},
             {"Ильин", "70"}});
    l.Sort();
    l.SearchColumnSet(0);
    l.SearchEnable();
  }
  std::string SelectedName() {
    std::string v;
    List->CellGet(0, List->RowSelected(), "-", v);
    return v;
  }
};

TEST(LxColLiSearch, TypingOpensTheSearchAndSelectsTheFirstMatch) {
  TPeopleList w;
  TLxColLi &l = *w.List;
  w.Show();
  l.ListBox->setFocus();
  Type("И");
  ASSERT_TRUE(l.SearchActive());
  ASSERT_EQ(QApplication::focusWidget(), l.EditSearch);
  Type("в");
  EXPECT_TRUE(l.PanelSearch->isVisible());
  EXPECT_EQ(QtToCp(l.EditSearch->text()), "Ив");
  EXPECT_EQ(w.SelectedName(), "иванов"); // any letter case, the first in sort order
  Type("анова");
  EXPECT_EQ(w.SelectedName(), "Иванова");
  // Six of the seven letters of Иванова are deleted, so И is left and the search stays open; the
  // next two letters make it Иль.
  for (int i = 0; i < 6; ++i)
    Press(Qt::Key_Backspace);
  Type("ль");
  EXPECT_EQ(w.SelectedName(), "Ильин");
  Type("x");
  EXPECT_EQ(l.LineSelected(), -1); // nothing matches: no selection
  Press(Qt::Key_Backspace);
  EXPECT_EQ(w.SelectedName(), "Ильин");
  SaveScreenshot(&w.Window, "LxColLiSearch");
  Press(Qt::Key_Escape);
  EXPECT_FALSE(l.SearchActive());
  EXPECT_FALSE(l.PanelSearch->isVisible());
  EXPECT_EQ(w.SelectedName(), "Ильин");
  EXPECT_TRUE(l.ListBox->hasFocus());
  EXPECT_TRUE(w.Window.isVisible()); // Esc closed the search, not the window
}

TEST(LxColLiSearch, CaseSensitiveDescendingAndUnsortedColumns) {
  TPeopleList w;
  TLxColLi &l = *w.List;
  l.CaseSensitive = true;
  l.Columns.Next->SortOrder = TLxSortOrder::Descending;
  l.Sort();
  // When case counts, иванов does not begin with Ив, which leaves Иванова.
  l.SearchOpen("Ив");
  EXPECT_EQ(w.SelectedName(), "Иванова");
  l.SearchClose();
  // An unsorted search column: rows compared without case in row order.
  l.SearchColumnSet(1);
  // Row 0 holds 7 and row 4 holds 70, and both begin with 7; in row order the 7 is met first.
  l.SearchOpen("7");
  std::string v;
  l.CellGet(1, l.RowSelected(), "", v);
  EXPECT_EQ(v, "7");
  l.Columns.Next->Next->SortOrder = TLxSortOrder::Ascending;
  l.Sort();
  // Ends the search opened before the sort. Opens are counted, so without this the first one in
  // the loop would be nested and ignored.
  l.SearchClose();
  // Sorted by surname and number: the number's rank stands after the surname's.
  for (auto [typed, want] : {std::pair{"7", "7"}, {"-1", "-12"}, {"10", "100"}}) {
    l.SearchOpen(typed);
    l.CellGet(1, l.RowSelected(), "", v);
    EXPECT_EQ(v, want) << typed;
    l.SearchClose();
  }
  // Past the last column there is no search column, and the search is disabled.
  l.SearchColumnSet(2);
  EXPECT_FALSE(l.SearchPossible());
  EXPECT_EQ(l.SearchEnableCount, 0);
}

TEST(LxColLiSearch, KeysTheSearchFilterDrops) {
  TPeopleList w;
  TLxColLi &l = *w.List;
  w.Show();
  l.SearchColumnSet(1);
  l.ListBox->setFocus();
  char key = 8;
  // The filter takes the key by reference and sets it to 0 to drop it.
  l.SearchKeyFilterCall(key);
  EXPECT_EQ(key, 0); // Backspace only while the panel is open
  QTest::keyClicks(l.ListBox, QStringLiteral("x"));
  EXPECT_FALSE(l.SearchActive()); // an integer column takes no letters
  Type("-1");
  EXPECT_EQ(QtToCp(l.EditSearch->text()), "-1");
  // A minus is accepted only at the front, so the second one is dropped.
  Type("-");
  EXPECT_EQ(QtToCp(l.EditSearch->text()), "-1");
  // Return ends the search and keeps the row it found.
  Press(Qt::Key_Return);
  EXPECT_FALSE(l.SearchActive());
  std::string v;
  l.CellGet(1, l.RowSelected(), "", v);
  EXPECT_EQ(v, "-12");
}

TEST(LxColLiSearch, ANarrowWindowKeepsTheEditUsable) {
  TPeopleList w(200);
  TLxColLi &l = *w.List;
  w.Show();
  l.SearchOpen("П");
  EXPECT_EQ(l.EditSearch->width(), 120);
  EXPECT_EQ(l.EditSearch->x(), l.PanelSearch->width() - 128);
  l.SearchOpen("x"); // nested: only the first opens
  EXPECT_EQ(QtToCp(l.EditSearch->text()), "П");
  // Opens are counted: this close only undoes the nested open, the second one closes the search,
  // and the third leaves the count at 0 instead of taking it below.
  l.SearchClose();
  EXPECT_TRUE(l.SearchActive());
  l.SearchClose();
  l.SearchClose();
  EXPECT_EQ(l.SearchOpenCount, 0);
}

TEST(LxColLiWindow, DrawsAFilledListWithPicturesAndTotals) {
  TListWindow w(520, 260);
  TLxColLi &l = *w.List;
  auto *pm = new QPixmap(16, 16);
  pm->fill(QColor(0x80, 0x80, 0));
  QPainter(pm).fillRect(4, 4, 8, 8, Qt::red);
  l.Images.Head.Next = l.Images.ImageAdd(0, pm, true, 0x008080, nullptr);
  l.TextShow("Ожидайте...");
  l.ColumnsSet({
      {.Width = 16, .Storage = TLxStorage::Hooked, .CellImage = 0},
      {.WidthKind = TLxWidthKind::WeightOverCaption,
       .Width = 60,
       .Caption = "Фамилия И.О.",
       .SortMode = TLxSortMode::Cycle,
       .ImageAsc = 0,
       .ImageDesc = 0,
       .SortImagePos = ipRight,
       .SortOrder = TLxSortOrder::Ascending,
       .HeaderText = "Фамилия И.О.",
       .TotalMode = TLxTotalMode::Rows,
       .TotalAlign = TLxAlign::Right,
       .Storage = TLxStorage::Shown},
      {.WidthKind = TLxWidthKind::Chars,
       .Width = 10,
       .WidthChar = '0',
       .SortMode = TLxSortMode::Cycle,
       .ValueType = vtAmount,
       .ImageAsc = 0,
       .ImageDesc = 0,
       .HeaderText = "Сумма",
       .HeaderAlign = TLxAlign::Right,
       .TotalMode = TLxTotalMode::AmountSum,
       .TotalAlign = TLxAlign::Right,
       .Storage = TLxStorage::Shown,
       .CellAlign = TLxAlign::Right},
      {.WidthKind = TLxWidthKind::Weight,
       .Width = 40,
       .HeaderText = "Очень длинный заголовок колонки",
       .HeaderAlign = TLxAlign::Center,
       .Storage = TLxStorage::Shown},
  });
  int imagesAsked = 0;
  // Chooses the picture while a cell is being drawn: in column 0 even rows get picture 0 and odd
  // rows none, written as -1.
  l.OnCellImage = [&](TLxColLi *, int col, int row, int &image) {
    ++imagesAsked;
    if (col == 0)
      image = row % 2 == 0 ? 0 : -1;
  };
  Rows(l,
       {{"", "Иванов Иван Иванович", "1200.50", "примечание"},
        {"", "Петров П.П.", "99.99", ""},
        {"", "Сидорова Анна Сергеевна, главный бухгалтер", "-15", "длинное примечание к строке"}});
  l.Sort();
  l.LineSelect(1);
  w.Show();
  QImage shot = w.Window.grab().toImage();
  EXPECT_GT(imagesAsked, 0);
  EXPECT_EQ(l.HeaderDown->Texts[1], "3");
  EXPECT_EQ(l.HeaderDown->Texts[2], "1285.49");
  // The picture's olive pixels let the row's background through; its red middle is drawn.
  const QRect cell = l.ListBox->ItemRect(0);
  const QPoint origin = l.ListBox->viewport()->mapTo(&w.Window, cell.topLeft());
  // The picture starts 2 pixels inside the cell. Its red square covers 4 to 11 both ways, so the
  // point (8, 8) is red and (1, 1) is olive.
  EXPECT_EQ(shot.pixelColor(origin + QPoint(2 + 8, 2 + 8)), QColor(Qt::red));
  EXPECT_EQ(shot.pixelColor(origin + QPoint(2 + 1, 2 + 1)),
            l.ListBox->palette().color(QPalette::Base));
  SaveScreenshot(&w.Window, "LxColLiFilled");
}

TEST(LxColLiWindow, SectionsStayFourPixelsWideAndTheBottomFollows) {
  TListWindow w;
  TLxColLi &l = *w.List;
  l.ColumnsSet(
      {Stored({.TotalMode = TLxTotalMode::Rows}), Stored({.TotalMode = TLxTotalMode::Rows})});
  w.Show();
  // A width of 2 is raised to the least width of 4, and the bottom header takes over the result.
  l.HeaderTop->resizeSection(0, 2);
  EXPECT_EQ(l.HeaderTop->sectionSize(0), 4);
  EXPECT_EQ(l.HeaderDown->sectionSize(0), 4);
  // Dragging the edge of the second section.
  const int old = l.HeaderTop->sectionSize(1);
  // The last pixel of the section, where the header takes a press as the start of a resize.
  const int edge = l.HeaderTop->sectionViewportPosition(1) + old - 1;
  QTest::mousePress(l.HeaderTop->viewport(), Qt::LeftButton, {}, QPoint(edge, 10));
  QTest::mouseMove(l.HeaderTop->viewport(), QPoint(edge - 50, 10));
  QTest::mouseRelease(l.HeaderTop->viewport(), Qt::LeftButton, {}, QPoint(edge - 50, 10));
  EXPECT_LT(l.HeaderTop->sectionSize(1), old);
  EXPECT_EQ(l.HeaderDown->sectionSize(1), l.HeaderTop->sectionSize(1));
  // The panel's own 4, the first section at its least 4, and the second section.
  EXPECT_EQ(l.PanelMain->width(), 4 + 4 + l.HeaderTop->sectionSize(1));
  EXPECT_EQ(l.ScrollBox->objectName(), QStringLiteral("PanelListLxColLiScrollBox"));
  EXPECT_EQ(l.EditSearch->objectName(), QStringLiteral("PanelListLxColLiEditSearch"));
  EXPECT_EQ(LabelText(w.Panel, "PanelListLxColLiLabelSearch"), "Быстрый поиск");
}

// The cells of the columns the scroll box hides are not drawn until it is scrolled to them.
TEST(LxColLiWindow, ColumnsPastTheScrollBoxEdgeAreDrawnWhenScrolledTo) {
  TListWindow w(300, 200);
  TLxColLi &l = *w.List;
  std::vector<TLxColLiColumn> columns;
  for (int c = 0; c < 6; ++c)
    columns.push_back({.WidthKind = TLxWidthKind::Chars,
                       .Width = 20,
                       .WidthChar = '0',
                       .Storage = TLxStorage::Shown});
  l.ColumnsSet(columns);
  std::set<int> drawn;
  l.OnCellImage = [&](TLxColLi *, int col, int, int &) { drawn.insert(col); };
  Rows(l, {{"a0", "a1", "a2", "a3", "a4", "a5"}, {"b0", "b1", "b2", "b3", "b4", "b5"}});
  w.Show();
  w.Window.grab();
  // More than twice the viewport, so the first and the last column cannot be in view together.
  ASSERT_GT(l.PanelMain->width(), 2 * l.ScrollBox->viewport()->width());
  EXPECT_TRUE(drawn.count(0));
  EXPECT_FALSE(drawn.count(5));
  // Forgets the first drawing, so that the set then shows what the scrolled view draws.
  drawn.clear();
  QScrollBar *bar = l.ScrollBox->horizontalScrollBar();
  bar->setValue(bar->maximum());
  QApplication::processEvents();
  w.Window.grab();
  EXPECT_TRUE(drawn.count(5));
  EXPECT_FALSE(drawn.count(0));
}

TEST(LxColLiWindow, AHundredThousandRowsScrollWithoutDrawingThemAll) {
  TListWindow w;
  TLxColLi &l = *w.List;
  l.ColumnsSet({Stored({.SortMode = TLxSortMode::Cycle,
                        .ValueType = vtInteger,
                        .SortOrder = TLxSortOrder::Ascending,
                        .TotalMode = TLxTotalMode::IntegerSum}),
                Stored()});
  int drawn = 0;
  // Counts the cells of one column, so the number is that of the rows drawn.
  l.OnCellImage = [&](TLxColLi *, int col, int, int &) { drawn += col == 0; };
  l.UpdateBegin();
  for (int i = 0; i < 100000; ++i) {
    // 7919 shares no factor with 100000, so each number from -50000 to 49999 comes up once, in
    // mixed order. The largest product, about 792 million, still fits in an int.
    l.CellAdd(0, std::to_string((i * 7919) % 100000 - 50000));
    l.CellAdd(1, "строка " + std::to_string(i));
    l.RowAdd();
  }
  l.UpdateEnd();
  l.Sort();
  w.Show();
  l.LineSelect(99999);
  w.Window.grab();
  EXPECT_LT(drawn, 100);
  std::string first, last;
  l.CellGet(0, l.RowOfLine(0), "", first);
  l.CellGet(0, l.RowOfLine(99999), "", last);
  EXPECT_EQ(first, "-50000");
  EXPECT_EQ(last, "49999");
  EXPECT_GE(l.ListBox->TopIndex(), 99999 - l.ListBox->VisibleCount());
}

// The window's Tab reaches the list box straight; nothing of the list around it takes a stop.
TEST(LxColLiWindow, TabGoesStraightIntoTheListBoxAndOnPastIt) {
  QWidget window;
  auto *lay = new QVBoxLayout(&window);
  auto *before = new QLineEdit(&window);
  lay->addWidget(before);
  auto *panel = new QWidget(&window);
  panel->setObjectName(QStringLiteral("PanelList"));
  lay->addWidget(panel);
  // Qt's tab order follows creation by default, so the list is made after the first edit and
  // before the second.
  TLxColLi l(panel);
  l.ColumnsSet({Stored()});
  Rows(l, {{"a"}, {"b"}});
  auto *after = new QLineEdit(&window);
  lay->addWidget(after);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  before->setFocus();
  QTest::keyClick(before, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), l.ListBox);
  QTest::keyClick(l.ListBox, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), after);
  QTest::keyClick(after, Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), l.ListBox);
}

// A paint device that keeps the texts drawn on it.
class TTextsDrawn : public QPaintDevice {
public:
  explicit TTextsDrawn(QSize Size) : FSize(Size) {}
  std::vector<std::string> Texts() const { return FEngine.Texts; }
  QPaintEngine *paintEngine() const override { return &FEngine; }

protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
    case PdmWidth:
      return FSize.width();
    case PdmHeight:
      return FSize.height();
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      // Reports the screen's resolution, so that fonts given in points come out at their screen
      // size and texts are cut at the same place.
      return QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    case PdmDepth:
      return 32;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return int(QPaintDevice::devicePixelRatioFScale());
    default:
      return 0;
    }
  }

private:
  // Keeps the texts in the order they are drawn and ignores pictures and shapes. begin has to
  // report success, or the painter would not become active.
  struct TEngine : QPaintEngine {
    std::vector<std::string> Texts;
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF &, const QTextItem &Item) override {
      Texts.push_back(QtToCp(Item.text()));
    }
    Type type() const override { return QPaintEngine::User; }
  };
  QSize FSize;
  // Mutable because paintEngine is const and still has to hand out an engine that can be changed.
  mutable TEngine FEngine;
};

// A caption is cut by the header's own face, the one it is drawn in, not by the rows' bolder
// face: one that fits in its section stands whole.
TEST(LxColLiWindow, AHeaderCaptionIsFittedInTheFaceItIsDrawnIn) {
  TListWindow w(520, 200);
  // The font is set on the panel and the list is then made anew, so that it starts out with the
  // bold face around it.
  QFont bold = w.Panel->font();
  bold.setBold(true);
  bold.setPointSize(14);
  w.Panel->setFont(bold);
  w.List = std::make_unique<TLxColLi>(w.Panel);
  TLxColLi &l = *w.List;
  const std::string caption = "Наименование организации";
  const int plain = l.HeaderTop->fontMetrics().horizontalAdvance(CpToQt(caption));
  // The test needs faces that differ enough: measured in the rows' face, the caption must not fit
  // into a section that holds it in the header's own face.
  ASSERT_GT(l.ListBox->fontMetrics().horizontalAdvance(CpToQt(caption)), plain + 8);
  // The section's text area is its width less 3 pixels each side.
  l.ColumnsSet({{.Width = plain + 6 + 2 - 4,
                 .HeaderText = caption,
                 .TotalMode = TLxTotalMode::Rows,
                 .Storage = TLxStorage::Shown},
                {.Width = plain / 2,
                 .HeaderText = caption,
                 .TotalMode = TLxTotalMode::Rows,
                 .Storage = TLxStorage::Shown}});
  // The given width plus 4 of edges makes plain + 8. Six of these are the margins, so the caption
  // fits with 2 pixels to spare.
  ASSERT_EQ(l.HeaderTop->sectionSize(0), plain + 6 + 2);
  Rows(l, {{"a", "b"}});
  w.Show();
  // The list gives a column narrower than its heading the heading's room; dragged narrower
  // by the user, the heading is cut.
  EXPECT_GE(l.HeaderTop->sectionSize(1), plain + 6);
  l.HeaderTop->resizeSection(1, plain / 2 + 4);
  TTextsDrawn drawn(l.HeaderTop->size());
  l.HeaderTop->viewport()->render(&drawn);
  const std::vector<std::string> texts = drawn.Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], caption);
  EXPECT_TRUE(texts[1].ends_with("...")) << texts[1];
  // Without its three dots the text has to be a beginning of the caption, and the next check asks
  // for at least one letter of it.
  EXPECT_TRUE(caption.starts_with(texts[1].substr(0, texts[1].size() - 3))) << texts[1];
  EXPECT_GT(texts[1].size(), 3u);
  // The bottom row's totals are drawn in the header's face too.
  TTextsDrawn totals(l.HeaderDown->size());
  l.HeaderDown->viewport()->render(&totals);
  EXPECT_EQ(totals.Texts(), (std::vector<std::string>{"1", "1"}));
}

// A column of no pixels is hidden: its heading and total take no room, draw nothing and so
// read as cut nowhere, while the column beside it keeps its heading's room.
TEST(LxColLiWindow, AColumnOfNoPixelsStaysHidden) {
  TListWindow w(520, 200);
  TLxColLi &l = *w.List;
  // The first column gives no width, so it has 0 pixels, but it does have a heading and a total of
  // 2 that could be drawn or count as cut.
  l.ColumnsSet(
      {{.HeaderText = "исх.", .TotalMode = TLxTotalMode::IntegerSum, .Storage = TLxStorage::Shown},
       {.Width = 10,
        .HeaderText = "Наименование",
        .TotalMode = TLxTotalMode::Rows,
        .Storage = TLxStorage::Shown}});
  Rows(l, {{"1", "a"}, {"1", "b"}});
  w.Show();
  // Paints at once instead of waiting for the event loop, so both headers have drawn before
  // cutTexts is read.
  l.HeaderTop->repaint();
  l.HeaderDown->repaint();
  EXPECT_LE(l.HeaderTop->sectionSize(0), 4);
  EXPECT_GE(l.HeaderTop->sectionSize(1),
            l.HeaderTop->fontMetrics().horizontalAdvance(QStringLiteral("Наименование")));
  for (TLxHeader *h : {l.HeaderTop, l.HeaderDown})
    EXPECT_TRUE(h->property("cutTexts").toStringList().isEmpty())
        << QtToCp(h->property("cutTexts").toStringList().join(QLatin1Char('|')));
}

} // namespace
