#include "platform/os/Cp1251.h"
#include "platform/os/OsFile.h"
#include "platform/os/OsModule.h"
#include "platform/os/OsPath.h"
#include "platform/os/OsProcess.h"
#include "platform/os/OsSystem.h"
#include "platform/os/tests/ModuleState.h"
#include "testkit/DiskFault.h"
#include "testkit/TestKit.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iconv.h>
#include <iterator>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

namespace {

// A child process that holds a file open exclusively until told to let go.
class THolder {
public:
  explicit THolder(const std::string &name) {
    int up[2], down[2];
    EXPECT_EQ(::pipe(up), 0);
    EXPECT_EQ(::pipe(down), 0);
    Pid = ::fork();
    if (Pid == 0) {
      TOsFile f;
      char ok = f.OpenReadWrite(name) ? 'y' : 'n';
      (void)!::write(up[1], &ok, 1);
      char c;
      (void)!::read(down[0], &c, 1);
      f.Close();
      ::_exit(0);
    }
    ::close(up[1]);
    ::close(down[0]);
    Release = down[1];
    char ok = 0;
    EXPECT_EQ(::read(up[0], &ok, 1), 1);
    ::close(up[0]);
    Held = ok == 'y';
  }
  void LetGo() {
    if (Release >= 0) {
      (void)!::write(Release, "x", 1);
      ::close(Release);
      Release = -1;
      int st;
      ::waitpid(Pid, &st, 0);
    }
  }
  ~THolder() { LetGo(); }
  bool Held = false;

private:
  pid_t Pid = -1;
  int Release = -1;
};

TEST(OsFile, SecondProcessIsRefusedWhileTheFirstHolds) {
  TTempFolder dir;
  std::string name = dir / "Main.LXB";
  FileBytesWrite(name, "payload");
  THolder holder(name);
  ASSERT_TRUE(holder.Held);
  TOsFile f;
  EXPECT_FALSE(f.OpenReadWrite(name));
  EXPECT_FALSE(f.OpenRead(name, TOsFile::TShare::Read));
  // Delete-and-create must neither succeed nor wipe the holder's file.
  EXPECT_FALSE(f.Rewrite(name));
  EXPECT_EQ(FileBytes(name), "payload");
  holder.LetGo();
  EXPECT_TRUE(f.OpenReadWrite(name));
}

TEST(OsFile, SecondOpenInTheSameProcessConflicts) {
  TTempFolder dir;
  std::string name = dir / "a.bin";
  TOsFile a, b;
  ASSERT_TRUE(a.Rewrite(name));
  EXPECT_FALSE(b.OpenRead(name));
  a.Close();
  ASSERT_TRUE(a.OpenRead(name, TOsFile::TShare::Read));
  EXPECT_TRUE(b.OpenRead(name, TOsFile::TShare::Read)); // readers share
  EXPECT_FALSE(TOsFile().OpenReadWrite(name));
}

TEST(OsFile, TransfersTruncateAndDates) {
  TTempFolder dir;
  std::string name = dir / "t.bin";
  TOsFile f;
  EXPECT_FALSE(f.OpenRead(name));        // missing
  EXPECT_FALSE(f.CreateNew(dir.Path())); // a folder
  EXPECT_FALSE(f.OpenRead(dir.Path()));
  EXPECT_FALSE(f.OpenReadWrite(dir.Path()));
  ASSERT_TRUE(f.CreateNew(name));
  EXPECT_EQ(f.Write("0123456789", 10), 10);
  ASSERT_TRUE(f.Seek(4));
  char buf[8] = {};
  EXPECT_EQ(f.Read(buf, 8), 6);
  EXPECT_EQ(std::string(buf, 6), "456789");
  ASSERT_TRUE(f.Seek(3));
  EXPECT_TRUE(f.Truncate());
  EXPECT_EQ(f.Size(), 3);
  EXPECT_FALSE(f.Seek(-1));
  EXPECT_TRUE(f.TimeSet(1194876309250));
  EXPECT_EQ(f.TimeGet(), 1194876309250);
  f.Close();
  EXPECT_EQ(OsFileTimeGet(name), 1194876309250);
  EXPECT_FALSE(TOsFile().CreateNew(name)); // exists
  ASSERT_TRUE(f.Rewrite(name));
  EXPECT_EQ(f.Size(), 0);
}

// Each counted operation fails once at its turn, as the system would, and goes through when
// disarmed; reads are not counted.
TEST(DiskFault, EachOperationFailsAtItsTurnAndOnlyThen) {
  TTempFolder dir;
  const std::string name = dir / "f.bin", other = dir / "g.bin";
  auto fill = [&] {
    TOsFile f;
    return f.Rewrite(name) && f.Write("0123", 4) == 4;
  };
  auto append = [&](const char *text) {
    TOsFile f; // the lock of an open for writing is step 1, the write step 2
    const int64_t n = int64_t(strlen(text));
    return f.OpenReadWrite(name) && f.SeekEnd() && f.Write(text, n) == n;
  };
  struct TCase {
    const char *Name;
    int K;
    TDiskFaultKind Kind;
    int Errno;
    std::function<bool()> Run; // true when it succeeded
    int64_t SizeAfter;         // of f.bin after the failed operation
  };
  const std::vector<TCase> cases = {
      {"create", 1, TDiskFaultKind::NoSpace, ENOSPC, [&] { return TOsFile().CreateNew(other); }, 4},
      {"lock", 2, TDiskFaultKind::IoError, EIO, [&] { return TOsFile().CreateNew(other); }, 4},
      {"rewrite's truncation", 3, TDiskFaultKind::IoError, EIO, [&] { return fill(); }, 4},
      {"write", 2, TDiskFaultKind::NoSpace, ENOSPC, [&] { return append("56789"); }, 4},
      {"short write", 2, TDiskFaultKind::ShortWrite, ENOSPC, [&] { return append("567890"); }, 7},
      {"rename", 1, TDiskFaultKind::IoError, EIO, [&] { return OsFileRename(name, other); }, 4},
      {"delete", 1, TDiskFaultKind::IoError, EIO, [&] { return OsFileDelete(name); }, 4},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    OsFileDelete(other);
    ASSERT_TRUE(fill());
    DiskFault::Arm(c.K, c.Kind);
    EXPECT_FALSE(c.Run());
    EXPECT_TRUE(DiskFault::Hit());
    DiskFault::Disarm();
    EXPECT_EQ(OsFileSize(name), c.SizeAfter);
    if (c.K == 1) {
      EXPECT_FALSE(OsFileExists(other));
    }
    OsFileDelete(other);
    EXPECT_TRUE(c.Run()); // disarmed, it goes through
  }
  {
    TOsFile f;
    ASSERT_TRUE(f.CreateNew(name + ".2"));
    ASSERT_EQ(f.Write("0123", 4), 4);
  }
  const std::string name2 = name + ".2";
  TOsFile f;
  DiskFault::Arm(1, TDiskFaultKind::IoError);
  char buf[4];
  EXPECT_TRUE(f.OpenRead(name2));
  EXPECT_EQ(f.Read(buf, 4), 4);
  f.Close();
  EXPECT_FALSE(DiskFault::Hit());
  EXPECT_EQ(DiskFault::Counted(), 0);
  DiskFault::Disarm();
  // A run at every step in turn: the create, lock, truncation and write of a rewrite each fail
  // once, then a run goes through.
  std::vector<int> struck;
  ASSERT_TRUE(fill());
  EXPECT_EQ(DiskFault::EveryStep(TDiskFaultKind::NoSpace, fill,
                                 [&](int k) {
                                   struck.push_back(k);
                                   EXPECT_EQ(OsFileSize(name),
                                             k < 4 ? 4 : 0); // the write fails after the truncation
                                   ASSERT_TRUE(fill());
                                 }),
            4);
  EXPECT_EQ(struck, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(OsFileSize(name), 4);
}

// The fault reaches a module's own copy of the file layer.
TEST(DiskFault, ReachesTheFileLayerOfALoadedModule) {
  TTempFolder dir;
  const std::string name = dir / "m.bin";
  TOsModule m = OsModuleLoad(TestModuleFolder() + "TestModule.dll");
  ASSERT_NE(m, nullptr) << OsModuleError();
  auto write = reinterpret_cast<int (*)(const char *)>(OsModuleSymbol(m, "FileWrite"));
  ASSERT_TRUE(write);
  DiskFault::Arm(4, TDiskFaultKind::ShortWrite); // the creation, lock, truncation, then the write
  EXPECT_EQ(write(name.c_str()), 0);
  EXPECT_TRUE(DiskFault::Hit());
  EXPECT_EQ(OsFileSize(name), 5);
  DiskFault::Disarm();
  EXPECT_EQ(write(name.c_str()), 1);
  EXPECT_EQ(OsFileSize(name), 10);
  OsModuleFree(m);
}

TEST(OsPath, CyrillicNamesAndCaseInsensitiveLookup) {
  TTempFolder dir;
  ASSERT_TRUE(OsFolderCreate(dir / "Данные"));
  FileBytesWrite(dir / "Данные/Firm.LXB", "x");
  // The name on disk is UTF-8.
  EXPECT_EQ(FileBytes(dir.Path() + "Данные/Firm.LXB"), "x");
  EXPECT_TRUE(OsFileExists(dir / "ДАННЫЕ/firm.lxb"));
  EXPECT_TRUE(OsFolderExists(dir / "данные"));
  EXPECT_FALSE(OsFileExists(dir / "данные/firm.lxb2"));
  TOsFile f;
  EXPECT_TRUE(f.OpenRead(dir / "данные/FIRM.LXB"));
  f.Close();
  auto list = OsFolderList(dir / "данные", false, true);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0], "Firm.LXB");
  // A new file keeps the spelling it is given, in an existing folder found by case.
  FileBytesWrite(dir / "ДАННЫЕ/New.txt", "n");
  EXPECT_EQ(OsFolderList(dir / "Данные", false, true).size(), 2u);
  // Writing under another spelling writes the existing file, as on Windows.
  FileBytesWrite(dir / "Данные/ab", "1");
  FileBytesWrite(dir / "Данные/AB", "2");
  EXPECT_EQ(FileBytes(dir / "Данные/ab"), "2");
  // Two entries differing only in case (made past the lookup): none is taken for a third.
  std::string native = Utf8OfCp1251(dir / "Данные/");
  std::ofstream(native + "Cd") << "1";
  std::ofstream(native + "cD") << "2";
  EXPECT_FALSE(OsFileExists(dir / "Данные/CD"));
  EXPECT_TRUE(OsFileExists(dir / "Данные/cD"));
  EXPECT_TRUE(OsSameFile(dir / "Данные/Firm.LXB", dir / "ДАННЫЕ/../данные/FIRM.lxb"));
  EXPECT_FALSE(OsSameFile(dir / "Данные/Firm.LXB", dir / "Данные/New.txt"));
  EXPECT_EQ(OsFullPath("/a/b/../c/./d/"), "/a/c/d/");
  EXPECT_EQ(OsFullPath("/.."), "/");
}

