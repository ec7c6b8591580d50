/*
 * Drives the group chooser, the group panel and the group editor as live widgets against a store
 * filled with a small tree of groups. In that tree 5 and 8 lie in the root, 7 in 5 and 9 in 7.
 * Modal windows are answered by steps queued on the scripted user before the call that opens them,
 * so the queue must follow the order in which the windows appear. The busy mark "З", read back
 * through Group, shows whether a choice made in the panel reached the store.
 */
#include "catalogues/common/Groups.h"
#include "catalogues/common/CatPictures.h"
#include "catalogues/common/GroupEditor.h"
#include "catalogues/orgs/tests/OrgsWindowFiles.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

class GroupsTest : public TOrgsWindowTest {
protected:
  void SetUp() override {
    TOrgsWindowTest::SetUp();
    // The combo of groups to add lists groups in the order of these records, after the root, so
    // moving a record shifts the indexes that tests select.
    Append({{{"Г", "5"}, {"Н", "Склады"}, {"П", " "}},
            {{"Г", "7"}, {"Н", "Север"}, {"П", "5"}},
            {{"Г", "9"}, {"Н", "Дальний"}, {"П", "7"}},
            {{"Г", "8"}, {"Н", "Юг"}, {"П", " "}},
            {{"К", "12"}, {"Н", "Альфа"}, {"П", "5"}}});
  }
  // Converts the texts back from Qt strings so that they compare with the plain literals of the
  // tests.
  static std::vector<std::string> Names(QComboBox *Combo) {
    std::vector<std::string> names;
    for (int i = 0; i < Combo->count(); ++i)
      names.push_back(QtToCp(Combo->itemText(i)));
    return names;
  }
};

// A window hosting the panel as an editor does.
struct TPanelHost {
  QDialog Dialog;
  QFrame *Host;
  TGrpPanel *Panel;
  explicit TPanelHost(TLxBUseIt &Use) {
    Dialog.resize(400, 300);
    Host = new QFrame(&Dialog);
    // This name becomes the prefix of the names of the panel's controls, as in
    // "PanelGroupGrpPanelBitBtnAdd", by which ClickButton finds them.
    Host->setObjectName(QStringLiteral("PanelGroup"));
    auto *lay = new QVBoxLayout(&Dialog);
    lay->addWidget(Host);
    Panel = new TGrpPanel(Host);
    // The panel keeps a pointer to the fixture's store, so a host has to go before the fixture
    // does.
    Panel->Store = &Use;
    Panel->List->Images.Head.Next = Panel->List->Images.ImageAdd(
        2, CatPictureMake(TCatPicture::Group), true, CatTransparentColor, nullptr);
  }
  // A destructor's body runs before the members are destroyed, so the panel goes while Host and
  // Dialog still exist.
  ~TPanelHost() { delete Panel; }
};

} // namespace

// Group 3 is not in the store. Its level is still built, as an entry with all parts empty, and
// becomes the current one: level 2, the last of three. The whole rebuild reports one level change,
// not one for each level.
TEST_F(GroupsTest, ChooserLevelsFollowThePathAndAMissingGroupKeepsItsPlaceholder) {
  QFrame host;
  host.setObjectName(QStringLiteral("PanelItemGroup"));
  TGrpComboBox chooser(&host);
  chooser.Store = &Use;
  int fired = 0;
  chooser.OnLevelChange = [&](TGrpComboBox *) { ++fired; };
  chooser.Path = "\\ \\5\\3";
  chooser.PathRebuild();
  EXPECT_EQ(chooser.ComboBox->objectName(), QStringLiteral("PanelItemGroupGrpComboBox"));
  ASSERT_EQ(chooser.ComboBox->count(), 3);
  // An entry packs image, code and name, each after a backslash, so "\0\5\Склады" is image 0, code
  // 5. The placeholder is the three backslashes alone, and its missing image reads as 0.
  EXPECT_EQ(chooser.Entry(0), "\\0\\ \\Организации");
  EXPECT_EQ(chooser.Entry(1), "\\0\\5\\Склады");
  EXPECT_EQ(chooser.Entry(2), "\\\\\\");
  EXPECT_EQ(TGrpComboBox::EntryName(chooser.Entry(2)), "");
  EXPECT_EQ(TGrpComboBox::EntryImage(chooser.Entry(2)), 0);
  EXPECT_EQ(chooser.Level(), 2);
  EXPECT_EQ(fired, 1);
  // The painter is declared after the pixmap and so ends before it; Qt requires a paint device to
  // outlive its painter.
  QPixmap canvas(200, 24);
  QPainter p(&canvas);
  // Nothing is compared here: the call has to get through an entry without code or name.
  chooser.DrawItem(&p, 2, QRect(0, 0, 200, 24));
}

