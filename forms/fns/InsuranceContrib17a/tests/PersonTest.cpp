// The section 3 person editor with its payments by category, and the sums editor of one
// category: the base limit, the rates, the monthly rows read and written, the checks.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/fns/InsuranceContrib17a/Edition.h"
#include "forms/fns/InsuranceContrib17a/Raz1P1.h"
#include "forms/fns/InsuranceContrib17a/Raz1P9.h"
#include "forms/fns/InsuranceContrib17a/Raz2P1.h"
#include "forms/fns/InsuranceContrib17a/Raz3.h"
#include "forms/fns/InsuranceContrib17a/Raz3Sum.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"
#include "testkit/ListWaitWatch.h"
#include "testkit/WindowDump.h"
#include "testkit/WindowFit.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <set>
#include <tuple>

namespace insurancecontrib17a {
namespace {

kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

class PersonTest : public TKitFixture {
protected:
  PersonTest() {
    LxMsgInstall(); // the boxes of the windows made here go to the scripted user
    OsFolderCreate(Doc);
    HostGlobalsSet(TestHost().Globals(), Doc);
  }
  static std::vector<std::string> Card(std::vector<std::pair<size_t, std::string>> Values) {
    std::vector<std::string> v(27);
    for (auto &[k, value] : Values)
      v[k] = value;
    return v;
  }
  const std::string Doc = Data + "RSV/P1/";
};

TEST_F(PersonTest, SumsEditorCutsTheBaseToTheLimitAndComputesAtTheCategoryRate) {
  TFormRaz3Sum e;
  e.Year = "2017";
  const char *const base[] = {"800000.00", "50000.00", "50000.00", "10000.00"};
  for (int c = 0; c < 4; ++c)
    e.CellSet("B", StrOfInt(c), base[c]);
  e.BitBtnXClick();
  EXPECT_EQ(e.CellText("B", "0"), "800000.00");
  EXPECT_EQ(e.CellText("B", "1"), "50000.00");
  EXPECT_EQ(e.CellText("B", "2"), "26000.00");
  EXPECT_EQ(e.CellText("B", "3"), "0.00");
  EXPECT_EQ(e.CellText("B", "Y"), "876000.00");
  // With another category the control is not done here.
  e.SingleCategory = false;
  e.CellSet("B", "3", "5.00");
  User().In("Сообщение").Answer(mrOK);
  e.BitBtnXClick();
  EXPECT_EQ(e.CellText("B", "3"), "5.00");

  struct TRate {
    const char *Year, *Category, *Rate;
  } rates[] = {{"2017", "ХО", "8"},   {"2018", "ХО", "13"},   {"2017", "КЛН", ""},
               {"2018", "ВПКЛ", "6"}, {"2017", "ВЖНР", "22"}, {"2017", "", ""}};
  for (const TRate &r : rates) {
    e.Year = r.Year;
    std::string rate = "-";
    EXPECT_TRUE(e.CategoryOpsRate(r.Category, rate, false));
    EXPECT_EQ(rate, r.Rate) << r.Year << " " << r.Category;
  }
  e.Year = "2017";
  TextSet(e.EditCtgr, "НР");
  e.CellSet("B", "0", "0");
  for (const char *c : {"1", "2", "3"})
    e.CellSet("B", c, "100.03");
  EXPECT_EQ(e.CellText("VCalc", "1"), "22.01");
  EXPECT_EQ(e.CellText("VCalc", "2"), "22.00");
  EXPECT_EQ(e.CellText("VCalc", "3"), "22.01");
  EXPECT_EQ(e.CellText("VCalc", "4"), "66.02");
}

// The person editor of InsuranceContrib17a shows every caption of its first page whole at its
// opening size.
TEST_F(PersonTest, PersonEditorShowsItsCaptionsWhole) {
  TFormRaz3 e(TestHost());
  e.Year = "2017";
  e.QuarterEndMonth = "03";
  e.ValuesSet(Card({}));
  std::vector<std::string> cut = {"not opened"};
  User().In("FormRaz3").Then([&cut](QDialog *d) {
    QApplication::processEvents();
    cut = CutTexts(d);
    d->done(mrCancel);
  });
  EXPECT_FALSE(e.Run());
  EXPECT_EQ(cut, std::vector<std::string>());
}

// The person editor's lists of the sums and of the additional tariff write "Ожидайте..." over
// themselves while their columns are built.
TEST_F(PersonTest, PersonEditorListsWaitWhileTheirColumnsAreBuilt) {
  TFormRaz3 e(TestHost());
  e.Year = "2017";
  e.QuarterEndMonth = "03";
  e.ValuesSet(Card({}));
  std::map<std::string, std::string> seen;
  User().In("FormRaz3").Then([&](QDialog *d) {
    seen = PaintedWhileFilled(std::map<std::string, TLxMaster *>{
        {"sums", e.MasterSum.get()}, {"additional tariff", e.MasterDoptar.get()}});
    d->done(mrCancel);
  });
  EXPECT_FALSE(e.Run());
  EXPECT_EQ(seen, (std::map<std::string, std::string>{{"sums", "[Ожидайте...]|[]"},
                                                      {"additional tariff", "[Ожидайте...]|[]"}}));
}

// The sums editor of InsuranceContrib17a heads its month columns with the quarter's months, and
// its columns are readable.
TEST_F(PersonTest, SumsEditorHeadsTheMonthsOfTheQuarter) {
  TFormRaz3 e(TestHost());
  e.Year = "2017";
  e.QuarterEndMonth = "06";
  e.ValuesSet(Card({{21, "\t4"}, {22, "\tНР"}, {23, "\t10.00"}}));
  std::string heads;
  std::vector<std::string> cut;
  User().In("FormRaz3Sum").Then([&heads, &cut](QDialog *d) {
    for (const char *name : {"Label1", "Label2", "Label3"}) {
      heads += LabelText(d, name) + ";";
      auto *head = d->findChild<QLabel *>(QString::fromLatin1(name));
      if (head->width() < head->sizeHint().width())
        cut.push_back(name);
    }
    // Every amount column shows a sum of the year limit's size whole, and the copy buttons
    // stand right of the grid's last column, over none of its cells.
    int right = 0;
    for (QLineEdit *cell : d->findChildren<QLineEdit *>()) {
      if (cell == d->findChild<QLineEdit *>(QStringLiteral("EditCtgr")))
        continue;
      TextSet(cell, "1021000.00");
      if (cell->contentsRect().width() - 6 < cell->fontMetrics().horizontalAdvance(cell->text()))
        cut.push_back(QtToCp(cell->objectName()));
      right = std::max(right, cell->geometry().right());
    }
    for (const char *name : {"BitBtnB", "BitBtnD", "BitBtnV"})
      if (d->findChild<QPushButton *>(QString::fromLatin1(name))->geometry().left() <= right)
        cut.push_back(name);
    d->done(mrCancel);
  });
  e.MasterSum->ColLi->LineSelectInRange(0);
  e.SumsEdit();
  EXPECT_EQ(heads, "&1. Апрель;Май;Июнь;");
  EXPECT_EQ(cut, std::vector<std::string>());
}

// A base of exactly the limit is saved; a cent above it is refused with the focus on the control.
TEST_F(PersonTest, SumsEditorRefusesABaseAboveTheLimit) {
  for (const char *last : {"76000.00", "76000.01"}) {
    TFormRaz3Sum e;
    e.Year = "2017";
    e.CellSet("B", "0", "800000.00");
    e.CellSet("B", "1", last);
    const bool above = std::string(last) == "76000.01";
    if (above)
      User().In("Внимание").Answer(mrOK);
    EXPECT_EQ(e.BitBtnOKClick(), !above) << last;
  }
}

// The sums editor's boxes, each with its caption, button and words (the refused base too), and
// its "*" keys, which copy the cell the form names and move on; "+" only moves on.
TEST_F(PersonTest, SumsEditorBoxesAndStarKeys) {
  TFormRaz3Sum e;
  e.Year = "2017";
  std::vector<std::string> boxes;
  const auto box = [&boxes](QDialog *d) {
    boxes.push_back(QtToCp(d->windowTitle()) + "|" +
                    QtToCp(d->findChild<QPushButton *>(QStringLiteral("OKButton"))->text()) + "|" +
                    BoxText(d));
    d->done(mrOK);
  };
  e.SingleCategory = false;
  User().Then(box);
  e.BitBtnXClick();
  TextSet(e.EditCtgr, "НР");
  e.CellSet("B", "1", "100.00");
  ASSERT_EQ(e.CellText("VCalc", "1"), "22.00");
  User().Then(box);
  e.BitBtnCtgrClearClick();
  EXPECT_EQ(TextOf(e.EditCtgr), "");
  EXPECT_EQ(e.CellText("VCalc", "1"), "0.00");
  std::string rate;
  User().Then(box).Then(box).Then(box);
  EXPECT_TRUE(e.CategoryOpsRate("ZZ", rate, true));
  e.Year = "2016";
  EXPECT_FALSE(e.CategoryOpsRate("НР", rate, true));
  e.Year = "2019";
  EXPECT_FALSE(e.CategoryOpsRate("НР", rate, true));
  e.Year = "2017";
  e.CellSet("B", "0", "876000.00");
  User().Then(box);
  EXPECT_FALSE(e.BitBtnOKClick());
  EXPECT_EQ(boxes,
            (std::vector<std::string>{
                "Сообщение|Отмена|\rЕсли указано несколько \"Категорий\",\rто \"Контроль предела "
                "базы\" в данном окне\rНЕ РАБОТАЕТ!\r",
                "Внимание!|Продолжить|\r\"Категория плательщика\"\rдолжна быть указана (выбрана "
                "из справочника)!\r",
                "Сообщение|Отменить|\rНеизвестная категория! ТРЕБУЕТСЯ ОБНОВЛЕНИЕ!\r",
                "Сообщение|Отменить|\rДо 2016 года (включительно) применялась другая форма!\r",
                "Сообщение|Отменить|\rДля 2019 года ТРЕБУЕТСЯ ОБНОВЛЕНИЕ!\r",
                "Внимание|Вернуться|\r\"База для начисления страховых взносов\"\rПРЕВЫШАЕТ "
                "предел!\r\r876100.00 > 876000\r\rНажмите \"Контроль предела базы\".\r"}));

  struct TKey {
    const char *Cell;
    char Key;
    const char *Expected;
  };
  const std::vector<std::pair<const char *, const char *>> start = {
      {"A0", "5.00"}, {"A1", "7.00"}, {"A2", "8.00"}, {"A3", "9.00"},
      {"B0", "1.00"}, {"D0", "2.00"}, {"V1", "4.00"}, {"V2", "3.00"}};
  const TKey keys[] = {{"A3", '*', "8.00"}, {"A2", '*', "7.00"}, {"A1", '*', "0.00"},
                       {"D0", '*', "1.00"}, {"B0", '*', "5.00"}, {"V2", '*', "22.00"},
                       {"V1", '+', "4.00"}, {"A0", '+', "5.00"}};
  for (const auto &[cell, value] : start)
    e.CellSet(std::string(1, cell[0]), cell + 1, value);
  TextSet(e.EditCtgr, "НР");
  e.CellSet("B", "2", "100.00");
  e.CellSet("B", "1", "0.00");
  ASSERT_EQ(e.CellText("VCalc", "2"), "22.00");
  e.show();
  for (const TKey &k : keys) {
    const std::string row(1, k.Cell[0]), col(k.Cell + 1);
    QLineEdit *cell = e.Cell(row, col);
    cell->setFocus();
    QTest::keyClick(cell, k.Key);
    EXPECT_EQ(e.CellText(row, col), k.Expected) << k.Cell << " " << k.Key;
  }
}

// The monthly rows: the quarter's months make the categories, months outside the quarter stay
// untouched behind them; the totals leave the previous period out.
TEST_F(PersonTest, MonthlyRowsReadAndWrittenByCategory) {
  TFormRaz3 e(TestHost());
  e.QuarterEndMonth = "03";
  e.ValuesSet(Card({{1, "5"},
                    {21, "\t0\t1\t2\t3\t0\t1\t5"},
                    {22, "\tНР\tНР\tНР\tНР\tХО\tХО\tХО"},
                    {23, "\t100.00\t10.00\t20.00\t30.00\t\t1.00\t9.99"},
                    {24, "\t1\t2\t3\t4\t5\t6\t7"},
                    {25, ""},
                    {26, "\t0.22"}}));
  ASSERT_EQ(e.Categories.size(), 2u);
  EXPECT_EQ(e.Categories[0].Code, "НР");
  EXPECT_EQ(e.Categories[1].Amounts[4], "1.00");
  EXPECT_EQ(e.SumRows->Count(), 12);
  EXPECT_EQ(e.SumRows->Value(5, "A"), "160.00"); // the year: previous period and months
  const std::vector<std::string> v = e.ValuesGet();
  ASSERT_EQ(v.size(), 27u);
  EXPECT_EQ(v[17], "61.00");
  EXPECT_EQ(v[21], "\t0\t1\t2\t3\t0\t1\t2\t3\t5");
  EXPECT_EQ(v[22], "\tНР\tНР\tНР\tНР\tХО\tХО\tХО\tХО\tХО");
  EXPECT_EQ(v[23], "\t100.00\t10.00\t20.00\t30.00\t\t1.00\t\t\t9.99");
  EXPECT_EQ(v[26], "\t0.22\t\t\t\t\t\t\t\t");

  // A category whose months all lie outside the quarter stands with empty amounts; its months
  // are written back behind the quarter's.
  TFormRaz3 outside(TestHost());
  outside.QuarterEndMonth = "03";
  outside.ValuesSet(Card({{21, "\t4\t5\t6"}, {22, "\tНР\tНР\tНР"}, {23, "\t1.00\t2.00\t3.00"}}));
  ASSERT_EQ(outside.Categories.size(), 1u);
  EXPECT_EQ(outside.Categories[0].Code, "НР");
  EXPECT_EQ(outside.SumRows->Count(), 6);
  EXPECT_EQ(outside.SumRows->Value(5, "A"), "0.00");
  const std::vector<std::string> kept = outside.ValuesGet();
  EXPECT_EQ(kept[17], "0.00");
  EXPECT_EQ(kept[21], "\t0\t1\t2\t3\t4\t5\t6");
  EXPECT_EQ(kept[23], "\t\t\t\t\t1.00\t2.00\t3.00");

  TFormRaz3 empty(TestHost());
  empty.QuarterEndMonth = "12";
  empty.ValuesSet(Card({}));
  const std::vector<std::string> none = empty.ValuesGet();
  EXPECT_EQ(none[17], "0.00");
  for (size_t k = 21; k < 27; ++k)
    EXPECT_EQ(none[k], "") << k;
}

// A text holding only its separator has no rows: six of them make no category without a
// code.
TEST_F(PersonTest, MonthlyTextsOfTheirSeparatorAloneHaveNoRows) {
  TFormRaz3 bare(TestHost());
  bare.QuarterEndMonth = "03";
  bare.ValuesSet(Card({{21, "\t"}, {22, "\t"}, {23, "\t"}, {24, "\t"}, {25, "\t"}, {26, "\t"}}));
  EXPECT_TRUE(bare.Categories.empty());
  EXPECT_EQ(bare.MasterSum->ColLi->ListBox->Lines.Count(), 0);
  const std::vector<std::string> none = bare.ValuesGet();
  for (size_t k = 21; k < 27; ++k)
    EXPECT_EQ(none[k], "") << k;
}

// A category another row has is refused and the sums editor shown again; editing a category
// and keeping its code is accepted.
TEST_F(PersonTest, DuplicateCategoryRefused) {
  TFormRaz3 e(TestHost());
  e.Year = "2017";
  e.QuarterEndMonth = "03";
  e.ValuesSet(Card({{21, "\t1"}, {22, "\tНР"}, {23, "\t10.00"}}));
  std::vector<std::string> seen;
  User()
      .In("FormRaz3Sum")
      .Press("BitBtnOK") // a copy of the selected category: НР again
      .In("Внимание!")
      .Then([&](QDialog *d) {
        seen.push_back(BoxText(d));
        d->done(mrOK);
      })
      .In("FormRaz3Sum")
      .Then([](QDialog *d) {
        TextSet(ChildNamed(d, "EditCtgr"), "ХО");
        ClickButton(d, "BitBtnOK");
      })
      .In("FormRaz3Sum")
      .Then([](QDialog *d) {
        TypeInto(d, "EditA1", "11.00");
        ClickButton(d, "BitBtnOK");
      });
  e.MasterSum->ColLi->LineSelectInRange(0);
  e.SumsAdd();
  ASSERT_EQ(e.Categories.size(), 2u);
  EXPECT_EQ(e.Categories[1].Code, "ХО");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0].find("Категория \"НР\" уже указана!"), std::string::npos) << seen[0];
  e.MasterSum->ColLi->LineSelectInRange(0);
  e.SumsEdit();
  EXPECT_EQ(e.Categories[0].Code, "НР");
  EXPECT_EQ(e.Categories[0].Amounts[4], "11.00");
}

