#pragma once
// The organisation card editor of the older generation: two pages, the holder's names and
// registration numbers with their live checks on the first, the sender, head, chief
// accountant and representative on the second, and the checks run when the card is saved.
#include "catalogues/common/GroupEditor.h"

#include <string>

class QButtonGroup;
class QGroupBox;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace orgs07a {

class TFormMainCard : public TFormMainJob {
public:
  explicit TFormMainCard(QWidget *Owner = nullptr);

  // The numbering field of the card is ДН followed by it.
  std::string NumberSuffix;

  QFrame *PanelName, *PanelGroup;
  QLabel *LabelName;
  QLineEdit *EditName;
  QTabWidget *PageControlMain;
  QWidget *TabSheetMain, *TabSheetResponsible;

  QGroupBox *RadioGroupFace;
  QButtonGroup *FaceButtons;
  QLabel *LabelUName, *LabelFIO, *LabelAddress, *LabelINN, *LabelINNInfo, *LabelKPP, *LabelKPPInfo,
      *LabelOGRN, *LabelOGRNInfo, *LabelRNR, *LabelRNRInfo, *LabelOKATO, *LabelOKATOInfo,
      *LabelOKVED, *LabelOKVEDInfo, *LabelNumber, *LabelFNS;
  QLineEdit *EditUName, *EditFName, *EditFName1, *EditFName2, *EditAddress, *EditINN, *EditKPP,
      *EditOGRN, *EditRNR, *EditOKATO, *EditOKVED, *EditNumber, *EditFNSCode, *EditFNSName;

  QLabel *LabelSenderJob, *LabelSenderName, *LabelSenderTel, *LabelSenderTelInfo, *LabelBossJob,
      *LabelBossName, *LabelBookJob, *LabelBookName;
  QLineEdit *EditSenderJob, *EditSenderName, *EditSenderName1, *EditSenderName2, *EditSenderTel,
      *EditBossJob, *EditBossName, *EditBossName1, *EditBossName2, *EditBookJob, *EditBookName,
      *EditBookName1, *EditBookName2;
  QGroupBox *GroupBoxAgent;
  QRadioButton *RadioButtonAgentNo, *RadioButtonAgentU, *RadioButtonAgentF;
  QLabel *LabelAgentFirm, *LabelAgentJob, *LabelAgentName, *LabelAgentDoc;
  QLineEdit *EditAgentFirm, *EditAgentJob, *EditAgentName, *EditAgentName1, *EditAgentName2,
      *EditAgentDoc;

  // The holder: 0 legal entity, 1 person.
  int FaceIndex() const;
  void FaceSet(int Index);
  // The representative: 0 none, 1 legal entity, 2 person.
  int AgentIndex() const;
  void AgentSet(int Index);

  bool Check() override;
  void RadioGroupFaceClick();
  void EditINNChange();
  void EditKPPChange();
  void EditOGRNChange();
  void EditRNRChange();
  void EditOKATOChange();
  void EditOKVEDChange();
  void EditSenderTelChange();
  void RadioButtonAgentClick();

protected:
  void showEvent(QShowEvent *event) override;
};

} // namespace orgs07a
