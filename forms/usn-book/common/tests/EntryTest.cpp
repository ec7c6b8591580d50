// The entry sections: their checks, the number steps, the period list's placement, numbering
// and totals, and cards added through the list and read back from the file.
#include "forms/usn-book/common/BookEntries.h"
#include "forms/usn-book/common/PeriodTotalsView.h"
#include "forms/usn-book/common/tests/BookFixture.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace usnbook::test {
namespace {

// The parts are checked in a fixed order: format, then year, month and day, and last the match
// with the working year. "00.13.0000" is wrong in all three parts, yet only the year is named. The
// day is held against its month's length, so 31.02 fails on the day. TQuote changes only the marks
// around the quoted text, and an empty result means the date is accepted, with "/" as the
// separator too.
TEST(BookEntryChecks, DateRefusalsNameTheFirstFailingPart) {
  const struct {
    const char *Date;
    TQuote Quote;
    const char *Refusal;
  } cases[] = {
      {"31.02.2017", TQuote::Quotes,
       "\rОшибка в записи даты \"31.02.2017\"!\r\rНеверно указан день!\r"},
      {"1.2.2017", TQuote::Quotes,
       "\rОшибка в записи даты \"1.2.2017\"!\r\rНеверен формат записи!\r"},
      {"00.13.0000", TQuote::Quotes,
       "\rОшибка в записи даты \"00.13.0000\"!\r\rНеверно указан год!\r"},
      {"15.13.2017", TQuote::Brackets,
       "\rОшибка в записи даты (15.13.2017)!\r\rНеверно указан месяц!\r"},
      {"", TQuote::Brackets, "\rОшибка в записи даты ()!\r\rНеверен формат записи!\r"},
      {"15.12.2016", TQuote::Quotes, "\rГод не должен отличаться от \"2017\"!\r"},
      {"31.12.2016", TQuote::Brackets, "\rГод не должен отличаться от (2017)!\r"},
      {"01.01.2018", TQuote::Quotes, "\rГод не должен отличаться от \"2017\"!\r"},
      {"05.03.2017", TQuote::Quotes, ""},
      {"05/03/2017", TQuote::Brackets, ""},
  };
  // Each refusal is compared whole, "\r" breaks included, so a changed wording or line break fails
  // here as well as a changed rule.
  for (const auto &c : cases)
    EXPECT_EQ(EntryDateRefusal(c.Date, "2017", c.Quote), c.Refusal) << c.Date;
}

// The run keeps its width with leading zeros: 0099 goes up to 0100 and 100 down to 099, while 99
// has to grow to 100. Zero does not go below zero. A text without digits gets a "1" or "0" at its
// end, and in "7 от 12." the first number is left alone.
TEST(BookEntryChecks, ShiftStepsTheLastRunOfDigits) {
  const struct {
    const char *Text;
    char Key;
    const char *After;
    size_t At, Length;
  } cases[] = {
      {"ПКО-0099/а", '+', "ПКО-0100/а", 4, 4},
      {"ПКО-0000", '-', "ПКО-0000", 4, 4},
      {"АБ", '+', "АБ1", 2, 1},
      {"АБ", '-', "АБ0", 2, 1},
      {"99", '+', "100", 0, 3},
      {"100", '-', "099", 0, 3},
      {"7 от 12.", '+', "7 от 13.", 5, 2},
  };
  for (const auto &c : cases) {
    // The pair is the start and length of the digits in the new text, not the old: "99" gives (0,
    // 3) because the result is "100". Positions count one byte for each Cyrillic letter, so the
    // digits after "ПКО-" start at 4.
    std::pair<size_t, size_t> digits;
    EXPECT_EQ(DocNumberStep(c.Text, c.Key, &digits), c.After) << c.Text << c.Key;
    EXPECT_EQ(digits, std::make_pair(c.At, c.Length)) << c.Text << c.Key;
  }
}

// Total rows are numbered by kind and not by their place on screen: 0 to 11 are the months, 12 and
// 13 the first two quarters, 14 the half year, 15 the third quarter, 16 the nine months, 17 the
// fourth quarter and 18 the year. April therefore adds to 3, 13, 14, 16 and 18, but August no
// longer adds to the half year.
TEST(BookPeriodList, MonthsCountInTheirPeriods) {
  EXPECT_EQ(TotalRowsOfMonth(3), (std::vector<int>{2, 12, 14, 16, 18}));
  EXPECT_EQ(TotalRowsOfMonth(4), (std::vector<int>{3, 13, 14, 16, 18}));
  EXPECT_EQ(TotalRowsOfMonth(8), (std::vector<int>{7, 15, 16, 18}));
  EXPECT_EQ(TotalRowsOfMonth(11), (std::vector<int>{10, 17, 18}));
  // A month outside 1 to 12 gives an empty list and not an error, so a caller looping over the
  // rows adds its amount nowhere.
  EXPECT_TRUE(TotalRowsOfMonth(0).empty());
  EXPECT_TRUE(TotalRowsOfMonth(13).empty());
}

// Each view is built on Panel, and the tests keep the views in local pointers, so a view is gone
// before the fixture destroys the panel.
class BookListTest : public TBookFixture {
protected:
  // The list over the section's file, with the cards written and loaded.
  std::unique_ptr<TPeriodTotalsView> ListOf(const TEntrySection &Section,
                                            const std::vector<TFixtureItems> &Cards) {
    // The order matters: the file is named and opened before cards are written to it, and the list
    // is loaded last, because the cards go straight to the storage and the view learns of them
    // only by reading.
    auto view = std::make_unique<TPeriodTotalsView>(&Panel, Section, Doc);
    view->ColumnsDefine();
    view->Use->FileNameSet(Tmp / Section.File);
    EXPECT_TRUE(view->Use->BaseControl(true, true, true));
    // Codes run "1", "2" and on in the order the cards are given, which lets a test find its card
    // with EntryFind(0, "1") wherever sorting puts it.
    int code = 1;
    for (const TFixtureItems &c : Cards)
      CardWrite(*view->Use, StrOfInt(code++), c);
    view->ListLoad(false, true, true, true);
    return view;
  }
  // Each line in display order: number | caption | the amounts.
  static std::vector<std::string> Lines(TPeriodTotalsView &View) {
    // The text made here is what the tests compare: a total has no number and so starts with "|",
    // and an amount that is not stored leaves nothing after its "|".
    std::vector<std::string> lines;
    for (int i = 0; i < View.ListBox->Lines.Count(); ++i) {
      // The position in the list box is not the row number: the first quarter's total is the
      // fourth line of an empty book but row 12. The row has to be taken from the line's own text.
      const int row = LxRowOfLineText(View.ListBox->Lines[i]);
      std::string line, cell;
      // Amounts start at column 5, so a section with two of them is read up to column 6 and one
      // with seven up to column 11.
      for (int c = 1; c <= 4 + View.AmountColumns(); ++c) {
        // The date in column 2 and the column after it are left out, which keeps the expected
        // lines short; dates have tests of their own.
        if (c == 2 || c == 3)
          continue;
        View.CellGet(c, row, "", cell);
        line += (c == 1 ? "" : "|") + cell;
      }
      lines.push_back(line);
    }
    return lines;
  }
  QWidget Panel;
};

// Nineteen is twelve months, four quarters, the half year, the nine months and the year. They are
// there without a single card, and their sums show "0.00", not blanks.
TEST_F(BookListTest, EmptyFileShowsTheNineteenTotalsInBookOrder) {
  auto view = ListOf(BookSection(), {});
  const std::vector<std::string> expected = {
      "|Итого за Январь|0.00|0.00",      "|Итого за Февраль|0.00|0.00",
      "|Итого за Март|0.00|0.00",        "|Итого за I квартал|0.00|0.00",
      "|Итого за Апрель|0.00|0.00",      "|Итого за Май|0.00|0.00",
      "|Итого за Июнь|0.00|0.00",        "|Итого за II квартал|0.00|0.00",
      "|ИТОГО ЗА ПОЛУГОДИЕ|0.00|0.00",   "|Итого за Июль|0.00|0.00",
      "|Итого за Август|0.00|0.00",      "|Итого за Сентябрь|0.00|0.00",
      "|Итого за III квартал|0.00|0.00", "|ИТОГО ЗА 9 МЕСЯЦЕВ|0.00|0.00",
      "|Итого за Октябрь|0.00|0.00",     "|Итого за Ноябрь|0.00|0.00",
      "|Итого за Декабрь|0.00|0.00",     "|Итого за IV квартал|0.00|0.00",
      "|ИТОГО ЗА ГОД|0.00|0.00"};
  EXPECT_EQ(Lines(*view), expected);
  std::string shown;
  // Row 0 is the January total.
  view->CellTextGet(2, 0, shown, "");
  EXPECT_EQ(shown, "") << "a total row shows no date";
}

// The cards are written out of order on purpose. Sorting goes by date and then by document number
// as a number, so "2" stands before "10" although a text comparison would reverse them. The 2016
// card is listed and numbered first but adds to nothing: March is 1.00 + 100.00 = 101.00, without
// the 999.00.
TEST_F(BookListTest, EntriesStandBeforeTheirTotalsAndCountInTheWorkingYearOnly) {
  auto view = ListOf(
      BookSection(),
      {{{"ДД", "20170401"}, {"ДН", "1"}, {"ДС", "Апрель"}, {"УД", "50.50"}, {"УР", "0.00"}},
       {{"ДД", "20170331"}, {"ДН", "10"}, {"ДС", "Март 10"}, {"УД", "100.00"}, {"УР", "7.25"}},
       {{"ДД", "20170331"}, {"ДН", "2"}, {"ДС", "Март 2"}, {"УД", "1.00"}, {"УР", "0.00"}},
       {{"ДД", "20161231"}, {"ДН", "5"}, {"ДС", "Прошлый год"}, {"УД", "999.00"}},
       {{"ДД", "20171305"}, {"ДН", "6"}, {"ДС", "Месяц 13"}, {"УД", "500.00"}}});
  const std::vector<std::string> lines = Lines(*view);
  const std::vector<std::string> head = {
      "1|Прошлый год|999.00|",           "|Итого за Январь|0.00|0.00",
      "|Итого за Февраль|0.00|0.00",     "2|Март 2|1.00|0.00",
      "3|Март 10|100.00|7.25",           "|Итого за Март|101.00|7.25",
      "|Итого за I квартал|101.00|7.25", "4|Апрель|50.50|0.00",
      "|Итого за Апрель|50.50|0.00"};
  // The head is nine lines long, and the margin of ten stops the test before the lines counted
  // back from the end could overlap it or fall outside the list.
  ASSERT_GE(lines.size(), head.size() + 10);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + long(head.size())), head);
  // 101.00 from March and 50.50 from April make 151.50. With no later entry in the year, the nine
  // months and the year repeat the same sum.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "|ИТОГО ЗА ПОЛУГОДИЕ|151.50|7.25"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "|ИТОГО ЗА 9 МЕСЯЦЕВ|151.50|7.25"), lines.end());
  // The entry of month 13 sorts after the year and counts in no total.
  EXPECT_EQ(lines[lines.size() - 2], "|ИТОГО ЗА ГОД|151.50|7.25");
  EXPECT_EQ(lines.back(), "5|Месяц 13|500.00|");
  // The footer's texts are indexed by column, so 5 and 6 are the two amounts. They show the year's
  // total, again without the cards of 2016 and of month 13.
  EXPECT_EQ(view->HeaderDown->Texts[5], "151.50");
  EXPECT_EQ(view->HeaderDown->Texts[6], "7.25");
}

