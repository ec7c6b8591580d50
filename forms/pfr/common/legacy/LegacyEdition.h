#pragma once
// What the plug-ins that keep the legacy SZV-6 packs of 2010 to 2013 do differently: where
// the report's values and the pack counters live, the folders, the viewer and the years a
// pack may report. Each plug-in hands its one edition object to the packs' units.
#include "forms/pfr/common/PfrReport.h"
#include "framework/storage/LxStr.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class THeadVar;
class TDllAddrDir08a;
class TDllRefBooks10a;
class TDllServicePeriods08a;

namespace pfrlegacy {

struct TRates;

// Which shares the pack editor's information type computes again once it has set the pages:
// those of the page shown, whatever the type; or, for a pack without type, an initial or a
// cancelling one, those of the current sums (Current), and for a pack without type or an
// initial one those of the previous report's too (CurrentAndOld). In the last two a corrective
// pack keeps the shares it holds.
enum class TTypeShares { PageShown, Current, CurrentAndOld };

// The rules the editions of the legacy packs word apart. No rule has a value of its own: each
// edition sets every one in its own file.
struct TLegacyRules {
  // The years a legacy pack may report.
  int32_t YearFirst, YearLast;
  // Initial packs are kept too (the calculation's register keeps corrective and cancelling
  // ones only).
  bool InitialPacks;
  // Cancelling packs are of form SZV-6-2 only.
  bool CancelOnly62;
  // The root "ФайлПФР" of the packs' XML files carries the fund's namespace.
  bool XmlNamespace;
  // The ADV-6-2 file's groups of initial packs: a debt pack starts a group too (its category
  // then gets its subtotal of zeros); a pack without an information type is an initial one.
  bool Adv62DebtStartsGroup;
  bool Adv62UntypedInitial;
  // The ADV-6-2 file's progress after each line names the line after it; off, the line done.
  bool Adv62ProgressNext;
  // The SZV-6-4 form's information types read " - исходная" and so on; off, as the SZV-6-1
  // form's, without the blank before the dash.
  bool Szv64TypeBlank;
  // The SZV-6-4 form's approval note as the SZV-6-1 form's: right-aligned in 6 points; off,
  // left-aligned in 5.
  bool Szv64ApprovalAsSzv61;
  // The SZV-6-4 form's headings as the SZV-6-1 form's: no line under "Реквизиты страхователя:",
  // "Отчетный период:" and "Тип сведений:" not bold; off, both bold and the first underlined.
  bool Szv64HeadingsAsSzv61;
  // The SZV-6-4 form's correction frame and signature block as the SZV-6-1 form's: the frame
  // opens with a row of 2 points, an empty paragraph of 8 points stands before the signature
  // and one of the form's size before its date line, and the rows it takes from the SZV-6-1
  // form and its tables stand at that form's 57 twips left of the margin; off, the frame's first
  // row in the form's size, the date line straight under the captions and every row of the form
  // at its own rows' 56.
  bool Szv64BlocksAsSzv61;
  // The SZV-6-4 form's head's name and its person's log line join their names with single
  // blanks and trim the whole (an empty first name leaves two blanks), the log line trimming
  // only the patronymic of its parts; off, each join trimmed of the trimmed names.
  bool Szv64NamesWhole;
  // The SZV-6-1 form's and the SZV-6-2 register's head's name joins its three names with single
  // blanks and trims the whole (an empty first name leaves two blanks); off, each join trimmed.
  bool HeadNameWhole;
  // The prints' font table also names MS Mincho upright and vertical (11, 36) and the script
  // variants of all three Latin faces from 49 to 77; off, those of Times New Roman and Arial
  // alone.
  bool HeadFontsMincho;
  // The person list's renumbering empties its progress label after the outcome's box; off,
  // before it.
  bool RenumClearedLast;
  // The SZV-6-1 form's spacers as the personal records' form gives them: empty 8-point lines
  // after the approval note, the form line and the title, around "Период работы:" and before
  // the date line, and an empty line before "Сведения о застрахованном лице:"; off, the
  // calculation's form: empty 12-point paragraphs, none after the approval note.
  bool Szv61Gaps8;
  // The SZV-6-1 packs' person list carries "След. период".
  bool PersonListNextPeriod;
  // With it, the person list's own button of that name; off, the register's only.
  bool PersonListNextButton;
  // The register's next period prepares the SZV-6-4 packs too (their cards carry the debts as
  // the SZV-6-1/6-2 ones do); off, only SZV-6-1 and SZV-6-2 packs.
  bool NextPeriodNova;
  // The person list of a pack without an information type gets no sums of the pack; off, such
  // a pack counts as initial and takes the report's.
  bool UntypedPackSumsEmpty;
  // The SZV-6-4 file's inventory of a cancelling pack holds no payments or contributions;
  // off, it holds them for every kind.
  bool CancelInventoryNoSums;
  // The row of the ADV-6-5 inventory print that names the pack's SZV-6-4 documents; empty:
  // the wording that names the payments too.
  std::string Adv65DocumentsRow;
  // The inventories' period rows as the personal records' own forms lay them: ADV-6-3's year on
  // a row of its own, ADV-6-5's year boxed beside the period; off, both beside the period.
  bool AdvOwnRows;
  // Both inventories draw a line under "Тип сведений:" (the 2013 records' own ADV-6-5 does not).
  bool AdvTypeLined;
  // The inventories draw a line under the initial information's row too.
  bool AdvInitialLined;
  // The head's name under the SZV-6-1 forms and the SZV-6-2 register stands centred in its
  // cell; off, from the cell's left (the SZV-6-4 forms always set it from the left).
  bool SignatureNameCentred;
  // The title of the SZV-6-2 register is set in bold (the 2010 form's is plain).
  bool RegisterTitleBold;
  // The SZV-6-2 register's address gives a named part its blank before the abbreviation even
  // when the abbreviation is empty; off, such a part is the name alone.
  bool RegisterAbbrevBlank;
  // The forms the pack editor offers, in its order; a pack of another form keeps its own.
  std::vector<std::string> PackForms;
  // The pack header refuses a year after YearLast with a check of its own; off, a corrective
  // pack's year is held against the report's year only. The period check of a person reporting
  // for himself runs last; on, right after the period is known, before the corrective checks.
  bool HeaderYearLastCheck;
  bool HeaderSelfModeEarly;
  // The checks of the form a year allows put the focus on the form's list; off, they leave it
  // where it was.
  bool HeaderFormChecksFocused;
  // A restore refuses a saved pack of the report's own period or of a year after YearLast.
  bool RestorePeriodRefusals;
  // A cancelling restore makes a pack of any form an SZV-6-2 one; off, only an SZV-6-1 pack.
  bool RestoreCancelAnyForm;
  // Under a debt list's or statement's title, the pack's period is compared with the report's
  // after padding it to two digits; off, the texts as they are.
  bool PeriodLinePadded;
  // The debt list's person and total rows framed on every side, as its head; off, the persons'
  // rows underlined only and the total row without lines.
  bool DebtRowsFramed;
  // The ADV-6-3 inventory prints the short name and the head's position as the report window
  // holds them, and the ADV-6-5 inventory the position; off, both trimmed.
  bool AdvNamesAsTyped;
  // The SZV-6-1/6-2 card's calculation takes the report's year and period for its months and
  // rates; off, the pack's.
  bool SpisCalcOfReport;
  // The SZV-6-4 card's automatic fill ends with the calculation of its tab.
  bool NovaAutoCalc;
  // How the editors' sums read and write decimal texts; how the SZV-6-4 forms print and the
  // ADV-6-5 inventory print read and write their amounts.
  TLxNumRules NumRules;
  TLxNumRules FormsNumRules;
  TLxNumRules Adv65NumRules;
  // The SZV-6-4 card's automatic fill takes the year's months before the period into the
  // previous row of its calculation and counts the base limit from January; off, the row
  // stays empty and the limit counts from the period's first month.
  bool PreviousFromJanuary;
  // An imported SZV-6-4 card shows its previous income with two decimals too, as every other
  // amount and contribution of its calculation; off, the import leaves it as it filled it. A
  // card loaded by hand shows all its calculation amounts with two decimals either way.
  bool CalcPreviousSumShown2;
  // The pack editor's "=" adds the two payment fields trimmed; off, as they stand (a blank
  // after a number then counts among its decimals).
  bool PaymentTotalTrimmed;
  // A pack of a form the editor does not offer shows and keeps it; off, the form list stays
  // without a choice (the save's check then asks for a form).
  bool PackFormOtherKept;
  // The person card's address parts as the card or the person record holds them; off, trimmed
  // when loaded (they are saved trimmed either way).
  bool AddressPartsAsStored;
  // Returning from the address directory or the periods module runs the card window's whole
  // activation: the first tab, the cancelling pack's zeros, "Доначислено" and "Доуплачено"
  // recomputed; off, only the enabling.
  bool ModuleReturnActivates;
  TTypeShares TypeShares;
  // The pack editor's "=" of the insurance part moves the focus to "=" of the funded part, that
  // one to "Стр.", "Стр." to "Нак."; otherwise the clicked button keeps it.
  bool SumsFocusNext;
  // The type's opening and closing of the period takes the label "Календарного года" with the
  // year; otherwise only the boxes and the year edit change, the label stays enabled.
  bool PeriodYearLabelFollows;
  // A pack of 2013's first quarter keeps its form list open though it is no new pack; off, the
  // list opens only for a new pack or with "Разрешить исправление".
  bool FormOpenIn2013FirstQuarter;
  // The person card's check on saving asks a period's start questions (outside the reporting
  // period, then within each other period) before its end questions; off, in the order of a new
  // period's: both outside questions first.
  bool PeriodSaveByBound;
  // The SZV-6-4 file's log names a person as the card holds the names, in capitals; off, each
  // name trimmed.
  bool Szv64LogNamesAsStored;
  // Each SZV-6-4 form logs its person's personnel and insurance numbers as the card holds them
  // and the name by its joins trimmed; off, each value trimmed.
  bool Szv64FormLogAsStored;
  // The SZV-6-4 file logs a period's empty end as it takes the pack's end, before the period is
  // tested (so before the start's line, and for a period passed over too); off, only for a
  // period written, after the start's line.
  bool Szv64EmptyEndLoggedFirst;
  // The SZV-6-4 form's unset information-type and contract marks are a blank, as its other
  // marks are; off, empty.
  bool Szv64MarksBlank;
};

class TLegacyEdition {
public:
  explicit TLegacyEdition(const TLegacyRules &Rules) : Rules(Rules) {}
  virtual ~TLegacyEdition() = default;

