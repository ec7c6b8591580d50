#include "forms/pfr/common/farm/FarmMain.h"

#include "forms/common/Host.h"
#include "forms/common/ReportClose.h"
#include "forms/pfr/common/EdPfr.h"
#include "forms/pfr/common/PfrButtons.h"
#include "forms/pfr/common/PfrRunLog.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/modules/LxDllFrm.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxLog.h"
#include "framework/ui/LxCardTold.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxScroll.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace pfrfarm {

namespace {

QString Q(const std::string &Text) { return CpToQt(Text); }

const char *const CellX = "X";

} // namespace

std::vector<TLxFieldRow> FarmAgentDocumentRows(int Line) {
  constexpr unsigned T = LxTrimmed;
  // clang-format off
  return {
      {.Name = "EditDoc", .Label = "LabelDoc", .Caption = "Документ", .Line = Line, .Key = "Doc",
       .Flags = T, .Load = FarmKeptLoad},
      {.Name = "EditD_Ser1", .Label = "LabelD_Ser1", .Caption = "Серия", .Line = Line + 1,
       .Key = "D_Ser1", .Flags = T, .Load = FarmKeptLoad},
      {.Name = "EditD_Ser2", .Line = Line + 1, .Column = 2, .Key = "D_Ser2", .Flags = T,
       .Load = FarmKeptLoad},
      {.Name = "EditD_Num", .Label = "LabelD_Num", .Caption = "Номер", .Line = Line + 2,
       .Key = "D_Num", .Flags = T, .Load = FarmKeptLoad},
      {.Name = "EditD_Date", .Label = "LabelD_Date", .Caption = "Дата выдачи",
       .Info = "LabelD_DateInfo", .Line = Line + 3, .Keys = DateKeyFilter,
       .Check = LxFieldWeekday, .Key = "D_Date", .Flags = T, .Load = FarmDateLoad,
       .Save = FarmDateSave},
      {.Name = "EditD_Vidan", .Label = "LabelD_Vidan", .Caption = "Кем выдан", .Line = Line + 4,
       .Key = "D_Vidan", .Flags = T, .Load = FarmKeptLoad},
  };
  // clang-format on
}

const std::vector<TFarmCardField> &FarmAgentDocumentFields() {
  static const std::vector<TFarmCardField> f = {
      {"EditDoc", &TDllOrgs08a::FindAgPFRDocOfG},
      {"EditD_Ser1", &TDllOrgs08a::FindAgPFRDoc1OfG},
      {"EditD_Ser2", &TDllOrgs08a::FindAgPFRDoc2OfG},
      {"EditD_Num", &TDllOrgs08a::FindAgPFRDocNOfG},
      {"EditD_Date", &TDllOrgs08a::FindAgPFRDocDOfG, true},
      {"EditD_Vidan", &TDllOrgs08a::FindAgPFRDocFOfG}};
  return f;
}

std::vector<TLxFieldRow> FarmSzv6Rows(bool AccruedFirst) {
  constexpr unsigned T = LxTrimmed;
  // The sums stand in two columns under their captions, the accrued line over the paid one;
  // the commands of each line beside it (FarmSzv6ButtonsAdd). A pack number has no caption
  // of its own: the button on its left that proposes it names it.
  // clang-format off
  const TLxFieldRow sums[] = {
      {.Name = "EditSN", .Line = 1, .Column = 1, .Keys = EditKeyAmount, .Key = "SN", .Flags = T},
      {.Name = "EditSU", .Line = 2, .Column = 1, .Keys = EditKeyAmount, .Key = "SU", .Flags = T},
      {.Name = "EditNN", .Line = 1, .Column = 2, .Keys = EditKeyAmount, .Key = "NN", .Flags = T},
      {.Name = "EditNU", .Line = 2, .Column = 2, .Keys = EditKeyAmount, .Key = "NU", .Flags = T},
  };
  std::vector<TLxFieldRow> rows = {
      {.Label = "LabelSZV6S", .Caption = "Страховая", .Line = 0, .Column = 1},
      {.Label = "LabelSZV6N", .Caption = "Накопительная", .Line = 0, .Column = 2},
  };
  // clang-format on
  const int order[2][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}};
  for (int i = 0; i < 4; ++i)
    rows.push_back(sums[order[AccruedFirst ? 1 : 0][i]]);
  // clang-format off
  rows.insert(rows.end(), {
      {.Name = "EditPachADV62", .Line = 3, .Keys = EditKeyDigits, .Key = "PachADV62", .Flags = T},
      {.Name = "EditPachSZV61", .Line = 4, .Keys = EditKeyDigits, .Key = "PachSZV61", .Flags = T},
  });
  // clang-format on
  return rows;
}

std::vector<TLxFieldRow> FarmPagesRows(int Line) {
  constexpr unsigned T = LxTrimmed;
  // clang-format off
  return {
      {.Name = "EditPage", .Label = "LabelPage", .Caption = "На", .Line = Line,
       .Keys = EditKeyDigits, .Key = "Page", .Flags = T, .Load = FarmKeptLoad},
      {.Label = "LabelPageAfter", .Caption = "страницах", .Line = Line, .Column = 2},
      {.Name = "EditList", .Label = "LabelList",
       .Caption = "с приложением подтверждающих документов или их копий на", .Line = Line + 1,
       .Keys = EditKeyDigits, .Key = "List", .Flags = T, .Load = FarmKeptLoad},
      {.Label = "LabelListAfter", .Caption = "листах", .Line = Line + 1, .Column = 2},
  };
  // clang-format on
}

