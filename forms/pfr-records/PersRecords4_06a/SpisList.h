#pragma once
// The person list of an SZV-4 pack: the cards of its person file with their sums, the card
// editor, the import of persons from the personnel product, the pack's print and its two
// exchange files. While it is shown it holds the outside modules ServicePeriods07a and
// AddrDir07a loaded.
#include "forms/pfr-records/PersRecords4_06a/Edition.h"
#include "forms/pfr-records/PersRecords4_06a/Persons.h"
#include "forms/pfr-records/PersRecords4_06a/Split.h"
#include "framework/ui/LxBVisIt.h"
#include "framework/ui/LxListWindow.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class TDedUzavFile;
class TFormPeop;
class TDedUzavPerson;
class TLxBInfo;

namespace pfrrecords {
class TKardView;
}

namespace persrecords4_06a {

class TSpisJob;
class TSpisFileWindow;
enum class TCardRead;

// What one import works with: the list whose cards it writes, the pack, DedUzav.LXB and the
// progress label.
struct TPersonsImport {
  TLxBVisIt &View;
  TSpisJob &Job;
  const TPackRow &Pack;
  std::string DedUzavFile;
  QLabel *Progress = nullptr;
};

// The marked personal cards in order: each read through CardGet (one that cannot be read is
// logged and counted), its DedUzav.LXB record found in the index, the card added without the
// editor. A failed add stops the import with a box naming the person. The count added.
int PersonsImportRun(const TPersonsImport &Import, const std::vector<std::string> &Codes,
                     const std::function<bool(const std::string &, TLxBInfo &)> &CardGet);

// The import button's person picker over the personnel cards of Folder (which it keeps a
// reference to), set to the document's period and the pack's limits.
std::unique_ptr<TFormPeop> ImportPickerMake(const TSzv4Doc &Doc, const TSpisUse &Use,
                                            const std::string &Folder);

class TFormSpis : public TLxListWindow {
  Q_OBJECT
public:
  TFormSpis(TSzv4Doc &Doc, TSpisUse &Use, const TPackRow &Pack);
  ~TFormSpis() override;

  TSzv4Doc &Doc;
  TSpisUse &Use;
  const TPackRow Pack;
  // The cards with their totals; its card job is the editor's.
  pfrrecords::TKardView *PersonView;
  TSpisJob *Job;
  QPushButton *BitBtnAdd, *BitBtnEdit, *BitBtnDel, *BitBtnUnlock, *BitBtnImport;
  QPushButton *BitBtnFile, *BitBtnXml, *BButtonRTF;
  QLabel *LabelProgress;
  TLxListCommand CmdAdd, CmdEdit, CmdDel, CmdUnlock;

  // Choosing off, then the list with the two modules loaded: the modal result, 0 when a
  // module is missing or the file cannot be used.
  int ExecuteEdit(bool ToolBarShown, bool ResultShown, bool EditShown);
  // False, after its box, for more than 200 cards.
  bool PackCheck();
  void BitBtnImportClick();
  // The pack's flat file and XML file: after the pack check, with the window disabled.
  void BitBtnFileClick();
  void BitBtnXmlClick();
  // The pack printed into its "SZV4.rtf" and shown, after the pack check.
  void BButtonRTFClick();

  void ButtonsRefresh(int32_t Kind, bool FromList) override;
  void OKRun() override;
  bool ListPrepare() override;

private:
  int32_t LineCount() const;
  TCardRead LineRead(int32_t Line, TLxBInfo &Card);
  void PackFileRun(TSpisFileWindow &Window, const std::string &DateText);
};

} // namespace persrecords4_06a
