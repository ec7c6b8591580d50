#include "forms/fss/common/FssReport.h"

#include "forms/fss/common/FssCaption.h"
#include "forms/fss/common/FssPrintCells.h"

#include "forms/common/Host.h"
#include "forms/common/ReportClose.h"
#include "forms/fss/common/F4Report.h"
#include "forms/fss/common/Razdel61.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxCardTold.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxScroll.h"
#include "framework/ui/LxStep.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <utility>

namespace fss {

namespace {

QString Q(const std::string &Name) { return CpToQt(Name); }

using TGetter = TCardGetter;

// A cell on the button face's grey: a previous period's, one closed to typing.
// A cell's own background, through the palette: a style sheet would give the cell another font
// than the window's.
void CellShade(QWidget *Edit, QRgb Colour) {
  QPalette p = Edit->palette();
  p.setColor(QPalette::Base, QColor(Colour));
  Edit->setPalette(p);
  Edit->setProperty("CellShaded", true);
}
constexpr QRgb GreyCell = 0xd4d0c8, GreenCell = 0xc0dcc0;

// A word-wrapped heading that tells its layout the height it takes at its own narrower width,
// so that the page kept no wider than the screen has room for all its lines.
class THeadingLabel : public QLabel {
public:
  using QLabel::QLabel;
  int heightForWidth(int Width) const override {
    return QLabel::heightForWidth(std::min(Width, maximumWidth()));
  }
};

// Keeps labels inside a scroll area no wider than its viewport (less Margin) as it resizes.
class THeadingsFit : public QObject {
public:
  THeadingsFit(QWidget *Viewport, std::vector<QPointer<QWidget>> Labels, int Margin)
      : QObject(Viewport), Viewport(Viewport), Labels(std::move(Labels)), Margin(Margin) {
    Viewport->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    if (Watched == Viewport && Event->type() == QEvent::Resize) {
      const int width = std::max(1, Viewport->width() - Margin);
      for (const QPointer<QWidget> &l : Labels)
        if (l)
          l->setMaximumWidth(width);
    }
    return false;
  }

private:
  QWidget *Viewport;
  std::vector<QPointer<QWidget>> Labels;
  int Margin;
};

} // namespace

const std::vector<TCardField> &FssCardFields() {
  static const std::vector<TCardField> fields = {
      {"EditStrNum", &TDllOrgs08a::FindFSSNumOfCard},
      {"EditStrNumObos", &TDllOrgs08a::FindFSSDopOfCard},
      {"EditKod_Podch", &TDllOrgs08a::FindFSSKodOfCard},
      {"EditINN", &TDllOrgs08a::FindINNOfCard},
      {"EditKPP", &TDllOrgs08a::FindKPPOfCard},
      {"EditOGRN", &TDllOrgs08a::FindOGRNOfCard},
      {"EditR2OKVED", &TDllOrgs08a::FindOKVEDOfCard},
      {"EditTelIsp", &TDllOrgs08a::FindSenderTelOfCard},
  };
  return fields;
}

TFssReport::TFssReport(kit::THost &Host, const TFssEdition &Edition, TLxIni &Ini,
                       TDocValues &Values)
    : Host(Host), Edition(Edition), Values(Values),
      Firm(Host.Globals().FileFirmLxB, kit::TOrgCounter::Busy, Values[dvFirm]), Ini(Ini) {
  setObjectName(QStringLiteral("FormMain"));
  setWindowTitle(Q(Edition.Caption));
  // Shown maximised; a window restored by the user keeps at least this much.
  setMinimumSize(600, 400);
  resize(800, 600);
  auto *layout = new QVBoxLayout(this);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  // More tabs than the screen's width scroll rather than widen the window.
  PageControl1->setUsesScrollButtons(true);
  PageControl1->setElideMode(Qt::ElideNone);
  layout->addWidget(PageControl1, 1);
  auto *title = new QWidget(PageControl1);
  title->setObjectName(QString::fromLatin1(TitlePageName));
  PageControl1->addTab(title, Q(Edition.TitleCaption));
  TitlePageMake(title);
  for (const TCellPage &p : Edition.Pages)
    PageControl1->addTab(CellPageMake(p), Q(p.Caption));
  for (const std::string &name : Edition.Disabled)
    if (QWidget *w = Control(name))
      w->setEnabled(false);
  for (const std::string &name : Edition.ReadOnly)
    if (auto *e = qobject_cast<QLineEdit *>(Control(name)))
      e->setReadOnly(true);
  for (const std::string &name : Edition.TabSkipped)
    if (QWidget *w = Control(name))
      w->setFocusPolicy(Qt::ClickFocus);
  // The status line shows the same hint as the tooltip.
  for (const auto &[name, hint] : Edition.Hints)
    if (QWidget *w = Control(name))
      HintSet(w, hint);
  if (Edition.Razdel61) {
    Razdel61 = std::make_unique<TRazdel61>(
        ListPageMake("TabSheetR2T61", Edition.Razdel61Caption, Edition.Razdel61After, "R2T61"),
        Edition.Razdel61Normalised, Edition.Razdel61Look, Edition.Razdel61SelectAdded,
        Edition.Razdel61Lead, Edition.Razdel61FillerColumn);
    Razdel61->OnModified = [this] { MarkModified(); };
    Razdel61->KeysIdleWithMouseButton = Edition.ListKeysIdleWithMouseButton;
  }
  for (const TFssEdition::TRowListPage &l : Edition.RowLists) {
    RowLists.push_back(std::make_unique<TFssRowList>(
        ListPageMake(l.Page, l.Caption, l.After, l.Columns.Name, l.Tick), l.Columns));
    RowLists.back()->OnModified = [this] { MarkModified(); };
    RowLists.back()->KeysIdleWithMouseButton = Edition.ListKeysIdleWithMouseButton;
  }

  // Each page's heading labels stand above its table, in the table's order, its notes below
  // it; word-wrapped, they take the height of their text at the page's width whenever the
  // window is resized or another page is shown.
  std::map<std::string, int> placed;
  std::set<std::string> memoPages;
  for (const THeading &h : Edition.Headings) {
    QBoxLayout *lay = nullptr;
    QWidget *parent = nullptr;
    int first = 0;
    if (const auto it = HeadingPlaces.find(h.Page); it != HeadingPlaces.end()) {
      lay = it->second.Layout;
      first = it->second.First;
      parent = lay->parentWidget();
    } else if (auto *page = PageControl1->findChild<QWidget *>(Q(h.Page))) {
      lay = qobject_cast<QBoxLayout *>(page->layout());
      parent = page;
    }
    if (!lay)
      continue;
    QWidget *label = nullptr;
    if (h.Name.starts_with("Memo")) {
      // A long note reads in a box of its own.
      auto *memo = new QPlainTextEdit(Q(h.Caption), parent);
      memo->setReadOnly(true);
      memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      memo->setMinimumHeight(120);
      label = memo;
    } else {
      auto *l = new THeadingLabel(Q(h.Caption), parent);
      l->setWordWrap(true);
      // The title page's heading and the form's name stand centred over its fields.
      if (h.Page == TitlePageName && h.Name.starts_with("LabelTop"))
        l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
      label = l;
    }
    label->setObjectName(Q(h.Name));
    // A note ("_Down", "down", a memo) stands below the page's fields.
    if (h.Name.find("_Down") != std::string::npos || h.Name.find("down") != std::string::npos ||
        h.Name.starts_with("Memo")) {
      // A memo fills what its page leaves below the table.
      const bool memo = h.Name.starts_with("Memo");
      // Below a table whose area scrolls apart, that area keeps its table's height.
      if (memo && lay == parent->layout())
        if (auto *area = parent->findChild<QScrollArea *>(); area && area->widget()) {
          QWidget *inner = area->widget();
          auto *table = inner->findChild<QWidget *>(Q("ScrollBox" + h.Name.substr(4)),
                                                    Qt::FindDirectChildrenOnly);
          const QMargins m = inner->layout()->contentsMargins();
          const int height = table ? table->sizeHint().height() + m.top() + m.bottom()
                                   : inner->sizeHint().height();
          area->setFixedHeight(height + 2 * area->frameWidth());
          lay->setStretchFactor(area, 0);
        }
      lay->addWidget(label, memo ? 1 : 0);
      if (memo)
        memoPages.insert(h.Page);
    } else
      lay->insertWidget(first + placed[h.Page]++, label);
  }
  // A title field of a table's own stands above the table, under the section's heading, on a
  // panel of its own ("PanelR1T1OKVED" for table 1's OKVED); an edition with OkvedTopPanel puts
  // the OKVED's panel at the top of its page, above the scrolled table.
  for (const TTitleKey &t : Edition.Title)
    if (const auto it = HeadingPlaces.find(t.Page); !t.Page.empty() && it != HeadingPlaces.end())
      if (QWidget *w = Control(t.Control); w && TitleLabels.contains(t.Control)) {
        QWidget *page = Control(t.Page);
        auto *pageLay = page ? qobject_cast<QBoxLayout *>(page->layout()) : nullptr;
        const bool top = Edition.OkvedTopPanel && t.Key == "OKVED" && pageLay;
        auto *panel = new QWidget(top ? page : it->second.Layout->parentWidget());
        const std::string table = t.Page.starts_with("TabSheet") ? t.Page.substr(8) : t.Page;
        const std::string own = t.Control.starts_with("Edit") ? t.Control.substr(4) : t.Control;
        panel->setObjectName(Q("Panel" + table + (own.ends_with("OKVED") ? "OKVED" : own)));
        auto *row = new QHBoxLayout(panel);
        row->setContentsMargins(0, 0, 0, 0);
        QWidget *label = TitleLabels[t.Control];
        label->setParent(panel);
        w->setParent(panel);
        row->addWidget(label);
        row->addWidget(w);
        row->addStretch(1);
        if (auto *e = qobject_cast<QLineEdit *>(w))
          EditWidthFit(e, "00000000000000");
        if (top)
          pageLay->insertWidget(0, panel);
        else
          it->second.Layout->insertWidget(
              std::min(1, it->second.Layout->count()) + placed[t.Page + "\n"]++, panel);
      }
  // Grey where the form has it, the pages' notes too.
  // A cell keeps its own shade of grey; a grey cell takes the cells' grey, so a fixed cell (table
  // 2's row 12 column 3) looks as the table's other fixed and previous-period cells do.
  std::set<std::string> cellNames;
  if (Edition.CellColours)
    for (const TCellKey &c : Edition.Cells)
      cellNames.insert(CellName(c.Key));
  for (const std::string &name : Edition.Grey)
    if (QWidget *w = Control(name); w && !w->property("CellShaded").toBool()) {
      if (cellNames.contains(name))
        CellShade(w, GreyCell);
      else
        EditColourSet(w, TLxFieldColour::ButtonFace);
    }
  // A table page's headings and notes above and below a table wider than the page wrap at the
  // page's visible width, so that they read whole without scrolling sideways, anew whenever the
  // window's width changes; those inside the table's area keep the table's width.
  for (const TCellPage &p : Edition.Pages) {
    const auto it = HeadingPlaces.find(p.Name);
    if (p.Layout.HeadingsBehindTick || it == HeadingPlaces.end() || !it->second.Scrolled)
      continue;
    QWidget *inner = it->second.Layout->parentWidget();
    QScrollArea *area = nullptr;
    for (QWidget *w = inner; w && !area; w = w->parentWidget())
      area = qobject_cast<QScrollArea *>(w);
    std::vector<QPointer<QWidget>> labels;
    for (const THeading &h : Edition.Headings)
      if (h.Page == p.Name && !h.Name.starts_with("Memo"))
        if (auto *l = inner->findChild<QLabel *>(Q(h.Name)))
          labels.emplace_back(l);
    if (area && !labels.empty()) {
      const QMargins m = it->second.Layout->contentsMargins();
      new THeadingsFit(area->viewport(), std::move(labels), m.left() + m.right());
    }
  }
  // What a scrolled page does not fill stays below its table.
  for (const auto &[page, place] : HeadingPlaces)
    if (place.Scrolled && !memoPages.contains(page))
      place.Layout->addStretch(1);

  // The bottom buttons on a panel of their own, which a form may give a hint.
  auto *panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("PanelDown"));
  auto *bottom = new QHBoxLayout(panel);
  bottom->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panel);
  BitBtnCheck = LxButtonMake(this, "BitBtnCheck", Edition.CheckCaption, Edition.CheckHint);
  BitBtnPrint =
      LxButtonMake(this, Edition.PrintButton.c_str(), Edition.PrintCaption, Edition.PrintHint);
  BitBtnXml = LxButtonMake(this, "BitBtnXml", Edition.XmlCaption, Edition.XmlHint);
  BitBtnImport = LxButtonMake(this, "BitBtnImport", Edition.ImportCaption, Edition.ImportHint);
  BitBtnNext = LxButtonMake(this, "BitBtnNext", "Сл. &период", Edition.NextHint);
  BitBtnOK = LxButtonMake(this, "BitBtnOK", "Сохранить", Edition.OKHint);
  BitBtnOK->setDefault(true);
  BitBtnCancel = LxButtonMake(this, "BitBtnCancel", "Отменить", Edition.CancelHint);
  using enum TBottomOrder;
  const std::vector<QPushButton *> order =
      Edition.BottomOrder == SaveFirst
          ? std::vector<QPushButton *>{BitBtnOK,  BitBtnCancel, BitBtnPrint, BitBtnImport,
                                       BitBtnXml, BitBtnCheck,  nullptr,     BitBtnNext}
      : Edition.BottomOrder == NextFirst
          ? std::vector<QPushButton *>{BitBtnNext, BitBtnImport, BitBtnCheck, BitBtnPrint,
                                       BitBtnXml,  nullptr,      BitBtnOK,    BitBtnCancel}
          : std::vector<QPushButton *>{BitBtnCheck, BitBtnPrint, BitBtnXml, BitBtnImport,
                                       BitBtnNext,  nullptr,     BitBtnOK,  BitBtnCancel};
  // The stretch stands where the list holds none.
  // Tab goes along the row as it stands.
  QPushButton *previous = nullptr;
  for (QPushButton *b : order)
    if (b) {
      bottom->addWidget(b);
      if (previous)
        QWidget::setTabOrder(previous, b);
      previous = b;
    } else
      bottom->addStretch(1);
  // A button is disabled while its work runs (the XML file's run greys what its edition says);
  // the focus goes back where it was (the print button keeps it).
  const auto hook = [this](QPushButton *B, bool Has, std::function<void()> Run,
                           bool Focused = false, bool Greyed = true) {
    B->setEnabled(Has);
    connect(B, &QPushButton::clicked, this, [B, Run = std::move(Run), Focused, Greyed] {
      if (Focused)
        B->setFocus();
      const QPointer<QWidget> had = B->window()->focusWidget();
      B->setEnabled(!Greyed);
      // An error inside the work is logged and told, and the button and the window come back
      // all the same (escaping, it left the button greyed and closed the window on the user's
      // values: lost edits).
      LxStepRun(QtToCp(B->text().remove(u'&')), Run);
      B->setEnabled(true);
      if (had && had->isEnabled() && had->isVisible())
        had->setFocus();
    });
  };
  hook(BitBtnCheck, bool(Edition.Check), [this] { this->Edition.Check(*this, true); });
  hook(
      BitBtnPrint, bool(Edition.Print), [this] { this->Edition.Print(*this); }, true);
  hook(
      BitBtnXml, bool(Edition.Xml), [this] { this->Edition.Xml(*this); }, false, false);
  hook(
      BitBtnImport, bool(Edition.Import), [this] { this->Edition.Import(*this); },
      Edition.ImportFocused);
  // The next period's button stays as it stands while its question is open.
  hook(
      BitBtnNext, bool(Edition.NextPeriod), [this] { this->Edition.NextPeriod(*this, false); },
      false, false);
  if (!Edition.NextShown)
    BitBtnNext->hide();
  for (const auto &[name, hint] : Edition.Hints)
    if (QWidget *w = Control(name); w && (w == panel || panel->isAncestorOf(w)))
      HintSet(w, hint);
  connect(BitBtnOK, &QPushButton::clicked, this, [this] { BitBtnOKClick(); });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] {
    BitBtnCancel->setFocus();
    done(mrCancel);
  });

  // Every user change marks the report, typing too: unmarked, a typed value would be lost on
  // Отменить without the closing question (lost edits, a fault mended). What the program fills
  // does not mark it, nor typing into a cell the record does not keep (nothing to lose).
  std::set<QString> unkept;
  for (const TCellKey &c : Edition.Cells)
    if (!c.Stored)
      unkept.insert(Q(CellName(c.Key)));
  for (QLineEdit *e : findChildren<QLineEdit *>())
    if (!unkept.contains(e->objectName()))
      connect(e, &QLineEdit::textEdited, this, [this] { MarkModified(); });
  for (QComboBox *c : findChildren<QComboBox *>())
    connect(c, &QComboBox::activated, this, [this] { MarkModified(); });
  for (QCheckBox *c : findChildren<QCheckBox *>())
    connect(c, &QCheckBox::clicked, this, [this] { MarkModified(); });
  for (QRadioButton *r : findChildren<QRadioButton *>())
    connect(r, &QRadioButton::clicked, this, [this] { MarkModified(); });

  Ini.OnDefaultsSet = [this](TLxIni &) {
    TLxBase empty;
    LoadFields(empty);
  };
  Ini.OnValuesRead = [this](TLxIni &, TLxBase &Card) { LoadFields(Card); };
  Ini.OnValuesWrite = [this](TLxIni &, TLxBase &Card) { SaveFields(Card); };
}

