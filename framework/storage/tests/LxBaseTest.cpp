#include "framework/storage/LxBase.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/tests/StoreFiles.h"
#include "testkit/TestKit.h"

#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string Nul(1, '\0');

// A literal with the NUL bytes it holds.
template <size_t N> std::string B(const char (&s)[N]) { return std::string(s, N - 1); }
const int32_t S = 128; // the slot size files of the suite have

std::string Le32(int32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i)
    s += char(uint8_t(uint32_t(v) >> (8 * i)));
  return s;
}

int32_t Le32At(const std::string &bytes, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i)
    v = v << 8 | uint8_t(bytes.at(at + size_t(i)));
  return int32_t(v);
}

std::string Header(int32_t recordSize = S, uint8_t lock = 0,
                   const std::string &signature = "LxBase  19990225") {
  std::string h = signature;
  h.resize(32, ' ');
  return h + Le32(recordSize) + Le32(0) + std::string("\x7D\x7B\x63\x85\x24\xFA", 6) + Nul +
         char(lock);
}

std::string Slot(int32_t prevSlot, int32_t prevRecord, int32_t nextRecord, int32_t nextSlot,
                 const std::string &data = "", int32_t size = S) {
  std::string s = Le32(prevSlot) + Le32(prevRecord) + Le32(nextRecord) + Le32(nextSlot) + data;
  s.resize(size_t(size), '\0');
  return s;
}

// The links of the slot at a position, as "prevSlot prevRecord nextRecord nextSlot".
std::string LinksAt(const std::string &file, int32_t pos) {
  size_t at = size_t(48 + pos);
  return std::to_string(Le32At(file, at)) + " " + std::to_string(Le32At(file, at + 4)) + " " +
         std::to_string(Le32At(file, at + 8)) + " " + std::to_string(Le32At(file, at + 12));
}

std::string DataAt(const std::string &file, int32_t pos) {
  return file.substr(size_t(48 + pos + 16), size_t(S - 16));
}

std::string Items(const TLxBInfo &list) {
  std::string out;
  for (auto &item : list.Items())
    out += (out.empty() ? "" : " ") + item.Name + "=" + item.Value;
  return out;
}

class LxBaseTest : public ::testing::Test {
protected:
  // Every box must be expected by the test.
  TScriptedPrompt Prompt;
  TTempFolder Dir;
  std::string Name = Dir / "Test.LXB";

  void Create(TLxBase &base) {
    base.FileNameSet(Name);
    ASSERT_TRUE(base.BaseCreate());
  }
  void Open(TLxBase &base) {
    base.FileNameSet(Name);
    ASSERT_TRUE(base.BaseOpen());
  }
  // Appends one record of the given items.
  int32_t Add(TLxBase &base, std::initializer_list<std::pair<std::string, std::string>> items) {
    base.ItemsClear();
    for (auto &[n, v] : items)
      base.ItemAdd(n, v);
    EXPECT_TRUE(base.Append());
    return base.Pos;
  }
  // A record that needs `slots` slots: one field whose value fills them.
  int32_t AddSized(TLxBase &base, const std::string &name, int slots) {
    // name NUL value NUL NUL and the end marker fill `slots` slots of 112 bytes exactly.
    return Add(base, {{name, std::string(size_t(112 * slots - 4 - name.size()), 'x')}});
  }
  // Positions of the free chain read from the file (a cycle ends in "...").
  std::string FreeChainOf(const std::string &file) {
    std::string out;
    int32_t prev = 0;
    size_t steps = file.size() / size_t(S);
    for (int32_t pos = Le32At(file, 48 + 12); pos != 0; pos = Le32At(file, size_t(48 + pos + 12))) {
      if (steps-- == 0)
        return out + " ...";
      out += (out.empty() ? "" : " ") + std::to_string(pos);
      EXPECT_EQ(Le32At(file, size_t(48 + pos)), prev) << "PrevSlot of free slot " << pos;
      prev = pos;
    }
    return out;
  }
  // Record first slots in chain order, read from the file.
  std::string RecordsOf(const std::string &file) {
    std::string out;
    int32_t prev = 0;
    size_t steps = file.size() / size_t(S);
    for (int32_t pos = Le32At(file, 48 + 8); pos != 0; pos = Le32At(file, size_t(48 + pos + 8))) {
      if (steps-- == 0)
        return out + " ...";
      out += (out.empty() ? "" : " ") + std::to_string(pos);
      EXPECT_EQ(Le32At(file, size_t(48 + pos + 4)), prev) << "PrevRecord of " << pos;
      prev = pos;
    }
    return out;
  }
};

TEST_F(LxBaseTest, NewFileIsHeaderAndSystemSlot) {
  TLxBase base;
  Create(base);
  EXPECT_FALSE(base.Opened());
  EXPECT_EQ(base.Held, 0);
  std::string file = FileBytes(Name);
  ASSERT_EQ(file.size(), 176u);
  std::string expected = std::string("LxBase  19990225") + std::string(16, ' ') + Le32(128) +
                         Le32(0) + base.Stamp.BytesGet() + Nul + Nul + std::string(128, '\0');
  EXPECT_EQ(HexOf(file), HexOf(expected));
  EXPECT_NE(base.Stamp.YearGet(), 0);

  TLxBase again;
  Open(again);
  EXPECT_EQ(uint8_t(FileBytes(Name)[47]), 255);
  EXPECT_EQ(again.EndPos, 128);
  EXPECT_FALSE(again.RecordFirst());
  EXPECT_FALSE(again.RecordLast());
  EXPECT_TRUE(again.Error.Ok());
  EXPECT_TRUE(again.RecordGo(0));
  EXPECT_EQ(again.Pos, 0);
  EXPECT_FALSE(again.RecordGo(1));
  EXPECT_FALSE(again.View()); // the system slot is no record
  ASSERT_TRUE(again.BaseClose());
  EXPECT_EQ(HexOf(FileBytes(Name)), HexOf(expected));
}

TEST_F(LxBaseTest, RecordDataOfTheExample) {
  TLxBase base;
  Create(base);
  Open(base);
  // Ungrouped items of one name go into one group only when adjacent.
  EXPECT_EQ(Add(base, {{"К", "0012"}, {"П", "5"}, {"П", "7"}}), 128);
  EXPECT_EQ(Add(base, {{"А", ""}, {"Б", "1"}, {"А", "2"}}), 256);
  ASSERT_TRUE(base.BaseClose());

  std::string file = FileBytes(Name);
  ASSERT_EQ(file.size(), 48u + 3 * 128);
  EXPECT_EQ(LinksAt(file, 0), "0 0 128 0");
  EXPECT_EQ(HexOf(file.substr(48 + 128, 128)), HexOf(Slot(0, 0, 256, 0,
                                                          B("К\0"
                                                            "0012\0\0П\0"
                                                            "5\0"
                                                            "7\0\0\0"))));
  EXPECT_EQ(HexOf(file.substr(48 + 256)), HexOf(Slot(0, 128, 0, 0,
                                                     B("А\0 \0\0Б\0"
                                                       "1\0\0А\0"
                                                       "2\0\0\0"))));
  EXPECT_EQ(file.substr(40, 6), base.Stamp.BytesGet());

  TLxBase back;
  Open(back);
  ASSERT_TRUE(back.RecordFirst());
  ASSERT_TRUE(back.View());
  EXPECT_EQ(Items(back), "К=0012 П=5 П=7");
  EXPECT_EQ(back.ItemNameGet(), "К");
  ASSERT_TRUE(back.RecordNext());
  ASSERT_TRUE(back.View());
  EXPECT_EQ(Items(back), "А=  Б=1 А=2");
  EXPECT_FALSE(back.RecordNext());
  ASSERT_TRUE(back.RecordPrior());
  EXPECT_EQ(back.Pos, 128);
  EXPECT_FALSE(back.RecordPrior());
}

TEST_F(LxBaseTest, ValuesTheFormatCannotHoldAreWrittenSoTheRecordStaysWhole) {
  TLxBase base;
  Create(base);
  Open(base);
  base.ItemsClear();
  base.ItemAdd("A", "1");
  base.ItemAdd("", "lost");
  base.ItemAdd("B", std::string("x\0y", 3));
  base.ItemAdd("C", "3");
  base.ItemFirst();
  base.ItemValueSet("");
  ASSERT_TRUE(base.Append());
  ASSERT_TRUE(base.View());
  EXPECT_EQ(Items(base), "A=  B=x C=3");

  base.ItemsClear(); // an empty record is still a record
  ASSERT_TRUE(base.Append());
  EXPECT_EQ(base.Pos, 256);
  EXPECT_TRUE(base.RecordGo(2));
  EXPECT_TRUE(base.View());
  EXPECT_EQ(Items(base), "");
  EXPECT_EQ(HexOf(DataAt(FileBytes(Name), 256)), HexOf(std::string(112, '\0')));
}

TEST_F(LxBaseTest, DataOfExactlyOneSlotTakesASecondForTheEndMarker) {
  TLxBase base;
  Create(base);
  Open(base);
  // "A" NUL value NUL NUL is 4 bytes more than the value.
  int32_t fits = Add(base, {{"A", std::string(107, 'v')}});
  int32_t full = Add(base, {{"A", std::string(108, 'w')}});
  ASSERT_TRUE(base.BaseClose());
  std::string file = FileBytes(Name);
  EXPECT_EQ(fits, 128);
  EXPECT_EQ(full, 256);
  ASSERT_EQ(file.size(), 48u + 4 * 128);
  EXPECT_EQ(LinksAt(file, 128), "0 0 256 0");
  EXPECT_EQ(LinksAt(file, 256), "0 128 0 384");
  EXPECT_EQ(DataAt(file, 256), "A" + Nul + std::string(108, 'w') + Nul + Nul);
  EXPECT_EQ(HexOf(file.substr(48 + 384)), HexOf(Slot(256, 0, 0, 0)));

  TLxBase back;
  Open(back);
  ASSERT_TRUE(back.RecordGo(2));
  ASSERT_TRUE(back.View());
  EXPECT_EQ(back.FieldGet("A", ""), std::string(108, 'w'));
  // Standing on the second slot, View goes back to the first.
  ASSERT_TRUE(back.SlotNext());
  EXPECT_EQ(back.Pos, 384);
  ASSERT_TRUE(back.View());
  EXPECT_EQ(back.Pos, 256);
}

