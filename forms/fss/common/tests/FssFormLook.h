#pragma once
// How a report window reads on the screen: shown offscreen at 1366x768, a control found by name,
// whether two controls stand on one line of their page, and every tab saved as a PNG into the
// folder TOLM_GRAB_DIR names (none: nothing saved) for a look at the pictures.
#include "forms/common/Host.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fss/common/F4Report.h"
#include "forms/fss/common/FssReport.h"
#include "forms/fss/common/FssRowList.h"
#include "forms/fss/common/FssRun.h"
#include "forms/fss/common/Razdel61.h"
#include "forms/fss/common/tests/FssPrinted.h"
#include "framework/storage/LxBUse.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/WindowDump.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace fss {

// Every table's presence box ticked, so all the tables' tabs show.
inline void FormTablesTicked(TFssReport &R) {
  for (QCheckBox *c : R.findChildren<QCheckBox *>())
    if (c->objectName().endsWith(QStringLiteral("ok")))
      c->setChecked(true);
}

// Each table's presence box stands alone on its panel PanelR<x>ok at the top of its tab, above
// what it shows (ScrollBoxR<x>, or the list's PanelR<x>), and shows it only while ticked.
inline void FormPresencePanelsExpect(TFssReport &R, const std::vector<std::string> &Tables) {
  for (const std::string &x : Tables) {
    SCOPED_TRACE(x);
    auto *tick = R.findChild<QCheckBox *>(CpToQt("CheckBox" + x + "ok"));
    ASSERT_NE(tick, nullptr);
    QWidget *panel = tick->parentWidget();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(QtToCp(panel->objectName()), "Panel" + x + "ok");
    EXPECT_EQ(QtToCp(tick->text()), "Присутствует &в отчете");
    EXPECT_EQ(panel->findChildren<QWidget *>().size(), 1);
    QWidget *shown = R.findChild<QWidget *>(CpToQt("Panel" + x));
    if (!shown)
      shown = R.findChild<QWidget *>(CpToQt("ScrollBox" + x));
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(panel->isAncestorOf(shown));
    for (bool on : {true, false}) {
      tick->setChecked(on);
      EXPECT_EQ(shown->isVisibleTo(shown->parentWidget()), on);
    }
  }
}

inline void FormLookShow(TFssReport &R, const std::string &Grab = {}) {
  R.resize(1366, 768);
  R.show();
  QApplication::processEvents();
  const char *dir = std::getenv("TOLM_GRAB_DIR");
  for (int i = 0; i < R.PageControl1->count(); ++i) {
    R.PageControl1->setCurrentIndex(i);
    QApplication::processEvents();
    if (dir && !Grab.empty())
      R.grab().save(QString::fromUtf8(dir) + QStringLiteral("/") + QString::fromUtf8(Grab) +
                    QStringLiteral("-") + R.PageControl1->widget(i)->objectName() +
                    QStringLiteral(".png"));
  }
  R.PageControl1->setCurrentIndex(0);
  QApplication::processEvents();
}

inline QWidget *FormControl(TFssReport &R, const std::string &Name) {
  return R.findChild<QWidget *>(CpToQt(Name));
}

// Shown at 1366x768, every table's column heads (and the heads over groups of columns) stand
// whole on their page: each as high as its wrapped text takes at its width. Answers the number
// of heads looked at.
inline int FormHeadsWholeExpect(TFssReport &R) {
  FormTablesTicked(R);
  FormLookShow(R);
  int seen = 0;
  for (int i = 0; i < R.PageControl1->count(); ++i) {
    R.PageControl1->setCurrentIndex(i);
    QApplication::processEvents();
    for (QLabel *l : R.PageControl1->widget(i)->findChildren<QLabel *>()) {
      const QString name = l->objectName();
      if (!l->isVisible() || !name.contains(QStringLiteral("s_c")))
        continue;
      ++seen;
      EXPECT_GE(l->height(), l->heightForWidth(l->width()))
          << QtToCp(name) << " " << QtToCp(l->text());
    }
  }
  R.PageControl1->setCurrentIndex(0);
  return seen;
}

// A list's heads as the window shows them, each column at least as wide as its sample text.
inline void FormListHeadsExpect(const TFssRowList &L, const std::vector<std::string> &Heads,
                                const std::vector<std::string> &Samples) {
  // The data columns, after the row marks' column and before the filler where the list has them.
  const int first = L.Columns.PictureColumn ? 1 : 0;
  std::vector<std::string> heads;
  for (int c = first; c < L.List->columnCount() - (L.Columns.FillerColumn ? 1 : 0); ++c)
    heads.push_back(QtToCp(L.List->horizontalHeaderItem(c)->text()));
  EXPECT_EQ(heads, Heads);
  const QFontMetrics metrics(L.List->horizontalHeader()->font());
  for (size_t c = 0; c < Samples.size(); ++c)
    EXPECT_GE(L.List->columnWidth(first + int(c)), metrics.horizontalAdvance(CpToQt(Samples[c])))
        << c;
}

// The receiving organisations' list of the 2016.07 and 2017 forms: heads between blanks (the
// count and the tariffs without), each column at least as wide as its sample between blanks.
inline void FormRazdel61PaddedExpect(TFssReport &R) {
  FormListHeadsExpect(
      *R.Razdel61,
      {" Рег.№ ФСС организации ", " ИНН организации ", " ОКВЭД организации ", "Численность",
       " База ", " База(инв.) ", " Пред. ", " Пред.(инв.) ", " 1 месяц ", " 1 месяц(инв.) ",
       " 2 месяц ", " 2 месяц(инв.) ", " 3 месяц ", " 3 месяц(инв.) ", "%", "% итог."},
      {" 0000000000 ", " 000000000000 ", " 99.99.99 ", " 0000 ", " 0000000.00 ", " 0000000.00 ",
       " 0000000.00 ", " 0000000.00 ", " 0000000.00 ", " 0000000.00 ", " 0000000.00 ",
       " 0000000.00 ", " 0000000.00 ", " 0000000.00 ", " 00.00% ", " 00.00% "});
}

// Table 1.1's Add with a row selected: the new row starts as its copy, is appended, and the
// selection stays on the row that had it.
inline void FormRazdel61AddKeepsTheSelectionExpect(TFssReport &R) {
  TRazdel61 &t = *R.Razdel61;
  t.Store.Add(Razdel61Normalized({"0201234567", "7701234560", "01.11", "3", "100"}));
  t.Store.Add(Razdel61Normalized({"0301234567", "7701234560", "01.11", "2", "50"}));
  t.Show();
  t.List->selectRow(0);
  TScriptedUser &user = TScriptedUser::Get();
  user.In("FormRazdel61").Then([](QDialog *d) {
    EXPECT_EQ(TextOf(ChildNamed(d, "EditFSSNum")), "0201234567");
    ClickButton(d, "BitBtnOK");
  });
  t.ButtonAdd->click();
  EXPECT_EQ(user.Pending(), 0u);
  ASSERT_EQ(t.Store.Count(), 3);
  EXPECT_EQ(t.Store.Value(2, "П61_ФСС"), "0201234567");
  EXPECT_EQ(t.Selected(), 0);
  EXPECT_TRUE(R.Modified);
}

// The cells no row of the table fills: a read-only "X" whatever the card holds, and never
// written into it.
inline void FormFixedCellsExpect(TFssReport &R, const std::vector<std::string> &Keys) {
  TLxBase card;
  for (const std::string &k : Keys)
    card.FieldSet(k, "7");
  R.LoadFields(card);
  for (const std::string &k : Keys) {
    auto *e = qobject_cast<QLineEdit *>(FormControl(R, CellName(k)));
    ASSERT_NE(e, nullptr) << k;
    EXPECT_EQ(QtToCp(e->text()), "X") << k;
    EXPECT_TRUE(e->isReadOnly()) << k;
  }
  TLxBase saved;
  R.SaveFields(saved);
  for (const std::string &k : Keys)
    EXPECT_EQ(saved.FieldGet(k, "(absent)"), "(absent)") << k;
}

inline std::string FormLabel(TFssReport &R, const std::string &Name) {
  auto *l = qobject_cast<QLabel *>(FormControl(R, Name));
  return l ? QtToCp(l->text()) : std::string("<none>");
}

// The title page's "РАСЧЕТ" and the form's name above its fields, centred as the window dumps
// them.
inline void TitleHeadingsCentredExpect(TFssReport &R) {
  const TWindowDump d = WindowDump(&R);
  for (const char *h : {"LabelTop0", "LabelTop1"})
    EXPECT_NE(d.Line(h).find(" align=center,"), std::string::npos) << d.Line(h);
}

// The 2017 forms' tables headed on the window as their print heads them from the same labels:
// table 1's months under Months, table 3's "Сумма" without its unit, table 5's counts under
// Assessed (columns 4 to 6) and Harmful (5 and 6), its column 3 headed Workplaces and its rows
// named Rows.
inline void FormHeadsAsPrinted2017Expect(TFssReport &R, const std::string &Months,
                                         const std::string &Workplaces, const std::string &Assessed,
                                         const std::string &Harmful,
                                         const std::vector<std::string> &Rows) {
  EXPECT_EQ(FormLabel(R, "LabelT1s_c456"), Months);
  EXPECT_EQ(FormLabel(R, "LabelT3s_c3"), "4\nСумма");
  EXPECT_EQ(FormLabel(R, "LabelT5s_c2"), "3\n" + Workplaces);
  EXPECT_EQ(FormLabel(R, "LabelT5s_c345"), Assessed);
  EXPECT_EQ(FormLabel(R, "LabelT5s_c45"), Harmful);
  EXPECT_EQ(FormLabel(R, "LabelT5s_c3"), "4\nвсего");
  std::vector<std::string> rows;
  for (QLabel *l : FormControl(R, "TabSheetT5")->findChildren<QLabel *>())
    if (QtToCp(l->text()).starts_with("стр. "))
      rows.push_back(QtToCp(l->text()));
  EXPECT_EQ(rows, Rows);
}

// Whether A's middle stands within B's height (both on one page, which must be shown), and A
// left of B.
inline bool SameLineBefore(QWidget *A, QWidget *B) {
  if (!A || !B)
    return false;
  QWidget *top = A->window();
  const QRect a(A->mapTo(top, QPoint(0, 0)), A->size()), b(B->mapTo(top, QPoint(0, 0)), B->size());
  return a.center().y() >= b.top() && a.center().y() <= b.bottom() && a.right() <= b.left();
}

// Shows the tab that holds W.
inline void FormTabOf(TFssReport &R, QWidget *W) {
  for (int i = 0; i < R.PageControl1->count(); ++i)
    if (R.PageControl1->widget(i)->isAncestorOf(W)) {
      R.PageControl1->setCurrentIndex(i);
      QApplication::processEvents();
    }
}

// Each row list of the shown window writes "Ожидайте..." over itself while its columns are built
// anew, then shows its rows again: the text at each paint of the list, "|" when they are built.
inline void FormListsWaitExpect(TFssReport &R) {
  R.show();
  std::vector<TFssRowList *> lists;
  for (const auto &l : R.RowLists)
    lists.push_back(l.get());
  if (R.Razdel61)
    lists.push_back(R.Razdel61.get());
  ASSERT_FALSE(lists.empty());
  for (TFssRowList *l : lists) {
    for (QWidget *w = l->List; w && w != &R; w = w->parentWidget())
      w->setVisible(true);
    FormTabOf(R, l->List);
    std::string painted;
    TLxEventHook spy(l->List->viewport(), [&painted, l](QEvent *E) {
      if (E->type() == QEvent::Paint)
        painted += "[" + l->WaitText + "]";
      return false;
    });
    l->ColumnsDefine();
    l->Show();
    painted += "|";
    l->List->viewport()->repaint();
    EXPECT_EQ(painted, "[Ожидайте...]|[]") << l->Columns.Name;
  }
}

