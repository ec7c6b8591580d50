// The launcher as a new user meets it: the built installation copied into a fresh folder, the
// program started in an empty working folder, every folder question answered, the catalogue
// modules loaded from the Dll folder, a kind and an organisation added and chosen in the
// catalogues' own windows, and a document of them made in the register and opened in the
// kind's form plug-in. Each test goes the road up to its stage; every step names its window.
#include "framework/modules/DllDocs10a.h"
#include "framework/modules/DllKinds10a.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "launcher/HeadVar.h"
#include "launcher/IniMUse.h"
#include "launcher/Lord.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <unistd.h>

namespace {

using namespace tolm;

// Copies the files below From to To, making the folders that hold them.
void FilesCopy(const std::string &from, const std::string &to) {
  for (const std::string &f : OsFolderList(from, false, true)) {
    OsFolderCreate(to);
    FileBytesWrite(to + f, FileBytes(from + f));
    ::chmod(OsNativePath(to + f).c_str(), 0755);
  }
  for (const std::string &d : OsFolderList(from, true, false))
    FilesCopy(from + d + "/", to + d + "/");
}

// Every folder and file below Root, relative to it, folders ending with a separator.
std::set<std::string> Entries(const std::string &root, const std::string &sub = "") {
  std::set<std::string> all;
  for (const std::string &f : OsFolderList(root + sub, false, true))
    all.insert(sub + f);
  for (const std::string &d : OsFolderList(root + sub, true, false)) {
    all.insert(sub + d + "/");
    const auto below = Entries(root, sub + d + "/");
    all.insert(below.begin(), below.end());
  }
  return all;
}

std::string BoxText(QDialog *d) {
  auto *label = d->findChild<QLabel *>(QStringLiteral("Label1"));
  return label ? StrCharReplace(QtToCp(label->text()), '\n', '\r') : std::string();
}

// The windows of the road as their steps expect them: by caption, the plug-in by name.
const char *const FolderBox = "LxDir - Сообщение";
const char *const KindsWindow = "ТОЛМ-Справочник видов документов";
const char *const KindAdd = "Добавление вида документа";
const char *const OrgsWindow = "ТОЛМ-Справочник организаций";
const char *const OrgAdd = "Добавление организации";
const char *const Register = "ТОЛМ-Документы";
const char *const DocAdd = "Добавление документа";
const char *const DocEdit = "Исправление документа";
const char *const PlugInForm = "FormTestForm";

// The folders of the installation that a fresh start asks for, in the order of the folder
// rules.
const size_t FreshFolders = 7;

class LauncherRoadTest : public ::testing::Test {
protected:
  void SetUp() override {
    QApplication::setQuitOnLastWindowClosed(false);
    OsFolderCreate(Install);
    OsFolderCreate(Prog);
    for (const char *f : {"Tolm/Dll/", "SysDll/", "System/"})
      FilesCopy(TreeFolder() + f, Install + f);
    FileBytesWrite(Prog + "Dll/TestForm.so", FileBytes(TestModuleFolder() + "TestForm.so"));
    OsFolderCreate(Work);
    Saved = OsCurrentFolder();
    ASSERT_EQ(::chdir(OsNativePath(Work).c_str()), 0);
  }
  void TearDown() override {
    Lord.reset();
    EXPECT_EQ(::chdir(OsNativePath(Saved).c_str()), 0);
    EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
    TScriptedUser::Get().Reset();
  }

