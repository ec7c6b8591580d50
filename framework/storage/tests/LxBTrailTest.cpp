// What holds of a record file know of the holds before them: the run of appends, a reader that
// follows it, and appends and free slots taken without a walk, always as the file says.
#include "framework/storage/LxBFollow.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/tests/StoreFiles.h"
#include "testkit/TestKit.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <thread>

namespace {

void Put(TLxBase &Base, const std::string &Code, size_t Size = 8) {
  Base.ItemsClear();
  Base.ItemAdd("К", Code);
  Base.ItemAdd("Н", std::string(Size, 'n'));
}

int32_t Add(TLxBase &Base, const std::string &Code, size_t Size = 8) {
  Put(Base, Code, Size);
  EXPECT_TRUE(Base.Append()) << Code;
  return Base.Pos;
}

// A hold of its own that appends one card.
void AddHeld(const std::string &Name, const std::string &Code) {
  TLxBase b;
  b.FileNameSet(Name);
  ASSERT_TRUE(b.BaseOpen());
  Add(b, Code);
  ASSERT_TRUE(b.BaseClose());
}

// Runs Work on a thread of its own, whose holds know nothing of this thread's: another
// program, as far as the file is concerned. Stamps count milliseconds, so it waits one out.
void OtherProgram(const std::function<void()> &Work) {
  StampMoveOn();
  std::thread(Work).join();
}

struct LxBTrailTest : ::testing::Test {
  TScriptedPrompt Prompt;
  TTempFolder Dir;
  std::string Name = Dir / "Trail.LXB";
};

} // namespace

