// The module wrapper against real modules built for these tests (ProbeModule.cpp).
#include "framework/modules/DllOrgs07a.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/modules/LxDllFrm.h"
#include "framework/modules/tests/ModulesFixture.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsModule.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiIcon.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>
#include <gtest/gtest.h>

using testing::ElementsAre;

namespace {

const std::string Missing1 = "/nowhere/Missing1.dll";
const std::string Missing2 = "/nowhere/Missing2.dll";

class TLxDllTest : public TModulesFixture {};

TEST_F(TLxDllTest, ThirdCandidateWinsAndLoadsAreCounted) {
  const std::string full = Probe("ProbeFull");
  {
    TLxDll dll;
    dll.Candidates = {Missing1, Missing2, full};
    EXPECT_TRUE(dll.LoadQuiet());
    EXPECT_EQ(dll.Path(), full);
    EXPECT_EQ(dll.FileName(), "ProbeFull.dll");
    EXPECT_EQ(dll.Clone(), 7);
    EXPECT_TRUE(dll.LoadWarn()); // no file is touched, no box
    EXPECT_EQ(dll.LoadCount(), 2);
    dll.Unload();
    EXPECT_FALSE(dll.NotLoaded());
    EXPECT_TRUE(dll.ProcExists("Echo"));
    dll.Unload();
    EXPECT_TRUE(dll.NotLoaded());
    EXPECT_FALSE(dll.ProcExists("Echo"));
    EXPECT_EQ(dll.Path(), "");
    EXPECT_EQ(dll.Clone(), 7); // kept until the next load
  }
  EXPECT_THAT(LogLines(),
              ElementsAre("LxDll: " + Missing1, "LxDll: " + Missing2, "LxDll: " + full,
                          "LxDll: " + full + " загружен (1)", "LxDll: " + full + " загружен (2)",
                          "LxDll: " + full + " выгружен (2)", "LxDll: " + full + " выгружен (1)",
                          // the destructor's unload of an unloaded wrapper
                          "LxDll: Missing1.dll выгружен (0)"));
  EXPECT_THAT(JournalLines(), ElementsAre("CloneCreate 7", "CloneFree 7", "unloaded"));
}

// A module's lists and boxes keep the style's pictures while it is loaded; unloaded, it leaves
// nothing that the end of the program's style would call into.
TEST_F(TLxDllTest, AnUnloadedModuleLeavesNoCallOnTheStylesEnd) {
  TLxDll dll;
  dll.Candidates = {Probe("IconProbe")};
  ASSERT_TRUE(dll.LoadQuiet());
  EXPECT_EQ(dll.FuncCall("IconsDraw"), 1);
  dll.Unload();
  ASSERT_TRUE(dll.NotLoaded());
  // A new style deletes the one the module drew with; the test's own comes back after it.
  const QString before = QApplication::style()->name();
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  EXPECT_EQ(QApplication::style()->name(), QStringLiteral("windows"));
  QApplication::setStyle(before);
}

TEST_F(TLxDllTest, MissingModule) {
  TLxDll empty;
  EXPECT_FALSE(empty.LoadQuiet());
  EXPECT_EQ(empty.LoadCount(), 0);

  TLxDll dll;
  dll.Candidates = {Missing1, Missing2};
  dll.MsgText = LxDllMissingText("Missing1.dll");
  Prompt.Answer(mrCancel);
  EXPECT_FALSE(dll.LoadWarn());
  EXPECT_EQ(dll.LoadCount(), 0);
  ASSERT_EQ(Prompt.Calls.size(), 1u);
  EXPECT_EQ(Prompt.Calls[0].Buttons, TPromptButtons::Cancel);
  EXPECT_EQ(Prompt.Calls[0].Caption, "Внимание!");
  EXPECT_EQ(Prompt.Calls[0].Button1, "Отмена");
  EXPECT_EQ(Prompt.Calls[0].Text, "\rВыполнение невозможно!\rНеобходим модуль \"Missing1.dll\"."
                                  "\r\rОбратитесь к обслуживающему персоналу.\r");
  dll.Unload();
  EXPECT_EQ(dll.LoadCount(), 0);
  EXPECT_THAT(LogLines(),
              ElementsAre("LxDll: ? НЕ загружен", "LxDll: " + Missing1, "LxDll: " + Missing2,
                          "LxDll: Missing1.dll НЕ загружен", "LxDll: Missing1.dll выгружен (0)"));
}

TEST_F(TLxDllTest, DestroyFreesOnceWhateverTheCount) {
  auto *dll = new TLxDll;
  dll->Candidates = {Probe("ProbeFull")};
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(dll->LoadQuiet());
  EXPECT_EQ(dll->LoadCount(), 3);
  delete dll;
  EXPECT_THAT(JournalLines(), ElementsAre("CloneCreate 7", "CloneFree 7", "unloaded"));
  EXPECT_EQ(LogLines().back(), "LxDll: " + Probe("ProbeFull") + " выгружен (1)");
}

// In a bulk run that keeps its modules, each load and unload writes its log lines and makes and
// gives back its instance as always; the file stays loaded, its own state going on (the probe
// numbers its instances on), until the run ends.
TEST_F(TLxDllTest, AKeptModuleLoadsAndUnloadsAsAlways) {
  const std::string full = Probe("ProbeFull");
  {
    TOsModulesKept kept;
    TLxDll dll;
    dll.Candidates = {full};
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(dll.LoadQuiet());
      EXPECT_EQ(dll.Clone(), 7 + i);
      dll.Unload();
      EXPECT_TRUE(dll.NotLoaded());
    }
    EXPECT_THAT(JournalLines(),
                ElementsAre("CloneCreate 7", "CloneFree 7", "CloneCreate 8", "CloneFree 8"));
  }
  EXPECT_THAT(JournalLines(), ElementsAre("CloneCreate 7", "CloneFree 7", "CloneCreate 8",
                                          "CloneFree 8", "unloaded"));
  EXPECT_THAT(LogLines(),
              ElementsAre("LxDll: " + full, "LxDll: " + full + " загружен (1)",
                          "LxDll: " + full + " выгружен (1)", "LxDll: " + full,
                          "LxDll: " + full + " загружен (1)", "LxDll: " + full + " выгружен (1)",
                          // the destructor's unload of an unloaded wrapper
                          "LxDll: ProbeFull.dll выгружен (0)"));
}

