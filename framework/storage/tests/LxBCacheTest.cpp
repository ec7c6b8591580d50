#include "framework/storage/LxBCache.h"
#include "framework/storage/LxBUse.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace {

// The snapshots from the front as "code(counter)", the boundary marked by '|' before it.
std::string Order(TLxBCache &cache) {
  std::string out;
  TLxBase *snapshot = nullptr;
  for (bool more = cache.First(snapshot); more; more = cache.Next(snapshot)) {
    if (!out.empty())
      out += ' ';
    out += snapshot->FieldGet("К", "?") + "(" + std::to_string(cache.CursorNode()->Counter) + ")";
  }
  return out;
}

TLxBCacheNode *Add(TLxBCache &cache, const std::string &code, int32_t counter = 1,
                   int32_t pos = 0) {
  TLxBase base;
  base.ItemAdd("К", code);
  base.Pos = pos;
  return cache.Add(counter, base, true);
}

// Cursor to the snapshot of the code.
bool Seek(TLxBCache &cache, const std::string &code) {
  TLxBase *snapshot = nullptr;
  for (bool more = cache.First(snapshot); more; more = cache.Next(snapshot))
    if (snapshot->FieldGet("К", "") == code)
      return true;
  return false;
}

void Hit(TLxBCache &cache, const std::string &code) {
  ASSERT_TRUE(Seek(cache, code)) << code;
  cache.MoveUp();
}

// The keyed lookup lands where a visit from the first snapshot would, through adds, hits,
// updates that change the key, deletes and clears, snapshots sharing a value included.
TEST(LxBCache, FindAnswersAsTheVisitInOrder) {
  TLxBCache cache;
  const auto check = [&](const std::string &Where) {
    for (const char *code : {"A", "B", "C", "D", "E", ""}) {
      // The visit's answer: the position of the first snapshot holding the code.
      int32_t visited = -1;
      TLxBase *snapshot = nullptr;
      for (bool more = cache.First(snapshot); more && visited < 0; more = cache.Next(snapshot))
        if (snapshot->FieldGet("К", "") == code)
          visited = snapshot->Pos;
      snapshot = nullptr;
      const bool found = cache.Find("К", code, snapshot);
      EXPECT_EQ(found, visited >= 0) << Where << ": " << code;
      if (found && visited >= 0) {
        EXPECT_EQ(snapshot->Pos, visited) << Where << ": " << code;
        EXPECT_EQ(cache.CursorNode()->Base.get(), snapshot) << Where;
      }
    }
  };
  check("empty");
  Add(cache, "A", 1, 1);
  Add(cache, "B", 1, 2);
  EXPECT_TRUE(Seek(cache, "A")); // the index is made on the first lookup
  check("two");
  Add(cache, "A", 1, 3); // a second snapshot of A, now first
  Add(cache, "C", 1, 4);
  check("added after the first lookup");
  Hit(cache, "B");
  TLxBase *snapshot = nullptr;
  ASSERT_TRUE(cache.Find("К", "A", snapshot));
  cache.MoveUp();
  cache.MoveUp(); // the later A goes ahead of B
  check("hits");
  ASSERT_TRUE(cache.Find("К", "C", snapshot));
  TLxBase other;
  other.ItemAdd("К", "D");
  other.Pos = 5;
  cache.Update(other, false);
  check("C changed to D");
  EXPECT_FALSE(cache.Find("К", "C", snapshot));
  ASSERT_TRUE(cache.Find("К", "A", snapshot));
  cache.Delete();
  check("the first A deleted");
  ASSERT_TRUE(cache.Find("К", "A", snapshot));
  EXPECT_EQ(snapshot->Pos, 1);
  cache.Clear();
  check("cleared");
  Add(cache, "E", 1, 6);
  check("after the clear");
}

// The keyed lookup logs the steps of the visit it stands for: "LxBCache.First", then
// "LxBCache.Next" for each snapshot passed, for every one of them when none holds the code.
TEST(LxBCache, FindLogsTheStepsOfTheVisit) {
  TTempFolder logs;
  LogFileDefine(logs.Path(), "Test: ", 0, 20);
  LogFileEnable();
  TLxBCache cache;
  const auto steps = [&](const std::string &code) {
    LogWrite(20, "mark");
    TLxBase *snapshot = nullptr;
    cache.Find("К", code, snapshot);
    const auto files = OsFolderList(logs.Path(), false, true);
    const std::string text = files.empty() ? std::string() : FileBytes(logs / files[0]);
    std::string out;
    for (size_t at = text.rfind("mark"); (at = text.find("LxBCache.", at)) != std::string::npos;)
      out += text.substr(at + 9, text.find('\r', at) - at - 9) + " ", at += 9;
    return out;
  };
  EXPECT_EQ(steps("A"), "First ");
  Add(cache, "A");
  Add(cache, "B");
  Add(cache, "C"); // C, B, A
  EXPECT_EQ(steps("C"), "First ");
  EXPECT_EQ(steps("A"), "First Next Next ");
  EXPECT_EQ(steps("Z"), "First Next Next Next ");
  LogFileDisable();
}

