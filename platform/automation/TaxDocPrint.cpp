/*
 * Turns a file into a PDF of PDF417 symbols and opens it for viewing, driven by name through
 * Invoke. The caller first sets the parameters, since PreviewFile reads the page heading from
 * them. PreviewFile then cuts the file's bytes into blocks, SymbolMake encodes each block as a
 * symbol measured in modules, and PdfWrite scales and lays the symbols out on A4 pages. The PDF
 * goes beside the source file and is passed to the opener set by TaxDocOpenerSet or, without one,
 * to TaxDocViewerOpen.
 */
#include "platform/automation/TaxDocPrint.h"

#include "platform/os/OsFile.h"
#include "platform/os/OsPath.h"
#include "platform/os/OsProcess.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"

#include <QCoreApplication>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextOption>
#include <algorithm>
#include <memory>
#include <zint.h>

namespace {
// An empty opener means that PreviewFile uses TaxDocViewerOpen.
TTaxDocOpener &Opener() {
  static TTaxDocOpener opener;
  return opener;
}

// One symbol as filled rectangles, in modules.
struct TSymbol {
  double Width = 0, Height = 0;
  std::vector<QRectF> Bars;
};

constexpr int SymbolColumns = 16;
constexpr int SymbolSecurity = 4;
// The largest module size: PdfWrite shrinks it when a page would not fit, and never enlarges it.
constexpr double ModuleMm = 0.4;
constexpr double MarginMm = 15, GapMm = 8;
// The smallest size of the line under the heading, in points.
constexpr double LineFloorPt = 5;

// Index counts from 0 and count is the number of symbols for the whole file, not for one page. The
// zint symbol is freed on every way out, the throws included.
TSymbol SymbolMake(const std::string &data, int index, int count) {
  std::unique_ptr<zint_symbol, void (*)(zint_symbol *)> s(ZBarcode_Create(), ZBarcode_Delete);
  if (!s)
    throw EOleError("Штрих-код не может быть построен.");
  s->symbology = BARCODE_PDF417;
  s->input_mode = DATA_MODE;
  s->option_1 = SymbolSecurity;
  s->option_2 = SymbolColumns;
  // The symbols of a longer file carry their place in the series, counted from 1: index 0 of 3 is
  // written as 1 of 3. A lone symbol carries no such mark.
  if (count > 1) {
    s->structapp.index = index + 1;
    s->structapp.count = count;
  }
  int rc = ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char *>(data.data()),
                           static_cast<int>(data.size()));
  // Codes below ZINT_ERROR are success or warnings, so a symbol that only drew a warning is still
  // used.
  if (rc < ZINT_ERROR)
    rc = ZBarcode_Buffer_Vector(s.get(), 0);
  if (rc >= ZINT_ERROR || !s->vector || s->width <= 0)
    throw EOleError(std::string("Штрих-код не может быть построен: ") + s->errtxt);
  TSymbol sym;
  // Dividing by this unit frees the sizes from zint's own scale. With a vector 682 wide for 341
  // modules the unit is 2, and a bar at x 10 lands at module 5.
  const double unit = s->vector->width / s->width; // vector units of one module
  sym.Width = s->width;
  sym.Height = s->vector->height / unit;
  for (auto *r = s->vector->rectangles; r; r = r->next)
    if (r->colour == -1 || r->colour == 7)
      sym.Bars.emplace_back(r->x / unit, r->y / unit, r->width / unit, r->height / unit);
  return sym;
}

std::string BaseName(const std::string &fileName) {
  size_t sep = fileName.rfind(OsPathSep);
  return sep == std::string::npos ? fileName : fileName.substr(sep + 1);
}

