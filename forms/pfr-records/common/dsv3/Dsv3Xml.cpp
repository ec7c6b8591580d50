/*
 * Builds the exchange file of one employer's register in two halves: a fixed table of elements and
 * the values that fill it. The window's BodyBuild reads all rows through the RowRead callback,
 * settles the pack number and file name, and then writes the table between the start and end of
 * the envelope. Table and data meet only through text keys, so a key renamed in one must be
 * renamed in the other. LineCount, RowRead and the requisites have to be set before the build
 * starts.
 */
#include "forms/pfr-records/common/dsv3/Dsv3Xml.h"

#include "forms/pfr/common/PfrCodes.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/ui/UiText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <stdexcept>

namespace pfrrecords {

namespace {

// Key that ties the repeating document of the table to the list of items in the data; both sides
// must use this constant.
const char *const GroupRows = "РЕЕСТР";

// The count of documents sits at the level of its own parent, as the format has it.
void DocumentsPresentWrite(TFormEFFile &Window, const TXmlScope &Scope) {
  // Both children are written at 4, the same level as the tag around them, which a plain table row
  // one step deeper would not give. The count comes from the pack's own values.
  Window.TagAdd(4, "НаличиеДокументов", false);
  Window.ElementAdd(4, "ТипДокумента", "РЕЕСТР_ДСВ_РАБОТОДАТЕЛЬ");
  Window.ElementAdd(4, "Количество", Scope.Value("КоличествоСтрок"));
  Window.TagAdd(4, "НаличиеДокументов", true);
}

// The employer's requisites of the inventory and of every row document, from Level on.
void EmployerRows(TXmlTable &t, int Level, const char *Name) {
  // Levels are relative: called with 2, the name stands at 2, its direct children at 4, and ИНН
  // and КПП at 6.
  const std::vector<TXmlRow> rows = {
      {Level, Name},
      {Level + 2, "НалоговыйНомер"},
      {Level + 4, "ИНН", {}, {}, {}, "ИНН"},
      {Level + 4, "КПП", {}, {}, {}, "КПП"},
      {Level + 2, "Форма", {}, {}, {}, "Форма"},
      {Level + 2, "НаименованиеОрганизации", {}, {}, {}, "НаименованиеОрганизации"},
      {Level + 2, "НаименованиеКраткое", {}, {}, {}, "НаименованиеКраткое"},
      {Level + 2, "РегистрационныйНомер", {}, {}, {}, "РегистрационныйНомер"},
  };
  t.insert(t.end(), rows.begin(), rows.end());
}

// Formats one person's amount; the pack's totals do not pass through here, as they are already
// texts with two decimals.
std::string Sum(const std::string &Text) { return pfr::PfrMoney(Text); }

} // namespace

const char Dsv3PackAttrs[] =
    "Окружение=\"В составе файла\" Стадия=\"До обработки\" ДобровольныеПравоотношения=\"ДСВ\"";

pfr::TPfrEnvelope Dsv3Envelope(const TDsv3Edition &Edition) {
  return {.Program = Edition.ProgramName,
          .Version = Edition.ProgramVersion,
          .PackAttrs = Dsv3PackAttrs,
          .Xmlns = Edition.Xmlns,
          .HeaderIndented = true,
          .Declaration = XmlDeclFunds};
}

std::string Dsv3FileName(const std::string &Year, const std::string &RegNumber,
                         const std::string &Pack) {
  return pfr::PfrPackFileName(Year, RegNumber, Pack);
}

const TXmlTable &Dsv3Table() {
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid.
  static const TXmlTable table = [] {
    TXmlTable t;
    // clang-format off
    t.push_back({0, "ВХОДЯЩАЯ_ОПИСЬ_РЕЕСТРА"});
    // A Fixed row carries its text itself, here "1", while the other rows with a text name a key
    // of the data.
    t.push_back({2, "НомерВпачке", {}, {}, {}, "1", TXmlRule::Fixed});
    t.push_back({2, "ТипВходящейОписи", {}, {}, {}, "ОПИСЬ ПАЧКИ", TXmlRule::Fixed});
    EmployerRows(t, 2, "СоставительПачки");
    // Order matters here: rows of level 2 and deeper belong to the last level 0 element above
    // them. The row without a name has no element of its own and leaves the writing to
    // DocumentsPresentWrite.
    const std::vector<TXmlRow> inventory = {
        {2, "НомерПачки"},
        {4, "Основной", {}, {}, {}, "Основной"},
        {2, "СоставДокументов", {}, {}, {}, {}, TXmlRule::Text, true},
        {4, "Количество", {}, {}, {}, "1", TXmlRule::Fixed},
        {4, {}, {}, {}, {}, {}, TXmlRule::Text, false, false, DocumentsPresentWrite},
        {2, "ДатаСоставления", {}, {}, {}, "ДатаСоставления"},
        {2, "РеестрДСВ"},
        {4, "ПлатежноеПоручение"},
        {6, "ДатаПоручения", {}, {}, {}, "ДатаПоручения"},
        {6, "НомерПоручения", {}, {}, {}, "НомерПоручения"},
        {6, "ДатаИсполненияПоручения", {}, {}, {}, "ДатаИсполненияПоручения"},
        {4, "Год", {}, {}, {}, "Год"},
        {4, "КоличествоСтрок", {}, {}, {}, "КоличествоСтрок"},
        {4, "СуммаДСВРаботника", {}, {}, {}, "СуммаДСВРаботника"},
        {4, "СуммаДСВРаботодателя", {}, {}, {}, "СуммаДСВРаботодателя"},
        {4, "СуммаДСВОбщая", {}, {}, {}, "СуммаДСВОбщая"},
        {0, "РЕЕСТР_ДСВ_РАБОТОДАТЕЛЬ", {}, {}, GroupRows},
        {2, "НомерВпачке", {}, {}, {}, "НомерВпачке"},
        {2, "СтраховойНомер", {}, {}, {}, "СтраховойНомер"},
        {2, "ФИО"},
        {4, "Фамилия", {}, {}, {}, "Фамилия"},
        {4, "Имя", {}, {}, {}, "Имя"},
        {4, "Отчество", {}, {}, {}, "Отчество"},
    };
    // clang-format on
    t.insert(t.end(), inventory.begin(), inventory.end());
    // Has to follow the inventory list, whose last level 0 element is the person's document; these
    // rows and the two sums below complete that document.
    EmployerRows(t, 2, "Работодатель");
    t.push_back({2, "СуммаДСВРаботника", {}, {}, {}, "СуммаДСВРаботника"});
    t.push_back({2, "СуммаДСВРаботодателя", {}, {}, {}, "СуммаДСВРаботодателя"});
    return t;
  }();
  return table;
}

// The keys of the two sums occur twice: among the pack's values they hold totals, in an item one
// person's amounts.
TXmlData Dsv3Data(const TDsv3Requisites &Requisites, const std::string &Pack,
                  const std::vector<TDsv3Row> &Rows) {
  long double employee = 0, employer = 0;
  for (const TDsv3Row &row : Rows) {
    employee += FloatOfStr(row[dfEmployeeSum]);
    employer += FloatOfStr(row[dfEmployerSum]);
  }
  // Totals are rounded to text first and the grand total is added from those texts, so the three
  // printed figures agree. With 10.004 and 5.004 the file shows 10.00, 5.00 and 15.00, where the
  // unrounded sum would give 15.01.
  const std::string employeeTotal = StrOfFloat(2, employee);
  const std::string employerTotal = StrOfFloat(2, employer);
  TXmlData d;
  d.Values = {
      {"ИНН", Requisites.Inn},
      {"КПП", Requisites.Kpp},
      {"Форма", StrToUpper(Requisites.Forma)},
      {"НаименованиеОрганизации", StrToUpper(Requisites.Name)},
      {"НаименованиеКраткое", StrToUpper(Requisites.ShortName)},
      {"РегистрационныйНомер", StrToUpper(Requisites.RegNumber)},
      {"Основной", Pack},
      {"ДатаСоставления", Requisites.Date},
      {"ДатаПоручения", Requisites.OrderDate},
      {"НомерПоручения", Requisites.OrderNumber},
      {"ДатаИсполненияПоручения", Requisites.OrderDone},
      {"Год", Requisites.PaymentYear},
      {"КоличествоСтрок", StrOfInt(int32_t(Rows.size()))},
      {"СуммаДСВРаботника", employeeTotal},
      {"СуммаДСВРаботодателя", employerTotal},
      {"СуммаДСВОбщая", StrOfFloat(2, FloatOfStr(employeeTotal) + FloatOfStr(employerTotal))},
  };
  std::vector<TXmlData> &items = d.Groups[GroupRows];
  items.reserve(Rows.size());
  for (size_t i = 0; i < Rows.size(); ++i) {
    const TDsv3Row &row = Rows[i];
    // The inventory holds number 1 in the pack, so documents start at 2: three rows get 2, 3 and
    // 4.
    items.push_back({{{"НомерВпачке", StrOfInt(int32_t(i) + 2)},
                      {"СтраховойНомер", row[dfSnils]},
                      {"Фамилия", StrToUpper(row[dfSurname])},
                      {"Имя", StrToUpper(row[dfName])},
                      {"Отчество", StrToUpper(row[dfPatronymic])},
                      {"СуммаДСВРаботника", Sum(row[dfEmployeeSum])},
                      {"СуммаДСВРаботодателя", Sum(row[dfEmployerSum])}},
                     {}});
  }
  return d;
}

// The edition is kept by reference, so it must outlive the window.
TSpisXml::TSpisXml(const TDsv3Edition &Edition, QWidget *Owner)
    : pfr::TFormPfrXml(Owner), Edition(Edition) {
  setObjectName(QStringLiteral("SpisXml"));
}

void TSpisXml::ProgressReset() {
  pfr::TFormPfrXml::ProgressReset();
  // One step for the heading and one for each row: 3 lines make a maximum of 4, matching the steps
  // BodyBuild takes.
  GaugeProgress->setMaximum(LineCount + 1);
}

void TSpisXml::BodyBuild() {
  BuildStartLog("  ");
  LabelProgress->setText(CpToQt("Заголовок файла"));
  // Lets the window repaint and take a press of a button during the build; the loop below asks
  // about cancelling before each row.
  QCoreApplication::processEvents();
  GaugeProgress->setValue(GaugeProgress->value() + 1);
  // Every row is read before a line is written: the inventory counts and totals the rows.
  std::vector<TDsv3Row> rows;
  rows.reserve(size_t(LineCount));
  for (int i = 0; i < LineCount && !CancelRequested(); ++i) {
    TDsv3Row row;
    // An unread card fails the build (house decision 7): the inventory would count a document
    // the file lacks.
    if (!RowRead || !RowRead(i, row))
      throw std::runtime_error("Строка " + StrOfInt(i + 1) + " не прочитана");
    LogWrite(0, "  " + StrPadLeft(StrOfInt(i + 1), '0', 3) + " " + row[dfSnils] + " " +
                    StrToUpper(Dsv3Names(row)));
    rows.push_back(row);
    GaugeProgress->setValue(GaugeProgress->value() + 1);
    LabelProgress->setText(CpToQt(StrOfInt(i + 1) + " / " + StrOfInt(LineCount)));
    QCoreApplication::processEvents();
  }
  // Padding comes before both uses, so the file name and the inventory carry the same number.
  PackNumber = pfr::PackNumberPad(StrTrim(PackNumber));
  FileName = Dsv3FileName(Year, Requisites.RegNumber, PackNumber);
  pfr::PfrEnvelopeBegin(*this, Dsv3Envelope(Edition), FileName);
  XmlTableWrite(*this, Dsv3Table(), Dsv3Data(Requisites, PackNumber, rows));
  pfr::PfrEnvelopeEnd(*this);
}

} // namespace pfrrecords
