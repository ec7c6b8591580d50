/*
 * Shows the cards of a record file as a list and runs the operations on them, with columns, keys
 * and editor taken from the edition. RecordLoad stores a card's code, lock letter and field texts;
 * the cell hooks later turn the stored letter into a picture and the stored texts into computed
 * ones. The Card methods call the base view's item operations and pass the resulting kind and code
 * to FormItemSet.
 */
#include "forms/pfr-records/common/older07/KardView07.h"

#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "framework/ui/LxForm.h"

#include <span>

namespace pfrrecords {

TLxColLiColumn KardColumn(const char *Header, int Weight, bool Sorted) {
  return {.WidthKind = TLxWidthKind::Weight,
          .Width = Weight,
          .SortMode = TLxSortMode::AscendingOrOff,
          .ImageAsc = ppAsc,
          .ImageDesc = ppDesc,
          .SortOrder = Sorted ? TLxSortOrder::Ascending : TLxSortOrder::None,
          .HeaderText = Header,
          .HeaderAlign = TLxAlign::Center,
          .Storage = TLxStorage::Shown};
}

TLxColLiColumn KardNumberColumn(const char *Header, int Weight, bool Sorted) {
  TLxColLiColumn c = KardColumn(Header, Weight, Sorted);
  // Integer comparison puts 9 before 10, which sorting as text would reverse.
  c.ValueType = vtInteger;
  return c;
}

TLxColLiColumn KardComputedColumn(const char *Header, int Weight, bool Sorted) {
  TLxColLiColumn c = KardColumn(Header, Weight, Sorted);
  c.Storage = TLxStorage::Hooked;
  return c;
}

// The picture given here is the starting one; CellImageGet replaces it by the card's lock letter.
TLxColLiColumn KardStateColumn() {
  return {.Width = 16, .Storage = TLxStorage::Hooked, .CellImage = ppNormal};
}

TLxColLiColumn KardSpacerColumn() { return {.Width = 10}; }

TKardView::TKardView(QWidget *Panel, TKardViewEdition Edition_,
                     std::unique_ptr<TLxBVisItJobIt> Job_)
    : TLxBVisIt(Panel), Edition(std::move(Edition_)), KardJob(std::move(Job_)) {
  if (!Edition.Totals) {
    HeaderDown->setEnabled(false);
    HeaderDown->hide();
  }
  // The job and the view point at each other. KardJob owns the object, and Job is the base class's
  // plain pointer to it.
  KardJob->VisIt = this;
  Job = KardJob.get();
}

// KardJob is freed before the base destructor runs, so the base pointer is cleared first and
// cannot be left pointing at the freed job.
TKardView::~TKardView() { Job = nullptr; }

void TKardView::ColumnsDefine() {
  TextShow("Ожидайте...");
  UpdateBegin();
  ColumnsSet(std::span<const TLxColLiColumn>(Edition.Columns));
  UpdateEnd();
}

// A record without a code adds no row. Otherwise the code goes into ItemCode and the cells are
// gathered before RowAdd; Keys[0] lands in column 1, because column 0 holds the lock letter.
void TKardView::RecordLoad(TLxBase &Record) {
  const std::string code = Record.FieldGet("К", "");
  if (code.empty())
    return;
  ItemCode.EntryAdd(0, code);
  CellAdd(0, CardLockLetter(Record, ""));
  for (size_t k = 0; k < Edition.Keys.size(); ++k)
    CellAdd(int(k + 1), Record.FieldGet(Edition.Keys[k], ""));
  RowAdd();
}

// Column 0 gives no text, so its stored letter stays hidden behind the picture.
void TKardView::CellTextGet(int Col, int Row, std::string &Text, const std::string &) {
  std::string stored;
  if (Edition.CellText && Col != 0) {
    CellGet(Col, Row, "", stored);
    Text = Edition.CellText(Col, stored);
  } else
    Text.clear();
}

void TKardView::CellImageGet(int Col, int Row, int &Image) {
  TLxBVisIt::CellImageGet(Col, Row, Image);
  if (Col != 0)
    return;
  std::string lock;
  CellGet(0, Row, "", lock);
  Image = lock == "И" ? ppEdit : lock == "З" ? ppBusy : ppNormal;
}

void TKardView::ListBoxDblClick() {
  TLxBVisIt::ListBoxDblClick();
  CardChoose();
}

// ChooseOn can only narrow the base view's answer: set to false it forbids choosing, set to true
// it leaves the decision to the base.
bool TKardView::ChooseAllowed(int32_t Kind) { return TLxBVisIt::ChooseAllowed(Kind) && ChooseOn; }

void TKardView::EditFormCreate(int32_t Kind, TLxForm *&EditForm) {
  if (Edition.EditFormMake)
    EditForm = Edition.EditFormMake();
  else
    TLxBVisIt::EditFormCreate(Kind, EditForm);
}

void TKardView::CardChoose() {
  int32_t kind = -1;
  std::string code;
  if (ItemChoose(kind, code))
    FormItemSet(kind, code);
}

void TKardView::CardAdd() {
  std::string code;
  int32_t error = 0;
  if (ItemAddForm(0, code, error))
    FormItemSet(0, code);
}

// Edit, delete and unlock differ only in the base method passed in. The kind and code the action
// leaves go to the window without a test of its result, unlike in CardChoose and CardAdd.
void TKardView::CardRun(bool (TLxBVisIt::*Action)(int32_t &, std::string &, int32_t &)) {
  int32_t kind = -1, error = 0;
  std::string code;
  (this->*Action)(kind, code, error);
  FormItemSet(kind, code);
}

void TKardView::CardEdit() { CardRun(&TLxBVisIt::ItemEdit); }
void TKardView::CardDelete() { CardRun(&TLxBVisIt::ItemDelete); }
void TKardView::CardUnlock() { CardRun(&TLxBVisIt::ItemUnlock); }

} // namespace pfrrecords
