#pragma once
// A Form-4 print read back: the document that Write writes into Folder's FSS4.RTF, as
// LibreOffice's text without carriage returns; Flat gets its flat XML. And the cells of a row
// as the RTF defines them.
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "forms/fss/common/FssCells.h"
#include "framework/storage/LxStr.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fss {

inline std::string FssDocumentPrinted(const TTempFolder &Folder,
                                      const std::function<void(TRtfPage &)> &Write,
                                      std::string *Flat = nullptr) {
  const std::string rtf = Folder / "FSS4.RTF";
  EXPECT_TRUE(RtfFileWrite(rtf, Write));
  if (Flat)
    *Flat = TOffice::Flat(rtf);
  std::string text;
  for (char c : TOffice::Text(rtf))
    if (c != '\r')
      text += c;
  return text;
}

// Whether the two head lines of the two-halved table numbered Table are 6 pt throughout, the
// gap between its halves included, and the line below them 8 pt.
inline testing::AssertionResult HeadLinesInSixPoints(const std::string &Rtf,
                                                     const std::string &Table) {
  const size_t table = Rtf.find(Table);
  const size_t head =
      table == std::string::npos ? table : Rtf.find("Наименование показателя", table);
  if (head == std::string::npos)
    return testing::AssertionFailure() << "no head of " << Table;
  const size_t first = Rtf.find("\\row", head), second = Rtf.find("\\row", first + 1),
               third = Rtf.find("\\row", second + 1);
  if (third == std::string::npos)
    return testing::AssertionFailure() << Table << " ends before its third line";
  const std::string heads = Rtf.substr(head, second - head);
  if (heads.find("\\fs12") == std::string::npos || heads.find("\\fs16") != std::string::npos)
    return testing::AssertionFailure() << "head lines: " << heads;
  if (Rtf.substr(second, third - second).find("\\fs16") == std::string::npos)
    return testing::AssertionFailure() << "the first line below the heads is not 8 pt";
  return testing::AssertionSuccess();
}

// Table 1's, as above.
inline testing::AssertionResult Table1HeadLinesInSixPoints(const std::string &Rtf) {
  return HeadLinesInSixPoints(Rtf, "Таблица 1");
}

// Where the first Text after the first After stands; npos when either is missing.
inline size_t TextAfter(const std::string &Rtf, const std::string &After, const std::string &Text) {
  const size_t from = Rtf.find(After);
  return from == std::string::npos ? from : Rtf.find(Text, from);
}

// The row definition of the first cell holding Text after the first After: its least height and
// the right edges of all its cells.
inline std::string RowDefOf(const std::string &Rtf, const std::string &After,
                            const std::string &Text) {
  const size_t at = Rtf.find(Text, Rtf.find(After));
  if (at == std::string::npos || Rtf.find(After) == std::string::npos)
    return "missing";
  const size_t def = Rtf.rfind("\\trowd", at);
  const auto number = [&Rtf](size_t From) {
    return Rtf.substr(From, Rtf.find_first_not_of("-0123456789", From) - From);
  };
  std::string r = number(Rtf.find("\\trrh", def) + 5) + ":";
  for (size_t x = Rtf.find("\\cellx", def); x < at && x < Rtf.find("\\cell ", def);
       x = Rtf.find("\\cellx", x + 1))
    r += " " + number(x + 6);
  return r;
}

// The cells of the row that holds the first Text after the first After, each its vertical
// alignment ("t", "c" or "b") and its right edge: "c1985 b3119 ..."; "missing" when not found.
inline std::string CellsOf(const std::string &Rtf, const std::string &After,
                           const std::string &Text) {
  const size_t at = TextAfter(Rtf, After, Text);
  if (at == std::string::npos)
    return "missing";
  const size_t def = Rtf.rfind("\\trowd", at);
  const size_t end = Rtf.find("\\pard", def);
  std::string r;
  for (size_t x = Rtf.find("\\clvertal", def); x < end; x = Rtf.find("\\clvertal", x + 1)) {
    const size_t edge = Rtf.find("\\cellx", x) + 6;
    r += (r.empty() ? "" : " ") + Rtf.substr(x + 9, 1) +
         Rtf.substr(edge, Rtf.find_first_not_of("-0123456789", edge) - edge);
  }
  return r;
}

