// The address classifier: codes looked up by bisection at both ends, in the middle and past a
// deleted record, each level's key completion and code cut, the listing within a prefix, the
// code of a name and abbreviation, and an absent table.
#include "forms/ndfl2/common/Classifier.h"
#include "framework/ui/LxMsg.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <functional>

namespace ndfl2 {
namespace {

using Strings = std::vector<std::string>;

// One record of a table to be written. The text fields are borrowed pointers, so the strings
// behind them must outlive the row; rows built from generated codes rely on a vector that no
// longer changes.
struct TRow {
  const char *Code, *Name, *Socr, *Index;
  bool Deleted = false;
};

// Writes the rows in the order given, without sorting. Lookups by bisection need ascending codes,
// so callers list their rows by rising Code. A row marked Deleted still takes its place in the
// file and is still met by a probe.
bool ElementsWrite(const std::string &File, const std::vector<TRow> &Rows) {
  TDbfWriter t;
  t.FieldAdd("NAME", 'C', 40);
  t.FieldAdd("SOCR", 'C', 10);
  t.FieldAdd("CODE", 'C', 17);
  t.FieldAdd("INDEX", 'C', 6);
  t.FieldAdd("GNINMB", 'C', 4);
  // GNINMB is made from the first two digits of the code, so it can be predicted for each row:
  // 7700000000000 gives "7777".
  for (const TRow &r : Rows)
    t.RowAdd({r.Name, r.Socr, r.Code, r.Index, "77" + std::string(r.Code).substr(0, 2)}, r.Deleted);
  return t.Write(File);
}

class ClassifierTest : public ::testing::Test {
protected:
  void SetUp() override { LxMsgInstall(); }
  // The scripted user is one object shared by all tests. An answer left in its queue means that an
  // expected box never came up, and it would otherwise be taken by a later test.
  void TearDown() override { EXPECT_EQ(User().Pending(), 0u); }
  static TScriptedUser &User() { return TScriptedUser::Get(); }
  TTempFolder Tmp;
};

// Points Use at the file anew on each call, so one object can be asked about several tables. The
// "?" is passed as the default, but a lookup of NAME that finds nothing comes back empty, as the
// region cases show.
std::string NameOf(TADR_Use &Use, const std::string &File, const std::string &Key) {
  Use.FileNameSet(File);
  std::string name;
  Use.FindFieldOfKey(Key, "NAME", name, "?");
  return name;
}

TEST_F(ClassifierTest, RegionsByBisectionAtBothEndsInTheMiddleAndPastADeletedProbe) {
  const std::string file = Tmp / "Rg643.dbf";
  ASSERT_TRUE(ElementsWrite(file, {{"0100000000000", "АДЫГЕЯ", "РЕСП", "385000"},
                                   {"0200000000000", "БАШКОРТОСТАН", "РЕСП", "450000"},
                                   {"2300000000000", "КРАСНОДАРСКИЙ", "КРАЙ", ""},
                                   {"5000000000000", "МОСКОВСКАЯ", "ОБЛ", "", true},
                                   {"5400000000000", "НОВОСИБИРСКАЯ", "ОБЛ", "630000"},
                                   {"6600000000000", "СВЕРДЛОВСКАЯ", "ОБЛ", ""},
                                   {"7700000000000", "МОСКВА", "Г", "101000"},
                                   {"7800000000000", "САНКТ-ПЕТЕРБУРГ", "Г", "190000"}}));
  // The order of the keys matters: 50 is asked right after 66 was found, and 60 right after 02, so
  // a name kept from the previous key would show up as a wrong answer.
  struct TCase {
    const char *Key, *Name;
  } cases[] = {
      {"01", "АДЫГЕЯ"},
      {"78", "САНКТ-ПЕТЕРБУРГ"},
      {"77", "МОСКВА"},
      {"23", "КРАСНОДАРСКИЙ"},
      // Record 4 (the first probe's middle) is deleted: the search goes on past it.
      {"54", "НОВОСИБИРСКАЯ"},
      {"66", "СВЕРДЛОВСКАЯ"},
      // A deleted record never matches; a code not there has no name, also right after one
      // that was found.
      {"50", ""},
      {"02", "БАШКОРТОСТАН"},
      {"60", ""},
  };
  // One object serves all the keys, so what it keeps from one lookup is still there at the next. A
  // fresh object for each key would not test that.
  TDRegUse regions;
  regions.FileNameSet(file);
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Key);
    std::string name;
    regions.FindFieldOfKey(c.Key, "NAME", name, "?");
    EXPECT_EQ(name, c.Name);
  }
  // The cache gives the abbreviation and index of the same key; another field by its own
  // lookup, the default when the key is not there.
  std::string socr, index, tax;
  // The last key asked was 60, which is not in the table, so 77 has to be found again here before
  // its other fields can be given.
  regions.FindFieldOfKey("77", "SOCR", socr, "?");
  regions.FindFieldOfKey("77", "INDEX", index, "?");
  regions.FindFieldOfKey("77", "GNINMB", tax, "?");
  EXPECT_EQ(socr, "Г");
  EXPECT_EQ(index, "101000");
  EXPECT_EQ(tax, "7777");
  // Tax still holds "7777" from the lookup above, so "?" proves that a miss overwrites the
  // variable. Here the default does come back, whereas NAME is left empty on a miss.
  regions.FindFieldOfKey("60", "GNINMB", tax, "?");
  EXPECT_EQ(tax, "?");
}

