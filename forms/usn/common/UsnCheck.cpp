// The check of the declaration: the sender and form description tabs as a table of steps of
// the tax declarations' title check, then the sections present. It reads the window, never
// the record.
#include "forms/fns/common/TaxDeclCheck.h"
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

std::vector<fns::TTaxTitleStep> TitleSteps(const fns::TTaxSender &Sender, const TUsnEdition &E) {
  // The three conditions nest: taxpayer code "1", then an edition that asks for the reorganisation
  // checks, then TaxDeclReorganised. The first two guard the form of reorganisation, all three its
  // INN and KPP. The second holds E by reference, so the edition must outlive the steps.
  const TCheckTest org = TaxIfCode("ComboBoxType", "1");
  const TCheckTest reorgChecks = [&E](TCheckRun &) { return E.ReorgChecks; };
  const TCheckTest orgReorg = TaxBoth(org, reorgChecks);
  const TCheckTest reorg = TaxBoth(orgReorg, fns::TaxDeclReorganised);
  // clang-format off
  return fns::TaxDeclTitleSteps(Sender, {
      .Sender = {.FirmButton = "Организация", .FirmPage = true, .AfterOrganisation = {
          {.Field = "ComboBoxReorg", .Cond = TTaxCond::NoChoice, .Text = "\rНе указана \"Форма реорганизации, ликвидации (код)\"!\r", .Page = Firm, .When = orgReorg},
          {.Field = "ComboBoxReorg", .Cond = TTaxCond::Test, .Kind = K::Notice, .Page = Firm, .When = orgReorg,
           .Test = [](TCheckRun &Run) { return !Run.Code("ComboBoxReorg").empty(); },
           .TextOf = [](TCheckRun &Run) { return "\rЗаполнен реквизит\r\"Форма реорганизации, ликвидации (код)\"!\r\r\"" + Run.Text("ComboBoxReorg") + "\".\r"; },
           .Caption = "Сообщение"},
          {.Field = "EditReorgINN", .Text = "\rНе указан \"ИНН реорганизованной организации\"!\r", .Page = Firm, .When = reorg},
          {.Field = "EditReorgINN", .Cond = TTaxCond::Test, .Kind = K::Warning, .Text = "\r\"ИНН реорганизованной организации\"\rуказан неверно!\r", .Page = Firm, .When = reorg, .Test = fns::TaxInn10Fails("EditReorgINN")},
          {.Field = "EditReorgKPP", .Text = "\rНе указан \"КПП реорганизованной организации\"!\r", .Page = Firm, .When = reorg},
          {.Field = "EditReorgKPP", .Cond = TTaxCond::Test, .Kind = K::Warning, .Text = "\r\"КПП реорганизованной организации\"\rуказан неверно!\r", .Page = Firm, .When = reorg, .Test = fns::TaxKppFails("EditReorgKPP")},
      }, .PayerCode = fns::TaxOkvedStep(), .Framed = true, .SignersApart = false},
      .YearFrom = E.YearFrom, .YearTo = E.YearTo, .YearWarn = 0, .YearFromText = E.YearFromText, .YearToText = E.YearToText, .YearWarnText = "",
      .CorrectionNotice = E.CorrectionNotice,
      .ReorgPlaces = {"215"}, .OrgPlaces = {"210"},
      .ReorgPlaceText = "\r\"Код места\" для \"Юридического лица\"\rс указанной \"Формой реорганизации\"\rдолжен быть \"215\"!\r",
      .OrgPlaceText = "\r\"Код места\" для \"Юридического лица\"\rдолжен быть \"210\"!\r",
      .After = {{.Field = "ComboBoxKodObj", .Cond = TTaxCond::NoChoice, .Text = "\rНе указан \"Объект налогообложения\"!\r", .Page = Form}},
  });
  // clang-format on
}

// The OKTMO codes of a section: a code that changed in the year fills lines 030, 060 and 090
// with one of them other than line 010; an unchanged code fills line 010 alone.
std::vector<TCheckRule> OktmoSteps(const TUsnSection &S) {
  // For Section 1.1, code "11", p is "R11s" and the keys run from "R11s010k3" to "R11s090k3";
  // cutting the leading word off the caption leaves "1.1" for the messages.
  const std::string p = std::string("R") + S.Code + "s";
  const std::string name = std::string(S.Caption).substr(std::string("Раздел ").size());
  const std::vector<std::string> later = {p + "030k3", p + "060k3", p + "090k3"};
  const std::string ten = p + "010k3";
  // The keys are captured by copy because the rules run after this function has returned.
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
  // The trimming rule must stay first: CheckDeclaration takes front() and calls its Before alone
  // once a refusal stands. It also has to precede the two rules that look at the texts.
  return {trim, empty, rule};
}

} // namespace

// Checks the title steps, then the ticked sections in the order of UsnSections. After a refusal
// the loop goes on without checking further sections, so that the OKTMO lists of the remaining
// ticked ones are trimmed all the same.
bool TFormD060::CheckDeclaration() {
  return Checked([this](TCheckRun &run) {
    const std::vector<fns::TTaxTitleStep> title = TitleSteps(*Sender, Edition);
    run.Area(fns::TaxTitleCheck(title));
    // The fields later in the order are still trimmed after a refusal.
    fns::TaxTitleTrimRest(run, title);
    for (const TUsnSection &s : UsnSections()) {
      // SectionBuild registers a box just for the sections of this edition's form, so a null here
      // means a section the window does not have.
      QCheckBox *box = Presence(s.Code);
      if (!box || !box->isChecked())
        continue;
      const std::string code = s.Code;
      if (!run.Ok()) {
        if (code == "11" || code == "12")
          OktmoSteps(s).front().Before(run);
        continue;
      }
      if (code == "11" || code == "12") {
        run.Area(OktmoSteps(s));
      } else if (code == "21") {
        const TCheckTarget at = {.Pages = {s.Tab}, .Focus = {"ComboBoxR21s102k3", "PageControl1"}};
        run.Area({{.Text = "\r\"Признак налогоплательщика\"\r(Раздел 2.1 Строка 102)\r\rНЕ "
                           "УКАЗАН!\r\rВыберите значение из списка.\r",
                   .Fails = CheckNoSelection("ComboBoxR21s102k3"),
                   .Target = at},
                  {.Text = "\r\"Признак налогоплательщика\"\r(Раздел 2.1 Строка 102)\r\rНЕ "
                           "МОЖЕТ иметь значение \"2\", если\r\"Налогоплательщик\"=\"1\" "
                           "(Юридическое лицо)!\r",
                   .Fails =
                       [](TCheckRun &Run) {
                         // Sign "2" is the entrepreneur who makes no payments to individuals,
                         // which contradicts taxpayer code "1". With nothing chosen the code is
                         // not "2", so this finding does not double the one above.
                         return Run.Code("ComboBoxR21s102k3") == "2" &&
                                Run.Code("ComboBoxType") == "1";
                       },
                   .Target = at}});
      } else if (code == "3") {
        // Section3 is created together with its presence box, so a ticked box here means the list
        // exists.
        run.Area({Section3->EmptyCheck(s.Tab)});
      }
    }
  });
}

} // namespace usn
