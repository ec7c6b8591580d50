/*
 * Feeds constant tables to the kit's check, RTF and XML engines, so a new rule, box or element
 * mostly means a table entry. The check reads the live window by edit names, while the print and
 * the electronic file work from a TXmlData the caller has already filled. None of the three
 * commands calls another, so the caller has to run the check first and heed its result.
 */
#include "forms/common/tests/KitForm/KitCommands.h"

#include "forms/common/BarcodeHandOff.h"
#include "forms/common/CheckRunner.h"
#include "forms/common/FileId.h"
#include "forms/common/Host.h"
#include "forms/common/RtfPage.h"
#include "framework/output/EFFile.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"

#include <QPushButton>

namespace kitform {

namespace {

// ---- The check: a refusal, a warning; a check that passes says so.
// clang-format off
const TCheckTable Checks = {
    {.Kind = TCheckKind::Refusal, .Text = "Не указано наименование организации!",
     .Fails = CheckEmpty("EditName"), .Target = CheckAt("", "EditName"),
     .Before = CheckTrim("EditName")},
    {.Kind = TCheckKind::Warning, .Text = "ИНН не прошел проверку контрольной суммы.",
     .Fails = [](TCheckRun &Run) { return INN10Check(Run.Text("EditINN")) != 0; },
     .Target = CheckAt("", "EditINN")},
};
// clang-format on

// ---- The print: the standard head with the form's title, the name in a paragraph, the INN in
// boxes.
const TRtfHeadEdition PrintHead{.DefaultFont = 1,
                                .Fonts = RtfFontsTimesArial(),
                                .Page = RtfA4Portrait,
                                .NormalSize = 20,
                                .ExtraStyles = "",
                                .WhiteAgain = false,
                                .Title = "Тестовая форма",
                                .TitleHex = false,
                                .InfoStats = "",
                                .WhiteOnly = false,
                                .PageNumberSize = 0,
                                .DefaultTab = 708,
                                .ViewScale = 100,
                                .ColumnGap = 708,
                                .TextFont = -1,
                                .Associated = false,
                                .GeneratorVersion = "11.0.5604",
                                .InfoVersion = 24689,
                                .XmlNamespaces = ""};
// The ten boxes must agree with the Length of 10 that PrintWrite gives RtfFilled for the INN;
// change the two together.
const TRtfBoxRow InnRow{340,
                        {{.Width = 1134, .Sides = RtfNoSides, .Text = "ИНН", .Bold = false},
                         {.Count = 10, .Width = 283, .Pairs = true, .Value = 0}},
                        12};

void PrintWrite(TRtfPage &Page, const TXmlScope &Values) {
  Page.HeadWrite(PrintHead);
  // RTF counts \fs in half-points, so 24 is 12-point type. The group opened here closes after
  // \par, which keeps the size from reaching the box row.
  Page.Put("{\\pard\\plain \\ql \\fs24 ");
  Page.TextPut("Наименование: " + Values.Value(KeyName));
  Page.Put("\\par }");
  Page.ParWrite();
  Page.BoxRowWrite(InnRow, {RtfFilled(Values.Value(KeyINN), {.Length = 10, .Fill = '-'})});
  Page.EndWrite();
}

// ---- The electronic file: the tax service's frame over the document and its rows.
const TFileIdRules FileIdOfKit{.Prefix = "NO_KIT",
                               .Office = TFileIdOffice::ZerosWhenEmpty,
                               .Payer = TFileIdPayer::Padded,
                               .Agent = TFileIdAgent::None,
                               .Date = TFileIdDate::Ymd};
const TXmlStyle FileStyle{XmlDeclPlain};
// clang-format off
const TXmlTable FileTable = {
    XmlTaxFrame(),
    {.Level = 1, .Name = "Документ", .Attrs = {{"КНД", "1199999", TXmlRule::Fixed},
                                               {"ДатаДок", KeyDate}, {"НомДок", KeyNumber}}},
    {.Level = 2, .Name = "СвНП", .Attrs = {{"НаимОрг", KeyName, TXmlRule::Trimmed},
                                           {"ИННЮЛ", KeyINN}}},
    {.Level = 2, .Name = "Строка", .Attrs = {{"Наим", "Н"}, {"Сумма", "С", TXmlRule::Number}},
     .Each = GroupRows},
};
// clang-format on

// The GUID of the file's name: the opened document's, or the one the kind's parameter fixes
// ("Guid=..."), so that a test's file is always named alike.
std::string FileGuid(kit::THost &Host) {
  const std::string &param = Host.Globals().Param;
  const size_t at = param.find("Guid=");
  if (at == std::string::npos)
    return Host.DocumentGuid();
  // The added blank ends the value even when nothing follows it: "Guid=AB12 X=1" and "Guid=AB12"
  // both give "AB12". A bare "Guid=" gives an empty string, not the document's GUID.
  return StrBefore(param.substr(at + 5) + " ", " ");
}

// The constructor completes Id and Data before a file can be built or saved. The one Id goes into
// the XML data and, with ".xml" added, into the save dialog, so the two agree.
class TFormKitFile : public TFormEFFile {
public:
  TFormKitFile(kit::THost &Host, QWidget *Owner, const TXmlData &Values)
      : TFormEFFile(Owner), Host(Host), Data(Values) {
    setObjectName(QStringLiteral("FormKitFile"));
    // The office is left unset here; FileIdOfKit provides for that with ZerosWhenEmpty.
    TFileIdValues id;
    id.INN = Data.Values[KeyINN];
    id.Date = Data.Values[KeyDate];
    id.Guid = FileGuid(Host);
    Id = FileIdMake(FileIdOfKit, id).Id;
    Data.Values[XmlKeyFileId] = Id;
    Data.Values[XmlKeyProgram] = "ТОЛМ: KitForm (" + Host.Edition().Version + ")";
    Data.Values[XmlKeyFormat] = "5.01";
    // Qt keeps visibility and the enabled state apart, and the button takes clicks only with both.
    BitBtnFNTaxDoc->show();
    BitBtnFNTaxDoc->setEnabled(true);
  }
  void FileBuild() override { XmlFileWrite(*this, FileStyle, FileTable, Data); }
  void SaveDialogInit() override {
    SaveDialog1.InitialDir = Host.Globals().PathJob;
    SaveDialog1.FileName = Id + ".xml";
  }
  void BitBtnFNTaxDocClick() override {
    BarcodePrint(*this, {Host.Globals().PathApplication, Host.Globals().PathShabl, std::nullopt});
  }

private:
  // Held by reference, so the host must outlive the window.
  kit::THost &Host;
  // The window's own copy: the caller's values are const, and the constructor adds keys.
  TXmlData Data;
  std::string Id;
};

} // namespace

bool CheckRun(QWidget *Window) {
  TCheckRun run(Window);
  run.Area(Checks);
  // Ok is asked only after Area has gone through the table; the success box and the result both
  // rest on it.
  if (run.Ok())
    MsgOKTextLast("Проверка", "OK", "\rОшибок не обнаружено.\r");
  return run.Ok();
}

bool PrintRun(kit::THost &Host, const TXmlData &Values) {
  const TXmlScope scope(Values);
  // The callback holds scope by reference, so it is valid only until this function returns.
  return RtfPrintRun({Host.Globals().FilePrint, Host.Globals().Print},
                     [&scope](TRtfPage &Page) { PrintWrite(Page, scope); });
}

void FileRun(kit::THost &Host, QWidget *Owner, const TXmlData &Values) {
  // A local object with a Qt parent: it leaves Owner's children when destroyed here, so Owner does
  // not delete it again.
  TFormKitFile window(Host, Owner, Values);
  window.ModalShow();
}

} // namespace kitform
