/*
 * Edits the card of one income recipient: personal data on the first page and payments by insured
 * category on the second. ValuesSet spreads a flat list of texts over the fields and turns the
 * stored monthly rows into Categories; ValuesGet does the reverse and adds the quarter totals.
 * Categories is the working copy of the payments: adding, editing and deleting change it, and
 * SumsShow then rebuilds the list from it. QuarterEndMonth, Year, TitleKorr and TitleDate steer
 * loading, lookups and checks, so they have to be set before ValuesSet and Run. Saving goes
 * through ValuesCheck, which may still change the date field.
 */
#include "forms/fns/InsuranceContrib17a/Raz3.h"

#include "forms/common/CheckRunner.h"
#include "forms/common/DateKeys.h"
#include "forms/common/Host.h"
#include "forms/fns/InsuranceContrib17a/ListPanel.h"
#include "forms/fns/InsuranceContrib17a/Raz3Sum.h"
#include "forms/fns/common/ListWait.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxInfo.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxPictures.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace insurancecontrib17a {

namespace {

// The rule named by EditDate in MainRows; RuleHolds in the constructor decides it from the
// correction number.
enum { rDate = 1 };

// The digit at the start of an item is its stored code: SexRule picks by "1" and "2", and
// ValuesGet saves the code and not the caption.
const char *const SexItems[] = {"1 - Мужской", "2 - Женский"};
const char *const YesNo[] = {"1 - да", "2 - нет"};
const char DocAbsent[] = "---=== ОТСУТСТВУЕТ ===---";

using K = TLxFieldKind;
// clang-format off
const TLxFieldRow MainRows[] = {
    {.Name = "EditNumber", .Label = "LabelNumber", .Caption = "&1. Номер", .Hint = "Номер", .Line = 0, .Column = 2, .Keys = EditKeyDigits},
    {.Name = "EditKorr", .Label = "LabelKorr", .Caption = "Номер корректировки", .Hint = "Номер корректировки (0-999)", .Line = 1, .Column = 2, .Keys = EditKeyDigits},
    {.Name = "CheckBoxZeroOK", .Caption = "Нулевые суммы должны быть указаны в Расчете", .Line = 2, .Column = 2, .Span = 3, .Kind = K::Check},
    {.Name = "EditDate", .Label = "LabelDate", .Caption = "Дата", .Info = "LabelDateInfo", .Hint = "Дата представления сведений", .Line = 3, .Column = 2, .Keys = kit::DateStepKeys, .Check = LxFieldWeekday, .Enable = rDate, .Flags = LxOffDisabled},
    {.Name = "EditF", .Label = "LabelF", .Caption = "Ф&амилия (080)", .Hint = "Фамилия", .Line = 4, .Column = 2, .Flags = LxUpper},
    {.Name = "EditI", .Label = "LabelI", .Caption = "И&мя (090)", .Hint = "Имя", .Line = 5, .Column = 2, .Flags = LxUpper},
    {.Name = "EditO", .Label = "LabelO", .Caption = "Отче&ство (100)", .Hint = "Отчество", .Line = 6, .Column = 2, .Flags = LxUpper},
    {.Name = "EditSNILS", .Label = "LabelSNILS", .Caption = "СНИЛС", .Info = "LabelSNILSinfo", .Hint = "Номер свидетельства ПФ РФ (пластиковой карточки) физического лица", .HintChecked = "Страховой номер индивидуального лицевого счета", .Line = 7, .Column = 2, .Check = LxFieldSnils, .Flags = LxUpper},
    {.Name = "EditINN", .Label = "LabelINN", .Caption = "&2. ИНН", .Info = "LabelINNInfo", .Hint = "ИНН физического лица", .HintChecked = "Индивидуальный номер налогоплательщика", .Line = 8, .Column = 2, .Keys = EditKeyDigits, .Check = LxFieldInn12},
    {.Name = "EditDateBorn", .Label = "LabelDateBorn", .Caption = "Дата рождения", .Info = "LabelDateBornInfo", .Hint = "Дата рождения физического лица", .Line = 9, .Column = 2, .Keys = kit::DateStepKeys, .Check = LxFieldWeekday},
    {.Name = "EditCitizen", .Label = "LabelCitizen", .Caption = "&3. Гражданство", .Hint = "Страна, гражданином которой является физическое лицо", .Line = 10, .Column = 2},
    {.Name = "ComboBoxSex", .Label = "LabelSex", .Caption = "По&л", .Line = 11, .Column = 2, .Kind = K::Combo, .Items = SexItems},
    {.Name = "EditDoc", .Label = "LabelDoc", .Caption = "&4. Документ", .Hint = "Документ физического лица", .Line = 12, .Column = 2},
    {.Name = "EditDocNum", .Label = "LabelDocNum", .Caption = "Серия и &номер", .Info = "LabelDocNumInfo", .Hint = "Номер документа физического лица", .Line = 13, .Column = 2, .Check = LxFieldLength, .Flags = LxUpper},
    // The three marks stand in their group (host 1).
    {.Name = "ComboBoxOPS", .Label = "LabelOPS", .Caption = "Обязательного пенсионного страхования", .Host = 1, .Line = 0, .Column = 2, .Kind = K::Combo, .Items = YesNo},
    {.Name = "ComboBoxOMS", .Label = "LabelOMS", .Caption = "Обязательного медицинского страхования", .Host = 1, .Line = 1, .Column = 2, .Kind = K::Combo, .Items = YesNo},
    {.Name = "ComboBoxOSS", .Label = "LabelOSS", .Caption = "Обязательного социального страхования", .Host = 1, .Line = 2, .Column = 2, .Kind = K::Combo, .Items = YesNo},
};
// clang-format on
// The controls of the person's page in the order Tab visits them.
const char *const MainTabOrder[] = {"EditNumber",  "EditKorr",    "BitBtnHelp",   "CheckBoxZeroOK",
                                    "EditDate",    "EditF",       "EditI",        "EditO",
                                    "EditSNILS",   "EditINN",     "EditDateBorn", "ButtonCitizen",
                                    "EditCitizen", "ComboBoxSex", "ButtonDoc",    "EditDoc",
                                    "EditDocNum",  "ComboBoxOPS", "ComboBoxOMS",  "ComboBoxOSS"};
// Searches the whole window by object name and gives null when there is no such child, so a
// control must be made and named before it is asked for.
QWidget *NamedChild(QWidget *Window, const char *Name) {
  return Window->findChild<QWidget *>(QString::fromLatin1(Name));
}
// The form's line code printed beside each field.
const std::pair<const char *, const char *> LineCodes[] = {
    {"EditNumber", "040"},   {"EditKorr", "010"},    {"EditDate", "050"},    {"EditF", "080"},
    {"EditI", "090"},        {"EditO", "100"},       {"EditSNILS", "070"},   {"EditINN", "060"},
    {"EditDateBorn", "110"}, {"EditCitizen", "120"}, {"ComboBoxSex", "130"}, {"EditDoc", "140"},
    {"EditDocNum", "150"},   {"ComboBoxOPS", "160"}, {"ComboBoxOMS", "170"}, {"ComboBoxOSS", "180"},
};

std::string Money(const std::string &V) { return StrOfFloat(2, FloatOfStr(V)); }

// Indexed by the row kind, 0 to 5. Kinds 1 to 3 are null because their captions are month names
// that depend on the quarter.
const char *const KindCaptionsFixed[] = {"Предыдущие", nullptr,   nullptr,
                                         nullptr,      "Квартал", "Всего (год)"};

TLxColLiColumn SumColumn(const char *Header) {
  return {.WidthKind = TLxWidthKind::WeightOverCaption,
          .Width = 25,
          .Caption = " 0000000.00 ",
          .HeaderText = Header,
          .HeaderAlign = TLxAlign::Center,
          .Storage = TLxStorage::Shown,
          .CellAlign = TLxAlign::Right};
}

} // namespace

