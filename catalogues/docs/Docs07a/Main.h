#pragma once
// The window of the older register: the document cards and groups of one group of the card
// file with the group chooser above them, the register's filters, the commands add, add
// group, edit and delete (with the document's folder), and the import of documents from older
// programs through Importer06a.
#include "catalogues/docs/Docs07a/MainJob.h"
#include "catalogues/orgs/common/Groups.h"
#include "framework/ui/LxBVisIt.h"

#include <cstdint>
#include <string>

class QPushButton;

namespace docs07a {

class TMainView : public TLxBVisIt {
public:
  TMainView(QWidget *Panel, docs::TMainUse *Store);
  ~TMainView() override;

  std::string CurrentGroup = " ";
  TMainJob MainJob;

  void ColumnsDefine() override;
  void RecordLoad(TLxBase &Record) override;
  void CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) override;
  void CellImageGet(int Col, int Row, int &Image) override;
  void EditFormCreate(int32_t Kind, TLxForm *&EditForm) override;

  // The register's filters: name, texts of the fields, organisation and kind.
  static bool CardPasses(TLxBInfo &Record);
};

class TFormMain : public TLxFormMain {
  Q_OBJECT
public:
  explicit TFormMain(docs::TMainUse *Store);
  ~TFormMain() override;

  docs::TMainUse *Use;
  TMainView *View;
  TGrpComboBox *GrpComboBox;
  QFrame *PanelItemGroup, *PanelMain, *PanelEdit, *PanelResult;
  QPushButton *BitBtnCardAdd, *BitBtnGrpAdd, *BitBtnItemEdit, *BitBtnItemDel;
  QPushButton *BitBtnImport, *BitBtnOK, *BitBtnCancel;

  void ButtonsUpdate(int ListTag) override;
  void CurrentGroupSet();
  void LevelChanged();
  void ChooseRun();
  void CardAddRun();
  void GroupAddRun();
  void EditRun();
  void DeleteRun();
  // Импорт: the import module's window over the register's files; the list reloads after.
  void BitBtnImportClick();
  // Shows the window modally once the card file is usable; false when it is not.
  bool ListShow(bool EditShown, bool ResultShown);
  void done(int Result) override;

protected:
  void showEvent(QShowEvent *event) override;

private:
  int32_t SelectedKind(std::string &Code);
  // The document card copy Doca.LXB of the card's folder.
  void DocaWrite(const std::string &Code);
  // The folder of a deleted document, asked for first; only its own files go.
  void FolderDelete(const std::string &Folder);
  bool FShown = false;
};

} // namespace docs07a

namespace docs07a {
// The body of Execute: the window for one run, both catalogues loaded around it. False when it
// was not shown: a catalogue is missing or the card file cannot be used.
bool RegisterWindowShow(const std::string &Caption);
} // namespace docs07a
