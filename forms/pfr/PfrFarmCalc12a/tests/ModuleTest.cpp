// The built PfrFarmCalc12a as the register calls it: its version and entry points, the
// parameter line it keeps, the organisations module it binds whatever DllFirmSet names, and a
// run closed with Отменить that gives nothing back.
#include "forms/common/tests/KitFixture.h"
#include "framework/ui/LxText.h"
#include "testkit/ScriptedUser.h"

namespace {

class PfrFarm12aModuleTest : public TKitFixture {
protected:
  static std::string Text(QWidget *W, const std::string &Name) {
    return TextOf(ChildNamed(W, Name));
  }
};

TEST_F(PfrFarm12aModuleTest, TheRegisterMeetsTheFormsEntryPointsAndItsStoredParameter) {
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("PfrFarmCalc12a"));
  std::string version;
  Form.VersionYYYYMMDD(version);
  EXPECT_EQ(version, "20151119");
  // Every entry point of the generation but the kind change, and the templates folder's setter.
  std::vector<const char *> entries;
  for (const char *name : EntriesNoTemplates())
    if (std::string(name).rfind("VeveChange", 0) != 0)
      entries.push_back(name);
  entries.push_back("PathShablSet");
  EXPECT_EQ(EntriesDiffer(entries, {"VeveChangePossible", "VeveChange"}), "");
  // The parameter line is kept, not read, and given back cut to its buffer.
  const std::string param(2000, 'x');
  Form.ParamSet(param);
  std::string back;
  Form.ParamGet(back, 4096);
  EXPECT_EQ(back, param.substr(0, 1023));
}

TEST_F(PfrFarm12aModuleTest, AnOlderOrganisationsModuleNamedStillOpensTheCurrentOneAndCancelKeeps) {
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("PfrFarmCalc12a"));
  Form.DllFirmSet("Orgs07a.dll");
  const std::string ref = CardAdd("Иванов", {"Иванов", "Иван", "Иванович"});
  const TDocValues given = {"РСВ-2", ref, "2013", "0", "2", "20140210", "3"};
  TDocValues values = given;
  std::string firm, korrect, pack;
  User().In("FormMain").Then([&](QDialog *f) {
    firm = Text(f, "EditFirm");
    korrect = Text(f, "EditNumKorrect");
    pack = Text(f, "EditPach");
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(User().Pending(), 0u);
  // The card read through Orgs08a: the names of the person the register passed.
  EXPECT_EQ(firm, "Иванов Иван Иванович");
  EXPECT_EQ(korrect, "2");
  EXPECT_EQ(pack, "3");
  EXPECT_EQ(values, given);
}

} // namespace
