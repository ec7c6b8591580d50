/*
 * Adds to the legacy register the buttons for the moves, the merge and the ADV-6-2 inventory, and
 * runs their commands over the packs in the list. The clicks do their work inside CommandRun; a
 * move or the merge then sets the highest pack number again and refreshes the list where packs
 * changed. The selected pack decides which moves are enabled, while the merge and the inventory
 * read the whole list. The inventory commands need Rekv set beforehand and do nothing while it is
 * null.
 */
#include "forms/pfr-records/common/packs/PacksKard.h"

#include "forms/pfr-records/common/packs/ADV62Rtf.h"
#include "forms/pfr-records/common/packs/ADV62Xml.h"

#include "forms/pfr/common/legacy/KardView.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxForm.h"
#include "platform/ui/UiText.h"

#include <QHBoxLayout>

#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace pfrpacks {

using namespace pfrlegacy;

TPacksKard::TPacksKard(TLegacyEdition &Edition, const std::vector<TPackMoveRow> &Rows,
                       TPackMerge Merge, QWidget *Owner, const TKardWindow &Window)
    : TFormKard(Edition, Owner, Window), Rows(Rows), Merge(std::move(Merge)) {
  BitBtnMerge =
      LxButtonMake(PanelEdit, "BitBtnMerge", "Объединить", "Объединить данные всех пачек в одну");
  BitBtnMerge->move(4, 272);
  connect(BitBtnMerge, &QPushButton::clicked, this, [this] { MergeClick(); });
  int place = 3;
  // Rows is held by reference and each click handler keeps a reference to its own row, so the
  // vector must outlive the window and stay unchanged meanwhile.
  for (const TPackMoveRow &row : Rows) {
    QPushButton *b = LxButtonMake(PanelResult, row.Button, row.Caption, row.Hint);
    MoveButtons.push_back(b);
    ResultLayout->insertWidget(place++, b);
    connect(b, &QPushButton::clicked, this, [this, &row] { PackMoveClick(row); });
  }
  BitBtnAdvXml = LxButtonMake(PanelResult, "BitBtnXml", "Фа&йл (АДВ-6-2)",
                              "Формирование и запись файла на магнитный носитель (Формы АДВ-6-2)");
  BitBtnAdvRtf = LxButtonMake(PanelResult, "BButtonRTF", "Доку&мент (АДВ-6-2)",
                              "Формирование и печать документа (Формы АДВ-6-2)");
  // Inserted after the moves, these two take places 1 and 2 and push the first move from place 3
  // to place 5.
  ResultLayout->insertWidget(1, BitBtnAdvXml);
  ResultLayout->insertWidget(2, BitBtnAdvRtf);
  connect(BitBtnAdvXml, &QPushButton::clicked, this, [this] { Adv62FileClick(); });
  connect(BitBtnAdvRtf, &QPushButton::clicked, this, [this] { Adv62PrintClick(); });
}

void TPacksKard::OwnOrderApply() {
  const std::pair<QWidget *, int> edit[] = {{BitBtnNext, 196},
                                            {BitBtnMerge, 224},
                                            {BitBtnOpen, 252},
                                            {LabelADV62, 290},
                                            {LabelPach, 310}};
  for (const auto &[w, top] : edit)
    if (w)
      w->move(4, top);
  if (BitBtnMerge)
    BitBtnMerge->setFixedSize(120, 25);
  std::vector<QWidget *> row = {BitBtnOK, BitBtnCopy};
  // The names fix the order here, whatever the order of Rows; a move button with a name not listed
  // gets no place in the rebuilt row.
  for (const char *name : {"BitBtnLgot", "BitBtnDolg", "BitBtnMove", "BitBtnDogovor", "BitBtnDeti"})
    for (QPushButton *b : MoveButtons)
      if (b->objectName() == QString::fromLatin1(name))
        row.push_back(b);
  row.insert(row.end(), {BitBtnSplit200, BitBtnAdvXml, BitBtnAdvRtf});
  // Deleting a layout item does not delete its widget: the buttons stay children of the panel and
  // are laid out anew below.
  while (QLayoutItem *item = ResultLayout->takeAt(0))
    delete item;
  for (QWidget *w : row)
    if (w)
      ResultLayout->addWidget(w);
  ResultLayout->addWidget(LabelProgress, 1);
  ResultLayout->addWidget(BitBtnCancel);
}

