// The 2007 plug-in's own conversions: the 2006 form's documents reached and left.
#include "forms/envd/common/tests/Decl0708Fixture.h"

namespace {

using TImputedDecl07Test = TDecl0708Fixture;

// 2006 to 2007: K1 "1.096" on every sheet, the codes as they were; 2007 to 2006 the record
// written again as it was, without the mark.
TEST_F(TImputedDecl07Test, The2006Form) {
  MainWrite({{"П2Ч", "2"}, {"П2_0_10", "05"}, {"П2_1_10", "09"}, {"П3_10", "5"}});
  EXPECT_TRUE(imputeddecl07a::TestHost().VeveChange("ImputedDecl06a", "ImputedDecl07a"));
  TCard card = MainCard();
  EXPECT_EQ(card["П2_0_80"] + card["П2_1_80"], "1.0961.096");
  EXPECT_EQ(card["П2_0_10"] + card["П2_1_10"] + card["П3_10"], "05095");
  EXPECT_EQ(card["~ПЕРЕРАСЧЕТ!"], "1");
  for (THostOf h : Hosts) {
    const TCard before = MainCard();
    EXPECT_TRUE(h().VeveChange("ImputedDecl07a", "ImputedDecl06a"));
    EXPECT_EQ(MainCard(), before);
  }
  // A folder without the record gets it made empty, as opening it would, and is not converted.
  OsFileDelete(Doc + "Main.LXB");
  EXPECT_FALSE(imputeddecl08a::TestHost().VeveChange("ImputedDecl07a", "ImputedDecl08a"));
  EXPECT_TRUE(OsFileExists(Doc + "Main.LXB"));
  EXPECT_EQ(MainCard(), TCard());
}

} // namespace