TEST(OsPath, ProgramFolder) {
  std::string folder = OsProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(OsFileExists(OsProgramFile()));
  EXPECT_EQ(OsCurrentFolder().back(), '/');
}

TEST(Cp1251, MatchesIconvOverAllBytes) {
  iconv_t cd = ::iconv_open("UTF-8", "CP1251");
  ASSERT_NE(cd, (iconv_t)-1);
  for (int b = 0; b < 256; ++b) {
    char in[1] = {static_cast<char>(b)}, out[8] = {};
    char *ip = in, *op = out;
    size_t il = 1, ol = sizeof out;
    if (::iconv(cd, &ip, &il, &op, &ol) == (size_t)-1)
      continue; // a byte the page leaves undefined (0x98)
    EXPECT_EQ(Utf8OfCp1251(std::string(1, char(b))), std::string(out, op - out)) << b;
  }
  ::iconv_close(cd);
  std::string all;
  for (int b = 0; b < 256; ++b)
    all += static_cast<char>(b);
  EXPECT_EQ(Cp1251OfUtf8(Utf8OfCp1251(all)), all);
  EXPECT_EQ(Cp1251OfUtf8("a\xE2\x82\xAC\xE4\xB8\xAD"), "a\x88?"); // euro kept, CJK lost
}