void PdfWrite(const std::string &pdfName, const std::string &fileName, const std::string &heading,
              const std::vector<TSymbol> &symbols) {
  // The application object must exist before fonts and text are used on the writer.
  UiAppEnsure();
  QPdfWriter writer(QString::fromStdString(OsNativePath(pdfName)));
  writer.setCreator(CpToQt("ТОЛМ"));
  writer.setTitle(CpToQt(heading));
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                                   QPageLayout::Millimeter));
  QPainter p;
  if (!p.begin(&writer))
    throw EOleError("Файл " + pdfName + " не может быть записан.");
  const double dotsPerMm = writer.resolution() / 25.4;
  // The writer's width and height leave the margins out and the painter's origin lies inside them,
  // so the area starts at 0, 0.
  const QRectF area(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
  QFont headFont = p.font();
  headFont.setPointSizeF(14);
  headFont.setBold(true);
  QFont lineFont = p.font();
  lineFont.setPointSizeF(9);

  // Rounds up, so a partly filled last page is counted.
  const int pages =
      static_cast<int>((symbols.size() + TaxDocSymbolsPerPage - 1) / TaxDocSymbolsPerPage);
  for (int page = 0; page < pages; ++page) {
    if (page > 0)
      writer.newPage();
    p.setPen(Qt::black);
    p.setFont(headFont);
    // Lines break between words, and inside a word only where it is longer than the page.
    QTextOption wrap(Qt::AlignHCenter);
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QRectF head = p.boundingRect(area, CpToQt(heading), wrap);
    p.drawText(area, CpToQt(heading), wrap);
    const QString line = CpToQt(BaseName(fileName) + "    Лист " + std::to_string(page + 1) +
                                " из " + std::to_string(pages));
    QRectF lineRect(area.left(), head.bottom() + 2 * dotsPerMm, area.width(), area.height());
    // A long file name takes a smaller font, down to a floor; past it, the line wraps.
    QFont fitted = lineFont;
    p.setFont(fitted);
    const double wide = p.boundingRect(lineRect, Qt::AlignHCenter, line).width();
    if (wide > area.width()) {
      fitted.setPointSizeF(std::max(LineFloorPt, lineFont.pointSizeF() * area.width() / wide));
      p.setFont(fitted);
    }
    QRectF lineBox = p.boundingRect(lineRect, line, wrap);
    p.drawText(lineRect, line, wrap);

    const size_t first = static_cast<size_t>(page) * TaxDocSymbolsPerPage;
    const size_t last = std::min(symbols.size(), first + TaxDocSymbolsPerPage);
    // One module size for the page, small enough for its widest and tallest symbols to fit.
    double top = lineBox.bottom() + GapMm * dotsPerMm;
    double widest = 0, height = 0;
    for (size_t k = first; k < last; ++k) {
      widest = std::max(widest, symbols[k].Width);
      height += symbols[k].Height;
    }
    // Gaps lie only between symbols, one fewer than the symbols on the page. Their height is taken
    // off first because it does not shrink with the module.
    const double free = area.bottom() - top - GapMm * dotsPerMm * (last - first - 1);
    // Across, the 180 mm between the margins hold 450 modules of 0.4 mm; a wider symbol, or a
    // stack taller than the free height, makes the module smaller for the whole page.
    const double module = std::min({ModuleMm * dotsPerMm, area.width() / widest, free / height});
    p.setPen(Qt::NoPen);
    for (size_t k = first; k < last; ++k) {
      const TSymbol &sym = symbols[k];
      const double left = area.left() + (area.width() - sym.Width * module) / 2;
      for (const QRectF &bar : sym.Bars)
        p.fillRect(QRectF(left + bar.x() * module, top + bar.y() * module, bar.width() * module,
                          bar.height() * module),
                   Qt::black);
      top += sym.Height * module + GapMm * dotsPerMm;
    }
  }
  if (!p.end())
    throw EOleError("Файл " + pdfName + " не может быть записан.");
}
} // namespace

void TTaxDocPrint::PropertySet(const std::string &name, const TOleValue &value) {
  if (!NameIs(name, "PrintTiffFolder"))
    UnknownName(name);
  PrintTiffFolder = OleText(value);
}

