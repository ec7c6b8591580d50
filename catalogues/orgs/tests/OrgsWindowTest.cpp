/*
 * Runs the organisations window and its card editor on a fresh card file, with a scripted user in
 * place of a person. A test first appends its records, then queues steps, then makes the modal
 * call, CardChoose or the built module's ExecuteCard. The call returns only when the window is
 * closed, so the checks on the window stand inside the steps. Steps are used up in the order in
 * which dialogs open, also when one dialog opens from within another's step. What remains after
 * the call is checked from the returned reference and from the fields read straight from the file.
 */
#include "catalogues/orgs/common/OrgsWindow.h"
#include "catalogues/common/CardRef.h"
#include "catalogues/common/CatPictures.h"
#include "catalogues/common/Groups.h"
#include "catalogues/orgs/Orgs08a/CardEditor.h"
#include "catalogues/orgs/Orgs08a/Main.h"
#include "catalogues/orgs/tests/OrgsCloneFiles.h"
#include "framework/modules/DllOrgs08a.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"
#include "testkit/WindowFit.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>
#include <fstream>

using namespace orgs08a;
using orgs::TFormMain;

namespace {

class OrgsWindowTest : public TOrgsCloneTest {
protected:
  // The groups go in after the base SetUp, which creates the file and brings the clone up on it.
  // Both carry a blank in П, the code of the root group, so they lie directly under the root: 5 is
  // "Склады" and 8 is "Юг".
  void SetUp() override {
    TOrgsCloneTest::SetUp();
    Append({{{"Г", "5"}, {"Н", "Склады"}, {"П", " "}}, {{"Г", "8"}, {"Н", "Юг"}, {"П", " "}}});
  }
  // To be used only in a step that meets the organisations window itself: for another dialog the
  // cast gives null, and the reference made from it is not valid.
  static TFormMain &Window(QDialog *d) { return *dynamic_cast<TFormMain *>(d); }
  // The names of the rows of the list, in the order shown.
  static std::vector<std::string> Rows(TFormMain &W) {
    // A line of the list box is a place on the screen, not a row number, so it is turned into a
    // row by RowOfLine before the name is read from column 2.
    std::vector<std::string> names;
    for (int line = 0; line < W.View->ListBox->Lines.Count(); ++line) {
      std::string name;
      W.View->CellGet(2, W.View->RowOfLine(line), "", name);
      names.push_back(name);
    }
    return names;
  }
  // Kind 0 is a card and 1 a group, and a code is looked up within its kind. The assertion catches
  // a code that is not in the level shown; being fatal only for this function, it returns to the
  // calling step, which goes on.
  static void Select(TFormMain &W, int32_t Kind, const std::string &Code) {
    W.View->RowSelect(W.View->ItemCode.EntryFind(Kind, Code));
    ASSERT_GE(W.View->RowSelected(), 0) << Code;
  }
  // Adds the group of that name through the panel's select combo, as the user picks it.
  static void GroupAdd(TGrpPanel &Panel, const std::string &Name) {
    // GroupAddStart has to come first, as the names are looked up in the select combo it prepares.
    // A name that is not offered leaves the combo's index as it was. The focus is moved to the
    // list at the end, as when the user leaves the combo.
    Panel.GroupAddStart();
    for (int i = 0; i < Panel.ComboBoxSelect->count(); ++i)
      if (QtToCp(Panel.ComboBoxSelect->itemText(i)) == Name)
        Panel.ComboBoxSelect->setCurrentIndex(i);
    Panel.List->ListBox->setFocus();
  }
  static std::string Text(const QAction *A) { return QtToCp(A->text()); }
  static std::string Text(const QPushButton *B) { return QtToCp(B->text()); }
};

} // namespace

