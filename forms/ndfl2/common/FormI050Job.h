#pragma once
// The report parameters window of the 2-NDFL editions: the year, the tax offices of the file
// name, the first certificate number, the certificate sign, the register number and the
// barcode font on one page, the tax agent with its signatory and representative on the other.
// It takes the agent from the organisation's card for a new document and whenever the user
// picks an organisation. What an edition words or checks otherwise is its TI050JobEdition.
#include "forms/common/FileId.h"
#include "forms/common/OrgChoice.h"
#include "forms/ndfl2/common/I050Use.h"
#include "framework/ui/LxFieldRows.h"
#include "framework/ui/LxForm.h"

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;

class TDllOrgs08a;
namespace kit {
class THost;
}
namespace ndfl2 {
class THeadVarNdfl2;
}

namespace ndfl2 {

class TFormI050Job;

// The enabling rules of the fields, for the rows an edition adds.
enum TI050Rule : int {
  i5Legal = 1,  // a legal entity
  i5Person,     // an individual entrepreneur
  i5ReorgParty, // a reorganisation other than liquidation: its INN and KPP
  i5Head,       // the tax agent signs: its head's names
  i5Agent,      // a representative signs
  i5AgentFirm,  // the representative is an organisation
  i5AgentINN,   // the representative's INN in the file name
  i5AgentKPP,   // and its KPP
  i5Never,      // filled from the card only
};
// The reasons of a failed INN check (10 or 12 Digits) and KPP check as the questions give them.
std::string I050INNReason(const std::string &Text, int32_t Code, int Digits);
std::string I050KPPReason(const std::string &Text, int32_t Code);
// The live checks of the INN and KPP fields an edition adds.
void I050INN10Show(TLxField &Field);
void I050KPPShow(TLxField &Field);

// A year the window refuses (or asks about, Ask) before "Далее".
struct TI050YearRule {
  enum TCompare { Below, Above, Equal } Compare;
  int32_t Year;
  std::string Text;
  // The text asks whether to go on (else it refuses).
  bool Ask;
  // Not 0: the rule holds only while the document's date lies in an earlier year than this.
  int32_t DateYearBelow;
  // Not 0: the rule holds only while the document's date lies in this year or a later one.
  int32_t DateYearFrom;
};

// An edit or list and the parameter it holds.
using TI050ControlKey = std::pair<const char *, const char *>;

struct TI050JobEdition {
  // The items of the certificate sign and the signatory kind, the caption of the
  // representative's document and of the agent's page.
  std::span<const char *const> SignItems, SignerItems;
  const char *AgentDocCaption;
  const char *AgentPageCaption;
  // Rows of the agent's page between the territory code and the signatory, from line 7.
  std::span<const TLxFieldRow> MoreRows;
  // Edits and lists beyond the family's, and the parameters they hold.
  std::span<const TI050ControlKey> MoreTextKeys, MoreCodeKeys;
  // The counter of the organisation's card while the window is shown.
  kit::TOrgCounter Counter;
  std::vector<TI050YearRule> Years;
  // The first lines of the INN questions, an organisation's and an entrepreneur's.
  const char *OrgINNWrong, *PersonINNWrong;
  // The reason of a wrong check digit in those questions; none: the check's own message.
  const char *INNSumReason;
  // A letter in the tenth place of a 10-digit INN is named by its place, as a letter in any
  // other place (else only the first nine places are read for letters, and one in the tenth
  // fails as a wrong check digit).
  bool INN10CheckDigitNamed;
  // The agent's INN typed (digits only) rather than shown from the card; the INN's and the
  // KPP's labels counting what is typed rather than telling their checks; the KPP of digits
  // only rather than with the letters its check allows.
  bool INNTyped, AgentLengthInfo, KPPDigits;
  // The payer's KPP note takes a KPP beginning with "00" as right, its faults told in the INN
  // check's words (else that KPP is refused as the KPP check words it).
  bool KPPZerosAllowed;
  // The organisation's KPP: refused unless it has 9 characters (OrgKPPText), or else a
  // question over its full check (OrgKPPText its first lines).
  bool OrgKPPLengthOnly;
  const char *OrgKPPText;
  // The edition's checks after the territory code, given the result so far (after a failure
  // they only trim); false sends the user back.
  std::function<bool(TFormI050Job &, bool Ok)> MoreChecks;
  // The same organisation chosen again with "Не обновлять": its card fills what is empty.
  bool SameFillsEmpty;
  // The payer type follows the card in every fill, the other type's names cleared whatever is
  // filled; clearing the organisation so makes the payer type 0 and clears the entrepreneur's
  // names (else a fill of empty fields leaves them, and a clearing empties the card's name
  // alone).
  bool FirmTypeAlways;
  // A fill from a card empties the other type's names even where it fills only what is empty.
  bool FillClearsOtherNames;
  // A card of a type neither 0 nor 1 fills none of the names (else it counts as a person's).
  bool OtherTypeNamesKept;
  // The notice button on the first page, blinking when the window opens: its lines.
  std::vector<const char *> Notice;
  // The rules of the electronic file's name.
  TFileIdRules FileId;
  // The barcode font on the first page, the signatory and representative on the agent's.
  bool ScanFont, Signatory;
  // A window of fixed client height (its frame and caption come on top) and this width at
  // first, never maximised; height 0: the head edition's, 640 high or maximised on a small
  // screen, this wide (0: as wide as the platform makes an unshown window, or as the agent's
  // page needs when that is wider).
  int FixedWidth, FixedHeight;
  // A dialog border: the user cannot resize the window; it keeps the size it opens at (the
  // screen's work area where it opens maximised).
  bool DialogBorder;
  // The edition's edits that turn what is typed into upper case.
  std::span<const char *const> MoreUpper;
  // A document opened again takes the card's particulars into its empty fields.
  bool OpenFillsEmpty;
  // The card rules the payer type also in a fill of empty fields, and its tax office even
  // when it has none.
  bool CardRules;
  // The edition's fields taken from the organisation's card: Put sets one (or, in a partial
  // fill, only an empty one).
  std::function<void(TDllOrgs08a &Orgs, const std::string &Code,
                     const std::function<void(const char *Edit, const std::string &Text)> &Put)>
      MoreFill;
  // The year only shows the document's year.
  bool YearFixed;
  // The file identifier, the certificate sign and the register number on the first page.
  bool RegisterRows;
  // The payer's territory code: OKTMO (required, 8 or 11 digits), OKATO (not checked) or
  // none at all.
  enum class TTerritory { Oktmo, Okato, None } Territory;
  // "&0. Импорт" on the payer's page: the requisites from the payroll product's Property.dbf.
  bool PropertyImport;
  // One tax office (ФНС, four digits) with the report format shown beside it, which every
  // run sets to 0; no organisation bar: the document's organisation stays as it came. The
  // requisites import fills the sender's and the chief accountant's names one field each;
  // the window is accepted with "Сохранить".
  bool OfficeOne;
  // One tax office (ФНС, four digits) on the first page, with the organisation bar and "Далее"
  // kept and no report format (the 2006 form).
  bool OfficeFNS;
  // The requisites import fills the sender's and the chief accountant's names one field each.
  bool SenderNamesApart;
  // The edition's fields taken from the organisation's card that depend on the payer's type:
  // Type as the card gives it (0 an organisation, 1 an entrepreneur, or another number).
  std::function<void(TDllOrgs08a &Orgs, const std::string &Code, int32_t Type,
                     const std::function<void(const char *Edit, const std::string &Text)> &Put)>
      MoreFillOfType;
  // The window's least size; 0: none of its own.
  int MinWidth, MinHeight;
  // Hints on the year, the start number, the register number, the payer type, the payer's names
  // and telephone (the 2006 to 2011 forms).
  bool FieldHints;
  // Hints on the two pages' tabs.
  bool PageHints;
  // The organisation chooser's hint; none: no hint.
  const char *FirmHint;
  // Each fill logs the organisation's card name.
  bool FirmLogged;
  // The keys that move on as Tab does instead of being typed.
  const char *MoveKeys;
  // The other payer type's name and KPP edits: open to typing and only grey, disabled as the
  // labels beside them are keeping their colour, or disabled and grey.
  enum class TPayerEdits { Open, Disabled, DisabledGrey };
  TPayerEdits PayerEdits;
  // Every list drawn yellow (else only the lists that follow a rule, while they are enabled).
  bool ListsYellow;
  // After a failed check, an earlier one or one of the payer's own (its name, its INN), the
  // payer's name, INN and KPP are still trimmed (else they are trimmed only while every earlier
  // check has passed).
  bool PayerTrimsAfterFailure;
  // The payer's step trims all its fields (name, INN and KPP, or the three names and INN) before
  // its first test (else each field as its own test is reached).
  bool PayerTrimsAtOnce;
  // After an earlier failed check the tax office codes are still trimmed (else they are trimmed
  // only while every earlier check has passed).
  bool OfficeTrimsAfterFailure;
  // The organisation card's name stands in a grey edit (else a read-only one of the window's
  // colour).
  bool FirmGrey;
  // A refused value is told in a box whose one button is its OK (else its Cancel).
  bool RefusalOK;
  // The upper-case edits turn every text into capitals, filled in (from the card, the
  // document or the requisites import) as well as typed, so that it is kept so; else only what
  // is typed, a filled text shown in capitals and kept as it stands.
  bool UpperFilledToo;
};

// The words the forms of 2005 to 2015 share: the INN questions' first lines, the reason of a
// wrong check digit, the KPP refusal, and the keys that move on as Tab does.
inline constexpr const char *OrgINNWrongOlder =
    "\rНе указан или указан неверно\rИНН организации!\r\r";
inline constexpr const char *PersonINNWrongOlder =
    "\rНе указан или указан неверно\rИНН предпринимателя!\r\r";
inline constexpr const char *INNSumReasonOlder = "Неверная контрольная сумма.";
inline constexpr const char *OrgKPPTextOlder =
    "\rНе указан или указан неверно\rКПП организации!\r\rКПП (9 знаков)\rдолжен быть указан "
    "обязательно.\r";
inline constexpr const char *MoveKeysOlder = "+~`Ёё";

// The prescribed name of the electronic file without ".xml": "NO_NDFL2_" + the two tax
// offices + the agent's (or representative's) INN and KPP + DocDate (YYYYMMDD) + the GUID.
// OneOffice: the single office ФНС and no intermediate one (the older name).
std::string BuildReportFileName(const TFileIdRules &Rules, const TI050Use &Params,
                                const std::string &DocDate, bool OneOffice = false);

class TFormI050Job : public TLxFormMain {
public:
  TFormI050Job(kit::THost &Host, const TI050JobEdition &Edition, TI050Use &Params,
               const std::string &Caption);
  ~TFormI050Job() override;

