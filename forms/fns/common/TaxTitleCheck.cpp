#include "forms/fns/common/TaxTitleCheck.h"

#include "forms/common/OrgChoice.h"

#include "framework/storage/LxCheck.h"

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
    r.Target.Pages = s.Page.empty() ? std::vector<std::string>{} : std::vector{s.Page};
    r.Target.Focus = {s.Focus.empty() ? s.Field : s.Focus};
    const std::string field = s.Field;
    // Every edit reached is trimmed, also after a finding.
    r.Before = [field](TCheckRun &Run) {
      if (qobject_cast<QLineEdit *>(Run.Control(field)))
        Run.Trim(field);
    };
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

TCheckTest TaxIfCode(const std::string &Combo, const std::string &Code) {
  return [Combo, Code](TCheckRun &Run) { return Run.Code(Combo) == Code; };
}

TCheckTest TaxIfNotCode(const std::string &Combo, const std::string &Code) {
  return [Combo, Code](TCheckRun &Run) { return Run.Code(Combo) != Code; };
}

TCheckTest TaxInn10Fails(const std::string &Edit) {
  return [Edit](TCheckRun &Run) { return INN10Check(Run.Text(Edit)) != 0; };
}

TCheckTest TaxInn12Fails(const std::string &Edit) {
  return [Edit](TCheckRun &Run) { return INN12Check(Run.Text(Edit)) != 0; };
}

TCheckTest TaxKppFails(const std::string &Edit) {
  return [Edit](TCheckRun &Run) { return KPPCheck(Run.Text(Edit)) != 0; };
}

TCheckTest TaxCodeNotIn(const std::string &Combo, std::vector<std::string> Codes) {
  return [Combo, Codes = std::move(Codes)](TCheckRun &Run) {
    return std::find(Codes.begin(), Codes.end(), Run.Code(Combo)) == Codes.end();
  };
}

std::vector<TTaxTitleStep> TaxSenderSteps(const kit::TOrgChoice &Firm, const TTaxSenderSteps &How) {
  using K = TCheckKind;
  const char Sender[] = "TabSheetFirm", Form[] = "TabSheetForm";
  const TCheckTest org = TaxIfCode("ComboBoxType", "1");
  const TCheckTest person = TaxIfCode("ComboBoxType", "2");
  const TCheckTest signer1 = TaxIfCode("ComboBoxPodpisant", "1");
  const TCheckTest signer2 = TaxIfCode("ComboBoxPodpisant", "2");
  const TCheckTest signerNames = [org, signer1, signer2](TCheckRun &Run) {
    return (signer1(Run) && org(Run)) || signer2(Run);
  };
  const TCheckTest agentUL = [signer2, ul = TaxIfCode("ComboBoxAgentType", "1")](TCheckRun &Run) {
    return signer2(Run) && ul(Run);
  };
  // clang-format off
  std::vector<TTaxTitleStep> steps = {
      {.Field = "BitBtnFirm", .Cond = TTaxCond::Test,
       .Text = "\rНе указан отправитель!\rНажмите кнопку \"" + How.FirmButton + "\" ивыберите отправителя из справочника.\r",
       .Page = How.FirmPage ? Sender : "", .Test = [&Firm](TCheckRun &) { return Firm.Code().empty(); }},
      {.Field = "EditFNSK", .Text = "\rНе указан \"Налоговый орган-получатель\"!\r", .Page = Sender},
      {.Field = "EditFNSA", .Text = "\rНе указан \"Налоговый орган (промежуточный)\"!\r", .Page = Sender},
      {.Field = "ComboBoxType", .Cond = TTaxCond::NoChoice, .Text = "\rНе указан \"Налогоплательщик\"!\r", .Page = Sender},
      {.Field = "EditNameUL", .Text = "\rНе указано \"Наименование организации\"!\r", .Page = Sender, .When = org},
      {.Field = "EditINN", .Text = "\rНе указан \"ИНН\"!\r", .Page = Sender, .When = org},
      {.Field = "EditINN", .Cond = TTaxCond::Test, .Kind = K::Warning, .Text = "\r\"ИНН\" указан неверно!\r", .Page = Sender, .When = org, .Test = TaxInn10Fails("EditINN")},
      {.Field = "EditKPP", .Text = "\rНе указан \"КПП\"!\r", .Page = Sender, .When = org},
      {.Field = "EditKPP", .Cond = TTaxCond::Test, .Kind = K::Warning, .Text = "\r\"КПП\" указан неверно!\r", .Page = Sender, .When = org, .Test = TaxKppFails("EditKPP")},
  };
  steps.insert(steps.end(), How.AfterOrganisation.begin(), How.AfterOrganisation.end());
  steps.insert(steps.end(), {
      {.Field = "EditName0", .Text = "\rНе указана \"Фамилия физического лица\"!\r", .Page = Sender, .When = person},
      {.Field = "EditName1", .Text = "\rНе указано \"Имя физического лица\"!\r", .Page = Sender, .When = person},
      {.Field = "EditName2", .Kind = K::Warning, .Text = "\rНе указано \"Отчество физического лица\"!\r", .Page = Sender, .When = person},
      {.Field = "EditINN", .Text = "\rНе указан \"ИНН\"!\r", .Page = Sender, .When = person},
      {.Field = "EditINN", .Cond = TTaxCond::Test, .Kind = K::Warning, .Text = "\r\"ИНН\" указан неверно!\r", .Page = Sender, .When = person, .Test = TaxInn12Fails("EditINN")},
      How.PayerCode,
      {.Field = "EditTel", .Text = "\rНе указан \"Номер контактного телефона\"!\r", .Page = Sender},
      {.Field = "ComboBoxPodpisant", .Cond = TTaxCond::NoChoice, .Text = "\rНе указан \"Признак лица, подписавшего документ\"!\r", .Page = Sender},
      {.Field = "EditPodpisantName0", .Text = "\rНе указана \"Фамилия лица, подписавшего документ\"!\r", .Page = Sender, .When = signerNames},
      {.Field = "EditPodpisantName1", .Text = "\rНе указано \"Имя лица, подписавшего документ\"!\r", .Page = Sender, .When = signerNames},
      {.Field = "EditPodpisantName2", .Kind = K::Warning, .Text = "\rНе указано \"Отчество лица, подписавшего документ\"!\r", .Page = Sender, .When = signerNames},
      {.Field = "EditAgentDoc", .Text = "\rНе указан \"Документ полномочий представителя\"!\r", .Page = Sender, .When = signer2},
      {.Field = "ComboBoxAgentType", .Cond = TTaxCond::NoChoice, .Text = "\rНе указан \"Представитель\"!\r", .Page = Sender, .When = signer2},
      {.Field = "EditAgentUL", .Text = "\rНе указано \"Наименование организации-представителя\"!\r", .Page = Sender, .When = agentUL},
      {.Field = "EditDate", .Text = "\rНе указана \"Дата формирования документа\"!\r", .Page = Form},
      {.Field = "ComboBoxPeriod", .Cond = TTaxCond::NoChoice, .Text = "\rНе указан \"Налоговый период\"!\r", .Page = Form},
      {.Field = "EditYear", .Text = "\rНе указан \"Отчетный год\"!\r", .Page = Form},
  });
  // clang-format on
  return steps;
}

} // namespace fns