// A sequence spelt longer than its character needs stands for nothing: "\xC1\x80" is no "@"
// and "\xC0\xAF" no separator of a name that came from the file system; nor do surrogates.
TEST(Cp1251, MalformedUtf8BecomesTheFallback) {
  const struct {
    const char *Utf8, *Cp1251;
  } cases[] = {
      {"\xD0\x9F\xC1\x80", "\xCF??"},         // П, then an overlong "@"
      {"a\xC0\xAF\x62", "a??b"},              // an overlong "/" between a and b
      {"\xE0\x80\xAF", "???"},                // the same in three bytes
      {"\xF0\x80\x80\xAF", "????"},           // and in four
      {"\xED\xA0\x80", "???"},                // a surrogate
      {"\xF4\x90\x80\x80", "????"},           // past the last code point
      {"\xE2\x84\x96 \xC2\xA0", "\xB9 \xA0"}, // № and a no-break space stay
  };
  for (const auto &c : cases) {
    EXPECT_EQ(Cp1251OfUtf8(c.Utf8), c.Cp1251) << c.Utf8;
    EXPECT_EQ(Utf8FitsCp1251(c.Utf8), std::string(c.Cp1251).find('?') == std::string::npos)
        << c.Utf8;
  }
}

TEST(Cp1251, CaseRules) {
  EXPECT_EQ(Cp1251UpperStr("ёжик Ёлка abc ї"), "ЁЖИК ЁЛКА ABC Ї");
  EXPECT_EQ(Cp1251LowerStr("ЁЖИК ЯЗЫК XYZ"), "ёжик язык xyz");
  EXPECT_EQ(Cp1251Upper('\xB9'), '\xB9'); // № has no case
}

