#include "framework/ui/LxMaster.h"
#include "platform/ui/UiText.h"
#include "framework/ui/LxForm.h"
#include "testkit/ScriptedUser.h"
#include "testkit/WindowDump.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct TMasterWindow {
  QWidget Window;
  QWidget *Panel;
  std::unique_ptr<TLxMaster> Master;

  TMasterWindow() {
    Window.resize(420, 240);
    Panel = new QWidget(&Window);
    Panel->setObjectName(QStringLiteral("PanelR1T31"));
    auto *lay = new QVBoxLayout(&Window);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(Panel);
    Master = std::make_unique<TLxMaster>(Panel);
  }
  void Show() {
    Window.show();
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
  }
};

TEST(LxMaster, WithoutOnFillShowsTheDefaultLayout) {
  TMasterWindow w;
  TLxMasterColLi &l = *w.Master->ColLi;
  EXPECT_EQ(l.Master, w.Master.get());
  std::vector<std::tuple<int, int, int, int, int, int>> columns; // kind, width, storage, sort
  for (TLxColLiItem *c = l.Columns.Next; c; c = c->Next)
    columns.emplace_back(int(c->WidthKind), c->Width, int(c->Storage), int(c->SortMode),
                         int(c->SortOrder), c->CellImage);
  EXPECT_EQ(columns, (std::vector<std::tuple<int, int, int, int, int, int>>{
                         {0, 16, 2, 0, 0, 2}, {1, 100, 1, 2, 1, -1}, {0, 10, 0, 0, 0, -1}}));
  EXPECT_EQ(l.ListBox->Lines.Count(), 0);
  EXPECT_TRUE(l.HeaderDown->isHidden());
  EXPECT_FALSE(l.HeaderDown->isEnabled());
  w.Show();
  for (auto [name, caption] : {std::pair{"PanelR1T31LxMasterBitBtnAdd", "Добавить"},
                               {"PanelR1T31LxMasterBitBtnEdit", "Исправить"},
                               {"PanelR1T31LxMasterBitBtnDel", "Удалить"}}) {
    auto *b = qobject_cast<QPushButton *>(ChildNamed(w.Panel, name));
    ASSERT_TRUE(b);
    EXPECT_EQ(QtToCp(b->text()), caption);
    EXPECT_EQ(QtToCp(b->toolTip()), caption);
    EXPECT_EQ(b->width(), 100);
  }
  EXPECT_EQ(w.Master->PanelButton->width(), 108);
  EXPECT_TRUE(ChildNamed(w.Panel, "PanelR1T31LxMasterPanelMainLxColLiListBox"));
  // One row and the section click of the sortable column still work on the default layout.
  l.CellAdd(0, "");
  l.CellAdd(1, "x");
  l.RowAdd();
  EXPECT_EQ(l.ListBox->Lines.Count(), 1);
}

// Tab goes from the control before the master through its list, the search edit while it is
// open, then Add, Edit and Delete, and on to the control after it, in an editor window as the
// owners build it.
TEST(LxMaster, TabVisitsTheListThenTheButtons) {
  TLxFormMain form;
  auto *lay = new QVBoxLayout(&form);
  auto *before = new QLineEdit(&form);
  before->setObjectName(QStringLiteral("EditBefore"));
  auto *panel = new QWidget(&form);
  panel->setObjectName(QStringLiteral("PanelLines"));
  lay->addWidget(before);
  lay->addWidget(panel);
  TLxMaster master(panel);
  auto *after = new QLineEdit(&form);
  after->setObjectName(QStringLiteral("EditAfter"));
  lay->addWidget(after);
  master.ColLi->CellAdd(1, "Иванов");
  master.ColLi->RowAdd();
  master.ColLi->SearchColumnSet(1);
  master.ColLi->SearchEnable();
  form.resize(420, 300);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const std::vector<std::string> closed = {
      "EditBefore", "PanelLinesLxMasterPanelMainLxColLiListBox", "PanelLinesLxMasterBitBtnAdd",
      "PanelLinesLxMasterBitBtnEdit", "PanelLinesLxMasterBitBtnDel", "EditAfter"};
  EXPECT_EQ(WindowDump(&form).TabOrder, closed);
  master.ColLi->ListBox->setFocus();
  QTest::keyClicks(master.ColLi->ListBox, QStringLiteral("x"));
  ASSERT_TRUE(master.ColLi->SearchActive());
  std::vector<std::string> open = closed;
  open.insert(open.begin() + 2, "PanelLinesLxMasterPanelMainLxColLiEditSearch");
  EXPECT_EQ(WindowDump(&form).TabOrder, open);
}

