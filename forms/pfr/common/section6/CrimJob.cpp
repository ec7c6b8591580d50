/*
 * Builds the dialog that edits one person's card and moves data between card and dialog, either
 * for a user or for an automatic fill. TCrimJob::RecordToForm loads the card and, in an automatic
 * job with a person record, lays that person's names, service periods and payments over it;
 * FormToRecord writes the result back. The four lists live in row stores that the add, edit and
 * delete handlers change, and CardCheck questions the user about doubtful values. InfoType decides
 * which fields count, so it must be set before a card is loaded. CardUse may be null, and the
 * pack's year, period and quarter then fall back to blanks or to the edition's report.
 */
#include "forms/pfr/common/section6/CrimJob.h"

#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/ServicePeriodText.h"
#include "forms/pfr/common/legacy/Kard.h"
#include "forms/pfr/common/legacy/KardView.h"
#include "forms/pfr/common/legacy/PackUse.h"
#include "forms/pfr/common/legacy/PersonCard.h"
#include "forms/pfr/common/section6/CrimAmounts.h"
#include "forms/pfr/common/section6/CrimAuto.h"
#include "forms/pfr/common/section6/CrimKorr.h"
#include "forms/pfr/common/section6/Register.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace pfr {

namespace {

const std::string CR = "\r";
// The order is the code: InfoTypeLock uses the type number 0, 1 or 2 directly as the index of the
// item.
constexpr const char *TypeItems[] = {"исходные", "корректирующие", "отменяющие"};
// The leading two digits are the period code that SumPeriod reads back and CardToForm searches
// for, so a text must keep its code in front.
constexpr const char *PeriodItems[] = {"03 - квартал", "06 - полугодие", "09 - 9 месяцев",
                                       "12 - год"};

// The order of Keys becomes the order of values in a store's row, which the code below relies on
// when it indexes rows by position.
template <size_t N> TRowGroup GroupOf(const std::array<const char *, N> &Keys) {
  TRowGroup g;
  for (const char *k : Keys)
    g.Keys.push_back({k});
  return g;
}

// Sample goes into Caption while the visible title goes into HeaderText; for the caption width
// kinds the sample is thus the text that gives the width. A null Sample becomes an empty caption.
TLxColLiColumn Column(const char *Header, TLxWidthKind Kind, int Width, const char *Sample,
                      TLxStorage Storage = TLxStorage::Shown, TLxAlign Align = TLxAlign::Left) {
  return {.WidthKind = Kind,
          .Width = Width,
          .Caption = Sample ? Sample : "",
          .HeaderText = Header,
          .HeaderAlign = TLxAlign::Center,
          .Storage = Storage,
          .CellAlign = Align};
}

// The columns of a six-line list: the group number and the kind (integers), the code, the
// amounts, the filler.
void SixRowColumns(TLxColLi *List, const char *CodeSample,
                   std::initializer_list<const char *> Amounts) {
  // The first two columns carry numbers for the program, and the amounts begin at column 3, which
  // Fill and CellText both count on. A change in the leading columns must be made in all three
  // places.
  std::vector<TLxColLiColumn> table = {
      {.Width = 16, .ValueType = vtInteger, .Storage = TLxStorage::Hooked, .CellImage = 2},
      Column("", TLxWidthKind::Caption, 0, " Предыдущие ", TLxStorage::Hooked),
      Column("Код", TLxWidthKind::Caption, 0, CodeSample)};
  // Column has no parameter for the value type, so the kind is marked as an integer afterwards.
  table[1].ValueType = vtInteger;
  for (const char *a : Amounts)
    table.push_back(Column(a, TLxWidthKind::WeightOverCaption, 25, " 0000000.00 ",
                           TLxStorage::Hooked, TLxAlign::Right));
  table.push_back({.Width = 10});
  List->ColumnsSet(std::span<const TLxColLiColumn>(table));
}

QLineEdit *EditMake(QWidget *Parent, const char *Name) {
  auto *e = new QLineEdit(Parent);
  e->setObjectName(QString::fromLatin1(Name));
  return e;
}

// Brings typed text to the form of an amount with two decimals by way of a number, without
// touching the field it came from.
std::string Normalized(const std::string &Text) { return StrTrim(StrOfFloat(2, FloatOfStr(Text))); }

// The master list on a panel of its own, its keys bound, edit and delete following the
// selection.
std::unique_ptr<TLxMaster> MasterMake(QWidget *Parent, const char *Panel, QLayout *Into) {
  // The panel belongs to Parent, but the master is handed to the caller, who must keep it alive as
  // long as the panel's buttons can be pressed.
  auto *panel = new QWidget(Parent);
  panel->setObjectName(QString::fromLatin1(Panel));
  Into->addWidget(panel);
  auto master = std::make_unique<TLxMaster>(panel);
  MasterKeysBind(*master);
  TLxMaster *m = master.get();
  // Its buttons stand at fixed places: a shorter list would cut Удалить off.
  panel->setMinimumHeight(m->BitBtnDel->geometry().bottom() + 4);
  // The handler holds a plain pointer to the master that owns the list, so it must not run once
  // the master is being torn down; the form's destructor unhooks it for that reason.
  m->ColLi->OnSelectionChange = [m](TLxColLi *) {
    const bool selected = m->ColLi->RowSelected() >= 0;
    m->BitBtnEdit->setEnabled(selected);
    m->BitBtnDel->setEnabled(selected);
  };
  return master;
}

} // namespace

// ---- six-line lists -------------------------------------------------------------------------

TSixRowList::TSixRowList(TLxMaster &Master, TRowGroup Group, int Amounts, TSection6Edition &Edition)
    : Master(Master), Store(std::move(Group)), Groups(0), Amounts(Amounts), Edition(Edition) {
  // Groups runs parallel to the store's entries, one number per entry, and is attached before the
  // first load so that the two start out together.
  Store.SideAttach(Groups);
  // The hook captures this object, so the master must not draw its cells after the object is gone.
  Master.OnCellText = [this](TLxMaster *, TLxColLi *, int Col, int Row, std::string &Text) {
    CellText(Col, Row, Text);
  };
}

void TSixRowList::Load(TLxBInfo &Record) {
  Store.Load(Record);
  // Loading numbers the groups afresh from 0 in the order of the entries, whatever numbers were
  // there before.
  for (int e = 0; e < Store.Count(); ++e)
    Groups[e] = e;
  Fill(0);
}

// Periods 0 to 3 are stored: the previous periods and the quarter's three months. Period 4 is the
// sum of the months and 5 the sum of all four, computed at each call, so the totals cannot drift
// from the stored amounts.
std::vector<std::string> TSixRowList::PeriodOf(int Entry, int Period) const {
  std::vector<std::string> values;
  const TRowStore::TRow row = Store.Row(Entry);
  // Value 0 of a row is its code, then come the amounts period by period. With four amounts, the
  // second amount of the second month (P = 2, I = 1) is at 1 + 8 + 1 = 10.
  const auto at = [&](int P, int I) { return row[size_t(1 + P * Amounts + I)]; };
  for (int i = 0; i < Amounts; ++i)
    if (Period < 4)
      values.push_back(at(Period, i));
    else if (Period == 4)
      values.push_back(NumStrSum3(at(1, i), at(2, i), at(3, i)));
    else
      values.push_back(NumStrSum4(at(0, i), at(1, i), at(2, i), at(3, i)));
  return values;
}

