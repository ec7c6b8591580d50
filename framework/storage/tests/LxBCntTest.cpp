/*
 * Checks how claim and busy counts on cards are changed, first on a card in memory and then in
 * batches written to record files. A batch collects deltas by file, kind and code with ChangeAdd,
 * and Execute, Run, RunWhole or RunLeaving applies it. A file whose index matches is changed
 * through that index, and the rest is left to a scan of the records; the log tells the two apart
 * by the prefixes ИФ and БД. The file tests build a small file, apply a batch and compare the
 * records, the boxes shown and the deltas left in the batch.
 */
#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/tests/StoreFiles.h"
#include "testkit/TestKit.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>

namespace {

// Returns the values in list order and keeps duplicates, so comparing the result with a vector
// checks at once how many items of the name there are, their order and their text.
std::vector<std::string> Values(TLxBInfo &card, const std::string &field) {
  std::vector<std::string> values;
  for (const TLxBInfoList &item : card.Items())
    if (item.Name == field)
      values.push_back(item.Value);
  return values;
}

// Gives a test its own data folder, log folder, scripted answers to boxes and an empty batch. The
// log clock stands still at At, which is also the moment Log() uses to work out the log file's
// name.
struct TCntTest : ::testing::Test {
  TTempFolder Tmp;
  TTempFolder Logs;
  // Built from Tmp, so it has to stay declared after it: members are initialised in the order of
  // declaration.
  std::string Name = Tmp / "Firm.LXB";
  TScriptedPrompt User;
  TLxBCnt Cnt;
  const TD_Class At = StampOf(2017, 3, 5, 14, 3, 27, 86);

  void SetUp() override {
    // The lambda holds this, so TearDown has to put an empty clock in its place before the fixture
    // is gone.
    LogClockSet([this] { return At; });
    LogFileDefine(Logs.Path(), "T: ", 0, 20);
    LogFileEnable();
  }
  void TearDown() override {
    // Disables the log until even the lowest level is refused, so a test that enabled it more than
    // once leaves nothing enabled for the next one.
    while (LogLevelCheck(INT_MIN))
      LogFileDisable();
    LogClockSet({});
  }
  // Reads the whole log so far, not just the last run's part. A test that wants one run's lines
  // notes the size before it and cuts there.
  std::string Log() const { return FileBytes(LogFileName(At)); }
};

} // namespace

// The first item of the name gives the old count, and further ones are dropped: 2 and 7 with delta
// 1 leave a single 3. Text that is no number and negative counts start from zero, so -3 plus 1
// gives 1. A result of zero or less removes the item. At the top the count stays at 2147483647
// instead of wrapping, while 4294967295, too big for the type, ends at 1 as if it had started from
// zero.
TEST(LxBCntCounter, AddKeepsOneValueAboveZeroOrNone) {
  struct TCase {
    std::vector<std::string> Before;
    int32_t Delta;
    std::vector<std::string> After;
  };
  const TCase cases[] = {
      {{}, -1, {}},
      {{}, 1, {"1"}},
      {{"1"}, -1, {}},
      {{"2"}, 1, {"3"}},
      {{"2", "7"}, 1, {"3"}},
      {{"2", "7"}, 0, {"2"}},
      {{"4"}, -9, {}},
      {{"x"}, 2, {"2"}},
      {{"0"}, 0, {}},
      {{"-3"}, 1, {"1"}},
      {{"-3"}, -1, {}},
      {{}, 0, {}},
      {{"2147483647"}, 1, {"2147483647"}},
      {{"4294967295"}, 1, {"1"}},
  };
  for (const TCase &c : cases) {
    TLxBase card;
    // One item before the counter and one after it show that the change touches nothing else:
    // whatever happens to the counter, these two remain, which is the 2 in the size check below.
    card.ItemAdd("К", "12");
    for (const std::string &v : c.Before)
      card.ItemAdd(LxCardClaim, v);
    card.ItemAdd("Н", "Имя");
    CounterAdd(card, LxCardClaim, c.Delta);
    EXPECT_EQ(Values(card, LxCardClaim), c.After) << c.Delta;
    EXPECT_EQ(card.Items().size(), 2 + c.After.size());
    EXPECT_EQ(card.Items().front().Name, "К");
  }
}

