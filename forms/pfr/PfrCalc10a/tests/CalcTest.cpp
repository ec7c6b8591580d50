// The row buttons of the 2010 calculation over a window that is not shown: row totals, the "<"
// period totals, the shares of 4.2 to 4.4, section 1's accruals from sections 2 and 3, and the
// contributions at the 2010 and 2011 rates with their question.
#include "forms/pfr/PfrCalc10a/Calc.h"
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/pfr/PfrCalc10a/Edition.h"
#include "forms/pfr/PfrCalc10a/FormMain.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>

#include <array>

namespace pfrcalc10a {
namespace {

// The host is a function-local static: it is built at the first call and then shared by the tests
// here. Edition receives the function rather than the object, because the host does not exist yet
// while Edition runs. Edition must therefore not call it at once: entering CalcHost again during
// the static's initialisation is undefined behaviour.
kit::THost &CalcHost() {
  static kit::THost host(Edition(CalcHost));
  return host;
}

using TCells = std::vector<std::pair<const char *, const char *>>;

// One press of a row button: the cells typed beforehand and the cells expected afterwards, by key.
// A cell that After leaves out is not tested, so a column that must stay or become empty has to be
// listed with "".
struct TButtonCase {
  const char *Title, *Button;
  TCells Before, After;
};

class PfrCalc10aCalcTest : public TKitFixture {
protected:
  PfrCalc10aCalcTest() { LxMsgInstall(); }
  TLxIni Ini;
  // These values open the form. The tests whose result hangs on the year still write it into
  // EditYear themselves.
  TDocValues Values = {"РСВ-1", "\\ \\1", "2010", "12", "0", "20110115", "1"};
  // Each case gets a form of its own, so cells left by one case cannot feed the totals of the
  // next.
  void Cases(const std::vector<TButtonCase> &Cases) {
    for (const TButtonCase &c : Cases) {
      SCOPED_TRACE(c.Title);
      TFormMain f(CalcHost(), Ini, Values);
      // The defaults go in before the cells of the case, so that the typed cells have the last
      // word.
      f.CalcDefaultsSet();
      for (const auto &[key, text] : c.Before)
        f.CellSet(key, text);
      EXPECT_TRUE(RowButtonRun(f, c.Button));
      for (const auto &[key, text] : c.After)
        EXPECT_EQ(f.Cell(key), text) << key;
      // Neither typing through CellSet nor the calculation marks the form as changed; the import,
      // in its own test, does.
      EXPECT_FALSE(f.Modified);
    }
  }
};

// An empty cell counts as 0 in the totals: 220 is 1000 - 100 - 50.5 = 849.5 although 217 is empty,
// and a column with nothing in it becomes "0". A total may be negative, as 10 - 12.5 = -2.5 in row
// 530. The "<" buttons put column B and the months 4 to 6 of their row into column 3: 100 + 1.25 +
// 2 = 103.25.
TEST_F(PfrCalc10aCalcTest, RowTotalsAndShares) {
  // The shares differ in how they treat the base. Row 423 gives 1 of 3 as 33, without a fraction,
  // and a base of 0 or none wipes the old 9. Row 426 takes 0.2 of 0.4 as 50 in column 3 but gives
  // nothing in column 4. Row 432 rounds first and writes the rounded income back: 905.60 becomes
  // 906, so the share of 1000 is 90.60000 and not 90.56000. In 437 the base 0.3 rounds to 0, which
  // empties the share.
  Cases({
      {"130 adds 100, 110 and 120",
       "Button1_130_2",
       {{"1_100_3", "1.5"}, {"1_120_3", "1.25"}, {"1_110_6", "100.5"}},
       {{"1_130_3", "2.75"}, {"1_130_6", "100.5"}, {"1_130_4", "0"}}},
      {"an empty section gives 0 in column B too",
       "Button2_200_2",
       {},
       {{"2_200_B", "0"}, {"2_200_6", "0"}}},
      {"220 is 201 less 211, 214 and 217",
       "Button2_220_2",
       {{"2_201_4", "1000"}, {"2_211_4", "100"}, {"2_214_4", "50.5"}},
       {{"2_220_4", "849.5"}}},
      {"150 is 130 less 140",
       "Button1_150_2",
       {{"1_130_5", "1.5"}, {"1_140_5", "1.25"}},
       {{"1_150_5", "0.25"}}},
      {"530 in both columns",
       "Button5_530_2",
       {{"5_510_4", "10"}, {"5_520_4", "12.5"}},
       {{"5_530_4", "-2.5"}, {"5_530_3", "0"}}},
      {"< adds the previous period and the months",
       "Button2_201",
       {{"2_201_B", "100"}, {"2_201_4", "1.25"}, {"2_201_6", "2"}},
       {{"2_201_3", "103.25"}}},
      {"< with nothing gives 0", "Button3_394", {}, {{"3_394_3", "0"}}},
      {"< of 4.2's payroll", "Button4_427", {{"4_427_5", "7"}}, {{"4_427_3", "7"}}},
      {"423 a whole share; a zero or empty base empties it",
       "Button4_423_2",
       {{"4_421_4", "3"}, {"4_422_4", "1"}, {"4_421_5", "0"}, {"4_422_5", "1"}, {"4_423_6", "9"}},
       {{"4_423_4", "33"}, {"4_423_5", ""}, {"4_423_6", ""}}},
      {"a base of 0.4 counts in column 3 of 426, not in column 4",
       "Button4_426_2",
       {{"4_424_3", "0.4"}, {"4_425_3", "0.2"}, {"4_424_4", "0.4"}, {"4_425_4", "0.2"}},
       {{"4_426_3", "50"}, {"4_426_4", ""}}},
      {"429 rounds its base in column 3",
       "Button4_429_2",
       {{"4_427_3", "0.4"}, {"4_428_3", "0.2"}},
       {{"4_429_3", ""}}},
      {"432 rounds 431 first",
       "Button4_3_432_2",
       {{"4_3_430_3", "1000"}, {"4_3_431_3", "905.60"}},
       {{"4_3_431_3", "906"}, {"4_3_432_3", "90.60000"}}},
      {"437 with 435 of 0.3 empties",
       "Button4_4_437_2",
       {{"4_4_435_3", "0.3"}, {"4_4_436_3", "0.2"}, {"4_4_437_3", "5"}},
       {{"4_4_435_3", "0"}, {"4_4_436_3", "0"}, {"4_4_437_3", ""}}},
  });
}

TEST_F(PfrCalc10aCalcTest, Section1FromSections2And3) {
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  // Rows and columns change places on the way to section 1. The contribution's row picks the
  // column there: 241, 341 and 391 go to column 3, 242 and 392 to 4, 343 to 5, 244 to 6. The
  // source column picks the row: 3 goes to 110, B to 11B, and 4, 5 and 6 to 111, 112 and 113.
  for (const auto &[key, text] : TCells{{"2_241_3", "10"},
                                        {"3_341_3", "5"},
                                        {"3_391_3", "1.5"},
                                        {"2_244_B", "2"},
                                        {"2_242_4", "1"},
                                        {"3_392_5", "2"},
                                        {"3_343_6", "3"},
                                        {"1_130_3", "77"}})
    f.CellSet(key, text);
  // The answer is scripted before the call, because the question has to be answered before the
  // call returns.
  User().In("Внимание!").Answer(mrCancel);
  Button1_From2_3Click(f);
  // Cancelled, the sums of sections 2 and 3 are not taken over, although 16.5 was there to take.
  EXPECT_EQ(f.Cell("1_110_3"), "");
  User().In("Внимание!").Then([](QDialog *d) {
    EXPECT_EQ(BoxText(d), "\rВзять начисления из Разделов 2 и 3?\r");
    d->done(mrOK);
  });
  // The button on section 1's page, by its name.
  auto *take = qobject_cast<QPushButton *>(f.Control("Button1_From2_3"));
  ASSERT_NE(take, nullptr);
  take->click();
  // Nothing pending means the question did come; otherwise the expectations inside the script
  // would have been skipped unnoticed.
  EXPECT_EQ(User().Pending(), 0u);
  // Cell 1_110_3 is 10 + 5 + 1.5 from the three sections' rows, and 1_114_4 is the sum of 111 to
  // 113 in its column, 1 + 2 = 3. Row 130 keeps its typed 77: taking the accruals does not
  // recompute the section's totals.
  for (const auto &[key, text] : TCells{{"1_110_3", "16.5"},
                                        {"1_11B_6", "2"},
                                        {"1_111_4", "1"},
                                        {"1_112_4", "2"},
                                        {"1_113_5", "3"},
                                        {"1_114_4", "3"},
                                        {"1_130_3", "77"}})
    EXPECT_EQ(f.Cell(key), text) << key;
}

TEST(PfrCalc10aRatesTest, RatesByYearAndCode) {
  struct TCase {
    int Year, Code;
    bool Known;
    TRates Rates;
  };
  // The six texts are insurance and funded part for those born in 1966 or earlier, the same pair
  // for 1967 or later, then the federal and the territorial medical rate. A false result still
  // fills them: 2012 gives the fallback rates that the contribution question then offers.
  for (const TCase &c : std::vector<TCase>{
           {2010, 1, true, {"20", "0", "14", "6", "1.1", "2"}},
           {2010, 2, true, {"15.8", "0", "9.8", "6", "1.1", "1.2"}},
           {2010, 5, true, {"14", "0", "8", "6", "0", "0"}},
           {2010, 4, true, {"10.3", "0", "4.3", "6", "0", "0"}},
           {2010, 7, true, {"20", "0", "14", "6", "1.1", "2"}},
           {2011, 5, true, {"26", "0", "20", "6", "3.1", "2"}},
           {2011, 51, true, {"26", "0", "20", "6", "3.1", "2"}},
           {2011, 36, true, {"8", "0", "2", "6", "2", "2"}},
           {2011, 7, true, {"18", "0", "12", "6", "3.1", "2"}},
           {2011, 10, true, {"14", "0", "8", "6", "0", "0"}},
           {2012, 1, false, {"26", "0", "20", "6", "5.1", "0"}},
       }) {
    SCOPED_TRACE(std::to_string(c.Year) + " " + std::to_string(c.Code));
    TRates r;
    EXPECT_EQ(RatesOf(c.Year, c.Code, r), c.Known);
    EXPECT_EQ(r, c.Rates);
  }
}

TEST_F(PfrCalc10aCalcTest, ContributionsAtTheRates) {
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  TextSet(f.EditYear, "2010");
  // Row 220 is the pension base of the older, 221 that of the younger and 230 the medical base.
  // Column 3 gets a base too, to show that the button of the months leaves that column alone.
  for (const auto &[key, text] : TCells{
           {"2_220_4", "10000"}, {"2_221_4", "5000"}, {"2_230_5", "333.33"}, {"2_230_3", "10000"}})
    f.CellSet(key, text);
  User().In("Внимание!").Then([](QDialog *d) {
    EXPECT_EQ(BoxText(d), "\rВыполнить расчет начисленных страховых взносов\rпо установленным "
                          "ставкам для кода тарифа (01)?\rПФР для 1966 и старше: 20%, 0%\rПФР для "
                          "1967 и моложе: 14%, 6%\rФФОМС: 1.1%\rТФОМС: 2%\r");
    d->done(mrOK);
  });
  EXPECT_TRUE(RowButtonRun(f, "Button2_Calc"));
  // Worked at code 01: 10000 at 20% and 5000 at 14% make 2700.00, and 5000 at 6% makes 300.00.
  // 333.33 at 1.1% is 3.66663, written 3.67. Month 6 has no bases and gets 0.00 instead of staying
  // empty.
  for (const auto &[key, text] : TCells{{"2_241_4", "2700.00"},
                                        {"2_242_4", "300.00"},
                                        {"2_243_5", "3.67"},
                                        {"2_244_5", "6.67"},
                                        {"2_241_6", "0.00"},
                                        {"2_243_3", ""}})
    EXPECT_EQ(f.Cell(key), text) << key;

  // Code 02 of 2010 in the total column.
  f.Combo("ComboBoxKod")->setCurrentIndex(1);
  User().In("Внимание!").Answer(mrOK);
  EXPECT_TRUE(RowButtonRun(f, "Button2_Calc3"));
  // The code is read from section 2's list at the press: 10000 at 1.2% gives 120.00 in row 244,
  // where code 01 would have given 200.00.
  EXPECT_EQ(f.Cell("2_243_3"), "110.00");
  EXPECT_EQ(f.Cell("2_244_3"), "120.00");

  // 2012, no year, or one that does not begin with its digits: the notice, then the fallback
  // rates offered; cancelled, nothing changes.
  for (const char *year : {"2012", "", " 2010"}) {
    SCOPED_TRACE(year);
    TextSet(f.EditYear, year);
    // Two boxes are expected in this order. Closing the notice with mrCancel does not end the
    // calculation; the question still follows, and its own cancel is what stops it.
    User()
        .In("Сообщение")
        .Then([](QDialog *d) {
          EXPECT_EQ(BoxText(d), "\rДля 2012 и последующих годов отключено!\r");
          d->done(mrCancel);
        })
        .In("Внимание!")
        .Then([](QDialog *d) {
          EXPECT_NE(BoxText(d).find("ПРЕДЫДУЩЕГО ПЕРИОДА\rпо установленным ставкам для кода "
                                    "тарифа (02)?\rПФР для 1966 и старше: 26%, 0%\rПФР для 1967 "
                                    "и моложе: 20%, 6%\rФФОМС: 5.1%\rТФОМС: 0%\r"),
                    std::string::npos)
              << BoxText(d);
          d->done(mrCancel);
        });
    // A known sum stands in the target cell, so that a calculation run in spite of the cancel
    // would show.
    f.CellSet("2_241_B", "1.00");
    EXPECT_TRUE(RowButtonRun(f, "Button2_CalcB"));
    EXPECT_EQ(f.Cell("2_241_B"), "1.00");
    EXPECT_EQ(User().Pending(), 0u);
  }
}

// The 2010 section 2 page sets each contribution button under the columns it computes, below
// row 244: "Расчет..." under the total's column 3, the other "Расчет..." under the previous
// period's B, "Расчет по ставкам..." over the three months; a click runs its column.
TEST_F(PfrCalc10aCalcTest, TheContributionButtonsOf2010StandUnderTheirColumns) {
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  // Gives row, column, row span and column span in the grid that holds the widget. A widget that
  // is missing or in no grid gives row and column -1, so the comparison one row below a cell
  // cannot pass by accident.
  const auto place = [&f](const char *Name) {
    QWidget *w = f.Control(Name);
    std::array<int, 4> at = {-1, -1, 0, 0};
    if (!w)
      return at;
    // The parent may hold several grids, nested ones too; the one that holds the widget directly
    // is the one where indexOf is not negative.
    for (QGridLayout *grid : w->parentWidget()->findChildren<QGridLayout *>())
      if (grid->indexOf(w) >= 0)
        grid->getItemPosition(grid->indexOf(w), &at[0], &at[1], &at[2], &at[3]);
    return at;
  };
  const struct {
    const char *Button, *Caption, *Cell;
    int Span;
  } cases[] = {{"Button2_Calc3", "Расчет...", "Edit2_244_3", 1},
               {"Button2_CalcB", "Расчет...", "Edit2_244_B", 1},
               {"Button2_Calc", "Расчет по ставкам...", "Edit2_244_4", 3}};
  for (const auto &c : cases) {
    auto *b = qobject_cast<QPushButton *>(f.Control(c.Button));
    ASSERT_NE(b, nullptr) << c.Button;
    EXPECT_EQ(QtToCp(b->text()), c.Caption);
    const auto button = place(c.Button), cell = place(c.Cell);
    EXPECT_EQ(button[0], cell[0] + 1) << c.Button;
    EXPECT_EQ(button[1], cell[1]) << c.Button;
    EXPECT_EQ(button[3], c.Span) << c.Button;
  }
  // The first month's column plus 2 is the third month's, so the span of 3 covers columns 4, 5 and
  // 6.
  EXPECT_EQ(place("Edit2_244_6")[1], place("Button2_Calc")[1] + 2);
  TextSet(f.EditYear, "2010");
  f.CellSet("2_230_B", "10000");
  User().In("Внимание!").Answer(mrOK);
  // A real click instead of RowButtonRun, which tests that the button is connected to its own
  // column: 10000 at 1.1% lands in B, and column 3 stays empty.
  qobject_cast<QPushButton *>(f.Control("Button2_CalcB"))->click();
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(f.Cell("2_243_B"), "110.00");
  EXPECT_EQ(f.Cell("2_243_3"), "");
}

} // namespace
} // namespace pfrcalc10a