TEST_F(ClassifierTest, DeletedRecordsAroundTheProbeDoNotHideALiveCode) {
  // Every record but the first, the last and one in the middle is deleted.
  std::vector<TRow> rows;
  std::vector<std::string> codes;
  // Builds 13-digit codes in ascending order, with i in digits 6 to 8: i = 7 gives 7700000700000
  // and i = 29 gives 7700002900000.
  for (int i = 0; i < 41; ++i)
    codes.push_back("77000" + std::string(i < 10 ? "00" : "0") + std::to_string(i) + "00000");
  // The codes are complete before the first row takes a c_str() from them. Filling both vectors in
  // one loop would leave earlier rows with dangling pointers once codes reallocates.
  for (int i = 0; i < 41; ++i)
    rows.push_back(
        {codes[i].c_str(), i == 29 ? "ЖИВОЙ" : "X", "Р-Н", "", !(i == 0 || i == 29 || i == 40)});
  const std::string file = Tmp / "Ct64377.dbf";
  ASSERT_TRUE(ElementsWrite(file, rows));
  TADR_Use any;
  std::string code, name, abbr, index, value;
  any.FileNameSet(file);
  // Only 11 of the 13 digits are passed, 77000029000 for i = 29. The live record has 28 deleted
  // ones directly before it and 10 directly after, so the search must get through a long dead run
  // and still choose the right side.
  EXPECT_TRUE(any.Lookup(codes[29].substr(0, 11), "", code, name, abbr, index, value));
  EXPECT_EQ(name, "ЖИВОЙ");
  // Code 28 is deleted and its neighbour 29 is live: the search must report a miss and not settle
  // for the nearest live record.
  EXPECT_FALSE(any.Lookup(codes[28].substr(0, 11), "", code, name, abbr, index, value));
}

