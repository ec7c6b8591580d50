/*
 * Builds, fills, checks and saves the window of the РСВ-1 calculation, with an edition record
 * deciding its pages, captions, cells and stored keys. The constructor makes the pages, then the
 * lists, then the bottom buttons; after that it collects the controls by object name, and later
 * code finds a cell by its name through that map. CalcRun fills the window from the organisation
 * and the document's values, loads the card through Ini, readies the pack registers and shows the
 * window modally. The hooks set on Ini lead to CalcValuesRead and CalcValuesWrite, which walk the
 * edition's title keys and store steps. BitBtnOKClick checks, numbers the packs, writes the card
 * and then hands the new values back through Values; done asks before dropping marked changes.
 */
#include "forms/pfr/common/CalcForm.h"

#include "forms/common/Host.h"
#include "forms/common/ReportClose.h"
#include "forms/pfr/common/EdPfr.h"
#include "forms/pfr/common/PfrButtons.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/PfrRunLog.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/modules/DllRefBooks10a.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxCardTold.h"
#include "framework/ui/LxFieldRows.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxScroll.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace pfr {

namespace {

// Object names set through here are turned back with QtToCp in ControlsCollect, so names in the
// control map and names in the edition's tables compare as the same program strings.
QString Q(const std::string &Text) { return CpToQt(Text); }

// The letter of the section 1 cells that do not apply.
const char *const CellX = "Х";

// Keeps a box of headings as tall as its lines take at its width, up to its own limit.
class THeadsFit : public QObject {
public:
  // The area is the parent, so the filter goes away with it and the caller keeps no pointer.
  THeadsFit(QScrollArea *Area, int Limit) : QObject(Area), FLimit(Limit) {
    Area->installEventFilter(this);
  }

protected:
  // False is returned whatever happens, so the area still handles its own resize after the limit
  // has been set.
  bool eventFilter(QObject *Object, QEvent *Event) override {
    if (Event->type() == QEvent::Resize)
      if (auto *area = qobject_cast<QScrollArea *>(Object); area && area->widget()) {
        const int frame = 2 * area->frameWidth();
        const int lines = area->widget()->heightForWidth(area->width() - frame);
        if (lines > 0)
          area->setMaximumHeight(std::min(FLimit, lines + frame));
      }
    return false;
  }

private:
  int FLimit;
};

const char *const InnHint = "Индивидуальный номер налогоплательщика";
const char *const KppHint = "Код причины постановки на учет";

void EditEnable(QLineEdit *E, bool On) {
  E->setEnabled(On);
  EditColourSet(E, On ? TLxFieldColour::Window : TLxFieldColour::ButtonFace);
}

// Trimming comes first, so that the letter made capital is the first letter of the name and not a
// blank before it.
std::string NameCase(const std::string &Text) { return StrFirstUpper(StrToLower(StrTrim(Text))); }

// The list's empty cells as one blank each.
void BlanksPut(TLxBInfo &Record, const TRowGroup &Group) {
  // The walk goes over the whole record, not just the list's part of it. An empty item is changed
  // only if its name is among the group's keys, so the empty fields other steps have written stay
  // empty.
  for (bool more = Record.ItemFirst(); more; more = Record.ItemNext())
    if (Record.ItemValueGet().empty())
      for (const TRowKey &k : Group.Keys)
        if (Record.ItemNameGet() == k.Key) {
          Record.ItemValueSet(" ");
          break;
        }
}

// Runs Enter whenever its control takes the focus.
class TFocusEnter : public QObject {
public:
  // The control owns the filter, so Enter can be called only while the control exists. What Enter
  // captures has to live that long too.
  TFocusEnter(QWidget *Control, std::function<void()> Enter)
      : QObject(Control), FEnter(std::move(Enter)) {
    Control->installEventFilter(this);
  }

protected:
  // The event is passed on by returning false; otherwise the control would run Enter but not take
  // the focus itself.
  bool eventFilter(QObject *, QEvent *Event) override {
    if (Event->type() == QEvent::FocusIn)
      FEnter();
    return false;
  }

private:
  std::function<void()> FEnter;
};

int AddressPartOf(const std::string &Key) {
  // The position found is the index into Address. A key outside AddressPartKeys gives 0, the same
  // as the first part, so the Address kind of title key belongs only on keys from that list.
  for (size_t i = 0; i < AddressPartKeys.size(); ++i)
    if (Key == AddressPartKeys[i])
      return int(i);
  return 0;
}

} // namespace

// Row "110" and column "3" give "1_110_3". That text is both the field's name in the record and,
// after "Edit", the name of the cell's control.
std::string Section1Key(const std::string &Row, const std::string &Column) {
  return "1_" + Row + "_" + Column;
}

// Read trimmed: a number loaded with a blank before it, read as it stands, would become all
// zeros on leaving its field, the year or count lost.
std::string PaddedNumber(const std::string &Text, size_t Width) {
  std::string s = StrOfInt(IntOfStr(StrTrim(Text)));
  // A number too long for the field keeps its last digits: "12015" at width 4 becomes "2015". A
  // shorter one is filled from the left: "8" at width 3 becomes "008".
  if (s.size() > Width)
    return s.substr(s.size() - Width);
  return std::string(Width - s.size(), '0') + s;
}

// The steps depend on one another: lists need the panels of the pages, the control map needs both,
// and captions need the map. The parameter Edition hides the member here, so handlers that capture
// its elements by reference point into the caller's object, which must outlive the window.
TCalcForm::TCalcForm(const TCalcEdition &Edition, kit::THost &Host, TLxIni &Ini, TDocValues &Values)
    : Edition(Edition), Host(Host), Values(Values), Report(PfrReport()),
      Firm(Host.Globals().FileFirmLxB, kit::TOrgCounter::Busy, Values[dvFirm]), Ini(Ini) {
  setObjectName(QStringLiteral("FormMain"));
  setWindowTitle(Q("РСВ-1"));
  // Zero in the edition means that it sets no size of its own, for the minimum and for the
  // designed size alike.
  if (Edition.MinimumWidth > 0)
    setMinimumSize(Edition.MinimumWidth, Edition.MinimumHeight);
  if (Edition.DesignedWidth > 0)
    resize(Edition.DesignedWidth, Edition.DesignedHeight);
  auto *layout = new QVBoxLayout(this);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  layout->addWidget(PageControl1, 1);

  // ListPageMake enters the panels it makes here by name, and ListsMake passes them to the
  // edition, which puts its lists into them. The lists are therefore made after the loop, once the
  // panels of all the pages exist.
  std::map<std::string, QWidget *> panels;
  for (const TCalcPage &page : Edition.Pages) {
    QWidget *w = nullptr;
    switch (page.Kind) {
    case TCalcPage::Title:
      w = TitlePageMake();
      break;
    case TCalcPage::Section1:
      w = Section1PageMake(page);
      break;
    case TCalcPage::Grid:
      w = GridPageMake(page);
      break;
    case TCalcPage::List:
      w = ListPageMake(page, panels);
      break;
    case TCalcPage::Packs:
      w = Section25PageMake();
      break;
    case TCalcPage::Text:
      w = TextPageMake(page);
      break;
    }
    PageControl1->addTab(w, Q(page.Caption));
  }
  // This has to come before ControlsCollect and the findChildren loops below, so that controls
  // inside the lists get into the map and mark the calculation. TickAfterLists also needs the
  // lists' widgets, as it looks for the last of them that takes the tab key.
  ListsMake(panels);
  if (Edition.TickUnderList)
    for (const TCalcPage &page : Edition.Pages)
      if (page.Kind == TCalcPage::List && !page.Ok.empty())
        TickAfterLists(page);

  // The command buttons on the bottom panel, as the form names it.
  auto *panelDown = new QWidget(this);
  panelDown->setObjectName(QStringLiteral("PanelDown"));
  layout->addWidget(panelDown);
  auto *bottom = new QHBoxLayout(panelDown);
  // The panel is 33 pixels high, "Отменить" 4 pixels from its right edge.
  panelDown->setFixedHeight(33);
  bottom->setContentsMargins(0, 0, 4, 0);
  const TPfrBottomButtons buttons =
      PfrBottomButtonsAdd(panelDown, bottom, "BitBtnNextPeriod", "Сл. &период");
  BitBtnPrint = buttons.Print;
  BitBtnFile = buttons.File;
  BitBtnFile->setText(Q(Edition.FileCaption));
  BitBtnNextPeriod = buttons.Next;
  BitBtnOK = buttons.OK;
  BitBtnCancel = buttons.Cancel;
  // Both buttons are taken out and put back behind the next period button, giving the order next
  // period, file, print. The positions are looked up after the removal, because taking widgets out
  // shifts the indexes of the rest.
  if (Edition.BottomFromRight) {
    bottom->removeWidget(BitBtnFile);
    bottom->removeWidget(BitBtnPrint);
    bottom->insertWidget(bottom->indexOf(BitBtnNextPeriod) + 1, BitBtnFile);
    bottom->insertWidget(bottom->indexOf(BitBtnFile) + 1, BitBtnPrint);
  }
  // Enter saves, wherever the focus is; without it the first button would take Enter.
  BitBtnOK->setDefault(true);
  // Each button goes right before the next period button, whose place is looked up anew, so the
  // buttons stand in the edition's order. The handler keeps a reference to the edition's element,
  // so the list must not change while the window lives.
  for (const TCalcEdition::TBottomButton &b : Edition.BottomButtons) {
    QPushButton *button = LxButtonMake(panelDown, b.Name, b.Caption, "");
    bottom->insertWidget(bottom->indexOf(BitBtnNextPeriod), button);
    connect(button, &QPushButton::clicked, this, [this, &b] { b.Run(*this); });
  }
  bottom->setSpacing(4);
  connect(BitBtnOK, &QPushButton::clicked, this, [this] { BitBtnOKClick(); });
  // The focus leaves the edited field before done runs, so done asks its closing question with no
  // field still being edited. The window may stay open after this click, since done can turn it
  // back.
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] {
    BitBtnCancel->setFocus();
    done(mrCancel);
  });
  // One handler serves the three report buttons. A hook that is not set makes the click do
  // nothing, with no message.
  const auto hook = [this](QPushButton *B, THook Hook) {
    connect(B, &QPushButton::clicked, this, [this, B, Hook] {
      if (!HookSet(Hook))
        return;
      // The print greys its button itself, once its check has passed; the file and the next
      // period leave theirs as they stand.
      HookRun(Hook);
    });
  };
  hook(BitBtnPrint, THook::Print);
  hook(BitBtnFile, THook::File);
  hook(BitBtnNextPeriod, THook::NextPeriod);

  // The map must be filled before the captions are placed: CaptionsPlace looks up the labels and
  // buttons the pages have made and makes a new label only where it finds none. The labels it
  // makes it enters into the map itself.
  ControlsCollect();
  CaptionsPlace();

  // Every user change marks the calculation, typing too: unmarked, a typed value would be lost
  // on Отменить without the closing question (lost edits, a fault mended). What the program
  // fills does not mark it.
  for (QLineEdit *e : findChildren<QLineEdit *>())
    connect(e, &QLineEdit::textEdited, this, [this] { MarkModified(); });
  // The signals chosen are those Qt sends for the user's actions: textEdited, activated and
  // clicked stay silent when the program calls setText, setCurrentIndex or setChecked. With
  // textChanged or currentIndexChanged in their place, loading a card would count as an edit.
  for (QComboBox *c : findChildren<QComboBox *>())
    connect(c, &QComboBox::activated, this, [this] { MarkModified(); });
  for (QCheckBox *c : findChildren<QCheckBox *>())
    connect(c, &QCheckBox::clicked, this, [this] { MarkModified(); });
  for (QRadioButton *r : findChildren<QRadioButton *>())
    connect(r, &QRadioButton::clicked, this, [this] { MarkModified(); });

  // The three hooks capture this window, and the destructor takes them off again. Defaults and
  // stored values go through the same reading code, since CalcDefaultsSet reads an empty record.
  Ini.OnDefaultsSet = [this](TLxIni &) { CalcDefaultsSet(); };
  Ini.OnValuesRead = [this](TLxIni &, TLxBase &Card) { CalcValuesRead(Card); };
  Ini.OnValuesWrite = [this](TLxIni &, TLxBase &Card) { CalcValuesWrite(Card); };
  for (const std::string &name : Edition.EarlierCells)
    if (QLineEdit *e = Edit(name))
      EditColourSet(e, TLxFieldColour::ButtonFace);
  // The names in both lists are whole control names, with "Edit" before the key, and a name
  // without a control is passed over. This loop runs second, so a cell named in both lists ends up
  // green.
  for (const std::string &name : Edition.ComputedCells)
    if (QLineEdit *e = Edit(name))
      EditColourSet(e, TLxFieldColour::MoneyGreen);
  PageControl1->setCurrentIndex(0);
}

// Widgets without a name are left out, and of two widgets with the same name the one found later
// stays in the map. Names must therefore be unique across the window if Control is to find the
// right one.
void TCalcForm::ControlsCollect() {
  for (QWidget *w : findChildren<QWidget *>())
    if (!w->objectName().isEmpty())
      FControls[QtToCp(w->objectName())] = w;
}

