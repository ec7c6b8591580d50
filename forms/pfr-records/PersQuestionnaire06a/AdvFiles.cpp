/*
 * Builds a pack of insured-person questionnaires in two formats, an XML document and a flat record
 * file, from rows supplied through the callbacks and requisites in Input. The shared base window
 * caps the number of rows, reads one card at a time and hands the collected Lines over for saving.
 * Each derived window has its own FileBuild, which writes the heading first and then one entry for
 * each row that has a card. Both builds process window events between rows, so a close request can
 * arrive in the middle of a build. The two windows defer it by different rules: the XML build
 * stops early, while the flat build runs to its end and closes afterwards.
 */
#include "forms/pfr-records/PersQuestionnaire06a/AdvFiles.h"

#include "forms/pfr-records/common/older07/AddressLines07.h"
#include "forms/pfr-records/common/older07/Insurer07.h"
#include "forms/pfr-records/common/older07/OlderFiles.h"
#include "forms/pfr-records/common/older07/Pfr0400.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/PfrXml.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxInfo.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <stdexcept>
#include <utility>

namespace adv1 {

namespace {

std::string DateText(const std::string &YMD) { return YMDToDateText(YMD, ""); }

// Handles pending events from inside the build loop. Button clicks and close requests therefore
// run re-entrantly while FileBuild is still on the stack, which is why the windows keep
// build-state flags.
void MessagesProcess() { QCoreApplication::processEvents(); }

void ProgressStep(QProgressBar *Gauge) { Gauge->setValue(Gauge->value() + 1); }

} // namespace

TAdvFileWindow::TAdvFileWindow(QWidget *Owner) : TFormEFFileFloppy(Owner) {
  MemoFile->setReadOnly(true);
}

void TAdvFileWindow::ProgressReset() {
  TFormEFFileFloppy::ProgressReset();
  const int32_t rows = Input.LineCount ? Input.LineCount() : 0;
  // One step for the heading and one for each row: 3 rows within the pack limit give a maximum of
  // 4. Without a LineCount callback the row count is 0 and only the heading step remains. The cap
  // has to match LinesToWrite, or the bar would not end at its maximum.
  GaugeProgress->setMaximum(std::min(PackDocumentsMax, rows) + 1);
}

// Copies rather than moves, so the window still holds the built text afterwards.
void TAdvFileWindow::DoSavePrepare(std::vector<std::string> &Strings) { Strings = Lines; }

// Besides returning the capped count, this shows a message when rows are cut, so call it once per
// build. ProgressReset works out the same limit itself and stays silent.
int32_t TAdvFileWindow::LinesToWrite() {
  const int32_t rows = Input.LineCount ? Input.LineCount() : 0;
  // Fault mended: the questionnaires beyond a pack were left out of the file without a word,
  // so the user sent a file that lacked persons he believed in it. The cut stays; it is told.
  if (rows > PackDocumentsMax)
    MsgOK("Внимание!",
          "\rВ пачку входят не более " + StrOfInt(PackDocumentsMax) + " анкет.\rВ файл не войдут " +
              StrOfInt(rows - PackDocumentsMax) + " из " + StrOfInt(rows) +
              " (последние в списке).\r",
          "OK");
  return std::min(rows, PackDocumentsMax);
}

TLineRead TAdvFileWindow::CardRead(int32_t Line, TQuestionnaire &Card) {
  // The builds reuse one card object for all rows; clearing it keeps one person's values from
  // appearing in the next person's questionnaire.
  Card.clear();
  const TLineRead read = Input.LineRead ? Input.LineRead(Line, Card) : TLineRead::NoCard;
  // House decision 7: a card that cannot be read fails the build (the file cannot be saved),
  // where a document of empty values was written, and for the XML only noted as unchecked.
  if (read == TLineRead::Unreadable) {
    LogWrite(0, "  Анкета строки " + StrOfInt(Line + 1) + " не прочитана");
    // Line counts from 0 but the user sees numbers from 1, so index 0 is reported as row 1. The
    // exception leaves FileBuild through its local guard object, which resets the build state on
    // the way out.
    throw std::runtime_error("Анкета строки " + StrOfInt(Line + 1) + " списка не прочитана.");
  }
  return read;
}

// --- XML ---

TOutXml::TOutXml(QWidget *Owner) : TAdvFileWindow(Owner) {}

void TOutXml::SaveDialogInit() {
  TAdvFileWindow::SaveDialogInit();
  const TAdvRequisites &r = Input.Requisites;
  // The year as typed, only trimmed: the parameters window does not check it. The pack as in
  // Основной (the fault mended in InventoryWrite), so that ИмяФайла names the file as saved.
  FileName = pfrrecords::XmlSaveDialogNameSet(
      SaveDialog1, pfr::PfrPackFileNameYearTrimmed(r.Year, r.RegNumber, StrTrim(r.Pack)),
      Input.DocumentFolder);
}

void TOutXml::Element(const std::string &Tag, const std::string &Value) {
  pfrrecords::Element07(*this, Tag, Value);
}

void TOutXml::FileBuild() {
  LogWrite(0, "  Формирование сведений...");
  FBuildFinished = false;
  FCancel = false;
  // Sets the flag on every exit, including an exception from CardRead. If it stayed false, done
  // would keep turning close requests into cancel requests that no running loop would see.
  struct TFinish {
    bool &Finished;
    ~TFinish() { Finished = true; }
  } finish{FBuildFinished};
  LabelProgress->setText(CpToQt("Заголовок файла"));
  const int32_t n = LinesToWrite();
  // Has to come before the envelope is begun, because it sets the FileName passed there.
  SaveDialogInit();
  pfr::PfrEnvelopeBegin(*this, pfrrecords::OlderEnvelope(XmlProgram, XmlVersion), FileName);
  InventoryWrite(std::min(PackDocumentsMax, Input.DocumentCount));
  ProgressStep(GaugeProgress);
  std::vector<std::string> messages;
  int32_t errors = 0, notes = 0;
  TQuestionnaire card;
  for (int32_t i = 1; i <= n && !FCancel; ++i) {
    LabelProgress->setText(CpToQt(StrOfInt(i) + "/" + StrOfInt(n) + " Ошибок: " + StrOfInt(errors) +
                                  ";  Сообщений: " + StrOfInt(notes)));
    MessagesProcess();
    if (CardRead(i - 1, card) == TLineRead::Card) {
      // The check is optional and does not hold anything back: a questionnaire with errors is
      // still written, and its messages are shown after the loop.
      if (Check) {
        bool foundErrors = false, foundNotes = false;
        Check(card, messages, foundErrors, foundNotes);
        // Adds 0 or 1, so the counter gives the number of questionnaires with errors, not the
        // number of messages. A card with three errors raises it by 1.
        errors += foundErrors;
        notes += foundNotes;
      }
      // The number follows the row's position: the first row is passed as 2, and the number of a
      // row without a card is not given to another.
      QuestionnaireWrite(i + 1, card);
    }
    ProgressStep(GaugeProgress);
    MessagesProcess();
  }
  if (errors + notes != 0)
    InfoShow("Сообщения", "Закрыть", messages);
  pfr::PfrEnvelopeEnd(*this);
  if (FCancel) {
    LogWrite(0, "  Формирование сведений ОТМЕНЕНО");
    MsgCancelTextLast("Внимание", "Отмена", "\rФормирование сведений ОТМЕНЕНО!\r");
  }
  FBuildFinished = true;
  LogWrite(0, "  Формирование сведений завершено");
  // Calls the base done directly. The window closes with mrCancel whatever result was passed to
  // done during the build, since only the flag was kept.
  if (FCancel)
    TAdvFileWindow::done(mrCancel);
}

void TOutXml::InventoryWrite(int32_t Count) {
  const TAdvRequisites &r = Input.Requisites;
  // The pack as five characters, as in ИмяФайла and the saved name (fault mended: a longer
  // pack stood whole in the file and cut in its name, so the file named another than itself).
  pfrrecords::Inventory07Begin(
      *this, {r.Inn, r.Kpp, r.Egrn, r.Forma, r.Name, r.ShortName, r.RegNumber, r.Legal},
      pfr::PackNumberPad(StrTrim(r.Pack)), "АНКЕТА_ЗЛ", Count, DateText(Input.ReportDateYMD));
  LineAdd("</ВХОДЯЩАЯ_ОПИСЬ>");
}

// Prefix selects which address of the card is read: empty for the registration address, "П" for
// the actual one. Both are written with the same layout.
void TOutXml::AddressWrite(const TQuestionnaire &Card, const std::string &Prefix) {
  const TAddressParts a = QAddress(Card, Prefix);
  LineAdd("<ТипАдреса>РОССИЙСКИЙ</ТипАдреса>");
  Element("Индекс", a[2]);
  LineAdd("<РоссийскийАдрес>");
  // The named levels: their tag and the indices of name and abbreviation in the 21 parts;
  // the region is always written, the others only with a name.
  struct TLevel {
    const char *Tag;
    int Name, Abbrev;
  };
  static const TLevel levels[] = {{"Регион", 4, 5},
                                  {"Район", 7, 8},
                                  {"Город", 10, 11},
                                  {"НаселенныйПункт", 13, 14},
                                  {"Улица", 16, 17}};
  // The table order is the output order. An address with only a region and a street gives Регион
  // and then Улица, with nothing for the levels between.
  for (const TLevel &l : levels) {
    if (std::string(l.Tag) != "Регион" && a[l.Name].empty())
      continue;
    LineAdd(std::string("<") + l.Tag + ">");
    Element("ГеографическоеНазвание", a[l.Name]);
    Element("Сокращение", a[l.Abbrev]);
    LineAdd(std::string("</") + l.Tag + ">");
  }
  struct TNumbered {
    const char *Tag, *Abbrev;
    int Value;
  };
  // The abbreviations are fixed here, and only the numbers come from the address parts. With part
  // 18 as "5", part 19 empty and part 20 as "12", Дом and Квартира are written and Корпус is left
  // out.
  static const TNumbered numbered[] = {
      {"Дом", "№", 18}, {"Корпус", "КОРП.", 19}, {"Квартира", "КВ.", 20}};
  for (const TNumbered &b : numbered) {
    if (a[b.Value].empty())
      continue;
    LineAdd(std::string("<") + b.Tag + ">");
    Element("Сокращение", b.Abbrev);
    Element("Номер", a[b.Value]);
    LineAdd(std::string("</") + b.Tag + ">");
  }
  LineAdd("</РоссийскийАдрес>");
}

void TOutXml::QuestionnaireWrite(int32_t Number, const TQuestionnaire &Card) {
  auto v = [&](const char *Key) { return QValue(Card, Key); };
  LineAdd("<АНКЕТА_ЗЛ>");
  Element("НомерВпачке", StrOfInt(Number));
  LineAdd("<АнкетныеДанные>");
  LineAdd("<ФИО>");
  Element("Фамилия", v("ФАМ"));
  Element("Имя", v("ИМЯ"));
  Element("Отчество", v("ОТЧ"));
  LineAdd("</ФИО>");
  Element("Пол", SexLetter(v("ПОЛ")));
  Element("ДатаРождения", DateText(v("ДРЖ")));
  LineAdd("<МестоРождения>");
  LineAdd("<ТипМестаРождения>ОСОБОЕ</ТипМестаРождения>");
  // Only the first pair names its type; the braced ones after it take the type deduced from it, so
  // keep std::pair on whichever entry comes first. Parts with no value get no element.
  for (const auto &[tag, key] : {std::pair{"ГородРождения", "ПМПН"},
                                 {"РайонРождения", "ПМЙН"},
                                 {"РегионРождения", "ПМРН"},
                                 {"СтранаРождения", "ПМСН"}})
    if (!v(key).empty())
      Element(tag, v(key));
  LineAdd("</МестоРождения>");
  LineAdd("<АдресРегистрации>");
  AddressWrite(Card, "");
  LineAdd("</АдресРегистрации>");
  // The actual address is a whole optional block, governed by this one key rather than by whether
  // its parts are filled.
  if (!v("ПРИ").empty()) {
    LineAdd("<АдресФактический>");
    AddressWrite(Card, "П");
    LineAdd("</АдресФактический>");
  }
  Element("Телефон", v("ТЕЛ"));
  LineAdd("</АнкетныеДанные>");
  const TDocKind kind = DocKindOf(v("ДОК"), Input.Documents);
  const TSeriesParts series = SeriesSplit(v("СЕР"));
  LineAdd("<УдостоверяющийДокумент>");
  Element("ТипУдостоверяющего", kind.Kind);
  LineAdd("<Документ>");
  Element("НаименованиеУдостоверяющего", kind.Name);
  Element("СерияРимскиеЦифры", series.First);
  Element("СерияРусскиеБуквы", series.Second);
  Element("НомерУдостоверяющего", v("НОМ"));
  Element("ДатаВыдачи", DateText(v("ДВД")));
  Element("КемВыдан", v("КЕМ"));
  LineAdd("</Документ>");
  LineAdd("</УдостоверяющийДокумент>");
  Element("ДатаЗаполнения", DateText(FillDateYMD(v("ЗПЛ"), Input.ReportDateYMD)));
  LineAdd("</АНКЕТА_ЗЛ>");
}

// Follows the same rule as done: during a build it only raises the flag, and FileBuild closes the
// window once its loop has ended.
void TOutXml::BitBtnCancelClick() {
  if (FBuildFinished)
    TAdvFileWindow::done(mrCancel);
  else
    FCancel = true;
}

// A close asked for during the build is a cancel request: the build stops after the current
// questionnaire and closes the window itself.
void TOutXml::done(int Result) {
  if (FBuildFinished)
    TAdvFileWindow::done(Result);
  else
    FCancel = true;
}

// --- the flat file ---

TOutFile::TOutFile(QWidget *Owner) : TAdvFileWindow(Owner) {
  // Selects the DOS Cyrillic code page for the flat format.
  FileCodePage = TEFFileCodePage::Cp866;
}

void TOutFile::SaveDialogInit() {
  TAdvFileWindow::SaveDialogInit();
  const TAdvRequisites &r = Input.Requisites;
  FileName = pfrrecords::FlatSaveDialogSet(SaveDialog1, r.RegNumber, r.Pack, Input.DocumentFolder);
}

// Keeps the requested result for the end of the build instead of stopping it, so the remaining
// rows are still written. If several requests arrive, the last one counts.
void TOutFile::done(int Result) {
  if (FBuilding)
    FCloseAsked = Result;
  else
    TAdvFileWindow::done(Result);
}

void TOutFile::FileBuild() {
  using namespace pfrrecords;
  const TAdvRequisites &r = Input.Requisites;
  FBuilding = true;
  // -1 means that no close was requested; results from 0 upwards are taken as real requests.
  FCloseAsked = -1;
  struct TBuildEnd {
    TOutFile &Window;
    ~TBuildEnd() {
      // Must be cleared before done is called, or done would store the request again instead of
      // closing. The exchange also resets the stored result first, so one request closes the
      // window once. This runs after an exception too.
      Window.FBuilding = false;
      if (Window.FCloseAsked >= 0)
        Window.done(std::exchange(Window.FCloseAsked, -1));
    }
  } end{*this};
  LabelProgress->setText(CpToQt("Заголовок файла"));
  MessagesProcess();
  const int32_t n = LinesToWrite();
  LineAdd(Pfr0400Header(FlatProgram, FlatVersion));
  LineAdd(Pfr0400Insurer(r.RegNumber, r.Inn, r.Kpp, r.Name));
  LineAdd(Pfr0400Pack(r.Pack, "ОП61", Input.ReportDateYMD));
  LineAdd(Pfr0400DocKind("АНКТ", std::min(Input.DocumentCount, PackDocumentsMax)));
  ProgressStep(GaugeProgress);
  TQuestionnaire card;
  for (int32_t i = 1; i <= n; ++i) {
    LabelProgress->setText(CpToQt(StrOfInt(i) + "/" + StrOfInt(n)));
    MessagesProcess();
    // A row without a card adds no record but still advances the progress bar.
    if (CardRead(i - 1, card) == TLineRead::Card)
      LineAdd(QuestionnaireRecord(i, card));
    ProgressStep(GaugeProgress);
    MessagesProcess();
  }
}

std::string TOutFile::QuestionnaireRecord(int32_t Number, const TQuestionnaire &Card) {
  auto v = [&](const char *Key) { return QValue(Card, Key); };
  const TDocKind kind = DocKindOf(v("ДОК"), Input.Documents);
  const TSeriesParts series = SeriesSplit(v("СЕР"));
  pfrrecords::TPfr0400Record r("АНКТ");
  // Fields are told apart by position, so the order of this chain is the record layout. Empty
  // values are still appended, because dropping one would shift all that follow; for the same
  // reason the second address is added without the condition the XML applies.
  r.Bare(StrOfInt(Number))
      .Date(FillDateYMD(v("ЗПЛ"), Input.ReportDateYMD))
      .Text(v("ФАМ"))
      .Text(v("ИМЯ"))
      .Text(v("ОТЧ"))
      .Text(SexLetter(v("ПОЛ")))
      .Text("СТАНДАРТ")
      .Date(v("ДРЖ"))
      .Bare("0")
      .Bare("0")
      .Bare("0")
      .Text("СТАНДАРТ")
      .Text(v("ПМПН"))
      .Text(v("ПМЙН"))
      .Text(v("ПМРН"))
      .Empty(2)
      .Text(kind.Kind)
      .Text(kind.Name)
      .Text(series.First)
      .Text(series.Second)
      .Bare(v("НОМ"))
      .Date(v("ДВД"))
      .Text(v("КЕМ"))
      .Text(pfrrecords::AddressFlatLine(QAddress(Card, "")))
      .Text(pfrrecords::AddressFlatLine(QAddress(Card, "П")))
      .Text(v("ТЕЛ"));
  return r.Line();
}

} // namespace adv1
