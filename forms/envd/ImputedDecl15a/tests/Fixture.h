#pragma once
// The family's declaration fixture over this test program's own host of the 2015 form, with
// a declaration of the form's year.
#include "forms/envd/ImputedDecl15a/Edition.h"
#include "forms/envd/common/tests/D060Fixture.h"

namespace imputeddecl15a {

inline kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

class TDeclFixture : public envd::TD060Fixture {
protected:
  TDeclFixture() : TD060Fixture(TestHost, "ENVD15/") {}
  static TDocValues ValuesOf(const std::string &Ref) {
    return {"ЕНВД за 2 квартал", Ref, "2015", "22", "0", "20150705", "7"};
  }
};

} // namespace imputeddecl15a