TFssReport::~TFssReport() {
  Ini.OnDefaultsSet = nullptr;
  Ini.OnValuesRead = nullptr;
  Ini.OnValuesWrite = nullptr;
}

namespace {

// The name a title row goes by: its field's, the first named control of a box or a row of
// buttons.
std::string TitleRowName(QLayoutItem *Item) {
  if (QWidget *w = Item->widget()) {
    if (!w->objectName().isEmpty())
      return QtToCp(w->objectName());
    for (QWidget *c : w->findChildren<QWidget *>())
      if (!c->objectName().isEmpty())
        return QtToCp(c->objectName());
  } else if (QLayout *l = Item->layout()) {
    for (int i = 0; i < l->count(); ++i)
      if (QWidget *c = l->itemAt(i)->widget(); c && !c->objectName().isEmpty())
        return QtToCp(c->objectName());
  }
  return {};
}

// Puts the title page's rows in the order the form lays them (each named by its field; a row
// named nowhere follows them as it stood). None given: the keys' order, then the name, the
// address and the termination mark.
// The legal-form pair moved from its own line of the title grid to the right of the registration
// number's line; its line is dropped.
void PayerBesideRegNumPut(QGridLayout *Grid, QWidget *Pair) {
  int pairRow = -1, numRow = -1;
  for (int i = 0; i < Grid->count(); ++i) {
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    Grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
    QWidget *w = Grid->itemAt(i)->widget();
    if (column != 1 || !w)
      continue;
    if (w == Pair)
      pairRow = row;
    else if (TitleRowName(Grid->itemAt(i)) == "EditStrNum")
      numRow = row;
  }
  if (pairRow < 0 || numRow < 0)
    return;
  if (QLayoutItem *caption = Grid->itemAtPosition(pairRow, 0))
    if (QWidget *label = caption->widget()) {
      Grid->removeWidget(label);
      label->hide();
    }
  Grid->removeWidget(Pair);
  QWidget *number = Grid->itemAtPosition(numRow, 1)->widget();
  Grid->removeWidget(number);
  auto *box = new QWidget(number->parentWidget());
  auto *h = new QHBoxLayout(box);
  h->setContentsMargins(0, 0, 0, 0);
  number->setParent(box);
  h->addWidget(number, 1);
  Pair->setParent(box);
  h->addWidget(Pair);
  Grid->addWidget(box, numRow, 1);
}

void TitleRowsOrder(QGridLayout *Grid, const std::vector<std::string> &Order) {
  if (Order.empty())
    return;
  struct TCell {
    QLayoutItem *Item;
    int Column;
  };
  std::map<int, std::vector<TCell>> rows;
  std::map<int, std::string> names;
  for (int i = Grid->count() - 1; i >= 0; --i) {
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    Grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
    QLayoutItem *item = Grid->takeAt(i);
    rows[row].push_back({item, column});
    if (column == 1)
      names[row] = TitleRowName(item);
  }
  std::vector<int> sequence;
  for (const std::string &name : Order)
    for (const auto &[row, n] : names)
      if (n == name && std::find(sequence.begin(), sequence.end(), row) == sequence.end())
        sequence.push_back(row);
  for (const auto &[row, cells] : rows)
    if (std::find(sequence.begin(), sequence.end(), row) == sequence.end())
      sequence.push_back(row);
  // The Tab key walks the rows as they now stand.
  std::vector<QWidget *> chain;
  const auto take = [&chain](QWidget *W) {
    if (W && (W->focusPolicy() & Qt::TabFocus))
      chain.push_back(W);
  };
  for (int at = 0; at < int(sequence.size()); ++at) {
    std::vector<TCell> &cells = rows[sequence[size_t(at)]];
    std::sort(cells.begin(), cells.end(),
              [](const TCell &A, const TCell &B) { return A.Column < B.Column; });
    for (const TCell &c : cells) {
      Grid->addItem(c.Item, at, c.Column);
      if (QWidget *w = c.Item->widget()) {
        take(w);
        for (QWidget *child : w->findChildren<QWidget *>())
          take(child);
      } else if (QLayout *l = c.Item->layout()) {
        for (int i = 0; i < l->count(); ++i)
          take(l->itemAt(i)->widget());
      }
    }
  }
  for (size_t i = 1; i < chain.size(); ++i)
    QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// Joins title rows into the first one's line: its field, then each other row's caption and
// field; the rows left empty take no room.
void TitleLinesJoin(QGridLayout *Grid, const std::vector<std::vector<std::string>> &Lines) {
  for (const std::vector<std::string> &line : Lines) {
    std::vector<int> rows;
    for (const std::string &name : line)
      for (int i = 0; i < Grid->count(); ++i) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        Grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        if (column == 1 && Grid->itemAt(i)->widget() && TitleRowName(Grid->itemAt(i)) == name) {
          rows.push_back(row);
          break;
        }
      }
    if (rows.size() != line.size() || rows.empty())
      continue;
    QWidget *lead = Grid->itemAtPosition(rows[0], 1)->widget();
    auto *box = new QWidget(lead->parentWidget());
    auto *h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    // A field sharing its line keeps room for its digits (a year squeezed to two was unreadable).
    const auto fit = [](QWidget *Field) { EditWidthFit(Field, "000000"); };
    Grid->removeWidget(lead);
    fit(lead);
    h->addWidget(lead, 1);
    for (size_t k = 1; k < rows.size(); ++k) {
      if (QLayoutItem *caption = Grid->itemAtPosition(rows[k], 0))
        if (QWidget *label = caption->widget()) {
          Grid->removeWidget(label);
          // A long caption wraps rather than widen the page past the screen.
          if (auto *l = qobject_cast<QLabel *>(label))
            l->setWordWrap(true);
          h->addWidget(label);
        }
      QWidget *field = Grid->itemAtPosition(rows[k], 1)->widget();
      Grid->removeWidget(field);
      fit(field);
      h->addWidget(field, 1);
    }
    Grid->addWidget(box, rows[0], 1);
  }
}

} // namespace

