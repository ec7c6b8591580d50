// The split of a pack by 200 cards and the free pack numbers it takes.
#include "forms/pfr/common/legacy/PackFiles.h"
#include "forms/pfr/common/legacy/tests/LegacyFixture.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"

#include <gtest/gtest.h>

namespace pfrlegacy::test {
namespace {

// A person file of N cards whose surnames tell their order: Ф0, Ф1 ...
void PersonFileMake(TPackUse &Use, int N) {
  // The file has to exist before BaseOpen, so the control runs first and then the cards are
  // appended. A failed ASSERT leaves only this helper: the calling test runs on with fewer cards,
  // and its later checks report the difference.
  ASSERT_TRUE(Use.BaseControl(false, false, false));
  TLxBase base;
  base.FileNameSet(Use.FileName());
  ASSERT_TRUE(base.BaseOpen());
  for (int i = 0; i < N; ++i) {
    // Clearing first keeps the fields of the previous card out of this one. Codes start at 0, so
    // 450 cards carry the codes 0 to 449 and the surnames Ф0 to Ф449.
    base.ItemsClear();
    base.FieldSet("К", StrOfInt(i));
    base.FieldSet("ФАМ", "Ф" + StrOfInt(i));
    ASSERT_TRUE(base.Append());
  }
  base.BaseClose();
}

// Half-open like the loop above: Range(200, 400) gives Ф200 to Ф399, which is 200 names. It is
// empty when From is not below To.
std::vector<std::string> Range(int From, int To) {
  std::vector<std::string> names;
  for (int i = From; i < To; ++i)
    names.push_back("Ф" + StrOfInt(i));
  return names;
}

// A register with the one pack 00001 and its person file of Cards cards, both under the folder of
// Ed. Ed is declared first because the other members take their paths from it; it is built before
// them and destroyed after them.
struct TSplitFixture {
  TTestEdition Ed;
  TKardUse Kard;
  TSpisUse Use;
  TPackSource Source;
  explicit TSplitFixture(int Cards) {
    Kard.FileNameSet(Ed.PathJob() + "Pachki.LXB");
    // The register needs its file name before RegisterPackAdd can write to it, and the code
    // returned there ties Source to the card of the pack. A test that changes Source afterwards
    // leaves that card as it is.
    Source = {.Code = RegisterPackAdd(Kard, "00001"),
              .PackNumber = "00001",
              .Form = "СЗВ-6-1",
              .Category = "НР",
              .KindCell = "1"};
    // This value goes to the register card alone and has no field filled in Source, yet the split
    // test expects it on both new packs.
    Kard.CardValueUpdate(0, Source.Code, "ДГВ", "трудовой");
    Use.FileNameSet(PackFileName(Ed, "00001"));
    PersonFileMake(Use, Cards);
    // The highest number in use is set to 1, so the search for a free pack number starts at 00002.
    Ed.Values.PackNumberMax = "1";
  }
};

// The 450 cards fall into 200, 200 and 50. The source keeps the first 200 and the rest go to two
// new packs. 00002 has no card in the register, but its file is there, so the split takes 00003
// and 00004.
TEST(PackSplit, FourHundredFiftyCardsPassOverAnOrphanFile) {
  TSplitFixture f(450);
  TScriptedPrompt prompt;
  FileBytesWrite(f.Ed.Folder / "00002Spis.LXB", "orphan"); // a person file of no listed pack
  std::vector<std::string> made;
  ASSERT_TRUE(PackSplit(f.Kard, f.Ed, f.Source, made));
  EXPECT_EQ(made, (std::vector<std::string>{"00003", "00004"}));
  EXPECT_EQ(Surnames(f.Use.FileName()), Range(0, 200));
  EXPECT_EQ(Surnames(PackFileName(f.Ed, "00003")), Range(200, 400));
  EXPECT_EQ(Surnames(PackFileName(f.Ed, "00004")), Range(400, 450));
  EXPECT_EQ(FileBytes(f.Ed.Folder / "00002Spis.LXB"), "orphan");
  // The maximum follows the last number taken and not the count of packs made: 1 plus two packs
  // would give 3, but the number passed over counts too.
  EXPECT_EQ(f.Ed.Values.PackNumberMax, "4");
  EXPECT_TRUE(prompt.Calls.empty());
  // КАТ and ФРМ must match Source, and ДГВ the register card of the source pack. The empty default
  // makes a missing field show up as a mismatch.
  for (const char *number : {"00003", "00004"}) {
    std::string code, v;
    ASSERT_TRUE(f.Kard.CodeOfValueFind(0, "ПАЧ", number, code)) << number;
    const std::pair<const char *, const char *> fields[] = {
        {"КАТ", "НР"},   {"ФРМ", "СЗВ-6-1"}, {"СВД", "корректирующие"},
        {"ГОД", "2012"}, {"ПЕР", "12"},      {"ДГВ", "трудовой"}};
    for (const auto &[key, value] : fields) {
      f.Kard.CardValueDefGet(0, code, key, "", v);
      EXPECT_EQ(v, value) << number << " " << key;
    }
  }
}

// The order of steps matters here: the pack gets its register card first, then its file, and cards
// leave the source only after that. A failure at the file therefore loses no person, and the
// number already taken is still reported in made.
TEST(PackSplit, AFileThatCannotBeMadeKeepsItsNewPackAndStops) {
  TSplitFixture f(250);
  TScriptedPrompt prompt;
  // The record file's retry and its error box give up, then the split says it stopped.
  for (int i = 0; i < 3; ++i)
    prompt.Then(PromptGivingUpResult);
  ASSERT_TRUE(OsFolderCreate(PackFileName(f.Ed, "00002"))); // in the way of the new file
  std::vector<std::string> made;
  EXPECT_FALSE(PackSplit(f.Kard, f.Ed, f.Source, made));
  // The new pack's card stays for the refresh to give it its file; no card left the source.
  EXPECT_EQ(made, (std::vector<std::string>{"00002"}));
  // The source pack and the new 00002; the split does not take its card back.
  EXPECT_EQ(f.Kard.ItemCount(0), 2);
  std::string code;
  EXPECT_TRUE(f.Kard.CodeOfValueFind(0, "ПАЧ", "00002", code));
  EXPECT_EQ(Surnames(f.Use.FileName()).size(), 250u);
  ASSERT_FALSE(prompt.Calls.empty());
  EXPECT_NE(prompt.Calls.back().Text.find("Разделение пачки прекращено."), std::string::npos);
  // The new pack does exist in the register, so the message that it was not created would be
  // untrue here. Only the one about the stopped split may come.
  EXPECT_EQ(prompt.Seen().find("Новая пачка не была создана!"), std::string::npos);
}

// Exactly 200 cards still fit in one pack, so the smallest pack that can be split has 201. The
// other two cases have 450 cards, which leaves the debt mark or the form as the only reason to
// refuse.
TEST(PackSplit, Refusals) {
  const struct {
    const char *Name;
    int Cards;
    const char *Form;
    bool Debt;
    const char *Text;
  } cases[] = {
      {"exactly 200", 200, "СЗВ-6-1", false, "Разделять ее не нужно!"},
      {"a debt pack", 450, "СЗВ-6-1", true, "Только для пачек СЗВ-6-1 (-2, -4)!"},
      {"another form", 450, "СЗВ-4", false, "Только для пачек СЗВ-6-1 (-2, -4)!"},
  };
  // A new fixture for each case keeps the register count at 1 and the person file at its full
  // size, whatever the case before did.
  for (const auto &c : cases) {
    TSplitFixture f(c.Cards);
    f.Source.Form = c.Form;
    f.Source.Debt = c.Debt;
    TScriptedPrompt prompt;
    prompt.Answer(1);
    std::vector<std::string> made;
    EXPECT_FALSE(PackSplit(f.Kard, f.Ed, f.Source, made)) << c.Name;
    EXPECT_NE(prompt.Seen().find(c.Text), std::string::npos) << c.Name;
    EXPECT_EQ(Surnames(f.Use.FileName()).size(), size_t(c.Cards)) << c.Name;
    EXPECT_EQ(f.Kard.ItemCount(0), 1) << c.Name;
  }
}

} // namespace
} // namespace pfrlegacy::test

