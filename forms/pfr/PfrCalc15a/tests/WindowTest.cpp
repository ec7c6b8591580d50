// The 2015 calculation window as its form reads, over a window of this test program: the
// lists' columns, orders and totals, new rows that start empty, the texts beside the cells and
// a window that fits the screen.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/pfr/PfrCalc15a/Captions.h"
#include "forms/pfr/PfrCalc15a/Check.h"
#include "forms/pfr/PfrCalc15a/Edition.h"
#include "forms/pfr/PfrCalc15a/FormMain.h"
#include "forms/pfr/PfrCalc15a/Print.h"
#include "forms/pfr/PfrCalc15a/tests/CalcRows.h"
#include "forms/pfr/common/tests/ListKeys.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

#include <map>
#include <set>

namespace pfrcalc15a {
namespace {

kit::THost &WindowHost() {
  static kit::THost host(Edition(WindowHost));
  return host;
}

using TCells = std::map<std::string, std::string>;

class WindowTest : public TKitFixture {
protected:
  WindowTest() { HostGlobalsSet(WindowHost().Globals(), Job); }
  std::unique_ptr<TFormMain> Calculation() {
    auto f = std::make_unique<TFormMain>(WindowHost(), Ini, Values);
    f->CalcDefaultsSet();
    TextSet(f->EditYear, "2015");
    return f;
  }
  // The values of a key in the order the list shows its rows.
  static std::vector<std::string> Shown(TSectionList &List, const std::string &Key) {
    std::vector<std::string> v;
    for (int row : List.Store().Order())
      v.push_back(List.Store().Value(row, Key));
    return v;
  }
  static std::vector<std::string> Heads(TSectionList &List) {
    std::vector<std::string> h;
    for (int c = 1; TLxColLiItem *i = List.Master().ColLi->ColumnGet(c); ++c)
      if (!i->HeaderText.empty())
        h.push_back(i->HeaderText);
    return h;
  }
  TLxIni Ini;
  TDocValues Values = {"РСВ-1", "", "2015", "03", "0", "20150415", "1"};
};

// The tariff list shows both funds by column, sorted by code with equal codes in the order
// added, and counts its blocks.
TEST_F(WindowTest, TheTariffListShowsBothFundsByColumnSortedByCode) {
  auto f = Calculation();
  TSectionList &l = *f->List21;
  // Each head between blanks, as the form words it.
  EXPECT_EQ(Heads(l), (std::vector<std::string>{
                          " Код тарифа ", " ПФР (предыдущий) ", " ПФР (1 месяц) ",
                          " ПФР (2 месяц) ", " ПФР (3 месяц) ", " ПФР (Квартал) ", " ПФР (Период) ",
                          " ОМС (предыдущий) ", " ОМС (1 месяц) ", " ОМС (2 месяц) ",
                          " ОМС (3 месяц) ", " ОМС (Квартал) ", " ОМС (Период) "}));
  // The picture column and the thirteen above, no column after them.
  EXPECT_NE(l.Master().ColLi->ColumnGet(13), nullptr);
  EXPECT_EQ(l.Master().ColLi->ColumnGet(14), nullptr);
  RowAdd(l, {{"Kod", "06"}, {"R2S205K4", "1.5"}, {"R2S205K5", "2"}, {"R2S205K6", "0.25"}});
  RowAdd(l, {{"Kod", "01"}});
  RowAdd(l, {{"Kod", "06"}, {"R2S205K4", "7.00"}});
  EXPECT_EQ(Shown(l, "Kod"), (std::vector<std::string>{"01", "06", "06"}));
  EXPECT_EQ(Shown(l, "R2S205K4"), (std::vector<std::string>{"0.00", "1.5", "7.00"}));
  TLxColLi &list = *l.Master().ColLi;
  EXPECT_EQ(list.TotalGet(1), "3");
  EXPECT_FALSE(list.HeaderDown->isHidden());
  // The quarter keeps the most decimals of its months.
  std::string quarter;
  list.CellGet(6, list.RowOfLine(1), "", quarter);
  EXPECT_EQ(quarter, "3.75");
}

// The 2015 lists' feet sum each amount column with the most decimals among its values: "100.5"
// and "200" make "300.5", the quarters "100" and "2.5" make "102.5".
TEST_F(WindowTest, TheFeetOf2015KeepTheDecimalsOfTheirValues) {
  auto f = Calculation();
  RowAdd(*f->List21, {{"Kod", "01"},
                      {"R2S205K4", "100.5"},
                      {"R2S205K5", "0"},
                      {"R2S205K6", "0"},
                      {"R2S215K3", "1.125"}});
  RowAdd(*f->List21, {{"Kod", "03"},
                      {"R2S205K4", "200"},
                      {"R2S205K5", "2.5"},
                      {"R2S205K6", "0"},
                      {"R2S215K3", "1"}});
  for (const char *paid : {"100.5", "200"}) {
    RowAdd(*f->List4, {{"R4_Г", "2015"}, {"R4_М", "1"}, {"R4_ПФ", paid}, {"R4_ОМС", paid}});
    RowAdd(*f->List5, {{"R5_Ф", "Иванов"}, {"R5_У", paid}, {"R5_3", paid}});
  }
  // Column 0 is the picture.
  const std::tuple<TSectionList *, int, const char *> feet[] = {
      {f->List21.get(), 3, "300.5"}, {f->List21.get(), 6, "303.0"}, {f->List21.get(), 13, "2.125"},
      {f->List4.get(), 5, "300.5"},  {f->List4.get(), 13, "300.5"}, {f->List5.get(), 8, "300.5"},
      {f->List5.get(), 12, "300.5"}};
  for (const auto &[list, column, total] : feet)
    EXPECT_EQ(list->Master().ColLi->TotalGet(column), total) << column;
}

// A new tariff block and a new 2.4 block open an empty editor, whatever row is selected; the
// 2.4 list shows its ground codes only.
TEST_F(WindowTest, NewBlocksStartEmptyWithARowSelected) {
  auto f = Calculation();
  RowAdd(*f->List21, {{"Kod", "06"}, {"R2S200K3", "100.00"}});
  RowAdd(*f->List24, {{"R24Osn", "2"}, {"R24Rez", "3"}, {"R24S240K3", "5.00"}});
  // The head between blanks, as the form words it.
  EXPECT_EQ(Heads(*f->List24), (std::vector<std::string>{" Код основания "}));
  f->List21->Master().ColLi->LineSelect(0);
  f->List24->Master().ColLi->LineSelect(0);
  User()
      .In("FormRazdel2")
      .Then([](QDialog *d) {
        EXPECT_EQ(static_cast<QComboBox *>(ChildNamed(d, "ComboBoxR2KodTarif"))->currentIndex(),
                  -1);
        EXPECT_EQ(TextOf(ChildNamed(d, "EditR2s200k3")), "0.00");
        // Saved with no code chosen, the block takes "01".
        ClickButton(d, "BitBtnOK");
      })
      .In("FormRazdel24")
      .Then([](QDialog *d) {
        EXPECT_EQ(static_cast<QComboBox *>(ChildNamed(d, "ComboBoxOsn"))->currentIndex(), -1);
        for (const char *r : {"RadioButton1", "RadioButton2", "RadioButton3"})
          EXPECT_FALSE(static_cast<QRadioButton *>(ChildNamed(d, r))->isChecked()) << r;
        EXPECT_EQ(TextOf(ChildNamed(d, "EditR24s240k3")), "0.00");
        EXPECT_TRUE(d->windowState() & Qt::WindowMaximized);
        EXPECT_LE(d->minimumSizeHint().height(), 768);
        EXPECT_LE(d->minimumSizeHint().width(), 1366);
        // The rows are named in full, their codes beside.
        EXPECT_EQ(LabelText(d, "LabelR24s245k1"),
                  "Количество физических лиц, с выплат и иных вознаграждений которым "
                  "начислены страховые взносы по дополнительному тарифу (чел.)");
        EXPECT_EQ(LabelText(d, "LabelR24s245k2"), "245");
        d->done(mrCancel);
      });
  f->List21->RowAdd();
  f->List24->RowAdd();
  ASSERT_EQ(f->List21->Store().Count(), 2);
  EXPECT_EQ(f->List21->Store().Value(1, "Kod"), "01");
  EXPECT_EQ(f->List24->Store().Count(), 1);
}

// The 2015 ground list read from a card: a block without its code holds "1" and shows "01"
// until it is edited, the blocks are written back in the list's order, and the list ends in
// its code column (the section 4 list keeps its filler).
TEST_F(WindowTest, The2015GroundListShows01ForABlockReadWithoutItsCode) {
  auto f = Calculation();
  TLxBase card;
  card.ItemAdd("R24Osn", "2");
  card.ItemAdd("R24Rez", " 3 ");
  card.ItemAdd("R24S240K3", "5.00");
  card.ItemAdd("R24S240K3", "7.00");
  f->CalcValuesRead(card);
  TSectionList &l = *f->List24;
  TLxColLi &list = *l.Master().ColLi;
  ASSERT_EQ(l.Store().Count(), 2);
  EXPECT_EQ(l.Store().Value(1, "R24Osn"), "1");
  EXPECT_EQ(l.Store().Value(1, "R24Rez"), "1");
  EXPECT_EQ(l.Store().Value(0, "R24Rez"), "3");
  EXPECT_EQ(l.Store().Value(1, "R24S245K3"), "0");
  auto shown = [&list](int Line) {
    std::string text;
    list.CellGet(1, list.RowOfLine(Line), "", text);
    return text;
  };
  EXPECT_EQ(shown(0), "01");
  EXPECT_EQ(shown(1), "2");
  EXPECT_EQ(list.TotalGet(1), "2");
  EXPECT_EQ(list.ColumnGet(2), nullptr);
  EXPECT_NE(f->List4->Master().ColLi->ColumnGet(int(Heads(*f->List4).size()) + 1), nullptr);

  TLxBase saved;
  f->CalcValuesWrite(saved);
  EXPECT_EQ(saved.FieldCount("R24Osn"), 2);
  EXPECT_EQ(saved.FieldGet("R24Osn", ""), "1");
  EXPECT_EQ(saved.FieldGet("R24S240K3", ""), "7.00");

  // Saved from the editor, the block shows the code it now holds.
  User().In("FormRazdel24").Then([](QDialog *d) {
    EXPECT_EQ(static_cast<QComboBox *>(ChildNamed(d, "ComboBoxOsn"))->currentIndex(), 0);
    EXPECT_TRUE(static_cast<QRadioButton *>(ChildNamed(d, "RadioButton1"))->isChecked());
    ClickButton(d, "BitBtnOK");
  });
  list.LineSelect(0);
  l.RowEdit();
  EXPECT_EQ(shown(0), "1");
  EXPECT_EQ(shown(1), "2");
}

// The 2015 ground editor turns on the basis a block holds by its number, the first for a block
// whose basis is empty or another number; only a new block opens with none.
TEST_F(WindowTest, The2015GroundEditorTurnsOnTheBasisByItsNumber) {
  auto f = Calculation();
  TLxBase card;
  for (const char *basis : {" ", "02", "03", "7"}) {
    card.ItemAdd("R24Osn", "1");
    card.ItemAdd("R24Rez", basis);
  }
  f->CalcValuesRead(card);
  TSectionList &l = *f->List24;
  const char *const want[] = {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton1"};
  for (int block = 0; block < 4; ++block) {
    User().In("FormRazdel24").Then([&](QDialog *d) {
      for (const char *radio : {"RadioButton1", "RadioButton2", "RadioButton3"})
        EXPECT_EQ(static_cast<QRadioButton *>(ChildNamed(d, radio))->isChecked(),
                  std::string(radio) == want[block])
            << block << " " << radio;
      d->done(mrCancel);
    });
    l.Master().ColLi->LineSelect(block);
    l.RowEdit();
  }
}

// A 2015 section 4 row stored with its code and month as numbers of two digits or one: the
// editor selects the code's and the month's items by number and gives them back as the form
// keeps them.
TEST_F(WindowTest, The2015Section4EditorSelectsTheCodeAndMonthByNumber) {
  auto f = Calculation();
  TLxBase card;
  for (const auto &[key, value] :
       std::vector<std::pair<const char *, const char *>>{{"R4_Осн", "1"},
                                                          {"R4_Код", "02"},
                                                          {"R4_Г", "2015"},
                                                          {"R4_М", "5"},
                                                          {"R4_ПФч21", "10.00"}})
    card.ItemAdd(key, value);
  f->CalcValuesRead(card);
  TSectionList &l = *f->List4;
  User().In("FormRazdel4").Then([](QDialog *d) {
    EXPECT_EQ(static_cast<QComboBox *>(ChildNamed(d, "ComboBoxKod"))->currentIndex(), 2);
    EXPECT_EQ(static_cast<QComboBox *>(ChildNamed(d, "ComboBoxMonth"))->currentText(),
              CpToQt("Май"));
    ClickButton(d, "BitBtnOK");
  });
  l.Master().ColLi->LineSelect(0);
  l.RowEdit();
  EXPECT_EQ(l.Store().Value(0, "R4_Код"), "2");
  EXPECT_EQ(l.Store().Value(0, "R4_М"), "05");
}

// The 2015 section 4 editor: its lists are yellow and its edits keep what they get in capitals.
TEST_F(WindowTest, TheSection4EditorHasYellowListsAndUpperCaseEdits) {
  auto f = Calculation();
  User().In("FormRazdel4").Then([](QDialog *d) {
    for (const char *name : {"ComboBoxOsn", "ComboBoxKod", "ComboBoxMonth"}) {
      auto *combo = static_cast<QComboBox *>(ChildNamed(d, name));
      EXPECT_EQ(combo->palette().color(QPalette::Base), QColor(Qt::yellow)) << name;
      EXPECT_EQ(combo->palette().color(QPalette::Button), QColor(Qt::yellow)) << name;
    }
    const auto edits = d->findChildren<QLineEdit *>();
    EXPECT_EQ(edits.size(), 10);
    for (QLineEdit *edit : edits) {
      edit->setText(QStringLiteral("1e5"));
      EXPECT_EQ(edit->text(), QStringLiteral("1E5")) << edit->objectName().toStdString();
    }
    d->done(mrCancel);
  });
  f->List4->RowAdd();
  EXPECT_EQ(f->List4->Store().Count(), 0);
}

// The 2015 student and register editors: a text field typed with blanks around it loses them
// as soon as it is left, not only when the entry is saved.
TEST_F(WindowTest, TheStudentAndRegisterEditorsTrimTheirTextFieldsWhenLeft) {
  auto f = Calculation();
  const auto leftAs = [](QDialog *d, const char *Name) {
    auto *e = static_cast<QLineEdit *>(ChildNamed(d, Name));
    d->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(d));
    e->setFocus();
    QTest::keyClicks(e, QStringLiteral("  12 b  "));
    e->clearFocus();
    QTest::qWait(0);
    return e->text();
  };
  User().In("FormRazdel5").Then([&](QDialog *d) {
    for (const char *name : {"EditName0", "EditName1", "EditName2", "EditSNum1", "EditSNum2"})
      EXPECT_EQ(leftAs(d, name), QStringLiteral("12 b")) << name;
    // The sum button "<" names no hint of its own in the status line.
    EXPECT_TRUE(ChildNamed(d, "ButtonCalc")->statusTip().isEmpty());
    d->done(mrCancel);
  });
  f->List5->RowAdd();
  User().In("FormRazd501").Then([&](QDialog *d) {
    EXPECT_EQ(leftAs(d, "EditNum"), QStringLiteral("12 b"));
    d->done(mrCancel);
  });
  f->List501->RowAdd();
  EXPECT_EQ(f->List5->Store().Count() + f->List501->Store().Count(), 0);
}

// The 2015 tariff block editor opened from the window: maximised with its code list focused,
// every month cell on a 1366 x 768 screen wide enough for its amount, and each row button
// moving the focus on to the next row's button or first cell (the last row's moves none).
TEST_F(WindowTest, TheTariffEditorIsMaximisedItsCellsShowAndItsButtonsMoveTheFocus) {
  auto f = Calculation();
  User().In("FormRazdel2").Then([](QDialog *d) {
    EXPECT_TRUE(d->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(d->focusWidget(), ChildNamed(d, "ComboBoxR2KodTarif"));
    // The screen of a user: 1366 x 768.
    d->setWindowState(Qt::WindowNoState);
    d->resize(1366, 768);
    QCoreApplication::processEvents();
    auto *scroll = static_cast<QScrollArea *>(ChildNamed(d, "ScrollBoxMain"));
    for (const char *name : {"EditR2s200k3", "EditR2s200k3b", "EditR2s200k4", "EditR2s200k5",
                             "EditR2s200k6", "EditR2s216k6"}) {
      auto *cell = static_cast<QLineEdit *>(ChildNamed(d, name));
      cell->setText(QStringLiteral("5400.00"));
      const QRect on(cell->mapTo(scroll->viewport(), QPoint(0, 0)), cell->size());
      EXPECT_LE(on.right(), scroll->viewport()->width()) << name;
      EXPECT_GE(cell->width(), cell->fontMetrics().horizontalAdvance(cell->text()) + 8) << name;
    }
    const std::pair<const char *, const char *> moves[] = {
        {"ButtonR2s204k2", "ButtonR2s205k2"}, {"ButtonR2s205k2", "ButtonR2s206k2"},
        {"ButtonR2s206k2", "EditR2s207k3b"},  {"ButtonR2s210k2", "ButtonR2s211k2"},
        {"ButtonR2s211k2", "ButtonR2s212k2"}, {"ButtonR2s212k2", "ButtonR2s214k2"},
        {"ButtonR2s214k2", "ButtonR2s215k2"}, {"ButtonR2s215k2", "ButtonR2s216k2"},
        {"ButtonR2s216k2", "ButtonR2s216k2"}};
    for (const auto &[button, next] : moves) {
      auto *b = static_cast<QPushButton *>(ChildNamed(d, button));
      b->setFocus();
      b->click();
      EXPECT_EQ(d->focusWidget(), ChildNamed(d, next)) << button;
    }
    d->done(mrCancel);
  });
  f->List21->RowAdd();
}

// The lists of sections 4, 5 and 501 sorted as the form orders them, with their row counts.
TEST_F(WindowTest, TheRowListsAreSortedAndCounted) {
  auto f = Calculation();
  for (const TCells &r : {TCells{{"R4_Г", "2014"}, {"R4_М", "05"}, {"R4_Осн", "1"}},
                          TCells{{"R4_Г", "2013"}, {"R4_М", "12"}, {"R4_Осн", "2"}},
                          TCells{{"R4_Г", "2014"}, {"R4_М", "3"}, {"R4_Осн", "3"}}})
    RowAdd(*f->List4, r);
  EXPECT_EQ(Shown(*f->List4, "R4_Осн"), (std::vector<std::string>{"2", "3", "1"}));
  for (int c = 1; c <= 3; ++c)
    EXPECT_EQ(f->List4->Master().ColLi->TotalGet(c), "3") << c;
  EXPECT_EQ(f->List4->Master().ColLi->TotalGet(4), "");
  for (const TCells &r :
       {TCells{{"R5_Ф", "Сидоров"}, {"R5_И", "Петр"}}, TCells{{"R5_Ф", "Иванов"}, {"R5_И", "Юрий"}},
        TCells{{"R5_Ф", "Иванов"}, {"R5_И", "Андрей"}}})
    RowAdd(*f->List5, r);
  EXPECT_EQ(Shown(*f->List5, "R5_И"), (std::vector<std::string>{"Андрей", "Юрий", "Петр"}));
  EXPECT_EQ(f->List5->Master().ColLi->TotalGet(1), "3");
  for (const char *d : {"20150301", "20140101", "20150102"})
    RowAdd(*f->List501, {{"R501_Д", d}});
  EXPECT_EQ(Shown(*f->List501, "R501_Д"),
            (std::vector<std::string>{"20140101", "20150102", "20150301"}));
}

// The 2015 student and register dates are shown by moving their characters, unchecked: a short
// or impossible date is cut at the same places.
TEST_F(WindowTest, The2015ListDatesAreShownAsTheirCharactersStand) {
  auto f = Calculation();
  RowAdd(*f->List5, {{"R5_Ф", "Иванов"}, {"R5_Д1", "20150115"}, {"R5_Д2", "201501"}});
  RowAdd(*f->List501, {{"R501_Д", "20150230"}});
  RowAdd(*f->List501, {{"R501_Д", ""}});
  auto shown = [](TSectionList &L, int Col, int Row) {
    std::string text;
    L.Master().ColLi->CellGet(Col, Row, "", text);
    return text;
  };
  EXPECT_EQ(shown(*f->List5, 5, 0), "15.01.2015");
  EXPECT_EQ(shown(*f->List5, 7, 0), ".01.2015");
  EXPECT_EQ(shown(*f->List501, 1, 0), "30.02.2015");
  EXPECT_EQ(shown(*f->List501, 1, 1), "");
  EXPECT_EQ(f->List5->Store().Value(0, "R5_Д2"), "201501");
}

// The grid position of a control in its page's grid.
std::pair<int, int> Place(QWidget *W) {
  QGridLayout *grid = nullptr;
  for (QGridLayout *g : W->parentWidget()->findChildren<QGridLayout *>())
    if (g->indexOf(W) >= 0)
      grid = g;
  if (!grid)
    return {-1, -1};
  int row = -1, column = -1, rows = 0, columns = 0;
  grid->getItemPosition(grid->indexOf(W), &row, &column, &rows, &columns);
  return {row, column};
}

// Each table's wording stands beside its cells: the row names on their rows, the column heads
// over their columns, the footnotes under them; the print's texts are the same.
TEST_F(WindowTest, TheFormsWordingStandsBesideTheCells) {
  auto f = Calculation();
  struct TCase {
    const char *Label, *Cell;
    bool SameRow; // else the same column
    const char *Text;
  };
  const TCase cases[] = {
      {"LabelR1s100k1", "Edit1_100_2a", true,
       "Остаток страховых взносов, подлежащих уплате на начало расчетного периода (+) "
       "задолженность, (-) переплата"},
      {"LabelR1s_k5", "Edit1_150_5", false, "6. По дополнительному тарифу: ст.30 ч. 1 п.1 <**>"},
      {"LabelR22s223k1", "EditR22s223k4", true,
       "База для начисления страховых взносов по дополнительному тарифу (с. 220 - с. 221)"},
      {"LabelR23s_k3b", "EditR23s235k3b", false, "Предыдущий период"},
      {"LabelR34s341k1", "EditR34s341k4", true,
       "Сумма доходов, определяемая в соответствии со статьей 248 Налогового кодекса "
       "Российской Федерации, всего (руб.)"},
      {"LabelR34s344k1", "EditR34s344k3", true, "Среднесписочная численность работников (человек)"},
      {"LabelR34s_k4", "EditR34s343k4", false, "По итогам текущего отчетного (расчетного) периода"},
      {"LabelR36s363k1", "EditR36s363k3", true,
       "Доля доходов от осуществления основного экономического вида деятельности (%)"},
      {"LabelR37s_c3", "EditR37s371c3", false,
       "По итогам года, предшествующего текущему расчетному периоду"},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Label);
    QWidget *label = f->Control(c.Label), *cell = f->Control(c.Cell);
    ASSERT_TRUE(label && cell);
    EXPECT_EQ(LabelText(f.get(), c.Label), c.Text);
    EXPECT_EQ(label->parentWidget(), cell->parentWidget());
    const auto [lr, lc] = Place(label);
    const auto [cr, cc] = Place(cell);
    if (c.SameRow)
      EXPECT_EQ(lr, cr);
    else
      EXPECT_EQ(lc, cc);
    EXPECT_STREQ(CaptionOf(c.Label), c.Text);
  }
  // Headings above the page's cells, footnotes below them.
  for (const auto &[page, footnote] :
       {std::pair{"TabSheetR1", "LabelR1down2"}, std::pair{"TabSheetR4", "LabelR4down3"}}) {
    QLayout *lay = f->Control(page)->layout();
    const int head = lay->indexOf(ChildNamed(f.get(), std::string("PanelHead") + page));
    EXPECT_EQ(head, 0) << page;
    EXPECT_GT(lay->indexOf(f->Control(footnote)), head) << page;
  }
  EXPECT_EQ(LabelText(f.get(), "LabelR2"), "2.1. Расчет страховых взносов по тарифу <*>");
  // The title page explains the correction number and the period codes beside their fields.
  QWidget *title = f->Control("TabSheetMain");
  EXPECT_EQ(LabelText(title, "LabelNumKorrectNote"), "(000 - исходная, уточнение 001 и т.д.)");
  EXPECT_EQ(LabelText(title, "LabelPeriodNote"),
            "(03 - 1 кв., 06 - полугодие, 09 - 9 месяцев, 12 - год)");
  // The page count stands between "На" and "страницах".
  EXPECT_EQ(LabelText(title, "LabelPage1"), "На");
  EXPECT_EQ(LabelText(title, "LabelPage2"), "страницах");
  const auto [onRow, onColumn] = Place(ChildNamed(title, "LabelPage1"));
  const auto [pageRow, pageColumn] = Place(ChildNamed(title, "EditPage"));
  const auto [pagesRow, pagesColumn] = Place(ChildNamed(title, "LabelPage2"));
  EXPECT_EQ(onRow, pageRow);
  EXPECT_EQ(pagesRow, pageRow);
  EXPECT_LT(onColumn, pageColumn);
  EXPECT_GT(pagesColumn, pageColumn);
  // Line 501's name over its entries.
  QWidget *name = f->Control("LabelR5s501k1"), *entries = f->Control("PanelR5Master1");
  ASSERT_TRUE(name && entries);
  QLayout *lay = entries->parentWidget()->layout();
  EXPECT_EQ(lay->indexOf(name) + 1, lay->indexOf(entries));
}

// The 2015 section 2.5 page names the fields of the legacy inventories beside them, the form
// of ownership without a hot key.
TEST_F(WindowTest, The2015Section25FieldsStandBesideTheirCaptions) {
  auto f = Calculation();
  QWidget *panel = f->Control("PanelR25");
  ASSERT_TRUE(panel);
  const std::pair<const char *, const char *> fields[] = {
      {"EditNameShort", "Короткое наименование"},
      {"EditForma", "Форма собственности"},
      {"EditBossJob", "Руководитель: должность"},
      {"EditBossName0", "ФИО"}};
  auto *grid = qobject_cast<QGridLayout *>(panel->layout());
  ASSERT_TRUE(grid);
  for (const auto &[name, caption] : fields) {
    SCOPED_TRACE(name);
    const auto [row, column] = Place(ChildNamed(panel, name));
    ASSERT_EQ(column, 1);
    auto *label = qobject_cast<QLabel *>(grid->itemAtPosition(row, 0)->widget());
    ASSERT_TRUE(label);
    EXPECT_EQ(QtToCp(label->text()), caption);
  }
}

// The 2015 row buttons of sections 2.2 and 2.3 as the user presses them: the base moves the
// focus to the contributions' button, the contributions to the count of the previous period,
// "<" leaves it where it was; the section 3.1 cells keep their keys and are rewritten on leaving.
TEST_F(WindowTest, The2015RowButtonsMoveTheFocusAndTheSection31CellsTheirForms) {
  auto f = Calculation();
  f->show();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
  const auto edit = [&f](const std::string &Name) {
    return static_cast<QLineEdit *>(ChildNamed(f.get(), Name));
  };
  for (const char *s : {"2", "3"}) {
    const std::string sec = std::string("R2") + s, r = std::string("2") + s;
    SCOPED_TRACE(sec);
    f->Box("CheckBox" + sec + "ok")->setChecked(true);
    f->PageControl1->setCurrentWidget(f->Control("TabSheet" + sec));
    f->CellSet(sec + "s" + r + "0k4", "1000.00");
    f->CellSet(sec + "s" + r + "1k4", "200.00");
    QTest::mouseClick(f->Control("Button" + sec + "s" + r + "3k2"), Qt::LeftButton);
    EXPECT_EQ(f->Cell(sec + "s" + r + "3k4"), "800.00");
    EXPECT_EQ(QApplication::focusWidget(), f->Control("Button" + sec + "s" + r + "4k2"));
    QTest::mouseClick(f->Control("Button" + sec + "s" + r + "4k2"), Qt::LeftButton);
    // 9 per cent in 2.2, 6 in 2.3.
    const std::string accrued = std::string(s) == "2" ? "72.00" : "48.00";
    EXPECT_EQ(f->Cell(sec + "s" + r + "4k4"), accrued);
    EXPECT_EQ(QApplication::focusWidget(), edit("Edit" + sec + "s" + r + "5k3b"));
    QWidget *total = f->Control("Button" + sec + "s" + r + "4k3b");
    QTest::mouseClick(total, Qt::LeftButton);
    EXPECT_EQ(f->Cell(sec + "s" + r + "4k3"), accrued);
    EXPECT_EQ(QApplication::focusWidget(), total);
  }
  f->Box("CheckBoxR34ok")->setChecked(true);
  f->PageControl1->setCurrentWidget(f->Control("TabSheetR34"));
  struct TCase {
    const char *Cell, *Typed, *Shown, *Left;
  };
  const TCase cases[] = {{"EditR34s341k3", "1234.6", "1234.6", "1235"},
                         {"EditR34s342k4", "99,4", "99.4", "99"},
                         {"EditR34s343k3", "12,5x", "12.5", "12.50000"},
                         {"EditR34s344k4", "7a1", "71", "71"},
                         {"EditR34s345k3", "01.02.2015x", "01.02.2015", "01.02.2015"}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Cell);
    QLineEdit *e = edit(c.Cell);
    ASSERT_TRUE(e);
    e->setFocus();
    QTest::keyClicks(e, QString::fromLatin1(c.Typed));
    EXPECT_EQ(TextOf(e), c.Shown);
    edit("EditR34s345k4")->setFocus();
    EXPECT_EQ(TextOf(e), c.Left);
  }
}

// The INN and KPP checks as the user types: each message is the hint of its label and the text
// of the window's status line.
TEST_F(WindowTest, TheInnAndKppMessagesReachTheStatusLine) {
  auto f = Calculation();
  f->RadioButtonUL->setChecked(true);
  const auto status = [&f] { return QtToCp(f->StatusBarLx->currentMessage()); };
  struct TCase {
    QLineEdit *Edit;
    const char *Info, *Typed;
    bool Wrong;
  };
  const TCase cases[] = {{f->EditINN, "LabelINNInfo", "77012345", true},
                         {f->EditINN, "LabelINNInfo", "7707083893", false},
                         {f->EditKPP, "LabelKPPInfo", "7701", true},
                         {f->EditKPP, "LabelKPPInfo", "770101001", false}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Typed);
    c.Edit->clear();
    f->StatusBarLx->clearMessage();
    c.Edit->setFocus();
    QTest::keyClicks(c.Edit, QString::fromLatin1(c.Typed));
    const std::string hint = QtToCp(ChildNamed(f.get(), c.Info)->toolTip());
    EXPECT_FALSE(hint.empty());
    EXPECT_EQ(status(), hint);
    EXPECT_EQ(LabelText(f.get(), c.Info) == "Ошибка", c.Wrong);
  }
}

