// The kind changes of the 2013 module: between the 2010, 2011 and 2013 kinds it changes the
// kind alone, after its notice or question; the stored files stay byte for byte.
#include "forms/ndfl2/IncomeCert13a/Edition.h"
#include "forms/ndfl2/common/tests/KindsFixture.h"

#include <utility>

namespace incomecert13a {
namespace {

// Feeds the module's kind table to the shared fixture and pins what it allows. One test lists the
// targets offered from each kind, the next carries out each of those changes with its box, and the
// last tries pairs that must fail. The offers and the changes cover the same three pairs, so a new
// pair in the table needs a row in both.
struct KindsTest : ndfl2::TKindsFixture {
  KindsTest() : TKindsFixture(KindTable(), "0_НСк", "п", "2013") {}
};

TEST_F(KindsTest, KindsOffered) {
  // Kind names match by exact case: "incomecert11a" is offered nothing, while "IncomeCert11a" has
  // two targets.
  ExpectOffers({{"IncomeCert11a", true, "IncomeCert13a|IncomeCert10a"},
                {"IncomeCert13a", true, "IncomeCert11a"},
                {"incomecert11a", false, "untouched"},
                {"IncomeCert10a", false, "untouched"},
                {"IncomeCert15a", false, "untouched"}});
}

TEST_F(KindsTest, EveryPairWithItsBoxAndNoStoredValueChanged) {
  const char *lost = ndfl2::SumsLostText;
  // Only the step down to IncomeCert10a can be declined, so it is run with both answers; the other
  // two boxes have a single button.
  ExpectChanges({{"IncomeCert11a", "IncomeCert10a", mrOK, true, lost, "Выполнить", "Отменить"},
                 {"IncomeCert11a", "IncomeCert10a", mrCancel, false, lost, "Выполнить", "Отменить"},
                 {"IncomeCert11a", "IncomeCert13a", mrOK, true,
                  "\rНе забудьте определить код \"ОКТМО\"!\r", "Продолжить", ""},
                 {"IncomeCert13a", "IncomeCert11a", mrOK, true,
                  "\rНе забудьте определить код \"ОКАТО\"!\r", "Продолжить", ""}});
}

TEST_F(KindsTest, OtherPairsRefusedUnasked) {
  // The table is neither symmetric nor transitive: 11a goes to 10a but not back, and 13a does not
  // reach 10a directly.
  for (const auto &[from, to] : {std::pair{"IncomeCert13a", "IncomeCert15a"},
                                 {"IncomeCert10a", "IncomeCert11a"},
                                 {"IncomeCert13a", "IncomeCert10a"},
                                 {"incomecert13a", "IncomeCert11a"}})
    EXPECT_FALSE(Converter.VeveChange(from, to)) << from << " " << to;
  EXPECT_TRUE(User.Calls.empty()) << User.Seen();
}

} // namespace
} // namespace incomecert13a
