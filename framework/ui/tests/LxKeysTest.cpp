/*
 * Tests the key filters and the normalisers of edit fields on real QLineEdits. A filter gets the
 * widget and the typed character by reference, while a normaliser gets the widget when the focus
 * leaves it. Both are hooked to an edit by a setter, and hooking again replaces the earlier
 * function, which lets one window serve a whole table of cases. Keys, pastes and focus changes go
 * through Qt's event handling, so the hooks are tested along with the rules.
 */
#include "framework/ui/LxKeys.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A window with two edits, the first one filtered.
struct TKeysWindow {
  // The second edit gives the focus somewhere to go when a test leaves the first. A constructor
  // cannot use ASSERT, so a failed activation is only recorded and the test carries on.
  TKeysWindow() {
    auto *lay = new QVBoxLayout(&Window);
    Edit = new QLineEdit(&Window);
    Other = new QLineEdit(&Window);
    lay->addWidget(Edit);
    lay->addWidget(Other);
    Window.show();
    Window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
  }
  // The text goes in first, because setText drops the selection and moves the caret to the end. A
  // length of 0 places the caret only.
  void TextSelect(const std::string &text, int start, int length) {
    Edit->setText(CpToQt(text));
    if (length > 0)
      Edit->setSelection(start, length);
    else
      Edit->setCursorPosition(start);
  }
  std::string Text() const { return QtToCp(Edit->text()); }
  QWidget Window;
  QLineEdit *Edit;
  QLineEdit *Other;
};

using TFilterFn = void (*)(QWidget *, char &);

struct TKeyCase {
  const char *Filter;
  std::string Text;
  int Start, Length; // caret, or the selection when Length > 0
  char Key;          // 8: backspace
  std::string Expected;
};

// The names also label the failing case in the trace. An unknown name gives null, so a new filter
// has to be entered here before a table can use it.
TFilterFn FilterNamed(const std::string &name) {
  const std::pair<const char *, TFilterFn> filters[] = {
      {"Digits", EditKeyDigits}, {"Integer", EditKeyInteger}, {"Decimal", EditKeyDecimal},
      {"Amount", EditKeyAmount}, {"KPP", EditKeyKPP},         {"Date", DateKeyFilter}};
  for (const auto &[n, f] : filters)
    if (name == n)
      return f;
  return nullptr;
}

TEST(LxKeys, EachFilterTypedThroughTheKeyboard) {
  // The rules depend on caret and selection as well as on the key. In "12.50" a '1' is refused at
  // the end but accepted before the point, giving "121.50". A KPP refuses 'A' as its fourth
  // character and takes it as the fifth, and a full one changes only by replacing a selection. A
  // date wants a point after two digits, so "12" refuses '3' but turns ',' into "12.".
  const TKeyCase cases[] = {
      {"Digits", "12", 2, 0, '5', "125"},
      {"Digits", "12", 2, 0, 'a', "12"},
      {"Digits", "12", 2, 0, '-', "12"},
      {"Digits", "12", 2, 0, 8, "1"},
      {"Integer", "", 0, 0, '-', "-"},
      {"Integer", "5", 1, 0, '-', "5"},
      {"Integer", "-5", 0, 0, '-', "--5"}, // the filter does not look at the text
      {"Integer", "5", 1, 0, '.', "5"},
      {"Decimal", "12.5", 4, 0, ',', "12.5"},
      {"Decimal", "12.5", 1, 3, ',', "1."}, // the selection holds the old point
      {"Decimal", "12", 2, 0, ',', "12."},
      {"Decimal", "12", 0, 0, '-', "-12"},
      {"Decimal", "12", 1, 0, '-', "12"},
      {"Amount", "12.50", 5, 0, '1', "12.50"},
      {"Amount", "12.50", 2, 0, '1', "121.50"},
      {"Amount", "12.50", 3, 2, '7', "12.7"},
      {"Amount", "12.5", 4, 0, '0', "12.50"},
      {"Amount", "12.5", 3, 0, '9', "12.95"}, // caret after the point, but one decimal only
      {"Amount", "12.50", 5, 0, ',', "12.50"},
      {"KPP", "7707", 4, 0, 'A', "7707A"},
      {"KPP", "770", 3, 0, 'A', "770"},
      {"KPP", "7707", 4, 0, 'a', "7707a"},
      {"KPP", "77070", 5, 0, 'F', "77070F"},
      {"KPP", "7707", 4, 0, 'G', "7707"},
      {"KPP", "77", 2, 0, '5', "775"},
      {"KPP", "770701001", 9, 0, '1', "770701001"},
      {"KPP", "770701001", 8, 1, '2', "770701002"},
      {"KPP", "770701001", 9, 0, 8, "77070100"},
      {"Date", "12", 2, 0, '3', "12"},
      {"Date", "12", 2, 0, ',', "12."},
      {"Date", "1", 1, 0, '.', "1"},
      {"Date", "12.05", 5, 0, '.', "12.05."},
      {"Date", "12.05.", 6, 0, '2', "12.05.2"},
      {"Date", "12.05.2017", 10, 0, '1', "12.05.2017"},
      {"Date", "12.05.2017", 10, 0, '.', "12.05.2017"},
      {"Date", "12.05.2017", 0, 10, '3', "3"},
      {"Date", "12", 2, 0, 'x', "12"},
  };
  TKeysWindow w;
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.Filter) + " on \"" + c.Text + "\" key " + std::string(1, c.Key));
    EditKeyPressSet(w.Edit, FilterNamed(c.Filter));
    w.TextSelect(c.Text, c.Start, c.Length);
    // Backspace is sent as a key code, since it is no printable character. It has to work even in
    // a full field, as the nine-character KPP shows.
    if (c.Key == 8)
      QTest::keyClick(w.Edit, Qt::Key_Backspace);
    else
      QTest::keyClick(w.Edit, c.Key);
    EXPECT_EQ(w.Text(), c.Expected);
  }
}

