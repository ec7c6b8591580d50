// The built module as the register calls it: the entries of the older family, its version,
// no kind change, and a cancelled document that gives nothing back.
#include "forms/pfr-records/PersRecords4_06a/tests/Szv4Fixture.h"
#include "framework/storage/LxBase.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"
#include "testkit/TestKit.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>

namespace persrecords4_06a {
namespace {

class ModuleTest : public TSzv4Fixture {};

TEST_F(ModuleTest, TheEntriesOfTheOlderFamilyAndACancelledDocument) {
  Form.Candidates = {TreeFolder() + "Tolm/Dll/PersRecords4_06a.dll"};
  ASSERT_TRUE(Form.LoadQuiet());
  EXPECT_EQ(EntriesDiffer(EntriesNoTemplates(), {"PathShablSet"}), "");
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

// A settings file that cannot be used: no window, and the report's opening and closing are
// still logged with the document's values around the refusal.
TEST_F(ModuleTest, AnUnusableSettingsFileLogsTheReportAroundItsRefusal) {
  Settings.PathJob = Doc;
  Settings.DllFirm = "Orgs07a.dll";
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("PersRecords4_06a"));
  const TDocValues values = NewValues("\\ \\");
  ASSERT_NO_FATAL_FAILURE(UnusableRecordRefused("Rekv.LXB", values));
  const std::string log = LogText();
  EXPECT_EQ(TextsMissingInOrder(log, {"PersRecords4_06a: (0) Отчет...",
                                      "PersRecords4_06a: (0) - Год: " + values[dvYear],
                                      "PersRecords4_06a: (0) Отчет закрыт",
                                      "PersRecords4_06a: (0) - Год: " + values[dvYear],
                                      "PersRecords4_06a: (0) Выгрузка модуля \"Организации\" "
                                      "завершена"}),
            "")
      << log;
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

// The parameters open with the focus in the year and the organisation's name on grey; the
// year and the pack number take what is typed; the card keeps each value trimmed, a blank
// one not at all.
TEST_F(ModuleTest, TheParametersCardKeepsTrimmedValuesAndTheYearTakesWhatIsTyped) {
  Form.Candidates = {TreeFolder() + "Tolm/Dll/PersRecords4_06a.dll"};
  ASSERT_TRUE(Form.LoadQuiet());
  Settings.PathJob = Doc;
  Settings.DllFirm = "Orgs07a.dll";
  Form.SettingsHand(Settings);
  TDocValues values = NewValues(Organisation());
  User().In("FormRekv").Then([](QDialog *d) {
    auto *year = d->findChild<QLineEdit *>(QStringLiteral("EditYear"));
    auto *firm = d->findChild<QLineEdit *>(QStringLiteral("EditFirm"));
    EXPECT_EQ(d->focusWidget(), year);
    EXPECT_EQ(firm->palette().color(QPalette::Base), firm->palette().color(QPalette::Button));
    EXPECT_EQ(QtToCp(firm->text()), "Ромашка");
    for (const char *name : {"EditYear", "EditPach"}) {
      auto *e = d->findChild<QLineEdit *>(QString::fromLatin1(name));
      e->clear();
      QTest::keyClicks(e, QStringLiteral("20a9"));
      EXPECT_EQ(QtToCp(e->text()), "20A9") << name;
    }
    TypeInto(d, "EditYear", "2009");
    TypeInto(d, "EditPach", "7");
    TypeInto(d, "EditName", "  ООО РОМАШКА  ");
    TypeInto(d, "EditForma", "   ");
    ClickButton(d, "BitBtnOK");
  });
  User().In("FormKard").Press("BitBtnCancel");
  ASSERT_TRUE(Form.Execute(values));
  TLxBase base;
  base.FileNameSet(Doc + "Rekv.LXB");
  ASSERT_TRUE(base.BaseOpen());
  ASSERT_TRUE(base.RecordGo(1) && base.RecordFind("К", "Реквизиты и параметры") && base.View());
  EXPECT_EQ(base.FieldGet("Н", "?"), "ООО РОМАШКА");
  EXPECT_FALSE(base.ItemFind("Фс"));
  EXPECT_EQ(base.FieldGet("СТ1", "?"), "01.01.2009");
  base.BaseClose();
}

} // namespace
} // namespace persrecords4_06a