// The areas of the tables without a presence box by their names, each holding its table's cells
// (Areas: the area's name and a cell's).
inline void FormTableAreasExpect(TFssReport &R,
                                 const std::vector<std::pair<std::string, std::string>> &Areas) {
  for (const auto &[area, cell] : Areas) {
    QWidget *a = R.findChild<QWidget *>(CpToQt(area));
    ASSERT_NE(a, nullptr) << area;
    EXPECT_TRUE(a->isAncestorOf(FormControl(R, cell))) << area << " " << cell;
  }
}

// Each row button pressed with the focus in a cell of its table, the table switched in where it
// has a switch (Tick): the focus is still in that cell afterwards.
struct TFocusKept {
  const char *Tick, *Focused, *Button;
};
inline void RowButtonsKeepTheFocusExpect(TFssReport &R, const std::vector<TFocusKept> &Cases) {
  TLxBase empty;
  R.LoadFields(empty);
  FormLookShow(R);
  R.activateWindow();
  for (const TFocusKept &c : Cases) {
    SCOPED_TRACE(c.Button);
    if (auto *tick = qobject_cast<QCheckBox *>(FormControl(R, c.Tick)); tick && !tick->isChecked())
      tick->click();
    QWidget *cell = FormControl(R, c.Focused);
    ASSERT_NE(cell, nullptr);
    FormTabOf(R, cell);
    cell->setFocus();
    QApplication::processEvents();
    const auto focused = [&R] {
      return R.focusWidget() ? QtToCp(R.focusWidget()->objectName()) : std::string("(none)");
    };
    ASSERT_EQ(focused(), c.Focused);
    ClickButton(&R, c.Button);
    QApplication::processEvents();
    EXPECT_EQ(focused(), c.Focused);
  }
}

// Those of the 2011 to 2014 forms: table 5's "3" and table 8's "1", "4", "7" and "10".
inline const std::vector<TFocusKept> RowButtonsFocus2014 = {
    {"CheckBoxR1T5ok", "EditR1T5s4c3", "ButtonR1T5s3c2"},
    {"CheckBoxR2T8ok", "EditR2T8s2c3", "ButtonR2T8s1c2"},
    {"CheckBoxR2T8ok", "EditR2T8s5c3", "ButtonR2T8s4c2"},
    {"CheckBoxR2T8ok", "EditR2T8s8c3", "ButtonR2T8s7c2"},
    {"CheckBoxR2T8ok", "EditR2T8s9c4", "ButtonR2T8s10c2"}};

namespace look {
inline QRect RectOf(QWidget *W) { return {W->mapTo(W->window(), QPoint(0, 0)), W->size()}; }
} // namespace look

// A table laid out as two blocks side by side (tables 1 and 7 of the 2011 to 2014 forms): the
// right block under column heads of its own, the same as the left block's and on their line;
// its first row beside the left block's first rows, right of the left block's last row.
inline void FormSideBlocksExpect(TFssReport &R, const std::string &Page, const std::string &Stem,
                                 const std::string &LeftLast, const std::string &RightFirst) {
  SCOPED_TRACE(Page);
  QWidget *first = FormControl(R, "Label" + Stem + "1c1"),
          *last = FormControl(R, "Label" + Stem + LeftLast + "c1"),
          *right = FormControl(R, "Label" + Stem + RightFirst + "c1");
  ASSERT_TRUE(first && last && right);
  FormTabOf(R, first);
  // Column heads are named after the table and the form's column (LabelR1T1s_c3).
  const std::string heads = "Label" + Page.substr(std::string_view("TabSheet").size()) + "s_c";
  int columns = 1;
  for (;; ++columns) {
    QWidget *head = FormControl(R, heads + StrOfInt(columns));
    QWidget *twin = FormControl(R, heads + StrOfInt(columns) + "_Right");
    if (!head)
      break;
    ASSERT_NE(twin, nullptr) << columns;
    EXPECT_EQ(FormLabel(R, heads + StrOfInt(columns) + "_Right"),
              FormLabel(R, heads + StrOfInt(columns)));
    EXPECT_EQ(look::RectOf(twin).top(), look::RectOf(head).top()) << columns;
    EXPECT_GT(look::RectOf(twin).left(), look::RectOf(head).right()) << columns;
  }
  EXPECT_GE(columns, 4);
  QWidget *leftEnd = FormControl(R, heads + StrOfInt(columns - 1));
  EXPECT_GT(look::RectOf(right).left(), look::RectOf(leftEnd).right());
  EXPECT_LT(look::RectOf(right).top(), look::RectOf(last).top());
  EXPECT_LT(look::RectOf(first).top(), look::RectOf(last).top());
  EXPECT_LT(look::RectOf(last).left(), look::RectOf(right).left());
}

// Table 2's accrual codes in a panel of their own, named as the form names it (empty: unnamed),
// under its heading label, beside the table or under it: each code's field grey between its
// disabled "Начисления" button and its clear button.
inline void FormCodesPanelExpect(TFssReport &R, const std::string &Panel, const std::string &Label,
                                 bool Beside) {
  QWidget *first = FormControl(R, "EditNS1");
  ASSERT_NE(first, nullptr);
  FormTabOf(R, first);
  QWidget *panel = first->parentWidget();
  EXPECT_EQ(QtToCp(panel->objectName()), Panel);
  const std::string heading = "Начисления, по которым импортируются данные из программы \"Мирван\"";
  QLabel *head = nullptr;
  for (QLabel *l : panel->findChildren<QLabel *>())
    if (QtToCp(l->text()) == heading)
      head = l;
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(QtToCp(head->objectName()), Label);
  // The heading no longer stands as a column head of the table's grid.
  for (QLabel *l : FormControl(R, "TabSheetR1T2")->findChildren<QLabel *>())
    if (l->objectName().contains(QStringLiteral("s_c"))) {
      EXPECT_NE(QtToCp(l->text()), heading);
    }
  for (const char *n : {"1", "2", "3", "4", "5", "6", "8", "9", "10", "11"}) {
    SCOPED_TRACE(n);
    auto *button = qobject_cast<QPushButton *>(FormControl(R, std::string("ButtonNS") + n));
    QWidget *edit = FormControl(R, std::string("EditNS") + n),
            *clear = FormControl(R, std::string("BitBtnNS") + n + "Clear");
    ASSERT_TRUE(button && edit && clear);
    for (QWidget *w : {static_cast<QWidget *>(button), edit, clear})
      EXPECT_EQ(w->parentWidget(), panel);
    EXPECT_EQ(QtToCp(button->text()), "Начисления");
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(SameLineBefore(button, edit));
    EXPECT_TRUE(SameLineBefore(edit, clear));
    EXPECT_LT(look::RectOf(head).top(), look::RectOf(edit).top());
  }
  QWidget *row12 = FormControl(R, "EditR1T2s12c4");
  ASSERT_NE(row12, nullptr);
  if (Beside)
    EXPECT_GT(look::RectOf(panel).left(), look::RectOf(row12).right());
  else
    EXPECT_GT(look::RectOf(panel).top(), look::RectOf(row12).bottom());
}

// The legal-form pair captioned by its own two buttons alone, no word before it ("Плательщик" is
// none of the form's): beside the registration number, or on a line of its own.
inline void FormPayerLineExpect(TFssReport &R, bool BesideRegNum) {
  QWidget *ul = FormControl(R, "RadioButtonUL"), *fl = FormControl(R, "RadioButtonFL");
  ASSERT_TRUE(ul && fl);
  FormTabOf(R, ul);
  EXPECT_EQ(QtToCp(static_cast<QRadioButton *>(ul)->text()), "Юридическое лицо");
  EXPECT_EQ(QtToCp(static_cast<QRadioButton *>(fl)->text()), "Физическое лицо");
  EXPECT_TRUE(SameLineBefore(ul, fl));
  std::vector<std::string> before;
  for (QLabel *l : FormControl(R, "TabSheetMain")->findChildren<QLabel *>()) {
    EXPECT_NE(QtToCp(l->text()), "Плательщик");
    if (l->isVisible() && !l->text().isEmpty() && SameLineBefore(l, ul))
      before.push_back(QtToCp(l->text()));
  }
  std::ranges::sort(before);
  const std::vector<std::string> number = {"/", "Регистрационный номер страхователя"};
  EXPECT_EQ(before, BesideRegNum ? number : std::vector<std::string>());
  EXPECT_EQ(SameLineBefore(FormControl(R, "EditStrNumObos"), ul), BesideRegNum);
}

// The 2011 to 2014 windows as their forms lay them out: tables 1 and 7 in two blocks (rows 1 to
// 11 and 12 to 20; 1 to 9 and 10 to 16), table 2's codes in their panel, the legal-form pair.
inline void FormBlocksCodesAndPayerExpect(TFssReport &R, const std::string &Panel,
                                          const std::string &Label, bool Beside,
                                          bool PayerBesideRegNum) {
  FormLookShow(R);
  FormSideBlocksExpect(R, "TabSheetR1T1", "R1T1s", "11", "12");
  FormSideBlocksExpect(R, "TabSheetR2T7", "R2T7s", "9", "10");
  FormTablesTicked(R);
  FormCodesPanelExpect(R, Panel, Label, Beside);
  FormPayerLineExpect(R, PayerBesideRegNum);
}

// The address directory taken out of SysDll, and the boxes that say it is missing as the window
// opens (the organisation's fill and the defaults) scripted: each closes and counts in Missing.
// The step is given back for the boxes of later address steps.
inline std::function<void(QDialog *)> AddressDirectoryRemoved(const std::string &SysDll,
                                                              int &Missing) {
  std::filesystem::remove(OsNativePath(SysDll + "AddrDir08a.so"));
  const auto box = [&Missing](QDialog *b) {
    Missing += BoxText(b).find("AddrDir08a") != std::string::npos;
    b->done(mrCancel);
  };
  TScriptedUser::Get().In("Внимание!").Then(box).In("Внимание!").Then(box);
  return box;
}

// A list with two rows as the window shows it: before its first data column a column of 16
// pixels without head (the list's column 0, or its side head) holds each row's mark (or, not
// Pictured, nothing) and no text, and each total (where the list has them) stands whole under
// its own column, also when the list is scrolled sideways.
inline void FormListRowMarksExpect(TFssReport &R, TFssRowList &L,
                                   const std::vector<std::string> &Row, bool Pictured = true) {
  L.Store.Add(Row);
  L.Store.Add(Row);
  L.Show();
  R.resize(1366, 768);
  R.show();
  FormTabOf(R, L.List);
  ASSERT_TRUE(L.List->isVisible());
  const bool own = L.Columns.PictureColumn;
  if (own) {
    EXPECT_TRUE(L.List->verticalHeader()->isHidden());
    EXPECT_EQ(L.List->columnWidth(0), 16);
    EXPECT_TRUE(L.List->horizontalHeaderItem(0)->text().isEmpty());
  } else
    EXPECT_EQ(L.List->verticalHeader()->width(), 16);
  for (int r = 0; r < 2; ++r) {
    const QTableWidgetItem *mark = own ? L.List->item(r, 0) : L.List->verticalHeaderItem(r);
    ASSERT_NE(mark, nullptr) << r;
    EXPECT_TRUE(mark->text().isEmpty()) << r;
    EXPECT_EQ(mark->icon().isNull(), !Pictured) << r;
  }
  if (!L.Totals)
    return; // a list without a totals line
  const auto left = [&R](const QTableWidget *T, int C) {
    return T->viewport()->mapTo(&R, QPoint(T->columnViewportPosition(C), 0)).x();
  };
  for (int c = 0; c < L.List->columnCount(); ++c)
    EXPECT_EQ(left(L.Totals, c), left(L.List, c)) << c;
  // The totals line stands whole, under the list's scroll bar when the columns need one.
  EXPECT_GE(L.Totals->viewport()->height(), L.Totals->rowHeight(0));
  L.List->horizontalScrollBar()->setValue(L.List->horizontalScrollBar()->maximum());
  EXPECT_EQ(left(L.Totals, 0), left(L.List, 0));
}

