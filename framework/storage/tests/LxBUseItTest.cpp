#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxKey.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/storage/tests/StoreFiles.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

namespace {

std::string ItemsText(const TLxBInfo &record) {
  std::string text;
  for (const TLxBInfoList &item : record.Items())
    text += (text.empty() ? "" : " ") + item.Name + "=" + item.Value;
  return text;
}

std::string HeaderCard(const std::string &name) {
  TLxBase base;
  base.FileNameSet(name);
  EXPECT_TRUE(base.BaseOpen());
  EXPECT_TRUE(base.RecordGo(1) && base.View());
  EXPECT_TRUE(base.BaseClose());
  return ItemsText(base);
}

struct TUseItTest : ::testing::Test {
  TTempFolder Tmp;
  std::string Name = Tmp / "Firm.LXB";
  TScriptedPrompt User;
  TLxBUseIt Use;

  void SetUp() override { Use.FileNameSet(Name); }
  // A search of Use against one of a store that has never searched before, in a hold of Base.
  void CodeExpect(TLxBase &Base, const std::string &Expected) {
    ASSERT_TRUE(Base.BaseOpen());
    TLxBUseIt fresh;
    fresh.FileNameSet(Name);
    fresh.AccessCode = Use.AccessCode;
    fresh.OnCodeGenPrepare = Use.OnCodeGenPrepare;
    const std::string found = Use.CodeNewGet(0, Base);
    EXPECT_EQ(found, fresh.CodeNewGet(0, Base));
    EXPECT_EQ(found, Expected);
    ASSERT_TRUE(Base.BaseClose());
  }
  // The header card, three cards and a group record.
  void CardsMake() {
    ASSERT_TRUE(Use.BaseControl(false, false, false));
    RecordsAppend(Name, {
                            {{"К", "1"}, {"Н", "Иванов"}, {"П", "5"}, {"П", "7"}},
                            {{"К", "2"}, {"Н", "Петров"}, {"П", "6"}},
                            {{"Г", "9"}, {"Н", "Сидоров"}},
                            {{"К", "3"}, {"Н", "Иванов"}, {"П", "6"}},
                            {{"Г", "8"}, {"Н", "Копия(99)"}},
                        });
  }
};

} // namespace

TEST_F(TUseItTest, NewFileHasTheHeaderCard) {
  ASSERT_TRUE(Use.BaseControl(false, false, false));
  EXPECT_EQ(HeaderCard(Name), "К=Код В=Востребованность И=Исправление З=Занятость");
  EXPECT_TRUE(RecordsDump(Name).empty());

  // A descendant's fields come first; the counters keep their own captions.
  TLxBUseIt other;
  other.FileNameSet(Tmp / "Veve.LXB");
  other.OnSysFieldsDefine = [](TLxBase &base, int32_t /*n*/) {
    base.FieldSet("К", "Код вида");
    base.FieldSet("Н", "Наименование");
    base.FieldSet("В", "Старое");
  };
  ASSERT_TRUE(other.BaseControl(false, false, false));
  EXPECT_EQ(HeaderCard(Tmp / "Veve.LXB"),
            "К=Код вида Н=Наименование В=Востребованность И=Исправление З=Занятость");
}

TEST_F(TUseItTest, QueriesAnswerAlikeFromTheFileAndFromTheCache) {
  CardsMake();
  // Each query's answer as one text, with the caller's incoming values where they matter.
  auto answers = [this] {
    std::vector<std::string> out;
    // Text is bound, not copied: it is read after the query ran.
    auto put = [&out](bool found, const std::string &text) {
      out.push_back((found ? "+" : "-") + text);
    };
    std::string v = "x";
    put(Use.CardExists(0, "1"), "");
    put(Use.CardExists(0, "4") || Use.CardExists(0, "9") || Use.CardExists(0, ""), "");
    put(Use.CardValueGet(0, "1", "Н", v), v);
    v = "def";
    put(Use.CardValueGet(0, "1", "Ж", v), v);
    v = "keep";
    put(Use.CardValueGet(0, "4", "Н", v), v);
    put(Use.CardValueDefGet(0, "2", "Ж", "d", v), v);
    TLxBase card;
    card.ItemAdd("Х", "old");
    bool found = Use.CardGet(0, "2", card);
    put(found, ItemsText(card));
    v = "a|";
    put(Use.CardValuesGet(0, "1", "П", "|", v), v);
    v = "keep";
    put(Use.CodeOfValueFind(0, "Н", "Иванов", v), v);
    put(Use.CodeOfValueFind(0, "Н", "Сидоров", v), v); // not a card
    put(Use.CodeOfValueDefFind(0, "П", "6", "d", v), v);
    for (const char *pairs : {"|Н|Иванов|П|6", "|Н|Иванов|П|5", "|П|7", "|П|9", "|Н", "|", ""}) {
      v = "keep";
      put(Use.CodeOfValuesFind(0, pairs, v), v);
    }
    return out;
  };
  const std::vector<std::string> expected = {
      "+",       "-",     "+Иванов", "+def",  "-keep", "+d", "+К=2 Н=Петров П=6",
      "+a|5|7|", "+1",    "-1",      "+2",    "+3",    "+1", "+1",
      "-keep",   "-keep", "-keep",   "-keep",
  };
  Use.CacheCount = 0;
  EXPECT_EQ(answers(), expected);
  EXPECT_TRUE(Use.Cache.Empty());

  Use.CacheCount = 1;
  EXPECT_EQ(answers(), expected);
  EXPECT_FALSE(Use.Cache.Empty());
  // Now held elsewhere with its stamp unchanged: every card asked for comes from the cache.
  LockByteSet(Name, char(255));
  EXPECT_TRUE(Use.CardExists(0, "1"));
  std::string v;
  EXPECT_TRUE(Use.CardValuesGet(0, "1", "П", ",", v));
  EXPECT_EQ(v, "5,7,");
  EXPECT_TRUE(Use.CodeOfValuesFind(0, "/Н/Петров", v));
  EXPECT_EQ(v, "2");
  EXPECT_TRUE(User.Calls.empty());
  LockByteSet(Name, 0);
}

TEST_F(TUseItTest, CacheFollowsAChangeMadeElsewhere) {
  CardsMake();
  std::string v;
  ASSERT_TRUE(Use.CardValueGet(0, "2", "Н", v));
  CardFieldSet(Name, "2", "Н", "Новиков");
  EXPECT_TRUE(Use.CardValueGet(0, "2", "Н", v));
  EXPECT_EQ(v, "Новиков");
  CardRemove(Name, "2");
  EXPECT_FALSE(Use.CardExists(0, "2"));
}

