// The built module through the register's own wrapper: its version, its log line, the
// organisations module it binds whatever the register names, and a cancelled document that
// gives nothing back.
#include "forms/common/tests/KitFixture.h"
#include "framework/ui/LxText.h"

#include <QDialog>

namespace {

class ContribExportsTest : public TKitFixture {};

TEST_F(ContribExportsTest, ExecuteOfTheBuiltModule) {
  Settings.DllFirm = "Orgs07a.dll"; // whatever the register names, Orgs08a is bound
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("InsuranceContrib17a"));
  std::string version;
  Form.VersionYYYYMMDD(version);
  EXPECT_EQ(version, "20180726");
  const std::string ref = CardAdd("Ромашка");
  TDocValues values = {"РСВ за 1 квартал", ref, "2017", "21", "2", "20170420", "7"};
  const TDocValues before = values;
  std::string num;
  User().In("FormMain").Then([&num](QDialog *f) {
    num = TextOf(ChildNamed(f, "EditNum"));
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(num, "2"); // the status slot carries the correction number
  EXPECT_EQ(values, before);
  const std::string log = LogText();
  EXPECT_NE(log.find("InsuranceContrib17a: (0) .................... Версия=20180726\r\n"),
            std::string::npos)
      << log;
}

} // namespace