TEST_F(ClassifierTest, EachLevelCompletesItsKeyAndCutsTheCodeOfAName) {
  const std::string districts = Tmp / "Dt64350.dbf", towns = Tmp / "Tn64350.dbf",
                    streets = Tmp / "St64377.dbf", one = Tmp / "Rg643.dbf";
  ASSERT_TRUE(ElementsWrite(one, {{"7700000000000", "МОСКВА", "Г", "101000"}}));
  ASSERT_TRUE(ElementsWrite(districts, {{"5000100000000", "БАЛАШИХИНСКИЙ", "Р-Н", ""},
                                        {"5000200000000", "ВОЛОКОЛАМСКИЙ", "Р-Н", ""},
                                        {"5000200000001", "ВОЛОКОЛАМСКИЙ", "Р-Н", ""}}));
  ASSERT_TRUE(ElementsWrite(towns, {{"5000100000100", "ФЕНИНО", "Д", ""},
                                    {"5000200000200", "ЯДРОВО", "Д", ""},
                                    {"5000200000300", "ЯДРОВО", "С", ""}}));
  // The last two records differ only in their final two digits and share one name, so the lookup
  // by 15 digits and the cut to 1234 come out the same whichever of them is reached.
  ASSERT_TRUE(ElementsWrite(streets, {{"77000000000000100", "АБЕЛЬМАНОВСКАЯ", "УЛ", "109147"},
                                      {"77000000000000200", "АРБАТ", "УЛ", "119002"},
                                      {"77000000000123400", "ТВЕРСКАЯ", "УЛ", "125009"},
                                      {"77000000000123401", "ТВЕРСКАЯ", "УЛ", ""}}));
  TDRegUse regions;
  TDDstUse district;
  TDTwnUse town;
  TDSttUse street;
  // The one-record table: the first probe is the last one.
  EXPECT_EQ(NameOf(regions, one, "77"), "МОСКВА");
  // The keys have 2, 5, 11 or 15 digits by level, while the records hold 13 or 17. Each class
  // makes up the difference itself: 50002 has to reach the district stored as 5000200000000.
  EXPECT_EQ(NameOf(district, districts, "50002"), "ВОЛОКОЛАМСКИЙ");
  EXPECT_EQ(NameOf(town, towns, "50002000003"), "ЯДРОВО");
  EXPECT_EQ(NameOf(street, streets, "770000000001234"), "ТВЕРСКАЯ");
  EXPECT_EQ(NameOf(street, streets, "770000000000001"), "АБЕЛЬМАНОВСКАЯ");

  // Code is the level's own part of the full code: digits 1-2 for a region, 3-5 for a district
  // (5000200000000 gives 002), 9-11 for a town (5000200000300 gives 003) and 12-15 for a street
  // (77000000000123400 gives 1234).
  struct TCase {
    TADR_Use *Use;
    std::string File;
    // An empty Prefix searches the whole table, and a prefix that no record has gives the default.
    // Name alone is not enough: the two ЯДРОВО records under 50002 are told apart by Abbr.
    const char *Prefix, *Name, *Abbr, *Code;
  } cases[] = {
      {&district, districts, "50", "ВОЛОКОЛАМСКИЙ", "Р-Н", "002"},
      {&district, districts, "", "БАЛАШИХИНСКИЙ", "Р-Н", "001"},
      {&district, districts, "77", "БАЛАШИХИНСКИЙ", "Р-Н", "-"},
      // The given name is compared as it stands: lower case never matches.
      {&district, districts, "", "Балашихинский", "Р-Н", "-"},
      {&town, towns, "50002", "ЯДРОВО", "С", "003"},
      {&town, towns, "50002", "ЯДРОВО", "Д", "002"},
      {&street, streets, "77", "ТВЕРСКАЯ", "УЛ", "1234"},
      {&regions, one, "", "МОСКВА", "Г", "77"},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(std::string(c.Name) + " " + c.Prefix);
    c.Use->FileNameSet(c.File);
    std::string code;
    c.Use->CodeOfName(c.Prefix, c.Name, code, "-", c.Abbr);
    EXPECT_EQ(code, c.Code);
  }
}

TEST_F(ClassifierTest, TheListingKeepsToThePrefix) {
  std::vector<std::string> codes;
  std::vector<TRow> rows;
  for (const char *p : {"77000000000", "77000000001", "77000000002"})
    for (int s = 1; s <= 30; ++s)
      codes.push_back(p + std::string(s < 10 ? "000" : "00") + std::to_string(s) + "00");
  // Index 30 is the first street of the second prefix and 45 its sixteenth. That prefix therefore
  // lists 28 of 30 starting from 0002, streets 0010 to 0019 give 9, and the whole table 88 of 90.
  for (size_t i = 0; i < codes.size(); ++i)
    rows.push_back({codes[i].c_str(), "УЛИЦА", "УЛ", "", i == 30 || i == 45});
  const std::string file = Tmp / "St64377.dbf";
  ASSERT_TRUE(ElementsWrite(file, rows));
  struct TCase {
    const char *Prefix;
    size_t Count;
    const char *First, *Last;
  } cases[] = {
      {"77000000001", 28, "77000000001000200", "77000000001003000"},
      {"77000000000", 30, "77000000000000100", "77000000000003000"},
      {"77000000002", 30, "77000000002000100", "77000000002003000"},
      {"77000000001001", 9, "77000000001001000", "77000000001001900"},
      // Outside the table's codes every record is offered; between two of them, none.
      {"77000000003", 88, "77000000000000100", "77000000002003000"},
      {"76", 88, "77000000000000100", "77000000002003000"},
      {"770000000015", 0, "", ""},
      {"", 88, "77000000000000100", "77000000002003000"},
  };
  TDSttUse street;
  street.FileNameSet(file);
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Prefix);
    Strings seen;
    // The handler refers to this pass's own list, so it is set again before each Scan; the
    // previous one points to a list already gone.
    street.OnScanRecord = [&seen](TRERuve &Table) { seen.push_back(Table.FieldValue("CODE")); };
    street.PrefixSet(c.Prefix);
    street.Scan();
    // The count must stop the test when it differs, because front and back of an empty list are
    // undefined.
    ASSERT_EQ(seen.size(), c.Count);
    if (c.Count) {
      EXPECT_EQ(seen.front(), c.First);
      EXPECT_EQ(seen.back(), c.Last);
    }
  }
}

