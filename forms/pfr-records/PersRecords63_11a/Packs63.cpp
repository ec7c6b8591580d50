#include "forms/pfr-records/PersRecords63_11a/Packs63.h"

#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/KardJob.h"
#include "forms/pfr/common/legacy/KardView.h"
#include "forms/pfr/common/legacy/PackFiles.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

namespace persrecords63_11a {

using namespace pfrlegacy;

namespace {

const std::string CR = "\r";

// clang-format off
constexpr TPackField Fields[] = {
    {"ПАЧ", "Пачка"}, {"КАТ", "Категория"}, {"ФРМ", "Форма"}, {"СВД", "Сведения"},
    {"ДГВ", "Договор"}, {"Сум", "Сумма"}, {"Соб", "Сумма облагаемая"}, {"КОЛ", "Количество"},
    {"ГОД", "Год"}, {"Ид", "Иные документы"}, {"Ик", "Иные количество"}, {"Прим", "Примечание"},
};
// clang-format on

QLineEdit *EditMake(QWidget *Parent, const char *Name, bool ReadOnly = false) {
  auto *e = new QLineEdit(Parent);
  e->setObjectName(QString::fromLatin1(Name));
  e->setReadOnly(ReadOnly);
  return e;
}

QComboBox *ComboMake(QWidget *Parent, const char *Name, std::span<const char *const> Items) {
  auto *c = new QComboBox(Parent);
  c->setObjectName(QString::fromLatin1(Name));
  for (const char *i : Items)
    c->addItem(CpToQt(i));
  c->setCurrentIndex(-1);
  return c;
}

std::string ComboText(const QComboBox *Combo) {
  return Combo->currentIndex() < 0 ? "" : QtToCp(Combo->currentText());
}

void Colour(QWidget *Edit, bool Open) {
  Edit->setStyleSheet(QString::fromLatin1(Open ? "background: white" : "background: #c0c0c0"));
}

// The person file of a pack of this form; empty for a card of another form.
std::string PersonFileOf(TLegacyEdition &Edition, const std::string &Form,
                         const std::string &Pach) {
  return Form == FormName ? PackFileName(Edition, Pach) : "";
}

} // namespace

std::span<const TPackField> PackFields63() { return Fields; }

std::string ContractTextOf(const std::string &Index) {
  const std::string t = StrTrim(Index);
  return t == "0" ? ContractTexts[0] : t == "1" ? ContractTexts[1] : "";
}

bool PackCardAdd(TKardUse &Use, std::string &Code, const TPackNew63 &Pack) {
  const TPackFieldValues fields = {{"ПАЧ", Pack.PackNumber}, {"КАТ", Pack.Category},
                                   {"ФРМ", Pack.Form},       {"СВД", Pack.InfoType},
                                   {"ДГВ", Pack.Contract},   {"ГОД", Pack.Year}};
  for (const auto &[key, value] : fields)
    if (value.empty())
      return false;
  int32_t kind = 0;
  return PackRecordAddIf(Use, kind, Code, fields, fields);
}

TFormKardJob::TFormKardJob(TLegacyEdition &Edition, QWidget *Owner)
    : TLxFormMain(Owner), Edition(Edition) {
  setObjectName(QStringLiteral("FormKardJob"));
  auto *main = new QVBoxLayout(this);
  auto *grid = new QGridLayout;
  const auto label = [this](const char *Text) { return new QLabel(CpToQt(Text), this); };
  EditPach = EditMake(this, "EditPach");
  ButtonKt = LxButtonMake(this, "ButtonKt", "Категория плательщика", "");
  EditKt = EditMake(this, "EditKt", true);
  ComboBoxFr = ComboMake(this, "ComboBoxFr", std::span<const char *const>(&FormName, 1));
  ComboBoxSv = ComboMake(this, "ComboBoxSv", PackKindTexts);
  ComboBoxDg = ComboMake(this, "ComboBoxDg", ContractTexts);
  EditYear = EditMake(this, "EditYear");
  EditKol = EditMake(this, "EditKol", true);
  EditSumAll = EditMake(this, "EditSumAll", true);
  EditSumObl = EditMake(this, "EditSumObl", true);
  for (QLineEdit *e : {EditKol, EditSumAll, EditSumObl})
    HintSet(e, "Не заполняется (Определяется автоматически)");
  int row = 0;
  grid->addWidget(label("Номер пачки"), row, 0);
  grid->addWidget(EditPach, row++, 1);
  grid->addWidget(ButtonKt, row, 0);
  grid->addWidget(EditKt, row++, 1);
  grid->addWidget(label("Форма"), row, 0);
  grid->addWidget(ComboBoxFr, row++, 1);
  grid->addWidget(label("Сведения"), row, 0);
  grid->addWidget(ComboBoxSv, row++, 1);
  grid->addWidget(label("Договор"), row, 0);
  grid->addWidget(ComboBoxDg, row++, 1);
  grid->addWidget(label("Отчетный период: год"), row, 0);
  grid->addWidget(EditYear, row++, 1);
  grid->addWidget(label("Количество документов"), row, 0);
  grid->addWidget(EditKol, row++, 1);
  grid->addWidget(label("Сумма выплат и иных вознаграждений, всего"), row, 0);
  grid->addWidget(EditSumAll, row++, 1);
  grid->addWidget(label("Из них на которые начислены страховые взносы, всего"), row, 0);
  grid->addWidget(EditSumObl, row++, 1);
  main->addLayout(grid);
  auto *bar = new QHBoxLayout;
  CheckBoxEn = new QCheckBox(CpToQt("Разрешить исправление"), this);
  CheckBoxEn->setObjectName(QStringLiteral("CheckBoxEn"));
  CheckBoxEn->setEnabled(false);
  bar->addWidget(CheckBoxEn);
  bar->addStretch(1);
  BitBtnOK = LxButtonAdd(this, bar, "BitBtnOK", "Сохранить", "");
  BitBtnCancel = LxButtonAdd(this, bar, "BitBtnCancel", "Отменить", "");
  BitBtnOK->setDefault(true);
  main->addLayout(bar);
  main->addWidget(StatusBarLx);
  connect(BitBtnOK, &QPushButton::clicked, this, [this] {
    if (PackCheck())
      done(mrOK);
  });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
  connect(CheckBoxEn, &QCheckBox::toggled, this, [this] { CheckBoxEnClick(); });
  connect(ComboBoxSv, &QComboBox::currentIndexChanged, this, [this] { ComboBoxSvChange(); });
  connect(ButtonKt, &QPushButton::clicked, this, [this] { ButtonKtClick(); });
  EditKeyPressSet(EditYear, EditKeyDigits);
  EditExitSet(EditYear, [this](QWidget *) { EditYearExit(); });
}

void TFormKardJob::showEvent(QShowEvent *event) {
  TLxFormMain::showEvent(event);
  if (EditPach->isEnabled())
    EditPach->setFocus();
  else
    BitBtnCancel->setFocus();
}

void TFormKardJob::CheckBoxEnClick() {
  const bool on = CheckBoxEn->isChecked();
  for (QWidget *w : {static_cast<QWidget *>(ButtonKt), static_cast<QWidget *>(ComboBoxFr),
                     static_cast<QWidget *>(ComboBoxSv), static_cast<QWidget *>(ComboBoxDg)})
    w->setEnabled(on);
}

void TFormKardJob::EditYearExit() {
  TextSet(EditYear, StrPadLeft(StrOfInt(IntOfStr(TextTrimmedOf(EditYear))), '0', 4));
}

void TFormKardJob::ComboBoxSvChange() {
  const int item = ComboBoxSv->currentIndex();
  // Corrective and cancelling packs report an earlier year; initial ones the report's.
  const bool open = item == 1 || item == 2;
  EditYear->setReadOnly(!open);
  Colour(EditYear, open);
  if (!open)
    TextSet(EditYear, Edition.Report().ReportYear);
}

void TFormKardJob::ButtonKtClick() {
  std::string category = TextTrimmedOf(EditKt);
  if (CategoryChoose(Edition, TextTrimmedOf(EditYear), category))
    TextSet(EditKt, category);
}

bool TFormKardJob::PackCheck() {
  EditYearExit();
  TextSet(EditPach, pfr::PackNumberTextFormat(TextTrimmedOf(EditPach)));
  const std::string pach = TextOf(EditPach), year = TextOf(EditYear);
  const std::string category = TextTrimmedOf(EditKt);
  std::string other;
  const bool taken =
      Use && Use->CodeOfValueDefFind(0, "ПАЧ", pach, "", other) && !other.empty() && other != Code;
  const std::string wrongYear = CR + "Год указан неверно: " + year + "!" + CR;
  const int kind = ComboBoxSv->currentIndex();
  const struct {
    bool Fails;
    std::string Text;
    QWidget *Focus;
  } checks[] = {
      {IntOfStr(pach) == 0, CR + "Номер пачки должен быть указан обязательно!" + CR, EditPach},
      {taken,
       CR + "Пачка с номером " + pach + " уже существует!" + CR + CR +
           "Номера пачек не должны совпадать!" + CR,
       EditPach},
      // A renumbered pack never takes over the person file of another number.
      {false, PackFileTakenText(Edition, PachOld, pach), EditPach},
      {IntOfStr(year) < 2010, wrongYear + CR + "Год не может быть меньше 2010!" + CR, EditYear},
      {category.empty(),
       CR + "Не указана \"Категория плательщика\"!" + CR + "Выберите ее из справокника." + CR,
       ButtonKt},
      // The category book is asked only when the checks before it passed (below).
      {false,
       CR + "Выбранная категория плательщика (" + category + ")" + CR + "В " + year +
           " году не действует!" + CR,
       ButtonKt},
      {(kind == 1 || kind == 2) && IntOfStr(year) >= IntOfStr(Edition.Report().ReportYear),
       wrongYear + CR + "\"Корректирующие\" и \"Отменяющие\" сведения" + CR +
           "могут быть только за предыдущие годы!" + CR,
       EditYear},
  };
  constexpr size_t FileCheck = 2, CategoryCheck = 5;
  for (size_t i = 0; i < std::size(checks); ++i) {
    const bool fails = checks[i].Fails || (i == FileCheck && !checks[i].Text.empty()) ||
                       (i == CategoryCheck && !CategoryValidIn(Edition, year, category));
    if (!fails)
      continue;
    MsgOK("Внимание!", checks[i].Text, "Вернуться");
    checks[i].Focus->setFocus();
    return false;
  }
  return true;
}

int TKardJob::FormShow(int32_t Kind, TLxForm *Form, bool IsNew) {
  if (auto *f = dynamic_cast<TFormKardJob *>(Form)) {
    for (QWidget *w :
         {static_cast<QWidget *>(f->ButtonKt), static_cast<QWidget *>(f->ComboBoxFr),
          static_cast<QWidget *>(f->ComboBoxSv), static_cast<QWidget *>(f->ComboBoxDg)})
      w->setEnabled(IsNew);
    f->CheckBoxEn->blockSignals(true);
    f->CheckBoxEn->setChecked(IsNew);
    f->CheckBoxEn->blockSignals(false);
  }
  return TLxBVisItJobIt::FormShow(Kind, Form, IsNew);
}

void TKardJob::RecordNew(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::RecordNew(Kind, Record, Form, Auto);
  const pfr::TPfrReport &report = Edition.Report();
  // The first pack of an empty file takes the document's number itself.
  const bool any = Use && static_cast<TKardUse *>(Use)->CardCountGet() > 0;
  // A document numbered 0 (or not at all) still starts with pack 00001.
  Record.FieldSet(
      "ПАЧ", pfr::PackNumberFormat(std::max(1, IntOfStr(report.PackNumberMax) + (any ? 1 : 0))));
  Record.FieldSet("ГОД", report.ReportYear);
  Record.FieldSet("ФРМ", FormName);
}

void TKardJob::RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::RecordToForm(Kind, Record, Form, Auto);
  auto *f = dynamic_cast<TFormKardJob *>(Form);
  if (!f)
    return;
  const auto value = [&](const char *Key) { return StrTrim(Record.FieldGet(Key, "")); };
  // A new card is no pack yet: it has no person file to move.
  f->PachOld = Record.FieldGet("К", "").empty() ? "" : value("ПАЧ");
  const std::string pach = value("ПАЧ");
  TextSet(f->EditPach, pach.empty()
                           ? pfr::PackNumberFormat(IntOfStr(Edition.Report().PackNumberMax) + 1)
                           : pfr::PackNumberTextFormat(pach));
  TextSet(f->EditKt, value("КАТ"));
  if (value("ФРМ") == FormName)
    f->ComboBoxFr->setCurrentIndex(0);
  f->ComboBoxSv->blockSignals(true);
  f->ComboBoxSv->setCurrentIndex(-1);
  for (int i = 0; i < f->ComboBoxSv->count(); ++i)
    if (QtToCp(f->ComboBoxSv->itemText(i)) == value("СВД"))
      f->ComboBoxSv->setCurrentIndex(i);
  f->ComboBoxSv->blockSignals(false);
  const std::string contract = value("ДГВ");
  f->ComboBoxDg->setCurrentIndex(contract.empty() ? -1 : IntOfStr(contract));
  const std::string year = value("ГОД");
  if (!year.empty())
    TextSet(f->EditYear, year);
  TextSet(f->EditKol, value("КОЛ"));
  TextSet(f->EditSumAll, value("Сум"));
  TextSet(f->EditSumObl, value("Соб"));
  f->ComboBoxSvChange();
}