// The last of the seven columns adds up the totals stored in the cards: 100.00 + 52.00 = 152.00.
// The lines put seven amounts after the caption for Section 4 and one for Section 5.
TEST_F(BookListTest, SectionFourSumsSevenColumnsAndSectionFiveOne) {
  auto raz4 = ListOf(
      Raz4Section(),
      {{{"ДД", "20170215"}, {"ДН", "1"}, {"ДС", "Январь"}, {"УП", "100.00"}, {"УИ", "100.00"}},
       {{"ДД", "20170520"},
        {"ДН", "2"},
        {"ДС", "Апрель"},
        {"УП", "50.50"},
        {"УЛ", "1.50"},
        {"УИ", "52.00"}}});
  const std::vector<std::string> lines = Lines(*raz4);
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "|Итого за Февраль|100.00|0.00|0.00|0.00|0.00|0.00|100.00"),
            lines.end());
  // The year's total is the last line here because no card sorts after the year, unlike the list
  // with a card of month 13.
  EXPECT_EQ(lines.back(), "|ИТОГО ЗА ГОД|150.50|0.00|0.00|0.00|0.00|1.50|152.00");
  auto torg =
      ListOf(TorgSection(), {{{"ДД", "20170215"}, {"ДН", "1"}, {"ДП", "I кв."}, {"ДУ", "300.00"}}});
  EXPECT_EQ(Lines(*torg).back(), "|ИТОГО ЗА ГОД|300.00");
  EXPECT_EQ(Lines(*torg)[1], "1|I кв.|300.00");
}

