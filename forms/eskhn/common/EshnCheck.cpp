// The check of the 2014 and 2015 declarations: the sender and form description tabs as a
// table of steps of the tax declarations' title check, then Sections 1, 2, 2.1 and 3. It reads
// the window, never the record.
#include "forms/eskhn/common/EshnCheck.h"
#include "forms/eskhn/common/EshnEditor.h"
#include "forms/fns/common/TaxDeclCheck.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxStr.h"

namespace eskhn {

namespace {

using K = TCheckKind;

// Only the reorganised INN step is built by hand; the rest of the title check comes from the
// shared tax declaration steps, with the edition supplying the year limits and their texts.
std::vector<fns::TTaxTitleStep> TitleSteps(const fns::TTaxSender &Sender, const TEshnEdition &E) {
  // A reorganised company's INN goes into the file: one with wrong check digits is told, else a
  // wrong number went into the file untold (an unsafe-input fault).
  const fns::TTaxTitleStep reorgInn = {
      .Field = "EditReorgINN",
      .Cond = fns::TTaxCond::Test,
      .Kind = K::Warning,
      .Text = "\r\"ИНН реорганизованной организации\"\rуказан неверно!\r",
      .Page = "TabSheetFirm",
      .When = fns::TaxBoth(fns::TaxIfCode("ComboBoxType", "1"), fns::TaxDeclReorganised),
      .Test = [](TCheckRun &Run) {
        // An empty INN gives no warning here, because a non-zero result of INN10Check counts only
        // when something was entered.
        return !Run.Text("EditReorgINN").empty() && INN10Check(Run.Text("EditReorgINN")) != 0;
      }};
  // The place codes stand twice, as lists that are tested and inside the refusal texts. A change
  // to ReorgPlaces or OrgPlaces needs the same change in its text, or the user is told a different
  // set from the one applied.
  return fns::TaxDeclTitleSteps(
      Sender, {.Sender = {.FirmButton = "Организация",
                          .FirmPage = false,
                          .AfterOrganisation = {reorgInn},
                          .PayerCode = fns::TaxOkvedStep(),
                          .Framed = true,
                          .SignersApart = false},
               .YearFrom = E.YearFrom,
               .YearTo = E.YearTo,
               .YearWarn = E.YearWarn,
               .YearFromText = E.YearFromText,
               .YearToText = E.YearToText,
               .YearWarnText = E.YearWarnText,
               .CorrectionNotice = false,
               .ReorgPlaces = {"215", "216"},
               .OrgPlaces = {"213", "214", "331"},
               .ReorgPlaceText = "\r\"Код места\" для \"Юридического лица\"\rс указанной \"Формой "
                                 "реорганизации\"\rдолжен быть \"215\", \"216\"!\r",
               .OrgPlaceText = "\r\"Код места\" для \"Юридического лица\"\rдолжен быть \"213\", "
                               "\"214\" или \"331\"!\r",
               .After = {}});
}

bool Length8or11(const std::string &T) { return T.size() == 8 || T.size() == 11; }

// Ends the OKTMO refusals with the value found. It is called from TextOf, when the step runs,
// since the value is unknown while the table is being built.
std::string Quoted(const std::string &T) { return "А указан: \"" + T + "\".\r"; }

// Sections 1 and 2.
TCheckTable LineSteps(bool HasRate) {
  const char R1[] = "TabSheetR1", R2[] = "TabSheetR2";
  // The lambdas below capture these names by value, because the table is returned and outlives
  // this function's locals. Capturing by reference would leave them dangling.
  const std::string l001 = "ComboBoxR1s001k3", l003 = "ComboBoxR1s003k3";
  // clang-format off
  TCheckTable t = {
      {.Before = [=](TCheckRun &Run) { Run.Trim(l001); Run.Trim(l003); }},
      {.Text = "\rНе указан \"Код по ОКТМО\"!\r", .Fails = CheckEmpty(l001), .Target = CheckAt(R1, l001)},
      {.Fails = [=](TCheckRun &Run) { return !Length8or11(Run.Text(l001)); }, .Target = CheckAt(R1, l001),
       .TextOf = [=](TCheckRun &Run) { return "\r\"Код по ОКТМО\" должен состоять из 8 (или 11) цифр!\r\r" + Quoted(Run.Text(l001)); }},
      {.Fails = [=](TCheckRun &Run) { return !Run.Text(l003).empty() && !Length8or11(Run.Text(l003)); }, .Target = CheckAt(R1, l003),
       .TextOf = [=](TCheckRun &Run) { return "\r\"Код по ОКТМО\" (строка 003)\rдолжен состоять из 8 (или 11) цифр\r\rили не должен быть указан, если\rсовпадает со строкой 001 (не изменялся)!\r\r" + Quoted(Run.Text(l003)); }},
      {.Text = "\r\"Код по ОКТМО\" (строка 003)\rне должен быть указан, если\rсовпадает со строкой 001!\r",
       .Fails = [=](TCheckRun &Run) { return Run.Text(l003) == Run.Text(l001); }, .Target = CheckAt(R1, l003)},
      // Trimmed when the check comes to them, never past a refusal.
      {.Before = [](TCheckRun &Run) { if (Run.Ok()) for (const char *f : {"EditR1s004k3", "EditR1s005k3", "EditR2s030k3", "EditR2s045k3", "EditR2s050k3"}) Run.Trim(f); }},
      {.Text = "\rНе указана \"Сумма налога к уплате\"!\r",
       .Fails = [](TCheckRun &Run) { return Run.Text("EditR1s004k3").empty() && Run.Text("EditR1s005k3").empty(); },
       .Target = CheckAt(R1, "EditR1s004k3")},
      {.Text = "\rНе указана \"Налоговая база\"!\r", .Fails = CheckEmpty("EditR2s030k3"), .Target = CheckAt(R2, "EditR2s030k3")},
  };
  if (HasRate)
    t.push_back({.Kind = K::Warning, .Text = "\rНе указана \"Ставка налога\"!\r",
                 .Fails = [](TCheckRun &Run) { return !NumStrNonZero(Run.Text("EditR2s045k3")); },
                 .Target = CheckAt(R2, "EditR2s045k3")});
  // Appended after the optional rate step rather than listed in the table above, which would put
  // the tax before the rate.
  t.push_back({.Text = "\rНе указана \"Сумма исчисленного налога\"!\r", .Fails = CheckEmpty("EditR2s050k3"), .Target = CheckAt(R2, "EditR2s050k3")});
  // clang-format on
  return t;
}

// Turns a line key into the name of its control by searching the row table, for example "П2.1_010"
// into "EditR21s010k3". A key that is not in the table gives an empty name.
std::string Control(const std::string &Key) {
  for (const TEshnRow &r : EshnLineRows())
    if (r.Key == Key)
      return EshnControlName(r);
  return {};
}

} // namespace

// Section 2.1: an empty section holds nothing; else the totals are the sums of their years
// and every year line has both its year and its amount.
void EshnSection21Check(TCheckRun &Run, const TEshnSection21 &S) {
  // Trimming comes first because the year and amount pairs are compared by emptiness: a field
  // holding a single space would otherwise count as filled.
  for (const TEshnRow &r : EshnLineRows())
    if (r.Key.starts_with("П2.1_"))
      Run.Trim(S.Control(r.Key));
  const auto T = [&](const std::string &Key) { return Run.Text(S.Control(Key)); };
  const std::vector<std::string> in = EshnLossKeys(20), out = EshnLossKeys(140);
  // The section counts as empty by value, not by text, so a typed "0" in all three lines is the
  // same as leaving them blank.
  if (!S.NonZero(T("П2.1_010")) && !S.NonZero(T("П2.1_120")) && !S.NonZero(T("П2.1_130"))) {
    // Years are tested along with amounts, so a year left behind without any amount is found as
    // well.
    for (const auto &keys : {in, out})
      for (const std::string &k : keys)
        if (S.NonZero(T(k)) || S.NonZero(T(EshnYearKey(k)))) {
          Run.Report({.Text = "\rТак как строки \"010\", \"120\", \"130\"\rне заполнены, "
                              "считается, что \"Раздел 2.1\" пуст.\rВ этом случае все "
                              "остальные строки\rтоже не должны быть заполнены!\r",
                      .Target = CheckAt(S.Tab, S.EmptyFocus)});
          // One finding is enough: without this return the same message would be repeated for
          // every filled line.
          return;
        }
    return;
  }
  // Adds the amounts as decimal texts under the edition's number rules, starting from an empty
  // text. The same rules give the difference shown in the message.
  const auto sum = [&](const std::vector<std::string> &Keys) {
    std::string s;
    for (const std::string &k : Keys)
      s = S.Numbers->NumStrAdd(s, T(k));
    return s;
  };
  const auto total = [&](const std::string &Total, const std::vector<std::string> &Keys,
                         const std::string &Focus) {
    // The last three characters of a key are its line number, so "П2.1_010" gives "010" for the
    // message.
    const std::string line = Total.substr(Total.size() - 3), s = sum(Keys);
    const std::string first = Keys.front().substr(Keys.front().size() - 3);
    const std::string last = Keys.back().substr(Keys.back().size() - 3);
    // The edition's comparison decides equality, not the text. With a total of 100 and years of 60
    // and 30, the sum is 90 and the message tells a difference of 10.
    if (S.Compare(T(Total), s) == 0)
      return true;
    // Whatever Report returns, the closing "&& false" makes the result false, so the chain at the
    // end of the function stops after a mismatch.
    return Run.Report({.Text = "\rСтрока \"" + line + "\" является суммой строк \"" + first +
                               "\"..\"" + last + "\".\rА указано\rстрока " + line + " = " +
                               T(Total) + "\rсумма строк " + first + ".." + last + " = " + s +
                               "\rразница = " + S.Numbers->NumStrSub(T(Total), s) + "!\r",
                       .Target = CheckAt(S.Tab, Focus)}) &&
           false;
  };
  const auto pairs = [&](const std::vector<std::string> &Keys) {
    // Both blank or both filled passes. Emptiness is what counts, so an amount of "0" still needs
    // its year. The focus goes to the year even when the amount is the missing one.
    for (const std::string &k : Keys)
      if (T(k).empty() != T(EshnYearKey(k)).empty()) {
        Run.Report({.Text = "\rЕсли указан \"Год\", должна быть и \"Сумма\".\rИ наоборот,\rЕсли "
                            "указана \"Сумма\", то должен быть и \"Год\"!\r",
                    .Target = CheckAt(S.Tab, S.Control(EshnYearKey(k)))});
        return false;
      }
    return true;
  };
  total("П2.1_010", in, S.InFocus) && pairs(in) && total("П2.1_130", out, S.OutFocus) && pairs(out);
}

bool TFormD060::CheckDeclaration() {
  return Checked([this](TCheckRun &run) {
    run.Area(fns::TaxTitleCheck(TitleSteps(*Sender, Edition)));
    run.Area(LineSteps(Edition.HasRate()));
    // Numbers is not named here, so it keeps its default, NumRulesStandard. The two functions and
    // the three focus names are what this edition brings to the shared Section 2.1 check.
    const TEshnSection21 section21 = {.Tab = "TabSheetR21",
                                      .Control = Control,
                                      .Compare = NumStrCompareSigned,
                                      .NonZero = NumStrNonZero,
                                      .EmptyFocus = Control(EshnLossKeys(20)[0]),
                                      .InFocus = "ButtonR21s010",
                                      .OutFocus = Control(EshnLossKeys(140)[0])};
    // The lambda holds its own copy of section21. Section 3's emptiness check sits in the same
    // area, after the Section 2.1 walk.
    run.Area({{.Walk = [section21](TCheckRun &Run) { EshnSection21Check(Run, section21); }},
              Section3->EmptyCheck("TabSheetR3")});
  });
}

} // namespace eskhn
