#include "forms/fss/common/FssRowList.h"

#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxCollate.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxPictures.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace fss {

namespace {

TRowGroup GroupOfKeys(const TCellTable &Keys) {
  TRowGroup g{.Keys = {}};
  for (const TCellKey &k : Keys)
    g.Keys.push_back({k.Key});
  return g;
}

// Insert adds, Space edits and Delete deletes a row; with a modifier held, nothing, and where the
// edition says so with a mouse button held too.
class TListKeys : public QObject {
public:
  TListKeys(QObject *Parent, TFssRowList &List) : QObject(Parent), FList(List) {}
  bool eventFilter(QObject *, QEvent *E) override {
    if (E->type() != QEvent::KeyPress)
      return false;
    auto *k = static_cast<QKeyEvent *>(E);
    if (k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) ||
        (FList.KeysIdleWithMouseButton && QGuiApplication::mouseButtons() != Qt::NoButton))
      return false;
    switch (k->key()) {
    case Qt::Key_Insert:
      FList.Add();
      return true;
    case Qt::Key_Space:
      FList.Edit();
      return true;
    case Qt::Key_Delete:
      FList.Delete();
      return true;
    default:
      return false;
    }
  }

private:
  TFssRowList &FList;
};

// The columns' shares follow the list's width.
class TListWidths : public QObject {
public:
  TListWidths(QObject *Parent, TFssRowList &List) : QObject(Parent), FList(List) {}
  bool eventFilter(QObject *, QEvent *E) override {
    if (E->type() == QEvent::Resize)
      FList.WidthsCompute();
    return false;
  }

private:
  TFssRowList &FList;
};

// The list's waiting text, while it is set, in place of its rows.
class TListWait : public QObject {
public:
  TListWait(QObject *Parent, TFssRowList &List) : QObject(Parent), FList(List) {}
  bool eventFilter(QObject *Watched, QEvent *E) override {
    if (E->type() != QEvent::Paint || FList.WaitText.empty())
      return false;
    auto *viewport = static_cast<QWidget *>(Watched);
    QPainter p(viewport);
    p.fillRect(viewport->rect(), viewport->palette().color(QPalette::Base));
    p.setPen(viewport->palette().color(QPalette::Text));
    p.drawText(viewport->rect().adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
               CpToQt(FList.WaitText));
    return true;
  }

private:
  TFssRowList &FList;
};

// The empty margin after the last column.
constexpr int FillerWidth = 10;

// What a recount over no rows gives: the row count and the whole sums zero, a decimal sum
// (added up from an empty text) empty.
std::string ZeroTotal(TLxTotalMode Mode) {
  switch (Mode) {
  case TLxTotalMode::Rows:
  case TLxTotalMode::IntegerSum:
    return "0";
  case TLxTotalMode::AmountSum:
    return StrOfMoney(0);
  default:
    return {};
  }
}

// The narrow column before the first one: each row's mark, with no head and no text.
constexpr int RowMarkWidth = 16;

QTableWidgetItem *RowMarkOf(const QWidget *List) {
  return new QTableWidgetItem(LxStandardIcon(List->style(), QStyle::SP_FileIcon), QString());
}

} // namespace

std::vector<std::string> RowNormalized(const TCellTable &Keys,
                                       const std::vector<std::string> &Row) {
  std::vector<std::string> r = Row;
  r.resize(Keys.size());
  for (size_t i = 0; i < r.size(); ++i)
    if (Keys[i].Kind != TCellKind::Date)
      r[i] = CellNormalized(Keys[i].Kind, r[i]);
  return r;
}