TEST(LxBCntCounter, CardMarks) {
  TLxBase card;
  EXPECT_FALSE(CardClaimed(card));
  EXPECT_FALSE(CardEditLocked(card));
  // The edit lock is a count, not a flag: after two locks the first unlock still leaves the card
  // locked, and the second removes the item altogether.
  CardEditLockUp(card);
  CardEditLockUp(card);
  EXPECT_EQ(Values(card, LxCardEditLock), std::vector<std::string>{"2"});
  CardEditLockDown(card);
  EXPECT_TRUE(CardEditLocked(card));
  CardEditLockDown(card);
  EXPECT_FALSE(CardEditLocked(card));
  EXPECT_TRUE(card.Items().empty());

  // Lowering a mark that is not there must not create an item, neither a zero nor a negative one.
  CardBusyDown(card);
  EXPECT_TRUE(card.Items().empty());
  card.ItemAdd(LxCardBusy, "1");
  EXPECT_TRUE(CardBusy(card));
  CardBusyDown(card);
  EXPECT_FALSE(CardBusy(card));
  // A stored zero means the same as no item, so the check has to read the value and not just look
  // for the name.
  card.ItemAdd(LxCardClaim, "0");
  EXPECT_FALSE(CardClaimed(card));
}

TEST(LxBCntChanges, DeltasOfOneCardAddUpAndCancel) {
  TLxBCnt cnt;
  // Opposite deltas of one card sum to zero in both counts, and the entry then leaves the batch,
  // so no file would be opened for it.
  cnt.ChangeAdd("F", "К", "0012", 1, 0);
  cnt.ChangeAdd("F", "К", "0012", -1, 0);
  EXPECT_TRUE(cnt.Changes().empty());

  // A change without a file, a kind or a code names no card and is ignored, as is the one below
  // whose deltas are both zero.
  for (auto [file, kind, code] : {std::tuple{"", "К", "1"}, {"F", "", "1"}, {"F", "К", ""}})
    cnt.ChangeAdd(file, kind, code, 1, 1);
  cnt.ChangeAdd("F", "К", "1", 0, 0);
  EXPECT_TRUE(cnt.Changes().empty());

  // Five calls make four entries, since the fourth call names the same card as the first: claims 1
  // + 1 = 2, busy 1 - 1 = 0. An entry stays while either of its deltas is not zero.
  cnt.ChangeAdd("F", "К", "5", 1, 1);
  cnt.ChangeAdd("F", "Г", "5", 0, 1);
  cnt.ChangeAdd("G", "К", "5", 1, 0);
  cnt.ChangeAdd("F", "К", "5", 1, -1);
  cnt.ChangeAdd("F", "к", "5", 1, 0); // letter case counts
  ASSERT_EQ(cnt.Changes().size(), 4u);
  // Refers into the batch itself, so it is read before Clear empties it.
  const TLxBCntChange &first = cnt.Changes().front();
  EXPECT_EQ(cnt.FileOf(first) + cnt.KindOf(first) + cnt.CodeOf(first), "FК5");
  EXPECT_EQ(first.ClaimDelta, 2);
  EXPECT_EQ(first.BusyDelta, 0);
  cnt.Clear();
  EXPECT_TRUE(cnt.Changes().empty());
}