TEST_F(TLxDllTest, FailedGivingBackStillUnloads) {
  TLxDll dll;
  dll.Candidates = {Probe("ProbeThrow")};
  ASSERT_TRUE(dll.LoadQuiet());
  dll.Unload();
  EXPECT_TRUE(dll.NotLoaded());
  EXPECT_EQ(dll.Handle(), nullptr);
  EXPECT_EQ(dll.Path(), "");
  EXPECT_EQ(dll.FileName(), "");
  EXPECT_THAT(JournalLines(), ElementsAre("unloaded"));
  // The log tells the unload as for any module, and nothing besides.
  const std::string path = Probe("ProbeThrow");
  EXPECT_THAT(LogLines(), ElementsAre("LxDll: " + path, "LxDll: " + path + " загружен (1)",
                                      "LxDll: " + path + " выгружен (1)"));
}

TEST_F(TLxDllTest, CandidatesOfAnApplicationAndASystemModule) {
  TLxDll app;
  app.CandidatesAppAdd("/opt/Tolm/", "Orgs08a.dll");
  EXPECT_THAT(app.Candidates, ElementsAre("/opt/Tolm/Orgs08a.dll", "/opt/Tolm/Dll/Orgs08a.dll",
                                          "/opt/Tolm/Orgs08a/Orgs08a.dll"));
  EXPECT_EQ(app.MsgText, LxDllMissingText("Orgs08a.dll"));
  // A name with two points: its folder is named up to the first.
  TLxDll dotted;
  dotted.CandidatesAppAdd("/opt/Tolm/", "Orgs.v2.dll");
  EXPECT_EQ(dotted.Candidates.back(), "/opt/Tolm/Orgs/Orgs.v2.dll");
  TLxDll sys;
  sys.CandidatesSysAdd("/opt/SysDll/", "/opt/Tolm/", "AddrDir08a.dll");
  EXPECT_THAT(sys.Candidates,
              ElementsAre("/opt/SysDll/AddrDir08a.dll", "/opt/SysDll/AddrDir08a/AddrDir08a.dll",
                          "/opt/Tolm/../SysDll/AddrDir08a/AddrDir08a.dll"));
}

