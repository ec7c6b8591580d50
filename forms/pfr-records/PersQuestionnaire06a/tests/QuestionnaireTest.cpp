// The questionnaire's value rules as case tables, its card dictionary and word forms, and the
// plug-in's one shared store.
#include "forms/pfr-records/PersQuestionnaire06a/Questionnaire.h"
#include "forms/common/Dbf.h"
#include "framework/storage/LxBInfo.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace {

using namespace adv1;

// Current is the sex already chosen, 0 for male and 1 for female. It survives only when the ending
// says nothing: "ИВАНОВ" returns 0 for 0 and 1 for 1, while "ИВАНОВИЧ" turns 1 into 0. "ОГЛЫЕ"
// shows that the word has to end there.
TEST(QuestionnaireTest, SexFromThePatronymic) {
  struct TCase {
    const char *Patronymic;
    int32_t Current, Sex;
  } cases[] = {
      {"ИВАНОВИЧ", 1, 0}, {" ПЕТРОВНА ", 0, 1}, {"ОГЛЫ", 1, 0},   {"МАМЕД ОГЛЫ", 1, 0},
      {"КЫЗЫ", 0, 1},     {"АЛИ КЫЗЫ", 0, 1},   {"ИВАНОВ", 0, 0}, {"ИВАНОВ", 1, 1},
      {"", 1, 1},         {"ИЧ ", 1, 0},        {"ОГЛЫЕ", 1, 1},
  };
  for (const TCase &c : cases)
    EXPECT_EQ(SexOfPatronymic(c.Patronymic, c.Current), c.Sex) << c.Patronymic;
  // The input is a digit, not a letter: "1" and "2" give "Ж", and the rest, even "Ж" itself, gives
  // "М".
  for (const auto &[pol, letter] :
       {std::pair{"", "М"}, {"0", "М"}, {"Ж", "М"}, {"1", "Ж"}, {"2", "Ж"}})
    EXPECT_EQ(SexLetter(pol), letter) << pol;
}

// A hyphen wins even over an earlier blank: "I ЛО-12" gives "I ЛО" and "12". Just one separator is
// dropped, so "45  06" keeps a blank in its second part.
TEST(QuestionnaireTest, SeriesSplitsAtTheFirstHyphenElseTheFirstBlank) {
  struct TCase {
    const char *Series, *First, *Second;
  } cases[] = {
      {"IV-ЛО", "IV", "ЛО"},   {"45 06", "45", "06"}, {"XX", "XX", ""}, {"I ЛО-12", "I ЛО", "12"},
      {"45  06", "45", " 06"}, {"-ЛО", "", "ЛО"},     {"", "", ""},
  };
  for (const TCase &c : cases) {
    const TSeriesParts p = SeriesSplit(c.Series);
    EXPECT_EQ(p.First, c.First) << c.Series;
    EXPECT_EQ(p.Second, c.Second) << c.Series;
  }
}

// Year-month-day text sorts as dates do, so the earlier one is the answer: 20091015 against
// 20091001 gives 20091001. An empty date stays empty.
TEST(QuestionnaireTest, FillDateIsNeverAfterTheReportDate) {
  struct TCase {
    const char *Zpl, *Report, *Fill;
  } cases[] = {
      {"20091015", "20091001", "20091001"},
      {"20090915", "20091001", "20090915"},
      {"20091001", "20091001", "20091001"},
      {"", "20091001", ""},
  };
  for (const TCase &c : cases)
    EXPECT_EQ(FillDateYMD(c.Zpl, c.Report), c.Fill) << c.Zpl;
}

TEST(QuestionnaireTest, DocumentKindAndName) {
  TTempFolder dir;
  TDbfWriter table;
  table.FieldAdd("CODE", 'C', 2);
  table.FieldAdd("NAME", 'C', 60);
  table.RowAdd({"01", "ПАСПОРТ ГРАЖДАНИНА СССР"});
  table.RowAdd({"03", "СВИДЕТЕЛЬСТВО О РОЖДЕНИИ"});
  // Code 07 is expected below to have no name, just like 99, which has no row at all.
  table.RowAdd({"07", "ВОЕННЫЙ БИЛЕТ"}, true); // deleted
  ASSERT_TRUE(table.Write(dir / "Document.cod"));
  TDBF_Use documents;
  documents.FileNameSet(dir / "Document.cod");
  struct TCase {
    const char *Code, *Kind, *Name;
  } cases[] = {
      {"01", "ПАСПОРТ", "ПАСПОРТ"}, // not looked up
      {"21", "ПАСПОРТ РОССИИ", "ПАСПОРТ РОССИИ"},
      {"03", "ПРОЧЕЕ", "СВИДЕТЕЛЬСТВО О РОЖДЕНИИ"},
      {"07", "ПРОЧЕЕ", ""},
      {"99", "ПРОЧЕЕ", ""},
      {"", "ПРОЧЕЕ", ""},
  };
  // Code 01 keeps the short "ПАСПОРТ" although the table holds a longer name, and 21 gets its name
  // without having a row.
  for (const TCase &c : cases) {
    const TDocKind k = DocKindOf(c.Code, &documents);
    EXPECT_EQ(k.Kind, c.Kind) << c.Code;
    EXPECT_EQ(k.Name, c.Name) << c.Code;
  }
  EXPECT_EQ(DocKindOf("03", nullptr).Name, "");
}