// Describes how the monthly rows are stored and which of them belong to the open quarter. The
// month is held by pointer and read at each test, so a quarter set after the store was made still
// counts; the string must outlive the store.
TRowGroup MonthGroup(const std::string *QuarterEndMonth) {
  return {.Keys = {{"Month"}, {"Ctgr"}, {"Sum"}, {"OPS"}, {"Dgp"}, {"Vzn"}},
          .Shown =
              [QuarterEndMonth](const std::vector<std::string> &Row) {
                // Month 0 stands for the previous period and is shown in any quarter. With the
                // quarter ending in 6, months 4, 5 and 6 give 1, 2 and 3 and are shown, while 3
                // gives 0 and 7 gives 4, so both stay aside.
                const int m = IntOfStr(Row[0]), e = IntOfStr(*QuarterEndMonth);
                return m == 0 || (m + 3 - e >= 1 && m + 3 - e <= 3);
              },
          // Items are read trimmed: " НР" beside "НР" would stand as two categories that the
          // file writes under one code.
          .Trim = true};
}

// Gathers the rows into one entry per category code, in the order the codes first appear. An entry
// has 16 amounts: four periods (previous, then the three months) of four amounts. If a category
// has two rows for the same month, the later one replaces the earlier.
std::vector<TCategorySums> MonthCategories(const TRowStore &Months, int QuarterEndMonth) {
  std::vector<TCategorySums> categories;
  for (int row = 0; row < Months.Count(); ++row) {
    const TRowStore::TRow r = Months.Row(row);
    auto it = std::find_if(categories.begin(), categories.end(),
                           [&r](const TCategorySums &C) { return C.Code == r[1]; });
    if (it == categories.end()) {
      categories.push_back({r[1], {}});
      // push_back may move the vector's storage, so the iterator is taken anew instead of being
      // kept.
      it = categories.end() - 1;
    }
    const int m = IntOfStr(r[0]);
    const int period = m == 0 ? 0 : m + 3 - QuarterEndMonth;
    // A month outside the quarter names its category but brings no amounts; the month just
    // before the quarter (3 in a half year) is no previous period either.
    if (m != 0 && (period < 1 || period > 3))
      continue;
    // The amounts start at column 2 of a row, after month and code. Month 5 in the quarter ending
    // in 6 is period 2, so its four amounts go to places 8 to 11.
    for (size_t k = 0; k < 4; ++k)
      it->Amounts[size_t(period) * 4 + k] = r[2 + k];
  }
  // A category whose every month lies outside the quarter still stands, with no amounts; its
  // months stay aside.
  for (const TRowStore::TRow &r : Months.Aside())
    if (std::none_of(categories.begin(), categories.end(),
                     [&r](const TCategorySums &C) { return C.Code == r[1]; }))
      categories.push_back({r[1], {}});
  // Categories known only from rows set aside come last, after those with rows in the quarter.
  return categories;
}

// The way back from MonthCategories: the shown rows are replaced by four rows for each category,
// and the rows set aside are left as they are. Because the old rows go first, calling it again
// with the same categories does not double them.
void MonthRowsPut(TRowStore &Months, const std::vector<TCategorySums> &Categories,
                  int QuarterEndMonth) {
  // From the last row down, so that a deletion does not shift the rows still to be deleted.
  for (int row = Months.Count() - 1; row >= 0; --row)
    Months.Delete(row);
  std::vector<TRowStore::TRow> rows;
  // For a quarter ending in 6 the rows get the months 0, 4, 5 and 6. A period without amounts gets
  // its row too, which keeps a category with no payments on the card.
  for (const TCategorySums &c : Categories)
    for (int p = 0; p < 4; ++p)
      rows.push_back({p == 0 ? "0" : StrOfInt(QuarterEndMonth - 3 + p), c.Code,
                      c.Amounts[size_t(p) * 4], c.Amounts[size_t(p) * 4 + 1],
                      c.Amounts[size_t(p) * 4 + 2], c.Amounts[size_t(p) * 4 + 3]});
  Months.Append(rows);
}

