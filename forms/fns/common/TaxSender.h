#pragma once
// The sender and form-description tabs of a tax declaration: who submits it, who signs it and
// the title data, as field rows on two hosts. The organisation is chosen from the catalogue
// and counted on its card while the window is open; its requisites fill the fields; rules
// open the fields for the taxpayer's and signer's kinds; the taxpayer numbers are checked as
// they are typed; the date shows its weekday and the focused list its full text. A form gives
// its item lists, texts and options in a TTaxSenderForm; the older generation of the tabs (the
// 2013 forms, TTaxSender13) differs in a TTaxSenderGeneration.
#include "forms/common/OrgChoice.h"
#include "forms/fns/common/TaxEnvelope.h"
#include "framework/ui/LxFieldRows.h"

#include <QPointer>

#include <functional>
#include <span>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TDllOrgs08a;
class TLxBInfo;

namespace kit {
class THost;
}

namespace fns {

// The chosen organisation's card as the sender tabs read it: Show puts its name into the
// organisation bar's edit; with requisites asked and the catalogue module there, Read answers
// one value of the card and Kind its taxpayer kind (0 organisation, 1 natural person).
class TSenderCard {
public:
  TSenderCard(kit::THost &Host, const kit::TOrgChoice &Firm) : Host(Host), Firm(Firm) {}
  // False when only the name is shown.
  bool Show(QLineEdit *EditFirm, bool WithRequisites);
  std::string Read(void (TDllOrgs08a::*Getter)(const std::string &, std::string &)) const;
  int Kind() const;
  // The tax office's code into EditFNSK and EditFNSA (kept when the card has none), the INN
  // into EditINN.
  void TaxOfficeFill(TLxFieldRows &Fields) const;

private:
  kit::THost &Host;
  const kit::TOrgChoice &Firm;
  TDllOrgs08a *Orgs = nullptr;
};

// The chosen organisation's OKTMO code as its card gives it; empty without the module.
std::string SenderOktmo(kit::THost &Host, const kit::TOrgChoice &Firm);

// The organisation bar's two buttons: true when the choice changed, so the caller shows the
// card again (with its requisites after a choice, without them after a clear).
bool SenderFirmChoose(kit::THost &Host, kit::TOrgChoice &Firm);

// What one form's tabs differ in.
struct TTaxSenderForm {
  std::string Program, Format, Knd; // the read-only texts of the description tab
  std::vector<const char *> Periods, Places;
  std::string PlaceDefault; // the place code chosen at creation
  kit::TOrgCounter Counter;
  // The fields a form has besides the common ones: the territory code "Ф_ОКТМО", the activity
  // code "Ф_ОКВЭД", and the reorganisation block ("Ф_Ре", "Ф_РеИНН", "Ф_РеКПП").
  bool Oktmo;
  bool Okved;
  // With Okved: the code travels with the record and the organisation's data but is neither
  // shown nor edited.
  bool OkvedHidden;
  // A comma typed into the activity code becomes a point.
  bool OkvedCommaPoint;
  bool Reorganisation;
  // The organisation's KPP from its imputed income tax KPP first, its ordinary one without it.
  bool KppEnvdFirst;
  // The date field takes "*" for today besides "+" and "-" (else only the date keys).
  bool DateSteps;
  // The taxpayer's, signer's and representative's kinds are stored as the index of the item
  // chosen ("0", "1"; "-1" for none) instead of its code.
  bool KindsByIndex;
  // Runs after the organisation's requisites filled the fields.
  std::function<void()> AfterFill;
  // The payer's kinds, the signer's kinds and the reorganisation forms (empty: the common
  // lists); every payer kind after the first is a person.
  std::vector<const char *> Kinds, Signers, Reorgs;
  // The head's names ("Ф_П1Ф", "Ф_П1И", "Ф_П1О") and the representative's ("Ф_П2Ф" ...) in
  // fields of their own instead of one signer's names.
  bool SignerNamesApart;
  // The representative's kind ("Представитель") above the representative organisation's name
  // (else below it).
  bool AgentKindFirst;
  // Edits of the window outside the two tabs that take the organisation's territory code.
  std::vector<std::string> OktmoEdits;
  // Runs after every change of the place code, also while the window fills the fields.
  std::function<void()> PlaceRule;
  // Where the form words a field of the tabs otherwise than the rows: by the control's name,
  // its caption, its hint and its caption label's hint (none: the rows' own).
  struct TWording {
    const char *Name, *Caption = nullptr, *Hint = nullptr, *LabelHint = nullptr;
  };
  std::vector<TWording> Wording;
  // What the sender tab's information labels show until their check runs (empty: nothing).
  std::string InfoStart;
  // The organisation bar's button where the form words it otherwise than its generation.
  std::string FirmCaption;
  // Both tabs head their rows with "Показатели" and "Значения показателей".
  bool ColumnHeads;
  // An unticked box of the generation that stores "1" or "0" removes its key instead.
  bool UntickedRemoved;
  // The taxpayer numbers' checks run also as their fields are entered, so the status line
  // shows the entered field's verdict (else only on a change and with the rules).
  bool NumbersCheckedOnEntering;
  // A stored code selects its list's entry as it stands, and only a stored "1" ticks the box;
  // the taxpayer's kind and the period are trimmed first (else every stored value is).
  bool CodesAsStored;
  // With no taxpayer's kind chosen his INN is checked as a person's twelve digits (else as an
  // organisation's ten).
  bool NoKindInnOfPerson;
  // With the taxpayer signing and no taxpayer's kind chosen the signer's names stay open (only
  // a person's are closed); else only an organisation's are open.
  bool NoKindSignerNames;
};

class TTaxSender;

// What a generation of the tabs differs in besides its rows: its flags.
enum : unsigned {
  // No representative's kind: a legal entity's tick and a person's tick that exclude each
  // other (CheckBoxFileINNKPP, CheckBoxFileINN12) open the numbers for the file's name
  // (EditPodpisantINN, EditPodpisantKPP), the person's without a KPP. Else the kind is a list
  // and one tick puts the representative's numbers into the name (CheckBoxAgentINNKPP,
  // EditAgentINN, EditAgentKPP).
  tsFileTicks = 1,
  // Every list is stored as its position, one past the list's end choosing none, and the
  // kinds go to the file as position + 1; else the lists by code (the kinds by index with
  // TTaxSenderForm::KindsByIndex).
  tsListsByPosition = 2,
  // A tick is stored as "1" or removed and ticked by any value; else "1" or "0", ticked by "1".
  tsTicksRemoved = 4,
  // While the tabs are loaded the lists' handlers do nothing, entering one included; leaving
  // a field of the description tab keeps the memo (else empties it).
  tsListsQuiet = 16,
  // The values for the file and the document as typed; else trimmed.
  tsUntrimmed = 32,
  // The reorganised organisation's numbers are stored only while their fields are open.
  tsReorgOpenOnly = 64,
  // With tsFileTicks: the two ticks open only while the representative signs.
  tsFileTicksForAgent = 128,
};

struct TTaxSenderGeneration {
  const char *FirmCaption; // the organisation bar's button
  // The sender tab's rows; the description tab's follow them.
  std::vector<TLxFieldRow> (*Rows)(const TTaxSenderForm &Form);
  unsigned Flags;
  // Runs first on a change of the taxpayer's kind, not while loading.
  void (*KindRule)(TTaxSender &Sender, int Index) = nullptr;
  // The period's code as the document keeps it, and back; none: the chosen entry's code.
  std::string (*PeriodCode)(const TTaxSender &Sender) = nullptr;
  void (*PeriodSet)(TTaxSender &Sender, const std::string &Code) = nullptr;
  bool Has(unsigned Flag) const { return (Flags & Flag) != 0; }
};

// What the generations' row tables are made of: the lists of the taxpayer's and the signer's
// kinds, the hints of the numbers, the activity code's keys; the taxpayer's rows (kind, the
// organisation's name, the person's names, INN and KPP on lines 2 to 8, the numbers checked
// by Numbers) and the signer's (the list and the three names from line Line).
extern const std::span<const char *const> TaxPayerKinds, TaxSignerKinds;
inline constexpr char TaxInnHint[] = "Индивидуальный номер налогоплательщика";
inline constexpr char TaxKppHint[] = "Код причины постановки на учет";
void TaxOkvedKeys(QWidget *Edit, char &Key);
std::vector<TLxFieldRow> TaxPayerRows(std::span<const char *const> Kinds, TLxFieldCheck Numbers,
                                      TLxFieldOff KppOff);
std::vector<TLxFieldRow> TaxSignerRows(int Line, std::span<const char *const> Signers,
                                       TLxFieldRule Shown);

class TTaxSender {
public:
  // The fields are built on Sender (below the organisation bar) and Form; Owner is the window.
  TTaxSender(kit::THost &Host, QWidget *Owner, QWidget *Sender, QWidget *Form,
             TTaxSenderForm Definition, const std::string &FirmRef);
  virtual ~TTaxSender();

