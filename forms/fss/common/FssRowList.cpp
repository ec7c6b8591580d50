#include "forms/fss/common/FssRowList.h"

#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxForm.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fss {

namespace {

TRowGroup GroupOfKeys(const TCellTable &Keys) {
  TRowGroup g{.Keys = {}};
  for (const TCellKey &k : Keys)
    g.Keys.push_back({k.Key});
  return g;
}

} // namespace

std::vector<std::string> RowNormalized(const TCellTable &Keys,
                                       const std::vector<std::string> &Row) {
  std::vector<std::string> r = Row;
  r.resize(Keys.size());
  for (size_t i = 0; i < r.size(); ++i)
    if (Keys[i].Kind != TCellKind::Date)
      r[i] = CellNormalized(Keys[i].Kind, r[i]);
  return r;
}

TFssRowList::TFssRowList(QWidget *Panel, TFssRowColumns Columns)
    : Columns(std::move(Columns)), Store(GroupOfKeys(this->Columns.Keys)) {
  const std::string &name = this->Columns.Name;
  auto *layout = new QVBoxLayout(Panel);
  List = new QTableWidget(Panel);
  List->setObjectName(CpToQt("List" + name));
  List->setColumnCount(int(this->Columns.Captions.size()));
  QStringList heads;
  for (const std::string &c : this->Columns.Captions)
    heads << CpToQt(c);
  List->setHorizontalHeaderLabels(heads);
  List->setEditTriggers(QAbstractItemView::NoEditTriggers);
  List->setSelectionBehavior(QAbstractItemView::SelectRows);
  List->setSelectionMode(QAbstractItemView::SingleSelection);
  layout->addWidget(List, 1);
  auto *buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  ButtonAdd = LxButtonAdd(Panel, buttons, ("Button" + name + "Add").c_str(), "Добавить");
  ButtonEdit = LxButtonAdd(Panel, buttons, ("Button" + name + "Edit").c_str(), "Изменить");
  ButtonDelete = LxButtonAdd(Panel, buttons, ("Button" + name + "Delete").c_str(), "Удалить");
  buttons->addStretch(1);
  QObject::connect(ButtonAdd, &QPushButton::clicked, Panel, [this] { Add(); });
  QObject::connect(ButtonEdit, &QPushButton::clicked, Panel, [this] { Edit(); });
  QObject::connect(ButtonDelete, &QPushButton::clicked, Panel, [this] { Delete(); });
  QObject::connect(List, &QTableWidget::itemSelectionChanged, Panel, [this] {
    ButtonEdit->setEnabled(Selected() >= 0);
    ButtonDelete->setEnabled(Selected() >= 0);
  });
  Show();
}

std::vector<std::string> TFssRowList::Shown(const std::vector<std::string> &Row) const {
  std::vector<std::string> r = Row;
  r.resize(Columns.Keys.size());
  for (size_t i = 0; i < r.size(); ++i)
    if (Columns.Keys[i].Kind == TCellKind::Date)
      r[i] = YMDToDateText(r[i], "");
  return r;
}

std::vector<std::string> TFssRowList::Stored(const std::vector<std::string> &Row) const {
  std::vector<std::string> r = RowNormalized(Columns.Keys, Row);
  for (size_t i = 0; i < r.size(); ++i)
    if (Columns.Keys[i].Kind == TCellKind::Date)
      r[i] = DateTextToYMD(StrTrim(r[i]), "");
  return r;
}

int TFssRowList::Selected() const {
  const int r = List->currentRow();
  return List->selectionModel()->hasSelection() && r >= 0 && r < Store.Count() ? r : -1;
}

void TFssRowList::Show() {
  const int keep = Selected();
  List->setRowCount(Store.Count());
  for (int r = 0; r < Store.Count(); ++r) {
    const std::vector<std::string> row = Shown(Store.Row(r));
    for (size_t c = 0; c < row.size(); ++c)
      List->setItem(r, int(c), new QTableWidgetItem(CpToQt(row[c])));
  }
  if (keep >= 0 && keep < Store.Count())
    List->selectRow(keep);
  ButtonEdit->setEnabled(Selected() >= 0);
  ButtonDelete->setEnabled(Selected() >= 0);
}

void TFssRowList::Load(TLxBInfo &Record) {
  Store.Load(Record);
  for (int r = 0; r < Store.Count(); ++r)
    Store.Replace(r, RowNormalized(Columns.Keys, Store.Row(r)));
  Show();
}

void TFssRowList::Save(TLxBInfo &Record) const { Store.Save(Record); }

std::vector<std::vector<std::string>> TFssRowList::Rows() const {
  std::vector<std::vector<std::string>> rows;
  for (int r : Store.Order())
    rows.push_back(Store.Row(r));
  return rows;
}

bool TFssRowList::DialogRun(std::vector<std::string> &Row) {
  std::vector<std::string> shown = Shown(Row);
  if (!Columns.Dialog(List->window(), shown))
    return false;
  Row = Stored(shown);
  return true;
}

void TFssRowList::Add() {
  const int at = Selected();
  std::vector<std::string> row = at >= 0 ? Store.Row(at) : std::vector<std::string>{};
  if (!DialogRun(row))
    return;
  const int added = Store.Add(row);
  Show();
  List->selectRow(added);
  if (OnModified)
    OnModified();
}

void TFssRowList::Edit() {
  const int at = Selected();
  if (at < 0)
    return;
  std::vector<std::string> row = Store.Row(at);
  if (!DialogRun(row))
    return;
  Store.Replace(at, row);
  Show();
  if (OnModified)
    OnModified();
}

void TFssRowList::Delete() {
  const int at = Selected();
  if (at < 0)
    return;
  if (MsgOKCancel("Внимание!", "\rУдалить запись?\r", "Удалить", "Отменить") != mrOK)
    return;
  Store.Delete(at);
  Show();
  if (OnModified)
    OnModified();
}

} // namespace fss
