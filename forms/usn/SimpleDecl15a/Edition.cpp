/*
 * Describes the 2015 form of the declaration as data and hands it to the shared code of the
 * family, which builds the host's row from it. Declaration holds the form's texts, limits and
 * switches, and KindChanges holds the conversions between kinds. Edition joins the two with the
 * function that gives the running host, and each host is constructed from its result.
 */
#include "forms/usn/SimpleDecl15a/Edition.h"

#include "forms/usn/common/UsnHost.h"
#include "forms/usn/common/UsnXml.h"

namespace simpledecl15a {

// The table is built once, on the first call, and later calls return the same object, so the
// reference stays good until the program ends. Designated initialisers must follow the order of
// the members in TUsnEdition, so a new entry goes in at its member's place.
const usn::TUsnEdition &Declaration() {
  static const usn::TUsnEdition edition = {
      .Module = "SimpleDecl15a",
      .Version = "20170413",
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
      .Program = "ТОЛМ: SimpleDecl15a (2017.04.13)",
      .Format = "5.05",
      .Form = usn::uf2015,
      .Buttons = &usn::UsnButtons2015(),
      .Sign1 = "1 - Налогоплательщик, производящий выплаты и иные вознаграждения физическим "
               "лицам",
      .Presence = "При&сутствует в декларации",
      .AgentKindFirst = true,
      .Section3Headers = {"(1) Код", "(2) Начало", "(5) Конец", "(3) Сумма",
                          "(4) Использовано в срок", "(6) Срок не истек",
                          "(7) Не использовано / Срок истек"},
      .HelpFile = "SimpleDecl15a_R3.rtf",
      .Section3Presence = "При&сутствует в декларации",
      .Section3DateWarnings = false,
      .Section3CardNumbers = true,
      .YearFrom = 2015,
      .YearTo = 0,
      .YearFromText = "\r\"Отчетный год\" не может быть меньше \"2015\"!\r\rДанная форма "
                      "декларации применяется,\rначиная с отчетности 2015 года.\r",
      .YearToText = "",
      .ReorgChecks = true,
      .CorrectionNotice = true,
      .PlaceByType = false,
      .Body = usn::UsnBody505(),
      .EnvelopeTrimmed = true,
      .AgentOrg = fns::TTaxAgentOrg::Trimmed,
  };
  return edition;
}

// Lists gives the kinds offered for a document, in the order shown: "SimpleDecl14a" yields
// "SimpleDecl15a\rSimpleDecl13a". Pairs gives what each change does, and every offered target has
// its entry there, so the two are extended together. The step from 2014 to 2013 changes the kind
// alone and leaves the stored values.
TKindTable KindChanges() {
  using usn::UsnConvert1415;
  // The 2014 list is the larger: this module changes documents of both kinds.
  return {.Lists = {{"SimpleDecl14a", {"SimpleDecl15a", "SimpleDecl13a"}},
                    {"SimpleDecl15a", {"SimpleDecl14a"}}},
          .Pairs = {usn::UsnKindOnly("SimpleDecl14a", "SimpleDecl13a", usn::NoticeNotInto),
                    UsnConvert1415("SimpleDecl14a", "SimpleDecl15a",
                                   "\rДанные преобразованы успешно,\rно некоторых сведений "
                                   "может недоставать\r(например, \"стр.121..123\" в \"Разделе "
                                   "2.1.1\",\r\"Раздел 2.1.2\" и пр.)\r\rПроверьте правильность "
                                   "заполнения документа!\r"),
                    UsnConvert1415("SimpleDecl15a", "SimpleDecl14a",
                                   "\rДанные преобразованы успешно,\rно некоторых сведений "
                                   "может недоставать.\r\rПроверьте правильность заполнения "
                                   "документа!\r")}};
}

// HostOf is passed on and must not be called here: Host() gives its own address while its static
// host is still being constructed, and a call would enter that unfinished initialisation again.
kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  return usn::UsnHostEdition(Declaration(), KindChanges(), HostOf);
}

} // namespace simpledecl15a
