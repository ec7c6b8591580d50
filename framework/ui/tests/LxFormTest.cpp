/*
 * Checks window font choice, file filters, hints, key preview, maximised showing and the image
 * list. The font and filter functions are plain and run from tables of cases. The window tests
 * show real forms, so they need a running QApplication and a screen, and they wait for activation
 * or process events before reading state that changes later. Hints and keys are sent as Qt events,
 * and the results are read back from the widgets.
 */
#include "framework/ui/LxForm.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The order of preference lies inside LxFormFontChoose, not in the installed list: "MS Sans Serif"
// beats the "Arial" listed before it, while "arial" wins once neither Sans Serif is there.
TEST(LxForm, FontChoiceTakesTheFirstInstalledOfTheList) {
  const struct {
    std::vector<std::string> Installed;
    std::string Expected;
  } cases[] = {
      {{"Arial", "MS Sans Serif", "Tahoma"}, "MS Sans Serif"},
      {{"Arial", "Microsoft Sans Serif", "MS Sans Serif"}, "Microsoft Sans Serif"},
      {{"arial", "DejaVu Sans"}, "arial"}, // spelt as the installed list spells it
      {{"DejaVu Sans", "Liberation Sans"}, "Liberation Sans"},
      {{"Noto Serif"}, ""},
      {{"DejaVu Sans", "Tahoma"}, ""}, // none of the list: the window keeps its own
      {{}, ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(LxFormFontChoose(c.Installed), c.Expected);
}

// The filter string alternates caption and patterns, split at "|". Brackets inside a caption stay
// as text, so a second pair is appended for Qt, with spaces for semicolons: "*.bat; *.exe" ends as
// "(*.bat *.exe)".
TEST(LxForm, FileFiltersPutThePatternsIntoTheLastBrackets) {
  const struct {
    const char *Filter;
    std::vector<const char *> Expected;
  } cases[] = {
      {"(*.LXB) LXB-файлы|*.LXB", {"(*.LXB) LXB-файлы (*.LXB)"}},
      {"Все файлы (*.*)|*.*|Исполняемые все(*.bat, *.exe)|*.bat; *.exe",
       {"Все файлы (*.*) (*.*)", "Исполняемые все(*.bat, *.exe) (*.bat *.exe)"}},
      {"", {}},
  };
  for (const auto &c : cases) {
    QStringList expected;
    for (const char *f : c.Expected)
      expected << CpToQt(f);
    EXPECT_EQ(LxFileFilters(c.Filter), expected) << c.Filter;
  }
}

TEST(LxForm, MainFormGetsTheSuiteFontAndItsStatusBarFollowsHints) {
  // Installed fonts differ between machines, so the expected family is worked out here from the
  // real list. With an empty choice the font checks further down are skipped.
  std::vector<std::string> installed;
  for (const QString &f : QFontDatabase::families())
    installed.push_back(QtToCp(f));
  const std::string chosen = LxFormFontChoose(installed);

  TLxFormMain form;
  auto *button = new QPushButton(CpToQt("Добавить"), &form);
  HintSet(button, "Добавить карточку");
  auto *lay = new QVBoxLayout(&form);
  lay->addWidget(button);
  form.resize(300, 200);
  form.show();
  form.activateWindow();
  // Activation arrives later than the call that asks for it, and hints go to the active window, so
  // nothing after this holds until the wait succeeds.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  if (!chosen.empty()) {
    EXPECT_EQ(QtToCp(form.font().family()), chosen);
    EXPECT_EQ(form.font().pointSize(), 8);
    EXPECT_TRUE(form.font().bold());
    EXPECT_TRUE(button->font().bold());
  }
  EXPECT_EQ(form.StatusBarLx->objectName(), QStringLiteral("StatusBarLx"));
  EXPECT_EQ(form.ApplicationEventsLx->objectName(), QStringLiteral("ApplicationEventsLx"));
  // The bar stays at the bottom and the form's layout keeps above it.
  form.resize(400, 260);
  // Pending resize and layout events must run before the geometry is read. QRect::bottom() is the
  // last row inside, so a height of 260 gives 259.
  QApplication::processEvents();
  EXPECT_EQ(form.StatusBarLx->geometry().bottom(), form.height() - 1);
  EXPECT_EQ(form.StatusBarLx->width(), form.width());
  EXPECT_LE(button->geometry().bottom(), form.StatusBarLx->y());

  QStatusTipEvent tip(button->statusTip());
  QApplication::sendEvent(button, &tip);
  EXPECT_EQ(QtToCp(form.StatusBarLx->currentMessage()), "Добавить карточку");
  EXPECT_EQ(QtToCp(button->toolTip()), "Добавить карточку");

  // Only the active window follows the hint.
  TLxFormMain other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  QStatusTipEvent tip2(CpToQt("Удалить карточку"));
  // The event still goes to the button of the first form, yet the text lands in the bar of the
  // active one, and the first bar keeps its old message.
  QApplication::sendEvent(button, &tip2);
  EXPECT_EQ(QtToCp(other.StatusBarLx->currentMessage()), "Удалить карточку");
  EXPECT_EQ(QtToCp(form.StatusBarLx->currentMessage()), "Добавить карточку");
}

// A window that moves on at "+" and takes "*" only in its second edit.
class TPreviewForm : public TLxForm {
public:
  TPreviewForm() {
    auto *layout = new QVBoxLayout(this);
    // The reference to the pointer lets the loop fill the array itself. The edits are children of
    // the form, which deletes them.
    for (QLineEdit *&e : Edits) {
      e = new QLineEdit(this);
      layout->addWidget(e);
    }
    KeyPreviewEnable();
  }
  QLineEdit *Edits[3];
  std::vector<QWidget *> Seen;

protected:
  // Returning true takes the key, so the edit never receives it; false lets it through. The
  // control is recorded before any decision, so Seen also lists keys that were let through.
  bool KeyPreview(QWidget *Control, QKeyEvent *Event) override {
    Seen.push_back(Control);
    if (Event->text() == QStringLiteral("+")) {
      FocusNext(Control);
      return true;
    }
    return Event->text() == QStringLiteral("*") && Control == Edits[1];
  }
};

TEST(LxForm, KeyPreviewSeesTheKeysOfItsControlsFirst) {
  TPreviewForm form;
  form.show();
  form.Edits[0]->setFocus();
  QTest::keyClicks(form.Edits[0], QStringLiteral("1+"));
  EXPECT_EQ(form.Edits[0]->text(), QStringLiteral("1"));
  // QWidget::focusWidget() gives the form's own focus child even while the window is inactive, so
  // no wait for activation is needed.
  EXPECT_EQ(form.focusWidget(), form.Edits[1]);
  QTest::keyClicks(form.Edits[1], QStringLiteral("2*"));
  EXPECT_EQ(form.Edits[1]->text(), QStringLiteral("2"));
  QTest::keyClicks(form.Edits[2], QStringLiteral("*"));
  EXPECT_EQ(form.Edits[2]->text(), QStringLiteral("*"));
  // Only this window's controls are previewed.
  QLineEdit other;
  other.show();
  form.Seen.clear();
  QTest::keyClicks(&other, QStringLiteral("+"));
  EXPECT_EQ(other.text(), QStringLiteral("+"));
  EXPECT_TRUE(form.Seen.empty());
}

// A window shown maximised without the modal point (showMaximized) covers the screen before it
// shows: where nothing maximises it, its normal place is what the screen sees.
TEST(LxForm, AMaximisedShowCoversTheScreen) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  TLxFormMain form;
  form.resize(300, 200);
  form.showMaximized();
  EXPECT_TRUE(form.isMaximized());
  EXPECT_EQ(form.normalGeometry(), screen);
  TLxForm plain;
  plain.resize(300, 200);
  plain.show();
  EXPECT_EQ(plain.size(), QSize(300, 200));
}

