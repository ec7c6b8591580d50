/*
 * Shows the cards of a pack as a table and connects it with the card file access and the edit job.
 * ColumnsDefine and RecordLoad are a pair: the first lays out the columns by edition and pack
 * type, the second fills the same positions from one card. Both depend on Use->InfoType through
 * Other(), so the pack's context has to be set before the columns are defined, and a change of
 * type needs them defined again. The lock and dismissed columns carry letters in the store but
 * show images.
 */
#include "forms/pfr/common/section6/CrimView.h"

#include "forms/common/RowStore.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"

namespace pfr {

namespace {

// Base of the other column kinds: callers take the result and change single members. Sample is the
// caption text that goes with the width mode, not a heading; Sorted only sets the initial order.
TLxColLiColumn Text(const char *Header, const char *Sample, bool Sorted) {
  return {.WidthKind = TLxWidthKind::WeightOverCaption,
          .Width = 10,
          .Caption = Sample,
          .SortMode = TLxSortMode::AscendingOrOff,
          .ImageAsc = pfrlegacy::ImageAsc,
          .ImageDesc = pfrlegacy::ImageDesc,
          .SortOrder = Sorted ? TLxSortOrder::Ascending : TLxSortOrder::None,
          .HeaderText = Header,
          .HeaderAlign = TLxAlign::Center,
          .Storage = TLxStorage::Shown};
}

// A text column with a sum in the footer; the sample amount stands for the expected width.
TLxColLiColumn Money(const char *Header) {
  TLxColLiColumn c = Text(Header, "999999.99", false);
  c.TotalMode = TLxTotalMode::AmountSum;
  c.TotalAlign = TLxAlign::Right;
  c.CellAlign = TLxAlign::Right;
  return c;
}

// Goes through a floating-point number, so it serves display only; the adding before it is done on
// the number strings.
std::string TwoDecimals(const std::string &Text) {
  return StrTrim(StrOfFloat(2, FloatOfStr(Text)));
}

} // namespace

TCrimView::TCrimView(QWidget *Panel, pfr::TSection6Edition &Edition)
    : TLegacyView(Panel), Edition(Edition),
      Use(std::make_unique<pfr::TCrimUse>(Edition.Table.CrimFields)),
      CrimJob(std::make_unique<pfr::TCrimJob>()) {
  // The job gets plain pointers to the access and to this view, and the base class one to the job;
  // the view keeps ownership of both objects.
  CrimJob->Use = Use.get();
  CrimJob->VisIt = this;
  Job = CrimJob.get();
}

// The members are destroyed before the base class part, so the base's pointer to the job is
// cleared while the job still exists.
TCrimView::~TCrimView() { Job = nullptr; }

void TCrimView::ColumnsDefine() {
  TLxColLiColumn n = Text("N", "0000", true);
  n.WidthKind = TLxWidthKind::Caption;
  n.ValueType = vtInteger;
  n.TotalMode = TLxTotalMode::Rows;
  n.TotalAlign = Edition.Table.CountRight ? TLxAlign::Right : TLxAlign::Center;
  n.CellAlign = TLxAlign::Center;
  // The order must follow TCrimColumn, since RecordLoad and the register address the columns by
  // number.
  std::vector<TLxColLiColumn> table = {
      {.Width = 16, .Storage = TLxStorage::Hooked, .CellImage = pfrlegacy::ImageNormal},
      n,
      Text("Фамилия", "ШШШШШШШШШ", true),
      Text("Имя", "ШШШШШШШ", true),
      Text("Отчество", "ШШШШШШШШ", true),
      Text("СНИЛС", "000-000-000 00", false),
      Money("Сумма"),
      Money("База"),
      Money("Договор"),
      Money("Превышение"),
      Money("Начислено"),
  };
  // These two come before the dismissed mark and move it from column 11 to 13, as
  // DismissedColumn() reckons.
  if (Other()) {
    table.push_back(Money("Прежнее"));
    table.push_back(Money("Доначислено"));
  }
  if (Edition.Table.Dismissed) {
    TLxColLiColumn fired = Text("Уволен", "Уволен", false);
    fired.WidthKind = TLxWidthKind::Caption;
    fired.TotalMode = TLxTotalMode::Rows;
    fired.Storage = TLxStorage::Hooked;
    fired.CellAlign = TLxAlign::Center;
    table.push_back(fired);
  }
  table.push_back({.Width = 10});
  ColumnsApply(table);
}

void TCrimView::RecordLoad(TLxBase &Record) {
  const std::string code = Record.FieldGet("К", "");
  // A record without a code leaves before anything is added, so codes and rows stay in step.
  if (code.empty())
    return;
  ItemCode.EntryAdd(0, code);
  CellAdd(CrimColLock, CardLockLetter(Record, ""));
  CellAdd(CrimColN, Record.FieldGet("ТБН", ""));
  CellAdd(CrimColFam, Record.FieldGet("ФАМ", ""));
  CellAdd(CrimColIm, Record.FieldGet("ИМЯ", ""));
  CellAdd(CrimColOt, Record.FieldGet("ОТЧ", ""));
  CellAdd(CrimColSnils, Record.FieldGet("СНИЛС", ""));
  // The quarter's sums of every category row, by kind: total, base, contracts, excess.
  TRowGroup group;
  for (const char *k : pfr::CategoryKeys)
    group.Keys.push_back({k});
  TRowStore rows(group);
  rows.Load(Record);
  static const char *const kinds[] = {"В", "Б", "Д", "Х"};
  // Adds months 1 to 3 over all category rows and leaves the earlier months (УВп and its like)
  // out. Two categories with В of 100, 200, 300 and 10, 0, 0 show 610.00. The order of kinds must
  // match columns 6 to 9, because the column is CrimColSum + k.
  for (int k = 0; k < 4; ++k) {
    std::string total;
    const std::string key = std::string("У") + kinds[k];
    for (int r = 0; r < rows.Count(); ++r)
      total = NumStrAdd(total, NumStrSum3(rows.Value(r, key + "1"), rows.Value(r, key + "2"),
                                          rows.Value(r, key + "3")));
    CellAdd(CrimColSum + k, TwoDecimals(total));
  }
  CellAdd(CrimColAccrued, TwoDecimals(Record.FieldGet("НАЧ", "")));
  // The same condition as in ColumnsDefine; if they differed, cells would be filled for columns
  // that are not there.
  if (Other()) {
    CellAdd(CrimColEarlier, Record.FieldGet("Нпр", ""));
    CellAdd(CrimColAdditional, Record.FieldGet("Ндо", ""));
  }
  if (Edition.Table.Dismissed)
    CellAdd(DismissedColumn(), Record.FieldGet("Ъув", ""));
  RowAdd();
}

// Blanks the text it is asked for; the stored letters stay readable through Cell, from which
// CellImageGet picks the image.
void TCrimView::CellTextGet(int, int, std::string &Text, const std::string &) { Text.clear(); }

// The base class answers first and only two columns override it. DismissedColumn() is -1 in an
// edition without the mark, hence the test that Col is not negative. A blank mark gives image -1.
void TCrimView::CellImageGet(int Col, int Row, int &Image) {
  TLegacyView::CellImageGet(Col, Row, Image);
  if (Col == CrimColLock) {
    const std::string lock = Cell(CrimColLock, Row);
    Image = lock == "И"   ? pfrlegacy::ImageEdit
            : lock == "З" ? pfrlegacy::ImageBusy
                          : pfrlegacy::ImageNormal;
  } else if (Col >= 0 && Col == DismissedColumn())
    Image = StrTrim(Cell(Col, Row)).empty() ? -1 : pfrlegacy::ImageBusy;
}

void TCrimView::EditFormCreate(int32_t, TLxForm *&EditForm) {
  auto *form = new pfr::TFormCrimJob(Edition);
  // The form borrows the view's card access and is held to the pack's information type.
  form->CardUse = Use.get();
  form->InfoTypeLock(Use->InfoType);
  EditForm = form;
}

void TCrimView::EditFormFree(int32_t Kind, TLxForm *&EditForm) {
  // The borrowed access is taken back before the base class disposes of the form; a form of
  // another type passes through untouched.
  if (auto *form = dynamic_cast<pfr::TFormCrimJob *>(EditForm))
    form->CardUse = nullptr;
  TLegacyView::EditFormFree(Kind, EditForm);
}

} // namespace pfr