TEST_F(LxBaseTest, FreedSlotsAreReusedLastFreedFirst) {
  TLxBase base;
  Create(base);
  Open(base);
  int32_t a = AddSized(base, "A", 1);
  int32_t b = AddSized(base, "B", 3);
  int32_t c = AddSized(base, "C", 1);
  EXPECT_EQ(a, 128);
  EXPECT_EQ(b, 256);
  EXPECT_EQ(c, 640);

  ASSERT_TRUE(base.SlotGo(b));
  ASSERT_TRUE(base.Delete());
  EXPECT_EQ(base.Pos, a); // the previous record is current
  EXPECT_EQ(Items(base), "");
  std::string file = FileBytes(Name);
  EXPECT_EQ(RecordsOf(file), "128 640");
  EXPECT_EQ(FreeChainOf(file), "256 384 512");
  EXPECT_EQ(DataAt(file, 384).substr(0, 3), "xxx"); // freeing rewrites only the links
  std::vector<int32_t> free;
  ASSERT_TRUE(base.FreeSlotsRead(free));
  EXPECT_EQ(free, (std::vector<int32_t>{256, 384, 512}));

  int32_t d = AddSized(base, "D", 1);
  EXPECT_EQ(d, 512);
  int32_t e = AddSized(base, "E", 3); // two free slots, then the end of the file
  EXPECT_EQ(e, 384);
  file = FileBytes(Name);
  EXPECT_EQ(FreeChainOf(file), "");
  EXPECT_EQ(RecordsOf(file), "128 640 512 384");
  EXPECT_EQ(LinksAt(file, 384), "0 512 0 256");
  EXPECT_EQ(LinksAt(file, 256), "384 0 0 768");
  EXPECT_EQ(LinksAt(file, 768), "256 0 0 0");
  EXPECT_EQ(file.size(), size_t(48 + 7 * 128));

  // Deleting every record leaves an empty record list and all slots free.
  TLxBase del;
  ASSERT_TRUE(base.BaseClose());
  Open(del);
  while (del.RecordFirst())
    ASSERT_TRUE(del.DeleteForward());
  ASSERT_TRUE(del.Error.Ok());
  file = FileBytes(Name);
  EXPECT_EQ(LinksAt(file, 0).substr(0, 6), "0 0 0 ");
  EXPECT_EQ(FreeChainOf(file), "128 640 512 384 256 768");
  EXPECT_EQ(AddSized(del, "F", 2), 768);
  EXPECT_EQ(FreeChainOf(FileBytes(Name)), "128 640 512 384");
}

// A long hold keeps its free chain between operations: slots freed by deletes and shrinking
// updates are taken again by later appends and growing updates exactly as by the engine that
// reads the chain from the file for every operation; a caller's own write of the system slot's
// links is seen by the next operation.
TEST_F(LxBaseTest, ALongHoldReusesFreedSlotsAsTheFileSays) {
  const std::string reference = Dir / "Reference.LXB";
  std::vector<std::string> chains;
  for (const std::string &name : {Name, reference}) {
    TLxBase base;
    base.FileNameSet(name);
    base.ReadAhead = name == Name;
    ASSERT_TRUE(base.BaseCreate());
    ASSERT_TRUE(base.BaseOpen());
    for (int i = 0; i < 30; ++i)
      AddSized(base, "A" + std::to_string(i), 1 + i % 3);
    for (int n = 28; n >= 1; n -= 3) {
      ASSERT_TRUE(base.RecordGo(n));
      ASSERT_TRUE(base.Delete());
    }
    for (int n : {2, 5, 9}) {
      ASSERT_TRUE(base.RecordGo(n));
      ASSERT_TRUE(base.Edit());
      base.ItemsClear();
      base.FieldSet("B", std::string(size_t(n % 2 ? 300 : 5), 'y'));
      ASSERT_TRUE(base.Update());
    }
    std::vector<int32_t> free;
    ASSERT_TRUE(base.FreeSlotsRead(free));
    ASSERT_GT(free.size(), 7u) << "some freed slots stay free after the next appends";
    for (int i = 0; i < 5; ++i)
      AddSized(base, "C" + std::to_string(i), 1 + i % 2);
    // The caller drops the free chain from the system slot: its slots are not taken again.
    ASSERT_TRUE(base.SlotGo(0));
    ASSERT_TRUE(base.SlotHeaderRead());
    base.Rec.NextSlot = 0;
    ASSERT_TRUE(base.SlotHeaderWrite());
    const int32_t end = int32_t(FileBytes(name).size()) - 48;
    EXPECT_EQ(AddSized(base, "D", 1), end);
    ASSERT_TRUE(base.RecordLast());
    ASSERT_TRUE(base.Delete());
    EXPECT_EQ(AddSized(base, "E", 1), end);
    ASSERT_TRUE(base.BaseClose());
    const std::string file = FileBytes(name);
    chains.push_back(RecordsOf(file) + " | " + FreeChainOf(file));
  }
  EXPECT_EQ(chains[0], chains[1]);
  EXPECT_EQ(HexOf(FileBytes(Name).substr(48)), HexOf(FileBytes(reference).substr(48)));
  TLxBase back;
  Open(back);
  std::string read;
  for (bool more = back.RecordFirst(); more; more = back.RecordNext())
    if (back.View()) {
      const std::string items = Items(back);
      read += items.substr(0, items.find('=')) + " ";
    }
  // Every third of the first records deleted, three of those left rewritten as B.
  EXPECT_EQ(read, "A1 B A4 A5 B A8 A10 A11 B A14 A16 A17 A19 A20 A22 A23 A25 A26 A28 A29 C0 C1 "
                  "C2 C3 C4 E ");
}

TEST_F(LxBaseTest, TheSystemSlotKeepsBothItsChains) {
  // The system slot starts the record list and the free chain; each write of it for one
  // must keep the other's link.
  TLxBase base;
  Create(base);
  Open(base);
  AddSized(base, "A", 2);
  ASSERT_TRUE(base.RecordFirst());
  ASSERT_TRUE(base.Delete());
  std::string file = FileBytes(Name);
  EXPECT_EQ(LinksAt(file, 0), "0 0 0 128");
  EXPECT_EQ(FreeChainOf(file), "128 256");
  EXPECT_EQ(AddSized(base, "B", 1), 256);
  EXPECT_EQ(AddSized(base, "C", 1), 128);
  file = FileBytes(Name);
  EXPECT_EQ(LinksAt(file, 0), "0 0 256 0");
  EXPECT_EQ(RecordsOf(file), "256 128");
  EXPECT_EQ(FreeChainOf(file), "");
}

TEST_F(LxBaseTest, DeleteAndDeleteForwardStandOnTheNeighbour) {
  TLxBase base;
  Create(base);
  Open(base);
  int32_t a = Add(base, {{"K", "a"}}), b = Add(base, {{"K", "b"}}), c = Add(base, {{"K", "c"}});
  int32_t d = Add(base, {{"K", "d"}});
  struct Case {
    int32_t at;
    bool forward;
    int32_t current;
    const char *left;
  } cases[] = {
      {b, true, c, "128 384 512"},
      {d, true, c, "128 384"}, // the last: the previous
      {a, false, 0, "384"},    // the first: the system slot
      {c, false, 0, ""},
  };
  for (auto &k : cases) {
    ASSERT_TRUE(base.SlotGo(k.at));
    ASSERT_TRUE(k.forward ? base.DeleteForward() : base.Delete());
    EXPECT_EQ(base.Pos, k.current) << k.at;
    EXPECT_EQ(RecordsOf(FileBytes(Name)), k.left) << k.at;
  }
}

TEST_F(LxBaseTest, UpdateKeepsTheFirstSlotAndWritesOnlyWhatChanged) {
  TLxBase base;
  Create(base);
  Open(base);
  AddSized(base, "A", 1);
  int32_t rec = AddSized(base, "B", 2);   // 256, 384
  AddSized(base, "C", 1);                 // 512
  int32_t spare = AddSized(base, "D", 2); // 640, 768
  ASSERT_TRUE(base.SlotGo(spare));
  ASSERT_TRUE(base.Delete()); // free chain: 640 768

  // Growing takes from the end of the free chain, then extends the file; the record's tail
  // moves to the new slots, so that no slot it still uses is rewritten in place, and the old
  // tail is freed after.
  ASSERT_TRUE(base.SlotGo(384)); // any slot of the record
  ASSERT_TRUE(base.Edit());
  EXPECT_EQ(base.Pos, rec);
  EXPECT_EQ(base.FieldGet("B", "").size(), 219u);
  base.FieldSet("B", std::string(112 * 5 - 5, 'y'));
  ASSERT_TRUE(base.Update());
  EXPECT_EQ(base.Pos, rec);
  std::string file = FileBytes(Name);
  EXPECT_EQ(FreeChainOf(file), "384");
  EXPECT_EQ(RecordsOf(file), "128 256 512");
  EXPECT_EQ(LinksAt(file, 256), "0 128 512 768");
  EXPECT_EQ(LinksAt(file, 768), "256 0 0 640");
  EXPECT_EQ(LinksAt(file, 640), "768 0 0 896");
  EXPECT_EQ(LinksAt(file, 896), "640 0 0 1024");
  EXPECT_EQ(LinksAt(file, 1024), "896 0 0 0");

  // Shrinking gives the surplus to the end of the free chain in chain order.
  ASSERT_TRUE(base.Edit());
  base.FieldSet("B", "short");
  ASSERT_TRUE(base.Update());
  EXPECT_EQ(base.Pos, rec);
  file = FileBytes(Name);
  EXPECT_EQ(FreeChainOf(file), "384 768 640 896 1024");
  EXPECT_EQ(LinksAt(file, 256), "0 128 512 0");
  EXPECT_EQ(DataAt(file, 256).substr(0, 9), "B" + Nul + "short" + Nul + Nul);

  // An update that changes nothing writes no slot: a byte changed behind its back stays.
  // A change behind the back of a hold is what the hold rules out, so the engine reads the
  // file itself here rather than its read-ahead.
  const size_t h = size_t(48 + 256 + 16 + 3);
  base.ReadAhead = false;
  ASSERT_TRUE(base.Edit());
  file = FileBytes(Name);
  file[h] = 'Q';
  FileBytesWrite(Name, file);
  ASSERT_TRUE(base.Update());
  EXPECT_EQ(FileBytes(Name)[h], 'Q');
  ASSERT_TRUE(base.Edit());
  EXPECT_EQ(base.FieldGet("B", ""), "sQort");
  base.FieldSet("B", "short");
  ASSERT_TRUE(base.Update());
  EXPECT_EQ(FileBytes(Name)[h], 'h');
  EXPECT_FALSE(base.Update()); // only after Edit
}