// Builds the three pages, binds the rules and handlers and prepares both lists. The card's values
// are not here yet: ValuesSet brings them, and what is derived from the quarter is read at the
// time of use.
TFormRaz3::TFormRaz3(kit::THost &Host, QWidget *Owner)
    : TLxFormMain(Owner), Fields(this), AddrDir(Host, "AddrDir08a.dll"),
      RefBooks(Host, "RefBooks10a.dll"), Host(Host), FMonths(MonthGroup(&QuarterEndMonth)) {
  setObjectName(QStringLiteral("FormRaz3"));
  resize(640, 540);
  setMinimumSize(640, 460);
  auto *layout = new QVBoxLayout(this);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  layout->addWidget(PageControl1, 1);
  auto *main = new QWidget(PageControl1);
  main->setObjectName(QStringLiteral("TabSheetMain"));
  PageControl1->addTab(main, CpToQt("Данн&ые о получателе дохода"));
  auto *sums = new QWidget(PageControl1);
  sums->setObjectName(QStringLiteral("TabSheetSum"));
  PageControl1->addTab(sums, CpToQt("Су&ммы"));
  auto *doptar = new QWidget(PageControl1);
  doptar->setObjectName(QStringLiteral("TabSheetDoptar"));
  PageControl1->addTab(doptar, CpToQt("До&полнительный тариф"));

  // The date can be edited only for a correction number other than zero. The rule is evaluated
  // again whenever RulesApply is called, as KorrApply and ValuesSet do.
  Fields.RuleHolds = [this](TLxFieldRule Rule) {
    return Rule != rDate || !NumStrIsZero(TextOf(Fields.Edit("EditKorr")));
  };
  // "&5." takes the eye to the first of the marks it holds.
  auto *insured = new QGroupBox(CpToQt(" &5. Признак застрахованного лица в системе: "), main);
  insured->setObjectName(QStringLiteral("GroupBoxInsured"));
  Fields.Build(MainRows, {main, insured});
  Fields.Place(insured, 0, 14, 0, 5);
  Fields.Grid(1)->setColumnStretch(2, 1);
  // These two show names looked up by CitizenCode and DocCode. The codes are what is saved, so a
  // typed name would have no effect; the choice goes through the buttons.
  for (const char *name : {"EditCitizen", "EditDoc"})
    Fields.Edit(name)->setReadOnly(true);
  // The document as the book names it stands whole.
  EditWidthFit(Fields.Edit("EditDoc"), "21 - \"Паспорт гражданина Российской Федерации\"");
  ButtonCitizen = LxButtonMake(main, "ButtonCitizen", "Гражданство",
                               "Выбор гражданства физического лица из справочника стран");
  ButtonDoc = LxButtonMake(main, "ButtonDoc", "Документ",
                           "Выбор документа физического лица из справочника документов");
  Fields.Place(ButtonCitizen, 0, 10, 4);
  Fields.Place(ButtonDoc, 0, 12, 4);
  // Column 0 is left free in MainRows for these codes. A row without a code in LineCodes, such as
  // CheckBoxZeroOK, gets no label.
  for (const TLxFieldRow &r : MainRows)
    for (const auto &[name, code] : LineCodes)
      if (r.Name && std::string(r.Name) == name) {
        auto *l = new QLabel(CpToQt(code), main);
        l->setObjectName(CpToQt(std::string("LabelLine") + name));
        Fields.Place(l, r.Host, r.Line, 0);
      }
  for (const char *name : {"EditNumber", "EditKorr"})
    EditExitSet(Fields.Edit(name), [](QWidget *Edit) { EditIntegerNormalize(Edit); });
  for (const char *name :
       {"EditSNILS", "EditF", "EditI", "EditINN", "EditDateBorn", "EditDocNum", "EditDate"})
    EditExitSet(Fields.Edit(name), [](QWidget *Edit) { TextTrim(Edit); });
  // Leaving the patronymic also sets the sex by its ending. The trim comes first, though SexRule
  // trims for itself as well.
  EditExitSet(Fields.Edit("EditO"), [this](QWidget *Edit) {
    TextTrim(Edit);
    SexRule();
  });
  BitBtnHelp = LxButtonMake(main, "BitBtnHelp", "&?", "");
  Fields.Place(BitBtnHelp, 0, 1, 4);
  HelpBlink = std::make_unique<THelpBlink>(BitBtnHelp, this);
  connect(BitBtnHelp, &QPushButton::clicked, this, [this] { BitBtnHelpClick(); });
  // Every change of the correction number, the card's loading and the leaving's "0" too: one
  // other than 0 draws the eye to the help, 0 gives the card the title page's date.
  connect(Fields.Edit("EditKorr"), &QLineEdit::textChanged, this, [this](const QString &Text) {
    if (!NumStrIsZero(QtToCp(Text)))
      HelpBlink->Start();
    KorrApply(true);
  });
  connect(ButtonCitizen, &QPushButton::clicked, this, [this] { ButtonCitizenClick(); });
  connect(ButtonDoc, &QPushButton::clicked, this, [this] { ButtonDocClick(); });
  // Tab visits the help after the correction number and each chooser before what it chose.
  for (size_t i = 1; i < std::size(MainTabOrder); ++i)
    setTabOrder(NamedChild(this, MainTabOrder[i - 1]), NamedChild(this, MainTabOrder[i]));

  // The payments by category: six rows each.
  auto *sl = new QVBoxLayout(sums);
  auto *group = new QGroupBox(CpToQt(" 3.2.1. Суммы выплат и иных вознаграждений "), sums);
  sl->addWidget(group, 1);
  auto *gl = new QVBoxLayout(group);
  auto *panelSum = new QWidget(group);
  panelSum->setObjectName(QStringLiteral("PanelSum"));
  gl->addWidget(panelSum, 1);
  auto *dl = new QVBoxLayout(doptar);
  auto *dgroup = new QGroupBox(
      CpToQt(" Сведения о сумме выплат для начисления страховых взносов по дополнительному "
             "тарифу "),
      doptar);
  dl->addWidget(dgroup, 1);
  auto *dgl = new QVBoxLayout(dgroup);
  auto *panelDoptar = new QWidget(dgroup);
  panelDoptar->setObjectName(QStringLiteral("PanelDoptar"));
  dgl->addWidget(panelDoptar, 1);
  MasterSum = std::make_unique<TLxMaster>(panelSum);
  MasterDoptar = std::make_unique<TLxMaster>(panelDoptar);
  // A category's six rows stay together: by the category's position, then the row's kind.
  MasterSum->OnFill = fns::ListFillWaiting([](TLxMaster *, TLxColLi *l) {
    // Position and kind are sorted as integers: as texts, position 10 would come before 2. The
    // handlers find a category as row / 6, so this order must match the order of Categories.
    l->ColumnsSet({{.Width = 16,
                    .SortMode = TLxSortMode::Ascending,
                    .ValueType = vtInteger,
                    .ImageAsc = 0,
                    .ImageDesc = 1,
                    .SortOrder = TLxSortOrder::Ascending,
                    .Storage = TLxStorage::Hooked,
                    .CellImage = 2},
                   // Sized on its longest row caption: on its heading it cut the captions it
                   // shows to "Пред...", "Янва...".
                   {.WidthKind = TLxWidthKind::Caption,
                    .Caption = " Предыдущие ",
                    .SortMode = TLxSortMode::Ascending,
                    .ValueType = vtInteger,
                    .ImageAsc = 0,
                    .ImageDesc = 1,
                    .SortOrder = TLxSortOrder::Ascending,
                    .HeaderText = " Месяц ",
                    .HeaderAlign = TLxAlign::Center,
                    .Storage = TLxStorage::Hooked},
                   {.WidthKind = TLxWidthKind::Caption,
                    .Caption = " ШШШШ ",
                    .HeaderText = "Код",
                    .HeaderAlign = TLxAlign::Center,
                    .Storage = TLxStorage::Shown},
                   SumColumn("Всего"),
                   SumColumn("База"),
                   SumColumn("в т.ч. Договор"),
                   SumColumn("Взносы ОПС"),
                   {.Width = 10}});
  });
  // Its fill behaves as the sums list's: "Ожидайте..." while the columns are built.
  MasterDoptar->OnFill = fns::ListFillWaiting([](TLxMaster *, TLxColLi *l) {
    l->ColumnsSet({{.Width = 16, .Storage = TLxStorage::Hooked, .CellImage = 2},
                   {.WidthKind = TLxWidthKind::Caption,
                    .Caption = " Предыдущие ",
                    .HeaderText = " Предыдущие ",
                    .HeaderAlign = TLxAlign::Center,
                    .Storage = TLxStorage::Shown},
                   {.WidthKind = TLxWidthKind::Caption,
                    .Caption = " ШШШШ ",
                    .HeaderText = "Код",
                    .HeaderAlign = TLxAlign::Center,
                    .Storage = TLxStorage::Shown},
                   SumColumn("Пункт 1"),
                   SumColumn("Пункты 2-18"),
                   {.Width = 10}});
  });
  // Keys gives the order in which SumsShow fills a row, with the position last; Cells gives the
  // order of the list's columns, with the position first. A change to one side has to be made in
  // the row building or the column set too.
  SumRows = std::make_unique<TRowStore>(
      TRowGroup{.Keys = {{"Kind"}, {"Code"}, {"A"}, {"B"}, {"D"}, {"V"}, {"Pos"}},
                .Cells = {{.Key = "Pos"},
                          {.Key = "Kind"},
                          {.Key = "Code"},
                          {.Key = "A"},
                          {.Key = "B"},
                          {.Key = "D"},
                          {.Key = "V"}}},
      MasterSum.get());
  // The kind shows as its caption; the position only as the row's picture.
  MasterSum->OnCellText = [this](TLxMaster *, TLxColLi *, int Col, int, std::string &Text) {
    if (Col == 0)
      Text.clear();
    else if (Col == 1) {
      // For the quarter ending in 9, kind 1 is month 9 - 3 + 1 = 7 and kind 3 is month 9. Kinds 0,
      // 4 and 5 have fixed captions.
      const int kind = IntOfStr(Text);
      Text = KindCaptionsFixed[kind] ? std::string(KindCaptionsFixed[kind])
                                     : MonthNameOfNumber(IntOfStr(QuarterEndMonth) - 3 + kind);
    }
  };
  MasterSum->OnAdd = [this](TLxMaster *) { SumsAdd(); };
  MasterSum->OnEdit = [this](TLxMaster *) { SumsEdit(); };
  MasterSum->OnDelete = [this](TLxMaster *) { SumsDelete(); };
  // Fill comes after OnFill, the pictures and the panel are in place. The selection handler is
  // then called directly, so that what depends on the selection is set up before the user first
  // moves it.
  for (TLxMaster *m : {MasterSum.get(), MasterDoptar.get()}) {
    LxCardPicturesFill(*m->ColLi);
    ListPanelDress(*m);
    m->Fill();
    m->ColLi->LineSelectInRange(0);
    m->ColLi->OnSelectionChange(m->ColLi);
  }

  // ValuesCheck's answer decides whether saving may close the window.
  layout->addWidget(LxSaveCancelPanel(this, [this] { return ValuesCheck(); }));
  // Larger than 640 x 540 where this screen's font needs it: smaller, the first page's rows
  // would be squeezed over each other and their captions cut.
  setMinimumSize(minimumSize().expandedTo(layout->minimumSize()));
  resize(size().expandedTo(minimumSize()));
}

