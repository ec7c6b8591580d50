// The columns of the window's four lists, each row the key it shows and how: header, width
// rule, sort, cells and total.
#include "forms/fns/InsuranceContrib17a/FormMain.h"
#include "forms/fns/InsuranceContrib17a/ListPanel.h"
#include "framework/ui/LxMaster.h"

#include <QPushButton>

namespace insurancecontrib17a {

namespace {

using W = TLxWidthKind;
using T = TLxTotalMode;
using A = TLxAlign;

// The entry picture first, the filler last.
const TListColumn Picture = {"", {.Width = 16, .Storage = TLxStorage::Hooked, .CellImage = 2}};
// Like the picture it has an empty key and does not go through Sorted, so it gets no sorting.
const TListColumn Filler = {"", {.Width = 10}};

// A column the user sorts by a header click (on, off), its header centred, its cells and total
// aligned alike.
TLxColLiColumn Sorted(TLxColLiColumn C) {
  C.SortMode = TLxSortMode::AscendingOrOff;
  // Indexes of the header pictures for the ascending and descending state.
  C.ImageAsc = 0;
  C.ImageDesc = 1;
  C.HeaderAlign = A::Center;
  // Copied from the cells, so a caller has to set CellAlign before passing the column in.
  C.TotalAlign = C.CellAlign;
  // Only an unset storage is filled in; a Hooked column, such as a date, keeps its hook.
  if (C.Storage == TLxStorage::None)
    C.Storage = TLxStorage::Shown;
  return C;
}
// Sorted ascending when the window opens.
TLxColLiColumn Ascending(TLxColLiColumn C) {
  // Sorted only makes the column sortable by clicks; the order set after it is what applies from
  // the start.
  C = Sorted(std::move(C));
  C.SortOrder = TLxSortOrder::Ascending;
  return C;
}

// The surname, first name and patronymic of a person list, by which it is sorted from the
// start, the surname's total counting the entries.
TLxColLiColumn NameColumn(const char *Header, int Weight, T Total = T::None) {
  // Weight is the share of the width, with the sample caption as the lower bound. Total stays off
  // unless asked for, so that one column of the list, the surname, shows the count.
  return Ascending({.WidthKind = W::WeightOverCaption,
                    .Width = Weight,
                    .Caption = " ШШШШШШШШШ ",
                    .HeaderText = Header,
                    .TotalMode = Total});
}

TLxColLiColumn SampleColumn(const char *Header, const char *Sample) {
  // The width follows the sample, not the header, so the sample has to be as long as the longest
  // value, such as twelve digits for an INN.
  return Sorted({.WidthKind = W::Caption, .Caption = Sample, .HeaderText = Header});
}

} // namespace

const std::vector<TListColumn> &R1P1Columns() {
  // An amount: a share of weight 15, at least its sample, summed with its longest decimals.
  const auto amount = [](const char *Header) {
    return Sorted({.WidthKind = W::WeightOverCaption,
                   .Width = 15,
                   .Caption = " 000000.00 ",
                   .ValueType = vtDecimal,
                   .HeaderText = Header,
                   .TotalMode = T::DecimalSum,
                   .CellAlign = A::Right});
  };
  // Differs from an amount in its smaller weight and in a total summed as whole numbers.
  const auto count = [](const char *Header) {
    return Sorted({.WidthKind = W::WeightOverCaption,
                   .Width = 10,
                   .Caption = " 00000 ",
                   .ValueType = vtDecimal,
                   .HeaderText = Header,
                   .TotalMode = T::IntegerSum,
                   .CellAlign = A::Right});
  };
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid. Of the six columns the import fills per line, only those with suffix Y are listed: four
  // for pension (R1P11), then four for medical insurance (R1P12).
  static const std::vector<TListColumn> columns = {
      Picture,
      {"R1P1KodTarif", Sorted({.WidthKind = W::WeightOverCaption,
                               .Width = 5,
                               .Caption = " 000 ",
                               .ValueType = vtInteger,
                               .HeaderText = " Тариф ",
                               .TotalMode = T::Rows,
                               .CellAlign = A::Center})},
      {"R1P11KAllY", count("ОПС:Кол-во")},
      {"R1P11SAllY", amount("ОПС:Сумма")},
      {"R1P11SBasY", amount("ОПС:База")},
      {"R1P11VAllY", amount("ОПС:Взносы")},
      {"R1P12KAllY", count("ОМС:Кол-во")},
      {"R1P12SAllY", amount("ОМС:Сумма")},
      {"R1P12SBasY", amount("ОМС:База")},
      {"R1P12VAllY", amount("ОМС:Взносы")},
      Filler,
  };
  return columns;
}

const std::vector<TListColumn> &R1P9Columns() {
  // Wider than the amounts of appendix 1, with a sample of nine digits before the point.
  const auto amount = [](const char *Header) {
    return Sorted({.WidthKind = W::WeightOverCaption,
                   .Width = 20,
                   .Caption = " 999999999.99 ",
                   .ValueType = vtDecimal,
                   .HeaderText = Header,
                   .TotalMode = T::DecimalSum,
                   .CellAlign = A::Right});
  };
  // The keys have to match those Appendix9Add writes. The sums stand in its order too: the months
  // before the quarter, its three months, the quarter, the year.
  static const std::vector<TListColumn> columns = {
      Picture,
      {"R1P9F", NameColumn(" Фамилия ", 25, T::Rows)},
      {"R1P9I", NameColumn(" Имя ", 20)},
      {"R1P9O", NameColumn(" Отчество ", 20)},
      {"R1P9INN", SampleColumn("ИНН", " 000000000000 ")},
      {"R1P9SNILS", SampleColumn("СНИЛС", " 000-000-000 00 ")},
      // The citizenship is not sorted.
      {"R1P9Gra",
       {.WidthKind = W::Caption,
        .Caption = " 99999 ",
        .HeaderText = "Гражданство",
        .HeaderAlign = A::Center,
        .Storage = TLxStorage::Shown,
        .CellAlign = A::Center}},
      {"R1P9sB", amount(" Предыдущий ")},
      {"R1P9s1", amount(" Месяц 1 ")},
      {"R1P9s2", amount(" Месяц 2 ")},
      {"R1P9s3", amount(" Месяц 3 ")},
      {"R1P9sQ", amount(" Квартал ")},
      {"R1P9sY", amount(" Год ")},
      Filler,
  };
  return columns;
}

const std::vector<TListColumn> &R2P1Columns() {
  const auto amount = [](const char *Header) {
    return Sorted({.WidthKind = W::WeightOverCaption,
                   .Width = 20,
                   .Caption = " 999999999.99 ",
                   .ValueType = vtDecimal,
                   .HeaderText = Header,
                   .TotalMode = T::DecimalSum,
                   .CellAlign = A::Right});
  };
  // A date stored as YYYYMMDD, so that it sorts by time, shown as DD.MM.YYYY.
  const auto date = [](const char *Header) {
    // Stored as YYYYMMDD, 20240131 comes before 20240201; the shown form 31.01.2024 would sort
    // after 01.02.2024. Hooked is set here because Sorted would otherwise make the storage Shown.
    return Sorted({.WidthKind = W::Caption,
                   .Caption = " 99.99.9999 ",
                   .HeaderText = Header,
                   .Storage = TLxStorage::Hooked,
                   .CellAlign = A::Right});
  };
  // The surname column carries the number of entries, the two amounts their sums; the year of
  // birth is compared as a whole number.
  static const std::vector<TListColumn> columns = {
      Picture,
      {"R2P1F", NameColumn(" Фамилия ", 25, T::Rows)},
      {"R2P1I", NameColumn(" Имя ", 20)},
      {"R2P1O", NameColumn(" Отчество ", 20)},
      {"R2P1INN", SampleColumn("ИНН", " 000000000000 ")},
      {"R2P1SNILS", SampleColumn("СНИЛС", " 000-000-000 00 ")},
      {"R2P1BY", Sorted({.WidthKind = W::Caption,
                         .Caption = " Год рождения ",
                         .ValueType = vtInteger,
                         .HeaderText = "Год рождения",
                         .CellAlign = A::Center})},
      {"R2P1YMD1", date(" С ")},
      {"R2P1YMD2", date(" По ")},
      {"R2P1OPS", amount(" ОПС ")},
      {"R2P1OMS", amount(" ОМС ")},
      Filler,
  };
  return columns;
}

const std::vector<TListColumn> &R3Columns() {
  // The person's totals sort by their text; each sums with two decimals.
  const auto amount = [](const char *Header) {
    // No value type is given, unlike the amounts of the other lists, and the total mode is
    // AmountSum instead of DecimalSum.
    return Sorted({.WidthKind = W::WeightOverCaption,
                   .Width = 10,
                   .Caption = "999999.99",
                   .HeaderText = Header,
                   .TotalMode = T::AmountSum,
                   .CellAlign = A::Right});
  };
  // The three name columns share one weight and differ in their samples, and none has a total, as
  // the number column already counts the rows.
  const auto name = [](const char *Header, const char *Sample) {
    return Ascending(
        {.WidthKind = W::WeightOverCaption, .Width = 10, .Caption = Sample, .HeaderText = Header});
  };
  // The number and the four sums are the ones Section3Add writes: the quarter's payments, pension
  // base, contract payments and pension contributions. The number is typed as an integer, so that
  // 10 sorts after 9.
  static const std::vector<TListColumn> columns = {
      Picture,
      {"R3_Number", Ascending({.WidthKind = W::WeightOverCaption,
                               .Width = 2,
                               .Caption = " 000 ",
                               .ValueType = vtInteger,
                               .HeaderText = " N ",
                               .TotalMode = T::Rows,
                               .CellAlign = A::Center})},
      {"R3_F", name("Фамилия", "ШШШШШШШШШ")},
      {"R3_I", name("Имя", "ШШШШШШШ")},
      {"R3_O", name("Отчество", "ШШШШШШШШ")},
      {"R3_SNILS", SampleColumn("СНИЛС", "000-000-000 00")},
      {"R3_INN", SampleColumn("ИНН", "000000000000")},
      {"R3_QSum", amount("Сумма")},
      {"R3_QOPS", amount("База")},
      {"R3_QDgp", amount("Договор")},
      {"R3_QVzn", amount("Взносы")},
      // The zero-sums mark shows as a picture only.
      {"R3_QZeroOK", Sorted({.WidthKind = W::Caption,
                             .Caption = " =0! ",
                             .HeaderText = " =0! ",
                             .Storage = TLxStorage::Hooked,
                             .CellAlign = A::Center})},
      {"R3_YMD", Sorted({.WidthKind = W::Caption,
                         .Caption = "= 99.99.9999",
                         .HeaderText = "Дата",
                         .Storage = TLxStorage::Hooked})},
      Filler,
  };
  return columns;
}

void ListPanelDress(TLxMaster &Master) {
  MasterKeysBind(Master);
  TLxMaster *m = &Master;
  // The handler keeps a bare pointer to the master, which has to live as long as its list can
  // report a selection. It sets both buttons at each change, and a negative row means that nothing
  // is selected.
  m->ColLi->OnSelectionChange = [m](TLxColLi *) {
    const bool selected = m->ColLi->RowSelected() >= 0;
    m->BitBtnEdit->setEnabled(selected);
    m->BitBtnDel->setEnabled(selected);
  };
  MasterButtonPicturesSet(Master);
}

// Keeps the table's order and length, as CellsOf does, so column i and cell i describe the same
// entry when both are made from one table.
std::vector<TLxColLiColumn> ColumnsOf(const std::vector<TListColumn> &Table) {
  std::vector<TLxColLiColumn> columns;
  for (const TListColumn &c : Table)
    columns.push_back(c.Column);
  return columns;
}

std::vector<TRowCell> CellsOf(const std::vector<TListColumn> &Table) {
  std::vector<TRowCell> cells;
  // The picture and the filler get a cell with an empty key; leaving them out would shift the
  // cells against the columns.
  for (const TListColumn &c : Table)
    cells.push_back({.Key = c.Key});
  return cells;
}

} // namespace insurancecontrib17a
