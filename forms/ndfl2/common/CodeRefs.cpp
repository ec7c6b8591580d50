/*
 * Filters the rows of dated code books for two picker windows and answers queries about single
 * codes from rows read in advance. In the pickers a scanned record passes RecordLoad, which asks
 * the virtual RecordValidAt and then lets RecordCellsAdd fill the row. TDbfCodes reads both books
 * in its constructor and opens a new picker for each choice, passing the code in and out through
 * the table's ChosenCode.
 */
#include "forms/ndfl2/common/CodeRefs.h"

#include "platform/os/OsPath.h"

#include "forms/ndfl2/common/CodeTables.h"
#include "forms/ndfl2/common/TaxCardRows.h"

#include <QApplication>
#include <QCheckBox>
#include <memory>

namespace ndfl2 {

TMOD_View::TMOD_View(QWidget *Panel) : TDBF_View(Panel) {}

void TMOD_View::RecordLoad(TRERuve &Record) {
  // The test comes before RecordCellsAdd so that a rejected record leaves no code in Codes, which
  // must hold one entry for each row.
  if (!RecordValidAt(Record, Record.FieldValue("START"), Record.FieldValue("FINISH")))
    return;
  RecordCellsAdd(Record);
  RowAdd();
}

void TMOD_View::RecordCellsAdd(TRERuve &Record) { Codes.push_back(Record.FieldValue(KeyField)); }

bool TMOD_View::RecordValidAt(TRERuve &, const std::string &Start, const std::string &Finish) {
  // String order equals date order because YYYYMMDD has a fixed width. Both ends are inclusive:
  // with Date 20240101 a row from 20240101 to 20241231 is in, one that finished on 20231231 is
  // out.
  return (Start.empty() || Start <= Date) && (Finish.empty() || Finish >= Date);
}

TMODRateView::TMODRateView(QWidget *Panel, const char *AttributeHeader)
    : TMOD_View(Panel), AttributeHeader(AttributeHeader) {}

void TMODRateView::ColumnsDefine() {
  TextShow("Ожидайте...");
  UpdateBegin();
  ColumnsSet({{.Width = 16, .CellImage = 2},
              DbfTextColumn(10, "Код"),
              DbfTextColumn(80, "Наименование"),
              DbfTextColumn(10, AttributeHeader),
              {.Width = 10}});
  SearchColumnSet(1);
  UpdateEnd();
}

void TMODRateView::RecordCellsAdd(TRERuve &Record) {
  // The base call stores the code; without it Codes would fall out of step with the rows.
  TMOD_View::RecordCellsAdd(Record);
  std::string attribute = Record.FieldValue(RateField);
  // With a group field named, the hyphen is added even when its value is empty: rate 1 and group 2
  // give 1-2, rate 1 alone gives 1-.
  if (!GroupField.empty())
    attribute += "-" + Record.FieldValue(GroupField);
  CellAdd(0, "");
  CellAdd(1, Record.FieldValue(KeyField));
  CellAdd(2, Record.FieldValue("NAME"));
  CellAdd(3, attribute);
}

bool TMODRateView::RateMatches(TRERuve &Record) const {
  return RateLetter.empty() || Record.FieldValue(RateField) == RateLetter;
}

bool TDProView::RecordValidAt(TRERuve &Record, const std::string &Start,
                              const std::string &Finish) {
  return TMOD_View::RecordValidAt(Record, Start, Finish) && RateMatches(Record);
}

bool TDDedView::RecordValidAt(TRERuve &Record, const std::string &Start,
                              const std::string &Finish) {
  // The date test comes first, so ShowAll lifts the rate and group tests but does not bring in a
  // row outside its dates.
  if (!TMOD_View::RecordValidAt(Record, Start, Finish))
    return false;
  if (ShowAll)
    return true;
  const std::string group = GroupField.empty() ? "" : Record.FieldValue(GroupField);
  // One common byte is enough: group B matches Groups AB, group C does not. An empty Groups or
  // AllByRate waives this, while the rate letter still has to match.
  const bool shared = group.find_first_of(Groups) != std::string::npos;
  return RateMatches(Record) && (Groups.empty() || AllByRate || shared);
}

// ---- the pickers ------------------------------------------------------------------------------

namespace {

void RateListSet(TMODRateView &List, const std::string &Date, const std::string &RateField,
                 const std::string &RateLetter, const std::string &GroupField) {
  List.Date = Date;
  List.RateField = RateField;
  List.RateLetter = RateLetter;
  List.GroupField = GroupField;
}

} // namespace

TFormDPro::TFormDPro(const std::string &ProfitMod, QWidget *Owner)
    : TFormDBF_(Owner), FileName(ProfitMod) {
  setObjectName(QStringLiteral("FormDPro"));
  ListSet(std::make_unique<TDProView>(PanelMain), std::make_unique<TDProUse>());
  resize(480, 360);
}

int TFormDPro::Prepare(const std::string &Date, const std::string &RateField,
                       const std::string &RateLetter, const std::string &GroupField) {
  // The filter and the file are set before the window runs, since its opening scan reads them. The
  // base Execute is named in full because this class's own Execute hides it.
  RateListSet(List(), Date, RateField, RateLetter, GroupField);
  Table().FileNameSet(FileName);
  return TFormDBF_::Execute("Виды доходов", "Список видов доходов", "Выбрать вид дохода",
                            "Отказаться от выбора вида дохода");
}

bool TFormDPro::Execute(const std::string &Date, const std::string &RateField,
                        const std::string &RateLetter, const std::string &GroupField) {
  return Prepare(Date, RateField, RateLetter, GroupField) == 1;
}

TFormDDed::TFormDDed(const std::string &DeductMod, QWidget *Owner)
    : TFormDBF_(Owner), FileName(DeductMod) {
  setObjectName(QStringLiteral("FormDDed"));
  ListSet(std::make_unique<TDDedView>(PanelMain), std::make_unique<TDDedUse>());
  resize(540, 360);
  // The base window creates both switches hidden and disabled; here they have an effect, through
  // ShowAll and AllByRate in TDDedView::RecordValidAt.
  for (QCheckBox *c : {CheckBoxAll, CheckBoxStav}) {
    c->show();
    c->setEnabled(true);
  }
}

int TFormDDed::Prepare(const std::string &Date, const std::string &RateField,
                       const std::string &RateLetter, const std::string &GroupField,
                       const std::string &Groups) {
  RateListSet(List(), Date, RateField, RateLetter, GroupField);
  List().Groups = Groups;
  Table().FileNameSet(FileName);
  return TFormDBF_::Execute("Виды вычетов", "Список видов вычетов", "Выбрать вид вычета",
                            "Отказаться от выбора вида вычета");
}

bool TFormDDed::Execute(const std::string &Date, const std::string &RateField,
                        const std::string &RateLetter, const std::string &GroupField,
                        const std::string &Groups) {
  return Prepare(Date, RateField, RateLetter, GroupField, Groups) == 1;
}

// ---- TDbfCodes --------------------------------------------------------------------------------

namespace {

// The fields each book's rows keep, by their place.
enum : size_t { fRus, fNot, fGroups, fName };
// The order must match the enum above, whose values index the result of Of.
const std::vector<std::string> BookFields = {"NDFLRUS", "NDFLNOT", "NDFL2DED", "NAME"};

// A book the system folder lacks names no code; its picker says that it is missing.
std::unique_ptr<TModRows> BookRead(const std::string &FileName, const std::string &Date) {
  TMOD_Use book(Date);
  if (OsFileExists(FileName))
    book.FileNameSet(FileName);
  return std::make_unique<TModRows>(book, BookFields);
}

// The picker opens over the window that is active.
QWidget *PickerOwner() { return QApplication::activeWindow(); }

} // namespace

// The books are read from the fields, not from the parameters, which have been moved from by then.
// This relies on the file names and the date being declared before FProfit and FDeduct.
TDbfCodes::TDbfCodes(std::string ProfitMod, std::string DeductMod, std::string Date, bool Resident)
    : FProfitMod(std::move(ProfitMod)), FDeductMod(std::move(DeductMod)), FDate(std::move(Date)),
      FResident(Resident), FProfit(BookRead(FProfitMod, FDate)),
      FDeduct(BookRead(FDeductMod, FDate)) {}

// Defined here because the header only declares TModRows, and unique_ptr needs the complete type
// to delete it.
TDbfCodes::~TDbfCodes() = default;

std::string TDbfCodes::IncomeTax(const std::string &Code) const {
  return FProfit->Of(Code)[FResident ? fRus : fNot];
}

std::string TDbfCodes::IncomeReduction(const std::string &Code) const {
  return FProfit->Of(Code)[fGroups];
}

std::string TDbfCodes::DeductionTax(const std::string &Code) const {
  return FDeduct->Of(Code)[FResident ? fRus : fNot];
}

std::string TDbfCodes::DeductionReduction(const std::string &Code) const {
  return FDeduct->Of(Code)[fGroups];
}

std::string TDbfCodes::IncomeName(const std::string &Code) const {
  return FProfit->Of(Code)[fName];
}

std::string TDbfCodes::DeductionName(const std::string &Code) const {
  return FDeduct->Of(Code)[fName];
}

bool TDbfCodes::IncomeChoose(const std::string &, const std::string &Rate,
                             std::string &Code) const {
  TFormDPro picker(FProfitMod, PickerOwner());
  // The window selects this code's row once its list is loaded; a cancelled choice returns false
  // and leaves Code as it was.
  picker.Table().ChosenCode = Code;
  if (!picker.Execute(FDate, FResident ? "NDFLRUS" : "NDFLNOT", Rate, FResident ? "NDFL2DED" : ""))
    return false;
  Code = picker.Table().ChosenCode;
  return true;
}

bool TDbfCodes::DeductionChoose(const std::string &, const std::string &Rate,
                                const std::string &Filter, std::string &Code) const {
  TFormDDed picker(FDeductMod, PickerOwner());
  picker.Table().ChosenCode = Code;
  if (!picker.Execute(FDate, FResident ? "NDFLRUS" : "NDFLNOT", Rate, FResident ? "NDFL2DED" : "",
                      Filter))
    return false;
  Code = picker.Table().ChosenCode;
  return true;
}

// The month is tested first, so 00 ignores IncomeGroups. The question mark keeps the result from
// being empty, since an empty Groups would switch the picker's group test off. Month 03 with AB
// gives AB, with no groups it gives ?.
std::string DeductionGroupsOf(const std::string &Month, const std::string &IncomeGroups) {
  if (Month == "00")
    return "СИ9";
  return IncomeGroups.empty() ? "?" : IncomeGroups;
}

} // namespace ndfl2
