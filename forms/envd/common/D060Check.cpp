// The full check of the declaration: the sender and form description tabs as a table of
// steps after the tax declarations' title check, then every Section 2 page, Section 3 with the
// cash-register deduction and Section 1. It reads the window, never the record.
#include "forms/envd/common/D060Form.h"
#include "forms/envd/common/KktItem.h"
#include "forms/envd/common/Section2List.h"
#include "forms/fns/common/TaxTitleCheck.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace envd {

namespace {

using fns::TaxIfCode;
using fns::TTaxCond;
using K = TCheckKind;

// Page names that steps and findings carry so the window can bring the right tab forward. Each has
// to match the name of the tab in the form, as nothing in this code verifies the strings.
const char Firm[] = "TabSheetFirm";
const char Form[] = "TabSheetForm";
const char R1Page[] = "TabSheetR1";
const char R2Page[] = "TabSheetPart2";
const char R3Page[] = "TabSheetR3";

// The second test runs only when the first holds. Both tests are copied into the closure, so the
// result may outlive the arguments it was made from.
TCheckTest Both(TCheckTest A, TCheckTest B) {
  return [A, B](TCheckRun &Run) { return A(Run) && B(Run); };
}

// Takes the year from the window at the moment a step runs, so a test sees what EditYear holds
// then, not what it held when the table was built.
int Year(TCheckRun &Run) { return IntOfStr(Run.Text("EditYear")); }

// These five codes require the reorganised organisation's INN and KPP and the place code "215". A
// different code, such as "0", counts as filled for the notice in TitleSteps but asks for no
// successor data.
bool Reorganised(TCheckRun &Run) {
  const std::string c = Run.Code("ComboBoxReorg");
  return c == "1" || c == "2" || c == "3" || c == "5" || c == "6";
}

// Both period codes belong to the same quarter and count only for the year 2018. With the year
// 2018 and period "23" or "55" this is true; with 2017 and "23" it is false.
bool Period3(TCheckRun &Run) {
  const std::string p = Run.Code("ComboBoxPeriod");
  return Year(Run) == 2018 && (p == "23" || p == "55");
}

// The common opening of the two third-quarter messages. It is a char array, so the steps wrap it
// in std::string before they join their own ending to it.
const char NewForm[] = "\rПриказом ФНС России\rот 26.06.2018 №ММВ-7-3/414@\r[Минюст России: "
                       "24.09.2018 №52230]\rутверждена новая форма отчетности.\r";

// Builds the table that TaxTitleCheck walks: the sender's steps first, then the form
// description's. The order of rows is the order in which the user meets the findings. What the
// tests need from Edition is copied into them by value, so the closures hold no reference to it.
std::vector<fns::TTaxTitleStep> TitleSteps(const fns::TTaxSender &Sender,
                                           const TD060Edition &Edition) {
  // The KPP step under this condition compares the fifth and sixth characters: "770135001" gives
  // "35" and passes. A KPP shorter than six characters gives an empty string, which matches
  // neither permitted value, so the warning is raised for it too.
  const TCheckTest org = TaxIfCode("ComboBoxType", "1");
  const TCheckTest person = TaxIfCode("ComboBoxType", "2");
  // Holds only for a legal entity whose code passes Reorganised. A person's declaration therefore
  // skips the successor's fields even if the combo box still holds a code.
  const TCheckTest reorg = Both(org, Reorganised);
  // An upper year of 0 means that the edition has no last year; the YearTo step tests for it
  // before comparing.
  const int from = Edition.YearFrom, to = Edition.YearTo;
  // The edition's switch for the two purely informative boxes, the one on a filled reorganisation
  // code and the one on a correcting declaration. The checks that look for mistakes do not depend
  // on it.
  const TCheckTest notices = [on = Edition.TitleNotices](TCheckRun &) { return on; };
  // The 2018 form neither shows nor files the OKVED code.
  const bool section4 = Edition.Section4;
  // One condition serves two purposes: editions without Section 4 ask for the OKVED code and also
  // get the steps that limit them to periods before the new form. Hence form17 is a copy of okved,
  // and form18 is its opposite.
  const TCheckTest okved = [section4](TCheckRun &) { return !section4; };
  const TCheckTest form17 = okved;
  const TCheckTest form18 = [section4](TCheckRun &) { return section4; };
  // clang-format off
  std::vector<fns::TTaxTitleStep> steps = fns::TaxSenderSteps(Sender.Firm, {.FirmButton = "Организация", .FirmPage = true, .AfterOrganisation = {
      {.Field = "EditKPP", .Cond = TTaxCond::Test, .Kind = K::Warning,
       .Text = "\r\"КПП\" указан неверно!\r\rВ 5,6 разрядах должно быть указано:\r\"35\" или \"77\".\r", .Page = Firm, .When = org,
       .Test = [](TCheckRun &Run) { const std::string k = Run.Text("EditKPP"); const std::string d = k.size() >= 6 ? k.substr(4, 2) : ""; return d != "35" && d != "77"; }},
      {.Field = "ComboBoxReorg", .Cond = TTaxCond::NoChoice, .Text = "\rНе указана \"Форма реорганизации, ликвидации (код)\"!\r", .Page = Firm, .When = org},
      {.Field = "ComboBoxReorg", .Cond = TTaxCond::Test, .Kind = K::Notice, .Page = Firm, .When = Both(org, notices),
       .Test = [](TCheckRun &Run) { return !Run.Code("ComboBoxReorg").empty(); },
       .TextOf = [](TCheckRun &Run) { return "\rЗаполнен реквизит\r\"Форма реорганизации, ликвидации (код)\"!\r\r\"" + Run.Text("ComboBoxReorg") + "\".\r"; },
       .Caption = "Сообщение"},
      {.Field = "EditReorgINN", .Text = "\rНе указан \"ИНН реорганизованной организации\"!\r", .Page = Firm, .When = reorg},
      {.Field = "EditReorgINN", .Cond = TTaxCond::Test, .Kind = K::Warning, .Text = "\r\"ИНН реорганизованной организации\"\rуказан неверно!\r", .Page = Firm, .When = reorg, .Test = fns::TaxInn10Fails("EditReorgINN")},
      {.Field = "EditReorgKPP", .Text = "\rНе указан \"КПП реорганизованной организации\"!\r", .Page = Firm, .When = reorg},
      {.Field = "EditReorgKPP", .Cond = TTaxCond::Test, .Kind = K::Warning, .Text = "\r\"КПП реорганизованной организации\"\rуказан неверно!\r", .Page = Firm, .When = reorg, .Test = fns::TaxKppFails("EditReorgKPP")},
  }, .PayerCode = {.Field = "EditOKVED", .Text = "\rНе указан \"ОКВЭД\"!\r", .Page = Firm, .When = okved}, .Framed = true, .SignersApart = false});
  // The dated third-quarter step has to stand before the warning for the same period, because the
  // second tests no date and would otherwise come up first. A 2018 declaration for period "23"
  // dated 04.10.2018 compares as "20181004" against "20181005" and gets only the warning; one
  // dated a day later meets the first step. The dates compare correctly as text because year,
  // month and day come in that order.
  steps.insert(steps.end(), {
      {.Field = "EditYear", .Cond = TTaxCond::Test, .Text = Edition.YearFromText, .Page = Form,
       .Test = [from](TCheckRun &Run) { return Year(Run) < from; }},
      {.Field = "EditYear", .Cond = TTaxCond::Test, .Text = Edition.YearToText, .Page = Form,
       .Test = [to](TCheckRun &Run) { return to != 0 && Year(Run) > to; }},
      {.Field = "ComboBoxPeriod", .Cond = TTaxCond::Test,
       .Text = std::string(NewForm) + "\rС 05.10.2018 ФНС НЕ ПРИНИМАЕТ\rотчетность за 3 квартал 2018 года\rпо форме, реализованной в данном модуле!\r",
       .Page = Form, .When = form17, .Test = [](TCheckRun &Run) { return Period3(Run) && DateTextToYMD(Run.Text("EditDate"), "") >= "20181005"; }},
      {.Field = "ComboBoxPeriod", .Cond = TTaxCond::Test, .Kind = K::Warning,
       .Text = std::string(NewForm) + "\rОтчетность за 3 квартал 2018 года\rпо форме, реализованной в данном модуле,\rпринималась ФНС только до 05.10.2018!\r",
       .Page = Form, .When = form17, .Test = [](TCheckRun &Run) { return Period3(Run); }},
      {.Field = "ComboBoxPeriod", .Cond = TTaxCond::Test,
       .Text = "\rНачиная с отчетности за 4 квартал 2018 года\rприменяется новая форма!\r\rПриказ ФНС России от 26.06.2018 №ММВ-7-3/414@\r[Минюст России: 24.09.2018 №52230].\r",
       .Page = Form, .When = [section4](TCheckRun &Run) { return !section4 && Year(Run) == 2018; },
       .Test = [](TCheckRun &Run) { const std::string p = Run.Code("ComboBoxPeriod"); return p == "24" || p == "56"; }},
      {.Field = "EditYear", .Cond = TTaxCond::Test,
       .Text = "\rНачиная с отчетности за 4 квартал 2018 года\rприменяется новая форма!\r\rПриказ ФНС России от 26.06.2018 №ММВ-7-3/414@\r[Минюст России: 24.09.2018 №52230].\r",
       .Page = Form, .When = form17, .Test = [](TCheckRun &Run) { return Year(Run) > 2018; }},
      {.Field = "ComboBoxPeriod", .Cond = TTaxCond::Test,
       .Text = "\rЕсли \"Отчетный год\" = \"2018\", то\r\r\"Налоговый период (код)\" должен быть\r\"23\", \"24\", \"55\" или \"56\"!\r\rДанная форма применяется,\rначиная с отчетности за 3 квартал 2018 года!\r",
       .Page = Form, .When = [section4](TCheckRun &Run) { return section4 && Year(Run) == 2018; },
       .Test = [](TCheckRun &Run) { const int p = IntOfStr(Run.Code("ComboBoxPeriod")); return p != 23 && p != 24 && p != 55 && p != 56; }},
      {.Field = "EditYear", .Cond = TTaxCond::Test, .Kind = K::Warning, .Page = Form, .When = form18,
       .Test = [](TCheckRun &Run) { return Year(Run) > 2018; },
       .TextOf = [](TCheckRun &Run) { return "\rДля \"" + Run.Text("EditYear") + "\" года\rВОЗМОЖНО ТРЕБУЕТСЯ ОБНОВЛЕНИЕ МОДУЛЯ!\r\rОбратитесь к обслуживающему персоналу.\r"; }},
      {.Field = "EditNum", .Text = "\rНе указан \"Номер корректировки\"!\r", .Page = Form},
      {.Field = "EditNum", .Cond = TTaxCond::Test, .Text = "\r\"Номер корректировки\" должен быть от \"0\" до \"999\"!\r", .Page = Form,
       .Test = [](TCheckRun &Run) { const int n = IntOfStr(Run.Text("EditNum")); return n < 0 || n > 999; }},
      {.Field = "EditNum", .Cond = TTaxCond::Test, .Kind = K::Notice, .Page = Form, .When = notices,
       .Test = [](TCheckRun &Run) { return IntOfStr(Run.Text("EditNum")) != 0; },
       .TextOf = [](TCheckRun &Run) { return "\rУказано, что декларация КОРРЕКТИРУЮЩАЯ!\r\r\"Номер корректировки\" = \"" + Run.Text("EditNum") + "\".\r"; }},
      {.Field = "ComboBoxKodPlace", .Cond = TTaxCond::NoChoice, .Text = "\rНе указан \"Код места, по которому представляется документ\"!\r", .Page = Form},
      {.Field = "ComboBoxKodPlace", .Cond = TTaxCond::Test, .Kind = K::Warning,
       .Text = "\r\"Код места\" для \"Физического лица\"\rдолжен быть \"120\" или \"320\"!\r", .Page = Form,
       .When = person, .Test = fns::TaxCodeNotIn("ComboBoxKodPlace", {"120", "320"})},
      {.Field = "ComboBoxKodPlace", .Cond = TTaxCond::Test, .Kind = K::Warning,
       .Text = "\r\"Код места\" для \"Юридического лица\"\rс указанной \"Формой реорганизации\"\rдолжен быть \"215\"!\r", .Page = Form,
       .When = reorg, .Test = fns::TaxCodeNotIn("ComboBoxKodPlace", {"215"})},
      {.Field = "ComboBoxKodPlace", .Cond = TTaxCond::Test, .Kind = K::Warning,
       .Text = "\r\"Код места\" для \"Юридического лица\"\rдолжен быть \"214\", \"245\", \"310\" или \"331\"!\r", .Page = Form,
       .When = [org](TCheckRun &Run) { return org(Run) && !Reorganised(Run); },
       .Test = fns::TaxCodeNotIn("ComboBoxKodPlace", {"214", "245", "310", "331"})},
  });
  // clang-format on
  if (!Edition.TitleTrimmedAfterStop)
    for (fns::TTaxTitleStep &s : steps)
      if (!s.Before)
        s.Before = [field = s.Field](TCheckRun &Run) {
          // Trims a field just before its own test, and only while nothing has stopped the check,
          // so fields after a refusal keep their text as typed. The cast leaves out combo boxes,
          // which have no line of text to trim here. A step that brings its own Before keeps it.
          if (Run.Ok() && qobject_cast<QLineEdit *>(Run.Control(field)))
            Run.Trim(field);
        };
  return steps;
}

// Two amounts the check wants equal.
bool Differs(const TD060Edition &Edition, const std::string &A, const std::string &B) {
  return (Edition.AmountsSigned ? NumStrCompareSigned(A, B) : NumStrCompare(A, B)) != 0;
}

// Used for the printed sum in the deduction message, so that a zero amount reads as "0": a total
// of 500 with nothing used before shows as "500 - 0 = 500".
std::string ZeroOr(const std::string &X) { return NumStrIsZero(X) ? std::string("0") : X; }

// A finding the user may accept; true when accepted.
bool Ask(TCheckRun &Run, const std::string &Text, TCheckTarget Target,
         const std::string &Caption = {}) {
  // Callers join it to the condition as "wrong && !Ask(...)", so the box appears only when the
  // condition holds, and a declined box makes the whole expression true and ends the check.
  return Run.Report(
      {.Kind = K::Warning, .Text = Text, .Target = std::move(Target), .Caption = Caption});
}

// A finding that stops the check; always false.
bool Stop(TCheckRun &Run, const std::string &Text, TCheckTarget Target,
          const std::string &Caption = {}) {
  // The answer of Report is dropped because a refusal leaves the user no choice. The fixed false
  // lets a caller write "return Stop(...)".
  Run.Report({.Kind = K::Refusal, .Text = Text, .Target = std::move(Target), .Caption = Caption});
  return false;
}

} // namespace

