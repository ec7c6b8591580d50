/*
 * Walks a Qt window's widget tree into an ordered list of facts with ready text lines, then
 * follows the focus chain to find the tab stops. WindowDump hands the window to a TDumper, whose
 * Walk gathers facts and recurses; menu actions and table rows join the same list where they are
 * met. The tab pass runs last because it looks up the lines the walk has made. The lookups of
 * TWindowDump work on the finished list alone. Separate helpers sum up a message box, append a
 * dump to a file, and send mouse events to controls to read the status line.
 */
#include "testkit/WindowDump.h"

#include "platform/ui/UiText.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDoubleValidator>
#include <QEnterEvent>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>

namespace {

// Rows of a list or table written into the dump; a longer one says how many it left out.
constexpr int RowsDumped = 200;
// Items of a combo box written into its line.
constexpr int ItemsDumped = 60;

std::string Cp(const QString &text) { return QtToCp(text); }

// A text in double quotes, its line breaks written \r as the system writes them.
std::string Quoted(const std::string &text) {
  std::string q = "\"";
  for (size_t k = 0; k < text.size(); ++k) {
    // A CR LF pair is one break: the LF is skipped, so "a", CR, LF, "b" comes out as "a\rb", with
    // a backslash and the letter r. A lone CR or a lone LF gives the same mark.
    if (text[k] == '\r' || text[k] == '\n') {
      q += "\\r";
      if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n')
        ++k;
    } else {
      q += text[k];
    }
  }
  return q + "\"";
}

std::string Joined(const std::vector<std::string> &items) {
  std::string s = "[";
  // The separator goes before each item but the first: no items give [], and A with B gives [A|B].
  for (size_t k = 0; k < items.size(); ++k)
    s += (k ? "|" : "") + items[k];
  return s + "]";
}

// The first flag that matches wins, and no horizontal flag counts as left. With vertical set, the
// flags AlignRight and AlignVCenter give "right,vcenter".
std::string Align(Qt::Alignment a, bool vertical) {
  std::string s;
  if (a & Qt::AlignRight)
    s = "right";
  else if (a & Qt::AlignHCenter)
    s = "center";
  else if (a & Qt::AlignJustify)
    s = "justify";
  else
    s = "left";
  if (vertical)
    s += (a & Qt::AlignTop) ? ",top" : (a & Qt::AlignBottom) ? ",bottom" : ",vcenter";
  return s;
}

std::string FontText(const QFont &f) {
  std::string s = Cp(f.family()) + ",";
  // Qt answers -1 for the point size of a font that was set in pixels, so a size not above zero
  // means the pixel size is the one to write: "Sans,9pt,bold" against "Sans,12px".
  s += f.pointSizeF() > 0 ? QString::number(f.pointSizeF()).toStdString() + "pt"
                          : std::to_string(f.pixelSize()) + "px";
  if (f.bold())
    s += ",bold";
  if (f.italic())
    s += ",italic";
  if (f.underline())
    s += ",underline";
  return s;
}

// Qt's own parts of a compound widget (a tab widget's stack, a scroll area's viewport) carry
// names starting "qt_": they get no line, their children stand for them.
bool Internal(const QWidget *w) { return w->objectName().startsWith(QLatin1String("qt_")); }

// Widgets whose children are their own workings: their facts go into their line.
bool Closed(const QWidget *w) {
  // Plain scroll areas are left out because their content belongs to the form; text edits and item
  // views are scroll areas too, but count as closed. Tabs asks the same question to credit an
  // inner part's focus to the outer widget, so a class added here changes the tab order as well as
  // the lines.
  return qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
         qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTabBar *>(w) ||
         (qobject_cast<const QAbstractScrollArea *>(w) && !qobject_cast<const QScrollArea *>(w));
}

// Whether a widget's own state and its parents' show it once its page is shown: the pages
// of a stack that are not current count as visible.
bool VisibleOwn(const QWidget *w, const QWidget *window) {
  // isHidden() tells a widget's own flag, and a stack sets it on the pages it is not showing. Such
  // a page is let through, but a hidden group box on it still makes its children invisible. The
  // window's own flag is not looked at.
  for (const QWidget *a = w; a && a != window; a = a->parentWidget())
    if (a->isHidden() && !qobject_cast<const QStackedWidget *>(a->parentWidget()))
      return false;
  return true;
}

// Writes actions depth first, a menu's own line before those of its submenu. Only the path grows
// on the way down, so an unnamed "Open" under "File" of the bar MainMenu is written as
// "MainMenu>File>Open"; the parent stays the bar's name at all levels.
void ActionLines(const QList<QAction *> &actions, const std::string &path, int depth,
                 const std::string &parent, std::vector<TWidgetFacts> &out) {
  for (QAction *a : actions) {
    if (a->isSeparator()) {
      TWidgetFacts f;
      f.Class = "separator", f.Parent = parent, f.Depth = depth;
      f.Line = "(separator) separator";
      out.push_back(f);
      continue;
    }
    TWidgetFacts f;
    f.Name = Cp(a->objectName());
    f.Class = "action";
    f.Parent = parent;
    f.Depth = depth;
    f.Text = Cp(a->text());
    // Qt answers with the action's text when no tool tip was set, so a tip equal to the text is
    // not counted as a hint.
    f.Hint = a->toolTip() != a->text() ? Cp(a->toolTip()) : std::string();
    f.Status = Cp(a->statusTip());
    f.Enabled = a->isEnabled();
    f.Visible = a->isVisible();
    f.Shown = f.Visible;
    if (!a->shortcut().isEmpty())
      f.Extra += " key=" + a->shortcut().toString().toStdString();
    if (a->isCheckable())
      f.Extra += a->isChecked() ? " checked" : " unchecked";
    f.Line = (f.Name.empty() ? path + ">" + f.Text : f.Name) + " action " + Quoted(f.Text);
    if (!f.Hint.empty())
      f.Line += " hint=" + Quoted(f.Hint);
    if (!f.Status.empty())
      f.Line += " status=" + Quoted(f.Status);
    f.Line += f.Extra;
    if (!f.Enabled)
      f.Line += " disabled";
    if (!f.Visible)
      f.Line += " hidden";
    out.push_back(f);
    if (QMenu *m = a->menu())
      ActionLines(m->actions(), path + ">" + Cp(a->text()), depth + 1, parent, out);
  }
}

// The rows of a list or table: one line each, its cells joined by " | ".
void RowLines(const QAbstractItemView *view, const QModelIndex &root, const std::string &name,
              int depth, std::vector<TWidgetFacts> &out, int &left) {
  // The model must not be null; Walk checks that before it calls. The budget "left" is passed by
  // reference through the recursion, so it covers the whole tree and not one level: a flat table
  // of 250 rows gives 200 lines and then "... 50 more rows".
  const QAbstractItemModel *m = view->model();
  const int rows = m->rowCount(root), cols = m->columnCount(root);
  for (int r = 0; r < rows; ++r) {
    if (left <= 0) {
      // This line is not counted against the budget. In a tree, a level that still has rows when
      // the budget is gone writes its own remainder, so several such lines can follow each other.
      TWidgetFacts f;
      f.Class = "row", f.Depth = depth;
      f.Line = "... " + std::to_string(rows - r) + " more rows";
      out.push_back(f);
      return;
    }
    --left;
    TWidgetFacts f;
    // Child rows build on this name: the first child of row 3 of Grid is found as "Grid[3][0]".
    f.Name = name + "[" + std::to_string(r) + "]";
    f.Class = "row";
    f.Depth = depth;
    std::vector<std::string> cells;
    for (int c = 0; c < cols; ++c) {
      std::string cell = Cp(m->index(r, c, root).data(Qt::DisplayRole).toString());
      // A cell without a check box has no valid value for this role and gets no mark. A partly
      // checked one is written "[ ]", as only Qt::Checked gives the cross.
      const QVariant check = m->index(r, c, root).data(Qt::CheckStateRole);
      if (check.isValid())
        cell = (check.toInt() == Qt::Checked ? "[x] " : "[ ] ") + cell;
      cells.push_back(cell);
    }
    for (size_t c = 0; c < cells.size(); ++c)
      f.Text += (c ? " | " : "") + cells[c];
    // A vertical header labels top-level rows, so child rows do not ask for one.
    if (root == QModelIndex()) {
      const QVariant head = m->headerData(r, Qt::Vertical, Qt::DisplayRole);
      const auto *table = qobject_cast<const QTableView *>(view);
      if (table && !table->verticalHeader()->isHidden() && head.isValid())
        f.Extra = " head=" + Quoted(Cp(head.toString()));
    }
    f.Line = f.Name + " row " + Quoted(f.Text) + f.Extra;
    out.push_back(f);
    // Children are looked for under column 0 alone, where Qt's tree views expect them. Whether the
    // branch is expanded is not asked, so collapsed rows are written too.
    const QModelIndex child = m->index(r, 0, root);
    if (m->hasChildren(child))
      RowLines(view, child, f.Name, depth + 1, out, left);
  }
}

// Holds the state of one dump: Run calls Walk, which fills D.Widgets and Index, and then Tabs,
// which reads Index and adds the tab places to lines already written.
class TDumper {
public:
  explicit TDumper(QWidget *window) : Window(window) {}
  TWindowDump Run();

private:
  QWidget *Window;
  TWindowDump D;
  // Place of each walked widget in D.Widgets. It is a position and not a pointer, because the
  // vector moves its elements as it grows. Actions and rows are not entered, nor are widgets that
  // Walk passes over.
  std::map<const QWidget *, size_t> Index;

