#pragma once
// The editor of the 2006-2010 forms over two lists of sheets: its six pages, the Section 2
// and tax-calculation sheet lists with their buttons right of them, and the sheets' store. An
// edition gives its sheets' lists and what follows their changes.
#include "forms/envd/common/D060Sheets.h"

#include <functional>
#include <vector>
#include <memory>

class QPushButton;
class QWidget;
class TLxBInfo;

namespace envd {

class TD060SheetsEdit : public fns::TOlderDeclEdit {
public:
  TD060SheetsEdit(kit::THost &Host, TD060Use &Use, TDocValues &Values, kit::TOrgCounter Counter,
                  const fns::TOlderDeclRules &Rules);
  ~TD060SheetsEdit() override;

  // The panels of the pages: sender, description, Sections 1 to 3, tax calculation.
  QWidget *PanelF, *Panel0, *Panel1, *Panel2, *Panel3, *PanelT;
  std::unique_ptr<TD060Sheets> Part2;
  std::unique_ptr<TD060Sheets> Tax;
  QPushButton *BitBtnPart2Add = nullptr, *BitBtnPart2Edit = nullptr, *BitBtnPart2Del = nullptr;
  QPushButton *BitBtnTaxAdd = nullptr, *BitBtnTaxEdit = nullptr, *BitBtnTaxDel = nullptr;

  // The buttons of Section 2 (1) or of the tax calculation (2) as their list allows.
  void ButtonsUpdate(int Kind);

protected:
  // The Section 2 list on its page; the kind's captions, question and columns are the family's.
  void Part2Make(TD060SheetsKind Kind);
  // The tax-calculation list on its page, and both lists' buttons.
  void TaxMake(TD060SheetsKind Kind);
  // The Section 2 sheets from the record, Each run on every sheet loaded; the tax sheets.
  void Part2Load(TLxBInfo &Record, const std::function<void(TFormD060Sheet &Sheet)> &Each);
  void TaxLoad(TLxBInfo &Record);
  // Both lists' counts and sheets into the record.
  void SheetsSave(TLxBInfo &Record);

  // The lists the record holds besides the sheets (Section 1, Section 3, the sender and the
  // description), in the order they are loaded and saved.
  struct TRecordList {
    std::function<void(TLxBInfo &)> Load, Save;
  };
  template <class TList> static TRecordList RecordList(TList &List) {
    return {[&List](TLxBInfo &R) { List.RowsLoad(R); }, [&List](TLxBInfo &R) { List.RowsSave(R); }};
  }
  std::vector<TRecordList> RecordLists;
  void RecordListsLoad(TLxBInfo &Record);
  // The tax sheets of a declaration marked for recalculation made by Rebuild, of any other
  // loaded; then both lists' buttons.
  void TaxSheetsLoad(TLxBInfo &Record, bool Recalculated, const std::function<void()> &Rebuild);
  // The recalculation mark removed where the form keeps one, the lists and the sheets saved.
  void RecordSave(TLxBInfo &Record, bool MarkRemoved);
};

} // namespace envd
