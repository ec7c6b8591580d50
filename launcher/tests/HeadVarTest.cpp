#include "launcher/HeadVar.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

namespace {

using namespace tolm;

const std::map<std::string, const std::string *> Values = {
    {"PathApplication", &PathApplication},
    {"PathDefault", &PathDefault},
    {"PathData", &PathData},
    {"PathIniA", &PathIniA},
    {"PathIniM", &PathIniM},
    {"PathIniD", &PathIniD},
    {"PathIniT", &PathIniT},
    {"PathIniU", &PathIniU},
    {"PathVeveLxB", &PathVeveLxB},
    {"PathFirmLxB", &PathFirmLxB},
    {"PathSystem", &PathSystem},
    {"PathARus", &PathARus},
    {"PathSysDll", &PathSysDll},
    {"PathUpdate", &PathUpdate},
    {"PathUpdateLog", &PathUpdateLog},
    {"PathUpdateDll", &PathUpdateDll},
    {"PathShabl", &PathShabl},
    {"PathLog", &PathLog},
    {"FileIniA", &FileIniA},
    {"FileIniM", &FileIniM},
    {"FileIniU", &FileIniU},
    {"FileMainLxB", &FileMainLxB},
    {"FileVeveLxB", &FileVeveLxB},
    {"FileFirmLxB", &FileFirmLxB},
    {"FileVeveOldLxB", &FileVeveOldLxB},
    {"FileVeveAppLxB", &FileVeveAppLxB},
    {"FileFirmAppLxB", &FileFirmAppLxB},
};

// A program folder Prog and a working folder Work side by side in a root folder; the folder
// questions are answered "Создать" unless the folder is named in Refuse.
class CommandLineTest : public ::testing::Test {
protected:
  void SetUp() override {
    Layout(Tmp.Path());
    Saved = OsCurrentFolder();
    PromptHandlerSet([this](const TPromptCall &call) {
      Calls.push_back(call);
      if (call.Buttons == TPromptButtons::OKCancel && call.Button1 == "Создать")
        return Refuse.empty() || call.Text.find(Refuse) == std::string::npos ? mrOK : mrCancel;
      return call.Buttons == TPromptButtons::OK ? mrOK : mrCancel;
    });
  }
  void TearDown() override {
    PromptHandlerSet({});
    EXPECT_EQ(::chdir(OsNativePath(Saved).c_str()), 0);
  }
  void Layout(const std::string &root) {
    Root = root;
    OsFolderCreate(Root);
    OsFolderCreate(Root + "Prog");
    OsFolderCreate(Root + "Work");
  }
  bool Read(const std::vector<std::string> &args, const std::string &cwd = "Work") {
    Calls.clear();
    EXPECT_EQ(::chdir(OsNativePath(Root + cwd).c_str()), 0);
    return CommandLineRead(args, Root + "Prog/");
  }
  int Questions() const {
    int n = 0;
    for (const auto &c : Calls)
      n += c.Button1 == "Создать";
    return n;
  }