// InsuranceContrib17a's person card: both lists of the card carry their buttons' pictures, and a
// change or a delete is offered only while a category is selected; the additional tariff's
// list stays empty.
TEST_F(PersonTest, PersonCardListsOfferAChangeOnlyForASelectedCategory) {
  TFormRaz3 e(TestHost());
  e.QuarterEndMonth = "03";
  const auto buttons = [](TLxMaster &M) {
    std::string s;
    for (QPushButton *b : {M.BitBtnAdd, M.BitBtnEdit, M.BitBtnDel})
      s += std::string(b->isEnabled() ? "1" : "0") + (b->icon().isNull() ? "-" : "p");
    return s;
  };
  EXPECT_EQ(buttons(*e.MasterSum), "1p0p0p");
  EXPECT_EQ(buttons(*e.MasterDoptar), "1p0p0p");
  e.ValuesSet(Card({{21, "\t1\t2"}, {22, "\tНР\tХО"}, {23, "\t10.00\t5.00"}}));
  // Sorted, only ascending, by the category's position and then the row's kind, which shows
  // as its caption.
  TLxColLi &l = *e.MasterSum->ColLi;
  for (int col : {0, 1}) {
    EXPECT_EQ(l.ColumnGet(col)->SortMode, TLxSortMode::Ascending) << col;
    EXPECT_EQ(l.ColumnGet(col)->SortOrder, TLxSortOrder::Ascending) << col;
  }
  const auto shown = [&l](int Col, int Line) {
    std::string text;
    l.ItemCellGet(l.ColumnGet(Col), l.RowOfLine(Line), "", text);
    return text;
  };
  ASSERT_EQ(l.ListBox->Lines.Count(), 12);
  for (int line = 0; line < 12; ++line)
    EXPECT_EQ(l.RowOfLine(line), line);
  EXPECT_EQ(shown(1, 6), "Предыдущие");
  EXPECT_EQ(shown(1, 8), "Февраль");
  EXPECT_EQ(shown(2, 8), "ХО");
  EXPECT_EQ(shown(0, 8), "");
  e.MasterSum->ColLi->LineSelectInRange(2);
  EXPECT_EQ(buttons(*e.MasterSum), "1p1p1p");
  User().In("Внимание!").Answer(mrOK); // "Удалить"
  e.SumsDelete();
  ASSERT_EQ(e.Categories.size(), 1u);
  EXPECT_EQ(shown(2, 0), "ХО");
  e.MasterSum->ColLi->LineSelectInRange(0);
  User().In("Внимание!").Answer(mrOK);
  e.SumsDelete();
  EXPECT_TRUE(e.Categories.empty());
  EXPECT_EQ(buttons(*e.MasterSum), "1p0p0p");
  EXPECT_EQ(e.MasterDoptar->ColLi->ListBox->Lines.Count(), 0);
}

