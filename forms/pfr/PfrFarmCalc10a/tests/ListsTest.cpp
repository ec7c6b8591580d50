// The lists of sections 2.1 and 2.2 as the user works them: the list's buttons and keys, the
// period dialog's proposals, the delete question, and the totals the bottom header shows.
#include "forms/pfr/PfrFarmCalc10a/tests/FormFixture.h"
#include "forms/pfr/common/farm/tests/DialogShrunk.h"
#include "framework/output/EFFile.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxText.h"
#include "testkit/ListWaitWatch.h"
#include "testkit/ScriptedUser.h"
#include "testkit/WindowDump.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace pfrfarmcalc10a {
namespace {

using namespace pfrfarm;

class PfrFarm10aListsTest : public test::TFormFixture {
protected:
  PfrFarm10aListsTest() { Put({{"EditYear", "2010"}}); }
  void Press(const char *Panel, const char *Button) {
    auto *b = Form->findChild<QPushButton *>(CpToQt(std::string(Panel) + "LxMaster" + Button));
    ASSERT_NE(b, nullptr) << Panel << Button;
    ASSERT_TRUE(b->isEnabled()) << Panel << Button;
    b->click();
  }
  void Key(const char *Panel, int Key, Qt::KeyboardModifiers Mods = Qt::NoModifier) {
    QWidget *box =
        Form->findChild<QWidget *>(CpToQt(std::string(Panel) + "LxMasterPanelMainLxColLiListBox"));
    ASSERT_NE(box, nullptr) << Panel;
    QTest::keyClick(box, Qt::Key(Key), Mods);
  }
  // The period dialog: what it proposes, then the dates typed and the button pressed.
  void Period(std::vector<std::string> &Proposed, const char *Begin, const char *End,
              const char *Button = "BitBtnOK") {
    User().In("FormSmallPeriod").Then([&Proposed, Begin, End, Button](QDialog *d) {
      for (const char *name : {"EditDateBegin", "EditDateEnd"})
        Proposed.push_back(QtToCp(d->findChild<QLineEdit *>(CpToQt(name))->text()));
      if (Begin)
        TypeInto(d, "EditDateBegin", Begin);
      if (End)
        TypeInto(d, "EditDateEnd", End);
      ClickButton(d, Button);
    });
  }
  TFarmList &Periods() { return Form->List(ListPeriods); }
  TFarmList &Members() { return Form->List(ListMembers); }
};

// Each list writes "Ожидайте..." over itself while its columns are built, then shows its rows.
TEST_F(PfrFarm10aListsTest, ListsWaitWhileTheirColumnsAreBuilt) {
  Form->show();
  EXPECT_EQ(PaintedWhileFilled(std::map<std::string, TLxMaster *>{
                {"periods", &Periods().Master()}, {"members", &Members().Master()}}),
            (std::map<std::string, std::string>{{"members", "[Ожидайте...]|[]"},
                                                {"periods", "[Ожидайте...]|[]"}}));
}

TEST_F(PfrFarm10aListsTest, PeriodsAddedFromTheYearOrAfterTheSelectedRowAndCountedBelow) {
  TLxColLi &list = Periods().List();
  EXPECT_FALSE(
      Form->findChild<QPushButton *>(QStringLiteral("PanelR21LxMasterBitBtnEdit"))->isEnabled());
  std::vector<std::string> proposed;
  Period(proposed, nullptr, "30.06.2010");
  Press("PanelR21", "BitBtnAdd");
  EXPECT_EQ(proposed, (std::vector<std::string>{"01.01.2010", "31.12.2010"}));
  ASSERT_EQ(Periods().Store().Count(), 1);
  EXPECT_EQ(Periods().Store().Row(0), (TRowStore::TRow{"20100101", "20100630"}));
  EXPECT_TRUE(Form->Modified);
  EXPECT_EQ(list.TotalGet(1), "1");

  // From the selected row's end on; cancelling adds nothing.
  list.RowSelect(0);
  proposed.clear();
  Period(proposed, nullptr, nullptr, "BitBtnCancel");
  Key("PanelR21", Qt::Key_Insert);
  EXPECT_EQ(proposed, (std::vector<std::string>{"01.07.2010", "31.12.2010"}));
  EXPECT_EQ(Periods().Store().Count(), 1);

  // A period outside the report year is refused in the dialog, which stays open.
  proposed.clear();
  User().In("FormSmallPeriod").Then([](QDialog *d) {
    TypeInto(d, "EditDateEnd", "31.01.2011");
    ClickButton(d, "BitBtnOK");
    EXPECT_TRUE(d->isVisible());
    TypeInto(d, "EditDateEnd", "30.09.2010");
    ClickButton(d, "BitBtnOK");
  });
  User().In("Внимание").Then([](QDialog *d) {
    const TBoxFacts box = BoxFacts(d);
    EXPECT_EQ(box.Text, "\rОтчетный год: 2010!\r");
    EXPECT_EQ(box.Buttons, std::vector<std::string>{"Вернуться"});
    d->done(mrOK);
  });
  list.RowSelect(0);
  Press("PanelR21", "BitBtnAdd");
  EXPECT_EQ(User().Pending(), 0u);
  ASSERT_EQ(Periods().Store().Count(), 2);
  EXPECT_EQ(Periods().Store().Row(1), (TRowStore::TRow{"20100701", "20100930"}));
  EXPECT_EQ(list.TotalGet(1), "2");

  // A selected row without an end (a card written so) proposes no start: the day after an end
  // that is no date is that end itself, shown as nothing.
  Periods().Store().Add({"20101001", ""});
  list.RowSelect(2);
  proposed.clear();
  Period(proposed, nullptr, nullptr, "BitBtnCancel");
  Press("PanelR21", "BitBtnAdd");
  EXPECT_EQ(proposed, (std::vector<std::string>{"", "31.12.2010"}));
}

TEST_F(PfrFarm10aListsTest, DeletingAsksFirstAndTheTotalsFollowEachChange) {
  Members().Store().Add(test::Member);
  TLxColLi &list = Members().List();
  EXPECT_EQ(list.TotalGet(1), "1");
  EXPECT_EQ(list.TotalGet(8), "7274.40");

  // A new member starts from the selected one; its amounts add to the totals.
  list.RowSelect(0);
  std::string surname;
  User().In("FormSmallRaschet").Then([&surname](QDialog *d) {
    surname = QtToCp(d->findChild<QLineEdit *>(QStringLiteral("EditName0"))->text());
    TypeInto(d, "EditName0", "Иванов");
    TypeInto(d, "EditStrahCh", "100.5");
    ClickButton(d, "BitBtnOK");
  });
  Press("PanelR22", "BitBtnAdd");
  EXPECT_EQ(surname, "Петров");
  ASSERT_EQ(Members().Store().Count(), 2);
  EXPECT_EQ(list.TotalGet(1), "2");
  EXPECT_EQ(list.TotalGet(8), "7374.90");
  EXPECT_EQ(list.TotalGet(9), "6235.20");

  // An amount edited is recounted.
  list.RowSelect(1);
  User().In("FormSmallRaschet").Then([](QDialog *d) {
    TypeInto(d, "EditStrahCh", "0.10");
    ClickButton(d, "BitBtnOK");
  });
  Key("PanelR22", Qt::Key_Space);
  EXPECT_EQ(list.TotalGet(8), "7274.50");

  // Ctrl held: Insert and Delete are not the list's commands.
  Key("PanelR22", Qt::Key_Insert, Qt::ControlModifier);
  Key("PanelR22", Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(Members().Store().Count(), 2);

  // "Отменить" keeps the row; "Удалить" takes it and its amounts away.
  for (const int answer : {mrCancel, mrOK}) {
    list.RowSelect(1);
    TBoxFacts box;
    User().Then([&box, answer](QDialog *d) {
      box = BoxFacts(d);
      d->done(answer);
    });
    Key("PanelR22", Qt::Key_Delete);
    EXPECT_EQ(box.Caption, "Внимание!");
    EXPECT_EQ(box.Text, "\rУдалить запись?\r");
    EXPECT_EQ(box.Buttons, (std::vector<std::string>{"Удалить", "Отменить"}));
  }
  EXPECT_EQ(Members().Store().Count(), 1);
  EXPECT_EQ(list.TotalGet(1), "1");
  EXPECT_EQ(list.TotalGet(8), "7274.40");
}

// The member dialog of the 2010 form reads from top to bottom: the names, the insurance number,
// the year of birth, the period's two dates, then "Рас&чет", then the sums it fills; Tab takes
// the same way.
TEST_F(PfrFarm10aListsTest, TheMemberDialogsCalculationStandsUnderTheDates) {
  std::vector<std::string> order, chain;
  User().In("FormSmallRaschet").Then([&order, &chain](QDialog *d) {
    d->show();
    const char *const names[] = {"EditYearBorn", "EditDateBegin", "EditDateEnd",
                                 "BitBtnCalc",   "LabelPension",  "EditStrahCh"};
    std::vector<std::pair<int, std::string>> tops;
    for (const char *name : names) {
      const QWidget *w = d->findChild<QWidget *>(CpToQt(name));
      ASSERT_NE(w, nullptr) << name;
      tops.emplace_back(w->mapTo(d, QPoint(0, 0)).y(), name);
    }
    std::stable_sort(tops.begin(), tops.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[top, name] : tops)
      order.push_back(name);
    QWidget *w = d->findChild<QWidget *>(QStringLiteral("EditDateEnd"));
    for (int i = 0; i < 2; ++i) {
      w = w->nextInFocusChain();
      while (w->focusPolicy() == Qt::NoFocus)
        w = w->nextInFocusChain();
      chain.push_back(QtToCp(w->objectName()));
    }
    d->done(mrCancel);
  });
  Press("PanelR22", "BitBtnAdd");
  EXPECT_EQ(order, (std::vector<std::string>{"EditYearBorn", "EditDateBegin", "EditDateEnd",
                                             "BitBtnCalc", "LabelPension", "EditStrahCh"}));
  EXPECT_EQ(chain, (std::vector<std::string>{"BitBtnCalc", "EditStrahCh"}));
  EXPECT_EQ(Members().Store().Count(), 0);
}

// The member dialog takes its dates as they stand: one with a blank about it is no date, so its
// note says so and the calculation starts the period on the year's first day.
TEST_F(PfrFarm10aListsTest, TheMemberDialogTakesItsDatesAsTheyStand) {
  std::string note, insurance;
  User().In("FormSmallRaschet").Then([&note, &insurance](QDialog *d) {
    const auto edit = [d](const char *Name) { return d->findChild<QLineEdit *>(CpToQt(Name)); };
    TextSet(edit("EditYearBorn"), "1970");
    TextSet(edit("EditDateBegin"), " 15.03.2010");
    TextSet(edit("EditDateEnd"), "20.11.2010");
    note = QtToCp(d->findChild<QLabel *>(QStringLiteral("LabelDateBeginInfo"))->text());
    ClickButton(d, "BitBtnCalc");
    insurance = TextOf(edit("EditStrahCh"));
    d->done(mrCancel);
  });
  std::vector<std::string> lines;
  Shown(lines);
  Press("PanelR22", "BitBtnAdd");
  EXPECT_EQ(note, "ДД.ММ.ГГГГ");
  // January to October whole and 20 days of November: 606.2 x 10 + 606.2 x 20 / 30.
  EXPECT_EQ(insurance, "6466.13");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Период: 01.01.2010-20.11.2010"), std::string::npos);
}

// Both row dialogs begin Tab at their first field and end it at "Сохранить" and "Отменить".
TEST_F(PfrFarm10aListsTest, PfrFarmCalc10aRowDialogsTabFromTheFieldsToTheButtons) {
  std::vector<std::vector<std::string>> orders;
  for (const char *dialog : {"FormSmallPeriod", "FormSmallRaschet"})
    User().In(dialog).Then([&orders](QDialog *d) {
      d->show();
      orders.push_back(WindowDump(d).TabOrder);
      d->done(mrCancel);
    });
  Press("PanelR21", "BitBtnAdd");
  Press("PanelR22", "BitBtnAdd");
  ASSERT_EQ(orders.size(), 2u);
  EXPECT_EQ(orders[0],
            (std::vector<std::string>{"EditDateBegin", "EditDateEnd", "BitBtnOK", "BitBtnCancel"}));
  EXPECT_EQ(orders[1], (std::vector<std::string>{
                           "EditName0", "EditName1", "EditName2", "EditSNILS", "EditYearBorn",
                           "EditDateBegin", "EditDateEnd", "BitBtnCalc", "EditStrahCh",
                           "EditNakopCh", "EditFFOMS", "EditTFOMS", "BitBtnOK", "BitBtnCancel"}));
}

// Both row dialogs narrow to their minimum width, and there every field, note and button still
// stands whole inside the dialog: the sums' long headings break into lines.
TEST_F(PfrFarm10aListsTest, PfrFarmCalc10aRowDialogsReadWholeAtTheirMinimumWidth) {
  const std::pair<const char *, int> dialogs[] = {{"FormSmallPeriod", 360},
                                                  {"FormSmallRaschet", 400}};
  for (const auto &[dialog, width] : dialogs)
    User().In(dialog).Then([dialog, width](QDialog *d) {
      d->show();
      QCoreApplication::processEvents();
      EXPECT_EQ(d->minimumWidth(), width) << dialog;
      d->resize(width, d->height());
      QCoreApplication::processEvents();
      EXPECT_EQ(d->width(), width) << dialog;
      for (QWidget *w : d->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->objectName().isEmpty())
          continue;
        const QRect r(w->mapTo(d, QPoint(0, 0)), w->size());
        EXPECT_LE(r.right(), d->width()) << dialog << " " << QtToCp(w->objectName());
        if (auto *l = qobject_cast<QLabel *>(w); l && !l->wordWrap()) {
          EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()))
              << dialog << " " << QtToCp(l->objectName());
        }
      }
      d->done(mrCancel);
    });
  Press("PanelR21", "BitBtnAdd");
  Press("PanelR22", "BitBtnAdd");
  EXPECT_EQ(User().Pending(), 0u);
}