// The modules go in the order they came: the address directory, then the reference books.
TFormRaz3::~TFormRaz3() {
  AddrDir.Release();
  RefBooks.Release();
}

// A spontaneous show event comes from the window system, for example when a minimised window is
// restored. Centring is skipped then, so a window the user has moved keeps its place.
void TFormRaz3::showEvent(QShowEvent *Event) {
  TLxFormMain::showEvent(Event);
  if (!Event->spontaneous())
    UiScreenCentre(this);
}

// ---- values -------------------------------------------------------------------------------------

void TFormRaz3::ValuesSet(const std::vector<std::string> &V) {
  // A missing place reads as empty, so a short or empty list gives a blank card instead of reading
  // past the end.
  const auto at = [&V](size_t K) { return K < V.size() ? StrTrim(V[K]) : std::string(); };
  // The number goes in before the date: its change signal may write TitleDate into EditDate, which
  // would otherwise overwrite the card's own date.
  TextSet(Fields.Edit("EditKorr"), at(0));
  // The signal does not come when the text stays the same, so the rule is applied here once more,
  // this time without touching the date.
  KorrApply(false);
  TextSet(Fields.Edit("EditNumber"), at(1));
  const std::string date = YMDToDateText(at(2), "");
  // A card without a date shows the title page's date. Such cards are usual: ValuesCheck empties
  // the date when the correction number is zero.
  TextSet(Fields.Edit("EditDate"), date.empty() ? TitleDate : date);
  TextSet(Fields.Edit("EditINN"), at(3));
  TextSet(Fields.Edit("EditSNILS"), at(4));
  TextSet(Fields.Edit("EditDateBorn"), YMDToDateText(at(5), ""));
  // The code is set before CitizenShow, which reads it to find the name; DocCode and DocShow below
  // work the same way.
  CitizenCode = at(6);
  CitizenShow();
  QComboBox *sex = Fields.Combo("ComboBoxSex");
  sex->setCurrentIndex(ComboCodeFind(sex, at(7)));
  DocCode = at(8);
  DocShow();
  TextSet(Fields.Edit("EditDocNum"), at(9));
  const char *const marks[] = {"ComboBoxOPS", "ComboBoxOMS", "ComboBoxOSS"};
  for (size_t k = 0; k < 3; ++k) {
    QComboBox *c = Fields.Combo(marks[k]);
    c->setCurrentIndex(ComboCodeFind(c, at(10 + k)));
  }
  TextSet(Fields.Edit("EditF"), at(13));
  TextSet(Fields.Edit("EditI"), at(14));
  TextSet(Fields.Edit("EditO"), at(15));
  // Any number other than zero switches the mark on; ValuesGet writes it back as "1" or as an
  // empty text.
  Fields.Check("CheckBoxZeroOK")->setChecked(NumStrCompareSigned(at(16), "0") != 0);
  // The monthly rows: the quarter's months make the categories, the others stay aside and are
  // written back: dropping them, a card opened under another period would lose that period's
  // payments at its next save without a word.
  FMonths.LoadTexts({V.size() > 21 ? V[21] : "", V.size() > 22 ? V[22] : "",
                     V.size() > 23 ? V[23] : "", V.size() > 24 ? V[24] : "",
                     V.size() > 25 ? V[25] : "", V.size() > 26 ? V[26] : ""});
  // Places 21 to 26 are the six columns of the monthly rows. Places 17 to 20 are skipped on
  // loading, since ValuesGet computes those totals anew from Categories.
  Categories = MonthCategories(FMonths, IntOfStr(QuarterEndMonth));
  SumsShow();
  Fields.RulesApply();
}

