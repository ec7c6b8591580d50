/*
 * Checks the calculation by passing one TCheckRun through the shared section checks, with this
 * form's columns, texts and cell names supplied by the edition tables above CheckReport. The title
 * page comes first. Section 1's sums, row 145, sections 3.1 to 3.3 and sections 4 and 5 are
 * entered only while the run is still Ok, so their order decides which finding is met first.
 */
#include "forms/pfr/PfrCalc12a/Check.h"

#include "forms/common/CheckRunner.h"
#include "forms/pfr/PfrCalc12a/Calc.h"
#include "forms/pfr/PfrCalc12a/FormMain.h"
#include "forms/pfr/common/CalcCheck.h"
#include "forms/pfr/common/CalcCheckReduced.h"
#include "forms/pfr/common/CalcEditionEarly.h"
#include "framework/storage/LxDate.h"

namespace pfrcalc12a {

namespace {

// A person of 3.1 needs the issue date of the certificate.
bool IssueDated(const TRowStore &Persons, int Row) {
  // The stored date is judged by its text form, so a value that converts to no text counts as
  // missing.
  return !YMDToDateText(Persons.Value(Row, "R31_Д1"), "").empty();
}

const pfr::TSection31Edition Section31Edition = {
    .Person = IssueDated,
    .PersonText = "\rВ Разделе 3.1 не указана\r\"Дата выдачи справки\"!\r",
    .Need03 = false,
};

const pfr::TRow145Edition Row145Edition = {{"3", "4", "5"}, "Внимание!", "Edit1_145_3"};

// Each pair ties a column of row 120 to the section 4 key it is compared with, column 5 to R4_ОМС
// for one; row 121 has no pairs.
const pfr::TCheck4Edition Check4Edition = {
    .Row120 = {{"3", "R4_ПФс"}, {"4", "R4_ПФн"}, {"5", "R4_ОМС"}},
    .Row121 = {},
    .AbsentText = "\rСуммы \"строки 120\" \"Раздела 1\" указаны,\rа \"Раздела 4\" нет в "
                  "расчете!\r\rЕсли есть суммы в \"строке 120\", то\rдолжен быть заполнен "
                  "\"Раздел 4\".\r\rЕсли нет сумм в \"строке 120\", то\r\"Раздел 4\" должен "
                  "отсутствовать.\r",
    .AbsentAt = "Edit1_120_3",
};

} // namespace

int PageCount(TFormMain &F) { return pfr::CalcPageCountEarly(F, 0); }

// The second argument is unnamed and unread, so full and partial checks take the same steps.
bool CheckReport(TFormMain &F, bool) {
  TCheckRun run(&F, {.OuterBreaks = false});
  // The page count goes in as a callable, so it is not worked out before the title check asks.
  run.Area(pfr::CalcTitleOfYear(F, 2012,
                                "\rПриказом Министерства труда и социальной защиты России от "
                                "28.12.2012 №639 утверждена новая форма расчета!\r",
                                [&F] { return PageCount(F); }));
  if (run.Ok())
    pfr::CalcCheck1Sums(run, F, CalcRows());
  if (run.Ok())
    pfr::CalcCheckRow145(run, F, Row145Edition);
  if (run.Ok())
    pfr::CalcCheck31To33(run, F, Section31Edition);
  pfr::CalcCheck33And34(run, F);
  pfr::CalcCheck35(run, F);
  pfr::CalcCheck36To38(run, F, CalcRows());
  if (run.Ok())
    pfr::CalcCheck4And5(run, F, Check4Edition);
  return run.Ok();
}

} // namespace pfrcalc12a
