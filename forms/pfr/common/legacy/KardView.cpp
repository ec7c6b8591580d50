/*
 * Shows a packs register as a list and opens its editor. A TKardList pairs each column with a
 * function that makes its cell text; RecordLoad runs these functions for a record, and the drawing
 * hooks and the number scan later read the stored cells back instead of the file. The view owns
 * the register access and the card job and links them in its constructor. Choosing a card also
 * refreshes the highest pack numbers in the edition's report.
 */
#include "forms/pfr/common/legacy/KardView.h"

#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/KardJob.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxForm.h"

#include <QCheckBox>
#include <algorithm>
#include <span>

namespace pfrlegacy {

// Debt packs are told by their prefix and numbered apart, the number starting at byte 4. With base
// "10", plain packs "7" and "12" give 12, and "7" alone gives 10. The debt maximum has no base: it
// is 0 when no debt pack is listed.
void PackNumbersScan(const std::vector<std::string> &Numbers, pfr::TPfrReport &Report) {
  int32_t plain = 0, debt = 0;
  for (const std::string &n : Numbers)
    if (n.compare(0, 4, pfr::DebtPackPrefix) != 0)
      plain = std::max(plain, IntOfStr(n));
    else
      debt = std::max(debt, IntOfStr(n.substr(4)));
  Report.PackNumberMax = StrOfInt(std::max(IntOfStr(Report.PackNumberBase), plain));
  Report.DebtPackNumberMax = StrOfInt(debt);
}

TKardListColumn::TCell KardKeyCell(const char *Key) {
  // The lambda keeps the pointer, not the text, so Key must live as long as the column; string
  // literals do.
  return [Key](TLxBase &Record) { return Record.FieldGet(Key, ""); };
}

std::string KardLockCell(TLxBase &Record) { return CardLockLetter(Record, ""); }

TKardListColumn KardSumColumn(const char *Header, const char *Key) {
  return {LegacyMoneyColumn(Header, " 999999.99 ", false, vtDecimal), KardKeyCell(Key)};
}

TKardListColumn KardTextColumn(const char *Header, const char *Sample, const char *Key) {
  // Sample is there for the column's width and Header is the text of its head, so a wide value can
  // stand under a short head.
  return {{.WidthKind = TLxWidthKind::Caption,
           .Caption = Sample,
           .HeaderText = Header,
           .HeaderAlign = TLxAlign::Center,
           .Storage = TLxStorage::Shown,
           .CellAlign = TLxAlign::Center},
          KardKeyCell(Key)};
}

TKardListColumn KardDebtColumn() {
  // The cell keeps the stored mark, but CellTextGet blanks its text; CellImageGet shows an image
  // when the cell is not empty.
  return {{.WidthKind = TLxWidthKind::Caption,
           .Caption = "долг",
           .HeaderText = "долг",
           .HeaderAlign = TLxAlign::Center,
           .Storage = TLxStorage::Hooked,
           .CellAlign = TLxAlign::Center},
          KardKeyCell("Долг")};
}

namespace {

const auto Key = KardKeyCell;

// Unknown texts give -1, which leaves both count columns of the list blank; types 1 and 2 both
// count under "кор.".
int32_t KindOf(TLxBase &Record) { return PackKindOfText(Record.FieldGet("СВД", "")); }

} // namespace

const TKardList &LegacyKardList() {
  // The order of the columns is the numbering of the cells: ПАЧ lands in cell 12 and Долг in 13.
  // Inserting a column shifts those after it, so the KardCol constants must be kept in step. The
  // last column has no cell function and stays unfilled. The list is static because the view and
  // its job hold references into it.
  static const TKardList list{
      .Fields = PackFields(),
      .Columns =
          {
              {LegacyLockColumn(), KardLockCell},
              {LegacyKindColumn(), [](TLxBase &R) { return StrOfInt(KindOf(R)); }},
              {LegacyCategoryColumn(), Key("КАТ")},
              KardTextColumn("Тип формы", "ШШШШШШ", "ФРМ"),
              KardTextColumn("Тип договора", "гражданско-правовой", "ДГВ"),
              {LegacyKindCountColumn("исх.", TLxSortMode::Ascending, TLxSortOrder::None),
               [](TLxBase &R) -> std::string { return KindOf(R) == 0 ? "1" : " "; }},
              {LegacyKindCountColumn("кор.", TLxSortMode::Ascending, TLxSortOrder::Ascending),
               [](TLxBase &R) -> std::string { return KindOf(R) > 0 ? "1" : " "; }},
              KardSumColumn("Стр.н", "СНЧ"),
              KardSumColumn("Стр.у", "СУП"),
              KardSumColumn("Нак.н", "ННЧ"),
              KardSumColumn("Нак.у", "НУП"),
              {LegacyPersonsColumn(), Key("КОЛ")},
              {LegacyPackColumn(), Key("ПАЧ")},
              KardDebtColumn(),
              KardSumColumn("Сумма", "ЧК"),
              KardSumColumn("До предела", "ЧдК"),
              KardSumColumn("Сверх предела", "ЧхК"),
              {{.Width = 10}, nullptr},
          },
      .ColPack = KardColPack,
      .ColDebt = KardColDebt,
      .Editor = LegacyKardEditor()};
  return list;
}

TKardView::TKardView(QWidget *Panel, TLegacyEdition &Edition, const TKardList &List)
    : TLegacyView(Panel), Edition(Edition), List(List),
      Use(std::make_unique<TKardUse>(List.Fields, List.Add)),
      KardJob(std::make_unique<TKardJob>(Edition, List.Editor)) {
  // The job gets plain pointers to the register access and to this view, and both are set before
  // the base class receives the job.
  KardJob->Use = Use.get();
  KardJob->VisIt = this;
  Job = KardJob.get();
}

// KardJob is destroyed before the base class destructor runs; clearing Job keeps that destructor
// from meeting a dangling pointer.
TKardView::~TKardView() { Job = nullptr; }

void TKardView::ColumnsDefine() {
  std::vector<TLxColLiColumn> table;
  for (const TKardListColumn &c : List.Columns)
    table.push_back(c.Column);
  ColumnsApply(table);
}

void TKardView::RecordLoad(TLxBase &Record) {
  const std::string code = Record.FieldGet("К", "");
  // A record without a code gets no row, since its row could not be led back to a card.
  if (code.empty())
    return;
  ItemCode.EntryAdd(0, code);
  // Cells go in by their column index, so a column without a function is skipped without shifting
  // its neighbours.
  for (size_t col = 0; col < List.Columns.size(); ++col)
    if (List.Columns[col].Cell)
      CellAdd(int(col), List.Columns[col].Cell(Record));
  RowAdd();
}

int32_t TKardView::KindShown(int Row) {
  // "1" gives 1, while "-1", stored for an unknown text, falls back to the list's KindOther. A
  // negative result means that neither text nor image is shown.
  const std::string cell = Cell(KardColKind, Row);
  const int32_t kind = IntOfStr(cell);
  // An empty cell is a type the register does not know.
  return !cell.empty() && kind >= 0 && kind <= 2 ? kind : List.KindOther;
}

void TKardView::CellTextGet(int Col, int Row, std::string &Text, const std::string &) {
  Text.clear();
  if (Col != KardColKind)
    return;
  // The type is used as an index here, so a list's KindOther must not exceed 2.
  static const char *const shown[] = {"ИСХ", "КОР", "ОТМ"};
  const int32_t kind = KindShown(Row);
  if (kind >= 0)
    Text = shown[kind];
}

void TKardView::CellImageGet(int Col, int Row, int &Image) {
  TLegacyView::CellImageGet(Col, Row, Image);
  if (Col == KardColLock)
    Image = LockImage(Row);
  else if (Col == KardColKind) {
    const int32_t kind = KindShown(Row);
    // The three type images must follow one another in the order of the types: a cancelling pack,
    // 2, takes KardImageInitial + 2.
    Image = kind >= 0 ? KardImageInitial + kind : -1;
  } else if (Col == List.ColDebt)
    Image = Cell(List.ColDebt, Row).empty() ? -1 : KardImageDebt;
}

void TKardView::EditFormCreate(int32_t, TLxForm *&EditForm) {
  TPackEditor *form = List.Editor.Make(Edition);
  // Use is null while Make runs, so an editor's constructor must not touch it; Make must also have
  // created CheckBoxEn, used on the next line.
  form->Use = Use.get();
  form->CheckBoxEn->setEnabled(SpecMode);
  EditForm = form;
}

std::vector<std::string> TKardView::PackNumbers() {
  std::vector<std::string> numbers;
  const int lines = ListBox->Lines.Count();
  // The numbers come from the rows now in the list, so a pack not yet loaded is not counted.
  for (int row = 0; row < lines; ++row)
    numbers.push_back(Cell(List.ColPack, row));
  return numbers;
}

void TKardView::PackNumberMaxSet() { PackNumbersScan(PackNumbers(), Edition.Report()); }

void TKardView::CardChoose() {
  TLegacyView::CardChoose();
  // The stamp is forgotten before ChangesCheck so that the last state seen cannot pass for the
  // current one. The maxima are taken last because they are read from the rows.
  Use->StampSeen.Clear();
  ChangesCheck();
  PackNumberMaxSet();
}

} // namespace pfrlegacy
