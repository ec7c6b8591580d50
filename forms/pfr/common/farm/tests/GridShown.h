#pragma once
// What the farm editions' tests check of a calculation window as the user sees it: the texts a
// tab shows as its labels, and the window on a 1366x768 screen with its buttons on it.
#include "forms/common/tests/fixtures/KindPairChecks.h"
#include "forms/pfr/common/farm/FarmList.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace pfrfarm::test {

// The wanted texts that no label of the tab Page shows.
inline std::vector<std::string> TextsNotShown(TFarmMain &F, const std::string &Page,
                                              const std::vector<std::string> &Wanted) {
  QWidget *page = F.Control(Page);
  std::vector<std::string> missing;
  if (!page)
    return Wanted;
  for (const std::string &w : Wanted) {
    bool found = false;
    for (const QLabel *l : page->findChildren<QLabel *>())
      found = found || QtToCp(l->text()) == w;
    if (!found)
      missing.push_back(w);
  }
  return missing;
}

// The window shown on a 1366x768 screen, each tab in turn: the bottom buttons lie inside it.
inline void FitsTheScreen(TFarmMain &F) {
  F.showNormal();
  F.resize(1366, 768 - 40);
  for (int i = 0; i < F.PageControl1->count(); ++i) {
    F.PageControl1->setCurrentIndex(i);
    QCoreApplication::processEvents();
    EXPECT_LE(F.height(), 768) << i;
    for (QPushButton *b : {F.BitBtnOK, F.BitBtnCancel, F.BitBtnPrint}) {
      const QPoint bottom = b->mapTo(&F, QPoint(0, b->height()));
      EXPECT_LE(bottom.y(), F.height()) << i << " " << QtToCp(b->text());
      EXPECT_TRUE(b->isVisible()) << i;
    }
  }
}

// The title's counts line as the form words it: "На" EditPage "страницах" and "с приложением
// ... на" EditList "листах", each word on its field's line, before or after it.
inline void CountsCaptioned(TFarmMain &F) {
  const struct {
    const char *Field, *Before, *After, *BeforeText, *AfterText;
  } counts[] = {{"EditPage", "LabelPage", "LabelPageAfter", "На", "страницах"},
                {"EditList", "LabelList", "LabelListAfter",
                 "с приложением подтверждающих документов или их копий на", "листах"}};
  F.PageControl1->setCurrentIndex(0);
  QCoreApplication::processEvents();
  for (const auto &c : counts) {
    QWidget *field = F.Control(c.Field);
    auto *before = qobject_cast<QLabel *>(F.Control(c.Before));
    auto *after = qobject_cast<QLabel *>(F.Control(c.After));
    ASSERT_TRUE(field && before && after) << c.Field;
    EXPECT_EQ(QtToCp(before->text()), c.BeforeText);
    EXPECT_EQ(QtToCp(after->text()), c.AfterText);
    const QPoint at = field->mapTo(&F, QPoint());
    EXPECT_LT(before->mapTo(&F, QPoint()).x(), at.x()) << c.Field;
    EXPECT_GT(after->mapTo(&F, QPoint()).x(), at.x()) << c.Field;
    EXPECT_LT(std::abs(after->mapTo(&F, QPoint()).y() - at.y()), field->height()) << c.Field;
  }
}

// Each list's buttons as its selection leaves them: add always, edit and delete only while a row
// is selected (an empty list has none; one blank row is given to a list without rows).
inline void ButtonsFollowTheSelection(TFarmMain &F) {
  for (size_t i = 0; i < F.Edition.Lists.size(); ++i) {
    SCOPED_TRACE(F.Edition.Lists[i].Page);
    TFarmList &l = F.List(i);
    TLxMaster &m = l.Master();
    const auto buttons = [&m](bool Selected) {
      EXPECT_TRUE(m.BitBtnAdd->isEnabled());
      EXPECT_EQ(m.BitBtnEdit->isEnabled(), Selected);
      EXPECT_EQ(m.BitBtnDel->isEnabled(), Selected);
    };
    if (l.Store().Count() == 0) {
      buttons(false);
      l.Store().Add(TRowStore::TRow(l.Store().Group().Keys.size()));
    }
    l.List().RowSelect(0);
    buttons(true);
    l.List().RowSelect(-1);
    buttons(false);
  }
}

