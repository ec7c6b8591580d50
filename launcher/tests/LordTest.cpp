/*
 * Drives the launcher's main window over a temporary installation in which copies of one probe
 * library take the place of the three catalogue modules. The probes write the calls they get to
 * journal.txt, and the tests compare that journal, the launcher's log and the window's fields with
 * what is expected. The modules are loaded while the window is built, so a test installs the
 * probes and queues answers for the expected boxes before it calls Start and then Show. Where
 * modules are absent or a start is refused, the tests check what the user is told and whether the
 * window stays.
 */
#include "launcher/Lord.h"
#include "framework/modules/DllKinds10a.h"
#include "framework/storage/LxStr.h"
#include "launcher/IniMUse.h"
#include "launcher/StarterKinds.h"
#include "launcher/Titul.h"
#include "launcher/tests/LauncherTree.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/WindowFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace tolm;

// The launcher's main window over an installation whose three catalogue modules are probes
// that journal what reaches them.
class LordTest : public TLauncherTree {
protected:
  void SetUp() override {
    QApplication::setQuitOnLastWindowClosed(false);
    ::setenv("PROBE_JOURNAL", (Tmp / "journal.txt").c_str(), 1);
  }
  void TearDown() override {
    // The window goes first, while PROBE_JOURNAL is still set and the folders still exist, since
    // its modules can be loaded until then. The pending counts afterwards show that the scripted
    // steps and answers were all used.
    Lord.reset();
    ::unsetenv("PROBE_JOURNAL");
    EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
    TScriptedUser::Get().Reset();
    EXPECT_EQ(Prompt.Pending(), 0u);
  }
  void ProbesInstall() {
    // One probe under three names, so the modules answer alike and the order of the journal tells
    // them apart.
    for (const char *m : {"Kinds10a", "Orgs08a", "Docs10a"})
      ModuleCopy("CatalogueProbe", Prog + "Dll/" + m + ".so");
  }
  void Start(const std::vector<std::string> &more = {}) {
    const auto args = Args(more);
    // The reader takes args by value, so it does not depend on this function's locals. The new
    // window is built before the assignment destroys an old one; tests that start several times
    // therefore reset Lord in between.
    Lord = std::make_unique<TFormLord>([this, args] { return CommandLineRead(args, Prog); });
  }
  void Show() {
    JournalClear();
    Lord->show();
    QCoreApplication::processEvents();
  }
  std::vector<std::string> Journal() const {
    std::vector<std::string> lines;
    const std::string text = FileBytes(Tmp / "journal.txt");
    // Takes only lines closed by a line feed: of a full line "a" and an unfinished "b" after it,
    // just "a" is returned.
    for (size_t pos = 0, next; (next = text.find('\n', pos)) != std::string::npos; pos = next + 1)
      lines.push_back(text.substr(pos, next - pos));
    return lines;
  }
  void JournalClear() const { OsFileDelete(Tmp / "journal.txt"); }
  std::string Edit(const char *name) const {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(Lord.get(), name))->text());
  }
  void Click(const char *name) { ClickButton(Lord.get(), name); }

  TScriptedPrompt Prompt;
  std::unique_ptr<TFormLord> Lord;
};

