// The check of the calculation: the sender and title tabs as a table of steps, then each rate
// block of Section 1 and each line of Section 2.
#include "forms/fns/IncomeCalc16a/FormD060.h"
#include "forms/fns/common/TaxTitleCheck.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"

namespace incomecalc16a {

namespace {

using fns::TaxIfCode;
using fns::TTaxCond;
using K = TCheckKind;

// Page names that the findings carry so that the window can show the place concerned.
const char Firm[] = "TabSheetFirm";
const char Form[] = "TabSheetForm";
const char R1Page[] = "TabSheetR1";
const char R2Page[] = "TabSheetR2";

// Reads the field anew on each call, so a step sees the year as it stands when that step runs.
int Year(TCheckRun &Run) { return IntOfStr(Run.Text("EditYear")); }

// The sender's steps come first and the title page's are appended, so findings appear in that
// order. The two taxpayer tests become When conditions: a code of place is held against the list
// for an organisation or for a person, never both.
std::vector<fns::TTaxTitleStep> TitleSteps(const fns::TTaxSender &Sender) {
  const TCheckTest org = TaxIfCode("ComboBoxType", "1");
  const TCheckTest person = TaxIfCode("ComboBoxType", "2");
  // clang-format off
  std::vector<fns::TTaxTitleStep> steps = fns::TaxSenderSteps(Sender.Firm, {.FirmButton = "Организаци&я / ИП", .FirmPage = false, .AfterOrganisation = {}, .PayerCode = {.Field = "EditOKTMO", .Text = "\rНе указан \"ОКТМО\"!\r", .Page = Firm}, .Framed = true, .SignersApart = false});
  // Together the first two steps let only 2016 and 2017 through, and the third then warns about
  // the end of 2017. A step has either a fixed Text or a TextOf that builds the message from the
  // fields when the finding is shown.
  steps.insert(steps.end(), {
      {.Field = "EditYear", .Cond = TTaxCond::Test,
       .Text = "\r\"Отчетный год\" не может быть меньше \"2016\"!\r\rДанная форма применяется,\rначиная с отчетности за 2016 год.\r",
       .Page = Form, .Test = [](TCheckRun &Run) { return Year(Run) < 2016; }},
      {.Field = "EditYear", .Cond = TTaxCond::Test,
       .Text = "\r\"Отчетный год\" не может быть больше \"2017\"!\r\rНачиная с отчетности за 2017 год\rприменяется НОВАЯ форма отчетности!\r\rПриказ ФНС России\rот 17.01.2018 №ММВ-7-11/18@.\r",
       .Page = Form, .Test = [](TCheckRun &Run) { return Year(Run) > 2017; }},
      {.Field = "EditYear", .Cond = TTaxCond::Test, .Kind = K::Warning, .Page = Form,
       .Test = [](TCheckRun &Run) {
         // The codes "34" and "90" are the ones that ImportMonth maps to month 12.
         const std::string p = Run.Code("ComboBoxPeriod");
         return Year(Run) == 2017 && (p == "34" || p == "90");
       },
       .TextOf = [](TCheckRun &Run) {
         const std::string date = Run.Text("EditDate");
         // YYYYMMDD texts sort in date order, so comparing them as text is enough. The bound is
         // strict: 25.03.2018 is not yet late, 26.03.2018 is.
         const bool late = DateTextToYMD(date, "") > "20180325";
         return "\r\"Отчетный год\" указан \"2017\" и\r\"Налоговый период\" указан \"" + Run.Code("ComboBoxPeriod") + "\"!\r" +
                "\rНачиная с отчетности за" + "\rналоговый период 2017 года" + "\r(иными словами за 4 квартал 2017 года)," +
                "\rНО НЕ РАНЕЕ 25 марта 2018 года," + "\rприменяется НОВАЯ форма отчетности!\r" +
                "\rПриказ ФНС России\rот 17.01.2018 №ММВ-7-11/18@.\r" + "\r\"Дата формирования документа\" = \"" + date + "\",\r" +
                "\rВОЗМОЖНО отчетность " + (late ? "НЕ БУДЕТ ПРИНЯТА!" : "БУДЕТ ПРИНЯТА\rи по данной форме.") + "\r";
       }},
      {.Field = "EditNum", .Text = "\rНе указан \"Номер корректировки\"!\r", .Page = Form},
      {.Field = "EditNum", .Cond = TTaxCond::Test, .Text = "\r\"Номер корректировки\" должен быть от \"0\" до \"999\"!\r", .Page = Form,
       .Test = [](TCheckRun &Run) { const int n = IntOfStr(Run.Text("EditNum")); return n < 0 || n > 999; }},
      {.Field = "EditNum", .Cond = TTaxCond::Test, .Kind = K::Notice, .Page = Form,
       .Test = [](TCheckRun &Run) { return IntOfStr(Run.Text("EditNum")) != 0; },
       .TextOf = [](TCheckRun &Run) { return "\rУказано, что декларация КОРРЕКТИРУЮЩАЯ!\r\r\"Номер корректировки\" = \"" + Run.Text("EditNum") + "\".\r"; }},
      {.Field = "ComboBoxKodPlace", .Cond = TTaxCond::NoChoice, .Text = "\rНе указан \"Код места, по которому представляется документ\"!\r", .Page = Form},
      {.Field = "ComboBoxKodPlace", .Cond = TTaxCond::Test, .Kind = K::Warning,
       .Text = "\r\"Код места\" для \"Физического лица\"\rдолжен быть \"120\", \"125\", \"126\" или \"320\"!\r", .Page = Form,
       .When = person, .Test = fns::TaxCodeNotIn("ComboBoxKodPlace", {"120", "125", "126", "320"})},
      {.Field = "ComboBoxKodPlace", .Cond = TTaxCond::Test, .Kind = K::Warning,
       .Text = "\r\"Код места\" для \"Юридического лица\"\rдолжен быть \"212\", \"213\", \"220\" или \"335\"!\r", .Page = Form,
       .When = org, .Test = fns::TaxCodeNotIn("ComboBoxKodPlace", {"212", "213", "220", "335"})},
  });
  // clang-format on
  return steps;
}

std::string Shown(const std::string &Ymd) { return YMDToDateText(Ymd, ""); }

} // namespace

// Goes from the title table to Section 1 and then Section 2, and returns false as soon as a
// finding is not passed over. Errors in the title part therefore hide those of the sections until
// they are corrected.
bool TFormD060::CalcCheck() {
  // The texts carry their own line breaks.
  TCheckRun run(this, {.Caption = "Внимание!",
                       .Back = "Вернуться",
                       .Keep = "Оставить так",
                       .Continue = "Продолжить",
                       .OuterBreaks = false,
                       .ListFont = {}});
  // Set before the first step runs, so that changes the check itself makes to the fields are
  // bracketed as loading.
  run.Quietly = [this](const std::function<void()> &Change) {
    LoadingBegin();
    Change();
    LoadingEnd();
  };
  // Kept in a variable because the check and the trimming after it must work from the same steps.
  const std::vector<fns::TTaxTitleStep> title = TitleSteps(*Sender);
  run.Area(fns::TaxTitleCheck(title));
  // The fields whose tests a finding skipped are trimmed all the same; those of the other
  // taxpayer or signer kind are left as they stand.
  fns::TaxTitleTrimRest(run, title);
  // Lines 060 to 090 are normalised whatever the outcome so far.
  LinesNormalise();
  // Stands after the trimming and normalising, so a failed title check still leaves the fields
  // tidied. The sections are looked at only once the title part has passed.
  if (!run.Ok())
    return false;
  TLxColLi *l1 = MasterR1->ColLi;
  const TCheckTarget r1 = {.Pages = {R1Page}, .Focus = {}, .List = l1};
  // An empty Section 1 ends the check at once, whereas an empty Section 2 is only a warning that
  // can be kept.
  if (R1->Count() == 0) {
    run.Report({.Text = "\r\"Раздел 1\" не заполнен!\r\rЗаполните Раздел 1.\r", .Target = r1});
    return false;
  }
  const std::string persons = TextTrimmedOf(Edit060);
  const std::vector<TRateBlock> blocks = Section1();
  for (size_t k = 0; k < blocks.size() && run.Ok(); ++k) {
    const TRateBlock &b = blocks[k];
    TCheckTarget at = r1;
    // The list counts rows from 0, while the texts number the blocks from 1.
    at.Line = int(k);
    // Holds the target by reference, so both are made anew for each block and the finding points
    // at the right row. The caption given here replaces the run's own.
    const auto warn = [&run, &at](const std::string &Text) {
      return run.Report(
          {.Kind = TCheckKind::Warning, .Text = Text, .Target = at, .Caption = "Внимание"});
    };
    // Up to three warnings can follow one another on a block: income against deductions, declared
    // tax against computed tax, then tax against the advance. Keeping one moves on to the next.
    if (const std::string f = BlockIncomeFinding(b); !f.empty() && !warn(f))
      return false;
    // A number above 0 puts the Section 1 heading on the text and leaves out the note on the
    // advance, which belongs to the dialog's own check.
    const std::string finding = BlockTaxFinding(b, persons, int(k) + 1);
    if (!finding.empty() && !warn(finding))
      return false;
    if (const std::string f = BlockAdvanceFinding(b); !f.empty() && !warn(f))
      return false;
  }
  const TCheckTarget r2 = {.Pages = {R2Page}, .Focus = {}, .List = MasterR2->ColLi};
  const std::vector<TDateLine> lines = Section2();
  // When this warning is kept, the loop below has no lines to visit and the check succeeds.
  if (lines.empty() &&
      !run.Report({.Kind = TCheckKind::Warning,
                   .Text = "\r\"Раздел 2\" не заполнен!\r\rПо приказу ФНС России\rот 14.10.2015 "
                           "№ММВ-7-11/450@\r\"Раздел 2\" является обязательным.\r\rНо письмом "
                           "ФНС России\rот 25.04.2016 №11-2-06/0333@\rпереведен в "
                           "НЕОБЯЗАТЕЛЬНЫЕ!\r",
                   .Target = r2}))
    return false;
  for (size_t k = 0; k < lines.size(); ++k) {
    // Converted once here because the tests below and the message texts both use the shown form.
    const std::string d1 = Shown(lines[k].D100), d2 = Shown(lines[k].D110),
                      d3 = Shown(lines[k].D120);
    const std::string head = "\rРаздел 2. Строка " + StrOfInt(int(k) + 1) + ":\r";
    TCheckTarget at = r2;
    at.Line = int(k);
    std::string text;
    // The two cases exclude each other, so a line raises at most one warning. Date 120 without 110
    // is the first; 100 and 110 without 120 is the second. A line with only date 100 raises
    // neither, as income may be shown before any tax is withheld.
    if (d2.empty() && !d3.empty())
      text = head + "\rЕсли \"Дата удержания налога\" НЕ указана," +
             "\rто и \"Срок перечисления налога\"\rНЕ УКАЗЫВАЕТСЯ!\r" +
             "\r\"Дата удержания налога\" = \"" + d2 + "\"\r\"Срок перечисления налога\" = \"" +
             d3 + "\"\r";
    else if (!d1.empty() && !d2.empty() && d3.empty())
      text = head + "\rЕсли \"Дата факт. получения дохода\" (стр.100)" +
             "\rи \"Дата удержания налога\" (стр.110) УКАЗАНЫ," +
             "\rто и \"Срок перечисления налога\" (стр.120)\rДОЛЖЕН БЫТЬ УКАЗАН!\r" +
             "\r\"Дата факт. получения дохода\" = \"" + d1 + "\"" +
             "\r\"Дата удержания налога\" = \"" + d2 + "\"" +
             "\r\"Срок перечисления налога\" = \"" + d3 + "\"\r";
    if (!text.empty() &&
        !run.Report(
            {.Kind = TCheckKind::Warning, .Text = text, .Target = at, .Caption = "Внимание"}))
      return false;
  }
  return true;
}

} // namespace incomecalc16a
