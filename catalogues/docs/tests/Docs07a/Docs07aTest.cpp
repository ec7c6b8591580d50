// The older register Docs07a: its entry points through the built module, and its window, card
// window, automatic add and import in this program, over the built older catalogues, the
// import stand-in and the register's test form plug-in, laid out in an application folder of
// the test's own.
#include "catalogues/docs/Docs07a/HeadVar.h"
#include "catalogues/docs/Docs07a/Main.h"
#include "catalogues/docs/Docs07a/MainCard.h"
#include "catalogues/docs/Docs07a/MainJob.h"
#include "catalogues/docs/tests/DocsFiles.h"
#include "catalogues/kinds/common/MainUse.h"
#include "framework/modules/DllCard.h"
#include "framework/storage/LxDate.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"
#include "testkit/WindowDump.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>

using namespace docs07a;
using testing::HasSubstr;

namespace {

const std::string CR = "\r";

const TCardItems KindRSV = {{"К", "RSV"},
                            {"Н", "РСВ-1"},
                            {"ШИП", "RSV"},
                            {"ДГ", "2015"},
                            {"Дг", "2"},
                            {"ДП", "1"},
                            {"Дп", "2"},
                            {"ДС", "0"},
                            {"Дс", "1"},
                            {"Дн", "2"},
                            {"МВ", "TestFormOld.dll"},
                            {"Мв", "List="},
                            {"Мф", "-N:2"},
                            {"П", " "}};
const TCardItems Org1 = {{"К", "1"},    {"Н", "ООО Ромашка"}, {"Тип", "0"}, {"ДН", "5"},
                         {"ДН2", "15"}, {"ДН3", "4"},         {"П", " "}};
const TCardItems Doc5 = {{"К", "5"},       {"Н", "Расчет"},    {"КВ", "\\ \\RSV"},
                         {"КФ", "\\ \\1"}, {"ДГ", "2015"},     {"ДП", "1"},
                         {"ДС", "0"},      {"ДК", "RSV00001"}, {"ДД", "20150331"},
                         {"ДН", "3"},      {"П", " "},         {"В", "0"}};

std::string Text(QLineEdit *Edit) { return QtToCp(Edit->text()); }

// The values of a kind card with some of them replaced.
TCardItems KindWith(const TCardItems &Changes) {
  TCardItems kind = KindRSV;
  for (const auto &[key, value] : Changes) {
    bool found = false;
    for (auto &item : kind)
      if (item.first == key) {
        item.second = value;
        found = true;
      }
    if (!found)
      kind.emplace_back(key, value);
  }
  return kind;
}

std::string Today() { return DateTextToYMD(DateTextToday(""), ""); }

// The built module through the calls its older hosts make.
class TDocs07a : public TDllCard {
public:
  void Set(const char *Entry, const std::string &S) { ProcStrCall(Entry, S); }
  bool AddCard(const std::array<std::string, 9> &V, std::string &Code) {
    using TAdd = TLxBool (*)(const char *, const char *, const char *, const char *, const char *,
                             const char *, const char *, const char *, const char *, char *);
    auto f = Entry<TAdd>("AddCard");
    TLxBuf buf(Code, 1023);
    if (!f || !f(V[0].c_str(), V[1].c_str(), V[2].c_str(), V[3].c_str(), V[4].c_str(), V[5].c_str(),
                 V[6].c_str(), V[7].c_str(), V[8].c_str(), buf.Data()))
      return false;
    Code = buf.Text();
    return true;
  }
};

} // namespace

class Docs07aTest : public testing::Test {
protected:
  void SetUp() override {
    LxMsgInstall();
    User.Reset();
    for (const char *sub : {"Data", "App", "App/Dll", "Log"})
      OsFolderCreate(Tmp / sub);
    ModuleLink("Dll/Kinds07a.so", TreeFolder() + "Tolm/Dll/Kinds07a.so");
    ModuleLink("Dll/Orgs07a.so", TreeFolder() + "Tolm/Dll/Orgs07a.so");
    ModuleLink("Dll/TestFormOld.so", TestModuleFolder() + "TestFormOld.so");
    ModuleLink("Importer06a/Importer06a.so", TreeFolder() + "Tolm/Importer06a/Importer06a.so");
    KindWrite(KindRSV);
    TLxBUseIt firm;
    firm.FileNameSet(Firm);
    CardAppend(firm, Org1);

    THeadVar &s = HeadVar();
    s.PathApp = App;
    s.PathData = Data;
    s.FileMain = Main;
    s.FileFirm = Firm;
    s.FileVeve = Veve;
    s.LogPath = Tmp / "Log/";
    s.LogLevel = 20;
  }
  void TearDown() override {
    EXPECT_EQ(User.Pending(), 0u);
    User.Reset();
    HeadVar() = {};
  }

  // A module of the application folder, a link to the built one.
  void ModuleLink(const std::string &Name, const std::string &Target) {
    const std::filesystem::path link(App + Name);
    std::filesystem::create_directories(link.parent_path());
    std::filesystem::remove(link);
    std::filesystem::create_symlink(Target, link);
  }
  void KindWrite(const TCardItems &Kind) {
    std::filesystem::remove(Veve);
    kinds::TMainUse veve;
    veve.FileNameSet(Veve);
    CardAppend(veve, Kind);
  }
  void OrgField(const std::string &Key, const std::string &Value) {
    TLxBUseIt firm;
    firm.FileNameSet(Firm);
    ASSERT_TRUE(firm.CardValueUpdateCall(0, "1", Key, Value));
  }
  // The next message box: its text is kept, and it is answered Cancel.
  void BoxExpect(std::string &Seen) {
    User.Then([&Seen](QDialog *d) {
      Seen = LabelText(d, "Label1");
      d->done(mrCancel);
    });
  }
  void DocWrite(const TCardItems &Doc) {
    docs::TMainUse use;
    use.FileNameSet(Main);
    CardAppend(use, Doc);
  }
  std::string Field(const std::string &Code, const std::string &Key) {
    return CardField(Main, "К", Code, Key);
  }

