#include "forms/pfr/common/section6/RegisterView.h"

#include "forms/pfr/common/legacy/KardView.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"

#include <QCheckBox>

namespace pfr {

TRegisterView::TRegisterView(QWidget *Panel, TSection6Edition &Edition, const TRegisterTable &Table)
    : TLegacyView(Panel), Edition(Edition), Use(std::make_unique<TRegisterUse>(Table)),
      RegisterJob(std::make_unique<TRegisterJob>(Edition)) {
  RegisterJob->Use = Use.get();
  RegisterJob->VisIt = this;
  Job = RegisterJob.get();
}

TRegisterView::~TRegisterView() { Job = nullptr; }

void TRegisterView::ColumnsDefine() {
  const auto sum = [](const char *Header, const char *Sample, TLxTotalMode Total) {
    return TLxColLiColumn{.WidthKind = TLxWidthKind::WeightOverCaption,
                          .Width = Total == TLxTotalMode::IntegerSum ? 5 : 10,
                          .Caption = Sample,
                          .ValueType = Total == TLxTotalMode::IntegerSum ? vtInteger : vtText,
                          .HeaderText = Header,
                          .HeaderAlign = TLxAlign::Center,
                          .TotalMode = Total,
                          .TotalAlign = TLxAlign::Right,
                          .Storage = TLxStorage::Shown,
                          .CellAlign = TLxAlign::Right};
  };
  std::vector<TLxColLiColumn> table = {
      {.Width = 16, .Storage = TLxStorage::Hooked, .CellImage = RegImageNormal},
      {.WidthKind = TLxWidthKind::Caption,
       .Caption = "ШШШШШ",
       .TotalMode = TLxTotalMode::Rows,
       .Storage = TLxStorage::Hooked},
      {.WidthKind = TLxWidthKind::WeightOverCaption,
       .Width = 5,
       .Caption = "999999",
       .SortMode = TLxSortMode::AscendingOrOff,
       .ImageAsc = pfrlegacy::ImageAsc,
       .ImageDesc = pfrlegacy::ImageDesc,
       .SortOrder = TLxSortOrder::Ascending,
       .HeaderText = "Пачка",
       .HeaderAlign = TLxAlign::Center,
       .Storage = TLxStorage::Shown,
       .CellAlign = TLxAlign::Center},
      sum("Сумма", " 999999.99 ", TLxTotalMode::DecimalSum),
      sum("Начислено", " 999999.99 ", TLxTotalMode::DecimalSum),
      sum("Кол-во", "999", TLxTotalMode::IntegerSum),
  };
  if (Corrective())
    table.push_back(sum("Доначислено", " 999999.99 ", TLxTotalMode::DecimalSum));
  table.push_back({.Width = 10});
  ColumnsApply(table);
}

void TRegisterView::RecordLoad(TLxBase &Record) {
  const std::string code = Record.FieldGet("К", "");
  if (code.empty())
    return;
  int32_t type = pfrlegacy::PackKindOfText(Record.FieldGet("СВД", ""));
  if (!Corrective() && type != 0)
    type = -1;
  ItemCode.EntryAdd(0, code);
  CellAdd(RegColLock, CardLockLetter(Record, ""));
  CellAdd(RegColType, StrOfInt(type));
  CellAdd(RegColPack, Record.FieldGet("ПАЧ", ""));
  CellAdd(RegColSum, Record.FieldGet("СУМ", ""));
  CellAdd(RegColAccrued, Record.FieldGet("НАЧ", ""));
  CellAdd(RegColCount, Record.FieldGet("КОЛ", ""));
  if (Corrective())
    CellAdd(RegColAdditional, Record.FieldGet("Ндо", ""));
  RowAdd();
}

void TRegisterView::CellTextGet(int Col, int Row, std::string &Text, const std::string &) {
  Text.clear();
  static const char *const shown[] = {"ИСХ", "КОР", "ОТМ"};
  const std::string cell = Cell(RegColType, Row);
  const int32_t type = IntOfStr(cell);
  if (Col == RegColType && !cell.empty() && type >= 0 && type <= 2)
    Text = shown[type];
}

void TRegisterView::CellImageGet(int Col, int Row, int &Image) {
  TLegacyView::CellImageGet(Col, Row, Image);
  if (Col == RegColLock) {
    const std::string lock = Cell(RegColLock, Row);
    Image = lock == "И" ? RegImageEdit : lock == "З" ? RegImageBusy : RegImageNormal;
  } else if (Col == RegColType) {
    const int32_t type = IntOfStr(Cell(RegColType, Row));
    Image = type >= 0 && type <= 2 ? RegImageInitial + type : -1;
  }
}

void TRegisterView::EditFormCreate(int32_t, TLxForm *&EditForm) {
  TFormRegisterJob *form = Corrective()
                               ? static_cast<TFormRegisterJob *>(new TFormKrktJob(Edition))
                               : static_cast<TFormRegisterJob *>(new TFormIhodJob(Edition));
  form->Use = Use.get();
  form->CheckBoxEn->setEnabled(SpecMode);
  EditForm = form;
}

void TRegisterView::PackNumberMaxSet() {
  int32_t m = 0;
  for (int row = 0; row < ListBox->Lines.Count(); ++row)
    m = std::max(m, IntOfStr(Cell(RegColPack, row)));
  TPfrReport &report = Edition.Report();
  report.PackNumberMax = StrOfInt(std::max(m, IntOfStr(report.PackNumberBase)));
}

void TRegisterView::CardAdd() {
  LogWrite(0, "Добавление пачки...");
  TLegacyView::CardAdd();
  LogWrite(0, "Добавление пачки завершено");
}

void TRegisterView::CardEdit() {
  // The register logs the edit by its own two lines only.
  LogWrite(0, "Исправление пачки...");
  ItemRemembered(&TLxBVisIt::ItemEdit);
  CardDone();
  LogWrite(0, "Исправление пачки завершено");
}

void TRegisterView::CardChoose() {
  TLegacyView::CardChoose();
  Use->StampSeen.Clear();
  ChangesCheck();
  PackNumberMaxSet();
}

} // namespace pfr
