/*
 * Adds the buttons that fill the four sums and the pack numbers, and writes the XML pack files for
 * СЗВ-6-1 and АДВ-6-2. A file button goes through PackRun, which locks the editor while a modal
 * window is open. The window's BodyBuild gathers the editor's fields into one TXmlData and passes
 * it through two row tables, the inventory first and the listed document second. Tables and data
 * meet through string keys, so a key renamed on one side must be renamed on the other. Both files
 * take their head, their file name and their rounding from the same helpers.
 */
#include "forms/pfr/common/farm/FarmSzv6.h"

#include "forms/common/Host.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/PfrPackXml.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "forms/pfr/common/farm/FarmSzv6Rtf.h"
#include "forms/pfr/common/farm/FarmXml.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace pfrfarm {

using namespace pfr::xmlrows;
using pfr::PfrFlat;

namespace {

const char *const Inventory = "ВХОДЯЩАЯ_ОПИСЬ_ПО_СТРАХОВЫМ_ВЗНОСАМ";
// Record and Statement each serve twice: as the document name given to the pack's inventory and as
// the root node of that document's own table, so the two places can't drift apart.
const char *const Record = "СВЕДЕНИЯ_О_СТРАХОВЫХ_ВЗНОСАХ_И_СТРАХОВОМ_СТАЖЕ_ЗЛ";
const char *const Statement = "ОПИСЬ_СВЕДЕНИЙ_ПЕРЕДАВАЕМЫХ_СТРАХОВАТЕЛЕМ";

// The head's four sums on the page, in the order the contribution rows read them.
const char *const Sums[] = {"EditSN", "EditSU", "EditNN", "EditNU"};

std::string FullName(TFarmMain &F) { return StrToUpper(FarmHeadName(F)); }

// The head as the compiler of a pack and as the insurer.
void PayerValues(TFarmMain &F, TXmlData &D) {
  const std::string name = FullName(F);
  // As typed: the ADV-6-2 inventory comes without the check that trims them.
  D.Values["ИНН"] = F.TextTyped("EditINN");
  // The head is written as an individual entrepreneur ("ИП"), who has no КПП, so the value is set
  // empty.
  D.Values["КПП"] = "";
  D.Values["Форма"] = "ИП";
  D.Values["НаименованиеОрганизации"] = name;
  D.Values["НаименованиеКраткое"] = name;
  D.Values["РегистрационныйНомер"] = StrToUpper(F.RegNumber());
  D.Values["Количество"] = "1";
  D.Values["ДатаСоставления"] = F.TextTyped("EditDatePlat");
  D.Values["ДатаЗаполнения"] = F.TextTyped("EditDatePlat");
  D.Values["Квартал"] = "0";
  // The document's year: as opened, or as the last check took it from the field; the file name
  // takes the field's.
  D.Values["Год"] = F.Host.Globals().Year;
}

// A pack number as the packs' files take it: the text trimmed and filled on the left with "0"
// to five characters or cut to its last five, not its integer ("0012a" stays as it is).
std::string PackText(const std::string &Pack) { return pfr::PackNumberPad(StrTrim(Pack)); }

// Parsing and formatting both go through the edition's own rules, so a sum is read and rounded
// here as that edition does it, not by the C++ library.
std::string Money(TFarmMain &F, const std::string &Text, int Decimals) {
  return F.Edition.Rules.StrOfFloat(Decimals, F.Edition.Rules.FloatOfStr(Text));
}

// InventorySums, RecordSums, LineSums and Sums are matched by index: accrued and paid of the first
// kind, then accrued and paid of the second. Index 2 of each, for example, belongs to "EditNN".
// Reordering one array alone would put amounts under the wrong elements without any error.
constexpr pfr::TPfrContributionKeys InventorySums = {"СтрНачислено", "СтрУплачено", "НакНачислено",
                                                     "НакУплачено"};
constexpr pfr::TPfrContributionKeys RecordSums = {"ССЧ", "УСЧ", "СНЧ", "УНЧ"};

// A pack file's two documents: the pack's inventory, then what it lists.
struct TPackTables {
  TXmlTable Inventory, Document;
};

// The tables are built once, on the first call, and reused for every later file. They may
// therefore hold fixed texts and keys only; whatever differs between persons or runs has to come
// through the TXmlData.
const TPackTables &Szv61Tables() {
  static const TPackTables t = [] {
    TPackTables tables;
    TXmlTable &rows = tables.Inventory;
    pfr::PfrInventoryHead(rows, {.Inventory = Inventory,
                                 .Document = Record,
                                 .Form = true,
                                 .KindsAtParent = false,
                                 .CountedServiceFirst = false});
    Append(rows, {Leaf(PfrFlat, "ТипСведений", "ТипСведений"),
                  Leaf(PfrFlat, "КодКатегории", "КодКатегории")});
    pfr::PfrReportPeriod(rows, PfrFlat);
    pfr::PfrContributions(rows, PfrFlat, InventorySums);
    TXmlTable &record = tables.Document;
    // The fixed number 2 agrees with the order in BodyBuild, where the inventory is written before
    // this document.
    Append(record,
           {Node(0, 0, Record), Fixed(PfrFlat, "НомерВпачке", "2"),
            Fixed(PfrFlat, "ВидФормы", "СЗВ-6-1"), Leaf(PfrFlat, "ТипСведений", "ТипСведений")});
    pfr::PfrPersonPayer(record, PfrFlat);
    pfr::PfrReportPeriod(record, PfrFlat);
    pfr::PfrInsured(record, PfrFlat);
    pfr::PfrAddress(record, 1, {.When = {}, .NameOrShort = true});
    pfr::PfrContributions(record, PfrFlat, RecordSums);
    record.push_back(Leaf(PfrFlat, "ДатаЗаполнения", "ДатаЗаполнения"));
    // The leaves at this deeper level belong to the "СтажевыйПериод" node, which repeats over the
    // "Стаж" group. Their keys are looked up in the group's entries, which BodyBuild fills with
    // exactly these three values.
    const pfr::TPfrAt in = PfrFlat.In();
    Append(record,
           {Each(Node(PfrFlat, "СтажевыйПериод"), "Стаж"), Leaf(in, "НомерСтроки", "НомерСтроки"),
            Leaf(in, "ДатаНачалаПериода", "ДатаНачалаПериода"),
            Leaf(in, "ДатаКонцаПериода", "ДатаКонцаПериода")});
    return tables;
  }();
  return t;
}

constexpr pfr::TPfrContributionKeys LineSums = {"СН", "СУ", "НН", "НУ"};

const TPackTables &Adv62Tables() {
  static const TPackTables t = [] {
    TPackTables tables;
    pfr::PfrInventoryHead(tables.Inventory, {.Inventory = Inventory,
                                             .Document = Statement,
                                             .Form = true,
                                             .KindsAtParent = false,
                                             .CountedServiceFirst = false});
    TXmlTable &rows = tables.Document;
    Append(rows, {Node(0, 0, Statement), Fixed(PfrFlat, "НомерВпачке", "2"),
                  Node(PfrFlat, "Страхователь")});
    pfr::PfrPayer(rows, PfrFlat.In(), true);
    pfr::PfrReportPeriod(rows, PfrFlat);
    const pfr::TPfrAt in = PfrFlat.In();
    // These leaves stand at the statement's own level and read the common values; the ones placed
    // at "in" read one entry of "Строки" each. The conditions on the category and the file name
    // are there for the rows that BodyBuild leaves without them.
    Append(rows, {Leaf(PfrFlat, "ЧислоИсходныхПачек", "ЧислоИсходныхПачек"),
                  Leaf(PfrFlat, "ЧислоКорректирующихПачек", "ЧислоКорректирующихПачек"),
                  Leaf(PfrFlat, "ДатаЗаполнения", "ДатаЗаполнения"),
                  Each(Node(PfrFlat, "СведенияОбИсходныхСведениях"), "Строки"),
                  Leaf(in, "ПорядковыйНомер", "ПорядковыйНомер"),
                  Leaf(in, "ТипСтрокиОсведениях", "ТипСтрокиОсведениях"),
                  Leaf(in, "КодКатегории", "КодКатегории", XmlIfText("КодКатегории"))});
    pfr::PfrContributions(rows, in, LineSums);
    Append(rows, {Leaf(in, "КоличествоЗЛ", "КоличествоЗЛ"),
                  Leaf(in, "ИмяФайла", "ИмяФайлаПачки", XmlIfText("ИмяФайлаПачки"))});
    return tables;
  }();
  return t;
}

// The run of a page's file window: the editor and its button disabled while it is open.
template <class TWindow, class TSetup>
void PackRun(TFarmMain &F, const TFarmSzv6 &S, QPushButton *Button, TSetup Setup) {
  // The button is disabled separately from the editor, and may be null when the run is started
  // without one.
  F.setEnabled(false);
  if (Button)
    Button->setEnabled(false);
  // The unlocking sits in a destructor so that it also happens if the window's constructor, Setup
  // or ModalShow throws. The guard is declared before the window, so the window is destroyed first
  // and the editor comes back only afterwards. Focus is set last because Qt gives no focus to a
  // disabled widget.
  struct TAgain {
    TFarmMain &F;
    QPushButton *Button;
    ~TAgain() {
      F.setEnabled(true);
      if (Button) {
        Button->setEnabled(true);
        Button->setFocus();
      }
    }
  } again{F, Button};
  TWindow window(F, S);
  // Setup runs before the window is shown, so values it puts into the window's fields are already
  // there when the user sees it.
  Setup(window);
  window.ModalShow();
}

} // namespace

