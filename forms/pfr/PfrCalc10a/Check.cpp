/*
 * Checks the title page and the two tariff lists against a table of rules, then brings the income
 * rows to whole roubles. CheckReport runs the table that TitleTable assembles from the shared
 * title rules, the required fields of this form and the tariff rules. If nothing was refused,
 * IncomeRowsRound changes cells through the button routines and reports each change as a notice.
 * The rules hold the form by reference and read its fields when they run, so the form must outlive
 * the run.
 */
#include "forms/pfr/PfrCalc10a/Check.h"

#include "forms/common/CheckRunner.h"
#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc10a/Calc.h"
#include "forms/pfr/PfrCalc10a/FormMain.h"
#include "forms/pfr/common/CalcCheck.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>

namespace pfrcalc10a {

namespace {

using K = TCheckKind;

const char *const Title = "TabSheetMain";
const char *const Page2 = "TabSheet2";

// The year is read trimmed, also before its field is normalised: read as it stands, " 2012"
// would give 0, pass the refusal below and then be normalised to 2012, a 2012 report made on
// the superseded form (a plainly wrong result).
int YearOf(TFormMain &F) { return IntOfStr(TextTrimmedOf(F.EditYear)); }

std::string ItemOf(TFormMain &F, const char *Combo) {
  return QtToCp(F.Combo(Combo)->currentText());
}

// Both tariff lists: chosen, fitting the year; section 2's then the same as the title page's.
TCheckTable Tariffs(TFormMain &F) {
  // TariffOfYear serves both as the test and as the message: an empty text means that the tariff
  // fits. The refusal and its wording thus come from the same condition.
  const auto fits = [&F](const char *Combo, const char *Page) -> TCheckRule {
    return {
        .Kind = K::Refusal,
        .Fails =
            [&F, Combo](TCheckRun &) { return !TariffOfYear(ItemOf(F, Combo), YearOf(F)).empty(); },
        .Target = CheckAt(Page, Combo),
        .TextOf = [&F, Combo](TCheckRun &) { return TariffOfYear(ItemOf(F, Combo), YearOf(F)); }};
  };
  // The last rule compares positions in the lists, not texts, so both lists need the same items in
  // the same order.
  return {
      {.Kind = K::Refusal,
       .Text = "\rНе указан \"Код тарифа\" на титульном листе!\r",
       .Fails = CheckNoSelection("ComboBoxTarif"),
       .Target = CheckAt(Title, "ComboBoxTarif")},
      fits("ComboBoxTarif", Title),
      {.Kind = K::Refusal,
       .Text = "\rНе указан \"Код тарифа\" в \"Разделе 2\"!\r",
       .Fails = CheckNoSelection("ComboBoxKod"),
       .Target = CheckAt(Page2, "ComboBoxKod")},
      fits("ComboBoxKod", Page2),
      {.Kind = K::Refusal,
       .Fails = [](TCheckRun &R) { return R.Index("ComboBoxKod") != R.Index("ComboBoxTarif"); },
       .Target = CheckAt(Page2, "ComboBoxKod"),
       .TextOf =
           [&F](TCheckRun &) {
             return "\rНе совпадают \"Код тарифа\"\rна титульном листе (" +
                    ItemOf(F, "ComboBoxTarif") + ")" + "\rи в \"Разделе 2\" (" +
                    ItemOf(F, "ComboBoxKod") + ")!\r";
           }},
  };
}

TCheckTable TitleTable(TFormMain &F) {
  // The form's year limit heads the table, ahead of the shared title rules: 2011 passes, 2012 is
  // refused.
  TCheckTable t = {{.Kind = K::Refusal,
                    .Text = "\rНачиная с отчетности за 1 квартал 2012 года\rдолжна применяться "
                            "новая форма!\r\rПриказ Минздравсоцразвития России от 15.03.2012 "
                            "№232н.\r",
                    .Fails = [&F](TCheckRun &) { return YearOf(F) >= 2012; },
                    .Target = CheckAt(Title, "EditYear")}};
  // Takes the table by value, so its rules can be moved out without touching the caller's.
  const auto add = [&t](TCheckTable Rules) {
    for (TCheckRule &r : Rules)
      t.push_back(std::move(r));
  };
  add(pfr::CalcTitleHead(F));
  add({
      pfr::CalcTitleYear(F),
      pfr::CalcNeed("EditPach", "\rНе указан \"Номер пачки\"!\r"),
      pfr::CalcNeed("EditNumTFOMS", "\rНе указан \"Регистрационный номер в ТФОМС\"!\r"),
      pfr::CalcNeed("EditINN", "\rНе указан \"ИНН\"!\r"),
      pfr::CalcNeedKpp(F),
      pfr::CalcNeed("EditOGRN", "\rНе указан \"ОГРН\"!\r"),
      pfr::CalcNeed("EditTel", "\rНе указан \"Телефон\"!\r"),
      pfr::CalcNeed("EditOKATO", "\rНе указан \"ОКАТО\"!\r"),
      pfr::CalcNeed("EditOKVED", "\rНе указан \"ОКВЭД\"!\r"),
      pfr::CalcNeed("EditOKPO", "\rНе указан \"ОКПО\"!\r"),
      pfr::CalcNeed("EditOKOPF", "\rНе указан \"ОКОПФ\"!\r"),
      pfr::CalcNeed("EditOKFS", "\rНе указан \"ОКФС\"!\r"),
      pfr::CalcNeed("EditZ_Face", "\rНе указано \"Количество застрахованных лиц\"!\r"),
      pfr::CalcNeed("EditSr_Chisl", "\rНе указана \"Среднесписочная численность\"!\r"),
      pfr::CalcNeed("EditPage", "\rНе указано \"Число страниц\"!\r"),
      pfr::CalcPageCount(
          F, [&F] { return PageCount(F); }, 3),
  });
  add(pfr::CalcTitleTail(F));
  // The tariff rules close the table, after the title page's own fields.
  add(Tariffs(F));
  return t;
}

void Notice(TCheckRun &R, const std::string &Text) {
  R.Report({.Kind = K::Notice, .Text = Text, .Caption = "Внимание"});
}

// Rows 431 and 435, 436 in whole roubles, their shares 432 and 437 recomputed by their buttons.
void IncomeRowsRound(TCheckRun &R, TFormMain &F) {
  const TLxNumRules &num = F.Edition.Numbers;
  // Acts when the base in 430 is not zero and 431 has kopecks; a whole 431 leaves the share in 432
  // as entered. The button's routine does both the rounding and the share, and must run before the
  // notice is composed, which quotes the new cells. With 430 = 2000 and 431 = 1000.60 it reports
  // 1001 and 50.05.
  if (num.NumStrNonZeroRounded(TextOf(F.Edit("Edit4_3_430_3"))) && !F.CellWhole("4_3_431_3")) {
    RowButtonRun(F, "Button4_3_432_2");
    Notice(R, "\rВ строке 431 значение округлено до целых рублей \"" + F.Cell("4_3_431_3") +
                  "\",\rа в строке 432 произведен перерасчет соотношения \"" + F.Cell("4_3_432_3") +
                  "\"!\r");
  }
  // Row 435 is the base of the share and is rounded too, so kopecks in either row are enough to
  // recompute 437.
  if (num.NumStrNonZeroRounded(TextOf(F.Edit("Edit4_4_435_3"))) &&
      (!F.CellWhole("4_4_435_3") || !F.CellWhole("4_4_436_3"))) {
    RowButtonRun(F, "Button4_4_437_2");
    Notice(R, "\rВ строках 435, 436 значение округлено до целых рублей \"" + F.Cell("4_4_435_3") +
                  "\", \"" + F.Cell("4_4_436_3") +
                  "\",\rа в строке 437 произведен перерасчет соотношения \"" + F.Cell("4_4_437_3") +
                  "\"!\r");
  }
}

} // namespace

// Read by the page count rule when it runs, so ticking the box changes the number expected there.
int PageCount(TFormMain &F) { return F.Box("CheckBox2")->isChecked() ? 9 : 8; }

std::string TariffOfYear(const std::string &Item, int Year) {
  // An empty result means that the code is accepted. For 2010 the codes 1 to 5 pass, so 6 is
  // refused; for 2011 just 5 is refused. Other years get no objection here, and those from 2012 on
  // are stopped by the first rule of TitleTable.
  const int32_t code = IntOfStr(Item);
  if (Year == 2010 && (code < 1 || code > 5))
    return "\rКод тарифа (" + Item + ") не соответствует 2010 году!\r";
  if (Year == 2011 && code == 5)
    return "\rКод тарифа \"" + Item + "\" не соответствует 2011 году!\r" +
           "\rДолжен указываться \"51\" или \"07\".\r";
  return "";
}

bool CheckReport(TFormMain &F, bool) {
  TCheckRun run(&F, {.OuterBreaks = false});
  run.Area(TitleTable(F));
  // The rounding alters the user's figures, so it waits until the table has passed without a
  // refusal.
  if (run.Ok())
    IncomeRowsRound(run, F);
  return run.Ok();
}

} // namespace pfrcalc10a
