// The built module as the register calls it: the entries of the older family, its version,
// no kind change, and a cancelled document that gives nothing back.
#include "forms/pfr-records/PersRecords4_06a/tests/Szv4Fixture.h"

namespace persrecords4_06a {
namespace {

class ModuleTest : public TSzv4Fixture {};

TEST_F(ModuleTest, TheEntriesOfTheOlderFamilyAndACancelledDocument) {
  Form.Candidates = {TreeFolder() + "Tolm/Dll/PersRecords4_06a.dll"};
  ASSERT_TRUE(Form.LoadQuiet());
  for (const char *entry : {"VersionYYYYMMDD",
                            "ParamSet",
                            "ParamGet",
                            "PathLogSet",
                            "LogLevelSet",
                            "LogDefine",
                            "LogEnable",
                            "LogDisable",
                            "ApplicationDefineIcon",
                            "PathApplicationSet",
                            "PathARusSet",
                            "PathSysDllSet",
                            "FileFirmLxBSet",
                            "DllFirmSet",
                            "DllFirmParamSet",
                            "PrintSet",
                            "PathSystemSet",
                            "PathJobSet",
                            "Execute",
                            "VeveChangePossible",
                            "VeveChange"})
    EXPECT_TRUE(Form.ProcExists(entry)) << entry;
  EXPECT_FALSE(Form.ProcExists("PathShablSet"));
  Settings.PathJob = Doc;
  Settings.DllFirm = "Orgs07a.dll";
  Form.SettingsHand(Settings);
  std::string version = "something longer than a date";
  Form.VersionYYYYMMDD(version);
  EXPECT_EQ(version, "20100629");
  std::string list = "kept";
  EXPECT_FALSE(Form.VeveChangePossible("PersRecords4_06a", ";", list));
  EXPECT_EQ(list, "kept");
  const std::string param(2000, 'p');
  Form.ParamSet(param);
  std::string back;
  Form.ParamGet(back, 1024);
  EXPECT_EQ(back, param.substr(0, 1023));

  const TDocValues values = NewValues("\\ \\");
  TDocValues given = values;
  User().In("FormRekv").Press("BitBtnCancel");
  EXPECT_FALSE(Form.Execute(given));
  EXPECT_EQ(given, values);
  EXPECT_FALSE(OsFileExists(Doc + "Pachki.LXB"));
  // The organisations module's loading and unloading are logged around the report.
  EXPECT_EQ(TextsMissingInOrder(
                LogText(), {"PersRecords4_06a: (0) Загрузка модуля \"Организации\"...",
                            "PersRecords4_06a: (0) Загрузка модуля \"Организации\" завершена",
                            "PersRecords4_06a: (0) Отчет...", "PersRecords4_06a: (0) Отчет закрыт",
                            "PersRecords4_06a: (0) Выгрузка модуля \"Организации\"...",
                            "PersRecords4_06a: (0) Выгрузка модуля \"Организации\" завершена"}),
            "");
}

} // namespace
} // namespace persrecords4_06a
