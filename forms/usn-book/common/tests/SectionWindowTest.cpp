// The section windows: their commands follow the row selected, and a period window that
// becomes active again stands on the last card read.
#include "forms/usn-book/common/BookEntries.h"
#include "forms/usn-book/common/BookMain.h"
#include "forms/usn-book/common/BookSectionWindow.h"
#include "forms/usn-book/common/PeriodTotalsView.h"
#include "forms/usn-book/common/RashCard.h"
#include "forms/usn-book/common/tests/ActiveAgain.h"
#include "forms/usn-book/common/tests/BookFixture.h"
#include "framework/ui/LxText.h"
#include "testkit/WindowFit.h"

#include "platform/os/OsPath.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace usnbook::test {
namespace {

// The three period windows, by their names and makers.
const struct {
  const char *Window;
  std::function<std::unique_ptr<TFormPeriod>(const TBookDoc &)> Make;
} PeriodWindows[] = {
    {"FormBook", FormBookMake}, {"FormTorg", FormTorgMake}, {"FormRaz4", FormRaz4Make}};

class BookSectionWindowTest : public TBookFixture {
protected:
  static bool On(QDialog *w, const char *Button) {
    return static_cast<QPushButton *>(ChildNamed(w, Button))->isEnabled();
  }
  // The enabled state of add, edit, delete, unlock and print.
  static std::string Commands(QDialog *w) {
    std::string s;
    for (const char *b : {"BitBtnAdd", "BitBtnEdit", "BitBtnDel", "BitBtnUnlock", "BitBtnPrint"})
      s += On(w, b) ? "1" : "0";
    return s;
  }
};

TEST_F(BookSectionWindowTest, CommandsFollowTheRowAndTotalsAreNeverEdited) {
  {
    TBookUse use;
    use.FileNameSet(Tmp / "Main.LXB");
    ASSERT_TRUE(use.BaseControl(true, true, true));
    CardWrite(use, "1", {{"ДД", "20170305"}, {"ДН", "1"}, {"ДС", "Выручка"}, {"УД", "1.00"}});
  }
  auto window = FormBookMake(Doc);
  std::string atStart, onTotal, selectedCaption;
  User().In("FormBook").Then([&](QDialog *w) {
    auto &view = *static_cast<TFormPeriod *>(w)->View;
    atStart = Commands(w);
    view.CellGet(4, view.RowSelected(), "", selectedCaption);
    view.RowSelect(18);
    view.SelectionUpdate();
    onTotal = Commands(w);
    ClickButton(w, "BitBtnCancel");
  });
  window->ExecuteShow(true, true, true);
  EXPECT_EQ(selectedCaption, "Выручка") << "the last card read is selected";
  EXPECT_EQ(atStart, "11111");
  EXPECT_EQ(onTotal, "10001");
}

// Section 4 on its year total offers Add and the print; with no row selected only Add, and
// the menu item, tool button and pop-up item of each command follow its panel button.
TEST_F(BookSectionWindowTest, Section4WithNoRowSelectedOffersOnlyAdd) {
  auto window = FormRaz4Make(Doc);
  std::string onTotal, none, items;
  User().In("FormRaz4").Then([&](QDialog *w) {
    auto *f = static_cast<TFormPeriod *>(w);
    onTotal = Commands(w);
    f->View->RowSelect(-1);
    f->View->SelectionUpdate();
    none = Commands(w);
    for (const TLxListCommand *c : {&f->CmdAdd, &f->CmdEdit, &f->CmdDel, &f->CmdUnlock})
      for (const QAction *a : {c->Menu, c->Tool, c->Popup})
        items += a->isEnabled() ? "1" : "0";
    ClickButton(w, "BitBtnCancel");
  });
  window->ExecuteShow(true, true, true);
  EXPECT_EQ(onTotal, "10001");
  EXPECT_EQ(none, "10000");
  EXPECT_EQ(items, "111000000000");
}

TEST_F(BookSectionWindowTest, EmptyBookOpensOnTheYearTotal) {
  auto window = FormTorgMake(Doc);
  std::string commands, caption;
  User().In("FormTorg").Then([&](QDialog *w) {
    auto &view = *static_cast<TFormPeriod *>(w)->View;
    view.CellGet(4, view.RowSelected(), "", caption);
    commands = Commands(w);
    ClickButton(w, "BitBtnCancel");
  });
  window->ExecuteShow(true, true, true);
  EXPECT_EQ(caption, "ИТОГО ЗА ГОД");
  EXPECT_EQ(commands, "10001");
  EXPECT_TRUE(OsFileExists(Tmp / "Torg.LXB"));
}

// The totals rows are coloured by their kind: a month's sky blue, a quarter's money green, the
// half-year's, nine months' and year's yellow; an entry keeps the list's colour, and the
// selected line its highlight.
TEST_F(BookSectionWindowTest, TotalsRowsAreColouredByTheirPeriod) {
  {
    TBookUse use;
    use.FileNameSet(Tmp / "Main.LXB");
    ASSERT_TRUE(use.BaseControl(true, true, true));
    CardWrite(use, "1", {{"ДД", "20170105"}, {"ДН", "1"}, {"ДС", "Первая"}, {"УД", "1.00"}});
  }
  auto window = FormBookMake(Doc);
  std::vector<QColor> colours;
  QColor list, highlight;
  User().In("FormBook").Then([&](QDialog *w) {
    auto &view = *static_cast<TFormPeriod *>(w)->View;
    QApplication::processEvents();
    view.RowSelect(18);
    view.ListBox->TopIndexSet(0);
    const QImage shot = view.ListBox->viewport()->grab().toImage();
    // Lines: the entry, Январь, Февраль, Март, I квартал, Апрель, Май, Июнь, II квартал,
    // ПОЛУГОДИЕ; the year total (last) selected.
    for (int line = 0; line < 10; ++line)
      colours.push_back(shot.pixelColor(shot.width() - 3, line * view.ListBox->ItemHeight + 1));
    list = view.ListBox->palette().color(QPalette::Base);
    view.ListBox->TopIndexSet(view.ListBox->Lines.Count() - 1);
    const QImage end = view.ListBox->viewport()->grab().toImage();
    highlight = end.pixelColor(end.width() - 3, 1);
    ClickButton(w, "BitBtnCancel");
  });
  window->ExecuteShow(true, true, true);
  const QColor blue(166, 202, 240), green(192, 220, 192), yellow(255, 255, 0);
  ASSERT_EQ(colours.size(), 10u);
  EXPECT_EQ(colours[0], list) << "an entry";
  for (int line : {1, 2, 3, 5, 6, 7})
    EXPECT_EQ(colours[size_t(line)], blue) << line;
  for (int line : {4, 8})
    EXPECT_EQ(colours[size_t(line)], green) << line;
  EXPECT_EQ(colours[9], yellow);
  EXPECT_NE(highlight, yellow) << "the selected year total is drawn highlighted";
}

// A period window that becomes active again, after its own card too, reads its list anew and
// stands on the last card read from the file, whatever row the card left selected.
TEST_F(BookSectionWindowTest, APeriodWindowActiveAgainStandsOnTheLastCardRead) {
  {
    TBookUse use;
    use.FileNameSet(Tmp / "Main.LXB");
    ASSERT_TRUE(use.BaseControl(true, true, true));
    CardWrite(use, "1", {{"ДД", "20170105"}, {"ДН", "1"}, {"ДС", "Первая"}, {"УД", "1.00"}});
    CardWrite(use, "2", {{"ДД", "20170605"}, {"ДН", "2"}, {"ДС", "Вторая"}, {"УД", "2.00"}});
  }
  auto window = FormBookMake(Doc);
  std::string edited, after;
  User()
      .In("FormBook")
      .Then([&](QDialog *w) {
        auto &view = *static_cast<TFormPeriod *>(w)->View;
        view.RowSelect(19); // the one card, after the 19 totals rows
        view.SelectionUpdate();
        ClickButton(w, "BitBtnEdit");
        view.CellGet(4, view.RowSelected(), "", edited);
        w->activateWindow();
        QApplication::processEvents();
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(w, &activate);
        view.CellGet(4, view.RowSelected(), "", after);
        ClickButton(w, "BitBtnCancel");
      })
      .In("FormBookJob")
      .Then([](QDialog *c) {
        static_cast<TFormEntryJob *>(c)->EditContent->setText(QStringLiteral("First"));
        ClickButton(c, "BitBtnOK");
      });
  window->ExecuteShow(true, true, true);
  EXPECT_EQ(edited, "First") << "the job stands on the card it saved";
  EXPECT_EQ(after, "Вторая");
  EXPECT_EQ(Card("Main.LXB", "1").at("ДС"), "First");
}

// A period window given another size by the user is maximised again when it becomes active
// again after a card: Sections 1, 5 and 4 alike.
TEST_F(BookSectionWindowTest, APeriodWindowActiveAgainIsMaximisedAgain) {
  for (const auto &c : PeriodWindows) {
    SCOPED_TRACE(c.Window);
    auto window = c.Make(Doc);
    bool opened = false, restored = true, again = false;
    User()
        .In(c.Window)
        .Then([&](QDialog *w) {
          opened = w->isMaximized();
          w->showNormal();
          QApplication::processEvents();
          restored = w->isMaximized();
          ClickButton(w, "BitBtnAdd");
          w->activateWindow();
          QApplication::processEvents();
          QEvent activate(QEvent::WindowActivate);
          QApplication::sendEvent(w, &activate);
          again = w->isMaximized();
          ClickButton(w, "BitBtnCancel");
        })
        .In(std::string(c.Window) + "Job")
        .Then([](QDialog *f) { ClickButton(f, "BitBtnCancel"); });
    window->ExecuteShow(true, true, true);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(restored);
    EXPECT_TRUE(again);
  }
}

// A card's window has no owner: when it closes, the list window takes its activation back by
// itself, and so is maximised again, reads its list anew and gives the list the focus (Sections
// 1, 5 and 4); Section 2 gives its list the focus.
TEST_F(BookSectionWindowTest, AListWindowIsActiveAgainWhenItsCardCloses) {
  {
    TBookUse use;
    use.FileNameSet(Tmp / "Main.LXB");
    ASSERT_TRUE(use.BaseControl(true, true, true));
    CardWrite(use, "1", {{"ДД", "20170105"}, {"ДН", "1"}, {"ДС", "Первая"}, {"УД", "1.00"}});
    CardWrite(use, "2", {{"ДД", "20170605"}, {"ДН", "2"}, {"ДС", "Вторая"}, {"УД", "2.00"}});
  }
  struct TBack {
    bool Active = false, Maximised = false;
    std::string Focus, Row;
  };
  // Runs the card of Button (none: a double click on the selected row) in the window, closes
  // the card with Cancel, and tells what the window is like once the events are done.
  const auto back = [](QDialog *w, TLxBVisIt &View, const char *Button, TBack &Back) {
    QApplication::processEvents();
    View.RowSelect(View.ItemCode.Count() > 19 ? 19 : 0);
    View.SelectionUpdate();
    w->showNormal();
    QApplication::processEvents();
    if (Button)
      ClickButton(w, Button);
    else
      QTest::mouseDClick(View.ListBox->viewport(), Qt::LeftButton, {},
                         QPoint(20, (View.ListBox->ItemIndex() - View.ListBox->TopIndex()) *
                                            View.ListBox->ItemHeight +
                                        2));
    for (int i = 0; i < 3; ++i)
      QApplication::processEvents();
    Back.Active = w->isActiveWindow();
    Back.Maximised = w->isMaximized();
    QWidget *f = QApplication::focusWidget();
    Back.Focus = f ? QtToCp(f->objectName()) : "";
    if (View.RowSelected() >= 0)
      View.CellGet(4, View.RowSelected(), "", Back.Row);
    ClickButton(w, "BitBtnCancel");
  };
  const struct {
    const char *Window, *Button;
    std::function<std::unique_ptr<TFormPeriod>(const TBookDoc &)> Make;
  } cases[] = {{"FormBook", "BitBtnEdit", FormBookMake},
               {"FormBook", nullptr, FormBookMake},
               {"FormTorg", "BitBtnAdd", FormTorgMake},
               {"FormRaz4", "BitBtnAdd", FormRaz4Make}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.Window) + " " + (c.Button ? c.Button : "double click"));
    auto window = c.Make(Doc);
    TBack b;
    User()
        .In(c.Window)
        .Then([&](QDialog *w) { back(w, *static_cast<TFormPeriod *>(w)->View, c.Button, b); })
        .In(std::string(c.Window) + "Job")
        .Then([](QDialog *f) { ClickButton(f, "BitBtnCancel"); });
    window->ExecuteShow(true, true, true);
    EXPECT_TRUE(b.Active);
    EXPECT_TRUE(b.Maximised);
    EXPECT_EQ(b.Focus, "PanelMainLxColLiListBox");
    if (std::string(c.Window) == "FormBook") {
      EXPECT_EQ(b.Row, "Вторая") << "the list read anew stands on the last card read";
    }
  }
  TRashUse *use = RashUseAcquire();
  use->FileNameSet(Tmp / "Rash.LXB");
  ASSERT_TRUE(use->BaseControl(true, true, true));
  TBack rash;
  {
    TFormRash form(Doc, use);
    User()
        .In("FormRash")
        .Then([&](QDialog *w) { back(w, *static_cast<TFormRash *>(w)->View, "BitBtnAdd", rash); })
        .In("FormRashCard")
        .Then([](QDialog *f) { ClickButton(f, "BitBtnCancel"); });
    form.ExecuteShow(true, true, true);
  }
  RashUseRelease();
  EXPECT_TRUE(rash.Active);
  EXPECT_EQ(rash.Focus, "PanelMainLxColLiListBox");
}