// A card whose stored date is no date (written by other means) is listed with the characters
// of its date and numbered, and counts in no total: "2017" lists as "..2017", whose characters
// 4 and 5 would read as January, and 30 February as a day of February.
TEST_F(BookListTest, CardsWithoutARealDateCountInNoTotal) {
  // The same three cards go through all sections, since the rule must not depend on the number of
  // amount columns.
  for (const TEntrySection *section : {&BookSection(), &TorgSection(), &Raz4Section()}) {
    SCOPED_TRACE(section->File);
    // The first amount's key differs between sections but its column is 5 in each, so the checks
    // below can use fixed columns.
    const std::string amount = section->Amounts.front().Key;
    auto view = ListOf(*section, {{{"ДД", "2017"}, {"ДН", "1"}, {amount, "5.00"}},
                                  {{"ДД", "20170230"}, {"ДН", "2"}, {amount, "7.00"}},
                                  {{"ДД", "20170310"}, {"ДН", "3"}, {amount, "1.00"}}});
    std::string text, number;
    view->CellGet(2, view->ItemCode.EntryFind(0, "1"), "", text);
    EXPECT_EQ(text, "..2017");
    view->CellGet(1, view->ItemCode.EntryFind(0, "2"), "", number);
    EXPECT_FALSE(number.empty()) << "listed and numbered";
    // January and February are the months that the two bad dates could be mistaken for, and must
    // stay at 0.00. March, the first quarter and the year hold the 1.00 of the one real date;
    // 6.00, 8.00 or 13.00 would show a bad card being counted.
    for (int row : {0, 1, 2, 12, 18}) {
      view->CellGet(5, row, "", text);
      EXPECT_EQ(text, row == 0 || row == 1 ? "0.00" : "1.00") << row;
    }
    EXPECT_EQ(view->HeaderDown->Texts[5], "1.00");
  }
}