// A caption whose control exists just gives it its text. For the others a label is made, by the
// first rule that fits: under the list a footnote is numbered after, under the page's cells, or in
// a heading box at the top of the page. A caption whose page is missing or has no vertical layout
// is dropped.
void TCalcForm::CaptionsPlace() {
  std::map<std::string, QVBoxLayout *> headings;
  std::set<std::string> footed;
  for (const TCalcCaption &c : Edition.Captions) {
    QWidget *w = Control(c.Control);
    const std::string control = c.Control;
    // Besides making the label, this sets w, which it captures by reference. That is how the later
    // tests for a missing control know that the caption has its place.
    const auto footnote = [this, &c, &w](QWidget *Parent) {
      auto *label = new QLabel(Parent);
      label->setObjectName(QString::fromLatin1(c.Control));
      label->setWordWrap(true);
      label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
      FControls[c.Control] = w = label;
      return label;
    };
    // "LabelR24down0" is cut after "Label" and around "down" into "R24" and "0", which gives
    // "PanelR24Master0", the name ListPageMake builds for a panel of a page with several. If no
    // such panel exists, w stays null and the next rule is tried.
    if (!w && (c.Foot || control.find("down") != std::string::npos)) {
      // A footnote numbered as one of the page's lists goes under that list, else under the
      // page's cells.
      if (const size_t at = control.rfind("down"); at != std::string::npos && at > 5)
        if (QWidget *list =
                Control("Panel" + control.substr(5, at - 5) + "Master" + control.substr(at + 4))) {
          // The footnote is made as a child of the panel's own parent and placed in that parent's
          // layout, so it is hidden and shown together with the list.
          if (auto *lay = qobject_cast<QVBoxLayout *>(list->parentWidget()->layout()))
            lay->insertWidget(lay->indexOf(list) + 1, footnote(list->parentWidget()));
        }
    }
    // Only editions that word their pages beside the cells get here. In the others a footnote
    // without a list of its own falls through to the heading box.
    if (!w && (Edition.CaptionsBeside || Edition.RowCaption) &&
        (c.Foot || control.find("down") != std::string::npos ||
         control.find("Bottom") != std::string::npos)) {
      // A footnote goes under the page's cells.
      QWidget *page = Control(c.Page);
      auto *lay = page ? qobject_cast<QVBoxLayout *>(page->layout()) : nullptr;
      if (!lay)
        continue;
      // Room a hidden section leaves goes above the footnotes, not into them.
      if (footed.insert(c.Page).second)
        lay->addStretch(0);
      lay->addWidget(footnote(page));
    }
    // What is left is a heading. The first one for a page makes the box at the top of its layout,
    // and the following ones are added to the same box in the order of the edition's captions.
    if (!w) {
      QWidget *page = Control(c.Page);
      if (!page || !qobject_cast<QVBoxLayout *>(page->layout()))
        continue;
      // A reference into the map, so the box made below is kept for the page's later headings
      // without a second lookup.
      QVBoxLayout *&box = headings[c.Page];
      if (!box && Edition.CaptionsBeside) {
        // The headings as tall as their lines, over the cells.
        auto *head = new QWidget(page);
        head->setObjectName(Q(std::string("PanelHead") + c.Page));
        head->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        box = new QVBoxLayout(head);
        box->setContentsMargins(0, 0, 0, 0);
        static_cast<QVBoxLayout *>(page->layout())->insertWidget(0, head);
      }
      // Editions without captions beside the cells get a scrolling box of at most 160 pixels, so
      // that long headings do not push the cells off a small screen.
      if (!box) {
        auto *scroll = LxFieldsScroll(page);
        scroll->setObjectName(Q(std::string("ScrollBoxHead") + c.Page));
        scroll->setMaximumHeight(160);
        // As tall as its lines: the room a hidden section leaves stays below the box.
        scroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        // The limit is the same 160 as the maximum height set above; the two have to be changed
        // together. The scroll area owns the object, so no pointer is kept.
        new THeadsFit(scroll, 160);
        auto *body = new QWidget;
        box = new QVBoxLayout(body);
        scroll->setWidget(body);
        static_cast<QVBoxLayout *>(page->layout())->insertWidget(0, scroll);
      }
      auto *label = new QLabel(box->parentWidget());
      label->setObjectName(QString::fromLatin1(c.Control));
      label->setWordWrap(true);
      box->addWidget(label);
      FControls[c.Control] = w = label;
    }
    // w cannot be null here, since the branches above either set it or go on to the next caption.
    // QAbstractButton takes in push buttons, ticks and radio buttons; a control of another kind
    // gets the hint alone.
    if (auto *l = qobject_cast<QLabel *>(w))
      l->setText(Q(c.Caption));
    else if (auto *b = qobject_cast<QAbstractButton *>(w))
      b->setText(Q(c.Caption));
    if (c.Hint)
      w->setToolTip(Q(c.Hint));
  }
}

// The hooks on Ini hold a pointer to this window. Cleared here, they cannot be called once the
// window is gone, while Ini belongs to the caller and may live on.
TCalcForm::~TCalcForm() {
  Ini.OnDefaultsSet = nullptr;
  Ini.OnValuesRead = nullptr;
  Ini.OnValuesWrite = nullptr;
}

namespace {

// Moves the grid's rows into the order of the names of their middle (else first) column's
// controls, the rows not named after them as they stood, and lets the tab key follow them
// from After on.
void GridRowsOrder(QGridLayout *Grid, const std::vector<std::string> &Names, QWidget *After) {
  // A cell's place is noted down beside its item before the grid is emptied, because a layout
  // forgets the position of an item taken out of it.
  struct TCell {
    QLayoutItem *Item;
    int Row, Col, RowSpan, ColSpan;
  };
  std::vector<TCell> cells;
  for (int i = 0; i < Grid->count(); ++i) {
    TCell c{Grid->itemAt(i), 0, 0, 0, 0};
    Grid->getItemPosition(i, &c.Row, &c.Col, &c.RowSpan, &c.ColSpan);
    cells.push_back(c);
  }
  // The field in column 1 names a row, and column 0 does so when column 1 holds nothing with a
  // name. The address row is thus "EditARus" and not "ButtonARus", and the row of payer kinds goes
  // by "RadioButtonFL".
  const auto nameOf = [&](int Row) {
    std::string name[2];
    for (const TCell &c : cells)
      if (c.Row == Row && c.Col < 2 && c.Item->widget())
        name[c.Col] = QtToCp(c.Item->widget()->objectName());
    return name[1].empty() ? name[0] : name[1];
  };
  std::vector<int> rows;
  // The search for r in rows keeps a row from being listed twice when the edition repeats a name
  // or two rows share one. A name that fits no row adds nothing.
  for (const std::string &n : Names)
    for (int r = 0; r < Grid->rowCount(); ++r)
      if (nameOf(r) == n && std::find(rows.begin(), rows.end(), r) == rows.end())
        rows.push_back(r);
  // The rows the edition does not name follow in their old order, so no row is lost from the page
  // when the list of names is incomplete.
  for (int r = 0; r < Grid->rowCount(); ++r)
    if (std::find(rows.begin(), rows.end(), r) == rows.end())
      rows.push_back(r);
  // takeAt hands the item over without deleting it or its widget. The same items are put back
  // below, which keeps the controls and their handlers as they are.
  while (Grid->count() > 0)
    Grid->takeAt(0);
  // Sorted by row and then by column, so that the tab order built below runs from left to right
  // within a row.
  std::sort(cells.begin(), cells.end(), [](const TCell &A, const TCell &B) {
    return A.Row != B.Row ? A.Row < B.Row : A.Col < B.Col;
  });
  QWidget *previous = After;
  for (size_t at = 0; at < rows.size(); ++at)
    for (const TCell &c : cells)
      if (c.Row == rows[at]) {
        Grid->addItem(c.Item, int(at), c.Col, c.RowSpan, c.ColSpan);
        QWidget *w = c.Item->widget();
        // Labels and other widgets the tab key does not stop at are left out of the chain, so
        // previous is a control that can take the focus by tab, or After itself.
        if (w && (w->focusPolicy() & Qt::TabFocus)) {
          QWidget::setTabOrder(previous, w);
          previous = w;
        }
      }
}

} // namespace