TEST_F(TCntTest, MatchingIndexAppliesTheChangesAndKeepsMatching) {
  CardFileMake(Name, {"0012", "0013", "0014"});
  IndexBuild(Name);
  // The changes are added in another order than the records have in the file. In the dump below, В
  // is the claim count and З the busy count.
  Cnt.ChangeAdd(Name, "К", "0014", 1, 1);
  Cnt.ChangeAdd(Name, "К", "0013", -1, 0); // a claim the card does not have
  Cnt.ChangeAdd(Name, "К", "0012", 2, 0);
  EXPECT_TRUE(Cnt.Execute());
  EXPECT_TRUE(Cnt.Changes().empty());
  EXPECT_EQ(RecordsDump(Name),
            (std::vector<std::string>{"К=0012 Н=Карточка 0012 В=2", "К=0013 Н=Карточка 0013",
                                      "К=0014 Н=Карточка 0014 В=1 З=1"}));
  // Writing the counts changes the file, so the run also has to bring the index up to date;
  // otherwise the next batch could not go through it.
  EXPECT_TRUE(IndexMatches(Name));
  std::string log = Log();
  EXPECT_NE(log.find("LxBCnt: ИФ Update=OK"), std::string::npos);
  EXPECT_EQ(log.find("LxBCnt: БД Update=OK"), std::string::npos);
  EXPECT_TRUE(User.Calls.empty());

  // The index still serves: taking the claims back goes through it again.
  Cnt.ChangeAdd(Name, "К", "0012", -2, 0);
  // Lowers both counts of the card from 1 to 0, which removes both items, so the record reads
  // again as it was made.
  Cnt.ChangeAdd(Name, "К", "0014", -1, -1);
  EXPECT_TRUE(Cnt.Execute());
  EXPECT_EQ(RecordsDump(Name)[0], "К=0012 Н=Карточка 0012");
  EXPECT_EQ(RecordsDump(Name)[2], "К=0014 Н=Карточка 0014");
  EXPECT_EQ(Log().find("LxBCnt: БД Update=OK"), std::string::npos);
}

// Every pass through a matching index loads its entries, as the log tells, also when the
// program holds them from the pass before.
TEST_F(TCntTest, EachPassThroughTheIndexLogsItsLoad) {
  CardFileMake(Name, {"0012", "0013"});
  IndexBuild(Name);
  // The first code comes back after another one, so a load skipped because the entries are still
  // in memory would show up as missing log lines.
  for (const char *code : {"0012", "0013", "0012"}) {
    const size_t from = Log().size();
    Cnt.ChangeAdd(Name, "К", code, 1, 0);
    EXPECT_TRUE(Cnt.Execute());
    const std::vector<std::string> lines = LogMessages(Log().substr(from));
    const auto opened = std::find(lines.begin(), lines.end(), "LxBCnt: ИФ открыт");
    // Guards the reads up to opened[6] below. It also fails when the opening line was not found,
    // since the distance is then 0.
    ASSERT_TRUE(lines.end() - opened > 6) << code;
    // rfind with position 0 tests for a prefix; the rest of the line is a stamp that differs from
    // run to run.
    EXPECT_EQ(opened[1].rfind("LxBCnt: ИФ Stamp=", 0), 0u) << opened[1];
    EXPECT_EQ(std::vector<std::string>(opened + 2, opened + 6),
              (std::vector<std::string>{"LxIndx: IndxLoad...", "LxIndx: IndxLoad=True",
                                        "LxIndx: IndxLoad Done", "LxBCnt: ИФ загружен"}))
        << code;
    EXPECT_EQ(opened[6], std::string("LxBCnt: ИФ p^=(К)=\"") + code + "\" Claim=1 Busy=0");
  }
  EXPECT_TRUE(IndexMatches(Name));
}