// The member dialog opens with all fourteen rows in view; brought down to its minimum 400 x 420
// its edits keep their height and its headings all their lines, and the rows scroll under the
// buttons (the rows had been squeezed to fit, the headings cut).
TEST_F(PfrFarm10aListsTest, PfrFarmCalc10aMemberDialogScrollsItsRowsAtItsMinimumSize) {
  std::vector<std::string> faults = {"not shown"};
  User().In("FormSmallRaschet").Then([&faults](QDialog *d) {
    d->show();
    faults = pfrfarm::test::ShrunkFaults(d, QSize(400, 420), "EditTFOMS");
    d->done(mrCancel);
  });
  Press("PanelR22", "BitBtnAdd");
  EXPECT_EQ(faults, std::vector<std::string>{});
}

} // namespace
} // namespace pfrfarmcalc10a

namespace pfrfarmcalc10a {
namespace {

class PfrFarm10aPackButtonsTest : public test::TFormFixture {
protected:
  // The lines the window of Button builds, and the name its save dialog proposes.
  std::vector<std::string> Built(const char *Button, const char *Window, std::string &Proposed) {
    std::vector<std::string> lines;
    User().In(Window).Then([&lines, &Proposed](QDialog *w) {
      auto *file = static_cast<TFormEFFile *>(w);
      EXPECT_TRUE(QTest::qWaitFor([file] { return !file->Lines.empty(); }, 5000));
      lines = file->Lines;
      file->SaveDialogInit();
      Proposed = file->SaveDialog1.FileName;
      w->done(mrCancel);
    });
    auto *b = qobject_cast<QPushButton *>(Form->Control(Button));
    if (b)
      b->click();
    EXPECT_EQ(User().Pending(), 0u) << Button;
    return lines;
  }
  static bool Holds(const std::vector<std::string> &Lines, const std::string &Line) {
    return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
  }
};

TEST_F(PfrFarm10aPackButtonsTest, TheSzv61PackNumberFilledToFiveInItsNameAndInventory) {
  test::Passing(*Form);
  Put({{"EditPachSZV61", "7"}});
  std::string proposed;
  const std::vector<std::string> lines = Built("BitBtnSZV61Xml", "SZV61Xml", proposed);
  const std::string name = "PFR-700-Y-2010-ORG-087-001-000123-DCK-00007-DPT-000000-DCK-00000.XML";
  EXPECT_TRUE(Holds(lines, "<ИмяФайла>" + name + "</ИмяФайла>"));
  EXPECT_TRUE(Holds(lines, "<Основной>00007</Основной>"));
  EXPECT_EQ(proposed, name);
  // No periods in section 2.1: the record ends with its date.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[lines.size() - 4], "<ДатаЗаполнения>10.02.2011</ДатаЗаполнения>");
  EXPECT_FALSE(Holds(lines, "<СтажевыйПериод>"));
}

// A pack number that is no plain number, as a card may hold it, is filled as a text, not
// replaced by its integer: in the inventory's name and in the pack file it names.
TEST_F(PfrFarm10aPackButtonsTest, PfrFarmCalc10aPackNumbersFilledAsTexts) {
  test::Passing(*Form);
  Put({{"EditPachADV62", "4a"}, {"EditPachSZV61", "12a"}});
  std::string proposed;
  const std::vector<std::string> lines = Built("BitBtnADV62Xml", "ADV62Xml", proposed);
  EXPECT_EQ(proposed, "PFR-700-Y-2010-ORG-087-001-000123-DCK-0004a-DPT-000000-DCK-00000.XML");
  EXPECT_TRUE(Holds(lines, "<Основной>4a</Основной>"));
  EXPECT_TRUE(Holds(
      lines,
      "<ИмяФайла>PFR-700-Y-2010-ORG-087-001-000123-DCK-0012a-DPT-000000-DCK-00000.XML</ИмяФайла>"));
}

// The inventory runs no check: its year is the document's as the editor holds it, taken anew by
// the period commands, while its file names take the field's.
TEST_F(PfrFarm10aPackButtonsTest, TheAdv62YearIsTheDocumentsUntilAPeriodCommandTakesTheField) {
  test::Passing(*Form);
  test::FormHost().Globals().Year = "2010";
  Put({{"EditYear", "2011"}, {"EditPachADV62", "00002"}, {"EditPachSZV61", "00003"}});
  std::string proposed;
  std::vector<std::string> lines = Built("BitBtnADV62Xml", "ADV62Xml", proposed);
  EXPECT_TRUE(Holds(lines, "<Год>2010</Год>"));
  EXPECT_EQ(proposed, "PFR-700-Y-2011-ORG-087-001-000123-DCK-00002-DPT-000000-DCK-00000.XML");
  EXPECT_TRUE(Holds(
      lines,
      "<ИмяФайла>PFR-700-Y-2011-ORG-087-001-000123-DCK-00003-DPT-000000-DCK-00000.XML</ИмяФайла>"));

  // The edit command takes the year before it looks for a selected row: Space on a list with
  // none selected opens no dialog and still takes it.
  ASSERT_EQ(Form->List(ListPeriods).Selected(), -1);
  QTest::keyClick(
      Form->findChild<QWidget *>(QStringLiteral("PanelR21LxMasterPanelMainLxColLiListBox")),
      Qt::Key_Space);
  lines = Built("BitBtnADV62Xml", "ADV62Xml", proposed);
  EXPECT_TRUE(Holds(lines, "<Год>2011</Год>"));

  // So does the add command, also when its dialog is cancelled.
  test::FormHost().Globals().Year = "2010";
  User().In("FormSmallPeriod").Press("BitBtnCancel");
  Form->findChild<QPushButton *>(QStringLiteral("PanelR21LxMasterBitBtnAdd"))->click();
  lines = Built("BitBtnADV62Xml", "ADV62Xml", proposed);
  EXPECT_TRUE(Holds(lines, "<Год>2011</Год>"));
}

// The member dialog's two headings stand over the captions and edits of the sums they head
// ("Страховая часть" ... under the pension one, "ФФОМС" ... under the medical one), not over the
// edit column alone.
TEST_F(PfrFarm10aListsTest, PfrFarmCalc10aMemberHeadingsStandOverTheirSums) {
  std::vector<std::string> faults = {"not shown"};
  User().In("FormSmallRaschet").Then([&faults](QDialog *d) {
    d->show();
    faults = pfrfarm::test::HeadingFaults(
        d, {{"LabelPension", "EditStrahCh"}, {"LabelMedical", "EditFFOMS"}});
    d->done(mrCancel);
  });
  Press("PanelR22", "BitBtnAdd");
  EXPECT_EQ(faults, std::vector<std::string>{});
}

} // namespace
} // namespace pfrfarmcalc10a