// A row has its caption in column 0, its field in column 1 and a note in column 2. The controls
// are found later by the names given here, by TitleRead, TitleWrite and the exit rules among
// others, so a changed name has to be changed in the edition's title keys as well.
QWidget *TCalcForm::TitlePageMake() {
  // The title page is taller than a small screen: it scrolls inside its tab.
  auto *sheet = LxFieldsScroll();
  sheet->setObjectName(QStringLiteral("TabSheetMain"));
  sheet->setFrameShape(QFrame::NoFrame);
  auto *page = new QWidget;
  page->setObjectName(QStringLiteral("ScrollBoxMain"));
  auto *lay = new QVBoxLayout(page);
  // The organisation's row is a panel of its own at the top of the page.
  auto *firmPanel = new QWidget(page);
  firmPanel->setObjectName(QStringLiteral("PanelFirmExt"));
  auto *firmLay = new QVBoxLayout(firmPanel);
  firmLay->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(firmPanel);
  const kit::TOrgBar bar = kit::OrgBarMake(firmPanel, firmLay, "Организаци&я");
  EditFirm = bar.Edit;
  EditFirm->setToolTip(Q("Наименование организации"));
  connect(bar.Choose, &QPushButton::clicked, this, [this] { BitBtnFirmClick(); });
  connect(bar.Clear, &QPushButton::clicked, this, [this] { BitBtnFirmClearClick(); });

  auto *grid = new QGridLayout;
  lay->addLayout(grid);
  lay->addStretch(1);
  // The helpers below place their controls on the current line and do not move it. The body does
  // so after a row is complete; a new row without its own step would put the next controls into
  // the same cells.
  int line = 0;
  const auto label = [&](const char *Name, const std::string &Caption, int Col = 0) {
    auto *l = new QLabel(Q(Caption), page);
    if (Name)
      l->setObjectName(QString::fromLatin1(Name));
    grid->addWidget(l, line, Col);
    return l;
  };
  const auto edit = [&](const char *Name, const std::string &Caption,
                        const char *LabelName = nullptr) {
    label(LabelName, Caption);
    auto *e = new QLineEdit(page);
    e->setObjectName(QString::fromLatin1(Name));
    grid->addWidget(e, line, 1);
    return e;
  };
  const auto info = [&](const char *Name) {
    auto *l = label(Name, "___", 2);
    return l;
  };
  const auto combo = [&](const char *Name, const std::string &Caption,
                         const std::vector<std::string> &Items, const char *LabelName = nullptr) {
    label(LabelName, Caption)->setWordWrap(true);
    auto *c = new QComboBox(page);
    c->setObjectName(QString::fromLatin1(Name));
    for (const std::string &i : Items)
      c->addItem(Q(i));
    grid->addWidget(c, line, 1);
    return c;
  };

  RadioButtonUL = new QRadioButton(Q("Юридическое лицо"), page);
  RadioButtonUL->setObjectName(QStringLiteral("RadioButtonUL"));
  RadioButtonFL = new QRadioButton(Q("Физическое лицо"), page);
  RadioButtonFL->setObjectName(QStringLiteral("RadioButtonFL"));
  // The checks of the two numbers read these buttons: EditINNChange takes the 10 digit check when
  // this one is set and the 12 digit check otherwise, and EditKPPChange skips its check for the
  // other button.
  RadioButtonUL->setChecked(true);
  grid->addWidget(RadioButtonUL, line, 0);
  grid->addWidget(RadioButtonFL, line++, 1);
  // Entering either button runs the switch as clicking it does.
  if (Edition.PayerKindHandler)
    for (QRadioButton *r : {RadioButtonUL, RadioButtonFL}) {
      // Without the edition's PayerKindHandler, switching the buttons runs nothing by itself.
      // RadioButtonULEnter is then reached just from reading a card and from filling the fields of
      // an organisation.
      connect(r, &QRadioButton::clicked, this, [this] { RadioButtonULEnter(); });
      new TFocusEnter(r, [this] { RadioButtonULEnter(); });
    }
  edit("EditFirmName", "Наименование / Ф.И.О.");
  ++line;
  {
    auto *b = LxButtonMake(page, "ButtonARus", "Адрес по КЛАДР", "");
    EditARus = new QLineEdit(page);
    EditARus->setObjectName(QStringLiteral("EditARus"));
    // The line is made by AddressShow from the parts in Address, and those parts are what is
    // stored. Text typed here would not reach them.
    EditARus->setReadOnly(true);
    auto *clear = LxButtonMake(page, "BitBtnARusClear", "X", "Стереть адрес по КЛАДР");
    // Without the edition's address the row stays disabled: the calculation keeps none.
    for (QWidget *w : {static_cast<QWidget *>(b), static_cast<QWidget *>(EditARus),
                       static_cast<QWidget *>(clear)})
      w->setEnabled(Edition.Address);
    connect(b, &QPushButton::clicked, this, [this] { ButtonARusClick(); });
    connect(clear, &QPushButton::clicked, this, [this] { BitBtnARusClearClick(); });
    grid->addWidget(b, line, 0);
    grid->addWidget(EditARus, line, 1);
    grid->addWidget(clear, line++, 2);
  }
  // The fund's number takes its dashed form when the user leaves it (house decision 10).
  EditExitSet(edit("EditNumPFR", "Регистрационный номер в ПФР"), [](QWidget *w) {
    auto *e = static_cast<QLineEdit *>(w);
    TextSet(e, PfrRegNumDashed(TextOf(e)));
  });
  ++line;
  EditNumKorrect = edit("EditNumKorrect", Edition.NumKorrectCaption);
  EditKeyPressSet(EditNumKorrect, EditKeyDigits);
  EditExitSet(EditNumKorrect, [this](QWidget *) { EditNumKorrectExit(); });
  const auto note = [&](const char *Name, const std::string &Text) {
    if (Text.empty())
      return;
    auto *l = new QLabel(Q(Text), page);
    l->setObjectName(QString::fromLatin1(Name));
    grid->addWidget(l, line, 2);
  };
  note("LabelNumKorrectNote", Edition.NumKorrectNote);
  ++line;
  // The list is made even for an edition without items, and the loop below only hides its caption
  // and field. ComboBoxKorrTip and its name in the control map are therefore there in every
  // edition.
  ComboBoxKorrTip = combo("ComboBoxKorrTip", Edition.KorrTipCaption, Edition.KorrTipItems);
  // An edition without correction types shows no such list.
  if (Edition.KorrTipItems.empty())
    for (int c = 0; c < 2; ++c)
      if (QLayoutItem *item = grid->itemAtPosition(line, c))
        item->widget()->setVisible(false);
  ++line;
  ComboBoxPeriod = combo("ComboBoxPeriod", "Отчетный период", Edition.PeriodItems);
  note("LabelPeriodNote", Edition.PeriodNote);
  ++line;
  EditYear = edit("EditYear", "Календарный год");
  EditKeyPressSet(EditYear, EditKeyDigits);
  EditExitSet(EditYear, [this](QWidget *) { EditYearExit(); });
  ++line;
  // Made for an edition without items too, then hidden: the colouring under TitleMarked at the end
  // of this method uses ComboBoxLikvid with no test for null.
  ComboBoxLikvid = combo("ComboBoxLikvid", "Прекращение деятельности", Edition.LikvidItems);
  if (Edition.LikvidItems.empty())
    for (int c = 0; c < 2; ++c)
      if (QLayoutItem *item = grid->itemAtPosition(line, c))
        item->widget()->setVisible(false);
  ++line;
  // Unlike the hidden lists above, this one is not made at all without items. TitleRead and
  // TitleWrite use a title key's list without a null check, so a key that names ComboBoxTarif
  // needs an edition with tariff items.
  if (!Edition.TariffItems.empty()) {
    combo("ComboBoxTarif", "Код тарифа", Edition.TariffItems);
    ++line;
  }
  EditPach = edit("EditPach", "Пачка");
  EditKeyPressSet(EditPach, EditKeyDigits);
  EditExitSet(EditPach, [this](QWidget *) { EditPachExit(); });
  ++line;
  // A code's note counts its characters as it changes and once more after the card is read.
  const auto counted = [this](QLineEdit *Edit, QLabel *Note) {
    const auto count = [Edit, Note] { Note->setText(QString::number(TextOf(Edit).size())); };
    connect(Edit, &QLineEdit::textChanged, this, count);
    FLengthNotes.push_back(count);
  };
  counted(edit("EditOKVED", "Код по ОКВЭД"), info("LabelOKVEDInfo"));
  ++line;
  EditINN = edit("EditINN", "ИНН", "LabelINN");
  // The helper returns the field and not its caption, so the label is fetched by name. The checks
  // colour it red and RadioButtonULEnter disables it along with the field.
  LabelINN = page->findChild<QLabel *>(QStringLiteral("LabelINN"));
  LabelINNInfo = info("LabelINNInfo");
  EditKeyPressSet(EditINN, EditKeyDigits);
  // textChanged is sent for a program's fill as well as for typing, so a number taken from the
  // organisation's card is checked at once.
  connect(EditINN, &QLineEdit::textChanged, this, [this] { EditINNChange(); });
  ++line;
  EditKPP = edit("EditKPP", "КПП", "LabelKPP");
  LabelKPP = page->findChild<QLabel *>(QStringLiteral("LabelKPP"));
  LabelKPPInfo = info("LabelKPPInfo");
  EditKeyPressSet(EditKPP, EditKeyKPP);
  connect(EditKPP, &QLineEdit::textChanged, this, [this] { EditKPPChange(); });
  ++line;
  // The names of a row's button and note come from the field's name with its first four letters
  // cut off: "EditOKVED" would give "ButtonOKVED" and "LabelOKVEDInfo". The edition's names must
  // therefore begin with "Edit".
  for (const TCalcEdition::TCodeEdit &c : Edition.CodeEdits) {
    QLineEdit *e = nullptr;
    if (c.Chooser) {
      const std::string name = "Button" + std::string(c.Name).substr(4);
      QPushButton *b = LxButtonMake(page, name.c_str(), c.Caption, "");
      // The element is captured by reference, so Edition.CodeEdits must not change while the
      // window is open.
      connect(b, &QPushButton::clicked, this, [this, &c] { CodeChoose(c); });
      grid->addWidget(b, line, 0);
      e = new QLineEdit(page);
      e->setObjectName(QString::fromLatin1(c.Name));
      grid->addWidget(e, line, 1);
    } else
      e = edit(c.Name, c.Caption);
    const std::string infoName = "Label" + std::string(c.Name).substr(4) + "Info";
    QLabel *l = info(nullptr);
    l->setObjectName(Q(infoName));
    if (c.Digits)
      EditKeyPressSet(e, EditKeyDigits);
    counted(e, l);
    ++line;
  }
  counted(edit("EditTel", "Номер контактного телефона"), info("LabelTelInfo"));
  ++line;
  edit("EditZ_Face", "Количество застрахованных лиц");
  ++line;
  edit("EditSr_Chisl", "Среднесписочная численность");
  ++line;
  EditPage = edit("EditPage", "На", "LabelPage1");
  label("LabelPage2", "страницах", 2);
  // A start value. A title key of the kind Text that the card lacks leaves such a value standing,
  // while one of the kind TextClear wipes it.
  TextSet(EditPage, "008");
  EditExitSet(EditPage, [this](QWidget *) { EditPageExit(); });
  ++line;
  EditList =
      edit("EditList", "с приложением подтверждающих документов или их копий на", "LabelList1");
  label("LabelList2", "листах", 2);
  TextSet(EditList, "000");
  EditExitSet(EditList, [this](QWidget *) { EditListExit(); });
  ++line;
  ComboBoxPlat =
      combo("ComboBoxPlat",
            "Достоверность и полноту сведений, указанных в настоящем расчете, подтверждаю",
            Edition.PlatItems, "LabelPlat");
  // currentIndexChanged is also sent when a card is read, so the representative's fields are
  // locked or opened for a loaded code as for a chosen one.
  connect(ComboBoxPlat, &QComboBox::currentIndexChanged, this, [this] { ComboBoxPlatChange(); });
  ++line;
  QLineEdit *fio = edit("EditFIO1", "Фамилия, имя, отчество");
  // The start value is a single blank. For a key of the kind Text that the card lacks, TitleRead
  // trims it to an empty text when the edition has DefaultsTrimmed.
  TextSet(fio, " ");
  ++line;
  // A date takes date keys and shows its weekday beside it, read as it stands: a blank beside
  // it, which the file writes too, is no date. A date the calendar does not have is refused
  // (house decision 11); the check then asks for the date.
  const auto dated = [this, &info](QLineEdit *Date, const std::string &InfoName,
                                   const std::string &Field) {
    // The note goes on the current line, like the field, so this helper has to be called before
    // the line moves on.
    QLabel *note = info(InfoName.c_str());
    CellDate(Date, Field);
    connect(Date, &QLineEdit::textChanged, this,
            [Date, note] { note->setText(Q(WeekdayNameOfDate(TextOf(Date), "ДД.ММ.ГГГГ"))); });
    return note;
  };
  EditDate = edit("EditDate", "Дата");
  LabelDateInfo = dated(EditDate, "LabelDateInfo", "Дата");
  ++line;
  if (Edition.SignerRepresentative) {
    edit("EditUpolnUL", "Организация-представитель");
    ++line;
  }
  edit("EditDoc", "Документ, подтверждающий полномочия представителя");
  ++line;
  for (const TCalcEdition::TTitleEdit &t : Edition.TitleEdits) {
    QLineEdit *e = edit(t.Name, t.Caption);
    if (t.Date)
      dated(e, "Label" + std::string(t.Name).substr(4) + "Info", t.Caption);
    ++line;
  }
  // Reordering waits until the last row is made, because it rebuilds the grid from the rows it
  // finds. The tab order is continued from the organisation's clear button, which stands above the
  // grid.
  if (!Edition.TitleRows.empty())
    GridRowsOrder(grid, Edition.TitleRows, bar.Clear);
  if (Edition.TitleMarked) {
    for (QComboBox *c : {ComboBoxPeriod, ComboBoxLikvid, ComboBoxPlat})
      LxFieldEnable(c, true);
    for (QLineEdit *e : {EditFirm, EditARus, EditList})
      EditColourSet(e, TLxFieldColour::ButtonFace);
  }
  sheet->setWidget(page);
  return sheet;
}

namespace {

// A month row's name: its group's name (empty after the first month), then its own.
void MonthNameLay(QWidget *Cell, QWidget *Group, QWidget *Own) {
  // Each month row has a layout of its own, which knows nothing of the rows above and below. The
  // same minimum widths and equal stretch keep the group names and month names in line from row to
  // row.
  auto *lay = new QHBoxLayout(Cell);
  lay->setContentsMargins(0, 0, 0, 0);
  Group->setMinimumWidth(150);
  lay->addWidget(Group, 1);
  Own->setMinimumWidth(120);
  lay->addWidget(Own, 1);
}

} // namespace

// The grid is filled from the top down by one running line: heads, column numbers, then a line for
// each row. Names take column 0 if the edition words them, codes the column at, and cells begin at
// 2 + at. The heads come from the edition's captions, from its Section1Heads or from the page
// itself.
QWidget *TCalcForm::Section1PageMake(const TCalcPage &Page) {
  auto *page = new QWidget;
  page->setObjectName(Q("TabSheet" + Page.Name));
  auto *lay = new QVBoxLayout(page);
  auto *scroll = LxFieldsScroll(page);
  lay->addWidget(scroll, 1);
  auto *body = new QWidget;
  auto *grid = new QGridLayout(body);
  scroll->setWidget(body);
  // One button is kept for a row here; if the edition lists two for the same row, the later one
  // replaces the earlier.
  std::map<std::string, TRowButton> buttons;
  for (const TRowButton &b : Edition.RowButtons("1"))
    buttons[b.Row] = b;
  const std::vector<std::string> &columns = Edition.Section1Columns;
  // The rows' names stand before their codes when the edition words them.
  const int at = RowsWorded() ? 1 : 0;
  // The form's heads over the columns, a level a line ("LabelR1sAk3" over "LabelR1sBk3"): a
  // head spans the columns after it up to the next head of its level or of a level above.
  int line = 0;
  // Marks the columns where a head of a level above begins. With columns 3 to 6, upper heads at 3
  // and 5 and a lower head at 3 alone, the lower head spans 3 and 4 and stops at 5, though no head
  // of its own level stands there.
  std::vector<bool> started(columns.size(), false);
  for (const char *mark : {"A", "B", "C"}) {
    std::vector<QLabel *> heads;
    for (const std::string &column : columns)
      heads.push_back(CaptionLabel(body, std::string("LabelR1s") + mark + "k" + column));
    // CaptionLabel gives null for a head the edition does not word. A level without a single head
    // takes no line.
    if (std::none_of(heads.begin(), heads.end(), [](QLabel *L) { return L; }))
      continue;
    for (size_t c = 0; c < columns.size(); ++c) {
      if (!heads[c])
        continue;
      size_t end = c + 1;
      while (end < columns.size() && !heads[end] && !started[end])
        ++end;
      heads[c]->setAlignment(Qt::AlignCenter);
      grid->addWidget(heads[c], line, int(c) + 2 + at, 1, int(end - c));
    }
    // Brought up to date once the whole level has been placed, so during placing it holds the
    // heads of the levels above and nothing of the current one.
    for (size_t c = 0; c < columns.size(); ++c)
      started[c] = started[c] || heads[c];
    ++line;
  }
  // Or the edition's heads, placed as on the form.
  for (const TCalcEdition::TSection1Head &h : Edition.Section1Heads) {
    auto *head = new QLabel(Q(h.Caption), body);
    head->setObjectName(QString::fromLatin1(h.Control));
    head->setWordWrap(true);
    head->setAlignment(Qt::AlignCenter);
    // Column 0 is the names' column, 1 the codes' and 2 the first of the cells. With worded rows
    // at is 1, so the edition's column 2 lands in grid column 3, where the cells of the first
    // column are.
    grid->addWidget(head, h.Line,
                    h.Column == 0   ? 0
                    : h.Column == 1 ? at
                                    : h.Column + at,
                    h.Lines, h.Columns);
    // The running line moves below the lowest head, whatever order the edition lists them in.
    line = std::max(line, h.Line + h.Lines);
  }
  // Or the page's own heads: over the names, the codes and each column.
  if (line == 0 && !Page.Heads.empty()) {
    // The page's heads run over names, codes and columns, which is where columns.size() + 2 comes
    // from; heads beyond that have no column and are left out.
    for (size_t i = 0; i < Page.Heads.size() && i < columns.size() + 2; ++i) {
      auto *head = new QLabel(Q(Page.Heads[i]), body);
      head->setWordWrap(true);
      head->setAlignment(Qt::AlignCenter);
      grid->addWidget(head, 0, i == 0 ? 0 : i == 1 ? at : int(i) + at);
    }
    line = 1;
  }
  // The rows' name and code heads stand beside all the column heads' lines.
  if (QLabel *name = CaptionLabel(body, "LabelR1sAk1"))
    grid->addWidget(name, 0, 0, std::max(line, 1), 1, Qt::AlignCenter);
  // Without head lines line is still 0, and the maximum keeps the span at one line.
  if (QLabel *code = CaptionLabel(body, "LabelR1sAk2"))
    grid->addWidget(code, 0, at, std::max(line, 1), 1, Qt::AlignCenter);
  // The columns' numbers under the heads, those of the names and codes where the edition
  // words them.
  for (const auto &[number, place] : {std::pair{"LabelR1s_k1", 0}, std::pair{"LabelR1s_k2", at}})
    if (QLabel *head = Edition.Section1Heads.empty()
                           ? CaptionLabel(body, number)
                           : new QLabel(QString::number(place == 0 ? 1 : 2), body)) {
      head->setAlignment(Qt::AlignCenter);
      grid->addWidget(head, line, place);
    }
  // Names and codes are numbers 1 and 2, so the first column of cells is 3 when the edition does
  // not word the number itself.
  for (size_t c = 0; c < columns.size(); ++c) {
    QLabel *head = CaptionLabel(body, "LabelR1s_k" + columns[c]);
    if (!head)
      head = new QLabel(QString::number(int(c) + 3), body);
    head->setAlignment(Qt::AlignCenter);
    grid->addWidget(head, line, int(c) + 2 + at);
  }
  ++line;
  int previous = 0;
  // The month rows left of a group and the group's name.
  int grouped = 0;
  std::string group;
  for (const std::string &row : Edition.Section1Rows) {
    QWidget *name = RowNameLabel(body, "R1", row, "LabelR1s" + row + "k1");
    // A row the edition lists as the start of a group sets the count to 3: this row shows the
    // group's name, and the two after it get an empty label in its place, which keeps their month
    // names aligned.
    if (const auto g = Edition.Section1Groups.find(row); g != Edition.Section1Groups.end())
      group = g->second, grouped = 3;
    if (grouped > 0 && name) {
      // The group's name on its first row, each month's own after it.
      auto *cell = new QWidget(body);
      auto *shared = new QLabel(grouped == 3 ? Q(group) : QString(), cell);
      if (grouped == 3)
        shared->setObjectName(Q("LabelR1s" + row + "k1a"));
      shared->setWordWrap(true);
      // The label is moved into the shared cell and renamed with "b", while the group's label
      // carries "a". Captions for month rows are matched under these two names.
      name->setParent(cell);
      name->setObjectName(Q("LabelR1s" + row + "k1b"));
      MonthNameLay(cell, shared, name);
      name = cell;
      --grouped;
    }
    if (name)
      grid->addWidget(name, line, 0);
    // A previous-period row shows those words in place of its code, from the edition's
    // caption of it ("Label31", "Label32" ...) when it words them; one the edition names
    // among the rows' names has no code.
    // A calculated row's code is its button.
    const auto it = buttons.find(row);
    // Three cases follow: a row ending in "B" takes the edition's caption, the first such row
    // "Label31", the second "Label32"; a row with a button gets no label, as the button stands in
    // that column; other rows show their own number, or the words for the previous period.
    QLabel *code = nullptr;
    if (row.back() == 'B')
      code = CaptionLabel(body, "Label3" + StrOfInt(++previous));
    if (!code && it == buttons.end() && !(row.back() == 'B' && name))
      code = new QLabel(Q(row.back() == 'B' ? "Предыдущий период" : row), body);
    if (code)
      grid->addWidget(code, line, at);
    if (it != buttons.end()) {
      QPushButton *b = LxButtonMake(body, it->second.Name, it->second.Caption, "");
      if (row == "120" || row == "121")
        b->setToolTip(Q("Из Раздела 4"));
      // The name is copied into the handler, because the map it comes from is local and gone when
      // the button is clicked.
      const std::string name = it->second.Name;
      connect(b, &QPushButton::clicked, this, [this, name] { Edition.RowButtonRun(*this, name); });
      grid->addWidget(b, line, at);
    }
    for (size_t c = 0; c < columns.size(); ++c) {
      auto *e = new QLineEdit(body);
      e->setObjectName(Q("Edit" + Section1Key(row, columns[c])));
      if (Edition.Section1Fixed(row, columns[c])) {
        // No amount rule: leaving the cell would write "0.00" over its "Х", which the print
        // shows (a plainly wrong result mended).
        e->setReadOnly(true);
        // Tab passes over row 121's fixed cells only.
        if (row == "121")
          e->setFocusPolicy(Qt::NoFocus);
        TextSet(e, CellX);
        EditColourSet(e, TLxFieldColour::ButtonFace);
      } else {
        // The key filter limits what can be typed. Rewriting the amount on leaving the cell is
        // added only for editions with Section1Normalized, so in the others the text stays as the
        // user typed it.
        EditKeyPressSet(e, EditKeyAmount);
        if (Edition.Section1Normalized)
          EditExitSet(e, CellMoneyNormalize);
      }
      grid->addWidget(e, line, int(c) + 2 + at);
    }
    ++line;
    // The button gets a line of its own right under the row the edition names, across all the
    // columns, and the rows after it move down by one.
    if (Edition.Razdel1FromRazdel2Click && row == Edition.Razdel1FromRazdel2Below)
      grid->addWidget(Razdel1FromRazdel2Make(body), line++, 0, 1, 2 + at + int(columns.size()),
                      Qt::AlignLeft);
  }
  if (at) {
    grid->setColumnMinimumWidth(0, 320);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(line, 1);
  }
  // An empty Below puts the button under the scrolling cells instead of between two rows. Below is
  // read here and in the loop whenever the click handler is set, so an edition with the handler
  // must give it a text and not a null pointer.
  if (Edition.Razdel1FromRazdel2Click && !*Edition.Razdel1FromRazdel2Below)
    lay->addWidget(Razdel1FromRazdel2Make(page));
  return page;
}

