/*
 * Runs the launcher's update steps against a temporary installation tree and compares the
 * resulting files, protocol and log byte by byte or line by line. The first group covers the
 * rename passes, which leave marker files so that a finished pass is not repeated. The second
 * installs update folders while scripted users answer: TScriptedUser presses the buttons of
 * windows and TScriptedPrompt answers the message boxes. Both are queues, so answers must be set
 * before the call and in the order the windows appear. The last group adds a real kinds catalogue
 * module and checks what an update writes through it.
 */
#include "launcher/Update.h"
#include "framework/modules/DllKinds10a.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "launcher/StarterKinds.h"
#include "launcher/tests/LauncherTree.h"
#include "platform/os/OsFile.h"
#include "testkit/DiskFault.h"
#include "testkit/ScriptedUser.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

namespace {

using namespace tolm;

const std::string Rule(30, '=');

std::string Today() { return YMDToday(""); }
// Protocol folders carry the day without its century: 20181203 becomes 181203, and a two-digit
// number follows it.
std::string Day() { return Today().substr(2); }

// Ends every line with CR LF, the last one too, so results can be joined with + to make a whole
// protocol.
std::string Lines(const std::vector<std::string> &lines) {
  std::string text;
  for (const auto &l : lines)
    text += l + "\r\n";
  return text;
}

class RenamePassesTest : public TLauncherTree {
protected:
  // An ASSERT that fails in SetUp keeps the test body from running, so no pass is tried on a tree
  // whose command line was not accepted. The log has to be started before the passes, since the
  // tests read their outcome from it.
  void SetUp() override {
    ASSERT_TRUE(CommandLine());
    LogStart();
  }
  TScriptedPrompt Prompt;
  TLordUpdate Update;
};

TEST_F(RenamePassesTest, FreshDataFolderGetsTheThreeMarkers) {
  EXPECT_TRUE(Update.RenamePasses());
  for (const char *m : {"Modify00._OK", "Modify01._OK", "Modify02._OK"})
    EXPECT_EQ(FileBytes(Data + m), "Выполнено\r\n") << m;
  EXPECT_TRUE(Logged("\"" + Data + "Vid_.LXB\" - НЕ существует"));
  // Done once: the next start only finds the markers.
  OsFileDelete(Prog + "Log/" + OsFolderList(Prog + "Log/", false, true).front());
  // The log of the first run was deleted above, so the check that follows cannot be met by lines
  // that run left behind. A pass that ran again would write its opening line anew.
  EXPECT_TRUE(Update.RenamePasses());
  EXPECT_FALSE(Logged("Модификация файлов (вариант 00)..."));
}

TEST_F(RenamePassesTest, OlderInstallationIsBroughtIntoTheCurrentNaming) {
  FileBytesWrite(Data + "Vid_.LXB", "kinds");
  FileBytesWrite(Prog + "Firm.LXB", "firms");
  // The kinds file has two rivals: the one under the old name in the data folder wins and becomes
  // Data/Veve.LXB, while this one in the program folder is removed. Firm.LXB has no rival and is
  // moved to the data folder with its bytes.
  FileBytesWrite(Prog + "Veve.LXB", "stale kinds");
  for (const char *d : {"Doc1", "Doc2", ".hidden"})
    OsFolderCreate(Data + d);
  FileBytesWrite(Data + "Doc1/Vid_.LXB", "kind copy");
  FileBytesWrite(Data + "Doc1/Doc_.LXB", "card copy");
  // Doc2 holds the copy under both names. The one already named Veve.LXB is kept and Vid_.LXB is
  // deleted, so a newer copy is never overwritten by an older one.
  FileBytesWrite(Data + "Doc2/Veve.LXB", "new kind copy");
  FileBytesWrite(Data + "Doc2/Vid_.LXB", "old kind copy");
  // A folder whose name begins with a dot is not taken for a document folder, so its file keeps
  // the old name.
  FileBytesWrite(Data + ".hidden/Vid_.LXB", "left");

  EXPECT_TRUE(Update.RenamePasses());
  const std::map<std::string, std::string> want = {
      {Data + "Veve.LXB", "kinds"},
      {Data + "Firm.LXB", "firms"},
      {Data + "Doc1/Veve.LXB", "kind copy"},
      {Data + "Doc1/Doca.LXB", "card copy"},
      {Data + "Doc2/Veve.LXB", "new kind copy"},
      {Data + ".hidden/Vid_.LXB", "left"},
  };
  for (const auto &[file, bytes] : want)
    EXPECT_EQ(FileBytes(file), bytes) << file;
  for (const std::string &gone :
       {Data + "Vid_.LXB", Prog + "Firm.LXB", Prog + "Veve.LXB", Data + "Doc1/Vid_.LXB",
        Data + "Doc1/Doc_.LXB", Data + "Doc2/Vid_.LXB"})
    EXPECT_FALSE(OsFileExists(gone)) << gone;
  EXPECT_TRUE(Logged("  \"Doc1/\" - успешно"));
}

TEST_F(RenamePassesTest, TextMarkersOfOlderInstallationsCountAndAreRenamed) {
  // The odd contents x and y show that a marker was renamed and not written afresh: a new one
  // would hold the text that Modify02._OK gets below.
  FileBytesWrite(Data + "Modify00.txt", "x");
  FileBytesWrite(Data + "Modify01.txt", "y");
  // Pass 00 would rename this file. It is still there afterwards only because the text marker made
  // the pass count as done.
  FileBytesWrite(Data + "Vid_.LXB", "kinds");
  EXPECT_TRUE(Update.RenamePasses());
  EXPECT_EQ(FileBytes(Data + "Modify00._OK"), "x");
  EXPECT_EQ(FileBytes(Data + "Modify01._OK"), "y");
  EXPECT_EQ(FileBytes(Data + "Modify02._OK"), "Выполнено\r\n");
  EXPECT_TRUE(OsFileExists(Data + "Vid_.LXB")) << "passes 00 and 01 counted as done";
  for (const std::string &line : LogLines())
    EXPECT_EQ(line.find("=>"), std::string::npos) << "pass 02 renames without a line: " << line;
  EXPECT_TRUE(Logged("Модификация файлов (вариант 02) выполнена"));
}

TEST_F(RenamePassesTest, FileThatKeepsItsNameStopsThePassesAndIsNamed) {
  OsFolderCreate(Data + "Doc1");
  FileBytesWrite(Data + "Doc1/Vid_.LXB", "kind copy");
  // A folder in the way of the new name: the file cannot take it.
  OsFolderCreate(Data + "Doc1/Veve.LXB");
  // With a file inside, the folder cannot be removed as an empty one to make room for the new
  // name.
  FileBytesWrite(Data + "Doc1/Veve.LXB/x", "");
  EXPECT_FALSE(Update.RenamePasses());
  // No marker is written, not even for pass 00, which had begun. Since a pass is skipped only when
  // its marker exists, the next start will try it again.
  for (const char *m : {"Modify00._OK", "Modify01._OK", "Modify02._OK"})
    EXPECT_FALSE(OsFileExists(Data + m)) << m;
  EXPECT_TRUE(Logged("  Doc1/Vid_.LXB - НЕ переименован"));
  EXPECT_TRUE(Logged("Модификация файлов (вариант 00) НЕ выполнена"));
  EXPECT_FALSE(Logged("Модификация файлов (вариант 01)..."));
}

// The name is the day without its century plus a number of at least two digits. For 20181203 the
// prefix is 181203: folder 18120305.old counts as 5 and gives 18120306, while 18120299 belongs to
// another day and is passed over. With no folder of the day the number starts at 00. After 99 it
// grows to three digits instead of wrapping, and 2147483647 is followed by 2147483648, which a
// signed 32-bit integer could not hold.
TEST(ProtocolFolderName, OneAboveTheHighestNumberOfTheDay) {
  struct TCase {
    std::vector<std::string> Folders;
    std::string Want;
  } cases[] = {
      {{}, "18120300"},
      {{"18120300"}, "18120301"},
      {{"18120305.old", "18120302", "18120299"}, "18120306"},
      {{"181203", "18120299"}, "18120301"}, // a name without a number counts as 0
      {{"18120399"}, "181203100"},
      {{"1812032147483647"}, "1812032147483648"}, // the highest number a name can carry
  };
  for (const auto &c : cases) {
    TTempFolder t;
    for (const auto &f : c.Folders)
      OsFolderCreate(t / f);
    EXPECT_EQ(ProtocolFolderName(t.Path(), "20181203"), c.Want);
  }
}

// A kinds file whose record list runs into the middle of a card's chain of slots and round on
// itself there: the card's chain does not end where its slots do, so it is a damaged record,
// and the file is not taken as read whole.
TEST(UpdateKindCardsRead, AListRunningIntoACardsChainIsNotTakenWhole) {
  // Copies the four bytes of the integer as they lie in memory, so the file gets the byte order of
  // the machine running the test.
  auto le = [](int32_t v) { return std::string(reinterpret_cast<const char *>(&v), 4); };
  // A slot is 128 bytes: four 4-byte links, then 112 bytes of data padded with zeros. The links
  // are offsets counted from the end of the 48-byte file header, so the slot at 128 begins at byte
  // 176 of the file.
  auto slot = [&](int32_t prevSlot, int32_t prevRecord, int32_t nextRecord, int32_t nextSlot,
                  const std::string &data) {
    std::string s = le(prevSlot) + le(prevRecord) + le(nextRecord) + le(nextSlot) + data;
    s.resize(128, '\0');
    return s;
  };
  // Built by length because a string literal holding a zero would be cut off there when turned
  // into a std::string. It separates the field names and values in the slots below.
  const std::string nul(1, '\0');
  std::string header = "LxBase  19990225";
  header.resize(32, ' ');
  header += le(128) + std::string(12, '\0');
  TTempFolder t;
  // The card begins at 384 and its next-slot link leads to 256. The dictionary's next-record link
  // also leads to 256, so the list enters the card in its second slot, and that slot names itself
  // as the next record. A reader that just followed the links would stay at 256 for good.
  const std::string file = t / "Veve.LXB";
  // The dictionary at 128; the list goes on to 256, the second slot of the card at 384.
  FileBytesWrite(file, header + slot(0, 0, 128, 0, "") +
                           slot(0, 0, 256, 0, "К" + nul + "Код" + nul + nul + nul) +
                           slot(384, 128, 256, 0, "Н" + nul + "Вид" + nul + nul + nul) +
                           slot(0, 0, 0, 256, "К" + nul + "K1" + nul + nul));
  std::vector<std::string> codes;
  // The read has to end, report failure and hand over no card, though K1 is readable in the slot
  // at 384.
  EXPECT_FALSE(UpdateKindCardsRead(
      file, [&](const std::string &, const std::string &Code, const TKindCardValues &) {
        codes.push_back(Code);
        return true;
      }));
  EXPECT_EQ(codes, std::vector<std::string>{});
}

// Update folders and their installation, with the scripted user at the information windows.
class UpdatesInstallTest : public TLauncherTree {
protected:
  void SetUp() override {
    ASSERT_TRUE(CommandLine());
    LogStart();
  }
  // A press or answer left in a queue means that an expected window or box did not appear, so each
  // test also checks the number of windows without saying so. TScriptedUser is shared by the whole
  // process and is reset here, or its leftovers would answer windows of the next test.
  void TearDown() override {
    EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
    TScriptedUser::Get().Reset();
    EXPECT_EQ(Prompt.Pending(), 0u);
  }
  std::string Folder(const std::string &name) const { return Prog + "Update/" + name + "/"; }
  // Makes an update folder: the map gives the file name in the folder and the probe module copied
  // under that name. Without info there is no Info.txt, and the update is then refused before the
  // user is asked anything.
  void UpdateMake(const std::string &name, const std::map<std::string, std::string> &modules,
                  bool info = true) {
    OsFolderCreate(Folder(name));
    if (info)
      FileBytesWrite(Folder(name) + "Info.txt", "Обновление модулей\r\n");
    for (const auto &[file, probe] : modules)
      ModuleCopy(probe, Folder(name) + file);
  }
  // The user runs the update and closes its protocol.
  void Accept() { TScriptedUser::Get().Press("BitBtnOK").Press("BitBtnCancel"); }
  // Refusing still costs two presses, because a protocol is written and shown for a declined
  // update as well.
  void Decline() { TScriptedUser::Get().Press("BitBtnCancel").Press("BitBtnCancel"); }
  // Each update folder handled gets its own protocol, numbered in order within the day, so the
  // second one of a test is read with "01".
  std::string Protocol(const std::string &n = "00") const {
    return FileBytes(Prog + "UpdLog/" + Day() + n + "/Log.txt");
  }
  std::string Head(const std::string &name) const {
    return Lines({"Протокол обновления от " + Today(), Rule, "Исходная папка: " + Folder(name)});
  }
  // The closing lines every finished protocol ends with. The failing-disk test relies on the last
  // one being the rule to tell a whole protocol from a cut one.
  static std::string Tail(bool ok) {
    return Lines({Rule, ok ? "Обновление выполнено успешно" : "Обновление НЕ выполнено!", Rule});
  }

