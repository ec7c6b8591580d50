#pragma once
// The book's one-card windows: the title page (TFormTitul, Titul.LXB), the reference to
// Section 1 (TFormSprav, Sprav.LXB) and Section 3 (TFormUbbItki, UbbItki.LXB). Each keeps its
// values as the card "Основные" of a settings file in the document folder: the card is loaded
// when the window opens (a missing card leaves the defaults; a card that is there but cannot
// be read is reported and the window does not open), "Сохранить" writes it while the window is
// still open (a failed write keeps the window with its values), and "Доку&мент" prints the
// window's current values.
#include "forms/common/OrgChoice.h"
#include "forms/usn-book/common/BookEdition.h"
#include "forms/usn-book/common/BookRtf.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxFieldRows.h"
#include "framework/ui/LxForm.h"

#include <memory>
#include <string>

class QBoxLayout;
class QLineEdit;
class QPushButton;

namespace usnbook {

class TBookCardWindow : public TLxFormMain {
  Q_OBJECT
public:
  TBookCardWindow(const TBookDoc &Doc, std::string File, std::string PrintSuffix);
  ~TBookCardWindow() override;

  const TBookDoc &Doc;
  TLxIni Ini;
  TLxFieldRows Fields;
  QWidget *Body;     // the fields' host
  QBoxLayout *Frame; // the window's column: what stands above the fields goes first
  QPushButton *BitBtnPrint, *BitBtnOK, *BitBtnCancel;

  // Opens the window over the card; true when the card was written.
  bool CardEdit();
  // The trimmed text of a field by its name.
  std::string FieldText(const std::string &Name);

protected:
  // The dictionary items of the file's system record.
  virtual void Dictionary(TLxBase &Record) = 0;
  // The window's fields from a record (an empty one for the defaults), and back.
  virtual void ValuesRead(TLxBase &Record) { Fields.Load(Record); }
  virtual void ValuesWrite(TLxBase &Record) { Fields.Save(Record); }
  // The checks of "Сохранить"; false keeps the window open.
  virtual bool ValuesCheck() { return true; }
  // What the document takes from a written card.
  virtual void Written() {}
  // Around the modal show.
  virtual void Opening() {}
  virtual void Closed() {}
  virtual void PrintWrite(TRtfPage &Page) = 0;

private:
  void FocusOrderSet();
  void Save();
  void Print();
  std::string FFile, FPrintSuffix;
};

class TFormSprav : public TBookCardWindow {
  Q_OBJECT
public:
  explicit TFormSprav(const TBookDoc &Doc);
  // 040 or 041 from 010, 020 and 030 as they are typed.
  void Recompute();

protected:
  void Dictionary(TLxBase &Record) override;
  void PrintWrite(TRtfPage &Page) override;
};

class TFormUbbItki : public TBookCardWindow {
  Q_OBJECT
public:
  explicit TFormUbbItki(const TBookDoc &Doc);

protected:
  void Dictionary(TLxBase &Record) override;
  void PrintWrite(TRtfPage &Page) override;
};

class TFormTitul : public TBookCardWindow {
  Q_OBJECT
public:
  explicit TFormTitul(const TBookDoc &Doc);
  kit::TOrgChoice Firm;
  QLineEdit *EditFirm;
  // The linked card's name; Fill: its data into the fields.
  void FirmShow(bool Fill);

protected:
  void Dictionary(TLxBase &Record) override;
  void ValuesRead(TLxBase &Record) override;
  void ValuesWrite(TLxBase &Record) override;
  bool ValuesCheck() override;
  void Written() override;
  void Opening() override;
  void Closed() override;
  void PrintWrite(TRtfPage &Page) override;
};

} // namespace usnbook
