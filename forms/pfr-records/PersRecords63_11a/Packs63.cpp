#include "forms/pfr-records/PersRecords63_11a/Packs63.h"

#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/PackFiles.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

// Through the palette: a style sheet would give the box another font than the window's.
void Colour(QWidget *Edit, bool Open) {
  EditColourSet(Edit, Open ? TLxFieldColour::Window : TLxFieldColour::ButtonFace);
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

namespace {

// The information type of a pack card: an empty one is initial, a text of another case none (-1).
int32_t KindOf(TLxBase &Record) {
  const std::string svd = StrTrim(Record.FieldGet("СВД", ""));
  return svd.empty() ? 0 : PackKindOfText(svd);
}

// The cell of a known information type; empty for none.
std::string KindCell(TLxBase &Record, const std::string &Set, bool Is) {
  return Is ? Set : KindOf(Record) < 0 ? "" : " ";
}

const TKardEditor &Editor63() {
  static const TKardEditor editor{
      .Make = [](TLegacyEdition &Edition) -> TPackEditor * { return new TFormKardJob(Edition); },
      .DeleteQuestion =
          CR + "Пачка удалена из списка." + CR + "Удалить файл, содержащий сведения пачки?" + CR,
      .AskWithoutFile = true};
  return editor;
}

} // namespace

const TKardList &Kard63List() {
  static const TKardList list{
      .Fields = Fields,
      .Columns =
          {
              {LegacyLockColumn(), KardLockCell},
              {LegacyKindColumn(),
               [](TLxBase &R) {
                 const int32_t kind = KindOf(R);
                 return kind < 0 ? std::string() : StrOfInt(kind);
               }},
              {LegacyCategoryColumn(), KardKeyCell("КАТ")},
              KardTextColumn("Форма", "ШШШШШШ", "ФРМ"),
              {LegacyKindCountColumn("исх.", TLxSortMode::None, TLxSortOrder::None),
               [](TLxBase &R) {
                 return KindCell(R, "1", StrTrim(R.FieldGet("СВД", "")) == PackKindTexts[0]);
               }},
              {LegacyKindCountColumn("кор.", TLxSortMode::Ascending, TLxSortOrder::None),
               [](TLxBase &R) { return KindCell(R, "1", KindOf(R) > 0); }},
              {{.WidthKind = TLxWidthKind::WeightOverCaption,
                .Width = 10,
                .Caption = "ШШШШШШ",
                .HeaderText = "Договор",
                .HeaderAlign = TLxAlign::Center,
                .Storage = TLxStorage::Shown,
                .CellAlign = TLxAlign::Center},
               [](TLxBase &R) { return ContractTextOf(R.FieldGet("ДГВ", "")); }},
              KardSumColumn("Всего", "Сум"),
              KardSumColumn("Облагаемая", "Соб"),
              {LegacyPersonsColumn(), KardKeyCell("КОЛ")},
              {LegacyPackColumn(), KardKeyCell("ПАЧ")},
              {{.Width = 10}, nullptr},
          },
      .ColPack = Kard63ColPack,
      .ColDebt = -1,
      .Editor = Editor63()};
  return list;
}

TFormKardJob::TFormKardJob(TLegacyEdition &Edition, QWidget *Owner) : TPackEditor(Edition, Owner) {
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
  ButtonsRowMake(main, "", "");
}

void TFormKardJob::FixedFieldsEnable(bool On) {
  for (QWidget *w : {static_cast<QWidget *>(ButtonKt), static_cast<QWidget *>(ComboBoxFr),
                     static_cast<QWidget *>(ComboBoxSv), static_cast<QWidget *>(ComboBoxDg)})
    w->setEnabled(On);
}

// The category box is greyed with its button for an existing pack; "Разрешить исправление"
// opens the button alone.
void TFormKardJob::ShownFieldsEnable(bool IsNew) {
  FixedFieldsEnable(IsNew);
  EditKt->setEnabled(IsNew);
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
      // A renumbered pack never takes over the person file of another number (fault mended:
      // the rename would overwrite another pack's persons or fail after the card was saved).
      {false, PackFileTakenText(Edition, PachOld, pach), EditPach},
      {IntOfStr(year) < 2010, wrongYear + CR + "Год не может быть меньше 2010!" + CR, EditYear},
      {category.empty(),
       CR + "Не указана \"Категория плательщика\"!" + CR + "Выберите ее из справокника." + CR,
       ButtonKt},
      // The category book is asked only when the checks before it passed (below); its box
      // leaves the focus where it was.
      {false,
       CR + "Выбранная категория плательщика (" + category + ")" + CR + "В " + year +
           " году не действует!" + CR,
       nullptr},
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
    if (checks[i].Focus)
      checks[i].Focus->setFocus();
    return false;
  }
  return true;
}

