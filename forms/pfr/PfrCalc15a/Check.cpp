/*
 * Runs the control check over the window and counts the pages of the calculation. CheckReport
 * drives one TCheckRun through the title rules and then through the sections in order, and goes on
 * to the next section only while the run is still good. The check also writes to the window: the
 * registration number gets its dashes, the global year is set and the page field is filled in.
 * PageCount serves the title rules and, as a side effect, tells the registers of section 2.5 how
 * many pages stand before theirs.
 */
#include "forms/pfr/PfrCalc15a/Check.h"

#include "forms/common/CheckRunner.h"
#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc15a/Calc.h"
#include "forms/pfr/PfrCalc15a/FormMain.h"
#include "forms/pfr/PfrCalc15a/Tables.h"
#include "forms/pfr/common/CalcCheck.h"
#include "forms/pfr/common/EdPfr.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <set>

namespace pfrcalc15a {

namespace {

using K = TCheckKind;

const char *const Title = "TabSheetMain";

// The title page, in the order the user fills it.
TCheckTable TitleRules(TFormMain &F) {
  // Both helpers read their field anew at each call, so a rule sees what an earlier step has
  // written there.
  const auto year = [&F] { return IntOfStr(TextTrimmedOf(F.EditYear)); };
  // A correction number that is not zero makes this a correction. Two rules below use it both
  // ways: a number needs a reason chosen in the list, and a reason needs a number. Index 0 counts
  // as no reason, the same as nothing selected.
  const auto korr = [&F] { return !F.IsZero(TextTrimmedOf(F.EditNumKorrect)); };
  // The insertion below counts on this table having at least four rules; a rule added among its
  // first four moves the number check to another place in the order.
  TCheckTable t = pfr::CalcTitleHead(F);
  // The number is checked for its form before the correction number is asked for: one the fund
  // refuses would otherwise go into the print and the file as if sound (a failure reported as
  // success mended; house decision 10 gives it its dashes first).
  t.insert(
      t.begin() + 4,
      TCheckRule{
          .Kind = K::Refusal,
          .Text = "\r\"Регистрационный номер в ПФР\" указан неверно!\r\rНомер состоит из "
                  "двенадцати цифр:\rXXX-XXX-XXXXXX.\r",
          .Fails = [&F](TCheckRun &) { return !pfr::PfrRegNumValid(TextOf(F.Edit("EditNumPFR"))); },
          .Target = CheckAt(Title, "EditNumPFR"),
          // Checked in its dashed form (house decision 10).
          .Before =
              [&F](TCheckRun &) {
                TextSet(F.Edit("EditNumPFR"), pfr::PfrRegNumDashed(TextOf(F.Edit("EditNumPFR"))));
              }});
  // The two year limits and the period rule leave the half-year of 2015 up to the end of 2016:
  // 2015 with period "03" is refused, 2015 with "06" passes, and 2016 passes with any period.
  TCheckTable own = {
      {.Kind = K::Refusal,
       .Text = "\r\"Календарный год\" не может быть меньше \"2015\"!\r",
       .Fails = [year](TCheckRun &) { return year() < 2015; },
       .Target = CheckAt(Title, "EditYear"),
       .Before =
           [&F](TCheckRun &) {
             // The exit handler goes first, so that the global year takes the text the handler
             // leaves in the field.
             F.EditYearExit();
             F.Host.Globals().Year = TextOf(F.EditYear);
           }},
      {.Kind = K::Refusal,
       .Text = "\rДанная форма расчета применяется для отчетности,\rначиная с 1 полугодия 2015 "
               "года!\r",
       .Fails = [&F, year](TCheckRun &) { return year() == 2015 && IntOfStr(F.PeriodCode()) < 6; },
       .Target = CheckAt(Title, "ComboBoxPeriod")},
      {.Kind = K::Refusal,
       .Text = "\r\"Календарный год\" не может быть больше \"2016\"!\r\rС 1 января 2017 года "
               "администрирование\rстраховых взносов передано в ФНС\r(Закон 243-ФЗ от "
               "03.07.2016),\rутверждена новая форма отчетности,\rпредставляемая в ФНС\r(Приказ "
               "ФНС от 10.10.2016 №ММВ-7-11/551@)!\r",
       .Fails = [year](TCheckRun &) { return year() > 2016; },
       .Target = CheckAt(Title, "EditYear")},
      pfr::CalcNeed("EditPach", "\rНе указан \"Номер пачки\"!\r"),
      {.Kind = K::Refusal,
       .Fails = [&F, korr](TCheckRun &) { return korr() && F.ComboBoxKorrTip->currentIndex() < 1; },
       .Target = CheckAt(Title, "ComboBoxKorrTip"),
       .TextOf =
           [&F](TCheckRun &) {
             return "\rУказан \"Номер уточнения\" (" + TextTrimmedOf(F.EditNumKorrect) + ")," +
                    "\rа \"Причина уточнения\" нет (" + QtToCp(F.ComboBoxKorrTip->currentText()) +
                    ")!\r";
           }},
      {.Kind = K::Refusal,
       .Fails = [&F,
                 korr](TCheckRun &) { return !korr() && F.ComboBoxKorrTip->currentIndex() > 0; },
       .Target = CheckAt(Title, "ComboBoxKorrTip"),
       .TextOf =
           [&F](TCheckRun &) {
             return "\r\"Причина уточнения\" указан (" + QtToCp(F.ComboBoxKorrTip->currentText()) +
                    ")," + "\rа \"Номер уточнения\" нет (" + TextTrimmedOf(F.EditNumKorrect) +
                    ")!\r";
           }},
      pfr::CalcNeed("EditINN", "\rНе указан \"ИНН\"!\r"),
      {.Kind = K::Refusal,
       .Text = "\rНе указан \"КПП\"!\r",
       .Fails =
           [&F](TCheckRun &R) { return F.RadioButtonUL->isChecked() && CheckEmpty("EditKPP")(R); },
       .Target = CheckAt(Title, "EditKPP"),
       .Before = CheckTrim("EditKPP")},
      pfr::CalcNeed("EditTel", "\rНе указан \"Телефон\"!\r"),
      pfr::CalcNeed("EditOKVED", "\rНе указан \"ОКВЭД\"!\r"),
      pfr::CalcNeed("EditZ_Face", "\rНе указано \"Количество застрахованных лиц\"!\r"),
      pfr::CalcNeed("EditSr_Chisl", "\rНе указана \"Среднесписочная численность\"!\r"),
      {.Walk =
           [&F](TCheckRun &R) {
             // Compared as numbers, so "7" and "000007" agree and the field is left alone.
             // Otherwise 7 pages are written as "000007" with a notice. The count is made even
             // when nothing changes, and with it the registers get their first pages. This has to
             // stand before the rule that asks for the page field, which it may have just filled.
             const int pages = PageCount(F);
             if (pages == IntOfStr(TextTrimmedOf(F.EditPage)))
               return;
             const std::string text = StrPadLeft(StrOfInt(pages), '0', 6);
             TextSet(F.EditPage, text);
             R.Report({.Kind = K::Notice,
                       .Text = "\rКоличество страниц установлено в \"" + text + "\"\r",
                       .Caption = "Внимание"});
           }},
      pfr::CalcNeed("EditPage", "\rНе указано \"Число страниц\"!\r"),
  };
  t.insert(t.end(), own.begin(), own.end());
  for (TCheckRule &r : pfr::CalcTitleTail(F))
    t.push_back(std::move(r));
  return t;
}

void Section1Against2(TCheckRun &R, TFormMain &F) { pfr::CalcCheck1Against2(R, F); }

void Section1Sums(TCheckRun &R, TFormMain &F) { pfr::CalcCheck1Sums(R, F, CalcRows()); }

void Section2Lists(TCheckRun &R, TFormMain &F) {
  pfr::CalcCheck1Explained(R, F);
  if (!R.Ok())
    return;
  // CalcCheck21 answers through this variable: at -2 the tariff codes and the sections 2.2 to 2.4
  // are not looked at.
  int repeat = -1;
  // Taken before CalcCheck21, so a stop made in there does not keep the tariff codes from being
  // looked at.
  const bool ok = R.Ok();
  pfr::CalcCheck21(R, F, repeat);
  if (repeat == -2)
    return;
  const TRowStore &t = F.List21->Store();
  // Here line is the position in the list's order and order[line] the row in the store: values are
  // read by the row, while the message's target takes the position.
  const std::vector<int> order = t.Order();
  const int32_t year = IntOfStr(TextTrimmedOf(F.EditYear));
  if (ok && (year == 2015 || year == 2016))
    for (size_t line = 0; line < order.size(); ++line) {
      const std::string code = t.Value(order[line], "Kod");
      // Compared as a number, so "03" and "3" are the same code.
      const int32_t n = IntOfStr(code);
      if (n != 3 && n != 4 && n != 9 && n != 18 && n != 19 && n != 20)
        continue;
      const std::string text = "\r\"Код тарифа\" = \"" + code + "\" с 2015 года НЕ действует!\r";
      if (!R.Ok()) {
        // Asked all the same; the run has already stopped.
        TCheckRun again(R.Window, R.Style);
        // The answer stays in this separate run and does not change the result held in R.
        again.Report({.Kind = K::Warning,
                      .Text = text,
                      .Target = pfr::CalcListAt("TabSheetR2", *F.List21, int(line))});
      } else
        R.Report({.Kind = K::Warning,
                  .Text = text,
                  .Target = pfr::CalcListAt("TabSheetR2", *F.List21, int(line))});
    }
  pfr::CalcCheck22And23(R, F);
  pfr::CalcCheck24(R, F);
}

int PersonsOf(TFormMain &F, const char *Register) { return pfr::CalcRegisterPersons(F, Register); }

void Section3(TCheckRun &R, TFormMain &F) {
  // The three are called one after another without a look at R.Ok() between them; CheckReport
  // tests it only between whole areas.
  pfr::CalcCheck3Of06(R, F, "3.1");
  pfr::CalcCheck3Of07(R, F, CalcRows(), "3.2");
  pfr::CalcCheck3Of12(R, F, CalcRows(), "3.3");
}

} // namespace

int PageCount(TFormMain &F) {
  // Two fixed pages, then one for each 2.1 block and each 2.4 ground. With two blocks, one ground
  // and the ticks of 2.2 and 2.5 this makes 2 + 2 + 1 + 1 + 1 = 7.
  int pages = 2 + F.List21->Store().Count() + F.List24->Store().Count();
  // Sections 2.2 and 2.3 share a page, so both ticks together still add one; the same goes for R36
  // and R37 below.
  if (F.Ticked("R22ok") || F.Ticked("R23ok"))
    ++pages;
  for (const char *ok : {"R25ok", "R34ok", "R4ok", "R5ok"})
    if (F.Ticked(ok))
      ++pages;
  if (F.Ticked("R36ok") || F.Ticked("R37ok"))
    ++pages;
  // A register that is not there, or that has no handler for the number, is passed over.
  const auto pagesBefore = [&F](const char *Register, int Pages) {
    if (TPackRegister *r = F.RegisterOf(Register); r && r->PagesBeforeSet)
      r->PagesBeforeSet(Pages);
  };
  // Each register must be told before its own persons are added, for its pages start after this
  // count. With 7 pages so far, 10 persons in Ihod and 2 in Krkt, Ihod gets 7, Krkt gets 27 and
  // the total is 31. Both are told even without the tick of 2.5, but their persons count only with
  // it.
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
  // Each area is paired with a switch that turns it on or off; Full reaches only the check of
  // section 2.5.
  const std::vector<std::pair<std::function<void(TCheckRun &)>, bool>> areas = {
      {[&F](TCheckRun &R) { Section1Against2(R, F); }, true},
      {[&F](TCheckRun &R) { Section1Sums(R, F); }, true},
      {[&F](TCheckRun &R) { Section2Lists(R, F); }, true},
      // The 2.5.1 persons as the number its totals line holds.
      {[&F, Full](TCheckRun &R) { pfr::CalcCheck25(R, F, Full, pfr::TPersons251::Number); }, true},
      {[&F](TCheckRun &R) { Section3(R, F); }, true},
      {[&F](TCheckRun &R) { pfr::CalcCheck4And5(R, F); }, true},
  };
  for (const auto &[area, on] : areas)
    if (on && run.Ok())
      area(run);
  return run.Ok();
}

} // namespace pfrcalc15a
