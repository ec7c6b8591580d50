#include "forms/eskhn/AgriDecl15a/Edition.h"

#include "forms/eskhn/common/EshnHost.h"
#include "forms/eskhn/common/EshnKinds.h"
#include "forms/eskhn/common/EshnXml.h"

namespace agridecl15a {

const eskhn::TEshnEdition &Declaration() {
  static const eskhn::TEshnEdition edition = {
      .Module = "AgriDecl15a",
      .Version = "20160317",
      .Program = "ТОЛМ: AgriDecl15a (2016.03.17)",
      .Format = "5.04",
      .Form = eskhn::ef2015,
      .HelpFile = "AgriDecl15a_R3.rtf",
      .Body = eskhn::EshnBody504(),
      .YearFrom = 2014,
      .YearWarn = 2014,
      .YearFromText = "\r\"Отчетный год\" не может быть меньше \"2014\"!\r",
      .YearWarnText = "\rВозможно данная форма не должна\rприменяться для отчетности 2014 "
                      "года!\r\rНо Приказ ФНС России от 01.02.2016 №ММВ-7-3/51@\rне содержит "
                      "информации и сроках действия,\rпоэтому, видимо, должны использоваться "
                      "сроки из\rПриказа ФНС России от 28.07.2014 №ММВ-7-3/384@.\r",
      .AgentKindFirst = false,
      .AgentOrg = fns::TTaxAgentOrg::OfOrganisation,
  };
  return edition;
}

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  return eskhn::EshnHostEdition(Declaration(), eskhn::EshnKinds15(), HostOf);
}

} // namespace agridecl15a