// The index of a file is loaded once for all of its changes: each change is then looked up in
// the entries loaded, with no load of its own in the log.
TEST_F(TCntTest, AMatchingIndexIsLoadedOnceForAllTheChangesOfItsFile) {
  CardFileMake(Name, {"0012", "0013"});
  IndexBuild(Name);
  Cnt.ChangeAdd(Name, "К", "0013", 1, 0);
  // No such card. It stands between two good changes to show that the one after it is still
  // applied from the same loaded entries.
  Cnt.ChangeAdd(Name, "К", "0099", 0, 1);
  Cnt.ChangeAdd(Name, "К", "0012", 0, 1);
  const size_t from = Log().size();
  EXPECT_FALSE(Cnt.Execute());
  std::vector<std::string> lines = LogMessages(Log().substr(from));
  // The stamps are the moments of the changes.
  for (std::string &line : lines)
    for (const char *stamp : {"Stamp=", "Stamp:="})
      if (const size_t at = line.find(stamp); at != std::string::npos)
        line.resize(at + std::string(stamp).size());
  const auto opened = std::find(lines.begin(), lines.end(), "LxBCnt: ИФ открыт");
  const auto closed = std::find(lines.begin(), lines.end(), "LxBCnt: ИФ закрыт");
  ASSERT_TRUE(opened < closed);
  // The load lines occur once and the new stamp is set once, after the last change. A card that is
  // found goes through lookup, View, Edit and Update; the missing 0099 gets just the vlist line,
  // and the pass goes on with 0012.
  EXPECT_EQ(std::vector<std::string>(opened, closed + 1),
            (std::vector<std::string>{"LxBCnt: ИФ открыт",
                                      "LxBCnt: ИФ Stamp=",
                                      "LxIndx: IndxLoad...",
                                      "LxIndx: IndxLoad=True",
                                      "LxIndx: IndxLoad Done",
                                      "LxBCnt: ИФ загружен",
                                      "LxBCnt: ИФ p^=(К)=\"0013\" Claim=1 Busy=0",
                                      "LxBCnt: ИФ Index=1",
                                      "LxBCnt: ИФ View=OK, Code=Data",
                                      "LxBCnt: ИФ Edit=OK",
                                      "LxBCnt: ИФ Update=OK",
                                      "LxBCnt: ИФ Dispose(p)",
                                      "LxBCnt: ИФ p^=(К)=\"0099\" Claim=0 Busy=1",
                                      "LxBCnt: ИФ vlist=p",
                                      "LxBCnt: ИФ p^=(К)=\"0012\" Claim=0 Busy=1",
                                      "LxBCnt: ИФ Index=0",
                                      "LxBCnt: ИФ View=OK, Code=Data",
                                      "LxBCnt: ИФ Edit=OK",
                                      "LxBCnt: ИФ Update=OK",
                                      "LxBCnt: ИФ Dispose(p)",
                                      "LxBCnt: ИФ Stamp:=",
                                      "LxIndx: IndxClose...",
                                      "LxIndx: IndxClose Done",
                                      "LxBCnt: ИФ закрыт"}));
  EXPECT_EQ(RecordsDump(Name),
            (std::vector<std::string>{"К=0012 Н=Карточка 0012 З=1", "К=0013 Н=Карточка 0013 В=1"}));
  EXPECT_TRUE(IndexMatches(Name));
}

TEST_F(TCntTest, StaleIndexSendsTheBatchToTheScan) {
  CardFileMake(Name, {"0012", "0013"});
  IndexBuild(Name);
  // Made after the index was built and without telling it, so the file has moved on and the index
  // entries can no longer be relied on.
  CardFieldSet(Name, "0013", "Н", "Другое"); // a program that does not keep the index
  ASSERT_FALSE(IndexMatches(Name));
  Cnt.ChangeAdd(Name, "К", "0013", 1, 0);
  Cnt.ChangeAdd(Name, "К", "0012", 0, 1);
  EXPECT_TRUE(Cnt.Execute());
  EXPECT_EQ(RecordsDump(Name),
            (std::vector<std::string>{"К=0012 Н=Карточка 0012 З=1", "К=0013 Н=Другое В=1"}));
  // The scan must leave a stale index stale. Marking it as matching here would vouch for entries
  // made before the other program's change.
  EXPECT_FALSE(IndexMatches(Name));
  std::string log = Log();
  EXPECT_EQ(log.find("LxBCnt: ИФ Update=OK"), std::string::npos);
  EXPECT_NE(log.find("LxBCnt: БД Update=OK"), std::string::npos);
  EXPECT_TRUE(User.Calls.empty());
}

TEST_F(TCntTest, ScanKeepsAMatchingIndexMatching) {
  // Without an index entry for the card the scan finds it; the index goes on matching.
  CardFileMake(Name, {"0012"});
  IndexBuild(Name);
  RecordsAppend(Name, {{{"Г", "7"}, {"Н", "Группа"}}});
  // Built again after the append, so that the changes below start with an index of the file as it
  // now is.
  IndexBuild(Name);
  Cnt.ChangeAdd(Name, "Г", "7", 1, 0);
  Cnt.ChangeAdd(Name, "К", "0012", 1, 0);
  EXPECT_TRUE(Cnt.Execute());
  EXPECT_EQ(RecordsDump(Name),
            (std::vector<std::string>{"К=0012 Н=Карточка 0012 В=1", "Г=7 Н=Группа В=1"}));
  EXPECT_TRUE(IndexMatches(Name));
}