// A double click on a document row opens its card as the edit command does: when the card
// closes the period window is active again, maximised, on its list read anew.
TEST_F(BookSectionWindowTest, APeriodWindowIsActiveAgainWhenTheCardOfADoubleClickCloses) {
  {
    TBookUse book;
    book.FileNameSet(Tmp / "Main.LXB");
    ASSERT_TRUE(book.BaseControl(true, true, true));
    CardWrite(book, "1", {{"ДД", "20170105"}, {"ДН", "1"}, {"ДС", "Первая"}, {"УД", "1.00"}});
    TRaz4Use raz4;
    raz4.FileNameSet(Tmp / "Raz4.LXB");
    ASSERT_TRUE(raz4.BaseControl(true, true, true));
    CardWrite(
        raz4, "1",
        {{"ДД", "20170120"}, {"ДН", "5"}, {"ДС", "Декабрь 2016"}, {"УП", "1.00"}, {"УИ", "1.00"}});
  }
  const struct {
    const char *Window;
    std::function<std::unique_ptr<TFormPeriod>(const TBookDoc &)> Make;
  } cases[] = {{"FormBook", FormBookMake}, {"FormRaz4", FormRaz4Make}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Window);
    auto window = c.Make(Doc);
    bool opened = false, active = false, maximised = false;
    std::string focus;
    User()
        .In(c.Window)
        .Then([&](QDialog *w) {
          TPeriodTotalsView &view = *static_cast<TFormPeriod *>(w)->View;
          QApplication::processEvents();
          view.RowSelect(19); // the one document: the nineteen total rows are read first
          view.SelectionUpdate();
          w->showNormal();
          QApplication::processEvents();
          view.ListBox->OnDblClick();
          for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
          active = w->isActiveWindow();
          maximised = w->isMaximized();
          QWidget *f = QApplication::focusWidget();
          focus = f ? QtToCp(f->objectName()) : "";
          ClickButton(w, "BitBtnCancel");
        })
        .In(std::string(c.Window) + "Job")
        .Then([&](QDialog *f) {
          opened = true;
          ClickButton(f, "BitBtnCancel");
        });
    window->ExecuteShow(true, true, true);
    EXPECT_TRUE(opened) << "the double click edits the document";
    EXPECT_TRUE(active);
    EXPECT_TRUE(maximised);
    EXPECT_EQ(focus, "PanelMainLxColLiListBox");
  }
}

