#pragma once
// The outputs of an older simplified tax declaration: its flat file as the receiver gets it,
// written quietly into the document folder under both names, each compared byte for byte with
// the golden file of the full name beside the edition's tests; its print's pages.
#include "forms/usn/common/UsnFlatFile.h"
#include "framework/output/HeadVar.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>

namespace usn {

// Rows of a list set as the user would commit them.
template <class TList>
void RowsSet(TList &List, std::initializer_list<std::pair<int, const char *>> Rows) {
  for (const auto &[row, value] : Rows)
    List.RowSet(row, value);
}

// The window over an edition's content, its lines built.
inline std::unique_ptr<fns::TTaxFlatFile> FlatFileOf(QWidget *Owner, const THeadVar &Globals,
                                                     const TOlderFlatEdition &Edition,
                                                     std::function<TOlderFileValues()> Values) {
  auto file = std::make_unique<fns::TTaxFlatFile>(
      Owner, Globals, Edition.Window,
      [&Edition, Values] { return OlderFlatContent(Edition, Values()); }, Values().Sender.at(2));
  file->FileBuild();
  return file;
}

inline std::string FlatText(const std::vector<std::string> &Lines) {
  std::string text;
  for (const std::string &line : Lines)
    text += line + "\n";
  return text;
}

// Both names written into Doc, each equal to the golden file; the copies removed again.
inline void GoldenCheck(fns::TTaxFlatFile &File, const std::string &Doc, const std::string &Module,
                        const std::string &Full, const std::string &Short) {
  EXPECT_EQ(File.FullName + " " + File.ShortName, Full + " " + Short);
  File.SaveDialogInit();
  ASSERT_TRUE(File.FileSaveQuiet());
  const std::string golden = SourceFolder() + "/forms/usn/" + Module + "/tests/data/" + Full;
  EXPECT_EQ(FileBytes(Doc + Full), FileBytes(golden));
  EXPECT_EQ(FileBytes(Doc + Short), FileBytes(golden));
  OsFileDelete(Doc + Full);
  OsFileDelete(Doc + Short);
}

// The barcode lines of a print's text in the order of its pages.
inline std::vector<std::string> PageBarcodes(const std::string &Text) {
  std::vector<std::string> codes;
  for (size_t at = Text.find("!5201!"); at != std::string::npos; at = Text.find("!5201!", at + 1))
    codes.push_back(Text.substr(at + 6, 4));
  return codes;
}

// Of a print's RTF: the cells of its row ahead of the one holding Text and after it, and how
// many cells are shaded (the marker squares).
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
inline int ShadedCells(const std::string &Rtf) {
  int n = 0;
  for (size_t c = Rtf.find("\\clcbpat1"); c != std::string::npos; c = Rtf.find("\\clcbpat1", c + 1))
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

// Whether the lines hold Run one after another.
inline bool LinesHold(const std::vector<std::string> &Lines, const std::vector<std::string> &Run) {
  return std::search(Lines.begin(), Lines.end(), Run.begin(), Run.end()) != Lines.end();
}

} // namespace usn
