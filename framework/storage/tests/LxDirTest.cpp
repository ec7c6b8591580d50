/*
 * Runs FolderResolve and TLxDir on a real temporary folder, with scripted answers standing in for
 * the user's clicks. FolderResolve takes its base by reference: on success it becomes the resolved
 * absolute folder with a closing slash, on failure it keeps the value passed in. A test queues its
 * answers in Prompt before the call and afterwards reads the questions asked from Prompt.Calls.
 * TearDown then checks that the queue is empty and that the process's current folder has not
 * moved.
 */
#include "framework/storage/LxDir.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace {

// Closes the text of both retry boxes, the one for a folder that cannot become current and the one
// for a failed creation. It is compared whole, so every letter and \r counts.
const std::string Tail =
    "\rВозможно диск неисправен или отсутсвует.\r\rУстраните неисправность и нажмите "
    "\"Повтор\".\rЕсли ошибка повторяется, нажмите \"Отмена\",\rа затем закройте "
    "программу и запустите заново.\r";

// Every test leaves the process's current folder as it found it.
struct TDir : ::testing::Test {
  // Stays above Data, whose initialiser uses it: members are initialised in the order they are
  // declared.
  TTempFolder Tmp;
  TScriptedPrompt Prompt;
  std::string Current = OsCurrentFolder();
  std::string Data = Tmp / "Data";
  void SetUp() override { ASSERT_TRUE(OsFolderCreate(Data)); }
  void TearDown() override {
    EXPECT_EQ(OsCurrentFolder(), Current);
    EXPECT_EQ(Prompt.Pending(), 0u) << "answers left unused";
  }
  // The folder is given as the box shows it, with its closing slash. A missing call ends only this
  // helper, not the test, which is why callers assert the number of calls first.
  void ExpectQuestion(size_t i, const std::string &folder) {
    ASSERT_LT(i, Prompt.Calls.size());
    const TPromptCall &c = Prompt.Calls[i];
    EXPECT_EQ(c.Buttons, TPromptButtons::OKCancel);
    EXPECT_EQ(c.Caption, "LxDir - Сообщение");
    EXPECT_EQ(c.Text, "\rПапка (каталог):\r" + folder + "\rне существует.\r");
    EXPECT_EQ(c.Button1, "Создать");
    EXPECT_EQ(c.Button2, "Отмена");
  }
};

TEST_F(TDir, CreatesEachMissingLevelAfterItsQuestion) {
  // One answer for each missing level: first Docs, then Docs/2017.
  Prompt.Answer(mrOK).Answer(mrOK);
  std::string base = Data;
  EXPECT_TRUE(FolderResolve(base, "Docs/2017", true, false));
  EXPECT_EQ(base, Data + "/Docs/2017/");
  EXPECT_TRUE(OsFolderExists(base));
  ASSERT_EQ(Prompt.Calls.size(), 2u);
  ExpectQuestion(0, Data + "/Docs/");
  ExpectQuestion(1, Data + "/Docs/2017/");
}

// Docs exists, so the first question is about 2017. Refusing it ends the walk: Q1 is never asked
// about, and base does not stop half-way at Docs.
TEST_F(TDir, RefusingTheQuestionLeavesEverythingAsItWas) {
  OsFolderCreate(Data + "/Docs");
  Prompt.Answer(mrCancel);
  std::string base = Data;
  EXPECT_FALSE(FolderResolve(base, "Docs/2017/Q1", true, false));
  EXPECT_EQ(base, Data);
  EXPECT_FALSE(OsFolderExists(Data + "/Docs/2017"));
  ASSERT_EQ(Prompt.Calls.size(), 1u);
  ExpectQuestion(0, Data + "/Docs/2017/");

  TLxDir dir;
  // A TLxDir starts quiet, so without this FolderMake would ask nothing and the queued answer
  // would stay unused.
  dir.Quiet = false;
  dir.FolderSet(Data);
  Prompt.Answer(mrCancel);
  EXPECT_FALSE(dir.FolderMake("New"));
  EXPECT_EQ(dir.Folder, Data + "/");
}

TEST_F(TDir, QuietCreatesWithoutQuestionsAndFailsWithoutBoxes) {
  std::string base = Data + "/";
  EXPECT_TRUE(FolderResolve(base, "a/b/c", true, true));
  EXPECT_EQ(base, Data + "/a/b/c/");
  EXPECT_TRUE(OsFolderExists(base));

  // A plain file where a folder is needed makes the creation fail; in quiet mode that shows only
  // in the result.
  FileBytesWrite(Data + "/file", "x");
  base = Data;
  EXPECT_FALSE(FolderResolve(base, "file/sub", true, true));
  EXPECT_EQ(base, Data);
  EXPECT_TRUE(Prompt.Calls.empty());
}