TEST_F(LordTest, StartSetsTheModulesUpInOrderWithTheirFoldersAndCodedFiles) {
  ProbesInstall();
  JournalClear();
  Start({"/VB:2", "/FB:3", "/DB:4", "/2L:10"});
  const std::string sys = Tmp / "System/", ar = sys + "ARus/", sd = Tmp / "SysDll/";
  // The calls the kinds and the organisations have in common; each gets its own main file after
  // them. "/VB:2" leads to Veve2.LXB, "/FB:3" to Firm3.LXB, "/DB:4" to Main4.LXB and "/2L:10" to
  // log level 10.
  const std::vector<std::string> catalogue = {
      "LogPathSet " + Prog + "Log/", "LogLevelSet 10",          "ParamSet 42 ",
      "PathAppSet 42 " + Prog,       "PathSystemSet 42 " + sys, "PathARusSet 42 " + ar,
      "PathSysDllSet 42 " + sd};
  std::vector<std::string> want = catalogue;
  want.push_back("FileMainLxBSet 42 " + Data + "Veve2.LXB");
  want.insert(want.end(), catalogue.begin(), catalogue.end());
  want.push_back("FileMainLxBSet 42 " + Data + "Firm3.LXB");
  // The documents module is written out in full, because it gets the data folder in the middle and
  // the files of all three modules at the end.
  want.insert(want.end(),
              {"LogPathSet " + Prog + "Log/", "LogLevelSet 10", "ParamSet 42 ",
               "PathAppSet 42 " + Prog, "PathDataSet 42 " + Data, "PathSystemSet 42 " + sys,
               "PathARusSet 42 " + ar, "PathSysDllSet 42 " + sd,
               "FileMainLxBSet 42 " + Data + "Main4.LXB", "FileFirmLxBSet 42 " + Data + "Firm3.LXB",
               "FileVeveLxBSet 42 " + Data + "Veve2.LXB"});
  const std::vector<std::string> journal = Journal();
  // Has to stop the test when the journal is too short, or the iterators below would run past its
  // end.
  ASSERT_GE(journal.size(), want.size());
  EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + long(want.size())), want);
  // Then the fresh kinds catalogue gets the starter kinds, one card each, while it is active.
  const std::vector<std::string> kinds(journal.begin() + long(want.size()), journal.end());
  if (tolm::StarterKinds.empty())
    EXPECT_TRUE(kinds.empty());
  else {
    // One line for each kind between Alarm and Retreat: three kinds would give five lines, with
    // the cards at 1 to 3, hence the i + 1 below.
    ASSERT_EQ(kinds.size(), tolm::StarterKinds.size() + 2);
    EXPECT_EQ(kinds.front(), "Alarm 42");
    EXPECT_EQ(kinds.back(), "Retreat 42");
    for (size_t i = 0; i < tolm::StarterKinds.size(); ++i)
      EXPECT_EQ(kinds[i + 1].rfind("UpdateCard", 0) == 0 &&
                    kinds[i + 1].find(" " + tolm::StarterKinds[i].Code + " ") != std::string::npos,
                true)
          << kinds[i + 1];
  }
  EXPECT_FALSE(Lord->NotReady);
  EXPECT_EQ(QtToCp(Lord->windowTitle()), "ТОЛМ (Версия 2018.10.05)");
  // The path keeps the .dll ending although the file installed is Kinds10a.so.
  EXPECT_EQ(DllKinds10a()->Path(), Prog + "Dll/Kinds10a.dll");
  for (const char *m : {"Modify00._OK", "Modify01._OK", "Modify02._OK"})
    EXPECT_TRUE(OsFileExists(Data + m)) << m;
  for (const std::string &line : {std::string(30, '-') + " Версия=20181005", "PathData=" + Data,
                                  "FileVeveLxB=" + Data + "Veve2.LXB", std::string("LogLevel=10"),
                                  std::string("Загрузка основных модулей завершена"),
                                  std::string("FormLord: FormCreate Done")})
    EXPECT_TRUE(Logged(line)) << line;

  // Shown: the settings file is made, the choices show what the catalogues answer for none.
  Show();
  EXPECT_TRUE(OsFileExists(Data + "Init.LXB"));
  EXPECT_EQ(Edit("EditVeveGroup"), "---=== Любая ===---");
  EXPECT_EQ(Edit("EditVeve"), "---=== Любой из группы ===---");
  EXPECT_EQ(Edit("EditFirm"), "---=== Любая из группы ===---");
  EXPECT_TRUE(Logged("Настройки (параметры) загружены"));
  EXPECT_TRUE(Lord->isVisible());
  EXPECT_TRUE(Lord->BitBtnDoc->hasFocus() || !QApplication::focusWidget());
  SaveScreenshot(Lord.get(), "FormLord");
  EXPECT_EQ(CutTexts(Lord.get()), std::vector<std::string>());

  // By the log, closing already unloads the modules; that the accessor turns null and the log gets
  // its closing rule is checked once the window is destroyed.
  Lord->close();
  EXPECT_TRUE(Logged("Выгрузка основных модулей завершена"));
  Lord.reset();
  EXPECT_EQ(DllKinds10a(), nullptr);
  EXPECT_TRUE(Logged(std::string(30, '=')));
}

