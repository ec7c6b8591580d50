// The check of the calculation: the sender and title tabs as a table of steps.
#include "forms/fns/InsuranceContrib17a/FormMain.h"
#include "forms/fns/common/TaxTitleCheck.h"
#include "framework/storage/LxStr.h"

namespace insurancecontrib17a {

namespace {

using fns::TaxIfCode;
using fns::TTaxCond;
using K = TCheckKind;

const char Firm[] = "TabSheetFirm";
const char Form[] = "TabSheetForm";

TCheckTest Both(TCheckTest A, TCheckTest B) {
  return [A, B](TCheckRun &Run) { return A(Run) && B(Run); };
}

const char PlaceNote[] = "\r\rКод \"240\" введен письмом ФНС\rот 25.12.2017 №ГД-4-11/26372@";

std::vector<fns::TTaxTitleStep> TitleSteps(const fns::TTaxSender &Sender) {
  const TCheckTest org = TaxIfCode("ComboBoxType", "1");
  const TCheckTest entrepreneur = TaxIfCode("ComboBoxType", "2");
  const TCheckTest signer1 = TaxIfCode("ComboBoxPodpisant", "1");
  const TCheckTest signer2 = TaxIfCode("ComboBoxPodpisant", "2");
  const TCheckTest head = Both(signer1, org);
  const TCheckTest notOrg = [org](TCheckRun &Run) { return !org(Run); };
  // clang-format off
  return {
      {.Field = "BitBtnFirm", .Cond = TTaxCond::Test,
       .Text = "Не указан отправитель!\rНажмите кнопку \"Организаци&я / ИП\" ивыберите отправителя из справочника.",
       .Page = Firm, .Test = [&Sender](TCheckRun &) { return Sender.Firm.Code().empty(); }},
      {.Field = "EditFNSK", .Text = "Не указан \"Налоговый орган-получатель\"!", .Page = Firm},
      {.Field = "EditFNSA", .Text = "Не указан \"Налоговый орган (промежуточный)\"!", .Page = Firm},
      {.Field = "ComboBoxType", .Cond = TTaxCond::NoChoice, .Text = "Не указан \"Налогоплательщик\"!", .Page = Firm},
      {.Field = "EditNameUL", .Text = "Не указано \"Наименование организации\"!", .Page = Firm, .When = org},
      {.Field = "EditINN", .Text = "Не указан \"ИНН\"!", .Page = Firm, .When = org},
      {.Field = "EditINN", .Cond = TTaxCond::Test, .Kind = K::Warning, .Text = "\"ИНН\" указан неверно!", .Page = Firm, .When = org, .Test = fns::TaxInn10Fails("EditINN")},
      {.Field = "EditKPP", .Text = "Не указан \"КПП\"!", .Page = Firm, .When = org},
      {.Field = "EditKPP", .Cond = TTaxCond::Test, .Kind = K::Warning, .Text = "\"КПП\" указан неверно!", .Page = Firm, .When = org, .Test = fns::TaxKppFails("EditKPP")},
      {.Field = "EditName0", .Text = "Не указана \"Фамилия физического лица\"!", .Page = Firm, .When = entrepreneur},
      {.Field = "EditName1", .Text = "Не указано \"Имя физического лица\"!", .Page = Firm, .When = entrepreneur},
      {.Field = "EditName2", .Kind = K::Warning, .Text = "Не указано \"Отчество физического лица\"!", .Page = Firm, .When = entrepreneur},
      {.Field = "EditINN", .Text = "Не указан \"ИНН\"!", .Page = Firm, .When = entrepreneur},
      {.Field = "EditINN", .Cond = TTaxCond::Test, .Kind = K::Warning, .Text = "\"ИНН\" указан неверно!", .Page = Firm, .When = entrepreneur, .Test = fns::TaxInn12Fails("EditINN")},
      {.Field = "EditOKVED", .Text = "Не указан \"Код по ОКВЭД\"!", .Page = Firm},
      {.Field = "EditTel", .Text = "Не указан \"Номер контактного телефона\"!", .Page = Firm},
      {.Field = "ComboBoxPodpisant", .Cond = TTaxCond::NoChoice, .Text = "Не указан \"Признак лица, подписавшего документ\"!", .Page = Firm},
      {.Field = "EditPodpisant1Name0", .Text = "Не указана \"Фамилия лица, подписавшего документ\"!", .Page = Firm, .When = head},
      {.Field = "EditPodpisant1Name1", .Text = "Не указано \"Имя лица, подписавшего документ\"!", .Page = Firm, .When = head},
      {.Field = "EditPodpisant1Name2", .Kind = K::Warning, .Text = "Не указано \"Отчество лица, подписавшего документ\"!", .Page = Firm, .When = head},
      {.Field = "EditPodpisant2Name0", .Text = "Не указана \"Фамилия лица, подписавшего документ\"!", .Page = Firm, .When = signer2},
      {.Field = "EditPodpisant2Name1", .Text = "Не указано \"Имя лица, подписавшего документ\"!", .Page = Firm, .When = signer2},
      {.Field = "EditPodpisant2Name2", .Kind = K::Warning, .Text = "Не указано \"Отчество лица, подписавшего документ\"!", .Page = Firm, .When = signer2},
      {.Field = "EditAgentDoc", .Text = "Не указан \"Документ полномочий представителя\"!", .Page = Firm, .When = signer2},
      {.Field = "ComboBoxAgentType", .Cond = TTaxCond::NoChoice, .Text = "Не указан \"Представитель\"!", .Page = Firm, .When = signer2},
      {.Field = "EditAgentUL", .Text = "Не указано \"Наименование организации-представителя\"!", .Page = Firm, .When = Both(signer2, TaxIfCode("ComboBoxAgentType", "1"))},
      {.Field = "EditDate", .Text = "Не указана \"Дата формирования документа\"!", .Page = Form},
      {.Field = "ComboBoxPeriod", .Cond = TTaxCond::NoChoice, .Text = "Не указан \"Налоговый период\"!", .Page = Form},
      {.Field = "EditYear", .Text = "Не указан \"Отчетный год\"!", .Page = Form},
      {.Field = "EditYear", .Cond = TTaxCond::Test, .Text = "\"Отчетный год\" не может быть меньше \"2017\"!", .Page = Form,
       .Test = [](TCheckRun &Run) { return IntOfStr(Run.Text("EditYear")) < 2017; }},
      {.Field = "EditNum", .Text = "Не указан \"Номер корректировки\"!", .Page = Form},
      {.Field = "EditNum", .Cond = TTaxCond::Test, .Text = "\"Номер корректировки\" должен быть от \"0\" до \"999\"!", .Page = Form,
       .Test = [](TCheckRun &Run) { const int n = IntOfStr(Run.Text("EditNum")); return n < 0 || n > 999; }},
      {.Field = "ComboBoxKodPlace", .Cond = TTaxCond::NoChoice, .Text = "Не указан реквизит \"По месту нахождения (учета) (код)\"!", .Page = Form},
      {.Field = "ComboBoxKodPlace", .Cond = TTaxCond::Test, .Kind = K::Warning,
       .Text = std::string("\"Код места\" для \"Юридического лица\"\rдолжен быть \"214\", \"217\", \"222\", \"335\", \"350\" или \"240\"!") + PlaceNote,
       .Page = Form, .When = org, .Test = fns::TaxCodeNotIn("ComboBoxKodPlace", {"214", "217", "222", "335", "350", "240"})},
      {.Field = "ComboBoxKodPlace", .Cond = TTaxCond::Test, .Kind = K::Warning,
       .Text = std::string("\"Код места\" для \"ИП\" или \"Физического лица\"\rдолжен быть \"112\", \"120\", \"121\", \"122\", \"124\" или \"240\"!") + PlaceNote,
       .Page = Form, .When = notOrg, .Test = fns::TaxCodeNotIn("ComboBoxKodPlace", {"112", "120", "121", "122", "124", "240"})},
  };
  // clang-format on
}

} // namespace

bool TFormMain::CheckReport() {
  TCheckRun run(this);
  run.Quietly = [this](const std::function<void()> &Change) {
    ChangeLockUp();
    Change();
    ChangeLockDown();
  };
  run.Area(fns::TaxTitleCheck(TitleSteps(*Sender)));
  return run.Ok();
}

} // namespace insurancecontrib17a