TEST(LxBCache, OrderOfUse) {
  TLxBCache cache;
  Add(cache, "A");
  Add(cache, "B");
  Add(cache, "C");
  EXPECT_EQ(Order(cache), "C(1) B(1) A(1)");
  Hit(cache, "A");
  EXPECT_EQ(Order(cache), "A(2) C(1) B(1)");
  Hit(cache, "B"); // reached 2 after A
  EXPECT_EQ(Order(cache), "A(2) B(2) C(1)");
  Hit(cache, "B");
  Hit(cache, "A");
  EXPECT_EQ(Order(cache), "B(3) A(3) C(1)");

  // New snapshots go in front of the ones never hit, the newest first.
  Add(cache, "D");
  EXPECT_EQ(Order(cache), "B(3) A(3) D(1) C(1)");
  // A snapshot brought back to 1 leads its run and takes the next new one behind it.
  TLxBCacheNode *e = Add(cache, "E", 2);
  EXPECT_EQ(Order(cache), "B(3) A(3) E(2) D(1) C(1)");
  cache.CounterChange(e, -1);
  EXPECT_EQ(Order(cache), "B(3) A(3) E(1) D(1) C(1)");
  Add(cache, "F");
  EXPECT_EQ(Order(cache), "B(3) A(3) F(1) E(1) D(1) C(1)");
  ASSERT_TRUE(Seek(cache, "B"));
  cache.CounterChange(cache.CursorNode(), -2);
  EXPECT_EQ(Order(cache), "A(3) B(1) F(1) E(1) D(1) C(1)");
  Add(cache, "G");
  EXPECT_EQ(Order(cache), "A(3) G(1) B(1) F(1) E(1) D(1) C(1)");
  cache.CounterChange(nullptr, 1); // the sentinel: nothing
  EXPECT_EQ(Order(cache), "A(3) G(1) B(1) F(1) E(1) D(1) C(1)");

  // A first hit leads no further than the last snapshot hit as often: the run's first, one in
  // its middle and its last, each time a new snapshot still going first among those never hit.
  Hit(cache, "G");
  EXPECT_EQ(Order(cache), "A(3) G(2) B(1) F(1) E(1) D(1) C(1)");
  Hit(cache, "E");
  EXPECT_EQ(Order(cache), "A(3) G(2) E(2) B(1) F(1) D(1) C(1)");
  Add(cache, "H");
  Hit(cache, "C");
  EXPECT_EQ(Order(cache), "A(3) G(2) E(2) C(2) H(1) B(1) F(1) D(1)");
  Add(cache, "I");
  EXPECT_EQ(Order(cache), "A(3) G(2) E(2) C(2) I(1) H(1) B(1) F(1) D(1)");
}

// Deleting under the cursor goes on with the following snapshot; the ring's sentinel lies
// between the last and the first.
TEST(LxBCache, DeleteAndTheRing) {
  TLxBCache cache;
  TLxBase *snapshot = nullptr;
  EXPECT_FALSE(cache.Prev(snapshot));
  EXPECT_FALSE(cache.Next(snapshot));
  Add(cache, "A");
  Add(cache, "B");
  Add(cache, "C"); // C B A; C is the boundary
  ASSERT_TRUE(cache.First(snapshot));
  cache.Delete();
  ASSERT_NE(cache.CursorNode(), nullptr);
  EXPECT_EQ(cache.CursorNode()->Base->FieldGet("К", ""), "B");
  EXPECT_FALSE(cache.Prev(snapshot)); // the sentinel
  ASSERT_TRUE(cache.Next(snapshot));  // past it to the first
  EXPECT_EQ(snapshot->FieldGet("К", ""), "B");
  // The boundary followed the deleted node: a new snapshot goes in front of B.
  Add(cache, "D");
  EXPECT_EQ(Order(cache), "D(1) B(1) A(1)");
  ASSERT_TRUE(Seek(cache, "A"));
  cache.Delete();
  EXPECT_EQ(cache.CursorNode(), nullptr);
  ASSERT_TRUE(cache.Prev(snapshot)); // from the sentinel back to the last
  EXPECT_EQ(snapshot->FieldGet("К", ""), "B");
  EXPECT_EQ(Order(cache), "D(1) B(1)");
}