TEST_F(LxBaseTest, UpdateWithNoItemsRemovesLikeDelete) {
  std::string other = Dir / "Other.LXB";
  for (const std::string &name : {Name, other}) {
    TLxBase base;
    base.FileNameSet(name);
    ASSERT_TRUE(base.BaseCreate());
    ASSERT_TRUE(base.BaseOpen());
    AddSized(base, "A", 2);
    AddSized(base, "B", 3);
    AddSized(base, "C", 1);
    ASSERT_TRUE(base.RecordGo(2));
    if (name == Name) {
      ASSERT_TRUE(base.Delete());
    } else {
      ASSERT_TRUE(base.Edit());
      base.ItemsClear();
      ASSERT_TRUE(base.Update());
    }
    EXPECT_EQ(base.Pos, 128);
    EXPECT_FALSE(base.ItemFirst());
    EXPECT_EQ(base.SpareCount(), 0u);
    ASSERT_TRUE(base.BaseClose());
  }
  EXPECT_EQ(HexOf(FileBytes(Name).substr(48)), HexOf(FileBytes(other).substr(48)));
}

// Changes within one millisecond move the stamp on each time, so an index or a cache that
// keeps the stamp it saw never takes the changed file for the one it knew.
TEST_F(LxBaseTest, EveryChangeMovesTheStampOn) {
  TLxBase base;
  Create(base);
  Open(base);
  TD_Class last = base.Stamp;
  const std::function<bool()> changes[] = {
      [&] {
        return Add(base, {{"A", "1"}}) != 0;
      },
      [&] {
        return Add(base, {{"B", "2"}}) != 0;
      },
      [&] { return base.Edit() && (base.ItemAdd("C", "3"), base.Update()); },
      [&] { return base.Delete(); },
  };
  for (size_t i = 0; i < std::size(changes); ++i) {
    ASSERT_TRUE(changes[i]()) << i;
    EXPECT_GT(base.Stamp.Compare(last), 0) << i;
    last = base.Stamp;
  }
  ASSERT_TRUE(base.BaseClose());
  TLxBase probe;
  probe.FileNameSet(Name);
  ASSERT_TRUE(probe.BaseStampRead());
  EXPECT_EQ(probe.Stamp.Compare(last), 0);
}

TEST_F(LxBaseTest, DirectReaders) {
  TLxBase base;
  Create(base);
  Open(base);
  Add(base, {{"К", "1"}, {"К", "5"}, {"П", "5"}, {"П", "7"}}); // two values: never a match
  Add(base, {{"Н", "x"}, {"К", "2"}, {"Н", "y"}, {"К", "1"}}); // only the first group counts
  int32_t hit = Add(base, {{"Г", "g"}, {"К", "1"}});
  Add(base, {{"К", "1"}});

  struct Case {
    const char *name, *value;
    int32_t from, found;
  } cases[] = {
      {"К", "1", 0, hit},   {"П", "5", 0, -1}, {"К", "2", 0, 256},
      {"К", "1", hit, 512}, {"к", "1", 0, -1}, {"Z", "1", 0, -1},
  };
  for (auto &c : cases) {
    ASSERT_TRUE(base.SlotGo(c.from));
    bool found = base.RecordFind(c.name, c.value);
    EXPECT_EQ(found, c.found >= 0) << c.name << c.value;
    EXPECT_EQ(base.Pos, c.found >= 0 ? c.found : 512) << c.name << c.value;
    EXPECT_TRUE(base.Error.Ok());
  }

  std::string text, name;
  ASSERT_TRUE(base.RecordGo(1));
  ASSERT_TRUE(base.FieldRead("П", text));
  EXPECT_EQ(text, "5" + Nul + "7");
  EXPECT_FALSE(base.FieldLook("Н", text));
  ASSERT_TRUE(base.FieldReadFirstOf(std::string("Н\0П\0", 4), name, text));
  EXPECT_EQ(name, "П");
  EXPECT_EQ(base.Pos, 128);
  ASSERT_TRUE(base.RecordNext());
  ASSERT_TRUE(base.FieldReadFirstOf(std::string("К\0Н\0", 4), name, text));
  EXPECT_EQ(name + "=" + text, "Н=x");
  EXPECT_FALSE(base.FieldReadFirstOf(std::string("Г\0", 2), name, text));
}

// A field group that lies in the first slot, crosses into the next one at any byte, or
// starts in it: the readers answer the same.
TEST_F(LxBaseTest, DirectReadersReadAGroupWhereverItLies) {
  TLxBase base;
  Create(base);
  Open(base);
  std::vector<int32_t> at;
  for (size_t filler = 1; filler < 130; ++filler)
    at.push_back(Add(base, {{"Н", std::string(filler, 'n')}, {"К", "12345"}, {"К", "678"}}));
  const int32_t empty = Add(base, {{"Н", "x"}});
  for (size_t i = 0; i < at.size(); ++i) {
    std::string text, name;
    ASSERT_TRUE(base.SlotGo(at[i]));
    ASSERT_TRUE(base.FieldRead("К", text)) << i;
    EXPECT_EQ(text, "12345" + Nul + "678") << i;
    ASSERT_TRUE(base.FieldReadFirstOf(std::string("Г\0К\0Н\0", 6), name, text)) << i;
    EXPECT_EQ(name + "=" + text, "Н=" + std::string(i + 1, 'n')) << i;
    EXPECT_FALSE(base.FieldRead("Г", text)) << i;
    EXPECT_TRUE(base.Error.Ok()) << i;
  }
  std::string text, name;
  ASSERT_TRUE(base.SlotGo(empty));
  EXPECT_FALSE(base.FieldReadFirstOf(std::string("К\0", 2), name, text));
  EXPECT_EQ(name + "|" + text, "|");
}

TEST_F(LxBaseTest, ReadersStopAsSoonAsTheyKnow) {
  // The record's second slot links past the end of the file: whoever reads that far fails.
  std::string data =
      "К" + Nul + "7" + Nul + Nul + "Г" + Nul + "1" + Nul + Nul + "Н" + Nul + std::string(300, 'n');
  FileBytesWrite(Name, Header() + Slot(0, 0, 128, 0) + Slot(0, 0, 0, 256, data) +
                           Slot(128, 0, 0, 99999, data.substr(112, 112)));
  TLxBase base;
  Open(base);
  ASSERT_TRUE(base.RecordFind("Г", "1"));
  EXPECT_EQ(base.Pos, 128);
  std::string text;
  ASSERT_TRUE(base.FieldRead("К", text));
  EXPECT_EQ(text, "7");
  ASSERT_TRUE(base.ViewFields(std::string("К\0Г\0", 4), true));
  EXPECT_EQ(Items(base), "К=7 Г=1");
  EXPECT_TRUE(base.Error.Ok());

  ASSERT_FALSE(base.ViewFields(std::string("К\0Г\0", 4), false));
  EXPECT_EQ(base.Error.Bits & LxErrRead, LxErrRead);
  EXPECT_FALSE(base.FieldRead("Z", text));
  EXPECT_FALSE(base.View());
  EXPECT_EQ(Prompt.Calls.size(), 0u);
}

TEST_F(LxBaseTest, ViewFieldsKeepsOnlyListedGroups) {
  TLxBase base;
  Create(base);
  Open(base);
  Add(base, {{"К", "1"}, {"П", "a"}, {"П", "b"}, {"Н", "n"}, {"К", "2"}, {"П", "c"}});
  ASSERT_TRUE(base.ViewFields(std::string("П\0К\0", 4), false));
  EXPECT_EQ(Items(base), "К=1 П=a П=b К=2 П=c");
  ASSERT_TRUE(base.ViewFields(std::string("П\0К\0", 4), true));
  EXPECT_EQ(Items(base), "К=1 П=a П=b");
  ASSERT_TRUE(base.ViewFields(std::string("ПП\0", 3), false));
  EXPECT_EQ(Items(base), "");
}

TEST_F(LxBaseTest, PositionStack) {
  TLxBase base;
  Create(base);
  Open(base);
  Add(base, {{"K", "a"}});
  Add(base, {{"K", "b"}});
  ASSERT_TRUE(base.RecordFirst());
  base.PosSave();
  ASSERT_TRUE(base.RecordNext());
  base.PosSave();
  ASSERT_TRUE(base.SystemSlotGo());
  ASSERT_TRUE(base.PosPeek());
  EXPECT_EQ(base.Pos, 256);
  ASSERT_TRUE(base.SystemSlotGo());
  ASSERT_TRUE(base.PosRestore());
  EXPECT_EQ(base.Pos, 256);
  base.PosDrop();
  EXPECT_FALSE(base.PosRestore());
  base.PosSave();
  base.PosClear();
  EXPECT_FALSE(base.PosPeek());
}

