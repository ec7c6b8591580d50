/*
 * Reads groups out of a card store and drives two widgets over them: a combo box showing a path of
 * levels and a panel listing an item's groups. Both combos keep separator-delimited entries as
 * item data and draw their lines from those. In the level chooser the combo's items and Path
 * change together, and clicks made while the list is open are held back until it closes. In the
 * panel, GroupAddStart fills and focuses the select combo and GroupAddChosen takes the choice when
 * the combo loses focus; adding and removing change the group's busy mark before the row.
 */
#include "catalogues/common/Groups.h"

#include "catalogues/common/CardRef.h"
#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <map>

namespace {

const std::string CR = "\r";

// An owner-drawn combo box: the closed box and every line of its list are drawn by Draw;
// opening and closing the list are told to OnDropDown and OnCloseUp. Each entry keeps its
// cp1251 text as item data.
class TOwnerCombo : public QComboBox {
public:
  using TDraw = std::function<void(QPainter *, int, const QRect &)>;
  TOwnerCombo(QWidget *Parent, int ItemHeight, TDraw Draw_);
  std::function<void()> OnDropDown, OnCloseUp;
  TDraw Draw;

  void showPopup() override {
    // Told before the list opens, so that the owner's open count is already up when a click in the
    // list arrives.
    if (OnDropDown)
      OnDropDown();
    QComboBox::showPopup();
  }
  void hidePopup() override {
    // The list is closed first, so that OnCloseUp's handler runs with it already shut.
    QComboBox::hidePopup();
    if (OnCloseUp)
      OnCloseUp();
  }

protected:
  // The box's frame and arrow as the style draws them, its entry as Draw does.
  void paintEvent(QPaintEvent *) override {
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.currentText.clear();
    opt.currentIcon = QIcon();
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    // With nothing selected there is no entry to draw, and Draw is not handed the index -1.
    if (currentIndex() < 0)
      return;
    const QRect r =
        style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    // Draw places its image and text without checking the room for them; the clip keeps a long
    // name or a deep indent off the frame and arrow.
    p.setClipRect(r);
    Draw(&p, currentIndex(), r);
  }
};

// Gives the lines of the open list a fixed height and the palette's selection colours, and leaves
// their content to the combo's Draw.
class TOwnerDelegate : public QStyledItemDelegate {
public:
  // The combo is also the delegate's Qt parent: it deletes the delegate, which therefore does not
  // outlive the combo it points to.
  TOwnerDelegate(TOwnerCombo *Combo_, int Height_)
      : QStyledItemDelegate(Combo_), Combo(Combo_), Height(Height_) {}
  void paint(QPainter *painter, const QStyleOptionViewItem &option,
             const QModelIndex &index) const override {
    // The pen and the clip set below are meant for one line; restoring the painter keeps them from
    // reaching the next.
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(option.rect,
                      option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
    // Draw sets no pen of its own, so its text takes the colour chosen here.
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setClipRect(option.rect);
    Combo->Draw(painter, index.row(), option.rect);
    painter->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    // The width comes from the item's text, which is why entries carry the plain name besides
    // their data.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), Height);
  }

private:
  TOwnerCombo *Combo;
  int Height;
};

TOwnerCombo::TOwnerCombo(QWidget *Parent, int ItemHeight, TDraw Draw_)
    : QComboBox(Parent), Draw(std::move(Draw_)) {
  setItemDelegate(new TOwnerDelegate(this, ItemHeight));
}

// Returns the raw bytes of an entry, or an empty string for an index outside the list, such as the
// -1 of a combo with no selection.
std::string EntryOf(const QComboBox *Combo, int Index) {
  if (Index < 0 || Index >= Combo->count())
    return {};
  const QByteArray bytes = Combo->itemData(Index).toByteArray();
  return std::string(bytes.constData(), size_t(bytes.size()));
}

// Name becomes the visible text, converted for Qt, while Entry is stored byte for byte, so that
// EntryOf gives back exactly what was put in.
void EntryAdd(QComboBox *Combo, const std::string &Entry, const std::string &Name) {
  Combo->addItem(CpToQt(Name), QByteArray(Entry.data(), qsizetype(Entry.size())));
}

// Replaces text and data together; the name in the one must stay in step with the name in the
// other.
void EntrySet(QComboBox *Combo, int Index, const std::string &Entry, const std::string &Name) {
  Combo->setItemText(Index, CpToQt(Name));
  Combo->setItemData(Index, QByteArray(Entry.data(), qsizetype(Entry.size())));
}

// Draws an image of the list at a point; its height, 0 when there is none.
int ImagePaint(QPainter *Canvas, const TLxImageList &Images, int Index, QPoint At) {
  QPixmap *bitmap = nullptr;
  int transparent = 0;
  Images.ImageGet(Index, bitmap, transparent);
  if (!bitmap)
    return 0;
  // Works on a copy, so that the mask is not set on the list's own bitmap.
  QPixmap pm = *bitmap;
  // The transparent colour is packed with red in the low byte: 0x0000FF unpacks to red 255, green
  // 0, blue 0. Pixels of that colour are masked out.
  const QColor key(transparent & 0xFF, (transparent >> 8) & 0xFF, (transparent >> 16) & 0xFF);
  pm.setMask(pm.createMaskFromColor(key, Qt::MaskInColor));
  Canvas->drawPixmap(At, pm);
  return pm.height();
}

// The piece of an entry between its n-th and n+1-th separator (n from 1).
std::string EntryPiece(const std::string &Entry, int N) {
  // The first character of an entry is its separator, so an empty entry has none to read.
  if (Entry.empty())
    return {};
  // Splits off one piece per turn. For "\0\5\Name" the rest starts as "0\5\Name"; N = 1 gives "0"
  // and N = 2 gives "5".
  std::string rest = Entry.substr(1), piece;
  for (int i = 0; i < N; ++i)
    StrSplitChar(piece, rest, Entry[0]);
  return piece;
}

// Prefixes the host's object name, so that the same parts on differently named hosts get different
// names.
QString NameOf(QWidget *Panel, const char *Suffix) {
  return Panel->objectName() + QString::fromLatin1(Suffix);
}

} // namespace

bool StoreWalk(TLxBUseIt &Store, const std::vector<std::string> &Names, bool FirstOnly,
               const std::function<bool(TLxBase &)> &Visit) {
  if (!Store.FileExists())
    return false;
  // The field names go to ViewFields as one string with a zero byte after each name.
  std::string names;
  for (const std::string &n : Names)
    names += n + '\0';
  TLxBase base;
  base.FileNameSet(Store.FileName());
  if (!base.BaseOpen())
    return false;
  // A record for which ViewFields answers false is passed over without a visit. Visit's false only
  // leaves the loop, so the base is still closed and the walk still counts as done.
  if (base.RecordGo(Store.SysRecordCount))
    while (base.RecordNext())
      if (base.ViewFields(names, FirstOnly) && !Visit(base))
        break;
  base.BaseClose();
  return true;
}

std::set<std::string> GroupAndInside(TLxBUseIt &Store, const std::string &Code) {
  const std::string cardKey = Store.CodeKeyGetCall(0), groupKey = Store.CodeKeyGetCall(1);
  // One group may hang under several parents, and a parent may hold several groups, hence a
  // multimap filled in a single pass over the file.
  std::multimap<std::string, std::string> children; // parent -> group
  StoreWalk(Store, {cardKey, groupKey, "П"}, false, [&](TLxBase &r) {
    // A record with a card key is a card, whose П names the groups it belongs to; taking it in
    // would mix cards into the tree.
    if (r.FieldCount(cardKey) == 0 && r.FieldCount(groupKey) > 0) {
      const std::string group = r.FieldGet(groupKey, "");
      for (const TLxBInfoList &item : r.Items())
        if (item.Name == "П")
          children.emplace(item.Value, group);
    }
    return true;
  });
  std::set<std::string> found = {Code};
  // Walks down from Code with a list of groups still to be opened. A group is queued only when it
  // is new to found, so one reached by two ways is opened once and a ring of parents still comes
  // to an end.
  std::vector<std::string> open = {Code};
  while (!open.empty()) {
    const std::string parent = open.back();
    open.pop_back();
    auto [from, to] = children.equal_range(parent);
    for (auto it = from; it != to; ++it)
      if (found.insert(it->second).second)
        open.push_back(it->second);
  }
  return found;
}

// ---- TGrpComboBox -----------------------------------------------------------------------------

TGrpComboBox::TGrpComboBox(QWidget *Panel) {
  // The combo gets the host as parent and also goes into its layout. It is deleted in the
  // destructor, so this object must be destroyed while the host still exists.
  auto *combo =
      new TOwnerCombo(Panel, 18, [this](QPainter *p, int i, const QRect &r) { DrawItem(p, i, r); });
  ComboBox = combo;
  ComboBox->setObjectName(NameOf(Panel, "GrpComboBox"));
  ComboBox->setFixedHeight(24);
  ComboBox->setToolTip(QString());
  if (!Panel->layout()) {
    auto *lay = new QVBoxLayout(Panel);
    lay->setContentsMargins(0, 0, 0, 0);
  }
  Panel->layout()->addWidget(ComboBox);
  combo->OnDropDown = [this] { DropDown(); };
  combo->OnCloseUp = [this] { CloseUp(); };
  // Qt emits activated for the user's choices only; methods that set the index themselves call
  // ClickFire to have the same effect.
  QObject::connect(ComboBox, &QComboBox::activated, ComboBox, [this] { Click(); });
}

TGrpComboBox::~TGrpComboBox() {
  delete ComboBox;
  Path.clear();
}

std::string TGrpComboBox::Entry(int Index) const { return EntryOf(ComboBox, Index); }

int TGrpComboBox::EntryImage(const std::string &Entry) {
  // An empty entry is read as three bare separators, that is, with an empty image piece.
  return IntOfStr(EntryPiece(Entry.empty() ? "\\\\\\" : Entry, 1));
}

std::string TGrpComboBox::EntryCode(const std::string &Entry) { return EntryPiece(Entry, 2); }

std::string TGrpComboBox::EntryName(const std::string &Entry) {
  return Entry.empty() ? std::string() : StrAfterLastChar(Entry, Entry[0]);
}

int TGrpComboBox::Level() const { return ComboBox->currentIndex(); }

void TGrpComboBox::PathRebuild() {
  ComboBox->clear();
  const std::vector<std::string> elements = CardRefPathElements(Path);
  // One blank entry per level is added first, because the file yields groups in its own order and
  // not in that of the path. A level whose group is not found stays blank but keeps its place.
  for (size_t i = 0; i < elements.size(); ++i)
    EntryAdd(ComboBox, "\\\\\\", "");
  std::vector<bool> resolved(elements.size(), false);
  size_t left = elements.size();
  // New entries take the separator that Path itself begins with, and a backslash when Path is
  // empty.
  const std::string sep(1, Path.empty() ? '\\' : Path[0]);
  if (Store && left > 0)
    StoreWalk(*Store, {"Г", "Н"}, true, [&](TLxBase &r) {
      if (r.FieldCount("Г") == 0)
        return true;
      const std::string code = r.FieldGet("Г", "");
      for (size_t i = 0; i < elements.size(); ++i)
        if (!resolved[i] && elements[i] == code) {
          const std::string name = r.FieldGet("Н", "");
          // With the backslash as separator, code 5 named Name is stored as "\0\5\Name", image 0
          // included.
          EntrySet(ComboBox, int(i), sep + "0" + sep + code + sep + name, name);
          resolved[i] = true;
          --left;
          break;
        }
      // Stops reading the file once the last level has its name.
      return left > 0;
    });
  ComboBox->setCurrentIndex(ComboBox->count() - 1);
  ClickFire();
}

// A group already among the levels is only selected, and Path stays as it is. A new one goes after
// the last level, whichever level is selected, and its code is added to Path so that both keep the
// same length.
void TGrpComboBox::GroupEnter(int Image, const std::string &Code, const std::string &Name) {
  int found = -1;
  for (int i = 0; i < ComboBox->count() && found < 0; ++i)
    if (EntryCode(Entry(i)) == Code)
      found = i;
  if (found < 0) {
    const std::string sep(1, Path.empty() ? '\\' : Path[0]);
    EntryAdd(ComboBox, sep + StrOfInt(Image) + sep + Code + sep + Name, Name);
    Path += sep + Code;
    found = ComboBox->count() - 1;
  }
  ComboBox->setCurrentIndex(found);
  ClickFire();
}

// Stops at the first level, but the level change is reported even when the selection was there
// already.
void TGrpComboBox::LevelUp() {
  ComboBox->setCurrentIndex(std::max(0, ComboBox->currentIndex() - 1));
  ClickFire();
}

// Relies on the combo and Path having the same number of levels. With Path "\A\B\C" and A
// selected, two turns remove both lower items while Path shrinks to "\A"; Code is first C, then B,
// the group directly below A. The path change is reported even when nothing was cut.
void TGrpComboBox::PathCut(std::string &Code) {
  while (ComboBox->currentIndex() >= 0 && ComboBox->currentIndex() < ComboBox->count() - 1) {
    ComboBox->removeItem(ComboBox->currentIndex() + 1);
    Code = StrLastItem(Path);
    Path = CardRefPath(Path);
  }
  PathChangeFire();
}

void TGrpComboBox::DrawItem(QPainter *Canvas, int Index, const QRect &Rect) {
  const std::string entry = Entry(Index);
  // The index serves as the depth: each level is indented by 8 more pixels. The image's height
  // stands for its width too, so at level 2 from left 0 a 16-pixel image starts at 17 and its text
  // at 34.
  const int left = Rect.left() + 8 * Index + 1;
  const int height = ImagePaint(Canvas, Images, EntryImage(entry), QPoint(left, Rect.top() + 1));
  const QRect text(left + height + 1, Rect.top() + 1, Rect.right() - left - height, Rect.height());
  Canvas->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   CpToQt(EntryName(entry)));
}

