#include "forms/envd/ImputedDecl08a/Edition.h"

#include "forms/envd/common/D060ChangeOlder.h"
#include "forms/fns/common/TaxHost.h"
#include "framework/output/HeadVar.h"

namespace imputeddecl08a {

TKindTable KindChanges() {
  using namespace envd;
  return {
      .Lists = {{"ImputedDecl07a", {"ImputedDecl08a", "ImputedDecl06a"}},
                {"ImputedDecl08a", {"ImputedDecl07a"}}},
      .Pairs = {D060OlderRenumber("ImputedDecl07a", "ImputedDecl08a", "1.081", Activities07To08),
                D060OlderRenumber("ImputedDecl08a", "ImputedDecl07a", "1.096", Activities08To07),
                D060OlderUnchanged("ImputedDecl07a", "ImputedDecl06a")}};
}

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  // The organisation, period, status, date and number go back; the year never does. The
  // 2006-2008 editor is not part of this build: the module converts, its window opens none.
  return fns::TaxHostRowOlder(
      "20111004", "ImputedDecl08a: ", "ENVD.rtf", {dvFirm, dvPeriod, dvStatus, dvDate, dvNumber},
      [] { return std::make_unique<THeadVarDecl>(); }, {}, KindChanges(), HostOf);
}

} // namespace imputeddecl08a
