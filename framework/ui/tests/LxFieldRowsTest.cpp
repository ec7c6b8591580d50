// Field rows through a real editor: a small two-page window built from a table, driven as a
// user drives it.
#include "framework/ui/LxFieldRows.h"
#include "framework/ui/LxForm.h"

#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxStr.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The values index the host list that TRowsEditor hands to Build, so First must stay 0 for the
// first group box and Second 1 for the second.
enum THost { First, Second };
// Numbering from 1 keeps 0 apart from both rules. The editor's RuleHolds answers for them: Person
// follows the radio group, Full follows FullShown.
enum TRule { Person = 1, Full };

// An error unless the text is four digits.
void FourShow(TLxField &F) {
  // A field that is off its rule gets its marks wiped instead of a verdict, so an error left from
  // before does not stay on a greyed field.
  if (!F.Enabled()) {
    F.Cleared();
    return;
  }
  // Compares the length alone; the row's EditKeyDigits filter is what keeps letters out of typed
  // text. "12" has length 2 and fails, "1234" passes.
  const bool ok = F.Text().size() == 4;
  // Code 0 puts the message itself into the information label. Code 1 shows "Ошибка" there, turns
  // the labels red and sends the message to the hints and the status line.
  F.Shown(ok ? 0 : 1, ok ? "Ошибок нет" : "Нужно 4 цифры");
}

// The position in this array is the group's Index() and the value stored under "Тип": 0 for
// "Фирма", 1 for "Лицо".
const char *const Kinds[] = {"Фирма", "Лицо"};
// Runs parallel to Kinds and gives each radio button its object name, by which KindClick finds it.
const char *const KindNames[] = {"RadioKind0", "RadioKind1"};
// The save writes these texts, not their positions. A load matches them without regard to case, so
// "прочее" selects "ПРОЧЕЕ".
const char *const Docs[] = {"ПАСПОРТ", "ПРОЧЕЕ"};

using K = TLxFieldKind;

// In record order; the places put the fields in another order on the pages.
// clang-format off
const TLxFieldRow Rows[] = {
    {.Name = "EditName", .Label = "LabelName", .Caption = "&Наименование", .Host = First, .Line = 1,
     .Span = 3, .Key = "Н", .Flags = LxTrimmed | LxUnique},
    {.Name = "RadioGroupKind", .Host = First, .Column = 0, .Span = 4, .Kind = K::Radios,
     .Items = Kinds, .ItemNames = KindNames, .Key = "Тип"},
    {.Name = "EditCode", .Label = "LabelCode", .Caption = "Код", .Info = "LabelCodeInfo",
     .Hint = "Четыре цифры", .Host = First, .Line = 2, .Keys = EditKeyDigits, .Check = FourShow,
     .Key = "Код", .Enable = Person, .Flags = LxCheckOnEnter},
    {.Name = "EditBorn", .Label = "LabelBorn", .Caption = "Дата", .Info = "LabelBornInfo",
     .Host = First, .Line = 3, .Keys = DateKeyFilter, .Check = LxFieldWeekday, .Key = "Д",
     .Enable = Person, .Load = LxFieldDateLoad, .Save = LxFieldDateSave},
    {.Name = "EditBoss", .Label = "LabelBoss", .Caption = "Руководитель", .Host = First, .Line = 4,
     .Span = 3, .Key = "Р", .Enable = Person, .Off = TLxFieldOff::Kept},
    {.Name = "EditNote", .Host = First, .Line = 5, .Span = 3, .Key = "З", .Enable = Person,
     .Off = TLxFieldOff::Written, .Flags = LxTrimmed},
    {.Name = "EditNumber", .Host = First, .Line = 6, .Key = "ДН", .Flags = LxSuffixed},
    {.Label = "LabelSeries", .Caption = "Серия, номер", .Host = Second, .Column = 0},
    {.Name = "EditSeries", .Host = Second, .Check = LxFieldLengths, .Key = "С"},
    {.Name = "EditNo", .Info = "LabelNoInfo", .Host = Second, .Column = 2, .Check = LxFieldLengths,
     .Key = "Ном"},
    {.Name = "ComboDoc", .Label = "LabelDoc", .Caption = "Документ", .Host = Second, .Line = 1,
     .Kind = K::Combo, .Items = Docs, .Key = "Док"},
    {.Name = "CheckBoxOwn", .Caption = "Свой", .Host = Second, .Line = 2, .Kind = K::Check,
     .Key = "Св"},
    {.Name = "CheckBoxView", .Caption = "Просмотр", .Host = Second, .Line = 3, .Kind = K::Tristate,
     .Key = "Пр"},
    {.Name = "EditExtra", .Label = "LabelExtra", .Caption = "Дополнительно", .Host = Second,
     .Line = 4, .Key = "Доп", .Shown = Full},
};
// clang-format on