TFssRowList::TFssRowList(QWidget *Panel, TFssRowColumns Columns)
    : Columns(std::move(Columns)), Store(GroupOfKeys(this->Columns.Keys)) {
  const std::string &name = this->Columns.Name;
  // The list over its totals, and at their right a column of the three buttons.
  auto *sides = new QHBoxLayout(Panel);
  auto *layout = new QVBoxLayout;
  sides->addLayout(layout, 1);
  List = new QTableWidget(Panel);
  List->setObjectName(CpToQt("List" + name));
  const bool picture = this->Columns.PictureColumn;
  List->viewport()->installEventFilter(new TListWait(List, *this));
  List->setEditTriggers(QAbstractItemView::NoEditTriggers);
  List->setSelectionBehavior(QAbstractItemView::SelectRows);
  List->setSelectionMode(QAbstractItemView::SingleSelection);
  // The rows' pictures in their own column, or in the side head.
  if (picture)
    List->verticalHeader()->hide();
  else
    List->verticalHeader()->setFixedWidth(RowMarkWidth);
  layout->addWidget(List, 1);
  const std::vector<TFssListColumn> &look = this->Columns.Look;
  for (const TFssListColumn &c : look)
    FSorted.push_back(c.Sorted);
  if (std::any_of(look.begin(), look.end(),
                  [](const TFssListColumn &C) { return C.Total != TLxTotalMode::None; })) {
    Totals = new QTableWidget(1, 0, Panel);
    Totals->setObjectName(CpToQt("Totals" + name));
    Totals->horizontalHeader()->hide();
    // As wide a column before the totals, so that each stands under its own column.
    if (picture)
      Totals->verticalHeader()->hide();
    else {
      Totals->verticalHeader()->setFixedWidth(RowMarkWidth);
      Totals->setVerticalHeaderItem(0, new QTableWidgetItem(QString()));
    }
    Totals->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Totals->setSelectionMode(QAbstractItemView::NoSelection);
    Totals->setMaximumHeight(Totals->rowHeight(0) + 2 * Totals->frameWidth());
    // No scroll bar of its own, which would cover the totals: it follows the list's.
    Totals->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Totals->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(List->horizontalScrollBar(), &QScrollBar::valueChanged,
                     Totals->horizontalScrollBar(), &QScrollBar::setValue);
    layout->addWidget(Totals);
    QObject::connect(List->horizontalHeader(), &QHeaderView::sectionResized, Totals,
                     [this](int Column, int, int Size) { Totals->setColumnWidth(Column, Size); });
  }
  ColumnsDefine();
  if (std::any_of(look.begin(), look.end(), [](const TFssListColumn &C) { return C.Share > 0; }))
    List->installEventFilter(new TListWidths(List, *this));
  QObject::connect(List->horizontalHeader(), &QHeaderView::sectionClicked, Panel,
                   [this, picture](int Column) { SortToggle(Column - (picture ? 1 : 0)); });
  List->installEventFilter(new TListKeys(List, *this));
  auto *column = new QWidget(Panel);
  column->setObjectName(CpToQt("PanelButton" + name));
  column->setFixedWidth(108);
  sides->addWidget(column);
  auto *buttons = new QVBoxLayout(column);
  buttons->setContentsMargins(4, 0, 4, 0);
  // Named after the host panel, as the suite's master list names its buttons.
  const std::string host = QtToCp(Panel->objectName()) + "LxMasterBitBtn";
  const auto button = [&](const char *Action, const std::string &Caption) {
    QPushButton *b = LxButtonAdd(column, buttons, (host + Action).c_str(), Caption, Caption);
    b->setFixedWidth(100);
    return b;
  };
  ButtonAdd = button("Add", "Добавить");
  ButtonEdit = button("Edit", "Исправить");
  ButtonDelete = button("Del", "Удалить");
  // The master list's glyphs on its three buttons.
  MasterButtonPicturesSet(ButtonAdd, ButtonEdit, ButtonDelete);
  buttons->addStretch(1);
  QObject::connect(ButtonAdd, &QPushButton::clicked, Panel, [this] { Add(); });
  QObject::connect(ButtonEdit, &QPushButton::clicked, Panel, [this] { Edit(); });
  QObject::connect(ButtonDelete, &QPushButton::clicked, Panel, [this] { Delete(); });
  QObject::connect(List, &QTableWidget::itemSelectionChanged, Panel, [this] {
    ButtonEdit->setEnabled(Selected() >= 0);
    ButtonDelete->setEnabled(Selected() >= 0);
  });
  Show();
}

