#pragma once
// The older declarations' prints read from their RTF: the cells of a row, its edges, its marker
// squares and borders, and the empty paragraphs between two texts.
#include <regex>
#include <string>
#include <vector>

namespace fns {

// The cells of the row ahead of the one holding Text, and after it.
inline int CellsAhead(const std::string &Rtf, const std::string &Text) {
  const size_t at = Rtf.find(Text);
  const size_t row = Rtf.rfind("\\row", at);
  int cells = 0;
  for (size_t c = Rtf.find("\\cell }", row); c < at; c = Rtf.find("\\cell }", c + 1))
    ++cells;
  return cells;
}
inline int CellsAfter(const std::string &Rtf, const std::string &Text) {
  const size_t at = Rtf.find(Text);
  const size_t row = Rtf.find("\\row", at);
  int cells = -1;
  for (size_t c = Rtf.find("\\cell }", at); c < row; c = Rtf.find("\\cell }", c + 1))
    ++cells;
  return cells;
}

// Whether the first B after the first A stands in A's row.
inline bool SameRow(const std::string &Rtf, const std::string &A, const std::string &B) {
  const size_t a = Rtf.find(A);
  const size_t b = a == std::string::npos ? a : Rtf.find(B, a);
  return b != std::string::npos && Rtf.find("\\row ", a) > b;
}

// The shaded cells (the marker squares) of the whole print, and of the row holding Text.
inline int ShadedCells(const std::string &Rtf) {
  int n = 0;
  for (size_t c = Rtf.find("\\clcbpat1"); c != std::string::npos; c = Rtf.find("\\clcbpat1", c + 1))
    ++n;
  return n;
}
inline int ShadedInRow(const std::string &Rtf, const std::string &Text) {
  const size_t at = Rtf.find(Text);
  if (at == std::string::npos)
    return -1;
  int n = 0;
  for (size_t c = Rtf.find("\\clcbpat1", Rtf.rfind("\\trowd", at)); c < at;
       c = Rtf.find("\\clcbpat1", c + 1))
    ++n;
  return n;
}

// How many cells of the print hold Text alone in the half-point Size, as the page heads' labels.
inline int CellsOfSize(const std::string &Rtf, const std::string &Text, int Size) {
  const std::string cell = "{\\fs" + std::to_string(Size) + " " + Text + "\\cell }";
  int n = 0;
  for (size_t at = Rtf.find(cell); at != std::string::npos; at = Rtf.find(cell, at + 1))
    ++n;
  return n;
}

// The cells' right edges of the row holding Text.
inline std::vector<int> RowEdges(const std::string &Rtf, const std::string &Text) {
  const size_t at = Rtf.find(Text);
  std::vector<int> edges;
  if (at == std::string::npos)
    return edges;
  const size_t row = Rtf.rfind("\\trowd", at);
  for (size_t c = Rtf.find("\\cellx", row); c < at; c = Rtf.find("\\cellx", c + 1))
    edges.push_back(std::stoi(Rtf.substr(c + 6)));
  return edges;
}

// The cells' right edges of the Nth row after the one holding Text.
inline std::vector<int> RowEdgesAfter(const std::string &Rtf, const std::string &Text, int N) {
  size_t row = Rtf.find(Text);
  std::vector<int> edges;
  for (int n = 0; n < N && row != std::string::npos; ++n)
    row = Rtf.find("\\trowd", row + 1);
  if (row == std::string::npos)
    return edges;
  const size_t end = Rtf.find("\\row ", row);
  for (size_t c = Rtf.find("\\cellx", row); c < end; c = Rtf.find("\\cellx", c + 1))
    edges.push_back(std::stoi(Rtf.substr(c + 6)));
  return edges;
}

// The drawn sides ("t", "l", "b", "r" in that order) of the cell holding Text; "?" without one.
inline std::string CellSides(const std::string &Rtf, const std::string &Text) {
  const size_t at = Rtf.find(Text);
  if (at == std::string::npos)
    return "?";
  const int index = CellsAhead(Rtf, Text);
  size_t from = Rtf.rfind("\\trowd", at);
  for (int i = 0; i < index && from != std::string::npos; ++i)
    from = Rtf.find("\\cellx", from + 1);
  const size_t to = Rtf.find("\\cellx", from + 1);
  if (from == std::string::npos || to == std::string::npos)
    return "?";
  const std::string cell = Rtf.substr(from, to - from);
  std::string sides;
  for (const char *side : {"t", "l", "b", "r"})
    if (cell.find(std::string("\\clbrdr") + side + "\\brdrs") != std::string::npos)
      sides += side;
  return sides;
}

// The cells ending at Edge twips that draw a line below them.
inline int LinedCells(const std::string &Rtf, int Edge) {
  const std::string end = "\\cellx" + std::to_string(Edge) + " ";
  int n = 0;
  for (size_t at = Rtf.find(end); at != std::string::npos; at = Rtf.find(end, at + 1)) {
    const size_t from = Rtf.rfind("\\cellx", at - 1);
    if (Rtf.substr(from, at - from).find("\\clbrdrb\\brdrs") != std::string::npos)
      ++n;
  }
  return n;
}

// The empty paragraphs from the first From to the first To after it.
inline int EmptyParsBetween(const std::string &Rtf, const std::string &From,
                            const std::string &To) {
  const size_t from = Rtf.find(From);
  const size_t to = from == std::string::npos ? from : Rtf.find(To, from + From.size());
  if (to == std::string::npos)
    return -1;
  const std::string between = Rtf.substr(from, to - from);
  static const std::regex empty(R"(\{\s*(\\sl-?\d+\\slmult0)?\\fs\d+ \\par \})");
  return int(std::distance(std::sregex_iterator(between.begin(), between.end(), empty),
                           std::sregex_iterator()));
}

// The empty paragraphs between the first row that carries Mark (a cell edge "\\cellx9328 ")
// and the row before it; -1 when there is none.
inline int EmptyParsBefore(const std::string &Rtf, const std::string &Mark) {
  const size_t mark = Rtf.find(Mark);
  const size_t row = mark == std::string::npos ? mark : Rtf.rfind("\\trowd", mark);
  const size_t before = row == std::string::npos ? row : Rtf.rfind("\\row }", row);
  if (before == std::string::npos)
    return -1;
  return EmptyParsBetween(Rtf.substr(before, row - before) + "\\trowd", "\\row }", "\\trowd");
}

} // namespace fns
