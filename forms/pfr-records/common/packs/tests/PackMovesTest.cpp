// The card tests of the moves as a table; a move of civil-contract cards beside a person file
// left at the next number; a pack of unpaid debts turned whole; the merge of a category.
#include "forms/pfr-records/common/packs/PackMoves.h"
#include "forms/pfr-records/common/packs/PacksHost.h"
#include "forms/pfr-records/common/packs/tests/TestPlugin.h"
#include "forms/pfr/common/legacy/PackUse.h"
#include "framework/storage/LxBase.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <utility>

namespace {

using namespace pfrpacks;
using namespace pfrlegacy;
using TFields = std::vector<std::pair<std::string, std::string>>;

// Each card goes through all four predicates, so a row also fixes which of them must stay false. A
// ДСЧ of 10.00 alone is an unpaid debt, while the same sum beside a С1 or a Ч2 of 5 is not. The
// last flag hangs on how fields group: СТ 27-1 and ДЕТИ under one С1 give false, but with a second
// С1 between them they give true, since one child care period free of a special condition is
// enough.
TEST(PackMoves, TheFourCardTests) {
  const struct {
    const char *Name;
    TFields Card;
    bool Debt, Contract, Special, Insurance;
  } cases[] = {
      {"no period, a debt only", {{"ССЧ", "0"}, {"ДСЧ", "10.00"}}, true, false, false, false},
      {"a debt and a period", {{"ДСЧ", "10.00"}, {"С1", "20130101"}}, false, false, false, false},
      {"a debt and a month's pay", {{"ДСЧ", "10.00"}, {"Ч2", "5"}}, false, false, false, false},
      {"nothing owed", {{"ССЧ", "0"}}, false, false, false, false},
      {"civil contract", {{"ДГВ", "гражданско-правовой"}}, false, true, false, false},
      {"child care only", {{"С1", "20130101"}, {"СС", "ДЕТИ"}}, false, false, true, true},
      {"special, then child care",
       {{"С1", "20130101"},
        {"СТ", "27-1"},
        {"С1", "20130201"},
        {"СТ", ""},
        {"СС", ""},
        {"СС", "ДЕТИ"}},
       false,
       false,
       true,
       true},
      {"special and child care in one",
       {{"С1", "20130101"}, {"СТ", "27-1"}, {"СС", "ДЕТИ"}},
       false,
       false,
       true,
       false},
      {"a plain period", {{"С1", "20130101"}, {"С2", "20130331"}}, false, false, false, false},
  };
  for (const auto &c : cases) {
    TLxBInfo card;
    // The pairs go in as listed because keys repeat within a card: the fields after a С1 describe
    // that period, up to the next С1. A map in place of the vector would lose both the repeats and
    // the order.
    for (const auto &[key, value] : c.Card)
      card.ItemAdd(key, value);
    EXPECT_EQ(CardIsUnpaidDebt(card), c.Debt) << c.Name;
    EXPECT_EQ(CardIsCivilContract(card), c.Contract) << c.Name;
    EXPECT_EQ(CardHasSpecialService(card), c.Special) << c.Name;
    EXPECT_EQ(CardHasInsuranceServiceOnly(card), c.Insurance) << c.Name;
  }
}

// Gives each test its own temporary folder holding a register, Pachki.LXB, and one person file per
// pack, named by the pack number plus Spis.LXB. Tests build packs with Pack, queue the answers to
// the boxes in Prompt, run a move or a merge, then read the files and the register back through
// Cards and PackField.
class PackMovesFiles : public testing::Test {
protected:
  PackMovesFiles() {
    Head.PathJob = Folder.Path();
    // Clearing comes first, as it would wipe the number set next. With 2 as the highest pack
    // number, the next new pack is tried as 00003, which the move tests count on.
    Head.Report().Clear();
    Head.Report().PackNumberMax = "2";
    Kard.FileNameSet(Folder / "Pachki.LXB");
  }
  // A pack of the register with its person file of these cards.
  TPackSource Pack(const std::string &Number, const std::string &Form,
                   const std::vector<TFields> &Cards, const std::string &Category = "НР") {
    // PackRecordAdd fills in the code of the new register card. It is returned in the TPackSource,
    // and the tests use it to find the same card again even after its pack number has changed.
    int32_t kind = 0;
    std::string code;
    EXPECT_TRUE(PackRecordAdd(Kard, kind, code,
                              {.Pach = Number,
                               .Kat = Category,
                               .Frm = Form,
                               .Svd = "исходные",
                               .God = "2013",
                               .Per = "3",
                               .Dgv = "трудовой"}));
    // The person file is set up through TNovaUse before TLxBase opens it. The cards are then
    // appended behind its first record, the catalogue.
    TNovaUse use;
    use.FileNameSet(Folder / (Number + "Spis.LXB"));
    EXPECT_TRUE(use.BaseControl(true, true, true));
    TLxBase base;
    base.FileNameSet(use.FileName());
    EXPECT_TRUE(base.BaseOpen());
    for (const TFields &card : Cards) {
      // The buffer is emptied for each card; otherwise a field that the next card lacks, such as
      // ДГВ, would be carried over from the one before.
      base.ItemsClear();
      for (const auto &[key, value] : card)
        base.ItemAdd(key, value);
      EXPECT_TRUE(base.Append());
    }
    // The file must be released here: a person file still held open cannot be renamed, and a move
    // of the whole pack would then change nothing.
    base.BaseClose();
    return {code, Number, Form, Category, "0", false};
  }
  // The surnames (or a field) of a person file in file order.
  std::vector<std::string> Cards(const std::string &Number, const char *Key = "ФАМ") {
    // A file that cannot be opened gives an empty list, so comparing with a list of names also
    // proves that the file exists.
    std::vector<std::string> cards;
    TLxBase base;
    base.FileNameSet(Folder / (Number + "Spis.LXB"));
    if (!base.BaseOpen())
      return cards;
    // Record 1 is the catalogue, so reading starts from the record after it. A card that View
    // cannot read is left out, which makes the list shorter than the file.
    for (bool more = base.RecordGo(1) && base.RecordNext(); more; more = base.RecordNext())
      if (base.View())
        cards.push_back(base.FieldGet(Key, ""));
    base.BaseClose();
    return cards;
  }
  // Whether the person file's catalogue (its first record) names the key.
  bool CatalogueHas(const std::string &Number, const char *Key) {
    TLxBase base;
    base.FileNameSet(Folder / (Number + "Spis.LXB"));
    if (!base.BaseOpen())
      return false;
    const bool has = base.RecordGo(1) && base.View() && base.ItemFind(Key);
    base.BaseClose();
    return has;
  }
  // A missing field and an empty one both come back as an empty string, so a check against "" does
  // not tell them apart.
  std::string PackField(const std::string &Code, const char *Key) {
    std::string value;
    Kard.CardValueDefGet(0, Code, Key, "", value);
    return value;
  }