  // Loads the parameters, shows the window and on "Далее" saves them and builds the file
  // name; true when the window closed with "Далее". A failed save keeps the window open.
  bool ParamsExecute(bool IsNew);
  // The checks of "Далее", in order; false after a stop box or "Вернуться".
  bool ParamsCheck();
  // Shows the card's name and, with Fill, takes the card's particulars; with OnlyEmpty only
  // into the fields still empty.
  void FirmFill(bool Fill, bool OnlyEmpty = false);
  void BitBtnOKClick();
  void BitBtnFirmClick();
  void BitBtnFirmClearClick();
  void BitBtnRemClick();
  void BitBtnPropertyImportClick();
  void TimerRemTimer();
  // The enabling rules, after any change of the controls they follow.
  void RefreshAll();

  QTabWidget *PageControlMain;
  QWidget *TabSheetMain, *TabSheetProperty;
  QLineEdit *EditFirm;
  QPushButton *BitBtnFirm, *BitBtnFirmClear, *BitBtnOK, *BitBtnCancel;
  // The notice button and its timer, when the edition has a notice.
  QPushButton *BitBtnRem = nullptr;
  QTimer *TimerRem = nullptr;
  // The import of the requisites, when the edition has it.
  QPushButton *BitBtnPropertyImport = nullptr;
  TLxFieldRows Fields;

