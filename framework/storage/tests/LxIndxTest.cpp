#include "framework/storage/LxIndx.h"
#include "framework/storage/LxIndUs.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/Cp1251.h"
#include "platform/os/OsFile.h"
#include "platform/os/OsPath.h"
#include "testkit/DiskFault.h"
#include "testkit/TestKit.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

const TD_Class Stamp1 = StampOf(2017, 3, 5, 14, 3, 27, 86);
const TD_Class Stamp2 = StampOf(2018, 1, 2, 9, 0, 0, 500);
const TD_Class Stamp3 = StampOf(2019, 12, 31, 23, 59, 59, 999);

std::string Header(int32_t w1, int32_t w2, const TD_Class &stamp, char lock = 0) {
  return std::string("LxIndx  20071112") + Int32Bytes(w1) + Int32Bytes(w2) + stamp.BytesGet() +
         '\0' + lock;
}

std::string Entry(const std::string &k1, int32_t w1, const std::string &k2, int32_t w2,
                  int32_t value) {
  std::string e = k1;
  e.resize(size_t(w1), '\0');
  std::string f = k2;
  f.resize(size_t(w2), '\0');
  return e + f + Int32Bytes(value) + std::string(12, '\0');
}

struct TIndxTest : ::testing::Test {
  TTempFolder Tmp;
  std::string Name = Tmp / "Firm.LXi";
  TScriptedPrompt User;
};

TEST(LxIndxName, ExtensionReplacedAfterTheLastSeparator) {
  const std::pair<const char *, const char *> cases[] = {
      {"/data/Firm.LXB", "/data/Firm.LXi"},
      {"/data/Firm", "/data/Firm.LXi"},
      {"/da.ta/Firm", "/da.ta/Firm.LXi"},
      {"/data/Main.old.LXB", "/data/Main.old.LXi"},
  };
  for (auto &[base, index] : cases) {
    TLxIndx ix;
    ix.BaseNameSet(base);
    EXPECT_EQ(ix.FileName(), index) << base;
  }
}

TEST_F(TIndxTest, NewIndexIsItsHeaderOnly) {
  TLxIndx ix;
  ix.FileNameSet(Name);
  ix.BaseStamp = Stamp1;
  ASSERT_TRUE(ix.IndxEnsure());
  EXPECT_EQ(HexOf(FileBytes(Name)), HexOf(Header(2, 14, Stamp1)));
  EXPECT_EQ(FileBytes(Name).size(), 32u);

  // An existing index is left as it is.
  ix.BaseStamp = Stamp2;
  ASSERT_TRUE(ix.IndxEnsure());
  EXPECT_EQ(HexOf(FileBytes(Name)), HexOf(Header(2, 14, Stamp1)));

  ASSERT_TRUE(ix.IndxOpen());
  EXPECT_EQ(FileBytes(Name)[31], char(255));
  ASSERT_TRUE(ix.IndxLoad());
  EXPECT_EQ(ix.Count(), 0);
  EXPECT_TRUE(ix.IndexStamp.Compare(Stamp1) == 0);
  ASSERT_TRUE(ix.IndxClose());
  EXPECT_EQ(FileBytes(Name)[31], char(0));
  EXPECT_EQ(User.Calls.size(), 0u);
}

TEST(LxIndxWidths, GrowInWholeEntriesOf16Bytes) {
  struct TCase {
    int32_t Need1, Need2, Width1, Width2;
  };
  const TCase cases[] = {
      {2, 14, 2, 14}, // fits
      {1, 1, 2, 14},  // never narrowed
      {2, 15, 2, 30}, // 2 + 15 + 16 = 33: entries of 48
      {5, 3, 5, 27},  // key 1 grows, key 2 gets the rest of the entry
      {2, 30, 2, 46}, // 48 exactly is not enough: the next multiple
  };
  for (const TCase &c : cases) {
    TLxIndx ix;
    ix.KeyWidthsFit(c.Need1, c.Need2);
    EXPECT_EQ(ix.KeyWidth1, c.Width1) << c.Need1 << "," << c.Need2;
    EXPECT_EQ(ix.KeyWidth2, c.Width2) << c.Need1 << "," << c.Need2;
    EXPECT_EQ(ix.EntrySize() % 16, 0);
  }
}

