#pragma once
// The scroll areas that take the focus in a tax declaration's window, as its host opens a
// new declaration.
#include "forms/common/Host.h"
#include "forms/fns/common/TaxDeclEdit.h"
#include "testkit/ScriptedUser.h"
#include "testkit/ScrollFocus.h"

#include <QDialog>
#include <gtest/gtest.h>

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

} // namespace fns
