#pragma once
// PfrCalc15a's edition of the legacy packs: the family's, naming this program in its files.
#include "forms/pfr/PfrCalc15a/HeadVar.h"
#include "forms/pfr/common/legacy/CalcLegacy.h"

namespace pfrcalc15a {

// The legacy packs of the 2015 calculation: corrective and cancelling ones of 2010 to 2013.
inline const pfrlegacy::TLegacyRules LegacyRules15a{
    .YearFirst = 2010,
    .YearLast = 2013,
    .InitialPacks = false,
    .CancelOnly62 = false,
    .XmlNamespace = true,
    .Adv62DebtStartsGroup = false,
    .Adv62UntypedInitial = false,
    .Adv62ProgressNext = false,
    // The SZV-6-4 form takes the SZV-6-1 form's information types.
    .Szv64TypeBlank = false,
    // Its approval note as the SZV-6-1 form's: right-aligned in 6 points.
    .Szv64ApprovalAsSzv61 = true,
    // Its headings too: no line under the first, the period's and the type's not bold.
    .Szv64HeadingsAsSzv61 = true,
    // Its correction frame, signature block and the rows it takes from it as the SZV-6-1 form's.
    .Szv64BlocksAsSzv61 = true,
    .Szv64NamesWhole = false,
    .HeadNameWhole = false,
    // The prints' font table with MS Mincho and the variants of the three Latin faces.
    .HeadFontsMincho = true,
    // The renumbering's count stays up to its outcome's box.
    .RenumClearedLast = true,
    // The calculation's SZV-6-1 form: its empty paragraphs of 12 points.
    .Szv61Gaps8 = false,
    .PersonListNextPeriod = false,
    .PersonListNextButton = true,
    .NextPeriodNova = false,
    .UntypedPackSumsEmpty = false,
    .CancelInventoryNoSums = false,
    .Adv65DocumentsRow = "",
    // The inventories' own period rows: ADV-6-3's year on a row of its own, ADV-6-5's boxed
    // beside the period with its heads in bold; both keep the line under "Тип сведений:" and
    // under the initial information's row.
    .AdvOwnRows = true,
    .AdvTypeLined = true,
    .AdvInitialLined = true,
    .SignatureNameCentred = false,
    .RegisterTitleBold = true,
    .RegisterAbbrevBlank = true,
    .PackForms = {"СЗВ-6-4", "СЗВ-6-2", "СЗВ-6-1"},
    .HeaderYearLastCheck = true,
    .HeaderSelfModeEarly = false,
    .HeaderFormChecksFocused = true,
    .RestorePeriodRefusals = true,
    // Only a cancelling SZV-6-1 pack becomes SZV-6-2.
    .RestoreCancelAnyForm = false,
    // A statement's pack period held against the report's as the texts stand; the debt list's
    // persons underlined, its total row without lines.
    .PeriodLinePadded = false,
    .DebtRowsFramed = false,
    .AdvNamesAsTyped = false,
    .SpisCalcOfReport = false,
    .NovaAutoCalc = false,
    .NumRules = NumRulesStandard,
    .FormsNumRules = NumRulesStandard,
    .Adv65NumRules = NumRulesStandard,
    .PreviousFromJanuary = false,
    // An imported SZV-6-4 card keeps its previous income empty; loaded by hand, every amount
    // of its calculation shows two decimals.
    .CalcPreviousSumShown2 = false,
    // The payment total adds the fields trimmed; an unknown form leaves the form list without
    // a choice; the card's address parts are trimmed when loaded, and a module's return
    // re-applies only the enabling.
    .PaymentTotalTrimmed = true,
    .PackFormOtherKept = false,
    .AddressPartsAsStored = false,
    .ModuleReturnActivates = false,
    // The shares of the page shown are computed again after the type's rules.
    .TypeShares = pfrlegacy::TTypeShares::PageShown,
    // "=" then "=", "Стр.", "Нак.": the focus follows the buttons.
    .SumsFocusNext = true,
    .PeriodYearLabelFollows = true,
    .FormOpenIn2013FirstQuarter = true,
    .PeriodSaveByBound = false,
    .Szv64LogNamesAsStored = false,
    .Szv64FormLogAsStored = true,
    .Szv64EmptyEndLoggedFirst = false,
    // The SZV-6-4 form's unset marks are blanks, as all its marks.
    .Szv64MarksBlank = true,
};

class TLegacy15a : public pfr::TCalcLegacy {
public:
  explicit TLegacy15a(THeadVar &Head)
      : TCalcLegacy(Head, LegacyRules15a, "ТОЛМ: PFRCALC15A", "2017.02.15") {}
};

} // namespace pfrcalc15a
