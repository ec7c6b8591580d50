// The 2011 edition as the register calls it: its version, no kind change, and its own log.
#include "forms/pfr-records/common/dsv3/tests/ExtraContribFixture.h"

namespace {

using namespace extracontribtest;

TEST_F(ExtraContribTest, The2011EditionChangesNoKindAndLogsUnderItsOwnName) {
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("ExtraContrib13a"));
  std::string version;
  Form.VersionYYYYMMDD(version);
  EXPECT_EQ(version, "20161010");
  for (const char *kind : {"ExtraContrib13a", "ExtraContrib16a"}) {
    std::string list = "kept";
    EXPECT_FALSE(Form.VeveChangePossible(kind, ";", list)) << kind;
    EXPECT_EQ(list, "kept");
  }
  // It answers at once: no folder is looked up, so none is logged as missing.
  EXPECT_FALSE(Form.VeveChange("ExtraContrib13a", "ExtraContrib16a"));
  EXPECT_EQ(LogText().find("Папка не найдена"), std::string::npos) << LogText();
  // Exactly the 21 entry points: no templates folder.
  EXPECT_EQ(EntriesDiffer(EntriesNoTemplates(), {"PathShablSet", "LogPathSet"}), "");
  TDocValues values = {"ДСВ-3", Employer(), "2016", "", "1", "20160715", "3"};
  std::string pack;
  User().In("FormRekv").Then([&pack](QDialog *f) {
    pack = Text(f, "EditPach");
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(pack, "00003");
  // The organisations module's loading and unloading around the report, under its own name.
  EXPECT_EQ(TextsMissingInOrder(
                LogText(), {"ExtraContrib13a: (0) .................... Версия=20161010",
                            "ExtraContrib13a: (0) Загрузка модуля \"Организации\"...",
                            "ExtraContrib13a: (0) Загрузка модуля \"Организации\" завершена",
                            "ExtraContrib13a: (0) Отчет...", "ExtraContrib13a: (0) Отчет закрыт",
                            "ExtraContrib13a: (0) Выгрузка модуля \"Организации\"...",
                            "ExtraContrib13a: (0) Выгрузка модуля \"Организации\" завершена"}),
            "");
}

// A settings file that cannot be used is still logged as a report opened and closed.
TEST_F(ExtraContribTest, AnUnusableSettingsFileIsLoggedAsAReportOpenedAndClosed) {
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("ExtraContrib13a"));
  UnusableSettingsLogged("ExtraContrib13a");
}

} // namespace