TEST(LxImageList, ChainNumberingLookupAndClear) {
  TLxImageList list;
  QPixmap a(4, 4), b(4, 4), c(4, 4);
  // e1 numbered 7 followed by one numbered 9, then an entry 0 before them.
  auto *e2 = list.ImageAdd(9, &c, false, 0x00FF00, nullptr);
  auto *e1 = list.ImageAdd(7, &b, false, 0x0000FF, e2);
  auto *e0 = list.ImageAdd(0, &a, false, 0xFF00FF, e1);
  EXPECT_EQ(e1->Index, 1);
  EXPECT_EQ(e2->Index, 2);
  // ImageAdd returns the new entry without hooking it to the head, so the caller links the chain
  // before any lookup.
  list.Head.Next = e0;

  // Both outputs start with values of their own, so that a miss is seen to overwrite them with
  // null and 0.
  QPixmap *bitmap = &a;
  int colour = 5;
  list.ImageGet(2, bitmap, colour);
  EXPECT_EQ(bitmap, &c);
  EXPECT_EQ(colour, 0x00FF00);
  list.ImageGet(-1, bitmap, colour); // the head's own index finds nothing
  EXPECT_EQ(bitmap, nullptr);
  EXPECT_EQ(colour, 0);
  list.ImageGet(3, bitmap, colour);
  EXPECT_EQ(bitmap, nullptr);

  list.Clear();
  EXPECT_EQ(list.Head.Next, nullptr);
  EXPECT_EQ(list.Head.Index, -1);
  auto *owned = new QPixmap(2, 2);
  // The inner call runs first and its entry 5 is renumbered to 1, which is why index 1 finds it
  // and index 2 finds nothing.
  list.Head.Next = list.ImageAdd(0, owned, true, 1, list.ImageAdd(5, &a, false, 2, nullptr));
  list.ImageGet(0, bitmap, colour);
  EXPECT_EQ(bitmap, owned);
  list.ImageGet(1, bitmap, colour);
  EXPECT_EQ(bitmap, &a);
  list.ImageGet(2, bitmap, colour);
  EXPECT_EQ(bitmap, nullptr);
}

} // namespace
