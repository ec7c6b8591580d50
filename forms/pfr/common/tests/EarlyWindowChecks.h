#pragma once
// What the 2012 and 2013 windows share. Add on the window's 2.1 list and its section 4 list with a row selected in each: the block
// dialog opens with no code and its cells empty, the section 4 dialog
// with the selected row's year.
#include "forms/pfr/common/CalcForm.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace pfr::test {

// Row4: a section 4 row of the edition's keys, holding Year.
inline void NewBlockEmptyNewRowACopy(TCalcForm &F, const TRowStore::TRow &Row4,
                                     const std::string &Year) {
  F.List21->Store().Add({"03"});
  F.List21->Store().ValueSet(0, "R2S201K3", "100.00");
  F.List21->Master().ColLi->LineSelect(0);
  F.List4->Store().Add(Row4);
  F.List4->Master().ColLi->LineSelect(0);
  TScriptedUser::Get()
      .In("FormRazdel2")
      .Then([](QDialog *d) {
        EXPECT_EQ(qobject_cast<QComboBox *>(ChildNamed(d, "ComboBoxR2KodTarif"))->currentIndex(),
                  -1);
        for (const char *cell : {"EditR2s201k3", "EditR2s240k4", "EditR2s260k3"})
          EXPECT_EQ(TextOf(ChildNamed(d, cell)), "") << cell;
        // Its sums of empty cells are integers.
        ClickButton(d, "ButtonR2s240");
        EXPECT_EQ(TextOf(ChildNamed(d, "EditR2s240k3")), "0");
        d->done(mrCancel);
      })
      .In("FormRazdel4")
      .Then([Year](QDialog *d) {
        EXPECT_EQ(TextOf(ChildNamed(d, "EditYear")), Year);
        d->done(mrCancel);
      });
  ClickButton(&F, "PanelR2LxMasterBitBtnAdd");
  ClickButton(&F, "PanelR4LxMasterBitBtnAdd");
  EXPECT_EQ(F.List21->Store().Count(), 1);
  EXPECT_EQ(F.List4->Store().Count(), 1);
}

// Keys typed into section 3.8: amounts in 381 to 383, digits in 384, the date of 385.
inline void Section38Typed(TCalcForm &F) {
  const struct {
    const char *Cell, *Keys, *Shown;
  } cases[] = {{"EditR38s381c3", "1.234", "1.23"},
               {"EditR38s383c4", "12,5", "12.5"},
               {"EditR38s384c3", "12a.", "12"},
               {"EditR38s385c3", "01.03.2013", "01.03.2013"}};
  for (const auto &c : cases) {
    QLineEdit *e = F.Edit(c.Cell);
    ASSERT_NE(e, nullptr) << c.Cell;
    e->clear();
    QTest::keyClicks(e, QString::fromLatin1(c.Keys));
    EXPECT_EQ(TextOf(e), c.Shown) << c.Cell;
    e->clearFocus();
  }
}

} // namespace pfr::test