// A code of 14 characters widens every entry to 48 bytes; the keys written before are written
// again whole, and a lookup ignores letter case.
TEST_F(TIndxTest, LongCodeWidensAllEntries) {
  const std::string longCode = "АБВГДЕЁЖЗИЙКЛМ";
  {
    TLxIndx ix;
    ix.FileNameSet(Name);
    ix.BaseStamp = Stamp1;
    ASSERT_TRUE(ix.IndxCreate());
    ASSERT_TRUE(ix.IndxOpen());
    ASSERT_TRUE(ix.IndxLoad());
    ix.Values[0][size_t(ix.KeyAdd("К", "0012"))] = 176;
    EXPECT_EQ(ix.EntrySize(), 32);
    ix.Values[0][size_t(ix.KeyAdd("Г", longCode))] = 304;
    EXPECT_EQ(ix.EntrySize(), 48);
    ix.Values[0][size_t(ix.KeyAdd("К", "1"))] = 432;
    ASSERT_TRUE(ix.IndxSave());
    ASSERT_TRUE(ix.IndxClose());
  }
  EXPECT_EQ(HexOf(FileBytes(Name)),
            HexOf(Header(2, 30, Stamp1) + Entry("К", 2, "0012", 30, 176) +
                  Entry("Г", 2, longCode, 30, 304) + Entry("К", 2, "1", 30, 432)));

  TLxIndx ix;
  ix.FileNameSet(Name);
  ASSERT_TRUE(ix.IndxOpen());
  ASSERT_TRUE(ix.IndxLoad());
  ASSERT_TRUE(ix.IndxClose());
  ASSERT_EQ(ix.Count(), 3);
  EXPECT_EQ(ix.Key2[1], longCode);
  EXPECT_EQ(ix.KeyFind("г", Cp1251LowerStr(longCode)), 1);
  EXPECT_EQ(ix.Values[0][size_t(ix.KeyFind("К", "1"))], 432);
  EXPECT_EQ(ix.KeyFind("К", "001"), -1);
  EXPECT_EQ(ix.KeyFind("Г", "0012"), -1);
}

// An entry appended to a held index leaves the file as reading every entry, adding it and
// writing them all back would: at the end while the keys fit, all entries widened when not.
// Another index object of the program finds it without the file being read by a lookup of
// its own.
TEST_F(TIndxTest, AppendWritesWhatTheWholeSaveWrites) {
  struct TCase {
    const char *Key2;
    int32_t Width2;
  };
  const TCase cases[] = {{"7", 14}, {"1234567890123", 14}, {"12345678901234", 30}};
  for (const TCase &c : cases) {
    const std::string appended = Tmp / "Appended.LXi", saved = Tmp / "Saved.LXi";
    for (const std::string &name : {appended, saved}) {
      TLxIndx ix;
      ix.FileNameSet(name);
      ix.BaseStamp = Stamp1;
      ASSERT_TRUE(ix.IndxCreate() && ix.IndxOpen() && ix.IndxLoad());
      ix.Values[0][size_t(ix.KeyAdd("К", "1"))] = 176;
      ix.Values[0][size_t(ix.KeyAdd("Г", " "))] = 48;
      ASSERT_TRUE(ix.IndxSave() && ix.IndxClose());
    }
    {
      TLxIndx ix;
      ix.FileNameSet(appended);
      int32_t value = 0;
      ASSERT_TRUE(ix.IndxOpen());
      ASSERT_TRUE(ix.ValueFind("К", "1", value)); // the entries hashed before the add
      ASSERT_TRUE(ix.IndxAppend("К", c.Key2, 304));
      ASSERT_TRUE(ix.IndxClose());
    }
    {
      TLxIndx ix;
      ix.FileNameSet(saved);
      ASSERT_TRUE(ix.IndxOpen() && ix.IndxLoad());
      ix.Values[0][size_t(ix.KeyAdd("К", c.Key2))] = 304;
      ASSERT_TRUE(ix.IndxSave() && ix.IndxClose());
    }
    EXPECT_EQ(HexOf(FileBytes(appended)), HexOf(FileBytes(saved))) << c.Key2;
    EXPECT_EQ(HexOf(FileBytes(appended)),
              HexOf(Header(2, c.Width2, Stamp1) + Entry("К", 2, "1", c.Width2, 176) +
                    Entry("Г", 2, " ", c.Width2, 48) + Entry("К", 2, c.Key2, c.Width2, 304)))
        << c.Key2;

    TLxIndx other;
    other.FileNameSet(appended);
    int32_t value = 0, entry = -1;
    ASSERT_TRUE(other.IndxOpen());
    EXPECT_TRUE(other.EntryFind("к", c.Key2, entry, value)) << c.Key2;
    EXPECT_EQ(entry, 2);
    EXPECT_EQ(value, 304);
    EXPECT_EQ(other.Count(), 0) << "hashing leaves the lists alone";
    ASSERT_TRUE(other.IndxClose());
  }
}