// The main window opens on Section 1's button. A section's window has no owner: when it closes,
// the main window takes its activation back by itself, on the button that opened the section.
TEST_F(BookSectionWindowTest, TheMainWindowIsActiveAgainOnItsButtonWhenASectionCloses) {
  const struct {
    const char *Button, *Window;
  } cases[] = {{"BitBtnTitul", "FormTitul"},     {"BitBtnBook", "FormBook"},
               {"BitBtnSprav", "FormSprav"},     {"BitBtnRash", "FormRash"},
               {"BitBtnUbbItki", "FormUbbItki"}, {"BitBtnRazdel4", "FormRaz4"},
               {"BitBtnTorg", "FormTorg"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Button);
    TFormMain form(Doc);
    bool active = false;
    std::string opening, focus;
    User().In("FormMain").Then([&](QDialog *f) {
      QApplication::processEvents();
      if (QWidget *w = QApplication::focusWidget())
        opening = QtToCp(w->objectName());
      const TActiveAgain after = PressedAndActiveAgain(f, c.Button);
      active = after.Active;
      focus = after.Focus;
      ClickButton(f, "BitBtnCancel");
    });
    User().In(c.Window).Then([](QDialog *f) { ClickButton(f, "BitBtnCancel"); });
    EXPECT_TRUE(form.ModalShow());
    EXPECT_EQ(opening, "BitBtnBook") << "the window opens on Section 1's button";
    EXPECT_TRUE(active);
    EXPECT_EQ(focus, c.Button);
    EXPECT_EQ(User().Pending(), 0u);
  }
}

