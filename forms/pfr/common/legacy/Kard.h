#pragma once
// The window of the legacy packs register of one document: the packs of Pachki.LXB with the
// pack header editor, the person list of a pack with its totals written back into the pack,
// the refresh of every pack's totals, and the pack file operations (copy, split by 200, save,
// restore as corrective or cancelling, copy of the person file in the special mode).
#include "forms/pfr/common/legacy/KardView.h"
#include "forms/pfr/common/legacy/LegacyEdition.h"
#include "forms/pfr/common/legacy/LegacyListWindow.h"
#include "forms/pfr/common/legacy/PackFiles.h"

#include <array>
#include <functional>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace pfrlegacy {

struct TDebtLists;

class TPackListWindow;

class TFormKard : public TLegacyRegisterWindow {
  Q_OBJECT
public:
  explicit TFormKard(TLegacyEdition &Edition, QWidget *Owner = nullptr);

  TLegacyEdition &Edition;
  TKardView *View;
  QPushButton *BitBtnSave, *BitBtnRest, *BitBtnOpen, *BitBtnCopy, *BitBtnSplit200;
  QLabel *LabelAdv, *LabelPach, *LabelProgress;

  // The three parts shown or hidden, then the window modally when the list reloaded.
  int ExecuteShow(bool ToolBar, bool Result, bool Edit);
  // Choosing on, then ExecuteShow; whether the window closed with OK (no command does).
  bool ExecuteChoose(bool ToolBar, bool Result, bool Edit);
  // Opens the person list of the row's pack and writes its totals into the pack record once
  // the list read its file. Silent: the list closes by itself as soon as it is shown.
  // With NextPeriod, the list prepares the pack for the next period by itself and adds its
  // debts there.
  void PackWork(int Row, bool SilentRun, bool DebtQuestion, TDebtLists *NextPeriod = nullptr);

  // The pack file operations of the selected pack.
  void PackCopyRun();
  void PackSplitRun();
  void PackSaveRun();
  void PackRestoreRun();
  void PersonFileCopyRun();

  void ButtonsRefresh(int32_t Kind, bool FromList) override;
  void OKRun() override { View->CardChoose(); }
  void ItemChosenHandle(int Row, int32_t Kind, const std::string &Code) override;

protected:
  TLegacyView &RegisterView() override;
  TKardUse &RegisterUse() override;
  void PackNumbersScan() override;
  void SpecModeSet(bool On) override;
  void PackOpenSilent(int Row) override { PackWork(Row, true, false); }
  // The selected pack as the file operations take it; false for none.
  bool Source(TPackSource &Source);
};

} // namespace pfrlegacy
