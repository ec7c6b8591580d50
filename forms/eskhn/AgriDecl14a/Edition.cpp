/*
 * Describes the 2014 form as one constant table and wraps it for the kit's host. Declaration()
 * holds the texts, year limits, file naming and switches that the common eskhn code takes as data,
 * so the form has no logic of its own here. Edition() joins that table with the 2014 kind
 * conversions and the host accessor, and the module's Host() builds its single host from the
 * result. The file tests use the same table directly, without a host.
 */
#include "forms/eskhn/AgriDecl14a/Edition.h"

#include "forms/eskhn/common/EshnHost.h"
#include "forms/eskhn/common/EshnKinds.h"
#include "forms/eskhn/common/EshnXml.h"

namespace agridecl14a {

// The 2014 form: no rate line (the tax is 6 per cent), amounts kept as typed, the year 2014
// only and that after a warning.
const eskhn::TEshnEdition &Declaration() {
  // Built once, on the first call, and constant afterwards, so callers may keep the reference.
  // Designated initialisers must stay in the member order of TEshnEdition. The three year values
  // work together: 2013 is refused with YearFromText, 2015 with YearToText, and 2014 brings up
  // YearWarnText and passes only if the user chooses to leave it. The tests compare these texts
  // exactly, including each \r.
  static const eskhn::TEshnEdition edition = {
      .Module = "AgriDecl14a",
      .Version = "20160317",
      .LogPrefix = "AgriDecl14a: ",
      .Host = {.VersionLine = kit::TVersionLine::Quoted,
               .LogClosing = '~',
               .LogOwn = false,
               .Orgs = kit::TOrgsGeneration::Current,
               .DllFirmDefault = "Orgs08a.dll",
               .DllFirmKept = true,
               .OrgsLoadLogged = false,
               .ModulesBeforeOrgs = false,
               .RecordFile = "Main.LXB",
               // The correction number travels in the status slot; the number goes back as it came.
               .SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvDate}},
      // This form prints nothing: the document folder names no print file.
      .PrintFile = "",
      .Program = "ТОЛМ: AgriDecl14a (2016.03.17)",
      .Format = "5.03",
      .Form = eskhn::ef2014,
      .Body = eskhn::EshnBody503(),
      .FileId = {.Prefix = "NO_ESHN",
                 .Office = TFileIdOffice::ZerosWhenEmpty,
                 .Payer = TFileIdPayer::Padded,
                 .Agent = TFileIdAgent::Checked,
                 .Date = TFileIdDate::FromText},
      .YearFrom = 2014,
      .YearTo = 2014,
      .YearWarn = 2014,
      .YearFromText = "\r\"Отчетный год\" не может быть меньше \"2014\"!\r",
      .YearToText = "\r\"Отчетный год\" не может быть больше 2014!\r\rНачиная с отчетности 2015 "
                    "года,\rприменяется другая форма декларации.\rПриказ ФНС России от "
                    "01.02.2016 №ММВ-7-3/51@.\r",
      .YearWarnText = "\rВОЗМОЖНО данная форма не должна применяться\rдаже для отчетности 2014 "
                      "года!\r\rПриказ ФНС России от 01.02.2016 №ММВ-7-3/51@\rне содержит "
                      "информации и сроках действия,\rпоэтому, ВИДИМО, должны использоваться "
                      "сроки\rиз Приказа ФНС России от 28.07.2014\r№ММВ-7-3/384@.\rСледовательно "
                      "нужно использовать новую форму\r\"ЕСХН Декларация (2015) (5.04)\".\r",
      .WholeAmounts = false,
      .AgentKindFirst = false,
      .AgentOrg = fns::TTaxAgentOrg::OfOrganisationAsGiven,
      .UntickedRemoved = true,
      .CardFill = fns::TTaxDeclFill::First,
      .Section3Headers = {" Код ", " Начало ", " Конец ", "Сумма", "Использовано в срок",
                          "Срок не истек", "Не использовано / Срок истек"},
      .Section3Presence = "Присутствует в декларации",
      .HelpFile = "AgriDecl14a_R3.rtf",
      .Section3DateWarnings = true,
      .Section3CardNumbers = false,
      .Section3Columns = eskhn::EshnSection3Column,
  };
  return edition;
}

// HostOf is handed on as a pointer and must not be called here: Host() calls this function while
// its own static is still being initialised, and a call back would re-enter that initialisation.
kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  return eskhn::EshnHostEdition(Declaration(), eskhn::EshnKinds14(), HostOf);
}

} // namespace agridecl14a