// Add offers the contents used so far in the suite's order of texts (case apart only for the
// same letters, Ё after Е), each trimmed text once: Section 1's operations and Section 5's
// periods alike.
TEST_F(BookSectionWindowTest, AddOffersTheContentsUsedSoFarInTheSuitesOrder) {
  const struct {
    std::unique_ptr<TFormPeriod> Window;
    const TEntrySection &Section;
  } cases[] = {{FormBookMake(Doc), BookSection()}, {FormTorgMake(Doc), TorgSection()}};
  for (const auto &c : cases) {
    const TEntrySection &section = c.Section;
    SCOPED_TRACE(section.File);
    {
      TEntryUse use(section);
      use.FileNameSet(Tmp / section.File);
      ASSERT_TRUE(use.BaseControl(true, true, true));
      int code = 1;
      for (const char *text : {"аренда", "Ёлка", " Банк ", "Ель", "Банк", "Аванс", "банк"})
        CardWrite(use, StrOfInt(code++),
                  {{"ДД", "20170105"},
                   {"ДН", "1"},
                   {section.ContentKey, text},
                   {section.Amounts[0].Key, "1.00"}});
    }
    std::vector<std::string> offered;
    User().In(QtToCp(c.Window->windowTitle())).Then([](QDialog *w) {
      ClickButton(w, "BitBtnAdd");
      ClickButton(w, "BitBtnCancel");
    });
    User().In(section.FormName).Then([&offered](QDialog *f) {
      QComboBox *combo = static_cast<TFormEntryJob *>(f)->ComboBoxName;
      for (int i = 0; combo && i < combo->count(); ++i)
        offered.push_back(QtToCp(combo->itemText(i)));
      ClickButton(f, "BitBtnCancel");
    });
    c.Window->ExecuteShow(true, true, true);
    EXPECT_EQ(offered,
              (std::vector<std::string>{"Аванс", "аренда", "банк", "Банк", "Ель", "Ёлка"}));
  }
}