void TFormKardJob::RecordNew(TLxBase &Record) {
  const pfr::TPfrReport &report = Edition.Report();
  // The first pack of an empty file takes the document's number itself.
  const bool any = Use && Use->CardCountGet() > 0;
  // A document numbered 0 (or not at all) still starts with pack 00001 (fault mended: the
  // editor offered 00000, a number its own check refuses).
  Record.FieldSet(
      "ПАЧ", pfr::PackNumberFormat(std::max(1, IntOfStr(report.PackNumberMax) + (any ? 1 : 0))));
  Record.FieldSet("ГОД", report.ReportYear);
  Record.FieldSet("ФРМ", FormName);
}

void TFormKardJob::RecordToForm(TLxBase &Record) {
  const auto value = [&](const char *Key) { return StrTrim(Record.FieldGet(Key, "")); };
  // A new card is no pack yet: it has no person file to move.
  PachOld = Record.FieldGet("К", "").empty() ? "" : value("ПАЧ");
  const std::string pach = value("ПАЧ");
  TextSet(EditPach, pach.empty()
                        ? pfr::PackNumberFormat(IntOfStr(Edition.Report().PackNumberMax) + 1)
                        : pfr::PackNumberTextFormat(pach));
  TextSet(EditKt, value("КАТ"));
  if (value("ФРМ") == FormName)
    ComboBoxFr->setCurrentIndex(0);
  ComboBoxSv->blockSignals(true);
  ComboBoxSv->setCurrentIndex(-1);
  for (int i = 0; i < ComboBoxSv->count(); ++i)
    if (QtToCp(ComboBoxSv->itemText(i)) == value("СВД"))
      ComboBoxSv->setCurrentIndex(i);
  ComboBoxSv->blockSignals(false);
  // A card without a contract (a new pack) opens on the first, "трудовой".
  ComboBoxDg->setCurrentIndex(IntOfStr(value("ДГВ")));
  const std::string year = value("ГОД");
  if (!year.empty())
    TextSet(EditYear, year);
  TextSet(EditKol, value("КОЛ"));
  TextSet(EditSumAll, value("Сум"));
  TextSet(EditSumObl, value("Соб"));
  ComboBoxSvChange();
}

void TFormKardJob::FormToRecord(TLxBase &Record) {
  const std::string oldPach = PachOld;
  const std::string oldFile = PersonFileOf(Edition, Record.FieldGet("ФРМ", ""), oldPach);
  const std::string pach = pfr::PackNumberTextFormat(TextTrimmedOf(EditPach));
  const std::string form = ComboBoxFr->currentIndex() == 0 ? FormName : "";
  const std::pair<const char *, std::string> fields[] = {
      {"ПАЧ", pach},
      {"КАТ", TextTrimmedOf(EditKt)},
      {"ФРМ", form},
      {"СВД", ComboText(ComboBoxSv)},
      {"ДГВ", StrOfInt(ComboBoxDg->currentIndex())},
      {"ГОД", TextTrimmedOf(EditYear)},
      {"КОЛ", TextTrimmedOf(EditKol)},
      {"Сум", TextTrimmedOf(EditSumAll)},
      {"Соб", TextTrimmedOf(EditSumObl)},
  };
  for (const auto &[key, value] : fields)
    Record.FieldSet(key, value);
  // The person file moves with the number only between packs of this form.
  const std::string newFile = PersonFileOf(Edition, form, pach);
  if (oldPach.empty() || oldFile.empty() || oldFile == newFile)
    return;
  // The cards stay with the old number when their file keeps its name, so the pack keeps it
  // (fault mended: under the new number the pack opened an empty file, its persons lost to it).
  if (!PackFileRenameTold(Edition, form, oldPach, pach, false))
    Record.FieldSet("ПАЧ", oldPach);
}

} // namespace persrecords63_11a