// The script of a window whose "Пе&чать" and "Ф&айл" the check refuses for the emptied Field:
// each brings the title page to the front and leaves the focus on Field, no print is written,
// both buttons stay usable; then the window is cancelled. Boxes gets the two refusals' texts.
inline void RefusalsLeaveTheFocusOn(const std::string &Field, const std::string &Print,
                                    std::vector<std::string> &Boxes) {
  TScriptedUser &user = TScriptedUser::Get();
  user.In("FormMain").Then([Field, Print](QDialog *d) {
    auto &f = *static_cast<TFarmMain *>(d);
    QWidget *field = f.Control(Field);
    ASSERT_NE(field, nullptr) << Field;
    TextSet(field, "");
    for (QPushButton *b : {f.BitBtnPrint, f.BitBtnFile}) {
      SCOPED_TRACE(QtToCp(b->text()));
      f.PageControl1->setCurrentIndex(2);
      f.BitBtnOK->setFocus();
      b->click();
      EXPECT_EQ(f.PageControl1->currentIndex(), 0);
      EXPECT_EQ(f.focusWidget(), field);
      EXPECT_TRUE(b->isEnabled());
    }
    EXPECT_FALSE(OsFileExists(Print));
    ClickButton(d, "BitBtnCancel");
  });
  for (int i = 0; i < 2; ++i)
    user.Then([&Boxes](QDialog *b) {
      Boxes.push_back(BoxText(b));
      b->done(mrOK);
    });
}

// Enter in a title field of a window whose Сохранить is the default button saves: the check
// runs and its refusal of the emptied Field is answered into Boxes; Отменить then closes.
inline void EnterInAFieldSaves(const std::string &Field, std::vector<std::string> &Boxes) {
  TScriptedUser &user = TScriptedUser::Get();
  user.In("FormMain").Then([Field](QDialog *d) {
    auto &f = *static_cast<TFarmMain *>(d);
    QWidget *field = f.Control(Field);
    ASSERT_NE(field, nullptr) << Field;
    TextSet(field, "");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), field);
    ClickButton(d, "BitBtnCancel");
  });
  user.Then([&Boxes](QDialog *b) {
    Boxes.push_back(BoxText(b));
    b->done(mrOK);
  });
}

// "Прекращение деятельности" opens at the item of the stored code: a new document, whose card
// holds no code, at the empty item; a code no item has leaves no item chosen. Run executes the
// document, whose window the user closes with Отменить.
inline void LikvidOpensAtTheStoredCode(const std::string &MainFile,
                                       const std::function<bool()> &Run) {
  const struct {
    const char *Stored;
    int Index;
  } cases[] = {{nullptr, 0}, {"Л", 1}, {"Ж", -1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Stored ? c.Stored : "new document");
    OsFileDelete(MainFile);
    if (c.Stored)
      KindCardWrite(MainFile, {{"Likvid", {c.Stored}}});
    int index = -2;
    TScriptedUser::Get().In("FormMain").Then([&index](QDialog *d) {
      index = qobject_cast<QComboBox *>(ChildNamed(d, "ComboBoxLikvid"))->currentIndex();
      ClickButton(d, "BitBtnCancel");
    });
    EXPECT_FALSE(Run());
    EXPECT_EQ(index, c.Index);
  }
}

// The list's date column Column as the user sees it sorted (his click on its header, where it
// does not stand sorted already): each line's shown text, in the order of the lines. Starts are
// given as "YYYYMMDD" under Key, one row each.
inline std::vector<std::string> DatesSortedByClick(TFarmList &List, const std::string &Key,
                                                   int Column,
                                                   const std::vector<std::string> &Starts) {
  TRowStore &s = List.Store();
  const int at = s.KeyIndex(Key);
  for (const std::string &start : Starts) {
    TRowStore::TRow row(s.Group().Keys.size());
    row[size_t(at)] = start;
    s.Add(row);
  }
  TLxColLi &l = List.List();
  if (l.ColumnGet(Column)->SortOrder == TLxSortOrder::None)
    l.HeaderSectionClick(Column);
  std::vector<std::string> shown;
  for (int line = 0; line < l.ListBox->Lines.Count(); ++line) {
    std::string text;
    l.CellTextGet(Column, l.RowOfLine(line), text, "");
    shown.push_back(text);
  }
  return shown;
}

} // namespace pfrfarm::test