// The least height ("\\trrh") of the row that holds the first Text after the first After; "missing"
// when there is none.
inline std::string RowHeightOf(const std::string &Rtf, const std::string &After,
                               const std::string &Text) {
  const size_t at = TextAfter(Rtf, After, Text);
  if (at == std::string::npos)
    return "missing";
  const size_t def = Rtf.rfind("\\trowd", at), h = Rtf.find("\\trrh", def);
  if (h == std::string::npos || h > at)
    return "none";
  return Rtf.substr(h + 5, Rtf.find_first_not_of("-0123456789", h + 5) - h - 5);
}

// The lines ("t", "l", "b", "r") of the cell whose right edge is Edge, in the row that holds
// the first Text after the first After; "missing" when there is none.
inline std::string SidesAt(const std::string &Rtf, const std::string &After,
                           const std::string &Text, int Edge) {
  const size_t at = TextAfter(Rtf, After, Text);
  if (at == std::string::npos)
    return "missing";
  const size_t def = Rtf.rfind("\\trowd", at), end = Rtf.find("\\pard", def);
  const std::string edge = "\\cellx" + std::to_string(Edge) + " ";
  const size_t cell = Rtf.find(edge, def);
  if (cell >= end)
    return "missing";
  std::string r;
  const size_t start = Rtf.rfind("\\clvertal", cell);
  for (const char side : std::string("tlbr"))
    if (Rtf.substr(Rtf.find(std::string("\\clbrdr") + side, start), 16)
            .starts_with(std::string("\\clbrdr") + side + "\\brdrs"))
      r += side;
  return r;
}

// Whether the row that holds the first Text after the first After carries a row definition of
// its own; false also when Text is missing.
inline bool RowDefinedOf(const std::string &Rtf, const std::string &After,
                         const std::string &Text) {
  const size_t at = TextAfter(Rtf, After, Text);
  if (at == std::string::npos)
    return false;
  const size_t end = Rtf.rfind("\\row", at);
  return Rtf.find("\\trowd", end == std::string::npos ? 0 : end) < at;
}

// The empty paragraphs written between the row that holds the first Text after the first After
// and the next row definition; npos when Text is missing.
inline size_t ParsAfterRow(const std::string &Rtf, const std::string &After,
                           const std::string &Text) {
  const size_t at = TextAfter(Rtf, After, Text);
  if (at == std::string::npos)
    return std::string::npos;
  const size_t end = Rtf.find("\\row", at), next = Rtf.find("\\trowd", end);
  size_t pars = 0;
  for (size_t p = Rtf.find(" \\par }", end); p < next; p = Rtf.find(" \\par }", p + 1))
    ++pars;
  return pars;
}

// The row definitions written from the first From to the first To after it.
inline size_t RowDefsBetween(const std::string &Rtf, const std::string &From,
                             const std::string &To) {
  const size_t from = Rtf.find(From), to = Rtf.find(To, from);
  size_t defs = 0;
  for (size_t at = Rtf.find("\\trowd", from); at < to; at = Rtf.find("\\trowd", at + 1))
    ++defs;
  return defs;
}

// The alignment ("\ql", "\qc" or "\qr") of the paragraph that holds the first Text after the
// first After.
inline std::string AlignOf(const std::string &Rtf, const std::string &After,
                           const std::string &Text) {
  const size_t at = TextAfter(Rtf, After, Text);
  if (at == std::string::npos)
    return "missing";
  const size_t par = Rtf.rfind("\\pard", at);
  return Rtf.substr(Rtf.find("\\q", par), 3);
}

// The size ("\\fs" and its half-points) last set before the first Text after the first After.
inline std::string SizeOf(const std::string &Rtf, const std::string &After,
                          const std::string &Text) {
  const size_t at = TextAfter(Rtf, After, Text);
  if (at == std::string::npos)
    return "missing";
  const size_t fs = Rtf.rfind("\\fs", at);
  return Rtf.substr(fs + 3, Rtf.find_first_not_of("0123456789", fs + 3) - fs - 3);
}

