#pragma once
// The questionnaire list, the working window of the plug-in: the questionnaires of the
// document's Pachki.LXB with add, edit, delete, unlock and the import from the personnel
// product, and the print, the flat file and the XML file of the pack. While it is shown it
// holds the outside modules DbfAccess07a and AddrDir07a loaded and activated.
#include "forms/pfr-records/PersQuestionnaire06a/AdvFiles.h"
#include "forms/pfr-records/PersQuestionnaire06a/Edition.h"
#include "framework/ui/LxListWindow.h"

#include <vector>

namespace pfrrecords {
class TKardView;
}

namespace adv1 {

class TKardJob;

class TFormKard : public TLxListWindow {
  Q_OBJECT
public:
  explicit TFormKard(TAdvDoc &Doc);
  ~TFormKard() override;

  TAdvDoc &Doc;
  pfrrecords::TKardView *View;
  TKardJob *Job;
  QPushButton *BitBtnAdd, *BitBtnEdit, *BitBtnDel, *BitBtnUnlock, *BitBtnOrdel;
  QPushButton *BButtonRTF, *BitBtnFile, *BitBtnXml;
  TLxListCommand CmdAdd, CmdEdit, CmdDel, CmdUnlock, CmdOrdel;

  // Loads the two outside modules, then shows the list: true when it was closed with Да.
  // A module that is missing is named in its box and the list is not shown.
  bool ExecuteChoose(bool ToolBarShown, bool EditShown, bool ResultShown);

  void ButtonsRefresh(int32_t Kind, bool FromList) override;
  void OKRun() override;
  bool ListPrepare() override;

  // What the two file windows read: the requisites of the parameters, the list's lines.
  TAdvFileInput FileInput();
  // The questionnaires of the list's lines in the order shown, or in the order of their data
  // rows (the order they were loaded in).
  std::vector<TQuestionnaire> Questionnaires(bool InRowOrder = false);

  void BButtonRTFClick();
  void BitBtnFileClick();
  void BitBtnXmlClick();
  void MenuEditOrdelClick();

protected:
  bool event(QEvent *Event) override;

private:
  TLineRead LineRead(int32_t Line, TQuestionnaire &Card);
  void Framed(const std::function<void()> &Work);
};

} // namespace adv1
