#pragma once
// The order in which an older declaration window's first activation runs its lists' selection
// reactions.
#include "forms/fns/common/OlderDeclEdit.h"
#include "testkit/ScriptedUser.h"

#include <QDialog>
#include <string>
#include <utility>
#include <vector>

namespace fns {

// Runs W (over a record file its Use can open) and closes it with its cancel button at the modal
// point: one letter of Lists a reaction, counted from the document values in (what the load runs
// comes before). The shown tab's list ends it; its repeats there (selecting its first line runs
// its reaction too) count once.
inline std::string ActivationOrder(TOlderDeclEdit &W,
                                   const std::vector<std::pair<TLxColLi *, char>> &Lists) {
  std::string order;
  const auto in = W.OnValuesIn;
  W.OnValuesIn = [&](const TDocValues &V) {
    if (in)
      in(V);
    for (const auto &[list, name] : Lists)
      list->OnSelectionChange = [&order, name = name](TLxColLi *) { order += name; };
  };
  TScriptedUser::Get().In(W.objectName().toStdString()).Then([](QDialog *D) {
    ClickButton(D, "BitBtnCancel");
  });
  W.Run(true);
  while (order.size() > 1 && order[order.size() - 1] == order[order.size() - 2])
    order.pop_back();
  return order;
}

} // namespace fns
