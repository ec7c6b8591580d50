/*
 * Describes the 2014 form as data and hands it over as a host's configuration. Edition is the
 * entry point: it passes the form's settings and the table of permitted kind changes, with the
 * caller's host accessor, to the family's shared builder. Behaviour that sets this form apart is
 * therefore changed here by value, not by code.
 */
#include "forms/usn/SimpleDecl14a/Edition.h"

#include "forms/usn/common/UsnHost.h"
#include "forms/usn/common/UsnXml.h"

namespace simpledecl14a {

// The 2015 form less Section 2.1.2 and the rates of 2.1.1 (one fixed rate of 6 %), rates of
// 2.2 as whole amounts, the year 2014 only, no reorganisation findings and no correction
// notice; the taxpayer's kind chooses the place code.
const usn::TUsnEdition &Declaration() {
  // Built once, on the first call, so the returned reference stays valid for later callers.
  // Designated initialisers must keep the order in which the struct declares its members. Both
  // year limits are 2014: entering 2013 brings up YearFromText and 2015 brings up YearToText.
  static const usn::TUsnEdition edition = {
      .Module = "SimpleDecl14a",
      .Version = "20160408",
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
      .Program = "ТОЛМ: SimpleDecl14a (2016.04.08)",
      .Format = "5.04",
      .Form = usn::uf2014,
      .Buttons = &usn::UsnButtons2014(),
      .Sign1 = "1 - Налогоплательщик, производящий выплаты и иные вознаграждения физическим "
               "лицам;",
      .Presence = "Присутствует &в отчете",
      .AgentKindFirst = true,
      .Section3Headers = {" Код ", " Начало ", " Конец ", "Сумма", "Использовано в срок",
                          "Срок не истек", "Не использовано / Срок истек"},
      .HelpFile = "SimpleDecl14a_R3.rtf",
      .Section3Presence = "Присутствует &в декларации",
      .Section3DateWarnings = true,
      .Section3CardNumbers = true,
      .YearFrom = 2014,
      .YearTo = 2014,
      .YearFromText = "\r\"Отчетный год\" не может быть меньше \"2014\"!\r\rДанная форма "
                      "применяется\rТОЛЬКО для отчетности 2014 года!\r",
      .YearToText = "\r\"Отчетный год\" не может быть больше \"2014\"!\r\rНачиная с "
                    "отчетности 2015 года,\rданная форма декларации НЕ ПРИМЕНЯЕТСЯ.\r\rПриказ "
                    "ФНС России от 26.02.2016 №ММВ-7-3/99@.\r",
      .ReorgChecks = false,
      .CorrectionNotice = false,
      .PlaceByType = true,
      .Body = usn::UsnBody504(),
      .EnvelopeTrimmed = false,
      .AgentOrg = fns::TTaxAgentOrg::AsGiven,
  };
  return edition;
}

TKindTable KindChanges() {
  using usn::UsnKindOnly;
  // Lists gives the targets offered for each source, in display order: SimpleDecl13a yields
  // "SimpleDecl14a\rSimpleDecl10a". Pairs holds the matching changes, so keep the two in step. 13a
  // to 10a shows no notice; a change to or from 14a warns that nothing is carried over.
  return {.Lists = {{"SimpleDecl13a", {"SimpleDecl14a", "SimpleDecl10a"}},
                    {"SimpleDecl14a", {"SimpleDecl13a"}}},
          .Pairs = {UsnKindOnly("SimpleDecl13a", "SimpleDecl10a"),
                    UsnKindOnly("SimpleDecl13a", "SimpleDecl14a", usn::NoticeNotFrom),
                    UsnKindOnly("SimpleDecl14a", "SimpleDecl13a", usn::NoticeNotInto)}};
}

// HostOf is passed on uncalled: callers initialise their static host from this result, and calling
// the accessor meanwhile would re-enter that initialisation, which is undefined behaviour.
kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  return usn::UsnHostEdition(Declaration(), KindChanges(), HostOf);
}

} // namespace simpledecl14a
