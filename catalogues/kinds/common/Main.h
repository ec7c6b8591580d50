#pragma once
// The kinds window of both generations, always a chooser: the catalogue window over the kind
// cards and groups of one group of the card file, with the official name and the comment of
// the selected kind beneath the list and the copy of a kind card into a card file of its own.
#include "catalogues/common/CatWindow.h"
#include "catalogues/kinds/common/MainJob.h"

#include <cstdint>
#include <string>

class QPlainTextEdit;

namespace kinds {

class TMainUse;

class TMainView : public TCatView {
public:
  TMainView(QWidget *Panel, int32_t Clone, TMainUse *Store, bool Older = false);
  ~TMainView() override;

  int32_t Clone;
  // The older generation: no period columns, and its own reduced card editor.
  const bool Older;
  // Where the editor's module pickers start, and the caller's icon as a PNG.
  std::string PathApp, IconPng;
  TMainJob MainJob;

  void ColumnsDefine() override;
  void RecordLoad(TLxBase &Record) override;
  void EditFormCreate(int32_t Kind, TLxForm *&EditForm) override;
};

class TFormMain : public TCatWindow {
  Q_OBJECT
public:
  // Older: the older generation's window, without the official name strip and the copy of a
  // card into a file.
  TFormMain(int32_t Clone, TMainUse *Store, bool Older = false);

  TMainUse *Use;
  TMainView *View;
  QPlainTextEdit *MemoTitle, *MemoRem;
  QPushButton *BitBtnCardToFile;

  // The memo strips follow the selected row too.
  void ButtonsUpdate(int ListTag) override;
  void ButtonsRefresh(int32_t Kind, bool FromList) override;
  void BitBtnCardToFileClick();

private:
  void MemosShow(int32_t Kind, const std::string &Code);
};

// The body of ExecuteCard: the window as a chooser on the reference's group and card, which
// becomes the chosen card's reference on true.
// PathApp: where the editor's module pickers start; IconPng: the caller's icon, empty for none.
bool CardChoose(int32_t Clone, TMainUse &Store, const std::string &PathApp,
                const std::string &IconPng, const std::string &Caption, std::string &Ref,
                bool Older = false);

} // namespace kinds
