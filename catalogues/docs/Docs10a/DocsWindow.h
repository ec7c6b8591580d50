#pragma once
// The register window behind Execute, on the shared register window: the slot's filters
// (with the date filters), kind names from the slot's kinds catalogue, the slot's document
// folders, and the catalogues raised around the modal list.
#include "catalogues/docs/Docs10a/MainJob.h"
#include "catalogues/docs/common/RegisterWindow.h"

#include <cstdint>
#include <string>

namespace docs10a {

struct THeadVarItem;
using enum docs::TDocsColumn;

class TMainView : public docs::TRegisterView {
public:
  TMainView(QWidget *Panel, int32_t Clone, docs::TMainUse *Store);

  int32_t Clone;
  TMainJob MainJob;

  void EditFormCreate(int32_t Kind, TLxForm *&EditForm) override;
  bool CardPasses(TLxBase &Record) override;
  std::string KindName(const std::string &Veve) override;
  TLxBInfo &CopyPrepared() override { return MainJob.Prepared; }
  bool FolderDefine(const std::string &Folder) override;
  bool FolderCreate(const std::string &Folder, std::string &Path, bool Quiet) override;
  bool FolderExists(const std::string &Folder, std::string &Path) override;
  std::string DocaFile() override;
};

class TFormMain : public docs::TRegisterForm {
  Q_OBJECT
public:
  TFormMain(int32_t Clone, docs::TMainUse *Store);

  // The catalogues raised around the modal list; mrNone when it could not be shown.
  int ListShow(bool ToolBarShown, bool ResultShown, bool EditShown);
};

// The body of Execute: the window for the slot, a list rather than a chooser, opening at the
// root group.
bool RegisterWindowShow(int32_t Index, THeadVarItem &Slot, const std::string &Caption);

} // namespace docs10a
