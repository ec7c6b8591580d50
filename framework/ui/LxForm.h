#pragma once
// Base windows of the suite and the image list of the owner-drawn lists.
#include <QDialog>
#include <QObject>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

class QKeyEvent;
class QPixmap;
class QLayout;
class QPushButton;
class QStatusBar;

// A window tied to the module clone it works for and to the item it edits.
class TLxForm : public QDialog {
  Q_OBJECT
public:
  explicit TLxForm(QWidget *Owner = nullptr);
  ~TLxForm() override;

  int Clone = -1;   // the module clone the window works for
  int Kind = -1;    // kind of the edited item (catalogues: KindCard or KindGroup)
  std::string Code; // code of the edited item

  // Card list views call it after each change of selection, with the list's tag.
  virtual void ButtonsUpdate(int ListTag);

  // From now on the window sees every key pressed in its controls before they do: KeyPreview
  // gets the control and the key and answers true when it took the key.
  void KeyPreviewEnable();

  // A window that asks to open maximised covers the screen before it shows (showMaximized
  // included), so it does where no window manager maximises it.
  void setVisible(bool visible) override;

protected:
  // Esc and the window frame answer Cancel, the platform's result for a window closed so.
  void reject() override;
  // A key that a control did not take goes on to its parents and is previewed again there,
  // so a preview that leaves a key must leave everything as it found it.
  virtual bool KeyPreview(QWidget *Control, QKeyEvent *Event);
  // The focus to the control after Control in tab order.
  void FocusNext(QWidget *Control);
  // The control with the focus leaves it; a destructor calls it first, while every control
  // that the leave handlers touch is still there.
  void FocusRelease();

private:
  QObject *FKeyPreview = nullptr;
};

// Hands the application's hint (the status tip of the control under the mouse) to OnHint.
class TLxApplicationEvents : public QObject {
  Q_OBJECT
public:
  explicit TLxApplicationEvents(QObject *Owner);
  ~TLxApplicationEvents() override;
  std::string Hint; // the application's current hint
  std::function<void()> OnHint;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

// The suite's look: a bold 8-point sans-serif font and a status bar showing the hints.
class TLxFormMain : public TLxForm {
  Q_OBJECT
public:
  explicit TLxFormMain(QWidget *Owner = nullptr);
  ~TLxFormMain() override;

  // Whether this window shows the application's hint: by default while it is the active one.
  virtual bool HintShowAllowed();
  virtual void ApplicationEventsHint();

  TLxApplicationEvents *ApplicationEventsLx;
  QStatusBar *StatusBarLx;

protected:
  void resizeEvent(QResizeEvent *event) override;
};

// Fonts that TLxFormMain looks for, in order of preference.
extern const std::vector<std::string> LxFormFontNames;
// The first of LxFormFontNames found among the installed families (compared without case),
// spelt as the list of installed families spells it; empty when none is installed.
std::string LxFormFontChoose(const std::vector<std::string> &installed);
// Gives a window that font, 8 points and bold; it keeps its own when none is installed.
void LxFormFontSet(QWidget *form);

// Whether the key press types Key, a cp1251 character (no Ctrl or Alt held), as a preview
// tells its keys apart.
bool KeyTyped(const QKeyEvent *Event, char Key);

// Shows Text on the status line of the TLxFormMain that Within is or lies on; nothing when it
// lies on none.
void StatusLineShow(QWidget *Within, const std::string &Text);

// Sets a control's hint: shown as its tool tip and, in a TLxFormMain, in the status bar.
void HintSet(QWidget *control, const std::string &hint);

// Enter pressed on the focused button presses it (not the window's default button).
void LxButtonTakesEnter(QPushButton *Button);

// A named, hinted button of a window; Enter presses it only when it is made the default.
QPushButton *LxButtonMake(QWidget *Parent, const char *Name, const std::string &Caption,
                          const std::string &Hint);
// The same, placed next in Layout.
QPushButton *LxButtonAdd(QWidget *Parent, QLayout *Layout, const char *Name,
                         const std::string &Caption, const std::string &Hint = {});

// The bottom panel of a card editor, "PanelButtons": "Сохранить" (BitBtnOK, the default)
// closes Form with OK when Save answers true, "Отменить" (BitBtnCancel) closes it with Cancel.
QWidget *LxSaveCancelPanel(QDialog *Form, std::function<bool()> Save);
// The same with "Отменить" CancelRight pixels from the panel's right edge (4 above).
QWidget *LxSaveCancelPanelAt(QDialog *Form, std::function<bool()> Save, int CancelRight);

// "Description|patterns|..." as the name filters of a file dialog. The patterns, separated by
// ";", go without blanks into the last brackets, where the dialog reads them.
QStringList LxFileFilters(const std::string &Filter);

// A chain of numbered bitmaps with their transparent colours behind a head entry.
class TLxImageList {
public:
  struct ImageEntry {
    int Index = -1;
    QPixmap *Bitmap = nullptr;
    bool Owned = false; // the entry frees its bitmap
    int TransparentColor = 0;
    ImageEntry *Next = nullptr;
  };

  TLxImageList() = default;
  ~TLxImageList();
  TLxImageList(const TLxImageList &) = delete;
  TLxImageList &operator=(const TLxImageList &) = delete;

  // Frees every entry after the head.
  void Clear();
  // A new entry before Next; the chain from Next on is renumbered Index + 1, Index + 2, ...
  // Lists are built last entry first and then linked behind Head.
  ImageEntry *ImageAdd(int Index, QPixmap *Bitmap, bool Owned, int TransparentColor,
                       ImageEntry *Next);
  // The first entry after the head with this index; none and 0 for -1 or an unknown index.
  void ImageGet(int Index, QPixmap *&Bitmap, int &TransparentColor) const;

  ImageEntry Head;
};