// The person card opens on the screen's middle, whatever the place of the window that opens it.
TEST_F(PersonTest, PersonCardOpensOnTheScreensMiddle) {
  QWidget owner;
  owner.setGeometry(0, 0, 200, 100);
  owner.show();
  TFormRaz3 e(TestHost(), &owner);
  QPoint at;
  User().In("FormRaz3").Then([&at](QDialog *d) {
    at = d->geometry().center();
    d->done(mrCancel);
  });
  EXPECT_FALSE(e.Run());
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_LE((at - screen.center()).manhattanLength(), 8) << at.x() << "," << at.y();
}

// The person card binds the address directory, then the reference books, and lets them go in
// the same order when it closes.
TEST_F(PersonTest, PersonCardBindsAndReleasesItsModulesInOrder) {
  { TFormRaz3 e(TestHost()); }
  const std::string log = LogText();
  const auto at = [&log](const char *Module, const char *What) {
    for (size_t p = log.find(Module); p != std::string::npos; p = log.find(Module, p + 1)) {
      const size_t end = log.find('\n', p);
      if (log.substr(p, end - p).find(What) != std::string::npos)
        return p;
    }
    return std::string::npos;
  };
  // Both write into the plug-in's log, whose lines follow one another in time.
  const size_t addrIn = at("AddrDir08a", "Alarm(0)=True"),
               booksIn = at("RefBooks10a", "Alarm(0)=True");
  const size_t addrOut = at("AddrDir08a", "Retreat(0)=True"),
               booksOut = at("RefBooks10a", "Retreat(0)=True");
  ASSERT_NE(addrIn, std::string::npos) << log;
  ASSERT_NE(booksIn, std::string::npos) << log;
  ASSERT_NE(addrOut, std::string::npos) << log;
  ASSERT_NE(booksOut, std::string::npos) << log;
  EXPECT_LT(addrIn, booksIn);
  EXPECT_LT(addrOut, booksOut);
}
// The patronymic decides the sex; the card's checks in their order, a passport's layout.
TEST_F(PersonTest, SexRuleAndCardChecks) {
  TFormRaz3 e(TestHost());
  struct TSex {
    const char *O, *Code;
  } sexes[] = {{"ИВАНОВИЧ", "1"}, {"АЛИ ОГЛЫ", "1"}, {"ИВАНОВНА", "2"}, {"КЫЗЫ", "2"}, {"ЛИ", "2"}};
  for (const TSex &s : sexes) {
    TextSet(e.Fields.Edit("EditO"), s.O);
    e.SexRule();
    std::string code;
    ComboCodeGet(e.Fields.Combo("ComboBoxSex"), "", code);
    EXPECT_EQ(code, s.Code) << s.O;
  }
  e.TitleKorr = "1";
  e.TitleDate = "20.04.2017";
  e.ValuesSet(Card({{0, "2"}, {1, "3"}}));
  std::vector<std::string> texts;
  User().In("Внимание!").Then([&](QDialog *d) {
    texts.push_back(BoxText(d));
    d->done(mrOK);
  });
  EXPECT_FALSE(e.ValuesCheck());
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NE(texts[0].find("2 > 1"), std::string::npos) << texts[0];
}

