/*
 * Shows a table of columns as a list box of sortable lines between a heading and a row of totals,
 * with a quick search below. Cell texts stay in their columns by row number, and a line holds just
 * a sort key and its row number, so sorting rewrites lines and leaves the cells where they are.
 * Loading goes CellAdd for the stored columns, then RowAdd, and Sort at the end, best within
 * UpdateBegin and UpdateEnd. Long walks let the main loop run in between, so the lines may be
 * replaced while Sort works; a generation number tells it so.
 */
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxPictures.h"

#include "framework/storage/LxCollate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

const std::string kEllipsis = "...";

bool Stored(const TLxColLiItem *c) { return c && c->Storage != TLxStorage::None; }

bool Sortable(const TLxColLiItem *c) { return c->SortMode != TLxSortMode::None; }

// A column whose values take part in the sort.
bool SortedColumn(const TLxColLiItem *c) { return Sortable(c) && Stored(c); }

bool Totalled(const TLxColLiItem *c) { return c->TotalMode != TLxTotalMode::None; }

// The leading zeros make texts sort as numbers do: 7 at width 3 becomes 007 and stands before 012.
std::string RowText(int Row, int Width) { return StrPadLeft(StrOfInt(Row), '0', Width); }

// A missing picture gives an invalid size of -1 by -1; callers test isEmpty or raise the width to
// 0.
QSize ImageSize(const TLxImageList &images, int index) {
  QPixmap *bitmap = nullptr;
  int transparent = 0;
  images.ImageGet(index, bitmap, transparent);
  return bitmap ? bitmap->size() : QSize();
}

// Red sits in the lowest byte: 0x008080 is red 128, green 128, blue 0.
QColor ColorOf(int TColor) {
  return QColor(TColor & 0xFF, (TColor >> 8) & 0xFF, (TColor >> 16) & 0xFF);
}

// Switching windows or opening a menu moves the focus without the user having entered or left the
// control.
bool UserFocusReason(Qt::FocusReason r) {
  return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason;
}

} // namespace

// Lines.

void TLxLines::Settle() {
  // Sorting is put off until somebody reads, so a fill of many lines out of order costs one sort.
  // The readers of lines and of the selected index come through here first.
  if (!FDirty)
    return;
  FDirty = false;
  std::sort(FLines.begin(), FLines.end(), TLxCollateLess());
  if (FItemIndex >= 0) {
    // The selected line is found again by its text, which Add saved before the order was lost;
    // after the sort its old index would mean another line.
    auto it = std::lower_bound(FLines.begin(), FLines.end(), FSelected, TLxCollateLess());
    FItemIndex = static_cast<int>(it - FLines.begin());
    FSelected.clear();
  }
}

// The index is not checked and must lie within 0 to Count() - 1. The reference lasts until the
// lines change.
const std::string &TLxLines::operator[](int Index) {
  Settle();
  return FLines[Index];
}

const std::vector<std::string> &TLxLines::All() {
  Settle();
  return FLines;
}

void TLxLines::Add(std::string Line) {
  // Saved while the index still fits the order. Once the lines are dirty the index is stale and
  // the text saved earlier has to stand.
  if (!FDirty && FItemIndex >= 0)
    FSelected = FLines[FItemIndex];
  // Most fills arrive in order already; only a line out of order needs the sort.
  if (!FDirty && !FLines.empty() && LxCollate(FLines.back(), Line) > 0)
    FDirty = true;
  FLines.push_back(std::move(Line));
}

void TLxLines::Delete(int Index) {
  // Index means a place in the sorted order, so the order is settled before anything is removed.
  Settle();
  if (Index < 0 || Index >= Count())
    return;
  FLines.erase(FLines.begin() + Index);
  if (FItemIndex == Index)
    FItemIndex = -1;
  else if (FItemIndex > Index)
    --FItemIndex;
  // Delete, Clear and Assign raise the generation, Add does not; Sort compares it to learn whether
  // the lines it copied still stand.
  ++FGeneration;
}

void TLxLines::Clear() {
  FLines.clear();
  FDirty = false;
  FItemIndex = -1;
  ++FGeneration;
}

// Ordered is the caller's promise and is not checked; wrongly given, searches by order would miss
// lines. The selection is dropped and the caller has to select again.
void TLxLines::Assign(std::vector<std::string> Lines, bool Ordered) {
  FLines = std::move(Lines);
  FDirty = !Ordered;
  FItemIndex = -1;
  ++FGeneration;
}

int TLxLines::ItemIndex() {
  Settle();
  return FItemIndex;
}

void TLxLines::ItemIndexSet(int Index) {
  Settle();
  // An index out of range means no selection and is no error.
  FItemIndex = Index >= 0 && Index < Count() ? Index : -1;
}

int LxRowOfLineText(const std::string &Line) {
  if (Line.empty())
    return -1;
  // A line starts with its separator, and the row number follows the last one: \031\007 gives 7,
  // and the unsorted form \\12 gives 12.
  size_t sep = Line.rfind(Line[0]);
  return IntOfStr(StrTrim(Line.substr(sep + 1)));
}

// List box.

TLxListBox::TLxListBox(QWidget *Parent) : QAbstractScrollArea(Parent) {
  setFocusPolicy(Qt::StrongFocus);
  // The surrounding scroll box scrolls sideways, so that the headings move along with the cells.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  setProperty("cutTexts", QStringList());
}

// The scroll bar counts lines, not pixels.
int TLxListBox::TopIndex() const { return verticalScrollBar()->value(); }

void TLxListBox::TopIndexSet(int Index) { verticalScrollBar()->setValue(Index); }

// Whole lines only, and at least 1, so that paging still moves in a viewport lower than one line.
// A height of 100 with lines of 16 gives 6.
int TLxListBox::VisibleCount() const { return std::max(1, viewport()->height() / ItemHeight); }

QRect TLxListBox::ItemRect(int Index) const {
  return QRect(0, (Index - TopIndex()) * ItemHeight, viewport()->width(), ItemHeight);
}

void TLxListBox::Visible(int Index) {
  if (Index < 0)
    return;
  if (Index < TopIndex())
    TopIndexSet(Index);
  else if (Index >= TopIndex() + VisibleCount())
    TopIndexSet(Index - VisibleCount() + 1);
}

void TLxListBox::ItemIndexSet(int Index) {
  Lines.ItemIndexSet(Index);
  // Reads the index back rather than using the argument, since one out of range has become -1 and
  // must not scroll.
  Visible(Lines.ItemIndex());
  if (FUpdate == 0)
    viewport()->update();
}

void TLxListBox::BeginUpdate() { ++FUpdate; }

void TLxListBox::EndUpdate() {
  if (FUpdate > 0 && --FUpdate == 0)
    Changed();
}

void TLxListBox::Changed() {
  if (FUpdate != 0)
    return;
  QScrollBar *bar = verticalScrollBar();
  // The range ends where the last page is full: 20 lines with 6 visible give a greatest top line
  // of 14. Qt pulls the current value into the new range.
  bar->setRange(0, std::max(0, Lines.Count() - VisibleCount()));
  bar->setPageStep(VisibleCount());
  viewport()->update();
}

void TLxListBox::resizeEvent(QResizeEvent *event) {
  QAbstractScrollArea::resizeEvent(event);
  Changed();
}

// The list paints itself by line number, so a scroll needs a repaint and no moving of widgets.
void TLxListBox::scrollContentsBy(int, int) { viewport()->update(); }

void TLxListBox::paintEvent(QPaintEvent *event) {
  QPainter p(viewport());
  // The wait text stands in place of the lines until the outermost RepaintEnd clears it.
  if (!WaitText.empty()) {
    p.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    p.setPen(palette().color(QPalette::Text));
    p.drawText(viewport()->rect().adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
               CpToQt(WaitText));
    return;
  }
  if (!OnDrawItem)
    return;
  const int selected = Lines.ItemIndex();
  // One line more than fits, for the one cut by the lower edge.
  const int last = std::min(Lines.Count(), TopIndex() + VisibleCount() + 1);
  // RowDraw reads this area to skip cells that need no painting. It is emptied after the loop, and
  // an empty area means that no cell is skipped.
  FDrawArea = event->rect();
  const bool whole = FDrawArea.contains(viewport()->rect());
  // Painting the whole viewport starts the list of cut texts afresh; painting a part of it can
  // only add to it.
  if (whole)
    FCut.clear();
  for (int i = TopIndex(); i < last; ++i) {
    const QRect r = ItemRect(i);
    if (!r.intersects(FDrawArea))
      continue;
    const bool sel = i == selected;
    p.setBrush(palette().color(sel ? QPalette::Highlight : QPalette::Base));
    p.setPen(palette().color(sel ? QPalette::HighlightedText : QPalette::Text));
    p.setFont(font());
    OnDrawItem(&p, i, r, sel);
    if (sel && hasFocus()) {
      QStyleOptionFocusRect o;
      o.initFrom(this);
      o.rect = r;
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
    }
  }
  FDrawArea = QRect();
  QStringList cut;
  for (const std::string &t : FCut)
    cut.push_back(CpToQt(t));
  setProperty("cutTexts", cut);
}

void TLxListBox::keyPressEvent(QKeyEvent *event) {
  int key = event->key();
  // The handler gets the key by reference and sets it to 0 to keep the list from acting on it.
  if (OnKeyDown)
    OnKeyDown(key, event->modifiers());
  if (key == 0)
    return;
  const int count = Lines.Count(), cur = Lines.ItemIndex(), page = VisibleCount();
  int next = -2;
  switch (key) {
  case Qt::Key_Up:
    next = cur - 1;
    break;
  case Qt::Key_Down:
    next = cur + 1;
    break;
  case Qt::Key_PageUp:
    next = cur - page;
    break;
  case Qt::Key_PageDown:
    next = cur + page;
    break;
  case Qt::Key_Home:
    next = 0;
    break;
  case Qt::Key_End:
    next = count - 1;
    break;
  default:
    break;
  }
  if (next != -2) {
    if (count > 0) {
      next = std::clamp(next, 0, count - 1);
      // A key that leaves the selection where it is raises no event, unlike a mouse click on the
      // selected line.
      if (next != cur) {
        ItemIndexSet(next);
        if (OnClick)
          OnClick();
      }
    }
    return;
  }
  // What is left is typing: one character without Ctrl or Alt goes on to OnKeyPress, which may
  // open the quick search. Anything else is left to Qt.
  const QString text = event->text();
  if (text.size() != 1 || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) ||
      key == Qt::Key_Delete || key == Qt::Key_Tab) {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  char ch = QtToCp(text)[0];
  if (OnKeyPress)
    OnKeyPress(ch);
  // Enter and Esc that the list leaves alone belong to the window (its default and cancel
  // buttons).
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)
    event->ignore();
}