  TLxFieldRows Fields;
  kit::TOrgChoice Firm;
  QLineEdit *EditFirm;
  QPushButton *BitBtnFirm, *BitBtnFirmClear;
  QPlainTextEdit *MemoForm;

  // Every change the user makes to a field; not while the window fills them itself.
  std::function<void()> OnChanged;
  // While above 0, changes of the fields do not run OnChanged.
  int Loading = 0;

  // The organisation's name, and with WithRequisites its requisites, from the catalogue.
  void FirmDataShow(bool WithRequisites);
  // The taxpayer's kind the last fill took from the card (0 or 1); -1 when it took none.
  int FilledKind = -1;
  // The place's chosen entry in the description's note.
  void PlaceNoteShow();
  void FirmChoose();
  void FirmClear();
  // The enabling rules and the live checks.
  void RulesApply() { Fields.RulesApply(); }

  // The stored keys: each field from its key (a missing key keeps the field), lists by their
  // codes; and back, every key written, texts trimmed, an empty value removing its item.
  void Load(TLxBInfo &Record);
  void Save(TLxBInfo &Record);
  // The document date: DD.MM.YYYY shown, today's date for no valid YYYYMMDD.
  void DateSet(const std::string &Ymd);
  std::string DateYmd() const;

  TTaxSenderValues Values() const;
  // Chooses the item of a list by its code; none when no item has it.
  void CodeSet(const std::string &Combo, const std::string &Code);
  // The same, then the list's own change handling, also when the list already stood on that
  // item (as the user's choice: the change counted, the entry shown in the memo).
  void CodeChoose(const std::string &Combo, const std::string &Code);
  // The same by the item's position.
  void PositionChoose(const std::string &Combo, int Index);
  std::string Code(const std::string &Combo) const;
  // A field's text as typed, a list's chosen entry; empty for no such field.
  std::string Text(const std::string &Name) const;
  // An edit's text as the file and the document take it: trimmed, or as typed in the older
  // generation.
  std::string FieldText(const std::string &Name) const;
  // The period's code as the document keeps it, and the period chosen by it.
  std::string PeriodCode() const;
  void PeriodSet(const std::string &Code);

protected:
  TTaxSender(kit::THost &Host, QWidget *Owner, QWidget *Sender, QWidget *Form,
             TTaxSenderForm Definition, const std::string &FirmRef,
             const TTaxSenderGeneration &Generation);

private:
  void Changed();
  void TypeChange(int Index);
  void MemoShow(QComboBox *Combo);
  bool Ticked(const char *Name);

