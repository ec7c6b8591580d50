#pragma once
// The column list: the owner-drawn list under every list window. A plain object that builds its
// controls on a host panel: a header of column captions, a list box of fixed-height lines, a
// header of column totals, a hidden quick-search panel and a hidden sort progress bar. A line
// holds only a sort key and a row number; cell values live in one string list per column and
// are drawn through overridable hooks, only for the lines in view.
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLiSort.h"
#include "framework/ui/LxForm.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QFont>
#include <QHeaderView>
#include <QPointer>
#include <QScrollArea>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

class QLabel;
class QLineEdit;
class QProgressBar;
class QFrame;
class QStandardItemModel;

// The lines of a sorted list box, in the order of their texts (the suite's collation). Lines
// added in a run are put in order when the lines are next read, so a fill stays linear.
class TLxLines {
public:
  int Count() const { return static_cast<int>(FLines.size()); }
  const std::string &operator[](int Index);
  void Add(std::string Line);
  void Delete(int Index);
  void Clear();
  // All lines at once; Ordered tells that they already stand in order.
  void Assign(std::vector<std::string> Lines, bool Ordered);
  const std::vector<std::string> &All();
  // The selected line, -1 for none; it stays on its line when lines are added.
  int ItemIndex();
  void ItemIndexSet(int Index);
  // Changes whenever lines are replaced or removed, so a long walk can tell it went stale.
  unsigned Generation() const { return FGeneration; }

private:
  void Settle();
  std::vector<std::string> FLines;
  bool FDirty = false;
  int FItemIndex = -1;
  std::string FSelected; // text of the selected line while lines wait to be ordered
  unsigned FGeneration = 0;
};

// The row of a line: the integer after its last separator (its first character); -1 for none.
int LxRowOfLineText(const std::string &Line);

// The owner-drawn list box of fixed line height. Its click is any change of the line by the
// user, with the mouse or the keys; selecting a line from code raises none.
class TLxListBox : public QAbstractScrollArea {
  Q_OBJECT
public:
  explicit TLxListBox(QWidget *Parent);

  TLxLines Lines;
  int ItemHeight = 20;
  // Shown in place of the lines until the next repaint of the whole list.
  std::string WaitText;
  // A cell the list words itself, in a column sized for it, drawn cut to "..." in this paint,
  // by its whole text; the list box's property "cutTexts" lists those of its last whole paint,
  // so that a look at the window finds them in any module.
  void CellCutAdd(const std::string &Whole);

  int ItemIndex() { return Lines.ItemIndex(); }
  void ItemIndexSet(int Index);
  int TopIndex() const;
  void TopIndexSet(int Index);
  int VisibleCount() const;
  // Rectangle of a line in the list box's own coordinates.
  QRect ItemRect(int Index) const;
  // While the list paints, the part of it that shows (the scroll box hides the columns past its
  // edge); an empty rectangle otherwise.
  QRect DrawArea() const { return FDrawArea; }
  void BeginUpdate();
  void EndUpdate();
  // The lines changed: scroll range and picture follow, unless inside an update.
  void Changed();

  std::function<void()> OnClick, OnDblClick, OnEnter, OnExit;
  // Called for each line in view with the painter's brush and pen set to the line's colours.
  std::function<void(QPainter *Painter, int Index, const QRect &Rect, bool Selected)> OnDrawItem;
  std::function<void(int &Key, Qt::KeyboardModifiers Shift)> OnKeyDown;
  std::function<void(char &Key)> OnKeyPress;

protected:
  void paintEvent(QPaintEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void scrollContentsBy(int dx, int dy) override;

private:
  void Visible(int Index);
  int FUpdate = 0;
  QRect FDrawArea;
  std::vector<std::string> FCut;
};

// A header row of owner-drawn sections.
class TLxHeader : public QHeaderView {
  Q_OBJECT
public:
  explicit TLxHeader(QWidget *Parent);
  // Removes every section and makes Count new ones with empty texts, not clickable.
  void SectionsSet(int Count);
  int SectionCount() const { return static_cast<int>(Texts.size()); }
  std::vector<std::string> Texts; // the sections' own texts (the totals of the bottom row)
  std::vector<bool> Clickable;

