/*
 * Runs a card list against a card file in a temporary folder, with small subclasses that serve as
 * the owner window and the concrete list. The fixture ties a file object, a job object and the
 * list together and loads thirty cards; a test then edits, deletes, searches or waits. A change
 * can go through the fixture's own file object, whose remembered stamp moves along, or come from a
 * forked process, which the list's timer has to notice. Several tests end by checking that the
 * stop counters are back at zero.
 */
#include "framework/ui/LxBVisIt.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIndUs.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/tests/LxMsgTest.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"
#include "testkit/TestKit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

namespace {

using Strings = std::vector<std::string>;

TEST(LxBVisItItemCode, EntriesOfKindAndCode) {
  TLxBVisItItemCode items;
  EXPECT_EQ(items.EntryAdd(0, "0012"), 0);
  EXPECT_EQ(items.EntryAdd(1, "\\01\\"), 1);
  EXPECT_EQ(items.EntryAdd(12, "7"), 2); // the kind keeps its last digit
  // A string too short to hold a kind still takes an index, 3, but reads back as no entry:
  // EntryGet fails for it as it does for -1 and for 4, past the end.
  items.Strings.push_back("");
  EXPECT_EQ(items.Strings, (Strings{"00012", "1\\01\\", "27", ""}));

  int32_t kind = 5;
  std::string code = "x";
  EXPECT_TRUE(items.EntryGet(1, kind, code));
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(code, "\\01\\");
  // A failed read overwrites both outputs too, so a caller cannot go on with the values of an
  // earlier read.
  for (int32_t index : {-1, 3, 4}) {
    EXPECT_FALSE(items.EntryGet(index, kind, code)) << index;
    EXPECT_EQ(kind, -1);
    EXPECT_EQ(code, "");
  }
  EXPECT_EQ(items.EntryFind(0, "0012"), 0);
  EXPECT_EQ(items.EntryFind(2, "7"), 2);
  EXPECT_EQ(items.EntryFind(1, "0012"), -1);
  items.CodeGet(0, "нет", code);
  EXPECT_EQ(code, "0012");
  items.CodeGet(9, "нет", code);
  EXPECT_EQ(code, "нет");

  // The strings do not record how wide their kind is, so the width is changed together with a
  // clear.
  items.KindWidth = 2;
  items.Clear();
  items.EntryAdd(3, "A");
  EXPECT_EQ(items.Strings, Strings{"03A"});
}

// A list of the cards of a file: code and name, sorted by code.
class TCardList : public TLxBVisIt {
public:
  using TLxBVisIt::TLxBVisIt;
  void ColumnsDefine() override {
    ColumnsSet({
        {.WidthKind = TLxWidthKind::Weight,
         .Width = 10,
         .SortMode = TLxSortMode::AscendingOrOff,
         .SortOrder = TLxSortOrder::Ascending,
         .HeaderText = "Код",
         .Storage = TLxStorage::Shown},
        {.WidthKind = TLxWidthKind::Weight,
         .Width = 30,
         .HeaderText = "Имя",
         .Storage = TLxStorage::Shown},
    });
  }
  // One ItemCode entry and one row are added per record, so entry n describes row n; going between
  // rows and codes depends on that match. RowAdd comes last and closes the row whose cells were
  // just given.
  void RecordLoad(TLxBase &Record) override {
    ItemCode.EntryAdd(0, Record.FieldGet("К", ""));
    CellAdd(0, Record.FieldGet("К", ""));
    CellAdd(1, Record.FieldGet("Н", ""));
    RowAdd();
  }
};

// The owner form: it records the calls of its buttons update.
class TListForm : public TLxForm {
public:
  void ButtonsUpdate(int ListTag) override { Updates.push_back(ListTag); }
  std::vector<int> Updates;
};

// Two-digit codes, so that the codes sort as they were made.
Strings Codes(int from, int to) {
  Strings codes;
  for (int i = from; i < to; ++i)
    codes.push_back((i < 10 ? "0" : "") + std::to_string(i));
  return codes;
}

// Owns the file, form, list and job that a test works on. Members are built in order, so File may
// use Temp, and destroyed in reverse, so without the reset in TearDown Job and Use would go before
// the list that points at Job.
class VisItTest : public TLxMsgTest {
protected:
  void SetUp() override {
    TLxMsgTest::SetUp();
    CardFileMake(File, Codes(0, 30));
    Form.resize(300, 200);
    auto *panel = new QWidget(&Form);
    panel->setObjectName(QStringLiteral("PanelList"));
    auto *lay = new QVBoxLayout(&Form);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(panel);
    List = std::make_unique<TCardList>(panel);
    Use.FileNameSet(File);
    Job.Use = &Use;
    Job.VisIt = List.get();
    List->Job = &Job;
    List->ListTag = 3;
    List->ColumnsDefine();
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    List->ListLoad(true, true, false, false);
  }
  void TearDown() override {
    List.reset();
    TLxMsgTest::TearDown();
  }
  // The codes in the order of the lines.
  Strings Shown() {
    Strings out;
    for (int i = 0; i < List->ListBox->Lines.Count(); ++i) {
      std::string v;
      List->CellGet(0, List->RowOfLine(i), "?", v);
      out.push_back(v);
    }
    return out;
  }
  std::string SelectedCode() {
    std::string code;
    List->ItemCode.CodeGet(List->RowSelected(), "", code);
    return code;
  }
  // Goes from code to row and then looks for the line showing that row, since sorting can put a
  // row on a different line.
  void LineSelect(const std::string &code) {
    for (int i = 0; i < List->ListBox->Lines.Count(); ++i)
      if (List->RowOfLine(i) == List->ItemCode.EntryFind(0, code))
        List->LineSelect(i);
  }
  // Waits through more than one tick for the list to show that many lines.
  bool LinesBecome(int count) {
    // The wait runs the event loop, without which the list's timer could not fire.
    return QTest::qWaitFor([&] { return List->ListBox->Lines.Count() == count; }, 3000);
  }