  void Walk(QWidget *w, int depth, const std::string &parent, const std::string &pageText);
  void Children(QWidget *w, int depth, const std::string &parent);
  void Facts(QWidget *w, TWidgetFacts &f);
  void Tabs();
};

// Fills Text and Extra alone; Walk puts them into the line. The first matching branch wins, and
// the window is tested first, so the dumped widget is described as a window whatever its class. A
// class with no branch, such as a plain QWidget, leaves both empty.
void TDumper::Facts(QWidget *w, TWidgetFacts &f) {
  std::string &x = f.Extra;
  if (w == Window) {
    f.Text = Cp(w->windowTitle());
    if (w->windowModality() != Qt::NonModal)
      x += " modal";
    if (w->windowState() & Qt::WindowMaximized)
      x += " maximized";
    // Equal least and greatest sizes mean that the user cannot resize the window.
    if (w->minimumSize() == w->maximumSize())
      x += " fixed";
  } else if (auto *l = qobject_cast<QLabel *>(w)) {
    f.Text = Cp(l->text());
    if (!l->pixmap().isNull())
      x += " picture";
    if (l->buddy())
      x += " buddy=" + Cp(l->buddy()->objectName());
    x += " align=" + Align(l->alignment(), true);
    if (l->wordWrap())
      x += " wrap";
  } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
    f.Text = Cp(b->text());
    // A three-state box shown greyed is checked to the button: its third state said apart.
    auto *c = qobject_cast<QCheckBox *>(b);
    if (c && c->checkState() == Qt::PartiallyChecked)
      x += " partial";
    else if (b->isCheckable())
      x += b->isChecked() ? " checked" : " unchecked";
    if (auto *p = qobject_cast<QPushButton *>(b)) {
      if (p->isDefault())
        x += " default";
      if (p->menu()) {
        std::vector<std::string> items;
        for (QAction *a : p->menu()->actions())
          items.push_back(a->isSeparator() ? "-" : Cp(a->text()));
        x += " menu=" + Joined(items);
      }
    }
    if (!b->icon().isNull())
      x += " icon";
  } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
    f.Text = Cp(e->text());
    if (e->isReadOnly())
      x += " readonly";
    // 32767 is the limit QLineEdit starts with, so just a limit that was set to something else is
    // written.
    if (e->maxLength() != 32767)
      x += " maxlen=" + std::to_string(e->maxLength());
    if (!e->inputMask().isEmpty())
      x += " mask=" + Quoted(Cp(e->inputMask()));
    if (e->echoMode() != QLineEdit::Normal)
      x += " echo=hidden";
    if (!e->placeholderText().isEmpty())
      x += " placeholder=" + Quoted(Cp(e->placeholderText()));
    // Left is the usual case and is left unsaid. The second test catches a field that has the
    // centre flag along with the left one.
    if (!(e->alignment() & Qt::AlignLeft) || (e->alignment() & Qt::AlignHCenter))
      x += " align=" + Align(e->alignment(), false);
    // An integer validator from 0 to 99 gives "keys=int:0..99". A validator of another type leaves
    // no mark.
    if (auto *v = qobject_cast<const QRegularExpressionValidator *>(e->validator()))
      x += " keys=" + Quoted(Cp(v->regularExpression().pattern()));
    else if (auto *i = qobject_cast<const QIntValidator *>(e->validator()))
      x += " keys=int:" + std::to_string(i->bottom()) + ".." + std::to_string(i->top());
    else if (auto *d = qobject_cast<const QDoubleValidator *>(e->validator()))
      x += " keys=number:" + std::to_string(d->decimals()) + "dec";
  } else if (auto *c = qobject_cast<QComboBox *>(w)) {
    f.Text = Cp(c->currentText());
    std::vector<std::string> items;
    for (int k = 0; k < c->count() && k < ItemsDumped; ++k)
      items.push_back(Cp(c->itemText(k)));
    // The cut is told as a last item: 75 entries give 60 texts and "... 15 more". The current
    // index is the real one and may lie beyond the cut.
    if (c->count() > ItemsDumped)
      items.push_back("... " + std::to_string(c->count() - ItemsDumped) + " more");
    x += " current=" + std::to_string(c->currentIndex()) + " items=" + Joined(items);
    if (c->isEditable())
      x += " editable";
  } else if (auto *s = qobject_cast<QAbstractSpinBox *>(w)) {
    f.Text = Cp(s->text());
    if (auto *d = qobject_cast<QDateTimeEdit *>(s))
      x += " format=" + Quoted(Cp(d->displayFormat()));
    if (s->isReadOnly())
      x += " readonly";
  } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
    f.Text = Cp(g->title());
    if (g->isCheckable())
      x += g->isChecked() ? " checked" : " unchecked";
  } else if (auto *t = qobject_cast<QTabWidget *>(w)) {
    std::vector<std::string> tabs;
    for (int k = 0; k < t->count(); ++k)
      tabs.push_back(Cp(t->tabText(k)));
    f.Text = t->currentIndex() >= 0 ? Cp(t->tabText(t->currentIndex())) : std::string();
    x += " current=" + std::to_string(t->currentIndex()) + " tabs=" + Joined(tabs);
  } else if (auto *te = qobject_cast<QTextEdit *>(w)) {
    f.Text = Cp(te->toPlainText());
    if (te->isReadOnly())
      x += " readonly";
  } else if (auto *pe = qobject_cast<QPlainTextEdit *>(w)) {
    f.Text = Cp(pe->toPlainText());
    if (pe->isReadOnly())
      x += " readonly";
  } else if (auto *v = qobject_cast<QAbstractItemView *>(w)) {
    if (QAbstractItemModel *m = v->model()) {
      std::vector<std::string> heads, widths;
      // Stays null for views without a horizontal header, such as a plain list; these get the row
      // count but neither columns nor widths.
      QHeaderView *h = nullptr;
      if (auto *tv = qobject_cast<QTableView *>(v))
        h = tv->horizontalHeader();
      else if (auto *tr = qobject_cast<QTreeView *>(v))
        h = tr->header();
      for (int c = 0; c < m->columnCount(); ++c) {
        heads.push_back(Cp(m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()));
        if (h)
          widths.push_back(h->isSectionHidden(c) ? "hidden" : std::to_string(h->sectionSize(c)));
      }
      x += " rows=" + std::to_string(m->rowCount());
      // A hidden header still sets the column widths, so these are written in both cases while the
      // titles are dropped.
      if (h && !h->isHidden())
        x += " cols=" + Joined(heads) + " widths=" + Joined(widths);
      else if (h)
        x += " widths=" + Joined(widths) + " head=hidden";
      if (v->currentIndex().isValid())
        x += " current=" + std::to_string(v->currentIndex().row()) + "," +
             std::to_string(v->currentIndex().column());
    }
    if (v->editTriggers() == QAbstractItemView::NoEditTriggers)
      x += " readonly";
  } else if (auto *p = qobject_cast<QProgressBar *>(w)) {
    f.Text = p->text().isEmpty() ? std::string() : Cp(p->text());
    x += " value=" + std::to_string(p->value()) + " range=" + std::to_string(p->minimum()) + ".." +
         std::to_string(p->maximum());
  } else if (auto *sb = qobject_cast<QStatusBar *>(w)) {
    f.Text = Cp(sb->currentMessage());
  }
}