// The entry card opens at one size each time the user opens it from the Section 1 window: a
// new card on an empty book, again once a card with a long content was saved (the drop-down
// then offers it), and that card opened for correction (its date names a weekday).
TEST_F(BookSectionWindowTest, EntryCardOpensAtOneSizeEveryTime) {
  auto window = FormBookMake(Doc);
  std::vector<QSize> sizes;
  const auto opened = [&sizes](QDialog *c) {
    sizes.push_back(c->size());
    EXPECT_EQ(CutTexts(c), std::vector<std::string>());
  };
  User()
      .In("FormBook")
      .Then([](QDialog *w) {
        ClickButton(w, "BitBtnAdd");
        ClickButton(w, "BitBtnAdd");
        auto &view = *static_cast<TFormPeriod *>(w)->View;
        view.RowSelect(19); // the one card, after the 19 totals rows
        view.SelectionUpdate();
        ClickButton(w, "BitBtnEdit");
        ClickButton(w, "BitBtnCancel");
      })
      .In("FormBookJob")
      .Then([&](QDialog *c) {
        opened(c);
        auto *form = static_cast<TFormEntryJob *>(c);
        TextSet(form->EditDMY, "05.03.2017");
        TextSet(form->EditDoc, "1");
        form->EditContent->setText(CpToQt("Выручка от реализации товаров по договору поставки "
                                          "оборудования и комплектующих изделий за март"));
        TextSet(form->Amounts[0], "1500.00");
        ClickButton(c, "BitBtnOK");
      })
      .In("FormBookJob")
      .Then([&](QDialog *c) {
        opened(c);
        ClickButton(c, "BitBtnCancel");
      })
      .In("FormBookJob")
      .Then([&](QDialog *c) {
        opened(c);
        ClickButton(c, "BitBtnCancel");
      });
  window->ExecuteShow(true, true, true);
  ASSERT_EQ(sizes.size(), 3u);
  EXPECT_EQ(sizes[1], sizes[0]);
  EXPECT_EQ(sizes[2], sizes[0]);
}