TEST_F(TCntTest, MissingCardShowsItsBoxesAndFails) {
  CardFileMake(Name, {"0012"});
  IndexBuild(Name);
  Cnt.ChangeAdd(Name, "К", "0099", 1, 0);
  Cnt.ChangeAdd(Name, "К", "0012", 1, 0);
  // One answer for the box that names the card and one for the general warning that follows it.
  User.Answer(mrOK).Answer(mrOK);
  EXPECT_FALSE(Cnt.Run());
  // Run is not all or nothing: the card that exists keeps its new count although the run as a
  // whole fails. RunWhole, tested further down, takes such a change back.
  EXPECT_EQ(RecordsDump(Name)[0], "К=0012 Н=Карточка 0012 В=1");
  ASSERT_EQ(User.Calls.size(), 2u);
  EXPECT_EQ(User.Calls[0].Caption, "Нет карточки!");
  EXPECT_EQ(User.Calls[0].Text, "К:0099\r" + Name);
  EXPECT_EQ(User.Calls[0].Button1, ""); // the card boxes' one button has no caption
  EXPECT_EQ(User.Calls[1].Caption, "Внимание!");
  EXPECT_EQ(User.Calls[1].Text,
            "\rОбнаружены несуществующие коды карточек!\r\rТакая ошибка может возникать только "
            "при\rкаком-либо программном или аппаратном сбое.\r\rСообщите об "
            "ошибке\rобслуживающему персоналу\rи выполняйте их рекомендации.\r");
  EXPECT_EQ(User.Calls[1].Button1, "Отмена");
  ASSERT_EQ(Cnt.Changes().size(), 1u);
  // The missing card's entry stays in the batch with both deltas at zero, so its file, kind and
  // code can still be named while nothing is left to apply.
  EXPECT_TRUE(Cnt.Changes().front().Zero());
  EXPECT_EQ(Cnt.CodeOf(Cnt.Changes().front()), "0099");

  // A missing card is dropped by the next attempt through the index.
  EXPECT_TRUE(Cnt.Execute());
}

TEST_F(TCntTest, DeletedCardIsMissingThoughTheIndexStillNamesIt) {
  CardFileMake(Name, {"0012", "0013", "0014"});
  IndexBuild(Name);
  {
    // Deleted the way the card store does it: the index is given the file's new stamp.
    StampMoveOn();
    TLxBase base;
    base.FileNameSet(Name);
    ASSERT_TRUE(base.BaseOpen());
    TLxIndx index;
    index.BaseNameSet(Name);
    // The stamp from before the deletion tells the index which state of the file it belongs to.
    // IndxStampUpdate below then moves it to the stamp after the deletion, while the base is still
    // held.
    index.BaseStamp = base.Stamp;
    ASSERT_TRUE(base.RecordGo(1) && base.RecordFind("К", "0013") && base.DeleteForward());
    EXPECT_TRUE(index.IndxStampUpdate(base.Stamp));
    ASSERT_TRUE(base.BaseClose());
  }
  // The index now passes as current though it still has an entry for the deleted card, so the
  // stamp alone does not prove that a card exists.
  ASSERT_TRUE(IndexMatches(Name));
  const std::vector<std::string> before = RecordsDump(Name);
  Cnt.ChangeAdd(Name, "К", "0013", 1, 0);
  EXPECT_FALSE(Cnt.Execute());
  ASSERT_EQ(Cnt.Changes().size(), 1u);
  EXPECT_TRUE(Cnt.Changes().front().Zero());
  // The deleted record's place must not be written through the old entry, and the card must not
  // come back to life.
  EXPECT_EQ(RecordsDump(Name), before);
  EXPECT_EQ(before.size(), 2u);
}