TEST_F(ClassifierTest, AbbreviationsByLevelAndAnAbsentTable) {
  TDbfWriter t;
  for (const char *f : {"LEVEL", "SCNAME", "SOCRNAME", "KOD_T_ST"})
    t.FieldAdd(f, 'C', 30);
  t.RowAdd({"1", "г", "Город", "103"});
  t.RowAdd({"3", "г", "Город", "301"});
  t.RowAdd({"5", "ул", "Улица", "529"});
  t.RowAdd({"5", "пер", "Переулок", "532"}, true);
  const std::string file = Tmp / "SocrBase.dbf";
  ASSERT_TRUE(t.Write(file));
  TDShtUse abbr;
  abbr.FileNameSet(file);
  // Г stands at two levels, so the level picks between 103 and 301. The stored abbreviation is
  // upper-cased for the comparison but the given one is not: УЛ finds "ул", while "ул" itself
  // finds nothing. ПЕР is deleted, and level 4 has no rows.
  struct TCase {
    const char *Level, *Abbr, *Code;
  } cases[] = {{"3", "Г", "301"}, {"1", "Г", "103"}, {"5", "УЛ", "529"},
               {"5", "ул", "-"},  {"5", "ПЕР", "-"}, {"4", "Г", "-"}};
  for (const TCase &c : cases) {
    std::string code;
    abbr.AbbrCodeFind(c.Level, c.Abbr, code, "-");
    EXPECT_EQ(code, c.Code) << c.Level << c.Abbr;
  }
  std::string key;
  abbr.FindKeyOfField("SOCRNAME", "УЛИЦА", key, "-");
  EXPECT_EQ(key, "529");

  // A table that is not there: the reader's box, then every answer is its default.
  TDRegUse regions;
  regions.FileNameSet(Tmp / "Rg999.dbf");
  // Two answers for two lookups: each of them tries the table again and shows its own box. A
  // single box would leave an answer pending and fail TearDown.
  User().Answer(3).Answer(3);
  std::string name, code;
  regions.FindFieldOfKey("77", "NAME", name, "?");
  regions.CodeOfName("", "МОСКВА", code, "-", "Г");
  EXPECT_EQ(name, "");
  EXPECT_EQ(code, "-");
}