// Rebuilds the whole list from the store, six rows for an entry in entry order. EntrySelected
// divides by six to get back to the entry, so no row may be left out even when its amounts are
// empty.
void TSixRowList::Fill(int Line) {
  TLxColLi &list = *Master.ColLi;
  list.UpdateBegin();
  list.Clear();
  for (int e = 0; e < Store.Count(); ++e)
    for (int kind = 0; kind < 6; ++kind) {
      // The cells hold raw values here; CellText turns the kind into a name and the amounts into
      // two-decimal text when they are drawn.
      list.CellAdd(0, StrOfInt(Groups[e]));
      list.CellAdd(1, StrOfInt(kind));
      list.CellAdd(2, Store.Row(e)[0]);
      const std::vector<std::string> amounts = PeriodOf(e, kind);
      for (int i = 0; i < Amounts; ++i)
        list.CellAdd(3 + i, amounts[size_t(i)]);
      list.RowAdd();
    }
  list.UpdateEnd();
  // The handler is called explicitly after the selection, so that the edit and delete buttons
  // match the new contents even if the selected line number is the same as before.
  list.LineSelectInRange(Line);
  if (list.OnSelectionChange)
    list.OnSelectionChange(&list);
}

// Any of an entry's six lines stands for the entry: row 13 gives entry 2. The result is -1 without
// a selection or when the row lies past the stored entries, and callers test for that.
int TSixRowList::EntrySelected() const {
  const int row = Master.ColLi->RowSelected();
  return row < 0 || row / 6 >= Store.Count() ? -1 : row / 6;
}

void TSixRowList::Add(const TRowStore::TRow &Values) {
  int group = 0;
  // The highest number is sought before the store grows, so the new entry's own number does not
  // take part. Groups 0 and 4 give 5 to the new entry; an empty list gives 1.
  for (int g : Groups.Items)
    group = std::max(group, g);
  Store.Add(Values);
  Groups[Store.Count() - 1] = std::max(group + 1, 1);
  Fill((Store.Count() - 1) * 6);
}

void TSixRowList::Replace(int Entry, const TRowStore::TRow &Values) {
  Store.Replace(Entry, Values);
  Fill(Entry * 6);
}

void TSixRowList::Delete(int Entry) {
  Store.Delete(Entry);
  Fill(std::min(Entry, Store.Count() - 1) * 6);
}

void TSixRowList::CellText(int Col, int Row, std::string &Text) const {
  std::string cell;
  // The raw cell is read from the list rather than from the store, so the text follows the row
  // being drawn.
  Master.ColLi->CellGet(Col, Row, "", cell);
  if (Col == 1) {
    static const char *const names[] = {"Предыдущие", "", "", "", "Квартал", "Всего (год)"};
    const int32_t kind = IntOfStr(cell);
    // Kinds 1 to 3 are the months of the quarter that ends with the report period. For period
    // "06", kind 1 gives 1 + 6 - 3 = 4, April, and kind 3 gives June.
    const int32_t month = kind + IntOfStr(Edition.Report().ReportPeriod) - 3;
    // A month outside 1 to 12, as an empty or odd report period would give, and an unknown kind
    // both show an empty text instead of reading past the names.
    Text = kind >= 1 && kind <= 3 ? (month >= 1 && month <= 12 ? MonthNameOfNumber(month) : "")
                                  : (kind >= 0 && kind <= 5 ? names[kind] : "");
  } else if (Col >= 3 && Col < 3 + Amounts)
    Text = StrTrim(StrOfFloat(2, FloatOfStr(cell)));
  else
    Text.clear();
}

// ---- the dialog -----------------------------------------------------------------------------

