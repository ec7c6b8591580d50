/*
 * Builds the title check of a declaration as an ordered list of steps, each naming a field, a
 * condition, a text and the page to show. The list starts with the sender's steps, goes through
 * date, year, correction number and place code, and ends with the family's own steps. Nothing is
 * tested while the list is built: the conditions are functions that read the window through the
 * TCheckRun they are given later.
 */
#include "forms/fns/common/TaxDeclCheck.h"

#include "forms/fns/common/TaxSender.h"
#include "framework/storage/LxStr.h"

namespace fns {

namespace {

using K = TCheckKind;

const char Form[] = "TabSheetForm";

} // namespace

// Any other code, an empty one included, counts as not reorganised and so leads to the ordinary
// organisation's place codes.
bool TaxDeclReorganised(TCheckRun &Run) {
  const std::string c = Run.Code("ComboBoxReorg");
  return c == "1" || c == "2" || c == "3" || c == "5" || c == "6";
}

int TaxDeclYear(TCheckRun &Run) { return IntOfStr(Run.Text("EditYear")); }

// The test keeps the pointer, not a copy of the name, so Combo must outlive it, as a string
// literal does.
TCheckTest TaxIfIndex(const char *Combo, int I) {
  return [Combo, I](TCheckRun &Run) { return Run.Index(Combo) == I; };
}

std::vector<TTaxTitleStep> TaxDeclTitleSteps(const TTaxSender &Sender, const TTaxDeclTitle &T) {
  const TCheckTest org = TaxIfCode("ComboBoxType", "1");
  const TCheckTest person = TaxIfCode("ComboBoxType", "2");
  // The tests capture these copies by value, so they do not depend on T still existing when they
  // run. With from 2014 and to 0, the year 2013 is refused and 2030 passes, because 0 switches the
  // upper bound off.
  const int from = T.YearFrom, to = T.YearTo, warn = T.YearWarn;
  std::vector<TTaxTitleStep> steps = TaxSenderSteps(Sender.Firm, T.Sender);
  const auto add = [&steps](std::initializer_list<TTaxTitleStep> Steps) {
    steps.insert(steps.end(), Steps);
  };
  // clang-format off
  add({
      // House decision 11: a date the calendar lacks is told before the file or the save.
      TaxDocDateStep(Form),
      {.Field = "EditYear", .Cond = TTaxCond::Test, .Text = T.YearFromText, .Page = Form,
       .Test = [from](TCheckRun &Run) { return TaxDeclYear(Run) < from; }},
      {.Field = "EditYear", .Cond = TTaxCond::Test, .Text = T.YearToText, .Page = Form,
       .Test = [to](TCheckRun &Run) { return to > 0 && TaxDeclYear(Run) > to; }},
  });
  // The warning is for that one year only: with YearWarn 2014, neither 2013 nor 2015 raises it.
  if (!T.YearWarnText.empty())
    add({{.Field = "EditYear", .Cond = TTaxCond::Test, .Kind = K::Warning, .Text = T.YearWarnText, .Page = Form,
          .Test = [warn](TCheckRun &Run) { return TaxDeclYear(Run) == warn; }}});
  // Both ends of the range are accepted: 0 and 999 pass, -1 and 1000 are refused.
  add({
      {.Field = "EditNum", .Text = "\rНе указан \"Номер корректировки\"!\r", .Page = Form},
      {.Field = "EditNum", .Cond = TTaxCond::Test, .Text = "\r\"Номер корректировки\" должен быть от \"0\" до \"999\"!\r", .Page = Form,
       .Test = [](TCheckRun &Run) { const int n = IntOfStr(Run.Text("EditNum")); return n < 0 || n > 999; }},
  });
  // The text is made when the step runs, so it quotes the number in the field at that moment.
  if (T.CorrectionNotice)
    add({{.Field = "EditNum", .Cond = TTaxCond::Test, .Kind = K::Notice, .Page = Form,
          .Test = [](TCheckRun &Run) { return IntOfStr(Run.Text("EditNum")) != 0; },
          .TextOf = [](TCheckRun &Run) { return "\rУказано, что декларация КОРРЕКТИРУЮЩАЯ!\r\r\"Номер корректировки\" = \"" + Run.Text("EditNum") + "\".\r"; }}});
  // The conditions of the three warnings exclude one another, so one choice of taxpayer meets at
  // most one of them. Type "2" is held to "120"; type "1" with reorganisation code "3" is compared
  // with ReorgPlaces, and with code "0" with OrgPlaces.
  add({
      {.Field = "ComboBoxKodPlace", .Cond = TTaxCond::NoChoice, .Text = "\rНе указан \"Код места, по которому представляется документ\"!\r", .Page = Form},
      {.Field = "ComboBoxKodPlace", .Cond = TTaxCond::Test, .Kind = K::Warning,
       .Text = "\r\"Код места\" для \"Физического лица\"\rдолжен быть \"120\"!\r", .Page = Form,
       .When = person, .Test = TaxCodeNotIn("ComboBoxKodPlace", {"120"})},
      {.Field = "ComboBoxKodPlace", .Cond = TTaxCond::Test, .Kind = K::Warning,
       .Text = T.ReorgPlaceText, .Page = Form,
       .When = TaxBoth(org, TaxDeclReorganised), .Test = TaxCodeNotIn("ComboBoxKodPlace", T.ReorgPlaces)},
      {.Field = "ComboBoxKodPlace", .Cond = TTaxCond::Test, .Kind = K::Warning,
       .Text = T.OrgPlaceText, .Page = Form,
       .When = [org](TCheckRun &Run) { return org(Run) && !TaxDeclReorganised(Run); }, .Test = TaxCodeNotIn("ComboBoxKodPlace", T.OrgPlaces)},
  });
  // clang-format on
  steps.insert(steps.end(), T.After.begin(), T.After.end());
  return steps;
}

std::vector<TTaxTitleStep> TaxDecl13YearSteps(const std::string &Order) {
  // Both steps share this text; the refusal puts its own sentence in front. For 2015 only the
  // refusal applies, for 2014 only the warning, and for 2013 neither.
  const std::string newer = "\rНачиная с отчетности 2014 года,\rприменяется другая форма "
                            "декларации.\r\r" +
                            Order + "\r";
  return {{.Field = "EditYear",
           .Cond = TTaxCond::Test,
           .Text = "\r\"Отчетный год\" не может быть больше 2014!\r" + newer,
           .Page = Form,
           .Test = [](TCheckRun &Run) { return TaxDeclYear(Run) > 2014; }},
          {.Field = "EditYear",
           .Cond = TTaxCond::Test,
           .Kind = K::Warning,
           .Text = newer,
           .Page = Form,
           .Test = [](TCheckRun &Run) { return TaxDeclYear(Run) == 2014; }}};
}

} // namespace fns
