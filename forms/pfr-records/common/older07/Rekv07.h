#pragma once
// The report parameters of the older personal-records plug-ins (Orgs07a generation): the
// organisation and its requisites, the year and the pack number, and in the editions that
// have them the period and the default period of service. The values are the settings card
// "Реквизиты и параметры" of the document's Rekv.LXB. "Открыть отчет" checks them and runs the
// edition's list while the window stays alive (the prints and files read the requisites from
// its edits); the card is saved after the list, whichever way it was closed.
#include "forms/common/Host.h"
#include "forms/common/OrgChoice.h"
#include "framework/ui/LxFieldRows.h"
#include "framework/ui/LxForm.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class TLxBInfo;
class TLxBUse;
class TLxIni;

namespace pfrrecords {

// The card's requisites of the employer (keys and captions), in the order both cards keep them.
extern const std::vector<std::pair<std::string, std::string>> RekvRequisiteKeys;
// The contribution sums of the cards that keep them (current, debt, payments), in their order.
extern const std::vector<std::pair<std::string, std::string>> RekvSumKeys;

// The requisite rows of the parameters cards (host 1, lines 1 to 11, the card's order), with
// what an edition shows its own way: the captions of the two names and of the registration
// number, its hint (none: no hint), the KPP field's key filter and live check, and the edits
// that keep their text in capitals (the window's other edits among them too).
struct TRekvRequisiteEdition {
  const char *NameCaption, *ShortNameCaption, *RnrCaption, *RnrHint;
  void (*KppKeys)(QWidget *Edit, char &Key);
  TLxFieldCheck KppCheck;
  std::span<const char *const> Capitals;
};
std::vector<TLxFieldRow> RekvRequisiteRows(const TRekvRequisiteEdition &Edition);
// The rows with LxUpper where Capitals names their edit, and without it elsewhere.
std::vector<TLxFieldRow> RekvCapitalsApply(std::span<const TLxFieldRow> Rows,
                                           std::span<const char *const> Capitals);
// Every requisite edit, from EditName to EditBookName2.
inline constexpr const char *RekvRequisiteEdits[] = {
    "EditName",      "EditShortName", "EditForma",     "EditRNR",       "EditINN",
    "EditKPP",       "EditEGRN",      "EditBossJob",   "EditBossName0", "EditBossName1",
    "EditBossName2", "EditBookJob",   "EditBookName0", "EditBookName1", "EditBookName2"};

// The registration number as "999-999-999999": each part filled on the left with "0" (or cut to
// its last characters) to 3, 3 and 6; a text without "-" is one first part.
std::string RegNumberFormat(const std::string &Text);

// The error code of a taxpayer number of either length: none when either length passes, else
// the first bad character, a wrong check sum, or a wrong length.
int32_t RekvInnCode(const std::string &Inn);

// The requisites an organisation card gives, edit by edit: a legal entity's (Type 0) or a
// person's (1), who signs as the sender for the head and the chief accountant both; a card of
// another type gives only the codes. The parts of a name are joined by blanks.
template <class TDll>
std::vector<std::pair<const char *, std::string>>
RekvFirmValues(TDll *Orgs, const std::string &Code, int32_t Type);

// What both parameters windows over the card share: the window with its organisation line,
// the field rows and the two buttons, the card's read and write hooks, the requisites put in
// from the organisation card, and the checks of the organisation, the registration number and
// the taxpayer number.
class TFormRekvBase : public TLxFormMain {
public:
  QLineEdit *Edit(const char *Name) const;

  kit::THost &Host;
  TLxIni &Ini;
  TDocValues &Values;
  kit::TOrgChoice Firm;
  QPushButton *BitBtnFirm, *BitBtnFirmClear, *BitBtnOK = nullptr, *BitBtnCancel = nullptr;

protected:
  // FirmCaption: the organisation chooser's caption.
  TFormRekvBase(kit::THost &Host, TLxIni &Ini, TDocValues &Values, kit::TOrgCounter Counter,
                const char *FirmCaption);
  ~TFormRekvBase() override;

  // "Открыть отчет" (closing with OK when Accepted) and "Отменить", below what Layout holds,
  // with their hints unless Hinted is off.
  void ButtonsAdd(bool Hinted = true);
  // Everything above the buttons into one area that scrolls inside the window, the buttons
  // under it; the window as wide as that area and at most Height high.
  void BodyScroll(int Height);
  void showEvent(QShowEvent *Event) override;
  // The check texts beside their fields stand whole, the longest of them too.
  void InfoLabelsFit();
  virtual bool Accepted() = 0;
  virtual void ValuesRead(TLxBInfo &Card) = 0;
  virtual void ValuesWrite(TLxBInfo &Card) = 0;

  // Each value into its edit: all of them, or only into the edits still empty.
  void RequisitesPut(const std::vector<std::pair<const char *, std::string>> &Requisites, bool All);
  // The box "Внимание!" with Text, then the focus to Focus: false, for a check that refused.
  bool Refuse(QWidget *Focus, const std::string &Text);
  bool FirmCheck();
  // The registration number trimmed, present, and in its format or left so by the user.
  bool RegNumberCheck();
  // The taxpayer number trimmed and present.
  bool InnCheck();

  TLxFieldRows Fields;
  QVBoxLayout *Layout;
  QLineEdit *EditFirm;
};

struct TRekvEdition {
  // The period and the service dates (ПЕР, СТ1, СТ2) are edited, read and written.
  bool Period;
};

// The card's dictionary, every key with its caption (the editions without a period keep the
// period's keys in it).
std::unique_ptr<TLxBUse> RekvRecordMake();

// Runs Run (the settings file's check and the window) between the report's opening and
// closing blocks of the log, so that a settings file that cannot be used or read still logs
// the report as closed; the closing block has the values as the window left them.
bool RekvRunLogged(TDocValues &Values, const kit::THostRun &Run);

class TFormRekv : public TFormRekvBase {
public:
  TFormRekv(kit::THost &Host, TLxIni &Ini, TDocValues &Values, TRekvEdition Edition);
  ~TFormRekv() override;

  // Shows the window; after "Открыть отчет" the year and the pack number become the
  // document's, OnListRun runs, and the card is saved: true when it was.
  bool Execute();
  std::function<void(TFormRekv &)> OnListRun;

  // The text of an edit as shown ("EditRNR").
  std::string Text(const char *Name) const;
  void TextPut(const char *Name, const std::string &Value);
  bool Legal() const;

  // The fields from the organisation's card: all of them, or only the empty ones; the pack
  // number too when asked or empty.
  void FirmFieldsFill(bool UpdateAll, bool RefillPack);
  // The checks of "Открыть отчет", each with its box and focus.
  bool ParamsCheck();

  const TRekvEdition Edition;

private:
  bool Accepted() override { return ParamsCheck(); }
  void ValuesRead(TLxBInfo &Card) override;
  void ValuesWrite(TLxBInfo &Card) override;
  void DefaultsSet();
  void YearChange();
  void FirmChoose();

  QRadioButton *RadioButtonU, *RadioButtonF;
};

} // namespace pfrrecords
