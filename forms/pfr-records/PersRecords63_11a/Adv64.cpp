/*
 * Builds and runs the dialog that shows a pack card, takes the user's remark and other enclosed
 * documents, and prints or saves the result. The constructor lays out the boxes and hooks three
 * handlers to the settings object, which passes card values to the boxes and back. Execute drives
 * one session in a fixed order: file name, base check, card load, modal window, save. The boxes
 * hold the working state, so printing takes its values from them and needs no save first. The
 * count and both sums come from the caller and are set over anything the card holds.
 */
#include "forms/pfr-records/PersRecords63_11a/Adv64.h"

#include "forms/pfr-records/PersRecords63_11a/Packs63.h"
#include "forms/pfr-records/PersRecords63_11a/Print63.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxCardTold.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace persrecords63_11a {

namespace {

// ReadOnly stops typing only; the code still fills such a box through TextSet. The parent owns the
// box, so nobody deletes it by hand.
QLineEdit *EditMake(QWidget *Parent, const char *Name, bool ReadOnly) {
  auto *e = new QLineEdit(Parent);
  e->setObjectName(QString::fromLatin1(Name));
  e->setReadOnly(ReadOnly);
  return e;
}

} // namespace

TFormAdv64::TFormAdv64(pfrlegacy::TLegacyEdition &Edition, const std::string &Code,
                       const std::string &Count, const std::string &SumAll,
                       const std::string &SumTaxed, QWidget *Owner)
    : TLxFormMain(Owner), Edition(Edition), Count(Count), SumAll(SumAll), SumTaxed(SumTaxed),
      Ini(std::make_unique<TLxIni>()) {
  setObjectName(QStringLiteral("FormAdv64"));
  setWindowTitle(CpToQt("Опись документов сведений о сумме выплат (АДВ-6-4)"));
  Ini->CardCode = Code;
  // The hooks capture this. That holds because the form owns Ini, so they cannot be called after
  // the form is gone.
  Ini->OnDefaultsSet = [this](TLxIni &) { DefaultsSet(); };
  Ini->OnValuesRead = [this](TLxIni &, TLxBase &Card) { ValuesRead(Card); };
  Ini->OnValuesWrite = [this](TLxIni &, TLxBase &Card) { ValuesWrite(Card); };
  auto *main = new QVBoxLayout(this);
  auto *grid = new QGridLayout;
  EditPach = EditMake(this, "EditPach", true);
  EditKt = EditMake(this, "EditKt", true);
  EditFr = EditMake(this, "EditFr", true);
  EditSv = EditMake(this, "EditSv", true);
  ComboBoxDg = new QComboBox(this);
  ComboBoxDg->setObjectName(QStringLiteral("ComboBoxDg"));
  // The entries' order matters: ValuesRead selects by the number stored in the card, and printing
  // passes the index on, not the text.
  for (const char *c : ContractTexts)
    ComboBoxDg->addItem(CpToQt(c));
  EditYear = EditMake(this, "EditYear", true);
  // The pack's number, contract and year stand on a panel the user cannot enter.
  for (QWidget *w : std::initializer_list<QWidget *>{EditPach, ComboBoxDg, EditYear})
    w->setEnabled(false);
  EditPrim = EditMake(this, "EditPrim", false);
  EditKol = EditMake(this, "EditKol", true);
  EditDocNam = EditMake(this, "EditDocNam", false);
  EditDocKol = EditMake(this, "EditDocKol", false);
  EditSumAll = EditMake(this, "EditSumAll", true);
  EditSumObl = EditMake(this, "EditSumObl", true);
  // Keys are limited to digits, and leaving the box rewrites the text as a plain number, so "007"
  // becomes "7". An empty box stays empty and does not turn into "0", which keeps "no count given"
  // distinct from zero.
  EditKeyPressSet(EditDocKol, EditKeyDigits);
  EditExitSet(EditDocKol, [](QWidget *Edit) {
    if (!TextTrimmedOf(Edit).empty())
      TextSet(Edit, StrOfInt(IntOfStr(TextTrimmedOf(Edit))));
  });
  // The order here is the order of the rows on the screen. The controls must already exist, since
  // the table copies their pointers.
  const struct {
    const char *Caption;
    QWidget *Control;
  } header[] = {
      {"Номер пачки", EditPach}, {"Категория", EditKt},   {"Форма", EditFr},
      {"Сведения", EditSv},      {"Договор", ComboBoxDg}, {"Отчетный период: год", EditYear},
      {"Примечание ", EditPrim},
  };
  int line = 0;
  const auto label = [this](const char *Name, const char *Text) {
    auto *l = new QLabel(CpToQt(Text), this);
    l->setObjectName(QString::fromLatin1(Name));
    return l;
  };
  // Both widgets go into the same grid row, and the counter moves on only with the second one. The
  // calls to row therefore fix the layout from top to bottom.
  const auto row = [&grid, &line](QWidget *Left, QWidget *Right) {
    grid->addWidget(Left, line, 0);
    grid->addWidget(Right, line++, 1);
  };
  for (const auto &r : header)
    row(new QLabel(CpToQt(r.Caption), this), r.Control);
  // The documents of the pack as the form's table: their names, then their counts.
  row(label("LabelDocHead", "Наименование входящих документов"),
      label("LabelKolHead", "Количество документов в пачке"));
  row(label("LabelKol", "Сведения о сумме выплат и иных вознаграждений (форма СЗВ-6-3)"), EditKol);
  // A grid row has two cells, so the caption and the name box share a container in the left one.
  // That leaves the right cell for the count, in line with the count of the row above.
  auto *other = new QWidget(this);
  auto *otherLine = new QHBoxLayout(other);
  otherLine->setContentsMargins(0, 0, 0, 0);
  otherLine->addWidget(label("LabelDocNam", "Иные входящие докуметны:"));
  otherLine->addWidget(EditDocNam, 1);
  row(other, EditDocKol);
  row(new QLabel(CpToQt("Сумма выплат и иных вознаграждений, всего"), this), EditSumAll);
  row(new QLabel(CpToQt("Из них на которые начислены страховые взносы, всего"), this), EditSumObl);
  main->addLayout(grid);
  auto *bar = new QHBoxLayout;
  BButtonRTF = LxButtonAdd(this, bar, "BButtonRTF", "Доку&мент",
                           "Формирование, просмотр и печать документа");
  bar->addStretch(1);
  BitBtnOK = LxButtonAdd(this, bar, "BitBtnOK", "Сохранить", "Сохранить изменения");
  BitBtnCancel = LxButtonAdd(this, bar, "BitBtnCancel", "Отменить", "Отменить изменения");
  main->addLayout(bar);
  main->addWidget(StatusBarLx);
  connect(BButtonRTF, &QPushButton::clicked, this, [this] { BButtonRTFClick(); });
  // The code passed to done is what Execute compares after the modal run: only mrOK leads to a
  // save. The document button does not close the window, so the user can print and go on editing.
  connect(BitBtnOK, &QPushButton::clicked, this, [this] { done(mrOK); });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

TFormAdv64::~TFormAdv64() = default;

// The focus goes to the remark, the first box the user can edit; those above it are read-only or
// disabled. It is set at each showing, after the base class has done its part.
void TFormAdv64::showEvent(QShowEvent *event) {
  TLxFormMain::showEvent(event);
  EditPrim->setFocus();
}

// Empties what the user may type, so text from an earlier load does not linger. ValuesRead takes
// these boxes' current text as the default for a missing field, so this has to run before it.
void TFormAdv64::DefaultsSet() {
  for (QLineEdit *e : {EditPrim, EditDocNam, EditDocKol})
    TextSet(e, "");
  TextSet(EditKol, Count);
  TextSet(EditSumAll, SumAll);
  TextSet(EditSumObl, SumTaxed);
}

void TFormAdv64::ValuesRead(TLxBase &Card) {
  const auto value = [&Card](const char *Key, const std::string &Default) {
    return StrTrim(Card.FieldGet(Key, Default));
  };
  // Trimmed: a number stored with a blank before it has no leading digit, so its print would
  // go into the file of pack 00000 (fault mended).
  TextSet(EditPach, value("ПАЧ", ""));
  TextSet(EditKt, value("КАТ", ""));
  TextSet(EditFr, value("ФРМ", ""));
  TextSet(EditSv, value("СВД", ""));
  // A card without this field gives "0", which selects the first contract entry.
  ComboBoxDg->setCurrentIndex(IntOfStr(value("ДГВ", "0")));
  // EditSv must be filled by now, as its text decides the source of the year. For the first pack
  // kind the year is that of the current report; for the others it is the one stored in the card.
  TextSet(EditYear, TextOf(EditSv) == pfrlegacy::PackKindTexts[0] ? Edition.Report().ReportYear
                                                                  : value("ГОД", ""));
  TextSet(EditPrim, value("Прим", TextOf(EditPrim)));
  TextSet(EditDocNam, value("Ид", TextOf(EditDocNam)));
  TextSet(EditDocKol, value("Ик", TextOf(EditDocKol)));
  // The person list's figures win over the card's.
  TextSet(EditKol, Count);
  TextSet(EditSumAll, SumAll);
  TextSet(EditSumObl, SumTaxed);
}

// Only the inventory's own fields are written. Pack number, category, form, kind, contract and
// year are shown from the card but not stored back, so a save leaves them alone. The count and
// sums are written although ValuesRead does not read them: the card receives the list's current
// figures.
void TFormAdv64::ValuesWrite(TLxBase &Card) {
  const std::pair<const char *, QLineEdit *> fields[] = {{"Прим", EditPrim},  {"КОЛ", EditKol},
                                                         {"Ид", EditDocNam},  {"Ик", EditDocKol},
                                                         {"Сум", EditSumAll}, {"Соб", EditSumObl}};
  for (const auto &[key, edit] : fields)
    Card.FieldSet(key, TextTrimmedOf(edit));
}

// The whole window is disabled while the document is made, so the boxes cannot change and a second
// click cannot start another run. Both switches must be turned back on afterwards.
void TFormAdv64::BButtonRTFClick() {
  setEnabled(false);
  BButtonRTF->setEnabled(false);
  // The values are copied before the run, and the pack number also goes into the file name. The
  // writer below refers to this local copy, so it must be called before this method returns.
  const TAdv64Print adv{.Pack = TextOf(EditPach),
                        .Category = TextOf(EditKt),
                        .InfoKind = TextOf(EditSv),
                        .Year = TextOf(EditYear),
                        .Remark = TextOf(EditPrim),
                        .Count = TextOf(EditKol),
                        .OtherName = TextOf(EditDocNam),
                        .OtherCount = TextOf(EditDocKol),
                        .SumAll = TextOf(EditSumAll),
                        .SumTaxed = TextOf(EditSumObl),
                        .Contract = ComboBoxDg->currentIndex()};
  RtfPrintRun({.FileName = Adv64PrintFile(Edition, adv.Pack), .Viewer = Edition.Print()},
              [&](TRtfPage &Page) { Adv64RtfWrite(Page, Edition, adv); });
  BButtonRTF->setEnabled(true);
  setEnabled(true);
}

// Each step depends on the one before, and the first failure or a cancel ends with false and no
// save. The card code was already set in the constructor, so only the file is named here.
bool TFormAdv64::Execute() {
  Ini->FileNameSet(Edition.PathJob() + "Pachki.LXB");
  if (!Ini->BaseControl(false, false, false))
    return false;
  // A pack card there but unreadable is told, not shown (fault mended: shown empty, its save
  // wrote the empty boxes over the stored card).
  if (!CardLoadTold(*Ini))
    return false;
  if (UiModalShow(this) != mrOK)
    return false;
  return Ini->CardSaveCall();
}

} // namespace persrecords63_11a