namespace pfrlegacy::test {
namespace {

// Plain and debt packs count their numbers apart. With the maxima 1 and 4, a plain copy gets 00002
// and leaves 4 alone, while a debt copy gets Dolg5, without leading zeros, and leaves 1 alone.
TEST(PackCopy, IntoTheNextNumberOfItsKind) {
  const struct {
    const char *Name;
    bool Debt;
    const char *Number, *PlainMax, *DebtMax;
  } cases[] = {
      {"plain", false, "00002", "2", "4"},
      {"debt", true, "Dolg5", "1", "5"},
  };
  for (const auto &c : cases) {
    TSplitFixture f(3);
    f.Source.Debt = c.Debt;
    f.Ed.Values.DebtPackNumberMax = "4";
    TScriptedPrompt prompt;
    // One answer accepts the copy and the other closes the message of its result, which is why
    // Calls[1] is checked below.
    prompt.Answer(mrOK).Answer(mrOK);
    std::string number;
    ASSERT_TRUE(PackCopy(f.Kard, f.Ed, f.Source, number)) << c.Name;
    EXPECT_EQ(number, c.Number) << c.Name;
    // Comparing bytes and not surnames shows that the whole person file was copied unchanged.
    EXPECT_EQ(FileBytes(PackFileName(f.Ed, number)), FileBytes(f.Use.FileName())) << c.Name;
    EXPECT_EQ(f.Ed.Values.PackNumberMax, c.PlainMax) << c.Name;
    EXPECT_EQ(f.Ed.Values.DebtPackNumberMax, c.DebtMax) << c.Name;
    std::string code, debt;
    ASSERT_TRUE(f.Kard.CodeOfValueFind(0, "ПАЧ", number, code)) << c.Name;
    // A plain pack reads as empty here, whether the field is absent or blank; a debt pack has "1".
    f.Kard.CardValueDefGet(0, code, "Долг", "", debt);
    EXPECT_EQ(debt, c.Debt ? "1" : "") << c.Name;
    ASSERT_EQ(prompt.Calls.size(), 2u);
    EXPECT_EQ(prompt.Calls[1].Text,
              "\rКопирование в пачку \"" + std::string(c.Number) + "\" выполнено.\r");
  }
}

// A person file already at the next number may be another pack's: the copy names it and makes
// nothing. A copy that fails (its source held by another user) keeps the pack it made.
TEST(PackCopy, AFileAtTheNextNumberStopsItAndAFailedCopyKeepsItsPack) {
  {
    // The file is found before anything is taken: number stays empty, the register keeps its one
    // card and the maximum stays 1. This differs from the split, which passes over such a file and
    // takes the next number.
    TSplitFixture f(3);
    FileBytesWrite(f.Ed.Folder / "00002Spis.LXB", "orphan");
    TScriptedPrompt prompt;
    prompt.Answer(mrOK).Answer(mrCancel);
    std::string number;
    EXPECT_FALSE(PackCopy(f.Kard, f.Ed, f.Source, number));
    EXPECT_EQ(number, "");
    ASSERT_EQ(prompt.Calls.size(), 2u);
    EXPECT_EQ(prompt.Calls[1].Caption, "Внимание");
    EXPECT_EQ(prompt.Calls[1].Text, "\rФайл сведений пачки 00002 уже существует:\r"
                                    "\"00002Spis.LXB\"\r\rКопирование отменено.\r");
    EXPECT_EQ(FileBytes(f.Ed.Folder / "00002Spis.LXB"), "orphan");
    EXPECT_EQ(f.Kard.ItemCount(0), 1);
    EXPECT_EQ(f.Ed.Values.PackNumberMax, "1");
  }
  {
    TSplitFixture f(3);
    // A second object holds the source open during the copy. The check that it did open matters,
    // since without the hold the copy would succeed and the test would prove nothing.
    TLxFile held;
    held.FileNameSet(f.Use.FileName());
    held.Open();
    ASSERT_TRUE(held.Opened());
    TScriptedPrompt prompt;
    prompt.Answer(mrOK).Answer(mrCancel);
    std::string number;
    EXPECT_FALSE(PackCopy(f.Kard, f.Ed, f.Source, number));
    held.Close();
    // PackCopy returns false and still gives a number, because the card and the new maximum were
    // written before the copy failed. A caller must go by the result and not by a filled number.
    EXPECT_EQ(number, "00002");
    ASSERT_EQ(prompt.Calls.size(), 2u);
    EXPECT_EQ(prompt.Calls[1].Text, "\rКопирование НЕ выполнено\r");
    std::string code, v;
    ASSERT_TRUE(f.Kard.CodeOfValueFind(0, "ПАЧ", "00002", code));
    f.Kard.CardValueDefGet(0, code, "ФРМ", "", v);
    EXPECT_EQ(v, "СЗВ-6-1");
    EXPECT_FALSE(OsFileExists(PackFileName(f.Ed, "00002")));
    EXPECT_EQ(f.Ed.Values.PackNumberMax, "2");
  }
}

// The two calls stop at different places: the first when the user cancels, the second at the form.
// Both run on the same fixture, so one card in the register at the end covers them together.
TEST(PackCopy, RefusedOrCancelledAddsNothing) {
  TSplitFixture f(3);
  TScriptedPrompt prompt;
  prompt.Answer(mrCancel);
  std::string number;
  EXPECT_FALSE(PackCopy(f.Kard, f.Ed, f.Source, number));
  f.Source.Form = "СЗВ-4";
  prompt.Answer(mrCancel);
  EXPECT_FALSE(PackCopy(f.Kard, f.Ed, f.Source, number));
  EXPECT_NE(prompt.Calls.back().Text.find("Только для пачек"), std::string::npos);
  EXPECT_EQ(f.Kard.ItemCount(0), 1);
  EXPECT_FALSE(OsFileExists(PackFileName(f.Ed, "00002")));
}

// The four saves below build on each other, so their order matters. The save folder is shared
// between documents; the pack number before each file name keeps different packs apart, but not
// equal numbers from two documents.
TEST(PackSave, ThreeFilesAndTheSharedFolder) {
  TSplitFixture f(3);
  FileBytesWrite(f.Ed.Folder / "Rekv.LXB", "rekv");
  TScriptedPrompt prompt;
  // The save folder is still empty, so nothing is asked about replacing and the one answer closes
  // the result message. Each later save needs two.
  prompt.Answer(mrOK);
  ASSERT_TRUE(PackSave(f.Ed, "00001"));
  const std::string saved = PackSaveFolder(f.Ed);
  EXPECT_EQ(saved, f.Ed.Folder / "Temp/");
  EXPECT_EQ(FileBytes(saved + "00001Spis.LXB"), FileBytes(f.Use.FileName()));
  // The whole register is saved, not just the card of this pack.
  EXPECT_EQ(FileBytes(saved + "00001Pachki.LXB"), FileBytes(f.Kard.FileName()));
  EXPECT_EQ(FileBytes(saved + "00001Rekv.LXB"), "rekv");
  EXPECT_EQ(prompt.Calls.back().Text, "\rСохранение пачки выполнено!\r");

  // Another document's pack of the same number lies there now: kept unless replaced.
  FileBytesWrite(f.Ed.Folder / "Rekv.LXB", "other rekv");
  // The first answer refuses to replace the earlier save and the second closes the message that
  // nothing was saved.
  prompt.Answer(mrCancel).Answer(mrOK);
  EXPECT_FALSE(PackSave(f.Ed, "00001"));
  EXPECT_EQ(FileBytes(saved + "00001Rekv.LXB"), "rekv");
  EXPECT_EQ(prompt.Calls.back().Text, "\rСохранение пачки НЕ выполнено!\r");
  prompt.Answer(mrOK).Answer(mrOK);
  EXPECT_TRUE(PackSave(f.Ed, "00001"));
  EXPECT_EQ(FileBytes(saved + "00001Rekv.LXB"), "other rekv");

  // A save that fails half-way keeps what it copied, never beside the earlier save's rest, and
  // leaves no temporary copy behind.
  FileBytesWrite(f.Use.FileName(), "changed cards");
  // With Rekv.LXB gone, the person file and the register are copied and the third copy fails. The
  // earlier 00001Rekv.LXB must go as well, or it would pass for part of the new save.
  OsFileDelete(f.Ed.Folder / "Rekv.LXB");
  prompt.Answer(mrOK).Answer(mrOK);
  EXPECT_FALSE(PackSave(f.Ed, "00001")); // no Rekv.LXB in the document folder
  EXPECT_EQ(FileBytes(saved + "00001Spis.LXB"), "changed cards");
  EXPECT_EQ(FileBytes(saved + "00001Pachki.LXB"), FileBytes(f.Kard.FileName()));
  EXPECT_FALSE(OsFileExists(saved + "00001Rekv.LXB"));
  for (const char *name : {"~00001Spis.LXB", "~00001Pachki.LXB", "~00001Rekv.LXB"})
    EXPECT_FALSE(OsFileExists(saved + name)) << name;
  EXPECT_EQ(prompt.Calls.back().Text, "\rСохранение пачки НЕ выполнено!\r");

  // Without the person file nothing is copied and the earlier save stays as it was.
  OsFileDelete(f.Use.FileName());
  prompt.Answer(mrOK).Answer(mrOK);
  EXPECT_FALSE(PackSave(f.Ed, "00001"));
  EXPECT_EQ(FileBytes(saved + "00001Spis.LXB"), "changed cards");
  EXPECT_TRUE(OsFileExists(saved + "00001Pachki.LXB"));
  EXPECT_EQ(prompt.Calls.back().Text, "\rСохранение пачки НЕ выполнено!\r");
}

} // namespace
} // namespace pfrlegacy::test