std::vector<TLxFieldRow> FarmSignerNameRows(int Line) {
  constexpr unsigned T = LxTrimmed;
  // clang-format off
  return {
      {.Name = "EditNamePlat0", .Label = "LabelNamePlat", .Caption = "ФИО", .Line = Line,
       .Key = "NamePlat0", .Flags = T, .Load = FarmKeptLoad},
      {.Name = "EditNamePlat1", .Line = Line, .Column = 2, .Key = "NamePlat1", .Flags = T,
       .Load = FarmKeptLoad},
      {.Name = "EditNamePlat2", .Line = Line, .Column = 3, .Key = "NamePlat2", .Flags = T,
       .Load = FarmKeptLoad},
  };
  // clang-format on
}

std::vector<TLxFieldRow> FarmHeadNameRows(int Line, const char *Caption) {
  constexpr unsigned T = LxTrimmed;
  // clang-format off
  return {
      {.Name = "EditNamePlatF", .Label = "LabelNamePlatF", .Caption = Caption, .Line = Line,
       .Key = "NamePlatF", .Flags = T, .Load = FarmKeptLoad},
      {.Name = "EditNamePlatI", .Line = Line, .Column = 2, .Key = "NamePlatI", .Flags = T,
       .Load = FarmKeptLoad},
      {.Name = "EditNamePlatO", .Line = Line, .Column = 3, .Key = "NamePlatO", .Flags = T,
       .Load = FarmKeptLoad},
  };
  // clang-format on
}

std::vector<TLxFieldRow> FarmRowsJoin(std::initializer_list<std::vector<TLxFieldRow>> Parts) {
  std::vector<TLxFieldRow> all;
  for (const std::vector<TLxFieldRow> &p : Parts)
    all.insert(all.end(), p.begin(), p.end());
  return all;
}

std::vector<TFarmCardField> FarmCardFields(std::initializer_list<TFarmCardField> Others) {
  std::vector<TFarmCardField> f = {{"EditNamePlatF", &TDllOrgs08a::FindFNameOfCard},
                                   {"EditNamePlatI", &TDllOrgs08a::FindFName1OfCard},
                                   {"EditNamePlatO", &TDllOrgs08a::FindFName2OfCard}};
  f.insert(f.end(), Others.begin(), Others.end());
  return f;
}

// The number the field holds, filled on the left with "0" to Width or cut to its last Width
// digits: "" gives all zeros, "0012" in a three-digit field "012".
std::string FarmPadded(const std::string &Text, int Width) {
  return StrPadLeft(StrOfInt(IntOfStr(StrTrim(Text))), '0', Width);
}

void FarmKeptLoad(TLxField &Field, TLxBInfo &Record) {
  if (Record.FieldCount(Field.Key()) > 0)
    Field.TextSet(Field.Value(Record));
}

void FarmDateLoad(TLxField &Field, TLxBInfo &Record) {
  const std::string ymd = Field.Value(Record);
  const std::string text = YMDToDateText(ymd, "");
  if (!text.empty())
    Field.TextSet(text);
}

void FarmDateSave(TLxField &Field, TLxBInfo &Record) {
  const std::string text = StrTrim(Field.Text());
  Record.FieldSet(Field.Key(), text.size() == 10 ? DateTextToYMD(text, "") : "");
}

void FarmCodeLoad(TLxField &Field, TLxBInfo &Record) {
  auto *combo = static_cast<QComboBox *>(Field.Control);
  // A missing key stands for the current item's code: no choice yet is the empty item's code,
  // so a new document shows the empty item chosen.
  std::string code;
  ComboCodeGet(combo, "", code);
  if (Record.FieldCount(Field.Key()) > 0)
    code = Field.Value(Record);
  combo->setCurrentIndex(ComboCodeFind(combo, code));
}

void FarmCodeSave(TLxField &Field, TLxBInfo &Record) {
  std::string code;
  ComboCodeGet(static_cast<QComboBox *>(Field.Control), "", code);
  Record.FieldSet(Field.Key(), StrTrim(code));
}

void FarmIndexLoad(TLxField &Field, TLxBInfo &Record) {
  if (Record.FieldCount(Field.Key()) == 0)
    return;
  const int i = IntOfStr(Field.Value(Record));
  auto *combo = static_cast<QComboBox *>(Field.Control);
  combo->setCurrentIndex(i >= 0 && i < combo->count() ? i : -1);
}

void FarmIndexSave(TLxField &Field, TLxBInfo &Record) {
  const int i = static_cast<QComboBox *>(Field.Control)->currentIndex();
  Record.FieldSet(Field.Key(), i < 0 ? "" : StrOfInt(i));
}

void FarmTitleSnils(TLxField &Field) {
  // The label carries the field's own hint, which the field takes back once the number is right.
  if (Field.Label)
    HintSet(Field.Label, Field.Row->Hint ? Field.Row->Hint : "");
  const int32_t code = SNILSCheck(Field.Text());
  std::string message = SNILSCheckMessage(Field.Text(), code);
  if (code == -1)
    message += ". Формат : \"999-999-999 99\"";
  Field.Shown(code, message);
}

void FarmKeyPoint(QWidget *, char &Key) {
  if (Key == ',')
    Key = '.';
}

