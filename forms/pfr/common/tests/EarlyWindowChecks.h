#pragma once
// Checks the RSV-1 windows of 2010 to 2014 share. Add on the window's 2.1 list and its section 4
// list with a row selected in each: the block dialog opens with no code and its cells empty, the
// section 4 dialog with the selected row's year.
#include "forms/pfr/common/CalcForm.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace pfr::test {

// Line 501's name stands over its register entries on the section 5 tab, in its caption's words.
inline void Line501NameOverItsEntries(TCalcForm &F) {
  auto *name = qobject_cast<QLabel *>(F.Control("LabelR5s501k1"));
  QWidget *entries = F.Control("PanelR5Master1");
  ASSERT_TRUE(name && entries);
  QLayout *lay = entries->parentWidget()->layout();
  ASSERT_NE(lay, nullptr);
  EXPECT_EQ(lay->indexOf(name) + 1, lay->indexOf(entries));
  EXPECT_EQ(QtToCp(name->text()), "Сведения из реестра молодежных и детских общественных "
                                  "объединений, пользующихся государственной поддержкой <**>");
}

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

// The list feet (list, column, total) summed by the window's reading, and the 3.5 share of the
// first activity as it reads after a card: "1 000" of 1300.
inline void FeetAndFirstShareExpect(
    TCalcForm &F, std::initializer_list<std::tuple<TSectionList *, int, const char *>> Feet) {
  for (const auto &[list, column, total] : Feet)
    EXPECT_EQ(list->Master().ColLi->TotalGet(column), total) << column;
  F.List34->SharesRefresh();
  std::string share;
  F.List34->Master().ColLi->CellGet(4, 0, "", share);
  EXPECT_EQ(share, "76.92308");
}

// What the row dialogs make of stored amounts as the window reads them: the section 4 dialog
// opens "1 200" and "-0.001" (Section4 and Negative), and refuses a row holding only the
// latter when that reads as zero; the 3.5 dialog keeps "1 000.6" as Income; the "<" of the
// students' dialog sums "1 000" and "2" to Students.
struct TDialogReadings {
  const char *Section4, *Negative;
  bool NegativeIsZero;
  const char *Income, *Students;
};

