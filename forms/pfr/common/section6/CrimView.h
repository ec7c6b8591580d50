#pragma once
// The person cards of one pack as a list: lock mark, N, names, СНИЛС, the quarter's sums of
// section 6.4, the accrued contributions, for corrective and cancelling packs the earlier and
// additional sums, and the dismissed mark where the edition's card has it. The register reads the
// footer by position: 1 the cards, 7 the base, 10 the accrued, 12 the additional contributions.
#include "forms/pfr/common/legacy/LegacyListWindow.h"
#include "forms/pfr/common/section6/CrimJob.h"
#include "forms/pfr/common/section6/CrimUse.h"

#include <memory>

namespace pfr {

enum TCrimColumn : int {
  CrimColLock = 0,
  CrimColN = 1,
  CrimColFam = 2,
  CrimColIm = 3,
  CrimColOt = 4,
  CrimColSnils = 5,
  CrimColSum = 6,
  CrimColBase = 7,
  CrimColContract = 8,
  CrimColExcess = 9,
  CrimColAccrued = 10,
  CrimColEarlier = 11,    // corrective and cancelling packs
  CrimColAdditional = 12, // corrective and cancelling packs
};

class TCrimView : public pfrlegacy::TLegacyView {
public:
  TCrimView(QWidget *Panel, pfr::TSection6Edition &Edition);
  ~TCrimView() override;

  pfr::TSection6Edition &Edition;
  std::unique_ptr<pfr::TCrimUse> Use;
  std::unique_ptr<pfr::TCrimJob> CrimJob;

  // The pack has the earlier and additional sums.
  bool Other() const { return Use->InfoType == 1 || Use->InfoType == 2; }
  // The dismissed mark's column: 13 with the two extra columns, else 11; -1 in an edition
  // whose card has no dismissed mark.
  int DismissedColumn() const { return !Edition.Table.Dismissed ? -1 : Other() ? 13 : 11; }

  void ColumnsDefine() override;
  void RecordLoad(TLxBase &Record) override;
  void CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) override;
  void CellImageGet(int Col, int Row, int &Image) override;
  void EditFormCreate(int32_t Kind, TLxForm *&EditForm) override;
  void EditFormFree(int32_t Kind, TLxForm *&EditForm) override;
};

} // namespace pfr