// While the list is open a click is only counted; CloseUp then reports the level once, however
// many clicks there were.
void TGrpComboBox::Click() {
  if (DropCount > 0)
    ++ClickCount;
  else
    LevelChangeFire();
}

void TGrpComboBox::DropDown() {
  // Only the outermost opening forgets earlier clicks.
  if (DropCount == 0)
    ClickCount = 0;
  ++DropCount;
}

void TGrpComboBox::CloseUp() {
  // A close with no opening before it is ignored, so the count cannot fall below zero.
  if (DropCount == 0)
    return;
  // DropCount is already 0 when ClickFire runs, so Click passes the change on instead of counting
  // it again.
  if (--DropCount == 0 && ClickCount > 0)
    ClickFire();
}

void TGrpComboBox::ClickFire() { Click(); }

void TGrpComboBox::LevelChangeFire() {
  if (OnLevelChange)
    OnLevelChange(this);
}

void TGrpComboBox::PathChangeFire() {
  if (OnPathChange)
    OnPathChange(this);
}

// ---- TGrpPanelColLi ---------------------------------------------------------------------------

TGrpPanelColLi::TGrpPanelColLi(QWidget *Panel, TGrpPanel *Owner)
    : TLxColLi(Panel), GrpPanel(Owner) {}

void TGrpPanelColLi::CellTextGet(int, int, std::string &Text, const std::string &) { Text.clear(); }

