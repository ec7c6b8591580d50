#include "forms/eskhn/common/EshnHost.h"

#include "forms/common/Host.h"
#include "forms/fns/common/TaxHost.h"

namespace eskhn {

kit::THostEdition EshnHostEdition(const TEshnEdition &Edition, TKindTable Changes,
                                  kit::THost &(*HostOf)()) {
  // The 2014 and 2015 editions print nothing; the print file is a name of the document folder.
  return fns::TaxHostRow(
      Edition.Version, Edition.Module + ": ", kit::TVersionLine::Quoted, "", EshnDictionary(),
      [HostOf, &Edition](TLxBUse &Record, TDocValues &Values) {
        return EshnRun(HostOf(), Edition, Record, Values);
      },
      std::move(Changes), HostOf);
}

} // namespace eskhn
