#include "forms/ndfl2/common/CertFile.h"

#include "forms/common/XmlStyles.h"
#include "forms/ndfl2/common/CertWalk.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/FormP050Job.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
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
#include <QTimer>
#include <map>
#include <set>
#include <utility>

namespace ndfl2 {

namespace {

void GaugeStep(QProgressBar *Gauge) {
  Gauge->setValue(Gauge->value() + 1);
  QCoreApplication::processEvents();
}

} // namespace

TFormCertFile::TFormCertFile(TFormP050 &List, std::string Program, std::string Format,
                             TCertFileOptions Options)
    : TFormEFFile(&List, Options.AttrLines ? TLineMode::OwnUnderHead : TLineMode::Current),
      List(List), Program(std::move(Program)), Format(std::move(Format)), Options(Options) {
  setObjectName(QStringLiteral("FormP050File"));
  BitBtnCancel->setText(CpToQt("&Отменить"));
  HintSet(BitBtnCancel, "Отменить формирование файла");
  MemoFile->setReadOnly(true);
}

TFormCertFile::~TFormCertFile() = default;

TFormP050Job &
TFormCertFile::CheckEditor(const std::function<std::unique_ptr<TFormP050Job>()> &Make) {
  if (!FCheckEditor)
    FCheckEditor = Make();
  return *FCheckEditor;
}

void TFormCertFile::FormCloseQuery(bool &CanClose) { CanClose = !Building; }

void TFormCertFile::BitBtnCancelClick() {
  if (Building)
    CancelRequested = true;
}

void TFormCertFile::SaveDialogInit() {
  TFormEFFile::SaveDialogInit();
  SaveDialog1.Filter = "(*.xml) Файлы отчетности|*.xml|(*.*) Все файлы|*.*";
  SaveDialog1.InitialDir = List.Globals.PathJob;
  SaveDialog1.DefaultExt = "xml";
  SaveDialog1.FileName = List.Globals.FileXml;
}

void TFormCertFile::ProgressReset() {
  TFormEFFile::ProgressReset();
  GaugeProgress->setMaximum(List.View->ListBox->Lines.Count() + 1);
}

int TFormCertFile::ModalShow() {
  List.View->TimerDisable();
  int result = mrCancel;
  if (!Options.CardsHeld)
    result = TFormEFFile::ModalShow();
  else {
    FPeople = std::make_unique<TLxBase>();
    FPeople->FileNameSet(List.View->Use().FileName());
    if (FPeople->BaseOpen()) {
      result = TFormEFFile::ModalShow();
      FPeople->BaseClose();
    }
    FPeople.reset();
  }
  List.View->TimerEnable();
  return result;
}

bool TFormCertFile::CancelCheck() {
  if (CancelRequested && MsgOKCancel("Внимание!", "\rПродолжить формирование или отменить?\r",
                                     "Продолжить", "Отменить") == 1)
    CancelRequested = false;
  return CancelRequested;
}

namespace {

// The first certificate of every number, answered in place of a walk through the file for
// each; the use's own search again once the build ends.
// Held: the file the window holds, whose walk also takes the first card of each of Codes.
class TNumberOwners {
public:
  TNumberOwners(TLxBUseIt &Use, TLxBase *Held, const std::vector<std::string> &Codes,
                TCardsOfCodes &Cards)
      : Use(Use), Saved(Use.OnCodeOfValueDefFind) {
    TLxBase own;
    TLxBase &base = Held ? *Held : own;
    if (!Held) {
      own.FileNameSet(Use.FileName());
      Cards = CardsOfCodes(Use, Codes);
    }
    const std::set<std::string> wanted(Codes.begin(), Codes.end());
    if (Held || own.BaseOpen()) {
      for (bool more = base.RecordGo(Use.SysRecordCount) && base.RecordNext(); more;
           more = base.RecordNext()) {
        if (!base.View())
          continue;
        const std::string code = base.FieldGet("К", "");
        if (!code.empty())
          Owners.emplace(base.FieldGet("ФН", ""), code);
        if (Held && wanted.count(code) && !Cards.count(code)) {
          auto card = std::make_unique<TLxBInfo>();
          card->ItemsCopyFrom(base);
          Cards.emplace(code, std::move(card));
        }
      }
      if (!Held)
        own.BaseClose();
    }
    Use.OnCodeOfValueDefFind = [this](int32_t Kind, const std::string &Key,
                                      const std::string &Value, const std::string &Default,
                                      std::string &Code) {
      if (Key != "ФН")
        return this->Use.CodeOfValueDefFind(Kind, Key, Value, Default, Code);
      const auto it = Value.empty() ? Owners.end() : Owners.find(Value);
      Code = it == Owners.end() ? Default : it->second;
      return it != Owners.end();
    };
  }
  ~TNumberOwners() { Use.OnCodeOfValueDefFind = Saved; }
  TNumberOwners(const TNumberOwners &) = delete;
  TNumberOwners &operator=(const TNumberOwners &) = delete;

private:
  TLxBUseIt &Use;
  decltype(TLxBUseIt::OnCodeOfValueDefFind) Saved;
  std::map<std::string, std::string> Owners;
};

} // namespace

void TFormCertFile::FileBuild() {
  Building = true;
  // The window may close again however the build ends, by an error too: else it would refuse
  // every close.
  struct TBuildEnd {
    bool &Building;
    ~TBuildEnd() { Building = false; }
  } end{Building};
  CancelRequested = false;
  Errors = Warnings = 0;
  Messages.clear();
  LabelProgress->setText(CpToQt("Служебная часть"));
  HeadWrite();
  GaugeStep(GaugeProgress);
  // A format without an envelope of its own counts its head alone as one step.
  const auto beforeEnvelope = std::pair{Lines.size(), CurrentLine};
  EnvelopeWrite();
  if (beforeEnvelope != std::pair{Lines.size(), CurrentLine})
    GaugeStep(GaugeProgress);

  // The progress counts the list's lines; each certificate is written once, at its first line:
  // a sort by rate or sum may part its lines, and a certificate written at each would give the
  // file two documents of one number.
  const std::vector<std::string> lines = CertificateLineCodes(*List.View);
  const std::vector<std::string> codes = CertificatesInOrder(*List.View);
  // The check of every certificate asks who holds its number: the numbers are read once.
  TCardsOfCodes cards;
  const TNumberOwners owners(List.View->Use(), FPeople.get(), codes, cards);
  const std::string count = StrOfInt(int32_t(lines.size()));
  std::set<std::string> seen;
  bool lost = false, stopped = false;
  for (size_t i = 0; i < lines.size() && !stopped; ++i) {
    LabelProgress->setText(CpToQt(StrOfInt(int32_t(i + 1)) + "/" + count + " Ошибок:" +
                                  StrOfInt(Errors) + " Сообщений:" + StrOfInt(Warnings)));
    QCoreApplication::processEvents();
    if (CancelCheck())
      break;
    TLxBase card;
    TCertCheck check{};
    bool checked = false;
    const auto found = cards.find(lines[i]);
    if (found != cards.end())
      card.ItemsCopyFrom(*found->second);
    if (lines[i].empty() || !seen.insert(lines[i]).second) {
      // A line of a certificate already written, or of none, adds nothing.
    } else if (found == cards.end()) {
      // A card that cannot be read is named and fails the build (house decision 7).
      Messages.push_back("  Ошибка! Справка " + StrOfInt(int32_t(seen.size())) + " списка (код " +
                         lines[i] + ") не прочитана и не вошла в файл");
      ++Errors;
      lost = true;
    } else {
      CertIndex = seen.size() - 1; // the certificate's place among the certificates
      check = CertificateCheck(card);
      checked = true;
      if (check.Errors && InfoSizedAsk("Промежуточные сообщения", "Продолжить", "Прервать",
                                       Options.BoxWidth, Options.BoxHeight, "", Messages) != 1) {
        stopped = true;
        break;
      }
      CertificateWrite(card);
    }
    GaugeStep(GaugeProgress);
    if (CancelCheck())
      break;
    // A certificate counts once the build has gone past it: not the one it stopped at. Once
    // also when it shows on several lines: counted again at each, a certificate of two rates
    // would be told as two with errors (a fault mended).
    if (checked) {
      Errors += check.Errors ? 1 : 0;
      Warnings += check.Warnings ? 1 : 0;
    }
  }
  TagAdd(0, Options.Root, true);
  FCheckEditor.reset();

  if (Options.ClosingBoxes && Errors > 0)
    MsgOKTextLast("Внимание!", "Продолжить",
                  "\rВ процессе формирования обнаружены\rОШИБКИ!\r\rОшибки требуется "
                  "исправить,\rиначе отчет НЕ будет принят!\r");
  else if (Options.ClosingBoxes && Warnings > 0)
    MsgOKTextLast(
        "Внимание!", "Продолжить",
        "\rВ процессе формирования получены\rПРЕДУПРЕЖДЕНИЯ.\r\rНедочеты, обозначенные словом "
        "\"Исправить\",\rдолжны быть устранены,\rиначе отчет НЕ будет принят.\r\rПредупреждения, "
        "обозначенные словом\r\"Сообщение\", указаны для сведения,\rих можно пропустить, но "
        "ТОЛЬКО при абсолютной\rуверенности в правильности таких действий.\r");
  if (!Messages.empty())
    InfoSizedShow("Итоговые сообщения", "Закрыть", Options.BoxWidth, Options.BoxHeight, "",
                  Messages);
  const bool cancelled = CancelRequested;
  if (cancelled) {
    LogWrite(0, "  Формирование сведений ОТМЕНЕНО");
    MsgCancelTextLast("Внимание", "Отмена", "\rФормирование сведений ОТМЕНЕНО!\r");
  }
  // House decision 7: a file without all its certificates must not reach the tax office. A
  // cancelled build closes its window unsaved once its box is told: no failure box follows it.
  if (cancelled)
    QTimer::singleShot(0, this, [this] { done(mrCancel); });
  else if (stopped)
    BuildRefused = "Формирование прервано: в файл вошли не все справки.";
  else if (lost)
    BuildRefused = "Не все справки прочитаны: в файл вошли не все справки.";
}

void TFormCertFile::HeadWrite() {
  const THeadVarNdfl2 &g = List.Globals;
  LineAdd(Options.Declaration ? Options.Declaration : XmlDeclBlankBefore);
  TagBegin(0, Options.Root);
  AttrAdd(0, "ИдФайл", g.FileXmlStem);
  AttrAdd(0, "ВерсПрог", Program);
  AttrAdd(0, "ВерсФорм", Format);
  TagEnd(0, "");
}

void TFormCertFile::AttrAddTrim(const std::string &Name, const std::string &Value) {
  AttrAdd(0, Name, StrTrim(Value));
}

void TFormCertFile::AttrAddOpt(const std::string &Name, const std::string &Value) {
  const std::string text = StrTrim(Value);
  if (!text.empty())
    AttrAdd(0, Name, text);
}

void TFormCertFile::AttrAddDate(const std::string &Name, const std::string &Ymd) {
  const std::string ymd = StrTrim(Ymd);
  const std::string shown = YMDToDateText(ymd, "");
  AttrAdd(0, Name,
          !shown.empty()                 ? shown
          : Options.InvalidDatesAsStored ? ymd
                                         : YMDToDateTextRaw(ymd));
}

void TFormCertFile::AttrAddSum2(const std::string &Name, const std::string &Value) {
  AttrAdd(0, Name, StrOfFloat(2, FloatOfStr(StrTrim(Value))));
}

void TFormCertFile::AttrAddSum0(const std::string &Name, const std::string &Value) {
  AttrAdd(0, Name, StrOfFloat(0, FloatOfStr(StrTrim(Value))));
}

void TFormCertFile::FioAdd(int Level, const std::string &Tag, const std::string &Surname,
                           const std::string &Name, const std::string &Patronymic) {
  TagBegin(Level, Tag);
  AttrAddTrim("Фамилия", Surname);
  AttrAddTrim("Имя", Name);
  AttrAddOpt("Отчество", Patronymic);
  TagEnd(Level, "/");
}

void TFormCertFile::NoticeAdd(int Level, const std::string &Tag, const std::string &Number,
                              const std::string &Ymd, const std::string &Office) {
  TagBegin(Level, Tag);
  AttrAddTrim("НомерУвед", Number);
  AttrAddDate("ДатаУвед", Ymd);
  AttrAddTrim("ИФНСУвед", Office);
  TagEnd(Level, "/");
}

} // namespace ndfl2
