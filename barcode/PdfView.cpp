/*
 * Shows a PDF in a scrolling viewer and prints its pages. FileOpen loads the document that the
 * view already displays and enables the print button by the result; PrintClick asks for a printer
 * and page range and passes both to PdfPagesPrint, which also works without the window.
 */
#include "barcode/PdfView.h"

#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

TFormPdfView::TFormPdfView(QWidget *Owner) : QDialog(Owner) {
  setObjectName(QStringLiteral("FormPdfView"));
  setWindowTitle(CpToQt("Просмотр"));
  resize(760, 700);
  Document = new QPdfDocument(this);
  View = new QPdfView(this);
  View->setObjectName(QStringLiteral("PdfView"));
  View->setPageMode(QPdfView::PageMode::MultiPage);
  View->setZoomMode(QPdfView::ZoomMode::FitToWidth);
  View->setDocument(Document);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(View, 1);
  auto *buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  BitBtnPrint = new QPushButton(CpToQt("&Печать"), this);
  BitBtnPrint->setObjectName(QStringLiteral("BitBtnPrint"));
  BitBtnClose = new QPushButton(CpToQt("Закрыть"), this);
  BitBtnClose->setObjectName(QStringLiteral("BitBtnClose"));
  buttons->addWidget(BitBtnPrint);
  buttons->addStretch(1);
  buttons->addWidget(BitBtnClose);
  connect(BitBtnPrint, &QPushButton::clicked, this, [this] { PrintClick(); });
  connect(BitBtnClose, &QPushButton::clicked, this, [this] { done(Rejected); });
}

TFormPdfView::~TFormPdfView() = default;

bool TFormPdfView::FileOpen(const std::string &FileName) {
  // The page count is asked after a successful load, and a document without pages counts as a
  // failure too.
  const bool ok =
      Document->load(CpToQt(FileName)) == QPdfDocument::Error::None && Document->pageCount() > 0;
  setWindowTitle(CpToQt("Просмотр: " + FileName));
  BitBtnPrint->setEnabled(ok);
  return ok;
}

int TFormPdfView::PageCount() const { return Document->pageCount(); }

void TFormPdfView::PrintClick() {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  dialog.setMinMax(1, PageCount());
  if (UiModalShow(&dialog) == QDialog::Accepted)
    PdfPagesPrint(*Document, printer);
}

bool PdfPagesPrint(QPdfDocument &Document, QPrinter &Printer) {
  const int count = Document.pageCount();
  if (count <= 0)
    return false;
  int first = 1, last = count;
  // A range is cut to the pages that exist: 2 to 9 of a 5-page document prints 2 to 5. A "to" page
  // of 0 means up to the last page.
  if (Printer.printRange() == QPrinter::PageRange && Printer.fromPage() > 0) {
    first = std::max(1, Printer.fromPage());
    last = std::min(count, Printer.toPage() > 0 ? Printer.toPage() : count);
  }
  QPainter painter;
  if (!painter.begin(&Printer))
    return false;
  for (int page = first; page <= last; ++page) {
    // Starting the painter already opens the first sheet, so a new one is needed just between
    // pages.
    if (page > first)
      Printer.newPage();
    const QRect area = painter.viewport();
    const QSizeF points = Document.pagePointSize(page - 1);
    // The page keeps its proportions: 595 x 842 points in an area of 2000 x 2400 pixels become
    // 1696 x 2400. It is rendered at that size, so drawing does not scale it again.
    QSize pixels = points.scaled(area.size(), Qt::KeepAspectRatio).toSize();
    const QImage image = Document.render(page - 1, pixels);
    painter.drawImage(QRect(area.topLeft(), pixels), image);
  }
  return painter.end();
}
