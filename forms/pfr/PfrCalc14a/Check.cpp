/*
 * Runs the checks of the calculation in a fixed order on one shared TCheckRun: the title rules,
 * section 1, sections 2, then sections 3 to 5. The run's Ok() is asked between the groups, so a
 * later group starts only while the earlier ones have left it true. Checks common to the form
 * family are mixed with those defined here. Counting the pages also tells the pack registers where
 * their pages start, so it changes state besides returning a number.
 */
#include "forms/pfr/PfrCalc14a/Check.h"

#include "forms/common/CheckRunner.h"
#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc14a/Calc.h"
#include "forms/pfr/PfrCalc14a/FormMain.h"
#include "forms/pfr/common/CalcCheck.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace pfrcalc14a {

namespace {

using K = TCheckKind;

const char *const Title = "TabSheetMain";

using pfr::CalcNeed;

// Shared by two refusals: one closes the sentence with an exclamation mark, the other carries it
// on with the period, so the text itself ends without punctuation.
const char *const NewForm = "\rПостановлением Правления\rПенсионного фонда России\rот 04.06.2015 "
                            "№194п\rутверждена новая форма расчета";

// The title page, in the order the user fills it.
TCheckTable TitleRules(TFormMain &F) {
  // The rules keep these functions rather than values, so each reads the field at the moment it is
  // tested. They hold the form by reference, and the table must not outlive it.
  const auto year = [&F] { return IntOfStr(TextTrimmedOf(F.EditYear)); };
  // A number that IsZero accepts, such as the 000 of an original calculation, counts as no
  // correction.
  const auto korr = [&F] { return !F.IsZero(TextTrimmedOf(F.EditNumKorrect)); };
  TCheckTable t = pfr::CalcTitleHead(F);
  TCheckTable own = {
      pfr::CalcTitleYear(F),
      {.Kind = K::Refusal,
       .Text = "\r\"Календарный год\" не может быть меньше \"2014\"!\r",
       .Fails = [year](TCheckRun &) { return year() < 2014; },
       .Target = CheckAt(Title, "EditYear")},
      {.Kind = K::Refusal,
       .Text =
           std::string("\r\"Календарный год\" не может быть больше \"2015\"!\r") + NewForm + "!\r",
       .Fails = [year](TCheckRun &) { return year() > 2015; },
       .Target = CheckAt(Title, "EditYear")},
      {.Kind = K::Refusal,
       .Text = std::string(NewForm) + "\rдля отчетности, начиная с 1 полугодия 2015 года!\r",
       .Fails =
           [&F, year](TCheckRun &) {
             // Only 2015 is tested here, as later years have their own refusal above. Period 03 of
             // 2015 passes, while 06, 09 and 12 are refused; every period of 2014 passes.
             std::string code;
             ComboCodeGet(F.ComboBoxPeriod, "", code);
             return year() == 2015 && IntOfStr(code) >= 6;
           },
       .Target = CheckAt(Title, "ComboBoxPeriod")},
      CalcNeed("EditPach", "\rНе указан \"Номер пачки\"!\r"),
      {.Kind = K::Refusal,
       .Fails = [&F, korr](TCheckRun &) { return korr() && F.ComboBoxKorrTip->currentIndex() < 1; },
       .Target = CheckAt(Title, "ComboBoxKorrTip"),
       .TextOf =
           [&F](TCheckRun &) {
             // Built by a function because it quotes what the fields hold. An index below 1 covers
             // both the first item and a list left without an item (-1); the opposite rule below
             // takes the indexes above 0, so the two never fail together.
             return "\rУказан \"Номер корректировки\" (" + TextOf(F.EditNumKorrect) + ")," +
                    "\rа \"Тип корректировки\" нет (" + QtToCp(F.ComboBoxKorrTip->currentText()) +
                    ")!\r";
           }},
      {.Kind = K::Refusal,
       .Fails = [&F,
                 korr](TCheckRun &) { return !korr() && F.ComboBoxKorrTip->currentIndex() > 0; },
       .Target = CheckAt(Title, "ComboBoxKorrTip"),
       .TextOf =
           [&F](TCheckRun &) {
             return "\r\"Тип корректировки\" указан (" + QtToCp(F.ComboBoxKorrTip->currentText()) +
                    ")," + "\rа \"Номер корректировки\" нет (" + TextOf(F.EditNumKorrect) + ")!\r";
           }},
      CalcNeed("EditINN", "\rНе указан \"ИНН\"!\r"),
      pfr::CalcNeedKpp(F),
      CalcNeed("EditTel", "\rНе указан \"Телефон\"!\r"),
      CalcNeed("EditOKVED", "\rНе указан \"ОКВЭД\"!\r"),
      CalcNeed("EditZ_Face", "\rНе указано \"Количество застрахованных лиц\"!\r"),
      CalcNeed("EditSr_Chisl", "\rНе указана \"Среднесписочная численность\"!\r"),
      pfr::CalcPageCount(
          F, [&F] { return PageCount(F); }, 6),
      CalcNeed("EditPage", "\rНе указано \"Число страниц\"!\r"),
  };
  // The common head stays in front and the common tail goes last, which keeps the rules in the
  // order of the fields on the page.
  t.insert(t.end(), own.begin(), own.end());
  for (TCheckRule &r : pfr::CalcTitleTail(F))
    t.push_back(std::move(r));
  return t;
}

int PersonsOf(TFormMain &F, const char *Register) { return pfr::CalcRegisterPersons(F, Register); }

// Sections 2.1 to 2.5: the blocks, the insured persons against rows 207, the head counts of
// the additional tariff, the grounds and the filling of 2.5.
void Sections2(TCheckRun &R, TFormMain &F, bool Full) {
  int repeat = -1;
  pfr::CalcCheck21(R, F, repeat);
  if (!R.Ok())
    return;
  // Adds up row 207, column 3 over all the 2.1 blocks. Blocks of 10 and 5 persons give 15, so a
  // title page stating 12 is reported as "12 < 15"; stating 15 or more passes, and an empty list
  // gives 0.
  int persons = 0;
  for (const std::string &count : F.List21->Store().Values("R2S207K3"))
    persons += IntOfStr(count);
  const std::string field = TextOf(F.Edit("EditZ_Face"));
  if (IntOfStr(field) < persons)
    R.Report({.Kind = K::Warning,
              .Text = "\rКоличество застрахованных на Титульном листе\rменьше суммы количества "
                      "лиц, указанных\rв Разделах 2.1 стр.207 гр.3!\r\r" +
                      field + " < " + StrOfInt(persons) + "\r",
              .Target = CheckAt(Title, "EditZ_Face"),
              .Caption = "Внимание"});
  if (!R.Ok())
    return;
  pfr::CalcCheck22And23(R, F);
  pfr::CalcCheck24(R, F);
  if (R.Ok())
    // The 2.5.1 persons as the register's totals line shows them.
    pfr::CalcCheck25(R, F, Full, pfr::TPersons251::Shown);
}

// Sections 3.1 and 3.2 of the 2014 form: only one of them, and the shares of section 3.2 with
// their thresholds.
void Sections31And32(TCheckRun &R, TFormMain &F) {
  // Both ticks together are only a warning, since the user may decide to leave them.
  if (F.Ticked("R32ok") && F.Ticked("R33ok"))
    R.Report({.Kind = K::Warning,
              .Text = "\rТолько один из разделов 3.1 или 3.2\rможет присутствовать в Расчете, а "
                      "указаны:\r\"Раздел 3.1\", \"Раздел 3.2\"\r\rЕсли уверены в "
                      "правильности,\rнажмите \"Оставить так\".\r",
              .Target = CheckAt("TabSheetR32", "CheckBoxR32ok"),
              .Caption = "Внимание"});
  // The comparisons below concern section 3.2 alone, so with only 3.1 ticked there is nothing more
  // to do.
  if (!R.Ok() || !F.Ticked("R33ok"))
    return;
  // The fields' own exit handlers put the rows in their forms first.
  for (const char *row : {"331", "332", "333", "334", "335", "336"})
    for (const char *c : {"k3", "k3b", "k4", "k5", "k6"})
      EditExitRun(F.Edit(std::string("EditR33s") + row + c));
  // Each share row against its terms, then its threshold where row 331 counts persons.
  struct TShare {
    // Row is the share checked, Total and Part are the rows it is computed from, Least is its
    // threshold in percent, and Button is the control the warnings lead to.
    const char *Row, *Total, *Part, *Least, *Button;
  };
  for (const TShare &s : {TShare{"333", "331", "332", "50", "ButtonR33s333k2"},
                          TShare{"336", "334", "335", "25", "ButtonR33s336k2"}}) {
    // Differences and low values are gathered over the columns first, so each share row gives at
    // most two warnings instead of one per cell. Column 3b takes part in the exit handlers above
    // but is not compared.
    std::string lines, low;
    for (const char *c : {"3", "4", "5", "6"}) {
      const std::string k = std::string("k") + c;
      const std::string stated = F.Cell("R33s" + std::string(s.Row) + k);
      const std::string expected = pfr::IncomeShare(F.Cell("R33s" + std::string(s.Total) + k),
                                                    F.Cell("R33s" + std::string(s.Part) + k));
      // This compares text, not numbers, so the same value written with other decimals counts as a
      // difference.
      if (stated != expected)
        lines += std::string("\rстолбец ") + c + ":  " + stated + " <> " + expected;
      // Row 331 decides for both shares, row 336 included: where its column is zero the threshold
      // is skipped, though a difference is still listed. With persons in 331, a stated 30 is too
      // low for row 333 (50) but enough for row 336 (25).
      if (!F.IsZero(F.Cell("R33s331" + k)) && NumStrCompare(stated, s.Least) < 0)
        low += std::string("\rСтолбец ") + c + ":  " + stated + " < " + s.Least;
    }
    const TCheckTarget at = CheckAt("TabSheetR33", s.Button);
    if (R.Ok() && !lines.empty())
      R.Report({.Kind = K::Warning,
                .Text = "\rУказанное значение отличается от расчетного\rв Разделе 3.2, строке " +
                        std::string(s.Row) + ":\r" + lines + "\r",
                .Target = at,
                .Caption = "Внимание"});
    // Asked again because the warning before it may have ended the run; the same test keeps the
    // second share row silent after that.
    if (R.Ok() && !low.empty())
      R.Report({.Kind = K::Warning,
                .Text = "\rВ Разделе 3.2, строке " + std::string(s.Row) +
                        "\rзначения должны быть не меньше " + s.Least + "%!\r" + low + "\r",
                .Target = at,
                .Caption = "Внимание"});
  }
}

// Section 3.4 of the 2014 form: tariff 09, its activities and the mass media register's entry.
void Section34(TCheckRun &R, TFormMain &F) {
  // Sections3To5 calls this without asking the run first, so the test has to stand here.
  if (!R.Ok())
    return;
  const char *page = "TabSheetR35";
  // The entry number's exit handler must run before the cell is read below.
  if (F.Ticked("R35ok"))
    EditExitRun(F.Edit("EditR35s351k4"));
  // Runs whether or not the section is ticked, so the tick can be held against tariff 09; the
  // section's contents matter only when it is ticked.
  pfr::CalcCheck3Presence(R, F, "R35ok", "3.4", "09", page);
  if (!R.Ok() || !F.Ticked("R35ok"))
    return;
  // At most one of the three is reported, the empty list first, since row 351 is looked at only
  // once the list has entries. An empty result from the date conversion stands for a missing date
  // as well as a malformed one.
  if (F.List34->Store().Count() == 0)
    R.Report({.Text = "\rУказано, что \"Раздел 3.4\" присутствует\rв отчете, но он не "
                      "заполнен!\r\rЛибо заполните его, либо снимите отметку\rв поле "
                      "\"Присутствует в отчете\".\r",
              .Target = CheckAt(page, "CheckBoxR35ok"),
              .Caption = "Внимание"});
  else if (DateTextToYMD(F.Cell("R35s351k3"), "").empty())
    R.Report({.Text = "\rВ \"Разделе 3.4\", в \"строке 351\"\rполе \"Дата внесения в реестр "
                      "СМИ\"\rне заполнено или заполнено неправильно!\r",
              .Target = CheckAt(page, "EditR35s351k3"),
              .Caption = "Внимание"});
  else if (F.Cell("R35s351k4").empty())
    R.Report({.Text = "\rВ \"Разделе 3.4\", в \"строке 351\"\rполе \"№ записи в реестре "
                      "СМИ\"\rне заполнено!\r",
              .Target = CheckAt(page, "EditR35s351k4"),
              .Caption = "Внимание"});
}

// Sections 3 to 5: the 2014 form numbers the sections of tariffs 06, 07 and 12 as 3.3, 3.5
// and 3.6 and has sections 3.1, 3.2 and 3.4 of its own.
void Sections3To5(TCheckRun &R, TFormMain &F) {
  Sections31And32(R, F);
  if (R.Ok())
    pfr::CalcCheck3Of06(R, F, "3.3");
  Section34(R, F);
  pfr::CalcCheck3Of07(R, F, CalcRows(), "3.5");
  pfr::CalcCheck3Of12(R, F, CalcRows(), "3.6");
  if (R.Ok())
    pfr::CalcCheck4And5(R, F);
}

} // namespace

