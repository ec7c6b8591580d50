#pragma once
// The card list window of a section-6 pack: the person cards (TCrimView) with the card
// commands, the pack check before the pack's file and print, and the periods-of-service and
// address modules loaded for the time it is shown. A register runs it through PackOpen.
#include "forms/pfr/common/legacy/LegacyListWindow.h"
#include "forms/pfr/common/legacy/PackList.h"
#include "forms/pfr/common/section6/CardPasses.h"
#include "forms/pfr/common/section6/CrimView.h"
#include "forms/pfr/common/section6/PackStatement.h"
#include "forms/pfr/common/section6/PackWindow.h"

#include <functional>
#include <string>

class QLabel;
class QLineEdit;

namespace pfr {

class TFormCrim : public pfrlegacy::TLegacyListWindow, public pfr::TPackWindow {
  Q_OBJECT
public:
  explicit TFormCrim(pfr::TSection6Edition &Edition, QWidget *Owner = nullptr);
  ~TFormCrim() override;

  pfr::TSection6Edition &Edition;
  TCrimView *View;
  // Whether the list read its card file: only then its totals are the pack's.
  bool Loaded = false;

  QPushButton *BitBtnNext, *BitBtnPredZap, *BitBtnStagZap, *BitBtnImport, *BitBtnZap, *BitBtnRenum,
      *BitBtnPrnVed, *BButtonRTF, *BitBtnXml;
  QLabel *LabelRenum, *LabelProgress;
  QLineEdit *EditRenum;
  // The text export and the missing-names search only where the edition's menu has them.
  QAction *MenuServToRan, *MenuServSave = nullptr, *MenuServFindFIOKrkt = nullptr;
  // The pack's file writer, run by "XML-фа&йл" once the pack check passed; CrimXmlWrite
  // unless replaced.
  std::function<void(TFormCrim &)> OnXmlWrite;

  pfr::TCrimUse &CardUse() override { return *View->Use; }
  void CaptionSet(const std::string &Caption) override;
  bool ExecuteEdit(bool ToolBar, bool Result, bool Edit) override;
  std::string Total(int Column) const override { return View->TotalGet(Column); }
  // The modules loaded, the window shown modally when its card file can be used, a pack of
  // more than 200 cards reported, the modules released; true when the list was loaded.
  bool ExecuteShow(bool ToolBar, bool Result, bool Edit);
  // Duplicate insurance numbers, empty 6.4 of a non-cancelling pack, more than 200 cards:
  // false at the first the user stops at, or after all found.
  bool PackCheck();
  void BitBtnXmlClick();
  // Section 6 of the calculation form for every card, after the pack check, into
  // <pack>_R6.rtf of the document folder, shown in the viewer; the lines whose card could not
  // be read are named afterwards.
  void BButtonRTFClick();
  // The pack statement into <pack>Ved.rtf, shown in the viewer.
  void BitBtnPrnVedClick();
  // The pages of the cards in the order shown, into an open document; Unread gets the lines
  // (from 1) whose card could not be read.
  void Section6RtfWrite(TRtfPage &Page, std::vector<int> &Unread);
  // The list's rows in the order shown.
  std::vector<int> RowsShown() const;
  // What the pack statement reads of this window.
  pfr::TPackStatementData PackStatementData();
  // The commands over every card: a pass after its question, the clean-up, the renumbering;
  // each names the cards it left alone because another user has them open.
  void CardPassClick(TCardPass Pass);
  void BitBtnZapClick();
  void BitBtnRenumClick();
  // The persons of the personnel product into the pack's cards.
  void BitBtnImportClick();
  // The pack's persons into a text file for the monthly report.
  void MenuServSaveClick();
  // The persons of the corrective packs that this pack lacks.
  void MenuServFindFIOKrktClick();

  void ButtonsRefresh(int32_t Kind, bool FromList) override;
  void OKRun() override { View->CardChoose(); }
  bool ListPrepare() override;

protected:
  void showEvent(QShowEvent *event) override;

private:
  pfrlegacy::TPackModules FModules;
  // Writes a document into <pack> + Ending of the document folder and shows it.
  void PrintRun(const char *Ending, const std::function<void(TRtfPage &)> &Write);
};

// The pack's file (TCrimXml) over the cards in the order the list shows them.
void CrimXmlWrite(TFormCrim &Window);

} // namespace pfr