TFormCrimJob::TFormCrimJob(TSection6Edition &Edition, QWidget *Owner)
    : TLxFormMain(Owner), Edition(Edition) {
  setObjectName(QStringLiteral("FormCrimJob"));
  setMinimumSize(640, 460);
  resize(640, 540);
  auto *layout = new QVBoxLayout(this);
  PageControl = new QTabWidget(this);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  layout->addWidget(PageControl);
  const auto tab = [this](const char *Name, const char *Caption) {
    auto *t = new QWidget(PageControl);
    t->setObjectName(QString::fromLatin1(Name));
    PageControl->addTab(t, CpToQt(Caption));
    return t;
  };
  TabSheetMain = tab("TabSheetMain", "О&сновные данные");
  TabSheet2 = tab("TabSheet2", "Ст&аж");
  TabSheetKorr = tab("TabSheetKorr", "Корре&ктировка");
  TabSheetDoptar = tab("TabSheetDoptar", "До&полнительный тариф");

  // Main data: 6.1, 6.3, 6.4, 6.5.
  auto *main = new QVBoxLayout(TabSheetMain);
  auto *panelMain = new QWidget(TabSheetMain);
  panelMain->setObjectName(QStringLiteral("PanelMain"));
  main->addWidget(panelMain);
  auto *panelLayout = new QVBoxLayout(panelMain);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  auto *top = new QGridLayout;
  panelLayout->addLayout(top);
  EditTbn = EditMake(TabSheetMain, "EditTbn");
  EditSNILS = EditMake(TabSheetMain, "EditSNILS");
  EditFio = EditMake(TabSheetMain, "EditFio");
  EditIm = EditMake(TabSheetMain, "EditIm");
  EditOt = EditMake(TabSheetMain, "EditOt");
  // The personnel number in EditTbn is left out and keeps the case it is typed in.
  for (QLineEdit *e : {EditSNILS, EditFio, EditIm, EditOt})
    EditUpperCaseSet(e);
  LabelSNILSinfo = new QLabel(QStringLiteral("___"), TabSheetMain);
  LabelSNILSinfo->setObjectName(QStringLiteral("LabelSNILSinfo"));
  const struct {
    const char *Caption;
    QWidget *Control;
  } rows[] = {{"&1. Номер", EditTbn},
              {"&2. СНИЛС", EditSNILS},
              {"Фамилия", EditFio},
              {"Имя", EditIm},
              {"Отчество", EditOt}};
  // r counts the grid rows; it is raised only in the second addWidget, so a label and its field
  // share a row. After the five fields it is 5, the row of the information type.
  int r = 0;
  for (const auto &row : rows) {
    auto *label = new QLabel(CpToQt(row.Caption), TabSheetMain);
    label->setBuddy(row.Control);
    top->addWidget(label, r, 0);
    top->addWidget(row.Control, r++, 1);
  }
  // Row 1 is the insurance number's row, which depends on its place in the table above.
  top->addWidget(LabelSNILSinfo, 1, 2);
  ComboBoxIKO = new QComboBox(TabSheetMain);
  ComboBoxIKO->setObjectName(QStringLiteral("ComboBoxIKO"));
  for (const char *t : TypeItems)
    ComboBoxIKO->addItem(CpToQt(t));
  LabelIKO = new QLabel(CpToQt("&3. Тип сведений"), TabSheetMain);
  LabelIKO->setObjectName(QStringLiteral("LabelIKO"));
  LabelIKO->setBuddy(ComboBoxIKO);
  top->addWidget(LabelIKO, r, 0);
  top->addWidget(ComboBoxIKO, r, 1);
  // In an edition without the dismissal mark CheckBoxFire stays as it is declared and is tested
  // before use in AutoFill, CardToForm and FormToCard.
  if (Edition.Table.Dismissed) {
    CheckBoxFire = new QCheckBox(CpToQt("У&волен"), TabSheetMain);
    CheckBoxFire->setObjectName(QStringLiteral("CheckBoxFire"));
    top->addWidget(CheckBoxFire, r, 2);
  }
  ++r;
  // The rows stand close, as on the form: with the corrected period's group shown, the
  // window's first height holds every field whole and the sums list with its three buttons.
  top->setVerticalSpacing(2);
  main->setSpacing(2);
  panelLayout->setSpacing(2);
  // It gets its title from ComboBoxIKOChange, which also decides whether it is shown.
  GroupBoxMainKorr = new QGroupBox(TabSheetMain);
  GroupBoxMainKorr->setObjectName(QStringLiteral("GroupBoxMainKorr"));
  auto *korr = new QHBoxLayout(GroupBoxMainKorr);
  EditKorrYear = EditMake(GroupBoxMainKorr, "EditKorrYear");
  ComboBoxKorrPeriod = new QComboBox(GroupBoxMainKorr);
  ComboBoxKorrPeriod->setObjectName(QStringLiteral("ComboBoxKorrPeriod"));
  for (const char *p : PeriodItems)
    ComboBoxKorrPeriod->addItem(CpToQt(p));
  EditKorrRNR = EditMake(GroupBoxMainKorr, "EditKorrRNR");
  HintSet(EditKorrRNR, "Регистрационный номер работодателя в корректируемый период (Формат "
                       "\"999-999-999999\")");
  LabelKorrRNRinfo = new QLabel(GroupBoxMainKorr);
  LabelKorrRNRinfo->setObjectName(QStringLiteral("LabelKorrRNRinfo"));
  korr->addWidget(new QLabel(CpToQt("Год"), GroupBoxMainKorr));
  korr->addWidget(EditKorrYear);
  korr->addWidget(new QLabel(CpToQt("Период"), GroupBoxMainKorr));
  korr->addWidget(ComboBoxKorrPeriod);
  korr->addWidget(new QLabel(CpToQt("РНР в корректируемый период"), GroupBoxMainKorr));
  korr->addWidget(EditKorrRNR);
  korr->addWidget(LabelKorrRNRinfo);
  panelLayout->addWidget(GroupBoxMainKorr);

  auto *sums = new QGroupBox(CpToQt(" 6.&4. Суммы выплат и иных вознаграждений "), TabSheetMain);
  auto *sumsLayout = new QVBoxLayout(sums);
  main->addWidget(sums, 1);
  MasterSum = MasterMake(sums, "PanelSum", sumsLayout);

  auto *accrued =
      new QGroupBox(CpToQt(" 6.&5. Сумма начисленных страховых взносов "), TabSheetMain);
  auto *accruedLayout = new QHBoxLayout(accrued);
  main->addWidget(accrued);
  BitBtnNach = LxButtonAdd(accrued, accruedLayout, "BitBtnNach", "Расс&читать");
  EditNach = EditMake(accrued, "EditNach");
  accruedLayout->addWidget(EditNach);
  LabelNold = new QLabel(accrued);
  LabelNold->setObjectName(QStringLiteral("LabelNold"));
  accruedLayout->addWidget(LabelNold);
  EditNold = EditMake(accrued, "EditNold");
  accruedLayout->addWidget(EditNold);
  BitBtnDon = LxButtonAdd(accrued, accruedLayout, "BitBtnDon", "Д&оначислено");
  EditDon = EditMake(accrued, "EditDon");
  EditDon->setReadOnly(true);
  // Read-only: it looks like the bar, not like a field to type into.
  EditColourSet(EditDon, TLxFieldColour::ButtonFace);
  accruedLayout->addWidget(EditDon);
  // Leaving a field brings its amount to the normal form. Text set by the program does not pass
  // through that exit, so CardToForm, BitBtnNachClick and FormToCard normalize by themselves where
  // they need it.
  for (QLineEdit *e : {EditNach, EditNold, EditDon}) {
    EditKeyPressSet(e, EditKeyAmount);
    EditExitSet(e, EditAmountNormalize);
  }

  // Periods of service, corrections, additional tariffs.
  auto *stag = new QVBoxLayout(TabSheet2);
  MasterStag = MasterMake(TabSheet2, "PanelStag", stag);
  auto *korrTab = new QVBoxLayout(TabSheetKorr);
  PanelKorrImport = new QWidget(TabSheetKorr);
  auto *importBar = new QHBoxLayout(PanelKorrImport);
  BitBtnKorrImport = LxButtonAdd(PanelKorrImport, importBar, "BitBtnKorrImport",
                                 "Импорт &из корректирующих/отменяющих сведений");
  korrTab->addWidget(PanelKorrImport);
  LabelKorr =
      new QLabel(CpToQt("Раздел 6.6 заполняется ТОЛЬКО для ИСХОДНЫХ сведений!!!"), TabSheetKorr);
  LabelKorr->setObjectName(QStringLiteral("LabelKorr"));
  LabelKorr->setStyleSheet(QStringLiteral("color: red;"));
  korrTab->addWidget(LabelKorr);
  GroupBoxKorr =
      new QGroupBox(CpToQt(" 6.&6. Информация о корректирующих сведениях "), TabSheetKorr);
  auto *korrLayout = new QVBoxLayout(GroupBoxKorr);
  korrTab->addWidget(GroupBoxKorr, 1);
  MasterKorr = MasterMake(GroupBoxKorr, "PanelKorr", korrLayout);
  auto *dop = new QGroupBox(CpToQt(" 6.7. Сведения о сумме выплат для начисления страховых взносов "
                                   "по дополнительному тарифу "),
                            TabSheetDoptar);
  auto *dopLayout = new QVBoxLayout(dop);
  (new QVBoxLayout(TabSheetDoptar))->addWidget(dop);
  MasterDoptar = MasterMake(dop, "PanelDoptar", dopLayout);

  // The lists' columns and their value lists.
  MasterStag->OnFill = [](TLxMaster *, TLxColLi *l) {
    const auto text = [](const char *Header) {
      TLxColLiColumn c = Column(Header, TLxWidthKind::Weight, 10, nullptr);
      c.SortMode = TLxSortMode::AscendingOrOff;
      return c;
    };
    // The cell keeps the date as year, month, day text, and the hook below shows it as an ordinary
    // date.
    const auto date = [](const char *Header) {
      TLxColLiColumn c =
          Column(Header, TLxWidthKind::Caption, 0, " 00.00.0000 ", TLxStorage::Hooked);
      c.SortMode = TLxSortMode::AscendingOrOff;
      c.SortOrder = TLxSortOrder::Ascending;
      return c;
    };
    l->ColumnsSet({{.Width = 16},
                   date("Начало"),
                   date("Конец"),
                   text("Территориальные условия"),
                   text("Особые условия труда"),
                   text("Основание исчисления страхового стажа"),
                   text("Прочее"),
                   text("Основание досрочного назначения пенсии"),
                   {.Width = 10}});
  };
  MasterStag->OnCellText = [](TLxMaster *, TLxColLi *l, int Col, int Row, std::string &Text) {
    std::string cell;
    l->CellGet(Col, Row, "", cell);
    // Columns 1 and 2 are the two dates; the other hooked cells are shown as stored.
    Text = Col == 1 || Col == 2 ? YMDToDateTextRaw(cell) : cell;
  };
  // The number of amount headers must equal the Amounts given to the matching TSixRowList below:
  // four here and two for the additional tariff. Otherwise Fill would write past the columns or
  // leave some empty.
  MasterSum->OnFill = [](TLxMaster *, TLxColLi *l) {
    SixRowColumns(l, " ШШШШ ", {"Всего", "База", "в т.ч. Договор", "Превышение"});
  };
  MasterDoptar->OnFill = [](TLxMaster *, TLxColLi *l) {
    SixRowColumns(l, " ШШШШ ", {"Пункт 1", "Пункты 2-18"});
  };
  MasterKorr->OnFill = [](TLxMaster *, TLxColLi *l) {
    // Sorted by year, then period, both as texts.
    const auto key = [](const char *Header, const char *Sample) {
      TLxColLiColumn c = Column(Header, TLxWidthKind::Caption, 0, Sample);
      c.SortMode = TLxSortMode::AscendingOrOff;
      c.SortOrder = TLxSortOrder::Ascending;
      return c;
    };
    l->ColumnsSet({{.Width = 16, .CellImage = 2},
                   key("Год", " 9999 "),
                   key("Период", " Период "),
                   Column("ОПС (с 2014 года)", TLxWidthKind::WeightOverCaption, 25, " 0000000.00 ",
                          TLxStorage::Shown, TLxAlign::Right),
                   Column("Страховая часть", TLxWidthKind::WeightOverCaption, 25, " 0000000.00 ",
                          TLxStorage::Shown, TLxAlign::Right),
                   Column("Накопительная часть", TLxWidthKind::WeightOverCaption, 25,
                          " 0000000.00 ", TLxStorage::Shown, TLxAlign::Right),
                   {.Width = 10}});
  };
  // The columns must exist before the stores are attached and rows arrive. Calling the selection
  // handler on the still empty lists sets the edit and delete buttons to disabled from the start.
  for (TLxMaster *m : {MasterStag.get(), MasterSum.get(), MasterDoptar.get(), MasterKorr.get()}) {
    MasterPicturesSet(*m);
    m->Fill();
    m->ColLi->LineSelectInRange(0);
    m->ColLi->OnSelectionChange(m->ColLi);
  }
  TRowGroup stagGroup = GroupOf(StagKeys);
  // Cells goes by column, so the empty first one stands for the narrow column at the left and the
  // keys begin at column 1.
  stagGroup.Cells = {{},
                     {.Key = "С1"},
                     {.Key = "С2"},
                     {.Key = "СТ"},
                     {.Key = "СО"},
                     {.Key = "СС"},
                     {.Key = "ССп"},
                     {.Key = "СД"}};
  Stags = std::make_unique<TRowStore>(stagGroup, MasterStag.get());
  TRowGroup korrGroup = GroupOf(KorrKeys);
  korrGroup.Cells = {
      {}, {.Key = "коГ"}, {.Key = "коП"}, {.Key = "коУ"}, {.Key = "коС"}, {.Key = "коН"}};
  // The three amount columns show a computed text, with two decimals, in place of the stored one.
  // Column c takes key c - 1 because column 0 has no key. The key is captured by value since the
  // loop variable is gone when a cell is drawn.
  for (size_t c = 3; c <= 5; ++c)
    korrGroup.Cells[c] = {.Of = [key = KorrKeys[c - 1]](const TRowStore &Store, int Row) {
      return StrTrim(StrOfFloat(2, FloatOfStr(Store.Value(Row, key))));
    }};
  Korrs = std::make_unique<TRowStore>(korrGroup, MasterKorr.get());
  // Four amounts over four periods plus the code make a row of 17 values, two amounts make 9. The
  // key lists must have just these lengths and the same order, as PeriodOf, EntryOf and AutoFill
  // address values by position.
  Sums = std::make_unique<TSixRowList>(*MasterSum, GroupOf(CategoryKeys), 4, Edition);
  Doptars = std::make_unique<TSixRowList>(*MasterDoptar, GroupOf(DoptarKeys), 2, Edition);

  MasterSum->OnAdd = [this](TLxMaster *) { SumAdd(); };
  MasterSum->OnEdit = [this](TLxMaster *) { SumEdit(); };
  MasterSum->OnDelete = [this](TLxMaster *) { SumDelete(); };
  MasterDoptar->OnAdd = [this](TLxMaster *) { DoptarAdd(); };
  MasterDoptar->OnEdit = [this](TLxMaster *) { DoptarEdit(); };
  MasterDoptar->OnDelete = [this](TLxMaster *) { DoptarDelete(); };
  MasterKorr->OnAdd = [this](TLxMaster *) { KorrAdd(); };
  MasterKorr->OnEdit = [this](TLxMaster *) { KorrEdit(); };
  MasterKorr->OnDelete = [this](TLxMaster *) { KorrDelete(); };
  connect(BitBtnKorrImport, &QPushButton::clicked, this, [this] { BitBtnKorrImportClick(); });
  MasterStag->OnAdd = [this](TLxMaster *) { StagAdd(); };
  MasterStag->OnEdit = [this](TLxMaster *) { StagEdit(); };
  MasterStag->OnDelete = [this](TLxMaster *) { StagDelete(); };

  // The handlers are connected after the controls are filled, so adding the combo box items does
  // not run them on a half-built form.
  connect(EditSNILS, &QLineEdit::textChanged, this, [this] { EditSNILSChange(); });
  connect(EditKorrRNR, &QLineEdit::textChanged, this, [this] { EditKorrRNRChange(); });
  connect(ComboBoxIKO, &QComboBox::currentIndexChanged, this, [this] { ComboBoxIKOChange(); });
  connect(BitBtnNach, &QPushButton::clicked, this, [this] { BitBtnNachClick(); });
  connect(BitBtnDon, &QPushButton::clicked, this, [this] { BitBtnDonClick(); });

  // The save button is tied to CardCheck, whose false means that the user chose to go back to the
  // form.
  QWidget *panelDown = LxSaveCancelPanel(this, [this] { return CardCheck(); });
  panelDown->setObjectName(QStringLiteral("PanelDown"));
  // Both buttons stand at the right of the bar: the gap between them goes before them.
  auto *buttons = static_cast<QHBoxLayout *>(panelDown->layout());
  // Item 1 is taken out only if it really is a spacer, so a panel laid out differently keeps its
  // buttons. takeAt hands the item over to the caller, hence the delete.
  if (QLayoutItem *gap = buttons->itemAt(1); gap && gap->spacerItem()) {
    delete buttons->takeAt(1);
    buttons->insertStretch(0, 1);
  }
  layout->addWidget(panelDown);
  layout->addWidget(StatusBarLx);
  // The buttons are made inside the panel helper and are reachable here by their object names
  // only.
  BitBtnOK = findChild<QPushButton *>(QStringLiteral("BitBtnOK"));
  BitBtnCancel = findChild<QPushButton *>(QStringLiteral("BitBtnCancel"));
}