TFarmMain::TFarmMain(kit::THost &Host, const TFarmEdition &Edition, TLxIni &Ini, TDocValues &Values)
    : Host(Host), Edition(Edition), Values(Values),
      Firm(Host.Globals().FileFirmLxB, kit::TOrgCounter::Busy, Values[dvFirm]), Fields(this),
      Szv6Fields(this), Ini(Ini) {
  setObjectName(QStringLiteral("FormMain"));
  setWindowTitle(Q(Edition.Caption));
  setMinimumSize(600, 400);
  auto *layout = new QVBoxLayout(this);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  layout->addWidget(PageControl1, 1);
  PageControl1->addTab(TitlePageMake(), Q(Edition.TitleCaption));
  PageControl1->addTab(GridPageMake(Edition.Grid, "TabSheetR1"), Q("Раздел &1"));
  for (size_t i = 0; i < Edition.Lists.size(); ++i)
    PageControl1->addTab(ListPageMake(i), Q(Edition.Lists[i].Caption));
  for (const TFarmGridPage &g : Edition.GridPages)
    PageControl1->addTab(GridPageMake(g.Grid, g.Page), Q(g.Caption));
  if (!Edition.Szv6.empty())
    PageControl1->addTab(Szv6PageMake(), Q("СЗВ-&6"));

  auto *bottom = new QHBoxLayout;
  layout->addLayout(bottom);
  const pfr::TPfrBottomButtons buttons =
      pfr::PfrBottomButtonsAdd(this, bottom, "BitBtnNextPeriod", Edition.NextCaption.c_str());
  BitBtnPrint = buttons.Print;
  BitBtnFile = buttons.File;
  BitBtnFile->setText(Q("Ф&айл"));
  BitBtnNextPeriod = buttons.Next;
  BitBtnOK = buttons.OK;
  BitBtnCancel = buttons.Cancel;
  bottom->setSpacing(4);
  BitBtnOK->setDefault(Edition.SaveOnEnter);
  connect(BitBtnOK, &QPushButton::clicked, this, [this] { BitBtnOKClick(); });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] {
    BitBtnCancel->setFocus();
    done(mrCancel);
  });
  const auto hook = [this](QPushButton *B, const std::function<void(TFarmMain &)> &Run, bool Busy) {
    B->setEnabled(bool(Run));
    connect(B, &QPushButton::clicked, this, [this, B, &Run, Busy] {
      if (!Run)
        return;
      if (Busy)
        ButtonBusyRun(B, [this, &Run] { Run(*this); });
      else
        Run(*this);
    });
  };
  // The print and the file check first: a refusal leaves the focus on the field it names, so
  // the print holds its button only once the check has passed, the file not at all.
  hook(BitBtnPrint, Edition.Print, false);
  hook(BitBtnFile, Edition.Xml, false);
  hook(BitBtnNextPeriod, Edition.NextPeriod, true);

  for (QWidget *w : findChildren<QWidget *>())
    if (!w->objectName().isEmpty())
      FControls.emplace(QtToCp(w->objectName()), w);

  // The user's own edits mark the document changed too, not only the organisation and the rows,
  // as the house's change mark has it (fault mended: Отменить and the window's close dropped
  // typed values without asking).
  for (QLineEdit *e : findChildren<QLineEdit *>())
    connect(e, &QLineEdit::textEdited, this, [this] { MarkModified(); });
  for (QComboBox *c : findChildren<QComboBox *>())
    connect(c, &QComboBox::activated, this, [this] { MarkModified(); });
  for (QCheckBox *c : findChildren<QCheckBox *>())
    connect(c, &QCheckBox::clicked, this, [this] { MarkModified(); });
  for (auto &l : Lists)
    l->OnModified = [this] { MarkModified(); };

  Ini.OnDefaultsSet = [this](TLxIni &) {
    TLxBase empty;
    empty.FieldSet("ДД", this->Values[dvDate]);
    ValuesLoad(empty);
  };
  Ini.OnValuesRead = [this](TLxIni &, TLxBase &Card) { ValuesLoad(Card); };
  Ini.OnValuesWrite = [this](TLxIni &, TLxBase &Card) { ValuesSave(Card); };
  PageControl1->setCurrentIndex(0);
}

TFarmMain::~TFarmMain() {
  Ini.OnDefaultsSet = nullptr;
  Ini.OnValuesRead = nullptr;
  Ini.OnValuesWrite = nullptr;
  // The section lists go before the card, the last first.
  while (!Lists.empty())
    Lists.pop_back();
}

QWidget *TFarmMain::TitlePageMake() {
  auto *page = new QWidget;
  page->setObjectName(QStringLiteral("TabSheetMain"));
  auto *lay = new QVBoxLayout(page);
  const kit::TOrgBar bar = kit::OrgBarMake(page, lay, "Плательщи&к");
  EditFirm = bar.Edit;
  connect(bar.Choose, &QPushButton::clicked, this, [this] { BitBtnFirmClick(); });
  connect(bar.Clear, &QPushButton::clicked, this, [this] { BitBtnFirmClearClick(); });
  if (Edition.Address && Edition.AddressLine < 0)
    AddressBarMake(page, lay);
  auto *scroll = LxFieldsScroll(page);
  lay->addWidget(scroll, 1);
  auto *host = new QWidget;
  host->setObjectName(QStringLiteral("PanelTitle"));
  scroll->setWidget(host);
  Fields.RuleHolds = [this](TLxFieldRule Rule) {
    if (Rule != 1)
      return true;
    std::string code;
    if (auto *c = Fields.Combo(Edition.SignerCombo))
      ComboCodeGet(c, "", code);
    return IntOfStr(code) == IntOfStr(Edition.RepresentativeCode);
  };
  // The title's notes read "___" until their checks first run.
  Fields.InfoText = "___";
  if (!Edition.SnilsLoadChecked)
    Fields.CheckedOnChangeOnly = [](const TLxField &F) {
      return F.Control && F.Control->objectName() == QStringLiteral("EditSNILS");
    };
  Fields.Build(Edition.Title, {host});
  if (Edition.CountsOneLine)
    CountsLineJoin();
  if (Edition.Address && Edition.AddressLine >= 0)
    AddressRowPlace(host);
  // A caption of a sentence's length breaks into lines: unbroken it widened the captions'
  // column so far that the fields stood beyond the window's opening width.
  if (auto *grid = qobject_cast<QGridLayout *>(host->layout()))
    for (int i = 0; i < grid->count(); ++i) {
      int line = 0, column = 0, lines = 0, columns = 0;
      grid->getItemPosition(i, &line, &column, &lines, &columns);
      if (auto *label = qobject_cast<QLabel *>(grid->itemAt(i)->widget()); label && column == 0)
        label->setWordWrap(true);
    }
  Fields.TabOrderSet();
  if (Edition.Address && Edition.AddressLine >= 0)
    AddressTabOrderSet();
  for (const auto &[name, text] : Edition.Defaults)
    if (TLxField *f = Fields.Find(name))
      f->TextSet(text);
  if (QComboBox *signer = Fields.Combo(Edition.SignerCombo)) {
    signer->setCurrentIndex(0);
    connect(signer, &QComboBox::currentIndexChanged, this, [this] { Fields.RulesApply(); });
  }
  // The names' second and third edits share their columns with the notes and nothing; a
  // column left at its edit's least width showed a patronymic a letter or two wide.
  for (const std::vector<std::string> *names : {&Edition.HeadNames, &Edition.SignerNames})
    for (const std::string &name : *names)
      if (QLineEdit *e = Fields.Edit(name))
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(CpToQt("Александровна")) + 12);
  for (const auto &[name, width] : Edition.Pads)
    if (QLineEdit *e = Fields.Edit(name))
      EditExitSet(e, [w = width](QWidget *E) { TextSet(E, FarmPadded(TextOf(E), w)); });
  // The fund's number takes its dashed form when the user leaves it (house decision 10).
  EditExitSet(Fields.Edit("EditNumPFR"),
              [](QWidget *E) { TextSet(E, pfr::PfrRegNumDashed(TextOf(E))); });
  // House decision 11: a date the calendar does not have (31.02.2016) is refused as its field
  // is left, told with the field's name and cleared, so that it reaches neither the card nor
  // the print or the file. The date of filling is named as the report check names it, "Дата
  // заполнения": its label reads only "Дата", beside the signer's names.
  for (const auto &[name, field] : {std::pair{"EditDatePlat", "Дата заполнения"},
                                    {"EditD_Date", "Дата выдачи"},
                                    {"EditD_DMY1", "Действует с"},
                                    {"EditD_DMY2", "Действует по"}})
    EditExitSet(Fields.Edit(name), [field = std::string(field)](QWidget *E) {
      const std::string text = TextTrimmedOf(E);
      if (text.empty() || !DateTextToYMD(text, "").empty())
        return;
      TextSet(E, "");
      MsgOKTextLast("Внимание!", "Вернуться", "\r\"" + field + "\" указана неверно!\r");
    });
  return page;
}