// A list's columns as the window shows them: with Picture, a 16-pixel column 0 without head
// before the data and no side head; with Filler, a 10-pixel column without head or values after
// the last data column.
inline void FormListEdgeColumnsExpect(TFssReport &R, const std::string &Name, bool Picture,
                                      bool Filler) {
  auto *list = R.findChild<QTableWidget *>(CpToQt("List" + Name));
  ASSERT_NE(list, nullptr) << Name;
  const TFssRowList *l = R.RowList(Name);
  if (!l && Name == "R2T61")
    l = R.Razdel61.get();
  ASSERT_NE(l, nullptr) << Name;
  const int data = int(l->Columns.Captions.size());
  ASSERT_EQ(list->columnCount(), data + (Picture ? 1 : 0) + (Filler ? 1 : 0)) << Name;
  EXPECT_EQ(list->verticalHeader()->isHidden(), Picture) << Name;
  const auto headEmpty = [list](int C) {
    const QTableWidgetItem *h = list->horizontalHeaderItem(C);
    return !h || h->text().isEmpty();
  };
  if (Picture) {
    EXPECT_EQ(list->columnWidth(0), 16) << Name;
    EXPECT_TRUE(headEmpty(0)) << Name;
  }
  if (Filler) {
    const int last = list->columnCount() - 1;
    EXPECT_EQ(list->columnWidth(last), 10) << Name;
    EXPECT_TRUE(headEmpty(last)) << Name;
    for (int r = 0; r < list->rowCount(); ++r)
      EXPECT_TRUE(!list->item(r, last) || list->item(r, last)->text().isEmpty()) << Name << r;
  }
}

// A list's columns fill its width: the columns with a share (Shares, per data column; 0 for one
// as wide as its sample) divide what the others and the 10-pixel filler column or margin after
// the last column leave, so that a wider window widens them alone, each by its part.
inline void FormListSharesExpect(TFssReport &R, TFssRowList &L, std::vector<int> Shares,
                                 int From = 1800, int To = 2200) {
  if (L.Columns.PictureColumn)
    Shares.insert(Shares.begin(), 0);
  if (L.Columns.FillerColumn)
    Shares.push_back(0);
  const int margin = L.Columns.FillerColumn ? 0 : 10;
  ASSERT_EQ(size_t(L.List->columnCount()), Shares.size());
  const int all = std::accumulate(Shares.begin(), Shares.end(), 0);
  const auto widths = [&](int Width) {
    R.resize(Width, 768);
    R.show();
    FormTabOf(R, L.List);
    QApplication::processEvents();
    std::vector<int> w;
    for (int c = 0; c < L.List->columnCount(); ++c)
      w.push_back(L.List->columnWidth(c));
    EXPECT_EQ(std::accumulate(w.begin(), w.end(), 0) + margin, L.List->viewport()->width())
        << Width;
    return std::pair{w, L.List->viewport()->width()};
  };
  const auto [narrow, from] = widths(From);
  const auto [wide, to] = widths(To);
  // The last share also takes the pixels the division leaves; the sums above hold it.
  const size_t after = size_t(
      std::find_if(Shares.rbegin(), Shares.rend(), [](int S) { return S > 0; }) - Shares.rbegin());
  for (size_t c = 0; c + 1 + after < Shares.size(); ++c)
    EXPECT_NEAR(wide[c] - narrow[c], (to - from) * Shares[c] / all, 1) << c;
}

// A list's date column shows the stored text with its characters moved, a date or not
// ("20160231" as "31.02.2016"); an empty one stays empty.
inline void FormListDatesMovedExpect(TFssRowList &L, size_t Column, std::vector<std::string> Row) {
  for (const auto &[stored, shown] :
       {std::pair{"20160701", "01.07.2016"}, {"20160231", "31.02.2016"}, {"", ""}}) {
    Row[Column] = stored;
    L.Store.Clear();
    L.Store.Add(Row);
    L.Show();
    const int at = int(Column) + (L.Columns.PictureColumn ? 1 : 0);
    EXPECT_EQ(QtToCp(L.List->item(0, at)->text()), shown) << stored;
  }
}

// Table 5 of the 2011 to 2013 forms headed as their labels: "В том числе" over the columns 6
// to 20 and above the five kinds, the columns' heads with the form's word breaks.
inline void FormTable5HeadsAsLabelledExpect(TFssReport &R) {
  FormTablesTicked(R);
  R.resize(1366, 768);
  R.show();
  FormTabOf(R, FormControl(R, "EditR1T5s1c6"));
  const auto span = [&R](const std::string &Head) {
    QWidget *h = FormControl(R, Head);
    const int left = h ? h->mapTo(&R, QPoint(0, 0)).x() : 0;
    return std::pair{left, left + (h ? h->width() : 0)};
  };
  const auto middle = [&R](const std::string &Cell) {
    QWidget *c = FormControl(R, Cell);
    return c ? c->mapTo(&R, QPoint(c->width() / 2, 0)).x() : -1;
  };
  EXPECT_EQ(FormLabel(R, "LabelR1T5s_c67891011121314151617181920"), "В том числе");
  const auto [left, right] = span("LabelR1T5s_c67891011121314151617181920");
  for (const char *cell : {"EditR1T5s1c6", "EditR1T5s1c12", "EditR1T5s1c20"})
    EXPECT_TRUE(middle(cell) >= left && middle(cell) <= right) << cell;
  EXPECT_FALSE(middle("EditR1T5s1c5") >= left && middle("EditR1T5s1c5") <= right);
  QWidget *over = FormControl(R, "LabelR1T5s_c67891011121314151617181920"),
          *kind = FormControl(R, "LabelR1T5s_c678");
  ASSERT_NE(kind, nullptr);
  EXPECT_EQ(FormLabel(R, "LabelR1T5s_c678"), "Чернобыльская АЭС");
  EXPECT_LT(over->mapTo(&R, QPoint(0, 0)).y(), kind->mapTo(&R, QPoint(0, 0)).y());
  EXPECT_EQ(FormLabel(R, "LabelR1T5s_c345"), "Всего");
  for (const auto &[head, text] : {std::pair{"LabelR1T5s_c3", "число получа- телей"},
                                   {"LabelR1T5s_c4", "коли- чество дней, выплат, пособий"},
                                   {"LabelR1T5s_c5", "расходы (сумма)"},
                                   {"LabelR1T5s_c18", "число получа- телей"},
                                   {"LabelR1T5s_c19", "коли- чество дней"}})
    EXPECT_EQ(FormLabel(R, head), text) << head;
}

// Each table's presence mark, with its heading and a cell: unticked, the cell is hidden and
// the heading stays on the page; a row button beside its cell stays in the same line.
struct TTickedTable {
  std::string Tick, Heading, Cell, Button;
};
inline void FormHeadingsStayExpect(TFssReport &R, const std::vector<TTickedTable> &Tables) {
  FormLookShow(R);
  for (const TTickedTable &t : Tables) {
    SCOPED_TRACE(t.Tick);
    auto *box = static_cast<QCheckBox *>(FormControl(R, t.Tick));
    FormTabOf(R, box);
    box->setChecked(false);
    QApplication::processEvents();
    EXPECT_FALSE(FormControl(R, t.Cell)->isVisible());
    EXPECT_TRUE(FormControl(R, t.Heading)->isVisible());
    box->setChecked(true);
    QApplication::processEvents();
    EXPECT_TRUE(FormControl(R, t.Cell)->isVisible());
    EXPECT_TRUE(SameLineBefore(FormControl(R, t.Button), FormControl(R, t.Cell))) << t.Button;
  }
}

// A row of a table tab as the form reads: its name label (Text; any text when empty), its code
// label or row button, then its cell, on one line.
struct TFormLineLook {
  const char *Name, *Text, *Cell, *Button;
};
inline void FormLinesExpect(TFssReport &R, const std::vector<TFormLineLook> &Lines) {
  for (const TFormLineLook &l : Lines) {
    if (*l.Text)
      EXPECT_EQ(FormLabel(R, l.Name), l.Text) << l.Name;
    else
      EXPECT_FALSE(FormLabel(R, l.Name).empty()) << l.Name;
    QWidget *cell = FormControl(R, l.Cell), *button = FormControl(R, l.Button);
    ASSERT_NE(cell, nullptr) << l.Cell;
    FormTabOf(R, cell);
    EXPECT_TRUE(SameLineBefore(FormControl(R, l.Name), button)) << l.Name;
    EXPECT_TRUE(SameLineBefore(button, cell)) << l.Button;
  }
}

// Whether the tab Page holds a label reading Text.
inline bool FormPageHasLabel(TFssReport &R, const std::string &Page, const std::string &Text) {
  QWidget *page = FormControl(R, Page);
  if (!page)
    return false;
  const QList<QLabel *> labels = page->findChildren<QLabel *>();
  return std::any_of(labels.begin(), labels.end(),
                     [&Text](const QLabel *L) { return QtToCp(L->text()) == Text; });
}

// Cells the form captions one by one: each caption's label (Name) reads Text and stands on its
// cell's line before it.
struct TCellCaptionLook {
  const char *Name, *Text, *Cell;
};
inline void FormCellCaptionsExpect(TFssReport &R, const std::vector<TCellCaptionLook> &Captions) {
  FormTablesTicked(R);
  R.resize(1366, 768);
  R.show();
  for (const TCellCaptionLook &c : Captions) {
    QWidget *cell = FormControl(R, c.Cell);
    ASSERT_NE(cell, nullptr) << c.Cell;
    FormTabOf(R, cell);
    EXPECT_EQ(FormLabel(R, c.Name), c.Text) << c.Name;
    EXPECT_TRUE(SameLineBefore(FormControl(R, c.Name), cell)) << c.Name;
  }
}

// Table 6 of the 2011 to 2013 forms: the payments' head over the charged ones' head, that over
// "всего" and the disabled's part; the surcharge's head over its date and percent; no head
// stands over a column it does not name.
inline void FormTable6HeadsGroupedExpect(TFssReport &R) {
  R.resize(1366, 768);
  R.show();
  FormTabOf(R, FormControl(R, "EditR2T6s1c3"));
  const auto middle = [&R](const std::string &Cell) {
    QWidget *c = FormControl(R, "EditR2T6s1c" + Cell);
    return c ? c->mapTo(&R, QPoint(c->width() / 2, 0)).x() : -1;
  };
  const std::vector<std::tuple<const char *, const char *, std::vector<std::string>>> groups = {
      {"LabelR2T6s_c345", "Выплаты и иные вознаграждения в пользу работников", {"3", "4", "5"}},
      {"LabelR2T6s_c34", "на которые начисляются страховые взносы", {"3", "4"}},
      {"LabelR2T6s_c89", "Надбавка к страховому тарифу", {"8", "9"}}};
  for (const auto &[name, text, under] : groups) {
    EXPECT_EQ(FormLabel(R, name), text) << name;
    QWidget *g = FormControl(R, name);
    ASSERT_NE(g, nullptr) << name;
    const int left = g->mapTo(&R, QPoint(0, 0)).x(), right = left + g->width();
    for (int c = 3; c <= 10; ++c) {
      const std::string cell = StrOfInt(c);
      EXPECT_EQ(middle(cell) >= left && middle(cell) <= right,
                std::ranges::find(under, cell) != under.end())
          << name << " c" << cell;
    }
  }
  EXPECT_LT(FormControl(R, "LabelR2T6s_c345")->mapTo(&R, QPoint(0, 0)).y(),
            FormControl(R, "LabelR2T6s_c34")->mapTo(&R, QPoint(0, 0)).y());
  for (const char *head : {"всего", "дата установ- ления", "процент (%)"})
    EXPECT_TRUE(FormPageHasLabel(R, "TabSheetR2T6", head)) << head;
  EXPECT_FALSE(
      FormPageHasLabel(R, "TabSheetR2T6", "Надбавка к страховому тарифу: дата установ- ления"));
}