  std::function<void(QPainter *Painter, const QRect &Rect, int Section)> OnSectionDraw;
  std::function<void(int Section)> OnSectionClick, OnSectionResize;
  // The whole text of a section last drawn cut to "..." (empty: drawn whole); the header's
  // property "cutTexts" lists them, so that a look at the window finds them in any module.
  void SectionCutSet(int Section, const std::string &Whole);

protected:
  void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
  QStandardItemModel *FModel;
  std::vector<std::string> FCut;
};

// The scroll box that scrolls the list sideways when its columns are wider than the window.
class TLxScrollBox : public QScrollArea {
  Q_OBJECT
public:
  explicit TLxScrollBox(QWidget *Parent);
  std::function<void()> OnResize;

protected:
  void resizeEvent(QResizeEvent *event) override;
  bool viewportEvent(QEvent *event) override;
};

class TLxColLi;

// Picture positions.
enum : int { ipLeft = 0, ipRight = 1, ipBeforeText = 2, ipAfterText = 3 };

// How a column's width is worked out.
enum class TLxWidthKind : int {
  Pixels = 0,            // Width pixels
  Weight = 1,            // a share of the free width by the weight Width (0 counts as 1)
  Chars = 2,             // the width of Width copies of WidthChar
  Caption = 3,           // the width of Caption
  WeightOverCaption = 4, // a share by weight, never narrower than Caption
};

// Where a header section's text comes from.
enum class TLxCaptionSource : int {
  Text = 0,       // HeaderText
  Translated = 1, // CaptionTranslate of HeaderText
  None = 2,       // no text
};

enum class TLxAlign : int { Left = 0, Right = 1, Center = 2 };

// What a column's bottom section shows.
enum class TLxTotalMode : int {
  None = 0,
  Rows = 1, // the row count
  IntegerSum = 2,
  DecimalSum = 3,
  AmountSum = 4, // two decimals
};

// What a column keeps of its cells.
enum class TLxStorage : int {
  None = 0,   // nothing: the cells are drawn from the hooks only
  Shown = 1,  // the values, shown as stored
  Hooked = 2, // the values, shown through CellTextGet
};

// One row of a column table: what defines a column. A row names only what differs from these
// defaults, e.g. {.WidthKind = TLxWidthKind::Weight, .Width = 100, .HeaderText = "Код"}.
struct TLxColLiColumn {
  TLxWidthKind WidthKind = TLxWidthKind::Pixels;
  int Width = 0; // pixels, weight or character count, by WidthKind
  char WidthChar = 0;
  std::string Caption = {}; // the sample measured by the caption kinds; kept only for those
  TLxSortMode SortMode = TLxSortMode::None;
  int ValueType = vtText;
  int ImageAsc = -1, ImageDesc = -1; // header pictures while sorted
  int SortImagePos = ipLeft;
  TLxSortOrder SortOrder = TLxSortOrder::None;
  TLxCaptionSource CaptionSource = TLxCaptionSource::Text;
  std::string HeaderText = {};
  TLxAlign HeaderAlign = TLxAlign::Left;
  int HeaderImage = -1, HeaderImagePos = ipLeft;
  TLxTotalMode TotalMode = TLxTotalMode::None;
  TLxAlign TotalAlign = TLxAlign::Left;
  int TotalImage = -1, TotalImagePos = ipLeft;
  TLxStorage Storage = TLxStorage::None;
  TLxAlign CellAlign = TLxAlign::Left;
  int CellImage = -1, CellImagePos = ipLeft;