// Cards asked for one after another by code, as a picker answers an import: each answer is the
// one a walk of the file gives (the first card of a code, none for a group record or a missing
// code), and follows every change another program makes, in place, added, removed or moved.
TEST_F(TUseItTest, CardsByCodeOneAfterAnotherFollowTheFile) {
  ASSERT_TRUE(Use.BaseControl(false, false, false));
  std::vector<TItems> records;
  for (int i = 1; i <= 300; ++i)
    records.push_back({{"К", StrOfInt(i)}, {"Н", "Карточка " + StrOfInt(i)}});
  records.push_back({{"К", "7"}, {"Н", "Второй седьмой"}});
  records.push_back({{"Г", "301"}, {"Н", "Группа"}});
  RecordsAppend(Name, records);
  Use.CacheCount = 0;
  const auto name = [this](const std::string &Code) {
    std::string v = "-";
    return Use.CardValueGet(0, Code, "Н", v) ? v : std::string("нет");
  };
  for (int i : {250, 3, 300, 1, 299})
    EXPECT_EQ(name(StrOfInt(i)), "Карточка " + StrOfInt(i)) << i;
  EXPECT_EQ(name("7"), "Карточка 7");
  EXPECT_EQ(name("301"), "нет");
  EXPECT_EQ(name("0"), "нет");

  CardFieldSet(Name, "250", "Н", "Новое имя");
  EXPECT_EQ(name("250"), "Новое имя");
  EXPECT_EQ(name("251"), "Карточка 251");
  RecordsAppend(Name, {{{"К", "302"}, {"Н", "Новая"}}});
  EXPECT_EQ(name("302"), "Новая");
  EXPECT_EQ(name("5"), "Карточка 5");
  CardRemove(Name, "7");
  EXPECT_EQ(name("7"), "Второй седьмой");
  CardRemove(Name, "1");
  EXPECT_EQ(name("1"), "нет");
  EXPECT_EQ(name("2"), "Карточка 2");
  EXPECT_TRUE(User.Calls.empty());
}

// Cards replaced one by one outside a hold, as an import replaces a person's card: the old card
// read, a new one appended, changed by its code, the old one deleted. Each step finds the card a
// walk of the file finds (the second of two with one code once the first is gone, a code changed
// in place, a change by another program), and a file of 2,000 cards is not read through for
// each card: the steps read about the bytes they read over 200 cards (five times as many with
// a walk for each).
TEST_F(TUseItTest, CardsReplacedOneByOneAreFoundWithoutAWalkForEach) {
  const auto run = [&](int Cards, std::vector<std::string> &Dump) {
    std::vector<TItems> records{{{"К", "Код"}}};
    for (int i = 1; i <= Cards; ++i)
      records.push_back({{"К", StrOfInt(i)}, {"Н", "Старая " + StrOfInt(i)}});
    records.push_back({{"К", "7"}, {"Н", "Второй седьмой"}});
    const std::string file = Tmp / ("Cards" + StrOfInt(Cards) + ".LXB");
    RecordsAppend(file, records);
    TLxBUseIt use;
    use.FileNameSet(file);
    use.CacheCount = 0;
    std::string log;
    const auto name = [&](const std::string &Code) {
      std::string v = "-";
      return use.CardValueGet(0, Code, "Н", v) ? v : std::string("нет");
    };
    const int64_t before = ReadCalls(true);
    for (int i = 1; i <= 120; ++i) {
      const std::string old = StrOfInt(i), made = StrOfInt(Cards + i);
      log += name(old) + ";";
      TLxBase add;
      add.FileNameSet(file);
      EXPECT_TRUE(add.BaseOpen() && add.RecordGo(1));
      add.ItemsClear();
      add.FieldSet("К", made);
      EXPECT_TRUE(add.Append());
      EXPECT_TRUE(add.BaseClose());
      EXPECT_TRUE(use.CardValueUpdate(0, made, "Н", "Новая " + old));
      EXPECT_TRUE(use.CardDelete(0, old));
      if (i == 7)
        log += name("7") + ";";
      if (i == 20) {
        EXPECT_TRUE(use.CardValueUpdate(0, made, "К", "x" + made));
      }
      if (i == 30)
        CardFieldSet(file, StrOfInt(Cards + 25), "Н", "Чужая");
      if (i == 40)
        CardRemove(file, StrOfInt(Cards + 26));
    }
    const int64_t reads = ReadCalls(true) - before;
    for (const std::string &code : std::vector<std::string>{
             "7", "121", StrOfInt(Cards), StrOfInt(Cards + 20), "x" + StrOfInt(Cards + 20),
             StrOfInt(Cards + 25), StrOfInt(Cards + 26), StrOfInt(Cards + 60)})
      log += name(code) + ";";
    Dump = RecordsDump(file);
    return std::make_pair(log, reads);
  };
  std::vector<std::string> dump, dumpSmall;
  const auto [log, reads] = run(2000, dump);
  const auto [logSmall, readsSmall] = run(200, dumpSmall);
  std::string expected;
  for (int i = 1; i <= 120; ++i)
    expected += "Старая " + StrOfInt(i) + ";" + (i == 7 ? "Второй седьмой;" : "");
  const auto tail = [](const std::string &Last) {
    return "Второй седьмой;Старая 121;Старая " + Last + ";нет;Новая 20;Чужая;нет;Новая 60;";
  };
  EXPECT_EQ(log, expected + tail("2000"));
  EXPECT_EQ(logSmall, expected + tail("200"));
  ASSERT_EQ(dump.size(), size_t(2000 + 1 - 120 + 120 - 1));
  EXPECT_EQ(dump[0], "К=121 Н=Старая 121");
  EXPECT_EQ(dump[2000 - 120], "К=7 Н=Второй седьмой");
  EXPECT_EQ(dump.back(), "К=2120 Н=Новая 120");
  ASSERT_GT(readsSmall, 0);
  EXPECT_LT(reads, readsSmall * 2) << reads << " " << readsSmall;
  EXPECT_TRUE(User.Calls.empty());
}