// The cell definitions of the row that holds the first Text after the first After, each its
// merge ("f" first, "c" continued, "-" none), vertical alignment ("t", "c" or "b"), right edge
// and the sides drawn ("-" for none): "fc4536/tlbr -c4961/lr"; "missing" when not found.
inline std::string CellDefsOf(const std::string &Rtf, const std::string &After,
                              const std::string &Text) {
  const size_t at = TextAfter(Rtf, After, Text);
  if (at == std::string::npos)
    return "missing";
  const size_t def = Rtf.rfind("\\trowd", at), end = Rtf.find("\\pard", def);
  std::string r;
  for (size_t start = def, x = Rtf.find("\\cellx", def); x < end;
       start = x + 6, x = Rtf.find("\\cellx", x + 6)) {
    const std::string cell = Rtf.substr(start, x - start);
    const size_t v = cell.find("\\clvertal");
    std::string sides;
    for (const char side : std::string("tlbr"))
      if (cell.find(std::string("\\clbrdr") + side + "\\brdrs") != std::string::npos)
        sides += side;
    const size_t edge = x + 6;
    r += std::string(r.empty() ? "" : " ") +
         (cell.find("\\clvmgf") != std::string::npos   ? "f"
          : cell.find("\\clvmrg") != std::string::npos ? "c"
                                                       : "-") +
         (v == std::string::npos ? "?" : cell.substr(v + 9, 1)) +
         Rtf.substr(edge, Rtf.find_first_not_of("-0123456789", edge) - edge) + "/" +
         (sides.empty() ? "-" : sides);
  }
  return r;
}

// The look of the first Text after the first After: its paragraph's alignment ("ql", "qr",
// "qc"), left indent when it has one, the size last set and "b" when bold, "ul" when
// underlined: "ql li284 fs20 b"; "missing" when not found.
inline std::string LookOf(const std::string &Rtf, const std::string &After,
                          const std::string &Text) {
  const size_t at = TextAfter(Rtf, After, Text);
  if (at == std::string::npos)
    return "missing";
  const size_t par = Rtf.rfind("\\pard", at);
  const std::string head = Rtf.substr(par, at - par);
  const auto number = [&head](size_t From) {
    return head.substr(From, head.find_first_not_of("0123456789", From) - From);
  };
  std::string r = head.substr(head.find("\\q") + 1, 2);
  const size_t li = head.find("\\li");
  if (li != std::string::npos && number(li + 3) != "0")
    r += " li" + number(li + 3);
  r += " fs" + number(head.rfind("\\fs") + 3);
  for (size_t b = head.find("\\b"); b != std::string::npos; b = head.find("\\b", b + 2))
    if (b + 2 < head.size() && !std::islower(static_cast<unsigned char>(head[b + 2])) &&
        head[b + 2] != '0') {
      r += " b";
      break;
    }
  if (head.find("{\\ul ", head.rfind("\\fs")) != std::string::npos)
    r += " ul";
  return r;
}

// The cells' texts of the row that holds Text after the first After, each trimmed and closed
// by "|": from the row before it to its end.
inline std::string RowCellsOf(const std::string &Rtf, const std::string &After,
                              const std::string &Text) {
  const size_t at = Rtf.find(Text, Rtf.find(After));
  std::string cells;
  for (size_t c = Rtf.find("\\cell ", Rtf.rfind("\\row", at)), end = Rtf.find("\\row", at); c < end;
       c = Rtf.find("\\cell ", c + 1))
    cells += StrTrim(Rtf.substr(Rtf.rfind('\n', c) + 1, c - Rtf.rfind('\n', c) - 1)) + "|";
  return cells;
}

// The looks of the cells of a table's head rows after Table, from the row holding From to the
// row ending after To, continued (empty) cells included: "qc fs12" each where every head row
// is one 6-pt run.
inline std::vector<std::string> HeadLooksOf(const std::string &Rtf, const std::string &Table,
                                            const std::string &From, const std::string &To) {
  std::vector<std::string> looks;
  const size_t from = Rtf.find(From, Rtf.find(Table));
  if (Rtf.find(Table) == std::string::npos || from == std::string::npos)
    return looks;
  const size_t to = Rtf.find("\\row", Rtf.find(To, from));
  for (size_t at = Rtf.find("\\cell", Rtf.rfind("\\row", from)); at < to;
       at = Rtf.find("\\cell", at + 1))
    if (Rtf.compare(at, 6, "\\cellx") != 0)
      looks.push_back(LookOf(Rtf.substr(Rtf.rfind("\\pard", at)), "\\pard", "\\cell"));
  return looks;
}