// The person card of the 2017 calculation shows the form's line code beside each field, the
// heading of the three insured marks above them, and the form's hints of its two numbers.
TEST_F(PersonTest, PersonCardShowsLineCodesAndTheInsuredHeading) {
  TFormRaz3 e(TestHost());
  // The line of a control in the grid that holds it, with that grid.
  const auto line = [](QWidget *W) {
    auto *grid = qobject_cast<QGridLayout *>(W->parentWidget()->layout());
    int row = -1, column, rows, columns;
    grid->getItemPosition(grid->indexOf(W), &row, &column, &rows, &columns);
    return std::pair(grid, row);
  };
  const std::pair<const char *, const char *> codes[] = {
      {"EditKorr", "010"}, {"EditNumber", "040"}, {"EditINN", "060"},     {"EditSNILS", "070"},
      {"EditF", "080"},    {"EditDocNum", "150"}, {"ComboBoxOPS", "160"}, {"ComboBoxOSS", "180"}};
  for (const auto &[name, code] : codes) {
    auto *l = e.findChild<QLabel *>(CpToQt(std::string("LabelLine") + name));
    ASSERT_NE(l, nullptr) << name;
    EXPECT_EQ(QtToCp(l->text()), code);
    EXPECT_EQ(line(l), line(e.findChild<QWidget *>(CpToQt(name)))) << name;
  }
  // The three insured marks stand in their group, in order, the group under the document.
  auto *group = e.findChild<QGroupBox *>(QStringLiteral("GroupBoxInsured"));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(QtToCp(group->title()), " &5. Признак застрахованного лица в системе: ");
  int at = 0;
  for (const char *mark : {"ComboBoxOPS", "ComboBoxOMS", "ComboBoxOSS"}) {
    QComboBox *c = e.Fields.Combo(mark);
    EXPECT_EQ(c->parentWidget(), group) << mark;
    EXPECT_EQ(line(c).second, at++) << mark;
  }
  EXPECT_LT(line(e.Fields.Edit("EditDocNum")).second, line(group).second);
  EXPECT_EQ(QtToCp(e.Fields.Edit("EditSNILS")->toolTip()),
            "Номер свидетельства ПФ РФ (пластиковой карточки) физического лица");
  EXPECT_EQ(QtToCp(e.Fields.Edit("EditINN")->toolTip()), "ИНН физического лица");
  // Once a card's numbers pass their checks, the edits name what they hold.
  e.ValuesSet(Card({{3, "500100732259"}, {4, "112-233-445 95"}}));
  for (const auto &[edit, info, hint] :
       {std::tuple{"EditINN", "LabelINNInfo", "Индивидуальный номер налогоплательщика"},
        std::tuple{"EditSNILS", "LabelSNILSinfo",
                   "Страховой номер индивидуального лицевого счета"}}) {
    EXPECT_EQ(QtToCp(e.Fields.Edit(edit)->toolTip()), hint);
    EXPECT_EQ(QtToCp(e.findChild<QLabel *>(CpToQt(info))->text()), "Ошибок нет");
  }
}