bool TFormD060::CheckDeclaration() {
  TCheckRun run(this, {.OuterBreaks = false});
  // Changes made by the check itself, such as trimming, run between LoadingBegin and LoadingEnd,
  // the form's own bracket for filling fields by program.
  run.Quietly = [this](const std::function<void()> &Change) {
    LoadingBegin();
    Change();
    LoadingEnd();
  };
  // The outcome stays in run and is read only after the Section 3 lines have been trimmed. Testing
  // it right here would leave those lines untrimmed whenever the title has a refusal.
  run.Area(fns::TaxTitleCheck(TitleSteps(*Sender, Edition)));
  // Like the title's fields, Section 3's lines are trimmed also after an earlier finding.
  if (Edition.Section3Trimmed)
    for (QLineEdit *e : {EditR3s010k3, EditR3s020k3, EditR3s030k3, EditR3s040k3})
      if (const std::string t = TextTrimmedOf(e); t != TextOf(e))
        run.Quietly([e, &t] { TextSet(e, t); });
  if (!run.Ok())
    return false;

  // Section 2: every page as the list shows it.
  const std::string year = Year();
  // BaseYieldOf receives only an activity code, so the year has to be set before the loop asks for
  // the first yield.
  BaseYieldYearSet(year);
  // K1 is compared with the page's value as text, not as a number: "1.80" on a page and "1.8" here
  // would raise the question.
  const std::string k1 = K1Of(year);
  std::string tax110;
  // The position in this vector doubles as the line number in the visible list, so a finding can
  // select its page. The list counts from 0, while the message adds 1 for the reader.
  const std::vector<TPage> pages = R2->Shown();
  for (size_t n = 0; n < pages.size(); ++n) {
    const TPage &p = pages[n];
    const TCheckTarget at = {.Pages = {R2Page}, .List = R2->Master->ColLi, .Line = int(n)};
    const std::string suffix = "\rРаздел 2, страница: " + StrOfInt(int(n) + 1) +
                               ". Код вида деятельности: " + p[pvCode] + "\r";
    const std::string oktmo = p[pvOktmo], yield = BaseYieldOf(p[pvCode]);
    std::string base;
    // The quarter's base is the sum of three monthly ones: 100, 200 and 300 give 600. Adding m to
    // pvInd1, pvDays1 and pvLen1 requires the three months of each value to be neighbours in the
    // enumeration; a value inserted between them would shift the months.
    for (int m = 0; m < 3; ++m)
      base = NumStrAdd(base, MonthlyTaxBase(p[pvBaseYield], p[pvK1], p[pvK2], p[size_t(pvInd1 + m)],
                                            p[size_t(pvDays1 + m)], p[size_t(pvLen1 + m)]));
    // Computed from the base written on the page, not from the recomputed one. If the user accepts
    // a differing base, the tax is still judged against that accepted base and does not raise a
    // second finding for the same cause.
    const std::string tax = TaxOfBaseCompute(p[pvBase], PageRate(Edition.Page, p));
    // The links run strictly in order: a link whose value is right shows nothing, an accepted one
    // passes on to the next, and the first declined one ends the whole check. One page can
    // therefore raise up to five questions in a row.
    if ((oktmo.size() != 8 && oktmo.size() != 11 &&
         !Ask(run,
              "\r\"Код ОКТМО\" должен состоять из 8 или 11 знаков,\rа указано: \"" + oktmo +
                  "\"!\r" + suffix,
              at)) ||
        (Differs(Edition, p[pvBaseYield], yield) &&
         !Ask(run,
              "\rБазовая доходность=\"" + p[pvBaseYield] + "\", а должна быть \"" + yield +
                  "\"!\r" + suffix,
              at)) ||
        (p[pvK1] != k1 &&
         !Ask(run, "\rУказан К1=\"" + p[pvK1] + "\", а должен быть \"" + k1 + "\"!\r" + suffix,
              at)) ||
        (Differs(Edition, p[pvBase], base) &&
         !Ask(run,
              "\rНалоговая база=\"" + p[pvBase] + "\", а должна быть \"" + base + "\"!\r" + suffix,
              at)) ||
        (Differs(Edition, p[pvTax], tax) &&
         !Ask(run, "\rНалог=\"" + p[pvTax] + "\", а должен быть \"" + tax + "\"!\r" + suffix, at)))
      return false;
    tax110 = NumStrAdd(tax110, p[pvTax]);
  }

  // Section 3.
  const TSection3 s = R3Values();
  const auto on = [](const char *Name) { return TCheckTarget{.Pages = {R3Page}, .Focus = {Name}}; };
  if (s.Feature.empty())
    return Stop(run,
                "\rРаздел 3. \"Признак налогоплательщика\"\rНЕ УКАЗАН!\r\rВыберите значение из "
                "списка.\r",
                on("ComboBoxR3s005k3"));
  const std::string type = Sender->Code("ComboBoxType");
  // Feature "2" is reserved for payers who are not legal entities, so this combination cannot be
  // accepted by the user.
  if (s.Feature == "2" && type == "1")
    return Stop(run,
                "\rРаздел 3. \"Признак налогоплательщика\"\rНЕ может иметь значение \"2\", "
                "если\r\"Налогоплательщик\"=\"1\" (Юридическое лицо)!\r",
                on("ComboBoxR3s005k3"));
  if (Differs(Edition, s.L010, tax110) &&
      !Ask(run,
           "\rСтрока 010 Раздела 3 должна быть равна\rсумме строк 110 всех Разделов 2:\r\r" +
               s.L010 + " <> " + tax110 +
               "\r\rНажмите кнопку \"010\" для автоматического расчета.\r",
           on("ButtonR3s010k2")))
    return false;
  if (Edition.Section4) {
    if (!CheckSection3Of2018(run, s, year))
      return false;
  } else if (!CheckSection3Of2017(run, s, year))
    return false;
  return CheckSection1(run, pages, s);
}