// The hashed entries of a large index answer what KeyFind answers after a load: the first
// entry of keys that differ only in case, nothing for keys it does not hold, and an entry
// appended after the hashing found from then on without hiding an older one.
TEST_F(TIndxTest, HashedEntriesAnswerAsTheFirstEntryOfALoadedIndex) {
  std::string body;
  std::vector<std::pair<std::string, std::string>> keys;
  for (int i = 0; i < 3000; ++i) {
    const std::string code = std::to_string(i % 2000) + (i % 3 == 0 ? "ж" : "Ж");
    keys.push_back({i % 2 ? "К" : "г", code});
    body += Entry(keys.back().first, 2, code, 14, 1000 + i);
  }
  FileBytesWrite(Name, Header(2, 14, Stamp1) + body);
  TLxIndx loaded;
  loaded.FileNameSet(Name);
  ASSERT_TRUE(loaded.IndxOpen() && loaded.IndxLoad() && loaded.IndxClose());
  TLxIndx ix;
  ix.FileNameSet(Name);
  ASSERT_TRUE(ix.IndxOpen());
  for (const auto &[k1, k2] : keys) {
    const int32_t first = loaded.KeyFind(k1, k2);
    int32_t entry = -1, value = -1;
    ASSERT_TRUE(ix.EntryFind(k1 == "К" ? "к" : "Г", k2, entry, value)) << k1 << k2;
    EXPECT_EQ(entry, first) << k1 << k2;
    EXPECT_EQ(value, loaded.Values[0][size_t(first)]) << k1 << k2;
  }
  int32_t entry = -1, value = -1;
  EXPECT_FALSE(ix.EntryFind("К", "2000ж", entry, value));
  EXPECT_FALSE(ix.EntryFind("Г", "1", entry, value));
  ASSERT_TRUE(ix.IndxAppend("К", "2000ж", 7));
  ASSERT_TRUE(ix.IndxAppend("К", "1Ж", 8));
  EXPECT_TRUE(ix.EntryFind("К", "2000Ж", entry, value));
  EXPECT_EQ(entry, 3000);
  EXPECT_EQ(value, 7);
  EXPECT_TRUE(ix.EntryFind("К", "1ж", entry, value));
  EXPECT_EQ(entry, 1);
  EXPECT_EQ(value, 1001);
  ASSERT_TRUE(ix.IndxClose());
}

// The entries one object of the program hashed serve the next only while the file stays as
// the program left it: a change by another program is read anew.
TEST_F(TIndxTest, SharedEntriesFollowAChangeByAnotherProgram) {
  const auto value = [&](const std::string &code) {
    TLxIndx ix;
    ix.FileNameSet(Name);
    int32_t v = -1;
    EXPECT_TRUE(ix.IndxOpen());
    const bool found = ix.ValueFind("К", code, v);
    EXPECT_TRUE(ix.IndxClose());
    return found ? v : -1;
  };
  FileBytesWrite(Name, Header(2, 14, Stamp1) + Entry("К", 2, "1", 14, 176));
  EXPECT_EQ(value("1"), 176);
  EXPECT_EQ(value("1"), 176);
  // The same size and header, another position: the file's times tell the change.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  FileBytesWrite(Name, Header(2, 14, Stamp1) + Entry("К", 2, "1", 14, 304));
  EXPECT_EQ(value("1"), 304);
  FileBytesWrite(Name, Header(2, 14, Stamp2) + Entry("К", 2, "2", 14, 432));
  EXPECT_EQ(value("1"), -1);
  EXPECT_EQ(value("2"), 432);
}

