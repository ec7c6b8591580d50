/*
 * Decides whether the calculation passes before it is saved, by comparing sections that must agree
 * and reporting where they differ. CheckReport carries one TCheckRun from the title page to
 * section 5; the steps report their findings into it, and several are entered only while run.Ok()
 * holds. Rules shared with the form family receive this form's particulars as tables of keys,
 * texts and a test of a person's certificates. PageCount also feeds the title rules.
 */
#include "forms/pfr/PfrCalc13a/Check.h"

#include "forms/common/CheckRunner.h"
#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc13a/Calc.h"
#include "forms/pfr/PfrCalc13a/FormMain.h"
#include "forms/pfr/PfrCalc13a/FormSmallCertificates.h"
#include "forms/pfr/common/CalcCheck.h"
#include "forms/pfr/common/CalcCheckReduced.h"
#include "forms/pfr/common/CalcEditionEarly.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace pfrcalc13a {

namespace {

using K = TCheckKind;
using pfr::Section1Key;

const char *const Page1 = "TabSheetR1";

using pfr::CalcQuestion;

// The page count goes in as a function, so it is worked out when a rule asks for it. The function
// refers to F, so the table must not outlive the form.
TCheckTable TitleRules(TFormMain &F) {
  return pfr::CalcTitleOfYear(F, 2013,
                              "\rПостановлением\rПравления Пенсионного фонда России\rот "
                              "16.01.2014 №2п\rутверждена новая форма расчета!\r",
                              [&F] { return PageCount(F); });
}

// Section 1's accrual rows against the sums of the 2.1 blocks (test of the list kind).
void Section1Against21(TCheckRun &R, TFormMain &F) {
  const TRowStore &t = F.List21->Store();
  std::vector<pfr::TCalcCompare> pairs;
  // Section 1 keeps the periods in rows, the 2.1 block in columns: row 111 is compared with column
  // 4, whose cells end in K4.
  const std::pair<const char *, const char *> rows[] = {
      {"110", "3"}, {"111", "4"}, {"112", "5"}, {"113", "6"}};
  for (const auto &[row, graph] : rows) {
    const std::string k = std::string("K") + graph;
    std::string insurance, funded, medical;
    for (int b = 0; b < t.Count(); ++b) {
      // Column 3 takes two block rows together: blocks with 100 and 40 in row 250, and 10 and 0 in
      // row 252, sum to 150.
      insurance = F.Edition.Numbers.NumStrSum3(insurance, t.Value(b, "R2S250" + k),
                                               t.Value(b, "R2S252" + k));
      funded = F.Edition.Numbers.NumStrAdd(funded, t.Value(b, "R2S251" + k));
      medical = F.Edition.Numbers.NumStrAdd(medical, t.Value(b, "R2S276" + k));
    }
    const auto line = [&](const char *Column, const std::string &Sum, const char *Rows) {
      pairs.push_back(
          {Section1Key(row, Column), Sum,
           "\r\"Раздел 1 строка " + std::string(row) + " графа " + Column + "\" не равно сумме",
           std::string(" \"Разделы 2 ") + Rows + " графа " + graph + "\""});
    };
    // Columns 5 and 6 are left out here, since Section1Against22And23 compares them with other
    // sections.
    line("3", insurance, "строки 250,252");
    line("4", funded, "строка 251");
    line("7", medical, "строка 276");
  }
  pfr::CalcCompareList(R, F, pairs);
}

// Columns 5 and 6 of section 1 against rows 284 and 294 (tests of the question kind).
void Section1Against22And23(TCheckRun &R, TFormMain &F) {
  const std::pair<const char *, const char *> cells[] = {
      {"11B", "k3b"}, {"111", "k4"}, {"112", "k5"}, {"113", "k6"}, {"110", "k3"}};
  // Two parts join into one cell name: R22s284 and k4 give R22s284k4, set against row 111, column
  // 5 of section 1.
  for (const auto &[column, section, row] :
       {std::tuple{"5", "2.2", "R22s284"}, std::tuple{"6", "2.3", "R23s294"}})
    for (const auto &[row1, k] : cells) {
      // Tested before each cell, so a question that stops the run is the last one asked; the
      // return leaves both loops.
      if (!R.Ok())
        return;
      const std::string mine = F.Cell(Section1Key(row1, column)),
                        theirs = F.Cell(std::string(row) + k);
      if (NumStrCompare(mine, theirs) == 0)
        continue;
      const bool before = std::string(row1) == "11B";
      // The question shows the number alone: k4 gives 4, and R22s284 without its first four
      // characters gives 284. The 3b of the earlier period is replaced by the period's name.
      const std::string graph = std::string(k).substr(1);
      R.Report(CalcQuestion(
          "\rУказанное значение отличается от расчетного\rв Разделе 1, строке " +
              (before ? std::string("\"Предыдущий период\"") : std::string(row1)) + ", столбце " +
              column + ": \r" + mine + "\rв Разделе " + section + ", строке " +
              std::string(row).substr(4) + ", столбце " +
              (before ? std::string("\"Предыдущий период\"") : graph) + ": \r" + theirs + "\r",
          CheckAt(Page1, "Edit" + Section1Key(row1, column))));
    }
}

const char *const Columns1[] = {"3", "4", "5", "6", "7"};

void Sections1To22(TCheckRun &R, TFormMain &F) {
  // Row 145 where rows 100 and 140 hold sums.
  pfr::CalcCheckRow145(R, F, {{std::begin(Columns1), std::end(Columns1)}, "", "ButtonR1s145k2"});
  // An unticked section is asked about when its column in section 1 holds an amount; a ticked one
  // is passed over in this loop.
  for (const auto &[ok, column, section, page] :
       {std::tuple{"R22ok", "5",
                   "\rв Разделе 1, строках 110..114, столбце 5,\rто должен быть "
                   "заполнен \"Раздел 2.2\"!\r",
                   "TabSheetR22"},
        std::tuple{"R23ok", "6",
                   " в полях\rв Разделе 1, строках 110..114, столбце 6,\rто должен "
                   "быть заполнен \"Раздел 2.3\"!\r",
                   "TabSheetR23"}}) {
    if (!R.Ok() || F.Ticked(ok))
      continue;
    for (const char *row : {"110", "11B", "111", "112", "113", "114"})
      if (F.Edition.Numbers.NumStrNonZeroRounded(F.Cell(Section1Key(row, column)))) {
        R.Report(CalcQuestion(std::string("\rЕсли указаны значения") + section,
                              CheckAt(page, "PageControl1")));
        // One amount is enough, so the question comes once a section and not once a row.
        break;
      }
  }
  // Ok comes first in the condition, so a stopped run raises no more warnings. With 500 in row 280
  // and 0 in row 285 of column 4, the warning points at EditR22s285k4.
  for (const auto &[s, payments, persons, page] : {std::tuple{"R22s", "280", "285", "TabSheetR22"},
                                                   std::tuple{"R23s", "290", "295", "TabSheetR23"}})
    for (const char *c : {"4", "5", "6", "3"})
      if (R.Ok() &&
          F.Edition.Numbers.NumStrIsZeroRounded(F.Cell(std::string(s) + persons + "k" + c)) &&
          F.Edition.Numbers.NumStrNonZeroRounded(F.Cell(std::string(s) + payments + "k" + c)))
        R.Report({.Kind = K::Warning,
                  .Text = "\rЕсли в строке \"" + std::string(payments) +
                          "\" есть значение,\rто строка \"" + persons +
                          "\" должна быть заполнена.\rОшибка в графе " + c + "!\r",
                  .Target = CheckAt(page, std::string("Edit") + s + persons + "k" + c)});
}

bool CertificatesValid(const TRowStore &Persons, int Row) {
  return TFormSmallCertificates::CertificateDatesValid(Persons.Value(Row, "R31_Д1"),
                                                       Persons.Value(Row, "R31_Д2"));
}

const pfr::TSection31Edition Section31Edition = {
    .Person = CertificatesValid,
    .PersonText = "\rВ Разделе 3.1 обнаружена ошибка заполнения\rполей \"Дата выдачи\" или "
                  "\"Дата окончания\"!\r",
    .Need03 = true,
};

// Each pair ties a column of section 1 to the key of an amount in the section 4 list; row 121 has
// one pair, the amounts above the limit in column 3.
const pfr::TCheck4Edition Check4Edition = {
    .Row120 =
        {{"3", "R4_ПФс"}, {"4", "R4_ПФн"}, {"5", "R4_ПФч1"}, {"6", "R4_ПФч2"}, {"7", "R4_ОМС"}},
    .Row121 = {{"3", "R4_ПФс568000"}},
};

} // namespace

int PageCount(TFormMain &F) {
  // Sections 2.2 and 2.3 print on one page.
  return pfr::CalcPageCountEarly(F, F.Ticked("R22ok") || F.Ticked("R23ok") ? 1 : 0);
}

bool CheckReport(TFormMain &F, bool) {
  TCheckRun run(&F, {.OuterBreaks = false});
  run.Area(TitleRules(F));
  if (run.Ok())
    Section1Against21(run, F);
  // Needs no test of Ok before it, as it makes its own ahead of each cell.
  Section1Against22And23(run, F);
  if (run.Ok())
    pfr::CalcCheck1Sums(run, F, CalcRows());
  if (run.Ok())
    Sections1To22(run, F);
  if (run.Ok())
    pfr::CalcCheck31To33(run, F, Section31Edition);
  pfr::CalcCheck33And34(run, F);
  pfr::CalcCheck35(run, F);
  pfr::CalcCheck36To38(run, F, CalcRows());
  if (run.Ok())
    pfr::CalcCheck4And5(run, F, Check4Edition);
  return run.Ok();
}

} // namespace pfrcalc13a
