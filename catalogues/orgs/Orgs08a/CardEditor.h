#pragma once
// The organisation card editor: six pages of the card's fields with live checks of the
// registration numbers, the structured address from the address directory, statistics codes
// from the reference books, the representatives with their saved templates, and the checks
// run when the card is saved.
#include "catalogues/common/GroupEditor.h"
#include "catalogues/orgs/common/CardEditorParts.h"
#include "framework/modules/DllAddrDir08a.h"

#include <map>
#include <string>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QMenu;
class QRadioButton;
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

  QFrame *PanelName, *PanelGroup, *PanelFNS;
  QLabel *LabelName;
  QLineEdit *EditName;
  QTabWidget *PageControlMain;
  QWidget *TabSheetMain, *TabSheetResponsible, *TabSheetStat, *TabSheetFNS, *TabSheetPFR,
      *TabSheetFSS;

  // Main page.
  QGroupBox *RadioGroupFace;
  QButtonGroup *FaceButtons;
  QLabel *LabelUName, *LabelFIO, *LabelAddress, *LabelINN, *LabelINNInfo, *LabelKPP, *LabelKPPinfo,
      *LabelOGRN, *LabelOGRNInfo, *LabelOKATO, *LabelOKATOInfo, *LabelPFN, *LabelPFNinfo,
      *LabelRNIP, *LabelRNIPInfo, *LabelRNR, *LabelRNRInfo, *LabelFOMS, *LabelFOMSInfo, *LabelOKVED,
      *LabelOKVEDInfo, *LabelBorn, *LabelBornInfo, *LabelDocDov, *LabelFNS, *LabelNumber;
  QLineEdit *EditUName, *EditFName, *EditFName1, *EditFName2, *EditAddress, *EditARus, *EditINN,
      *EditKPP, *EditOGRN, *EditOKATO, *EditPFN, *EditRNIP, *EditRNR, *EditFOMS, *EditOKVED,
      *EditBorn, *EditDocDov, *EditFNSCode, *EditFNSName, *EditNumber;
  QPushButton *ButtonARus, *BitBtnARusClear;

  // Responsible persons.
  QPushButton *ButtonSender, *ButtonRodp;
  QMenu *PopupMenuSender, *PopupMenuRodp;
  QLabel *LabelSenderTelInfo;
  QLineEdit *EditSenderJob, *EditSenderName, *EditSenderName1, *EditSenderName2, *EditSenderTel,
      *EditBossJob, *EditBossName, *EditBossName1, *EditBossName2, *EditBookJob, *EditBookName,
      *EditBookName1, *EditBookName2, *EditRodpJob, *EditRodpName0, *EditRodpName1, *EditRodpName2;
  QGroupBox *GroupBoxRodp;

  // Statistics.
  QLineEdit *EditOKPO, *EditOKOPF, *EditOKFS, *EditOKOGU, *EditOKONH;
  QLabel *LabelOKPOInfo, *LabelOKOPFInfo, *LabelOKFSInfo, *LabelOKOGUInfo, *LabelOKONHInfo;
  QPushButton *ButtonOKOPF, *ButtonOKFS;

  // Tax service.
  QGroupBox *GroupBoxAgent;
  QRadioButton *RadioButtonAgentNo, *RadioButtonAgentU, *RadioButtonAgentF;
  QLabel *LabelAgentFirm, *LabelAgentJob, *LabelAgentName, *LabelAgentDoc, *LabelAgentINN,
      *LabelAgentINNInfo, *LabelAgentKPP, *LabelAgentKPPInfo, *LabelOKTMO, *LabelOKTMOinfo,
      *LabelENVDKPP, *LabelENVDKPPinfo;
  QLineEdit *EditAgentFirm, *EditAgentJob, *EditAgentName, *EditAgentName1, *EditAgentName2,
      *EditAgentDoc, *EditAgentINN, *EditAgentKPP, *EditOKTMO, *EditENVDKPP;
  QCheckBox *CheckBoxAgentINNKPP;
  QComboBox *ComboBoxAgentShabl;
  QPushButton *BitBtnAgentShabl;

  // Pension fund.
  QGroupBox *GroupBoxAgPFR;
  QRadioButton *RadioButtonAgPFRNo, *RadioButtonAgPFRU, *RadioButtonAgPFRF;
  QLabel *LabelAgPFRFirm, *LabelAgPFRName, *LabelAgPFRDoc, *LabelAgPFRDocS, *LabelAgPFRDocNInfo,
      *LabelAgPFRDocD, *LabelAgPFRDocDInfo, *LabelAgPFRDocF;
  QLineEdit *EditAgPFRFirm, *EditAgPFRName0, *EditAgPFRName1, *EditAgPFRName2, *EditAgPFRDoc1,
      *EditAgPFRDoc2, *EditAgPFRDocN, *EditAgPFRDocD, *EditAgPFRDocF;
  QComboBox *ComboBoxAgPFRDoc;

  // Social insurance.
  QLineEdit *EditFSSNum, *EditFSSDop, *EditFSSKod, *EditFSSshifr1, *EditFSSshifr2, *EditFSSshifr3;

  // The holder's kind: 0 legal entity, 1 person.
  int FaceIndex() const;
  void FaceSet(int Index);
  // The representative chosen: 0 none, 1 legal entity (U), 2 person (F).
  int AgentIndex() const;
  void AgentSet(int Index);
  int AgPFRIndex() const;
  void AgPFRSet(int Index);

  bool Check() override;
  void AddressTextsBuild();
  void TemplatesComboFill();

  void RadioGroupFaceClick();
  void EditINNChange();
  void EditKPPChange();
  void EditOGRNChange();
  void EditOKATOChange();
  void EditOKVEDChange();
  void EditSenderTelChange();
  void EditRNRChange();
  void EditRNIPChange();
  void EditFOMSChange();
  void EditOKPOChange();
  void EditOKOPFChange();
  void EditOKFSChange();
  void EditOKOGUChange();
  void EditOKONHChange();
  void EditOKTMOChange();
  void EditPFNChange();
  void EditBornChange();
  void EditAgentINNChange();
  void EditAgentKPPChange();
  void EditENVDKPPEnter();
  void EditAgPFRDoc1Change();
  void EditAgPFRDocDChange();
  void RadioButtonAgentClick();
  void CheckBoxAgentINNKPPClick();
  void RadioButtonAgPFRClick();
  void ButtonARusClick();
  void BitBtnARusClearClick();
  void ButtonOKOPFClick();
  void ButtonOKFSClick();
  void ComboBoxAgentShablChange();
  void BitBtnAgentShablClick();