TEST_F(LordTest, ChoosingAndClearingKindAndOrganisation) {
  ProbesInstall();
  Start();
  Show();
  JournalClear();
  Click("BitBtnVeve");
  // A reference is a path of groups followed by the card, each part after a backslash: here group
  // 01 and card 7, as the probe answers.
  EXPECT_EQ(Lord->CardVeve, "\\01\\7");
  EXPECT_EQ(Edit("EditVeveGroup"), "Группа \\01\\7");
  EXPECT_EQ(Edit("EditVeve"), "Вид \\01\\7");
  EXPECT_EQ(OrgsParam, "Orgs08a.dll");
  ASSERT_FALSE(Journal().empty());
  EXPECT_EQ(Journal()[1], "ExecuteCard 42 ТОЛМ-Справочник видов документов \\ \\");

  JournalClear();
  Click("BitBtnFirm");
  EXPECT_EQ(Lord->CardFirm, "\\01\\7");
  EXPECT_EQ(Edit("EditFirm"), "Вид \\01\\7");
  const auto j = Journal();
  ASSERT_GE(j.size(), 3u);
  EXPECT_EQ(j[1], "ParamSet 42 Orgs08a.dll") << "the kind's parameter reaches the organisations";
  EXPECT_EQ(j[2], "ExecuteCard 42 ТОЛМ-Справочник организаций \\ \\");

  // Clearing keeps the group; a group chooser keeps the chosen card's group.
  Click("BitBtnVeveClear");
  EXPECT_EQ(Lord->CardVeve, "\\01\\");
  EXPECT_EQ(Edit("EditVeve"), "---=== Любой из группы ===---");
  // Clearing this value would give "\01\05\", so the "\01\" expected below must come from what the
  // chooser answered.
  Lord->CardVeve = "\\01\\05\\0003";
  Click("BitBtnVeveGroup");
  EXPECT_EQ(Lord->CardVeve, "\\01\\");
  Click("BitBtnFirmGroupClear");
  EXPECT_EQ(Lord->CardFirm, "");
  EXPECT_EQ(Edit("EditFirmGroup"), "---=== Любая ===---");
  EXPECT_TRUE(Lord->BitBtnVeve->isEnabled());
}

// The register proposes a new document's folder as the pattern's name followed by the first
// free number in what the name leaves of eight characters: a name of eight or more leaves no
// number, so every document of the kind would be proposed one and the same folder.
TEST(StarterKindsTable, EveryFolderPatternLeavesRoomForADocumentNumber) {
  for (const TStarterKind &k : tolm::StarterKinds) {
    // Only the part after the last backslash counts; a pattern without one is a name as a whole. A
    // name of five characters leaves three for the number, one of eight leaves none.
    const size_t cut = k.FolderPattern.find_last_of('\\');
    const std::string name =
        cut == std::string::npos ? k.FolderPattern : k.FolderPattern.substr(cut + 1);
    EXPECT_LT(name.size(), 8u) << k.Code << " " << k.FolderPattern;
  }
}

TEST(CardRefs, ClearAndGroupOf) {
  struct TCase {
    std::string Ref, Cleared;
  } clears[] = {
      {"", ""}, {"\\ \\", "\\ \\"}, {"\\01\\05\\0003", "\\01\\05\\"}, {"\\ \\7", "\\ \\"}};
  for (const auto &c : clears)
    EXPECT_EQ(CardRefClear(c.Ref), c.Cleared) << c.Ref;
  // The first argument is the present group, the second the chosen reference. Only a chosen card
  // replaces the group, by the one it lies in; a chosen group or an empty answer leaves the
  // present one.
  EXPECT_EQ(CardRefGroupOf("\\x\\", "\\01\\05\\0003"), "\\01\\05\\");
  EXPECT_EQ(CardRefGroupOf("\\x\\", "\\01\\05\\"), "\\x\\") << "a group chosen leaves it";
  EXPECT_EQ(CardRefGroupOf("\\x\\", ""), "\\x\\");
}

