/*
 * Builds the exchange file's names, envelope and element values, and runs the window that writes
 * it. FileBuild calls the writer's BodyBuild, which sets FileName and then adds the lines, for a
 * pack usually through PackBegin, RowDone and PackWrite. The flags FBuilding and FCancel link the
 * build with done: a close during the build is only noted, and FileBuild closes the window at its
 * end.
 */
#include "forms/pfr/common/PfrXml.h"

#include "forms/common/XmlStyles.h"
#include "forms/pfr/common/PfrCodes.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>

namespace pfr {

namespace {

// Padding and then taking the last four characters fixes the year's length both ways: "13" becomes
// "0013" and "12013" becomes "2013". RegNumber and Pack go in untouched.
std::string FileNameOfText(const std::string &Year, const std::string &RegNumber,
                           const std::string &Pack) {
  return "PFR-700-Y-" + StrRight(StrPadLeft(StrTrim(Year), '0', 4), 4) + "-ORG-" + RegNumber +
         "-DCK-" + Pack + "-DPT-000000-DCK-00000.XML";
}

std::string FileNameOf(const std::string &Year, const std::string &RegNumber,
                       const std::string &Pack) {
  return FileNameOfText(Year, RegNumber, PackNumberTextFormat(Pack));
}

// The frame's lines before the body: level, kind and text, as the format describes them.
enum class TLine { Start, Leaf, End };
// Value is read only for a Leaf; the Start and End rows leave it empty.
struct TFrameLine {
  int Level;   // with an unindented header every level is 0
  bool Header; // a child of the file header
  TLine Kind;
  const char *Name;
  const char *Value; // of a leaf; null: the envelope's own value
};
// clang-format off
const TFrameLine HeaderLines[] = {
    {0, false, TLine::Start, "ЗаголовокФайла", ""},
    {2, true,  TLine::Leaf,  "ВерсияФормата", "07.00"},
    {2, true,  TLine::Leaf,  "ТипФайла", "ВНЕШНИЙ"},
    {2, true,  TLine::Start, "ПрограммаПодготовкиДанных", ""},
    {4, true,  TLine::Leaf,  "НазваниеПрограммы", nullptr},
    {4, true,  TLine::Leaf,  "Версия", nullptr},
    {2, true,  TLine::End,   "ПрограммаПодготовкиДанных", ""},
    {2, true,  TLine::Leaf,  "ИсточникДанных", "СТРАХОВАТЕЛЬ"},
    {0, false, TLine::End,   "ЗаголовокФайла", ""},
};
// clang-format on

} // namespace

// The year is not brought to four digits here, so the caller has to pass it complete.
std::string PfrCalcFileName(const std::string &Year, const std::string &RegNumber,
                            const std::string &Pack) {
  return "PFR-700-Y-" + StrTrim(Year) + "-ORG-" + StrTrim(RegNumber) + "-DCK-" +
         PackNumberTextFormat(Pack) + "-DPT-000000-DCK-00000.XML";
}

std::string PfrPackFileName(const std::string &Year, const std::string &RegNumber,
                            const std::string &Pack) {
  return FileNameOf(Year, RegNumber, Pack);
}

std::string PfrPackFileNameAsTyped(const std::string &Year, const std::string &RegNumber,
                                   const std::string &Pack) {
  return FileNameOfText(Year, RegNumber, Pack);
}

// A year "13" stays "13" here, where PfrPackFileName makes it "0013".
std::string PfrPackFileNameYearTrimmed(const std::string &Year, const std::string &RegNumber,
                                       const std::string &Pack) {
  return "PFR-700-Y-" + StrTrim(Year) + "-ORG-" + RegNumber + "-DCK-" + PackNumberPad(Pack) +
         "-DPT-000000-DCK-00000.XML";
}

// The three lines before the loop, the nine rows of HeaderLines and the pack tag make the 13
// lines. FileName is written into the file as well, so it must be final before this call.
void PfrEnvelopeBegin(TFormEFFile &Window, const TPfrEnvelope &Envelope,
                      const std::string &FileName) {
  Window.LineAdd(Envelope.Declaration);
  Window.TagAdd(0,
                std::string("ФайлПФР") +
                    (Envelope.Xmlns ? std::string(" xmlns=\"") + PfrXmlNamespace + "\"" : ""),
                false);
  Window.ElementAdd(0, "ИмяФайла", FileName);
  for (const TFrameLine &line : HeaderLines) {
    // Without indentation "Версия" drops from level 4 to 0; the header's own tags are at 0 in both
    // cases.
    const int level = line.Header && !Envelope.HeaderIndented ? 0 : line.Level;
    const std::string name = line.Name;
    switch (line.Kind) {
    case TLine::Start:
    case TLine::End:
      Window.TagAdd(level, name, line.Kind == TLine::End);
      break;
    case TLine::Leaf:
      // A null Value means the program's name for that one element and the version for any other,
      // so a further null row would need its own case here.
      Window.ElementAdd(level, name,
                        line.Value                    ? std::string(line.Value)
                        : name == "НазваниеПрограммы" ? Envelope.Program
                                                      : Envelope.Version);
      break;
    }
  }
  Window.TagAdd(0, "ПачкаВходящихДокументов " + Envelope.PackAttrs, false);
}

void PfrEnvelopeEnd(TFormEFFile &Window) {
  // The end tag takes the bare name: the attributes that PfrEnvelopeBegin adds belong to the start
  // tag only.
  Window.TagAdd(0, "ПачкаВходящихДокументов", true);
  Window.TagAdd(0, "ФайлПФР", true);
}

std::string PfrTrimmed(const std::string &Text) { return StrTrim(Text); }

std::string PfrUpper(const std::string &Text) { return StrToUpper(Text); }

// Everything after the second blank stays in the third part: "a b c d" gives "A", "B" and "C D". A
// single word fills only the first part.
std::array<std::string, 3> PfrNameSplit(const std::string &Name) {
  const size_t first = Name.find(' ');
  if (first == std::string::npos)
    return {PfrUpper(Name), "", ""};
  const size_t second = Name.find(' ', first + 1);
  if (second == std::string::npos)
    return {PfrUpper(Name.substr(0, first)), PfrUpper(Name.substr(first + 1)), ""};
  return {PfrUpper(Name.substr(0, first)), PfrUpper(Name.substr(first + 1, second - first - 1)),
          PfrUpper(Name.substr(second + 1))};
}

std::string PfrMoney(const std::string &Text) { return StrOfFloat(2, FloatOfStr(Text)); }

// The amount is brought to two decimals first, so 0.001 counts as zero.
bool AmountNonZero(const std::string &Amount) { return NumStrNonZero(PfrMoney(Amount)); }

std::string PfrShare(const std::string &Text) { return StrOfFloat(5, FloatOfStr(Text)); }

std::string PfrCount(const std::string &Text) { return StrOfInt(IntOfStr(Text)); }

// "7" gives "007", and a longer number keeps its last three digits: "1234" gives "234".
std::string PfrNumberOfThree(const std::string &Text) {
  return StrRight(StrPadLeft(PfrCount(Text), '0', 3), 3);
}

std::string PfrPeriodForm(const std::string &Period) { return StrOfInt(IntOfStr(Period) % 12); }

std::string PfrDate(const std::string &YMD, const std::string &Default) {
  return YMDToDateText(YMD, Default);
}

void PfrMoneyIfNotZero(TFormEFFile &Window, int Level, const std::string &Name,
                       const std::string &Text) {
  // The test looks at the stored text, not at its two-decimal form as AmountNonZero does.
  if (!NumStrIsZero(Text))
    Window.ElementAdd(Level, Name, PfrMoney(Text));
}

TFormPfrXml::TFormPfrXml(QWidget *Owner) : TFormEFFile(Owner) { MemoFile->setReadOnly(true); }

void TFormPfrXml::FileBuild() {
  FBuilding = true;
  FCancel = false;
  FLogged = false;
  // Clears the flag even if BodyBuild throws; were it left set, done would go on noting cancels
  // and never close the window.
  struct TBuildEnd {
    bool &Building;
    ~TBuildEnd() { Building = false; }
  } end{FBuilding};
  BodyBuild();
  // The cancel's log line comes before its box, the end's after it.
  if (FCancel) {
    if (FLogged)
      LogWrite(0, "  Формирование сведений ОТМЕНЕНО");
    // FBuilding is still set while the box is up, so a close asked for meanwhile does not close
    // the window under it.
    MsgCancelTextLast("Внимание", "Отмена", "\rФормирование сведений ОТМЕНЕНО!\r");
  }
  FBuilding = false;
  if (FLogged)
    LogWrite(0, FLead + "Формирование сведений завершено");
  // Calls the base directly, because the cancel has already been noted and shown.
  if (FCancel)
    TFormEFFile::done(mrCancel);
}

// FLead is read only when FLogged is set, so the two are set together here.
void TFormPfrXml::BuildStartLog(const std::string &Lead) {
  FLead = Lead;
  FLogged = true;
  LogWrite(0, Lead + "Формирование сведений...");
}

// Line counts from 0: the first of 12 rows shows "1 / 12". Handling pending events is what lets a
// close reach done while the build is still running.
void TFormPfrXml::RowDone(int Line, int Lines) {
  GaugeProgress->setValue(GaugeProgress->value() + 1);
  LabelProgress->setText(CpToQt(StrOfInt(Line + 1) + " / " + StrOfInt(Lines)));
  QCoreApplication::processEvents();
}

void TFormPfrXml::PackBegin(const std::string &Lead) {
  BuildStartLog(Lead);
  LabelProgress->setText(CpToQt("Заголовок файла"));
  QCoreApplication::processEvents();
}

// BodyBuild must have set FileName before this, since the envelope writes it into the file.
void TFormPfrXml::PackWrite(const TPfrEnvelope &Envelope, const TXmlTable &Table,
                            const TXmlData &Data) {
  PfrEnvelopeBegin(*this, Envelope, FileName);
  XmlTableWrite(*this, Table, Data);
  PfrEnvelopeEnd(*this);
}

void TFormPfrXml::SaveDialogInit() {
  // The base goes first, so that the settings below are the ones that remain.
  TFormEFFile::SaveDialogInit();
  SaveDialog1.Filter = "(PFR*.*) ПФР отчеты|PFR*.*|(*.*) Все файлы|*.*";
  SaveDialog1.InitialDir = DocumentFolder;
  SaveDialog1.FileName = FileName;
}

bool TFormPfrXml::FileSave(const std::vector<std::string> &Strings, bool ShowDone) {
  // The name carries the registration number as typed: a separator in it would write the
  // file into another folder than the one chosen (an unsafe name), so it is refused.
  if (FileName.find_first_of("/\\") != std::string::npos) {
    MsgCancelTextLast("Внимание!", "Закрыть",
                      "\rИмя файла содержит \"/\" или \"\\\":\r\"" + FileName +
                          "\"\r\rФайл не может быть записан.\rИсправьте регистрационный номер.\r");
    return false;
  }
  return TFormEFFile::FileSave(Strings, ShowDone);
}

// During a build this only leaves a request, which FileBuild acts on after BodyBuild returns.
// FileBuild clears FCancel at its start, so a request does not carry over into another build.
void TFormPfrXml::done(int Result) {
  FCancel = true;
  if (!FBuilding)
    TFormEFFile::done(Result);
}

} // namespace pfr