TFormCrimJob::~TFormCrimJob() {
  // Lists that lose their rows while they are destroyed may report a change of selection; the
  // handlers would then reach for buttons of a master that is going away.
  for (TLxMaster *m : {MasterStag.get(), MasterSum.get(), MasterDoptar.get(), MasterKorr.get()})
    m->ColLi->OnSelectionChange = nullptr;
  CardUse = nullptr;
}

void TFormCrimJob::showEvent(QShowEvent *event) {
  TLxFormMain::showEvent(event);
  // In the middle of the screen, not over the card list wherever that stands.
  if (!event->spontaneous())
    UiScreenCentre(this);
  PageControl->setCurrentIndex(0);
  EditTbn->setFocus();
}

// Sets the type of the whole pack and closes it to editing. CardToForm, FormToCard, AutoFill and
// SumPeriod read InfoType, so this has to come before them.
void TFormCrimJob::InfoTypeLock(int32_t Type) {
  InfoType = Type;
  // A type outside 0 to 2 leaves the combo box without a choice, and ComboBoxIKOChange then titles
  // the group as unknown.
  ComboBoxIKO->setCurrentIndex(Type >= 0 && Type <= 2 ? Type : -1);
  // Qt sends no signal when the index stays the same, as with type 0 in a freshly filled combo
  // box, so the handler is called directly.
  ComboBoxIKOChange();
  // This must follow the handler, which enables the corrected period's fields for types 1 and 2;
  // in the other order they would be left open to editing.
  for (QWidget *w :
       {static_cast<QWidget *>(LabelIKO), static_cast<QWidget *>(ComboBoxIKO),
        static_cast<QWidget *>(GroupBoxMainKorr), static_cast<QWidget *>(EditKorrYear),
        static_cast<QWidget *>(ComboBoxKorrPeriod), static_cast<QWidget *>(EditKorrRNR)})
    w->setEnabled(false);
}