  TTempFolder Tmp;
  std::string Root, Saved, Refuse;
  std::vector<TPromptCall> Calls;
};

TEST_F(CommandLineTest, NoArgumentsLaysOutTheTreeAroundTheProgramFolder) {
  ASSERT_TRUE(Read({}, "Prog"));
  const std::string p = Tmp / "Prog/", d = p + "Data/";
  const std::map<std::string, std::string> want = {
      {"PathApplication", p},
      {"PathDefault", p},
      {"PathData", d},
      {"PathIniA", p},
      {"PathIniM", d},
      {"PathIniD", d},
      {"PathIniT", d},
      {"PathIniU", d},
      {"PathVeveLxB", d},
      {"PathFirmLxB", d},
      {"PathSystem", Tmp / "System/"},
      {"PathARus", Tmp / "System/ARus/"},
      {"PathSysDll", Tmp / "SysDll/"},
      {"PathUpdate", p + "Update/"},
      {"PathUpdateLog", p + "UpdLog/"},
      {"PathUpdateDll", p + "Dll/"},
      {"PathShabl", p + "Shabl/"},
      {"PathLog", p + "Log/"},
      {"FileIniA", p + "Init.LXB"},
      {"FileIniM", d + "Init.LXB"},
      {"FileIniU", d + "Init.LXB"},
      {"FileMainLxB", d + "Main.LXB"},
      {"FileVeveLxB", d + "Veve.LXB"},
      {"FileFirmLxB", d + "Firm.LXB"},
      {"FileVeveOldLxB", d + "Vid_.LXB"},
      {"FileVeveAppLxB", p + "Veve.LXB"},
      {"FileFirmAppLxB", p + "Firm.LXB"},
  };
  for (const auto &[name, path] : want)
    EXPECT_EQ(*Values.at(name), path) << name;
  EXPECT_EQ(LogLevel, 0);
  // Each missing folder was asked for once and made.
  EXPECT_EQ(Questions(), 9);
  for (const char *f : {"Data", "Update", "UpdLog", "Dll", "Shabl", "Log"})
    EXPECT_TRUE(OsFolderExists(p + f)) << f;
  EXPECT_TRUE(OsFolderExists(Tmp / "System/ARus"));
  EXPECT_TRUE(OsFolderExists(Tmp / "SysDll"));
  // A second start finds everything in place and asks nothing.
  ASSERT_TRUE(Read({}, "Prog"));
  EXPECT_EQ(Questions(), 0);
}

TEST_F(CommandLineTest, KeysAndPrefixes) {
  struct TCase {
    std::vector<std::string> Args;
    std::string Name, Want; // Want relative to the fresh folder
  } cases[] = {
      {{"-d:x"}, "PathData", "Work/x/"}, // any case, "-" like "/"
      {{"/D:*A\\Base"}, "PathData", "Prog/Base/"},
      {{"/D:*D\\Base"}, "PathData", "Work/Data/Base/"},
      {{"/D:*a\\ Base "}, "PathData", "Prog/Base/"},  // the rest is trimmed
      {{"/D:"}, "PathData", "Work/Data/"},            // empty counts as absent
      {{"/D:Sub\\Dir"}, "PathData", "Work/Sub/Dir/"}, // "\" separates too
      {{"/D:a", "/D:b"}, "PathData", "Work/b/"},      // the later one holds
      {{"/A"}, "PathData", "Prog/Data/"},
      {{"/A:ignored"}, "PathDefault", "Prog/"},
      {{"/", "D:x", "/Q:x"}, "PathData", "Work/Data/"},
      {{"/IM:**\\Cfg"}, "PathIniM", "Work/Cfg/"},
      {{"/IM:*D\\Cfg"}, "PathIniM", "Work/Data/Cfg/"},
      {{"/IM:Cfg"}, "PathIniM", "Work/Data/Cfg/"},
      {{"/IM:*A\\Cfg"}, "PathIniM", "Prog/Cfg/"},
      {{"/IA:*A\\Cfg"}, "PathIniA", "Prog/Cfg/"}, // a letter naming the start value
      {{"/IA:*X\\Cfg"}, "PathIniA", "Prog/Cfg/"}, // an unknown letter
      {{"/IA:*D\\Cfg"}, "PathIniA", "Work/Data/Cfg/"},
      {{"/V:Kinds"}, "FileVeveLxB", "Work/Data/Kinds/Veve.LXB"},
      {{"/F:*A\\Orgs"}, "FileFirmLxB", "Prog/Orgs/Firm.LXB"},
      {{"/S:*A\\Lib"}, "PathSystem", "Prog/Lib/"}, // A is not one of its letters
      {{"/S:*D\\Lib"}, "PathARus", "Work/Data/Lib/ARus/"},
      {{"/S:*D\\Lib"}, "PathSysDll", "Work/Data/SysDll/"},
      {{"/R:*A\\Adr"}, "PathARus", "Prog/Adr/"},
      {{"/1:*D\\Upd"}, "PathShabl", "Work/Data/Shabl/"},
      {{"/2:Logs"}, "PathLog", "Prog/Update/Logs/"},
      {{"/2:**\\Logs"}, "PathLog", "Work/Logs/"},
      {{"/DB:2"}, "FileMainLxB", "Work/Data/Main2.LXB"},
      {{"/VB:3"}, "FileVeveLxB", "Work/Data/Veve3.LXB"},
      {{"/VB:3"}, "FileVeveOldLxB", "Work/Data/Vid_3.LXB"},
      {{"/VB:3"}, "FileVeveAppLxB", "Prog/Veve3.LXB"},
      {{"/FB:4"}, "FileFirmAppLxB", "Prog/Firm4.LXB"},
      {{"/iab:5"}, "FileIniA", "Prog/Init5.LXB"},
      {{"/IUB:6", "/IU:U"}, "FileIniU", "Work/Data/U/Init6.LXB"},
  };
  int k = 0;
  for (const auto &c : cases) {
    Layout(Tmp / std::to_string(k++) + "/"); // each case in a fresh tree
    EXPECT_TRUE(Read(c.Args)) << ::testing::PrintToString(c.Args);
    EXPECT_EQ(*Values.at(c.Name), Root + c.Want) << ::testing::PrintToString(c.Args);
  }
}

TEST_F(CommandLineTest, LogLevel) {
  const std::pair<std::string, int> cases[] = {
      {"/2L:25x", 25}, {"/2L:-3", -3}, {"/2L:x", 0}, {"/2L:", 0}, {"-2l:7", 7}};
  for (const auto &[arg, level] : cases) {
    EXPECT_TRUE(Read({arg}));
    EXPECT_EQ(LogLevel, level) << arg;
  }
}

TEST_F(CommandLineTest, HelpStopsTheStartWhereverItStands) {
  ASSERT_TRUE(Read({"/2L:5"}));
  Layout(Tmp / "fresh/");
  ASSERT_FALSE(Read({"/D:x", "/?", "/D:y", "/?"}));
  ASSERT_EQ(Calls.size(), 1u);
  EXPECT_EQ(Calls[0].Buttons, TPromptButtons::OK);
  EXPECT_EQ(Calls[0].Caption, "Сообщение");
  EXPECT_EQ(Calls[0].Button1, "OK");
  const std::string &t = Calls[0].Text;
  EXPECT_EQ(t.rfind("\rДопустимые параметры:\r\"/?\" - данная подсказка;\r", 0), 0u) << t;
  EXPECT_NE(t.find("\r\"/IUB:<Код настроек пользователя>\"\r\r\"/V:"), std::string::npos);
  EXPECT_TRUE(t.ends_with("\r\"/2:<Имя Log-папки>\";\r\"/2L:<Уровень протоколирования>\";\r"));
  EXPECT_EQ(std::count(t.begin(), t.end(), '\r'), 27);
  // Nothing was derived or made.
  EXPECT_EQ(PathData, "");
  EXPECT_EQ(FileMainLxB, "");
  EXPECT_EQ(LogLevel, 0);
  EXPECT_FALSE(OsFolderExists(Root + "Work/x"));
  EXPECT_FALSE(OsFolderExists(Root + "Work/Data"));
}

TEST_F(CommandLineTest, RefusedFolderStopsTheChain) {
  Refuse = "/Work/Data/";
  EXPECT_FALSE(Read({"/DB:2", "/2L:4"}));
  EXPECT_EQ(Questions(), 1); // no later folder was asked for
  const std::string w = Root + "Work/", p = Root + "Prog/";
  // Every value keeps its start value; the file names and the level are still formed.
  EXPECT_EQ(PathData, w);
  EXPECT_EQ(PathIniM, w);
  EXPECT_EQ(PathSystem, p);
  EXPECT_EQ(PathARus, p);
  EXPECT_EQ(PathUpdate, p);
  EXPECT_EQ(PathLog, p);
  EXPECT_EQ(FileMainLxB, w + "Main2.LXB");
  EXPECT_EQ(LogLevel, 4);
  for (const char *f : {"Work/Data", "System", "Prog/Update", "Prog/Log", "Prog/Dll"})
    EXPECT_FALSE(OsFolderExists(Root + f)) << f;

  // A later folder refused: the folders before it are made, the rest left alone.
  Refuse = "/Prog/Update/";
  EXPECT_FALSE(Read({}));
  EXPECT_TRUE(OsFolderExists(w + "Data"));
  EXPECT_TRUE(OsFolderExists(Root + "System/ARus"));
  EXPECT_EQ(PathUpdate, p);
  EXPECT_EQ(PathUpdateDll, p);
  EXPECT_FALSE(OsFolderExists(p + "Dll"));
}

} // namespace
