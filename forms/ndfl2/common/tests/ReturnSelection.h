#pragma once
// The row a certificate list selects when the certificate editor over it closes: twice the
// last row is edited and the editor closed (the script's next two editor steps), first with no
// card remembered, then after a double click on the first row. Each round gives the code of
// the row selected once the list has its events again (empty: none selected).
#include "forms/ndfl2/common/FormP050.h"
#include "testkit/ScriptedUser.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <string>

namespace ndfl2 {

struct TReturnSelection {
  std::string Listed, Plain, DoubleClicked, Remembered;
};

inline std::string SelectedCode(TP050View &View) {
  int32_t kind = -1;
  std::string code;
  View.ItemCode.EntryGet(View.RowOfLine(View.ListBox->ItemIndex()), kind, code);
  return code;
}

inline void ReturnSelectionRun(QDialog *List, TReturnSelection &Seen) {
  auto &list = *static_cast<TFormP050 *>(List);
  TP050View &view = *list.View;
  const auto editLast = [&] {
    view.LineSelect(view.ListBox->Lines.Count() - 1);
    ClickButton(List, "BitBtnEdit");
    QApplication::processEvents();
    return SelectedCode(view);
  };
  view.LineSelect(0);
  Seen.Listed = SelectedCode(view);
  Seen.Plain = editLast();
  view.LineSelect(0);
  QTest::mouseDClick(view.ListBox->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
  Seen.Remembered = list.CardCode;
  Seen.DoubleClicked = editLast();
  ClickButton(List, "BitBtnCancel");
}

// The script's steps: the list's, then the editor closed twice.
inline void ReturnSelectionScript(TScriptedUser &User, TReturnSelection &Seen) {
  User.In("FormP050")
      .Then([&Seen](QDialog *w) { ReturnSelectionRun(w, Seen); })
      .In("FormP050Job")
      .Press("BitBtnCancel")
      .In("FormP050Job")
      .Press("BitBtnCancel");
}

// What the Parts give for those rounds: no row after the plain edit, the double-clicked card's
// row after the second, that card the one remembered.
inline void ReturnSelectionExpect(const TReturnSelection &Seen) {
  ASSERT_FALSE(Seen.Listed.empty());
  EXPECT_EQ(Seen.Plain, "");
  EXPECT_EQ(Seen.Remembered, Seen.Listed);
  EXPECT_EQ(Seen.DoubleClicked, Seen.Listed);
}

} // namespace ndfl2