  TScriptedPrompt Prompt;
  TLordUpdate Update;
};

TEST_F(UpdatesInstallTest, NewModuleIsCopiedWithoutQuestionAndTheFolderRemoved) {
  UpdateMake("U1", {{"Upd.so", "VersionProbe2019"}});
  Accept();
  EXPECT_TRUE(Update.UpdatesInstall());
  EXPECT_EQ(FileBytes(Prog + "Dll/Upd.so"), FileBytes(OsModuleFile("VersionProbe2019")));
  EXPECT_FALSE(OsFolderExists(Folder("U1")));
  EXPECT_EQ(Protocol(), Head("U1") +
                            Lines({"Модуль: Upd.so", "  ... версия модуля-обновления: 20190101",
                                   "  ... обновлен"}) +
                            Tail(true));
  const auto &captions = TScriptedUser::Get().Captions;
  // Two windows and no more: the information file first, then the protocol. The window captions
  // are the full paths of the files shown.
  ASSERT_EQ(captions.size(), 2u);
  EXPECT_EQ(captions[0], Folder("U1") + "Info.txt");
  EXPECT_EQ(captions[1], Prog + "UpdLog/" + Day() + "00/Log.txt");
  EXPECT_TRUE(Logged("  Протокол в папке: " + Day() + "00"));
}

// An update run while the disk fails at each of its steps in turn: whatever it got to, its
// protocol is never left with a part of its lines, and the run with no fault installs.
TEST_F(UpdatesInstallTest, AFailingDiskNeverLeavesAPartOfTheProtocol) {
  TScriptedPrompt boxes; // every box of a failed step given up
  // The answer puts itself back in the queue before returning, so any number of boxes can be
  // cancelled. It is a std::function captured by reference because a lambda cannot name itself; it
  // must outlive the calls made through the queue.
  std::function<int(const TPromptCall &)> answer = [&](const TPromptCall &) {
    boxes.Then(answer);
    return mrCancel;
  };
  boxes.Then(answer);
  int faults = 0;
  bool installed = false;
  DiskFault::EveryStep(
      TDiskFaultKind::NoSpace,
      [&] {
        // The folder is made again on each run, since an earlier run may have got as far as
        // removing it.
        UpdateMake("U1", {{"Upd.so", "VersionProbe2019"}});
        TScriptedUser::Get().Reset();
        TScriptedUser::Get().Then([](QDialog *d) { ClickButton(d, "BitBtnOK"); });
        // Closes whatever window comes next and queues itself again. How many windows appear
        // depends on the step that failed, so a fixed list of presses would not do.
        std::function<void(QDialog *)> close = [&](QDialog *d) {
          TScriptedUser::Get().Then(close);
          d->done(mrCancel);
        };
        TScriptedUser::Get().Then(close);
        installed = Update.UpdatesInstall();
        // The closing step is always still queued at this point. Left there, it would fail the
        // check in TearDown and refer to local variables that are gone.
        TScriptedUser::Get().Reset();
      },
      [&](int k) {
        SCOPED_TRACE(k);
        ++faults;
        for (const std::string &day : OsFolderList(Prog + "UpdLog/", true, false)) {
          const std::string log = Prog + "UpdLog/" + day + "/Log.txt";
          // A missing protocol is accepted, since the fault may strike before it is written. One
          // that exists must start with the full head and end with the rule.
          if (OsFileExists(log)) {
            const std::string text = FileBytes(log);
            EXPECT_EQ(text.substr(0, Head("U1").size()), Head("U1"));
            EXPECT_TRUE(text.ends_with(Lines({Rule}))) << text;
          }
        }
      });
  EXPECT_GT(faults, 3);
  // Holds the result of the last run, the one without a fault, as each run overwrites it.
  EXPECT_TRUE(installed);
  EXPECT_EQ(FileBytes(Prog + "Dll/Upd.so"), FileBytes(OsModuleFile("VersionProbe2019")));
}

// The installed module may be loaded: it is replaced by a rename, so its holder keeps running
// the old code, and the new file takes effect at the next load.
// A file the clean-up cannot delete (a name cp1251 cannot hold) keeps the folder without a box:
// the box speaks of the emptied folder that cannot be removed.
TEST_F(UpdatesInstallTest, FileThatCannotBeDeletedKeepsTheFolderQuietly) {
  UpdateMake("U1", {{"Upd.so", "VersionProbe2019"}});
  // Written through a plain stream with the raw bytes added after OsNativePath, so that the name
  // does not pass through the conversion it is meant to defeat.
  std::ofstream(OsNativePath(Folder("U1")) + "\xe4\xb8\xad.txt") << "x";
  Accept();
  EXPECT_TRUE(Update.UpdatesInstall());
  EXPECT_TRUE(Prompt.Calls.empty());
  EXPECT_TRUE(OsFolderExists(Folder("U1")));
  EXPECT_NE(Protocol().find("Обновление выполнено успешно"), std::string::npos);

  // An emptied folder that cannot go (a folder left in it) is told of.
  UpdateMake("U2", {{"Upd.so", "VersionProbe2019"}});
  OsFolderCreate(Folder("U2") + "sub");
  // U1 is still in place and is offered before U2, so its two presses have to be queued first.
  Decline(); // U1 again
  Accept();
  Prompt.Answer(mrOK);
  EXPECT_FALSE(Update.UpdatesInstall());
  ASSERT_EQ(Prompt.Calls.size(), 1u);
  EXPECT_EQ(Prompt.Calls[0].Text, "\rПапка обновления\r\"" + Folder("U2") +
                                      "\"\rНЕ удалена!\r\rСообщите об этом обслуживающему "
                                      "персоналу.\rПри последующих запусках возможно "
                                      "появление\rсообщения об ошибке в данной папке.\r");
  EXPECT_EQ(Prompt.Calls[0].Caption + "/" + Prompt.Calls[0].Button1, "Внимание!/Да");
}

TEST_F(UpdatesInstallTest, LoadedModuleIsReplacedBesideItsHolderAndBackedUp) {
  ModuleCopy("VersionProbe2018", Prog + "Dll/Upd.so");
  struct stat before {};
  ASSERT_EQ(::stat(OsNativePath(Prog + "Dll/Upd.so").c_str(), &before), 0);
  TLxDll held;
  // The holder asks for Upd.dll while the file on disk is Upd.so; the load is expected to find it
  // all the same.
  held.Candidates = {Prog + "Dll/Upd.dll"};
  ASSERT_TRUE(held.LoadQuiet());
  UpdateMake("U1", {{"Upd.so", "VersionProbe2019"}});
  Accept();
  EXPECT_TRUE(Update.UpdatesInstall());
  // The version is asked after the installation, so the answer comes from the old code, still
  // mapped although its name now belongs to the new file.
  EXPECT_EQ(held.VersionGet(), "20180101");
  struct stat after {};
  ASSERT_EQ(::stat(OsNativePath(Prog + "Dll/Upd.so").c_str(), &after), 0);
  // A different inode proves that a new file took over the name. Writing into the old file would
  // keep the inode and change the code under its holder. As the holder still has the old file
  // mapped, its inode number cannot have been reused.
  EXPECT_NE(before.st_ino, after.st_ino);
  EXPECT_EQ(FileBytes(Prog + "Dll/Upd.so"), FileBytes(OsModuleFile("VersionProbe2019")));
  // The new module is first written under this name and then renamed, so nothing may be left of
  // it.
  EXPECT_FALSE(OsFileExists(Prog + "Dll/Upd.so.new"));
  EXPECT_EQ(FileBytes(Prog + "UpdLog/" + Day() + "00/Upd.so"),
            FileBytes(OsModuleFile("VersionProbe2018")));
  EXPECT_NE(Protocol().find(Lines({"  ... версия установленного модуля: 20180101",
                                   "  ... резервная копия создана",
                                   "  ... версия модуля-обновления: 20190101", "  ... обновлен"})),
            std::string::npos);
}

TEST_F(UpdatesInstallTest, SameVersionIsCopiedAgain) {
  ModuleCopy("VersionProbe2019", Prog + "Dll/Upd.so");
  UpdateMake("U1", {{"Upd.so", "VersionProbe2019"}});
  Accept();
  EXPECT_TRUE(Update.UpdatesInstall());
  EXPECT_NE(Protocol().find("  ... обновлен\r\n"), std::string::npos);
  EXPECT_TRUE(Prompt.Calls.empty());
}

// A downgrade needs consent. OK to the first box replaces the module. Cancel leads to a second
// box: OK there deletes the update, which counts as dealt with and returns true, while a second
// Cancel skips the module, returns false and keeps the folder for the next start.
TEST_F(UpdatesInstallTest, OlderModuleReplacesOnlyWhenTheUserSaysSo) {
  struct TCase {
    std::vector<int> Answers;
    bool Replaced, Installed;
    std::string Line;
  } cases[] = {
      {{mrOK}, true, true, "  ... обновлен"},
      {{mrCancel, mrOK}, false, true, "  ... отказ от обновления"},
      {{mrCancel, mrCancel}, false, false, "  ... пропущен"},
  };
  for (const auto &c : cases) {
    ModuleCopy("VersionProbe2019", Prog + "Dll/Upd.so");
    // Empties the protocol folder between cases so that numbering begins at 00 again, the number
    // Protocol() reads by default. The files go first, then the folder that held them.
    for (const auto &f : OsFolderList(Prog + "UpdLog/", true, false)) {
      for (const auto &g : OsFolderList(Prog + "UpdLog/" + f, false, true))
        OsFileDelete(Prog + "UpdLog/" + f + "/" + g);
      OsFolderDelete(Prog + "UpdLog/" + f);
    }
    UpdateMake("U1", {{"Upd.so", "VersionProbe2018"}});
    for (int a : c.Answers)
      Prompt.Answer(a);
    Accept();
    Prompt.Calls.clear();
    EXPECT_EQ(Update.UpdatesInstall(), c.Installed) << c.Line;
    ASSERT_EQ(Prompt.Calls.size(), c.Answers.size());
    EXPECT_EQ(Prompt.Calls[0].Button1 + "/" + Prompt.Calls[0].Button2, "Заменить/Нет");
    EXPECT_NE(Prompt.Calls[0].Text.find("\rВерсия установленного модуля: 20190101\rВерсия "
                                        "модуля-обновления: 20180101\r"),
              std::string::npos);
    if (c.Answers.size() > 1) {
      EXPECT_EQ(Prompt.Calls[1].Button1 + "/" + Prompt.Calls[1].Button2, "Удалить/Отменить");
    }
    EXPECT_EQ(FileBytes(Prog + "Dll/Upd.so"),
              FileBytes(OsModuleFile(c.Replaced ? "VersionProbe2018" : "VersionProbe2019")))
        << c.Line;
    EXPECT_EQ(OsFolderExists(Folder("U1")), !c.Installed) << c.Line;
    // Looked for with the line ends on both sides, so only a whole line counts as a match.
    EXPECT_NE(Protocol().find("\r\n" + c.Line + "\r\n"), std::string::npos) << c.Line;
    EXPECT_NE(Protocol().find(Tail(c.Installed)), std::string::npos);
  }
}

// A module without a version entry, or a file that does not load (its box is shown), has an
// empty version: lower than any, equal to a missing installed one.
TEST_F(UpdatesInstallTest, ModuleWithoutVersionCountsAsTheLowest) {
  UpdateMake("U1", {{"NoVer.so", "CatalogueProbe"}});
  FileBytesWrite(Folder("U1") + "Junk.dll", "not a module");
  // Nothing is installed under either name, so an empty version meets an empty version and both
  // files are copied without a downgrade question. The one box here comes from trying to load
  // Junk.dll to read its version.
  Prompt.Answer(mrCancel); // the missing-module box of Junk.dll
  Accept();
  EXPECT_TRUE(Update.UpdatesInstall());
  ASSERT_EQ(Prompt.Calls.size(), 1u);
  EXPECT_NE(Prompt.Calls[0].Text.find("\"Junk.dll\""), std::string::npos);
  EXPECT_EQ(FileBytes(Prog + "Dll/NoVer.so"), FileBytes(OsModuleFile("CatalogueProbe")));
  EXPECT_EQ(FileBytes(Prog + "Dll/Junk.dll"), "not a module");
  for (const char *m : {"Junk.dll", "NoVer.so"})
    EXPECT_NE(Protocol().find(Lines({std::string("Модуль: ") + m,
                                     "  ... версия модуля-обновления: ", "  ... обновлен"})),
              std::string::npos)
        << m;
  EXPECT_FALSE(OsFolderExists(Folder("U1")));

  // Over an installed module with a version it is a downgrade, asked about.
  ModuleCopy("VersionProbe2019", Prog + "Dll/Upd.so");
  UpdateMake("U2", {{"Upd.so", "CatalogueProbe"}});
  Prompt.Calls.clear();
  Prompt.Answer(mrCancel);
  Prompt.Answer(mrCancel);
  Accept();
  EXPECT_FALSE(Update.UpdatesInstall());
  ASSERT_EQ(Prompt.Calls.size(), 2u);
  EXPECT_NE(Prompt.Calls[0].Text.find("\rВерсия установленного модуля: 20190101\rВерсия "
                                      "модуля-обновления: \r"),
            std::string::npos);
  EXPECT_EQ(FileBytes(Prog + "Dll/Upd.so"), FileBytes(OsModuleFile("VersionProbe2019")));
  // The second update of the day, hence number 01; the first part of the test used 00.
  EXPECT_NE(Protocol("01").find("  ... пропущен\r\n"), std::string::npos);
  EXPECT_TRUE(OsFolderExists(Folder("U2")));
}

TEST_F(UpdatesInstallTest, FolderWithoutInfoOrDeclinedStaysForTheNextStart) {
  UpdateMake("A", {{"Upd.so", "VersionProbe2019"}}, false);
  UpdateMake("B", {{"Upd.so", "VersionProbe2019"}});
  OsFolderCreate(Prog + "Update/.skip");
  // A has no information window, so it takes a single press. One press too many here would shift
  // all of B's answers.
  TScriptedUser::Get().Press("BitBtnCancel"); // the protocol of A
  Decline();
  EXPECT_FALSE(Update.UpdatesInstall());
  EXPECT_EQ(Protocol("00"), Head("A") +
                                Lines({"НЕТ файла информации об обновлении \"Info.txt\"",
                                       "Сообщите об этом обслуживающему персоналу!"}) +
                                Tail(false));
  // No line stands between head and tail: a declined update does not get as far as its modules.
  EXPECT_EQ(Protocol("01"), Head("B") + Tail(false));
  EXPECT_TRUE(OsFileExists(Folder("A") + "Upd.so"));
  EXPECT_TRUE(OsFileExists(Folder("B") + "Upd.so"));
  EXPECT_FALSE(OsFileExists(Prog + "Dll/Upd.so"));
  EXPECT_FALSE(OsFolderExists(Prog + "UpdLog/" + Day() + "02")) << ".skip is no update";
  // The next start of the day goes on counting.
  TScriptedUser::Get().Press("BitBtnCancel");
  Decline();
  EXPECT_FALSE(Update.UpdatesInstall());
  // The first start used 00 and 01 for A and B. Both folders stayed, so this one uses 02 and 03.
  EXPECT_TRUE(OsFolderExists(Prog + "UpdLog/" + Day() + "03"));
}

// The kinds update and the starter catalogues, through the real kinds catalogue.
class KindsUpdateTest : public UpdatesInstallTest {
protected:
  void SetUp() override {
    UpdatesInstallTest::SetUp();
    Bind(Kinds, FileVeveLxB);
    Update.Kinds = &Kinds;
  }
  void TearDown() override {
    UpdatesInstallTest::TearDown();
    Kinds.Unload();
  }
  // Loads the real catalogue module and points it at a card file. It returns void because
  // ASSERT_TRUE can only be used in such functions, and takes the module as a parameter so that
  // KindsFileMake can bind a second one beside Kinds.
  static void Bind(TDllKinds10a &kinds, const std::string &file) {
    kinds.Candidates = {TreeFolder() + "Tolm/Dll/Kinds10a.dll"};
    ASSERT_TRUE(kinds.LoadQuiet());
    kinds.FileMainLxBSet(file);
  }
  // A kinds card file holding the given kinds, written by the catalogue itself.
  void KindsFileMake(const std::string &file, const std::map<std::string, std::string> &kinds) {
    // A separate module object writes to a scratch file, so Kinds and its own catalogue stay
    // untouched. Cards are added between Alarm and Retreat, and the module is unloaded before the
    // bytes are read. Only the card file is copied to its target; the index file made with it is
    // deleted, so the next call starts from nothing.
    TDllKinds10a maker;
    Bind(maker, Tmp / "make.LXB");
    ASSERT_TRUE(maker.Alarm());
    for (const auto &[code, name] : kinds) {
      TKindCardValues values;
      values[0] = name;
      // The main module name is derived from the kind's name, so Module() can tell which version
      // of a card was stored: "Вид1" gives "Вид1.dll".
      values[1] = name + ".dll";
      std::string newCode;
      ASSERT_TRUE(maker.UpdateCardAny(" ", code, values, newCode)) << code;
    }
    maker.Retreat();
    maker.Unload();
    FileBytesWrite(file, FileBytes(Tmp / "make.LXB"));
    OsFileDelete(Tmp / "make.LXB");
    OsFileDelete(Tmp / "make.LXi");
  }
  std::string Module(const std::string &code) {
    // The dash is a value no card made here has, so a lookup that leaves its output alone cannot
    // pass for an empty or correct name.
    std::string module = "-";
    EXPECT_TRUE(Kinds.Alarm());
    Kinds.FindDllMainOfCard("\\ \\" + code, module);
    Kinds.Retreat();
    return module;
  }