// The cards of a list read in one walk, as items or as texts taken into items one at a time:
// the first card of each code, whole across the slots of its chain, as View reads it.
TEST_F(TUseItTest, CardsOfCodesTakeTheFirstCardOfEachCodeWhole) {
  ASSERT_TRUE(Use.BaseControl(false, false, false));
  const std::string longName(3000, 'Ж');
  RecordsAppend(Name, {
                          {{"К", "1"}, {"Н", "Иванов"}, {"П", "5"}, {"П", "7"}},
                          {{"Г", "2"}, {"Н", "Группа"}},
                          {{"Н", longName}, {"П", "8"}, {"К", "3"}, {"Н", "Второе"}},
                          {{"К", "1"}, {"Н", "Второй первый"}},
                          {{"К", "4"}},
                      });
  const std::vector<std::string> codes{"3", "1", "2", "9", "4", "1"};
  const std::map<std::string, std::string> expected{
      {"1", "К=1 Н=Иванов П=5 П=7"}, {"3", "Н=" + longName + " П=8 К=3 Н=Второе"}, {"4", "К=4"}};
  const TCardsOfCodes cards = CardsOfCodes(Use, codes);
  TCardTexts texts;
  texts.Load(Use, codes);
  for (const std::string code : {"1", "2", "3", "4", "9"}) {
    const auto want = expected.find(code);
    const auto card = cards.find(code);
    TLxBInfo read;
    read.ItemAdd("X", "earlier");
    const bool found = texts.Read(code, read);
    ASSERT_EQ(card != cards.end(), want != expected.end()) << code;
    ASSERT_EQ(found, want != expected.end()) << code;
    if (!found)
      continue;
    EXPECT_EQ(ItemsText(*card->second), want->second) << code;
    EXPECT_EQ(ItemsText(read), want->second) << code;
    ASSERT_NE(read.ItemCurrent(), nullptr);
    EXPECT_EQ(read.ItemCurrent()->Name, want->second.substr(0, want->second.find('=')));
  }
  // The record's text gives its first value of a name and the items View gives.
  TLxBase base;
  base.FileNameSet(Name);
  ASSERT_TRUE(base.BaseOpen());
  ASSERT_TRUE(base.RecordGo(Use.SysRecordCount) && base.RecordNext() && base.RecordNext() &&
              base.RecordNext());
  std::string text;
  ASSERT_TRUE(base.ViewText(text));
  EXPECT_EQ(TLxBase::FieldOfText(text, "Н"), longName);
  EXPECT_EQ(TLxBase::FieldOfText(text, "К"), "3");
  EXPECT_EQ(TLxBase::FieldOfText(text, "Г"), "");
  ASSERT_TRUE(base.View());
  TLxBInfo items;
  TLxBase::ItemsOfText(text, items);
  EXPECT_EQ(ItemsText(items), ItemsText(base));
  ASSERT_TRUE(base.BaseClose());
  EXPECT_TRUE(User.Calls.empty());
}

TEST_F(TUseItTest, ValueUpdateWritesTheCardAndItsSnapshot) {
  Use.IndexUse = true;
  CardsMake();
  IndexBuild(Name);
  std::string v;
  ASSERT_TRUE(Use.CardValueGet(0, "3", "Н", v)); // a snapshot of card 3
  EXPECT_TRUE(Use.CardValueUpdate(0, "3", "Н", "Смирнов"));
  EXPECT_TRUE(Use.CardValueUpdate(0, "3", "П", ""));
  EXPECT_TRUE(Use.CardValueUpdate(0, "1", "Т", "555"));
  EXPECT_FALSE(Use.CardValueUpdate(0, "4", "Н", "Нет"));
  EXPECT_FALSE(Use.CardValueUpdate(0, "", "Н", "Нет"));
  EXPECT_EQ(RecordsDump(Name), (std::vector<std::string>{
                                   "К=1 Н=Иванов П=5 П=7 Т=555",
                                   "К=2 Н=Петров П=6",
                                   "Г=9 Н=Сидоров",
                                   "К=3 Н=Смирнов",
                                   "Г=8 Н=Копия(99)",
                               }));
  EXPECT_TRUE(IndexMatches(Name));
  LockByteSet(Name, char(255));
  TLxBase card;
  EXPECT_TRUE(Use.CardGet(0, "3", card));
  EXPECT_EQ(ItemsText(card), "К=3 Н=Смирнов");
  EXPECT_TRUE(Use.CardValueGet(0, "1", "Т", v));
  EXPECT_EQ(v, "555");
  EXPECT_TRUE(User.Calls.empty());
  LockByteSet(Name, 0);
}

TEST_F(TUseItTest, ChangesFindTheCardWithoutAMatchingIndex) {
  Use.IndexUse = true;
  CardsMake(); // the cards were appended by another program: the index does not know them
  ASSERT_FALSE(IndexMatches(Name));
  EXPECT_TRUE(Use.CardValueUpdate(0, "2", "Н", "Орлов"));
  EXPECT_TRUE(Use.CardDelete(0, "1"));
  EXPECT_FALSE(IndexMatches(Name));
  EXPECT_EQ(RecordsDump(Name)[0], "К=2 Н=Орлов П=6");
}

TEST_F(TUseItTest, DeleteRemovesTheCardAndItsSnapshot) {
  Use.IndexUse = true;
  CardsMake();
  IndexBuild(Name);
  ASSERT_TRUE(Use.CardExists(0, "2"));
  EXPECT_TRUE(Use.CardDelete(0, "2"));
  EXPECT_FALSE(Use.CardDelete(0, "2"));
  EXPECT_FALSE(Use.CardDelete(0, "9")); // a group is no card of kind К
  EXPECT_TRUE(IndexMatches(Name));
  LockByteSet(Name, char(255));
  User.Answer(mrAbort); // not in the cache: the file is asked, and it is held
  EXPECT_FALSE(Use.CardExists(0, "2"));
  EXPECT_EQ(User.Calls.size(), 1u);
  LockByteSet(Name, 0);
  EXPECT_EQ(RecordsDump(Name).size(), 4u);
  EXPECT_FALSE(Use.CardExists(0, "2"));
  EXPECT_TRUE(Use.CardExists(0, "3"));
}

TEST_F(TUseItTest, NewCodes) {
  struct TCase {
    std::vector<std::string> Codes;
    std::string Access;
    uint8_t LenMin;
    std::string Expected;
  };
  const TCase cases[] = {
      {{}, "", 1, "0"},
      {{"0", "1", "2"}, "", 1, "3"},
      {{"10", "11"}, "", 1, "12"},
      {{"0", "1", "2"}, "", 2, "00"},
      {{"70", "71", "5", "7"}, "7", 1, "72"},
      {{"5"}, "7", 1, "70"},
  };
  int n = 0;
  for (const TCase &c : cases) {
    TLxBUseIt use;
    use.FileNameSet(Tmp / ("Codes" + std::to_string(n++) + ".LXB"));
    use.AccessCode = c.Access;
    use.CodeLenMin = c.LenMin;
    ASSERT_TRUE(use.BaseControl(false, false, false));
    std::vector<TItems> cards{{{"Г", "0"}}}; // no card: its code does not count
    for (const std::string &code : c.Codes)
      cards.push_back({{"К", code}});
    RecordsAppend(use.FileName(), cards);
    TLxBase base;
    base.FileNameSet(use.FileName());
    ASSERT_TRUE(base.BaseOpen());
    EXPECT_EQ(use.CodeNewGet(0, base), c.Expected) << use.FileName();
    base.BaseClose();
  }
}