TEST_F(OrgsWindowTest, ACardIsAddedInTwoGroupsEditedGuardedAgainstASecondEditorAndChosen) {
  // The second clone plays the other user. It has its own slot and meets the first only in the
  // card file, and it is brought up beforehand because its window is opened from inside the card
  // editor's step.
  const int32_t clone2 = CloneSlotTake();
  CloneSlot(clone2)->MainFileSet(Name);
  ASSERT_EQ(CloneAlarm(clone2), 1);
  auto &user = TScriptedUser::Get();
  std::string code;
  // This step lasts for the whole life of the first window. A click in it that opens an editor or
  // a box returns only after a later step has closed that dialog, so the steps below are
  // interleaved with these lines and do not follow them.
  user.Then([&](QDialog *d) {
    TFormMain &w = Window(d);
    WindowActivate(&w);
    EXPECT_EQ(QtToCp(w.windowTitle()), "Организации");
    EXPECT_EQ(w.Chooser->ComboBox->count(), 1);
    EXPECT_FALSE(w.CmdGrpUp.Menu->isEnabled());
    EXPECT_EQ(Rows(w), (std::vector<std::string>{"Организации", "Склады", "Юг"}));
    ClickButton(&w, "BitBtnCardAdd");
    // The code is given when the card is added, so it is taken from the window here. The later
    // steps hold the variable by reference and run after this line, which is why they can look the
    // card up by it.
    code = w.Code;
    EXPECT_EQ(w.Kind, 0);
    // It belongs to the two groups only, so the root does not list it.
    EXPECT_EQ(Rows(w), (std::vector<std::string>{"Организации", "Склады", "Юг"}));
    SaveScreenshot(&w, "orgs-window-list");
    EXPECT_EQ(CutTexts(&w), std::vector<std::string>());

    // The same button acts by the kind of the selected row: on a group it opens the group and adds
    // a level to the chooser, on a card it ends the dialog with that card.
    Select(w, 1, "5");
    ClickButton(&w, "BitBtnOK"); // a group opens
    EXPECT_EQ(w.Chooser->ComboBox->count(), 2);
    EXPECT_EQ(Rows(w), (std::vector<std::string>{"Ромашка"}));
    Select(w, 0, code);
    ClickButton(&w, "BitBtnItemEdit");
    EXPECT_EQ(Rows(w), (std::vector<std::string>{"Ромашка и К"}));

    // A claimed card, and a group that holds it, cannot be deleted.
    ASSERT_TRUE(Store->CardValueUpdate(0, code, "В", "1"));
    // The mark was written through the Store of the very slot the window runs on. Its seen stamp
    // is cleared so that ChangesCheck takes the file as changed and the window works with the new
    // В. The selection is then made anew before the delete is tried.
    Store->StampSeen.Clear();
    w.View->ChangesCheck();
    Select(w, 0, code);
    ClickButton(&w, "BitBtnItemDel");
    ClickButton(&w, "ToolButtonGrpUp");
    // Going up selects the group that was left, so the next delete is aimed at group 5 without
    // another Select. The refusal leaves it selected, and the OK after it opens the same group
    // again.
    EXPECT_EQ(w.View->RowSelected(), w.View->ItemCode.EntryFind(1, "5"));
    ClickButton(&w, "BitBtnItemDel");

    ClickButton(&w, "BitBtnOK");
    Select(w, 0, code);
    ClickButton(&w, "BitBtnOK"); // the card is chosen
  });
  user.Then([&](QDialog *d) { // the new card
        auto &c = *dynamic_cast<TFormMainCard *>(d);
        WindowActivate(&c);
        TypeInto(&c, "EditName", "Ромашка");
        TypeInto(&c, "EditUName", "ООО Ромашка");
        TypeInto(&c, "EditINN", "7707083893");
        // The window stood on the root when the card was added, so the root is the one group the
        // new card begins with. It is held, with "1" in its З, from the time the editor lists it
        // and not first when the card is saved.
        EXPECT_EQ(c.Panel->RowCount(), 1); // the group shown
        EXPECT_EQ(Group(" ", "З"), "1");
        GroupAdd(*c.Panel, "Склады");
        GroupAdd(*c.Panel, "Юг");
        EXPECT_EQ(Group("8", "З"), "1");
        // Row 0 is the root group the card began with. Taking it out of the panel must give up its
        // hold at once, while the editor is still open; the groups 5 and 8 stay as the card's only
        // ones.
        c.Panel->List->RowSelect(0);
        c.Panel->GroupRemove();
        EXPECT_EQ(Group(" ", "З"), "");
        SaveScreenshot(&c, "orgs-card-editor");
        EXPECT_EQ(CutTexts(&c), std::vector<std::string>());
        ClickButton(&c, "BitBtnOK");
      })
      .Press("YesButton")
      .Then([&](QDialog *d) { // editing it, while a second window tries the same
        auto &c = *dynamic_cast<TFormMainCard *>(d);
        EXPECT_EQ(QtToCp(c.EditName->text()), "Ромашка");
        EXPECT_EQ(LabelText(&c, "LabelINNInfo"), "Ошибок нет");
        // While the editor is open the card has "1" in its И field in the file. That is what the
        // second clone meets, as the two share no other state.
        EXPECT_EQ(Card(code, "И"), "1");
        std::string ref = CardRefMake("\\ \\5", code);
        // This opens the second window inside the editor's step. The next two queued steps belong
        // to it: one tries to edit the card, the other closes the box that refuses. Both are done
        // before the name is typed here, and the call gives false because that window is
        // cancelled.
        EXPECT_FALSE(CardChoose(clone2, "", ref));
        TypeInto(&c, "EditName", "Ромашка и К");
        ClickButton(&c, "BitBtnOK");
      })
      .Then([](QDialog *d) {
        TFormMain &w = Window(d);
        EXPECT_EQ(w.Chooser->ComboBox->count(), 2);
        ClickButton(&w, "BitBtnItemEdit");
        w.done(mrCancel);
      })
      .Then([](QDialog *d) {
        EXPECT_EQ(BoxText(d).rfind("\rОрганизация исправляется другим пользователем!\r", 0), 0u);
        d->done(mrOK);
      })
      .Then([](QDialog *d) {
        EXPECT_NE(BoxText(d).find("Удалить организацию невозможно!\rОрганизация используется в "
                                  "прочих данных."),
                  std::string::npos);
        d->done(mrOK);
      })
      .Then([](QDialog *d) {
        EXPECT_NE(BoxText(d).find("Удалить группу невозможно!\rГруппа используется в прочих "
                                  "данных."),
                  std::string::npos);
        d->done(mrOK);
      });
  // The steps above are only queued until now; this call runs them. The reference returned lists
  // the levels from the root down and then the card, so a card chosen inside group 5 gives the
  // blank root, 5 and the code.
  std::string ref;
  EXPECT_TRUE(CardChoose(Clone, "", ref));
  EXPECT_EQ(ref, "\\ \\5\\" + code);
  EXPECT_EQ(Card(code, "Н"), "Ромашка и К");
  EXPECT_EQ(Card(code, "П"), "5,8");
  // The locks and holds must all be gone once the editors are closed: И of the card and З of both
  // groups read empty. В stays "1" in the groups, which now have a card in them.
  EXPECT_EQ(Card(code, "И"), "");
  for (const char *group : {"5", "8"}) {
    EXPECT_EQ(Group(group, "В"), "1") << group;
    EXPECT_EQ(Group(group, "З"), "") << group;
  }
  EXPECT_EQ(Group(" ", "В"), "1");
  // The same order as in the fixture's TearDown: the clone retreats first and its slot is given up
  // after that.
  CloneRetreat(clone2);
  CloneSlotFree(clone2);
}

