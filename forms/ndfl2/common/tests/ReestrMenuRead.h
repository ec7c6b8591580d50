#pragma once
// The register button's menu of a list window run by the scripted user: both registers printed
// to the document folder's Reestr.rtf and read back through LibreOffice.
#include "platform/ui/UiText.h"
#include "testkit/Office.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>
#include <string>

namespace ndfl2 {

// The tax service's register, the sums sheet, the first item's caption and the two items'
// hints as the window's status line shows them ("|" between them); the register's and the sums
// sheet's RTF as written.
struct TReestrMenuRead {
  std::string Fns, Sums, Caption, Hints, FnsRtf;
  std::string SumsRtf = {};
};

// Opens the menu of the list window List, prints the register and then the sums sheet into
// Job's Reestr.rtf, reading each back, and closes the menu.
inline void ReestrMenuRead(QWidget *List, const std::string &Job, TReestrMenuRead &Read) {
  ClickButton(List, "BitBtnReestr");
  auto *menu = List->findChild<QMenu *>(QStringLiteral("PopupMenuRtf"));
  ASSERT_TRUE(menu);
  QAction *reestr = menu->findChild<QAction *>(QStringLiteral("MenuRtfReestr"));
  QAction *old = menu->findChild<QAction *>(QStringLiteral("MenuRtfOld"));
  ASSERT_TRUE(reestr && old);
  Read.Caption = QtToCp(reestr->text());
  Read.Hints = QtToCp(reestr->statusTip()) + "|" + QtToCp(old->statusTip());
  reestr->trigger();
  Read.Fns = TOffice::Text(Job + "Reestr.rtf");
  Read.FnsRtf = FileBytes(Job + "Reestr.rtf");
  old->trigger();
  Read.Sums = TOffice::Text(Job + "Reestr.rtf");
  Read.SumsRtf = FileBytes(Job + "Reestr.rtf");
  menu->close();
}

} // namespace ndfl2
