// The kind changes of the 2011 module, the change module of the 2010 kind: between the 2010
// and 2011 kinds it changes the kind alone once the loss of the sums is accepted, to the 2006
// kind without a question; the stored files stay byte for byte.
#include "forms/ndfl2/IncomeCert11a/Edition.h"
#include "forms/ndfl2/common/tests/KindsFixture.h"

namespace incomecert11a {
namespace {

struct KindsTest : ndfl2::TKindsFixture {
  KindsTest() : TKindsFixture(KindTable(), "НСк", "П", "2010") {}
};

TEST_F(KindsTest, KindsOffered) {
  ExpectOffers({{"IncomeCert10a", true, "IncomeCert11a|IncomeCert06a"},
                {"IncomeCert11a", true, "IncomeCert10a"},
                {"IncomeCert06a", false, "untouched"},
                {"IncomeCert13a", false, "untouched"}});
}

TEST_F(KindsTest, EveryPairWithItsBoxAndNoStoredValueChanged) {
  const char *lost = ndfl2::SumsLostText;
  ExpectChanges({{"IncomeCert10a", "IncomeCert11a", mrOK, true, lost, "Выполнить", "Отменить"},
                 {"IncomeCert10a", "IncomeCert11a", mrCancel, false, lost, "Выполнить", "Отменить"},
                 {"IncomeCert11a", "IncomeCert10a", mrOK, true, lost, "Выполнить", "Отменить"},
                 {"IncomeCert11a", "IncomeCert10a", mrCancel, false, lost, "Выполнить", "Отменить"},
                 {"IncomeCert10a", "IncomeCert06a", mrOK, true},
                 {"IncomeCert11a", "IncomeCert13a", mrOK, false},
                 {"IncomeCert06a", "IncomeCert10a", mrOK, false}});
}

} // namespace
} // namespace incomecert11a
