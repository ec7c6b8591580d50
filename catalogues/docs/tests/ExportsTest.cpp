// The entry points of Docs10a: the built module loaded through the launcher's wrapper, and
// what the entry points keep in a slot, seen in this program.
#include "catalogues/docs/Docs10a/HeadVar.h"
#include "catalogues/docs/tests/DocsFiles.h"
#include "framework/modules/DllDocs10a.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::HasSubstr;

// Each test here starts with the built module freshly loaded, drives it through the wrapper Dll or
// through entry points fetched by name, and checks the answers, the buffers handed back and the
// log lines. SetUp also makes the log folder inside the temporary folder, where the tests put
// their card files too. State builds up in order: paths and logging are set first, then Alarm
// activates the slot, and Retreat undoes it before TearDown unloads the module. The last test
// needs no module and works on the slot's own structure.
class Docs10aModule : public testing::Test {
protected:
  void SetUp() override {
    Dll.Candidates = {TreeFolder() + "Tolm/Dll/Docs10a.dll"};
    ASSERT_TRUE(Dll.LoadQuiet());
    OsFolderCreate(Tmp / "log");
  }
  void TearDown() override { Dll.Unload(); }

  // A counted text getter of the module: the answer, the text and the length it gave back.
  struct TGot {
    bool Ok;
    std::string Text;
    int32_t Len;
  };
  // Len goes in as the capacity and comes back as the text's length. Buf is what the buffer holds
  // beforehand, so a caller can tell an untouched buffer from a written one.
  TGot Find(const std::string &Ref, const std::string &Key, const std::string &Buf, int32_t Cap) {
    TLxBuf buf(Buf, 1024);
    *buf.Len() = Cap;
    auto f = Dll.Entry<TLxFuncCloneStr2Buf>("FindValueOfCardField");
    // If the entry is not found, the call is skipped and Ok is false, with Buf and Cap given back
    // unchanged.
    const bool ok = f && f(Dll.Clone(), Ref.c_str(), Key.c_str(), buf.Data(), buf.Len());
    return {ok, buf.Text(), *buf.Len()};
  }
  // The module's log lines, without time and prefix.
  std::vector<std::string> Log() const {
    std::vector<std::string> lines;
    for (const auto &name : OsFolderList(Tmp / "log", false, true)) {
      const std::string text = FileBytes(Tmp / "log/" + name);
      // A line counts once its CR LF is written; an unfinished tail is left out.
      for (size_t pos = 0, end; (end = text.find("\r\n", pos)) != std::string::npos;
           pos = end + 2) {
        // The catalogues it loads write into the same file under their own names.
        const std::string line = text.substr(pos, end - pos);
        // The marker is 10 characters long with both blanks, so adding 10 lands on the first
        // character of the message.
        if (const size_t own = line.find(" Docs10a: "); own != std::string::npos)
          lines.push_back(line.substr(own + 10));
      }
    }
    return lines;
  }

  // Declared before Dll and therefore destroyed after it: the folder outlives the wrapper.
  TTempFolder Tmp;
  TDllDocs10a Dll;
};

TEST_F(Docs10aModule, VersionAndSlotsAreTakenAgainWhenFreed) {
  EXPECT_EQ(Dll.VersionGet(), "20181005");
  EXPECT_EQ(Dll.Clone(), 0);
  auto create = Dll.Entry<TLxProcPtr>("CloneCreate");
  auto free = Dll.Entry<TLxProcInt>("CloneFree");
  ASSERT_TRUE(create && free);
  // None of the expected numbers is -1, so a create that writes nothing shows up. The wrapper
  // itself sits on slot 0, which is why the first number given out is 1.
  int32_t a = -1, b = -1, c = -1;
  create(&a);
  create(&b);
  free(a);
  create(&c);
  EXPECT_EQ(std::vector<int32_t>({a, b, c}), std::vector<int32_t>({1, 2, 1}));
  free(b);
  free(c);
}

