/*
 * Adds a list of service periods to the inherited person editor and carries the periods in and out
 * as one text. Outside the list a period is a TServicePeriod, inside the store it is a row of
 * strings, and PeriodOf and RowOf turn one into the other. PersonSet loads the text into the
 * store, the add, edit and delete handlers change the store, and Person writes the text back to
 * the same place in the person. PeriodExecute has to be set before a period can be added or
 * edited, since PeriodAsk takes an empty one as a cancel.
 */
#include "forms/pfr-records/ServiceRecords17a/SzvsPersons.h"

#include "forms/common/RowStore.h"
#include "framework/output/Peop.h"
#include "framework/storage/LxDate.h"
#include "framework/ui/LxMaster.h"
#include "platform/prompt/Prompt.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace servicerecords17a {

using pfrrecords::TYearBounds;

namespace {

// The keys follow ServicePeriodNames, so a store row can be copied to a TServicePeriod by index.
// The cells follow the columns set in OnFill; a column moved there has to be moved here too.
TRowGroup PeriodGroup() {
  TRowGroup group;
  group.Trim = false;
  for (const char *name : ServicePeriodNames)
    group.Keys.push_back({name});
  // The image, then Start, Finish, Ter, Work, Stav, St_Pr and Vys.
  group.Cells = {{}, {"Start"}, {"Finish"}, {"Ter"}, {"Work"}, {"Stav"}, {"St_Pr"}, {"Vys"}};
  return group;
}

// A short row leaves the remaining fields empty, and values beyond the period's size are dropped.
TServicePeriod PeriodOf(const std::vector<std::string> &Row) {
  TServicePeriod p{};
  for (size_t i = 0; i < p.size() && i < Row.size(); ++i)
    p[i] = Row[i];
  return p;
}

std::vector<std::string> RowOf(const TServicePeriod &Period) {
  return {Period.begin(), Period.end()};
}

} // namespace

TFormSmallRaschet::TFormSmallRaschet(QWidget *Owner, const pfrrecords::TPersonRules &Rules,
                                     const std::string &ReportYear)
    : pfrrecords::TFormSmallRaschet(Owner, Rules, false) {
  Year = ReportYear;
  setMinimumSize(400, 240);
  setMaximumHeight(QWIDGETSIZE_MAX);
  resize(621, 390);
  auto *panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("PanelPeriods"));
  panel->setContentsMargins(BodyMargins);
  // The panel goes second in the base window's layout. The cast is unchecked, so the base has to
  // keep a QVBoxLayout.
  static_cast<QVBoxLayout *>(layout())->insertWidget(1, panel, 3);
  FMaster = std::make_unique<TLxMaster>(panel);
  TLxMaster &m = *FMaster;
  m.OnFill = [](TLxMaster *, TLxColLi *l) {
    auto date = [](const char *Header) {
      return TLxColLiColumn{.WidthKind = TLxWidthKind::Caption,
                            .Caption = " 00.00.0000 ",
                            .SortMode = TLxSortMode::Ascending,
                            .ImageAsc = ppAsc,
                            .ImageDesc = ppDesc,
                            .SortOrder = TLxSortOrder::Ascending,
                            .HeaderText = Header,
                            .HeaderAlign = TLxAlign::Center,
                            .Storage = TLxStorage::Hooked,
                            .CellAlign = TLxAlign::Center};
    };
    auto share = [](const char *Header) {
      return TLxColLiColumn{.WidthKind = TLxWidthKind::Weight,
                            .Width = 10,
                            .HeaderText = Header,
                            .Storage = TLxStorage::Shown};
    };
    // The two reasons are told apart by their heads only: these stay whole, the list scrolling
    // sideways where the window is narrower (fault mended: at their share alone both heads were
    // cut, and the two columns could not be told apart).
    auto reason = [&share](const char *Header) {
      TLxColLiColumn c = share(Header);
      c.WidthKind = TLxWidthKind::WeightOverCaption;
      c.Caption = Header;
      return c;
    };
    l->ColumnsSet({{.Width = 16, .Storage = TLxStorage::Shown, .CellImage = ppNormal},
                   date("Начало"),
                   date("Конец"),
                   share("Территориальные условия"),
                   share("Особые условия труда"),
                   reason("Основание исчисления страхового стажа"),
                   share("Прочее"),
                   reason("Основание досрочного назначения пенсии")});
  };
  // Columns 1 and 2 are the dates. Only the text for the cell is turned to the shown form; Periods
  // reads the store's own values.
  m.OnCellText = [](TLxMaster *, TLxColLi *, int Col, int, std::string &Text) {
    if (Col == 1 || Col == 2)
      Text = YMDToDateTextRaw(Text);
  };
  m.Fill();
  PeopPicturesFill(*m.ColLi);
  FStore = std::make_unique<TRowStore>(PeriodGroup(), FMaster.get());
  m.OnAdd = [this](TLxMaster *) { PeriodAdd(); };
  m.OnEdit = [this](TLxMaster *) { PeriodEdit(); };
  m.OnDelete = [this](TLxMaster *) { PeriodDelete(); };
  MasterKeysBind(m);
  m.ColLi->OnSelectionChange = [this](TLxColLi *) { ButtonsUpdate(); };
  ButtonsUpdate();
  // Tab goes down the editor as it reads: the fields, the periods and their buttons, then the
  // bottom bar.
  QWidget *order[] = {Edit(pfrrecords::pfSnils),
                      m.ColLi->ListBox,
                      m.BitBtnAdd,
                      m.BitBtnEdit,
                      m.BitBtnDel,
                      findChild<QWidget *>(QStringLiteral("BitBtnOK"))};
  // Links each neighbouring pair that exists. A missing widget drops both pairs it belongs to, so
  // without BitBtnOK only the last link is lost.
  for (size_t k = 0; k + 1 < std::size(order); ++k)
    if (order[k] && order[k + 1])
      QWidget::setTabOrder(order[k], order[k + 1]);
}

