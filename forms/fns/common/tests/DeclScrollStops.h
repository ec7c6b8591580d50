#pragma once
// The scroll areas that take the focus in a tax declaration's window, as its host opens a
// new declaration.
#include "forms/common/Host.h"
#include "forms/fns/common/TaxDeclEdit.h"
#include "testkit/ScriptedUser.h"
#include "testkit/ScrollFocus.h"

#include <QDialog>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fns {

// ScrollFocusStops of the window Host opens on Values, which is then left unsaved; "not
// opened" when it did not open.
inline std::vector<std::string> DeclScrollStops(kit::THost &Host, TDocValues Values) {
  std::vector<std::string> stops = {"not opened"};
  TScriptedUser::Get().In("FormD060").Then([&stops](QDialog *D) {
    stops = ScrollFocusStops(D);
    static_cast<TTaxDeclEdit *>(D)->Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  EXPECT_FALSE(Host.Execute(Values));
  return stops;
}

// Each edition's window opened on a new declaration of its year: no scroll area takes the
// focus. Values readies the host's globals and gives the declaration's values.
struct TDeclYear {
  kit::THost &(*Host)();
  const char *Year;
};
inline void
DeclScrollsExpect(const std::vector<TDeclYear> &Cases,
                  const std::function<TDocValues(kit::THost &Host, const char *Year)> &Values) {
  for (const TDeclYear &c : Cases)
    EXPECT_EQ(DeclScrollStops(c.Host(), Values(c.Host(), c.Year)), std::vector<std::string>{})
        << c.Year;
}

} // namespace fns
