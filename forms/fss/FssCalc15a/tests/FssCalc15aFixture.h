#pragma once
// The 2015 edition's window over a record in the test's job folder, run by the module's host
// row.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/fss/FssCalc15a/Edition.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiApp.h"

#include <memory>

namespace fsscalc15a {

inline kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

class FssCalc15aWindow : public TKitFixture {
protected:
  FssCalc15aWindow() : Record(TestHost().Edition().RecordMake()) {
    HostGlobalsSet(TestHost().Globals(), Job, "Orgs08a.dll");
    UiAppEnsure();
    LxMsgInstall();
    Record->FileNameSet(Job + "Main.LXB");
    Form = std::make_unique<fss::TFssReport>(TestHost(), ReportEdition(),
                                             static_cast<TLxIni &>(*Record), Values);
  }
  TDocValues Values = {"4-ФСС", "", "2015", "03 / ", "0", "20150415", "1"};
  std::unique_ptr<TLxBUse> Record;
  std::unique_ptr<fss::TFssReport> Form;
};

} // namespace fsscalc15a