  TScriptedUser &User = TScriptedUser::Get();
  TTempFolder Tmp;
  const std::string App = Tmp / "App/", Data = Tmp / "Data/";
  const std::string Main = Tmp / "Docs.LXB", Firm = Tmp / "Firm.LXB", Veve = Tmp / "Veve.LXB";
};

// ---- Entry points of the built module -----------------------------------------------------------

class Docs07aExportsTest : public Docs07aTest {
protected:
  void SetUp() override {
    Docs07aTest::SetUp();
    Dll.Candidates.push_back(TreeFolder() + "Tolm/Dll/Docs07a.so");
    ASSERT_TRUE(Dll.LoadQuiet());
    const std::pair<const char *, std::string> values[] = {
        {"PathApplicationSet", App}, {"PathDataSet", Data},    {"FileMainLxBSet", Main},
        {"FileFirmLxBSet", Firm},    {"FileVeveLxBSet", Veve}, {"PathLogSet", Tmp / "Log/"}};
    for (const auto &[entry, value] : values)
      Dll.Set(entry, value);
    Dll.LogLevelSet(20);
  }
  void TearDown() override {
    Dll.Unload();
    Docs07aTest::TearDown();
  }
  // Everything the module logged so far.
  std::string LogText() {
    std::string text;
    for (const std::string &file : OsFolderList(Tmp / "Log/", false, true))
      text += FileBytes(Tmp / "Log/" + file);
    return text;
  }
  static size_t Occurrences(const std::string &Text, const std::string &Part) {
    size_t n = 0;
    for (size_t at = Text.find(Part); at != std::string::npos; at = Text.find(Part, at + 1))
      ++n;
    return n;
  }

  TDocs07a Dll;
};

TEST_F(Docs07aExportsTest, ModuleValuesAndTheCountedStore) {
  std::string version;
  Dll.VersionYYYYMMDD(version);
  EXPECT_EQ(version, "20080903");
  std::string line(2000, 'x'), back;
  Dll.ParamSet(line);
  Dll.ParamGet(back, 1023);
  EXPECT_EQ(back, line.substr(0, 1023));

  // The store lives from the first create to the last free; a further free changes nothing.
  Dll.LogDefine();
  Dll.LogEnable();
  Dll.MainLxBCreate();
  Dll.MainLxBCreate();
  Dll.MainLxBFree();
  EXPECT_EQ(Occurrences(LogText(), "MainUse: MainLxB.Create..."), 1u);
  EXPECT_EQ(Occurrences(LogText(), "MainUse: MainLxB.Free..."), 0u);
  Dll.MainLxBFree();
  Dll.MainLxBFree();
  Dll.MainLxBCreate();
  Dll.MainLxBFree();
  EXPECT_EQ(Occurrences(LogText(), "MainUse: MainLxB.Create..."), 2u);
  EXPECT_EQ(Occurrences(LogText(), "MainUse: MainLxB.Free..."), 2u);
}

// This generation enables its log without a folder too: the lines go into the file of the day
// in the process's current folder.
TEST_F(Docs07aExportsTest, LogWithoutAFolderIsWrittenInTheCurrentFolder) {
  EXPECT_THAT(StoreLogInCurrentFolder(Dll, Tmp.Path()),
              testing::HasSubstr("Docs07a: (10) MainUse: MainLxB.Create Done"));
}

TEST_F(Docs07aExportsTest, FolderNameOfACard) {
  DocWrite(Doc5);
  const struct {
    std::string Ref;
    bool Found;
    std::string Value;
  } cases[] = {{"\\ \\5", true, "RSV00001"}, {"\\ \\9", false, "Нет"}, {"", false, "Нет"}};
  for (const auto &c : cases) {
    std::string value = "Нет";
    EXPECT_EQ(Dll.FuncStrBufCall("FindPNameOfCard", c.Ref, value, 1023), c.Found) << c.Ref;
    EXPECT_EQ(value, c.Value) << c.Ref;
  }
}

TEST_F(Docs07aExportsTest, AddCardNamesFoldersDatesAndClaims) {
  std::vector<std::string> codes;
  for (int i = 0; i < 3; ++i) {
    std::string code = "keep";
    ASSERT_TRUE(Dll.AddCard({"", "", "\\ \\RSV", "\\ \\1", "", "", "", "", "20151301"}, code));
    codes.push_back(code);
  }
  EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), 3u);
  const std::string base = "Автодобавление при импорте документов";
  const std::string names[] = {base, base + "(1)", base + "(2)"};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Field(codes[i], "Н"), names[i]);
    EXPECT_EQ(Field(codes[i], "П"), " ");
    EXPECT_EQ(Field(codes[i], "ДД"), Today());
    EXPECT_EQ(Field(codes[i], "ДГ"), "2015");
    EXPECT_EQ(Field(codes[i], "ДП"), "1");
    const std::string folder = "RSV0000" + std::to_string(i);
    EXPECT_EQ(Field(codes[i], "ДК"), folder);
    EXPECT_TRUE(OsFolderExists(Data + folder));
    EXPECT_FALSE(Field(codes[i], "+ДВ").empty());
    // Numbered by the kind's field -N:2 of the organisation, which each card advances.
    EXPECT_EQ(Field(codes[i], "ДН"), std::to_string(15 + i));
  }
  EXPECT_EQ(CardField(Firm, "К", "1", "ДН2"), "18");
  EXPECT_EQ(CardField(Firm, "К", "1", "ДН"), "5");
  EXPECT_EQ(Counters(Veve, "К", "RSV"), "3/");
  EXPECT_EQ(Counters(Firm, "К", "1"), "3/");
  EXPECT_EQ(Counters(Main, "Г", " "), "4/");
}