TEST_F(LxBaseTest, CopyHoldsTheRecordsInOrderWithoutFreeSlots) {
  TLxBase base;
  Create(base);
  Open(base);
  AddSized(base, "A", 1);
  AddSized(base, "B", 3);
  AddSized(base, "C", 2);
  base.ItemsClear();
  ASSERT_TRUE(base.Append()); // an empty record is copied too
  Add(base, {{"E", "e"}, {"E", "f"}});
  ASSERT_TRUE(base.RecordGo(2));
  ASSERT_TRUE(base.Delete());
  ASSERT_TRUE(base.RecordGo(2));
  int32_t here = base.Pos;

  std::string copy = Dir / "Copy.LXB";
  ASSERT_TRUE(base.CopyToFile(copy));
  EXPECT_EQ(base.Pos, here);
  ASSERT_TRUE(base.BaseClose());
  std::string file = FileBytes(copy);
  EXPECT_EQ(file.substr(0, 40), FileBytes(Name).substr(0, 40));
  EXPECT_EQ(uint8_t(file[47]), 0);
  EXPECT_EQ(file.size(), size_t(48 + 6 * 128));
  EXPECT_EQ(FileBytes(Name).size(), size_t(48 + 9 * 128));
  EXPECT_EQ(FreeChainOf(FileBytes(Name)), "256 384 512");
  EXPECT_EQ(FreeChainOf(file), "");
  EXPECT_EQ(RecordsOf(file), "128 256 512 640");

  TLxBase back;
  back.FileNameSet(copy);
  ASSERT_TRUE(back.BaseOpen());
  std::string names;
  for (bool on = back.RecordFirst(); on; on = back.RecordNext()) {
    ASSERT_TRUE(back.View());
    names += "[" + Items(back).substr(0, 3) + "]";
  }
  EXPECT_EQ(names, "[A=x][C=x][][E=e]");
}

TEST_F(LxBaseTest, AppendBehindTakesOnlyTheLastRecord) {
  TLxBase base;
  Create(base);
  Open(base);
  base.ItemsClear();
  base.ItemAdd("K", "a");
  ASSERT_TRUE(base.AppendBehind(0)); // the system slot ends an empty list
  EXPECT_EQ(base.Pos, 128);
  int32_t last = AddSized(base, "B", 2); // 256, 384
  ASSERT_TRUE(base.SlotGo(AddSized(base, "C", 1)));
  ASSERT_TRUE(base.Delete()); // 512 is free, B is last again
  ASSERT_EQ(base.Pos, last);
  const std::string before = FileBytes(Name);
  struct Case {
    const char *what;
    int32_t behind;
    bool damaged;
  } cases[] = {
      {"the system slot of a list with records", 0, false},
      {"a record before the last", 128, false},
      {"the second slot of the last record", 384, false},
      {"a free slot", 512, false},
      {"a place out of the file", 99968, true},
  };
  for (auto &c : cases) {
    base.ItemsClear();
    base.ItemAdd("N", c.what);
    EXPECT_FALSE(base.AppendBehind(c.behind)) << c.what;
    EXPECT_EQ(base.Error.Failed(), c.damaged) << c.what;
    base.Error.Clear();
    EXPECT_EQ(base.Pos, last) << c.what;
    EXPECT_TRUE(FileBytes(Name) == before) << c.what << ": the file changed";
  }
  ASSERT_TRUE(base.AppendBehind(last));
  EXPECT_EQ(base.Pos, 512); // the free slot
  ASSERT_TRUE(base.View());
  EXPECT_EQ(Items(base), "N=a place out of the file");
  EXPECT_EQ(RecordsOf(FileBytes(Name)), "128 256 512");
  EXPECT_EQ(Prompt.Calls.size(), 0u);
}

TEST_F(LxBaseTest, ForeignHeadersAreRefusedAndNeverWritten) {
  struct Case {
    const char *what;
    std::string header;
    bool ours;
  } cases[] = {
      {"other text after the signature", Header(S, 0, "LxBase  19990225 extra text"), true},
      {"slot size 32", Header(32), true},
      {"slot size 256", Header(256), true},
      {"a leading blank", Header(S, 0, " LxBase  19990225"), false},
      {"another signature", Header(S, 0, "LxBase  19990226"), false},
      {"slot size 400", Header(400), false},
      {"slot size 10", Header(10), false},
      {"slot size 31", Header(31), false},
      {"slot size 257", Header(257), false},
  };
  const std::string refusal = "\rФайл: " + Name + "\rне является Базой Данных формата LxBase!\r";
  for (auto &c : cases) {
    int32_t size = Le32At(c.header, 32);
    std::string bytes =
        c.header + Slot(0, 0, 0, 0, "", std::clamp(size, 32, 256)) + std::string(300, 'z');
    FileBytesWrite(Name, bytes);
    Prompt.Calls.clear();
    TLxBase base;
    base.FileNameSet(Name);
    EXPECT_EQ(base.BaseCheckHeader(), c.ours) << c.what;
    if (!c.ours)
      Prompt.Answer(mrCancel).Answer(mrCancel).Answer(mrCancel).Answer(mrCancel);
    EXPECT_EQ(base.BaseOpen(), c.ours) << c.what;
    if (c.ours) {
      EXPECT_EQ(base.RecordSize, size) << c.what;
      EXPECT_EQ(base.DataSize, size - 16) << c.what;
      EXPECT_TRUE(base.BaseClose());
      continue;
    }
    EXPECT_FALSE(base.BaseStampRead()) << c.what;
    EXPECT_FALSE(base.BaseHoldCheck()) << c.what;
    EXPECT_FALSE(base.BaseHoldFree()) << c.what;
    ASSERT_EQ(Prompt.Calls.size(), 4u) << c.what;
    for (auto &call : Prompt.Calls) {
      EXPECT_EQ(call.Buttons, TPromptButtons::Cancel);
      EXPECT_EQ(call.Caption, "LxBase - Сообщение");
      EXPECT_EQ(call.Button1, "Отмена");
      EXPECT_EQ(call.Text, refusal);
    }
    EXPECT_FALSE(base.Opened());
    EXPECT_EQ(HexOf(FileBytes(Name)), HexOf(bytes)) << c.what;
  }
}

TEST_F(LxBaseTest, HeaderTestsWithoutHolding) {
  TLxBase base;
  Create(base);
  TLxBase probe;
  probe.FileNameSet(Name);
  ASSERT_TRUE(probe.BaseStampRead());
  EXPECT_EQ(probe.Stamp.Compare(base.Stamp), 0);
  EXPECT_FALSE(probe.BaseHoldCheck());
  EXPECT_TRUE(probe.BaseHoldFree());
  EXPECT_FALSE(probe.Opened());

  // A holder that ended without releasing leaves 255.
  std::string file = FileBytes(Name);
  file[47] = char(255);
  FileBytesWrite(Name, file);
  EXPECT_TRUE(probe.BaseHoldCheck());
  ASSERT_TRUE(probe.BaseHoldFree());
  file[47] = 0;
  EXPECT_EQ(HexOf(FileBytes(Name)), HexOf(file));
  EXPECT_FALSE(probe.BaseHoldCheck());
}

TEST_F(LxBaseTest, LockByteGivesTheTimedBoxItsSecondsBeforeEachTry) {
  struct Case {
    uint8_t lock;
    int ms;
    const char *seconds;
  } cases[] = {{5, 5000, "5"}, {255, 2000, "2"}};
  for (auto &c : cases) {
    TLxBase made;
    Create(made);
    std::string file = FileBytes(Name);
    file[47] = char(c.lock);
    FileBytesWrite(Name, file);
    Prompt.Calls.clear();
    // The box's timer answers once, as it would after the interval (the box's own part):
    // the open tries again and asks again; then the user gives up.
    Prompt.Then([](const TPromptCall &call) { return call.AutoResult; }).Answer(mrAbort);
    TLxBase base;
    base.FileNameSet(Name);
    EXPECT_FALSE(base.BaseOpen());
    ASSERT_EQ(Prompt.Calls.size(), 2u);
    for (auto &call : Prompt.Calls) {
      EXPECT_EQ(call.Buttons, TPromptButtons::RetryAbort);
      EXPECT_EQ(call.Caption, "LxBase - Сообщение");
      EXPECT_EQ(call.Button1 + "|" + call.Button2, "Повтор|Отмена");
      EXPECT_EQ(call.IntervalMs, c.ms);
      EXPECT_EQ(call.AutoResult, mrRetry);
      EXPECT_EQ(call.Text, "\rБаза Данных\r" + Name +
                               "\rуже открыта и используется для работы!\r\rЧерез " + c.seconds +
                               " сек. будет осуществлена\rновая попытка открытия Базы Данных.\r");
    }
    EXPECT_EQ(HexOf(FileBytes(Name)), HexOf(file));
  }
}

TEST_F(LxBaseTest, AFileHeldByAnotherProcessIsRetriedUntilItIsLetGo) {
  TLxBase made;
  Create(made);
  int ready[2], release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    PromptHandlerSet({});
    TLxBase holder;
    holder.FileNameSet(Name);
    char byte = holder.BaseOpen() ? 'y' : 'n';
    if (write(ready[1], &byte, 1) != 1 || read(release[0], &byte, 1) != 1)
      _exit(2);
    _exit(holder.BaseClose() ? 0 : 1);
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  ASSERT_EQ(byte, 'y');

  int status = -1;
  Prompt.Then([&](const TPromptCall &call) {
    // The child lets go while the box is up; the timer's Retry then opens the file.
    char go = 'g';
    EXPECT_EQ(write(release[1], &go, 1), 1);
    EXPECT_EQ(waitpid(child, &status, 0), child);
    return call.AutoResult;
  });
  TLxBase base;
  base.FileNameSet(Name);
  EXPECT_TRUE(base.BaseOpen());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_EQ(Prompt.Calls.size(), 1u);
  EXPECT_EQ(Prompt.Calls[0].Caption, "LxBase - Сообщение");
  EXPECT_EQ(Prompt.Calls[0].Text,
            "\rОшибка открытия Базы Данных!\r" + Name + "\rФайл занят другой программой.\r" +
                "\rЧерез 2 сек. будет осуществлена\rновая попытка открытия Базы Данных.\r");
  EXPECT_EQ(Prompt.Calls[0].IntervalMs, 2000);
  EXPECT_EQ(Prompt.Calls[0].AutoResult, mrRetry);
  EXPECT_EQ(Prompt.Calls[0].Button1 + "|" + Prompt.Calls[0].Button2, "Повтор|Отмена");
  EXPECT_EQ(base.Held, 255);
  EXPECT_TRUE(base.BaseClose());
  for (int fd : {ready[0], ready[1], release[0], release[1]})
    close(fd);
}

