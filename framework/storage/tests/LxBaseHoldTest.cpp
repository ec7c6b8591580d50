// What a hold keeps (the read-ahead window, the last record) against what others and failing
// writes do to the file.
#include "framework/storage/LxBase.h"
#include "testkit/TestKit.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

void Put(TLxBase &base, const std::string &code, size_t nameSize = 8) {
  base.ItemsClear();
  base.ItemAdd("К", code);
  base.ItemAdd("Н", std::string(nameSize, char('a' + code.size() % 26)));
}

// The codes of the records in list order and their name lengths, read by a hold of its own.
std::string Listing(const std::string &name) {
  TLxBase base;
  base.FileNameSet(name);
  EXPECT_TRUE(base.BaseOpen());
  std::string out;
  for (bool more = base.RecordFirst(); more; more = base.RecordNext()) {
    EXPECT_TRUE(base.View());
    out += (out.empty() ? "" : " ") + base.FieldGet("К", "") + ":" +
           std::to_string(base.FieldGet("Н", "").size());
  }
  EXPECT_TRUE(base.Error.Ok());
  EXPECT_TRUE(base.BaseClose());
  return out;
}

class LxBaseHoldTest : public ::testing::Test {
protected:
  TScriptedPrompt Prompt;
  TTempFolder Dir;
  std::string Name = Dir / "Hold.LXB";
};

TEST_F(LxBaseHoldTest, ChangesOfAnotherProgramBetweenHoldsAreSeenByTheNextHold) {
  TLxBase ours;
  ours.FileNameSet(Name);
  ASSERT_TRUE(ours.BaseCreate());
  ASSERT_TRUE(ours.BaseOpen());
  std::vector<int32_t> at;
  for (const char *code : {"A", "B", "C"}) {
    Put(ours, code);
    ASSERT_TRUE(ours.Append());
    at.push_back(ours.Pos);
  }
  // Everything read into this hold's window and its last record known.
  ASSERT_TRUE(ours.SystemSlotGo());
  EXPECT_FALSE(ours.RecordFind("К", "none"));
  ASSERT_TRUE(ours.BaseClose());

  {
    // Another program: the last record removed, another one rewritten longer (two slots
    // now, the second taken from the one just freed), one appended.
    TLxBase other;
    other.FileNameSet(Name);
    ASSERT_TRUE(other.BaseOpen());
    ASSERT_TRUE(other.SlotGo(at[2]) && other.Delete());
    ASSERT_TRUE(other.SlotGo(at[1]) && other.Edit());
    other.FieldSet("Н", std::string(150, 'b'));
    ASSERT_TRUE(other.Update());
    Put(other, "D");
    ASSERT_TRUE(other.Append());
    ASSERT_TRUE(other.BaseClose());
  }
  EXPECT_EQ(Listing(Name), "A:8 B:150 D:8");

  // The next hold reads the file as it is now and appends behind the other program's record.
  ASSERT_TRUE(ours.BaseOpen());
  ASSERT_TRUE(ours.SystemSlotGo());
  EXPECT_FALSE(ours.RecordFind("К", "C"));
  ASSERT_TRUE(ours.SystemSlotGo() && ours.RecordFind("К", "B") && ours.View());
  EXPECT_EQ(ours.FieldGet("Н", "").size(), 150u);
  Put(ours, "E");
  ASSERT_TRUE(ours.Append());
  Put(ours, "F");
  ASSERT_TRUE(ours.Append());
  ASSERT_TRUE(ours.BaseClose());
  EXPECT_EQ(Listing(Name), "A:8 B:150 D:8 E:8 F:8");

  {
    // Removed from the end by the other program again: the slot this hold appended last
    // is free now, and the next hold must not take it for the last record.
    TLxBase other;
    other.FileNameSet(Name);
    ASSERT_TRUE(other.BaseOpen());
    ASSERT_TRUE(other.RecordLast() && other.Delete());
    ASSERT_TRUE(other.BaseClose());
  }
  ASSERT_TRUE(ours.BaseOpen());
  Put(ours, "G");
  ASSERT_TRUE(ours.Append());
  ASSERT_TRUE(ours.BaseClose());
  EXPECT_EQ(Listing(Name), "A:8 B:150 D:8 E:8 G:8");
}

