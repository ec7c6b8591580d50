// The program's text of a line edit: what a set leaves, whether or not the edit showed that
// text already.
#include "framework/ui/LxText.h"

#include "platform/ui/UiText.h"

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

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
    ASSERT_EQ(QtToCp(edit.text()), "12.50") << c.Name;
    TextSet(&edit, "12.50");
    EXPECT_EQ(StateOf(edit), (TEditState{"12.50", 0, false, false, false})) << c.Name;
  }
  QLineEdit edit;
  TextSet(&edit, "12.50");
  TextSet(&edit, "7");
  EXPECT_EQ(StateOf(edit), (TEditState{"7", 0, false, false, false}));
}

} // namespace