std::vector<std::string> TFormRaz3::ValuesGet() {
  const auto text = [this](const char *Name) { return TextTrimmedOf(Fields.Edit(Name)); };
  const auto code = [this](const char *Name) {
    std::string c;
    ComboCodeGet(Fields.Combo(Name), "", c);
    return c;
  };
  // The order must match the places ValuesSet reads: 0 to 16 are these fields, then come four
  // totals and the six columns of monthly rows.
  std::vector<std::string> v = {text("EditKorr"),
                                text("EditNumber"),
                                DateTextToYMD(text("EditDate"), ""),
                                text("EditINN"),
                                text("EditSNILS"),
                                DateTextToYMD(text("EditDateBorn"), ""),
                                CitizenCode,
                                code("ComboBoxSex"),
                                DocCode,
                                text("EditDocNum"),
                                code("ComboBoxOPS"),
                                code("ComboBoxOMS"),
                                code("ComboBoxOSS"),
                                text("EditF"),
                                text("EditI"),
                                text("EditO"),
                                Fields.Check("CheckBoxZeroOK")->isChecked() ? "1" : ""};
  // The quarter totals leave the previous period out.
  std::array<std::string, 4> totals = {"0.00", "0.00", "0.00", "0.00"};
  // Places 0 to 3 hold the previous period and are left out. With a first amount of 100 before the
  // quarter and 10, 20 and 30 in its months, the total is 60.
  for (const TCategorySums &c : Categories)
    for (size_t k = 0; k < 4; ++k)
      totals[k] = NumStrSum4(totals[k], c.Amounts[4 + k], c.Amounts[8 + k], c.Amounts[12 + k]);
  v.insert(v.end(), totals.begin(), totals.end());
  // The edits live in Categories until now; the rows have to be renewed before SaveTexts, or the
  // old payments would be saved.
  MonthRowsPut(FMonths, Categories, IntOfStr(QuarterEndMonth));
  for (const std::string &t : FMonths.SaveTexts('\t'))
    v.push_back(t);
  return v;
}

// The leaving handlers bring the loaded values into the form they would have after typing. The
// page and the focus are set each time, so the card opens at its number even if it was last closed
// on another page.
bool TFormRaz3::Run() {
  for (QLineEdit *e : findChildren<QLineEdit *>())
    EditExitRun(e);
  PageControl1->setCurrentIndex(0);
  Fields.Edit("EditNumber")->setFocus();
  return UiModalShow(this) == mrOK;
}

// ---- fields -------------------------------------------------------------------------------------

void TFormRaz3::KorrApply(bool Changed) {
  // Only a real change of the number resets the date. ValuesSet passes false, because it sets the
  // date itself right after.
  if (Changed && NumStrIsZero(TextOf(Fields.Edit("EditKorr"))))
    TextSet(Fields.Edit("EditDate"), TitleDate);
  Fields.RulesApply();
}