// Section 4 moves the stored date's characters even when there are none, so a card without
// a date shows ".." in its list and its print; Sections 1 and 5 leave such a date empty.
TEST_F(BookListTest, Section4ShowsAnEmptyDateAsDotsAndTheOtherSectionsLeaveItEmpty) {
  const struct {
    const TEntrySection &Section;
    const char *Shown;
  } cases[] = {{Raz4Section(), ".."}, {BookSection(), ""}, {TorgSection(), ""}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Section.File);
    auto view = ListOf(c.Section, {{{"ДН", "6"}, {c.Section.ContentKey, "Без даты"}}});
    // The card has no date to place it by, so its row is looked up by kind 0 and code.
    const int row = view->ItemCode.EntryFind(0, "1");
    std::string stored, shown;
    // The cell is read through both CellGet and CellTextGet, and the two must agree: dots in one
    // and an empty text in the other would make the same card look different depending on the
    // reader.
    view->CellGet(2, row, "?", stored);
    view->CellTextGet(2, row, shown, "");
    EXPECT_EQ(stored, c.Shown);
    EXPECT_EQ(shown, c.Shown);
  }
}

// Kind 0 is a stored entry and kind 1 a total. A total is worked out from the entries and has no
// card behind it, so there is nothing to edit, delete or unlock.
TEST_F(BookListTest, PermissionsAreTheEntriesOnly) {
  auto view = ListOf(BookSection(), {});
  for (int32_t kind : {0, 1}) {
    EXPECT_EQ(view->EditAllowed(kind), kind == 0);
    EXPECT_EQ(view->DeleteAllowed(kind), kind == 0);
    EXPECT_EQ(view->UnlockAllowed(kind), kind == 0);
  }
  EXPECT_TRUE(view->AddAllowed(0));
}

// ---- The card form ------------------------------------------------------------------------

class BookCardFormTest : public TBookFixture {};

