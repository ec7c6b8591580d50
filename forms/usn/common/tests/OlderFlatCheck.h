#pragma once
// The outputs of an older simplified tax declaration: its flat file as the receiver gets it,
// written quietly into the document folder under both names, each compared byte for byte with
// the golden file of the full name beside the edition's tests; its print's pages.
#include "forms/fns/common/tests/DeclPrintCheck.h"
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

// The print's rows and cells.
using fns::CellsAfter;
using fns::CellsAhead;
using fns::CellSides;
using fns::EmptyParsBetween;
using fns::RowEdges;
using fns::RowEdgesAfter;
using fns::SameRow;
using fns::ShadedCells;
using fns::ShadedInRow;

// Whether the lines hold Run one after another.
inline bool LinesHold(const std::vector<std::string> &Lines, const std::vector<std::string> &Run) {
  return std::search(Lines.begin(), Lines.end(), Run.begin(), Run.end()) != Lines.end();
}

} // namespace usn
