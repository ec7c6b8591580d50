// The record files of a report: the packs file with its uniform checks and the pack adds of
// the split, the person files with their count, sums and service period groups, the split by
// 200, and the contributions of an imported person.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr-records/PersRecords4_06a/Contributions.h"
#include "forms/pfr-records/PersRecords4_06a/Packs.h"
#include "forms/pfr-records/PersRecords4_06a/Persons.h"
#include "forms/pfr-records/PersRecords4_06a/Split.h"
#include "forms/pfr-records/PersRecords4_06a/tests/Szv4Fixture.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace persrecords4_06a {
namespace {

// A temporary folder with an empty pack register created in it, for the tests to fill. Tmp is
// declared before Kard, so the path is ready when the constructor names the file, and Kard is
// destroyed while the folder object still exists.
struct TPacks {
  TTempFolder Tmp;
  TKardUse Kard;
  TPacks() {
    Kard.FileNameSet(Tmp / "Pachki.LXB");
    EXPECT_TRUE(Kard.BaseControl(true, true, true));
  }
  // Returns the code of the new card, so it can only use EXPECT: ASSERT needs a void function. A
  // refused add is therefore recorded as a failure while the test runs on with an empty code.
  std::string Add(const char *Number, const char *Category, const char *Form, const char *Type) {
    int32_t kind = -1;
    std::string code;
    EXPECT_TRUE(PackRecordAdd(Kard, kind, code, Number, Category, Form, Type));
    return code;
  }
};

TEST(PackFile, CategoryAndTypeMustBeThoseOfEveryPack) {
  TPacks p;
  // No pack yet: any values pass.
  EXPECT_TRUE(PackCategoryCheck(p.Kard, "СХ"));
  EXPECT_TRUE(PackInfoTypeCheck(p.Kard, ""));
  p.Add("1", "НР", "СЗВ-4-1", "ИСХД");
  // The second pack differs in number and form but shares category and type, the two values held
  // uniform over the register.
  p.Add("2", "НР", "АДВ-11", "ИСХД");
  EXPECT_TRUE(PackCategoryCheck(p.Kard, "НР"));
  EXPECT_FALSE(PackCategoryCheck(p.Kard, "СХ"));
  EXPECT_TRUE(PackInfoTypeCheck(p.Kard, "ИСХД"));
  EXPECT_FALSE(PackInfoTypeCheck(p.Kard, "ИСХД-КОРР"));
  // An existing register without packs accepts any value, but one with no file name, or whose
  // folder does not exist, answers false: the check does not take an absent register for an empty
  // one.
  TKardUse none;
  EXPECT_FALSE(PackCategoryCheck(none, "НР"));
  none.FileNameSet(p.Tmp / "нет/Pachki.LXB");
  EXPECT_FALSE(PackInfoTypeCheck(none, "ИСХД"));
}

TEST(PackFile, AddRefusesAnEqualPackAndEmptyValues) {
  TPacks p;
  const std::string first = p.Add("1", "НР", "СЗВ-4-1", "ИСХД");
  // The starting values -1 and "kept" show that a refused add leaves both output arguments as they
  // were.
  int32_t kind = -1;
  std::string code = "kept";
  EXPECT_FALSE(PackRecordAdd(p.Kard, kind, code, "1", "НР", "СЗВ-4-1", "ИСХД"));
  // Number 2 is new to the register, so only the empty category can cause this refusal.
  EXPECT_FALSE(PackRecordAdd(p.Kard, kind, code, "2", "", "СЗВ-4-1", "ИСХД"));
  EXPECT_EQ(code, "kept");
  EXPECT_EQ(kind, -1);
  // Equal number, category and type do not make packs equal: with another form the add succeeds
  // and gets a code of its own.
  const std::string second = p.Add("1", "НР", "СЗВ-4-2", "ИСХД");
  EXPECT_NE(first, second);
  std::string v;
  p.Kard.CardValueDefGet(0, second, "ФРМ", "", v);
  EXPECT_EQ(v, "СЗВ-4-2");
  TLxBInfo card;
  ASSERT_TRUE(p.Kard.CardGet(0, second, card));
  EXPECT_EQ(p.Kard.CardTitleGet(0, card), "1 СЗВ-4-2");
}

TEST(PersonFile, CountAndSumsWithTheLongerDecimals) {
  TTempFolder tmp;
  TSpisUse use;
  use.FileNameSet(tmp / "1Spis.LXB");
  std::string ins, sav;
  // The person file has not been made yet: the sums report failure, while the count is simply 0.
  EXPECT_FALSE(SpisSumsAdd(use, ins, sav));
  EXPECT_EQ(use.CardCountGet(), 0);
  PersonFileMake(use, {{{"ССЧ", "1.5"}, {"СНЧ", "10"}},
                       {{"ССЧ", "2.25"}, {"СНЧ", "0.005"}},
                       {{"ФАМ", "БЕЗ СУММ"}}});
  EXPECT_EQ(use.CardCountGet(), 3);
  // The result keeps the longer fraction of its terms: 1.5 + 2.25 gives 3.75, and 10 + 0.005 gives
  // 10.005. The card without sums adds nothing and is no error.
  ASSERT_TRUE(SpisSumsAdd(use, ins, sav));
  EXPECT_EQ(ins, "3.75");
  EXPECT_EQ(sav, "10.005");
  // The sums are added to what the caller passes in, here 100 + 3.75, so a fresh total must start
  // from an empty string.
  std::string more = "100", none;
  ASSERT_TRUE(SpisSumsAdd(use, more, none));
  EXPECT_EQ(more, "103.75");
}

// A card whose second slot links past the end of the file cannot be read: the cards before
// it still add their sums, and the answer tells of the error.
TEST(PersonFile, AnUnreadableCardLeavesTheOtherCardsSumsAdded) {
  TTempFolder tmp;
  TSpisUse use;
  use.FileNameSet(tmp / "1Spis.LXB");
  // 300 characters are meant to overflow one slot, so that the card gets a link to a second one
  // that can be damaged.
  const std::string longName(300, 'Ж');
  PersonFileMake(
      use, {{{"ССЧ", "1.5"}, {"СНЧ", "10"}}, {{"ССЧ", "2"}, {"СНЧ", "3"}, {"ФАМ", longName}}});
  std::string bytes = FileBytes(use.FileName());
  // Reads four bytes, lowest first, starting from the highest: 01 02 00 00 gives 513. The cast to
  // uint8_t keeps a byte from 0x80 up from being sign-extended and spoiling the higher bits.
  const auto le32 = [&bytes](size_t At) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
      v = v << 8 | uint8_t(bytes[At + size_t(i)]);
    return v;
  };
  const size_t header = 48, size = le32(32);
  bool broken = false;
  // Walks the slots after the header by the slot size read from it. The slot wanted holds the
  // start of the long name past its 16 leading bytes and has a non-zero link at offset 12; the
  // surname alone could also match a slot that links nowhere.
  for (size_t at = header; !broken && at + size <= bytes.size(); at += size)
    if (bytes.substr(at + 16, size - 16).find(longName.substr(0, 8)) != std::string::npos &&
        le32(at + 12) != 0) {
      // Four bytes of 0x7F make 2139062143, far past the end of this small file and still positive
      // if read as a signed number.
      for (size_t i = 0; i < 4; ++i)
        bytes[at + 12 + i] = char(0x7F);
      broken = true;
    }
  // Without a damaged link the file would stay readable and the expectations below would prove
  // nothing about errors.
  ASSERT_TRUE(broken);
  FileBytesWrite(use.FileName(), bytes);
  std::string ins = "100", sav;
  // A false answer does not mean untouched totals: 100 has already become 101.5 from the first
  // card, while the second card's 2 and 3 are missing. A caller that needs all or nothing must
  // keep its own copy.
  EXPECT_FALSE(SpisSumsAdd(use, ins, sav));
  EXPECT_EQ(ins, "101.5");
  EXPECT_EQ(sav, "10");
}

