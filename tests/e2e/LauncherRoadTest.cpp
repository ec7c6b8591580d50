// The launcher's road with the register's test plug-in: the fresh start, the catalogues and
// a document opened in the plug-in, and the program itself.
#include "tests/e2e/RoadFixture.h"

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const PlugInForm = "FormTestForm";

class LauncherRoadTest : public TRoadTest {
protected:
  void KindChoose() { TRoadTest::KindChoose("Тестовый отчет", "TEST", "TEST\\T", "TestForm.dll"); }
  // The test plug-in's window: InForm is what it showed.
  void DocumentOpen(std::string &InForm) {
    TRoadTest::DocumentOpen("Тестовый отчет за 2018 год", [&InForm](TScriptedUser &User) {
      User.In(PlugInForm).Then([&InForm](QDialog *f) {
        SaveScreenshot(f, "e2e-form");
        InForm = QtToCp(static_cast<QLineEdit *>(ChildNamed(f, "EditName"))->text()) + "|" +
                 QtToCp(static_cast<QLineEdit *>(ChildNamed(f, "EditFirm"))->text());
        TypeInto(f, "EditNumber", "7");
        ClickButton(f, "BitBtnOK");
      });
    });
  }
};

TEST_F(LauncherRoadTest, FreshStartAsksForEachMissingFolderAndLoadsTheCatalogues) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  SaveScreenshot(Lord.get(), "e2e-lord");

  // Every folder of the installation that was missing was asked for once, in the order of
  // the folder rules, and made.
  const std::vector<std::string> folders = {Work + "Data", Prog + "Update", Prog + "UpdLog",
                                            Prog + "Shabl", Prog + "Log"};
  EXPECT_EQ(Asked, folders);
  for (const auto &f : folders)
    EXPECT_TRUE(OsFolderExists(f)) << Utf8(f);
  EXPECT_EQ(PathData, Work + "Data/");
  for (auto *dll : std::initializer_list<TLxDll *>{DllKinds10a(), DllOrgs08a(), DllDocs10a()})
    EXPECT_EQ(StrLeft(dll->Path(), int32_t(Prog.size() + 4)), Prog + "Dll/") << Utf8(dll->Path());

  // What the start made: the markers, the machine settings, the log of the day.
  const std::string log = "Log/" + YMDToday("") + ".txt";
  std::set<std::string> made;
  for (const auto &e : Entries(Install))
    if (!Before.count(e))
      made.insert(e);
  EXPECT_EQ(made, (std::set<std::string>{"Tolm/Update/", "Tolm/UpdLog/", "Tolm/Shabl/", "Tolm/Log/",
                                         "Tolm/" + log}));
  // The installation's System folder holds the books the build laid into the tree.
  for (const char *book : {"System/Ktrf.LXB", "System/VozPf.LXB", "System/Document.cod",
                           "System/Profit.mod", "System/ARus/Rg643.dbf"})
    EXPECT_TRUE(Before.count(book)) << book;
  const auto data = Entries(Work);
  for (const char *f :
       {"Data/", "Data/Modify00._OK", "Data/Modify01._OK", "Data/Modify02._OK", "Data/Init.LXB"})
    EXPECT_TRUE(data.count(f)) << f;
  const std::string logText = Log();
  for (const char *line : {"Tolm: (0) Загрузка основных модулей завершена",
                           "Tolm: (0) Настройки (параметры) загружены"})
    EXPECT_NE(logText.find(line), std::string::npos) << line;
}

TEST_F(LauncherRoadTest, KindAndOrganisationAreAddedAndChosenInTheirCatalogues) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(KindChoose());
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
}

TEST_F(LauncherRoadTest, DocumentOfTheChoiceIsMadeInTheRegisterAndOpenedInItsPlugIn) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(KindChoose());
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  std::string inForm;
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(inForm));

  // The plug-in was handed the document's folder, the catalogue files, the machine settings
  // and the document's values, and the number it gave back reached the register's card.
  EXPECT_EQ(inForm, "Тестовый отчет за 2018 год|" + Lord->CardFirm);
  EXPECT_NE(Log().find("Tolm: (0) Работа со списком документов (Docs10a) завершена"),
            std::string::npos);
  const std::string folder = Work + "Data/TEST/T0000000/";
  EXPECT_EQ(Asked.size(), FreshFolders + 2);
  EXPECT_EQ(Asked.back(), folder.substr(0, folder.size() - 1));
  const std::string handed = FileBytes(folder + "TestForm.txt");
  for (const std::string &line :
       {"PathJobSet=" + folder, "FileFirmLxBSet=" + Work + "Data/Firm.LXB",
        std::string("DllFirmSet=Orgs08a.dll"), "PrintSet=" + Lord->IniMUse->ViewerProgram,
        "PathShablSet=" + Prog + "Shabl/", "Execute=Тестовый отчет за 2018 год|" + Lord->CardFirm,
        std::string("Execute answered 1")})
    EXPECT_NE(handed.find("\n" + line), std::string::npos) << Utf8(line);
  EXPECT_EQ(DocCardField("Тестовый отчет за 2018 год", "ДН"), "7");
  EXPECT_TRUE(Lord->BitBtnDoc->isEnabled());

  SCOPED_TRACE("stage: the program closed");
  Lord->close();
  Lord.reset();
  const std::string end = Log();
  EXPECT_NE(end.find("Tolm: (0) Выгрузка основных модулей завершена"), std::string::npos);
  EXPECT_NE(end.rfind("Tolm: (0) " + std::string(30, '=')), std::string::npos);
}

// The program itself: started as the README starts it, in a working folder whose installation
// is complete, it comes up with its main window and waits for the user.
TEST_F(LauncherRoadTest, ProgramBringsUpItsMainWindow) {
  FileBytesWrite(Prog + "Tolm", FileBytes(TreeFolder() + "Tolm/Tolm"));
  ::chmod(OsNativePath(Prog + "Tolm").c_str(), 0755);
  for (const std::string &f : {Work + "Data", Install + "System", Install + "System/ARus",
                               Prog + "Update", Prog + "UpdLog", Prog + "Shabl", Prog + "Log"})
    OsFolderCreate(f);
  QProcess tolm;
  tolm.setWorkingDirectory(QString::fromUtf8(OsNativePath(Work)));
  auto env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  tolm.setProcessEnvironment(env);
  tolm.start(QString::fromUtf8(OsNativePath(Prog + "Tolm")), {QStringLiteral("/2L:20")});
  ASSERT_TRUE(tolm.waitForStarted(10000));
  const std::string log = Prog + "Log/" + YMDToday("") + ".txt";
  QElapsedTimer clock;
  clock.start();
  bool up = false;
  while (!up && clock.elapsed() < 30000 && tolm.state() == QProcess::Running) {
    QThread::msleep(100);
    up = FileBytes(log).find("Tolm: (10) FormLord: FormShow Done") != std::string::npos;
  }
  EXPECT_TRUE(up) << Utf8(FileBytes(log));
  EXPECT_EQ(tolm.state(), QProcess::Running) << "the window waits for the user";
  const std::string text = FileBytes(log);
  EXPECT_NE(text.find("Tolm: (0) Настройки (параметры) загружены"), std::string::npos);
  EXPECT_EQ(text.find("НЕ загружен"), std::string::npos);
  for (const char *m : {"Kinds10a", "Orgs08a", "Docs10a"})
    EXPECT_NE(text.find("Tolm: (20) LxDll: " + Prog + "Dll/" + m + ".dll загружен (1)"),
              std::string::npos)
        << m;
  tolm.terminate();
  EXPECT_TRUE(tolm.waitForFinished(10000));
}

} // namespace
