// The line rules of the 2013 form: a line needs one code, of either kind, where the head
// edition asks a month line for its income code and a line of no month for its deduction code.
#include "forms/ndfl2/common/LineRules.h"
#include "forms/ndfl2/IncomeCert13a/Tables.h"
#include "forms/ndfl2/common/FormStavka.h"
#include "forms/ndfl2/common/tests/SectionFixture.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>
#include <gtest/gtest.h>

namespace incomecert13a {
namespace {

using ndfl2::TSectionLine;

// Every code fits the rate "П" and the standard deductions "С".
class TBooks : public ndfl2::TCodeBooks {
public:
  std::string IncomeTax(const std::string &) const override { return "П"; }
  std::string IncomeReduction(const std::string &) const override { return "С"; }
  std::string DeductionTax(const std::string &) const override { return "П"; }
  std::string DeductionReduction(const std::string &) const override { return "С"; }
};

TEST(LineRules2013, FirstFindingAgainstTheHeadEdition) {
  struct TCase {
    TSectionLine Line;
    int Rule2013, RuleHead; // -1: the line passes
    const char *Focus2013;
  };
  const TCase cases[] = {
      {{"3", "", "", "", ""}, 0, 1, "ButtonPro"},
      {{"13", "", "", "", ""}, 0, 2, "ButtonDed"},
      {{"3", "", "", "126", "400"}, -1, 1, nullptr},
      {{"13", "2000", "100", "", ""}, -1, 2, nullptr},
      {{"13", "", "5", "", ""}, 0, 2, "ButtonDed"},
      {{"3", "2000", "", "", ""}, 6, 6, "EditProSum"},
      {{"3", "2000", "10", "126", "20"}, 12, 12, "EditDedSum"},
  };
  const TBooks books;
  for (const TCase &c : cases) {
    TSectionLine line = c.Line;
    ndfl2::LineNormalize(line);
    SCOPED_TRACE(line.Month + "/" + line.IncomeCode + "/" + line.IncomeSum + "/" +
                 line.DeductionCode + "/" + line.DeductionSum);
    const auto own = ndfl2::LineFindings(line, "П", books, ndfl2::LineRules2013);
    const auto head = ndfl2::LineFindings(line, "П", books);
    EXPECT_EQ(own.empty() ? -1 : own.front().Rule, c.Rule2013);
    EXPECT_EQ(head.empty() ? -1 : head.front().Rule, c.RuleHead);
    if (c.Focus2013 && !own.empty()) {
      EXPECT_STREQ(own.front().Focus, c.Focus2013);
      EXPECT_FALSE(own.front().Ask);
    }
  }
  const auto none = ndfl2::LineFindings({"3", "", "", "", ""}, "П", books, ndfl2::LineRules2013);
  ASSERT_FALSE(none.empty());
  EXPECT_EQ(none.front().Text,
            "\rНе указан код дохода или вычета!\r\rУкажите код или выберите его из справочника.\r");
}

// The 2013 line editor words its line of no month as its form does, "~", "Ё", "ё" and the
// grave accent move on as "+" does, never typed, and its height is fixed.
struct LineEditor2013Test : ndfl2::TSectionFixture {};

TEST_F(LineEditor2013Test, NoMonthItemAndMoveKeys) {
  const TBooks books;
  ndfl2::TFormP050JPDJ editor(books, Params);
  editor.Rules = &LineRules;
  std::string item;
  std::vector<std::string> after;
  QSize size, fixed;
  User().In("FormP050JPDJ").Then([&](QDialog *e) {
    size = e->size();
    fixed = QSize(e->minimumHeight(), e->maximumHeight());
    item = QtToCp(editor.ComboBoxMonth->itemText(12));
    for (const char *typed : {"~", "ё", "Ё", "`"}) {
      editor.EditPro->setFocus();
      QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, CpToQt(typed));
      QApplication::sendEvent(editor.EditPro, &key);
      after.push_back(QtToCp(e->focusWidget()->objectName()) + "|" +
                      QtToCp(editor.EditPro->text()));
    }
    editor.BitBtnCancel->click();
  });
  EXPECT_FALSE(editor.Execute("Добавление дохода/вычета", 1, "П"));
  EXPECT_EQ(item, "00 - Нет (для стандартных и имущественных вычетов)");
  for (const std::string &a : after)
    EXPECT_EQ(a.substr(a.size() - 1), "|") << a;
  EXPECT_NE(after[0].rfind("EditPro|", 0), 0u) << after[0];
  // At least 480 wide and 300 high, its height fixed.
  EXPECT_GE(size.width(), 480);
  EXPECT_GE(size.height(), 300);
  EXPECT_EQ(fixed, QSize(size.height(), size.height()));
}

// The 2013 line editor opens on the income sum when it adds a line as when it edits one, and on
// the deduction sum for a line of no month.
TEST_F(LineEditor2013Test, AnAddedLineOpensOnItsSum) {
  const TBooks books;
  ndfl2::TFormP050JPDJ editor(books, Params);
  editor.Rules = &LineRules;
  std::vector<std::string> focus;
  for (int month : {2, 12}) {
    editor.ComboBoxMonth->setCurrentIndex(month);
    User().In("FormP050JPDJ").Then([&](QDialog *e) {
      focus.push_back(QtToCp(e->focusWidget()->objectName()));
      editor.BitBtnCancel->click();
    });
    EXPECT_FALSE(editor.Execute("Добавление дохода/вычета", 1, "П"));
  }
  EXPECT_EQ(focus, (std::vector<std::string>{"EditProSum", "EditDedSum"}));
}

// The 2013 line editor stands 300 high, fixed, and at least 480 wide, its groups and buttons
// within that height.
TEST_F(LineEditor2013Test, FixedHeightAndLeastWidth) {
  const TBooks books;
  ndfl2::TFormP050JPDJ editor(books, Params);
  editor.Rules = &LineRules;
  QSize size, least, most, content;
  User().In("FormP050JPDJ").Then([&](QDialog *e) {
    size = e->size();
    least = e->minimumSize();
    most = e->maximumSize();
    content = e->layout()->minimumSize();
    editor.BitBtnCancel->click();
  });
  EXPECT_FALSE(editor.Execute("Добавление дохода/вычета", 1, "П"));
  EXPECT_EQ(size.height(), 300);
  EXPECT_EQ(least.height(), 300);
  EXPECT_EQ(most.height(), 300);
  EXPECT_EQ(least.width(), 480);
  EXPECT_GE(size.width(), 480);
  EXPECT_LE(content.height(), 300) << "the controls are squeezed";
}

} // namespace
} // namespace incomecert13a