TEST_F(Docs07aExportsTest, AddCardAdvancesTheOrganisationsNumber) {
  const struct {
    std::string Given, Next, After;
  } cases[] = {{"7", "5", "8"}, {"7", "9", "9"}, {"", "", "1"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Given + "/" + c.Next);
    OrgField("ДН2", c.Next);
    std::string code;
    ASSERT_TRUE(Dll.AddCard(
        {"", "Номер " + c.Next, "\\ \\RSV", "\\ \\1", "", "", "", c.Given, "20150101"}, code));
    EXPECT_EQ(CardField(Firm, "К", "1", "ДН2"), c.After);
    EXPECT_EQ(Field(code, "ДД"), "20150101");
  }
}

TEST_F(Docs07aExportsTest, AddCardGivesTheOrganisationsModuleItsLineBack) {
  TDllCard orgs;
  orgs.Candidates.push_back(App + "Dll/Orgs07a.so");
  ASSERT_TRUE(orgs.LoadQuiet());
  orgs.ParamSet("-N:5");
  std::string code;
  ASSERT_TRUE(Dll.AddCard({"", "Отчет", "\\ \\RSV", "\\ \\1", "", "", "", "", ""}, code));
  std::string line;
  orgs.ParamGet(line, 1024);
  EXPECT_EQ(line, "-N:5");
  // The card was numbered by the kind's own field meanwhile.
  EXPECT_EQ(Field(code, "ДН"), "15");
  orgs.Unload();
}

TEST_F(Docs07aExportsTest, AddCardWithoutTheOrganisationsModule) {
  std::filesystem::remove(App + "Dll/Orgs07a.so");
  std::string seen, code = "keep";
  BoxExpect(seen);
  EXPECT_FALSE(Dll.AddCard({"", "Отчет", "\\ \\RSV", "\\ \\1", "", "", "", "", ""}, code));
  EXPECT_THAT(seen, HasSubstr("Необходим модуль \"Orgs07a.dll\""));
  EXPECT_EQ(code, "keep");
  EXPECT_EQ(Counters(Veve, "К", "RSV"), "/");
}

TEST_F(Docs07aExportsTest, AddCardRefusesAFolderItCannotMake) {
  // A pattern that leaves the data folder cannot give a document its folder.
  KindWrite(KindWith({{"ШИП", "..\\Outside\\X"}}));
  std::string code = "keep";
  EXPECT_FALSE(Dll.AddCard({"", "Отчет", "\\ \\RSV", "\\ \\1", "", "", "", "", ""}, code));
  EXPECT_EQ(code, "keep");
  EXPECT_FALSE(OsFolderExists(Tmp / "Outside"));
  EXPECT_EQ(Counters(Veve, "К", "RSV"), "/");
  TLxBUseIt docs;
  docs.FileNameSet(Main);
  EXPECT_EQ(docs.ItemCount(0), 0);
}

// The register window of the built module: an empty caption names it by the register's word
// form; a given one stands as given. Closed, the run answers true.
TEST_F(Docs07aExportsTest, ExecuteCaptionsTheRegisterWindow) {
  for (const auto &[given, shown] :
       {std::pair<std::string, std::string>{"", "Документы"}, {"Реестр 2015", "Реестр 2015"}}) {
    std::string title;
    User.Then([&title](QDialog *d) {
      title = QtToCp(d->windowTitle());
      d->done(mrCancel);
    });
    EXPECT_EQ(Dll.FuncStrCall("Execute", given), 1) << given;
    EXPECT_EQ(title, shown);
  }
}

// The loading, adding and unloading lines of an automatic add, in their order, and the stores
// of the three modules created and freed between them: without the kinds module (nothing else
// is loaded), without the organisations module (the kinds module is let go at once) and with
// both.
TEST_F(Docs07aExportsTest, AddCardLogsItsModulesInOrder) {
  const std::string load = "Docs07a: (0) Загрузка основных модулей...",
                    loaded = "Docs07a: (0) Загрузка основных модулей выполнена",
                    unload = "Docs07a: (0) Выгрузка основных модулей...",
                    unloaded = "Docs07a: (0) Выгрузка основных модулей выполнена";
  const struct {
    const char *Missing;
    bool Added;
    std::vector<std::string> Lines;
  } cases[] = {
      {"Dll/Kinds07a.so", false, {load, unloaded}},
      {"Dll/Orgs07a.so",
       false,
       {load, "Kinds07a: (10) MainUse: MainLxB.Create...",
        "Kinds07a: (10) MainUse: MainLxB.Free...", unloaded}},
      {nullptr,
       true,
       {load, "Kinds07a: (10) MainUse: MainLxB.Create...",
        "Orgs07a: (10) MainUse: MainLxB.Create...", loaded,
        "Docs07a: (0) Автоматическое добавление документа...",
        "Docs07a: (10) MainUse: MainLxB.Create...", "Docs07a: (10) MainUse: MainLxB.Free...",
        "Docs07a: (0) Автоматическое добавление документа завершено", unload,
        "Orgs07a: (10) MainUse: MainLxB.Free...", "Kinds07a: (10) MainUse: MainLxB.Free...",
        unloaded}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Missing ? c.Missing : "both");
    // A module path once loaded in this process is found again by its name: none is removed
    // after it was loaded.
    std::filesystem::remove_all(Tmp / "Log");
    OsFolderCreate(Tmp / "Log");
    for (const char *module : {"Dll/Kinds07a.so", "Dll/Orgs07a.so"})
      ModuleLink(module, TreeFolder() + "Tolm/" + module);
    if (c.Missing) {
      std::filesystem::remove(App + c.Missing);
      User.Then([](QDialog *d) { d->done(mrCancel); });
    }
    std::string code;
    EXPECT_EQ(Dll.AddCard({"", "", "\\ \\RSV", "\\ \\1", "", "", "", "", ""}, code), c.Added);
    std::vector<std::string> lines;
    std::istringstream log(LogText());
    for (std::string line; std::getline(log, line);) {
      // The time goes; the module's prefix and the level stay.
      const std::string text = line.substr(std::min(line.size(), line.find(' ') + 1));
      if (text.find(": (0) ") != std::string::npos ||
          (text.find("MainUse: MainLxB.") != std::string::npos &&
           text.find("Done") == std::string::npos))
        lines.push_back(text.substr(0, text.find_last_not_of("\r") + 1));
    }
    EXPECT_EQ(lines, c.Lines);
  }
}