TEST_F(LordTest, LockingDisablesTheChoicesAndGivesTheFocusBack) {
  ProbesInstall();
  Start();
  Show();
  Lord->activateWindow();
  Lord->EditNameMiddle->setFocus();
  // With one date box ticked and the other not, the checks after unlocking show that each date
  // edit gets back its own state instead of both being enabled.
  Lord->CheckBoxDMYStart->setChecked(true);
  // Of the four choice edits only the kinds group's has the button face.
  const auto base = [](QWidget *w) { return w->palette().color(QPalette::Base); };
  const QColor face = Lord->palette().color(QPalette::Button);
  // If the button face were white too, the colour checks would prove nothing.
  ASSERT_NE(face, QColor(Qt::white));
  EXPECT_EQ(base(Lord->EditVeveGroup), face);
  for (QWidget *w : std::initializer_list<QWidget *>{Lord->EditVeve, Lord->EditFirmGroup,
                                                     Lord->EditFirm})
    EXPECT_NE(base(w), face) << w->objectName().toStdString();
  Lord->ControlsDisable();
  for (QWidget *w : std::initializer_list<QWidget *>{Lord->EditNameMiddle, Lord->BitBtnDoc,
                                                     Lord->BitBtnFirmClear, Lord->CheckBoxDMYStart,
                                                     Lord->EditDMYStart, Lord->LabelDMY})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_EQ(base(Lord->EditNameMiddle), face);
  EXPECT_EQ(base(Lord->EditDateMiddle), face);
  Lord->ControlsEnable();
  EXPECT_EQ(base(Lord->EditNameMiddle), QColor(Qt::white));
  EXPECT_EQ(base(Lord->EditDMYStart), QColor(Qt::white));
  EXPECT_EQ(base(Lord->EditDMYFinish), face);
  EXPECT_TRUE(Lord->EditDMYStart->isEnabled());
  EXPECT_FALSE(Lord->EditDMYFinish->isEnabled());
  EXPECT_TRUE(Lord->BitBtnClose->isEnabled());
  if (QApplication::focusWidget()) {
    EXPECT_EQ(QApplication::focusWidget(), Lord->EditNameMiddle);
  }
}

TEST_F(LordTest, OpenHandsTheTrimmedFiltersAndDateBoundsToTheRegister) {
  ProbesInstall();
  Start({"/2L:1"});
  Show();
  Lord->CardVeve = "\\ \\V";
  Lord->CardFirm = "\\ \\F";
  Lord->IniMUse->ViewerProgram = "/usr/bin/lowriter";
  Lord->EditNameLeft->setText(CpToQt("  Расчёт "));
  Lord->EditNameMiddle->setText(CpToQt(" 4-ФСС"));
  // Typed key by key, so that the edit's handling of input drops the letters: "20a1x8" leaves
  // 2018.
  QTest::keyClicks(Lord->EditYearMiddle, QStringLiteral("20a1x8"));
  Lord->EditPeriodMiddle->setText(CpToQt("1 "));
  // Unlike the names and the period, this filter keeps its blanks, which is why the expected line
  // has two spaces before the dot and one at its end.
  Lord->EditDateMiddle->setText(CpToQt(" .2018 "));
  Lord->CheckBoxDMYStart->click();
  Lord->EditDMYStart->setText(CpToQt("01.02.2018"));
  Lord->EditDMYFinish->setText(CpToQt("31.12.2018")); // its box stays unticked
  JournalClear();
  Click("BitBtnDoc");
  // The settings and filters have to arrive before Alarm, and Retreat follows once the register
  // returns. The ticked bound goes over as year, month and day, 20180201; the unticked one goes
  // over empty, although its edit holds a date.
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{
                "PrintSet 42 /usr/bin/lowriter", "PathShablSet 42 " + Prog + "Shabl/",
                "CardFirmSet 42 \\ \\F", "CardVeveSet 42 \\ \\V", "NameLeftSet 42 Расчёт",
                "NameMiddleSet 42 4-ФСС", "YearMiddleSet 42 2018", "PeriodMiddleSet 42 1",
                "StatusMiddleSet 42 ", "PNameMiddleSet 42 ", "DateMiddleSet 42  .2018 ",
                "YMDStartSet 42 20180201", "YMDFinishSet 42 ", "Alarm 42",
                "Execute 42 ТОЛМ-Документы", "Retreat 42"}));
  EXPECT_EQ(Edit("EditNameLeft"), "Расчёт");
  EXPECT_TRUE(Logged("- Дата от: \"01.02.2018\""));
  EXPECT_FALSE(Logged("- Дата по: \"31.12.2018\""));
  EXPECT_TRUE(Logged("Работа со списком документов (Docs10a) завершена"));
  EXPECT_TRUE(Lord->BitBtnDoc->isEnabled());
}

