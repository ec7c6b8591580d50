#pragma once
// The list of a section-6 pack register: one row a pack card, the lock and type marks drawn
// from images, the pack-number counter recomputed after each card operation. TIhodView and
// TKrktView are one view; the corrective one has the column Доначислено more. The calculation
// window reads the columns and bottom totals by position.
#include "forms/pfr/common/legacy/LegacyListWindow.h"
#include "forms/pfr/common/section6/RegisterJob.h"

#include <memory>
#include <string>

namespace pfr {

enum TRegisterColumn : int {
  RegColLock = 0,
  RegColType = 1, // the number of packs below it
  RegColPack = 2,
  RegColSum = 3,
  RegColAccrued = 4,
  RegColCount = 5,
  RegColAdditional = 6, // corrective view only
};

enum TRegisterImage : int {
  RegImageNormal = pfrlegacy::ImageNormal,
  RegImageEdit = pfrlegacy::ImageEdit,
  RegImageBusy = pfrlegacy::ImageBusy,
  RegImageDebt = 5,
  RegImageInitial = 6, // then corrective 7, cancelling 8
};

class TRegisterView : public pfrlegacy::TLegacyView {
public:
  TRegisterView(QWidget *Panel, TSection6Edition &Edition, const TRegisterTable &Table);
  ~TRegisterView() override;

  TSection6Edition &Edition;
  std::unique_ptr<TRegisterUse> Use;
  std::unique_ptr<TRegisterJob> RegisterJob;
  bool SpecMode = false;

  bool Corrective() const { return Use->Corrective; }
  void ColumnsDefine() override;
  void RecordLoad(TLxBase &Record) override;
  void CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) override;
  void CellImageGet(int Col, int Row, int &Image) override;
  void EditFormCreate(int32_t Kind, TLxForm *&EditForm) override;

  // PackNumberMax := the larger of PackNumberBase and the highest listed number.
  void PackNumberMaxSet();
  void CardChoose() override;
  // The card operations of the list with the register's log lines.
  void CardAdd();
  void CardEdit();
  void CardDone() override { PackNumberMaxSet(); }
};

class TIhodView : public TRegisterView {
public:
  TIhodView(QWidget *Panel, TSection6Edition &Edition) : TRegisterView(Panel, Edition, IhodTable) {}
};
class TKrktView : public TRegisterView {
public:
  TKrktView(QWidget *Panel, TSection6Edition &Edition) : TRegisterView(Panel, Edition, KrktTable) {}
};

} // namespace pfr