void TFssReport::TitlePageMake(QWidget *Page) {
  auto *outer = new QVBoxLayout(Page);
  // The organisation block on its own panel at the top of the title page.
  auto *firmPanel = new QWidget(Page);
  firmPanel->setObjectName(QStringLiteral("PanelFirmExt"));
  auto *firmLayout = new QVBoxLayout(firmPanel);
  firmLayout->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(firmPanel);
  const kit::TOrgBar bar = kit::OrgBarMake(firmPanel, firmLayout, "Организаци&я");
  EditFirm = bar.Edit;
  if (!Edition.FirmHint.empty())
    HintSet(EditFirm, Edition.FirmHint);
  connect(bar.Choose, &QPushButton::clicked, this, [this] { BitBtnFirmClick(); });
  connect(bar.Clear, &QPushButton::clicked, this, [this] { BitBtnFirmClearClick(); });
  // Under the organisation's bar the title page scrolls.
  auto *scroll = LxFieldsScroll(Page);
  scroll->setObjectName(QStringLiteral("ScrollBoxMain"));
  scroll->setFrameShape(QFrame::NoFrame);
  outer->addWidget(scroll, 1);
  auto *inner = new QWidget(scroll);
  auto *lay = new QVBoxLayout(inner);
  scroll->setWidget(inner);
  HeadingPlaces[QtToCp(Page->objectName())] = {lay, 0, true};
  Page = inner;
  auto *grid = new QGridLayout;
  lay->addLayout(grid);
  int line = 0;
  const auto place = [&](const std::string &Caption, QWidget *W, const std::string &Label = {}) {
    auto *label = new QLabel(Q(Caption), Page);
    label->setWordWrap(Edition.TitleWrapped);
    if (!Label.empty())
      label->setObjectName(Q(Label));
    TitleLabels[QtToCp(W->objectName())] = label;
    // A part after a "/" stands beside the field it continues (the registration number, the
    // period, the cipher).
    QLayoutItem *before = line > 0 ? grid->itemAtPosition(line - 1, 1) : nullptr;
    if (Caption == "/" && before && before->widget()) {
      QWidget *first = before->widget();
      grid->removeWidget(first);
      auto *box = new QWidget(Page);
      auto *h = new QHBoxLayout(box);
      h->setContentsMargins(0, 0, 0, 0);
      first->setParent(box);
      h->addWidget(first, 1);
      h->addWidget(label);
      W->setParent(box);
      h->addWidget(W, 1);
      grid->addWidget(box, line - 1, 1);
      return;
    }
    grid->addWidget(label, line, 0);
    grid->addWidget(W, line, 1);
    ++line;
  };
  const auto edit = [&](const std::string &Name) {
    auto *e = new QLineEdit(Page);
    e->setObjectName(Q(Name));
    return e;
  };
  for (const TTitleKey &t : Edition.Title) {
    const std::string caption = t.Caption.empty() ? t.Key : t.Caption;
    switch (t.Kind) {
    case TTitleKind::PayerUL: {
      auto *box = new QWidget(Page);
      auto *h = new QHBoxLayout(box);
      h->setContentsMargins(0, 0, 0, 0);
      RadioButtonUL = new QRadioButton(Q("Юридическое лицо"), box);
      RadioButtonUL->setObjectName(QStringLiteral("RadioButtonUL"));
      RadioButtonFL = new QRadioButton(Q("Физическое лицо"), box);
      RadioButtonFL->setObjectName(QStringLiteral("RadioButtonFL"));
      RadioButtonUL->setChecked(true);
      h->addWidget(RadioButtonUL);
      h->addWidget(RadioButtonFL);
      h->addStretch(1);
      // The two buttons' captions are the line's words.
      place(t.Caption, box);
      for (QRadioButton *r : {RadioButtonUL, RadioButtonFL})
        connect(r, &QRadioButton::toggled, this, [this] {
          const bool ul = RadioButtonUL->isChecked();
          for (const char *n : {"LabelKPP", "LabelKPPInfo", "EditKPP"})
            if (QWidget *w = Control(n))
              w->setEnabled(ul);
          // A person's KPP stands greyed as the form's other closed fields.
          if (QWidget *kpp = Control("EditKPP"))
            EditColourSet(kpp, ul ? TLxFieldColour::Window : TLxFieldColour::ButtonFace);
          InnCheck();
          KppCheck();
        });
      break;
    }
    case TTitleKind::Period:
    case TTitleKind::Combo:
    case TTitleKind::ComboIndex: {
      auto *c = new QComboBox(Page);
      c->setObjectName(Q(t.Control));
      const auto &items = t.Kind == TTitleKind::Period
                              ? Edition.Periods
                              : (t.Key == "Budv" ? Edition.Budgets : Edition.Signers);
      for (const std::string &i : items)
        c->addItem(Q(i));
      c->setCurrentIndex(t.Kind == TTitleKind::Combo ? -1 : 0);
      place(caption, c);
      if (t.Kind != TTitleKind::Period)
        connect(c, &QComboBox::currentIndexChanged, this, [this] { SignerChange(); });
      break;
    }
    case TTitleKind::Tick:
      break;
    default: {
      QLineEdit *e = edit(t.Control);
      e->setText(Q(t.Initial));
      if (!t.Hint.empty())
        HintSet(e, t.Hint);
      if (t.Kind == TTitleKind::Kpp)
        EditKeyPressSet(e, EditKeyKPP);
      else if (t.Kind == TTitleKind::Okved)
        EditKeyPressSet(e, [](QWidget *, char &Key) {
          if (Key == ',')
            Key = '.';
        });
      else if (t.Kind != TTitleKind::Text && !t.CheckOnly)
        EditKeyPressSet(e, EditKeyDigits);
      // "EditINN" has the label "LabelINN", and so on.
      const std::string label = t.Control == "EditDocUpoln"     ? Edition.SignerDocLabel
                                : t.Control.starts_with("Edit") ? "Label" + t.Control.substr(4)
                                                                : "";
      if (t.After.empty() && t.Before.empty()) {
        place(caption, e, label);
      } else {
        auto *box = new QWidget(Page);
        auto *h = new QHBoxLayout(box);
        h->setContentsMargins(0, 0, 0, 0);
        e->setParent(box);
        if (!t.Before.empty())
          h->addWidget(new QLabel(Q(t.Before), box));
        h->addWidget(e);
        if (!t.After.empty())
          h->addWidget(new QLabel(Q(t.After), box));
        h->addStretch(1);
        EditWidthFit(e, "0000000");
        place(caption, box, label);
        TitleLabels[t.Control] = grid->itemAtPosition(line - 1, 0)->widget();
      }
      if (t.Hidden) {
        e->hide();
        grid->itemAtPosition(line - 1, 0)->widget()->hide();
      }
      if (t.Control == "EditINN" || t.Control == "EditKPP") {
        auto *check = new QLabel(QStringLiteral("___"), Page);
        check->setObjectName(Q(label + "Info"));
        grid->addWidget(check, line - 1, 2);
      }
      if (!t.CheckOnly && (t.Kind == TTitleKind::Pad2OrEmpty || t.Kind == TTitleKind::Pad3 ||
                           t.Kind == TTitleKind::Pad4 || t.Kind == TTitleKind::Integer ||
                           t.Kind == TTitleKind::RegNum10)) {
        if (Edition.CellsNormalised)
          EditExitSet(e, [this](QWidget *) { TitleNormalize(); });
        else if (t.Kind == TTitleKind::Integer ||
                 (Edition.TitleExitsOnOpen && t.Kind != TTitleKind::RegNum10))
          EditExitSet(e, [this, t](QWidget *) { TitleKeyNormalize(t); }); // the field left, alone
      }
      break;
    }
    }
  }
  EditName = edit("EditName");
  EditName->setReadOnly(Edition.NameReadOnly);
  place("Наименование", EditName);
  EditARus = edit("EditARus");
  EditARus->setReadOnly(true);
  QPushButton *kladr = nullptr, *clear = nullptr;
  if (Edition.AddressButtonLeads) {
    auto *box = new QWidget(Page);
    auto *h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    EditARus->setParent(box);
    h->addWidget(EditARus, 1);
    // The form's clear button carries its hint and a picture, no caption.
    clear = kit::ClearButtonAdd(box, h, "BitBtnARusClear", Edition.ARusClearHint, EditARus);
    auto *cell = new QHBoxLayout;
    kladr = LxButtonAdd(Page, cell, "ButtonARus", "Адрес по КЛАДР");
    grid->addLayout(cell, line, 0);
    grid->addWidget(box, line++, 1);
  } else {
    place("Адрес", EditARus);
    auto *addr = new QHBoxLayout;
    grid->addLayout(addr, line++, 1);
    kladr = LxButtonAdd(Page, addr, "ButtonARus", "Адрес по КЛАДР");
    clear = kit::ClearButtonAdd(Page, addr, "BitBtnARusClear", Edition.ARusClearHint, EditARus);
  }
  connect(kladr, &QPushButton::clicked, this, [this] { BitBtnARusClick(); });
  connect(clear, &QPushButton::clicked, this, [this] { BitBtnARusClearClick(); });
  ComboBoxLikvid = new QComboBox(Page);
  ComboBoxLikvid->setObjectName(QStringLiteral("ComboBoxLikvid"));
  ComboBoxLikvid->addItems({QString(), QStringLiteral("Л")});
  place("Прекращение деятельности", ComboBoxLikvid);
  if (!Edition.LikvidShown) {
    ComboBoxLikvid->hide();
    grid->itemAtPosition(line - 1, 0)->widget()->hide();
  }
  CheckBoxBefOK = new QCheckBox(Q(Edition.BefOKCaption), Page);
  CheckBoxBefOK->setObjectName(QStringLiteral("CheckBoxBefOK"));
  grid->addWidget(CheckBoxBefOK, line++, 1);
  CheckBoxBefOK->setVisible(Edition.BefOK);
  if (Edition.BefOK && !Edition.BefOKNote.empty()) {
    auto *note = new QLabel(Q(Edition.BefOKNote), Page);
    note->setObjectName(QStringLiteral("LabelBefOK"));
    note->setWordWrap(true);
    grid->addWidget(note, line++, 1);
  }
  if (Edition.PayerBesideRegNum && RadioButtonUL)
    PayerBesideRegNumPut(grid, RadioButtonUL->parentWidget());
  TitleRowsOrder(grid, Edition.TitleOrder);
  TitleLinesJoin(grid, Edition.TitleLines);
  if (Edition.ListsYellow)
    for (QComboBox *c : Page->findChildren<QComboBox *>())
      c->setStyleSheet(QStringLiteral("QComboBox { background-color: yellow }"));
  EditYear = findChild<QLineEdit *>(QStringLiteral("EditYear"));
  EditNomKorr = findChild<QLineEdit *>(QStringLiteral("EditNomKorr"));
  EditPromRas = findChild<QLineEdit *>(QStringLiteral("EditPromRas"));
  EditINN = findChild<QLineEdit *>(QStringLiteral("EditINN"));
  EditKPP = findChild<QLineEdit *>(QStringLiteral("EditKPP"));
  ComboBoxPeriod = findChild<QComboBox *>(QStringLiteral("ComboBoxPeriod"));
  if (EditINN)
    connect(EditINN, &QLineEdit::textChanged, this, [this] { InnCheck(); });
  if (EditKPP)
    connect(EditKPP, &QLineEdit::textChanged, this, [this] { KppCheck(); });
}