TEST_F(OrgsWindowTest, CommandsFollowTheItemAndTheListKeysGiveWayToTheSearch) {
  // The card is appended before the inner group, yet the list must show the group first, so the
  // order checked below cannot come from the file. The group's И of "1" makes it look like one
  // open in an editor.
  Append({{{"К", "12"}, {"Н", "Альфа"}, {"ИНН", "7707083893"}, {"КПП", "770101001"}, {"П", "5"}},
          {{"Г", "9"}, {"Н", "Внутренний"}, {"П", "5"}, {"И", "1"}}});
  TScriptedUser::Get().Then([&](QDialog *d) {
    TFormMain &w = Window(d);
    WindowActivate(&w);
    EXPECT_EQ(QtToCp(w.windowTitle()), "Выбор");
    EXPECT_EQ(w.Chooser->ComboBox->count(), 2);
    EXPECT_EQ(w.View->RowSelected(), w.View->ItemCode.EntryFind(0, "12"));
    EXPECT_EQ(Rows(w), (std::vector<std::string>{"Внутренний", "Альфа"}));
    std::string inn;
    // Column 3 joins two fields, INN and KPP, with " / " between them.
    w.View->CellGet(3, w.View->RowSelected(), "", inn);
    EXPECT_EQ(inn, "7707083893 / 770101001");
    // The variable starts from a value other than the one expected, so a call that left it
    // untouched would fail the check.
    int image = 2;
    w.View->CellImageGet(0, w.View->ItemCode.EntryFind(1, "9"), image);
    EXPECT_EQ(image, 6); // a group open in an editor
    w.View->ListBox->setFocus();
    // A command has a menu action, a tool button and, for some, a push button. The long text that
    // names the kind of item goes to the menu and the tool tips, while the push buttons keep a
    // short caption; OK alone changes its caption with the kind.
    EXPECT_EQ(Text(w.CmdItemEdit.Menu), "Исправить организацию");
    EXPECT_EQ(Text(w.CmdItemUnlock.Menu), "Разрешить доступ к организации");
    EXPECT_EQ(Text(w.CmdOK.Menu), "Выбрать организацию");
    EXPECT_EQ(Text(w.CmdCardAdd.Menu), "Добавить организацию");
    EXPECT_EQ(Text(w.BitBtnOK), "Выбрать");
    EXPECT_EQ(Text(w.BitBtnGrpAdd), "Группа");
    EXPECT_EQ(QtToCp(w.CmdItemDel.Tool->toolTip()), "Удалить организацию");
    EXPECT_TRUE(w.CmdGrpUp.Menu->isEnabled());
    EXPECT_EQ(w.CmdItemDel.Menu->shortcut(), QKeySequence(Qt::Key_Delete));
    // With a card the unlock button shows the plain card picture, its tool button the card's
    // unlock picture.
    auto picture = [](const QIcon &I) { return I.pixmap(16, 16).toImage(); };
    EXPECT_EQ(picture(w.BitBtnItemUnlock->icon()), picture(CatIconMake(TCatPicture::Card)));
    EXPECT_EQ(picture(w.CmdItemUnlock.Tool->icon()), picture(CatIconMake(TCatPicture::Unlock)));

    // While the search is open, keys such as Delete and Backspace belong to its text field. The
    // commands therefore give up their shortcuts, as a shortcut would take the key before the
    // field sees it, and get them back when the search is closed and the list has the focus.
    w.View->SearchOpen("А");
    // The organisations window's search says what it looks for.
    EXPECT_EQ(QtToCp(w.findChild<QLabel *>(QStringLiteral("PanelMainLxColLiLabelSearch"))->text()),
              "Поиск по наименованию");
    EXPECT_EQ(
        QtToCp(w.findChild<QWidget *>(QStringLiteral("PanelMainLxColLiEditSearch"))->statusTip()),
        "Наименование, которое требуется найти");
    for (QAction *a :
         {w.CmdCancel.Menu, w.CmdGrpUp.Menu, w.CmdItemEdit.Menu, w.CmdItemDel.Menu, w.CmdOK.Menu})
      EXPECT_TRUE(a->shortcut().isEmpty()) << a->objectName().toStdString();
    w.View->SearchClose();
    w.View->ListBox->setFocus();
    EXPECT_EQ(w.CmdGrpUp.Menu->shortcut(), QKeySequence(Qt::Key_Backspace));

    w.CmdGrpUp.Menu->trigger(); // one level up selects the group that was left
    EXPECT_EQ(w.Chooser->ComboBox->count(), 1);
    EXPECT_EQ(w.View->RowSelected(), w.View->ItemCode.EntryFind(1, "5"));
    EXPECT_EQ(Text(w.CmdOK.Menu), "Открыть группу");
    EXPECT_EQ(Text(w.BitBtnOK), "Открыть");
    EXPECT_EQ(Text(w.CmdItemEdit.Menu), "Исправить группу");
    // Edit, delete and unlock show the group's pictures for a group, the card's for a card; the
    // unlock button shows the plain group picture.
    const struct {
      TLxListCommand &Command;
      TCatPicture Group, Card, ButtonGroup;
    } pictures[] = {
        {w.CmdItemEdit, TCatPicture::GroupEdit, TCatPicture::CardEdit, TCatPicture::GroupEdit},
        {w.CmdItemDel, TCatPicture::GroupDel, TCatPicture::Del, TCatPicture::GroupDel},
        {w.CmdItemUnlock, TCatPicture::GroupUnlock, TCatPicture::Unlock, TCatPicture::Group}};
    for (const auto &p : pictures) {
      EXPECT_EQ(picture(p.Command.Menu->icon()), picture(CatIconMake(p.Group)));
      EXPECT_EQ(picture(p.Command.Tool->icon()), picture(CatIconMake(p.Group)));
      EXPECT_EQ(picture(p.Command.Button->icon()), picture(CatIconMake(p.ButtonGroup)));
      // Without this check the three above would prove nothing of a change of picture: they would
      // also hold if the group and the card shared one.
      EXPECT_NE(picture(CatIconMake(p.Group)), picture(CatIconMake(p.Card)));
    }
    // The organisations window's buttons keep their short captions.
    EXPECT_EQ(Text(w.BitBtnItemEdit), "Исправить");
    EXPECT_EQ(QtToCp(w.BitBtnItemEdit->toolTip()), "Исправить группу");
    // The root has no level above it, so the command is hidden as well as disabled.
    EXPECT_FALSE(w.CmdGrpUp.Menu->isEnabled());
    EXPECT_FALSE(w.CmdGrpUp.Menu->isVisible());
    w.CmdCancel.Menu->trigger();
  });
  // The levels in the reference open the window in group 5 with card 12 selected. The title comes
  // from the second argument, and a cancelled choice must leave the reference as it was handed in.
  std::string ref = "\\ \\5\\12";
  EXPECT_FALSE(CardChoose(Clone, "Выбор", ref));
  EXPECT_EQ(ref, "\\ \\5\\12");
}

