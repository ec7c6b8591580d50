#include "framework/output/Peop.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/tests/LxMsgTest.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/TestKit.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

const std::string Snils = "112-233-445 95";

TEST(PeopPeriods, ServicePeriodsCountWhenTheyOverlapTheReportPeriod) {
  QWidget panel;
  TFormPeop_::TVisIt list(&panel);
  list.PeriodStart = "20150401";
  list.PeriodEnd = "20150630";
  struct TCase {
    const char *Start, *End;
    bool Counts;
  } cases[] = {
      {"20150101", "20151231", true},  // encloses the period
      {"20150501", "20150510", true},  // inside it
      {"20150101", "20150401", true},  // ends on its first day
      {"20150630", "", true},          // begins on its last day, still running
      {"20150101", "20150331", false}, // ends the day before
      {"20150701", "", false},         // begins after it
      {"20160101", "", false},         {"20150601", "20150501", false}, // ends before it begins
  };
  for (const TCase &c : cases)
    EXPECT_EQ(list.PeriodCounts({c.Start, c.End, false}), c.Counts) << c.Start << "-" << c.End;
  // A period from 1 January 2016 with no end counts for every report period ending on or
  // after that day.
  list.PeriodStart = "20161001";
  list.PeriodEnd = "20161231";
  EXPECT_TRUE(list.PeriodCounts({"20160101", "", false}));
  list.PeriodStart = "20151201";
  list.PeriodEnd = "20160101";
  EXPECT_TRUE(list.PeriodCounts({"20160101", "", false}));
}

// The personnel program's person cards of 2015.
class PeopTest : public TLxMsgTest {
protected:
  void SetUp() override {
    TLxMsgTest::SetUp();
    Globals.PathOrdelData = Temp / "Ordel/Data/";
    ASSERT_TRUE(OsFolderCreate(Temp / "Ordel"));
    ASSERT_TRUE(OsFolderCreate(Globals.PathOrdelData));
    ASSERT_TRUE(OsFolderCreate(Globals.PathOrdelData + "2015"));
    File = Globals.PathOrdelData + "2015/Main.LXB";
    RecordsAppend(
        File, {
                  {{"К", "Код"}},
                  {{"К", "1"},
                   {"ФН", "12"},
                   {"ФФ", "Петров"},
                   {"ФИ", "Пётр"},
                   {"ФО", "Петрович"},
                   {"ФПФН", Snils},
                   {"С1", "20150101"},
                   {"С1", "20140101"},
                   {"С2", "20151231"},
                   {"С2", "20140131"}},
                  {{"К", "2"}, {"ФН", "3"}, {"ФФ", "Сидорова"}, {"ФИ", "Анна"}, {"С1", "20150401"}},
                  {{"К", "3"},
                   {"ФН", "7"},
                   {"ФФ", "Иванов"},
                   {"ФИ", "Иван"},
                   {"ФПФН", "112-233-445 00"},
                   {"С1", "20160101"}},
                  {{"К", "4"},
                   {"ФН", "1"},
                   {"ФФ", "Яковлев"},
                   {"ФПФН", Snils},
                   {"С1", "20150301"},
                   {"С1", "20150601"},
                   {"С2", "20150415"},
                   {"С2", " "},
                   {"СТ", " "},
                   {"СТ", "ТЯЖ"}},
                  {{"ФФ", "Без кода"}, {"ФПФН", Snils}, {"С1", "20150101"}},
              });
    Form = std::make_unique<TFormPeop>(Globals);
    Form->List->Year = "2015";
    Form->List->PeriodStart = "20150401";
    Form->List->PeriodEnd = "20150630";
  }
  void TearDown() override {
    Form.reset();
    TLxMsgTest::TearDown();
  }