TEST(PersonFile, FormSetsWhomThePackTakes) {
  TSpisUse use;
  EXPECT_EQ(use.PeriodCountMax, -1);
  EXPECT_TRUE(use.SpecialWanted);
  // The same object goes to СЗВ-4-2 and back, so FormSet has to set both fields for either form;
  // otherwise the narrower choice would stick.
  use.FormSet("СЗВ-4-2");
  EXPECT_EQ(use.PeriodCountMax, 1);
  EXPECT_FALSE(use.SpecialWanted);
  use.FormSet("СЗВ-4-1");
  EXPECT_EQ(use.PeriodCountMax, -1);
  EXPECT_TRUE(use.SpecialWanted);
  EXPECT_EQ(use.WordFormGet(0, 256), "сведения");
  EXPECT_EQ(use.WordFormGet(0, 2), "сведениям");
}

// Repeated items are matched by occurrence, not by their place in the card: the first С1 goes with
// the first С2 and СТ, and the second С1, having no partners, yields a period with empty values.
TEST(PersonFile, PeriodGroupsOfUnequalCountsAndTheirWriting) {
  TLxBInfo card;
  card.ItemAdd("ФАМ", "ИВАНОВ");
  card.ItemAdd("С1", "20090101");
  card.ItemAdd("С2", " 20090331 ");
  card.ItemAdd("СТ", "РКС");
  card.ItemAdd("С1", "20090401");
  const std::vector<TServicePeriod> p = CardPeriodsRead(card);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0][spFinish], "20090331");
  EXPECT_EQ(p[1][spStart], "20090401");
  EXPECT_EQ(p[1][spFinish], "");
  EXPECT_EQ(p[1][spTer], "");
  // Writing replaces the old groups: С2 is then found twice, where appending to the existing item
  // would give three. The blank standing for the second period's missing finish keeps later
  // occurrences aligned, and reading trims it back to empty.
  CardPeriodsWrite(card, p);
  // Thirteen aligned items a period, a blank for an empty value.
  EXPECT_EQ(card.FieldCount("С2"), 2);
  EXPECT_EQ(card.FieldCount("СДк"), 2);
  EXPECT_EQ(CardPeriodsRead(card), p);
  EXPECT_EQ(card.FieldGet("ФАМ", ""), "ИВАНОВ");
}

