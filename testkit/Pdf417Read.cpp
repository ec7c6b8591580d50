/*
 * Renders a PDF to 200 dpi grey pictures and a text file with the poppler tools, then decodes the
 * PDF417 symbols of each picture it loads. A tool that exits with an error fails the test but does
 * not stop the reading. Joined relies on the symbols being stored in reading order.
 */
#include "testkit/Pdf417Read.h"

#include "platform/os/OsProcess.h"

#include <QImage>
#include <QString>
#include <ZXing/ReadBarcode.h>
#include <algorithm>
#include <gtest/gtest.h>

std::string TPdf417Read::Joined() const {
  std::string bytes;
  for (const auto &s : Symbols)
    bytes += s.Bytes;
  return bytes;
}

TPdf417Read Pdf417Read(const TTempFolder &Work, const std::string &Pdf) {
  TPdf417Read out;
  const std::string prefix = Work / "page";
  EXPECT_EQ(OsProcessRun({"pdftoppm", "-r", "200", "-gray", "-png", Pdf, prefix}), 0);
  EXPECT_EQ(OsProcessRun({"pdftotext", "-enc", "UTF-8", Pdf, Work / "text.txt"}), 0);
  out.Text = FileBytes(Work / "text.txt");
  ZXing::DecodeHints hints;
  hints.setFormats(ZXing::BarcodeFormat::PDF417);
  hints.setTryRotate(false);
  for (int page = 1;; ++page) {
    QImage img;
    if (!img.load(QString::fromStdString(prefix + "-" + std::to_string(page) + ".png")))
      break;
    out.Pages = page;
    img = img.convertToFormat(QImage::Format_Grayscale8);
    // The view refers to the pixels of img without copying them, and needs the row length because
    // QImage pads rows to four bytes: 1654 grey pixels take 1656.
    ZXing::ImageView view(img.constBits(), img.width(), img.height(), ZXing::ImageFormat::Lum,
                          static_cast<int>(img.bytesPerLine()));
    auto found = ZXing::ReadBarcodes(view, hints);
    // Position on the page decides the order; the sequence index is only recorded.
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) {
      return a.position().topLeft().y < b.position().topLeft().y;
    });
    for (const auto &r : found) {
      TPdf417Symbol s;
      s.Bytes.assign(r.bytes().begin(), r.bytes().end());
      if (r.isPartOfSequence()) {
        s.SequenceIndex = r.sequenceIndex();
        s.SequenceSize = r.sequenceSize();
      }
      out.Symbols.push_back(std::move(s));
    }
  }
  return out;
}
