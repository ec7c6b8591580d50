#pragma once
// Where a certificate editor's print, save and cancel buttons stand, read from the dump of the
// shown window: in the bottom panel across the window ("Отменить" 8 pixels from its right
// edge, "Сохранить" 4 left of it, "Пе&чать" 8 from its left edge), or under the pages in the
// window's own margins, the print at the pages' left edge and the cancel at their right.
#include "testkit/WindowDump.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace ndfl2 {

inline void EditorButtonsExpect(QWidget &Editor, bool Panel) {
  Editor.show();
  const TWindowDump dump = WindowDump(&Editor);
  const TWidgetFacts *pages = dump.Find("PageControl1"), *print = dump.Find("BitBtnPrint"),
                     *ok = dump.Find("BitBtnOK"), *cancel = dump.Find("BitBtnCancel"),
                     *panel = dump.Find("PanelDown");
  ASSERT_TRUE(pages && print && ok && cancel) << dump.Text();
  const auto right = [](const QRect &R) { return R.x() + R.width(); };
  EXPECT_LT(right(print->Geometry), ok->Geometry.x()) << dump.Text();
  EXPECT_LT(right(ok->Geometry), cancel->Geometry.x()) << dump.Text();
  if (Panel) {
    ASSERT_NE(panel, nullptr) << dump.Text();
    for (const TWidgetFacts *b : {print, ok, cancel})
      EXPECT_EQ(b->Parent, "PanelDown") << b->Name;
    const QRect p = panel->Geometry;
    EXPECT_EQ(p.x(), 0);
    EXPECT_EQ(p.width(), Editor.width());
    EXPECT_GE(p.y(), pages->Geometry.y() + pages->Geometry.height());
    EXPECT_EQ(p.width() - right(cancel->Geometry), 8);
    EXPECT_EQ(cancel->Geometry.x() - right(ok->Geometry), 4);
    EXPECT_EQ(print->Geometry.x(), 8);
  } else {
    EXPECT_EQ(panel, nullptr) << dump.Text();
    const QRect g = pages->Geometry;
    for (const TWidgetFacts *b : {print, ok, cancel}) {
      EXPECT_EQ(b->Parent, "FormP050Job") << b->Name;
      EXPECT_GE(b->Geometry.y(), g.y() + g.height()) << b->Name;
    }
    EXPECT_EQ(print->Geometry.x(), g.x());
    EXPECT_EQ(right(cancel->Geometry), right(g));
  }
}

} // namespace ndfl2