  friend bool operator==(const TLxColLiColumn &, const TLxColLiColumn &) = default;
};

// A column of the list: its definition and what the list keeps for it.
struct TLxColLiItem : TLxColLiColumn {
  int Index = -1;   // its place in the list, also the index of its header sections
  int MinWidth = 0; // set when a WeightOverCaption share is narrower than the caption
  TLxSortValues SortValues;
  std::vector<std::string> Values;
  int SectionTop = -1, SectionDown = -1; // the column's sections in the two headers
  TLxColLiItem *Next = nullptr;
};

// A picture to place in a cell or header section.
struct TLxPlacePicture {
  QSize Size;
  int Pos = ipLeft;
  QRect Rect; // where it goes
};

// Hands an object's events to a function (true: the event is consumed).
class TLxEventHook : public QObject {
public:
  TLxEventHook(QObject *Watched, std::function<bool(QEvent *)> Handler);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  std::function<bool(QEvent *)> FHandler;
};

// Adds a control to a host panel at its bottom, above the bottom controls added before it.
void LxPanelBottomAdd(QWidget *Panel, QWidget *Control);

using TLxMeasure = std::function<int(const std::string &Text)>;
// The side of the lists' pictures.
inline constexpr int LxPictureSize = 16;

// Lays out a cell or a header section: the pictures (outer one first when they share a side)
// and the text, which loses characters at its end and gets "..." when it does not fit.
// Answers the text's rectangle; Text becomes the text to draw.
QRect LxCellPlace(const QRect &Area, std::string &Text, TLxAlign Align, TLxPlacePicture *Pictures,
                  int Count, const TLxMeasure &Measure);
// Section widths of the columns from First on in a client width; sets the columns' MinWidth.
// PictureWidth: the least width of a character-count column that draws a cell picture.
// Least: the least section width of each column in chain order (its heading's room), 0 or
// missing for none; a proportional column whose share is narrower keeps it as a kind-4
// column keeps its caption, and the others share what is left.
std::vector<int> LxWidthsCompute(TLxColLiItem *First, int ClientWidth, const TLxMeasure &Measure,
                                 int PictureWidth = 0, const std::vector<int> &Least = {});
// The running total of a column after one more value.
std::string LxTotalAdd(TLxTotalMode TotalMode, const std::string &Total, const std::string &Value);
// The same, the sums read and written by a plug-in's own decimal rules.
std::string LxTotalAdd(TLxTotalMode TotalMode, const std::string &Total, const std::string &Value,
                       const TLxNumRules &Numbers);

class TLxColLi {
public:
  explicit TLxColLi(QWidget *Panel);
  virtual ~TLxColLi();
  TLxColLi(const TLxColLi &) = delete;
  TLxColLi &operator=(const TLxColLi &) = delete;

  int UpdateDepth = 0;
  // A long walk (a reload, a sort) lets the main loop in every this many milliseconds, the
  // first time once it has run that long.
  int YieldMs = 20;
  int PaintLock = 0;
  int HeadersOff = 0;
  // Whether the headers were disabled by the update that counts HeadersOff: a list not on the
  // screen (a hidden editor's) leaves them as they are, as nobody can click them.
  bool HeadersDisabled = false;
  std::function<void(TLxColLi *Sender, int Col, int Row, int &Image)> OnCellImage;

  QPointer<QWidget> Panel;
  QPointer<TLxScrollBox> ScrollBox;
  QFrame *PanelMain;
  TLxHeader *HeaderTop;
  QPointer<QFrame> PanelSearch;
  QLabel *LabelSearch;
  QLineEdit *EditSearch;
  QFrame *PanelSort;
  QProgressBar *GaugeSort;
  TLxHeader *HeaderDown;
  TLxImageList Images;
  TLxColLiItem Columns; // head of the column chain; the list owns the columns after it
  TLxListBox *ListBox;

  std::function<void(TLxColLi *Sender)> OnSelectionChange;
  std::function<void(TLxColLi *Sender, int Row)> OnRowChange, OnRowEnter, OnRowExit;
  std::function<void(TLxColLi *Sender, int Line)> OnLineChange, OnLineEnter, OnLineExit;
  bool CaseSensitive = false;
  // How the sums of the bottom header read and write their values.
  TLxNumRules TotalNumbers = NumRulesStandard;

