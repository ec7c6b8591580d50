#pragma once
// The certificate editor of the 2-NDFL editions: the person's particulars on the first page,
// the rate sections on the second, and the check that runs before a save or a print. What an
// edition shows, normalises or checks otherwise is its TP050JobEdition.
#include "forms/ndfl2/common/P050View.h"
#include "forms/ndfl2/common/Recount.h"
#include "forms/ndfl2/common/Sections.h"
#include "forms/ndfl2/common/TransferLines.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxFieldRows.h"

#include <QSize>
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TLxMaster;

namespace kit {
class THost;
}
namespace ndfl2 {

struct TLineRules;
struct TRecountChain;
struct TStavkaRow;
class TI050Use;
class TP050Use;
class THeadVarNdfl2;
class TFormP050Job;
class TOneRatePages;

// A birth date between card (YYYYMMDD) and editor (DD.MM.YYYY): a valid date converts; one
// of the right length that is no date has its characters moved unchecked; anything else is
// empty.
std::string BirthDateShown(const std::string &Stored);
std::string BirthDateStored(const std::string &Shown);
// The sex a patronymic tells (in capitals): "1" for one ending in ИЧ or ОГЛЫ, "2" for НА or
// КЫЗЫ, empty for any other.
std::string SexOfPatronymic(const std::string &Patronymic);
// Series and number of a Russian passport: "99 99 999999".
bool PassportNumberValid(const std::string &Text);
// The correction number as its field keeps it: two digits at least; with Cut the last two of
// a longer one.
std::string CorrectionNormalize(const std::string &Text, bool Cut = false);

// How an edition's check words its findings and which of the family's rules it makes.
struct TCertCheckRow {
  // The leads of an error, of a warning to mend and of a note.
  const char *ErrorLead, *FixLead, *NoteLead;
  // An empty or zero number is an error besides one that another certificate holds.
  bool NumberRequired;
  // A number another certificate holds is an error of code NumberTaken.
  bool NumberUnique;
  int NumberTaken;
  // The errors of a section without a rate and of a month line without an income code.
  int RateMissing, IncomeCodeMissing;
  // A certificate needs sections and a section lines; a rate and a line (month and codes)
  // come once; a dividends section gets a note.
  bool Structure;
  // The sums of the lines against each other.
  int32_t (*Compare)(const std::string &, const std::string &);
  // The taxable sum's difference in whole roubles, else with its decimals.
  bool TaxableWhole;
  // The notifications as the section's list and what the signs show; otherwise the
  // section's notice rule (NoticeRule) and the tax withheld against its computed value.
  bool NoticeList;
  // The residence abroad: country and address missing.
  const char *CountryMissing, *AddressOtherMissing;
  // The box of the findings; 0: the information box's own size.
  int BoxWidth, BoxHeight;
  // The lines' total income below their total deductions is a finding to mend.
  bool IncomeBelowDeductions;
  // What the lines' totals start from (an empty start keeps the lines' own decimals).
  const char *TotalsStart;
  // A month's line without an income code is an error of code IncomeCodeMissing (a card of one
  // rate on its own pages).
  bool IncomeCodeRequired;
};

// The findings of one run of the certificate check: the lines under the person's heading
// (written before the first finding), and the codes of the first error and warning.
class TCertFindings {
public:
  // PersonHead gives the person's heading when the first finding comes, with the fields as
  // the check has normalised them by then.
  TCertFindings(std::vector<std::string> &Lines, std::function<std::string()> PersonHead,
                const TCertCheckRow &Words);
  void Error(int Code, const std::string &Text) { Add(true, Code, Text); }
  void Warning(int Code, const std::string &Text) { Add(false, Code, Text); }
  // The same led as the edition words them.
  void Fail(int Code, const std::string &Text) { Error(Code, Words.ErrorLead + Text); }
  void Fix(int Code, const std::string &Text) { Warning(Code, Words.FixLead + Text); }
  void Note(int Code, const std::string &Text) { Warning(Code, Words.NoteLead + Text); }
  const TCertCheckRow Words;
  void Add(bool IsError, int Code, const std::string &Text);
  // A heading (a section's) or a line of a finding: after the person's heading, no code.
  void Head(const std::string &Line);
  int ErrorCode = 0, WarningCode = 0;

private:
  std::vector<std::string> &FLines;
  std::function<std::string()> FHead;
  bool FHeaded = false;
};

// A rule of the person's particulars an edition adds: it reports what it finds.
using TCertPersonRule = std::function<void(TFormP050Job &Editor, TCertFindings &Findings)>;
// The address in Russia as the address directory verifies it (when it can), and the residence
// abroad, worded as the edition's row.
void CertAddressRule(TFormP050Job &Editor, TCertFindings &Findings);
void CertResidenceRule(TFormP050Job &Editor, TCertFindings &Findings);
// A rule of a section's notification the edition keeps at the section's own keys, with the
// deductions it entitles to; it words its findings through Fix.
using TCertNoticeRule =
    std::function<void(const TSection &Section, const TCodeBooks &Books,
                       const std::function<void(int, const std::string &)> &Fix)>;

// Where the first finding sends the user: the main page with a control (none keeps the
// focus), the sections page with its list, or nowhere.
enum class TCertPage { Main, Sections, Stay };
struct TCertFocus {
  int Code;
  TCertPage Page;
  const char *Control = nullptr;
};

// The focus rows every edition has, after More (whose rows come first): the errors of the names and
// the number, and of the sections; the warnings of the person's particulars up to the citizenship.
std::vector<TCertFocus> CertErrorFocus(std::vector<TCertFocus> More);
std::vector<TCertFocus> CertWarningFocus(std::vector<TCertFocus> More);

// The hints of the editor's buttons, main page, number, personnel number and remembered main
// data that the 2013 and 2015 forms give, after More.
std::vector<std::pair<const char *, const char *>>
CertEditorHints(std::vector<std::pair<const char *, const char *>> More);

// The hints of the country clear and closing buttons that every form from 2005 on gives, after
// More.
std::vector<std::pair<const char *, const char *>>
CertEditorHintsOld(std::vector<std::pair<const char *, const char *>> More);

// The editor's window as the 2005 to 2013 forms size it.
inline constexpr QSize CertWindowSize{520, 480};
inline constexpr QSize CertWindowMinSize{480, 440};

// The remark beside the correction number of the 2015 and 2017 forms.
inline constexpr char CorrectionRemark[] = "00-первичная, 99-аннулирующая, NN-корректирующая";

struct TP050JobEdition {
  // The items of the certificate sign.
  std::span<const char *const> SignItems;
  const TSectionTable *Sections;
  // The address in Russia (its button and line) and the residence abroad (country and
  // address) shown on the main page.
  bool AddressShown, ResidenceShown;
  // The correction number keeps its last two digits.
  bool CorrectionCut;
  // Person rules after the correction number is normalised, and after the citizenship.
  std::vector<TCertPersonRule> CorrectionRules, PersonRules;
  // The signs under which the agent withheld the tax; under the others the taxes withheld,
  // transferred and the advance payments are not given.
  std::string WithheldSigns;
  // The focus of the first error and, after "Вернуться", of the first warning; a warning code
  // not listed shows the sections when it is above 9, an error code not listed stays.
  std::vector<TCertFocus> ErrorFocus, WarningFocus;
  // The printed form; none: the head edition's. A writer of its own replaces the family's.
  const TCertRtfLayout *Print;
  const TCertRtfWriter *Writer;
  // The editor's print checks the certificate first.
  bool PrintChecks;
  // The editor prints the certificate (its button shown).
  bool PrintShown;
  // The print's failure box cuts the file name into lines of this many characters; 0: whole.
  int PrintNameWrap;
  // The print, save and cancel buttons stand in a bottom panel across the window, "Отменить"
  // 8 pixels from its right edge, "Сохранить" 4 left of it and "Пе&чать" 8 from its left
  // edge; else under the pages in the window's own margins.
  bool BottomPanel;
  // The items of the status; none: the head edition's six, each with its code. Items without
  // codes keep the status as the item's number.
  std::span<const char *const> StatusItems;
  bool StatusByNumber;
  // The correction number (Nk) and the INN in the country of citizenship (ЖИНН) kept and shown.
  bool Correction, ForeignINN;
  // The rules of the sections' lines.
  const TLineRules *LineRules;
  // The chain of the sections' computed values; none: the head edition's.
  const TRecountChain *Recount;
  // The section window's row; none: the head edition's.
  const TStavkaRow *Stavka;
  // The wording and rules of the check.
  TCertCheckRow Check;
  TCertNoticeRule NoticeRule;
  // A card of one rate: its one section at the keys themselves, no count; a second one is
  // never added.
  bool OneRate;
  // That one rate edited on the editor's own pages (rate, lines, sums, taxes) in place of the
  // section window; only with OneRate, whose load and save fill the pages.
  bool OneRatePages;
  // A save clears the keys of one section index beyond the count the card was loaded with
  // (a stale group there goes too); else only those of the loaded sections.
  bool SectionsClearedOneBeyond;
  // The number rules of the pages' sums and taxes; none: NumRulesDigitsSigned.
  const TLxNumRules *Numbers;
  // Each certificate keeps its own sign (else every one takes the parameters' sign).
  bool SignOwn;
  // The box of a sign set right names the person by each name trimmed and the three joined by
  // single blanks (else each name joins what follows it trimmed, so a missing one leaves no
  // second blank).
  bool SignBoxNamesEachTrimmed;
  // The page of the tax transfers to the budget (ПБО, ПБК, ПБУ), the 2005 form's.
  bool Transfers;
  // The person's sex (ФП: 1 male, 2 female) in place of the certificate sign, which the card
  // then does not keep (the 2005 form).
  bool Sex;
  // That sex kept, its list hidden and disabled (the 2006 form).
  bool SexHidden;
  // The edition's own check before a save, in place of the family's list of findings: true
  // when the card may be saved.
  std::function<bool(TFormP050Job &Editor)> CardCheck;
  // The surname, name and patronymic kept in capitals however they are typed.
  bool NamesUpper;
  // The INN's label shows only how many characters are typed (else also the check's text).
  bool INNLabelLength;
  // The personnel number (ФTN) shown and kept.
  bool TabNumber;
  // The document kind and the countries chosen and named from the System folder's
  // Document.cod and Country.cod, the address in Russia through the plug-in's own classifier
  // (the 2005 form); otherwise through the outside modules.
  bool SystemCodes;
  // The document kind and the countries chosen and named through the DBF access module over the
  // System folder's Document.cod and Country.cod (the 2006 form); nothing without the module.
  bool DbfCodes;
  // The hints of the window's controls and pages, by their names.
  std::vector<std::pair<const char *, const char *>> Hints;
  // Every edit of the main page shows capitals; the personnel number, grey, and the buttons
  // that remember and restore the main data are left out of the tab order.
  bool MainUpper, MainTabsShort;
  // The button that restores the main data stands first on the main page (the 2017 form);
  // else at the bottom beside the one that remembers it.
  bool MainLoadTop;
  // The foreign INN, under the citizenship, comes last in the main page's tab order, after the
  // button that remembers the main data.
  bool INNOtherTabLast;
  // The remark beside the correction number; none: no remark.
  const char *CorrectionRemark;
  // The caption of the address abroad, and whether what is typed there turns into capitals.
  const char *ResidenceCaption;
  bool ResidenceUpper;
  // What is typed into any edit of the main page turns into capitals.
  bool MainTypedUpper;
  // The citizenship chosen, the focus goes to the address in Russia (else to the INN abroad).
  bool CitizenToAddress;
  // The window's size and its least size.
  QSize Size, MinSize;
  // Both never below what the pages need, so that their fields do not overlap.
  bool SizedToPages;
  // The hint of the certificate's number, where the edition gives one.
  const char *NumberHint;
  // The keys that move on to the next field instead of being typed.
  const char *MoveKeys;
  // The status list drawn yellow.
  bool StatusYellow;
  // An import's birth date is taken as it stands, but for a YYYYMMDD date, shown as that date;
  // else every birth date an import gives is read as a card's.
  bool ImportBornShownKept;
  // The sections' list shows its bottom header (the totals line its master list hides).
  bool SectionTotalsShown;
};

class TFormP050Job : public TP050Editor {
public:
  TFormP050Job(kit::THost &Host, const TP050JobEdition &Edition, TI050Use &Params, TP050Use &Use);
  ~TFormP050Job() override;

