#pragma once
// The list of a packs register over Pachki.LXB, the pack counters kept up to date after every
// card operation. Its columns, the pack record's fields and the pack editor are the register's
// table; the legacy packs' has 18 columns, of which the RSV-1 window reads 3, 7, 9, 11 and 12.
#include "forms/pfr/common/legacy/KardUse.h"
#include "forms/pfr/common/legacy/LegacyEdition.h"
#include "forms/pfr/common/legacy/LegacyListWindow.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pfrlegacy {

struct TKardEditor;

// The columns that other units read by number; the first four are every register's.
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

// A column of a packs register's list and what a pack record shows in it (none: a filler).
struct TKardListColumn {
  using TCell = std::function<std::string(TLxBase &Record)>;
  TLxColLiColumn Column;
  TCell Cell;
};
// The cells of a record's field and of its lock mark ("И" edited, "З" busy).
TKardListColumn::TCell KardKeyCell(const char *Key);
std::string KardLockCell(TLxBase &Record);
// A field's column: a sum (no narrower than " 999999.99 ", its total below), or a text as wide
// as its sample, centred.
TKardListColumn KardSumColumn(const char *Header, const char *Key);
TKardListColumn KardTextColumn(const char *Header, const char *Sample, const char *Key);
// The debt mark's column ("долг", its picture when the pack is a debt pack).
TKardListColumn KardDebtColumn();
// What a packs register's list is: the pack record's fields, the columns (lock, information
// type, category and form first), the columns of the pack number and of the debt mark (-1:
// none), and the pack editor; the columns of the initial and of the corrective marks and of
// the contract (-1: none); the information type a kind cell other than 0 to 2 shows as (-1:
// nothing); and the rule of a pack added.
struct TKardList {
  std::span<const TPackField> Fields;
  std::vector<TKardListColumn> Columns;
  int ColPack, ColDebt;
  const TKardEditor &Editor;
  int ColInitial = KardColInitial, ColCorrective = KardColCorrective, ColContract = KardColContract;
  int32_t KindOther = -1;
  const TPackAddRule &Add = LegacyPackAdd();
};
const TKardList &LegacyKardList();

class TKardView : public TLegacyView {
public:
  TKardView(QWidget *Panel, TLegacyEdition &Edition, const TKardList &List = LegacyKardList());
  ~TKardView() override;

  TLegacyEdition &Edition;
  const TKardList &List;
  std::unique_ptr<TKardUse> Use;
  std::unique_ptr<TLxBVisItJobIt> KardJob;
  // The special mode opens the header editor's fixed fields.
  bool SpecMode = false;

  void ColumnsDefine() override;
  void RecordLoad(TLxBase &Record) override;
  void CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) override;
  void CellImageGet(int Col, int Row, int &Image) override;
  // The register's pack editor; "Разрешить исправление" only in special mode.
  void EditFormCreate(int32_t Kind, TLxForm *&EditForm) override;

  // The pack numbers of every row, in row order.
  std::vector<std::string> PackNumbers();
  // The list's cell of a column, empty for a column it has not (-1).
  std::string CellOf(int Col, int Row) { return Col < 0 ? "" : Cell(Col, Row); }
  // The information type a row shows: 0 to 2, -1 for none.
  int32_t KindShown(int Row);
  void PackNumberMaxSet();

  // Choosing reads the list again; every card operation rescans the numbers.
  void CardChoose() override;
  void CardDone() override { PackNumberMaxSet(); }
};

} // namespace pfrlegacy
