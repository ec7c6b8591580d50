// The split of a pack by 200 cards and the free pack numbers it takes.
#include "forms/pfr/common/legacy/PackFiles.h"
#include "forms/pfr/common/legacy/tests/LegacyFixture.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"

#include <gtest/gtest.h>

namespace pfrlegacy::test {
namespace {

// A person file of N cards whose surnames tell their order: Ф0, Ф1 ...
void PersonFileMake(TPackUse &Use, int N) {
  ASSERT_TRUE(Use.BaseControl(false, false, false));
  TLxBase base;
  base.FileNameSet(Use.FileName());
  ASSERT_TRUE(base.BaseOpen());
  for (int i = 0; i < N; ++i) {
    base.ItemsClear();
    base.FieldSet("К", StrOfInt(i));
    base.FieldSet("ФАМ", "Ф" + StrOfInt(i));
    ASSERT_TRUE(base.Append());
  }
  base.BaseClose();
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

std::vector<std::string> Range(int From, int To) {
  std::vector<std::string> names;
  for (int i = From; i < To; ++i)
    names.push_back("Ф" + StrOfInt(i));
  return names;
}

struct TSplitFixture {
  TTestEdition Ed;
  TKardUse Kard;
  TSpisUse Use;
  TPackSource Source;
  explicit TSplitFixture(int Cards) {
    Kard.FileNameSet(Ed.PathJob() + "Pachki.LXB");
    Source = {.Code = RegisterPackAdd(Kard, "00001"),
              .PackNumber = "00001",
              .Form = "СЗВ-6-1",
              .Category = "НР",
              .KindCell = "1"};
    Kard.CardValueUpdate(0, Source.Code, "ДГВ", "трудовой");
    Use.FileNameSet(PackFileName(Ed, "00001"));
    PersonFileMake(Use, Cards);
    Ed.Values.PackNumberMax = "1";
  }
};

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
  EXPECT_EQ(f.Ed.Values.PackNumberMax, "4");
  EXPECT_TRUE(prompt.Calls.empty());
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

TEST(PackSplit, AFileThatCannotBeMadeLeavesNoPack) {
  TSplitFixture f(250);
  TScriptedPrompt prompt;
  // The record file's retry and its error box give up, then the split says it stopped.
  for (int i = 0; i < 3; ++i)
    prompt.Then(PromptGivingUpResult);
  ASSERT_TRUE(OsFolderCreate(PackFileName(f.Ed, "00002"))); // in the way of the new file
  std::vector<std::string> made;
  EXPECT_FALSE(PackSplit(f.Kard, f.Ed, f.Source, made));
  EXPECT_TRUE(made.empty());
  EXPECT_EQ(f.Kard.ItemCount(0), 1);
  EXPECT_EQ(Surnames(f.Use.FileName()).size(), 250u);
  ASSERT_FALSE(prompt.Calls.empty());
  EXPECT_NE(prompt.Calls.back().Text.find("Разделение пачки прекращено."), std::string::npos);
}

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