// Checks run in the order date, number, content, amount, and the first failure is the only one
// shown: the first case has every field wrong or empty and still gives just the date box. A
// missing amount can be waved through by answering mrCancel, and an amount of "0" counts as
// missing. In Section 4 one amount above zero is enough.
TEST_F(BookCardFormTest, ChecksSpeakOnceAndTidyEveryField) {
  const struct {
    const TEntrySection *Section;
    const char *Date, *Number, *Content;
    std::vector<const char *> Amounts;
    const char *Box; // the first box's text; empty: none
    int Answer;      // the answer to it
    bool Passes;
  } cases[] = {
      {&BookSection(),
       "31.02.2017",
       "",
       "",
       {"", ""},
       "\rОшибка в записи даты \"31.02.2017\"!\r\rНеверно указан день!\r",
       mrOK,
       false},
      {&BookSection(),
       " 05.03.2017 ",
       " ",
       "x",
       {"1", ""},
       "\rНе указан номер документа!\r",
       mrOK,
       false},
      {&BookSection(),
       "05.03.2017",
       "1",
       " ",
       {"1", ""},
       "\rНе указано содержание операции!\r",
       mrOK,
       false},
      {&BookSection(),
       "05.03.2017",
       "1",
       "x",
       {"", ""},
       "\rНе указана сумма операции!\r",
       mrOK,
       false},
      {&BookSection(),
       "05.03.2017",
       "1",
       "x",
       {"", ""},
       "\rНе указана сумма операции!\r",
       mrCancel,
       true},
      {&TorgSection(), "05.03.2017", "1", "", {""}, "\rНе указан период!\r", mrOK, false},
      {&TorgSection(),
       "05.03.2017",
       "1",
       "I кв.",
       {"0"},
       "\rНе указана сумма торгового сбора!\r",
       mrOK,
       false},
      {&Raz4Section(),
       "1.2.2017",
       "",
       "",
       {"", "", "", "", "", ""},
       "\rОшибка в записи даты (1.2.2017)!\r\rНеверен формат записи!\r",
       mrOK,
       false},
      {&Raz4Section(),
       "01.02.2016",
       "1",
       "x",
       {"1", "", "", "", "", ""},
       "\rГод не должен отличаться от (2017)!\r",
       mrOK,
       false},
      {&Raz4Section(),
       "01.02.2017",
       "1",
       "",
       {"1", "", "", "", "", ""},
       "\rНе указан \"Период\"!\r",
       mrOK,
       false},
      {&Raz4Section(),
       "01.02.2017",
       "1",
       "Январь",
       {"", "", "", "", "", ""},
       "\rНе указана \"Сумма\"!\r",
       mrOK,
       false},
      {&Raz4Section(),
       "01.02.2017",
       "1",
       "Январь",
       {"", "0", "", "", "", ""},
       "\rНе указана \"Сумма\"!\r",
       mrCancel,
       true},
      {&Raz4Section(), "01.02.2017", "1", "Январь", {"100", "0.5", "", "", "", ""}, "", 0, true},
  };
  for (const auto &c : cases) {
    // A new form for each case keeps texts tidied by one check from reaching the next.
    TFormEntryJob form(*c.Section, Doc);
    TextSet(form.EditDMY, c.Date);
    TextSet(form.EditDoc, c.Number);
    TextSet(form.EditContent, c.Content);
    for (size_t i = 0; i < c.Amounts.size(); ++i)
      TextSet(form.Amounts[i], c.Amounts[i]);
    std::string box;
    // The answer is queued before ValuesCheck, which does not return until its box is closed.
    // Nothing is queued where no box is expected, so box stays empty and matches c.Box.
    if (*c.Box)
      User().In("Внимание!").Then([&box, &c](QDialog *d) {
        box = BoxText(d);
        d->done(c.Answer);
      });
    EXPECT_EQ(form.ValuesCheck(), c.Passes) << c.Date << c.Box;
    EXPECT_EQ(box, c.Box);
    EXPECT_EQ(User().Pending(), 0u) << "one box only: " << c.Box;
    // These trims hold for Section 4 too only because its cases with a refused date have no spaces
    // around the number; the test after this one covers that difference.
    EXPECT_EQ(TextOf(form.EditDMY), StrTrim(c.Date));
    EXPECT_EQ(TextOf(form.EditDoc), StrTrim(c.Number));
    EXPECT_EQ(TextOf(form.Amounts[0]), StrOfMoney(MoneyOfStr(c.Amounts[0])))
        << "amounts are tidied whatever failed";
  }
}

// A refused date: Sections 1 and 5 still trim the number and the content as their checks pass
// over them; Section 4 stops at its first failed check and leaves them as typed. Every section
// tidies its amounts.
TEST_F(BookCardFormTest, AfterARefusedDateOnlySectionFourLeavesTheLaterFieldsAsTyped) {
  // Number and Content are the expected texts afterwards. What is typed is the same for every
  // section, " 7 " and " x ".
  const struct {
    const TEntrySection *Section;
    const char *Number, *Content;
  } cases[] = {
      {&BookSection(), "7", "x"}, {&TorgSection(), "7", "x"}, {&Raz4Section(), " 7 ", " x "}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Section->File);
    TFormEntryJob form(*c.Section, Doc);
    TextSet(form.EditDMY, "31.02.2017");
    TextSet(form.EditDoc, " 7 ");
    TextSet(form.EditContent, " x ");
    // The last amount is the one furthest from the failed date check, so finding "5.00" in it
    // shows that the tidying reaches the whole row of amounts.
    TextSet(form.Amounts.back(), "5");
    User().In("Внимание!").Then([](QDialog *d) { d->done(mrOK); });
    EXPECT_FALSE(form.ValuesCheck());
    EXPECT_EQ(TextOf(form.EditDoc), c.Number);
    EXPECT_EQ(TextOf(form.EditContent), c.Content);
    EXPECT_EQ(TextOf(form.Amounts.back()), "5.00");
  }
}