// Each table's head rows from From to To as HeadLooksOf reads them: Cells cells, each of Look.
struct THeadLooks {
  const char *Table, *From, *To, *Look;
  int Cells;
};
inline void HeadLooksExpect(const std::string &Rtf, const std::vector<THeadLooks> &Tables) {
  for (const THeadLooks &t : Tables)
    EXPECT_EQ(HeadLooksOf(Rtf, t.Table, t.From, t.To),
              std::vector<std::string>(size_t(t.Cells), t.Look))
        << t.Table << " " << t.From;
}

// The head rows after the first of the 2012 to 2014 forms' tables 2 to 4.1, 5 and 6, each row
// one 6-pt run, its continued cells too.
inline const std::vector<THeadLooks> HeadLooksOfTables2To6 = {
    {"Таблица 2", "всего\\cell", "федерального бюджета", "qc fs12", 5},
    {"Таблица 3\\par", "1 месяц", "3 месяц", "qc fs12", 6},
    {"Таблица 3.1", "всего с начала расчетного периода", "3 месяц", "qc fs12", 13},
    {"Таблица 4\\par", "1 месяц", "3 месяц", "qc fs12", 6},
    {"Таблица 4.1", "1 месяц", "3 месяц", "qc fs12", 6},
    {"Таблица 5", "Чернобыльская АЭС", "расходы (сумма)", "qc fs12", 28},
    {"Таблица 6", "на которые начисляются страховые взносы", "процент (%)", "qc fs12", 18},
};

// The texts of the cells of the row that holds the first Label after the first After, blanks
// kept: "КПП", "7", ..., " ", "".
inline std::vector<std::string> CellTextsOf(const std::string &Rtf, const std::string &After,
                                            const std::string &Label) {
  std::vector<std::string> cells;
  const size_t label = Rtf.find(Label, Rtf.find(After));
  if (Rtf.find(After) == std::string::npos || label == std::string::npos)
    return cells;
  const size_t from = Rtf.find("\\pard", Rtf.rfind("\\trowd", label));
  const std::string row = Rtf.substr(from, Rtf.find("\\row", label) - from);
  for (size_t at = 0, mark = row.find("\\cell"); mark != std::string::npos;
       at = mark + 5, mark = row.find("\\cell", at)) {
    // A cell mark ends in a blank; a new paragraph's text follows its last line break.
    std::string text = row.substr(at, mark - at);
    if (at > 0 && text.starts_with(" "))
      text.erase(0, 1);
    if (const size_t line = text.rfind('\n'); line != std::string::npos)
      text.erase(0, line + 1);
    cells.push_back(text);
  }
  return cells;
}

// The texts of the two boxes the title page leaves for the fund beside "Данный расчет
// представлен (код)": a blank each or empty, as the form has them.
inline std::vector<std::string> FundCodeBoxesOf(const std::string &Rtf) {
  const std::string label = "Данный расчет представлен (код)";
  std::vector<std::string> cells = CellTextsOf(Rtf, label, label);
  const auto at = std::find(cells.begin(), cells.end(), label);
  if (cells.end() - at < 3)
    return {};
  return {at + 1, at + 3};
}

// The texts of the Count cells after the first cell holding Label after the first After: the
// boxes of a band, one character a box.
inline std::vector<std::string> BoxesAfter(const std::string &Rtf, const std::string &After,
                                           const std::string &Label, size_t Count) {
  std::vector<std::string> boxes;
  const size_t label = Rtf.find(Label, Rtf.find(After));
  if (label == std::string::npos)
    return boxes;
  for (size_t at = Rtf.find("\\cell", label); boxes.size() <= Count && at != std::string::npos;
       at = Rtf.find("\\cell", at + 1)) {
    const size_t from = Rtf.find_last_of(" {\n", at - 1) + 1;
    boxes.push_back(Rtf.substr(from, at - from));
  }
  if (!boxes.empty())
    boxes.erase(boxes.begin()); // the label's own cell
  return boxes;
}