void TFarmMain::AddressBarMake(QWidget *Page, QVBoxLayout *Layout) {
  auto *bar = new QHBoxLayout;
  Layout->addLayout(bar);
  // Neither is a default button, which Enter in any field of the window would press.
  QPushButton *choose = LxButtonMake(Page, "ButtonARus", "Адрес по КЛАДР", {});
  bar->addWidget(choose);
  EditARus = new QLineEdit(Page);
  EditARus->setObjectName(QStringLiteral("EditARus"));
  EditARus->setReadOnly(true);
  EditUpperCaseSet(EditARus);
  bar->addWidget(EditARus, 1);
  QPushButton *clear = LxButtonMake(Page, "BitBtnARusClear", "Очистить", {});
  bar->addWidget(clear);
  connect(choose, &QPushButton::clicked, this, [this] { ButtonARusClick(); });
  connect(clear, &QPushButton::clicked, this, [this] { BitBtnARusClearClick(); });
}

void TFarmMain::CountsLineJoin() {
  TLxField *page = Fields.Find("EditPage");
  QGridLayout *grid = Fields.Grid(0);
  if (!page || !grid)
    return;
  auto *row = new QWidget(page->Control->parentWidget());
  row->setObjectName(QStringLiteral("PanelPages"));
  auto *lay = new QHBoxLayout(row);
  lay->setContentsMargins(0, 0, 0, 0);
  for (const char *name : {"EditPage", "LabelPageAfter", "EditList", "LabelListAfter"})
    if (TLxField *f = Fields.Find(name))
      for (QWidget *w : {static_cast<QWidget *>(f->Label), f->Control})
        if (w) {
          grid->removeWidget(w);
          lay->addWidget(w);
          if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral(" 0000 ")) + 12);
        }
  lay->addStretch(1);
  grid->addWidget(row, page->Row->Line, 0, 1, std::max(grid->columnCount(), 4));
}

void TFarmMain::AddressRowPlace(QWidget *Host) {
  auto *row = new QWidget(Host);
  row->setObjectName(QStringLiteral("PanelARus"));
  auto *lay = new QVBoxLayout(row);
  lay->setContentsMargins(0, 0, 0, 0);
  AddressBarMake(row, lay);
  Fields.Place(row, 0, Edition.AddressLine, 0, 4);
}

void TFarmMain::AddressTabOrderSet() {
  // The row's three controls follow the field on the line above it.
  const TLxField *before = nullptr;
  for (const TLxField &f : Fields.Fields())
    if (f.Control && f.Control->focusPolicy() != Qt::NoFocus && f.Row->Host == 0 &&
        f.Row->Line < Edition.AddressLine &&
        (!before ||
         std::tie(f.Row->Line, f.Row->Column) > std::tie(before->Row->Line, before->Row->Column)))
      before = &f;
  QWidget *row = EditARus->parentWidget();
  QWidget *prev = before ? before->Control : EditFirm;
  for (QWidget *w :
       {row->findChild<QWidget *>(QStringLiteral("ButtonARus")), static_cast<QWidget *>(EditARus),
        row->findChild<QWidget *>(QStringLiteral("BitBtnARusClear"))}) {
    QWidget::setTabOrder(prev, w);
    prev = w;
  }
}

