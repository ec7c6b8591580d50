#include "forms/ndfl2/common/FormStavka.h"

#include "forms/ndfl2/common/FormP050JM12.h"
#include "forms/ndfl2/common/FormStavUved.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/LineRules.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ndfl2 {

namespace {

const char *const MonthItems[] = {"01 - Январь",
                                  "02 - Февраль",
                                  "03 - Март",
                                  "04 - Апрель",
                                  "05 - Май",
                                  "06 - Июнь",
                                  "07 - Июль",
                                  "08 - Август",
                                  "09 - Сентябрь",
                                  "10 - Октябрь",
                                  "11 - Ноябрь",
                                  "12 - Декабрь",
                                  "00 - Нет (для стандартных, социальных, имущественных вычетов)"};

// The sums and taxes of the section: key, caption, the entered edit's name, whether it has a
// computed twin, and whether it is a sum (two decimals) or a tax (whole roubles).
struct TValueRow {
  const char *Key, *Caption, *Edit;
  bool Twin, Sum;
};
const TValueRow ValueRows[] = {
    {"УУ", "Общая сумма дохода", "EditSumFull", true, true},
    {"СИУс", "Сумма стандартных вычетов", "EditSumStd", true, true},
    {"СИУц", "Сумма социальных вычетов", "EditSumSocial", true, true},
    {"СИУи", "Сумма имущественных вычетов", "EditSumHouse", true, true},
    {"СИУп", "Сумма прочих вычетов", "EditSumOther", true, true},
    {"УО", "Облагаемая сумма", "EditSum", true, true},
    {"НИ", "Налог исчисленный", "EditTaxCount", true, false},
    {"НА", "Сумма фиксированных авансовых платежей", "EditTaxAvans", false, false},
    {"НУ", "Налог удержанный", "EditTax", true, false},
    {"НП", "Налог перечисленный", "EditTaxPerech", true, false},
    {"НД-", "Налог, излишне удержанный налогов. агентом (-)", "EditTaxMinus", true, false},
    {"НД+", "Налог, не удержанный налоговым агентом", "EditTaxPlus", true, false},
};

// A column of codes or sums of the lines, right-aligned, sharing the width by Weight.
TLxColLiColumn Amount(int Weight, const char *Header) {
  return {.WidthKind = TLxWidthKind::Weight,
          .Width = Weight,
          .HeaderText = Header,
          .HeaderAlign = TLxAlign::Center,
          .Storage = TLxStorage::Shown,
          .CellAlign = TLxAlign::Right};
}

QLineEdit *EditMake(QWidget *Parent, const std::string &Name, bool ReadOnly) {
  auto *e = new QLineEdit(Parent);
  e->setObjectName(CpToQt(Name));
  e->setReadOnly(ReadOnly);
  e->setAlignment(Qt::AlignRight);
  return e;
}

} // namespace

// ---- TFormP050JPDJ ----------------------------------------------------------------------------

