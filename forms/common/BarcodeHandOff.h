#pragma once
// The hand-off of a written tax file to the barcode printing program TolmTDP: the file is
// written quietly into the document folder, then the program is started, not waited for,
// with the templates folder, the receiving tax office's name (where the form passes one) and
// the file's full name. The program gets its arguments as a vector, never through a shell.
#include <optional>
#include <string>
#include <vector>

class TFormEFFile;

inline constexpr char BarcodeProgram[] = "TolmTDP.exe";

struct TBarcodeHandOff {
  std::string ApplicationFolder; // the folder of TolmTDP
  std::string TemplatesFolder;   // the tax service's print templates, "/S:"
  // "/N:"; forms without a tax office name to pass leave it out altogether.
  std::optional<std::string> TaxOfficeName;
};

// The program's arguments: "/S:" + folder, ["/N:" + name,] "/F:" + file, every double quote
// removed from the values.
std::vector<std::string> BarcodeArguments(const TBarcodeHandOff &HandOff,
                                          const std::string &FileName);
// The same as one command-line text, each value in double quotes: what the error box shows.
std::string BarcodeArgumentLine(const TBarcodeHandOff &HandOff, const std::string &FileName);

enum class TBarcodeResult { Started, NotWritten, StartFailed };

// Starts TolmTDP for a written file; a failed start shows "Ошибка выполнения команды:".
TBarcodeResult BarcodeStart(const TBarcodeHandOff &HandOff, const std::string &FileName);
// The window's barcode button: the button is disabled meanwhile and enabled and focused again
// at the end; the window's prescribed name is set (SaveDialogInit), the lines are written
// there without the success message, and only a file that was written is handed on (a failed
// write shows the window's write error and starts nothing).
TBarcodeResult BarcodePrint(TFormEFFile &Window, const TBarcodeHandOff &HandOff);