// The lines of the first table after the first After in the order written, from its heads (the
// first of them holding Head) to the page's foot: "+" for a line under a row definition of its
// own, "=" for one under the definition written before it.
inline std::string RowsDefinedAfter(const std::string &Rtf, const std::string &After,
                                    const std::string &Head = "Наименование показателя") {
  const size_t head = Rtf.find(Head, Rtf.find(After));
  if (head == std::string::npos)
    return "missing";
  const size_t to = Rtf.find("Достоверность", head);
  std::string r;
  bool defined = false;
  for (size_t at = Rtf.rfind("\\trowd", head); at < to; ++at)
    if (Rtf.compare(at, 6, "\\trowd") == 0)
      defined = true;
    else if (Rtf.compare(at, 4, "\\row") == 0 && !std::isalpha((unsigned char)Rtf[at + 4])) {
      r += defined ? '+' : '=';
      defined = false;
    }
  return r;
}
// Pages of a print by the text before their table (After) and its first head (Head), with the
// lines that RowsDefinedAfter gives them.
struct TPageDefined {
  const char *After, *Head, *Defined;
};
inline void PagesDefinedExpect(const std::string &Rtf, const std::vector<TPageDefined> &Pages) {
  for (const TPageDefined &p : Pages)
    EXPECT_EQ(RowsDefinedAfter(Rtf, p.After, p.Head), p.Defined) << p.After;
}
// The grid pages of the 2012 to 2014 forms: the heads of their own, a definition for a line only
// where its cells differ from the line above, table 4.2's register head one of its own.
inline const std::vector<TPageDefined> GridPagesDefined2014 = {
    {"Таблица 3\\par", "Наименование показателя", "+++======="},
    {"Таблица 4\\par", "Наименование показателя", "++++=="},
    {"Таблица 4.1\\par", "Наименование показателя", "++++====="},
    {"Таблица 4.2\\par", "Наименование показателя", "+=====+="},
    {"Таблица 4.3\\par", "Наименование показателя", "+===="},
    {"Таблица 4.4\\par", "Наименование показателя", "+======"},
    {"Таблица 5\\par", "Наименование статей", "+++++======"}};
inline std::string Table1RowsDefined(const std::string &Rtf) {
  return RowsDefinedAfter(Rtf, "РАЗДЕЛ I.");
}
// Table 1's lines of the same layout as the line before them: the numbers under the heads, the
// sub-lines of lines 2 and 15 after their first, months 2 and 3 of line 3 beside the payment
// orders, month 3 of line 5, the sub-lines of line 6 after its first, lines 8 and 9.
inline const char *const Table1LinesOfSameLayout = "+=+++++====+++++==++++++=++====+==++";
// Those of them that a print writes under the definition before them: the left half's lines
// below the right half's end keep a definition each, since LibreOffice stretches a line without
// one across the table's full width once the table has narrowed.
inline const char *const Table1LinesReused = "+=+++++====+++++==++++++=+++++++++++";

// Table 1 of the print that Write writes over the values by key, its lines' sums "10NN.00":
// Defined tells which lines carry a row definition of their own (Table1RowsDefined), and
// LibreOffice reads every sum merged down over its line's sub-lines, those under the definition
// before them included.
inline void Table1LinesDefinedExpect(
    const std::function<void(TRtfPage &, const std::map<std::string, std::string> &)> &Write,
    const std::string &Defined) {
  std::map<std::string, std::string> values = {{"StrNum", "0101234567"}};
  for (int n = 1; n <= 20; ++n)
    values["T1s" + std::to_string(n) + "c3"] = std::to_string(1000 + n) + ".00";
  TTempFolder folder;
  const std::string rtf = folder / "FSS4.RTF";
  ASSERT_TRUE(RtfFileWrite(rtf, [&](TRtfPage &Page) { Write(Page, values); }));
  EXPECT_EQ(Table1RowsDefined(FileBytes(rtf)), Defined);
  const std::string flat = TOffice::Flat(rtf);
  for (const auto &[sum, lines] :
       std::vector<std::pair<const char *, const char *>>{{"1001.00", "3"},
                                                          {"1002.00", "6"},
                                                          {"1003.00", "7"},
                                                          {"1005.00", "6"},
                                                          {"1006.00", "6"},
                                                          {"1007.00", "1"},
                                                          {"1009.00", "1"},
                                                          {"1015.00", "6"},
                                                          {"1016.00", "7"},
                                                          {"1020.00", "3"}})
    EXPECT_EQ(OfficeCellSpan(flat, sum, true), lines) << sum;
}