void TFssRowList::ColumnsDefine() {
  // "Ожидайте..." over the list while its columns are built again.
  WaitText = "Ожидайте...";
  List->viewport()->repaint();
  List->setUpdatesEnabled(false);
  const bool picture = Columns.PictureColumn, filler = Columns.FillerColumn;
  // A column's head as its look words it, else its caption; the picture and the filler
  // column have none.
  QStringList heads;
  if (picture)
    heads << QString();
  for (size_t c = 0; c < Columns.Captions.size(); ++c)
    heads << CpToQt(c < Columns.Look.size() && !Columns.Look[c].Head.empty() ? Columns.Look[c].Head
                                                                             : Columns.Captions[c]);
  if (filler)
    heads << QString();
  // Every column anew, as wide as a new one: its cells go with it until Show.
  List->setColumnCount(0);
  List->setColumnCount(int(heads.size()));
  List->setHorizontalHeaderLabels(heads);
  if (Totals) {
    Totals->setColumnCount(0);
    Totals->setColumnCount(List->columnCount());
  }
  FLeast.clear();
  // Each column is at least as wide as its head and its least text (a head wider than the
  // column's sample, "Дата окончания" over " 00.00.0000 ", would be cut short and not read: a
  // fault mended); the totals stand under their columns.
  const QFontMetrics metrics(List->horizontalHeader()->font());
  // What a cell needs to show Text whole: the list's own margins come around it.
  QStyleOptionViewItem cell;
  cell.initFrom(List);
  cell.widget = List;
  cell.font = List->font();
  cell.features = QStyleOptionViewItem::HasDisplay;
  const auto shown = [&](const QString &Text) {
    cell.text = Text;
    return List->style()->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), List).width() +
           (List->showGrid() ? 1 : 0);
  };
  // The picture and the filler column are narrower than a header's usual least section.
  if (picture || filler)
    for (QTableWidget *t : {List, Totals})
      if (t)
        t->horizontalHeader()->setMinimumSectionSize(FillerWidth);
  for (int c = 0; c < List->columnCount(); ++c) {
    if (picture && c == 0)
      FLeast.push_back(RowMarkWidth);
    else if (filler && c == List->columnCount() - 1)
      FLeast.push_back(FillerWidth);
    else {
      const TFssListColumn *own = LookOf(c);
      // A sample is the text the cells must show whole, margins included (a twelve-digit INN
      // was cut short).
      const int least =
          own && !own->Least.empty()
              ? std::max(metrics.horizontalAdvance(CpToQt(own->Least)), shown(CpToQt(own->Least)))
              : 0;
      const int head = metrics.horizontalAdvance(heads[c]) + 4 * metrics.averageCharWidth();
      // A column with a share or a sample is as wide as these make it, not the table's default
      // width: a sample is the column's width.
      const bool sized = own && (own->Share > 0 || !own->Least.empty());
      FLeast.push_back(std::max({sized ? 0 : List->columnWidth(c), least, head}));
    }
    List->setColumnWidth(c, FLeast.back());
  }
  if (Totals)
    for (int c = 0; c < List->columnCount(); ++c)
      Totals->setColumnWidth(c, List->columnWidth(c));
  SortMarksShow();
  if (List->isVisible())
    WidthsCompute();
  List->setUpdatesEnabled(true);
  WaitText.clear();
  List->viewport()->update();
}

const TFssListColumn *TFssRowList::LookOf(int ListColumn) const {
  const int c = ListColumn - (Columns.PictureColumn ? 1 : 0);
  return c >= 0 && size_t(c) < Columns.Look.size() ? &Columns.Look[size_t(c)] : nullptr;
}

void TFssRowList::WidthsCompute() {
  // The list's inner width, as its frame, the row marks in the side head, a vertical scroll
  // bar and the margin after the last column leave it.
  const QScrollBar *bar = List->verticalScrollBar();
  int left = List->width() - 2 * List->frameWidth() - (Columns.PictureColumn ? 0 : RowMarkWidth) -
             (bar->isVisible() ? bar->width() : 0) - (Columns.FillerColumn ? 0 : FillerWidth),
      shares = 0;
  for (size_t c = 0; c < FLeast.size(); ++c)
    if (const TFssListColumn *own = LookOf(int(c)); own && own->Share > 0)
      shares += own->Share;
    else
      left -= FLeast[c];
  // A share narrower than its column's least keeps that least, and the other shares divide
  // what it leaves, so that the columns fit the list whenever their leasts do (the patents'
  // last month went out of sight on a 1366-pixel screen).
  std::vector<bool> held(FLeast.size(), false);
  for (bool again = true; again;) {
    again = false;
    for (size_t c = 0; c < FLeast.size(); ++c)
      if (const TFssListColumn *own = LookOf(int(c));
          own && own->Share > 0 && !held[c] &&
          std::max(left, 0) * own->Share / shares < FLeast[c]) {
        held[c] = again = true;
        left -= FLeast[c];
        shares -= own->Share;
      }
  }
  // The last share takes what the division leaves over, so that the columns fill the list.
  int given = 0, last = -1;
  for (size_t c = 0; c < FLeast.size(); ++c)
    if (const TFssListColumn *own = LookOf(int(c)); own && own->Share > 0) {
      const int w = held[c] ? FLeast[c] : std::max(left, 0) * own->Share / shares;
      List->setColumnWidth(int(c), w);
      if (!held[c]) {
        given += w;
        last = int(c);
      }
    }
  if (last >= 0 && given < left)
    List->setColumnWidth(last, List->columnWidth(last) + left - given);
}

