// The person card editor: the card read into its lists and written back, the category sums
// through the reference books' chooser with the duplicate and base-limit rules, a 6.7 entry,
// a period of service through the outside editor, the accrual and the additional accrual, the
// check on "Сохранить", and the rows of an edition without the dismissed mark.
#include "forms/pfr/common/section6/CrimAmounts.h"
#include "forms/pfr/common/section6/CrimJob.h"
#include "forms/pfr/common/section6/CrimKorr.h"
#include "forms/pfr/common/section6/tests/Section6Fixture.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiModal.h"
#include "testkit/MasterPictures.h"
#include "testkit/TestKit.h"
#include "testkit/WindowFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <map>

namespace pfr::test {
namespace {

// Fixture that holds one pack description and one editor form over it. SetUp leaves an initial
// card of the second quarter of 2015 open; a test that needs another type, year or edition calls
// Open again, which replaces the form and with it everything its lists held.
class CardEditorTest : public TSection6Test {
protected:
  // The form keeps a plain pointer to this object (CardUse), so it has to outlive the form.
  // Members are destroyed in reverse order of declaration, so it must stay declared above Form.
  TCrimUse Use;
  std::unique_ptr<TFormCrimJob> Form;

  void SetUp() override {
    // Open does not set the file name, so every form a test opens later still belongs to pack "1".
    // The duplicate search on saving relies on that: its test writes the other person's card into
    // this same pack.
    Use.FileNameSet(Edition.PackFile("1"));
    Open(0, "2015", "06");
  }
  // Builds a fresh editor for a pack of the given type (0 initial, 1 corrective, 2 cancelling),
  // year and period. Without Table the form takes the fixture's common edition, unless an earlier
  // call in the same test has made an own one: FEdition stays set once it is made.
  void Open(int32_t Type, const std::string &Year, const std::string &Period,
            const TSection6Table *Table = nullptr) {
    if (Table)
      FEdition = std::make_unique<TSection6Edition>(Base, *Table);
    Use.InfoType = Type;
    Use.PackYear = Year;
    Use.PackPeriod = Period;
    // Has to follow the year and the period, from which the quarter's dates come: "2015" with "06"
    // gives 01.04.2015 to 30.06.2015, the range the service period warnings quote.
    Use.QuarterDatesSet();
    Form = std::make_unique<TFormCrimJob>(FEdition ? *FEdition : Edition);
    Form->CardUse = &Use;
    Form->InfoTypeLock(Type);
  }
  // The card's items by key, each key's values in order.
  static std::map<std::string, std::vector<std::string>> Items(TLxBInfo &Card) {
    // A card may hold one key many times, so the map keeps a list for each key, and the length of
    // that list is the number of entries written. An empty card gives an empty map, as ItemFirst
    // then fails and the loop is not entered.
    std::map<std::string, std::vector<std::string>> items;
    if (Card.ItemFirst())
      do
        items[Card.ItemNameGet()].push_back(Card.ItemValueGet());
      while (Card.ItemNext());
    return items;
  }
  // The value as the list stores it, before the list's own text rule has changed it for the
  // screen. Compare with Line: for the group number of a second entry Cell gives "1" while Line
  // gives an empty text.
  static std::string Cell(TLxMaster &M, int Col, int Row) {
    std::string text;
    M.ColLi->CellGet(Col, Row, "", text);
    return text;
  }
  // The text as the user sees it: the stored value is passed through CellTextCall, which may
  // replace it, for instance by a month's name, a sum with two decimals or a blank.
  std::string Line(TLxMaster &M, int Col, int Row) {
    std::string text;
    M.ColLi->CellGet(Col, Row, "", text);
    M.CellTextCall(Col, Row, text);
    return text;
  }
  // Loads the outside service period editor and starts it, then the edition's use of it. An ASSERT
  // in a helper leaves the helper and not the test, so a failed load shows up here first and then
  // again in the steps after it. The caller undoes these steps at its end.
  void PeriodsLoad() {
    Base.Periods->CandidatesSysAdd(TreeFolder() + "SysDll/", TreeFolder() + "Tolm/",
                                   "ServicePeriods08a.dll");
    ASSERT_TRUE(Base.Periods->LoadQuiet());
    // The quarter is given to the module before it is started; the test of the service periods
    // expects the first day of this quarter as the proposed start in an empty list.
    Base.Periods->PeriodSet(Use.QuarterStart);
    ASSERT_EQ(Base.Periods->Alarm(), 1);
    Base.ServicePeriodsAlarm();
  }
  // Stays null unless Open was given a table. The form is built on a reference to this object, so
  // it is needed for as long as that form is in use.
  std::unique_ptr<TSection6Edition> FEdition;
};

// The editor and its row dialogs fit a 1366 x 768 screen.
TEST_F(CardEditorTest, TheEditorAndItsDialogsFitTheScreen) {
  TFormCrimSum sum(Edition);
  TFormCrimDop dop;
  TFormCrimKorr korr;
  // The dialogs are built but not shown: minimumSizeHint already gives the least size their
  // layouts allow, so the test does not depend on the screen it runs on.
  for (QWidget *w : std::initializer_list<QWidget *>{Form.get(), &sum, &dop, &korr}) {
    SCOPED_TRACE(w->metaObject()->className());
    EXPECT_LE(w->minimumSizeHint().width(), 1366);
    EXPECT_LE(w->minimumSizeHint().height(), 768);
  }
}

// The row dialogs open in the middle of the screen, also when the editor was moved aside.
TEST_F(CardEditorTest, TheRowDialogsOpenInTheMiddleOfTheScreen) {
  // The sums dialog opens only when the reference books' module is loaded; without it the add
  // button ends in a message box and the first case would find no dialog.
  Base.BooksLoad(true);
  Form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  const QRect screen = Form->screen()->geometry();
  // With the editor in the screen's corner, a dialog centred on its parent and one centred on the
  // screen stand in different places. If both windows were in the middle, the test could not tell
  // them apart.
  Form->move(screen.topLeft());
  const struct {
    const char *Dialog;
    TLxMaster &Master;
  } cases[] = {{"FormCrimSum", *Form->MasterSum},
               {"FormCrimDop", *Form->MasterDoptar},
               {"FormCrimKorr", *Form->MasterKorr}};
  for (const auto &c : cases) {
    // Where the window stands (its frame), and its size.
    QRect shown;
    // The step is queued before the click because the dialog is modal: click() returns only after
    // this step has closed it, and the position must be read while the dialog is still up.
    User().In(c.Dialog).Then([&shown](QDialog *d) {
      shown = QRect(d->pos(), d->size());
      ClickButton(d, "BitBtnCancel");
    });
    c.Master.BitBtnAdd->click();
    // A default QRect is null, so this catches a dialog that never opened. For one that did, a 400
    // x 300 frame on a 1366 x 768 screen is expected at (1366 - 400) / 2 = 483 and (768 - 300) / 2
    // = 234.
    ASSERT_FALSE(shown.isNull()) << c.Dialog;
    EXPECT_EQ(shown.topLeft(), screen.topLeft() + QPoint((screen.width() - shown.width()) / 2,
                                                         (screen.height() - shown.height()) / 2))
        << c.Dialog;
  }
  Form->hide();
}

// The row dialogs keep "Отменить" 8 pixels from the bottom panel's right edge as they open and
// when widened.
TEST_F(CardEditorTest, TheRowDialogsKeepCancelEightPixelsFromTheRight) {
  TFormCrimSum sum(Edition);
  TFormCrimDop dop;
  TFormCrimKorr korr;
  for (QDialog *d : std::initializer_list<QDialog *>{&sum, &dop, &korr}) {
    SCOPED_TRACE(d->metaObject()->className());
    UiLeastSizeFit(d);
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    // The first pass leaves the width as opened, the second widens by 200 pixels. A button fixed
    // at a set x would pass the first and fail the second.
    for (int wider : {0, 200}) {
      d->resize(d->width() + wider, d->height());
      // Lets the pending layout events run; before that the button may still have its old place.
      QTest::qWait(0);
      QWidget *cancel = ChildNamed(d, "BitBtnCancel");
      // QRect::right() is the last pixel inside the rectangle (left + width - 1), hence the extra
      // 1: in a panel 400 wide a button whose last pixel is 391 leaves 400 - 1 - 391 = 8.
      EXPECT_EQ(cancel->parentWidget()->width() - 1 - cancel->geometry().right(), 8);
    }
    d->hide();
  }
}

// The card's four lists carry their pictures: the sums, additional tariff and corrected periods
// lists draw the card picture in the first column of their rows (the service list's first
// column stays empty), and every Добавить, Исправить and Удалить carries its picture.
TEST_F(CardEditorTest, TheListsCarryTheirRowAndButtonPictures) {
  std::vector<std::string> seen;
  for (TLxMaster *m : {Form->MasterStag.get(), Form->MasterSum.get(), Form->MasterDoptar.get(),
                       Form->MasterKorr.get()})
    seen.push_back(kit::MasterPicturesSeen(*m));
  // One string for each list in the order of the loop, the service list first. The first digit
  // stands for the row picture and the other three for the buttons, so only the service list
  // begins with 0.
  EXPECT_EQ(seen, (std::vector<std::string>{"0111", "1111", "1111", "1111"}));
}

// The sums dialog opens with its columns' wrapped heads whole above the edits, and a category
// code of four letters whole in its field.
TEST_F(CardEditorTest, TheSumsDialogShowsItsHeadsAndCategoryWhole) {
  TFormCrimSum sum(Edition);
  TextSet(sum.EditCategory, "УСЕН");
  // Shown as the modal show shows it: grown to its least size.
  UiLeastSizeFit(&sum);
  sum.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&sum));
  QTest::qWait(0);
  // Compared with an empty list rather than tested with empty(), so that a failure prints the very
  // texts that are cut off.
  EXPECT_EQ(CutTexts(&sum), std::vector<std::string>{});
  EXPECT_EQ(CutEdits(&sum), std::vector<std::string>{});
}

