#pragma once
// The 2014 edition's host row that the test binary's windows run under.
#include "forms/common/Host.h"
#include "forms/fss/FssCalc14a/Edition.h"

namespace fsscalc14a {

inline kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

} // namespace fsscalc14a