  TLegacyRules Rules;

  // The report's values (year, period, registration number, INN, KPP, names, date, head) and
  // the pack counters shared with the plug-in's other pack registers.
  virtual pfr::TPfrReport &Report() = 0;
  // The document folder, ending with the separator; the packs keep their files there.
  virtual std::string PathJob() const = 0;
  virtual std::string PathSystem() const = 0;
  // The log folder; saved packs go to the Temp folder beside it.
  virtual std::string PathLog() const = 0;
  // The viewer program of printed files; empty when the desktop opens them.
  virtual std::string Print() const = 0;
  // The data folders of the personnel and funds products; empty when not installed.
  virtual std::string OrdelData() const = 0;
  virtual std::string Vesk10Data() const = 0;
  // The plug-in's globals: the persons picker of the import reads them, the outside modules get
  // their folders, log level and icon from them; a plain set when the edition keeps none.
  virtual const THeadVar &Globals() const;

  // The plug-in's shared wrappers of the outside modules (null: the plug-in has none). The
  // reference books come loaded or not by the main window; the periods of service are taken
  // and given back by each window that uses them; the address directory lives as long as
  // the document.
  virtual TDllRefBooks10a *RefBooks() { return nullptr; }
  virtual void ServicePeriodsAlarm() {}
  virtual void ServicePeriodsRetreat() {}
  // Null while nobody holds it.
  virtual TDllServicePeriods08a *ServicePeriods() { return nullptr; }
  virtual TDllAddrDir08a *AddrDir() { return nullptr; }