QWidget *TFarmMain::Szv6PageMake() {
  auto *page = new QWidget;
  page->setObjectName(QStringLiteral("TabSheetSZV6"));
  auto *lay = new QVBoxLayout(page);
  auto *box = LxFieldsScroll(page);
  box->setObjectName(QStringLiteral("ScrollBox5"));
  lay->addWidget(box, 1);
  auto *host = new QWidget;
  box->setWidget(host);
  Szv6Fields.Build(Edition.Szv6, {host});
  Szv6Fields.TabOrderSet();
  for (const std::string &name : Edition.Szv6Amounts)
    if (QLineEdit *e = Szv6Fields.Edit(name))
      EditExitSet(e, EditAmountNormalize);
  // A pack number is no longer than its padded form, so that a file's name and its inventory
  // give the same number.
  for (const auto &[name, width] : Edition.Szv6Pads)
    if (QLineEdit *e = Szv6Fields.Edit(name)) {
      e->setMaxLength(width);
      EditExitSet(e, [w = width](QWidget *E) { TextSet(E, FarmPadded(TextOf(E), w)); });
    }
  if (Edition.Szv6Commands)
    Edition.Szv6Commands(*this, host);
  // The lines keep their heights; the room left stays below them.
  if (auto *grid = qobject_cast<QGridLayout *>(host->layout()))
    grid->setRowStretch(grid->rowCount(), 1);
  box->setVisible(Edition.Szv6Shown);
  return page;
}

std::vector<TFarmGridHead> FarmGridHeads(const TFarmGrid &g, int &HeadRows) {
  int levels = 0;
  for (const TFarmGridGroup &gr : g.Groups)
    levels = std::max(levels, gr.Level + 1);
  HeadRows = levels + 1;
  std::vector<TFarmGridHead> heads = {{"Наименование показателя", 0, HeadRows, 0, 1},
                                      {"Код строки", 0, HeadRows, 1, 1}};
  for (const TFarmGridGroup &gr : g.Groups)
    heads.push_back({gr.Text, gr.Level, 1, int(gr.First) + 2, int(gr.Count)});
  for (size_t c = 0; c < g.Columns.size(); ++c) {
    // A column stands from the first row that no group above it takes.
    int top = 0;
    for (const TFarmGridGroup &gr : g.Groups)
      if (c >= gr.First && c < gr.First + gr.Count)
        top = std::max(top, gr.Level + 1);
    heads.push_back(
        {c < g.Headers.size() ? g.Headers[c] : g.Columns[c], top, HeadRows - top, int(c) + 2, 1});
  }
  return heads;
}

QWidget *TFarmMain::GridPageMake(const TFarmGrid &g, const std::string &Page) {
  auto *page = new QWidget;
  page->setObjectName(Q(Page));
  auto *lay = new QVBoxLayout(page);
  if (!g.Heading.empty()) {
    auto *h = new QLabel(Q(g.Heading), page);
    if (!g.HeadingName.empty())
      h->setObjectName(Q(g.HeadingName));
    h->setWordWrap(true);
    h->setAlignment(Qt::AlignHCenter);
    QFont bold = h->font();
    bold.setBold(true);
    h->setFont(bold);
    lay->addWidget(h);
  }
  auto *scroll = LxFieldsScroll(page);
  lay->addWidget(scroll, 1);
  auto *body = new QWidget;
  auto *grid = new QGridLayout(body);
  scroll->setWidget(body);
  // The form's heads, then the column numbers.
  int levels = 0;
  const auto head = [body](const std::string &Text) {
    auto *h = new QLabel(Q(Text), body);
    h->setWordWrap(true);
    h->setAlignment(Qt::AlignCenter);
    h->setFrameShape(QFrame::Box);
    return h;
  };
  for (const TFarmGridHead &h : FarmGridHeads(g, levels))
    grid->addWidget(head(h.Text), h.Row, h.Column, h.Rows, h.Columns);
  const int numbers = levels;
  for (size_t c = 0; c < g.Columns.size() + 2; ++c)
    grid->addWidget(head(StrOfInt(int(c) + 1)), numbers, int(c));
  int line = numbers + 1;
  for (const auto &[row, caption] : g.Rows) {
    auto *label = new QLabel(Q(caption), body);
    label->setObjectName(Q("Label" + g.Key(row, "1")));
    label->setWordWrap(true);
    grid->addWidget(label, line, 0);
    if (RuleOf(row)) {
      std::string hint;
      for (const auto &[r, h] : g.Hints)
        if (r == row)
          hint = h;
      QPushButton *b = LxButtonMake(body, ("Button" + g.Key(row, "2")).c_str(), row, hint);
      connect(b, &QPushButton::clicked, this, [this, r = row] { RowButtonRun(r); });
      grid->addWidget(b, line, 1);
    } else {
      auto *code = new QLabel(Q(row), body);
      code->setObjectName(Q("Label" + g.Key(row, "2")));
      code->setAlignment(Qt::AlignCenter);
      grid->addWidget(code, line, 1);
    }
    const bool marked = std::find(g.Marked.begin(), g.Marked.end(), row) != g.Marked.end();
    for (size_t c = 0; c < g.Columns.size(); ++c) {
      auto *e = new QLineEdit(body);
      e->setObjectName(Q("Edit" + g.Key(row, g.Columns[c])));
      if (Fixed(row, g.Columns[c])) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        TextSet(e, CellX);
        EditColourSet(e, TLxFieldColour::ButtonFace);
      } else {
        EditKeyPressSet(e, EditKeyAmount);
        if (!Edition.CellsAsTyped)
          EditExitSet(e, EditAmountNormalize);
        if (marked)
          EditColourSet(e, TLxFieldColour::MoneyGreen);
      }
      grid->addWidget(e, line, int(c) + 2);
    }
    ++line;
  }
  grid->setColumnStretch(0, 3);
  for (size_t c = 0; c < g.Columns.size(); ++c)
    grid->setColumnStretch(int(c) + 2, 1);
  grid->setRowStretch(line, 1);
  return page;
}