TFormP050JPDJ::TFormP050JPDJ(const TCodeBooks &Books, QWidget *Owner)
    : TLxFormMain(Owner), Books(Books) {
  setObjectName(QStringLiteral("FormP050JPDJ"));
  auto *layout = new QFormLayout(this);
  ComboBoxMonth = new QComboBox(this);
  ComboBoxMonth->setObjectName(QStringLiteral("ComboBoxMonth"));
  for (const char *m : MonthItems)
    ComboBoxMonth->addItem(CpToQt(m));
  auto edit = [this](const char *Name) {
    auto *e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(Name));
    return e;
  };
  EditPro = edit("EditPro");
  EditProSum = edit("EditProSum");
  EditDed = edit("EditDed");
  EditDedSum = edit("EditDedSum");
  EditPro->setMaxLength(4);
  EditDed->setMaxLength(3);
  layout->addRow(CpToQt("&6. Месяц"), ComboBoxMonth);
  layout->addRow(CpToQt("Доход: &2. Код"), EditPro);
  layout->addRow(CpToQt("&3. Сумма"), EditProSum);
  layout->addRow(CpToQt("Вычет: &4. Код"), EditDed);
  layout->addRow(CpToQt("&5. Сумма"), EditDedSum);
  auto *down = new QHBoxLayout;
  BitBtnOK = LxButtonAdd(this, down, "BitBtnOK", "Сохранить");
  BitBtnOK->setDefault(true);
  BitBtnCancel = LxButtonAdd(this, down, "BitBtnCancel", "Отменить");
  layout->addRow(down);
  for (QLineEdit *e : {EditPro, EditDed})
    EditKeyPressSet(e, EditKeyDigits);
  for (QLineEdit *e : {EditProSum, EditDedSum})
    EditKeyPressSet(e, EditKeyAmount);
  EditExitSet(EditPro, [](QWidget *E) { TextSet(E, CodeNormalize(TextOf(E), 4)); });
  EditExitSet(EditDed, [](QWidget *E) { TextSet(E, CodeNormalize(TextOf(E), 3)); });
  for (QLineEdit *e : {EditProSum, EditDedSum})
    EditExitSet(e, [](QWidget *E) { TextSet(E, SumNormalize(TextOf(E))); });
  connect(ComboBoxMonth, &QComboBox::currentIndexChanged, this, [this] { MonthChange(); });
  connect(BitBtnOK, &QPushButton::clicked, this, [this] {
    if (ValuesCheck())
      done(1);
  });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(2); });
}

void TFormP050JPDJ::MonthChange() {
  // A deduction of no month has no income.
  const bool monthly = ComboBoxMonth->currentIndex() != 12;
  for (QLineEdit *e : {EditPro, EditProSum}) {
    e->setEnabled(monthly);
    if (!monthly)
      e->clear();
  }
}

void TFormP050JPDJ::LineSet(const TSectionLine &L) {
  ComboBoxMonth->setCurrentIndex(std::clamp(IntOfStr(L.Month), 1, 13) - 1);
  TextSet(EditPro, L.IncomeCode);
  TextSet(EditProSum, L.IncomeSum);
  TextSet(EditDed, L.DeductionCode);
  TextSet(EditDedSum, L.DeductionSum);
  MonthChange();
}

TSectionLine TFormP050JPDJ::Line() const {
  TSectionLine l{StrOfInt(ComboBoxMonth->currentIndex() + 1), TextOf(EditPro), TextOf(EditProSum),
                 TextOf(EditDed), TextOf(EditDedSum)};
  LineNormalize(l);
  return l;
}

bool TFormP050JPDJ::Execute(const std::string &Caption, const std::string &RateCode) {
  setWindowTitle(CpToQt(Caption));
  Rate = RateCode;
  return UiModalShow(this) == 1;
}

bool TFormP050JPDJ::ValuesCheck() {
  const TSectionLine l = Line();
  LineSet(l);
  for (const TLineFinding &f : LineFindings(l, Rate, Books)) {
    const bool back =
        f.Ask ? MsgOKCancelTextLast("Внимание!", "Вернуться", "Оставить так", f.Text) == 1
              : (MsgOK("Внимание!", f.Text, "Вернуться"), true);
    if (back) {
      if (QWidget *w = findChild<QWidget *>(QString::fromLatin1(f.Focus)))
        w->setFocus();
      return false;
    }
  }
  return true;
}

// ---- TFormStavka ------------------------------------------------------------------------------

