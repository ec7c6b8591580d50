#include "framework/storage/LxIni.h"
#include "framework/storage/tests/StoreFiles.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace {

// A descendant that keeps two settings in its members.
class TViewerIni : public TLxIni {
public:
  using TLxIni::TLxIni;
  std::string Viewer, Folder;
  int Defaults = 0;

  void FieldsDefine(TLxIni &, TLxBase &record) override {
    record.FieldSet("RTF", "Программа просмотра");
    record.FieldSet("TDP", "Папка шаблонов");
  }
  void DefaultsSet(TLxIni &) override {
    ++Defaults;
    Viewer = "xdg-open";
    Folder.clear();
  }
  void ValuesRead(TLxIni &, TLxBase &record) override {
    Viewer = record.FieldGet("RTF", Viewer);
    Folder = record.FieldGet("TDP", Folder);
  }
  void ValuesWrite(TLxIni &, TLxBase &record) override {
    record.FieldSet("RTF", Viewer);
    record.FieldSet("TDP", Folder);
  }
};

struct TIniTest : ::testing::Test {
  TTempFolder Tmp;
  std::string Name = Tmp / "InitM.LXB";
  TScriptedPrompt User;

  void Bind(TLxIni &ini, const std::string &code) {
    ini.FileNameSet(Name);
    ini.CardCode = code;
  }
};

TEST_F(TIniTest, FirstLoadCreatesTheFileAndKeepsTheDefaults) {
  TViewerIni ini;
  Bind(ini, "PC1");
  EXPECT_FALSE(ini.CardLoad());
  EXPECT_EQ(ini.Defaults, 1);
  EXPECT_EQ(ini.Viewer, "xdg-open");
  // The header, the system slot and one slot of the dictionary.
  EXPECT_EQ(FileBytes(Name).size(), 176u + 128u);
  TLxBase base;
  base.FileNameSet(Name);
  ASSERT_TRUE(base.BaseOpen());
  ASSERT_TRUE(base.RecordGo(1) && base.View());
  EXPECT_EQ(base.FieldGet("К", ""), "Код");
  EXPECT_EQ(base.FieldGet("RTF", ""), "Программа просмотра");
  EXPECT_EQ(base.FieldGet("TDP", ""), "Папка шаблонов");
  EXPECT_FALSE(base.RecordNext());
  ASSERT_TRUE(base.BaseClose());
  EXPECT_EQ(User.Calls.size(), 0u);
}

// A settings file of another installation whose record list lost its dictionary: the card
// saved goes behind a new dictionary, so that it loads again and a second save finds it.
TEST_F(TIniTest, CardSavedIntoAFileWithoutItsDictionaryLoadsBack) {
  TLxBase empty;
  empty.FileNameSet(Name);
  ASSERT_TRUE(empty.BaseCreate());
  for (const char *viewer : {"/opt/writer", "/usr/bin/lowriter"}) {
    TViewerIni ini;
    Bind(ini, "PC1");
    ini.Viewer = viewer;
    ASSERT_TRUE(ini.CardSave());
    TViewerIni back;
    Bind(back, "PC1");
    ASSERT_TRUE(back.CardLoad()) << viewer;
    EXPECT_EQ(back.Viewer, viewer);
  }
  TLxBase base;
  base.FileNameSet(Name);
  ASSERT_TRUE(base.BaseOpen());
  ASSERT_TRUE(base.RecordGo(1) && base.View());
  EXPECT_EQ(base.FieldGet("К", ""), "Код");
  ASSERT_TRUE(base.RecordNext() && base.View());
  EXPECT_EQ(base.FieldGet("К", ""), "PC1");
  EXPECT_FALSE(base.RecordNext());
  ASSERT_TRUE(base.BaseClose());
}

// A card of another program that holds its code in two groups is found by the first; saved, it
// keeps the code once, so that it is found again and no second card of the code is made.
TEST_F(TIniTest, CardWithItsCodeTwiceIsSavedFindableAndOnce) {
  RecordsAppend(Name, {{{"К", "Код"}}, {{"К", "PC1"}, {"RTF", "/old"}, {"К", "PC1"}}});
  for (const char *viewer : {"/opt/writer", "/usr/bin/lowriter"}) {
    TViewerIni ini;
    Bind(ini, "PC1");
    ASSERT_TRUE(ini.CardLoad()) << viewer;
    ini.Viewer = viewer;
    ASSERT_TRUE(ini.CardSave());
  }
  TViewerIni back;
  Bind(back, "PC1");
  ASSERT_TRUE(back.CardLoad());
  EXPECT_EQ(back.Viewer, "/usr/bin/lowriter");
  TLxBase base;
  base.FileNameSet(Name);
  ASSERT_TRUE(base.BaseOpen());
  ASSERT_TRUE(base.RecordGo(2) && base.View());
  EXPECT_EQ(base.FieldCount("К"), 1);
  EXPECT_FALSE(base.RecordNext());
  ASSERT_TRUE(base.BaseClose());
}