TEST(OsModule, LoadedByNameWithItsOwnState) {
  std::string name = TestModuleFolder() + "TestModule.dll";
  EXPECT_EQ(OsModuleFileName(name), TestModuleFolder() + "TestModule.so");
  EXPECT_EQ(OsModuleFileName("X.DLL"), "X.so");
  TOsModule m = OsModuleLoad(name);
  ASSERT_NE(m, nullptr) << OsModuleError();
  auto inc = reinterpret_cast<int (*)()>(OsModuleSymbol(m, "CounterIncrement"));
  auto get = reinterpret_cast<int (*)()>(OsModuleSymbol(m, "CounterGet"));
  ASSERT_TRUE(inc && get);
  EXPECT_EQ(OsModuleSymbol(m, "NoSuchEntry"), nullptr);
  // Only the exported entry points are visible.
  EXPECT_EQ(OsModuleSymbol(m, "_Z17ModuleWideCounterv"), nullptr);
  ModuleWideCounter() = 100;
  EXPECT_EQ(inc(), 1);
  EXPECT_EQ(inc(), 2);
  EXPECT_EQ(ModuleWideCounter(), 100);
  OsModuleFree(m);
  EXPECT_EQ(OsModuleLoad(TestModuleFolder() + "Missing.dll"), nullptr);
  EXPECT_FALSE(OsModuleError().empty());
}

