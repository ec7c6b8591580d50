/*
 * Describes the 2015 form as one constant table and wraps it into the edition that a kit host is
 * built from. The table carries the host's settings, the exchange file's format and naming, the
 * year limits with their messages, and Section 3's wording. Edition() joins it with the 2015 kinds
 * and the caller's host getter.
 */
#include "forms/eskhn/AgriDecl15a/Edition.h"

#include "forms/eskhn/common/EshnHost.h"
#include "forms/eskhn/common/EshnKinds.h"
#include "forms/eskhn/common/EshnXml.h"

namespace agridecl15a {

// Year 2013 falls below YearFrom and is refused, while 2014 passes that limit but equals YearWarn
// and brings up the question.
const eskhn::TEshnEdition &Declaration() {
  // Built once, on the first call. Designated initializers must keep the order in which the struct
  // declares its members. Padded fills a short payer number with zeros: INN 770708389 without a
  // KPP gives 7707083890000000000 in the file name.
  static const eskhn::TEshnEdition edition = {
      .Module = "AgriDecl15a",
      .Version = "20160317",
      .LogPrefix = "AgriDecl15a: ",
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
      .Program = "ТОЛМ: AgriDecl15a (2016.03.17)",
      .Format = "5.04",
      .Form = eskhn::ef2015,
      .Body = eskhn::EshnBody504(),
      .FileId = {.Prefix = "NO_ESHN",
                 .Office = TFileIdOffice::ZerosWhenEmpty,
                 .Payer = TFileIdPayer::Padded,
                 .Agent = TFileIdAgent::Checked,
                 .Date = TFileIdDate::FromText},
      .YearFrom = 2014,
      .YearTo = 0,
      .YearWarn = 2014,
      .YearFromText = "\r\"Отчетный год\" не может быть меньше \"2014\"!\r",
      .YearToText = "",
      .YearWarnText = "\rВозможно данная форма не должна\rприменяться для отчетности 2014 "
                      "года!\r\rНо Приказ ФНС России от 01.02.2016 №ММВ-7-3/51@\rне содержит "
                      "информации и сроках действия,\rпоэтому, видимо, должны использоваться "
                      "сроки из\rПриказа ФНС России от 28.07.2014 №ММВ-7-3/384@.\r",
      .WholeAmounts = true,
      .AgentKindFirst = false,
      .AgentOrg = fns::TTaxAgentOrg::OfOrganisationAsGiven,
      .UntickedRemoved = true,
      .CardFill = fns::TTaxDeclFill::First,
      .Section3Headers = {" Код ", " Начало ", " Конец ", "Сумма", "Использовано в срок",
                          "Срок не истек", "Не использовано / Срок истек"},
      .Section3Presence = "Присутствует в декларации",
      .HelpFile = "AgriDecl15a_R3.rtf",
      .Section3DateWarnings = true,
      .Section3CardNumbers = false,
      .Section3Columns = eskhn::EshnSection3Column,
  };
  return edition;
}

// HostOf is handed on uncalled: Host() builds its static from this result, so calling it during
// that construction would re-enter the unfinished initialisation.
kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  return eskhn::EshnHostEdition(Declaration(), eskhn::EshnKinds15(), HostOf);
}

} // namespace agridecl15a
