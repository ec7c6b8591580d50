#pragma once
// What one edition of the imputed income tax declaration gives the family's engine: its
// texts, its K1 table, its page build, its next periods, its sender's options, the bounds of its
// check and which Section 3 it has.
#include "forms/common/HostEdition.h"
#include "forms/common/NextPeriod.h"
#include "forms/common/OrgChoice.h"
#include "forms/envd/common/Page.h"
#include "forms/fns/common/TaxEnvelope.h"
#include "forms/fns/common/TaxTitleCheck.h"
#include "framework/output/HeadVar.h"
#include "framework/ui/LxColLiSort.h"

#include <string>
#include <vector>

namespace envd {

// Where Section 3's memo shows line 005's item besides entering and changing line 005: nowhere
// else; after the organisation's card filled the sender; and also whenever the taxpayer's kind
// is entered or changed, its rule ending with line 005's.
enum class TFeatureMemo { Line005, SenderFill, KindRule };

struct TD060Edition {
  std::string Module;  // "ImputedDecl17a"
  std::string Version; // what VersionYYYYMMDD gives and the log's version line
  // The log lines' head (empty: the module's name and ": ") and the entry points' rules.
  std::string LogPrefix;
  kit::THostRules Host;
  std::string PrintFile; // the document folder's print file
  std::string Program;   // "ТОЛМ: ImputedDecl17a (2018.10.05)"
  std::string Format;    // "5.07"
  std::string Knd;       // "1152016"
  THeadVarDecl::TK1Table K1;
  TPageEdition Page;
  std::vector<TPeriodStep> NextPeriods;
  // The organisation card's counter while the window is open, and the sender's options: the
  // imputed tax KPP before the ordinary one, "*" for today in the date field.
  kit::TOrgCounter Counter;
  bool KppEnvdFirst;
  bool DateSteps;
  // The first year of the form and the texts of the check's year steps; a last year (0: none)
  // with its text.
  int YearFrom;
  std::string YearFromText;
  int YearTo;
  std::string YearToText;
  // The place code a new declaration starts at (empty: none), and whether a change of the
  // taxpayer's kind, the card's included, sets it: "214" for an organisation, "120" for a
  // person.
  std::string PlaceDefault;
  bool PlaceByType;
  // An unticked box removes its key (else it is stored as "0").
  bool UntickedRemoved;
  // How the file names the representative organisation, and whether it trims the patronymics
  // before it looks at them.
  fns::TTaxAgentOrg AgentOrg;
  bool PatronymicsTrimmed;
  // The check's notices of a reorganisation code and of a correction number.
  bool TitleNotices;
  // The cash-register deduction of Section 3: its tab, its lines, keys and note; the forms
  // before 2017 have none.
  bool Kkt;
  // Line 040 of feature 1 is line 010 less lines 020 and 030; the forms before 2017 take
  // line 020 only.
  bool Line040Less030;
  // Line 040 of feature 2 falls to "0" only when line 010 less line 030 is below 0 (the 2017
  // form), else also when it is 0 ("0.00" written "0").
  bool Line040ZeroBelow;
  // The 2018 form: Section 3 computes the tax before the cash-register expenses, takes them
  // on line 040 from Section 4, the register list with the parts used earlier and now, and
  // pays line 050; the OKVED code is kept but neither shown nor filed.
  bool Section4;
  // The form's column heads: "Показатели" and "Значения показателей" over the sender's and the
  // description's rows; "Показатели", "Код строки", "Значения показателей", numbered, and
  // "(в рублях)" over Section 3's lines.
  bool ColumnHeads;
  // Red notices above the tabs, blinking once after the window first shows.
  std::vector<std::string> Notices;
  // The 2012 and 2013 forms' editor: the municipal code named OKATO and its length not asked
  // about (2012); the page check's K1 before the base yield (2012); the check's year steps after
  // the lowest year (YearFrom).
  bool Okato;
  bool K1First;
  std::vector<fns::TTaxTitleStep> (*YearSteps13)();
  // The sender tab has the representative's kind above the representative organisation's name
  // (else below it; the 2012 and 2013 forms have no kind).
  bool AgentKindFirst;
  // The taxpayer signing with no taxpayer's kind chosen leaves the signer's names open (only a
  // person's are closed); else they open only for an organisation.
  bool NoKindSignerNames;
  // Section 3's computed lines 010 and 040 are money green (the 2017 form leaves them to the
  // style; the 2018 form colours its own lines).
  bool Section3Green;
  // A header click on the Section 1 and Section 2 lists sorts the sums, coefficients, bases and
  // rates by their text as typed (else as decimal numbers).
  bool ListNumbersAsText;
  // The Section 2 list writes the house, block and flat as it writes the names, with only a
  // capital first letter (else as they are stored).
  bool ListHouseAsName;
  // Where Section 3's memo shows the chosen line 005 item.
  TFeatureMemo FeatureMemo;
  // The check trims Section 3's lines 010 to 040 in place before it tests them, as it trims the
  // title's fields (the 2017 and 2018 forms trim the title's fields only).
  bool Section3Trimmed;
  // The check trims a title field also after a stop, when the walk no longer tests it (the 2015
  // and 2016 forms trim every field of a group it reaches); else only the fields it examines
  // before the stop (the 2017 and 2018 forms).
  bool TitleTrimmedAfterStop;
  // The check's tests of equal amounts compare signed values, so "+5" is the sum "5" (the 2017
  // and 2018 forms), or the unsigned texts, so a "+5" the file would carry is asked about.
  bool AmountsSigned;
  // The file finds a short month by comparing the days of activity with the month's length by
  // signed value (the 2017 and 2018 files) or as unsigned texts (the 2015 file, and the 2016
  // one that the 2017 writer makes in the 2015 layout).
  bool FileDaysSigned;
};

// The value type of the lists' number columns.
inline int ListNumberType(const TD060Edition &Edition) {
  return Edition.ListNumbersAsText ? vtText : vtDecimal;
}

} // namespace envd
