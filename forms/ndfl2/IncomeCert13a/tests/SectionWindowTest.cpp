// The section window of the 2013 form: no social deductions and no advance payments, the
// property notice as three fields of the section on the sums page in place of the list of
// notices; a notice alone gives the window content, so Cancel is locked.
#include "forms/ndfl2/IncomeCert13a/Tables.h"
#include "forms/ndfl2/common/FormStavka.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/tests/SectionFixture.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace incomecert13a {
namespace {

using ndfl2::TFormStavka;

struct SectionWindowTest : ndfl2::TSectionFixture {
  ndfl2::THeadVarNdfl2 Globals;
};

TEST_F(SectionWindowTest, TheWindowOfThe2013Form) {
  TFormStavka own(Globals, Params, "2014", 1, nullptr, ndfl2::Stavka2013);
  TFormStavka head(Globals, Params, "2014", 1);
  for (const char *name : {"EditSumSocial", "EditTaxAvans", "PanelUvedLxMasterBitBtnAdd"}) {
    EXPECT_EQ(own.findChild<QWidget *>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_NE(head.findChild<QWidget *>(QString::fromLatin1(name)), nullptr) << name;
  }
  EXPECT_EQ(own.PageControl1->count(), 3);
  EXPECT_EQ(head.PageControl1->count(), 4);
  EXPECT_EQ(head.EditRightNum, nullptr);
  ASSERT_NE(own.EditRightNum, nullptr);
}

TEST_F(SectionWindowTest, TheNoticeReadAndTakenBack) {
  TFormStavka form(Globals, Params, "2014", 1, nullptr, ndfl2::Stavka2013);
  ndfl2::TSection section;
  section.RateCode = "П";
  section.ValueSet("СИн", "12");
  section.ValueSet("СИд", "20140301");
  section.ValueSet("СИфнс", "7701");
  form.SectionSet(section);
  EXPECT_EQ(QtToCp(form.EditRightDate->text()), "01.03.2014");
  EXPECT_EQ(QtToCp(form.LabelRightDateInfo->text()), "Суббота");
  EXPECT_TRUE(form.CancelForbidden());
  form.EditRightDate->setText(QStringLiteral("15.04.2014"));
  form.EditRightNum->setText(QStringLiteral(" 13 "));
  User().In("FormStavka").Press("BitBtnOK");
  ASSERT_TRUE(form.Execute());
  EXPECT_EQ(form.Section().Value("СИд"), "20140415");
  EXPECT_EQ(form.Section().Value("СИн"), "13");
  EXPECT_EQ(form.Section().Value("СИфнс"), "7701");
}

// The memo names both codes of the selected line, an empty one too.
TEST_F(SectionWindowTest, MemoNamesBothCodesOfTheLine) {
  // The section window as the certificate editor opens it.
  TFormStavka form(Globals, Params, "2014", 1, nullptr, *CertEditor.Stavka);
  form.LineRulesSet(*CertEditor.LineRules);
  ndfl2::TSection section;
  section.RateCode = "П";
  section.ValueSet("НС%", "13");
  section.Lines = {{"5", "2000", "100.00", "", ""}, {"13", "", "", "126", "5.00"}};
  form.SectionSet(section);
  const auto memo = [&form](int Row) {
    form.Lines->RowSelect(Row);
    return QtToCp(form.MemoPD->toPlainText());
  };
  EXPECT_EQ(memo(0), "Доход: 2000 - \nВычет:  - ");
  EXPECT_EQ(memo(1), "Доход:  - \nВычет: 126 - ");
}

// An empty window may be cancelled until a notice number is typed.
TEST_F(SectionWindowTest, ANoticeNumberLocksCancel) {
  TFormStavka form(Globals, Params, "2014", 1, nullptr, ndfl2::Stavka2013);
  EXPECT_FALSE(form.CancelForbidden());
  EXPECT_TRUE(form.BitBtnCancel->isEnabled());
  form.EditRightNum->setText(QStringLiteral("5"));
  EXPECT_TRUE(form.CancelForbidden());
  EXPECT_FALSE(form.BitBtnCancel->isEnabled());
}

// The sums and taxes as the 2013 form words and orders them; the debt and the overpayment are
// only derived, shown read-only and kept with the section.
TEST_F(SectionWindowTest, SumsAndTaxesOfThe2013Form) {
  TFormStavka form(Globals, Params, "2014", 1, nullptr, SectionRow);
  std::vector<std::string> captions;
  for (QWidget *page : {form.PageControl1->widget(1), form.PageControl1->widget(2)}) {
    auto *grid = page->findChild<QGridLayout *>();
    for (int r = 1; r < grid->rowCount(); ++r)
      if (QLayoutItem *i = grid->itemAtPosition(r, 0); i && qobject_cast<QLabel *>(i->widget()))
        captions.push_back(QtToCp(static_cast<QLabel *>(i->widget())->text()));
  }
  EXPECT_EQ(captions,
            (std::vector<std::string>{"Общая сумма дохода", "Сумма стандартных вычетов",
                                      "Сумма имущественных вычетов", "Сумма прочих вычетов",
                                      "Облагаемая сумма", "Сумма дохода без примененных вычетов",
                                      "Налог исчисленный", "Налог удержанный",
                                      "Налог перечисленный", "Долг за налогоплательщиком (+)",
                                      "Налог, излишне удержанный налоговым агентом (-)"}));
  EXPECT_EQ(form.ComputedEdit("НД+"), nullptr);
  EXPECT_TRUE(form.Entered("НД-")->isReadOnly());
  EXPECT_EQ(QtToCp(form.Entered("УУ")->toolTip()), "Сумма фактическая");
  EXPECT_EQ(QtToCp(form.ComputedEdit("УУ")->toolTip()), "Сумма расчетная");
  form.Entered("НИ")->setText(QStringLiteral("1000"));
  form.Entered("НУ")->setText(QStringLiteral("1100"));
  EXPECT_EQ(QtToCp(form.Entered("НД-")->text()), "100");
  EXPECT_EQ(QtToCp(form.Entered("НД+")->text()), "0");
  std::vector<std::string> moved;
  User().In("FormStavka").Then([&](QDialog *w) {
    // "~" and "ё" move on as "+": from the notice's office to the taxes, from the
    // overpayment back to the rate.
    for (const auto &[page, from, typed] :
         {std::tuple<int, QWidget *, const char *>{1, form.EditRightFNS, "~"},
          {2, form.Entered("НД-"), "ё"}}) {
      form.PageControl1->setCurrentIndex(page);
      from->setFocus();
      QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, CpToQt(typed));
      QApplication::sendEvent(from, &key);
      moved.push_back(QtToCp(w->focusWidget()->objectName()));
    }
    ClickButton(w, "BitBtnOK");
  });
  ASSERT_TRUE(form.Execute());
  EXPECT_EQ(moved, (std::vector<std::string>{"EditTaxCount", "ButtonPDTax"}));
  EXPECT_EQ(form.Section().Value("НД-"), "100");
  const auto labels = form.findChildren<QLabel *>();
  EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                          [](QLabel *l) { return QtToCp(l->text()) == "Номер (код) ИФНС"; }));
}

