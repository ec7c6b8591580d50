/*
 * Supplies what the 2013 form adds to the family's tariff block dialog: rates by code, row sums,
 * row wording and import settings. Razdel2Edition gathers them into one record, through which the
 * shared dialog calls back into RowRun, RatesMemo and ImportRun. Rates come from the single table
 * Rates2013, and a year it does not serve yields a message in place of rates. ValuesCheck is the
 * dialog's own test of amounts against the count of persons.
 */
#include "forms/pfr/PfrCalc13a/FormRazdel2.h"

#include "forms/pfr/PfrCalc13a/Tables.h"
#include "forms/pfr/common/CalcPrintEarly.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/PfrImport21.h"
#include "forms/pfr/common/Razdel2Block.h"
#include "forms/pfr/common/VozPfBook.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include "platform/prompt/Prompt.h"
#include <QComboBox>

#include <vector>

namespace pfrcalc13a {

namespace {

// The 2013 rates by code; every code not named takes the first row's.
const pfr::TBlockRateTable Rates2013 = {
    2013,
    {{{1, 52, 53}, {"22", "0", "16", "6", "10", "0", "5.1"}},
     {{3, 4, 18, 19, 20}, {"21", "0", "15", "6", "0", "0", "3.7"}},
     {{6, 8, 36}, {"8", "0", "2", "6", "0", "0", "4"}},
     {{7, 11, 12, 13, 16}, {"20", "0", "14", "6", "0", "0", "0"}},
     {{9}, {"21.6", "0", "15.6", "6", "0", "0", "3.5"}},
     {{10}, {"14", "0", "8", "6", "0", "0", "0"}},
     {{14}, {"22", "0", "16", "6", "0", "0", "5.1"}},
     {{15}, {"0", "0", "0", "0", "0", "0", "0"}}},
    {"26", "0", "20", "6", "10", "0", "5.1"},
    [](int Year, const std::string &Text) -> std::string {
      // 2011 gets the first text and 2014 the second. The second shows the year from Text and not
      // from the number, so it appears as it was given.
      return Year >= 2010 && Year <= 2012
                 ? "\rДля 2010-2012 годов применяется другая форма!\r"
                 : "\rОпределение тарифов для (" + Text + ") года временно ОТКЛЮЧЕНО!\r";
    }};

std::string Off(const std::string &Year) {
  return "Для (" + Year + ") года определение тарифов временно ОТКЛЮЧЕНО!";
}

// For a year without rates the memo shows the refusal text; the fallback rates left in r are not
// shown, so they cannot pass for real ones.
std::string RatesMemo(const std::string &Year, const std::string &Code) {
  TRates2013 r;
  if (!Rates2013Of(Year, Code, r))
    return Off(Year);
  return pfr::BlockRatesMemo(r);
}

// Binds the table to a function that takes the dialog alone, the shape BlockRowRun is given in
// RowRun.
TRates2013 RatesAsked(pfr::TFormRazdel2 &F) { return pfr::BlockRatesAsked(Rates2013, F); }

// Each entry names the result row, the rows added and the rows subtracted. With 1000 in row 201,
// 200 in 203, 100 in 211 and 50 in 221, row 240 comes to 1050. Rows 271 to 274 stand before 275
// because it is made from them.
const pfr::TBlockSumRow SumRows[] = {
    {"240", {"201", "203"}, {"211", "213", "221", "223", "231", "233"}, "ButtonR2s241k2"},
    {"241", {"202"}, {"212", "222", "232"}, "ButtonR2s250k2"},
    {"271", {"201", "202", "203"}, {}, "ButtonR2s272k2"},
    {"272", {"211", "212", "213"}, {}, "ButtonR2s273k2"},
    {"273", {"221", "222", "223"}, {}, "ButtonR2s274k2"},
    {"274", {"231", "232", "233"}, {}, "ButtonR2s275k2"},
    {"275", {"271"}, {"272", "273", "274"}, "ButtonR2s276k2"},
};

bool RowRun(pfr::TFormRazdel2 &F, const std::string &Name) {
  return pfr::BlockRowRun(F, Name, SumRows, RatesAsked);
}

// The block's rows from the persons of its code; 2013's foreigners end their code in "ВП" or
// "ВЖ", row 260 counts the persons paid.
void ImportRun(pfr::TFormRazdel2 &F, const THeadVarFss *Head) {
  // The limit and the tariff match are handed over here, which is why Limit and Fits stay null in
  // Razdel2Edition.
  pfr::BlockImportRun(F, Head,
                      {.Year = 2013,
                       .Limit = pfr::PensionBaseLimitCalc2013,
                       .Fits = pfr::RsvOfTariffCheck2013,
                       .Foreign =
                           [](const std::string &Tariff) {
                             // The length is tested first because size() is unsigned: for a code
                             // of one character, size() - 2 would wrap to a huge position and
                             // substr would throw. Such a code counts as not foreign.
                             const std::string stay =
                                 Tariff.size() >= 2 ? Tariff.substr(Tariff.size() - 2) : "";
                             return stay == "ВП" || stay == "ВЖ";
                           },
                       .CountPaid = true,
                       .LogRefused = false});
}

} // namespace

const pfr::TCalcGroups21 &Groups21() {
  // Built on the first call and kept, so the dialog and the print read the same object. The money
  // rows name the function that works them out, while the head counts 260 and 261 have none; row
  // 276 is passed apart from the others.
  static const pfr::TCalcGroups21 groups = pfr::CalcGroups21Early(
      {{"240", "240", pfr::CalcBase240Early, false,
        "на финансирование страховой части трудовой пенсии (с.201+с.203-с.211-с.213- "
        "с.221-с.223-с.231-с.233)"},
       {"241", "241", pfr::CalcBase240Early, false,
        "на финансирование накопительной части трудовой пенсии (с.202-с.212-с.222-с.232)"},
       {"250", "250", pfr::CalcCharged250Early, true,
        "на финансирование страховой части трудовой пенсии"},
       {"251", "251", pfr::CalcCharged250Early, true,
        "на финансирование накопительной части трудовой пенсии"},
       {"252", "252", pfr::CalcCharged250Early, true,
        "с сумм, превышающих предельную величину базы для начисления страховых взносов"},
       {"260", "260",
        "Количество физических лиц, с выплат которым начислены страховые взносы в соответствии с "
        "тарифом, всего (чел.)"},
       {"261", "261",
        "в том числе количество физических лиц, выплаты которым превысили предельную величину "
        "базы для начисления страховых взносов  (чел.)"}},
      {"276", "276", "Начислено страховых взносов на обязательное медицинское страхование", true});
  return groups;
}

// Code 3 in 2013 gives 21 and 0 for persons born 1966 and older, 15 and 6 for the younger, 0 and 0
// above the limit, and 3.7 medical. The caller must test the result, since Rates is filled on
// false too.
bool Rates2013Of(const std::string &Year, const std::string &Code, TRates2013 &Rates) {
  return pfr::BlockRatesOf(Rates2013, Year, Code, Rates);
}

const pfr::TRazdel2Edition &Razdel2Edition() {
  // Computed lists the result rows of SumRows together with the four rows of Formulas, so a row
  // added to either belongs there as well. Groups keeps a pointer, which stays good because
  // Groups21 returns a static.
  static const pfr::TRazdel2Edition e = {
      .Rows = Rows21(),
      .Hidden = {},
      .Counts = {"260", "261"},
      .TariffItems = {"01", "03", "04", "06", "07", "08", "09", "10", "11", "12",
                      "13", "14", "15", "16", "18", "19", "20", "36", "52", "53"},
      .Printed = {},
      .Copies = {},
      .MedicalLess = {},
      .RatesOf = nullptr,
      .OtherFormFirst = 2010,
      .OtherFormLast = 2012,
      .CodeWarning = {},
      .PersonsChecks = {},
      .Limit = nullptr,
      .Fits = nullptr,
      .ImportLogPlain = false,
      .ImportLogFramed = false,
      // Its own import (rows by age) reads neither.
      .MedicalExcess = false,
      .Count216 = false,
      .Footnote = "",
      .Numbers = NumRulesDigits,
      .ZeroRounded = true,
      .Computed = {"240", "241", "250", "251", "252", "271", "272", "273", "274", "275", "276"},
      .RowRun = RowRun,
      .RatesMemo = RatesMemo,
      .Import = true,
      .ImportRun = ImportRun,
      .Caption = "Раздел 2",
      .Heading = "2.1. Расчет страховых взносов по тарифу",
      // A block saved with no code chosen is of code "01".
      .CodeDefault01 = true,
      // A new block opens with its cells empty.
      .CellsEmpty = true,
      .CodeCaption = "Код тарифа",
      .Groups = &Groups21(),
      .Formulas = {{"250", "Label1", "(с.240*тариф+с.241*тариф)"},
                   {"251", "Label2", "(с.241*тариф)"},
                   {"252", "Label3", "((с.231+с.232+с.233)*тариф)"},
                   {"276", "Label4", "(с.275*тариф)"}},
      .Hints = {{"ButtonR2s271k2", "(с.201+с.202+с.203)"},
                {"ButtonR2s272k2", "(с.211+с.212+с.213)"},
                {"ButtonR2s273k2", "(с.221+с.222+с.223)"},
                {"ButtonR2s274k2", "(с.231+с.232+с.233)"}},
      .CodeYellow = true,
      .TotalGreen = true,
      .MemoSplitter = true,
      .TabTotalLast = false,
      .ImportFocused = true,
      .ScrollBox = "ScrollBoxMain",
      .HeadingScrolls = false,
      // The rate memo along the bottom, just above the buttons.
      .FootnoteInRows = true,
      .CancelRight = 4,
      // The row's "<" right of its total.
      .SumPlace = pfr::TSumPlace::AfterTotal,
  };
  return e;
}

bool TFormRazdel2::ValuesCheck() {
  for (const auto &[s, graph] :
       {std::pair{"k4", "4"}, std::pair{"k5", "5"}, std::pair{"k6", "6"}, std::pair{"k3", "3"}}) {
    // The rows are tested one by one and not as a sum, so 100 in row 201 and -100 in row 202 still
    // count as paid.
    const bool paid = NumRulesDigits.NumStrNonZeroRounded(Cell("201", s)) ||
                      NumRulesDigits.NumStrNonZeroRounded(Cell("202", s)) ||
                      NumRulesDigits.NumStrNonZeroRounded(Cell("203", s));
    // GoesBack stands last, so the message appears only for a column with amounts and no persons.
    // With 300 in row 202 and 0 in row 260 of column 5 it names column 5 and EditR2s260k5. When it
    // returns false, the loop goes on to the next column.
    if (NumRulesDigits.NumStrIsZeroRounded(Cell("260", s)) && paid &&
        GoesBack("Внимание!",
                 std::string("\rЕсли в строках \"201, 202, 203\" есть значение,\rто строка "
                             "\"260\" должна быть заполнена.\rОшибка в графе ") +
                     graph + "!\r",
                 Edit(std::string("EditR2s260") + s)))
      return false;
  }
  return true;
}

} // namespace pfrcalc13a