TEST_F(OrgsWindowTest, AtItsSmallestSizeTheListShowsItsInnWithoutScrolling) {
  Append({{{"К", "12"}, {"Н", "Альфа"}, {"ИНН", "7707083893"}, {"КПП", "770101001"}, {"П", " "}}});
  TScriptedUser::Get().Then([&](QDialog *d) {
    TFormMain &w = Window(d);
    w.resize(w.minimumSize());
    WindowActivate(&w);
    // The new size reaches the columns and the scroll bar through events, so these are run before
    // anything is measured.
    QCoreApplication::processEvents();
    ASSERT_EQ(w.size(), QSize(600, 400));
    // The kind column is as wide as its picture.
    EXPECT_EQ(w.View->HeaderTop->sectionSize(0), LxPictureSize + 4);
    EXPECT_FALSE(w.View->ScrollBox->horizontalScrollBar()->isVisible());
    // The widths of the sections add up to the right edge of the last column. That edge must lie
    // within the viewport, which shows that the columns really fit and that the bar is not merely
    // hidden.
    int right = 0;
    for (int i = 0; i < w.View->HeaderTop->SectionCount(); ++i)
      right += w.View->HeaderTop->sectionSize(i);
    EXPECT_LE(right, w.View->ScrollBox->viewport()->width());
    w.CmdCancel.Menu->trigger();
  });
  std::string ref = "\\ \\";
  EXPECT_FALSE(CardChoose(Clone, "", ref));
}