// Entries the program holds from an earlier read, and an entry added at the end of the file,
// stand for a load and a save: the log shows them as reading and writing every entry would.
TEST_F(TIndxTest, HeldEntriesAndAnAppendLogTheStepsTheyStandFor) {
  TLxIndx ix;
  ix.FileNameSet(Name);
  ix.BaseStamp = Stamp1;
  ASSERT_TRUE(ix.IndxCreate() && ix.IndxOpen() && ix.IndxLoad());
  ix.Values[0][size_t(ix.KeyAdd("К", "1"))] = 176;
  ASSERT_TRUE(ix.IndxSave() && ix.IndxClose());
  TLogged log;
  const std::vector<std::string> load = {"LxIndx: IndxLoad...", "LxIndx: IndxLoad=True",
                                         "LxIndx: IndxLoad Done"};
  for (const char *pass : {"read", "held"}) {
    ASSERT_TRUE(ix.IndxOpen());
    log.Taken();
    int32_t value = 0;
    EXPECT_TRUE(ix.ValueFind("К", "1", value));
    EXPECT_EQ(value, 176);
    EXPECT_EQ(log.Taken(), load) << pass;
    ASSERT_TRUE(ix.IndxClose());
  }
  ASSERT_TRUE(ix.IndxOpen());
  log.Taken();
  ASSERT_TRUE(ix.IndxAppend("К", "2", 304));
  std::vector<std::string> saved = load;
  saved.insert(saved.end(), {"LxIndx: IndxSave...", "LxIndx: IndxSave Done"});
  EXPECT_EQ(log.Taken(), saved);
  ASSERT_TRUE(ix.IndxClose());
  EXPECT_EQ(HexOf(FileBytes(Name).substr(32)),
            HexOf(Entry("К", 2, "1", 14, 176) + Entry("К", 2, "2", 14, 304)));
}

// A save whose write or cut fails once is done again at once, without a box: a failed cut
// must not make the attempts after it, and the Retry of the box, fail without trying.
TEST_F(TIndxTest, ASaveFailingOnceIsDoneAgainWithoutABox) {
  TLxIndx made;
  made.FileNameSet(Name);
  made.BaseStamp = Stamp1;
  ASSERT_TRUE(made.IndxCreate() && made.IndxOpen() && made.IndxLoad());
  made.Values[0][size_t(made.KeyAdd("К", "1"))] = 176;
  made.Values[0][size_t(made.KeyAdd("К", "2"))] = 304;
  ASSERT_TRUE(made.IndxSave() && made.IndxClose());
  const std::string before = FileBytes(Name);
  const std::string after = Header(2, 14, Stamp1) + Entry("К", 2, "1", 14, 176);
  int struck = 0;
  DiskFault::EveryStep(
      TDiskFaultKind::IoError,
      [&] {
        FileBytesWrite(Name, before);
        TLxIndx ix;
        ix.FileNameSet(Name);
        ASSERT_TRUE(ix.IndxOpen() && ix.IndxLoad());
        ix.Clear();
        ix.Values[0][size_t(ix.KeyAdd("К", "1"))] = 176;
        EXPECT_TRUE(ix.IndxSave());
        EXPECT_TRUE(ix.IndxClose());
      },
      [&](int k) {
        ++struck;
        EXPECT_EQ(HexOf(FileBytes(Name)), HexOf(after)) << k;
      });
  EXPECT_GT(struck, 3); // the open, the lock byte, the writes, the cut and the close
  EXPECT_TRUE(User.Calls.empty()) << User.Seen();
}

TEST_F(TIndxTest, StampGivenOnlyToAMatchingIndex) {
  TLxIndx ix;
  ix.FileNameSet(Name);
  ix.BaseStamp = Stamp1;
  ASSERT_TRUE(ix.IndxCreate());

  TLxIndx matching;
  matching.FileNameSet(Name);
  matching.BaseStamp = Stamp1;
  EXPECT_TRUE(matching.IndxStampUpdate(Stamp2));
  EXPECT_EQ(FileBytes(Name).substr(24, 6), Stamp2.BytesGet());

  // Its holder saw Stamp1, but the index has moved on since: it stays as it is.
  TLxIndx stale;
  stale.FileNameSet(Name);
  stale.BaseStamp = Stamp1;
  EXPECT_FALSE(stale.IndxStampUpdate(Stamp3));
  EXPECT_EQ(FileBytes(Name).substr(24, 6), Stamp2.BytesGet());
  EXPECT_EQ(FileBytes(Name)[31], char(0));

  TLxIndx missing;
  missing.FileNameSet(Tmp / "none.LXi");
  EXPECT_FALSE(missing.IndxStampUpdate(Stamp3));
  EXPECT_FALSE(missing.Exists());
}