QPushButton *TFssReport::RowButtonMake(QWidget *Parent, const std::string &Name) {
  for (const TRowCalc &r : Edition.RowCalcs)
    if (r.Button == Name) {
      auto *button = LxButtonMake(Parent, Name.c_str(), Edition.RowCalcCaption(Name), r.Hint);
      connect(button, &QPushButton::clicked, this, [this, Name] {
        RowCalcRun(this, this->Edition.RowCalcs, this->Edition.Cells, Name, this->Edition.Num(),
                   this->Edition.RowCalcsAsComputed);
      });
      return button;
    }
  for (const TFssEdition::TOwnButton &own : Edition.OwnButtons)
    if (own.Name == Name) {
      auto *button = LxButtonMake(Parent, own.Name.c_str(), own.Caption, own.Hint);
      connect(button, &QPushButton::clicked, this, [this, &own] { own.Run(*this); });
      return button;
    }
  return nullptr;
}

namespace {

// The row part of a cell's control name: "R1T1s2" of "EditR1T1s2c3"; empty without one.
std::string RowPartOf(const std::string &Key) {
  if (MonthNameKey(Key))
    return {};
  const std::string name = CellName(Key).substr(4);
  const size_t t = name.find('T');
  const size_t s = t == std::string::npos ? t : name.find('s', t);
  if (s == std::string::npos)
    return {};
  const size_t end = name.find_first_not_of("0123456789", s + 1);
  return end == s + 1 ? std::string() : name.substr(0, end);
}

// A table's presence box, alone on its 25-pixel panel ("PanelR1T2ok" for "CheckBoxR1T2ok") at
// the top of its page.
QCheckBox *PresenceTickMake(QWidget *Page, QBoxLayout *Layout, const std::string &Name) {
  auto *panel = new QWidget(Page);
  panel->setObjectName(CpToQt("Panel" + Name.substr(std::string("CheckBox").size())));
  panel->setFixedHeight(25);
  auto *line = new QHBoxLayout(panel);
  line->setContentsMargins(0, 0, 0, 0);
  auto *tick = new QCheckBox(CpToQt("Присутствует &в отчете"), panel);
  tick->setObjectName(CpToQt(Name));
  line->addWidget(tick);
  line->addStretch(1);
  Layout->addWidget(panel);
  return tick;
}

} // namespace

