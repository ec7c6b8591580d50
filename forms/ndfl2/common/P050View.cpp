#include "forms/ndfl2/common/P050View.h"

#include "framework/output/Peop.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"

namespace ndfl2 {

// ---- TP050Job ---------------------------------------------------------------------------------

void TP050Job::RecordNew(int32_t, TLxBase &Record, TLxForm *Form, bool) {
  if (auto *editor = dynamic_cast<TP050Editor *>(Form))
    editor->RecordNew(Record);
}

void TP050Job::RecordToForm(int32_t, TLxBase &Record, TLxForm *Form, bool) {
  if (auto *editor = dynamic_cast<TP050Editor *>(Form))
    editor->RecordToForm(Record);
}

void TP050Job::FormToRecord(int32_t, TLxBase &Record, TLxForm *Form, bool) {
  if (auto *editor = dynamic_cast<TP050Editor *>(Form))
    editor->FormToRecord(Record);
}

int TP050Job::FormAuto(int32_t, TLxForm *Form, bool) {
  auto *editor = dynamic_cast<TP050Editor *>(Form);
  if (!editor || !SourceRecord)
    return mrCancel;
  editor->FormAuto(*SourceRecord, ImportSources);
  return mrOK;
}

// ---- TP050View --------------------------------------------------------------------------------

namespace {

enum TCol : int {
  cState,
  cNumber,
  cSurname,
  cName,
  cPatronymic,
  cBorn,
  cINN,
  cDocument,
  cRate,
  cIncome,
  cTaxable,
  cComputed,
  cAdvance,
  cWithheld,
  cDebt,
  cPlus,
  cMinus,
  cTN,
  cCorrection,
  cEnd
};

TLxColLiColumn Sortable(TLxColLiColumn C, bool Ascending = false) {
  C.SortMode = TLxSortMode::AscendingOrOff;
  C.ImageAsc = p5Asc;
  C.ImageDesc = p5Desc;
  C.HeaderAlign = TLxAlign::Center;
  if (Ascending)
    C.SortOrder = TLxSortOrder::Ascending;
  return C;
}

TLxColLiColumn Weighted(int Weight, const char *Header, int Type, TLxAlign Align,
                        TLxTotalMode Total = TLxTotalMode::None) {
  return Sortable({.WidthKind = TLxWidthKind::Weight,
                   .Width = Weight,
                   .ValueType = Type,
                   .HeaderText = Header,
                   .TotalMode = Total,
                   .TotalAlign = Align,
                   .Storage = TLxStorage::Shown,
                   .CellAlign = Align});
}

TLxColLiColumn Sampled(const char *Sample, const char *Header, int Type, TLxAlign Align,
                       TLxStorage Storage = TLxStorage::Shown, bool Ascending = false,
                       TLxTotalMode Total = TLxTotalMode::None) {
  return Sortable({.WidthKind = TLxWidthKind::Caption,
                   .Caption = Sample,
                   .ValueType = Type,
                   .HeaderText = Header,
                   .TotalMode = Total,
                   .TotalAlign = Align,
                   .Storage = Storage,
                   .CellAlign = Align},
                  Ascending);
}

// The rows' fields of the person, by column.
const std::pair<int, const char *> PersonFields[] = {
    {cNumber, "ФН"}, {cSurname, "ФФ"}, {cName, "ФИ"}, {cPatronymic, "ФО"},
    {cBorn, "ФДр"},  {cINN, "ФИНН"},   {cTN, "ФTN"},  {cCorrection, "Nk"}};

} // namespace

std::string P050Debt(const std::string &Computed, const std::string &Advance,
                     const std::string &Withheld) {
  const std::string owed =
      NumStrCompareSigned(Computed, Advance) > 0 ? NumStrSub(Computed, Advance) : "0";
  return NumStrSub(owed, Withheld);
}

TP050View::TP050View(QWidget *Panel, const TP050Dictionary &Dictionary, TP050EditorMake EditorMake)
    : TLxBVisIt(Panel), FUse(std::make_unique<TP050Use>(Dictionary)),
      FJob(std::make_unique<TP050Job>()), FEditorMake(std::move(EditorMake)) {
  FJob->VisIt = this;
  FJob->Use = FUse.get();
  Job = FJob.get();
}

TP050View::~TP050View() {
  Job = nullptr;
  FUse.reset();
  FJob.reset();
}

void TP050View::ColumnsDefine() {
  TextShow("Ожидайте...");
  UpdateBegin();
  ColumnsSet({
      {.WidthKind = TLxWidthKind::Pixels,
       .Width = 16,
       .Storage = TLxStorage::Hooked,
       .CellImage = p5Normal},
      Sampled(" 000 ", "N", vtInteger, TLxAlign::Right, TLxStorage::Shown, true,
              TLxTotalMode::Rows),
      [] {
        TLxColLiColumn c = Weighted(20, "Фамилия", vtText, TLxAlign::Left);
        c.SortOrder = TLxSortOrder::Ascending;
        return c;
      }(),
      Weighted(15, "Имя", vtText, TLxAlign::Left),
      Weighted(20, "Отчество", vtText, TLxAlign::Left),
      Sampled(" 00.00.0000 ", "Дата рождения", vtText, TLxAlign::Left, TLxStorage::Hooked),
      Sampled(" 000000000000 ", "ИНН", vtText, TLxAlign::Left),
      Weighted(15, "Документ", vtText, TLxAlign::Center),
      Sortable({.WidthKind = TLxWidthKind::Chars,
                .Width = 4,
                .WidthChar = '0',
                .HeaderText = "%",
                .Storage = TLxStorage::Shown,
                .CellAlign = TLxAlign::Center}),
      Weighted(15, "Сумма", vtDecimal, TLxAlign::Right, TLxTotalMode::DecimalSum),
      Weighted(15, "Облагаемая", vtDecimal, TLxAlign::Right, TLxTotalMode::DecimalSum),
      Weighted(10, "Исчисленный", vtInteger, TLxAlign::Right, TLxTotalMode::IntegerSum),
      Weighted(10, "Авансовые", vtInteger, TLxAlign::Right, TLxTotalMode::IntegerSum),
      Weighted(10, "Удержанный", vtInteger, TLxAlign::Right, TLxTotalMode::IntegerSum),
      [] {
        TLxColLiColumn c =
            Weighted(10, "Долг (+/-)", vtInteger, TLxAlign::Right, TLxTotalMode::IntegerSum);
        c.CellImagePos = ipBeforeText;
        return c;
      }(),
      Weighted(10, "(+) в справке", vtInteger, TLxAlign::Right, TLxTotalMode::IntegerSum),
      Weighted(10, "(-) в справке", vtInteger, TLxAlign::Right, TLxTotalMode::IntegerSum),
      Sampled(" 000 ", "TN", vtInteger, TLxAlign::Right),
      Sampled("Корр.№", "Корр.№", vtInteger, TLxAlign::Right),
      {.WidthKind = TLxWidthKind::Pixels, .Width = 10},
  });
  UpdateEnd();
}

void TP050View::RecordLoad(TLxBase &Record) {
  const std::string code = Record.FieldGet("К", "");
  if (code.empty())
    return;
  const int32_t count = IntOfStr(Record.FieldGet("СтавКол", ""));
  const std::string state = !Record.FieldGet("И", "").empty()   ? "И"
                            : !Record.FieldGet("З", "").empty() ? "З"
                                                                : "";
  const std::string document = "(" + Record.FieldGet("ФМ", "") + ") " + Record.FieldGet("ФМн", "");
  for (int32_t j = 0; j == 0 || j < count; ++j) {
    auto rate = [&](const char *Key) { return Record.FieldGet(SectionKey(j, Key), ""); };
    std::vector<std::string> cells(cEnd + 1);
    cells[cState] = state;
    for (const auto &[col, key] : PersonFields)
      cells[size_t(col)] = Record.FieldGet(key, "");
    cells[cDocument] = document;
    cells[cRate] = rate("НС%") + "%";
    cells[cIncome] = rate("УУ");
    cells[cTaxable] = rate("УО");
    cells[cComputed] = rate("НИ");
    cells[cAdvance] = rate("НА");
    cells[cWithheld] = rate("НУ");
    cells[cDebt] = P050Debt(rate("НИ"), rate("НА"), rate("НУ"));
    cells[cPlus] = NumStrIsZero(rate("НД+")) ? "" : rate("НД+");
    cells[cMinus] = NumStrIsZero(rate("НД-")) ? "" : rate("НД-");
    ItemCode.EntryAdd(KindCard, code);
    for (size_t col = 0; col < cells.size(); ++col)
      CellAdd(int(col), cells[col]);
    RowAdd();
  }
}

void TP050View::CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) {
  (void)Default;
  Text.clear();
  if (Col != cBorn)
    return;
  std::string born;
  CellGet(cBorn, Row, "", born);
  Text = YMDToDateTextRaw(born);
}

void TP050View::CellImageGet(int Col, int Row, int &Image) {
  TLxBVisIt::CellImageGet(Col, Row, Image);
  std::string value;
  if (Col == cState) {
    CellGet(cState, Row, "", value);
    Image = value == "И" ? p5Edit : value == "З" ? p5Busy : p5Normal;
  } else if (Col == cDebt) {
    CellGet(cDebt, Row, "", value);
    Image = NumStrCompareSigned(value, "0") > 0 ? p5Minus : -1;
  }
}

bool TP050View::ChooseAllowed(int32_t Kind) { return Choose && TLxBVisIt::ChooseAllowed(Kind); }

void TP050View::EditFormCreate(int32_t, TLxForm *&EditForm) {
  EditForm = FEditorMake ? FEditorMake() : nullptr;
}

void TP050View::EditFormFree(int32_t, TLxForm *&EditForm) {
  delete EditForm;
  EditForm = nullptr;
}

} // namespace ndfl2