  int SearchEnableCount = 0;
  int SearchOpenCount = 0;
  int SearchColumnIndex = -1;
  TLxColLiItem *SearchColumn = nullptr;
  std::function<void(TLxColLi *Sender)> OnSearchEditEnter, OnSearchClosed, OnSearchChange;
  std::function<void(TLxColLi *Sender, char &Key)> OnSearchKeyFilter;

  // Columns.
  void ColumnsClear();
  // Replaces the columns by one per row of the table, in table order, numbered from 0, with
  // their header sections and widths.
  void ColumnsSet(std::initializer_list<TLxColLiColumn> Table) {
    ColumnsSet(std::span<const TLxColLiColumn>(Table.begin(), Table.size()));
  }
  // The same from a table an edition keeps (a descriptor's columns).
  void ColumnsSet(std::span<const TLxColLiColumn> Table);
  void HeadersCreate();
  void WidthsCompute();
  // The column whose Index is Col; none when absent.
  TLxColLiItem *ColumnGet(int Col) const;

  // Rows and cells.
  void CellAdd(int Col, const std::string &Text);
  void RowAdd();
  void CellGet(int Col, int Row, const std::string &Default, std::string &Text) const;
  void CellSet(int Col, int Row, const std::string &Text);
  void ItemCellGet(TLxColLiItem *Column, int Row, const std::string &Default, std::string &Text);
  void ItemCellStoredGet(TLxColLiItem *Column, int Row, const std::string &Default,
                         std::string &Text) const;
  void TotalsRecount();
  // The bottom header's text of a column (its total); empty for a column without one.
  std::string TotalGet(int Col) const;
  void LineDelete(int Line);
  virtual void Clear();

  // Selection.
  int LineSelected();
  int RowSelected();
  int RowOfLine(int Line);
  int RowOfLineNoCheck(int Line);
  void LineSelect(int Line);
  void LineSelectInRange(int Line);
  void RowSelect(int Row);
  void SelectionUpdate();

  // Brackets.
  void UpdateBegin();
  void UpdateEnd();
  void DrawLock();
  void DrawUnlock();
  void RepaintBegin();
  void RepaintEnd();
  void HeadersDisable();
  void HeadersEnable();

  void TextShow(const std::string &Text);
  void PanelWidthSet();

  // Sorting and quick search.
  virtual void Sort();
  void HeaderSectionClick(int Section);
  // A sorted column's key of each row a sort orders: Keys[i] of the i-th row, each below Count
  // when the set holds the row's value, written with Digits digits.
  struct TSortKeys {
    std::vector<int> Keys;
    int Count = 0, Digits = 1;
  };
  std::vector<TSortKeys> SortKeysGet(const std::vector<int> &Rows);
  void SortValueAdd(TLxColLiItem *Column, const std::string &Value);
  virtual void SearchEnable();
  virtual void SearchDisable();
  void SearchColumnSet(int Position);
  bool SearchPossible() const;
  bool SearchActive() const { return SearchOpenCount != 0; }
  virtual void SearchOpen(const std::string &Text);
  virtual void SearchClose();
  virtual void SearchCaptionsSet(const std::string &PanelHint, const std::string &LabelCaption,
                                 const std::string &EditHint);
  void SearchEditEnterCall();
  void SearchClosedCall();
  void SearchKeyFilterCall(char &Key);
  void SearchChangeCall();

  // Callers of the events: the event when assigned, the operation otherwise.
  void SelectionChangeCall();
  void LineChangeCall(int Line);
  void RowChangeCall(int Row);
  void LineEnterCall(int Line);
  void RowEnterCall(int Row);
  void LineExitCall(int Line);
  void RowExitCall(int Row);

  // Drawing.
  void HeaderSectionDraw(TLxHeader *Header, int Section, const QRect &Rect);
  // Each answers the section's whole text when it was drawn cut, empty otherwise.
  std::string HeaderTopDraw(TLxColLiItem *Column, const QRect &Rect);
  std::string HeaderDownDraw(TLxColLiItem *Column, const QRect &Rect);
  // The canvas of the draw hooks while a line or a section is drawn.
  QPainter *Canvas() const { return FCanvas; }