TEST_F(BookCardFormTest, AmountsAreCutToTwoDecimalsAndTypedWithAComma) {
  TFormEntryJob form(BookSection(), Doc);
  form.show();
  form.Amounts[0]->setFocus();
  // Real key events are needed here because the comma is turned into a point while typing.
  QTest::keyClicks(form.Amounts[0], QStringLiteral("1500,5"));
  EXPECT_EQ(QtToCp(form.Amounts[0]->text()), "1500.5");
  // Decimals beyond the second are dropped, not rounded: 12.349 becomes 12.34, where rounding
  // would give 12.35.
  TextSet(form.Amounts[1], "12.349");
  TextSet(form.EditDMY, "05.03.2017");
  TextSet(form.EditDoc, "12");
  TextSet(form.EditContent, "Выручка");
  EXPECT_TRUE(form.ValuesCheck());
  EXPECT_EQ(TextOf(form.Amounts[0]), "1500.50");
  EXPECT_EQ(TextOf(form.Amounts[1]), "12.34");
}

// The amounts of every section's card take a number as it is typed (a comma becomes the point,
// two decimals at most, a minus only first) and show two decimals once the focus leaves them.
TEST_F(BookCardFormTest, AmountsTakeANumberAsTypedAndShowTwoDecimalsOnLeaving) {
  // In "12,345" the third decimal is not taken, in "7-1" the minus is dropped because it is not
  // first, and in "-5a.5" only the letter goes. AsTyped is the text while the field still has the
  // focus, Left the text after it moved on.
  const struct {
    const char *Typed, *AsTyped, *Left;
  } typed[] = {{"12,345", "12.34", "12.34"}, {"7-1", "71", "71.00"}, {"-5a.5", "-5.5", "-5.50"}};
  for (const TEntrySection *section : {&BookSection(), &TorgSection(), &Raz4Section()})
    for (const auto &t : typed) {
      SCOPED_TRACE(std::string(section->File) + " " + t.Typed);
      TFormEntryJob form(*section, Doc);
      form.show();
      form.activateWindow();
      // Focus events reach the fields only in an active window. Without this wait, moving to
      // EditDoc might not count as leaving the amount, and the text would stay as typed.
      ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
      QLineEdit *amount = form.Amounts.back();
      amount->setFocus();
      QTest::keyClicks(amount, CpToQt(t.Typed));
      EXPECT_EQ(QtToCp(amount->text()), t.AsTyped);
      form.EditDoc->setFocus();
      QCoreApplication::processEvents();
      EXPECT_EQ(QtToCp(amount->text()), t.Left);
    }
}

TEST_F(BookCardFormTest, ShiftPlusStepsTheNumberAndTheEditionChoosesTheSelection) {
  for (bool selects : {true, false}) {
    // A copy of the edition with one setting changed, so that any difference between the two runs
    // comes from StepSelects alone.
    TBookEdition edition = Edition17;
    edition.StepSelects = selects;
    TBookDoc doc{edition, G, nullptr, Values, "Книга"};
    TFormEntryJob form(BookSection(), doc);
    form.show();
    form.EditDoc->setFocus();
    TextSet(form.EditDoc, "ПКО-0099/а");
    // The cursor is put before the first letter to show that the step finds the digits by itself
    // and not from the cursor's place.
    form.EditDoc->setCursorPosition(0);
    QTest::keyClick(form.EditDoc, Qt::Key_Plus, Qt::ShiftModifier);
    EXPECT_EQ(TextOf(form.EditDoc), "ПКО-0100/а");
    EXPECT_EQ(QtToCp(form.EditDoc->selectedText()), selects ? "0100" : "");
    // Without Shift the key is typed.
    QTest::keyClick(form.EditDoc, Qt::Key_End);
    QTest::keyClick(form.EditDoc, Qt::Key_Minus);
    EXPECT_EQ(TextOf(form.EditDoc), "ПКО-0100/а-");
  }
}