// A lock byte left by a program that ended: the box comes back after n seconds (2 for 255)
// until the user gives up; Retry after the holder let go opens the index.
TEST_F(TIndxTest, LockByteLeftSetIsWaitedFor) {
  const std::pair<char, int> cases[] = {{char(255), 2}, {char(5), 5}};
  for (auto [lock, seconds] : cases) {
    TLxIndx ix;
    ix.FileNameSet(Name);
    ix.BaseStamp = Stamp1;
    ASSERT_TRUE(ix.IndxCreate());
    FileByteSet(Name, 31, lock);
    User.Calls.clear();
    User.Answer(mrAbort);
    EXPECT_FALSE(ix.IndxOpen());
    ASSERT_EQ(User.Calls.size(), 1u);
    const TPromptCall &box = User.Calls[0];
    EXPECT_EQ(box.Caption, "LxIndx - Сообщение");
    EXPECT_EQ(box.IntervalMs, seconds * 1000);
    EXPECT_EQ(box.Text, "\rИндексный файл\r" + Name + "\rуже открыт и используется для работы!\r" +
                            "\rЧерез " + std::to_string(seconds) +
                            " сек. будет осуществлена\rновая попытка открытия файла.\r");
    EXPECT_EQ(ix.Held, 0);
    EXPECT_FALSE(ix.Opened());

    User.Then([this](const TPromptCall &) {
      FileByteSet(Name, 31, 0);
      return mrRetry;
    });
    EXPECT_TRUE(ix.IndxOpen());
    EXPECT_TRUE(ix.IndxClose());
  }
}

TEST_F(TIndxTest, ForeignFileIsRefused) {
  FileBytesWrite(Name, "LxIndx  20071113" + std::string(16, '\0'));
  TLxIndx ix;
  ix.FileNameSet(Name);
  User.Answer(mrCancel);
  EXPECT_FALSE(ix.IndxOpen());
  ASSERT_EQ(User.Calls.size(), 1u);
  EXPECT_EQ(User.Calls[0].Text,
            "\rФайл: " + Name + "\rне является индексным файлом формата LxIndx!\r");
  EXPECT_FALSE(ix.IndxHeaderCheck());
  EXPECT_EQ(User.Calls.size(), 1u);
}

// The index of a card file and the lookups through it.
struct TIndUsTest : ::testing::Test {
  TTempFolder Tmp;
  std::string Base = Tmp / "Firm.LXB";
  std::string Index = Tmp / "Firm.LXi";
  TScriptedPrompt User;

  // The index as IndxControl leaves it, checked against the record file.
  bool Control(bool checkHeader, bool testHold, bool checkStamp, bool rebuild, TLxIndUs &ix) {
    TLxBase base;
    base.FileNameSet(Base);
    EXPECT_TRUE(base.BaseOpen());
    EXPECT_TRUE(base.RecordGo(1));
    ix.BaseNameSet(Base);
    ix.BaseStamp = base.Stamp;
    bool ok = ix.IndxControl(checkHeader, testHold, checkStamp, rebuild, base);
    EXPECT_TRUE(base.BaseClose());
    return ok;
  }
  // The entries of the index file as "key1:key2@position".
  std::vector<std::string> Entries() {
    TLxIndx ix;
    ix.FileNameSet(Index);
    std::vector<std::string> out;
    EXPECT_TRUE(ix.IndxOpen());
    EXPECT_TRUE(ix.IndxLoad());
    EXPECT_TRUE(ix.IndxClose());
    for (int32_t i = 0; i < ix.Count(); ++i)
      out.push_back(ix.Key1[size_t(i)] + ":" + ix.Key2[size_t(i)] + "@" +
                    std::to_string(ix.Values[0][size_t(i)]));
    return out;
  }
  TD_Class BaseStamp() {
    TLxBase base;
    base.FileNameSet(Base);
    EXPECT_TRUE(base.BaseStampRead());
    return base.Stamp;
  }
  TD_Class IndexStamp() {
    TLxIndx ix;
    ix.FileNameSet(Index);
    EXPECT_TRUE(ix.IndxStampRead());
    return ix.IndexStamp;
  }
  // Locates the code in the record file; the position found, 0 when not found.
  int32_t Locate(const std::string &code) {
    TLxBase base;
    base.FileNameSet(Base);
    EXPECT_TRUE(base.BaseOpen());
    TLxIndUs ix;
    ix.BaseNameSet(Base);
    int32_t pos = ix.RecordLocate(base, "К", code, 1) ? base.Pos : 0;
    EXPECT_TRUE(base.BaseClose());
    return pos;
  }
};

