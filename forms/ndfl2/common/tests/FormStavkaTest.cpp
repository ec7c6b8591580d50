// The section window as the user works it: a line added through its editor, a notification
// through its dialog, the sums and taxes computed as they are typed, and the section taken
// back. Without the reference books no code fits the rate, which the line editor asks about.
#include "forms/ndfl2/common/FormStavka.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using ndfl2::TFormStavka;

std::string Text(QWidget *W, const char *Name) {
  return QtToCp(static_cast<QLineEdit *>(ChildNamed(W, Name))->text());
}
void Type(QWidget *W, const char *Name, const std::string &Value) {
  auto *e = static_cast<QLineEdit *>(ChildNamed(W, Name));
  e->setText(CpToQt(Value));
}

struct FormStavkaTest : ::testing::Test {
  FormStavkaTest() { LxMsgInstall(); }
  ~FormStavkaTest() override {
    EXPECT_EQ(User().Pending(), 0u);
    User().Reset();
  }
  static TScriptedUser &User() { return TScriptedUser::Get(); }
  ndfl2::THeadVarNdfl2 Globals;
};

TEST_F(FormStavkaTest, LineNoticeAndSumsOfASection) {
  TFormStavka form(Globals, "2017", 1);
  ndfl2::TSection section;
  section.RateCode = "П";
  section.ValueSet("НС%", "13");
  form.SectionSet(section);
  std::map<std::string, std::string> seen;
  User()
      .In("FormStavka")
      .Then([&](QDialog *w) {
        ClickButton(w, "PanelPDLxMasterBitBtnAdd");
        seen["full"] = Text(w, "EditSumFullCalc");
        ClickButton(w, "PanelUvedLxMasterBitBtnAdd");
        Type(w, "EditSumFull", "1003.85");
        Type(w, "EditSum", "1003.85");
        seen["tax"] = Text(w, "EditTaxCountCalc");
        Type(w, "EditTaxCount", "131");
        Type(w, "EditTax", "100");
        seen["minus"] = Text(w, "EditTaxMinusCalc");
        seen["plus"] = Text(w, "EditTaxPlusCalc");
        ClickButton(w, "BitBtnOK");
      })
      .In("FormP050JPDJ")
      .Then([](QDialog *e) {
        static_cast<QComboBox *>(ChildNamed(e, "ComboBoxMonth"))->setCurrentIndex(2);
        Type(e, "EditPro", "2000");
        Type(e, "EditProSum", "1003.85");
        ClickButton(e, "BitBtnOK");
      })
      .In("Внимание!")
      .Then([&](QDialog *b) { b->done(mrCancel); }) // Оставить так: the books are missing
      .In("FormStavUved")
      .Then([](QDialog *d) {
        static_cast<QComboBox *>(ChildNamed(d, "ComboBox1"))->setCurrentIndex(0);
        Type(d, "EditFNS", "7701");
        Type(d, "EditNum", "15");
        Type(d, "EditDate", "01.03.2017");
        ClickButton(d, "BitBtnOK");
      });
  ASSERT_TRUE(form.Execute());
  EXPECT_EQ(seen["full"], "1003.85");
  EXPECT_EQ(seen["tax"], "131"); // 130.5005
  EXPECT_EQ(seen["plus"], "31");
  EXPECT_EQ(seen["minus"], "0");
  const ndfl2::TSection &s = form.Section();
  EXPECT_EQ(s.Lines, (std::vector<ndfl2::TSectionLine>{{"3", "2000", "1003.85", "", ""}}));
  EXPECT_EQ(s.Notices, (std::vector<ndfl2::TSectionNotice>{{"1", "7701", "15", "20170301"}}));
  EXPECT_EQ(s.Value("УУ"), "1003.85");
  EXPECT_EQ(s.Value("НИ"), "131");
  EXPECT_EQ(s.Value("НУ"), "100");
}

// Twelve months of a salary at once: the grid's sums set by its function, one line a month.
TEST_F(FormStavkaTest, MonthsFromTheGrid) {
  TFormStavka form(Globals, "2017", 1);
  std::string total;
  User()
      .In("FormStavka")
      .Then([](QDialog *w) {
        ClickButton(w, "BitBtnPDAddMonth"); // no rate yet
        ClickButton(w, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then([](QDialog *b) { b->done(mrOK); });
  EXPECT_FALSE(form.Execute());

  ndfl2::TSection section;
  section.RateCode = "П";
  section.ValueSet("НС%", "13");
  form.SectionSet(section);
  User()
      .In("FormStavka")
      .Then([](QDialog *w) {
        ClickButton(w, "BitBtnPDAddMonth");
        ClickButton(w, "BitBtnOK");
      })
      .In("FormP050JM12")
      .Then([&total](QDialog *g) {
        Type(g, "EditPro", "2000");
        Type(g, "EditFun", "1000");
        ClickButton(g, "BitBtnFunSet");
        Type(g, "EditProSum12", "1500");
        total = Text(g, "EditProSumResult");
        ClickButton(g, "BitBtnOK");
      })
      .In("Внимание!")
      .Then([](QDialog *b) { b->done(mrCancel); }); // Оставить так: the books are missing
  ASSERT_TRUE(form.Execute());
  EXPECT_EQ(total, "12500.00");
  const auto &lines = form.Section().Lines;
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], (ndfl2::TSectionLine{"1", "2000", "1000.00", "", ""}));
  EXPECT_EQ(lines[11], (ndfl2::TSectionLine{"12", "2000", "1500.00", "", ""}));
  EXPECT_EQ(form.Computed().Full, "12500.00");
}

} // namespace