// Round trip of a card: read into the lists, shown, written back and read again. The input has
// gaps on purpose, so that the test can see which keys the writing fills in and which it takes
// away.
TEST_F(CardEditorTest, TheCardReadIntoItsListsIsWrittenBackWithEveryKeyOfAGroupEquallyOften) {
  TLxBInfo card;
  // The second НР entry has nothing but УВп, and the period of May and June stands before that of
  // April. The first shows how missing amounts are filled, the second tells the order read from
  // the order shown. Нпр and Ндо do not belong to an initial card and must be gone after the save.
  const std::vector<std::pair<const char *, const char *>> items = {
      {"ТБН", "3"},       {"ФАМ", "ИВАНОВ"},  {"СНИЛС", "123-456-789 64"},
      {"Ъув", "1"},       {"Нпр", "5.00"},    {"Ндо", "1.00"},
      {"КАТ", "НР"},      {"УВп", "100"},     {"УВ1", "10.5"},
      {"УВ2", "20"},      {"УВ3", "30"},      {"КАТ", "НР"},
      {"УВп", "1"},       {"Дк", "В3.1"},     {"Д11", "7"},
      {"коГ", "2014"},    {"коП", "03"},      {"коУ", "12.00"},
      {"С1", "20150501"}, {"С2", "20150630"}, {"СТ", "РКС"},
      {"С1", "20150401"}, {"С2", "20150430"},
  };
  for (const auto &[key, value] : items)
    card.ItemAdd(key, value);
  Form->CardToForm(card, false);
  EXPECT_TRUE(Form->CheckBoxFire->isChecked());
  EXPECT_EQ(TextOf(Form->EditNach), "0.00") << "no НАЧ shows 0.00";
  EXPECT_FALSE(Form->EditNold->isVisible() && Form->EditNold->isEnabled())
      << "an initial card has no earlier sum";
  // The rule that a category may stand only once belongs to the sums dialog. Reading keeps what
  // the card has, so opening a card with repeated categories loses no amounts.
  ASSERT_EQ(Form->Sums->Store.Count(), 2) << "two rows of one category stay two entries";
  EXPECT_EQ(Form->MasterSum->ColLi->ListBox->Lines.Count(), 12);
  EXPECT_EQ(Cell(*Form->MasterSum, 0, 6), "1") << "the second entry read";
  EXPECT_EQ(Line(*Form->MasterSum, 0, 6), "") << "the group number is not shown";
  EXPECT_EQ(Line(*Form->MasterSum, 1, 1), "Апрель") << "months after the report's period";
  EXPECT_EQ(Line(*Form->MasterSum, 3, 4), "60.50") << "the quarter of the first entry";
  EXPECT_EQ(Line(*Form->MasterSum, 3, 5), "160.50") << "its year";
  EXPECT_EQ(Line(*Form->MasterSum, 4, 1), "0.00") << "a missing item reads as zero";
  EXPECT_EQ(Form->Stags->Count(), 2);

  Form->CheckBoxFire->setChecked(false);
  TLxBInfo saved;
  // The save goes into a copy that still has the old items, as with a card already on file.
  // FormToCard must therefore replace the groups; if it merely added them, КАТ would be there four
  // times instead of twice.
  saved.ItemsCopyFrom(card);
  Form->FormToCard(saved);
  auto stored = Items(saved);
  // With every key of a group present equally often, the n-th value of each key belongs to the
  // n-th entry. A key left out for one entry would shift the values of the entries after it.
  const auto groupEven = [&](std::initializer_list<const char *> Keys, size_t Rows) {
    for (const char *k : Keys)
      EXPECT_EQ(stored[k].size(), Rows) << k;
  };
  groupEven({"КАТ", "УВп", "УБп", "УДп", "УХп", "УВ1", "УБ1", "УД1", "УХ1", "УВ2", "УБ2", "УД2",
             "УХ2", "УВ3", "УБ3", "УД3", "УХ3"},
            2);
  groupEven({"Дк", "Д1п", "Д2п", "Д11", "Д21", "Д12", "Д22", "Д13", "Д23"}, 1);
  groupEven({"коГ", "коП", "коУ", "коС", "коН"}, 1);
  groupEven({"С1", "С2", "СТ", "СО", "СС", "СС1", "СС2", "ССп", "СД", "СД1", "СД2", "СДс", "СДк"},
            2);
  EXPECT_EQ(stored["УВ3"], (std::vector<std::string>{"30", " "})) << "an empty value is a blank";
  EXPECT_EQ(stored["С1"], (std::vector<std::string>{"20150401", "20150501"}))
      << "periods in the order the list shows them";
  EXPECT_EQ(stored["НАЧ"], (std::vector<std::string>{"0.00"}));
  // Asked with count, because operator[] would create the missing key and a look at its size could
  // not tell an absent key from an empty one.
  EXPECT_EQ(stored.count("Ъув"), 0u) << "the mark cleared removes the key";
  EXPECT_EQ(stored.count("Нпр"), 0u) << "an initial card keeps no earlier sum";
  EXPECT_EQ(stored.count("Ндо"), 0u);

  // Read back, the lists are the same.
  auto again = std::make_unique<TFormCrimJob>(Edition);
  // The second editor needs the same pack and type as the first, since both decide how a card is
  // read and shown. Its first period equals the second one of the old form: that form still stores
  // the periods as read (May before April), while the file has them by date.
  again->CardUse = &Use;
  again->InfoTypeLock(0);
  again->CardToForm(saved, false);
  EXPECT_EQ(again->Sums->Store.Row(0), Form->Sums->Store.Row(0));
  EXPECT_EQ(again->Doptars->Store.Row(0), Form->Doptars->Store.Row(0));
  EXPECT_EQ(again->Stags->Row(0), Form->Stags->Row(1)) << "saved in the shown order";
}