// Tables 1 and 6 of a 2011 to 2014 form in the print that Write writes: table 1 as
// Table1LinesDefinedExpect has it, table 6's row 5 under row 4's definition (Row5Reused) or
// with one of its own.
inline void Table1And6DefinedExpect(
    const std::function<void(TRtfPage &, const std::map<std::string, std::string> &)> &Write,
    bool Row5Reused) {
  Table1LinesDefinedExpect(Write, Table1LinesReused);
  TTempFolder folder;
  const std::string rtf = folder / "FSS4.RTF";
  ASSERT_TRUE(RtfFileWrite(rtf, [&](TRtfPage &Page) {
    Write(Page, {{"T6s4c3", "40.00"}, {"T6s5c3", "50.00"}});
  }));
  const std::string bytes = FileBytes(rtf);
  EXPECT_TRUE(RowDefinedOf(bytes, "Таблица 6", "40.00"));
  EXPECT_EQ(RowDefinedOf(bytes, "Таблица 6", "50.00"), !Row5Reused);
}

// The width declared with the cell at Edge of the row that holds the first Text after the
// first After: "1134" of "\\clwWidth1134\\cellx3119"; "missing" when not found.
inline std::string DeclaredWidthOf(const std::string &Rtf, const std::string &After,
                                   const std::string &Text, int Edge) {
  const size_t at = TextAfter(Rtf, After, Text);
  if (at == std::string::npos)
    return "missing";
  const size_t def = Rtf.rfind("\\trowd", at);
  const size_t x = Rtf.find("\\cellx" + std::to_string(Edge) + " ", def);
  const size_t w = Rtf.rfind("\\clwWidth", x);
  if (x > at || w < def)
    return "missing";
  return Rtf.substr(w + 9, x - w - 9);
}

// Table 1's sub-line values of a 2011 to 2016.07 form in the print that Write writes: line 6's
// (lines 25 to 29 of the grid) declare Line6 as their width at their edge 3119, line 5's 1134.
inline void Table1Line6DeclaredExpect(
    const std::function<void(TRtfPage &, const std::map<std::string, std::string> &)> &Write,
    const std::string &Line6) {
  const char *const line6[] = {"T1s6c1d1", "T1s6c1d2", "T1s6c1Sym1", "T1s6c1Sym2", "T1s6c1Sym3"};
  // Amounts, so that a window keeps them as typed: line 6's 6001.00 to 6005.00, line 5's 5001.00.
  std::map<std::string, std::string> values = {{"T1s5c1d1", "5001.00"}};
  for (int i = 0; i < 5; ++i)
    values[line6[i]] = std::to_string(6001 + i) + ".00";
  TTempFolder folder;
  const std::string rtf = folder / "FSS4.RTF";
  ASSERT_TRUE(RtfFileWrite(rtf, [&](TRtfPage &Page) { Write(Page, values); }));
  const std::string bytes = FileBytes(rtf);
  for (const char *key : line6)
    EXPECT_EQ(DeclaredWidthOf(bytes, "РАЗДЕЛ I.", values[key], 3119), Line6) << key;
  EXPECT_EQ(DeclaredWidthOf(bytes, "РАЗДЕЛ I.", "5001.00", 3119), "1134");
}

// Table 10 of a 2013 or 2014 form in the print that Write writes: its three head lines and the
// numbers each under a definition of their own, both data lines under one of 1701.
inline void Table10LinesDefinedExpect(
    const std::function<void(TRtfPage &, const std::map<std::string, std::string> &)> &Write) {
  TTempFolder folder;
  const std::string rtf = folder / "FSS4.RTF";
  ASSERT_TRUE(RtfFileWrite(rtf, [&](TRtfPage &Page) {
    Write(Page, {{"R2T10ok", "1"}, {"T10s1k3", "103"}, {"T10s2k7", "207"}});
  }));
  const std::string bytes = FileBytes(rtf);
  EXPECT_EQ(RowDefsBetween(bytes, "Таблица 10", "Достоверность"), 5u);
  EXPECT_TRUE(RowDefinedOf(bytes, "Таблица 10", "103"));
  EXPECT_FALSE(RowDefinedOf(bytes, "Таблица 10", "207"));
  const size_t line1 = TextAfter(bytes, "Таблица 10", "103");
  EXPECT_NE(bytes.rfind("\\trrh1701", line1), std::string::npos);
  EXPECT_GT(bytes.rfind("\\trrh1701", line1), bytes.rfind("\\trrh284", line1));
}

