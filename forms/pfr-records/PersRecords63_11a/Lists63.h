#pragma once
// The two lists of an SZV-6-3 report: the packs of Pachki.LXB (TFormKard) and the persons of
// one pack (TFormSpis). The pack list opens a pack's persons and takes their totals into the
// pack card once the person list read its file; it splits, copies and saves packs aside. The
// person list checks the pack before its outputs, removes cards without sums, renumbers the
// cards and writes the pack's XML file.
#include "forms/pfr-records/PersRecords63_11a/Packs63.h"
#include "forms/pfr-records/PersRecords63_11a/Spis63.h"
#include "forms/pfr-records/common/packs/PacksHost.h"
#include "forms/pfr/common/legacy/LegacyListWindow.h"
#include "forms/pfr/common/legacy/PackFiles.h"
#include "forms/pfr/common/legacy/PackList.h"

#include <memory>
#include <string>
#include <vector>

class QLabel;

namespace persrecords63_11a {

enum TSpis63Column : int {
  Spis63ColLock = 0,
  Spis63ColNumber = 1,
  Spis63ColSurname = 2,
  Spis63ColName = 3,
  Spis63ColPatronymic = 4,
  Spis63ColSnils = 5,
  Spis63ColSum = 6,
  Spis63ColTaxable = 7,
};

// The split and the copy of SZV-6-3 packs: their person files and their pack cards.
const pfrlegacy::TPackKind &PackKind63();

class TSpisView : public pfrlegacy::TLegacyView {
public:
  TSpisView(QWidget *Panel, pfrlegacy::TLegacyEdition &Edition, TSpisUse &Use);
  ~TSpisView() override;

  TSpisUse &Use;
  std::unique_ptr<TSpisJob> CardJob;
  pfrlegacy::TLegacyEdition &Edition;

  void ColumnsDefine() override;
  void RecordLoad(TLxBase &Record) override;
  void CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) override;
  void CellImageGet(int Col, int Row, int &Image) override;
  void EditFormCreate(int32_t Kind, TLxForm *&EditForm) override;
};

class TFormSpis : public pfrlegacy::TLegacyListWindow {
  Q_OBJECT
public:
  TFormSpis(pfrlegacy::TLegacyEdition &Edition, TSpisUse &Use);
  ~TFormSpis() override;

  pfrlegacy::TLegacyEdition &Edition;
  TSpisUse &Use;
  TSpisView *View;
  std::string InfoKind, PackNumber, PackCode;
  // The list closes itself once shown (the pack list's recount).
  bool AutoClose = false;
  // Whether the list read its card file: only then its totals are the pack's.
  bool Loaded = false;

  QPushButton *BitBtnImport, *BitBtnZap, *BitBtnRenum, *BitBtnAdv, *BButtonRTF, *BitBtnXml;
  QLineEdit *EditRenum;
  QLabel *LabelProgress;

  // Choosing off; the modules the card editor needs loaded while the list is shown (missing:
  // their box and no list); a pack of more than 200 cards is reported after it.
  int ExecuteEdit(bool ToolBar, bool Result, bool Edit);
  std::string Total(int Col) const { return View->TotalGet(Col); }
  // The lines in the order shown, as the check and the outputs read them.
  std::vector<int> RowsShown();

  // Before the print and the file: no repeated insurance number, at most 200 cards.
  bool PackCheck();
  void BitBtnZapClick();
  void BitBtnRenumClick();
  void BitBtnXmlClick();
  // The pack's document "<pack>s63.rtf" after the pack check, shown by the viewer.
  void BButtonRTFClick();

  void ButtonsRefresh(int32_t Kind, bool FromList) override;
  void OKRun() override { View->CardChoose(); }
  bool ListPrepare() override;

protected:
  void showEvent(QShowEvent *event) override;

private:
  pfrlegacy::TPackModules FModules;
};

class TFormKard : public pfrlegacy::TLegacyRegisterWindow {
  Q_OBJECT
public:
  explicit TFormKard(pfrlegacy::TLegacyEdition &Edition, QWidget *Owner = nullptr);

  pfrlegacy::TLegacyEdition &Edition;
  TKardView *View;
  QPushButton *BitBtnSave, *BitBtnRest, *BitBtnCopy, *BitBtnSplit200, *BitBtnOpen;
  QLabel *LabelProgress;

  // Choosing on, then the window modally when the list reloaded.
  bool ExecuteChoose(bool ToolBar, bool Result, bool Edit);
  // The person list of the row's pack; its totals written into the pack card once the list
  // read its file. AutoClose: the list closes by itself as soon as it is shown.
  void PackOpen(int Row, bool AutoClose);
  void PackSplitRun();
  void PackCopyRun();
  void PackSaveRun();
  // "Открыть папку" (special mode): the pack's person file copied where the user saves it.
  void PersonFileCopyRun();

  void ButtonsRefresh(int32_t Kind, bool FromList) override;
  void OKRun() override { View->CardChoose(); }
  void ItemChosenHandle(int Row, int32_t Kind, const std::string &Code) override;

protected:
  pfrlegacy::TLegacyView &RegisterView() override { return *View; }
  pfrlegacy::TKardUse &RegisterUse() override { return *View->Use; }
  void PackNumbersScan() override { View->PackNumberMaxSet(); }
  void SpecModeSet(bool On) override { View->SpecMode = On; }
  void PackOpenSilent(int Row) override { PackOpen(Row, true); }

private:
  bool Source(pfrlegacy::TPackSource &Source);
};

// What "Открыть отчет" runs after the parameters: the pack list with the reference books.
void PackListRun(kit::THost &Host, pfrpacks::TPacksLegacy &Edition, pfrpacks::TFormRekv &Rekv);

} // namespace persrecords63_11a