// Table 4.2's register entry of the 2012 and 2013 forms: its name as the form's label, its date
// and number each by its own caption under the table's two periods.
inline void FormRegister42CaptionedExpect(TFssReport &R) {
  FormCellCaptionsExpect(
      R, {{"LabelR1T42s5c3", "Дата записи в реестре акредитованных организаций", "EditR1T42s5c3"},
          {"LabelR1T42s5c4", "№ записи в реестре акредитованных организаций", "EditR1T42s5c4"}});
  EXPECT_EQ(FormLabel(R, "LabelR1T42s5c1"),
            "Сведения из реестра аккредитованных организаций, осуществляющих деятельность в "
            "области информационных технологий <*>");
}

// The print that Печать writes as Rtf, once the viewer it starts has noted Started.
inline std::function<std::string()> PrintedThroughButton(TFssReport &R, const std::string &Started,
                                                         const std::string &Rtf) {
  return [&R, Started, Rtf] {
    ClickButton(&R, "BitBtnRtf");
    EXPECT_TRUE(QTest::qWaitFor([&] { return OsFileExists(Started); }, 5000));
    return FileBytes(Rtf);
  };
}

// The register entry of table 4 (4.2 of the 2014 form) as the window shows it and Print prints
// it: the date and number each captioned before its cell as the page heads their columns, the
// line named Name as the page names it.
inline void FormRegister42AsPrintedExpect(
    TFssReport &R, const std::function<std::string()> &Print,
    const std::string &Name = "Сведения из реестра аккредитованных организаций, осуществляющих "
                              "деятельность в области информационных технологий**") {
  const std::string date = "Дата записи в реестре акредитованных организаций",
                    number = "№ записи в реестре акредитованных организаций";
  FormCellCaptionsExpect(R, {{"LabelR1T42s5c3", date.c_str(), "EditR1T42s5c3"},
                             {"LabelR1T42s5c4", number.c_str(), "EditR1T42s5c4"}});
  const std::string name = FormLabel(R, "LabelR1T42s5c1");
  EXPECT_EQ(name, Name);
  static_cast<QLineEdit *>(FormControl(R, "EditR1T42s5c3"))->setText(QStringLiteral("01.02.2015"));
  static_cast<QLineEdit *>(FormControl(R, "EditR1T42s5c4"))->setText(QStringLiteral("A-1"));
  const std::string printed = Print();
  EXPECT_EQ(RowCellsOf(printed, "Таблица 4", date), "||" + date + "|" + number + "|");
  EXPECT_EQ(RowCellsOf(printed, "Таблица 4", name), name + "|5|01.02.2015|A-1|");
}

// Table 2 of the 2011 to 2013 forms: each count of cases or recipients captioned beside its
// row's name, before the row's code; the expenses' columns "Всего" and the federal budget's
// part under one head "Расходы", which no other column stands under.
inline void FormTable2CountsCaptionedExpect(TFssReport &R, const std::vector<int> &CaseRows) {
  std::vector<int> rows = CaseRows;
  rows.insert(rows.end(), {7, 8, 9});
  // A row of cases the form does not count has neither the caption nor the cell.
  for (int row : {1, 2, 3, 4})
    if (std::ranges::find(rows, row) == rows.end()) {
      EXPECT_EQ(FormControl(R, "LabelR1T2s" + StrOfInt(row) + "c1"), nullptr) << row;
      EXPECT_EQ(FormControl(R, "EditR1T2s" + StrOfInt(row) + "c1"), nullptr) << row;
    }
  std::vector<std::string> labels, cells;
  for (int row : rows) {
    labels.push_back("LabelR1T2s" + StrOfInt(row) + "c1");
    cells.push_back("EditR1T2s" + StrOfInt(row) + "c1");
  }
  std::vector<TCellCaptionLook> looks;
  for (size_t i = 0; i < rows.size(); ++i)
    looks.push_back({labels[i].c_str(), rows[i] < 7 ? "число случаев" : "количество получателей",
                     cells[i].c_str()});
  FormCellCaptionsExpect(R, looks);
  // The count stands before the row's code, or the button that computes the row.
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string row = "R1T2s" + StrOfInt(rows[i]);
    QWidget *code = FormControl(R, "Label" + row + "c2");
    EXPECT_TRUE(SameLineBefore(FormControl(R, cells[i]),
                               code ? code : FormControl(R, "Button" + row + "c2")))
        << cells[i];
  }
  EXPECT_FALSE(FormPageHasLabel(R, "TabSheetR1T2", "Число случаев (количество получателей)"));
  EXPECT_FALSE(FormPageHasLabel(R, "TabSheetR1T2", "Расходы: всего"));
  EXPECT_TRUE(FormPageHasLabel(R, "TabSheetR1T2", "Всего"));
  EXPECT_EQ(FormLabel(R, "LabelR1T2s_c45"), "Расходы");
  QWidget *group = FormControl(R, "LabelR1T2s_c45");
  ASSERT_NE(group, nullptr);
  const int left = group->mapTo(&R, QPoint(0, 0)).x(), right = left + group->width();
  const auto middle = [&R](const char *Cell) {
    QWidget *c = FormControl(R, Cell);
    return c ? c->mapTo(&R, QPoint(c->width() / 2, 0)).x() : -1;
  };
  for (const auto &[cell, under] :
       {std::pair{"EditR1T2s1c4", true}, {"EditR1T2s1c5", true}, {"EditR1T2s1c3", false}})
    EXPECT_EQ(middle(cell) >= left && middle(cell) <= right, under) << cell;
}

// The tabs' captions left to right.
inline std::vector<std::string> FormTabs(TFssReport &R) {
  std::vector<std::string> tabs;
  for (int i = 0; i < R.PageControl1->count(); ++i)
    tabs.push_back(QtToCp(R.PageControl1->tabText(i)));
  return tabs;
}

// Where a control's top stands on the window shown at 1366 by 768 (-1: no such control).
inline int FormTopOf(TFssReport &R, const char *Name) {
  if (!R.isVisible()) {
    R.resize(1366, 768);
    R.show();
  }
  QWidget *w = R.Control(Name);
  return w ? w->mapTo(&R, QPoint(0, 0)).y() : -1;
}

// The controls stand from the top of the window in the order given, each on a line of its own.
inline void FormLinesTopDownExpect(TFssReport &R, const std::vector<const char *> &Order) {
  int above = -1;
  for (const char *name : Order) {
    const int y = FormTopOf(R, name);
    EXPECT_GT(y, above) << name;
    above = y;
  }
}

// The address line led by "Адрес по КЛАДР" in the caption's place, then the line and its clear
// button, with no caption "Адрес".
inline void FormAddressLedByItsButtonExpect(TFssReport &R) {
  FormTopOf(R, "EditARus"); // shows the window
  FormTabOf(R, R.Control("EditARus"));
  QWidget *kladr = R.Control("ButtonARus"), *line = R.Control("EditARus"),
          *clear = R.Control("BitBtnARusClear");
  auto *button = qobject_cast<QPushButton *>(kladr);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(QtToCp(button->text()), "Адрес по КЛАДР");
  EXPECT_TRUE(SameLineBefore(kladr, line));
  EXPECT_TRUE(SameLineBefore(line, clear));
  for (QLabel *l : R.PageControl1->widget(0)->findChildren<QLabel *>())
    EXPECT_NE(QtToCp(l->text()), "Адрес");
}

// The older forms' address line, led by its button; the representative's document label by the
// form's name, shown and hidden with its field as Shown tells for each signer item.
inline void FormAddressAndSignerDocExpect(TFssReport &R, const std::string &DocLabel,
                                          const std::vector<bool> &Shown) {
  FormAddressLedByItsButtonExpect(R);
  EXPECT_EQ(FormLabel(R, DocLabel), "Документ, подтверждающий полномочия представителя");
  EXPECT_EQ(FormControl(R, "LabelDocUpoln"),
            DocLabel == "LabelDocUpoln" ? FormControl(R, DocLabel) : nullptr);
  auto *signers = qobject_cast<QComboBox *>(R.Control("ComboBoxUpoln"));
  ASSERT_NE(signers, nullptr);
  ASSERT_EQ(size_t(signers->count()), Shown.size());
  for (int i = int(Shown.size()) - 1; i >= 0; --i) {
    signers->setCurrentIndex(i);
    EXPECT_EQ(FormControl(R, DocLabel)->isVisible(), Shown[size_t(i)]) << i;
    EXPECT_EQ(R.Control("EditDocUpoln")->isVisible(), Shown[size_t(i)]) << i;
  }
}

