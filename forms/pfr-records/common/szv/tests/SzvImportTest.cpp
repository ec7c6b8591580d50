// The text file's lines merged into the list, and a personnel card as a person of the list.
#include "forms/pfr-records/common/szv/SzvImport.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using namespace pfrrecords;

using TPersons = std::vector<TPerson>;

// The separator is whatever character the line starts with, here ";" or "|". A line that has one
// gives exactly five strings: the sixth piece "лишнее" is dropped, and "|Петров" is padded with
// four empty ones.
TEST(SzvTextLineTest, TheFirstCharacterSeparatesFiveFields) {
  EXPECT_EQ(
      TextLineFields(";Иванов;Иван;Иванович;112-233-445 95;500100732259;лишнее;"),
      (std::vector<std::string>{"Иванов", "Иван", "Иванович", "112-233-445 95", "500100732259"}));
  EXPECT_EQ(TextLineFields("|Петров"), (std::vector<std::string>{"Петров", "", "", "", ""}));
  // An empty line has no separator, so it gives no fields at all rather than five empty ones.
  EXPECT_TRUE(TextLineFields("").empty());
  // An empty text is compatible with a filled one, while two different filled texts conflict. This
  // is what lets a line without a number match a listed person who has it.
  EXPECT_TRUE(TextsCompatible("", "1"));
  EXPECT_FALSE(TextsCompatible("1", "2"));
}

struct TMergeCase {
  const char *Name;
  TPersons Listed;
  std::vector<std::string> Lines;
  TPersons After;
  std::vector<std::string> Log;
  friend void PrintTo(const TMergeCase &Case, std::ostream *Out) { *Out << Case.Name; }
};

class SzvTextMergeTest : public testing::TestWithParam<TMergeCase> {};

TEST_P(SzvTextMergeTest, RepeatsFillTheirNumbersOthersAreAdded) {
  // The merge changes the list in place and the parameter is const, so it works on a copy.
  TPersons listed = GetParam().Listed;
  std::vector<std::string> log;
  TextLinesMerge(listed, GetParam().Lines, log);
  EXPECT_EQ(listed, GetParam().After);
  EXPECT_EQ(log, GetParam().Log);
}

const TPerson Ivanov{"Иванов", "Иван", "Иванович", "112-233-445 95", ""};

// A log entry shows the line's own values, not the merged person's: the first case logs an empty
// SNILS although the listed person has one. The name parts are joined by blanks untrimmed, so
// "Иванов " gives two blanks before "Иван" and a lone surname is followed by two.
INSTANTIATE_TEST_SUITE_P(
    Cases, SzvTextMergeTest,
    testing::Values(
        TMergeCase{"NamesAloneMergeAndFillNothing",
                   {Ivanov},
                   {";Иванов;Иван;Иванович;;"},
                   {Ivanov},
                   {"  \"\" () \"Иванов Иван Иванович\" повтор"}},
        TMergeCase{"AMissingInnIsFilled",
                   {Ivanov},
                   {";Иванов;Иван;Иванович;112-233-445 95;500100732259"},
                   {{"Иванов", "Иван", "Иванович", "112-233-445 95", "500100732259"}},
                   {"  \"112-233-445 95\" (500100732259) \"Иванов Иван Иванович\" повтор"}},
        TMergeCase{"AnotherSnilsIsAnotherPerson",
                   {Ivanov},
                   {";Иванов;Иван;Иванович;123-456-789 64;"},
                   {Ivanov, {"Иванов", "Иван", "Иванович", "123-456-789 64", ""}},
                   {"  \"123-456-789 64\" () \"Иванов Иван Иванович\""}},
        TMergeCase{"TrailingBlanksDoNotMatchAndAreTrimmed",
                   {Ivanov},
                   {";Иванов ;Иван;Иванович"},
                   {Ivanov, {"Иванов", "Иван", "Иванович", "", ""}},
                   {"  \"\" () \"Иванов  Иван Иванович\""}},
        TMergeCase{"ALaterLineMergesIntoAnAddedOne",
                   {},
                   {";Петров", "", ";Петров;;;;770123456703"},
                   {{"Петров", "", "", "", "770123456703"}},
                   {"  \"\" () \"Петров  \"", "  \"\" (770123456703) \"Петров  \" повтор"}}),
    [](const testing::TestParamInfo<TMergeCase> &Info) { return std::string(Info.param.Name); });

TEST(SzvCardTest, TheFundsOwnNamePartsWinAndAreNoted) {
  const std::map<std::string, std::string> card = {
      {"ФФ", "Иванов"},         {"ФИ", " Иван"}, {"ФО", "Иванович"},
      {"ФФп", "Иванов-Петров"}, {"ФИп", " "},    {"ФПФН", " 112-233-445 95"},
      {"ФИНН", "500100732259"}};
  // Starting from a non-empty text shows that the note is appended and what was there is kept.
  std::string notes = "\r";
  // Blanks around values are trimmed, and the blank "ФИп" does not replace "Иван". The one note is
  // for the surname that was replaced, headed by the name from the ordinary parts.
  const TPerson p = PersonOfCard(
      [&card](const std::string &Key) {
        const auto it = card.find(Key);
        return it == card.end() ? std::string() : it->second;
      },
      notes);
  EXPECT_EQ(p, (TPerson{"Иванов-Петров", "Иван", "Иванович", "112-233-445 95", "500100732259"}));
  EXPECT_EQ(notes, "\rИванов Иван Иванович: Фамилия для ПФР=\"Иванов-Петров\"\r");
}

} // namespace
