/*
 * Drives a list window over a temporary card file with four rows, two groups and two cards. The
 * fixture makes the file, links the job with the list view, gives the view to the window and loads
 * it, so a test starts from a filled list. Selecting a row refreshes the window's commands by the
 * kind of that row, and the tests compare captions, keys, visibility and enabled state with it.
 * The test window records the kinds it receives and counts its actions. Other tests measure the
 * tool bar and the right panel, or run the window through ListShow with scripted clicks.
 */
#include "framework/ui/LxListWindow.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxBVisIt.h"
#include "framework/ui/tests/LxMsgTest.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"
#include "testkit/TestKit.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Codes below "03" are groups, the others cards.
class TMixedList : public TLxBVisIt {
public:
  using TLxBVisIt::TLxBVisIt;
  // ListViewSet runs it within one list update.
  void ColumnsDefine() override {
    ColumnsSet({{.WidthKind = TLxWidthKind::Weight,
                 .Width = 10,
                 .WidthChar = ' ',
                 .SortMode = TLxSortMode::AscendingOrOff,
                 .SortOrder = TLxSortOrder::Ascending,
                 .HeaderText = "Код",
                 .Storage = TLxStorage::Shown}});
  }
  void RecordLoad(TLxBase &Record) override {
    const std::string code = Record.FieldGet("К", "");
    // Strings are compared character by character, which agrees with the numeric order only while
    // the codes have the same length.
    ItemCode.EntryAdd(code < "03" ? KindGroup : KindCard, code);
    CellAdd(0, code);
    RowAdd();
  }
};

// A window with one command of its own that only cards allow.
class TTestWindow : public TLxListWindow {
public:
  TTestWindow() {
    // The button comes first because CommandMake takes it as an argument, and the command's menu,
    // popup and tool actions are used only after that call.
    EditButton = EditButtonAdd("BitBtnItemEdit", "Исправить", 4);
    CommandMake(CmdEdit, "MenuEditItemEdit", "Исправить", EditButton, [this] { ++Edits; });
    CmdEdit.Keys = {QKeySequence(Qt::Key_Space)};
    ActionsAdd(MenuEdit, {CmdEdit.Menu});
    ActionsAdd(PopupMenu, {CmdEdit.Popup});
    ActionsAdd(ToolBar, {CmdCancel.Tool, CmdOK.Tool, nullptr});
    // QToolBar::addWidget appends, so the fill is added between the two ActionsAdd calls to stand
    // between their buttons.
    Fill = new QFrame(ToolBar);
    ToolBar->addWidget(Fill);
    // The base window sizes the frame through this member, while Fill lets the tests leave it out
    // of their sum.
    ToolBarFill = Fill;
    ActionsAdd(ToolBar, {nullptr, CmdEdit.Tool});
  }
  void ButtonsRefresh(int32_t Kind, bool FromList) override {
    TLxListWindow::ButtonsRefresh(Kind, FromList);
    Kinds.push_back(Kind);
    // The command needs an enabled window as well as a card. A kind that is neither group nor card
    // switches it off but leaves the card caption. FromList is passed on unchanged, because it
    // decides whether the command gets its keys.
    CommandSet(CmdEdit, isEnabled() && Kind == KindCard,
               Kind == KindGroup ? "Исправить группу" : "Исправить карточку", true, FromList);
  }
  // Only counts and does not call the base, so a test can press OK and then still press Cancel in
  // the same window.
  void OKRun() override { ++OKs; }
  bool ListPrepare() override { return Prepared; }

  TLxListCommand CmdEdit;
  QPushButton *EditButton;
  QFrame *Fill;
  std::vector<int32_t> Kinds;
  int Edits = 0, OKs = 0;
  bool Prepared = true;
};

class ListWindowTest : public TLxMsgTest {
protected:
  void SetUp() override {
    TLxMsgTest::SetUp();
    CardFileMake(File, {"01", "02", "03", "04"});
    Use.FileNameSet(File);
    auto *view = new TMixedList(Window.PanelMain);
    // The job and the view point at each other, and both links are set before ListViewSet. That
    // call defines the columns, so the load, which adds cells to them, comes last.
    Job.Use = &Use;
    Job.VisIt = view;
    view->Job = &Job;
    Window.ListViewSet(view, 0, "Быстрый поиск", "Поиск по коду", "Код");
    view->ListLoad(false, false, false, false);
  }
  // An entry is found by kind and code together, so the kind is worked out by the same rule as in
  // RecordLoad: "02" is looked up as a group, "03" as a card. A change of the rule has to be made
  // in both places.
  void Select(const std::string &Code) {
    const int32_t kind = Code < "03" ? KindGroup : KindCard;
    Window.ListView->RowSelect(Window.ListView->ItemCode.EntryFind(kind, Code));
  }
  static std::string Text(const QAction *A) { return QtToCp(A->text()); }