  void RecordNew(TLxBase &Record) override;
  void RecordToForm(TLxBase &Record) override;
  void FormToRecord(TLxBase &Record) override;
  void FormAuto(TLxBInfo &Source, const std::vector<TImportSource> &Sources) override;
  TCertRtfPerson PrintPerson() override;
  std::vector<TSection> PrintSections() override;
  // Checks the certificate and prints it as the window holds it.
  void BitBtnPrintClick();

  // Every check of the certificate; the findings go to Lines, the first error and warning
  // to their codes. True when there is none.
  bool CertificateCheck(std::vector<std::string> &Lines, int &Error, int &Warning);
  // The check with its findings shown; true when the certificate may be saved.
  bool CheckAndConfirm();
  // The page and control the first finding sends the user to (an error's code, else the
  // warning's).
  void FindingFocusMove(int Error, int Warning);
  void BitBtnOKClick();
  void BitBtnMainSaveClick();
  void BitBtnMainLoadClick();
  // The remembered main data into the window.
  void MainDataRestore();
  void ButtonDocClick();
  void ButtonCitizenClick();
  void ButtonARusClick();
  // The address in Russia in its window; accepted, it is shown and, with FocusNext, the
  // country of residence is next.
  void AddressEdit(bool FocusNext);
  void ButtonAOtherCountryClick();
  // The section of Row in the section window, or a new one for -1.
  void SectionRun(int Row);
  void SectionDelete();
  // The displays that follow the loaded values.
  void DocNameShow();
  void CitizenShow();
  void AddressShow();
  void ResidenceCountryShow();
  // The address line, the residence country and the address abroad from the held values.
  void ResidenceShow();
  // The address abroad as its edit holds it, when shown.
  void AddressOtherTake();
  // A document kind (else a country) from the System folder's table, starting on Code; true
  // with the chosen one in Code.
  bool SystemCodeChoose(bool Document, std::string &Code);