TEST_F(GroupsTest, ChooserEntersCutsAndGoesUp) {
  QFrame host;
  TGrpComboBox chooser(&host);
  chooser.Store = &Use;
  std::vector<int> levels;
  chooser.OnLevelChange = [&](TGrpComboBox *c) { levels.push_back(c->Level()); };
  std::string changed;
  chooser.OnPathChange = [&](TGrpComboBox *c) { changed = c->Path; };
  chooser.Path = "\\ ";
  chooser.PathRebuild();
  chooser.GroupEnter(0, "5", "Склады");
  chooser.GroupEnter(0, "7", "Север");
  EXPECT_EQ(chooser.Path, "\\ \\5\\7");
  chooser.GroupEnter(0, " ", "Организации"); // a code already on a level selects it
  EXPECT_EQ(chooser.ComboBox->count(), 3);
  // The rebuild reports 0, entering 5 and 7 reports 1 and 2, and entering the root again goes back
  // to 0 without dropping the deeper levels.
  EXPECT_EQ(levels, (std::vector<int>{0, 1, 2, 0}));
  std::string code = "x";
  // Cuts away what lies below the current level 0 and hands back the first code removed, 5, not
  // the deepest one, 7.
  chooser.PathCut(code);
  EXPECT_EQ(code, "5");
  EXPECT_EQ(chooser.Path, "\\ ");
  EXPECT_EQ(changed, "\\ ");
  EXPECT_EQ(chooser.ComboBox->count(), 1);
  code = "x";
  chooser.PathCut(code);
  // With nothing below the level the caller's variable stays as it was. Neither cut reports a
  // level change, as the next check of the levels shows.
  EXPECT_EQ(code, "x");
  chooser.LevelUp(); // on the first level it stays there and still fires
  EXPECT_EQ(levels, (std::vector<int>{0, 1, 2, 0, 0}));
}

TEST_F(GroupsTest, ChooserFiresOnceWhenItsDroppedDownListCloses) {
  QFrame host;
  TGrpComboBox chooser(&host);
  int fired = 0;
  chooser.OnLevelChange = [&](TGrpComboBox *) { ++fired; };
  // While the list is down, clicks are only remembered: two of them give a single event at the
  // closing, and a list closed without a click gives none.
  chooser.DropDown();
  chooser.Click();
  chooser.Click();
  EXPECT_EQ(fired, 0);
  chooser.CloseUp();
  EXPECT_EQ(fired, 1);
  chooser.DropDown();
  chooser.CloseUp();
  EXPECT_EQ(fired, 1);
  // With the list closed there is nothing to wait for, so a click fires at once.
  chooser.Click();
  EXPECT_EQ(fired, 2);
}

TEST_F(GroupsTest, PanelAddsAGroupWithABusyMarkAndRemovesItOnlyWhileAnotherStays) {
  TPanelHost host(Use);
  TGrpPanel &panel = *host.Panel;
  panel.RowAdd("5", "Склады");
  panel.List->Sort();
  panel.List->SelectionUpdate();
  EXPECT_FALSE(panel.BitBtnDel->isEnabled());
  // Three steps for three modal windows: the host dialog first, then the two questions that its
  // remove button opens while the first step is still running, answered No and then Yes.
  TScriptedUser::Get()
      .Then([&](QDialog *d) {
        WindowActivate(d);
        int del = Qt::Key_Delete;
        panel.List->ListBoxKeyDown(del, Qt::NoModifier); // the only row stays, unasked
        // The key is passed by reference and comes back as 0 even though no row was removed.
        EXPECT_EQ(del, 0);
        EXPECT_EQ(panel.RowCount(), 1);
        ClickButton(host.Host, "PanelGroupGrpPanelBitBtnAdd");
        EXPECT_TRUE(panel.PanelSelect->isVisible());
        // Склады is absent because it already has a row in the panel; that makes index 3 Юг, code
        // 8.
        EXPECT_EQ(Names(panel.ComboBoxSelect),
                  (std::vector<std::string>{"Организации", "Север", "Дальний", "Юг"}));
        panel.ComboBoxSelect->setCurrentIndex(3);
        panel.List->ListBox->setFocus(); // leaving the combo adds its group
        EXPECT_FALSE(panel.PanelSelect->isVisible());
        EXPECT_EQ(panel.RowCount(), 2);
        // The mark is written as soon as the row is added, not when the editor is saved, so each
        // way of dropping the row has to clear it again.
        EXPECT_EQ(Group("8", "З"), "1");
        EXPECT_EQ(panel.RowCode(panel.List->RowSelected()), "8");
        EXPECT_TRUE(panel.BitBtnDel->isEnabled());
        ClickButton(host.Host, "PanelGroupGrpPanelBitBtnDel");
        EXPECT_EQ(panel.RowCount(), 2); // answered No
        ClickButton(host.Host, "PanelGroupGrpPanelBitBtnDel");
        host.Dialog.done(0);
      })
      .Then([](QDialog *d) {
        EXPECT_EQ(BoxText(d), "\rУбрать принадлежность организации\rк группе\r(Юг)?\r");
        ClickButton(d, "NoButton");
      })
      .Press("YesButton");
  UiModalShow(&host.Dialog);
  EXPECT_EQ(panel.RowCount(), 1);
  EXPECT_EQ(panel.RowCode(0), "5");
  // Removing the row took the busy mark back as well.
  EXPECT_EQ(Group("8", "З"), "");
  EXPECT_FALSE(panel.BitBtnDel->isEnabled());
}