// The fields sit on pages inside the window; their checks reach the window's status line.
class TRowsEditor : public TLxFormMain {
public:
  // The group boxes and the layout are children of the window, so Qt deletes them with it. The
  // settings and callbacks of Fields are in place before Build makes the controls.
  TRowsEditor() {
    setObjectName(QStringLiteral("RowsEditor"));
    auto *first = new QGroupBox(this);
    first->setObjectName(QStringLiteral("PageFirst"));
    auto *second = new QGroupBox(this);
    second->setObjectName(QStringLiteral("PageSecond"));
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(first);
    lay->addWidget(second);
    // Stands in an information label until a check writes to it.
    Fields.InfoText = "___";
    // Appended to the key of rows flagged LxSuffixed: "ДН" is read and saved as "ДН2".
    Fields.KeySuffix = "2";
    // Looks the radio group up at every call and uses the result without a null test, so a row
    // named RadioGroupKind has to exist when Person is asked about. Any rule other than Person is
    // answered with FullShown.
    Fields.RuleHolds = [this](TLxFieldRule Rule) {
      return Rule == Person ? Fields.Find("RadioGroupKind")->Index() == 1 : FullShown;
    };
    Fields.OnRules = [this] { ++RulesApplied; };
    // The order of the hosts must match THost.
    Fields.Build(Rows, {first, second});
    // Needs the controls that Build has just made.
    Fields.TabOrderSet();
  }
  TLxFieldRows Fields{this};
  QStatusBar *Status = StatusBarLx;
  bool FullShown = true;
  int RulesApplied = 0;

  QLineEdit *Edit(const char *Name) { return Fields.Edit(Name); }
  QLabel *Label(const char *Name) { return findChild<QLabel *>(QString::fromLatin1(Name)); }
  // Goes through click() so that the button emits the signals of a real click, and the rules are
  // applied as they would be for a user.
  void KindClick(int Index) {
    findChild<QRadioButton *>(QString::fromLatin1(KindNames[Index]))->click();
  }
};

// Converts back to the encoding of this file's string literals, so that both sides of a comparison
// hold the same bytes.
std::string Text(const QLineEdit *E) { return QtToCp(E->text()); }
std::string Text(const QLabel *L) { return QtToCp(L->text()); }
std::string Hint(const QWidget *W) { return QtToCp(W->toolTip()); }
bool Red(const QLabel *L) { return L->palette().color(QPalette::WindowText) == Qt::red; }

// The record's items as "name=value" in order.
std::string Items(const TLxBInfo &Record) {
  // Repeated names stay visible as repeated entries, so one string comparison covers the order,
  // the values and the number of items.
  std::string out;
  for (const TLxBInfoList &item : Record.Items())
    out += (out.empty() ? "" : " ") + item.Name + "=" + item.Value;
  return out;
}

// A list of pairs rather than a map, because the tests depend on the order of items and on
// duplicate names.
void RecordFill(TLxBInfo &Record, std::initializer_list<std::pair<const char *, const char *>> It) {
  for (const auto &[name, value] : It)
    Record.ItemAdd(name, value);
}

} // namespace