TOleValue TTaxDocPrint::Invoke(const std::string &name, const std::vector<TOleValue> &args) {
  if (NameIs(name, "SetPrintTiffParam")) {
    ArgCountCheck(args, 2);
    const auto *wide = std::get_if<std::u16string>(&args[0]);
    // A wide name is used as it is and any other is converted from cp1251, so both spellings reach
    // the same key in Params.
    std::u16string paramName;
    if (wide)
      paramName = *wide;
    else
      paramName = CpToQt(OleText(args[0])).toStdU16String();
    SetPrintTiffParam(paramName, OleText(args[1]));
    return {};
  }
  if (NameIs(name, "PreviewFile")) {
    ArgCountCheck(args, 2);
    // PreviewFile ignores the number, yet OleInt still raises if the argument is not one.
    PreviewFile(OleText(args[0]), OleInt(args[1]));
    return {};
  }
  UnknownName(name);
}

void TTaxDocPrint::SetPrintTiffParam(const std::u16string &name, const std::string &value) {
  Params[name] = value;
}

std::string TTaxDocPrint::PrintTiffParam(const std::u16string &name) const {
  auto it = Params.find(name);
  return it == Params.end() ? std::string() : it->second;
}

void TTaxDocPrint::PreviewFile(const std::string &fileName, int) {
  std::string data;
  {
    TOsFile file;
    // Stays or becomes -1 when the open or the read fails, so both end in the one error below.
    int64_t size = -1;
    if (file.OpenRead(fileName, TOsFile::TShare::Read))
      size = file.Size();
    if (size >= 0) {
      data.resize(static_cast<size_t>(size));
      if (file.Read(data.data(), size) != size)
        size = -1;
    }
    if (size < 0)
      throw EOleError("Файл " + fileName + " не может быть прочитан.");
  }
  // At least one block, so an empty file still goes through SymbolMake and not on to a PDF without
  // pages.
  const size_t count =
      std::max<size_t>(1, (data.size() + TaxDocSymbolBytes - 1) / TaxDocSymbolBytes);
  // Every symbol is made before the PDF is touched, so a failed encoding leaves an earlier PDF as
  // it was.
  std::vector<TSymbol> symbols;
  for (size_t k = 0; k < count; ++k)
    symbols.push_back(SymbolMake(data.substr(k * TaxDocSymbolBytes, TaxDocSymbolBytes),
                                 static_cast<int>(k), static_cast<int>(count)));
  const std::string pdf = TaxDocPdfName(fileName);
  PdfWrite(pdf, fileName, PrintTiffParam(TaxDocReceiverParam), symbols);
  const bool opened = Opener() ? Opener()(pdf) : TaxDocViewerOpen(pdf);
  if (!opened)
    throw EOleError("Файл " + pdf + " не может быть открыт для просмотра.\r" +
                    TaxDocViewerWhereSet);
}

const char *const TaxDocViewerWhereSet =
    "PDF-файлы открывает программа просмотра, которая задана для них на компьютере по "
    "умолчанию (xdg-open), а без нее - программа просмотра TolmPdfView из папки программы.";

std::string TaxDocOwnViewer() {
  // applicationDirPath needs the application object to exist.
  UiAppEnsure();
  return QtToCp(QCoreApplication::applicationDirPath()) + OsPathSep + "TolmPdfView";
}

bool TaxDocViewerOpen(const std::string &pdfName, const std::string &Viewer) {
  if (OsShellOpen(pdfName))
    return true;
  // A machine without a desktop viewer for PDF still has the suite's own (the office the
  // prints open in only offers its import filters for a PDF and fails).
  const std::string own = Viewer.empty() ? TaxDocOwnViewer() : Viewer;
  return OsFileExists(own) && OsProcessStart({own, pdfName});
}

// Replaces the extension, or adds one where the last dot does not start it: "d/a.tif" gives
// "d/a.pdf", while "d.x/a" gives "d.x/a.pdf" and "d/.a" gives "d/.a.pdf".
std::string TaxDocPdfName(const std::string &fileName) {
  size_t sep = fileName.rfind(OsPathSep);
  size_t dot = fileName.rfind('.');
  if (dot == std::string::npos || (sep != std::string::npos && dot < sep) ||
      dot == (sep == std::string::npos ? 0 : sep + 1))
    return fileName + ".pdf";
  return fileName.substr(0, dot) + ".pdf";
}

// Replaces the opener for the whole process; passing an empty one brings TaxDocViewerOpen back.
void TaxDocOpenerSet(TTaxDocOpener opener) { Opener() = std::move(opener); }
