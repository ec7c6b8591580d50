#pragma once
// The report parameters of the older personal-records plug-ins (Orgs07a generation): the
// organisation and its requisites, the year and the pack number, and in the editions that
// have them the period and the default period of service. The values are the settings card
// "Реквизиты и параметры" of the document's Rekv.LXB. "Открыть отчет" checks them and runs the
// edition's list while the window stays alive (the prints and files read the requisites from
// its edits); the card is saved after the list, whichever way it was closed.
#include "forms/common/Host.h"
#include "forms/common/OrgChoice.h"
#include "framework/ui/LxForm.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLineEdit;
class QRadioButton;
class TLxBase;
class TLxBUse;
class TLxIni;
class TLxFieldRows;

namespace pfrrecords {

struct TRekvEdition {
  // The period and the service dates (ПЕР, СТ1, СТ2) are edited, read and written.
  bool Period = true;
};

// The card's dictionary, every key with its caption (the editions without a period keep the
// period's keys in it).
std::unique_ptr<TLxBUse> RekvRecordMake();

class TFormRekv : public TLxFormMain {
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
  QLineEdit *Edit(const char *Name) const;
  bool Legal() const;

  // The fields from the organisation's card: all of them, or only the empty ones; the pack
  // number too when asked or empty.
  void FirmFieldsFill(bool UpdateAll, bool RefillPack);
  // The checks of "Открыть отчет", each with its box and focus.
  bool ParamsCheck();

  kit::THost &Host;
  TLxIni &Ini;
  TDocValues &Values;
  const TRekvEdition Edition;
  kit::TOrgChoice Firm;

private:
  void ValuesRead(TLxBase &Card);
  void ValuesWrite(TLxBase &Card);
  void DefaultsSet();
  void YearChange();
  void FirmChoose();

  std::unique_ptr<TLxFieldRows> Fields;
  QLineEdit *EditFirm;
  QRadioButton *RadioButtonU, *RadioButtonF;
};

} // namespace pfrrecords