// A module freed while a keeping scope lives stays loaded with its state, until the scope ends.
TEST(OsModule, KeptLoadedWhileAScopeLives) {
  const std::string name = TestModuleFolder() + "TestModule.dll";
  // The counter after a load, a count, a free, another load and a count.
  const auto counted = [&] {
    TOsModule m = OsModuleLoad(name);
    EXPECT_NE(m, nullptr) << OsModuleError();
    if (!m)
      return -1;
    auto inc = reinterpret_cast<int (*)()>(OsModuleSymbol(m, "CounterIncrement"));
    inc();
    OsModuleFree(m);
    m = OsModuleLoad(name);
    inc = reinterpret_cast<int (*)()>(OsModuleSymbol(m, "CounterIncrement"));
    const int n = inc();
    OsModuleFree(m);
    return n;
  };
  EXPECT_EQ(counted(), 1);
  {
    TOsModulesKept kept;
    {
      TOsModulesKept inner;
      EXPECT_EQ(counted(), 2);
    }
    EXPECT_EQ(counted(), 4) << "an inner scope's end frees nothing";
  }
  EXPECT_EQ(counted(), 1);
}

struct TSplitCase {
  const char *Line;
  std::vector<std::string> Args;
};

TEST(OsProcess, CommandLineSplit) {
  const TSplitCase cases[] = {
      {"", {}},
      {"prog", {"prog"}},
      {"  prog  a   b ", {"prog", "a", "b"}},
      {"\"C:\\Program Files\\v.exe\" \"my file.rtf\"", {"C:\\Program Files\\v.exe", "my file.rtf"}},
      {"p a\\b c\\\\", {"p", "a\\b", "c\\\\"}},
      {"p \"a\\\"b\"", {"p", "a\"b"}},
      {"p a\\\\\"b c\"", {"p", "a\\b c"}},
      {"p \"a\"\"b\"", {"p", "a\"b"}},
      {"p /S:\"x y\" /N:z", {"p", "/S:x y", "/N:z"}},
      {"p \"\"", {"p", ""}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(OsCommandLineSplit(c.Line), c.Args) << c.Line;
}

TEST(OsProcess, StartsFromAnArgumentVector) {
  TTempFolder dir;
  std::string out = dir / "args.txt";
  std::string echo = TestModuleFolder() + "tolm_argecho";
  ASSERT_EQ(OsProcessRun({echo, out, "a b", "$(x);`y`", "Отчёт"}), 0);
  EXPECT_EQ(FileBytes(out), "a b\n$(x);`y`\n" + Utf8OfCp1251("Отчёт") + "\n");
  EXPECT_TRUE(OsProcessStart({echo, dir / "b.txt", "1"}));
  EXPECT_FALSE(OsProcessStart({dir / "no such program"}));
  EXPECT_FALSE(OsProcessStart({}));
}

// The defunct children of this process: processes whose parent we are and that have ended.
std::vector<int> DefunctChildren() {
  std::vector<int> defunct;
  for (const auto &entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos)
      continue;
    std::ifstream in(entry.path() / "stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t close = stat.rfind(')');
    if (close == std::string::npos)
      continue;
    std::istringstream rest(stat.substr(close + 1));
    char state = 0;
    int parent = 0;
    rest >> state >> parent;
    if (parent == ::getpid() && state == 'Z')
      defunct.push_back(std::stoi(name));
  }
  return defunct;
}

// A program started without waiting (the barcode program after a print) is reaped when it
// ends, not left defunct until some later start.
TEST(OsProcess, StartedProgramDoesNotStayDefunct) {
  ASSERT_TRUE(OsProcessStart({"sleep", "0.2"}));
  ASSERT_TRUE(OsProcessStart({"true"}));
  ::usleep(600000);
  EXPECT_EQ(DefunctChildren(), std::vector<int>{});
}

TEST(OsSystem, GuidsAndMounts) {
  TOsGuid a, b;
  ASSERT_TRUE(OsGuidCreate(a));
  ASSERT_TRUE(OsGuidCreate(b));
  std::string ta = OsGuidText(a), tb = OsGuidText(b);
  EXPECT_NE(ta, tb);
  ASSERT_EQ(ta.size(), 36u);
  EXPECT_EQ(ta[14], '4');
  EXPECT_NE(std::string("89AB").find(ta[19]), std::string::npos);
  for (char c : ta)
    EXPECT_TRUE(c == '-' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'));
  EXPECT_EQ(OsSystemFolder(), "/");
}

// The volumes offered in place of the drives, from a mount table of a machine with a flash
// drive, a compact disc, network shares and the system's own mounts.
TEST(OsSystem, VolumesAreTheHomeFolderAndTheWritableRemovableAndNetworkMounts) {
  TTempFolder root, home;
  const char *was = std::getenv("HOME");
  const std::optional<std::string> homeWas = was ? std::optional<std::string>(was) : std::nullopt;
  ::setenv("HOME", Utf8OfCp1251(home.Path()).c_str(), 1);
  for (const char *folder :
       {"media", "media/anna", "media/anna/KINGSTON", "media/anna/CD", "media/anna/Мой диск",
        "media/anna/A&B", "srv", "srv/docs", "var", "var/nfs", "run", "run/user", "run/user/gvfs",
        "mnt", "tmp", "tmp/app", "remote"})
    ASSERT_TRUE(OsFolderCreate(root / folder)) << folder;
  ASSERT_EQ(::mkdir((Utf8OfCp1251(root / "media/anna/") + "\xe4\xb8\xad").c_str(), 0777), 0);
  const std::string table = Utf8OfCp1251("proc /proc proc rw,relatime 0 0\n"
                                         "/dev/vda / ext4 rw,relatime 0 0\n"
                                         "/dev/sdb1 /media/anna/KINGSTON vfat rw,nosuid,nodev 0 0\n"
                                         "/dev/sr0 /media/anna/CD iso9660 ro,nosuid 0 0\n"
                                         "/dev/sdc1 /media/anna/Мой\\040диск vfat rw 0 0\n"
                                         "/dev/sdd1 /media/anna/GONE vfat rw 0 0\n"
                                         "/dev/sde1 /media/anna/A&B vfat rw 0 0\n"
                                         "//server/docs /srv/docs cifs rw 0 0\n"
                                         "server:/export /var/nfs nfs4 rw 0 0\n"
                                         "gvfsd-fuse /run/user/gvfs fuse.gvfsd-fuse rw 0 0\n"
                                         "/dev/sdf1 /mnt vfat rw 0 0\n"
                                         "tmpfs /tmp tmpfs rw 0 0\n"
                                         "app /tmp/app fuse.app rw 0 0\n"
                                         "anna@server: /remote fuse.sshfs rw 0 0\n") +
                            "/dev/sdg1 /media/anna/\xe4\xb8\xad vfat rw 0 0\n";
  FileBytesWrite(root / "mounts", table);
  OsMountTableSet(Utf8OfCp1251(root / "mounts"), Utf8OfCp1251(root.Path()));
  std::vector<std::tuple<std::string, std::string, bool, bool>> got;
  for (const TOsVolume &v : OsVolumes())
    got.emplace_back(v.Folder, v.Name, v.Home, v.Removable);
  const std::vector<std::string> removable = OsRemovableMounts();
  OsMountTableSet({}, {});
  if (homeWas)
    ::setenv("HOME", homeWas->c_str(), 1);
  else
    ::unsetenv("HOME");
  using V = std::tuple<std::string, std::string, bool, bool>;
  EXPECT_EQ(got, (std::vector<V>{{home.Path(), "", true, false},
                                 {root / "media/anna/A&B/", "A&B", false, true},
                                 {root / "media/anna/KINGSTON/", "KINGSTON", false, true},
                                 {root / "media/anna/Мой диск/", "Мой диск", false, true},
                                 {root / "remote/", "remote", false, false},
                                 {root / "srv/docs/", "docs", false, false}}));
  EXPECT_EQ(removable,
            (std::vector<std::string>{root / "media/anna/A&B/", root / "media/anna/KINGSTON/",
                                      root / "media/anna/Мой диск/"}));
}

} // namespace
