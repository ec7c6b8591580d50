#pragma once
// The edit cycle of a tax declaration window. The window is shown modally with the
// organisation counted on its card; "Сохранить" runs the declaration's check, then stores the
// window's values into the record and writes it while the window is still open: only a
// written declaration closes, and a failed write keeps the window with the user's values.
// Closing with changes that were not saved asks first. The changed mark is set by every
// change the user makes (not while the window itself puts values in, the loading mark) and
// cleared by a save; the edition's activation actions run once, when the window is first
// shown, never again when a dialog it opened closes.
#include "framework/modules/MyDll.h"
#include "framework/ui/LxForm.h"

#include <QPointer>

#include <functional>

class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;
class QTabWidget;
class QPushButton;
class TD060Use;
class TLxBase;

namespace kit {
class TOrgChoice;
}

namespace fns {

// Reads the main record of a declaration at the start of its edit cycle: false, after a box
// that says so, when it is there but cannot be read (defaults saved over it would lose it);
// IsNew when there is none or it was never saved by an editor (it has no "Д_Д").
bool TaxDeclRead(TD060Use &Use, bool &IsNew);

// Where "Сохранить" and "Отменить" stand at the right edge of a declaration's bar: their
// common width from the bar's width and the file button's, "Отменить" CancelGap pixels from
// the edge and "Сохранить" OkGap pixels left of it.
struct TDeclButtonsPlace {
  int (*Width)(int BarWidth, int FileWidth);
  int CancelGap, OkGap;
};
// A third of what the file button leaves, at most 100 pixels; 8 and 4 pixels apart.
extern const TDeclButtonsPlace DeclButtonsByFile;
// Half the bar, at most 110 pixels; 8 pixels apart.
extern const TDeclButtonsPlace DeclButtonsHalves;
class TTaxSender;

// The frame of a tax report window: named "FormD060", captioned Caption, at most Width x Height
// of the screen, the tabs "PageControl1" above the bottom bar, both in the window's layout.
struct TTaxFrame {
  QVBoxLayout *Layout;
  QTabWidget *Pages;
  QHBoxLayout *Bar;
};
TTaxFrame TaxFrameBuild(QWidget &Window, const std::string &Caption, int Width, int Height);
// A tab of a frame's page control; with Scroll its content scrolls inside the tab (the answer
// is then the content's host inside the tab named Name).
QWidget *TaxPageAdd(QTabWidget &Pages, const char *Name, const std::string &Caption,
                    bool Scroll = false);
// The lists of the tabs no longer ask the room of their longest entry (the memo under the tab
// shows that whole), so the window keeps its own width; each drop-down shows every entry whole.
void TaxCombosNarrow(QTabWidget &Pages);

class TTaxDeclEdit : public TLxFormMain {
public:
  explicit TTaxDeclEdit(QWidget *Owner = nullptr);

  // The declaration's check; true when it may be saved.
  std::function<bool()> OnCheck;
  // Stores the window into the record and writes it; true when written.
  std::function<bool()> OnSave;
  // The edition's actions at the first activation (the changed mark is cleared after them).
  std::function<void()> OnFirstActivate;

  // Shows the window modally, the organisation's card counted meanwhile; true when the
  // declaration was written.
  bool EditRun(kit::TOrgChoice &Firm);
  // "Сохранить": focus on Save (so that an edit in progress ends), the check, the write.
  void SaveClick();
  // "Отменить".
  void CancelClick();
  // A typed value was refused as its editor closed (its box's "Вернуться"): "Сохранить" or
  // "Ф&айл", whose press closed the editor, stops there, the focus back on Back.
  void ValueRefused(QWidget *Back);

  bool Modified = false;
  int LoadingDepth = 0;
  void LoadingBegin() { ++LoadingDepth; }
  void LoadingEnd() {
    if (LoadingDepth > 0)
      --LoadingDepth;
  }
  bool Loading() const { return LoadingDepth > 0; }
  // A change by the user.
  void ModifiedSet() {
    if (LoadingDepth == 0)
      Modified = true;
  }
  // A change the window makes in the user's name (a command that computed a value).
  void ModifiedForce() { Modified = true; }

  // "Сохранить" stores the window into Use's main record (Store) and writes it while the window
  // is open; only a written record gives the document the sender's organisation, year, period
  // code, date and correction number.
  void SaveBind(TD060Use &Use, TDocValues &Values, std::function<void(TLxBase &)> Store,
                const TTaxSender &Sender);

  // The window's frame (TaxFrameBuild) captioned "Декларация: " + DocName.
  void FrameBuild(const std::string &DocName, int Width, int Height);
  // A tab of the page control.
  QWidget *PageAdd(const char *Name, const std::string &Caption);
  // The tabs made from here on scroll their content, so that the window fits a small screen.
  bool PagesScroll = false;
  QTabWidget *PageControl1 = nullptr;
  QHBoxLayout *BottomBar = nullptr;

  // The bottom buttons the cycle uses; the edition creates them.
  QPushButton *BitBtnOK = nullptr;
  QPushButton *BitBtnCancel = nullptr;
  // The usual bar of a declaration, placed on Bar after what the edition put there: "Ф&айл"
  // running File, then at the right "Сохранить" and "Отменить" bound to the cycle. Answers
  // the file button.
  QPushButton *DeclBarMake(QBoxLayout *Bar, std::function<void()> File);
  // An edition's button of the bar, standing right after "Ф&айл": Tab goes along the bar as
  // its buttons stand, from "Ф&айл" through it to "Сохранить".
  void BarAfterFile(QPushButton *Button);
  // What the file button runs: the focus on it, the check, then Show (the file window) with
  // the button disabled meanwhile, the focus back on it.
  void FileRun(const std::function<void()> &Show);
  // From now on "Сохранить" and "Отменить" of the bar stand where Place says, placed again
  // whenever the window is shown or resized, instead of following the bar's layout.
  void ButtonsPlaceSet(const TDeclButtonsPlace &Place);
  void ButtonsArrange();

protected:
  void showEvent(QShowEvent *Event) override;
  void resizeEvent(QResizeEvent *Event) override;
  void done(int Result) override;
  void reject() override;

private:
  const TDeclButtonsPlace *FPlace = nullptr;
  QBoxLayout *FBar = nullptr;
  QPushButton *FFile = nullptr;
  bool FActivated = false;
  bool FSaved = false;
  bool FRefused = false;
  QPointer<QWidget> FRefusedBack;
  // True, and the focus back on the refused value, when a value was refused just now.
  bool RefusedStop();
};

} // namespace fns