void TKardJob::FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::FormToRecord(Kind, Record, Form, Auto);
  auto *f = dynamic_cast<TFormKardJob *>(Form);
  if (!f)
    return;
  const std::string oldPach = f->PachOld;
  const std::string oldFile = PersonFileOf(Edition, Record.FieldGet("ФРМ", ""), oldPach);
  const std::string pach = pfr::PackNumberTextFormat(TextTrimmedOf(f->EditPach));
  const std::string form = f->ComboBoxFr->currentIndex() == 0 ? FormName : "";
  Record.FieldSet("ПАЧ", pach);
  Record.FieldSet("КАТ", TextTrimmedOf(f->EditKt));
  Record.FieldSet("ФРМ", form);
  Record.FieldSet("СВД", ComboText(f->ComboBoxSv));
  Record.FieldSet("ДГВ", StrOfInt(f->ComboBoxDg->currentIndex()));
  Record.FieldSet("ГОД", TextTrimmedOf(f->EditYear));
  Record.FieldSet("КОЛ", TextTrimmedOf(f->EditKol));
  Record.FieldSet("Сум", TextTrimmedOf(f->EditSumAll));
  Record.FieldSet("Соб", TextTrimmedOf(f->EditSumObl));
  const std::string newFile = PersonFileOf(Edition, form, pach);
  if (oldPach.empty() || oldFile.empty() || oldFile == newFile)
    return;
  // The cards stay with the old number when their file keeps its name, so the pack keeps it.
  if (!PackFileRenameTold(Edition, form, oldPach, pach))
    Record.FieldSet("ПАЧ", oldPach);
}