QWidget *TFarmMain::ListPageMake(size_t Index) {
  const TFarmListPage &p = Edition.Lists[Index];
  auto *page = new QWidget;
  page->setObjectName(Q(p.Page));
  auto *lay = new QVBoxLayout(page);
  if (!p.Heading.empty()) {
    auto *h = new QLabel(Q(p.Heading), page);
    h->setObjectName(Q(p.HeadingName));
    h->setWordWrap(true);
    lay->addWidget(h);
  }
  if (!p.Tick.empty()) {
    auto *tick = new QCheckBox(Q(p.TickCaption), page);
    tick->setObjectName(Q(p.Tick));
    lay->addWidget(tick);
    connect(tick, &QCheckBox::toggled, this, [this, Index] { TickShow(Index); });
  }
  auto *panel = new QWidget(page);
  panel->setObjectName(Q(p.Panel));
  lay->addWidget(panel, 1);
  Lists.push_back(
      std::make_unique<TFarmList>(panel, p.Columns, p.Sorted, [this, Index](TLxBInfo &Row) {
        const auto &editor = Edition.Lists[Index].Editor;
        return editor && editor(*this, Row);
      }));
  if (p.Proposal)
    Lists.back()->OnPropose = [this, Index](TLxBInfo &Row) {
      Edition.Lists[Index].Proposal(*this, Row);
    };
  if (p.EditUnselected)
    Lists.back()->OnEditUnselected = [this, Index] { Edition.Lists[Index].EditUnselected(*this); };
  if (!p.Tick.empty())
    panel->hide();
  return page;
}

QWidget *TFarmMain::Control(const std::string &Name) const {
  const auto it = FControls.find(Name);
  return it == FControls.end() ? nullptr : it->second;
}

QLineEdit *TFarmMain::Edit(const std::string &Name) const {
  return qobject_cast<QLineEdit *>(Control(Name));
}

std::string TFarmMain::Text(const std::string &Name) const {
  const QWidget *w = Control(Name);
  if (const auto *c = qobject_cast<const QComboBox *>(w))
    return StrTrim(QtToCp(c->currentText()));
  return w ? TextTrimmedOf(w) : std::string();
}

std::string TFarmMain::TextTyped(const std::string &Name) const {
  const QWidget *w = Control(Name);
  return w ? TextOf(w) : std::string();
}

void TFarmMain::TextPut(const std::string &Name, const std::string &Text) {
  if (QLineEdit *e = Edit(Name))
    TextSet(e, Text);
}

std::string TFarmMain::RegNumber() const { return pfr::PfrRegNumDashed(Text("EditNumPFR")); }

std::string TFarmMain::Cell(const std::string &Row, const std::string &Column) const {
  return Text("Edit" + CellKey(Row, Column));
}

void TFarmMain::CellPut(const std::string &Row, const std::string &Column,
                        const std::string &Text) {
  TextPut("Edit" + CellKey(Row, Column), Text);
}

std::vector<const TFarmGrid *> TFarmMain::Grids() const {
  std::vector<const TFarmGrid *> g = {&Edition.Grid};
  for (const TFarmGridPage &p : Edition.GridPages)
    g.push_back(&p.Grid);
  return g;
}

const TFarmGrid &TFarmMain::GridOf(const std::string &Row) const {
  for (const TFarmGrid *g : Grids())
    for (const auto &r : g->Rows)
      if (r.first == Row)
        return *g;
  return Edition.Grid;
}

bool TFarmMain::Fixed(const std::string &Row, const std::string &Column) const {
  const std::vector<std::string> &f = GridOf(Row).Fixed;
  return std::find(f.begin(), f.end(), CellKey(Row, Column)) != f.end();
}

bool TFarmMain::Ticked(size_t List) const {
  const std::string &tick = Edition.Lists[List].Tick;
  const auto *b = qobject_cast<const QCheckBox *>(Control(tick));
  return tick.empty() || (b && b->isChecked());
}

void TFarmMain::TickShow(size_t List) {
  if (QWidget *panel = Control(Edition.Lists[List].Panel))
    panel->setVisible(Ticked(List));
}

const TFarmRowRule *TFarmMain::RuleOf(const std::string &Row) const {
  for (const TFarmGrid *g : Grids())
    for (const TFarmRowRule &r : g->Buttons)
      if (r.Row == Row)
        return &r;
  return nullptr;
}

bool TFarmMain::RowButtonRun(const std::string &Row) {
  const TFarmRowRule *rule = RuleOf(Row);
  if (!rule)
    return false;
  const TLxNumRules &n = Edition.Rules;
  const std::vector<std::string> &columns = GridOf(Row).Columns;
  const auto cells = [this] {
    std::vector<std::string> texts;
    for (const TFarmGrid *g : Grids())
      for (const auto &r : g->Rows)
        for (const std::string &c : g->Columns)
          texts.push_back(Cell(r.first, c));
    return texts;
  };
  const std::vector<std::string> before = cells();
  if (rule->Op == TFarmRowOp::Compute) {
    if (rule->Compute)
      rule->Compute(*this);
  } else if (rule->Op == TFarmRowOp::ListTotals) {
    TFarmList &list = *Lists[rule->List];
    if (!rule->EmptyText.empty() && list.Store().Count() == 0) {
      MsgOKTextLast("Внимание!", "Вернуться", rule->EmptyText);
      return true;
    }
    for (size_t c = 0; c < columns.size() && c < rule->ListColumns.size(); ++c)
      if (rule->ListColumns[c] > 0) {
        CellPut(Row, columns[c], list.Total(rule->ListColumns[c]));
        if (rule->TotalsNormalized)
          EditAmountNormalize(Edit("Edit" + CellKey(Row, columns[c])));
      }
  } else {
    for (const std::string &c : columns) {
      if (Fixed(Row, c))
        continue;
      std::string v;
      if (rule->Op == TFarmRowOp::Copy)
        v = Cell(rule->From[0], c);
      else if (rule->Op == TFarmRowOp::Diff)
        v = n.NumStrSub(Cell(rule->From[0], c), Cell(rule->From[1], c));
      else {
        // Always computed, so that empty or unnormalised operands still give a sum ("0" for
        // none); a fixed "X" counts as 0.
        std::vector<std::string> ops;
        for (const std::string &from : rule->From)
          ops.push_back(Fixed(from, c) ? "" : Cell(from, c));
        if (ops.size() == 3)
          v = n.NumStrSum3(ops[0], ops[1], ops[2]);
        else
          for (const std::string &op : ops)
            v = n.NumStrAdd(v, op);
      }
      CellPut(Row, c, v);
    }
  }
  // Fault mended: what a row button computed was dropped without a question when the editor
  // was closed unsaved; a change it makes marks the report, as a row added to a list does.
  if (cells() != before)
    MarkModified();
  if (!rule->Focus.empty())
    if (QWidget *next = Control("Button" + CellKey(rule->Focus, "2")); next && next->isEnabled())
      next->setFocus();
  return true;
}