TFormStavka::TFormStavka(THeadVarNdfl2 &Globals, const std::string &Year, int Sign, QWidget *Owner)
    : TLxFormMain(Owner), Books(Globals.DllRefBooks10a(), Year + "0101"), Globals(Globals),
      Date(Year + "0101"), Sign(Sign) {
  setObjectName(QStringLiteral("FormStavka"));
  setWindowTitle(CpToQt("Разделы справки по одной ставке налога"));
  auto *layout = new QVBoxLayout(this);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  layout->addWidget(PageControl1, 1);

  auto *lines = new QWidget;
  auto *linesLayout = new QVBoxLayout(lines);
  auto *rate = new QHBoxLayout;
  ButtonPDTax = LxButtonAdd(lines, rate, "ButtonPDTax", "&1. Ставка налога");
  EditPDTax = EditMake(lines, "EditPDTax", true);
  EditPDTaxRem = EditMake(lines, "EditPDTaxRem", true);
  rate->addWidget(EditPDTax);
  rate->addWidget(EditPDTaxRem, 1);
  linesLayout->addLayout(rate);
  auto *lineButtons = new QHBoxLayout;
  QPushButton *byMonths = LxButtonAdd(lines, lineButtons, "BitBtnPDAddMonth", "&3 По месяцам");
  lineButtons->addStretch(1);
  linesLayout->addLayout(lineButtons);
  connect(byMonths, &QPushButton::clicked, this, [this] { BitBtnPDAddMonthClick(); });
  auto *panelPD = new QWidget(lines);
  panelPD->setObjectName(QStringLiteral("PanelPD"));
  linesLayout->addWidget(panelPD, 1);
  PageControl1->addTab(lines, CpToQt("Доход&ы и вычеты"));

  auto *sums = new QWidget;
  auto *sumsGrid = new QGridLayout(sums);
  auto *taxes = new QWidget;
  auto *taxesGrid = new QGridLayout(taxes);
  int sumRow = 0, taxRow = 0;
  for (const TValueRow &r : ValueRows) {
    QWidget *page = r.Sum ? sums : taxes;
    QGridLayout *grid = r.Sum ? sumsGrid : taxesGrid;
    int &row = r.Sum ? sumRow : taxRow;
    grid->addWidget(new QLabel(CpToQt(r.Caption), page), row, 0);
    if (r.Twin) {
      QLineEdit *c = EditMake(page, std::string(r.Edit) + "Calc", true);
      grid->addWidget(c, row, 1);
      FComputedEdits.emplace_back(r.Key, c);
    }
    QLineEdit *e = EditMake(page, r.Edit, false);
    grid->addWidget(e, row, 2);
    FEntered.emplace_back(r.Key, e);
    EditKeyPressSet(e, r.Sum ? EditKeyAmount : EditKeyDigits);
    EditExitSet(e, r.Sum ? EditAmountNormalize : EditIntegerNormalize);
    connect(e, &QLineEdit::textChanged, this, [this] {
      if (!FFilling)
        Recount();
    });
    ++row;
  }
  MemoSum = new QPlainTextEdit(sums);
  MemoSum->setObjectName(QStringLiteral("MemoSum"));
  MemoSum->setReadOnly(true);
  sumsGrid->addWidget(MemoSum, sumRow, 0, 1, 3);
  MemoTax = new QPlainTextEdit(taxes);
  MemoTax->setObjectName(QStringLiteral("MemoTax"));
  MemoTax->setReadOnly(true);
  taxesGrid->addWidget(MemoTax, taxRow, 0, 1, 3);
  PageControl1->addTab(sums, CpToQt("Су&ммы"));
  auto *notices = new QWidget;
  auto *noticesLayout = new QVBoxLayout(notices);
  auto *panelUved = new QWidget(notices);
  panelUved->setObjectName(QStringLiteral("PanelUved"));
  noticesLayout->addWidget(panelUved);
  PageControl1->addTab(notices, CpToQt("У&ведомления"));
  PageControl1->addTab(taxes, CpToQt("Н&алоги"));

  auto *down = new QHBoxLayout;
  down->addStretch(1);
  BitBtnOK = LxButtonAdd(this, down, "BitBtnOK", "Принять");
  BitBtnOK->setDefault(true);
  BitBtnCancel = LxButtonAdd(this, down, "BitBtnCancel", "Отменить");
  layout->addLayout(down);
  connect(ButtonPDTax, &QPushButton::clicked, this, [this] { ButtonPDTaxClick(); });
  connect(BitBtnOK, &QPushButton::clicked, this, [this] {
    BitBtnOK->setFocus();
    ValuesFromEdits();
    done(1);
  });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(2); });

  Lines = std::make_unique<TLxMaster>(panelPD);
  Lines->OnFill = [this](TLxMaster *, TLxColLi *) { LinesFill(); };
  Lines->OnAdd = [this](TLxMaster *) { LineRun(-1); };
  Lines->OnEdit = [this](TLxMaster *) { LineRun(Lines->ColLi->RowSelected()); };
  Lines->OnDelete = [this](TLxMaster *) {
    const int row = Lines->ColLi->RowSelected();
    if (row < 0 || size_t(row) >= FSection.Lines.size() ||
        MsgOKCancel("Внимание!", "\rВы действительно желаете удалить запись?\r", "Да", "Нет") != 1)
      return;
    FSection.Lines.erase(FSection.Lines.begin() + row);
    Lines->Fill();
    Recount();
  };
  Notices = std::make_unique<TLxMaster>(panelUved);
  Notices->OnFill = [this](TLxMaster *, TLxColLi *) { NoticesFill(); };
  Notices->OnAdd = [this](TLxMaster *) { NoticeRun(-1); };
  Notices->OnEdit = [this](TLxMaster *) { NoticeRun(Notices->ColLi->RowSelected()); };
  Notices->OnDelete = [this](TLxMaster *) {
    const int row = Notices->ColLi->RowSelected();
    if (row < 0 || size_t(row) >= FSection.Notices.size() ||
        MsgOKCancel("Внимание!", "\rУдалить запись?\r", "Удалить", "Отменить") != 1)
      return;
    FSection.Notices.erase(FSection.Notices.begin() + row);
    Notices->Fill();
  };
  SectionSet({});
}