void TFormRaz3::BitBtnHelpClick() {
  InfoSizedTextShow(
      "Разъяснения", "Закрыть", 608, 500, "",
      // The first character separates the lines.
      "\rОбобщенные рекомендации о порядке представления первичных и корректирующих сведений\rв "
      "Разделе 3 (по состоянию на 26.07.2018).\r\r  Для первичных сведений (для отчетности "
      "в ПФР используется термин \"Исходные\") в\rреквизите \"Номер корректировки\" указывается "
      "\"0\" и в реквизите \"Дата\" (дата \rпредставления сведений) указывается дата "
      "Расчета.\r\r  Для корректирующих сведений в реквизите \"Номер корректировки\" "
      "указывается требуемый\rномер корректировки (по правилам этот номер не может быть "
      "больше номера корректировки\rна титульном листе Расчета) и в реквизите \"Дата\" "
      "указывается дата Расчета.\r\r  Для корректирующих сведений, подаваемых с целью "
      "отмены ранее представленных, (для\rотчетности в ПФР применается термин \"Отменяющие\") "
      "в реквизите \"Номер корректировки\"\rуказывается требуемый номер корректировки "
      "(по правилам этот номер не может быть\rбольше номера корректировки на титульном "
      "листе Расчета) и в реквизите \"Дата\"\rуказывается та же дата, что указывалась "
      "в ранее представленных сведениях, а в строках\r190-300 дожны быть проставлены "
      "нулевые значения (прочерки).\r  Например, если первичную отчетность сдавали 15.10.2017 "
      "(в реквизитах \"Дата\",\rсоответственно, было указано \"15.10.2017\"), корректировку "
      "(первую) сдали 20.10.2017,\rв которой исправляли Раздел 3 по некоторому сотруднику, "
      "скажем, с номером документа\r\"1\", (таким образом для этого Раздела 3 реквизит "
      "\"Дата\" был \"20.10.2017\"), а теперь\rтребуется отменить Разделы 3 для двух "
      "сотрудников (с номерами \"1\" и \"2\"), то нужно\rподать корректирующие Разделы "
      "3 с нулевыми значениями (прочерками) в строках 190-300,\rпричем для сотрудника-1 "
      "\"Номер корректировки\"=\"2\" и \"Дата\"=\"20.10.2017\", \rа для сотрудника-2 "
      "- \"Номер корректировки\"=\"1\" и \"Дата\"=\"15.10.2017\".\r  Кроме того, как "
      "следует из практики взаимодействия с ФНС, в \"отменяющих\" Разделах 3\rв строках "
      "160-180 лучше указать \"2\" (т.е. сотрудник не является застрахованным лицом\rв "
      "ОПС, ОМС, ОСС), чтобы совпадало количество застрахованных лиц в Разделах 3 и в\rПриложениях "
      "1 и 2 Раздела 1.");
}

// Sets the sex from the last three letters of the patronymic: "ИВАНОВИЧ" ends in "ВИЧ" and gives
// 1, "ИВАНОВНА" ends in "ВНА" and gives 2. Another ending or a shorter text leaves the choice as
// it is. It runs with EditO's leaving handler, so also when Run and ValuesCheck run the handlers.
void TFormRaz3::SexRule() {
  const std::string o = StrToUpper(TextTrimmedOf(Fields.Edit("EditO")));
  if (o.size() < 3)
    return;
  const std::string end = o.substr(o.size() - 3);
  QComboBox *sex = Fields.Combo("ComboBoxSex");
  if (end == "ВИЧ" || end == "ГЛЫ")
    sex->setCurrentIndex(ComboCodeFind(sex, "1"));
  else if (end == "ВНА" || end == "ЫЗЫ")
    sex->setCurrentIndex(ComboCodeFind(sex, "2"));
}

// The name is looked up anew from the code and is not stored with the card, so the field cannot
// disagree with CitizenCode.
void TFormRaz3::CitizenShow() {
  std::string name;
  AddrDir.Dll.CountryNameOfKod(CitizenCode, "", name);
  TextSet(Fields.Edit("EditCitizen"), name);
}

void TFormRaz3::ButtonCitizenClick() {
  // The chooser works on a copy, which also tells it the present country; when it is cancelled,
  // CitizenCode and the field stay as they were.
  std::string code = CitizenCode, name;
  if (!AddrDir.Dll.CountryExecuteKod("Гражданство", code, name))
    return;
  CitizenCode = code;
  CitizenShow();
  Fields.Combo("ComboBoxSex")->setFocus();
}

namespace {

std::string DocBook(const THeadVar &G) { return G.PathSystem + "DocumFNS.LXB"; }
// The book is read as of January 1 of the calculation year: "2018" gives "20180101".
std::string DocDate(const std::string &Year) { return StrPadLeft(Year, '0', 4) + "0101"; }
// Code 18 is named by the book's entry of code 19.
std::string DocLookupCode(const std::string &Code) { return Code == "18" ? "19" : Code; }

} // namespace

// Two steps lead to the name: code and date give the entry's key k, and the key gives the name.
// For code 18 the name comes from entry 19, but the text still starts with 18, as DocCode is what
// is printed.
void TFormRaz3::DocShow() {
  if (DocCode.empty()) {
    TextSet(Fields.Edit("EditDoc"), DocAbsent);
    return;
  }
  const std::string book = DocBook(Host.Globals()), date = DocDate(Year);
  std::string k, name;
  RefBooks.Dll.FindKOfPeriodKod(book, date, DocLookupCode(DocCode), "", k);
  RefBooks.Dll.FindNameOf(book, k, "", name);
  TextSet(Fields.Edit("EditDoc"), DocCode + " - \"" + name + "\"");
}

void TFormRaz3::ButtonDocClick() {
  const std::string book = DocBook(Host.Globals()), date = DocDate(Year);
  std::string k;
  // The entry of the present code is found first, so that the chooser receives it as its starting
  // key.
  RefBooks.Dll.FindKOfPeriodKod(book, date, DocLookupCode(DocCode), "", k);
  // Cancelling returns before DocCode is written, so the earlier document stays.
  if (!RefBooks.Dll.ExecutePeriodK("", book, date, k))
    return;
  RefBooks.Dll.FindKodOf(book, k, "", DocCode);
  // The counterpart of DocLookupCode: the book offers 19, the card keeps 18. The swap comes before
  // DocShow, so the field and the saved code agree.
  if (DocCode == "19") {
    DocCode = "18";
    MsgOKTextLast("Сообщение", "Продолжить",
                  "\rВ соответствии с приказом ФНС\rот 10.10.2016 N ММВ-7-11/551@\rВместо кода "
                  "\"19\" применяется код \"18\"!\r");
  }
  LogWrite(0, "- Документ выбран. Код \"" + DocCode + "\" (" + k + ")");
  DocShow();
  Fields.Edit("EditDocNum")->setFocus();
}

// ---- the check ----------------------------------------------------------------------------------