void TFarmMain::ButtonBusyRun(QPushButton *Button, const std::function<void()> &Run) {
  Button->setFocus();
  Button->setEnabled(false);
  // Usable again however the run ends.
  struct TAgain {
    QPushButton *Button;
    ~TAgain() {
      Button->setEnabled(true);
      Button->setFocus();
    }
  } again{Button};
  Run();
}

void TFarmMain::PadsApply() {
  for (const auto &[name, width] : Edition.Pads)
    if (QLineEdit *e = Edit(name))
      TextSet(e, FarmPadded(TextOf(e), width));
}

void TFarmMain::AmountsNormalize() {
  if (Edition.CellsAsTyped)
    return;
  for (const TFarmGrid *g : Grids())
    for (const auto &row : g->Rows)
      for (const std::string &c : g->Columns)
        if (!Fixed(row.first, c))
          EditAmountNormalize(Edit("Edit" + CellKey(row.first, c)));
}

void TFarmMain::ValuesLoad(TLxBInfo &Record) {
  Fields.Load(Record);
  if (Edition.PadsOnOpen)
    PadsApply();
  if (Edition.Address) {
    // Untrimmed, the current part as the default.
    for (size_t i = 0; i < Address.size(); ++i)
      Address[i] = Record.FieldGet(AddressPartKeys[i], Address[i]);
    AddressShow();
  }
  const std::string missing = Edition.CellsAsTyped ? "" : "0.00";
  for (const TFarmGrid *g : Grids())
    for (const auto &row : g->Rows)
      for (const std::string &c : g->Columns)
        CellPut(row.first, c,
                Fixed(row.first, c) ? CellX
                                    : StrTrim(Record.FieldGet(CellKey(row.first, c), missing)));
  AmountsNormalize();
  for (size_t i = 0; i < Lists.size(); ++i) {
    const TFarmListPage &p = Edition.Lists[i];
    if (!p.Tick.empty()) {
      if (auto *b = qobject_cast<QCheckBox *>(Control(p.Tick)))
        b->setChecked(!StrTrim(Record.FieldGet(p.TickKey, "")).empty());
      TickShow(i);
    }
    Lists[i]->Store().Load(Record);
  }
  Szv6Fields.Load(Record);
}

void TFarmMain::ValuesSave(TLxBInfo &Record) {
  Fields.Save(Record, Edition.TitleSaveOrder);
  if (Edition.Address)
    for (size_t i = 0; i < Address.size(); ++i)
      Record.FieldSet(AddressPartKeys[i], StrTrim(Address[i]));
  AmountsNormalize();
  for (const TFarmGrid *g : Grids())
    for (const auto &row : g->Rows)
      for (const std::string &c : g->Columns)
        if (!Fixed(row.first, c))
          Record.FieldSet(CellKey(row.first, c), Cell(row.first, c));
  for (size_t i = 0; i < Lists.size(); ++i) {
    const TFarmListPage &p = Edition.Lists[i];
    if (!p.Tick.empty())
      Record.FieldSet(p.TickKey, Ticked(i) ? "1" : "");
    Lists[i]->Store().Save(Record);
  }
  Szv6Fields.Save(Record);
}

void TFarmMain::FirmFill(bool Full) {
  TextSet(EditFirm, Firm.Ref().empty() ? "" : Host.OrgsCardName(Firm.Ref()));
  TDllOrgs08a *orgs = Host.Orgs08a();
  // The card's address replaces every part: the line is rebuilt once, after it.
  if (Full && Edition.Address)
    Address = {};
  if (!Full || !orgs || Firm.Ref().empty()) {
    if (Full && Edition.Address)
      AddressShow();
    return;
  }
  const std::string code = Firm.Code();
  // The card's values as it gives them; only the registration number is trimmed here, the
  // others when the check or the save reads them.
  const auto get = [&](TFarmGetter G) {
    std::string v;
    (orgs->*G)(code, v);
    return v;
  };
  const std::string rnip = StrTrim(get(&TDllOrgs08a::FindRNIPOfCard));
  // Kept with its dashes (house decision 10).
  TextPut("EditNumPFR",
          pfr::PfrRegNumDashed(rnip.empty() ? StrTrim(get(&TDllOrgs08a::FindRNROfCard)) : rnip));
  for (const TFarmCardField &f : Edition.CardFields)
    TextPut(f.Control, get(f.Getter));
  const std::string type = get(&TDllOrgs08a::FindAgPFRTypeOfG);
  for (const TFarmSigner &s : Edition.Signers) {
    if (s.Type == "*" ? type.empty() : s.Type != type)
      continue;
    if (auto *c = qobject_cast<QComboBox *>(Control(Edition.SignerCombo)))
      c->setCurrentIndex(s.Item);
    const TFarmGetter names[] = {&TDllOrgs08a::FindAgPFRName0OfG, &TDllOrgs08a::FindAgPFRName1OfG,
                                 &TDllOrgs08a::FindAgPFRName2OfG};
    // The head signing takes his names as the card gave them, blanks kept, as his own fields.
    for (size_t i = 0; i < Edition.SignerNames.size() && i < 3; ++i)
      TextPut(Edition.SignerNames[i],
              s.Representative ? get(names[i]) : TextTyped(Edition.HeadNames[i]));
    for (const std::string &name : s.Cleared)
      TextPut(name, "");
    for (const TFarmCardField &f : s.Fields) {
      const std::string v = get(f.Getter);
      TextPut(f.Control, f.Date ? YMDToDateText(v, "") : v);
    }
    for (const auto &[name, text] : s.Texts)
      TextPut(name, text);
    if (s.Representative) {
      TextPut("EditUpolnUL", s.Firm ? get(&TDllOrgs08a::FindAgPFRFirmOfG) : "");
      TextPut("EditUpolnDoc", s.Document);
    }
    break;
  }
  if (Edition.Address) {
    orgs->FindARusOfG(code, Address);
    AddressShow();
  }
  Fields.RulesApply();
}