TEST_F(TLxDllTest, SystemModuleFoundBesideTheProgramFolder) {
  // Only the third candidate exists: <tree>/SysDll/ProbeFull/ProbeFull.so.
  const std::string app = Tmp / "Tolm/";
  const std::string sub = Tmp / "SysDll/ProbeFull/";
  ASSERT_TRUE(OsFolderCreate(app) && OsFolderCreate(Tmp / "SysDll") && OsFolderCreate(sub));
  FileBytesWrite(sub + "ProbeFull.so", FileBytes(TestModuleFolder() + "ProbeFull.so"));
  TLxDll dll;
  dll.CandidatesSysAdd(Tmp / "Elsewhere/", app, "ProbeFull.dll");
  ASSERT_TRUE(dll.LoadQuiet());
  EXPECT_EQ(dll.Path(), app + "../SysDll/ProbeFull/ProbeFull.dll");
  EXPECT_EQ(LogLines().size(), 4u);
}

TEST_F(TLxDllTest, ModuleNameFromDataMustBeBare) {
  for (const std::string name : {"../ProbeFull.dll", "Dll/ProbeFull.dll", "Dll\\ProbeFull.dll",
                                 "/abs/ProbeFull.dll", "..", ".", ""}) {
    SCOPED_TRACE(name);
    TLxDll dll;
    dll.CandidatesAppAdd(TestModuleFolder(), name);
    EXPECT_TRUE(dll.Candidates.empty());
    Prompt.Answer(mrCancel);
    EXPECT_FALSE(dll.LoadWarn());
    EXPECT_NE(Prompt.Calls.back().Text.find("\"" + name + "\""), std::string::npos);
  }
  TLxDll bare;
  bare.CandidatesAppAdd(TestModuleFolder(), "ProbeFull.dll");
  EXPECT_TRUE(bare.LoadQuiet());
}

TEST_F(TLxDllTest, CallShapes) {
  TLxDll dll;
  dll.Candidates = {Probe("ProbeFull")};
  ASSERT_TRUE(dll.LoadQuiet());

  // Input text as a private copy, the buffer prefilled with the caller's value, the index.
  const std::string src = "вход";
  std::string s = "текущее";
  EXPECT_TRUE(dll.FuncCloneStrBufCall("Echo", src, s, 1024));
  EXPECT_EQ(s, "вход|текущее|7");
  EXPECT_EQ(src, "вход");
  // The prefill is cut to the capacity; an empty input is an empty text, not null.
  s = "abcdefgh";
  EXPECT_TRUE(dll.FuncCloneStrBufCall("Echo", "", s, 5));
  EXPECT_EQ(s, "|abcd");

  // A length beyond the capacity is taken as the capacity.
  s.clear();
  EXPECT_TRUE(dll.FuncCloneBufCall("CountedLie", s, 1024));
  EXPECT_EQ(s, std::string(1024, 'x'));

  // False, a throwing entry and a missing entry all keep the out text.
  for (const char *name : {"FindNothing", "Thrower", "NoSuchEntry"}) {
    SCOPED_TRACE(name);
    s = "держать";
    EXPECT_FALSE(dll.FuncCloneStrBufCall(name, "x", s, 1024));
    EXPECT_EQ(s, "держать");
  }
  EXPECT_EQ(dll.FuncCloneCall("NoSuchEntry"), 0);
  s = "держать";
  dll.ProcCloneBufCall("NoSuchEntry", s, 1024);
  EXPECT_EQ(s, "держать");

  // Procedures with a buffer always take it back, an empty answer included.
  s = "старое";
  dll.CloneParamGet(s, 1024);
  EXPECT_EQ(s, "");
  dll.CloneParamSet("-N:2");
  dll.CloneParamGet(s, 1024);
  EXPECT_EQ(s, "-N:2");

  EXPECT_EQ(dll.VersionGet(), "20240131");
  EXPECT_EQ(dll.Alarm(), 107);

  s.clear();
  EXPECT_TRUE(dll.FuncCloneBufCall("ListGet", s, 1024));
  EXPECT_THAT(LxListOfText(s), ElementsAre("первый", "", "третий"));
}