TFormStavka::~TFormStavka() = default;

QLineEdit *TFormStavka::Entered(const std::string &Key) const {
  for (const auto &[k, e] : FEntered)
    if (k == Key)
      return e;
  return nullptr;
}

QLineEdit *TFormStavka::ComputedEdit(const std::string &Key) const {
  for (const auto &[k, e] : FComputedEdits)
    if (k == Key)
      return e;
  return nullptr;
}

void TFormStavka::SectionSet(const TSection &Section) {
  FSection = Section;
  FFilling = true;
  for (const TValueRow &r : ValueRows) {
    const std::string v = FSection.Value(r.Key);
    TextSet(Entered(r.Key), v.empty() ? (r.Sum ? "0.00" : "0") : v);
  }
  TextSet(EditPDTax, FSection.Value("НС%"));
  TextSet(EditPDTaxRem, FSection.Value("НС%й"));
  FFilling = false;
  Lines->Fill();
  Notices->Fill();
  Recount();
}

bool TFormStavka::Execute() {
  PageControl1->setCurrentIndex(0);
  ButtonPDTax->setFocus();
  return UiModalShow(this) == 1;
}

void TFormStavka::ValuesFromEdits() {
  for (const auto &[key, e] : FEntered)
    FSection.ValueSet(key, TextTrimmedOf(e));
}

void TFormStavka::Recount() {
  ValuesFromEdits();
  FComputed = SectionRecount(FSection, Books, Sign);
  const std::pair<const char *, const std::string *> shown[] = {
      {"УУ", &FComputed.Full},      {"СИУс", &FComputed.Std},   {"СИУц", &FComputed.Social},
      {"СИУи", &FComputed.House},   {"СИУп", &FComputed.Other}, {"УО", &FComputed.Taxable},
      {"НИ", &FComputed.TaxCount},  {"НУ", &FComputed.Tax},     {"НП", &FComputed.TaxPerech},
      {"НД-", &FComputed.TaxMinus}, {"НД+", &FComputed.TaxPlus}};
  for (const auto &[key, value] : shown)
    TextSet(ComputedEdit(key), *value);
  auto notes = [](QPlainTextEdit *Memo, const std::vector<std::string> &Lines) {
    Memo->clear();
    for (const std::string &l : Lines)
      Memo->appendPlainText(CpToQt(l));
  };
  notes(MemoSum, FComputed.SumNotes);
  notes(MemoTax, FComputed.TaxNotes);
}