TEST_F(LxBaseTest, DamagedChainsStopWithAReadError) {
  // What a step gives: true, false as on a sound file, or false with the read bit set.
  enum TOutcome { Done, Fails, Damaged };
  struct TExpected {
    TOutcome RecordLast, RecordGo, RecordNext, View, Edit, RecordFind, CopyToFile, Delete, Append,
        ViewEach;
  };
  using TRun = bool (*)(TLxBase &, const std::string &);
  struct TStep {
    const char *name;
    TOutcome TExpected::*expected;
    TRun run;
    bool writes; // writes into the file when it succeeds
  } steps[] = {
      {"RecordLast", &TExpected::RecordLast, [](TLxBase &b, auto &) { return b.RecordLast(); },
       false},
      {"RecordGo", &TExpected::RecordGo, [](TLxBase &b, auto &) { return b.RecordGo(100); }, false},
      {"RecordNext", &TExpected::RecordNext,
       [](TLxBase &b, auto &) {
         if (!b.SystemSlotGo())
           return false;
         while (b.RecordNext()) {
         }
         return b.Error.Ok();
       },
       false},
      {"View", &TExpected::View, [](TLxBase &b, auto &) { return b.SlotGo(128) && b.View(); },
       false},
      {"Edit", &TExpected::Edit, [](TLxBase &b, auto &) { return b.SlotGo(128) && b.Edit(); },
       false},
      {"RecordFind", &TExpected::RecordFind,
       [](TLxBase &b, auto &) { return b.SystemSlotGo() && b.RecordFind("K", "none"); }, false},
      {"CopyToFile", &TExpected::CopyToFile,
       [](TLxBase &b, auto &copy) { return b.CopyToFile(copy); }, false},
      {"Delete", &TExpected::Delete, [](TLxBase &b, auto &) { return b.SlotGo(128) && b.Delete(); },
       true},
      {"Append", &TExpected::Append,
       [](TLxBase &b, auto &) {
         b.ItemsClear();
         b.ItemAdd("N", "new");
         return b.Append();
       },
       true},
      // The walk of the readers of other programs' files: each record viewed from a saved
      // position that the walk then goes on from.
      {"ViewEach", &TExpected::ViewEach,
       [](TLxBase &b, auto &) {
         if (!b.SystemSlotGo())
           return false;
         while (b.RecordNext()) {
           b.PosSave();
           b.View();
           b.PosRestore();
         }
         return b.Error.Ok();
       },
       false},
  };
  const std::string rec = "K" + Nul + "v" + Nul + Nul;
  // A sound file: the guard lets a list take a step for every record.
  const TExpected sound = {.RecordLast = Done,
                           .RecordGo = Fails,
                           .RecordNext = Done,
                           .View = Done,
                           .Edit = Done,
                           .RecordFind = Fails,
                           .CopyToFile = Done,
                           .Delete = Done,
                           .Append = Done,
                           .ViewEach = Done};
  // A damaged record list: whatever walks it stops, what stands on the record reads it.
  const TExpected listDamaged = {.RecordLast = Damaged,
                                 .RecordGo = Damaged,
                                 .RecordNext = Damaged,
                                 .View = Done,
                                 .Edit = Damaged, // its neighbours do not link back to it
                                 .RecordFind = Damaged,
                                 .CopyToFile = Damaged,
                                 .Delete = Damaged,
                                 .Append = Damaged,
                                 .ViewEach = Damaged};
  // A damaged chain of a record's slots: the list is sound, whatever reads the record stops.
  const TExpected slotsDamaged = {.RecordLast = Done,
                                  .RecordGo = Fails,
                                  .RecordNext = Done,
                                  .View = Damaged,
                                  .Edit = Damaged,
                                  .RecordFind = Damaged,
                                  .CopyToFile = Damaged,
                                  .Delete = Damaged,
                                  .Append = Done,
                                  .ViewEach = Done}; // the walk goes on past the record
  // A record's first slot with a back link is no first slot: the list that leads there is
  // damaged too.
  const TExpected backLinkDamaged = {.RecordLast = Damaged,
                                     .RecordGo = Damaged,
                                     .RecordNext = Damaged,
                                     .View = Damaged,
                                     .Edit = Damaged,
                                     .RecordFind = Damaged,
                                     .CopyToFile = Damaged,
                                     .Delete = Damaged,
                                     .Append = Damaged,
                                     .ViewEach = Damaged};
  const TExpected freeDamaged = {.RecordLast = Done,
                                 .RecordGo = Fails,
                                 .RecordNext = Done,
                                 .View = Done,
                                 .Edit = Damaged, // these load the free chain
                                 .RecordFind = Fails,
                                 .CopyToFile = Done,
                                 .Delete = Damaged,
                                 .Append = Damaged,
                                 .ViewEach = Done};
  struct Case {
    const char *what;
    std::string slots; // after the header
    TExpected expected;
  } cases[] = {
      {"a sound list of one-slot records",
       Slot(0, 0, 128, 0) + Slot(0, 0, 256, 0, rec) + Slot(0, 128, 0, 0, rec), sound},
      {"records in a cycle",
       Slot(0, 0, 128, 0) + Slot(0, 256, 256, 0, rec) + Slot(0, 128, 128, 0, rec), listDamaged},
      {"a record linking past the end", Slot(0, 0, 128, 0) + Slot(0, 0, 5000, 0, rec), listDamaged},
      {"a negative link", Slot(0, 0, 128, 0) + Slot(0, 0, -128, 0, rec), listDamaged},
      // The list leads to the second slot of a record whose first one it never names.
      {"a record link into the middle of a chain",
       Slot(0, 0, 128, 0) + Slot(0, 0, 256, 0, rec) + Slot(384, 0, 0, 0, rec) +
           Slot(0, 0, 0, 256, std::string(112, 'x')),
       listDamaged},
      // Written there, the next record's link would land on the system slot's own links.
      {"a link into the middle of a slot",
       Slot(0, 0, 128, 0) + Slot(0, 0, 1, 0, rec) + Slot(0, 0, 0, 0), listDamaged},
      {"a record's slots in a cycle",
       Slot(0, 0, 128, 0) + Slot(0, 0, 0, 256, std::string(112, 'x')) +
           Slot(128, 0, 0, 128, std::string(112, 'y')),
       slotsDamaged},
      {"a slot linking past the end",
       Slot(0, 0, 128, 0) + Slot(0, 0, 0, 1 << 30, std::string(112, 'x')), slotsDamaged},
      // The free slot is handed out to the next append: read as this record's, its data
      // would change under it.
      {"a record's slots leading into a free slot",
       Slot(0, 0, 128, 256) + Slot(0, 0, 0, 256, std::string(112, 'x')) + Slot(0, 0, 0, 0, rec),
       slotsDamaged},
      {"a slot's back link in a cycle", Slot(0, 0, 128, 0) + Slot(128, 0, 0, 0, rec),
       backLinkDamaged},
      // Handed out again, these slots would be written over the record's data.
      {"a free slot that is the last record too",
       Slot(0, 0, 128, 256) + Slot(0, 0, 256, 0, rec) + Slot(0, 128, 0, 0, rec), freeDamaged},
      {"the only record a free slot too",
       Slot(0, 0, 128, 128) + Slot(0, 0, 0, 0, rec) + Slot(0, 0, 0, 0), freeDamaged},
      {"free slots in a cycle",
       Slot(0, 0, 128, 256) + Slot(0, 0, 0, 0, rec) + Slot(384, 0, 0, 384) + Slot(256, 0, 0, 256),
       freeDamaged},
  };
  const char *outcomes[] = {"done", "fails", "damaged"};
  for (auto &c : cases)
    for (auto &step : steps) {
      std::string bytes = Header() + c.slots;
      FileBytesWrite(Name, bytes);
      TLxBase base;
      Open(base);
      bool ok = step.run(base, Dir / "Copy.LXB");
      TOutcome got = ok ? Done : base.Error.Bits & LxErrRead ? Damaged : Fails;
      TOutcome expected = c.expected.*step.expected;
      EXPECT_STREQ(outcomes[got], outcomes[expected]) << c.what << ": " << step.name;
      // A link out of the file is refused before it is read: no read fails, no box asks.
      EXPECT_EQ(Prompt.Calls.size(), 0u) << c.what << ": " << step.name;
      Prompt.Calls.clear();
      base.Error.Clear();
      ASSERT_TRUE(base.BaseClose()) << c.what << ": " << step.name;
      // A step that cannot load what it needs writes nothing.
      if (!step.writes || expected != Done) {
        EXPECT_EQ(HexOf(FileBytes(Name).substr(48)), HexOf(bytes.substr(48)))
            << c.what << ": " << step.name;
      }
    }
}