void TGrpPanelColLi::ListBoxKeyDown(int &Key, Qt::KeyboardModifiers Shift) {
  // The base handles the key first and gets it by reference; what is tested below is the key as
  // the base left it.
  TLxColLi::ListBoxKeyDown(Key, Shift);
  if (Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
    return;
  if (Key == Qt::Key_Insert) {
    // The key is zeroed before acting, so that the caller does not see it as still to be handled.
    Key = 0;
    GrpPanel->GroupAddStart();
  } else if (Key == Qt::Key_Delete) {
    Key = 0;
    GrpPanel->GroupRemove();
  }
}

void TGrpPanelColLi::SelectionChange(TLxColLi *Sender) {
  TLxColLi::SelectionChange(Sender);
  GrpPanel->BitBtnAdd->setEnabled(true);
  // The same condition as in GroupRemove: the last remaining group cannot be removed here.
  GrpPanel->BitBtnDel->setEnabled(GrpPanel->RowCount() > 1 && LineSelected() >= 0);
}

// The order of the columns is fixed by their users: RowAdd and RowCode put and read the code in
// column 0, and the name is read from column 1.
void TGrpPanelColLi::ColumnsDefine() {
  TextShow("Ожидайте...");
  ColumnsSet({
      {.Width = 16, .Storage = TLxStorage::Hooked, .CellImage = 2},
      {.WidthKind = TLxWidthKind::Weight,
       .Width = 100,
       .SortMode = TLxSortMode::Cycle,
       .ImageAsc = 0,
       .ImageDesc = 1,
       .SortOrder = TLxSortOrder::Ascending,
       .HeaderText = "Группа",
       .HeaderAlign = TLxAlign::Center,
       .Storage = TLxStorage::Shown},
      {.Width = 10},
  });
}

// ---- TGrpPanel --------------------------------------------------------------------------------

TGrpPanel::TGrpPanel(QWidget *Panel) {
  LabelTop = new QLabel(CpToQt("Принадлежит группам:"), Panel);
  LabelTop->setObjectName(NameOf(Panel, "GrpPanelLabelTop"));
  PanelMain = new QFrame(Panel);
  PanelMain->setObjectName(NameOf(Panel, "GrpPanelPanelMain"));
  PanelMain->setFrameShape(QFrame::NoFrame);
  PanelButton = new QFrame(Panel);
  PanelButton->setObjectName(NameOf(Panel, "GrpPanelPanelButton"));
  PanelButton->setFixedWidth(108);
  // Button refers to the member pointer itself, so the loop below fills BitBtnAdd and BitBtnDel.
  // They must exist before the list, whose SelectionChange enables and disables them.
  struct TButton {
    QPushButton *&Button;
    const char *Suffix, *Caption, *Hint;
    int Top;
  };
  const TButton buttons[] = {
      {BitBtnAdd, "GrpPanelBitBtnAdd", "Добавить", "Добавить группу в список", 4},
      {BitBtnDel, "GrpPanelBitBtnDel", "Удалить", "Удалить группу из списка", 32},
  };
  for (const TButton &b : buttons) {
    b.Button = new QPushButton(CpToQt(b.Caption), PanelButton);
    b.Button->setObjectName(NameOf(Panel, b.Suffix));
    b.Button->setGeometry(4, b.Top, 100, 25);
    b.Button->setAutoDefault(false);
    // Enter on a focused button presses it, not the editor's default Сохранить.
    LxButtonTakesEnter(b.Button);
    HintSet(b.Button, b.Hint);
  }
  QObject::connect(BitBtnAdd, &QPushButton::clicked, BitBtnAdd, [this] { GroupAddStart(); });
  QObject::connect(BitBtnDel, &QPushButton::clicked, BitBtnDel, [this] { GroupRemove(); });

  PanelSelect = new QFrame(Panel);
  PanelSelect->setObjectName(NameOf(Panel, "GrpPanelPanelSelect"));
  PanelSelect->setFixedHeight(32);
  HintSet(PanelSelect, "Группы, доступные для добавления в список");
  auto *combo = new TOwnerCombo(
      PanelSelect, 18, [this](QPainter *p, int i, const QRect &r) { ComboDrawItem(p, i, r); });
  ComboBoxSelect = combo;
  ComboBoxSelect->setObjectName(NameOf(Panel, "GrpPanelComboBoxSelect"));
  ComboBoxSelect->setFixedHeight(24);
  auto *selectLay = new QHBoxLayout(PanelSelect);
  selectLay->setContentsMargins(4, 4, 4, 4);
  selectLay->addWidget(ComboBoxSelect);
  // Leaving the combo for another control ends the choice; opening its own list does not
  // leave it, nor does the window's closing or going inactive: Escape or Enter in the combo
  // closed the editor and then added the group with its busy mark, which a cancelled editor
  // left on the group (fault mended).
  new TLxEventHook(ComboBoxSelect, [this](QEvent *e) {
    if (e->type() != QEvent::FocusOut)
      return false;
    const Qt::FocusReason why = static_cast<QFocusEvent *>(e)->reason();
    if (why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason &&
        ComboBoxSelect->window()->isVisible())
      GroupAddChosen();
    return false;
  });
  // The select panel appears only for the time of a choice; GroupAddStart shows it.
  PanelSelect->hide();
  PanelSelect->setEnabled(false);

  auto *middle = new QHBoxLayout;
  middle->setContentsMargins(0, 0, 0, 0);
  middle->setSpacing(0);
  middle->addWidget(PanelMain, 1);
  middle->addWidget(PanelButton);
  auto *lay = new QVBoxLayout(Panel);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  lay->addWidget(LabelTop);
  lay->addLayout(middle, 1);
  lay->addWidget(PanelSelect);

  List = new TGrpPanelColLi(PanelMain, this);
  List->ColumnsDefine();
  // The captions stay, so that a click on "Группа" turns its sort order; the list has no totals.
  List->HeaderDown->hide();
  List->HeaderDown->setEnabled(false);
  // Sets the buttons' first state: with no rows yet, removal is disabled.
  List->SelectionChangeCall();
  // The select panel, the main panel, the button panel: the list is reached before its buttons.
  QWidget::setTabOrder(ComboBoxSelect, List->ListBox);
  QWidget::setTabOrder(List->ListBox, BitBtnAdd);
  QWidget::setTabOrder(BitBtnAdd, BitBtnDel);
}

// Each call places its second widget right after its first, so the chain has to be built from
// Before onwards.
void TGrpPanel::TabOrderAfter(QWidget *Before) {
  QWidget::setTabOrder(Before, ComboBoxSelect);
  QWidget::setTabOrder(ComboBoxSelect, List->ListBox);
  QWidget::setTabOrder(List->ListBox, BitBtnAdd);
  QWidget::setTabOrder(BitBtnAdd, BitBtnDel);
}

TGrpPanel::~TGrpPanel() {
  // A choice still open ends with the panel: the combo losing its focus as it goes would add
  // a row to the freed list and leave a busy mark that no editor releases.
  FChoosing = false;
  // The select combo and the two buttons are children of the panels deleted here and go with them.
  // The host must still exist, since it would otherwise have deleted these panels itself.
  delete List;
  delete PanelSelect;
  delete PanelButton;
  delete PanelMain;
  delete LabelTop;
}

void TGrpPanel::RowAdd(const std::string &Code, const std::string &Name) {
  List->CellAdd(0, Code);
  List->CellAdd(1, Name);
  List->RowAdd();
}

int TGrpPanel::RowCount() const { return List->ListBox->Lines.Count(); }

std::string TGrpPanel::RowCode(int Row) const {
  std::string code;
  List->CellGet(0, Row, "", code);
  return code;
}

// The fourth argument of ChangeAdd is the change of the membership count, left at 0 here, and the
// fifth that of the busy mark. Without a store there is nothing to mark, and the change counts as
// done.
bool TGrpPanel::GroupBusyChange(const std::string &Code, int Delta) {
  if (!Store)
    return true;
  TLxBCnt counter;
  counter.ChangeAdd(Store->FileName(), Store->CodeKeyGetCall(ItemKind), Code, 0, Delta);
  return counter.RunWhole();
}

// These entries have no image piece: for "\5\Name" the code is piece 1, whereas in the level
// chooser's entries it is piece 2.
void TGrpPanel::ComboItemAdd(const std::string &Code, const std::string &Name) {
  EntryAdd(ComboBoxSelect, "\\" + Code + "\\" + Name, Name);
}

void TGrpPanel::ComboDrawItem(QPainter *Canvas, int Index, const QRect &Rect) {
  const std::string entry = EntryOf(ComboBoxSelect, Index);
  // Image 2 is also the one shown in the list's first column.
  const int height = ImagePaint(Canvas, List->Images, 2, QPoint(Rect.left() + 1, Rect.top() + 1));
  const QRect text(Rect.left() + height + 2, Rect.top() + 1, Rect.width() - height - 2,
                   Rect.height());
  Canvas->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   CpToQt(StrAfterLastChar(entry, '\\')));
}