bool TFormD060::CheckSection3Of2017(TCheckRun &run, const TSection3 &s, const std::string &year) {
  const auto on = [](const char *Name) { return TCheckTarget{.Pages = {R3Page}, .Focus = {Name}}; };
  const std::string type = Sender->Code("ComboBoxType");
  const bool kkt = Edition.Kkt;
  // Editions without the deduction get empty amounts without the boxes being read, so the whole
  // deduction block below is passed over.
  const std::string total = kkt ? TextTrimmedOf(EditR3KKT1k3) : "",
                    before = kkt ? TextTrimmedOf(EditR3KKT2k3) : "",
                    now = kkt ? TextTrimmedOf(EditR3KKT3k3) : "";
  if (NumStrNonZero(total) || NumStrNonZero(before) || NumStrNonZero(now)) {
    if (type == "1")
      run.Report(
          {.Kind = K::Notice,
           .Text = "\rВычет по ККТ для Юридических лиц\rНЕ ПРЕДУСМОТРЕН законодательством!\r"});
    else if (IntOfStr(year) < 2018) {
      TCheckTarget t = {.Pages = {R3Page}, .Focus = {}};
      for (auto [edit, name] : {std::pair{EditR3KKT1k3, "EditR3KKT1k3"},
                                {EditR3KKT2k3, "EditR3KKT2k3"},
                                {EditR3KKT3k3, "EditR3KKT3k3"}})
        if (NumStrNonZero(TextTrimmedOf(edit)))
          t.Focus.push_back(name);
      t.Focus.push_back("ButtonR3s040k2");
      return Stop(run, "\rВычет по ККТ предоставляется\rтолько в 2018 и 2019 годах!\r", t,
                  "Внимание! Ошибка!");
    } else {
      // Starting from "0" gives the message a number to print when the list contributes nothing.
      const std::string listTotal = NumStrAdd("0", KktTotal());
      if (NumStrCompareSigned(total, listTotal) != 0 &&
          !Ask(run,
               "\rЗначение реквизита \"Вычет по ККТ: Всего\"\rотличается от итоговой суммы в "
               "таблице\r(вкладка \"Вычет ККТ\")\r\rУказано = " +
                   total + "\rСумма в таблице = " + listTotal + "!\r",
               {.Pages = {R3Page}, .Focus = {"EditR3KKT1k3"}}))
        return false;
      // What remains of the deduction. With a total of 500 and 600 used before it is -100, which
      // is refused; with 200 used before it is 300, and using 350 now is refused while 300 goes
      // on.
      const std::string available = NumStrSub(total, before);
      if (NumStrCompareSigned(available, "0") < 0)
        return Stop(run, "\rВычет по ККТ в предыдущие периоды\rиспользован БОЛЬШЕ, чем возможно!\r",
                    {.Pages = {R3Page}, .Focus = {"EditR3KKT2k3", "EditR3KKT1k3"}},
                    "Внимание! Ошибка!");
      if (NumStrCompareSigned(available, now) < 0)
        return Stop(run,
                    "\rВычет по ККТ,\rиспользуемый в отчетном периоде,\rуказан БОЛЬШЕ, чем "
                    "возможно!\r\r\"Возможный\" = \"Всего\" - \"Использовано\"\r" +
                        ZeroOr(total) + " - " + ZeroOr(before) + " = " + ZeroOr(available) +
                        ",\rа указан = " + ZeroOr(now) + "!\r",
                    on("EditR3KKT3k3"), "Внимание! Ошибка!");
      // The explanation has to be put together before the limit is capped below, because it shows
      // the tax before the deduction, not the smaller amount that may replace it.
      std::string limit = TaxBeforeDeduction(s);
      const std::string explained = s.Feature == "1"
                                        ? "Налог (без учета вычета по ККТ) = " + limit + "\r(" +
                                              s.L010 + "-(" + s.L020Used() + "+" + s.L030Used() +
                                              ")), но не меньше " + Half010(s)
                                        : "Налог (без учета вычета по ККТ) = " + limit + "\r(" +
                                              s.L010 + "-" + s.L030Used() + ")";
      // The useful deduction is the smaller of the tax and what remains. With a tax of 1000 and
      // 300 remaining the limit is 300, so 250 used now raises the "less than allowed" question.
      // With a tax of 200 the limit is 200, and the same 250 raises the "more than needed" one.
      if (NumStrCompareSigned(limit, available) > 0)
        limit = available;
      const std::string tail = "!\r\r" + explained + "\r";
      if (NumStrCompareSigned(now, limit) > 0 &&
          !Ask(run,
               "\rВычет по ККТ, используемый в отчетном периоде,\rуказан в БОЛЬШЕМ размере, чем "
               "требуется.\rУказано = " +
                   now + "\r\rДОСТАТОЧНО указать = " + limit + tail,
               on("EditR3KKT3k3")))
        return false;
      if (NumStrCompareSigned(now, limit) < 0 &&
          !Ask(run,
               "\rВычет по ККТ, используемый в отчетном периоде,\rуказан в МЕНЬШЕМ размере, чем "
               "допустимо.\rУказано = " +
                   now + "\r\rДОПУСТИМО указать = " + limit + tail,
               on("EditR3KKT3k3")))
        return false;
    }
  }
  // Line 040.
  {
    // Both conditions matter: a legal entity's deduction is ignored here, and a person without a
    // deduction is checked by the plain formula.
    const bool deduction = type == "2" && NumStrNonZero(s.KktNow);
    std::string p;
    // Without a deduction the result of Line040Compute is replaced by the tax before deduction, so
    // the expected amount follows the same formula that the message quotes.
    Line040Compute(s, p);
    if (!deduction)
      p = TaxBeforeDeduction(s);
    const std::string l040 = s.L040,
                      press = "\rНажмите кнопку \"040\" для автоматического расчета.\r";
    std::string text;
    if (!s.Less030)
      text = s.Feature == "1"
                 ? "\rВ Разделе 3 строка 040 должна быть равна\rразности строк 010 и 020,\rно "
                   "не превышать 50% строки 010:\r\r" +
                       l040 + " <> " + p + " (" + s.L010 + "-" + s.L020Used() +
                       ")\r\r50% строки 010 = " + Half010(s) + "\r" + press
                 : "\rВ Разделе 3 строка 040 должна быть равна\rразности строк 010 и 030, но не "
                   "превышать 0:\r\r" +
                       l040 + " <> " + p + " (" + s.L010 + "-" + s.L030Used() + ")\r" + press;
    else if (s.Feature == "1" && !deduction)
      text = "\rВ Разделе 3 строка 040 должна быть равна\r(строка 010 - (строка 020 + строка "
             "030)),\rно не меньше 50% строки 010:\r\r" +
             l040 + " <> " + p + " (" + s.L010 + "-(" + s.L020Used() + "+" + s.L030Used() +
             "))\r\r50% строки 010 = " + Half010(s) + "\r" + press;
    else if (s.Feature == "1")
      text = "\rВ Разделе 3 строка 040 должна быть равна\r(строка 010 - (строка 020 + строка 030 "
             "+ Вычет ККТ)):\r\r" +
             l040 + " <> " + p + " (" + s.L010 + "-(" + s.L020Used() + "+" + s.L030Used() + "+" +
             s.KktNow + "))\r\r50% строки 010 = " + Half010(s) + "\r" + press;
    else if (!deduction)
      text = "\rВ Разделе 3 строка 040 должна быть равна\r(строка 010 - строка 030),\rно не "
             "меньше 0:\r\r" +
             l040 + " <> " + p + " (" + s.L010 + "-" + s.L030Used() + ")\r" + press;
    else
      text = "\rВ Разделе 3 строка 040 должна быть равна\r(строка 010 - (строка 030 + Вычет "
             "ККТ)):\r\r" +
             l040 + " <> " + p + " (" + s.L010 + "-(" + s.L030Used() + "+" + s.KktNow + "))\r" +
             press;
    if (Differs(Edition, l040, p) && !Ask(run, text, on("ButtonR3s040k2")))
      return false;
  }
  return true;
}