  // A folder question: the folder named is recorded and created.
  TScriptedUser::TStep FolderCreate() {
    return [this](QDialog *d) {
      const std::string text = BoxText(d);
      const std::string head = "\rПапка (каталог):\r", tail = "\rне существует.\r";
      ASSERT_EQ(text.rfind(head, 0), 0u) << Utf8(text);
      std::string folder = StrBefore(StrDelLeft(text, int32_t(head.size())), tail);
      if (!folder.empty() && folder.back() == OsPathSep)
        folder.pop_back();
      Asked.push_back(folder);
      ClickButton(d, "OK2Button");
    };
  }
  static std::string Utf8(const std::string &cp) { return CpToQt(cp).toStdString(); }
  std::string Edit(const char *name) const {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(Lord.get(), name))->text());
  }
  static TScriptedUser &User() { return TScriptedUser::Get(); }
  // Every window of the stage came as its step expected and was answered.
  static bool AsScripted() { return !HasFailure() && User().Pending() == 0; }
  std::string Log() const { return FileBytes(Prog + "Log/" + YMDToday("") + ".txt"); }

  // The stages of the road, each a step of the user's: a failure names its stage.
  void StartFresh() {
    SCOPED_TRACE("stage: the start in a fresh installation");
    LxMsgInstall();
    Before = Entries(Install);
    for (size_t k = 0; k < FreshFolders; ++k)
      User().In(FolderBox).Then(FolderCreate());
    Lord = std::make_unique<TFormLord>([this] { return CommandLineRead({}, Prog); });
    ASSERT_FALSE(Lord->NotReady);
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
    Lord->show();
    QCoreApplication::processEvents();
  }

  // A catalogue's chooser run by Button: a card added in the catalogue's window through its
  // editor Card with these fields, and chosen.
  void CardAddAndChoose(const char *Window, const char *Card, const char *Shot,
                        const std::vector<std::pair<const char *, std::string>> &Fields,
                        const char *Button) {
    User()
        .In(Window)
        .Then([Shot](QDialog *w) {
          ClickButton(w, "BitBtnCardAdd");
          SaveScreenshot(w, Shot);
          ClickButton(w, "BitBtnOK");
        })
        .In(Card)
        .Then([Fields](QDialog *c) {
          for (const auto &[name, text] : Fields)
            TypeInto(c, name, text);
          ClickButton(c, "BitBtnOK");
        });
    ClickButton(Lord.get(), Button);
  }

  // A kind for the test form plug-in, added in the kinds window and chosen.
  void KindChoose() {
    SCOPED_TRACE("stage: a kind added and chosen in the kinds window");
    CardAddAndChoose(KindsWindow, KindAdd, "e2e-kinds",
                     {{"EditName", "Тестовый отчет"},
                      {"EditCode", "TEST"},
                      {"EditPMask", "TEST\\T"},
                      {"EditDllMain", "TestForm.dll"}},
                     "BitBtnVeve");
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
    EXPECT_EQ(Lord->CardVeve, "\\ \\TEST");
    EXPECT_EQ(Edit("EditVeve"), "Тестовый отчет");
    EXPECT_EQ(Edit("EditVeveGroup"), "Виды документов");
  }

  // An organisation, added in the organisations window and chosen.
  void FirmChoose() {
    SCOPED_TRACE("stage: an organisation added and chosen in the organisations window");
    CardAddAndChoose(
        OrgsWindow, OrgAdd, "e2e-orgs",
        {{"EditName", "Ромашка"}, {"EditUName", "ООО Ромашка"}, {"EditINN", "7707083893"}},
        "BitBtnFirm");
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
    EXPECT_EQ(StrLeft(Lord->CardFirm, 3), "\\ \\");
    EXPECT_GT(Lord->CardFirm.size(), 3u);
    EXPECT_EQ(Edit("EditFirm"), "Ромашка");
    for (const char *f : {"Data/Veve.LXB", "Data/Firm.LXB"})
      EXPECT_TRUE(OsFileExists(Work + f)) << f;
  }

  // Открыть: in the register a new document of the kind and the organisation is made and
  // opened in the kind's form plug-in; InForm is what the plug-in's window showed.
  void DocumentOpen(std::string &InForm) {
    SCOPED_TRACE("stage: a document made in the register and opened in its plug-in");
    User()
        .In(Register)
        .Then([](QDialog *r) {
          SaveScreenshot(r, "e2e-register");
          ClickButton(r, "BitBtnCardAdd");
          ClickButton(r, "BitBtnItemEdit");
          ClickButton(r, "BitBtnCancel");
        })
        .In(FolderBox)
        .Then(FolderCreate())
        .In(DocAdd)
        .Then([](QDialog *c) {
          SaveScreenshot(c, "e2e-card");
          TypeInto(c, "EditName", "Тестовый отчет за 2018 год");
          ClickButton(c, "BitBtnOK");
        })
        .In(FolderBox)
        .Then(FolderCreate())
        .In(DocEdit)
        .Then([](QDialog *c) {
          ClickButton(c, "BitBtnOpen");
          ClickButton(c, "BitBtnOK");
        })
        .In(PlugInForm)
        .Then([&](QDialog *f) {
          SaveScreenshot(f, "e2e-form");
          InForm = QtToCp(static_cast<QLineEdit *>(ChildNamed(f, "EditName"))->text()) + "|" +
                   QtToCp(static_cast<QLineEdit *>(ChildNamed(f, "EditFirm"))->text());
          TypeInto(f, "EditNumber", "7");
          ClickButton(f, "BitBtnOK");
        });
    ClickButton(Lord.get(), "BitBtnDoc");
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
  }

  TTempFolder Tmp;
  const std::string Install = Tmp / "Установка/", Prog = Install + "Tolm/", Work = Tmp / "Работа/";
  std::string Saved;
  std::set<std::string> Before; // the installation before the start
  std::vector<std::string> Asked;
  std::unique_ptr<TFormLord> Lord;
};

TEST_F(LauncherRoadTest, FreshStartAsksForEachMissingFolderAndLoadsTheCatalogues) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  SaveScreenshot(Lord.get(), "e2e-lord");

  // Every folder of the installation that was missing was asked for once, in the order of
  // the folder rules, and made.
  const std::vector<std::string> folders = {
      Work + "Data",  Install + "System", Install + "System/ARus", Prog + "Update", Prog + "UpdLog",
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
  EXPECT_EQ(made, (std::set<std::string>{"System/", "System/ARus/", "Tolm/Update/", "Tolm/UpdLog/",
                                         "Tolm/Shabl/", "Tolm/Log/", "Tolm/" + log}));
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
  TLxBase main;
  main.FileNameSet(Work + "Data/Main.LXB");
  ASSERT_TRUE(main.BaseOpen());
  EXPECT_TRUE(main.RecordGo(1) && main.RecordFind("Н", "Тестовый отчет за 2018 год") &&
              main.View());
  EXPECT_EQ(main.FieldGet("ДН", "-"), "7");
  main.BaseClose();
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
