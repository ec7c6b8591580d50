// The kind changes of the 2010 module: between the 2006 and 2010 kinds, both ways, allowed
// without a question and without touching a stored file; nothing else is offered.
#include "forms/ndfl2/IncomeCert10a/Edition.h"
#include "forms/ndfl2/common/tests/KindsFixture.h"

namespace incomecert10a {
namespace {

struct Kinds10aTest : ndfl2::TKindsFixture {
  Kinds10aTest() : TKindsFixture(KindTable(), "НСк", "П", "2010") {}
};

TEST_F(Kinds10aTest, KindsOffered) {
  ExpectOffers({{"IncomeCert06a", true, "IncomeCert10a"},
                {"IncomeCert10a", true, "IncomeCert06a"},
                {"IncomeCert11a", false, "untouched"},
                {"incomecert10a", false, "untouched"}});
}

TEST_F(Kinds10aTest, ChangesUnaskedAndNoStoredValueTouched) {
  ExpectChanges({{"IncomeCert06a", "IncomeCert10a", mrOK, true},
                 {"IncomeCert10a", "IncomeCert06a", mrOK, true},
                 {"IncomeCert10a", "IncomeCert11a", mrOK, false},
                 {"IncomeCert11a", "IncomeCert10a", mrOK, false},
                 {"IncomeCert10a", "IncomeCert10a", mrOK, false}});
}

} // namespace
} // namespace incomecert10a