bool TFormD060::CheckSection3Of2018(TCheckRun &run, const TSection3 &s, const std::string &year) {
  const auto on = [](const char *Name) { return TCheckTarget{.Pages = {R3Page}, .Focus = {Name}}; };
  const std::string type = Sender->Code("ComboBoxType");
  const bool active = EditR3s040k3->isEnabled() && NumStrNonZero(s.L040);
  if (type == "1" && active)
    run.Report(
        {.Kind = K::Notice,
         .Text = "\rВычет по ККТ для Юридических лиц\rНЕ ПРЕДУСМОТРЕН законодательством!\r"});
  else if (type == "2" && active) {
    const int y = IntOfStr(year);
    if (y != 2018 && y != 2019) {
      run.Report({.Kind = K::Refusal,
                  .Text = "\rВычет по ККТ предоставляется\rтолько в 2018 и 2019 годах!\r",
                  .Target = {.Pages = {R3Page}, .Focus = {"EditR3s040k3", "ButtonR3s050k2"}},
                  .Caption = "Внимание! Ошибка!"});
      return false;
    }
    const std::string total = KktTotalNow();
    if (NumStrCompareSigned(s.L040, total) != 0 &&
        !Ask(run,
             "\rСтрока 040 Раздела 3\rотличается от итоговой суммы Раздела 4!\rУказано = " +
                 s.L040 + "\rСумма в таблице = " + total + "\r",
             on("EditR3s040k3")))
      return false;
    if (NumStrCompareSigned(s.L040, s.Before) > 0 &&
        !Ask(run,
             "\rСтрока 040 Раздела 3\rНЕ МОЖЕТ быть БОЛЬШЕ\r\"Суммы налога, исчисленного с "
             "учетом\rпункта 2.1 статьи 346.32 НК РФ\"!\r\rУказано = " +
                 s.L040 + "\r\"Сумма налога...\" = " + s.Before + "\r",
             on("EditR3s040k3")))
      return false;
    // The rows are taken to stand in the same order as the list on the Section 4 tab, because
    // their index selects the line to show.
    const std::vector<TKktRow> rows = DeclValues().Kkt;
    if (!rows.empty()) {
      std::string possible = "0";
      // A declined finding clears this flag, which silences the remaining rows; the check then
      // returns false after the loop, before any advice on a larger deduction.
      bool going = true;
      for (size_t n = 0; n < rows.size(); ++n) {
        const TKktRow &r = rows[n];
        possible = NumStrAdd(possible, KktRowLeft(r));
        if (!going)
          continue;
        const TCheckTarget at = {
            .Pages = {"TabSheetKKT"}, .List = MasterKKT->ColLi, .Line = int(n)};
        for (const TKktFinding &f : KktRowFindings(r, false, true))
          if (!Ask(run, "\rРаздел 4 строка " + StrOfInt(int(n) + 1) + ":" + f.Text, at)) {
            going = false;
            break;
          }
      }
      if (!going)
        return false;
      std::string diff = NumStrSub(s.Before, s.L040);
      if (diff.starts_with("-"))
        diff = "0";
      if (NumStrNonZero(possible) && NumStrNonZero(diff)) {
        if (NumStrCompareSigned(diff, possible) > 0)
          diff = possible;
        if (!Ask(run,
                 "\rСтрока 040 Раздела 3\rуказана в меньшем размере, чем возможно!\r\rУказано = " +
                     s.L040 + "," + "\rа может быть = " + NumStrAdd(s.L040, diff) + "\r" +
                     "\rИсправлять нужно в Разделе 4!\r",
                 {.Pages = {"TabSheetKKT"}, .List = MasterKKT->ColLi, .Line = 0}))
          return false;
      }
    }
  }
  // Line 050, the tax payable.
  const bool deduction = type == "2" && NumStrNonZero(s.L040);
  // A disabled box contributes "0" to both the subtraction and the message, whatever text it still
  // holds.
  const std::string l040 = EditR3s040k3->isEnabled() ? s.L040 : std::string("0");
  std::string p = s.Feature == "1" ? TaxBeforeDeduction(s) : NumStrSub(s.L010, s.L030);
  // The test includes zero so that an expected amount of nothing becomes the plain "0" that the
  // message prints.
  if (s.Feature == "2" && NumStrCompareSigned(p, "0") <= 0)
    p = "0";
  if (deduction) {
    // The tax payable cannot fall below zero: 1000 less 400 gives 600, and a deduction of 700
    // would make -100, which becomes 0.
    p = NumStrSub(p, l040);
    if (NumStrCompareSigned(p, "0") < 0)
      p = "0";
  }
  const std::string press = "\rНажмите кнопку \"050\" для автоматического расчета.\r";
  std::string text;
  if (s.Feature == "1" && !deduction)
    text = "\rВ Разделе 3 строка 050 должна быть равна\r(строка 010 - (строка 020 + строка "
           "030)),\rно не меньше 50% строки 010:\r\r" +
           s.L050 + " <> " + p + " (" + s.L010 + "-(" + s.L020Used() + "+" + s.L030Used() +
           "))\r\r50% строки 010 = " + Half010(s) + "\r" + press;
  else if (s.Feature == "1")
    text = "\rВ Разделе 3 строка 050 должна быть равна\r(строка 010 - (строка 020 + строка 030 "
           "+ строка 040)):\r\r" +
           s.L050 + " <> " + p + " (" + s.L010 + "-(" + s.L020Used() + "+" + s.L030Used() + "+" +
           l040 + "))\r\r50% строки 010 = " + Half010(s) + "\r" + press;
  else if (!deduction)
    text = "\rВ Разделе 3 строка 050 должна быть равна\r(строка 010 - строка 030),\rно не "
           "меньше 0:\r\r" +
           s.L050 + " <> " + p + " (" + s.L010 + "-" + s.L030 + ")\r" + press;
  else
    text = "\rВ Разделе 3 строка 050 должна быть равна\r(строка 010 - (строка 030 + строка "
           "040)):\r\r" +
           s.L050 + " <> " + p + " (" + s.L010 + "-(" + s.L030 + "+" + l040 + "))\r" + press;
  return NumStrCompareSigned(s.L050, p) == 0 || Ask(run, text, on("ButtonR3s050k2"));
}

