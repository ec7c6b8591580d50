// The 2012 to 2018 declaration modules as the register loads them from the installed tree:
// each one's version date, and the lines its log opens and closes with (the 2015 to 2018
// modules only, under their own prefixes); the 2017 and 2018 modules' organisations module
// when the register names none.
#include "forms/common/tests/KitFixture.h"
#include "platform/os/OsFile.h"

namespace {

class EnvdModuleLogTest : public TKitFixture {};

TEST_F(EnvdModuleLogTest, VersionAndLogLinesOfEachModule) {
  const struct {
    const char *Module, *Version, *Opening, *Closing;
  } modules[] = {
      {"ImputedDecl12a", "20140111", "", ""},
      {"ImputedDecl13a", "20150206", "", ""},
      {"ImputedDecl15a", "20160325", "ImputedDecl15a: (0) .................... Версия=\"20160325\"",
       "ImputedDecl15a: (0) ~~~~~~~~~~~~~~~~~~~~"},
      {"ImputedDecl16a", "20161220", "ImputedDecl16a: (0) .................... Версия=\"20161220\"",
       "ImputedDecl16a: (0) ~~~~~~~~~~~~~~~~~~~~"},
      {"ImputedDecl17a", "20181005", "ImputedDecl17a: (0) .................... Версия=\"20181005\"",
       "ImputedDecl17a: (0) ~~~~~~~~~~~~~~~~~~~~"},
      {"ImputedDecl18a", "20181005", "ImputedDecl18a: (0) .................... Версия=\"20181005\"",
       "ImputedDecl18a: (0) ~~~~~~~~~~~~~~~~~~~~"},
  };
  for (const auto &m : modules) {
    SCOPED_TRACE(m.Module);
    for (const std::string &f : OsFolderList(Log, false, true))
      OsFileDelete(Log + f);
    TreeFormLoad(m.Module);
    EXPECT_EQ(Form.VersionGet(), m.Version);
    Form.LogDisable();
    // Each line: the time, a blank, then the prefix with the level and the message.
    const std::string text = LogText();
    std::string lines;
    for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
      lines += text.substr(at + 13, end - at - 13) + "|";
    EXPECT_EQ(lines, *m.Opening ? std::string(m.Opening) + "|" + m.Closing + "|" : std::string());
    Form.Unload();
  }
}

// Without a DllFirmSet call the organisations module is looked for as "Orgs07a.dll": with
// none installed the missing-module box names it, Execute answers false and every value stays.
TEST_F(EnvdModuleLogTest, OrganisationsModuleOfTheOlderNameWhenTheRegisterNamesNone) {
  OsFileDelete(App + "Dll/Orgs07a.so");
  for (const char *module : {"ImputedDecl17a", "ImputedDecl18a"}) {
    SCOPED_TRACE(module);
    Form.Candidates = {TreeFolder() + "Tolm/Dll/" + module + ".dll"};
    ASSERT_TRUE(Form.LoadQuiet());
    // The register's calls, DllFirmSet left out.
    const TFormSettings &s = Settings;
    Form.LogPathSet(s.LogPath);
    Form.LogLevelSet(s.LogLevel);
    Form.LogDefine();
    Form.LogEnable();
    Form.PathApplicationSet(s.PathApp);
    Form.PathSystemSet(s.PathSystem);
    Form.PathARusSet(s.PathARus);
    Form.PathSysDllSet(s.PathSysDll);
    Form.FileFirmLxBSet(s.FileFirm);
    Form.PathJobSet(s.PathJob);
    std::vector<std::string> boxes;
    User().In("Внимание!").Then([&](QDialog *B) {
      boxes.push_back(BoxText(B));
      B->done(mrCancel);
    });
    const TDocValues values = {"ЕНВД", "\\ \\0001", "2018", "22", "0", "20180705", "7"};
    TDocValues given = values;
    EXPECT_FALSE(Form.Execute(given));
    EXPECT_EQ(given, values);
    EXPECT_EQ(boxes, (std::vector<std::string>{"\rВыполнение невозможно!\rНеобходим модуль "
                                               "\"Orgs07a.dll\".\r\rОбратитесь к "
                                               "обслуживающему персоналу.\r"}));
    Form.Unload();
  }
}

} // namespace
