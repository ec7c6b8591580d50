#pragma once
// The two lists of an SZV-6-3 report: the packs of Pachki.LXB (TFormKard) and the persons of
// one pack (TFormSpis). The pack list opens a pack's persons and takes their totals into the
// pack card once the person list read its file; it splits, copies and saves packs aside. The
// person list checks the pack before its outputs, removes cards without sums, renumbers the
// cards and writes the pack's XML file.
#include "forms/pfr-records/PersRecords63_11a/Packs63.h"
#include "forms/pfr-records/PersRecords63_11a/Spis63.h"
#include "forms/pfr-records/common/packs/PacksHost.h"
#include "forms/pfr/common/legacy/Kard.h"
#include "forms/pfr/common/legacy/PackFiles.h"
#include "forms/pfr/common/legacy/PackList.h"

#include <memory>
#include <string>
#include <vector>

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

// The person list of an SZV-6-3 pack over the legacy packs' person list: its inventory
// ADV-6-4, the check of the pack before its outputs, the removal of cards without sums, the
// renumbering by the card keys and the pack's XML file.
class TFormSpis : public pfrlegacy::TPackPersonsWindow {
  Q_OBJECT
public:
  TFormSpis(pfrlegacy::TLegacyEdition &Edition, TSpisUse &Use);

  TSpisView *View;
  std::string PackCode;
  // The list closes itself once shown (the pack list's recount).
  bool AutoClose = false;

  // Before the print and the file: no repeated insurance number, at most 200 cards.
  bool PackCheck();
  void BitBtnImportClick() override;
  void BitBtnZapClick() override;
  void BitBtnXmlClick();
  // The pack's document "<pack>s63.rtf" after the pack check, shown by the viewer.
  void BButtonRTFClick();
  void ButtonsRefresh(int32_t Kind, bool FromList) override;

protected:
  void showEvent(QShowEvent *event) override;
  bool CardsRenumber(const std::vector<std::string> &Codes, int32_t Start,
                     const pfrlegacy::TWalkProgress &Progress) override;
};

// The packs register of an SZV-6-3 report: the legacy register over the SZV-6-3 list, every
// pack button on the edit panel, each pack command reading the list again. A pack opens its
// person list, whose totals go into the pack card; restoring a saved pack is not offered.
class TFormKard : public pfrlegacy::TFormKard {
  Q_OBJECT
public:
  explicit TFormKard(pfrlegacy::TLegacyEdition &Edition, QWidget *Owner = nullptr);

  // The person list of the row's pack; its totals written into the pack card once the list
  // read its file. SilentRun: the list closes by itself as soon as it is shown.
  bool PackWork(int Row, bool SilentRun, bool DebtQuestion, bool NextPeriod = false) override;
  void PackRestoreRun() override;
  void ButtonsRefresh(int32_t Kind, bool FromList) override;
};

// What "Открыть отчет" runs after the parameters: the pack list with the reference books.
void PackListRun(kit::THost &Host, pfrpacks::TPacksLegacy &Edition, pfrpacks::TFormRekv &Rekv);

} // namespace persrecords63_11a