// Writes a widget's line and then goes into its content, by a way that depends on its class. A
// parent's line is therefore stored before its children's, which TWindowDump::Before relies on. A
// non-empty page is the title of the tab that holds the widget and replaces the widget's own text.
void TDumper::Walk(QWidget *w, int depth, const std::string &parent, const std::string &page) {
  // The children are walked at the same depth and with the same parent name, as if this widget
  // were not there. The window itself gets a line whatever its name.
  if (w != Window && Internal(w)) {
    Children(w, depth, parent);
    return;
  }
  TWidgetFacts f;
  f.Name = Cp(w->objectName());
  f.Class = w->metaObject()->className();
  f.Parent = w == Window ? f.Name : parent;
  f.Depth = depth;
  f.Hint = Cp(w->toolTip());
  f.Status = Cp(w->statusTip());
  f.Geometry = w->geometry();
  // Qt sets this attribute when the widget itself was disabled, while isEnabled() also answers for
  // the parents. An edit in a disabled group box thus has Enabled true and is marked "greyed" and
  // not "disabled".
  f.Enabled = !w->testAttribute(Qt::WA_ForceDisabled);
  // A stack hides its pages except the current one, so that flag says nothing about the form's
  // intent and a page counts as visible.
  f.Visible = w == Window || !w->isHidden() || qobject_cast<QStackedWidget *>(w->parentWidget());
  f.Shown = w->isVisible();
  Facts(w, f);
  if (!page.empty())
    f.Text = page;
  std::string &l = f.Line;
  l = (f.Name.empty() ? std::string("(unnamed)") : f.Name) + " " + f.Class + " " + Quoted(f.Text);
  if (!f.Hint.empty())
    l += " hint=" + Quoted(f.Hint);
  if (!f.Status.empty())
    l += " status=" + Quoted(f.Status);
  const QRect &g = f.Geometry;
  l += " geo=" + std::to_string(g.x()) + "," + std::to_string(g.y()) + "," +
       std::to_string(g.width()) + "x" + std::to_string(g.height());
  const QWidget *up = w->parentWidget();
  // Fonts are inherited, so one is written for the window and then where it differs from the
  // parent's.
  if (w == Window || !up || w->font() != up->font())
    l += " font=" + FontText(w->font());
  // A palette may have been set for another colour than the text's, so the text colour must also
  // differ from the parent's to be written.
  if (up && w != Window && w->testAttribute(Qt::WA_SetPalette) &&
      w->palette().color(w->foregroundRole()) != up->palette().color(w->foregroundRole()))
    l += " color=" + w->palette().color(w->foregroundRole()).name().toStdString();
  l += f.Extra;
  if (!f.Enabled)
    l += " disabled";
  else if (!w->isEnabled())
    l += " greyed";
  if (!f.Visible)
    l += " hidden";
  else if (!f.Shown)
    l += " unshown";
  // Taken before the push, the size is the place this widget is about to get. The push stores a
  // copy, so later additions to the line must go through D.Widgets and not through f.
  Index[w] = D.Widgets.size();
  D.Widgets.push_back(f);
  // An unnamed widget hands its parent's name on, so the children record the nearest named
  // ancestor.
  const std::string name = f.Name.empty() ? parent : f.Name;

  if (auto *t = qobject_cast<QTabWidget *>(w)) {
    // Pages are taken from the tab widget in tab order, not from its children, so its tab bar and
    // inner stack get no lines.
    for (int k = 0; k < t->count(); ++k) {
      const std::string tab = Cp(t->tabText(k));
      Walk(t->widget(k), depth + 1, name, tab);
      // The page is found again by its index because walking it may have moved the vector. A page
      // with an internal name has no line of its own and takes no marks.
      const auto page = Index.find(t->widget(k));
      if (page == Index.end())
        continue;
      if (!t->isTabEnabled(k))
        D.Widgets[page->second].Line += " tab-disabled";
      if (!t->isTabVisible(k))
        D.Widgets[page->second].Line += " tab-hidden";
    }
    return;
  }
  if (auto *s = qobject_cast<QScrollArea *>(w)) {
    if (s->widget())
      Walk(s->widget(), depth + 1, name, {});
    return;
  }
  if (auto *v = qobject_cast<QAbstractItemView *>(w)) {
    if (v->model()) {
      int left = RowsDumped;
      // Rows of an unnamed view need a name to build on: in FormA they become "FormA:rows[0]",
      // "FormA:rows[1]" and so on.
      RowLines(v, v->rootIndex(), f.Name.empty() ? name + ":rows" : f.Name, depth + 1, D.Widgets,
               left);
    }
    return;
  }
  if (auto *m = qobject_cast<QMenuBar *>(w)) {
    ActionLines(m->actions(), name, depth + 1, name, D.Widgets);
    return;
  }
  if (auto *tb = qobject_cast<QToolBar *>(w)) {
    // The actions come first and the bar's child widgets after them at the same depth, so an
    // action shown as a tool button is met in both forms.
    ActionLines(tb->actions(), name, depth + 1, name, D.Widgets);
    Children(w, depth + 1, name);
    return;
  }
  if (Closed(w))
    return;
  Children(w, depth + 1, name);
}