void TLxListBox::mousePressEvent(QMouseEvent *event) {
  // Any button brings the focus; the left one alone selects, and a click below the last line
  // changes nothing.
  setFocus(Qt::MouseFocusReason);
  if (event->button() != Qt::LeftButton)
    return;
  const int index = TopIndex() + static_cast<int>(event->position().y()) / ItemHeight;
  if (index >= Lines.Count())
    return;
  ItemIndexSet(index);
  if (OnClick)
    OnClick();
}

void TLxListBox::mouseDoubleClickEvent(QMouseEvent *event) {
  // No index is passed, since the first press of the double click has already selected the line.
  if (event->button() == Qt::LeftButton && OnDblClick)
    OnDblClick();
}

void TLxListBox::focusInEvent(QFocusEvent *event) {
  QAbstractScrollArea::focusInEvent(event);
  // Repainted on every change of focus for the focus frame around the selected line, even when the
  // reason raises no event.
  viewport()->update();
  if (UserFocusReason(event->reason()) && OnEnter)
    OnEnter();
}

void TLxListBox::CellCutAdd(const std::string &Whole) {
  if (std::find(FCut.begin(), FCut.end(), Whole) == FCut.end())
    FCut.push_back(Whole);
}

void TLxListBox::focusOutEvent(QFocusEvent *event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
  if (UserFocusReason(event->reason()) && OnExit)
    OnExit();
}

// Header.

TLxHeader::TLxHeader(QWidget *Parent) : QHeaderView(Qt::Horizontal, Parent) {
  // The header needs a model to have sections at all; it holds no rows, and the texts live in
  // Texts.
  FModel = new QStandardItemModel(0, 0, this);
  setModel(FModel);
  setProperty("cutTexts", QStringList());
  setSectionResizeMode(QHeaderView::Interactive);
  setStretchLastSection(false);
  setHighlightSections(false);
  setSectionsClickable(true);
  // Lifts the style's least width, so the computed widths are taken as they are; the lower limit
  // of 4 is kept by HeaderSectionResize.
  setMinimumSectionSize(0);
  setFixedHeight(21);
  // Every section is clickable for Qt; the Clickable flags decide which clicks go further.
  connect(this, &QHeaderView::sectionClicked, this, [this](int s) {
    if (s >= 0 && s < SectionCount() && Clickable[s] && OnSectionClick)
      OnSectionClick(s);
  });
  connect(this, &QHeaderView::sectionResized, this, [this](int s, int, int) {
    if (OnSectionResize)
      OnSectionResize(s);
  });
}

// Drops the section texts too, which in the lower header are the totals.
void TLxHeader::SectionsSet(int Count) {
  FModel->setColumnCount(Count);
  Texts.assign(Count, std::string());
  Clickable.assign(Count, false);
  FCut.assign(Count, std::string());
  setProperty("cutTexts", QStringList());
}

void TLxHeader::SectionCutSet(int Section, const std::string &Whole) {
  // Unchanged sections return early, as this runs at each painting of a section. An empty text
  // means that the heading fits and removes its entry.
  if (Section < 0 || size_t(Section) >= FCut.size() || FCut[size_t(Section)] == Whole)
    return;
  FCut[size_t(Section)] = Whole;
  QStringList cut;
  for (const std::string &t : FCut)
    if (!t.empty())
      cut.push_back(CpToQt(t));
  setProperty("cutTexts", cut);
}

// The style's own painting is not called, so whatever a section shows is drawn by the handler.
void TLxHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const {
  if (OnSectionDraw)
    OnSectionDraw(painter, rect, logicalIndex);
}

// Scroll box.

TLxScrollBox::TLxScrollBox(QWidget *Parent) : QScrollArea(Parent) {
  // Only a holder of the list: the window's Tab goes straight to the list box in it.
  setFocusPolicy(Qt::NoFocus);
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The panel inside keeps its own size: its width comes from PanelWidthSet and may exceed the
  // view, its height follows the viewport.
  setWidgetResizable(false);
}

void TLxScrollBox::resizeEvent(QResizeEvent *event) {
  QScrollArea::resizeEvent(event);
  if (OnResize)
    OnResize();
}

bool TLxScrollBox::viewportEvent(QEvent *event) {
  // Also runs when the horizontal scroll bar comes or goes. With equal heights nothing scrolls
  // vertically here, and the list box does that alone.
  if (event->type() == QEvent::Resize && widget())
    widget()->resize(widget()->width(), viewport()->height());
  return QScrollArea::viewportEvent(event);
}

TLxEventHook::TLxEventHook(QObject *Watched, std::function<bool(QEvent *)> Handler)
    : QObject(Watched), FHandler(std::move(Handler)) {
  // The hook is a child of the object it watches and dies with it, so callers create it and keep
  // no pointer. A handler answering true stops the event.
  Watched->installEventFilter(this);
}

bool TLxEventHook::eventFilter(QObject *, QEvent *event) { return FHandler(event); }

void LxPanelBottomAdd(QWidget *Panel, QWidget *Control) {
  auto *lay = qobject_cast<QBoxLayout *>(Panel->layout());
  if (!lay) {
    lay = new QVBoxLayout(Panel);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
  }
  // Position 1 is right below the list. A control added later therefore goes above those added
  // before it.
  lay->insertWidget(std::min(1, lay->count()), Control);
}

// Layout rules.

QRect LxCellPlace(const QRect &Area, std::string &Text, TLxAlign Align, TLxPlacePicture *Pictures,
                  int Count, const TLxMeasure &Measure) {
  // Pictures get their room first and the text what is left. Text and the pictures' positions are
  // changed in place, so a caller that needs the full text must keep a copy.
  int picturesWidth = 0;
  for (int i = 0; i < Count; ++i) {
    TLxPlacePicture &p = Pictures[i];
    // Pictures larger than the area are cut to it, not scaled.
    p.Rect.setSize(
        QSize(std::min(p.Size.width(), Area.width()), std::min(p.Size.height(), Area.height())));
    // A picture next to text that stands at an edge belongs at that edge, so the two positions are
    // made one.
    if (Align == TLxAlign::Left && p.Pos == ipBeforeText)
      p.Pos = ipLeft;
    if (Align == TLxAlign::Right && p.Pos == ipAfterText)
      p.Pos = ipRight;
    if (p.Pos < ipLeft || p.Pos > ipAfterText)
      p.Pos = ipLeft;
    picturesWidth += p.Rect.width();
  }
  const int room = std::max(0, Area.width() - picturesWidth);
  if (Measure(Text) > room) {
    // The longest beginning that fits with "..." after it.
    size_t lo = 0, hi = Text.size();
    // Halving works because a longer beginning is wider. With characters of 8, a room of 50 and
    // dots of 24, ten characters are tried at 5, 2, 3 and 4 and end at 3, as 24 + 24 = 48 fits.
    // Rounding mid up keeps the loop moving when hi is lo + 1.
    while (lo < hi) {
      size_t mid = (lo + hi + 1) / 2;
      if (Measure(Text.substr(0, mid) + kEllipsis) <= room)
        lo = mid;
      else
        hi = mid - 1;
    }
    Text = Text.substr(0, lo) + kEllipsis;
  }
  // Capped once more, as the dots alone may be wider than the room.
  const int textWidth = std::min(Measure(Text), room);
  int left = Area.left(), right = Area.left() + Area.width();
  auto put = [&](TLxPlacePicture &p, int x) { p.Rect.moveTo(x, Area.top()); };
  // The text and the pictures that touch it are aligned as one block; pictures at the edges narrow
  // the space between left and right instead.
  int block = textWidth;
  for (int i = 0; i < Count; ++i) {
    TLxPlacePicture &p = Pictures[i];
    if (p.Pos == ipLeft) {
      put(p, left);
      left += p.Rect.width();
    } else if (p.Pos == ipRight) {
      right -= p.Rect.width();
      put(p, right);
    } else {
      block += p.Rect.width();
    }
  }
  // With a space of 100 and a block of 40 the block starts at 60 for right, at 30 for centre and
  // at 0 for left.
  int x = Align == TLxAlign::Right    ? right - block
          : Align == TLxAlign::Center ? left + (right - left - block) / 2
                                      : left;
  for (int i = 0; i < Count; ++i)
    if (Pictures[i].Pos == ipBeforeText) {
      put(Pictures[i], x);
      x += Pictures[i].Rect.width();
    }
  QRect text(x, Area.top(), textWidth, Area.height());
  x += textWidth;
  // Counted backwards so that the first picture of the array ends up outermost, as it does at the
  // other three positions.
  for (int i = Count - 1; i >= 0; --i)
    if (Pictures[i].Pos == ipAfterText) {
      put(Pictures[i], x);
      x += Pictures[i].Rect.width();
    }
  return text;
}

