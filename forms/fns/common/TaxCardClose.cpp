/*
 * Links a report window to its settings card and to the register's document values. While a binder
 * lives, the card's events run the window's own load, store and mark functions. Writing the card
 * comes before any document value is filled in, and a separate test decides whether a close goes
 * ahead.
 */
#include "forms/fns/common/TaxCardClose.h"

#include "forms/common/ReportClose.h"
#include "forms/fns/common/TaxSender.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxCardTold.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"

#include <QLineEdit>
#include <QPushButton>

namespace fns {

bool TaxCardWrite(TLxIni &Ini, TTaxSender &Sender, TDocValues &Values) {
  if (!CardSaveTold(Ini))
    return false;
  TLxFieldRows &fields = Sender.Fields;
  Values[dvFirm] = Sender.Firm.Ref();
  Values[dvYear] = TextTrimmedOf(fields.Edit("EditYear"));
  Values[dvPeriod] = Sender.Code("ComboBoxPeriod");
  Values[dvStatus] = TextTrimmedOf(fields.Edit("EditNum"));
  Values[dvDate] = Sender.DateYmd();
  return true;
}

TTaxCardBind::TTaxCardBind(TLxIni &Ini, std::function<void(TLxBase &)> Load,
                           std::function<void(TLxBase &)> Store, std::function<void(bool)> Mark)
    : FIni(Ini) {
  Ini.OnDefaultsSet = [Load, Mark](TLxIni &) {
    TLxBase empty;
    Load(empty);
    // Marking after the load makes the defaults count as a change whatever Load did to the mark.
    Mark(true);
  };
  Ini.OnValuesRead = [Load, Mark](TLxIni &, TLxBase &Card) {
    Mark(false);
    Load(Card);
  };
  Ini.OnValuesWrite = [Store = std::move(Store)](TLxIni &, TLxBase &Card) { Store(Card); };
}

TTaxCardBind::~TTaxCardBind() {
  // The handlers hold the window's functions, so they must go before the window does; Ini has to
  // outlive this binder.
  FIni.OnDefaultsSet = nullptr;
  FIni.OnValuesRead = nullptr;
  FIni.OnValuesWrite = nullptr;
}

bool TaxCloseKept(int Result, bool Changed, QPushButton *Save) {
  if (Result == mrOK || !Changed || !kit::ReportChangesBack())
    return false;
  if (Save)
    Save->setFocus();
  return true;
}

} // namespace fns
