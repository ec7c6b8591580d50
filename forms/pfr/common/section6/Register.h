#pragma once
// The window of a section-6 pack register: TFormIhod the initial packs, TFormKrkt the
// corrective and cancelling ones, one frame over the register's table. The packs are added,
// edited, deleted and unlocked here; "Работа с пачкой" opens a pack's cards in the edition's
// pack window (PackOpen) and writes the list's totals back into the pack card.
#include "forms/pfr/common/legacy/LegacyListWindow.h"
#include "forms/pfr/common/section6/RegisterView.h"

#include <array>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace pfrlegacy {
class TFormKard;
}

namespace pfr {

class TFormKrkt;

class TFormRegister : public pfrlegacy::TLegacyListWindow {
  Q_OBJECT
public:
  TFormRegister(TSection6Edition &Edition, const TRegisterTable &Table, QWidget *Owner = nullptr);

  TSection6Edition &Edition;
  TRegisterView *View;
  // Pages of the printed calculation before this register's forms; set by the main window.
  int32_t PagesBefore = 0;
  // The initial register's references to the legacy and corrective registers, handed to the
  // pack window while the main window shows this one.
  pfrlegacy::TFormKard *KardForm = nullptr;
  TFormKrkt *KrktForm = nullptr;

  QPushButton *BitBtnSave, *BitBtnRest, *BitBtnMerge, *BitBtnSaveAs, *BitBtnNext;
  QPushButton *BitBtnSplit200, *BitBtnCopy;
  QLabel *LabelProgress;
  QAction *MenuServSpec, *MenuServUpdate;

  bool Corrective() const { return View->Corrective(); }
  // The register file usable (made with its system record when missing) and the list read
  // again; the initial register stamps its packs with the report's type, year and period.
  bool ListReload();
  int ExecuteShow(bool ToolBar, bool Result, bool Edit);
  // Choosing on, then ExecuteShow; whether the window closed with OK.
  bool PackSelect(bool ToolBar, bool Result, bool Edit);
  // Opens the row's pack in the pack window and writes its totals back when the window
  // loaded its list; Refresh: the window closes itself once loaded. True when written.
  bool PackOpen(int Row, bool Refresh);
  // Every pack through its window, so the pack cards hold fresh totals.
  void PacksRefresh();

  // The pack services on the pack under the cursor (merge: on every pack in list order),
  // each inside the command frame; those that make packs refresh every pack afterwards.
  void PackSplitRun();
  void PackCopyRun();
  void PacksMergeRun();
  void PackSaveRun();
  void PackRestoreRun();
  void PackSaveAsRun();

  void ButtonsRefresh(int32_t Kind, bool FromList) override;
  void OKRun() override { View->CardChoose(); }
  void ItemChosenHandle(int Row, int32_t Kind, const std::string &Code) override;
  bool ListPrepare() override { return ListReload(); }
  void done(int Result) override;

private:
  // The selected pack's register card; false without one.
  bool Selected(struct TRegisterPack &Pack);
  // The frame's end for the services that make packs: the counter and every pack's totals.
  void PacksFollow();
};

class TFormIhod : public TFormRegister {
  Q_OBJECT
public:
  explicit TFormIhod(TSection6Edition &Edition, QWidget *Owner = nullptr)
      : TFormRegister(Edition, IhodTable, Owner) {}
};
class TFormKrkt : public TFormRegister {
  Q_OBJECT
public:
  explicit TFormKrkt(TSection6Edition &Edition, QWidget *Owner = nullptr)
      : TFormRegister(Edition, KrktTable, Owner) {}
};

} // namespace pfr