// Table 7's sums that LibreOffice reads merged down over their lines, with the count of lines:
// those of the 2015 and 2016 forms' table 7 and the 2017 forms' table 2 (lines 1, 2, 6, 15, 16
// and 19), and those of the 2011 to 2014 forms' table 7 (lines 1, 2, 5, 6, 11, 12 and 13).
using TSumSpans = std::vector<std::pair<const char *, const char *>>;
inline const TSumSpans Table7Spans = {{"2001.00", "3"}, {"2002.00", "6"}, {"2006.00", "3"},
                                      {"2015.00", "6"}, {"2016.00", "7"}, {"2019.00", "1"}};
inline const TSumSpans Table7Spans2014 = {{"2001.00", "1"}, {"2002.00", "6"}, {"2005.00", "3"},
                                          {"2006.00", "3"}, {"2011.00", "6"}, {"2012.00", "7"},
                                          {"2013.00", "1"}};

// Table 7 (or the 2017 forms' table 2) in the print that Write writes over the values by key,
// its lines' sums "20NN.00" keyed "T7s" + line + "c3": Defined tells which lines carry a row
// definition of their own, and LibreOffice reads the sums of Spans merged down over their
// sub-lines, those under the definition before them included.
inline void Table7LinesDefinedExpect(
    const std::function<void(TRtfPage &, const std::map<std::string, std::string> &)> &Write,
    const std::string &After, const std::string &Defined, const TSumSpans &Spans = Table7Spans) {
  std::map<std::string, std::string> values = {{"StrNum", "0101234567"}};
  for (int n = 1; n <= 20; ++n)
    values["T7s" + std::to_string(n) + "c3"] = std::to_string(2000 + n) + ".00";
  TTempFolder folder;
  const std::string rtf = folder / "FSS4.RTF";
  ASSERT_TRUE(RtfFileWrite(rtf, [&](TRtfPage &Page) { Write(Page, values); }));
  EXPECT_EQ(RowsDefinedAfter(FileBytes(rtf), After), Defined);
  const std::string flat = TOffice::Flat(rtf);
  for (const auto &[sum, lines] : Spans)
    EXPECT_EQ(OfficeCellSpan(flat, sum, true), lines) << sum;
}
// Tables 8 and 9 of a 2011 to 2014 form in the print that Write writes over the values by key:
// each table's heads, numbers and ten or five lines under the one definition before its heads,
// and LibreOffice still reads each line's code and values in its own cells.
inline void Tables8And9DefinedExpect(
    const std::function<void(TRtfPage &, const std::map<std::string, std::string> &)> &Write) {
  const std::map<std::string, std::string> values = {
      {"StrNum", "0101234567"}, {"R2T8ok", "1"},  {"T8s9c4", "809.00"}, {"T8s10c3", "X"},
      {"T8s10c4", "810.00"},    {"T9s4c3", "94"}, {"T9s5c3", "95"}};
  TTempFolder folder;
  const std::string text = FssDocumentPrinted(folder, [&](TRtfPage &Page) { Write(Page, values); });
  EXPECT_EQ(RowsDefinedAfter(FileBytes(folder / "FSS4.RTF"), "Таблица 8", "Наименование статей"),
            "+===========+======");
  EXPECT_EQ(OfficeRunsMissing(OfficeLines(text),
                              {{"9", "809.00"}, {"10", "X", "810.00"}, {"4", "94"}, {"5", "95"}}),
            "");
}

// Section I's tables 2, 3 and 4 to 4.4 of a 2011 to 2014 form in the print that Write writes
// over the values by key with every table ticked: each table's rows as RowsDefinedAfter gives
// them after its number ("Таблица 3"; "missing" for a table the form lacks), and LibreOffice
// still reads table 2's line 12 and table 3's line 5 in their own cells.
inline std::vector<std::string> SectionOneRowsDefined(
    const std::function<void(TRtfPage &, const std::map<std::string, std::string> &)> &Write) {
  std::map<std::string, std::string> values = {{"StrNum", "0101234567"}, {"T2s12c3", "1203"},
                                               {"T2s12c4", "1204.00"},   {"T2s12c5", "1205.00"},
                                               {"T3s5c3", "353.00"},     {"T3s5c4", "354.00"},
                                               {"T3s5c5", "355.00"},     {"T3s5c6", "356.00"}};
  for (const char *t : {"R1T2ok", "R1T4ok", "R1T41ok", "R1T42ok", "R1T43ok", "R1T44ok"})
    values[t] = "1";
  TTempFolder folder;
  const std::string text = FssDocumentPrinted(folder, [&](TRtfPage &Page) { Write(Page, values); });
  EXPECT_EQ(OfficeRunsMissing(OfficeLines(text), {{"12", "1203", "1204.00", "1205.00"},
                                                  {"5", "353.00", "354.00", "355.00", "356.00"}}),
            "");
  const std::string rtf = FileBytes(folder / "FSS4.RTF");
  std::vector<std::string> defined = {RowsDefinedAfter(rtf, "Таблица 2", "Наименование статей")};
  for (const char *table :
       {"Таблица 3", "Таблица 4", "Таблица 4.1", "Таблица 4.2", "Таблица 4.3", "Таблица 4.4"})
    defined.push_back(RowsDefinedAfter(rtf, table));
  return defined;
}