  // Cell hooks.
  virtual void CellPaint(int Col, int Row, const QRect &Rect);
  virtual void CellImageGet(int Col, int Row, int &Image);
  virtual void CaptionTranslate(const std::string &Text, std::string &Result);
  virtual void CellTextGet(int Col, int Row, std::string &Text, const std::string &Default);
  virtual void RowDraw(const std::string &LineText, const QRect &Rect);

  virtual void PanelResize();
  virtual void ScrollBoxResize();
  virtual void HeaderSectionResize(TLxHeader *Header, int Section);
  virtual void ListBoxDrawItem(int Index, const QRect &Rect, bool Selected);
  virtual void ListBoxDblClick();
  virtual void ListBoxEnter();
  virtual void ListBoxExit();
  virtual void ListBoxKeyPress(char &Key);
  virtual void ListBoxKeyDown(int &Key, Qt::KeyboardModifiers Shift);
  virtual void SelectionChange(TLxColLi *Sender);
  virtual void RowChange(TLxColLi *Sender, int Row);
  virtual void LineChange(TLxColLi *Sender, int Line);
  virtual void RowEnter(TLxColLi *Sender, int Row);
  virtual void LineEnter(TLxColLi *Sender, int Line);
  virtual void RowExit(TLxColLi *Sender, int Row);
  virtual void LineExit(TLxColLi *Sender, int Line);
  virtual void SearchEditEnter(TLxColLi *Sender);
  virtual void SearchClosed(TLxColLi *Sender);
  virtual void SearchKeyFilter(TLxColLi *Sender, char &Key);
  virtual void SearchChange(TLxColLi *Sender);

  // Text width in the list's font.
  int TextWidth(const std::string &Text) const;

private:
  // The event when assigned, the virtual operation otherwise.
  template <class... A>
  void Raise(const std::function<void(TLxColLi *, A...)> &Event,
             void (TLxColLi::*Operation)(TLxColLi *, A...), A... Args) {
    if (Event)
      Event(this, std::forward<A>(Args)...);
    else
      (this->*Operation)(this, std::forward<A>(Args)...);
  }
  // A new column linked in front of Next; the columns after it are numbered on from Index.
  TLxColLiItem *ColumnAdd(int Index, TLxWidthKind WidthKind, int Width, char WidthChar,
                          const std::string &Caption, TLxSortMode SortMode, int ValueType,
                          int ImageAsc, int ImageDesc, int SortImagePos, TLxSortOrder SortOrder,
                          TLxCaptionSource CaptionSource, const std::string &HeaderText,
                          TLxAlign HeaderAlign, int HeaderImage, int HeaderImagePos,
                          TLxTotalMode TotalMode, TLxAlign TotalAlign, int TotalImage,
                          int TotalImagePos, TLxStorage Storage, TLxAlign CellAlign, int CellImage,
                          int CellImagePos, TLxColLiItem *Next);
  void ImageDraw(int Image, const QRect &Rect);
  // Text and up to two pictures (the outer one first) of a header section.
  std::string SectionContentDraw(const QRect &Rect, std::string Text, TLxAlign Align,
                                 const int (&Image)[2], const int (&Pos)[2]);
  void GaugeStep();
  void MessagesLet(); // lets the main loop work now and then in long walks
  std::vector<std::unique_ptr<TLxColLiItem>> FColumnItems; // every column made since the last clear
  int FGauge = 0;
  unsigned FPumpSteps = 0;
  bool FSortGauge = false; // the running sort shows its gauge once it yields
  QElapsedTimer FPump;
  // Widths measured in FWidthsFont: a paint places the same texts again (and their cut
  // beginnings), and shaping them is most of drawing a list.
  mutable std::unordered_map<std::string, int> FWidths;
  mutable QFont FWidthsFont;
  QPainter *FCanvas = nullptr;
};
