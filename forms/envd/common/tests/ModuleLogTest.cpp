// The 2012 to 2016 declaration modules as the register loads them from the installed tree:
// each one's version date, and the lines its log opens and closes with (the 2015 and 2016
// modules only, under their own prefixes).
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

} // namespace
