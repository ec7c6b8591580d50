// The person list's commands over a real person file: the check before the print and the
// file, "Очистить", "Нумерация" and the import's matching of totals to persons.
#include "forms/common/PersonnelReaders.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr-records/common/dsv3/Dsv3Row.h"
#include "forms/pfr-records/common/personlist/tests/BoxesTest.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"

namespace {

using namespace pfrrecords;

using PersonListTest = TBoxesTest;

// The number goes into the first field and the surname too, so the text of a box tells which rows
// it names; name and patronymic are the same in every row.
TPersonListRow Row(const std::string &Number, const std::string &Snils) {
  return {"c" + Number, Number, "Фам" + Number, "Имя", "Отч", Snils};
}

// Each case queues its button presses before the call, because a box is answered while
// RegisterCheck is still running.
TEST_F(PersonListTest, RegisterCheckRefusesEqualAndEmptyNumbersAndMoreThan200Rows) {
  struct TCase {
    const char *Name;
    std::vector<TPersonListRow> Rows;
    std::vector<std::string> Boxes; // the buttons pressed, box by box
    bool Passes;
  };
  // The 201 numbers are all distinct, so nothing but the row count can make the check refuse this
  // list.
  std::vector<TPersonListRow> many;
  for (int i = 1; i <= 201; ++i)
    many.push_back(Row(StrOfInt(i), StrOfInt(i)));
  // Without the last row 200 remain: the limit itself still passes.
  std::vector<TPersonListRow> full(many.begin(), many.end() - 1);
  // One box comes for each pair of equal numbers: A, B, A, B holds the pairs 1-3 and 2-4, hence
  // two presses. Three equal rows would make three pairs, but Cancel2Button at the first box ends
  // the search, so one press is enough.
  const TCase cases[] = {
      {"distinct", {Row("1", "112-233-445 95"), Row("2", "123-456-789 64")}, {}, true},
      {"equal, every pair shown",
       {Row("1", "A"), Row("2", "B"), Row("3", "A"), Row("4", "B")},
       {"OK2Button", "OK2Button"},
       false},
      {"empty numbers are a pair", {Row("1", ""), Row("2", "")}, {"OK2Button"}, false},
      {"Остановить ends the search",
       {Row("1", "A"), Row("2", "A"), Row("3", "A")},
       {"Cancel2Button"},
       false},
      {"200 rows", full, {}, true},
      {"201 rows", many, {"OKButton"}, false},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TScriptedUser &user = TScriptedUser::Get();
    for (const std::string &button : c.Boxes)
      user.In("Внимание!").Press(button);
    EXPECT_EQ(RegisterCheck(c.Rows), c.Passes);
    // A step left over means that fewer boxes came than the case lists. The Reset after it keeps
    // such a step from answering a box of the next case.
    EXPECT_EQ(user.Pending(), 0u);
    user.Reset();
  }
}

TEST_F(PersonListTest, DuplicateBoxNamesBothRows) {
  std::string text;
  // The label is read before the button is pressed, as the press ends the dialog; the text is kept
  // outside the step to be compared after the check returns.
  TScriptedUser::Get().In("Внимание!").Then([&text](QDialog *d) {
    text = LabelText(d, "Label1");
    ClickButton(d, "OK2Button");
  });
  EXPECT_FALSE(RegisterCheck({Row("1", "X"), Row("7", "X")}));
  // The repeated value stands in quotes, followed by a blank and a line break, then one line for
  // each row of the pair with its number in brackets.
  EXPECT_NE(text.find("\"X\" \n(1) Фам1 Имя Отч\n(7) Фам7 Имя Отч\n"), std::string::npos) << text;
}

// Rows A, B, A, B, A give the pairs 1-3, 1-5 and 3-5 for A and 2-4 for B. Ordered by first row and
// then by second, 2-4 falls between 1-5 and 3-5; boxes shown value by value would put it last and
// fail here.
TEST_F(PersonListTest, DuplicateBoxesComeInTheOrderOfAWalkOverEveryPair) {
  std::vector<std::string> pairs;
  for (int i = 0; i < 4; ++i)
    TScriptedUser::Get().In("Внимание!").Then([&pairs](QDialog *d) {
      const std::string t = LabelText(d, "Label1");
      // Cuts out the two row lines: from the first bracket that opens a line up to the blank line.
      // With "\n(" at 10 and "\n\n" at 50 the cut starts at 11 and takes 39 characters, leaving
      // out both line breaks.
      pairs.push_back(t.substr(t.find("\n(") + 1, t.find("\n\n") - t.find("\n(") - 1));
      ClickButton(d, "OK2Button");
    });
  EXPECT_FALSE(
      RegisterCheck({Row("1", "A"), Row("2", "B"), Row("3", "A"), Row("4", "B"), Row("5", "A")}));
  EXPECT_EQ(pairs, (std::vector<std::string>{"(1) Фам1 Имя Отч\n(3) Фам3 Имя Отч",
                                             "(1) Фам1 Имя Отч\n(5) Фам5 Имя Отч",
                                             "(2) Фам2 Имя Отч\n(4) Фам4 Имя Отч",
                                             "(3) Фам3 Имя Отч\n(5) Фам5 Имя Отч"}));
}

TEST_F(PersonListTest, ClearRemovesTheCardsWhoseSumsAreAllZero) {
  const std::string file = Tmp / "00001Spis.LXB";
  // Cards 1, 2 and 4 must go: sums of "0", no sums at all, and "0.00". Card 3 stays for its "у01"
  // alone, a key that differs from "У01" only in case, so the keys must be compared with case.
  ASSERT_TRUE(ForeignFileMake(file, {{{"К", "1"}, {"ТБН", "1"}, {"У01", "0"}, {"у01", "0"}},
                                     {{"К", "2"}, {"ТБН", "2"}},
                                     {{"К", "3"}, {"ТБН", "3"}, {"У01", "0"}, {"у01", "150"}},
                                     {{"К", "4"}, {"ТБН", "4"}, {"У01", "0.00"}},
                                     {{"К", "5"}, {"ТБН", "5"}, {"У01", "12.50"}}}));
  std::vector<std::pair<int, int>> progress;
  // Starts at a value no count can have, so a result left unwritten shows.
  int removed = -1;
  EXPECT_TRUE(ZeroCardsRemove(
      file, Dsv3PersonList.SumKeys, 5,
      [&progress](int n, int total) { progress.emplace_back(n, total); }, removed));
  EXPECT_EQ(removed, 3);
  EXPECT_TRUE(FixtureCardRead(file, "1").empty());
  EXPECT_TRUE(FixtureCardRead(file, "2").empty());
  EXPECT_EQ(FixtureCardRead(file, "3")["у01"], "150");
  EXPECT_TRUE(FixtureCardRead(file, "4").empty());
  EXPECT_EQ(FixtureCardRead(file, "5")["У01"], "12.50");
  // A removal shortens the total and leaves the position where it is; a kept card moves the
  // position on. Cards 1 and 2 go at position 1 (totals 5 and 4), card 3 stays at 1 of 3, card 4
  // goes at 2 of 3, and card 5 stays at 2 of 2.
  const std::vector<std::pair<int, int>> expected = {{1, 5}, {1, 4}, {1, 3}, {2, 3}, {2, 2}};
  EXPECT_EQ(progress, expected);
  // A person file that does not open: the record file layer says so.
  TScriptedUser::Get().In("LxBase - Сообщение").Answer(mrCancel);
  EXPECT_FALSE(ZeroCardsRemove(Tmp / "none.LXB", Dsv3PersonList.SumKeys, 0, {}, removed));
}

TEST_F(PersonListTest, NumberingFollowsTheOrderShown) {
  const std::string file = Tmp / "00001Spis.LXB";
  ASSERT_TRUE(ForeignFileMake(file, {{{"К", "1"}, {"ТБН", "5"}, {"ФАМ", "ЯКОВЛЕВ"}},
                                     {{"К", "2"}, {"ТБН", "1"}, {"ФАМ", "АНДРЕЕВ"}},
                                     {{"К", "3"}, {"ТБН", "3"}, {"ФАМ", "БОРИСОВ"}}}));
  TLxBUseIt use;
  use.FileNameSet(file);
  int steps = 0;
  // The list holds card codes in the order shown, here by surname, while the file keeps its own
  // order. Counting from 10, cards 2, 3 and 1 get 10, 11 and 12.
  EXPECT_TRUE(
      CardsRenumber(use, Dsv3PersonList, {"2", "3", "1"}, 10, [&steps](int done, int count) {
        EXPECT_EQ(done, ++steps);
        EXPECT_EQ(count, 3);
      }));
  EXPECT_EQ(FixtureCardRead(file, "2")["ТБН"], "10");
  EXPECT_EQ(FixtureCardRead(file, "3")["ТБН"], "11");
  EXPECT_EQ(FixtureCardRead(file, "1")["ТБН"], "12");
  // A card that is gone fails the numbering, the others are numbered all the same.
  EXPECT_FALSE(CardsRenumber(use, Dsv3PersonList, {"9", "1"}, 1, {}));
  // The missing card 9 still uses up number 1, so card 1 gets 2.
  EXPECT_EQ(FixtureCardRead(file, "1")["ТБН"], "2");
}

TEST_F(PersonListTest, ImportNamesEveryEntryOfACodeAndLeavesAnUnknownCodeUnnamed) {
  TProductsRoot root(Tmp / "", {"2016"});
  ASSERT_TRUE(root.Made);
  // The first value of a row is matched with the "5" given to the import, so the row with "7"
  // drops out and four of the five remain. Code 10 comes twice with different sums, and code 99
  // has no person.
  ASSERT_TRUE(
      PayTotalsMake(PayTotalsFile(root.DataOf("Mirvan"), "2016", 3), {{"5", "10", "", "1000"},
                                                                      {"7", "10", "", "999"},
                                                                      {"5", "20", "", "300.50"},
                                                                      {"5", "10", "", "200"},
                                                                      {"5", "99", "", "40"}}));
  // The persons stand in another order than the totals, so a match by position instead of by code
  // would give wrong names.
  ASSERT_TRUE(PersonnelMainMake(root.YearFolder("Ordel", "2016") + "Main.LXB",
                                {{{"К", "20"}, {"ФФ", "Петров"}, {"ФИ", "Пётр"}},
                                 {{"К", "10"},
                                  {"ФФ", "Иванов"},
                                  {"ФИ", "Иван"},
                                  {"ФО", "Иванович"},
                                  {"ФПФН", "112-233-445 95"}}}));
  std::vector<TPersonImportEntry> entries;
  ASSERT_TRUE(
      PersonImportRead(root.DataOf("Mirvan"), root.DataOf("Ordel"), "2016", 3, "5", entries));
  ASSERT_EQ(entries.size(), 4u);
  // Joins the fields with bars so that one comparison covers them all and an empty field shows as
  // two bars together or a bar at the end.
  const auto names = [](const TPersonImportEntry &e) {
    return e.Code + "|" + e.Sum + "|" + e.Surname + "|" + e.Name + "|" + e.Patronymic + "|" +
           e.Snils;
  };
  // The two entries of code 10 stay apart with 1000 and 200, each in its place in the file: the
  // import neither adds them up nor sorts them.
  EXPECT_EQ(names(entries[0]), "10|1000|Иванов|Иван|Иванович|112-233-445 95");
  EXPECT_EQ(names(entries[1]), "20|300.50|Петров|Пётр||");
  EXPECT_EQ(names(entries[2]), "10|200|Иванов|Иван|Иванович|112-233-445 95");
  EXPECT_EQ(names(entries[3]), "99|40||||");
}

TEST_F(PersonListTest, ImportWithoutAProductsDataFolderSaysSoAndReadsNothing) {
  // Only the first product gets its folder, so the box has to name the other one.
  TProductsRoot root(Tmp / "", {"2016"}, {"Mirvan"});
  ASSERT_TRUE(root.Made);
  std::string text;
  TScriptedUser::Get().In("Внимание!").Then([&text](QDialog *d) {
    text = LabelText(d, "Label1");
    ClickButton(d, "OKButton");
  });
  // One blank entry is there beforehand, so the list is empty afterwards only if the failed import
  // clears it.
  std::vector<TPersonImportEntry> entries{{}};
  EXPECT_FALSE(
      PersonImportRead(root.DataOf("Mirvan"), root.DataOf("Ordel"), "2016", 3, "5", entries));
  EXPECT_TRUE(entries.empty());
  EXPECT_NE(text.find("Ordel"), std::string::npos) << text;
}

// The folders are there but a file is not: the import names the file and reads nothing, the
// persons' file as much as the month's totals.
TEST_F(PersonListTest, ImportWithoutASourceFileNamesItAndReadsNothing) {
  TProductsRoot root(Tmp / "", {"2016"}, {"Mirvan", "Ordel"});
  ASSERT_TRUE(root.Made);
  const std::string persons = root.YearFolder("Ordel", "2016") + "Main.LXB";
  // The order matters: the totals file made in the second pass stays in the folder. In the first
  // pass both files are missing and the box names the totals; in the second only the persons' file
  // is.
  for (const bool totalsThere : {false, true}) {
    if (totalsThere) {
      ASSERT_TRUE(PayTotalsMake(PayTotalsFile(root.DataOf("Mirvan"), "2016", 3),
                                {{"5", "10", "", "1000"}}));
    }
    std::string text;
    TScriptedUser::Get().In("Внимание!").Then([&text](QDialog *d) {
      text = LabelText(d, "Label1");
      ClickButton(d, "OKButton");
    });
    std::vector<TPersonImportEntry> entries{{}};
    EXPECT_FALSE(
        PersonImportRead(root.DataOf("Mirvan"), root.DataOf("Ordel"), "2016", 3, "5", entries));
    EXPECT_TRUE(entries.empty());
    const std::string missing =
        totalsThere ? persons : PayTotalsFile(root.DataOf("Mirvan"), "2016", 3);
    EXPECT_EQ(text, "\nИмпорт невозможен!\nНе найден файл данных:\n\"" + missing + "\"\n")
        << totalsThere;
  }
}

TEST_F(PersonListTest, ImportAddsNumberedRowsAndAFailedAddAsks) {
  const std::vector<TPersonImportEntry> entries = {
      {"1", "10", "", "А", "", ""}, {"2", "20", "", "Б", "", ""}, {"3", "30", "", "В", "", ""}};
  std::vector<std::string> numbers;
  // The number is noted before the answer, so failed adds are recorded too; code 2 is the one that
  // fails.
  const auto add = [&numbers](const TPersonImportEntry &e, const std::string &n) {
    numbers.push_back(n);
    return e.Code != "2";
  };
  std::string text;
  TScriptedUser::Get().In("Внимание").Then([&text](QDialog *d) {
    text = LabelText(d, "Label1");
    ClickButton(d, "OK2Button"); // "Продолжить"
  });
  // The result counts the rows added, not those tried: row 8 fails, the user goes on, and row 9
  // follows. The number of the failed row is not given out again.
  EXPECT_EQ(PersonImportAdd(entries, 7, add), 2);
  EXPECT_EQ(numbers, (std::vector<std::string>{"7", "8", "9"}));
  // The names each trimmed and joined by blanks, the empty ones too.
  EXPECT_EQ(text, "\n(8) Б  \nДобавление НЕ выполнено!\n\nСообщите обслуживающему персоналу.\n");
  numbers.clear();
  TScriptedUser::Get().In("Внимание").Press("Cancel2Button"); // "Прервать"
  // Breaking off at the second row keeps the first and leaves the third untried, so only numbers 1
  // and 2 were handed to the add function.
  EXPECT_EQ(PersonImportAdd(entries, 1, add), 1);
  EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2"}));
}

} // namespace