  TLxBVisIt &List() { return *Form->List; }
  // Column values in the order of the lines.
  Strings Column(int col) {
    Strings out;
    for (int i = 0; i < List().ListBox->Lines.Count(); ++i) {
      std::string v;
      col == 7 ? List().CellTextGet(7, List().RowOfLine(i), v, "")
               : List().CellGet(col, List().RowOfLine(i), "?", v);
      out.push_back(v);
    }
    return out;
  }
  Strings Images(int col) {
    Strings out;
    for (int i = 0; i < List().ListBox->Lines.Count(); ++i) {
      int image = -1;
      List().CellImageGet(col, List().RowOfLine(i), image);
      out.push_back(std::to_string(image));
    }
    return out;
  }
  void LineOfCode(const std::string &code) {
    for (int i = 0; i < List().ListBox->Lines.Count(); ++i)
      if (List().RowOfLine(i) == List().ItemCode.EntryFind(0, code))
        List().LineSelect(i);
  }
  bool Enabled(const char *button) { return ChildNamed(Form.get(), button)->isEnabled(); }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(List().ListBox, key, mods);
  }

  TTempFolder Temp;
  THeadVarFss Globals;
  std::string File;
  std::unique_ptr<TFormPeop> Form;
};

TEST_F(PeopTest, ListsThePersonsWithTheirPeriodsAndImportsTheMarkedOnes) {
  TScriptedUser::Get().Then([this](QDialog *d) {
    EXPECT_EQ(QtToCp(d->windowTitle()), "Импорт из программ \"Сотрин\" и \"Страхвес\" (2015 год.)");
    // Sorted by personnel number.
    EXPECT_EQ(Column(1), (Strings{"1", "3", "7", "12"}));
    EXPECT_EQ(Column(2), (Strings{"Яковлев", "Сидорова", "Иванов", "Петров"}));
    EXPECT_EQ(Column(6), (Strings{"2", "1", "0", "1"}));
    EXPECT_EQ(Column(7), (Strings{"Есть", "Нет", "Нет", "Нет"}));
    EXPECT_EQ(Column(0), (Strings{"0", "", "", "0"}));
    EXPECT_EQ(Images(0), (Strings{"2", "-1", "-1", "2"}));
    EXPECT_EQ(Images(5), (Strings{"5", "6", "6", "5"}));
    EXPECT_EQ(Images(6), (Strings{"5", "5", "6", "5"}));
    EXPECT_EQ(List().LineSelected(), 0);
    EXPECT_FALSE(Enabled("BitBtnOK")) << "nothing is marked yet";
    EXPECT_TRUE(Enabled("BitBtnSelect"));
    EXPECT_FALSE(Enabled("BitBtnAllow"));

    // The person without an insurance number is marked only through "Разрешить".
    LineOfCode("2");
    EXPECT_FALSE(Enabled("BitBtnSelect"));
    EXPECT_TRUE(Enabled("BitBtnAllow"));
    ClickButton(d, "BitBtnAllow");
    EXPECT_EQ(Column(0), (Strings{"0", "1", "", "0"}));
    EXPECT_EQ(List().LineSelected(), 2) << "the next line follows";
    EXPECT_TRUE(Enabled("BitBtnOK"));
    LineOfCode("1");
    ClickButton(d, "BitBtnSelect");
    EXPECT_EQ(Column(0), (Strings{"0", "1", "", "1"}));
    LineOfCode("1");
    EXPECT_EQ(QtToCp(static_cast<QPushButton *>(ChildNamed(d, "BitBtnSelect"))->text()),
              "Снять отметку");
    ClickButton(d, "BitBtnOK");
  });
  EXPECT_EQ(Form->CardsImportShow(), mrOK);
  EXPECT_EQ(Form->ImportCodes, (Strings{"1", "2"})); // in row order
}