TEST_F(TUseItTest, NewCodeAfterThePreparingHookOrAFileError) {
  ASSERT_TRUE(Use.BaseControl(false, false, false));
  std::vector<int32_t> at = RecordsAppend(Name, {{{"К", "0"}}, {{"К", "2"}}});
  Use.OnCodeGenPrepare = [](int32_t /*kind*/, TLxKey &key) { key.CodeUsedAdd("1"); };
  TLxBase base;
  base.FileNameSet(Name);
  ASSERT_TRUE(base.BaseOpen());
  EXPECT_EQ(Use.CodeNewGet(0, base), "3");
  base.BaseClose();

  // The first card's link to the next one leads out of the file.
  std::string bytes = FileBytes(Name);
  bytes.replace(size_t(LxBaseHeaderSize + at[0] + 8), 4, Int32Bytes(1 << 20));
  FileBytesWrite(Name, bytes);
  ASSERT_TRUE(base.BaseOpen());
  EXPECT_EQ(Use.CodeNewGet(0, base), "");
  base.BaseClose();
}

// A card whose bytes were overwritten is no card without a code: every search of the store
// that meets it stops there with the read error, which survives the close (ReadFailed), and a
// new code is not taken while a card's code could not be read (it may be the one handed out).
TEST_F(TUseItTest, ADamagedCardIsAReadErrorOfEverySearchThatMeetsIt) {
  ASSERT_TRUE(Use.BaseControl(false, false, false));
  const std::vector<int32_t> at = RecordsAppend(
      Name, {{{"К", "0"}, {"Н", "Копия"}}, {{"К", "1"}, {"Н", "Копия(1)"}},
             {{"К", "2"}, {"Н", "Копия(2)"}}});
  // Card 1's key group overwritten, an end marker with data after it (no writer leaves that).
  std::string bytes = FileBytes(Name);
  const std::string junk = std::string("Z\0z\0\0\0junk", 10);
  bytes.replace(size_t(LxBaseHeaderSize + at[1] + LxBaseLinkSize), junk.size(), junk);
  FileBytesWrite(Name, bytes);
  const auto damaged = [&](const char *what) {
    EXPECT_TRUE(Use.ReadFailed()) << what;
    EXPECT_EQ(Use.Reason(), LxReasonDamaged) << what;
  };
  EXPECT_TRUE(Use.CardExists(0, "0"));
  EXPECT_FALSE(Use.ReadFailed());
  EXPECT_FALSE(Use.CardExists(0, "2"));
  damaged("CardExists");
  std::string code = "none";
  EXPECT_FALSE(Use.CodeOfValueFind(0, "Н", "Копия(2)", code));
  EXPECT_EQ(code, "none");
  damaged("CodeOfValueFind");
  EXPECT_FALSE(Use.CodeOfValuesFind(0, "|Н|Копия(2)", code));
  damaged("CodeOfValuesFind");
  EXPECT_EQ(Use.ItemCount(0), -1);
  damaged("ItemCount");
  Use.SuffixNumberMax(0, "Н", "Копия", '(', ')');
  damaged("SuffixNumberMax");
  EXPECT_FALSE(Use.CardValueUpdate(0, "2", "Н", "Новая"));
  damaged("CardValueUpdate");
  EXPECT_EQ(FileBytes(Name).substr(48), bytes.substr(48)); // the header's lock byte aside
  TLxBase base;
  base.FileNameSet(Name);
  ASSERT_TRUE(base.BaseOpen());
  EXPECT_EQ(Use.CodeNewGet(0, base), "");
  EXPECT_TRUE(base.Error.Failed());
  base.BaseClose();
  EXPECT_TRUE(User.Calls.empty());
}

// Bytes without a NUL over a card's first slot run its name on into the NULs that ended it, and
// a slot of zeros over it reads as the list's end: both read as a file without the cards from
// there on, until the searches told them as read errors, and the change wrote nothing.
TEST_F(TUseItTest, ACardOverwrittenOrZeroedIsAReadErrorNotTheEndOfTheCards) {
  ASSERT_TRUE(Use.BaseControl(false, false, false));
  const std::vector<int32_t> at =
      RecordsAppend(Name, {{{"К", "0"}}, {{"К", "1"}, {"Н", std::string(150, 'н')}}, {{"К", "2"}}});
  const std::string sound = FileBytes(Name);
  const struct {
    const char *What;
    std::string Over;
    size_t At;
  } cases[] = {
      {"bytes without a NUL", std::string(128 - LxBaseLinkSize, 'Q'),
       size_t(LxBaseHeaderSize + at[1] + LxBaseLinkSize)},
      {"zeros", std::string(128, '\0'), size_t(LxBaseHeaderSize + at[1])},
  };
  for (const auto &c : cases) {
    std::string bytes = sound;
    bytes.replace(c.At, c.Over.size(), c.Over);
    FileBytesWrite(Name, bytes);
    TLxBUseIt use;
    use.FileNameSet(Name);
    EXPECT_TRUE(use.CardExists(0, "0")) << c.What;
    for (const char *code : {"1", "2"}) {
      EXPECT_FALSE(use.CardExists(0, code)) << c.What << ": " << code;
      EXPECT_TRUE(use.ReadFailed()) << c.What << ": " << code;
      EXPECT_EQ(use.Reason(), LxReasonDamaged) << c.What << ": " << code;
    }
    EXPECT_EQ(use.ItemCount(0), -1) << c.What;
    EXPECT_FALSE(use.CardValueUpdate(0, "2", "Н", "Новая")) << c.What;
    EXPECT_TRUE(use.ReadFailed()) << c.What;
    EXPECT_EQ(FileBytes(Name).substr(48), bytes.substr(48)) << c.What;
  }
  EXPECT_TRUE(User.Calls.empty());
}