std::vector<int> LxWidthsCompute(TLxColLiItem *First, int ClientWidth, const TLxMeasure &Measure,
                                 int PictureWidth, const std::vector<int> &Least) {
  // A weight of 0 counts as 1, so such a column still gets a share.
  auto weight = [](const TLxColLiItem *c) { return c->Width == 0 ? 1 : c->Width; };
  // A column that draws a cell picture keeps room for it, whatever its sample measures.
  auto CharsWidth = [&](const TLxColLiItem *c) {
    const int text = Measure(std::string(std::max(0, c->Width), c->WidthChar));
    return c->CellImage >= 0 ? std::max(text, PictureWidth) : text;
  };
  auto least = [&](size_t i) { return i < Least.size() ? Least[i] : 0; };
  // The width a column keeps whatever its share: its caption for kind 4, its heading's room.
  auto floorOf = [&](const TLxColLiItem *c, size_t i) {
    // The -4 cancels the added 4, which leaves just the heading's room as the floor of a plain
    // weight column.
    const int caption = c->WidthKind == TLxWidthKind::WeightOverCaption ? Measure(c->Caption) : -4;
    return std::max(caption + 4, least(i));
  };
  auto fixedWidth = [&](const TLxColLiItem *c) {
    switch (c->WidthKind) {
    case TLxWidthKind::Chars:
      // The 4 added throughout are the insets of a cell, 2 on each side, which RowDraw takes off
      // again.
      return CharsWidth(c) + 4;
    case TLxWidthKind::Caption:
      return Measure(c->Caption) + 4;
    default:
      return c->Width + 4;
    }
  };
  auto proportional = [](const TLxColLiItem *c) {
    return c->WidthKind == TLxWidthKind::Weight || c->WidthKind == TLxWidthKind::WeightOverCaption;
  };
  long long fixed = 0, sum = 0;
  std::vector<int> kept; // the floor a proportional column was given, 0 while it shares
  size_t i = 0;
  for (TLxColLiItem *c = First; c; c = c->Next, ++i) {
    kept.push_back(0);
    if (proportional(c)) {
      // Only the inset of a proportional column counts as fixed for now; its share comes from what
      // the others leave.
      sum += weight(c);
      fixed += 4;
      c->MinWidth = 0;
    } else {
      fixed += std::max(fixedWidth(c), least(i));
    }
  }
  auto share = [&](const TLxColLiItem *c, long long room) {
    return sum > 0 ? static_cast<int>(weight(c) * room / sum) : 0;
  };
  // Each pass takes the first column whose share is below its floor, fixes it at the floor and
  // starts over, because the others now share less and may fall below theirs. A pass that repeats
  // has taken one column out, so the loop ends.
  for (bool again = true; again;) {
    again = false;
    const long long room = std::max(0LL, ClientWidth - fixed - 4);
    i = 0;
    for (TLxColLiItem *c = First; c; c = c->Next, ++i) {
      if (!proportional(c) || kept[i] != 0)
        continue;
      const int floor = floorOf(c, i);
      if (share(c, room) + 4 < floor) {
        // Its 4 were counted already. For a client width of 208 and weights 1 and 3, the room is
        // 208 - 8 - 4 = 196 and the first share 49 + 4 = 53. With a floor of 60 it is fixed, the
        // room becomes 140 and the second column gets 144.
        fixed += floor - 4;
        kept[i] = floor;
        if (c->WidthKind == TLxWidthKind::WeightOverCaption)
          c->MinWidth = floor;
        sum -= weight(c);
        again = true;
        break;
      }
    }
  }
  // The 4 left over are those PanelWidthSet adds, so a list whose columns share the width fits
  // without a scroll bar.
  const long long room = std::max(0LL, ClientWidth - fixed - 4);
  std::vector<int> widths;
  i = 0;
  for (TLxColLiItem *c = First; c; c = c->Next, ++i)
    widths.push_back(!proportional(c) ? std::max(fixedWidth(c), least(i))
                     : kept[i] != 0   ? kept[i]
                                      : std::max(share(c, room) + 4, floorOf(c, i)));
  return widths;
}

std::string LxTotalAdd(TLxTotalMode TotalMode, const std::string &Total, const std::string &Value) {
  return LxTotalAdd(TotalMode, Total, Value, NumRulesStandard);
}

std::string LxTotalAdd(TLxTotalMode TotalMode, const std::string &Total, const std::string &Value,
                       const TLxNumRules &Numbers) {
  switch (TotalMode) {
  case TLxTotalMode::IntegerSum:
    // Added as unsigned so that an overflow wraps around, where signed addition would be
    // undefined. TotalsRecount sums the same way.
    return StrOfInt(static_cast<int32_t>(static_cast<uint32_t>(IntOfStr(Total)) +
                                         static_cast<uint32_t>(IntOfStr(Value))));
  case TLxTotalMode::DecimalSum:
    return Numbers.NumStrAdd(Total, Value);
  case TLxTotalMode::AmountSum:
    return Numbers.StrOfMoney(Numbers.MoneyOfStr(Total) + Numbers.MoneyOfStr(Value));
  default:
    // Any other mode counts the values, whatever they hold.
    return StrOfInt(IntOfStr(Total) + 1);
  }
}

// The list.

TLxColLi::TLxColLi(QWidget *Panel_) : Panel(Panel_) {
  const QString name = Panel_->objectName();
  auto named = [&](QWidget *w, const char *suffix) {
    w->setObjectName(name + QString::fromLatin1(suffix));
  };
  // The header keeps the panel's face and size without its bold, italic or lines.
  QFont plain = Panel_->font();
  plain.setBold(false);
  plain.setItalic(false);
  plain.setUnderline(false);
  plain.setStrikeOut(false);

  ScrollBox = new TLxScrollBox(Panel_);
  named(ScrollBox, "LxColLiScrollBox");
  PanelMain = new QFrame;
  named(PanelMain, "LxColLiPanelMain");
  PanelMain->setFrameShape(QFrame::NoFrame);
  PanelMain->resize(17, 17);
  // The scroll box takes ownership of the panel, which is why it was made without a parent.
  ScrollBox->setWidget(PanelMain);
  auto *mainLay = new QVBoxLayout(PanelMain);
  mainLay->setContentsMargins(0, 0, 0, 0);
  mainLay->setSpacing(0);

  HeaderTop = new TLxHeader(PanelMain);
  named(HeaderTop, "LxColLiHeaderTop");
  HeaderDown = new TLxHeader(PanelMain);
  named(HeaderDown, "LxColLiHeaderDown");
  for (TLxHeader *h : {HeaderTop, HeaderDown}) {
    h->setFont(plain);
    h->OnSectionDraw = [this, h](QPainter *p, const QRect &r, int s) {
      // The canvas is set for the time of one drawing call; the drawing methods return at once
      // without it.
      FCanvas = p;
      HeaderSectionDraw(h, s, r);
      FCanvas = nullptr;
    };
    h->OnSectionClick = [this](int s) { HeaderSectionClick(s); };
    h->OnSectionResize = [this, h](int s) { HeaderSectionResize(h, s); };
  }

  ListBox = new TLxListBox(PanelMain);
  named(ListBox, "LxColLiListBox");
  // The list box has moved its selection before this runs, so SelectionChangeCall reads the new
  // line from it.
  ListBox->OnClick = [this] { SelectionChangeCall(); };
  ListBox->OnDblClick = [this] { ListBoxDblClick(); };
  ListBox->OnEnter = [this] { ListBoxEnter(); };
  ListBox->OnExit = [this] { ListBoxExit(); };
  ListBox->OnDrawItem = [this](QPainter *p, int i, const QRect &r, bool sel) {
    FCanvas = p;
    ListBoxDrawItem(i, r, sel);
    FCanvas = nullptr;
  };
  ListBox->OnKeyDown = [this](int &key, Qt::KeyboardModifiers shift) {
    ListBoxKeyDown(key, shift);
  };
  ListBox->OnKeyPress = [this](char &key) { ListBoxKeyPress(key); };

  PanelSort = new QFrame(PanelMain);
  named(PanelSort, "LxColLiPanelSort");
  PanelSort->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  PanelSort->setFixedHeight(17);
  PanelSort->hide();
  PanelSort->setEnabled(false);
  GaugeSort = new QProgressBar(PanelSort);
  named(GaugeSort, "LxColLiGaugeSort");
  GaugeSort->setTextVisible(false);
  GaugeSort->setRange(0, 0);
  GaugeSort->setValue(0);
  GaugeSort->setFont(Panel_->font());
  QPalette gp = GaugeSort->palette();
  gp.setColor(QPalette::Highlight, Qt::blue);
  GaugeSort->setPalette(gp);
  auto *sortLay = new QVBoxLayout(PanelSort);
  sortLay->setContentsMargins(0, 0, 0, 0);
  sortLay->addWidget(GaugeSort);

  mainLay->addWidget(HeaderTop);
  mainLay->addWidget(ListBox, 1);
  mainLay->addWidget(PanelSort);
  mainLay->addWidget(HeaderDown);

  PanelSearch = new QFrame(Panel_);
  named(PanelSearch, "LxColLiPanelSearch");
  PanelSearch->setFrameStyle(QFrame::Panel | QFrame::Raised);
  PanelSearch->setFixedHeight(29);
  PanelSearch->hide();
  PanelSearch->setEnabled(false);
  LabelSearch = new QLabel(CpToQt("Быстрый поиск"), PanelSearch);
  named(LabelSearch, "LxColLiLabelSearch");
  LabelSearch->move(8, 4);
  LabelSearch->adjustSize();
  EditSearch = new QLineEdit(PanelSearch);
  named(EditSearch, "LxColLiEditSearch");
  EditSearch->setGeometry(100, 4, std::max(0, PanelSearch->width() - 108), 21);
  // The edit keeps its right margin as the panel is resized.
  new TLxEventHook(PanelSearch, [this](QEvent *e) {
    if (e->type() == QEvent::Resize)
      EditSearch->resize(std::max(0, PanelSearch->width() - EditSearch->x() - 8),
                         EditSearch->height());
    return false;
  });
  QObject::connect(EditSearch, &QLineEdit::textChanged, EditSearch, [this] { SearchChangeCall(); });
  // Typing in the edit passes the same filter as typing in the list; a key set to 0 there is
  // dropped.
  EditKeyPressSet(EditSearch, [this](QWidget *, char &key) {
    if (SearchPossible())
      SearchKeyFilterCall(key);
  });
  // Enter and Esc are no typing for the edit's own filter: they close the search here.
  new TLxEventHook(EditSearch, [this](QEvent *e) {
    if (e->type() == QEvent::FocusIn && UserFocusReason(static_cast<QFocusEvent *>(e)->reason()))
      SearchEditEnterCall();
    // A window disabled around a reload takes the focus away without the user leaving the
    // search: it stays open and gets the focus back.
    if (e->type() == QEvent::FocusOut &&
        UserFocusReason(static_cast<QFocusEvent *>(e)->reason()) && EditSearch->isEnabled())
      SearchClose();
    if (e->type() != QEvent::KeyPress || !SearchPossible())
      return false;
    const int k = static_cast<QKeyEvent *>(e)->key();
    // Enter and Esc are handed on as the characters 13 and 27 the filter knows; any other key goes
    // its normal way.
    char key = k == Qt::Key_Return || k == Qt::Key_Enter ? 13 : k == Qt::Key_Escape ? 27 : 0;
    if (key == 0)
      return false;
    SearchKeyFilterCall(key);
    return key == 0;
  });

  auto *lay = qobject_cast<QBoxLayout *>(Panel_->layout());
  if (!lay) {
    lay = new QVBoxLayout(Panel_);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
  }
  lay->insertWidget(0, ScrollBox, 1);
  LxPanelBottomAdd(Panel_, PanelSearch);
  // Both steps run on a resize: the first shares out the new width, the second repaints unless
  // painting is locked.
  ScrollBox->OnResize = [this] {
    PanelResize();
    ScrollBoxResize();
  };
  // The widths are measured in the faces of the list and its header: a window that gives the
  // list its face after the columns were laid out has them measured again.
  for (QWidget *w : {static_cast<QWidget *>(HeaderTop), static_cast<QWidget *>(ListBox)})
    new TLxEventHook(w, [this](QEvent *e) {
      if (e->type() == QEvent::FontChange && Columns.Next)
        WidthsCompute();
      return false;
    });
}