void TFormStavka::RateApply() {
  std::string name, remark;
  if (TDllRefBooks10a *r = Globals.DllRefBooks10a(); r && !r->NotLoaded()) {
    std::string file, k;
    r->FileNDFLTaxGet(file);
    if (r->FindKOfPeriodKod(file, Date, FSection.RateCode, "", k) && !k.empty()) {
      r->FindNameOf(file, k, "", name);
      r->FindRemOf(file, k, "", remark);
    }
  }
  FSection.ValueSet("НС%", name);
  FSection.ValueSet("НС%й", remark);
  TextSet(EditPDTax, name);
  TextSet(EditPDTaxRem, remark);
  Recount();
}

void TFormStavka::ButtonPDTaxClick() {
  TDllRefBooks10a *r = Globals.DllRefBooks10a();
  if (!r || r->NotLoaded())
    return;
  std::string file, k;
  r->FileNDFLTaxGet(file);
  r->FindKOfPeriodKod(file, Date, FSection.RateCode, "", k);
  if (!r->ExecutePeriodK("Ставки налога...", file, Date, k))
    return;
  const std::string before = FSection.RateCode;
  r->FindKodOf(file, k, "", FSection.RateCode);
  RateApply();
  if (!before.empty() && before != FSection.RateCode && !FSection.Lines.empty())
    MsgOKTextLast("Внимание!", "OK",
                  "\rСтавка налога изменена!\rКоды доходов и вычетов могут\rне соответствовать "
                  "этой ставке.\r\rПроверьте доходы и вычеты.\r");
}

void TFormStavka::BitBtnPDAddMonthClick() {
  if (FSection.RateCode.empty()) {
    MsgOK("Внимание!", "\rНужно определить ставку налога!\r", "OK");
    return;
  }
  TFormP050JM12 grid(Books, this);
  if (grid.Execute("Добавление доходов и вычетов по месяцам", FSection.RateCode)) {
    const std::vector<TSectionLine> months = grid.Lines();
    FSection.Lines.insert(FSection.Lines.end(), months.begin(), months.end());
    Lines->Fill();
  }
  Recount();
}

void TFormStavka::LinesFill() {
  TLxColLi *l = Lines->ColLi;
  l->UpdateBegin();
  l->ColumnsSet({
      {.WidthKind = TLxWidthKind::Caption,
       .Caption = " 00: Сентябрь ",
       .HeaderText = "Месяц",
       .HeaderAlign = TLxAlign::Center,
       .Storage = TLxStorage::Shown},
      Amount(20, "Доход"),
      Amount(30, "Сумма"),
      Amount(20, "Вычет"),
      Amount(30, "Сумма"),
  });
  l->Clear();
  for (const TSectionLine &line : FSection.Lines) {
    const int32_t m = IntOfStr(line.Month);
    l->CellAdd(0, m >= 1 && m <= 12 ? StrPadLeft(line.Month, '0', 2) + ": " + MonthNameOfNumber(m)
                                    : "");
    l->CellAdd(1, line.IncomeCode);
    l->CellAdd(2, line.IncomeSum);
    l->CellAdd(3, line.DeductionCode);
    l->CellAdd(4, line.DeductionSum);
    l->RowAdd();
  }
  l->UpdateEnd();
}