void TGrpPanel::GroupAddStart() {
  ComboBoxSelect->clear();
  if (Store) {
    const std::string itemKey = Store->CodeKeyGetCall(ItemKind);
    const std::string ownerKey = Store->CodeKeyGetCall(OwnerKind);
    // Groups already listed are left out, so that no group is offered twice.
    std::set<std::string> listed;
    for (int row = 0; row < RowCount(); ++row)
      listed.insert(RowCode(row));
    const std::set<std::string> inside =
        OwnGroup.empty() ? std::set<std::string>() : GroupAndInside(*Store, OwnGroup);
    StoreWalk(*Store, {ownerKey, itemKey, NameKey}, true, [&](TLxBase &r) {
      if (r.FieldCount(ownerKey) == 0 && r.FieldCount(itemKey) > 0) {
        const std::string code = r.FieldGet(itemKey, "");
        if (!listed.count(code) && !inside.count(code))
          ComboItemAdd(code, r.FieldGet(NameKey, ""));
      }
      return true;
    });
  }
  if (ComboBoxSelect->count() == 0) {
    const std::string word = Store ? StrFirstUpper(Store->WordFormGetCall(OwnerKind, 0)) : "";
    MsgOK("Сообщение",
          CR + word + CR + "принадлежит ко всем имеющимся группам!" + CR +
              "Добавление невозможно!" + CR,
          "OK");
    return;
  }
  FChoosing = true;
  PanelSelect->show();
  // A disabled widget cannot take the focus, so the panel is enabled before the combo is focused;
  // the choice ends when that focus is lost.
  PanelSelect->setEnabled(true);
  ComboBoxSelect->setCurrentIndex(0);
  ComboBoxSelect->setFocus();
}