// An editor freed while its choice of a group is still open adds nothing and marks nothing.
TEST_F(GroupsTest, APanelFreedWhileChoosingLeavesNoBusyMark) {
  {
    TPanelHost host(Use);
    host.Dialog.show();
    WindowActivate(&host.Dialog);
    ClickButton(host.Host, "PanelGroupGrpPanelBitBtnAdd");
    ASSERT_TRUE(host.Panel->PanelSelect->isVisible());
    host.Panel->ComboBoxSelect->setCurrentIndex(3);
    // The combo must hold the focus at this point: leaving it is what adds a group, and tearing
    // the panel down takes the focus away from it.
    ASSERT_TRUE(host.Panel->ComboBoxSelect->hasFocus());
  }
  EXPECT_EQ(Group("8", "З"), "");
}

TEST_F(GroupsTest, AnItemInEveryGroupIsToldThatNoneIsLeft) {
  TPanelHost host(Use);
  // The root " " counts as a group too, so it takes five rows to leave nothing to offer.
  for (const char *code : {" ", "5", "7", "8", "9"})
    host.Panel->RowAdd(code, code);
  TScriptedUser::Get().Then([](QDialog *d) {
    EXPECT_EQ(BoxText(d), "\rОрганизация\rпринадлежит ко всем имеющимся группам!\r"
                          "Добавление невозможно!\r");
    d->done(mrOK);
  });
  // The box opens inside this call and blocks it, which is why its answer is queued beforehand.
  host.Panel->GroupAddStart();
  // The host dialog was never shown, so isVisible would be false in any case; isVisibleTo tells
  // whether the choice would appear along with its host.
  EXPECT_FALSE(host.Panel->PanelSelect->isVisibleTo(host.Host));
  EXPECT_EQ(TScriptedUser::Get().Captions.back(), "Сообщение");
}

// After each box the group editor gives the name the focus again: Enter then saves through the
// default button, where on the add or remove button it would run that button again.
TEST_F(GroupsTest, AfterABoxTheGroupEditorsNameHasTheFocusAndEnterSaves) {
  auto &user = TScriptedUser::Get();
  auto shown = [&](TFormMainGrp &Form) {
    Form.StoreSet(&Use);
    for (const char *code : {" ", "5", "7", "8", "9"})
      Form.Panel->RowAdd(code, code);
    Form.show();
    WindowActivate(&Form);
    TypeInto(&Form, "EditName", "Восток");
  };
  // Pressing by keyboard puts the focus on the button first, so it would still be there after the
  // box if the editor did not move it.
  auto press = [](QPushButton *Button) {
    Button->setFocus();
    QTest::keyClick(Button, Qt::Key_Space);
  };
  {
    TFormMainGrp form;
    shown(form);
    user.Then([](QDialog *d) { d->done(mrOK); }); // in every group already
    press(form.Panel->BitBtnAdd);
    ASSERT_EQ(user.Captions.size(), 1u);
    // The box took the activation with it, and focusWidget only names a widget of the active
    // window.
    ActiveAgain(&form);
    EXPECT_EQ(QApplication::focusWidget(), form.EditName);
    // The key goes to whatever holds the focus, not to EditName directly, so a focus left on the
    // button would press that button and keep the form open.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), mrOK);
  }
  // A row kept ("Нет") leaves the name focused; a removal that leaves one row focuses the
  // list, as the remove button is then disabled.
  TFormMainGrp form;
  shown(form);
  form.Panel->List->LineSelect(1);
  user.Press("NoButton");
  press(form.Panel->BitBtnDel);
  ActiveAgain(&form);
  EXPECT_EQ(QApplication::focusWidget(), form.EditName);
  EXPECT_EQ(form.Panel->RowCount(), 5);
  // left is the number of rows before the removal, so the passes run with 5, 4, 3 and 2, and only
  // the last one leaves a single row.
  for (int left = 5; left > 1; --left) {
    form.Panel->List->LineSelect(1);
    user.Press("YesButton");
    press(form.Panel->BitBtnDel);
    ActiveAgain(&form);
    EXPECT_EQ(QApplication::focusWidget(),
              left > 2 ? static_cast<QWidget *>(form.EditName) : form.Panel->List->ListBox)
        << left;
  }
  EXPECT_EQ(form.Panel->RowCount(), 1);
  form.done(mrCancel);
}