// Cards are indexed by К, groups by Г (the first of the two in the record), records with
// neither are left out; the index takes the record file's stamp.
TEST_F(TIndUsTest, BuildIndexesEveryRecordAfterTheSystemRecords) {
  auto pos = RecordsAppend(Base, {{{"К", "Код"}, {"Г", "Группа"}},
                                  {{"Н", "Без кода"}},
                                  {{"Г", "7"}, {"К", "8"}},
                                  {{"Н", "Иванов"}, {"К", "0012"}, {"К", "0013"}}});
  TLxIndUs ix;
  ASSERT_TRUE(Control(false, false, false, false, ix));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Г:7@" + std::to_string(pos[2]),
                                                 "К:0012@" + std::to_string(pos[3])}));
  EXPECT_EQ(IndexStamp().Compare(BaseStamp()), 0);
  EXPECT_EQ(FileBytes(Index)[31], char(0));
  EXPECT_EQ(User.Calls.size(), 0u);
}

// A damaged record met by the build is a read error of the record file: the walk stops there
// (the next record's seek would clear the bit) and the index is not saved as the file's.
TEST_F(TIndUsTest, BuildStopsAtADamagedRecordAndLeavesTheIndexStale) {
  auto pos = RecordsAppend(Base, {{{"К", "Код"}}, {{"К", "1"}}, {{"К", "2"}}});
  std::string bytes = FileBytes(Base);
  const std::string junk = std::string("Z\0z\0\0\0junk", 10); // an end marker with data after it
  bytes.replace(size_t(LxBaseHeaderSize + pos[1] + LxBaseLinkSize), junk.size(), junk);
  FileBytesWrite(Base, bytes);
  TLxIndUs ix;
  User.Answer(mrCancel);
  EXPECT_FALSE(Control(false, false, false, false, ix));
  EXPECT_NE(IndexStamp().Compare(BaseStamp()), 0);
  ASSERT_EQ(User.Calls.size(), 1u);
  EXPECT_EQ(User.Calls[0].Caption, "Внимание! Ошибка!");
  EXPECT_EQ(User.Calls[0].Text, "\rОшибка построения индексного файла!" + Index +
                                    "\r\rСообщите об этом обслуживающему персоналу.\r");
  EXPECT_EQ(User.Calls[0].Button1, "Завершить");
}

// After a change by a program that does not keep the index, lookups read the record file;
// the check with the stamp comparison rebuilds the index, and it is used again.
TEST_F(TIndUsTest, StaleIndexFallsBackToTheScanUntilRebuilt) {
  auto pos = CardFileMake(Base, {"1", "2", "3"});
  TLxIndUs ix;
  ASSERT_TRUE(Control(false, false, false, false, ix));
  EXPECT_EQ(Locate("2"), pos[1]);

  // The index leads "3" to the record of "1": a lookup that trusted it would answer 1's place.
  {
    TLxIndx raw;
    raw.FileNameSet(Index);
    ASSERT_TRUE(raw.IndxOpen() && raw.IndxLoad());
    raw.Values[0][size_t(raw.KeyFind("К", "3"))] = pos[0];
    ASSERT_TRUE(raw.IndxSave() && raw.IndxClose());
  }
  EXPECT_EQ(Locate("3"), pos[2]);

  auto added = RecordsAppend(Base, {{{"К", "4"}}});
  TLxIndUs stale;
  stale.BaseNameSet(Base);
  stale.BaseStamp = BaseStamp();
  ASSERT_TRUE(stale.IndxStampRead());
  EXPECT_FALSE(stale.StampMatch());
  EXPECT_EQ(Locate("4"), added[0]);

  // Without the stamp comparison the stale index is kept.
  TLxIndUs kept;
  ASSERT_TRUE(Control(true, true, false, false, kept));
  EXPECT_NE(IndexStamp().Compare(BaseStamp()), 0);

  TLxIndUs rebuilt;
  ASSERT_TRUE(Control(true, true, true, false, rebuilt));
  EXPECT_EQ(IndexStamp().Compare(BaseStamp()), 0);
  EXPECT_EQ(Entries(), (std::vector<std::string>{
                           "К:1@" + std::to_string(pos[0]), "К:2@" + std::to_string(pos[1]),
                           "К:3@" + std::to_string(pos[2]), "К:4@" + std::to_string(added[0])}));
  EXPECT_EQ(User.Calls.size(), 0u);
}

