#pragma once
// The keys of an RSV-1 window's lists while a mouse button is held.
#include "forms/pfr/common/CalcForm.h"
#include "forms/pfr/common/SectionList.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxMaster.h"
#include "testkit/ScriptedUser.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

namespace pfr::test {

// Insert on each list the window makes, pressed while the left mouse button is held over it:
// where Idle, no dialog opens but on the 2.4 list, which takes the key whatever the mouse does;
// once the button is up, Insert opens the list's dialog.
inline void ListKeysWithAMouseButtonExpect(TCalcForm &F, bool Idle) {
  F.resize(1366, 768);
  F.show();
  QWindow *window = F.windowHandle();
  ASSERT_NE(window, nullptr);
  auto *tabs = F.findChild<QTabWidget *>();
  ASSERT_NE(tabs, nullptr);
  TScriptedUser &user = TScriptedUser::Get();
  const struct {
    std::unique_ptr<TSectionList> &List;
    const char *Dialog;
    bool Always;
  } lists[] = {{F.List21, "FormRazdel2", false},  {F.List24, "FormRazdel24", true},
               {F.List34, "FormRazdel35", false}, {F.List4, "FormRazdel4", false},
               {F.List5, "FormRazdel5", false},   {F.List501, "FormRazd501", false}};
  for (const auto &l : lists) {
    if (!l.List) // not on this edition's form
      continue;
    TLxListBox *list = l.List->Master().ColLi->ListBox;
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->widget(i)->isAncestorOf(list)) {
        tabs->setCurrentIndex(i);
        for (QCheckBox *box : tabs->widget(i)->findChildren<QCheckBox *>())
          if (box->objectName().endsWith(QStringLiteral("ok")))
            box->setChecked(true);
      }
    QCoreApplication::processEvents();
    ASSERT_TRUE(list->isVisible()) << l.Dialog;
    const QPoint at = list->viewport()->mapTo(&F, QPoint(4, 4));
    user.In(l.Dialog).Answer(mrCancel);
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    ASSERT_EQ(QGuiApplication::mouseButtons(), Qt::LeftButton);
    QTest::keyClick(list, Qt::Key_Insert);
    EXPECT_EQ(user.Pending(), Idle && !l.Always ? 1u : 0u) << l.Dialog;
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    if (user.Pending() != 0) {
      QTest::keyClick(list, Qt::Key_Insert);
      EXPECT_EQ(user.Pending(), 0u) << l.Dialog;
    }
    user.Reset();
  }
  F.hide();
}

} // namespace pfr::test