// The surnames of the cards of a person file, in file order.
std::vector<std::string> Surnames(const std::string &File) {
  std::vector<std::string> names;
  TLxBase base;
  base.FileNameSet(File);
  if (!base.BaseOpen())
    return names;
  for (bool more = base.RecordGo(1) && base.RecordNext(); more; more = base.RecordNext())
    if (base.View())
      names.push_back(base.FieldGet("ФАМ", ""));
  base.BaseClose();
  return names;
}

// The upper bound is excluded: Range(400, 450) gives Ф400 to Ф449, fifty names.
std::vector<std::string> Range(int From, int To) {
  std::vector<std::string> names;
  for (int i = From; i < To; ++i)
    names.push_back("Ф" + StrOfInt(i));
  return names;
}

// Pack 3 both listed in the register and given its person file, with cards named Ф0, Ф1 and so on,
// so that order and boundaries can be checked after a split. Row repeats the values of the listed
// pack, and Last is the highest pack number, which the split moves on.
struct TSplitFixture : TPacks {
  TSpisUse Use;
  TPackRow Row{"3", "НР", "СЗВ-4-2", "ИСХД"};
  std::string Last = "3";
  explicit TSplitFixture(int Cards) {
    Add("3", "НР", "СЗВ-4-2", "ИСХД");
    Use.FileNameSet(Tmp / "3Spis.LXB");
    std::vector<TFixtureItems> cards;
    for (int i = 0; i < Cards; ++i)
      cards.push_back({{"ФАМ", "Ф" + StrOfInt(i)}});
    PersonFileMake(Use, cards);
  }
};

