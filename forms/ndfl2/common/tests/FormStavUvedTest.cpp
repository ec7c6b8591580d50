/*
 * Checks the notification dialog by filling its fields, running FieldsCheck and reading the result
 * back through Notice. Answers to the check's questions are queued before the call, and the
 * question texts are then read from Calls in the order asked. The size test instead queues its
 * step on TScriptedUser and shows the window through Execute.
 */
#include "forms/ndfl2/common/FormStavUved.h"

#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using ndfl2::TFormStavUved;

struct FormStavUvedTest : ::testing::Test {
  // An answer left in the queue fails the test, so a question that was expected but not asked is
  // caught here.
  ~FormStavUvedTest() override { EXPECT_EQ(User.Pending(), 0u); }
  TScriptedPrompt User;
};

TEST_F(FormStavUvedTest, NoticeInAndOut) {
  TFormStavUved form;
  // The date goes in as 20170301, shows as 01.03.2017 and must come back unchanged.
  form.NoticeSet({"3", "7701", "15", "20170301"});
  EXPECT_EQ(QtToCp(form.EditDate->text()), "01.03.2017");
  EXPECT_EQ(QtToCp(form.Memo1->toPlainText()),
            "О праве на уменьшение налога на фиксированные авансовые платежи");
  EXPECT_TRUE(form.FieldsCheck());
  EXPECT_EQ(form.Notice(), (ndfl2::TSectionNotice{"3", "7701", "15", "20170301"}));
  // Letters do not go into the tax office code.
  form.EditFNS->clear();
  QTest::keyClicks(form.EditFNS, QStringLiteral("77a1"));
  EXPECT_EQ(QtToCp(form.EditFNS->text()), "771");
}

// As the section window shows it: 520 by 240, no smaller, the longest kind chosen; "Отменить"
// 8 pixels from the right edge of the bottom panel, which spans the window.
TEST_F(FormStavUvedTest, ShownAtItsOwnSize) {
  TFormStavUved form;
  form.NoticeSet({"3", "7701", "15", "20170301"});
  QSize size, least;
  // Starting at -1 makes a missing panel fail the checks below.
  int panelRight = -1, cancelGap = -1;
  TScriptedUser::Get().In("FormStavUved").Then([&](QDialog *d) {
    size = d->size();
    least = d->minimumSize();
    const QWidget *panel = d->findChild<QWidget *>(QStringLiteral("PanelDown"));
    if (panel) {
      panelRight = panel->x() + panel->width();
      cancelGap = panel->width() - (form.BitBtnCancel->x() + form.BitBtnCancel->width());
    }
    // Closing with 2 makes Execute return false.
    d->done(2);
  });
  EXPECT_FALSE(form.Execute());
  EXPECT_EQ(size, QSize(520, 240));
  EXPECT_EQ(least, QSize(520, 240));
  EXPECT_EQ(panelRight, 520);
  EXPECT_EQ(cancelGap, 8);
}

TEST_F(FormStavUvedTest, EmptyFieldsAskedInOrder) {
  TFormStavUved form;
  // Every question kept: four questions, then accepted.
  for (int i = 0; i < 4; ++i)
    User.Answer(mrCancel);
  EXPECT_TRUE(form.FieldsCheck());
  // Stops here on a wrong count, as Calls[3] would be out of range.
  ASSERT_EQ(User.Calls.size(), 4u);
  EXPECT_EQ(User.Calls[0].Text, "\rПоле \"Тип уведомления\" не заполнено!\r");
  EXPECT_EQ(User.Calls[3].Text, "\rПоле \"Дата уведомления\" не заполнено!\r");
  // Вернуться at the first question stops there.
  User.Calls.clear();
  // Calls was emptied first, otherwise the count below would be 5.
  User.Answer(mrOK);
  EXPECT_FALSE(form.FieldsCheck());
  EXPECT_EQ(User.Calls.size(), 1u);
}

TEST_F(FormStavUvedTest, DateMustBeADate) {
  TFormStavUved form;
  form.NoticeSet({"1", "7701", "15", ""});
  // April has 30 days; the other fields are filled, so only the date is questioned.
  form.EditDate->setText(QStringLiteral("31.04.2017"));
  User.Answer(mrOK);
  EXPECT_FALSE(form.FieldsCheck());
  ASSERT_EQ(User.Calls.size(), 1u);
  EXPECT_EQ(User.Calls[0].Text, "\rОшибка в поле \"Дата уведомления\"!\r");
  form.EditDate->setText(QStringLiteral("30.04.2017"));
  EXPECT_TRUE(form.FieldsCheck());
  EXPECT_EQ(form.Notice().Date, "20170430");
}

} // namespace