// A file cut inside its last slot, as a write broken off leaves it: the next slot goes where
// that one would have ended, so every link stays on the grid of slots.
TEST_F(LxBaseTest, AFileCutInsideItsLastSlotGrowsOnTheGridOfSlots) {
  const std::string rec = "K" + Nul + "v" + Nul + Nul;
  FileBytesWrite(Name,
                 Header() + Slot(0, 0, 128, 0) + Slot(0, 0, 0, 0, rec) + std::string(50, 'x'));
  TLxBase base;
  Open(base);
  EXPECT_EQ(base.EndPos, 3 * S);
  EXPECT_EQ(Add(base, {{"K", "new"}}), 3 * S);
  ASSERT_TRUE(base.RecordLast() && base.View());
  EXPECT_EQ(Items(base), "K=new");
  ASSERT_TRUE(base.BaseClose());
  EXPECT_EQ(RecordsOf(FileBytes(Name)), "128 384");
}

TEST_F(LxBaseTest, ALastSlotCutShortIsARecordNeitherSearchedNorViewed) {
  // The file ends inside the record's slot, before its group's closing NULs: the record cannot
  // be read whole, so the search and the view both stop with a read error and agree.
  const std::string cut =
      Slot(0, 0, 0, 0, "K" + Nul + "v" + Nul).substr(0, size_t(LxBaseLinkSize) + 4);
  FileBytesWrite(Name, Header() + Slot(0, 0, 128, 0) + cut);
  TLxBase base;
  Open(base);
  ASSERT_TRUE(base.SystemSlotGo());
  EXPECT_FALSE(base.RecordFind("K", "v"));
  EXPECT_TRUE(base.Error.Failed());
  base.Error.Clear();
  EXPECT_FALSE(base.SlotGo(128) && base.View());
  EXPECT_TRUE(base.Error.Failed());
  base.BaseClose();
}

// A record whose chain ends before its end marker (its bytes overwritten) is damaged: the
// direct readers stop there with a read error, and a search never passes it as a record
// without what it looks for (the record sought may be that one, or lie behind it).
TEST_F(LxBaseTest, ARecordWithoutItsEndMarkerStopsTheDirectReaders) {
  const std::string behind = Slot(0, 128, 0, 0, "K" + Nul + "w" + Nul + Nul);
  const struct {
    const char *What;
    std::string Slots;
    bool Told; // the first value of K tells that this is not the record sought for w
  } cases[] = {
      {"a name that never ends", Slot(0, 0, 256, 0, std::string(112, 'x')), false},
      {"the group sought never ends",
       Slot(0, 0, 256, 0, "K" + Nul + "v" + Nul + std::string(108, 'x')), true},
      {"a group before it never ends",
       Slot(0, 0, 256, 0, "A" + Nul + "a" + Nul + std::string(108, 'x')), false},
      {"the last of two slots without it",
       Slot(0, 0, 384, 256, "A" + Nul + std::string(110, 'x')) +
           Slot(128, 0, 0, 0, std::string(112, 'y')),
       false},
  };
  for (const auto &c : cases) {
    std::string slots = Slot(0, 0, 128, 0) + c.Slots;
    FileBytesWrite(Name, Header() + slots + behind);
    TLxBase base;
    Open(base);
    const int32_t last = int32_t(slots.size());
    ASSERT_TRUE(base.SlotGo(0));
    EXPECT_FALSE(base.RecordFind("K", "v")) << c.What;
    EXPECT_TRUE(base.Error.Bits & LxErrRead) << c.What;
    EXPECT_EQ(base.Reason, LxReasonDamaged) << c.What;
    base.Error.Clear();
    ASSERT_TRUE(base.SlotGo(0));
    // A search reads a record only up to its first group of the name.
    EXPECT_EQ(base.RecordFind("K", "w"), c.Told) << c.What << ": the record behind it";
    EXPECT_EQ(base.Error.Ok(), c.Told) << c.What;
    base.Error.Clear();
    ASSERT_TRUE(base.SlotGo(128));
    std::string text, name;
    EXPECT_FALSE(base.FieldRead("K", text)) << c.What;
    EXPECT_TRUE(base.Error.Bits & LxErrRead) << c.What;
    base.Error.Clear();
    ASSERT_TRUE(base.SlotGo(128));
    EXPECT_FALSE(base.FieldReadFirstOf("K" + Nul, name, text)) << c.What;
    EXPECT_TRUE(base.Error.Bits & LxErrRead) << c.What;
    base.Error.Clear();
    ASSERT_TRUE(base.SlotGo(128));
    EXPECT_FALSE(base.RecordIs("K", "v")) << c.What;
    EXPECT_TRUE(base.Error.Bits & LxErrRead) << c.What;
    base.Error.Clear();
    // The sound record is read as it is.
    ASSERT_TRUE(base.SlotGo(last));
    EXPECT_TRUE(base.FieldRead("K", text) && text == "w") << c.What;
    EXPECT_TRUE(Prompt.Calls.empty()) << c.What;
    ASSERT_TRUE(base.BaseClose());
  }
}

// The writer gives every group at least one value (an empty one is stored as a blank): a name
// followed at once by the NUL that ends its group is a record whose bytes were overwritten, as
// bytes without a NUL over a first slot leave it (the name then runs on into the NULs that
// ended the record), and no reader may pass it as a record without the group sought.
TEST_F(LxBaseTest, AGroupWithoutValuesIsADamagedRecord) {
  const std::string behind = Slot(0, 128, 0, 0, "K" + Nul + "w" + Nul + Nul);
  const struct {
    const char *What;
    std::string Slots;
  } cases[] = {
      {"the group sought", Slot(0, 0, 256, 0, "K" + Nul + Nul + Nul)},
      {"a group before it", Slot(0, 0, 256, 0, "A" + Nul + Nul + "K" + Nul + "v" + Nul + Nul + Nul)},
      {"a first slot overwritten",
       Slot(0, 0, 384, 256, std::string(112, 'Q')) +
           Slot(128, 0, 0, 0, "cc" + Nul + Nul + Nul)},
      {"the group sought across two slots",
       Slot(0, 0, 384, 256, "A" + Nul + std::string(106, 'x') + Nul + Nul + "K" + Nul) +
           Slot(128, 0, 0, 0, Nul + Nul + Nul)},
  };
  for (const auto &c : cases) {
    std::string slots = Slot(0, 0, 128, 0) + c.Slots;
    FileBytesWrite(Name, Header() + slots + behind);
    TLxBase base;
    Open(base);
    const auto damaged = [&](bool answer, const char *reader) {
      EXPECT_FALSE(answer) << c.What << ": " << reader;
      EXPECT_TRUE(base.Error.Bits & LxErrRead) << c.What << ": " << reader;
      EXPECT_EQ(base.Reason, LxReasonDamaged) << c.What << ": " << reader;
      base.Error.Clear();
      base.Reason = 0;
    };
    ASSERT_TRUE(base.SlotGo(0));
    damaged(base.RecordFind("K", "v"), "RecordFind");
    ASSERT_TRUE(base.SlotGo(0));
    damaged(base.RecordFind("K", ""), "RecordFind of an empty value");
    ASSERT_TRUE(base.SlotGo(0));
    damaged(base.RecordFind("K", "w"), "RecordFind of the record behind it");
    std::string text, name;
    ASSERT_TRUE(base.SlotGo(128));
    damaged(base.FieldRead("K", text), "FieldRead");
    ASSERT_TRUE(base.SlotGo(128));
    damaged(base.FieldReadFirstOf("K" + Nul, name, text), "FieldReadFirstOf");
    ASSERT_TRUE(base.SlotGo(128));
    damaged(base.RecordIs("K", "v"), "RecordIs");
    ASSERT_TRUE(base.SlotGo(128));
    damaged(base.View(), "View");
    ASSERT_TRUE(base.SlotGo(128));
    damaged(base.Edit(), "Edit");
    // The sound record is read as it is.
    ASSERT_TRUE(base.SlotGo(int32_t(slots.size())));
    EXPECT_TRUE(base.FieldRead("K", text) && text == "w") << c.What;
    EXPECT_TRUE(Prompt.Calls.empty()) << c.What;
    ASSERT_TRUE(base.BaseClose());
  }
}

// A slot of zeros (a block a crash left unwritten) that a record's NextRecord leads to looks
// like the list's last record, an empty one: every walk ended there and the records behind it
// were taken as missing. No writer leaves a record whose first slot links back to none behind
// another record and holds nothing; a removal broken off leaves the next record's back link at
// the system slot, but that record keeps its data, and an empty record links back.
TEST_F(LxBaseTest, AZeroedSlotBehindARecordIsADamagedRecordNotTheListsEnd) {
  const std::string zeros(128, '\0');
  const std::string a = Slot(0, 0, 256, 0, "K" + Nul + "a" + Nul + Nul + Nul);
  const struct {
    const char *What;
    std::string Slots;
    bool Damaged;
  } cases[] = {
      {"a zeroed slot", a + zeros + Slot(0, 256, 0, 0, "K" + Nul + "c" + Nul + Nul + Nul), true},
      {"an empty record, last", a + Slot(0, 128, 0, 0), false},
      {"a removal of the first record broken off",
       a + Slot(0, 0, 0, 0, "K" + Nul + "c" + Nul + Nul + Nul), false},
  };
  for (const auto &c : cases) {
    const std::string file = Header() + Slot(0, 0, 128, 0) + c.Slots;
    FileBytesWrite(Name, file);
    TLxBase base;
    Open(base);
    const auto told = [&](bool answer, bool sound, const char *walk) {
      EXPECT_EQ(answer, sound) << c.What << ": " << walk;
      EXPECT_EQ(base.Error.Ok(), !c.Damaged) << c.What << ": " << walk;
      EXPECT_EQ(base.Reason, c.Damaged ? LxReasonDamaged : 0) << c.What << ": " << walk;
      base.Error.Clear();
      base.Reason = 0;
    };
    ASSERT_TRUE(base.SlotGo(0));
    told(base.RecordFind("K", "c"), !c.Damaged && c.Slots.find("c") != std::string::npos,
         "RecordFind");
    told(base.RecordLast(), !c.Damaged, "RecordLast");
    int records = 0;
    for (bool more = base.SystemSlotGo() && base.RecordNext(); more; more = base.RecordNext())
      ++records;
    told(records == 2, true, "RecordNext");
    told(base.RecordGo(3), false, "RecordGo");
    if (c.Damaged) {
      // Nothing is appended behind the zeroed slot, where the records after it would be lost.
      base.ItemsClear();
      base.ItemAdd("K", "d");
      EXPECT_FALSE(base.Append()) << c.What;
      base.Error.Clear();
      // Nor is a copy of the records before it taken for the file's.
      EXPECT_FALSE(base.CopyToFile(Dir / "Copy.LXB")) << c.What;
      base.Error.Clear();
    }
    ASSERT_TRUE(base.BaseClose());
    if (c.Damaged) {
      EXPECT_EQ(FileBytes(Name).substr(48), file.substr(48)) << c.What;
    }
    EXPECT_TRUE(Prompt.Calls.empty()) << c.What;
  }
}

