// The lines of the 2010 form: the line editor's rules without the codes' rules, its month of
// none worded as the form words it; the grid's functions, "*" in a month's deduction taking that
// month's income, and the keys that move on as Tab does.
#include "forms/ndfl2/IncomeCert10a/tests/EditorFixture.h"
#include "forms/ndfl2/common/CodeRefs.h"
#include "forms/ndfl2/common/FormP050JM12.h"
#include "forms/ndfl2/common/FormStavka.h"
#include "forms/ndfl2/common/LineRules.h"
#include "testkit/ScriptedUser.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QTest>

namespace incomecert10a {
namespace {

using ndfl2::TSectionLine;

struct Lines10aTest : TEditorFixture {
  ~Lines10aTest() override { EXPECT_EQ(User().Pending(), 0u); }
  static TScriptedUser &User() { return TScriptedUser::Get(); }
  const ndfl2::TDbfCodes Books{System + "Profit.mod", System + "Deduct.mod", "20100101", true};
  static std::string Text(QWidget *W, const char *Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(W, Name))->text());
  }
  // A key typed as its text into a control of a shown window.
  static void Typed(QWidget *W, const char *Name, const char *Key) {
    QWidget *c = ChildNamed(W, Name);
    c->setFocus();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, CpToQt(Key));
    QApplication::sendEvent(c, &key);
  }
};

// The rules of the codes against the rate and each other are not the 2010 form's.
TEST_F(Lines10aTest, TheLineRulesOfTheForm) {
  struct TCase {
    TSectionLine Line;
    int Head, Form; // the first rule failed, -1 for none
  } cases[] = {
      {{"3", "1010", "1000", "", ""}, 3, -1},      // dividends at "П"
      {{"3", "2000", "1000", "601", "10"}, 4, -1}, // a deduction of another rate
      {{"3", "2760", "1000", "103", "10"}, 5, -1}, // a deduction that does not go with it
      {{"13", "", "", "", "400"}, 2, 0},           // no code at all: one rule for both halves
      {{"3", "", "", "", ""}, 1, 0},
      {{"3", "2000", "0", "", ""}, 6, 6}, // an income without its sum
      {{"3", "2000", "999.99", "103", "1000.00"}, 12, 12},
  };
  for (const TCase &c : cases) {
    TSectionLine line = c.Line;
    ndfl2::LineNormalize(line);
    for (const auto &[rules, rule] :
         {std::pair{&ndfl2::LineRulesHead, c.Head}, std::pair{&ndfl2::LineRules2010, c.Form}}) {
      const auto found = ndfl2::LineFindings(line, "П", Books, *rules);
      EXPECT_EQ(found.empty() ? -1 : found.front().Rule, rule)
          << c.Line.Month << "/" << c.Line.IncomeCode << "/" << c.Line.DeductionCode
          << (rules == &ndfl2::LineRules2010 ? " 2010" : " head");
    }
  }
}

TEST_F(Lines10aTest, TheLineEditorsMonthOfNone) {
  ndfl2::TFormP050JPDJ editor(Books, Params);
  editor.Rules = &ndfl2::LineRules2010;
  std::string item, moved, opened, selected;
  QSize size, least, fixed;
  std::vector<int> tops;
  User().In("FormP050JPDJ").Then([&](QDialog *l) {
    size = l->size();
    least = l->minimumSizeHint();
    fixed = QSize(l->minimumHeight(), l->maximumHeight());
    for (const char *name :
         {"GroupBoxMonth", "GroupBoxPro", "GroupBoxDed", "BitBtnLoad", "BitBtnSave", "BitBtnOK"})
      tops.push_back(ChildNamed(l, name)->mapTo(l, QPoint(0, 0)).y());
    opened = QtToCp(l->focusWidget()->objectName());
    selected = QtToCp(static_cast<QLineEdit *>(ChildNamed(l, "EditProSum"))->selectedText());
    item = QtToCp(static_cast<QComboBox *>(ChildNamed(l, "ComboBoxMonth"))->itemText(12));
    Typed(l, "EditPro", "ё");
    moved = QtToCp(l->focusWidget()->objectName());
    ClickButton(l, "BitBtnCancel");
  });
  editor.LineSet({"1", "2000", "1.00", "", ""});
  EXPECT_FALSE(editor.Execute("Добавление дохода/вычета", 1, "П"));
  EXPECT_EQ(item, "00 - Нет (для стандартных и имущественных вычетов)");
  // A line added from the selected one opens on its sum, selected: what is typed replaces it.
  EXPECT_EQ(opened, "EditProSum");
  EXPECT_EQ(selected, "1.00");
  EXPECT_NE(moved, "EditPro");
  EXPECT_EQ(Text(&editor, "EditPro"), "2000") << "the key is not typed";
  // At least 480 wide and 300 high, its height fixed; never below what its controls need.
  EXPECT_GE(size.width(), 480);
  EXPECT_EQ(size.height(), std::max(300, least.height()));
  EXPECT_EQ(fixed, QSize(size.height(), size.height()));
  // From the top: the month, the income, the deduction, the remembered line's two buttons side
  // by side, then the closing buttons.
  ASSERT_EQ(tops.size(), 6u);
  EXPECT_LT(tops[0], tops[1]);
  EXPECT_LT(tops[1], tops[2]);
  EXPECT_LT(tops[2], tops[3]);
  EXPECT_EQ(tops[3], tops[4]);
  EXPECT_LT(tops[4], tops[5]);
}

