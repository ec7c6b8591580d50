// The registers' and the card file's records: the dictionaries in their order, the pack card
// added without the editor, words and titles, the card file's person list, count and quarter.
#include "forms/pfr/common/section6/RegisterUse.h"
#include "forms/pfr/common/section6/tests/Section6Fixture.h"
#include "platform/os/OsPath.h"

namespace pfr::test {
namespace {

// The item names of the file's system record, in order.
std::vector<std::string> SystemKeys(TLxBUseIt &Use) {
  // BaseControl runs on the use object first, and only then is its file opened here through a
  // separate TLxBase and read directly. If the open fails, the list comes back empty, so the
  // caller's comparison fails.
  EXPECT_TRUE(Use.BaseControl(true, true, true));
  TLxBase base;
  base.FileNameSet(Use.FileName());
  std::vector<std::string> keys;
  if (!base.BaseOpen())
    return keys;
  // Record 1 is the system record. ItemFirst already stands on an item, so the loop takes the name
  // before it moves on; testing ItemNext first would lose the first name.
  if (base.RecordGo(1) && base.View() && base.ItemFirst())
    do
      keys.push_back(base.ItemNameGet());
    while (base.ItemNext());
  base.BaseClose();
  return keys;
}

class RegisterUseTest : public TSection6Test {
protected:
  TIhodUse Ihod;
  TKrktUse Krkt;
  RegisterUseTest() {
    Ihod.FileNameSet(Edition.FileIhod());
    Krkt.FileNameSet(Edition.FileKrkt());
  }
};

TEST_F(RegisterUseTest, TheSystemRecordsHoldTheDictionariesInOrder) {
  const std::vector<std::string> common = {"К",   "В",   "И",   "З",   "ПАЧ", "СВД",
                                           "ГОД", "ПЕР", "СУМ", "НАЧ", "КОЛ"};
  EXPECT_EQ(SystemKeys(Ihod), common);
  std::vector<std::string> corrective = common;
  // The vectors are compared element by element, so the two extra names must stand at the very
  // end, in this order.
  corrective.insert(corrective.end(), {"Ндо", "кРНР"});
  EXPECT_EQ(SystemKeys(Krkt), corrective);

  TCrimUse cards;
  cards.FileNameSet(Edition.PackFile("3"));
  const std::vector<std::string> keys = SystemKeys(cards);
  // Four leading names (К, В, И, З) come before the card's own fields, so keys[13] below is field
  // 13 - 4 = 9, counted from zero. The check is fatal because the lines after it index into the
  // list and would read past the end of a shorter one.
  ASSERT_EQ(keys.size(), 4 + CrimFields2015().size());
  EXPECT_EQ(
      std::vector<std::string>(keys.begin(), keys.begin() + 10),
      (std::vector<std::string>{"К", "В", "И", "З", "ТБН", "ФАМ", "ИМЯ", "ОТЧ", "СНИЛС", "Ъув"}));
  EXPECT_EQ(keys[13], "КАТ");
  EXPECT_EQ(keys.back(), "коН");
  // Pack number "3" is padded to five digits in the file name.
  EXPECT_TRUE(OsFileExists(Edition.PathJob() + "00003s.LXB"));
}

TEST_F(RegisterUseTest, APackAddedWithoutTheEditorAndTheSamePackRefused) {
  // Both registers have to exist before a pack is added: the add does not create one, as the last
  // case of this test shows.
  ASSERT_TRUE(Ihod.BaseControl(true, true, true));
  ASSERT_TRUE(Krkt.BaseControl(true, true, true));
  int32_t kind = -1;
  std::string first, again;
  ASSERT_TRUE(IhodPackRecordAdd(Ihod, kind, first, "06", "2015", 0, "00004"));
  EXPECT_EQ(Value(Ihod, first, "СВД"), "исходные");
  EXPECT_EQ(Value(Ihod, first, "СУМ"), "<none>") << "the refresh fills the sums";
  EXPECT_FALSE(IhodPackRecordAdd(Ihod, kind, again, "06", "2015", 0, "00004"));
  EXPECT_EQ(again, first) << "the same pack names the existing card";
  std::string other;
  EXPECT_TRUE(IhodPackRecordAdd(Ihod, kind, other, "06", "2015", 0, "00005"));
  EXPECT_NE(other, first);

  // An empty corrected registration number is kept as a blank and still tells packs apart.
  std::string corr, corrAgain, corrOther;
  ASSERT_TRUE(KrktPackRecordAdd(Krkt, kind, corr, "", "03", "2014", 1, "00006"));
  EXPECT_EQ(Value(Krkt, corr, "кРНР"), " ");
  EXPECT_FALSE(KrktPackRecordAdd(Krkt, kind, corrAgain, "", "03", "2014", 1, "00006"));
  EXPECT_EQ(corrAgain, corr);
  // Only the registration number differs from the card added above, so it must be part of what
  // identifies a pack here.
  EXPECT_TRUE(KrktPackRecordAdd(Krkt, kind, corrOther, "087-001-000009", "03", "2014", 1, "00006"));

  // Each row spoils one argument of an otherwise acceptable add: a type of 3 or -1, or an empty
  // number, year or period. No earlier add uses 00007, so a refusal cannot come from a duplicate.
  const struct {
    int32_t Type;
    const char *Number, *Year, *Period;
  } refused[] = {{3, "00007", "2015", "06"},
                 {-1, "00007", "2015", "06"},
                 {0, "", "2015", "06"},
                 {0, "00007", "", "06"},
                 {0, "00007", "2015", ""}};
  for (const auto &r : refused) {
    std::string code;
    EXPECT_FALSE(IhodPackRecordAdd(Ihod, kind, code, r.Period, r.Year, r.Type, r.Number))
        << r.Type << " " << r.Number << " " << r.Year << " " << r.Period;
  }
  TIhodUse missing;
  missing.FileNameSet(Edition.PathJob() + "none/Ihod.LXB");
  std::string code;
  EXPECT_FALSE(IhodPackRecordAdd(missing, kind, code, "06", "2015", 0, "00008"));
  EXPECT_FALSE(OsFileExists(missing.FileName())) << "the add never makes a register";
}

TEST_F(RegisterUseTest, WordsAndTitles) {
  // Forms 0 to 5 are the singular cases, and adding 256 gives the plural: 258 = 256 + 2 is the
  // dative "пачкам". 7 and 262 = 256 + 6 fall outside both ranges and give an empty word.
  const struct {
    int32_t Form;
    const char *Pack, *Card;
  } words[] = {{0, "пачка", "сведения"},
               {1, "пачки", "сведений"},
               {2, "пачке", "сведениям"},
               {3, "пачку", "сведения"},
               {4, "пачкой", "сведениями"},
               {5, "пачке", "сведениях"},
               {256, "пачки", "сведения"},
               {257, "пачек", "сведений"},
               {258, "пачкам", "сведениям"},
               {260, "пачками", "сведениями"},
               {261, "пачках", "сведениях"},
               {7, "", ""},
               {262, "", ""}};
  TCrimUse cards;
  for (const auto &w : words) {
    EXPECT_EQ(Ihod.WordFormGet(0, w.Form), w.Pack) << w.Form;
    EXPECT_EQ(Krkt.WordFormGet(0, w.Form), w.Pack) << w.Form;
    EXPECT_EQ(cards.WordFormGet(0, w.Form), w.Card) << w.Form;
  }
  TLxBInfo pack;
  pack.FieldSet("ПАЧ", "00003");
  pack.FieldSet("ГОД", "2015");
  pack.FieldSet("ПЕР", "03");
  EXPECT_EQ(Ihod.CardTitleGet(0, pack), "\"00003\" Год=2015 Период=03");
  TLxBInfo person;
  person.FieldSet("ТБН", "5");
  person.FieldSet("ФАМ", "Иванов");
  person.FieldSet("ИМЯ", "Иван");
  // ОТЧ is not set, so the title ends with the separator that follows ИМЯ.
  EXPECT_EQ(cards.CardTitleGet(0, person), "5 Иванов Иван ") << "the trailing blank stays";
}

TEST_F(RegisterUseTest, TheCardFileGivesItsPersonsCountAndQuarter) {
  TCrimUse cards;
  EXPECT_EQ(cards.CardCountGet(), 0) << "no file name";
  std::string list = "untouched";
  EXPECT_FALSE(cards.PersonListGet(list));
  cards.FileNameSet(Edition.PackFile("12"));
  EXPECT_EQ(cards.CardCountGet(), 0) << "no file yet";
  EXPECT_FALSE(OsFileExists(cards.FileName()));
  Cards("12",
        {{{"ФАМ", "Петров"}, {"ИМЯ", "Петр"}, {"ОТЧ", "Петрович"}, {"СНИЛС", "123-456-789 64"}},
         {{"ФАМ", "Сидоров"}, {"ИМЯ", "Сидор"}}});
  EXPECT_EQ(cards.CardCountGet(), 2);
  ASSERT_TRUE(cards.PersonListGet(list));
  // Each person starts with \r and a tab, then СНИЛС, ФАМ, ИМЯ and ОТЧ, each closed by a tab. An
  // absent value keeps its tab, so Сидоров has two tabs in front and two at the end, and the
  // columns stay aligned.
  EXPECT_EQ(list, "\r\t123-456-789 64\tПетров\tПетр\tПетрович\t\r\t\tСидоров\tСидор\t\t");

  // PackPeriod is the quarter's last month, with or without the leading zero: "6" gives April 1 to
  // June 30. A month that ends no quarter, such as "05", gives empty dates.
  const struct {
    const char *Period, *Start, *End;
  } quarters[] = {{"03", "20150101", "20150331"},
                  {"6", "20150401", "20150630"},
                  {"09", "20150701", "20150930"},
                  {"12", "20151001", "20151231"},
                  {"05", "", ""},
                  {"", "", ""}};
  // The same object serves every row, so "05", coming after "12", also proves that the dates of
  // the previous quarter are cleared and not left standing.
  for (const auto &q : quarters) {
    cards.PackYear = "2015";
    cards.PackPeriod = q.Period;
    cards.QuarterDatesSet();
    EXPECT_EQ(cards.QuarterStart, q.Start) << q.Period;
    EXPECT_EQ(cards.QuarterEnd, q.End) << q.Period;
  }
}

} // namespace
} // namespace pfr::test