// The sums dialog from start to end: a first entry, a second that starts from the selected one and
// is refused until its category changes, and the add button without the reference books.
TEST_F(CardEditorTest, TwoCategoriesChosenFromTheBookNeitherTwiceAndTheBaseLimitForTheFirstOnly) {
  Base.BooksLoad(true);
  std::vector<std::string> boxes;
  // Queues the answer to the category chooser, so it must be called before the click on
  // ButtonCategory; the chooser is modal and that click does not return until it is closed.
  const auto choose = [](int Row) {
    User().In("Категории (2015 год)").Then([Row](QDialog *c) {
      static_cast<QTableWidget *>(ChildNamed(c, "GridCodes"))->selectRow(Row);
      ClickButton(c, "BitBtnOK");
    });
  };
  User().In("FormCrimSum").Then([&](QDialog *s) {
    auto &f = *static_cast<TFormCrimSum *>(s);
    choose(0);
    ClickButton(s, "ButtonCategory");
    // Typed in column A, which the dialog fills from the УВ keys, and expected below under УБ1 as
    // "100.00". The buttons pressed in between are thus part of what is checked, and so is the
    // rounding to two decimals.
    TextSet(f.Edit('A', '1'), "100");
    ClickButton(s, "Button2");
    ClickButton(s, "Button3"); // allowed: the first entry
    ClickButton(s, "BitBtnOK");
  });
  Form->MasterSum->BitBtnAdd->click();
  ASSERT_EQ(Form->Sums->Store.Count(), 1);
  // Taken from the store and not written out, as the code in row 0 depends on the book's contents.
  // The test needs only that it is not empty and that the second entry differs from it.
  const std::string first = Form->Sums->Store.Value(0, "КАТ");
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(Form->Sums->Store.Value(0, "УБ1"), "100.00");
  // An entry added to an empty list gets group number 1, whereas entries read from a card count
  // from 0, where the second one has "1".
  EXPECT_EQ(Cell(*Form->MasterSum, 0, 0), "1") << "the first added entry is group 1";

  // The selected entry's values come in; the same category is refused until changed.
  User().In("FormCrimSum").Then([&](QDialog *s) {
    User().In("Сообщение").Then([&](QDialog *b) {
      boxes.push_back(BoxText(b));
      b->done(mrCancel);
    });
    ClickButton(s, "Button3"); // not with an entry already there
    User().In("Внимание!").Then([&](QDialog *b) {
      boxes.push_back(BoxText(b));
      b->done(mrOK);
    });
    // Answering the duplicate warning with mrOK leads back to the dialog, still within the same
    // click on OK below. So the warning's answer and the second visit, which picks row 1 of the
    // book, must both be queued before that click.
    User().In("FormCrimSum").Then([&](QDialog *again) {
      choose(1);
      ClickButton(again, "ButtonCategory");
      ClickButton(again, "BitBtnOK");
    });
    ClickButton(s, "BitBtnOK");
  });
  Form->MasterSum->BitBtnAdd->click();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], "\rЕсли в Разделе 6.4 указано несколько \"Категорий\",\rто \"Контроль "
                      "предела базы\" в данном окне\rНЕ РАБОТАЕТ!\r");
  EXPECT_EQ(boxes[1], "\rКатегория \"" + first +
                          "\" уже указана!\r\rКатегории не могут "
                          "дублироваться.\r");
  ASSERT_EQ(Form->Sums->Store.Count(), 2);
  EXPECT_NE(Form->Sums->Store.Value(1, "КАТ"), first);
  // The amount has come through the refusal and the reopened dialog: a refused category must not
  // cost the user what was already entered.
  EXPECT_EQ(Form->Sums->Store.Value(1, "УБ1"), "100.00") << "taken from the selected entry";

  // Without the book's module no dialog opens.
  Base.Books->Unload();
  Base.BooksLoad(false);
  std::string missing;
  User().In("Внимание!").Then([&](QDialog *b) {
    missing = BoxText(b);
    b->done(mrCancel);
  });
  // Just the message box is queued here, no step for the sums dialog. The text must name the
  // module that could not be loaded, and the count of entries stays at two.
  Form->MasterSum->BitBtnAdd->click();
  EXPECT_NE(missing.find("RefBooks10a.dll"), std::string::npos) << missing;
  EXPECT_EQ(Form->Sums->Store.Count(), 2);
}