// The month and code columns of the person's sums list are as wide as their samples, the
// amounts share the rest but never narrower than an amount of seven digits.
TEST_F(PersonTest, SumsListColumnsTakeTheirSampleWidths) {
  TFormRaz3 e(TestHost());
  const struct {
    TLxMaster *Master;
    int Col;
    TLxWidthKind Kind;
    const char *Sample;
  } cases[] = {// Sized on the longest caption of its rows, which its heading would cut.
               {e.MasterSum.get(), 1, TLxWidthKind::Caption, " Предыдущие "},
               {e.MasterSum.get(), 2, TLxWidthKind::Caption, " ШШШШ "},
               {e.MasterSum.get(), 3, TLxWidthKind::WeightOverCaption, " 0000000.00 "},
               {e.MasterSum.get(), 6, TLxWidthKind::WeightOverCaption, " 0000000.00 "},
               {e.MasterDoptar.get(), 1, TLxWidthKind::Caption, " Предыдущие "},
               {e.MasterDoptar.get(), 4, TLxWidthKind::WeightOverCaption, " 0000000.00 "}};
  for (const auto &c : cases) {
    const TLxColLiItem *col = c.Master->ColLi->ColumnGet(c.Col);
    ASSERT_NE(col, nullptr) << c.Col;
    EXPECT_EQ(col->WidthKind, c.Kind) << c.Col;
    EXPECT_EQ(col->Caption, c.Sample) << c.Col;
  }
}

// Every editor of the calculation fits a 1366x768 screen with its buttons on it.
TEST_F(PersonTest, EditorsFitASmallScreen) {
  TFormRaz1P1 a1;
  TFormRaz1P9 a9(TestHost());
  TFormRaz2P1 farm;
  TFormRaz3 card(TestHost());
  TFormRaz3Sum sums;
  const std::pair<const char *, QWidget *> editors[] = {
      {"appendix 1", &a1}, {"appendix 9", &a9}, {"farm", &farm}, {"card", &card}, {"sums", &sums}};
  for (const auto &[name, editor] : editors) {
    const QSize least = editor->minimumSizeHint().expandedTo(editor->minimumSize());
    EXPECT_LE(least.width(), 1366) << name;
    EXPECT_LE(least.height(), 768) << name;
  }
}

// The editors of InsuranceContrib17a place "Отменить" at the bottom panel's right edge, 8
// pixels from it in the appendix 1 and sums editors, 4 in the appendix 9 and farm member
// editors, and "Сохранить" 4 pixels left of it, but in the sums editor, which keeps it at the
// left; the appendix 1 editor's rates and subsections share its height by a splitter, and the
// farm member's weekdays stand under their dates.
TEST_F(PersonTest, EditorsPlaceTheirControlsAsTheirFormsDo) {
  std::map<std::string, std::string> seen;
  const auto buttons = [&seen](const char *Editor) {
    return [&seen, Editor](QDialog *d) {
      const QWidget *panel = ChildNamed(d, "PanelButtons");
      const QRect ok = ChildNamed(d, "BitBtnOK")->geometry(),
                  cancel = ChildNamed(d, "BitBtnCancel")->geometry();
      seen[Editor] =
          "cancel " + StrOfInt(panel->width() - cancel.right() - 1) + ", save " +
          (ok.left() == 4 ? std::string("left") : StrOfInt(cancel.left() - ok.right() - 1));
      if (std::string(Editor) == "appendix 1") {
        auto *splitter =
            qobject_cast<QSplitter *>(ChildNamed(d, "MemoKodTarifInfo")->parentWidget());
        seen["splitter"] = splitter && splitter->orientation() == Qt::Vertical &&
                                   splitter->indexOf(ChildNamed(d, "PageControl1")) == 1
                               ? "rates over the subsections"
                               : "none";
      }
      if (std::string(Editor) == "farm member")
        for (const char *date : {"EditDMY1", "EditDMY2"}) {
          const QRect edit = ChildNamed(d, date)->geometry(),
                      info = ChildNamed(d, (std::string("Label") + (date + 4) + "info").c_str())
                                 ->geometry();
          seen["weekdays"] +=
              info.top() > edit.bottom() && info.left() == edit.left() ? "under;" : "beside;";
        }
      d->done(mrCancel);
    };
  };
  User().In("FormRaz1P1").Then(buttons("appendix 1"));
  TFormRaz1P1 a1;
  a1.Year = "2017";
  EXPECT_FALSE(a1.Run(false));
  User().In("FormRaz1P9").Then(buttons("appendix 9"));
  TFormRaz1P9 a9(TestHost());
  EXPECT_FALSE(a9.Run());
  User().In("FormRaz2P1").Then(buttons("farm member"));
  TFormRaz2P1 farm;
  EXPECT_FALSE(farm.Run("2017"));
  User().In("FormRaz3Sum").Then(buttons("sums"));
  TFormRaz3 card(TestHost());
  card.Year = "2017";
  card.QuarterEndMonth = "03";
  card.ValuesSet(Card({}));
  card.SumsAdd();
  EXPECT_EQ(seen, (std::map<std::string, std::string>{{"appendix 1", "cancel 8, save 4"},
                                                      {"appendix 9", "cancel 4, save 4"},
                                                      {"farm member", "cancel 4, save 4"},
                                                      {"sums", "cancel 8, save left"},
                                                      {"splitter", "rates over the subsections"},
                                                      {"weekdays", "under;under;"}}));
}