// A card removed by an operation that gives the index the new stamp leaves its entry behind,
// and its first slot, now free, still holds its code: the lookup must not find it there.
TEST_F(TIndUsTest, EntryOfARemovedCardIsNotTrusted) {
  auto pos = CardFileMake(Base, {"1", "2"});
  TLxIndUs ix;
  ASSERT_TRUE(Control(false, false, false, false, ix));
  TD_Class before = BaseStamp();
  CardRemove(Base, "2");
  TLxIndx update;
  update.BaseNameSet(Base);
  update.BaseStamp = before;
  ASSERT_TRUE(update.IndxStampUpdate(BaseStamp()));

  EXPECT_EQ(Locate("2"), 0);
  EXPECT_EQ(Locate("1"), pos[0]);
}

TEST_F(TIndUsTest, ControlMakesAMissingOrForeignIndexAnew) {
  auto pos = CardFileMake(Base, {"5"});
  const std::string expected = "К:5@" + std::to_string(pos[0]);
  TLxIndUs missing;
  ASSERT_TRUE(Control(true, true, true, false, missing));
  EXPECT_EQ(Entries(), std::vector<std::string>{expected});

  FileBytesWrite(Index, "not an index at all, just text..");
  TLxIndUs foreign;
  ASSERT_TRUE(Control(true, true, true, false, foreign));
  EXPECT_EQ(Entries(), std::vector<std::string>{expected});
  EXPECT_EQ(User.Calls.size(), 0u);
}

// A damaged header's key widths size nothing: an index without entries takes the start widths
// when loaded, and a rebuild makes its entries for the keys it meets.
TEST_F(TIndUsTest, WidthsOfADamagedHeaderSizeNoEntry) {
  auto pos = CardFileMake(Base, {"1", "2"});
  FileBytesWrite(Index, Header(825294863, 1 << 30, TD_Class()));
  {
    TLxIndx loaded;
    loaded.FileNameSet(Index);
    ASSERT_TRUE(loaded.IndxOpen() && loaded.IndxLoad());
    EXPECT_EQ(loaded.KeyAdd("К", "9"), 0);
    EXPECT_EQ(loaded.EntrySize(), 32);
    ASSERT_TRUE(loaded.IndxClose());
  }
  TLxIndUs rebuilt;
  ASSERT_TRUE(Control(true, true, true, false, rebuilt));
  EXPECT_EQ(FileBytes(Index).size(), 32u + 2 * 32u);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"К:1@" + std::to_string(pos[0]),
                                                 "К:2@" + std::to_string(pos[1])}));
  EXPECT_EQ(User.Calls.size(), 0u);
}

// An index left held by a program that ended: after "Отмена" in the timed box the user is
// asked; "Отменить" fails the check, "Разрешить" makes the index anew.
TEST_F(TIndUsTest, IndexLeftHeldIsMadeAnewWhenAllowed) {
  auto pos = CardFileMake(Base, {"5"});
  TLxIndUs first;
  ASSERT_TRUE(Control(false, false, false, false, first));
  FileByteSet(Index, 31, char(255));

  User.Answer(mrAbort).Answer(mrCancel).Answer(mrCancel);
  TLxIndUs refused;
  EXPECT_FALSE(Control(true, true, false, false, refused));
  ASSERT_EQ(User.Calls.size(), 3u);
  EXPECT_NE(User.Calls[0].Text.find("уже открыт"), std::string::npos);
  EXPECT_EQ(User.Calls[1].Caption, "Внимание!");
  EXPECT_EQ(User.Calls[1].Text, "\rЗакрыт доступ к индексному файлу!\r" + Index +
                                    "\r\rЕсли ошибка возникла после сбоя программы, то"
                                    "\rдля восстановления доступа нажмите \"Разрешить\".\r");
  EXPECT_EQ(User.Calls[1].Button1, "Разрешить");
  EXPECT_EQ(User.Calls[1].Button2, "Отменить");
  EXPECT_EQ(User.Calls[2].Caption, "Внимание! Ошибка!");
  EXPECT_EQ(User.Calls[2].Text, "\rНет прав доступа к индексному файлу!" + Index +
                                    "\r\rСообщите об этом обслуживающему персоналу.\r");
  EXPECT_EQ(FileBytes(Index)[31], char(255));

  User.Calls.clear();
  User.Answer(mrAbort).Answer(mrOK);
  TLxIndUs allowed;
  EXPECT_TRUE(Control(true, true, false, false, allowed));
  EXPECT_EQ(User.Calls.size(), 2u);
  EXPECT_EQ(FileBytes(Index)[31], char(0));
  EXPECT_EQ(Entries(), std::vector<std::string>{"К:5@" + std::to_string(pos[0])});
}