TEST_F(CardEditorTest, TheSumsDialogNamesTheMonthsOfTheCardsOwnPeriod) {
  Base.BooksLoad(true);
  // The report is set to nine months while the card belongs to the half-year, so the two would
  // name different months. Expected are April to June, the card's own.
  Base.Values.ReportPeriodSet("9");
  Open(1, "2014", "06");
  TLxBInfo card;
  Form->CardToForm(card, false);
  std::vector<std::string> months;
  // The base's heading stands over its two columns, "всего" and "в т.ч. по договорам".
  std::string heading;
  // The two columns start from different impossible values, so a heading and an edit that were
  // both not found would not compare as equal.
  int headingColumn = -1, headingSpan = 0, baseColumn = -2;
  User().In("FormCrimSum").Then([&](QDialog *s) {
    for (QLabel *l : static_cast<TFormCrimSum *>(s)->LabelRow)
      months.push_back(QtToCp(l->text()));
    auto *grid = s->findChild<QGridLayout *>();
    int row = 0, rows = 0, columns = 0;
    for (QLabel *l : s->findChildren<QLabel *>())
      if (QtToCp(l->text()).starts_with("База для начисления") && grid->indexOf(l) >= 0) {
        heading = QtToCp(l->text());
        grid->getItemPosition(grid->indexOf(l), &row, &headingColumn, &rows, &headingSpan);
      }
    // Only the column matters here; the row and the spans are taken because getItemPosition
    // returns all four. The span of the heading was stored in its own variable, so this call does
    // not overwrite it.
    grid->getItemPosition(grid->indexOf(s->findChild<QLineEdit *>(QStringLiteral("EditB0"))), &row,
                          &baseColumn, &rows, &columns);
    ClickButton(s, "BitBtnCancel");
  });
  Form->MasterSum->BitBtnAdd->click();
  EXPECT_EQ(months, (std::vector<std::string>{"Предыдущий период", "&1. Апрель", "Май", "Июнь"}));
  EXPECT_EQ(heading, "База для начисления страховых взносов (не превышающая предел):");
  EXPECT_EQ(headingColumn, baseColumn);
  EXPECT_EQ(headingSpan, 2);
  EXPECT_EQ(Form->Sums->Store.Count(), 0) << "cancelled";
}