std::vector<std::string> TFssReport::CellGridMake(QWidget *Inner, QGridLayout *Grid,
                                                  const TCellPage &P,
                                                  std::vector<std::string> &Keys,
                                                  TGridShared &Shared, const std::string &Heads,
                                                  const std::string &Twin) {
  // The page's row buttons: those whose cells it shows, and the edition's own of the page.
  std::vector<std::string> buttons;
  for (const std::string &b : RowCalcButtons(Edition.RowCalcs))
    for (const TRowCalc &r : Edition.RowCalcs)
      if (r.Button == b) {
        for (const TCellRow &row : P.Rows)
          if (std::ranges::find(row.Keys, r.Target) != row.Keys.end() ||
              std::ranges::find(row.CaptionKeys, r.Target) != row.CaptionKeys.end())
            buttons.push_back(b);
        break;
      }
  for (const TFssEdition::TOwnButton &own : Edition.OwnButtons)
    if (own.Page == P.Name)
      buttons.push_back(own.Name);
  std::vector<std::string> &placed = Shared.Placed;
  const auto take = [&](const std::string &Name) -> QPushButton * {
    if (std::find(buttons.begin(), buttons.end(), Name) == buttons.end() ||
        std::find(placed.begin(), placed.end(), Name) != placed.end())
      return nullptr;
    placed.push_back(Name);
    return RowButtonMake(Inner, Name);
  };
  const auto label = [Inner](const std::string &Text, Qt::Alignment Align, bool Head = false) {
    // A column's head asks for every line it wraps into.
    auto *l = Head ? new TWrappedCaption(Q(Text), Inner) : new QLabel(Q(Text), Inner);
    l->setWordWrap(true);
    l->setAlignment(Align);
    return l;
  };
  // A group over other groups heads them from a line of its own; a group beside it takes both
  // lines.
  const auto within = [](const TCellPage::TGroup &Outer, const TCellPage::TGroup &Inner) {
    return &Outer != &Inner && Outer.Span > Inner.Span && Outer.Column <= Inner.Column &&
           Inner.Column + Inner.Span <= Outer.Column + Outer.Span;
  };
  const auto over = [&](const TCellPage::TGroup &G) {
    return std::ranges::any_of(P.Groups, [&](const TCellPage::TGroup &O) { return within(G, O); });
  };
  const auto under = [&](const TCellPage::TGroup &G) {
    return std::ranges::any_of(P.Groups, [&](const TCellPage::TGroup &O) { return within(O, G); });
  };
  const bool twoLines = std::ranges::any_of(P.Groups, over);
  const int headLine = P.Groups.empty() ? 0 : twoLines ? 2 : 1;
  for (size_t g = 0; g < P.Groups.size(); ++g) {
    const TCellPage::TGroup &group = P.Groups[g];
    QLabel *head = label(group.Caption, Qt::AlignHCenter | Qt::AlignBottom, true);
    // A head over several columns is named after all of them (s_c345).
    std::string columns;
    for (int c = group.Column; c < group.Column + group.Span; ++c)
      columns += StrOfInt(c + 1);
    head->setObjectName(Q(Heads + "s_c" + columns + Twin));
    head->setFrameShape(QFrame::StyledPanel);
    const int top = twoLines && under(group) ? 1 : 0;
    const int lines = twoLines && !over(group) && !under(group) ? 2 : 1;
    Grid->addWidget(head, top, group.Column, lines, group.Span);
  }
  for (size_t c = 0; c < P.Heads.size(); ++c) {
    QLabel *head = label(P.Heads[c], Qt::AlignHCenter | Qt::AlignBottom, true);
    head->setObjectName(Q(Heads + "s_c" + StrOfInt(int(c) + 1) + Twin));
    // A head wraps within its column, which its cells' width gives.
    if (c > 0)
      head->setMaximumWidth(c == size_t(P.CodeColumn) ? 70 : 160);
    Grid->addWidget(head, headLine, int(c));
    // The previous period's column is the window's own, not a column of the form: no number.
    const bool previous =
        c > 0 &&
        std::ranges::any_of(
            P.Rows,
            [c](const TCellRow &R) { return c <= R.Keys.size() && !R.Keys[c - 1].empty(); }) &&
        std::ranges::all_of(P.Rows, [c](const TCellRow &R) {
          return c > R.Keys.size() || R.Keys[c - 1].empty() || R.Keys[c - 1].ends_with("B");
        });
    if (P.Layout.ColumnNumbers && !previous) {
      QLabel *number = label(StrOfInt(int(c) + 1), Qt::AlignCenter);
      // Table 5 names its columns' sub-heads so; its numbers are "s00c".
      const char *numbers = Heads.ends_with("R1T5") ? "s00c" : "s0c";
      number->setObjectName(Q(Heads + numbers + StrOfInt(int(c) + 1) + Twin));
      number->setFrameShape(QFrame::StyledPanel);
      Grid->addWidget(number, headLine + 1, int(c));
    }
  }
  // The captions' column takes what the cells leave of the page's width.
  Grid->setColumnStretch(0, 1);
  // A table-wide cell beside several rows' captions: the first shows the cell, the others
  // follow its text.
  std::map<std::string, QLineEdit *> &shown = Shared.Shown;
  // A cell's colour: computed cells green, previous periods and fixed texts grey.
  const auto shade = [this](QLineEdit *Edit, const TCellKey &Cell) {
    const std::string &key = Cell.Key;
    if (Edition.CellColours) {
      // A row's own button (its code) fills its column 3 too.
      const std::string name = CellName(key);
      const bool own =
          name.ends_with("c3") &&
          std::any_of(Edition.OwnButtons.begin(), Edition.OwnButtons.end(),
                      [&name](const TFssEdition::TOwnButton &B) {
                        return B.Name == "Button" + name.substr(4, name.size() - 5) + "2";
                      });
      const bool computed =
          own || std::any_of(Edition.RowCalcs.begin(), Edition.RowCalcs.end(),
                             [&key](const TRowCalc &R) { return R.Target == key && !R.Plain; });
      const bool previous =
          key.ends_with("B") || key.find("B") == key.size() - 3 || key.starts_with("T2NS");
      // A previous period's cell keeps its grey where a row button fills it too (table 3's
      // row 4 B): the forms colour it by its role, not by the button.
      if (Cell.Kind != TCellKind::Dash && (computed || previous))
        CellShade(Edit, previous ? GreyCell : GreenCell);
    }
    if (Edition.FixedShaded && (Cell.Kind == TCellKind::Dash || Cell.Kind == TCellKind::FixedX))
      CellShade(Edit, GreyCell);
  };
  // The label of a cell the form captions by itself, named after the cell; none: no caption.
  const auto cellCaption = [&](const std::string &Key) -> QLabel * {
    const auto it = std::ranges::find(P.CellCaptions, Key, &TCellCaption::Key);
    if (it == P.CellCaptions.end())
      return nullptr;
    QLabel *l = label(it->Caption, Qt::AlignLeft | Qt::AlignVCenter);
    l->setObjectName(Q("Label" + CellName(Key).substr(4)));
    return l;
  };
  int line = headLine + (P.Layout.ColumnNumbers ? 2 : 1);
  for (const TCellRow &row : P.Rows) {
    const std::string part = [&row] {
      for (const std::string &k : row.Keys)
        if (!k.empty() && !RowPartOf(k).empty())
          return RowPartOf(k);
      return std::string();
    }();
    auto *captionBox = new QWidget(Inner);
    auto *captionLay = new QHBoxLayout(captionBox);
    captionLay->setContentsMargins(row.Sub ? 24 : 0, 0, 0, 0);
    QLabel *caption = label(row.Caption, Qt::AlignLeft | Qt::AlignVCenter);
    // Beside cells of its own a caption wraps sooner.
    caption->setMinimumWidth(row.Caption.empty() ? 0 : row.CaptionKeys.empty() ? 240 : 120);
    if (!part.empty() && !row.Code.empty()) {
      // Where a cell of column 1 carries a caption of its own under the row's c1 name, the row's
      // caption is the first piece (a).
      const bool taken = std::ranges::any_of(P.CellCaptions, [&part](const TCellCaption &C) {
        return CellName(C.Key).substr(4) == part + "c1";
      });
      caption->setObjectName(Q("Label" + part + (taken ? "a" : "c1")));
    }
    if (!row.Caption.empty())
      captionLay->addWidget(caption, 1);
    else
      delete caption;
    for (const std::string &key : row.CaptionKeys) {
      QLineEdit *edit = nullptr;
      if (const auto it = shown.find(key); it != shown.end()) {
        // The month's name again, read-only, named after its row.
        edit = new QLineEdit(Inner);
        edit->setReadOnly(Edition.MonthNamesReadOnly);
        edit->setObjectName(Q("Edit" + part + "c1" + key.substr(key.size() - 2)));
        edit->setText(it->second->text());
        connect(it->second, &QLineEdit::textChanged, edit, &QLineEdit::setText);
      } else {
        // A box the form has beside a row that nothing fills or stores (a month's line of the
        // payment orders) is closed to typing.
        const bool cell =
            std::ranges::any_of(Edition.Cells, [&key](const TCellKey &C) { return C.Key == key; });
        const TCellKind kind = CellKindOf(Edition.Cells, key);
        edit = CellEditMake(Inner, CellKeyOf(Edition.Cells, key), Edition.Num());
        if (cell) {
          Keys.push_back(key);
          shade(edit, {key, kind});
        }
        if (QLabel *own = cellCaption(key)) {
          own->setWordWrap(false);
          captionLay->addWidget(own);
        }
        // The months' names are the import's; a payment order's details are typed.
        if (RowPartOf(key).empty())
          edit->setReadOnly(Edition.MonthNamesReadOnly);
        else if (!cell)
          edit->setReadOnly(true);
        shown[key] = edit;
      }
      // The months' boxes stay empty until the import names the months.
      if (Edition.MonthNamesShaded && edit->isReadOnly() && key.size() > 2 &&
          key[key.size() - 2] == 'm')
        CellShade(edit, GreyCell);
      EditWidthFit(edit, "00.00.0000__");
      captionLay->addWidget(edit);
    }
    if (row.CaptionKeys.size() > 0 && row.Caption.empty())
      captionLay->addStretch(1);
    Grid->addWidget(captionBox, line, 0);
    if (P.CodeColumn > 0 && !row.Code.empty()) {
      QPushButton *b = nullptr;
      if (!part.empty())
        for (const char *column : {"c2", "k2"})
          if (!b)
            b = take("Button" + part + column);
      if (b)
        Grid->addWidget(b, line, P.CodeColumn);
      else {
        QLabel *code = label(row.Code, Qt::AlignCenter);
        if (!part.empty())
          code->setObjectName(Q("Label" + part + "c2"));
        Grid->addWidget(code, line, P.CodeColumn);
      }
    }
    for (size_t c = 0; c < row.Keys.size(); ++c) {
      const std::string &key = row.Keys[c];
      if (key.empty())
        continue;
      const TCellKey cell = CellKeyOf(Edition.Cells, key);
      QLineEdit *edit = CellEditMake(Inner, cell, Edition.Num());
      // The cells keep their width; the captions take the room left.
      edit->setMaximumWidth(std::max(edit->minimumWidth(), 130));
      shade(edit, cell);
      Keys.push_back(key);
      const std::string x = CellName(key).substr(4);
      QPushButton *before = take("Button" + x);
      if (!before && P.Layout.ButtonsBesideCells) {
        // The row's own button (named after the row or after its code) before its first cell,
        // else a button filling this cell.
        if (c == 0 && !part.empty())
          before = take("Button" + part);
        if (c == 0 && !part.empty() && !before)
          before = take("Button" + part + "c2");
        for (const TRowCalc &r : Edition.RowCalcs)
          if (!before && r.Target == key)
            before = take(r.Button);
        // As wide as its caption, so that the row keeps to the page's width.
        if (before)
          before->setMaximumWidth(before->fontMetrics().horizontalAdvance(before->text()) + 16);
      }
      QPushButton *after = take("BitBtn" + x + "Clear");
      // A "<" points at the total it fills: it stands right of that cell.
      QPushButton *pointing = nullptr;
      if (before && before->text() == QStringLiteral("<"))
        std::swap(pointing, before);
      QLabel *own = cellCaption(key);
      if (!before && !after && !pointing && !own) {
        Grid->addWidget(edit, line, int(c) + 1);
        continue;
      }
      auto *box = new QWidget(Inner);
      auto *h = new QHBoxLayout(box);
      h->setContentsMargins(0, 0, 0, 0);
      // A cell's own caption stands before it, wrapped within its column.
      if (own) {
        own->setMaximumWidth(160);
        h->addWidget(own);
      }
      if (before)
        h->addWidget(before);
      h->addWidget(edit, 1);
      if (pointing)
        h->addWidget(pointing);
      if (after)
        h->addWidget(after);
      Grid->addWidget(box, line, int(c) + 1);
    }
    ++line;
  }
  return buttons;
}

