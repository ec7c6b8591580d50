#include "forms/ndfl2/common/Kinds.h"

#include <gtest/gtest.h>

namespace {

// The 2017 certificate sign as the 2015 form keeps it.
TEST(Ndfl2Kinds, SignOf2017In2015) {
  const std::pair<const char *, const char *> cases[] = {
      {"1", "1"}, {"2", "2"}, {"3", "1"}, {" 4", "2"}, {"5", ""}, {"12", ""}, {"x", "x"}, {"", ""}};
  for (const auto &[sign, back] : cases)
    EXPECT_EQ(ndfl2::Sign17aTo15a(sign), back) << sign;
}

// Each row works on every certificate of People.LXB; only 2015 to 2013 needs one.
TEST(Ndfl2Kinds, RowsOverEveryCertificate) {
  for (const TKindPair &pair :
       {ndfl2::Kind15aTo13a(), ndfl2::Kind15aTo17a(), ndfl2::Kind17aTo15a()}) {
    EXPECT_EQ(pair.FileName, "People.LXB");
    EXPECT_EQ(pair.Scope, TKindScope::EveryRecord);
    EXPECT_EQ(pair.NeedsRecord, pair.To == "IncomeCert13a") << pair.To;
    EXPECT_EQ(pair.Confirm.size(), pair.To == "IncomeCert17a" ? 1u : 0u) << pair.To;
  }
}

} // namespace
