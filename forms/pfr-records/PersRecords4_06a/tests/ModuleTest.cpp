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

// The organisations module is the one the register names, not the edition's own; without it
// the box names it and nothing is unloaded; the log has no version lines.
TEST_F(ModuleTest, TheOrganisationsModuleTheRegisterNamesAndNoVersionLine) {
  Form.Candidates = {TreeFolder() + "Tolm/Dll/PersRecords4_06a.dll"};
  ASSERT_TRUE(Form.LoadQuiet());
  Settings.PathJob = Doc;
  Settings.DllFirm = "Orgs99a.dll";
  Form.SettingsHand(Settings);
  std::string box;
  User().In("Внимание!").Then([&box](QDialog *b) {
    box = LabelText(b, "Label1");
    ClickButton(b, "CancelButton");
  });
  const TDocValues values = NewValues("\\ \\");
  TDocValues given = values;
  EXPECT_FALSE(Form.Execute(given));
  EXPECT_EQ(given, values);
  EXPECT_EQ(box, "\nВыполнение невозможно!\nНеобходим модуль \"Orgs99a.dll\".\n\n"
                 "Обратитесь к обслуживающему персоналу.\n");
  const std::string log = LogText();
  EXPECT_NE(log.find("PersRecords4_06a: (0) Загрузка модуля \"Организации\"..."),
            std::string::npos);
  for (const char *absent : {"завершена", "Выгрузка", "Версия", "Отчет..."})
    EXPECT_EQ(log.find(absent), std::string::npos) << absent;
}

} // namespace
} // namespace persrecords4_06a