// The store gives a new code a walk of every card would give, after each kind of change of
// the file between and within its holds: cards added by its holds or by others, removed,
// recoded in place, codes the preparing hook marked for one search only, other rules.
TEST_F(TUseItTest, NewCodesFollowEveryChangeOfTheFile) {
  CardFileMake(Name, {"0", "1", "2"});
  TLxBase base;
  base.FileNameSet(Name);
  const auto code = [&](const std::string &Expected) { CodeExpect(base, Expected); };
  const auto add = [&](const std::string &Code) {
    ASSERT_TRUE(base.BaseOpen());
    base.ItemsClear();
    base.ItemAdd("К", Code);
    ASSERT_TRUE(base.Append());
    ASSERT_TRUE(base.BaseClose());
  };
  code("3");
  add("3");
  code("4");
  RecordsAppend(Name, {{{"К", "4"}}, {{"Г", "5"}}, {{"Н", "без кода"}}});
  code("5");
  // Added in the hold that searches, before the search.
  ASSERT_TRUE(base.BaseOpen());
  base.ItemsClear();
  base.ItemAdd("К", "5");
  ASSERT_TRUE(base.Append());
  EXPECT_EQ(Use.CodeNewGet(0, base), "6");
  ASSERT_TRUE(base.BaseClose());
  CardRemove(Name, "1");
  code("1");
  CardFieldSet(Name, "2", "К", "1");
  code("2");
  Use.OnCodeGenPrepare = [](int32_t, TLxKey &Key) { Key.CodeUsedAdd("2"); };
  code("6");
  Use.OnCodeGenPrepare = nullptr;
  code("2");
  Use.AccessCode = "6";
  code("60");
  add("60");
  code("61");
  Use.AccessCode.clear();
  code("2");
  // Deleted through the store that searches: a code is free again once no card holds it.
  add("2");
  add("1");
  code("6");
  ASSERT_TRUE(Use.CardDelete(0, "1"));
  code("6");
  ASSERT_TRUE(Use.CardDelete(0, "1"));
  code("1");
  ASSERT_TRUE(Use.CardDelete(0, "0"));
  code("0");
  add("0");
  code("1");
  // A card added after the search, then another deleted: the added one is marked first.
  add("1");
  ASSERT_TRUE(Use.CardDelete(0, "0"));
  code("0");
}

// Cards changed in place by this program among many marked ones: a card recoded gives its old
// code back and takes its new one; a card or group changed otherwise takes nothing back.
TEST_F(TUseItTest, NewCodesFollowChangesInPlaceAmongManyCards) {
  std::vector<std::string> codes;
  for (int i = 1000; i < 1300; ++i)
    if (i != 1050)
      codes.push_back(std::to_string(i).substr(1)); // "000" to "299"
  CardFileMake(Name, codes);
  RecordsAppend(Name, {{{"Г", "1"}, {"Н", "Группа"}}});
  TLxBase base;
  base.FileNameSet(Name);
  const auto code = [&](const std::string &Expected) { CodeExpect(base, Expected); };
  const auto edit = [&](const std::string &Key, const std::string &Code, const std::string &Field,
                        const std::string &Value) {
    ASSERT_TRUE(base.BaseOpen());
    ASSERT_TRUE(base.RecordGo(1) && base.RecordFind(Key, Code) && base.Edit());
    base.FieldSet(Field, Value);
    ASSERT_TRUE(base.Update());
    ASSERT_TRUE(base.BaseClose());
  };
  code("050");
  edit("К", "007", "К", "050");
  code("007");
  edit("Г", "1", "Н", "Другая");
  edit("К", "008", "Н", "Другое имя");
  code("007");
  edit("К", "050", "К", "099");
  code("007");
  edit("К", "099", "К", "007");
  code("050");
}

TEST_F(TUseItTest, SuffixNumberAndItemCount) {
  ASSERT_TRUE(Use.BaseControl(false, false, false));
  std::vector<TItems> cards;
  int n = 0;
  for (const char *name :
       {"Копия", "Копия(2)", "Копия(7)", "Копия(x)", "Копия (30)", "Копия(90", "Прочее(50)"})
    cards.push_back({{"К", std::to_string(n++)}, {"Н", name}});
  cards.push_back({{"Г", "1"}, {"Н", "Копия(99)"}});
  RecordsAppend(Name, cards);
  EXPECT_EQ(Use.SuffixNumberMax(0, "Н", "Копия", '(', ')'), 7);
  EXPECT_EQ(Use.SuffixNumberMax(0, "Н", "Нет", '(', ')'), 0);
  EXPECT_EQ(Use.ItemCount(0), 7);

  TLxBUseIt none;
  EXPECT_EQ(none.ItemCount(0), -1);
  EXPECT_EQ(none.SuffixNumberMax(0, "Н", "Копия", '(', ')'), 0);
  std::string v = "keep";
  EXPECT_FALSE(none.CardValueGet(0, "1", "Н", v));
  EXPECT_FALSE(none.CodeOfValuesFind(0, "|Н|Копия", v));
  EXPECT_EQ(v, "keep");
}

// The count is logged as it starts at level 11 and with its answer at level 10, each line only
// where the log's level admits it.
TEST_F(TUseItTest, ItemCountLogsItsStartAndItsAnswer) {
  ASSERT_TRUE(Use.BaseControl(false, false, false));
  RecordsAppend(Name, {{{"К", "1"}}, {{"Г", "2"}}, {{"К", "3"}}});
  TD_Class at;
  at.DateTimeSet(39398.5); // 2007-11-12 12:00
  LogClockSet([at] { return at; });
  TLxBUseIt none;
  const struct {
    int32_t Level;
    const char *Lines;
  } cases[] = {
      {9, ""},
      {10, "12:00:00.000 (10) ItemCount(1)=2|12:00:00.000 (10) ItemCount(1)=-1|"},
      {11, "12:00:00.000 (11) ItemCount(1)...|12:00:00.000 (10) ItemCount(1)=2|"
           "12:00:00.000 (11) ItemCount(1)...|12:00:00.000 (10) ItemCount(1)=-1|"},
  };
  for (const auto &c : cases) {
    const std::string folder = Tmp / ("log" + std::to_string(c.Level));
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    LogFileDefine(folder + "/", "", 0, c.Level);
    LogFileEnable();
    EXPECT_EQ(Use.ItemCount(1), 2);
    EXPECT_EQ(none.ItemCount(1), -1);
    LogFileDisable();
    std::string lines, bytes = FileBytes(folder + "/20071112.txt"), line;
    while (StrSplit(line, bytes, "\r\n") || !line.empty())
      if (line.find("ItemCount") != std::string::npos)
        lines += line + "|";
    EXPECT_EQ(lines, c.Lines) << c.Level;
  }
  EXPECT_FALSE(LogLevelCheck(INT32_MIN)); // the log is off again for the tests after
  LogClockSet({});
}