QPushButton *TCalcForm::Razdel1FromRazdel2Make(QWidget *Parent) {
  QPushButton *take =
      LxButtonMake(Parent, Edition.Razdel1FromRazdel2Name, Edition.Razdel1FromRazdel2Caption, "");
  connect(take, &QPushButton::clicked, this, [this] { Edition.Razdel1FromRazdel2Click(*this); });
  return take;
}

namespace {

// The window's reading of its cells' decimal texts, found from the edit up.
const TLxNumRules &NumbersOf(QWidget *W) {
  // The search runs each time a cell is normalised and not when the cell is made: pages are built
  // without a parent and reach the form only with addTab. A widget outside such a form is read by
  // the standard rules.
  for (QWidget *p = W; p; p = p->parentWidget())
    if (const auto *form = dynamic_cast<const TCalcForm *>(p))
      return form->Edition.Numbers;
  return NumRulesStandard;
}

// The text is read as a number and written back with the given count of decimals. A text that
// reads as zero comes back as a zero amount, so a cell that holds a fixed word must not be given
// this rule.
void CellDecimalsNormalize(QWidget *W, int32_t Decimals) {
  const TLxNumRules &n = NumbersOf(W);
  TextSet(W, n.StrOfFloat(Decimals, n.FloatOfStr(TextTrimmedOf(W))));
}

// The exit rule is a function of the widget alone, so the count of decimals is bound here: none
// for whole amounts and five for shares.
void CellWholeNormalize(QWidget *W) { CellDecimalsNormalize(W, 0); }
void CellShareNormalize(QWidget *W) { CellDecimalsNormalize(W, 5); }

} // namespace

void CellMoneyNormalize(QWidget *W) { CellDecimalsNormalize(W, 2); }

// A date field takes date keys; a text the calendar does not read as a date is refused as the
// field is left, told with the field's name and cleared, so it never reaches a file (house
// decision 11).
void CellDate(QLineEdit *Edit, const std::string &Field) {
  // Field is copied into the handler, which runs long after this call has returned. The name
  // appears in the message when the date is refused.
  EditKeyPressSet(Edit, DateKeyFilter);
  EditExitSet(Edit, [Field](QWidget *E) {
    const std::string text = TextTrimmedOf(E);
    // An empty date is accepted here; whether one is required is for the check of the whole
    // report. The conversion gets an empty default, so an empty answer means that the text could
    // not be read.
    if (text.empty() || !DateTextToYMD(text, "").empty())
      return;
    // The field is emptied before the message is shown, so the refused text is gone by the time
    // the user answers.
    TextSet(E, "");
    MsgOKTextLast("Внимание!", "Вернуться", "\r\"" + Field + "\" указана неверно!\r");
  });
}

// Row and column are not needed, but the parameters match the call Page.Cells(e, row, column) in
// GridPageMake. No exit rule is set, so the amount keeps the form it was typed in.
void CellAmountTyped(QLineEdit *Edit, const std::string &, const std::string &) {
  EditKeyPressSet(Edit, EditKeyAmount);
}

// The last digit of the row decides: a row ending in 5 holds a whole number, for instance "215",
// and the others amounts with two decimals. Row must not be empty.
void CellAdditional(QLineEdit *Edit, const std::string &Row, const std::string &) {
  if (Row.back() == '5') {
    EditKeyPressSet(Edit, EditKeyDigits);
    EditExitSet(Edit, EditIntegerNormalize);
  } else {
    EditKeyPressSet(Edit, EditKeyAmount);
    EditExitSet(Edit, CellMoneyNormalize);
  }
}

// Row "384" takes digits, "385" a date in column 3 and free text in its other columns, and the
// remaining rows amounts. Apart from the date, no cell here is rewritten when it is left.
void CellSection38(QLineEdit *Edit, const std::string &Row, const std::string &Column) {
  if (Row == "384")
    EditKeyPressSet(Edit, EditKeyDigits);
  else if (Row == "385") {
    if (Column == "3")
      CellDate(Edit, "Дата получения положительного заключения");
  } else
    EditKeyPressSet(Edit, EditKeyAmount);
}

// The rule follows the row's last digit, so "341" and "342" are whole amounts, "343" is a share
// with five decimals and "344" a whole number. For other endings column 3 is a date and the
// remaining columns take free text. Row must not be empty.
void CellIncomeShares(QLineEdit *Edit, const std::string &Row, const std::string &Column) {
  const std::string kind = Row.substr(Row.size() - 1);
  if (kind == "1" || kind == "2") {
    EditKeyPressSet(Edit, EditKeyAmount);
    EditExitSet(Edit, CellWholeNormalize);
  } else if (kind == "3") {
    EditKeyPressSet(Edit, EditKeyDecimal);
    EditExitSet(Edit, CellShareNormalize);
  } else if (kind == "4") {
    EditKeyPressSet(Edit, EditKeyDigits);
    EditExitSet(Edit, EditIntegerNormalize);
  } else if (Column == "3")
    CellDate(Edit, "Дата записи в реестре аккредитованных организаций");
}

// Row "323" is the share of the section and is kept with five decimals; the other rows are counts
// and take digits alone.
void CellPersonShares(QLineEdit *E, const std::string &Row, const std::string &) {
  if (Row == "323") {
    EditKeyPressSet(E, EditKeyDecimal);
    EditExitSet(E, CellShareNormalize);
  } else {
    EditKeyPressSet(E, EditKeyDigits);
    EditExitSet(E, EditIntegerNormalize);
  }
}

// The rules of CellPersonShares are borrowed: passing "323" for rows "333" and "336" selects its
// share rule, while "331" and "332" go under their own numbers and so get the rule for counts. The
// remaining rows are amounts with two decimals.
void CellPersonsAndAmounts(QLineEdit *E, const std::string &Row, const std::string &Column) {
  if (Row == "333" || Row == "336")
    CellPersonShares(E, "323", Column);
  else if (Row == "331" || Row == "332")
    CellPersonShares(E, Row, Column);
  else {
    EditKeyPressSet(E, EditKeyAmount);
    EditExitSet(E, CellMoneyNormalize);
  }
}

