/*
 * Turns an edition's line table and its values into a flat text file and saves it under two names.
 * FileBuild asks Content for the table, the values and the name parts, sets FullName and
 * ShortName, and adds the lines that FlatLines makes. The save dialog takes its names from those
 * two members, so the build has to come before a save. FileSave writes the full-named file first
 * and then the short-named copy beside it.
 */
#include "forms/fns/common/TaxFlatFile.h"

#include "forms/common/BarcodeHandOff.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

namespace fns {

// A missing key reads as empty text, so a When test treats it like a value stored empty.
std::string TFlatData::Get(const std::string &Key) const {
  const auto at = Values.find(Key);
  return at == Values.end() ? std::string() : at->second;
}

std::string FlatKey(int Section, int Line, int Column) {
  return "П" + StrPadLeft(StrOfInt(Section), '0', 5) + StrPadLeft(StrOfInt(Line / 10), '0', 4) +
         StrPadLeft(StrOfInt(Column), '0', 3) + ":";
}

std::string FlatJoined(const std::vector<std::string> &Parts) {
  std::string joined;
  for (size_t k = 0; k < Parts.size(); ++k)
    joined += (k ? "," : "") + Parts[k];
  return joined;
}

namespace {

// Recurses for repeated blocks. A block sees its own Values and Groups, not those of the data
// around it, and gets no Step, so labels inside it do not move the gauge.
void RowsWrite(const TFlatTable &Table, const TFlatData &Data, bool Upper,
               const std::function<void(const std::string &)> &Step,
               std::vector<std::string> &Lines) {
  for (const TFlatRow &row : Table) {
    // The label is told before the When test, so a part left out still counts as progress.
    if (!row.Step.empty() && Step)
      Step(row.Step);
    if (!row.When.empty() && Data.Get(row.When).empty())
      continue;
    if (!row.Each.empty()) {
      const auto group = Data.Groups.find(row.Each);
      if (group != Data.Groups.end())
        for (const TFlatData &block : group->second)
          RowsWrite(row.Rows, block, Upper, {}, Lines);
      continue;
    }
    // A row with neither Key nor Name writes no line and can serve to carry a Step.
    if (row.Key.empty()) {
      if (!row.Name.empty())
        Lines.push_back(row.Name);
      continue;
    }
    const std::string value = Data.Get(row.Key);
    Lines.push_back(row.Name + (Upper && row.Upper ? StrToUpper(value) : value));
  }
}

std::string Office(const std::string &Code) { return StrPadLeft(Code, '0', 4); }

std::string Year2(const std::string &Year) { return StrPadLeft(Year, '0', 2); }

} // namespace

std::vector<std::string> FlatLines(const TFlatTable &Table, const TFlatData &Data, bool Upper,
                                   const std::function<void(const std::string &Step)> &Step) {
  std::vector<std::string> lines;
  RowsWrite(Table, Data, Upper, Step, lines);
  if (Step)
    Step({});
  return lines;
}

std::string FlatTaxpayerId(const TFlatNameParts &P) {
  if (P.Organisation)
    return StrPadRight(P.INN, '0', 10) + "_" + StrPadRight(P.KPP, '0', 9);
  return StrPadRight(P.INN, '0', 12);
}

std::string FlatFullName(const TFlatNameParts &P) {
  // A person's INN 123456789012, offices 1234 and 5678, year 05 and number 7 give
  // "O123456789012_12345678_05_00000007.txt".
  return "O" + FlatTaxpayerId(P) + "_" + Office(P.OfficeTo) + Office(P.Office) + "_" +
         Year2(P.Year) + "_" + StrPadLeft(P.Number, '0', 8) + ".txt";
}

std::string FlatShortName(const TFlatNameParts &P) {
  return "O" + FlatTaxpayerId(P) + "_" + Year2(P.Year) + "_" + StrPadLeft(P.Number, '0', 6) +
         ".txt";
}

TTaxFlatFile::TTaxFlatFile(QWidget *Owner, const THeadVar &Globals, const TFlatFileEdition &Edition,
                           std::function<TFlatContent()> Content, std::string TaxOfficeName)
    : TFormEFFile(Owner), Edition(Edition), TaxOfficeName(std::move(TaxOfficeName)),
      Globals(Globals), Content(std::move(Content)) {
  // Ё, ё and № land on their own cp866 places (the recoding's mend), not on the block rule's
  // 216, 248 and 249: the tax office reads the file as cp866 and would get ╪, ° and ∙.
  FileCodePage = TEFFileCodePage::Cp866;
  MemoFile->setReadOnly(true);
  // Enabled with the saves once the file is built: before that it would hand an empty file on.
  BitBtnFNTaxDoc->show();
  if (Edition.Save == TFlatFileEdition::TSave::Floppy)
    EFFileFloppyButtonSet(*this);
}

int TTaxFlatFile::ModalShow() {
  if (Edition.Save == TFlatFileEdition::TSave::DriveMenu)
    return TFormEFFile::ModalShow();
  return UiModalShow(this);
}

void TTaxFlatFile::BitBtnSaveAClick() {
  if (Edition.Save == TFlatFileEdition::TSave::DriveMenu) {
    TFormEFFile::BitBtnSaveAClick();
    return;
  }
  SaveDialogInit();
  // Set after SaveDialogInit, which puts PathJob there.
  SaveDialog1.InitialDir = EFFileFloppyFolder();
  FileSaveDialog();
}

void TTaxFlatFile::SaveDialogInit() {
  TFormEFFile::SaveDialogInit();
  SaveDialog1.Filter = "(O*.*) Файлы отчетности|O*.*|(*.*) Все файлы|*.*";
  SaveDialog1.InitialDir = Globals.PathJob;
  SaveDialog1.FileName = FullName;
}

void TTaxFlatFile::ShortNameSet() {
  SaveDialogInit();
  SaveDialog1.FileName = ShortName;
}

bool TTaxFlatFile::FileSave(const std::vector<std::string> &Strings, bool ShowDone) {
  if (!TFormEFFile::FileSave(Strings, ShowDone))
    return false;
  // The folder is taken out before ShortNameSet replaces the chosen path with the bare short name.
  const std::string folder = StrBeforeOrEmpty(SaveDialog1.FileName, std::string(1, OsPathSep));
  ShortNameSet();
  SaveDialog1.FileName = folder + OsPathSep + ShortName;
  const bool copy = TFormEFFile::FileSave(Strings, ShowDone);
  // A failed copy counts as a failure only while BitBtnFNTaxDocClick holds ShortAnswered;
  // otherwise the full-named file decides.
  return ShortAnswered ? copy : true;
}

std::string TTaxFlatFile::FileNameShown(const std::string &Name) const {
  return Edition.NameBroken ? TFormEFFile::FileNameShown(Name) : Name;
}

void TTaxFlatFile::ProgressReset() {
  TFormEFFile::ProgressReset();
  GaugeProgress->setMaximum(Edition.GaugeSteps);
}

void TTaxFlatFile::FileBuild() {
  // Content has to set Table, which is null by default and is dereferenced below.
  const TFlatContent content = Content();
  FullName = FlatFullName(content.Names);
  ShortName = FlatShortName(content.Names);
  bool begun = false;
  const auto step = [this, &begun](const std::string &Label) {
    // The first call just opens the first part: three labels and the closing empty one make four
    // calls and three advances.
    if (begun)
      GaugeProgress->setValue(GaugeProgress->value() + 1);
    begun = true;
    LabelProgress->setText(CpToQt(Label));
    // Lets the window repaint while the build holds the GUI thread.
    QCoreApplication::processEvents();
  };
  for (const std::string &line : FlatLines(*content.Table, content.Data, Edition.UpperCase, step))
    LineAdd(line);
}

void TTaxFlatFile::BitBtnFNTaxDocClick() {
  ShortAnswered = true;
  BarcodePrint(*this, {Globals.PathApplication, Globals.PathShabl, TaxOfficeName});
  ShortAnswered = false;
}

} // namespace fns