// "*" copies the computed tax and moves on, but under sign 2 it does nothing in the withheld
// and transferred taxes: they stay "0" and keep the focus.
TEST_F(SectionWindowTest, StarInTheTaxesByTheSign) {
  struct TCase {
    int Sign;
    const char *Key;
    const char *Text;
    bool Stays;
  };
  const TCase cases[] = {
      {1, "НУ", "500", false}, {1, "НП", "700", false}, {2, "НУ", "0", true}, {2, "НП", "0", true}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(std::to_string(c.Sign) + " " + c.Key);
    TFormStavka form(Globals, Params, "2014", c.Sign, nullptr, SectionRow);
    form.show();
    form.PageControl1->setCurrentIndex(2);
    form.Entered("НИ")->setText(QStringLiteral("500"));
    if (c.Sign == 1)
      form.Entered("НУ")->setText(QStringLiteral("700"));
    QLineEdit *edit = form.Entered(c.Key);
    edit->setFocus();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Asterisk, Qt::NoModifier, QStringLiteral("*"));
    QApplication::sendEvent(edit, &key);
    EXPECT_EQ(QtToCp(edit->text()), c.Text);
    EXPECT_EQ(form.focusWidget() == edit, c.Stays);
  }
}

// The move keys jump between the pages of the 2013 window: from the memo to the sums, from
// the notice's tax office to the taxes, from the over-withheld tax back to the rate.
TEST_F(SectionWindowTest, MoveKeysBetweenThePages) {
  TFormStavka form(Globals, Params, "2014", 1, nullptr, SectionRow);
  form.show();
  const struct {
    int Page;
    QWidget *From;
    const char *Key;
    int PageAfter;
    QWidget *To;
  } cases[] = {
      {0, form.MemoPD, "+", 1, form.Entered("УУ")},
      {1, form.EditRightFNS, "~", 2, form.Entered("НИ")},
      {2, form.Entered("НД-"), "`", 0, form.ButtonPDTax},
      {1, form.EditRightNum, "+", 1, form.EditRightFNS},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.From->objectName().toStdString());
    form.PageControl1->setCurrentIndex(c.Page);
    c.From->setFocus();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, CpToQt(c.Key));
    QApplication::sendEvent(c.From, &key);
    EXPECT_EQ(form.PageControl1->currentIndex(), c.PageAfter);
    EXPECT_EQ(form.focusWidget(), c.To);
  }
  // The keys that move are never typed.
  EXPECT_EQ(QtToCp(form.EditRightFNS->text()), "");
  EXPECT_EQ(QtToCp(form.EditRightNum->text()), "");
}

} // namespace
} // namespace incomecert13a