TEST(LxFieldRows, RowsBuildTheHostsWithTheNamedControlsInTheOrderOfTheirPlaces) {
  TRowsEditor e;
  QWidget *first = e.findChild<QWidget *>(QStringLiteral("PageFirst"));
  QWidget *second = e.findChild<QWidget *>(QStringLiteral("PageSecond"));
  for (const char *name : {"EditName", "EditCode", "EditBorn", "EditNumber", "RadioGroupKind"})
    EXPECT_EQ(first->findChild<QWidget *>(QString::fromLatin1(name))->parentWidget(), first)
        << name;
  EXPECT_NE(second->findChild<QComboBox *>(QStringLiteral("ComboDoc")), nullptr);
  EXPECT_TRUE(second->findChild<QCheckBox *>(QStringLiteral("CheckBoxView"))->isTristate());
  EXPECT_FALSE(second->findChild<QCheckBox *>(QStringLiteral("CheckBoxOwn"))->isTristate());
  EXPECT_EQ(Text(e.Label("LabelName")), "&Наименование");
  EXPECT_EQ(e.Label("LabelName")->buddy(), e.Edit("EditName"));
  EXPECT_EQ(Text(e.Label("LabelSeries")), "Серия, номер");
  EXPECT_EQ(Text(e.Label("LabelCodeInfo")), "___");
  EXPECT_EQ(Hint(e.Edit("EditCode")), "Четыре цифры");
  // A row with a label and no control is found by its label's name and has a null Control.
  EXPECT_EQ(e.Fields.Find("LabelSeries")->Control, nullptr);
  // Edit() gives null for a field of another kind instead of a wrongly cast pointer.
  EXPECT_EQ(e.Fields.Edit("ComboDoc"), nullptr);
  EXPECT_TRUE(e.findChild<QRadioButton *>(QStringLiteral("RadioKind0"))->isChecked());

  // The name stands below the radio buttons though it comes first in the record.
  QWidget *w = e.findChild<QRadioButton *>(QStringLiteral("RadioKind0"));
  std::vector<std::string> chain;
  // Labels and other widgets that take no focus are passed over. The chain is circular, but the
  // starting button itself takes focus, so each lap adds a name and the loop ends.
  for (; chain.size() < 6; w = w->nextInFocusChain())
    if (w->focusPolicy() != Qt::NoFocus)
      chain.push_back(w->objectName().toStdString());
  const std::vector<std::string> expected = {"RadioKind0", "RadioKind1", "EditName",
                                             "EditCode",   "EditBorn",   "EditBoss"};
  EXPECT_EQ(chain, expected);
}

TEST(LxFieldRows, ARecordLoadsAndSavesBackInRowOrderThroughItsHooks) {
  TRowsEditor e;
  TLxBInfo in;
  // The input carries the awkward cases: a duplicate Н, of which the first is taken, spaces to
  // trim, ДН both with and without the suffix, a combo text in another case, and "да" for a check
  // box.
  RecordFill(in, {{"Н", " Ромашка "},
                  {"Н", "Вторая"},
                  {"Тип", "1"},
                  {"Код", "1234"},
                  {"Д", "20200115"},
                  {"Р", "Петров"},
                  {"З", " x "},
                  {"ДН2", "7"},
                  {"ДН", "9"},
                  {"С", "45"},
                  {"Ном", "123456"},
                  {"Док", "прочее"},
                  {"Св", "да"},
                  {"Пр", "1"},
                  {"Доп", "д"}});
  e.Fields.Load(in);
  EXPECT_EQ(Text(e.Edit("EditName")), "Ромашка");
  EXPECT_EQ(e.Fields.Find("RadioGroupKind")->Index(), 1);
  EXPECT_EQ(Text(e.Edit("EditBorn")), "15.01.2020");
  EXPECT_EQ(Text(e.Edit("EditNumber")), "7");
  EXPECT_EQ(QtToCp(e.Fields.Combo("ComboDoc")->currentText()), "ПРОЧЕЕ");
  EXPECT_TRUE(e.Fields.Check("CheckBoxOwn")->isChecked());
  // The stored number is the Qt check state, and 1 is Qt::PartiallyChecked.
  EXPECT_EQ(e.Fields.Check("CheckBoxView")->checkState(), Qt::PartiallyChecked);
  EXPECT_EQ(Text(e.Edit("EditExtra")), "д");

  // Saved into a new record: one Н, the fields in row order, the date back as stored.
  TLxBInfo out;
  // Stale duplicates in the target show that the save replaces the value and leaves a single item.
  out.ItemAdd("Н", "старое");
  out.ItemAdd("Н", "дубль");
  e.Fields.Save(out);
  EXPECT_EQ(Items(out), "Н=Ромашка Тип=1 Код=1234 Д=20200115 Р=Петров З=x ДН2=7 С=45 Ном=123456 "
                        "Док=ПРОЧЕЕ Св=1 Пр=1 Доп=д");

  // Emptied controls remove their items; a value that is no tristate state leaves the box.
  TLxBInfo again;
  // The missing Тип puts the radio group back to 0, while 7 leaves the box partially checked from
  // the previous load.
  RecordFill(again, {{"Док", "нет такого"}, {"Пр", "7"}});
  e.Fields.Load(again);
  EXPECT_EQ(e.Fields.Combo("ComboDoc")->currentIndex(), -1);
  EXPECT_EQ(e.Fields.Check("CheckBoxView")->checkState(), Qt::PartiallyChecked);
  EXPECT_FALSE(e.Fields.Check("CheckBoxOwn")->isChecked());
  e.Fields.Save(again);
  // Пр keeps its place because the record already had it, and Тип is appended after it. The radio
  // index is written even when it is 0, unlike an unchecked plain box or an empty edit.
  EXPECT_EQ(Items(again), "Пр=1 Тип=0");
}

