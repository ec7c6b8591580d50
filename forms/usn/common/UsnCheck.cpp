// The check of the declaration: the sender and form description tabs as a table of steps of
// the tax declarations' title check, then the sections present. It reads the window, never
// the record.
#include "forms/fns/common/TaxTitleCheck.h"
#include "forms/usn/common/UsnEditor.h"
#include "framework/storage/LxStr.h"

#include <QCheckBox>

namespace usn {

namespace {

using fns::TaxBoth;
using fns::TaxIfCode;
using fns::TTaxCond;
using K = TCheckKind;

const char Firm[] = "TabSheetFirm";
const char Form[] = "TabSheetForm";

bool Reorganised(TCheckRun &Run) {
  const std::string c = Run.Code("ComboBoxReorg");
  return c == "1" || c == "2" || c == "3" || c == "5" || c == "6";
}

int Year(TCheckRun &Run) { return IntOfStr(Run.Text("EditYear")); }

std::vector<fns::TTaxTitleStep> TitleSteps(const fns::TTaxSender &Sender, const TUsnEdition &E) {
  const TCheckTest org = TaxIfCode("ComboBoxType", "1");
  const TCheckTest person = TaxIfCode("ComboBoxType", "2");
  const TCheckTest reorgChecks = [&E](TCheckRun &) { return E.ReorgChecks; };
  const TCheckTest orgReorg = TaxBoth(org, reorgChecks);
  const TCheckTest reorg = TaxBoth(orgReorg, Reorganised);
  const int from = E.YearFrom, to = E.YearTo;
  const bool notice = E.CorrectionNotice;
  // clang-format off
  std::vector<fns::TTaxTitleStep> steps = fns::TaxSenderSteps(Sender.Firm, {.FirmPage = true, .AfterOrganisation = {
      {.Field = "ComboBoxReorg", .Cond = TTaxCond::NoChoice, .Text = "\rНе указана \"Форма реорганизации, ликвидации (код)\"!\r", .Page = Firm, .When = orgReorg},
      {.Field = "ComboBoxReorg", .Cond = TTaxCond::Test, .Kind = K::Notice, .Page = Firm, .When = orgReorg,
       .Test = [](TCheckRun &Run) { return !Run.Code("ComboBoxReorg").empty(); },
       .TextOf = [](TCheckRun &Run) { return "\rЗаполнен реквизит\r\"Форма реорганизации, ликвидации (код)\"!\r\r\"" + Run.Text("ComboBoxReorg") + "\".\r"; }},
      {.Field = "EditReorgINN", .Text = "\rНе указан \"ИНН реорганизованной организации\"!\r", .Page = Firm, .When = reorg},
      {.Field = "EditReorgINN", .Cond = TTaxCond::Test, .Kind = K::Warning, .Text = "\r\"ИНН реорганизованной организации\"\rуказан неверно!\r", .Page = Firm, .When = reorg, .Test = fns::TaxInn10Fails("EditReorgINN")},
      {.Field = "EditReorgKPP", .Text = "\rНе указан \"КПП реорганизованной организации\"!\r", .Page = Firm, .When = reorg},
      {.Field = "EditReorgKPP", .Cond = TTaxCond::Test, .Kind = K::Warning, .Text = "\r\"КПП реорганизованной организации\"\rуказан неверно!\r", .Page = Firm, .When = reorg, .Test = fns::TaxKppFails("EditReorgKPP")},
  }});
  steps.insert(steps.end(), {
      {.Field = "EditYear", .Cond = TTaxCond::Test, .Text = E.YearFromText, .Page = Form,
       .Test = [from](TCheckRun &Run) { return Year(Run) < from; }},
      {.Field = "EditYear", .Cond = TTaxCond::Test, .Text = E.YearToText, .Page = Form,
       .Test = [to](TCheckRun &Run) { return to > 0 && Year(Run) > to; }},
      {.Field = "EditNum", .Text = "\rНе указан \"Номер корректировки\"!\r", .Page = Form},
      {.Field = "EditNum", .Cond = TTaxCond::Test, .Text = "\r\"Номер корректировки\" должен быть от \"0\" до \"999\"!\r", .Page = Form,
       .Test = [](TCheckRun &Run) { const int n = IntOfStr(Run.Text("EditNum")); return n < 0 || n > 999; }},
      {.Field = "EditNum", .Cond = TTaxCond::Test, .Kind = K::Notice, .Page = Form,
       .Test = [notice](TCheckRun &Run) { return notice && IntOfStr(Run.Text("EditNum")) != 0; },
       .TextOf = [](TCheckRun &Run) { return "\rУказано, что декларация КОРРЕКТИРУЮЩАЯ!\r\r\"Номер корректировки\" = \"" + Run.Text("EditNum") + "\".\r"; }},
      {.Field = "ComboBoxKodPlace", .Cond = TTaxCond::NoChoice, .Text = "\rНе указан \"Код места, по которому представляется документ\"!\r", .Page = Form},
      {.Field = "ComboBoxKodPlace", .Cond = TTaxCond::Test, .Kind = K::Warning,
       .Text = "\r\"Код места\" для \"Физического лица\"\rдолжен быть \"120\"!\r", .Page = Form,
       .When = person, .Test = fns::TaxCodeNotIn("ComboBoxKodPlace", {"120"})},
      {.Field = "ComboBoxKodPlace", .Cond = TTaxCond::Test, .Kind = K::Warning,
       .Text = "\r\"Код места\" для \"Юридического лица\"\rс указанной \"Формой реорганизации\"\rдолжен быть \"215\"!\r", .Page = Form,
       .When = TaxBoth(org, Reorganised), .Test = fns::TaxCodeNotIn("ComboBoxKodPlace", {"215"})},
      {.Field = "ComboBoxKodPlace", .Cond = TTaxCond::Test, .Kind = K::Warning,
       .Text = "\r\"Код места\" для \"Юридического лица\"\rдолжен быть \"210\"!\r", .Page = Form,
       .When = [org](TCheckRun &Run) { return org(Run) && !Reorganised(Run); }, .Test = fns::TaxCodeNotIn("ComboBoxKodPlace", {"210"})},
      {.Field = "ComboBoxKodObj", .Cond = TTaxCond::NoChoice, .Text = "\rНе указан \"Объект налогообложения\"!\r", .Page = Form},
  });
  // clang-format on
  return steps;
}

// The OKTMO codes of a section: a code that changed in the year fills lines 030, 060 and 090
// with one of them other than line 010; an unchanged code fills line 010 alone.
std::vector<TCheckRule> OktmoSteps(const TUsnSection &S) {
  const std::string p = std::string("R") + S.Code + "s";
  const std::string name = std::string(S.Caption).substr(std::string("Раздел ").size());
  const std::vector<std::string> later = {p + "030k3", p + "060k3", p + "090k3"};
  const std::string ten = p + "010k3";
  TCheckRule trim = {.Before = [ten, later](TCheckRun &Run) {
    for (const std::string &k : std::vector{ten, later[0], later[1], later[2]})
      Run.Trim("ComboBox" + k);
  }};
  TCheckRule empty = {.Text = "\rНе указан \"Код по ОКТМО\"\r(Раздел " + name + " Строка 010)!\r",
                      .Fails = CheckEmpty("ComboBox" + ten),
                      .Target = {.Pages = {S.Tab}, .Focus = {"ComboBox" + ten}}};
  const std::string text130 =
      "\rЕсли \"Код по ОКТМО\" изменялся\rв течение налогового периода, то\rон должен быть "
      "указан в Разделе " +
      name +
      "\rв Строках 010, 030, 060, 090!\r\rЕсли же не изменялся, то он должен\rбыть указан "
      "только в Строке 010,\rа Строки 030, 060, 090 не заполняются!\r";
  // Where the user goes depends on what is missing, so the step reports its finding itself.
  TCheckRule rule = {.Walk = [ten, later, text130, Tab = std::string(S.Tab)](TCheckRun &Run) {
    const auto text = [&Run](const std::string &Key) { return Run.Text("ComboBox" + Key); };
    int n = 0, d = 0;
    for (const std::string &k : later) {
      n += text(k).empty() ? 0 : 1;
      d += text(k) != text(ten) ? 1 : 0;
    }
    if (n == 0 || (n == 3 && d > 0))
      return;
    TCheckTarget at = {.Pages = {Tab}};
    if (text(later[0]).empty() || d == 0)
      at.Focus = {"ComboBox" + later[0]};
    else if (text(later[1]).empty())
      at.Focus = {"ComboBox" + later[1]};
    else if (text(later[2]).empty())
      at.Focus = {"ComboBox" + later[2]};
    Run.Report({.Kind = K::Refusal, .Text = text130, .Target = at});
  }};
  return {trim, empty, rule};
}

} // namespace

bool TFormD060::CheckDeclaration() {
  TCheckRun run(this, {.OuterBreaks = false});
  run.Quietly = [this](const std::function<void()> &Change) {
    LoadingBegin();
    Change();
    LoadingEnd();
  };
  run.Area(fns::TaxTitleCheck(TitleSteps(*Sender, Edition)));
  for (const TUsnSection &s : UsnSections()) {
    if (!run.Ok())
      return false;
    QCheckBox *box = Presence(s.Code);
    if (!box || !box->isChecked())
      continue;
    const std::string code = s.Code;
    if (code == "11" || code == "12") {
      run.Area(OktmoSteps(s));
    } else if (code == "21") {
      const TCheckTarget at = {.Pages = {s.Tab}, .Focus = {"ComboBoxR21s102k3", "PageControl1"}};
      run.Area({{.Text = "\r\"Признак налогоплательщика\"\r(Раздел 2.1 Строка 102)\r\rНЕ "
                         "УКАЗАН!\r\rВыберите значение из списка.\r",
                 .Fails = CheckNoSelection("ComboBoxR21s102k3"),
                 .Target = at},
                {.Text = "\r\"Признак налогоплательщика\"\r(Раздел 2.1 Строка 102)\r\rНЕ МОЖЕТ "
                         "иметь значение \"2\", если\r\"Налогоплательщик\"=\"1\" (Юридическое "
                         "лицо)!\r",
                 .Fails =
                     [](TCheckRun &Run) {
                       return Run.Code("ComboBoxR21s102k3") == "2" &&
                              Run.Code("ComboBoxType") == "1";
                     },
                 .Target = at}});
    } else if (code == "3") {
      run.Area({Section3->EmptyCheck(s.Tab)});
    }
  }
  return run.Ok();
}

} // namespace usn