// An entry opens in its dialog as the card holds it (here as the next period left it: the
// earlier months summed, the months blank); the two decimals come when the dialog is saved.
TEST_F(CardEditorTest, AnEntryOpensInItsDialogAsTheCardHoldsIt) {
  Base.BooksLoad(true);
  TLxBInfo card;
  // One entry for each of the two lists, with an amount of one decimal and a month that holds a
  // blank. A dialog that rounded on opening would show "130.50", one that read the blank as a
  // number "0.00".
  for (const auto &[key, value] :
       std::vector<std::pair<const char *, const char *>>{{"КАТ", "НР"},
                                                          {"УВп", "130.5"},
                                                          {"УВ1", " "},
                                                          {"Дк", "В3.1"},
                                                          {"Д1п", "130.5"},
                                                          {"Д11", " "}})
    card.ItemAdd(key, value);
  Form->CardToForm(card, false);
  const struct {
    const char *Dialog;
    TLxMaster &Master;
  } cases[] = {{"FormCrimSum", *Form->MasterSum}, {"FormCrimDop", *Form->MasterDoptar}};
  for (const auto &c : cases) {
    std::vector<std::string> shown;
    User().In(c.Dialog).Then([&](QDialog *d) {
      // Both dialogs name their edits alike, which lets one loop serve them: the earlier months,
      // the first month and the year.
      for (const char *name : {"EditA0", "EditA1", "EditAY"})
        shown.push_back(TextOf(d->findChild<QLineEdit *>(QString::fromLatin1(name))));
      ClickButton(d, "BitBtnCancel");
    });
    // "Исправить" works on the selected line, so the entry is selected first.
    c.Master.ColLi->LineSelect(0);
    c.Master.BitBtnEdit->click();
    ASSERT_EQ(shown.size(), 3u) << c.Dialog;
    EXPECT_EQ(shown[0], "130.5") << c.Dialog;
    EXPECT_EQ(shown[1], "") << c.Dialog;
    // Only the first five characters are compared, so the year may read "130.5" or "130.50"; the
    // number of decimals is not what is tested here.
    EXPECT_EQ(shown[2].substr(0, 5), "130.5") << c.Dialog << ": the year sums what is shown";
  }
}

// Base and excess are added together for each column and split anew at the limit, counting from
// the year's start. First case: 700000 + 5000 + 5000 = 710000, so the last month keeps 1000 and
// 4000 goes to the excess. Second case: 500000 + 300000 = 800000 for the earlier months gives
// 711000 and 89000, and nothing of the later months stays in the base.
TEST_F(CardEditorTest, TheBaseLimitRunsUpFromTheStartOfTheYear) {
  const struct {
    std::array<std::string, 4> Base, Excess, BaseAfter, ExcessAfter;
  } cases[] = {
      {{"700000.00", "5000.00", "5000.00", "5000.00"},
       {"0", "0", "0", "0"},
       {"700000.00", "5000.00", "5000.00", "1000.00"},
       {"0.00", "0.00", "0.00", "4000.00"}},
      {{"500000.00", "1000.00", "2000.00", "0"},
       {"300000.00", "0", "0", "0"},
       {"711000.00", "0.00", "0.00", "0.00"},
       {"89000.00", "1000.00", "2000.00", "0.00"}},
  };
  for (const auto &c : cases) {
    // BaseLimitApply changes both arrays in place, so it works on copies and the table keeps its
    // input.
    std::array<std::string, 4> base = c.Base, excess = c.Excess;
    BaseLimitApply("711000", base, excess);
    EXPECT_EQ(base, c.BaseAfter);
    EXPECT_EQ(excess, c.ExcessAfter);
  }
}

