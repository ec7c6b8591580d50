/*
 * Turns stored field texts into the attributes of a Form-4 XML file and drives the window that
 * builds it. Each attribute factory returns a TXmlAttr whose Of callback fetches its value by key,
 * decides whether the attribute is written at all, and converts the text. Nothing is converted
 * when a table is put together: the callbacks run while XmlTableWrite walks the edition's rows
 * inside TSpisXml::FileBuild. Amounts therefore follow the number rules in force at that moment,
 * which FileBuild sets for its own duration. Label and step rows in the same table move the
 * progress display and let the window take clicks.
 */
#include "forms/fss/common/F4Report.h"

#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTimer>
#include <algorithm>

namespace fss {

// Read trimmed, as every value of the file: read as it stands, a blank typed before a number
// would write 0 in place of the number the window shows.
std::string IntTextOf(const std::string &Text) { return StrOfInt(IntOfStr(StrTrim(Text))); }

// N is a least width: "7" with N = 3 gives "007".
std::string IntTextPadOf(const std::string &Text, int N) {
  return StrPadLeft(IntTextOf(Text), '0', N);
}

namespace {
const TLxNumRules *NumRulesInUse = &NumRulesStandard;
} // namespace

const TLxNumRules &F4NumRules() { return *NumRulesInUse; }

// Puts Num in force until this object dies, then the rules found here come back, so nested uses
// must end in reverse order. Only the address is kept: Num has to outlive the object.
TF4NumRulesUse::TF4NumRulesUse(const TLxNumRules &Num) : FPrevious(NumRulesInUse) {
  NumRulesInUse = &Num;
}
TF4NumRulesUse::~TF4NumRulesUse() { NumRulesInUse = FPrevious; }

// The minus of a value rounded to 0 stays only where the rules write it ("-0.00").
std::string DecTextOf(const std::string &Text, int N, const TLxNumRules &Num) {
  return Num.StrOfFloat(N, Num.FloatOfStr(StrTrim(Text)));
}

// The rules are looked up at each call, so a writer made long before the build still follows the
// edition being built.
std::string DecTextOf(const std::string &Text, int N) { return DecTextOf(Text, N, F4NumRules()); }

std::string SumTextOf(const std::string &Text) { return DecTextOf(Text, 2); }

namespace {

// Count characters of Text from the 0-based From, fewer where the text ends before them.
std::string Chars(const std::string &Text, size_t From, size_t Count) {
  // substr throws when From lies beyond the end, so a short or empty text gives an empty part
  // instead.
  return From < Text.size() ? Text.substr(From, Count) : std::string();
}

} // namespace

// Both take the characters by their places as they stand, blanks too: no date is checked.
std::string IsoDateOfYMD(const std::string &Text) {
  // "20120315" gives "2012-03-15"; an empty text gives "--", which the NonEmpty writers avoid by
  // leaving the attribute out.
  return Chars(Text, 0, 4) + "-" + Chars(Text, 4, 2) + "-" + Chars(Text, 6, 2);
}

// "15.03.2012" gives "2012-03-15"; the separators at places 2 and 5 are skipped whatever they are.
std::string IsoDateOfDMY(const std::string &Text) {
  return Chars(Text, 6, 4) + "-" + Chars(Text, 3, 2) + "-" + Chars(Text, 0, 2);
}

namespace {

using TConvert = std::string (*)(const std::string &);
// The case in which an attribute is left out: in none, when the trimmed value is empty, when it is
// zero, or when the field holds not even a blank.
enum class TLeave { Never, Empty, Zero, Untyped };

// The common base of nearly all writers: Leave is tested first, and Of gets the trimmed value only
// if the attribute stays. The callback returns false to leave the attribute out, with Value
// untouched.
TXmlAttr AttrOf(std::string Name, std::string Key,
                std::function<std::string(const std::string &)> Of, TLeave Leave) {
  TXmlAttr a{.Name = std::move(Name), .Key = Key};
  a.Of = [Key, Of = std::move(Of), Leave](const TXmlScope &S, std::string &Value) {
    // Taken trimmed (fault mended: a blank typed before a number made it 0, one before a date
    // shifted each of its characters out of place).
    const std::string t = StrTrim(S.Value(Key));
    if (Leave == TLeave::Empty && t.empty())
      return false;
    // A field holding only blanks is empty once trimmed, so the raw text under the typed key
    // decides. Data without that key makes this the same as Empty.
    if (Leave == TLeave::Untyped && t.empty() && S.Value(F4TypedKey(Key)).empty())
      return false;
    // Zero is judged on the stored text, before Of rounds it.
    if (Leave == TLeave::Zero && !NumStrNonZero(t))
      return false;
    Value = Of(t);
    return true;
  };
  return a;
}

std::string Same(const std::string &T) { return T; }

} // namespace

TXmlAttr F4Text(std::string Name, std::string Key) {
  return AttrOf(std::move(Name), std::move(Key), Same, TLeave::Never);
}
TXmlAttr F4TextNonEmpty(std::string Name, std::string Key) {
  return AttrOf(std::move(Name), std::move(Key), Same, TLeave::Empty);
}
// The leading control character keeps these keys apart from the ordinary ones in the same data.
std::string F4TypedKey(const std::string &Key) { return "\x01" + Key; }
TXmlAttr F4TextIfTyped(std::string Name, std::string Key) {
  return AttrOf(std::move(Name), std::move(Key), Same, TLeave::Untyped);
}
TXmlAttr F4IntIfTyped(std::string Name, std::string Key) {
  return AttrOf(std::move(Name), std::move(Key), IntTextOf, TLeave::Untyped);
}
TXmlAttr F4DateDMYIfTyped(std::string Name, std::string Key) {
  return AttrOf(std::move(Name), std::move(Key), IsoDateOfDMY, TLeave::Untyped);
}
TXmlAttr F4Int(std::string Name, std::string Key) {
  return AttrOf(std::move(Name), std::move(Key), IntTextOf, TLeave::Never);
}
TXmlAttr F4IntPad(std::string Name, std::string Key, int N) {
  return AttrOf(
      std::move(Name), std::move(Key), [N](const std::string &T) { return IntTextPadOf(T, N); },
      TLeave::Never);
}
TXmlAttr F4IntLeft(std::string Name, std::string Key, int N) {
  return AttrOf(
      std::move(Name), std::move(Key),
      [N](const std::string &T) { return IntTextOf(StrLeft(T, N)); }, TLeave::Never);
}
TXmlAttr F4IntNonZero(std::string Name, std::string Key) {
  return AttrOf(std::move(Name), std::move(Key), IntTextOf, TLeave::Zero);
}
TXmlAttr F4IntNonEmpty(std::string Name, std::string Key) {
  return AttrOf(std::move(Name), std::move(Key), IntTextOf, TLeave::Empty);
}
TXmlAttr F4KppPadNonZero(std::string Name, std::string Key) {
  TXmlAttr a{.Name = std::move(Name), .Key = Key};
  a.Of = [Key](const TXmlScope &S, std::string &Value) {
    // Any character other than a digit sends the value out unchanged, with no padding and no zero
    // test. An empty value has none and goes on to the zero test.
    const std::string t = StrTrim(S.Value(Key));
    // A KPP may carry letters at its fifth and sixth places; read as a number it would lose them.
    if (std::any_of(t.begin(), t.end(), [](char C) { return C < '0' || C > '9'; })) {
      Value = t;
      return true;
    }
    if (!NumStrNonZero(t))
      return false;
    // Leading zeros lost in the number are put back: "12345678" becomes "012345678".
    Value = IntTextPadOf(t, 9);
    return true;
  };
  return a;
}
TXmlAttr F4Sum(std::string Name, std::string Key) {
  return AttrOf(std::move(Name), std::move(Key), SumTextOf, TLeave::Zero);
}
TXmlAttr F4SumAlways(std::string Name, std::string Key) {
  return AttrOf(std::move(Name), std::move(Key), SumTextOf, TLeave::Never);
}
TXmlAttr F4Dec(std::string Name, std::string Key, int N) {
  return AttrOf(
      std::move(Name), std::move(Key), [N](const std::string &T) { return DecTextOf(T, N); },
      TLeave::Never);
}
TXmlAttr F4DecNonZero(std::string Name, std::string Key, int N) {
  return AttrOf(
      std::move(Name), std::move(Key), [N](const std::string &T) { return DecTextOf(T, N); },
      TLeave::Zero);
}
TXmlAttr F4DateYMD(std::string Name, std::string Key) {
  return AttrOf(std::move(Name), std::move(Key), IsoDateOfYMD, TLeave::Never);
}
TXmlAttr F4DateYMDNonEmpty(std::string Name, std::string Key) {
  return AttrOf(std::move(Name), std::move(Key), IsoDateOfYMD, TLeave::Empty);
}
// An index of 2 gives "3" and 0 gives "1", so an empty value must be told apart first. The clamp
// turns any index below -1 into "0" too.
TXmlAttr F4ItemNumber(std::string Name, std::string Key) {
  return AttrOf(
      std::move(Name), std::move(Key),
      [](const std::string &T) { return StrOfInt(T.empty() ? 0 : std::max(IntOfStr(T), -1) + 1); },
      TLeave::Never);
}
TXmlAttr F4DateDMY(std::string Name, std::string Key) {
  return AttrOf(std::move(Name), std::move(Key), IsoDateOfDMY, TLeave::Never);
}
TXmlAttr F4DateDMYNonEmpty(std::string Name, std::string Key) {
  return AttrOf(std::move(Name), std::move(Key), IsoDateOfDMY, TLeave::Empty);
}
TXmlAttr F4Tick(std::string Name, std::string Key) {
  return AttrOf(
      std::move(Name), std::move(Key), [](const std::string &) { return std::string("1"); },
      TLeave::Empty);
}
// Adds a condition to a finished writer, whose own reasons for leaving the attribute out still
// hold. Key's value is compared as stored, without trimming. Attr must already have its Of, since
// it is called unchecked.
TXmlAttr F4When(TXmlAttr Attr, std::string Key, std::string Value) {
  TXmlAttrOf inner = Attr.Of;
  Attr.Of = [inner, Key = std::move(Key), Value = std::move(Value)](const TXmlScope &S,
                                                                    std::string &V) {
    return S.Value(Key) == Value && inner(S, V);
  };
  return Attr;
}

TXmlRow F4Root(const std::string &Schema) {
  TXmlRow root{.Level = 0,
               .Name = "F4REPORT",
               .Attrs = {{"xmlns", F4Namespace, TXmlRule::Fixed},
                         {"xmlns:xsd", XmlSchemaInstance, TXmlRule::Fixed}},
               .KeepOpen = true};
  if (!Schema.empty())
    root.Attrs.push_back(
        {"xsd:schemaLocation", std::string(F4Namespace) + "/doc/" + Schema, TXmlRule::Fixed});
  return root;
}

TXmlRow F4RootPlain() { return {.Level = 0, .Name = "F4REPORT", .KeepOpen = true}; }

TXmlRow F4Label(std::string Label, int Level) {
  return {.Level = Level, .Step = [Label = std::move(Label)](TFormEFFile &W, const TXmlScope &) {
            W.LabelProgress->setText(CpToQt(Label));
            // Besides painting the label, this delivers clicks, so a cancel or close request can
            // arrive in the middle of the table.
            QCoreApplication::processEvents();
          }};
}

TXmlRow F4Step(int Level, bool Shown) {
  return {.Level = Level, .Step = [Shown](TFormEFFile &W, const TXmlScope &) {
            W.GaugeProgress->setValue(W.GaugeProgress->value() + 1);
            if (Shown)
              QCoreApplication::processEvents();
          }};
}

std::string F4FileName(const std::string &RegNum, const std::string &Year,
                       const std::string &Period) {
  return StrTrim(RegNum) + "_" + StrTrim(Year) + "_" + StrTrim(Period) + ".xml";
}

// Edition is kept by reference and must outlive the window, while the data and names are moved in.
TSpisXml::TSpisXml(QWidget *Owner, const TF4Edition &Edition, TXmlData Data, std::string FileName,
                   std::string Folder)
    : TFormEFFile(Owner, Edition.LineMode), Edition(Edition), Data(std::move(Data)),
      FileName(std::move(FileName)), Folder(std::move(Folder)) {
  setObjectName(QStringLiteral("SpisXml"));
  setMinimumWidth(Edition.MinWidth);
  MemoFile->setReadOnly(true);
}

void TSpisXml::ProgressReset() {
  TFormEFFile::ProgressReset();
  // A build takes one step for the head lines and one for each F4Step row; QProgressBar ignores
  // values above its maximum, so Steps has to match the table.
  GaugeProgress->setMaximum(Edition.Steps);
}

void TSpisXml::SaveDialogInit() {
  TFormEFFile::SaveDialogInit();
  SaveDialog1.Filter = "(*.xml) 4-ФСС отчеты|*.xml|(*.*) Все файлы|*.*";
  SaveDialog1.InitialDir = Folder;
  SaveDialog1.FileName = FileName;
}

// During a build this only notes the wish; FileBuild reads the flag after the whole table is
// written and closes the window itself.
void TSpisXml::BitBtnCancelClick() {
  if (FFinished)
    done(mrCancel);
  else
    FCancel = true;
}

void TSpisXml::FormCloseQuery(bool &CanClose) {
  TFormEFFile::FormCloseQuery(CanClose);
  FCancel = true;
  // A close asked for while the file is built waits for its end: the window stays on the
  // screen until the notice, then closes by itself.
  if (!FFinished)
    CanClose = false;
}

void TSpisXml::FileBuild() {
  LogWrite(0, "  Формирование сведений...");
  // Both flags are set before events are first processed, or a close asked for early would be let
  // through or forgotten.
  FFinished = false;
  FCancel = false;
  struct TDone {
    TSpisXml &W;
    // A destructor, so that the window can be closed again even when the build ends by an
    // exception.
    ~TDone() { W.FFinished = true; }
  } finish{*this};
  const TF4NumRulesUse rules(*Edition.NumRules);
  LabelProgress->setText(CpToQt("Заголовок файла"));
  // As after every label: the window shows it, and a close asked for meanwhile is heard.
  QCoreApplication::processEvents();
  XmlFileWrite(*this, {XmlDeclPlain, TEFFileCodePage::Cp1251}, {}, Data);
  LineAdd("<?F4FORM version=\"" + Edition.Version + "\"?>");
  GaugeProgress->setValue(GaugeProgress->value() + 1);
  if (Edition.FirstStepShown)
    QCoreApplication::processEvents();
  XmlTableWrite(*this, Edition.Table, Data);
  LabelProgress->clear();
  QCoreApplication::processEvents();
  if (FCancel) {
    LogWrite(0, "  Формирование сведений ОТМЕНЕНО");
    MsgCancelTextLast("Внимание", "Отмена", "\rФормирование сведений ОТМЕНЕНО!\r");
  }
  LogWrite(0, "  Формирование сведений завершено");
  // A build given up closes its window once the build has ended; a close request has done so.
  if (FCancel)
    QTimer::singleShot(0, this, [this] {
      // Runs from the event loop after FileBuild has returned, when FFinished is true again and
      // the close is no longer refused. The window may have been hidden by then.
      if (isVisible())
        done(mrCancel);
    });
}

} // namespace fss