TEST(LxBCache, SnapshotsTakeItemsPositionAndSizes) {
  TLxBCache cache;
  EXPECT_EQ(cache.RecordSize, 0);
  TLxBase base;
  base.RecordSizeSet(64);
  base.ItemAdd("К", "1");
  base.ItemAdd("Н", "Имя");
  base.Pos = 192;
  cache.Add(1, base, false);
  EXPECT_EQ(base.Items().size(), 2u); // copied
  EXPECT_EQ(cache.RecordSize, 64);
  EXPECT_EQ(cache.HeaderSize, 48);
  ASSERT_TRUE(Seek(cache, "1"));
  EXPECT_EQ(cache.CursorNode()->Base->Pos, 192);
  EXPECT_EQ(cache.CursorNode()->Base->FieldGet("Н", ""), "Имя");

  base.FieldSet("Н", "Другое");
  base.Pos = 320;
  cache.Update(base, true);
  EXPECT_TRUE(base.Items().empty()); // moved
  EXPECT_EQ(cache.CursorNode()->Base->Pos, 320);
  EXPECT_EQ(cache.CursorNode()->Base->FieldGet("Н", ""), "Другое");
  cache.Clear();
  EXPECT_TRUE(cache.Empty());
  EXPECT_EQ(cache.RecordSize, 0);
}

// The cache of a record use follows what other programs do to the file.
struct TCacheStepTest : ::testing::Test {
  TTempFolder Tmp;
  std::string Name = Tmp / "Firm.LXB";
  TLxBUse Use;
  TScriptedPrompt User;

  void SetUp() override { Use.FileNameSet(Name); }
  // A lookup of the card layer that missed the cache: read from the file, then a snapshot.
  void Read(const std::string &code) {
    TLxBase base;
    base.FileNameSet(Name);
    ASSERT_TRUE(base.BaseOpen());
    ASSERT_TRUE(base.RecordGo(1) && base.RecordFind("К", code) && base.View()) << code;
    Use.Cache.Add(1, base, true);
    ASSERT_TRUE(base.BaseClose());
    Use.StampSeen = base.Stamp;
  }
  // Each snapshot as "code:name@position".
  std::string Snapshots() {
    std::string out;
    TLxBase *s = nullptr;
    for (bool more = Use.Cache.First(s); more; more = Use.Cache.Next(s))
      out += (out.empty() ? "" : " ") + s->FieldGet("К", "") + ":" + s->FieldGet("Н", "") + "@" +
             std::to_string(s->Pos);
    return out;
  }
};

TEST_F(TCacheStepTest, CardDeletedElsewhereIsDropped) {
  auto pos = CardFileMake(Name, {"1", "2", "3"});
  Read("1");
  Read("2");
  Read("3");
  EXPECT_FALSE(Use.StampChanged());

  CardRemove(Name, "2");
  EXPECT_TRUE(Use.StampChanged());
  Use.CacheKeepInStep();
  EXPECT_EQ(Snapshots(),
            "3:Карточка 3@" + std::to_string(pos[2]) + " 1:Карточка 1@" + std::to_string(pos[0]));
  EXPECT_FALSE(Use.StampChanged());

  // A slot freed and taken again by another record: its snapshot takes that record.
  CardRemove(Name, "3");
  auto added = RecordsAppend(Name, {{{"К", "4"}, {"Н", "Новая"}}});
  EXPECT_EQ(added[0], pos[2]);
  EXPECT_TRUE(Use.FindCacheUpdate());
  EXPECT_EQ(Snapshots(),
            "4:Новая@" + std::to_string(pos[2]) + " 1:Карточка 1@" + std::to_string(pos[0]));
  EXPECT_FALSE(Use.StampChanged());
  EXPECT_EQ(User.Calls.size(), 0u);
}

TEST_F(TCacheStepTest, ChangedSlotSizeDropsEverySnapshot) {
  TTempFolder logs;
  LogFileDefine(logs.Path(), "Test: ", 0, 20);
  LogFileEnable();
  CardFileMake(Name, {"1", "2"});
  Read("1");
  Read("2");
  {
    TLxBase base;
    base.FileNameSet(Name);
    base.RecordSizeSet(64);
    ASSERT_TRUE(base.BaseCreate());
  }
  CardFileMake(Name, {"1", "2"});
  EXPECT_TRUE(Use.FindCacheUpdate());
  EXPECT_TRUE(Use.Cache.Empty());
  EXPECT_EQ(Use.Cache.RecordSize, 64);
  LogFileDisable();
  auto files = OsFolderList(logs.Path(), false, true);
  ASSERT_EQ(files.size(), 1u);
  EXPECT_NE(FileBytes(logs / files[0])
                .find("LxBUse: FindCacheUpdate: Зафиксировано изменение HeaderSize или RecordSize"),
            std::string::npos);
}

TEST_F(TCacheStepTest, NothingToBringInStep) {
  EXPECT_FALSE(Use.FindCacheUpdate()); // empty cache
  CardFileMake(Name, {"1"});
  Read("1");
  Use.CacheCount = 0;
  EXPECT_FALSE(Use.FindCacheUpdate()); // inactive
  Use.CacheEnable();                   // from 0: starts empty
  EXPECT_TRUE(Use.Cache.Empty());
  TLxBUse unnamed;
  EXPECT_FALSE(unnamed.FindCacheUpdate());
  EXPECT_FALSE(unnamed.StampChanged());
}

} // namespace
