/*
 * Supplies the common pieces of ЭДПФР files and the window that builds them. The functions make
 * the root and service rows, put the service values under the keys those rows name, and turn
 * dates, registration numbers and versions into the texts the file needs. TSpisXml runs a supplied
 * write function over itself, with a gauge and a cancel request that is only acted on once that
 * function has returned.
 */
#include "forms/pfr/common/EdPfr.h"

#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QDateTime>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <utility>

namespace pfr {

const TXmlStyle EdPfrStyle{XmlDeclUtf8, TEFFileCodePage::Utf8Bom};

// A namespace marked OnHost gets the common host in front of its path; any other is written as its
// path alone.
TXmlRow EdPfrRoot(const TEdPfrForm &Form) {
  TXmlRow root{0, "ЭДПФР"};
  for (const TEdPfrNamespace &n : Form.Namespaces)
    root.Attrs.push_back({n.Attr, (n.OnHost ? std::string(NamespaceHost) : std::string()) + n.Path,
                          TXmlRule::Fixed});
  return root;
}

// The last field of each row is the key its value is looked up by. EdPfrServicePut fills the same
// three keys, so a row added here needs a value there.
std::vector<TXmlRow> EdPfrServiceRows() {
  return {
      {2, "СлужебнаяИнформация"},
      {4, EdPfrKeyGuid, {}, {}, {}, EdPfrKeyGuid},
      {4, EdPfrKeyDateTime, {}, {}, {}, EdPfrKeyDateTime},
      {4, EdPfrKeyProgram, {}, {}, {}, EdPfrKeyProgram},
  };
}

void EdPfrServicePut(TXmlData &Data, const TEdPfrService &Service) {
  Data.Values[EdPfrKeyGuid] = StrTrim(Service.Guid);
  Data.Values[EdPfrKeyDateTime] = EdPfrDateTime(Service.DateText, Service.Time);
  Data.Values[EdPfrKeyProgram] = EdPfrProgram(Service.Module, Service.Version);
}

// Text the date helper turns into nothing is cut by position as dd.mm.yyyy, without a check:
// positions 6, 3 and 0 of "05.03.2013" give "2013-03-05". Empty text gives "--".
std::string EdPfrDate(const std::string &DateText) {
  const std::string text = StrTrim(DateText);
  const std::string date = DateTextWithSeparator(text, "-", "");
  if (!date.empty())
    return date;
  // The bounds test matters because substr throws when the start lies beyond the end of the text.
  auto part = [&text](size_t From, size_t Count) {
    return From < text.size() ? text.substr(From, Count) : std::string();
  };
  return part(6, 4) + "-" + part(3, 2) + "-" + part(0, 2);
}

std::string EdPfrDateTime(const std::string &DateText, const std::string &Time) {
  return EdPfrDate(DateText) + "T" + Time + EdPfrOffset;
}

// Uses a fixed offset from UTC, so the result does not depend on the computer's time zone.
// EdPfrDateTime appends EdPfrOffset as text, and the two constants must describe the same offset.
TEdPfrMoment EdPfrMomentAt(int64_t UtcSeconds) {
  const QDateTime at =
      QDateTime::fromSecsSinceEpoch(UtcSeconds, Qt::OffsetFromUTC, int(EdPfrOffsetSeconds));
  return {QtToCp(at.toString(QStringLiteral("dd.MM.yyyy"))),
          QtToCp(at.toString(QStringLiteral("hh:mm:ss")))};
}

// Turns "012345678901" into "012-345-678901" and leaves a number already in that form as it is.
// Anything else comes back trimmed but otherwise unchanged, so the result alone does not prove the
// number good.
std::string PfrRegNumDashed(const std::string &RegNum) {
  const std::string text = StrTrim(RegNum);
  const std::string digits = StrCharsKeep(text, "0123456789");
  const bool plain = text == digits;
  // The length is tested first, which keeps the indexing and substr calls in range. Comparing the
  // rest with the digits rules out other characters between the dashes.
  const bool dashed = text.size() == 14 && text[3] == '-' && text[7] == '-' &&
                      text.substr(0, 3) + text.substr(4, 3) + text.substr(8) == digits;
  if (digits.size() != 12 || !(plain || dashed))
    return text;
  return digits.substr(0, 3) + "-" + digits.substr(3, 3) + "-" + digits.substr(6);
}

// Fourteen characters with two dashes in place and twelve digits leave no room for anything else.
bool PfrRegNumValid(const std::string &RegNum) {
  const std::string dashed = PfrRegNumDashed(RegNum);
  return dashed.size() == 14 && dashed[3] == '-' && dashed[7] == '-' &&
         StrCharsKeep(dashed, "0123456789").size() == 12;
}

TEdPfrMoment EdPfrNow() { return EdPfrMomentAt(QDateTime::currentSecsSinceEpoch()); }

std::string EdPfrProgram(const std::string &Module, const std::string &Version) {
  // Eight characters are needed for the three cuts: "20130401" becomes "2013.04.01".
  const std::string v = StrPadLeft(Version, ' ', 8);
  return "ТОЛМ: " + Module + " (" + v.substr(0, 4) + "." + v.substr(4, 2) + "." + v.substr(6, 2) +
         ")";
}

std::string EdPfrFileName(const std::string &RegNum, const std::string &PfrCode,
                          const std::string &FilePart, const std::string &DateText,
                          const std::string &Guid) {
  const std::string date = DateTextToYMD(StrTrim(DateText), YMDToday(""));
  return "ПФР_" + StrTrim(RegNum) + "_" + StrTrim(PfrCode) + "_" + FilePart + "_" + date + "_" +
         StrTrim(Guid) + ".XML";
}

TSpisXml::TSpisXml(QWidget *Owner, std::string FileName, std::string Folder, int Persons,
                   TWrite Write, int Parts)
    : TFormEFFile(Owner), FFileName(std::move(FileName)), FFolder(std::move(Folder)),
      FPersons(Persons), FWrite(std::move(Write)), FParts(Parts) {
  setObjectName(QStringLiteral("SpisXml"));
  MemoFile->setReadOnly(true);
  FileCodePage = EdPfrStyle.CodePage;
}

// A close outside a build also sets the request, which FileBuild clears when it starts.
void TSpisXml::FormCloseQuery(bool &CanClose) {
  // While the lines are built a close is a request to cancel the build. It is held off until
  // the build ends (its last step closes the window): a Qt dialog closed at once would end its
  // modal run under the build still writing into it.
  FCancelAsked = true;
  CanClose = FMayClose;
}

void TSpisXml::BitBtnCancelClick() {
  if (!FMayClose)
    FCancelAsked = true;
}

void TSpisXml::SaveDialogInit() {
  TFormEFFile::SaveDialogInit();
  SaveDialog1.FileName = FFileName;
  SaveDialog1.Filter = "(ПФР*.*) ПФР отчеты|ПФР*.*|(PFR*.*) ПФР отчеты|PFR*.*|(*.*) Все файлы|*.*";
  SaveDialog1.InitialDir = FFolder;
}

void TSpisXml::ProgressReset() {
  TFormEFFile::ProgressReset();
  // The gauge has one unit per person and one per part, set after the base's reset.
  GaugeProgress->setRange(0, FPersons + FParts);
}

void TSpisXml::MessagesLet() { ProcessMessages(); }

void TSpisXml::FileBuild() {
  LogWrite(0, "  Формирование сведений...");
  FMayClose = false;
  // Both flags are set before messages are let through, or a cancel arriving at that moment would
  // be lost.
  FCancelAsked = false;
  LabelProgress->setText(CpToQt("Заголовок файла"));
  MessagesLet();
  // The guard restores the flag even when FWrite throws; otherwise the window could no longer be
  // closed.
  struct TMayClose {
    bool &Flag;
    ~TMayClose() { Flag = true; }
  } mayClose{FMayClose};
  if (FWrite)
    FWrite(*this);
  // The guard acts only on leaving the function, so the flag is set here already for the message
  // and done() below.
  FMayClose = true;
  if (FCancelAsked) {
    LogWrite(0, "  Формирование сведений ОТМЕНЕНО");
    MsgCancelTextLast("Внимание", "Отмена", "\rФормирование сведений ОТМЕНЕНО!\r");
  }
  LogWrite(0, "  Формирование сведений завершено");
  if (FCancelAsked)
    done(mrCancel);
}

} // namespace pfr