// Two codes in one file are two cards; a code that differs only in case is a third.
TEST_F(TIniTest, EachCodeHasItsOwnCard) {
  const std::pair<const char *, const char *> machines[] = {
      {"Машина", "/opt/writer"}, {"Касса", "/usr/bin/lowriter"}, {"МАШИНА", "/bin/other"}};
  for (auto [code, viewer] : machines) {
    TViewerIni ini;
    Bind(ini, code);
    ini.Viewer = viewer;
    ini.Folder = std::string("/tdp/") + code;
    ASSERT_TRUE(ini.CardSave()) << code;
  }
  for (auto [code, viewer] : machines) {
    TViewerIni ini;
    Bind(ini, code);
    ASSERT_TRUE(ini.CardLoad()) << code;
    EXPECT_EQ(ini.Viewer, viewer);
    EXPECT_EQ(ini.Folder, std::string("/tdp/") + code);
  }
  EXPECT_EQ(RecordsDump(Name),
            (std::vector<std::string>{"К=Машина RTF=/opt/writer TDP=/tdp/Машина",
                                      "К=Касса RTF=/usr/bin/lowriter TDP=/tdp/Касса",
                                      "К=МАШИНА RTF=/bin/other TDP=/tdp/МАШИНА"}));
  TViewerIni unknown;
  Bind(unknown, "машина");
  EXPECT_FALSE(unknown.CardLoad());
  EXPECT_EQ(unknown.Viewer, "xdg-open");
}

// A second save rewrites the card in place; items the hook does not write stay.
TEST_F(TIniTest, SaveRewritesTheCardInPlace) {
  TViewerIni ini;
  Bind(ini, "PC1");
  ini.Viewer = "a";
  ASSERT_TRUE(ini.CardSave());
  CardFieldSet(Name, "PC1", "X", "чужое");
  ini.Viewer = "b";
  ini.Folder = "/f";
  ASSERT_TRUE(ini.CardSave());
  ini.Folder.clear(); // an empty value removes its item
  ASSERT_TRUE(ini.CardSave());
  EXPECT_EQ(RecordsDump(Name), std::vector<std::string>{"К=PC1 RTF=b X=чужое"});
}

// The events run in place of the hooks; StampSeen follows the file only in the usual build.
TEST_F(TIniTest, EventsAndTheBuildWithoutStampSeen) {
  for (bool kept : {true, false}) {
    TLxIni ini(kept);
    Bind(ini, kept ? "kept" : "left");
    std::string value = "1";
    ini.OnFieldsDefine = [](TLxIni &, TLxBase &r) { r.FieldSet("V", "Значение"); };
    ini.OnDefaultsSet = [&](TLxIni &sender) {
      EXPECT_EQ(&sender, &ini);
      value = "default";
    };
    ini.OnValuesRead = [&](TLxIni &, TLxBase &r) { value = r.FieldGet("V", value); };
    ini.OnValuesWrite = [&](TLxIni &, TLxBase &r) { r.FieldSet("V", value); };
    EXPECT_FALSE(ini.CardLoadCall());
    value = "2";
    StampMoveOn();
    ASSERT_TRUE(ini.CardSaveCall());
    EXPECT_EQ(ini.StampChanged(), !kept);
    value = "3";
    ASSERT_TRUE(ini.CardLoadCall());
    EXPECT_EQ(value, "2");

    ini.OnCardLoad = [] { return false; };
    EXPECT_FALSE(ini.CardLoadCall());
  }
  TLxBase base;
  base.FileNameSet(Name);
  ASSERT_TRUE(base.BaseOpen() && base.RecordGo(1) && base.View());
  EXPECT_EQ(base.FieldGet("V", ""), "Значение");
  ASSERT_TRUE(base.BaseClose());
}

} // namespace
