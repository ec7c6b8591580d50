// The windows whose fields scroll open in a control of their own, and Tab never stops on the
// scroll area around the fields: the RSV-1 calculations of 2012 and 2015 with the tariff block
// and section 2.4 editors, and the RSV-2 calculations of 2012 and 2015.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/pfr/PfrCalc12a/Edition.h"
#include "forms/pfr/PfrCalc15a/Edition.h"
#include "forms/pfr/PfrFarmCalc12a/Edition.h"
#include "forms/pfr/PfrFarmCalc15a/Edition.h"
#include "forms/pfr/common/CalcForm.h"
#include "forms/pfr/common/FormRazdel24.h"
#include "forms/pfr/common/SectionList.h"
#include "framework/storage/LxBInfo.h"
#include "framework/ui/LxMsg.h"
#include "testkit/ScriptedUser.h"
#include "testkit/ScrollFocus.h"

#include <QDialog>
#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

kit::THost &Calc12() {
  static kit::THost host(pfrcalc12a::Edition(Calc12));
  return host;
}
kit::THost &Calc15() {
  static kit::THost host(pfrcalc15a::Edition(Calc15));
  return host;
}
kit::THost &Farm12() {
  static kit::THost host(pfrfarmcalc12a::Edition(Farm12));
  return host;
}
kit::THost &Farm15() {
  static kit::THost host(pfrfarmcalc15a::Edition(Farm15));
  return host;
}

using TStops = std::map<std::string, std::vector<std::string>>;

class CalcScrollTest : public TKitFixture {
protected:
  CalcScrollTest() { LxMsgInstall(); }
  // The scroll areas that take the focus in a new document's window of Host, and in the
  // windows Inner opens from it, each by its name; Inner queues their steps.
  void Opened(kit::THost &(*Host)(), const char *Orgs, TDocValues Values, TStops &Stops,
              const std::function<void(QDialog *)> &Inner = {}) {
    HostGlobalsSet(Host().Globals(), Job, Orgs);
    Values[dvFirm] = CardAdd("Ромашка");
    User().In("FormMain").Then([&Stops, &Inner](QDialog *d) {
      Stops["FormMain"] = ScrollFocusStops(d);
      if (Inner)
        Inner(d);
      d->done(mrCancel);
    });
    Host().Execute(Values);
  }
  // Name's window, its stops kept, left with Отменить.
  void Kept(const char *Name, TStops &Stops) {
    User().In(Name).Then([&Stops, Name](QDialog *d) {
      Stops[Name] = ScrollFocusStops(d);
      d->done(mrCancel);
    });
  }
};

TEST_F(CalcScrollTest, NoScrollAreaTakesTheFocus) {
  const TDocValues rsv1 = {"РСВ-1", "", "2015", "6", "2", "20150715", "17"};
  const TDocValues rsv2 = {"РСВ-2", "", "2016", "4", "7", "20170210", "1"};
  const struct {
    const char *Window;
    std::function<void(TStops &)> Run;
    size_t Windows;
  } cases[] = {
      {"RSV-1 of 2012", [&](TStops &s) { Opened(Calc12, "Orgs08a.dll", rsv1, s); }, 1},
      {"RSV-1 of 2015",
       [&](TStops &s) {
         Opened(Calc15, "Orgs08a.dll", rsv1, s, [&](QDialog *d) {
           auto &f = *static_cast<pfr::TCalcForm *>(d);
           Kept("FormRazdel2", s);
           f.List21->RowAdd();
         });
       },
       2},
      {"section 2.4 editor",
       [&](TStops &s) {
         Kept("FormRazdel24", s);
         TLxBInfo row;
         pfr::TFormRazdel24().Execute(row);
       },
       1},
      {"RSV-2 of 2012", [&](TStops &s) { Opened(Farm12, "Orgs07a.dll", rsv2, s); }, 1},
      {"RSV-2 of 2015", [&](TStops &s) { Opened(Farm15, "Orgs07a.dll", rsv2, s); }, 1},
  };
  for (const auto &c : cases) {
    TStops stops;
    c.Run(stops);
    EXPECT_EQ(stops.size(), c.Windows) << c.Window;
    for (const auto &[window, seen] : stops)
      EXPECT_EQ(seen, std::vector<std::string>{}) << c.Window << " / " << window;
    User().Reset();
  }
}

} // namespace