  TTempFolder Temp;
  std::string File = Temp / "Cards.LXB";
  TListForm Form;
  std::unique_ptr<TCardList> List;
  TLxBUseIt Use;
  TLxBVisItJobIt Job;
};

// Another program appends a card to the file.
void OtherProcessAppends(const std::string &file, const std::string &code) {
  StampMoveOn();
  // The child works with its own TLxBase, so the stamp remembered by the parent's Use object stays
  // behind and the change looks foreign to the list.
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    TLxBase base;
    base.FileNameSet(file);
    bool ok = base.BaseOpen();
    base.ItemAdd("К", code);
    base.ItemAdd("Н", "Карточка " + code);
    ok = ok && base.Append();
    // BaseClose stands left of the && so that it runs even after a failed open or append, while
    // Append above is skipped after a failed open.
    ok = base.BaseClose() && ok;
    // Leaves without running exit handlers or destructors, which would act on the Qt and test
    // state copied from the parent. The exit code carries the outcome.
    _exit(ok ? 0 : 1);
  }
  int status = -1;
  // Returns once the child has ended, so the card is in the file when the test goes on. A failed
  // assertion leaves this helper, not the calling test.
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(VisItTest, LoadsTheCardsThroughItsHook) {
  EXPECT_EQ(Shown(), Codes(0, 30));
  EXPECT_EQ(List->ItemCode.Count(), 30);
  EXPECT_EQ(List->Timer->objectName(), QStringLiteral("PanelListLxBVisItTimer"));
  // Drops what the load may have recorded, so that the single call with tag 3 has to come from the
  // selection.
  Form.Updates.clear();
  LineSelect("05");
  EXPECT_EQ(Form.Updates, std::vector<int>{3});
}

TEST_F(VisItTest, AListWhoseOwnerNeverEnablesItsTimerNeverReloads) {
  OtherProcessAppends(File, "30");
  // The check has meaning only while this wait is longer than the timer's interval.
  QTest::qWait(1300);
  EXPECT_EQ(List->ListBox->Lines.Count(), 30);
  EXPECT_FALSE(List->Timer->isActive());
}

TEST_F(VisItTest, ReloadsWhenAnotherProcessChangesTheFileKeepingSelectionAndTopLine) {
  List->TimerEnable();
  ASSERT_TRUE(List->Timer->isActive());
  List->ListBox->TopIndexSet(10);
  LineSelect("14");
  ASSERT_EQ(List->ListBox->TopIndex(), 10);
  OtherProcessAppends(File, "30");
  ASSERT_TRUE(LinesBecome(31));
  EXPECT_EQ(Shown().back(), "30");
  EXPECT_EQ(SelectedCode(), "14");
  EXPECT_EQ(List->ListBox->TopIndex(), 10);
  EXPECT_TRUE(Form.isEnabled());

  // The selected card deleted elsewhere: no selection is left.
  CardRemove(File, "14");
  ASSERT_TRUE(LinesBecome(30));
  EXPECT_EQ(List->RowSelected(), -1);
}

// A reload disables the window around it; the quick search the user is typing in stays open,
// keeps its text and gets the focus back.
TEST_F(VisItTest, AReloadLeavesTheQuickSearchOpen) {
  List->SearchColumnSet(1);
  List->SearchEnable();
  Form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
  List->ListBox->setFocus();
  QKeyEvent letter(QEvent::KeyPress, Qt::Key_R, Qt::NoModifier, QStringLiteral("К"));
  QApplication::sendEvent(List->ListBox, &letter);
  ASSERT_TRUE(List->SearchActive());
  ASSERT_EQ(QApplication::focusWidget(), List->EditSearch);
  ASSERT_TRUE(Use.CardValueUpdate(0, "03", "Н", "Новое"));
  Use.StampSeen.Clear();
  List->TimerEnable();
  List->ChangesCheck();
  std::string name;
  // Reads the changed cell first: without proof of a reload, the checks below would also pass on
  // an untouched list.
  List->CellGet(1, List->ItemCode.EntryFind(0, "03"), "", name);
  ASSERT_EQ(name, "Новое"); // reloaded
  EXPECT_TRUE(Form.isEnabled());
  EXPECT_TRUE(List->SearchActive());
  EXPECT_TRUE(List->PanelSearch->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), List->EditSearch);
  EXPECT_EQ(List->EditSearch->text(), QStringLiteral("К"));
  // Leaving it still closes it.
  List->ListBox->setFocus(Qt::MouseFocusReason);
  EXPECT_FALSE(List->SearchActive());
}