  std::string CardCode, DocCode, CitizenCode, ResidenceCountry, AddressOther;
  // The card's values of the rate's keys this edition has no field for (a certificate of
  // another form's kind): saved back as they came.
  std::vector<std::pair<std::string, std::string>> Unshown;
  TAddressParts AddressParts;
  std::vector<TSection> Sections;

  QTabWidget *PageControl1;
  QWidget *TabSheetMain, *TabSheetStav;
  QPushButton *BitBtnPrint, *BitBtnOK, *BitBtnCancel, *BitBtnMainLoad, *BitBtnMainSave, *ButtonDoc,
      *ButtonCitizen;
  QLineEdit *EditDoc, *EditCitizen;
  // The address and residence controls, when the edition shows them.
  QPushButton *ButtonARus = nullptr, *ButtonAOtherCountry = nullptr,
              *BitBtnAOtherCountryClear = nullptr;
  QLineEdit *EditARus = nullptr, *EditAOtherCountry = nullptr, *EditAOther = nullptr;
  TLxFieldRows Fields;
  std::unique_ptr<TLxMaster> SectionList;
  // The pages of a card of one rate (the rate, lines, sums and taxes) in place of the sections.
  std::unique_ptr<TOneRatePages> OneRate;
  // The transfers page and its list, when the edition has it.
  QWidget *TabSheetBT = nullptr;
  QPushButton *BitBtnBTAdd = nullptr, *BitBtnBTEdit = nullptr, *BitBtnBTDel = nullptr,
              *BitBtnBTSave = nullptr, *BitBtnBTLoad = nullptr;
  std::unique_ptr<TP050JBTColLi> TransferList;
  // The rate letter of the card's one section, empty without one.
  std::string RateLetter() const;
  void ButtonsUpdate(int ListTag) override;

  QLineEdit *Edit(const char *Name) { return Fields.Edit(Name); }
  QComboBox *Combo(const char *Name) { return Fields.Combo(Name); }

  // The report year's first day, the date of every book lookup.
  std::string BookDate() const;
  THeadVarNdfl2 &Globals;
  const TP050JobEdition &EditionRow() const { return Edition; }
  TI050Use &ParamsUse() const { return Params; }

protected:
  bool KeyPreview(QWidget *Control, QKeyEvent *Event) override;
  void showEvent(QShowEvent *Event) override;

private:
  std::string DocBook() const;
  // The stored status of the chosen item.
  std::string StatusCode();
  void SectionsFill();

  const TP050JobEdition &Edition;
  std::vector<TLxFieldRow> FRows;
  kit::THost &Host;
  TI050Use &Params;
  TP050Use &Use;
  int32_t LoadedSections = 0;
  bool Shown = false;
};

} // namespace ndfl2
