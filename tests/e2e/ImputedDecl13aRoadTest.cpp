// The road of the 2013 imputed income tax declaration in ImputedDecl13a, to the 2015 kind.
#include "tests/e2e/EnvdRoad13.h"

namespace {

using namespace tolm::e2e;

class ImputedDecl13aRoadTest : public TEnvdRoad13 {
protected:
  ImputedDecl13aRoadTest() : TEnvdRoad13("ImputedDecl13a", "ENVD13/", "2014") {}
};

TEST_F(ImputedDecl13aRoadTest, DeclarationFilledSavedFiledAndChangedTo2015) {
  ASSERT_NO_FATAL_FAILURE(Filled13());
  // 7500 x 1.672 = 12540 a month, 37620 at 15 % = 5643; 50 x 1.672 x 100 = 8360, 25080 at 15 %
  // = 3762; 9405 less 1000, spread 6 : 4 by tax base.
  using TList = std::vector<std::string>;
  EXPECT_EQ(Items("П2_015"), (TList{"012345,016000", " "}));
  EXPECT_EQ(Items("П2_100"), (TList{"37620", "25080"}));
  EXPECT_EQ(Items("П2_110"), (TList{"5643", "3762"}));
  EXPECT_EQ(Items("П1_030"), (TList{"5043", "3362"}));
  EXPECT_EQ(MainCard()["П3_060"], "8405");
  ASSERT_NO_FATAL_FAILURE(FiledAndSavedAgain());
  EXPECT_EQ(KindChanged(0), std::vector<std::string>{"\rВид документа изменен!\r"});
  EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\ImputedDecl15a");
  EXPECT_EQ(Items("П2_КВ"), (TList{"01", "04"}));
  EXPECT_EQ(Items("П2_015"), TList{});
  // Opened in the 2015 kind and recalculated in the document's own period, the year kept
  // through the change: K1 of 2014 again, so line 010 is the 2013 form's 5643 + 3762.
  std::string program, line010;
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("ImputedDecl15a"));
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(Window).Then([&](QDialog *f) {
      program = EnvdText(f, "EditApp");
      line010 = EnvdText(f, "EditR3s010k3");
      ClickButton(f, "BitBtnCancel");
    });
  }));
  EXPECT_EQ(program, "ТОЛМ: ImputedDecl15a (2016.03.25)");
  EXPECT_EQ(line010, "9405");
}

} // namespace