// One object looks codes up again and again, keeping the entries it hashed; whatever another
// opener does to the index in between shows at the next lookup: an entry changed in place
// (same size, widths and stamp), the file replaced, held elsewhere, removed.
TEST_F(TIndUsTest, RepeatedLookupsSeeEachChangeOfTheIndexByAnotherOpener) {
  auto pos = CardFileMake(Base, {"1", "2", "3"});
  TLxIndUs built;
  ASSERT_TRUE(Control(false, false, false, false, built));
  TLxIndUs ix;
  ix.BaseNameSet(Base);
  auto value = [&](const std::string &code) {
    int32_t v = 0;
    bool held = ix.IndxEnsureOpen();
    bool found = held && ix.ValueFind("К", code, v);
    EXPECT_TRUE(!held || ix.IndxClose());
    EXPECT_EQ(FileBytes(Index)[31], char(0));
    return found ? v : -1;
  };
  EXPECT_EQ(value("3"), pos[2]);
  EXPECT_EQ(value("3"), pos[2]);

  {
    TLxIndx raw;
    raw.FileNameSet(Index);
    ASSERT_TRUE(raw.IndxOpen() && raw.IndxLoad());
    raw.Values[0][size_t(raw.KeyFind("К", "3"))] = pos[0];
    ASSERT_TRUE(raw.IndxSave() && raw.IndxClose());
  }
  EXPECT_EQ(value("3"), pos[0]);

  const std::string other = Tmp / "Other.LXi";
  FileBytesWrite(other, Header(2, 14, IndexStamp()) + Entry("К", 2, "1", 14, pos[0]) +
                            Entry("К", 2, "2", 14, pos[2]) + Entry("К", 2, "3", 14, pos[2]));
  ASSERT_TRUE(OsFileRename(other, Index));
  EXPECT_EQ(value("2"), pos[2]);

  {
    TOsFile holder;
    ASSERT_TRUE(holder.OpenReadWrite(Index));
    User.Answer(mrAbort);
    EXPECT_EQ(value("1"), -1);
    ASSERT_EQ(User.Calls.size(), 1u);
    EXPECT_NE(User.Calls[0].Text.find("Ошибка открытия индексного файла!"), std::string::npos);
  }
  EXPECT_EQ(value("1"), pos[0]);

  ASSERT_TRUE(OsFileDelete(Index));
  EXPECT_EQ(value("1"), -1);
  EXPECT_EQ(FileBytes(Index).size(), 32u); // made anew, empty
  EXPECT_EQ(User.Calls.size(), 1u);
}

// "Разрешить" on an index that another program has open must not wipe it under that program:
// making it anew fails like an open does.
TEST_F(TIndUsTest, IndexOpenElsewhereIsNotWiped) {
  CardFileMake(Base, {"5"});
  TLxIndUs first;
  ASSERT_TRUE(Control(false, false, false, false, first));
  const std::string before = FileBytes(Index);

  TOsFile other;
  ASSERT_TRUE(other.OpenReadWrite(Index));
  // Its header cannot be read either, which makes it a candidate for making anew.
  User.Answer(mrAbort).Answer(mrAbort).Answer(mrCancel);
  TLxIndUs ix;
  EXPECT_FALSE(Control(true, true, false, false, ix));
  ASSERT_EQ(User.Calls.size(), 3u);
  EXPECT_NE(User.Calls[0].Text.find("Ошибка открытия индексного файла!"), std::string::npos);
  EXPECT_NE(User.Calls[1].Text.find("Ошибка создания индексного файла!"), std::string::npos);
  EXPECT_EQ(User.Calls[2].Text, "\rОшибка создания индексного файла!" + Index +
                                    "\r\rСообщите об этом обслуживающему персоналу.\r");
  other.Close();
  EXPECT_EQ(HexOf(FileBytes(Index)), HexOf(before));
}

} // namespace
