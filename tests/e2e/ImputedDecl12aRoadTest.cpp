// The road of the 2012 imputed income tax declaration in ImputedDecl12a, to the 2013 kind.
#include "tests/e2e/EnvdRoad13.h"

namespace {

using namespace tolm::e2e;

class ImputedDecl12aRoadTest : public TEnvdRoad13 {
protected:
  ImputedDecl12aRoadTest() : TEnvdRoad13("ImputedDecl12a", "ENVD12/", "2012") {}
};

TEST_F(ImputedDecl12aRoadTest, DeclarationFilledSavedFiledAndChangedTo2013) {
  ASSERT_NO_FATAL_FAILURE(Filled13());
  // 7500 x 1.4942 = 11206.50 a month, 33619.50: 33620 at 15 % = 5043; 50 x 1.4942 x 100 = 7471,
  // 22413 at 15 % = 3362; 8405 less 1000 spread by tax base.
  using TList = std::vector<std::string>;
  EXPECT_EQ(Items("П2_080"), (TList{"1.4942", "1.4942"}));
  EXPECT_EQ(Items("П2_100"), (TList{"33620", "22413"}));
  EXPECT_EQ(Items("П2_110"), (TList{"5043", "3362"}));
  EXPECT_EQ(Items("П1_030"), (TList{"4443", "2962"}));
  EXPECT_EQ(MainCard()["П3_060"], "7405");
  ASSERT_NO_FATAL_FAILURE(FiledAndSavedAgain());
  const std::string before = FileBytes(DocFolder() + "Main.LXB");
  EXPECT_EQ(KindChanged(0), std::vector<std::string>{"\rВид документа изменен!\r"});
  EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\ImputedDecl13a");
  EXPECT_EQ(FileBytes(DocFolder() + "Main.LXB"), before);
}

} // namespace