// A change through the index: the index is loaded, as the log tells, at every change, and it
// gets the file's new stamp before the cache takes the change.
TEST_F(TUseItTest, AChangeThroughTheIndexStampsItBeforeTheCacheTakesIt) {
  ASSERT_TRUE(Use.BaseControl(false, false, false));
  RecordsAppend(Name, {{{"К", "1"}, {"Н", "Первая"}}, {{"К", "2"}, {"Н", "Вторая"}}});
  IndexBuild(Name);
  Use.IndexUse = true;
  std::string name;
  ASSERT_TRUE(Use.CardValueGet(0, "1", "Н", name)); // its snapshot in the cache
  TLogged log;
  const struct {
    const char *Step, *Cache;
    std::function<bool()> Change;
  } steps[] = {
      {"update", "LxBCache.Update", [&] { return Use.CardValueUpdate(0, "1", "Н", "Одна"); }},
      {"update of a card not cached", "LxBCache.Add",
       [&] { return Use.CardValueUpdate(0, "2", "Н", "Две"); }},
      {"delete", "LxBCache.Delete", [&] { return Use.CardDelete(0, "1"); }},
  };
  for (const auto &s : steps) {
    log.Taken();
    ASSERT_TRUE(s.Change()) << s.Step;
    const std::vector<std::string> lines = log.Taken();
    const auto at = [&](const std::string &head) {
      return std::find_if(lines.begin(), lines.end(),
                          [&](const std::string &l) { return l.rfind(head, 0) == 0; });
    };
    const auto opened = at("LxIndx: IndxOpen Done");
    ASSERT_TRUE(lines.end() - opened > 3) << s.Step;
    EXPECT_EQ(std::vector<std::string>(opened + 1, opened + 4),
              (std::vector<std::string>{"LxIndx: IndxLoad...", "LxIndx: IndxLoad=True",
                                        "LxIndx: IndxLoad Done"}))
        << s.Step;
    const auto stamped = at("LxIndx: IndxStampUpdate: Stamp:="), cached = at("LxBCache.");
    EXPECT_NE(stamped, lines.end()) << s.Step;
    EXPECT_LT(stamped, cached) << s.Step;
    EXPECT_NE(at(s.Cache), lines.end()) << s.Step;
    EXPECT_LT(at("LxBCache."), at("LxBase: BaseClose...")) << s.Step;
  }
  EXPECT_TRUE(IndexMatches(Name));
  EXPECT_FALSE(Use.CardExists(0, "1"));
  ASSERT_TRUE(Use.CardValueGet(0, "2", "Н", name));
  EXPECT_EQ(name, "Две");
}

// Bringing the cache in line changes nothing in the file: it hands the index the file's
// stamp with the record-file stamp the index object starts with, so an index that another
// store kept matching is opened and closed, and given nothing.
TEST_F(TUseItTest, BringingTheCacheInLineGivesTheIndexNoStamp) {
  ASSERT_TRUE(Use.BaseControl(false, false, false));
  RecordsAppend(Name, {{{"К", "1"}, {"Н", "Первая"}}, {{"К", "2"}, {"Н", "Вторая"}}});
  IndexBuild(Name);
  Use.IndexUse = true;
  std::string name;
  ASSERT_TRUE(Use.CardValueGet(0, "1", "Н", name));
  TLxBUseIt other;
  other.FileNameSet(Name);
  other.IndexUse = true;
  StampMoveOn();
  ASSERT_TRUE(other.CardValueUpdate(0, "2", "Н", "Две"));
  ASSERT_TRUE(IndexMatches(Name));
  const std::string index = FileBytes(Name.substr(0, Name.size() - 4) + ".LXi");
  StampMoveOn(); // the index object's stamp is taken after the change's
  TLogged log;
  ASSERT_TRUE(Use.CardValueGet(0, "1", "Н", name));
  const std::vector<std::string> lines = log.Taken();
  const auto from = std::find(lines.begin(), lines.end(), "LxBUse: FindCacheUpdate...");
  const auto to = std::find(lines.begin(), lines.end(), "LxBUse: FindCacheUpdate Done");
  ASSERT_LT(from, to);
  const auto update = std::find(from, to, "LxIndx: IndxStampUpdate...");
  ASSERT_NE(update, to);
  EXPECT_EQ(std::find_if(from, to,
                         [](const std::string &l) {
                           return l.rfind("LxIndx: IndxStampUpdate: Stamp:=", 0) == 0;
                         }),
            to);
  EXPECT_NE(std::find(update, to, "LxIndx: IndxStampUpdate Done"), to);
  EXPECT_EQ(FileBytes(Name.substr(0, Name.size() - 4) + ".LXi"), index);
  EXPECT_TRUE(IndexMatches(Name));
}

// A lookup whose cache could not be brought in line (an empty cache, the first lookup of a
// store) reads the file at once: the cleared cache is not visited, nor its visit logged; in
// step, the visit comes before the file is opened.
TEST_F(TUseItTest, ALookupVisitsTheCacheOnlyWhenItIsInStep) {
  ASSERT_TRUE(Use.BaseControl(false, false, false));
  Use.CacheClear();
  RecordsAppend(Name, {{{"К", "1"}, {"Н", "Первая"}}, {{"К", "2"}, {"Н", "Вторая"}}});
  TLogged log;
  const auto after = [](const std::vector<std::string> &lines, const std::string &line) {
    const auto at = std::find(lines.begin(), lines.end(), line);
    return at == lines.end() || at + 1 == lines.end() ? std::string() : *(at + 1);
  };
  std::string name;
  ASSERT_TRUE(Use.CardValueGet(0, "1", "Н", name));
  std::vector<std::string> lines = log.Taken();
  EXPECT_EQ(after(lines, "LxBUse: FindCacheUpdate Done"), "LxBCache.Clear");
  EXPECT_EQ(after(lines, "LxBCache.Clear"), "LxBase: BaseOpen...");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "LxBCache.First"), 0);

  ASSERT_TRUE(Use.CardValueGet(0, "2", "Н", name));
  lines = log.Taken();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "LxBUse: FindCacheUpdate..."), 0);
  EXPECT_EQ(after(lines, "LxBase: BaseStampRead Done"), "LxBCache.First");
  EXPECT_EQ(after(lines, "LxBCache.First"), "LxBCache.Next");
  EXPECT_EQ(after(lines, "LxBCache.Next"), "LxBase: BaseOpen...");
  EXPECT_EQ(name, "Вторая");
}

