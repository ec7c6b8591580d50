// The program's text of a control: what a set leaves in a line edit, whether or not the edit
// showed that text already, and what the other controls that show a text take.
#include "framework/ui/LxText.h"

#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>
#include <QTextEdit>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One defaulted == compares all five values, so a case fails if the set leaves even one of them
// wrong.
struct TEditState {
  std::string Text;
  int Cursor;
  bool Modified, Undo, Selected;
  bool operator==(const TEditState &) const = default;
};

TEditState StateOf(const QLineEdit &E) {
  return {QtToCp(E.text()), E.cursorPosition(), E.isModified(), E.isUndoAvailable(),
          E.hasSelectedText()};
}

TEST(LxTextTest, ASetLeavesTheTextFromItsStartUnmarkedWhateverTheEditShowedBefore) {
  // What the user did to an edit that shows "12.50" when the program sets "12.50" again.
  const struct {
    const char *Name;
    std::function<void(QLineEdit &)> Before;
  } cases[] = {
      {"as the program left it", [](QLineEdit &) {}},
      {"the cursor moved", [](QLineEdit &E) { E.setCursorPosition(3); }},
      {"a part selected", [](QLineEdit &E) { E.setSelection(1, 2); }},
      {"typed over and back",
       [](QLineEdit &E) {
         // Position 5 is the end of "12.50": Backspace leaves "12.5" and the 0 brings "12.50"
         // back. The text is as before, but Qt now holds an undo step and the modified mark, which
         // the second set has to clear.
         E.setCursorPosition(5);
         QTest::keyClick(&E, Qt::Key_Backspace);
         QTest::keyClick(&E, Qt::Key_0);
       }},
      {"marked modified", [](QLineEdit &E) { E.setModified(true); }},
  };
  for (const auto &c : cases) {
    QLineEdit edit;
    TextSet(&edit, "12.50");
    c.Before(edit);
    // Guards the case itself: had the action left another text, the set below would no longer be
    // one of a text already shown.
    ASSERT_EQ(QtToCp(edit.text()), "12.50") << c.Name;
    TextSet(&edit, "12.50");
    EXPECT_EQ(StateOf(edit), (TEditState{"12.50", 0, false, false, false})) << c.Name;
  }
  // The counterpart, where the second set really changes the text.
  QLineEdit edit;
  TextSet(&edit, "12.50");
  TextSet(&edit, "7");
  EXPECT_EQ(StateOf(edit), (TEditState{"7", 0, false, false, false}));
}

} // namespace

TEST(LxTextTest, EveryControlThatShowsATextShowsTheOneSetAndReadsItBack) {
  QLabel label;
  QPlainTextEdit memo;
  QTextEdit rich;
  QCheckBox box;
  QLineEdit edit;
  for (QWidget *w : std::initializer_list<QWidget *>{&label, &memo, &rich, &box, &edit}) {
    TextSet(w, "Пятница");
    EXPECT_EQ(TextOf(w), "Пятница") << w->metaObject()->className();
  }
  // Read through Qt's own getters, so that a TextSet and a TextOf wrong in the same way cannot
  // hide each other.
  EXPECT_EQ(label.text(), QStringLiteral("Пятница"));
  EXPECT_EQ(memo.toPlainText(), QStringLiteral("Пятница"));
  EXPECT_EQ(box.text(), QStringLiteral("Пятница"));
}

TEST(LxTextTest, AListShowsItsItemAndAGroupBoxItsTitle) {
  QComboBox list;
  list.addItems({QStringLiteral("21 - 1 квартал"), QStringLiteral("31 - полугодие")});
  TextSet(&list, "31 - полугодие");
  EXPECT_EQ(list.currentIndex(), 1);
  EXPECT_EQ(TextOf(&list), "31 - полугодие");
  // No item has the empty text, yet it is taken and reads back as empty, unlike the missing "2" of
  // the death test below.
  TextSet(&list, "");
  EXPECT_EQ(TextOf(&list), "");
  QComboBox typed;
  // An editable list takes a text that none of its items has; this one has no items.
  typed.setEditable(true);
  TextSet(&typed, "45382000");
  EXPECT_EQ(TextOf(&typed), "45382000");
  QGroupBox box;
  TextSet(&box, "Тип");
  EXPECT_EQ(box.title(), QStringLiteral("Тип"));
  EXPECT_EQ(TextOf(&box), "Тип");
}

TEST(LxTextDeathTest, ATextSetOnOrReadFromAControlThatShowsNoneStopsATestRun) {
  // Checked first, so that a run without the variable stops here and not at a puzzling death
  // check.
  ASSERT_NE(std::getenv("TOLM_TESTING"), nullptr);
  QSlider bar;
  bar.setObjectName(QStringLiteral("TrackBarMonth"));
  // The pattern is matched against what the dying child process prints, so the message has to hold
  // the control's class and object name.
  EXPECT_DEATH(TextSet(&bar, "1"), "TextSet on a QSlider named \"TrackBarMonth\"");
  EXPECT_DEATH(TextOf(&bar), "TextOf on a QSlider");
  // A list that takes no typing takes only the text of one of its items.
  QComboBox list;
  list.setObjectName(QStringLiteral("ComboBoxType"));
  list.addItem(QStringLiteral("1"));
  EXPECT_DEATH(TextSet(&list, "2"), "TextSet on a QComboBox named \"ComboBoxType\"");
}