TEST_F(Docs10aModule, AlarmCountsActivationsAndBindsBothCatalogues) {
  Dll.LogPathSet(Tmp / "log/");
  Dll.LogLevelSet(20);
  Dll.LogDefine();
  Dll.LogEnable();
  Dll.PathAppSet(TreeFolder() + "Tolm/");
  EXPECT_EQ(Dll.Alarm(), 1);
  EXPECT_EQ(Dll.Alarm(), 1);
  // The count is 2 here, so three calls take it to 1, 0 and 0: a surplus Retreat still answers 1
  // and does not push the count below zero.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Dll.Retreat(), 1);
  EXPECT_EQ(Dll.Alarm(), 1);
  EXPECT_EQ(Dll.Retreat(), 1);
  Dll.LogDisable();
  // With the log off, these two calls by name add nothing to the seven count lines expected below.
  EXPECT_EQ(Dll.FuncCloneCall("Alarm"), 1);
  EXPECT_EQ(Dll.FuncCloneCall("Retreat"), 1);

  std::vector<std::string> counts, loads;
  for (const std::string &line : Log()) {
    // The cut is at the first ") " of the line. The bracket in "Alarm(0)=True" is followed by "=",
    // so it cannot be taken for it.
    if (line.find("AlarmCount") != std::string::npos)
      counts.push_back(line.substr(line.find(") ") + 2));
    if (line.find(" загружен (") != std::string::npos)
      loads.push_back(line);
  }
  EXPECT_EQ(counts, std::vector<std::string>(
                        {"Alarm(0)=True AlarmCount(0)=1", "Alarm(0)=True AlarmCount(0)=2",
                         "Retreat(0)=True AlarmCount(0)=1", "Retreat(0)=True AlarmCount(0)=0",
                         "Retreat(0)=True AlarmCount(0)=0", "Alarm(0)=True AlarmCount(0)=1",
                         "Retreat(0)=True AlarmCount(0)=0"}));
  // The first activations load both catalogues, kinds first, from the application's Dll
  // folder.
  ASSERT_EQ(loads.size(), 4u);
  // Four loads are two activations from count 0 with two catalogues each; the Alarm that went from
  // 1 to 2 loaded nothing. The names stop at the dot, which leaves the library's extension open.
  EXPECT_THAT(loads[0], HasSubstr("Tolm/Dll/Kinds10a."));
  EXPECT_THAT(loads[1], HasSubstr("Tolm/Dll/Orgs08a."));
}

// The last Retreat unloads each catalogue and frees its wrapper, kinds first, whether it
// loaded or not: a missing one logs its unload with the count 0 at each step too.
TEST_F(Docs10aModule, RetreatUnloadsBothCataloguesLoadedOrNot) {
  const std::string tree = TreeFolder() + "Tolm/";
  const struct {
    std::string App;
    std::vector<std::string> Unloads;
  } cases[] = {
      {Tmp / "empty/",
       {"Kinds10a.dll выгружен (0)", "Kinds10a.dll выгружен (0)", "Orgs08a.dll выгружен (0)",
        "Orgs08a.dll выгружен (0)"}},
      {tree,
       {tree + "Dll/Kinds10a.dll выгружен (1)", "Kinds10a.dll выгружен (0)",
        tree + "Dll/Orgs08a.dll выгружен (1)", "Orgs08a.dll выгружен (0)"}},
  };
  for (const auto &c : cases) {
    Dll.LogPathSet(Tmp / "log/");
    Dll.LogLevelSet(20);
    Dll.LogDefine();
    Dll.LogEnable();
    Dll.PathAppSet(c.App);
    // Alarm answers 1 even over the empty folder, where neither catalogue can be loaded.
    ASSERT_EQ(Dll.Alarm(), 1);
    EXPECT_EQ(Dll.Retreat(), 1);
    Dll.LogDisable();
    // The module's lines of the last Retreat.
    std::vector<std::string> unloads;
    // Both cases log into the same folder, so the list starts afresh at each Retreat and ends with
    // the lines of the latest one.
    for (const std::string &line : Log()) {
      if (line.find("Retreat(0)...") != std::string::npos)
        unloads.clear();
      if (const size_t at = line.find("LxDll: "); at != std::string::npos)
        unloads.push_back(line.substr(at + 7));
    }
    EXPECT_EQ(unloads, c.Unloads) << c.App;
  }
}

TEST_F(Docs10aModule, UnknownSlotIsNotActivated) {
  auto alarm = Dll.Entry<TLxFuncClone>("Alarm");
  ASSERT_TRUE(alarm);
  // No slot 7 was created in this test, and the entry point answers 0 for it.
  EXPECT_EQ(alarm(7), 0);
}

TEST_F(Docs10aModule, ParamGetCutsToTheCapacity) {
  Dll.CloneParamSet("-N:1 -X:12");
  auto get = Dll.Entry<TLxProcCloneBuf>("ParamGet");
  ASSERT_TRUE(get);
  // The old text is longer than the capacity, so a missing terminator would show: five characters
  // written over "prefilled" without one would read "-N:1 lled". The terminator lands at index 5,
  // past the capacity, so the buffer must have room for it.
  char buf[16] = "prefilled";
  int32_t len = 5;
  get(Dll.Clone(), buf, &len);
  EXPECT_EQ(std::string(buf), "-N:1 ");
  EXPECT_EQ(len, 5);
}