// A snapshot that could not be loaded again leaves the cache out of step, whatever the
// snapshots behind it load: the card is read from the file, never answered as it was.
TEST_F(TUseItTest, ASnapshotThatFailsToLoadIsNotAnsweredFromTheCache) {
  ASSERT_TRUE(Use.BaseControl(false, false, false));
  const auto pos =
      RecordsAppend(Name, {{{"К", "1"}, {"Н", "Первая"}}, {{"К", "2"}, {"Н", "Вторая"}}});
  std::string name;
  ASSERT_TRUE(Use.CardValueGet(0, "1", "Н", name));
  ASSERT_TRUE(Use.CardValueGet(0, "2", "Н", name)); // the snapshots stand 2, 1
  RecordsAppend(Name, {{{"К", "3"}, {"Н", "Третья"}}}); // another program's change
  // Card 2's data overwritten: its end marker is gone.
  std::string bytes = FileBytes(Name);
  const size_t data = size_t(LxBaseHeaderSize + pos[1] + LxBaseLinkSize);
  std::fill_n(bytes.begin() + data, 128 - LxBaseLinkSize, 'x');
  FileBytesWrite(Name, bytes);
  TLogged log;
  name.clear();
  EXPECT_FALSE(Use.CardValueGet(0, "2", "Н", name));
  EXPECT_EQ(name, "");
  const std::vector<std::string> lines = log.Taken();
  const auto at = [&](const std::string &line) {
    return std::find(lines.begin(), lines.end(), line) - lines.begin();
  };
  // Card 1 behind it goes (the file's size is 0 while the bit is set), and the cache with it.
  EXPECT_LT(at("LxBCache.Delete (1): К (1) Г () Н (Первая) ДК ()"),
            at("LxBUse: FindCacheUpdate Done"));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "LxBCache.Update (1): К (1) Г () Н (Первая) ДК ()"),
            0);
  EXPECT_EQ(at("LxBCache.Clear"), at("LxBUse: FindCacheUpdate Done") + 1);
  // The file search that follows meets the damaged record: a read error, told past the close,
  // never a card that is simply not there.
  EXPECT_TRUE(Use.ReadFailed());
  EXPECT_EQ(Use.Reason(), LxReasonDamaged);
  // Told by the update's load of the snapshot, and again by the search.
  const std::string told = "LxBase: damaged slot chain in " + Name;
  const auto last = std::find(lines.rbegin(), lines.rend(), told);
  ASSERT_NE(last, lines.rend());
  EXPECT_GT(lines.rend() - last - 1, at("LxBCache.Clear"));
  EXPECT_TRUE(User.Calls.empty());
}

TEST(LxBUseItWords, CardInEveryForm) {
  TLxBUseIt use;
  const std::pair<int32_t, const char *> forms[] = {
      {0, "карточка"},   {1, "карточки"},     {2, "карточке"},
      {3, "карточку"},   {4, "карточкой"},    {5, "карточке"},
      {256, "карточки"}, {257, "карточек"},   {258, "карточкам"},
      {259, "карточки"}, {260, "карточками"}, {261, "карточках"},
      {6, ""},           {262, ""},           {-1, ""},
      {512, ""},
  };
  for (auto [form, word] : forms)
    EXPECT_EQ(use.WordFormGet(7, form), word) << form;
}

TEST(LxBUseItWords, TitleAndNewCard) {
  TLxBUseIt use;
  TLxBase card;
  card.ItemAdd("Н", "Иванов");
  EXPECT_EQ(use.CardTitleGet(0, card), "Ну, в общем, вот эта вот :-)");
  card.ItemAdd("К", "15");
  EXPECT_EQ(use.CardTitleGet(0, card), "15");
  EXPECT_FALSE(use.CardNew(0, card));
  EXPECT_TRUE(card.Items().empty());
}

TEST(LxBUseItRefusal, TextsByAction) {
  TScriptedPrompt user;
  TLxBUseIt use;
  const std::pair<int32_t, const char *> cases[] = {
      {3, "Удаление карточки"},    {0, "Действие над карточкой"},   {1, "Добавление карточки"},
      {2, "Исправление карточки"}, {4, "Разблокирование карточки"}, {9, "карточки"},
  };
  for (auto [action, words] : cases) {
    user.Answer(mrCancel);
    use.ActionImpossible(0, "15", action);
    ASSERT_EQ(user.Calls.size(), 1u);
    const TPromptCall &call = user.Calls.back();
    EXPECT_EQ(call.Caption, "Внимание!");
    EXPECT_EQ(call.Buttons, TPromptButtons::Cancel);
    EXPECT_EQ(call.Button1, "Отмена");
    EXPECT_EQ(call.Text, "\r" + std::string(words) +
                             " невозможно!\r\rОбратитесь к обслуживающему персоналу.\rКод "
                             "доступа: ()\rКод карточки: (15)\r");
    user.Calls.clear();
  }

  // A descendant's noun reaches the text through the word event.
  use.AccessCode = "7";
  use.OnWordFormGet = [](int32_t /*kind*/, int32_t form) {
    return std::string(form == 1 ? "организации" : "?");
  };
  user.Answer(mrCancel);
  use.ActionImpossible(0, "72", 2);
  EXPECT_EQ(user.Calls.at(0).Text, "\rИсправление организации невозможно!\r\rОбратитесь к "
                                   "обслуживающему персоналу.\rКод доступа: (7)\rКод "
                                   "организации: (72)\r");

  std::vector<std::string> seen;
  use.OnActionImpossible = [&](TLxBUseIt &sender, int32_t kind, const std::string &code,
                               int32_t action) {
    EXPECT_EQ(&sender, &use);
    seen.push_back(std::to_string(kind) + code + std::to_string(action));
  };
  use.ActionImpossible(1, "15", 3);
  EXPECT_EQ(seen, std::vector<std::string>{"1153"});
  EXPECT_EQ(user.Calls.size(), 1u);
}

TEST_F(TUseItTest, KindsKeyedByADescendant) {
  CardsMake();
  Use.OnCodeKeyGet = [](int32_t kind) { return std::string(kind == 1 ? "Г" : "К"); };
  std::string v;
  EXPECT_TRUE(Use.CardValueGet(1, "9", "Н", v));
  EXPECT_EQ(v, "Сидоров");
  EXPECT_FALSE(Use.CardExists(1, "1"));
  EXPECT_EQ(Use.ItemCount(1), 2);
  EXPECT_TRUE(Use.CodeOfValueFind(1, "Н", "Сидоров", v));
  EXPECT_EQ(v, "9");
  TLxBase group;
  group.ItemAdd("Г", "9");
  EXPECT_EQ(Use.CardTitleGet(1, group), "9");
  EXPECT_TRUE(Use.CardValueUpdate(1, "8", "Н", "Копия(3)"));
  EXPECT_EQ(Use.SuffixNumberMax(1, "Н", "Копия", '(', ')'), 3);
}

