/*
 * Checks how a card reference splits into code, path and group with either slash, and that path
 * and code join back into the same reference.
 */
#include "catalogues/common/CardRef.h"

#include <gtest/gtest.h>

TEST(CardRef, PartsOfReferences) {
  struct TCase {
    std::string Ref, Code, Path, Group;
  };
  const TCase cases[] = {
      {"\\ \\12", "12", "\\ ", " "},
      {"\\ \\5\\12", "12", "\\ \\5", "5"},
      {"\\ \\", "", "\\ ", " "},
      {"/ /5/7/12", "12", "/ /5/7", "7"},
      {"", "", "", ""},
  };
  for (const TCase &c : cases) {
    EXPECT_EQ(CardRefCode(c.Ref), c.Code) << c.Ref;
    EXPECT_EQ(CardRefPath(c.Ref), c.Path) << c.Ref;
    EXPECT_EQ(CardRefGroup(c.Ref), c.Group) << c.Ref;
  }
}

TEST(CardRef, PathElementsSkipEmptyOnesAndMakeRoundTrips) {
  EXPECT_EQ(CardRefPathElements("\\ \\5\\\\7"), (std::vector<std::string>{" ", "5", "7"}));
  EXPECT_TRUE(CardRefPathElements("\\").empty());
  EXPECT_EQ(CardRefMake("\\ \\5", "12"), "\\ \\5\\12");
  EXPECT_EQ(CardRefCode(CardRefMake("\\", "3")), "3");
  const std::string ref = "\\ \\5\\12";
  EXPECT_EQ(CardRefMake(CardRefPath(ref), CardRefCode(ref)), ref);
}