// Table 3.1's persons against the title's disabled workers ("ИНВ" 2, cipher 051): read without
// persons the check shows no count; once the last person was deleted it shows the list's "0".
inline void FormCheckCountsEmptiedListExpect(TFssReport &R, const TFssEdition &E,
                                             const std::string &Year) {
  const std::string bar(1, '\xA6');
  const auto errorsOf = [&] {
    R.TitleSet("ГОД", Year);
    R.TitleSet("Шифр1", "051");
    R.TitleSet("ИНВ", "2");
    std::string errors;
    TScriptedUser::Get().In("Ошибки").Then([&errors](QDialog *w) {
      if (auto *memo = w->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain")))
        errors = QtToCp(memo->toPlainText());
      w->done(mrCancel);
    });
    EXPECT_FALSE(E.Check(R, false));
    EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
    return errors;
  };
  const auto countLine = [&bar](const std::string &Count) {
    return bar + StrPadLeft(Count, ' ', 28) + bar + "= " + bar + StrPadRight("2", ' ', 30) + bar;
  };
  TLxBase empty;
  R.LoadFields(empty);
  EXPECT_NE(errorsOf().find(countLine("")), std::string::npos);
  TLxBase card;
  card.ItemAdd("П3_1_Ф", "ПЕТРОВ");
  card.ItemAdd("П3_1_У", "100.00");
  R.LoadFields(card);
  R.RowList("R1T31")->List->selectRow(0);
  TScriptedUser::Get().In("Внимание!").Answer(mrOK);
  ClickButton(&R, "PanelR1T31LxMasterBitBtnDel");
  const std::string errors = errorsOf();
  EXPECT_NE(errors.find(countLine("0")), std::string::npos) << errors;
  EXPECT_EQ(errors.find(countLine("")), std::string::npos);
}

// The bottom buttons left to right, each "name caption", and whether each lies on the window.
inline std::vector<std::string> FormBottomRow(TFssReport &R) {
  std::vector<std::pair<int, std::string>> row;
  for (QPushButton *b : R.findChildren<QPushButton *>())
    if ((b->parentWidget() == &R ||
         b->parentWidget()->objectName() == QLatin1String("PanelDown")) &&
        b->isVisible()) {
      const QRect at(b->mapTo(&R, QPoint(0, 0)), b->size());
      row.push_back({at.left(), QtToCp(b->objectName()) + " " + QtToCp(b->text()) +
                                    (R.rect().contains(at) ? "" : " (off the window)")});
    }
  std::sort(row.begin(), row.end());
  std::vector<std::string> names;
  for (const auto &[x, name] : row)
    names.push_back(name);
  return names;
}

// What typing gives in a title field: each field with the keys typed and the text they leave.
struct TTypedLook {
  const char *Name, *Typed, *Shown;
};
inline void FormTypingExpect(TFssReport &R, const std::vector<TTypedLook> &Fields) {
  for (const TTypedLook &f : Fields) {
    auto *e = R.findChild<QLineEdit *>(CpToQt(f.Name));
    ASSERT_NE(e, nullptr) << f.Name;
    e->clear();
    QTest::keyClicks(e, CpToQt(f.Typed));
    EXPECT_EQ(QtToCp(e->text()), f.Shown) << f.Name;
  }
}

// What typing and then leaving a field gives: each field with the keys typed, the text they
// leave while the field has the focus, and the text it keeps once left.
struct TTypedLeftLook {
  const char *Name, *Typed, *Shown, *Left;
};
inline void FormTypedAndLeftExpect(TFssReport &R, const std::vector<TTypedLeftLook> &Fields) {
  for (const TTypedLeftLook &f : Fields) {
    SCOPED_TRACE(std::string(f.Name) + " " + f.Typed);
    auto *e = R.findChild<QLineEdit *>(CpToQt(f.Name));
    ASSERT_NE(e, nullptr);
    e->clear();
    QTest::keyClicks(e, CpToQt(f.Typed));
    EXPECT_EQ(QtToCp(e->text()), f.Shown);
    EditExitRun(e);
    EXPECT_EQ(QtToCp(e->text()), f.Left);
  }
}

// A date typed into Cell and left: what it shows then and the field its refusing box names
// (null: no box).
struct TDateTyped {
  const char *Cell, *Typed, *Shown, *Named;
};
inline void FormDatesRefusedExpect(TFssReport &R, const std::vector<TDateTyped> &Cases) {
  for (const TDateTyped &c : Cases) {
    SCOPED_TRACE(c.Cell);
    std::vector<std::string> boxes;
    TScriptedUser::Get().In("Внимание!").Then([&boxes](QDialog *b) {
      boxes.push_back(BoxText(b));
      b->done(mrOK);
    });
    auto *e = R.findChild<QLineEdit *>(CpToQt(c.Cell));
    ASSERT_NE(e, nullptr);
    e->clear();
    QTest::keyClicks(e, CpToQt(c.Typed));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(e, &out);
    EXPECT_EQ(QtToCp(e->text()), c.Shown);
    if (c.Named) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0], std::string("\rДата указана неверно!\r\"") + c.Named + "\"\r");
    } else {
      EXPECT_TRUE(boxes.empty());
    }
    TScriptedUser::Get().Reset();
  }
}

// Table 6's rate (Key) holds one decimal as typed, but a digit typed over a selection always
// goes in, so a loaded "2.55" can be retyped in place; a point outside the selection never does,
// nor a second minus.
inline void FormRateOverSelectionExpect(TFssReport &R, const std::string &Key = "T6s5k3") {
  const struct {
    const char *Loaded;
    int Start, Length;
    const char *Typed, *Shown;
  } cases[] = {
      // the first decimal selected, the second stays behind it
      {"2.55", 2, 1, "7", "2.75"},
      // the second decimal selected
      {"2.55", 3, 1, "7", "2.57"},
      // at the end, nothing selected: refused
      {"2.55", 4, 0, "7", "2.55"},
      // a point outside the selection: refused
      {"2.55", 0, 1, ".", "2.55"},
      // over the point itself
      {"2.55", 1, 1, "7", "2755"},
      // a minus at the start only, and only one
      {"2.5", 0, 0, "-", "-2.5"},
      {"2.5", 1, 0, "-", "2.5"},
      {"-2.5", 0, 0, "-", "-2.5"},
  };
  for (const auto &c : cases) {
    TLxBase card;
    card.FieldSet(Key, c.Loaded);
    R.LoadFields(card);
    auto *rate = R.findChild<QLineEdit *>(CpToQt("EditR2" + Key));
    ASSERT_NE(rate, nullptr);
    ASSERT_EQ(QtToCp(rate->text()), c.Loaded);
    if (c.Length)
      rate->setSelection(c.Start, c.Length);
    else
      rate->setCursorPosition(c.Start);
    QTest::keyClicks(rate, CpToQt(c.Typed));
    EXPECT_EQ(QtToCp(rate->text()), c.Shown)
        << c.Loaded << " " << c.Start << "+" << c.Length << " " << c.Typed;
  }
}

// Table 5's total row (Row as the check names it) in columns 12 and 14 is held against row 1
// alone: the value required is row 1's text as it stands, an empty one empty; the totals of
// several rows start from "0". Lines: the check's listing over T5s1c14 "2.5", T5s9c14 "2.50".
inline void Table5RowOneTotalsExpect(const std::vector<std::string> &Lines,
                                     const std::string &Row) {
  const auto after = [&Lines](const std::string &First) {
    const auto it = std::find(Lines.begin(), Lines.end(), First);
    return it == Lines.end() || Lines.end() - it < 3 ? std::string() : *(it + 2);
  };
  const auto value = [](const std::string &Found, const std::string &Required) {
    return "  ¦       ¦" + StrPadLeft(Found, ' ', 28) + "¦= ¦" + StrPadRight(Required, ' ', 30) +
           "¦ВЕРНО";
  };
  const std::string head = "¦       ¦Ф-4 табл. 5 строка " + Row + " графа  ¦= ¦";
  EXPECT_EQ(after("27" + head + "Ф-4 табл. 5 строка 1 графа 12 ¦"), value("", ""));
  EXPECT_EQ(after("28" + head + "Ф-4 табл. 5 строка 1 графа 14 ¦"), value("2.50", "2.5"));
  EXPECT_EQ(after("31" + head + "Ф-4 табл. 5 сумма строк 1 и 2 ¦"), value("", "0"));
}

// A field on the button face's colour, as the closed ones are.
// Button's state while the file window opened by "XML" stands (the check's errors passed over),
// and after it: "off, on" where the form keeps it off meanwhile.
inline std::string FormButtonWhileXmlOpen(TFssReport &R, const char *Button) {
  std::string seen;
  const auto state = [&R, Button] {
    auto *b = R.findChild<QWidget *>(QString::fromLatin1(Button));
    return std::string(b && b->isEnabled() ? "on" : "off");
  };
  TScriptedUser::Get().In("Ошибки").Answer(mrOK).In("").Then([&](QDialog *w) {
    seen = state();
    w->done(mrCancel);
  });
  ClickButton(&R, "BitBtnXml");
  TScriptedUser::Get().Reset();
  return seen + ", " + state();
}

// The file window that "XML-Файл" opens, as it opens: "480x360, at least 400x300".
inline std::string FormXmlWindowSize(TFssReport &R) {
  std::string seen;
  TScriptedUser::Get().In("Ошибки").Answer(mrOK).In("SpisXml").Then([&](QDialog *w) {
    seen = StrOfInt(w->width()) + "x" + StrOfInt(w->height()) + ", at least " +
           StrOfInt(w->minimumWidth()) + "x" + StrOfInt(w->minimumHeight());
    w->done(mrCancel);
  });
  ClickButton(&R, "BitBtnXml");
  TScriptedUser::Get().Reset();
  return seen;
}

// The TITLE line of the file built from the window with the address line, OGRN, phone, e-mail
// and OKVED fields empty, blank and holding a value among blanks: the address is left out only
// when its field is empty, the others also when it holds blanks alone; a value goes out trimmed.
inline void FormXmlTitleBlanksExpect(TFssReport &R, const TF4Edition &F4, const std::string &Job) {
  const std::pair<const char *, const char *> fields[] = {{"EditARus", " CADDR=\""},
                                                          {"EditOGRN", " OGRN=\""},
                                                          {"EditTelIsp", " PHONE=\""},
                                                          {"EditEmail", " EMAIL=\""},
                                                          {"EditR2OKVED", " OKVED=\""}};
  const struct {
    const char *Typed, *Address, *Other; // nullptr: left out
  } cases[] = {{"", nullptr, nullptr}, {"   ", "", nullptr}, {" 12 ", "12", "12"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string("\"") + c.Typed + "\"");
    for (const auto &f : fields)
      qobject_cast<QLineEdit *>(FormControl(R, f.first))->setText(CpToQt(c.Typed));
    TSpisXml file(nullptr, F4, FssXmlDataOf(R), "f.xml", Job);
    file.FileBuild();
    std::string title;
    for (const std::string &line : file.Lines)
      if (line.starts_with("  <TITLE "))
        title = line;
    ASSERT_FALSE(title.empty());
    for (const auto &[control, attr] : fields) {
      const char *written = std::string(control) == "EditARus" ? c.Address : c.Other;
      if (!written)
        EXPECT_EQ(title.find(attr), std::string::npos) << control << ": " << title;
      else
        EXPECT_NE(title.find(attr + std::string(written) + "\""), std::string::npos)
            << control << ": " << title;
    }
  }
}

// The progress label the file's window shows when it first handles its pending messages during
// the build: the build's first label, "Заголовок файла", where each label is shown as it is set.
inline std::string FormXmlFirstLabelShown(TFssReport &R, const TF4Edition &F4,
                                          const std::string &Job) {
  TSpisXml file(nullptr, F4, FssXmlDataOf(R), "f.xml", Job);
  std::string seen;
  QTimer::singleShot(0, &file, [&] { seen = QtToCp(file.LabelProgress->text()); });
  file.FileBuild();
  return seen;
}

// Each step of the file window's gauge as the build takes it: its value, the label then shown,
// the line written last (up to its first blank) and the label under which the window next
// handled its pending messages: "2 Титул | <TITLE | Титул" for a step the window showed at once.
inline std::vector<std::string> FormXmlSteps(TFssReport &R, const TF4Edition &F4,
                                             const std::string &Job) {
  TSpisXml file(nullptr, F4, FssXmlDataOf(R), "f.xml", Job);
  file.ProgressReset(); // as the window does before its build
  std::vector<std::string> steps, shown;
  QObject::connect(file.GaugeProgress, &QProgressBar::valueChanged, &file, [&](int Value) {
    const std::string line = file.Lines.empty() ? "" : StrTrim(file.Lines.back());
    steps.push_back(StrOfInt(Value) + " " + QtToCp(file.LabelProgress->text()) + " | " +
                    line.substr(0, line.find(' ')));
    shown.emplace_back();
    QTimer::singleShot(0, &file, [&file, &shown, at = shown.size() - 1] {
      shown[at] = QtToCp(file.LabelProgress->text());
    });
  });
  file.FileBuild();
  QCoreApplication::processEvents();
  for (size_t i = 0; i < steps.size(); ++i)
    steps[i] += " | " + shown[i];
  return steps;
}

// One part of the file as the gauge steps after it: the label it is written under, its last
// line up to the first blank, and whether the window repaints at once after its step (else it
// shows the step with the next label).
struct TXmlStepPart {
  std::string Label, Line;
  bool Shown;
};

// The build steps once after each of Parts, in order, and shows each step as Parts say.
inline void FormXmlStepsExpect(TFssReport &R, const TF4Edition &F4, const std::string &Job,
                               const std::vector<TXmlStepPart> &Parts) {
  std::vector<std::string> expected;
  for (size_t i = 0; i < Parts.size(); ++i)
    expected.push_back(StrOfInt(int(i) + 1) + " " + Parts[i].Label + " | " + Parts[i].Line + " | " +
                       (Parts[i].Shown         ? Parts[i].Label
                        : i + 1 < Parts.size() ? Parts[i + 1].Label
                                               : std::string()));
  EXPECT_EQ(FormXmlSteps(R, F4, Job), expected);
}

