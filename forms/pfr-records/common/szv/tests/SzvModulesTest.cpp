// The single-form plug-ins as the register loads them: the entry points each exports and the
// log lines of its entry points, per edition.
#include "forms/pfr-records/common/szv/tests/MonthlyRecordsFixture.h"

namespace {

using namespace monthlyrecordstest;

TEST_F(MonthlyRecordsWindowTest, EachEditionsEntryPointsAndTheirLogLines) {
  const struct {
    const char *Module, *Version, *Kind;
  } editions[] = {
      {"MonthlyRecords16a", "20180620", "СЗВ-М"},
      {"MonthlyRecords17a", "20180620", "СЗВ-М"},
      {"ServiceRecords17a", "20180214", "СЗВ-СТАЖ"},
  };
  const std::string ref = Insurer();
  for (const auto &e : editions) {
    SCOPED_TRACE(e.Module);
    ASSERT_NO_FATAL_FAILURE(Load(e.Module));
    // The whole family of the form plug-ins, the templates folder and both kind change
    // entries included, under the current generation's names.
    for (const char *entry :
         {"VersionYYYYMMDD", "ParamSet", "ParamGet", "PathLogSet", "LogLevelSet", "LogDefine",
          "LogEnable", "LogDisable", "ApplicationDefineIcon", "PathApplicationSet",
          "PathSystemSet", "PathARusSet", "PathSysDllSet", "FileFirmLxBSet", "PathJobSet",
          "DllFirmSet", "DllFirmParamSet", "PrintSet", "PathShablSet", "Execute",
          "VeveChangePossible", "VeveChange"})
      EXPECT_TRUE(Form.ProcExists(entry)) << entry;
    for (const char *entry : {"LogPathSet", "AppIconDefine"})
      EXPECT_FALSE(Form.ProcExists(entry)) << entry;
    TDocValues values = {e.Kind, ref, "2017", "01", "1", "20170210", ""};
    User().In(Window).Then([](QDialog *f) { ClickButton(f, "BitBtnCancel"); });
    EXPECT_FALSE(Form.Execute(values));
    Form.LogDisable();
    Form.Unload();
    const std::string prefix = std::string(e.Module) + ": (0) ";
    EXPECT_EQ(TextsMissingInOrder(LogText(),
                                  {prefix + std::string(20, '.') + " Версия=" + e.Version,
                                   prefix + "Отчет...", prefix + "Отчет закрыт",
                                   prefix + std::string(20, '~')}),
              "");
    // Execute says nothing of the organisations module's loading.
    EXPECT_EQ(LogText().find(std::string(e.Module) + ": (0) Загрузка модуля"), std::string::npos);
    EXPECT_EQ(LogText().find(std::string(e.Module) + ": (0) Выгрузка модуля"), std::string::npos);
  }
}

} // namespace
