#pragma once
// The parameters window's move keys: each of "+", "~", the back quote, "Ё" and "ё" typed into
// an edit moves the focus as its rule says and types nothing.
#include "forms/ndfl2/common/FormI050Job.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace ndfl2 {

// Each move key typed into the first edit of a pair lands the focus on the second.
inline void MoveKeysExpect(TFormI050Job &Form,
                           std::initializer_list<std::pair<const char *, const char *>> Moves) {
  for (const char *typed : {"+", "~", "`", "Ё", "ё"})
    for (const auto &[from, to] : Moves) {
      QLineEdit *edit = Form.Edit(from);
      const QString before = edit->text();
      edit->setFocus();
      QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, CpToQt(typed));
      QApplication::sendEvent(edit, &key);
      EXPECT_EQ(Form.focusWidget(), Form.Edit(to)) << typed << " " << from;
      EXPECT_EQ(edit->text(), before) << typed << " " << from;
    }
}

} // namespace ndfl2