std::vector<std::string> TFssRowList::Shown(const std::vector<std::string> &Row) const {
  std::vector<std::string> r = Row;
  r.resize(Columns.Keys.size());
  for (size_t i = 0; i < r.size(); ++i)
    if (Columns.Keys[i].Kind == TCellKind::Date)
      r[i] = YMDToDateText(r[i], "");
  return r;
}

// A row takes the dialog's texts as it hands them back (the dialogs do their own trimming and
// formatting); only the dates are kept as YYYYMMDD. The next load normalises the cells. A date
// is read without the blanks around it: pasted with one, it was stored as no date and lost (a
// fault mended).
std::vector<std::string> TFssRowList::Stored(const std::vector<std::string> &Row) const {
  std::vector<std::string> r = Row;
  r.resize(Columns.Keys.size());
  for (size_t i = 0; i < r.size(); ++i)
    if (Columns.Keys[i].Kind == TCellKind::Date)
      r[i] = DateTextToYMD(StrTrim(r[i]), "");
  return r;
}

int TFssRowList::Selected() const {
  const int r = List->currentRow();
  return List->selectionModel()->hasSelection() && r >= 0 && r < Store.Count() ? r : -1;
}

void TFssRowList::Show() {
  const int keep = Selected();
  List->setRowCount(Store.Count());
  for (int r = 0; r < Store.Count(); ++r) {
    if (Columns.PictureColumn)
      List->setItem(r, 0, Columns.LeadEmpty ? new QTableWidgetItem : RowMarkOf(List));
    else
      List->setVerticalHeaderItem(r, RowMarkOf(List));
    // A date cell shows what is stored with its characters moved, a date or not; only the
    // dialog takes it as a date.
    std::vector<std::string> row = Store.Row(r);
    row.resize(Columns.Keys.size());
    for (size_t c = 0; c < row.size(); ++c) {
      if (Columns.Keys[c].Kind == TCellKind::Date)
        row[c] = YMDToDateTextRaw(row[c]);
      auto *item = new QTableWidgetItem(CpToQt(row[c]));
      if (c < Columns.Look.size() && Columns.Look[c].Right)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      List->setItem(r, ListColumn(c), item);
    }
  }
  if (keep >= 0 && keep < Store.Count())
    List->selectRow(keep);
  ButtonEdit->setEnabled(Selected() >= 0);
  ButtonDelete->setEnabled(Selected() >= 0);
  if (!Totals)
    return;
  for (size_t c = 0; c < Columns.Look.size(); ++c) {
    const TLxTotalMode mode = Columns.Look[c].Total;
    std::string total;
    if (mode != TLxTotalMode::None)
      for (int r = 0; r < Store.Count(); ++r)
        total = LxTotalAdd(mode, total, Store.Row(r)[c]);
    if (Store.Count() == 0 && FRecounted)
      total = ZeroTotal(mode);
    auto *item = new QTableWidgetItem(CpToQt(total));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Totals->setItem(0, ListColumn(c), item);
  }
}

void TFssRowList::Recount() {
  FRecounted = true;
  Show();
}

std::vector<std::string> TFssRowList::TotalsShown() const {
  std::vector<std::string> texts;
  for (size_t c = 0; Totals && c < Columns.Captions.size(); ++c) {
    const QTableWidgetItem *item = Totals->item(0, ListColumn(c));
    texts.push_back(item ? QtToCp(item->text()) : std::string());
  }
  return texts;
}

void TFssRowList::SortToggle(int Column) {
  if (Column < 0 || size_t(Column) >= FSorted.size() || !Columns.Look[size_t(Column)].Clickable)
    return;
  FSorted[size_t(Column)] = !FSorted[size_t(Column)];
  SortMarksShow();
  Sort();
  Show();
}