int PageCount(TFormMain &F) {
  // Two pages are fixed, and each block of 2.1 and 2.4 adds one.
  int pages = 2 + F.List21->Store().Count() + F.List24->Store().Count();
  // The sections of a pair share a page: one tick or both add a single page.
  for (const auto &[first, second] :
       {std::pair{"R22ok", "R23ok"}, {"R32ok", "R33ok"}, {"R34ok", "R35ok"}, {"R36ok", "R37ok"}})
    if (F.Ticked(first) || F.Ticked(second))
      ++pages;
  for (const char *ok : {"R25ok", "R4ok", "R5ok"})
    if (F.Ticked(ok))
      ++pages;
  // A register that is absent or takes no starting page is passed over.
  const auto pagesBefore = [&F](const char *Register, int Pages) {
    if (pfr::TPackRegister *r = F.RegisterOf(Register); r && r->PagesBeforeSet)
      r->PagesBeforeSet(Pages);
  };
  // The order matters: each register is told the count before its own persons are added, two pages
  // a person. With 6 pages so far, 3 persons in Ihod and 1 in Krkt, Ihod gets 6, Krkt gets 12 and
  // the result is 14. Without the 2.5 tick both get the same number.
  pagesBefore("Ihod", pages);
  if (F.Ticked("R25ok"))
    pages += 2 * PersonsOf(F, "Ihod");
  pagesBefore("Krkt", pages);
  if (F.Ticked("R25ok"))
    pages += 2 * PersonsOf(F, "Krkt");
  return pages;
}

bool CheckReport(TFormMain &F, bool Full) {
  TCheckRun run(&F, {.OuterBreaks = false});
  run.Area(TitleRules(F));
  if (run.Ok())
    pfr::CalcCheck1Against2(run, F);
  if (run.Ok())
    pfr::CalcCheck1Sums(run, F, CalcRows());
  if (run.Ok())
    pfr::CalcCheck1Explained(run, F);
  // Full matters only here, where it is handed on to the check of section 2.5.
  if (run.Ok())
    Sections2(run, F, Full);
  if (run.Ok())
    Sections3To5(run, F);
  return run.Ok();
}

} // namespace pfrcalc14a