TEST(LxFieldRows, TheEnablingRuleGreysFieldsAndDecidesWhatTheSaveLeaves) {
  TRowsEditor e;
  e.KindClick(1);
  for (const char *name : {"EditCode", "EditBorn", "EditBoss", "EditNote"})
    EXPECT_FALSE(e.Edit(name)->isReadOnly()) << name;
  // Typed key by key, since the digit filter acts on key presses: the "a" is dropped and "1234"
  // remains.
  QTest::keyClicks(e.Edit("EditCode"), QStringLiteral("12a34"));
  EXPECT_EQ(Text(e.Edit("EditCode")), "1234");
  e.Edit("EditBoss")->setText(CpToQt("Новый"));
  e.Edit("EditNote")->setText(CpToQt("Заметка"));

  // Compared with "greater than" below, so one click may apply the rules more than once.
  const int applied = e.RulesApplied;
  e.KindClick(0);
  EXPECT_GT(e.RulesApplied, applied);
  for (const char *name : {"EditCode", "EditBorn", "EditBoss", "EditNote"})
    EXPECT_TRUE(e.Edit(name)->isReadOnly()) << name;
  EXPECT_FALSE(e.Label("LabelCode")->isEnabled());
  EXPECT_FALSE(e.Label("LabelCodeInfo")->isEnabled());
  EXPECT_TRUE(e.Label("LabelName")->isEnabled());

  // Off the rule: Код removed with its duplicates, Р kept as stored, З written all the same.
  TLxBInfo record;
  RecordFill(record, {{"Код", "1"}, {"Код", "2"}, {"Р", "Старый"}, {"Д", "20200101"}});
  e.Fields.Save(record);
  // Р stays "Старый" although the edit holds "Новый". Тип, З and Пр were not in the record and
  // follow in row order; an unchecked tristate box is still saved, as 0.
  EXPECT_EQ(Items(record), "Р=Старый Тип=0 З=Заметка Пр=0");

  // A field whose Shown rule fails is hidden, neither loaded nor saved.
  e.FullShown = false;
  // FullShown is a plain flag that signals nothing, so the rules have to be applied by hand after
  // it changes.
  e.Fields.RulesApply();
  // isHidden() tells an explicitly hidden widget from the rest even though this window is not
  // shown; isVisible() would be false for all of them.
  EXPECT_TRUE(e.Edit("EditExtra")->isHidden());
  EXPECT_TRUE(e.Label("LabelExtra")->isHidden());
  TLxBInfo hidden;
  RecordFill(hidden, {{"Доп", "было"}});
  // Text and record differ on purpose: a load would turn the edit into "было", and a save would
  // turn the item into "стало".
  e.Edit("EditExtra")->setText(CpToQt("стало"));
  e.Fields.Load(hidden);
  EXPECT_EQ(Text(e.Edit("EditExtra")), "стало");
  e.Fields.Save(hidden);
  EXPECT_EQ(StrTrim(hidden.FieldGet("Доп", "")), "было");
}