  // The order of these members matters. Edition is built from Head and Plugin and so follows them,
  // and Folder, declared first, is destroyed last, after Kard, which works on a file inside it.
  TTempFolder Folder;
  TPfrRecordsHead Head;
  TPacksPlugin Plugin = test::LegacyTestPlugin();
  TPacksLegacy Edition{Head, Plugin};
  TKardUse Kard;
  TScriptedPrompt Prompt;
};

TEST_F(PackMovesFiles, CivilContractCardsGoToTheNextNumberWithoutAPersonFile) {
  // Cards 1 and 3 are civil contract and card 2 is not, so the move has to take cards from both
  // sides of one that stays.
  const TPackSource source = Pack("00002", "СЗВ-6-4",
                                  {{{"К", "1"}, {"ФАМ", "А"}, {"ДГВ", "гражданско-правовой"}},
                                   {{"К", "2"}, {"ФАМ", "Б"}, {"ДГВ", "трудовой"}},
                                   {{"К", "3"}, {"ФАМ", "В"}, {"ДГВ", "гражданско-правовой"}}});
  // A person file kept when its pack was deleted: the move never lands on it.
  FileBytesWrite(Folder / "00003Spis.LXB", "kept");
  Prompt.Answer(mrOK);
  std::string number;
  // The highest number is 2, so 00003 is tried first; its person file exists although the register
  // has no such pack, and the move goes on to 00004.
  EXPECT_EQ(PackMoveRun(Kard, Edition, source, TPackMove::Contract, nullptr, number),
            TPackMoved::Moved);
  EXPECT_EQ(number, "00004");
  EXPECT_EQ(FileBytes(Folder / "00003Spis.LXB"), "kept");
  EXPECT_EQ(Cards("00004"), (std::vector<std::string>{"А", "В"}));
  EXPECT_EQ(Cards("00004", "К"), (std::vector<std::string>{"1", "3"})); // codes kept
  EXPECT_EQ(Cards("00002"), (std::vector<std::string>{"Б"}));
  // A single box is shown, the question of the move's own row in the table; success brings no
  // second one.
  ASSERT_EQ(Prompt.Calls.size(), 1u);
  EXPECT_EQ(Prompt.Calls[0].Text, PackMoveRowOf(TPackMove::Contract).Question);
  std::string code;
  // The move gives back the new pack's number and not its card code, so the card is looked up by
  // ПАЧ.
  ASSERT_TRUE(Kard.CodeOfValueDefFind(0, "ПАЧ", "00004", "", code));
  EXPECT_EQ(PackField(code, "ДГВ"), "гражданско-правовой");
  EXPECT_EQ(PackField(code, "ФРМ"), "СЗВ-6-4");
  // The highest number goes from 2 to 4, past the skipped 3, and is kept without the leading zeros
  // of 00004.
  EXPECT_EQ(Head.LastPackNumber(), "4");
}

TEST_F(PackMovesFiles, APackOfUnpaidDebtsIsRenamedFirstAndNeverOntoAFile) {
  // The pack's one card is an unpaid debt, so nothing would be left behind. The pack itself is
  // turned into a debt pack instead of a new one being made.
  const TPackSource source =
      Pack("00002", "СЗВ-6-4", {{{"К", "1"}, {"ФАМ", "А"}, {"ДСЧ", "15.00"}}});
  FileBytesWrite(Folder / "Dolg1Spis.LXB", "kept");
  Prompt.Answer(mrOK).Answer(mrOK);
  std::string number;
  EXPECT_EQ(PackMoveRun(Kard, Edition, source, TPackMove::Debt, nullptr, number),
            TPackMoved::WholePack);
  // Debt packs have their own numbering. Dolg1 is passed over because a person file of that name
  // exists, and that file keeps its bytes.
  EXPECT_EQ(number, "Dolg2");
  EXPECT_EQ(FileBytes(Folder / "Dolg1Spis.LXB"), "kept");
  EXPECT_FALSE(OsFileExists(Folder / "00002Spis.LXB"));
  EXPECT_EQ(Cards("Dolg2"), (std::vector<std::string>{"А"}));
  // The register card is still found under the old code: its number is changed in place, the debt
  // mark is set and СВД, which was "исходные", is emptied.
  EXPECT_EQ(PackField(source.Code, "ПАЧ"), "Dolg2");
  EXPECT_EQ(PackField(source.Code, "Долг"), "1");
  EXPECT_EQ(PackField(source.Code, "СВД"), "");
}

TEST_F(PackMovesFiles, ANewPersonFileThatCannotBeMadeKeepsItsPackAndMovesNothing) {
  const TPackSource source = Pack("00002", "СЗВ-6-4",
                                  {{{"К", "1"}, {"ФАМ", "А"}, {"ДГВ", "гражданско-правовой"}},
                                   {{"К", "2"}, {"ФАМ", "Б"}, {"ДГВ", "трудовой"}}});
  // A folder of that name, unlike the file in the civil contract test, does not push the number on
  // to 00004. The number stays 00003 and the failure comes when the person file is to be made.
  ASSERT_TRUE(OsFolderCreate(Folder / "00003Spis.LXB")); // in the way of the new file
  Prompt.Answer(mrOK);
  // Each failing attempt may ask again, so several giving-up answers are queued. How many of them
  // are used is not checked.
  for (int i = 0; i < 8; ++i)
    Prompt.Then(PromptGivingUpResult);
  std::string number;
  EXPECT_EQ(PackMoveRun(Kard, Edition, source, TPackMove::Contract, nullptr, number),
            TPackMoved::Failed);
  EXPECT_EQ(number, "00003");
  std::string code;
  // Failed does not mean that nothing changed: the new pack's card is already in the register and
  // stays there, while both person cards remain in 00002.
  ASSERT_TRUE(Kard.CodeOfValueDefFind(0, "ПАЧ", "00003", "", code));
  EXPECT_EQ(PackField(code, "ДГВ"), "гражданско-правовой");
  EXPECT_EQ(Cards("00002"), (std::vector<std::string>{"А", "Б"}));
  // The user is told that the moving of cards stopped. The text saying that no pack was created
  // must not appear, because the card of 00003 does exist.
  EXPECT_NE(Prompt.Seen().find("Перемещение карточек прекращено."), std::string::npos);
  EXPECT_EQ(Prompt.Seen().find("Новая пачка не была создана!"), std::string::npos);
}

TEST_F(PackMovesFiles, ADebtPackWhoseCardCannotChangeKeepsItsPersonFileName) {
  const TPackSource source =
      Pack("00002", "СЗВ-6-4", {{{"К", "1"}, {"ФАМ", "А"}, {"ДСЧ", "15.00"}}});
  // Another user holds the register: the pack card cannot take its new number.
  TLxBase held;
  // A second handle on the register, open during the whole move, is what blocks the change of the
  // pack card.
  held.FileNameSet(Folder / "Pachki.LXB");
  ASSERT_TRUE(held.BaseOpen());
  Prompt.Answer(mrOK);
  for (int i = 0; i < 8; ++i)
    Prompt.Then(PromptGivingUpResult);
  std::string number;
  const TPackMoved moved = PackMoveRun(Kard, Edition, source, TPackMove::Debt, nullptr, number);
  // The register is released before the checks, since PackField reads the card from that same
  // file. The result of the move was stored beforehand for this reason.
  held.BaseClose();
  EXPECT_EQ(moved, TPackMoved::Failed);
  // The number on the card and the name of the person file must agree after a failure. With the
  // card still at 00002, the file has to be 00002Spis.LXB too, or the pack would lose its persons.
  EXPECT_FALSE(OsFileExists(Folder / "Dolg1Spis.LXB"));
  EXPECT_EQ(Cards("00002"), (std::vector<std::string>{"А"}));
  EXPECT_EQ(PackField(source.Code, "ПАЧ"), "00002");
  // The failed attempt uses up no number, so Dolg1 is still the next debt pack.
  EXPECT_EQ(Head.Report().DebtPackNumberMax, "");
}

TEST_F(PackMovesFiles, AHeldPersonFileChangesNothing) {
  const TPackSource source =
      Pack("00002", "СЗВ-6-4", {{{"К", "1"}, {"ФАМ", "А"}, {"ДСЧ", "15.00"}}});
  // Another user holds the person file: it cannot be renamed.
  TLxBase held;
  held.FileNameSet(Folder / "00002Spis.LXB");
  ASSERT_TRUE(held.BaseOpen());
  // The second answer, a cancel, is for the trouble with the held file; the outcome is then
  // Nothing and not Failed.
  Prompt.Answer(mrOK).Answer(mrCancel);
  std::string number;
  EXPECT_EQ(PackMoveRun(Kard, Edition, source, TPackMove::Debt, nullptr, number),
            TPackMoved::Nothing);
  held.BaseClose();
  // The analysis could not read the held file either: nothing changed.
  EXPECT_EQ(PackField(source.Code, "ПАЧ"), "00002");
  EXPECT_EQ(PackField(source.Code, "Долг"), "");
}

TEST_F(PackMovesFiles, AllCardsOfAServiceKindNeedNothingAndNoneFitNoPack) {
  // One child care card serves both outcomes: it fits the insurance move, so the whole pack
  // already qualifies, and it is no civil contract card, so that move finds none to take.
  const TPackSource source =
      Pack("00002", "СЗВ-6-4", {{{"К", "1"}, {"С1", "20130101"}, {"СС", "ДЕТИ"}}});
  Prompt.Answer(mrOK).Answer(mrOK);
  std::string number;
  EXPECT_EQ(PackMoveRun(Kard, Edition, source, TPackMove::Insurance, nullptr, number),
            TPackMoved::Nothing);
  EXPECT_EQ(PackMoveRun(Kard, Edition, source, TPackMove::Contract, nullptr, number),
            TPackMoved::NoCards);
  // Each run shows one box, a notice in place of the move's question, and neither adds a pack to
  // the register.
  ASSERT_EQ(Prompt.Calls.size(), 2u);
  EXPECT_EQ(Prompt.Calls[0].Text, "\rВсе карточки текущей пачки (00002)\rподходят для пачки со "
                                  "страховыми стажами.\r\rКаких-либо действий не требуется!\r");
  EXPECT_EQ(Prompt.Calls[1].Text,
            "\rНи одной карточки текущей пачки (00002)\rперемещать не нужно.\r");
  EXPECT_EQ(Kard.ItemCount(0), 1);
}

TEST_F(PackMovesFiles, MergeAppendsACategorysPacksUnderFreeCodes) {
  const TPackSource first = Pack("00001", "СЗВ-6-1", {{{"К", "1"}, {"ФАМ", "А"}}});
  const TPackSource other = Pack("00002", "СЗВ-6-4", {{{"К", "1"}, {"ФАМ", "Б"}}}, "СХ");
  const TPackSource second =
      Pack("00003", "СЗВ-6-2", {{{"К", "1"}, {"ФАМ", "В"}}, {{"К", "2"}, {"ФАМ", "Г"}}});
  // The bytes are kept to show that a merge copies cards out of a pack and leaves its file
  // untouched.
  const std::string before = FileBytes(Folder / "00003Spis.LXB");
  std::vector<TMergeRow> rows;
  for (const TPackSource &p : {first, other, second})
    rows.push_back({p.Code, p.PackNumber, p.Form, p.Category, 0});
  rows.push_back({"9", "00009", "РСВ", "НР", 0}); // another form takes no part
  // Rows are grouped by category among the forms listed in PackForms: 00001 and 00003 fall under
  // НР and 00002 under СХ, while the РСВ row is dropped although its category is НР.
  const auto groups = MergeGroupsOf(rows, Edition.Rules.PackForms);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].Packs, (std::vector<std::string>{"00001", "00003"}));
  std::vector<std::string> offered;
  for (int i = 0; i < 6; ++i)
    Prompt.Answer(mrOK);
  EXPECT_TRUE(
      PacksMerge(Kard, Edition, rows, [&](const std::string &Code) { offered.push_back(Code); },
                 PackMergeSzv64));
  EXPECT_EQ(Prompt.Calls[0].Text,
            "\rОбъединить данные пачек по категориям:\rНР: 00001, 00003\rСХ: 00002\r");
  // The first pack of the group takes in the cards of the later ones, in pack order and then in
  // file order.
  EXPECT_EQ(Cards("00001"), (std::vector<std::string>{"А", "В", "Г"}));
  // A code is kept if it is free in the result and replaced if it is taken. В comes with 1, which
  // А has, and gets 0; Г comes with 2, which is free, and keeps it.
  EXPECT_EQ(Cards("00001", "К"), (std::vector<std::string>{"1", "0", "2"}));
  EXPECT_EQ(FileBytes(Folder / "00003Spis.LXB"), before);
  // Only a pack whose cards were copied elsewhere is offered for deletion. 00001 holds the result,
  // and 00002, alone in its category, was merged into nothing.
  EXPECT_EQ(offered, (std::vector<std::string>{second.Code}));
  // The result takes the form of the merge: 00001 started as СЗВ-6-1.
  EXPECT_EQ(PackField(first.Code, "ФРМ"), "СЗВ-6-4");
  EXPECT_EQ(PackField(other.Code, "ФРМ"), "СЗВ-6-4");

  // "Нет" merges nothing, but the totals are recounted.
  Prompt.Answer(mrCancel);
  EXPECT_TRUE(PacksMerge(Kard, Edition, rows, nullptr, PackMergeSzv64));
  EXPECT_EQ(Cards("00001"), (std::vector<std::string>{"А", "В", "Г"}));

  // Corrective packs in the list refuse the merge, and the totals stay as they are.
  rows[1].Kind = 1;
  // The row marked here is 00002 of СХ, which has nothing to merge with. One such pack anywhere in
  // the list still refuses the merge for all categories.
  Prompt.Answer(mrCancel);
  EXPECT_FALSE(PacksMerge(Kard, Edition, rows, nullptr, PackMergeSzv64));
  EXPECT_EQ(Prompt.Calls.back().Text,
            "\rПеред объединением пачек нужно удалить\r\"корректирующие\" "
            "и \"отменяющие\" пачки!\r");
}

} // namespace

