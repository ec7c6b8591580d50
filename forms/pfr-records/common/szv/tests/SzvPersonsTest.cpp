// The person editor's validation of both editions as one table, the surname marks of the
// list and its keys.
#include "forms/pfr-records/common/szv/SzvPersons.h"
#include "framework/storage/LxCheck.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/tests/LxMsgTest.h"

#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

using namespace pfrrecords;

// Complete and with valid check digits, so an editor closes on it without a box. The SNILS sum is
// 1*9+1*8+2*7+2*6+3*5+3*4+4*3+4*2+5*1 = 95, its last two digits.
const TPerson Good{"Иванов", "Иван", "Иванович", "112-233-445 95", "500100732259"};

// Changes one field of a copy of Good, so whatever box appears is due to that field.
TPerson With(int Field, const std::string &Value) {
  TPerson p = Good;
  p[size_t(Field)] = Value;
  return p;
}

// What an edition's editor does with one person: the box it shows (none: it closes at once)
// and whether "Сохранить" then lets it close, "Оставить так" taken on a question.
struct TEdition {
  // Null when no box is expected.
  const char *Caption;
  bool Closes;
};
struct TEditorCase {
  const char *Name;
  TPerson Person;
  TEdition In2017, In2016;
  friend void PrintTo(const TEditorCase &Case, std::ostream *Out) { *Out << Case.Name; }
};

class SzvEditorTest : public TLxMsgTest, public testing::WithParamInterface<TEditorCase> {
protected:
  // The whole script is queued before Run, because Run returns after the dialog has closed. The
  // box opens while the click on "BitBtnOK" is still being handled, so its answer is the second
  // entry of the queue. Where the edition keeps the editor open, the handler must then cancel it,
  // or Run would not return.
  void Check(const TPersonRules &Rules, const TEdition &Expected) {
    TFormSmallRaschet editor(nullptr, Rules);
    editor.ValuesSet(GetParam().Person);
    TScriptedUser &user = TScriptedUser::Get();
    user.In("FormSmallRaschet").Then([&Expected](QDialog *d) {
      ClickButton(d, "BitBtnOK");
      if (!Expected.Closes)
        ClickButton(d, "BitBtnCancel");
    });
    if (Expected.Caption)
      user.In(Expected.Caption).Answer(mrCancel); // "Оставить так", or the box's one button
    EXPECT_EQ(editor.Run(), Expected.Closes);
    // Proves that the expected box did appear; the result of Run alone would not show it for the
    // cases that close.
    EXPECT_EQ(user.Pending(), 0u);
  }
};

TEST_P(SzvEditorTest, Edition2017) { Check(PersonRules2017, GetParam().In2017); }
TEST_P(SzvEditorTest, Edition2016) { Check(PersonRules2016, GetParam().In2016); }

// Every flawed person raises a box in both editions, but the 2017 one then lets the editor close.
// The 2016 one holds it open for a missing name part or SNILS and lets a wrong number or a missing
// INN through. A surname of one blank counts as missing. The wrong numbers differ from Good in the
// last digit: 96 for 95 in the SNILS, 0 for 9 in the INN.
INSTANTIATE_TEST_SUITE_P(
    Cases, SzvEditorTest,
    testing::Values(
        TEditorCase{"Complete", Good, {nullptr, true}, {nullptr, true}},
        TEditorCase{
            "NoSurname", With(pfSurname, " "), {"Внимание! Ошибка!", true}, {"Внимание", false}},
        TEditorCase{"NoName", With(pfName, ""), {"Внимание! Ошибка!", true}, {"Внимание", false}},
        TEditorCase{
            "NoPatronymic", With(pfPatronymic, ""), {"Внимание!", true}, {"Внимание", false}},
        TEditorCase{"WrongSnils",
                    With(pfSnils, "112-233-445 96"),
                    {"Внимание! Ошибка!", true},
                    {"Внимание", true}},
        TEditorCase{"NoSnils", With(pfSnils, ""), {"Внимание! Ошибка!", true}, {"Внимание", false}},
        TEditorCase{
            "WrongInn", With(pfInn, "500100732250"), {"Внимание!", true}, {"Внимание", true}},
        TEditorCase{"NoInn", With(pfInn, ""), {"Внимание!", true}, {"Внимание", true}}),
    [](const testing::TestParamInfo<TEditorCase> &Info) { return std::string(Info.param.Name); });

