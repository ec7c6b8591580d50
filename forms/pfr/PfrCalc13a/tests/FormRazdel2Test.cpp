// The section 2.1 block of the 2013 form: its seven rates by code and year, the rate memo, the
// sum and contribution rows with the running split of the months, and the check of rows 201
// to 203 against row 260.
#include "forms/pfr/PfrCalc13a/FormRazdel2.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/pfr/common/tests/ButtonsPlaced.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace pfrcalc13a {
namespace {

using TCells = std::map<std::string, std::string>;

// Checks that a year other than 2013 is reported as unknown and still gets a full set of rates,
// the same for code 01 in 2012 as for code 09 in 2014.
TEST(PfrCalc13aRates, ByYearAndCode) {
  const struct {
    const char *Year, *Code;
    bool Known;
    // Order of the seven rates, in percent: two for the older persons, two for the younger, two
    // above the limit, then the medical one. In each row here the older pair and the younger pair
    // add up to the same total, as 22 + 0 = 16 + 6 for code 01 and 21.6 + 0 = 15.6 + 6 for code
    // 09.
    TRates2013 Rates;
  } cases[] = {
      {"2013", "01", true, {"22", "0", "16", "6", "10", "0", "5.1"}},
      {"2013", "52", true, {"22", "0", "16", "6", "10", "0", "5.1"}},
      {"2013", "77", true, {"22", "0", "16", "6", "10", "0", "5.1"}},
      {"2013", "19", true, {"21", "0", "15", "6", "0", "0", "3.7"}},
      {"2013", "36", true, {"8", "0", "2", "6", "0", "0", "4"}},
      {"2013", "13", true, {"20", "0", "14", "6", "0", "0", "0"}},
      {"2013", "09", true, {"21.6", "0", "15.6", "6", "0", "0", "3.5"}},
      {"2013", "10", true, {"14", "0", "8", "6", "0", "0", "0"}},
      {"2013", "14", true, {"22", "0", "16", "6", "0", "0", "5.1"}},
      {"2013", "15", true, {"0", "0", "0", "0", "0", "0", "0"}},
      {"2012", "01", false, {"26", "0", "20", "6", "10", "0", "5.1"}},
      {"2014", "09", false, {"26", "0", "20", "6", "10", "0", "5.1"}},
  };
  for (const auto &c : cases) {
    TRates2013 r;
    EXPECT_EQ(Rates2013Of(c.Year, c.Code, r), c.Known) << c.Year << c.Code;
    // Compared even where the function returned false, because the contribution rows go on to
    // compute with those fallback rates.
    EXPECT_EQ(r, c.Rates) << c.Year << c.Code;
  }
}

// Cells are keyed by row and column in one string: "240k3b" is row 240, column k3b. The row number
// always takes the first three characters, so a key with a shorter row would be split in the wrong
// place.
class FormRazdel2Test : public TKitFixture {
protected:
  FormRazdel2Test() { LxMsgInstall(); }
  // A block of Code in Year with the given cells, then the buttons pressed in order.
  void Press(TFormRazdel2 &F, const std::string &Code, const TCells &Cells,
             std::initializer_list<const char *> Buttons) {
    // The code is chosen before the cells are filled, so that the values land in the block of that
    // code. findText gives -1 for a code not in the list, which leaves the combo box with nothing
    // selected.
    F.ComboBoxR2KodTarif->setCurrentIndex(F.ComboBoxR2KodTarif->findText(CpToQt(Code)));
    for (const auto &[cell, value] : Cells)
      F.CellSet(cell.substr(0, 3), cell.substr(3), value);
    // The buttons run in the order given, since a later row may read what an earlier one wrote. A
    // failed ASSERT_TRUE leaves this helper only; the calling test goes on to its own checks.
    for (const char *b : Buttons)
      ASSERT_TRUE(F.RowButtonRun(b)) << b;
  }
  // Compares the cell texts, so "0" and "0.00" differ. Cells that are not listed go unchecked.
  void Expect(TFormRazdel2 &F, const TCells &Expected) {
    for (const auto &[cell, value] : Expected)
      EXPECT_EQ(F.Cell(cell.substr(0, 3), cell.substr(3)), value) << cell;
  }
};

// The 2013 block's "Отменить" stands 4 pixels from the panel's right edge, "Сохранить" 4 left of
// it.
TEST_F(FormRazdel2Test, TheButtonsOf2013) {
  TFormRazdel2 f;
  EXPECT_EQ(pfr::ButtonGapsOf(f), std::make_pair(4, 4));
}

// The 2013 block reads a cell by its digits alone on either side of the first point: its sums,
// its contributions and a cell left.
TEST_F(FormRazdel2Test, TheBlockReadsTheDigitsOfACell) {
  TFormRazdel2 f;
  f.Year = "2013";
  // "1 000" is read as 1000 and "2,000.5" as 2000.5. Row 250 is then 1000 * 22% + 2000.5 * 16% =
  // 220 + 320.08 = 540.08, and row 251 is 2000.5 * 6% = 120.03.
  Press(f, "01", {{"240k3", "1 000"}, {"241k3", "2,000.5"}}, {"ButtonR2s250k2", "ButtonR2s251k2"});
  Expect(f, {{"250k3", "540.08"}, {"251k3", "120.03"}});
  f.CellSet("240", "k4", "5 400");
  // Leaving the cell rewrites its text: the blank is dropped and two decimals are added.
  EditExitRun(f.findChild<QLineEdit *>(QStringLiteral("EditR2s240k4")));
  EXPECT_EQ(f.Cell("240", "k4"), "5400.00");
}

TEST_F(FormRazdel2Test, TheMemoByYear) {
  TFormRazdel2 f;
  f.Year = "2013";
  f.ComboBoxR2KodTarif->setCurrentIndex(0);
  f.ComboBoxR2KodTarifChange();
  // The memo shows the seven rates in the order of the table: a pair for each of the first three
  // lines, then the medical rate alone.
  EXPECT_EQ(QtToCp(f.MemoKodTarifInfo->toPlainText()),
            "ПФР для 1966 и старше: 22%, 0%\nПФР для 1967 и моложе: 16%, 6%\n"
            "ПФР при превышении базы: 10%, 0%\nФФОМС: 5.1%");
  // The code stays as it was and only the year changes, so the notice that replaces the rates
  // comes from the year.
  f.Year = "2012";
  f.ComboBoxR2KodTarifChange();
  EXPECT_EQ(QtToCp(f.MemoKodTarifInfo->toPlainText()),
            "Для (2012) года определение тарифов временно ОТКЛЮЧЕНО!");
}

// The total in k3 is computed from the base's own k3, not from its months: a lone 1000.00 in 240k3
// gives 220.00. With both bases, row 250 is 1000 * 22% + 1000 * 16% = 380.00, and row 251 takes
// the younger persons' 6%, 60.00.
TEST_F(FormRazdel2Test, SumAndContributionRows) {
  const struct {
    const char *Title, *Code;
    // In the growth case the base runs 0.02, 0.04, 0.06, 0.08 over k3b to k6. At 22% that rounds
    // to 0.00, 0.01, 0.01, 0.02, and each column gets the step from the one before: 0.00, 0.01,
    // 0.00, 0.01. The columns thus add up to the total of 0.02, while rounding each month's 0.0044
    // by itself would give zeros.
    TCells Cells;
    // Order matters in the case of bases and medical rows: 275 needs 271 to 274, and 276 needs
    // 275. There 275 is 310 - 6 - 4 - 5 = 295.00, and 276 is 295 * 5.1% = 15.045, a half that
    // rounds up to 15.05.
    std::vector<const char *> Buttons;
    // Row 240 of the same case takes rows 201 and 203 less their deductions: 100 + 10 - 1 - 3 - 4
    // - 5 = 97.00. Row 241 takes row 202 less row 212: 200 - 2 = 198.00.
    TCells Expected;
  } cases[] = {
      {"row 250 of the older persons' base",
       "01",
       {{"240k3", "1000.00"}},
       {"ButtonR2s250k2"},
       {{"250k3", "220.00"}}},
      {"row 250 of both bases, 251 of the younger",
       "01",
       {{"240k3", "1000.00"}, {"241k3", "1000.00"}},
       {"ButtonR2s250k2", "ButtonR2s251k2"},
       {{"250k3", "380.00"}, {"251k3", "60.00"}}},
      {"the months as growth of the rounded running amount",
       "01",
       {{"240k3", "0.08"},
        {"240k3b", "0.02"},
        {"240k4", "0.02"},
        {"240k5", "0.02"},
        {"240k6", "0.02"}},
       {"ButtonR2s250k2"},
       {{"250k3", "0.02"},
        {"250k3b", "0.00"},
        {"250k4", "0.01"},
        {"250k5", "0.00"},
        {"250k6", "0.01"}}},
      {"halves away from zero", "01", {{"240k3", "0.25"}}, {"ButtonR2s250k2"}, {{"250k3", "0.06"}}},
      {"negative halves", "01", {{"240k3", "-0.25"}}, {"ButtonR2s250k2"}, {{"250k3", "-0.06"}}},
      {"code 14 has no rate above the limit",
       "14",
       {{"231k3", "100.00"}, {"232k4", "50.00"}},
       {"ButtonR2s252k2"},
       {{"252k3", "0.00"}, {"252k4", "0.00"}}},
      {"code 01 above the limit",
       "01",
       {{"231k3", "100.00"}, {"232k3", "50.00"}, {"233k3", "50.00"}},
       {"ButtonR2s252k2"},
       {{"252k3", "20.00"}}},
      {"code 15 computes zeros",
       "15",
       {{"240k3", "100.00"}, {"275k3", "100.00"}},
       {"ButtonR2s250k2", "ButtonR2s276k2"},
       {{"250k3", "0.00"}, {"276k3", "0.00"}}},
      {"bases and medical rows",
       "01",
       {{"201k3", "100.00"},
        {"202k3", "200.00"},
        {"203k3", "10.00"},
        {"211k3", "1.00"},
        {"212k3", "2.00"},
        {"213k3", "3.00"},
        {"221k3", "4.00"},
        {"231k3", "5.00"}},
       {"ButtonR2s240k2", "ButtonR2s241k2", "ButtonR2s271k2", "ButtonR2s272k2", "ButtonR2s273k2",
        "ButtonR2s274k2", "ButtonR2s275k2", "ButtonR2s276k2"},
       {{"240k3", "97.00"},
        {"241k3", "198.00"},
        {"271k3", "310.00"},
        {"272k3", "6.00"},
        {"273k3", "4.00"},
        {"274k3", "5.00"},
        {"275k3", "295.00"},
        {"276k3", "15.05"}}},
      {"the total of a row, its months first",
       "01",
       {{"201k3b", "10"}, {"201k4", "1.5"}},
       {"ButtonR2s201"},
       {{"201k3", "11.50"}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Title);
    TFormRazdel2 f;
    f.Year = "2013";
    f.CellsClear();
    // No buttons are passed here; they run below under EXPECT_TRUE, so a button that fails is
    // reported and the case still compares its cells.
    Press(f, c.Code, c.Cells, {});
    for (const char *b : c.Buttons)
      EXPECT_TRUE(f.RowButtonRun(b)) << b;
    Expect(f, c.Expected);
  }
}

TEST_F(FormRazdel2Test, AnotherYearTellsAndComputesWithTheFallbackRates) {
  const struct {
    // Row250 is the fallback at work for both years: 1000 * 26% + 1000 * 20% = 460.00, where 2013
    // would give 380.00.
    const char *Year, *Text, *Row250;
  } cases[] = {{"2012", "\rДля 2010-2012 годов применяется другая форма!\r", "460.00"},
               {"2014", "\rОпределение тарифов для (2014) года временно ОТКЛЮЧЕНО!\r", "460.00"}};
  for (const auto &c : cases) {
    TFormRazdel2 f;
    f.Year = c.Year;
    std::string text;
    // The answer is queued before Press, because the message comes up while Press is running.
    // Cancelling it does not stop the computation, as the check of row 250 shows.
    User().In("Сообщение").Then([&text](QDialog *d) {
      // Line feeds become carriage returns, so that the text can be compared with the form written
      // in the cases.
      text = StrCharReplace(BoxText(d), '\n', '\r');
      d->done(mrCancel);
    });
    Press(f, "01", {{"240k3", "1000.00"}, {"241k3", "1000.00"}}, {"ButtonR2s250k2"});
    // Nothing left pending proves that the message did appear; without this a missing message
    // would show only as an empty text.
    EXPECT_EQ(User().Pending(), 0u);
    EXPECT_EQ(text, c.Text);
    EXPECT_EQ(f.Cell("250", "k3"), c.Row250) << c.Year;
    User().Reset();
  }
}

// A new block's cells are empty: the sum rows write "0" with no decimals in every column, and
// the contributions carry on from there with two.
TEST_F(FormRazdel2Test, ANewBlocksEmptyCellsSumToBareZeros) {
  TFormRazdel2 f;
  f.Year = "2013";
  Press(f, "52", {}, {"ButtonR2s240k2", "ButtonR2s241k2", "ButtonR2s275k2"});
  // Row 201 must stay an empty string: the sums read their source rows and write nothing back to
  // them.
  for (const char *c : {"k3", "k3b", "k4", "k5", "k6"})
    Expect(f, {{std::string("240") + c, "0"},
               {std::string("241") + c, "0"},
               {std::string("275") + c, "0"},
               {std::string("201") + c, ""}});
  Press(f, "53", {{"240k3", "1000.00"}}, {"ButtonR2s250k2"});
  Expect(f, {{"250k3", "220.00"}, {"250k4", "0.00"}});
}

// Row 260 empty while 201 to 203 hold amounts: graphs 4, 5, 6 and 3 in turn; "Оставить так"
// goes on, "Вернуться" stops with the focus on row 260 of that graph.
TEST_F(FormRazdel2Test, TheCheckOfRow260) {
  TFormRazdel2 f;
  f.Year = "2013";
  // One filled row of the three is enough to require row 260 in that graph: here row 201 alone in
  // graph 4 and row 203 alone in graph 5.
  f.CellSet("201", "k4", "100.00");
  f.CellSet("203", "k5", "100.00");
  // This amount stands in the previous period's column, and 260k3b is left empty to the end; the
  // last ValuesCheck passes all the same.
  f.CellSet("202", "k3b", "5.00");
  std::vector<std::string> texts;
  // The two answers are used up in the order queued: the first meets the warning for graph 4, the
  // second the one for graph 5.
  User().In("Внимание!").Then([&texts](QDialog *d) {
    texts.push_back(StrCharReplace(BoxText(d), '\n', '\r'));
    d->done(mrCancel); // "Оставить так"
  });
  User().In("Внимание!").Then([&texts](QDialog *d) {
    texts.push_back(StrCharReplace(BoxText(d), '\n', '\r'));
    d->done(mrOK); // "Вернуться"
  });
  // Mind the codes: mrOK is the answer that goes back and makes the check fail, while mrCancel
  // accepts the gap and lets it move on to the next graph.
  EXPECT_FALSE(f.ValuesCheck());
  EXPECT_EQ(User().Pending(), 0u);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "\rЕсли в строках \"201, 202, 203\" есть значение,\rто строка \"260\" должна "
                      "быть заполнена.\rОшибка в графе 4!\r");
  EXPECT_NE(texts[1].find("Ошибка в графе 5!"), std::string::npos);
  // With row 260 filled in both graphs the check passes with no answer queued.
  f.CellSet("260", "k4", "1");
  f.CellSet("260", "k5", "1");
  EXPECT_TRUE(f.ValuesCheck());
}

// The 2013 block reads as the form: the heads and numbers of its columns, the shared caption
// of a run of rows beside each row's own, the single rows' captions, the formulas and the
// codes, each on its named label on the line of its cells.
TEST_F(FormRazdel2Test, TheBlockShowsTheFormsWording) {
  TFormRazdel2 f;
  EXPECT_EQ(QtToCp(f.windowTitle()), "Раздел 2");
  QGridLayout *grid = f.Fields.Grid(0);
  // Finds where a widget stands in the grid. A widget nested in a panel is not an item of the grid
  // itself, so the loop climbs to the ancestor that is. If there is none, the result is row -1
  // with a span of 0, which no expected place matches.
  const auto place = [grid](QWidget *W) {
    while (W && grid->indexOf(W) < 0)
      W = W->parentWidget();
    int row = -1, column = -1, rows = 0, columns = 0;
    if (W)
      grid->getItemPosition(grid->indexOf(W), &row, &column, &rows, &columns);
    return std::array<int, 3>{row, column, rows};
  };
  const auto label = [&f](const std::string &Name) {
    QLabel *l = f.findChild<QLabel *>(CpToQt(Name));
    // A missing label yields a text with its name in it, so the comparison fails readably instead
    // of reading through a null pointer.
    return l ? QtToCp(l->text()) : "<" + Name + " missing>";
  };
  // Places are compared with the line of the row's own k3 cell, so the test does not depend on
  // absolute grid positions.
  const auto lineOf = [&](const std::string &Row) {
    return place(f.findChild<QLineEdit *>(CpToQt("EditR2s" + Row + "k3")))[0];
  };
  // Label, text, the row whose line it stands on, the rows it spans.
  const struct {
    const char *Name, *Text, *Row;
    // A caption shared by a run of rows spans them from the first on: 3 for rows 201 to 203, 2 for
    // rows 240 and 241.
    int Rows;
  } cases[] = {
      {"LabelR2s201k1a",
       "Сумма выплат и иных вознаграждений, начисленных в пользу физических лиц, в "
       "соответствии со статьей 7 Федерального закона от 24.07.2009 №212-ФЗ и в соответствии с "
       "межгосударственными соглашениями",
       "201", 3},
      {"LabelR2s202k1b", "1967 г.р. и моложе", "202", 1},
      {"LabelR2s233k1b",
       "иностранные граждане и лица без гражданства, временно проживающие/пребывающие на "
       "территории РФ",
       "233", 1},
      {"LabelR2s240k1a",
       "База для начисления страховых взносов на обязательное пенсионное страхование", "240", 2},
      {"LabelR2s250k1a", "Начислено страховых взносов на обязательное пенсионное страхование",
       "250", 3},
      {"LabelR2s252k1b",
       "с сумм, превышающих предельную величину базы для начисления страховых взносов", "252",
       1},
      {"Label1", "(с.240*тариф+с.241*тариф)", "250", 1},
      {"Label3", "((с.231+с.232+с.233)*тариф)", "252", 1},
      {"Label4", "(с.275*тариф)", "276", 1},
      {"LabelR2s261k1",
       "в том числе количество физических лиц, выплаты которым превысили предельную величину "
       "базы для начисления страховых взносов  (чел.)",
       "261", 1},
      {"LabelR2s275k1",
       "База для начисления страховых взносов на обязательное медицинское страхование "
       "(с.271-с.272-с.273-с.274)",
       "275", 1},
      {"LabelR2s260k2", "260", "260", 1},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(label(c.Name), c.Text);
    QWidget *w = f.findChild<QLabel *>(CpToQt(c.Name));
    EXPECT_EQ(place(w)[0], lineOf(c.Row)) << c.Name;
    EXPECT_EQ(place(w)[2], c.Rows) << c.Name;
  }
  // The heads and column numbers.
  for (const auto &[name, text] :
       std::vector<std::pair<const char *, const char *>>{
           {"LabelR2a", "2.1. Расчет страховых взносов по тарифу"},
           {"LabelR2b", "На обязательное пенсионное страхование"},
           {"LabelR2c", "На обязательное медицинское страхование"},
           {"LabelR2KodTarif", "Код тарифа"},
           {"LabelR2sA1", "Наименование показателя"},
           {"LabelR2sA2", "Код строки"},
           {"LabelR2sA3", "Всего с начала расчетного периода"},
           {"LabelR2sA3b", "Предыдущий период"},
           {"LabelR2sA4", "В том числе за последние три месяца отчетного периода"},
           {"LabelR2sB5", "2 месяц"},
           {"LabelR2sC1", "1"},
           {"LabelR2sC6", "6"}})
    EXPECT_EQ(label(name), text);
  // Each part's heading stands on the line directly above its first row, 201 for pensions and 271
  // for medical insurance.
  EXPECT_EQ(place(f.findChild<QLabel *>(QStringLiteral("LabelR2b")))[0], lineOf("201") - 1);
  EXPECT_EQ(place(f.findChild<QLabel *>(QStringLiteral("LabelR2c")))[0], lineOf("271") - 1);
  // The computed rows show their code on their button, the sums of the medical rows their
  // sources as hints.
  auto *b271 = f.findChild<QPushButton *>(QStringLiteral("ButtonR2s271k2"));
  // Must stop the test here, as the lines below read through the pointer.
  ASSERT_NE(b271, nullptr);
  EXPECT_EQ(QtToCp(b271->text()), "271");
  EXPECT_EQ(QtToCp(b271->toolTip()), "(с.201+с.202+с.203)");
  EXPECT_EQ(place(b271)[0], lineOf("271"));
  // Row 260 has no button under the name pattern of ButtonR2s201, which totals the months of row
  // 201.
  EXPECT_EQ(f.findChild<QPushButton *>(QStringLiteral("ButtonR2s260")), nullptr);
  // Takes the larger of the layout's own minimum and the one set on the form, in width and height
  // apart, so neither can push the window beyond a 1366 by 768 screen.
  const QSize least = f.minimumSizeHint().expandedTo(f.minimumSize());
  EXPECT_LE(least.width(), 1366);
  EXPECT_LE(least.height(), 768);
}

// The rate memo runs along the bottom: under the splitter of rows and memo comes the button
// panel, nothing between.
TEST_F(FormRazdel2Test, TheRateMemoAlongTheBottomAboveTheButtons) {
  TFormRazdel2 f;
  QLayout *lay = f.layout();
  const int splitter = lay->indexOf(f.findChild<QWidget *>(QStringLiteral("Splitter1")));
  // Stops if the splitter is not in this layout: with -1 the next line would look at item 0 and
  // compare the wrong widget.
  ASSERT_GE(splitter, 0);
  EXPECT_EQ(lay->itemAt(splitter + 1)->widget()->objectName(), QStringLiteral("PanelDown"));
}

} // namespace
} // namespace pfrcalc13a
