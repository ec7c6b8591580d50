#pragma once
// The report parameters window of the 2017 form: the year, the tax offices of the file name,
// the first certificate number, the certificate sign, the register number and the barcode
// font on one page, the tax agent with its reorganisation, signatory and representative on
// the other. It takes the agent from the organisation's card for a new document and whenever
// the user picks an organisation.
#include "forms/common/OrgChoice.h"
#include "forms/ndfl2/common/I050Use.h"
#include "framework/ui/LxFieldRows.h"
#include "framework/ui/LxForm.h"

#include <string>
#include <utility>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;

namespace kit {
class THost;
}
namespace ndfl2 {
class THeadVarNdfl2;
}

namespace incomecert17a {

// The prescribed name of the electronic file without ".xml": "NO_NDFL2_" + the two tax
// offices + the agent's (or representative's) INN and KPP + DocDate (YYYYMMDD) + the GUID.
std::string BuildReportFileName(const ndfl2::TI050Use &Params, const std::string &DocDate);

class TFormI050Job : public TLxFormMain {
public:
  TFormI050Job(kit::THost &Host, ndfl2::TI050Use &Params, const std::string &Caption);
  ~TFormI050Job() override;

  // Loads the parameters, shows the window and on "Далее" saves them and builds the file
  // name; true when the window closed with "Далее". A failed save keeps the window open.
  bool ParamsExecute(bool IsNew);
  // The checks of "Далее", in order; false after a stop box or "Вернуться".
  bool ParamsCheck();
  // Shows the card's name and, with Fill, takes the card's particulars.
  void FirmFill(bool Fill);
  void BitBtnOKClick();
  void BitBtnFirmClick();
  void BitBtnFirmClearClick();
  void BitBtnRemClick();
  void TimerRemTimer();
  // The enabling rules, after any change of the controls they follow.
  void RefreshAll();

  QTabWidget *PageControlMain;
  QWidget *TabSheetMain, *TabSheetProperty;
  QLineEdit *EditFirm;
  QPushButton *BitBtnFirm, *BitBtnFirmClear, *BitBtnOK, *BitBtnCancel, *BitBtnRem;
  QTimer *TimerRem;
  TLxFieldRows Fields;

  // The controls by name, for the rules and the other windows.
  QLineEdit *Edit(const char *Name) { return Fields.Edit(Name); }
  QComboBox *Combo(const char *Name) { return Fields.Combo(Name); }
  bool LegalEntity();
  // The code of a list's chosen item ("" for none).
  std::string CodeOf(const char *Combo);

protected:
  bool KeyPreview(QWidget *Control, QKeyEvent *Event) override;

private:
  void ToControls();
  void FromControls();
  // A stop box, or a question box when Ask: false sends the user back to the control.
  bool Refuse(QWidget *Control, const std::string &Text, bool Ask = false);

  kit::THost &Host;
  ndfl2::THeadVarNdfl2 &Globals;
  ndfl2::TI050Use &Params;
  kit::TOrgChoice Firm;
  int RemTicks = 0;
};

} // namespace incomecert17a