// Entering a payer kind's button runs the switch as a click does, in the 2015 window too.
TEST_F(WindowTest, EnteringAPayerKindOf2015SwitchesTheFields) {
  auto f = Calculation();
  TextSet(f->EditINN, "7707083893");
  f->show();
  f->activateWindow();
  QApplication::processEvents();
  f->RadioButtonFL->setChecked(true);
  ASSERT_TRUE(f->EditKPP->isEnabled());
  f->RadioButtonFL->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  ASSERT_TRUE(f->RadioButtonFL->hasFocus());
  EXPECT_FALSE(f->EditKPP->isEnabled());
  EXPECT_EQ(LabelText(f.get(), "LabelINNInfo"), "Ошибка");
}

// Section 1's sixteen fixed cells read "Х" and cannot be typed into; Tab passes over the four
// of row 121 only.
TEST_F(WindowTest, TheFixedCellsOfSection1AndTheTabKey) {
  auto f = Calculation();
  for (const char *row : {"110", "11B", "111", "112", "113", "114", "121"})
    for (const char *column : {"2a", "3", "4", "5", "6", "7"}) {
      const std::string name = std::string("Edit1_") + row + "_" + column;
      auto *cell = static_cast<QLineEdit *>(ChildNamed(f.get(), name));
      ASSERT_TRUE(cell) << name;
      const std::string c = column;
      const bool fixed = std::string(row) == "121" ? c != "2a" && c != "3" : c == "3" || c == "4";
      EXPECT_EQ(cell->isReadOnly(), fixed) << name;
      if (fixed) {
        EXPECT_EQ(TextOf(cell), "Х") << name;
      }
      EXPECT_EQ(bool(cell->focusPolicy() & Qt::TabFocus), std::string(row) != "121" || !fixed)
          << name;
    }
}