// The series is two digits, one blank and two digits; the number is exactly six digits. "+12345"
// has six characters and reads as a number, yet must fail, so neither length nor conversion alone
// is enough.
TEST(QuestionnaireTest, PassportForm) {
  struct TCase {
    const char *Series, *Number;
    bool Ok;
  } cases[] = {
      {"45 06", "123456", true},   {"4506", "123456", false},
      {"4 06", "123456", false},   {"45 06 7", "123456", false},
      {"-45 06", "123456", false}, {"45 06", "12345", false},
      {"45 06", "+12345", false},  {"45 06", "1234567", false},
      {"4A 06", "123456", false},  {"", "", false},
  };
  for (const TCase &c : cases)
    EXPECT_EQ(PassportFormOk(c.Series, c.Number), c.Ok) << c.Series << " / " << c.Number;
}

TEST(QuestionnaireTest, CardDictionaryWordsAndTitle) {
  // Fourteen fields of the card, two addresses of 21 each (14 to 34 and 35 to 55) and four more.
  // An ASSERT, because the indexes below rely on this size.
  ASSERT_EQ(QuestionnaireFields.size(), 14u + 42u + 4u);
  EXPECT_STREQ(QuestionnaireFields.front().Key, "ТАБ");
  EXPECT_STREQ(QuestionnaireFields[13].Key, "ПОЛ");
  EXPECT_STREQ(QuestionnaireFields[14].Key, "РС");
  EXPECT_STREQ(QuestionnaireFields[34].Key, "РК");
  EXPECT_STREQ(QuestionnaireFields[35].Key, "ПРС");
  EXPECT_STREQ(QuestionnaireFields[35].Caption, "Страна (код)");
  EXPECT_STREQ(QuestionnaireFields[55].Key, "ПРК");
  EXPECT_STREQ(QuestionnaireFields[55].Caption, "Квартира");
  EXPECT_STREQ(QuestionnaireFields.back().Key, "ПМПН");

  TKardUse use;
  // The second argument is the grammatical case, 0 to 5, with 256 added for the plural: 261 is 256
  // + 5. One past either range, 6 or 262, gives an empty word.
  EXPECT_EQ(use.WordFormGet(0, 0), "анкета");
  EXPECT_EQ(use.WordFormGet(0, 4), "анкетой");
  EXPECT_EQ(use.WordFormGet(0, 257), "анкет");
  EXPECT_EQ(use.WordFormGet(0, 261), "анкетах");
  EXPECT_EQ(use.WordFormGet(0, 6), "");
  EXPECT_EQ(use.WordFormGet(0, 262), "");
  EXPECT_EQ(use.CodeKeyGet(0), "К");
  TLxBInfo card;
  card.FieldSet("ФАМ", "ИВАНОВ");
  card.FieldSet("ИМЯ", "ИВАН");
  // The missing patronymic leaves its separating blank at the end of the title.
  EXPECT_EQ(use.CardTitleGet(0, card), "ИВАНОВ ИВАН ");
}

TEST(QuestionnaireTest, OneSharedStoreCounted) {
  // Relies on nobody in the process holding the store yet, so other tests must release what they
  // take, as the last line here does.
  EXPECT_EQ(KardUse(), nullptr);
  KardUseRetreat(); // nothing to release: stays without a store
  EXPECT_EQ(KardUse(), nullptr);
  TKardUse *first = KardUseAlarm();
  // The second call only adds a holder, so two releases are needed before the store goes away.
  EXPECT_EQ(KardUseAlarm(), first);
  KardUseRetreat();
  EXPECT_EQ(KardUse(), first);
  KardUseRetreat();
  EXPECT_EQ(KardUse(), nullptr);
  // After the last release a store can be made again. Its address is not compared with the first,
  // as memory may be reused.
  KardUseAlarm();
  EXPECT_NE(KardUse(), nullptr);
  KardUseRetreat();
}

} // namespace
