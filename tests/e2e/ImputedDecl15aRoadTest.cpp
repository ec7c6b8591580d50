// The road of the 2015 imputed income tax declaration in ImputedDecl15a, to the 2016 kind.
#include "tests/e2e/EnvdOlderRoad.h"

namespace {

using namespace tolm::e2e;

class ImputedDecl15aRoadTest : public TEnvdOlderRoad {
protected:
  ImputedDecl15aRoadTest() : TEnvdOlderRoad("ImputedDecl15a", "ENVD15/", "2015", false) {}
};

TEST_F(ImputedDecl15aRoadTest, DeclarationFilledSavedFiledAndChangedTo2016) {
  ASSERT_NO_FATAL_FAILURE(Filled());
  // 7500 x 1.798 = 13485 a month: 40455 at 15 % = 6068; 13485 x 20 / 28 = 9632, 36602 at
  // 15 % = 5490; line 040 = 11558 - 1000.
  EXPECT_EQ(Items("П2_ЕН"), (std::vector<std::string>{"6068", "5490"}));
  EXPECT_EQ(Items("П2_%"), std::vector<std::string>{});
  EXPECT_EQ(MainCard()["П3_У"], "10558");
  ASSERT_NO_FATAL_FAILURE(FiledAndSavedAgain());
  EXPECT_EQ(KindChanged(0), std::vector<std::string>{"\rВид документа изменен!\r"});
  EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\ImputedDecl16a");
  EXPECT_EQ(DocCardField(DocName, "ДГ") + " " + DocCardField(DocName, "ДП"), "2015 21");
  EXPECT_EQ(Items("П2_%"), (std::vector<std::string>{"15.0", "15.0"}));
  // The document keeps its year, and the recalculation on opening counts the days of its own
  // quarter: February 2015 has 28, worked in full on the first page and 20 of them on the
  // second, so the figures are those of the 2015 form: 11558 - 1000.
  EXPECT_EQ(OpenedAgain("ImputedDecl16a"),
            (std::pair<std::string, std::string>{"ТОЛМ: ImputedDecl16a (2016.12.20)", "10558"}));
}

} // namespace