// A missing catalogue module is told by its box and keeps the register window shut, as a
// register card file that is not given does; the run still answers true, as the other
// generation's does.
TEST_F(Docs07aExportsTest, ExecuteWithoutACatalogueModuleShowsItsBoxAndAnswersTrue) {
  auto catalogues = [this] {
    for (const char *module : {"Dll/Kinds07a.so", "Dll/Orgs07a.so"})
      ModuleLink(module, TreeFolder() + "Tolm/" + module);
  };
  for (const auto &[missing, named] :
       {std::pair<std::string, std::string>{"Dll/Kinds07a.so", "Kinds07a.dll"},
        {"Dll/Orgs07a.so", "Orgs07a.dll"}}) {
    SCOPED_TRACE(missing);
    catalogues();
    std::filesystem::remove(App + missing);
    User.Reset();
    std::string seen;
    BoxExpect(seen);
    EXPECT_EQ(Dll.FuncStrCall("Execute", ""), 1);
    EXPECT_THAT(seen, HasSubstr("Необходим модуль \"" + named + "\""));
    EXPECT_EQ(User.Seen.size(), 1u);
  }
  catalogues();
  User.Reset();
  Dll.Set("FileMainLxBSet", "");
  EXPECT_EQ(Dll.FuncStrCall("Execute", ""), 1);
  EXPECT_TRUE(User.Seen.empty());
}

// ---- The window in this program -----------------------------------------------------------------

// An automatic add cut short (here by a box that cannot be answered) still lets the store and
// both catalogues go, in this program as in any host.
TEST_F(Docs07aTest, AddCardCutShortReleasesTheStoreAndTheCatalogues) {
  KindWrite(KindWith({{"МФ", "OrgsGone.dll"}}));
  MainLxBCreate();
  PromptHandlerSet([](const TPromptCall &) -> int { throw std::runtime_error("cut short"); });
  std::string code = "keep";
  EXPECT_THROW(CardAddAuto({"", "", "\\ \\RSV", "\\ \\1", "", "", "", "", ""}, code),
               std::runtime_error);
  LxMsgInstall();
  EXPECT_EQ(code, "keep");
  EXPECT_EQ(HeadVar().UseCount, 1);
  EXPECT_EQ(DllOrgs07aShared(), nullptr);
  EXPECT_EQ(HeadVar().Kinds.Dll(), nullptr);
  MainLxBFree();
}

class Docs07aWindowTest : public Docs07aTest {
protected:
  void SetUp() override {
    Docs07aTest::SetUp();
    DocWrite(Doc5);
    OsFolderCreate(Data + "RSV00001");
    MainLxBCreate();
  }
  void TearDown() override {
    MainLxBFree();
    Docs07aTest::TearDown();
  }
  // The register window runs; Step acts on it and closes it.
  bool Register(std::function<void(TFormMain &)> Step) {
    User.Then([Step](QDialog *d) {
      auto *form = dynamic_cast<TFormMain *>(d);
      ASSERT_NE(form, nullptr);
      Step(*form);
      if (form->isVisible())
        form->done(mrCancel);
    });
    return RegisterWindowShow("Реестр");
  }
  static std::vector<std::string> Names(TFormMain &Form) {
    std::vector<std::string> names;
    for (int row = 0; row < Form.View->ItemCode.Count(); ++row) {
      std::string name;
      Form.View->CellGet(2, row, "", name);
      names.push_back(name);
    }
    return names;
  }
  static void Select(TFormMain &Form, const std::string &Code) {
    Form.View->RowSelect(Form.View->ItemCode.EntryFind(0, Code));
  }
};

TEST_F(Docs07aWindowTest, ImportShowsTheCardTheModuleAdded) {
  FileBytesWrite(Data + "Importer06a.txt",
                 "Импортированный;\\ \\RSV;\\ \\1;2014;4;1;IMP00001;20141231;7\r\n");
  std::vector<std::string> before, after;
  std::string importCaption;
  EXPECT_TRUE(Register([&](TFormMain &Form) {
    before = Names(Form);
    User.Then([&](QDialog *d) {
      importCaption = QtToCp(d->windowTitle());
      ClickButton(d, "BitBtnOK");
    });
    ClickButton(&Form, "BitBtnImport");
    after = Names(Form);
  }));
  EXPECT_EQ(importCaption, "Импорт документов из старых программ");
  EXPECT_THAT(before, testing::Not(testing::Contains("Импортированный")));
  EXPECT_THAT(after, testing::Contains("Импортированный"));
  EXPECT_TRUE(OsFolderExists(Data + "IMP00001"));
  EXPECT_EQ(Counters(Firm, "К", "1"), "1/");
}