// A run of holds that only append keeps one epoch, and each hold learns the first slots of the
// records appended before it; a hold that only reads leaves the run as it is. Every other
// change of the file, by this program or another, begins a new run.
TEST_F(LxBTrailTest, AppendsMakeOneRunUntilTheFileIsChangedOtherwise) {
  const struct {
    const char *What;
    std::function<void(const std::string &Name, int32_t First)> Change;
  } cases[] = {
      {"a record rewritten by another program",
       [](const std::string &Name, int32_t First) {
         OtherProgram([&] {
           TLxBase b;
           b.FileNameSet(Name);
           ASSERT_TRUE(b.BaseOpen() && b.SlotGo(First) && b.Edit());
           b.FieldSet("Н", "changed");
           ASSERT_TRUE(b.Update() && b.BaseClose());
         });
       }},
      {"a record emptied by its update",
       [](const std::string &Name, int32_t First) {
         TLxBase b;
         b.FileNameSet(Name);
         ASSERT_TRUE(b.BaseOpen() && b.SlotGo(First) && b.Edit());
         b.ItemsClear();
         b.Update();
         ASSERT_TRUE(b.BaseClose());
       }},
      {"a record removed",
       [](const std::string &Name, int32_t First) {
         TLxBase b;
         b.FileNameSet(Name);
         ASSERT_TRUE(b.BaseOpen() && b.SlotGo(First) && b.Delete() && b.BaseClose());
       }},
      {"an append that failed on its way",
       [this](const std::string &Name, int32_t) {
         TLxBase b;
         b.FileNameSet(Name);
         ASSERT_TRUE(b.BaseOpen());
         Put(b, "X", 300);
         b.WriteFailing = 2;
         Prompt.Answer(mrAbort);
         EXPECT_FALSE(b.Append());
         b.WriteFailing = 0;
         b.Error.Clear();
         ASSERT_TRUE(b.BaseClose());
       }},
      {"an append by another program",
       [](const std::string &Name, int32_t) { OtherProgram([&] { AddHeld(Name, "X"); }); }},
      {"the file put back as it was before the last hold",
       [](const std::string &Name, int32_t) { FileBytesWrite(Name, FileBytes(Name + ".old")); }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    TLxBase base;
    base.FileNameSet(Name);
    ASSERT_TRUE(base.BaseCreate());
    ASSERT_TRUE(base.BaseOpen());
    const uint64_t epoch = base.TrailEpoch();
    EXPECT_NE(epoch, 0u);
    const int32_t a = Add(base, "A"), b = Add(base, "B");
    EXPECT_EQ(base.TrailCount(), 2u);
    ASSERT_TRUE(base.BaseClose());
    EXPECT_EQ(base.TrailEpoch(), 0u) << "nothing while not held";
    FileBytesWrite(Name + ".old", FileBytes(Name));

    ASSERT_TRUE(base.BaseOpen());
    ASSERT_TRUE(base.RecordLast() && base.View());
    ASSERT_TRUE(base.BaseClose());
    StampMoveOn();
    ASSERT_TRUE(base.BaseOpen());
    EXPECT_EQ(base.TrailEpoch(), epoch);
    ASSERT_EQ(base.TrailCount(), 2u);
    EXPECT_EQ(base.TrailAt(0), a);
    EXPECT_EQ(base.TrailAt(1), b);
    EXPECT_EQ(base.TrailAt(2), -1);
    const int32_t d = Add(base, "C");
    EXPECT_EQ(base.TrailCount(), 3u);
    EXPECT_EQ(base.TrailAt(2), d);
    ASSERT_TRUE(base.BaseClose());

    c.Change(Name, a);
    ASSERT_TRUE(base.BaseOpen());
    EXPECT_NE(base.TrailEpoch(), epoch);
    EXPECT_EQ(base.TrailCount(), 0u);
    Add(base, "D");
    EXPECT_EQ(base.TrailCount(), 1u);
    ASSERT_TRUE(base.BaseClose());
  }
}

// This program's update of a record keeps the run: an entry of its own, marked as a change in
// place, in the hold that made it and in the holds after it; a follower given a revisit sees the
// changed card again, and one without starts again.
TEST_F(LxBTrailTest, AnUpdateInPlaceGoesOnWithTheRun) {
  TLxBase base;
  base.FileNameSet(Name);
  ASSERT_TRUE(base.BaseCreate());
  ASSERT_TRUE(base.BaseOpen());
  const uint64_t epoch = base.TrailEpoch();
  Add(base, "S");
  const int32_t a = Add(base, "1");
  Add(base, "2");
  TLxBFollow follow, plain;
  std::string seen, plainSeen;
  const auto run = [&] {
    seen.clear();
    plainSeen.clear();
    const auto code = [](TLxBase &Card) {
      std::string c;
      EXPECT_TRUE(Card.FieldRead("К", c));
      return c;
    };
    EXPECT_TRUE(follow.Run(
        base, 1, [&] { seen += "| "; }, [&](TLxBase &Card) { seen += code(Card) + " "; },
        [&](TLxBase &Card) { seen += "~" + code(Card) + " "; }));
    EXPECT_TRUE(plain.Run(
        base, 1, [&] { plainSeen += "| "; },
        [&](TLxBase &Card) { plainSeen += code(Card) + " "; }));
  };
  run();
  EXPECT_EQ(seen, "| 1 2 ");
  ASSERT_TRUE(base.SlotGo(a) && base.Edit());
  // Grown past its slot: the record keeps its first slot and takes another.
  base.FieldSet("К", "11");
  base.FieldSet("Н", std::string(300, 'x'));
  ASSERT_TRUE(base.Update());
  EXPECT_EQ(base.TrailEpoch(), epoch);
  ASSERT_EQ(base.TrailCount(), 4u);
  EXPECT_EQ(base.TrailAt(3), a);
  EXPECT_TRUE(base.TrailEdited(3));
  EXPECT_FALSE(base.TrailEdited(2));
  run();
  EXPECT_EQ(seen, "~11 ");
  EXPECT_EQ(plainSeen, "| 11 2 ");
  ASSERT_TRUE(base.BaseClose());

  // The next hold learns the change with the appends; the system record's change is no card's.
  ASSERT_TRUE(base.BaseOpen());
  EXPECT_EQ(base.TrailEpoch(), epoch);
  EXPECT_TRUE(base.TrailEdited(3));
  ASSERT_TRUE(base.RecordGo(1) && base.Edit());
  base.FieldSet("Н", "system");
  ASSERT_TRUE(base.Update());
  Add(base, "3");
  run();
  EXPECT_EQ(seen, "3 ");
  ASSERT_TRUE(base.BaseClose());
}

// The follower visits every card once: all of them first, then only those appended since, by
// this hold or an earlier one; a change in place, another file or other system records make it
// start again. The records that a new file gets first are its system records, not cards.
TEST_F(LxBTrailTest, AFollowerReadsEachCardOnceWhileOnlyAppendsFollow) {
  TLxBase base;
  base.FileNameSet(Name);
  ASSERT_TRUE(base.BaseCreate());
  TLxBFollow follow;
  std::string seen;
  const auto run = [&](int32_t Sys) {
    seen.clear();
    return follow.Run(
        base, Sys, [&] { seen += "| "; },
        [&](TLxBase &Card) {
          std::string code;
          EXPECT_TRUE(Card.FieldRead("К", code));
          seen += code + " ";
        });
  };
  ASSERT_TRUE(base.BaseOpen());
  EXPECT_TRUE(run(1));
  EXPECT_EQ(seen, "| ");
  Add(base, "S");
  EXPECT_TRUE(run(1));
  EXPECT_EQ(seen, "") << "the system record";
  Add(base, "1");
  Add(base, "2");
  EXPECT_TRUE(run(1));
  EXPECT_EQ(seen, "1 2 ");
  ASSERT_TRUE(base.BaseClose());

  ASSERT_TRUE(base.BaseOpen());
  Add(base, "3");
  ASSERT_TRUE(base.BaseClose());
  AddHeld(Name, "4"); // another object of this program
  ASSERT_TRUE(base.BaseOpen());
  EXPECT_TRUE(run(1));
  EXPECT_EQ(seen, "3 4 ");
  EXPECT_TRUE(run(1));
  EXPECT_EQ(seen, "");
  EXPECT_TRUE(run(2));
  EXPECT_EQ(seen, "| 2 3 4 ");
  ASSERT_TRUE(base.RecordGo(3) && base.Edit());
  base.FieldSet("К", "22");
  ASSERT_TRUE(base.Update());
  EXPECT_TRUE(run(2));
  EXPECT_EQ(seen, "| 22 3 4 ");
  ASSERT_TRUE(base.BaseClose());

  OtherProgram([&] { AddHeld(Name, "5"); });
  ASSERT_TRUE(base.BaseOpen());
  EXPECT_TRUE(run(2));
  EXPECT_EQ(seen, "| 22 3 4 5 ");
  ASSERT_TRUE(base.BaseClose());

  TLxBase copy;
  copy.FileNameSet(Dir / "Copy.LXB");
  ASSERT_TRUE(copy.BaseCreate() && copy.BaseOpen());
  Add(copy, "S");
  Add(copy, "9");
  seen.clear();
  EXPECT_TRUE(follow.Run(
      copy, 1, [&] { seen += "| "; }, [&](TLxBase &) { seen += "c "; }));
  EXPECT_EQ(seen, "| c ");
  ASSERT_TRUE(copy.BaseClose());
}

// Holds in a row over a file with a long free chain, with another program's changes between
// some of them: each hold, which takes the last record and the free chain from the hold before
// when the file is as that one left it, writes the file byte for byte as the engine that reads
// everything anew for every operation.
TEST_F(LxBTrailTest, HoldsInARowWriteAsReadingTheFileForEveryOperation) {
  const std::string reference = Dir / "Reference.LXB";
  const auto hold = [](const std::string &File, bool Ahead,
                       const std::function<void(TLxBase &)> &Work) {
    TLxBase b;
    b.FileNameSet(File);
    b.ReadAhead = Ahead;
    ASSERT_TRUE(b.BaseOpen());
    Work(b);
    ASSERT_TRUE(b.Error.Ok());
    ASSERT_TRUE(b.BaseClose());
  };
  const auto removeEvery = [](TLxBase &B, int Step, int From) {
    for (int n = From; B.RecordGo(n); n += Step - 1)
      ASSERT_TRUE(B.Delete());
  };
  const std::vector<std::function<void(TLxBase &)>> steps = {
      [](TLxBase &B) {
        for (int i = 0; i < 60; ++i)
          Add(B, "A" + std::to_string(i), size_t(20 + 110 * (i % 3)));
      },
      [&](TLxBase &B) {
        removeEvery(B, 3, 2);
        Add(B, "B0", 250);
      },
      [](TLxBase &B) {
        Add(B, "B1", 20);
        Add(B, "B2", 300);
      },
      // Another program's: slots taken from the chain and freed again, the list's end moved.
      [](TLxBase &B) {
        Add(B, "O1", 200);
        ASSERT_TRUE(B.RecordGo(4) && B.Delete());
        ASSERT_TRUE(B.RecordLast() && B.Delete());
      },
      [](TLxBase &B) {
        Add(B, "B3", 400);
        Add(B, "B4", 10);
      },
      [](TLxBase &B) {
        ASSERT_TRUE(B.RecordGo(5) && B.Edit());
        B.FieldSet("Н", std::string(500, 'g'));
        ASSERT_TRUE(B.Update());
        Add(B, "B5", 100);
      },
      // Another program's again: the last record removed.
      [](TLxBase &B) { ASSERT_TRUE(B.RecordLast() && B.Delete()); },
      [](TLxBase &B) { Add(B, "B6", 100); },
  };
  const std::set<size_t> other = {3, 6};
  for (const std::string &file : {Name, reference}) {
    TLxBase b;
    b.FileNameSet(file);
    ASSERT_TRUE(b.BaseCreate());
  }
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    for (const std::string &file : {Name, reference}) {
      const bool ahead = file == Name;
      if (other.count(i))
        OtherProgram([&] { hold(file, ahead, steps[i]); });
      else
        hold(file, ahead, steps[i]);
    }
    ASSERT_EQ(HexOf(FileBytes(Name).substr(48)), HexOf(FileBytes(reference).substr(48)));
  }
  TLxBase back;
  back.FileNameSet(Name);
  ASSERT_TRUE(back.BaseOpen());
  std::vector<int32_t> free;
  ASSERT_TRUE(back.FreeSlotsRead(free));
  EXPECT_GT(free.size(), 10u) << "the chain stayed long";
  std::string last;
  ASSERT_TRUE(back.RecordLast() && back.FieldRead("К", last));
  EXPECT_EQ(last, "B6");
  ASSERT_TRUE(back.BaseClose());
}