void TFormCrimJob::ComboBoxIKOChange() {
  const int i = ComboBoxIKO->currentIndex();
  static const char *const names[] = {"Исходные", "Корректирующие", "Отменяющие"};
  GroupBoxMainKorr->setTitle(CpToQt(std::string(" ") +
                                    (i >= 0 && i <= 2 ? names[i] : "НЕИЗВЕСТНЫЕ :)") +
                                    " сведения за период "));
  LabelNold->setText(CpToQt(std::string("Указано в ") +
                            (i == 1   ? "корректируемом"
                             : i == 2 ? "отменяемом"
                                      : "") +
                            " отчете"));
  // Index -1 is treated like original information: the corrected period and the earlier amounts
  // are hidden, and section 6.6 can be filled.
  const bool other = i == 1 || i == 2;
  GroupBoxMainKorr->setVisible(other);
  for (QWidget *w :
       {static_cast<QWidget *>(EditKorrYear), static_cast<QWidget *>(ComboBoxKorrPeriod),
        static_cast<QWidget *>(EditKorrRNR)}) {
    w->setEnabled(other);
    EditColourSet(w, other ? TLxFieldColour::Window : TLxFieldColour::ButtonFace);
  }
  for (QWidget *w : {static_cast<QWidget *>(LabelNold), static_cast<QWidget *>(EditNold),
                     static_cast<QWidget *>(BitBtnDon), static_cast<QWidget *>(EditDon)}) {
    w->setVisible(other);
    w->setEnabled(other);
  }
  GroupBoxKorr->setVisible(!other);
  GroupBoxKorr->setEnabled(!other);
  LabelKorr->setVisible(other);
  PanelKorrImport->setVisible(!other);
  BitBtnKorrImport->setEnabled(!other);
}

void TFormCrimJob::EditKorrRNRChange() {
  // The count helps in typing the number: the full format "999-999-999999" has 14 characters.
  LabelKorrRNRinfo->setText(CpToQt(StrOfInt(int32_t(TextOf(EditKorrRNR).size()))));
}

void TFormCrimJob::EditSNILSChange() {
  const std::string text = TextOf(EditSNILS);
  // Shows the length and the result of the check while the number is being typed, so an incomplete
  // number shows a message for a while.
  LabelSNILSinfo->setText(
      CpToQt(StrOfInt(int32_t(text.size())) + " - " + SNILSCheckMessage(text, SNILSCheck(text))));
}

bool TFormCrimJob::Back(const std::string &Text) {
  // True means that the user wants to return and correct. Any answer other than mrOK counts as
  // leaving the value as it is.
  return MsgOKCancel("Внимание!", Text, "Вернуться", "Оставить так") == mrOK;
}

// Hands over the code of each category with its "УБ" amounts of the previous periods and the three
// months; the quarter and year totals are not passed, as they would count the months twice.
// Without CardUse the year is empty.
std::string TFormCrimJob::AccrualCompute(bool Messages) const {
  std::vector<TAccrualEntry> entries;
  for (int e = 0; e < Sums->Store.Count(); ++e)
    entries.push_back({Sums->Store.Value(e, "КАТ"),
                       {Sums->Store.Value(e, "УБп"), Sums->Store.Value(e, "УБ1"),
                        Sums->Store.Value(e, "УБ2"), Sums->Store.Value(e, "УБ3")}});
  // The namespace is needed: inside the class the plain name would find this method, not the
  // function that does the computing.
  return pfr::AccrualCompute(CardUse ? CardUse->PackYear : std::string(), entries, Messages,
                             Edition.Table.RateYearLast);
}

void TFormCrimJob::BitBtnNachClick() {
  // Messages are allowed here because the user asked for the computation; CardCheck and AutoFill
  // compute silently.
  TextSet(EditNach, AccrualCompute(true));
  EditAmountNormalize(EditNach);
}

void TFormCrimJob::BitBtnDonClick() {
  // A cancelling card takes back the whole earlier amount and ignores what is accrued now: 100.00
  // in EditNold gives -100.00. A correcting card gives the difference, so 120.00 against 100.00
  // gives 20.00.
  TextSet(EditDon, InfoType == 2 ? NumStrSub("", TextTrimmedOf(EditNold))
                                 : NumStrSub(TextTrimmedOf(EditNach), TextTrimmedOf(EditNold)));
}

// Runs its checks in a fixed order and stops at the first one for which the user chooses to
// return, with the page and field in question brought forward. No finding forbids saving by
// itself: the user can leave each as it is.
bool TFormCrimJob::CardCheck() {
  // The trimmed number is put back into the field, so the check, the search for duplicates and the
  // saved card work with the same text.
  TextSet(EditSNILS, TextTrimmedOf(EditSNILS));
  const std::string snils = TextOf(EditSNILS);
  const auto toMain = [this](QWidget *Focus) {
    PageControl->setCurrentWidget(TabSheetMain);
    Focus->setFocus();
    return false;
  };
  if (const int32_t code = SNILSCheck(snils);
      code != 0 && Back(CR + "Ошибка в номере свидетельства ПФ (СНИЛС):" + CR +
                        SNILSCheckMessage(snils, code) + "!" + CR))
    return toMain(EditSNILS);
  std::string found;
  // An empty number is not looked for, so several persons without one raise no question. The card
  // being edited is told apart by its Code, or saving it again would report itself.
  if (CardUse && !snils.empty() && CardUse->CodeOfValueDefFind(0, "СНИЛС", snils, "", found) &&
      !found.empty() && found != Code) {
    const auto value = [&](const char *Key) {
      std::string v;
      CardUse->CardValueDefGet(0, found, Key, "", v);
      return v;
    };
    if (Back(CR + "Дублирование номера свидетельства ПФ (СНИЛС)" + CR + "\"" + snils + "\"" + CR +
             "Этот же номер указан у застрахованного лица:" + CR + "(" + value("ТБН") + ") " +
             value("ФАМ") + " " + value("ИМЯ") + " " + value("ОТЧ") + "!" + CR))
      return toMain(EditSNILS);
  }
  // The amount is computed anew from the current category list, so a change made there after the
  // last press of the button is noticed here.
  const std::string computed = AccrualCompute(false), typed = TextOf(EditNach);
  if (NumStrCompare(computed, typed) != 0 &&
      Back(CR + "\"Начислено\" отличается от расчетного значения:" + CR + typed + " <> " +
           computed + "!" + CR))
    return toMain(BitBtnNach);
  const std::vector<TServicePeriod> periods = StagPeriods();
  const pfrrecords::TYearBounds quarter = {CardUse ? CardUse->QuarterStart : "",
                                           CardUse ? CardUse->QuarterEnd : ""};
  // Each period is examined against the whole list with its own index passed along, so that it is
  // not set against itself. The final true sets this check of the finished list apart from the one
  // StagRun makes for a single period.
  for (size_t i = 0; i < periods.size(); ++i)
    for (const std::string &q :
         pfrrecords::ServicePeriodQuestions(periods, periods[i], int(i), quarter, true))
      if (Back(q)) {
        PageControl->setCurrentWidget(TabSheet2);
        TLxColLi &list = *MasterStag->ColLi;
        // The list can be sorted, so the line that shows period i is found through RowOfLine
        // instead of taking i as a line number.
        for (int line = 0; line < list.ListBox->Lines.Count(); ++line)
          if (list.RowOfLine(line) == int(i))
            list.LineSelect(line);
        return false;
      }
  return true;
}

// ---- 6.4 and 6.7 ----------------------------------------------------------------------------