TEST_F(TCntTest, FileErrorOffersRetry) {
  // The file does not exist yet, so the first attempt fails on opening it and not on finding the
  // card.
  Cnt.ChangeAdd(Name, "К", "7", 1, 0);
  // The steps answer the boxes in turn, and the second one creates the file before it returns
  // mrRetry, so the repeated attempt finds it.
  User.Then([&](const TPromptCall &c) {
        EXPECT_EQ(c.Caption, "Ошибка!");
        EXPECT_EQ(c.Text, "К:7\r" + Name);
        EXPECT_EQ(c.Button1, "");
        return mrOK;
      })
      .Then([&](const TPromptCall &c) {
        EXPECT_EQ(c.Caption, "Внимание!");
        // The expected beginning is 30 bytes long, with one byte to a Cyrillic letter: 1 for the
        // leading break, 27 for the sentence and 2 for the breaks after it.
        EXPECT_EQ(c.Text.substr(0, 30), "\rОшибка изменения счетчиков!\r\r");
        EXPECT_NE(c.Text.find("Нажмите \"Повтор\" для повторения операции."), std::string::npos);
        EXPECT_EQ(c.Button1 + "|" + c.Button2, "Повтор|Отмена");
        CardFileMake(Name, {"7"}); // the file is back
        return mrRetry;
      });
  EXPECT_TRUE(Cnt.Run());
  EXPECT_EQ(User.Calls.size(), 2u);
  // A count of 1 shows that the retry applied the delta once, with nothing added by the failed
  // attempt.
  EXPECT_EQ(RecordsDump(Name), std::vector<std::string>{"К=7 Н=Карточка 7 В=1"});
}

TEST_F(TCntTest, CancelledRetryKeepsTheChange) {
  Cnt.ChangeAdd(Name, "К", "7", 1, -1);
  User.Answer(mrOK).Answer(mrAbort);
  EXPECT_FALSE(Cnt.Run());
  EXPECT_EQ(User.Calls.size(), 2u); // no missing-card boxes follow
  // Unlike a missing card, whose deltas are zeroed, a change stopped by a file error keeps both of
  // them, so the same batch can be run again later.
  ASSERT_EQ(Cnt.Changes().size(), 1u);
  EXPECT_EQ(Cnt.Changes().front().ClaimDelta, 1);
  EXPECT_EQ(Cnt.Changes().front().BusyDelta, -1);
}

TEST_F(TCntTest, FilesOneAfterAnotherWithMessagesBetween) {
  const std::string other = Tmp / "Veve.LXB";
  CardFileMake(Name, {"1", "2"});
  IndexBuild(Name);
  CardFileMake(other, {"1"});
  RecordsAppend(other, {{{"Г", "1"}, {"Н", "Группа"}}});
  int pumped = 0;
  // The handler counts into a local variable, so it is taken off again right after the run.
  ProcessMessagesHandlerSet([&] { ++pumped; });
  // The changes of the two files are interleaved on purpose: the run has to gather them by file,
  // in the order in which the files first appear.
  Cnt.ChangeAdd(other, "Г", "1", 1, 0);
  Cnt.ChangeAdd(Name, "К", "2", 1, 0);
  Cnt.ChangeAdd(other, "К", "1", 0, 1);
  EXPECT_TRUE(Cnt.Execute());
  ProcessMessagesHandlerSet({});
  EXPECT_EQ(pumped, 3); // both files through their index, then the one without an index
  EXPECT_EQ(RecordsDump(Name)[1], "К=2 Н=Карточка 2 В=1");
  EXPECT_EQ(RecordsDump(other),
            (std::vector<std::string>{"К=1 Н=Карточка 1 З=1", "Г=1 Н=Группа В=1"}));
  // The file of the first change goes first.
  std::string log = Log();
  EXPECT_LT(log.find("LxBCnt: БД=" + other), log.find("LxBCnt: БД=" + Name));
}

