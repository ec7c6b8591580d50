// The questionnaire's check as a case table over a questionnaire that passes: each case spoils
// one thing and names the code it sets and the line it adds.
#include "forms/pfr-records/PersQuestionnaire06a/QuestionnaireCheck.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace adv1;

// Each test starts from its own copy of this card, so a value that fails here would break several
// tests at once. The parts fit together: document code 21 needs a series like "99 99" and a
// six-digit number, and "45 06" with "123456" meets that.
TQuestionnaireForm Valid() {
  TQuestionnaireForm f;
  f.Number = "12";
  f.Surname = "ИВАНОВ";
  f.Name = "ИВАН";
  f.Patronymic = "ИВАНОВИЧ";
  f.DateBorn = "15.03.1980";
  f.Born = {"МОСКВА", "", "", ""};
  f.CitizenCode = "643";
  f.CitizenName = "РОССИЯ";
  f.Tel = "1234567";
  f.DocCode = "21";
  f.DocName = "ПАСПОРТ РОССИИ";
  f.DocSer = "45 06";
  f.DocNum = "123456";
  f.DocDate = "10.01.2005";
  f.DocGive = "ОВД";
  return f;
}

// Cards by number: 12 is this card's own, 15 another's.
TQuestionnaireCheckContext Context() {
  TQuestionnaireCheckContext c;
  c.OwnCode = "7";
  // Number 12 is found with code 7, the same as OwnCode, so the card does not clash with itself.
  // Number 15 comes back with code 9 and is reported as taken, and any other number is free.
  c.NumberFind = [](const std::string &Number, std::string &Code, std::string &Names) {
    if (Number == "12")
      Code = "7", Names = "ИВАНОВ ИВАН ИВАНОВИЧ";
    else if (Number == "15")
      Code = "9", Names = "ПЕТРОВ ПЁТР ";
    else
      return false;
    return true;
  };
  return c;
}

TEST(QuestionnaireCheckTest, AValidQuestionnaireHasNoFindings) {
  TQuestionnaireForm f = Valid();
  f.Surname = "  ИВАНОВ ";
  std::vector<std::string> lines;
  // Starting from -1 shows that the check writes both codes even when it finds nothing.
  int32_t error = -1, note = -1;
  EXPECT_TRUE(CardCheck(f, Context(), lines, error, note));
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(error, 0);
  EXPECT_EQ(note, 0);
  EXPECT_EQ(f.Surname, "ИВАНОВ"); // trimmed in place
}

