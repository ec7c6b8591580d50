/*
 * Ties an edition to the kit host's row: its run callback holds Edition by reference, so the
 * edition must outlive the row, and asks HostOf at each run.
 */
#include "forms/eskhn/common/EshnHost.h"

#include "forms/common/Host.h"
#include "forms/fns/common/TaxHost.h"

namespace eskhn {

kit::THostEdition EshnHostEdition(const TEshnEdition &Edition, TKindTable Changes,
                                  kit::THost &(*HostOf)()) {
  return fns::TaxHostRow(
      Edition.Version, Edition.LogPrefix, Edition.Host, Edition.PrintFile, EshnDictionary(),
      [HostOf, &Edition](TLxBUse &Record, TDocValues &Values) {
        return EshnRun(HostOf(), Edition, Record, Values);
      },
      std::move(Changes), HostOf);
}

} // namespace eskhn
