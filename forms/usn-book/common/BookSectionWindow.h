#pragma once
// The list windows of the book's sections: a list of cards with the commands close, add, edit,
// delete and unlock in the main menu, the tool bar, the edit panel and the list's pop-up menu,
// and the print "Доку&мент" in the bottom panel. Sections 1, 5 and 4 show their period list
// (TFormBook, TFormTorg, TFormRaz4: one window over the section's table), Section 2 its list of
// objects (TFormRash, RashCard.h).
//
// The period windows load their list and select the last row read whenever they become active
// (also again after each of their own dialogs); Section 2's window gives its list the focus
// and announces the row it keeps.
#include "forms/usn-book/common/BookEdition.h"
#include "framework/ui/LxListWindow.h"

#include <functional>
#include <memory>
#include <string>

class TLxBUseIt;
class TRtfPage;

namespace usnbook {

class TPeriodTotalsView;
struct TEntrySection;

// What a section's window decides by its form: the print always enabled, or only with a row
// selected; the first load selecting the last row read, or none; the print holding the whole
// window (the search closed, the list off and read again after it), or only its own button.
struct TBookSectionRules {
  bool PrintNeedsRow;
  bool SelectLast;
  bool PrintHoldsList;
};

class TBookSectionWindow : public TLxListWindow {
  Q_OBJECT
public:
  TBookSectionWindow(const TBookDoc &Doc, std::string PrintSuffix, TBookSectionRules Rules);

  const TBookDoc &Doc;
  QPushButton *BitBtnAdd, *BitBtnEdit, *BitBtnDel, *BitBtnUnlock, *BitBtnPrint;
  TLxListCommand CmdAdd, CmdEdit, CmdDel, CmdUnlock;
  // The card file of the list (not owned).
  TLxBUseIt *Use = nullptr;
  // How the section's window works where the sections' forms word it apart.
  const TBookSectionRules Rules;

  // The add command of the section; none: a card of kind 0 through the list. Edit, delete
  // and unlock run the list's jobs on the selected row.
  std::function<void()> OnAdd;
  // The print's document.
  std::function<void(TRtfPage &Page)> OnPrint;

  // Shows the three parts as asked, then the window modally when its card file can be used;
  // the modal result, mrNone when it was not shown.
  int ExecuteShow(bool ToolBar, bool Result, bool Edit);
  // Writes the print and hands it to the viewer; a print that holds the list reads it again
  // afterwards.
  void Print();

  void ButtonsRefresh(int32_t Kind, bool FromList) override;
  bool ListPrepare() override;

protected:
  using TItemJob = bool (TLxBVisIt::*)(int32_t &, std::string &, int32_t &);
  void ItemRun(TItemJob Job);
  // The list's pictures: the two sort glyphs, a normal, an edited and a busy card.
  void CardPicturesFill(TLxBVisIt &View);
  bool event(QEvent *event) override;

private:
  std::string FPrintSuffix;
  bool FLoaded = false;
  bool FActivating = false;
};

// The period windows of Sections 1, 5 and 4 over their section's table.
class TFormPeriod : public TBookSectionWindow {
  Q_OBJECT
public:
  TFormPeriod(const TBookDoc &Doc, const TEntrySection &Section, std::string PrintSuffix,
              TBookSectionRules Rules, std::function<void(TRtfPage &, TFormPeriod &)> Writer);
  TPeriodTotalsView *View;
};

// Section 1 ("_R1.rtf"), Section 5 ("_R5.rtf") and Section 4 ("_R4.rtf").
std::unique_ptr<TFormPeriod> FormBookMake(const TBookDoc &Doc);
std::unique_ptr<TFormPeriod> FormTorgMake(const TBookDoc &Doc);
std::unique_ptr<TFormPeriod> FormRaz4Make(const TBookDoc &Doc);

} // namespace usnbook
