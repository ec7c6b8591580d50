#pragma once
// The commands a certificate list window shows, as the user meets them: its Файл, Правка,
// pop-up, tool bar and Сервис, each visible item in order ("-" a separator), the list's first
// row selected.
#include "forms/ndfl2/common/FormP050.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QToolBar>
#include <map>
#include <string>

namespace ndfl2 {

inline std::map<std::string, std::string> ListMenusSeen(QDialog *Window) {
  auto &list = *static_cast<TFormP050 *>(Window);
  list.View->ListBox->setFocus();
  list.View->LineSelect(0);
  // Menu items by caption, tool buttons by name.
  const auto items = [](QWidget *Of, bool Names) {
    std::string k;
    for (QAction *a : Of->actions())
      if (a->isVisible())
        k += (a->isSeparator() ? std::string("-")
              : Names          ? QtToCp(a->objectName())
                               : QtToCp(a->text())) +
             "|";
    return k;
  };
  return {{"file", items(list.MenuFile, false)},
          {"edit", items(list.MenuEdit, false)},
          {"popup", items(list.PopupMenu, false)},
          {"tools", items(list.ToolBar, true)},
          {"service", items(Window->findChild<QMenu *>(QStringLiteral("MenuService")), false)}};
}

// The script of a document whose People.LXB holds one certificate: the parameters accepted, the
// list's commands seen with its row selected, the list closed.
inline void ListMenusScript(TScriptedUser &User, const std::string &People, const char *Params,
                            std::map<std::string, std::string> &Seen) {
  RecordsAppend(People, {{{"К", "Код"}}, {{"К", "1"}, {"ФН", "1"}, {"ФФ", "Аксенов"}}});
  User.In(Params).Press("BitBtnOK").In("FormP050").Then([&Seen](QDialog *w) {
    Seen = ListMenusSeen(w);
    ClickButton(w, "BitBtnCancel");
  });
}

} // namespace ndfl2