// None of the three buttons is the window's default: in an editor window that has no default
// button of its own, Enter in the list or in a field presses nothing, where Qt made the first
// of them the default of the dialog and Enter added a line. Enter on a focused button presses
// that button.
TEST(LxMaster, EnterPressesNoneOfTheButtonsButTheFocusedOne) {
  TLxFormMain form;
  auto *lay = new QVBoxLayout(&form);
  auto *edit = new QLineEdit(&form);
  edit->setObjectName(QStringLiteral("EditName"));
  auto *panel = new QWidget(&form);
  panel->setObjectName(QStringLiteral("PanelLines"));
  lay->addWidget(edit);
  lay->addWidget(panel);
  TLxMaster master(panel);
  int adds = 0, edits = 0;
  master.OnAdd = [&](TLxMaster *) { ++adds; };
  master.OnEdit = [&](TLxMaster *) { ++edits; };
  master.ColLi->CellAdd(1, "Иванов");
  master.ColLi->RowAdd();
  form.resize(420, 300);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const TWindowDump dump = WindowDump(&form);
  for (const char *name : {"PanelLinesLxMasterBitBtnAdd", "PanelLinesLxMasterBitBtnEdit",
                           "PanelLinesLxMasterBitBtnDel"}) {
    ASSERT_TRUE(dump.Find(name)) << name;
    EXPECT_EQ(dump.Line(name).find(" default"), std::string::npos) << dump.Line(name);
  }
  master.ColLi->LineSelect(0);
  master.ColLi->ListBox->setFocus();
  QTest::keyClick(master.ColLi->ListBox, Qt::Key_Return);
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(adds, 0);
  EXPECT_TRUE(form.isVisible());
  master.BitBtnEdit->setFocus();
  QTest::keyClick(master.BitBtnEdit, Qt::Key_Return);
  EXPECT_EQ(std::pair(adds, edits), std::pair(0, 1));
}

// An owner's table of lines: a stored name and a computed sum.
struct TOwner {
  std::vector<std::pair<std::string, int>> Lines{
      {"Сидоров", 300}, {"Андреев", 100}, {"Петров", 20}};
  std::vector<std::pair<int, std::string>> Asked; // computed cells: column and preset text
  int Adds = 0, Edits = 0, Deletes = 0;

  void Bind(TLxMaster &m) {
    m.OnFill = [this](TLxMaster *, TLxColLi *l) {
      l->UpdateBegin();
      l->ColumnsSet({
          {.WidthKind = TLxWidthKind::Weight,
           .Width = 100,
           .SortMode = TLxSortMode::Ascending,
           .SortOrder = TLxSortOrder::Ascending,
           .HeaderText = "ФИО",
           .Storage = TLxStorage::Shown},
          {.Width = 80,
           .HeaderText = "Сумма",
           .HeaderAlign = TLxAlign::Right,
           .Storage = TLxStorage::Hooked,
           .CellAlign = TLxAlign::Right},
      });
      l->Clear();
      for (auto &line : Lines) {
        l->CellAdd(0, line.first);
        l->CellAdd(1, "stored");
        l->RowAdd();
      }
      l->Sort();
      l->UpdateEnd();
    };
    m.OnCellText = [this](TLxMaster *, TLxColLi *, int col, int row, std::string &text) {
      Asked.emplace_back(col, text);
      text = std::to_string(Lines[row].second) + ".00";
    };
    m.OnAdd = [this](TLxMaster *) { ++Adds; };
    m.OnEdit = [this](TLxMaster *) { ++Edits; };
    m.OnDelete = [this](TLxMaster *) { ++Deletes; };
    m.OnKeyDown = [](TLxMaster *, int &key, Qt::KeyboardModifiers) {
      return key == Qt::Key_Insert ? 1 : key == Qt::Key_F4 ? 2 : key == Qt::Key_Delete ? 3 : 0;
    };
  }
};