TEST_F(GroupsTest, AGroupIsNeverOfferedAsItsOwnParentNorAsAParentInsideItself) {
  // The set follows the tree to its end: 7 lies in 5, and 9 is found only through 7.
  EXPECT_EQ(GroupAndInside(Use, "5"), (std::set<std::string>{"5", "7", "9"}));
  EXPECT_EQ(GroupAndInside(Use, " ").size(), 5u); // the root holds every group, itself too
  TPanelHost host(Use);
  // Own group 5 rules out 5, 7 and 9, and the row added next rules out the root, so of five groups
  // only 8 is left.
  host.Panel->OwnGroup = "5";
  host.Panel->RowAdd(" ", "Организации");
  host.Panel->GroupAddStart();
  EXPECT_EQ(Names(host.Panel->ComboBoxSelect), (std::vector<std::string>{"Юг"}));
}

// The names of the groups sort ascending, descending and in the order they were listed, in
// turn.
TEST_F(GroupsTest, ThePanelsGroupNamesCycleThroughTheirSortOrdersByAClickOnTheirCaption) {
  TPanelHost host(Use);
  TGrpPanel &panel = *host.Panel;
  panel.RowAdd("5", "Склады");
  panel.RowAdd("8", "Юг");
  panel.RowAdd("7", "Север");
  panel.List->Sort();
  host.Dialog.show();
  // The caption row is shown above the list; the totals row below it is not.
  TLxHeader *header = panel.List->HeaderTop;
  ASSERT_TRUE(header->isVisible());
  EXPECT_FALSE(panel.List->HeaderDown->isVisible());
  EXPECT_EQ(panel.List->ColumnGet(1)->HeaderText, "Группа");
  // Reads the names by screen line; RowOfLine maps a line to its row, as sorting makes the two
  // differ.
  auto order = [&] {
    std::vector<std::string> names;
    for (int line = 0; line < panel.RowCount(); ++line) {
      std::string name;
      panel.List->CellGet(1, panel.List->RowOfLine(line), "", name);
      names.push_back(name);
    }
    return names;
  };
  // Aims at the middle of the caption of column 1, the one that holds the names.
  auto click = [&] {
    const QPoint at(header->sectionViewportPosition(1) + header->sectionSize(1) / 2, 10);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
  };
  using TNames = std::vector<std::string>;
  // Sort has already put the names in ascending order, so the first click turns to descending.
  EXPECT_EQ(order(), (TNames{"Север", "Склады", "Юг"}));
  click();
  EXPECT_EQ(order(), (TNames{"Юг", "Склады", "Север"}));
  click();
  // The order of the RowAdd calls: 5, 8, 7.
  EXPECT_EQ(order(), (TNames{"Склады", "Юг", "Север"}));
  click();
  EXPECT_EQ(order(), (TNames{"Север", "Склады", "Юг"}));
}

// Escape or Enter in the list of groups to add closes the editor without adding the group:
// no busy mark stays on a group the card was not saved in, and Enter saves the card as it was.
TEST_F(GroupsTest, ClosingTheEditorFromTheGroupsToAddAddsNoGroup) {
  for (const int key : {Qt::Key_Escape, Qt::Key_Return}) {
    TFormMainGrp form;
    form.StoreSet(&Use);
    // With the root already a row, the combo starts at Склады, and index 3 is again Юг, code 8.
    form.Panel->RowAdd(" ", "Организации");
    TScriptedUser::Get().Then([&](QDialog *d) {
      WindowActivate(d);
      TypeInto(d, "EditName", "Восток");
      form.Panel->BitBtnAdd->setFocus();
      QTest::keyClick(form.Panel->BitBtnAdd, Qt::Key_Space);
      EXPECT_EQ(QApplication::focusWidget(), form.Panel->ComboBoxSelect);
      form.Panel->ComboBoxSelect->setCurrentIndex(3);
      QTest::keyClick(form.Panel->ComboBoxSelect, Qt::Key(key));
      EXPECT_FALSE(d->isVisible()) << key;
      // A dialog left open would keep UiModalShow from returning, so a failed check closes it by
      // hand.
      if (d->isVisible())
        d->done(mrCancel);
    });
    EXPECT_EQ(UiModalShow(&form), key == Qt::Key_Escape ? mrCancel : mrOK);
    // Lets events left over from the closing run first, so that a group added late by a loss of
    // focus would show in the checks below.
    QApplication::processEvents();
    EXPECT_EQ(form.Panel->RowCount(), 1) << key;
    EXPECT_EQ(Group("8", "З"), "") << key;
  }
}