TLxColLi::~TLxColLi() {
  // Columns go first, as clearing them still touches the header and the list box. Both widgets are
  // held by guarded pointers, so a panel destroyed earlier leaves nothing to delete here.
  ColumnsClear();
  delete PanelSearch.data();
  delete ScrollBox.data();
}

// Columns.

TLxColLiItem *TLxColLi::ColumnGet(int Col) const {
  // Looks for the number a column carries, which ColumnAdd keeps equal to its place in the chain.
  for (TLxColLiItem *c = Columns.Next; c; c = c->Next)
    if (c->Index == Col)
      return c;
  return nullptr;
}

std::string TLxColLi::TotalGet(int Col) const {
  const TLxColLiItem *c = ColumnGet(Col);
  if (!c || !HeaderDown || c->SectionDown < 0 || c->SectionDown >= HeaderDown->SectionCount())
    return "";
  return HeaderDown->Texts[size_t(c->SectionDown)];
}

void TLxColLi::ColumnsClear() {
  // FColumnItems owns the columns and the chain only links them, so the head is cut before the
  // items go. The search column points into them and is reset too.
  Columns.Next = nullptr;
  FColumnItems.clear();
  SearchColumn = nullptr;
  SearchColumnIndex = -1;
  if (ScrollBox) {
    HeaderTop->SectionsSet(0);
    HeaderDown->SectionsSet(0);
    ListBox->Lines.Clear();
    ListBox->Changed();
  }
}

void TLxColLi::ColumnsSet(std::span<const TLxColLiColumn> Table) {
  UpdateBegin();
  ColumnsClear();
  // Each column is made in front of the ones after it, so the table is read from its end.
  TLxColLiItem *next = nullptr;
  // Counted down before use: a table of three gives its columns the numbers 2, 1 and 0.
  int index = static_cast<int>(Table.size());
  for (auto r = std::rbegin(Table); r != std::rend(Table); ++r)
    next =
        ColumnAdd(--index, r->WidthKind, r->Width, r->WidthChar, r->Caption, r->SortMode,
                  r->ValueType, r->ImageAsc, r->ImageDesc, r->SortImagePos, r->SortOrder,
                  r->CaptionSource, r->HeaderText, r->HeaderAlign, r->HeaderImage,
                  r->HeaderImagePos, r->TotalMode, r->TotalAlign, r->TotalImage, r->TotalImagePos,
                  r->Storage, r->CellAlign, r->CellImage, r->CellImagePos, next);
  Columns.Next = next;
  // The sections must exist before the widths are computed, since widths without a section are
  // dropped.
  HeadersCreate();
  WidthsCompute();
  UpdateEnd();
}

TLxColLiItem *TLxColLi::ColumnAdd(int Index, TLxWidthKind WidthKind, int Width, char WidthChar,
                                  const std::string &Caption, TLxSortMode SortMode, int ValueType,
                                  int ImageAsc, int ImageDesc, int SortImagePos,
                                  TLxSortOrder SortOrder, TLxCaptionSource CaptionSource,
                                  const std::string &HeaderText, TLxAlign HeaderAlign,
                                  int HeaderImage, int HeaderImagePos, TLxTotalMode TotalMode,
                                  TLxAlign TotalAlign, int TotalImage, int TotalImagePos,
                                  TLxStorage Storage, TLxAlign CellAlign, int CellImage,
                                  int CellImagePos, TLxColLiItem *Next) {
  TLxColLiItem *c = FColumnItems.emplace_back(std::make_unique<TLxColLiItem>()).get();
  c->Index = Index;
  c->WidthKind = WidthKind;
  c->Width = Width;
  c->WidthChar = WidthChar;
  // Kept for the two width kinds that measure it; the heading shown comes from HeaderText.
  if (WidthKind == TLxWidthKind::Caption || WidthKind == TLxWidthKind::WeightOverCaption)
    c->Caption = Caption;
  c->SortMode = SortMode;
  c->ValueType = ValueType;
  // The set brings values into a normal form by their type, so it has to know the type before the
  // first value arrives.
  c->SortValues.ValueType = ValueType;
  c->ImageAsc = ImageAsc;
  c->ImageDesc = ImageDesc;
  c->SortImagePos = SortImagePos;
  c->SortOrder = SortOrder;
  c->CaptionSource = CaptionSource;
  c->HeaderText = HeaderText;
  c->HeaderAlign = HeaderAlign;
  c->HeaderImage = HeaderImage;
  c->HeaderImagePos = HeaderImagePos;
  c->TotalMode = TotalMode;
  c->TotalAlign = TotalAlign;
  c->TotalImage = TotalImage;
  c->TotalImagePos = TotalImagePos;
  c->Storage = Storage;
  c->CellAlign = CellAlign;
  c->CellImage = CellImage;
  c->CellImagePos = CellImagePos;
  c->Next = Next;
  // The columns behind the new one move up by one. The new column is not linked in here: the
  // caller must hang it in front of Next.
  int i = Index;
  for (TLxColLiItem *n = Next; n; n = n->Next)
    n->Index = ++i;
  return c;
}

void TLxColLi::HeadersCreate() {
  int count = 0;
  for (TLxColLiItem *c = Columns.Next; c; c = c->Next)
    ++count;
  HeaderTop->SectionsSet(count);
  HeaderDown->SectionsSet(count);
  int i = 0;
  for (TLxColLiItem *c = Columns.Next; c; c = c->Next, ++i) {
    // A column has the same section number in both headers, which lets a resize in one be copied
    // to the other.
    c->SectionTop = c->SectionDown = i;
    HeaderTop->Clickable[i] = HeaderDown->Clickable[i] = Sortable(c);
  }
}

int TLxColLi::TextWidth(const std::string &Text) const {
  constexpr size_t Kept = 8192;
  // Widths are remembered because each cell drawn is measured, and a cut one several times. The
  // store is emptied when it is full or when the list's face changes, as the widths hold for one
  // face.
  if (FWidths.size() >= Kept || ListBox->font() != FWidthsFont) {
    FWidths.clear();
    FWidthsFont = ListBox->font();
  }
  const auto at = FWidths.find(Text);
  if (at != FWidths.end())
    return at->second;
  // Control characters have no glyph and take no room (a sample of NULs measures nothing).
  std::string shown;
  shown.reserve(Text.size());
  for (char ch : Text)
    if (static_cast<unsigned char>(ch) >= 0x20)
      shown += ch;
  const int width = ListBox->fontMetrics().horizontalAdvance(CpToQt(shown));
  FWidths.emplace(Text, width);
  return width;
}

void TLxColLi::WidthsCompute() {
  // A section is never narrower than its heading with the pictures it may show, in the
  // header's face and within its drawing insets: the pixel and sample widths the lists give
  // were set for a smaller face, and a heading cut to "..." is no heading. The proportional
  // columns give that room up, so a list that fitted its window still does.
  const QFontMetrics face(HeaderTop->font(), HeaderTop->viewport()); // the face it is drawn in
  std::vector<int> least;
  for (TLxColLiItem *c = Columns.Next; c; c = c->Next) {
    std::string text;
    if (c->CaptionSource == TLxCaptionSource::Text)
      text = c->HeaderText;
    else if (c->CaptionSource == TLxCaptionSource::Translated)
      CaptionTranslate(c->HeaderText, text);
    // A column of no pixels is one the list hides: its heading asks no room.
    if (text.empty() || (c->WidthKind == TLxWidthKind::Pixels && c->Width == 0)) {
      least.push_back(0);
      continue;
    }
    const auto wide = [this](int Image) { return std::max(0, ImageSize(Images, Image).width()); };
    // The 6 are the insets of 3 on each side that HeaderSectionDraw takes off.
    int need = face.horizontalAdvance(CpToQt(text)) + 6 + wide(c->HeaderImage);
    // Room for the wider sort arrow is kept even while the column is unsorted, or a click on it
    // would cut the heading.
    if (Sortable(c))
      need += std::max(wide(c->ImageAsc), wide(c->ImageDesc));
    least.push_back(need);
  }
  std::vector<int> widths = LxWidthsCompute(
      Columns.Next, ScrollBox->viewport()->width(),
      [this](const std::string &t) { return TextWidth(t); }, LxPictureSize, least);
  for (int i = 0; i < static_cast<int>(widths.size()) && i < HeaderTop->SectionCount(); ++i) {
    // Resizing the upper section already carries the lower one along through HeaderSectionResize
    // while the columns are laid out.
    HeaderTop->resizeSection(i, widths[i]);
    HeaderDown->resizeSection(i, widths[i]);
  }
  PanelWidthSet();
}

// Rows and cells.

