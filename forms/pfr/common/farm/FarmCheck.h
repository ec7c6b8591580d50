#pragma once
// The step makers of the farm calculations' report checks: an edition's check is a table of
// the kit's check rules, most of them made here.
#include "forms/common/CheckRunner.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace pfrfarm {

class TFarmMain;

// A field that must not be empty: trimmed, refused with Text, the user sent to it on Page.
TCheckRule FarmNeed(const std::string &Page, const std::string &Field, const std::string &Text,
                    const std::string &Caption = {});
// The head's surname, name and patronymic, each required, the user sent to it on Page.
TCheckTable FarmHeadNamesNeeded(const std::string &Page);
// The signer's surname, name and patronymic and the date of filling, each required, on Page.
TCheckTable FarmSignerNeeded(const std::string &Page);
// The 2010 and 2012 forms' payer codes, from "ОГРН" to the member count against the list of
// Members (the telephone only noticed), on Page.
TCheckTable FarmPayerCodesNeeded07(TFarmMain &F, const std::string &Page, size_t Members);
// The signer's kind chosen, on Page.
TCheckRule FarmSignerKindNeeded(const std::string &Page);
// The parts of an edition's check in their order.
TCheckTable FarmRulesJoin(std::initializer_list<TCheckTable> Parts);
// The member count typed against the member list's lines.
TCheckRule FarmMemberCount(TFarmMain &F, const std::string &Field, size_t List);
// The pages recounted: Fixed, plus each counted list's lines by PerPage rounded up (a list with
// a tick only while it is ticked), plus one page for each Single list while it is ticked;
// another count is written with Width digits and noticed.
TCheckRule FarmPageRecount(TFarmMain &F, const std::string &Field, int Fixed,
                           std::vector<size_t> Lists, int PerPage, int Width,
                           std::vector<size_t> Single);
int FarmPageCount(TFarmMain &F, int Fixed, const std::vector<size_t> &Lists, int PerPage = 20,
                  const std::vector<size_t> &Single = {});

// One comparison of a row's cell with a list's total.
struct TFarmTotalCell {
  std::string Column;
  int ListColumn;
  std::string Title; // the line that names what differs
};
// Row against the totals of a list: one list window of every unequal pair, going back to
// Page's row button.
TCheckRule FarmRowAgainstTotals(TFarmMain &F, const std::string &Row, size_t List,
                                std::vector<TFarmTotalCell> Cells);

// The "столбец N:  " lines of a section 1 row button's rule whose cells differ from what the
// rule gives, with the operands (or, Bare, without them).
std::string FarmRuleLines(TFarmMain &F, const std::string &Row, bool Bare = false);
// Row's rule as a warning: Head + the lines + "\r", back to Page and the row's button. InfoList
// shows the text in the list window, else a two-button box.
TCheckRule FarmRuleCheck(TFarmMain &F, const std::string &Row, const std::string &Head,
                         bool InfoList);
// The personal-record page's accrued sum against the paid one: both texts padded on the left
// with "0" to the longer length and compared as texts; accrued above paid asks.
bool FarmAccruedAbovePaid(const std::string &Accrued, const std::string &Paid);
TCheckRule FarmAccruedOverPaid(const std::string &Page, const std::string &Accrued,
                               const std::string &Paid, const std::string &Text);
// The personal-record page's four sums trimmed and normalised, then accrued against paid for
// the insurance and the funded parts, on Page.
TCheckTable FarmSzv6SumsChecked(TFarmMain &F, const std::string &Page);
// Each member line's period lies in the document's year, as the check took it: the start and
// end column's first four characters; the first line that does not blocks, naming it.
TCheckRule FarmMemberYears(TFarmMain &F, size_t List, const std::string &Page,
                           const std::string &StartKey, const std::string &EndKey);

// An empty member list: when Filled110 holds the question Text110 (row 110 holds amounts with
// nothing behind them), then the question that section 2 must be filled; both go back to the
// list on Page.
TCheckTable FarmMembersNeeded(TFarmMain &F, size_t List, const std::string &Page,
                              const std::string &Text110, std::function<bool()> Filled110);

// Section 3 against row 120 of section 1: the list's grid columns and the list column whose
// total the first of them is compared with (the next ones follow), the section's name in the
// questions ("Раздела 3", and "Раздел 3" where it is the subject), and the list's page with its
// presence tick.
struct TFarmRecalcCheck {
  size_t List;
  std::vector<std::string> Columns;
  int FirstTotal;
  std::string Section, SectionName;
  std::string Page = "TabSheetR3";
  std::string Tick = "CheckBoxR3ok";
};
// Ticked: an empty list is refused, a row 120 unequal to the totals asks; not ticked: amounts
// in row 120 ask.
TCheckTable FarmRecalcAgainstRow120(TFarmMain &F, const TFarmRecalcCheck &C);

// The edition's table run: findings under "Внимание", the tidyings leaving the document
// unchanged.
bool FarmCheckRun(TFarmMain &F, const TCheckTable &Table);

} // namespace pfrfarm