namespace {

// Series and number of a passport: "99 99 999999" by the lengths of its parts.
bool PassportLayout(const std::string &Text) {
  // For "99 99 999999" the first space is at 2, the rest is nine characters long with its space at
  // 2, and 9 - 2 - 1 = 6 characters follow. Only lengths are compared: letters in place of digits
  // pass as well.
  const size_t a = Text.find(' ');
  if (a == std::string::npos)
    return false;
  const std::string rest = Text.substr(a + 1);
  const size_t b = rest.find(' ');
  if (b == std::string::npos)
    return false;
  return a == 2 && b == 2 && rest.size() - b - 1 == 6;
}

} // namespace

// Runs the checks in a fixed order and answers whether the card may be saved. Refusals and
// warnings share one path through TCheckRun; for a zero correction number the date is emptied at
// the end.
bool TFormRaz3::ValuesCheck() {
  for (QLineEdit *e : findChildren<QLineEdit *>())
    EditExitRun(e);
  TCheckRun run(this);
  const auto text = [this](const char *Name) { return TextTrimmedOf(Fields.Edit(Name)); };
  const auto at = [](const char *Focus) {
    return TCheckTarget{.Pages = {"TabSheetMain"}, .Focus = {Focus}};
  };
  // True means that saving stops here. That is why the calls stand as "condition && fail(...)":
  // the message appears only when the condition holds, and a warning that Report lets through
  // moves on to the next check.
  const auto fail = [&run, &at](bool Refusal, const std::string &Text, const char *Focus) {
    return !run.Report({.Kind = Refusal ? TCheckKind::Refusal : TCheckKind::Warning,
                        .Text = Text,
                        .Target = at(Focus)});
  };
  const std::string korr = text("EditKorr");
  if (NumStrIsZero(text("EditNumber")) &&
      fail(true, "\"Номер\" НЕ указан или \"0\"!", "EditNumber"))
    return false;
  // Compared as numbers, so 10 counts as greater than 9, which a comparison of texts would turn
  // round.
  if (NumStrCompareSigned(korr, TitleKorr) > 0 &&
      fail(true,
           "\"Номер корректировки\" в Разделе 3\rНЕ МОЖЕТ БЫТЬ БОЛЬШЕ,\rчем на титульном листе "
           "Расчета!\r\r" +
               korr + " > " + TitleKorr,
           "EditKorr"))
    return false;
  if (text("EditDate").empty() && !NumStrIsZero(korr)) {
    fail(true,
         "Реквизит \"Дата\" НЕ указан!\r\rЕсли сведения корректирующие,\rто в реквизите "
         "\"Дата\" нужно указать\rдату представления сведений (дату Расчета)\r\rЕсли сведения "
         "корректируются с целью\rотмены ранее представленных, то\rто в реквизите \"Дата\" нужно "
         "указать\rранее представленную дату.\r\rСейчас автоматически будет проставлена\rдата "
         "документа \"" +
             TitleDate + "\".",
         "EditDate");
    // The date is filled in after the message, and the weekday beside it is refreshed by
    // ChecksRun. Saving still stops, so the user sees the proposed date and can replace it before
    // saving again.
    TextSet(Fields.Edit("EditDate"), TitleDate);
    Fields.ChecksRun();
    return false;
  }
  // Zero means the number passed; any other value is the error that the message functions below
  // put into words.
  const int32_t snils = SNILSCheck(text("EditSNILS")), inn = INN12Check(text("EditINN"));
  const std::string born = text("EditDateBorn"), docNum = text("EditDocNum");
  // One check of the table below: whether it fails, whether it refuses or only warns, its message
  // and the control to go to.
  struct TStep {
    bool Fails, Refusal;
    std::string Text;
    const char *Focus;
  };
  // A combo box without a choice has the index -1.
  const auto none = [this](const char *Combo) { return Fields.Combo(Combo)->currentIndex() < 0; };
  // The conditions and texts are computed together before the first message, from the values as
  // they are at this point. The order of the rows is the order of the messages and follows the
  // page from top to bottom.
  const TStep steps[] = {
      {text("EditF").empty(), true, "Поле \"Фамилия\" НЕ заполнено!", "EditF"},
      {text("EditI").empty(), true, "Поле \"Имя\" НЕ заполнено!", "EditI"},
      {text("EditO").empty(), false, "Поле \"Отчество\" НЕ заполнено!", "EditO"},
      {snils != 0, false,
       "Ошибка в номере свидетельства ПФ (СНИЛС):\r" + SNILSCheckMessage(text("EditSNILS"), snils) +
           "!",
       "EditSNILS"},
      {inn != 0, false, "Ошибка в ИНН:\r" + INNCheckMessage(text("EditINN"), inn) + "!", "EditINN"},
      {born.empty(), true, "Поле \"Дата рождения\" НЕ заполнено!", "EditDateBorn"},
      {!born.empty() && DateTextToYMD(born, "").empty(), false,
       "Поле \"Дата рождения\" заполнено НЕВЕРНО!\r\r\"" + born + "\".", "EditDateBorn"},
      {CitizenCode.empty(), true,
       "Поле \"Гражданство\" НЕ заполнено!\r\rВыбирается из справочника.\rНажмите кнопку "
       "\"Гражданство\".",
       "ButtonCitizen"},
      {none("ComboBoxSex"), true, "Поле \"Пол\" НЕ заполнено!", "ComboBoxSex"},
      {DocCode.empty(), true,
       "Поле \"Документ\" НЕ заполнено!\r\rВыбирается из справочника.\rНажмите кнопку "
       "\"Документ\".",
       "ButtonDoc"},
      {docNum.empty(), true, "Поле \"Серия и номер\" НЕ заполнено!\r\r\"" + docNum + "\".",
       "EditDocNum"},
      {DocCode == "21" && !PassportLayout(docNum), false,
       "Поле \"Серия и номер\" указано НЕВЕРНО!\r\r\"" + docNum +
           "\".\r\rДля документа с кодом \"21\"\rСерия и номер документа должны быть "
           "заполнены\rв следующем виде: \"99 99 999999\"!",
       "EditDocNum"},
      {none("ComboBoxOPS"), true,
       "НЕ заполнено поле\r\"Признак застрахованного лица в системе\rобязательного пенсионного "
       "страхования\"!",
       "ComboBoxOPS"},
      {none("ComboBoxOMS"), true,
       "НЕ заполнено поле\r\"Признак застрахованного лица в системе\rобязательного медицинского "
       "страхования\"!",
       "ComboBoxOMS"},
      {none("ComboBoxOSS"), true,
       "НЕ заполнено поле\r\"Признак застрахованного лица в системе\rобязательного социального "
       "страхования\"!",
       "ComboBoxOSS"},
  };
  // A warning that is let through goes on to the next row; the first stop ends the check and
  // leaves the later rows unreported.
  for (const TStep &s : steps)
    if (s.Fails && fail(s.Refusal, s.Text, s.Focus))
      return false;
  // A correction is only announced here. Otherwise the date is emptied, so a card with correction
  // number 0 is saved without one, and ValuesSet shows TitleDate in its place at the next opening.
  if (!NumStrIsZero(korr))
    MsgOKTextLast("Внимание!", "Продолжить",
                  "\rКОРРЕКТИРУЮЩИЕ сведения!\r\"Номер корректировки\" = \"" + korr + "\".\r");
  else
    TextSet(Fields.Edit("EditDate"), "");
  return true;
}

