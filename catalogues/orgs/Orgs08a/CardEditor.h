#pragma once
// The organisation card editor: six pages of the card's fields with live checks of the
// registration numbers, the structured address from the address directory, statistics codes
// from the reference books, the representatives with their saved templates, and the checks
// run when the card is saved. The fields are the rows of its field table.
#include "catalogues/common/GroupEditor.h"
#include "catalogues/orgs/common/CardEditorParts.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/ui/LxFieldRows.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QTabWidget;
class QWidget;
class TDllRefBooks10a;

namespace orgs {
class TFormShabl;
}

namespace orgs08a {

// The kinds of identity documents of a pension fund representative, in list order.
extern const std::array<const char *, 22> AgPFRDocKinds;

class TFormMainCard : public TFormMainJob {
public:
  explicit TFormMainCard(QWidget *Owner = nullptr);
  ~TFormMainCard() override;

  // Ties the editor to a clone: its store, numbering suffix, outside modules and the folder
  // of its templates file.
  void CloneBind(int32_t Index);

  // The 21 address parts of the card between loading and saving.
  TAddressParts Address;
  std::string NumberSuffix;
  TDllAddrDir08a *AddrDir = nullptr;
  TDllRefBooks10a *RefBooks = nullptr;
  orgs::TFormShabl *Shabl;

  TLxFieldRows Fields{this};
  QLineEdit *EditName;
  QTabWidget *PageControlMain;
  QWidget *TabSheetMain, *TabSheetResponsible, *TabSheetStat, *TabSheetFNS, *TabSheetPFR,
      *TabSheetFSS;
  QComboBox *ComboBoxAgentShabl;

  // The card's fields from the record and back (the job moves the membership).
  void CardLoad(TLxBInfo &Record);
  void CardSave(TLxBInfo &Record);

  // The holder's kind: 0 legal entity, 1 person.
  int FaceIndex();
  // The representative chosen: 0 none, 1 legal entity (U), 2 person (F).
  int AgentIndex();
  int AgPFRIndex();

  bool Check() override;
  void AddressTextsBuild();
  void TemplatesComboFill();
  void ComboBoxAgentShablChange();
  void BitBtnAgentShablClick();

protected:
  void showEvent(QShowEvent *event) override;
  void FormActivate() override;

private:
  // While a window of an outside module is open: it is no window of this module, and its
  // closing does not run the editor's activation (the page the user chose for it stays).
  bool FOutsideOpen = false;
  // The status line after a click: as it was, then the clicked control's own checks.
  void StatusChecksFollow();
  void StatusChecksRun(const std::vector<const char *> *Checks);
  QString FStatusBefore;
  void ButtonARusClick();
  bool StatCodeChoose(bool OKOPF);
  // The menu items that copy a person, with the rule that enables each.
  std::vector<std::pair<QAction *, TLxFieldRule>> FMenuRules;
};

} // namespace orgs08a
