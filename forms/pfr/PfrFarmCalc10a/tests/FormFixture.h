#pragma once
// A calculation window of PfrFarmCalc10a through the kit's host of the test program, loaded
// from an empty card with the register's values of a 2010 calculation.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/pfr/PfrFarmCalc10a/Edition.h"
#include "forms/pfr/PfrFarmCalc10a/Tables.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxInfo.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiText.h"

#include <QPlainTextEdit>

#include <memory>

namespace pfrfarmcalc10a::test {

inline kit::THost &FormHost() {
  static kit::THost host(Edition(FormHost));
  return host;
}

class TFormFixture : public TKitFixture {
protected:
  TFormFixture() {
    HostGlobalsSet(FormHost().Globals(), Job);
    LxMsgInstall();
    Values = {"РСВ-2", "", "2010", "", "0", "20110210", "1"};
    Form = std::make_unique<pfrfarm::TFarmMain>(FormHost(), Edition10a(), Ini, Values);
    TLxBase empty;
    Form->ValuesLoad(empty);
  }
  void Put(const std::vector<std::pair<const char *, const char *>> &Fields) {
    for (const auto &[name, text] : Fields)
      Form->TextPut(name, text);
  }
  // The next box's text (a message box) or lines (a list window), closed with Answer.
  void Shown(std::vector<std::string> &Into, int Answer = mrOK) {
    User().Then([&Into, Answer](QDialog *d) {
      if (auto *info = qobject_cast<TFormLxInfo *>(d))
        Into.push_back(QtToCp(info->MemoMain->toPlainText()));
      else
        Into.push_back(BoxText(d));
      d->done(Answer);
    });
  }

  TLxIni Ini;
  TDocValues Values;
  std::unique_ptr<pfrfarm::TFarmMain> Form;
};

} // namespace pfrfarmcalc10a::test