namespace {

// The 2010 form's debt card reads the four sums and the period only: monthly pay, which its
// cards do not keep, does not keep a card out.
TEST(PackMoves, TheDebtCardOfThe2010Form) {
  // The row with Ч2 gives true here, where CardIsUnpaidDebt gives false for the same fields. An
  // empty sum and 0.00 both count as nothing owed, and a paid sum of 1.00 is enough to keep a card
  // out.
  const struct {
    const char *Name;
    TFields Card;
    bool Debt;
  } cases[] = {
      {"a debt only", {{"ССЧ", ""}, {"ДНЧ", "5.00"}}, true},
      {"a debt and a month's pay", {{"ДСЧ", "10.00"}, {"Ч2", "5"}}, true},
      {"a debt and a period", {{"ДСЧ", "10.00"}, {"С1", "20100101"}}, false},
      {"a debt and a paid sum", {{"ДСЧ", "10.00"}, {"УНЧ", "1.00"}}, false},
      {"nothing owed", {{"ДСЧ", "0.00"}, {"ДНЧ", ""}}, false},
  };
  for (const auto &c : cases) {
    TLxBInfo card;
    for (const auto &[key, value] : c.Card)
      card.ItemAdd(key, value);
    EXPECT_EQ(CardIsUnpaidDebt2010(card), c.Debt) << c.Name;
  }
}

// A card fits with no period or with one plain period. A second С1, child care or a special
// condition rules it out, but a СТ holding just blanks counts as not filled in.
TEST(PackMoves, TheFitnessOfACardForSzv62) {
  const struct {
    const char *Name;
    TFields Card;
    bool Fits;
  } cases[] = {
      {"no period", {{"ФАМ", "А"}}, true},
      {"one plain period", {{"С1", "20100101"}, {"С2", "20101231"}}, true},
      {"one period with blanks", {{"С1", "20100101"}, {"СТ", "  "}}, true},
      {"two plain periods", {{"С1", "20100101"}, {"С1", "20100701"}}, false},
      {"child care", {{"С1", "20100101"}, {"СС", "ДЕТИ"}}, false},
      {"a special condition", {{"С1", "20100101"}, {"СДк", "1"}}, false},
  };
  for (const auto &c : cases) {
    TLxBInfo card;
    for (const auto &[key, value] : c.Card)
      card.ItemAdd(key, value);
    EXPECT_EQ(CardFitsForm62(card), c.Fits) << c.Name;
  }
}

} // namespace

