// The check of the 2013 declaration: the 2013 forms' sender and title steps with this form's
// years, the place against the taxpayer's kind, Section 1 with the budget code of the year,
// Section 2, then the loss lists of Section 2.1 that every edition checks. It reads the window,
// never the record.
#include "forms/eskhn/AgriDecl13a/Editor13.h"
#include "forms/eskhn/common/EshnCheck.h"
#include "forms/fns/common/TaxDeclCheck.h"
#include "forms/fns/common/TaxSender13.h"
#include "framework/storage/LxStr.h"

namespace agridecl13a {

namespace {

using fns::TaxDeclYear;
using fns::TTaxCond;
using K = TCheckKind;

// The constructor in Editor13.cpp gives the two section tabs these same strings in PageAdd, so a
// tab renamed there has to be renamed here too.
const char Form[] = "TabSheetForm";
const char R1[] = "TabSheetR1";
const char R2[] = "TabSheetR2";

std::vector<fns::TTaxTitleStep> Steps(const fns::TTaxSender &Sender) {
  const TCheckTest org = fns::TaxIfIndex("ComboBoxType", 0);
  const TCheckTest person = fns::TaxIfIndex("ComboBoxType", 1);
  const auto budget = [](TCheckRun &Run) {
    return "\r\"Код бюджетной классификации\" для " + Run.Text("EditYear") +
           " года\rдолжен быть другой!\r";
  };
  // A line is trimmed when the check comes to test it, never past a refusal.
  const auto reached = [](const char *Field) {
    // The closure keeps the pointer and not a copy of the name, so the name must outlive the
    // steps; a string literal does.
    return [Field](TCheckRun &Run) {
      if (Run.Ok())
        Run.Trim(Field);
    };
  };
  // clang-format off
  std::vector<fns::TTaxTitleStep> steps = fns::TaxSender13Steps(
      Sender, fns::TaxDecl13YearSteps("Приказ ФНС России от 28.07.2014 №ММВ-7-3/384@."),
      {.Numbers = false, .YearFrom = 2009, .TrimmedAfterFinding = {}});
  steps.insert(steps.end(), {
      {.Field = "ComboBoxKodPlace", .Cond = TTaxCond::Test, .Kind = K::Warning,
       .Text = "\r\"Код места\" для \"Физического лица\"\rдолжен быть \"120\"!\r", .Page = Form,
       .When = person, .Test = [](TCheckRun &Run) { return Run.Index("ComboBoxKodPlace") != 0; }},
      {.Field = "ComboBoxKodPlace", .Cond = TTaxCond::Test, .Kind = K::Warning,
       .Text = "\r\"Код места\" для \"Юридического лица\"\rдолжен быть \"210\", \"213\" или \"331\"!\r", .Page = Form,
       .When = org, .Test = [](TCheckRun &Run) { return Run.Index("ComboBoxKodPlace") == 0; }},
      {.Field = "ComboBox001", .Cond = TTaxCond::NoChoice, .Text = "\rНе указан \"Код бюджетной классификации\"!\r", .Page = R1},
      {.Field = "ComboBox001", .Cond = TTaxCond::Test, .Kind = K::Warning, .Page = R1,
       .Test = [](TCheckRun &Run) { return TaxDeclYear(Run) < 2011 && Run.Index("ComboBox001") != 1; }, .TextOf = budget},
      {.Field = "ComboBox001", .Cond = TTaxCond::Test, .Kind = K::Warning, .Page = R1,
       .Test = [](TCheckRun &Run) { return TaxDeclYear(Run) > 2010 && Run.Index("ComboBox001") != 0; }, .TextOf = budget},
      {.Field = "ComboBox002", .Cond = TTaxCond::Test, .Text = "\rНе указан \"Код по ОКТМО\"!\r", .Page = R1,
       .Test = [](TCheckRun &Run) { return Run.Text("ComboBox002").empty(); }},
      // Line 002 is tested as typed, without trimming.
      {.Field = "ComboBox002", .Cond = TTaxCond::Test, .Page = R1,
       .Test = [](TCheckRun &Run) { return Run.Text("ComboBox002").size() != 8; },
       .TextOf = [](TCheckRun &Run) { return "\r\"Код по ОКТМО\" должен состоять из 8 цифр!\r\rА указан: \"" + Run.Text("ComboBox002") + "\".\r"; }},
      {.Field = "Edit004", .Cond = TTaxCond::Test, .Text = "\rНе указана \"Сумма налога к уплате\"!\r", .Page = R1,
       .Test = [](TCheckRun &Run) { Run.Trim("Edit004"); Run.Trim("Edit005"); return Run.Text("Edit004").empty() && Run.Text("Edit005").empty(); }},
      {.Field = "Edit2_030", .Text = "\rНе указана \"Налоговая база\"!\r", .Page = R2, .Before = reached("Edit2_030")},
      {.Field = "Edit2_050", .Text = "\rНе указана \"Сумма исчисленного налога\"!\r", .Page = R2, .Before = reached("Edit2_050")},
  });
  // clang-format on
  return steps;
}

} // namespace

// The Section 2.1 check works by line keys, and ControlName13 turns them into this window's
// control names. The focus names follow the same scheme: EditYear020 and EditYear140 are the years
// of the first line in each group of losses.
bool TFormD060::CheckDeclaration() {
  const eskhn::TEshnSection21 section21 = {
      .Tab = "TabSheetR21",
      .Control = ControlName13,
      .Compare = NumStrCompare,
      .NonZero = [](const std::string &T) { return NumRulesDigitsSigned.NumStrNonZeroRounded(T); },
      .EmptyFocus = "EditYear020",
      .InFocus = "Button010",
      .OutFocus = "EditYear140",
      .Numbers = &NumRulesDigitsSigned};
  // The walk holds its own copy of section21, so it does not lean on this function's local when
  // the area is walked.
  return Checked([this, &section21](TCheckRun &run) {
    run.Area(fns::TaxTitleCheck(Steps(*Sender)));
    run.Area(
        {{.Walk = [section21](TCheckRun &Run) { eskhn::EshnSection21Check(Run, section21); }}});
  });
}

} // namespace agridecl13a
