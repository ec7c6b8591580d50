#pragma once
// The certificate list's tool bar as the user meets it: each button's caption and hint, in the
// bar's order, a separator as "-".
#include "forms/ndfl2/common/FormP050.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QDialog>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <string>
#include <vector>

namespace ndfl2 {

inline std::vector<std::string> ToolBarRead(QDialog *List) {
  std::vector<QWidget *> items;
  for (QWidget *w : List->findChild<QToolBar *>()->findChildren<QWidget *>(
           QString(), Qt::FindDirectChildrenOnly))
    if (w->isVisibleTo(List) &&
        (qobject_cast<QToolButton *>(w) || w->inherits("QToolBarSeparator")))
      items.push_back(w);
  std::sort(items.begin(), items.end(),
            [](const QWidget *A, const QWidget *B) { return A->x() < B->x(); });
  std::vector<std::string> seen;
  for (const QWidget *w : items) {
    const auto *b = qobject_cast<const QToolButton *>(w);
    seen.push_back(b ? QtToCp(b->text()) + " | " + QtToCp(b->toolTip()) : std::string("-"));
  }
  return seen;
}

// Scripts the document's run: the parameters accepted, the list's tool bar read with no card
// selected (Empty) and with its first line selected (Selected), the list closed.
inline void ToolBarReadOnRun(TScriptedUser &User, std::vector<std::string> &Empty,
                             std::vector<std::string> &Selected) {
  User.In("FormI050Job").Press("BitBtnOK").In("FormP050").Then([&](QDialog *l) {
    Empty = ToolBarRead(l);
    static_cast<TFormP050 *>(l)->View->ListBox->ItemIndexSet(0);
    Selected = ToolBarRead(l);
    ClickButton(l, "BitBtnCancel");
  });
}

// The tool bar of the 2010 and 2011 lists: the captions the form gives its buttons, each with its
// hint; the card commands' hints name the card's word, in the accusative and the dative.
inline std::vector<std::string> ToolBarOlder(const std::string &Accusative,
                                             const std::string &Dative) {
  return {"Выход | Закрыть отчет",
          "Да | Выбрать " + Accusative,
          "Сведения | Формирование файла сведений",
          "-",
          "Добавить карточку | Добавить " + Accusative,
          "Исправить карточку | Исправить " + Accusative,
          "Удалить карточку | Удалить " + Accusative,
          "Разблокировать карточку | Разрешить доступ к " + Dative,
          "-",
          "Импорт данных | Импорт данных из пакета программ \"Мирван\"",
          "Импорт данных (Новый) | Импорт данных из пакета программ \"Мирван\" (Новый)"};
}

} // namespace ndfl2
