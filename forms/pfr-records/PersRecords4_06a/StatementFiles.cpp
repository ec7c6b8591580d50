/*
 * Builds the two exchange files of the ADV-11 statement line by line: a tagged XML text and a flat
 * file of records. Each FileBuild runs its own SaveDialogInit before adding the first line, then
 * adds the lines in the fixed order of its format. Both read the same Input, the requisites and
 * the four lists, and write sums through AdvSumText. The shared window class hands the collected
 * Lines to the save step and gives the progress bar a single step.
 */
#include "forms/pfr-records/PersRecords4_06a/StatementFiles.h"

#include "forms/pfr-records/common/older07/Insurer07.h"
#include "forms/pfr-records/common/older07/OlderFiles.h"
#include "forms/pfr-records/common/older07/Pfr0400.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/PfrXml.h"
#include "framework/storage/LxStr.h"
#include "platform/ui/UiText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>

namespace persrecords4_06a {

// The result also serves as the zero test: SumsWrite and StatementSumText compare it with the text
// "0.00", so a change of the format here breaks both.
std::string AdvSumText(const std::string &Text) { return StrOfFloat(2, FloatOfStr(Text)); }

TAdvFileWindow::TAdvFileWindow(QWidget *Owner) : TFormEFFileFloppy(Owner) {
  // What is saved comes from Lines, not from this memo, so text typed into it would not reach the
  // file.
  MemoFile->setReadOnly(true);
}

void TAdvFileWindow::ProgressReset() {
  TFormEFFileFloppy::ProgressReset();
  // Set after the inherited reset so that this range stands: FileBuild reports progress once, with
  // the value 1, and that has to fill the bar.
  GaugeProgress->setMaximum(1);
}

void TAdvFileWindow::DoSavePrepare(std::vector<std::string> &Strings) { Strings = Lines; }

// --- XML ---

TAdvXml::TAdvXml(QWidget *Owner) : TAdvFileWindow(Owner) {}

void TAdvXml::SaveDialogInit() {
  TAdvFileWindow::SaveDialogInit();
  const TSzv4Requisites &r = Input.Requisites;
  // Written back to the member, so that the file name and the inventory written by FileBuild carry
  // the same padded number.
  PackNumber = pfr::PackNumberPad(StrTrim(PackNumber));
  // The registration number kept as typed, trimmed (house decision 10); the name inside the
  // file equals the saved one.
  FileName = pfrrecords::XmlSaveDialogSet(SaveDialog1, StrTrim(r.Year), StrTrim(r.RegNumber),
                                          PackNumber, Input.DocumentFolder);
}

void TAdvXml::Element(const std::string &Tag, const std::string &Value) {
  pfrrecords::Element07(*this, Tag, Value);
}

// The three sums of a row, each only when it is not zero.
void TAdvXml::SumsWrite(const std::array<std::string, 3> &Sums) {
  // In the order of the sum columns: tag i belongs to Sums[i].
  static const char *const tags[] = {"Страховые", "Накопительные", "Дополнительные"};
  LineAdd("<СтраховыеВзносы>");
  // The test is on the formatted text, so an empty or non-numeric cell is left out like a zero.
  // With the sums "100", "" and "0" only the first tag is written; a row of zeros still gets the
  // enclosing pair, empty.
  for (size_t i = 0; i < 3; ++i)
    if (const std::string sum = AdvSumText(Sums[i]); sum != "0.00")
      Element(tags[i], sum);
  LineAdd("</СтраховыеВзносы>");
}

// A list's detail rows and its total row; the section's tags only for a list with rows.
void TAdvXml::SectionWrite(const char *Tag, const TAdvList &List) {
  // The section's tags follow the shown Count while the rows follow List.Rows, so whoever fills
  // the list must keep the two in agreement.
  const int32_t count = IntOfStr(StrTrim(List.Count));
  if (count > 0) {
    LineAdd(std::string("<") + Tag + ">");
    // The total row is counted too: a list showing 2 rows gives 3, its two detail rows and the
    // ИТОГО row.
    Element("Количество", StrOfInt(count + 1));
  }
  for (const TAdvRow &row : List.Rows) {
    LineAdd("<СуммаЗаПериод>");
    LineAdd("<ТипСтроки>ДЕТАЛЬНАЯ</ТипСтроки>");
    Element("РасчетныйПериод", StrToUpper(row.Key));
    SumsWrite(row.Sums);
    LineAdd("</СуммаЗаПериод>");
  }
  if (!List.Rows.empty()) {
    LineAdd("<СуммаЗаПериод>");
    LineAdd("<ТипСтроки>ИТОГО</ТипСтроки>");
    SumsWrite(List.Totals);
    LineAdd("</СуммаЗаПериод>");
  }
  if (count > 0)
    LineAdd(std::string("</") + Tag + ">");
}

void TAdvXml::FileBuild() {
  LabelProgress->setText(CpToQt("Заголовок файла"));
  // Lets the label repaint before the build occupies the thread.
  QCoreApplication::processEvents();
  const TSzv4Requisites &r = Input.Requisites;
  // Must come before the envelope, which takes FileName, and the inventory, which takes the padded
  // PackNumber.
  SaveDialogInit();
  RegNumberNameCheck(r);
  pfr::PfrEnvelopeBegin(*this, Szv4Envelope(), FileName);

  pfrrecords::Inventory07Begin(*this, InsurerOf(r), PackNumber, "ВЕДОМОСТЬ_УПЛАТЫ", 1, DateText);
  // Closes the inventory before the statement opens, so that the two stand side by side and not
  // one inside the other.
  LineAdd("</ВХОДЯЩАЯ_ОПИСЬ>");

  LineAdd("<ВЕДОМОСТЬ_УПЛАТЫ>");
  Element("НомерВпачке", "2");
  LineAdd("<Страхователь>");
  pfrrecords::Insurer07Write(*this, InsurerOf(r));
  LineAdd("</Страхователь>");
  Element("РасчетныйПериод", StrTrim(r.Year));
  Element("ДатаВедомости", StatementDate);
  Element("ТипАДВ-11", StatementKind);
  Element("ЧислоПачек", PackCount);
  Element("ЧислоЗастрахованныхЛиц", PersonCount);
  LineAdd("<Тариф>");
  Element("КодКатегории", StrToUpper(StrTrim(CategoryCode)));
  Element("НазваниеКатегории", CategoryName(CategoryCode));
  LineAdd("</Тариф>");
  SectionWrite("ЗадолженностьНаНачало", Input.Lists[AdvStart]);
  // Only the first row of the charges reaches the file; without one, the main tariff and zeros.
  const TAdvTable &charges = Input.Lists[AdvAccrued].Rows;
  const TAdvRow first = charges.empty() ? TAdvRow{"Р", {"", "", ""}} : charges.front();
  Element("ПризнакТарифа", StrToUpper(first.Key));
  LineAdd("<НачисленияЗаПериод>");
  // These three are written even when zero, unlike the sums in SumsWrite; the empty texts of the
  // substitute row come out as "0.00".
  Element("Страховые", AdvSumText(first.Sums[0]));
  Element("Накопительные", AdvSumText(first.Sums[1]));
  Element("Дополнительные", AdvSumText(first.Sums[2]));
  LineAdd("</НачисленияЗаПериод>");
  SectionWrite("УплатаЗаПериод", Input.Lists[AdvPaid]);
  SectionWrite("ЗадолженностьНаКонец", Input.Lists[AdvEnd]);
  Element("ДатаЗаполнения", DateText);
  LineAdd("</ВЕДОМОСТЬ_УПЛАТЫ>");
  pfr::PfrEnvelopeEnd(*this);
  GaugeProgress->setValue(1);
}

// --- the flat file ---

TAdvDisk::TAdvDisk(QWidget *Owner) : TAdvFileWindow(Owner) {
  FileCodePage = TEFFileCodePage::Cp866;
}

void TAdvDisk::SaveDialogInit() {
  TAdvFileWindow::SaveDialogInit();
  // PackNumber goes in as the window holds it, without the padding step of the XML file.
  FileName = pfrrecords::FlatSaveDialogSet(SaveDialog1, Input.Requisites.RegNumber, PackNumber,
                                           Input.DocumentFolder);
}

void TAdvDisk::FileBuild() {
  using pfrrecords::TPfr0400Record;
  const TSzv4Requisites &r = Input.Requisites;
  LabelProgress->setText(CpToQt("Заголовок файла"));
  QCoreApplication::processEvents();
  SaveDialogInit();
  LineAdd(pfrrecords::Pfr0400Header(SpisFlatProgram, SpisFlatVersion));
  LineAdd(Szv4FlatEmployer(r));
  TPfr0400Record pack("ПАЧК");
  pack.Bare(PackNumber).Text("ОПИСЬ").Text("ОП61").Text(DateText).Bare("1");
  pack.Bare(StrTrim(r.Year)).Text(StrTrim(CategoryCode)).Empty(4).Bare(StrTrim(r.Period));
  for (int i = 0; i < 8; ++i)
    pack.Bare("0");
  LineAdd(pack.Line());
  LineAdd(pfrrecords::Pfr0400DocKind("ВУПЛ", 1));

  const TAdvTable &charges = Input.Lists[AdvAccrued].Rows;
  TPfr0400Record statement("ВУПЛ");
  statement.Bare("1").Bare(StrTrim(r.Year)).Text(StatementDate).Bare(PackCount).Bare(PersonCount);
  statement.Text(StrTrim(CategoryCode)).Empty(1);
  // Without a charges row the tariff sign stays empty here, whereas the XML file puts "Р"; the
  // three sums are "0.00" in both.
  statement.Text(charges.empty() ? "" : charges.front().Key);
  for (size_t i = 0; i < 3; ++i)
    statement.Bare(AdvSumText(charges.empty() ? "" : charges.front().Sums[i]));
  // Nine sums, three for each list. The charges are left out because their first row already
  // stands in this record.
  for (int t : {AdvStart, AdvPaid, AdvEnd})
    for (const std::string &total : Input.Lists[size_t(t)].Totals)
      statement.Bare(AdvSumText(total));
  statement.Text(StrTrim(DateText));
  // The row counts as shown; a list that shows none has none.
  for (int t : {AdvStart, AdvPaid, AdvEnd})
    statement.Bare(StrOfInt(IntOfStr(StrTrim(Input.Lists[size_t(t)].Count))));
  LineAdd(statement.Line());

  // One record a row of the debt and payment lists, every sum written.
  static const std::pair<int, const char *> rowRecords[] = {
      {AdvStart, "ЗНЧЛ"}, {AdvPaid, "УПЛЧ"}, {AdvEnd, "ЗКНЦ"}};
  // Grouped by list in the same order as the totals and counts above. Total rows get no record of
  // their own, and a list without rows adds nothing.
  for (const auto &[table, name] : rowRecords)
    for (const TAdvRow &row : Input.Lists[size_t(table)].Rows) {
      TPfr0400Record rec(name);
      // The key is written as shown, not upper-cased as in the XML file.
      rec.Bare(row.Key);
      for (const std::string &sum : row.Sums)
        rec.Bare(AdvSumText(sum));
      LineAdd(rec.Line());
    }
  GaugeProgress->setValue(1);
}

} // namespace persrecords4_06a