TEST_F(TCntTest, WalkCutShortByADamagedLinkIsAFileErrorNotAMissingCard) {
  std::vector<int32_t> at = CardFileMake(Name, {"1", "2"});
  // Card 1's link to the next record leads out of the file.
  std::string bytes = FileBytes(Name);
  // The offsets in at count from the end of the header. The link becomes 1048576, far past the end
  // of this small file, so the scan cannot get from card 1 to card 2 and cannot know whether card
  // 2 exists.
  bytes.replace(size_t(LxBaseHeaderSize + at[0] + 8), 4, Int32Bytes(1 << 20));
  FileBytesWrite(Name, bytes);
  Cnt.ChangeAdd(Name, "К", "2", 1, 0);
  User.Answer(mrOK).Answer(mrAbort);
  EXPECT_FALSE(Cnt.Run());
  ASSERT_EQ(User.Calls.size(), 2u);
  EXPECT_EQ(User.Calls[0].Caption, "Ошибка!");
  EXPECT_EQ(User.Calls[1].Button1, "Повтор");
  ASSERT_EQ(Cnt.Changes().size(), 1u);
  EXPECT_EQ(Cnt.Changes().front().ClaimDelta, 1);
}

// The same for a card whose data was overwritten: its code cannot be read, and the read error
// must not be cleared by the next record's seek into "Нет карточки!".
TEST_F(TCntTest, ADamagedCardMetByTheScanIsAFileErrorNotAMissingCard) {
  std::vector<int32_t> at = CardFileMake(Name, {"1", "2"});
  std::string bytes = FileBytes(Name);
  // The length is given because the text contains zero bytes; without it the string would end
  // after the first letter. The count is 1 + 1 + 1 + 3 + 4 = 10.
  const std::string junk = std::string("Z\0z\0\0\0junk", 10); // an end marker with data after it
  // Written just past the record's links, which stay whole, so unlike in the test above the walk
  // itself is not broken; it is the card's own data that cannot be read.
  bytes.replace(size_t(LxBaseHeaderSize + at[1] + LxBaseLinkSize), junk.size(), junk);
  FileBytesWrite(Name, bytes);
  Cnt.ChangeAdd(Name, "К", "2", 1, 0);
  User.Answer(mrOK).Answer(mrAbort);
  EXPECT_FALSE(Cnt.Run());
  ASSERT_EQ(User.Calls.size(), 2u);
  EXPECT_EQ(User.Calls[0].Caption, "Ошибка!");
  EXPECT_EQ(User.Calls[1].Button1, "Повтор");
  ASSERT_EQ(Cnt.Changes().size(), 1u);
  EXPECT_EQ(Cnt.Changes().front().ClaimDelta, 1);
  // From byte 48 to the end the file is as it was damaged: the failed attempt wrote nothing to the
  // records.
  EXPECT_EQ(FileBytes(Name).substr(48), bytes.substr(48));
}

TEST_F(TCntTest, RunWholeTakesBackWhatItWroteWhenACardIsMissing) {
  CardFileMake(Name, {"1", "2"});
  IndexBuild(Name);
  RecordsAppend(Name, {{{"К", "3"}, {"Н", "Карточка 3"}, {LxCardBusy, "2"}}});
  // Card 1 has no busy mark to lower: the move stops at 0 and its take-back must not raise it.
  Cnt.ChangeAdd(Name, "К", "1", 1, -1);
  // Lowers a busy count of 2 to 1, so the take-back has to return it to 2, whereas for card 1
  // there is nothing to return.
  Cnt.ChangeAdd(Name, "К", "3", 0, -1);
  Cnt.ChangeAdd(Name, "К", "9", 0, 1);
  Cnt.ChangeAdd(Name, "К", "2", 1, 0);
  const std::vector<std::string> before = RecordsDump(Name);
  User.Answer(mrOK).Answer(mrOK);
  EXPECT_FALSE(Cnt.RunWhole());
  EXPECT_EQ(RecordsDump(Name), before);
  ASSERT_EQ(User.Calls.size(), 2u);
  EXPECT_EQ(User.Calls[0].Caption, "Нет карточки!");
  EXPECT_EQ(User.Calls[0].Text, "К:9\r" + Name);

  // Applied whole, the same moves stay written.
  Cnt.Clear();
  Cnt.ChangeAdd(Name, "К", "1", 1, -1);
  Cnt.ChangeAdd(Name, "К", "3", 0, -1);
  EXPECT_TRUE(Cnt.RunWhole());
  EXPECT_EQ(RecordsDump(Name)[0], "К=1 Н=Карточка 1 В=1");
  EXPECT_EQ(RecordsDump(Name)[2], "К=3 Н=Карточка 3 З=1");
}

