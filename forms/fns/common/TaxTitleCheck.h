#pragma once
// The check of a tax declaration's sender and title tabs: one walk over a table of steps,
// each naming its field, what fails it, the finding's kind and text and the tab it sends the
// user to. Forms differ only in their rows; the walk is the kit's check runner.
#include "forms/common/CheckRunner.h"

#include <string>
#include <vector>

namespace kit {
class TOrgChoice;
}

namespace fns {

enum class TTaxCond {
  Empty,    // the edit is empty after trimming
  NoChoice, // no item of the combo box is chosen
  Test,     // the step's own test
};

struct TTaxTitleStep {
  std::string Field; // object name of the control tested (edits are trimmed first)
  TTaxCond Cond = TTaxCond::Empty;
  TCheckKind Kind = TCheckKind::Refusal;
  std::string Text = {};
  std::string Page = {};    // the tab shown; empty leaves the tab as it is
  TCheckTest When = {};     // the step applies only while this holds
  TCheckTest Test = {};     // TTaxCond::Test: true fails the step
  TCheckText TextOf = {};   // composes the text from the window instead of Text
  std::string Focus = {};   // the control focused; empty: Field
  std::string Caption = {}; // the box's caption; empty: the style's
  TCheckStep Before = {};   // the field's normalisation; empty: an edit is trimmed
};

TCheckTable TaxTitleCheck(const std::vector<TTaxTitleStep> &Steps);
// After a finding stopped the run: the edits of the steps whose guard holds, trimmed as if
// the run had reached them (a form whose later fields are still trimmed after a refusal).
void TaxTitleTrimRest(TCheckRun &Run, const std::vector<TTaxTitleStep> &Steps);

// The sender tab and the start of the title tab of the tax declarations since 2014: the
// organisation chosen (FirmButton names the chooser), the tax offices, the taxpayer by his
// kind (an organisation's name, INN and KPP, then AfterOrganisation; a person's names and
// INN), PayerCode (the OKVED or OKTMO step, taken as given), the telephone, the signer and the
// representative, the date, the period and the year present. Kinds and signers are read as their
// lists' codes.
struct TTaxSenderSteps {
  std::string FirmButton;
  bool FirmPage; // the first finding shows the sender tab
  std::vector<TTaxTitleStep> AfterOrganisation;
  TTaxTitleStep PayerCode;
  bool Framed;       // each text of the list stands between line breaks
  bool SignersApart; // the head's names in EditPodpisant1Name0-2, the representative's in
                     // EditPodpisant2Name0-2; else one set EditPodpisantName0-2
};
// The activity code asked for on the sender tab.
TTaxTitleStep TaxOkvedStep();
std::vector<TTaxTitleStep> TaxSenderSteps(const kit::TOrgChoice &Firm, const TTaxSenderSteps &How);

// Guards and tests the rows use.
// Both tests hold.
TCheckTest TaxBoth(TCheckTest A, TCheckTest B);
// The code of the combo's chosen item is (or is not) Code.
TCheckTest TaxIfCode(const std::string &Combo, const std::string &Code);
TCheckTest TaxIfNotCode(const std::string &Combo, const std::string &Code);
// The edit's text fails the INN check of 10 or 12 digits, or the KPP check.
TCheckTest TaxInn10Fails(const std::string &Edit);
TCheckTest TaxInn12Fails(const std::string &Edit);
TCheckTest TaxKppFails(const std::string &Edit);
// The same without the rule against a leading "00" (the 2012 and 2013 forms).
TCheckTest TaxKppCharsFails(const std::string &Edit);
// The warning of a document date ("EditDate" on Page) that is no real date: the file would
// carry it.
TTaxTitleStep TaxDocDateStep(const std::string &Page);
// The code of the combo's chosen item is none of Codes.
TCheckTest TaxCodeNotIn(const std::string &Combo, std::vector<std::string> Codes);

} // namespace fns
