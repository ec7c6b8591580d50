#include "forms/envd/ImputedDecl07a/Edition.h"

#include "forms/envd/common/D060ChangeOlder.h"
#include "forms/fns/common/TaxHost.h"
#include "framework/output/HeadVar.h"

namespace imputeddecl07a {

TKindTable KindChanges() {
  using namespace envd;
  return {.Lists = {{"ImputedDecl06a", {"ImputedDecl07a"}}, {"ImputedDecl07a", {"ImputedDecl06a"}}},
          .Pairs = {D060OlderK1("ImputedDecl06a", "ImputedDecl07a", "1.096"),
                    D060OlderUnchanged("ImputedDecl07a", "ImputedDecl06a")}};
}

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  // The organisation, period, status, date and number go back; the year never does. The
  // 2006-2008 editor is not part of this build: the module converts, its window opens none.
  return fns::TaxHostRowOlder(
      "20080903", "ImputedDecl07a: ", "ENVD.rtf", {dvFirm, dvPeriod, dvStatus, dvDate, dvNumber},
      [] { return std::make_unique<THeadVarDecl>(); }, {}, KindChanges(), HostOf);
}

} // namespace imputeddecl07a