void TLxColLi::CellAdd(int Col, const std::string &Text) {
  TLxColLiItem *c = ColumnGet(Col);
  if (!Stored(c))
    return;
  // Values are appended without a row number, so each stored column needs one value per row, an
  // empty one included, or the rows below shift against the other columns.
  c->Values.push_back(Text);
  if (Totalled(c) && c->SectionDown >= 0 && c->SectionDown < HeaderDown->SectionCount()) {
    // The total grows with each value, so a load needs no recount.
    std::string &total = HeaderDown->Texts[c->SectionDown];
    total = LxTotalAdd(c->TotalMode, total, Text, TotalNumbers);
  }
  if (Sortable(c))
    SortValueAdd(c, Text);
}

void TLxColLi::RowAdd() {
  // Two separators with an empty key between them and the row number unpadded, such as \\12 for
  // row 12. The number is the count before adding, which is the index of the values just appended;
  // Sort later builds the full form.
  ListBox->Lines.Add("\\\\" + StrOfInt(ListBox->Lines.Count()));
  ListBox->Changed();
}

void TLxColLi::CellGet(int Col, int Row, const std::string &Default, std::string &Text) const {
  ItemCellStoredGet(ColumnGet(Col), Row, Default, Text);
}

// Short columns are allowed for: a row beyond the stored values gives the default.
void TLxColLi::ItemCellStoredGet(TLxColLiItem *Column, int Row, const std::string &Default,
                                 std::string &Text) const {
  if (Stored(Column) && Row >= 0 && Row < static_cast<int>(Column->Values.size()))
    Text = Column->Values[Row];
  else
    Text = Default;
}

void TLxColLi::CellSet(int Col, int Row, const std::string &Text) {
  TLxColLiItem *c = ColumnGet(Col);
  if (!Stored(c) || Row < 0 || Row >= static_cast<int>(c->Values.size()))
    return;
  c->Values[Row] = Text;
  // Adds the new value to the sort set without taking the old one out. The line keeps its place
  // until the next Sort, and the totals stand until TotalsRecount.
  if (Sortable(c))
    SortValueAdd(c, Text);
  // While painting is locked no repaint is asked for, which also holds when a hook changes a cell
  // as its row is drawn.
  if (PaintLock == 0)
    ListBox->viewport()->update();
}

void TLxColLi::ItemCellGet(TLxColLiItem *Column, int Row, const std::string &Default,
                           std::string &Text) {
  // Hooked columns ask CellTextGet and shown ones read their values; a column stored in any other
  // way shows the default, as its values serve for sorting or totals.
  if (Column && Column->Storage == TLxStorage::Hooked)
    CellTextGet(Column->Index, Row, Text, Default);
  else if (Column && Column->Storage == TLxStorage::Shown)
    ItemCellStoredGet(Column, Row, Default, Text);
  else
    Text = Default;
}

// Gives the totals afresh after cells were changed or lines deleted. Amounts are summed as numbers
// and turned into text once at the end.
void TLxColLi::TotalsRecount() {
  for (TLxColLiItem *c = Columns.Next; c; c = c->Next) {
    if (!Stored(c) || !Totalled(c) || c->SectionDown < 0 ||
        c->SectionDown >= HeaderDown->SectionCount())
      continue;
    std::string total;
    if (c->TotalMode == TLxTotalMode::IntegerSum) {
      uint32_t sum = 0;
      for (const std::string &v : c->Values)
        sum += static_cast<uint32_t>(IntOfStr(v));
      total = StrOfInt(static_cast<int32_t>(sum));
    } else if (c->TotalMode == TLxTotalMode::DecimalSum) {
      for (const std::string &v : c->Values)
        total = TotalNumbers.NumStrAdd(total, v);
    } else if (c->TotalMode == TLxTotalMode::AmountSum) {
      long double sum = 0;
      for (const std::string &v : c->Values)
        sum += TotalNumbers.MoneyOfStr(v);
      total = TotalNumbers.StrOfMoney(sum);
    } else {
      total = StrOfInt(static_cast<int32_t>(c->Values.size()));
    }
    HeaderDown->Texts[c->SectionDown] = total;
  }
  HeaderDown->viewport()->update();
}

void TLxColLi::LineDelete(int Line) {
  if (Line < 0 || Line >= ListBox->Lines.Count())
    return;
  UpdateBegin();
  // Line is a place on the screen and row the index into the values; after a sort the two differ.
  const int row = RowOfLine(Line);
  for (TLxColLiItem *c = Columns.Next; c; c = c->Next)
    if (Stored(c) && row >= 0 && row < static_cast<int>(c->Values.size()))
      c->Values.erase(c->Values.begin() + row);
  const std::vector<std::string> &old = ListBox->Lines.All();
  // The greatest row number left is two below the old count: 101 lines leave rows 0 to 99, so two
  // digits.
  const int width = LxDigitsOf(static_cast<int>(old.size()) - 2);
  std::vector<std::string> lines;
  lines.reserve(old.size());
  for (int i = 0; i < static_cast<int>(old.size()); ++i) {
    if (i == Line)
      continue;
    const std::string &text = old[i];
    const size_t sep = text.rfind(text[0]);
    int r = LxRowOfLineText(text);
    // The key before the last separator is kept and rows behind the deleted one move down by one,
    // to match the values erased above: with row 7 deleted, row 8 becomes 7.
    lines.push_back(text.substr(0, sep) + text[0] + RowText(r > row ? r - 1 : r, width));
  }
  // Given as unordered, because the changed digits must be put in order by the collation again.
  ListBox->Lines.Assign(std::move(lines), false);
  ListBox->Changed();
  // The line that followed now stands at the same place; after the last line its predecessor is
  // taken, and -1 in an emptied list.
  LineSelect(std::min(Line, ListBox->Lines.Count() - 1));
  UpdateEnd();
}

// Empties rows, sort sets and totals; the columns and their sort orders stay for the next load.
void TLxColLi::Clear() {
  UpdateBegin();
  for (TLxColLiItem *c = Columns.Next; c; c = c->Next) {
    c->SortValues.Clear();
    c->Values.clear();
    if (Totalled(c) && c->SectionDown >= 0 && c->SectionDown < HeaderDown->SectionCount())
      HeaderDown->Texts[c->SectionDown].clear();
  }
  ListBox->Lines.Clear();
  ListBox->Changed();
  UpdateEnd();
}

// Selection.

int TLxColLi::LineSelected() { return ListBox->ItemIndex(); }

int TLxColLi::RowSelected() { return RowOfLine(LineSelected()); }

// The one way from a shown line to its stored row; -1 stands for no line and for one out of range.
int TLxColLi::RowOfLine(int Line) {
  return Line >= 0 && Line < ListBox->Lines.Count() ? LxRowOfLineText(ListBox->Lines[Line]) : -1;
}

int TLxColLi::RowOfLineNoCheck(int Line) { return RowOfLine(Line); }

// Raises the selection event even when the line was selected already, so listeners must bear
// repeats.
void TLxColLi::LineSelect(int Line) {
  ListBox->ItemIndexSet(Line);
  SelectionChangeCall();
}

void TLxColLi::LineSelectInRange(int Line) {
  LineSelect(std::min(Line, ListBox->Lines.Count() - 1));
}

// Asking for -1 clears the selection, while a row that no line carries leaves the selection as it
// is.
void TLxColLi::RowSelect(int Row) {
  if (Row == -1) {
    LineSelect(-1);
    return;
  }
  // Compared as numbers: lines added after the last sort carry unpadded row numbers.
  const int count = ListBox->Lines.Count();
  for (int i = 0; i < count; ++i) {
    if (LxRowOfLineText(ListBox->Lines[i]) == Row) {
      LineSelect(i);
      return;
    }
    MessagesLet();
  }
}

void TLxColLi::SelectionUpdate() { SelectionChangeCall(); }

// Brackets.

void TLxColLi::UpdateBegin() {
  // The outermost bracket alone acts. Headers are disabled with it so that a click during a reload
  // cannot start a sort.
  if (UpdateDepth++ == 0) {
    // A reload or sort is a walk of its own: it lets the main loop in only once it has run
    // for a while, so a short one paints the window once, when it ends.
    FPump.restart();
    DrawLock();
    HeadersDisable();
    ListBox->BeginUpdate();
  }
}

void TLxColLi::UpdateEnd() {
  // The list box comes first, as its new scroll range must stand before the repaint; RepaintEnd
  // then takes back the lock set by DrawLock. A surplus call does nothing.
  if (UpdateDepth > 0 && --UpdateDepth == 0) {
    ListBox->EndUpdate();
    HeadersEnable();
    RepaintEnd();
  }
}

void TLxColLi::DrawLock() { ++PaintLock; }

// Lifts the lock without a repaint; RepaintEnd is the way to lift it and show what changed.
void TLxColLi::DrawUnlock() {
  if (PaintLock > 0)
    --PaintLock;
}

void TLxColLi::RepaintBegin() { ++PaintLock; }

void TLxColLi::RepaintEnd() {
  if (PaintLock > 0)
    --PaintLock;
  if (PaintLock != 0)
    return;
  // Reached at the last lock only: the panel takes its width, the wait text goes and all three
  // parts are asked to paint.
  PanelWidthSet();
  ListBox->WaitText.clear();
  HeaderTop->viewport()->update();
  ListBox->viewport()->update();
  HeaderDown->viewport()->update();
}

void TLxColLi::HeadersDisable() {
  // The count runs for hidden headers too, but they are not touched; HeadersDisabled remembers
  // whether there is anything to undo.
  if (HeadersOff++ == 0 && HeaderTop->isVisible()) {
    HeaderTop->setEnabled(false);
    HeaderDown->setEnabled(false);
    HeadersDisabled = true;
  }
}

void TLxColLi::HeadersEnable() {
  if (HeadersOff > 0 && --HeadersOff == 0 && HeadersDisabled) {
    HeaderTop->setEnabled(true);
    HeaderDown->setEnabled(true);
    HeadersDisabled = false;
  }
}

void TLxColLi::TextShow(const std::string &Text) {
  // Drops the selection in the list box directly, so no selection event is raised.
  ListBox->ItemIndexSet(-1);
  ListBox->WaitText = Text;
  // Painted at once, since the caller goes on working before the main loop could paint.
  ListBox->viewport()->repaint();
}