void TKardJob::RecordDeleteBefore(int32_t Kind, TLxBase &Record, TLxBCnt *Counter) {
  TLxBVisItJobIt::RecordDeleteBefore(Kind, Record, Counter);
  FDeletedPach = Record.FieldGet("ПАЧ", "");
  FDeletedCode = Record.FieldGet("К", "");
  PersonFileName = PackFileName(Edition, FDeletedPach);
}

void TKardJob::RecordDeleteAfter(int32_t Kind, TLxBase &Record, TLxBCnt *Counter) {
  TLxBVisItJobIt::RecordDeleteAfter(Kind, Record, Counter);
  const std::string code = FDeletedCode, pach = FDeletedPach;
  FDeletedCode.clear();
  FDeletedPach.clear();
  if (Use)
    PackFileDeleteOffer(*Use, Kind, code, pach, PersonFileName,
                        CR + "Пачка удалена из списка." + CR +
                            "Удалить файл, содержащий сведения пачки?" + CR);
}

TKardView::TKardView(QWidget *Panel, TLegacyEdition &Edition)
    : TLegacyView(Panel), Edition(Edition), Use(std::make_unique<TKardUse>(PackFields63())),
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
  const std::vector<TLxColLiColumn> table = {
      LegacyLockColumn(),
      LegacyKindColumn(),
      LegacyCategoryColumn(),
      {.WidthKind = TLxWidthKind::Caption,
       .Caption = "ШШШШШШ",
       .HeaderText = "Форма",
       .HeaderAlign = TLxAlign::Center,
       .Storage = TLxStorage::Shown,
       .CellAlign = TLxAlign::Center},
      LegacyKindCountColumn("исх.", false),
      LegacyKindCountColumn("кор.", true),
      {.WidthKind = TLxWidthKind::WeightOverCaption,
       .Width = 10,
       .Caption = "ШШШШШШ",
       .HeaderText = "Договор",
       .HeaderAlign = TLxAlign::Center,
       .Storage = TLxStorage::Shown,
       .CellAlign = TLxAlign::Center},
      sum("Всего"),
      sum("Облагаемая"),
      LegacyPersonsColumn(),
      LegacyPackColumn(),
      {.Width = 10},
  };
  ColumnsApply(table);
}

