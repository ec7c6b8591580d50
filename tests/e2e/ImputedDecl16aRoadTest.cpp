// The road of the 2016 imputed income tax declaration in ImputedDecl16a, to the 2017 kind.
#include "tests/e2e/EnvdOlderRoad.h"

namespace {

using namespace tolm::e2e;

class ImputedDecl16aRoadTest : public TEnvdOlderRoad {
protected:
  ImputedDecl16aRoadTest() : TEnvdOlderRoad("ImputedDecl16a", "ENVD16/", "2016", true) {}
};

TEST_F(ImputedDecl16aRoadTest, DeclarationFilledSavedFiledAndChangedTo2017) {
  ASSERT_NO_FATAL_FAILURE(Filled());
  // The "105" button's rate; 7500 x 1.798 = 13485 a month: 40455 at 15 % = 6068; 13485 x 20 /
  // 29 = 9300, 36270 at 15 % = 5441; line 040 = 11509 - 1000.
  EXPECT_EQ(Items("П2_%"), (std::vector<std::string>{"15.0", "15.0"}));
  EXPECT_EQ(Items("П2_ЕН"), (std::vector<std::string>{"6068", "5441"}));
  EXPECT_EQ(MainCard()["П3_У"], "10509");
  ASSERT_NO_FATAL_FAILURE(FiledAndSavedAgain());
  EXPECT_EQ(KindChanged(1), (std::vector<std::string>{"\rПроверьте правильность заполнения "
                                                      "ОКВЭД!\r\rС 2017 года применяется ОКВЭД2.\r",
                                                      "\rВид документа изменен!\r"}));
  EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\ImputedDecl17a");
  // The 2017 editor recalculates in the document's own quarter, the year kept through the
  // change: February 2016 has 29 days, the second page works 20 of them (9300, tax
  // 5441); line 030 is closed to an organisation: 11509 - 1000.
  EXPECT_EQ(OpenedAgain("ImputedDecl17a"),
            (std::pair<std::string, std::string>{"ТОЛМ: ImputedDecl17a (2018.10.05)", "10509"}));
}

} // namespace