std::string FarmPackFileName(const TFarmMain &F, const std::string &Pack) {
  return pfr::PfrPackFileNameAsTyped(F.Text("EditYear"), F.RegNumber(), PackText(Pack));
}

// The inner trims keep a missing name from leaving a double blank: with an empty "EditNamePlatI"
// the result is the surname, one blank and the "EditNamePlatO" text. Blanks typed inside a field
// are kept.
std::string FarmHeadName(const TFarmMain &F) {
  // The names as typed: the inventory of ADV-6-2 comes without the check that trims them.
  return StrTrim(
      F.TextTyped("EditNamePlatF") + " " +
      StrTrim(F.TextTyped("EditNamePlatI") + " " + StrTrim(F.TextTyped("EditNamePlatO"))));
}

void FarmSzv6Accrued(TFarmMain &F, const TFarmSzv6 &S) {
  // Columns[0] feeds the "S" sums and Columns[1] the "N" sums, here and in FarmSzv6Paid; only the
  // row differs. Whatever was typed in the two fields is overwritten.
  F.TextPut("EditSN", F.Cell(S.AccruedRow, S.Columns[0]));
  F.TextPut("EditNN", F.Cell(S.AccruedRow, S.Columns[1]));
}

void FarmSzv6PaidAsAccrued(TFarmMain &F) {
  F.TextPut("EditSU", F.Text("EditSN"));
  F.TextPut("EditNU", F.Text("EditNN"));
}