void TLxColLi::PanelWidthSet() {
  // Starts from the same 4 that LxWidthsCompute leaves free of columns.
  int width = 4;
  for (int i = 0; i < HeaderTop->SectionCount(); ++i)
    width += HeaderTop->sectionSize(i);
  PanelMain->resize(width, ScrollBox->viewport()->height());
}

// Events.

void TLxColLi::SelectionChangeCall() { Raise(OnSelectionChange, &TLxColLi::SelectionChange); }
void TLxColLi::LineChangeCall(int Line) { Raise(OnLineChange, &TLxColLi::LineChange, Line); }
void TLxColLi::RowChangeCall(int Row) { Raise(OnRowChange, &TLxColLi::RowChange, Row); }
void TLxColLi::LineEnterCall(int Line) { Raise(OnLineEnter, &TLxColLi::LineEnter, Line); }
void TLxColLi::RowEnterCall(int Row) { Raise(OnRowEnter, &TLxColLi::RowEnter, Row); }
void TLxColLi::LineExitCall(int Line) { Raise(OnLineExit, &TLxColLi::LineExit, Line); }
void TLxColLi::RowExitCall(int Row) { Raise(OnRowExit, &TLxColLi::RowExit, Row); }

// The default handlers pass the event on from selection to line to row. An override that leaves
// out the inherited call cuts the chain there.
void TLxColLi::SelectionChange(TLxColLi *) { LineChangeCall(LineSelected()); }
void TLxColLi::LineChange(TLxColLi *, int Line) { RowChangeCall(RowOfLineNoCheck(Line)); }
void TLxColLi::RowChange(TLxColLi *, int) {}
void TLxColLi::LineEnter(TLxColLi *, int Line) { RowEnterCall(RowOfLine(Line)); }
void TLxColLi::RowEnter(TLxColLi *, int) {}
void TLxColLi::LineExit(TLxColLi *, int Line) { RowExitCall(RowOfLine(Line)); }
void TLxColLi::RowExit(TLxColLi *, int) {}

void TLxColLi::PanelResize() { WidthsCompute(); }

void TLxColLi::ScrollBoxResize() {
  // The empty bracket serves for its end, which sets the panel's width and repaints unless an
  // outer lock holds.
  RepaintBegin();
  RepaintEnd();
}

void TLxColLi::HeaderSectionResize(TLxHeader *Header, int Section) {
  const int width = Header->sectionSize(Section);
  if (width < 4) {
    Header->resizeSection(Section, 4); // comes back here with the new width
    return;
  }
  TLxHeader *other = Header == HeaderTop ? HeaderDown : HeaderTop;
  // The test for equal widths ends the echo: dragging the upper section to 80 sets the lower one
  // to 80, whose own call then finds both alike and resizes nothing.
  if (Section < other->count() && other->sectionSize(Section) != width)
    other->resizeSection(Section, width);
  PanelWidthSet();
  ListBox->viewport()->update();
}

void TLxColLi::ListBoxDrawItem(int Index, const QRect &Rect, bool) {
  RowDraw(ListBox->Lines[Index], Rect);
}

void TLxColLi::ListBoxDblClick() {}
void TLxColLi::ListBoxEnter() { LineEnterCall(LineSelected()); }
void TLxColLi::ListBoxExit() { LineExitCall(LineSelected()); }
void TLxColLi::ListBoxKeyDown(int &, Qt::KeyboardModifiers) {}

// Cell hooks.

void TLxColLi::CellPaint(int, int, const QRect &) {}

void TLxColLi::CellImageGet(int Col, int Row, int &Image) {
  if (OnCellImage)
    OnCellImage(this, Col, Row, Image);
}

void TLxColLi::CaptionTranslate(const std::string &Text, std::string &Result) { Result = Text; }

namespace {

// What is made of a style's standard pictures, once per style and picture: lists built one
// after another (a person list per pack) share it. A style's pictures go with the style; the
// whole store goes with the module that made it, and with it its calls on a style's end (a
// module unloaded while the program's style lives on would leave them pointing nowhere).
template <class T> struct TStyleMade {
  using TKey = std::pair<const QStyle *, int>;
  // References handed out stay good while others are added, since a map does not move its entries.
  std::map<TKey, T> Made;
  std::vector<QMetaObject::Connection> Links;
  ~TStyleMade() {
    for (const QMetaObject::Connection &link : Links)
      QObject::disconnect(link);
  }
};

template <class T, class TMake>
const T &StyleMade(const QStyle *Style, int Pixmap, const TMake &Make) {
  static TStyleMade<T> store;
  using TKey = typename TStyleMade<T>::TKey;
  std::map<TKey, T> &made = store.Made;
  const auto at = made.find({Style, Pixmap});
  if (at != made.end())
    return at->second;
  // The first picture of a style sets up the clearing for all its later ones, so a style gets one
  // connection per store.
  if (std::none_of(made.begin(), made.end(),
                   [Style](const auto &e) { return e.first.first == Style; }))
    store.Links.push_back(QObject::connect(Style, &QObject::destroyed, [Style, &made] {
      std::erase_if(made, [Style](const auto &e) { return e.first.first == Style; });
    }));
  return made.emplace(TKey{Style, Pixmap}, Make()).first->second;
}

// A style's standard picture at 16 x 16, drawn once.
const QPixmap &StandardPicture(const QStyle *Style, int Pixmap) {
  return StyleMade<QPixmap>(Style, Pixmap,
                            [&] { return LxStandardIcon(Style, Pixmap).pixmap(16, 16); });
}

} // namespace

const QIcon &LxStandardIcon(const QStyle *Style, int StandardPixmap) {
  return StyleMade<QIcon>(Style, StandardPixmap, [&] {
    return Style->standardIcon(QStyle::StandardPixmap(StandardPixmap));
  });
}

void LxStandardPicturesFill(TLxColLi &List, std::initializer_list<int> StandardPixmaps) {
  const std::vector<int> pixmaps(StandardPixmaps);
  const QStyle *style = List.ListBox ? List.ListBox->style() : QApplication::style();
  TLxImageList::ImageEntry *chain = nullptr;
  // Built from the end because each entry takes the one that follows it. An entry's number is its
  // place in the given list, and columns name pictures by that number.
  for (int i = int(pixmaps.size()) - 1; i >= 0; --i)
    chain = List.Images.ImageAdd(i, new QPixmap(StandardPicture(style, pixmaps[size_t(i)])), true,
                                 0x008080, chain);
  // The old pictures are cleared before the new chain is hung in, or they would take it along.
  List.Images.Clear();
  List.Images.Head.Next = chain;
}

void LxCardPicturesFill(TLxColLi &List) {
  // Up arrow 0, down arrow 1 and file 2 are the numbers the columns of card lists can use.
  LxStandardPicturesFill(List, {QStyle::SP_ArrowUp, QStyle::SP_ArrowDown, QStyle::SP_FileIcon});
}

// By default a hooked column shows its stored text; an override words the text itself and may
// start from CellGet.
void TLxColLi::CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) {
  CellGet(Col, Row, Default, Text);
}

// Drawing.

void TLxColLi::ImageDraw(int Image, const QRect &Rect) {
  QPixmap *bitmap = nullptr;
  int transparent = 0;
  Images.ImageGet(Image, bitmap, transparent);
  if (!bitmap || Rect.isEmpty())
    return;
  // Takes the upper left part that fits and makes the pixels of the transparent colour
  // see-through.
  QPixmap pm = bitmap->copy(0, 0, Rect.width(), Rect.height());
  pm.setMask(pm.createMaskFromColor(ColorOf(transparent), Qt::MaskInColor));
  FCanvas->drawPixmap(Rect.topLeft(), pm);
}

void TLxColLi::RowDraw(const std::string &LineText, const QRect &Rect) {
  if (PaintLock != 0 || !FCanvas)
    return;
  // Locked while the hooks below run, so a paint they set off cannot draw in the middle of this
  // row.
  DrawLock();
  FCanvas->fillRect(Rect, FCanvas->brush());
  const int row = LineText.empty() ? -1 : LxRowOfLineText(LineText);
  // Cells out of the scroll box's view are neither read nor shaped.
  const QRect shown = ListBox->DrawArea();
  int x = Rect.left() + 2;
  for (TLxColLiItem *c = LineText.empty() ? nullptr : Columns.Next; c; c = c->Next) {
    const int width = c->SectionTop >= 0 && c->SectionTop < HeaderTop->SectionCount()
                          ? HeaderTop->sectionSize(c->SectionTop)
                          : 0;
    // The column's position still has to advance, or the columns after a skipped one would move
    // left.
    if (!shown.isEmpty() && (x - 2 > shown.right() || x - 2 + width <= shown.left())) {
      x += width;
      continue;
    }
    const QRect area(x, Rect.top() + 2, width - 4, Rect.height() - 4);
    // The column's picture is the default; the hook may name another for this row, and a number
    // without a picture draws none.
    int image = c->CellImage;
    CellImageGet(c->Index, row, image);
    std::string text;
    ItemCellGet(c, row, std::string(), text);
    TLxPlacePicture picture{ImageSize(Images, image), c->CellImagePos, {}};
    const int pictures = picture.Size.isEmpty() ? 0 : 1;
    const std::string whole = text;
    const QRect textRect = LxCellPlace(area, text, c->CellAlign, &picture, pictures,
                                       [this](const std::string &t) { return TextWidth(t); });
    // A text the list words itself (a row's caption, a formatted date) in a column sized for it
    // should show whole; stored data may be longer than its sample, and a share of the width
    // cuts long texts by design.
    const bool sized = c->WidthKind == TLxWidthKind::Pixels ||
                       c->WidthKind == TLxWidthKind::Chars || c->WidthKind == TLxWidthKind::Caption;
    if (text != whole && sized && c->Storage == TLxStorage::Hooked)
      ListBox->CellCutAdd(whole);
    // Gets the whole cell with its insets and runs before the picture and the text, so what it
    // paints lies behind them.
    CellPaint(c->Index, row, QRect(x - 2, Rect.top(), width, Rect.height()));
    FCanvas->setClipRect(area.intersected(Rect));
    if (pictures)
      ImageDraw(image, picture.Rect);
    FCanvas->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      CpToQt(text));
    FCanvas->setClipping(false);
    x += width;
  }
  DrawUnlock();
}

