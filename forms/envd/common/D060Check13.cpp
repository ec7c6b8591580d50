// The check of a 2012 or 2013 declaration: the older title check with the form's year steps,
// every Section 2 page as the list shows it, Section 3 lines 010 to 060 and Section 1 against
// line 060. It reads the window, never the record.
#include "forms/envd/common/D060Form13.h"
#include "forms/envd/common/Section2List13.h"
#include "forms/fns/common/TaxTitleCheck.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"

namespace envd {

namespace {

using K = TCheckKind;

const char R1Page[] = "TabSheetR1";
const char R2Page[] = "TabSheetPart2";
const char R3Page[] = "TabSheetR3";

// The page sums and Section 1's total are added by this one set of rules, so both sides of the
// later comparisons are formed alike.
const TLxNumRules &Num = NumRulesDigitsSigned;

// Puts a finding as a warning and passes on the answer: CheckDeclaration stops at false and goes
// to the next test at true, so a warning that was passed over does not make the check fail.
bool Ask(TCheckRun &Run, const std::string &Text, TCheckTarget Target) {
  return Run.Report({.Kind = K::Warning, .Text = Text, .Target = std::move(Target)});
}

} // namespace

bool TFormD060Of2013::CheckDeclaration() {
  TCheckRun run(this, {.OuterBreaks = false});
  run.Quietly = [this](const std::function<void()> &Change) {
    LoadingBegin();
    Change();
    LoadingEnd();
  };
  // An edition without year steps leaves the pointer null, so it is tested before the call and an
  // empty list stands in.
  run.Area(fns::TaxTitleCheck(fns::TaxSender13Steps(
      *Sender, Edition.YearSteps13 ? Edition.YearSteps13() : std::vector<fns::TTaxTitleStep>{},
      {.Numbers = true,
       .YearFrom = Edition.YearFrom,
       // The tax offices, the date, the year and the correction number, even after a finding.
       .TrimmedAfterFinding = {"EditFNSK", "EditFNSA", "EditDate", "EditYear", "EditNum"}})));
  // The year is read after the title check. It must be set before the page loop, because
  // BaseYieldOf is given the activity code alone.
  const std::string year = Year();
  BaseYieldYearSet(year);
  if (!run.Ok())
    return false;

  // Section 2: every page as the list shows it, numbered as the user sees it.
  const std::string k1 = K1Of(year);
  const char *code = Edition.Okato ? "\"Код ОКАТО\"" : "\"Код ОКТМО\"";
  std::string s100, s110;
  const std::vector<TPage13> pages = R2->Shown();
  for (size_t n = 0; n < pages.size(); ++n) {
    const TPage &p = pages[n].Page;
    const std::string &a = p[pvCode];
    const TCheckTarget at = {.Pages = {R2Page}, .List = R2->Master->ColLi, .Line = int(n)};
    const std::string where =
        "\rРаздел 2, страница: " + StrOfInt(int(n) + 1) + ". Код вида деятельности: " + a + "\r";
    // Adds the figures as the page shows them, not the recomputed ones, so Section 3 is held
    // against what the user sees: a base of 1000 that should be 1200 still adds 1000.
    s100 = Num.NumStrAdd(s100, p[pvBase]);
    s110 = Num.NumStrAdd(s110, p[pvTax]);
    if (OkunActivity(a) && StrTrim(pages[n].Okun).empty() &&
        !Ask(run, "\rНе указаны \"Коды оказываемых услуг по ОКУН\"!\r" + where, at))
      return false;
    if (!Edition.Okato && p[pvOktmo].size() != 8 &&
        !Ask(run,
             std::string("\r") + code + " должен состоять из 8 знаков,\rа указано: \"" +
                 p[pvOktmo] + "\"!\r" + where,
             at))
      return false;
    // An activity outside the table expects an empty base yield, reported like any other.
    const std::string yield = BaseYieldOf(a);
    // True when the value agrees or the user passes over the warning. Being lambdas, this test and
    // the next can run in either order.
    const auto yieldAsk = [&] {
      return NumStrCompare(p[pvBaseYield], yield) == 0 ||
             Ask(run,
                 "\rБазовая доходность=\"" + p[pvBaseYield] + "\", а должна быть \"" + yield +
                     "\"!\r" + where,
                 at);
    };
    // K1 is compared as text, so "1.5" and "1.50" differ here, while the base yield goes through
    // NumStrCompare.
    const auto k1Ask = [&] {
      return p[pvK1] == k1 ||
             Ask(run, "\rУказан К1=\"" + p[pvK1] + "\", а должен быть \"" + k1 + "\"!\r" + where,
                 at);
    };
    // The && keeps the second question from being asked once the first has stopped the check.
    if (Edition.K1First ? !(k1Ask() && yieldAsk()) : !(yieldAsk() && k1Ask()))
      return false;
    // The expected tax comes from the base shown on the page, not from the expected base, so a
    // wrong base with a tax that follows from it raises one question instead of two.
    const std::string base = PageTaxBase13(p), tax = PageTax13(p[pvBase]);
    if (NumStrCompare(p[pvBase], base) != 0 &&
        !Ask(run,
             "\rНалоговая база=\"" + p[pvBase] + "\", а должна быть \"" + base + "\"!\r" + where,
             at))
      return false;
    if (NumStrCompare(p[pvTax], tax) != 0 &&
        !Ask(run, "\rНалог=\"" + p[pvTax] + "\", а должен быть \"" + tax + "\"!\r" + where, at))
      return false;
  }

  // Section 3 and Section 1.
  const TSection3Of2013 s = R3Values();
  const auto on = [](const char *Page, const char *Name) {
    return TCheckTarget{.Pages = {Page}, .Focus = {Name}};
  };
  if (NumStrCompare(s.L010, s100) != 0 &&
      !Ask(run,
           "\rСтрока 010 Раздела 3 должна быть равна\rсумме строк 100 всех Разделов 2:\r\r" +
               s.L010 + " <> " + s100 + "\r\rНажмите кнопку \"010\" для автоматического расчета.\r",
           on(R3Page, "ButtonR3s010k2")))
    return false;
  if (NumStrCompare(s.L020, s110) != 0 &&
      !Ask(run,
           "\rСтрока 020 Раздела 3 должна быть равна\rсумме строк 110 всех Разделов 2:\r\r" +
               s.L020 + " <> " + s110 + "\r\rНажмите кнопку \"020\" для автоматического расчета.\r",
           on(R3Page, "ButtonR3s020k2")))
    return false;
  const std::string type = Sender->Code("ComboBoxType");
  const std::string head = "\rВ Разделе 3 строка 050 (" + s.L050 +
                           ") должна быть равна\rсумме строк 030 и 040 (" + s.L030 + "+" + s.L040 +
                           "),";
  if (type == "1") {
    const std::string e = Line050Of2013(s);
    if (NumStrCompare(s.L050, e) != 0 &&
        !Ask(run,
             head + "\rно не превышать 50% от значения строки 020 (" + Half020(s) + "):\r\r" +
                 s.L050 + " <> " + e + "\r\rНажмите кнопку \"050\" для автоматического расчета.\r",
             on(R3Page, "ButtonR3s050k2")))
      return false;
  } else if (type == "2") {
    const std::string m = Line050Full(s);
    if (NumStrCompare(s.L050, m) > 0 &&
        !Ask(run,
             head + "\rно не превышать значения строки 020 (" + s.L020 + "):\r\r" + s.L050 + " > " +
                 m + "\r\rНажмите кнопку \"050\" или \"100%\" для автоматического расчета.\r",
             on(R3Page, "ButtonR3s050k2")))
      return false;
  }
  const std::string e060 = Line060Of2013(s);
  if (NumStrCompare(s.L060, e060) != 0 &&
      !Ask(run,
           "\rВ Разделе 3 строка 060 должна быть равна\rразности строк 020 и 050:\r\r" + s.L060 +
               " <> " + e060 + " (" + s.L020 + "-" + s.L050 +
               ")\r\rНажмите кнопку \"060\" для автоматического расчета.\r",
           on(R3Page, "ButtonR3s060k2")))
    return false;
  std::string total;
  for (const std::string &sum : R1->Values("П1_030"))
    total = Num.NumStrAdd(total, sum);
  if (NumStrCompare(total, s.L060) != 0 &&
      !Ask(run,
           std::string("\rВ Разделе 1 сумма налога по всем ") +
               (Edition.Okato ? "ОКАТО" : "ОКТМО") +
               "\rдолжна быть равна строке 060 Раздела 3:\r\r" + total + " <> " + s.L060 +
               "\r\rНажмите кнопку \"Расчет из Разделов 2 и 3\"\rдля автоматического расчета.\r",
           on(R1Page, "ButtonR1Calc")))
    return false;
  return true;
}

} // namespace envd