TEST_F(Docs10aModule, CardFieldsOfAnActiveSlot) {
  docs::TMainUse use;
  use.FileNameSet(Tmp / "Main.LXB");
  CardAppend(use, {{"К", "1"}, {"Н", "Отчет"}, {"ДК", "RSV00001"}});
  Dll.FileMainLxBSet(use.FileName());
  // The card is already in the file, but the slot has not been activated, so the search fails.
  EXPECT_FALSE(Find("\\ \\1", "Н", "def", 1024).Ok);

  ASSERT_EQ(Dll.Alarm(), 1);
  const struct {
    const char *Ref, *Key;
    int32_t Cap;
    bool Ok;
    const char *Text;
    int32_t Len;
  } cases[] = {
      {"\\ \\1", "Н", 1024, true, "Отчет", 5},   {"\\ \\5\\1", "Н", 3, true, "Отч", 3},
      {"\\ \\1", "ДД", 1024, true, "def", 3}, // the card lacks it: the default stays
      {"\\ \\9", "Н", 1024, false, "def", 1024}, {"", "Н", 1024, false, "def", 1024},
      {"\\ \\", "Н", 1024, false, "def", 1024},
  };
  for (const auto &c : cases) {
    const TGot got = Find(c.Ref, c.Key, "def", c.Cap);
    EXPECT_EQ(got.Ok, c.Ok) << c.Ref << " " << c.Key;
    EXPECT_EQ(got.Text, c.Text) << c.Ref << " " << c.Key;
    EXPECT_EQ(got.Len, c.Len) << c.Ref << " " << c.Key;
  }
  std::string folder;
  EXPECT_TRUE(Dll.FuncCloneStrBufCall("FindPNameOfCard", "\\ \\1", folder, 1024));
  EXPECT_EQ(folder, "RSV00001");
  Dll.Retreat();
}

TEST_F(Docs10aModule, ExecuteShowsTheRegisterWindowOnlyWhileActive) {
  Dll.PathAppSet(TreeFolder() + "Tolm/");
  Dll.FileMainLxBSet(Tmp / "Main.LXB");
  EXPECT_EQ(Dll.Execute(""), 0); // not active
  ASSERT_EQ(Dll.Alarm(), 1);
  std::string caption;
  // The answer has to be queued before Execute, which does not return until its window is closed.
  TScriptedUser::Get().Then([&](QDialog *d) {
    caption = QtToCp(d->windowTitle());
    d->done(mrCancel);
  });
  // The answer is 1 although the window was cancelled: it tells that the window ran, not what the
  // user chose.
  EXPECT_EQ(Dll.Execute("Реестр"), 1);
  EXPECT_EQ(caption, "Реестр");
  // No caption given: the documents' word form with its first letter raised.
  TScriptedUser::Get().Then([&](QDialog *d) {
    caption = QtToCp(d->windowTitle());
    d->done(mrCancel);
  });
  EXPECT_EQ(Dll.Execute(""), 1);
  EXPECT_EQ(caption, "Документы");
  Dll.Retreat();
}

TEST(Docs10aSlot, CardFileAndFiltersAreSplitAsStored) {
  const struct {
    const char *Full, *Folder, *Name, *Ext, *File;
  } files[] = {
      {"/data/Main.LXB", "/data/", "Main", ".LXB", "/data/Main.LXB"},
      {"Main.LXB", "", "Main", ".LXB", "Main.LXB"},
      {"Main", "", "Main", ".", "Main"},
      {"/data.2017/Main", "/data.2017/", "Main", ".", "/data.2017/Main"},
      {"/data/Main.old.LXB", "/data/", "Main.old", ".LXB", "/data/Main.old.LXB"},
  };
  // One slot takes all the names in turn, so each MainFileSet must replace all three parts; a
  // folder left from the name before would fail the next case.
  docs10a::THeadVarItem slot;
  EXPECT_EQ(slot.MainFile(), "Main.LXB");
  for (const auto &f : files) {
    // The extension starts at the last dot after the folder, so "Main.old.LXB" splits into
    // "Main.old" and ".LXB", and the dot in "/data.2017/" does not count. A name without an
    // extension stores "." alone, which MainFile leaves out when it joins the parts.
    slot.MainFileSet(f.Full);
    EXPECT_EQ(slot.MainFolder + "|" + slot.MainName + "|" + slot.MainExt,
              std::string(f.Folder) + "|" + f.Name + "|" + f.Ext);
    EXPECT_EQ(slot.MainFile(), f.File);
  }

  const struct {
    const char *Ref, *Code, *Group;
  } refs[] = {{"\\ \\", "", ""}, {"\\ \\5\\12", "12", "5"}, {"\\ \\12", "12", ""}, {"", "", ""}};
  for (const auto &r : refs) {
    // The "x" values show that parts absent from the reference are emptied, not left as they were.
    std::string card, code = "x", group = "x";
    docs10a::CardFilterSet(r.Ref, card, code, group);
    EXPECT_EQ(card, r.Ref);
    EXPECT_EQ(code, r.Code) << r.Ref;
    EXPECT_EQ(group, r.Group) << r.Ref;
  }
}