// Rows are placed first and most heads afterwards, because the grid column of a cell is known only
// once the rows have been laid out: a page with totals has an extra column for the "<" buttons
// after column 3. A cell is named "Edit" + prefix + row + Mid + column, and the text after "Edit"
// is the key it is stored under.
QWidget *TCalcForm::GridPageMake(const TCalcPage &Page) {
  const std::string &Section = Page.Name;
  auto *page = new QWidget;
  page->setObjectName(Q("TabSheet" + Section));
  auto *lay = new QVBoxLayout(page);
  if (!Page.Always) {
    auto *tick = new QCheckBox(Q("Присутствует &в отчете"), page);
    tick->setObjectName(Q("CheckBox" + Section + "ok"));
    lay->addWidget(tick);
    const std::string boxName = "CheckBox" + Section + "ok";
    // toggled is also sent when reading a card changes the tick, so the section's cells appear
    // without a click. CheckBoxR__okClick finds the box to show from the tick's name, hence the
    // matching names "CheckBoxR21ok" and "ScrollBoxR21".
    connect(tick, &QCheckBox::toggled, this, [this, boxName] { CheckBoxR__okClick(boxName); });
  }
  if (!Page.TariffCombo.empty() || !Page.Boxes.empty()) {
    auto *row = new QHBoxLayout;
    lay->addLayout(row);
    if (!Page.TariffCombo.empty()) {
      row->addWidget(new QLabel(Q("Код тарифа"), page));
      auto *c = new QComboBox(page);
      c->setObjectName(Q(Page.TariffCombo));
      for (const std::string &i : Edition.TariffItems)
        c->addItem(Q(i));
      row->addWidget(c);
    }
    for (const TPageBox &b : Page.Boxes) {
      auto *box = new QCheckBox(Q(b.Caption), page);
      box->setObjectName(QString::fromLatin1(b.Name));
      // The same default is looked up again by BoxDefault when a card without this box's key is
      // read.
      box->setChecked(b.Default);
      if (b.Hint)
        box->setToolTip(Q(b.Hint));
      row->addWidget(box);
    }
    row->addStretch(1);
  }
  auto *scroll = LxFieldsScroll(page);
  scroll->setObjectName(Q("ScrollBox" + Section));
  lay->addWidget(scroll, 1);
  // A page with a tick starts hidden and is shown by the tick; a page that is part of every report
  // has no tick and must be visible from the start.
  scroll->setVisible(Page.Always);
  if (!Page.Memo.empty()) {
    auto *memo = new QPlainTextEdit(page);
    // With a prefix of its own the name drops the prefix's last character, so "R22s" gives
    // "MemoR22"; without one the section's name is used as it is.
    memo->setObjectName(Q(
        "Memo" + (Page.Prefix.empty() ? Section : Page.Prefix.substr(0, Page.Prefix.size() - 1))));
    memo->setReadOnly(true);
    memo->setPlainText(Q(Page.Memo));
    lay->addWidget(memo);
  }
  auto *body = new QWidget;
  auto *grid = new QGridLayout(body);
  scroll->setWidget(body);
  // A row may have several buttons here: those with the caption "<" go into the column after
  // column 3, the others take the place of the row's code.
  std::map<std::string, std::vector<TRowButton>> buttons;
  for (const TRowButton &b : Edition.RowButtons(Page.Name))
    buttons[b.Row].push_back(b);
  // The name is copied for the handler because B may be a temporary, as it is for the column
  // buttons further down.
  const auto button = [&](const TRowButton &B) {
    QPushButton *btn = LxButtonMake(body, B.Name, B.Caption, "");
    const std::string name = B.Name;
    connect(btn, &QPushButton::clicked, this, [this, name] { Edition.RowButtonRun(*this, name); });
    return btn;
  };
  // With the edition's words beside the cells: the rows' names first, the column heads
  // above the first row.
  const int at = RowsWorded() ? 1 : 0;
  // A section "R21" without a prefix of its own gives "R21s", so with a Mid of "k" row 210 and
  // column 3 make the key "R21s210k3".
  const std::string prefix = Page.Prefix.empty() ? Section + "s" : Page.Prefix;
  // The form's heads by the names its captions give them: "_" + column, "A" + column, or in
  // the 2013 form's 2.2 and 2.3 "000" + column with the months on a line "001" of their own;
  // a head over the three months ("_456", or "000" over column 4) stands above theirs.
  const std::string head = "Label" + prefix;
  // Answers whether the edition words a control, without making a label. CaptionLabel creates one
  // on each call, so it is no use for a mere test.
  const auto named = [this](const std::string &Name) {
    return Edition.CaptionsBeside &&
           std::any_of(Edition.Captions.begin(), Edition.Captions.end(),
                       [&Name](const TCalcCaption &C) { return Name == C.Control; });
  };
  // When both stay empty the page has no head over the three months from the captions, and monthly
  // is then false for every column.
  std::string group, months;
  if (named(head + "_" + Page.Mid + "456"))
    group = head + "_" + Page.Mid + "456", months = head + "_" + Page.Mid;
  else if (named(head + "001" + Page.Mid + "4"))
    group = head + "000" + Page.Mid + "4", months = head + "001" + Page.Mid;
  const auto monthly = [&group](const std::string &Column) {
    return !group.empty() && (Column == "4" || Column == "5" || Column == "6");
  };
  // The three ways of naming a head are tried in this order and the first one worded wins. The
  // empty answer matches no worded head, and CaptionLabel then gives null.
  const auto topName = [&](const std::string &Column) -> std::string {
    for (const char *mark : {"_", "000", "A"})
      if (named(head + mark + Page.Mid + Column))
        return head + mark + Page.Mid + Column;
    return "";
  };
  // The page's own months head applies only where the captions gave none, so that the two kinds do
  // not land in the same cells. Either kind needs two head lines: the shared head above and the
  // months below it.
  const bool monthsHead = group.empty() && !Page.Heads.empty() && !Page.MonthsHead.empty();
  const int headLines = group.empty() && !monthsHead ? 1 : 2;
  int line = Edition.CaptionsBeside || !Page.Heads.empty() ? headLines : 0;
  if (Page.Numbered)
    ++line;
  // Remembers the grid column of the first cell placed for each page column; emplace ignores the
  // later ones. On a page with totals and worded rows, column 3 stands in grid column 3, its "<"
  // button in 4 and column 4 in 5.
  std::map<std::string, int> placed;
  for (const std::string &row : Page.Rows) {
    // A row's own heads over its cells (the register entries of 345 and 385).
    if (Page.RowHeads.find(row) == Page.RowHeads.end() &&
        std::any_of(Page.Columns.begin(), Page.Columns.end(),
                    [&](const std::string &C) { return named(head + row + Page.Mid + C); })) {
      int col = 2 + at;
      for (const std::string &column : Page.Columns) {
        if (QLabel *l = CaptionLabel(body, head + row + Page.Mid + column))
          grid->addWidget(l, line, col);
        // Column 3 of a page with totals takes two grid columns, the second for the "<" button, so
        // the heads must skip as the cells below do.
        col += Page.Totals && column == "3" ? 2 : 1;
      }
      ++line;
    }
    if (auto heads = Page.RowHeads.find(row); heads != Page.RowHeads.end()) {
      // Placed as the row's cells are below, the "<" buttons' column kept.
      int col = 2 + at;
      for (size_t c = 0; c < heads->second.size() && c < Page.Columns.size(); ++c) {
        auto *head = new QLabel(Q(heads->second[c]), body);
        head->setObjectName(Q("Label" + prefix + row + Page.Mid + Page.Columns[c]));
        head->setWordWrap(true);
        grid->addWidget(head, line, col++);
        if (Page.Totals && Page.Columns[c] == "3")
          ++col;
      }
      ++line;
    }
    if (QWidget *name = RowNameLabel(body, Section, row, "Label" + prefix + row + Page.Mid + "1"))
      grid->addWidget(name, line, 0);
    // A calculated row's code is its button.
    const auto own = buttons.find(row);
    // A row counts as calculated if one of its buttons is something other than "<". Its code label
    // is left out, since the button is placed into the same cell below.
    const bool calculated =
        own != buttons.end() &&
        std::any_of(own->second.begin(), own->second.end(),
                    [](const TRowButton &B) { return std::string(B.Caption) != "<"; });
    if (!calculated)
      grid->addWidget(new QLabel(Q(row), body), line, at);
    int col = 2 + at;
    for (const std::string &column : Page.Columns) {
      // A cell the form does not have makes no control but still uses up its column, so the cells
      // after it stay under their heads. Cell keys for such places must not be listed for storing.
      if (Page.Absent && Page.Absent(row, column)) {
        ++col;
        continue;
      }
      const std::string key = prefix + row + Page.Mid + column;
      auto *e = new QLineEdit(body);
      e->setObjectName(Q("Edit" + key));
      placed.emplace(column, col);
      grid->addWidget(e, line, col++);
      // Sets the key filter and the exit rule for the cell. The call is made without a test, so a
      // grid page has to name such a function.
      Page.Cells(e, row, column);
      if (Page.Totals && column == "3") {
        if (auto it = buttons.find(row); it != buttons.end())
          for (const TRowButton &b : it->second)
            if (std::string(b.Caption) == "<")
              grid->addWidget(button(b), line, col);
        // A row without its button keeps the next columns under the others'.
        ++col;
      }
    }
    if (auto it = buttons.find(row); it != buttons.end())
      for (const TRowButton &b : it->second)
        if (std::string(b.Caption) != "<")
          grid->addWidget(button(b), line, at);
    ++line;
  }
  if (Edition.ColumnButtons) {
    for (const TColumnButton &b : Edition.ColumnButtons(Page.Name))
      if (auto it = placed.find(b.Column); it != placed.end()) {
        // Column buttons stand under the last row, at the grid column noted for their page column
        // and as wide as the edition's Span. One whose column has no cell on this page is left
        // out.
        QPushButton *btn = button({b.Name, b.Caption, ""});
        grid->addWidget(btn, line, it->second, 1, b.Span);
      }
    ++line;
  }
  for (const auto &[column, col] : placed)
    if (monthly(column)) {
      if (QLabel *l = CaptionLabel(body, months + column))
        grid->addWidget(l, 1, col);
    } else if (QLabel *l = CaptionLabel(body, topName(column)))
      grid->addWidget(l, 0, col, headLines, 1);
  // The span is worked out from the noted places: with column 4 in grid column 5 and column 6 in
  // 7, it is 7 - 5 + 1 = 3.
  if (!group.empty() && placed.count("4") && placed.count("6"))
    if (QLabel *l = CaptionLabel(body, group)) {
      l->setAlignment(Qt::AlignCenter);
      grid->addWidget(l, 0, placed["4"], 1, placed["6"] - placed["4"] + 1);
    }
  // The heads of the rows' names and codes stand over them, in the scroll box with the cells.
  for (const auto &[column, col] : {std::pair{"1", 0}, std::pair{"2", at}})
    if (QLabel *l = CaptionLabel(body, topName(column)))
      grid->addWidget(l, 0, col, headLines, 1);
  // The line of numbers stands right under the heads, in the line left free for it above. Columns
  // whose names are not plain digits get no number; names and codes are 1 and 2.
  if (Page.Numbered) {
    std::vector<std::pair<std::string, int>> numbers = {{"1", 0}, {"2", at}};
    for (const auto &[column, col] : placed)
      if (column.find_first_not_of("0123456789") == std::string::npos)
        numbers.push_back({column, col});
    for (const auto &[column, col] : numbers) {
      auto *l = new QLabel(Q(column), body);
      l->setObjectName(Q(head + "010" + Page.Mid + column));
      l->setAlignment(col == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
      grid->addWidget(l, headLines, col);
    }
  }
  // The edition's heads over the rows' names, their codes and each column.
  for (size_t i = 0; i < Page.Heads.size(); ++i) {
    int col = i == 0 ? 0 : at;
    // Heads 0 and 1 belong to names and codes, so head i stands over Columns[i - 2]. A column
    // without a placed cell is passed over, and heads beyond the last column end the loop.
    if (i > 1) {
      if (i - 2 >= Page.Columns.size())
        break;
      auto it = placed.find(Page.Columns[i - 2]);
      if (it == placed.end())
        continue;
      col = it->second;
    }
    auto *head = new QLabel(Q(Page.Heads[i]), body);
    head->setWordWrap(true);
    // A month is a column named exactly "4", "5" or "6"; its head goes on the second line to leave
    // the first for the shared head. A longer name such as "41" does not count.
    if (monthsHead && i > 1 && Page.Columns[i - 2].find_first_of("456") == 0 &&
        Page.Columns[i - 2].size() == 1) {
      head->setAlignment(Qt::AlignCenter);
      grid->addWidget(head, 1, col);
    } else
      grid->addWidget(head, 0, col, headLines, 1);
  }
  // Both outer months must have cells, as they give the start and the width of the shared head.
  if (monthsHead && placed.count("4") && placed.count("6")) {
    auto *l = new QLabel(Q(Page.MonthsHead), body);
    l->setObjectName(
        Q(Page.MonthsHeadName.empty() ? head + "000" + Page.Mid + "4" : Page.MonthsHeadName));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    grid->addWidget(l, 0, placed["4"], 1, placed["6"] - placed["4"] + 1);
  }
  if (at) {
    grid->setColumnMinimumWidth(0, 320);
    grid->setColumnStretch(0, 1);
  }
  // Worded rows keep their heights; the room left stays below them.
  if (at || !Page.Heads.empty())
    grid->setRowStretch(line, 1);
  return page;
}

// Both page makers shift codes and cells one column to the right when this is true, to make room
// for the names. The cast is needed because a function object does not turn into a bool by itself
// in a return statement.
bool TCalcForm::RowsWorded() const { return Edition.CaptionsBeside || bool(Edition.RowCaption); }

QWidget *TCalcForm::RowNameLabel(QWidget *Parent, const std::string &Page, const std::string &Row,
                                 const std::string &Name) {
  // Without RowCaption the name comes from the captions: first a single label called Name, then
  // the pair Name + "a" for the group and Name + "b" for the month. Null means that the row has no
  // words, and the callers test for it.
  if (!Edition.RowCaption) {
    if (QLabel *single = CaptionLabel(Parent, Name))
      return single;
    // A month row of the earlier forms: its group's caption on the first of them, its own
    // after it.
    const std::string own = Name + "b";
    if (!Edition.CaptionsBeside ||
        std::none_of(Edition.Captions.begin(), Edition.Captions.end(),
                     [&own](const TCalcCaption &C) { return own == C.Control; }))
      return nullptr;
    auto *cell = new QWidget(Parent);
    QLabel *group = CaptionLabel(cell, Name + "a");
    // The second and third months have no group caption, so an empty label fills its place and
    // keeps the month in the right half.
    MonthNameLay(cell, group ? group : new QLabel(cell), CaptionLabel(cell, own));
    return cell;
  }
  // Here the edition gives the words itself and Name is not used: the label is named from Page and
  // Row. The text is already set, where a label from CaptionLabel still waits for it.
  const std::string caption = Edition.RowCaption(Page, Row);
  if (caption.empty())
    return nullptr;
  auto *l = new QLabel(Q(caption), Parent);
  l->setObjectName(Q("Label" + Page + "s" + Row + "k1"));
  l->setWordWrap(true);
  return l;
}

// The label is made without a text. It gets one when CaptionsPlace finds it through the control
// map under the same name, so this has to be called before ControlsCollect. Each call makes
// another label, so a name should be asked for once.
QLabel *TCalcForm::CaptionLabel(QWidget *Parent, const std::string &Name) {
  if (!Edition.CaptionsBeside)
    return nullptr;
  for (const TCalcCaption &c : Edition.Captions)
    if (Name == c.Control) {
      auto *l = new QLabel(Parent);
      l->setObjectName(Q(Name));
      l->setWordWrap(true);
      return l;
    }
  return nullptr;
}

// A page with a tick keeps its panels in a holder that the tick shows and hides; one without a
// tick has them directly on the page. The lists themselves come later, when ListsMake hands Panels
// to the edition.
QWidget *TCalcForm::ListPageMake(const TCalcPage &Page, std::map<std::string, QWidget *> &Panels) {
  const std::string &Name = Page.Name;
  auto *page = new QWidget;
  page->setObjectName(Q("TabSheet" + Name));
  auto *lay = new QVBoxLayout(page);
  QWidget *holder = page;
  if (!Page.Ok.empty()) {
    auto *tick = new QCheckBox(Q("Присутствует &в отчете"), page);
    tick->setObjectName(Q("CheckBox" + Page.Ok));
    if (!Edition.TickUnderList)
      lay->addWidget(tick);
    const std::string boxName = "CheckBox" + Page.Ok;
    connect(tick, &QCheckBox::toggled, this, [this, boxName] { CheckBoxR__okClick(boxName); });
    holder = new QWidget(page);
    holder->setObjectName(Q("Panel" + Name));
    holder->hide();
    lay->addWidget(holder, 1);
    if (Edition.TickUnderList)
      lay->addWidget(tick);
    // With the list hidden, the room it leaves stays below the heading and the box: they do not
    // drift to the middle of the tab.
    lay->addStretch(0);
    // From here lay is the holder's layout, so the loop below works the same with and without a
    // tick.
    lay = new QVBoxLayout(holder);
  }
  for (int i = 0; i < Page.Panels; ++i) {
    // The edition's own name comes first. Otherwise a single panel of "R24" is "PanelR24", and
    // several are "PanelR24Master0", "PanelR24Master1" and so on, the names the footnotes are
    // matched against.
    const std::string name = size_t(i) < Page.PanelNames.size()
                                 ? Page.PanelNames[size_t(i)]
                                 : "Panel" + Name + (Page.Panels > 1 ? "Master" + StrOfInt(i) : "");
    auto *panel = new QWidget(holder);
    panel->setObjectName(Q(name));
    lay->addWidget(panel, 1);
    Panels[name] = panel;
  }
  return page;
}

// Tab reaches a box under the lists after the lists, as the user sees them.
void TCalcForm::TickAfterLists(const TCalcPage &Page) {
  // The widgets are looked up with findChild, since the control map is not filled until later in
  // the constructor.
  auto *tick = findChild<QWidget *>(Q("CheckBox" + Page.Ok));
  auto *holder = findChild<QWidget *>(Q("Panel" + Page.Name));
  if (!tick || !holder)
    return;
  // The focus chain is a ring, so the walk from the tick comes back to it after passing the
  // window's widgets. What remains is the last widget inside the holder that the tab key stops at,
  // or null when the lists have none, and the order is then left alone.
  QWidget *last = nullptr;
  for (QWidget *w = tick->nextInFocusChain(); w != tick; w = w->nextInFocusChain())
    if (holder->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus))
      last = w;
  if (last)
    QWidget::setTabOrder(last, tick);
}