// The cards of Sections 1, 5 and 4 open with the focus on the date, whatever control comes
// first: a new card, and one copied from a totals row, which starts without a date.
TEST_F(BookSectionWindowTest, EntryCardsOpenOnTheDate) {
  for (const auto &c : PeriodWindows) {
    SCOPED_TRACE(c.Window);
    auto window = c.Make(Doc);
    std::vector<std::string> focused;
    const auto seen = [&focused](QDialog *f) {
      QCoreApplication::processEvents();
      QWidget *w = QApplication::focusWidget();
      focused.push_back(w ? QtToCp(w->objectName()) : "");
      ClickButton(f, "BitBtnCancel");
    };
    User()
        .In(c.Window)
        .Then([](QDialog *w) {
          ClickButton(w, "BitBtnAdd");
          auto &view = *static_cast<TFormPeriod *>(w)->View;
          view.RowSelect(0); // a totals row: its copy starts without a date
          view.SelectionUpdate();
          ClickButton(w, "BitBtnAdd");
          ClickButton(w, "BitBtnCancel");
        })
        .In(std::string(c.Window) + "Job")
        .Then(seen)
        .In(std::string(c.Window) + "Job")
        .Then(seen);
    window->ExecuteShow(true, true, true);
    EXPECT_EQ(focused, (std::vector<std::string>{"EditDMY", "EditDMY"}));
  }
}

// The Section 4 window names its parts in hints, as its form does; Section 1 keeps them bare.
TEST_F(BookSectionWindowTest, Section4WindowHintsItsParts) {
  auto raz4 = FormRaz4Make(Doc);
  EXPECT_EQ(QtToCp(raz4->CmdCancel.Tool->toolTip()), "Отказаться от выбора карточки");
  EXPECT_EQ(QtToCp(raz4->PanelMain->toolTip()), "Список карточек");
  EXPECT_EQ(QtToCp(raz4->PanelEdit->toolTip()), "Кнопки правки карточек");
  EXPECT_EQ(QtToCp(raz4->BitBtnCancel->toolTip()), "Завершить работу с кногой доходов и расходов");
  EXPECT_EQ(QtToCp(raz4->BitBtnPrint->toolTip()), "Просмотр и печать книги доходов и расходов");
  auto book = FormBookMake(Doc);
  EXPECT_EQ(book->PanelEdit->toolTip(), QString());
  EXPECT_EQ(book->BitBtnCancel->toolTip(), QString());
  EXPECT_EQ(book->BitBtnPrint->toolTip(), QString());
  EXPECT_EQ(FormTorgMake(Doc)->BitBtnPrint->toolTip(), QString());
}

// Each hint of the shown Section 4 window is told in its status line when the mouse comes
// over its control, the tool bar's "Отмена" too.
TEST_F(BookSectionWindowTest, Section4HintsShowInTheStatusLineAsInTheirToolTips) {
  auto raz4 = FormRaz4Make(Doc);
  User().In("FormRaz4").Then([](QDialog *d) {
    auto &w = *static_cast<TFormPeriod *>(d);
    // The line tells hints in the active window only, as where the user points.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const std::pair<QWidget *, const char *> hinted[] = {
        {w.ToolBar->widgetForAction(w.CmdCancel.Tool), "Отказаться от выбора карточки"},
        {w.PanelMain, "Список карточек"},
        {w.PanelEdit, "Кнопки правки карточек"},
        {w.BitBtnCancel, "Завершить работу с кногой доходов и расходов"},
        {w.BitBtnPrint, "Просмотр и печать книги доходов и расходов"}};
    for (const auto &[control, hint] : hinted) {
      ASSERT_NE(control, nullptr) << hint;
      // The mouse comes from another control, whose hint the line shows first.
      QStatusTipEvent other(QStringLiteral("-"));
      QApplication::sendEvent(w.View->ListBox, &other);
      QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), control->mapToGlobal(QPointF(1, 1)));
      QApplication::sendEvent(control, &enter);
      EXPECT_EQ(QtToCp(control->toolTip()), hint);
      EXPECT_EQ(QtToCp(w.StatusBarLx->currentMessage()), hint);
    }
    ClickButton(d, "BitBtnCancel");
  });
  raz4->ExecuteShow(true, true, true);
}