TEST_F(VisItTest, ChangesCheckReloadsAtOnceAfterTheStampWasCleared) {
  List->TimerEnable();
  auto name = [this] {
    std::string n;
    List->CellGet(1, List->ItemCode.EntryFind(0, "03"), "", n);
    return n;
  };
  // A change through the list's own use object moves its stamp along: no reload.
  ASSERT_TRUE(Use.CardValueUpdate(0, "03", "Н", "Новое"));
  List->ChangesCheck();
  EXPECT_EQ(name(), "Карточка 03");
  Use.StampSeen.Clear();
  List->ChangesCheck();
  EXPECT_EQ(name(), "Новое");
}

TEST_F(VisItTest, DeletingTheLastLineSelectsTheNewLastLine) {
  List->TimerEnable();
  List->LineSelect(29);
  TScriptedPrompt prompt;
  prompt.Answer(mrYes);
  int32_t kind = -1, error = -1;
  std::string code;
  EXPECT_TRUE(List->ItemDelete(kind, code, error));
  EXPECT_EQ(code, "29");
  EXPECT_EQ(List->LineSelected(), 28);
  EXPECT_EQ(SelectedCode(), "28");
  EXPECT_EQ(List->TimerStopCount, 0);
  EXPECT_EQ(List->FormOffCount, 0);
}

