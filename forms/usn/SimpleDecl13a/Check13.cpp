// The check of the 2013 declaration: the sender and form description as the tax declarations'
// title check, then Section 1 with the budget code of the object and year, then Section 2.
#include "forms/fns/common/TaxDeclCheck.h"
#include "forms/fns/common/TaxSender13.h"
#include "forms/usn/SimpleDecl13a/Editor13.h"
#include "framework/storage/LxStr.h"
#include "platform/ui/UiText.h"

#include <QComboBox>

namespace simpledecl13a {

namespace {

using fns::TTaxCond;
using K = TCheckKind;

// The page names must match the ones the form gives PageAdd, since findings name their target page
// by them.
const char R1[] = "TabSheetR1";
const char R2[] = "TabSheetR2";

// A field the check trims without testing it.
fns::TTaxTitleStep Trimmed(const char *Field) {
  // The test answers false for any input, so the step can yield no finding and carries no text or
  // page.
  const TCheckTest never = [](TCheckRun &) { return false; };
  return {.Field = Field, .Cond = TTaxCond::Test, .Test = never};
}

// A line of one object: trimmed under that object also once a finding has stopped the check,
// tested only while none has.
fns::TTaxTitleStep OfObject(fns::TTaxTitleStep Step, const TCheckTest &Object) {
  // The two lambdas run long after this call has returned, so they hold their own copies of the
  // field name and the object test.
  const std::string field = Step.Field;
  Step.Before = [field, Object](TCheckRun &Run) {
    if (Object(Run))
      Run.Trim(field);
  };
  // A step without a text has nothing to report and serves for the trimming alone. Edit240 shows
  // both uses: with expenses chosen it is only trimmed, with income chosen it must be filled.
  if (Step.Text.empty())
    Step.Test = [](TCheckRun &) { return false; };
  else
    Step.Test = [field, Object](TCheckRun &Run) { return Object(Run) && Run.Text(field).empty(); };
  Step.Cond = TTaxCond::Test;
  return Step;
}

// Builds the ordered list of steps: sender and form description first, then Section 1, then
// Section 2. The order is what the user meets, and CheckDeclaration finds its cutting points in it
// by field name.
std::vector<fns::TTaxTitleStep> Steps(const fns::TTaxSender &Sender) {
  const TCheckTest income = fns::TaxIfIndex("ComboBox001", 0);
  // An object not chosen has index -1 and so satisfies neither test; the lines of both objects are
  // then left alone.
  const TCheckTest expenses = [](TCheckRun &Run) { return Run.Index("ComboBox001") > 0; };
  const char Missing[] = "\rНе указанa \"";
  // clang-format off
  std::vector<fns::TTaxTitleStep> steps = fns::TaxSender13Steps(
      Sender, fns::TaxDecl13YearSteps("Приказ ФНС России от 04.07.2014 №ММВ-7-3/352@."),
      {.Numbers = false,
       .YearFrom = 2009,
       .TrimmedAfterFinding = {"EditFNSK", "EditFNSA", "EditOKVED", "EditTel", "EditDate",
                               "EditYear", "EditNum"}});
  // Edit201 must stay the first step of Section 2, because CheckDeclaration puts the budget code's
  // rule right before it. Edit240 and Edit260 stand twice, once under each object, and the two
  // tests exclude each other. A finding on Edit280 moves the focus to Edit280a, as the form keeps
  // Edit280 read-only.
  steps.insert(steps.end(), {
      {.Field = "ComboBox001", .Cond = TTaxCond::NoChoice, .Text = "\rНе указан \"Объект налогообложения\"!\r", .Page = R1},
      {.Field = "ComboBox010", .Text = "\rНе указан \"Код по ОКАТО / ОКТМО\"!\r", .Page = R1},
      {.Field = "ComboBox010", .Cond = TTaxCond::Test, .Page = R1,
       .Test = [](TCheckRun &Run) { return Run.Text("ComboBox010").size() != 8; },
       .TextOf = [](TCheckRun &Run) { return "\r\"Код по ОКТМО\" должен состоять из 8 цифр!\r\rА указан: \"" + Run.Text("ComboBox010") + "\".\r"; }},
      {.Field = "ComboBox020", .Cond = TTaxCond::NoChoice, .Text = "\rНе указан \"Код бюджетной классификации\"!\r", .Page = R1},
      Trimmed("Edit030"), Trimmed("Edit040"), Trimmed("Edit050"),
      {.Field = "Edit201", .Text = std::string(Missing) + "Ставка налога\"!\r", .Page = R2},
      {.Field = "Edit210", .Text = std::string(Missing) + "Сумма полученных доходов\"!\r", .Page = R2},
      OfObject({.Field = "Edit220", .Text = std::string(Missing) + "Сумма произведенных расходов\"!\r", .Page = R2}, expenses),
      OfObject({.Field = "Edit240"}, expenses), OfObject({.Field = "Edit250"}, expenses),
      OfObject({.Field = "Edit260", .Text = std::string(Missing) + "Сумма исчисленного налога\"!\r", .Page = R2}, expenses),
      OfObject({.Field = "Edit270", .Text = std::string(Missing) + "Сумма исчисленного минимального налога (1%)\"!\r", .Page = R2}, expenses),
      OfObject({.Field = "Edit240", .Text = std::string(Missing) + "Налоговая база\"!\r", .Page = R2}, income),
      OfObject({.Field = "Edit260", .Text = std::string(Missing) + "Сумма исчисленного налога\"!\r", .Page = R2}, income),
      OfObject({.Field = "Edit280a"}, income),
      OfObject({.Field = "Edit280", .Text = std::string(Missing) + "Сумма, уменьшающая сумму исчисленного налога\"!\r", .Page = R2, .Focus = "Edit280a"}, income),
  });
  // clang-format on
  return steps;
}

} // namespace

bool TFormD060::CheckDeclaration() {
  std::vector<fns::TTaxTitleStep> steps = Steps(*Sender);
  // The budget code must be the object's of the year; going back puts the right one in.
  const auto at = std::find_if(steps.begin(), steps.end(),
                               [](const fns::TTaxTitleStep &S) { return S.Field == "Edit201"; });
  // Only the steps before Edit201 go in here; the budget code's rule is appended next and the
  // remaining steps after it.
  TCheckTable table = fns::TaxTitleCheck({steps.begin(), at});
  // The OKTMO code is tested trimmed, as the file writes it.
  const auto oktmo = std::find_if(
      steps.begin(), at, [](const fns::TTaxTitleStep &S) { return S.Field == "ComboBox010"; });
  // The position is counted in the steps and used in the table, so it relies on one rule for each
  // step in the same order. The search finds the first of the two ComboBox010 steps, which puts
  // the trimming ahead of both the empty test and the length test.
  table.insert(table.begin() + (oktmo - steps.begin()),
               TCheckRule{.Before = CheckTrim("ComboBox010")});
  // This rule runs before the step of Edit201 because ObjectChoose, called below, also writes the
  // rate into that field, and the later step then tests the new value.
  table.push_back({.Walk = [this](TCheckRun &Run) {
    const int object = ComboBox001->currentIndex(), code = ComboBox020->currentIndex();
    const bool early = fns::TaxDeclYear(Run) <= 2010;
    // The expected position is the one ObjectChoose sets: for income 1 up to 2010 and 0 later, for
    // expenses 3 and 2. Income in 2013 thus passes with position 0 only. The two formulas must
    // change together, or the correction would be reported again by the next check.
    if (code == (object == 0 ? (early ? 1 : 0) : (early ? 3 : 2)))
      return;
    const std::string text = "\r\"Код бюджетной классификации\" для " + Run.Text("EditYear") +
                             " года" + "\rи объекта налогообложения \"" +
                             QtToCp(ComboBox001->currentText()) + "\" должен быть другим!\r";
    if (!Run.Report({.Kind = K::Warning, .Text = text, .Target = CheckAt(R1, "ComboBox020")})) {
      ObjectChoose();
      ModifiedSet();
    }
  }});
  const TCheckTable rest = fns::TaxTitleCheck({at, steps.end()});
  table.insert(table.end(), rest.begin(), rest.end());
  // The table is a local captured by reference, so Checked has to finish with the lambda before it
  // returns.
  return Checked([&table](TCheckRun &run) { run.Area(table); });
}

} // namespace simpledecl13a