// The steps of the 2015 and 2016 forms' file: after the head lines, the title, section I (no
// children here), section II with table 5 (InfoLine its last line), the units' label and, with
// table 6.1 and its rows, after them; EachShown: every step repaints at once, else the first and
// the last of the units' label only.
inline void Form2016XmlStepsExpect(TFssReport &R, const TF4Edition &F4, const std::string &Job,
                                   bool EachShown, const std::string &InfoLine, bool Table61) {
  std::vector<TXmlStepPart> parts = {{"Заголовок файла", "<?F4FORM", true},
                                     {"Титул", "<TITLE", EachShown},
                                     {"Раздел I", "<F4INF1/>", EachShown},
                                     {"Раздел II и таблица 5", InfoLine, EachShown},
                                     {"Самостоятельные классификационные единицы", InfoLine, true}};
  if (Table61)
    parts.push_back({"Раздел 6.1", "<F4DOGOV", true});
  FormXmlStepsExpect(R, F4, Job, parts);
}

// The title's KPP in the file: nine places of digits, a shorter one padded back with zeros; one
// with the letters its fifth and sixth places may hold goes as typed; an empty or zero one is
// left out.
inline void FormXmlKppExpect(TFssReport &R, const TF4Edition &F4, const std::string &Job) {
  const std::pair<const char *, const char *> cases[] = {{"010101001", " KPP=\"010101001\""},
                                                         {"7701001", " KPP=\"007701001\""},
                                                         {"7701AB001", " KPP=\"7701AB001\""},
                                                         {"7701ab001", " KPP=\"7701ab001\""},
                                                         {"000000000", ""},
                                                         {"", ""}};
  for (const auto &[kpp, attr] : cases) {
    SCOPED_TRACE(kpp);
    R.TitleSet("KPP", kpp);
    TSpisXml file(nullptr, F4, FssXmlDataOf(R), "x.xml", Job);
    file.FileBuild();
    std::string found;
    for (const std::string &l : file.Lines)
      if (const size_t at = l.find(" KPP=\""); at != std::string::npos)
        found = l.substr(at, l.find('"', at + 6) + 1 - at);
    EXPECT_EQ(found, attr);
  }
}

inline bool FormFieldGrey(TFssReport &R, const std::string &Name) {
  QWidget *w = FormControl(R, Name);
  return w && w->palette().color(QPalette::Base) == w->palette().color(QPalette::Button);
}

// A title field as its form shows it: closed to typing, on the button face's colour, its hint.
struct TFieldLook {
  const char *Name;
  bool ReadOnly, Grey;
  const char *Hint;
};
inline void FormFieldsLookExpect(TFssReport &R, const std::vector<TFieldLook> &Fields) {
  for (const TFieldLook &f : Fields) {
    QWidget *w = FormControl(R, f.Name);
    ASSERT_NE(w, nullptr) << f.Name;
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
      EXPECT_EQ(e->isReadOnly(), f.ReadOnly) << f.Name;
    }
    EXPECT_EQ(FormFieldGrey(R, f.Name), f.Grey) << f.Name;
    EXPECT_EQ(QtToCp(w->toolTip()), f.Hint) << f.Name;
  }
}

// The lists of the title page on yellow; the cells of the row buttons' totals on light green,
// the previous period's and the accrual codes grey, the others plain.
inline void FormColoursExpect(TFssReport &R, const std::vector<const char *> &Lists,
                              const std::vector<std::pair<const char *, const char *>> &Cells) {
  for (const char *list : Lists)
    EXPECT_TRUE(FormControl(R, list)->styleSheet().contains(QStringLiteral("yellow"))) << list;
  // A cell's colour is its palette's, in the window's font: no style sheet of its own.
  for (const auto &[cell, colour] : Cells) {
    QWidget *w = FormControl(R, cell);
    EXPECT_TRUE(w->styleSheet().isEmpty()) << cell;
    EXPECT_EQ(w->font(), R.font()) << cell;
    const QColor base = w->palette().color(QPalette::Base);
    EXPECT_EQ(base,
              *colour ? QColor(QString::fromLatin1(colour)) : LxStandardColour(w, QPalette::Base))
        << cell;
  }
}

// The 2015 to 2016.07 forms' title page: its tab's name, the address button, the fields only the
// card fills, and the numbers, codes and the KPP taking only their own characters.
inline void FormTitle2016Expect(TFssReport &R) {
  EXPECT_EQ(R.PageControl1->widget(0)->objectName(), QStringLiteral("TabSheetMain"));
  EXPECT_NE(R.findChild<QPushButton *>(QStringLiteral("ButtonARus")), nullptr);
  EXPECT_TRUE(R.findChild<QLineEdit *>(QStringLiteral("EditName"))->isReadOnly());
  EXPECT_TRUE(FormFieldGrey(R, "EditStrNumObos"));
  EXPECT_FALSE(FormFieldGrey(R, "EditStrNum"));
  FormTypingExpect(R, {{"EditINN", "77a0-1 2", "77012"},
                       {"EditOGRN", "10x2", "102"},
                       {"EditKod_Podch", "1/2", "12"},
                       {"EditStrNumObos", "0 1", "01"},
                       {"EditStr", "3a", "3"},
                       {"EditKopDoc", "-4", "4"},
                       {"EditKPP", "7701AB00x1", "7701AB001"},
                       {"EditKPP", "77G", "77"},
                       {"EditTelIsp", "8-800 a", "8-800 a"},
                       {"EditEmail", "a@b.ru", "a@b.ru"}});
}

// A new report opened through the host's Execute: Cells as the window shows them (Shown), the
// tariff cell Tariff typed "2" and left; saved with Сохранить past the check's boxes (Boxes,
// each answered OK), the card in File holds no Absent and the tariff as typed.
struct TOpenedEmpty {
  std::vector<std::string> Cells, Shown;
  std::string Tariff, Absent;
  std::vector<std::string> Boxes;
};
inline void FormOpensAndSavesEmpty(kit::THost &Host, TDocValues V, const std::string &File,
                                   const TOpenedEmpty &E) {
  std::vector<std::string> shown;
  std::string left;
  TScriptedUser &user = TScriptedUser::Get();
  user.In("FormMain").Then([&](QDialog *d) {
    auto &r = *static_cast<TFssReport *>(d);
    for (const std::string &c : E.Cells)
      shown.push_back(r.Cell(c));
    QLineEdit *typed = d->findChild<QLineEdit *>(CpToQt(CellName(E.Tariff)));
    typed->setFocus();
    typed->selectAll();
    QTest::keyClicks(typed, QStringLiteral("2"));
    typed->clearFocus();
    QTest::qWait(0);
    left = r.Cell(E.Tariff);
    ClickButton(d, "BitBtnOK");
  });
  for (const std::string &b : E.Boxes)
    user.In(b).Answer(1);
  EXPECT_TRUE(Host.Execute(V));
  EXPECT_EQ(user.Pending(), 0u);
  EXPECT_EQ(shown, E.Shown);
  EXPECT_EQ(left, "2");
  const std::map<std::string, std::string> card = FixtureCardRead(File, "Основные");
  ASSERT_FALSE(card.empty());
  EXPECT_EQ(card.count(E.Absent), 0u);
  EXPECT_EQ(card.count(E.Tariff) ? card.at(E.Tariff) : "", "2");
}

// One cell of tables 1, 3, 4, 5, 6 and 7 of the 2016 forms, typed for a card's order.
inline const std::vector<std::pair<std::string, std::string>> NewCardCells2016 = {
    {"EditR1T1s1c3", "1.00"}, {"EditR1T3s1c3", "2.00"}, {"EditR1T42s1c3", "3.00"},
    {"EditR1T5s1c3", "4.00"}, {"EditR2T6s1k3", "5.00"}, {"EditR2T7s1c3", "6.00"}};

// A card written anew by "Сохранить" after the scripted user filled the title's requisites,
// typed Typed (control, text), ticked
// Ticks, chose the second signer, gave the postal index and a row to each list of foreign
// workers and patents, and went on past the boxes Boxes: the first items of the names in Order
// stand in that order.
inline void NewCardOrderExpect(kit::THost &Host, TDocValues V, const std::string &File,
                               const std::vector<std::pair<std::string, std::string>> &Typed,
                               const std::vector<std::string> &Ticks,
                               const std::vector<std::string> &Boxes,
                               const std::vector<std::string> &Order) {
  std::filesystem::remove(OsNativePath(File));
  TScriptedUser &user = TScriptedUser::Get();
  user.In("FormMain").Then([&](QDialog *d) {
    auto &r = *static_cast<TFssReport *>(d);
    // The title's requisites where the form has them.
    for (const auto &[name, text] :
         std::vector<std::pair<const char *, const char *>>{{"EditStrNum", "7701000001"},
                                                            {"EditINN", "7707083893"},
                                                            {"EditKPP", "770701001"},
                                                            {"EditOGRN", "1027700132195"},
                                                            {"EditOKVED", "62.01"},
                                                            {"EditR2OKVED", "62.02"},
                                                            {"EditShifr1", "011"},
                                                            {"EditEmail", "a@b.ru"},
                                                            {"EditKolRab", "5"},
                                                            {"EditDocUpoln", "Доверенность"}})
      if (auto *e = d->findChild<QLineEdit *>(CpToQt(name)))
        e->setText(CpToQt(text));
    for (const auto &[name, text] : Typed) {
      auto *e = d->findChild<QLineEdit *>(CpToQt(name));
      ASSERT_NE(e, nullptr) << name;
      e->setText(CpToQt(text));
    }
    for (const std::string &name : Ticks)
      d->findChild<QCheckBox *>(CpToQt(name))->setChecked(true);
    if (auto *signer = d->findChild<QComboBox *>(QStringLiteral("ComboBoxUpoln")))
      signer->setCurrentIndex(1);
    r.Address[2] = "101000";
    if (TFssRowList *l = r.RowList("R1T31"))
      l->Store.Add({"ИВАНОВ", "ИВАН"});
    if (TFssRowList *l = r.RowList("R1T45"))
      l->Store.Add({"77001"});
    ClickButton(d, "BitBtnOK");
  });
  for (const std::string &b : Boxes)
    user.In(b).Answer(1);
  ASSERT_TRUE(Host.Execute(V));
  EXPECT_EQ(user.Pending(), 0u);
  user.Reset();
  std::vector<std::string> names;
  TLxBUse base;
  base.FileNameSet(File);
  ASSERT_TRUE(base.RecordRead("К", "Основные", false, [&](TLxBase &Card) {
    for (const TLxBInfoList &item : Card.Items())
      if (std::find(Order.begin(), Order.end(), item.Name) != Order.end() &&
          std::find(names.begin(), names.end(), item.Name) == names.end())
        names.push_back(item.Name);
  }));
  EXPECT_EQ(names, Order);
}

// The rate ratios of a check's report (passed and failed lines) name table 3's row 4 in each
// month's own column: "гр.4", "гр.5" and "гр.6" as often.
inline void RateMonthColumnsExpect(const std::vector<std::string> &Passed,
                                   const std::vector<std::string> &Failed) {
  const auto named = [&](const std::string &Column) {
    const auto in = [&Column](const std::string &L) {
      return L.find("таб.3 стр.4 " + Column) != std::string::npos;
    };
    return std::ranges::count_if(Passed, in) + std::ranges::count_if(Failed, in);
  };
  EXPECT_GT(named("гр.4"), 0);
  EXPECT_EQ(named("гр.5"), named("гр.4"));
  EXPECT_EQ(named("гр.6"), named("гр.4"));
}