// Compares Section 1 with the sections already checked: each OKTMO has to occur on a Section 2
// page, and the amounts together have to give the tax payable. It takes the pages and Section 3
// values that the caller read, so all the comparisons rest on one reading of the window.
bool TFormD060::CheckSection1(TCheckRun &run, const std::vector<TPage> &pages, const TSection3 &s) {
  const std::string payable = Edition.Section4 ? s.L050 : s.L040;
  const char *const line = Edition.Section4 ? "050" : "040";
  std::string r1Total;
  // Maps the visible position to the stored line: order[n] fetches the values, while n selects the
  // list line and numbers the page in the messages.
  const std::vector<int> order = R1->Order();
  for (size_t n = 0; n < order.size(); ++n) {
    const std::string oktmo = R1->Value(order[n], "П1_020");
    const TCheckTarget at = {.Pages = {R1Page}, .List = MasterR1->ColLi, .Line = int(n)};
    if (oktmo.size() != 8 && oktmo.size() != 11 &&
        !Ask(run,
             "\r\"Код ОКТМО\" должен состоять из 8 или 11 знаков,\rа указано: \"" + oktmo +
                 "\"!\r\rРаздел 1, страница: " + StrOfInt(int(n) + 1) + ".\r",
             at))
      return false;
    // The codes have to be equal character by character, so an 8-digit code does not match an
    // 11-digit one that begins with the same digits.
    const bool paged = std::any_of(pages.begin(), pages.end(),
                                   [&oktmo](const TPage &p) { return p[pvOktmo] == oktmo; });
    if (!paged)
      return Stop(run,
                  "\r\"Код ОКТМО\", указанный в Разделе 1,\rотсутствует в Разделе 2!\r\"" + oktmo +
                      "\"\r\rНажмите кнопку \"Расчет из Разделов 2 и 3\"\rдля автоматического "
                      "заполнения Раздела 1.\r",
                  {.Pages = {R1Page}, .Focus = {"BitBtnR1Calc"}});
    // The file would carry the line without its tax.
    if (R1->Value(order[n], "П1_030").empty() &&
        !Ask(run,
             "\rНе указана \"Сумма\" (строка 030)!\r\rРаздел 1, страница: " + StrOfInt(int(n) + 1) +
                 ".\r",
             at))
      return false;
    // A line whose blank amount was accepted adds nothing, so the gap shows up again if the total
    // then differs from the tax payable.
    r1Total = NumStrAdd(r1Total, R1->Value(order[n], "П1_030"));
  }
  // The total reads as the list's bottom line shows it, empty without lines.
  if (Differs(Edition, r1Total, payable) &&
      !Ask(run,
           "\rВ Разделе 1 сумма налога по всем ОКТМО\rдолжна быть равна строке " +
               std::string(line) + " Раздела 3:\r\r" + r1Total + " <> " + payable +
               "\r\rНажмите кнопку \"Расчет из Разделов 2 и 3\"\rдля автоматического расчета.\r",
           {.Pages = {R1Page}, .Focus = {"BitBtnR1Calc"}}))
    return false;
  return true;
}

} // namespace envd