  kit::THost &Host;
  QWidget *FOwner;
  TTaxSenderForm Definition;
  const TTaxSenderGeneration &Generation;
  std::vector<TLxFieldRow> FRows;
  // The payer's fields as the last chosen payer type left them: with no type chosen they stay
  // so (the controls start enabled).
  bool FOrganisationOn = true, FPersonOn = true;
  // The representative organisation's name as the last chosen representative's kind left it
  // (the kind's list starts disabled, and the name with it).
  bool FAgentULOn = false;
  // The signer's fields as the last chosen signer left them: with none chosen they stay so.
  bool FHeadNamesOn = true, FSignerNamesOn = true, FAgentOn = false;
  // The focus hooks on the form's fields, which call back into the sender: they go with it, as
  // the window that owns the fields may still move the focus while it is destroyed.
  std::vector<QPointer<QObject>> FHooks;
};

// The hint memos of a declaration window: leaving any of the named fields of Window empties
// Memos; entering Combo shows its chosen entry's full text in Memo, not while Quiet answers true.
void TaxMemosClearedOnLeaving(QWidget *Window, std::span<const char *const> Names,
                              std::vector<QPlainTextEdit *> Memos);
void TaxMemoShownOnEntering(QComboBox *Combo, QPlainTextEdit *Memo, std::function<bool()> Quiet);

// The rules of the field rows, answered by the sender's lists.
enum TTaxRule {
  trOrganisation = 1, // the taxpayer is an organisation
  trPerson,           // the taxpayer is a natural person
  trSignerNames,      // the signer's names are asked for
  trAgent,            // the representative signs
  trAgentUL,          // the representative is an organisation
  trAgentINN,         // the representative's numbers name the file
  trAgentKPP,         // ... and he is an organisation
  trReorg,            // a reorganisation with a successor's numbers is chosen
  trShowOktmo,        // the form has the field
  trShowOkved,
  trShowReorg,
  trHeadNames,   // the payer, an organisation, signs through its head
  trSignerApart, // the form keeps the head's and the representative's names apart
  trSignerOne,
  trFileINN,     // a tick of the file's name is set
  trFileKPP,     // ... the legal entity's
  trInnOfPerson, // the taxpayer's INN is checked as a person's
};

} // namespace fns
