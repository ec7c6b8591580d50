// PersQuestionnaire06a: the pension fund's questionnaires of insured persons, form ADV-1, over
// the kit's host of the older generation: the organisations module Orgs07a and no templates
// folder.
#include "forms/common/Host.h"
#include "forms/pfr-records/PersQuestionnaire06a/Edition.h"

namespace adv1 {

kit::THost &Host() {
  static kit::THost host(Edition(Host));
  return host;
}

} // namespace adv1

KIT_HOST_EXPORTS_NO_TEMPLATES(adv1::Host());
