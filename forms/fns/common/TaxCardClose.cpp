#include "forms/fns/common/TaxCardClose.h"

#include "forms/common/ReportClose.h"
#include "forms/fns/common/TaxSender.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"

#include <QLineEdit>
#include <QPushButton>

namespace fns {

bool TaxCardWrite(TLxIni &Ini, TTaxSender &Sender, TDocValues &Values) {
  if (!Ini.CardSaveCall())
    return false;
  TLxFieldRows &fields = Sender.Fields;
  Values[dvFirm] = Sender.Firm.Ref();
  Values[dvYear] = TextTrimmedOf(fields.Edit("EditYear"));
  Values[dvPeriod] = Sender.Code("ComboBoxPeriod");
  Values[dvStatus] = TextTrimmedOf(fields.Edit("EditNum"));
  Values[dvDate] = Sender.DateYmd();
  return true;
}

bool TaxCloseKept(int Result, bool Changed, QPushButton *Save) {
  if (Result == mrOK || !Changed || !kit::ReportChangesBack())
    return false;
  if (Save)
    Save->setFocus();
  return true;
}

} // namespace fns