// A record that cannot be read (its sector damaged) may be the one looked for: every search,
// listing and walk of the classifier ends there with the close's box, and answers as for no
// match. They passed over it as a deleted record and answered a later record, or listed the
// rest of the table.
TEST_F(ClassifierTest, ARecordThatCannotBeReadEndsEverySearchWithTheBox) {
  const std::string regionsFile = Tmp / "Rg643.dbf", abbrsFile = Tmp / "SocrBase.dbf";
  // МОСКВА stands twice, in record 3 and in record 6. With record 3 unreadable, a search that
  // skipped it would answer 77 from the later one, which is the wrong result the test must catch.
  ASSERT_TRUE(ElementsWrite(regionsFile, {{"0100000000000", "АДЫГЕЯ", "РЕСП", "385000"},
                                          {"0200000000000", "БАШКОРТОСТАН", "РЕСП", "450000"},
                                          {"2300000000000", "МОСКВА", "Г", ""},
                                          {"5400000000000", "НОВОСИБИРСКАЯ", "ОБЛ", "630000"},
                                          {"6600000000000", "СВЕРДЛОВСКАЯ", "ОБЛ", ""},
                                          {"7700000000000", "МОСКВА", "Г", "101000"},
                                          {"7800000000000", "САНКТ-ПЕТЕРБУРГ", "Г", "190000"}}));
  TDbfWriter t;
  for (const char *f : {"LEVEL", "SCNAME", "SOCRNAME", "KOD_T_ST"})
    t.FieldAdd(f, 'C', 30);
  t.RowAdd({"1", "г", "Город", "103"});
  t.RowAdd({"3", "г", "Город", "301"});
  t.RowAdd({"5", "ул", "Улица", "529"});
  // Repeats the abbreviation and name of record 3 under another code, so passing over the damaged
  // record would answer 530 instead of the default.
  t.RowAdd({"5", "ул", "Улица", "530"});
  ASSERT_TRUE(t.Write(abbrsFile));
  // Record 3 of a table unreadable in every open of it.
  const auto third = [](const std::string &File) {
    TRERuve table;
    table.FileNameSet(File);
    EXPECT_TRUE(table.DbfOpen());
    // Record 3 starts after the header and two whole records. In the region table a record is 78
    // bytes, 77 of fields and one deletion mark, so the bad range runs from HeaderSize + 156 to
    // HeaderSize + 234.
    const int64_t at = table.HeaderSize + 2 * int64_t(table.RecordSize);
    TRERuve::ReadBadOnOpen = {File, at, at + table.RecordSize};
    table.DbfClose();
  };
  struct TCase {
    const char *What;
    std::string File;
    // Run is called twice, with the record damaged and then whole, so each one creates its own
    // reader and nothing found or failed in the first run carries over to the second.
    std::function<std::string()> Run;
    std::string Answer;
  };
  const auto listing = [&](const std::string &Prefix) {
    TDRegUse regions;
    regions.FileNameSet(regionsFile);
    regions.PrefixSet(Prefix);
    std::string seen;
    regions.OnScanRecord = [&](TRERuve &Table) { seen += Table.FieldValue("CODE") + " "; };
    regions.Scan();
    return seen;
  };
  const TCase cases[] = {
      {"lookup by bisection", regionsFile,
       [&] {
         TDRegUse regions;
         regions.FileNameSet(regionsFile);
         std::string name;
         regions.FindFieldOfKey("77", "NAME", name, "?");
         return name;
       },
       ""},
      {"code of a name", regionsFile,
       [&] {
         TDRegUse regions;
         regions.FileNameSet(regionsFile);
         std::string code;
         regions.CodeOfName("", "МОСКВА", code, "-", "Г");
         return code;
       },
       "-"},
      {"key of a name", regionsFile,
       [&] {
         TDRegUse regions;
         regions.FileNameSet(regionsFile);
         std::string key;
         // Unlike CodeOfName, this search also matches a name given in lower case: on the whole
         // table "москва" finds a record.
         regions.FindKeyOfField("NAME", "москва", key, "-");
         return key;
       },
       "-"},
      {"listing", regionsFile, [&] { return listing(""); }, ""},
      {"listing of a prefix", regionsFile, [&] { return listing("2"); }, ""},
      {"abbreviation of a level", abbrsFile,
       [&] {
         TDShtUse abbrs;
         abbrs.FileNameSet(abbrsFile);
         std::string code;
         abbrs.AbbrCodeFind("5", "УЛ", code, "-");
         return code;
       },
       "-"},
      {"key of an abbreviation", abbrsFile,
       [&] {
         TDShtUse abbrs;
         abbrs.FileNameSet(abbrsFile);
         std::string key;
         abbrs.FindKeyOfField("SOCRNAME", "улица", key, "-");
         return key;
       },
       "-"},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.What);
    third(c.File);
    // Boxes seen pile up in the shared user from case to case; clearing them lets the count below
    // apply to this case alone.
    User().Seen.clear();
    User().Answer(mrCancel);
    const std::string answer = c.Run();
    // The damage is a static setting that affects later opens. It is lifted before the checks, so
    // that a failing ASSERT cannot leave it on for other tests, and before the second Run, which
    // needs the table whole.
    TRERuve::ReadBadOnOpen = {};
    EXPECT_EQ(answer, c.Answer);
    ASSERT_EQ(User().Seen.size(), 1u);
    const std::string &box = User().Seen[0].Box.Text;
    EXPECT_NE(box.find("Ошибка закрытия Базы Данных!"), std::string::npos) << box;
    EXPECT_NE(box.find(c.File), std::string::npos) << box;
    EXPECT_NE(box.find("Ошибка ввода-вывода"), std::string::npos) << box;
    // Whole, the table answers as before.
    EXPECT_NE(c.Run(), c.Answer);
    // Still one box: the second run, on the readable table, showed none.
    EXPECT_EQ(User().Seen.size(), 1u);
  }
}

} // namespace
} // namespace ndfl2
