#pragma once
// An edition of the legacy packs over a fresh document folder and a report of its own, as a
// plug-in's edition hands them over.
#include "forms/pfr/common/legacy/KardUse.h"
#include "forms/pfr/common/legacy/LegacyEdition.h"
#include "forms/pfr/common/legacy/LegacyPeriod.h"
#include "forms/pfr/common/legacy/PackUse.h"
#include "framework/storage/LxBase.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

namespace pfrlegacy::test {

// The surnames of the cards of a person file, in file order.
inline std::vector<std::string> Surnames(const std::string &File) {
  std::vector<std::string> names;
  TLxBase base;
  base.FileNameSet(File);
  if (!base.BaseOpen())
    return names;
  for (bool more = base.RecordGo(1) && base.RecordNext(); more; more = base.RecordNext())
    if (base.View())
      names.push_back(base.FieldGet("ФАМ", ""));
  base.BaseClose();
  return names;
}

// The legacy packs' own rules, as the calculations keep them; a test of another rule changes
// that one.
inline TLegacyRules LegacyTestRules() {
  return {
      .YearFirst = 2010,
      .YearLast = 2013,
      .InitialPacks = false,
      .CancelOnly62 = false,
      .XmlNamespace = true,
      .Adv62DebtStartsGroup = false,
      .Adv62UntypedInitial = false,
      .Adv62ProgressNext = false,
      .Szv64TypeBlank = false,
      .Szv64ApprovalAsSzv61 = true,
      .Szv64HeadingsAsSzv61 = true,
      .Szv64BlocksAsSzv61 = true,
      .Szv64NamesWhole = false,
      .HeadNameWhole = false,
      .HeadFontsMincho = true,
      .RenumClearedLast = true,
      .Szv61Gaps8 = false,
      .PersonListNextPeriod = false,
      .PersonListNextButton = true,
      .NextPeriodNova = false,
      .UntypedPackSumsEmpty = false,
      .CancelInventoryNoSums = false,
      .Adv65DocumentsRow = "",
      .AdvOwnRows = false,
      .AdvTypeLined = true,
      .AdvInitialLined = false,
      .SignatureNameCentred = false,
      .RegisterTitleBold = true,
      .RegisterAbbrevBlank = true,
      .PackForms = {"СЗВ-6-4", "СЗВ-6-2", "СЗВ-6-1"},
      .HeaderYearLastCheck = true,
      .HeaderSelfModeEarly = false,
      .HeaderFormChecksFocused = true,
      .RestorePeriodRefusals = true,
      .RestoreCancelAnyForm = false,
      .PeriodLinePadded = true,
      .DebtRowsFramed = false,
      .AdvNamesAsTyped = false,
      .SpisCalcOfReport = false,
      .NovaAutoCalc = false,
      .NumRules = NumRulesStandard,
      .FormsNumRules = NumRulesStandard,
      .Adv65NumRules = NumRulesStandard,
      .PreviousFromJanuary = false,
      .CalcPreviousSumShown2 = false,
      .PaymentTotalTrimmed = true,
      .PackFormOtherKept = false,
      .AddressPartsAsStored = false,
      .ModuleReturnActivates = false,
      .TypeShares = TTypeShares::PageShown,
      .SumsFocusNext = true,
      .PeriodYearLabelFollows = true,
      .FormOpenIn2013FirstQuarter = true,
      .PeriodSaveByBound = false,
      .Szv64LogNamesAsStored = false,
      .Szv64FormLogAsStored = false,
      .Szv64EmptyEndLoggedFirst = false,
      .Szv64MarksBlank = false,
  };
}

class TTestEdition : public TLegacyEdition {
public:
  TTempFolder Folder;
  TTestEdition() : TLegacyEdition(LegacyTestRules()) { OsFolderCreate(PathLog()); }
  pfr::TPfrReport Values;
  pfr::TPfrReport &Report() override { return Values; }
  std::string PathJob() const override { return Folder.Path(); }
  std::string PathSystem() const override { return Folder.Path(); }
  // The log folder lies below the document folder, so the save folder does too.
  std::string PathLog() const override { return Folder.Path() + "Log/"; }
  std::string Print() const override { return ""; }
  // The other products' data folders; none unless a test lays them.
  std::string Ordel, Vesk10;
  std::string OrdelData() const override { return Ordel; }
  std::string Vesk10Data() const override { return Vesk10; }
};

// A plain SZV-6-1 pack of category НР for 2012 in the register of Use; its code, empty when
// it could not be added.
inline std::string RegisterPackAdd(TKardUse &Use, const std::string &Number) {
  int32_t kind = -1;
  std::string code;
  if (!PackRecordAdd(Use, kind, code,
                     {.Pach = Number, .Kat = "НР", .Frm = "СЗВ-6-1", .God = "2012", .Per = "12"}))
    code.clear();
  return code;
}

// The organisation of the prints and files: a report of 2015, its first half-year.
inline void ReportFill(pfr::TPfrReport &R) {
  R.ReportYearSet("2015");
  R.ReportPeriodSet("6");
  R.ReportRegNumber = "087-001-000001";
  R.ReportINN = "7701000001";
  R.ReportKPP = "770101001";
  R.ReportNameShort = "Ромашка";
}

// The period of a pack as the register sets it: the year, the months and their days.
inline void PackPeriodSet(TPackUse &Use, const std::string &Year, const std::string &Months) {
  Use.PackYear = Year;
  Use.PackPeriod = Months;
  Use.PeriodCode = LegacyPeriodCode(Year, Months);
  Use.PeriodBegin = PeriodBeginOfCode(Year, Use.PeriodCode);
  Use.PeriodEnd = PeriodEndOfCode(Year, Use.PeriodCode);
}

// A rate book of rows given as key/value pairs; false when it could not be written.
inline bool VozPfMake(const std::string &File,
                      const std::vector<std::vector<std::pair<const char *, const char *>>> &Rows) {
  TLxBUse book;
  book.FileNameSet(File);
  if (!book.BaseControl(false, false, false))
    return false;
  TLxBase base;
  base.FileNameSet(File);
  if (!base.BaseOpen())
    return false;
  bool ok = true;
  for (const auto &row : Rows) {
    base.ItemsClear();
    for (const auto &[key, value] : row)
      base.FieldSet(key, value);
    ok = base.Append() && ok;
  }
  base.BaseClose();
  return ok;
}

} // namespace pfrlegacy::test