QWidget *TFssReport::CellPageMake(const TCellPage &P) {
  auto *page = new QWidget(PageControl1);
  page->setObjectName(Q(P.Name));
  auto *lay = new QVBoxLayout(page);
  // The presence mark stands at the top of its page.
  QCheckBox *tick = P.Tick.empty() ? nullptr : PresenceTickMake(page, lay, P.Tick);
  for (size_t i = 0; i + 1 < P.Ticks.size(); i += 2) {
    auto *t = new QCheckBox(Q(P.Ticks[i + 1]), page);
    t->setObjectName(Q(P.Ticks[i]));
    lay->addWidget(t);
  }
  // The headings, the table and its notes scroll inside the page.
  auto *scroll = LxFieldsScroll(page);
  // The page's own scroll box; a table behind a presence mark has its cells in ScrollBoxR<x>.
  scroll->setObjectName(Q(!P.ScrollName.empty()
                              ? P.ScrollName
                              : (tick ? "ScrollBoxPage" : "ScrollBox") +
                                    P.Name.substr(std::min<size_t>(8, P.Name.size()))));
  auto *inner = new QWidget;
  auto *innerLay = new QVBoxLayout(inner);
  HeadingPlaces[P.Name] = {innerLay, 0, true};
  // A table behind its presence mark: CheckBoxR<x>ok shows ScrollBoxR<x>.
  QWidget *host = inner;
  if (tick) {
    host = new QWidget(inner);
    host->setObjectName(Q("ScrollBoxR" + P.Tick.substr(9, P.Tick.size() - 11)));
    host->hide();
    connect(tick, &QCheckBox::toggled, this, [this, name = P.Tick] { TickShow(name); });
    innerLay->addWidget(host);
  }
  auto *hostLay = host == inner ? innerLay : new QVBoxLayout(host);
  if (host != inner)
    hostLay->setContentsMargins(0, 0, 0, 0);
  if (host != inner && P.Layout.HeadingsBehindTick) {
    HeadingPlaces[P.Name] = {hostLay, 0, false};
    innerLay->addStretch(1);
  } else if (P.Layout.HeadingsFixed && !P.Layout.HeadingsBehindTick)
    HeadingPlaces[P.Name] = {lay, lay->count(), false};
  std::vector<std::string> keys, buttons;
  TGridShared shared;
  // A column the form keeps in a panel of its own leaves the grid: its keys and its head.
  TCellPage table = P;
  std::vector<std::string> panelKeys;
  std::string panelHead;
  const auto panel =
      std::ranges::find(P.Layout.CodesPanels, P.Name, &TPageLayout::TCodesPanel::Page);
  if (panel != P.Layout.CodesPanels.end())
    for (TCellRow &row : table.Rows)
      for (size_t c = 0; c < row.Keys.size(); ++c)
        if (row.Keys[c].starts_with(panel->Keys)) {
          panelKeys.push_back(row.Keys[c]);
          if (panelHead.empty() && c + 1 < table.Heads.size()) {
            panelHead = table.Heads[c + 1];
            table.Heads.erase(table.Heads.begin() + std::ptrdiff_t(c + 1));
          }
          row.Keys.erase(row.Keys.begin() + std::ptrdiff_t(c));
          break;
        }
  QBoxLayout *tableLay = hostLay;
  if (!panelKeys.empty() && panel->Beside) {
    tableLay = new QHBoxLayout;
    hostLay->addLayout(tableLay);
  }
  // The heads' labels are named after the table, as its cells are (LabelR1T5s_c3).
  const std::string heads = "Label" + (P.Name.starts_with("TabSheet") ? P.Name.substr(8) : P.Name);
  const auto blocks =
      std::ranges::find(P.Layout.SideBySide, P.Name, &TPageLayout::TSideBlocks::Page);
  const auto right = blocks == P.Layout.SideBySide.end()
                         ? table.Rows.end()
                         : std::ranges::find(table.Rows, blocks->RightFrom, &TCellRow::Code);
  if (right == table.Rows.begin() || right == table.Rows.end()) {
    auto *grid = new QGridLayout;
    tableLay->addLayout(grid, 1);
    buttons = CellGridMake(host, grid, table, keys, shared, heads, "");
  } else {
    // Two blocks side by side, each under its own heads, their first rows on one line.
    auto *sides = new QHBoxLayout;
    tableLay->addLayout(sides, 1);
    TCellPage block = table;
    for (int side = 0; side < 2; ++side) {
      block.Rows.assign(side == 0 ? table.Rows.begin() : right,
                        side == 0 ? right : table.Rows.end());
      auto *grid = new QGridLayout;
      sides->addLayout(grid, 1);
      grid->setAlignment(Qt::AlignTop);
      for (const std::string &b :
           CellGridMake(host, grid, block, keys, shared, heads, side == 0 ? "" : "_Right"))
        buttons.push_back(b);
    }
  }
  if (!panelKeys.empty()) {
    // The panel: its head, then each code's field between its two buttons.
    auto *box = new QWidget(host);
    if (!panel->Name.empty())
      box->setObjectName(Q(panel->Name));
    auto *boxLay = new QVBoxLayout(box);
    boxLay->setContentsMargins(0, 0, 0, 0);
    auto *head = new QLabel(Q(panelHead), box);
    head->setWordWrap(true);
    if (!panel->Label.empty())
      head->setObjectName(Q(panel->Label));
    boxLay->addWidget(head);
    auto *codes = new QGridLayout;
    boxLay->addLayout(codes);
    for (size_t i = 0; i < panelKeys.size(); ++i) {
      const std::string &key = panelKeys[i];
      const std::string x = CellName(key).substr(4);
      for (const auto &[column, name] :
           std::vector<std::pair<int, std::string>>{{0, "Button" + x}, {2, "BitBtn" + x + "Clear"}})
        if (std::ranges::find(buttons, name) != buttons.end())
          if (QPushButton *b = RowButtonMake(box, name)) {
            shared.Placed.push_back(name);
            codes->addWidget(b, int(i), column);
          }
      QLineEdit *edit = CellEditMake(box, CellKeyOf(Edition.Cells, key), Edition.Num());
      if (Edition.CellColours)
        CellShade(edit, GreyCell);
      keys.push_back(key);
      codes->addWidget(edit, int(i), 1);
      // The forms' small clear button carries a picture and no caption.
      if (auto *clear = box->findChild<QPushButton *>(Q("BitBtn" + x + "Clear"));
          clear && clear->text().isEmpty()) {
        clear->setIcon(clear->style()->standardIcon(QStyle::SP_LineEditClearButton));
        const int side = edit->sizeHint().height();
        clear->setFixedSize(side, side);
      }
    }
    boxLay->addStretch(1);
    tableLay->addWidget(box, panel->Beside ? 0 : 1);
  }
  std::vector<std::string> left;
  for (const std::string &b : buttons)
    if (std::ranges::find(shared.Placed, b) == shared.Placed.end() &&
        std::ranges::find(left, b) == left.end())
      left.push_back(b);
  // Buttons the page's rows do not name stand under the table.
  if (!left.empty()) {
    auto *under = new QHBoxLayout;
    hostLay->addLayout(under);
    for (const std::string &b : left)
      if (QPushButton *button = RowButtonMake(host, b))
        under->addWidget(button);
    under->addStretch(1);
  }
  // What the table does not fill stays below it.
  if (HeadingPlaces[P.Name].Layout == lay)
    innerLay->addStretch(1);
  scroll->setWidget(inner);
  lay->addWidget(scroll, 1);
  return page;
}

QWidget *TFssReport::ListPageMake(const std::string &Page, const std::string &Caption,
                                  const std::string &After, const std::string &Name, bool Tick) {
  auto *page = new QWidget(PageControl1);
  page->setObjectName(Q(Page));
  auto *lay = new QVBoxLayout(page);
  const std::string tickName = "CheckBox" + Name + "ok";
  QCheckBox *tick = Tick ? PresenceTickMake(page, lay, tickName) : nullptr;
  HeadingPlaces[Page] = {lay, tick ? 1 : 0, false};
  // A list behind a presence mark stands in its page's scroll box, which stays when the mark
  // hides the list.
  QScrollArea *area = nullptr;
  if (tick) {
    area = new QScrollArea(page);
    area->setObjectName(Q("ScrollBox" + Name));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    lay->addWidget(area, 1);
  }
  auto *panel = new QWidget(area ? static_cast<QWidget *>(area) : page);
  panel->setObjectName(Q("Panel" + Name));
  if (area)
    area->setWidget(panel);
  else
    lay->addWidget(panel, 1);
  // While the presence mark hides the list, the headings stay together under the mark.
  lay->addStretch(0);
  if (tick) {
    connect(tick, &QCheckBox::toggled, this, [this, tickName] { TickShow(tickName); });
    connect(tick, &QCheckBox::clicked, this, [this] { MarkModified(); });
  }
  int after = 0;
  for (int i = 0; i < PageControl1->count(); ++i)
    if (PageControl1->widget(i)->objectName() == Q(After))
      after = i;
  PageControl1->insertTab(after + 1, page, Q(Caption));
  return panel;
}

TFssRowList *TFssReport::RowList(const std::string &Name) const {
  for (const auto &l : RowLists)
    if (l->Columns.Name == Name)
      return l.get();
  return nullptr;
}

QWidget *TFssReport::Control(const std::string &Name) const {
  return findChild<QWidget *>(Q(Name));
}

std::string TFssReport::Title(const std::string &Key) const {
  for (const TTitleKey &t : Edition.Title)
    if (t.Key == Key) {
      QWidget *w = Control(t.Control);
      switch (t.Kind) {
      case TTitleKind::PayerUL:
        return RadioButtonFL->isChecked() ? "1" : "0";
      case TTitleKind::Period:
      case TTitleKind::Combo: {
        std::string code;
        ComboCodeGet(static_cast<QComboBox *>(w), "", code);
        return code;
      }
      case TTitleKind::ComboIndex:
        return StrOfInt(static_cast<QComboBox *>(w)->currentIndex());
      default:
        // Trimmed, for the check and the file alike (fault mended: as entered, a field loaded
        // or filled from the card with a blank beside its text read as 0 in the counts and
        // the year, compared below its digits, and one of blanks passed as filled while the
        // file writes it empty).
        return TextTrimmedOf(w);
      }
    }
  return {};
}

void TFssReport::TitleSet(const std::string &Key, const std::string &Value) {
  for (const TTitleKey &t : Edition.Title)
    if (t.Key == Key) {
      QWidget *w = Control(t.Control);
      switch (t.Kind) {
      case TTitleKind::PayerUL:
        (IntOfStr(Value) != 0 ? RadioButtonFL : RadioButtonUL)->setChecked(true);
        break;
      case TTitleKind::Period: {
        const int at = ComboCodeFind(static_cast<QComboBox *>(w), Value);
        static_cast<QComboBox *>(w)->setCurrentIndex(at < 0 ? 0 : at);
        break;
      }
      case TTitleKind::Combo:
        // The item of that code, the empty one too ("--- === НЕТ === ---"); none without one.
        static_cast<QComboBox *>(w)->setCurrentIndex(
            ComboCodeFind(static_cast<QComboBox *>(w), Value));
        break;
      case TTitleKind::ComboIndex: {
        auto *c = static_cast<QComboBox *>(w);
        const int i = IntOfStr(Value);
        c->setCurrentIndex(i >= 0 && i < c->count() ? i : -1);
        break;
      }
      default:
        TextSet(w, Value);
      }
    }
}

std::string TFssReport::Cell(const std::string &Key) const {
  return CellText(const_cast<TFssReport *>(this), Key);
}

void TFssReport::CellPut(const std::string &Key, const std::string &Value) {
  CellSet(this, Edition.Cells, Key, Value, Edition.Num());
}

void TFssReport::CellTextSet(const std::string &Key, const std::string &Text) {
  if (QLineEdit *edit = CellEdit(this, Key))
    TextSet(edit, Text);
}