TEST_F(TLxDllTest, NothingIsCalledWhileNotLoaded) {
  TLxDll dll;
  dll.Candidates = {Missing1};
  std::string s = "держать";
  EXPECT_FALSE(dll.FuncCloneStrBufCall("Echo", "x", s, 1024));
  dll.ProcCloneBufCall("ParamGet", s, 1024);
  dll.ProcBufCall("VersionYYYYMMDD", s, 8);
  EXPECT_EQ(s, "держать");
  EXPECT_EQ(dll.Alarm(), 0);
  EXPECT_EQ(dll.VersionGet(), "");
  EXPECT_FALSE(dll.ProcExists("Echo"));
}

TEST_F(TLxDllTest, LogFolderGoesToTheEntryTheModuleHas) {
  const struct {
    const char *Module;
    std::vector<std::string> Journal;
  } cases[] = {
      {"ProbeFull", {"LogPathSet /logs/"}},
      {"ProbeOld", {"PathLogSet /logs/"}},
      {"ProbeBare", {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Module);
    JournalClear();
    TLxDll dll;
    dll.Candidates = {Probe(c.Module)};
    ASSERT_TRUE(dll.LoadQuiet());
    dll.LogPathSet("/logs/");
    auto lines = JournalLines();
    std::erase_if(lines, [](const std::string &l) { return l.starts_with("CloneCreate"); });
    EXPECT_EQ(lines, c.Journal);
  }
}

TEST_F(TLxDllTest, IconCrossesAsPngBytes) {
  QImage image(8, 8, QImage::Format_ARGB32);
  image.fill(QColor(200, 10, 20));
  const std::string png = UiIconPng(QIcon(QPixmap::fromImage(image)));
  ASSERT_FALSE(png.empty());
  for (const char *module : {"ProbeFull", "ProbeOld", "ProbeBare"}) {
    SCOPED_TRACE(module);
    JournalClear();
    OsFileDelete(JournalFile + ".png");
    TLxDllFrm dll;
    dll.Candidates = {Probe(module)};
    ASSERT_TRUE(dll.LoadQuiet());
    dll.AppIconDefine(png);
    if (std::string(module) == "ProbeBare") {
      EXPECT_FALSE(OsFileExists(JournalFile + ".png"));
      continue;
    }
    const std::string received = FileBytes(JournalFile + ".png");
    EXPECT_EQ(received, png);
    QIcon icon = UiIconOfPng(received.data(), int32_t(received.size()));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixmap(8, 8).toImage().pixelColor(3, 3), QColor(200, 10, 20));
  }
  EXPECT_TRUE(UiIconOfPng("not a png", 9).isNull());
}

