// The document folder below the data folder: what a stored name may name, its resolution and
// the proposal of a new folder from a kind's pattern.
#include "catalogues/docs/common/DocFolder.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

using namespace docs;

TEST(DocFolderRelative, TakesOnlyNamesThatStayInsideTheDataFolder) {
  const struct {
    const char *Name;
    bool Ok;
    const char *Relative;
  } cases[] = {
      {"RSV00001", true, "RSV00001"},
      {"Docs\\2017\\RSV00001", true, "Docs/2017/RSV00001"},
      {"RSV00001\\", true, "RSV00001"},
      {"Docs/RSV", true, "Docs/RSV"},
      {"a\\.\\b\\\\c", true, "a/b/c"},
      {"a..b", true, "a..b"},
      {"..", false, ""},
      {"..\\RSV", false, ""},
      {"Docs\\..\\..\\RSV", false, ""},
      {"Docs/../RSV", false, ""},
      {"\\RSV", false, ""},
      {"/etc/passwd", false, ""},
      {"\\\\server\\share\\RSV", false, ""},
      {"C:\\Data\\RSV", false, ""},
      {"C:RSV", false, ""},
      {"", false, ""},
  };
  for (const auto &c : cases) {
    std::string relative = "unchanged";
    EXPECT_EQ(DocFolderRelative(c.Name, relative), c.Ok) << c.Name;
    if (c.Ok)
      EXPECT_EQ(relative, c.Relative) << c.Name;
    else
      EXPECT_EQ(relative, "unchanged") << c.Name;
  }
}

class DocFolderTest : public testing::Test {
protected:
  DocFolderTest() : Data(Tmp / "Data/") { OsFolderCreate(Data); }
  TTempFolder Tmp;
  const std::string Data;
  TScriptedPrompt Prompt;
};

TEST_F(DocFolderTest, ResolveMakesLevelsBelowTheDataFolderAndNothingElse) {
  std::string path;
  EXPECT_TRUE(DocFolderResolve(Data, "Docs\\2017", true, true, path));
  EXPECT_EQ(path, Data + "Docs/2017/");
  EXPECT_TRUE(OsFolderExists(Data + "Docs/2017"));

  for (const char *name : {"..\\Outside", "\\Outside", "", "\\", "C:\\Outside"}) {
    EXPECT_FALSE(DocFolderResolve(Data, name, true, true, path)) << name;
    EXPECT_EQ(path, Data) << name;
  }
  EXPECT_FALSE(OsFolderExists(Tmp / "Outside"));

  EXPECT_FALSE(DocFolderResolve(Data, "Missing", false, true, path));
  EXPECT_FALSE(OsFolderExists(Data + "Missing"));
  EXPECT_TRUE(Prompt.Calls.empty());
}

TEST_F(DocFolderTest, DefineAsksForEachMissingLevelAndNamesTheCardCopies) {
  Prompt.Answer(mrOK).Answer(mrOK);
  TDocFolderNames names;
  ASSERT_TRUE(DocFolderDefine(Data, "Docs\\RSV00001\\", names));
  EXPECT_EQ(Prompt.Calls.size(), 2u);
  EXPECT_EQ(names.DocFolderName, "Docs\\RSV00001\\");
  EXPECT_EQ(names.DocFolderPath, Data + "Docs/RSV00001/");
  EXPECT_EQ(names.DocaFile, Data + "Docs/RSV00001/Doca.LXB");
  EXPECT_EQ(names.FirmFile, Data + "Docs/RSV00001/Firm.LXB");
  EXPECT_EQ(names.VeveFile, Data + "Docs/RSV00001/Veve.LXB");

  TDocFolderNames refused = names;
  Prompt.Answer(mrCancel);
  EXPECT_FALSE(DocFolderDefine(Data, "RSV00003", refused));
  EXPECT_EQ(refused.DocFolderName, "RSV00003\\");
  // No card copy may name a file of the data folder, where the catalogues keep theirs.
  EXPECT_EQ(refused.DocFolderPath, "");
  EXPECT_EQ(refused.FirmFile, "");
  EXPECT_FALSE(DocFolderDefine(Data, "..\\Data", refused));
  EXPECT_EQ(refused.VeveFile, "");
  // The name takes a backslash whatever it is: none given, or ending in "/".
  EXPECT_FALSE(DocFolderDefine(Data, "", refused));
  EXPECT_EQ(refused.DocFolderName, "\\");
  EXPECT_EQ(refused.DocaFile, "");
  Prompt.Answer(mrOK);
  EXPECT_TRUE(DocFolderDefine(Data, "RSV00004/", refused));
  EXPECT_EQ(refused.DocFolderName, "RSV00004/\\");
  EXPECT_EQ(refused.DocaFile, Data + "RSV00004/Doca.LXB");
}

TEST_F(DocFolderTest, ProposeTakesTheFirstFreeNumberOfThePattern) {
  for (const char *folder : {"RSV00000", "rsv00001", "RSV0000x", "RSVA0003", "RSV000004"})
    OsFolderCreate(Data + folder);
  FileBytesWrite(Data + "RSV00002", "a file, not a folder");
  EXPECT_EQ(DocFolderPropose(Data, "RSV", "none"), "RSV00002");
  EXPECT_EQ(DocFolderPropose(Data, "LONGNAME1", "none"), "LONGNAME1");
  EXPECT_EQ(DocFolderPropose(Data, "Docs\\REPORTXX", "none"), "REPORTXX");
  EXPECT_TRUE(Prompt.Calls.empty());

  // A missing subfolder of the pattern is made when the user agrees.
  Prompt.Answer(mrCancel);
  EXPECT_EQ(DocFolderPropose(Data, "Docs\\RSV", "none"), "none");
  Prompt.Answer(mrOK);
  EXPECT_EQ(DocFolderPropose(Data, "Docs\\RSV", "none"), "Docs\\RSV00000");
  EXPECT_TRUE(OsFolderExists(Data + "Docs"));

  // A pattern that leaves the data folder comes back for the card check to refuse.
  EXPECT_EQ(DocFolderPropose(Data, "..\\RSV", "none"), "..\\RSV");
  EXPECT_FALSE(OsFolderExists(Tmp / "RSV00000"));
}
