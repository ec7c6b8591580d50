// The page viewer of the barcode print: the PDF that the print object made for a report file,
// opened as the print opens it, shows its first page drawn; "Печать" puts every page on the
// printer.
#include "barcode/PdfView.h"
#include "platform/automation/OleAuto.h"
#include "platform/automation/TaxDocPrint.h"
#include "platform/ui/UiText.h"
#include "testkit/TestKit.h"

#include <QApplication>
#include <QImage>
#include <QPdfDocument>
#include <QPdfView>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The dark pixels of a picture: the bars and the heading the page shows.
int DarkPixels(const QImage &Image) {
  int dark = 0;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x)
      if (qGray(Image.pixel(x, y)) < 96)
        ++dark;
  return dark;
}

class PdfViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    OleClassRegister(TaxDocPrintProgId, [] { return std::make_unique<TTaxDocPrint>(); });
    TaxDocOpenerSet([this](const std::string &Pdf) {
      Opened = Pdf;
      return true;
    });
  }
  void TearDown() override { TaxDocOpenerSet({}); }
  // The PDF of a report file, made and opened by the print object as the barcode button does.
  std::string Previewed(const std::string &Xml) {
    FileBytesWrite(Tmp / "NO_TEST.xml", Xml);
    auto print = OleObjectCreate(TaxDocPrintProgId);
    print->PropertySet("PrintTiffFolder", std::string(Tmp.Path()));
    print->Invoke(
        "SetPrintTiffParam",
        {std::u16string(u"Наименование налогового органа-получателя"), std::string("ИФНС № 1")});
    print->Invoke("PreviewFile", {Tmp / "NO_TEST.xml", int32_t(0)});
    return Opened;
  }
  TTempFolder Tmp;
  std::string Opened;
};

TEST_F(PdfViewTest, TheBarcodePagesShowWithTheirFirstPageDrawn) {
  const std::string pdf = Previewed("<?xml version=\"1.0\"?><Файл ИдФайл=\"1\"/>");
  ASSERT_EQ(pdf, Tmp / "NO_TEST.pdf");
  TFormPdfView form;
  ASSERT_TRUE(form.FileOpen(pdf));
  EXPECT_GE(form.PageCount(), 1);
  form.show();
  // The view renders its pages in the background: the page is there once drawn.
  int dark = 0;
  const bool drawn = QTest::qWaitFor(
      [&] {
        dark = DarkPixels(form.View->viewport()->grab().toImage());
        return dark > 2000;
      },
      5000);
  EXPECT_TRUE(drawn) << "the first page is drawn: " << dark << " dark pixels";
  EXPECT_TRUE(form.BitBtnPrint->isEnabled());

  // What is not a PDF shows nothing and cannot be printed.
  FileBytesWrite(Tmp / "bad.pdf", "no pdf");
  TFormPdfView bad;
  EXPECT_FALSE(bad.FileOpen(Tmp / "bad.pdf"));
  EXPECT_FALSE(bad.BitBtnPrint->isEnabled());
}

TEST_F(PdfViewTest, PrintingPutsEveryPageOnThePrinter) {
  // A report file long enough for several symbols, so several pages.
  std::string xml = "<?xml version=\"1.0\"?><Файл>";
  for (int k = 0; k < 900; ++k)
    xml += "<С Н=\"" + std::to_string(k) + "\" З=\"Иванов Иван Иванович\"/>";
  xml += "</Файл>";
  const std::string pdf = Previewed(xml);
  QPdfDocument document;
  ASSERT_EQ(document.load(CpToQt(pdf)), QPdfDocument::Error::None);
  ASSERT_GE(document.pageCount(), 2);
  QPrinter printer(QPrinter::ScreenResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(CpToQt(Tmp / "printed.pdf"));
  ASSERT_TRUE(PdfPagesPrint(document, printer));
  QPdfDocument printed;
  ASSERT_EQ(printed.load(CpToQt(Tmp / "printed.pdf")), QPdfDocument::Error::None);
  EXPECT_EQ(printed.pageCount(), document.pageCount());
  EXPECT_GT(DarkPixels(printed.render(0, QSize(400, 560))), 1000);
}

} // namespace