TEST_F(OrgsWindowTest, ExecuteCardOfTheBuiltModuleHandsTheChosenReferenceBack) {
  Append({{{"К", "3"}, {"Н", "Бета"}, {"П", "8"}}});
  TDllOrgs08a orgs;
  orgs.Candidates = {TreeFolder() + "Tolm/Dll/Orgs08a.dll"};
  ASSERT_TRUE(orgs.LoadQuiet());
  // The main file is named before Alarm, which brings the module's clone up on it, and the
  // executions follow only after that. Retreat closes the sequence.
  orgs.FileMainLxBSet(Name);
  ASSERT_EQ(orgs.Alarm(), 1);
  auto &user = TScriptedUser::Get();
  // One answer for each of the two executions below. The first reference already names card 3 in
  // group 8, so pressing OK at once chooses it; the second window is cancelled.
  user.Press("BitBtnOK").Answer(mrCancel);
  std::string ref = "\\ \\8\\3";
  EXPECT_TRUE(orgs.ExecuteCard("", ref));
  EXPECT_EQ(ref, "\\ \\8\\3");
  // Cancelled, the module hands an empty reference back as naming no card.
  TLxBuf empty("", 1024);
  EXPECT_FALSE(
      orgs.Entry<TLxFuncCloneStrBuf>("ExecuteCard")(orgs.Clone(), "", empty.Data(), empty.Len()));
  EXPECT_EQ(empty.Counted(), "\\ \\");
  EXPECT_EQ(user.Captions, (std::vector<std::string>{"Организации", "Организации"}));
  orgs.Retreat();
}

