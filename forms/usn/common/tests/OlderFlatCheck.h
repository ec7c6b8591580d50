#pragma once
// The outputs of an older simplified tax declaration: its flat file as the receiver gets it,
// written quietly into the document folder under both names, each compared byte for byte with
// the golden file of the full name beside the edition's tests; its print's pages.
#include "forms/fns/common/tests/DeclPrintCheck.h"
#include "forms/usn/common/UsnFlatFile.h"
#include "framework/output/HeadVar.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"
#include "testkit/WindowDump.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>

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

// The boxes of the file window that File (the editor's "Ф&айл") opens: "&Сохранить" through the
// save dialog into Doc (a box for each name), then the full name made a folder and saved again
// (its error box, and no short-named copy after it); the window closed, the files removed.
struct TSaveBoxes {
  std::string Full, Short;
  std::vector<TBoxFacts> Boxes;
};
inline TSaveBoxes SaveBoxesOf(QPushButton &File, const std::string &Doc) {
  TSaveBoxes seen;
  const auto note = [&seen](QDialog *B) {
    seen.Boxes.push_back(BoxFacts(B));
    B->done(mrOK);
  };
  TScriptedUser &user = TScriptedUser::Get();
  user.In("FormEFFile").Then([&](QDialog *D) {
    auto *file = dynamic_cast<fns::TTaxFlatFile *>(D);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [file] { return file->BuildState() != TFormEFFile::TBuild::Pending; }, 10000));
    seen.Full = file->FullName;
    seen.Short = file->ShortName;
    user.In("SaveDialog1").Then([&](QDialog *S) {
      static_cast<QFileDialog *>(S)->selectFile(CpToQt(Doc + seen.Full));
      S->accept();
    });
    user.In("Сообщение").Then(note).In("Сообщение").Then(note);
    ClickButton(D, "BitBtnSave");
    EXPECT_TRUE(OsFileExists(Doc + seen.Short));
    OsFileDelete(Doc + seen.Full);
    OsFileDelete(Doc + seen.Short);
    OsFolderCreate(Doc + seen.Full + "/");
    user.In("Внимание!").Then(note);
    file->SaveDialogInit();
    file->SaveDialog1.FileName = Doc + seen.Full;
    EXPECT_FALSE(file->FileSave(file->Lines, true));
    EXPECT_FALSE(OsFileExists(Doc + seen.Short));
    ClickButton(D, "BitBtnCancel");
  });
  File.click();
  QDir(CpToQt(Doc + seen.Full)).removeRecursively();
  EXPECT_EQ(user.Pending(), 0u);
  return seen;
}

// The file name a box's text holds between Head and End, its line breaks kept.
inline std::string BoxName(const std::string &Text, const std::string &Head,
                           const std::string &End) {
  EXPECT_EQ(Text.substr(0, Head.size()), Head) << Text;
  const size_t end = Text.find(End, Head.size());
  EXPECT_NE(end, std::string::npos) << Text;
  return end == std::string::npos ? std::string() : Text.substr(Head.size(), end - Head.size());
}

// Heads and ends of the names in the success and the error box.
inline const char *const SavedHead = "\rФайл:\r\"";
inline const char *const SavedEnd = "\"\rсохранен успешно.\r";
inline const char *const FailedHead = "\rПроизошла ошибка записи файла:\r\"";
inline const char *const FailedEnd = "\"!\r";

// The boxes of an edition whose build names the file whole: both saved names and the name
// that could not be written, each in one line.
inline void SaveBoxesNameWholeCheck(QPushButton &File, const std::string &Doc) {
  const TSaveBoxes seen = SaveBoxesOf(File, Doc);
  ASSERT_EQ(seen.Boxes.size(), 3u);
  EXPECT_EQ(BoxName(seen.Boxes[0].Text, SavedHead, SavedEnd), Doc + seen.Full);
  EXPECT_EQ(BoxName(seen.Boxes[1].Text, SavedHead, SavedEnd), Doc + seen.Short);
  EXPECT_EQ(seen.Boxes[2].Caption, "Внимание!");
  EXPECT_EQ(BoxName(seen.Boxes[2].Text, FailedHead, FailedEnd), Doc + seen.Full);
}

} // namespace usn