TEST_F(TDir, ExistingFoldersResolveWithoutQuestions) {
  OsFolderCreate(Data + "/Docs");
  OsFolderCreate(Tmp / "Other");
  struct TCase {
    std::string Folder, Result;
  } cases[] = {
      {"Docs", Data + "/Docs/"},
      {"", Data + "/"},
      {"./Docs/../Docs/", Data + "/Docs/"},
      {"../Other", Tmp / "Other/"},
      {Tmp / "Other", Tmp / "Other/"}, // absolute: the base does not count
      {"/", "/"},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Folder);
    // Made afresh for each case, because a successful call overwrites it.
    std::string base = Data;
    EXPECT_TRUE(FolderResolve(base, c.Folder, false, false));
    EXPECT_EQ(base, c.Result);
  }
  std::string base = Data;
  // With creation not allowed, a missing folder is a plain failure: no question and no box.
  EXPECT_FALSE(FolderResolve(base, "Missing", false, false));
  EXPECT_EQ(base, Data);
  EXPECT_TRUE(Prompt.Calls.empty());
}

// A missing base is not created even when creation is allowed; the user gets a retry box instead.
// Here the handler makes the folder before answering Retry, and the last mrOK answers the question
// about Docs.
TEST_F(TDir, AMissingBaseFolderIsOfferedForRetry) {
  std::string base = Tmp / "Later";
  Prompt
      .Then([&](const TPromptCall &c) {
        EXPECT_EQ(c.Buttons, TPromptButtons::RetryAbort);
        EXPECT_EQ(c.Caption, "LxDir - Сообщение");
        EXPECT_EQ(c.Text, "\rПапка (каталог):\r" + base + "/\rне может стать текущей!" + Tail);
        EXPECT_EQ(c.Button1, "Повтор");
        EXPECT_EQ(c.Button2, "Отмена");
        OsFolderCreate(base);
        return mrRetry;
      })
      .Answer(mrOK);
  // A copy is resolved because the handler above reads base by reference while the call is
  // running.
  std::string resolved = base;
  EXPECT_TRUE(FolderResolve(resolved, "Docs", true, false));
  EXPECT_EQ(resolved, base + "/Docs/");

  Prompt.Answer(mrAbort);
  resolved = Tmp / "Never";
  EXPECT_FALSE(FolderResolve(resolved, "Docs", true, false));
  EXPECT_EQ(resolved, Tmp / "Never");
  EXPECT_FALSE(OsFolderExists(Tmp / "Never"));
}

TEST_F(TDir, AFailedCreationIsOfferedForRetry) {
  FileBytesWrite(Data + "/Docs", "a file in the way");
  // The mrOK agrees to create Docs, which fails on the file. The handler deletes that file, Retry
  // creates the folder without asking about it again, and the last mrOK is for 2017.
  Prompt.Answer(mrOK)
      .Then([&](const TPromptCall &c) {
        EXPECT_EQ(c.Buttons, TPromptButtons::RetryAbort);
        EXPECT_EQ(c.Text, "\rОшибка создания папки (каталога):\r" + Data + "/Docs/" + Tail);
        OsFileDelete(Data + "/Docs");
        return mrRetry;
      })
      .Answer(mrOK);
  std::string base = Data;
  EXPECT_TRUE(FolderResolve(base, "Docs/2017", true, false));
  EXPECT_EQ(base, Data + "/Docs/2017/");
  EXPECT_TRUE(OsFolderExists(base));
}

TEST_F(TDir, FolderStartsAtTheCurrentFolderAndKeepsItsValueOnFailure) {
  TLxDir dir;
  EXPECT_EQ(dir.Folder, Current);
  EXPECT_TRUE(dir.Quiet);
  dir.FolderSet(Data);
  EXPECT_EQ(dir.Folder, Data + "/");
  dir.FolderSet("rel/x");
  // A relative name counts from the process's current folder, not from the Data set just before.
  // Current already ends with a slash, so none is added here.
  EXPECT_EQ(dir.Folder, Current + "rel/x/");

  dir.FolderSet(Data);
  // FolderGo does not create what is missing: it sets Error and keeps Folder. The FolderMake that
  // follows succeeds, which sets Error back to 0.
  EXPECT_FALSE(dir.FolderGo("none"));
  EXPECT_NE(dir.Error, 0);
  EXPECT_EQ(dir.Folder, Data + "/");
  EXPECT_TRUE(dir.FolderMake("made"));
  EXPECT_EQ(dir.Error, 0);
  EXPECT_EQ(dir.Folder, Data + "/made/");
  EXPECT_TRUE(Prompt.Calls.empty());
}

} // namespace