TEST_F(OrgsWindowTest, ACardLeftLockedByACrashIsUnlockedFromTheWindow) {
  // И is "1" although no editor is open, which is the state a crash leaves behind.
  Append({{{"К", "4"}, {"Н", "Гамма"}, {"П", " "}, {"И", "1"}}});
  auto &user = TScriptedUser::Get();
  user.Then([&](QDialog *d) {
        TFormMain &w = Window(d);
        Select(w, 0, "4");
        int image = 2;
        w.View->CellImageGet(0, w.View->RowSelected(), image);
        EXPECT_EQ(image, 3);
        EXPECT_EQ(QtToCp(w.BitBtnItemUnlock->toolTip()), "Разрешить доступ к организации");
        // The click opens two boxes, answered by the two steps queued below, before the file is
        // read. The lock must be gone from the file as well as from the picture, which goes from 3
        // back to 2.
        ClickButton(&w, "BitBtnItemUnlock");
        EXPECT_EQ(Card("4", "И"), "");
        // Set back to 2 so that the 3 read before cannot remain as the answer.
        image = 2;
        w.View->CellImageGet(0, w.View->RowSelected(), image);
        EXPECT_EQ(image, 2);
        w.done(mrCancel);
      })
      .Press("OKButton")
      .Then([](QDialog *d) {
        EXPECT_NE(BoxText(d).find("Разрешить"), std::string::npos);
        ClickButton(d, "OK2Button");
      });
  std::string ref = "\\ \\4";
  EXPECT_FALSE(CardChoose(Clone, "", ref));
}

TEST_F(OrgsWindowTest, AFileLeftHeldByAProgramThatEndedIsOfferedForFreeingAsTheWindowOpens) {
  // Given a value, it writes that value at offset 47; given null, it reads the byte there. Only
  // the reading form returns something of use, the writing form returns 0. Opening for both input
  // and output keeps the rest of the file, and the stream is closed on return, so the byte is on
  // disk before the window opens.
  auto lockByte = [&](char *Set) {
    std::fstream f(Name, std::ios::in | std::ios::out | std::ios::binary);
    f.seekg(47);
    char c = 0;
    if (Set) {
      f.seekp(47);
      f.put(*Set);
    } else {
      f.get(c);
    }
    return c;
  };
  char held = char(255);
  lockByte(&held);
  std::vector<std::string> texts;
  auto &user = TScriptedUser::Get();
  // Three dialogs come in turn: the box that waits for the file, the offer to free it, and then
  // the window itself. The texts are collected and compared after the call, so their order is
  // checked too.
  user.Then([&](QDialog *d) {
        texts.push_back(BoxText(d));
        d->done(mrAbort); // gives up waiting
      })
      .Then([&](QDialog *d) {
        texts.push_back(BoxText(d));
        ClickButton(d, "OK2Button"); // Разрешить
      })
      .Then([&](QDialog *d) {
        texts.push_back(QtToCp(d->windowTitle()));
        // The root's own row and the two groups of the fixture: the list is whole after the
        // freeing.
        EXPECT_EQ(Rows(Window(d)).size(), 3u);
        Window(d).done(mrCancel);
      });
  std::string ref = "\\ \\";
  EXPECT_FALSE(CardChoose(Clone, "", ref));
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_NE(texts[0].find("уже открыта и используется для работы!"), std::string::npos);
  EXPECT_EQ(texts[1], "\rЗакрыт доступ к Базе Данных!\r\rЕсли ошибка возникла после сбоя "
                      "программы, то\rдля восстановления доступа нажмите \"Разрешить\".\r");
  EXPECT_EQ(texts[2], "Организации");
  // Read after the window is closed, so the byte shows both that the old hold was cleared and that
  // the window left none of its own.
  EXPECT_EQ(lockByte(nullptr), 0);
}