void TDumper::Children(QWidget *w, int depth, const std::string &parent) {
  // Dialogs and pop-up menus can be children of a widget and yet be windows of their own; they are
  // passed over. The order is Qt's child list: order of creation, unless raise() or lower() has
  // moved a widget.
  for (QObject *o : w->children())
    if (auto *c = qobject_cast<QWidget *>(o); c && !c->isWindow())
      Walk(c, depth, parent, {});
}

// Follows Qt's focus chain, a ring through the window's widgets, from the window until it comes
// round again. The guard ends the loop should the ring not lead back.
void TDumper::Tabs() {
  int guard = 0;
  for (QWidget *w = Window->nextInFocusChain(); w && w != Window && guard < 100000;
       w = w->nextInFocusChain(), ++guard) {
    // A widget with a focus proxy passes the focus on, so the proxy is the stop and not the
    // widget. isEnabled() covers the parents too, and VisibleOwn lets pages that are not current
    // take part.
    if (!Window->isAncestorOf(w) || (w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus ||
        w->focusProxy() || !w->isEnabled() || !VisibleOwn(w, Window))
      continue;
    // A part of a compound widget stands for it; a widget with no line stands for the
    // nearest ancestor that has one.
    const QWidget *stop = w;
    // The loop goes on after a match, so the outermost closed widget wins.
    for (const QWidget *a = w->parentWidget(); a && a != Window; a = a->parentWidget())
      if (Closed(a))
        stop = a;
    // The tab bar of a tab widget has no line, for example, so its focus is credited to the tab
    // widget.
    while (stop && !Index.count(stop))
      stop = stop->parentWidget();
    if (!stop || stop == Window)
      continue;
    TWidgetFacts &f = D.Widgets[Index[stop]];
    const std::string name = f.Name.empty() ? f.Parent + ":" + f.Class : f.Name;
    // Parts of one widget that follow each other in the chain make a single stop.
    if (!D.TabOrder.empty() && D.TabOrder.back() == name)
      continue;
    // A widget reached again later in the chain keeps its first number, though its name enters
    // TabOrder a second time.
    if (f.Tab < 0) {
      f.Tab = static_cast<int>(D.TabOrder.size());
      f.Line += " tab=" + std::to_string(f.Tab);
    }
    D.TabOrder.push_back(name);
  }
}

TWindowDump TDumper::Run() {
  if (!Window)
    return D;
  Walk(Window, 0, {}, {});
  // The menu widget is walked now only if the walk of the children has not reached it, so it gets
  // no second line. front() exists because Walk writes a line for the window in any case.
  if (auto *mw = qobject_cast<QMainWindow *>(Window);
      mw && mw->menuWidget() && !Index.count(mw->menuWidget()))
    Walk(mw->menuWidget(), 1, D.Widgets.front().Name, {});
  Tabs();
  return D;
}

} // namespace