// The editor's information labels follow their checks before it shows and as the user types:
// the SNILS label shows the pattern for a number of the wrong length, else the check's text;
// the INN label reads "Ошибка" in red with the text in the hints and the status line.
class SzvEditorLabelsTest : public TLxMsgTest {};

TEST_F(SzvEditorLabelsTest, SnilsAndInnLabelsFollowTheirChecks) {
  struct TSeen {
    std::string Snils, Inn, InnHint, Status;
    bool InnRed = false, CaptionRed = false;
  };
  // Takes a snapshot of the labels by value, since they change with the next typing and are
  // compared after the editor has closed.
  auto seen = [](QDialog *d) {
    auto *inn = static_cast<QLabel *>(ChildNamed(d, "LabelINNInfo"));
    TSeen s;
    s.Snils = LabelText(d, "LabelSNILSInfo");
    s.Inn = LabelText(d, "LabelINNInfo");
    s.InnHint = QtToCp(ChildNamed(d, "EditINN")->toolTip());
    s.Status = QtToCp(static_cast<QStatusBar *>(ChildNamed(d, "StatusBarLx"))->currentMessage());
    s.InnRed = inn->palette().color(QPalette::WindowText) == QColor(Qt::red);
    s.CaptionRed =
        static_cast<QLabel *>(ChildNamed(d, "LabelINN"))->palette().color(QPalette::WindowText) ==
        QColor(Qt::red);
    return s;
  };
  TSeen opened, typed;
  TFormSmallRaschet editor(nullptr, PersonRules2017);
  // "112-233" is too short, so the pattern is shown for it; the INN has its full length but a
  // wrong last digit.
  editor.ValuesSet({"Иванов", "Иван", "Иванович", "112-233", "500100732250"});
  TScriptedUser::Get().In("FormSmallRaschet").Then([&](QDialog *d) {
    opened = seen(d);
    TypeInto(d, "EditSNILS", "112-233-445 95");
    TypeInto(d, "EditINN", "500100732259");
    typed = seen(d);
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(editor.Run());
  const std::string wrong = INNCheckMessage("500100732250", INN12Check("500100732250"));
  // Without this the number could pass the check and the expected text would not be that of an
  // error.
  ASSERT_NE(INN12Check("500100732250"), 0);
  EXPECT_EQ(opened.Snils, "999-999-999 99");
  EXPECT_EQ(opened.Inn, "Ошибка");
  EXPECT_EQ(opened.InnHint, wrong);
  EXPECT_EQ(opened.Status, wrong);
  EXPECT_TRUE(opened.InnRed && opened.CaptionRed);
  EXPECT_EQ(typed.Snils, "Ошибок нет");
  EXPECT_EQ(typed.Inn, "Ошибок нет");
  EXPECT_EQ(typed.InnHint, "Индивидуальный номер налогоплательщика");
  EXPECT_EQ(typed.Status, "Ошибок нет");
  EXPECT_FALSE(typed.InnRed || typed.CaptionRed);
}

// The leading run may mix "+", "-" and blanks, and a text of marks alone leaves nothing. A hyphen
// inside the surname stays. The full name skips a blank part together with its separating blank.
TEST(SzvSurnameTest, TheLeadingRunOfMarksIsNotTheSurname) {
  EXPECT_EQ(SurnameUnmarked("-Иванов"), "Иванов");
  EXPECT_EQ(SurnameUnmarked("+-+ Иванов"), "Иванов");
  EXPECT_EQ(SurnameUnmarked("Римский-Корсаков"), "Римский-Корсаков");
  EXPECT_EQ(SurnameUnmarked("--"), "");
  EXPECT_EQ(PersonFullName({"Иванов", " ", "Иванович", "", ""}), "Иванов Иванович");
}

class SzvListTest : public TLxMsgTest {
protected:
  // The layout must be set on the window before the panel is added through it. Appending rows does
  // not call the change callback, so the tests count from 0.
  SzvListTest() {
    auto *panel = new QWidget(&Window);
    new QVBoxLayout(&Window);
    Window.layout()->addWidget(panel);
    List = std::make_unique<TPersonList>(
        panel, PersonRules2017, [this] { ++Changes; }, [] { return "2017"; });
    List->RowsAppend({Good, {"+Петрова", "Анна", "Петровна", "123-456-789 64", "770123456703"}});
  }
  // Sorted by bytes, so the result does not depend on the list's order: "+" comes before "-",
  // which puts "--+Петрова" ahead of "--Иванов".
  std::vector<std::string> Surnames() {
    std::vector<std::string> s;
    for (const TPerson &p : PersonsShown(List->Store()))
      s.push_back(p[pfSurname]);
    std::sort(s.begin(), s.end());
    return s;
  }
  // Declared before List so that it is destroyed after it: the window owns the panel the list was
  // built on.
  QDialog Window;
  std::unique_ptr<TPersonList> List;
  int Changes = 0;
};

// Every call asks once, hence one queued answer per call. Adding "-" twice turns "+Петрова" into
// "--+Петрова", and removing it takes off one mark per call. Removing "+" then finds no surname
// starting with it, yet the confirmed call still counts as a change, which makes four.
TEST_F(SzvListTest, MarksAddedTwiceAndRemovedOnce) {
  TScriptedUser::Get().In("Внимание!").Answer(mrOK).In("Внимание!").Answer(mrOK);
  List->SurnameMarkAdd('-');
  List->SurnameMarkAdd('-');
  EXPECT_EQ(Surnames(), (std::vector<std::string>{"--+Петрова", "--Иванов"}));
  TScriptedUser::Get().In("Внимание!").Answer(mrOK).In("Внимание!").Answer(mrOK);
  List->SurnameMarkRemove('-');
  List->SurnameMarkRemove('+');
  EXPECT_EQ(Surnames(), (std::vector<std::string>{"-+Петрова", "-Иванов"}))
      << "a surname that does not start with the mark stays";
  EXPECT_EQ(Changes, 4);
  TScriptedUser::Get().In("Внимание!").Answer(mrCancel);
  List->SurnameMarkAdd('+');
  EXPECT_EQ(Changes, 4) << "\"Нет\" changes nothing";
}

// The five sorted columns show the list's own sort marks in their heads.
TEST_F(SzvListTest, SortedColumnsShowTheListsSortMarks) {
  const TLxColLi &l = *List->Master().ColLi;
  const auto drawn = [&l](int Image) {
    QPixmap *bitmap = nullptr;
    int transparent = 0;
    l.Images.ImageGet(Image, bitmap, transparent);
    return bitmap && !bitmap->isNull();
  };
  for (int col = 1; col <= 5; ++col) {
    SCOPED_TRACE(col);
    const TLxColLiItem &c = *l.ColumnGet(col);
    EXPECT_EQ(c.SortMode, TLxSortMode::Ascending);
    EXPECT_TRUE(drawn(c.ImageAsc) && drawn(c.ImageDesc));
  }
}

// Cancelling the editor leaves the change count alone, while the accepted insert and the confirmed
// delete add one each.
TEST_F(SzvListTest, SpaceEditsInsertAddsACopyDeleteAsks) {
  TLxColLi &l = *List->Master().ColLi;
  Window.show();
  l.LineSelect(0);
  const std::string first = PersonsShown(List->Store())[0][pfSurname];
  TScriptedUser::Get().In("FormSmallRaschet").Then([&first](QDialog *d) {
    EXPECT_EQ(QtToCp(static_cast<QLineEdit *>(ChildNamed(d, "EditF"))->text()), first);
    // The editor's captions stand bold, right-aligned.
    for (const char *name : {"LabelF", "LabelI", "LabelO", "LabelSNILS", "LabelINN"}) {
      const auto *label = static_cast<QLabel *>(ChildNamed(d, name));
      EXPECT_TRUE(label->font().bold()) << name;
      EXPECT_TRUE(label->alignment() & Qt::AlignRight) << name;
    }
    ClickButton(d, "BitBtnCancel");
  });
  QTest::keyClick(l.ListBox, Qt::Key_Space);
  QTest::keyClick(l.ListBox, Qt::Key_Space, Qt::ControlModifier); // nothing
  EXPECT_EQ(Changes, 0) << "a cancelled editor changes nothing";

  // "BitBtnOK" closes the editor with no box to answer, because the copied person is already
  // complete.
  TScriptedUser::Get().In("FormSmallRaschet").Press("BitBtnOK");
  QTest::keyClick(l.ListBox, Qt::Key_Insert);
  EXPECT_EQ(List->Count(), 3) << "the new person starts as a copy of the selected one";
  TScriptedUser::Get().In("Внимание!").Answer(mrOK);
  QTest::keyClick(l.ListBox, Qt::Key_Delete);
  EXPECT_EQ(List->Count(), 2);
  EXPECT_EQ(Changes, 2);
}

} // namespace