void FarmSzv6Paid(TFarmMain &F, const TFarmSzv6 &S) {
  F.TextPut("EditSU", F.Cell(S.PaidRow, S.Columns[0]));
  F.TextPut("EditNU", F.Cell(S.PaidRow, S.Columns[1]));
}

void FarmSzv6Pack(TFarmMain &F, const std::string &Edit, int Step) {
  // The number is always counted from "EditPach", not from the field being filled, so pressing the
  // button again gives the same result. With 12 in "EditPach", step 1 gives "00013" for АДВ-6-2
  // and step 2 gives "00014" for СЗВ-6-1, which keeps the two packs apart.
  F.TextPut(Edit, FarmPadded(StrOfInt(IntOfStr(F.Text("EditPach")) + Step), 5));
}

void FarmSzv6ButtonsAdd(TFarmMain &F, QWidget *Host, const TFarmSzv6 &S) {
  // The buttons are placed by line and column, so a host with any other layout, or none, gets no
  // buttons at all.
  auto *grid = qobject_cast<QGridLayout *>(Host->layout());
  if (!grid)
    return;
  // The sums' and packs' commands beside their lines (FarmSzv6Rows); each pack number's line
  // holds its button before the field, then the forms it prints and, last, its file.
  const auto add = [&](const char *Name, const char *Caption, const char *Hint, auto Click,
                       int Line, int Column) {
    // No default button: Qt would make the first the window's, and Enter in a field would
    // fill the accrued sums.
    QPushButton *b = LxButtonMake(Host, Name, Caption, {});
    // The hint is dereferenced here, so a button without one passes "" and not a null pointer.
    if (*Hint)
      b->setToolTip(CpToQt(Hint));
    grid->addWidget(b, Line, Column);
    // F is the connection's context object, so Qt drops the connection when the editor is
    // destroyed. Several Click lambdas hold S by reference, so the TFarmSzv6 given to this
    // function must outlive the buttons.
    QObject::connect(b, &QPushButton::clicked, &F, [&F, b, Click] { Click(F, b); });
  };
  const char *const printHint = "Формирование, просмотр и печать документа";
  add(
      "Button1", ("Начислено (" + S.AccruedRow + ")").c_str(), "",
      [&S](TFarmMain &M, QPushButton *) { FarmSzv6Accrued(M, S); }, 1, 0);
  add(
      "Button2", ">> Уплачено", "", [](TFarmMain &M, QPushButton *) { FarmSzv6PaidAsAccrued(M); },
      1, 3);
  add(
      "Button3", ("Уплачено (" + S.PaidRow + ")").c_str(), "",
      [&S](TFarmMain &M, QPushButton *) { FarmSzv6Paid(M, S); }, 2, 0);
  add(
      "ButtonPachADV62", "Пачка АДВ-6-2", "",
      [](TFarmMain &M, QPushButton *) { FarmSzv6Pack(M, "EditPachADV62", 1); }, 3, 0);
  // Columns are fixed numbers, so an edition without printing leaves these places empty and the
  // file buttons stay in column 4.
  if (S.Prints)
    add(
        "BitBtnADV62", "АДВ-6-2", printHint,
        [](TFarmMain &M, QPushButton *B) { FarmAdv62PrintRun(M, B); }, 3, 2);
  add(
      "BitBtnADV62Xml", "Файл (АДВ-6-2)", "Формирование XML-файла (АДВ-6-2)",
      [&S](TFarmMain &M, QPushButton *B) { FarmAdv62XmlRun(M, S, B); }, 3, 4);
  add(
      "ButtonPachSZV61", "Пачка СЗВ-6-1", "",
      [](TFarmMain &M, QPushButton *) { FarmSzv6Pack(M, "EditPachSZV61", 2); }, 4, 0);
  if (S.Prints) {
    add(
        "BitBtnADV63", "АДВ-6-3", printHint,
        [](TFarmMain &M, QPushButton *B) { FarmAdv63PrintRun(M, B); }, 4, 2);
    add(
        "BitBtnSZV61", "СЗВ-6-1", printHint,
        [&S](TFarmMain &M, QPushButton *B) { FarmSzv61PrintRun(M, S, B); }, 4, 3);
  }
  add(
      "BitBtnSZV61Xml", "Файл (СЗВ-6-1)", "Формирование XML-файла (СЗВ-6-1)",
      [&S](TFarmMain &M, QPushButton *B) { FarmSzv61XmlRun(M, S, B); }, 4, 4);
}