TEST(LxFieldRows, LiveChecksFollowTheTextAndTheRules) {
  TRowsEditor e;
  // Person has to hold first, or FourShow would clear the field instead of judging it.
  e.KindClick(1);
  QLineEdit *code = e.Edit("EditCode");
  code->setText(QStringLiteral("12"));
  EXPECT_EQ(Text(e.Label("LabelCodeInfo")), "Ошибка");
  EXPECT_EQ(Hint(e.Label("LabelCodeInfo")), "Нужно 4 цифры");
  EXPECT_EQ(Hint(code), "Нужно 4 цифры");
  EXPECT_TRUE(Red(e.Label("LabelCode")));
  EXPECT_TRUE(Red(e.Label("LabelCodeInfo")));
  EXPECT_EQ(QtToCp(e.Status->currentMessage()), "Нужно 4 цифры");
  code->setText(QStringLiteral("1234"));
  EXPECT_EQ(Text(e.Label("LabelCodeInfo")), "Ошибок нет");
  // Once the error is gone, the row's own hint returns in place of the message.
  EXPECT_EQ(Hint(code), "Четыре цифры");
  EXPECT_FALSE(Red(e.Label("LabelCode")));

  // Off its rule the check clears the field; entering it runs the check again.
  code->setText(QStringLiteral("1"));
  e.KindClick(0);
  EXPECT_EQ(Text(e.Label("LabelCodeInfo")), "");
  EXPECT_EQ(Hint(e.Label("LabelCodeInfo")), "");
  EXPECT_FALSE(Red(e.Label("LabelCode")));
  EXPECT_EQ(Hint(code), "Четыре цифры");
  // Emptied so that the message expected below can come only from a new check.
  e.Status->clearMessage();
  e.Fields.Find("RadioGroupKind")->IndexSet(1);
  e.show();
  e.activateWindow();
  // Focus events need an active window; without one the rest of the test would prove nothing, so
  // it stops here.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
  code->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(Text(e.Label("LabelCodeInfo")), "Ошибка");
  EXPECT_EQ(QtToCp(e.Status->currentMessage()), "Нужно 4 цифры");

  e.Edit("EditBorn")->setText(CpToQt("19.12.2026"));
  // 19 December 2026 is a Saturday.
  EXPECT_EQ(Text(e.Label("LabelBornInfo")), "Суббота");
  // A day that does not exist gives the expected format instead of a weekday.
  e.Edit("EditBorn")->setText(CpToQt("31.02.2000"));
  EXPECT_EQ(Text(e.Label("LabelBornInfo")), "ДД.ММ.ГГГГ");
  e.Edit("EditSeries")->setText(QStringLiteral("45"));
  e.Edit("EditNo")->setText(QStringLiteral("123456"));
  // The lengths of both edits, 2 for "45" and 6 for "123456", meet in the one label that EditNo's
  // row names.
  EXPECT_EQ(Text(e.Label("LabelNoInfo")), "2, 6");
}

// An information label keeps one width of its own beside its field, whatever it says: the
// grid gives its column that room, so "Ошибок нет" shows whole within the host.
TEST(LxFieldRows, InformationLabelsKeepTheirRoomBesideTheirFields) {
  TRowsEditor e;
  e.resize(900, 600);
  e.show();
  e.KindClick(1);
  e.Edit("EditCode")->setText(QStringLiteral("1234"));
  // Lets the pending layout work finish before any geometry is read.
  QApplication::processEvents();
  QLabel *info = e.Label("LabelCodeInfo");
  const int needed = info->fontMetrics().horizontalAdvance(info->text());
  EXPECT_GE(info->width(), needed);
  EXPECT_LE(info->geometry().right(), info->parentWidget()->width());
  EXPECT_GE(info->geometry().left(), e.Edit("EditCode")->geometry().right());
  const int width = info->width();
  // Changes the label from "Ошибок нет" to the shorter "Ошибка"; a label sized to its text would
  // shrink here.
  e.Edit("EditCode")->setText(QStringLiteral("12"));
  QApplication::processEvents();
  EXPECT_EQ(info->width(), width) << "the message does not move its neighbours";
}

TEST(LxFieldRows, TrimTakesTheMarkedEditsOrAll) {
  TRowsEditor e;
  for (const char *name : {"EditName", "EditNote", "EditBoss"})
    e.Edit(name)->setText(QStringLiteral(" a "));
  // Without an argument it takes the edits flagged LxTrimmed. EditNote is among them even though
  // its Person rule is off in a new editor; EditBoss lacks the flag and keeps its spaces.
  e.Fields.Trim();
  EXPECT_EQ(Text(e.Edit("EditName")), "a");
  EXPECT_EQ(Text(e.Edit("EditNote")), "a");
  EXPECT_EQ(Text(e.Edit("EditBoss")), " a ");
  // A flag value of 0 asks for no mark, so the unflagged EditBoss is trimmed too.
  e.Fields.Trim(0);
  EXPECT_EQ(Text(e.Edit("EditBoss")), "a");
}
