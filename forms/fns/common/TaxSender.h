#pragma once
// The sender and form-description tabs of a tax declaration: who submits it, who signs it and
// the title data, as field rows on two hosts. The organisation is chosen from the catalogue
// and counted on its card while the window is open; its requisites fill the fields; four
// rules open the fields for the taxpayer's and signer's kinds; the taxpayer numbers are
// checked as they are typed; the date shows its weekday and the focused list its full text.
// A form gives its item lists, texts and options in a TTaxSenderForm.
#include "forms/common/OrgChoice.h"
#include "forms/fns/common/TaxEnvelope.h"
#include "framework/ui/LxFieldRows.h"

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

// The chosen organisation's OKTMO code from its card, trimmed; empty without the module.
std::string SenderOktmo(kit::THost &Host, const kit::TOrgChoice &Firm);

// The organisation bar's two buttons: true when the choice changed, so the caller shows the
// card again (with its requisites after a choice, without them after a clear).
bool SenderFirmChoose(kit::THost &Host, kit::TOrgChoice &Firm);

// What one form's tabs differ in.
struct TTaxSenderForm {
  std::string Program, Format, Knd; // the read-only texts of the description tab
  std::vector<const char *> Periods, Places;
  std::string PlaceDefault; // the place code chosen at creation
  kit::TOrgCounter Counter = kit::TOrgCounter::Busy;
  // The fields a form has besides the common ones: the territory code "Ф_ОКТМО", the activity
  // code "Ф_ОКВЭД", and the reorganisation block ("Ф_Ре", "Ф_РеИНН", "Ф_РеКПП").
  bool Oktmo = true;
  bool Okved = false;
  // With Okved: the code travels with the record and the organisation's data but is neither
  // shown nor edited.
  bool OkvedHidden = false;
  bool Reorganisation = false;
  // The organisation's KPP from its imputed income tax KPP first, its ordinary one without it.
  bool KppEnvdFirst = false;
  // The date field takes "*" for today besides "+" and "-" (else only the date keys).
  bool DateSteps = false;
  // The taxpayer's, signer's and representative's kinds are stored as the index of the item
  // chosen ("0", "1"; "-1" for none) instead of its code.
  bool KindsByIndex = false;
  // Runs after the organisation's requisites filled the fields.
  std::function<void()> AfterFill = {};
  // The payer's kinds, the signer's kinds and the reorganisation forms (empty: the common
  // lists); every payer kind after the first is a person.
  std::vector<const char *> Kinds = {}, Signers = {}, Reorgs = {};
  // The head's names ("Ф_П1Ф", "Ф_П1И", "Ф_П1О") and the representative's ("Ф_П2Ф" ...) in
  // fields of their own instead of one signer's names.
  bool SignerNamesApart = false;
  // Edits of the window outside the two tabs that take the organisation's territory code.
  std::vector<std::string> OktmoEdits = {};
  // Runs after every change of the place code, also while the window fills the fields.
  std::function<void()> PlaceRule = {};
};

class TTaxSender {
public:
  // The fields are built on Sender (below the organisation bar) and Form; Owner is the window.
  TTaxSender(kit::THost &Host, QWidget *Owner, QWidget *Sender, QWidget *Form,
             TTaxSenderForm Definition, const std::string &FirmRef);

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
  void FirmChoose();
  void FirmClear();
  // The enabling rules and the live checks.
  void RulesApply() { Fields.RulesApply(); }

  // The stored keys: each field from its key (a missing key keeps the field), lists by their
  // codes; and back, every key written, an empty value removing its item.
  void Load(TLxBInfo &Record);
  void Save(TLxBInfo &Record);
  // The document date: DD.MM.YYYY shown, today's date for no valid YYYYMMDD.
  void DateSet(const std::string &Ymd);
  std::string DateYmd() const;

  TTaxSenderValues Values() const;
  // Chooses the item of a list by its code; none when no item has it.
  void CodeSet(const std::string &Combo, const std::string &Code);
  std::string Code(const std::string &Combo) const;

private:
  void Changed();
  void MemoShow(QComboBox *Combo);

  kit::THost &Host;
  QWidget *FOwner;
  TTaxSenderForm Definition;
  std::vector<TLxFieldRow> FRows;
};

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
};

} // namespace fns