// At 1366 x 768 every page fits or scrolls inside its tab, and the button bar stays on the
// screen.
TEST_F(WindowTest, TheWindowFitsTheScreen) {
  auto f = Calculation();
  // Every section present, so that its cells show.
  for (QCheckBox *b : f->findChildren<QCheckBox *>())
    b->setChecked(true);
  f->resize(1366, 768);
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  for (int i = 0; i < f->PageControl1->count(); ++i) {
    f->PageControl1->setCurrentIndex(i);
    QTest::qWait(0);
    SCOPED_TRACE(QtToCp(f->PageControl1->tabText(i)));
    EXPECT_LE(f->minimumSizeHint().height(), 768);
    EXPECT_LE(f->minimumSizeHint().width(), 1366);
    EXPECT_LE(f->height(), 768);
    for (QPushButton *b : {f->BitBtnOK, f->BitBtnCancel, f->BitBtnPrint})
      EXPECT_LE(b->mapTo(f.get(), QPoint(0, b->height())).y(), f->height());
  }
  f->hide();
}

// "Пе&чать" stopped by the control check: the focus stays on the field the check names, the
// button is enabled again and nothing is printed.
TEST_F(WindowTest, APrintStoppedByTheCheckLeavesTheFocusOnTheNamedField) {
  LxMsgInstall();
  auto f = Calculation();
  f->Check = CheckReport;
  f->OnPrint = BitBtnPrintClick;
  f->show();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
  std::vector<std::string> boxes;
  User().In("Внимание!").Then([&](QDialog *b) {
    boxes.push_back(BoxText(b));
    b->done(mrCancel);
  });
  f->BitBtnPrint->setFocus();
  QTest::mouseClick(f->BitBtnPrint, Qt::LeftButton);
  EXPECT_EQ(boxes, (std::vector<std::string>{"\rНажмите кнопку \"Организация\" ивыберите "
                                             "организацию из справочника.\r"}));
  EXPECT_EQ(f->focusWidget(), f->Control("BitBtnFirm"));
  EXPECT_TRUE(f->BitBtnPrint->isEnabled());
  EXPECT_FALSE(OsFileExists(Job + "00001_R0.rtf"));
  f->hide();
}

// The 2015 lists take Insert, Space and Delete with a mouse button held or not.
TEST_F(WindowTest, TheListsOf2015TakeTheirKeysWithAMouseButtonHeld) {
  pfr::test::ListKeysWithAMouseButtonExpect(*Calculation(), false);
}

} // namespace
} // namespace pfrcalc15a