// The month names of tables 1 and 7 are kept once a table: a load shows them in row 2 and in
// every other movement row of its table (the 2011 to 2013 forms' rows 3, 5, 6, 15 and 11), a
// save takes them from row 2 only and keeps no row's own.
inline void MonthNamesOnceATableExpect(TFssReport &R) {
  TLxBase card;
  card.FieldSet("T1m2", "Август");
  card.FieldSet("T7m3", "Сентябрь");
  R.LoadFields(card);
  const auto text = [&R](const char *Name) {
    auto *e = qobject_cast<QLineEdit *>(FormControl(R, Name));
    return e ? QtToCp(e->text()) : std::string("(none)");
  };
  for (const char *name :
       {"EditR1T1s2c1m2", "EditR1T1s3c1m2", "EditR1T1s5c1m2", "EditR1T1s6c1m2", "EditR1T1s15c1m2"})
    EXPECT_EQ(text(name), "Август") << name;
  for (const char *name : {"EditR2T7s2c1m3", "EditR2T7s11c1m3"})
    EXPECT_EQ(text(name), "Сентябрь") << name;
  auto *first = qobject_cast<QLineEdit *>(FormControl(R, "EditR1T1s2c1m1"));
  ASSERT_NE(first, nullptr);
  first->setText(CpToQt("Июль"));
  TLxBase saved;
  R.SaveFields(saved);
  EXPECT_EQ(saved.FieldGet("T1m1", "") + saved.FieldGet("T1m2", "") + saved.FieldGet("T7m3", ""),
            "ИюльАвгустСентябрь");
  for (bool at = saved.ItemFirst(); at; at = saved.ItemNext())
    EXPECT_EQ(saved.ItemNameGet().find("c1m"), std::string::npos) << saved.ItemNameGet();
}

// A card's headcounts come back as stored, trimmed only ("05" stays "05"); one the card does
// not hold keeps the window's empty text.
inline void HeadcountsLoadedAsStoredExpect(TFssReport &R) {
  TLxBase card;
  card.ItemAdd("ЖЕН", " 05");
  R.LoadFields(card);
  EXPECT_EQ(R.Title("ЖЕН"), "05");
  EXPECT_EQ(R.Title("ЧСЛ"), "");
  EXPECT_FALSE(R.Modified);
}

// The names of the card's items after Сохранить has written it, as the file holds them (a
// list's run of one name once); {"-"} when it was not written.
inline std::vector<std::string> SavedCardNames(TLxIni &Card, const std::string &File) {
  std::vector<std::string> names;
  TLxBUse file;
  file.FileNameSet(File);
  if (!Card.CardSave() || !file.RecordRead("К", "Основные", false, [&names](TLxBase &Read) {
        for (const TLxBInfoList &item : Read.Items())
          if (names.empty() || names.back() != item.Name)
            names.push_back(item.Name);
      }))
    return {"-"};
  return names;
}

// A new card of the 2016 forms, saved as the window's Сохранить saves it, holds its items in
// the order the form's save writes them: the title with the year after the registration data,
// the address, each table with its list after it, section II's code and ticks beside table 6,
// the presence flags last. The older signer's place beside its code where the form stores it.
inline void Card2016OrderExpect(TFssReport &R, TLxIni &Card, const std::string &File,
                                bool Razdel61) {
  for (const auto &[key, value] :
       std::vector<std::pair<std::string, std::string>>{{"StrNum", "1234567890"},
                                                        {"ГОД", "2016"},
                                                        {"ПЕР", "09"},
                                                        {"НКР", "000"},
                                                        {"Upoln", "1"},
                                                        {"INN", "7707083893"},
                                                        {"Шифр1", "071"},
                                                        {"OKVED", "62.01"},
                                                        {"R2OKVED", "62.02"}})
    R.TitleSet(key, value);
  R.Address[0] = "643";
  for (const char *key : {"T1s1c3", "T2NS1", "T3s1c3", "T42s1c3", "T5s1c3", "T6s1k3", "T7s1c3"})
    R.CellPut(key, "1");
  R.RowList("R1T31")->Store.Add({"ИВАНОВ"});
  R.RowList("R1T45")->Store.Add({"1"});
  if (Razdel61)
    R.Razdel61->Store.Add({"0201234567"});
  for (const char *tick : {"CheckBoxR1T2ok", "CheckBoxR2T6Inv"})
    static_cast<QCheckBox *>(R.Control(tick))->setChecked(true);
  const std::vector<std::string> names = SavedCardNames(Card, File);
  std::vector<std::string> expected = {"К",   "ULFL", "StrNum", "INN",   "Year", "НКР",
                                       "ПЕР", "ГОД",  "OKVED",  "Шифр1", "Upoln"};
  if (!R.Edition.LegacySigner.empty() && R.Edition.LegacySignerSaved)
    expected.push_back(R.Edition.LegacySigner);
  for (const char *k :
       {"РС",     "T1s1c3",  "T2NS1", "T3s1c3", "П3_1_Ф",  "П3_1_И", "П3_1_О", "П3_1_Н", "П3_1_С",
        "П3_1_Г", "T42s1c3", "П45_н", "П45_в",  "П45_к",   "П45_д1", "П45_д2", "П45_У",  "П45_у",
        "П45_1",  "П45_2",   "П45_3", "T5s1c3", "R2OKVED", "T6s1k3", "T6Inv"})
    expected.push_back(k);
  if (Razdel61)
    for (const char *k :
         {"П61_ФСС", "П61_ИНН", "П61_ОКВЭД", "П61_Ч", "П61_У", "П61_И", "П61_у", "П61_и", "П61_у1",
          "П61_и1", "П61_у2", "П61_и2", "П61_у3", "П61_и3", "П61_%", "П61_%%"})
      expected.push_back(k);
  for (const char *k : {"T7s1c3", "T8s9c3", "T8s10c3", "T8s11c3", "R1T2ok"})
    expected.push_back(k);
  EXPECT_EQ(names, expected);
}

// The captions of a row list's buttons Add, Edit and Delete ("R1T31").
inline std::vector<std::string> RowListButtons(const TFssReport &R, const std::string &List) {
  std::vector<std::string> captions;
  for (const char *b : {"Add", "Edit", "Del"})
    if (auto *button =
            qobject_cast<QPushButton *>(R.Control("Panel" + List + "LxMasterBitBtn" + b)))
      captions.push_back(QtToCp(button->text()));
  return captions;
}

// An edition's window fixture that opens the host's window over a person's organisation card
// and reads its signer's field.
template <class Fixture> class TSignerCase : public Fixture {
protected:
  // The signer's field of the window the host opens over V, first as the card stands (its
  // head's names only), then with a sender named in it; each window left with Отменить.
  std::vector<std::string> SignersShown(kit::THost &Host, TDocValues V) {
    const std::string ref = this->CardAdd("ИП Иванов", {"Иванов", "Иван", "Иванович"});
    V[dvFirm] = ref;
    std::vector<std::string> shown;
    for (const bool sender : {false, true}) {
      if (sender)
        this->CardFieldsSet(ref, {{"ОФ", "Петров"}, {"ОИ", "Петр"}, {"ОО", ""}});
      std::string signer = "?";
      TScriptedUser::Get().In("FormMain").Then([&signer](QDialog *d) {
        signer = QtToCp(d->findChild<QLineEdit *>(QStringLiteral("EditNameRuk"))->text());
        ClickButton(d, "BitBtnCancel");
      });
      EXPECT_FALSE(Host.Execute(V));
      EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
      shown.push_back(signer);
    }
    return shown;
  }
};

// The 2017 forms' table 2: the months' names read-only beside rows 2 and 15, row 15's showing
// row 2's, row 2's stored; no line of their own.
inline void FormMonthNames2017Expect(TFssReport &r) {
  FormLookShow(r);
  TLxBase card;
  card.FieldSet("T7m1", "Апрель");
  card.FieldSet("T7m3", "Июнь");
  r.LoadFields(card);
  for (const auto &[row, name] : {std::pair{"EditR2T7s2c3", "EditR2T7s2c1m1"},
                                  {"EditR2T7s2c3", "EditR2T7s2c1m3"},
                                  {"EditR2T7s15c3", "EditR2T7s15c1m1"},
                                  {"EditR2T7s15c3", "EditR2T7s15c1m3"}}) {
    auto *e = qobject_cast<QLineEdit *>(FormControl(r, name));
    ASSERT_NE(e, nullptr) << name;
    FormTabOf(r, e);
    EXPECT_TRUE(e->isReadOnly()) << name;
    EXPECT_TRUE(SameLineBefore(e, FormControl(r, row))) << name;
  }
  EXPECT_EQ(QtToCp(static_cast<QLineEdit *>(FormControl(r, "EditR2T7s15c1m3"))->text()), "Июнь");
  EXPECT_FALSE(FormPageHasLabel(r, "TabSheetT2", "месяцы"));
  TLxBase saved;
  r.SaveFields(saved);
  EXPECT_EQ(saved.FieldGet("T7m1", "") + saved.FieldGet("T7m2", "(absent)") +
                saved.FieldGet("T7m3", ""),
            "Апрель(absent)Июнь");
}

// The 2017 forms' row buttons beside the rows they fill, each before its row's cell (a "<" right
// of the total it points at), and no page wider than the window.
inline void FormRowButtons2017Expect(TFssReport &R) {
  FormTablesTicked(R);
  FormLookShow(R);
  for (const auto &[total, button] :
       {std::pair{"EditR2T6s1k3", "ButtonR2T6s1k3"}, {"EditR2T6s4k3", "ButtonR2T6s4k3"}}) {
    FormTabOf(R, FormControl(R, button));
    EXPECT_TRUE(SameLineBefore(FormControl(R, total), FormControl(R, button))) << button;
  }
  for (const auto &[button, cell] : {std::pair{"ButtonR2T6s3k2", "EditR2T6s3kB"},
                                     {"ButtonR2T7s2c1d2", "EditR2T7s2c1d2"},
                                     {"ButtonR2T7s9c2", "EditR2T7s9c3"},
                                     {"ButtonR2T7s19c2", "EditR2T7s19c3"},
                                     {"ButtonR2T8s10c2", "EditR2T8s10c3"},
                                     {"ButtonR2T9s4c2", "EditR2T9s4c3"}}) {
    QWidget *b = FormControl(R, button);
    ASSERT_NE(b, nullptr) << button;
    FormTabOf(R, b);
    EXPECT_TRUE(SameLineBefore(b, FormControl(R, cell))) << button;
  }
  for (int i = 0; i < R.PageControl1->count(); ++i) {
    R.PageControl1->setCurrentIndex(i);
    QApplication::processEvents();
    for (QScrollArea *a : R.PageControl1->widget(i)->findChildren<QScrollArea *>())
      EXPECT_FALSE(a->horizontalScrollBar()->isVisible()) << QtToCp(a->objectName());
  }
}