TEST_F(OrgsWindowTest, EnterChoosesTheCardOnlyFromTheList) {
  Append({{{"К", "3"}, {"Н", "Бета"}, {"П", " "}}});
  TScriptedUser::Get().Then([&](QDialog *d) {
    TFormMain &w = Window(d);
    WindowActivate(&w);
    EXPECT_EQ(w.View->RowSelected(), w.View->ItemCode.EntryFind(0, "3"));
    // Enter is the choice's key in the list alone: the group chooser does not choose.
    w.Chooser->ComboBox->setFocus();
    QTest::keyClick(w.Chooser->ComboBox, Qt::Key_Return);
    EXPECT_TRUE(w.isVisible());
    w.View->ListBox->setFocus();
    QTest::keyClick(w.View->ListBox, Qt::Key_Return);
    EXPECT_FALSE(w.isVisible());
    // Reached only if Enter failed to close the window. Without it the modal call would not
    // return, and the test would hang where it should fail.
    if (w.isVisible())
      w.done(mrCancel);
  });
  // A reference without levels opens on the root group and comes back through it.
  std::string ref = "\\3";
  EXPECT_TRUE(CardChoose(Clone, "", ref));
  EXPECT_EQ(ref, "\\ \\3");
}

// A choice that chooses nothing leaves the window's kind and code empty, not those of the group
// opened before it.
TEST_F(OrgsWindowTest, NothingChosenLeavesNoKindAndNoCode) {
  TScriptedUser::Get().Then([&](QDialog *d) {
    TFormMain &w = Window(d);
    WindowActivate(&w);
    Select(w, 1, "5");
    ClickButton(&w, "BitBtnOK"); // the group opens
    // The opened group leaves its kind and code in the window. These are the values that the empty
    // choice below must replace with -1 and an empty code.
    EXPECT_EQ(w.Kind, 1);
    EXPECT_EQ(w.Code, "5");
    w.View->RowSelect(-1);
    w.View->ChooseRun();
    EXPECT_EQ(w.Kind, -1);
    EXPECT_EQ(w.Code, "");
    w.done(mrCancel);
  });
  std::string ref;
  EXPECT_FALSE(CardChoose(Clone, "", ref));
}

// The editor was opened by a click on its button, which took the focus; closed, it leaves the
// list with the focus, so that Enter chooses the card and does not open the editor again.
TEST_F(OrgsWindowTest, AfterAnEditorTheListHasTheFocusAgain) {
  Append({{{"К", "3"}, {"Н", "Бета"}, {"П", " "}}});
  auto &user = TScriptedUser::Get();
  user.Then([&](QDialog *d) {
        TFormMain &w = Window(d);
        WindowActivate(&w);
        EXPECT_EQ(QApplication::focusWidget(), w.View->ListBox);
        Select(w, 0, "3");
        // The focus is put on the button explicitly, as a mouse click would put it, so that there
        // is a wrong place for it to remain in.
        w.BitBtnItemEdit->setFocus();
        ClickButton(&w, "BitBtnItemEdit");
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; }));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), w.View->ListBox);
        // The key goes to whichever widget has the focus, not to the list by name: if the focus
        // had stayed on the button, this would act on the button and the window would stay open.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(w.isVisible());
        if (w.isVisible())
          w.done(mrCancel);
      })
      .Then([](QDialog *d) {
        WindowActivate(d);
        ClickButton(d, "BitBtnCancel");
      });
  std::string ref = "\\ \\";
  EXPECT_TRUE(CardChoose(Clone, "", ref));
  EXPECT_EQ(ref, "\\ \\3");
}