// Set 1000, multiply by 1.5, add -500: the income months only; "*" in a deduction takes the
// month's income, in an income the month before's; "/" does nothing and no legend tells of it.
TEST_F(Lines10aTest, TheGridsFunctionsAndKeys) {
  ndfl2::TFormP050JM12 grid(Books, Params);
  grid.Rules = &ndfl2::LineRules2010;
  std::vector<std::string> seen;
  std::string slashed;
  bool legend = false;
  std::vector<std::string> hints;
  QSize size, least;
  User().In("FormP050JM12").Then([&](QDialog *g) {
    size = g->size();
    least = g->minimumSizeHint();
    TypeInto(g, "EditPro", "2760");
    TypeInto(g, "EditDed", "503");
    TypeInto(g, "EditDedSum4", "7.00");
    for (const auto &[fun, number] :
         {std::pair{"BitBtnFunSet", "1000"}, std::pair{"BitBtnFunMul", "1.5"},
          std::pair{"BitBtnFunAdd", "-500"}}) {
      TypeInto(g, "EditFun", number);
      ClickButton(g, fun);
      seen.push_back(Text(g, "EditProSum12") + " " + Text(g, "EditProSumResult") + " " +
                     Text(g, "EditDedSum4"));
    }
    TypeInto(g, "EditProSum2", "300.00");
    Typed(g, "EditProSum3", "*");
    Typed(g, "EditDedSum2", "*");
    seen.push_back(Text(g, "EditProSum3") + " " + Text(g, "EditDedSum2"));
    Typed(g, "EditDedSum2", "~");
    seen.push_back(QtToCp(g->focusWidget()->objectName()));
    Typed(g, "EditDedSum5", "/");
    slashed = Text(g, "EditDedSum5");
    for (int i = 0; i < 4; ++i)
      legend = legend || !ChildNamed(g, ("LabelSumRem" + std::to_string(i)).c_str())->isHidden();
    for (const char *name : {"ButtonDed", "EditPro", "BitBtnFunMul", "BitBtnSave", "GroupBoxCode",
                             "GroupBoxMonth", "GroupBoxFun"})
      hints.push_back(QtToCp(ChildNamed(g, name)->toolTip()));
    ClickButton(g, "BitBtnOK");
  });
  ASSERT_TRUE(grid.Execute("Добавление доходов и вычетов по месяцам", "П"));
  EXPECT_EQ(seen,
            (std::vector<std::string>{"1000.00 12000.00 7.00", "1500.00 18000.00 7.00",
                                      "1000.00 12000.00 7.00", "300.00 300.00", seen.back()}));
  EXPECT_NE(seen.back(), "EditDedSum2");
  EXPECT_EQ(slashed, "0.00") << "\"/\" is no key of the 2010 grid";
  EXPECT_FALSE(legend) << "no legend of keys the grid has not";
  // Wider than its 480, so the longest names of the books read whole in their four lines.
  EXPECT_GT(size.width(), 480);
  EXPECT_GE(size.height(), 483);
  EXPECT_GE(size.height(), least.height()) << "the months' fields keep their room";
  EXPECT_LE(size.height(), 768);
  EXPECT_EQ(hints, (std::vector<std::string>{"Выбор кода из справочника", "Поле ручного ввода кода",
                                             "Умножить сумму каждого месяца на число-значение",
                                             "Запомнить значения для последующего восстановления",
                                             "Коды доходов и вычетов", "Суммы по месяцам",
                                             "Дополнительные функции"}));
  const std::vector<TSectionLine> lines = grid.Lines();
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[1], (TSectionLine{"2", "2760", "300.00", "503", "300.00"}));
  EXPECT_EQ(lines[3], (TSectionLine{"4", "2760", "1000.00", "503", "7.00"}));
}

// The grid's deduction button takes the focus once an income code is chosen; a picker closed
// without a choice leaves it on the income button.
TEST_F(Lines10aTest, TheGridsFocusAfterTheIncomePicker) {
  ndfl2::TFormP050JM12 grid(Books, Params);
  grid.Rules = &ndfl2::LineRules2010;
  std::vector<std::string> focus;
  User()
      .In("FormP050JM12")
      .Then([&](QDialog *g) {
        for (int i = 0; i < 2; ++i) {
          ClickButton(g, "ButtonPro");
          focus.push_back(QtToCp(g->focusWidget()->objectName()) + " " + Text(g, "EditPro"));
        }
        ClickButton(g, "BitBtnCancel");
      })
      .In("Виды доходов")
      .Then([](QDialog *d) { ClickButton(d, "BitBtnCancel"); })
      .In("Виды доходов")
      .Then([](QDialog *d) {
        ndfl2::TDBF_View *l = static_cast<ndfl2::TFormDBF_ *>(d)->ListView();
        QTest::keyClick(l->ListBox, '2'); // opens the quick search
        l->EditSearch->setText(QStringLiteral("2010"));
        ClickButton(d, "BitBtnOK");
      });
  EXPECT_FALSE(grid.Execute("Добавление доходов и вычетов по месяцам", "П"));
  EXPECT_EQ(focus, (std::vector<std::string>{"ButtonPro ", "ButtonDed 2010"}));
}

} // namespace
} // namespace incomecert10a