void TKardView::RecordLoad(TLxBase &Record) {
  const std::string code = Record.FieldGet("К", "");
  if (code.empty())
    return;
  // An empty type is an initial pack; a text of another case is none of the three.
  const std::string svd = StrTrim(Record.FieldGet("СВД", ""));
  const int32_t kind = svd.empty() ? 0 : PackKindOfText(svd);
  ItemCode.EntryAdd(0, code);
  CellAdd(Kard63ColLock, CardLockLetter(Record, ""));
  CellAdd(Kard63ColKind, kind < 0 ? "" : StrOfInt(kind));
  CellAdd(Kard63ColCategory, Record.FieldGet("КАТ", ""));
  CellAdd(Kard63ColForm, Record.FieldGet("ФРМ", ""));
  CellAdd(Kard63ColInitial, svd == PackKindTexts[0] ? "1" : kind < 0 ? "" : " ");
  CellAdd(Kard63ColCorrective, kind > 0 ? "1" : kind < 0 ? "" : " ");
  CellAdd(Kard63ColContract, ContractTextOf(Record.FieldGet("ДГВ", "")));
  CellAdd(Kard63ColSum, Record.FieldGet("Сум", ""));
  CellAdd(Kard63ColTaxable, Record.FieldGet("Соб", ""));
  CellAdd(Kard63ColCount, Record.FieldGet("КОЛ", ""));
  CellAdd(Kard63ColPack, Record.FieldGet("ПАЧ", ""));
  RowAdd();
}

