/*
 * Supplies the section 2 record editor with its 2012 rates, row formulas, captions and import,
 * while the shared block functions do the arithmetic. Razdel2Edition() gathers these parts into
 * one table, which the constructor hands to the base editor. The base then reaches the row
 * buttons, the rates memo and the import through the function pointers in that table. The buttons
 * and the memo both draw on Rates2012, so a changed rate shows in both.
 */
#include "forms/pfr/PfrCalc12a/FormRazdel2.h"

#include "forms/pfr/PfrCalc12a/Tables.h"
#include "forms/pfr/common/CalcPrintEarly.h"
#include "forms/pfr/common/PfrCodes.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"

#include <QComboBox>
#include <QPlainTextEdit>

#include <vector>

namespace pfrcalc12a {

namespace {

// The 2012 rates by code; every code not named takes the first row's.
const pfr::TBlockRateTable Rates2012 = {
    2012,
    {{{1, 14, 52, 53}, {"22", "0", "16", "6", "10", "0", "5.1"}},
     {{3, 4, 18, 19, 20}, {"16", "0", "10", "6", "0", "0", "2.3"}},
     {{6, 8, 36}, {"8", "0", "2", "6", "0", "0", "4"}},
     {{7, 11, 12, 13}, {"20", "0", "14", "6", "0", "0", "0"}},
     {{9}, {"20.8", "0", "14.8", "6", "0", "0", "3.3"}},
     {{10}, {"14", "0", "8", "6", "0", "0", "0"}},
     {{15}, {"0", "0", "0", "0", "0", "0", "0"}}},
    {"26", "0", "20", "6", "10", "0", "5.1"},
    [](int Year, const std::string &) -> std::string {
      // Chosen for a year the table does not cover: 2011 gets the message about another form, 2013
      // the one about being switched off.
      return Year == 2010 || Year == 2011 ? "\rДля 2010 и 2011 годов применяется другая форма!\r"
                                          : "\rДля 2013 и последующих годов временно отключено!\r";
    }};

pfr::TBlockRates RatesAsked(pfr::TFormRazdel2 &F) { return pfr::BlockRatesAsked(Rates2012, F); }

// Each row is its first list added up less its second, and the last name is the button that
// follows. With 201 = 1000, 203 = 200 and 211 = 100, the rest empty, row 240 is 1100. Row 275
// takes 271 and subtracts 272, so both must be up to date before it; the order 271, 272, 275 sees
// to that.
const pfr::TBlockSumRow SumRows[] = {
    {"240", {"201", "203"}, {"211", "213", "221", "223", "231", "233"}, "ButtonR2s241k2"},
    {"241", {"202"}, {"212", "222", "232"}, "ButtonR2s250k2"},
    {"271", {"201", "202", "203"}, {}, "ButtonR2s272k2"},
    {"272", {"211", "212", "213"}, {}, "ButtonR2s275k2"},
    {"275", {"271"}, {"272", "273", "274"}, "ButtonR2s276k2"},
};

bool RowRun(pfr::TFormRazdel2 &F, const std::string &Name) {
  return pfr::BlockRowRun(F, Name, SumRows, RatesAsked);
}

// The memo shows the rates that the calculators use; another year's fallback ones come with the
// box the calculators show.
std::string RatesMemo(const std::string &Year, const std::string &Code) {
  // A false result does not end the function: the message is shown first, then the memo is still
  // made from what r holds. By the table, code 07 gives 20, 0, 14, 6 and zeros, while code 05,
  // named in no row, gives 22, 0, 16, 6, 10, 0 and 5.1.
  pfr::TBlockRates r;
  if (!Rates2012Of(Year, Code, r))
    MsgCancelTextLast("Сообщение", "Отменить", Rates2012.Other(IntOfStr(Year), Year));
  return pfr::BlockRatesMemo(r);
}

// The record's rows from the persons of its code; 2012's foreigners end their code in "И", row
// 260 counts the persons above the limit of 512000, and every person is logged.
void ImportRun(pfr::TFormRazdel2 &F, const THeadVarFss *Head) {
  // The limit ignores its argument, so one figure serves the whole import. Foreign looks at the
  // last character alone: "01И" is a foreigner's code, "01" is not. Fits is the same test the 3.1
  // list's import uses, so a change to it affects both.
  pfr::BlockImportRun(
      F, Head,
      {.Year = 2012,
       .Limit = [](const std::string &) { return std::string("512000"); },
       .Fits = pfr::RsvOfTariffCheck2012,
       .Foreign = [](const std::string &Tariff) { return StrRight(Tariff, 1) == "И"; },
       .CountPaid = false,
       .LogRefused = true});
}

} // namespace

TFormRazdel2::TFormRazdel2(const THeadVarFss *Head) : pfr::TFormRazdel2(Razdel2Edition(), Head) {
  // The base constructor has already run, so the memo can be reached here. Its height is fixed,
  // and the scroll bar that always shows lets longer text be read.
  MemoKodTarifInfo->setFixedHeight(72);
  MemoKodTarifInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  EditColourSet(MemoKodTarifInfo, TLxFieldColour::ButtonFace);
}

const pfr::TCalcGroups21 &Groups21() {
  const char *const base = pfr::CalcBase240Early, *const charged = pfr::CalcCharged250Early;
  // Built once and kept for the life of the program, which matters because Razdel2Edition() stores
  // the address of this object rather than a copy.
  static const pfr::TCalcGroups21 groups = pfr::CalcGroups21Early(
      {{"240", "240", base, false,
        "1966 г.р. и старше (с.201+с.203-с.211-с.213- с.221-с.223-с.231-с.233)"},
       {"241", "241", base, false, "1967 г.р. и моложе (с.202-с.212-с.222-с.232)"},
       {"250", "250", charged, false, "страховая часть (с.240*тариф+с.241*тариф)"},
       {"251", "251", charged, false, "накопительная часть (с.241*тариф)"},
       {"252", "252", charged, false,
        "с сумм, превышающих предельную величину базы ((с.231+с.232+с.233)*тариф)"},
       {"260", "260",
        "Количество физических лиц, по которым величина базы превысила предел, установленный "
        "статьей 8 Федерального закона от 24.07.2009 №212-ФЗ (чел.)"}},
      {"276", "276",
       "Начислено страховых взносов на обязательное медицинское страхование (с.275*тариф)"});
  return groups;
}

bool Rates2012Of(const std::string &Year, const std::string &Code, pfr::TBlockRates &Rates) {
  return pfr::BlockRatesOf(Rates2012, Year, Code, Rates);
}

const pfr::TRazdel2Edition &Razdel2Edition() {
  // Computed must keep in step with the formulas: it holds the five rows of SumRows and the
  // charged rows 250, 251, 252 and 276. Row 260 stands under Counts because it is a number of
  // persons, not an amount. Limit and Fits are null here, as ImportRun passes its own to the
  // import.
  static const pfr::TRazdel2Edition e = {
      .Rows = Rows2(),
      .Hidden = {},
      .Counts = {"260"},
      .TariffItems = {"01", "03", "04", "06", "07", "08", "09", "10", "11", "12", "13", "14", "15",
                      "18", "19", "20", "36", "52", "53"},
      .Printed = {},
      .Copies = {},
      .MedicalLess = {},
      .RatesOf = nullptr,
      .OtherFormFirst = 2010,
      .OtherFormLast = 2011,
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
      .Numbers = Numbers,
      .ZeroRounded = true,
      .Computed = {"240", "241", "250", "251", "252", "271", "272", "275", "276"},
      .RowRun = RowRun,
      .RatesMemo = RatesMemo,
      .Import = true,
      .ImportRun = ImportRun,
      .Caption = "Раздел 2",
      .Heading = "Раздел 2. Расчет страховых взносов по тарифу",
      // A block saved with no code chosen is of code "01".
      .CodeDefault01 = true,
      // A new block opens with its cells empty.
      .CellsEmpty = true,
      .CodeCaption = "Код тарифа",
      .Groups = &Groups21(),
      .Hints = {{"ButtonR2s271k2", "(с.201+с.202+с.203)"}},
      // The code list yellow; the rates in a memo of fixed height.
      .CodeYellow = true,
      .TotalGreen = false,
      .MemoSplitter = false,
      .TabTotalLast = false,
      .ImportFocused = true,
      .ScrollBox = "ScrollBox2",
      .HeadingScrolls = true,
      .FootnoteInRows = false,
      .CancelRight = 4,
      .SumPlace = pfr::TSumPlace::BeforeTotal,
  };
  return e;
}

} // namespace pfrcalc12a