// Импорт is pressed by a click and by Enter on its focus, as every button of the window.
TEST_F(Docs07aWindowTest, ImportWithoutTheModuleLeavesTheList) {
  std::filesystem::remove_all(App + "Importer06a");
  for (const bool byEnter : {false, true}) {
    std::string seen;
    std::vector<std::string> before, after;
    EXPECT_TRUE(Register([&](TFormMain &Form) {
      before = Names(Form);
      BoxExpect(seen);
      if (byEnter) {
        Form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
        Form.BitBtnImport->setFocus();
        QTest::keyClick(Form.BitBtnImport, Qt::Key_Return);
        // Active again after the box, the window gives the list the focus: a second Enter
        // does not import again.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &Form; }));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), Form.View->ListBox);
      } else {
        ClickButton(&Form, "BitBtnImport");
      }
      after = Names(Form);
    }));
    EXPECT_THAT(seen, HasSubstr("Необходим модуль класса \"Importer*.dll\"")) << byEnter;
    EXPECT_EQ(after, before) << byEnter;
  }
}

// Открыть through the older contract: the plug-in's setters in their order, its editor, and
// the values it gives back saved with the card.
TEST_F(Docs07aWindowTest, DocumentOpensInAnOlderPlugIn) {
  OrgField("ДН2", "10");
  bool cancelOff = false, escKept = false;
  std::string year;
  EXPECT_TRUE(Register([&](TFormMain &Form) {
    Select(Form, "5");
    User.Then([&](QDialog *d) {
      auto *card = dynamic_cast<TFormMainCard *>(d);
      ASSERT_NE(card, nullptr);
      EXPECT_EQ(Text(card->EditFirm), "ООО Ромашка");
      User.Then([](QDialog *plugin) {
        TypeInto(plugin, "EditYear", "2016");
        TypeInto(plugin, "EditNumber", "12");
        ClickButton(plugin, "BitBtnOK");
      });
      ClickButton(card, "BitBtnOpen");
      year = Text(card->EditYear);
      cancelOff = !card->BitBtnCancel->isEnabled();
      // Отменить keeps the Cancel role: disabled, Esc does nothing (no question, no closing).
      QTest::keyClick(card->focusWidget(), Qt::Key_Escape);
      escKept = card->isVisible() && card->focusWidget() == card->BitBtnOK;
      ClickButton(card, "BitBtnOK");
    });
    ClickButton(&Form, "BitBtnItemEdit");
  }));
  EXPECT_EQ(year, "2016");
  EXPECT_TRUE(cancelOff);
  EXPECT_TRUE(escKept);
  EXPECT_EQ(Field("5", "ДГ"), "2016");
  EXPECT_EQ(Field("5", "ДН"), "12");
  EXPECT_EQ(CardField(Firm, "К", "1", "ДН2"), "13");
  EXPECT_EQ(Counters(Veve, "К", "RSV"), "/");

  const std::string folder = Data + "RSV00001/";
  for (const char *copy : {"Doca.LXB", "Firm.LXB", "Veve.LXB"})
    EXPECT_TRUE(OsFileExists(folder + copy)) << copy;
  std::vector<std::string> calls;
  for (const std::string &line : LxSplit(FileBytes(folder + "TestForm.txt"), '\n'))
    calls.push_back(line);
  const std::vector<std::string> expected = {"ParamSet=List=",
                                             "PathLogSet=" + Tmp / "Log/",
                                             "LogLevelSet=20",
                                             "LogDefine",
                                             "LogEnable",
                                             "ApplicationDefineIcon=0",
                                             "PathApplicationSet=" + App,
                                             "PathSystemSet=",
                                             "PathARusSet=",
                                             "PathSysDllSet=",
                                             "FileFirmLxBSet=" + Firm,
                                             "PathJobSet=" + folder,
                                             "DllFirmSet=Orgs07a.dll",
                                             "DllFirmParamSet=-N:2",
                                             "PrintSet=",
                                             "PathShablSet=",
                                             "Execute=Расчет|\\ \\1|2015|1|0|20150331|3",
                                             "Execute answered 1",
                                             "LogDisable"};
  EXPECT_EQ(calls, expected);
}

// The organisations module the kind names, looked for where a module of the application lies.
TEST_F(Docs07aWindowTest, CardBindsTheKindsOrganisationsModule) {
  ModuleLink("Orgs07b/Orgs07b.so", TreeFolder() + "Tolm/Dll/Orgs07a.so");
  const std::string appBare = App.substr(0, App.size() - 1);
  const struct {
    std::string Module, AppFolder, Path, Firm;
  } cases[] = {{"", App, App + "Dll/Orgs07a.dll", "ООО Ромашка"},
               {"Orgs07b.dll", App, App + "Orgs07b/Orgs07b.dll", "ООО Ромашка"},
               // The host may name the application folder without its separator.
               {"Orgs07b.dll", appBare, App + "Orgs07b/Orgs07b.dll", "ООО Ромашка"},
               {"Orgs07c.dll", App, "", ""}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Module + " in " + c.AppFolder);
    HeadVar().PathApp = c.AppFolder;
    KindWrite(c.Module.empty() ? KindRSV : KindWith({{"МФ", c.Module}}));
    std::string seen;
    if (c.Path.empty())
      BoxExpect(seen);
    TCataloguesRun run;
    ASSERT_TRUE(run.Ready());
    TMainJob job(HeadVar().Use.get());
    TFormMainCard card(nullptr, HeadVar().Use.get());
    TLxBase record;
    record.ItemsClear();
    for (const auto &[key, value] : Doc5)
      record.ItemAdd(key, value);
    job.RecordToForm(0, record, &card, false);
    EXPECT_EQ(card.Orgs().Path(), c.Path);
    EXPECT_EQ(Text(card.EditFirm), c.Firm);
    EXPECT_EQ(HeadVar().DllFirm, c.Module.empty() ? "Orgs07a.dll" : c.Module);
    if (c.Path.empty()) {
      EXPECT_THAT(seen, HasSubstr("Необходим модуль \"Orgs07c.dll\""));
    }
  }
}