QWidget *TCalcForm::TextPageMake(const TCalcPage &Page) {
  auto *page = new QWidget;
  page->setObjectName(Q("TabSheet" + Page.Name));
  auto *lay = new QVBoxLayout(page);
  for (const std::string &text : Page.Lines)
    lay->addWidget(new QLabel(Q(text), page));
  QPushButton *go = LxButtonAdd(page, lay, "ButtonR6goR25", "Перейти &в Раздел 2.5 >>>");
  // The tab is looked up at the click, because the page of section 2.5 may be made after this one.
  connect(go, &QPushButton::clicked, this, [this] {
    PageControl1->setCurrentWidget(
        PageControl1->findChild<QWidget *>(QStringLiteral("TabSheetR25")));
  });
  lay->addStretch(1);
  return page;
}

// Makes the page of the pack registers: a button for each register the edition lists, then the
// organisation's details that go with the packs. The buttons only find their registers when
// clicked, so Registers may be filled after the window is built.
QWidget *TCalcForm::Section25PageMake() {
  auto *page = new QWidget;
  page->setObjectName(QStringLiteral("TabSheetR25"));
  auto *lay = new QVBoxLayout(page);
  auto *tick = new QCheckBox(Q("Присутствует &в отчете"), page);
  tick->setObjectName(QStringLiteral("CheckBoxR25ok"));
  lay->addWidget(tick);
  connect(tick, &QCheckBox::toggled, this, [this] { CheckBoxR__okClick("CheckBoxR25ok"); });
  auto *panel = new QWidget(page);
  panel->setObjectName(QStringLiteral("PanelR25"));
  panel->hide();
  lay->addWidget(panel, 1);
  auto *grid = new QGridLayout(panel);
  int line = 0;
  for (const TCalcPackButton &p : Edition.PackButtons) {
    QPushButton *b = LxButtonMake(panel, p.Name, p.Caption, "");
    connect(b, &QPushButton::clicked, this, [this, p] {
      // A register that is missing or has nothing to show makes the click do nothing; this is
      // settled before the check and before the window is bound to be saved.
      TPackRegister *r = RegisterOf(p.Register);
      if (!r || !r->Show)
        return;
      // A report that fails the check opens no register, and up to here nothing has been changed,
      // so Отменить still works.
      if (!CheckRun(false))
        return;
      // The register writes its packs at once: from now on the window is saved, not dropped.
      MarkModified();
      // From now on keyPressEvent treats Escape as saving, since the disabled button alone would
      // not stop the key from closing the window.
      FPacksShown = true;
      BitBtnCancel->setEnabled(false);
      // The fields of Report are filled anew at each opening, so changes made in the window since
      // the last one reach the register. The year and period are read back from Report further
      // down, which is why they are set first.
      Report.ReportYearSet(TextTrimmedOf(EditYear));
      Report.ReportPeriodSet(PeriodCode());
      Report.ReportRegNumber = RegNumber();
      // The codes as their fields hold them; only the short name is trimmed.
      Report.ReportINN = TextOf(EditINN);
      Report.ReportKPP = TextOf(EditKPP);
      Report.ReportFirmName = TextOf(Edit("EditFirmName"));
      Report.ReportNameShort = TextTrimmedOf(Edit("EditNameShort"));
      // The form of ownership and the head are for the legacy packs' prints only.
      if (std::string(p.Register) == "Kard") {
        Report.ReportForma = TextTrimmedOf(Edit("EditForma"));
        Report.ReportBossJob = TextTrimmedOf(Edit("EditBossJob"));
        Report.ReportBossName0 = TextTrimmedOf(Edit("EditBossName0"));
        Report.ReportBossName1 = TextTrimmedOf(Edit("EditBossName1"));
        Report.ReportBossName2 = TextTrimmedOf(Edit("EditBossName2"));
      }
      // Trimmed as the document stores its date: a date typed with a blank would otherwise
      // date the packs today, apart from the calculation they go with (a wrong result).
      Report.ReportDateSet(DateTextToYMD(TextTrimmedOf(EditDate), ""));
      // The year and period are the document's own values, not copies for the packs: the run
      // logs them so on closing.
      Values[dvYear] = Report.ReportYear;
      Values[dvPeriod] = Report.ReportPeriod;
      // Only editions with this switch take the packs' date over as the document's at once; in the
      // others dvDate changes when the window is saved.
      if (Edition.PackDateDocument)
        Values[dvDate] = Report.ReportDate;
      if (!p.Chain.empty()) {
        // The numbers in use in the registers of the chain, so that a new pack is numbered
        // above them all.
        Report.PackNumberBase = StrOfInt(IntOfStr(TextTrimmedOf(EditPach)));
        // The numbers go from register to register: each PackNumberMaxSet finds the number so far
        // in PackNumberBase and leaves its own in PackNumberMax. If the first leaves 7, the next
        // starts from 7. A register without this function is passed over.
        for (const std::string &other : p.Chain)
          if (TPackRegister *o = RegisterOf(other); o && o->PackNumberMaxSet) {
            o->PackNumberMaxSet();
            Report.PackNumberBase = Report.PackNumberMax;
          }
      }
      if (p.Log)
        LogWrite(0, std::string("Работа со списком ") + p.Log + "...");
      // The caption and the label are set before Show, so the register opens with them. Both need
      // the register to have the matching function as well as the edition's wish.
      if (p.WindowCaption && r->CaptionSet)
        r->CaptionSet(p.WindowCaption);
      if (p.PackLabelClear && r->PackLabelClear)
        r->PackLabelClear();
      r->Show();
      if (p.Log)
        LogWrite(0, std::string("Работа со списком ") + p.Log + " завершена");
    });
    grid->addWidget(b, line++, 0, 1, 2);
  }
  const std::pair<const char *, const char *> edits[] = {{"EditNameShort", "Короткое наименование"},
                                                         {"EditForma", Edition.FormaCaption},
                                                         {"EditBossJob", "Руководитель: должность"},
                                                         {"EditBossName0", "ФИО"},
                                                         {"EditBossName1", ""},
                                                         {"EditBossName2", ""}};
  for (const auto &[name, caption] : edits) {
    grid->addWidget(new QLabel(Q(caption), panel), line, 0);
    auto *e = new QLineEdit(panel);
    e->setObjectName(QString::fromLatin1(name));
    grid->addWidget(e, line++, 1);
  }
  lay->addStretch(0);
  return page;
}

// The edition makes the lists it has, and the rest stay null. The change handler is attached
// afterwards and to lists that exist, so a list made later than this would not mark the
// calculation.
void TCalcForm::ListsMake(const std::map<std::string, QWidget *> &Panels) {
  if (Edition.ListsMake)
    Edition.ListsMake(*this, Panels);
  for (TSectionList *l : {List21.get(), List24.get(), List31.get(), List34.get(), List4.get(),
                          List5.get(), List501.get()})
    if (l)
      l->OnModified = [this] { MarkModified(); };
}

// The names are those used in the edition's store steps and do not follow the members' numbers:
// "R2" is List21 and "R35" is List34. Null comes back for an unknown name and for a list the
// edition has not made, and the reading and writing of list steps do not test for it.
TSectionList *TCalcForm::ListOf(const std::string &Name) const {
  const std::pair<const char *, const std::unique_ptr<TSectionList> *> lists[] = {
      {"R2", &List21}, {"R24", &List24}, {"R31", &List31},  {"R35", &List34},
      {"R4", &List4},  {"R5", &List5},   {"R501", &List501}};
  for (const auto &[name, list] : lists)
    if (Name == name)
      return list->get();
  return nullptr;
}

// Gives null for an unknown name, and for all names until ControlsCollect has run. Edit, Box and
// Combo also give null when the control is of another kind.
QWidget *TCalcForm::Control(const std::string &Name) const {
  const auto it = FControls.find(Name);
  return it == FControls.end() ? nullptr : it->second;
}

QLineEdit *TCalcForm::Edit(const std::string &Name) const {
  return qobject_cast<QLineEdit *>(Control(Name));
}

QCheckBox *TCalcForm::Box(const std::string &Name) const {
  return qobject_cast<QCheckBox *>(Control(Name));
}

QComboBox *TCalcForm::Combo(const std::string &Name) const {
  return qobject_cast<QComboBox *>(Control(Name));
}

// The key goes without "Edit": Cell("1_110_3") reads the control "Edit1_110_3". The blanks around
// the text are dropped, so stored values have none.
std::string TCalcForm::Cell(const std::string &Key) const {
  return TextTrimmedOf(Edit("Edit" + Key));
}

// A key without a control is passed over silently, so the edition's store steps may list keys that
// this window has no cell for.
void TCalcForm::CellSet(const std::string &Key, const std::string &Text) {
  if (QLineEdit *e = Edit("Edit" + Key))
    TextSet(e, Text);
}

// The text must equal its own value written without decimals, so a fraction fails, and so does a
// blank beside the number, since the text is compared untrimmed.
bool TCalcForm::CellWhole(const std::string &Key) const {
  const std::string text = TextOf(Edit("Edit" + Key));
  return text == Edition.Numbers.StrOfFloat(0, Edition.Numbers.FloatOfStr(text));
}

// A section without a tick on this window counts as not ticked.
bool TCalcForm::Ticked(const std::string &Ok) const {
  const QCheckBox *b = Box("CheckBox" + Ok);
  return b && b->isChecked();
}

// With no period chosen (a stored period the list lacks) the registers and writers take "03",
// as the file's period code does: "00" is no period, and the initial register would stamp it on
// every pack it lists (corrupted packs).
std::string TCalcForm::PeriodCode() const {
  std::string code;
  ComboCodeGet(ComboBoxPeriod, "03", code);
  return CodeTwoDigits(code);
}

// The number the print, the file and the registers take: dashed (house decision 10).
std::string TCalcForm::RegNumber() const {
  // Without the field the number is empty; a number typed without dashes is brought to the dashed
  // form here too, in case the field's exit rule has not run yet.
  QLineEdit *number = Edit("EditNumPFR");
  return number ? PfrRegNumDashed(TextOf(number)) : std::string();
}

// "1" becomes "001", but only in editions with padded correction numbers; in the others the text
// stays as typed.
void TCalcForm::EditNumKorrectExit() {
  if (Edition.NumKorrectPadded)
    TextSet(EditNumKorrect, PaddedNumber(TextOf(EditNumKorrect), 3));
}

// The year is filled with zeros and not completed to a century: "15" becomes "0015".
void TCalcForm::EditYearExit() { TextSet(EditYear, PaddedNumber(TextOf(EditYear), 4)); }

void TCalcForm::EditPachExit() {
  if (Edition.PackPagesPadded)
    TextSet(EditPach, PackNumberTextFormat(TextOf(EditPach)));
}

// One switch of the edition covers both the pack and the pages: with it "8" pages become "000008",
// without it both fields stay as typed.
void TCalcForm::EditPageExit() {
  if (Edition.PackPagesPadded)
    TextSet(EditPage, PaddedNumber(TextOf(EditPage), 6));
}

// Runs the exit rules of three title fields at once, for moments when no field is being left:
// after a card is read and before saving. The page and sheet counts are not among them.
void TCalcForm::TitleRulesRun() {
  EditNumKorrectExit();
  EditYearExit();
  EditPachExit();
}

void TCalcForm::EditListExit() { TextSet(EditList, PaddedNumber(TextOf(EditList), 3)); }

// Runs on every change of the text, so a half typed number shows as an error until it is complete.
// A code of 0 means that the number passes; otherwise the short word stands in the note and the
// full message in the status line and the hints.
void TCalcForm::EditINNChange() {
  const std::string inn = TextOf(EditINN);
  const int32_t code = RadioButtonUL->isChecked() ? INN10Check(inn) : INN12Check(inn);
  const std::string message = INNCheckMessage(inn, code);
  LabelINNInfo->setToolTip(Q(message));
  StatusLineShow(this, message);
  EditINN->setToolTip(Q(code ? message : InnHint));
  LabelINNInfo->setText(Q(code ? "Ошибка" : message));
  LabelRedSet(LabelINN, code != 0);
  LabelRedSet(LabelINNInfo, code != 0);
}

void TCalcForm::EditKPPChange() {
  // A natural person's КПП is not checked, so the marks an earlier check left are taken off.
  // Without this, switching from a legal entity would leave the red labels standing.
  if (RadioButtonFL->isChecked()) {
    EditKPP->setToolTip(Q(KppHint));
    LabelKPPInfo->setText(QString());
    LabelRedSet(LabelKPP, false);
    LabelRedSet(LabelKPPInfo, false);
    return;
  }
  const std::string kpp = TextOf(EditKPP);
  // An edition may bring its own check, its own message or both. The message gets the code of
  // whichever check ran, so an edition that replaces one has to use the same codes as the other.
  const int32_t code = Edition.KppCheck ? Edition.KppCheck(kpp) : KPPCheck(kpp);
  const std::string message =
      Edition.KppMessage ? Edition.KppMessage(kpp, code) : KPPCheckMessage(kpp, code);
  LabelKPPInfo->setToolTip(Q(message));
  StatusLineShow(this, message);
  EditKPP->setToolTip(Q(code ? message : KppHint));
  LabelKPPInfo->setText(Q(code ? "Ошибка" : message));
  LabelRedSet(LabelKPP, code != 0);
  LabelRedSet(LabelKPPInfo, code != 0);
}