void TFormCrimJob::SumPeriod(std::string &Year, std::string &Period) const {
  const TPfrReport &report = Edition.Report();
  // Correcting and cancelling cards are about the period entered in the dialog, others about the
  // period of the report itself.
  if (InfoType == 1 || InfoType == 2) {
    Year = TextTrimmedOf(EditKorrYear);
    ComboCodeGet(ComboBoxKorrPeriod, "", Period);
  } else {
    Year = report.ReportYear;
    Period = report.ReportPeriod;
  }
  // Padding first guarantees at least four characters, so the subtraction in the next step cannot
  // go below zero. "15" becomes "0015", and of "02015" the last four, "2015", remain.
  Year = StrPadLeft(Year, '0', 4);
  Year = Year.substr(Year.size() - 4);
  Period = StrPadLeft(Period, '0', 2);
}

// Repeats the dialog until its category is not used by another entry, or the user gives up. The
// same dialog object is executed again, so the amounts already typed are still in it. Entry is the
// one being edited, which may keep its own category; -1 when adding excludes none.
bool TFormCrimJob::SumRun(TFormCrimSum &Dialog, int Entry) {
  std::string year, period;
  SumPeriod(year, period);
  for (;;) {
    if (!Dialog.Execute(year, period))
      return false;
    const std::string code = TextOf(Dialog.EditCategory);
    bool taken = false;
    for (int e = 0; e < Sums->Store.Count(); ++e)
      taken = taken || (e != Entry && Sums->Store.Value(e, "КАТ") == code);
    if (!taken)
      return true;
    MsgOK("Внимание!",
          CR + "Категория \"" + code + "\" уже указана!" + CR + CR +
              "Категории не могут дублироваться." + CR,
          "Вернуться");
  }
}

namespace {

// The dialog's values as an entry: the code, then the periods' amounts.
template <class TDialog> TRowStore::TRow EntryOf(const TDialog &Dialog, const std::string &Code) {
  // The values follow the layout that TSixRowList::PeriodOf reads: the code, then four periods one
  // after another. The quarter and year totals are not stored.
  TRowStore::TRow row = {Code};
  for (int p = 0; p < 4; ++p)
    for (const std::string &v : Dialog.Period(p))
      row.push_back(v);
  return row;
}

// Without an entry every amount field stays empty, the quarter and the year too.
template <class TDialog> void EntryShow(TDialog &Dialog, const TSixRowList &List, int Entry) {
  if (Entry < 0)
    return;
  for (int p = 0; p < 4; ++p)
    Dialog.PeriodSet(p, List.PeriodOf(Entry, p));
}

// "Удалить" or "Отменить" for the entry of the selected line.
bool EntryDeleteAsked(const TSixRowList &List, int Entry) {
  // The first key of the group holds the code in both lists, so one question serves the categories
  // and the additional tariffs.
  return MsgOKCancel("Внимание!",
                     CR + "Удалить запись по категории (" +
                         List.Store.Value(Entry, List.Store.Group().Keys[0].Key) + ")?" + CR,
                     "Удалить", "Отменить") == mrOK;
}

} // namespace

void TFormCrimJob::SumAdd() {
  TFormCrimSum dialog(Edition, this);
  // The limit is allowed only where the entry will be the sole one: here with an empty list, and
  // in SumEdit when no second entry exists.
  dialog.LimitAllowed = Sums->Store.Count() == 0;
  const int selected = Sums->EntrySelected();
  // The selected entry serves as a template for the new one. Its category comes along too and has
  // to be changed, since SumRun does not accept it a second time.
  TextSet(dialog.EditCategory, selected < 0 ? "" : Sums->Store.Value(selected, "КАТ"));
  EntryShow(dialog, *Sums, selected);
  if (SumRun(dialog, -1))
    Sums->Add(EntryOf(dialog, TextOf(dialog.EditCategory)));
}

void TFormCrimJob::SumEdit() {
  const int entry = Sums->EntrySelected();
  if (entry < 0)
    return;
  TFormCrimSum dialog(Edition, this);
  dialog.LimitAllowed = Sums->Store.Count() < 2;
  TextSet(dialog.EditCategory, Sums->Store.Value(entry, "КАТ"));
  EntryShow(dialog, *Sums, entry);
  if (SumRun(dialog, entry))
    Sums->Replace(entry, EntryOf(dialog, TextOf(dialog.EditCategory)));
}

void TFormCrimJob::SumDelete() {
  const int entry = Sums->EntrySelected();
  if (entry >= 0 && EntryDeleteAsked(*Sums, entry))
    Sums->Delete(entry);
}

void TFormCrimJob::DoptarAdd() {
  // Unlike the categories, these codes are not compared with the other entries, so a single pass
  // through the dialog is enough.
  TFormCrimDop dialog(this);
  const int selected = Doptars->EntrySelected();
  if (selected >= 0)
    dialog.CodeSet(Doptars->Store.Value(selected, "Дк"));
  EntryShow(dialog, *Doptars, selected);
  if (dialog.Execute())
    Doptars->Add(EntryOf(dialog, dialog.CodeGet()));
}

void TFormCrimJob::DoptarEdit() {
  const int entry = Doptars->EntrySelected();
  if (entry < 0)
    return;
  TFormCrimDop dialog(this);
  dialog.CodeSet(Doptars->Store.Value(entry, "Дк"));
  EntryShow(dialog, *Doptars, entry);
  if (dialog.Execute())
    Doptars->Replace(entry, EntryOf(dialog, dialog.CodeGet()));
}

void TFormCrimJob::DoptarDelete() {
  const int entry = Doptars->EntrySelected();
  if (entry >= 0 && EntryDeleteAsked(*Doptars, entry))
    Doptars->Delete(entry);
}

// ---- 6.8 ------------------------------------------------------------------------------------

std::vector<TServicePeriod> TFormCrimJob::StagPeriods() const {
  std::vector<TServicePeriod> periods;
  for (int e = 0; e < Stags->Count(); ++e) {
    const TRowStore::TRow row = Stags->Row(e);
    // The braces start all fields empty and the copy is bounded by the shorter side, so a short
    // row leaves the remaining fields empty.
    TServicePeriod p{};
    std::copy_n(row.begin(), std::min(row.size(), p.size()), p.begin());
    periods.push_back(p);
  }
  return periods;
}

// Lets the user edit Period until no question about it sends them back. False means that it was
// cancelled or that the module is not available, and the caller then leaves the list unchanged.
// Skip is the row being edited, or -1 for a new period.
bool TFormCrimJob::StagRun(TServicePeriod &Period, int Skip) {
  TDllServicePeriods08a *module = Edition.ServicePeriods();
  if (!module)
    return false;
  const pfrrecords::TYearBounds quarter = {CardUse ? CardUse->QuarterStart : "",
                                           CardUse ? CardUse->QuarterEnd : ""};
  for (;;) {
    // Period is both input and output: after a return the dialog opens with what was just entered.
    if (!module->Execute(Period))
      return false;
    bool back = false;
    // The list is read again from the store, where the edited period still has its old values;
    // Skip keeps it from being compared with them.
    for (const std::string &q :
         pfrrecords::ServicePeriodQuestions(StagPeriods(), Period, Skip, quarter))
      if ((back = Back(q)))
        break;
    if (!back)
      return true;
  }
}

void TFormCrimJob::StagAdd() {
  const std::vector<TServicePeriod> periods = StagPeriods();
  const int selected = MasterStag->ColLi->RowSelected();
  // Points into the local periods, which stay unchanged until the proposal is made; null when
  // nothing is selected.
  const TServicePeriod *chosen =
      selected >= 0 && selected < int(periods.size()) ? &periods[size_t(selected)] : nullptr;
  TServicePeriod p = pfrlegacy::PeriodProposal(
      periods, chosen, CardUse ? CardUse->QuarterStart : "", CardUse ? CardUse->QuarterEnd : "");
  if (StagRun(p, -1))
    Stags->Add(TRowStore::TRow(p.begin(), p.end()));
}

