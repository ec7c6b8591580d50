#pragma once
// The report window of the headcount return: the sender, service-part and indicators lists on
// three pages, the organisation from the catalogue, the check, the print, the XML file and the
// document's record Main.LXB.
#include "forms/common/HostEdition.h"
#include "forms/common/OrgChoice.h"
#include "forms/headcount/Headcount07a/Lists.h"
#include "framework/ui/LxForm.h"

#include <memory>
#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TLxIni;

namespace kit {
class THost;
}

namespace headcount07a {

// The document's record: the settings card "Основные" of Main.LXB.
std::unique_ptr<TLxBUse> RecordMake();
// The host's window hook: true when the document was saved.
bool RunReport(kit::THost &Host, TLxBUse &Record, TDocValues &Values);

class TFormMain : public TLxFormMain {
public:
  TFormMain(kit::THost &Host, TLxIni &Ini, TDocValues &Values);
  ~TFormMain() override;

  bool RunReport();
  void resizeEvent(QResizeEvent *Event) override;
  // Before saving, printing and writing the file: the date against the report year, and a
  // headcount given.
  bool CheckReport();
  // The sender list from the organisation's card: every row, or only the empty ones.
  void FirmRefresh(bool Full);
  void CheckBoxOldClick();
  void PageControl1Change();
  void BitBtnOKClick();
  void BitBtnPrintClick();
  void BitBtnFileClick();
  void BitBtnFirmClick();
  void BitBtnFirmClearClick();

  std::unique_ptr<TLists> Lists;
  bool Modified = false; // the window's Tag
  QTabWidget *PageControl1;
  QWidget *PanelFirm, *PanelForm, *PanelPart1;
  QLineEdit *EditFirm;
  QPushButton *BitBtnPrint, *BitBtnFile, *BitBtnOK, *BitBtnCancel;
  QCheckBox *CheckBoxOld;

protected:
  void showEvent(QShowEvent *event) override;
  void done(int Result) override;
  void reject() override;

private:
  void ValuesLog(const std::string &Head);
  // The list of a page: 0 sender, 1 service part, 2 indicators.
  TEFColLi_Main &ListOf(int Page);
  void RowShow(int Page, int Row);

  kit::THost &Host;
  TLxIni &Ini;
  TDocValues &Values;
  kit::TOrgChoice Firm;
  bool CancelOn = true;
  bool Activated = false;
};

} // namespace headcount07a
