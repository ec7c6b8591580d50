#pragma once
// The packs register of the personal records: the legacy register with the commands these
// plug-ins add, the merge of a category's packs and the four moves of matching SZV-6-4
// cards, enabled by the selected pack.
#include "forms/pfr-records/common/packs/PackMoves.h"
#include "forms/pfr/common/legacy/Kard.h"

#include <string>
#include <vector>

namespace pfrpacks {

class TFormRekv;

class TPacksKard : public pfrlegacy::TFormKard {
  Q_OBJECT
public:
  // The moves of the edition's rows, one button each; the merge as Merge says.
  // The register's window table: the legacy packs' by default.
  explicit TPacksKard(pfrlegacy::TLegacyEdition &Edition,
                      const std::vector<TPackMoveRow> &Rows = PackMoveRows(), TPackMerge Merge = {},
                      QWidget *Owner = nullptr,
                      const pfrlegacy::TKardWindow &Window = pfrlegacy::LegacyKardWindow());

  QPushButton *BitBtnMerge;
  // By the rows: for 2013 Неоплаченные долги, Гражданско-правовой договор, Льготный стаж,
  // Страховой стаж.
  std::vector<QPushButton *> MoveButtons;
  const std::vector<TPackMoveRow> &Rows;
  const TPackMerge Merge;

  // "Фа&йл (АДВ-6-2)" and "Доку&мент (АДВ-6-2)": the inventory of the listed packs over the
  // requisites of the parameters window.
  QPushButton *BitBtnAdvXml, *BitBtnAdvRtf;
  const TFormRekv *Rekv = nullptr;

  void ButtonsRefresh(int32_t Kind, bool FromList) override;
  void Adv62FileClick();
  void Adv62PrintClick();
  void PackMoveClick(const TPackMoveRow &Row);
  void MergeClick();
  // The rows of the list as the merge reads them, in display order.
  std::vector<TMergeRow> MergeRows();
  // The buttons in the order of the 2013 register: on the edit panel the save and restore,
  // then the next period, the merge and the person file's copy above the inventory's labels;
  // at the bottom the pack's work, its copy, the moves (the debt pack before SZV-6-2), the
  // split, the inventory's file and print, the progress and "Выход".
  void OwnOrderApply();
};

} // namespace pfrpacks