TEST(QuestionnaireCheckTest, FindingsAndTheirCodes) {
  // Error goes with lines marked "?" and Note with lines marked "-"; a zero means no finding of
  // that kind.
  struct TCase {
    std::function<void(TQuestionnaireForm &)> Spoil;
    int32_t Error, Note;
    std::string Line;
  } cases[] = {
      {[](auto &f) { f.Number = " "; }, 3, 0, "  ? Не указан номер карточки (табельный номер)"},
      {[](auto &f) { f.Number = "15"; }, 3, 0, "  ? Номер (15) уже используется: ПЕТРОВ ПЁТР "},
      {[](auto &f) { f.Surname = ""; }, 1, 0, "  ? Не указана фамилия физического лица"},
      {[](auto &f) { f.Name = ""; }, 2, 0, "  ? Не указано имя физического лица"},
      {[](auto &f) { f.Patronymic = ""; }, 0, 1, "  - Не указано отчество физического лица"},
      {[](auto &f) { f.DateBorn = ""; }, 0, 3,
       "  - Дата рождения () указана неверно (неверен формат записи!)"},
      {[](auto &f) { f.DateBorn = "32.03.1980"; }, 0, 3,
       "  - Дата рождения (32.03.1980) указана неверно (неверно указан день!)"},
      {[](auto &f) { f.DateBorn = "15.13.1980"; }, 0, 3,
       "  - Дата рождения (15.13.1980) указана неверно (неверно указан месяц!)"},
      {[](auto &f) {
         f.Born = {"", "", "", ""};
       },
       0, 204, "  - Не указано место рождения физического лица"},
      {[](auto &f) {
         // Shares note 204 with the empty birthplace above, so only the line tells the two apart.
         // This one is a detail, indented two blanks deeper.
         f.Born = {"А", "Б", "В", "Г"};
       },
       0, 204, "  -   Страна рождения \"Россия\" не указывается;"},
      {[](auto &f) { f.CitizenName = ""; }, 0, 6, "  - Не указано гражданство"},
      {[](auto &f) { f.CitizenCode = ""; }, 0, 6, "  - Не указано гражданство"},
      {[](auto &f) { f.Tel = " "; }, 0, 201, "  - Не указан телефон"},
      {[](auto &f) { f.DocCode = ""; }, 0, 4, "  - Не указан код документа"},
      {[](auto &f) { f.DocName = ""; }, 0, 4, "  - Нет такого кода документа в справочнике"},
      {[](auto &f) { f.DocSer = "4506"; }, 0, 5,
       "  - Серия и номер указаны неверно (Формат записи: серия \"99 99\" номер \"999999\")"},
      {[](auto &f) { f.DocDate = "1.1.2005"; }, 0, 202,
       "  - Дата выдачи документа (1.1.2005) указана неверно (неверен формат записи!)"},
      {[](auto &f) { f.DocGive = ""; }, 0, 203, "  - Не указано кем выдан документ"},
      // Errors and notes together: both codes, the first finding of each kind.
      {[](auto &f) { f.Tel = "", f.Name = "", f.Patronymic = ""; }, 2, 1, "  - Не указан телефон"},
  };
  for (size_t k = 0; k < std::size(cases); ++k) {
    TQuestionnaireForm f = Valid();
    cases[k].Spoil(f);
    std::vector<std::string> lines;
    int32_t error = 0, note = 0;
    // A note alone is enough for false, even while the error code stays 0.
    EXPECT_FALSE(CardCheck(f, Context(), lines, error, note)) << k;
    EXPECT_EQ(error, cases[k].Error) << k;
    EXPECT_EQ(note, cases[k].Note) << k;
    // An ASSERT, because lines[0] is read next and an empty list has no such element.
    ASSERT_FALSE(lines.empty());
    // The heading is built from the form as the check leaves it. An empty patronymic still leaves
    // its separating blank: "(12) ИВАНОВ ИВАН ".
    EXPECT_EQ(lines[0], "(" + f.Number + ") " + f.Surname + " " + f.Name + " " + f.Patronymic);
    // Three findings on one card, as in the last case, still give a single heading.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), lines[0]), 1) << k;
    // Searched for anywhere in the list, since a case may add several lines and the expected one
    // need not come first.
    EXPECT_NE(std::find(lines.begin(), lines.end(), cases[k].Line), lines.end())
        << k << " " << cases[k].Line;
  }
}

TEST(QuestionnaireCheckTest, OtherDocumentsHaveNoSeriesCheckAndTheAddressIsVerified) {
  TQuestionnaireForm f = Valid();
  // Series "IV-ЛО" and number "12" would fail under code 21 but pass under 03. DocName keeps the
  // passport's name, and the check accepts that.
  f.DocCode = "03";
  f.DocSer = "IV-ЛО";
  f.DocNum = "12";
  // Context() leaves Verify unset, so the first call passes without any address check.
  TQuestionnaireCheckContext c = Context();
  std::vector<std::string> lines;
  int32_t error = 0, note = 0;
  EXPECT_TRUE(CardCheck(f, c, lines, error, note));
  c.Verify = [](const TAddressParts &, std::vector<std::string> &Errors) {
    Errors = {"Не указан регион"};
    return false;
  };
  EXPECT_FALSE(CardCheck(f, c, lines, error, note));
  EXPECT_EQ(note, 7);
  // The whole list is compared, so order counts: card heading, address heading, then the text from
  // Verify two blanks deeper.
  EXPECT_EQ(lines, (std::vector<std::string>{"(12) ИВАНОВ ИВАН ИВАНОВИЧ",
                                             "  - Ошибки реквизита \"Адрес в России\"",
                                             "  -   Не указан регион"}));
}

TEST(QuestionnaireCheckTest, FormOfACard) {
  const TQuestionnaire card = {{"ТАБ", " 12 "}, {"ДРЖ", "19800315"}, {"ДВД", "2005"},
                               {"ДОК", "21"},   {"ПМПН", "ТУЛА"},    {"РИ", "101000"}};
  const TQuestionnaireForm f = QuestionnaireFormOf(card, nullptr, nullptr);
  EXPECT_EQ(f.Number, "12");
  EXPECT_EQ(f.DateBorn, "15.03.1980");
  // "2005" lacks a month and a day, so the date stays empty instead of being shown in part.
  EXPECT_EQ(f.DocDate, "");
  EXPECT_EQ(f.DocName, ""); // no table
  EXPECT_EQ(f.Born[0], "ТУЛА");
  EXPECT_EQ(f.Registration[2], "101000");
}

} // namespace
