#include "forms/pfr/common/legacy/KardView.h"

#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/KardJob.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxForm.h"

#include <QCheckBox>
#include <algorithm>
#include <span>

namespace pfrlegacy {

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

TKardView::TKardView(QWidget *Panel, TLegacyEdition &Edition)
    : TLegacyView(Panel), Edition(Edition), Use(std::make_unique<TKardUse>()),
      KardJob(std::make_unique<TKardJob>(Edition)) {
  KardJob->Use = Use.get();
  KardJob->VisIt = this;
  Job = KardJob.get();
}

TKardView::~TKardView() { Job = nullptr; }

void TKardView::ColumnsDefine() {
  const auto sum = [](const char *Header) {
    return LegacyMoneyColumn(Header, " 999999.99 ", false, vtDecimal);
  };
  const auto caption = [](const char *Header, const char *Sample) {
    return TLxColLiColumn{.WidthKind = TLxWidthKind::Caption,
                          .Caption = Sample,
                          .HeaderText = Header,
                          .HeaderAlign = TLxAlign::Center,
                          .Storage = TLxStorage::Shown,
                          .CellAlign = TLxAlign::Center};
  };
  const std::vector<TLxColLiColumn> table = {
      LegacyLockColumn(),
      LegacyKindColumn(),
      LegacyCategoryColumn(),
      caption("Тип формы", "ШШШШШШ"),
      caption("Тип договора", "гражданско-правовой"),
      LegacyKindCountColumn("исх.", false),
      LegacyKindCountColumn("кор.", true),
      sum("Стр.н"),
      sum("Стр.у"),
      sum("Нак.н"),
      sum("Нак.у"),
      LegacyPersonsColumn(),
      LegacyPackColumn(),
      {.WidthKind = TLxWidthKind::Caption,
       .Caption = "долг",
       .HeaderText = "долг",
       .HeaderAlign = TLxAlign::Center,
       .Storage = TLxStorage::Hooked,
       .CellAlign = TLxAlign::Center},
      sum("Сумма"),
      sum("До предела"),
      sum("Сверх предела"),
      {.Width = 10},
  };
  ColumnsApply(table);
}

void TKardView::RecordLoad(TLxBase &Record) {
  const std::string code = Record.FieldGet("К", "");
  if (code.empty())
    return;
  const int32_t kind = PackKindOfText(Record.FieldGet("СВД", ""));
  ItemCode.EntryAdd(0, code);
  CellAdd(KardColLock, CardLockLetter(Record, ""));
  CellAdd(KardColKind, StrOfInt(kind));
  CellAdd(KardColCategory, Record.FieldGet("КАТ", ""));
  CellAdd(KardColForm, Record.FieldGet("ФРМ", ""));
  CellAdd(KardColContract, Record.FieldGet("ДГВ", ""));
  CellAdd(KardColInitial, kind == 0 ? "1" : " ");
  CellAdd(KardColCorrective, kind > 0 ? "1" : " ");
  CellAdd(KardColInsAccrued, Record.FieldGet("СНЧ", ""));
  CellAdd(KardColInsPaid, Record.FieldGet("СУП", ""));
  CellAdd(KardColFundAccrued, Record.FieldGet("ННЧ", ""));
  CellAdd(KardColFundPaid, Record.FieldGet("НУП", ""));
  CellAdd(KardColCount, Record.FieldGet("КОЛ", ""));
  CellAdd(KardColPack, Record.FieldGet("ПАЧ", ""));
  CellAdd(KardColDebt, Record.FieldGet("Долг", ""));
  CellAdd(KardColIncome, Record.FieldGet("ЧК", ""));
  CellAdd(KardColIncomeBelow, Record.FieldGet("ЧдК", ""));
  CellAdd(KardColIncomeAbove, Record.FieldGet("ЧхК", ""));
  RowAdd();
}

void TKardView::CellTextGet(int Col, int Row, std::string &Text, const std::string &) {
  Text.clear();
  if (Col != KardColKind)
    return;
  static const char *const shown[] = {"ИСХ", "КОР", "ОТМ"};
  const int32_t kind = IntOfStr(Cell(KardColKind, Row));
  if (kind >= 0 && kind <= 2)
    Text = shown[kind];
}

void TKardView::CellImageGet(int Col, int Row, int &Image) {
  TLegacyView::CellImageGet(Col, Row, Image);
  if (Col == KardColLock) {
    const std::string lock = Cell(KardColLock, Row);
    Image = lock == "И" ? KardImageEdit : lock == "З" ? KardImageBusy : KardImageNormal;
  } else if (Col == KardColKind) {
    const int32_t kind = IntOfStr(Cell(KardColKind, Row));
    Image = kind >= 0 && kind <= 2 ? KardImageInitial + kind : -1;
  } else if (Col == KardColDebt)
    Image = Cell(KardColDebt, Row).empty() ? -1 : KardImageDebt;
}

void TKardView::EditFormCreate(int32_t, TLxForm *&EditForm) {
  auto *form = new TFormKardJob(Edition);
  form->Use = Use.get();
  form->CheckBoxEn->setEnabled(SpecMode);
  EditForm = form;
}

std::vector<std::string> TKardView::PackNumbers() {
  std::vector<std::string> numbers;
  const int lines = ListBox->Lines.Count();
  for (int row = 0; row < lines; ++row)
    numbers.push_back(Cell(KardColPack, row));
  return numbers;
}

void TKardView::PackNumberMaxSet() { PackNumbersScan(PackNumbers(), Edition.Report()); }

void TKardView::CardChoose() {
  TLegacyView::CardChoose();
  Use->StampSeen.Clear();
  ChangesCheck();
  PackNumberMaxSet();
}

} // namespace pfrlegacy