// Pack 3 keeps the first 200 cards, and the other 250 need two new packs, of 200 and 50. Number 4
// is passed over because its file exists, although the register does not list it, and that file
// must stay untouched.
TEST(PackSplit, FourHundredFiftyCardsPassOverAnOrphanFile) {
  TSplitFixture f(450);
  TScriptedPrompt prompt;
  FileBytesWrite(f.Tmp / "4Spis.LXB", "orphan"); // a person file of no listed pack
  std::vector<std::string> made;
  ASSERT_TRUE(PackSplit(f.Kard, f.Tmp.Path(), f.Last, f.Row, made));
  EXPECT_EQ(made, (std::vector<std::string>{"5", "6"}));
  EXPECT_EQ(Surnames(f.Use.FileName()), Range(0, 200));
  EXPECT_EQ(Surnames(f.Tmp / "5Spis.LXB"), Range(200, 400));
  EXPECT_EQ(Surnames(f.Tmp / "6Spis.LXB"), Range(400, 450));
  EXPECT_EQ(FileBytes(f.Tmp / "4Spis.LXB"), "orphan");
  EXPECT_EQ(f.Last, "6");
  EXPECT_TRUE(prompt.Calls.empty());
  for (const char *number : {"5", "6"}) {
    std::string code, v;
    ASSERT_TRUE(f.Kard.CodeOfValueFind(0, "ПАЧ", number, code)) << number;
    for (const auto &[key, value] : {std::pair{"КАТ", "НР"}, {"ФРМ", "СЗВ-4-2"}, {"СВД", "ИСХД"}}) {
      f.Kard.CardValueDefGet(0, code, key, "", v);
      EXPECT_EQ(v, value) << number << " " << key;
    }
  }
}

// The limit is inclusive: exactly 200 cards bring up a box, and neither the register nor the last
// number changes.
TEST(PackSplit, TwoHundredCardsAreLeftAlone) {
  TSplitFixture f(200);
  TScriptedPrompt prompt;
  prompt.Answer(1);
  std::vector<std::string> made;
  EXPECT_FALSE(PackSplit(f.Kard, f.Tmp.Path(), f.Last, f.Row, made));
  EXPECT_NE(prompt.Seen().find("Карточек в пачке не больше 200"), std::string::npos);
  EXPECT_EQ(f.Kard.ItemCount(0), 1);
  EXPECT_EQ(f.Last, "3");
}

// 201 is the smallest count that needs a split. No file bears number 4, so the number is tried,
// and the register then refuses the equal pack. The source must keep all its cards and no new file
// may remain.
TEST(PackSplit, ANewPackThatCannotBeAddedStopsWithABox) {
  TSplitFixture f(201);
  // A pack numbered 4 of the same values is listed without a person file.
  f.Add("4", "НР", "СЗВ-4-2", "ИСХД");
  TScriptedPrompt prompt;
  prompt.Answer(2);
  std::vector<std::string> made;
  EXPECT_FALSE(PackSplit(f.Kard, f.Tmp.Path(), f.Last, f.Row, made));
  EXPECT_NE(prompt.Seen().find("Новая пачка не была создана!"), std::string::npos);
  EXPECT_EQ(Surnames(f.Use.FileName()).size(), 201u);
  EXPECT_FALSE(OsFileExists(f.Tmp / "4Spis.LXB"));
}