void TFormStavka::NoticesFill() {
  TLxColLi *l = Notices->ColLi;
  l->UpdateBegin();
  l->ColumnsSet({
      {.WidthKind = TLxWidthKind::WeightOverCaption,
       .Width = 70,
       .Caption = " 000 ",
       .HeaderText = "Право на",
       .HeaderAlign = TLxAlign::Center,
       .Storage = TLxStorage::Shown},
      {.WidthKind = TLxWidthKind::WeightOverCaption,
       .Width = 10,
       .Caption = " 0000 ",
       .HeaderText = "ФНС",
       .HeaderAlign = TLxAlign::Center,
       .Storage = TLxStorage::Shown},
      {.WidthKind = TLxWidthKind::WeightOverCaption,
       .Width = 10,
       .Caption = " 0000 ",
       .HeaderText = "Номер",
       .HeaderAlign = TLxAlign::Center,
       .Storage = TLxStorage::Shown},
      {.WidthKind = TLxWidthKind::WeightOverCaption,
       .Width = 10,
       .Caption = " 00.00.0000 ",
       .HeaderText = "Дата",
       .HeaderAlign = TLxAlign::Center,
       .Storage = TLxStorage::Shown,
       .CellAlign = TLxAlign::Center},
  });
  l->Clear();
  static const char *const kinds[] = {"", "1 - Имущественный вычет", "2 - Социальный вычет",
                                      "3 - Уменьшение на авансовые платежи"};
  for (const TSectionNotice &n : FSection.Notices) {
    const int32_t k = IntOfStr(n.Kind);
    l->CellAdd(0, k >= 1 && k <= 3 ? kinds[k] : n.Kind);
    l->CellAdd(1, n.Office);
    l->CellAdd(2, n.Number);
    l->CellAdd(3, YMDToDateTextRaw(n.Date));
    l->RowAdd();
  }
  l->UpdateEnd();
}

void TFormStavka::LineRun(int Row) {
  if (Row >= int(FSection.Lines.size()))
    return;
  TFormP050JPDJ editor(Books, this);
  TSectionLine line;
  if (Row >= 0)
    line = FSection.Lines[size_t(Row)];
  else if (const int sel = Lines->ColLi->RowSelected();
           sel >= 0 && size_t(sel) < FSection.Lines.size()) {
    // A new line starts at the month after the one selected.
    line = FSection.Lines[size_t(sel)];
    line.Month = StrOfInt(std::min(12, IntOfStr(line.Month)) + 1);
  } else
    line.Month = "1";
  editor.LineSet(line);
  if (!editor.Execute(Row >= 0 ? "Исправление дохода/вычета" : "Добавление дохода/вычета",
                      FSection.RateCode))
    return;
  if (Row >= 0)
    FSection.Lines[size_t(Row)] = editor.Line();
  else
    FSection.Lines.push_back(editor.Line());
  Lines->Fill();
  Recount();
}

void TFormStavka::NoticeRun(int Row) {
  if (Row >= int(FSection.Notices.size()))
    return;
  TFormStavUved dialog(this);
  if (Row >= 0)
    dialog.NoticeSet(FSection.Notices[size_t(Row)]);
  for (;;) {
    if (!dialog.Execute())
      return;
    const TSectionNotice n = dialog.Notice();
    bool again = false;
    for (size_t i = 0; i < FSection.Notices.size() && !again; ++i) {
      if (int(i) == Row)
        continue;
      const TSectionNotice &o = FSection.Notices[i];
      const char *text = n.Kind == "3" && o.Kind == "3"
                             ? "\rУведомление о праве на уменьшение налога\rна фиксированные "
                               "авансовые платежи\rможет быть только одно!\r"
                         : n == o ? "\rТакое уведомление уже записано.\rДублирование не "
                                    "допускается!\r"
                                  : nullptr;
      again = text && MsgOKCancelTextLast("Внимание", "Вернуться", "Оставить так", text) == 1;
    }
    if (again)
      continue;
    if (Row >= 0)
      FSection.Notices[size_t(Row)] = n;
    else
      FSection.Notices.push_back(n);
    Notices->Fill();
    return;
  }
}

} // namespace ndfl2