namespace pfrlegacy::test {
namespace {

// Each outcome is tried in turn on the same two numbers. Equal numbers give Same even with no file
// on the disk, so that comparison comes before the search for the file.
TEST(PackFileRename, NeverReplacesOrMovesAHeldFile) {
  TTestEdition ed;
  const std::string from = PackFileName(ed, "00001"), to = PackFileName(ed, "00002");
  EXPECT_EQ(PackFileRename(ed, "00001", "00001"), TPackRename::Same);
  EXPECT_EQ(PackFileRename(ed, "00001", "00002"), TPackRename::NoFile);

  FileBytesWrite(from, "pack 1");
  FileBytesWrite(to, "pack 2");
  EXPECT_EQ(PackFileRename(ed, "00001", "00002"), TPackRename::TargetExists);
  EXPECT_EQ(FileBytes(from), "pack 1");
  EXPECT_EQ(FileBytes(to), "pack 2");

  OsFileDelete(to);
  {
    // The hold ends with this block, and the same rename then succeeds. So Failed leaves both
    // names as they were and the call can be repeated.
    TLxFile other; // another user works in the pack
    other.FileNameSet(from);
    other.Open();
    ASSERT_TRUE(other.Opened());
    EXPECT_EQ(PackFileRename(ed, "00001", "00002"), TPackRename::Failed);
    EXPECT_FALSE(OsFileExists(to));
  }
  EXPECT_EQ(PackFileRename(ed, "00001", "00002"), TPackRename::Renamed);
  EXPECT_FALSE(OsFileExists(from));
  EXPECT_EQ(FileBytes(to), "pack 1");
}

} // namespace
} // namespace pfrlegacy::test