TEST(LxKeys, FiltersLeaveOtherControlsAlone) {
  QPlainTextEdit memo;
  for (const char *name : {"Digits", "Integer", "Decimal", "Amount", "KPP", "Date"}) {
    char key = 'x';
    // The filter is called directly, without being hooked. It answers through the character, so an
    // unchanged 'x' means that a widget other than a QLineEdit is left alone.
    FilterNamed(name)(&memo, key);
    EXPECT_EQ(key, 'x') << name;
  }
  memo.setPlainText(QStringLiteral("abc"));
  // In a QLineEdit the same text would become "0"; here it has to stay.
  EditIntegerNormalize(&memo);
  EXPECT_EQ(memo.toPlainText(), QStringLiteral("abc"));
}

TEST(LxKeys, PastedTextGoesThroughTheFilter) {
  TKeysWindow w;
  EditKeyPressSet(w.Edit, EditKeyDigits);
  QApplication::clipboard()->setText(QStringLiteral("1a2-3"));
  w.TextSelect("", 0, 0);
  QTest::keyClick(w.Edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(w.Text(), "123");

  // Each character meets the text that the previous ones left.
  EditKeyPressSet(w.Edit, EditKeyAmount);
  // Starting from "12" the text grows to "126", "126.", "126.7" and "126.78": the comma turns into
  // a point, and both decimals still fit.
  QApplication::clipboard()->setText(QStringLiteral("6,78"));
  w.TextSelect("12", 2, 0);
  QTest::keyClick(w.Edit, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(w.Text(), "126.78");

  // The context menu's paste as well.
  QApplication::clipboard()->setText(QStringLiteral("9x9"));
  EditKeyPressSet(w.Edit, EditKeyDigits);
  w.TextSelect("0", 1, 0);
  QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2),
                              w.Edit->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(w.Edit, &menuEvent);
  auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QAction *paste = nullptr;
  // The label is matched through Qt's own translation, so the test works in any interface
  // language, and only by its beginning, because Qt may append the shortcut to it.
  for (QAction *a : menu->actions())
    if (a->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste")))
      paste = a;
  ASSERT_NE(paste, nullptr);
  paste->trigger();
  menu->close();
  // Of "9x9" the 'x' is dropped, and the two nines follow the "0" that was there.
  EXPECT_EQ(w.Text(), "099");
}

TEST(LxKeys, NormalisersRewriteTheTextOnLeavingTheField) {
  using TNormFn = void (*)(QWidget *);
  // The integer rule reads the number at the start and stops at the first other character: "12ab"
  // gives 12, and "abc" gives 0. The amount rule rounds to two decimals, so 3.456 becomes 3.46.
  // The decimal rule strips leading zeros but keeps the trailing ones, so "007.250" becomes
  // "7.250".
  const struct {
    TNormFn Normalize;
    std::string Text, Expected;
  } cases[] = {
      {EditIntegerNormalize, "-007", "-7"},
      {EditIntegerNormalize, "abc", "0"},
      {EditIntegerNormalize, "12ab", "12"},
      {EditAmountNormalize, "12.5", "12.50"},
      {EditAmountNormalize, "", "0.00"},
      {EditAmountNormalize, "3.456", "3.46"},
      {EditDecimalNormalize, "007.250", "7.250"},
      {EditDecimalNormalize, "1.5", "1.5"},
      {EditDecimalNormalize, "", "0"},
      {EditDecimalNormalize, "-0.001", "-0.001"},
  };
  TKeysWindow w;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Text);
    EditExitSet(w.Edit, c.Normalize);
    // The edit must hold the focus first, because the normaliser runs only when the focus leaves
    // it for the other edit.
    w.Edit->setFocus();
    w.Edit->setText(CpToQt(c.Text));
    w.Other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w.Text(), c.Expected);
  }
}

TEST(LxKeys, AnUpperCaseEditKeepsCapitalsTypedOrSet) {
  TKeysWindow w;
  EditUpperCaseSet(w.Edit);
  w.Edit->setFocus();
  QTest::keyClicks(w.Edit, QStringLiteral("ab & co"));
  EXPECT_EQ(w.Text(), "AB & CO");
  // The caret stands after all seven characters, so rewriting the text in capitals has not moved
  // it.
  EXPECT_EQ(w.Edit->cursorPosition(), 7);
  // No key is pressed here, so the capitals must also come from a change made by setText.
  w.Edit->setText(CpToQt("Ёлкин"));
  EXPECT_EQ(w.Text(), "ЁЛКИН");
}

} // namespace
