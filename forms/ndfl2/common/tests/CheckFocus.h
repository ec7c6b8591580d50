#pragma once
// Where "Сохранить" sends the user of a certificate editor: from the page Before the check runs,
// its findings are answered with Answer; the page and the control with the focus after it.
#include "forms/ndfl2/common/FormP050Job.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QTabWidget>
#include <gtest/gtest.h>
#include <string>

namespace ndfl2 {

struct TCheckFocus {
  int Result = 0;   // the editor's: 1 when it closed, 2 when it stayed and was cancelled
  std::string Page; // the page shown after the findings
  QWidget *Focus = nullptr;
};

inline TCheckFocus CheckFocusOf(TFormP050Job &Editor, QWidget *Before, int Answer) {
  TCheckFocus seen;
  TScriptedUser::Get()
      .In("FormP050Job")
      .Then([&](QDialog *e) {
        Editor.PageControl1->setCurrentWidget(Before);
        ClickButton(e, "BitBtnOK");
        if (!e->isVisible())
          return;
        seen.Page = QtToCp(Editor.PageControl1->currentWidget()->objectName());
        seen.Focus = e->focusWidget();
        ClickButton(e, "BitBtnCancel");
      })
      .In("Результаты проверки")
      .Answer(Answer);
  seen.Result = UiModalShow(&Editor);
  return seen;
}

// The editor stayed (Page given) on Page with the focus on the control named Focus, or on List
// for none; or it closed (no Page).
inline void CheckFocusExpect(const TCheckFocus &Seen, const char *Page, const char *Focus,
                             const QWidget *List) {
  EXPECT_EQ(Seen.Result, Page ? 2 : 1);
  if (!Page)
    return;
  EXPECT_EQ(Seen.Page, Page);
  ASSERT_NE(Seen.Focus, nullptr);
  if (Focus)
    EXPECT_EQ(QtToCp(Seen.Focus->objectName()), Focus);
  else
    EXPECT_EQ(Seen.Focus, List);
}

} // namespace ndfl2