bool TFssReport::Ticked(const std::string &Key) const {
  for (const TTitleKey &t : Edition.Ticks)
    if (t.Key == Key)
      if (auto *c = findChild<QCheckBox *>(Q(t.Control)))
        return c->isChecked();
  return false;
}

std::string TFssReport::PeriodCode() const { return Title("ПЕР"); }

void TFssReport::TitleNormalize(bool AtCheck) { TitleNormalize(AtCheck, false); }

void TFssReport::TitleOpenNormalize() {
  if (Edition.CellsNormalised || Edition.TitleExitsOnOpen)
    TitleNormalize(false, !Edition.CellsNormalised);
}

void TFssReport::CheckNormalize() {
  if (Edition.CellsNormalised)
    EditsNormalize(true);
  else
    TitleNormalize(true);
}

void TFssReport::TitleNormalize(bool AtCheck, bool RunOnly) {
  for (const TTitleKey &t : Edition.Title) {
    if (t.CheckOnly && !AtCheck)
      continue;
    if (RunOnly && t.Key != "НКР" && t.Key != "ГОД" && t.Key != "МЕЖ")
      continue;
    TitleKeyNormalize(t);
  }
}

void TFssReport::TitleKeyNormalize(const TTitleKey &Key) {
  QWidget *w = Control(Key.Control);
  // Read trimmed (fault mended: read as it stands, a blank that the organisation's card or the
  // register put before the number made it no number, and the cipher " 51" became "000").
  const std::string v = TextTrimmedOf(w);
  std::string now = v;
  switch (Key.Kind) {
  case TTitleKind::Integer:
    now = StrOfInt(IntOfStr(v));
    break;
  case TTitleKind::Pad2OrEmpty:
    now = v.empty() ? v : StrPadLeft(StrOfInt(IntOfStr(v)), '0', 2);
    break;
  case TTitleKind::Pad3:
    now = StrPadLeft(StrOfInt(IntOfStr(v)), '0', 3);
    break;
  case TTitleKind::Pad4:
    now = StrPadLeft(StrOfInt(IntOfStr(v)), '0', 4);
    break;
  case TTitleKind::RegNum10: {
    // Its ten digits (fault mended: held with blanks or dashes, as a card or a paste gives it,
    // the number went so into the file's name and REG_NUM, which the fund refuses, and the
    // digit filter let nobody mend it but by typing it anew).
    const std::string digits = StrCharsRemove(v, " -");
    if (digits.size() == 10 && digits.find_first_not_of("0123456789") == std::string::npos)
      now = digits;
    break;
  }
  default:
    return;
  }
  if (now != TextOf(w))
    TextSet(w, now);
}

void TFssReport::EditsNormalize(bool AtCheck) {
  TitleNormalize(AtCheck);
  fss::EditsNormalize(this, Edition.Cells, Edition.Num());
}

void TFssReport::LoadFields(TLxBInfo &Record) {
  const auto asStored = [this](const std::string &V) {
    return Edition.ChoicesAsStored ? V : StrTrim(V);
  };
  for (const TTitleKey &t : Edition.Title) {
    const std::string v = Record.FieldGet(t.Key, Title(t.Key));
    const bool choice = t.Kind == TTitleKind::Period || t.Kind == TTitleKind::Combo;
    const bool index = t.Kind == TTitleKind::PayerUL || t.Kind == TTitleKind::ComboIndex;
    TitleSet(t.Key, choice ? asStored(v) : index && Edition.IndexesAsStored ? v : StrTrim(v));
  }
  if (!Edition.LegacySigner.empty() && asStored(Record.FieldGet("Upoln", "")).empty())
    if (auto *c = findChild<QComboBox *>(QStringLiteral("ComboBoxUpoln"))) {
      const int i = IntOfStr(Record.FieldGet(Edition.LegacySigner, "0"));
      c->setCurrentIndex(i >= 0 && i < c->count() ? i : -1);
    }
  if (Edition.SignerShownOnLoad)
    SignerChange();
  TitleOpenNormalize();
  InnCheck();
  KppCheck();
  for (int i = 0; i < AddressPartCount; ++i)
    Address[size_t(i)] = Record.FieldGet(AddressPartKeys[size_t(i)], Address[size_t(i)]);
  AddressShow();
  ComboBoxLikvid->setCurrentIndex(Record.FieldGet("LIKV", "").empty() ? 0 : 1);
  CellsLoad(this, Edition.Cells, Record);
  for (const std::string &key : Edition.WholeOnLoad)
    CellPut(key, CellNormalized(TCellKind::Integer, Cell(key), Edition.Num()));
  if (Razdel61)
    Razdel61->Load(Record);
  for (const auto &l : RowLists)
    l->Load(Record);
  for (const TTitleKey &t : Edition.Ticks)
    if (auto *c = findChild<QCheckBox *>(Q(t.Control))) {
      // A table's presence mark ticks on any text but blanks; the other boxes on any text.
      const std::string v = Record.FieldGet(t.Key, "");
      c->setChecked(!(t.Key.ends_with("ok") ? StrTrim(v) : v).empty());
      TickShow(t.Control);
    }
}

void TFssReport::SaveFields(TLxBInfo &Record) {
  // Each write under the key it writes first: a form that orders its card sorts them.
  std::vector<std::pair<std::string, std::function<void()>>> steps;
  const auto set = [&steps, &Record](const std::string &Key, const std::string &Value) {
    steps.push_back({Key, [&Record, Key, Value] { Record.FieldSet(Key, Value); }});
  };
  for (const TTitleKey &t : Edition.Title)
    set(t.Key, Title(t.Key));
  if (!Edition.LegacySigner.empty()) {
    const auto *c = findChild<QComboBox *>(QStringLiteral("ComboBoxUpoln"));
    if (Edition.LegacySignerSaved)
      set(Edition.LegacySigner, StrOfInt(c ? c->currentIndex() : -1));
    else
      steps.push_back(
          {Edition.LegacySigner, [&Record, k = Edition.LegacySigner] { Record.FieldLimit(k, 0); }});
  }
  set("Year", Title("ГОД"));
  for (int i = 0; i < AddressPartCount; ++i)
    set(AddressPartKeys[size_t(i)], StrTrim(Address[size_t(i)]));
  // The print and the file read the termination mark: it is kept with the report, where a form
  // starts it empty at each opening (the house's lost-value fix).
  set("LIKV", ComboBoxLikvid->currentIndex() > 0 ? "1" : "");
  CellsSave(this, Edition.Cells, set);
  const auto list = [&steps, &Record](TFssRowList *L) {
    if (L)
      steps.push_back({L->Columns.Keys.empty() ? std::string() : L->Columns.Keys.front().Key,
                       [&Record, L] { L->Save(Record); }});
  };
  list(Razdel61.get());
  for (const auto &l : RowLists)
    list(l.get());
  for (const TTitleKey &t : Edition.Ticks)
    set(t.Key, Ticked(t.Key) ? "1" : "");
  if (Edition.CardOrder)
    std::stable_sort(steps.begin(), steps.end(), [this](const auto &A, const auto &B) {
      return Edition.CardOrder(A.first) < Edition.CardOrder(B.first);
    });
  for (const auto &step : steps)
    step.second();
}

std::map<std::string, std::string> TFssReport::ValuesByKey() const {
  std::map<std::string, std::string> v;
  for (const TTitleKey &t : Edition.Title)
    v[t.Key] = Title(t.Key);
  v["Year"] = Title("ГОД");
  for (const TTitleKey &t : Edition.Ticks)
    v[t.Key] = Ticked(t.Key) ? "1" : "";
  for (const TCellKey &c : Edition.Cells)
    v[c.Key] = Cell(c.Key);
  v["NAME"] = TextTrimmedOf(EditName);
  // The file writes the one line; the print reads the parts.
  v["CADDR"] = TextTrimmedOf(EditARus);
  for (int i = 0; i < AddressPartCount; ++i)
    v[AddressPartKeys[size_t(i)]] = Address[size_t(i)];
  v["LIKV"] = ComboBoxLikvid->currentIndex() > 0 ? "1" : "";
  v["DocDate"] = Values[dvDate];
  return v;
}

std::map<std::string, std::string> TFssReport::PrintValues() const {
  std::map<std::string, std::string> v = ValuesByKey();
  if (Edition.PrintTrimmed)
    return v;
  for (auto &[key, text] : TypedTexts())
    v[key] = std::move(text);
  return v;
}

std::map<std::string, std::string> TFssReport::ValuesWithTyped() const {
  std::map<std::string, std::string> v = ValuesByKey();
  for (auto &[key, text] : TypedTexts())
    v[F4TypedKey(key)] = std::move(text);
  return v;
}

std::map<std::string, std::string> TFssReport::TypedTexts() const {
  std::map<std::string, std::string> v;
  for (const TTitleKey &t : Edition.Title)
    if (auto *e = qobject_cast<QLineEdit *>(Control(t.Control)))
      v[t.Key] = TextOf(e);
  for (const TCellKey &c : Edition.Cells)
    if (QLineEdit *e = CellEdit(const_cast<TFssReport *>(this), c.Key))
      v[c.Key] = TextOf(e);
  v["CADDR"] = TextOf(EditARus);
  return v;
}

void TFssReport::InnCheck() {
  if (!EditINN)
    return;
  // The text as it stands: blanks from the organisation's card are not digits.
  const std::string inn = TextOf(EditINN);
  const bool ul = RadioButtonUL && RadioButtonUL->isChecked();
  const int32_t code = ul ? INN10Check(inn) : INN12Check(inn);
  const std::string message = INNCheckMessage(inn, code);
  QWidget *label = Control("LabelINNInfo");
  if (auto *l = qobject_cast<QLabel *>(label))
    l->setText(Q(code == 0 ? message : "Ошибка"));
  HintSet(label, message);
  StatusBarLx->showMessage(Q(message));
  HintSet(EditINN, code == 0 ? "Индивидуальный номер налогоплательщика" : message);
  LabelRedSet(label, code != 0);
  LabelRedSet(Control("LabelINN"), code != 0);
}