TFormSmallRaschet::~TFormSmallRaschet() {
  // The hook holds this and calls ButtonsUpdate, so it is cleared before anything is torn down.
  // The store goes before the master it was given.
  FMaster->ColLi->OnSelectionChange = nullptr;
  FStore.reset();
}

void TFormSmallRaschet::ButtonsUpdate() { ::MasterButtonsUpdate(*FMaster); }

void TFormSmallRaschet::PeriodsLoad(const std::string &Text) {
  std::vector<std::vector<std::string>> rows;
  for (const TServicePeriod &p : pfrrecords::ServicePeriodsRead(Text))
    rows.push_back(RowOf(p));
  // Cleared first, since the loaded periods replace the listed ones and are not added to them.
  FStore->Clear();
  FStore->Append(rows);
  ButtonsUpdate();
}

std::vector<TServicePeriod> TFormSmallRaschet::Periods() const {
  std::vector<TServicePeriod> periods;
  // Order gives the row numbers as the list shows them, so a sorted list is also stored in its
  // sorted order.
  for (int row : FStore->Order())
    periods.push_back(PeriodOf(FStore->Row(row)));
  return periods;
}

std::string TFormSmallRaschet::PeriodsText() const {
  return pfrrecords::ServicePeriodsText(Periods());
}

pfrrecords::TPerson TFormSmallRaschet::Person() const {
  // The base values come first; the periods text then takes the pfInn place.
  pfrrecords::TPerson person = Values();
  person[pfrrecords::pfInn] = PeriodsText();
  return person;
}

// A person with too few values to reach pfInn is loaded with an empty text instead of being read
// past its end.
void TFormSmallRaschet::PersonSet(const pfrrecords::TPerson &Person) {
  ValuesSet(Person);
  PeriodsLoad(size_t(pfrrecords::pfInn) < Person.size() ? Person[pfrrecords::pfInn] : "");
}

// Returns true once each question about the period has been answered with leaving it as it is, or
// when there are none. Skip is the store row of the period being edited, so that it is not
// compared with its own former values, or -1 for a new one.
bool TFormSmallRaschet::PeriodAsk(TServicePeriod &Period, int Skip) {
  const TYearBounds year = pfrrecords::YearBoundsOf(Year, true);
  // Listed by store row, not in the shown order, because Skip is a store row too.
  std::vector<TServicePeriod> listed;
  for (int row = 0; row < FStore->Count(); ++row)
    listed.push_back(PeriodOf(FStore->Row(row)));
  for (;;) {
    if (!PeriodExecute || !PeriodExecute(Period))
      return false;
    bool back = false;
    for (const std::string &q : pfrrecords::ServicePeriodQuestions(listed, Period, Skip, year))
      if (MsgOKCancelTextLast("Внимание!", "Вернуться", "Оставить так", q) == mrOK) {
        // The first "back" drops the remaining questions and opens the editor again on the values
        // just given, as Period is not reset.
        back = true;
        break;
      }
    if (!back)
      return true;
  }
}

void TFormSmallRaschet::PeriodAdd() {
  const TYearBounds year = pfrrecords::YearBoundsOf(Year, true);
  const int selected = FMaster->ColLi->RowSelected();
  // A copy that outlives the call below, which gets its address, or null when no row is selected.
  TServicePeriod chosen{};
  if (selected >= 0)
    chosen = PeriodOf(FStore->Row(selected));
  std::vector<TServicePeriod> listed;
  for (int row = 0; row < FStore->Count(); ++row)
    listed.push_back(PeriodOf(FStore->Row(row)));
  TServicePeriod period =
      pfrrecords::ServicePeriodProposal(listed, selected >= 0 ? &chosen : nullptr, year);
  if (!PeriodAsk(period, -1))
    return;
  FStore->Add(RowOf(period));
  ButtonsUpdate();
}

void TFormSmallRaschet::PeriodEdit() {
  const int row = FMaster->ColLi->RowSelected();
  if (row < 0)
    return;
  // The editor works on a copy, so a cancel leaves the store's row as it was, even after a round
  // of questions.
  TServicePeriod period = PeriodOf(FStore->Row(row));
  if (!PeriodAsk(period, row))
    return;
  FStore->Replace(row, RowOf(period));
}

void TFormSmallRaschet::PeriodDelete() {
  // Without a selected row the first test ends the method before the question is asked.
  const int row = FMaster->ColLi->RowSelected();
  if (row < 0 ||
      MsgOKCancel("Внимание!", "\rУдалить запись ог стаже?\r", "Удалить", "Отменить") != mrOK)
    return;
  FStore->Delete(row);
  ButtonsUpdate();
}

} // namespace servicerecords17a