  TDllKinds10a Kinds;
};

TEST_F(KindsUpdateTest, KindCardsOfTheUpdateReachTheCatalogue) {
  KindsFileMake(FileVeveLxB, {{"K1", "Старый"}});
  OsFolderCreate(Folder("U1"));
  FileBytesWrite(Folder("U1") + "Info.txt", "Виды\r\n");
  KindsFileMake(Folder("U1") + "Veve.LXB", {{"K1", "Вид1"}, {"K2", "Вид2"}});
  // Taken before the installation changes the catalogue, to be compared with the backup in the
  // protocol folder.
  const std::string before = FileBytes(FileVeveLxB);
  Accept();
  EXPECT_TRUE(Update.UpdatesInstall());
  // K1 existed with the name "Старый" and is overwritten, K2 is new. The protocol words both cases
  // the same way.
  EXPECT_EQ(Module("K1"), "Вид1.dll");
  EXPECT_EQ(Module("K2"), "Вид2.dll");
  EXPECT_EQ(FileBytes(Prog + "UpdLog/" + Day() + "00/Veve.LXB"), before);
  EXPECT_EQ(Protocol(),
            Head("U1") +
                Lines({"Файл видов документов: Veve.LXB", "  ... резервная копия создана",
                       "  Вид документа: Вид1", "  ... обновлен; код (K1)", "  Вид документа: Вид2",
                       "  ... обновлен; код (K2)"}) +
                Tail(true));
  EXPECT_FALSE(OsFolderExists(Folder("U1")));
}

// Both catalogues of a new installation in one update: the starter first, then the kinds
// update over it, so neither is lost.
TEST_F(KindsUpdateTest, StarterCatalogueGoesInBeforeTheKindsUpdate) {
  OsFolderCreate(Folder("U1"));
  FileBytesWrite(Folder("U1") + "Info.txt", "Первая установка\r\n");
  // The order matters because a starter is dropped once a catalogue exists. Were the kinds update
  // first, it would create the catalogue with K2, and S1 would be lost.
  KindsFileMake(Folder("U1") + "Veve.1st", {{"S1", "Начальный"}});
  KindsFileMake(Folder("U1") + "Veve.LXB", {{"K2", "Новый"}});
  FileBytesWrite(Folder("U1") + "Firm.1st", "firms");
  Accept();
  EXPECT_TRUE(Update.UpdatesInstall());
  EXPECT_EQ(Module("S1"), "Начальный.dll");
  EXPECT_EQ(Module("K2"), "Новый.dll");
  EXPECT_EQ(FileBytes(FileFirmLxB), "firms");
  const std::string p = Protocol();
  EXPECT_LT(p.find("Установочный справочник видов документов..."),
            p.find("Файл видов документов: Veve.LXB"));
  EXPECT_NE(p.find(Lines({"Установочный справочник организаций...", "- скопирован", "- удален",
                          "Установочный справочник организаций обработан"})),
            std::string::npos);
  EXPECT_TRUE(Logged("  - \"" + Folder("U1") + "Firm.1st\" => \"" + FileFirmLxB + "\" скопирован"));
}

TEST_F(KindsUpdateTest, StarterIsDroppedWhereTheCatalogueExists) {
  FileBytesWrite(FileVeveLxB, "mine");
  OsFolderCreate(Folder("U1"));
  FileBytesWrite(Folder("U1") + "Info.txt", "x\r\n");
  FileBytesWrite(Folder("U1") + "Veve.1st", "starter");
  Accept();
  EXPECT_TRUE(Update.UpdatesInstall());
  EXPECT_EQ(FileBytes(FileVeveLxB), "mine");
  // The protocol tells of the deletion without a line about copying, and the update still counts
  // as successful, so its folder can go.
  EXPECT_EQ(Protocol(), Head("U1") +
                            Lines({"Установочный справочник видов документов...", "- удален",
                                   "Установочный справочник видов документов обработан"}) +
                            Tail(true));
}

TEST_F(KindsUpdateTest, KindsUpdateWithoutTheCatalogueModuleFails) {
  Kinds.Unload();
  OsFolderCreate(Folder("U1"));
  FileBytesWrite(Folder("U1") + "Info.txt", "x\r\n");
  KindsFileMake(Folder("U1") + "Veve.LXB", {{"K2", "Новый"}});
  // The text set on the module object is what the box is expected to show when the module is not
  // available.
  Kinds.MsgText = "\rНет модуля\r";
  Prompt.Answer(mrCancel);
  Accept();
  EXPECT_FALSE(Update.UpdatesInstall());
  ASSERT_EQ(Prompt.Calls.size(), 1u);
  EXPECT_EQ(Prompt.Calls[0].Text, "\rНет модуля\r");
  EXPECT_NE(Protocol().find(Lines({"Справочник видов документов НЕ обновлен",
                                   "Сообщите об этом обслуживающему персоналу!"})),
            std::string::npos);
  // The kinds file stays in the update folder, so the cards can still be installed at a later
  // start.
  EXPECT_TRUE(OsFileExists(Folder("U1") + "Veve.LXB"));
}

// A kinds file whose record list breaks off after its first card: the card read goes in, but
// the update is not complete, and its file stays for the next start.
TEST_F(KindsUpdateTest, KindsFileBrokenOffIsNotInstalled) {
  OsFolderCreate(Folder("U1"));
  FileBytesWrite(Folder("U1") + "Info.txt", "x\r\n");
  const std::string file = Folder("U1") + "Veve.LXB";
  KindsFileMake(file, {{"K1", "Первый"}, {"K2", "Второй"}});
  TLxBase base;
  base.FileNameSet(file);
  ASSERT_TRUE(base.BaseOpen());
  // Finds where the card K1 begins; Pos is then its offset behind the file header. The base is
  // closed again before the file is rewritten below.
  ASSERT_TRUE(base.RecordGo(1) && base.RecordFind("К", "K1"));
  const int32_t first = base.Pos;
  ASSERT_TRUE(base.BaseClose());
  std::string bytes = FileBytes(file);
  const int32_t away = 1 << 20; // the record's link to the next one, beyond the file
  // The link to the next record lies 8 bytes into a slot, after two other 4-byte links, and slots
  // are counted from byte 48. For a card at offset 256 that is byte 48 + 256 + 8 = 312. The new
  // value 1048576 points past the end of the file, so K2 can no longer be reached.
  bytes.replace(size_t(48 + first + 8), 4, std::string(reinterpret_cast<const char *>(&away), 4));
  FileBytesWrite(file, bytes);
  Accept();
  EXPECT_FALSE(Update.UpdatesInstall());
  EXPECT_EQ(Module("K1"), "Первый.dll");
  EXPECT_NE(Protocol().find(Lines({"  Вид документа: Первый", "  ... обновлен; код (K1)",
                                   "Справочник видов документов НЕ обновлен"})),
            std::string::npos);
  // The update's file must be left exactly as it was, although one of its cards has already gone
  // into the catalogue.
  EXPECT_EQ(FileBytes(file), bytes);
}

// The starter kinds of a new data folder, written through the catalogue with their defaults.
TEST_F(KindsUpdateTest, StarterKindsGoIntoTheCatalogueWithTheirDefaults) {
  EXPECT_TRUE(StarterKindsAdd(Kinds, {}));
  EXPECT_FALSE(OsFileExists(FileVeveLxB)) << "nothing to add, nothing made";
  const std::vector<TStarterKind> rows = {
      {"FSS17b", "Расчет 4-ФСС (2017.07)", "FssCalc17b.dll", "", "Orgs07a.dll", "/F",
       "FssChange.dll", "/C", "FSS\\F17b", "2017", "1", "0", "4-ФСС", "20170701", "20171231",
       "Форма 4-ФСС", "Приказ ФСС"},
      {"T2", "Второй", "Form2.dll", "", "Orgs08a.dll", "", "", "", "", "", "", "", "", "", "", "",
       ""},
  };
  EXPECT_TRUE(StarterKindsAdd(Kinds, rows));
  ASSERT_TRUE(Kinds.Alarm());
  // Pairs each reading method of the catalogue with the value expected from it, so one loop can
  // check them all through a member pointer. Both attributes expected to be "2" appear nowhere in
  // the row: they are defaults filled in while the card is added. The rest come straight from the
  // row.
  struct TField {
    bool (TDllKinds10a::*Get)(const std::string &, std::string &);
    std::string Want;
  } fields[] = {
      {&TDllKinds10a::FindDllMainOfCard, "FssCalc17b.dll"},
      {&TDllKinds10a::FindDllFirmOfCard, "Orgs07a.dll"},
      {&TDllKinds10a::FindDllFirmParamOfCard, "/F"},
      {&TDllKinds10a::FindDllChangeOfCard, "FssChange.dll"},
      {&TDllKinds10a::FindDllChangeParamOfCard, "/C"},
      {&TDllKinds10a::FindPMaskOfCard, "FSS\\F17b"},
      {&TDllKinds10a::FindYearOfCard, "2017"},
      {&TDllKinds10a::FindYearAttrOfCard, "2"},
      {&TDllKinds10a::FindPeriodOfCard, "1"},
      {&TDllKinds10a::FindStatusOfCard, "0"},
      {&TDllKinds10a::FindNumberAttrOfCard, "2"},
  };
  for (const auto &f : fields) {
    std::string value;
    EXPECT_TRUE((Kinds.*f.Get)("\\ \\FSS17b", value)) << f.Want;
    EXPECT_EQ(value, f.Want);
  }
  std::string name;
  Kinds.CardDocNameGet("\\ \\FSS17b", "-", name);
  EXPECT_EQ(name, "4-ФСС");
  // Access is given back before Module() is called, as that takes and returns it with its own
  // Alarm and Retreat.
  Kinds.Retreat();
  EXPECT_EQ(Module("T2"), "Form2.dll");
}

} // namespace