// The period lists of Sections 1, 5 and 4 have no quick search: a letter typed in the list
// opens no search panel. Section 2's list has one, on its objects' names.
TEST_F(BookSectionWindowTest, ALetterTypedInAPeriodListOpensNoSearch) {
  const auto typed = [](TLxBVisIt &View) {
    View.ListBox->setFocus();
    QTest::keyClicks(View.ListBox, QStringLiteral("A"));
    QApplication::processEvents();
    return View.PanelSearch->isVisible();
  };
  for (auto make : {&FormBookMake, &FormTorgMake, &FormRaz4Make}) {
    auto window = make(Doc);
    const std::string name = QtToCp(window->objectName());
    bool searched = true;
    User().In(name).Then([&](QDialog *w) {
      searched = typed(*static_cast<TFormPeriod *>(w)->View);
      ClickButton(w, "BitBtnCancel");
    });
    window->ExecuteShow(true, true, true);
    EXPECT_FALSE(searched) << name;
  }
  TRashUse *use = RashUseAcquire();
  use->FileNameSet(Tmp / "Rash.LXB");
  bool searched = false;
  {
    TFormRash rash(Doc, use);
    User().In("FormRash").Then([&](QDialog *w) {
      searched = typed(*static_cast<TFormRash *>(w)->View);
      static_cast<TFormRash *>(w)->View->SearchClose();
      ClickButton(w, "BitBtnCancel");
    });
    rash.ExecuteShow(true, true, true);
  }
  RashUseRelease();
  EXPECT_TRUE(searched) << "Section 2";
}

// Section 2's list shows the five pictures of a card list; the menu items of a command that is
// off vanish (Add's stay), so with no row selected only Выход and Add are in the menus.
TEST_F(BookSectionWindowTest, Section2ListPicturesAndTheMenuItemsOfCommandsOff) {
  TRashUse *use = RashUseAcquire();
  use->FileNameSet(Tmp / "Rash.LXB");
  ASSERT_TRUE(use->BaseControl(true, true, true));
  CardWrite(*use, "1", {{"НП", "1"}, {"НО", "Станок"}});
  const auto shown = [](TFormRash &f) {
    std::string s;
    for (TLxListCommand *c : {&f.CmdCancel, &f.CmdOK, &f.CmdAdd, &f.CmdEdit, &f.CmdDel,
                              &f.CmdUnlock})
      s += std::string(c->Menu->isVisible() ? "1" : "0") + (c->Popup->isVisible() ? "1" : "0");
    return s;
  };
  std::string hint, atStart, onRow;
  int image = -1, pictures = 0;
  {
    TFormRash rash(Doc, use);
    User().In("FormRash").Then([&](QDialog *w) {
      auto &f = static_cast<TFormRash &>(*w);
      hint = QtToCp(f.PanelMain->toolTip());
      atStart = shown(f);
      f.View->RowSelect(0);
      f.View->SelectionUpdate();
      onRow = shown(f);
      f.View->CellImageGet(0, 0, image);
      for (int i = 0; i < 5; ++i) {
        QPixmap *bitmap = nullptr;
        int transparent = 0;
        f.View->Images.ImageGet(i, bitmap, transparent);
        pictures += bitmap && !bitmap->isNull() && transparent == 0x008080;
      }
      ClickButton(w, "BitBtnCancel");
    });
    rash.ExecuteShow(true, true, true);
  }
  RashUseRelease();
  EXPECT_EQ(hint, "Список карточек");
  EXPECT_EQ(pictures, 5);
  EXPECT_EQ(image, 2) << "a normal card";
  EXPECT_EQ(atStart, "110011000000");
  EXPECT_EQ(onRow, "110011111111") << "the choice stays off";
}
// Section 2's window active again (back from another program, the viewer of its print) stands
// on its list, and the row it keeps takes its Space and Delete keys back.
TEST_F(BookSectionWindowTest, Section2ActiveAgainGivesItsListTheFocus) {
  TRashUse *use = RashUseAcquire();
  use->FileNameSet(Tmp / "Rash.LXB");
  ASSERT_TRUE(use->BaseControl(true, true, true));
  CardWrite(*use, "1", {{"НП", "1"}, {"НО", "Станок"}});
  std::string away, back;
  QKeySequence editAway, editBack, delBack;
  {
    TFormRash rash(Doc, use);
    User().In("FormRash").Then([&](QDialog *w) {
      auto &f = static_cast<TFormRash &>(*w);
      QCoreApplication::processEvents();
      f.View->RowSelect(0);
      f.View->ListBox->setFocus();
      f.View->SelectionUpdate();
      f.BitBtnPrint->setFocus();
      QCoreApplication::processEvents();
      away = QtToCp(QApplication::focusWidget()->objectName());
      editAway = f.CmdEdit.Menu->shortcut();
      QEvent activate(QEvent::WindowActivate);
      QApplication::sendEvent(w, &activate);
      QCoreApplication::processEvents();
      back = QtToCp(QApplication::focusWidget()->objectName());
      editBack = f.CmdEdit.Menu->shortcut();
      delBack = f.CmdDel.Menu->shortcut();
      ClickButton(w, "BitBtnCancel");
    });
    rash.ExecuteShow(true, true, true);
  }
  RashUseRelease();
  EXPECT_EQ(away, "BitBtnPrint");
  EXPECT_TRUE(editAway.isEmpty()) << "off while the list has no focus";
  EXPECT_EQ(back, "PanelMainLxColLiListBox");
  EXPECT_EQ(editBack, QKeySequence(Qt::Key_Space));
  EXPECT_EQ(delBack, QKeySequence(Qt::Key_Delete));
}