// ---- the payments by category -------------------------------------------------------------------

void TFormRaz3::SumsShow() {
  // Rebuilds the list from Categories, so it has to be called after each change to them. Nothing
  // is read back from the list.
  SumRows->Clear();
  std::vector<TRowStore::TRow> rows;
  int position = 0;
  for (const TCategorySums &c : Categories) {
    const auto &a = c.Amounts;
    ++position;
    // Six rows for a category: the previous period, three months, the quarter and the total. With
    // 100 before the quarter and 10, 20 and 30 in its months, the quarter row shows 60.00 and the
    // total 160.00.
    for (int kind = 0; kind < 6; ++kind) {
      TRowStore::TRow r = {StrOfInt(kind), c.Code};
      for (size_t k = 0; k < 4; ++k) {
        std::string v;
        if (kind < 4)
          v = a[size_t(kind) * 4 + k];
        else if (kind == 4)
          v = NumStrSum3(a[4 + k], a[8 + k], a[12 + k]);
        else
          v = NumStrSum4(a[k], a[4 + k], a[8 + k], a[12 + k]);
        r.push_back(Money(v));
      }
      // The position goes last, as the keys of SumRows have it. It counts from 1 and keeps the six
      // rows of a category together when the list is sorted.
      r.push_back(StrOfInt(position));
      rows.push_back(r);
    }
  }
  SumRows->Append(rows);
}

// Lets the user edit one category and returns true once its code is unique. Sums is written only
// then, so cancelling leaves it unchanged, even after a refused duplicate.
bool TFormRaz3::SumsRun(TCategorySums &Sums, bool Single) {
  TFormRaz3Sum editor(this);
  // The editor borrows the form's reference books; it is a local object and is gone before the
  // form can release them.
  editor.RefBooks = &RefBooks.Dll;
  editor.PathSystem = Host.Globals().PathSystem;
  editor.SingleCategory = Single;
  TextSet(editor.EditCtgr, Sums.Code);
  const char *const rows[] = {"A", "B", "D", "V"};
  for (int p = 0; p < 4; ++p)
    for (int k = 0; k < 4; ++k)
      editor.CellSet(rows[k], StrOfInt(p), Sums.Amounts[size_t(p * 4 + k)]);
  // The same editor is shown again after a duplicate, so what the user typed is still there to be
  // corrected.
  for (;;) {
    if (!editor.Run(Year, QuarterEndMonth, PrevComputed))
      return false;
    TCategorySums read;
    read.Code = TextTrimmedOf(editor.EditCtgr);
    for (int p = 0; p < 4; ++p)
      for (int k = 0; k < 4; ++k)
        read.Amounts[size_t(p * 4 + k)] = editor.CellText(rows[k], StrOfInt(p));
    const TCategorySums *self = &Sums;
    // The entry being edited is left out by its address, so it may keep its own code. A new
    // category is not yet in Categories, so the code it was copied with counts as taken until it
    // is changed.
    const bool taken =
        std::any_of(Categories.begin(), Categories.end(),
                    [&](const TCategorySums &C) { return &C != self && C.Code == read.Code; });
    if (!taken) {
      Sums = read;
      return true;
    }
    MsgOKTextLast("Внимание!", "Вернуться",
                  "\rКатегория \"" + read.Code +
                      "\" уже указана!\r\rКатегории не могут дублироваться.\r");
  }
}

void TFormRaz3::SumsAdd() {
  const int row = MasterSum->ColLi->RowSelected();
  TCategorySums sums;
  // A new category starts as a copy of the selected one, code and amounts included; with nothing
  // selected it starts blank. Row 8 belongs to category 8 / 6 = 1, the second.
  if (row >= 0 && size_t(row / 6) < Categories.size())
    sums = Categories[size_t(row / 6)];
  if (!SumsRun(sums, Categories.empty()))
    return;
  // Added only after the editor was accepted, at the end, so the positions of the other categories
  // stay the same.
  Categories.push_back(sums);
  SumsShow();
}

void TFormRaz3::SumsEdit() {
  const int row = MasterSum->ColLi->RowSelected();
  if (row < 0 || size_t(row / 6) >= Categories.size())
    return;
  // A reference, so SumsRun writes straight into the list. It stays valid because SumsRun only
  // reads Categories and adds nothing to it.
  TCategorySums &sums = Categories[size_t(row / 6)];
  if (!SumsRun(sums, Categories.size() <= 1))
    return;
  SumsShow();
}

void TFormRaz3::SumsDelete() {
  const int row = MasterSum->ColLi->RowSelected();
  if (row < 0 || size_t(row / 6) >= Categories.size())
    return;
  if (MsgOKCancelTextLast("Внимание!", "Удалить", "Отменить",
                          "\rУдалить запись по категории (" + Categories[size_t(row / 6)].Code +
                              ")?\r") != mrOK)
    return;
  // The later categories move up by one, so SumsShow has to number the rows again before the next
  // row / 6 is taken.
  Categories.erase(Categories.begin() + row / 6);
  SumsShow();
}

} // namespace insurancecontrib17a