TWindowDump WindowDump(QWidget *window) { return TDumper(window).Run(); }

// The first of several equal names is returned. The pointer leads into Widgets, so it lasts no
// longer than the dump and must not be kept from a temporary one.
const TWidgetFacts *TWindowDump::Find(const std::string &Name) const {
  for (const TWidgetFacts &f : Widgets)
    if (f.Name == Name)
      return &f;
  return nullptr;
}

std::string TWindowDump::Line(const std::string &Name) const {
  const TWidgetFacts *f = Find(Name);
  return f ? f->Line : std::string();
}

// Looks from the first place of Name. With stops A, B, C, the one after C is A; a sole stop
// follows itself.
std::string TWindowDump::TabNext(const std::string &Name) const {
  const auto it = std::find(TabOrder.begin(), TabOrder.end(), Name);
  if (it == TabOrder.end())
    return {};
  return std::next(it) == TabOrder.end() ? TabOrder.front() : *std::next(it);
}

bool TWindowDump::Before(const std::string &A, const std::string &B) const {
  const TWidgetFacts *a = Find(A), *b = Find(B);
  // Both pointers lead into the same vector, so comparing addresses compares places. A name that
  // is not found gives false, and so does a name against itself.
  return a && b && a < b;
}

std::vector<std::string> TWindowDump::Lines() const {
  std::vector<std::string> lines;
  for (const TWidgetFacts &f : Widgets)
    lines.push_back(std::string(2 * static_cast<size_t>(f.Depth), ' ') + f.Line);
  std::string tabs = "tab order:";
  for (const std::string &t : TabOrder)
    tabs += " " + t;
  lines.push_back(tabs);
  return lines;
}