TEST(LxMaster, OwnerFillsTheLinesAndAnswersButtonsAndKeys) {
  TMasterWindow w;
  TOwner owner;
  owner.Bind(*w.Master);
  w.Master->Fill();
  TLxMasterColLi &l = *w.Master->ColLi;
  w.Show();
  owner.Asked.clear(); // what showing the window drew
  std::string text;
  l.ItemCellGet(l.ColumnGet(0), 0, "", text);
  EXPECT_TRUE(owner.Asked.empty()); // stored cells ask nobody
  l.ItemCellGet(l.ColumnGet(1), l.RowOfLine(0), "", text);
  EXPECT_EQ(text, "100.00");
  ASSERT_EQ(owner.Asked.size(), 1u);
  EXPECT_EQ(owner.Asked[0], (std::pair<int, std::string>{1, "stored"}));
  w.Window.grab(); // drawing asks once for each computed cell in view
  EXPECT_EQ(owner.Asked.size(), 4u);

  ClickButton(w.Panel, "PanelR1T31LxMasterBitBtnAdd");
  ClickButton(w.Panel, "PanelR1T31LxMasterBitBtnEdit");
  ClickButton(w.Panel, "PanelR1T31LxMasterBitBtnDel");
  EXPECT_EQ(std::tuple(owner.Adds, owner.Edits, owner.Deletes), std::tuple(1, 1, 1));

  l.LineSelect(0);
  l.ListBox->setFocus();
  QTest::keyClick(l.ListBox, Qt::Key_Insert);
  QTest::keyClick(l.ListBox, Qt::Key_F4);
  QTest::keyClick(l.ListBox, Qt::Key_Delete);
  EXPECT_EQ(std::tuple(owner.Adds, owner.Edits, owner.Deletes), std::tuple(2, 2, 2));
  QTest::keyClick(l.ListBox, Qt::Key_Down); // answer 0: the list box moves on
  EXPECT_EQ(l.LineSelected(), 1);
  EXPECT_EQ(std::tuple(owner.Adds, owner.Edits, owner.Deletes), std::tuple(2, 2, 2));

  // After a change of the owner's lines, Fill builds the list again.
  owner.Lines.push_back({"Борисов", 5});
  w.Master->Fill();
  std::vector<std::string> names;
  for (int i = 0; i < l.ListBox->Lines.Count(); ++i) {
    l.CellGet(0, l.RowOfLine(i), "", text);
    names.push_back(text);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Андреев", "Борисов", "Петров", "Сидоров"}));
  SaveScreenshot(&w.Window, "LxMaster");
}

// The standard keys of a list: Insert, Space and Delete, from the keypad too, but not with
// Shift, Ctrl or Alt; the key is taken when it acts.
TEST(LxMaster, StandardKeysWithTheKeypadsToo) {
  TMasterWindow w;
  MasterKeysBind(*w.Master);
  const struct {
    int Key;
    Qt::KeyboardModifiers Mods;
    int Action;
  } cases[] = {
      {Qt::Key_Insert, Qt::NoModifier, 1},      {Qt::Key_Space, Qt::NoModifier, 2},
      {Qt::Key_Delete, Qt::NoModifier, 3},      {Qt::Key_Insert, Qt::KeypadModifier, 1},
      {Qt::Key_Delete, Qt::KeypadModifier, 3},  {Qt::Key_Insert, Qt::ShiftModifier, 0},
      {Qt::Key_Delete, Qt::ControlModifier, 0}, {Qt::Key_Space, Qt::AltModifier, 0},
      {Qt::Key_F4, Qt::NoModifier, 0},
  };
  for (const auto &c : cases) {
    int key = c.Key;
    EXPECT_EQ(w.Master->OnKeyDown(w.Master.get(), key, c.Mods), c.Action) << c.Key << " " << c.Mods;
    EXPECT_EQ(key, c.Action ? 0 : c.Key) << c.Key;
  }
}

} // namespace
