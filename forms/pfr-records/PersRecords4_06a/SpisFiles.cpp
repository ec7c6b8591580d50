/*
 * Builds two exchange files line by line from one input; DoSavePrepare hands Lines over for
 * saving. Both builds run alike: SaveDialogInit settles the file name, the head records are
 * written with the line count, then for each list line the card is read, logged, written and
 * counted on the gauge. A card that cannot be read throws and ends the build. Service periods pass
 * through PeriodTaken on their way to either file, so both report the same clipped dates. The XML
 * build can also be stopped, through the flags Idle and StopRequested.
 */
#include "forms/pfr-records/PersRecords4_06a/SpisFiles.h"

#include "forms/pfr-records/PersRecords4_06a/Persons.h"
#include "forms/pfr-records/common/older07/Insurer07.h"
#include "forms/pfr-records/common/older07/OlderFiles.h"
#include "forms/pfr-records/common/older07/Pfr0400.h"
#include "forms/pfr-records/common/older07/Rekv07.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/PfrXml.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>

#include <stdexcept>

namespace persrecords4_06a {

namespace {

// Delivers waiting clicks and repaints during a build, which runs in the window's own thread.
// Without it a press of Cancel would not be seen until the build had ended.
void MessagesProcess() { QCoreApplication::processEvents(); }

void ProgressStep(QProgressBar *Gauge) { Gauge->setValue(Gauge->value() + 1); }

std::string XmlDate(const std::string &YMD) { return YMDToDateTextSep(YMD, ".", ""); }

std::string IntTextOf(const std::string &Text) { return StrOfInt(IntOfStr(StrTrim(Text))); }

std::string MoneyTextOf(const std::string &Text) {
  return StrOfFloat(2, MoneyOfStr(StrTrim(Text)));
}

// The type of information and the kind of correction of a pack type such as "ИСХД-КОРР".
std::string InfoTypeCode(const std::string &PackType) {
  return StrTrim(StrBeforeChar(PackType, '-'));
}
std::string CorrectionCode(const std::string &PackType) {
  return StrTrim(StrAfterChar(PackType, '-'));
}

} // namespace

std::string CategoryName(const std::string &Code) {
  return StrToUpper(StrTrim(Code)) == "НР" ? "НАЕМ/РАБОТНИК" : "С/Х ОРГАНИЗАЦИЯ";
}

// The values are matched to the fields of TInsurer07 by position. Nearly all are strings, so two
// of them exchanged would still compile and would put, say, the KPP where the INN belongs.
pfrrecords::TInsurer07 InsurerOf(const TSzv4Requisites &r) {
  return {r.Inn, r.Kpp, r.Egrn, r.Forma, r.Name, r.ShortName, r.RegNumber, r.Legal};
}

pfr::TPfrEnvelope Szv4Envelope() {
  return pfrrecords::OlderEnvelope(SpisXmlProgram, SpisXmlVersion);
}

void RegNumberNameCheck(const TSzv4Requisites &Requisites) {
  const std::string reg = StrTrim(Requisites.RegNumber);
  if (reg.find_first_of("/\\") != std::string::npos)
    throw std::runtime_error("Регистрационный номер \"" + reg + "\" не годится для имени файла.");
}

std::string Szv4FlatEmployer(const TSzv4Requisites &Requisites) {
  return pfrrecords::TPfr0400Record("РБТД")
      .Text("РБТД")
      .Text(Requisites.RegNumber)
      .Bare(Requisites.Inn)
      .Bare(Requisites.Kpp)
      .Text(StrTrim(StrCharReplace(Requisites.Name, '"', '\'')))
      .Line();
}

TSzv4Requisites RequisitesOf(const pfrrecords::TFormRekv &Rekv) {
  TSzv4Requisites r;
  r.Year = Rekv.Text("EditYear");
  r.RegNumber = Rekv.Text("EditRNR");
  r.Inn = Rekv.Text("EditINN");
  r.Kpp = Rekv.Text("EditKPP");
  r.Egrn = Rekv.Text("EditEGRN");
  r.Forma = Rekv.Text("EditForma");
  r.Name = Rekv.Text("EditName");
  r.ShortName = Rekv.Text("EditShortName");
  r.Period = Rekv.Text("EditPeriod");
  r.Legal = Rekv.Legal();
  return r;
}

// The dates compare as strings, which works because YYYYMMDD sorts like the calendar. For a period
// of service from 20050101 to 20051231, a card's 20041115 to 20050310 becomes 20050101 to
// 20050310, and 20050601 with an empty end becomes 20050601 to 20051231. From and To are filled
// before the verdict, so on false they hold the trimmed, unclipped dates.
bool PeriodClip(const std::string &Start, const std::string &End, const std::string &Begin,
                const std::string &Finish, std::string &From, std::string &To) {
  From = StrTrim(Start);
  To = StrTrim(End);
  if (!Begin.empty() && !Finish.empty()) {
    TServicePeriod p;
    p[spStart] = From;
    p[spFinish] = To;
    // An empty end would compare as less than Begin, so it is exempted here and filled with Finish
    // below.
    if (!PeriodWithin(p, Begin, Finish) || (!To.empty() && To < Begin) || From > Finish)
      return false;
  }
  if (From < Begin)
    From = Begin;
  if (To.empty() || To > Finish)
    To = Finish;
  return true;
}

bool PeriodTaken(TServicePeriod &Period, const std::string &Begin, const std::string &Finish,
                 const char *LeftOut) {
  std::string from, to;
  // The clipped dates go to locals, so that the log can still show the card's own ones and a
  // period left out stays unchanged.
  if (!PeriodClip(Period[spStart], Period[spFinish], Begin, Finish, from, to)) {
    LogWrite(0, "   Период стажа " + Period[spStart] + " - " + Period[spFinish] +
                    " вне периода отчета, " + LeftOut);
    return false;
  }
  const std::string end = StrTrim(Period[spFinish]);
  // When both ends of the period of service are set, an end below Begin can here be just the empty
  // one: PeriodClip has already refused a real date before Begin. An end cut back from after
  // Finish changes without a log line.
  if (end < Begin)
    LogWrite(0, "   Конец стажа " + end + " заменен на " + Finish);
  Period[spStart] = from;
  Period[spFinish] = to;
  return true;
}

// --- what both files share ---

TSpisFileWindow::TSpisFileWindow(QWidget *Owner) : TFormEFFileFloppy(Owner) {
  // The saved text is taken from Lines in DoSavePrepare, so anything typed into the memo would not
  // reach the file.
  MemoFile->setReadOnly(true);
}

void TSpisFileWindow::ProgressReset() {
  TFormEFFileFloppy::ProgressReset();
  // One step for the head records and one for each person: a list of 25 lines needs 26.
  GaugeProgress->setMaximum(LineCount() + 1);
}

void TSpisFileWindow::DoSavePrepare(std::vector<std::string> &Strings) { Strings = Lines; }

void TSpisFileWindow::CardRead(int32_t Line, TLxBInfo &Card) {
  Card.ItemsClear();
  if (Input.LineRead && Input.LineRead(Line, Card) == TCardRead::Card)
    return;
  LogWrite(0, "  Карточка строки " + StrOfInt(Line + 1) + " не прочитана");
  throw std::runtime_error("Карточка строки " + StrOfInt(Line + 1) +
                           " списка не прочитана. Файл не сформирован.");
}

void TSpisFileWindow::PersonLog(int32_t Number, TLxBInfo &Card) {
  LogWrite(0, "  " + StrPadLeft(StrOfInt(Number), '0', 3) + " " + Card.FieldGet("СРН", "") + " " +
                  StrToUpper(Card.FieldGet("ФАМ", "")) + " " +
                  StrToUpper(Card.FieldGet("ИМЯ", "")) + " " +
                  StrToUpper(Card.FieldGet("ОТЧ", "")));
}

std::vector<TServicePeriod> TSpisFileWindow::PeriodsOf(TLxBInfo &Card) const {
  std::vector<TServicePeriod> written;
  for (TServicePeriod p : CardPeriodsRead(Card))
    if (PeriodTaken(p, Input.PeriodBegin, Input.PeriodEnd, "не записан"))
      written.push_back(p);
  return written;
}

// Only the first period is looked at: if it lies outside the report's period, the second one is
// not tried. The tests must stay in this order, as all[0] exists only once the list is known not
// to be empty. A missing start gives an empty result without a log line.
std::vector<TServicePeriod> TSpisFileWindow::FirstPeriodOf(TLxBInfo &Card) const {
  std::vector<TServicePeriod> all = CardPeriodsRead(Card);
  if (all.empty() || all[0][spStart].empty() ||
      !PeriodTaken(all[0], Input.PeriodBegin, Input.PeriodEnd, "не записан"))
    return {};
  return {all[0]};
}

// Shows the index from 0 against the last index, so five lines run from 0/4 to 4/4. The event
// processing at the end is where a press of Cancel arrives, and so FileBuild of the XML file tests
// its stop flag soon after this call.
void TSpisFileWindow::LineProgress(int32_t Line, int32_t Count) {
  ProgressStep(GaugeProgress);
  LabelProgress->setText(CpToQt(StrOfInt(Line) + "/" + StrOfInt(Count - 1)));
  MessagesProcess();
}

// --- XML ---

TSpisXml::TSpisXml(QWidget *Owner) : TSpisFileWindow(Owner) {}

void TSpisXml::SaveDialogInit() {
  TSpisFileWindow::SaveDialogInit();
  const TSzv4Requisites &r = Input.Requisites;
  // PackNumber is changed in place, so that the inventory in FileBuild carries the same padded
  // number as the file name.
  PackNumber = pfr::PackNumberPad(StrTrim(PackNumber));
  // The registration number trimmed: blanks typed around it would stand in the file's name,
  // which the fund refuses. The name inside the file equals the saved one.
  FileName = pfrrecords::XmlSaveDialogSet(SaveDialog1, StrTrim(r.Year), StrTrim(r.RegNumber),
                                          PackNumber, Input.DocumentFolder);
}

void TSpisXml::Element(const std::string &Tag, const std::string &Value) {
  pfrrecords::Element07(*this, Tag, Value);
}

void TSpisXml::FormCloseQuery(bool &CanClose) {
  CanClose = true;
  StopRequested = true;
}

// During a build this click arrives from inside FileBuild, through MessagesProcess. Closing at
// that point would end the window with the build still on the stack, so the click just leaves a
// request.
void TSpisXml::BitBtnCancelClick() {
  if (Idle)
    TSpisFileWindow::done(mrCancel);
  else
    StopRequested = true;
}

// A close asked for during the build is a stop request: the build ends after the current line
// and closes the window itself.
void TSpisXml::done(int Result) {
  if (Idle)
    TSpisFileWindow::done(Result);
  else
    StopRequested = true;
}

void TSpisXml::FileBuild() {
  LogWrite(0, "  Формирование сведений...");
  Idle = false;
  StopRequested = false;
  // Sets Idle again on each way out, exceptions included: RegNumberNameCheck and CardRead may
  // throw. With Idle left false, done would take every later close for a stop request and the
  // window would stay open.
  struct TFinish {
    bool &Idle;
    ~TFinish() { Idle = true; }
  } finish{Idle};
  LabelProgress->setText(CpToQt("Заголовок файла"));
  MessagesProcess();
  const TSzv4Requisites &r = Input.Requisites;
  // Must run before the envelope and the inventory are written, since it sets FileName and pads
  // PackNumber for them.
  SaveDialogInit();
  RegNumberNameCheck(r);
  Form = IsSzv41 ? "СЗВ-4-1" : "СЗВ-4-2";
  DocElement = "ИС_" + Form;
  const std::string info = InfoTypeCode(PackType);
  // For the pack type ИСХД-КОРР the file gets ИСХОДНАЯ and КОРРЕКТИРУЮЩАЯ. A missing kind of
  // information counts as ИСХОДНАЯ, a missing correction stays empty and is written as an empty
  // tag, and an unlisted code passes through unchanged.
  InfoType = info == "ИСХД" || info.empty() ? "ИСХОДНАЯ" : info == "ПЕНС" ? "ПЕНСИОННАЯ" : info;
  const std::string corr = CorrectionCode(PackType);
  Correction = corr == "КОРР" ? "КОРРЕКТИРУЮЩАЯ" : corr == "ОТМН" ? "ОТМЕНЯЮЩАЯ" : corr;
  // Asked once, so that the count in the inventory and the number of turns of the loop agree.
  const int32_t n = LineCount();

  pfr::PfrEnvelopeBegin(*this, Szv4Envelope(), FileName);

  pfrrecords::Inventory07Begin(*this, InsurerOf(r), PackNumber, DocElement, n, DateText);
  LineAdd("<ПачкаСЗВ4>");
  Element("РасчетныйПериод", StrTrim(r.Year));
  TariffWrite();
  Element("ТипСведений", InfoType);
  if (Correction.empty())
    LineAdd("<ВидКорректировки />");
  else
    Element("ВидКорректировки", Correction);
  LineAdd("<ИтогоСуммаВзносов>");
  Element("Страховые", Input.InsuranceTotal);
  Element("Накопительные", Input.SavingsTotal);
  LineAdd("</ИтогоСуммаВзносов>");
  LineAdd("</ПачкаСЗВ4>");
  LineAdd("</ВХОДЯЩАЯ_ОПИСЬ>");
  ProgressStep(GaugeProgress);

  TLxBInfo card;
  for (int32_t i = 0; i < n; ++i) {
    CardRead(i, card);
    PersonLog(i + 1, card);
    // The documents are numbered from 2, after the inventory that stands first, while the log
    // counts persons from 1: the third line is 3 in the log and 4 in the file.
    PersonWrite(i + 2, card);
    LineProgress(i, n);
    if (result() == mrCancel)
      StopRequested = true;
    if (StopRequested)
      break;
  }
  pfr::PfrEnvelopeEnd(*this);
  if (StopRequested) {
    LogWrite(0, "  Формирование сведений ОТМЕНЕНО");
    MsgCancelTextLast("Внимание", "Отмена", "\rФормирование сведений ОТМЕНЕНО!\r");
  }
  Idle = true;
  LogWrite(0, "  Формирование сведений завершено");
  // A stopped build closes its window unsaved once its box is told: no failure box follows.
  if (StopRequested)
    TSpisFileWindow::done(mrCancel);
}

void TSpisXml::OrganisationWrite() {
  pfrrecords::Insurer07Write(*this, InsurerOf(Input.Requisites));
}

void TSpisXml::TariffWrite() {
  LineAdd("<ТарифСтраховыхВзносов>");
  Element("КодКатегории", StrToUpper(StrTrim(CategoryCode)));
  Element("НазваниеКатегории", CategoryName(CategoryCode));
  LineAdd("</ТарифСтраховыхВзносов>");
}

// A cancelling document leaves out the address and reports zero contributions whatever the card
// holds; the leaves and the periods are still written from the card.
void TSpisXml::PersonWrite(int32_t Number, TLxBInfo &Card) {
  const auto get = [&Card](const char *Key) { return Card.FieldGet(Key, ""); };
  const bool cancels = Correction == "ОТМЕНЯЮЩАЯ";
  LineAdd("<" + DocElement + ">");
  Element("НомерВпачке", StrOfInt(Number));
  Element("ВидФормы", Form);
  Element("ТипСведений", InfoType);
  if (Correction.empty())
    LineAdd("<ВидКорректировки />");
  else
    Element("ВидКорректировки", Correction);
  Element("СтраховойНомер", get("СРН"));
  LineAdd("<ФИО>");
  Element("Фамилия", StrToUpper(get("ФАМ")));
  Element("Имя", StrToUpper(get("ИМЯ")));
  Element("Отчество", StrToUpper(get("ОТЧ")));
  LineAdd("</ФИО>");
  if (!cancels)
    AddressWrite(Card);
  LineAdd("<Страхователь>");
  OrganisationWrite();
  LineAdd("</Страхователь>");
  Element("РасчетныйПериод", StrTrim(Input.Requisites.Year));
  Element("ДатаЗаполнения", DateText);
  TariffWrite();
  LineAdd("<НачисленоВзносовОсновных>");
  Element("Страховые", cancels ? "0.00" : get("ССЧ"));
  Element("Накопительные", cancels ? "0.00" : get("СНЧ"));
  LineAdd("</НачисленоВзносовОсновных>");
  // The sick leave and the unpaid leave, each when any of its three counts is there.
  struct TLeave {
    const char *Tag, *Years, *Months, *Days;
  };
  static const TLeave leaves[] = {{"БольничныеЛисты", "ГБЛ", "МБЛ", "ДБЛ"},
                                  {"АдминистративныйОтпуск", "ГОТ", "МОТ", "ДОТ"}};
  for (const TLeave &l : leaves) {
    // The three texts are joined just to see whether any is there. With ДБЛ 12 and the other two
    // missing, the element reads 0 years, 0 months and 12 days.
    if ((get(l.Years) + get(l.Months) + get(l.Days)).empty())
      continue;
    LineAdd(std::string("<") + l.Tag + ">");
    Element("ВсеГоды", Card.FieldGet(l.Years, "0"));
    Element("ВсеМесяцы", Card.FieldGet(l.Months, "0"));
    Element("ВсеДни", Card.FieldGet(l.Days, "0"));
    LineAdd(std::string("</") + l.Tag + ">");
  }
  PeriodsWrite(Card);
  LineAdd("</" + DocElement + ">");
}

void TSpisXml::AddressWrite(TLxBInfo &Card) {
  const auto up = [&Card](const char *Key) { return StrToUpper(Card.FieldGet(Key, "")); };
  LineAdd("<АдресЗЛ>");
  LineAdd("<ТипАдреса>РОССИЙСКИЙ</ТипАдреса>");
  Element("Индекс", up("РИ"));
  LineAdd("<РоссийскийАдрес>");
  // The named levels; the region is always written, the others as an empty tag without name.
  struct TLevel {
    const char *Tag, *Name, *Abbrev;
  };
  static const TLevel levels[] = {{"Регион", "РРН", "РРС"},
                                  {"Район", "РЙН", "РЙС"},
                                  {"Город", "РГН", "РГС"},
                                  {"НаселенныйПункт", "РПН", "РПС"},
                                  {"Улица", "РУН", "РУС"}};
  for (const TLevel &l : levels) {
    const std::string tag = l.Tag;
    if (tag != "Регион" && up(l.Name).empty()) {
      LineAdd("<" + tag + " />");
      continue;
    }
    LineAdd("<" + tag + ">");
    Element("ГеографическоеНазвание", up(l.Name));
    Element("Сокращение", up(l.Abbrev));
    LineAdd("</" + tag + ">");
  }
  struct TNumbered {
    const char *Tag, *Abbrev, *Key;
  };
  static const TNumbered numbered[] = {
      {"Дом", "Д", "РД"}, {"Корпус", "КОРПУС", "РО"}, {"Квартира", "КВ", "РК"}};
  for (const TNumbered &b : numbered) {
    const std::string tag = b.Tag;
    if (up(b.Key).empty()) {
      LineAdd("<" + tag + " />");
      continue;
    }
    LineAdd("<" + tag + ">");
    Element("Сокращение", b.Abbrev);
    Element("Номер", up(b.Key));
    LineAdd("</" + tag + ">");
  }
  LineAdd("</РоссийскийАдрес>");
  LineAdd("</АдресЗЛ>");
}

void TSpisXml::PeriodsWrite(TLxBInfo &Card) {
  const std::vector<TServicePeriod> periods = IsSzv41 ? PeriodsOf(Card) : FirstPeriodOf(Card);
  LineAdd("<ВсеПериодыРаботы>");
  // The first form always states the count, 0 included. The second states it only together with
  // its one period.
  if (IsSzv41 || !periods.empty())
    Element("Количество", StrOfInt(int32_t(periods.size())));
  int32_t k = 0;
  for (const TServicePeriod &p : periods) {
    LineAdd("<ПериодРаботы>");
    LineAdd("<ОсновнаяСтрока>");
    Element("НомерСтроки", StrOfInt(++k));
    Element("ДатаНачалаПериода", XmlDate(p[spStart]));
    Element("ДатаКонцаПериода", XmlDate(p[spFinish]));
    // Any one of the five basis codes opens the block. The coefficient and the hours are not
    // looked at here, so alone they write nothing.
    const bool special = !(StrTrim(p[spTer]) + StrTrim(p[spWork]) + StrTrim(p[spStav]) +
                           StrTrim(p[spVys]) + StrTrim(p[spStPr]))
                              .empty();
    if (IsSzv41 && special) {
      LineAdd("<ОсобенностиУчета>");
      if (!p[spTer].empty()) {
        LineAdd("<ТерриториальныеУсловия>");
        Element("ОснованиеТУ", StrToUpper(p[spTer]));
        Element("Коэффициент", StrTrim(p[spVysKod]));
        LineAdd("</ТерриториальныеУсловия>");
      }
      if (!p[spWork].empty()) {
        LineAdd("<ОсобыеУсловияТруда>");
        Element("ОснованиеОУТ", StrToUpper(p[spWork]));
        Element("ПозицияСписка", StrTrim(p[spVysKod]));
        LineAdd("</ОсобыеУсловияТруда>");
      }
      if (!p[spStPr].empty())
        Element("ДекретДети", StrToUpper(p[spStPr]));
      if (!p[spVys].empty()) {
        LineAdd("<ВыслугаЛет>");
        Element("ОснованиеВЛ", StrToUpper(p[spVys]));
        LineAdd("<ВыработкаВчасах>");
        Element("Часы", IntTextOf(p[spVysM]));
        Element("Минуты", IntTextOf(p[spVysD]));
        LineAdd("</ВыработкаВчасах>");
        Element("ДоляСтавки", MoneyTextOf(p[spVysSt]));
        LineAdd("</ВыслугаЛет>");
      }
      if (!p[spStav].empty()) {
        LineAdd("<ИсчисляемыйСтаж>");
        Element("ОснованиеИС", StrToUpper(p[spStav]));
        LineAdd("<ВыработкаВчасах>");
        Element("Часы", IntTextOf(p[spStM]));
        Element("Минуты", IntTextOf(p[spStD]));
        LineAdd("</ВыработкаВчасах>");
        LineAdd("</ИсчисляемыйСтаж>");
      }
      LineAdd("</ОсобенностиУчета>");
    }
    LineAdd("</ОсновнаяСтрока>");
    LineAdd("</ПериодРаботы>");
  }
  LineAdd("</ВсеПериодыРаботы>");
}

// --- the flat file ---

TSpisDisk::TSpisDisk(QWidget *Owner) : TSpisFileWindow(Owner) {
  // Ё, ё and № go to their own cp866 places (StrRecode): moved by the two blocks alone, they
  // would reach the fund as other characters, a wrong surname.
  FileCodePage = TEFFileCodePage::Cp866;
}

void TSpisDisk::SaveDialogInit() {
  TSpisFileWindow::SaveDialogInit();
  FileName = pfrrecords::FlatSaveDialogSet(SaveDialog1, Input.Requisites.RegNumber, PackNumber,
                                           Input.DocumentFolder);
}

void TSpisDisk::FileBuild() {
  using pfrrecords::TPfr0400Record;
  const TSzv4Requisites &r = Input.Requisites;
  LabelProgress->setText(CpToQt("Заголовок файла"));
  MessagesProcess();
  SaveDialogInit();
  const int32_t n = LineCount();
  LineAdd(pfrrecords::Pfr0400Header(SpisFlatProgram, SpisFlatVersion));
  LineAdd(Szv4FlatEmployer(r));
  TPfr0400Record pack("ПАЧК");
  // The fields of a record are told apart by position, so the fixed zeros and the empty ones must
  // stay: dropping one would shift all that follow.
  pack.Bare(PackNumber).Text("ОПИСЬ").Text("ОП61").Date(DateYMD).Bare("1");
  pack.Bare(StrTrim(r.Year)).Text(StrTrim(CategoryCode)).Empty(2);
  pack.Text(InfoTypeCode(PackType)).Text(CorrectionCode(PackType)).Bare(StrTrim(r.Period));
  pack.Bare("0").Bare("0").Bare("0").Bare(Input.InsuranceTotal).Bare(Input.SavingsTotal);
  pack.Bare("0.00").Bare("0").Bare("0");
  LineAdd(pack.Line());
  LineAdd(pfrrecords::Pfr0400DocKind(IsSzv41 ? "ИН41" : "ИН42", n));
  ProgressStep(GaugeProgress);
  TLxBInfo card;
  for (int32_t i = 0; i < n; ++i) {
    CardRead(i, card);
    PersonLog(i + 1, card);
    PersonWrite(i + 1, card);
    LineProgress(i, n);
  }
}

void TSpisDisk::PersonWrite(int32_t Number, TLxBInfo &Card) {
  using pfrrecords::TPfr0400Record;
  const auto get = [&Card](const char *Key) { return Card.FieldGet(Key, ""); };
  const auto trimmed = [&get](const char *Key) { return StrTrim(get(Key)); };
  // The address's ten positions: 0 empty, the index, the five named levels (name and
  // abbreviation), the house, the building and the flat.
  static const char *const levels[][2] = {
      {"РРН", "РРС"}, {"РЙН", "РЙС"}, {"РГН", "РГС"}, {"РПН", "РПС"}, {"РУН", "РУС"}};
  // Ten positions make nine commas. An address with index 101000 and house 5 and nothing else
  // becomes ",101000,,,,,,5,,".
  std::string address = "," + trimmed("РИ");
  for (const auto &l : levels) {
    const std::string name = trimmed(l[0]), abbrev = trimmed(l[1]);
    address += "," + (name.empty() ? "" : abbrev.empty() ? name : name + " " + abbrev);
  }
  for (const char *key : {"РД", "РО", "РК"})
    address += "," + trimmed(key);
  // Nine commas mean that every part was empty; the field then goes out empty. The literal must
  // grow with the list if a part is added.
  if (address == ",,,,,,,,,")
    address.clear();

  // The second form takes its period through FirstPeriodOf further down. Running PeriodsOf for it
  // as well would log a period left out twice.
  const std::vector<TServicePeriod> periods =
      IsSzv41 ? PeriodsOf(Card) : std::vector<TServicePeriod>{};
  TPfr0400Record rec(IsSzv41 ? "ИН41" : "ИН42");
  rec.Bare(StrOfInt(Number)).Text(get("СРН")).Text(get("ФАМ")).Text(get("ИМЯ")).Text(get("ОТЧ"));
  rec.Bare(StrTrim(Input.Requisites.Year)).Text(address).Bare(get("ССЧ")).Bare(get("СНЧ"));
  rec.Bare("0.00");
  if (!IsSzv41) {
    const std::vector<TServicePeriod> first = FirstPeriodOf(Card);
    // Two empty fields keep the later positions in place when there is no period.
    if (first.empty())
      rec.Empty(2);
    else
      rec.Date(first[0][spStart]).Date(first[0][spFinish]);
  }
  for (const char *key : {"МБЛ", "ДБЛ", "МОТ", "ДОТ"})
    rec.Bare(IntTextOf(get(key)));
  rec.Text(DateText);
  // The number of СТАЖ records that follow; both come from the same clipped list, so they agree.
  if (IsSzv41)
    rec.Bare(StrOfInt(int32_t(periods.size())));
  LineAdd(rec.Line());
  if (!IsSzv41)
    return;
  int32_t k = 0;
  for (const TServicePeriod &p : periods) {
    TPfr0400Record stag("СТАЖ");
    stag.Bare(StrOfInt(++k)).Date(p[spStart]).Date(p[spFinish]);
    stag.Text(StrTrim(p[spWork])).Text(StrTrim(p[spVysKod])).Text(StrTrim(p[spStav]));
    stag.Bare(IntTextOf(p[spStM])).Bare(IntTextOf(p[spStD])).Text(StrTrim(p[spStPr]));
    stag.Text(StrTrim(p[spVys])).Bare(IntTextOf(p[spVysM])).Bare(IntTextOf(p[spVysD]));
    stag.Bare(MoneyTextOf(p[spVysSt])).Text(StrTrim(p[spTer])).Bare("0.00").Bare("0");
    LineAdd(stag.Line());
  }
}

} // namespace persrecords4_06a
