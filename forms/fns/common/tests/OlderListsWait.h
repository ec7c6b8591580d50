#pragma once
// What the lists of an older declaration window paint while the declaration is loaded again:
// each list's "Ожидайте..." while its columns are built, then its rows.
#include "framework/storage/LxBase.h"
#include "testkit/ListWaitWatch.h"
#include "testkit/ScriptedUser.h"

#include <QDialog>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace fns {

// The window Window opened by Open, its lists (as Lists names them) watched while an empty
// record is loaded into it, then cancelled unchanged: each list paints "Ожидайте..." while its
// columns are built, then its rows.
template <class TWindow>
void ListsWaitWhileLoaded(const char *Window,
                          const std::function<std::map<std::string, TLxColLi *>(TWindow &)> &Lists,
                          const std::function<bool()> &Open) {
  std::map<std::string, std::string> seen, waited;
  TScriptedUser::Get().In(Window).Then([&](QDialog *D) {
    auto &w = static_cast<TWindow &>(*D);
    const std::map<std::string, TLxColLi *> lists = Lists(w);
    for (const auto &[name, list] : lists)
      waited[name] = "[Ожидайте...]|[]";
    TLxBase record;
    seen = PaintedWhileFilled(lists, [&] { w.ListsLoad(record); });
    w.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  EXPECT_FALSE(Open());
  EXPECT_FALSE(waited.empty());
  EXPECT_EQ(seen, waited);
}

} // namespace fns