void TLxColLi::HeaderSectionDraw(TLxHeader *Header, int Section, const QRect &Rect) {
  if (PaintLock != 0 || !FCanvas)
    return;
  DrawLock();
  const QPalette &pal = Header->palette();
  // The colours of the active state are used throughout, so the header looks the same while it is
  // disabled for a reload.
  FCanvas->fillRect(Rect, pal.color(QPalette::Active, QPalette::Button));
  FCanvas->setPen(pal.color(QPalette::Active, QPalette::Mid));
  FCanvas->drawLine(Rect.topRight(), Rect.bottomRight());
  FCanvas->drawLine(Rect.bottomLeft(), Rect.bottomRight());
  FCanvas->setPen(pal.color(QPalette::Active, QPalette::ButtonText));
  FCanvas->setFont(Header->font());
  const QRect inner = Rect.adjusted(3, 2, -3, -2);
  TLxColLiItem *c = nullptr;
  for (TLxColLiItem *i = Columns.Next; i && !c; i = i->Next)
    if ((Header == HeaderTop ? i->SectionTop : i->SectionDown) == Section)
      c = i;
  // A section without room inside is a hidden column's: it shows no text, so none is cut.
  if (inner.width() <= 0)
    c = nullptr;
  std::string cut;
  if (c && Header == HeaderTop)
    cut = HeaderTopDraw(c, inner);
  else if (c && (Totalled(c) || c->TotalImage != 0))
    cut = HeaderDownDraw(c, inner);
  // Also reported when nothing was cut, which removes an entry left from a narrower width.
  Header->SectionCutSet(Section, cut);
  DrawUnlock();
}

std::string TLxColLi::HeaderTopDraw(TLxColLiItem *Column, const QRect &Rect) {
  std::string text;
  if (Column->CaptionSource == TLxCaptionSource::Text)
    text = Column->HeaderText;
  else if (Column->CaptionSource == TLxCaptionSource::Translated)
    CaptionTranslate(Column->HeaderText, text);
  // -1 stands for no arrow on an unsorted column.
  const int sortImage = Column->SortOrder == TLxSortOrder::Ascending ? Column->ImageAsc
                        : Column->SortOrder != TLxSortOrder::None    ? Column->ImageDesc
                                                                     : -1;
  return SectionContentDraw(Rect, text, Column->HeaderAlign, {sortImage, Column->HeaderImage},
                            {Column->SortImagePos, Column->HeaderImagePos});
}

std::string TLxColLi::HeaderDownDraw(TLxColLiItem *Column, const QRect &Rect) {
  // The total is drawn as text, with at most one picture; -1 fills the second place.
  return SectionContentDraw(Rect, HeaderDown->Texts[Column->SectionDown], Column->TotalAlign,
                            {Column->TotalImage, -1}, {Column->TotalImagePos, 0});
}

std::string TLxColLi::SectionContentDraw(const QRect &Rect, std::string Text, TLxAlign Align,
                                         const int (&Image)[2], const int (&Pos)[2]) {
  TLxPlacePicture pics[2];
  int which[2], n = 0;
  for (int i = 0; i < 2; ++i) {
    QSize size = ImageSize(Images, Image[i]);
    if (size.isEmpty())
      continue;
    pics[n] = TLxPlacePicture{size, Pos[i], {}};
    // Missing pictures are left out, so the numbers are kept beside the places and the two stay in
    // step.
    which[n++] = Image[i];
  }
  // A section's text is fitted in the header's own face, the one it is drawn in.
  const QFontMetrics metrics = FCanvas->fontMetrics();
  const std::string whole = Text;
  const QRect textRect = LxCellPlace(Rect, Text, Align, pics, n, [&metrics](const std::string &t) {
    return metrics.horizontalAdvance(CpToQt(t));
  });
  FCanvas->setClipRect(Rect);
  for (int i = 0; i < n; ++i)
    ImageDraw(which[i], pics[i].Rect);
  FCanvas->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, CpToQt(Text));
  FCanvas->setClipping(false);
  // Answers the full text when it was cut and an empty one when it fits.
  return Text == whole ? std::string() : whole;
}

// Sorting.

void TLxColLi::SortValueAdd(TLxColLiItem *Column, const std::string &Value) {
  Column->SortValues.Add(Value);
}

// The key of each of Rows in every sorted column: its value's place in the column's sorted set,
// counted from the far end for a descending column. A set small enough to stay in the cache is
// searched for each row; a larger one is walked beside the rows sorted by their values, as a
// search of it for each row strayed over all of it and grew faster than the list.
std::vector<TLxColLi::TSortKeys> TLxColLi::SortKeysGet(const std::vector<int> &Rows) {
  constexpr size_t SearchedSet = 4096;
  std::vector<TSortKeys> columns;
  std::vector<std::pair<std::string, int>> values; // a row's value in normal form, its index
  std::string value;
  for (TLxColLiItem *c = Columns.Next; c; c = c->Next) {
    if (!SortedColumn(c) || c->SortOrder == TLxSortOrder::None)
      continue; // an unsorted column adds nothing to the key
    TLxSortValues &set = c->SortValues;
    TSortKeys &keys = columns.emplace_back();
    keys.Count = set.Count();
    // Digits for the greatest rank: 150 entries have ranks up to 149 and need three.
    keys.Digits = LxDigitsOf(keys.Count - 1);
    keys.Keys.resize(Rows.size());
    const auto keyOf = [&](int at) {
      // With 5 entries, place 1 stays 1 ascending and becomes 3 descending, so one ascending sort
      // of the keys serves both.
      return c->SortOrder == TLxSortOrder::Ascending ? at : keys.Count - 1 - at;
    };
    if (size_t(keys.Count) <= SearchedSet) {
      for (size_t i = 0; i < Rows.size(); ++i) {
        ItemCellStoredGet(c, Rows[i], std::string(), value);
        keys.Keys[i] = keyOf(set.Position(set.Normal(value), CaseSensitive));
        MessagesLet();
      }
      continue;
    }
    values.clear();
    values.reserve(Rows.size());
    for (size_t i = 0; i < Rows.size(); ++i) {
      ItemCellStoredGet(c, Rows[i], std::string(), value);
      values.emplace_back(set.Normal(value), int(i));
      MessagesLet();
    }
    std::sort(values.begin(), values.end(),
              [](const auto &a, const auto &b) { return LxCollate(a.first, b.first) < 0; });
    // The place a search of the set would find: the first entry not before the value, the
    // values that differ only in case together unless the list tells case apart.
    const std::vector<std::string> &entries = set.Entries();
    size_t at = 0;
    // The place only moves forward, as values and entries both ascend: for entries a, b, d the
    // values a and d get 0 and 2. A value beyond the last entry gets the count itself, a key out
    // of range that LxSortOrderCount turns down.
    for (const auto &[normal, i] : values) {
      while (at < entries.size() && (CaseSensitive ? LxCollate(entries[at], normal)
                                                   : LxCollateNoCase(entries[at], normal)) < 0)
        ++at;
      keys.Keys[size_t(i)] = keyOf(int(at));
    }
  }
  return columns;
}

namespace {

// The lines in the order of their keys, then of their rows: a stable count of the keys of
// each column from the last, over the lines in row order. False when a key lies outside its
// column's set (a value the set lacks), which the count cannot place.
bool LxSortOrderCount(const std::vector<int> &Rows, const std::vector<TLxColLi::TSortKeys> &Columns,
                      std::vector<size_t> &Order) {
  Order.resize(Rows.size());
  for (size_t i = 0; i < Order.size(); ++i)
    Order[i] = i;
  // Starting in row order makes rows with equal keys keep it, since every pass below is stable.
  std::sort(Order.begin(), Order.end(), [&](size_t a, size_t b) { return Rows[a] < Rows[b]; });
  std::vector<size_t> counts, next(Order.size());
  // From the last column to the first, so that the first decides and later ones order what it
  // leaves equal.
  for (auto c = Columns.rbegin(); c != Columns.rend(); ++c) {
    counts.assign(size_t(c->Count) + 1, 0);
    for (int k : c->Keys) {
      if (k < 0 || k >= c->Count)
        return false;
      ++counts[size_t(k) + 1];
    }
    for (size_t k = 1; k < counts.size(); ++k)
      counts[k] += counts[k - 1];
    for (size_t i : Order)
      next[counts[size_t(c->Keys[i])]++] = i;
    Order.swap(next);
  }
  return true;
}

} // namespace