TEST_F(LordTest, RefusedActivationSkipsTheRegisterSilently) {
  ProbesInstall();
  Start();
  Show();
  ::setenv("PROBE_NO_ALARM", "1", 1);
  // The refusal is switched on after Start and Show, so only the two clicks below meet it.
  JournalClear();
  Click("BitBtnDoc");
  Click("BitBtnVeve");
  ::unsetenv("PROBE_NO_ALARM");
  // Retreat must be absent as well as Execute: it follows only an activation that succeeded.
  for (const auto &line : Journal()) {
    EXPECT_EQ(line.find("Execute"), std::string::npos) << line;
    EXPECT_EQ(line.find("Retreat"), std::string::npos) << line;
  }
}

TEST_F(LordTest, MissingModulesAreReportedAndTheWindowStillOpens) {
  // Seven boxes in all: three at the start, two on showing, and one for each of the two clicks.
  // TearDown fails if an answer is left over.
  for (int k = 0; k < 7; ++k)
    Prompt.Answer(mrCancel);
  Start({"/2L:1"});
  ASSERT_EQ(Prompt.Calls.size(), 3u);
  const char *order[] = {"Kinds10a", "Orgs08a", "Docs10a"};
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(Prompt.Calls[k].Text, std::string("\rВыполнение невозможно!\rНеобходим модуль \"") +
                                        order[k] +
                                        ".dll\".\r\rОбратитесь к обслуживающему персоналу.\r");
  EXPECT_EQ(Prompt.Calls[0].Caption, "Внимание!");
  EXPECT_EQ(Prompt.Calls[0].Button1, "Отмена");
  Show();
  EXPECT_TRUE(Lord->isVisible());
  Click("BitBtnVeve");
  Click("BitBtnDoc");
  ASSERT_EQ(Prompt.Calls.size(), 7u);
  EXPECT_NE(Prompt.Calls[5].Text.find("Kinds10a.dll"), std::string::npos);
  EXPECT_NE(Prompt.Calls[6].Text.find("Docs10a.dll"), std::string::npos);
  EXPECT_EQ(Edit("EditVeve"), "---=== Любой из группы ===---");
  // Открыть logs what it was asked for all the same.
  const auto lines = LogLines();
  for (const std::string head : {"- Код организации ()", "- Вид документа ()",
                                 "- Наименование начинается с: \"\"", "- Дата содержит: \"\"",
                                 "- Приложение просмотра и печати: \"",
                                 "- Папка шаблонов для TaxDocPrt: \"",
                                 "Работа со списком документов (Docs10a) завершена"})
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const std::string &l) { return l.rfind(head, 0) == 0; }))
        << head;
}

TEST_F(LordTest, HelpKeyStopsTheStartAndTheWindowClosesAtOnce) {
  ProbesInstall();
  JournalClear();
  Prompt.Answer(mrOK);
  Start({"/?"});
  ASSERT_EQ(Prompt.Calls.size(), 1u);
  EXPECT_EQ(Prompt.Calls[0].Caption, "Сообщение");
  EXPECT_TRUE(Lord->NotReady);
  Show();
  // The window object exists even after a refused start, with NotReady set; once shown it closes
  // itself through the event loop, so events are processed again here.
  QCoreApplication::processEvents();
  EXPECT_FALSE(Lord->isVisible());
  EXPECT_TRUE(Journal().empty());
  EXPECT_TRUE(OsFolderList(Prog + "Log/", false, true).empty()) << "no log without folders";
}