// At its size of 800 x 600 the list shows every column and every heading whole, without a
// sideways scroll: the room the headings take comes from the proportional columns.
TEST_F(PeopTest, TheListFitsItsWindowWithEveryHeadingWhole) {
  TScriptedUser::Get().Then([this](QDialog *d) {
    ASSERT_EQ(d->size(), QSize(800, 600));
    QApplication::processEvents();
    EXPECT_LE(List().PanelMain->width(), List().ScrollBox->viewport()->width());
    List().HeaderTop->grab(); // draws the sections, noting the headings it cuts
    EXPECT_EQ(List().HeaderTop->property("cutTexts").toStringList(), QStringList());
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_EQ(Form->CardsImportShow(), mrCancel);
}

TEST_F(PeopTest, KeysMarkAndUnmarkWithoutOpeningTheQuickSearch) {
  TScriptedUser::Get().Then([this](QDialog *d) {
    d->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(d));
    List().ListBox->setFocus();
    Key(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(Column(0), (Strings{"1", "", "", "1"}));
    EXPECT_FALSE(List().PanelSearch->isVisible());
    Key(Qt::Key_Plus); // the main keyboard's plus does not search either
    Key(Qt::Key_Minus);
    EXPECT_FALSE(List().SearchActive());
    Key(Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(Column(0), (Strings{"0", "", "", "0"}));
    EXPECT_FALSE(Enabled("BitBtnOK"));
    List().LineSelect(0);
    Key(Qt::Key_Insert);
    EXPECT_EQ(Column(0), (Strings{"1", "", "", "0"}));
    EXPECT_EQ(List().LineSelected(), 1);
    // A letter opens the quick search on the surname; Enter then belongs to the search.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, CpToQt("И"));
    QApplication::sendEvent(List().ListBox, &letter);
    EXPECT_TRUE(List().SearchActive());
    EXPECT_FALSE(static_cast<QPushButton *>(ChildNamed(d, "BitBtnOK"))->isDefault());
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_EQ(Form->CardsImportShow(), mrCancel);
}

TEST_F(PeopTest, ServiceRecordsOfTheSelectedPerson) {
  TScriptedUser::Get()
      .Then([this](QDialog *d) {
        LineOfCode("4");
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        QTest::keyClick(List().ListBox, Qt::Key_Asterisk, Qt::KeypadModifier);
        ClickButton(d, "BitBtnCancel");
      })
      .Then([](QDialog *d) {
        EXPECT_EQ(QtToCp(d->windowTitle()), "Записи о стаже...");
        auto *memo = d->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain"));
        ASSERT_NE(memo, nullptr);
        EXPECT_EQ(QtToCp(memo->toPlainText()),
                  "001: \"01.03.2015\" - \"15.04.2015\" СООТВЕТСТВУЕТ ПЕРИОДУ\n"
                  "002: \"01.06.2015\" - \"\" Специальный стаж СООТВЕТСТВУЕТ ПЕРИОДУ");
        d->done(mrOK);
      });
  EXPECT_EQ(Form->CardsImportShow(), mrCancel);
}

// A card the personnel program removed while its line still shows: "Показать стаж" reads it in
// vain and shows the periods window without lines.
TEST_F(PeopTest, ServiceRecordsOfACardThatCannotBeReadShowNoLines) {
  bool shown = false;
  TScriptedUser::Get()
      .Then([this](QDialog *d) {
        List().TimerDisable(); // the line stays while the card is gone
        LineOfCode("4");
        CardRemove(File, "4");
        ClickButton(d, "BitBtnStag");
        ClickButton(d, "BitBtnCancel");
      })
      .Then([&shown](QDialog *d) {
        shown = true;
        EXPECT_EQ(QtToCp(d->windowTitle()), "Записи о стаже...");
        auto *memo = d->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain"));
        ASSERT_NE(memo, nullptr);
        EXPECT_EQ(memo->toPlainText(), QString());
        ClickButton(d, "BitBtnCancel");
      });
  EXPECT_EQ(Form->CardsImportShow(), mrCancel);
  EXPECT_TRUE(shown);
}

TEST_F(PeopTest, MarksSurviveAReloadWhenTheOtherProgramChangesItsFile) {
  TScriptedUser::Get().Then([this](QDialog *d) {
    LineOfCode("1");
    ClickButton(d, "BitBtnSelect");
    CardFieldSet(File, "3", "ФФ", "Иванова");
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
          return Column(2) == Strings{"Яковлев", "Сидорова", "Иванова", "Петров"};
        },
        3000))
        << Column(2).size();
    EXPECT_EQ(Column(0), (Strings{"0", "", "", "1"}));
    EXPECT_TRUE(Enabled("BitBtnOK"));
    ClickButton(d, "BitBtnOK");
  });
  EXPECT_EQ(Form->CardsImportShow(), mrOK);
  EXPECT_EQ(Form->ImportCodes, Strings{"1"});
}

// The marked cards are read in one pass at the import's first ask: the later asks need the
// file no more, and a code that was not marked is still read from it.
TEST_F(PeopTest, TheMarkedCardsAreReadOncePerImport) {
  TScriptedUser::Get().Then([](QDialog *d) {
    ClickButton(d, "BitBtnSelectAll");
    ClickButton(d, "BitBtnOK");
  });
  ASSERT_EQ(Form->CardsImportShow(), mrOK);
  ASSERT_EQ(Form->ImportCodes, (Strings{"1", "4"}));
  TLxBInfo card;
  ASSERT_TRUE(Form->CardGet("1", card));
  EXPECT_EQ(card.FieldGet("ФФ", ""), "Петров");
  ASSERT_TRUE(Form->CardGet("3", card));
  EXPECT_EQ(card.FieldGet("ФФ", ""), "Иванов");
  TLxBase held; // another program holds the file now
  held.FileNameSet(File);
  ASSERT_TRUE(held.BaseOpen());
  ASSERT_TRUE(Form->CardGet("4", card));
  EXPECT_EQ(card.FieldGet("ФФ", ""), "Яковлев");
  EXPECT_EQ(card.FieldGet("ФН", ""), "1");
  held.BaseClose();
}

// The caller's persons come marked at the first load, also one the picker would not let be
// marked; once the user took a mark off, a reload keeps it off.
TEST_F(PeopTest, TheCallersPersonsComeMarkedOnceOnly) {
  std::vector<std::string> asked;
  Form->List->MarkedFirst = [&asked](TPeopCard &Card) {
    asked.push_back(Card.Field("К"));
    return Card.Field("ФПФН") == Snils || Card.Field("ФФ") == "Иванов";
  };
  TScriptedUser::Get().Then([this](QDialog *d) {
    EXPECT_EQ(Column(0), (Strings{"1", "", "1", "1"}));
    EXPECT_EQ(Images(0), (Strings{"4", "-1", "4", "4"}));
    EXPECT_TRUE(Enabled("BitBtnOK"));
    LineOfCode("4");
    ClickButton(d, "BitBtnSelect");
    CardFieldSet(File, "2", "ФФ", "Сидоренко");
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
          return Column(2) == Strings{"Яковлев", "Сидоренко", "Иванов", "Петров"};
        },
        3000));
    EXPECT_EQ(Column(0), (Strings{"0", "", "1", "1"}));
    ClickButton(d, "BitBtnOK");
  });
  EXPECT_EQ(Form->CardsImportShow(), mrOK);
  EXPECT_EQ(Form->ImportCodes, (Strings{"1", "3"}));
  // Asked at the first load only: one call per card with a code.
  std::sort(asked.begin(), asked.end());
  EXPECT_EQ(asked, (Strings{"1", "2", "3", "4"}));
}