  // The order of the members matters. File is built from Temp, and Window stands last so that it
  // is destroyed first, while the Job and Use given to its list still exist.
  TTempFolder Temp;
  std::string File = Temp / "Cards.LXB";
  TLxBUseIt Use;
  TLxBVisItJobIt Job;
  TTestWindow Window;
};

TEST_F(ListWindowTest, CommandsFollowTheKindOfTheSelectedRowAndGiveTheirKeysToTheSearch) {
  Window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
  Select("04");
  EXPECT_EQ(Window.Kinds.back(), KindCard);
  TLxListCommand &edit = Window.CmdEdit;
  EXPECT_TRUE(edit.Menu->isEnabled());
  EXPECT_TRUE(Window.EditButton->isEnabled());
  for (const QAction *a : {edit.Menu, edit.Popup, edit.Tool}) {
    EXPECT_EQ(Text(a), "Исправить карточку") << a->objectName().toStdString();
    EXPECT_EQ(QtToCp(a->toolTip()), "Исправить карточку");
  }
  EXPECT_EQ(QtToCp(Window.EditButton->toolTip()), "Исправить карточку");
  EXPECT_EQ(QtToCp(Window.EditButton->text()), "Исправить"); // a button keeps its caption
  EXPECT_EQ(edit.Menu->shortcut(), QKeySequence(Qt::Key_Space));
  EXPECT_EQ(Window.CmdCancel.Menu->shortcut(), QKeySequence(Qt::Key_Escape));
  EXPECT_EQ(Window.CmdOK.Menu->objectName(), QStringLiteral("MenuFileOK"));
  EXPECT_EQ(Window.CmdOK.Popup->objectName(), QStringLiteral("PopupMenuOK"));
  ASSERT_NE(Window.ToolBar->widgetForAction(Window.CmdOK.Tool), nullptr);
  EXPECT_EQ(Window.ToolBar->widgetForAction(Window.CmdOK.Tool)->objectName(),
            QStringLiteral("ToolButtonOK"));
  // The tool button is found by its object name: the command made as "MenuEditItemEdit" has the
  // button "ToolButtonItemEdit", just as "MenuFileOK" goes with "ToolButtonOK".
  ClickButton(&Window, "ToolButtonItemEdit");
  EXPECT_EQ(Window.Edits, 1);

  // A group: the command goes off, its menu items out of sight, its key away.
  Select("01");
  EXPECT_EQ(Window.Kinds.back(), KindGroup);
  EXPECT_FALSE(edit.Menu->isEnabled());
  EXPECT_FALSE(edit.Tool->isEnabled());
  EXPECT_FALSE(Window.EditButton->isEnabled());
  EXPECT_FALSE(edit.Menu->isVisible());
  EXPECT_FALSE(edit.Popup->isVisible());
  EXPECT_TRUE(edit.Tool->isVisible());
  EXPECT_EQ(Text(edit.Menu), "Исправить группу");
  EXPECT_TRUE(edit.Menu->shortcut().isEmpty());

  // Only an update from the list gives the keys.
  Select("04");
  // Selecting "04" has just given Space to the menu item. The same kind with FromList false leaves
  // the command enabled but takes the key away.
  Window.ButtonsRefresh(KindCard, false);
  EXPECT_TRUE(edit.Menu->isEnabled());
  EXPECT_TRUE(edit.Menu->shortcut().isEmpty());
  // An update that carries the list's own tag counts as coming from the list, so the key returns.
  Window.ButtonsUpdate(Window.ListView->ListTag);
  EXPECT_EQ(edit.Menu->shortcut(), QKeySequence(Qt::Key_Space));

  // Space and Escape have a use inside the search too, so the window's commands give them up while
  // it is open and get them back when it closes.
  Window.ListView->SearchOpen("04");
  for (const QAction *a : {edit.Menu, Window.CmdCancel.Menu})
    EXPECT_TRUE(a->shortcuts().isEmpty()) << a->objectName().toStdString();
  Window.ListView->SearchClose();
  EXPECT_EQ(edit.Menu->shortcut(), QKeySequence(Qt::Key_Space));
  EXPECT_EQ(Window.CmdCancel.Menu->shortcut(), QKeySequence(Qt::Key_Escape));
}