namespace {

// One use of the address directory: false, with its missing-module box, when it is not
// there. Work runs only when the directory takes its Alarm, and the Retreat follows the
// Alarm in every case, a refused one included.
bool AddressDirUse(kit::THost &Host, const std::function<void(TDllAddrDir08a &)> &Work) {
  auto *dir = dynamic_cast<TDllAddrDir08a *>(Host.Module("AddrDir08a.dll"));
  if (!dir) {
    if (TLxDllFrm *bound = Host.ModuleBound("AddrDir08a.dll"))
      bound->MissingMessageShow();
    return false;
  }
  struct TRetreat {
    TDllAddrDir08a &Dir;
    ~TRetreat() { Dir.Retreat(); }
  } retreat{*dir};
  if (dir->Alarm())
    Work(*dir);
  return true;
}

} // namespace

// Built between the directory's Alarm and Retreat; without the directory its missing-module
// box comes at every rebuild and the line stays as it was.
void TFarmMain::AddressShow() {
  if (!EditARus)
    return;
  AddressDirUse(Host, [this](TDllAddrDir08a &) { TextSet(EditARus, AddressLine(Address)); });
}

void TFarmMain::ButtonARusClick() {
  AddressDirUse(Host, [this](TDllAddrDir08a &Dir) {
    if (!Dir.Execute("Адрес в России", "Адрес в России", "", Address))
      return;
    // Fault mended: an address chosen or cleared was dropped without a question when the editor
    // was closed unsaved; it marks the report, as choosing the payer does.
    MarkModified();
    // The line is built while the directory is still held; it is released after.
    AddressShow();
    if (QWidget *w = Control(Edition.AddressFocus))
      w->setFocus();
  });
}

void TFarmMain::BitBtnARusClearClick() {
  Address = {};
  // Marked as a chosen address is (ButtonARusClick).
  MarkModified();
  AddressShow();
}

void TFarmMain::BitBtnFirmClick() {
  // Counters that cannot be moved keep the organisation and the fields (house decision 13).
  if (Firm.Choose(Host.OrgsChooser()) == kit::TOrgChosen::None)
    return;
  MarkModified();
  FirmFill(true);
}

void TFarmMain::BitBtnFirmClearClick() {
  if (!Firm.Clear())
    return;
  MarkModified();
  FirmFill(false);
}

bool TFarmMain::RunReport() {
  pfr::PfrRunLog(Host, Firm.Ref(), Firm.Code(), Values, false);
  FirmFill(true);
  Firm.Hold();
  if (Edition.BeforeLoad)
    Edition.BeforeLoad(*this);
  // A card that is there but unreadable is told and the window stays shut: opened on the
  // defaults, its save would overwrite the calculation (a lost-data fault mended).
  if (!CardLoadTold(Ini)) {
    Firm.Release();
    return false;
  }
  if (Edition.AfterLoad)
    Edition.AfterLoad(*this);
  if (Edition.PadsOnOpen)
    PadsApply();
  Fields.RulesApply();
  const QScreen *shown = screen();
  // Measured without the desktop's panels, not the whole screen: a 580-high window on a
  // 600-pixel screen with a panel would put its bottom bar, Сохранить among it, under the panel.
  const QRect room = shown ? shown->availableGeometry() : QRect();
  if (Edition.Height > 0 && room.height() > Edition.Height) {
    resize(std::min(Edition.Width, room.width()), Edition.Height);
    move(room.center() - rect().center());
  } else
    setWindowState(Qt::WindowMaximized);
  PageControl1->setCurrentIndex(0);
  if (QWidget *w = Control("EditNumPFR"))
    w->setFocus();
  // What the load and the program filled is no change of the user's.
  Modified = false;
  const bool saved = UiModalShow(this) == mrOK;
  Firm.Release();
  if (saved || Edition.ClosingLogAlways)
    pfr::PfrRunLog(Host, Firm.Ref(), Firm.Code(), Values, true);
  else
    LogWrite(0, "Отчет закрыт");
  return saved;
}

void TFarmMain::BitBtnOKClick() {
  // The field being left runs its exit rule; a field never left stays as it is for the check.
  BitBtnOK->setFocus();
  if (Edition.Check && !Edition.Check(*this))
    return;
  TDocValues back = Values;
  back[dvFirm] = Firm.Ref();
  if (Edition.Back)
    Edition.Back(*this, back);
  // Written while the window is open: a failed write keeps it with the user's values (house
  // decision 8).
  if (!Ini.CardSaveCall()) {
    MsgCancelTextLast("Внимание!", "Отмена",
                      "\rОшибка записи расчета!\r\rИзменения не сохранены.\r");
    return;
  }
  Values = back;
  Modified = false;
  done(mrOK);
}

void TFarmMain::done(int Result) {
  if (Result != mrOK && Modified && kit::ReportChangesBack()) {
    BitBtnOK->setFocus();
    return;
  }
  TLxFormMain::done(Result);
}

} // namespace pfrfarm