inline void RowDialogsRead(TCalcForm &F, const TDialogReadings &Want) {
  const auto add = [](TSectionList &L, const std::map<std::string, std::string> &Cells) {
    TRowStore::TRow row;
    for (const TRowKey &k : L.Store().Group().Keys)
      row.push_back(Cells.count(k.Key) ? Cells.at(k.Key) : k.Default);
    L.Store().Add(row);
    L.Master().ColLi->LineSelect(L.Store().Count() - 1);
  };
  TScriptedUser &user = TScriptedUser::Get();
  add(*F.List4, {{"R4_Осн", "1"}, {"R4_Г", "2012"}, {"R4_М", "05"}, {"R4_ПФс", "1 200"},
                 {"R4_ПФн", "-0.001"}});
  user.In("FormRazdel4").Then([&Want](QDialog *d) {
    EXPECT_EQ(TextOf(ChildNamed(d, "EditPenS")), Want.Section4);
    EXPECT_EQ(TextOf(ChildNamed(d, "EditPenN")), Want.Negative);
    d->done(mrCancel);
  });
  ClickButton(&F, "PanelR4LxMasterBitBtnEdit");
  F.List4->Store().ValueSet(0, "R4_ПФс", "");
  std::string refused;
  user.In("FormRazdel4").Then([](QDialog *d) {
    ClickButton(d, "BitBtnOK");
    if (d->isVisible())
      d->done(mrCancel);
  });
  if (Want.NegativeIsZero)
    user.In("Внимание").Then([&refused](QDialog *d) {
      refused = BoxText(d);
      d->done(mrOK);
    });
  ClickButton(&F, "PanelR4LxMasterBitBtnEdit");
  EXPECT_EQ(refused.find("Не указаны суммы!") != std::string::npos, Want.NegativeIsZero);
  add(*F.List34, {{"R35_Н", "Издание"}, {"R35_Э", "58.1"}, {"R35_У", "1 000.6"}});
  user.In("FormRazdel35").Then([](QDialog *d) { ClickButton(d, "BitBtnOK"); });
  ClickButton(&F, "PanelR35MasterLxMasterBitBtnEdit");
  EXPECT_EQ(F.List34->Store().Value(0, "R35_У"), Want.Income);
  add(*F.List5, {{"R5_Ф", "ИВАНОВ"}, {"R5_у", "1 000"}, {"R5_1", "2"}});
  user.In("FormRazdel5").Then([&Want](QDialog *d) {
    ClickButton(d, "ButtonCalc");
    EXPECT_EQ(TextOf(ChildNamed(d, "EditSumVsego")), Want.Students);
    d->done(mrCancel);
  });
  ClickButton(&F, "PanelR5Master0LxMasterBitBtnEdit");
  EXPECT_EQ(user.Pending(), 0u);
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

// The window's cells by their colour: each of Green money green and still editable, each of
// Plain in another colour.
inline void ComputedCellsColoured(TCalcForm &F, std::initializer_list<const char *> Green,
                                  std::initializer_list<const char *> Plain) {
  const QColor green(0xC0, 0xDC, 0xC0);
  for (const char *name : Green) {
    QLineEdit *e = F.Edit(name);
    ASSERT_NE(e, nullptr) << name;
    EXPECT_EQ(e->palette().color(QPalette::Base), green) << name;
    EXPECT_FALSE(e->isReadOnly()) << name;
  }
  for (const char *name : Plain) {
    QLineEdit *e = F.Edit(name);
    ASSERT_NE(e, nullptr) << name;
    EXPECT_NE(e->palette().color(QPalette::Base), green) << name;
  }
}

// Where a widget stands in its parent's grid: row, column, rows and columns it spans.
inline std::array<int, 4> GridPlace(QWidget *W) {
  auto *grid = qobject_cast<QGridLayout *>(W->parentWidget()->layout());
  std::array<int, 4> p = {-1, -1, 0, 0};
  if (grid)
    grid->getItemPosition(grid->indexOf(W), &p[0], &p[1], &p[2], &p[3]);
  return p;
}

// The section 1 tab reads as the form: its heading over the table, each column head (label,
// first column, columns spanned, text) on a line above the column numbers and the rows, each
// row's name (label, row, text) beside its code and cells; the title page's confirmation in
// full.
struct TSection1Head {
  const char *Label, *Column;
  int Span;
  const char *Text;
};
struct TSection1Name {
  const char *Label, *Row, *Text;
};
inline void Section1ReadsAsTheForm(TCalcForm &F, const std::vector<TSection1Head> &Heads,
                                   const std::vector<TSection1Name> &Names) {
  const auto label = [&F](const char *Name) { return qobject_cast<QLabel *>(F.Control(Name)); };
  QLabel *heading = label("LabelR1a");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(TextOf(heading), "Раздел 1. Расчет по начисленным и уплаченным страховым взносам");
  QWidget *page = F.Control("TabSheetR1");
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->isAncestorOf(heading));
  const int top = GridPlace(F.Edit("Edit1_100_3"))[0];
  for (const TSection1Head &h : Heads) {
    QLabel *l = label(h.Label);
    ASSERT_NE(l, nullptr) << h.Label;
    EXPECT_EQ(TextOf(l), h.Text) << h.Label;
    const std::array<int, 4> at = GridPlace(l),
                             cell = GridPlace(F.Edit(std::string("Edit1_100_") + h.Column));
    EXPECT_EQ(at[1], cell[1]) << h.Label;
    EXPECT_EQ(at[3], h.Span) << h.Label;
    // Above the numbers' line, which stands right above the first row.
    EXPECT_LT(at[0], top - 1) << h.Label;
  }
  for (const TSection1Name &n : Names) {
    QLabel *l = label(n.Label);
    ASSERT_NE(l, nullptr) << n.Label;
    EXPECT_EQ(TextOf(l), n.Text) << n.Label;
    // A month's name shares a cell with its group's.
    QWidget *w = l;
    if (!qobject_cast<QGridLayout *>(w->parentWidget()->layout()))
      w = w->parentWidget();
    const std::array<int, 4> at = GridPlace(w);
    EXPECT_EQ(at[0], GridPlace(F.Edit(std::string("Edit1_") + n.Row + "_3"))[0]) << n.Label;
    EXPECT_EQ(at[1], 0) << n.Label;
  }
  QLabel *plat = label("LabelPlat");
  ASSERT_NE(plat, nullptr);
  EXPECT_EQ(TextOf(plat),
            "Достоверность и полноту сведений, указанных в настоящем расчете, подтверждаю");
}