// Tab on the person card's page visits its controls in the form's order: the help after the
// correction number, each chooser before the field that shows its choice.
TEST_F(PersonTest, PersonCardTabOrder) {
  TFormRaz3 e(TestHost());
  e.Year = "2017";
  e.QuarterEndMonth = "03";
  e.ValuesSet(Card({{0, "1"}}));
  std::vector<std::string> order;
  User().In("FormRaz3").Then([&order](QDialog *d) {
    const std::set<std::string> page = {
        "EditNumber",   "EditKorr",      "BitBtnHelp",  "CheckBoxZeroOK", "EditDate",
        "EditF",        "EditI",         "EditO",       "EditSNILS",      "EditINN",
        "EditDateBorn", "ButtonCitizen", "EditCitizen", "ComboBoxSex",    "ButtonDoc",
        "EditDoc",      "EditDocNum",    "ComboBoxOPS", "ComboBoxOMS",    "ComboBoxOSS"};
    for (const std::string &name : WindowDump(d).TabOrder)
      if (page.count(name))
        order.push_back(name);
    d->done(mrCancel);
  });
  EXPECT_FALSE(e.Run());
  EXPECT_EQ(order,
            (std::vector<std::string>{
                "EditNumber",   "EditKorr",      "BitBtnHelp",  "CheckBoxZeroOK", "EditDate",
                "EditF",        "EditI",         "EditO",       "EditSNILS",      "EditINN",
                "EditDateBorn", "ButtonCitizen", "EditCitizen", "ComboBoxSex",    "ButtonDoc",
                "EditDoc",      "EditDocNum",    "ComboBoxOPS", "ComboBoxOMS",    "ComboBoxOSS"}));
}

// The person card's date is closed while the correction number is zero, so that neither Tab
// nor the date keys reach it, and opens with a correction.
TEST_F(PersonTest, CardDateClosedForPrimaryInformation) {
  TFormRaz3 e(TestHost());
  e.TitleDate = "20.04.2017";
  e.ValuesSet(Card({{0, "0"}}));
  QLineEdit *date = e.Fields.Edit("EditDate");
  EXPECT_FALSE(date->isEnabled());
  EXPECT_EQ(TextOf(date), "20.04.2017");
  QLineEdit *korr = e.Fields.Edit("EditKorr");
  const auto type = [korr](const char *Text) {
    korr->selectAll();
    QTest::keyClicks(korr, QString::fromLatin1(Text));
  };
  type("1");
  EXPECT_TRUE(date->isEnabled());
  EXPECT_FALSE(date->isReadOnly());
  type("0");
  EXPECT_FALSE(date->isEnabled());
  // A card without a correction number gets its "0" on leaving the field, and with it the title
  // page's date.
  e.ValuesSet(Card({{2, "20180105"}}));
  EXPECT_EQ(TextOf(date), "05.01.2018");
  EditExitRun(korr);
  EXPECT_EQ(TextOf(korr), "0");
  EXPECT_EQ(TextOf(date), "20.04.2017");
}

// A farm member's contributions: fixed yearly sums prorated by full months and by the days of
// partial months, each part rounded on its own.
// The person editors of InsuranceContrib17a write the message of their taxpayer number check
// into their status line as the user types.
TEST_F(PersonTest, EditorsNumberChecksWriteTheStatusLine) {
  TFormRaz1P9 a9(TestHost());
  TFormRaz2P1 farm;
  TFormRaz3 card(TestHost());
  const std::pair<const char *, TLxFormMain *> editors[] = {
      {"appendix 9", &a9}, {"farm", &farm}, {"card", &card}};
  for (const auto &[name, editor] : editors) {
    TypeInto(editor, "EditINN", "77012345");
    EXPECT_EQ(QtToCp(editor->StatusBarLx->currentMessage()), "Неверная длина") << name;
    EXPECT_EQ(QtToCp(ChildNamed(editor, "LabelINNInfo")->toolTip()), "Неверная длина") << name;
  }
}