protected:
  void showEvent(QShowEvent *event) override;

private:
  // A check's result shown on the field: its labels red with "Ошибка" on an error, else the
  // message; the message is the information label's hint and the status bar's text.
  void CheckShow(QLabel *Label, QLabel *Info, QLineEdit *Edit, int32_t Code,
                 const std::string &Message);
  // The field's labels back to normal with an empty information label.
  void CheckClear(QLabel *Label, QLabel *Info, QLineEdit *Edit);
  void LengthShow(QLabel *Info, QLineEdit *Edit);
  void WeekdayShow(QLabel *Info, QLineEdit *Edit);
  // Copies a position and three names, each lower-cased with a capital first letter.
  void PersonCopy(QLineEdit *Job, const std::string &JobText, QLineEdit *const (&To)[3],
                  QLineEdit *const (&From)[3]);
  bool StatCodeChoose(bool OKOPF);
  void PopupShow(QPushButton *Button, QMenu *Menu);
  std::map<QWidget *, std::string> FHints;
  QAction *FSenderIP, *FSenderBoss, *FSenderBook, *FRodpIP, *FRodpBoss, *FRodpBook;
};

using orgs::EditEnable;
using orgs::EditTrim;
// Enabled and yellow, or disabled with the button face colour.
void ComboEnable(QComboBox *Combo, bool Flag);

} // namespace orgs08a