TEST_F(TUseItTest, ABatchRunsInOneHold) {
  CardsMake();
  TLxBase outsider;
  outsider.FileNameSet(Name);
  std::string name;
  const size_t boxes = User.Calls.size();
  bool ran = Use.HoldRun([&] {
    // Held all through: another opener is refused (its open box given up at once).
    User.Answer(mrCancel);
    EXPECT_FALSE(outsider.BaseOpen());
    // Cards written by their code: a new one appended, one there rewritten; reads and
    // changes of the same batch see them.
    auto card = [](const char *code, const char *name) {
      return [=](TLxBase &b) {
        b.FieldSet("К", code);
        b.FieldSet("Н", name);
      };
    };
    bool ok = Use.RecordWrite("К", "4", true, card("4", "Новый")) &&
              Use.RecordWrite("К", "2", true, card("2", "Петрова")) &&
              Use.CardValueGet(0, "4", "Н", name) && Use.CardValueUpdate(0, "1", "Н", "Иванова") &&
              Use.CardDelete(0, "3") && Use.ItemCount(0) == 3;
    return ok && Use.Hold() != nullptr;
  });
  EXPECT_TRUE(ran);
  EXPECT_EQ(name, "Новый");
  EXPECT_EQ(User.Calls.size(), boxes + 1); // only the outsider's
  EXPECT_EQ(Use.Hold(), nullptr);
  EXPECT_EQ(RecordsDump(Name),
            (std::vector<std::string>{"К=1 Н=Иванова П=5 П=7", "К=2 Н=Петрова П=6", "Г=9 Н=Сидоров",
                                      "Г=8 Н=Копия(99)", "К=4 Н=Новый"}));
  // Released at the end, with the stamp seen.
  ASSERT_TRUE(outsider.BaseOpen());
  EXPECT_EQ(outsider.Stamp.Compare(Use.StampSeen), 0);
  EXPECT_TRUE(outsider.BaseClose());
  EXPECT_FALSE(Use.StampChanged());
}

// Records written by their code in a hold, from its second search on through the places read
// once: each finds the record a search of the file finds (the first of two with one code), also
// after the hold's own appends, a code changed in place, a record appended and one deleted
// through the held file; a record of a new code goes at the end.
TEST_F(TUseItTest, AHoldWritesByCodeTheRecordsASearchFinds) {
  CardsMake();
  RecordsAppend(Name, {{{"К", "1"}, {"Н", "Двойник"}}, {{"К", "1"}, {"Н", "Третий"}, {"П", "2"}}});
  const auto write = [&](const std::string &code, const std::string &name) {
    return Use.RecordWrite("К", code, true, [=](TLxBase &b) {
      b.FieldSet("К", code);
      b.FieldSet("Н", name);
    });
  };
  const auto held = [&](const std::function<bool(TLxBase &)> &Change) {
    TLxBase &file = *Use.Hold();
    return file.RecordGo(1) && Change(file);
  };
  bool ran = Use.HoldRun([&] {
    bool ok = write("2", "Б") && write("1", "А") && write("4", "Г");
    for (int code = 10; code < 40; ++code)
      ok = write(std::to_string(code), "Н") && ok;
    ok = write("4", "Гг") && write("3", "В") && ok;
    // Code 11 becomes 50 in place, a record of code 60 is appended, code 12 deleted.
    ok = held([](TLxBase &f) {
           return f.RecordFind("К", "11") && f.Edit() && (f.FieldSet("К", "50"), f.Update());
         }) &&
         ok;
    ok = held([](TLxBase &f) {
           f.ItemsClear();
           f.FieldSet("К", "60");
           return f.Append();
         }) &&
         ok;
    ok = write("50", "Пятьдесят") && write("11", "Снова") && write("60", "Шестьдесят") && ok;
    ok = held([](TLxBase &f) { return f.RecordFind("К", "12") && f.Delete(); }) && ok;
    return write("12", "Опять") && write("13", "Тр") && ok;
  });
  EXPECT_TRUE(ran);
  std::vector<std::string> expected = {
      "К=1 Н=А П=5 П=7", "К=2 Н=Б П=6",      "Г=9 Н=Сидоров", "К=3 Н=В П=6", "Г=8 Н=Копия(99)",
      "К=1 Н=Двойник",   "К=1 Н=Третий П=2", "К=4 Н=Гг",      "К=10 Н=Н",    "К=50 Н=Пятьдесят"};
  for (int code = 13; code < 40; ++code)
    expected.push_back("К=" + std::to_string(code) + " Н=" + (code == 13 ? "Тр" : "Н"));
  for (const char *last : {"К=60 Н=Шестьдесят", "К=11 Н=Снова", "К=12 Н=Опять"})
    expected.push_back(last);
  EXPECT_EQ(RecordsDump(Name), expected);
}

// From its second search on a hold finds cards by the places read in one pass; cards moved,
// removed or added since, and the first of two with one code, are found as a search of the
// file finds them, in this hold and in the next after another program changed the file.
TEST_F(TUseItTest, AHoldFindsTheCardsItChangesAsTheFileDoes) {
  CardsMake();
  RecordsAppend(Name, {{{"К", "1"}, {"Н", "Двойник"}}});
  const auto names = [&] {
    std::string all;
    for (const char *code : {"1", "2", "3", "4"}) {
      std::string name = "-";
      Use.CardValueGet(0, code, "Н", name);
      all += name + " ";
    }
    return all;
  };
  bool ran = Use.HoldRun([&] {
    EXPECT_EQ(names(), "Иванов Петров Иванов - ");
    EXPECT_TRUE(Use.CardValueUpdate(0, "3", "Н", "Смирнов"));
    // Longer than its slots: the card takes more of them.
    EXPECT_TRUE(Use.CardValueUpdate(0, "2", "Н", std::string(600, 'П')));
    EXPECT_TRUE(Use.CardDelete(0, "1"));
    EXPECT_TRUE(Use.RecordWrite("К", "4", true, [](TLxBase &b) { b.FieldSet("К", "4"); }));
    EXPECT_TRUE(Use.CardValueUpdate(0, "4", "Н", "Новый"));
    EXPECT_EQ(names(), "Двойник " + std::string(600, 'П') + " Смирнов Новый ");
    return true;
  });
  EXPECT_TRUE(ran);
  RecordsAppend(Name, {{{"К", "5"}, {"Н", "Пятый"}}});
  TLxBase other;
  other.FileNameSet(Name);
  ASSERT_TRUE(other.BaseOpen());
  ASSERT_TRUE(other.RecordGo(1) && other.RecordFind("К", "3") && other.Delete());
  ASSERT_TRUE(other.BaseClose());
  std::string fifth;
  EXPECT_TRUE(Use.HoldRun([&] {
    EXPECT_EQ(names(), "Двойник " + std::string(600, 'П') + " - Новый ");
    return Use.CardValueGet(0, "5", "Н", fifth);
  }));
  EXPECT_EQ(fifth, "Пятый");
  EXPECT_EQ(
      RecordsDump(Name),
      (std::vector<std::string>{"К=2 Н=" + std::string(600, 'П') + " П=6", "Г=9 Н=Сидоров",
                                "Г=8 Н=Копия(99)", "К=1 Н=Двойник", "К=4 Н=Новый", "К=5 Н=Пятый"}));
}