TEST_F(TCntTest, RunWholeGivenUpOnAFileErrorLeavesTheOtherFileAsItWas) {
  const std::string other = Tmp / "Veve.LXB";
  CardFileMake(other, {"5"});
  // Comes first, so its file is handled before the run meets the missing one, and there may be a
  // written count to take back.
  Cnt.ChangeAdd(other, "К", "5", 1, 0);
  Cnt.ChangeAdd(Name, "К", "7", 1, 0); // its file is missing
  User.Answer(mrOK).Answer(mrAbort);
  EXPECT_FALSE(Cnt.RunWhole());
  EXPECT_EQ(RecordsDump(other), std::vector<std::string>{"К=5 Н=Карточка 5"});
  // Just the change that failed is left in the batch; the one that was taken back is not.
  ASSERT_EQ(Cnt.Changes().size(), 1u);
  EXPECT_EQ(Cnt.CodeOf(Cnt.Changes().front()), "7");
}

// All or nothing: a change that cannot be written (a missing card, a file another program
// holds) takes back the ones that were, and RunLeaving names what was not applied.
TEST_F(TCntTest, WholeRunTakesBackWhatWasWrittenWhenAChangeFails) {
  struct TCase {
    const char *Name;
    bool Held;             // the other file is held by another program
    const char *OtherCode; // the card the change on the other file names
  };
  for (const TCase c : {TCase{"missing card", false, "9"}, TCase{"held file", true, "1"}}) {
    SCOPED_TRACE(c.Name);
    // The prefix gives each case its own pair of files, so the second case does not start from
    // records the first one left changed.
    const std::string Name = Tmp / (std::string(c.Held ? "1" : "2") + "Firm.LXB");
    const std::string other = Tmp / (std::string(c.Held ? "1" : "2") + "Veve.LXB");
    CardFileMake(Name, {"1", "2"});
    IndexBuild(Name);
    CardFileMake(other, {"1"});
    CardFieldSet(Name, "2", LxCardBusy, "1");
    const std::vector<std::string> before = RecordsDump(Name);
    // RunWhole goes first: it has to put the file back, so RunLeaving starts from the same records
    // and its results below can be given as fixed counts.
    for (bool whole : {true, false}) {
      TLxBCnt cnt;
      cnt.ChangeAdd(Name, "К", "1", 1, 0);
      cnt.ChangeAdd(Name, "К", "2", 0, -1);
      cnt.ChangeAdd(other, "К", c.OtherCode, 2, 1);
      TLxBase holder;
      holder.FileNameSet(other);
      if (c.Held) {
        ASSERT_TRUE(holder.BaseOpen());
      }
      // Whatever boxes the run shows are given up.
      TScriptedPrompt user;
      // More answers than are needed, since the number of boxes depends on the kind of failure;
      // the test asks for at least two.
      for (int i = 0; i < 8; ++i)
        user.Answer(mrCancel);
      TLxBCnt left;
      EXPECT_FALSE(whole ? cnt.RunWhole() : cnt.RunLeaving(left));
      holder.BaseClose();
      EXPECT_GE(user.Calls.size(), 2u);
      if (whole) {
        EXPECT_EQ(RecordsDump(Name), before);
        continue;
      }
      // RunLeaving keeps what it could write: card 1 gains a claim, and card 2's busy count goes
      // from 1 to 0 and disappears.
      EXPECT_EQ(RecordsDump(Name)[0], "К=1 Н=Карточка 1 В=1");
      EXPECT_EQ(RecordsDump(Name)[1], "К=2 Н=Карточка 2");
      ASSERT_EQ(left.Changes().size(), 1u);
      const TLxBCntChange &l = left.Changes().front();
      EXPECT_EQ(left.FileOf(l) + " " + left.CodeOf(l), other + " " + c.OtherCode);
      // The change is handed over with its full deltas, for the missing card too, so the caller
      // can apply it later or report what was not done.
      EXPECT_EQ(l.ClaimDelta, 2);
      EXPECT_EQ(l.BusyDelta, 1);
    }
  }
}