// Only the three months of the quarter count: in the first case 22% of 300000 is 66000.00, and the
// 300000 of the earlier months are left out. СМИ on 1000 gives 232.00 in 2014 and 220.00 in 2015.
// An entry without category is still charged, 0.05 x 22% = 0.011, rounded to 0.01. A year after
// the last one of the edition gives an empty text, which differs from the "0.00" of a category
// that pays nothing.
TEST_F(CardEditorTest, TheAccrualByTheRatesOfTheYear) {
  const struct {
    const char *Year;
    std::vector<TAccrualEntry> Entries;
    int32_t YearLast;
    const char *Sum;
  } cases[] = {
      {"2015", {{"НР", {"300000.00", "100000.00", "100000.00", "100000.00"}}}, 2016, "66000.00"},
      {"2014", {{"СМИ", {"0.00", "1000.00", "0.00", "0.00"}}}, 2016, "232.00"},
      {"2015", {{"СМИ", {"0.00", "1000.00", "0.00", "0.00"}}}, 2016, "220.00"},
      {"2016", {{"ЧЭС", {"10.00", "1000.00", "0", "0"}}}, 2016, "0.00"},
      {"2015", {{"", {"0.00", "0.05", "", ""}}}, 2016, "0.01"},
      {"2015", {{"ХО", {"0", "100", "", ""}}, {"ОДИТ", {"0", "200", "", ""}}}, 2016, "24.00"},
      {"2016", {{"НР", {"0", "100", "", ""}}}, 2015, ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(AccrualCompute(c.Year, c.Entries, false, c.YearLast), c.Sum) << c.Year;

  // "Расс&читать" of a 2013 pack: the box once per entry, the field stays 0.00.
  Open(0, "2013", "12");
  TLxBInfo card;
  // Two categories, because the message comes once for each entry; with a single one the test
  // could not tell that from once for each click.
  for (const char *k : {"НР", "СХ"})
    card.ItemAdd("КАТ", k);
  Form->CardToForm(card, false);
  int shown = 0;
  for (int i = 0; i < 2; ++i)
    User().In("Сообщение").Then([&](QDialog *b) {
      EXPECT_EQ(BoxText(b), "\rДля 2010-2013 годов применяется другая форма!\r");
      ++shown;
      b->done(mrCancel);
    });
  ClickButton(Form.get(), "BitBtnNach");
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(TextOf(Form->EditNach), "0.00");
}

// A corrective card takes the difference between the new and the earlier sum: 100 - 1234.5 =
// -1134.50. A cancelling card takes back the whole earlier sum and leaves НАЧ out of account:
// -1234.50.
TEST_F(CardEditorTest, TheAdditionalAccrualOfCorrectiveAndCancellingCards) {
  for (const int32_t type : {1, 2}) {
    Open(type, "2014", "06");
    TLxBInfo card;
    card.ItemAdd("НАЧ", "100");
    card.ItemAdd("Нпр", "1234.5");
    Form->CardToForm(card, false);
    // isVisibleTo asks whether the box would be seen once the form is shown. The form is not shown
    // here, so isVisible would be false for both boxes and prove nothing.
    EXPECT_TRUE(Form->GroupBoxMainKorr->isVisibleTo(Form.get()));
    EXPECT_FALSE(Form->GroupBoxKorr->isVisibleTo(Form.get())) << "6.6 is for initial cards";
    EXPECT_EQ(QtToCp(Form->LabelNold->text()),
              type == 1 ? "Указано в корректируемом отчете" : "Указано в отменяемом отчете");
    EXPECT_EQ(Form->ComboBoxKorrPeriod->currentIndex(), 1);
    ClickButton(Form.get(), "BitBtnDon");
    EXPECT_EQ(TextOf(Form->EditDon), type == 1 ? "-1134.50" : "-1234.50");
    TLxBInfo saved;
    Form->FormToCard(saved);
    // The card had "1234.5"; the save writes two decimals. With types 1 and 2 both keys are kept,
    // while an initial card loses them on saving.
    EXPECT_EQ(saved.FieldGet("Нпр", ""), "1234.50");
    EXPECT_EQ(saved.FieldGet("Ндо", ""), type == 1 ? "-1134.50" : "-1234.50");
  }
}

TEST_F(CardEditorTest, AnAdditionalTariffEntryWithItsQuarterAndYear) {
  // Starts at -1 so that the later check for 0 or more fails when no label with the footnote's
  // text was found.
  int noteBottom = -1, buttonsTop = -1;
  User().In("FormCrimDop").Then([&](QDialog *d) {
    auto &f = *static_cast<TFormCrimDop *>(d);
    // The footnote stands under the amounts and above the buttons.
    for (QLabel *l : d->findChildren<QLabel *>())
      if (QtToCp(l->text()).starts_with("<*> части 1 статьи 30"))
        noteBottom = l->mapTo(d, QPoint(0, l->height())).y();
    // Label and button may have different parents, so both places are converted to the dialog's
    // coordinates before they are compared.
    buttonsTop = f.BitBtnOK->mapTo(d, QPoint(0, 0)).y();
    f.CodeSet("В3.1");
    TextSet(f.Edit('A', '0'), "100");
    TextSet(f.Edit('A', '1'), "10");
    TextSet(f.Edit('A', '2'), "20");
    TextSet(f.Edit('A', '3'), "30");
    ClickButton(d, "BitBtnOK");
  });
  Form->MasterDoptar->BitBtnAdd->click();
  EXPECT_GE(noteBottom, 0);
  EXPECT_LE(noteBottom, buttonsTop);
  ASSERT_EQ(Form->Doptars->Store.Count(), 1);
  EXPECT_EQ(Form->Doptars->Store.Value(0, "Дк"), "В3.1");
  EXPECT_EQ(Line(*Form->MasterDoptar, 3, 4), "60.00");
  EXPECT_EQ(Line(*Form->MasterDoptar, 3, 5), "160.00");
  EXPECT_EQ(Line(*Form->MasterDoptar, 4, 5), "0.00");
  // The same values once more are a second entry; nothing chosen gives an empty code.
  User().In("FormCrimDop").Then([](QDialog *d) { ClickButton(d, "BitBtnOK"); });
  // The dialog opens with the selected entry's values, and OK without a change is accepted. Unlike
  // the categories of the sums list, a code may stand here more than once.
  Form->MasterDoptar->BitBtnAdd->click();
  User().In("FormCrimDop").Then([](QDialog *d) {
    static_cast<TFormCrimDop *>(d)->ComboBoxKod->setCurrentIndex(0);
    ClickButton(d, "BitBtnOK");
  });
  Form->MasterDoptar->BitBtnAdd->click();
  ASSERT_EQ(Form->Doptars->Store.Count(), 3);
  EXPECT_EQ(Form->Doptars->Store.Value(1, "Дк"), "В3.1");
  EXPECT_EQ(Form->Doptars->Store.Value(2, "Дк"), "");
}

// Two visits to the outside editor. In the first a warning is overruled and the period is kept, in
// the second the user goes back and cancels, so the list must stay as it was.
TEST_F(CardEditorTest, APeriodOfServiceThroughTheOutsideEditorWithItsDateWarnings) {
  PeriodsLoad();
  std::string proposed, warning;
  User().In("FormPeriod").Then([&](QDialog *d) {
    proposed = TextOf(ChildNamed(d, "EditStart"));
    const std::pair<const char *, const char *> values[] = {{"EditFinish", "15.07.2015"},
                                                            {"EditTer", "РКС"},
                                                            {"EditWork", "27-1"},
                                                            {"EditStav", "ДЕТИ"},
                                                            {"EditStM", "1"},
                                                            {"EditStD", "2"},
                                                            {"EditStPr", "П"},
                                                            {"EditVys", "ВЫСЛ"},
                                                            {"EditVysM", "3"},
                                                            {"EditVysD", "4"},
                                                            {"EditVysSt", "0.5"},
                                                            {"EditVysKod", "23200000-11432"}};
    for (const auto &[edit, value] : values)
      TextSet(ChildNamed(d, edit), value);
    ClickButton(d, "BitBtnOK");
  });
  // Must be queued before the click on the add button, like the editor's step: the editor, the
  // check of its dates and this warning all run inside that one click.
  User().In("Внимание!").Then([&](QDialog *b) {
    warning = BoxText(b);
    b->done(mrCancel); // "Оставить так"
  });
  Form->MasterStag->BitBtnAdd->click();
  EXPECT_EQ(proposed, "01.04.2015") << "an empty list proposes the quarter";
  EXPECT_EQ(warning, "\rКонечная дата стажа (15.07.2015)\rнаходится вне отчетного "
                     "периода\r(01.04.2015-30.06.2015)\r");
  ASSERT_EQ(Form->Stags->Count(), 1);
  // Dates are stored as year, month and day without separators and turned round for the screen:
  // "20150401" is shown as "01.04.2015". The other values are kept just as typed, in the order of
  // the list's columns.
  EXPECT_EQ(Form->Stags->Row(0),
            (TRowStore::TRow{"20150401", "20150715", "РКС", "27-1", "ДЕТИ", "1", "2", "П", "ВЫСЛ",
                             "3", "4", "0.5", "23200000-11432"}));
  EXPECT_EQ(Line(*Form->MasterStag, 1, 0), "01.04.2015");

  // A new period proposed after the last; its start on that day is inside it: "Вернуться"
  // opens the editor again, a cancel there adds nothing.
  User().In("FormPeriod").Then([&](QDialog *d) {
    proposed = TextOf(ChildNamed(d, "EditStart"));
    TextSet(ChildNamed(d, "EditStart"), "01.05.2015");
    TextSet(ChildNamed(d, "EditFinish"), "31.05.2015");
    ClickButton(d, "BitBtnOK");
  });
  std::vector<std::string> warnings;
  for (int i = 0; i < 1; ++i)
    User().In("Внимание!").Then([&](QDialog *b) {
      warnings.push_back(BoxText(b));
      b->done(mrOK); // "Вернуться"
    });
  User().In("FormPeriod").Press("BitBtnCancel");
  Form->MasterStag->BitBtnAdd->click();
  // The day after the last period's end, 15.07.2015. The start entered instead, 01.05.2015, lies
  // between 01.04.2015 and 15.07.2015 and so brings the overlap warning.
  EXPECT_EQ(proposed, "16.07.2015");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "\rНачальная дата стажа (01.05.2015)\rпринадлежит периоду другого "
                         "стажа\r(01.04.2015-15.07.2015)\r");
  EXPECT_EQ(Form->Stags->Count(), 1);
  // Undoes PeriodsLoad in reverse: first the edition's use of the module, then the module's own
  // work, and the unloading last, since the module's code must still be there for its retreat.
  Base.ServicePeriodsRetreat();
  Base.Periods->Retreat();
  Base.Periods->Unload();
}

// CardCheck raises its findings one after another. In each box mrOK goes back to the card and ends
// the check with false, while mrCancel accepts the finding and lets the check go on.
TEST_F(CardEditorTest, TheCheckWarnsAndEveryWarningMayBeOverruled) {
  TCrimUse &pack = Use;
  // Another person in the same pack with the same number. The edited card gets Code "2", so this
  // first card counts as a different one and its number as a duplicate.
  Cards("1", {{{"ТБН", "4"}, {"ФАМ", "ПЕТРОВ"}, {"ИМЯ", "П"}, {"СНИЛС", "123-456-789 64"}}});
  TLxBInfo card;
  // Made to raise findings on two tabs: 22% of 100 is 22.00 against the 20 entered, the first
  // period starts before the quarter, and the second starts inside the first. The second period's
  // empty end brings no box of its own.
  card.ItemAdd("КАТ", "НР");
  card.ItemAdd("УБ1", "100");
  card.ItemAdd("С1", "20150301");
  card.ItemAdd("С2", "20150430");
  card.ItemAdd("С1", "20150415");
  card.ItemAdd("С2", "");
  Form->CardToForm(card, false);
  Form->Code = "2";
  TextSet(Form->EditSNILS, " 123-456-789 64 ");
  // Compared and shown as the field holds it, blanks included.
  TextSet(Form->EditNach, " 20");
  ASSERT_EQ(pack.FileName(), Edition.PackFile("1"));
  // Going back at each finding in turn: the place of each.
  const struct {
    const char *Start;
    int Tab;
  } findings[] = {
      {"\rДублирование номера свидетельства ПФ (СНИЛС)\r\"123-456-789 64\"\rЭтот же номер "
       "указан у застрахованного лица:\r(4) ПЕТРОВ П !\r",
       0},
      {"\r\"Начислено\" отличается от расчетного значения:\r 20 <> 22.00!\r", 0},
      {"\rНачальная дата стажа (01.03.2015)\rнаходится вне отчетного периода\r"
       "(01.04.2015-30.06.2015)\r",
       1},
  };
  // Round number back accepts the findings before it and goes back at its own: in round 2 the
  // first two boxes get mrCancel and the third mrOK. Each call of CardCheck begins again at the
  // first finding, since an accepted one is not remembered.
  for (size_t back = 0; back < std::size(findings); ++back) {
    std::vector<std::string> seen;
    for (size_t i = 0; i <= back; ++i)
      User().In("Внимание!").Then([&, i, back](QDialog *b) {
        seen.push_back(BoxText(b));
        b->done(i == back ? mrOK : mrCancel);
      });
    EXPECT_FALSE(Form->CardCheck()) << back;
    ASSERT_EQ(seen.size(), back + 1);
    EXPECT_EQ(seen[back], findings[back].Start);
    // Going back also turns to the tab where the finding can be corrected: tab 0 for the number
    // and the accrual, tab 1 for the periods of service.
    EXPECT_EQ(Form->PageControl->currentIndex(), findings[back].Tab) << back;
  }
  EXPECT_EQ(TextOf(Form->EditSNILS), "123-456-789 64") << "trimmed";
  // "Оставить так" to every finding: the card may be saved as entered.
  int overruled = 0;
  for (int i = 0; i < 5; ++i)
    User().In("Внимание!").Then([&](QDialog *b) {
      ++overruled;
      b->done(mrCancel);
    });
  EXPECT_TRUE(Form->CardCheck());
  // The duplicate, the accrual, the first period's start outside the quarter and its end in
  // the second period, the second period's start in the first.
  EXPECT_EQ(overruled, 5);
  User().Reset();

  // A faulty number, and the same number on this very card is no duplicate.
  Form->Code = "1";
  // The two last digits are a check sum: the nine digits weighted 9 down to 1 give 9 + 16 + 21 +
  // 24 + 25 + 24 + 21 + 16 + 9 = 165, and 165 - 101 = 64. So 64 is right and 65 is refused.
  TextSet(Form->EditSNILS, "123-456-789 65");
  std::string fault;
  User().In("Внимание!").Then([&](QDialog *b) {
    fault = BoxText(b);
    b->done(mrOK);
  });
  EXPECT_FALSE(Form->CardCheck());
  EXPECT_EQ(fault, "\rОшибка в номере свидетельства ПФ (СНИЛС):\rНеверная контрольная сумма!\r");
  // focusWidget of the form may be null, so the name is read only when there is one; the empty
  // name then makes the comparison fail instead of the test crash.
  EXPECT_EQ(QtToCp(Form->focusWidget() ? Form->focusWidget()->objectName() : QString()),
            "EditSNILS");
}

// The 2015 card: the pack's type and corrected period are shown and locked, the type's label
// with them; a period code no item has leaves the period unselected; both buttons at the right.
TEST_F(CardEditorTest, The2015CardLocksThePacksTypeWithItsLabelAndKeepsItsButtonsRight) {
  // The period's code picks the item: "03" is 0, "06" is 1, "12" is 3, and "05", which is no
  // quarter's end, gives -1. Type 3 is none of the known ones and must still yield a title and
  // locked fields.
  const struct {
    int32_t Type;
    const char *Period;
    const char *Title;
    int PeriodIndex;
  } cases[] = {{0, "06", " Исходные сведения за период ", 1},
               {1, "12", " Корректирующие сведения за период ", 3},
               {2, "05", " Отменяющие сведения за период ", -1},
               {3, "03", " НЕИЗВЕСТНЫЕ :) сведения за период ", 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Type);
    Open(c.Type, "2014", c.Period);
    TLxBInfo card;
    Form->CardToForm(card, false);
    EXPECT_EQ(QtToCp(Form->GroupBoxMainKorr->title()), c.Title);
    EXPECT_EQ(Form->ComboBoxKorrPeriod->currentIndex(), c.PeriodIndex);
    EXPECT_EQ(TextOf(Form->EditKorrYear), "2014");
    for (QWidget *w : std::initializer_list<QWidget *>{Form->LabelIKO, Form->ComboBoxIKO,
                                                       Form->GroupBoxMainKorr, Form->EditKorrYear,
                                                       Form->ComboBoxKorrPeriod, Form->EditKorrRNR})
      EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  }

  Form->resize(640, 540);
  // The form is not shown, so its layouts are carried out by hand, the outer one first, because
  // the panel's width, on which its buttons' places depend, comes from it.
  Form->layout()->activate();
  auto *panel = Form->findChild<QWidget *>(QStringLiteral("PanelDown"));
  ASSERT_NE(panel, nullptr);
  panel->layout()->activate();
  EXPECT_GT(Form->BitBtnOK->x(), panel->width() / 2) << "Сохранить stands at the right too";
  EXPECT_LT(Form->BitBtnOK->x(), Form->BitBtnCancel->x());
}

// At its first size a corrective card shows every field of its main page whole, its corrected
// period and the sums list with all three of its buttons.
TEST_F(CardEditorTest, ACorrectiveCardShowsItsFieldsAndTheSumsButtonsWholeAtItsFirstSize) {
  Open(1, "2014", "06");
  Form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  EXPECT_EQ(Form->size(), QSize(640, 540));
  // A field lower than its size hint has been squeezed by the layout and cuts its text, even
  // though it still counts as visible.
  for (QLineEdit *e : {Form->EditTbn, Form->EditSNILS, Form->EditFio, Form->EditIm, Form->EditOt,
                       Form->EditKorrYear, Form->EditKorrRNR, Form->EditNach, Form->EditDon})
    EXPECT_GE(e->height(), e->sizeHint().height()) << e->objectName().toStdString();
  for (QWidget *w :
       {static_cast<QWidget *>(Form->GroupBoxMainKorr), static_cast<QWidget *>(Form->CheckBoxFire)})
    EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
  QPushButton *del = Form->MasterSum->BitBtnDel;
  const QWidget *panel = Form->findChild<QWidget *>(QStringLiteral("PanelSum"));
  ASSERT_NE(panel, nullptr);
  // The lower edge of the last button in the panel's coordinates. A child that reaches past its
  // parent is clipped without any error, so only this comparison shows it.
  EXPECT_LE(del->mapTo(panel, QPoint(0, del->height())).y(), panel->height()) << "Удалить cut off";
}

TEST_F(CardEditorTest, AnEditionWithoutTheDismissedMarkNeitherShowsNorTouchesIt) {
  Open(0, "2016", "03", &Table2014);
  // In such an edition the pointer is null, so code that reads or sets the mark has to test it
  // first. The search by name below also makes sure that no box was created and left without a
  // pointer.
  EXPECT_EQ(Form->CheckBoxFire, nullptr);
  EXPECT_EQ(Form->findChild<QCheckBox *>(QStringLiteral("CheckBoxFire")), nullptr);
  TLxBInfo card;
  card.ItemAdd("Ъув", "1");
  card.ItemAdd("КАТ", "НР");
  card.ItemAdd("УБ1", "100");
  Form->CardToForm(card, false);
  // Written into the same card that was read. The key has to survive, whereas an edition that has
  // the box removes it when the box is clear; an editor that cannot show the mark must not decide
  // on it.
  Form->FormToCard(card);
  EXPECT_EQ(card.FieldGet("Ъув", ""), "1") << "left as the card had it";
  EXPECT_EQ(Form->AccrualCompute(false), "") << "no rate for 2016 in this edition";
  std::string rate;
  // The last argument is the last year with rates: 2016 lies past 2015, so the call reports that
  // there is no rate. With 2016 as the limit the same category is found and gives 22, a percentage
  // held as text.
  EXPECT_FALSE(PfrRatesOfCategory("2016", "НР", false, rate, 2015));
  EXPECT_TRUE(PfrRatesOfCategory("2016", "НР", false, rate, 2016));
  EXPECT_EQ(rate, "22");
}

} // namespace
} // namespace pfr::test
