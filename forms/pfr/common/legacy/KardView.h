#pragma once
// The list of the legacy packs register: 18 columns over Pachki.LXB, the pack counters kept
// up to date after every card operation. The RSV-1 window reads columns 3, 7, 9, 11 and 12.
#include "forms/pfr/common/legacy/KardUse.h"
#include "forms/pfr/common/legacy/LegacyEdition.h"
#include "forms/pfr/common/legacy/LegacyListWindow.h"

#include <memory>
#include <string>
#include <vector>

namespace pfrlegacy {

// The columns that other units read by number.
enum TKardColumn : int {
  KardColLock = 0,
  KardColKind = 1,
  KardColCategory = 2,
  KardColForm = 3,
  KardColContract = 4,
  KardColInitial = 5,
  KardColCorrective = 6,
  KardColInsAccrued = 7,
  KardColInsPaid = 8,
  KardColFundAccrued = 9,
  KardColFundPaid = 10,
  KardColCount = 11,
  KardColPack = 12,
  KardColDebt = 13,
  KardColIncome = 14,
  KardColIncomeBelow = 15,
  KardColIncomeAbove = 16,
};

// Pictures of the register's image list, by index.
enum TKardImage : int {
  KardImageAsc = ImageAsc,
  KardImageDesc = ImageDesc,
  KardImageNormal = ImageNormal,
  KardImageEdit = ImageEdit,
  KardImageBusy = ImageBusy,
  KardImageDebt = 5,
  KardImageInitial = 6,
};

// The highest-number scan over the pack numbers of a register: PackNumberMax becomes the
// larger of PackNumberBase and the highest plain number, DebtPackNumberMax the highest N of
// the debt packs "Dolg" + N (case-sensitive: "dolg3" is a plain pack numbered 0).
void PackNumbersScan(const std::vector<std::string> &Numbers, pfr::TPfrReport &Report);

class TKardView : public TLegacyView {
public:
  TKardView(QWidget *Panel, TLegacyEdition &Edition);
  ~TKardView() override;

  TLegacyEdition &Edition;
  std::unique_ptr<TKardUse> Use;
  std::unique_ptr<TLxBVisItJobIt> KardJob;
  // The special mode opens the header editor's fixed fields.
  bool SpecMode = false;

  void ColumnsDefine() override;
  void RecordLoad(TLxBase &Record) override;
  void CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) override;
  void CellImageGet(int Col, int Row, int &Image) override;
  // The pack header editor over the register; "Разрешить исправление" only in special mode.
  void EditFormCreate(int32_t Kind, TLxForm *&EditForm) override;

  // The pack numbers of every row, in row order.
  std::vector<std::string> PackNumbers();
  void PackNumberMaxSet();

  // Choosing reads the list again; every card operation rescans the numbers.
  void CardChoose() override;
  void CardDone() override { PackNumberMaxSet(); }
};

} // namespace pfrlegacy