TEST_F(PersonTest, FarmMemberContributionsProrated) {
  // The list's line of the full months writes them as the dates do, a month moved past a
  // partial one as its number.
  struct TCase {
    const char *Year, *From, *To, *OPS, *OMS, *Full;
  } cases[] = {
      {"2017", "", "", "23400.00", "4590.00", "\nПолных месяцев=12 (01-12)\n"},
      {"2018", "15.03.2018", "31.12.2018", "21121.83", "4646.88", "\nПолных месяцев=9 (4-12)\n"},
      {"2018", "10.06.2018", "20.06.2018", "811.10", "178.44", nullptr},
      {"2018", "01.10.2018", "15.02.2019", "6636.25", "1460.00", // cut to the year's end
       "\nПолных месяцев=3 (10-12)\n"},
      {"2018", "01.02.2018", "20.05.2018", "8063.40", "1773.98", "\nПолных месяцев=3 (02-4)\n"},
      {"2016", "", "", "", "", nullptr},
  };
  for (const TCase &c : cases) {
    TFormRaz2P1 e;
    e.Year = c.Year;
    TextSet(e.Fields.Edit("EditDMY1"), c.From);
    TextSet(e.Fields.Edit("EditDMY2"), c.To);
    std::string ops = "-", oms = "-", list;
    User().Then([&list](QDialog *d) {
      if (auto *memo = d->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain")))
        list = QtToCp(memo->toPlainText());
      d->done(mrOK);
    });
    e.ContributionsCalc(true, ops, oms);
    EXPECT_EQ(ops, c.OPS) << c.Year << " " << c.From;
    EXPECT_EQ(oms, c.OMS) << c.Year << " " << c.From;
    if (c.Full)
      EXPECT_NE(list.find(c.Full), std::string::npos) << list;
    else
      EXPECT_EQ(list.find("Полных месяцев"), std::string::npos) << list;
  }
  // The year of birth is four digits when left; an empty one is refused as not filled.
  TFormRaz2P1 e;
  e.Year = "2017";
  TextSet(e.Fields.Edit("EditNameF"), " ПЕТРОВ ");
  TextSet(e.Fields.Edit("EditNameI"), "ПЕТР");
  TextSet(e.Fields.Edit("EditINN"), " 500100732259");
  TextSet(e.Fields.Edit("EditBornYear"), "85");
  EditExitRun(e.Fields.Edit("EditBornYear"));
  EXPECT_EQ(TextOf(e.Fields.Edit("EditBornYear")), "0085");
  TextSet(e.Fields.Edit("EditBornYear"), "");
  std::string text;
  User().In("Внимание! Ошибка!").Then([&text](QDialog *d) {
    text = BoxText(d);
    d->done(mrOK);
  });
  EXPECT_FALSE(e.BitBtnOKClick());
  EXPECT_NE(text.find("Не заполнено поле \"Год рождения\"!"), std::string::npos) << text;
  // "Сохранить" trims the names and numbers in their fields, refused or not.
  EXPECT_EQ(TextOf(e.Fields.Edit("EditNameF")), "ПЕТРОВ");
  EXPECT_EQ(TextOf(e.Fields.Edit("EditINN")), "500100732259");
  // Stored sums that differ from the computation are asked about and may be kept.
  TextSet(e.Fields.Edit("EditBornYear"), "1985");
  TextSet(e.Fields.Edit("EditOPS"), "1.00");
  User().In("Внимание!").Answer(mrCancel).In("Внимание!").Answer(mrCancel); // "Оставить так"
  EXPECT_TRUE(e.BitBtnOKClick());
}

// The farm member editor of the 2017 calculation reads as its form: the membership dates under
// their heading, the contributions under the caption of row 090; "*" in a contribution moves on.
TEST_F(PersonTest, FarmMemberEditorShowsTheFormsWording) {
  TFormRaz2P1 e;
  QGridLayout *grid = e.Fields.Grid(0);
  const auto line = [grid](QWidget *W) {
    int row = -1, column, rows, columns;
    grid->getItemPosition(grid->indexOf(W), &row, &column, &rows, &columns);
    return row;
  };
  const auto label = [&e](const char *Name) { return e.findChild<QLabel *>(CpToQt(Name)); };
  ASSERT_NE(label("LabelPeriod"), nullptr);
  ASSERT_NE(label("Label090"), nullptr);
  EXPECT_EQ(QtToCp(label("LabelPeriod")->text()),
            "Период членства в крестьянском (фермерском) хозяйстве в расчетный период");
  EXPECT_EQ(QtToCp(label("Label090")->text()), "090 Начислено страховых взносов (руб.)");
  EXPECT_EQ(line(label("LabelPeriod")) + 1, line(e.Fields.Edit("EditDMY1")));
  EXPECT_EQ(line(label("Label090")) + 1, line(e.Fields.Edit("EditOPS")));
  EXPECT_EQ(line(e.findChild<QPushButton *>(QStringLiteral("Button090"))),
            line(e.Fields.Edit("EditOPS")));
  e.show();
  QLineEdit *ops = e.Fields.Edit("EditOPS");
  TextSet(ops, "12.00");
  ops->setFocus();
  QTest::keyClick(ops, '*');
  EXPECT_EQ(TextOf(ops), "12.00");
  EXPECT_FALSE(ops->hasFocus());
}

// Appendix 9: the citizenship must be a three-digit code ("999" for none).
TEST_F(PersonTest, ForeignWorkerCitizenshipIsThreeDigits) {
  for (const auto &[code, saved] : {std::pair{"999", true}, {"99", false}, {"1234", false}}) {
    TFormRaz1P9 e(TestHost());
    TextSet(e.Fields.Edit("EditName0"), "SMITH");
    TextSet(e.Fields.Edit("EditName1"), "JOHN");
    TextSet(e.Fields.Edit("EditGrazhdan"), code);
    if (!saved)
      User().In("Внимание! Ошибка!").Answer(mrOK);
    EXPECT_EQ(e.BitBtnOKClick(), saved) << code;
  }
  // The quarter and the year follow the months.
  TFormRaz1P9 e(TestHost());
  TextSet(e.Fields.Edit("EditA0"), "5.00");
  TextSet(e.Fields.Edit("EditA1"), "1000");
  TextSet(e.Fields.Edit("EditA2"), "1000.00");
  EXPECT_EQ(TextOf(e.Fields.Edit("EditAQ")), "2000.00");
  EXPECT_EQ(TextOf(e.Fields.Edit("EditAY")), "2005.00");
  // The keys: "*" or "+" moves on from the previous period and the totals; in the months "*"
  // fills and moves on, "+" is no amount's key and stays where it was typed.
  struct TKey {
    const char *Edit;
    char Key;
    const char *Text;
    bool MovesOn;
  };
  const TKey keys[] = {{"EditA0", '+', "5.00", true},     {"EditAQ", '*', "2000.00", true},
                       {"EditAY", '+', "2005.00", true},  {"EditA1", '+', "1000", false},
                       {"EditA2", '+', "1000.00", false}, {"EditA3", '+', "", false},
                       {"EditA3", '*', "1000.00", true},  {"EditA1", '*', "0.00", true}};
  e.show();
  for (const TKey &k : keys) {
    QLineEdit *edit = e.Fields.Edit(k.Edit);
    edit->setFocus();
    QTest::keyClick(edit, k.Key);
    EXPECT_EQ(TextOf(edit), k.Text) << k.Edit << " " << k.Key;
    EXPECT_EQ(e.focusWidget() != edit, k.MovesOn) << k.Edit << " " << k.Key;
  }
}

// Appendix 9: the citizenship field has no caption of its own, only its hint; its chooser
// stands in the captions' column on its line, the country's name beside the field.
TEST_F(PersonTest, ForeignWorkerCitizenshipRowHasItsChooserForCaption) {
  std::string seen = "not opened";
  User().In("FormRaz1P9").Then([&seen](QDialog *d) {
    QApplication::processEvents();
    const auto geo = [d](const char *Name) {
      QWidget *w = ChildNamed(d, Name);
      return QRect(w->mapTo(d, QPoint(0, 0)), w->size());
    };
    seen.clear();
    for (QLabel *l : d->findChildren<QLabel *>())
      if (QtToCp(l->text()) == "Гражданство")
        seen += "caption label;";
    const QRect button = geo("ButtonCitizen"), edit = geo("EditGrazhdan"),
                info = geo("LabelGrazhdanInfo"), surname = geo("LabelName0");
    seen += button.left() == surname.left() ? "chooser in the captions' column;" : "elsewhere;";
    seen += button.right() < edit.left() && edit.right() < info.left() ? "then field, name;" : "";
    seen += std::abs(button.center().y() - edit.center().y()) <= 2 ? "one line;" : "";
    seen += QtToCp(ChildNamed(d, "EditGrazhdan")->toolTip());
    d->done(mrCancel);
  });
  TFormRaz1P9 e(TestHost());
  EXPECT_FALSE(e.Run());
  EXPECT_EQ(seen, "chooser in the captions' column;then field, name;one line;Гражданство");
}

// The previous-period option: with it the copy buttons reach up to the payments' row and the
// tab order goes row by row; without it they start at the base's row and the previous
// period's column comes first.
TEST_F(PersonTest, SumsEditorButtonsAndTabOrderByThePreviousPeriod) {
  struct TCase {
    bool Prev;
    const char *Top; // the row whose top the copy buttons share
    std::vector<std::string> Order;
  };
  const TCase cases[] = {
      {true, "A", {"EditA0",     "EditA1",     "EditA2",     "EditA3",     "EditA4",
                   "EditAY",     "BitBtnB",    "EditB0",     "EditB1",     "EditB2",
                   "EditB3",     "EditB4",     "EditBY",     "BitBtnX",    "BitBtnD",
                   "EditD0",     "EditD1",     "EditD2",     "EditD3",     "EditD4",
                   "EditDY",     "EditVCalc0", "EditVCalc1", "EditVCalc2", "EditVCalc3",
                   "EditVCalc4", "EditVCalcY", "BitBtnV",    "EditV0",     "EditV1",
                   "EditV2",     "EditV3",     "EditV4",     "EditVY"}},
      {false, "B", {"EditA0",     "EditB0",     "EditD0",     "EditVCalc0", "EditV0",  "EditA1",
                    "EditA2",     "EditA3",     "EditA4",     "EditAY",     "BitBtnB", "EditB1",
                    "EditB2",     "EditB3",     "EditB4",     "EditBY",     "BitBtnX", "BitBtnD",
                    "EditD1",     "EditD2",     "EditD3",     "EditD4",     "EditDY",  "EditVCalc1",
                    "EditVCalc2", "EditVCalc3", "EditVCalc4", "EditVCalcY", "BitBtnV", "EditV1",
                    "EditV2",     "EditV3",     "EditV4",     "EditVY"}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Prev ? "previous period" : "no previous period");
    TFormRaz3Sum e;
    e.PrevComputed = c.Prev;
    e.PrevPeriodArrange();
    e.resize(900, 500);
    e.layout()->activate();
    std::vector<std::string> order;
    const std::set<std::string> listed(c.Order.begin(), c.Order.end());
    QWidget *w = e.Cell("A", "0");
    for (size_t step = 0; step < 200 && order.size() < c.Order.size(); ++step) {
      if (listed.count(QtToCp(w->objectName())))
        order.push_back(QtToCp(w->objectName()));
      w = w->nextInFocusChain();
    }
    EXPECT_EQ(order, c.Order);
    // The layout has placed the rows apart.
    ASSERT_LT(e.Cell("A", "1")->geometry().top(), e.Cell("B", "1")->geometry().top());
    for (QPushButton *b : {e.BitBtnB, e.BitBtnD, e.BitBtnV}) {
      EXPECT_EQ(b->geometry().top(), e.Cell(c.Top, "1")->geometry().top())
          << QtToCp(b->objectName());
      EXPECT_EQ(b->geometry().bottom(), e.Cell("D", "1")->geometry().bottom());
    }
  }
}

// A card with a correction number other than 0 makes the help button blink; the button shows
// the explanations of primary, correcting and cancelling cards in their own window.
TEST_F(PersonTest, CardHelpBlinksForACorrectionAndExplains) {
  TFormRaz3 e(TestHost());
  e.TitleDate = "20.04.2017";
  e.ValuesSet(Card({{0, "0"}}));
  EXPECT_FALSE(e.HelpBlink->Timer->isActive());
  e.ValuesSet(Card({{0, "2"}}));
  EXPECT_TRUE(e.HelpBlink->Timer->isActive());
  std::map<std::string, std::string> seen;
  User().Then([&](QDialog *d) {
    seen["caption"] = QtToCp(d->windowTitle());
    seen["size"] = StrOfInt(d->width()) + "x" + StrOfInt(d->height());
    seen["text"] = QtToCp(static_cast<QPlainTextEdit *>(ChildNamed(d, "MemoMain"))->toPlainText());
    d->done(mrOK);
  });
  e.BitBtnHelp->click();
  EXPECT_EQ(seen["caption"], "Разъяснения");
  EXPECT_EQ(seen["size"], "608x500");
  EXPECT_EQ(seen["text"].rfind("Обобщенные рекомендации о порядке представления первичных и "
                               "корректирующих сведений\nв Разделе 3 (по состоянию на 26.07.2018).",
                               0),
            0u)
      << seen["text"];
  EXPECT_NE(seen["text"].find("\"Номер корректировки\"=\"1\" и \"Дата\"=\"15.10.2017\"."),
            std::string::npos);
}

} // namespace
} // namespace insurancecontrib17a