void TGrpPanel::GroupAddChosen() {
  if (!FChoosing)
    return;
  // Cleared before the panel is hidden: hiding takes the focus from the combo, whose hook would
  // otherwise call this method again.
  FChoosing = false;
  const std::string entry = EntryOf(ComboBoxSelect, ComboBoxSelect->currentIndex());
  PanelSelect->hide();
  PanelSelect->setEnabled(false);
  if (entry.empty())
    return;
  const std::string code = EntryPiece(entry, 1);
  // A row whose busy mark could not be raised is not added: its removal or the editor's close
  // would release a mark never taken, and a vanished group would become a membership.
  if (!GroupBusyChange(code, 1))
    return;
  RowAdd(code, StrAfterLastChar(entry, '\\'));
  // The new row is the last one. Its number is taken before sorting and still names it afterwards,
  // when its line may be another.
  const int row = RowCount() - 1;
  List->Sort();
  List->RowSelect(row);
}

void TGrpPanel::GroupRemove() {
  // The line is the place in the sorted list and the row is the number of the data: cells are read
  // by row, while deleting and selecting go by line.
  const int line = List->LineSelected();
  if (line < 0 || RowCount() <= 1)
    return;
  const int row = List->RowSelected();
  std::string name;
  List->CellGet(1, row, "?", name);
  const std::string genitive = Store ? Store->WordFormGetCall(OwnerKind, 1) : "";
  if (MsgYesNo("Внимание!",
               CR + "Убрать принадлежность " + genitive + CR + "к группе" + CR + "(" + name + ")?" +
                   CR,
               "Да", "Нет") != mrYes)
    return;
  // A row whose busy mark could not be released stays, so that the group's counter stays in
  // step with the rows that hold it.
  if (!GroupBusyChange(RowCode(row), -1))
    return;
  List->LineDelete(line);
  List->Sort();
  List->LineSelectInRange(line);
  // With one row left the removal button has been disabled and can no longer hold the focus, so
  // the list takes it.
  if (!BitBtnDel->isEnabled())
    List->ListBox->setFocus();
}
