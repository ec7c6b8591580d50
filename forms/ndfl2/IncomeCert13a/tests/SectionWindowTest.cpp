// The section window of the 2013 form: no social deductions and no advance payments, the
// property notice as three fields of the section on the sums page in place of the list of
// notices; a notice alone gives the window content, so Cancel is locked.
#include "forms/ndfl2/common/FormStavka.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/tests/SectionFixture.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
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

// An empty window may be cancelled until a notice number is typed.
TEST_F(SectionWindowTest, ANoticeNumberLocksCancel) {
  TFormStavka form(Globals, Params, "2014", 1, nullptr, ndfl2::Stavka2013);
  EXPECT_FALSE(form.CancelForbidden());
  EXPECT_TRUE(form.BitBtnCancel->isEnabled());
  form.EditRightNum->setText(QStringLiteral("5"));
  EXPECT_TRUE(form.CancelForbidden());
  EXPECT_FALSE(form.BitBtnCancel->isEnabled());
}

} // namespace
} // namespace incomecert13a