void TFssReport::KppCheck() {
  if (!EditKPP)
    return;
  QWidget *label = Control("LabelKPPInfo");
  auto *l = qobject_cast<QLabel *>(label);
  if (RadioButtonFL && RadioButtonFL->isChecked()) {
    HintSet(EditKPP, "Код причины постановки на учет");
    if (l)
      l->clear();
    LabelRedSet(label, false);
    LabelRedSet(Control("LabelKPP"), false);
    return;
  }
  const std::string kpp = TextOf(EditKPP);
  const int32_t code = Edition.KppZerosRefused ? KPPCheck(kpp) : KPPCheckChars(kpp);
  const std::string message = Edition.KppZerosRefused && !Edition.KppZerosWrongSum
                                  ? KPPCheckMessage(kpp, code)
                                  : KPPCheckCharsMessage(kpp, code);
  if (l)
    l->setText(Q(code == 0 ? message : "Ошибка"));
  HintSet(label, message);
  StatusBarLx->showMessage(Q(message));
  HintSet(EditKPP, code == 0 ? "Код причины постановки на учет" : message);
  LabelRedSet(label, code != 0);
  LabelRedSet(Control("LabelKPP"), code != 0);
}

void TFssReport::SignerChange() {
  auto *c = findChild<QComboBox *>(QStringLiteral("ComboBoxUpoln"));
  if (Edition.SignerDocShown) {
    const bool shown = Edition.SignerDocShown(c ? c->currentIndex() : -1);
    for (const std::string &name : {std::string("EditDocUpoln"), Edition.SignerDocLabel})
      if (QWidget *w = Control(name))
        w->setVisible(shown);
    return;
  }
  const int item = c ? c->currentIndex() : -1;
  const bool on = Edition.SignerDocEnabled ? Edition.SignerDocEnabled(item) : item <= 1;
  if (QWidget *doc = Control("EditDocUpoln")) {
    doc->setEnabled(on);
    if (Edition.SignerDocEnabled)
      EditColourSet(doc, on ? TLxFieldColour::Window : TLxFieldColour::ButtonFace);
  }
  if (Edition.SignerDocEnabled)
    if (QWidget *label = Control(Edition.SignerDocLabel))
      label->setEnabled(on);
}

void TFssReport::TickShow(const std::string &TickName) {
  auto *tick = findChild<QCheckBox *>(Q(TickName));
  if (!tick || TickName.size() < 12)
    return;
  const std::string x = TickName.substr(9, TickName.size() - 11);
  QWidget *w = Control("PanelR" + x);
  if (!w)
    w = Control("ScrollBoxR" + x);
  if (w)
    w->setVisible(tick->isChecked());
}

void TFssReport::AddressShow() {
  std::string line;
  if (Host.AddressLineMake(Address, line))
    TextSet(EditARus, line);
}

void TFssReport::OrganisationRequisitesFill(bool Full) {
  TextSet(EditFirm, Firm.Ref().empty() ? "" : Host.OrgsCardName(Firm.Ref()));
  if (!Full)
    return;
  TDllOrgs08a *orgs = Host.Orgs08a();
  if (!orgs)
    return;
  const std::string code = Firm.Code();
  const auto get = [&](TGetter G) {
    std::string v;
    (orgs->*G)(code, v);
    return v;
  };
  std::string type;
  orgs->FindTypeOfCard(Firm.Ref(), type);
  // Read as the catalogue reads its own field, as a number (fault mended: a person's card typed
  // "01" was filled as a legal entity's, with the head's names and the KPP check).
  const bool person = IntOfStr(type) == 1;
  (person ? RadioButtonFL : RadioButtonUL)->setChecked(true);
  std::string signer = person ? cells::NameJoined({get(&TDllOrgs08a::FindFNameOfCard),
                                                   get(&TDllOrgs08a::FindFName1OfCard),
                                                   get(&TDllOrgs08a::FindFName2OfCard)})
                              : cells::NameJoined({get(&TDllOrgs08a::FindBossNameOfCard),
                                                   get(&TDllOrgs08a::FindBossName1OfCard),
                                                   get(&TDllOrgs08a::FindBossName2OfCard)});
  for (const TCardField &f : Edition.CardFields)
    TextSet(Control(f.Control), get(f.Getter));
  if (Edition.CellsNormalised)
    TitleNormalize();
  std::string name;
  orgs->FindFirmNameCapOfCard(code, name);
  TextSet(EditName, name);
  // The sender signs when the card names one.
  const std::string sender = cells::NameJoined({get(&TDllOrgs08a::FindSenderNameOfCard),
                                                get(&TDllOrgs08a::FindSenderName1OfCard),
                                                get(&TDllOrgs08a::FindSenderName2OfCard)});
  if (!sender.empty() || Edition.SignerSenderOnly)
    signer = sender;
  TextSet(Control("EditNameRuk"), signer);
  Address = {};
  orgs->FindARusOfG(code, Address);
  AddressShow();
  InnCheck();
  KppCheck();
}

void TFssReport::BitBtnFirmClick() {
  if (Firm.Choose([this](const std::string &Caption, std::string &Ref) {
        return Host.OrgsExecuteCard(Caption, Ref);
      }) != kit::TOrgChosen::None) {
    MarkModified();
    OrganisationRequisitesFill(true);
  }
}

void TFssReport::BitBtnFirmClearClick() {
  if (Firm.Clear()) {
    MarkModified();
    OrganisationRequisitesFill(false);
  }
}

void TFssReport::BitBtnARusClick() {
  TLxDllFrm *bound = Host.ModuleBound("AddrDir08a.dll");
  auto *dir = dynamic_cast<TDllAddrDir08a *>(Host.Module("AddrDir08a.dll"));
  if (!dir) {
    if (bound)
      bound->MissingMessageShow();
    return;
  }
  bool ok = false;
  if (dir->Alarm()) {
    ok = dir->Execute("Адрес в России", "Адрес в России", "", Address);
    dir->Retreat();
  }
  if (!ok)
    return;
  // The user's edit of the address marks the report, as typing does: unmarked, it would be lost
  // on Отменить without the closing question (lost edits, a fault mended).
  MarkModified();
  AddressShow();
  if (QWidget *w = Control("EditKolRab"))
    w->setFocus();
}

void TFssReport::BitBtnARusClearClick() {
  Address = {};
  // Marked as the address entry is, lest the cleared address be lost unasked (lost edits).
  MarkModified();
  AddressShow();
}

bool TFssReport::RunReport() {
  Address = {};
  if (IntOfStr(TextTrimmedOf(EditYear)) == 0)
    OrganisationRequisitesFill(true);
  Firm.Hold();
  const auto documentValues = [this] {
    if (Edition.CorrectionIsStatus)
      TitleSet("НКР", Values[dvStatus]);
    const std::string &period = Values[dvPeriod];
    const size_t slash = period.find('/');
    TitleSet("ПЕР", StrTrim(period.substr(0, slash)));
    TitleSet("МЕЖ", slash == std::string::npos ? "" : StrTrim(period.substr(slash + 1)));
    TitleSet("ГОД", Values[dvYear]);
  };
  documentValues();
  // A card that is there but unreadable is told and the window stays shut: opened on the
  // defaults, its save would overwrite the report (a lost-data fault mended).
  if (!CardLoadTold(Ini)) {
    Firm.Release();
    return false;
  }
  documentValues();
  TitleOpenNormalize();
  if (Edition.PeriodGate && Edition.PeriodGate(*this) && Edition.NextPeriod)
    Edition.NextPeriod(*this, true);
  setWindowState(Qt::WindowMaximized);
  PageControl1->setCurrentIndex(0);
  if (Edition.OpenOnTabs)
    PageControl1->setFocus();
  else if (QWidget *w = Control("EditStrNum"))
    w->setFocus();
  if (Edition.CellsNormalised)
    EditsNormalize();
  // What the load and the program filled is no change of the user's.
  Modified = false;
  const bool saved = UiModalShow(this) == mrOK;
  Firm.Release();
  return saved;
}

void TFssReport::BitBtnOKClick() {
  BitBtnOK->setFocus();
  // Leaving the fields puts them in their forms; the check does so itself.
  if (!Edition.Check)
    EditsNormalize();
  else if (!Edition.Check(*this, false))
    return;
  TDocValues back = Values;
  back[dvFirm] = Firm.Ref();
  if (Edition.CorrectionIsStatus)
    back[dvStatus] = StrOfInt(IntOfStr(Title("НКР")));
  back[dvPeriod] = Title("ПЕР") + " / " + Title("МЕЖ");
  back[dvYear] = Title("ГОД");
  // Written while the window is open: a failed write keeps it with the values (house decision
  // 8).
  if (!CardSaveTold(Ini))
    return;
  Values = back;
  Modified = false;
  done(mrOK);
}

void TitleWordsSet(std::vector<TTitleKey> &Keys,
                   const std::vector<std::pair<std::string, std::string>> &Captions) {
  for (const auto &[key, caption] : Captions)
    for (TTitleKey &k : Keys)
      if (k.Key == key)
        k.Caption = caption;
}

void TitlePlacesSet(std::vector<TTitleKey> &Keys, const std::vector<TTitlePlace> &Places) {
  for (const TTitlePlace &p : Places)
    for (TTitleKey &k : Keys)
      if (k.Key == p.Key) {
        if (!p.Page.empty())
          k.Page = p.Page;
        if (!p.After.empty())
          k.After = p.After;
        if (!p.Hint.empty())
          k.Hint = p.Hint;
      }
}

void TitleFiltersSet(std::vector<TTitleKey> &Keys) {
  for (TTitleKey &k : Keys)
    if (k.Key == "KPP")
      k.Kind = TTitleKind::Kpp;
    else if (k.Key == "OKVED" || k.Key == "R2OKVED")
      k.Kind = TTitleKind::Okved;
    else if (k.Key == "INN" || k.Key == "OGRN" || k.Key == "Kod_Podch" || k.Key == "ОБСП" ||
             k.Key == "СТЦ" || k.Key == "ДКУ")
      k.Kind = TTitleKind::Digits;
}

std::string HeadingOf(const std::vector<THeading> &Headings, const std::string &Name) {
  for (const THeading &h : Headings)
    if (h.Name == Name)
      return h.Caption;
  return {};
}

void TFssReport::keyPressEvent(QKeyEvent *Event) {
  if (EscapeSaves && Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
    Event->accept();
    BitBtnOK->click();
    return;
  }
  TLxFormMain::keyPressEvent(Event);
}

void TFssReport::done(int Result) {
  if (Result != mrOK && Modified && kit::ReportChangesBack()) {
    BitBtnOK->setFocus();
    return;
  }
  TLxFormMain::done(Result);
}

} // namespace fss