// The Section 2 window's tool bar holds Выход, the choose command (off: the window opens
// with the choice off), then add, edit, delete and unlock; Section 1's puts a separator after
// its close command.
TEST_F(BookSectionWindowTest, Section2ToolBarHoldsTheChooseCommandAfterItsExit) {
  const auto tools = [](TBookSectionWindow &W) {
    std::vector<QAction *> a;
    for (QAction *t : W.ToolBar->actions())
      if (t->isSeparator() || W.ToolBar->widgetForAction(t))
        a.push_back(t);
    return a;
  };
  TRashUse *use = RashUseAcquire();
  use->FileNameSet(Tmp / "Rash.LXB");
  {
    TFormRash rash(Doc, use);
    const std::vector<QAction *> a = tools(rash);
    ASSERT_GE(a.size(), 6u);
    EXPECT_EQ(std::vector<QAction *>(a.begin(), a.begin() + 6),
              (std::vector<QAction *>{rash.CmdCancel.Tool, rash.CmdOK.Tool, rash.CmdAdd.Tool,
                                      rash.CmdEdit.Tool, rash.CmdDel.Tool, rash.CmdUnlock.Tool}));
    // The tool button of Выход is captioned as its menu item, its pop-up item and its button.
    auto *exit = qobject_cast<QToolButton *>(rash.ToolBar->widgetForAction(rash.CmdCancel.Tool));
    ASSERT_TRUE(exit);
    EXPECT_EQ(QtToCp(exit->text()), "Выход");
    EXPECT_EQ(QtToCp(exit->toolTip()), "Выход");
    // The choose command's tool button is named and as high as its neighbours.
    QWidget *choose = rash.ToolBar->widgetForAction(rash.CmdOK.Tool);
    ASSERT_TRUE(choose);
    EXPECT_EQ(choose->objectName(), QStringLiteral("ToolButtonOK"));
    rash.show();
    EXPECT_EQ(choose->geometry().top(), exit->geometry().top());
    EXPECT_EQ(choose->height(), exit->height());
  }
  RashUseRelease();
  auto book = FormBookMake(Doc);
  const std::vector<QAction *> b = tools(*book);
  ASSERT_GE(b.size(), 3u);
  EXPECT_EQ(b[0], book->CmdCancel.Tool);
  EXPECT_EQ(QtToCp(book->CmdCancel.Tool->text()), "Отмена");
  EXPECT_TRUE(b[1]->isSeparator());
  EXPECT_EQ(b[2], book->CmdAdd.Tool);
}

} // namespace
} // namespace usnbook::test
