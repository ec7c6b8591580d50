// Card jobs on a disk that fails at each step in turn, full or broken: after every run the
// card file walks whole, its index agrees with it, and it holds the cards as they were
// before the job or as the job left them, never a mix of both.
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIndUs.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxBJobIt.h"
#include "framework/ui/LxForm.h"
#include "testkit/DiskFault.h"
#include "testkit/TestKit.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

using Strings = std::vector<std::string>;

// The file walked as the engine walks it: every record read whole along its slot chain, and
// no slot both in a record and in the free chain or in two records; the list read backwards
// gives the same records, or, with HalfRemoved, may skip one a removal had begun to unlink
// (the next change of the file puts its back link right). The cards' texts.
Strings StoreWalked(const std::string &name, bool HalfRemoved = false) {
  TLxBase base;
  base.FileNameSet(name);
  Strings cards;
  EXPECT_TRUE(base.BaseOpen());
  std::set<int32_t> used;
  const auto take = [&used](int32_t pos, const char *what) {
    EXPECT_TRUE(used.insert(pos).second) << what << " slot " << pos << " is used twice";
  };
  std::vector<int32_t> firsts;
  for (bool more = base.RecordFirst(); more; more = base.RecordNext()) {
    const int32_t first = base.Pos;
    firsts.push_back(first);
    base.PosSave();
    for (bool slot = true; slot; slot = base.SlotNext())
      take(base.Pos, "record");
    base.PosRestore();
    EXPECT_EQ(base.Pos, first);
    EXPECT_TRUE(base.View());
    cards.push_back(RecordText(base));
  }
  EXPECT_TRUE(base.Error.Ok());
  // The list read backwards from its last record gives the same records.
  std::vector<int32_t> backwards;
  if (base.RecordLast())
    for (bool more = true; more; more = base.RecordPrior())
      backwards.insert(backwards.begin(), base.Pos);
  if (HalfRemoved && backwards.size() + 1 == firsts.size()) {
    size_t skipped = 0;
    while (skipped < backwards.size() && backwards[skipped] == firsts[skipped])
      ++skipped;
    firsts.erase(firsts.begin() + std::ptrdiff_t(skipped));
  }
  EXPECT_EQ(backwards, firsts);
  for (bool more = base.SystemSlotGo() && base.SlotNext(); more; more = base.SlotNext())
    take(base.Pos, "free");
  EXPECT_TRUE(base.BaseClose());
  return cards;
}

// An index that carries the file's stamp leads each code to its own card, and knows every
// card; a stale one is not used, so it cannot mislead.
void IndexAgrees(const std::string &name) {
  if (!IndexMatches(name))
    return;
  TLxBase base;
  base.FileNameSet(name);
  TLxIndUs index;
  index.BaseNameSet(name);
  ASSERT_TRUE(base.BaseOpen());
  index.BaseStamp = base.Stamp;
  ASSERT_TRUE(index.IndxOpen());
  ASSERT_TRUE(index.IndxLoad());
  int cards = 0;
  for (bool more = base.RecordGo(1) && base.RecordNext(); more; more = base.RecordNext()) {
    std::string code;
    ASSERT_TRUE(base.FieldRead("К", code));
    ++cards;
    const int32_t at = index.KeyFind("К", code);
    ASSERT_GE(at, 0) << "card " << code << " is missing from the index";
    EXPECT_EQ(index.Values[0][size_t(at)], base.Pos) << "card " << code;
  }
  EXPECT_EQ(index.Count(), cards);
  EXPECT_TRUE(index.IndxClose());
  EXPECT_TRUE(base.BaseClose());
}

// The cards without their edit lock: an edit that could not write its closing step leaves
// the card locked, to be unlocked by hand, with its values as they were.
Strings Unlocked(Strings cards) {
  for (auto &card : cards)
    if (const size_t at = card.find(" И="); at != std::string::npos)
      card.erase(at, card.find(' ', at + 1) == std::string::npos ? std::string::npos
                                                                 : card.find(' ', at + 1) - at);
  return cards;
}

class JobFaultTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Cards long enough to take several slots each, so that a change rewrites a chain.
    RecordsAppend(File, {{{"К", "Код"}},
                         {{"К", "0"}, {"Н", std::string(200, 'a')}},
                         {{"К", "1"}, {"Н", std::string(300, 'b')}, {"А", "Москва"}},
                         {{"К", "2"}, {"Н", std::string(150, 'c')}}});
    IndexBuild(File);
    Use.FileNameSet(File);
    Use.IndexUse = true;
    Job.Use = &Use;
    Job.OnFormAuto = [](int32_t, TLxForm *, bool) { return int(mrOK); };
    Job.OnFormToRecord = [this](TLxBJobIt *, int32_t, TLxBase &r, TLxForm *, bool) {
      r.FieldSet("Н", NewName);
    };
    PromptHandlerSet([this](const TPromptCall &call) {
      Told.push_back(call);
      return call.Buttons == TPromptButtons::YesNo ? int(mrYes) : PromptGivingUpResult(call);
    });
    Before = StoreWalked(File);
    Original = FileBytes(File);
    OriginalIndex = FileBytes(IndexName);
  }
  void TearDown() override { PromptHandlerSet({}); }

  // Runs the job at every step of both faults, the store put back before each run; each run
  // must leave the cards as Before or as After, walking whole with an index that agrees, and
  // one that failed must have said so.
  void EveryFault(const std::function<bool()> &job, const Strings &after) {
    for (const auto kind : {TDiskFaultKind::NoSpace, TDiskFaultKind::IoError}) {
      SCOPED_TRACE(int(kind));
      int faults = 0;
      bool ok = false;
      DiskFault::EveryStep(
          kind,
          [&] {
            FileBytesWrite(File, Original);
            FileBytesWrite(IndexName, OriginalIndex);
            Told.clear();
            StampMoveOn();
            ok = job();
          },
          [&](int k) {
            SCOPED_TRACE(k);
            ++faults;
            const Strings walked = StoreWalked(File, true), now = Unlocked(walked);
            EXPECT_TRUE(now == Before || now == after) << "a mix of before and after";
            if (!ok) {
              EXPECT_FALSE(Told.empty()) << "a failed job said nothing";
            }
            IndexAgrees(File);
            EXPECT_EQ(FileBytes(File)[47], '\0'); // not left held
            // The job done again on a sound disk finishes the work and leaves the list whole.
            if (walked == Before) {
              Told.clear();
              ok = job();
              EXPECT_EQ(StoreWalked(File), after);
              IndexAgrees(File);
            }
          });
      EXPECT_TRUE(ok);
      EXPECT_GE(faults, 3);
      EXPECT_EQ(StoreWalked(File), after);
      IndexAgrees(File);
    }
  }

  TTempFolder Temp;
  std::string File = Temp / "Main.LXB", IndexName = Temp / "Main.LXi";
  TLxBUseIt Use;
  TLxBJobIt Job;
  TLxForm Form;
  std::string Code, NewName;
  int32_t Error = 0;
  std::vector<TPromptCall> Told;
  Strings Before;
  std::string Original, OriginalIndex;
};

TEST_F(JobFaultTest, ACardSavedAtAFailingStepIsToldAndKeepsItsOldValuesOrTakesTheNewOnes) {
  for (const size_t length : {500u, 20u}) { // the card grows to more slots; shrinks to one
    SCOPED_TRACE(length);
    NewName = std::string(length, 'n');
    Strings after = Before;
    after[2] = "К=1 Н=" + NewName + " А=Москва";
    EveryFault(
        [&] {
          Code = "1";
          return Job.ItemEditAuto(0, Code, Error, &Form);
        },
        after);
  }
}

TEST_F(JobFaultTest, ACardAddedAtAFailingStepIsToldAndIsThereWholeOrNotAtAll) {
  NewName = std::string(250, 'd');
  Strings after = Before;
  after.push_back("К=3 Н=" + NewName);
  EveryFault(
      [&] {
        Code.clear();
        return Job.ItemAddAuto(0, Code, Error, &Form);
      },
      after);
}

TEST_F(JobFaultTest, ACardDeletedAtAFailingStepIsToldAndIsGoneWholeOrStaysWhole) {
  Strings after = Before;
  after.erase(after.begin() + 2);
  EveryFault([&] { return Job.ItemDelete(0, "1", Error); }, after);
}

} // namespace