  // The program and its version named in the head of the packs' XML files.
  std::string XmlProgram, XmlVersion;
  // The year whose reports are half-years: its prints carry the half-year marks.
  std::string HalfYearsYear = "2010";

  // The report is made by a person for himself: a pack asks for category "ФЛ" and the year.
  virtual bool SelfMode() const { return false; }
  // The report's sums by their keys (СН, СУп ...), which a pack of initial information takes
  // onto its current page; false: the page keeps what the pack holds.
  virtual bool ReportSum(const std::string & /*Key*/, std::string & /*Value*/) const {
    return false;
  }
  // The report's period number ("0" for a person's whole year) and its first and last day, as
  // the parameters window set them; false: an initial pack works them out of the report's year
  // and months.
  virtual bool ReportPeriodOf(std::string & /*Number*/, std::string & /*Begin*/,
                              std::string & /*End*/) const {
    return false;
  }
  // The code tables of the plug-in's year that the cards apply; an unset one is the 2015
  // calculation's.
  std::function<std::string(const std::string &Year)> BaseLimit;
  std::function<bool(const std::string &Year, const std::string &Tariff,
                     const std::string &Category)>
      TariffCheck;
  std::function<bool(const std::string &Year, const std::string &Category, TRates &Rates)> Rates;
  std::string PensionBaseLimitOf(const std::string &Year) const;
  bool TariffFits(const std::string &Year, const std::string &Tariff,
                  const std::string &Category) const;
  bool RatesOf(const std::string &Year, const std::string &Category, TRates &Out) const;

  // Between the highest-number scans of the plug-in's registers: the highest number found so
  // far becomes the base of the next scan.
  void PackNumberChain() { Report().PackNumberBase = Report().PackNumberMax; }
};

// The edition's reference books module activated for one use (Retreat it after); null, after
// the missing-module box, when it is not loaded, or when it refuses the activation.
TDllRefBooks10a *RefBooksAlarm(TLegacyEdition &Edition);

} // namespace pfrlegacy