TEST_F(PeopTest, CaptionNamesTheCardFileWhenLogging) {
  Globals.LogLevel = 1;
  TScriptedUser::Get().Then([this](QDialog *d) {
    EXPECT_EQ(QtToCp(d->windowTitle()),
              "Импорт из программ \"Сотрин\" и \"Страхвес\" (2015 год.) - БД:\"" + File + "\"");
    d->done(mrCancel);
  });
  EXPECT_EQ(Form->CardsImportShow(), mrCancel);
}

TEST_F(PeopTest, WithoutTheYearsCardFileNoFormIsShown) {
  TScriptedPrompt prompt;
  prompt.Answer(mrCancel).Answer(mrCancel);
  Form->List->Year = "2016";
  EXPECT_EQ(Form->CardsImportShow(), mrNone);
  Globals.PathOrdelData.clear(); // the personnel product is not installed
  Form->List->Year = "2015";
  EXPECT_EQ(Form->CardsImportShow(), mrNone);
  ASSERT_EQ(prompt.Calls.size(), 2u);
  for (const TPromptCall &call : prompt.Calls) {
    EXPECT_EQ(call.Caption, "Внимание!");
    EXPECT_EQ(call.Button1, "Отмена");
    EXPECT_EQ(call.Text, "\rНет базы данных программы \"Сотрин\"!\r");
  }
}

