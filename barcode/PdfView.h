#pragma once
// The viewer of the pages the barcode print stand-in makes: every page of the PDF shown one
// under the other, with "Печать" to send them to a printer and "Закрыть".
#include <QDialog>
#include <string>

class QPdfDocument;
class QPdfView;
class QPrinter;
class QPushButton;

class TFormPdfView : public QDialog {
public:
  explicit TFormPdfView(QWidget *Owner = nullptr);
  ~TFormPdfView() override;

  // Loads the file; false (and the window's status says why) when it cannot be read as PDF.
  bool FileOpen(const std::string &FileName);
  int PageCount() const;

  QPdfDocument *Document;
  QPdfView *View;
  QPushButton *BitBtnPrint;
  QPushButton *BitBtnClose;

private:
  void PrintClick();
};

// Every page of the document on the printer, each fitted to the printer's page; false when the
// printer cannot be started or the document holds no page.
bool PdfPagesPrint(QPdfDocument &Document, QPrinter &Printer);