// Rates and one person's contributions in a temporary folder. Make is optional: a test that leaves
// it out calculates without a rates file. Tmp must stay declared before VozPf, whose initializer
// uses it.
struct TRatesFixture {
  TTempFolder Tmp;
  std::string VozPf = Tmp / "VozPf.LXB";
  // A flat row of 2009 for persons born from 1967 (14% and 6%, bases up to 280000) and a
  // regressive one from 280000 (fixed 39200 plus 7.9% above 279999, savings as given).
  void Make(const std::string &Nak = "0") {
    ASSERT_TRUE(ForeignFileMake(VozPf, {{{"СТР", "2009"},
                                         {"КОН", "2009"},
                                         {"РНЧ", "1967"},
                                         {"ПРД", "НР"},
                                         {"МАКС", "280000"},
                                         {"СХВ", "14"},
                                         {"НАК", "6"}},
                                        {{"СТР", "20090101"},
                                         {"КОН", "20091231"},
                                         {"РНЧ", "1967"},
                                         {"ПРД", "НР"},
                                         {"МИНС", "280000"},
                                         {"МАКС", "600000"},
                                         {"СХВ", "7.9"},
                                         {"НАК", Nak},
                                         {"ССХВ", "39200"},
                                         {"СНАК", "0"}}}));
  }
  // Writes the months as person "1" and reads them back through the file before calculating, so
  // the file format is exercised too. The calculation is fixed to the period starting 20090101 and
  // category НР.
  TContributions Calc(const std::map<std::string, std::vector<std::string>> &Months,
                      const std::string &Born = "1970") {
    EXPECT_TRUE(
        DedUzavMake(Tmp / "DedUzav.LXB",
                    {{.Code = "1", .Tariff = "", .Months = Months, .Groups = {}, .Extra = {}}},
                    TMonthKey::Bare));
    TDedUzavPerson person(TMonthKey::Bare);
    TDedUzavFile(Tmp / "DedUzav.LXB", TMonthKey::Bare).PersonOf("1", person);
    return ContributionsCalc({VozPf, "20090101", Born, "НР"}, person);
  }
};

TEST(Contributions, WithoutTheRatesBookTenAndFourPercent) {
  TRatesFixture f;
  const TContributions c = f.Calc({{"ВС", {"50000", "50000"}}});
  EXPECT_EQ(c.Insurance, "10000.00");
  EXPECT_EQ(c.Savings, "4000.00");
}

TEST(Contributions, FlatRatesUpToTheThresholdAndTheRegressiveRowAbove) {
  const struct {
    const char *Name;
    std::map<std::string, std::vector<std::string>> Months;
    const char *Born, *Nak, *Ins, *Sav;
  } cases[] = {
      {"exactly 280000 takes the flat rates",
       {{"ВС", {"280000"}}},
       "1970",
       "0",
       "39200.00",
       "16800.00"},
      {"280000.01 takes the regressive row",
       {{"ВС", {"280000", "0.01"}}},
       "1970",
       "0",
       "39200.08",
       "0.00"},
      {"the regressive row's savings rate",
       {{"ВС", {"300000"}}},
       "1970",
       "2",
       "40780.08",
       "400.02"},
      // 100000 less 20000 of deductions, "245П2" counted once.
      {"deductions",
       {{"ВС", {"100000"}}, {"245П2", {"10000"}}, {"ПОД", {"10000"}}},
       "1970",
       "0",
       "11200.00",
       "4800.00"},
      {"special payments add their own base",
       {{"СП", {"1000"}}, {"СПОД", {"500"}}},
       "1970",
       "0",
       "70.00",
       "30.00"},
      // Born before 1967: no row, the defaults.
      {"no row for the birth year", {{"ВС", {"1000"}}}, "1950", "0", "100.00", "40.00"},
      // A missing birth date reads as "0000", which only an open lower bound takes.
      {"no birth year", {{"ВС", {"1000"}}}, "0000", "0", "100.00", "40.00"},
  };
  for (const auto &c : cases) {
    // A new folder for each case keeps one case's rates and person files out of the next.
    TRatesFixture f;
    f.Make(c.Nak);
    const TContributions r = f.Calc(c.Months, c.Born);
    EXPECT_EQ(r.Insurance, c.Ins) << c.Name;
    EXPECT_EQ(r.Savings, c.Sav) << c.Name;
  }
}

// The year is the first four characters after trimming, padded on the left with zeros, so that a
// short or empty date still gives four digits to compare with the birth year bounds.
TEST(Contributions, BirthYearOfTheBirthDate) {
  EXPECT_EQ(BirthYearOf(" 19700512 "), "1970");
  EXPECT_EQ(BirthYearOf(""), "0000");
  EXPECT_EQ(BirthYearOf("85"), "0085");
}

} // namespace
} // namespace persrecords4_06a