  // The controls by name, for the rules and the other windows.
  QLineEdit *Edit(const char *Name) { return Fields.Edit(Name); }
  QComboBox *Combo(const char *Name) { return Fields.Combo(Name); }
  bool LegalEntity();
  // The edition's check of an INN of Digits (10 or 12) digits.
  int32_t INNCheck(const std::string &Text, int Digits) const;
  // The note of the payer's KPP as the edition tests it.
  void PayerKPPShow(TLxField &Field) const;
  // The code of a list's chosen item ("" for none).
  std::string CodeOf(const char *Combo);
  // One tax office on the first page.
  bool OneOffice() const { return Edition.OfficeOne || Edition.OfficeFNS; }

protected:
  bool KeyPreview(QWidget *Control, QKeyEvent *Event) override;

private:
  // A failed INN check's reason as the edition words it.
  std::string OwnINNReason(const std::string &Text, int32_t Code, int Digits) const;
  void ToControls();
  void FromControls();
  // The edits and lists the edition's window holds, with their parameters.
  std::vector<std::span<const TI050ControlKey>> TextKeysOf() const;
  std::vector<std::span<const TI050ControlKey>> CodeKeysOf() const;
  // The checks and the card's fill of the signatory and representative.
  // Runs the signatory's checks while Ok holds; their trimming runs in any case.
  void SignatoryCheck(bool &Ok);
  void SignatoryFill(TDllOrgs08a &Orgs, const std::string &Code, bool Person, bool OnlyEmpty,
                     const std::function<void(const char *, const std::string &)> &Put);

public:
  // A stop box, or a question box when Ask: false sends the user back to the control.
  bool Refuse(QWidget *Control, const std::string &Text, bool Ask = false);

private:
  const TI050JobEdition &Edition;
  std::vector<TLxFieldRow> FRows;
  kit::THost &Host;
  THeadVarNdfl2 &Globals;
  TI050Use &Params;
  kit::TOrgChoice Firm;
  int RemTicks = 0;
  // The signatory's and the representative's fields as their lists last decided them (as
  // built until a choice is made).
  bool HeadOn = true, AgentOn = true, AgentFirmOn = true;
};

} // namespace ndfl2