TEST_F(VisItTest, JobsWithoutASelectedRowAnswerFalseAndShowNothing) {
  TScriptedPrompt prompt; // any box fails the test, as does any window
  List->LineSelect(-1);
  // error starts at 0 so that the -1 at the end shows that a job wrote it.
  int32_t kind = -1, error = 0;
  std::string code;
  EXPECT_FALSE(List->ItemEdit(kind, code, error));
  EXPECT_FALSE(List->ItemDelete(kind, code, error));
  EXPECT_FALSE(List->ItemUnlock(kind, code, error));
  EXPECT_FALSE(List->ItemChoose(kind, code));
  EXPECT_EQ(error, -1);
}

TEST_F(VisItTest, EditUnderTheFrameRefreshesBehindTheEditorAndReselectsTheCard) {
  List->TimerEnable();
  LineSelect("07");
  Job.OnFormToRecord = [](TLxBJobIt *, int32_t, TLxBase &r, TLxForm *, bool) {
    r.FieldSet("Н", "Исправлена");
  };
  // Queued before ItemEdit, which blocks in the editor's modal loop; the step runs inside that
  // loop. Waiting there keeps the timer going, so the list grows to 31 lines while the owner form
  // is still disabled.
  TScriptedUser::Get().Then([this](QDialog *d) {
    EXPECT_FALSE(Form.isEnabled());
    EXPECT_EQ(QtToCp(d->windowTitle()), "Исправление карточки");
    OtherProcessAppends(File, "30");
    EXPECT_TRUE(LinesBecome(31)) << "no refresh behind the editor";
    d->done(mrOK);
  });
  int32_t kind = -1, error = -1;
  std::string code;
  EXPECT_TRUE(List->ItemEdit(kind, code, error));
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(code, "07");
  EXPECT_EQ(SelectedCode(), "07");
  std::string name;
  List->CellGet(1, List->RowSelected(), "", name);
  EXPECT_EQ(name, "Исправлена");
  EXPECT_TRUE(Form.isEnabled());
  EXPECT_EQ(List->TimerStopCount, 0);
}

TEST_F(VisItTest, AddSelectsTheNewCard) {
  Job.OnFormShow = [](int32_t, TLxForm *, bool) { return mrOK; };
  int32_t error = -1;
  std::string code;
  EXPECT_TRUE(List->ItemAddForm(0, code, error));
  EXPECT_EQ(code, "30");
  EXPECT_EQ(SelectedCode(), "30");
}

TEST_F(VisItTest, IndexCheckBuildsAnIndexThatMatchesTheFile) {
  Use.IndexUse = true;
  List->TimerEnable();
  List->IndxCheck();
  TLxBase base;
  base.FileNameSet(File);
  TLxIndUs index;
  index.BaseNameSet(File);
  ASSERT_TRUE(base.BaseOpen());
  // The index is checked against the stamp of the data file, so the base is opened first and its
  // stamp handed over before IndxOpen and StampMatch.
  index.BaseStamp = base.Stamp;
  ASSERT_TRUE(index.IndxOpen());
  EXPECT_TRUE(index.StampMatch());
  ASSERT_TRUE(index.IndxLoad());
  EXPECT_EQ(index.Count(), 30);
  EXPECT_GE(index.KeyFind("К", "29"), 0);
  index.IndxClose();
  base.BaseClose();
  EXPECT_EQ(List->TimerStopCount, 0);
  EXPECT_TRUE(Form.isEnabled());
}

TEST_F(VisItTest, ChooseOnAPickerClosesItWithOK) {
  TListForm picker;
  auto *panel = new QWidget(&picker);
  panel->setObjectName(QStringLiteral("PanelPick"));
  (new QVBoxLayout(&picker))->addWidget(panel);
  TCardList list(panel);
  list.Job = &Job;
  list.ColumnsDefine();
  list.ListLoad(false, false, false, false);
  int32_t kind = -1;
  std::string code;
  bool chosen = false;
  // Runs once UiModalShow has begun its loop; ItemChoose then ends that loop with mrOK.
  TScriptedUser::Get().Then([&](QDialog *) {
    list.LineSelect(2);
    chosen = list.ItemChoose(kind, code);
  });
  EXPECT_EQ(UiModalShow(&picker), mrOK);
  EXPECT_TRUE(chosen);
  EXPECT_EQ(code, "02");
}

} // namespace