// The start takes the date in _Ver_._OK, keeps the higher of it and the date in _VerMax_._OK, and
// shows that one beside the program's own date when it is newer. In the third row 20180101 loses
// to 20190301, so the file keeps 20190301; in the second the date equals the program's and is kept
// but not shown twice.
TEST_F(LordTest, UpdateDateMarkersAreKeptAndANewerDateShown) {
  ProbesInstall();
  struct TCase {
    std::string Last, Highest, Label, HighestAfter;
  } cases[] = {
      {"20190115", "", " Версия 2018.10.05 - 2019.01.15 ", "20190115"},
      {"20181005", "", " Версия 2018.10.05 ", "20181005"},
      {"20180101", "20190301", " Версия 2018.10.05 - 2019.03.01 ", "20190301"},
      {"", "", " Версия 2018.10.05 ", ""},
  };
  const std::string last = Prog + "Dll/_Ver_._OK", highest = Prog + "Dll/_VerMax_._OK";
  for (const auto &c : cases) {
    // The highest date outlives a start, so it is removed for each row; the last one is removed by
    // the start itself, as checked below.
    OsFileDelete(highest);
    if (!c.Last.empty())
      FileBytesWrite(last, c.Last);
    if (!c.Highest.empty())
      FileBytesWrite(highest, c.Highest);
    Start();
    EXPECT_EQ(QtToCp(Lord->Titul->LabelVersion->text()), c.Label) << c.Last;
    EXPECT_EQ(QtToCp(Lord->windowTitle()), "ТОЛМ (" + StrTrim(c.Label) + ")");
    EXPECT_FALSE(OsFileExists(last));
    EXPECT_EQ(OsFileExists(highest) ? FileBytes(highest) : "", c.HighestAfter) << c.Last;
    Lord.reset();
  }
}

TEST_F(LordTest, IncompleteUpdateAsksWhetherToGoOn) {
  ProbesInstall();
  for (int answer : {mrCancel, mrOK}) {
    // An update folder without its Info.txt counts as not fully installed, so each pass first gets
    // the update's protocol to close and then the question whether to go on.
    OsFolderCreate(Prog + "Update/U1");
    TScriptedUser::Get().Press("BitBtnCancel"); // its protocol: no Info.txt
    Prompt.Answer(answer);
    Prompt.Calls.clear();
    Start();
    ASSERT_EQ(Prompt.Calls.size(), 1u);
    EXPECT_EQ(Prompt.Calls[0].Button1 + "/" + Prompt.Calls[0].Button2, "Продолжить/Завершить");
    EXPECT_NE(Prompt.Calls[0].Text.find("Обновления не установлены полностью!"), std::string::npos);
    EXPECT_EQ(Lord->NotReady, answer != mrOK);
    EXPECT_TRUE(Lord->isEnabled());
    Show();
    QCoreApplication::processEvents();
    EXPECT_EQ(Lord->isVisible(), answer == mrOK);
    Lord.reset();
  }
}

// The program ends without a word; its log tells the pass and the file.
TEST_F(LordTest, FailedRenamePassEndsTheProgramQuietly) {
  ProbesInstall();
  OsFolderCreate(Data + "Doc1");
  FileBytesWrite(Data + "Doc1/Doc_.LXB", "card");
  // A folder with a file in it already has the name that Doc_.LXB should get, so the rename fails.
  OsFolderCreate(Data + "Doc1/Doca.LXB");
  FileBytesWrite(Data + "Doc1/Doca.LXB/x", "");
  Start();
  EXPECT_TRUE(Prompt.Calls.empty());
  EXPECT_TRUE(Lord->NotReady);
  EXPECT_TRUE(Logged("  Doc1/Doc_.LXB - НЕ переименован"));
  EXPECT_TRUE(Logged("Модификация файлов (вариант 00) НЕ выполнена"));
  Show();
  QCoreApplication::processEvents();
  EXPECT_FALSE(Lord->isVisible());
}

TEST_F(LordTest, SettingsDialogShowsTheMachineSettings) {
  ProbesInstall();
  Start();
  Show();
  Lord->IniMUse->ViewerProgram = "/opt/viewer";
  // Saved as well as set, because the dialog reads the settings card when it opens.
  ASSERT_TRUE(Lord->IniMUse->CardSave());
  std::string shown;
  bool locked = false;
  TScriptedUser::Get().Then([&](QDialog *d) {
    shown = QtToCp(static_cast<QLineEdit *>(ChildNamed(d, "EditPrint"))->text());
    EXPECT_EQ(CutTexts(d), std::vector<std::string>());
    // Looked at while the dialog is open: the window is locked for that time and is enabled again
    // when the click returns.
    locked = !Lord->BitBtnDoc->isEnabled();
    ClickButton(d, "BitBtnCancel");
  });
  Click("BitBtnOptions");
  EXPECT_EQ(TScriptedUser::Get().Captions.back(), "Параметры");
  EXPECT_EQ(shown, "/opt/viewer");
  EXPECT_TRUE(locked);
  EXPECT_TRUE(Lord->BitBtnDoc->isEnabled());
}

} // namespace