// "Добавить" on the 2.1 list opens the block dialog maximised with its code list focused, a
// month cell of Row showing "5400.00" whole; saved without a code, the block is of "01".
inline void BlockDialogMaximisedAmountsWhole(TCalcForm &F, const std::string &Row) {
  bool seen = false;
  TScriptedUser::Get().In("FormRazdel2").Then([&seen, Row](QDialog *d) {
    seen = true;
    EXPECT_TRUE(d->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(d->focusWidget(), ChildNamed(d, "ComboBoxR2KodTarif"));
    for (const char *column : {"4", "5", "6"}) {
      auto *e = qobject_cast<QLineEdit *>(ChildNamed(d, "EditR2s" + Row + "k" + column));
      ASSERT_NE(e, nullptr);
      e->setText(QStringLiteral("5400.00"));
      EXPECT_GE(e->width(), e->fontMetrics().horizontalAdvance(e->text()) + 12) << column;
      e->clear();
    }
    // Saved with no code chosen, the block is of code "01".
    ClickButton(d, "BitBtnOK");
  });
  ClickButton(&F, "PanelR2LxMasterBitBtnAdd");
  EXPECT_TRUE(seen);
  ASSERT_EQ(F.List21->Store().Count(), 1);
  EXPECT_EQ(F.List21->Store().Value(0, "Kod"), "01");
}

// The payer kind's buttons have no handler: an INN of the wrong length stays "Ошибка" when
// the person is ticked until the INN changes, and the KPP stays open.
inline void PayerKindWithoutHandler(TCalcForm &F) {
  F.RadioButtonUL->click();
  F.EditINN->setText(QStringLiteral("77012345601"));
  ASSERT_EQ(TextOf(F.LabelINNInfo), "Ошибка");
  F.RadioButtonFL->click();
  EXPECT_TRUE(F.RadioButtonFL->isChecked());
  EXPECT_EQ(TextOf(F.LabelINNInfo), "Ошибка");
  EXPECT_EQ(QtToCp(F.LabelINNInfo->toolTip()), "Неверная длина");
  EXPECT_TRUE(F.EditKPP->isEnabled());
  EXPECT_FALSE(F.EditKPP->isReadOnly());
  // The next change checks it as a person's twelve digits.
  F.EditINN->setText(QStringLiteral("770123456012"));
  EXPECT_NE(QtToCp(F.LabelINNInfo->toolTip()), "Неверная длина");
}

// The section 3.5 dialog opened by the window's Add: "Отменить" 4 pixels from its bottom
// panel's right edge, "Сохранить" 4 pixels left of it.
inline void Section35ButtonsPlaced(TCalcForm &F) {
  bool seen = false;
  TScriptedUser::Get().In("FormRazdel35").Then([&seen](QDialog *d) {
    seen = true;
    QWidget *ok = ChildNamed(d, "BitBtnOK"), *cancel = ChildNamed(d, "BitBtnCancel");
    EXPECT_EQ(cancel->parentWidget()->width() - cancel->geometry().right() - 1, 4);
    EXPECT_EQ(cancel->geometry().left() - ok->geometry().right() - 1, 4);
    ClickButton(d, "BitBtnCancel");
  });
  ClickButton(&F, "PanelR35MasterLxMasterBitBtnAdd");
  EXPECT_TRUE(seen);
}

// A title date the calendar does not have is told with its field's name and cleared as the
// field is left; a real one stays as typed, without a box.
using TDateFields = std::vector<std::pair<const char *, const char *>>;
inline void ImpossibleDatesRefused(TCalcForm &F, const TDateFields &Dates) {
  for (const auto &[name, field] : Dates) {
    QLineEdit *e = F.Edit(name);
    ASSERT_NE(e, nullptr) << name;
    std::string text;
    TScriptedUser::Get().In("Внимание!").Then([&text](QDialog *b) {
      text = BoxText(b);
      b->done(mrOK);
    });
    e->setText(QStringLiteral("31.02.2013"));
    EditExitRun(e);
    EXPECT_EQ(text, "\r\"" + std::string(field) + "\" указана неверно!\r") << name;
    EXPECT_EQ(TextOf(e), "") << name;
    EXPECT_EQ(TScriptedUser::Get().Pending(), 0u) << name;
    e->setText(QStringLiteral("28.02.2013"));
    EditExitRun(e);
    EXPECT_EQ(TextOf(e), "28.02.2013") << name;
  }
}

} // namespace pfr::test