void TFormCrimJob::StagEdit() {
  const int row = MasterStag->ColLi->RowSelected();
  if (row < 0 || row >= Stags->Count())
    return;
  TServicePeriod p = StagPeriods()[size_t(row)];
  if (StagRun(p, row))
    Stags->Replace(row, TRowStore::TRow(p.begin(), p.end()));
}

void TFormCrimJob::StagDelete() {
  const int row = MasterStag->ColLi->RowSelected();
  if (row < 0 || row >= Stags->Count())
    return;
  if (MsgOKCancel("Внимание!", "\rУдалить запись ог стаже?\r", "Удалить", "Отменить") == mrOK)
    Stags->Delete(row);
}

void TFormCrimJob::KorrAdd() {
  TFormCrimKorr dialog(this);
  // A selected row is used as the template for the new one, as in the other lists.
  const int row = MasterKorr->ColLi->RowSelected();
  if (row >= 0 && row < Korrs->Count())
    dialog.RowSet(Korrs->Row(row));
  if (dialog.Execute())
    Korrs->Add(dialog.Row());
}

void TFormCrimJob::KorrEdit() {
  const int row = MasterKorr->ColLi->RowSelected();
  if (row < 0 || row >= Korrs->Count())
    return;
  TFormCrimKorr dialog(this);
  dialog.RowSet(Korrs->Row(row));
  if (dialog.Execute())
    Korrs->Replace(row, dialog.Row());
}

void TFormCrimJob::KorrDelete() {
  const int row = MasterKorr->ColLi->RowSelected();
  if (row < 0 || row >= Korrs->Count())
    return;
  if (MsgOKCancel("Внимание!",
                  "\rУдалить запись за период (" + Korrs->Value(row, "коГ") + " / " +
                      Korrs->Value(row, "коП") + ")?\r",
                  "Удалить", "Отменить") == mrOK)
    Korrs->Delete(row);
}

// Collects what was additionally accrued for one insurance number in the correcting and cancelling
// packs. It walks the lines of two registers, this form's and the older forms', and opens the
// person file of each usable pack. The caller must have made sure of CardUse and both registers,
// since they are dereferenced without a test.
std::vector<TKorrFound> TFormCrimJob::KorrFind(const std::string &Snils) {
  std::vector<TKorrFound> found;
  // The year and period code of a pack card, each as an integer text.
  const auto period = [](TLxBUseIt &Use, int32_t Kind, const std::string &Code, TKorrFound &F) {
    std::string year, months;
    Use.CardValueDefGet(Kind, Code, "ГОД", "", year);
    Use.CardValueDefGet(Kind, Code, "ПЕР", "", months);
    // Going through a number drops leading zeros and spaces, so the same period written as "03"
    // and "3" yields one text and duplicates can be recognized.
    F.Year = StrOfInt(IntOfStr(StrTrim(year)));
    F.Period = StrOfInt(IntOfStr(PfrPeriodCode(F.Year, StrTrim(months))));
  };
  TRegisterView &krkt = *CardUse->VFormKrkt->View;
  for (int line = 0; line < krkt.ListBox->Lines.Count(); ++line) {
    const int row = krkt.RowOfLine(line);
    int32_t kind = -1;
    std::string code, card;
    // A line that stands for no pack is passed over.
    if (!krkt.ItemCode.EntryGet(row, kind, code))
      continue;
    TKorrFound f;
    period(*krkt.Use, kind, code, f);
    // Each pack gets an object of its own, so the card file of the pack being edited, open in
    // CardUse, is not switched to another.
    TCrimUse use(Edition.Table.CrimFields);
    use.FileNameSet(Edition.PackFile(StrTrim(krkt.Cell(RegColPack, row))));
    // The file is tested before the search, so a pack without a card file is skipped, as is one in
    // which the person does not occur.
    if (!OsFileExists(use.FileName()) || !use.CodeOfValueDefFind(0, "СНИЛС", Snils, "", card) ||
        card.empty())
      continue;
    use.CardValueDefGet(0, card, "Ндо", "", f.Ops);
    found.push_back(f);
  }
  pfrlegacy::TKardView &kard = *CardUse->VFormKard->View;
  for (int line = 0; line < kard.ListBox->Lines.Count(); ++line) {
    const int row = kard.RowOfLine(line);
    int32_t kind = -1;
    std::string code, card;
    if (!kard.ItemCode.EntryGet(row, kind, code))
      continue;
    const std::string form = StrTrim(kard.Cell(pfrlegacy::KardColForm, row));
    // The digit after the prefix tells the forms apart: "СЗВ-6-4" gives 4, a text with another
    // beginning gives -1 and is skipped.
    const int32_t n = form.rfind("СЗВ-6-", 0) == 0 ? IntOfStr(form.substr(6)) : -1;
    if (n != 1 && n != 2 && n != 4)
      continue; // SZV-6-3 and other forms carry no contributions of the person
    TKorrFound f;
    // Marks the finding as one from the older forms, whose amounts come in two parts, Ins and
    // Fund, in place of the single Ops.
    f.Legacy = true;
    period(*kard.Use, kind, code, f);
    const std::string file = Edition.PathJob() +
                             PackNumberTextFormat(StrTrim(kard.Cell(pfrlegacy::KardColPack, row))) +
                             "Spis.LXB";
    // The object is borrowed and must be given back with the same flag at the end of the pass.
    // Nothing between the two calls may leave the loop, which is why the search is one condition
    // without a continue.
    pfrlegacy::TPackUse *use = pfrlegacy::PackUseAlarm(n == 4);
    use->FileNameSet(file);
    if (OsFileExists(file) && use->CodeOfValueDefFind(0, "СРН", Snils, "", card) && !card.empty()) {
      use->CardValueDefGet(0, card, "донС", "", f.Ins);
      use->CardValueDefGet(0, card, "донН", "", f.Fund);
      found.push_back(f);
    }
    pfrlegacy::PackUseRetreat(n == 4);
  }
  return found;
}

void TFormCrimJob::BitBtnKorrImportClick() {
  const std::string CR = "\r";
  // KorrFind relies on both registers being ready, so the command ends here before any row is
  // touched.
  if (!CardUse || !CorrectionRegistersReady(*CardUse, false))
    return;
  const std::string snils = StrTrim(TextOf(EditSNILS));
  // The packs replace every row, those typed by hand too, even when they give none.
  Korrs->Clear();
  Korrs->Append(KorrRowsOf(KorrFind(snils)));
  if (Korrs->Count() > 0)
    MsgOK("Сообщение", CR + "Импортировано записей: " + StrOfInt(Korrs->Count()) + CR, "Да");
  else
    MsgOK("Сообщение",
          CR + "НЕТ \"Корректирующих\" / \"Отменяющих\" сведений" + CR + "по указанному СНИЛС (" +
              snils + ")!" + CR,
          "Продолжить");
  std::vector<TRowStore::TRow> shown;
  // The rows are passed in the store's Order, not in the order in which the packs were read.
  for (int row : Korrs->Order())
    shown.push_back(Korrs->Row(row));
  const std::string lines = KorrDuplicateLines(shown);
  if (!lines.empty())
    MsgOK("Внимание! Ошибка!",
          CR + "Обнаружены дублирующиеся периоды:" + CR + lines + CR +
              "Сотрудник отражен в нескольких" + CR + "корректирующих (отменяющих) пачках," + CR +
              "относящихся к одному и тому же периоду." + CR + "Такого не должно быть!" + CR +
              "Исправьте сведения" + CR + "в корректирующих (отменяющих) пачках!" + CR,
          "Продолжить");
}