void TCalcForm::RadioButtonULEnter() {
  // Editions without the handler keep both fields enabled and have the two numbers checked again
  // for the kind now chosen.
  if (!Edition.PayerKindHandler) {
    EditINNChange();
    EditKPPChange();
    return;
  }
  // The first number applies to either kind, the second to a legal entity alone. The checks run
  // after the fields are switched, since their outcome depends on the same buttons.
  const bool ul = RadioButtonUL->isChecked(), fl = RadioButtonFL->isChecked();
  for (QWidget *w : {static_cast<QWidget *>(LabelINN), static_cast<QWidget *>(LabelINNInfo)})
    w->setEnabled(ul || fl);
  EditEnable(EditINN, ul || fl);
  for (QWidget *w : {static_cast<QWidget *>(LabelKPP), static_cast<QWidget *>(LabelKPPInfo)})
    w->setEnabled(ul);
  EditEnable(EditKPP, ul);
  EditINNChange();
  EditKPPChange();
}

void TCalcForm::ComboBoxPlatChange() {
  if (!Edition.SignerRepresentative)
    return;
  std::string code;
  // With no code chosen "1" is assumed, so the representative's fields are locked.
  ComboCodeGet(ComboBoxPlat, "1", code);
  for (const char *name : {"EditUpolnUL", "EditDoc"}) {
    QLineEdit *e = Edit(name);
    if (!e)
      continue;
    // Code "1" also empties the two fields. CalcValuesRead calls this method again after the key
    // "Doc", so texts stored along with that code are wiped on loading. A code other than 1, 2 or
    // 3 leaves the fields as they are.
    if (code == "1") {
      TextSet(e, "");
      e->setReadOnly(true);
      EditColourSet(e, TLxFieldColour::ButtonFace);
    } else if (code == "2" || code == "3") {
      e->setReadOnly(false);
      EditColourSet(e, TLxFieldColour::Window);
    }
  }
}

// The part is what stands between "CheckBoxR" and "ok": "CheckBoxR21ok" has 13 characters, so
// substr(9, 2) gives "21". BoxName must have this form. The box is looked up with findChild when
// the map does not have it, as before ControlsCollect.
void TCalcForm::CheckBoxR__okClick(const std::string &BoxName) {
  const QCheckBox *box = Box(BoxName);
  if (!box)
    box = findChild<QCheckBox *>(Q(BoxName));
  const std::string part = BoxName.substr(9, BoxName.size() - 11);
  // Pages with lists and the page of the packs keep their content in a "PanelR" box, grid pages in
  // a "ScrollBoxR" one, so the second name is tried when the first is not found.
  QWidget *body = findChild<QWidget *>(Q("PanelR" + part));
  if (!body)
    body = findChild<QWidget *>(Q("ScrollBoxR" + part));
  if (box && body)
    body->setVisible(box->isChecked());
}

void TCalcForm::AddressClear() {
  Address = {};
  TextSet(EditARus, "");
}

// The field changes only when the host can make a line from the parts. Otherwise it keeps its
// text, which is why AddressClear empties the field itself.
void TCalcForm::AddressShow() {
  std::string line;
  if (Edition.Address && Host.AddressLineMake(Address, line))
    TextSet(EditARus, Edition.AddressUpper ? StrToUpper(line) : line);
}

void TCalcForm::ButtonARusClick() {
  // The binding is asked for before the module: a module that is bound but cannot be had shows its
  // own message, while one that is not bound at all leaves the click without effect.
  TLxDllFrm *bound = Host.ModuleBound("AddrDir08a.dll");
  auto *dir = dynamic_cast<TDllAddrDir08a *>(Host.Module("AddrDir08a.dll"));
  if (!dir) {
    if (bound)
      bound->MissingMessageShow();
    return;
  }
  if (!dir->Alarm())
    return;
  // Address goes in as the current value and comes back as the chosen one. Retreat follows before
  // the answer is looked at, so a successful Alarm has its Retreat after a cancelled choice as
  // well.
  const bool ok = dir->Execute("Адрес в России", "Адрес в России", "", Address);
  dir->Retreat();
  if (!ok)
    return;
  // A user's change marks the calculation, as typing does (lost edits, a fault mended).
  MarkModified();
  AddressShow();
  if (QWidget *w = Control("EditZ_Face"); w && w->isEnabled())
    w->setFocus();
}

void TCalcForm::CodeChoose(const TCalcEdition::TCodeEdit &Code) {
  TLxDllFrm *bound = Host.ModuleBound("RefBooks10a.dll");
  auto *books = dynamic_cast<TDllRefBooks10a *>(Host.Module("RefBooks10a.dll"));
  if (!books) {
    if (bound)
      bound->MissingMessageShow();
    return;
  }
  if (!books->Alarm())
    return;
  // The current text goes in as the code to start from, and the field is rewritten only if the
  // user has chosen. Chooser is a member function pointer of the module; TitlePageMake connects
  // this method only for codes that have one.
  QLineEdit *e = Edit(Code.Name);
  std::string code = TextOf(e);
  const bool chosen = (books->*Code.Chooser)(Code.ChooserCaption, "20000101", code);
  books->Retreat();
  if (!chosen)
    return;
  TextSet(e, code);
  // As typing the code would (lost edits, a fault mended).
  MarkModified();
}

void TCalcForm::BitBtnARusClearClick() {
  AddressClear();
  // As typing would (lost edits, a fault mended).
  MarkModified();
  AddressShow();
}

// With Full the organisation's card replaces the title fields; without it just the organisation's
// line is shown anew. If no organisation is set or the catalogue cannot be had, the other fields
// keep their contents.
void TCalcForm::FirmFieldsFill(bool Full) {
  if (Full)
    MarkModified();
  TextSet(EditFirm, Firm.Ref().empty() ? "" : Host.OrgsCardName(Firm.Ref()));
  if (!Full)
    return;
  TDllOrgs08a *orgs = Host.Orgs08a();
  if (!orgs || Firm.Ref().empty())
    return;
  const std::string code = Firm.Code();
  using TGetter = void (TDllOrgs08a::*)(const std::string &, std::string &);
  // Wraps the catalogue's getters, which take the card's code and answer through a parameter, so
  // that each field below can be filled in one expression.
  const auto get = [&](TGetter G) {
    std::string v;
    (orgs->*G)(code, v);
    return v;
  };
  std::string type;
  orgs->FindTypeOfCard(Firm.Ref(), type);
  // A card type other than 0 is a person. setChecked sends no clicked signal, so the switch does
  // not run here; the call at the end of the method does it once the numbers are in.
  const bool person = IntOfStr(type) != 0;
  (person ? RadioButtonFL : RadioButtonUL)->setChecked(true);
  // The catalogue keeps a legal entity's full name apart from a person's three name parts: the
  // surname field alone would leave an organisation without its name and a person with the
  // surname only (a plainly wrong result mended).
  const std::string name = Edition.NamesCapital ? get(&TDllOrgs08a::FindFirmNameCapOfCard)
                           : person             ? StrTrim(get(&TDllOrgs08a::FindFNameOfCard) + " " +
                                                          get(&TDllOrgs08a::FindFName1OfCard) + " " +
                                                          get(&TDllOrgs08a::FindFName2OfCard))
                                                : get(&TDllOrgs08a::FindUNameOfCard);
  std::string job, n0, n1, n2;
  if (person) {
    TextSet(Edit("EditFIO1"), name);
    job = get(&TDllOrgs08a::FindSenderJobOfCard);
    n0 = get(&TDllOrgs08a::FindSenderNameOfCard);
    n1 = get(&TDllOrgs08a::FindSenderName1OfCard);
    n2 = get(&TDllOrgs08a::FindSenderName2OfCard);
  } else {
    job = get(&TDllOrgs08a::FindBossJobOfCard);
    n0 = get(&TDllOrgs08a::FindBossNameOfCard);
    n1 = get(&TDllOrgs08a::FindBossName1OfCard);
    n2 = get(&TDllOrgs08a::FindBossName2OfCard);
    // A missing part leaves no blank behind, and each part is trimmed before its capital: a
    // part stored with blanks of its own would otherwise put two blanks into the signer's name
    // and leave its first letter small (a plainly wrong result mended).
    std::string fio;
    // Trimming after each step drops the blank that a missing part would leave: the parts "А", ""
    // and "В" give "А", then "А" again, then "А В".
    for (const std::string *part : {&n0, &n1, &n2})
      fio = StrTrim(fio + " " + NameCase(*part));
    TextSet(Edit("EditFIO1"), fio);
  }
  TextSet(Edit("EditBossJob"), NameCase(job));
  TextSet(Edit("EditBossName0"), NameCase(n0));
  TextSet(Edit("EditBossName1"), NameCase(n1));
  TextSet(Edit("EditBossName2"), NameCase(n2));
  TextSet(Edit("EditFirmName"), name);
  TextSet(Edit("EditNameShort"), name);
  // The card's number as the calculation keeps it (house decision 10).
  TextSet(Edit("EditNumPFR"), PfrRegNumDashed(get(&TDllOrgs08a::FindRNROfCard)));
  TextSet(EditINN, get(&TDllOrgs08a::FindINNOfCard));
  TextSet(EditKPP, get(&TDllOrgs08a::FindKPPOfCard));
  TextSet(Edit("EditTel"), get(&TDllOrgs08a::FindSenderTelOfCard));
  TextSet(Edit("EditOKVED"), get(&TDllOrgs08a::FindOKVEDOfCard));
  for (const TCalcEdition::TCodeEdit &c : Edition.CodeEdits)
    TextSet(Edit(c.Name), get(c.Getter));
  if (Edition.Address) {
    // The old parts go first, so that nothing of the former organisation's address stays when the
    // new card lacks some or all of them.
    AddressClear();
    orgs->FindARusOfG(code, Address);
    AddressShow();
  }
  // Last of all, because it enables the fields for the new kind of payer and checks both numbers
  // as they now stand.
  RadioButtonULEnter();
}

void TCalcForm::BitBtnFirmClick() {
  // Counters that cannot be moved keep the organisation and the fields (house decision 13).
  if (Firm.Choose(Host.OrgsChooser()) == kit::TOrgChosen::None)
    return;
  MarkModified();
  FirmFieldsFill(true);
}

void TCalcForm::BitBtnFirmClearClick() {
  if (!Firm.Clear())
    return;
  MarkModified();
  // Without Full the title fields keep what the organisation had filled in, and only its own line
  // goes empty. FirmFieldsFill does not mark the calculation in this case, hence the call before
  // it.
  FirmFieldsFill(false);
}

// Reads the title entries of one stored key. The loop does not stop at the first match, so one key
// can fill several controls. The controls an entry names are used without a null test and must be
// on the window.
void TCalcForm::TitleRead(TLxBInfo &Record, const std::string &Key) {
  for (const TTitleKey &t : Edition.TitleKeys) {
    if (Key != t.Key)
      continue;
    const std::string v = StrTrim(Record.FieldGet(t.Key, ""));
    // Tells a key the card lacks from one stored empty: for the kind Text a missing key leaves the
    // start value, while an empty one clears the field.
    const bool has = Record.FieldCount(t.Key) > 0;
    switch (t.Kind) {
    case TTitleKind::Text:
      if (has)
        TextSet(Edit(t.Control), v);
      else if (Edition.DefaultsTrimmed)
        TextSet(Edit(t.Control), TextTrimmedOf(Edit(t.Control)));
      break;
    // Here a missing key gives an empty text too, so nothing of the organisation's card or the
    // start values stays in the field.
    case TTitleKind::TextClear:
      TextSet(Edit(t.Control), v);
      break;
    case TTitleKind::PayerUL:
      if (has)
        (IntOfStr(v) != 0 ? RadioButtonFL : RadioButtonUL)->setChecked(true);
      break;
    case TTitleKind::Period:
      if (has)
        ComboBoxPeriod->setCurrentIndex(ComboCodeFind(ComboBoxPeriod, v));
      break;
    // A missing or unknown code falls back to the first item, so after reading the list has a
    // choice as long as it has items.
    case TTitleKind::Code:
      if (has)
        Combo(t.Control)->setCurrentIndex(std::max(0, ComboCodeFind(Combo(t.Control), v)));
      else
        Combo(t.Control)->setCurrentIndex(0);
      break;
    // A missing key leaves the list as it stands, and a stored code that fits no item is passed on
    // without the fallback to the first one that the kind Code has.
    case TTitleKind::CodeOrNone:
      // The stored text as it stands: a code with a blank is no item's.
      if (has)
        Combo(t.Control)->setCurrentIndex(
            ComboCodeFind(Combo(t.Control), Record.FieldGet(t.Key, "")));
      break;
    case TTitleKind::Address:
      if (has)
        Address[size_t(AddressPartOf(t.Key))] = Record.FieldGet(t.Key, "");
      break;
    case TTitleKind::Item: {
      // The stored text is looked up as it stands, blanks included.
      QComboBox *c = Combo(t.Control);
      c->setCurrentIndex(std::max(0, c->findText(Q(Record.FieldGet(t.Key, "")))));
      break;
    }
    case TTitleKind::Index:
    case TTitleKind::IndexOrNone: {
      // A number outside the list is not used: with three items a stored 5 selects the first one
      // for the kind Index and none for IndexOrNone.
      const int i = IntOfStr(v);
      const bool none = t.Kind == TTitleKind::IndexOrNone;
      Combo(t.Control)->setCurrentIndex(i >= 0 && i < Combo(t.Control)->count() ? i
                                        : none                                  ? -1
                                                                                : 0);
      break;
    }
    }
  }
}