void TKardView::CellTextGet(int Col, int Row, std::string &Text, const std::string &) {
  Text.clear();
  if (Col != Kard63ColKind)
    return;
  static const char *const shown[] = {"ИСХ", "КОР", "ОТМ"};
  const std::string cell = Cell(Kard63ColKind, Row);
  const int32_t kind = IntOfStr(cell);
  if (!cell.empty() && kind >= 0 && kind <= 2)
    Text = shown[kind];
}

void TKardView::CellImageGet(int Col, int Row, int &Image) {
  TLegacyView::CellImageGet(Col, Row, Image);
  if (Col == Kard63ColLock) {
    const std::string lock = Cell(Kard63ColLock, Row);
    Image = lock == "И" ? KardImageEdit : lock == "З" ? KardImageBusy : KardImageNormal;
  } else if (Col == Kard63ColKind) {
    const std::string cell = Cell(Kard63ColKind, Row);
    Image = cell.empty() ? -1 : KardImageInitial + IntOfStr(cell);
  }
}

void TKardView::EditFormCreate(int32_t, TLxForm *&EditForm) {
  auto *form = new TFormKardJob(Edition);
  form->Use = Use.get();
  form->CheckBoxEn->setEnabled(SpecMode);
  EditForm = form;
}

void TKardView::PackNumberMaxSet() {
  std::vector<std::string> numbers;
  const int lines = ListBox->Lines.Count();
  for (int row = 0; row < lines; ++row)
    numbers.push_back(Cell(Kard63ColPack, row));
  PackNumbersScan(numbers, Edition.Report());
}

void TKardView::CardChoose() {
  TLegacyView::CardChoose();
  Use->StampSeen.Clear();
  ChangesCheck();
  PackNumberMaxSet();
}

} // namespace persrecords63_11a