void TPacksKard::ButtonsRefresh(int32_t Kind, bool FromList) {
  TFormKard::ButtonsRefresh(Kind, FromList);
  TPackSource s;
  const bool selected = Source(s);
  // Kept from a pack of corrective or cancelling information only: a pack of none (no СВД,
  // or one the register does not know) moves its cards as an initial one.
  const int32_t kind = IntOfStr(StrTrim(s.KindCell));
  const bool moves = isEnabled() && selected && !s.Debt && kind != 1 && kind != 2;
  // MoveButtons[i] belongs to Rows[i], as the constructor fills both in step. A move is open only
  // when the selected pack's form is among its row's sources.
  for (size_t i = 0; i < Rows.size(); ++i)
    MoveButtons[i]->setEnabled(moves &&
                               std::ranges::find(Rows[i].Sources, s.Form) != Rows[i].Sources.end());
  BitBtnMerge->setEnabled(isEnabled());
}

void TPacksKard::Adv62FileClick() {
  if (!Rekv)
    return;
  CommandRun([this] { Adv62FileRun(Edition, Adv62RequisitesOf(*Rekv), Adv62ListOf(*View), this); });
}

void TPacksKard::Adv62PrintClick() {
  if (!Rekv)
    return;
  CommandRun([this] {
    Adv62PrintRun(Edition, Adv62RequisitesOf(*Rekv), Adv62MarksOf(*Rekv), Adv62ListOf(*View));
  });
}

void TPacksKard::PackMoveClick(const TPackMoveRow &Row) {
  bool made = false;
  CommandRun([&] {
    TPackSource s;
    std::string number;
    const TPackMoved moved = Source(s)
                                 ? PackMoveRun(*View->Use, Edition, s, Row, LabelProgress, number)
                                 : TPackMoved::Nothing;
    // A failed move may leave its new pack, which the refresh gives a person file.
    made = moved == TPackMoved::Moved || moved == TPackMoved::WholePack ||
           moved == TPackMoved::Failed;
  });
  // Set after the command whether or not cards moved, and before the refresh.
  View->PackNumberMaxSet();
  if (made || Window.CommandsReload)
    PacksRefresh();
  if (Row.EndLogAfterRecount)
    LogWrite(0, PackMoveEndText(Row));
}

std::vector<TMergeRow> TPacksKard::MergeRows() {
  std::vector<TMergeRow> rows;
  // In the order the list shows the packs: the first of a category is its result.
  for (int line = 0; line < View->ListBox->Lines.Count(); ++line) {
    const int row = View->RowOfLine(line);
    int32_t kind = -1;
    TMergeRow r;
    if (!View->ItemCode.EntryGet(row, kind, r.Code))
      continue;
    r.PackNumber = View->Cell(View->List.ColPack, row);
    r.Form = StrTrim(View->Cell(KardColForm, row));
    r.Category = View->Cell(KardColCategory, row);
    const std::string cell = StrTrim(View->Cell(KardColKind, row));
    // An empty cell becomes -1, which keeps a pack without a kind apart from one whose cell holds
    // 0.
    r.Kind = cell.empty() ? -1 : IntOfStr(cell);
    rows.push_back(r);
  }
  return rows;
}

void TPacksKard::MergeClick() {
  bool merged = false;
  CommandRun([&] {
    const std::vector<TMergeRow> rows = MergeRows();
    merged = PacksMerge(
        *View->Use, Edition, rows,
        [this](const std::string &Code) {
          // The row of the pack as the list stands now.
          for (int row = 0; row < View->ItemCode.Count(); ++row) {
            int32_t kind = -1;
            std::string code;
            if (View->ItemCode.EntryGet(row, kind, code) && code == Code &&
                View->DeleteAllowed(0)) {
              // CardDelete takes no row, so the pack is selected first. Deleting shifts the rows,
              // which is why the search stops here and starts again from the top for the next
              // code.
              View->RowSelect(row);
              View->CardDelete();
              break;
            }
          }
        },
        Merge);
  });
  View->PackNumberMaxSet();
  if (merged)
    PacksRefresh();
}

} // namespace pfrpacks