// The counterpart of TitleRead, kind by kind. If several entries share a key, each writes the same
// field in turn and the last one stays.
void TCalcForm::TitleWrite(TLxBInfo &Record, const std::string &Key) {
  for (const TTitleKey &t : Edition.TitleKeys) {
    if (Key != t.Key)
      continue;
    std::string v;
    switch (t.Kind) {
    case TTitleKind::Text:
    case TTitleKind::TextClear:
      v = TextTrimmedOf(Edit(t.Control));
      break;
    case TTitleKind::PayerUL:
      v = RadioButtonFL->isChecked() ? "1" : "0";
      break;
    case TTitleKind::Period:
      v = PeriodCode();
      break;
    case TTitleKind::Code:
    case TTitleKind::CodeOrNone:
      ComboCodeGet(Combo(t.Control), "", v);
      break;
    // No choice is written as 0, the first item, which is also what TitleRead would select. The
    // kind IndexOrNone writes -1 instead, and reading turns that back into no choice.
    case TTitleKind::Index:
      v = StrOfInt(std::max(0, Combo(t.Control)->currentIndex()));
      break;
    case TTitleKind::IndexOrNone:
      v = StrOfInt(Combo(t.Control)->currentIndex());
      break;
    case TTitleKind::Item:
      v = StrTrim(QtToCp(Combo(t.Control)->currentText()));
      break;
    case TTitleKind::Address:
      v = StrTrim(Address[size_t(AddressPartOf(t.Key))]);
      break;
    }
    Record.FieldSet(t.Key, v);
  }
}

// The title comes first, in the order of TitleKeys, and after some keys a rule runs on what has
// been read so far. The edition's order therefore matters: the address line is made after the last
// part's key, so the other parts must stand before it. The store steps follow and may set title
// fields once more.
void TCalcForm::CalcValuesRead(TLxBInfo &Record) {
  for (const TTitleKey &t : Edition.TitleKeys) {
    TitleRead(Record, t.Key);
    const std::string key = t.Key;
    if (key == "ULFL")
      RadioButtonULEnter();
    else if (key == "Pach" && Edition.TitleRulesRerun)
      TitleRulesRun();
    else if (key == "OKVED") {
      // An empty code read into an empty field changes nothing: its note would keep "___".
      EditINNChange();
      EditKPPChange();
      for (const std::function<void()> &count : FLengthNotes)
        count();
    } else if (key == "Doc")
      ComboBoxPlatChange();
    else if (key == AddressPartKeys.back())
      AddressShow();
  }
  // Any text under the tick's key ticks it. The click method is called as well, because setChecked
  // sends no toggled signal when the tick does not change. The cells of such a section are emptied
  // when the card lacks them. A section with an Ok key must have its tick on the window.
  const auto section = [&](const TCellSection &S) {
    if (!S.Ok.empty()) {
      QCheckBox *box = Box("CheckBox" + S.Ok);
      box->setChecked(!StrTrim(Record.FieldGet(S.Ok, "")).empty());
      CheckBoxR__okClick("CheckBox" + S.Ok);
    }
    for (const std::string &key : S.Keys)
      CellSet(key, StrTrim(Record.FieldGet(key, "")));
  };
  for (const TStoreStep &step : Edition.Order)
    switch (step.Kind) {
    case TStoreStep::Section1:
      // Fixed cells show their letter whatever the card holds. They are written as empty fields,
      // so the letter itself does not get into the card.
      for (const std::string &row : Edition.Section1Rows)
        for (const std::string &column : Edition.Section1Columns) {
          const std::string key = Section1Key(row, column);
          CellSet(key,
                  Edition.Section1Fixed(row, column) ? CellX : StrTrim(Record.FieldGet(key, "")));
        }
      break;
    case TStoreStep::Cells:
      section(step.Section);
      break;
    case TStoreStep::List:
      ListOf(step.Name)->Load(Record);
      break;
    case TStoreStep::Fields:
      // Unlike the cells of a section, these keep their value when the card lacks the key, so
      // start values survive; with DefaultsTrimmed they only lose the blanks around them.
      for (const std::string &key : step.Keys)
        if (Record.FieldCount(key) > 0)
          CellSet(key, StrTrim(Record.FieldGet(key, "")));
        else if (Edition.DefaultsTrimmed)
          CellSet(key, Cell(key));
      break;
    case TStoreStep::Title:
      for (const std::string &key : step.Keys)
        TitleRead(Record, key);
      break;
    case TStoreStep::Box:
      // A stored box is ticked by "1" alone. A card without the key gives the box the default its
      // page declares, not an empty one.
      if (QCheckBox *box = Box(step.Name)) {
        const std::string v = StrTrim(Record.FieldGet(step.Keys.front(), ""));
        box->setChecked(Record.FieldCount(step.Keys.front()) > 0 ? v == "1"
                                                                 : BoxDefault(step.Name));
      }
      break;
    }
  // The number checks of the load leave no verdict standing on a window not yet touched.
  StatusLineShow(this, "");
}

// Title fields go first, in an order of their own that need not be that of reading, then the store
// steps in the same order as they are read. A change in how a step is written needs the matching
// change in CalcValuesRead.
void TCalcForm::CalcValuesWrite(TLxBInfo &Record) {
  for (const std::string &key : Edition.TitleSaveOrder)
    TitleWrite(Record, key);
  const auto section = [&](const TCellSection &S) {
    // A tick that is off is written as an empty text and not as "0", because reading takes any
    // text for a tick. The cells are written even when their section is not ticked, so they are
    // there again if it is ticked later.
    if (!S.Ok.empty())
      Record.FieldSet(S.Ok, Ticked(S.Ok) ? "1" : "");
    for (const std::string &key : S.Keys)
      Record.FieldSet(key, Cell(key));
  };
  for (const TStoreStep &step : Edition.Order)
    switch (step.Kind) {
    case TStoreStep::Section1:
      for (const std::string &row : Edition.Section1Rows)
        for (const std::string &column : Edition.Section1Columns) {
          const std::string key = Section1Key(row, column);
          Record.FieldSet(key, Edition.Section1Fixed(row, column) ? "" : Cell(key));
        }
      break;
    case TStoreStep::Cells:
      section(step.Section);
      break;
    case TStoreStep::List:
      ListOf(step.Name)->Store().Save(Record);
      // Some steps want one blank in place of each empty cell. This can only be done after Save,
      // once the list's fields are in the record.
      if (step.BlankEmpty)
        BlanksPut(Record, ListOf(step.Name)->Store().Group());
      break;
    case TStoreStep::Fields:
      for (const std::string &key : step.Keys)
        Record.FieldSet(key, Cell(key));
      break;
    case TStoreStep::Title:
      for (const std::string &key : step.Keys)
        TitleWrite(Record, key);
      break;
    case TStoreStep::Box:
      // A box that is not on this window is written as "0", the same as one not ticked.
      Record.FieldSet(step.Keys.front(), Box(step.Name) && Box(step.Name)->isChecked() ? "1" : "0");
      break;
    }
}

// A name that no page declares gives false, so a box missing from the edition's pages starts
// empty.
bool TCalcForm::BoxDefault(const std::string &Name) const {
  for (const TCalcPage &p : Edition.Pages)
    for (const TPageBox &b : p.Boxes)
      if (Name == b.Name)
        return b.Default;
  return false;
}

void TCalcForm::CalcDefaultsSet() {
  // With an empty record every key is missing, so each field takes what its kind has for that
  // case: a start value, the first item or an empty text.
  TLxBase empty;
  CalcValuesRead(empty);
}

// These are start values from the document; CalcRun calls this before the card is read, so fields
// stored in the card can replace them.
void TCalcForm::DocumentValuesShow() {
  TextSet(EditNumKorrect, Values[dvStatus]);
  ComboBoxPeriod->setCurrentIndex(ComboCodeFind(ComboBoxPeriod, Values[dvPeriod]));
  TextSet(EditYear, Values[dvYear]);
  TextSet(EditPach, Values[dvNumber]);
}

// The pointer goes straight into Registers and is meant for immediate use. Null means that the
// edition has no register of that name.
TPackRegister *TCalcForm::RegisterOf(const std::string &Name) {
  for (TPackRegister &r : Registers)
    if (r.Name == Name)
      return &r;
  return nullptr;
}

// Passes the number on the title through the registers in turn. If it is 5 and two registers leave
// 7 and then 9, both Base and Max end at 9. Max is set before the loop so that a register without
// the function hands on the number it was given.
void TCalcForm::PackNumbersChain() {
  std::string next = StrOfInt(IntOfStr(TextTrimmedOf(EditPach)));
  Report.PackNumberMax = next;
  for (TPackRegister &r : Registers) {
    Report.PackNumberBase = next;
    if (r.PackNumberMaxSet)
      r.PackNumberMaxSet();
    next = Report.PackNumberMax;
  }
  Report.PackNumberBase = next;
}

void TCalcForm::RunValuesLog(bool Closed) {
  // The organisation as the window holds it: chosen anew or cleared, it is logged so on closing.
  PfrRunLog(Host, Firm.Ref(), Firm.Code(), Values, Closed);
}

// Fills and shows the window, and returns true if it was closed by saving. The filling goes from
// the weakest source to the strongest: organisation, document values, stored card, then the
// document's date and, where the edition says so, its year and number.
bool TCalcForm::CalcRun() {
  if (Edition.PeriodPadded)
    Values[dvPeriod] = CodeTwoDigits(Values[dvPeriod]);
  if (Edition.RunLog)
    RunValuesLog(false);
  // The closing lines follow whatever the window answers, a report that cannot open included.
  const bool saved = [this] {
    // The organisation's data come before the card, so what is stored in the card replaces them.
    // Filling marks the calculation as changed, and the mark is taken off just before the window
    // is shown.
    AddressClear();
    FirmFieldsFill(true);
    // Each way out of this block after this line calls Release: the card that cannot be read, the
    // register that cannot be reloaded and the ordinary end. A new early return needs it as well.
    Firm.Hold();
    DocumentValuesShow();
    const auto dateShow = [this] {
      TextSet(EditDate, YMDToDateText(Values[dvDate], DateTextToday("")));
    };
    dateShow();
    // A stored card that cannot be read is told and the window not shown: opened on the
    // defaults, "Сохранить" would write them over the stored values (lost data, a fault mended).
    if (!CardLoadTold(Ini)) {
      Firm.Release();
      return false;
    }
    // Shown a second time because the card may have brought a date of its own; the document's date
    // is to stand.
    dateShow();
    if (Edition.DocumentYearPach) {
      TextSet(EditYear, Values[dvYear]);
      TextSet(EditPach, Values[dvNumber]);
    }
    if (Edition.TitleRulesRerun)
      TitleRulesRun();
    bool reloaded = true;
    // The first failure ends the loop unless the edition wants all registers tried. In both cases
    // one failure is enough for the window not to open.
    for (TPackRegister &r : Registers) {
      if (!reloaded && !Edition.RegistersReloadAll)
        break;
      if (r.ListReload && !r.ListReload())
        reloaded = false;
    }
    if (!reloaded) {
      Firm.Release();
      return false;
    }
    // The chain starts from the number now in the pack field, so it has to run after the card and
    // the title rules have settled that field, and after the registers have been reloaded.
    PackNumbersChain();
    const int32_t number = IntOfStr(Values[dvNumber]);
    // The document's own number wins if it is above what the chain found: with 12 against 9, the
    // field, Base and Max all go to 12. Otherwise the field keeps its text.
    if (number > IntOfStr(Report.PackNumberMax)) {
      TextSet(EditPach, PackNumberFormat(number));
      Report.PackNumberBase = Report.PackNumberMax = StrOfInt(number);
    }
    setWindowState(Qt::WindowMaximized);
    PageControl1->setCurrentIndex(0);
    // What the load filled is no change of the user's.
    Modified = false;
    // Other answers than mrOK count as not saved. BitBtnOKClick gives mrOK after the card has been
    // written and Values replaced, so the closing log below already has the new values.
    const bool saved = UiModalShow(this) == mrOK;
    Firm.Release();
    return saved;
  }();
  if (Edition.RunLog)
    RunValuesLog(true);
  return saved;
}

void TCalcForm::BitBtnOKClick() {
  // The field being left runs its exit rule.
  if (!Edition.TitleRulesRerun)
    EditExitRun(qobject_cast<QLineEdit *>(focusWidget()));
  BitBtnOK->setFocus();
  if (Edition.TitleRulesRerun)
    TitleRulesRun();
  if (!CheckAll())
    return;
  // The new values are gathered in a copy. Values is replaced after the card has been written, so
  // a failed check or write leaves the document as it was.
  TDocValues back = Values;
  back[dvFirm] = Firm.Ref();
  // With StatusTyped the correction number goes back as it stands in the field, "001" for example;
  // otherwise it is reduced to the plain number, "1".
  back[dvStatus] = Edition.StatusTyped ? TextOf(EditNumKorrect)
                                       : StrOfInt(IntOfStr(TextTrimmedOf(EditNumKorrect)));
  back[dvPeriod] = PeriodCode();
  back[dvYear] = TextOf(EditYear);
  // Worked out again, because the pack number may have been typed over and packs may have been
  // added since the window opened. The line after it takes the result from Report.
  PackNumbersChain();
  back[dvNumber] = StrOfInt(IntOfStr(Report.PackNumberMax));
  // A date that is empty or cannot be read is replaced by today's.
  back[dvDate] = DateTextToYMD(TextTrimmedOf(EditDate), YMDToday(""));
  // Written while the window is open: a failed write keeps it with the user's values (house
  // decision 8).
  if (!Ini.CardSaveCall()) {
    MsgCancelTextLast("Внимание!", "Отмена",
                      "\rОшибка записи расчета!\r\rИзменения не сохранены.\r");
    return;
  }
  Values = back;
  Modified = false;
  done(mrOK);
}

void TCalcForm::keyPressEvent(QKeyEvent *Event) {
  // Once a register has been opened, a plain Escape saves instead of cancelling, as Отменить is
  // disabled by then. If the check or the writing fails, the window stays open. With a modifier,
  // or before that, the key goes the usual way.
  if (FPacksShown && Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
    BitBtnOKClick();
    return;
  }
  TLxFormMain::keyPressEvent(Event);
}

void TCalcForm::done(int Result) {
  // The question is put only when the window closes without saving and something has been changed.
  // The answer to go back leaves the window open with the focus on the save button. Closing goes
  // through here whichever way it was asked for, so the test is needed in one place.
  if (Result != mrOK && Modified && kit::ReportChangesBack()) {
    BitBtnOK->setFocus();
    return;
  }
  TLxFormMain::done(Result);
}

} // namespace pfr
