#pragma once
// What the declaration windows' tests read of how a window looks: whether it fits a small
// screen, the heads over a tab's rows, a row of a section's line grid.
#include "forms/envd/common/LineDialog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "platform/ui/UiText.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace envd {

// Empty when the window fits a 1366 x 768 screen and every tab of PageControl1 scrolls; else
// what is wrong.
inline std::string SmallScreenMisfit(QDialog *D) {
  std::string wrong;
  const QSize least = D->minimumSizeHint();
  if (least.width() > 1366 || least.height() > 768)
    wrong += "larger than 1366 x 768; ";
  auto *tabs = D->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
  for (int i = 0; tabs && i < tabs->count(); ++i)
    if (!tabs->widget(i)->findChild<QScrollArea *>())
      wrong += "tab " + QtToCp(tabs->tabText(i)) + " does not scroll; ";
  return wrong;
}

// The heads over the rows of the named tab, each followed by "|".
inline std::string TabHeads(QDialog *D, const char *Tab) {
  std::string heads;
  for (QLabel *head :
       D->findChild<QWidget *>(QString::fromLatin1(Tab))
           ->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^LabelHead"))))
    heads += QtToCp(head->text()) + "|";
  return heads;
}

// The label texts of one row of the named tab's line grid, each followed by "|".
inline std::string GridRow(QDialog *D, const char *Tab, int Row) {
  std::string texts;
  auto *grid = D->findChild<QWidget *>(QString::fromLatin1(Tab))->findChild<QGridLayout *>();
  for (int c = 0; grid && c < grid->columnCount(); ++c)
    if (QLayoutItem *item = grid->itemAtPosition(Row, c))
      if (auto *label = qobject_cast<QLabel *>(item->widget()))
        texts += QtToCp(label->text()) + "|";
  return texts;
}

// The code column of each line of the named tab's line grid below its numbered heads, each
// followed by "|": a label's text, or the texts of the buttons standing there in brackets.
inline std::string GridCodes(QDialog *D, const char *Tab) {
  std::string codes;
  auto *grid = D->findChild<QWidget *>(QString::fromLatin1(Tab))->findChild<QGridLayout *>();
  bool heads = false;
  for (int r = 0; grid && r < grid->rowCount(); ++r) {
    QLayoutItem *item = grid->itemAtPosition(r, 1);
    if (!item)
      continue;
    std::string cell;
    if (auto *label = qobject_cast<QLabel *>(item->widget()))
      cell = QtToCp(label->text());
    for (int i = 0; item->layout() && i < item->layout()->count(); ++i)
      if (auto *b = qobject_cast<QAbstractButton *>(item->layout()->itemAt(i)->widget()))
        cell += "[" + QtToCp(b->text()) + "]";
    if (heads)
      codes += cell + "|";
    heads = heads || cell == "2";
  }
  return codes;
}

// What stands in the layout of the named list panel's tab, top to bottom, each followed by "|":
// a label's or button's text, else the widget's name.
inline std::string PanelColumn(QDialog *D, const char *Panel) {
  std::string items;
  QWidget *panel = D->findChild<QWidget *>(QString::fromLatin1(Panel));
  QLayout *layout = panel ? panel->parentWidget()->layout() : nullptr;
  for (int i = 0; layout && i < layout->count(); ++i)
    if (QWidget *w = layout->itemAt(i)->widget()) {
      if (auto *label = qobject_cast<QLabel *>(w))
        items += QtToCp(label->text()) + "|";
      else if (auto *button = qobject_cast<QAbstractButton *>(w))
        items += QtToCp(button->text()) + "|";
      else
        items += QtToCp(w->objectName()) + "|";
    }
  return items;
}

// How each column of a list takes its width, each followed by "|": "16px" pixels, "'S'" as
// wide as the sample S, "75>'S'" a share by weight 75 never narrower than S, "75" a share only.
inline std::string ListWidths(TLxColLi *List) {
  std::string widths;
  for (int c = 0; TLxColLiItem *col = List->ColumnGet(c); ++c) {
    switch (col->WidthKind) {
    case TLxWidthKind::Pixels:
      widths += StrOfInt(col->Width) + "px";
      break;
    case TLxWidthKind::Caption:
      widths += "'" + col->Caption + "'";
      break;
    case TLxWidthKind::WeightOverCaption:
      widths += StrOfInt(col->Width) + ">'" + col->Caption + "'";
      break;
    default:
      widths += StrOfInt(col->Width);
    }
    widths += "|";
  }
  return widths;
}

// Empty when the list's columns from 1 on share its width as Widths gives them: {0, sample}
// keeps the sample's width however wide the list, {weight, sample} takes its weight's share of
// what the others leave and never less than the sample; else what differs.
inline std::string ColumnWidthsMisfit(TLxColLi &List, const std::vector<TListWidth> &Widths) {
  const auto at = [&List](int Client) {
    return LxWidthsCompute(
        List.Columns.Next, Client, [&List](const std::string &T) { return List.TextWidth(T); },
        LxPictureSize);
  };
  const std::vector<int> narrow = at(60), wide = at(1500), wider = at(3000);
  if (wide.size() != Widths.size() + 1)
    return "columns: " + std::to_string(wide.size());
  std::string wrong;
  const TListWidth *first = nullptr;
  int firstAt = 0;
  for (size_t i = 0; i < Widths.size(); ++i) {
    const TListWidth &w = Widths[i];
    const int c = int(i) + 1, sample = List.TextWidth(w.Sample) + 4;
    const std::string name = "column " + std::to_string(c) + ": ";
    if (w.Weight == 0) {
      if (wide[c] != sample || wider[c] != sample)
        wrong += name + "not the sample's width; ";
      continue;
    }
    if (narrow[c] < sample)
      wrong += name + "narrower than the sample; ";
    if (wider[c] <= wide[c])
      wrong += name + "does not grow; ";
    if (!first) {
      first = &w;
      firstAt = c;
    } else if (std::abs(double(wider[c] - 4) / w.Weight -
                        double(wider[firstAt] - 4) / first->Weight) > 1.0)
      wrong += name + "not its weight's share; ";
  }
  return wrong;
}

// The texts of the labels a tab page shows outside its Panel (the list's own labels left out),
// top to bottom, each followed by "|".
inline std::string LabelsBeside(QWidget *Page, QWidget *Panel) {
  std::vector<std::pair<int, std::string>> shown;
  for (QLabel *l : Page->findChildren<QLabel *>())
    if (l->isVisibleTo(Page) && !Panel->isAncestorOf(l))
      shown.push_back({l->mapTo(Page, QPoint(0, 0)).y(), QtToCp(l->text())});
  std::sort(shown.begin(), shown.end());
  std::string texts;
  for (const auto &s : shown)
    texts += s.second + "|";
  return texts;
}

} // namespace envd
