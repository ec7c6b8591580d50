#pragma once
// The window of the older register, on the shared register window: the module-wide filters
// (no date filters), kind names from Kinds07a, the module-wide document folders, copy that
// follows only the selection, and the import of documents from older programs through
// Importer06a at the left of the result panel.
#include "catalogues/docs/Docs07a/MainJob.h"
#include "catalogues/docs/common/RegisterWindow.h"

#include <string>

class QPushButton;

namespace docs07a {

class TMainView : public docs::TRegisterView {
public:
  TMainView(QWidget *Panel, docs::TMainUse *Store);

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
  explicit TFormMain(docs::TMainUse *Store);

  QPushButton *BitBtnImport;

  // Импорт: the import module's window over the register's files; the list reloads after.
  void BitBtnImportClick();
};

// The body of Execute: the window for one run, both catalogues loaded around it. False when it
// was not shown: a catalogue is missing or the card file cannot be used.
bool RegisterWindowShow(const std::string &Caption);

} // namespace docs07a