TEST_F(TLxDllTest, OlderGenerationWithoutInstanceIndex) {
  TDllOrgs07a dll;
  dll.Candidates = {Probe("ProbeOld")};
  ASSERT_TRUE(dll.LoadWarn());
  EXPECT_EQ(dll.Clone(), -1);
  EXPECT_EQ(dll.Alarm(), 1);
  // One byte of the answer counts: 0x100 is false, 0x7701 true.
  EXPECT_EQ(dll.UpdateNumberOfCard("\\ \\12", "5"), 0);
  EXPECT_TRUE(dll.IsCardInGroup("\\ \\12", "G"));
  std::string inn = "старое";
  dll.FindINNOfCard("12", inn);
  EXPECT_EQ(inn, "ИНН of \\ \\12");
  std::string group = "г", card = "к";
  EXPECT_TRUE(dll.FindNamesOfCard("\\ \\12", group, card, 1024));
  EXPECT_EQ(group, "Группа+г");
  EXPECT_EQ(card, "Карточка+к");
  // A getter of an entry the module lacks gives an empty text.
  std::string kpp = "старое";
  dll.FindKPPOfCard("12", kpp);
  EXPECT_EQ(kpp, "");
  dll.Unload();
  EXPECT_THAT(JournalLines(), ElementsAre("UpdateNumberOfCard \\ \\12 5", "unloaded"));
}

TEST_F(TLxDllTest, SharedOlderWrapperLivesWhileUsed) {
  TDllOrgs07a *first = DllOrgs07aAlarm();
  EXPECT_EQ(DllOrgs07aAlarm(), first);
  first->Candidates = {Probe("ProbeOld")};
  ASSERT_TRUE(first->LoadWarn());
  first->LoadWarn();
  DllOrgs07aRetreat();
  EXPECT_EQ(DllOrgs07aShared(), first);
  EXPECT_THAT(JournalLines(), ElementsAre());
  DllOrgs07aRetreat();
  EXPECT_EQ(DllOrgs07aShared(), nullptr);
  EXPECT_THAT(JournalLines(), ElementsAre("unloaded"));
  DllOrgs07aRetreat(); // no user left: nothing
  EXPECT_EQ(DllOrgs07aShared(), nullptr);
}

TEST(LxExportTest, ListsAndBufferRule) {
  EXPECT_THAT(LxSplit("a\r\rb", '\r'), ElementsAre("a", "", "b"));
  EXPECT_THAT(LxSplit("a\r", '\r'), ElementsAre("a"));
  EXPECT_THAT(LxSplit("", '\r'), ElementsAre());
  EXPECT_THAT(LxListOfText(LxListText({}, ';')), ElementsAre());
  char buf[4] = "zzz";
  int32_t len = 3;
  LxBufPut(buf, &len, "длинно");
  EXPECT_EQ(std::string(buf), "дли");
  EXPECT_EQ(len, 3);
  len = -1;
  LxBufPut(buf, &len, "x");
  EXPECT_EQ(std::string(buf), "дли");
}

} // namespace

namespace {

// Each organisations wrapper takes only a module of its own generation: the current one hands
// out instance indexes, the older one does not. A module of the other kind counts as missing,
// so the next candidate is tried and, with none left, the box names the file.
TEST_F(TLxDllTest, OrganisationsWrappersRefuseTheOtherGeneration) {
  const std::string full = Probe("ProbeFull"), old = Probe("ProbeOld");
  {
    TDllOrgs08a current;
    current.Candidates = {old, full};
    EXPECT_TRUE(current.LoadQuiet());
    EXPECT_EQ(current.Path(), full);
    TDllOrgs07a older;
    older.Candidates = {full, old};
    EXPECT_TRUE(older.LoadQuiet());
    EXPECT_EQ(older.Path(), old);
  }
  Prompt.Answer(mrCancel);
  TDllOrgs08a current;
  current.CandidatesAppAdd(TestModuleFolder(), "ProbeOld.dll");
  EXPECT_FALSE(current.LoadWarn());
  EXPECT_TRUE(current.NotLoaded());
  ASSERT_EQ(Prompt.Calls.size(), 1u);
  EXPECT_NE(Prompt.Calls[0].Text.find("\"ProbeOld.dll\""), std::string::npos);
  TDllOrgs07a older;
  older.Candidates = {full};
  EXPECT_FALSE(older.LoadQuiet());
}

} // namespace