std::string TWindowDump::Text() const {
  std::string all;
  for (const std::string &l : Lines())
    all += l + "\n";
  return CpToQt(all).toStdString();
}

// Knows two sorts of box: QMessageBox, and the form named FormLxMsg, read through its child
// widgets. Another window returns with just its caption, and its empty Kind tells it from a box
// without buttons, whose Kind is "none".
TBoxFacts BoxFacts(QWidget *box) {
  TBoxFacts b;
  if (!box)
    return b;
  b.Caption = Cp(box->windowTitle());
  std::vector<QPushButton *> buttons;
  if (auto *m = qobject_cast<QMessageBox *>(box)) {
    // The order follows the values of QMessageBox::Icon, from NoIcon at 0 to Question at 4; moving
    // an entry would misname the icons.
    static const char *const icons[] = {"none", "information", "warning", "critical", "question"};
    b.Icon = icons[std::clamp(static_cast<int>(m->icon()), 0, 4)];
    b.Text = Cp(m->text());
    for (QAbstractButton *a : m->buttons())
      if (auto *p = qobject_cast<QPushButton *>(a))
        buttons.push_back(p);
  } else if (box->objectName() == QLatin1String("FormLxMsg")) {
    b.Icon = "none";
    if (auto *l = box->findChild<QLabel *>(QStringLiteral("Label1")))
      b.Text = Cp(l->text());
    for (QPushButton *p : box->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
      if (!p->isHidden())
        buttons.push_back(p);
    // A timer that is not running presses nothing, so AutoMs stays 0.
    if (auto *t = box->findChild<QTimer *>(QStringLiteral("TimerMsg")); t && t->isActive())
      b.AutoMs = t->interval();
  } else {
    return b;
  }
  std::replace(b.Text.begin(), b.Text.end(), '\n', '\r');
  // Captions, names and Kind all follow this order, so it must be set before they are gathered.
  // Buttons with equal x keep the order in which they were found.
  std::stable_sort(buttons.begin(), buttons.end(),
                   [](QPushButton *x, QPushButton *y) { return x->x() < y->x(); });
  for (QPushButton *p : buttons) {
    b.Buttons.push_back(Cp(p->text()));
    b.ButtonNames.push_back(Cp(p->objectName()));
    // "OK2Button" is an OK button: the kind names the button's role.
    std::string role = b.ButtonNames.back();
    // "OK2Button" loses "Button" and then the 2, leaving "OK". A name that is just "Button" is
    // kept, as the test asks for more than six characters.
    if (role.size() > 6 && role.compare(role.size() - 6, 6, "Button") == 0)
      role.resize(role.size() - 6);
    while (!role.empty() && std::isdigit(static_cast<unsigned char>(role.back())))
      role.pop_back();
    b.Kind += (b.Kind.empty() ? "" : "/") + role;
  }
  // Buttons without object names add nothing to Kind, so a box with only such buttons ends here
  // too.
  if (b.Kind.empty())
    b.Kind = "none";
  return b;
}

std::string TBoxFacts::Line() const {
  std::string l = Kind + " [" + Icon + "] " + Quoted(Caption) + " " + Quoted(Text) +
                  " buttons=" + Joined(Buttons);
  if (AutoMs > 0)
    l += " auto=" + std::to_string(AutoMs) + "ms";
  return l;
}

void WindowDumpAppend(QWidget *window, const std::string &Heading) {
  const char *path = std::getenv("TOLM_WINDOW_DUMP");
  // An unset or empty variable, like a null window, makes the call do nothing, so it can stay in
  // place for ordinary runs.
  if (!path || !*path || !window)
    return;
  std::string head = "== ";
  // googletest has no current test outside a running one; the heading then goes without a test
  // name.
  if (const auto *t = ::testing::UnitTest::GetInstance()->current_test_info())
    head += std::string(t->test_suite_name()) + "." + t->name() + ": ";
  QFile file(QString::fromLocal8Bit(path));
  if (!file.open(QIODevice::Append | QIODevice::Text))
    return;
  const std::string text = head + CpToQt(Heading).toStdString() + "\n" + WindowDump(window).Text();
  file.write(text.data(), static_cast<qint64>(text.size()));
}

namespace {

// The line of an active window; null when it has none or cannot be made active.
QStatusBar *ActiveStatusLine(QWidget *window) {
  auto *line = window->findChild<QStatusBar *>(QStringLiteral("StatusBarLx"));
  window->activateWindow();
  // Activation is asynchronous, so the answer has to be waited for. Without a status line the wait
  // is skipped, though activation was already asked for.
  return line && QTest::qWaitForWindowActive(window) ? line : nullptr;
}

// Both events go through sendEvent, which returns after they are handled, so the message can be
// read at once. Resetting the line first keeps the text of the control tried before from passing
// for this one's.
std::string LineOver(QWidget *window, QStatusBar &line, QWidget *control) {
  // The mouse comes from elsewhere, whose text the line shows first.
  QStatusTipEvent other(QStringLiteral("-"));
  QApplication::sendEvent(window, &other);
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), control->mapToGlobal(QPointF(1, 1)));
  QApplication::sendEvent(control, &enter);
  return QtToCp(line.currentMessage());
}

} // namespace

std::string StatusLineOver(QWidget *Control) {
  QWidget *window = Control->window();
  QStatusBar *line = ActiveStatusLine(window);
  // A text in brackets and not an empty one, so that a window that could not be made active is not
  // taken for a line that shows nothing.
  return line ? LineOver(window, *line, Control) : "(no active window with a status line)";
}

std::vector<std::string> StatusLineMisses(QWidget *window) {
  QStatusBar *line = ActiveStatusLine(window);
  if (!line)
    return {"(no active window with a status line)"};
  // Buttons are tried one after another on the same line. Those on pages not shown now are
  // skipped, so a window with tabs is covered for its current page alone.
  std::vector<std::string> misses;
  for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
    if (b->toolTip().isEmpty() || !b->isVisible())
      continue;
    const std::string shown = LineOver(window, *line, b);
    if (shown != QtToCp(b->toolTip()))
      misses.push_back(QtToCp(b->objectName()) + ": " + shown);
  }
  return misses;
}