TFarmPackXml::TFarmPackXml(TFarmMain &Main, const TFarmSzv6 &Szv6, const char *Name)
    : MainForm(Main), Szv6(Szv6) {
  setObjectName(CpToQt(Name));
  // The job folder is the starting value, set before the window is shown.
  DocumentFolder = Main.Host.Globals().PathJob;
}

void TFarmPackXml::ProgressStep(const char *Label) {
  GaugeProgress->setValue(GaugeProgress->value() + 1);
  // A step without a label moves the gauge only; events are processed just for labelled steps,
  // after the new text is set, so that it can be painted while the writing goes on.
  if (!Label)
    return;
  LabelProgress->setText(CpToQt(Label));
  QCoreApplication::processEvents();
}

namespace {

// Chooses which replaced end dates are logged: Replaced logs every one, BeforeYear only those that
// sort before the year's first day. The dates returned are the same either way.
enum class TEndLog { Replaced, BeforeYear };

std::vector<std::pair<std::string, std::string>> PeriodsOf(TFarmMain &F, const TFarmSzv6 &S,
                                                           const std::string &Year, TEndLog Log) {
  std::vector<std::pair<std::string, std::string>> periods;
  if (!S.PeriodList)
    return periods;
  TFarmList &list = F.List(*S.PeriodList);
  TLxColLi &l = list.List();
  // Dates are compared as YYYYMMDD strings, where text order equals date order; this needs a
  // four-digit Year. For 2010 the bounds are "20100101" and "20101231".
  const std::string first = Year + "0101", last = Year + "1231";
  for (int line = 0; line < l.ListBox->Lines.Count(); ++line) {
    // Lines are walked in the order the list shows them and mapped to data rows; a line with no
    // row behind it is skipped.
    const int row = l.RowOfLine(line);
    if (row < 0)
      continue;
    std::string start = StrTrim(list.Value(row, S.PeriodStart));
    std::string end = StrTrim(list.Value(row, S.PeriodEnd));
    // An empty start also sorts before the first day, so it becomes January 1. For 2010, a period
    // from 20091115 to 20110310 comes out as 20100101 to 20101231.
    if (start < first)
      start = first;
    const bool replaced = end.empty() || end > last || end < first;
    // An empty end compares less than the first day, so it is logged in both modes; an end after
    // the year is logged only with Replaced. The message is written before the replacement below
    // because it shows the old date.
    if (Log == TEndLog::Replaced ? replaced : end < first)
      LogWrite(0, "   Конец стажа " + end + " заменен на " + last);
    if (replaced)
      end = last;
    periods.emplace_back(start, end);
  }
  return periods;
}

} // namespace