// Those lines of the tables whose cells repeat the line before them: the numbers under the
// heads, the sub-lines of lines 2 and 15 after their first, lines 8 and 9 beside 19 and 20; and
// on the 2017 forms with rows 1.1 and 14.1, those lines after line 1's.
inline const char *const Table7LinesOfSameLayout = "+=+++++====+++++++++==++";
inline const char *const Table7LinesOfSameLayoutWithRows11 = "+=++++++====+++++++++==++";
// Those of the 2011 to 2014 forms' table 7: the numbers under the heads, the sub-lines of lines 2
// and 11 after their first, lines 8 and 9 beside 15 and 16.
inline const char *const Table7LinesOfSameLayout2014 = "+=+++====+++++++++==";

// Every cell of Cells at its widest ("123456789.99", "12345"), the presence ticks of Ticks
// set.
template <typename TValues, typename TTicks>
void CellsFilled(TValues &Values, const TCellTable &Cells, const TTicks &Ticks) {
  for (const TCellKey &c : Cells)
    Values[c.Key] = c.Kind == TCellKind::Amount ? "123456789.99" : "12345";
  for (const char *t : Ticks)
    Values[t] = "1";
}

// Count lines of table 3.1's disabled persons and of table 4.5's patents, as their lists hold
// them.
inline std::vector<std::vector<std::string>> DisabledRows(int Count) {
  std::vector<std::vector<std::string>> rows;
  for (int n = 1; n <= Count; ++n)
    rows.push_back({"ИВАНОВ" + std::to_string(n), "ИВАН", "ИВАНОВИЧ", "20130315", "20150314",
                    "1500", "", "12.5", "", ""});
  return rows;
}
inline std::vector<std::vector<std::string>> PatentRows(int Count) {
  std::vector<std::vector<std::string>> rows;
  for (int n = 1; n <= Count; ++n)
    rows.push_back({"77001" + std::to_string(100 + n), "Ремонт обуви", "05", "20140101", "20141231",
                    "250.00", "", "250.00", "", ""});
  return rows;
}

// The settlements' table of section II (Page its number caption) on its cells' vertical
// alignment: every code and sum stands at the foot of its cell, also where it continues a merge
// down over sub-lines, payment orders or the rows beside a merged line. Its cells hold the texts
// that Table7FootValues gives.
inline const std::map<std::string, std::string> Table7FootValues = {
    {"T7s13c3", "13.13"}, {"T7s2c1d1", "2.21"}, {"T7s16c1pd1", "01.10.2016"}, {"T7s17c3", "17.17"}};
inline void Table7CodesAtFootExpect(const std::string &Rtf, const std::string &Page) {
  const struct {
    const char *Text, *Cells;
  } rows[] = {
      // Beside line 1 merged down: "в том числе" and line 13.
      {"13.13", "c3119 b3544 b4678 c4961 c5812 c8080 b8505 b9639"},
      // A sub-line of lines 2 and 15.
      {"2.21", "c1985 c3119 b3544 b4678 c4961 c6946 c8080 b8505 b9639"},
      // The payment orders' head and the first order, beside line 5 merged down.
      {"№ плат. поруч.", "c3119 b3544 b4678 c4961 c6095 c8080 b8505 b9639"},
      {"01.10.2016", "c3119 b3544 b4678 c4961 c6095 c6946 c8080 b8505 b9639"},
      // Line 17 beside line 6 merged down.
      {"17.17", "c3119 b3544 b4678 c4961 c8080 b8505 b9639"},
  };
  for (const auto &r : rows)
    EXPECT_EQ(CellsOf(Rtf, Page, r.Text), r.Cells) << r.Text;
}

} // namespace fss