void TLxColLi::Sort() {
  TLxLines &lines = ListBox->Lines;
  if (lines.Count() == 0)
    return;
  const int last = lines.Count() - 1, width = LxDigitsOf(last);
  // Remembered as a row, because the line number changes with the sort and Assign drops the
  // selection.
  const int remembered = RowSelected();
  UpdateBegin();
  FGauge = 0;
  GaugeSort->setRange(0, 3 * last);
  GaugeSort->setValue(0);
  // The gauge appears when the sort first lets the main loop in: a short sort, which never
  // does, would show and hide it unpainted.
  FSortGauge = UpdateDepth <= 3;
  // A copy, as the main loop may run during the steps below and change the lines.
  std::vector<std::string> work = lines.All();
  const unsigned generation = lines.Generation();
  std::vector<int> rows(work.size());
  // Keys are digits of one width per column, so lines that share their separator order by
  // their keys and rows as the collation orders their texts.
  bool uniform = true;
  for (size_t i = 0; i < work.size(); ++i) {
    rows[i] = LxRowOfLineText(work[i]);
    // Lines with different first characters do not order by keys alone and take the general sort.
    uniform = uniform && work[i][0] == work[0][0];
    GaugeStep();
  }
  const std::vector<TSortKeys> columns = SortKeysGet(rows);
  std::string key;
  for (size_t i = 0; i < work.size(); ++i) {
    key.clear();
    for (const TSortKeys &c : columns)
      key += RowText(c.Keys[i], c.Digits);
    const char sep = work[i][0];
    // Ranks 03 and 1 and row 7 of a hundred or more give \031\007: column ranks from left to
    // right, then the row, which settles ties.
    work[i] = sep + key + sep + RowText(rows[i], width);
    GaugeStep();
  }
  // A reload that ran while the sort let the main loop work has replaced the lines; writing
  // the old ones back would show rows that no longer exist.
  if (lines.Generation() == generation) {
    std::vector<size_t> order;
    if (uniform && LxSortOrderCount(rows, columns, order)) {
      std::vector<std::string> sorted(work.size());
      for (size_t i = 0; i < order.size(); ++i)
        sorted[i] = std::move(work[order[i]]);
      work.swap(sorted);
    } else {
      std::sort(work.begin(), work.end(), TLxCollateLess());
    }
    // The lines are in order already, so the list is spared another sort.
    lines.Assign(std::move(work), true);
    ListBox->Changed();
    for (int i = 0; i <= last; ++i)
      GaugeStep();
    if (remembered >= 0)
      for (int i = 0; i <= last; ++i)
        if (LxRowOfLineText(lines[i]) == remembered) {
          LineSelect(i);
          break;
        }
  }
  FSortGauge = false;
  if (!PanelSort->isHidden()) {
    PanelSort->hide();
    PanelSort->setEnabled(false);
  }
  UpdateEnd();
  // Told after the bracket has ended, when listeners find the list unlocked and in its new order.
  SelectionChangeCall();
}

void TLxColLi::HeaderSectionClick(int Section) {
  // Clicks during a reload or sort are ignored. The test comes before UpdateBegin, which raises
  // this counter itself.
  if (HeadersOff != 0)
    return;
  UpdateBegin();
  TLxColLiItem *c = ColumnGet(Section);
  bool changed = false;
  if (c)
    c->SortOrder = LxSortOrderNext(c->SortMode, c->SortOrder, changed);
  if (changed) {
    HeaderTop->viewport()->update();
    HeaderDown->viewport()->update();
    Sort();
  }
  UpdateEnd();
  HeaderTop->viewport()->update();
  HeaderDown->viewport()->update();
}

// Quick search.

void TLxColLi::SearchEnable() { ++SearchEnableCount; }

void TLxColLi::SearchDisable() {
  if (SearchEnableCount > 0)
    --SearchEnableCount;
}

void TLxColLi::SearchColumnSet(int Position) {
  TLxColLiItem *c = Columns.Next;
  for (int i = 0; c && i < Position; ++i)
    c = c->Next;
  // A position outside the chain takes the search column away and one enabling with it.
  if (Position < 0 || !c) {
    SearchColumnIndex = -1;
    SearchColumn = nullptr;
    SearchDisable();
    return;
  }
  SearchColumnIndex = Position;
  SearchColumn = c;
}

// Needs both an enabling and a column, so the two may be set in any order.
bool TLxColLi::SearchPossible() const { return SearchEnableCount != 0 && SearchColumn; }

void TLxColLi::SearchOpen(const std::string &Text) {
  if (++SearchOpenCount != 1)
    return;
  PanelSearch->setEnabled(true);
  PanelSearch->show();
  if (Panel && Panel->layout())
    Panel->layout()->activate(); // the panel's width as it will be shown
  LabelSearch->adjustSize();
  const int panel = PanelSearch->width();
  // With a panel of 300 and a label of 90 the edit starts at 106 and is 186 wide. In a panel of
  // 200 only 86 would be left, so the edit gets 120 from 72 on and the label shrinks to 56.
  int left = LabelSearch->width() + 16, width = panel - left - 8;
  if (width < 120) {
    LabelSearch->resize(std::max(0, panel - 144), LabelSearch->height());
    left = panel - 128;
    width = 120;
  }
  EditSearch->setGeometry(left, 4, width, EditSearch->height());
  // Cleared first so that setText raises the change event even if the edit still held the same
  // text; that event runs the first search.
  EditSearch->clear();
  EditSearch->setText(CpToQt(Text));
  EditSearch->setFocus();
  // Leaves the cursor behind the first character without marking it, so the next one typed does
  // not replace it.
  EditSearch->end(false);
}

void TLxColLi::SearchClose() {
  // The count is 0 before anything else happens, so the edit losing its focus below calls here
  // again and returns at once.
  if (SearchOpenCount == 0 || --SearchOpenCount != 0)
    return;
  // Told while the edit is still shown and holds its text.
  SearchClosedCall();
  PanelSearch->hide();
  PanelSearch->setEnabled(false);
  ListBox->setFocus();
  SelectionChangeCall();
}

void TLxColLi::SearchCaptionsSet(const std::string &PanelHint, const std::string &LabelCaption,
                                 const std::string &EditHint) {
  HintSet(PanelSearch, PanelHint);
  LabelSearch->setText(CpToQt(LabelCaption));
  HintSet(EditSearch, EditHint);
}

void TLxColLi::SearchEditEnterCall() { Raise(OnSearchEditEnter, &TLxColLi::SearchEditEnter); }
void TLxColLi::SearchClosedCall() { Raise(OnSearchClosed, &TLxColLi::SearchClosed); }
void TLxColLi::SearchKeyFilterCall(char &Key) {
  Raise<char &>(OnSearchKeyFilter, &TLxColLi::SearchKeyFilter, Key);
}
void TLxColLi::SearchChangeCall() { Raise(OnSearchChange, &TLxColLi::SearchChange); }

void TLxColLi::SearchEditEnter(TLxColLi *) {}
void TLxColLi::SearchClosed(TLxColLi *) {}

void TLxColLi::ListBoxKeyPress(char &Key) {
  if (!SearchPossible())
    return;
  // The filter may turn the key to 0; what is left opens the search with that character as its
  // first.
  SearchKeyFilterCall(Key);
  if (Key != 0)
    SearchOpen(std::string(1, Key));
}

void TLxColLi::SearchKeyFilter(TLxColLi *, char &Key) {
  // Read as unsigned: letters of the code page above 127 would be negative in a signed char and
  // pass for control characters.
  const auto k = static_cast<unsigned char>(Key);
  if (k == 0 || k >= 32) {
    const int type = SearchColumn ? SearchColumn->ValueType : vtText;
    if (type == vtInteger)
      EditKeyInteger(EditSearch, Key);
    else if (type == vtDecimal)
      EditKeyDecimal(EditSearch, Key);
    else if (type == vtAmount)
      EditKeyAmount(EditSearch, Key);
  } else if (k == 8) {
    // Backspace serves an open search and must not open one with itself as the text.
    if (!SearchActive())
      Key = 0;
  } else {
    // Enter and Esc close the search; like the other control characters they are then dropped.
    if (k == 13 || k == 27)
      SearchClose();
    Key = 0;
  }
}

void TLxColLi::SearchChange(TLxColLi *) {
  if (!SearchPossible())
    return;
  const std::string typed = QtToCp(EditSearch->text());
  TLxColLiItem *col = SearchColumn;
  // Without a text or a column that takes part in sorting there is nothing to find, and the
  // selection goes.
  if (typed.empty() || !SortedColumn(col)) {
    LineSelect(-1);
    return;
  }
  TLxLines &lines = ListBox->Lines;
  // In a sorted column the first entry that matches is looked up in the set, and its rank then
  // leads to the line without reading a cell.
  if (col->SortOrder != TLxSortOrder::None) {
    const std::vector<std::string> &entries = col->SortValues.Entries();
    const int count = static_cast<int>(entries.size());
    int n = 0;
    while (n < count && !LxSearchMatches(col->ValueType, entries[n], typed, CaseSensitive))
      ++n;
    if (n == count) {
      LineSelect(-1);
      return;
    }
    // The rank is built as Sort builds it, counted from the far end for a descending column, or it
    // would not match the key.
    const std::string rank = RowText(col->SortOrder == TLxSortOrder::Ascending ? n : count - 1 - n,
                                     LxDigitsOf(count - 1));
    // The rank stands in a line's key after the ranks of the sorted columns before it.
    size_t at = 1;
    for (TLxColLiItem *c = Columns.Next; c != col; c = c->Next)
      if (SortedColumn(c) && c->SortOrder != TLxSortOrder::None)
        at += LxDigitsOf(c->SortValues.Count() - 1);
    for (int i = 0; i < lines.Count(); ++i) {
      const std::string &line = lines[i];
      // The next separator must not come before the rank ends, or the digits of a row number could
      // pass for a rank, as in a line added since the last sort.
      if (line.compare(at, rank.size(), rank) == 0 && line.find(line[0], at) >= at + rank.size()) {
        LineSelectInRange(i);
        return;
      }
    }
    LineSelect(-1);
    return;
  }
  std::string value;
  // An unsorted column has no rank in the key, so the stored values are read row by row, and the
  // first matching row is selected by its number.
  for (int row = 0; row < lines.Count(); ++row) {
    ItemCellStoredGet(col, row, std::string(), value);
    if (LxStartsNoCase(value, typed)) {
      RowSelect(row);
      return;
    }
  }
  LineSelect(-1);
}

// Long walks.

void TLxColLi::MessagesLet() {
  // Every step may yield, but the main loop is entered only every few milliseconds: a walk
  // over many lines stays fast and the window still answers.
  if ((++FPumpSteps & 63) != 0 || (FPump.isValid() && FPump.elapsed() < YieldMs))
    return;
  // Reached at every 64th step at most, and then only if enough time has passed. The gauge is
  // shown here, so a sort too short to get this far shows none.
  if (FSortGauge && PanelSort->isHidden()) {
    PanelSort->setEnabled(true);
    PanelSort->show();
  }
  // The steps of a sort slightly exceed the gauge's range, so the value is capped.
  if (PanelSort->isVisible())
    GaugeSort->setValue(std::min(FGauge, GaugeSort->maximum()));
  // Timers, input and reloads may run in here; a caller must not rely on lines it read before
  // unless it checks the generation, as Sort does.
  ProcessMessages();
  // Restarted after the events, so the time they took does not count towards the next stop.
  FPump.restart();
}

void TLxColLi::GaugeStep() {
  ++FGauge;
  MessagesLet();
}