// Организация pressed on a new card before a kind: the box asks for the kind, the kinds chooser
// runs, and the button then opens the window's own organisations chooser.
TEST_F(Docs07aWindowTest, OrganisationBeforeAKindAsksForTheKindFirst) {
  TCataloguesRun run;
  ASSERT_TRUE(run.Ready());
  TMainJob job(HeadVar().Use.get());
  TFormMainCard card(nullptr, HeadVar().Use.get());
  const auto pick = [](QDialog *w) {
    QTest::keyClick(ChildNamed(w, "PanelMainLxColLiListBox"), Qt::Key_End);
    ClickButton(w, "BitBtnOK");
  };
  std::string text, button;
  User.Then([&](QDialog *) {
    User.Then([&](QDialog *d) {
      text = LabelText(d, "Label1");
      button = QtToCp(static_cast<QPushButton *>(ChildNamed(d, "OKButton"))->text());
      d->done(mrOK);
    });
    User.Then(pick);
    ClickButton(&card, "ButtonFirm");
    EXPECT_EQ(Text(card.EditVeve), "РСВ-1");
    EXPECT_EQ(card.focusWidget(), card.ButtonFirm);
    User.Then(pick);
    ClickButton(&card, "ButtonFirm");
    EXPECT_EQ(Text(card.EditFirm), "ООО Ромашка");
    ClickButton(&card, "BitBtnCancel");
  });
  std::string code;
  int32_t error = 0;
  EXPECT_FALSE(job.ItemAddForm(KindCard, code, error, &card));
  EXPECT_EQ(text, "\nПрежде нужно определиться с видом документа!\nВыберите вид документа из "
                  "справочника.\n");
  EXPECT_EQ(button, "Вернуться");
}

// Docs07a's card: "*", "+" and "-" in the date box are keys like any other, which the date
// filter drops; the date stays as typed (the current card steps it).
TEST_F(Docs07aWindowTest, DateBoxHasNoStepKeys) {
  TFormMainCard card(nullptr, HeadVar().Use.get());
  for (const auto &[before, key] : {std::pair{"31.12.2019", '+'}, {"01.03.2020", '-'}, {"", '*'}}) {
    card.EditDate->setText(CpToQt(before));
    char pressed = key;
    card.EditDateKeyPress(pressed);
    EXPECT_EQ(pressed, 0) << key;
    EXPECT_EQ(Text(card.EditDate), before) << key;
  }
}

// The card window's hints: the claim box carries its own; Открыть, Сохранить and Отменить
// carry their captions alone.
TEST_F(Docs07aWindowTest, CardWindowsButtonsCarryNoHints) {
  TFormMainCard card(nullptr, HeadVar().Use.get());
  const TWindowDump d = WindowDump(&card);
  for (const auto &[name, caption, hint] : {std::tuple{"BitBtnOpen", "Открыть", ""},
                                            {"BitBtnOK", "Сохранить", ""},
                                            {"BitBtnCancel", "Отменить", ""},
                                            {"EditClaim", "", "Счетчик востребованности"}}) {
    const TWidgetFacts *w = d.Find(name);
    ASSERT_NE(w, nullptr) << name;
    EXPECT_EQ(w->Text, caption) << name;
    EXPECT_EQ(w->Hint, hint) << name;
    EXPECT_EQ(w->Status, hint) << name;
  }
}

// Each change of kind binds the module again with the new kind's numbering field.
TEST_F(Docs07aWindowTest, KindChangesRebindTheNumbering) {
  TCardItems second = KindWith({{"К", "RSV2"}, {"Мф", "-N:3"}});
  {
    kinds::TMainUse veve;
    veve.FileNameSet(Veve);
    CardAppend(veve, second);
  }
  TCataloguesRun run;
  ASSERT_TRUE(run.Ready());
  TFormMainCard card(nullptr, HeadVar().Use.get());
  card.FirmRef = "\\ \\1";
  card.FirmCode = "1";
  std::vector<std::string> numbers;
  for (const char *kind : {"RSV", "RSV2"}) {
    card.VeveRef = std::string("\\ \\") + kind;
    card.VeveCode = kind;
    card.KindApply(true, true);
    numbers.push_back(Text(card.EditNumber));
  }
  EXPECT_EQ(numbers, (std::vector<std::string>{"15", "4"}));
  EXPECT_EQ(HeadVar().DllFirmParam, "-N:3");
}

// A deleted document's folder goes only when it lies below the data folder, and then only its
// own files: what the folder holds beyond them stays and is named.
TEST_F(Docs07aWindowTest, DeleteRemovesOnlyInsideTheDocumentsFolder) {
  const struct {
    std::string Folder, Path;
    bool Sub, Gone;
  } cases[] = {{"RSV00001", Data + "RSV00001/", false, true},
               {"RSV00001", Data + "RSV00001/", true, false},
               {"..\\Outside", Tmp / "Outside/", false, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Folder + (c.Sub ? " with a subfolder" : ""));
    std::filesystem::remove(Main);
    TCardItems doc = Doc5;
    for (auto &item : doc)
      if (item.first == "ДК")
        item.second = c.Folder;
    DocWrite(doc);
    OsFolderCreate(c.Path);
    FileBytesWrite(c.Path + "Main.LXB", "data");
    if (c.Sub)
      OsFolderCreate(c.Path + "Sub");
    std::string listed;
    EXPECT_TRUE(Register([&](TFormMain &Form) {
      Select(Form, "5");
      User.Answer(mrYes).Answer(mrYes);
      if (c.Sub)
        BoxExpect(listed);
      ClickButton(&Form, "BitBtnItemDel");
    }));
    EXPECT_EQ(Field("5", "Н"), "-");
    EXPECT_EQ(OsFolderExists(c.Path), !c.Gone);
    EXPECT_EQ(OsFileExists(c.Path + "Main.LXB"), c.Folder != "RSV00001");
    if (c.Sub) {
      EXPECT_THAT(listed, HasSubstr("\"Sub\""));
    }
    std::filesystem::remove_all(c.Path);
  }
}