namespace pfrlegacy::test {
namespace {

// A saved pack 00001 in Folder: two cards and the register with its record of Year and Period.
void SavedPackMake(const std::string &Folder, const char *Year, const char *Period) {
  // Folder is joined to the names as it is, so it must end with a slash.
  TSpisUse cards;
  cards.FileNameSet(Folder + "00001Spis.LXB");
  ASSERT_TRUE(cards.BaseControl(false, false, false));
  TLxBase base;
  base.FileNameSet(cards.FileName());
  ASSERT_TRUE(base.BaseOpen());
  // The sum also serves as the code of the card, so the two must differ. Together they make
  // 150.50, the СН of the register below.
  for (const char *sum : {"100.00", "50.50"}) {
    base.ItemsClear();
    base.FieldSet("К", sum);
    base.FieldSet("ССЧ", sum);
    base.FieldSet("УСЧ", "10.00");
    ASSERT_TRUE(base.Append());
  }
  base.BaseClose();
  TKardUse register_;
  register_.FileNameSet(Folder + "00001Pachki.LXB");
  const std::string code = RegisterPackAdd(register_, "00001");
  ASSERT_FALSE(code.empty());
  // The blanks around the sum are deliberate: both restore tests expect "150.50" without them.
  for (const auto &[key, value] :
       {std::pair<const char *, const char *>{"ГОД", Year}, {"ПЕР", Period}, {"СН", " 150.50 "}})
    ASSERT_TRUE(register_.CardValueUpdate(0, code, key, value));
}

// The pack comes back under the next free number, 00002, and not under its saved 00001. It keeps
// its own period, 2012 and 12, though the report is for 2015 and 03.
TEST(PackRestore, CancellingSzv61BecomesSzv62WithTheOldSums) {
  TTestEdition ed;
  ed.Values.ReportYear = "2015";
  ed.Values.ReportPeriod = "03";
  ed.Values.PackNumberMax = "1";
  TKardUse kard;
  kard.FileNameSet(ed.PathJob() + "Pachki.LXB");
  const std::string saved = PackSaveFolder(ed);
  SavedPackMake(saved, "2012", "12");
  TScriptedPrompt prompt;
  // The first answer declines a corrective pack and the second accepts a cancelling one. Two times
  // mrNo would end the restore, as the case "no type chosen" below shows.
  prompt.Answer(mrNo).Answer(mrYes).Answer(mrOK).Answer(mrOK).Answer(mrOK);
  std::string number;
  ASSERT_TRUE(PackRestore(kard, ed, saved + "00001Pachki.LXB", number));
  EXPECT_EQ(number, "00002");
  EXPECT_EQ(ed.Values.PackNumberMax, "2");
  std::string code, v;
  ASSERT_TRUE(kard.CodeOfValueFind(0, "ПАЧ", "00002", code));
  // The current sum moves to the key with ы in front and its old key disappears. The default
  // "absent" tells a missing field from an empty one.
  const std::pair<const char *, const char *> fields[] = {{"ФРМ", "СЗВ-6-2"}, {"СВД", "отменяющие"},
                                                          {"ГОД", "2012"},    {"ПЕР", "12"},
                                                          {"ыСН", "150.50"},  {"СН", "absent"}};
  for (const auto &[key, value] : fields) {
    kard.CardValueDefGet(0, code, key, "absent", v);
    EXPECT_EQ(v, value) << key;
  }
  TLxBase cards;
  cards.FileNameSet(PackFileName(ed, "00002"));
  ASSERT_TRUE(cards.BaseOpen());
  // The calls depend on each other and && keeps their order: go to the start, step on, then read.
  // The card reached is the first one saved, with the sums 100.00 and 10.00.
  ASSERT_TRUE(cards.RecordGo(1) && cards.RecordNext() && cards.View());
  EXPECT_EQ(cards.FieldGet("ыССЧ", ""), "100.00");
  // The 100.00 has moved to ыССЧ, leaving 0.00 here. донС holds the difference, 0.00 less 100.00,
  // and доуС does the same for the 10.00.
  EXPECT_EQ(cards.FieldGet("ССЧ", ""), "0.00");
  EXPECT_EQ(cards.FieldGet("донС", ""), "-100.00");
  EXPECT_EQ(cards.FieldGet("доуС", ""), "-10.00");
  cards.BaseClose();
  EXPECT_FALSE(OsFileExists(saved + "00001Spis.LXB")); // "Удалить" in the save folder
  EXPECT_FALSE(OsFileExists(saved + "00001Pachki.LXB"));
}

// Refusals add no pack; a restore whose copy fails keeps its new pack, without a person file.
TEST(PackRestore, RefusalsAddNoPackAndAFailedCopyKeepsItsNewPack) {
  // In four cases the restore stops before a pack is added. The last passes these checks and fails
  // at the copy. The 2014 case chooses a Rekv file that SavedPackMake does not make: its name is
  // enough, and the refusal comes from the year in the saved register.
  const struct {
    const char *Name, *Year, *Period, *Chosen;
    bool SpisRemoved;
    std::vector<int> Answers;
    const char *LastText;
  } cases[] = {
      {"the report's own period",
       "2015",
       "03",
       "00001Spis.LXB",
       false,
       {mrCancel},
       "а указан Год=\"2015\" Период=\"03\"."},
      {"a year of the 2014 form", "2014", "6", "00001Rekv.LXB", false, {mrCancel}, "(с 2014 года)"},
      {"no type chosen",
       "2012",
       "6",
       "00001Spis.LXB",
       false,
       {mrNo, mrNo, mrCancel},
       "в виде \"Корректирующей\" или \"Отменяющей\"!"},
      {"another file", "2012", "6", "00001.LXB", false, {mrCancel}, "Выбирать нужно файл"},
      {"no saved cards",
       "2012",
       "6",
       "00001Pachki.LXB",
       true,
       {mrYes, mrCancel},
       "Восстановление НЕ выполнено."},
  };
  for (const auto &c : cases) {
    TTestEdition ed;
    ed.Values.ReportYear = "2015";
    ed.Values.ReportPeriod = "03";
    TKardUse kard;
    kard.FileNameSet(ed.PathJob() + "Pachki.LXB");
    const std::string saved = PackSaveFolder(ed);
    SavedPackMake(saved, c.Year, c.Period);
    if (c.SpisRemoved)
      OsFileDelete(saved + "00001Spis.LXB");
    TScriptedPrompt prompt;
    for (int a : c.Answers)
      prompt.Answer(a);
    std::string number;
    EXPECT_FALSE(PackRestore(kard, ed, saved + c.Chosen, number)) << c.Name;
    // A refusal can come before the register file exists, so a missing file counts as no cards.
    EXPECT_EQ(OsFileExists(kard.FileName()) ? kard.ItemCount(0) : 0, c.SpisRemoved ? 1 : 0)
        << c.Name;
    EXPECT_EQ(number, c.SpisRemoved ? "00001" : "") << c.Name;
    std::string code, form;
    if (c.SpisRemoved) {
      ASSERT_TRUE(kard.CodeOfValueFind(0, "ПАЧ", "00001", code));
      kard.CardValueDefGet(0, code, "СВД", "", form);
      EXPECT_EQ(form, "корректирующие");
    }
    EXPECT_FALSE(OsFileExists(PackFileName(ed, "00001"))) << c.Name;
    // A restore that did not succeed leaves the saved register in place, so it can be tried again.
    EXPECT_TRUE(OsFileExists(saved + "00001Pachki.LXB")) << c.Name;
    ASSERT_FALSE(prompt.Calls.empty()) << c.Name;
    EXPECT_NE(prompt.Calls.back().Text.find(c.LastText), std::string::npos) << c.Name;
    // No answer may be left over. This proves that each question was really asked, such as both
    // about the type in the case "no type chosen".
    EXPECT_EQ(prompt.Pending(), 0u) << c.Name;
  }
}

TEST(PackRestore, AFileOutsideTheSaveFolderIsNeverDeleted) {
  TTestEdition ed;
  ed.Values.ReportYear = "2015";
  ed.Values.ReportPeriod = "03";
  TKardUse kard;
  kard.FileNameSet(ed.PathJob() + "Pachki.LXB");
  const std::string elsewhere = ed.Folder / "Other/";
  ASSERT_TRUE(OsFolderCreate(elsewhere));
  SavedPackMake(elsewhere, "2013", "9");
  TScriptedPrompt prompt;
  prompt.Answer(mrYes).Answer(mrCancel).Answer(mrOK).Answer(mrOK); // corrective, sums kept
  std::string number;
  ASSERT_TRUE(PackRestore(kard, ed, elsewhere + "00001Spis.LXB", number));
  EXPECT_EQ(number, "00001");
  std::string code, v;
  ASSERT_TRUE(kard.CodeOfValueFind(0, "ПАЧ", "00001", code));
  kard.CardValueDefGet(0, code, "СН", "", v);
  EXPECT_EQ(v, "150.50"); // a corrective pack keeps the current sums too
  EXPECT_TRUE(OsFileExists(elsewhere + "00001Spis.LXB"));
  EXPECT_TRUE(OsFileExists(elsewhere + "00001Pachki.LXB"));
  // The pack card takes the twenty current sums first, then the twenty old ones.
  TLxBase packs;
  packs.FileNameSet(kard.FileName());
  ASSERT_TRUE(packs.BaseOpen());
  std::string sums;
  // The walk starts in the same way as the reading of a single card above and ends when RecordNext
  // finds no more.
  for (bool more = packs.RecordGo(1) && packs.RecordNext(); more; more = packs.RecordNext())
    if (packs.View() && packs.FieldGet("ПАЧ", "") == "00001")
      for (const TLxBInfoList &item : packs.Items())
        if (item.Name == "СН" || item.Name == "ОНп" || item.Name == "ыСН" || item.Name == "ыОНп")
          sums += item.Name + " ";
  packs.BaseClose();
  // The names were joined in the order they are stored, so this one comparison checks that the
  // four keys are there, that none is doubled and that the current sums precede the old ones.
  EXPECT_EQ(sums, "СН ОНп ыСН ыОНп ");
}

} // namespace
} // namespace pfrlegacy::test