// Lays the person's data over a card that CardToForm has just loaded. Names, number and service
// periods are replaced, while payments are added to what the card holds, which lets several
// payment records of one person build up in one card.
void TFormCrimJob::AutoFill(TLxBInfo &Person, const TDedUzavPerson &Payments) {
  const auto value = [&Person](const char *Key) { return StrTrim(Person.FieldGet(Key, "")); };
  TextSet(EditTbn, value("ФН"));
  TextSet(EditFio, value("ФФ"));
  TextSet(EditIm, value("ФИ"));
  TextSet(EditOt, value("ФО"));
  TextSet(EditSNILS, value("ФПФН"));
  EditSNILSChange();
  // The periods come from the personnel card, bounded by the pack's quarter; a cancelling card is
  // told apart by the last argument. The same result says whether the person was dismissed.
  const TStagFill stag =
      StagOfQuarter(PersonPeriodsOf(Person), CardUse ? CardUse->QuarterStart : "",
                    CardUse ? CardUse->QuarterEnd : "", InfoType == 2);
  Stags->Clear();
  for (const TServicePeriod &p : stag.Periods)
    Stags->Add(TRowStore::TRow(p.begin(), p.end()));
  if (CheckBoxFire)
    CheckBoxFire->setChecked(stag.Dismissed);
  const std::string year = CardUse ? CardUse->PackYear : Edition.Report().ReportYear;
  const int period = IntOfStr(CardUse ? CardUse->PackPeriod : Edition.Report().ReportPeriod);
  // Sixteen amounts are four periods of four amounts, in the order of a category row after its
  // code. The limit is passed as a function of the year, to be asked for when the split needs it.
  const std::array<std::string, 16> amounts = CrimMonthsSplit(
      DedUzavMonthsRead(Payments), period, [&year] { return PensionBaseLimit(year); });
  // The category's entry takes the amounts on top of its own; a new category gets an entry.
  const std::string category = Person.FieldGet("КАТ", "");
  const std::vector<std::string> &categories = Sums->Store.Values("КАТ");
  const auto found = std::find(categories.begin(), categories.end(), category);
  TRowStore::TRow row = {category};
  if (found == categories.end()) {
    row.insert(row.end(), amounts.begin(), amounts.end());
    Sums->Add(row);
  } else {
    // The position is turned into an index before the store changes, because the iterator points
    // into the store's own values.
    const int entry = int(found - categories.begin());
    row = Sums->Store.Row(entry);
    // Amount i belongs at place i + 1, behind the code. If the category already has 100.00 there
    // and the record brings 50.00, the entry gets 150.00. The second bound protects a row shorter
    // than expected.
    for (size_t i = 0; i < amounts.size() && i + 1 < row.size(); ++i)
      row[i + 1] = NumStrAdd(row[i + 1], amounts[i]);
    Sums->Replace(entry, row);
  }
  // This must come after the category list is updated, as the accrual is computed from all its
  // entries.
  TextSet(EditNach, AccrualCompute(false));
  TextSet(EditNold, "");
  TextSet(EditDon, "");
}

// ---- the card -------------------------------------------------------------------------------

void TFormCrimJob::CardToForm(TLxBInfo &Card, bool) {
  const auto value = [&Card](const char *Key) { return StrTrim(Card.FieldGet(Key, "")); };
  Sums->Load(Card);
  Doptars->Load(Card);
  Korrs->Load(Card);
  Stags->Clear();
  TextSet(EditTbn, value("ТБН"));
  TextSet(EditFio, value("ФАМ"));
  TextSet(EditIm, value("ИМЯ"));
  TextSet(EditOt, value("ОТЧ"));
  TextSet(EditSNILS, value("СНИЛС"));
  EditSNILSChange();
  if (CheckBoxFire)
    CheckBoxFire->setChecked(!value("Ъув").empty());
  // The corrected period and registration number are properties of the pack, so they come from
  // CardUse and not from the card.
  TextSet(EditKorrYear, CardUse ? CardUse->PackYear : "");
  ComboBoxKorrPeriod->setCurrentIndex(
      ComboCodeFind(ComboBoxKorrPeriod, CodeTwoDigits(CardUse ? CardUse->PackPeriod : "")));
  TextSet(EditKorrRNR, CardUse ? CardUse->CorrRegNumber : "");
  // Shown also when the number stays empty and the field never changes.
  EditKorrRNRChange();
  TextSet(EditNach, value("НАЧ"));
  TextSet(EditNold, "");
  TextSet(EditDon, "");
  // The earlier and the additional amounts have a meaning only for correcting and cancelling
  // cards; for others the fields stay cleared even if the card holds values.
  if (InfoType == 1 || InfoType == 2) {
    TextSet(EditNold, value("Нпр"));
    TextSet(EditDon, value("Ндо"));
  }
  Stags->Load(Card);
  for (QLineEdit *e : {EditNach, EditNold, EditDon})
    EditAmountNormalize(e);
}

void TFormCrimJob::FormToCard(TLxBInfo &Card) {
  Card.FieldSet("ТБН", TextTrimmedOf(EditTbn));
  Card.FieldSet("ФАМ", TextTrimmedOf(EditFio));
  Card.FieldSet("ИМЯ", TextTrimmedOf(EditIm));
  Card.FieldSet("ОТЧ", TextTrimmedOf(EditOt));
  Card.FieldSet("СНИЛС", TextTrimmedOf(EditSNILS));
  // Without the check box the mark in the card is left alone rather than cleared.
  if (CheckBoxFire)
    Card.FieldSet("Ъув", CheckBoxFire->isChecked() ? "1" : "");
  Sums->Save(Card);
  Doptars->Save(Card);
  Korrs->Save(Card);
  // Enter saves without leaving the field, so its exit has not run: an empty amount is
  // stored "0.00" as the field shows it.
  EditAmountNormalize(EditNach);
  Card.FieldSet("НАЧ", TextTrimmedOf(EditNach));
  const bool other = InfoType == 1 || InfoType == 2;
  // Normalized for the same reason as above, though here the stored text alone is changed. For
  // original information both fields are written empty, which removes values left in the card.
  Card.FieldSet("Нпр", other ? Normalized(TextOf(EditNold)) : "");
  Card.FieldSet("Ндо", other ? Normalized(TextOf(EditDon)) : "");
  Stags->Save(Card);
}

// Returns 1 at once without using the form or asking anything; the automatic work is done in
// RecordToForm and FormToRecord.
int TCrimJob::FormAuto(int32_t, TLxForm *, bool) { return 1; }

void TCrimJob::RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  // The base class goes first, so what the form sets afterwards stands. A form of another class
  // gets the base treatment alone.
  TLxBVisItJobIt::RecordToForm(Kind, Record, Form, Auto);
  if (auto *f = dynamic_cast<TFormCrimJob *>(Form)) {
    f->CardToForm(Record, Auto);
    // The card is loaded before this, so AutoFill finds the amounts of earlier records. Without a
    // payment record an empty person is passed on, and the names and service periods are still
    // filled in.
    if (Auto && PersonRecord) {
      TDedUzavPerson person;
      if (DedUzavRecord)
        person.Take(*DedUzavRecord);
      f->AutoFill(*PersonRecord, person);
    }
  }
}

void TCrimJob::FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::FormToRecord(Kind, Record, Form, Auto);
  // Runs after the base class, so for keys that both write, the dialog's values are the ones that
  // remain.
  if (auto *f = dynamic_cast<TFormCrimJob *>(Form))
    f->FormToCard(Record);
}

} // namespace pfr