// The commands the older window shares with the current one reach it through its menus and
// tool bar too.
TEST_F(Docs07aWindowTest, MenusToolBarAndShortcutsCarryTheCommands) {
  EXPECT_TRUE(Register([&](TFormMain &Form) {
    Select(Form, "5");
    for (const char *name : {"MenuEditItemCopy", "PopupMenuItemCopy", "ToolButtonItemCopy",
                             "MenuEditItemUnlock", "ToolButtonItemUnlock", "MenuEditCardAdd"})
      EXPECT_NE(Form.findChild<QAction *>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(Form.CmdCardAdd.Menu->shortcut(), QKeySequence(Qt::Key_Insert));
    EXPECT_EQ(Form.CmdItemCopy.Menu->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_TRUE(Form.BitBtnItemCopy->isEnabled());
    EXPECT_EQ(QtToCp(Form.CmdItemCopy.Menu->text()), "Копировать документ");
    // The import stays at the left of the result panel, its caption alone.
    EXPECT_LT(Form.BitBtnImport->x(), Form.BitBtnOK->x());
    EXPECT_TRUE(Form.BitBtnImport->toolTip().isEmpty());
  }));
}

// The organisation filter as the hosts hand it: a card's code, a group of the catalogue (asked
// of the shared organisations module), or "\ \" and nothing for no filter, which must list the
// documents of every organisation, also of one in a group and of none; the text filters beside.
TEST_F(Docs07aWindowTest, FiltersByOrganisationCodeGroupAndText) {
  TLxBUseIt firm;
  firm.FileNameSet(Firm);
  CardAppend(firm, {{"Г", "1"}, {"Н", "Филиалы"}, {"П", " "}});
  CardAppend(firm, {{"К", "2"}, {"Н", "ООО Лютик"}, {"Тип", "0"}, {"П", "1"}});
  DocWrite({{"К", "6"},
            {"Н", "Отчет"},
            {"КВ", "\\ \\RSV"},
            {"КФ", "\\ \\1\\2"},
            {"ДГ", "2016"},
            {"ДК", "RSV00002"},
            {"П", " "}});
  DocWrite({{"К", "7"}, {"Н", "Справка"}, {"ДГ", "2015"}, {"ДК", "RSV00003"}, {"П", " "}});
  using TNames = std::vector<std::string>;
  const struct {
    std::string Firm, Year;
    TNames Names;
  } cases[] = {
      {"", "", {"Расчет", "Отчет", "Справка"}},
      {"\\ \\", "", {"Расчет", "Отчет", "Справка"}},
      {"\\ \\1", "", {"Расчет"}},
      {"\\ \\1\\2", "", {"Отчет"}},
      {"\\ \\1\\", "", {"Отчет"}},
      {"\\ \\", "2015", {"Расчет", "Справка"}},
  };
  THeadVar &s = HeadVar();
  for (const auto &c : cases) {
    CardFilterSet(c.Firm, s.CardFirm, s.CardFirmCode, s.CardFirmGroup);
    s.YearMiddle = c.Year;
    TNames names;
    EXPECT_TRUE(Register([&](TFormMain &Form) { names = Names(Form); }));
    // The documents alone, not the root group's own row.
    std::erase(names, "Документы");
    std::sort(names.begin(), names.end());
    TNames expected = c.Names;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected) << c.Firm << " " << c.Year;
  }
}

// A card left locked by a failed run is released by Разблокировать.
TEST_F(Docs07aWindowTest, UnlockReleasesACardLockedByAnotherRun) {
  std::filesystem::remove(Main);
  TCardItems doc = Doc5;
  doc.emplace_back("И", "1");
  DocWrite(doc);
  std::string before, after;
  EXPECT_TRUE(Register([&](TFormMain &Form) {
    Select(Form, "5");
    const int row = Form.View->ItemCode.EntryFind(0, "5");
    Form.View->CellGet(docs::dcLock, row, "", before);
    EXPECT_TRUE(Form.BitBtnItemUnlock->isEnabled());
    User.Answer(mrOK).Answer(mrOK); // the lock is named, then "Разрешить"
    Form.CmdItemUnlock.Tool->trigger();
    Form.View->CellGet(docs::dcLock, Form.View->ItemCode.EntryFind(0, "5"), "", after);
  }));
  EXPECT_EQ(before, "И");
  EXPECT_EQ(after, " ");
}

// Копировать makes a new card with a folder of its own and takes the record files of the
// source's folder into it; a group is refused.
TEST_F(Docs07aWindowTest, CopyTakesTheRecordFilesIntoANewFolder) {
  {
    TLxBUseIt store;
    store.FileNameSet(Data + "RSV00001/Main.LXB");
    CardAppend(store, {{"К", "7"}, {"Н", "Main.LXB"}});
  }
  FileBytesWrite(Data + "RSV00001/Print.rtf", "{\\rtf1}");
  std::string name, folder, done;
  EXPECT_TRUE(Register([&](TFormMain &Form) {
    Select(Form, "5");
    User.Then([&](QDialog *d) {
      auto *card = dynamic_cast<TFormMainCard *>(d);
      ASSERT_NE(card, nullptr);
      folder = Text(card->EditInfoPName);
      User.Answer(mrOK); // the source's name is taken: a free one is proposed
      ClickButton(d, "BitBtnOK");
      name = Text(card->EditName);
      User.Answer(mrOK); // the copy's folder is made
      ClickButton(d, "BitBtnOK");
      BoxExpect(done);
    });
    Form.CmdItemCopy.Menu->trigger();
  }));
  EXPECT_THAT(done, HasSubstr("Копирование документа выполнено."));
  EXPECT_EQ(name, "Расчет(1)");
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder, "RSV00001");
  const std::string copy = Data + folder + "/";
  EXPECT_EQ(CardField(copy + "Main.LXB", "К", "7", "Н"), "Main.LXB");
  EXPECT_FALSE(OsFileExists(copy + "Print.rtf"));
  EXPECT_EQ(CardField(copy + "Doca.LXB", "Н", "Расчет(1)", "ДК"), folder);
}