void TFssRowList::SortMarksShow() {
  for (size_t c = 0; c < FSorted.size() && c < Columns.Captions.size(); ++c)
    if (QTableWidgetItem *head = List->horizontalHeaderItem(ListColumn(c)))
      head->setIcon(FSorted[c] ? LxStandardIcon(List->style(), QStyle::SP_ArrowUp) : QIcon());
}

void TFssRowList::Sort() {
  std::vector<size_t> by;
  for (size_t c = 0; c < FSorted.size(); ++c)
    if (FSorted[c])
      by.push_back(c);
  if (by.empty() || Store.Count() < 2)
    return;
  // Stored values: dates as YYYYMMDD sort by the calendar.
  std::vector<std::vector<std::string>> rows;
  for (int r = 0; r < Store.Count(); ++r)
    rows.push_back(Store.Row(r));
  std::vector<int> order(rows.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int A, int B) {
    for (size_t c : by) {
      const std::string &a = rows[size_t(A)][c], &b = rows[size_t(B)][c];
      const int d = Columns.Look[c].Numeric ? NumStrCompareSigned(a, b) : LxCollate(a, b);
      if (d != 0)
        return d < 0;
    }
    return false;
  });
  // Row order[i] goes to place i; the selection follows its row.
  const int selected = Selected();
  int keep = -1;
  std::vector<int> at(order.size());
  std::iota(at.begin(), at.end(), 0); // at[r]: where original row r stands now
  std::vector<int> now(order.size());
  std::iota(now.begin(), now.end(), 0); // now[p]: the original row at place p
  for (int i = 0; i < int(order.size()); ++i) {
    const int from = at[size_t(order[size_t(i)])];
    if (from != i) {
      Store.Move(from, i);
      const int moved = now[size_t(from)];
      now.erase(now.begin() + from);
      now.insert(now.begin() + i, moved);
      for (int p = 0; p < int(now.size()); ++p)
        at[size_t(now[size_t(p)])] = p;
    }
    if (order[size_t(i)] == selected)
      keep = i;
  }
  Show();
  if (keep >= 0)
    List->selectRow(keep);
}

void TFssRowList::Load(TLxBInfo &Record) {
  FRecounted = false;
  Store.Load(Record);
  for (int r = 0; r < Store.Count(); ++r)
    Store.Replace(r, RowNormalized(Columns.Keys, Store.Row(r)));
  Sort();
  Show();
  // A list just read has no row selected.
  List->clearSelection();
  ButtonEdit->setEnabled(false);
  ButtonDelete->setEnabled(false);
}

void TFssRowList::Save(TLxBInfo &Record) {
  if (Columns.SavedAsKinds)
    for (int r = 0; r < Store.Count(); ++r)
      if (const TRowStore::TRow row = RowNormalized(Columns.Keys, Store.Row(r));
          row != Store.Row(r))
        Store.Replace(r, row);
  Store.Save(Record);
}

std::vector<std::vector<std::string>> TFssRowList::Rows() const {
  std::vector<std::vector<std::string>> rows;
  for (int r : Store.Order())
    rows.push_back(Store.Row(r));
  return rows;
}

bool TFssRowList::DialogRun(std::vector<std::string> &Row) {
  std::vector<std::string> shown = Shown(Row);
  if (!Columns.Dialog(List->window(), shown))
    return false;
  Row = Stored(shown);
  return true;
}

void TFssRowList::Add() {
  const int at = Selected();
  std::vector<std::string> row = at >= 0 ? Store.Row(at) : std::vector<std::string>{};
  if (!DialogRun(row))
    return;
  const int added = Store.Add(row);
  if (Columns.SelectAdded) {
    Show();
    List->selectRow(added);
  }
  Sort();
  Show();
  if (OnModified)
    OnModified();
}

void TFssRowList::Edit() {
  const int at = Selected();
  if (at < 0)
    return;
  std::vector<std::string> row = Store.Row(at);
  if (!DialogRun(row))
    return;
  Store.Replace(at, row);
  FRecounted = true;
  Sort();
  Show();
  if (OnModified)
    OnModified();
}

void TFssRowList::Delete() {
  const int at = Selected();
  if (at < 0)
    return;
  if (MsgOKCancel("Внимание!", "\rУдалить запись?\r", "Удалить", "Отменить") != mrOK)
    return;
  Store.Delete(at);
  FRecounted = true;
  Show();
  if (OnModified)
    OnModified();
}

} // namespace fss