// Shift marks the number field green while it is held, as X11 reports it too (the state
// before the event: Shift pressed without Shift, released with it), and Shift with the
// keypad's "+" or "-" steps the number like the main keys; Sections 1 and 5 alike.
TEST_F(BookCardFormTest, ShiftHeldMarksTheNumberAndStepsWithTheKeypadToo) {
  // Events are built by hand so that the modifiers are exactly those given.
  const auto send = [](QWidget *W, QEvent::Type Type, int Key, Qt::KeyboardModifiers Held,
                       const QString &Text = {}) {
    QKeyEvent e(Type, Key, Held, Text);
    QCoreApplication::sendEvent(W, &e);
  };
  const auto green = [](QLineEdit *E) {
    return E->palette().color(QPalette::Base) == QColor(192, 220, 192);
  };
  for (const TEntrySection *section : {&BookSection(), &TorgSection()}) {
    TFormEntryJob form(*section, Doc);
    form.show();
    form.EditDoc->setFocus();
    TextSet(form.EditDoc, "ПКО-0099/а");
    // On its own press Shift is not yet among the modifiers, and on its release it still is, so
    // the mark has to follow the key itself. Reading the modifiers alone would give the opposite
    // colour both times.
    send(form.EditDoc, QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    EXPECT_TRUE(green(form.EditDoc)) << section->File << ": Shift pressed";
    send(form.EditDoc, QEvent::KeyPress, Qt::Key_Plus, Qt::ShiftModifier | Qt::KeypadModifier,
         QStringLiteral("+"));
    EXPECT_EQ(TextOf(form.EditDoc), "ПКО-0100/а") << section->File;
    send(form.EditDoc, QEvent::KeyPress, Qt::Key_Minus, Qt::ShiftModifier | Qt::KeypadModifier,
         QStringLiteral("-"));
    EXPECT_EQ(TextOf(form.EditDoc), "ПКО-0099/а") << section->File;
    send(form.EditDoc, QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_FALSE(green(form.EditDoc)) << section->File << ": Shift released";
    // Ctrl with Shift is no mark: the sign is typed.
    send(form.EditDoc, QEvent::KeyPress, Qt::Key_Control, Qt::ShiftModifier);
    EXPECT_FALSE(green(form.EditDoc)) << section->File << ": Ctrl with Shift";
  }
}

// The Section 4 card groups its amounts under the form's captions and hints its number; the
// Section 1 and 5 cards have neither.
TEST_F(BookCardFormTest, Section4CardGroupsItsAmountsAndHintsItsFieldsAlone) {
  // An item that is not in the grid leaves line at -1.
  const auto lineOf = [](QGridLayout *Grid, QWidget *W) {
    int line = -1, column, rows, columns;
    Grid->getItemPosition(Grid->indexOf(W), &line, &column, &rows, &columns);
    return line;
  };
  // A label with a buddy belongs to a field and is not a group caption, so it gives an empty text,
  // as does a place with no label.
  const auto captionAt = [](QGridLayout *Grid, int Line) {
    QLayoutItem *item = Grid->itemAtPosition(Line, 0);
    auto *l = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
    return l && !l->buddy() ? QtToCp(l->text()) : std::string();
  };
  TFormEntryJob raz4(Raz4Section(), Doc);
  auto *grid = raz4.findChild<QGridLayout *>();
  ASSERT_NE(grid, nullptr);
  // The first four amounts stand under one caption and the last two under the other: the second
  // caption takes the line after Amounts[3], which puts Amounts[4] two lines below it.
  EXPECT_EQ(captionAt(grid, lineOf(grid, raz4.Amounts[0]) - 1), "Страховые взносы:");
  EXPECT_EQ(captionAt(grid, lineOf(grid, raz4.Amounts[3]) + 1), "Расходы и платежи:");
  EXPECT_EQ(lineOf(grid, raz4.Amounts[4]), lineOf(grid, raz4.Amounts[3]) + 2);
  EXPECT_EQ(QtToCp(raz4.EditNumber->toolTip()), "Номер по-порядку");
  const auto hint = [](QWidget *Form, const char *Name) {
    return QtToCp(ChildNamed(Form, Name)->toolTip());
  };
  EXPECT_EQ(hint(&raz4, "EditDMY"), "Дата документа");
  EXPECT_EQ(hint(&raz4, "EditDoc"), "Номер документа");
  EXPECT_EQ(hint(&raz4, "BitBtnOK"), "Завершить и сохранить все изменения");
  EXPECT_EQ(hint(&raz4, "BitBtnCancel"), "Завершить с отменой всех изменений");
  const QPalette &number = raz4.EditNumber->palette();
  EXPECT_EQ(number.color(QPalette::Base), number.color(QPalette::Window)) << "a grey field";
  for (const TEntrySection *s : {&BookSection(), &TorgSection()}) {
    TFormEntryJob other(*s, Doc);
    auto *g = other.findChild<QGridLayout *>();
    // The line above the first amount may hold a field's own label; captionAt reports that as
    // empty, so only a group caption would fail this.
    EXPECT_EQ(captionAt(g, lineOf(g, other.Amounts[0]) - 1), "") << s->File;
    EXPECT_EQ(other.EditNumber->toolTip(), QString()) << s->File;
    for (const char *name : {"EditDMY", "EditDoc", "BitBtnOK", "BitBtnCancel"})
      EXPECT_EQ(hint(&other, name), "") << s->File << " " << name;
    EXPECT_NE(other.EditNumber->palette().color(QPalette::Base),
              other.EditNumber->palette().color(QPalette::Window))
        << s->File;
  }
}

TEST_F(BookCardFormTest, CardsAddedThroughTheListAreStoredAsTheFormSays) {
  QWidget panel;
  TPeriodTotalsView view(&panel, Raz4Section(), Doc);
  view.ColumnsDefine();
  view.Use->FileNameSet(Tmp / "Raz4.LXB");
  ASSERT_TRUE(view.Use->BaseControl(true, true, true));
  view.ListLoad(false, true, true, true);
  // Started from a total row: its caption and sums, no date.
  view.RowSelect(13);
  std::string startDate, startPeriod;
  // The steps are queued first because CardAdd returns only after the form has closed. The
  // starting texts are copied out before the fields are overwritten, and the period is left alone
  // to show that the copied caption is stored.
  User().In("FormRaz4Job").Then([&](QDialog *f) {
    auto *form = static_cast<TFormEntryJob *>(f);
    startDate = TextOf(form->EditDMY);
    startPeriod = TextOf(form->EditContent);
    TextSet(form->EditDMY, "20.05.2017");
    TextSet(form->EditDoc, " 7 ");
    TextSet(form->Amounts[0], "100");
    TextSet(form->Amounts[1], "0.5");
    ClickButton(f, "BitBtnOK");
  });
  view.CardAdd();
  EXPECT_EQ(startDate, "");
  EXPECT_EQ(startPeriod, "Итого за II квартал");
  std::string code;
  int32_t kind = -1;
  // CardAdd leaves the new card's row selected, which is how the test learns the code it was
  // given.
  ASSERT_TRUE(view.ItemCode.EntryGet(view.RowSelected(), kind, code)) << "the new row is selected";
  EXPECT_EQ(kind, 0);
  const auto card = Card("Raz4.LXB", code);
  ASSERT_FALSE(card.empty()) << code;
  EXPECT_EQ(card.at("ДД"), "20170520");
  EXPECT_EQ(card.at("ДН"), "7");
  EXPECT_EQ(card.at("ДС"), "Итого за II квартал");
  EXPECT_EQ(card.at("УП"), "100.00");
  EXPECT_EQ(card.at("УС"), "0.50");
  // Nobody enters this sum: it is worked out from the amounts on saving, 100.00 + 0.50.
  EXPECT_EQ(card.at("УИ"), "100.50");
  std::string total;
  // Column 11 is the last of Section 4's seven amounts and row 18 the year.
  view.CellGet(11, 18, "", total);
  EXPECT_EQ(total, "100.50") << "the list was read again";
}

TEST_F(BookCardFormTest, EntriesAndPaymentsAreStoredWithTwoDecimalsAndTheirDates) {
  // Section 5 keeps the content under "ДП" where Section 1 uses "ДС", so each case lists its own
  // keys. The cut to two decimals applies on saving as well: 1500.509 is stored as 1500.50, and an
  // amount left empty as 0.00.
  const struct {
    const TEntrySection *Section;
    std::vector<const char *> Amounts;
    std::map<std::string, std::string> Stored;
  } cases[] = {
      {&BookSection(),
       {"1500.509", ""},
       {{"ДД", "20170305"}, {"ДН", "12"}, {"ДС", "Выручка"}, {"УД", "1500.50"}, {"УР", "0.00"}}},
      {&TorgSection(),
       {"600"},
       {{"ДД", "20170305"}, {"ДН", "12"}, {"ДП", "Выручка"}, {"ДУ", "600.00"}}},
  };
  for (const auto &c : cases) {
    QWidget panel;
    TPeriodTotalsView view(&panel, *c.Section, Doc);
    view.ColumnsDefine();
    view.Use->FileNameSet(Tmp / c.Section->File);
    ASSERT_TRUE(view.Use->BaseControl(true, true, true));
    view.ListLoad(false, true, true, true);
    // No row is selected, so the card does not start from a total's caption and sums.
    view.RowSelect(-1);
    User().In(c.Section->FormName).Then([&c](QDialog *f) {
      auto *form = static_cast<TFormEntryJob *>(f);
      TextSet(form->EditDMY, "05.03.2017");
      TextSet(form->EditDoc, "12");
      TextSet(form->EditContent, " Выручка ");
      for (size_t i = 0; i < c.Amounts.size(); ++i)
        form->Amounts[i]->setText(CpToQt(c.Amounts[i]));
      ClickButton(f, "BitBtnOK");
    });
    view.CardAdd();
    int32_t kind = -1;
    std::string code;
    ASSERT_TRUE(view.ItemCode.EntryGet(view.RowSelected(), kind, code));
    auto card = Card(c.Section->File, code);
    // The maps are compared whole, so a field stored in excess fails as surely as a missing one;
    // only this key is taken out first.
    card.erase("К");
    EXPECT_EQ(card, c.Stored) << c.Section->File;
  }
}

} // namespace
} // namespace usnbook::test