// While the quick search is open Esc and Enter belong to it; the window frame still closes
// the picker with Cancel.
TEST_F(PeopTest, TheSearchKeepsEscAndEnterButNotTheWindowFrame) {
  TScriptedUser::Get().Then([this](QDialog *d) {
    d->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(d));
    auto *ok = static_cast<QPushButton *>(ChildNamed(d, "BitBtnOK"));
    const auto typeLetter = [this] {
      QKeyEvent letter(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, CpToQt("И"));
      QApplication::sendEvent(List().ListBox, &letter);
      ASSERT_TRUE(List().SearchActive());
    };
    List().ListBox->setFocus();
    typeLetter();
    EXPECT_EQ(Column(2).at(size_t(List().LineSelected())), "Иванов");
    QTest::keyClick(List().EditSearch, Qt::Key_Escape);
    EXPECT_FALSE(List().SearchActive());
    EXPECT_TRUE(d->isVisible());
    typeLetter();
    QTest::keyClick(List().EditSearch, Qt::Key_Return);
    EXPECT_FALSE(List().SearchActive());
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(ok->isDefault());
    typeLetter();
    d->close();
    if (d->isVisible())
      d->done(99);
  });
  EXPECT_EQ(Form->CardsImportShow(), mrCancel);
}

// Numpad "*" shows the periods of the selected person also while the quick search is open.
TEST_F(PeopTest, NumpadStarInTheSearchShowsTheServiceRecords) {
  bool shown = false;
  TScriptedUser::Get()
      .Then([this](QDialog *d) {
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        List().ListBox->setFocus();
        QKeyEvent letter(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, CpToQt("И"));
        QApplication::sendEvent(List().ListBox, &letter);
        ASSERT_TRUE(List().SearchActive());
        QTest::keyClick(List().EditSearch, Qt::Key_Asterisk, Qt::KeypadModifier);
        EXPECT_EQ(QtToCp(List().EditSearch->text()), "И");
        ClickButton(d, "BitBtnCancel");
      })
      .Then([&shown](QDialog *d) {
        shown = true;
        EXPECT_EQ(QtToCp(d->windowTitle()), "Записи о стаже...");
        d->done(mrOK);
      });
  EXPECT_EQ(Form->CardsImportShow(), mrCancel);
  EXPECT_TRUE(shown);
}

} // namespace

// The personnel program changes its file while the user types a surname: the list reloads
// behind the quick search, which stays open with its text, its focus and its key roles.
TEST_F(PeopTest, AReloadLeavesTheQuickSearchOpen) {
  TScriptedUser::Get().Then([this](QDialog *d) {
    d->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(d));
    List().ListBox->setFocus();
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, CpToQt("И"));
    QApplication::sendEvent(List().ListBox, &letter);
    ASSERT_TRUE(List().SearchActive());
    CardFieldSet(File, "3", "ФФ", "Иванова");
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return Column(2) == Strings{"Яковлев", "Сидорова", "Иванова", "Петров"}; }, 3000));
    EXPECT_TRUE(List().SearchActive());
    EXPECT_EQ(QApplication::focusWidget(), List().EditSearch);
    EXPECT_EQ(QtToCp(List().EditSearch->text()), "И");
    EXPECT_FALSE(static_cast<QPushButton *>(ChildNamed(d, "BitBtnOK"))->isDefault());
    QTest::keyClick(List().EditSearch, Qt::Key_Escape);
    EXPECT_FALSE(List().SearchActive());
    EXPECT_TRUE(d->isVisible());
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_EQ(Form->CardsImportShow(), mrCancel);
}