// A walk that edits, grows, removes and appends records on its way; each step's answer, the
// position and the error bits after it, and every box shown (each answered "Отмена").
std::string Walk(TLxBase &base, TScriptedPrompt &prompt, std::string &log) {
  log.clear();
  auto step = [&](const char *what, bool ok) {
    log += std::string(what) + (ok ? "+" : "-") + std::to_string(base.Pos) + "/" +
           std::to_string(base.Error.Bits) + " ";
  };
  for (int i = 0; i < 40; ++i)
    prompt.Then([&log](const TPromptCall &call) {
      log += "[" + call.Text + "] ";
      return mrAbort;
    });
  step("go", base.SystemSlotGo());
  for (int n = 0; n < 30 && base.RecordNext(); ++n) {
    step("next", true);
    step("view", base.View());
    const std::string code = base.FieldGet("К", "");
    log += code + " ";
    const int c = code.empty() || code[0] < '0' || code[0] > '9' ? -1 : std::stoi(code);
    if (c < 0)
      continue;
    if (c % 3 == 0) {
      step("edit", base.Edit());
      base.FieldSet("Н", std::string(size_t(20 + 70 * (c % 4)), 'x'));
      step("update", base.Update());
    }
    if (c % 4 == 1) {
      base.PosSave();
      Put(base, "n" + code, size_t(30 * c));
      step("append", base.Append());
      step("back", base.PosRestore());
    }
    if (c == 7)
      step("delete", base.Delete());
  }
  step("end", base.Error.Ok());
  return log;
}

TEST_F(LxBaseHoldTest, AWriteFailingInTheMiddleOfABufferedWalkLeavesTheFileAsReadingTheFileWould) {
  // Records of one to three slots with two free slots among them.
  {
    TLxBase base;
    base.FileNameSet(Name);
    ASSERT_TRUE(base.BaseCreate());
    ASSERT_TRUE(base.BaseOpen());
    for (int c = 1; c <= 12; ++c) {
      Put(base, std::to_string(c), size_t(40 * (c % 6)));
      ASSERT_TRUE(base.Append());
    }
    ASSERT_TRUE(base.SystemSlotGo() && base.RecordFind("К", "2") && base.Delete());
    ASSERT_TRUE(base.SystemSlotGo() && base.RecordFind("К", "5") && base.Delete());
    ASSERT_TRUE(base.BaseClose());
  }
  const std::string fixture = FileBytes(Name);

  // Without a failure both ways agree and the walk writes; then with its k-th write failing.
  size_t failures = 0;
  std::string log; // outlives the boxes left unanswered by one walk
  for (int32_t k = 0;; ++k) {
    std::string logs[2], files[2];
    for (int ahead = 0; ahead < 2; ++ahead) {
      FileBytesWrite(Name, fixture);
      TLxBase base;
      base.ReadAhead = ahead == 1;
      base.FileNameSet(Name);
      ASSERT_TRUE(base.BaseOpen());
      base.WriteFailing = k;
      logs[ahead] = Walk(base, Prompt, log);
      base.WriteFailing = 0;
      ASSERT_TRUE(base.BaseClose());
      // The stamp tells only when the walk ran.
      files[ahead] = FileBytes(Name).erase(40, 6);
    }
    EXPECT_EQ(logs[1], logs[0]) << "write " << k;
    EXPECT_EQ(files[1], files[0]) << "write " << k;
    if (k == 0) {
      EXPECT_EQ(logs[0].find('['), std::string::npos);
      EXPECT_NE(files[0], std::string(fixture).erase(40, 6));
      continue;
    }
    if (logs[0].find('[') == std::string::npos)
      break; // the walk writes fewer times than that
    ++failures;
    EXPECT_NE(logs[0].find("Ошибка сохранения"), std::string::npos) << "write " << k;
  }
  EXPECT_GT(failures, 20u);
}

} // namespace