// The 2017 forms' row buttons found by their names, each with its caption (Own: those the two
// forms name apart), and the sums the two forms share done by them in the window.
inline void FormRowButtonNames2017Expect(TFssReport &R,
                                         std::vector<std::pair<std::string, std::string>> Own) {
  FormTablesTicked(R);
  std::vector<std::pair<std::string, std::string>> named = {{"ButtonR2T6s1k3", "<"},
                                                            {"ButtonR2T6s2k3", "<"},
                                                            {"ButtonR2T6s3k3", "<"},
                                                            {"ButtonR2T6s4k3", "<"},
                                                            {"ButtonR2T6s3k2", "3"},
                                                            {"ButtonR2T7s2c1d2", "за три месяца"},
                                                            {"ButtonR2T7s15c1d2", "за три месяца"},
                                                            {"ButtonR2T7s16c1d2", "за три месяца"},
                                                            {"ButtonR2T7s2c2", "2"},
                                                            {"ButtonR2T7s15c2", "15"},
                                                            {"ButtonR2T7s16c2", "16"},
                                                            {"ButtonR2T7s8c2", "8"},
                                                            {"ButtonR2T7s9c2", "9"},
                                                            {"ButtonR2T7s19c2", "19"},
                                                            {"ButtonR2T7s12c2", "12"},
                                                            {"ButtonR2T7s18c2", "18"},
                                                            {"ButtonR2T8s1c2", "1"},
                                                            {"ButtonR2T8s4c2", "4"},
                                                            {"ButtonR2T8s7c2", "7"},
                                                            {"ButtonR2T8s10c2", "10"},
                                                            {"ButtonR2T8s11c2", "11"},
                                                            {"ButtonR2T9s4c2", "4"}};
  named.insert(named.end(), Own.begin(), Own.end());
  for (const auto &[name, caption] : named) {
    const auto *b = qobject_cast<QPushButton *>(FormControl(R, name));
    ASSERT_NE(b, nullptr) << name;
    EXPECT_EQ(QtToCp(b->text()), caption) << name;
  }
  struct TCase {
    std::vector<std::pair<std::string, std::string>> Typed;
    const char *Button, *Cell, *Result;
  };
  for (const TCase &c : std::vector<TCase>{
           {{{"T6s1k3", "1000.00"}, {"T6s2k3", "0.5"}}, "ButtonR2T6s3k2", "T6s3k3", "999.50"},
           {{{"T6s2kB", "10.00"}, {"T6s2k4", "1.00"}, {"T6s2k5", "2.00"}, {"T6s2k6", "3.50"}},
            "ButtonR2T6s2k3",
            "T6s2k3",
            "16.50"},
           {{{"T7s2c1d1", "5.00"}, {"T7s2c1d2", "2.25"}}, "ButtonR2T7s2c2", "T7s2c3", "7.25"},
           {{{"T7s13c3", "1.10"}, {"T7s14c3", "2.20"}}, "ButtonR2T7s12c2", "T7s12c3", "3.30"},
           {{{"T8s10c4", "7.00"}}, "ButtonR2T8s11c2", "T8s11c4", "7.00"},
           {{{"T9s1c3", "2"}, {"T9s3c3", "3"}}, "ButtonR2T9s4c2", "T9s4c3", "5"}}) {
    for (const auto &[key, value] : c.Typed)
      R.CellPut(key, value);
    ClickButton(&R, c.Button);
    EXPECT_EQ(R.Cell(c.Cell), c.Result) << c.Button;
  }
}

// A legal entity's KPP typed into the title page: the status line's and the check label's hint
// give the verdict, the check label reads "Ошибка" on a wrong code and the verdict on a right one,
// and the field's hint is the verdict on a wrong code.
inline void KppVerdictsExpect(TFssReport &R,
                              const std::vector<std::pair<const char *, std::string>> &Cases) {
  R.RadioButtonUL->setChecked(true);
  for (const auto &[kpp, verdict] : Cases) {
    R.EditKPP->setText(QString::fromLatin1(kpp));
    const bool right = verdict == "Ошибок нет";
    EXPECT_EQ(QtToCp(R.StatusBarLx->currentMessage()), verdict) << kpp;
    auto *label = qobject_cast<QLabel *>(R.Control("LabelKPPInfo"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(QtToCp(label->text()), right ? verdict : "Ошибка") << kpp;
    EXPECT_EQ(QtToCp(label->toolTip()), verdict) << kpp;
    EXPECT_EQ(QtToCp(R.EditKPP->toolTip()), right ? "Код причины постановки на учет" : verdict)
        << kpp;
  }
}

// A 2017 form's print through its button, past the check: a payment order number typed after a
// blank keeps its blank in its cell (the tables as the window shows them), while the title page
// boxes its code trimmed.
inline void Fss2017PrintAsShownExpect(TFssReport &R, const std::string &Folder, const char *Button,
                                      const char *Period) {
  const std::string viewed = Folder + "started", rtf = Folder + "FSS4.RTF";
  ArgsNoterWrite(Folder, "viewer");
  R.Host.Globals().Print = Folder + "viewer";
  R.TitleSet("StrNum", "0101234567");
  R.TitleSet("ГОД", "2017");
  R.TitleSet("ПЕР", Period);
  static_cast<QLineEdit *>(R.Control("EditR2OKVED"))->setText(QStringLiteral(" 85.11"));
  static_cast<QLineEdit *>(R.Control("EditR2T7s16c1pn1"))->setText(QStringLiteral(" 42"));
  TScriptedUser::Get().In("Внимание").Answer(mrOK).In("Ошибки").Answer(mrOK);
  ClickButton(&R, Button);
  EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
  ASSERT_TRUE(QTest::qWaitFor([&] { return OsFileExists(viewed); }, 5000));
  const std::string bytes = FileBytes(rtf);
  EXPECT_NE(bytes.find("\n 42\\cell", bytes.find("плат. поруч")), std::string::npos);
  EXPECT_EQ(BoxesAfter(bytes, "РАСЧЕТ", "Код по ОКВЭД", 8),
            (std::vector<std::string>{"8", "5", ".", "1", "1", "", "", ""}));
}

// The 2015 and 2016 forms' print from the window: table 3's eight lines under one row
// definition, the lines of the lists of tables 3.1 and 4.3 under their numbers row's, tables 8
// and 9 each under one (no page head between them), table 10's second line under its first's.
// Tick (table 8's or 9's) alone brings both tables.
inline void RowsReusedPrintedExpect(TFssReport &R, const char *Tick,
                                    const std::function<void(TRtfPage &)> &Print) {
  for (const char *tick : {Tick, "CheckBoxR2T10ok", "CheckBoxR1T31ok", "CheckBoxR1T45ok"})
    static_cast<QCheckBox *>(R.Control(tick))->setChecked(true);
  for (int n = 0; n < 2; ++n)
    R.RowList("R1T31")->Store.Add({"ЛИ", "ВЭЙ", "", "", "", "156"});
  for (const auto &row : PatentRows(2))
    R.RowList("R1T45")->Store.Add(row);
  R.CellTextSet("T3s8c3", "38.00");
  R.CellTextSet("T8s11c4", "1111.00");
  R.CellTextSet("T9s4c3", "94");
  R.CellTextSet("T10s2k7", "107");
  TTempFolder folder;
  const std::string rtf = folder / "FSS4.RTF";
  ASSERT_TRUE(RtfFileWrite(rtf, Print));
  const std::string bytes = FileBytes(rtf);
  // Two head lines, the numbers and line 1.
  EXPECT_EQ(RowDefsBetween(bytes, "Таблица 3\\par", "Достоверность"), 4u);
  EXPECT_EQ(RowDefOf(bytes, "Таблица 3\\par", "38.00"), "1134: 3402 3969 5386 6804 8221 9639");
  EXPECT_EQ(RowDefsBetween(bytes, "Таблица 3.1", "Достоверность"), 2u);
  EXPECT_EQ(TextCount(bytes.substr(bytes.find("Таблица 3.1")), "ЛИ ВЭЙ"), 2u);
  // Three head lines and the numbers; then the total line's own.
  EXPECT_EQ(RowDefsBetween(bytes, "Таблица 4.3", "Итого выплат"), 5u);
  EXPECT_EQ(RowDefOf(bytes, "Таблица 4.3", "77001102"),
            "284: 284 1844 3545 4537 5529 6663 7655 8647 9639");
  EXPECT_EQ(RowDefsBetween(bytes, "Таблица 8", "Таблица 9"), 1u);
  EXPECT_EQ(RowDefOf(bytes, "Таблица 8", "1111.00"), "284: 4820 5670 7371 9639");
  EXPECT_EQ(RowDefsBetween(bytes, "Таблица 9", "Достоверность"), 1u);
  EXPECT_EQ(RowDefOf(bytes, "Таблица 9", "\n94\\cell"), "284: 4820 5670 9639");
  // Three head lines, the numbers and line 1.
  EXPECT_EQ(RowDefsBetween(bytes, "Таблица 10", "Достоверность"), 5u);
  EXPECT_EQ(RowDefOf(bytes, "Таблица 10", "\n107\\cell"),
            "1701: 2268 2835 3827 4819 5811 6804 8222 9639");
  EXPECT_EQ(CellsOf(bytes, "Таблица 10", "\n107\\cell"),
            "c2268 c2835 c3827 c4819 c5811 c6804 c8222 c9639");
}

// The legal form ("ULFL") and the older signer key ("УЧН", the item's place) are read as the
// integers their stored texts begin with, as they stand: a blank before the digits reads 0, the
// legal entity and the first signer.
inline void LegalFormAndSignerReadAsStoredExpect(TFssReport &R) {
  const struct {
    const char *Ulfl, *Uchn;
    bool Person;
    int Signer;
  } cases[] = {{"1", "1", true, 1},
               {" 1", " 2", false, 0},
               {"2x", "1 ", true, 1},
               {"-3", "0", true, 0},
               {"abc", "x", false, 0}};
  auto *signer = R.findChild<QComboBox *>(QStringLiteral("ComboBoxUpoln"));
  ASSERT_NE(signer, nullptr);
  for (const auto &c : cases) {
    TLxBase card;
    card.FieldSet("ULFL", c.Ulfl);
    card.FieldSet("УЧН", c.Uchn);
    R.LoadFields(card);
    EXPECT_EQ(R.Title("ULFL"), c.Person ? "1" : "0") << "[" << c.Ulfl << "]";
    EXPECT_EQ(R.RadioButtonFL->isChecked(), c.Person) << "[" << c.Ulfl << "]";
    EXPECT_EQ(signer->currentIndex(), c.Signer) << "[" << c.Uchn << "]";
  }
}

// Insert pressed in each row list while the left mouse button is held on it: where the edition
// keeps the keys idle then, its dialog (named in Dialogs, in the lists' order) opens only once
// the button is up; otherwise at once.
inline void FormListKeysWithAMouseButtonExpect(TFssReport &R,
                                               const std::vector<std::string> &Dialogs, bool Idle) {
  R.resize(1366, 768);
  R.show();
  QWindow *window = R.windowHandle();
  ASSERT_NE(window, nullptr);
  std::vector<TFssRowList *> lists;
  if (R.Razdel61)
    lists.push_back(R.Razdel61.get());
  for (const auto &l : R.RowLists)
    lists.push_back(l.get());
  ASSERT_EQ(lists.size(), Dialogs.size());
  TScriptedUser &user = TScriptedUser::Get();
  for (size_t i = 0; i < lists.size(); ++i) {
    TFssRowList &l = *lists[i];
    FormTabOf(R, l.List);
    const QPoint at = l.List->viewport()->mapTo(&R, QPoint(4, 4));
    user.In(Dialogs[i]).Answer(mrCancel);
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    ASSERT_EQ(QGuiApplication::mouseButtons(), Qt::LeftButton);
    QTest::keyClick(l.List, Qt::Key_Insert);
    EXPECT_EQ(user.Pending(), Idle ? 1u : 0u) << Dialogs[i];
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    if (Idle) {
      QTest::keyClick(l.List, Qt::Key_Insert);
      EXPECT_EQ(user.Pending(), 0u) << Dialogs[i];
    }
  }
}

} // namespace fss