// An older card opened from the register window, its window handed to Step before it closes.
class Docs07aChangeTest : public Docs07aWindowTest {
protected:
  void SetUp() override {
    Docs07aWindowTest::SetUp();
    ModuleLink("Dll/TestForm.so", TestModuleFolder() + "TestForm.so");
  }
  void Kinds(const std::string &Param) {
    KindWrite(KindWith({{"МВи", "TestForm.dll"}, {"Мви", Param}, {"В", "1"}}));
    kinds::TMainUse veve;
    veve.FileNameSet(Veve);
    CardAppend(veve, {{"К", "RSV2"}, {"Н", "РСВ-2"}, {"П", " "}});
  }
  void Edit(std::function<void(TFormMainCard &)> Step) {
    EXPECT_TRUE(Register([&](TFormMain &Form) {
      Select(Form, "5");
      User.Then([&](QDialog *d) {
        auto *card = dynamic_cast<TFormMainCard *>(d);
        ASSERT_NE(card, nullptr);
        Step(*card);
      });
      ClickButton(&Form, "BitBtnItemEdit");
    }));
  }
};

// A kind the catalogue lacks is not offered; the kind changed into is written to the card at
// once, before the window is saved, and the claim follows it.
TEST_F(Docs07aChangeTest, ChangeOfKindSkipsUnknownKindsAndWritesTheCardAtOnce) {
  Kinds("List=GHOST,RSV2;Change=RSV2");
  std::string question, during;
  Edit([&](TFormMainCard &Card) {
    User.Then([&](QDialog *d) {
      question = LabelText(d, "Label1");
      d->done(mrYes);
    });
    User.Answer(mrOK); // "Вид документа изменен!"
    ClickButton(&Card, "BitBtnVeveChange");
    during = Field("5", "КВ");
    EXPECT_FALSE(Card.BitBtnVeveChange->isEnabled());
    // Отменить, disabled now, keeps the Cancel role: Esc leaves the window as it is.
    QTest::keyClick(Card.focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(Card.isVisible());
    EXPECT_EQ(Card.focusWidget(), Card.BitBtnOpen);
    ClickButton(&Card, "BitBtnOK");
  });
  EXPECT_THAT(question, HasSubstr("\"RSV\" на \"RSV2\""));
  EXPECT_EQ(during, "\\ \\RSV2");
  EXPECT_EQ(Field("5", "КВ"), "\\ \\RSV2");
  EXPECT_EQ(CardField(Data + "RSV00001/Doca.LXB", "К", "5", "КВ"), "\\ \\RSV2");
  EXPECT_EQ(Counters(Veve, "К", "RSV") + " " + Counters(Veve, "К", "RSV2"), "/ 1/");
}

// Proposals that are all unknown to the catalogue leave nothing to change into.
TEST_F(Docs07aChangeTest, OnlyUnknownKindsLeaveTheKind) {
  Kinds("List=GHOST,\\ \\RSV2;Change=*");
  std::string said;
  Edit([&](TFormMainCard &Card) {
    BoxExpect(said);
    ClickButton(&Card, "BitBtnVeveChange");
    ClickButton(&Card, "BitBtnOK");
  });
  EXPECT_THAT(said, HasSubstr("Изменить вид документа невозможно!"));
  EXPECT_EQ(Field("5", "КВ"), "\\ \\RSV");
}

// An organisation that the plug-in gives back and the catalogue lacks does not replace the
// card's; the other values are taken.
TEST_F(Docs07aChangeTest, OrganisationThePlugInNamesMustBeInTheCatalogue) {
  std::string said, firm;
  Edit([&](TFormMainCard &Card) {
    User.Then([&](QDialog *plugin) {
      TypeInto(plugin, "EditFirm", "\\ \\99");
      TypeInto(plugin, "EditYear", "2017");
      ClickButton(plugin, "BitBtnOK");
      BoxExpect(said);
    });
    ClickButton(&Card, "BitBtnOpen");
    firm = Text(Card.EditFirm);
    ClickButton(&Card, "BitBtnOK");
  });
  EXPECT_THAT(said, HasSubstr("\"\\ \\99\""));
  EXPECT_THAT(said, HasSubstr("в справочнике организаций не найдена!"));
  EXPECT_EQ(firm, "ООО Ромашка");
  EXPECT_EQ(Field("5", "КФ") + " " + Field("5", "ДГ"), "\\ \\1 2017");
}

// The older card's own claim counter: a claim another user's document raised while the window
// was open stands unless the user changed the counter.
TEST_F(Docs07aChangeTest, ClaimsMadeWhileTheWindowIsOpenStandUnlessTheCounterIsChanged) {
  struct TCase {
    const char *Typed; // what the user leaves in EditClaim; null: as shown
    const char *Stored;
  };
  docs::TMainUse use;
  use.FileNameSet(Main);
  for (const TCase c : {TCase{nullptr, "3"}, TCase{"7", "7"}}) {
    ASSERT_TRUE(use.CardValueUpdate(KindCard, "5", "В", "1"));
    std::string shown;
    Edit([&](TFormMainCard &Card) {
      shown = Text(Card.EditClaim);
      ASSERT_TRUE(use.CardValueUpdate(KindCard, "5", "В", "3"));
      if (c.Typed)
        Card.EditClaim->setText(QString::fromLatin1(c.Typed));
      ClickButton(&Card, "BitBtnOK");
    });
    EXPECT_EQ(shown, "1");
    EXPECT_EQ(Field("5", "В"), c.Stored) << (c.Typed ? c.Typed : "as shown");
  }
}
