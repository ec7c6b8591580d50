#pragma once
// Our stand-in for the tax service's print object: it keeps the templates folder and the
// named print parameters, and previews a file as PDF417 symbols on A4 pages of a PDF headed
// by the receiving tax office's name, which it opens with the default viewer.
#include "platform/automation/OleAuto.h"

#include <functional>
#include <map>
#include <string>

inline constexpr char TaxDocPrintProgId[] = "TAXDOCPrt.TAXDOCPrint";
// The print parameter whose value heads every page.
inline constexpr char16_t TaxDocReceiverParam[] = u"Наименование налогового органа-получателя";

// Bytes of the file carried by one symbol, and symbols on one page. A file of several symbols
// is one Macro PDF417 sequence, so a reader joins them in order.
inline constexpr int TaxDocSymbolBytes = 800;
inline constexpr int TaxDocSymbolsPerPage = 3;

class TTaxDocPrint : public TOleObject {
public:
  void PropertySet(const std::string &name, const TOleValue &value) override;
  TOleValue Invoke(const std::string &name, const std::vector<TOleValue> &args) override;

  std::string PrintTiffFolder;
  void SetPrintTiffParam(const std::u16string &name, const std::string &value);
  std::string PrintTiffParam(const std::u16string &name) const;
  // Raises EOleError when the file cannot be read, a symbol cannot be made, the PDF cannot be
  // written or the viewer cannot be started.
  void PreviewFile(const std::string &fileName, int mode);

private:
  std::map<std::u16string, std::string> Params;
};

// The PDF that PreviewFile makes for a file: beside it, with the same name and ".pdf" in
// place of its extension.
std::string TaxDocPdfName(const std::string &fileName);

// What the error of a PDF that could not be opened adds: where its viewer is set.
extern const char *const TaxDocViewerWhereSet;

// The suite's own page viewer: TolmPdfView beside the running program.
std::string TaxDocOwnViewer();

// Opens a PDF with the desktop's viewer (xdg-open); where the desktop has none for it, the
// suite's page viewer (Viewer; none given: TaxDocOwnViewer) shows it. False when neither starts.
bool TaxDocViewerOpen(const std::string &pdfName, const std::string &Viewer = {});

// Opens the finished PDF; TaxDocViewerOpen unless replaced (tests keep any viewer from
// starting). An empty opener restores the default.
using TTaxDocOpener = std::function<bool(const std::string &pdfName)>;
void TaxDocOpenerSet(TTaxDocOpener opener);
