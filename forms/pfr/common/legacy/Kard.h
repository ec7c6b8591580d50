#pragma once
// The window of the packs register of one document: the packs of Pachki.LXB with the pack
// header editor, the person list of a pack with its totals written back into the pack, the
// refresh of every pack's totals, and the pack file operations (copy, split by 200, save,
// restore as corrective or cancelling, copy of the person file in the special mode). The
// register's table says where its buttons stand and how its commands differ; the legacy
// packs' is the default.
#include "forms/pfr/common/legacy/KardView.h"
#include "forms/pfr/common/legacy/LegacyEdition.h"
#include "forms/pfr/common/legacy/LegacyListWindow.h"
#include "forms/pfr/common/legacy/PackFiles.h"
#include "forms/pfr/common/legacy/PackService.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace pfrlegacy {

class TPackListWindow;
struct TKardWindow;
const TKardWindow &LegacyKardWindow();
// The legacy packs register of the calculations: as the 2013 one, but "Копировать" without a
// hint and its end logged once every pack is recounted.
const TKardWindow &CalcKardWindow();

class TFormKard : public TLegacyRegisterWindow {
  Q_OBJECT
public:
  explicit TFormKard(TLegacyEdition &Edition, QWidget *Owner = nullptr,
                     const TKardWindow &Window = LegacyKardWindow());
  ~TFormKard() override;

  TLegacyEdition &Edition;
  const TKardWindow &Window;
  TKardView *View;
  QPushButton *BitBtnSave = nullptr, *BitBtnRest = nullptr, *BitBtnOpen = nullptr,
              *BitBtnCopy = nullptr, *BitBtnSplit200 = nullptr;
  QPushButton *BitBtnNext = nullptr; // on an edition whose person lists carry the next period
  // The persons' debts the person lists gather for the next period; the import's picker of a
  // list opened from here marks the persons found in them.
  TDebtLists Debts;
  QLabel *LabelADV62 = nullptr, *LabelPach = nullptr, *LabelProgress;

  // The three parts shown or hidden, then the window modally when the list reloaded.
  int ExecuteShow(bool ToolBar, bool Result, bool Edit);
  // Choosing on, then ExecuteShow; whether the window closed with OK (no command does).
  bool ExecuteChoose(bool ToolBar, bool Result, bool Edit);
  // Opens the person list of the row's pack and writes its totals into the pack record once
  // the list read its file. Silent: the list closes by itself as soon as it is shown.
  // With NextPeriod, the list asks, prepares the pack for the next period by itself and adds
  // its debts to Debts; then true when it did so for every card.
  virtual bool PackWork(int Row, bool SilentRun, bool DebtQuestion, bool NextPeriod = false);
  // "След. период": refused while a corrective or cancelling pack is listed; else every pack
  // in the order shown is prepared through its person list, the debts gathered afresh. The
  // closing box says the user may go on only when every pack was prepared; else it names
  // those that were not. True in that first case.
  bool NextPeriodClick();

  // The pack file operations of the selected pack.
  void PackCopyRun();
  void PackSplitRun();
  void PackSaveRun();
  virtual void PackRestoreRun();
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
  // The end of a pack command inside its frame: the list read again where the table says so.
  void CommandEnd();
};

// A pack command's button: on the edit panel at Top, or on the result panel (Top 0).
struct TKardButton {
  QPushButton *TFormKard::*Button;
  const char *Name;
  std::string Caption;
  int Top;
  std::string Hint;
};

// The split's button ("по 200") at Top, under the name its form gives it.
TKardButton KardSplitButton(int Top, const char *Name = "BitBtnSplit200");
// The legacy packs' buttons: save, restore and the person file's copy on the edit panel, copy
// and split on the result panel.
const std::vector<TKardButton> &LegacyKardButtons();

// What a packs register's window is: its list, its pack buttons in their order, the packs the
// split and the copy take, and how its commands end. Each edition decides every rule.
struct TKardWindow {
  const TKardList &List;
  std::vector<TKardButton> Buttons;
  const TPackKind &Kind;
  // The labels of the ADV-6-2 inventory's pack on the edit panel.
  bool InventoryLabels;
  // Each pack command reads the list again with the pack it started from selected, and the
  // split, the copy and the restore recount every pack even when they made none.
  bool CommandsReload;
  // The save dialog of "Открыть папку".
  std::string PersonFileFilter, PersonFileExt;
  // "Копировать" and "по 200" take only a pack of initial information or of none.
  bool CopyInitialOnly;
  // The hint of the result panel's "Выход"; empty for none.
  std::string CancelHint;
  // The period group under the list shows the selected pack's period read-only (its boxes and
  // year in the window's colours, neither clicked nor typed into) rather than disabled.
  bool PeriodGroupReadOnly;
  // "Копировать" logs its end inside the command, before the recount of every pack; off, once
  // every pack is recounted.
  bool CopyEndInFrame;
};

} // namespace pfrlegacy