// Active again after a box it opened, the window gives the list the focus again, so that Enter
// or Space acts in the list and not on the button that opened the box; its refresh timer runs,
// and a step that stopped the timer for its duration keeps it stopped across its own box.
TEST_F(OrgsWindowTest, ActiveAgainAfterABoxTheListHasTheFocusAndAStepKeepsItsTimerStop) {
  Append({{{"К", "3"}, {"Н", "Бета"}, {"П", " "}}});
  auto &user = TScriptedUser::Get();
  user.Then([&](QDialog *d) {
    TFormMain &w = Window(d);
    WindowActivate(&w);
    Select(w, 0, "3");
    w.BitBtnItemDel->setFocus();
    // The answer is queued from inside the running step, just before the click that opens the box
    // it is meant for.
    user.Answer(mrNo);
    ClickButton(&w, "BitBtnItemDel");
    ActiveAgain(&w);
    EXPECT_EQ(QApplication::focusWidget(), w.View->ListBox);
    EXPECT_TRUE(w.View->Timer->isActive());
    w.View->TimerDisable();
    user.Answer(mrOK);
    // The box is opened straight from the step while the timer is stopped. Its closing makes the
    // window active again, which must bring the focus back to the list but must not start the
    // timer; only TimerEnable does that.
    MsgOK("Внимание!", "\rИмпорт\r", "OK");
    ActiveAgain(&w);
    EXPECT_EQ(QApplication::focusWidget(), w.View->ListBox);
    EXPECT_FALSE(w.View->Timer->isActive());
    w.View->TimerEnable();
    EXPECT_TRUE(w.View->Timer->isActive());
    w.done(mrCancel);
  });
  std::string ref = "\\ \\3";
  EXPECT_FALSE(CardChoose(Clone, "", ref));
  EXPECT_EQ(ref, "\\ \\3");
}

TEST_F(OrgsWindowTest, EveryButtonTellsItsHintInTheStatusLineAsInItsToolTip) {
  Append({{{"К", "3"}, {"Н", "Бета"}, {"П", " "}}});
  TScriptedUser::Get().Then([&](QDialog *d) {
    TFormMain &w = Window(d);
    WindowActivate(&w);
    std::vector<QAbstractButton *> buttons;
    // Taken by the beginning of the name, as a tool bar may hold tool buttons of Qt's own. The
    // count below keeps the test from passing over buttons it failed to find.
    for (QToolButton *b : w.ToolBar->findChildren<QToolButton *>())
      if (b->objectName().startsWith(QStringLiteral("ToolButton")))
        buttons.push_back(b);
    for (QFrame *panel : {w.PanelEdit, w.PanelResult})
      for (QPushButton *b : panel->findChildren<QPushButton *>())
        buttons.push_back(b);
    ASSERT_EQ(buttons.size(), 15u);
    for (QAbstractButton *b : buttons) {
      // The mouse comes from another button, whose hint the line shows first.
      QStatusTipEvent other(QStringLiteral("-"));
      QApplication::sendEvent(w.View->ListBox, &other);
      // The entry of the mouse is sent as an event, so the check does not depend on where the real
      // pointer is.
      QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), b->mapToGlobal(QPointF(1, 1)));
      QApplication::sendEvent(b, &enter);
      EXPECT_FALSE(b->toolTip().isEmpty()) << b->objectName().toStdString();
      EXPECT_EQ(QtToCp(w.StatusBarLx->currentMessage()), QtToCp(b->toolTip()))
          << b->objectName().toStdString();
    }
    w.done(mrCancel);
  });
  std::string ref = "\\ \\3";
  EXPECT_FALSE(CardChoose(Clone, "", ref));
}

TEST_F(OrgsWindowTest, TheGroupChooserTakesTheToolBarLessSixtyAndTheOtherControls) {
  TScriptedUser::Get().Then([&](QDialog *d) {
    TFormMain &w = Window(d);
    WindowActivate(&w);
    QWidget *fill = w.ToolBar->findChild<QWidget *>(QStringLiteral("PanelItemGroup"));
    ASSERT_TRUE(fill);
    // Made larger and then smaller again, every control of the bar stays on it.
    for (const QSize size : {QSize(600, 400), QSize(900, 500), QSize(600, 400)}) {
      w.resize(size);
      QCoreApplication::processEvents();
      // Sums the widths of the controls other than the chooser's panel; actions without a widget
      // are passed over. With a bar 600 wide and 300 taken by the others, the panel must be 600 -
      // 60 - 300 = 240.
      int others = 0;
      for (QAction *a : w.ToolBar->actions())
        if (QWidget *c = w.ToolBar->widgetForAction(a)) {
          EXPECT_TRUE(c->isVisible()) << size.width() << " " << c->objectName().toStdString();
          others += c == fill ? 0 : c->width();
        }
      EXPECT_EQ(fill->width(), w.ToolBar->width() - 60 - others) << size.width();
    }
    w.done(mrCancel);
  });
  std::string ref = "\\ \\";
  EXPECT_FALSE(CardChoose(Clone, "", ref));
}