std::vector<std::pair<std::string, std::string>> FarmSzv6Periods(TFarmMain &F, const TFarmSzv6 &S,
                                                                 const std::string &Year) {
  return PeriodsOf(F, S, Year, TEndLog::Replaced);
}

std::vector<std::pair<std::string, std::string>>
FarmSzv6PrintPeriods(TFarmMain &F, const TFarmSzv6 &S, const std::string &Year) {
  return PeriodsOf(F, S, Year, TEndLog::BeforeYear);
}

TSZV61Xml::TSZV61Xml(TFarmMain &Main, const TFarmSzv6 &Szv6)
    : TFarmPackXml(Main, Szv6, "SZV61Xml") {}

void TSZV61Xml::BodyBuild() {
  TFarmMain &F = MainForm;
  // The pack trimmed and filled or cut to five already here, not only in the save dialog:
  // a longer or blank-padded number would otherwise be named in "ИмяФайла" and "Основной"
  // while the file is saved under another name (the file would not match its own name).
  const std::string pack = PackText(PackNumber);
  FileName = FarmPackFileName(F, pack);
  PackBegin("  ");
  TXmlData d;
  PayerValues(F, d);
  d.Values["Основной"] = pack;
  d.Values["ТипСведений"] = StrToUpper(InfoType);
  d.Values["КодКатегории"] = StrToUpper(StrTrim(CategoryCode));
  d.Values["СтраховойНомер"] = F.Text("EditSNILS");
  d.Values["Фамилия"] = StrToUpper(F.Text("EditNamePlatF"));
  d.Values["Имя"] = StrToUpper(F.Text("EditNamePlatI"));
  d.Values["Отчество"] = StrToUpper(F.Text("EditNamePlatO"));
  for (size_t i = 0; i < 4; ++i) {
    // The same four fields are stored twice: without decimals for the inventory, and as the
    // field's text for the person's record.
    d.Values[InventorySums[i]] = Money(F, F.Text(Sums[i]), 0);
    d.Values[RecordSums[i]] = F.Text(Sums[i]);
  }
  const TXmlData address = FarmAddressData(F);
  // Inserting a range into a map leaves existing keys alone, so a value set above wins over an
  // address value with the same key.
  d.Values.insert(address.Values.begin(), address.Values.end());
  if (Szv6.PeriodList) {
    int n = 0;
    // The year is the one PayerValues puts into "Год", so the periods are cut to the year the file
    // states. Row numbers start at 1.
    for (const auto &[start, end] : FarmSzv6Periods(F, Szv6, F.Host.Globals().Year)) {
      TXmlData p;
      p.Values["НомерСтроки"] = StrOfInt(++n);
      p.Values["ДатаНачалаПериода"] = YMDToDateTextSep(start, ".", "");
      p.Values["ДатаКонцаПериода"] = YMDToDateTextSep(end, ".", "");
      d.Groups["Стаж"].push_back(p);
    }
  }
  pfr::PfrEnvelopeBegin(*this, Szv6.Envelope, FileName);
  XmlTableWrite(*this, Szv61Tables().Inventory, d);
  ProgressStep();
  XmlTableWrite(*this, Szv61Tables().Document, d);
  ProgressStep("1/1");
  pfr::PfrEnvelopeEnd(*this);
}

