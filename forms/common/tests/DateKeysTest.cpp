// The date keys of the editors that step dates, on the text and on a real field.
#include "forms/common/DateKeys.h"
#include "framework/storage/LxDate.h"
#include "platform/ui/UiText.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A step must carry over month and year ends and know leap years: 01.03.2016 less a day is
// 29.02.2016. Text that is no real date, such as 31.02.2017, comes back as it was under either
// sign.
TEST(DateKeys, StepsAValidDateAndLeavesAnyOtherText) {
  const struct {
    const char *Text;
    char Key;
    const char *After;
  } cases[] = {
      {"31.12.2016", '+', "01.01.2017"},
      {"01.03.2016", '-', "29.02.2016"},
      {"31.12.2017", '+', "01.01.2018"},
      {"01.01.2018", '-', "31.12.2017"},
      {"31.02.2017", '+', "31.02.2017"},
      {"31.02.2017", '-', "31.02.2017"},
      {"", '+', ""},
      {"05.03.2017", '7', "05.03.2017"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(kit::DateStepped(c.Text, c.Key), c.After) << c.Text << " " << c.Key;
  // The star ignores the text it is given, so even an impossible date turns into today's.
  EXPECT_EQ(kit::DateStepped("31.02.2017", '*'), DateTextToday("x"));
}

// Here a sign empties text that is no date, where DateStepped keeps it, and the star leaves the
// date alone.
TEST(DateKeys, PlusMinusVariantEmptiesWhatIsNoDate) {
  const struct {
    const char *Text;
    char Key;
    const char *After;
  } cases[] = {
      {"31.12.2017", '+', "01.01.2018"}, {"01.03.2016", '-', "29.02.2016"},
      {"32.01.2017", '-', ""},           {"", '+', ""},
      {"05.03.2017", '*', "05.03.2017"}, {"05.03.2017", '7', "05.03.2017"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(kit::DateSteppedOrEmpty(c.Text, c.Key), c.After) << c.Text << " " << c.Key;
}

TEST(DateKeys, FieldTakesTheKeysAndItsLabelFollows) {
  QLineEdit edit;
  QLabel info;
  kit::DateFieldSet(&edit, &info);
  EXPECT_EQ(QtToCp(info.text()), "ДД.ММ.ГГГГ");
  edit.setText(QStringLiteral("31.12.2016"));
  edit.setCursorPosition(10);
  QTest::keyClicks(&edit, QStringLiteral("+"));
  EXPECT_EQ(QtToCp(edit.text()), "01.01.2017");
  // 31.12.2016 was a Saturday, so a label left at the date before the step would fail here.
  EXPECT_EQ(QtToCp(info.text()), "Воскресенье");
  // Other keys meet the date filter: a full field without a selection takes no digit.
  QTest::keyClicks(&edit, QStringLiteral("5"));
  EXPECT_EQ(QtToCp(edit.text()), "01.01.2017");
  // Text set by code, with no key pressed, must also bring the label back to the format hint.
  edit.setText(QStringLiteral("31.02.2017"));
  EXPECT_EQ(QtToCp(info.text()), "ДД.ММ.ГГГГ");
  QTest::keyClicks(&edit, QStringLiteral("*"));
  EXPECT_EQ(QtToCp(edit.text()), DateTextToday("x"));
}

} // namespace
