/*
 * Turns a flat list of title steps into rules for the check runner, and supplies the guards, tests
 * and ready-made steps that go into such a list. TaxSenderSteps lays out the shared sender and
 * date rows, TaxTitleCheck translates steps into rules one for one and in the same order, and
 * TaxTitleTrimRest tidies the edits once a run has stopped. The guards and tests built from
 * control names are closures that read the window through the TCheckRun handed to them, so they
 * see its state when the check runs, not when the table was built.
 */
#include "forms/fns/common/TaxTitleCheck.h"

#include "forms/common/OrgChoice.h"

#include "framework/storage/LxCheck.h"
#include "framework/storage/LxDate.h"

#include <QLineEdit>
#include <algorithm>

namespace fns {

TCheckTable TaxTitleCheck(const std::vector<TTaxTitleStep> &Steps) {
  TCheckTable t;
  for (const TTaxTitleStep &s : Steps) {
    TCheckRule r;
    r.Kind = s.Kind;
    r.Text = s.Text;
    r.TextOf = s.TextOf;
    r.When = s.When;
    r.Caption = s.Caption;
    r.Target.Pages = s.Page.empty() ? std::vector<std::string>{} : std::vector{s.Page};
    r.Target.Focus = {s.Focus.empty() ? s.Field : s.Focus};
    // A copy, because the lambda below stays in the returned table and may run after Steps is
    // gone.
    const std::string field = s.Field;
    // Every edit reached is trimmed, also after a finding.
    r.Before = s.Before ? s.Before : [field](TCheckRun &Run) {
      // Combo boxes and buttons also appear as fields, and the cast lets them pass untouched. A
      // step with its own Before replaces this trimming altogether.
      if (qobject_cast<QLineEdit *>(Run.Control(field)))
        Run.Trim(field);
    };
    // Only a Test step uses s.Test, so such a row has to bring one; the other two conditions build
    // their test from the field name and ignore it.
    switch (s.Cond) {
    case TTaxCond::Empty:
      r.Fails = CheckEmpty(field);
      break;
    case TTaxCond::NoChoice:
      r.Fails = CheckNoSelection(field);
      break;
    case TTaxCond::Test:
      r.Fails = s.Test;
      break;
    }
    t.push_back(std::move(r));
  }
  return t;
}

// Walks all the steps again rather than resuming at the one that stopped; trimming an edit a
// second time changes nothing. Steps with their own Before are left out, so that normalisation is
// not repeated here. Guards are evaluated afresh: with type "2" chosen, a row guarded by type "1"
// leaves its edit as typed.
void TaxTitleTrimRest(TCheckRun &Run, const std::vector<TTaxTitleStep> &Steps) {
  if (Run.Ok())
    return;
  for (const TTaxTitleStep &s : Steps)
    if (!s.Before && qobject_cast<QLineEdit *>(Run.Control(s.Field)) && (!s.When || s.When(Run)))
      Run.Trim(s.Field);
}

// B is not run when A fails, so B may rely on what A has established.
TCheckTest TaxBoth(TCheckTest A, TCheckTest B) {
  return [A, B](TCheckRun &Run) { return A(Run) && B(Run); };
}

TCheckTest TaxIfCode(const std::string &Combo, const std::string &Code) {
  return [Combo, Code](TCheckRun &Run) { return Run.Code(Combo) == Code; };
}

TCheckTest TaxIfNotCode(const std::string &Combo, const std::string &Code) {
  return [Combo, Code](TCheckRun &Run) { return Run.Code(Combo) != Code; };
}

// The check functions return 0 for a good number, hence the comparison; this holds for the INN and
// KPP tests alike.
TCheckTest TaxInn10Fails(const std::string &Edit) {
  return [Edit](TCheckRun &Run) { return INN10Check(Run.Text(Edit)) != 0; };
}

TCheckTest TaxInn12Fails(const std::string &Edit) {
  return [Edit](TCheckRun &Run) { return INN12Check(Run.Text(Edit)) != 0; };
}

TCheckTest TaxKppFails(const std::string &Edit) {
  return [Edit](TCheckRun &Run) { return KPPCheck(Run.Text(Edit)) != 0; };
}

TCheckTest TaxKppCharsFails(const std::string &Edit) {
  return [Edit](TCheckRun &Run) { return KPPCheckChars(Run.Text(Edit)) != 0; };
}

TTaxTitleStep TaxDocDateStep(const std::string &Page) {
  return {.Field = "EditDate",
          .Cond = TTaxCond::Test,
          .Kind = TCheckKind::Warning,
          .Text = "\r\"Дата формирования документа\"\rуказана неверно!\r",
          .Page = Page,
          .Test = [](TCheckRun &Run) { return DateTextToYMD(Run.Text("EditDate"), "").empty(); }};
}

// The list is moved into the closure, which keeps its own copy. With an empty list the test holds
// for whatever code is chosen.
TCheckTest TaxCodeNotIn(const std::string &Combo, std::vector<std::string> Codes) {
  return [Combo, Codes = std::move(Codes)](TCheckRun &Run) {
    return std::find(Codes.begin(), Codes.end(), Run.Code(Combo)) == Codes.end();
  };
}

TTaxTitleStep TaxOkvedStep() {
  return {.Field = "EditOKVED", .Text = "\rНе указан \"ОКВЭД\"!\r", .Page = "TabSheetFirm"};
}

// The order of the rows is the order in which the user meets the findings, so each "is empty" row
// stands before the format row of the same field. Firm is captured by reference in the first row's
// test and must outlive the steps and any table made from them; How is needed only during this
// call.
std::vector<TTaxTitleStep> TaxSenderSteps(const kit::TOrgChoice &Firm, const TTaxSenderSteps &How) {
  using K = TCheckKind;
  const char Sender[] = "TabSheetFirm", Form[] = "TabSheetForm";
  const TCheckTest org = TaxIfCode("ComboBoxType", "1");
  const TCheckTest person = TaxIfCode("ComboBoxType", "2");
  const TCheckTest signer1 = TaxIfCode("ComboBoxPodpisant", "1");
  const TCheckTest signer2 = TaxIfCode("ComboBoxPodpisant", "2");
  // The signer's names are asked for when the head of an organisation signs or when a
  // representative does. Type "2" with signer "1" gives false: the person signs for himself and
  // his names are already covered by the taxpayer rows.
  const TCheckTest signerNames = [org, signer1, signer2](TCheckRun &Run) {
    return (signer1(Run) && org(Run)) || signer2(Run);
  };
  const TCheckTest agentUL = [signer2, ul = TaxIfCode("ComboBoxAgentType", "1")](TCheckRun &Run) {
    return signer2(Run) && ul(Run);
  };
  // Frames only the texts written in this function. AfterOrganisation and PayerCode go in as
  // given, so their texts must already carry the line breaks if the form wants them.
  const auto t = [&How](const std::string &Text) { return How.Framed ? "\r" + Text + "\r" : Text; };
  // clang-format off
  std::vector<TTaxTitleStep> steps = {
      {.Field = "BitBtnFirm", .Cond = TTaxCond::Test,
       .Text = t("Не указан отправитель!\rНажмите кнопку \"" + How.FirmButton + "\" ивыберите отправителя из справочника."),
       .Page = How.FirmPage ? Sender : "", .Test = [&Firm](TCheckRun &) { return Firm.Code().empty(); }},
      {.Field = "EditFNSK", .Text = t("Не указан \"Налоговый орган-получатель\"!"), .Page = Sender},
      {.Field = "EditFNSA", .Text = t("Не указан \"Налоговый орган (промежуточный)\"!"), .Page = Sender},
      {.Field = "ComboBoxType", .Cond = TTaxCond::NoChoice, .Text = t("Не указан \"Налогоплательщик\"!"), .Page = Sender},
      {.Field = "EditNameUL", .Text = t("Не указано \"Наименование организации\"!"), .Page = Sender, .When = org},
      {.Field = "EditINN", .Text = t("Не указан \"ИНН\"!"), .Page = Sender, .When = org},
      {.Field = "EditINN", .Cond = TTaxCond::Test, .Kind = K::Warning, .Text = t("\"ИНН\" указан неверно!"), .Page = Sender, .When = org, .Test = TaxInn10Fails("EditINN")},
      {.Field = "EditKPP", .Text = t("Не указан \"КПП\"!"), .Page = Sender, .When = org},
      {.Field = "EditKPP", .Cond = TTaxCond::Test, .Kind = K::Warning, .Text = t("\"КПП\" указан неверно!"), .Page = Sender, .When = org, .Test = TaxKppFails("EditKPP")},
  };
  // These rows get no guard here; one meant for organisations only must set its own When to type
  // "1".
  steps.insert(steps.end(), How.AfterOrganisation.begin(), How.AfterOrganisation.end());
  steps.insert(steps.end(), {
      {.Field = "EditName0", .Text = t("Не указана \"Фамилия физического лица\"!"), .Page = Sender, .When = person},
      {.Field = "EditName1", .Text = t("Не указано \"Имя физического лица\"!"), .Page = Sender, .When = person},
      {.Field = "EditName2", .Kind = K::Warning, .Text = t("Не указано \"Отчество физического лица\"!"), .Page = Sender, .When = person},
      {.Field = "EditINN", .Text = t("Не указан \"ИНН\"!"), .Page = Sender, .When = person},
      {.Field = "EditINN", .Cond = TTaxCond::Test, .Kind = K::Warning, .Text = t("\"ИНН\" указан неверно!"), .Page = Sender, .When = person, .Test = TaxInn12Fails("EditINN")},
      How.PayerCode,
      {.Field = "EditTel", .Text = t("Не указан \"Номер контактного телефона\"!"), .Page = Sender},
      {.Field = "ComboBoxPodpisant", .Cond = TTaxCond::NoChoice, .Text = t("Не указан \"Признак лица, подписавшего документ\"!"), .Page = Sender},
  });
  // One set of signer names, or the head's and the representative's each in its own set.
  const std::vector<std::pair<std::string, TCheckTest>> signers =
      How.SignersApart ? std::vector<std::pair<std::string, TCheckTest>>{{"EditPodpisant1Name", TaxBoth(signer1, org)}, {"EditPodpisant2Name", signer2}}
                       : std::vector<std::pair<std::string, TCheckTest>>{{"EditPodpisantName", signerNames}};
  // The suffixes 0, 1 and 2 complete the object names: "EditPodpisantName" becomes
  // "EditPodpisantName0" for the surname, then 1 for the first name and 2 for the patronymic,
  // whose absence only warns.
  for (const auto &[names, when] : signers)
    steps.insert(steps.end(), {
      {.Field = names + "0", .Text = t("Не указана \"Фамилия лица, подписавшего документ\"!"), .Page = Sender, .When = when},
      {.Field = names + "1", .Text = t("Не указано \"Имя лица, подписавшего документ\"!"), .Page = Sender, .When = when},
      {.Field = names + "2", .Kind = K::Warning, .Text = t("Не указано \"Отчество лица, подписавшего документ\"!"), .Page = Sender, .When = when},
    });
  // The name of the representing organisation is asked for after the kind of representative, since
  // its guard needs that combo at code "1".
  steps.insert(steps.end(), {
      {.Field = "EditAgentDoc", .Text = t("Не указан \"Документ полномочий представителя\"!"), .Page = Sender, .When = signer2},
      {.Field = "ComboBoxAgentType", .Cond = TTaxCond::NoChoice, .Text = t("Не указан \"Представитель\"!"), .Page = Sender, .When = signer2},
      {.Field = "EditAgentUL", .Text = t("Не указано \"Наименование организации-представителя\"!"), .Page = Sender, .When = agentUL},
      {.Field = "EditDate", .Text = t("Не указана \"Дата формирования документа\"!"), .Page = Form},
      {.Field = "ComboBoxPeriod", .Cond = TTaxCond::NoChoice, .Text = t("Не указан \"Налоговый период\"!"), .Page = Form},
      {.Field = "EditYear", .Text = t("Не указан \"Отчетный год\"!"), .Page = Form},
  });
  // clang-format on
  return steps;
}

} // namespace fns