TEST_F(ListWindowTest, TheFillTakesTheWidthTheOtherToolBarControlsLeave) {
  Window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
  for (int width : {900, 640}) {
    Window.resize(width, 400);
    QCoreApplication::processEvents();
    // An action without a widget adds nothing. With a bar of 640 and other controls of 300 in all,
    // the fill must be 640 - 60 - 300 = 280.
    int others = 0;
    for (QAction *a : Window.ToolBar->actions())
      if (QWidget *w = Window.ToolBar->widgetForAction(a); w && w != Window.Fill)
        others += w->width();
    EXPECT_EQ(Window.Fill->width(), Window.ToolBar->width() - 60 - others) << width;
  }
  // However narrow the bar, the fill keeps a little room (on a shown window the bar's layout
  // would give the bar its window's width again at once).
  Window.hide();
  // Here 100 - 60 leaves 40 before a single button is subtracted, so the lower limit decides the
  // width.
  Window.ToolBar->resize(100, Window.ToolBar->height());
  // Qt puts off the resize event of a hidden widget, so the new widths are asked for directly.
  Window.ToolBarResize();
  EXPECT_EQ(Window.Fill->width(), 40);
  // A command without an image shows its whole caption; an image button is 25 by 24 at least.
  QWidget *edit = Window.ToolBar->widgetForAction(Window.CmdEdit.Tool);
  EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance(Window.CmdEdit.Tool->text()));
  EXPECT_EQ(edit->minimumSize(), QSize(25, 24));
}

// A caption with an image beside it that does not fit the panel's width widens the panel and
// each of its controls; a panel whose captions fit keeps its width.
TEST_F(ListWindowTest, TheRightPanelIsAsWideAsItsWidestCaption) {
  Window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
  EXPECT_EQ(Window.PanelEdit->width(), 128);

  // A second window with no list is enough, as only its panel is measured; the fixture's window
  // serves as the case whose captions fit.
  TTestWindow wide;
  QPushButton *unlock = wide.EditButtonAdd("BitBtnUnlock", "Разблокировать карточку", 32);
  wide.CommandIconSet(wide.CmdEdit, wide.style()->standardIcon(QStyle::SP_DialogResetButton));
  unlock->setIcon(wide.style()->standardIcon(QStyle::SP_DialogResetButton));
  wide.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&wide));
  EXPECT_GE(unlock->width(), unlock->sizeHint().width());
  EXPECT_EQ(wide.EditButton->width(), unlock->width());
  EXPECT_GE(wide.PanelEdit->width(), unlock->geometry().right());
}

TEST_F(ListWindowTest, ListShowShowsThePartsAskedForOnlyWhenTheListIsPrepared) {
  Window.Prepared = false;
  EXPECT_EQ(Window.ListShow(true, true, true), mrNone);
  EXPECT_FALSE(Window.isVisible());

  Window.Prepared = true;
  auto &user = TScriptedUser::Get();
  // The step is queued before ListShow, which returns only after the window has been closed.
  user.Then([&](QDialog *) {
    EXPECT_FALSE(Window.ToolBar->isVisible());
    EXPECT_FALSE(Window.PanelEdit->isVisible());
    EXPECT_FALSE(Window.PanelEdit->isEnabled());
    EXPECT_TRUE(Window.PanelResult->isVisible());
    // The list refreshes itself while the window is shown.
    EXPECT_TRUE(Window.ListView->Timer->isActive());
    Select("03");
    ClickButton(&Window, "BitBtnOK");
    EXPECT_EQ(Window.OKs, 1);
    ClickButton(&Window, "BitBtnCancel");
  });
  // Only the middle flag is on, which matches the step above: PanelResult is shown, the tool bar
  // and PanelEdit are not.
  EXPECT_EQ(Window.ListShow(false, true, false), mrCancel);
  EXPECT_FALSE(Window.ListView->Timer->isActive());
}

} // namespace