namespace {

// The result pack's cards are read once over the merge, yet a card that it got between two
// packs, from this program or another, or a code changed in it, keeps its code from the later
// packs' cards.
TEST_F(PackMovesFiles, CodesTheResultGotBetweenItsPacksAreNotGivenAgain) {
  // This only fills the record buffer; the caller appends it.
  const auto cardPut = [](TLxBase &Base, const std::string &Code) {
    Base.ItemsClear();
    Base.ItemAdd("К", Code);
    Base.ItemAdd("ФАМ", "Е");
  };
  // Work runs between an open and a checked close, so the change is on file and the result pack is
  // free again before the merge goes on. It returns void because the ASSERT macros need that.
  const auto hold = [](const std::string &File, const std::function<void(TLxBase &)> &Work) {
    TLxBase base;
    base.FileNameSet(File);
    ASSERT_TRUE(base.BaseOpen());
    Work(base);
    ASSERT_TRUE(base.BaseClose());
  };
  const struct {
    const char *What;
    std::function<void(const std::string &File)> Change;
    std::vector<std::string> Codes;
  } cases[] = {
      {"a card added here",
       [&](const std::string &File) {
         hold(File, [&](TLxBase &B) {
           cardPut(B, "3");
           ASSERT_TRUE(B.Append());
         });
       },
       {"1", "0", "2", "3", "4"}},
      {"a card added by another program",
       [&](const std::string &File) {
         // The pause sets this append apart in time from the merge's own last write to the file.
         std::this_thread::sleep_for(std::chrono::milliseconds(2));
         // A separate thread plays the other program. It is joined at once, so the card is surely
         // in the file before the next pack's cards are given their codes.
         std::thread([&] {
           hold(File, [&](TLxBase &B) {
             cardPut(B, "3");
             ASSERT_TRUE(B.Append());
           });
         }).join();
       },
       {"1", "0", "2", "3", "4"}},
      {"a card's code changed",
       [&](const std::string &File) {
         hold(File, [](TLxBase &B) {
           // Record 1 is the catalogue and record 2 is А, so record 3 is В, whose code became 0 in
           // the merge. Once it is changed to 3, the card of 00005, coming with the taken 1, must
           // get neither 3 nor 2. It gets 4, although 0 is free again.
           ASSERT_TRUE(B.RecordGo(3) && B.Edit());
           B.FieldSet("К", "3");
           ASSERT_TRUE(B.Update());
         });
       },
       {"1", "3", "2", "4"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    // The rounds share one fixture folder, so the register and person files of the last round go
    // first, or Pack would add to them. Removing a file that does not exist, as in the first
    // round, is no error.
    for (const char *file : {"Pachki.LXB", "00001Spis.LXB", "00003Spis.LXB", "00005Spis.LXB"})
      std::filesystem::remove(Folder / file);
    std::vector<TMergeRow> rows;
    // The calls in a braced list run from left to right, so the packs enter the register in the
    // order of their numbers.
    for (const TPackSource &p :
         {Pack("00001", "СЗВ-6-1", {{{"К", "1"}, {"ФАМ", "А"}}}),
          Pack("00003", "СЗВ-6-4", {{{"К", "1"}, {"ФАМ", "В"}}, {{"К", "2"}, {"ФАМ", "Г"}}}),
          Pack("00005", "СЗВ-6-4", {{{"К", "1"}, {"ФАМ", "Д"}}})})
      rows.push_back({p.Code, p.PackNumber, p.Form, p.Category, 0});
    for (int i = 0; i < 6; ++i)
      Prompt.Answer(mrOK);
    bool changed = false;
    EXPECT_TRUE(PacksMerge(Kard, Edition, rows, [&](const std::string &) {
      // The callback runs after each merged pack, for 00003 and then 00005. The exchange lets the
      // change happen the first time only, when the cards of 00003 are in the result and those of
      // 00005 are still to come.
      if (!std::exchange(changed, true))
        c.Change(Folder / "00001Spis.LXB");
    }, PackMergeSzv64));
    EXPECT_EQ(Cards("00001", "К"), c.Codes);
  }
}

// A card of a merged pack that cannot be read stops its group: the pack is not offered for
// deletion (its person would be lost) and the result keeps its form.
TEST_F(PackMovesFiles, AnUnreadableCardKeepsItsPackInTheMerge) {
  const TPackSource first = Pack("00001", "СЗВ-6-1", {{{"К", "1"}, {"ФАМ", "А"}}});
  // The long card stands last, and its 3000 letters take up more than the 1000 bytes cut below.
  // The damage thus stays within that card, and В before it can still be read.
  const TPackSource second =
      Pack("00003", "СЗВ-6-2",
           {{{"К", "1"}, {"ФАМ", "В"}}, {{"К", "2"}, {"ФАМ", std::string(3000, 'Г')}}});
  // The long card's last slots are cut off the file.
  const std::string bytes = FileBytes(Folder / "00003Spis.LXB");
  FileBytesWrite(Folder / "00003Spis.LXB", bytes.substr(0, bytes.size() - 1000));
  std::vector<TMergeRow> rows;
  for (const TPackSource &p : {first, second})
    rows.push_back({p.Code, p.PackNumber, p.Form, p.Category, 0});
  std::vector<std::string> offered;
  for (int i = 0; i < 4; ++i)
    Prompt.Answer(mrOK);
  // The merge still returns true here: a group that stops is not a refusal, which is what gives
  // false.
  EXPECT_TRUE(PacksMerge(Kard, Edition, rows,
                         [&](const std::string &Code) { offered.push_back(Code); },
                         {.Form = "СЗВ-6-1", .NoPacks = "", .RefusalEndLogged = true}));
  EXPECT_TRUE(offered.empty());
  EXPECT_EQ(PackField(first.Code, "ФРМ"), "СЗВ-6-1");
  EXPECT_EQ(PackField(second.Code, "ФРМ"), "СЗВ-6-2");
  // No box may call a pack no longer needed, since 00003 still holds the one copy of its second
  // person.
  for (const auto &call : Prompt.Calls)
    EXPECT_EQ(call.Text.find("не нужна"), std::string::npos) << call.Text;
}

} // namespace