TEST_F(LxBaseTest, ZerosWrittenInsideALastSlotAreADamagedRecordNotItsEnd) {
  // 100 NUL bytes over the middle of a record's last slot make an end marker with data after
  // it, which the writer never leaves: the record is damaged, and its sound copy reads whole.
  const std::string one = "A" + Nul + std::string(104, 'x') + Nul + Nul + Nul;
  const std::string last = "xxxx" + Nul + Nul + "B" + Nul + std::string(100, 'y') + Nul + Nul + Nul;
  const std::string zeros(100, '\0');
  const struct {
    const char *What;
    std::string Slots;
    std::string Items;
  } cases[] = {
      {"one slot, whole", Slot(0, 0, 0, 0, one), "A=" + std::string(104, 'x')},
      {"one slot, zeroed", Slot(0, 0, 0, 0, std::string(one).replace(4, 100, zeros)), ""},
      {"two slots, whole",
       Slot(0, 0, 0, 256, "A" + Nul + std::string(110, 'x')) + Slot(128, 0, 0, 0, last),
       "A=" + std::string(114, 'x') + " B=" + std::string(100, 'y')},
      {"two slots, the last zeroed",
       Slot(0, 0, 0, 256, "A" + Nul + std::string(110, 'x')) +
           Slot(128, 0, 0, 0, std::string(last).replace(6, 100, zeros)),
       ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    FileBytesWrite(Name, Header() + Slot(0, 0, 128, 0) + c.Slots);
    TLxBase base;
    Open(base);
    ASSERT_TRUE(base.SlotGo(128));
    EXPECT_EQ(base.View(), !c.Items.empty());
    EXPECT_EQ(base.Error.Failed(), c.Items.empty());
    if (!c.Items.empty()) {
      EXPECT_EQ(Items(base), c.Items);
    }
    base.Error.Clear();
    base.BaseClose();
  }
}

TEST_F(LxBaseTest, ZerosOverARecordsFirstGroupsAreAReadErrorOfTheSearchesThatPassIt) {
  // A dictionary, a card of C1 and one of C2; zeros written over part of C1. Over its key the
  // card would read as a record without one and the search for it would answer "no such card":
  // the end marker they make before more data or more slots is a read error instead.
  const std::string dict = "К" + Nul + "Код" + Nul + Nul + Nul;
  const std::string c2 = "К" + Nul + "C2" + Nul + Nul + Nul;
  const std::string one = "К" + Nul + "C1" + Nul + Nul + "N" + Nul + "Ромашка" + Nul + Nul + Nul;
  const std::string head = "К" + Nul + "C1" + Nul + Nul + "N" + Nul + std::string(105, 'x');
  const std::string middle = std::string(112, 'y');
  const std::string last = "yy" + Nul + Nul + Nul;
  auto zeroed = [](std::string data, size_t from, size_t n) {
    return data.replace(from, n, std::string(n, '\0'));
  };
  // C1 at 256 as one slot (C2 at 384), or as three slots at 256, 384, 512 (C2 at 640).
  auto file = [&](const std::vector<std::string> &card) {
    const int32_t c2At = 256 + int32_t(card.size()) * 128;
    std::string f = Header() + Slot(0, 0, 128, 0) + Slot(0, 0, 256, 0, dict);
    for (size_t i = 0; i < card.size(); ++i)
      f += Slot(i == 0 ? 0 : 256 + int32_t(i - 1) * 128, i == 0 ? 128 : 0, i == 0 ? c2At : 0,
                i + 1 < card.size() ? 256 + int32_t(i + 1) * 128 : 0, card[i]);
    return f + Slot(0, 256, 0, 0, c2);
  };
  const struct {
    const char *What;
    std::vector<std::string> Card;
    bool Damaged; // the searches that pass C1 tell it
    bool ViewDamaged;
  } cases[] = {
      {"one slot, whole", {one}, false, false},
      {"one slot, its key zeroed", {zeroed(one, 0, 6)}, true, true},
      {"one slot, its key's name zeroed", {zeroed(one, 0, 2)}, true, true},
      {"one slot, all its groups zeroed", {zeroed(one, 0, one.size())}, false, false},
      {"three slots, whole", {head, middle, last}, false, false},
      {"three slots, its key zeroed", {zeroed(head, 0, 6), middle, last}, true, true},
      {"three slots, the first zeroed", {std::string(112, '\0'), middle, last}, true, true},
      {"three slots, the middle zeroed", {head, std::string(112, '\0'), last}, false, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    FileBytesWrite(Name, file(c.Card));
    TLxBase base;
    Open(base);
    // Zeros over all its groups leave an empty record, as sound as one written so.
    const bool emptied = c.Card.front() == zeroed(one, 0, one.size());
    // The search for the card itself and for the one after it.
    for (const char *code : {"C1", "C2"}) {
      SCOPED_TRACE(code);
      ASSERT_TRUE(base.RecordGo(1));
      const bool found = base.RecordFind("К", code);
      EXPECT_EQ(base.Error.Failed(), c.Damaged);
      EXPECT_EQ(found, !c.Damaged && (std::string(code) == "C2" || !emptied));
      base.Error.Clear();
    }
    // The key read from the card, and the card prepared for a change.
    ASSERT_TRUE(base.SlotGo(256));
    std::string key;
    EXPECT_EQ(base.FieldRead("К", key), !c.Damaged && !emptied);
    EXPECT_EQ(key, c.Damaged || emptied ? "" : "C1");
    EXPECT_EQ(base.Error.Failed(), c.Damaged);
    base.Error.Clear();
    ASSERT_TRUE(base.SlotGo(256));
    EXPECT_EQ(base.Edit(), !c.ViewDamaged);
    EXPECT_EQ(base.Error.Failed(), c.ViewDamaged);
    base.Error.Clear();
    base.BaseClose();
  }
}

TEST_F(LxBaseTest, AFailedWriteLeavesTheFileAsItWas) {
  TLxBase base;
  Create(base);
  Open(base);
  Add(base, {{"K", "1"}});
  int32_t here = base.Pos;
  std::string before = FileBytes(Name);
  // The file may not grow: the new slot cannot be written, so nothing links to it.
  struct rlimit old;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = before.size();
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  Prompt.Answer(mrRetry).Answer(mrAbort);
  base.ItemsClear();
  base.ItemAdd("K", "2");
  bool appended = base.Append();
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(appended);
  EXPECT_EQ(base.Pos, here);
  ASSERT_EQ(Prompt.Calls.size(), 2u);
  EXPECT_EQ(Prompt.Calls[0].Text,
            "\rОшибка сохранения заголовка записи!\r" + Name + "\rФайл слишком велик.\r");
  EXPECT_EQ(FileBytes(Name), before);
  // The next try writes the record in the place the failed one would have taken.
  EXPECT_EQ(Add(base, {{"K", "3"}}), 256);
  EXPECT_EQ(RecordsOf(FileBytes(Name)), "128 256");
}

TEST_F(LxBaseTest, WholeFileStepsLogWhatTheyFound) {
  // The log's clock stands still, so the day's log file is the same for every line.
  TD_Class at;
  at.YearMonth = uint16_t(2017 * 16 + 3);
  at.DayHourMinute = uint16_t(5 * 2048 + 23 * 64 + 59);
  LogClockSet([at] { return at; });
  struct TRestore {
    ~TRestore() {
      LogFileDisable();
      LogClockSet({});
    }
  } restore;
  LogFileDefine(Dir.Path(), "T: ", 0, 20);
  LogFileEnable();
  const std::string log = LogFileName(at);
  // The messages logged since the last call, each without its time and the level 20 prefix.
  auto logged = [&] {
    std::string bytes = FileBytes(log), out;
    std::filesystem::remove(log);
    const std::string prefix = "T: (20) LxBase: ";
    for (size_t pos = 0, end; (end = bytes.find("\r\n", pos)) != std::string::npos; pos = end + 2) {
      std::string line = bytes.substr(pos, end - pos);
      size_t found = line.find(prefix);
      out += (out.empty() ? "" : "|") +
             (found == std::string::npos ? "? " + line : line.substr(found + prefix.size()));
    }
    return out;
  };
  const std::string ours = Header() + Slot(0, 0, 0, 0);
  std::string held = ours;
  held[47] = char(255);
  struct Case {
    const char *what;
    std::string file;
    bool (*step)(TLxBase &);
    bool result;
    const char *logged;
  } cases[] = {
      {"a new file made, held and let go", "",
       [](TLxBase &b) { return b.BaseCreate() && b.BaseOpen() && b.BaseClose(); }, true,
       "BaseCreate...|BaseCreate Done|BaseOpen...|BaseOpen Done|BaseClose...|BaseClose Done"},
      {"our header", ours, [](TLxBase &b) { return b.BaseCheckHeader(); }, true,
       "BaseCheckHeader...|BaseCheckHeader=True|BaseCheckHeader Done"},
      {"a foreign header", Header(S, 0, " LxBase  19990225") + Slot(0, 0, 0, 0),
       [](TLxBase &b) { return b.BaseCheckHeader(); }, false,
       "BaseCheckHeader...|BaseCheckHeader=False|BaseCheckHeader Done"},
      {"the file's stamp", ours, [](TLxBase &b) { return b.BaseStampRead(); }, true,
       "BaseStampRead...|BaseStampRead=2007.11.12 14:05:09.250|BaseStampRead Done"},
      {"a free file", ours, [](TLxBase &b) { return b.BaseHoldCheck(); }, false,
       "BaseHoldCheck...|BaseHoldCheck=False|BaseHoldCheck Done"},
      {"a file left held", held, [](TLxBase &b) { return b.BaseHoldCheck(); }, true,
       "BaseHoldCheck...|BaseHoldCheck=True|BaseHoldCheck Done"},
      {"a file left held is let go", held, [](TLxBase &b) { return b.BaseHoldFree(); }, true,
       "BaseHoldFree...|BaseClose...|BaseClose Done|BaseHoldFree=True|BaseHoldFree Done"},
  };
  for (auto &c : cases) {
    if (!c.file.empty())
      FileBytesWrite(Name, c.file);
    TLxBase base;
    base.FileNameSet(Name);
    EXPECT_EQ(c.step(base), c.result) << c.what;
    EXPECT_EQ(logged(), c.logged) << c.what;
  }

  // The steps log at level 20: a log kept at a lower level gets none of it.
  LogFileDefine(Dir.Path(), "T: ", 0, 19);
  TLxBase base;
  base.FileNameSet(Name);
  EXPECT_TRUE(base.BaseCheckHeader());
  EXPECT_FALSE(std::filesystem::exists(log));
}

// ---- What a hold keeps (the read-ahead window, the last record) against what others and
// failing writes do to the file.

// A card of the code with a name of the size given.
void Put(TLxBase &base, const std::string &code, size_t nameSize = 8) {
  base.ItemsClear();
  base.ItemAdd("К", code);
  base.ItemAdd("Н", std::string(nameSize, char('a' + code.size() % 26)));
}

// The file put back to Fixture and held, read through the window or not.
void HoldAfresh(TLxBase &base, const std::string &name, const std::string &fixture, bool ahead) {
  FileBytesWrite(name, fixture);
  base.ReadAhead = ahead;
  base.FileNameSet(name);
  ASSERT_TRUE(base.BaseOpen());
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

TEST_F(LxBaseTest, ChangesOfAnotherProgramBetweenHoldsAreSeenByTheNextHold) {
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

TEST_F(LxBaseTest, AWriteFailingInTheMiddleOfABufferedWalkLeavesTheFileAsReadingTheFileWould) {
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
      TLxBase base;
      HoldAfresh(base, Name, fixture, ahead == 1);
      ASSERT_TRUE(base.Held);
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

// A new file of Count cards coded 0, 1, ...: every Every-th of two slots, the others of one.
bool CardsMake(const std::string &name, int count, int every) {
  TLxBase base;
  base.FileNameSet(name);
  if (!base.BaseCreate() || !base.BaseOpen())
    return false;
  int32_t last = 0;
  for (int c = 0; c < count; ++c) {
    Put(base, std::to_string(c), size_t(c % every == 0 ? 150 : 40));
    if (!base.AppendBehind(last))
      return false;
    last = base.Pos;
  }
  return base.BaseClose();
}

// Cards rewritten longer keep their first slot and grow into slots at the end of the file, so
// a walk takes the two runs of slots by turns: it answers as reading the file does, in a few
// reads of the window and not one for every slot.
TEST_F(LxBaseTest, AWalkOverCardsThatGrewIntoTheEndOfTheFileReadsItInFewReads) {
  ASSERT_TRUE(CardsMake(Name, 300, 1000));
  {
    TLxBase base;
    base.FileNameSet(Name);
    ASSERT_TRUE(base.BaseOpen());
    for (bool more = base.RecordFirst(); more; more = base.RecordNext()) {
      ASSERT_TRUE(base.Edit());
      base.FieldSet("Н", std::string(150, 'g'));
      ASSERT_TRUE(base.Update());
    }
    ASSERT_TRUE(base.BaseClose());
  }
  const std::string fixture = FileBytes(Name);
  std::string logs[2];
  int64_t reads[2] = {};
  for (int ahead = 0; ahead < 2; ++ahead) {
    TLxBase base;
    HoldAfresh(base, Name, fixture, ahead == 1);
    ASSERT_TRUE(base.Held);
    const int64_t before = ReadCalls();
    for (bool more = base.RecordFirst(); more; more = base.RecordNext()) {
      ASSERT_TRUE(base.View());
      logs[ahead] +=
          base.FieldGet("К", "") + ":" + std::to_string(base.FieldGet("Н", "").size()) + " ";
    }
    reads[ahead] = ReadCalls() - before;
    ASSERT_TRUE(base.BaseClose());
  }
  EXPECT_EQ(logs[1], logs[0]);
  EXPECT_NE(logs[1].find("299:150"), std::string::npos);
  ASSERT_GE(reads[0], 0);
  EXPECT_GT(reads[0], 600); // without the window every slot is a read
  EXPECT_LT(reads[1], 30);
}

// A file of several megabytes is walked through a window that moves on; forward, back, by a
// jump, and with a record rewritten and appended behind the window, every answer and the
// file are those of reading the file.
TEST_F(LxBaseTest, AFileLargerThanTheWindowAnswersAsReadingTheFile) {
  ASSERT_TRUE(CardsMake(Name, 24000, 5));
  ASSERT_GT(FileBytes(Name).size(), size_t(3 << 20)); // the window holds two megabytes
  const std::string fixture = FileBytes(Name);

  std::string logs[2], files[2];
  for (int ahead = 0; ahead < 2; ++ahead) {
    TLxBase base;
    HoldAfresh(base, Name, fixture, ahead == 1);
    ASSERT_TRUE(base.Held);
    std::string &log = logs[ahead];
    auto at = [&](bool ok) { log += (ok ? "+" : "-") + std::to_string(base.Pos) + " "; };
    int n = 0;
    for (bool more = base.RecordFirst(); more; more = base.RecordNext())
      ++n;
    log += std::to_string(n) + " ";
    at(base.RecordLast());
    for (n = 0; base.RecordPrior() && base.Pos != 0; ++n) {
    }
    log += std::to_string(n) + " ";
    at(base.SystemSlotGo() && base.RecordFind("К", "23990"));
    at(base.SystemSlotGo() && base.RecordFind("К", "5"));
    at(base.Edit());
    base.FieldSet("Н", std::string(300, 'w'));
    at(base.Update());
    Put(base, "new");
    at(base.Append());
    at(base.SystemSlotGo() && base.RecordFind("К", "new"));
    at(base.RecordGo(12345) && base.View());
    log += base.FieldGet("К", "") + " " + std::to_string(int(base.Error.Bits));
    ASSERT_TRUE(base.BaseClose());
    files[ahead] = FileBytes(Name).erase(40, 6);
  }
  EXPECT_EQ(logs[1], logs[0]);
  EXPECT_NE(logs[0].find("24000 "), std::string::npos) << logs[0];
  EXPECT_EQ(logs[0].find('-'), std::string::npos) << logs[0];
  EXPECT_TRUE(files[1] == files[0]);
}

// Cards removed one after another behind one that stays, as a split moves them: each removal
// relinks the card that stays, far behind the window once the walk has gone on; the card that
// stays grows and a card is appended into the freed slots now and then. Read afterwards from
// the file, both ways, the list is the cards left and every freed slot is free.
TEST_F(LxBaseTest, RemovalsBehindACardFarBackLeaveTheFileSound) {
  ASSERT_TRUE(CardsMake(Name, 16000, 3));
  ASSERT_GT(FileBytes(Name).size(), size_t(5 << 19)); // past the two megabytes of the window
  std::string log;
  {
    TLxBase base;
    base.FileNameSet(Name);
    ASSERT_TRUE(base.BaseOpen());
    auto at = [&](bool ok) { log += ok ? "" : "-" + std::to_string(base.Pos) + " "; };
    at(base.SystemSlotGo() && base.RecordFind("К", "10"));
    const int32_t stays = base.Pos;
    for (int n = 1; n <= 14000; ++n) {
      base.PosSave();
      if (!base.RecordNext() || !base.Edit()) {
        at(false);
        break;
      }
      base.ItemsClear();
      const bool removed = base.Update();
      if (!removed || base.Pos != stays) {
        at(false);
        break;
      }
      base.PosDrop();
      if (n % 1000 == 0) {
        at(base.Edit());
        base.FieldSet("Н", std::string(size_t(n / 50), 'g'));
        at(base.Update());
      }
      if (n % 700 == 0) {
        base.PosSave();
        Put(base, "new" + std::to_string(n), 200);
        at(base.Append());
        at(base.Delete());
        at(base.PosRestore());
      }
    }
    at(base.Error.Ok());
    ASSERT_TRUE(base.BaseClose());
  }
  EXPECT_EQ(log, "");
  std::string expected = "0:150 1:40 2:40 3:150 4:40 5:40 6:150 7:40 8:40 9:150 10:280";
  for (int c = 14011; c < 16000; ++c)
    expected += " " + std::to_string(c) + ":" + (c % 3 == 0 ? "150" : "40");
  EXPECT_TRUE(Listing(Name) == expected);
  TLxBase base;
  base.ReadAhead = false;
  base.FileNameSet(Name);
  ASSERT_TRUE(base.BaseOpen());
  int back = 0;
  for (bool more = base.RecordLast(); more && base.Pos != 0; more = base.RecordPrior())
    ++back;
  EXPECT_EQ(back, 11 + 1989);
  std::vector<int32_t> free;
  EXPECT_TRUE(base.FreeSlotsRead(free));
  EXPECT_GT(free.size(), 14000u);
  EXPECT_TRUE(base.Error.Ok());
  EXPECT_TRUE(base.BaseClose());
}

} // namespace