void TSZV61Xml::ProgressReset() {
  TFarmPackXml::ProgressReset();
  // Two matches the two ProgressStep calls in BodyBuild. QProgressBar ignores a value above its
  // maximum, so a further step would need a higher one. It is set after the base reset so that
  // this maximum stands.
  GaugeProgress->setMaximum(2);
}

TADV62Xml::TADV62Xml(TFarmMain &Main, const TFarmSzv6 &Szv6)
    : TFarmPackXml(Main, Szv6, "ADV62Xml") {}

void TADV62Xml::BodyBuild() {
  TFarmMain &F = MainForm;
  FileName = FarmPackFileName(F, F.Text("EditPachADV62"));
  PackBegin("  ");
  TXmlData d;
  PayerValues(F, d);
  d.Values["Основной"] = F.TextTyped("EditPachADV62");
  d.Values["ЧислоИсходныхПачек"] = InitialPacks;
  d.Values["ЧислоКорректирующихПачек"] = CorrectionPacks;
  // The head is the one person of the pack, of the category and of the insurer.
  const struct {
    const char *Type, *Category;
    int Decimals;
    bool File;
  } lines[] = {{"ПО ПАЧКЕ", "ФЛ", 2, true},
               {"ПО КАТЕГОРИИ", "ФЛ", 2, false},
               {"ПО СТРАХОВАТЕЛЮ", "", 0, false}};
  std::vector<TXmlData> &items = d.Groups["Строки"];
  for (size_t i = 0; i < 3; ++i) {
    TXmlData line;
    line.Values["ПорядковыйНомер"] = StrOfInt(int(i) + 1);
    line.Values["ТипСтрокиОсведениях"] = lines[i].Type;
    line.Values["КодКатегории"] = lines[i].Category;
    // Each sum is brought to two decimals first and to the row's own decimals after that, so the
    // insurer row is rounded from the figure the other two rows show, not from the field's text.
    for (size_t s = 0; s < 4; ++s)
      line.Values[LineSums[s]] = Money(F, Money(F, F.Text(Sums[s]), 2), lines[i].Decimals);
    line.Values["КоличествоЗЛ"] = "1";
    // The name is built from the СЗВ-6-1 pack field by the same function that names that file, so
    // the statement points to it as long as the year, registration number and pack number stay
    // unchanged between the two runs.
    if (lines[i].File)
      line.Values["ИмяФайлаПачки"] = FarmPackFileName(F, F.Text("EditPachSZV61"));
    items.push_back(line);
  }
  pfr::PfrEnvelopeBegin(*this, Szv6.Envelope, FileName);
  XmlTableWrite(*this, Adv62Tables().Inventory, d);
  ProgressStep();
  XmlTableWrite(*this, Adv62Tables().Document, d);
  pfr::PfrEnvelopeEnd(*this);
}

void FarmSzv61XmlRun(TFarmMain &F, const TFarmSzv6 &S, QPushButton *Button) {
  // An edition without a Check goes straight to the window; a failed check ends the run before
  // anything is locked or opened.
  if (F.Edition.Check && !F.Edition.Check(F))
    return;
  // The window gets its pack number from the field here, after the check, and BodyBuild later
  // works from the window's copy.
  PackRun<TSZV61Xml>(F, S, Button, [&F](TSZV61Xml &W) { W.PackNumber = F.Text("EditPachSZV61"); });
}

void FarmAdv62XmlRun(TFarmMain &F, const TFarmSzv6 &S, QPushButton *Button) {
  // Setup is empty because BodyBuild of this window reads its pack number from the editor itself.
  PackRun<TADV62Xml>(F, S, Button, [](TADV62Xml &) {});
}

} // namespace pfrfarm
