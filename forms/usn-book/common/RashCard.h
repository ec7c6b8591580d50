#pragma once
// Section 2 of the book: one card per fixed or intangible asset in Rash.LXB (TRashUse, shared
// by the whole plug-in), its job (TRashRob) and card editor (TFormRashCard), the list of
// objects (TRashView) and the window around it (TFormRash). The card computes nothing: the
// sixteen values are stored as typed, trimmed.
#include "forms/usn-book/common/BookSectionWindow.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/ui/LxBVisIt.h"
#include "framework/ui/LxFieldRows.h"
#include "framework/ui/LxForm.h"

#include <memory>
#include <string>

namespace usnbook {

// The key of the disposal date, apart from the put-in-use date ДВ.
inline constexpr const char *RashKeyDisposal = "ДВб";

class TRashUse : public TLxBUseIt {
public:
  void SysRecordDefine(TLxBase &base, int32_t n) override;
  std::string WordFormGet(int32_t kind, int32_t form) override;
  // НП + " " + НО; НО alone when НП is empty.
  std::string CardTitleGet(int32_t kind, TLxBInfo &record) override;
};

// The plug-in's one Section 2 record object: the first acquire makes it, the last release
// frees it (a release without an acquire does nothing).
TRashUse *RashUseAcquire();
void RashUseRelease();
TRashUse *RashUseShared();

class TFormRashCard : public TLxFormMain {
  Q_OBJECT
public:
  TFormRashCard();
  TLxFieldRows Fields;
  bool ValuesCheck();
};

class TRashRob : public TLxBVisItJobIt {
public:
  void RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  void FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
};

class TRashView : public TLxBVisIt {
public:
  TRashView(QWidget *Panel, TRashUse *Use);
  ~TRashView() override;
  TRashUse *RashUse;
  TRashRob Rob;
  bool ChooseOn = true;

  void ColumnsDefine() override;
  void RecordLoad(TLxBase &Record) override;
  void CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) override;
  void CellImageGet(int Col, int Row, int &Image) override;
  void ListBoxDblClick() override;
  bool ChooseAllowed(int32_t Kind) override;
  void EditFormCreate(int32_t Kind, TLxForm *&Form) override;
  void EditFormFree(int32_t Kind, TLxForm *&Form) override;
};

class TFormRash : public TBookSectionWindow {
  Q_OBJECT
public:
  // Over the shared record object, whose file name the caller has set.
  TFormRash(const TBookDoc &Doc, TRashUse *Use);
  TRashView *View;
  void ButtonsRefresh(int32_t Kind, bool FromList) override;
};

} // namespace usnbook
