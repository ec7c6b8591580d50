/*
 * Builds one ordered parameter list from the hand-off data and the file name, and derives from it
 * both the argument vector that starts the program and the quoted text for the error box, so the
 * two agree in content and order. Printing goes in a fixed sequence: name set, file written,
 * program started. The result tells a failed write from a failed start.
 */
#include "forms/common/BarcodeHandOff.h"

#include "framework/output/EFFile.h"
#include "framework/output/LxRun.h"
#include "framework/storage/LxStr.h"

#include <QPushButton>

namespace {

struct TParam {
  const char *Key;
  std::string Value;
};

// Only the presence of the tax office name is tested, so a name that is present but empty still
// yields a "/N:" parameter.
std::vector<TParam> Params(const TBarcodeHandOff &h, const std::string &file) {
  std::vector<TParam> p{{"/S:", QuotesRemove(h.TemplatesFolder)}};
  if (h.TaxOfficeName)
    p.push_back({"/N:", QuotesRemove(*h.TaxOfficeName)});
  p.push_back({"/F:", QuotesRemove(file)});
  return p;
}

std::string Program(const TBarcodeHandOff &h) {
  return PathSlashAdd(h.ApplicationFolder) + BarcodeProgram;
}

} // namespace

std::vector<std::string> BarcodeArguments(const TBarcodeHandOff &HandOff,
                                          const std::string &FileName) {
  std::vector<std::string> args;
  for (const TParam &p : Params(HandOff, FileName))
    args.push_back(p.Key + p.Value);
  return args;
}

std::string BarcodeArgumentLine(const TBarcodeHandOff &HandOff, const std::string &FileName) {
  std::string line;
  // The blank goes before each parameter except the first: folder C:\T and file C:\a.txt give
  // /S:"C:\T" /F:"C:\a.txt".
  for (const TParam &p : Params(HandOff, FileName))
    line += (line.empty() ? "" : " ") + std::string(p.Key) + "\"" + p.Value + "\"";
  return line;
}

TBarcodeResult BarcodeStart(const TBarcodeHandOff &HandOff, const std::string &FileName) {
  // Each parameter one argument, its value without the quotes the command line would need
  // (house decision 6); the box shows the command line.
  std::vector<std::string> args{Program(HandOff)};
  for (std::string &a : BarcodeArguments(HandOff, FileName))
    args.push_back(std::move(a));
  const int rc = CommandRunArgs(args, args[0] + " " + BarcodeArgumentLine(HandOff, FileName), true);
  return rc < CommandRunFailedBelow ? TBarcodeResult::StartFailed : TBarcodeResult::Started;
}

TBarcodeResult BarcodePrint(TFormEFFile &Window, const TBarcodeHandOff &HandOff) {
  // The destructor restores the button on both return paths. Enabling comes first, as a disabled
  // widget cannot take the focus.
  struct TButtonBack {
    QPushButton *Button;
    ~TButtonBack() {
      Button->setEnabled(true);
      Button->setFocus();
    }
  } back{Window.BitBtnFNTaxDoc};
  Window.BitBtnFNTaxDoc->setEnabled(false);
  // Must precede the write: SaveDialog1.FileName is read again below for the hand-off.
  Window.SaveDialogInit();
  // The barcode program gets only a file that was written (house decision 7).
  if (!Window.FileSaveQuiet())
    return TBarcodeResult::NotWritten;
  return BarcodeStart(HandOff, Window.SaveDialog1.FileName);
}
