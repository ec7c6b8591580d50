#pragma once
// What the tests of the section windows share: the scripted user, checked empty after each
// test, and the report parameters in Init.LXB of a temporary folder with the remembered
// values every edition keeps.
#include "forms/ndfl2/common/I050Use.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxMsg.h"
#include "testkit/ScriptedUser.h"

#include <gtest/gtest.h>
#include <memory>

namespace ndfl2 {

inline const TI050Table RememberedTable{.Dictionary = {{"К", "Код"}},
                                        .Params = {{"ХМ", TI050Kind::Int, "0"},
                                                   {"ХК", TI050Kind::Text, ""},
                                                   {"ХУ", TI050Kind::Text, ""},
                                                   {"Хк", TI050Kind::Text, ""},
                                                   {"Ху", TI050Kind::Text, ""},
                                                   {"ХЫ", TI050Kind::Lines, ""},
                                                   {"Х12", TI050Kind::Items, ""}},
                                        .Fallbacks = {},
                                        .Rules = {.BlankLine = TI050BlankLine::Kept}};

struct TSectionFixture : ::testing::Test {
  TSectionFixture() {
    LxMsgInstall();
    Params.FileNameSet(File);
    EXPECT_TRUE(Params.BaseControl(true, true, true));
    EXPECT_TRUE(Params.ParamsSave());
  }
  ~TSectionFixture() override {
    EXPECT_EQ(User().Pending(), 0u);
    User().Reset();
  }
  static TScriptedUser &User() { return TScriptedUser::Get(); }
  // The parameters as the file holds them now.
  std::unique_ptr<TI050Use> Stored() const {
    auto stored = std::make_unique<TI050Use>(RememberedTable);
    stored->FileNameSet(File);
    EXPECT_TRUE(stored->ParamsLoad());
    return stored;
  }
  TTempFolder Tmp;
  std::string File = Tmp / "Init.LXB";
  TI050Use Params{RememberedTable};
};

} // namespace ndfl2
