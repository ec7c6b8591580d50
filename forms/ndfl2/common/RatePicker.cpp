/*
 * Lists the rates of a table for one date and lets the user take one, or looks up a single percent
 * without a window. The form gives its list the date and its table the file name before the base
 * Execute runs; the list then adds the cells of each record, with INFO as the key.
 */
#include "forms/ndfl2/common/RatePicker.h"

#include "forms/ndfl2/common/CodeTables.h"

namespace ndfl2 {

TDTaxView::TDTaxView(QWidget *Panel) : TMOD_View(Panel) { KeyField = "INFO"; }

void TDTaxView::ColumnsDefine() {
  TextShow("Ожидайте...");
  UpdateBegin();
  ColumnsSet({{.Width = 16, .CellImage = 2},
              DbfTextColumn(90, "Ставка", false),
              DbfTextColumn(10, "Атр.", false),
              {.Width = 10}});
  // Column 1 is the rate, as column 0 holds the image; the numbers must match those given to
  // CellAdd.
  SearchColumnSet(1);
  UpdateEnd();
}

void TDTaxView::RecordCellsAdd(TRERuve &Record) {
  TMOD_View::RecordCellsAdd(Record);
  CellAdd(0, "");
  CellAdd(1, Record.FieldValue("TAXVAL") + "%");
  CellAdd(2, Record.FieldValue("INFO"));
}

TFormDTax::TFormDTax(const std::string &IncomTaxMod, QWidget *Owner)
    : TFormDBF_(Owner), FileName(IncomTaxMod) {
  setObjectName(QStringLiteral("FormDTax"));
  ListSet(std::make_unique<TDTaxView>(PanelMain), std::make_unique<TDTaxUse>());
  // Its own size: the table picker's least width (400) would widen it.
  setMinimumWidth(360);
  resize(360, 480);
}

bool TFormDTax::Execute(const std::string &Date) {
  List().Date = Date;
  Table().FileNameSet(FileName);
  return TFormDBF_::Execute("Ставки налога", "Список ставок", "Выбрать ставку",
                            "Отказаться от выбора ставки") == 1;
}

std::string RatePercentOf(const std::string &IncomTaxMod, const std::string &Date,
                          const std::string &Letter) {
  TDTaxUse rates(Date);
  rates.FileNameSet(IncomTaxMod);
  std::string percent;
  rates.FindFieldOfKey(Letter, "TAXVAL", percent, "?");
  return percent;
}

} // namespace ndfl2
